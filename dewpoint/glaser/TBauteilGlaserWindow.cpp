/*
 * Shows one Glaser sheet in an MDI child and routes its paint, scroll, key and print messages.
 * Every paint takes the sheet's rectangle from the screen metrics, puts the scroller's units and
 * range right and hands the drawing to Maler. Scroll bar and keys move the same TScroller, by two
 * units or by Seite. The print commands get their printer through DruckerHolen, and CanClose
 * reports the window to its opener.
 */
#include "dewpoint/glaser/TBauteilGlaserWindow.h"

#include "dewpoint/dialogs/DewpointModul.h"
#include "dewpoint/glaser/GlaserIds.h"
#include "dewpoint/glaser/TBauteilGlaser.h"
#include "dewpoint/print/DiagrammDruck.h"

#include "owl/Preview.h"
#include "owl/Printing.h"
#include "owl/Scroller.h"
#include "owl/SystemMetrics.h"
#include "owl/TDialog.h"
#include "owl/TModule.h"

namespace {

// Cuts off the fraction instead of rounding: 0.95 * 1024 = 972.8 becomes 972, the right edge the
// sheet tests use.
int FensterGanz(double wert) { return static_cast<int>(wert); }

} // namespace

// clang-format off
DEFINE_RESPONSE_TABLE1(TBauteilGlaserWindow, TMDIChild)
    EV_COMMAND(CM_FILEPRINT, CmFilePrint),
    EV_COMMAND(CM_FILEPRINTERSETUP, CmFilePrintSetup),
    EV_COMMAND(CM_FILEPRINTPREVIEW, CmFilePrintPreview),
    EV_WM_SIZE,
    EV_WM_KEYDOWN,
    EV_WM_VSCROLL,
END_RESPONSE_TABLE;
// clang-format on

TBauteilGlaserWindow::TBauteilGlaserWindow(TMDIClient& parent, const char* title, TPrinter* printer,
                                           const char* projektName, TRBauteil* bauteil, int bereichNummer,
                                           TKlima* klima, TDiagrammFensterliste fensterliste,
                                           TBtGrafikGroessen* grafikGroessen, TBtTextGroessen* textGroessen,
                                           TUnterlegungsGroessen* unterlegungsGroessen)
    : TMDIChild(parent, title),
      Maler(std::make_unique<TBauteilGlaser>(grafikGroessen, textGroessen, unterlegungsGroessen)),
      DruckerVomOeffner(printer), BereichNummer(bereichNummer), Bauteil(bauteil), Klima(klima),
      Fensterliste(std::move(fensterliste)), Projektname(projektName ? projektName : "")
{
    Attr.X = 5;
    Attr.Y = 5;
    Attr.W = 600;
    Attr.H = 405;
    // A screen 800 wide keeps the placement above; one of 799 opens the window maximised.
    if (GetSystemMetrics(SM_CXSCREEN) < 800) Attr.Style |= WS_MAXIMIZE;
    SetBkgndColor(TColor::White); // the system's window colour, which the drawing leaves showing
    Attr.Style |= WS_HSCROLL | WS_VSCROLL;
    // Units and ranges start at 0; Paint sets the real ones.
    SetScroller(new TScroller(this, 0, 0, 0, 0));
}

// Takes the window element down while Maler and the other members still exist, since they are
// destroyed only after this body.
TBauteilGlaserWindow::~TBauteilGlaserWindow() { Destroy(0); }

void TBauteilGlaserWindow::Paint(TDC& dc, bool, TRect&)
{
    TScroller* s = GetScroller();
    // Calls the scroller only when a value differs, so ordinary repaints leave it alone. The range
    // comes to 10 * 7 = 70 pixels across and 25 * 12 = 300 down.
    if (s->XUnit != 7 || s->YUnit != 12) s->SetUnits(7, 12);
    if (s->XRange != 10 || s->YRange != 25) s->SetRange(10, 25);
    const int breite = GetSystemMetrics(SM_CXSCREEN), hoehe = GetSystemMetrics(SM_CYSCREEN);
    TRect blatt(FensterGanz(0.02 * breite), FensterGanz(0.02 * hoehe), FensterGanz(0.95 * breite),
                FensterGanz(1.0 * hoehe));
    TBauteilGlaser& m = *Maler;
    // The two zeros ask for layer numbers in forward order and for no formula block.
    m.PaintGlaser(dc, blatt, Bauteil, BereichNummer, Projektname.c_str(), m.GrafikGroessen, m.TextGroessen,
                  m.UnterlegungsGroessen, 0, 0);
}

