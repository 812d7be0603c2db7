// Moving the view of a data sheet: vertical scrolling within the shown page that turns over
// to the previous or next page at its edges (the view never shows the end of one page and
// the start of the next together), horizontal scrolling, the wheel and the keys; the popup
// menu with its check marks, the go-to-page and the page-numbering dialogs.
//
// The view is the scroller's vertical position (lines over all pages, page p beginning at
// p × lines per page), the shown page index and the origin Paint draws the page with.

#include "blaetter/TDatenWindow.h"

#include "blaetter/BlattIds.h"
#include "blaetter/SeitenbearbeitungIds.h"

#include "dewpoint/text/TText.h"

#include "einstellungen/TBtSeitenGroessen.h"
#include "owl/Controls.h"
#include "owl/Scroller.h"
#include "owl/SystemMetrics.h"
#include "owl/TDialog.h"
#include "toolbelt/TQVRIntValidator.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace {

// Turns scroll bar, wheel and key input into a new top line, page index and drawing origin, then
// repaints. The handlers close the text field first and hand the work to NachObenRollen,
// NachUntenRollen or RollenAufPosition, which share the scroller's YPos, Text->SichtbareSeite,
// Ursprung and the flag AmEnde. These four must change together, because a step takes its page
// limits from the index and its offset from YPos. While AmEnde is set, YPos holds the total number
// of lines instead of a top line. The page dialogs work apart from this and change only the page
// index or the stored start number.
constexpr int RadZeilen = 5; // lines a notch of the wheel scrolls
constexpr int Tastenschritt = 5; // horizontal units a line left or right moves

// Writes YPos directly and then has the scroller update its bar; the callers set Ursprung and
// request the repaint themselves.
void Position(TScroller& s, long y)
{
    s.YPos = y;
    s.SetSBarRange();
}

// The whole number of an edit's text; `ersatz` for a text that is none.
int Zahl(const std::string& text, int ersatz)
{
    // Leading spaces are skipped because from_chars does not accept them. Parsing stops at the
    // first character that is no digit, so " 12a" gives 12, while "abc", blanks or a number too
    // large for int give `ersatz`.
    const size_t a = text.find_first_not_of(' ');
    if (a == std::string::npos) return ersatz;
    int wert = ersatz;
    const auto [p, fehler] = std::from_chars(text.data() + a, text.data() + text.size(), wert);
    return fehler == std::errc() ? wert : ersatz;
}

// A dialog with one spin edit on control 101 (range and validator from minimum to maximum)
// and the glyph buttons OK and Abbruch; Wert holds the number confirmed with OK.
class TSeitenzahlDialog : public TDialog
{
public:
    TSeitenzahlDialog(TWindow* parent, int resource, int wert, int minimum, int maximum)
        : TDialog(parent, resource), Wert(wert)
    {
        Feld = new TSpinEdit(this, IDC_SEITENNUMMER, 5);
        Feld->SetValidator(new TQVRIntValidator(minimum, maximum));
        Feld->SmallStep = Feld->LargeStep = 1;
        Feld->Minimum = minimum;
        Feld->Maximum = maximum;
        // Value is set here as well as in SetupWindow, since Folgen falls back on it whenever the
        // field holds no number.
        Feld->Value = wert;
        auto* ok = new TGlyphButton(this, IDOK, TGlyphButton::btOk);
        auto* abbruch = new TGlyphButton(this, IDCANCEL, TGlyphButton::btCancel);
        ok->SetGlyph(3123);
        abbruch->SetGlyph(3124);
    }
    void SetupWindow() override
    {
        // The base class comes first because it sets up the child controls, and only then can the
        // field take its number.
        TDialog::SetupWindow();
        Feld->SetValue(Wert);
    }
    bool CanClose() override
    {
        // Wert stays as it was when the base class refuses to close, so the caller sees only a
        // number that passed the check.
        if (!TDialog::CanClose()) return false;
        // Brings Value in line with the text before it is read, which also forces it into the
        // range.
        Folgen();
        Wert = Feld->GetValue();
        return true;
    }
    // The spin edit's value follows the field.
    void Folgen() { Feld->Value = std::clamp(Zahl(Feld->GetCaption(), Feld->Value), Feld->Minimum, Feld->Maximum); }

