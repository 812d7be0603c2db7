// The page text layout against the positions its pages must have: A4 portrait in layout
// units (891 x 1260), left margin 0.1, as the calculation program's data sheets set it.

#include "dewpoint/text/TText.h"

#include "gdi/RecordingBackend.h"
#include "gdi/TPrintDC.h"
#include "win/StringTable.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPdfWriter>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using gdi::TKind;

namespace {

// Runs before each test through SetUp, yet both steps take effect once per process: the
// application object is made only when none exists and is never deleted, and the string table is
// loaded by a static initialiser. A failed ASSERT returns only from this helper, and Google Test
// then skips the test body.
void Vorbereiten()
{
    // QGuiApplication keeps a reference to argc and uses argv for as long as it lives, so these
    // must be static and not locals of the call.
    static int argc = 1;
    static char name[] = "dewpoint_text_tests";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
    static const bool texte = SetProgramStringTableText("STRINGTABLE\nBEGIN\n    7084, \"Seite\"\nEND\n");
    ASSERT_TRUE(texte);
}

// Each call gives a fresh object with the same measures, so no test sees another's page state. The
// expected numbers follow from them: the left margin is trunc(0.1 * 891) = 89, the gap above a
// paragraph 2 * 14 = 28, and every further page lies 1260 lower. 90 lines of 14 are exactly one
// page height.
std::unique_ptr<TText> Seite()
{
    auto t = std::make_unique<TText>(nullptr);
    t->Seitenbreite = 891;
    t->Seitenhoehe = 1260;
    t->RandLinks = 0.1;
    t->Abstand = 14;
    t->Zeilenhoehe = 14;
    t->ZeilenProSeite = 90;
    t->Tabellenzeilenhoehe = 19;
    t->Spalteneinheit = 5;
    t->Zeichnen = 1;
    return t;
}

// Returns copies in drawing order, so a result stays valid after dc.Clear() and its indexes tell
// which primitive came first.
std::vector<gdi::TRecord> Art(const TRecordingDC& dc, TKind kind)
{
    std::vector<gdi::TRecord> r;
    for (const auto& rec : dc.Records())
        if (rec.Prim.Kind == kind) r.push_back(rec);
    return r;
}

// Puts the font a record was drawn with into one comparable text, such as "Arial 14 bold". The
// height is lfHeight with its sign, so a font made with a negative height would read "Arial -14".
std::string Schrift(const gdi::TRecord& r)
{
    const LOGFONT& f = r.State.Font.GetLogFont();
    return std::string(f.lfFaceName) + " " + std::to_string(f.lfHeight) + (f.lfWeight >= FW_BOLD ? " bold" : "");
}

class TTextTest : public ::testing::Test
{
protected:
    void SetUp() override { Vorbereiten(); }
};

// Seitenumbruch raises AktSeite and moves the rule by one page height, from 63 to 1260 + 63 =
// 1323. The three breaks run on the same object, so their order matters.
TEST_F(TTextTest, PageBreaksDrawTheTopRuleAndFromPageTwoTheLabelOnIt)
{
    auto t = Seite();
    TRecordingDC dc(TSize(891, 1260));
    t->AktSeite = 0;
    t->Seitenumbruch(dc); // opens page 1: rule, no label
    ASSERT_EQ(dc.Records().size(), 1u);
    EXPECT_EQ(dc.Records()[0].Prim.Points, (std::vector<TPoint>{{89, 63}, {891, 63}}));
    EXPECT_EQ(t->AktSeite, 1);
    EXPECT_EQ(t->Textrechteck.bottom, 63);

    dc.Clear();
    // A value that must not survive: the break puts Bereich.bottom at 1323 + 28 = 1351, level with
    // Textrechteck.top, so blocks and paragraphs go on from the same place.
    t->Bereich.bottom = 500;
    t->Seitenumbruch(dc);
    EXPECT_EQ(t->AktSeite, 2);
    EXPECT_EQ(t->Kopflinie, 1323);
    const auto linien = Art(dc, TKind::LineTo);
    ASSERT_EQ(linien.size(), 1u);
    EXPECT_EQ(linien[0].Prim.Points, (std::vector<TPoint>{{89, 1323}, {891, 1323}}));
    const auto texte = Art(dc, TKind::Text);
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0].Prim.Text.Raw, "Seite 2");
    EXPECT_EQ(Schrift(texte[0]), "Arial 14");
    // Standing on the rule at the left margin.
    EXPECT_EQ(texte[0].Prim.Text.Reference, TPoint(89, 1323 - 14));
    EXPECT_EQ(t->Textgroesse.cy, 14);
    EXPECT_EQ(t->Textrechteck.top, 1323 + 28);
    EXPECT_EQ(t->Bereich.bottom, 1323 + 28);
    EXPECT_EQ(t->Textrechteck.bottom, 1323);
    // The DC keeps the font it had.
    EXPECT_EQ(dc.GetFont().GetLogFont().lfHeight, TRecordingDC().GetFont().GetLogFont().lfHeight);

    // Not drawn: the rule still is, the label is not.
    dc.Clear();
    t->Zeichnen = 0;
    t->Seitenumbruch(dc);
    EXPECT_EQ(Art(dc, TKind::LineTo).size(), 1u);
    EXPECT_TRUE(Art(dc, TKind::Text).empty());
}

