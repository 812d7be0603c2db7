// Permitted values of the regulation and the checks against them: the limit formulas of
// both editions, the additional requirements, the renovation and low-temperature rules,
// the rounded comparison and a primary energy that was not computed.

#include "balance/TAnforderungspruefung.h"
#include "model/TNachweiswahl.h"
#include "model/TProjekt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A new residential building of envelope area a [m2], volume v_e [m3] and usable floor
// area a_N [m2]: proof kind 0 under the 2007 rules.
void Gebaeude(TProjekt& p, double a, double v_e, double a_N)
{
    p.Bauteilflaeche = 0.8 * a;
    p.Fensterflaeche = 0.2 * a;
    p.V_e = v_e;
    p.A_N = a_N;
    p.Fensterflaechenanteil = 0.2;
}

struct QPFall {
    const char* name;
    uint8_t warmwasserElektrisch;
    int16_t ausgabe;
    double r;   // A / V_e [1/m]
    double a_N; // [m2]
    uint8_t einZweifamilienhaus;
    int16_t kuehlung;
    double anteilKuehlung; // [%]
    double erwartet;       // [kWh/(m2 a)]
};

// B = 2600 / (100 + A_N); r = A / V_e with A = 100 m2.
const QPFall kQPFaelle[] = {
    // max(50.94 + 75.29 x 0.2 + 13, 66 + 13) = max(78.998, 79) = 79
    {"untere Grenze", 0, 0, 0.2, 100.0, 0, 0, 100.0, 79.0},
    // 50.94 + 75.29 x 1.2 + 13 = 154.288 > 130 + 13
    {"obere Grenze", 0, 0, 1.2, 100.0, 0, 0, 100.0, 143.0},
    // B = 10: 50.94 + 45.174 + 10
    {"Formel", 0, 0, 0.6, 160.0, 0, 0, 100.0, 106.114},
    // 72.94 + 75.29 x 0.5
    {"elektrisch 2002", 1, 2, 0.5, 100.0, 0, 0, 100.0, 110.585},
    // 72.94 + 7.529 = 80.469 < 88
    {"elektrisch 2002 unten", 1, 2, 0.1, 100.0, 0, 0, 100.0, 88.0},
    // 68.74 + 37.645
    {"elektrisch 2007", 1, 0, 0.5, 100.0, 0, 0, 100.0, 106.385},
    // 68.74 + 90.348 = 159.088 > 147.79
    {"elektrisch 2007 oben", 1, 1, 1.2, 100.0, 0, 0, 100.0, 147.79},
    // 110.585 x 1.03
    {"Zweifamilienhaus 2002", 1, 2, 0.5, 100.0, 1, 0, 100.0, 113.90255},
    // the 1.03 belongs to the 2002/2004 rules alone
    {"Zweifamilienhaus 2007", 1, 0, 0.5, 100.0, 1, 0, 100.0, 106.385},
    // 79 + 50 x 0.01 x 16.2
    {"Kuehlung 2007", 0, 0, 0.2, 100.0, 0, 1, 50.0, 87.1},
    {"Kuehlung 2002", 0, 2, 0.2, 100.0, 0, 1, 50.0, 79.0},
    // The table's values at its edges, where the formula gives 129.9945 + 13 at 1.05 and
    // 65.998 + 13 at 0.2 (the case "untere Grenze"); the formula just inside them.
    {"Tabelle 1_05", 0, 0, 1.05, 100.0, 0, 0, 100.0, 143.0},
    {"Tabelle 1_05005", 0, 0, 1.05005, 100.0, 0, 0, 100.0, 143.0},
    {"Formel 1_049", 0, 0, 1.049, 100.0, 0, 0, 100.0, 50.94 + 75.29 * 1.049 + 13.0},
    {"elektrisch 2002 Tabelle 0_2", 1, 2, 0.2, 100.0, 0, 0, 100.0, 88.0},
    {"elektrisch 2002 Tabelle 1_05", 1, 2, 1.05, 100.0, 0, 0, 100.0, 152.0},
    {"elektrisch 2007 Tabelle 0_2", 1, 0, 0.2, 100.0, 0, 0, 100.0, 83.8},
};

class QPDoppelStrichMax : public ::testing::TestWithParam<QPFall> {};

