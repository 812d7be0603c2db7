// The plant driver and the table procedures: e_P by every plant procedure, the hot-water,
// ventilation and heating areas of the table procedure with their generator tails, the
// range flag of the tables and the heating-period figures of the plant. The tables are the
// test's own (daten_anlagen/anlagen_test.txt); every expected figure is worked out by hand
// below from those tables.

#include "balance/TAnlagenberechnung.h"
#include "model/TNachweiswahl.h"
#include "model/TProjekt.h"

#include "model/TBereichHA.h"
#include "model/TBereichLA.h"
#include "model/TBereichTWW.h"
#include "normtables/TNormdaten.h"

#include <gtest/gtest.h>

#include <string>

#include <cmath>
#include <memory>

namespace {

class Anlage : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetNormtablesFolder(TEST_SOURCE_DIR "/daten_anlagen");
        v = std::make_unique<TProjekt>();
        v->A_N = 150.0;
        v->V_e = 500.0;
        v->Verfahrensindex = 0;
        v->Q_h_ohneWRG[12] = 9000.0; // q_h = 60 kWh/(m2 a) at 150 m2
        v->Q_h_ohneWRG[13] = 10500.0;
        v->Q_h_ohneNA[12] = 7500.0;
        v->Q_h_ohneNA[13] = 8250.0;
        v->Q_h[12] = 9000.0;
        v->Q_h[13] = 10500.0;
        v->Q_W = 1875.0;
        v->Anlagenverfahren = 1;
        v->MitHA = v->MitTWW = 1;
        v->MitLA = 0;
        v->ModusHA = v->ModusTWW = v->ModusLA = 0;
        v->NormaleInnentemperatur = 1; // heat balance: q_tw = 12.5 for a residential building
        v->Nutzung = 0;
        v->EigeneRandbedingungen = 0;
        ASSERT_EQ(v->BereicheTWW.GetItemsInContainer(), 1u);
        ASSERT_EQ(v->BereicheHA.GetItemsInContainer(), 1u);
    }
    TBereichHA& ha() { return *v->BereicheHA[0]; }
    TBereichTWW& tww() { return *v->BereicheTWW[0]; }
    TBereichLA& la() { return *v->BereicheLA[0]; }

    std::unique_ptr<TProjekt> v;
};

