// The print-outs and previews of the Glaser window and the temperature window: each window
// prints one page into a PDF through its print command, the screen lands on the page where
// the isotropic mapping puts it, the temperature window knows while it is printed, and the
// previews page, switch between one and two pages and end their modal loop when closed.

#include "DiagrammTestApp.h"

#include "dewpoint/glaser/TBauteilGlaserWindow.h"
#include "dewpoint/print/DiagrammDruck.h"
#include "dewpoint/temperature/TBauteilTempWindow.h"

#include "einstellungen/TBtGrafikGroessen.h"
#include "einstellungen/TBtTextGroessen.h"
#include "einstellungen/TUnterlegungsGroessen.h"
#include "support/TestDateien.h"
#include "support/Testwand.h"

#include "owl/Gadgets.h"
#include "owl/Preview.h"
#include "owl/SystemMetrics.h"
#include "owl/TFrameWindow.h"
#include "owl/TModalHandler.h"

#include "gdi/TPrintDC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Runs a shell command and returns what it wrote to standard output. If the pipe can't be opened
// the result is empty, and the exit status is dropped, so a tool that is not installed looks the
// same as one that printed nothing; callers notice it only because their search in the text then
// fails.
std::string Ausgabe(const std::string& befehl)
{
    std::string aus;
    FILE* p = ::popen(befehl.c_str(), "r");
    if (!p) return aus;
    char puffer[4096];
    // The count from fread goes into append, so zero bytes in the output survive; a count of 0
    // ends the loop at the end of the output or on a read error.
    for (size_t n; (n = std::fread(puffer, 1, sizeof puffer, p)) > 0;) aus.append(puffer, n);
    ::pclose(p);
    return aus;
}

// The page count as pdfinfo reports it, or -1 when there is no "Pages:" entry, for instance
// because the PDF was never written. That keeps a failed print apart from a count of 0.
int Seiten(const std::string& pdf)
{
    const std::string info = Ausgabe("pdfinfo '" + pdf + "' 2>/dev/null");
    const auto p = info.find("Pages:");
    // "Pages:" has 6 characters and atoi skips the blanks after it, so "Pages:   1" gives 1.
    return p == std::string::npos ? -1 : std::atoi(info.c_str() + p + 6);
}

// The temperature window as it is, noting at each paint the print switches and where the
// corners of its frame (72, 12) and (503, 359) land on the device.
class TTempProbe : public TBauteilTempWindow
{
public:
    using TBauteilTempWindow::TBauteilTempWindow;
    // Called for screen paints as well as for the printed page, so the lists grow with each
    // repaint; a test clears them right before the print it wants to look at.
    void Paint(TDC& dc, bool erase, TRect& rect) override
    {
        TBauteilTempWindow::Paint(dc, erase, rect);
        Druckausgaben.push_back(Druckausgabe);
        // -1 stands for a window that was given no flag, so it can't be mistaken for the flag's
        // own 0 or 1.
        Aktiv.push_back(DruckAktiv ? *DruckAktiv : -1);
        TPoint ecken[2] = {TPoint(72, 12), TPoint(503, 359)};
        // Converts with the mapping the base class left set on the DC, so this has to come after
        // its Paint.
        dc.LPtoDP(ecken, 2);
        Ecken.push_back({ecken[0], ecken[1]});
    }
    std::vector<int> Druckausgaben, Aktiv;
    std::vector<std::pair<TPoint, TPoint>> Ecken;
};

// A print-out of three pages, for paging in the preview.
class TDreiSeiten : public TPrintout
{
public:
    TDreiSeiten() : TPrintout("Drei") {}
    // Pages count from 1; page 0 and page 4 are refused, which gives the preview a real end to run
    // into.
    bool HasPage(int page) override { return page >= 1 && page <= 3; }
};

