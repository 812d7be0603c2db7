/*
 * Shows a fixed explanatory text in an edit control: the constructor ties the control to its place
 * in the dialog template, and SetupWindow fills it once the window exists.
 */
#include "certdesk/verbrauchausweis/TFormBereinigung.h"

#include "certdesk/start/Certdesk.h"

#include "owl/Controls.h"

#include <string>

namespace bereinigung_dialog {

constexpr int FormBereinigung = 7690; // resources/certdesk/witterung.rc

// Each entry becomes one line of the edit, an empty string a blank one. Letters beyond ASCII are
// Windows-1252 escapes, and a literal is split after an escape where the next letter would be read
// as a further hex digit, as with the e after \xDF.
const char* const Zeilen[] = {
    "Im Normalfall ist der Faktor \"Bereinigung\"  = 1.",
    "",
    "Nur bei abweichender Abrechnungsdauer (k\xFCrzer oder l\xE4nger als ein Jahr)",
    "oder ",
    "bei teilweisem Leerstand k\xFCrzer als der Abrechnungszeitraum",
    "muss der Faktor ver\xE4ndert werden.",
    "",
    "Berechnungsmethode:",
    "Der gemessene Energieverbrauch des Abrechnungszeitraums wird zur Berechnung der Kennzahl mit dem Faktor ",
    "Bereinigung multipliziert.",
    "Das bedeutet:",
    "Bei einem Faktor > 1 ist der Verbrauch gr\xF6\xDF" "er als der gemessene Wert.",
    "Bei einem Faktor < 1 ist der Verbrauch kleiner als der gemessene Wert.",
    "",
    "Beispiel:",
    "Faktor = 1,1 bedeutet, dass der Verbauch um 10% h\xF6her liegt als der gemessene Wert.",
    "",
    "Der Bereinigungsfaktor wirkt auf Raumheizung und Warmwasserbereitung.",
    "Der Klimfaktor dagegen wirkt nur auf die Raumheizung und nicht auf die Warmwasserbereitung.",
    "",
};

} // namespace bereinigung_dialog

using namespace bereinigung_dialog;

TFormBereinigung::TFormBereinigung(TWindow* parent) : TForm(parent, FormBereinigung, &CertdeskModul())
{
    Memo1 = new TEdit(this, TemplateId("Memo1FB"));
    Name("Memo1", Memo1);
}

TFormBereinigung::~TFormBereinigung() = default;

void TFormBereinigung::SetupWindow()
{
    TForm::SetupWindow();
    std::string text;
    // Each entry ends in CR LF, the line break of a Windows edit control.
    for (const char* zeile : Zeilen) text += std::string(zeile) + "\r\n";
    Memo1->SetCaption(text.c_str());
}