// The default areas at 150 m2, procedure 1 (tables interpolated half-way, f_p of oil 1.1,
// electricity 2.7):
// hot water: q_tw 12.5; distribution loss C1_2a(1,1,1) = (12 + 8)/2 = 10, recoverable 3,
//   auxiliary 1; storage loss 3, recoverable 1, auxiliary 0.2; boiler e 1.2, auxiliary 0.3.
//   q*_TW = 12.5 + 10 + 3 = 25.5; q_TW,E = 25.5 x 1.2 = 30.6; q_TW,P = 33.66;
//   q_TW,HE = 1 + 0.2 + 0.3 = 1.5, x 2.7 = 4.05; Q_TW,P = (33.66 + 4.05) x 150 = 5656.5.
// heating: q_h = 9000/150 = 60, less q_h,TW = 3 + 1 = 4; transfer 6, distribution 5;
//   q*_H = 60 - 4 + 6 + 5 = 67; boiler e 1.1: q_H,E = 73.7, q_H,P = 81.07; q_H,HE = 1.5 + 0.6
//   = 2.1, x 2.7 = 5.67; Q_H,P = (81.07 + 5.67) x 150 = 13011.
// e_P = (5656.5 + 13011) / (12.5 x 150 + 9000) = 18667.5 / 10875.
TEST_F(Anlage, TableProcedureRatesHotWaterAndHeatingAreas)
{
    TAnlagenberechnung(*v).eP_Bestimmen();
    ASSERT_EQ(v->BereicheTWW.GetItemsInContainer(), 1u);

    const TBereichTWW& w = tww();
    EXPECT_DOUBLE_EQ(w.q_tw, 12.5);
    EXPECT_DOUBLE_EQ(w.q_TW_d, 10.0);
    EXPECT_DOUBLE_EQ(w.q_h_TW, 4.0);
    EXPECT_DOUBLE_EQ(w.q_TW_Erzeugung, 25.5);
    EXPECT_DOUBLE_EQ(w.q_TWE[0], 30.6);
    EXPECT_DOUBLE_EQ(w.q_TW_HE, 1.5);
    EXPECT_NEAR(w.Q_TWP, 5656.5, 1e-9);
    EXPECT_DOUBLE_EQ(w.Q_TWE, 4590.0);
    EXPECT_EQ(w.TraegerTW[0], 0);
    EXPECT_EQ(w.TraegerTW[1], 18);
    EXPECT_EQ(w.TraegerTW[2], -2);

    const TBereichHA& h = ha();
    EXPECT_DOUBLE_EQ(h.q_h, 60.0);
    EXPECT_DOUBLE_EQ(h.q_h_TW_Abzug, 4.0);
    EXPECT_DOUBLE_EQ(h.q_H_Erzeugung, 67.0);
    EXPECT_DOUBLE_EQ(h.q_HE[0], 73.7);
    EXPECT_NEAR(h.q_H_HE, 2.1, 1e-12);
    EXPECT_NEAR(h.Q_HP, 13011.0, 1e-9);
    EXPECT_EQ(h.TraegerH[2], -1);
    // Emissions of the oil boiler: 300 g/kWh x 73.7 x 150 kWh/a; of its auxiliary
    // electricity 600 g/kWh x 2.1 x 150 kWh/a.
    EXPECT_NEAR(h.EmissionenSumme.Werte[9], 300.0 * 73.7 * 150.0, 1e-6);
    EXPECT_NEAR(h.EmissionenHilfsenergie.Werte[9], 600.0 * 2.1 * 150.0, 1e-6);

    EXPECT_NEAR(v->QP_TabV, 18667.5, 1e-9);
    EXPECT_NEAR(v->qP_TabV, 18667.5 / 150.0, 1e-9);
    EXPECT_DOUBLE_EQ(v->q_h_Bezug, 60.0);
    EXPECT_NEAR(v->e_P[0], 18667.5 / 10875.0, 1e-12);
    EXPECT_NEAR(v->e_P[1], 18667.5 / 10875.0, 1e-12); // both balances take the factor in force
    EXPECT_EQ(v->TabV_AusserhalbBereich[0], 0);
    // Auxiliary primary energy (1.5 + 2.1) x 2.7 x 150.
    EXPECT_NEAR(v->QP_Hilfsenergie, 3.6 * 2.7 * 150.0, 1e-9);
    EXPECT_STREQ(v->EmissionenTabV.Name, "Gesamt");
}

// The halved distribution loss of a circulating system inside the envelope: C1_2a(1,1,0) = 4,
// halved 2; it is added to the heating's distribution auxiliary energy: 1.5 + 2 = 3.5.
TEST_F(Anlage, HalvedHotWaterDistributionLossCountsAsHeatingAuxiliaryEnergy)
{
    tww().VerteilungInnen = 1;
    tww().VerteilungHalbiert = true;
    TAnlagenberechnung(*v).eP_Bestimmen();
    EXPECT_DOUBLE_EQ(tww().q_TW_d, 2.0);
    EXPECT_DOUBLE_EQ(ha().q_H_d_HE, 3.5);
}

