/*
 * Shows the heat demand certificate of the current variant in a scrolling window, and offers it
 * for print and preview. Paint does the main work: it sets the scroll range, picks one of three
 * page sequences by the variant's settings and frames the pages drawn. The sequences call drawing
 * functions that share the TText object, which holds the layout, the current page and the writing
 * position, so the order of these calls is the order on paper. The page count found by one paint
 * sets the scroll range of the next.
 */
#include "blaetter/ausweise/TWaermeBedarfsAusweisWindow.h"
#include "blaetter/ausweise/WBAusweisZeichnen.h"

#include "programm/Ausgabedruck.h"
#include "programm/EnveloIds.h"
#include "programm/OffeneFenster.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "dewpoint/text/TText.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "owl/Printing.h"
#include "owl/Scroller.h"
#include "owl/SystemMetrics.h"

#include <cstring>
#include <string>

namespace {

// The next and previous window of the system menu (as Windows numbers them).
constexpr WPARAM SysNaechstesFenster = 0xF040;
constexpr WPARAM SysVorherigesFenster = 0xF050;
// Commands that move to the next and to the previous window.
constexpr UINT CmNaechstes = 9123;
// Both commands are bound in the response table and passed on as system commands, so Windows does
// the change of window.
constexpr UINT CmVorheriges = 9125;

// Together with the line height this gives the page height: 90 * 14 = 1260 layout units.
constexpr int ZeilenProSeite = 90;
constexpr int Ausweiszeilenhoehe = 14; // [layout units], also the vertical scroll unit
constexpr int SchrittX = 5;     // horizontal scroll unit [layout units]
constexpr int BereichX = 50;    // horizontal scroll range [units]

} // namespace

// clang-format off
DEFINE_RESPONSE_TABLE1(TWaermeBedarfsAusweisWindow, bauphysMDIChild)
    EV_COMMAND(CmNaechstes, CmNaechstesFenster),
    EV_COMMAND(CmVorheriges, CmVorherigesFenster),
    EV_COMMAND(CM_DRUCKEN, CmFilePrint),
    EV_COMMAND(CM_DRUCKERINSTALLATION, CmFilePrintSetup),
    EV_COMMAND(CM_DRUCKVORSCHAU, CmFilePrintPreview),
    EV_COMMAND_ENABLE(CM_DRUCKEN, CeFilePrint),
    EV_COMMAND_ENABLE(CM_DRUCKERINSTALLATION, CeFilePrint),
    EV_COMMAND_ENABLE(CM_DRUCKVORSCHAU, CeFilePrint),
    EV_WM_SIZE,
    EV_WM_KEYDOWN,
    EV_WM_VSCROLL,
    EV_MESSAGE(WM_PROJEKT_NEU_BERECHNET, EvProjektGeaendert),
END_RESPONSE_TABLE;
// clang-format on

TWaermeBedarfsAusweisWindow::TWaermeBedarfsAusweisWindow(TMDIClient& parent, const char* title,
                                                         TProgrammZustand& zustand)
    : bauphysMDIChild(parent, title, zustand)
{
    Attr.Style |= WS_MAXIMIZE | WS_VSCROLL | WS_HSCROLL;
    SetBkgndColor(TColor::White);
    // Starts without units or range; Paint sets both, since the range depends on the number of
    // pages. The keyboard and scroll handlers use this object without a null test.
    SetScroller(new TScroller(this, 0, 0, 0, 0));
}

// Destroys the window element while the members of this class still exist, before the base
// destructors run.
TWaermeBedarfsAusweisWindow::~TWaermeBedarfsAusweisWindow() { Destroy(0); }

void TWaermeBedarfsAusweisWindow::SetupWindow()
{
    TWindow::SetupWindow();
    SeitenzaehlerSetzen();
    SeitenlayoutSetzen();
}

// Initial state before the first paint: one page, drawing switched on, output to the screen. With
// Drucken at 0, Paint takes the scroll position from the scroller.
void TWaermeBedarfsAusweisWindow::SeitenzaehlerSetzen()
{
    Text->Seitenanzahl = 1;
    Text->Zeichnen = 1;
    Text->Drucken = 0;
}

// Sets a page of 150 * 5 = 750 by 90 * 14 = 1260 units, with a left margin of a tenth of the
// width, 75 units. Seitenrahmen, the page number and the place of the signature are all computed
// from these values.
void TWaermeBedarfsAusweisWindow::SeitenlayoutSetzen()
{
    TText& t = *Text;
    t.ScrollEinheitX = SchrittX;
    t.Zeilenhoehe = Ausweiszeilenhoehe;
    t.ZeilenProSeite = ZeilenProSeite;
    t.Seitenbreite = 150 * SchrittX;
    t.Seitenhoehe = ZeilenProSeite * Ausweiszeilenhoehe;
    t.RandLinks = 0.1;
    t.Abstand = Ausweiszeilenhoehe;
    t.ScrollBereichX = BereichX;
    Linienfarbe = TColor::Black;
}