// The text and table tests divide what is left down to the bottom line by Zeilenhoehe or
// Tabellenzeilenhoehe, truncate, and compare with BenoetigteZeilen. In these cases
// GenuegendPlatzFuerUnterschrift is true from 10 free lines on and GenuegendPlatzFuerBereich7 only
// at 20, whatever BenoetigteZeilen holds.
TEST_F(TTextTest, RoomTestsMeasureToTheBottomMarginOfTheCurrentPage)
{
    struct Fall
    {
        int seite;
        int oben; // Textrechteck.top, or Bereich.bottom for the block tests
        int benoetigt;
        // Counts against the text test: 19 - 1 = 18 is less than the 19 needed.
        // GenuegendPlatzFuerUnterschrift gives the same answer with and without it.
        int reserve;
        bool text, tabelle, unterschrift, bereich7;
    };
    // The lowest usable line: 1134 on page 1, 2394 on page 2.
    const Fall faelle[] = {
        {1, 993, 10, 0, true, false, true, false},  // 141 / 14 = 10 lines, 141 / 19 = 7 rows
        {1, 1000, 9, 0, true, false, false, false}, // 134 / 14 = 9
        {1, 854, 14, 0, true, true, true, true},    // 280 / 14 = 20, 280 / 19 = 14
        {1, 855, 19, 0, true, false, true, false},  // 279 / 14 = 19
        {1, 855, 19, 1, false, false, true, false}, // one line kept free
        {2, 2394 - 140, 10, 0, true, false, true, false}, {2, 2394, 0, 0, true, true, false, false},
        {2, 2395, 1, 0, false, false, false, false}, // -1 / 14 truncates to 0
    };
    for (const Fall& f : faelle) {
        auto t = Seite();
        t->AktSeite = f.seite;
        t->Textrechteck.top = f.oben;
        // Both start values are set alike because the tests read different ones.
        t->Bereich.bottom = f.oben;
        t->BenoetigteZeilen = f.benoetigt;
        t->Reservezeilen = f.reserve;
        SCOPED_TRACE(std::to_string(f.seite) + "/" + std::to_string(f.oben));
        EXPECT_EQ(t->GenuegendPlatzFuerText(), f.text);
        EXPECT_EQ(t->GenuegendPlatz(), f.tabelle);
        EXPECT_EQ(t->GenuegendPlatzFuerUnterschrift(), f.unterschrift);
        EXPECT_EQ(t->GenuegendPlatzFuerBereich7(), f.bereich7);
    }
    // Heights the owner left at 0 give no room instead of a division by zero.
    auto t = Seite();
    t->AktSeite = 1;
    // An integer division by 0 is undefined in C++, so the heights have to be checked before
    // dividing.
    t->Zeilenhoehe = 0;
    t->Tabellenzeilenhoehe = 0;
    EXPECT_FALSE(t->GenuegendPlatzFuerText());
    EXPECT_FALSE(t->GenuegendPlatz());
    EXPECT_FALSE(t->GenuegendPlatzFuerUnterschrift());
}

