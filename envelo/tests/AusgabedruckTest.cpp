// The printouts and the print preview of the output windows, on a stand-in window of
// numbered pages: the page mapping of the data sheets and of the heat-demand certificate,
// a PDF of every page, the preview's pages and buttons, printing from the preview and the
// window's page kept across it.

#include "EnveloTestHilfen.h"

#include "programm/Ausgabedruck.h"
#include "programm/EnveloIds.h"
#include "programm/bauphysMDIChild.h"
#include "shell/TBauphysPreviewWindow.h"
#include "shell/TBauphysPrintout.h"

#include "dewpoint/text/TText.h"
#include "gdi/GdiConstants.h"
#include "gdi/TPrintDC.h"
#include "owl/Gadgets.h"
#include "owl/TMDI.h"
#include "support/PdfTestHilfen.h"

#include <QPdfWriter>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// What the printout gave the window's Paint.
struct TGemalt
{
    // Both copied from the layout at the moment of painting: the scroll position in lines and the
    // zero-based page index, which a printout sets up separately.
    int Position, Seite;
    TPoint FensterUrsprung, ViewportUrsprung;
    TSize Fenstergroesse, Viewportgroesse;
    int Abbildung;
};

// Pages of 2100 x 2970 layout units, 60 lines each; a printed page shows its number.
class TNummernFenster : public bauphysMDIChild
{
public:
    TNummernFenster(TMDIClient& client, TProgrammZustand& zustand, int seiten)
        : bauphysMDIChild(client, "Datenblatt", zustand)
    {
        Text->Seitenanzahl = seiten;
        Text->Seitenbreite = 2100;
        Text->Seitenhoehe = 2970;
        Text->ZeilenProSeite = 60;
    }
    void Paint(TDC& dc, bool, TRect&) override
    {
        // Painting for the screen leaves no trace, so Gemalt holds calls made under the printing
        // flag alone and a test can count them.
        if (!Text->Drucken) return;
        // The mapping has to be read here, while the printout has it set: after PrintPage the
        // context is back in its former state.
        Gemalt.push_back({Text->ScrollPosition, Text->SichtbareSeite, dc.GetWindowOrg(), dc.GetViewportOrg(),
                          dc.GetWindowExt(), dc.GetViewportExt(), dc.GetMapMode()});
        dc.SelectObject(TPen(TColor::Black, 8));
        // Leaves a margin of 100 units on all four sides of the 2100 x 2970 page, so a wrong scale
        // or offset shows in the pictures.
        dc.Rectangle(100, 100, 2000, 2870);
        dc.SelectObject(TFont("Arial", -120));
        // The index counts from zero, the printed number from one: index 2 gives "Seite 3". The
        // PDF test looks for this text.
        const std::string text = "Seite " + std::to_string(Text->SichtbareSeite + 1);
        dc.TextOut(300, 300, text.c_str());
    }
    // Takes the print command itself, so that a test can count how often it arrives, and still
    // prints through AusgabeDrucken. Other commands go on to the base class.
    void EvCommand(UINT id, HWND control, UINT code) override
    {
        if (id == CM_DRUCKEN) {
            ++Drucke;
            AusgabeDrucken(*this);
            return;
        }
        bauphysMDIChild::EvCommand(id, control, code);
    }
    std::vector<TGemalt> Gemalt;
    int Drucke = 0;
};

// Starts the program for each test and hands out numbered windows in its client. A window from
// Fenster() belongs to the test, which destroys and then deletes it.
class TAusgabedruck : public TEnveloTest
{
protected:
    void SetUp() override
    {
        TEnveloTest::SetUp();
        Starten("");
        // A fatal failure here keeps the test body from running, so the bodies can use the frame
        // through Client() unchecked.
        ASSERT_NE(Rahmen(), nullptr);
    }
    void TearDown() override
    {
        // The landscape test installs a source that refers to one of its local variables. It is
        // static and would outlast the test, so it is cleared here, before the base class takes
        // the program down.
        TBauphysPreviewWindow::SetDruckerDCQuelle({});
        TEnveloTest::TearDown();
    }
    TMDIClient& Client() { return *Rahmen()->GetClientWindow(); }
    TNummernFenster* Fenster(int seiten)
    {
        auto* f = new TNummernFenster(Client(), Zustand(), seiten);
        EXPECT_TRUE(f->Create());
        return f;
    }
    static std::string Bild(const std::string& name) { return (std::filesystem::current_path() / name).string(); }
    // The text of the bar's page display, "Seite 4" or, two-up, "Seite 4 - 5". The bar must hold
    // gadget 24504 as a text gadget.
    static std::string Seitentext(TBauphysPreviewWindow& v)
    {
        return dynamic_cast<TTextGadget*>(v.Leiste->GadgetWithId(24504))->GetText();
    }
    static bool Frei(TBauphysPreviewWindow& v, int id) { return v.Leiste->GadgetWithId(id)->GetEnabled(); }
};