// The base class is asked first, so a refused close leaves the entry in the window directory as it
// was. The entry is marked closed only if it still refers to this window.
bool TWaermeBedarfsAusweisWindow::CanClose()
{
    if (!TWindow::CanClose()) return false;
    TEinzelfenster& platz = Fensterverzeichnis().Waermebedarfsausweis;
    if (platz.Fenster == this) platz.Offen = false;
    return true;
}

TRect TWaermeBedarfsAusweisWindow::Seitenrahmen() const
{
    // A line gap outside the left margin and the right edge of the text, which the printed
    // page's extra tenth of width leaves room for, and a line gap inside its top and bottom.
    const TText& t = *Text;
    // With the standard layout the margin is 75, and the frame runs from 61 to 764 across and from
    // 14 to 1246 down. These are the coordinates of page 1; Paint moves them down for later pages.
    const int l = static_cast<int>(t.Seitenbreite * t.RandLinks);
    return TRect(l - Ausweiszeilenhoehe, Ausweiszeilenhoehe, t.Seitenbreite + Ausweiszeilenhoehe,
                 t.Seitenhoehe - Ausweiszeilenhoehe);
}

TProjekt* TWaermeBedarfsAusweisWindow::Variante() const { return Projekt ? Projekt->AktVariante : nullptr; }

// Starts again at page 1 each time, while the page breaks in the sequences move AktSeite on. Font
// and pen are saved at the start and put back at the end, and the project fields of the program
// are brought up to date on the way.
void TWaermeBedarfsAusweisWindow::Paint(TDC& dc, bool, TRect&)
{
    TText& t = *Text;
    dc.SetBkMode(TRANSPARENT);
    const TFont vorher = dc.GetFont();
    const TPen stiftVorher = dc.GetPen();
    dc.SelectObject(TFont("Arial", 14, 0, 0, 0, FW_NORMAL));
    t.AktSeite = 1;

    const TProjekt* v = Variante();
    if (Projekt) Zustand.DateiFeld(::Text(IDS_PROJEKT) + ": " + Projekt->GetFileName(1));
    // The name is a character array of fixed size, and strnlen stops at its end even if the name
    // fills it without a closing zero.
    if (v) Zustand.VarianteFeld(std::string(v->Name, strnlen(v->Name, sizeof v->Name)));
    Zustand.GeaendertFeld(::Text(Zustand.ProjektGeaendert() ? IDS_GEAENDERT : IDS_NICHT_GEAENDERT));

    t.Fensterrechteck = GetClientRect();
    // Counts whole lines; a partly visible one is dropped. EvVScroll uses the number for paging.
    t.ZeilenProFenster = (t.Fensterrechteck.bottom - t.Fensterrechteck.top) / Ausweiszeilenhoehe;
    // In lines, 90 for each page less 30: one page gives 60, two give 150. The page count comes
    // from the paint before, so a change in it reaches the range with the next paint.
    const long bereichY = ZeilenProSeite * t.Seitenanzahl - (ZeilenProSeite / 2 - 15);
    if (TScroller* s = GetScroller()) {
        // Units and range are set only if they differ, so a paint that changes nothing leaves the
        // scroll bars alone.
        if (s->XUnit != SchrittX || s->YUnit != Ausweiszeilenhoehe) s->SetUnits(SchrittX, Ausweiszeilenhoehe);
        if (s->XRange != BereichX || s->YRange != bereichY) s->SetRange(BereichX, bereichY);
        if (!t.Drucken) t.ScrollPosition = static_cast<int>(s->YPos);
    }
    dc.SelectObject(TPen(Linienfarbe, 1));

    // Stays 0 without a variant or for an existing building. Then no sequence and no frame is
    // drawn, and the page count becomes 1.
    Verfahren = 0;
    if (v && v->Bestandsgebaeude == 0) {
        // Page 1 numbered where the page breaks number the pages after it: on the left above
        // the height of their top rule.
        t.ScrollerPos();
        if (t.Zeichnen == 1) {
            const std::string seite = ::Text(IDS_SEITE) + " 1";
            // The lower edge of the page number: 0.05 * 1260 = 63 units below the top of the page.
            // The text height is subtracted to get the upper edge.
            const int kopf = static_cast<int>(0.05 * t.Seitenhoehe);
            const TSize g = dc.GetTextExtent(seite.c_str());
            dc.DrawText(seite.c_str(), -1, TRect(static_cast<int>(t.Seitenbreite * t.RandLinks), kopf - g.cy, t.Seitenbreite, kopf),
                        DT_LEFT | DT_TOP);
        }
        if (!v->NormaleInnentemperatur) {
            // The low temperature case is tested first, so the simplified method has an effect
            // only for normal inside temperatures.
            Verfahren = 3;
            AusweisNiedrigeInnentemperaturZeichnen(dc);
        } else if (v->VereinfachtesVerfahren) {
            Verfahren = 2;
            AusweisVereinfachtZeichnen(dc);
        } else {
            Verfahren = 1;
            AusweisNormaleInnentemperaturZeichnen(dc);
        }
    }
    // The frame of every page the paint drew.
    if (Verfahren != 0) {
        // The sequence has left AktSeite on its last page. The loop uses the same member as its
        // counter and ends one past that page, so the value is saved here and put back afterwards.
        // Page 2 gets the frame moved down by 1260 units.
        const int letzte = t.AktSeite;
        dc.SelectObject(wbausweis::Stift(2));
        for (t.AktSeite = 1; t.AktSeite <= letzte; ++t.AktSeite)
            wbausweis::Rahmen(t, dc, TRect(Seitenrahmen()).Offset(0, (t.AktSeite - 1) * t.Seitenhoehe));
        t.AktSeite = letzte;
    }
    t.Seitenanzahl = t.AktSeite;
    dc.SelectObject(stiftVorher);
    dc.SelectObject(vorher);
}