TEST_P(QPDoppelStrichMax, StandardwertNachFormel)
{
    const QPFall& f = GetParam();
    TProjekt p;
    Gebaeude(p, 100.0 * f.r, 100.0, f.a_N); // A/V_e exactly f.r at the edges
    p.WarmwasserElektrisch = f.warmwasserElektrisch;
    p.EnEVAusgabe = f.ausgabe;
    p.EinZweifamilienhaus = f.einZweifamilienhaus;
    p.Kuehlung = f.kuehlung;
    p.Anteil_Kuehlung = f.anteilKuehlung;
    EXPECT_NEAR(TAnforderungspruefung(p).QPDoppelSTrichMaxStandardBerechnen(), f.erwartet, 1e-9);

    // The permitted value of the proof is the standard one with its marker and surcharge.
    p.Q_P[0] = p.Q_P[1] = 50.0 * f.a_N;
    TAnforderungspruefung(p).ZulaessigeWerteBerechnen(true);
    EXPECT_NEAR(p.QPDoppelStrichMax[0], f.erwartet, 1e-9);
    EXPECT_EQ(p.QPMarker, f.warmwasserElektrisch ? 0.0 : -999.0);
    const double zuschlag = f.ausgabe != 2 && f.kuehlung ? f.anteilKuehlung * 0.01 * 16.2 : 0.0;
    EXPECT_NEAR(p.QPZuschlagKuehlung, zuschlag, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Faelle, QPDoppelStrichMax, ::testing::ValuesIn(kQPFaelle),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (char& c : n)
                                 if (c == ' ') c = '_';
                             return n;
                         });

TEST(Standardwerte, OhneVolumenUndOhneHuelleNull)
{
    TProjekt p;
    Gebaeude(p, 100.0, 0.005, 100.0);
    EXPECT_EQ(TAnforderungspruefung(p).QPDoppelSTrichMaxStandardBerechnen(), 0.0);
    Gebaeude(p, 0.005, 500.0, 100.0);
    EXPECT_EQ(TAnforderungspruefung(p).HTSTrichMaxStandardBerechnen(), 0.0);
}

TEST(Standardwerte, HTStrichNachGebaeudeartUndFensteranteil)
{
    struct Fall {
        int16_t nutzung;
        double f_Fenster;
        double r;
        double erwartet; // [W/(m2 K)]
    };
    const Fall faelle[] = {
        {0, 0.2, 0.5, 0.6},    // 0.3 + 0.15 / 0.5
        {0, 0.2, 1.2, 0.44},   // 0.425 raised to 0.44
        // The ordinance's table at its edges: the formula below 1.05, 0.44 from 1.05 on
        // (the formula's 0.4429 at 1.05 and 0.4415 at 1.06 are not the table's).
        {0, 0.2, 1.04, 0.3 + 0.15 / 1.04},
        {0, 0.2, 1.05, 0.44},
        {0, 0.2, 1.06, 0.44},
        {0, 0.2, 1.0714, 0.44},
        {0, 0.2, 0.2, 1.05},
        {0, 0.2, 0.21, 0.3 + 0.15 / 0.21},
        {2, 0.4, 1.05, 0.58},
        {2, 0.4, 1.045, 0.35 + 0.24 / 1.045}, // the table's formula, below 0.58 just before its edge
        {0, 0.2, 0.1, 1.05},   // 1.8 lowered to 1.05
        {0, 0.4, 0.5, 0.6},    // the window share counts for other buildings only
        {1, 0.4, 0.5, 0.83},   // 0.35 + 0.24 / 0.5
        {2, 0.4, 2.0, 0.58},   // 0.47 raised to 0.58
        {2, 0.4, 0.1, 1.55},   // 2.75 lowered to 1.55
        {1, 0.3, 0.5, 0.6},    // a share of exactly 0.3 keeps the first formula
    };
    for (const Fall& f : faelle) {
        TProjekt p;
        Gebaeude(p, 100.0 * f.r, 100.0, 100.0); // A/V_e exactly f.r at the edges
        p.Nutzung = f.nutzung;
        p.Fensterflaechenanteil = f.f_Fenster;
        EXPECT_NEAR(TAnforderungspruefung(p).HTSTrichMaxStandardBerechnen(), f.erwartet, 1e-12)
            << f.nutzung << " " << f.r;
    }
}

