// The detailed heating procedure (DIN V 4701-10 chapter 5) and the existing-building
// procedure (DIN V 4701-12 with PAS 1027) of a heating area: their tables, the mean
// heating-circuit temperature, one area of each procedure against a hand computation, and
// the guard against a heating period of 0 days.

#include "balance/TAnlagenberechnung.h"
#include "model/TBereichHA.h"
#include "model/TBereichLA.h"
#include "model/TBereichTWW.h"
#include "model/TGesamtProjekt.h"
#include "model/TNachweiswahl.h"
#include "model/TProjekt.h"
#include "normtables/TNormdaten.h"
#include "win/Codepage1252.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Heating period of the plant calculation in every fixture: 185 days, 2900 Kd/a, so the
// mean outside temperature is 19 - 2900/185 = 3.32432 °C and the mean load of the heating
// circuit beta = (20 - 3.32432)/32 = 0.521115.
void Heizperiode(TProjekt& p, int verfahren)
{
    p.Anlagenverfahren = static_cast<int16_t>(verfahren);
    p.t_HPAnlage = 185.0;
    p.G_tAnlage = 2900.0;
    p.Ueberdimensionierung = 1.0;
    p.Heizkreiskorrektur = 0;
}

TEST(Tabellen5_3, TransferLossByKindPositionAndControllerClass)
{
    struct Fall {
        int16_t art, lage, klasse;
        double q;
    } faelle[] = {
        {0, 0, 0, 3.3}, {0, 0, 3, 0.4}, {0, 1, 2, 0.7 + 1.1}, // free surfaces: in front of glazing +1.1
        {1, 1, 1, 1.1}, {4, 1, 0, 3.3},                       // integrated and electric surfaces: no surcharge
        {0, 0, 4, 0.0}, {2, 1, 0, 1.8}, {3, 0, 0, 4.4},       // unknown class; direct and storage heating
        {5, 1, 3, 9.6}, {6, 0, 0, 0.0},                       // single-room furnaces; unknown kind
    };
    for (const auto& f : faelle)
        EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetTab5_3_1(f.art, f.lage, f.klasse), f.q)
            << f.art << " " << f.lage << " " << f.klasse;
}

TEST(Tabellen5_3, HeatPumpCorrectionsAt26And38DegreesAndBetween)
{
    // 5.3-7 class 2: (1.087, 0.89); 5.3-9 class 4: (1.03, 0.815).
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetTab5_3_7(2, false, -100), 1.087);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetTab5_3_7(2, true, -100), 0.89);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetTab5_3_7(2, true, 20),
                     1.087); // below 26 °C: the first value, whatever the column
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetTab5_3_7(2, false, 45), 0.89);
    EXPECT_NEAR(TAnlagenberechnung::GetTab5_3_7(2, false, 32), (1.087 + 0.89) / 2, 1e-12);
    EXPECT_NEAR(TAnlagenberechnung::GetTab5_3_9(4, false, 35), 1.03 + (0.815 - 1.03) * 9.0 / 12.0, 1e-12);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetTab5_3_9(0, true, -99), 0.892);
    EXPECT_TRUE(std::isnan(TAnlagenberechnung::GetTab5_3_7(6, false, 30)));
    EXPECT_TRUE(std::isnan(TAnlagenberechnung::GetTab5_3_9(5, false, 30)));
    EXPECT_TRUE(std::isnan(TAnlagenberechnung::GetTab5_3_9(-1, false, 30)));

    // 5.3-8: each row is the one above shifted one column to the right.
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetTab5_3_8(false, 99, 99), 1.0);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetTab5_3_8(true, 0, 12), 0.877);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetTab5_3_8(true, 3, 5), 0.98); // row 0 column 2
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetTab5_3_8(true, 7, 0), 1.072);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetTab5_3_8(true, 7, 1), 1.061);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetTab5_3_8(true, 7, 12), 0.949);
    EXPECT_TRUE(std::isnan(TAnlagenberechnung::GetTab5_3_8(true, 8, 0)));
    EXPECT_TRUE(std::isnan(TAnlagenberechnung::GetTab5_3_8(true, 0, 13)));
}

