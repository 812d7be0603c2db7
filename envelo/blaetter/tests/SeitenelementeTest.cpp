// The drawing primitives, the page frame, header and footer of a project sheet on the
// recording device, and a page with all of them rendered.

#include "BlattTestBasis.h"
#include "EnveloTestHilfen.h"

#include "blaetter/Datenblattfenster.h"
#include "shell/TProgrammDatenblaetter.h"

#include "blaetter/TFirmenLogo.h"
#include "blaetter/bauphysik/Langtabellen.h"

#include "dewpoint/text/TText.h"
#include "einstellungen/TBtSeitenGroessen.h"
#include "einstellungen/TBtTextGroessen.h"
#include "einstellungen/TLogoGroessen.h"
#include "einstellungen/TRahmenGroessen.h"
#include "einstellungen/TZahlenDarstellungGroessen.h"
#include "gdi/RecordingBackend.h"
#include "model/TGesamtProjekt.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRFenster.h"
#include "model/TTabellenzeilen.h"
#include "owl/TMDI.h"
#include "programm/TProgrammZustand.h"
#include "toolbelt/QVRSprintf.h"
#include "support/Layoutpruefung.h"
#include "support/PdfTestHilfen.h"

#include <QImage>
#include <QPdfWriter>

#include <cstring>
#include <limits>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using gdi::TKind;

// Opens a real project sheet and drives its drawing methods directly: a test sets fields of W,
// calls a method on a recording device and compares the recorded primitives with coordinates
// worked out by hand. The methods pass their state on through W, above all through AktBlock and
// the cell texts, so the calls in a test depend on their order: block, then grid, then cells or
// rows, then frame.
class TSeitenelementeTest : public TBlattTest {
protected:
    void SetUp() override
    {
        TBlattTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the sheet would be opened on a half-built environment.
        if (HasFatalFailure()) return;
        // The cast yields null when the sheet is another kind of window; the assertion below then
        // fails the test before W is used.
        W = dynamic_cast<TDatenWindow*>(Datenblaetter().Einzelblatt(*Rahmen()->GetClientWindow(), "Blatt", BlattProjekt));
        ASSERT_NE(W, nullptr);
        // First the grouping character, then the decimal one: the expected texts such as
        // "99.999,99" rest on this setting.
        SetSPRINTFCharacters('.', ',');
    }
    // A block on the shown page at (50, 100), 700 wide; columns of 10 character widths.
    void Block(int tabellenart = 0)
    {
        // Drawing lets the current block grow, so a test calls this again before it draws another
        // table; otherwise the old height and page would carry over.
        W->AktBlock = TBlock();
        // Top and bottom are both 100: the block starts without height and gets it from what is
        // drawn.
        W->AktBlock.Rechteck = W->AktBlock.Inhalt = TRect(50, 100, 750, 100);
        W->AktBlock.Tabellenart = tabellenart;
        // Seite counts from 1, SichtbareSeite from 0. Without the + 1 the block would lie on
        // another page and nothing would be drawn.
        W->AktBlock.Seite = W->Text->SichtbareSeite + 1;
        // A width of 10 comes out as 50 pixels, so column borders lie at x = 50, 100, 150 and so
        // on; the coordinates expected in the tests build on this.
        W->Spaltenbreite.fill(10.0);
    }
    // Keeps the order of drawing, so an index into the result says which line or text came first.
    static std::vector<gdi::TRecord> Art(const TRecordingDC& dc, TKind art)
    {
        std::vector<gdi::TRecord> r;
        for (const auto& x : dc.Records())
            if (x.Prim.Kind == art) r.push_back(x);
        return r;
    }
    TDatenWindow* W = nullptr;
};

// Writes a value into the text of cell 3 and reads it back. The limit is compared with the signed
// value, not its magnitude: -5.0e6 keeps its two decimals although 12345678.0 loses them.
TEST_F(TSeitenelementeTest, NumbersInCellsAreWholeAndGroupedFromTheLimitAndNotComputedTheFillText)
{
    struct Case {
        int grenze;
        double wert;
        const char* text;
    };
    // A value at the limit already counts as reached: 100000.0 becomes whole, with a second
    // leading blank, while 99999.99 keeps its decimals. 0.125 is exact in binary and thus a true
    // tie; it must go up to 0,13, where rounding half to even would give 0,12.
    const Case cases[] = {
        {100000, 100000.0, "  100.000 "},         {100000, 99999.99, " 99.999,99 "},
        {100000, 12345678.0, "  12.345.678 "},    {100000, -5.0e6, " -5.000.000,00 "},
        {1000, 1000.0, "  1.000 "},             {1000, 999.5, " 999,50 "},
        {1000, 0.125, " 0,13 "},
        {100000, std::numeric_limits<double>::quiet_NaN(), " -- "},
        {100000, std::numeric_limits<double>::infinity(), " -- "},
        {100000, -std::numeric_limits<double>::infinity(), " -- "},
    };
    for (const Case& c : cases) {
        W->ZahlenGroessen->ExponentLimit = c.grenze;
        W->ZahlInZelle(3, c.wert);
        EXPECT_STREQ(W->ZellentextVon(3), c.text) << c.wert;
    }
}