// r = 0.2, A_N = 100: standard Q_P'' 79, H_T' 0.3 + 0.75 = 1.05.
TEST(ZulaessigeWerte, ZusatzanforderungenDesNeubaus)
{
    struct Fall {
        double zusatz;
        double qpMax; // [kWh/(m2 a)]
        double htMax; // [W/(m2 K)]
    };
    const Fall faelle[] = {
        {0, 79.0, 1.05},
        {1, 79.0 * 0.85, 1.05 * 0.85},
        {2, 60.0, 1.05 * 0.7},
        {3, 40.0, 1.05 * 0.55},
        {4, 79.0 * 0.8, 1.05 * 0.9},   // Prozent_QP 20, Prozent_HT 10
        {5, 79.0 * 0.7, 1.05 * 0.7},   // 55.3 stays below 60
        {6, 40.0, 1.05 * 0.55},        // 43.45 lowered to 40
        {6.9, 40.0, 1.05 * 0.55},      // cut to a whole number
        // A code outside 0 to 6 (a damaged file) counts as none.
        {7, 79.0, 1.05},
        {-1, 79.0, 1.05},
        {1e300, 79.0, 1.05},
        {-1e300, 79.0, 1.05},
        {kNaN, 79.0, 1.05},
        {HUGE_VAL, 79.0, 1.05},
    };
    for (const Fall& f : faelle) {
        TProjekt p;
        Gebaeude(p, 100.0, 500.0, 100.0);
        p.Zusatzanforderung = f.zusatz;
        p.Prozent_QP = 20.0;
        p.Prozent_HT = 10.0;
        TAnforderungspruefung(p).ZulaessigeWerteBerechnen(false);
        EXPECT_NEAR(p.QPDoppelStrichMax[0], f.qpMax, 1e-9) << f.zusatz;
        EXPECT_NEAR(p.HTStrichMax[0], f.htMax, 1e-12) << f.zusatz;
    }
}

TEST(ZulaessigeWerte, SanierungUndKeineBaumassnahme)
{
    // Renovation to new-building level minus 50 %: proof kind 0, every maximum halved.
    TProjekt p;
    Gebaeude(p, 100.0, 500.0, 100.0);
    p.Bestandsgebaeude = 1;
    p.BestandMassnahme = 2;
    p.SanierungMinus = 1;
    p.SanierungMinusStufe = 1;
    ASSERT_EQ(WelcherNachweisEnEV(p), 0);
    TAnforderungspruefung(p).ZulaessigeWerteBerechnen(false);
    EXPECT_NEAR(p.QPDoppelStrichMax[0], 39.5, 1e-9);
    EXPECT_NEAR(p.HTStrichMax[0], 0.525, 1e-12);
    // Minus 30 %.
    p.SanierungMinusStufe = 0;
    TAnforderungspruefung(p).ZulaessigeWerteBerechnen(false);
    EXPECT_NEAR(p.QPDoppelStrichMax[0], 79.0 * 0.7, 1e-9);

    // Other building: Q_P' = 9.9 + 24.1 x 0.2 = 14.72; minus 30 %.
    p.Nutzung = 2;
    TAnforderungspruefung(p).ZulaessigeWerteBerechnen(false);
    EXPECT_EQ(p.QPDoppelStrichMax[0], 0.0);
    EXPECT_NEAR(p.QPStrichMax, 14.72 * 0.7, 1e-9);

    // Proof kind 6 (components replaced, checked as a whole): x 1.4.
    TProjekt q;
    Gebaeude(q, 100.0, 500.0, 100.0);
    q.Bestandsgebaeude = 1;
    q.BestandMassnahme = 0;
    q.AVePruefung = 1;
    ASSERT_EQ(WelcherNachweisEnEV(q), 6);
    TAnforderungspruefung(q).ZulaessigeWerteBerechnen(false);
    EXPECT_NEAR(q.QPDoppelStrichMax[0], 79.0 * 1.4, 1e-9);
    EXPECT_NEAR(q.HTStrichMax[0], 1.05 * 1.4, 1e-12);
    // No construction work: nothing is permitted.
    q.BestandMassnahme = 3;
    ASSERT_EQ(WelcherNachweisEnEV(q), 6);
    TAnforderungspruefung(q).ZulaessigeWerteBerechnen(false);
    EXPECT_EQ(q.QPDoppelStrichMax[0], 0.0);
    EXPECT_EQ(q.HTStrichMax[0], 0.0);
}

