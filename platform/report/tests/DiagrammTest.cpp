/*
 * Draws charts through TBerichtDokument onto a recording device and checks the recorded primitives
 * instead of pixels. InFarbe finds a data column by its colour and gives its vertical extent,
 * HatText looks for a label by its exact text. The axis test asks TBerichtDiagramm for its value
 * axis directly, without a document or a page.
 */
#include "BerichtTestHilfen.h"

#include "report/TBerichtDokument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

using namespace berichttest;

namespace {

// The start values are the wrong way round so that the first point replaces both. With Anzahl 0
// the extent means nothing, so check the count first.
struct TBereich {
    int Oben = INT_MAX, Unten = INT_MIN, Anzahl = 0;
};

// The vertical extent of the polygons and polylines drawn in the colour (brush or pen).
TBereich InFarbe(const std::vector<gdi::TRecord>& records, const TColor& farbe)
{
    TBereich b;
    for (const auto& r : records) {
        // Filled shapes are matched by their brush and lines by their pen, so one helper serves
        // bars, pie pieces and line charts.
        const bool polygon = r.Prim.Kind == gdi::TKind::Polygon && r.State.Brush.GetColor() == farbe;
        const bool linie = r.Prim.Kind == gdi::TKind::Polyline && r.State.Pen.GetColor() == farbe;
        if (!polygon && !linie) continue;
        ++b.Anzahl;
        for (const TPoint& p : r.Prim.Points) b.Oben = std::min(b.Oben, p.y), b.Unten = std::max(b.Unten, p.y);
    }
    return b;
}

// Compares the whole text in UTF-8: "0" does not match a label "100".
bool HatText(const std::vector<gdi::TRecord>& records, const std::string& text)
{
    return std::any_of(records.begin(), records.end(),
                       [&](const gdi::TRecord& r) { return r.Prim.Kind == gdi::TKind::Text && r.Prim.Text.Utf8 == text; });
}

// The tests tell the data columns apart by these colours alone, so they must differ from each
// other.
const TColor Rot(208, 50, 50), Gruen(0, 192, 0), Blau(0, 0, 255);

} // namespace

TEST(Diagramm, EachChartTypeDrawsNegativeValuesBelowTheZeroLine)
{
    App();
    struct TFall {
        int Art;
        const char* Bild;
    };
    for (const TFall f : {TFall{5, "bericht_balken.png"}, TFall{1, "bericht_linien.png"}, TFall{9, "bericht_torte.png"}}) {
        TBerichtDokument d;
        d.OpenDoc();
        ASSERT_TRUE(d.InitCharts());
        // A line needs several points, so the line chart gets 31 rows, the others one. The last
        // row, z = 30, holds 90, -46 and 100.
        const int zeilen = f.Art == 1 ? 31 : 1;
        TBerichtDiagrammDaten* daten = d.ChartDataCreate(3, zeilen);
        d.ChartDataAddLegend(daten, "Gewinne");
        d.ChartDataAddLegend(daten, "Verluste");
        d.ChartDataAddLegend(daten, "Bedarf");
        for (int z = 0; z < zeilen; ++z) {
            d.ChartDataAddValue(daten, 0, 60 + z);
            d.ChartDataAddValue(daten, 1, -31 - z / 2.0);
            d.ChartDataAddValue(daten, 2, 100);
        }
        d.ChartDataSetColor(daten, 0, Gruen);
        d.ChartDataSetColor(daten, 1, Rot);
        d.ChartDataSetColor(daten, 2, Blau);
        // Below the lowest value, -46, so the label "-60" checked further down can only come from
        // this setting.
        d.ChartDataSetMinimum(daten, -60);
        d.ChartDataSetYAxisTitle(daten, "Energiebedarf in %");
        d.ChartDataSetXAxisTitle(daten, "Jahre");
        // Handed over in Windows-1252 and found below in UTF-8, so the conversion on the way to
        // the device is checked as well.
        d.SetChartFootNote("Fu\xdfnote des Diagramms");
        d.SetChartLegendFontSizeFactor(3.0);
        d.SetChartLegendPosition(f.Art == 1 ? 1 : 6);
        d.SetChartGridType(f.Art == 1 ? 2 : 0);
        d.SetChartXLabelStartValue(0);
        ASSERT_TRUE(d.Chart(230, 1400, 1882, 2390, daten, f.Art));
        EXPECT_FALSE(d.Chart(230, 1400, 1882, 2390, daten, 4)); // no such chart type

        const std::string log = Protokoll(d, 1); // drawn once more below, on the recording device
        TRecordingDC dc(TSize(2100, 2970));
        d.SeiteZeichnen(dc, 1, TRect(0, 0, 2100, 2970));
        const auto& r = dc.Records();
        EXPECT_TRUE(HatText(r, "Fußnote des Diagramms")) << f.Art;
        EXPECT_TRUE(HatText(r, "Verluste")) << f.Art;
        const TBereich gewinne = InFarbe(r, Gruen), verluste = InFarbe(r, Rot), bedarf = InFarbe(r, Blau);
        if (f.Art == 9) {
            // The pie leaves the negative column out; each other piece has its top and rim.
            EXPECT_EQ(verluste.Anzahl, 0);
            EXPECT_GE(gewinne.Anzahl, 1);
            EXPECT_GE(bedarf.Anzahl, 1);
            EXPECT_FALSE(HatText(r, "-60"));
        } else {
            // The value axis starts at the minimum set; the losses hang below the line where
            // the gains and the demand stand on it.
            EXPECT_TRUE(HatText(r, "-60")) << f.Art;
            EXPECT_TRUE(HatText(r, "0")) << f.Art;
            EXPECT_TRUE(HatText(r, "Energiebedarf in %")) << f.Art;
            // y grows downwards: the greater Unten is the lower edge on paper, the smaller Oben
            // the higher top.
            EXPECT_GT(verluste.Unten, gewinne.Unten) << f.Art;
            EXPECT_LT(bedarf.Oben, gewinne.Oben) << f.Art;
            if (f.Art == 5) EXPECT_EQ(verluste.Oben, gewinne.Unten); // the front faces meet at zero
        }
        // 100 dpi makes the page 827 pixels wide. Rows 520 to 970 are about 1321 to 2464 in tenths
        // of a millimetre and enclose the chart from 1400 to 2390.
        EXPECT_TRUE(d.SeiteAlsBild(1, 100).copy(0, 520, 827, 450).save(f.Bild));
    }
}