// Checks the layout fields and the recorded lines of three grids: a usual one, one without rows
// and one beyond the table's size.
TEST_F(TSeitenelementeTest, TheGridLaysOutTheBlockAndDrawsEveryLine)
{
    TRecordingDC dc;
    Block();
    // The last argument switches the grid lines; with 0 the layout is still computed but nothing
    // is drawn, as the third grid shows.
    W->TabelleZeichnen(dc, 3, 4, 1);
    EXPECT_EQ(W->ZeileY[3], 100 + 3 * 14);
    EXPECT_EQ(W->SpalteX[4], 50 + 4 * 50);
    EXPECT_EQ(W->AktBlock.InhaltHoehe, 42);
    EXPECT_EQ(W->AktBlock.Hoehe, 42);
    // Three rows have four borders and four columns have five.
    EXPECT_EQ(Art(dc, TKind::LineTo).size(), 4u + 5u);
    // Plain tables put their handles into the set of kind 2.
    EXPECT_EQ(W->Spaltengrenzen[1][0], TRect(97, 100, 103, 142));
    // Index c holds the handle of the right border of column c + 1, three pixels to either side:
    // column 1 ends at x = 100, hence 97 to 103. Four columns use indexes 0 to 3, so index 4 must
    // be empty.
    EXPECT_EQ(W->Spaltengrenzen[1][4], TRect());

    // No rows: a height of 0, one line along row border 0, column lines of length 0.
    dc.Clear();
    Block();
    W->TabelleZeichnen(dc, 0, 2, 1);
    EXPECT_EQ(W->AktBlock.InhaltHoehe, 0);
    const auto linien = Art(dc, TKind::LineTo);
    // One row border and three column borders. The assertion must stop the test here, because the
    // entries are indexed next.
    ASSERT_EQ(linien.size(), 4u);
    // Row borders are recorded before column borders; two columns of 50 pixels reach from 50 to
    // 150.
    EXPECT_EQ(linien[0].Prim.Points, (std::vector<TPoint>{{50, 100}, {150, 100}}));
    for (size_t i = 1; i < 4; ++i) EXPECT_EQ(linien[i].Prim.Points[0], linien[i].Prim.Points[1]);

    // More rows and columns than the table holds are cut to 100 and 20.
    dc.Clear();
    Block();
    W->TabelleZeichnen(dc, 150, 25, 0);
    // The height follows the cut row count: 100 rows of 14 pixels, not 150.
    EXPECT_EQ(W->AktBlock.InhaltHoehe, 100 * 14);
    EXPECT_TRUE(dc.Records().empty());
    const TRecordingDC frisch; // pen and font as before
    EXPECT_EQ(dc.GetPen(), frisch.GetPen());
    EXPECT_STREQ(dc.GetFont().GetLogFont().lfFaceName, frisch.GetFont().GetLogFont().lfFaceName);
    EXPECT_EQ(dc.GetFont().GetLogFont().lfHeight, frisch.GetFont().GetLogFont().lfHeight);
}

// The triangles depend on both the mode and the kind of table. The grid lines are switched off
// here, which shows that the marks do not depend on them.
TEST_F(TSeitenelementeTest, PageEditModeMarksTheBordersOfResizableTables)
{
    struct Case {
        int bearbeiten, tabellenart;
        size_t dreiecke;
    };
    // Five columns have six borders and so six triangles, the table's left edge included. Kind 0
    // gets none even in the mode, and kind 3 gets none outside it.
    for (const Case c : {Case{1, 3, 6}, Case{1, 0, 0}, Case{0, 3, 0}}) {
        TRecordingDC dc;
        W->Bearbeiten = c.bearbeiten;
        Block(c.tabellenart);
        W->TabelleZeichnen(dc, 2, 5, 0);
        const auto d = Art(dc, TKind::Polygon);
        ASSERT_EQ(d.size(), c.dreiecke) << c.tabellenart;
        // Without triangles there is nothing to index, so the checks below would read past the end
        // of the vector.
        if (d.empty()) continue;
        // The sixth border lies at 50 + 5 * 50 = 300. The triangle's tip touches the table's top
        // at y = 100 and its base lies six pixels above it.
        EXPECT_EQ(d[5].Prim.Points, (std::vector<TPoint>{{297, 94}, {303, 94}, {300, 100}}));
        EXPECT_EQ(d[0].State.Brush, TBrush(TColor(0, 0, 0)));
        EXPECT_EQ(W->Spaltengrenzen[2][4], TRect(297, 100, 303, 128)); // kind 3's handles
    }
    W->Bearbeiten = 0;
}