    TSpinEdit* Feld;
    int Wert;

private:
    DECLARE_RESPONSE_TABLE(TSeitenzahlDialog);
};

DEFINE_RESPONSE_TABLE1(TSeitenzahlDialog, TDialog)
    EV_CHILD_NOTIFY(IDC_SEITENNUMMER, EN_UPDATE, Folgen),
END_RESPONSE_TABLE;

// The go-to-page dialog: the shown page number, 1 to the page count.
class TGoToSeiteDialog : public TSeitenzahlDialog
{
public:
    // The upper limit is at least 1, so that a sheet without pages still gives the valid range 1
    // to 1.
    TGoToSeiteDialog(TWindow* parent, int seite, int anzahl)
        : TSeitenzahlDialog(parent, IDD_GEHE_ZU_SEITE, seite, 1, std::max(1, anzahl))
    {
    }
};

// The page-numbering dialog: the number of the first page, 0 to 999.
class TSeitenNummerierungDialog : public TSeitenzahlDialog
{
public:
    TSeitenNummerierungDialog(TWindow* parent, int start) : TSeitenzahlDialog(parent, IDD_SEITENNUMMERIERUNG, start, 0, 999) {}
};

} // namespace

// --- the view ---

int TDatenWindow::ClientZeilen() const
{
    const TScroller* s = GetScroller();
    // A line height of 14 stands in when there is no scroller or its unit is zero, which also
    // keeps the division below from failing. A partly visible last line is not counted.
    const int zeile = s && s->YUnit > 0 ? s->YUnit : 14;
    return GetClientRect().Height() / zeile;
}

// Five lines of the old view stay visible after a page step. A window of five lines or fewer gives
// 0, which both rolling methods ignore.
int TDatenWindow::Seitenschritt() const { return std::max(0, ClientZeilen() - 5); }

// Works out the new top line and tests it against the start of the shown page. The worked numbers
// here and in the methods below use a line height of 14, 60 lines and a height of 840 per page, 3
// pages and a client height of 560, which is 40 lines.
void TDatenWindow::NachObenRollen(int clientHoehe, int zeilen)
{
    TScroller* s = GetScroller();
    if (!s || zeilen <= 0) return;
    const int lh = s->YUnit, L = Text->ZeilenProSeite, H = Text->Seitenhoehe;
    long pos = s->YPos;
    if (AmEnde) {
        // At the end YPos is the line total, so a view height plus one line is taken off to get a
        // top line again: 180 - 41 = 139.
        pos -= clientHoehe / lh + 1;
        AmEnde = 0;
    }
    const int index = Text->SichtbareSeite;
    if (pos <= 0) {
        pos = 0;
        Ursprung.y = 0;
    } else if (pos - zeilen < 0) {
        // Fewer lines are left above than the step asks for, so the view stops at the very top.
        pos = 0;
        Ursprung.y = 0;
    } else if (pos * lh - static_cast<long>(zeilen) * lh < static_cast<long>(index) * H) {
        // The previous page, from its bottom.
        Text->SichtbareSeite = index - 1;
        const int q = (H - clientHoehe) / lh;
        pos = q + static_cast<long>(Text->SichtbareSeite) * L;
        Ursprung.y = -(q * lh);
    } else {
        pos -= zeilen;
        Ursprung.y = -static_cast<int>(pos * lh - static_cast<long>(index) * H);
    }
    Position(*s, std::max(0L, pos));
    Text->ScrollPosition = static_cast<int>(s->YPos);
    Invalidate(true);
    UpdateWindow();
}

