/*
 * Shows a print job on screen as one page or two side by side, in a frame with a control bar. The
 * constructor prepares the device context, page size, printout and bar; SetupWindow then creates
 * the first page and starts the printout. The paging state lives in the printer's own set-up data:
 * FromPage is the left page and ToPage the right one, and both are equal while one page shows. The
 * paging commands change that range, hand the numbers to the page windows and refresh the bar.
 * Ausweis selects the certificate's printout, bar, layout and button handling.
 */
#include "shell/TBauphysPreviewWindow.h"

#include "programm/bauphysMDIChild.h"
#include "shell/HauptmenueIds.h"

#include "programm/EnveloIds.h"
#include "programm/Texte.h"

#include "dewpoint/text/TText.h"
#include "gdi/TPrintDC.h"
#include "owl/Gadgets.h"
#include "owl/TApplication.h"

#include <cstdio>

namespace {

constexpr int CmVorige = CM_VORSCHAU_ZURUECK, CmNaechste = CM_VORSCHAU_WEITER, CmEineSeite = CM_VORSCHAU_EINE_SEITE,
              CmZweiSeiten = CM_VORSCHAU_ZWEI_SEITEN, CmSchliessen = CM_VORSCHAU_SCHLIESSEN;
constexpr int Seitenanzeige = 24504; // the page text's gadget

// A function-local static is built on first use, so the source can be set or read however early
// the call comes.
TBauphysPreviewWindow::TDruckerDCQuelle& DCQuelle()
{
    static TBauphysPreviewWindow::TDruckerDCQuelle quelle;
    return quelle;
}

} // namespace

// One-page view and closing have no enabler because they are valid in any state; CmOneUp simply
// returns when one page already shows.
DEFINE_RESPONSE_TABLE1(TBauphysPreviewWindow, TDecoratedFrame)
EV_WM_SIZE, EV_COMMAND(CmVorige, CmPrevious), EV_COMMAND(CmNaechste, CmNext), EV_COMMAND(CmEineSeite, CmOneUp),
    EV_COMMAND(CmZweiSeiten, CmTwoUp), EV_COMMAND(CmSchliessen, CmDone), EV_COMMAND(CM_DRUCKEN, CmPrint),
    EV_COMMAND_ENABLE(CmVorige, CePrevious), EV_COMMAND_ENABLE(CmNaechste, CeNext),
    EV_COMMAND_ENABLE(CmZweiSeiten, CeTwoUp), EV_COMMAND_ENABLE(CM_DRUCKEN, CePrint), END_RESPONSE_TABLE;

// Hands back the previous source so that the caller can put it back later. An empty one makes the
// constructor use TPrinter::CreatePreviewDC again.
TBauphysPreviewWindow::TDruckerDCQuelle TBauphysPreviewWindow::SetDruckerDCQuelle(TDruckerDCQuelle quelle)
{
    TDruckerDCQuelle vorher = std::move(DCQuelle());
    DCQuelle() = std::move(quelle);
    return vorher;
}

TBauphysPreviewWindow::TBauphysPreviewWindow(TWindow* parent, TPrinter* drucker, bauphysMDIChild* fenster,
                                             const char* titel, TLayoutWindow* client)
    : TBauphysPreviewWindow(parent, drucker, fenster, titel, client, false)
{
}