// Runs both cell writers over the same cell and compares its rectangle, the text format and the
// clipping. Alignment 0 is left, 1 right and 2 centred; an unknown value still lays out and fills
// the cell but writes no text.
TEST_F(TSeitenelementeTest, CellsAreAlignedInsideTheirBorders)
{
    struct Case {
        bool einzeilig;
        int ausrichtung;
        unsigned format; // ~0u: no text
        TRect rect;
    };
    // The cell spans x = 100 to 200 and y = 114 to 142. The wrapping writer insets this by 5
    // pixels on each side, the one-line writer takes the full cell.
    const Case cases[] = {
        {false, 0, DT_WORDBREAK, {105, 119, 195, 137}},
        {false, 2, DT_WORDBREAK | DT_CENTER, {105, 119, 195, 137}},
        {false, 1, DT_WORDBREAK | DT_RIGHT, {105, 119, 195, 137}},
        // On one line the text is too wide for its cell: it is fitted into it, here on two lines.
        {true, 0, DT_LEFT, {100, 114, 200, 142}},
        {true, 2, DT_CENTER, {100, 114, 200, 142}},
        {true, 1, DT_RIGHT, {100, 114, 200, 142}},
        {false, 7, ~0u, {105, 119, 195, 137}},
    };
    for (const Case& c : cases) {
        TRecordingDC dc;
        Block();
        W->TabelleZeichnen(dc, 4, 4, 0);
        // The text is stored under the number of the cell's first column, here 1, where the writer
        // looks for it.
        W->ZellentextSetzen(1, "ein Text, der breiter ist als seine Zelle");
        // The columns are given as first and end border, the rows as first row and count: 1, 3
        // means borders 1 to 3, and 1, 2 means two rows from row 1, so the cell ends at row border
        // 3, y = 142.
        if (c.einzeilig) W->ZelleSchreibenEinzeilig(dc, 1, 3, 1, 2, c.ausrichtung, 1);
        else W->ZelleSchreiben(dc, 1, 3, 1, 2, c.ausrichtung, 1);
        EXPECT_EQ(W->ZelleAn(1, 1), c.rect);
        ASSERT_EQ(Art(dc, TKind::FillRect).size(), 1u);
        const auto texte = Art(dc, TKind::Text);
        if (c.format == ~0u) {
            EXPECT_TRUE(texte.empty());
            continue;
        }
        ASSERT_FALSE(texte.empty()) << c.ausrichtung;
        for (const auto& t : texte) {
            EXPECT_EQ(t.Prim.Text.DrawTextFormat, c.format);
            EXPECT_TRUE(t.Prim.Text.TextClip.has_value()); // clipped at the cell's border
        }
        if (c.einzeilig) {
            EXPECT_EQ(texte.size(), 2u);
            EXPECT_TRUE(layout::Pruefen(dc.Records(), std::nullopt).empty()) << c.ausrichtung;
        }
    }
    // A block on another page lays its cells out and draws nothing.
    TRecordingDC dc;
    Block();
    W->AktBlock.Seite = 7;
    W->TabelleZeichnen(dc, 2, 2, 0);
    W->ZelleSchreiben(dc, 0, 1, 0, 1, 0, 1);
    // Cell 0 spans 50 to 100 and 100 to 114; less 5 pixels on each side this gives the expected
    // rectangle. Layout must run for blocks off the shown page too, since their sizes are needed
    // without a drawing.
    EXPECT_EQ(W->ZelleAn(0, 0), TRect(55, 105, 95, 109));
    EXPECT_TRUE(dc.Records().empty());
}

// Writes one row into a grid of full size, then tries rows, columns and texts just past the
// bounds, which must be ignored without a record.
TEST_F(TSeitenelementeTest, RowsGrowTheBlockAndStayWithinTheTable)
{
    TRecordingDC dc;
    Block();
    W->TabelleZeichnen(dc, 100, 3, 0);
    // Takes back the height of the 100-row grid, so the 42 pixels checked below can only come from
    // the row written.
    W->AktBlock.Inhalt.bottom = 100;
    const int ausrichtung[3] = {0, 1, 2};
    for (int i = 0; i < 3; ++i) W->ZellentextSetzen(i, "Wand");
    // Row index 2 with a row count of 1 ends at row border 3, so the content grows to 3 * 14
    // pixels.
    W->TabellenzeileAusgeben(dc, 2, 3, 1, ausrichtung, 0);
    EXPECT_EQ(W->AktBlock.InhaltHoehe, 3 * 14);
    const auto texte = Art(dc, TKind::Text);
    ASSERT_EQ(texte.size(), 3u);
    // This writer puts the texts straight onto the column borders without an inset: left-aligned
    // at 50, right-aligned at 150, the right border of column 2. The y of 142 is the row's lower
    // border.
    EXPECT_EQ(texte[0].Prim.Text.Reference, TPoint(50, 142));
    EXPECT_EQ(texte[1].Prim.Text.Reference, TPoint(150, 142));
    const int breite = dc.GetTextExtent("Wand").cx;
    // Column 3 runs from 150 to 200, so the text is centred about 150 + 25.
    EXPECT_EQ(texte[2].Prim.Text.Reference, TPoint(150 + 25 - breite / 2, 142));

    // Beyond the table's 100 rows and 20 columns nothing is written.
    dc.Clear();
    // Row 99 is the last one, and two rows from there would need a border 101. The call is dropped
    // as a whole, not shortened to one row.
    W->TabellenzeileSchreiben(dc, 99, 3, 2, ausrichtung, 1);
    // End border 21 exceeds the 20 columns; in the next call the first column, 20, is already past
    // the last index, 19.
    W->ZelleSchreiben(dc, 0, 21, 0, 1, 0, 1);
    W->ZelleSchreiben(dc, 20, 21, 0, 1, 0, 1);
    W->ZellentextSetzen(20, "nichts");
    EXPECT_TRUE(dc.Records().empty());
    // The comparison with a std::string compares the characters; two plain char pointers would be
    // compared by address.
    EXPECT_EQ(W->ZellentextVon(20), std::string());
    // A text longer than its buffer is cut at its end.
    W->ZellentextSetzen(0, std::string(3000, 'x'));
    // The buffer holds 2048 bytes, the last of them for the terminating zero.
    EXPECT_EQ(std::strlen(W->ZellentextVon(0)), 2047u);
}