class Diagrammdruck : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TApplication& app = DiagrammTestApp();
        // The print mapping scales from the screen size, so it is fixed here and the results don't
        // depend on the machine; TearDown hands back an empty size.
        SetScreenSizeForTests(TSize(1024, 768));
        UG.Farben[2] = TColor(225, 225, 225);
        Haupt.Attr.W = 1000;
        Haupt.Attr.H = 760;
        ASSERT_TRUE(Haupt.Create());
        app.SetMainWindow(&Haupt);
        Haupt.ShowWindow(SW_SHOW);
        ProcessPendingEvents();
        Typ = std::make_unique<TRBauteil>();
        Typ->Nummer = 3;
        // The name is split after \xDF because a hex escape takes every hex digit that follows,
        // and the "e" of "enwand" is one. The window titles below are split for the same reason.
        std::strncpy(Typ->Name,
                     "Au\xDF"
                     "enwand",
                     sizeof Typ->Name - 1);
        auto* eb = new TEinfachBauteil(grafiktest::Bereich(grafiktest::Wandschichten()));
        eb->Nummer = 0;
        eb->Berechnungen(Typ->Klima, Typ->Temperaturen, {.UWert = {.Rsi = 0.13, .Rse = 0.04}});
        Typ->Bereiche.Add(eb);
    }
    // The child windows hold plain pointers to Typ, the size settings and DruckAktiv, so they are
    // closed, and the pending events run, while those members still exist. The application lets go
    // of Haupt before it is destroyed, since Haupt ends with the fixture.
    void TearDown() override
    {
        for (TMDIChild* c : Client->GetMDIChildren()) c->CloseAndDelete();
        ProcessPendingEvents();
        DiagrammTestApp().SetMainWindow(nullptr);
        Haupt.Destroy();
        SetScreenSizeForTests(TSize());
    }

    // Opens a temperature window that shares DruckAktiv with the fixture; drucker may be null. The
    // events run before it returns, so paints caused by opening may already be noted in the probe.
    TTempProbe* Temperaturfenster(TPrinter* drucker)
    {
        auto* w = new TTempProbe(*Client,
                                 "Temperaturverlauf in Bauteil Au\xDF"
                                 "enwand",
                                 drucker, &DruckAktiv, "Musterhaus", Typ.get(), 0, &Typ->Klima, &Typ->Temperaturen, {},
                                 &GG, &TG);
        EXPECT_TRUE(w->Create());
        ProcessPendingEvents();
        return w;
    }
    TBauteilGlaserWindow* Glaserfenster(TPrinter* drucker)
    {
        auto* w = new TBauteilGlaserWindow(*Client,
                                           "Glaser-Diagramm: Bauteil Au\xDF"
                                           "enwand",
                                           drucker, "Musterhaus", Typ.get(), 0, &Typ->Klima, {}, &GG, &TG, &UG);
        EXPECT_TRUE(w->Create());
        ProcessPendingEvents();
        return w;
    }

    // Must stay declared before Haupt, whose initializer takes this pointer; members are
    // initialized in the order of their declaration.
    TMDIClient* Client = new TMDIClient; // the frame's client
    TFrameWindow Haupt{nullptr, "envelo", Client};
    std::unique_ptr<TRBauteil> Typ;
    TPrinter Drucker;
    int DruckAktiv = 0;
    TBtGrafikGroessen GG;
    TBtTextGroessen TG;
    TUnterlegungsGroessen UG;
};