// Decentral groups 0 and 2 at 50 % each: loss 0.01 x (2 x 50 + 4 x 50) = 3, recoverable
// 0.01 x (1 x 50 + 3 x 50) = 2; no distribution auxiliary energy; circulation and the
// correction switches do not count.
TEST_F(Anlage, DecentralHotWaterDistributionIgnoresTheCentralSwitches)
{
    TBereichTWW& w = tww();
    w.VerteilungArt = 1;
    w.VerteilungAbzug = true;
    w.VerteilungHalbiert = true;
    w.Dezentral[0] = w.Dezentral[2] = true;
    w.DezentralAnteil[0] = w.DezentralAnteil[2] = 50.0;
    TAnlagenberechnung(*v).eP_Bestimmen();
    EXPECT_DOUBLE_EQ(w.q_TW_d, 3.0);
    EXPECT_DOUBLE_EQ(w.q_h_TW_d, 2.0);
    EXPECT_EQ(w.q_TW_d_HE, 0.0);
}

// Heat pump of kind 7 (C1_4d row 3: e 0.4, auxiliary 0.1): generator 0 takes 95 %, the
// electric back-up (generator 2, e 1.0, f_el 2.7) the other 5 %.
// q*_TW = 25.5; q_TW,E = 25.5 x 0.4 x 0.95 + 25.5 x 1.0 x 0.05 = 9.69 + 1.275.
TEST_F(Anlage, HeatPumpForHotWaterLeavesFivePercentToTheElectricBackUp)
{
    TBereichTWW& w = tww();
    w.Erzeuger = 7;
    w.WPQuelle = 1;
    TAnlagenberechnung(*v).eP_Bestimmen();
    EXPECT_DOUBLE_EQ(w.alpha_TW[0], 0.95);
    EXPECT_NEAR(w.alpha_TW[2], 0.05, 1e-15);
    EXPECT_EQ(w.TraegerTW[2], 18);
    EXPECT_DOUBLE_EQ(w.f_p_TW[2], 2.7);
    EXPECT_NEAR(w.q_TWE_Summe, 9.69 + 1.275, 1e-12);
}

// Solar share 0.5 (C1_4a with options B 0, A 1), + 0.01 for a small plant up to 200 m2.
TEST_F(Anlage, SmallSolarPlantAddsOnePercentUpTo200SquareMetres)
{
    struct Fall {
        double a_N;
        double sigma;
    } faelle[] = {{150.0, 0.51}, {200.0, 0.51}, {200.5, 0.5}};
    for (const Fall& f : faelle) {
        SetUp();
        v->A_N = f.a_N;
        TBereichTWW& w = tww();
        w.Solar = true;
        w.SolarSchalterA = 1;
        w.SolarKlein = true;
        TAnlagenberechnung(*v).eP_Bestimmen();
        EXPECT_NEAR(w.alpha_TW[1], f.sigma, 1e-12) << f.a_N;
        EXPECT_NEAR(w.alpha_TW[0], 1.0 - f.sigma, 1e-12) << f.a_N;
        EXPECT_EQ(w.TraegerTW[1], -1);
        // The solar pump's auxiliary energy 1.0 counts with the solar share.
        EXPECT_NEAR(w.q_TW_g_HE_anteilig[1], f.sigma, 1e-12) << f.a_N;
    }
}