// First a text block that finds its own height, then the three table frames, which differ only in
// the row where they end.
TEST_F(TSeitenelementeTest, TextBlocksMeasureThemselvesAndTablesGetTheirFrames)
{
    TRecordingDC dc;
    Block();
    W->TextblockZeichnen(dc, "Zwei Zeilen\nText", 1);
    // The text stands 5 pixels inside the block's left edge at 50.
    EXPECT_EQ(W->AktBlock.Inhalt.left, 55);
    EXPECT_GT(W->AktBlock.Hoehe, 0);
    EXPECT_EQ(W->AktBlock.Rechteck.bottom, 100 + W->AktBlock.Hoehe);
    ASSERT_EQ(Art(dc, TKind::FillRect).size(), 1u);
    // The last argument of 1 asks for a frame, drawn as four separate edges; each line of the text
    // is recorded as a text of its own.
    EXPECT_EQ(Art(dc, TKind::LineTo).size(), 4u);
    EXPECT_EQ(Art(dc, TKind::Text).size(), 2u);

    dc.Clear();
    Block();
    // The frame methods take no counts as arguments, so the table's size has to be set in these
    // fields beforehand.
    W->AnzahlZeilen = 3;
    W->AnzahlSpalten = 2;
    W->TabelleZeichnen(dc, 3, 2, 0);
    const int a[2] = {0, 0};
    for (int r = 0; r < 3; ++r) W->TabellenzeileSchreiben(dc, r, 2, 1, a, 0);
    // Drops the records of the rows, so that the twelve lines counted below are those of the three
    // frames, four edges each.
    dc.Clear();
    W->TabellenrahmenZeichnen(dc);
    W->TabellenrahmenOhneLetzteZeile(dc);
    W->TabellenrahmenBisZeile(dc, 0);
    const auto l = Art(dc, TKind::LineTo);
    ASSERT_EQ(l.size(), 12u);
    // The second edge of each frame is the right one, at x = 150. It ends at 142 for the whole
    // table, at 128 without the last row, and at 114 for the frame up to row 0, so the row passed
    // is itself included.
    EXPECT_EQ(l[1].Prim.Points, (std::vector<TPoint>{{150, 100}, {150, 142}}));
    EXPECT_EQ(l[5].Prim.Points, (std::vector<TPoint>{{150, 100}, {150, 128}}));
    EXPECT_EQ(l[9].Prim.Points, (std::vector<TPoint>{{150, 100}, {150, 114}}));
}

