/*
 * Runs the paged dialogs of this module and converts between numbers and their German text form. A
 * derived wizard fills the controls in Anzeigen, says through SeiteGilt which pages apply and
 * stores the result in Uebernehmen. All controls live in one dialog, and a page is shown by hiding
 * those of the others. Moving forward checks the current page, while OK checks every applicable
 * page before anything is taken over.
 */
#include "guidesteps/TAssistent.h"

#include "core/Zahltext.h"
#include "owl/Controls.h"
#include "owl/TModule.h"
#include "win/MessageBox.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace guidesteps {

// Created at the first call and shared by all wizards for their templates and strings.
TModule& Modul()
{
    static TModule modul("guidesteps");
    return modul;
}

// Names lie at consecutive string ids by code; a code outside the range gives an empty text.
std::string Traegername(int code)
{
    return code >= 0 && code < Traegercodes ? Modul().LoadString(IDS_TRAEGERNAME_ERSTER + code) : std::string();
}

std::string Traegervariante(int code)
{
    return code >= 0 && code < Traegercodes ? Modul().LoadString(IDS_TRAEGERVARIANTE_ERSTER + code) : std::string();
}

TWindow* Besitzer(void* owner) { return TWindow::GetWindowPtr(static_cast<HWND>(reinterpret_cast<uintptr_t>(owner))); }

// Trailing zeros are dropped only behind a comma: with two digits 12.5 gives "12,5" and 3 gives
// "3", while 100 without digits stays "100". A small negative such as -0.001 would end as "-0" and
// becomes "0".
std::string ZahlText(double wert, int stellen)
{
    if (!std::isfinite(wert)) return "";
    char b[64];
    zahltext::Drucken(b, sizeof b, "%.*f", stellen, wert);
    std::string t = b;
    // snprintf follows the locale's decimal character; the wizards show a comma.
    for (char& c : t)
        if (c == '.' || c == ',') c = ',';
    if (t.find(',') != std::string::npos) {
        while (t.back() == '0') t.pop_back();
        if (t.back() == ',') t.pop_back();
    }
    if (t == "-0") t = "0";
    return t;
}

std::string BereichsZahl(double wert) { return std::isfinite(wert) ? zahltext::Lesetext(wert, 0, ',', '.') : ""; }

// On failure wert keeps its former value, which Zahl relies on to return 0 for unreadable text.
bool ZahlLesen(const std::string& text, double& wert)
{
    size_t a = text.find_first_not_of(" \t");
    if (a == std::string::npos) return false;
    size_t e = text.find_last_not_of(" \t");
    std::string t = text.substr(a, e - a + 1);
    if (t.size() > 40) return false;
    // Read in the form the wizards show numbers: "1.400" is 1400, "1.000,5" 1000,5, "12.5" 12,5.
    t = zahltext::Punktform(t, ',', '.');
    // from_chars does not accept a leading plus sign.
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    double w = 0;
    const auto [ende, ec] = std::from_chars(t.data(), t.data() + t.size(), w, std::chars_format::fixed);
    // The whole text must be consumed, so "12 m" is refused; the fixed format likewise leaves the
    // exponent of "1e3" unread.
    if (ec != std::errc() || ende != t.data() + t.size() || !std::isfinite(w)) return false;
    wert = w;
    return true;
}

std::string Bereichsmeldung(const std::string& name, const std::string& eingabe, double min, double max,
                            const std::string& einheit)
{
    // Figures in the German number form with thousands points, as everywhere a range is named.
    const std::string bereich = BereichsZahl(min) + " bis " + BereichsZahl(max) + (einheit.empty() ? "" : " " + einheit);
    size_t a = eingabe.find_first_not_of(" \t"), e = eingabe.find_last_not_of(" \t");
    const std::string t = a == std::string::npos ? std::string() : eingabe.substr(a, e - a + 1);
    double w = 0;
    std::string was;
    // Empty input is tested first because ZahlLesen refuses it too and it would be reported as not
    // being a number. The last case assumes that the caller has found the value outside the range.
    if (t.empty()) was = "Es ist kein Wert eingegeben";
    else if (!ZahlLesen(t, w)) was = "\x84" + t + "\x93 ist keine Zahl";
    else was = BereichsZahl(w) + (einheit.empty() ? "" : " " + einheit) + " liegt nicht im Bereich von " + bereich;
    return name + ": " + was + ". Bitte geben Sie eine Zahl von " + bereich + " ein.";
}

DEFINE_RESPONSE_TABLE1(TAssistent, TDialog)
EV_COMMAND(IDC_WEITER, CmWeiter), EV_COMMAND(IDC_ZURUECK, CmZurueck), END_RESPONSE_TABLE;

// Sized here so that a derived constructor can address each page's title and number fields by
// index.
TAssistent::TAssistent(TWindow* parent, int resId, int seiten) : TDialog(parent, resId, &Modul()), Seiten(seiten)
{
    Titel.resize(seiten);
    Zahlfelder.resize(seiten);
}

// Anzeigen comes before Freigeben so that the enabling can go by the values shown. The last page
// is taken if no earlier one applies.
void TAssistent::SetupWindow()
{
    TDialog::SetupWindow();
    Anzeigen();
    Freigeben();
    // A wizard of one page has nothing to step through.
    if (Seiten == 1)
        for (int id : {IDC_SCHRITT, IDC_ZURUECK, IDC_WEITER})
            if (TWindow* w = ChildWithId(id)) w->ShowWindow(SW_HIDE);
    int erste = 0;
    while (erste < Seiten - 1 && !SeiteGilt(erste)) ++erste;
    SeiteZeigen(erste);
}