TEST_F(Diagrammdruck, EachWindowPrintsOnePageShownAsPage1Of1AndTheTemperatureWindowKnowsWhileItPrints)
{
    TTempOrdner ordner("diagrammdruck");
    TTempProbe* temp = Temperaturfenster(nullptr);
    TBauteilGlaserWindow* glaser = Glaserfenster(&Drucker);
    struct TFall
    {
        TWindow* fenster;
        const char* datei;
        const char* text; // a text of the drawing
    };
    const TFall faelle[] = {{temp, "temperatur.pdf", "Schichtdicke"}, {glaser, "glaser.pdf", "Tauwassermenge"}};
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.datei);
        TModalHandler h;
        const std::string pdf = ordner.Datei(f.datei);
        // The answer is queued before the command is sent, because the print dialog opens inside
        // SendMessage. Pending() being 0 afterwards shows that the dialog really came up and used
        // it.
        h.PrintDialog(true, [&](TPrintDialogData& d) {
            EXPECT_EQ(d.MinPage, 1);
            EXPECT_EQ(d.MaxPage, 1);
            d.OutputFile = pdf;
        });
        temp->Druckausgaben.clear();
        f.fenster->SendMessage(WM_COMMAND, CM_FILEPRINT);
        EXPECT_EQ(h.Pending(), 0u);
        EXPECT_EQ(Seiten(pdf), 1);
        EXPECT_NE(Ausgabe("pdftotext '" + pdf + "' - 2>/dev/null").find(f.text), std::string::npos);
        // Only makes a picture to look at; its result is not checked.
        Ausgabe("pdftoppm -png -r 40 -singlefile '" + pdf + "' '" + BildDatei(std::string("druck_") + f.datei) +
                "' 2>/dev/null");
    }
    // The temperature window: the switch and the opener's flag while its page was painted, 0 after.
    TModalHandler h;
    h.PrintDialog(true, [&](TPrintDialogData& d) { d.OutputFile = ordner.Datei("noch.pdf"); });
    temp->Druckausgaben.clear();
    temp->Aktiv.clear();
    temp->SendMessage(WM_COMMAND, CM_FILEPRINT);
    // Comparing with a list of one element also checks that the page was painted exactly once; a
    // further paint, on the screen or the printer, would add an entry.
    EXPECT_EQ(temp->Druckausgaben, std::vector<int>{1});
    EXPECT_EQ(temp->Aktiv, std::vector<int>{1});
    EXPECT_EQ(temp->Druckausgabe, 0);
    EXPECT_EQ(DruckAktiv, 0);
    // The window made its own printer and keeps it; the Glaser window uses the opener's.
    EXPECT_NE(temp->Drucker(), nullptr);
    EXPECT_EQ(glaser->Drucker(), &Drucker);
    // The selection the print dialog is offered: page 1 for the temperature window, none for Glaser.
    int von = 0, bis = 0, a = 0, b = 0;
    TBauteilTempPrintOut(&Drucker, "t", temp, 1).GetDialogInfo(von, bis, a, b);
    EXPECT_EQ((std::vector<int>{von, bis, a, b}), (std::vector<int>{1, 1, 1, 1}));
    TBauteilGlaserPrintOut(&Drucker, "g", glaser, 1).GetDialogInfo(von, bis, a, b);
    EXPECT_EQ((std::vector<int>{von, bis, a, b}), (std::vector<int>{1, 1, 0, 0}));
}

TEST_F(Diagrammdruck, TheScreenMapsIsotropicallyOntoThePageShiftedDownBy100Pixels)
{
    TTempOrdner ordner("abbildung");
    struct TFall
    {
        TSize bildschirm;
        bool quer;
    };
    const TFall faelle[] = {{{1024, 768}, false}, {{1024, 768}, true}, {{1280, 1024}, false}, {{1280, 1024}, true}};
    TTempProbe* temp = Temperaturfenster(&Drucker);
    for (const TFall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.bildschirm.cx) + (f.quer ? " landscape" : " portrait"));
        SetScreenSizeForTests(f.bildschirm);
        Drucker.GetSetup().Landscape = f.quer;
        // Drops the corners of earlier paints, so that the single entry expected below comes from
        // this print.
        temp->Ecken.clear();
        TBauteilTempPrintOut ausdruck(&Drucker, "Temperaturverlauf", temp, 1);
        ASSERT_TRUE(Drucker.PrintToPdf(ausdruck, ordner.Datei("seite.pdf")));
        ASSERT_EQ(temp->Ecken.size(), 1u);
        // A4 at 300 dpi less 10 mm on every side.
        const double breite = (f.quer ? 277 : 190) / 25.4 * 300, hoehe = (f.quer ? 190 : 277) / 25.4 * 300;
        // The smaller ratio wins, so the whole screen fits on the page. At 1024 x 768 in portrait
        // the page is about 2244 x 3272 dots, the ratios are 2.19 and 4.26, and s is 2.19; in
        // landscape the height limits and s is 2.92.
        const double s = std::min(breite / f.bildschirm.cx, hoehe / f.bildschirm.cy);
        const auto [oben, unten] = temp->Ecken[0];
        EXPECT_NEAR(oben.x, 72 * s, 2);
        // The shift is added before scaling, so it is 100 screen pixels and not 100 printer dots:
        // in the first case y is 112 * 2.19, about 245.
        EXPECT_NEAR(oben.y, (12 + 100) * s, 2);
        EXPECT_NEAR(unten.x, 503 * s, 2);
        EXPECT_NEAR(unten.y, (359 + 100) * s, 2);
    }
    Drucker.GetSetup().Landscape = false;
}

// The bar's ids as the tests use them: 24500 previous page, 24501 next page, 24502 one page, 24503
// two pages, 24504 the page text. The gadget is dereferenced unchecked, so the id must exist in
// the bar.
TGadget& Knopf(TDiagrammVorschau& v, int id) { return *v.Leiste->GadgetWithId(id); }
std::string Anzeige(TDiagrammVorschau& v)
{
    return dynamic_cast<TTextGadget*>(v.Leiste->GadgetWithId(24504))->GetText();
}