// The visible page is ScrollPosition / ZeilenProSeite, counted from 0, and a page draws when
// AktSeite is at most 2 away from it. At 450 that is 450 / 90 = 5, so pages 3 and 7 draw while 2
// and 8 do not; at 89 the quotient is still 0.
TEST_F(TTextTest, ScrollerPosDrawsWithinTwoPagesOfTheScrollPosition)
{
    struct Fall
    {
        int scroll;
        int seite;
        int zeichnen;
    };
    const Fall faelle[] = {{0, 1, 1},   {0, 2, 1},   {0, 3, 0},   {450, 2, 0},
                           {450, 3, 1}, {450, 7, 1}, {450, 8, 0}, {89, 2, 1}};
    for (const Fall& f : faelle) {
        auto t = Seite();
        t->ScrollPosition = f.scroll;
        t->AktSeite = f.seite;
        t->ScrollerPos();
        EXPECT_EQ(t->SichtbareSeite, f.scroll / 90);
        EXPECT_EQ(t->Zeichnen, f.zeichnen) << f.scroll << " " << f.seite;
    }
}

// Plazieren starts 28 below Textrechteck.bottom and leaves its own box in Textrechteck, so
// consecutive calls stack: 63 + 28 = 91 down to 91 + 3 * 14 = 133, then the bold one at 161.
// Reordering the calls on t changes every later number.
TEST_F(TTextTest, ParagraphsWrapBetweenTheMarginsAndBreakThePageWhenTheyDoNotFit)
{
    auto t = Seite();
    TRecordingDC dc(TSize(891, 2520));
    t->AktSeite = 0;
    t->Seitenumbruch(dc);
    dc.Clear();
    // Three lines at 757 units across.
    std::string absatz;
    for (int i = 0; i < 18; ++i) absatz += "Waermedurchgang ";
    t->Plazieren(dc, absatz.c_str());
    EXPECT_EQ(t->Textrechteck.left, 89);
    EXPECT_EQ(t->Textrechteck.right, 846);
    EXPECT_EQ(t->Textrechteck.top, 63 + 28);
    auto zeilen = Art(dc, TKind::Text);
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_EQ(t->Textrechteck.bottom, 63 + 28 + 3 * 14);
    // The room asked for is the wrapped lines and four more, so a paragraph can move to the next
    // page although its lines alone would still fit.
    EXPECT_EQ(t->BenoetigteZeilen, 3 + 4);
    for (size_t i = 0; i < zeilen.size(); ++i) {
        EXPECT_EQ(zeilen[i].Prim.Text.Reference, TPoint(89, 91 + 14 * static_cast<int>(i)));
        EXPECT_LE(zeilen[i].Prim.Text.Extent.cx, 846 - 89);
        EXPECT_EQ(Schrift(zeilen[i]), "Arial 14");
    }

    // Bold, 2 * Abstand below the last.
    dc.Clear();
    t->PlazierenBold(dc, "Ergebnis");
    zeilen = Art(dc, TKind::Text);
    ASSERT_EQ(zeilen.size(), 1u);
    EXPECT_EQ(zeilen[0].Prim.Text.Reference, TPoint(89, 133 + 28));
    EXPECT_EQ(Schrift(zeilen[0]), "Arial 14 bold");

    // Near the bottom: 3 lines need 7 lines of room; 6 are left, so page 2 takes it.
    dc.Clear();
    // Puts the top of the next paragraph at 1134 - 84 = 1050, which leaves 84 / 14 = 6 lines.
    t->Textrechteck.bottom = 1134 - 6 * 14 - 28;
    t->Plazieren(dc, absatz.c_str());
    EXPECT_EQ(t->AktSeite, 2);
    zeilen = Art(dc, TKind::Text);
    ASSERT_EQ(zeilen.size(), 4u); // the label and three lines
    EXPECT_EQ(zeilen[0].Prim.Text.Raw, "Seite 2");
    EXPECT_EQ(zeilen[1].Prim.Text.Reference, TPoint(89, 1323 + 28));
    EXPECT_EQ(t->Textrechteck.bottom, 1323 + 28 + 3 * 14);
    // With 7 lines left it stays on the page.
    auto u = Seite();
    u->AktSeite = 1;
    // The other side of the limit: the top comes to 1134 - 98 = 1036, and 98 / 14 = 7 lines are
    // just enough.
    u->Textrechteck.bottom = 1134 - 7 * 14 - 28;
    TRecordingDC dc2(TSize(891, 1260));
    u->Plazieren(dc2, absatz.c_str());
    EXPECT_EQ(u->AktSeite, 1);
}