// Ventilation at a_L = 150 x 100 % x 80 % = 120 m2: credit 10, heat recovery 5, transfer 1,
// correction 2: q_h,L = 10 + 5 - 1 - 2 = 12; q_L,E = 5 x 0.5 = 2.5, x 2.7 = 6.75; fan 4.0,
// x 2.7 = 10.8; Q_L,P = (6.75 + 10.8) x 120 = 2106. The heating and hot-water demands have
// no area that serves them, so the plant gives no e_P for the building and names both.
TEST_F(Anlage, VentilationAreaAndPlantWithoutHeating)
{
    v->MitHA = v->MitTWW = 0;
    v->MitLA = 1;
    TBereichLA& l = la();
    l.AnteilFlaeche = 100.0;
    l.AnteilLueftung = 80.0;
    l.LuftwechselStufe = 1;
    l.UebertragerArt = 1;
    l.WRG = true;
    l.Ventilatorart = 1;
    l.KanalAnteil[0] = 100.0; // plant kind 0: ducts lose nothing
    TAnlagenberechnung(*v).eP_Bestimmen();

    EXPECT_DOUBLE_EQ(l.n_Anlage, 0.5);
    EXPECT_DOUBLE_EQ(l.q_h_L, 12.0);
    EXPECT_EQ(l.q_L_d, 0.0);
    EXPECT_EQ(l.q_LE_Erzeuger, 0.0);
    EXPECT_DOUBLE_EQ(l.Q_LE, 300.0);
    EXPECT_NEAR(l.Q_LP, 2106.0, 1e-9);
    EXPECT_DOUBLE_EQ(v->q_h_L_Summe[0], 0.8 * 12.0);
    EXPECT_EQ(v->Q_hAnlage[0], 0.0);
    EXPECT_TRUE(std::isnan(v->e_P[0]));
    EXPECT_TRUE(std::isnan(v->e_P[1]));
    ASSERT_EQ(v->BilanzZusatz.Anlagenmaengel.size(), 2u);
    EXPECT_EQ(v->BilanzZusatz.Anlagenmaengel[0].rfind("ein Heizbereich", 0), 0u);
    EXPECT_EQ(v->BilanzZusatz.Anlagenmaengel[1].rfind("ein Warmwasserbereich", 0), 0u);

    // No share of the area ventilated: the specific figures stay, the annual ones are 0.
    l.AnteilLueftung = 0.0;
    TAnlagenberechnung(*v).eP_Bestimmen();
    EXPECT_DOUBLE_EQ(l.q_h_L, 12.0);
    EXPECT_EQ(l.Q_LP, 0.0);
}

// The ventilation credit reaches the heating: q*_H = 60 - 4 - 9.6 + 6 + 5 = 57.4.
TEST_F(Anlage, VentilationCreditLowersTheHeatToBeGenerated)
{
    v->MitLA = 1;
    TBereichLA& l = la();
    l.AnteilFlaeche = 100.0;
    l.AnteilLueftung = 80.0;
    l.LuftwechselStufe = 1;
    l.UebertragerArt = 1;
    l.WRG = true;
    l.Ventilatorart = 1;
    TAnlagenberechnung(*v).eP_Bestimmen();
    EXPECT_DOUBLE_EQ(ha().q_h_L_Abzug, 9.6);
    EXPECT_NEAR(ha().q_H_Erzeugung, 57.4, 1e-12);
}

TEST_F(Anlage, AreaModes)
{
    // Mode 0 rates only the first of three hot-water areas.
    for (int16_t n : {1, 2}) {
        auto* b = new TBereichTWW();
        b->Nummer = n;
        b->q_tw = 99.0;
        v->BereicheTWW.Add(b);
    }
    TAnlagenberechnung(*v).eP_Bestimmen();
    EXPECT_EQ(v->BereicheTWW[1]->q_tw, 99.0);
    EXPECT_EQ(v->BereicheTWW[2]->q_tw, 99.0);
    EXPECT_NEAR(v->QP_TabV, 18667.5, 1e-9);

    // Mode 2 scales the demand and both deductions by the share, not the table losses:
    // 40 %: q_h 24, q_h,TW 1.6, q*_H = 24 - 1.6 + 6 + 5 = 33.4.
    SetUp();
    v->ModusHA = 2;
    ha().AnteilFlaeche = 40.0;
    TAnlagenberechnung(*v).eP_Bestimmen();
    EXPECT_DOUBLE_EQ(ha().q_h, 24.0);
    EXPECT_DOUBLE_EQ(ha().q_h_TW_Abzug, 1.6);
    EXPECT_DOUBLE_EQ(ha().q_H_Erzeugung, 33.4);
    EXPECT_DOUBLE_EQ(ha().q_H_ce, 6.0);

    // Mode 2 of hot water scales only q_tw: 12.5 x 0.4 = 5, the loss stays 10.
    SetUp();
    v->ModusTWW = 2;
    tww().AnteilFlaeche = 40.0;
    TAnlagenberechnung(*v).eP_Bestimmen();
    EXPECT_DOUBLE_EQ(tww().q_tw, 5.0);
    EXPECT_DOUBLE_EQ(tww().q_TW_d, 10.0);
}