TEST(PAS1027Tabelle5_2_1, PipeCoefficientsAndFactorsOfTheHeating)
{
    // class, part, option, risers, type, special case -> U_R
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetPAS1027Tabelle5_2_1U_RHA(0, 1, false, 0, 2, true), 2.0);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetPAS1027Tabelle5_2_1U_RHA(0, 0, false, 0, 7, true), 3.0);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetPAS1027Tabelle5_2_1U_RHA(1, 0, false, 0, 0, true),
                     0.2); // special case only in class 0
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetPAS1027Tabelle5_2_1U_RHA(0, 0, false, 0, 0, false), 0.4);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetPAS1027Tabelle5_2_1U_RHA(1, 1, false, 1, 0, false), 2.0);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetPAS1027Tabelle5_2_1U_RHA(3, 1, false, 1, 0, false), 0.255);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetPAS1027Tabelle5_2_1U_RHA(1, 1, true, 0, 0, false), 1.0);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetPAS1027Tabelle5_2_1U_RHA(1, 1, false, 0, 0, false), 1.4);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetPAS1027Tabelle5_2_1U_RHA(2, 2, false, 0, 0, false), 0.3);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetPAS1027Tabelle5_2_1U_RHA(2, 5, false, 0, 0, false), 0.2);
    // class, part, option, risers, special case, location -> f_a
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetPAS1027Tabelle5_2_1f_aHA(3, 0, false, 0, false, 0), 1.0);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetPAS1027Tabelle5_2_1f_aHA(3, 0, false, 0, false, 1), 0.15);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetPAS1027Tabelle5_2_1f_aHA(0, 1, false, 0, true, 0), 0.15);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetPAS1027Tabelle5_2_1f_aHA(0, 1, false, 0, false, 0), 1.4);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetPAS1027Tabelle5_2_1f_aHA(1, 1, true, 0, false, 0), 0.21);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetPAS1027Tabelle5_2_1f_aHA(2, 2, false, 0, false, 0), 0.32);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetPAS1027Tabelle5_2_1f_aHA(2, 2, false, 1, false, 0), 0.1);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetPAS1027Tabelle5_2_1f_aHA(2, 3, false, 1, false, 0), 1.0);
}

TEST(MittlereHeizkreistemperatur, MeanFlowAndReturnAtTheMeanLoad)
{
    TProjekt p;
    Heizperiode(p, 2);
    // 55/45 °C, n = 1.3: beta^(1/1.3) = 0.605966; return 25 x 0.605966 + 20, flow 35 x 0.605966 + 20.
    EXPECT_NEAR(TAnlagenberechnung(p).MittlereHeizkreistemperatur(false, false, 45, 55, 4), 38.17095545252363, 1e-9);
    EXPECT_NEAR(TAnlagenberechnung(p).MittlereHeizkreistemperatur(true, false, 45, 55, 1), 38.17095545252363, 1e-9);
    EXPECT_NEAR(TAnlagenberechnung(p).MittlereHeizkreistemperatur(false, false, 70, 90, -1), 56.34191090504724, 1e-9);
    EXPECT_NEAR(TAnlagenberechnung(p).MittlereHeizkreistemperatur(false, true, 28, 35, -1), 26.358645650862417,
                1e-9); // n = 1.1
    EXPECT_NEAR(TAnlagenberechnung(p).MittlereHeizkreistemperatur(true, false, 55, 70, 2), 41.19944802794423,
                1e-9); // return only
    EXPECT_DOUBLE_EQ(TAnlagenberechnung(p).MittlereHeizkreistemperatur(true, false, 55, 70, 0), 70.0);
    const double ruecklauf = TAnlagenberechnung(p).MittlereHeizkreistemperatur(true, false, 55, 70, 2);
    EXPECT_NEAR(TAnlagenberechnung(p).MittlereHeizkreistemperatur(true, false, 55, 70, 3), ruecklauf + 15.0, 1e-12);

    // The oversizing and the existing-building correction count only in procedure 3.
    p.Ueberdimensionierung = 2.0;
    p.Heizkreiskorrektur = 1;
    EXPECT_NEAR(TAnlagenberechnung(p).MittlereHeizkreistemperatur(false, false, 45, 55, 1), 38.17095545252363, 1e-9);
    p.Anlagenverfahren = 3;
    // beta = 0.521115/2; return 45 + 0.5 x 10 = 50, inner flow temperature 0.3 x 55 + 14 = 30.5:
    // beta^(1/1.3) = 0.354306; return 30 x 0.354306 + 20, flow 24.5 x 0.354306 + 30.5.
    const double l = std::pow(0.5211148648648649 / 2.0, 1.0 / 1.3);
    EXPECT_NEAR(TAnlagenberechnung(p).MittlereHeizkreistemperatur(false, false, 45, 55, 1),
                ((24.5 * l + 30.5) + (30.0 * l + 20.0)) / 2, 1e-9);
}