// The client is dereferenced here and the printer in SetupWindow, so both must be there, although
// the choice of orientation tolerates a null printer.
TBauphysPreviewWindow::TBauphysPreviewWindow(TWindow* parent, TPrinter* drucker, bauphysMDIChild* fenster,
                                             const char* titel, TLayoutWindow* client, bool ausweis)
    : TDecoratedFrame(parent, titel, client, false), Fenster(fenster), Drucker(drucker), Flaeche(client),
      Ausweis(ausweis)
{
    // The pages lie as the printer set-up lays them.
    DruckerDC = DCQuelle() ? DCQuelle()() : TPrinter::CreatePreviewDC(300, drucker && drucker->GetSetup().Landscape);
    // The size is in device pixels of the printer's context, not of the screen. The layout uses
    // just its proportions, and cx greater than cy means landscape.
    Seitengroesse = TSize(DruckerDC->GetDeviceCaps(HORZRES), DruckerDC->GetDeviceCaps(VERTRES));
    const std::string druckvorschau = Text(IDS_DRUCKVORSCHAU);
    if (ausweis) Ausdruck = std::make_unique<TWBAusweisPrintOut>(drucker, druckvorschau.c_str(), fenster, true);
    else Ausdruck = std::make_unique<TBauphysPrintout>(drucker, druckvorschau.c_str(), fenster, true);
    // The application workspace's grey behind the pages.
    SetBkgndColor(TColor(128, 128, 128));
    Flaeche->SetBkgndColor(TColor(128, 128, 128));

    // The bar takes ownership of the gadgets inserted into it, so they are created with new and
    // not deleted here.
    Leiste = new TControlBar(this, TControlBar::Horizontal, new TGadgetWindowFont(10, false, false));
    Leiste->Insert(*new TButtonGadget(CmVorige, CmVorige, TButtonGadget::Command, true));
    Leiste->Insert(*new TButtonGadget(CmNaechste, CmNaechste, TButtonGadget::Command, true));
    Leiste->Insert(*new TSeparatorGadget(6));
    // The two view buttons exclude each other. This one starts pressed to match the state
    // SetupWindow leaves, with no second page.
    Leiste->Insert(*new TButtonGadget(CmEineSeite, CmEineSeite, TButtonGadget::Exclusive, true, TButtonGadget::Down));
    Leiste->Insert(*new TButtonGadget(CmZweiSeiten, CmZweiSeiten, TButtonGadget::Exclusive, true));
    Leiste->Insert(*new TSeparatorGadget(12));
    const std::string seite1 = ausweis ? Text(IDS_SEITE) + " 1" : std::string("Seite 1");
    Leiste->Insert(*new TTextGadget(Seitenanzeige, TGadget::Recessed, TTextGadget::Left, 10, seite1.c_str()));
    // The certificate's bar ends after the page text. Its frame gets a caption and system menu
    // further down, and closing goes through those.
    if (!ausweis) {
        Leiste->Insert(*new TSeparatorGadget(20));
        Leiste->Insert(*new TButtonGadget(CM_DRUCKEN, CM_DRUCKEN, TButtonGadget::Command, true));
        Leiste->Insert(*new TSeparatorGadget(20));
        Leiste->Insert(*new TButtonGadget(CmSchliessen, CmSchliessen, TButtonGadget::Command, true));
    }
    Insert(*Leiste, Top);

    // The frame covers the parent's client area with a pixel to spare on each side; the
    // certificate's has a caption and a system menu.
    Attr.Style = WS_POPUP | WS_VISIBLE;
    if (ausweis) Attr.Style |= WS_CAPTION | WS_SYSMENU;
    if (parent && parent->GetHandle()) {
        // Starting at (-1, -1) and adding 2 to both sizes gives the spare pixel: a client area of
        // 800 by 600 yields a frame of 802 by 602.
        TPoint ecke(-1, -1);
        parent->ClientToScreen(ecke);
        const TRect innen = parent->GetClientRect();
        Attr.X = ecke.x;
        Attr.Y = ecke.y;
        Attr.W = innen.Width() + 2;
        Attr.H = innen.Height() + 2;
    }
}

TBauphysPreviewWindow::~TBauphysPreviewWindow()
{
    // The pages paint through the printout and the printer's context: they go first.
    delete Seite2;
    // Members are destroyed after this body has run, so deleting the pages here gets them out of
    // the way before Ausdruck goes.
    delete Seite1;
}

void TBauphysPreviewWindow::SetupWindow()
{
    TDecoratedFrame::SetupWindow();
    Seite1 = new TPreviewPage(Flaeche, *Ausdruck, *DruckerDC, Seitengroesse, 1);
    Seite1->SetPageNumber(1);
    TPrintDialogData& d = Drucker->GetSetup();
    // The range belongs to the printer and may still hold values from earlier use, so it is reset
    // to page 1 before anything reads it.
    d.FromPage = d.ToPage = d.MinPage = 1;
    // This provisional limit has to be written before BeginPrinting; written afterwards, it would
    // replace any range the printout sets there.
    d.MaxPage = Ausweis ? 10 : 1;
    // The printout's range is the layout's pages; the preview turns them from the start.
    Ausdruck->BeginPrinting();
    Seite2 = nullptr;
    Seite1->Create();
    SeiteEinsAnordnen();
    Flaeche->Layout();
    // The command enablers leave the certificate's buttons alone, so their first state is set by
    // hand. Two landscape pages side by side are not offered.
    if (Ausweis) {
        if (TButtonGadget* k = Knopf(CmVorige)) k->SetEnabled(false);
        if (Seitengroesse.cy < Seitengroesse.cx)
            if (TButtonGadget* k = Knopf(CmZweiSeiten)) k->SetEnabled(false);
    }
    SeitenanzeigeAktualisieren();
}

// Which side of the page leads follows the client's proportions, which the window manager
// may give the frame only after its set-up.
void TBauphysPreviewWindow::EvSize(UINT, TSize&)
{
    // Seite1 is created in SetupWindow, and a size message that comes earlier has nothing to
    // arrange.
    if (!Seite1 || !Flaeche->GetHandle()) return;
    SeiteEinsAnordnen();
    Flaeche->Layout();
}

