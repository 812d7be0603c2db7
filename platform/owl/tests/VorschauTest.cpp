// The print preview as the diagram and data-sheet windows build it: a decorated frame with a
// control bar over a layout window holding one or two preview pages of the printout.
#include "OwlTestApp.h"

#include "owl/Gadgets.h"
#include "owl/Preview.h"
#include "owl/TFrameWindow.h"
#include "owl/TModalHandler.h"

#include "gdi/TPrintDC.h"
#include "support/TestDateien.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <string>
#include <vector>

namespace {

// Two pages; each notes what it was given and laid out, so that a print and a preview can
// be compared call by call.
class TZweiSeiten : public TPrintout
{
public:
    // The title goes to the base class; the page logic is in the three overrides below, which the
    // printer and the preview pages call in the same way.
    TZweiSeiten() : TPrintout("Datenblatt") {}
    void GetDialogInfo(int& minPage, int& maxPage, int& selFrom, int& selTo) override
    {
        minPage = 1;
        maxPage = 2;
        selFrom = selTo = 0;
    }
    // Gives the same range as GetDialogInfo, 1 to 2, so page 3 ends a print.
    bool HasPage(int page) override { return page >= 1 && page <= 2; }
    void PrintPage(int page, TRect& rect, unsigned) override
    {
        TPrintDC& dc = *DC;
        const int breite = dc.GetDeviceCaps(HORZRES), hoehe = dc.GetDeviceCaps(VERTRES);
        // 14 points turned into device pixels, negative as Windows takes a character height rather
        // than a cell height. At 600 dpi MulDiv gives (14 * 600 + 36) / 72 = 117, so the font
        // height is -117.
        dc.SelectObject(TFont("Arial", -MulDiv(14, dc.GetDeviceCaps(LOGPIXELSY), 72)));
        const std::string text = "Seite " + std::to_string(page) + " von 2";
        const TSize ausdehnung = dc.GetTextExtent(text.c_str());
        // One entry holds the page, the device size, the rectangle, the text extent and the dpi. A
        // page laid out with other device measures or another font size would give a different
        // string.
        Protokoll.push_back(std::to_string(page) + " " + std::to_string(breite) + "x" + std::to_string(hoehe) + " " +
                            std::to_string(rect.Width()) + "x" + std::to_string(rect.Height()) + " " +
                            std::to_string(ausdehnung.cx) + "x" + std::to_string(ausdehnung.cy) + " dpi " +
                            std::to_string(dc.GetDeviceCaps(LOGPIXELSX)));
        dc.TextOut(breite / 10, hoehe / 20, text.c_str());
        dc.SelectObject(TPen(TColor::Black, breite / 200));
        // Each page has its own fill, so the colour of one pixel tells which page was drawn.
        dc.SelectObject(TBrush(page == 1 ? TColor(230, 200, 160) : TColor(160, 200, 230)));
        dc.Rectangle(breite / 10, hoehe / 8, breite * 9 / 10, hoehe * 7 / 8);
    }
    // Adding half the divisor rounds to the nearest whole number. It holds for arguments that are
    // not negative and a product that fits an int.
    static int MulDiv(int a, int b, int c) { return (a * b + c / 2) / c; }
    std::vector<std::string> Protokoll;
};

enum {
    CmZurueck = 24500,
    CmWeiter = 24501,
    CmEineSeite = 24502,
    CmZweiSeiten = 24503,
    CmDrucken = 24337,
    CmSchliessen = 24310
};

// As the preview frames are written: pages in the printer's print-dialog data, the first
// page placed 15 layout units from the client's left, top and bottom, as wide as its
// height in the page's proportions.
class TVorschau : public TDecoratedFrame
{
public:
    TVorschau(TPrinter& drucker, TPrintout& ausdruck, TLayoutWindow* flaeche)
        : TDecoratedFrame(nullptr, "Druckvorschau", flaeche), Drucker(drucker), Ausdruck(ausdruck), Flaeche(flaeche),
          DruckerDC(TPrinter::CreatePreviewDC())
    {
        Attr.W = 640;
        Attr.H = 520;
        // The page size in the pixels of the preview device; both preview pages and the width
        // percentage in Metrik are based on it.
        Seitengroesse = TSize(DruckerDC->GetDeviceCaps(HORZRES), DruckerDC->GetDeviceCaps(VERTRES));
        Leiste = new TControlBar(this, TControlBar::Horizontal, new TGadgetWindowFont(10));
        // A 0 in the list stands for a gap between button groups, so no command may have the id 0.
        for (int id : std::initializer_list<int>{CmZurueck, CmWeiter, 0, CmEineSeite, CmZweiSeiten, 0, CmDrucken,
                                                 CmSchliessen}) {
            if (id)
                Leiste->Insert(*new TButtonGadget(id == CmDrucken || id == CmSchliessen ? id : 1010, id,
                                                  TButtonGadget::Command, true));
            else Leiste->Insert(*new TSeparatorGadget(6));
        }
        Insert(*Leiste, Top);
        // The selection range goes into these two locals and is dropped. The smallest and largest
        // page are written straight into the printer's setup data, where the page commands and
        // enablers read them.
        int von = 0, bis = 0;
        Ausdruck.GetDialogInfo(Drucker.GetSetup().MinPage, Drucker.GetSetup().MaxPage, von, bis);
        Drucker.GetSetup().FromPage = Drucker.GetSetup().ToPage = 1;
    }
    void SetupWindow() override
    {
        // The base call comes first, as OWL creates the frame's child windows there. Seite1 is
        // made only afterwards and therefore needs its own Create call.
        TDecoratedFrame::SetupWindow();
        Flaeche->SetBkgndColor(TColor::Gray);
        Seite1 = new TPreviewPage(Flaeche, Ausdruck, *DruckerDC, Seitengroesse, 1);
        Seite1->Create();
        // Seite1 must be set before this call, because Metrik(nullptr) takes that member as the
        // window whose height gives the width.
        Flaeche->SetChildLayoutMetrics(*Seite1, Metrik(nullptr));
        Flaeche->Layout();
    }
    TLayoutMetrics Metrik(TWindow* links)
    {
        TLayoutMetrics m;
        // Without a left neighbour the page starts at the parent's left edge, otherwise at the
        // neighbour's right edge, 15 units on in both cases.
        if (links) m.X.Set(lmLeft, lmRightOf, links, lmRight, 15);
        else m.X.Set(lmLeft, lmRightOf, lmParent, lmLeft, 15);
        m.Y.Set(lmTop, lmBelow, lmParent, lmTop, 15);
        m.Height.Set(lmBottom, lmAbove, lmParent, lmBottom, 15);
        // The percentage is a whole number: a page of 4960 by 7016 pixels gives 4960 * 95 / 7016 =
        // 67, so the width is 67 percent of the height.
        m.Width.PercentOf(links ? links : Seite1, Seitengroesse.cx * 95 / Seitengroesse.cy, lmHeight);
        return m;
    }
    void CmNaechste()
    {
        auto& s = Drucker.GetSetup();
        // ToPage is the last page shown, whether one or two are open. With pages 1 and 2 of 2 on
        // view nothing moves.
        if (s.ToPage >= s.MaxPage) return;
        ++s.FromPage, ++s.ToPage;
        Seite1->SetPageNumber(s.FromPage);
        if (Seite2) Seite2->SetPageNumber(s.ToPage);
    }
    void CmVorige()
    {
        auto& s = Drucker.GetSetup();
        if (s.FromPage <= s.MinPage) return;
        --s.FromPage, --s.ToPage;
        Seite1->SetPageNumber(s.FromPage);
        if (Seite2) Seite2->SetPageNumber(s.ToPage);
    }
    void CmZwei()
    {
        if (Seite2) return;
        auto& s = Drucker.GetSetup();
        // The limit keeps ToPage within MaxPage, the bound that CmNaechste and CeWeiter compare it
        // with.
        s.ToPage = std::min(s.FromPage + 1, s.MaxPage);
        Seite2 = new TPreviewPage(Flaeche, Ausdruck, *DruckerDC, Seitengroesse, s.ToPage);
        Seite2->Create();
        TLayoutMetrics m = Metrik(Seite1);
        // Metrik(Seite1) ties the width to the first page's height; this replaces it with the
        // second page's own height and leaves the position right of Seite1 as it was.
        m.Width.PercentOf(Seite2, Seitengroesse.cx * 95 / Seitengroesse.cy, lmHeight);
        Flaeche->SetChildLayoutMetrics(*Seite2, m);
        Flaeche->Layout();
    }
    void CmEine()
    {
        if (!Seite2) return;
        // The constraints go before the window, so the layout keeps none for a deleted child. The
        // null pointer then stops the page commands from using it and lets CmZwei make a new page.
        Flaeche->RemoveChildLayoutMetrics(*Seite2);
        Seite2->Destroy();
        delete Seite2;
        Seite2 = nullptr;
        // With one page left, the last page shown is the first one again. After pages 1 and 2 of
        // 2, ToPage falls back to 1 and paging forward is possible.
        Drucker.GetSetup().ToPage = Drucker.GetSetup().FromPage;
    }
    // The two enablers test the opposite of the early returns in CmVorige and CmNaechste; a change
    // to one side needs the same change to the other.
    void CeZurueck(TCommandEnabler& ce) { ce.Enable(Drucker.GetSetup().FromPage > Drucker.GetSetup().MinPage); }
    void CeWeiter(TCommandEnabler& ce) { ce.Enable(Drucker.GetSetup().ToPage < Drucker.GetSetup().MaxPage); }
    void CmEnde() { Destroy(0); }