// Procedure 2: a gas condensing boiler (kind 5) on a 55/45 °C circuit over 150 m2, the
// default pipes, a controlled 62 W pump, q_h 60 less 10 recovered from hot water.
TEST(DetailliertesVerfahren, GasBoilerAreaAgainstTheHandComputation)
{
    TProjekt p;
    Heizperiode(p, 2);
    p.HeizgrenzWahl = 3; // the period comes from the climate: the entered days stay empty
    p.t_HP_Vorgabe = 0.0;
    TBereichHA h;
    h.q_h = 60.0;
    h.q_h_TW_Abzug = 10.0;
    h.q_h_L_Abzug = 0.0;
    h.UebergabeD = 0;
    h.UebergabeLageD = 0;
    h.ReglerFreiD = 2;
    h.HeizkreisTemperatur = 2;
    h.LeitungHA[0] = {true, 0, true, 40.0, 0.2};    // connection lines inside
    h.LeitungHA[1] = {true, 1, true, 15.0, 0.255};  // risers inside
    h.LeitungHA[2] = {true, 2, false, 110.0, 0.255}; // distribution outside the envelope
    ASSERT_EQ(h.ErzeugerD, 5);
    ASSERT_EQ(h.Energietraeger3, 1); // natural gas: no 1.05 on the efficiency

    ASSERT_TRUE(TAnlagenberechnung(p).HA_BerechnenDetailliert(150.0, 150.0, &h));

    // Transfer: table 5.3-1, free surfaces, electronic controller: 0.7.
    EXPECT_DOUBLE_EQ(h.q_H_ce, 0.7);
    // Distribution, theta_HK = 38.17096 °C, 185 x 24 = 4440 h, c = 0.001:
    //   connection lines inside: c (38.17 - 20) x 40 m x 0.2 x 0.1 x 0.8 x 4440
    //   risers inside:           c (38.17 - 20) x 15 m x 0.255 x 0.15 x 4440
    //   distribution outside:    c (38.17 - 13) x 110 m x 0.255 x 1.0 x 4440
    //   sum / 150 m2 = 21.55177 kWh/(m2 a).
    EXPECT_NEAR(h.q_H_d, 21.551768809664132, 1e-9);
    // Pump: 62 W x 4440 h / (max(1, 1.4 - 20/150) x 1000 x 150).
    EXPECT_NEAR(h.q_H_d_HE, 1.4488421052631582, 1e-9);
    EXPECT_DOUBLE_EQ(h.q_H_s, 0.0);
    EXPECT_NEAR(h.q_H_Erzeugung, 60.0 - 10.0 + 0.7 + 21.551768809664132, 1e-9);
    // Boiler: Q_B = 72.25177 x 150 kWh/a; beta = Q_B / 24 / 20 kW / 185 d = 0.122047;
    // theta_K = 38.17096; D = 0.02 (38.17 - 20) 0.013; A = (7/3 D + 1)/((1/beta - 1) D + 1);
    // B = 1.04 + 0.003 (45 - 38.17); e = 1/(A B) = 0.964379.
    EXPECT_NEAR(h.e_H[0], 0.9643790518205303, 1e-9);
    // Auxiliary: 185 x 24 x 0.063 kW / 150 x 10/3 x beta.
    EXPECT_NEAR(h.q_H_g_HE[0], 0.7586435725014734, 1e-9);
    EXPECT_EQ(h.TraegerH[0], 1);
    EXPECT_DOUBLE_EQ(h.alpha_H[0], 1.0);
}