TEST(Diagramm, TheValueAxisReachesTheNextStepBeyondTheValues)
{
    struct TFall {
        std::vector<double> Werte;
        bool Minimum;
        double MinimumWert, Unten, Oben, Schritt;
    };
    // The ends are multiples of the step: with step 20, -25 goes down to -40 while 80 stays. Zero
    // belongs to the axis even when the values lie far above it, as with 1.5e6 and 2e6, and
    // without values it runs from 0 to 1.
    const TFall faelle[] = {
        {{-12, -31, 100}, true, -40, -40, 100, 20},
        {{-25, 80}, false, 0, -40, 80, 20},
        {{0.2, 0.7}, false, 0, 0, 0.7, 0.1},
        {{}, false, 0, 0, 1, 0.2},
        {{1.5e6, 2e6}, false, 0, 0, 2e6, 5e5},
    };
    for (const TFall& f : faelle) {
        // One column with a row for each value; the case without values therefore has no rows at
        // all.
        TBerichtDiagrammDaten daten(1, static_cast<int>(f.Werte.size()));
        for (double w : f.Werte) daten.AddValue(0, w);
        if (f.Minimum) daten.SetMinimum(f.MinimumWert);
        const auto achse = TBerichtDiagramm(TRect(0, 0, 1000, 1000), daten, {}, 5).Wertachse();
        EXPECT_DOUBLE_EQ(achse.Unten, f.Unten);
        // A step such as 0.1 has no exact binary form, so the upper end and the step are compared
        // with a tolerance.
        EXPECT_NEAR(achse.Oben, f.Oben, 1e-9);
        EXPECT_NEAR(achse.Schritt, f.Schritt, 1e-9);
    }
}

// The value labels take the sheets' number form: whole digits grouped by the thousands
// character the document is given, none where it is given none.
TEST(Diagramm, TheValueLabelsGroupTheirThousands)
{
    App();
    for (const char tausender : {'.', '\0'}) {
        TBerichtDokument d;
        d.OpenDoc();
        ASSERT_TRUE(d.InitCharts());
        TBerichtDiagrammDaten* daten = d.ChartDataCreate(2, 1);
        d.ChartDataAddValue(daten, 0, 68000);
        d.ChartDataAddValue(daten, 1, -1500);
        // The '.' case sets nothing and so checks the document's default; only the other case
        // switches the grouping off.
        if (!tausender) d.SetChartThousandsSeparator(0);
        ASSERT_TRUE(d.Chart(230, 1400, 1882, 2390, daten, 5));
        TRecordingDC dc(TSize(2100, 2970));
        d.SeiteZeichnen(dc, 1, TRect(0, 0, 2100, 2970));
        const auto& r = dc.Records();
        // 68000 and -1500 lie within an axis from -10000 to 70000, so both ends carry a label long
        // enough to be grouped.
        EXPECT_TRUE(HatText(r, tausender ? "70.000" : "70000")) << tausender;
        EXPECT_TRUE(HatText(r, tausender ? "-10.000" : "-10000")) << tausender;
        EXPECT_FALSE(HatText(r, tausender ? "70000" : "70.000")) << tausender;
    }
}