// The carriers' primary energies and the auxiliary energy's add up to the plant's primary
// energy in every area mode: a share counts only where the mode divides the building
// (mode 1), and a share of 0 in mode 0 or 2 loses no carrier.
TEST_F(Anlage, CarriersAddUpToThePrimaryEnergyInEveryMode)
{
    struct Fall {
        int16_t modusHA, modusTWW;
        double anteil; // [%] of the first area of each kind; modes 1 and 2 add a second with the rest
    } faelle[] = {{0, 0, 0.0}, {0, 0, 100.0}, {2, 2, 0.0}, {2, 2, 40.0}, {1, 1, 100.0}, {1, 1, 60.0}, {1, 0, 30.0}};
    for (const Fall& f : faelle) {
        SetUp();
        v->ModusHA = f.modusHA;
        v->ModusTWW = f.modusTWW;
        ha().AnteilFlaeche = tww().AnteilFlaeche = f.anteil;
        if (f.modusHA != 0 && f.anteil < 100.0) {
            auto* b = new TBereichHA(ha());
            b->Nummer = 1;
            b->AnteilFlaeche = 100.0 - f.anteil;
            v->BereicheHA.Add(b);
        }
        if (f.modusTWW != 0 && f.anteil < 100.0) {
            auto* b = new TBereichTWW(tww());
            b->Nummer = 1;
            b->AnteilFlaeche = 100.0 - f.anteil;
            v->BereicheTWW.Add(b);
        }
        TAnlagenberechnung a(*v);
        a.eP_Bestimmen();
        a.Q_P_Berechnen();
        double traeger = 0.0;
        for (int s = 0; s < v->ListenPlaetze; ++s) traeger += v->Traeger_QP[s];
        const std::string fall = "modes " + std::to_string(f.modusHA) + "/" + std::to_string(f.modusTWW) + ", share " +
                                 std::to_string(f.anteil);
        EXPECT_GT(v->Traeger_QP[0], 0.0) << fall;
        EXPECT_NEAR(traeger + v->QP_Hilfsenergie, v->QP_TabV, 1e-6) << fall;
        EXPECT_NEAR(v->Q_P[0], v->QP_TabV, 1e-6) << fall;
    }
}

TEST_F(Anlage, WithoutPlantKindTheAreaIsCleared)
{
    TAnlagenberechnung(*v).eP_Bestimmen();
    v->MitTWW = 0;
    TAnlagenberechnung(*v).eP_Bestimmen();
    EXPECT_EQ(tww().Q_TWP, 0.0);
    EXPECT_EQ(tww().q_TW_d, 0.0);
    EXPECT_EQ(tww().TraegerTW[0], -2);
    EXPECT_EQ(tww().TraegerTW[2], -2);
}

// An area outside the tables' columns (250 m2 > 200 m2) takes the edge value and raises
// the flag of the balance in force; a table that is not there gives no number and the flag.
TEST_F(Anlage, RangeFlagAndMissingTable)
{
    v->A_N = 250.0;
    TAnlagenberechnung(*v).eP_Bestimmen();
    EXPECT_EQ(v->TabV_AusserhalbBereich[0], 1);
    EXPECT_DOUBLE_EQ(tww().q_TW_d, 8.0);
    EXPECT_FALSE(std::isnan(v->e_P[0]));

    SetUp();
    ha().Erzeuger = 13; // heat pump: table C3_4c is not in the file
    TAnlagenberechnung(*v).eP_Bestimmen();
    EXPECT_EQ(v->TabV_AusserhalbBereich[0], 1);
    EXPECT_TRUE(std::isnan(v->e_P[0]));

    // The flag belongs to the balance in force.
    SetUp();
    v->Verfahrensindex = 1;
    v->A_N = 250.0;
    TAnlagenberechnung(*v).eP_Bestimmen();
    EXPECT_EQ(v->TabV_AusserhalbBereich[0], 0);
    EXPECT_EQ(v->TabV_AusserhalbBereich[1], 1);
}

