#pragma once
// TAssistent: a modal wizard on one dialog template of guidesteps' resources. The controls
// of page p (0-based) have the ids 1000 (p + 1) to 1000 (p + 1) + 999; the frame's own
// controls (title, step, the buttons) lie below 1000. "Weiter" and "Zurück" move between the
// pages that apply, checking the page left forwards; "Fertig stellen" checks every page
// that applies, shows the first faulty one, and only then lets the wizard take the values
// into its record; "Abbrechen" ends without touching it.
//
// Numbers are typed with a decimal comma or point and shown with a comma; each number
// field has a range, and a value outside it is named with its range and unit.

#include "owl/TDialog.h"

#include <cstring>
#include <string>
#include <vector>

class TModule;

namespace guidesteps {

// The wizards' templates.
constexpr int IDD_BAUTEILNEU = 100;
constexpr int IDD_ANLAGEN = 200;
constexpr int IDD_HUELLFLAECHE = 300;
constexpr int IDD_BAUTEILAENDERUNG = 400;
constexpr int IDD_KORREKTUREN = 500;
constexpr int IDD_PAUSCHAL = 600;
constexpr int IDD_PROJEKTEINSTELLUNGEN = 700;
constexpr int IDD_KFWCO2 = 900;

// Ids of the frame, the same in every wizard template.
constexpr int IDC_TITEL = 10;
constexpr int IDC_SCHRITT = 11;
constexpr int IDC_ZURUECK = 12;
constexpr int IDC_WEITER = 13;

// The module of guidesteps' dialog templates (made on first use).
TModule& Modul();

// The names of the energy carriers by code (0 to 22) in the wizards' lists, from the
// string table of guidesteps' resources (first id + code); "" for a code outside.
constexpr int IDS_TRAEGERNAME_ERSTER = 9501;
constexpr int Traegercodes = 23;
std::string Traegername(int code);
// The carrier with its variant ("Fernw\xE4rme aus KWK: Fossiler Brennstoff"), for lists
// in which the short names would stand several times.
constexpr int IDS_TRAEGERVARIANTE_ERSTER = 9541;
std::string Traegervariante(int code);
// The owner window of an entry point's untyped owner argument, or null.
TWindow* Besitzer(void* owner);

// A number field of a page: its edit, range and the words of its message.
struct TZahlfeld
{
    int Id;
    double Min, Max;
    const char* Name;    // Windows-1252
    const char* Einheit; // Windows-1252, "" for none
};

// A number in the form the wizards show: a decimal comma, at most `stellen` decimals, no
// trailing zeros.
std::string ZahlText(double wert, int stellen = 4);
// A figure of a range or a refusal in the German number form, thousands points included
// ("10.000", "-999,5").
std::string BereichsZahl(double wert);
// A text field of a record, whatever its bytes hold.
template <size_t N> std::string Feldtext(const char (&feld)[N]) { return std::string(feld, strnlen(feld, N)); }
// A typed number (comma or point, blanks around it); false for anything else.
bool ZahlLesen(const std::string& text, double& wert);
// The message on a typed text that is no number of a field's range: it names the field,
// what was typed and the range with its unit (Windows-1252).
std::string Bereichsmeldung(const std::string& name, const std::string& eingabe, double min, double max,
                            const std::string& einheit);

class TAssistent : public TDialog
{
public:
    TAssistent(TWindow* parent, int resId, int seiten);

    int AktuelleSeite() const { return Seite; }
    void SeiteZeigen(int seite);
    void CmWeiter();
    void CmZurueck();
    void CmOk() override;
    void SetupWindow() override;

protected:
    // Page titles, one per page (Windows-1252).
    std::vector<std::string> Titel;
    // Number fields of each page, checked on leaving it.
    std::vector<std::vector<TZahlfeld>> Zahlfelder;

    // Fills the controls from the wizard's copy of the record.
    virtual void Anzeigen() = 0;
    // Writes the controls into the caller's record; called once every page is sound.
    virtual void Uebernehmen() = 0;
    // A page that does not apply to the record as it stands now is passed over.
    virtual bool SeiteGilt(int seite) { return seite >= 0; }
    // Further checks of a page; a fault is told to the user here, and false keeps the page.
    virtual bool SeitePruefen(int seite) { return seite >= 0; }
    // Called after a page is shown (to refresh what depends on other pages).
    virtual void SeiteGezeigt(int seite) { (void)seite; }
    // Enables the fields that the switches chosen so far open; run after set-up, after each
    // notification of a page's control and before every check.
    virtual void Freigeben() {}
    // False for a number field that keeps the record's value as it came (not checked).
    virtual bool ZahlPruefen(int id) const { return id >= 0; }
    void EvCommand(UINT id, HWND control, UINT code) override;

    double Zahl(int id) const; // a checked field's value
    void SetZahl(int id, double wert, int stellen = 4);
    bool Gesetzt(int id) const { return IsDlgButtonChecked(id) == BF_CHECKED; }
    void Setzen(int id, bool an) { CheckDlgButton(id, an ? BF_CHECKED : BF_UNCHECKED); }
    // The index of the checked button among ids erster..erster+anzahl-1, or -1.
    int Gewaehlt(int erster, int anzahl) const;
    void Waehlen(int erster, int anzahl, int index);
    void Melden(const char* text) const; // Windows-1252

private:
    bool ZahlenPruefen(int seite);
    int Seiten;
    int Seite = -1;
    DECLARE_RESPONSE_TABLE(TAssistent);
};

} // namespace guidesteps
