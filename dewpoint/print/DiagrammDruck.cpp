/*
 * Puts a diagram window's drawing on a printer page, either directly or through a preview frame
 * that shows the same print-out on screen. PrintPage borrows the window's own Paint and only
 * changes the mapping around it. In the preview, the page commands change FromPage and ToPage in
 * the printer's dialog data, pass the numbers to the page windows and then refresh the bar. The
 * frame's constructor prepares the device context and the bar, while the first page comes with
 * SetupWindow. VorschauAusfuehren ties it together, from creation through the modal loop to
 * destruction.
 */
#include "dewpoint/print/DiagrammDruck.h"

#include "dewpoint/glaser/DiagrammTexte.h"
#include "dewpoint/glaser/TBauteilGlaserWindow.h"
#include "dewpoint/temperature/TBauteilTempWindow.h"

#include "owl/Gadgets.h"
#include "owl/Preview.h"
#include "owl/SystemMetrics.h"
#include "owl/TApplication.h"

#include "gdi/TPrintDC.h"
#include "win/StringTable.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include <cstdio>
#include <string>

// ---- print-outs

TDiagrammPrintOut::TDiagrammPrintOut(TPrinter* printer, const char* title, TWindow* fenster, int skalieren)
    : TPrintout(title), Skalieren(skalieren), Drucker(printer), Abbildungsmodus(MM_ISOTROPIC), Maler(fenster)
{
}

bool TDiagrammPrintOut::HasPage(int page)
{
    // Without a printer there is no dialog data to ask, so page 1 alone exists.
    if (!Drucker) return page == 1;
    const TPrintDialogData& d = Drucker->GetSetup();
    return page >= d.MinPage && page <= d.MaxPage;
}

void TDiagrammPrintOut::PrintPage(int, TRect& rect, unsigned)
{
    // This return comes before VorDemMalen, so a skipped page never leaves the window's print
    // switch set.
    if (!DC || !Maler) return;
    VorDemMalen();
    TDC& dc = *DC;
    // The old mode and extents are filled in, and later put back, only when Skalieren is set; both
    // tests must stay alike.
    int modus = 0;
    TSize viewport, fenster;
    if (Skalieren) {
        // The whole screen onto the printable page, equal scale on both axes. The window
        // extent comes first: the isotropic mapping fits the viewport to the window's
        // proportions when the viewport is set, so the other order would fit the screen
        // into a square of the page's shorter side.
        modus = dc.SetMapMode(Abbildungsmodus);
        dc.SetWindowExt(TSize(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)), &fenster);
        dc.SetViewportExt(PageSize, &viewport);
        // Logical y = -100 now falls on the top of the page, so the drawing's y = 0 lies 100 units
        // below it. With a 1920x1080 screen and a 2400x3200 page the scale is 2400 / 1920 = 1.25,
        // the fitted viewport is 2400x1350 and the shift is 125 printer pixels.
        dc.SetWindowOrg(TPoint(0, -100));
    }
    Maler->Paint(dc, false, rect);
    if (Skalieren) {
        // The extents go back while the isotropic mode still holds, since GDI ignores extent calls
        // in fixed modes such as MM_TEXT.
        dc.SetWindowExt(fenster);
        dc.SetViewportExt(viewport);
        dc.SetMapMode(modus);
    }
    NachDemMalen();
}

TBauteilTempPrintOut::TBauteilTempPrintOut(TPrinter* printer, const char* title, TBauteilTempWindow* fenster,
                                           int skalieren)
    : TDiagrammPrintOut(printer, title, fenster, skalieren), Fenster(fenster)
{
}

void TBauteilTempPrintOut::GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage)
{
    minPage = maxPage = 1;
    selFromPage = selToPage = 1;
}

void TBauteilTempPrintOut::VorDemMalen()
{
    // The base calls this right before Paint and its counterpart right after, so the window sees 1
    // for exactly one painting and 0 afterwards, whatever it held before.
    if (Fenster) Fenster->Druckausgabe = 1;
}

void TBauteilTempPrintOut::NachDemMalen()
{
    if (Fenster) Fenster->Druckausgabe = 0;
}

TBauteilGlaserPrintOut::TBauteilGlaserPrintOut(TPrinter* printer, const char* title, TBauteilGlaserWindow* fenster,
                                               int skalieren)
    : TDiagrammPrintOut(printer, title, fenster, skalieren), Fenster(fenster)
{
}

void TBauteilGlaserPrintOut::GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage)
{
    minPage = maxPage = 1;
    selFromPage = selToPage = 0;
}

// ---- preview frames

namespace {

constexpr int kSeitenanzeige = 24504;

std::string VorschauText(UINT id)
{
    // Room for 29 characters and the terminator; the zeroed buffer gives an empty string if the
    // load writes nothing.
    char puffer[30] = {};
    LoadString(nullptr, id, puffer, sizeof puffer);
    return puffer;
}

TColor Arbeitsflaeche()
{
    const QColor c = QApplication::palette().color(QPalette::Dark);
    return TColor(c.red(), c.green(), c.blue());
}

} // namespace