TEST(DetailliertesVerfahren, EdgeCasesOfTheCircuitAndTheDeductions)
{
    TProjekt p;
    Heizperiode(p, 2);

    // Code 5 of the heating circuit leaves theta_HK at 56 °C: the distribution outside gives
    // c (56 - 13) x 110 x 0.255 x 4440 / 150, the two inside sections c (56 - 20) x ... .
    TBereichHA h;
    h.q_h = 60.0;
    h.HeizkreisTemperatur = 5;
    h.LeitungHA[2].LeitungInnen = false;
    ASSERT_TRUE(TAnlagenberechnung(p).HA_BerechnenDetailliert(150.0, 150.0, &h));
    const double Q = 0.001 * 4440 * ((56 - 20) * 40 * 0.2 * 0.1 * 0.8 + (56 - 20) * 15 * 0.255 * 0.15 + (56 - 13) * 110 * 0.255);
    EXPECT_NEAR(h.q_H_d, Q / 150.0, 1e-9);

    // Deductions larger than the demand: no losses, no distribution auxiliary energy, the
    // generators deliver nothing and the boiler needs no auxiliary energy.
    TBereichHA g;
    g.q_h = 20.0;
    g.q_h_TW_Abzug = 15.0;
    g.q_h_L_Abzug = 10.0;
    ASSERT_TRUE(TAnlagenberechnung(p).HA_BerechnenDetailliert(150.0, 150.0, &g));
    EXPECT_DOUBLE_EQ(g.q_H_ce, 0.0);
    EXPECT_DOUBLE_EQ(g.q_H_d, 0.0);
    EXPECT_DOUBLE_EQ(g.q_H_d_HE, 0.0);
    EXPECT_DOUBLE_EQ(g.q_h_L_Abzug, 5.0);
    EXPECT_DOUBLE_EQ(g.q_H_Erzeugung, 0.0);
    EXPECT_DOUBLE_EQ(g.q_H_g_HE[0], 0.0);

    // Kind 22 with class 2 is rated as kind 5 with the return temperature of its own design:
    // own design 70/55 gives the boiler temperature of kind 4, so both expenditure factors agree.
    TBereichHA eigen;
    eigen.q_h = 60.0;
    eigen.ErzeugerD = 22;
    eigen.KesselKlasse = 2;
    eigen.theta_Vorlauf = 70.0;
    eigen.theta_Ruecklauf = 55.0;
    TBereichHA vier;
    vier.q_h = 60.0;
    vier.ErzeugerD = 4;
    ASSERT_TRUE(TAnlagenberechnung(p).HA_BerechnenDetailliert(150.0, 150.0, &eigen));
    ASSERT_TRUE(TAnlagenberechnung(p).HA_BerechnenDetailliert(150.0, 150.0, &vier));
    EXPECT_GT(vier.e_H[0], 0.0);
    EXPECT_DOUBLE_EQ(eigen.e_H[0], vier.e_H[0]);
    EXPECT_DOUBLE_EQ(eigen.q_H_g_HE[0], vier.q_H_g_HE[0]);
}

TEST(DetailliertesVerfahren, HeatPumpsAndTheSecondGenerator)
{
    TProjekt p;
    Heizperiode(p, 2);
    TBereichHA h;
    h.q_h = 50.0;
    h.ErzeugerD = 11; // brine, 26 °C column: 5.3-7 class 2 = 1.087, 5.3-8 row 0 column 4 = 0.959
    h.SoleKlasse = 2;
    h.COP_Sole = 4.0;
    h.KorrekturSole = 1;
    h.KorrekturSoleZeile = 0;
    h.KorrekturSoleSpalte = 4;
    h.P_WPSole = 8.0;
    h.P_HilfsSole = 0.14;
    h.Erzeuger2D = 1;
    h.ErzeugerD2 = 20; // electric heater, e = 1
    h.AnteilErzeuger[0] = 0.9;
    h.AnteilErzeuger[1] = 0.1;
    ASSERT_TRUE(TAnlagenberechnung(p).HA_BerechnenDetailliert(150.0, 150.0, &h));
    EXPECT_NEAR(h.e_H[0], 1.0 / (1.087 * 4.0 * 0.959), 1e-12);
    // Running hours Q_B x 0.9 / 8 kW times 0.14 kW of auxiliary power, per m2.
    const double Q_B = (50.0 + h.q_H_ce + h.q_H_d + h.q_H_s) * 150.0;
    EXPECT_NEAR(h.q_H_g_HE[0], Q_B * 0.9 / 8.0 * 0.14 / 150.0, 1e-9);
    EXPECT_DOUBLE_EQ(h.e_H[1], 1.0);
    EXPECT_EQ(h.TraegerH[1], h.Energietraeger4);

    // Water heat pump, 26 °C column: COP 4.9 x 5.3-9 class 2 = 1.068 x 5.3-8 row 0 column 4;
    // the well pump's 235 W run Q_B / 10 kW hours: Q_B / 10 x 0.235 kW / 150 m2.
    TBereichHA w;
    w.q_h = 50.0;
    w.ErzeugerD = 13;
    w.P_WPWasser = 10.0;
    ASSERT_DOUBLE_EQ(w.P_HilfsWasser, 235.0);
    ASSERT_TRUE(TAnlagenberechnung(p).HA_BerechnenDetailliert(150.0, 150.0, &w));
    EXPECT_NEAR(w.e_H[0], 1.0 / (4.9 * 1.068 * 0.959), 1e-12);
    const double Q_Bw = (50.0 + w.q_H_ce + w.q_H_d + w.q_H_s) * 150.0;
    EXPECT_NEAR(w.q_H_g_HE[0], Q_Bw / 10.0 * 0.235 / 150.0, 1e-9);
    EXPECT_LT(w.q_H_g_HE[0], 5.0);
}

