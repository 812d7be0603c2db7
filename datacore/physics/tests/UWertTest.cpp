// U-value of a section with its cuts and corrections. Expected values are worked out by
// hand from the rules of EN ISO 6946 and DIN 4108-2; the comments give the numbers.

#include "support/Testbauteile.h"

#include <gtest/gtest.h>

#include <string>

using namespace testbau;

namespace {

constexpr double kEps = 1e-12;

struct Fall {
    std::string name;
    TEinfachBauteil bereich;
    double r;     // expected R [m2 K/W]
    double u;     // expected U [W/(m2 K)]
    double dicke; // expected total thickness [mm]
    double masse; // expected mass per area [kg/m2]
};

TEST(UWert, LayerBuildUpsCutsAndAirLayers)
{
    TBaustoff unbekannt = Baustoff(0.2, 0.0, 0, 0);
    unbekannt.LambdaUnbekannt = 1;
    TEinfachBauteil abgedichtet = Bereich({Baustoff(100, 0.5, 1000), Baustoff(100, 0.1, 500), Baustoff(100, 0.04, 30)});
    abgedichtet.AbdichtungSchicht = 2;

    std::vector<Fall> faelle;
    faelle.push_back({"keine Schichten", TEinfachBauteil(), 0, 1 / 0.17, 0, 0});
    // 0.240 / 0.8 = 0.3; 0.13 + 0.3 + 0.04 = 0.47
    faelle.push_back({"240 mm, lambda 0.8", Bereich({Baustoff(240, 0.8, 1800)}), 0.3, 1 / 0.47, 240, 432});
    // Outside the strongly ventilated layer nothing counts; the layer adds its thickness only.
    faelle.push_back({"stark belueftet",
                      Bereich({Baustoff(200, 1.0, 1000), Luftschicht(3, 40), Baustoff(20, 0.5, 500)}), 0.2,
                      1 / 0.37, 240, 200});
    // Layers 0 and 1 count (0.2 + 1.0); layer 2 only in thickness and mass (100 + 50 + 3).
    faelle.push_back({"Abdichtung 2", abgedichtet, 1.2, 1 / 1.37, 300, 153});
    // A foil of unknown lambda counts with R 0 instead of dividing by 0.
    faelle.push_back({"lambda unbekannt", Bereich({Baustoff(175, 0.5), unbekannt}), 0.35, 1 / 0.52, 175.2, 0});
    // Slightly ventilated (2003): R of the air layer 0.18 x 0.5 = 0.09; outside it 0.2 + 0.2,
    // limited to 0.15: R = 2.5 + 0.09 + 0.15 = 2.74.
    faelle.push_back({"schwach belueftet 2003",
                      Bereich({Baustoff(100, 0.04), Luftschicht(8, 40), Baustoff(20, 0.1), Baustoff(20, 0.1)}), 2.74,
                      1 / 2.91, 180, 0.048});

    for (Fall& f : faelle) {
        UWert(f.bereich);
        EXPECT_NEAR(f.bereich.Waermedurchlasswiderstand, f.r, kEps) << f.name;
        EXPECT_NEAR(f.bereich.k_Wert, f.u, kEps) << f.name;
        EXPECT_NEAR(f.bereich.DickeGesamt, f.dicke, kEps) << f.name;
        EXPECT_NEAR(f.bereich.Flaechenmasse, f.masse, kEps) << f.name;
    }
}

TEST(UWert, SlightlyVentilatedLayerOf2003KeepsItsShare)
{
    TEinfachBauteil eb = Bereich({Baustoff(100, 0.04), Luftschicht(8, 40), Baustoff(20, 0.1), Baustoff(20, 0.1)});
    UWert(eb);
    EXPECT_EQ(eb.SchwachBelueftetSchicht, 1);
    EXPECT_NEAR(eb.RAussenBelueftet, 0.4, kEps);
    EXPECT_NEAR(eb.DeltaUBelueftet, 1 / 2.91 - 1 / 3.16, kEps);
    // Outside layers below 0.15 stay as they are.
    TEinfachBauteil duenn = Bereich({Baustoff(100, 0.04), Luftschicht(8, 40), Baustoff(10, 0.1)});
    UWert(duenn);
    EXPECT_EQ(duenn.DeltaUBelueftet, 0.0);
    EXPECT_NEAR(duenn.k_Wert, 1 / (0.17 + 2.5 + 0.09 + 0.1), kEps);
}

TEST(UWert, ZeroConductivityIsRaisedAndNeverDivides)
{
    TEinfachBauteil eb = Bereich({Baustoff(10, 0.0)});
    UWert(eb);
    // 0.010 / 1e-6 = 10000
    EXPECT_NEAR(eb.Waermedurchlasswiderstand, 10000, 1e-6);
    EXPECT_EQ(eb.SchichtMitNummer(0)->Lambda, 1e-6);
    TEinfachBauteil ohne;
    UWert(ohne, false, 0, 0);
    EXPECT_EQ(ohne.k_Wert, 100000);
}

TEST(UWert, DirectEntryKeepsItsValue)
{
    TEinfachBauteil eb = Bereich({Baustoff(240, 0.8), Luftschicht(11, 40)});
    eb.Eingabeart = 1;
    eb.k_Wert = 1.7;
    eb.ZusatzPruefung = 2;
    UWert(eb);
    EXPECT_EQ(eb.k_Wert, 1.7);
    EXPECT_EQ(eb.ZusatzPruefung, 0);
    EXPECT_EQ(eb.DeltaUBelueftet2008, 0.0);
}

TEST(UWert, RollerShutterBoxAndTransparentInsulation)
{
    struct Kasten {
        double d; // [mm] at lambda 0.1
        int schalter;
        int pruefung;
    };
    for (const Kasten& k : {Kasten{120, 1, 1}, Kasten{100, 1, 1}, Kasten{80, 1, 2}, Kasten{80, 0, 0}}) {
        TEinfachBauteil eb = Bereich({Baustoff(k.d, 0.1, 0, 0, 11, 1)});
        eb.k_wertBerechnen({.Rsi = kRsi, .Rse = kRse, .Rollladen = k.schalter});
        EXPECT_EQ(eb.RollladenkastenPruefung, k.pruefung) << k.d;
        EXPECT_NEAR(eb.RRollladenkasten, k.d / 100, kEps);
    }

    TBaustoff twd = Baustoff(100, 0.1, 0, 0, 13, 1);
    twd.GTi = 0.6;
    twd.Absorptionsgrad = 0.95;
    twd.AbstrahlungInGTi = 1;
    TEinfachBauteil eb = Bereich({Baustoff(200, 1.0), twd, Baustoff(10, 0.1)});
    UWert(eb);
    EXPECT_EQ(eb.TWDSchicht, 1);
    EXPECT_NEAR(eb.UTWD, 1 / (1.0 + 0.1 + 0.04), kEps); // from the layer outwards, with Rse
    EXPECT_EQ(eb.gTWD, 0.6);
    EXPECT_EQ(eb.AlphaTWD, 0.95);
    EXPECT_EQ(eb.LangwelligTWD, 1);
}

// Two insulation layers of R 2 each: R = 4, U0 = 1 / 4.17.
TEinfachBauteil ZweimalR2() { return Bereich({Baustoff(80, 0.04), Baustoff(80, 0.04)}); }

TEST(Korrekturen, AirGapsByLevelAndPlace)
{
    struct Fall {
        int stufe;
        int schicht;
        int abdichtung;
        double deltaUg; // [W/(m2 K)]
    };
    // 0.04 x (2 / 4)^2 = 0.01; 0.01 x 0.25 = 0.0025
    for (const Fall& f : {Fall{2, 0, 0, 0.01}, Fall{1, 1, 0, 0.0025}, Fall{0, 0, 0, 0}, Fall{3, 0, 0, 0},
                          Fall{2, 5, 0, 0}, Fall{2, -1, 0, 0}, Fall{2, 1, 2, 0}}) {
        TEinfachBauteil eb = ZweimalR2();
        eb.LuftspaltKorrektur = 1;
        eb.LuftspaltStufe = static_cast<int16_t>(f.stufe);
        eb.LuftspaltSchicht = static_cast<int16_t>(f.schicht);
        eb.AbdichtungSchicht = static_cast<int16_t>(f.abdichtung);
        UWert(eb);
        // With the waterproofing at 2 both layers still count: R = 4.
        EXPECT_NEAR(eb.DeltaUg, f.deltaUg, kEps) << f.stufe << " " << f.schicht;
        EXPECT_NEAR(eb.k_Wert, 1 / 4.17 + f.deltaUg, kEps);
    }
}

TEST(Korrekturen, FastenersInBothForms)
{
    struct Fall {
        std::string name;
        int verfahren;
        int schicht;
        bool durchgehend;
        double laenge; // [mm]
        double deltaUf; // [W/(m2 K)]
    };
    // Layer 0: 100 mm at 0.04 (R 2.5) of R = 5; fasteners lambda 50, 4 per m2, 0.1 cm2.
    // Through: 0.8 x 50 x 4 x 1e-5 / 0.1 x (2.5 / 5)^2 = 0.004.
    // Recessed 50 of 100 mm: alpha 0.4, R1 = 1.25: 0.4 x 50 x 4 x 1e-5 / 0.1 x 0.25^2 = 0.0005.
    for (const Fall& f : {Fall{"durchgehend", 1, 0, true, 0, 0.004}, Fall{"versenkt", 1, 0, false, 50, 0.0005},
                          Fall{"versenkt, zu lang", 1, 0, false, 120, 0.004}, Fall{"Schicht fehlt", 1, 7, true, 0, 0},
                          Fall{"Produkt", 0, -1, true, 0, 0.06}}) {
        TEinfachBauteil eb = Bereich({Baustoff(100, 0.04), Baustoff(100, 0.04)});
        eb.BefestigungKorrektur = 1;
        eb.BefestigungVerfahren = f.verfahren;
        eb.BefestigungSchicht = static_cast<int16_t>(f.schicht);
        eb.BefestigungDurchgehend = f.durchgehend;
        eb.LaengeBefestigung = f.laenge;
        eb.LambdaBefestigung = 50;
        eb.AnzahlBefestigung = 4;
        eb.QuerschnittBefestigung = 0.1;
        eb.BefestigungFaktor1 = 0.2;
        eb.BefestigungFaktor2 = 0.3;
        UWert(eb);
        EXPECT_NEAR(eb.DeltaUf, f.deltaUf, kEps) << f.name;
        EXPECT_NEAR(eb.k_Wert, 1 / 5.17 + f.deltaUf, kEps) << f.name;
    }

    // 2003 form: 6 x 4 x 50 x 0.1 x 1e-4 = 0.012; fewer than one fastener: none.
    for (double anzahl : {4.0, 0.5}) {
        TEinfachBauteil eb = ZweimalR2();
        eb.Befestigung2003Korrektur = 1;
        eb.Anzahl2003 = anzahl;
        eb.Lambda2003 = 50;
        eb.Querschnitt2003 = 0.1;
        UWert(eb);
        EXPECT_NEAR(eb.DeltaUf2003, anzahl >= 1 ? 0.012 : 0, kEps);
    }
}

TEST(Korrekturen, InvertedRoofAfterAnnexD4AndFreeCorrection)
{
    struct Fall {
        bool direkt;
        double f, x;
        double deltaUr; // [W/(m2 K)]
    };
    // R = 4, insulation above the waterproofing R 2: (2/4)^2 x 2 x f x = 0.5 f x
    for (const Fall& fall : {Fall{true, 0, 0, 0.02}, Fall{false, 0.6, 0.04, 0.012}, Fall{false, 0.45, 0.04, 0}}) {
        TEinfachBauteil eb = ZweimalR2();
        eb.UmkehrdachKorrektur = 1;
        eb.RUmkehrdachDaemmung = 2;
        eb.FXDirekt = fall.direkt;
        eb.Abflussfaktor = fall.f;
        eb.FaktorX = fall.x;
        UWert(eb);
        EXPECT_NEAR(eb.DeltaUr, fall.deltaUr, kEps) << fall.f; // 0.009 is dropped
    }

    TEinfachBauteil eb = ZweimalR2();
    eb.ZusatzKorrektur = 1;
    eb.DeltaUZusatz = -0.05;
    UWert(eb);
    EXPECT_NEAR(eb.k_Wert, 1 / 4.17 - 0.05, kEps);
}

TEST(Korrekturen, InvertedRoofSurchargeByResistanceBelowTheWaterproofing)
{
    struct Fall {
        double dInnen;  // inner layer thickness at lambda 1 [mm]
        double dDaemm;  // insulation thickness at lambda 1/16 [mm]
        double rsi, rse; // [m2 K/W]
        double zuschlag; // [W/(m2 K)]
    };
    // Layers: inner slab, waterproofing (s_d 20 m, R 0), insulation. Binary-exact values:
    // R_in = 0.125 + 0.125 = 0.25 of R_T = 2.5 -> ratio 0.1 exactly: 0.03;
    // R_in = 0.125 + 1.125 = 1.25 of R_T = 2.5 -> 0.5 exactly: 0.03;
    // R_in = 0.125 + 0.125 of R_T = 0.25 + 4 + 0.25 -> 0.0556: 0.05;
    // R_in = 0.125 + 2.125 of R_T = 2.25 + 1 + 0.25 -> 0.643: 0;
    // R_in = 0.0625 + 0.03125 < 0.1 with ratio 0.094 / 0.656 = 0.14: 0.05 all the same.
    for (const Fall& f : {Fall{125, 125, 0.125, 0.25, 0.03}, Fall{1125, 62.5, 0.125, 0.25, 0.03},
                          Fall{125, 250, 0.125, 0.25, 0.05}, Fall{2125, 62.5, 0.125, 0.25, 0},
                          Fall{31.25, 31.25, 0.0625, 0.0625, 0.05}}) {
        TBaustoff abdichtung = Baustoff(2, 0.2);
        abdichtung.MuMin = 10000;
        abdichtung.LambdaUnbekannt = 1;
        TEinfachBauteil eb = Bereich({Baustoff(f.dInnen, 1.0), abdichtung, Baustoff(f.dDaemm, 0.0625)});
        EXPECT_EQ(eb.UmkehrdachSchichtAbdichtung(), 1);
        UWert(eb, true, f.rsi, f.rse);
        EXPECT_EQ(eb.DeltaUUmkehrdach, f.zuschlag) << f.dInnen << " " << f.dDaemm;
        UWert(eb, false, f.rsi, f.rse);
        EXPECT_EQ(eb.DeltaUUmkehrdach, 0.0);
    }
}

TEST(Korrekturen, WaterproofingOfAnInvertedRoofIsFoundBelowTheInsulation)
{
    TBaustoff folie = Baustoff(2, 0.2);
    folie.MuMin = 10000; // s_d 20 m
    TBaustoff dampfoffen = folie;
    dampfoffen.MuMin = 1000; // s_d 2 m
    EXPECT_EQ(TEinfachBauteil().UmkehrdachSchichtAbdichtung(), -1);
    EXPECT_EQ(Bereich({Baustoff(200, 2.0), folie, Baustoff(100, 0.04)}).UmkehrdachSchichtAbdichtung(), 1);
    EXPECT_EQ(Bereich({Baustoff(200, 2.0), dampfoffen, Baustoff(100, 0.04)}).UmkehrdachSchichtAbdichtung(), -1);
    // A sealing layer outside the insulation does not count.
    EXPECT_EQ(Bereich({Baustoff(200, 2.0), Baustoff(100, 0.04), folie}).UmkehrdachSchichtAbdichtung(), -1);
    // No insulation (lambda below 0.1 with R above 0.25): none.
    EXPECT_EQ(Bereich({folie, Baustoff(10, 0.04)}).UmkehrdachSchichtAbdichtung(), -1);
}

// Inside 100 mm at 0.04 (R 2.5), a 2008 slightly ventilated horizontal air layer of 40 mm,
// outside 20 mm at 0.1 (R 0.2). Unventilated variant: R 0.18 for the air layer, R_u = 2.88;
// strongly ventilated variant: cut at the air layer, R_v = 2.5.
// R_T = (1500 - A_v)/1000 x 3.05 + (A_v - 500)/1000 x 2.67.
TEST(Belueftet2008, InterpolatesBetweenUnventilatedAndVentilated)
{
    struct Fall {
        double av; // opening area [mm2]
        double rT; // [m2 K/W]
    };
    for (const Fall& f : {Fall{500, 3.05}, Fall{1000, (3.05 + 2.67) / 2}, Fall{1500, 2.67},
                          Fall{0.9, 3.05}, Fall{3000, 2.67}}) {
        TBaustoff luft = Luftschicht(11, 40);
        luft.Lambda = 0.2;
        luft.Absorptionsgrad = f.av;
        TEinfachBauteil eb = Bereich({Baustoff(100, 0.04), luft, Baustoff(20, 0.1)});
        UWert(eb);
        EXPECT_NEAR(eb.k_Wert, 1 / f.rT, kEps) << f.av;
        // The section itself counts the air layer with R 0: 1 / (0.17 + 2.7).
        EXPECT_NEAR(eb.DeltaUBelueftet2008, 1 / f.rT - 1 / 2.87, kEps) << f.av;
        EXPECT_EQ(eb.SchichtMitNummer(1)->LambdaUnbekannt, 1);
        EXPECT_EQ(eb.SchichtMitNummer(1)->Schluessel.Nummer, 11);
        EXPECT_TRUE(eb.IstUWertKorrigiert(false));
        EXPECT_NEAR(eb.UWertOhneKorrektur(false), 1 / 2.87, kEps);
    }
    // Two such layers: their mean opening area counts.
    TBaustoff a = Luftschicht(11, 40), b = Luftschicht(11, 40);
    a.Absorptionsgrad = 700;
    b.Absorptionsgrad = 1300;
    TEinfachBauteil zwei = Bereich({Baustoff(100, 0.04), a, b});
    UWert(zwei);
    // R_u = 2.5 + 0.18 + 0.18 = 2.86, R_v = 2.5: 0.5 x 3.03 + 0.5 x 2.67
    EXPECT_NEAR(zwei.k_Wert, 1 / 2.85, kEps);
}

TEST(Korrekturen, CorrectedAndUncorrectedUValue)
{
    TEinfachBauteil eb;
    eb.k_Wert = 0.5;
    eb.DeltaUBelueftet = 0.004; // below 0.005: no correction
    EXPECT_FALSE(eb.IstUWertKorrigiert(true));
    EXPECT_EQ(eb.UWertOhneKorrektur(true), 0.5);
    eb.DeltaUUmkehrdach = 0.05;
    EXPECT_FALSE(eb.IstUWertKorrigiert(false));
    EXPECT_TRUE(eb.IstUWertKorrigiert(true));
    EXPECT_NEAR(eb.UWertOhneKorrektur(true), 0.45, kEps);
    eb.DeltaUg = 0.01; // counts only with its switch
    EXPECT_NEAR(eb.UWertOhneKorrektur(false), 0.5, kEps);
    eb.LuftspaltKorrektur = 1;
    eb.ZusatzKorrektur = 1;
    eb.DeltaUZusatz = -0.1;
    eb.DeltaUBelueftet = 0.02;
    EXPECT_NEAR(eb.UWertOhneKorrektur(false), 0.5 - 0.01 + 0.1 - 0.02, kEps);
    eb.Eingabeart = 1;
    EXPECT_FALSE(eb.IstUWertKorrigiert(true));
    EXPECT_EQ(eb.UWertOhneKorrektur(true), 0.5);
}

TEST(Tabelle2, InterpolatesTheMinimumResistanceByMassPerArea)
{
    struct Fall {
        double x;
        bool zuschlag;
        double u; // [W/(m2 K)] with r1 = 0.13, r2 = 0.04
    };
    // x 35: 1.4 + 15/30 x (1.1 - 1.4) = 1.25
    for (const Fall& f : {Fall{0, false, 1 / 1.92}, Fall{35, false, 1 / 1.42}, Fall{35, true, 1 / (1.375 + 0.17)},
                          Fall{100, false, 1 / 0.97}, Fall{300, false, 1 / 0.72}, Fall{301, false, -1},
                          Fall{-0.5, false, -1}})
        EXPECT_NEAR(InterpolationDINTabelle2(f.x, 0.13, 0.04, f.zuschlag), f.u, kEps) << f.x;
    EXPECT_EQ(InterpolationDINTabelle2(0, -1.75, 0, false), 100000);
}

} // namespace