// clang-format off
DEFINE_RESPONSE_TABLE1(TDiagrammVorschau, TDecoratedFrame)
    EV_COMMAND(CM_VORSCHAU_VORHERIGE, CmVorherigeSeite),
    EV_COMMAND(CM_VORSCHAU_NAECHSTE, CmNaechsteSeite),
    EV_COMMAND(CM_VORSCHAU_EINE, CmEineSeite),
    EV_COMMAND(CM_VORSCHAU_ZWEI, CmZweiSeiten),
    EV_COMMAND_ENABLE(CM_VORSCHAU_VORHERIGE, CeLeiste),
    EV_COMMAND_ENABLE(CM_VORSCHAU_NAECHSTE, CeLeiste),
    EV_COMMAND_ENABLE(CM_VORSCHAU_EINE, CeLeiste),
    EV_COMMAND_ENABLE(CM_VORSCHAU_ZWEI, CeLeiste),
    EV_MESSAGE(WM_NCLBUTTONDOWN, EvNCLButtonDown),
    EV_WM_CLOSE,
END_RESPONSE_TABLE;
// clang-format on

TDiagrammVorschau::TDiagrammVorschau(TWindow* parent, TPrinter* printer, const char* title,
                                     TLayoutWindow* seitenflaeche, TPrintout* ausdruck)
    : TDecoratedFrame(parent, title, seitenflaeche, false), Drucker(printer), Ausdruck(ausdruck),
      Seitenflaeche(seitenflaeche)
{
    // Landscape is read only if there is a printer; otherwise the page is upright.
    DruckerDC = TPrinter::CreatePreviewDC(300, Drucker && Drucker->GetSetup().Landscape);
    Seitengroesse = std::make_unique<TSize>(DruckerDC->GetDeviceCaps(HORZRES), DruckerDC->GetDeviceCaps(VERTRES));
    SetBkgndColor(Arbeitsflaeche());
    Seitenflaeche->SetBkgndColor(Arbeitsflaeche());

    Leiste = new TControlBar(this, TControlBar::Horizontal, new TGadgetWindowFont(10));
    Leiste->Insert(*new TButtonGadget(CM_VORSCHAU_VORHERIGE, CM_VORSCHAU_VORHERIGE, TButtonGadget::Command, true));
    Leiste->Insert(*new TButtonGadget(CM_VORSCHAU_NAECHSTE, CM_VORSCHAU_NAECHSTE, TButtonGadget::Command, true));
    Leiste->Insert(*new TSeparatorGadget(6));
    // Starts pressed because SetupWindow creates the first page only.
    Leiste->Insert(
        *new TButtonGadget(CM_VORSCHAU_EINE, CM_VORSCHAU_EINE, TButtonGadget::Exclusive, true, TButtonGadget::Down));
    Leiste->Insert(*new TButtonGadget(CM_VORSCHAU_ZWEI, CM_VORSCHAU_ZWEI, TButtonGadget::Exclusive, true));
    Leiste->Insert(*new TSeparatorGadget(12));
    // SeitenanzeigeAktualisieren finds this gadget by its id. The text given here stands until the
    // first page command replaces it.
    Leiste->Insert(*new TTextGadget(kSeitenanzeige, TGadget::Recessed, TTextGadget::Left, 10, "Seite 1"));
    Insert(*Leiste, Top);

    Attr.Style &= ~(WS_BORDER | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    Attr.Style |= WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU;
    // Over the parent's client area, one pixel beyond it on every side.
    if (parent && parent->GetWidget()) {
        // For a client area of 800x600 at screen position (100, 50) this gives a frame at (99, 49)
        // of 802x602.
        TPoint ecke(-1, -1);
        parent->ClientToScreen(ecke);
        const TRect innen = parent->GetClientRect();
        Attr.X = ecke.x;
        Attr.Y = ecke.y;
        Attr.W = innen.Width() + 2;
        Attr.H = innen.Height() + 2;
    }
}

TDiagrammVorschau::~TDiagrammVorschau()
{
    // The window goes down before its page objects. The print-out, device context and size that
    // the pages were built from are unique_ptr members, so they are released only after this body.
    // If SetupWindow never ran, both page pointers are still null and the deletes do nothing.
    Destroy(0);
    delete Seite1;
    delete Seite2;
}

// A window of its own over the program's windows, so that it stays usable while they are
// disabled.
QWidget* TDiagrammVorschau::CreateWidget(QWidget*)
{
    QWidget* w = TDecoratedFrame::CreateWidget(nullptr);
    w->setWindowFlag(Qt::Window);
    w->setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    return w;
}

void TDiagrammVorschau::SetupWindow()
{
    TDecoratedFrame::SetupWindow();
    Seite1 = new TPreviewPage(Seitenflaeche, *Ausdruck, *DruckerDC, *Seitengroesse, 1);
    Seite1->SetPageNumber(1);
    TPrintDialogData& d = Drucker->GetSetup();
    // Replaces whatever range the printer's data held. HasPage and the page commands read these
    // same fields, so with all of them at 1 neither stepping command finds a page to move to.
    d.FromPage = d.ToPage = d.MinPage = d.MaxPage = 1;
    Seite2 = nullptr;

    TLayoutMetrics m;
    m.X.Set(lmLeft, lmRightOf, lmParent, lmLeft, 15);
    m.Y.Set(lmTop, lmBelow, lmParent, lmTop, 15);
    const TSize& s = *Seitengroesse;
    // The longer side is tied to the parent with a margin of 15 and the other follows as a whole
    // percentage of it. A 3000x2000 page gets 2000 * 100 / 3000 = 66 percent of its width as
    // height.
    if (s.cx > s.cy) {
        m.Width.Set(lmRight, lmLeftOf, lmParent, lmRight, 15);
        m.Height.PercentOf(Seite1, s.cy * 100 / s.cx, lmWidth);
        // A landscape page already takes the full width, leaving no room for a second one beside
        // it. CeLeiste keeps the button disabled from this flag.
        if (TGadget* zwei = Leiste->GadgetWithId(CM_VORSCHAU_ZWEI)) zwei->SetEnabled(false);
    } else {
        m.Height.Set(lmBottom, lmAbove, lmParent, lmBottom, 15);
        // The factor 95 keeps the page slightly narrower than its true shape: 2000x3000 gives 2000
        // * 95 / 3000 = 63 percent of the height, not 66.
        m.Width.PercentOf(Seite1, s.cx * 95 / s.cy, lmHeight);
    }
    if (TGadget* zurueck = Leiste->GadgetWithId(CM_VORSCHAU_VORHERIGE)) zurueck->SetEnabled(false);
    Seite1->Create();
    Seitenflaeche->SetChildLayoutMetrics(*Seite1, m);
    Seitenflaeche->Layout();
}

void TDiagrammVorschau::SeitenanzeigeAktualisieren()
{
    const TPrintDialogData& d = Drucker->GetSetup();
    // These flags are the state that CeLeiste reports, so each page command has to end with this
    // refresh.
    if (TGadget* g = Leiste->GadgetWithId(CM_VORSCHAU_VORHERIGE)) g->SetEnabled(d.FromPage != 1);
    if (TGadget* g = Leiste->GadgetWithId(CM_VORSCHAU_NAECHSTE)) g->SetEnabled(d.ToPage != d.MaxPage);
    // The cast passes a null pointer through, so the test below covers both a missing gadget and
    // one of another type.
    auto* anzeige = dynamic_cast<TTextGadget*>(Leiste->GadgetWithId(kSeitenanzeige));
    if (!anzeige) return;
    const std::string seite = VorschauText(IDS_VORSCHAU_SEITE);
    char text[64];
    // A range such as "2 - 3" appears only if the two pages differ; a lone page beside an empty
    // second one shows a single number.
    if (Seite2 && d.FromPage != d.ToPage)
        std::snprintf(text, sizeof text, "%s %d - %d", seite.c_str(), d.FromPage, d.ToPage);
    else std::snprintf(text, sizeof text, "%s %d", seite.c_str(), d.FromPage);
    anzeige->SetText(text);
}

void TDiagrammVorschau::CmVorherigeSeite()
{
    TPrintDialogData& d = Drucker->GetSetup();
    // Both numbers move together, which keeps their distance at 0 for one page and 1 for two: 2 -
    // 3 becomes 1 - 2.
    if (d.MinPage < d.FromPage) {
        --d.FromPage;
        --d.ToPage;
        Seite1->SetPageNumber(d.FromPage);
        if (Seite2) Seite2->SetPageNumber(d.ToPage);
    }
    SeitenanzeigeAktualisieren();
}

void TDiagrammVorschau::CmNaechsteSeite()
{
    TPrintDialogData& d = Drucker->GetSetup();
    // Tested on ToPage, the right-hand page, so that it never passes MaxPage: with three pages 1 -
    // 2 becomes 2 - 3 and then stays.
    if (d.ToPage < d.MaxPage) {
        ++d.FromPage;
        ++d.ToPage;
        Seite1->SetPageNumber(d.FromPage);
        if (Seite2) Seite2->SetPageNumber(d.ToPage);
    }
    SeitenanzeigeAktualisieren();
}

void TDiagrammVorschau::CmEineSeite()
{
    if (!Seite2) return;
    // The layout must forget the page before it is deleted, or the Layout call below would still
    // arrange a window that is gone.
    Seitenflaeche->RemoveChildLayoutMetrics(*Seite2);
    Seite2->Destroy();
    delete Seite2;
    Seite2 = nullptr;
    Seitenflaeche->Layout();
    TPrintDialogData& d = Drucker->GetSetup();
    d.ToPage = d.FromPage;
    SeitenanzeigeAktualisieren();
}

void TDiagrammVorschau::CmZweiSeiten()
{
    // A non-null Seite2 is the mark of the two-page view, so repeating the command changes
    // nothing.
    if (Seite2) return;
    Seite2 = new TPreviewPage(Seitenflaeche, *Ausdruck, *DruckerDC, *Seitengroesse);
    Seite2->Create();
    TLayoutMetrics m;
    m.X.Set(lmLeft, lmRightOf, Seite1, lmRight, 30);
    m.Y.SameAs(Seite1, lmTop);
    m.Width.SameAs(Seite1, lmWidth);
    m.Height.Set(lmBottom, lmSameAs, Seite1, lmBottom);
    Seitenflaeche->SetChildLayoutMetrics(*Seite2, m);
    Seitenflaeche->Layout();

    TPrintDialogData& d = Drucker->GetSetup();
    // On the last page there is no following one to show, so the view moves back by one: page 3 of
    // 3 becomes 2 - 3. From page 1 of 3 the other branch gives 1 - 2.
    if (d.FromPage == d.MaxPage) {
        if (d.FromPage >= 2) {
            d.FromPage = d.MaxPage - 1;
            d.ToPage = d.MaxPage;
            Seite1->SetPageNumber(d.FromPage);
            Seite2->SetPageNumber(d.ToPage);
        } else {
            Seite2->SetPageNumber(0); // a single page: the second stays empty
        }
    } else {
        d.ToPage = d.FromPage + 1;
        Seite2->SetPageNumber(d.ToPage);
    }
    SeitenanzeigeAktualisieren();
}

LRESULT TDiagrammVorschau::EvNCLButtonDown(WPARAM hitTest, LPARAM point)
{
    if (hitTest == HTCAPTION) return 0;
    // Presses elsewhere on the frame's edge or buttons keep their default handling.
    return DefWindowProc(WM_NCLBUTTONDOWN, hitTest, point);
}

void TDiagrammVorschau::EvClose()
{
    // Only ends the loop; the window itself is destroyed in VorschauAusfuehren once BeginModal has
    // returned.
    if (TApplication* app = GetApplication()) app->EndModal(IDCANCEL);
}

void TDiagrammVorschau::CeLeiste(TCommandEnabler& ce)
{
    // The gadget's own flag decides, so command enabling cannot undo what the page logic has
    // switched off. A missing gadget counts as disabled.
    const TGadget* g = Leiste->GadgetWithId(static_cast<int>(ce.GetId()));
    ce.Enable(g && g->GetEnabled());
}

// The new print-out passes into the base's ownership, with scaling on so that the screen is mapped
// onto the page.
PreviewTempWindow::PreviewTempWindow(TWindow* parent, TPrinter* printer, TBauteilTempWindow* fenster, const char* title,
                                     TLayoutWindow* seitenflaeche)
    : TDiagrammVorschau(parent, printer, title, seitenflaeche,
                        new TBauteilTempPrintOut(printer, VorschauText(IDS_DRUCKVORSCHAU).c_str(), fenster, 1)),
      Fenster(fenster)
{
}

PreviewGlaserWindow::PreviewGlaserWindow(TWindow* parent, TPrinter* printer, TBauteilGlaserWindow* fenster,
                                         const char* title, TLayoutWindow* seitenflaeche)
    : TDiagrammVorschau(parent, printer, title, seitenflaeche,
                        new TBauteilGlaserPrintOut(printer, VorschauText(IDS_DRUCKVORSCHAU).c_str(), fenster, 1)),
      Fenster(fenster)
{
}

int VorschauAusfuehren(TDiagrammVorschau& vorschau)
{
    TApplication* app = vorschau.GetApplication();
    // Leaves before the main window is touched, so a failed creation cannot leave it disabled.
    if (!app || !vorschau.Create()) return IDCANCEL;
    TFrameWindow* haupt = app->GetMainWindow();
    // Remembers whether the main window was enabled, so that one already disabled by something
    // else is not enabled at the end.
    const bool sperren = haupt && haupt->GetWidget() && haupt->IsWindowEnabled();
    if (sperren) haupt->EnableWindow(false);
    const int ergebnis = app->BeginModal(&vorschau);
    // Enabled before the frame goes, because a disabled window could not take over the activation.
    // Destroy then removes only the window; the frame object stays with the caller.
    if (sperren) haupt->EnableWindow(true);
    vorschau.Destroy(0);
    return ergebnis;
}