// No page can take this paragraph: from 1351 to 2394 there are 1043 / 14 = 74 lines, against 90.
// The break must therefore happen once and the text then be placed regardless, since breaking
// until it fits would never end.
TEST_F(TTextTest, AParagraphTallerThanAPageRunsOverTheMarginOfTheNextPage)
{
    auto t = Seite();
    TRecordingDC dc(TSize(891, 2520));
    t->AktSeite = 1;
    t->Textrechteck.bottom = 63;
    std::string lang;
    // The last newline opens no further line: the box is expected to be 90 * 14 high, not 91 * 14.
    for (int i = 0; i < 90; ++i) lang += "Zeile\n";
    t->Plazieren(dc, lang.c_str());
    EXPECT_EQ(t->AktSeite, 2); // broken once, never again
    EXPECT_EQ(t->Textrechteck.top, 1323 + 28);
    EXPECT_EQ(t->Textrechteck.bottom, 1323 + 28 + 90 * 14);
    EXPECT_GT(t->Textrechteck.bottom, 2394);
}

// Index and exponent have the height 10 against 14 for the base and start where the base's
// measured width ends. For the Arial cases the expected x values are built from the recorded
// extents, so they do not depend on the widths of the installed font; the y offsets are fixed.
TEST_F(TTextTest, IndexAndExponentStandAtTheirPrescribedOffsets)
{
    auto t = Seite();
    TRecordingDC dc;
    const int mit = t->IndexMitReturn(dc, 100, 200, "U", "max", 1);
    const auto r = Art(dc, TKind::Text);
    ASSERT_EQ(r.size(), 3u);
    const TSize b = r[0].Prim.Text.Extent, i = r[1].Prim.Text.Extent;
    EXPECT_EQ(b.cy, 14);
    EXPECT_EQ(i.cy, 10);
    EXPECT_EQ(r[0].Prim.Text.Reference, TPoint(100, 200));
    EXPECT_EQ(Schrift(r[0]), "Arial 14");
    // 14 - 5 + 200 = 209: the index starts 9 below the top of the base and ends at 219, 5 below
    // the bottom of the base.
    EXPECT_EQ(r[1].Prim.Text.Reference, TPoint(100 + b.cx, static_cast<int>(14 - 0.5 * 10 + 200)));
    EXPECT_EQ(Schrift(r[1]), "Arial 10");
    EXPECT_EQ(r[2].Prim.Text.Raw, " =");
    EXPECT_EQ(r[2].Prim.Text.Reference, TPoint(100 + b.cx + i.cx, 200));
    // The returned x lies 14 past the index. It must be the same with the equals sign left out, as
    // the next call checks, so that what follows keeps its place.
    EXPECT_EQ(mit, 100 + b.cx + i.cx + 14);
    dc.Clear();
    EXPECT_EQ(t->IndexMitReturn(dc, 100, 200, "U", "max", 0), mit);
    EXPECT_EQ(Art(dc, TKind::Text).size(), 2u);

    dc.Clear();
    t->Expo(dc, 10, 50, "m", "2");
    const auto e = Art(dc, TKind::Text);
    ASSERT_EQ(e.size(), 2u);
    // 50 - 2 = 48, so the exponent starts 2 above the top of the base.
    EXPECT_EQ(e[1].Prim.Text.Reference, TPoint(10 + e[0].Prim.Text.Extent.cx, static_cast<int>(50 - 0.2 * 10)));
    EXPECT_EQ(Schrift(e[1]), "Arial 10");

    dc.Clear();
    t->IndexMitSymbolAlsBasis(dc, 10, 50, "l", "R", 1);
    const auto s = Art(dc, TKind::Text);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(Schrift(s[0]), "Symbol 14");
    EXPECT_EQ(s[0].Prim.Text.Utf8, "\xCE\xBB"); // lambda
    // With a Symbol base the offsets are constants from the given point (10, 50): 7 right and 7
    // down for the index, 20 right for the equals sign. The measured widths play no part in the
    // expectation.
    EXPECT_EQ(s[1].Prim.Text.Reference, TPoint(17, 57));
    EXPECT_EQ(s[2].Prim.Text.Raw, "=");
    EXPECT_EQ(s[2].Prim.Text.Reference, TPoint(30, 50));
    // The caller's font comes back.
    EXPECT_EQ(dc.GetFont().GetLogFont().lfHeight, TRecordingDC().GetFont().GetLogFont().lfHeight);
}