// Compares kind, rectangle and pen of the shapes drawn for combinations of frame, logo and page.
TEST_F(TSeitenelementeTest, TheFrameFollowsItsKindAndTheLogoBox)
{
    const TRect d = W->Druckbereich;
    W->LogoHoehe = 76;
    // Box and rest share the edge at top + 76, so the two shapes together cover the print area
    // without a gap.
    const TRect box(d.left, d.top, d.right, d.top + 76), rest(d.left, d.top + 76, d.right, d.bottom);
    struct Form {
        TKind art;
        TRect rect;
    };
    struct Case {
        const char* name;
        int umrandung, rahmenart, logo, plazierung, seite;
        std::vector<Form> formen;
    };
    // Kinds 1 and 3 split the page at the logo box, but only where the logo is shown: with
    // Plazierung 1 also on later pages, with 0 on page 1 alone. Kind 2 stays in one piece even
    // with a logo.
    const Case cases[] = {
        {"defaults", 1, 0, 0, 1, 0, {{TKind::Rectangle, d}}},
        {"no frame whatever the kind", 0, 1, 1, 1, 0, {}},
        {"kind 1 without logo", 1, 1, 0, 1, 0, {{TKind::Rectangle, d}}},
        {"kind 1 with the logo box", 1, 1, 1, 1, 3, {{TKind::Rectangle, box}, {TKind::Rectangle, rest}}},
        {"kind 1, logo on page 1 only, page 1", 1, 1, 1, 0, 0, {{TKind::Rectangle, box}, {TKind::Rectangle, rest}}},
        {"kind 1, logo on page 1 only, page 2", 1, 1, 1, 0, 1, {{TKind::Rectangle, d}}},
        {"kind 2 rounded", 1, 2, 1, 1, 0, {{TKind::RoundRect, d}}},
        {"kind 3 with the logo box", 1, 3, 1, 1, 0, {{TKind::RoundRect, box}, {TKind::RoundRect, rest}}},
        {"unknown kind", 1, 7, 0, 1, 0, {}},
    };
    for (const Case& c : cases) {
        TRecordingDC dc;
        W->SeitenGroessen->Seitenumrandung = c.umrandung;
        W->RahmenGroessen->Rahmenart = c.rahmenart;
        W->LogoGroessen->LogoInclude = c.logo;
        W->LogoGroessen->Plazierung = c.plazierung;
        W->Text->SichtbareSeite = c.seite;
        W->SeitenrahmenZeichnen(dc, 1);
        W->SeitenrahmenZeichnen(dc, 0); // draws nothing
        // The shapes are compared by index below, so a wrong number of records has to end the test
        // here.
        ASSERT_EQ(dc.Records().size(), c.formen.size()) << c.name;
        for (size_t i = 0; i < c.formen.size(); ++i) {
            const auto& r = dc.Records()[i];
            EXPECT_EQ(r.Prim.Kind, c.formen[i].art) << c.name;
            EXPECT_EQ(r.Prim.Rect, c.formen[i].rect) << c.name;
            EXPECT_EQ(r.State.Pen, TPen(TColor(255, 0, 0), 1)) << c.name; // the default red of width 1
            if (r.Prim.Kind == TKind::RoundRect) EXPECT_EQ(r.Prim.Corner, TSize(25, 25));
        }
        // The frame must hand the device back with its former pen, or later drawing would come out
        // in the frame's colour.
        EXPECT_EQ(dc.GetPen(), TRecordingDC().GetPen());
    }
}

// Header and footer boxes are 30 pixels high and keep 10 pixels from the sides of the print area;
// the text may run over its box without being cut.
TEST_F(TSeitenelementeTest, HeaderAndFooterSitInTheirBoxesUnclipped)
{
    const TRect d = W->Druckbereich;
    W->LogoHoehe = 76;
    W->LogoGroessen->LogoInclude = 1;
    W->LogoGroessen->Plazierung = 0;
    // Entries 0 to 2 are the header's left, middle and right text, 3 to 5 the same for the footer.
    W->Kopfzeilentexte = {"Links", "Mitte", "Rechts ganz lang", "Fuss links", "", "Seite 2 von 10"};
    struct Case {
        int seite, oben;
    };
    // The logo is on page 1 only, so the header starts 76 pixels lower there and at the very top
    // of the print area on page 2.
    for (const Case c : {Case{0, d.top + 76}, Case{1, d.top}}) {
        TRecordingDC dc;
        W->Text->SichtbareSeite = c.seite;
        W->KopfzeileZeichnen(dc, 1);
        const auto texte = Art(dc, TKind::Text);
        ASSERT_EQ(texte.size(), 3u) << c.seite;
        // Text widths depend on the selected font; the expected box has to be measured in the
        // header's own font.
        dc.SelectObject(W->TextGroessen->Fonts[TBtTextGroessen::Kopfzeile]);
        // The left box is 10 pixels wider than its text, whereas the right box of the footer
        // further down is exactly as wide as its text.
        const int wl = dc.GetTextExtent("Links").cx + 10;
        EXPECT_EQ(texte[0].Prim.Text.DrawTextRect, TRect(d.left + 10, c.oben, d.left + 10 + wl, c.oben + 30));
        for (const auto& t : texte) {
            EXPECT_TRUE(t.Prim.Text.DrawTextFormat & DT_NOCLIP);
            EXPECT_FALSE(t.Prim.Text.TextClip.has_value());
        }
        const auto linie = Art(dc, TKind::LineTo);
        ASSERT_EQ(linie.size(), 1u);
        EXPECT_EQ(linie[0].Prim.Points, (std::vector<TPoint>{{d.left + 10, c.oben + 30}, {d.right - 10, c.oben + 30}}));
    }
    TRecordingDC dc;
    W->FusszeileZeichnen(dc, 1);
    const auto texte = Art(dc, TKind::Text);
    ASSERT_EQ(texte.size(), 2u); // the empty middle text draws nothing
    dc.SelectObject(W->TextGroessen->Fonts[TBtTextGroessen::Fusszeile]);
    const int wr = dc.GetTextExtent("Seite 2 von 10").cx;
    EXPECT_EQ(texte[1].Prim.Text.DrawTextRect, TRect(d.right - 10 - wr, d.bottom - 30, d.right - 10, d.bottom));
    // The header's line runs along the lower edge of its box, the footer's along the upper edge,
    // so both separate their text from the page's content.
    EXPECT_EQ(Art(dc, TKind::LineTo)[0].Prim.Points,
              (std::vector<TPoint>{{d.left + 10, d.bottom - 30}, {d.right - 10, d.bottom - 30}}));
}

