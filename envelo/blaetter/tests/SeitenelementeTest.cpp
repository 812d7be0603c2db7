// The drawing primitives, the page frame, header and footer of a project sheet on the
// recording device, and a page with all of them rendered.

#include "EnveloTestHilfen.h"

#include "blaetter/Datenblattfenster.h"
#include "blaetter/TProgrammDatenblaetter.h"

#include "dewpoint/text/TText.h"
#include "einstellungen/TZahlenDarstellungGroessen.h"
#include "gdi/RecordingBackend.h"
#include "owl/TMDI.h"
#include "programm/TProgrammZustand.h"
#include "toolbelt/QVRSprintf.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using gdi::TKind;

class TSeitenelementeTest : public TEnveloTest {
protected:
    void SetUp() override
    {
        TEnveloTest::SetUp();
        const std::string projekt = Datei("Haus.pbt");
        BeispielprojektKopieren(projekt);
        Starten(projekt);
        ASSERT_TRUE(Zustand().ProjektOffen());
        Blaetter = std::make_unique<TProgrammDatenblaetter>(&Zustand());
        DatenblaetterSetzen(Blaetter.get());
        W = dynamic_cast<TDatenWindow*>(Datenblaetter().Einzelblatt(*Rahmen()->GetClientWindow(), "Blatt", BlattProjekt));
        ASSERT_NE(W, nullptr);
        SetSPRINTFCharacters('.', ',');
    }
    void TearDown() override
    {
        for (TMDIChild* k : Rahmen()->GetClientWindow()->GetMDIChildren())
            if (dynamic_cast<TDatenWindow*>(k)) {
                k->Destroy();
                delete k;
            }
        ProcessPendingEvents();
        DatenblaetterSetzen(nullptr);
        TEnveloTest::TearDown();
    }
    // A block on the shown page at (50, 100), 700 wide; columns of 10 character widths.
    void Block(int tabellenart = 0)
    {
        W->AktBlock = TBlock();
        W->AktBlock.Rechteck = W->AktBlock.Inhalt = TRect(50, 100, 750, 100);
        W->AktBlock.Tabellenart = tabellenart;
        W->AktBlock.Seite = W->Text->SichtbareSeite + 1;
        W->Spaltenbreite.fill(10.0);
    }
    static std::vector<gdi::TRecord> Art(const TRecordingDC& dc, TKind art)
    {
        std::vector<gdi::TRecord> r;
        for (const auto& x : dc.Records())
            if (x.Prim.Kind == art) r.push_back(x);
        return r;
    }
    std::unique_ptr<TProgrammDatenblaetter> Blaetter;
    TDatenWindow* W = nullptr;
};

TEST_F(TSeitenelementeTest, NumbersInCellsSwitchToTheExponentFormAtTheLimit)
{
    struct Case {
        int grenze;
        double wert;
        const char* text;
    };
    const Case cases[] = {
        {100000, 100000.0, "  1E+05 "},          {100000, 99999.99, " 99.999,99 "},
        {100000, 12345678.0, "  1.235E+07 "},    {100000, -5.0e6, " -5.000.000,00 "},
        {1000, 1000.0, "   1000 "},              {1000, 999.5, " 999,50 "},
        {1000, 0.125, " 0,13 "},
    };
    for (const Case& c : cases) {
        W->ZahlenGroessen->ExponentLimit = c.grenze;
        W->ZahlInZelle(3, c.wert);
        EXPECT_STREQ(W->ZellentextVon(3), c.text) << c.wert;
    }
}

