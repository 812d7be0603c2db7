// Material hatches and the Glaser diagram against the coordinates they must have.

#include "support/GrafikTestHilfen.h"

#include "gdi/RecordingBackend.h"
#include "grafik/TBaustoffGrafik.h"
#include "einstellungen/TBtGrafikGroessen.h"
#include "grafik/TGlaserGrafik.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <thread>

using gdi::TKind;
using gdi::TRecord;

namespace {

using Strecke = std::pair<TPoint, TPoint>;

std::vector<const TRecord*> Art(const TRecordingDC& dc, TKind kind)
{
    std::vector<const TRecord*> r;
    for (const TRecord& rec : dc.Records())
        if (rec.Prim.Kind == kind) r.push_back(&rec);
    return r;
}

std::vector<Strecke> Linien(const TRecordingDC& dc)
{
    std::vector<Strecke> l;
    for (const TRecord* r : Art(dc, TKind::LineTo)) l.emplace_back(r->Prim.Points[0], r->Prim.Points[1]);
    return l;
}

bool Enthaelt(const std::vector<Strecke>& l, TPoint a, TPoint b)
{
    return std::find(l.begin(), l.end(), Strecke(a, b)) != l.end();
}

// Fixed random values for the whole program.
class Zufall : public ::testing::Environment {
public:
    void SetUp() override { TBaustoffGrafik::SetZufallsstart(4711u); }
};
::testing::Environment* const zufall = ::testing::AddGlobalTestEnvironment(new Zufall);

TEST(Schraffur, DrawnSizeHasAFloorOfThreeAndSheetsAreSix)
{
    struct Fall {
        std::unique_ptr<TBaustoffGrafik> g;
        int groesse, soll;
    };
    Fall faelle[] = {{std::make_unique<TBetonGrafik>(100), 1, 3},
                     {std::make_unique<TBetonGrafik>(100), 3, 3},
                     {std::make_unique<TBetonGrafik>(100), 57, 57},
                     {std::make_unique<TSchutzbahnGrafik>(300), 120, 6},
                     {std::make_unique<TDaemmschichtGrafik>(1), 0, 6},
                     {std::make_unique<TSchuettungGrafik>(50), 20, 20}}; // its 8 is not fixed
    for (Fall& f : faelle) {
        f.g->Groesse = f.groesse;
        EXPECT_EQ(f.g->CalcGrafikSize(), f.soll) << f.groesse;
    }
    // Equality is the thickness; assignment copies the base fields.
    THolzLaengsGrafik holz(80);
    TMauerwerkGrafik mauer(80);
    EXPECT_TRUE(holz == mauer);
    mauer.Name = "Ziegel";
    mauer.SetPosition(1, 2, 3, 4);
    static_cast<TBaustoffGrafik&>(holz) = mauer;
    EXPECT_EQ(holz.Name, "Ziegel");
    EXPECT_EQ(holz.Rechts, 5);
    EXPECT_FALSE(holz.Reserveflag); // copied from the masonry
}

TEST(Schraffur, BoundaryLinesAreBlackAndTwoWide)
{
    TRecordingDC dc;
    TDefaultGrafik g(10);
    g.SetPosition(10, 20, 30, 100);
    g.Draw(dc, TRect(), nullptr, true);
    g.DrawHochkant(dc, TRect(), nullptr, true);
    g.DrawBegrenzung(dc, 1, false); // width 1: the current pen draws
    const auto l = Linien(dc);
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(l[0], Strecke({10, 20}, {110, 20}));
    EXPECT_EQ(l[1], Strecke({10, 50}, {110, 50}));
    EXPECT_EQ(l[2], Strecke({10, 20}, {10, 50}));
    EXPECT_EQ(l[3], Strecke({110, 20}, {110, 50}));
    EXPECT_EQ(dc.Records()[0].State.Pen, TPen(TColor::Black, 2, PS_SOLID));
    EXPECT_EQ(dc.Records()[5].State.Pen, dc.GetPen());
}

TEST(Schraffur, WoodOfLength17DrawsThreeLinesFiveApart)
{
    THolzLaengsGrafik holz(17);
    THolzLaengsGrafik::Parameters p;
    EXPECT_EQ(holz.CalcParameters(17, 40, p), 3); // n = 3.4
    EXPECT_DOUBLE_EQ(p.Abstand, 5.0);
    EXPECT_DOUBLE_EQ(p.Phase, 3.14 / 3.4);
    EXPECT_EQ(holz.CalcParameters(16, 40, p), 3);
    EXPECT_DOUBLE_EQ(p.Abstand, 16 / 3.0);

    TRecordingDC dc;
    holz.SetPosition(0, 100, 17, 20);
    holz.Draw(dc, TRect(), nullptr, true);
    const auto l = Linien(dc);
    // The boundary first, then three lines of 9 pieces each (x = 2, 4, ... 18).
    ASSERT_EQ(l.size(), 2u + 3 * 9);
    EXPECT_EQ(l[0], Strecke({0, 100}, {20, 100}));
    holz.CalcParameters(17, 20, p);
    for (int i = 0; i < 3; ++i) {
        THolzLaengsGrafik::RandomValues v;
        holz.CalcRandomArguments(i, 100, p, v);
        EXPECT_DOUBLE_EQ(v.Position, 100 + (i + 1) * 5.0);
        const Strecke& erste = l[2 + 9 * i];
        EXPECT_EQ(erste.first, TPoint(0, static_cast<int>(v.Position - std::sin(-v.Phase) * 2.5)));
        EXPECT_EQ(erste.second, TPoint(2, static_cast<int>(v.Position - std::sin(2 * v.Frequenz - v.Phase) * 2.5)));
        EXPECT_EQ(l[2 + 9 * i + 8].second.x, 18);
    }
}

TEST(Schraffur, RandomHatchesKeepTheValuesOfTheirFirstDrawing)
{
    TRecordingDC dc;
    THolzLaengsGrafik holz(40);
    holz.SetPosition(0, 0, 40, 50);
    holz.Draw(dc, TRect(), nullptr, true); // 8 lines
    const std::vector<double> frequenz = holz.Frequenzabweichung;
    const std::vector<int> vorzeichen = holz.Vorzeichen;
    ASSERT_EQ(frequenz.size(), 8u);
    holz.SetPosition(0, 0, 17, 50);
    holz.Draw(dc, TRect(), nullptr, true); // 3 lines from the first values
    EXPECT_EQ(holz.Frequenzabweichung, frequenz);
    holz.SetPosition(0, 0, 60, 50);
    holz.Draw(dc, TRect(), nullptr, true); // 12 lines: four more values
    ASSERT_EQ(holz.Frequenzabweichung.size(), 12u);
    EXPECT_TRUE(std::equal(frequenz.begin(), frequenz.end(), holz.Frequenzabweichung.begin()));
    EXPECT_TRUE(std::equal(vorzeichen.begin(), vorzeichen.end(), holz.Vorzeichen.begin()));
    for (double f : holz.Frequenzabweichung) EXPECT_TRUE(f >= 0 && f <= 0.19);
    for (int s : holz.Vorzeichen) EXPECT_TRUE(s == 1 || s == -1);

    // Sand under 8 units high: grains of size 0, the rest of their values in range.
    TSandGrafik sand(5);
    sand.SetPosition(0, 0, 7, 200);
    dc.Clear();
    sand.Draw(dc, TRect(), nullptr, true);
    const auto koerner = Art(dc, TKind::Ellipse);
    ASSERT_EQ(koerner.size(), 200u * 7 / 80);
    for (const TRecord* k : koerner) {
        EXPECT_EQ(k->Prim.Rect.Width(), 0);
        EXPECT_EQ(k->Prim.Rect.Height(), 0);
        EXPECT_TRUE(k->Prim.Rect.left >= 0 && k->Prim.Rect.left < 200 && k->Prim.Rect.top < 7);
    }
    const std::vector<int> x = sand.KornX;
    sand.Draw(dc, TRect(), nullptr, true);
    EXPECT_EQ(sand.KornX, x);
    EXPECT_EQ(dc.GetBrush(), TBrush(TColor::White));
}

// A page drawn again, at a later print, shows the same grains and dots: the random hatches do
// not follow the clock.
TEST(Schraffur, APageDrawnAgainLaterShowsTheSameRandomHatches)
{
    TBaustoffGrafik::SetZufallsstart(std::nullopt);
    auto zeichnen = [] {
        TRecordingDC dc;
        TSandGrafik sand(100);
        sand.SetPosition(0, 0, 100, 300);
        sand.Draw(dc, TRect(), nullptr, true);
        TPutzGrafik2 putz(20);
        putz.SetPosition(0, 100, 20, 300);
        putz.Draw(dc, TRect(), nullptr, true);
        std::vector<std::pair<TRect, std::vector<TPoint>>> formen;
        for (const TRecord& r : dc.Records()) formen.emplace_back(r.Prim.Rect, r.Prim.Points);
        return formen;
    };
    const auto erste = zeichnen();
    const std::time_t jetzt = std::time(nullptr);
    while (std::time(nullptr) == jetzt) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(zeichnen(), erste);
    TBaustoffGrafik::SetZufallsstart(4711u);
}

TEST(Schraffur, DiagonalFamiliesWalkTenApartAndPlasterInThrees)
{
    struct Fall {
        std::unique_ptr<TBaustoffGrafik> g;
        std::vector<int> voll;      // x of the solid lines' upper end
        std::vector<int> gestrichelt;
    };
    Fall faelle[] = {{std::make_unique<TBetonGrafik>(1), {10, 30}, {0, 20}},
                     {std::make_unique<TUnbewehrterBetonGrafik>(1), {}, {0, 10, 20, 30}},
                     {std::make_unique<TMauerwerkGrafik>(1), {0, 10, 20, 30}, {}},
                     {std::make_unique<TPutzGrafik>(1), {40, 50, 60, 100, 110, 120}, {}}};
    int fall = 0;
    for (Fall& f : faelle) {
        TRecordingDC dc;
        // Plaster on a wider layer: W 100, H 20; the others W 30, H 10.
        const bool putz = fall++ == 3;
        const int w = putz ? 100 : 30, h = putz ? 20 : 10;
        f.g->SetPosition(0, 0, h, w);
        f.g->Draw(dc, TRect(), nullptr, true);
        const auto l = Linien(dc);
        size_t diagonal = 0;
        for (const Strecke& s : l) diagonal += s.first.y != s.second.y ? 1 : 0;
        for (int x : f.voll) EXPECT_TRUE(Enthaelt(l, {x, 0}, {x - h, h})) << fall << " " << x;
        for (int x : f.gestrichelt) {
            // Dashes of 5 along the line, none of them the whole line.
            EXPECT_FALSE(Enthaelt(l, {x, 0}, {x - h, h})) << fall << " " << x;
            EXPECT_TRUE(std::any_of(l.begin(), l.end(), [&](const Strecke& s) {
                return s.first == TPoint(x, 0) && s.second.x + s.second.y == x;
            })) << fall << " " << x;
        }
        if (f.gestrichelt.empty()) {
            EXPECT_EQ(diagonal, f.voll.size());
        }
        // The lines in a black pen of width 1, the boundary last.
        EXPECT_EQ(Art(dc, TKind::LineTo).front()->State.Pen, TPen(TColor::Black, 1, PS_SOLID));
        EXPECT_EQ(l[l.size() - 2], Strecke({0, 0}, {w, 0}));
        EXPECT_EQ(Art(dc, TKind::LineTo).back()->State.Pen, TPen(TColor::Black, 2, PS_SOLID));
    }
    // The upright walk runs down the layer.
    TRecordingDC dc;
    TMauerwerkGrafik m(1);
    m.SetPosition(0, 0, 10, 30);
    m.DrawHochkant(dc, TRect(), nullptr, true);
    const auto l = Linien(dc);
    EXPECT_EQ(l.front(), Strecke({0, 0}, {30, -30}));
    EXPECT_TRUE(Enthaelt(l, {0, 30}, {30, 0}));
    EXPECT_EQ(l.size(), 4u + 2u); // y = 0, 10, 20, 30 while y < 40; then the boundary
}

TEST(Schraffur, SoftInsulationLoopsFollowTheLayerHeight)
{
    struct Fall {
        int h;
        size_t boegen;
        TRect ersterBogen;
    };
    // W 100. H 15: b = 6, diagonals only. H 30 (flat): b = 24, boxes half as high.
    // H 50: b = 20. H 2: no room for a loop.
    const Fall faelle[] = {{15, 0, {}}, {30, 2 + 2 * (100 / 24), {0, 0, 24, 12}}, {50, 2 + 2 * 5, {0, 0, 20, 20}}, {2, 0, {}}};
    for (const Fall& f : faelle) {
        TRecordingDC dc;
        TDaemmstoffGrafik d(1);
        d.SetPosition(0, 0, f.h, 100);
        d.Draw(dc, TRect(), nullptr, true);
        const auto boegen = Art(dc, TKind::Arc);
        ASSERT_EQ(boegen.size(), f.boegen) << f.h;
        if (!boegen.empty()) {
            EXPECT_EQ(boegen[0]->Prim.Rect, f.ersterBogen);
        }
        const auto l = Linien(dc);
        EXPECT_EQ(l[0], Strecke({0, 0}, {100, 0})) << f.h; // boundary first
        if (f.h == 15) {
            EXPECT_EQ(l[2], Strecke({6, 3}, {9, 12}));
        }
    }
    // Upright: half circles left and right, W 50 gives b = 20.
    TRecordingDC dc;
    TDaemmstoffGrafik d(1);
    d.SetPosition(0, 0, 60, 50);
    d.DrawHochkant(dc, TRect(), nullptr, true);
    const auto boegen = Art(dc, TKind::Arc);
    ASSERT_EQ(boegen.size(), 3u + 2 * 3);
    EXPECT_EQ(boegen[0]->Prim.Rect, TRect(0, 0, 20, 20));
    EXPECT_EQ(boegen[0]->Prim.Points, (std::vector<TPoint>{{10, 0}, {10, 20}}));
    EXPECT_EQ(boegen[1]->Prim.Rect, TRect(30, -10, 50, 10));
}

TEST(Schraffur, SheetsAndGridsCoverTheLayer)
{
    TRecordingDC dc;
    TSchutzbahnGrafik bahn(3);
    bahn.SetPosition(0, 0, 6, 100); // 4 segments of 24: dashes at 0, 48, 96, 144
    bahn.Draw(dc, TRect(), nullptr, true);
    TBaustoffGrafik::bSchutzbahnVersetzen = true;
    bahn.Draw(dc, TRect(), nullptr, true);
    TBaustoffGrafik::bSchutzbahnVersetzen = false;
    const auto r = Art(dc, TKind::Rectangle);
    ASSERT_EQ(r.size(), 8u);
    EXPECT_EQ(r[0]->Prim.Rect, TRect(0, 0, 24, 6));
    EXPECT_EQ(r[3]->Prim.Rect, TRect(144, 0, 168, 6));
    EXPECT_EQ(r[4]->Prim.Rect, TRect(24, 0, 48, 6)); // shifted by one segment
    EXPECT_EQ(r[0]->State.Brush, TBrush(TColor::Black));

    dc.Clear();
    TBetonfertigteilGrafik fertig(1);
    fertig.SetPosition(0, 0, 15, 20);
    fertig.Draw(dc, TRect(), nullptr, true);
    const auto l = Linien(dc);
    // Verticals at 0, 7, 14, horizontals at 0, 7, 14, then the boundary.
    ASSERT_EQ(l.size(), 3u + 3u + 2u);
    EXPECT_EQ(l[2], Strecke({14, 0}, {14, 15}));
    EXPECT_EQ(l[5], Strecke({0, 14}, {20, 14}));
}

TEST(Schraffur, HoneycombRestoresTheCallersClip)
{
    TRecordingDC dc;
    dc.SelectClipRgn(TRegion(TRect(0, 0, 500, 500)));
    THDaemmstoffGrafik hart(1);
    hart.SetPosition(10, 10, 10, 36);
    hart.Draw(dc, TRect(), nullptr, true);
    const auto waben = Art(dc, TKind::Polygon);
    ASSERT_EQ(waben.size(), 2u * 2); // rows dy 0 and 5, columns dx 0 and 18
    EXPECT_EQ(waben[0]->Prim.Points.front(), TPoint(14, 10));
    EXPECT_EQ(waben[2]->Prim.Points.front(), TPoint(10 + 7 + 9 - 3, 15)); // odd rows shifted by 9
    EXPECT_EQ(*waben[0]->State.Clip, TRect(10, 10, 47, 21));
    TRegion danach;
    ASSERT_EQ(dc.GetClipRgn(danach), 1);
    EXPECT_EQ(danach.Rect(), TRect(0, 0, 500, 500));
}

// ---- Glaser diagram

TEST(GlaserGrafik, CalculateMaxYRoundsUpToAScale)
{
    struct Fall {
        double p;
        int max, anzahl, schritt;
    };
    const Fall faelle[] = {{2337, 2500, 5, 500},    {4500, 5000, 5, 1000},  {8000, 10000, 10, 1000},
                           {50, 150, 3, 50},        {0, 150, 3, 50},        {99.9, 150, 3, 50},
                           {2340.5, 2500, 5, 500},  {7600, 10000, 10, 1000}, {1e12, 1500000000, 3, 500000000},
                           {std::numeric_limits<double>::quiet_NaN(), 150, 3, 50}};
    const TGlaserGrafik g;
    for (const Fall& f : faelle) {
        int anzahl = -1, schritt = -1;
        EXPECT_EQ(g.CalculateMaxY(f.p, &anzahl, &schritt), f.max) << f.p;
        EXPECT_EQ(anzahl, f.anzahl) << f.p;
        EXPECT_EQ(schritt, f.schritt) << f.p;
    }
}

// Two layers drawn at 100 to 150 and 150 to 200 (lying), frame x 0 to 300.
TGlaserGrafik ZweiSchichten()
{
    TGlaserGrafik g;
    const double t[] = {-10, -9.8, 5, 19, 20};
    const double p[] = {208, 208, 600, 1000, 1169};
    const double ps[] = {260, 265, 872, 2197, 2337};
    for (int i = 0; i < 5; ++i) {
        g.SetTemperatur(t[i]);
        g.SetDampfdruck(p[i]);
        g.SetSattDampfdruck(ps[i]);
    }
    return g;
}

TEST(GlaserGrafik, CurvesRunThroughTheLayerBoundaries)
{
    TGlaserGrafik g = ZweiSchichten();
    const TRect rahmen(0, 100, 300, 200);
    const std::vector<int> pos = {100, 150, 200};
    const TBtGrafikGroessen gg;
    TRecordingDC dc;
    const double massstab = 300.0 / 2500; // [logical units per Pa]
    g.DrawArray(dc, rahmen, 240, pos, g.Dampfdruecke, massstab, gg.DampfPen, false, true);
    const auto l = Linien(dc);
    auto P = [&](double p) { return static_cast<int>(300 - p * massstab); };
    ASSERT_EQ(l.size(), 2u + 3u + 1u);
    // End lines in black: the outside pressure from the axis to the stack, the inside one to 10 before it.
    EXPECT_EQ(l[0], Strecke({P(208), 240}, {P(208), 100}));
    EXPECT_EQ(l[1], Strecke({P(1169), 240}, {P(1169), 90}));
    EXPECT_EQ(dc.Records()[0].State.Pen, TPen(TColor::Black));
    // The curve from the inside (entry 3 at the first boundary) to 10 past the stack at the outside air.
    EXPECT_EQ(l[2], Strecke({P(1169), 90}, {P(1000), 100}));
    EXPECT_EQ(l[3], Strecke({P(1000), 100}, {P(600), 150}));
    EXPECT_EQ(l[4], Strecke({P(600), 150}, {P(208), 200}));
    EXPECT_EQ(l[5], Strecke({P(208), 200}, {P(208), 210}));
    EXPECT_EQ(dc.Records()[2].State.Pen, gg.DampfPen);
    EXPECT_EQ(dc.GetPen(), TPen(TColor::Black)); // restored

    // Upright: the same along x, pressure along y from the frame's bottom.
    dc.Clear();
    g.DrawArray(dc, rahmen, -40, pos, g.Saettigungsdruecke, 0.04, gg.SaettigungPen, true, false);
    const auto h = Linien(dc);
    ASSERT_EQ(h.size(), 4u);
    EXPECT_EQ(h[0], Strecke({90, static_cast<int>(200 - 2337 * 0.04)}, {100, static_cast<int>(200 - 2197 * 0.04)}));
    EXPECT_EQ(h[3].second, TPoint(210, static_cast<int>(200 - 260 * 0.04)));
}

TEST(GlaserGrafik, DrawPlacesScalesCurvesAndLegendByTheSwitches)
{
    TGlaserGrafik g = ZweiSchichten();
    const TRect rahmen(60, 50, 330, 150);
    const std::vector<int> pos = {50, 100, 150};
    TRecordingDC dc;
    g.Draw(dc, rahmen, pos, false, false, false, false);
    EXPECT_TRUE(dc.Records().empty()); // neither switch: nothing at all

    g.Draw(dc, rahmen, pos, false, false, true, true);
    // The pressure scale below the stack (150 + 40): 2337 Pa gives 2.500 in 5 divisions of 54,
    // its figures grouped as the tables print them.
    std::vector<std::string> texte;
    for (const TRecord* t : Art(dc, TKind::Text)) texte.push_back(t->Prim.Text.Raw);
    for (const char* t : {"[Pa]", "2.500", "2.000", "500", "0", "p", "T", "[\xB0" "C]", "S\xE4ttigungsdampfdruck / Temperatur",
                          "Dampfdruck", "-10", " 0", "+5", "+20"})
        EXPECT_NE(std::find(texte.begin(), texte.end(), t), texte.end()) << t;
    const auto l = Linien(dc);
    EXPECT_TRUE(Enthaelt(l, {60, 190}, {330, 190}));       // pressure axis
    EXPECT_TRUE(Enthaelt(l, {60 + 54, 185}, {60 + 54, 190})); // tick of 2000
    EXPECT_TRUE(Enthaelt(l, {60, 20}, {330, 20}));         // temperature axis at T - 30
    // Curves: two pens, each through the three boundaries.
    size_t dampf = 0, satt = 0;
    const TBtGrafikGroessen gg;
    for (const TRecord* r : Art(dc, TKind::LineTo)) {
        dampf += r->State.Pen == gg.DampfPen ? 1 : 0;
        satt += r->State.Pen == gg.SaettigungPen ? 1 : 0;
    }
    EXPECT_EQ(dampf, 4u + 1u); // curve and legend sample
    EXPECT_EQ(satt, 4u + 1u);
    // The first mark of the temperature scale is -10 at the outside air's saturation pressure.
    const double massstab = 270.0 / 2500;
    const int xAussen = static_cast<int>(330 - 260 * massstab);
    EXPECT_TRUE(Enthaelt(l, {xAussen, 20}, {xAussen, 26}));

    // Temperatures only: the saturation curve without end lines, no pressure scale.
    dc.Clear();
    g.Draw(dc, rahmen, pos, false, true, false, true);
    texte.clear();
    for (const TRecord* t : Art(dc, TKind::Text)) texte.push_back(t->Prim.Text.Raw);
    EXPECT_EQ(std::find(texte.begin(), texte.end(), "[Pa]"), texte.end());
    EXPECT_NE(std::find(texte.begin(), texte.end(), "Temperatur"), texte.end());
    // Outside first: the curve runs from the outside air; the stored order is kept.
    const auto kurve = Linien(dc);
    EXPECT_EQ(kurve[0].first, TPoint(static_cast<int>(330 - 260 * massstab), 40));
    EXPECT_EQ(g.Saettigungsdruecke.front(), 260);
}

TEST(GlaserGrafik, TemperatureScaleHasAtLeastFiveMarks)
{
    TGlaserGrafik g;
    TGlaserGrafik::TParams P;
    g.CalcTempParameters(P, {10.2, 12.5}, 1240, 1242, 0, 100);
    EXPECT_EQ(P.Anzahl, 5);
    EXPECT_EQ(P.ErsteMarke, 10);
    EXPECT_DOUBLE_EQ(P.DeltaP, 5.0); // 2 Pa apart: spread as if 5
    g.CalcTempParameters(P, {-10, 20}, TGlaserGrafik::F(-10), TGlaserGrafik::F(20), 300, 30);
    EXPECT_EQ(P.Anzahl, 31);
    EXPECT_EQ(P.Start, 300);
    EXPECT_EQ(P.Spanne, -270);
    EXPECT_NEAR(TGlaserGrafik::F(20), 2337, 2); // the power formula gives 2338
    EXPECT_NEAR(TGlaserGrafik::F(-10), 260, 1);
    // A span without meaning stops at a bounded number of marks.
    g.CalcTempParameters(P, {-1e9, 1e9}, 100, 200, 0, 100);
    EXPECT_LE(P.Anzahl, 500);
    g.CalcTempParameters(P, {std::nan(""), 20}, 100, 200, 0, 100);
    EXPECT_EQ(P.Anzahl, 0);
}

TEST(GlaserGrafik, ValuesWithoutMeaningStillGiveABoundedDrawing)
{
    // What a section without any diffusion resistance or a broken file could leave behind.
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    TGlaserGrafik g;
    for (double v : {nan, inf, -inf, 1e300, nan}) {
        g.SetTemperatur(v);
        g.SetDampfdruck(v);
        g.SetSattDampfdruck(v);
    }
    TRecordingDC dc;
    g.Draw(dc, TRect(60, 50, 330, 150), {50, 100, 150}, false, false, true, true);
    g.Draw(dc, TRect(60, 50, 330, 150), {50, 100, 150}, true, true, true, true);
    EXPECT_LT(dc.Records().size(), 300u);
    for (const TRecord& r : dc.Records())
        for (const TPoint& p : r.Prim.Points) EXPECT_TRUE(std::abs(p.x) <= 100000000 && std::abs(p.y) <= 100000000);
    // Entries that do not fit the positions are not drawn at all.
    dc.Clear();
    g.Draw(dc, TRect(60, 50, 330, 150), {50, 60, 70, 80, 90, 100}, false, false, true, true);
    EXPECT_TRUE(dc.Records().empty());
}

} // namespace
