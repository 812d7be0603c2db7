// The Glaser window on the window layer: its placement by the screen's width, scrolling by
// scroll bar and keys, closing out of the opener's list, the two notices; and the pictures
// of the sheet with its formula block for a person to look at.

#include "DiagrammTestApp.h"

#include "dewpoint/glaser/TBauteilGlaser.h"
#include "dewpoint/glaser/TBauteilGlaserWindow.h"

#include "einstellungen/TBtGrafikGroessen.h"
#include "einstellungen/TBtTextGroessen.h"
#include "einstellungen/TUnterlegungsGroessen.h"
#include "support/Testwand.h"

#include "owl/Printing.h"
#include "owl/Scroller.h"
#include "owl/SystemMetrics.h"
#include "owl/TModalHandler.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>

namespace {

// Opens Glaser windows in an MDI client on a set screen size, with Liste in the part of the
// opener's list. The windows point to Drucker, GG, TG and UG and their callback captures the
// fixture, so TearDown closes them before these members go.
class GlaserFenster : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Comes before any window is created, since Qt needs its application object before the
        // first widget.
        DiagrammTestApp();
        SetScreenSizeForTests(TSize(1024, 768));
        UG.Farben[2] = TColor(225, 225, 225); // as the settings read without an INI file
        Client.Attr.W = 1000;
        Client.Attr.H = 700;
        ASSERT_TRUE(Client.Create());
    }
    void TearDown() override
    {
        // The children are closed and the queued events run while the client still exists; only
        // then is the client destroyed.
        for (TMDIChild* c : Client.GetMDIChildren()) c->CloseAndDelete();
        ProcessPendingEvents();
        Client.Destroy();
        // Keeps the screen size set here from reaching the tests that follow.
        SetScreenSizeForTests(TSize());
    }

    TBauteilGlaserWindow* Oeffnen(TRBauteil& typ)
    {
        auto* w = new TBauteilGlaserWindow(
            Client,
            "Glaser-Diagramm: Bauteil Au\xDF"
            "enwand",
            &Drucker, "Musterhaus", &typ, 0, &typ.Klima,
            [this](TWindow* f) { Liste.erase(std::remove(Liste.begin(), Liste.end(), f), Liste.end()); }, &GG, &TG,
            &UG);
        // The opener enters the window itself; the window only has itself taken out, through the
        // callback above.
        Liste.push_back(w);
        EXPECT_TRUE(w->Create());
        ProcessPendingEvents();
        return w;
    }

    TMDIClient Client;
    TPrinter Drucker;
    std::vector<TWindow*> Liste;
    TBtGrafikGroessen GG;
    TBtTextGroessen TG;
    TUnterlegungsGroessen UG;
};

TEST_F(GlaserFenster, OpensNormalOnAWideScreenAndMaximisedBelowEightHundredPixels)
{
    auto typ = Bauteiltyp({100, 100});
    // The two widths lie on either side of the limit: 800 must stay normal, 799 must be maximised.
    for (int breite : {800, 799}) {
        SCOPED_TRACE(breite);
        // Has to come before Oeffnen, because the window's constructor reads the screen width.
        SetScreenSizeForTests(TSize(breite, 600));
        TBauteilGlaserWindow* w = Oeffnen(*typ);
        EXPECT_EQ(w->Attr.X, 5);
        EXPECT_EQ(w->Attr.Y, 5);
        EXPECT_EQ(w->Attr.W, 600);
        EXPECT_EQ(w->Attr.H, 405);
        EXPECT_EQ((w->Attr.Style & WS_MAXIMIZE) != 0, breite < 800);
        EXPECT_EQ(w->IsZoomed(), breite < 800);
        EXPECT_TRUE(w->Attr.Style & WS_HSCROLL);
        EXPECT_TRUE(w->Attr.Style & WS_VSCROLL);
        // Closes this round's window so that the next width starts with an empty client.
        w->CloseAndDelete();
        ProcessPendingEvents();
    }
}