// Mirrors NachObenRollen, but does nothing once AmEnde is set. The checks against the end of all
// pages come before the page test, which would otherwise turn to a page past the last.
void TDatenWindow::NachUntenRollen(int clientHoehe, int zeilen)
{
    TScroller* s = GetScroller();
    if (!s || AmEnde || zeilen <= 0) return;
    const int lh = s->YUnit, L = Text->ZeilenProSeite, H = Text->Seitenhoehe, n = Text->Seitenanzahl;
    const long gesamt = static_cast<long>(L) * n;
    const int cl = clientHoehe / lh;
    const long pos = s->YPos;
    const int index = Text->SichtbareSeite;
    if (cl + pos + 1 == gesamt) {
        AmEnde = 1;
        Position(*s, gesamt);
    } else if (cl + pos + zeilen > gesamt) {
        LetzteSeiteZeigen();
    } else if (pos * lh + static_cast<long>(zeilen) * lh + clientHoehe < static_cast<long>(index + 1) * H) {
        Ursprung.y = -static_cast<int>(pos * lh - static_cast<long>(index) * H + static_cast<long>(zeilen) * lh);
        Position(*s, pos + zeilen);
    } else {
        // The next page, from its top.
        Ursprung.y = 0;
        Text->SichtbareSeite = index + 1;
        Position(*s, static_cast<long>(Text->SichtbareSeite) * L);
    }
    Text->ScrollPosition = static_cast<int>(s->YPos);
    Invalidate(true);
    UpdateWindow();
}

void TDatenWindow::RollenAufPosition(int clientHoehe, int position)
{
    TScroller* s = GetScroller();
    if (!s) return;
    // Cleared before the choice below, since LetzteSeiteZeigen sets it again.
    AmEnde = 0;
    const int lh = s->YUnit, L = std::max(1, Text->ZeilenProSeite), n = Text->Seitenanzahl;
    const int cl = clientHoehe / lh;
    const int seite = position / L, rest = position % L;
    if (position <= 0) {
        ErsteSeiteZeigen();
    } else if (static_cast<long>(seite) * L + rest + cl > static_cast<long>(L) * n) {
        LetzteSeiteZeigen();
    } else if (rest + cl > L) {
        Text->SichtbareSeite = seite + 1;
        Ursprung.y = 0;
        Position(*s, static_cast<long>(seite + 1) * L);
    } else {
        Text->SichtbareSeite = seite;
        Ursprung.y = -rest * lh;
        Position(*s, position);
    }
    Text->ScrollPosition = static_cast<int>(s->YPos);
    Invalidate(true);
    UpdateWindow();
}

// Leaves repainting and Text->ScrollPosition to the caller, as LetzteSeiteZeigen does too.
void TDatenWindow::ErsteSeiteZeigen()
{
    AmEnde = 0;
    Text->SichtbareSeite = 0;
    Ursprung.y = 0;
    if (TScroller* s = GetScroller()) Position(*s, 0);
}

void TDatenWindow::LetzteSeiteZeigen()
{
    TScroller* s = GetScroller();
    if (!s) return;
    const int lh = s->YUnit, H = Text->Seitenhoehe;
    Text->SichtbareSeite = std::max(0, Text->Seitenanzahl - 1);
    // Whole lines that do not fit above the window's bottom edge: (840 - 560) / 14 = 20 gives the
    // origin -280.
    const int q = (H - GetClientRect().Height()) / lh;
    Ursprung.y = -(q * lh);
    AmEnde = 1;
    // Set to the line total, not to the top line shown; AmEnde tells NachObenRollen to convert it
    // back.
    Position(*s, static_cast<long>(Text->ZeilenProSeite) * Text->Seitenanzahl);
}

