/*
 * Shows or records the program's messages, asks its questions, tests the number reading, opens a
 * written PDF file and holds the one services object. In batch mode the texts of all these methods
 * go through MyShowMessage, which writes to the error file; otherwise a box is shown.
 */
#include "dienste/TVexaCommons.h"

#include "dienste/Startwerte.h"
#include "dienste/Zahlen.h"

#include "owl/Desktop.h"
#include "win/Codepage1252.h"
#include "win/FileHelpers.h"
#include "win/MessageBox.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <memory>

namespace certprint {

const char* const ApplikationsTitel = "vexa - Energieausweis f\xFCr Geb\xE4ude";

void TVexaCommons::MyShowMessage(const std::string& text)
{
    TStartwerte& s = Startwerte();
    if (!s.BatchModus) {
        MessageBox(0, text.c_str(), ApplikationsTitel, MB_OK);
        return;
    }
    s.BatchMeldung = true;
    // Once a message is in the file, later ones end here without output. After a failed write the
    // flag stays false, so the next message tries the file again.
    if (s.FehlerDateiGeschrieben) return;
    // The text's bytes as they are (Windows-1252), without a line end; replaced whole.
    if (AtomicSave(s.BatchFehlerDatei, text)) s.FehlerDateiGeschrieben = true;
    else std::fprintf(stderr, "%s: %s\n", Cp1252ToUtf8(s.BatchFehlerDatei).c_str(), Cp1252ToUtf8(text).c_str());
}

void TVexaCommons::MyShowMessage2(const std::string& text, const std::string& caption)
{
    if (Startwerte().BatchModus) MyShowMessage(text);
    else MessageBox(0, text.c_str(), caption.c_str(), MB_OK);
}

int TVexaCommons::MyFrage(const std::string& text, const std::string& caption, UINT type)
{
    if (!Startwerte().BatchModus) return MessageBox(0, text.c_str(), caption.c_str(), type);
    MyShowMessage(text);
    // The mask strips the icon and default button bits, so MB_YESNO with MB_ICONQUESTION still
    // matches MB_YESNO. MB_OKCANCEL and MB_RETRYCANCEL fall to the default.
    switch (type & MB_TYPEMASK) {
    case MB_YESNO:
    case MB_YESNOCANCEL: return IDNO;
    case MB_OK: return IDOK;
    case MB_ABORTRETRYIGNORE: return IDABORT;
    default: return IDCANCEL;
    }
}

bool TVexaCommons::CheckDecimalPoint()
{
    double v = 0;
    // The tolerance allows for 1.234 having no exact double; a reading that stopped at the comma
    // would give 1 and fail.
    if (DeutscheZahlLesen("1,234", v) && std::fabs(v - 1.234) <= 0.001) return true;
    MyShowMessage("Gleitkommazahlen mit Dezimalkomma k\xF6nnen nicht korrekt eingelesen werden.\n\n"
                  "Bitte pr\xFC"
                  "fen Sie, ob in den Regions- und Sprachoptionen das Dezimaltrennzeichen auf Komma (\",\") "
                  "eingestellt ist.\n(Systemsteuerung / Regions- und Sprachoptionen / Karteikarte Regionale Optionen)");
    return false;
}

bool TVexaCommons::OpenPDF(const std::string& pfad)
{
    if (pfad.empty()) {
        MyShowMessage("pdf-Datei kann nicht angezeigt werden.");
        return true;
    }
    // Only a local file that is there and can be read goes to the desktop, never a text as a command.
    // The file as the PDF writer named it on the file system: the program's text in UTF-8.
    const std::string datei = Cp1252ToUtf8(pfad);
    std::string fehler;
    struct stat st
    {
    };
    // The first test that fails gives the reason. The file calls take datei in UTF-8, the message
    // texts pfad in Windows-1252.
    if (::stat(datei.c_str(), &st) != 0) fehler = "Die Datei " + pfad + " ist nicht vorhanden.";
    else if (!S_ISREG(st.st_mode) || ::access(datei.c_str(), R_OK) != 0)
        fehler = "Die Datei " + pfad + " kann nicht gelesen werden.";
    else if (!DokumentOeffnen(datei))
        fehler = "Es ist kein Programm zum Anzeigen von pdf-Dateien eingerichtet.\nDie pdf-Datei wurde geschrieben: " + pfad;
    if (!fehler.empty()) MyShowMessage("Die Pdf-Datei kann nicht angezeigt werden.\n" + fehler);
    return true;
}

namespace {
std::unique_ptr<TVexaCommons>& Aktuell()
{
    static std::unique_ptr<TVexaCommons> objekt;
    return objekt;
}
} // namespace

TVexaCommons& VexaCommons()
{
    if (!Aktuell()) Aktuell() = std::make_unique<TVexaCommons>();
    return *Aktuell();
}

TVexaCommons& VexaCommonsNeu()
{
    // The new object is complete before the old one is deleted. References from earlier calls of
    // VexaCommons end with the old one and must be fetched anew.
    Aktuell() = std::make_unique<TVexaCommons>();
    return *Aktuell();
}

} // namespace certprint