// A ventilation area whose water air heater this heating area supplies: its heat joins the
// boiler's load, and its generator-1 figures follow the heating's generator 0.
TEST(DetailliertesVerfahren, AirHeaterSuppliedByTheHeatingArea)
{
    TProjekt p;
    Heizperiode(p, 2);
    p.ModusLA = 0;
    ASSERT_GE(p.BereicheLA.GetItemsInContainer(), 1u);
    TBereichLA& l = *p.BereicheLA[0];
    l.AnteilFlaeche = 100.0;
    l.AnteilLueftung = 80.0;
    l.AnlagenArtD = 1;
    l.LuftheizungD = 1;
    l.LuftheizungArt = 1;
    l.LuftheizungHA = 0;
    l.q_L_Erzeuger = 5.0;

    TBereichHA ohne; // number -1: supplies nothing
    ohne.q_h = 60.0;
    ASSERT_TRUE(TAnlagenberechnung(p).HA_BerechnenDetailliert(150.0, 150.0, &ohne));
    EXPECT_DOUBLE_EQ(l.e_L_Erzeuger, 0.0);

    TBereichHA h;
    h.Nummer = 0;
    h.q_h = 60.0;
    h.Energietraeger3 = 21; // own factor, independent of the standard data
    h.f_p3 = 1.1;
    p.f_p_Strom = 2.6;
    ASSERT_TRUE(TAnlagenberechnung(p).HA_BerechnenDetailliert(150.0, 150.0, &h));
    // The boiler's auxiliary energy grows with its load: Q_B + 5 x 150 over Q_B.
    const double Q_B = (60.0 + h.q_H_ce + h.q_H_d + h.q_H_s) * 150.0;
    EXPECT_NEAR(h.q_H_g_HE[0], ohne.q_H_g_HE[0] * (Q_B + 750.0) / Q_B, 1e-9);
    EXPECT_NEAR(l.e_L_Erzeuger, 1.2 * h.e_H[0], 1e-12);
    EXPECT_NEAR(l.q_LE_Erzeuger, 5.0 * 1.2 * h.e_H[0], 1e-12);
    const double a_L = 150.0 * 0.8; // 0.01 x 0.01 x 150 x 100 x 80
    EXPECT_NEAR(l.Q_LE_Erzeuger, l.q_LE_Erzeuger * a_L, 1e-9);
    EXPECT_DOUBLE_EQ(l.f_p_L_Erzeuger, 1.1);
    EXPECT_EQ(l.TraegerL[1], 21);
    EXPECT_DOUBLE_EQ(l.f_p_Hilfsenergie, 2.6); // the fans run on electricity, not on the heating's carrier
    EXPECT_NEAR(l.Q_LP, (l.q_LP + l.q_L_HE_P) * a_L, 1e-9);
}

// Procedure 3: 150 m2, 70/55 °C, pipes of age class 1 with risers inside and the
// distribution outside, a controlled pump, a buffer inside, a condensing boiler of 10 kW.
class Bestandsverfahren : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Table C.3-1 is read from the standard data; the fixture brings its own value.
        ordner_ = fs::temp_directory_path() / "anlagen_ha_tests";
        fs::create_directories(ordner_);
        std::ofstream(ordner_ / "c3_1.txt") << "[C3_1]\nQuelle = value of this test\n0 0 2 = 1.1\n[Ende]\n";
        altOrdner_ = TNormdaten::Instanz().Ordner();
        TNormdaten::Instanz().SetOrdner(ordner_.string());
    }
    void TearDown() override
    {
        TNormdaten::Instanz().SetOrdner(altOrdner_);
        fs::remove_all(ordner_);
    }
    fs::path ordner_;
    std::string altOrdner_;
};