// LocalRectZeile2 takes the width of the first cell from the rectangle. LocalRectZeile1 gets it as
// the argument 50 and uses only left and top, which is why its rectangle can end in 0, 0.
TEST_F(TTextTest, TableRowsPutTheirPartsInCellsOfTheSpacingUnit)
{
    auto t = Seite();
    TRecordingDC dc;
    t->AktSeite = 1;
    t->LocalRectZeile2(dc, TRect(100, 300, 400, 320), "Flaeche A", "m", "2", "x");
    auto r = Art(dc, TKind::Text);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].Prim.Text.Reference, TPoint(100, 300));
    // The box is one text line high, 300 + 14, whatever bottom the caller passed (here 320).
    EXPECT_EQ(r[0].Prim.Text.DrawTextRect, TRect(100, 300, 400, 314));
    EXPECT_EQ(r[1].Prim.Text.Reference, TPoint(400, 300)); // right of the box, not inside it
    EXPECT_EQ(r[3].Prim.Text.DrawTextRect, TRect(414, 300, 414 + 16, 314));
    EXPECT_EQ(r[3].Prim.Text.Reference.x, 430 - r[3].Prim.Text.Extent.cx); // right-aligned

    dc.Clear();
    t->LocalRectZeile1(dc, TRect(100, 300, 0, 0), 50, "q", "W", "2", ")");
    r = Art(dc, TKind::Text);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].Prim.Text.DrawTextRect, TRect(100, 300, 150, 314));
    EXPECT_EQ(r[1].Prim.Text.Reference, TPoint(164, 300));
    // The cells follow on from 100 + 50 = 150: the second part stands at 150 + 14 = 164, the last
    // cell begins at 164 + 28 = 192 and is 14 wide.
    EXPECT_EQ(r[3].Prim.Text.DrawTextRect, TRect(192, 300, 206, 314));

    // Far from the visible page nothing is drawn.
    dc.Clear();
    // Zeichnen is still 1 from Seite(), so the row must find out from AktSeite that it is out of
    // sight.
    t->AktSeite = 9;
    t->LocalRectZeile1(dc, TRect(100, 300, 0, 0), 50, "q", "W", "2", ")");
    EXPECT_TRUE(dc.Records().empty());
}