bool TBauteilGlaserWindow::CanClose()
{
    // The base class is asked first: if it refuses, the window stays open and must stay in the
    // opener's list.
    if (!TMDIChild::CanClose()) return false;
    if (Fensterliste) Fensterliste(this);
    // Emptied after the call, so a second CanClose does not report the window again.
    Fensterliste = nullptr;
    return true;
}

void TBauteilGlaserWindow::EvSize(UINT, TSize&) { Invalidate(true); }

// The 12 is the vertical unit set in Paint, so a page is one client height: 240 pixels give 20
// units. A client lower than 12 pixels gives 0.
long TBauteilGlaserWindow::Seite() const { return GetClientRect().Height() / 12; }

void TBauteilGlaserWindow::EvVScroll(UINT scrollCode, UINT thumbPos, HWND)
{
    TScroller& s = *GetScroller();
    switch (scrollCode) {
    case SB_LINEUP: s.ScrollTo(s.XPos, s.YPos - 2); break;
    case SB_LINEDOWN: s.ScrollTo(s.XPos, s.YPos + 2); break;
    case SB_PAGEUP: s.ScrollTo(s.XPos, s.YPos - Seite()); break;
    case SB_PAGEDOWN: s.ScrollTo(s.XPos, s.YPos + Seite()); break;
    // Dragging the thumb also returns the sheet to its left edge: thumb position 7 at (3, 10)
    // leads to (0, 7).
    case SB_THUMBTRACK: s.ScrollTo(0, static_cast<short>(thumbPos)); break;
    default: break;
    }
}

void TBauteilGlaserWindow::EvKeyDown(UINT key, UINT, UINT)
{
    TScroller& s = *GetScroller();
    // GetKeyState sets the high bit while a key is down, which makes its signed result negative.
    const bool strg = GetKeyState(VK_CONTROL) < 0;
    switch (key) {
    case VK_PRIOR: s.ScrollTo(s.XPos, s.YPos - Seite()); break;
    case VK_NEXT:
    case VK_F6:
    case VK_F7: s.ScrollTo(s.XPos, s.YPos + Seite()); break;
    case VK_END:
        // Ctrl selects the vertical end; without it End goes to the right edge, from (3, 10) to
        // (10, 10).
        if (strg) s.VScroll(SB_BOTTOM, 1);
        else s.HScroll(SB_RIGHT, 1);
        break;
    case VK_HOME:
        if (strg) s.VScroll(SB_TOP, 1);
        else s.HScroll(SB_LEFT, 1);
        break;
    case VK_LEFT: s.ScrollTo(s.XPos - 2, s.YPos); break;
    case VK_RIGHT: s.ScrollTo(s.XPos + 2, s.YPos); break;
    case VK_UP: s.ScrollTo(s.XPos, s.YPos - 2); break;
    case VK_DOWN:
    case VK_SCROLL: s.ScrollTo(s.XPos, s.YPos + 2); break;
    default: break;
    }
}

TPrinter* TBauteilGlaserWindow::DruckerHolen()
{
    // Runs at most once with effect: afterwards the pointer is set, and later commands reuse the
    // same printer. EigenerDrucker owns it, DruckerVomOeffner only points to it.
    if (!DruckerVomOeffner) {
        EigenerDrucker = std::make_unique<TPrinter>();
        DruckerVomOeffner = EigenerDrucker.get();
    }
    return DruckerVomOeffner;
}

void TBauteilGlaserWindow::CmFilePrint()
{
    if (!GetApplication()) return;
    TBauteilGlaserPrintOut ausdruck(DruckerHolen(), GetCaption().c_str(), this, 1);
    // The pointer can be used directly because DruckerHolen has filled it in the line before.
    DruckerVomOeffner->Print(this, ausdruck, true);
}

void TBauteilGlaserWindow::CmFilePrintSetup()
{
    if (!GetApplication()) return;
    DruckerHolen()->PrinterSetup(this);
}

void TBauteilGlaserWindow::CmFilePrintPreview()
{
    if (!GetApplication()) return;
    PreviewGlaserWindow vorschau(GetParentO(), DruckerHolen(), this, "Druckvorschau", new TLayoutWindow(nullptr));
    VorschauAusfuehren(vorschau);
}

int GlaserHinweisZeigen(TWindow* parent, bool tauwasserInVerdunstungBeruecksichtigt)
{
    TDialog hinweis(
        parent, tauwasserInVerdunstungBeruecksichtigt ? IDD_GLASER_BERUECKSICHTIGT : IDD_GLASER_NICHT_BERUECKSICHTIGT,
        &DewpointModul());
    return hinweis.Execute();
}