TEST_F(Bestandsverfahren, CondensingBoilerAreaAgainstTheHandComputation)
{
    TProjekt p;
    Heizperiode(p, 3);
    p.A_N = 150.0;
    TBereichHA h;
    h.q_h = 80.0;
    h.UebergabeB = 0;
    h.UebergabeLageB = 0;
    h.ReglerFreiB = 2;
    h.LeitungDezentralB = 0;
    h.SystemtemperaturB = 1;
    h.StraengeInnenB = 1;
    h.VerteilungInnenB = 0;
    h.BaualtersklasseHA = 1;
    h.LeitungOptionB = 0;
    h.LeitungSonderfallB = 0;
    h.PumpeUngeregeltB = 0;
    h.PufferB = 1;
    h.PufferAussenB = 0;
    h.PufferpumpeB = 1;
    h.PufferpumpeTeilzeitB = 0;
    h.ErzeugerHB = 4;
    h.Energietraeger5 = 2;
    h.P_NB = 10.0;
    h.LeistungsKlasseHB = 0;
    h.HeizkreisB = 0;
    h.alpha_H[0] = 0.7; // the shares stay as they are
    h.alpha_H[1] = 0.3;

    ASSERT_TRUE(TAnlagenberechnung(p).HA_BerechnenDetailliert(150.0, 150.0, &h));

    EXPECT_DOUBLE_EQ(h.q_H_ce, 1.1); // no 3.0: the system is not 90/70 °C
    // theta_HK = mean of 70/55 = 45.74219 °C; L_V = 0.025 x 150 + 27.5 = 31.25 m;
    // U = 0.2, 2.0, 1.0 and f = 1.0, 0.15, 0.1 for distribution, risers, connection lines:
    // [c (45.74 - 20) 1.0 x 0.55 x 150 x 0.1 x 0.8 x 4440 + c (45.74 - 20) 2.0 x 0.075 x 150
    //  x 0.15 x 4440 + c (45.74 - 13) 0.2 x 31.25 x 1.0 x 4440] / 150 = 13.65794.
    EXPECT_NEAR(h.q_H_d, 13.657942676307744, 1e-9);
    // Pump 0.059 x 150 + 44 = 52.85 W, k = 1.4 - 20/150: 52.85 x 4440 / (k x 1000 x 150).
    EXPECT_NEAR(h.q_H_d_HE, 1.2350210526315792, 1e-9);
    // Buffer V = 4 x 150^0.7 = 133.45 l: q_B = 0.5 + 0.25 x 133.45^0.4; inside: 20 °C, f 0.15:
    // (1/45)(45.74 - 20) x 1.2 x 0.15 x 185 x q_B / 150.
    EXPECT_NEAR(h.q_H_s, 0.28832801397856145, 1e-9);
    EXPECT_NEAR(h.q_H_s_HE, 0.001 * (0.03 * 150 + 40) * 24 * 185 / 150, 1e-12);
    EXPECT_NEAR(h.q_H_Erzeugung, 95.04627069028629, 1e-9);
    // Condensing boiler, carrier 2, 10 kW, class 0: eta = (lg 10 + 95)/105 = (1 + 95)/105;
    // q_B = 0.07 x 10^-0.37; theta_K = return of 70/55 = 41.19945 °C; beta = Q_B/24/10/185 =
    // 0.321102; e = 1/(A eta) = 1.090804.
    EXPECT_NEAR(h.e_H[0], 1.0908036023893701, 1e-9);
    // Auxiliary c x 185 x 24 x 15 x 10^0.48 W / 150 x 10/3 x beta.
    EXPECT_NEAR(h.q_H_g_HE[0], 1.4351757434446286, 1e-9);
    EXPECT_DOUBLE_EQ(h.alpha_H[0], 0.7);
    EXPECT_DOUBLE_EQ(h.alpha_H[1], 0.3);
    EXPECT_EQ(h.TraegerH[0], 2);
    EXPECT_EQ(p.TabV_AusserhalbBereich[0], 0);
}