// Counts the recorded texts: one in the header and one in the footer give 2, and a cover page
// gives 0. Kinds 0 and 21 have a cover on their first page; kind 1 has none, and the second page
// of kind 0 is an ordinary one.
TEST_F(TSeitenelementeTest, CoverPagesHaveNoHeaderOrFooter)
{
    W->SeitenGroessen->Kopfzeile = 1;
    W->SeitenGroessen->Fusszeile = 1;
    W->Kopfzeilentexte = {"K", "", "", "F", "", ""};
    struct Case {
        int art, seite;
        size_t texte;
    };
    for (const Case c : {Case{0, 0, 0}, Case{21, 0, 0}, Case{0, 1, 2}, Case{1, 0, 2}, Case{6, 2, 2}}) {
        TRecordingDC dc;
        W->Art = c.art;
        W->Text->SichtbareSeite = c.seite;
        W->VorBlock = TBlock();
        W->VorBlock.Nummer = 0;
        // Block pages count from 1 and the case's page from 0; both blocks are thus placed on the
        // shown page.
        W->VorBlock.Seite = c.seite + 1;
        W->AktBlock = TBlock();
        W->AktBlock.Nummer = 1;
        W->AktBlock.Seite = c.seite + 1;
        W->SeitenelementeZeichnen(dc, 1);
        EXPECT_EQ(Art(dc, TKind::Text).size(), c.texte) << c.art << " " << c.seite;
    }
}

// The type holds only the numbers of its placed windows, and the sums are built from the variant's
// windows with these numbers. Index 0 takes H_T[0] and Q_SMonat, index 1 takes H_T[1] and
// Q_SVereinfacht.
TEST_F(TSeitenelementeTest, WindowSumsAddThePlacedWindowsOfATypeByTheProcedureInForce)
{
    TProjekt& v = *W->Projekt->AktVariante;
    TRFenster typ;
    const double werte[2][5] = {{2.5, 3.0, 4.0, 100.0, 90.0}, {1.5, 2.0, 2.5, 50.0, 40.0}}; // A, H_T[0], H_T[1], Q_S
    for (int i = 0; i < 2; ++i) {
        auto* f = new TPFenster();
        f->Nummer = static_cast<int16_t>(900 + i);
        f->GesamtNettoFlaeche = werte[i][0];
        f->H_T[0] = werte[i][1];
        f->H_T[1] = werte[i][2];
        f->Q_SMonat = werte[i][3];
        f->Q_SVereinfacht = werte[i][4];
        v.PFensterListe.Add(f);
        typ.PFensterListe.Add(TTypNummer(TTypNummer::Fenster, f->Nummer));
    }
    // A number without a window must be passed over and leave the sums as they are.
    typ.PFensterListe.Add(TTypNummer(TTypNummer::Fenster, 999)); // no such placed window
    struct Case {
        int verfahren;
        double a, ht, qs;
    };
    // The + 1 is the starting value: 2.5 + 1.5 + 1 for the area with either index, 3.0 + 2.0 + 1
    // against 4.0 + 2.5 + 1 for H_T.
    for (const Case c : {Case{0, 4.0 + 1, 5.0 + 1, 150.0 + 1}, Case{1, 4.0 + 1, 6.5 + 1, 130.0 + 1}}) {
        v.Verfahrensindex = c.verfahren;
        double a = 1, ht = 1, qs = 1; // the sums are not reset
        W->FassadenFensterSummieren(typ, a, ht, qs);
        EXPECT_DOUBLE_EQ(a, c.a) << c.verfahren;
        EXPECT_DOUBLE_EQ(ht, c.ht) << c.verfahren;
        EXPECT_DOUBLE_EQ(qs, c.qs) << c.verfahren;
    }
}