void TWaermeBedarfsAusweisWindow::CmNaechstesFenster() { SendMessage(WM_SYSCOMMAND, SysNaechstesFenster); }
void TWaermeBedarfsAusweisWindow::CmVorherigesFenster() { SendMessage(WM_SYSCOMMAND, SysVorherigesFenster); }

void TWaermeBedarfsAusweisWindow::CmFilePrint() { AusgabeDrucken(*this, true); }

void TWaermeBedarfsAusweisWindow::CmFilePrintSetup()
{
    if (TPrinter* drucker = AusgabeDrucker()) drucker->PrinterSetup(this);
}

void TWaermeBedarfsAusweisWindow::CmFilePrintPreview()
{
    AusgabeVorschau(*this, true);
    Invalidate(true);
}

void TWaermeBedarfsAusweisWindow::CeFilePrint(TCommandEnabler& ce)
{
    TPrinter* drucker = AusgabeDrucker();
    // Serves print, preview and printer setup alike: all three are disabled if there is no printer
    // object or its setup reports an error.
    ce.Enable(drucker && drucker->GetSetup().Error == 0);
}

void TWaermeBedarfsAusweisWindow::EvSize(UINT, TSize&)
{
    DefaultProcessing();
    // The number of visible lines depends on the client area and is worked out in Paint, so a new
    // size needs a full repaint.
    Invalidate(true);
}

LRESULT TWaermeBedarfsAusweisWindow::EvProjektGeaendert(WPARAM, LPARAM)
{
    Invalidate(true);
    return 0;
}

void TWaermeBedarfsAusweisWindow::EvVScroll(UINT scrollCode, UINT thumbPos, HWND)
{
    TScroller& s = *GetScroller();
    const long sichtbar = Text->ZeilenProFenster;
    switch (scrollCode) {
    case SB_LINEUP: s.ScrollTo(s.XPos, s.YPos - 10); break;
    case SB_LINEDOWN: s.ScrollTo(s.XPos, s.YPos + 10); break;
    // One line more than the window shows up, one less down.
    case SB_PAGEUP: s.ScrollTo(s.XPos, s.YPos - sichtbar - 1); break;
    // With 40 visible lines this moves on by 39 and keeps one line in view, while paging up moves
    // back by 41.
    case SB_PAGEDOWN: s.ScrollTo(s.XPos, s.YPos + sichtbar - 1); break;
    // Follows the thumb while it is dragged. The position is in lines, and the view returns to the
    // left edge.
    case SB_THUMBTRACK: s.ScrollTo(0, static_cast<short>(thumbPos)); break;
    default: break;
    }
}

