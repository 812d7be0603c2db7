// Display checks, layer optimisation and surface condensate.

#include "physics/Saettigungsdruck.h"
#include "support/Testbauteile.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace testbau;

namespace {

TEST(Anzeige, DiagramAndProfileNeedLayersOfTheRightKind)
{
    struct Fall {
        const char* name;
        TEinfachBauteil eb;
        bool glaser, verlauf;
    };
    TEinfachBauteil direkt = Bereich({Baustoff(100, 0.5)});
    direkt.Eingabeart = 1;
    Fall faelle[] = {
        {"leer", TEinfachBauteil(), false, false},
        {"direkt", direkt, false, false},
        {"nur Luftschicht", Bereich({Luftschicht(5, 40)}), true, true},
        {"Rollladenkasten", Bereich({Baustoff(100, 0.5), Baustoff(100, 0.1, 0, 0, 11)}), false, true},
        {"Mauerwerk", Bereich({Baustoff(240, 0.8, 1800, 1000, 4)}), true, true},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(f.eb.GlaserDiagrammAnzeigenMoeglich(), f.glaser) << f.name;
        EXPECT_EQ(f.eb.TemperaturVerlaufAnzeigenMoeglich(), f.verlauf) << f.name;
    }
}

// Masonry 240 mm at 0.8 (R 0.3) and insulation 40 mm at 0.04 (R 1.0): U = 1 / 1.47 with
// Rsi 0.13, Rse 0.04. Without the insulation R_rest = 1.47 - 1.0 = 0.47.
TEinfachBauteil Wand()
{
    TEinfachBauteil eb = Bereich({Baustoff(240, 0.8), Baustoff(40, 0.04)});
    UWert(eb);
    return eb;
}

TEST(Optimieren, ThicknessOrConductivityForAGivenTarget)
{
    TEinfachBauteil eb = Wand();
    eb.SchichtOptimieren(1, 0, 0.25, 0, kRsi, kRse); // 1/0.25 - 0.47 = 3.53 -> 0.04 x 3.53 m
    EXPECT_NEAR(eb.SchichtMitNummer(1)->Dicke, 141.2, 1e-9);

    eb = Wand();
    eb.SchichtOptimieren(1, 1, 0.25, 0, kRsi, kRse); // lambda = 0.04 / 3.53
    EXPECT_NEAR(eb.SchichtMitNummer(1)->Lambda, 0.04 / 3.53, 1e-12);
    EXPECT_EQ(eb.SchichtMitNummer(1)->Dicke, 40);

    eb = Wand();
    eb.SchichtOptimieren(1, 0, 3.0, 0, kRsi, kRse); // 1/3 < 0.47: the other layers suffice
    EXPECT_EQ(eb.SchichtMitNummer(1)->Dicke, 0);
}

TEST(Optimieren, TargetsAgainstSurfaceCondensate)
{
    // Dew point of air at 20 °C and 70 %: 14.354 °C.
    // Corner (Rsi 0.25): X = 30 / 5.646 x 0.75 + 0.25 + 0.04 - 0.75 = 3.5250, U = 0.28369.
    // Surface: U = 5.646 / 30 / 0.25 = 0.75282.
    struct Fall {
        short art;
        double uZiel; // [W/(m2 K)]
    };
    for (const Fall& f : {Fall{1, 0.2836859}, Fall{2, 0.7528184}}) {
        TEinfachBauteil eb = Wand();
        eb.SchichtOptimieren(1, 0, 99.0, f.art, 0.25, kRse);
        EXPECT_NEAR(eb.SchichtMitNummer(1)->Dicke, 0.04 * (1 / f.uZiel - 0.47) * 1000, 1e-3) << f.art;
    }
}

TEST(Optimieren, NothingHappensWithoutAUsableLayerOrTarget)
{
    struct Fall {
        const char* name;
        int schicht;
        short modus;
        double uZiel;
        short art;
        double rsi;
    };
    for (const Fall& f : {Fall{"lambda 0", 2, 1, 0.25, 0, kRsi}, Fall{"keine Schicht", 5, 0, 0.25, 0, kRsi},
                          Fall{"Ziel 0", 1, 0, 0.0, 0, kRsi}, Fall{"anderer Modus", 1, 2, 0.25, 0, kRsi},
                          Fall{"ohne Rsi", 1, 0, 0.25, 2, 0.0}}) {
        TEinfachBauteil eb = Bereich({Baustoff(240, 0.8), Baustoff(40, 0.04), Baustoff(10, 0.0)});
        UWert(eb);
        eb.SchichtMitNummer(2)->Lambda = 0; // the guard raised it
        eb.SchichtOptimieren(f.schicht, f.modus, f.uZiel, f.art, f.rsi, kRse);
        EXPECT_EQ(eb.SchichtMitNummer(1)->Dicke, 40) << f.name;
        EXPECT_EQ(eb.SchichtMitNummer(2)->Lambda, 0.0) << f.name;
        EXPECT_EQ(eb.SchichtMitNummer(2)->Dicke, 10) << f.name;
    }
}

TEST(Oberflaechentauwasser, CondensateOnTheSurfaceAndInTheCorner)
{
    TKlima klima;
    klima.PhiInnenTau = 0.8; // dew point 16.44 °C
    TEinfachBauteil eb = Wand();
    eb.ThetaSiOberflaeche = 18.0; // above the dew point
    eb.ThetaSiEcke = 12.0;
    eb.OberflaechentauwassermengeBerechnen(klima);
    EXPECT_EQ(eb.SchichtMitNummer(0)->Tauwassermenge[0], 0.0);
    // beta = 1e-6 (0.48 x 20 + 91 + 0.01 x 8 x 266) = 1.21880e-4 kg/(m2 h Pa);
    // dp = 0.8 x 2338.19 - 1402.59 = 467.96 Pa (p_s(12) = 288.68 x 1.218^8.02);
    // m = dp x beta x 1440 h.
    const double ps12 = 288.68 * std::pow(1.218, 8.02);
    const double ps20 = 288.68 * std::pow(1.298, 8.02);
    EXPECT_NEAR(eb.OberflaechentauwasserEcke, (0.8 * ps20 - ps12) * 1.2188e-4 * 1440, 1e-9);

    TEinfachBauteil leer;
    leer.ThetaSiOberflaeche = 5.0;
    leer.ThetaSiEcke = 5.0;
    leer.OberflaechentauwassermengeBerechnen(klima);
    EXPECT_GT(leer.OberflaechentauwasserEcke, 0.0);
}

} // namespace