TEST_F(Diagrammdruck, ThePreviewOfOnePageTurnsNoPageShowsAnEmptySecondAndClosingEndsTheLoop)
{
    TTempProbe* temp = Temperaturfenster(&Drucker);
    TModalHandler h;
    // Set inside the callback and checked after the command; without it a preview that never
    // opened would skip the checks in the callback unnoticed.
    bool geschaut = false;
    h.Dialog([&](TWindow& w) {
        auto& v = dynamic_cast<PreviewTempWindow&>(w);
        geschaut = true;
        EXPECT_EQ(v.GetCaption(), "Druckvorschau");
        EXPECT_EQ(v.Ausdruck->GetTitle(), "Druckvorschau");
        EXPECT_FALSE(Haupt.IsWindowEnabled());
        EXPECT_EQ(DruckAktiv, 1);
        EXPECT_EQ(Anzeige(v), "Seite 1");
        EXPECT_FALSE(Knopf(v, 24500).GetEnabled());
        // Next is still enabled although there is just one page: the end shows only when the click
        // below finds no page 2, stays on page 1 and disables the button.
        EXPECT_TRUE(Knopf(v, 24501).GetEnabled());
        EXPECT_TRUE(Knopf(v, 24503).GetEnabled()); // a portrait page
        // The frame lies over the MDI client, one pixel beyond it.
        EXPECT_EQ(v.Attr.W, Client->GetClientRect().Width() + 2);
        EXPECT_EQ(v.Attr.H, Client->GetClientRect().Height() + 2);
        // The page: 15 layout units from the client's top, left and bottom, 95 per cent as
        // wide as the page's proportions ask.
        const TRect seite = v.Seitenflaeche->ChildRect(*v.Seite1);
        // Whole-number arithmetic, hence the tolerance of 1 below. A page of 2100 x 2970 would
        // give 67 per cent, so 500 pixels of height go with a width of 335.
        const int prozent = v.Seitengroesse->cx * 95 / v.Seitengroesse->cy;
        EXPECT_NEAR(seite.Width(), seite.Height() * prozent / 100, 1);
        EXPECT_EQ(seite.bottom, v.Seitenflaeche->GetClientRect().bottom - (seite.top));
        v.IdleAction(0);
        ProcessPendingEvents();
        EXPECT_TRUE(RenderToPng(v, BildDatei("vorschau_eine.png")));

        static_cast<TButtonGadget&>(Knopf(v, 24501)).Click();
        EXPECT_EQ(v.Seite1->GetPageNumber(), 1);
        EXPECT_EQ(Anzeige(v), "Seite 1");
        EXPECT_FALSE(Knopf(v, 24501).GetEnabled());
        v.IdleAction(0); // the idle enabling keeps what the page display decided
        EXPECT_FALSE(Knopf(v, 24501).GetEnabled());
        EXPECT_FALSE(Knopf(v, 24500).GetEnabled());

        static_cast<TButtonGadget&>(Knopf(v, 24503)).Click();
        ASSERT_NE(v.Seite2, nullptr);
        // Page number 0 marks the second sheet as empty, and the text names page 1 alone instead
        // of a pair.
        EXPECT_EQ(v.Seite2->GetPageNumber(), 0);
        EXPECT_EQ(Anzeige(v), "Seite 1");
        ProcessPendingEvents();
        const TRect eins = v.Seitenflaeche->ChildRect(*v.Seite1), zwei = v.Seitenflaeche->ChildRect(*v.Seite2);
        EXPECT_GT(zwei.left, eins.right);
        EXPECT_EQ(zwei.Width(), eins.Width());
        EXPECT_EQ(zwei.top, eins.top);
        EXPECT_TRUE(RenderToPng(v, BildDatei("vorschau_zwei.png")));
        static_cast<TButtonGadget&>(Knopf(v, 24502)).Click();
        EXPECT_EQ(v.Seite2, nullptr);

        // A press on the caption does not start a move.
        const TRect vorher = v.GetWindowRect();
        EXPECT_EQ(v.SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, 0), 0);
        EXPECT_EQ(v.GetWindowRect(), vorher);
        v.SendMessage(WM_CLOSE);
    });
    temp->SendMessage(WM_COMMAND, CM_FILEPRINTPREVIEW);
    ASSERT_TRUE(geschaut);
    ASSERT_FALSE(h.Shown().empty());
    // Closing the window counts as cancelling; the checks after it show that the main window and
    // both print switches are back to their state before the preview.
    EXPECT_EQ(h.Shown().back().Result, IDCANCEL);
    EXPECT_TRUE(h.Shown().back().Scripted);
    EXPECT_TRUE(Haupt.IsWindowEnabled());
    EXPECT_EQ(DruckAktiv, 0);
    EXPECT_EQ(temp->Druckausgabe, 0);
}