// Fixes one side of the page to the client with a 15 pixel margin and derives the other as a
// percentage of it, so the proportions survive resizing. The caller must run Layout afterwards for
// the new metrics to take effect.
void TBauphysPreviewWindow::SeiteEinsAnordnen()
{
    TLayoutMetrics m;
    m.X.Set(lmLeft, lmRightOf, lmParent, lmLeft, 15);
    m.Y.Set(lmTop, lmBelow, lmParent, lmTop, 15);
    const int breite = Seitengroesse.cx, hoehe = Seitengroesse.cy;
    // Both sizes serve as divisors below, so an empty page area leaves the former metrics in
    // place.
    if (breite <= 0 || hoehe <= 0) return;
    bool hoeheFuehrt;
    if (Ausweis) {
        // For the certificate the page's shape alone decides: portrait and square pages follow the
        // client's height, landscape ones its width.
        hoeheFuehrt = !(hoehe < breite);
        if (!hoeheFuehrt) {
            m.Width.Set(lmRight, lmLeftOf, lmParent, lmRight, 15);
            m.Height.PercentOf(Seite1, hoehe * 100 / breite, lmWidth);
        }
    } else {
        const bool quer = breite > hoehe;
        const int r = quer ? hoehe * 100 / breite : breite * 100 / hoehe;
        const TRect innen = Flaeche->GetClientRect();
        // For a landscape page of 3300 by 2400, r is 72. In a client of 1000 by 700 the page at
        // full width would be about 720 high, more than 700, so the height leads.
        hoeheFuehrt = innen.Width() * r / 100 > innen.Height();
        if (!hoeheFuehrt) {
            m.Width.Set(lmRight, lmLeftOf, lmParent, lmRight, 15);
            m.Height.PercentOf(Seite1, hoehe * 95 / breite, lmWidth);
        }
    }
    if (hoeheFuehrt) {
        m.Height.Set(lmBottom, lmAbove, lmParent, lmBottom, 15);
        // The percentage is truncated to a whole number and uses 95 instead of 100, which keeps
        // the page slightly narrower than its true shape: 3300 by 2400 gives 130 percent of the
        // height.
        m.Width.PercentOf(Seite1, breite * 95 / hoehe, lmHeight);
    }
    Flaeche->SetChildLayoutMetrics(*Seite1, m);
}

// Ties the second page to the first by top, bottom and width, 30 pixels to its right. When
// SeiteEinsAnordnen changes the first page, the second follows at the next Layout without new
// metrics.
void TBauphysPreviewWindow::SeiteZweiAnordnen()
{
    TLayoutMetrics m;
    m.X.Set(lmLeft, lmRightOf, Seite1, lmRight, 30);
    m.Y.SameAs(Seite1, lmTop);
    m.Height.Set(lmBottom, lmSameAs, Seite1, lmBottom, 0);
    m.Width.SameAs(Seite1, lmWidth);
    Flaeche->SetChildLayoutMetrics(*Seite2, m);
}

TButtonGadget* TBauphysPreviewWindow::Knopf(int id) const
{
    // The cast gives null for an id that is missing from the bar or belongs to another kind of
    // gadget, hence the callers' checks.
    return dynamic_cast<TButtonGadget*>(Leiste->GadgetWithId(id));
}

TTextGadget* TBauphysPreviewWindow::Seitentext() const
{
    return dynamic_cast<TTextGadget*>(Leiste->GadgetWithId(Seitenanzeige));
}

void TBauphysPreviewWindow::CmPrevious()
{
    TPrintDialogData& d = Drucker->GetSetup();
    // Both ends move by one page, so a two-page view slides from 3 - 4 to 2 - 3 instead of jumping
    // a whole pair.
    if (d.FromPage > d.MinPage) {
        --d.FromPage;
        --d.ToPage;
        Seite1->SetPageNumber(d.FromPage);
        if (Seite2) Seite2->SetPageNumber(d.ToPage);
    }
    SeitenanzeigeAktualisieren();
}

void TBauphysPreviewWindow::CmNext()
{
    TPrintDialogData& d = Drucker->GetSetup();
    // The right end is tested here, the left end in CmPrevious. With five pages, the view 4 - 5 is
    // the last one and stays put.
    if (d.ToPage < d.MaxPage) {
        ++d.FromPage;
        ++d.ToPage;
        Seite1->SetPageNumber(d.FromPage);
        if (Seite2) Seite2->SetPageNumber(d.ToPage);
    }
    SeitenanzeigeAktualisieren();
}