TEST_F(TSeitenelementeTest, TheGridLaysOutTheBlockAndDrawsEveryLine)
{
    TRecordingDC dc;
    Block();
    W->TabelleZeichnen(dc, 3, 4, 1);
    EXPECT_EQ(W->ZeileY[3], 100 + 3 * 14);
    EXPECT_EQ(W->SpalteX[4], 50 + 4 * 50);
    EXPECT_EQ(W->AktBlock.InhaltHoehe, 42);
    EXPECT_EQ(W->AktBlock.Hoehe, 42);
    EXPECT_EQ(Art(dc, TKind::LineTo).size(), 4u + 5u);
    // Plain tables put their handles into the set of kind 2.
    EXPECT_EQ(W->Spaltengrenzen[1][0], TRect(97, 100, 103, 142));
    EXPECT_EQ(W->Spaltengrenzen[1][4], TRect());

    // No rows: a height of 0, one line along row border 0, column lines of length 0.
    dc.Clear();
    Block();
    W->TabelleZeichnen(dc, 0, 2, 1);
    EXPECT_EQ(W->AktBlock.InhaltHoehe, 0);
    const auto linien = Art(dc, TKind::LineTo);
    ASSERT_EQ(linien.size(), 4u);
    EXPECT_EQ(linien[0].Prim.Points, (std::vector<TPoint>{{50, 100}, {150, 100}}));
    for (size_t i = 1; i < 4; ++i) EXPECT_EQ(linien[i].Prim.Points[0], linien[i].Prim.Points[1]);

    // More rows and columns than the table holds are cut to 100 and 20.
    dc.Clear();
    Block();
    W->TabelleZeichnen(dc, 150, 25, 0);
    EXPECT_EQ(W->AktBlock.InhaltHoehe, 100 * 14);
    EXPECT_TRUE(dc.Records().empty());
    const TRecordingDC frisch; // pen and font as before
    EXPECT_EQ(dc.GetPen(), frisch.GetPen());
    EXPECT_STREQ(dc.GetFont().GetLogFont().lfFaceName, frisch.GetFont().GetLogFont().lfFaceName);
    EXPECT_EQ(dc.GetFont().GetLogFont().lfHeight, frisch.GetFont().GetLogFont().lfHeight);
}

TEST_F(TSeitenelementeTest, PageEditModeMarksTheBordersOfResizableTables)
{
    struct Case {
        int bearbeiten, tabellenart;
        size_t dreiecke;
    };
    for (const Case c : {Case{1, 3, 6}, Case{1, 0, 0}, Case{0, 3, 0}}) {
        TRecordingDC dc;
        W->Bearbeiten = c.bearbeiten;
        Block(c.tabellenart);
        W->TabelleZeichnen(dc, 2, 5, 0);
        const auto d = Art(dc, TKind::Polygon);
        ASSERT_EQ(d.size(), c.dreiecke) << c.tabellenart;
        if (d.empty()) continue;
        EXPECT_EQ(d[5].Prim.Points, (std::vector<TPoint>{{297, 94}, {303, 94}, {300, 100}}));
        EXPECT_EQ(d[0].State.Brush, TBrush(TColor(0, 0, 0)));
        EXPECT_EQ(W->Spaltengrenzen[2][4], TRect(297, 100, 303, 128)); // kind 3's handles
    }
    W->Bearbeiten = 0;
}

TEST_F(TSeitenelementeTest, CellsAreAlignedInsideTheirBorders)
{
    struct Case {
        bool einzeilig;
        int ausrichtung;
        unsigned format; // 0: no text
        TRect rect;
    };
    const Case cases[] = {
        {false, 0, DT_WORDBREAK, {105, 119, 195, 137}},
        {false, 2, DT_WORDBREAK | DT_CENTER, {105, 119, 195, 137}},
        {false, 1, DT_WORDBREAK | DT_RIGHT, {105, 119, 195, 137}},
        {true, 0, DT_SINGLELINE | DT_VCENTER | DT_LEFT, {100, 114, 200, 142}},
        {true, 2, DT_SINGLELINE | DT_VCENTER | DT_CENTER, {100, 114, 200, 142}},
        {true, 1, DT_SINGLELINE | DT_VCENTER | DT_RIGHT, {100, 114, 200, 142}},
        {false, 7, 0, {105, 119, 195, 137}},
    };
    for (const Case& c : cases) {
        TRecordingDC dc;
        Block();
        W->TabelleZeichnen(dc, 4, 4, 0);
        W->ZellentextSetzen(1, "ein Text, der breiter ist als seine Zelle");
        if (c.einzeilig) W->ZelleSchreibenEinzeilig(dc, 1, 3, 1, 2, c.ausrichtung, 1);
        else W->ZelleSchreiben(dc, 1, 3, 1, 2, c.ausrichtung, 1);
        EXPECT_EQ(W->ZelleAn(1, 1), c.rect);
        ASSERT_EQ(Art(dc, TKind::FillRect).size(), 1u);
        const auto texte = Art(dc, TKind::Text);
        if (!c.format) {
            EXPECT_TRUE(texte.empty());
            continue;
        }
        ASSERT_FALSE(texte.empty()) << c.ausrichtung;
        for (const auto& t : texte) {
            EXPECT_EQ(t.Prim.Text.DrawTextFormat, c.format);
            EXPECT_TRUE(t.Prim.Text.TextClip.has_value()); // clipped at the cell's border
        }
    }
    // A block on another page lays its cells out and draws nothing.
    TRecordingDC dc;
    Block();
    W->AktBlock.Seite = 7;
    W->TabelleZeichnen(dc, 2, 2, 0);
    W->ZelleSchreiben(dc, 0, 1, 0, 1, 0, 1);
    EXPECT_EQ(W->ZelleAn(0, 0), TRect(55, 105, 95, 109));
    EXPECT_TRUE(dc.Records().empty());
}

