#include "certdesk/start/Eingabepruefung.h"

#include "certdesk/start/Certdesk.h"
#include "certdesk/start/CertdeskIds.h"

#include "core/Zahltext.h"
#include "owl/Controls.h"
#include "owl/FormControls.h"
#include "owl/Validators.h"
#include "toolbelt/QVRSprintf.h"
#include "toolbelt/Zahlfeld.h"
#include "win/MessageBox.h"

#include <QWidget>

#include <cctype>
#include <cstring>

namespace {

bool Ziffer(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// A character typed that the number cannot hold is taken out with a word: the number format
// (116), so that "1e9" does not become "19" unnoticed. Not for a text the program sets.
void Abgelehnt(const TEdit& edit)
{
    const QWidget* w = edit.GetWidget();
    if (w && (w->hasFocus() || (w->focusProxy() && w->focusProxy()->hasFocus())))
        EingabeAbgelehntMelden(CertdeskText(IDS_EINGABEFORMAT), CertdeskText(IDS_EINGABEPRUEFUNG));
}

bool Bereich(const char* text, double min, double max, bool leerErlaubt)
{
    const size_t n = text ? std::strlen(text) : 0;
    if (n == 0) {
        if (leerErlaubt) return true;
        EingabefehlerMelden(false, min, max);
        return false;
    }
    // -5, +5 and .5 are numbers; -.5, a lone sign and a lone point are not.
    if (!Ziffer(text[0]) && !(n > 1 && Ziffer(text[1]))) {
        EingabefehlerMelden(false, min, max);
        return false;
    }
    const double v = zahltext::FuehrendeZahl(text);
    if (v < min || v > max) {
        EingabefehlerMelden(true, min, max);
        return false;
    }
    return true;
}

// Lets every text through (the forms mend and check their numbers themselves); its decimal
// character is what the edit shows and takes for the point.
class TZahlfeldPruefer : public TValidator
{
public:
    bool IsValidInput(const char*) const override { return true; }
    bool IsValid(const char*) const override { return true; }
    char DecimalCharacter() const override { return GetSPRINTFDecimalCharacter(); }
};

} // namespace

void ZahlEdit(TEdit* edit)
{
    if (edit) edit->SetValidator(new TZahlfeldPruefer());
}

bool PruefeZahlText(TEdit& edit)
{
    std::string t = edit.GetCaption();
    const size_t n = t.size();
    if (n == 0) return true;
    const auto c0 = static_cast<unsigned char>(t[0]);
    bool punkt = false;
    if (c0 >= 128 || !(Ziffer(t[0]) || t[0] == '+' || t[0] == '-' || t[0] == ',' || t[0] == '.')) {
        edit.SetCaption("");
        Abgelehnt(edit);
        return false;
    }
    if (t[0] == ',') {
        t[0] = '.';
        edit.SetCaption(t.c_str());
        punkt = true;
    } else if (t[0] == '.')
        punkt = true;
    if (n == 1 && punkt) edit.SetSelection(1, 1);
    for (size_t i = 1; i < n; ++i) {
        const char c = t[i];
        if (Ziffer(c)) continue;
        if (c == ',' && !punkt) {
            t[i] = '.';
            edit.SetCaption(t.c_str());
            edit.SetSelection(static_cast<int>(i) + 1, static_cast<int>(i) + 1);
            punkt = true;
            continue;
        }
        if (c == '.' && !punkt) {
            punkt = true;
            continue;
        }
        // A sign, a blank, a letter, a second mark or a character beyond ASCII: cut before it.
        t.resize(i);
        edit.SetCaption(t.c_str());
        edit.SetSelection(static_cast<int>(i), static_cast<int>(i));
        Abgelehnt(edit);
        return false;
    }
    return true;
}

bool PruefeBereich(const char* text, double min, double max) { return Bereich(text, min, max, false); }

bool PruefeBereichLeer(const char* text, double min, double max) { return Bereich(text, min, max, true); }

void EingabefehlerMelden(bool outOfRange, double min, double max)
{
    // The range in the words and the number form of every number edit of the program ("0 bis 99.999").
    std::string text = CertdeskText(IDS_EINGABEFORMAT);
    if (outOfRange) {
        text = CertdeskModul().LoadString(IDS_BEREICH);
        if (const size_t stelle = text.find("%s"); stelle != std::string::npos) text.replace(stelle, 2, zahlfeld::Bereich(min, max));
    }
    const std::string titel = CertdeskText(IDS_EINGABEPRUEFUNG);
    MessageBox(AnwendungsFenster(), text.c_str(), titel.c_str(), MB_OK);
}

bool PruefeDatum(const TDatePicker& feld, const char* name)
{
    if (feld.TextIsDate()) return true;
    const std::string text = std::string(name ? name : "") + ": \"" + feld.GetTypedText() + "\" " + CertdeskText(IDS_KEIN_DATUM);
    const std::string titel = CertdeskText(IDS_EINGABEPRUEFUNG);
    MessageBox(AnwendungsFenster(), text.c_str(), titel.c_str(), MB_OK);
    return false;
}