// Q_P'' against its maximum at two decimals, H_T' at three.
TEST(ZulaessigeWerte, GerundeterVergleich)
{
    struct Fall {
        double qpDoppelStrich; // [kWh/(m2 a)]
        double htStrich;       // [W/(m2 K)]
        int16_t qp, ht;        // expected check codes
    };
    // Funding level 2 fixes the permitted Q_P'' at 60; r = 1.2 gives H_T' max 0.44 x 0.7 = 0.308.
    const Fall faelle[] = {
        {60.004, 0.3084, 1, 1}, // both round to 60.00 and 0.308
        {60.006, 0.3084, 2, 1}, // 60.01
        {60.0, 0.3086, 1, 2},   // 0.309
        {kNaN, 0.2, 2, 1},      // a primary energy that was not computed never meets its limit
    };
    for (const Fall& f : faelle) {
        TProjekt p;
        Gebaeude(p, 120.0, 100.0, 100.0);
        p.Zusatzanforderung = 2;
        p.Q_P[0] = p.Q_P[1] = f.qpDoppelStrich * 100.0;
        p.HTStrich[0] = p.HTStrich[1] = f.htStrich;
        p.NachweisErfuellt = 1;
        TAnforderungspruefung(p).ZulaessigeWerteBerechnen(true);
        ASSERT_NEAR(p.HTStrichMax[0], 0.308, 1e-12);
        for (int b = 0; b < 2; ++b) {
            EXPECT_EQ(p.PruefungQP[b], f.qp) << f.qpDoppelStrich;
            EXPECT_EQ(p.PruefungHT[b], f.ht) << f.htStrich;
            EXPECT_EQ(p.PruefungGesamt[b], f.qp == 2 || f.ht == 2 ? 2 : 1);
        }
        EXPECT_EQ(p.NachweisErfuellt, f.qp == 2 || f.ht == 2 ? 0 : 1);
    }
}

// The proof's record reads the stored check codes by their names, beside the values they
// judge: here Q_P'' met and H_T' failed in both balances.
TEST(ZulaessigeWerte, ErgebnisMitBenanntenUrteilen)
{
    TProjekt p;
    Gebaeude(p, 120.0, 100.0, 100.0);
    p.Zusatzanforderung = 2;
    p.Q_P[0] = p.Q_P[1] = 5000.0;
    p.HTStrich[0] = p.HTStrich[1] = 0.4;
    p.EnEVErfuellt = p.NachweisErfuellt = 1;
    TAnforderungspruefung(p).ZulaessigeWerteBerechnen(true);
    const TAnforderungsErgebnis e = AnforderungsErgebnis(p);
    for (int b = 0; b < 2; ++b) {
        EXPECT_EQ(e.PruefungQP[b], NachweisErfuellt);
        EXPECT_EQ(e.PruefungHT[b], NachweisNichtErfuellt);
        EXPECT_EQ(e.PruefungGesamt[b], NachweisNichtErfuellt);
        EXPECT_DOUBLE_EQ(e.QPDoppelStrich[b], 50.0);
        EXPECT_DOUBLE_EQ(e.HTStrich[b], 0.4);
    }
    EXPECT_DOUBLE_EQ(e.QPDoppelStrichMax[0], 60.0);
    EXPECT_NEAR(e.HTStrichMax[0], 0.308, 1e-12);
    EXPECT_FALSE(e.NachweisErfuellt);
    EXPECT_EQ(e.ZaLueftung, NachweisEntfaellt);
}

TEST(ZulaessigeWerte, StandardHTStrichGerundet)
{
    // r = 1.2: the standard H_T' is the lower limit 0.44.
    for (const auto& [ht, code] : {std::pair{0.4404, 1}, std::pair{0.4406, 2}}) {
        TProjekt p;
        Gebaeude(p, 120.0, 100.0, 100.0);
        p.Q_P[0] = p.Q_P[1] = 0.0;
        p.HTStrich[0] = p.HTStrich[1] = ht;
        TAnforderungspruefung(p).ZulaessigeWerteBerechnen(true);
        EXPECT_EQ(p.PruefungHT[0], code) << ht;
    }
}