void TBauphysPreviewWindow::CmOneUp()
{
    if (!Seite2) return;
    // The layout must forget the page before it is deleted, or the next Layout would work with a
    // window that is gone.
    Flaeche->RemoveChildLayoutMetrics(*Seite2);
    Seite2->Destroy();
    delete Seite2;
    Seite2 = nullptr;
    Flaeche->Layout();
    // The left page stays on view: 3 - 4 becomes 3.
    Drucker->GetSetup().ToPage = Drucker->GetSetup().FromPage;
    if (TButtonGadget* k = Knopf(CmEineSeite)) k->SetButtonState(TButtonGadget::Down);
    if (TButtonGadget* k = Knopf(CmZweiSeiten)) k->SetButtonState(TButtonGadget::Up);
    SeitenanzeigeAktualisieren();
}

void TBauphysPreviewWindow::CmTwoUp()
{
    TPrintDialogData& d = Drucker->GetSetup();
    if (!Seite2) {
        // The page starts with number 0, which shows nothing; the branches below give it its real
        // number. A repeated command finds Seite2 set and skips the creation.
        Seite2 = new TPreviewPage(Flaeche, *Ausdruck, *DruckerDC, Seitengroesse, 0);
        SeiteZweiAnordnen();
        Seite2->Create();
        Flaeche->Layout();
    }
    if (d.FromPage == d.MaxPage && d.FromPage < 2) {
        Seite2->SetPageNumber(0); // a one-page output: the right page stays empty
    } else if (d.FromPage == d.MaxPage) {
        // The last page has no successor, so it moves to the right and its predecessor appears on
        // the left: page 5 of 5 becomes 4 - 5.
        d.FromPage = d.FromPage - 1;
        d.ToPage = d.FromPage + 1;
        Seite1->SetPageNumber(d.FromPage);
        Seite2->SetPageNumber(d.ToPage);
    } else {
        d.ToPage = d.FromPage + 1;
        Seite2->SetPageNumber(d.ToPage);
    }
    if (TButtonGadget* k = Knopf(CmEineSeite)) k->SetButtonState(TButtonGadget::Up);
    if (TButtonGadget* k = Knopf(CmZweiSeiten)) k->SetButtonState(TButtonGadget::Down);
    SeitenanzeigeAktualisieren();
}

// Brings buttons and page text in line with the range, so whatever changes FromPage, ToPage or the
// number of page windows has to call it afterwards.
void TBauphysPreviewWindow::SeitenanzeigeAktualisieren()
{
    const TPrintDialogData& d = Drucker->GetSetup();
    if (TButtonGadget* k = Knopf(CmVorige)) k->SetEnabled(d.FromPage != 1);
    if (TButtonGadget* k = Knopf(CmNaechste)) k->SetEnabled(d.ToPage != d.MaxPage);
    char text[64];
    const std::string seite = Ausweis ? Text(IDS_SEITE) : std::string("Seite");
    // Equal ends with a second page open mean a one-page output in the two-page view, which reads
    // "Seite 1" and not "Seite 1 - 1".
    if (!Seite2 || d.FromPage == d.ToPage) std::snprintf(text, sizeof text, "%s %d", seite.c_str(), d.FromPage);
    else std::snprintf(text, sizeof text, "%s %d - %d", seite.c_str(), d.FromPage, d.ToPage);
    if (TTextGadget* t = Seitentext()) t->SetText(text);
}

// The certificate's buttons follow the page display alone.
void TBauphysPreviewWindow::CePrevious(TCommandEnabler& ce)
{
    if (!Ausweis) ce.Enable(Drucker->GetSetup().FromPage != 1);
}

void TBauphysPreviewWindow::CeNext(TCommandEnabler& ce)
{
    if (!Ausweis) ce.Enable(Drucker->GetSetup().ToPage != Drucker->GetSetup().MaxPage);
}

void TBauphysPreviewWindow::CeTwoUp(TCommandEnabler& ce)
{
    // Landscape pages get no two-page view here either, the same rule SetupWindow applies to the
    // certificate.
    if (!Ausweis) ce.Enable(Seitengroesse.cx <= Seitengroesse.cy);
}

void TBauphysPreviewWindow::CePrint(TCommandEnabler& ce) { ce.Enable(!Ausweis); }

// The window prints every page through its own print command; then the preview closes.
void TBauphysPreviewWindow::CmPrint()
{
    if (Ausweis) return;
    // SendMessage returns once the window has handled the command, so the preview stays open until
    // then.
    if (Fenster) Fenster->SendMessage(WM_COMMAND, CM_DRUCKEN, 0);
    if (TApplication* app = TApplication::Current()) app->EndModal(IDCANCEL);
}

void TBauphysPreviewWindow::CmDone()
{
    if (TApplication* app = TApplication::Current()) app->EndModal(IDCANCEL);
}

void PreviewWBAusweisWindow::EvClose()
{
    // Closing ends the modal loop with IDCANCEL, as CmDone does, and leaves the window itself to
    // whoever started that loop.
    if (TApplication* app = TApplication::Current()) app->EndModal(IDCANCEL);
}