TEST_F(Bestandsverfahren, OtherGeneratorsAndTheDecentralSystem)
{
    TProjekt p;
    Heizperiode(p, 3);
    p.A_N = 150.0;

    // Heat pump variant 1 at 100 m2: e = 0.33, auxiliary 1.9 x 100^-0.1.
    TBereichHA wp;
    wp.q_h = 50.0;
    wp.ErzeugerHB = 6;
    wp.WPVarianteHB = 1;
    ASSERT_TRUE(TAnlagenberechnung(p).HA_BerechnenDetailliert(100.0, 100.0, &wp));
    EXPECT_DOUBLE_EQ(wp.e_H[0], 0.33);
    EXPECT_NEAR(wp.q_H_g_HE[0], 1.9 * std::pow(100.0, -0.1), 1e-12);

    // A decentral system keeps theta_HK = 56 °C for its buffer loss and has no distribution.
    TBereichHA dez;
    dez.q_h = 50.0;
    dez.LeitungDezentralB = 1;
    dez.PufferB = 1;
    dez.PufferAussenB = 1;
    dez.ErzeugerHB = 5;
    dez.DezentralArtB = 1;
    dez.DezentralOptionB = 1;
    ASSERT_TRUE(TAnlagenberechnung(p).HA_BerechnenDetailliert(150.0, 150.0, &dez));
    const double q_B = 0.5 + 0.25 * std::pow(4.0 * std::pow(150.0, 0.7), 0.4);
    EXPECT_NEAR(dez.q_H_s, (1.0 / 45.0) * (56.0 - 13.0) * 1.2 * 1.0 * 185.0 * q_B / 150.0, 1e-12);
    EXPECT_DOUBLE_EQ(dez.q_H_d, 0.0);
    EXPECT_DOUBLE_EQ(dez.q_H_d_HE, 0.0);
    EXPECT_DOUBLE_EQ(dez.e_H[0], 1.4);

    // A missing table C.3-1 raises the range flag of the balance in force.
    TBereichHA fehlt;
    fehlt.q_h = 50.0;
    fehlt.UebergabeB = 3;
    ASSERT_TRUE(TAnlagenberechnung(p).HA_BerechnenDetailliert(150.0, 150.0, &fehlt));
    EXPECT_TRUE(std::isnan(fehlt.q_H_ce));
    EXPECT_EQ(p.TabV_AusserhalbBereich[p.GueltigerVerfahrensindex()], 1);
}

// An empty heating period (0 days, or the marker -1) gives no infinity and no NaN in the
// figures of either procedure.
TEST_F(Bestandsverfahren, NoHeatingPeriodGivesFiniteFiguresInBothProcedures)
{
    for (const double tage : {0.0, -1.0}) {
        for (const int verfahren : {2, 3}) {
            TProjekt p;
            Heizperiode(p, verfahren);
            p.t_HPAnlage = tage;
            p.A_N = 150.0;
            for (const int16_t erzeuger : {0, 5, 7, 11, 13, 14, 17, 22}) {
                TBereichHA h;
                h.q_h = 60.0;
                h.ErzeugerD = erzeuger;
                h.ErzeugerHB = static_cast<int16_t>(erzeuger % 9);
                h.ReglerFreiB = 2; // the row of the fixture's table C.3-1
                h.PufferD = 1;
                h.PufferB = 1;
                h.Erzeuger2D = 1;
                h.ErzeugerD2 = static_cast<int16_t>(erzeuger % 22);
                ASSERT_TRUE(TAnlagenberechnung(p).HA_BerechnenDetailliert(150.0, 150.0, &h));
                for (const double w : {h.q_H_ce, h.q_H_d, h.q_H_d_HE, h.q_H_s, h.q_H_s_HE, h.q_H_Erzeugung, h.e_H[0],
                                       h.e_H[1], h.q_H_g_HE[0], h.q_H_g_HE[1]})
                    EXPECT_TRUE(std::isfinite(w)) << "days " << tage << ", procedure " << verfahren << ", kind "
                                                  << erzeuger;
            }
        }
    }
}