TEST_F(GlaserFenster, ScrollsByTheTablesOfScrollCodesAndKeys)
{
    auto typ = Bauteiltyp({100, 100});
    TBauteilGlaserWindow* w = Oeffnen(*typ);
    // A client 240 high: a page of 20 units.
    QWidget* fenster = w->GetWidget();
    // The height the widget needs beyond its client area. Adding it to 240 gives a client of
    // exactly 240, and 240 / 12 is the page of 20 units.
    const int rand = fenster->height() - w->GetClientRect().Height();
    fenster->resize(fenster->width(), 240 + rand);
    ProcessPendingEvents();
    ASSERT_EQ(w->GetClientRect().Height(), 240);
    // The sheet's size follows the screen: units 7 x 12, range 10 x 25, whatever the window.
    TRecordingDC dc(TSize(1024, 768));
    TRect r;
    // Painted directly because Paint is what gives the scroller its units and range; the steps
    // below need them.
    w->Paint(dc, false, r);
    TScroller& s = *w->GetScroller();
    EXPECT_EQ(s.XUnit, 7);
    EXPECT_EQ(s.YUnit, 12);
    EXPECT_EQ(s.XRange * s.XUnit, 70);
    EXPECT_EQ(s.YRange * s.YUnit, 300);

    // The page rows start at 22 and 2 so that a step of 20 stays within 0 to 25; from 10 it would
    // leave the range on either side. The codes the handler does not treat, such as SB_TOP, must
    // leave the position as it was.
    const struct
    {
        long x, y; // before
        UINT code;
        int daumen;
        long nx, ny; // after
    } balken[] = {
        {3, 10, SB_LINEUP, 0, 3, 8},   {3, 10, SB_LINEDOWN, 0, 3, 12},  {3, 22, SB_PAGEUP, 0, 3, 2},
        {3, 2, SB_PAGEDOWN, 0, 3, 22}, {3, 10, SB_THUMBTRACK, 7, 0, 7}, {3, 10, SB_THUMBPOSITION, 7, 3, 10},
        {3, 10, SB_TOP, 0, 3, 10},     {3, 10, SB_BOTTOM, 0, 3, 10},    {3, 10, SB_ENDSCROLL, 0, 3, 10},
    };
    for (const auto& b : balken) {
        SCOPED_TRACE(b.code);
        // Each row sets its own start, so no row depends on the one before.
        s.ScrollTo(b.x, b.y);
        // WM_VSCROLL carries the scroll code in the low word and the thumb position in the high
        // word.
        w->SendMessage(WM_VSCROLL, MAKEWPARAM(static_cast<WORD>(b.code), static_cast<WORD>(b.daumen)), 0);
        EXPECT_EQ(s.XPos, b.nx);
        EXPECT_EQ(s.YPos, b.ny);
    }
    // No row holds Ctrl, so End and Home move sideways, to 10 and to 0. VK_F6 and VK_F7 act as
    // page down and VK_SCROLL as line down, while 'A' stands for the keys without a case.
    const struct
    {
        UINT taste;
        long x, y;
        long nx, ny;
    } tasten[] = {
        {VK_PRIOR, 3, 22, 3, 2}, {VK_NEXT, 3, 2, 3, 22},  {VK_F6, 3, 2, 3, 22},      {VK_F7, 3, 2, 3, 22},
        {VK_END, 3, 10, 10, 10}, {VK_HOME, 3, 10, 0, 10}, {VK_LEFT, 3, 10, 1, 10},   {VK_RIGHT, 3, 10, 5, 10},
        {VK_UP, 3, 10, 3, 8},    {VK_DOWN, 3, 10, 3, 12}, {VK_SCROLL, 3, 10, 3, 12}, {'A', 3, 10, 3, 10},
    };
    for (const auto& t : tasten) {
        SCOPED_TRACE(t.taste);
        s.ScrollTo(t.x, t.y);
        w->SendMessage(WM_KEYDOWN, t.taste, MAKELPARAM(1, 0));
        EXPECT_EQ(s.XPos, t.nx);
        EXPECT_EQ(s.YPos, t.ny);
    }
}