TEST_F(TAusgabedruck, APageIsMappedOntoThePaperAndTheCertificateMapsItsOwnWay)
{
    TNummernFenster* f = Fenster(5);
    TPrinter drucker;
    std::unique_ptr<TPrintDC> dc = TPrinter::CreatePreviewDC();
    const TSize papier(dc->GetDeviceCaps(HORZRES), dc->GetDeviceCaps(VERTRES));
    // An origin other than zero tells the two printouts apart: the data sheet moves it to (0, 0),
    // the certificate keeps it. It also shows below whether the context was restored, which the
    // second case needs to start alike.
    dc->SetViewportOrg(TPoint(5, 6));
    const struct
    {
        bool ausweis;
        int position, seite;
        TPoint fensterUrsprung, viewportUrsprung;
        TSize fenstergroesse;
    } faelle[] = {
        // Page 3 of a data sheet: layout page index 2, scrolled by two pages.
        {false, 120, 2, {0, 0}, {0, 0}, {2100, 2970}},
        // The certificate: scrolled by three pages, its page index untouched, the window at
        // the page's place and a tenth wider, the viewport where the context had it.
        {true, 180, 7, {0, 2 * 2970}, {5, 6}, {2310, 2970}},
    };
    for (const auto& fall : faelle) {
        std::unique_ptr<TBauphysPrintout> a;
        if (fall.ausweis) a = std::make_unique<TWBAusweisPrintOut>(&drucker, "Ausweis", f, true);
        else a = std::make_unique<TBauphysPrintout>(&drucker, "Datenblatt", f, true);
        int von = 0, bis = 0, auswahlVon = 0, auswahlBis = 0;
        a->GetDialogInfo(von, bis, auswahlVon, auswahlBis);
        EXPECT_EQ(von, 1);
        EXPECT_EQ(bis, 5);
        EXPECT_GT(auswahlBis, auswahlVon) << "no selection";
        a->BeginPrinting();
        EXPECT_TRUE(a->HasPage(5));
        EXPECT_FALSE(a->HasPage(6));
        EXPECT_FALSE(a->HasPage(0));
        // A value neither printout would compute for page 3. The data sheet must replace it with
        // 2, the certificate must leave it at 7.
        f->Text->SichtbareSeite = 7;
        f->Gemalt.clear();
        // PrintPage is given no context of its own, so the context and the paper size have to be
        // set first.
        a->SetPrintParams(dc.get(), papier);
        TRect r(0, 0, papier.cx, papier.cy);
        a->PrintPage(3, r, 0);
        ASSERT_EQ(f->Gemalt.size(), 1u) << fall.ausweis;
        const TGemalt& g = f->Gemalt[0];
        EXPECT_EQ(g.Position, fall.position) << fall.ausweis;
        EXPECT_EQ(g.Seite, fall.seite) << fall.ausweis;
        EXPECT_EQ(g.Abbildung, MM_ANISOTROPIC);
        EXPECT_EQ(g.FensterUrsprung, fall.fensterUrsprung) << fall.ausweis;
        EXPECT_EQ(g.ViewportUrsprung, fall.viewportUrsprung) << fall.ausweis;
        EXPECT_EQ(g.Fenstergroesse, fall.fenstergroesse) << fall.ausweis;
        EXPECT_EQ(g.Viewportgroesse, papier);
        // The context is as it was; the printing flag is down again.
        EXPECT_EQ(dc->GetMapMode(), MM_TEXT);
        EXPECT_EQ(dc->GetViewportOrg(), TPoint(5, 6));
        EXPECT_EQ(dc->GetWindowOrg(), TPoint(0, 0));
        EXPECT_EQ(f->Text->Drucken, 0);
    }
    // A layout not laid out yet has no page size: nothing is painted.
    f->Text->Seitenbreite = 0;
    f->Gemalt.clear();
    TBauphysPrintout leer(&drucker, "Datenblatt", f, true);
    leer.SetPrintParams(dc.get(), papier);
    TRect r(0, 0, papier.cx, papier.cy);
    leer.PrintPage(1, r, 0);
    EXPECT_TRUE(f->Gemalt.empty());
    f->Destroy();
    delete f;
}