// The sample project of the program folder, opened as a user opens it: heating and hot
// water in the detailed procedure, and the proof complete, with every figure computed and
// no table reported missing.
TEST(Beispielprojekt, DetailedPlantGivesACompleteProof)
{
    const char* ordner = std::getenv("PROGRAM_DIR");
    if (!ordner) GTEST_SKIP() << "PROGRAM_DIR not set";
    TGesamtProjekt g;
    ASSERT_EQ(g.Oeffnen(fs::path(ordner) / "Beispielhaus.pbt"), 0);
    ASSERT_NE(g.AktVariante, nullptr);
    const TProjekt& v = *g.AktVariante;
    ASSERT_EQ(v.Anlagenverfahren, 2);
    const int i = v.GueltigerVerfahrensindex();

    ASSERT_GE(v.BereicheHA.GetItemsInContainer(), 1u);
    const TBereichHA& ha = *v.BereicheHA[0];
    EXPECT_GT(ha.e_H[0], 0.9) << "condensing boiler";
    EXPECT_LT(ha.e_H[0], 1.2);
    EXPECT_GT(ha.q_HE_Summe, 0.0);
    EXPECT_TRUE(std::isfinite(ha.Q_HP));
    ASSERT_GE(v.BereicheTWW.GetItemsInContainer(), 1u);
    const TBereichTWW& tww = *v.BereicheTWW[0];
    EXPECT_GT(tww.Q_TWP, 0.0);
    EXPECT_TRUE(std::isfinite(tww.Q_TWP));

    EXPECT_EQ(v.TabV_AusserhalbBereich[0], 0);
    EXPECT_EQ(v.TabV_AusserhalbBereich[1], 0);
    EXPECT_EQ(v.eP_AusserhalbBereich[i], 0);
    // The permitted value is one for both balances (its first entry).
    const double zulaessig = v.QPDoppelStrichMax[0];
    for (const double w : {v.e_P[i], v.QP_TabV, v.QPDoppelStrich[i], zulaessig, v.QPStrich[i]})
        EXPECT_TRUE(std::isfinite(w)) << w;
    // A primary-energy figure, not the marker of a value not computed, and a plausible factor.
    EXPECT_GT(v.QPDoppelStrich[i], 0.0);
    EXPECT_LT(v.QPDoppelStrich[i], 1000.0);
    EXPECT_GT(v.e_P[i], 0.8);
    EXPECT_LT(v.e_P[i], 2.5);
    EXPECT_GT(zulaessig, 0.0) << "proof kind " << WelcherNachweisEnEV(v);
    // A verdict on the primary energy, 1 met or 2 not met, that follows from the figures.
    ASSERT_TRUE(v.PruefungQP[i] == 1 || v.PruefungQP[i] == 2) << v.PruefungQP[i];
    if (std::abs(v.QPDoppelStrich[i] - zulaessig) > 0.01)
        EXPECT_EQ(v.PruefungQP[i] == 1, v.QPDoppelStrich[i] < zulaessig)
            << v.QPDoppelStrich[i] << " kWh/(m2 a), permitted " << zulaessig << ", e_P " << v.e_P[i] << ", heating "
            << ha.q_HE_Summe << " (e " << ha.e_H[0] << ", q_H_d " << ha.q_H_d << "), hot water " << tww.Q_TWP << " kWh/a";
}

} // namespace

namespace {

// The sample project in the existing-building procedure: the heating's transfer loss comes
// from table C.3-1, which is not shipped, so the factor is not computed, and the proof's
// text says that and names the table rather than calling a fill text determined.
TEST(Beispielprojekt, TheExistingBuildingProcedureNamesTheTableItLacks)
{
    const char* ordner = std::getenv("PROGRAM_DIR");
    if (!ordner) GTEST_SKIP() << "PROGRAM_DIR not set";
    TGesamtProjekt g;
    ASSERT_EQ(g.Oeffnen(fs::path(ordner) / "Beispielhaus.pbt"), 0);
    TProjekt& v = *g.AktVariante;
    v.Anlagenverfahren = 3;
    v.BilanzNeuBerechnen();
    const int i = v.GueltigerVerfahrensindex();
    EXPECT_FALSE(std::isfinite(v.e_P[i]));
    EXPECT_FALSE(std::isfinite(v.BereicheHA[0]->q_H_ce));
    EXPECT_TRUE(std::isfinite(v.BereicheHA[0]->q_H_d)) << "the pipes of table 5.2-1 are computed";
    const std::string text = Cp1252ToUtf8(TAnlagenberechnung(v).AnlagensystemBeschreibung());
    EXPECT_EQ(text.find("eP ="), std::string::npos) << text;
    EXPECT_NE(text.find("konnte nach dem detaillierten Verfahren der DIN V 4701-10 in Verbindung mit der DIN V "
                        "4701-12 nicht bestimmt werden: Die Tabelle C.3-1 der DIN V 4701-10"),
              std::string::npos)
        << text;
    // The same project in procedure 2 says its factor as determined.
    v.Anlagenverfahren = 2;
    v.BilanzNeuBerechnen();
    const std::string zwei = Cp1252ToUtf8(TAnlagenberechnung(v).AnlagensystemBeschreibung());
    EXPECT_NE(zwei.find("eP = 1"), std::string::npos) << zwei;
}

} // namespace
