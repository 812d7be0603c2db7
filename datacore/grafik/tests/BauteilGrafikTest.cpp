// The cross-section drawing of a section: hatches from the layers, the layout to scale,
// the labels and the temperatures, recorded against the coordinates they must have.

#include "toolbelt/QVRSprintf.h"
#include "support/GrafikTestHilfen.h"
#include "support/Testwand.h"

#include "gdi/RecordingBackend.h"
#include "grafik/TBauteilGrafik.h"
#include "einstellungen/TBtGrafikGroessen.h"
#include "einstellungen/TBtSeitenGroessen.h"

#include <cstdio>

using gdi::TKind;
using gdi::TRecord;
using grafiktest::Bereich;
using grafiktest::TStoff;

namespace {

// Drawn labels are checked through this pair of string and reference point. Texte collects them
// from a recording in drawing order, and Suche finds one by its exact string. The tests then
// compare positions or, where the sequence matters, the order of the list itself.
struct TText {
    std::string Raw;
    TPoint Ort;
};

// Keeps the order of the records, so a test can read the drawing sequence off the result, as the
// temperature tests do.
std::vector<TText> Texte(const std::vector<TRecord>& records)
{
    std::vector<TText> t;
    for (const TRecord& r : records)
        if (r.Prim.Kind == TKind::Text) t.push_back({r.Prim.Text.Raw, r.Prim.Text.Reference});
    return t;
}

// Compares whole strings, blanks included: " 175 " is found, "175" would not be. Returns the first
// match or nullptr. The pointer refers into t, so t must outlive it; a temporary list serves only
// for a check against nullptr within the same statement.
const TText* Suche(const std::vector<TText>& t, const std::string& raw)
{
    for (const TText& x : t)
        if (x.Raw == raw) return &x;
    return nullptr;
}

// Each test gets its own fixture, so changes to the settings or the climate do not carry over into
// the next one.
class BauteilGrafik : public ::testing::Test {
protected:
    // Draws the section's drawing at (0, 0) on a fresh recording.
    void Zeichnen(TBauteilGrafik& g, bool hochkant, bool aussenZuerst, bool direkt)
    {
        // Records accumulate in dc, so they are dropped first; otherwise texts of an earlier
        // drawing would be found again.
        dc.Clear();
        // A drawing moves its own position (PosX ends at 40 after starting from 0), so it is set
        // anew before every call to keep the expected coordinates fixed.
        g.SetPosition(0, 0);
        g.PrepareDraw(dc, TRect(0, 0, 1000, 1000), nullptr, hochkant, aussenZuerst, direkt, &gg, &sg, false);
    }
    TRBauteil typ;
    // Refers to the climate inside typ and must therefore be declared after it. A change to
    // typ.Klima shows here at once.
    const TKlima& klima = typ.Klima;
    TBtGrafikGroessen gg;
    TBtSeitenGroessen sg;
    TRecordingDC dc;
};

TEST_F(BauteilGrafik, HatchIndexesMapToTheirClasses)
{
    // Position is the hatch index, value the class. The two numberings differ: index 7 gives class
    // 18 and index 18 gives class 7, while 10 and 16 share class 13. Indexes outside 0 to 18 fall
    // back to 19.
    const int klassen[] = {19, 1, 2, 3, 4, 5, 6, 18, 8, 9, 13, 19, 19, 16, 17, 14, 13, 15, 7};
    for (int i = 0; i < 19; ++i)
        EXPECT_EQ(TBauteilGrafik::SetBaustoffGrafikKlasse(i), klassen[i]) << i;
    EXPECT_EQ(TBauteilGrafik::SetBaustoffGrafikKlasse(19), 19);
    EXPECT_EQ(TBauteilGrafik::SetBaustoffGrafikKlasse(-1), 19);
    EXPECT_NE(dynamic_cast<TDaemmschichtGrafik*>(TBauteilGrafik::NeueSchraffur(7, 1).get()), nullptr);
    EXPECT_NE(dynamic_cast<TSchutzbahnGrafik*>(TBauteilGrafik::NeueSchraffur(18, 1).get()), nullptr);
    EXPECT_NE(dynamic_cast<THDaemmstoffGrafik*>(TBauteilGrafik::NeueSchraffur(17, 1).get()), nullptr);
    // Classes 2, 3, 8 and 19 do come out of the mapping above but have no hatch of their own; 0,
    // 10, 11, 12 and 40 never come out of it. Both kinds must still yield a hatch object rather
    // than null.
    for (int k : {0, 2, 3, 8, 10, 11, 12, 19, 40})
        EXPECT_NE(dynamic_cast<TDefaultGrafik*>(TBauteilGrafik::NeueSchraffur(k, 1).get()), nullptr) << k;
}

TEST_F(BauteilGrafik, InitTakesOneHatchPerLayerAndTheEntriesFromOutsideToInside)
{
    TEinfachBauteil eb;
    const auto grafik = grafiktest::Aussenwand(eb, klima);
    const TBauteilGrafik& g = *grafik;
    // Hatches follow the section's layer list, which runs from the inside to the outside: 0 is the
    // inner plaster, 3 the outer render. The diagram's entries run the other way.
    ASSERT_EQ(g.Schraffuren.size(), 4u);
    EXPECT_NE(dynamic_cast<TPutzGrafik*>(g.Schraffuren[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<TMauerwerkGrafik*>(g.Schraffuren[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<TDaemmstoffGrafik*>(g.Schraffuren[2].get()), nullptr);
    EXPECT_NE(dynamic_cast<TPutzGrafik2*>(g.Schraffuren[3].get()), nullptr);
    EXPECT_EQ(g.Schraffuren[1]->Name, "Kalksandstein 1800");
    EXPECT_EQ(g.Schraffuren[1]->Dicke, 175);

    ASSERT_TRUE(g.HatGlaserGrafik);
    const TGlaserGrafik& gl = *g.GlaserGrafik;
    // Four layers give n + 3 = 7 entries: five boundaries, the two surfaces among them, and the
    // air on either side.
    ASSERT_EQ(gl.Temperaturen.size(), 7u);
    EXPECT_DOUBLE_EQ(gl.Temperaturen[0], klima.ThetaAussenTau);
    EXPECT_DOUBLE_EQ(gl.Temperaturen[1], eb.Aussenoberflaeche.Temperatur[0]);
    // For n = 4 and j = 3 this is entry 2. Element 0 of a layer's values belongs to its inner
    // face, since layer 0 supplies entry 5, the innermost boundary.
    EXPECT_DOUBLE_EQ(gl.Temperaturen[2], eb.Schichten[3].Temperatur[0]); // list position j gives entry n + 1 - j
    EXPECT_DOUBLE_EQ(gl.Temperaturen[5], eb.Schichten[0].Temperatur[0]);
    EXPECT_DOUBLE_EQ(gl.Temperaturen[6], klima.ThetaInnenTau);
    // Air has no layer to take a pressure from; its entry is the saturation pressure at its
    // temperature times the relative humidity, given as a fraction.
    EXPECT_DOUBLE_EQ(gl.Dampfdruecke[6], Saettigungsdruck(klima.ThetaInnenTau) * klima.PhiInnenTau);
    EXPECT_DOUBLE_EQ(gl.Dampfdruecke[0], Saettigungsdruck(klima.ThetaAussenTau) * klima.PhiAussenTau);
    EXPECT_DOUBLE_EQ(gl.Saettigungsdruecke[3], eb.Schichten[2].Saettigungsdampfdruck[0]);
    EXPECT_NEAR(gl.Dampfdruecke[2], gl.Saettigungsdruecke[2], 0.01); // the condensation plane
    // The computed curve is the one-plane construction by hand.
    TEinfachBauteil hand = Bereich(grafiktest::Wandschichten());
    grafiktest::GlaserVonHand(hand, klima, 3);
    // 5 - j is n + 1 - j for n = 4, which turns the list order into the entry order. Pressures may
    // differ by 0.5 Pa, whereas temperatures must agree almost exactly.
    for (int j = 0; j < 4; ++j) {
        EXPECT_NEAR(gl.Dampfdruecke[5 - j], hand.Schichten[j].Dampfdruck[0], 0.5) << j;
        EXPECT_NEAR(gl.Temperaturen[5 - j], hand.Schichten[j].Temperatur[0], 1e-9) << j;
    }
    // The outer surface belongs to no layer's inner face, so the loop does not reach it.
    EXPECT_NEAR(gl.Dampfdruecke[1], hand.Aussenoberflaeche.Dampfdruck[0], 0.5);

    // A section without layers: no hatch, no diagram, nothing drawn.
    TEinfachBauteil leer;
    const auto leerGrafik = std::make_unique<TBauteilGrafik>(leer, typ);
    EXPECT_TRUE(leerGrafik->Schraffuren.empty());
    EXPECT_FALSE(leerGrafik->HatGlaserGrafik);
    Zeichnen(*leerGrafik, false, false, true);
    EXPECT_TRUE(dc.Records().empty());
}

TEST_F(BauteilGrafik, LayersAreDrawnToScaleWithFloorsAndFixedSheets)
{
    // 311 mm in 140 units: 15 -> 6, 175 -> 78, 0 mm -> 10, 1 mm -> 3 (floor), a sheet -> 6.
    TEinfachBauteil eb = Bereich({{"Putz", 15, 0.7, 10, 1}, {"Mauerwerk", 175, 0.99, 15, 10}, {"Luft", 0, 0.1, 1, 9},
                                  {"Beton", 1, 2.0, 80, 4}, {"Bahn", 120, 0.2, 1000, 7}});
    const auto grafik = std::make_unique<TBauteilGrafik>(eb, typ);
    TBauteilGrafik& g = *grafik;
    // The sheet's 120 mm count towards the total of 311 although it is drawn at a fixed 6 units,
    // so the stack ends up shorter than 140.
    EXPECT_EQ(g.GetTotalActSize(), 311);
    EXPECT_DOUBLE_EQ(g.ScaleSize(311), 140.0 / 311);
    Zeichnen(g, false, false, true);
    // Running sums from the top edge at 50. Scaled sizes are cut, not rounded: 15 * 140 / 311 =
    // 6.75 gives 6 and 175 * 140 / 311 = 78.8 gives 78, so the second layer spans 56 to 134.
    const int oben[] = {50, 56, 134, 144, 147}, unten[] = {56, 134, 144, 147, 153};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(g.Schraffuren[i]->Oben, oben[i]) << i;
        EXPECT_EQ(g.Schraffuren[i]->Unten, unten[i]) << i;
        EXPECT_EQ(g.Schraffuren[i]->Links, 60) << i;
        EXPECT_EQ(g.Schraffuren[i]->Rechts, 60 + 270) << i;
    }
    EXPECT_EQ(g.UrsprungX, 60);
    EXPECT_EQ(g.PosX, 40);
    // Thickness values stand where they fit; the thin layers have none.
    const auto t = Texte(dc.Records());
    EXPECT_NE(Suche(t, " 175 "), nullptr);
    EXPECT_EQ(Suche(t, " 15 "), nullptr);
    EXPECT_EQ(Suche(t, " 1 "), nullptr);
    // Layer numbers in circles and names beside them, after the title "innen".
    for (const char* s : {"1", "2", "3", "4", "5", "Putz", "Mauerwerk", "Bahn", "innen", "au\xDF" "en"})
        EXPECT_NE(Suche(t, s), nullptr) << s;
    // y grows downwards, so the smaller value is the label nearer the top: inside first.
    EXPECT_LT(Suche(t, "innen")->Ort.y, Suche(t, "au\xDF" "en")->Ort.y);
    const TText* name = Suche(t, "Mauerwerk");
    EXPECT_EQ(name->Ort.x, 60 + 270 + 100 + 20);

    // All layers 0 mm: scale 1, every layer 10 units.
    TEinfachBauteil null = Bereich({{"A", 0, 0.7, 10, 1}, {"B", 0, 0.7, 10, 1}});
    const auto nullGrafik = std::make_unique<TBauteilGrafik>(null, typ);
    // With a total of 0 there is nothing to divide by, so the scale is a plain 1 instead of 140 /
    // 0.
    EXPECT_DOUBLE_EQ(nullGrafik->ScaleSize(0), 1.0);
    Zeichnen(*nullGrafik, true, false, true);
    EXPECT_EQ(nullGrafik->Schraffuren[0]->Breite(), 10);
    // Upright, the layers stack along x: the first spans 60 to 70 and the second starts where it
    // ends.
    EXPECT_EQ(nullGrafik->Schraffuren[1]->Links, 70);
    EXPECT_EQ(nullGrafik->Schraffuren[1]->Oben, 20); // upright: 30 higher
}

TEST_F(BauteilGrafik, SheetRunsAlternateTheirDashesWithinARun)
{
    const TStoff bahn = {"Bahn", 2, 0.2, 1000, 7}, beton = {"Beton", 200, 2.0, 80, 4};
    TEinfachBauteil eb = Bereich({bahn, bahn, beton, bahn, bahn, bahn});
    const auto grafik = std::make_unique<TBauteilGrafik>(eb, typ);
    // The flag is static and shared by all drawings. Were it not reset, the first sheet would
    // already start shifted at 84.
    TBaustoffGrafik::bSchutzbahnVersetzen = true; // reset at the start of every drawing
    Zeichnen(*grafik, false, false, true);
    std::vector<int> ersteLinks;
    // Dashes of one sheet share their top edge, so a change of top marks the next sheet and only
    // its first dash is noted. -1 matches no dash, which lets the first sheet through.
    int oben = -1;
    for (const TRecord& r : dc.Records())
        if (r.Prim.Kind == TKind::Rectangle && r.State.Brush == TBrush(TColor::Black) && r.Prim.Rect.top != oben) {
            oben = r.Prim.Rect.top;
            ersteLinks.push_back(r.Prim.Rect.left);
        }
    // Shifted: the second of a run, the first after the concrete (not reset by it), the fifth.
    EXPECT_EQ(ersteLinks, (std::vector<int>{60, 84, 84, 60, 84}));
}

TEST_F(BauteilGrafik, OffScreenImageCopiesOnlyTheLayerStack)
{
    TEinfachBauteil eb;
    const auto grafik = grafiktest::Aussenwand(eb, klima);
    Zeichnen(*grafik, false, false, false);
    const TRecord* kopie = nullptr;
    for (const TRecord& r : dc.Records())
        if (r.Prim.Kind == TKind::BitBlt) kopie = &r;
    ASSERT_NE(kopie, nullptr);
    const TBauteilGrafik& g = *grafik;
    // The stack starts at 0 in the image, so the last lower edge is also its height and can be
    // added to the target's top edge of 50.
    const int stapel = g.Schraffuren.back()->Unten; // in the image's coordinates
    EXPECT_EQ(kopie->Prim.Rect, TRect(60, 50, 60 + 270, 50 + stapel));
    // The hatches drew into the image from its origin; the labels went to dc in its coordinates.
    ASSERT_FALSE(kopie->Source.empty());
    EXPECT_EQ(kopie->Source[0].Prim.Kind, TKind::FillRect);
    // The first thing drawn in the image covers the whole area that is copied, so no part of the
    // copy is left unpainted.
    EXPECT_EQ(kopie->Source[0].Prim.Rect, TRect(0, 0, 270, stapel));
    EXPECT_EQ(g.Schraffuren[0]->Oben, 0);
    const auto t = Texte(dc.Records());
    ASSERT_NE(Suche(t, "Kalkgipsputz"), nullptr);
    EXPECT_EQ(Suche(t, "Kalkgipsputz")->Ort.x, 60 + 270 + 120);
}

TEST_F(BauteilGrafik, LyingTemperaturesSkipBoundariesWithinOneKelvin)
{
    TEinfachBauteil eb;
    const auto grafik = grafiktest::Aussenwand(eb, klima);
    TBauteilGrafik& g = *grafik;
    std::vector<int> flags;
    g.CalcObTemperaturZeichnen(flags);
    // The plaster's outer boundary is less than 1 K below the inner surface.
    EXPECT_EQ(flags, (std::vector<int>{1, 1, 1, 1, 0, 1, 1}));
    Zeichnen(g, false, false, true);
    const auto t = Texte(dc.Records());
    // Padded to five characters: 20 becomes " 20,0" with a leading blank, while "-10,0" fills the
    // width. Searches must use the same padding.
    auto wert = [&](int k) { return QVR_format("%5.1f\xB0" "C", g.GlaserGrafik->GetTemperatur(k)); };
    std::vector<std::string> werte;
    // The temperature scale's title "[°C]" also contains the unit and must not be counted as a
    // value.
    for (const TText& x : t)
        if (x.Raw.find("\xB0" "C") != std::string::npos && x.Raw != "[\xB0" "C]") werte.push_back(x.Raw);
    EXPECT_EQ(werte, (std::vector<std::string>{wert(6), wert(5), wert(3), wert(2), wert(1), wert(0)}));
    EXPECT_EQ(werte.front(), " 20,0\xB0" "C");
    // The inside air above the stack, the outside air below it.
    ASSERT_NE(Suche(t, wert(6)), nullptr);
    ASSERT_NE(Suche(t, wert(0)), nullptr);
    EXPECT_LT(Suche(t, wert(6))->Ort.y, 50);
    EXPECT_GT(Suche(t, wert(0))->Ort.y, grafik->Schraffuren.back()->Unten);

    // Upright: every boundary, the flags are not consulted.
    Zeichnen(g, true, false, true);
    size_t aufrecht = 0;
    for (const TText& x : Texte(dc.Records()))
        aufrecht += x.Raw.find("\xB0" "C") != std::string::npos && x.Raw != "[\xB0" "C]" ? 1 : 0;
    // Seven values include entry 4, which the lying form left out.
    EXPECT_EQ(aufrecht, 7u);
}

TEST_F(BauteilGrafik, OutsideFirstStartsWithTheOutsideAir)
{
    TEinfachBauteil eb;
    const auto grafik = grafiktest::Aussenwand(eb, klima);
    TBauteilGrafik& g = *grafik;
    Zeichnen(g, false, true, true);
    // Only the drawing order is reversed, not the list: the render keeps index 3 but now lies at
    // the top edge.
    EXPECT_EQ(g.Schraffuren[3]->Oben, 50); // the render is drawn first
    const auto t = Texte(dc.Records());
    EXPECT_GT(Suche(t, "innen")->Ort.y, Suche(t, "au\xDF" "en")->Ort.y);
    std::vector<std::string> werte;
    for (const TText& x : t)
        if (x.Raw.find("\xB0" "C") != std::string::npos && x.Raw != "[\xB0" "C]") werte.push_back(x.Raw);
    ASSERT_FALSE(werte.empty());
    EXPECT_EQ(werte.front(), "-10,0\xB0" "C");
    EXPECT_EQ(werte.back(), " 20,0\xB0" "C");
    // The diagram's arrays keep their stored order.
    EXPECT_DOUBLE_EQ(g.GlaserGrafik->Saettigungsdruecke.front(), Saettigungsdruck(klima.ThetaAussenTau));

    // Upright, outside first: "außen" starts the numbering on the left, "innen" ends it.
    Zeichnen(g, true, true, true);
    const auto u = Texte(dc.Records());
    EXPECT_LT(Suche(u, "au\xDF" "en")->Ort.x, Suche(u, "innen")->Ort.x);
    EXPECT_EQ(g.Schraffuren[3]->Links, 60);
}

TEST_F(BauteilGrafik, PageSwitchesAndNoGlaserChooseTheCurves)
{
    TEinfachBauteil eb;
    const auto grafik = grafiktest::Aussenwand(eb, klima);
    TBauteilGrafik& g = *grafik;
    // The page setting removes the pressure curves but leaves the temperature curve; the missing
    // "[Pa]" title shows that the pressure scale went with them.
    sg.Glasergrafik = 0;
    Zeichnen(g, false, false, true);
    EXPECT_FALSE(g.GlasergrafikZeigen);
    EXPECT_TRUE(g.TemperaturgrafikZeigen);
    EXPECT_EQ(Suche(Texte(dc.Records()), "[Pa]"), nullptr);
    sg.Glasergrafik = 1;
    dc.Clear();
    g.SetPosition(0, 0);
    // Called directly because Zeichnen always passes false for the last argument. True suppresses
    // the pressure curves even though the page setting asks for them.
    g.PrepareDraw(dc, TRect(0, 0, 1000, 1000), nullptr, false, false, true, &gg, &sg, true);
    EXPECT_FALSE(g.GlasergrafikZeigen);
    // The choice is made anew on each call, so the suppression above must not persist.
    Zeichnen(g, false, false, true);
    EXPECT_TRUE(g.GlasergrafikZeigen);
    EXPECT_NE(Suche(Texte(dc.Records()), "[Pa]"), nullptr);
    // The settings are kept by address, not copied, and the diagram must see the same object as
    // the cross-section.
    EXPECT_EQ(TBauteilGrafik::spBtGG, &gg);
    EXPECT_EQ(TGlaserGrafik::spBtGG, &gg);
    EXPECT_EQ(TBauteilGrafik::spBtSG, &sg);
}

TEST_F(BauteilGrafik, DrawingKeepsTheCallersClip)
{
    TEinfachBauteil eb;
    const auto grafik = grafiktest::Aussenwand(eb, klima);
    dc.Clear();
    dc.SelectClipRgn(TRegion(TRect(0, 0, 1000, 100))); // the stack reaches below 100
    grafik->SetPosition(0, 0);
    grafik->PrepareDraw(dc, TRect(0, 0, 1000, 1000), nullptr, false, false, true, &gg, &sg, false);
    TRegion danach;
    // GetClipRgn returns 1 when a clip region is set, so this also fails if the drawing removed
    // the clip altogether.
    ASSERT_EQ(dc.GetClipRgn(danach), 1);
    EXPECT_EQ(danach.Rect(), TRect(0, 0, 1000, 100));
    for (const TRecord& r : dc.Records()) {
        // A record made without a clip carries none and is passed over here.
        if (r.State.Clip) {
            EXPECT_LE(r.State.Clip->bottom, 100);
        }
    }
    // A layer wholly outside the caller's clip is skipped without a word.
    const TBaustoffGrafik& unten = *grafik->Schraffuren[3];
    // Makes sure the render really lies below the clip; otherwise the search for its dots would
    // prove nothing.
    ASSERT_GT(unten.Oben, 100);
    for (const TRecord& r : dc.Records())
        if (r.Prim.Kind == TKind::SetPixel) ADD_FAILURE() << "the render's dots lie outside the clip";
}

TEST_F(BauteilGrafik, EverySectionTakesTheClimateOfItsComponentType)
{
    // Must be set before the drawings are built, since the constructor takes temperatures and
    // pressures from the component type.
    typ.Klima.ThetaInnenTau = 22;
    typ.Klima.PhiAussenTau = 0.9;
    for (int i = 0; i < 2; ++i) {
        auto* b = new TEinfachBauteil(Bereich(grafiktest::Wandschichten()));
        b->Nummer = static_cast<int16_t>(i);
        typ.Bereiche.Add(b);
    }
    for (const TEinfachBauteil* b : typ.Bereiche) {
        const TBauteilGrafik g(*b, typ);
        EXPECT_DOUBLE_EQ(g.ThetaInnen, 22);
        EXPECT_DOUBLE_EQ(g.ThetaAussen, typ.Klima.ThetaAussenTau);
        EXPECT_DOUBLE_EQ(g.PAussen, Saettigungsdruck(typ.Klima.ThetaAussenTau) * 0.9);
        EXPECT_EQ(g.Schraffuren.size(), 4u);
    }
}

TEST_F(BauteilGrafik, ACopiedDrawingKeepsTheDiagramButNotTheHatches)
{
    TEinfachBauteil eb;
    const auto grafik = grafiktest::Aussenwand(eb, klima);
    TBauteilGrafik kopie(*grafik);
    EXPECT_TRUE(kopie.Schraffuren.empty());
    EXPECT_TRUE(kopie.HatGlaserGrafik); // the diagram is copied, the hatches are not
    EXPECT_EQ(kopie.GlaserGrafik->Temperaturen, grafik->GlaserGrafik->Temperaturen);
    // Equal values but a separate object, so changing the diagram of one drawing leaves the other
    // untouched.
    EXPECT_NE(kopie.GlaserGrafik.get(), grafik->GlaserGrafik.get());
    // The climate values are not taken over by the copy; they start again at 0.
    EXPECT_DOUBLE_EQ(kopie.PInnen, 0.0);
    Zeichnen(kopie, false, false, true);
    // Without hatches there are no layers to lay out, so nothing is drawn even though the copy has
    // a diagram.
    EXPECT_TRUE(dc.Records().empty());

    // A copied section draws as its original.
    TEinfachBauteil ziel;
    ziel = eb;
    // Unlike a copied drawing, a copied section keeps its layers, and a new drawing built from it
    // creates its own hatches.
    EXPECT_EQ(TBauteilGrafik(ziel, typ).Schraffuren.size(), 4u);
}

} // namespace