TEST_F(GlaserFenster, ClosingLeavesTheOpenersListAndItsPrinter)
{
    auto typ = Bauteiltyp({100, 100});
    TBauteilGlaserWindow* w = Oeffnen(*typ);
    TBauteilGlaserWindow* zweites = Oeffnen(*typ);
    EXPECT_EQ(w->Drucker(), &Drucker);
    ASSERT_EQ(Liste.size(), 2u);
    // WM_CLOSE leads through CanClose, whose callback erases this window from Liste; the second
    // window must remain in both the list and the client.
    w->SendMessage(WM_CLOSE);
    ProcessPendingEvents();
    EXPECT_EQ(Liste, std::vector<TWindow*>{zweites});
    // The opener's printer is still there to print with.
    EXPECT_NO_FATAL_FAILURE(Drucker.GetSetup());
    EXPECT_EQ(Client.GetMDIChildren().size(), 1u);
}

TEST_F(GlaserFenster, TheNoticesNameWhetherCondensateInTheEvaporationPeriodCounts)
{
    TModalHandler handler;
    std::vector<std::string> zeilen[2];
    // Both answers are registered before either notice opens, as Execute does not return until its
    // dialog ends. They are used in order, so index 0 belongs to the call with false.
    for (int b : {0, 1})
        handler.Dialog([&zeilen, b](TWindow& d) {
            // Collects the labels by class name and text property, which needs no Qt widget
            // header.
            for (QWidget* w : d.GetWidget()->findChildren<QWidget*>())
                if (w->metaObject()->className() == std::string("QLabel"))
                    zeilen[b].push_back(w->property("text").toString().toStdString());
            // Ends the dialog; IDOK is then what GlaserHinweisZeigen returns.
            d.SendMessage(WM_COMMAND, IDOK);
        });
    EXPECT_EQ(GlaserHinweisZeigen(nullptr, false), IDOK);
    EXPECT_EQ(GlaserHinweisZeigen(nullptr, true), IDOK);
    ASSERT_EQ(handler.Shown().size(), 2u);
    EXPECT_EQ(handler.Shown()[0].Resource, TResId(1250));
    EXPECT_EQ(handler.Shown()[1].Resource, TResId(1251));
    EXPECT_EQ(handler.Shown()[0].Caption, "Glaser - Diagramm");
    EXPECT_EQ(handler.Shown()[1].Caption, "Glaser - Diagramm");
    const auto hat = [](const std::vector<std::string>& z, const std::string& t) {
        return std::find(z.begin(), z.end(), t) != z.end();
    };
    EXPECT_TRUE(hat(zeilen[0], "Wird nach DIN 4108 Teil 5 Abschnitt 11.2.3 nicht berücksichtigt."));
    EXPECT_TRUE(hat(zeilen[0], "Bauteil - Klimadaten."));
    EXPECT_TRUE(hat(zeilen[1], "einen erneuten Tauwasserausfall zu berücksichtigen."));
    // The counts also catch a line too many or too few, which the searches for single lines would
    // miss.
    EXPECT_EQ(zeilen[0].size(), 5u);
    EXPECT_EQ(zeilen[1].size(), 3u);
}