TEST_F(Diagrammdruck, OnALandscapePageTheTwoPagesButtonIsDisabledAtOnceAndThePageKeepsItsProportions)
{
    TBauteilGlaserWindow* glaser = Glaserfenster(nullptr);
    TModalHandler h;
    // Two answers are queued in this test: this one serves the setup command, the one below the
    // preview. The setup comes first because the window starts without a printer and the preview
    // has to find the landscape setting.
    h.PrintDialog(true, [](TPrintDialogData& d) { d.Landscape = true; });
    glaser->SendMessage(WM_COMMAND, CM_FILEPRINTERSETUP);
    ASSERT_NE(glaser->Drucker(), nullptr);
    EXPECT_TRUE(glaser->Drucker()->GetSetup().Landscape);
    h.Dialog([&](TWindow& w) {
        auto& v = dynamic_cast<PreviewGlaserWindow&>(w);
        EXPECT_FALSE(Knopf(v, 24503).GetEnabled());
        EXPECT_GT(v.Seitengroesse->cx, v.Seitengroesse->cy);
        const TRect seite = v.Seitenflaeche->ChildRect(*v.Seite1);
        // In landscape the height follows from the width, without the 95 per cent of the portrait
        // case: 2970 x 2100 would give 70 per cent, so a width of 600 goes with a height of 420.
        EXPECT_NEAR(seite.Height(), seite.Width() * (v.Seitengroesse->cy * 100 / v.Seitengroesse->cx) / 100, 1);
        v.IdleAction(0);
        EXPECT_FALSE(Knopf(v, 24503).GetEnabled());
        ProcessPendingEvents();
        EXPECT_TRUE(RenderToPng(v, BildDatei("vorschau_glaser_quer.png")));
        v.SendMessage(WM_CLOSE);
    });
    glaser->SendMessage(WM_COMMAND, CM_FILEPRINTPREVIEW);
    EXPECT_EQ(h.Pending(), 0u);
}

TEST_F(Diagrammdruck, APrintOutOfThreePagesPagesByTheBarAndShowsTheLastPairAsPages2To3)
{
    auto* flaeche = new TLayoutWindow(nullptr);
    // Built directly and not through a window's command, so no modal loop runs and the test calls
    // the paging methods itself.
    TDiagrammVorschau v(Client, &Drucker, "Druckvorschau", flaeche, new TDreiSeiten);
    ASSERT_TRUE(v.Create());
    // Kept as a reference, not a copy: the ToPage read at the end has to be the value the preview
    // wrote into the printer's setup.
    TPrintDialogData& d = Drucker.GetSetup();
    d.MaxPage = 3;
    v.CmNaechsteSeite();
    EXPECT_EQ(Anzeige(v), "Seite 2");
    EXPECT_TRUE(Knopf(v, 24500).GetEnabled());
    v.CmNaechsteSeite();
    EXPECT_EQ(Anzeige(v), "Seite 3");
    EXPECT_FALSE(Knopf(v, 24501).GetEnabled());
    // From page 3 a pair would start with the last page and have nothing beside it, so the first
    // sheet steps back to page 2.
    v.CmZweiSeiten();
    EXPECT_EQ(Anzeige(v), "Seite 2 - 3");
    EXPECT_EQ(v.Seite1->GetPageNumber(), 2);
    EXPECT_EQ(v.Seite2->GetPageNumber(), 3);
    // Turns by one page, not by a pair: 2 - 3 becomes 1 - 2.
    v.CmVorherigeSeite();
    EXPECT_EQ(Anzeige(v), "Seite 1 - 2");
    EXPECT_FALSE(Knopf(v, 24500).GetEnabled());
    // Going back to one page keeps the left page of the pair, and ToPage shrinks with it.
    v.CmEineSeite();
    EXPECT_EQ(Anzeige(v), "Seite 1");
    EXPECT_EQ(d.ToPage, 1);
    // The preview is a local object with the fixture's client as parent, so its window goes here,
    // before TearDown destroys the main window.
    v.Destroy(0);
}

} // namespace