// The heating demand the plant is rated for, by HeizwaermeQuelle and Q_hAlternativ.
TEST_F(Anlage, HeatingDemandOfThePlant)
{
    struct Fall {
        int16_t quelle;
        bool alternativ;
        double q0, q1;
    } faelle[] = {
        {0, false, 9000.0, 10500.0}, {0, true, 7500.0, 8250.0}, {1, false, 10500.0, 10500.0},
        {1, true, 8250.0, 8250.0},   {7, true, 9000.0, 10500.0},
    };
    for (const Fall& f : faelle) {
        v->HeizwaermeQuelle = f.quelle;
        v->Q_hAlternativ = f.alternativ;
        TAnlagenberechnung(*v).eP_Bestimmen();
        EXPECT_EQ(v->Q_hAnlage[0], f.q0) << f.quelle << f.alternativ;
        EXPECT_EQ(v->Q_hAnlage[1], f.q1) << f.quelle << f.alternativ;
    }

    // Entered demand: the entered area replaces A_N everywhere: 50 x 100 = 5000 kWh/a; at
    // 100 m2 the distribution loss is the first column, 12.
    v->HeizwaermeQuelle = 2;
    v->A_N_Vorgabe = 100.0;
    v->q_hVorgabe = 50.0;
    TAnlagenberechnung(*v).eP_Bestimmen();
    EXPECT_EQ(v->Q_hAnlage[0], 5000.0);
    EXPECT_DOUBLE_EQ(ha().q_h, 50.0);
    EXPECT_DOUBLE_EQ(tww().q_TW_d, 12.0);
    EXPECT_DOUBLE_EQ(v->q_h_Bezug, 50.0);
}

// Supplement-1 plant 5 of the 2007 edition at 150 m2 and q_h = 60: half-way between the
// columns 1.3 (q_h 40) and 0.9 (q_h 90), 20/50 of the way: 1.3 - 0.4 x 0.4 = 1.14.
// Balance 1: q_h = 70: 1.3 - 0.4 x 0.6 = 1.06.
TEST_F(Anlage, SupplementAndExamplePlants)
{
    v->Anlagenverfahren = 0;
    v->AnlageNrBeiblatt2007 = 5;
    TAnlagenberechnung(*v).eP_Bestimmen();
    EXPECT_NEAR(v->e_P[0], 1.14, 1e-12);
    EXPECT_NEAR(v->e_P[1], 1.06, 1e-12);
    EXPECT_EQ(v->eP_AusserhalbBereich[0], 0);

    // Example plant 3 with a usable area of 0.05 m2: asked with q_h = 0, below the rows:
    // the edge value 2.0 and the range flag.
    v->Anlagenverfahren = 7;
    v->BeispielanlageNr = 3;
    v->A_N = 0.05;
    TAnlagenberechnung(*v).eP_Bestimmen();
    EXPECT_DOUBLE_EQ(v->e_P[0], 2.0);
    EXPECT_EQ(v->eP_AusserhalbBereich[0], 1);

    // The older supplement has no table in the file: no number, and the flag.
    v->Anlagenverfahren = 0;
    v->EnEVAusgabe = 2;
    v->A_N = 150.0;
    TAnlagenberechnung(*v).eP_Bestimmen();
    EXPECT_TRUE(std::isnan(v->e_P[0]));
    EXPECT_NE(v->eP_AusserhalbBereich[0], 0);
}