void TDatenWindow::EvVScroll(UINT code, UINT position, HWND)
{
    TextfeldSchliessen();
    if (TScroller* s = GetScroller()) Text->ScrollPosition = static_cast<int>(s->YPos);
    const int h = GetClientRect().Height();
    switch (code) {
    case SB_LINEUP: NachObenRollen(h, 1); break;
    case SB_LINEDOWN: NachUntenRollen(h, 1); break;
    case SB_PAGEUP: NachObenRollen(h, Seitenschritt()); break;
    case SB_PAGEDOWN: NachUntenRollen(h, Seitenschritt()); break;
    // Acts when the thumb is released; tracking messages fall to the default, so the view does not
    // follow the drag.
    case SB_THUMBPOSITION: RollenAufPosition(h, static_cast<int>(position)); break;
    default: break;
    }
}

void TDatenWindow::EvHScroll(UINT code, UINT, HWND)
{
    TextfeldSchliessen();
    TScroller* s = GetScroller();
    if (!s) return;
    const int einheit = s->XUnit;
    // A page step sideways is half the window width in scroll units, and at least 1 in a very
    // narrow window.
    const int haelfte = GetClientRect().Width() / 2 / std::max(1, einheit);
    int schritt = 0;
    switch (code) {
    case SB_LINELEFT: schritt = -Tastenschritt; break;
    case SB_LINERIGHT: schritt = Tastenschritt; break;
    case SB_PAGELEFT: schritt = -(haelfte >= 2 ? haelfte : 1); break;
    case SB_PAGERIGHT: schritt = haelfte >= 2 ? haelfte : 1; break;
    default: return;
    }
    if (schritt < 0) {
        const int x = Ursprung.x - schritt * einheit;
        // Ursprung.x runs from 0 down to -(XRange × XUnit). With a unit of 8 and origin -24, five
        // units left would give 16, which is cut to 0.
        Ursprung.x = x < 1 ? x : 0;
    } else {
        Ursprung.x = std::max(Ursprung.x - schritt * einheit, -static_cast<int>(s->XRange * einheit));
    }
    s->XPos = std::clamp(s->XPos + schritt, 0L, s->XRange);
    s->SetSBarRange();
    Invalidate(true);
}

void TDatenWindow::EvMouseWheel(UINT, int delta, const TPoint&)
{
    TextfeldSchliessen();
    if (TScroller* s = GetScroller()) Text->ScrollPosition = static_cast<int>(s->YPos);
    const int h = GetClientRect().Height();
    // Only the sign of delta counts, so one message scrolls five lines however large its delta is.
    if (delta > 0) NachObenRollen(h, RadZeilen);
    else if (delta < 0) NachUntenRollen(h, RadZeilen);
}

void TDatenWindow::EvKeyDown(UINT taste, UINT, UINT)
{
    TextfeldSchliessen();
    TScroller* s = GetScroller();
    if (!s) return;
    Text->ScrollPosition = static_cast<int>(s->YPos);
    const int h = GetClientRect().Height();
    const bool strg = GetKeyState(VK_CONTROL) < 0;
    switch (taste) {
    case VK_PRIOR: NachObenRollen(h, Seitenschritt()); break;
    case VK_NEXT: NachUntenRollen(h, Seitenschritt()); break;
    case VK_UP: NachObenRollen(h, 1); break;
    case VK_DOWN: NachUntenRollen(h, 1); break;
    case VK_LEFT: EvHScroll(SB_LINELEFT, 0, 0); break;
    case VK_RIGHT: EvHScroll(SB_LINERIGHT, 0, 0); break;
    case VK_HOME:
        Ursprung.x = 0;
        // Home and End alone move sideways; with Ctrl they also go to the first or last page.
        if (strg) ErsteSeiteZeigen();
        Invalidate(true);
        break;
    case VK_END:
        Ursprung.x = -static_cast<int>(s->XRange * s->XUnit);
        if (strg) LetzteSeiteZeigen();
        Invalidate(true);
        break;
    case VK_F6: NachObenRollen(h, Text->ZeilenProSeite); break;
    case VK_F7: NachUntenRollen(h, Text->ZeilenProSeite); break;
    case VK_SCROLL: s->VScroll(SB_LINEDOWN, 0); break;
    default: break;
    }
    // Needed for the branches that move the scroller without storing the position, such as
    // Ctrl+Home, Ctrl+End and Scroll Lock.
    Text->ScrollPosition = static_cast<int>(s->YPos);
}