// Tabelle works out the boundaries, draws the frame and then the grid, and clears the arrays. The
// frame comes in every combination; the grid lines need both grid and Zeichnen.
TEST_F(TTextTest, TableGridFrameAndLinesAndZeroedBoundaries)
{
    auto t = Seite();
    t->AktSeite = 1;
    t->Textrechteck = TRect(89, 100, 846, 200);
    t->Tabellenzeilen = 2;
    t->Tabellenspalten = 3;
    // Each width times Spalteneinheit 5 is added to the previous boundary after that was
    // truncated. Summed without truncation, 89 + 52.5 + 100 + 154.5 would end at 396 and not at
    // 395.
    const double breiten[] = {0, 10.5, 20, 30.9};
    // One boundary more than there are rows or columns. They go in uninitialised, since Tabelle
    // sets them.
    int y[3], x[4];
    for (int grid : {0, 1}) {
        for (int zeichnen : {1, 0}) {
            TRecordingDC dc;
            t->Zeichnen = zeichnen;
            t->Tabelle(dc, 2, 3, y, x, breiten, grid);
            const auto rahmen = Art(dc, TKind::Rectangle);
            ASSERT_EQ(rahmen.size(), 1u); // whatever Zeichnen says
            // x: 89, 89 + 52 = 141, 141 + 100 = 241, trunc(154.5 + 241) = 395; y: 100, 119, 138.
            EXPECT_EQ(rahmen[0].Prim.Rect, TRect(89, 100, 395, 138));
            EXPECT_EQ(rahmen[0].State.Pen, TPen(TColor::Black, 2));
            const auto linien = Art(dc, TKind::LineTo);
            EXPECT_EQ(linien.size(), grid && zeichnen ? 3u + 4u : 0u);
            if (grid && zeichnen) {
                // The horizontal lines come first, at indexes 0 to 2, then the vertical ones at 3
                // to 6, so 4 is the second vertical line.
                EXPECT_EQ(linien[1].Prim.Points, (std::vector<TPoint>{{89, 119}, {395, 119}}));
                EXPECT_EQ(linien[4].Prim.Points, (std::vector<TPoint>{{141, 100}, {141, 138}}));
            }
            // The arrays come back as zeros, so a caller cannot read cell positions from them
            // after the call.
            EXPECT_EQ(std::vector<int>(x, x + 4), std::vector<int>(4, 0));
            EXPECT_EQ(std::vector<int>(y, y + 3), std::vector<int>(3, 0));
            EXPECT_EQ(dc.GetPen(), TPen(TColor::Black));
        }
    }
    // A frame boundary beyond the table ends at its last boundary.
    t->Tabellenspalten = 7;
    // A negative row index ends at the first boundary: top and bottom are both 100, and the frame
    // has no height.
    t->Tabellenzeilen = -1;
    TRecordingDC dc;
    t->Tabelle(dc, 2, 3, y, x, breiten, 0);
    EXPECT_EQ(Art(dc, TKind::Rectangle)[0].Prim.Rect, TRect(89, 100, 395, 100));
}

// The rectangle grows by d = 0.25 * Abstand = 3.5 on each side. Truncation moves left and top by 4
// (96.5 to 96) but right and bottom by 3 (303.5 to 303), so the frame is not quite symmetrical.
TEST_F(TTextTest, FrameGrowsBySpacingTimesFactorWithTruncatedCorners)
{
    auto t = Seite();
    TRecordingDC dc;
    t->Zeichnen = 0;                                          // drawn all the same
    t->ZeichneRahmen(dc, TRect(100, 200, 300, 400), 0.25, 3); // d = 3.5
    const auto l = Art(dc, TKind::LineTo);
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0].Prim.Points, (std::vector<TPoint>{{96, 196}, {303, 196}}));
    // The sides run clockwise from the top left, and the fourth ends where the first began.
    EXPECT_EQ(l[1].Prim.Points[1], TPoint(303, 403));
    EXPECT_EQ(l[2].Prim.Points[1], TPoint(96, 403));
    EXPECT_EQ(l[3].Prim.Points[1], TPoint(96, 196));
    EXPECT_EQ(l[0].State.Pen, TPen(TColor::Black, 3));
}

TEST_F(TTextTest, MakerLineAtTheTopOfThePage)
{
    auto t = Seite();
    TRecordingDC dc;
    t->AktSeite = 1;
    t->Hersteller(dc);
    EXPECT_STREQ(t->Textpuffer, " QVR Ingenieursoftware GmbH");
    // The box starts at the left margin, takes the full page width of 891 and is one line high; it
    // replaces whatever Textrechteck held before.
    EXPECT_EQ(t->Textrechteck, TRect(89, 75, 89 + 891, 75 + 14));
    const auto r = Art(dc, TKind::Text);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].Prim.Text.Reference, TPoint(89, 75));
    EXPECT_EQ(t->Textgroesse.cx, r[0].Prim.Text.Extent.cx);
}