// A stored index outside the pair, or the tables' procedure marked, must give one procedure on
// every page of the proof: the window sums, the verdict text and the component page's window row.
TEST_F(TSeitenelementeTest, AnIndexOutOfRangeOrTheTablesProcedureGivesOneProcedureOnEveryPage)
{
    TProjekt& v = *W->Projekt->AktVariante;
    TRFenster typ;
    auto* f = new TPFenster();
    f->Nummer = 900;
    f->GesamtNettoFlaeche = 2.5;
    f->H_T[0] = 3.0;
    f->H_T[1] = 4.5;
    f->Q_SMonat = 100.0;
    f->Q_SVereinfacht = 90.0;
    v.PFensterListe.Add(f);
    typ.PFensterListe.Add(TTypNummer(TTypNummer::Fenster, f->Nummer));
    v.PruefungGesamt[0] = 1; // the monthly balance's proof is met, the simplified one's is not
    v.PruefungGesamt[1] = 0;
    struct Case {
        int32_t verfahren;
        int16_t tabellen;
        int erwartet; // the procedure every page names
    };
    // An index outside 0 and 1, such as 7 or -3, falls back to 0. Marked tables win over the
    // index: 0 with the mark gives 1, and so does 7.
    for (const Case c : {Case{0, 0, 0}, Case{1, 0, 1}, Case{7, 0, 0}, Case{-3, 0, 0}, Case{0, 1, 1}, Case{7, 1, 1},
                         Case{1, 2, 1}}) {
        SCOPED_TRACE(::testing::Message() << c.verfahren << " " << c.tabellen);
        v.Verfahrensindex = c.verfahren;
        v.Tabellenverfahren = c.tabellen;
        // The result is used as an index into pairs of values below, so the case must not go on
        // with a wrong one.
        ASSERT_EQ(v.GueltigerVerfahrensindex(), c.erwartet);

        double a = 0, ht = 0, qs = 0;
        W->FassadenFensterSummieren(typ, a, ht, qs);
        EXPECT_DOUBLE_EQ(ht, f->H_T[c.erwartet]);
        EXPECT_DOUBLE_EQ(qs, c.erwartet == 0 ? f->Q_SMonat : f->Q_SVereinfacht);

        TRecordingDC dc;
        W->NachweisErgebnisZeichnen(dc, 0);
        const std::string verdict = W->Titeltext.data();
        // Only the proof at index 1 fails, so the words for "not met" in the verdict reveal which
        // procedure was used. The text is in a single-byte character set, where FC is the u
        // umlaut.
        EXPECT_EQ(verdict.find("nicht erf\xFCllt") == std::string::npos, c.erwartet == 0) << verdict;

        TTabellenzeile z(13);
        ASSERT_TRUE(FormatBauteilDaten(W->Projekt, TTypNummer(TTypNummer::Fenster, f->Nummer), langtabellen::BauteilartNamen(), z,
                                       1.0e5));
        // Field 11 shows the H_T of the procedure in force, with two decimals and a trailing
        // blank: 3.0 or 4.5.
        EXPECT_EQ(std::string(z[11]), c.erwartet == 0 ? "3,00 " : "4,50 ");
    }
}