// --- the popup menu ---

void TDatenWindow::EvRButtonDown(UINT, const TPoint& punkt)
{
    if (!Kontextmenue) return;
    TPoint bildschirm = punkt;
    // TrackPopupMenu expects screen coordinates, whereas the mouse message delivers client ones.
    ClientToScreen(bildschirm);
    Schichtgrafik = SeitenGroessen->Schichtgrafik;
    const auto haken = [this](UINT id, bool an) {
        Kontextmenue->CheckMenuItem(id, MF_BYCOMMAND | (an ? MF_CHECKED : MF_UNCHECKED));
    };
    haken(CM_BLATT_BAUTEILGRAFIK, Schichtgrafik != 0);
    // The glazing and temperature marks depend on the layer graphic: with that off they show
    // unchecked, whatever their own settings say.
    haken(CM_BLATT_GLASERGRAFIK, Schichtgrafik != 0 && SeitenGroessen->Glasergrafik != 0);
    haken(CM_BLATT_TEMPERATURGRAFIK, Schichtgrafik != 0 && SeitenGroessen->Temperaturgrafik != 0);
    haken(CM_UEBERSICHT_HUELLFLAECHEN, Art == 7 && UebersichtNachHuellflaechen == 1);
    haken(CM_UEBERSICHT_AUFBAUTEN, Art == 7 && UebersichtNachHuellflaechen != 1);
    haken(CM_SEITE_BEARBEITEN, Bearbeiten != 0);
    Kontextmenue->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, bildschirm, 0, GetHandle());
}

// --- page dialogs ---

void TDatenWindow::GeheZuSeite()
{
    // The dialog counts from 1 and the index from 0, so one is added here and taken off again
    // after OK.
    TGoToSeiteDialog dialog(this, Text->SichtbareSeite + 1, Text->Seitenanzahl);
    if (dialog.Execute() != IDOK) return;
    // Only the shown page changes; the scroll position stays as it was.
    Text->SichtbareSeite = std::clamp(dialog.Wert, 1, std::max(1, Text->Seitenanzahl)) - 1;
    Invalidate(true);
}

void TDatenWindow::CmGeheZuSeite() { GeheZuSeite(); }

// startNummer goes in and out. OK marks the fixed data as changed, even for an unchanged number;
// after Cancel the caller gets its own number back.
void TDatenWindow::SeitennummerierungBearbeiten(int& startNummer)
{
    ErsteSeitennummer = startNummer;
    TSeitenNummerierungDialog dialog(this, ErsteSeitennummer);
    if (dialog.Execute() == IDOK) {
        FixDatenAenderung();
        FixDatenGeaendert = DateiFixDatenGeaendert = 1;
        ErsteSeitennummer = dialog.Wert;
    }
    startNummer = ErsteSeitennummer;
    Invalidate(true);
}

void TDatenWindow::CmSeitennummerierung()
{
    BlockLaden(1);
    const int g = AktBlock.Seitengruppe;
    // Project sheets allow groups 0 to 14 except 11, other sheets only 4 and 5. In any other case
    // start stays null and no dialog opens.
    const bool erlaubt = Projektblatt() ? (g >= 0 && g <= 14 && g != 11) : (g == 4 || g == 5);
    TBlattspeicher* fix = Fixdaten();
    int32_t* start = erlaubt && fix ? fix->Startseite(g) : nullptr;
    if (!start) return;
    int nummer = *start;
    SeitennummerierungBearbeiten(nummer);
    *start = nummer;
}