TEST_F(TSeitenelementeTest, RowsGrowTheBlockAndStayWithinTheTable)
{
    TRecordingDC dc;
    Block();
    W->TabelleZeichnen(dc, 100, 3, 0);
    W->AktBlock.Inhalt.bottom = 100;
    const int ausrichtung[3] = {0, 1, 2};
    for (int i = 0; i < 3; ++i) W->ZellentextSetzen(i, "Wand");
    W->TabellenzeileAusgeben(dc, 2, 3, 1, ausrichtung, 0);
    EXPECT_EQ(W->AktBlock.InhaltHoehe, 3 * 14);
    const auto texte = Art(dc, TKind::Text);
    ASSERT_EQ(texte.size(), 3u);
    EXPECT_EQ(texte[0].Prim.Text.Reference, TPoint(50, 142));
    EXPECT_EQ(texte[1].Prim.Text.Reference, TPoint(150, 142));
    const int breite = dc.GetTextExtent("Wand").cx;
    EXPECT_EQ(texte[2].Prim.Text.Reference, TPoint(150 + 25 - breite / 2, 142));

    // Beyond the table's 100 rows and 20 columns nothing is written.
    dc.Clear();
    W->TabellenzeileSchreiben(dc, 99, 3, 2, ausrichtung, 1);
    W->ZelleSchreiben(dc, 0, 21, 0, 1, 0, 1);
    W->ZelleSchreiben(dc, 20, 21, 0, 1, 0, 1);
    W->ZellentextSetzen(20, "nichts");
    EXPECT_TRUE(dc.Records().empty());
    EXPECT_EQ(W->ZellentextVon(20), std::string());
    // A text longer than its buffer is cut at its end.
    W->ZellentextSetzen(0, std::string(3000, 'x'));
    EXPECT_EQ(std::strlen(W->ZellentextVon(0)), 2047u);
}

TEST_F(TSeitenelementeTest, TextBlocksMeasureThemselvesAndTablesGetTheirFrames)
{
    TRecordingDC dc;
    Block();
    W->TextblockZeichnen(dc, "Zwei Zeilen\nText", 1);
    EXPECT_EQ(W->AktBlock.Inhalt.left, 55);
    EXPECT_GT(W->AktBlock.Hoehe, 0);
    EXPECT_EQ(W->AktBlock.Rechteck.bottom, 100 + W->AktBlock.Hoehe);
    ASSERT_EQ(Art(dc, TKind::FillRect).size(), 1u);
    EXPECT_EQ(Art(dc, TKind::LineTo).size(), 4u);
    EXPECT_EQ(Art(dc, TKind::Text).size(), 2u);

    dc.Clear();
    Block();
    W->AnzahlZeilen = 3;
    W->AnzahlSpalten = 2;
    W->TabelleZeichnen(dc, 3, 2, 0);
    const int a[2] = {0, 0};
    for (int r = 0; r < 3; ++r) W->TabellenzeileSchreiben(dc, r, 2, 1, a, 0);
    dc.Clear();
    W->TabellenrahmenZeichnen(dc);
    W->TabellenrahmenOhneLetzteZeile(dc);
    W->TabellenrahmenBisZeile(dc, 0);
    const auto l = Art(dc, TKind::LineTo);
    ASSERT_EQ(l.size(), 12u);
    EXPECT_EQ(l[1].Prim.Points, (std::vector<TPoint>{{150, 100}, {150, 142}}));
    EXPECT_EQ(l[5].Prim.Points, (std::vector<TPoint>{{150, 100}, {150, 128}}));
    EXPECT_EQ(l[9].Prim.Points, (std::vector<TPoint>{{150, 100}, {150, 114}}));
}

} // namespace
