// The layout check over recorded pages: what it finds and what a sound table leaves it.

#include "gdi/RecordingBackend.h"
#include "gdi/TPrintDC.h"
#include "support/Layoutpruefung.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using layout::TBefundArt;

// A cell row as the sheets draw it: rules above and below, texts centred in their cells
// with a clip, column lines between them.
void Tabelle(TDC& dc)
{
    dc.SelectObject(TFont("Arial", -12));
    dc.MoveTo(100, 100), dc.LineTo(400, 100);
    dc.MoveTo(100, 120), dc.LineTo(400, 120);
    dc.MoveTo(200, 100), dc.LineTo(200, 120);
    dc.DrawText("Wand", -1, TRect(100, 100, 200, 120), DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    dc.DrawText("0,24", -1, TRect(200, 100, 400, 120), DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
    dc.DrawText("eine Zeile\r\nund die zweite", -1, TRect(100, 130, 400, 170), DT_NOCLIP);
    dc.TextOut(100, 180, "U");
    dc.SelectObject(TFont("Arial", -8));
    dc.TextOut(dc.GetTextExtent("U").cx + 101, 186, "f,BW"); // an index beside its symbol
    // A hatch line whose clip ends it short of a label beside the hatched box.
    dc.SelectClipRgn(TRegion(TRect(100, 200, 200, 260)));
    dc.MoveTo(120, 200), dc.LineTo(300, 240);
    dc.SelectClipRgn(nullptr);
    dc.SelectObject(TFont("Arial", -12));
    dc.TextOut(220, 220, "18,0");
    // A dimension figure on an opaque ground over its dimension line, drawn after it.
    dc.MoveTo(300, 280), dc.LineTo(400, 280);
    const int vorher = dc.SetBkMode(OPAQUE);
    dc.TextOut(330, 274, "175");
    dc.SetBkMode(vorher);
    // A word without descenders may sit close over its rule, one with them keeps its tails clear.
    dc.SetTextAlign(TA_BASELINE);
    dc.TextOut(100, 318, "WAND");
    dc.MoveTo(100, 320), dc.LineTo(200, 320);
    dc.TextOut(100, 340, "0,70 m\xB2");
    dc.MoveTo(100, 348), dc.LineTo(200, 348);
    dc.SetTextAlign(TA_TOP | TA_LEFT);
}

TEST(Layoutpruefung, ASoundTableHasNoFindings)
{
    TRecordingDC dc;
    Tabelle(dc);
    const auto b = layout::Pruefen(dc.Records(), TRect(50, 50, 450, 450));
    for (const auto& f : b) ADD_FAILURE() << f.Beschreibung();
}

TEST(Layoutpruefung, FindsCutTextsOverlapsCrossingLinesAndTextsPastTheFrame)
{
    const struct {
        const char* Fall;
        std::function<void(TDC&)> Zeichnen;
        TBefundArt Art;
        const char* Text;
    } faelle[] = {
        {"cut by the cell's clip", [](TDC& dc) { dc.DrawText("absoluter Bedarf", -1, TRect(100, 100, 160, 120), DT_SINGLELINE); },
         TBefundArt::Abgeschnitten, "absoluter Bedarf"},
        {"cut at half a line", [](TDC& dc) { dc.DrawText("Zeile", -1, TRect(100, 100, 300, 107), DT_SINGLELINE); },
         TBefundArt::Abgeschnitten, "Zeile"},
        {"cut by the context's clip",
         [](TDC& dc) {
             dc.SelectClipRgn(TRegion(TRect(0, 0, 130, 500)));
             dc.TextOut(100, 100, "Brennwertkessel");
         },
         TBefundArt::Abgeschnitten, "Brennwertkessel"},
        {"unclipped past its cell", [](TDC& dc) { dc.DrawText("Waermeverlust H", -1, TRect(100, 100, 140, 120), DT_SINGLELINE | DT_NOCLIP); },
         TBefundArt::UeberZelle, "Waermeverlust H"},
        {"over another text",
         [](TDC& dc) {
             dc.TextOut(100, 100, "-9,7 \xB0" "C");
             dc.TextOut(104, 106, "-9,8 \xB0" "C");
         },
         TBefundArt::UeberText, "-9,7 \xC2\xB0" "C"},
        {"run together", [](TDC& dc) {
             dc.TextOut(100, 100, "20 \xB0" "C");
             dc.TextOut(100 + dc.GetTextExtent("20 \xB0" "C").cx - 4, 100, "Phi");
         },
         TBefundArt::UeberText, "20 \xC2\xB0" "C"},
        {"a vertical heading over its neighbour",
         [](TDC& dc) {
             dc.SelectObject(TFont("Arial", -12, 0, 900));
             dc.TextOut(100, 300, "Solare Gewinne opaker Bauteile");
             dc.TextOut(106, 300, "Anteil");
         },
         TBefundArt::UeberText, "Solare Gewinne opaker Bauteile"},
        {"a horizontal line through the text",
         [](TDC& dc) {
             dc.TextOut(100, 100, "Vor der Modernisierung");
             dc.MoveTo(90, 107), dc.LineTo(300, 107);
         },
         TBefundArt::UeberLinie, "Vor der Modernisierung"},
        {"a line drawn before a text of no ground",
         [](TDC& dc) {
             dc.MoveTo(90, 107), dc.LineTo(300, 107);
             dc.SetBkMode(TRANSPARENT);
             dc.TextOut(100, 100, "-9,7 \xB0" "C");
         },
         TBefundArt::UeberLinie, "-9,7 \xC2\xB0" "C"},
        {"an arrow across a label",
         [](TDC& dc) {
             dc.TextOut(100, 100, "Q_WE,2,E");
             dc.MoveTo(90, 90), dc.LineTo(180, 125);
         },
         TBefundArt::UeberLinie, "Q_WE,2,E"},
        // Rules along the letters, as a row too low for its font draws them: the baseline under a
        // comma's tail, a descender's row, the cap line, and a rule touching the letters' foot.
        {"a rule along the baseline through a comma",
         [](TDC& dc) {
             dc.SetTextAlign(TA_BASELINE);
             dc.TextOut(100, 100, "0,70");
             dc.MoveTo(90, 100), dc.LineTo(300, 100);
         },
         TBefundArt::UeberLinie, "0,70"},
        {"a rule through the descenders",
         [](TDC& dc) {
             dc.SetTextAlign(TA_BASELINE);
             dc.TextOut(100, 100, "Neigung");
             dc.MoveTo(90, 102), dc.LineTo(300, 102);
         },
         TBefundArt::UeberLinie, "Neigung"},
        {"a rule along the cap line",
         [](TDC& dc) {
             dc.SetTextAlign(TA_BASELINE);
             dc.TextOut(100, 100, "HEIZWERT");
             dc.MoveTo(90, 92), dc.LineTo(300, 92);
         },
         TBefundArt::UeberLinie, "HEIZWERT"},
        {"no margin under the letters",
         [](TDC& dc) {
             dc.SetTextAlign(TA_BASELINE);
             dc.TextOut(100, 100, "WAND");
             dc.MoveTo(90, 100), dc.LineTo(300, 100);
         },
         TBefundArt::UeberLinie, "WAND"},
        {"a column rule through a label",
         [](TDC& dc) {
             dc.TextOut(100, 100, "Energietr\xE4gerStrom");
             dc.MoveTo(150, 95), dc.LineTo(150, 125);
         },
         TBefundArt::UeberLinie, "Energietr\xC3\xA4gerStrom"},
        {"a text past the frame", [](TDC& dc) { dc.TextOut(420, 100, "Vorgaben"); }, TBefundArt::UeberRahmen, "Vorgaben"},
        {"a bar wider than the frame", [](TDC& dc) { dc.FillRect(TRect(60, 200, 470, 220), TBrush(TColor::LtGray)); },
         TBefundArt::UeberRahmen, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Fall);
        TRecordingDC dc;
        dc.SelectObject(TFont("Arial", -12));
        f.Zeichnen(dc);
        const auto b = layout::Pruefen(dc.Records(), TRect(50, 50, 450, 450));
        ASSERT_EQ(b.size(), 1u) << (b.empty() ? "" : b[0].Beschreibung() + (b.size() > 1 ? " / " + b[1].Beschreibung() : ""));
        EXPECT_EQ(b[0].Art, f.Art) << b[0].Beschreibung();
        EXPECT_EQ(b[0].Text, f.Text);
    }
}

// A comma's tail ending on its rule's place touches the rule at no scale; a unit deeper it
// does at every scale. At the print scale (a page of 891 by 1260 units on A4 at 600 dpi) this
// holds wherever the row stands, whichever way its places round to the paper's pixels.
TEST(Layoutpruefung, ATailEndingOnItsRulesPlaceIsJudgedAlikeOnTheScreenAndOnPaper)
{
    for (const bool papier : {false, true})
        for (int y = 100; y < 110; ++y)
            for (const int tiefer : {0, 1}) {
                SCOPED_TRACE((papier ? "on paper, baseline at " : "on the screen, baseline at ") + std::to_string(y) +
                             (tiefer ? ", the rule a unit higher" : ""));
                auto geraet = std::make_unique<gdi::TRecordingBackend>(papier ? TSize(4488, 6543) : TSize(1000, 1000), papier ? 600 : 96);
                const gdi::TRecordingBackend& aufnahme = *geraet;
                TPrintDC dc(std::move(geraet));
                if (papier) {
                    dc.SetMapMode(MM_ANISOTROPIC);
                    dc.SetWindowExt(TSize(891, 1260));
                    dc.SetViewportExt(TSize(4488, 6543));
                }
                dc.SelectObject(TFont("Arial", -12));
                TEXTMETRIC m;
                dc.GetTextMetrics(m);
                dc.SetTextAlign(TA_BASELINE);
                dc.TextOut(100, y, "0,24");
                const int regel = y + m.tmDescent - tiefer; // [logical units]
                dc.MoveTo(90, regel), dc.LineTo(300, regel);
                const auto b = layout::Pruefen(aufnahme.Kept, std::nullopt);
                EXPECT_EQ(b.size(), static_cast<size_t>(tiefer)) << (b.empty() ? "" : b[0].Beschreibung());
            }
}

} // namespace