// A listing of a few pages as an output window lays it out on every paint.
std::vector<TRect> Listing(TDC& dc, TText& t)
{
    // Collects the box of every paragraph as the measure of the layout. Two devices that wrap even
    // one line differently give different boxes from there on.
    std::vector<TRect> boxen;
    t.AktSeite = 1;
    t.ScrollPosition = 0;
    t.ScrollerPos();
    t.SeitenbegrenzungOben(dc);
    t.Hersteller(dc);
    // Paragraphs start 28 below Textrechteck.bottom. This makes the first one count from the rule
    // and not from the box Hersteller has just left there.
    t.Textrechteck.bottom = t.Kopflinie;
    for (int i = 0; i < 14; ++i) {
        std::string text = "Absatz " + std::to_string(i + 1) + ": ";
        // The paragraphs grow from 10 to 10 + 7 * 13 = 101 words of two lengths, so lines wrap and
        // pages break at many different places.
        for (int w = 0; w < 10 + 7 * i; ++w) text += (w % 3 ? "Tauwasser " : "Verdunstungsperiode ");
        // Repeated before each paragraph, because the one before may have turned the page and
        // Zeichnen depends on AktSeite.
        t.ScrollerPos();
        if (i % 4 == 0) t.PlazierenBold(dc, text.c_str());
        else t.Plazieren(dc, text.c_str());
        boxen.push_back(t.Textrechteck);
    }
    t.Bereich = t.Textrechteck;
    t.ScrollerPos();
    t.Index(dc, 89, t.Textrechteck.bottom + 28, "U", "max", 1);
    t.Expo(dc, 200, t.Textrechteck.bottom + 28, "W/m", "2");
    t.Textrechteck.top = t.Textrechteck.bottom + 56;
    t.Tabellenzeilen = 3;
    t.Tabellenspalten = 3;
    const double breiten[] = {0, 40, 40, 40};
    int y[4], x[4];
    t.Tabelle(dc, 3, 3, y, x, breiten, 1);
    t.Seitenanzahl = t.AktSeite;
    // The page count travels as the left of one last rectangle, so comparing the vectors compares
    // it too.
    boxen.push_back(TRect(t.Seitenanzahl, 0, 0, 0));
    return boxen;
}

// The recording run is the reference, and image and PDF must give equal boxes. Each run gets its
// own TText, as Listing leaves its state changed. Only boxes are compared, not pixels.
TEST_F(TTextTest, TheSameBreaksOnTheRecordingImageAndPdfDevices)
{
    auto t = Seite();
    TRecordingDC recording(TSize(891, 1260));
    const auto bezug = Listing(recording, *t);
    ASSERT_GE(bezug.back().left, 2) << "the listing should run over at least two pages";

    QImage bild(891, 1260 * 3, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        // The braces end the DC's life before the image is copied and saved.
        TDC dc(bild);
        auto u = Seite();
        EXPECT_EQ(Listing(dc, *u), bezug);
    }
    bild.copy(0, 0, 891, 1260 * 2)
        .save(QString::fromStdString((std::filesystem::current_path() / "dewpoint_text_seiten.png").string()));

    QPdfWriter pdf(QStringLiteral("dewpoint_text_seiten.pdf"));
    pdf.setResolution(600);
    TPrintDC drucker(pdf);
    // The layout units mapped isotropically onto the page, as the print-outs do.
    drucker.SetMapMode(MM_ISOTROPIC);
    // In MM_ISOTROPIC the window extent has to be set before the viewport extent, because the
    // viewport is then adjusted to keep both axes at one scale.
    drucker.SetWindowExt(TSize(891, 1260));
    drucker.SetViewportExt(TSize(drucker.GetDeviceCaps(HORZRES), drucker.GetDeviceCaps(VERTRES)));
    auto p = Seite();
    EXPECT_EQ(Listing(drucker, *p), bezug);
}

} // namespace