TEST_F(Anlage, EnteredAndFittedExpenditureFactor)
{
    v->Anlagenverfahren = 5;
    v->eP_Vorgabe = 1.37;
    TAnlagenberechnung(*v).eP_Bestimmen();
    EXPECT_EQ(v->e_P[0], 1.37);
    EXPECT_EQ(v->e_P[1], 1.37);

    // Fitted to 60 kWh/(m2 a) (19.2 kWh/(m3 a) without a permitted value per m2) plus 10 %,
    // over Q = Q_h + Q_W of each balance.
    v->Anlagenverfahren = 6;
    v->QP_Wahl = 1;
    v->ZuschlagProzent = 10.0;
    TAnlagenberechnung(*v).eP_Bestimmen();
    const int k = WelcherNachweisEnEV(*v);
    if (k == 0 || k == 2 || k == 6) {
        const double e = (v->QPDoppelStrichMax[0] > 0.001 ? 60.0 * 150.0 : 19.2 * 500.0) * 1.1;
        EXPECT_NEAR(v->e_P[0], e / (9000.0 + 1875.0), 1e-12);
        EXPECT_NEAR(v->e_P[1], e / (10500.0 + 1875.0), 1e-12);
    } else {
        EXPECT_EQ(v->e_P[0], 1.0);
    }
}

// A proof kind the fitting does not serve leaves 1.0 (kind 3: an existing building whose
// proof is not a balance).
TEST_F(Anlage, FittedFactorStaysOneForOtherProofKinds)
{
    v->Anlagenverfahren = 6;
    for (int16_t bestand : {0, 1})
        for (int16_t massnahme : {0, 1, 2, 3}) {
            v->Bestandsgebaeude = bestand;
            v->BestandMassnahme = massnahme;
            const int k = WelcherNachweisEnEV(*v);
            if (k == 0 || k == 2 || k == 6 || ((k == 4 || k == 5 || k == 7) && v->Ausweisschalter1)) continue;
            TAnlagenberechnung(*v).eP_Bestimmen();
            EXPECT_EQ(v->e_P[0], 1.0) << k;
            EXPECT_EQ(v->e_P[1], 1.0) << k;
        }
}

TEST_F(Anlage, HeatingPeriodOfThePlant)
{
    // Outside procedures 2 and 3 the fixed figures, whatever the climate.
    v->t_HP = 220.0;
    v->HeizgrenzWahl = 3;
    TAnlagenberechnung(*v).SetHeizgrenztemperatur();
    EXPECT_EQ(v->t_HPAnlage, 185.0);
    EXPECT_EQ(v->theta_e_HPAnlage, 5.0);
    EXPECT_EQ(v->G_tAnlage, 2900.0);
    EXPECT_EQ(v->HGTAnlage, 69.6);

    // Procedure 2 with the climate's heating period: 19 - 3300/220 = 4.
    v->Anlagenverfahren = 2;
    v->Gt = 3300.0;
    v->HGT = 79.2;
    TAnlagenberechnung(*v).SetHeizgrenztemperatur();
    EXPECT_EQ(v->t_HPAnlage, 220.0);
    EXPECT_EQ(v->HGTAnlage, 79.2);
    EXPECT_DOUBLE_EQ(v->theta_e_HPAnlage, 4.0);
    EXPECT_EQ(v->Heizgrenztemperatur, 10.0);

    // Entered figures with the limit 12 °C; no heating days: 5.0 °C.
    v->HeizgrenzWahl = 1;
    v->t_HP_Vorgabe = 0.0;
    v->G_t_Vorgabe = 2000.0;
    TAnlagenberechnung(*v).SetHeizgrenztemperatur();
    EXPECT_EQ(v->Heizgrenztemperatur, 12.0);
    EXPECT_EQ(v->G_tAnlage, 2000.0);
    EXPECT_EQ(v->theta_e_HPAnlage, 5.0);
}

} // namespace