TEST(ZulaessigeWerte, OhneNutzflaecheUndOhnePruefung)
{
    TProjekt p;
    Gebaeude(p, 100.0, 500.0, -1.0);
    p.Q_P[0] = p.Q_P[1] = 5000.0;
    p.HTStrich[0] = p.HTStrich[1] = 0.5;
    p.NachweisErfuellt = 1;
    TAnforderungspruefung(p).ZulaessigeWerteBerechnen(true);
    // The marker 1000 fails its check and with it the proof.
    EXPECT_EQ(p.QPDoppelStrich[0], 1000.0);
    EXPECT_EQ(p.QPStrich[0], 10.0);
    EXPECT_EQ(p.PruefungQP[0], 2);
    EXPECT_EQ(p.NachweisErfuellt, 0);

    // pruefen false: maxima without checks.
    TProjekt q;
    Gebaeude(q, 100.0, 500.0, 100.0);
    TAnforderungspruefung(q).ZulaessigeWerteBerechnen(false);
    EXPECT_NEAR(q.QPDoppelStrichMax[0], 79.0, 1e-9);
    EXPECT_EQ(q.PruefungQP[0], 0);
    EXPECT_EQ(q.PruefungHT[0], 0);
}

TEST(ZulaessigeWerte, NurHTStrichNachgewiesen)
{
    // Proof kind 4: a new building heated mainly by combined heat and power (2007 rules).
    TProjekt p;
    Gebaeude(p, 100.0, 200.0, 100.0); // r = 0.5
    p.Sonderheizung = 4;
    ASSERT_EQ(WelcherNachweisEnEV(p), 4);
    EXPECT_TRUE(TAnforderungspruefung(p).ProzentRegelHTStrichAnwenden());
    p.HTStrich[0] = p.HTStrich[1] = 0.46;
    TAnforderungspruefung(p).ZulaessigeWerteBerechnen(false);
    // (0.3 + 0.15 / 0.5) x 0.76 = 0.456; checked whatever pruefen says.
    EXPECT_NEAR(p.HTStrichMax[0], 0.456, 1e-12);
    EXPECT_EQ(p.QPDoppelStrichMax[0], 0.0);
    EXPECT_EQ(p.PruefungHT[0], 2);
    EXPECT_EQ(p.PruefungHT[1], 2);

    // Renewable energies count for the 76 % rule under the 2002/2004 rules only.
    p.Sonderheizung = 3;
    EXPECT_FALSE(TAnforderungspruefung(p).ProzentRegelHTStrichAnwenden());
}

TEST(ZulaessigeWerte, NiedrigeInnentemperaturen)
{
    // Proof kind 1: 0.53 + 0.1 / 0.5 = 0.73; balance 0 alone is checked.
    TProjekt p;
    Gebaeude(p, 100.0, 200.0, 100.0);
    p.Gebaeudetyp = 1;
    ASSERT_EQ(WelcherNachweisEnEV(p), 1);
    p.HTStrich[0] = 0.7;
    p.HTStrich[1] = 5.0;
    TAnforderungspruefung(p).ZulaessigeWerteBerechnen(true);
    EXPECT_NEAR(p.HTStrichMax[0], 0.73, 1e-12);
    EXPECT_EQ(p.PruefungHT[0], 1);
    EXPECT_EQ(p.PruefungHT[1], 0);
    // Edition code 1: (0.7 + 0.13 / 0.5) x 0.76.
    p.EnEVAusgabe = 1;
    TAnforderungspruefung(p).ZulaessigeWerteBerechnen(true);
    EXPECT_NEAR(p.HTStrichMax[0], 0.96 * 0.76, 1e-12);
}

TEST(ZulaessigeWerte, BauteilverfahrenOhneMaxima)
{
    // Components replaced without the whole-building check: proof kind 13, procedure class 1.
    TProjekt p;
    Gebaeude(p, 100.0, 500.0, 100.0);
    p.Bestandsgebaeude = 1;
    p.BestandMassnahme = 0;
    ASSERT_EQ(WelcherNachweisEnEV(p), 13);
    TAnforderungspruefung(p).ZulaessigeWerteBerechnen(true);
    EXPECT_EQ(p.PruefungGesamt[0], 0);
    EXPECT_EQ(p.PruefungGesamt[1], 0);
    EXPECT_EQ(p.QPDoppelStrichMax[0], 0.0);
    EXPECT_EQ(p.HTStrichMax[0], 0.0);
}

} // namespace