// Walls computed by the proof: one plane (the test wall), two planes (two dense layers
// with insulation before each) and a zone (wood-fibre slices behind a dense board).
std::unique_ptr<TRBauteil> Berechnet(const std::vector<grafiktest::TStoff>& stoffe)
{
    // Unlike Bauteiltyp, whose proof results a test fills in by hand, this type gets them from
    // Berechnungen.
    auto typ = std::make_unique<TRBauteil>();
    typ->Nummer = 3;
    std::strncpy(typ->Name,
                 "Au\xDF"
                 "enwand",
                 sizeof typ->Name - 1);
    auto* eb = new TEinfachBauteil(grafiktest::Bereich(stoffe));
    eb->Nummer = 0;
    // Sets Taupunkt.Fall among its results, so it has to run before the case is compared and the
    // sheet painted.
    eb->Berechnungen(typ->Klima, TTemperatur(), {.UWert = {.Rsi = grafiktest::kRsiTau, .Rse = grafiktest::kRse}});
    typ->Bereiche.Add(eb);
    return typ;
}

const std::vector<grafiktest::TStoff>& ZweiEbenenStoffe()
{
    // Static because the picture table keeps a pointer to the returned list.
    static const std::vector<grafiktest::TStoff> s = {
        {"Kalkgipsputz", 15, 0.70, 10, 1},     {"Mineralwolle 035", 60, 0.035, 1, 5},
        {"Bitumenbahn", 2, 0.17, 20000, 13},   {"Mineralwolle 035", 100, 0.035, 1, 5},
        {"Kunstharzputz", 10, 0.70, 1000, 13},
    };
    return s;
}

const std::vector<grafiktest::TStoff>& ZonenStoffe()
{
    static const std::vector<grafiktest::TStoff> s = {
        {"Kalkgipsputz", 15, 0.70, 10, 1}, {"Mineralwolle 1", 30, 0.04, 1, 5}, {"Mineralwolle 2", 30, 0.04, 1, 5},
        {"Holzfaser 1", 30, 0.045, 5, 5},  {"Holzfaser 2", 30, 0.045, 5, 5},   {"Holzfaser 3", 30, 0.045, 5, 5},
        {"OSB", 15, 0.13, 200, 6},
    };
    return s;
}

TEST_F(GlaserFenster, ThePicturesOfTheSheetWithItsFormulas)
{
    TBauteilGlaser maler(&GG, &TG, &UG);
    // One wall for each case with a formula block: one plane (3), two planes (4) and a zone (5).
    const struct
    {
        const std::vector<grafiktest::TStoff>* stoffe;
        int fall;
        const char* datei;
    } blaetter[] = {
        {&grafiktest::Wandschichten(), 3, "glaser_fall3.png"},
        {&ZweiEbenenStoffe(), 4, "glaser_fall4.png"},
        {&ZonenStoffe(), 5, "glaser_fall5.png"},
    };
    for (const auto& b : blaetter) {
        SCOPED_TRACE(b.datei);
        auto typ = Berechnet(*b.stoffe);
        // Only an EXPECT, so the picture is still written for a person to see when the case is
        // wrong.
        EXPECT_EQ(Bereich0(*typ).Taupunkt.Fall, b.fall);
        // The picture is 300 higher than the 768 of the screen, as much as the formula block of
        // two planes reserves.
        QImage bild(1024, 1068, QImage::Format_RGB32);
        bild.fill(Qt::white);
        {
            // The device ends with this scope, so the drawing is finished before the picture is
            // saved.
            TDC dc(bild);
            TRect r(20, 15, 972, 1068);
            // The last argument switches on the formula block, which the window itself does not
            // ask for.
            maler.PaintGlaser(dc, r, typ.get(), 0, "Musterhaus", &GG, &TG, &UG, 0, 1);
        }
        EXPECT_TRUE(bild.save(QString::fromStdString(BildDatei(b.datei))));
    }

    // The window as the program shows it.
    auto typ = Berechnet(grafiktest::Wandschichten());
    TBauteilGlaserWindow* w = Oeffnen(*typ);
    // The sheet keeps its screen size here, so an 800 x 600 window shows only part of it.
    w->GetWidget()->resize(800, 600);
    ProcessPendingEvents();
    EXPECT_TRUE(RenderToPng(*w, BildDatei("glaser_fenster.png")));
}

} // namespace