TEST_F(TAusgabedruck, EveryPageGoesIntoThePdfInItsOrder)
{
    TNummernFenster* f = Fenster(3);
    TPrinter drucker;
    TBauphysPrintout a(&drucker, "Datenblatt", f, true);
    const std::string pdf = Datei("drei.pdf");
    ASSERT_TRUE(drucker.PrintToPdf(a, pdf));
    EXPECT_EQ(drucker.PagesPrinted(), 3);
    const TPdfText text = PdfText(QString::fromStdString(pdf));
    ASSERT_TRUE(text.Gelesen);
    // Pages are separated by form feeds; skipping empty parts keeps a feed after the last page
    // from counting as another page.
    const QStringList seiten = text.Text.split('\f', Qt::SkipEmptyParts);
    // Fatal, because the loop below indexes the first three parts.
    ASSERT_GE(seiten.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(seiten[i].contains(QString("Seite %1").arg(i + 1))) << seiten[i].toStdString();
    f->Destroy();
    delete f;
}

TEST_F(TAusgabedruck, PreviewTurnsThePagesOneAndTwoUp)
{
    TPrinter drucker;
    // One page: both arrows off; two-up shows an empty right page and the text stays.
    TNummernFenster* eine = Fenster(1);
    {
        TBauphysPreviewWindow v(&Client(), &drucker, eine, "Druckvorschau", new TLayoutWindow(nullptr));
        ASSERT_TRUE(v.Create());
        v.ShowWindow(SW_SHOW);
        ProcessPendingEvents();
        EXPECT_FALSE(Frei(v, 24500));
        EXPECT_FALSE(Frei(v, 24501));
        EXPECT_TRUE(RenderToPng(v, Bild("envelo_vorschau_eine.png")));
        v.CmTwoUp();
        ASSERT_NE(v.Seite2, nullptr);
        // Page number 0 stands for the empty right page.
        EXPECT_EQ(v.Seite2->GetPageNumber(), 0);
        EXPECT_EQ(Seitentext(v), "Seite 1");
        v.Destroy();
    }
    // Five pages, two-up at page 5: pages 4 and 5, next off.
    TNummernFenster* fuenf = Fenster(5);
    {
        TBauphysPreviewWindow v(&Client(), &drucker, fuenf, "Druckvorschau", new TLayoutWindow(nullptr));
        ASSERT_TRUE(v.Create());
        v.ShowWindow(SW_SHOW);
        // One step more than needed would do: from page 1 four steps reach page 5, and the other
        // two must change nothing.
        for (int i = 0; i < 6; ++i) v.CmNext();
        EXPECT_EQ(v.Seite1->GetPageNumber(), 5);
        EXPECT_EQ(Seitentext(v), "Seite 5");
        // Page 5 has no successor to put on the right, so the left page steps back to 4 and the
        // last page stays in view.
        v.CmTwoUp();
        EXPECT_EQ(v.Seite1->GetPageNumber(), 4);
        EXPECT_EQ(v.Seite2->GetPageNumber(), 5);
        EXPECT_EQ(Seitentext(v), "Seite 4 - 5");
        EXPECT_FALSE(Frei(v, 24501));
        EXPECT_TRUE(Frei(v, 24500));
        ProcessPendingEvents();
        EXPECT_TRUE(RenderToPng(v, Bild("envelo_vorschau_zwei.png")));
        // Two-up still turns by a single page: 4 - 5 becomes 3 - 4, not 2 - 3. Going back to one
        // page then keeps the left one.
        v.CmPrevious();
        EXPECT_EQ(Seitentext(v), "Seite 3 - 4");
        v.CmOneUp();
        EXPECT_EQ(v.Seite2, nullptr);
        EXPECT_EQ(Seitentext(v), "Seite 3");
        v.Destroy();
    }
    // The previews above were given these windows, so they end with their blocks before the
    // windows are destroyed.
    fuenf->Destroy();
    delete fuenf;
    eine->Destroy();
    delete eine;
}

TEST_F(TAusgabedruck, LandscapePagesFollowTheClientsWidthAndHaveNoTwoUp)
{
    const std::string pdf = Datei("quer.pdf");
    auto quer = A4Pdf(QString::fromStdString(pdf), 300);
    quer->setPageOrientation(QPageLayout::Landscape);
    // The lambda holds the writer by reference, so quer has to outlive every preview that asks for
    // a context. The source must be set before the previews are constructed, as their page size is
    // checked right afterwards.
    TBauphysPreviewWindow::SetDruckerDCQuelle([&quer] { return std::make_unique<TPrintDC>(*quer); });
    TNummernFenster* f = Fenster(2);
    TPrinter drucker;
    for (bool ausweis : {false, true}) {
        auto* flaeche = new TLayoutWindow(nullptr);
        std::unique_ptr<TBauphysPreviewWindow> v;
        if (ausweis) v = std::make_unique<PreviewWBAusweisWindow>(&Client(), &drucker, f, "Druckvorschau", flaeche);
        else v = std::make_unique<TBauphysPreviewWindow>(&Client(), &drucker, f, "Druckvorschau", flaeche);
        ASSERT_GT(v->Seitengroesse.cx, v->Seitengroesse.cy);
        // A client taller than its width x r / 100.
        v->Attr.W = 500;
        v->Attr.H = 900;
        ASSERT_TRUE(v->Create());
        v->ShowWindow(SW_SHOW);
        ProcessPendingEvents();
        TCommandEnabler zwei(24503);
        v->CeTwoUp(zwei);
        if (!ausweis) EXPECT_FALSE(zwei.Enabled);
        else EXPECT_FALSE(Frei(*v, 24503));
        // The width leads: equal margins left and right, the height in the page's proportions.
        const TRect seite = flaeche->ChildRect(*v->Seite1), innen = flaeche->GetClientRect();
        EXPECT_EQ(innen.right - seite.right, seite.left - innen.left) << ausweis;
        // Integer percent, cut off as it is computed. For a page of 297 x 210 the certificate gets
        // 21000 / 297 = 70 and the data sheet 19950 / 297 = 67, so a page 400 wide is 280 or 268
        // high. The check allows one unit for rounding.
        const int prozent =
            ausweis ? v->Seitengroesse.cy * 100 / v->Seitengroesse.cx : v->Seitengroesse.cy * 95 / v->Seitengroesse.cx;
        EXPECT_NEAR(seite.Height(), seite.Width() * prozent / 100, 1) << ausweis;
        // The certificate's bar has no print or close button.
        EXPECT_EQ(v->Leiste->GadgetWithId(CM_DRUCKEN) == nullptr, ausweis);
        EXPECT_EQ(v->Leiste->GadgetWithId(24505) == nullptr, ausweis);
        v->Destroy();
    }
    f->Destroy();
    delete f;
}

TEST_F(TAusgabedruck, PrintingFromThePreviewPrintsEveryPageAndTheWindowKeepsItsPage)
{
    TNummernFenster* f = Fenster(3);
    f->Text->ScrollPosition = 17;
    f->Text->SichtbareSeite = 1;
    const std::string pdf = Datei("aus_vorschau.pdf");
    bool gesehen = false;
    // Both answers are queued before AusgabeVorschau runs. The first clicks the print button
    // inside the open preview; the command reaches the window's EvCommand, and the second then
    // confirms the print dialog with the PDF as output.
    Dialoge->Dialog([&](TWindow& w) {
        auto& v = dynamic_cast<TBauphysPreviewWindow&>(w);
        gesehen = true;
        EXPECT_EQ(App->DruckAktiv, 1);
        dynamic_cast<TButtonGadget*>(v.Leiste->GadgetWithId(CM_DRUCKEN))->Click();
    });
    Dialoge->PrintDialog(true, [&](TPrintDialogData& d) { d.OutputFile = pdf; });
    AusgabeVorschau(*f);
    // Without this a preview that never opened would skip the checks inside the lambda unnoticed.
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(f->Drucke, 1);
    const TPdfText text = PdfText(QString::fromStdString(pdf));
    ASSERT_TRUE(text.Gelesen);
    EXPECT_EQ(text.Text.split('\f', Qt::SkipEmptyParts).size(), 3);
    EXPECT_EQ(f->Text->ScrollPosition, 17);
    EXPECT_EQ(f->Text->SichtbareSeite, 1);
    EXPECT_EQ(App->DruckAktiv, 0);
    f->Destroy();
    delete f;
}

} // namespace