void TAssistent::SeiteZeigen(int seite)
{
    Seite = seite;
    for (TWindow* kind : GetChildren()) {
        const int id = kind->GetId();
        // Ids below 1000 belong to the frame and stay visible on every page. Id 2005 gives 2005 /
        // 1000 - 1 = 1, the second page.
        if (id < 1000) continue;
        kind->ShowWindow(id / 1000 - 1 == seite ? SW_SHOW : SW_HIDE);
    }
    if (seite >= 0 && seite < static_cast<int>(Titel.size())) SetDlgItemText(IDC_TITEL, Titel[seite].c_str());
    // The step among the pages that apply.
    int schritt = 0, von = 0;
    // If pages 0, 2 and 3 of four apply, page 2 is shown as "Schritt 2 von 3".
    for (int s = 0; s < Seiten; ++s)
        if (SeiteGilt(s)) {
            ++von;
            if (s <= seite) ++schritt;
        }
    char b[64];
    std::snprintf(b, sizeof b, "Schritt %d von %d", schritt, von);
    SetDlgItemText(IDC_SCHRITT, b);
    int vor = seite + 1;
    while (vor < Seiten && !SeiteGilt(vor)) ++vor;
    int zurueck = seite - 1;
    while (zurueck >= 0 && !SeiteGilt(zurueck)) --zurueck;
    if (TWindow* w = ChildWithId(IDC_WEITER)) w->EnableWindow(vor < Seiten);
    if (TWindow* w = ChildWithId(IDC_ZURUECK)) w->EnableWindow(zurueck >= 0);
    SeiteGezeigt(seite);
}

void TAssistent::EvCommand(UINT id, HWND control, UINT code)
{
    TDialog::EvCommand(id, control, code);
    // The command just handled may have closed the dialog, hence the test for a live window.
    if (id >= 1000 && IsWindow()) Freigeben();
}

void TAssistent::CmWeiter()
{
    // Freigeben runs first because ZahlenPruefen goes by the enabled state of the fields.
    Freigeben();
    if (!ZahlenPruefen(Seite) || !SeitePruefen(Seite)) return;
    int vor = Seite + 1;
    while (vor < Seiten && !SeiteGilt(vor)) ++vor;
    if (vor < Seiten) SeiteZeigen(vor);
}

void TAssistent::CmZurueck()
{
    // Going back checks nothing; a faulty entry left behind is caught by CmWeiter or CmOk.
    int zurueck = Seite - 1;
    while (zurueck >= 0 && !SeiteGilt(zurueck)) --zurueck;
    if (zurueck >= 0) SeiteZeigen(zurueck);
}

void TAssistent::CmOk()
{
    Freigeben();
    // Pages never visited are checked as well, since OK can be pressed on any page. The first
    // failure ends the loop with nothing taken over.
    for (int s = 0; s < Seiten; ++s) {
        if (!SeiteGilt(s)) continue;
        if (!ZahlenPruefen(s) || !SeitePruefen(s)) {
            if (s != Seite) SeiteZeigen(s);
            return;
        }
    }
    Uebernehmen();
    CloseWindow(IDOK);
}

bool TAssistent::ZahlenPruefen(int seite)
{
    if (seite < 0 || seite >= Seiten) return true;
    for (const TZahlfeld& f : Zahlfelder[seite]) {
        const TWindow* feld = ChildWithId(f.Id);
        // Disabled fields are skipped, but fields of hidden pages are not: hiding a control does
        // not disable it. Both limits belong to the range.
        if ((feld && !feld->IsWindowEnabled()) || !ZahlPruefen(f.Id)) continue;
        double w = 0;
        if (ZahlLesen(GetDlgItemText(f.Id), w) && w >= f.Min && w <= f.Max) continue;
        // The page must be visible before the message and SetFocus, as a hidden control cannot
        // take the focus.
        if (seite != Seite) SeiteZeigen(seite);
        const std::string b = Bereichsmeldung(f.Name, GetDlgItemText(f.Id), f.Min, f.Max, f.Einheit);
        Melden(b.c_str());
        if (TWindow* w = ChildWithId(f.Id)) w->SetFocus();
        return false;
    }
    return true;
}

double TAssistent::Zahl(int id) const
{
    double w = 0;
    ZahlLesen(GetDlgItemText(id), w);
    return w;
}

// An edit shows the stored value with the digits it needs, at most `stellen` where fewer say
// the same double, more where they do not: a value confirmed untouched reads back as it was.
void TAssistent::SetZahl(int id, double wert, int stellen)
{
    // With two digits 0.5 reads back unchanged from "0,5"; 0.125 does not survive the rounding and
    // goes through Feldtext instead. A value that is not finite leaves the field empty.
    const std::string kurz = ZahlText(wert, stellen);
    double w = 0;
    SetDlgItemText(id, (ZahlLesen(kurz, w) && w == wert) || !std::isfinite(wert) ? kurz.c_str()
                                                                               : zahltext::Feldtext(wert, 0).c_str());
}

// Needs the buttons of a group at consecutive ids; -1 means that none is set.
int TAssistent::Gewaehlt(int erster, int anzahl) const
{
    for (int i = 0; i < anzahl; ++i)
        if (Gesetzt(erster + i)) return i;
    return -1;
}

// An index outside the group, such as -1, clears every button.
void TAssistent::Waehlen(int erster, int anzahl, int index)
{
    for (int i = 0; i < anzahl; ++i) Setzen(erster + i, i == index);
}

void TAssistent::Melden(const char* text) const
{
    std::string titel = GetCaption();
    MessageBox(GetHandle(), text, titel.c_str(), MB_OK | MB_ICONEXCLAMATION);
}

} // namespace guidesteps