    TPrinter& Drucker;
    TPrintout& Ausdruck;
    TLayoutWindow* Flaeche;
    std::unique_ptr<TPrintDC> DruckerDC;
    TSize Seitengroesse;
    TControlBar* Leiste;
    TPreviewPage* Seite1 = nullptr;
    TPreviewPage* Seite2 = nullptr;
    DECLARE_RESPONSE_TABLE(TVorschau);
};
DEFINE_RESPONSE_TABLE1(TVorschau, TDecoratedFrame)
EV_COMMAND(CmWeiter, CmNaechste), EV_COMMAND(CmZurueck, CmVorige), EV_COMMAND(CmZweiSeiten, CmZwei),
    EV_COMMAND(CmEineSeite, CmEine), EV_COMMAND(CmSchliessen, CmEnde), EV_COMMAND_ENABLE(CmZurueck, CeZurueck),
    EV_COMMAND_ENABLE(CmWeiter, CeWeiter), END_RESPONSE_TABLE;

// The print runs first and its log is the reference; the preview's log is then compared with it as
// text.
TEST(Preview, ThePreviewPagesLayOutTheSamePagesAsThePrintAndThePagesTurnByTheBar)
{
    TestApp();
    TTempOrdner ordner("vorschau");
    TZweiSeiten ausdruck;
    TPrinter drucker;
    ASSERT_TRUE(drucker.PrintToPdf(ausdruck, ordner.Datei("zwei.pdf")));
    const std::vector<std::string> gedruckt = ausdruck.Protokoll;
    ASSERT_EQ(gedruckt.size(), 2u);
    // Emptied so that the entries checked below come from the preview alone.
    ausdruck.Protokoll.clear();

    TVorschau rahmen(drucker, ausdruck, new TLayoutWindow(nullptr));
    ASSERT_TRUE(rahmen.Create());
    rahmen.ShowWindow(SW_SHOW);
    rahmen.CmZwei();
    ProcessPendingEvents();
    ASSERT_TRUE(RenderToPng(rahmen, BildDatei("vorschau.png")));
    // Painting the preview ran each page once, with the printer's device as the print had it.
    ASSERT_GE(ausdruck.Protokoll.size(), 2u);
    EXPECT_NE(std::find(ausdruck.Protokoll.begin(), ausdruck.Protokoll.end(), gedruckt[0]), ausdruck.Protokoll.end());
    EXPECT_NE(std::find(ausdruck.Protokoll.begin(), ausdruck.Protokoll.end(), gedruckt[1]), ausdruck.Protokoll.end());
    // A window may paint more than once, so the log may hold repeats. That is why the entries are
    // searched for and not compared by position.
    for (const auto& p : ausdruck.Protokoll) EXPECT_TRUE(p == gedruckt[0] || p == gedruckt[1]) << p;

    // The pages stand where the constraints put them: 15 layout units from the edges, in the
    // page's proportions, the second right of the first.
    const TRect eins = rahmen.Flaeche->ChildRect(*rahmen.Seite1), zwei = rahmen.Flaeche->ChildRect(*rahmen.Seite2);
    const TRect innen = rahmen.Flaeche->GetClientRect();
    // The 15 layout units come out as 23 pixels across and 24 down, since the two axes are scaled
    // separately.
    EXPECT_EQ(eins.left, 23);
    EXPECT_EQ(eins.top, 24);
    EXPECT_EQ(eins.bottom, innen.bottom - 24);
    // The same whole-number percentage as in Metrik, with one pixel allowed for rounding.
    EXPECT_NEAR(eins.Width(), eins.Height() * (rahmen.Seitengroesse.cx * 95 / rahmen.Seitengroesse.cy) / 100, 1);
    EXPECT_EQ(zwei.left, eins.right + 23);
    EXPECT_EQ(zwei.Width(), eins.Width());
    // The page shows its drawing: the fill of page 1 inside the first page's window.
    const QImage bild = rahmen.Seite1->GetWidget()->grab().toImage();
    // The middle of the page lies inside the rectangle that PrintPage fills, which spans 10 to 90
    // percent of the width.
    EXPECT_EQ(bild.pixelColor(bild.width() / 2, bild.height() / 2), QColor(230, 200, 160));

    // The bar turns the pages and its enablers follow.
    static_cast<TButtonGadget*>(rahmen.Leiste->GadgetWithId(CmWeiter))->Click();
    EXPECT_EQ(rahmen.Seite1->GetPageNumber(), 1); // two pages shown: the last is already there
    rahmen.CmEine();
    static_cast<TButtonGadget*>(rahmen.Leiste->GadgetWithId(CmWeiter))->Click();
    EXPECT_EQ(rahmen.Seite1->GetPageNumber(), 2);
    // The enablers run in idle processing; without this call the gadgets would still show their
    // earlier state.
    rahmen.IdleAction(0);
    EXPECT_FALSE(rahmen.Leiste->GadgetWithId(CmWeiter)->GetEnabled());
    EXPECT_TRUE(rahmen.Leiste->GadgetWithId(CmZurueck)->GetEnabled());
    // The button reaches CmEnde through the response table, and its Destroy ends the window while
    // the C++ object lives on.
    static_cast<TButtonGadget*>(rahmen.Leiste->GadgetWithId(CmSchliessen))->Click();
    EXPECT_FALSE(rahmen.IsWindow());
}

TEST(Preview, LayoutConstraintsInPixelsRelateToTheParentAndToSiblings)
{
    TestApp();
    TLayoutWindow flaeche(nullptr);
    flaeche.Attr.W = 400;
    flaeche.Attr.H = 300;
    ASSERT_TRUE(flaeche.Create());
    auto* a = new TWindow(&flaeche);
    auto* b = new TWindow(&flaeche);
    a->Create();
    b->Create();
    TLayoutMetrics ma;
    ma.SetMeasurementUnits(lmPixels);
    ma.X.Absolute(lmLeft, 10);
    ma.Y.Absolute(lmTop, 20);
    ma.Width.PercentOf(lmParent, 50);
    ma.Height.Absolute(100);
    TLayoutMetrics mb;
    mb.SetMeasurementUnits(lmPixels);
    // b starts 5 pixels right of a. With an inner width of 400, a covers 10 to 210 and b runs from
    // 215 to 390.
    mb.X.RightOf(a, 5);
    mb.Y.SameAs(a, lmTop);
    // The width is given by the right edge, 10 pixels inside the parent, so b stretches when the
    // parent grows. The checks after the resize rely on this.
    mb.Width.Set(lmRight, lmLeftOf, lmParent, lmRight, 10);
    mb.Height.SameAs(a, lmHeight);
    flaeche.SetChildLayoutMetrics(*b, mb); // b before a: the passes settle the order
    flaeche.SetChildLayoutMetrics(*a, ma);
    flaeche.Layout();
    const TRect innen = flaeche.GetClientRect();
    EXPECT_EQ(flaeche.ChildRect(*a), TRect(10, 20, 10 + innen.Width() / 2, 120));
    EXPECT_EQ(flaeche.ChildRect(*b), TRect(15 + innen.Width() / 2, 20, innen.right - 10, 120));
    // A resize lays the children out again.
    flaeche.ShowWindow(SW_SHOW);
    flaeche.GetWidget()->resize(600, 300);
    ProcessPendingEvents();
    EXPECT_EQ(flaeche.ChildRect(*b).right, flaeche.GetClientRect().right - 10);
    // Qt's right() is the last pixel inside the rectangle, while TRect's right is the one after
    // it, hence the + 1.
    EXPECT_EQ(b->GetWidget()->geometry().right() + 1, flaeche.GetClientRect().right - 10);
    flaeche.Destroy();
}

} // namespace