void TWaermeBedarfsAusweisWindow::EvKeyDown(UINT key, UINT, UINT)
{
    TScroller& s = *GetScroller();
    // GetKeyState sets the high bit of its short result while the key is down, which makes the
    // value negative.
    const bool strg = GetKeyState(VK_CONTROL) < 0;
    switch (key) {
    case VK_PRIOR: EvVScroll(SB_PAGEUP, 0, 0); break;
    case VK_NEXT: EvVScroll(SB_PAGEDOWN, 0, 0); break;
    case VK_UP: s.ScrollTo(s.XPos, s.YPos - 10); break;
    case VK_DOWN:
    case VK_SCROLL: s.ScrollTo(s.XPos, s.YPos + 10); break;
    case VK_LEFT: s.ScrollTo(s.XPos - 5, s.YPos); break;
    case VK_RIGHT: s.ScrollTo(s.XPos + 5, s.YPos); break;
    case VK_HOME:
        // With Ctrl, Home and End go to the top and bottom of the document, without it to the left
        // and right edge.
        if (strg) s.VScroll(SB_TOP, 0);
        else s.HScroll(SB_LEFT, 0);
        break;
    case VK_END:
        if (strg) s.VScroll(SB_BOTTOM, 0);
        else s.HScroll(SB_RIGHT, 0);
        break;
    // Moves by 90 + 5 = 95 lines, a little more than one page; F7 goes back by the same amount.
    case VK_F6: s.ScrollTo(s.XPos, s.YPos + ZeilenProSeite + 5); break;
    case VK_F7: s.ScrollTo(s.XPos, s.YPos - ZeilenProSeite - 5); break;
    default: break;
    }
}

// --- the page sequences ---

void TWaermeBedarfsAusweisWindow::AusweisNormaleInnentemperaturZeichnen(TDC& dc)
{
    TText& t = *Text;
    KopfZeichnen(t, dc);
    GebaeudebezeichnungZeichnen(t, dc);
    JahresHeizwaermebedarfZeichnen(t, dc);
    FlaechenbezugZeichnen(t, dc);
    HinweiseZeichnen(t, dc);
    // Has to be set before the next call, which draws the further features with this switch.
    t.Schalter[1] = 0; // no heat-recovery mark
    WeitereMerkmaleZeichnen(t, dc);
    t.Seitenumbruch(dc);
    FlaechentabelleZeichnen(t, dc);
    // The table above varies in length, so the room left is tested after it has been drawn. The
    // block then starts on a new page if it doesn't fit.
    if (!t.GenuegendPlatzFuerBereich7()) t.Seitenumbruch(dc);
    BeruecksichtigteMerkmaleZeichnen(t, dc);
    FussnotenZeichnen(t, dc);
    UnterschriftPlatzieren(t, dc, true);
}

// Two parts with a fixed page break between them: the U-values first, then the annual heat demand.
// The signature follows without a test for room.
void TWaermeBedarfsAusweisWindow::AusweisVereinfachtZeichnen(TDC& dc)
{
    TText& t = *Text;
    KopfVereinfachtZeichnen(t, dc);
    GebaeudebezeichnungZeichnen(t, dc);
    UWerteEinleitungZeichnen(t, dc);
    UWertTabelleZeichnen(t, dc);
    t.Seitenumbruch(dc);
    JahresHeizwaermebedarfVereinfachtZeichnen(t, dc);
    HinweisVereinfachtZeichnen(t, dc);
    UnterschriftPlatzieren(t, dc, false);
}

// Has no page break of its own between the blocks; the one it can cause comes from the room test
// for the signature.
void TWaermeBedarfsAusweisWindow::AusweisNiedrigeInnentemperaturZeichnen(TDC& dc)
{
    TText& t = *Text;
    KopfNiedrigZeichnen(t, dc);
    GebaeudebezeichnungZeichnen(t, dc);
    TransmissionswaermebedarfZeichnen(t, dc);
    TransmissionswaermebedarfVergleichZeichnen(t, dc);
    HinweiseNiedrigZeichnen(t, dc);
    FlaechentabelleNiedrigZeichnen(t, dc);
    UnterschriftPlatzieren(t, dc, true);
}

void TWaermeBedarfsAusweisWindow::UnterschriftPlatzieren(TText& t, TDC& dc, bool raumtest)
{
    // The break must come before the position is computed, as that uses the current page. On page
    // 1 the signature is placed at 1260 - 315 = 945, on page 2 at 2520 - 315 = 2205.
    if (raumtest && !t.GenuegendPlatzFuerUnterschrift()) t.Seitenumbruch(dc);
    // Three quarters down the page, wherever the blocks above ended.
    t.Bereich.bottom = t.AktSeite * t.Seitenhoehe - t.Seitenhoehe / 4;
    UnterschriftZeichnen(t, dc);
}