// A page with a grid table, a text block, the frame with its logo box, the logo, header and
// footer, rendered as the user sees and prints it.
TEST_F(TSeitenelementeTest, APageWithAllItsFurnitureRenders)
{
    QImage logo(200, 60, QImage::Format_RGB32);
    // A logo of one colour lets a single pixel prove later that it was drawn and where.
    logo.fill(QColor(30, 90, 200));
    const std::string png = Datei("logo.png");
    ASSERT_TRUE(logo.save(QString::fromStdString(png)));
    W->LogoGroessen->LogoInclude = 1;
    W->LogoGroessen->Plazierung = 1;
    W->LogoGroessen->Orientierung = 2;
    std::strcpy(W->LogoGroessen->LogoFilename, png.c_str());
    // Comes after the settings above, which name the picture and its place.
    W->LogoEinrichten();
    ASSERT_NE(W->FirmenLogo, nullptr);
    W->RahmenGroessen->Rahmenart = 1;
    W->SeitenGroessen->Kopfzeile = 1;
    W->SeitenGroessen->Fusszeile = 1;
    W->Text->SichtbareSeite = 1;
    W->Text->Seitenanzahl = 3;
    TKopfzeileData daten;
    daten.Seitenformat = 3;
    daten.Datumsformat = 2;
    daten.Vorlagen = {"&[Projekt]", "&[Variante]", "&[Datum]", "&[Datei]", "", "&[Seite]"};
    W->KopfFusszeilenKontextSetzen();
    // The templates are copied first, because the replacement works on the text in place.
    for (size_t i = 0; i < 6; ++i) {
        W->Kopfzeilentexte[i] = daten.Vorlagen[i];
        W->PlatzhalterErsetzen(W->Kopfzeilentexte[i], W->KopfFusszeilenKontext, daten, false);
    }
    // The shown page has index 1 and is therefore numbered 2, out of the 3 set above.
    EXPECT_EQ(W->Kopfzeilentexte[5], "Seite 2 von 3");
    EXPECT_EQ(W->Kopfzeilentexte[3], W->Projekt->GetFileName(1));

    // One drawing routine serves both the picture and the PDF, so the two outputs show the same
    // page.
    auto seite = [&](TDC& dc) {
        const TRect d = W->Druckbereich;
        // A new QImage has undefined contents, so the page needs its white ground before anything
        // else is drawn.
        dc.FillRect(TRect(0, 0, 891, 1260), TBrush(TColor(255, 255, 255)));
        // As the window's Paint and the dispatcher set the context up.
        dc.SetBkMode(TRANSPARENT);
        dc.SelectObject(W->TextGroessen->Fonts[TBtTextGroessen::Tabelle]);
        W->VorBlock = TBlock();
        W->AktBlock = TBlock();
        W->AktBlock.Nummer = 1;
        W->AktBlock.Seite = 2;
        // The previous block lies on page 1 and the current one on page 2, which makes the current
        // block the first of the shown page.
        W->VorBlock.Seite = 1;
        W->Text->SichtbareSeite = 1;
        W->SeitenelementeZeichnen(dc, 1);
        // Leaves room for the logo, the header's 30 pixels and a gap of 20.
        const int oben = d.top + W->LogoHoehe + 50;
        W->AktBlock.Rechteck = W->AktBlock.Inhalt = TRect(d.left + 10, oben, d.right - 10, oben);
        // The literal is split after \xe4 because the c that follows would otherwise be read as a
        // further hex digit; the same holds for \xdf before the e in a name below.
        W->TextblockZeichnen(dc, "Die Tabelle zeigt die Bauteile der Variante mit ihren Fl\xe4" "chen und U-Werten.", 1);
        // The text block knows its lower edge only once it has been drawn, so the table's position
        // cannot be worked out earlier.
        const int tabelle = W->AktBlock.Rechteck.bottom + 20;
        W->AktBlock.Rechteck = W->AktBlock.Inhalt = TRect(d.left + 10, tabelle, d.right - 10, tabelle);
        std::array<double, 20> layout{};
        // Column shares count from index 1; entry 0 stays unused. The four shares add up to 100.
        layout[1] = 40;
        layout[2] = 20;
        layout[3] = 20;
        layout[4] = 20;
        W->SpaltenbreitenSetzen(layout, 4);
        W->AnzahlZeilen = 4;
        W->AnzahlSpalten = 4;
        W->TabelleZeichnen(dc, 4, 4, 1);
        const char* kopf[4] = {"Bauteil", "A [m\xb2]", "U [W/m\xb2K]", "H [W/K]"};
        // Despite the array's name, 1 aligns to the right: the names stand left and the numbers
        // right.
        const int mitte[4] = {0, 1, 1, 1};
        for (int i = 0; i < 4; ++i) W->ZellentextSetzen(i, kopf[i]);
        W->TabellenzeileSchreiben(dc, 0, 4, 1, mitte, 1);
        const double werte[3][3] = {{120.5, 0.24, 28.92}, {35.25, 1.3, 45.825}, {1234567.0, 0.2, 246913.4}};
        const char* namen[3] = {"Au\xdf" "enwand", "Fenster", "Dach"};
        for (int r = 0; r < 3; ++r) {
            W->ZellentextSetzen(0, namen[r]);
            // Cell 0 holds the name, so the three numbers go into cells 1 to 3.
            for (int c = 0; c < 3; ++c) W->ZahlInZelle(c + 1, werte[r][c]);
            W->TabellenzeileSchreiben(dc, r + 1, 4, 1, mitte, 0);
        }
        W->TabellenrahmenZeichnen(dc);
    };
    QImage bild(891, 1260, QImage::Format_RGB32);
    {
        // The inner scope ends the device context before the picture is saved and its pixels are
        // read.
        TDC dc(bild);
        seite(dc);
    }
    ASSERT_TRUE(bild.save(QStringLiteral("seitenelemente.png")));
    // The logo box's lower line in the frame's red across the page, the logo on the right.
    const TRect d = W->Druckbereich;
    EXPECT_EQ(bild.pixelColor(d.left + 300, d.top + W->LogoHoehe), QColor(255, 0, 0));
    // Orientierung 2 puts the logo on the right, so its blue must be found 60 pixels from the
    // right edge.
    EXPECT_EQ(bild.pixelColor(d.right - 60, d.top + 30), QColor(30, 90, 200));
    {
        // Going out of scope destroys the context first and then the writer, which completes the
        // file; the size and content checks below need it finished.
        QPdfWriter schreiber(QStringLiteral("seitenelemente.pdf"));
        schreiber.setPageSize(QPageSize(QPageSize::A4));
        schreiber.setPageMargins(QMarginsF(0, 0, 0, 0));
        // At 108 dots per inch an A4 page measures about 893 by 1263 units, so the 891 by 1260
        // layout fits without scaling.
        schreiber.setResolution(108);
        TDC dc(schreiber);
        // Marks the output as printing for this drawing only; it is reset afterwards so the sheet
        // goes back to its screen state.
        W->Text->Drucken = 1;
        seite(dc);
        W->Text->Drucken = 0;
    }
    EXPECT_GT(std::filesystem::file_size("seitenelemente.pdf"), 1000u);
    EXPECT_EQ(PdfZahlbefunde("seitenelemente.pdf"), std::vector<std::string>{});
}

} // namespace
