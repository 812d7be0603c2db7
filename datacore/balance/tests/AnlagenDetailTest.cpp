// The detailed hot-water and ventilation procedures on small plants, each compared with a
// hand computation of the procedure's formulas written out below (figures per m2 of the
// area in force, t_HP = 185 d of the plant's heating period).

#include "balance/TAnlagenberechnung.h"
#include "model/TBereichHA.h"
#include "model/TBereichLA.h"
#include "model/TBereichTWW.h"
#include "model/TProjekt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double c = 0.001;
constexpr double t_HP = 185.0;

// A variant with the plant figures of the detailed procedures set by hand.
void Vorbereiten(TProjekt& p, int16_t verfahren)
{
    p.Anlagenverfahren = verfahren;
    p.t_HPAnlage = t_HP;
    p.G_tAnlage = 2900.0;
    p.theta_e_HPAnlage = 19.0 - 2900.0 / t_HP;
    p.HeizgrenzWahl = 0;
    p.Speicherheizung80 = 0;
    p.MitTWW = 1;
    p.MitLA = 1;
    p.MitHA = 1;
    p.TabV_AusserhalbBereich[0] = p.TabV_AusserhalbBereich[1] = 0;
}

// A hot-water area as the common frame leaves it: results reset, q_tw set.
TBereichTWW Warmwasser(double q_tw)
{
    TBereichTWW b;
    b.q_tw = q_tw;
    for (int16_t& t : b.TraegerTW) t = -2;
    return b;
}

} // namespace

TEST(WarmwasserVerfahren2, LeitungenSpeicherKessel)
{
    TProjekt p;
    Vorbereiten(p, 2);
    TBereichTWW b = Warmwasser(12.5);
    const double a1 = 150.0;
    b.LeitungTW[0] = {true, 0, true, 30.0, 0.2};  // branch line inside
    b.LeitungTW[1] = {true, 1, true, 15.0, 0.2};  // circulation inside
    b.LeitungTW[2] = {true, 2, false, 15.0, 0.2}; // trace-heated outside
    b.P_Zirkulation = 30.0;
    b.SpeicherD = 1, b.SpeicherInnenD = 1, b.SpeicherartD = 0, b.q_B_S = 2.2;
    b.P_Speicherladung = 20.0, b.P_Ladepumpe = 55.0, b.OhneLadepumpe = 0;
    b.ErzeugerD = 2; // low-temperature boiler
    b.P_Kessel = 20.0, b.eta_Kessel = 0.95, b.q_B_Kessel = 0.013, b.P_KesselHilfs = 0.063;
    b.SolarD = 0;
    ASSERT_TRUE(TAnlagenberechnung(p).TWW_BerechnenDetailliert(a1, a1, &b));

    // Circulation time: 1 / (50/150 + 0.07) + 10 h.
    const double t_Z = 1.0 / (50.0 / 150.0 + 0.07) + 10.0;
    // Branch line: 32 °C all day in 20 °C, 15 % lost to the heating.
    const double Q0 = c * (32 - 20) * 30 * 0.2 * 350 * 24;
    // Circulation: 50 °C during t_Z, half of 32 °C the rest of the day.
    const double Q1 = c * (32 - 20) * 15 * 0.2 * 0.5 * 350 * (24 - t_Z) + c * (50 - 20) * 15 * 0.2 * 350 * t_Z;
    // Trace heating outside (13 °C): counted as auxiliary energy, nothing recoverable.
    const double Q2 = c * (32 - 13) * 15 * 0.2 * 0.5 * 350 * (24 - t_Z) + c * (50 - 13) * 15 * 0.2 * 350 * t_Z;
    EXPECT_NEAR(b.q_TW_d, (Q0 + Q1) / a1, 1e-12);
    EXPECT_NEAR(b.q_h_TW_d, 0.85 * (t_HP / 350) * (Q0 + Q1) / a1, 1e-12);
    EXPECT_NEAR(b.q_TW_d_HE, 30.0 * 350 * t_Z / (a1 * 1000) + Q2 / a1, 1e-12);

    // Indirectly heated storage inside: (1/45)(50 - 20) 1.2 350 2.2 / 150 = 4.10667
    const double q_s = (30.0 / 45.0) * 1.2 * 350 * 2.2 / a1;
    EXPECT_NEAR(b.q_TW_s, q_s, 1e-12);
    EXPECT_NEAR(b.q_h_TW_s, 0.85 * (t_HP / 350) * q_s, 1e-12);
    const double q_stern = 12.5 + (Q0 + Q1) / a1 + q_s;
    EXPECT_NEAR(b.q_TW_Erzeugung, q_stern, 1e-12);

    // Boiler water 0.002 a' + 35 °C; load ratio over 350 days of 24 h; auxiliary power in kW.
    const double beta = q_stern * a1 / (20.0 * 350 * 24);
    const double e = ((1 / beta - 1) * (1 - t_HP / 350) * 0.02 * (35.3 - 20) * 0.013 + 1) / 0.95;
    EXPECT_NEAR(b.e_TW[0], e, 1e-12);
    EXPECT_NEAR(b.q_TW_g_HE[0], beta * 350 * 24 * 0.063 / a1, 1e-12);
    // A realistic boiler needs a few hundredths of a kWh/(m2 a) for the water: the powers
    // of this procedure are in kW, so no further factor 0.001 belongs here.
    EXPECT_GT(b.q_TW_g_HE[0], 0.01);
    EXPECT_LT(b.q_TW_g_HE[0], 1.0);
    // Charging pump: 0.001 x 55 W x the hours at 20 kW.
    EXPECT_NEAR(b.q_TW_s_HE, c * 55.0 * (q_stern * a1 / 20.0) / a1, 1e-12);
    EXPECT_EQ(b.alpha_TW[0], 1.0);
    EXPECT_EQ(b.TraegerTW[0], b.Energietraeger2);
}

TEST(WarmwasserVerfahren2, OhneFlaecheUndBiomasse)
{
    TProjekt p;
    Vorbereiten(p, 2);
    TBereichTWW b = Warmwasser(12.5);
    // With no area in force nothing is divided: the losses stay 0.
    EXPECT_TRUE(TAnlagenberechnung(p).TWW_BerechnenDetailliert(0.0, 0.0, &b));
    EXPECT_EQ(b.q_TW_d, 0.0);
    EXPECT_EQ(b.q_TW_s, 0.0);
    EXPECT_EQ(b.q_TW_d_HE, 0.0);
    EXPECT_TRUE(std::isfinite(b.e_TW[0]));
    // The biomass boiler of a heating area waits for the heating areas: no tail now.
    TBereichTWW bio = Warmwasser(12.5);
    bio.ErzeugerD = 17;
    EXPECT_FALSE(TAnlagenberechnung(p).TWW_BerechnenDetailliert(150.0, 150.0, &bio));
}

TEST(WarmwasserVerfahren2, SolarMitElektrischerErgaenzung)
{
    TProjekt p;
    Vorbereiten(p, 2);
    TBereichTWW b = Warmwasser(12.5);
    const double a1 = 150.0;
    for (auto& l : b.LeitungTW) l.Vorhanden = false;
    b.SpeicherD = 1, b.SpeicherInnenD = 0, b.SpeicherartD = 1, b.q_B_S = 1.8, b.SpeicherKorrektur = 1;
    b.OhneLadepumpe = 1;
    b.ErzeugerD = 8; // hot-water heat pump, exhaust air: 95 % and 5 % electric
    b.COP_TW = 3.0, b.COP_Faktor = 1.0;
    b.SolarD = 1;
    b.KollektorArt = 0;
    const double k[5] = {0.77, 3.5, 0.02, 0.9, 6.4};
    for (int i = 0; i < 5; ++i) b.KollektorKennwert[i] = k[i];
    b.A_Kollektor = 6.0, b.V_Solar = 250.0, b.V_Speicher = 300.0, b.q_B_Solar = 1.8;
    b.NeigungIndex = 2, b.AusrichtungIndex = 4, b.Neigung = 45.0;
    b.P_Solarpumpe = 40.0, b.t_Solarpumpe = 1750.0;
    ASSERT_TRUE(TAnlagenberechnung(p).TWW_BerechnenDetailliert(a1, a1, &b));

    // Bivalent storage outside (13 °C), corrected by 5/6.
    const double q_s = (37.0 / 45.0) * 1.2 * 350 * 1.8 / a1 * 5.0 / 6.0;
    EXPECT_NEAR(b.q_TW_s, q_s, 1e-12);
    EXPECT_EQ(b.q_h_TW_s, 0.0);
    const double Q = (12.5 + q_s) * a1;
    // Flat-plate collector: X = (172 k4 + 271 k1 - 18.8 k2 - 653 k3 - 0.792 k5 - 20.7) A = 258.8412 A
    const double X = 258.8412 * 6.0;
    const double a_1 = -2.73 - 0.6 * std::log(6.0 / Q);
    const double b_ = 5.305 * 250 / Q + 0.8 - 27.02 * (250 / Q) * (250 / Q);
    const double c_1 = 1.12 - 2.36 * 300 / Q;
    const double d = 1.22 - 0.464 * std::sqrt(Q) * 1.8 / 300;
    const double phi = 0.976; // f_NA row 2, column 4
    const double sigma = (q_s * a1 * 47 / (50 - 13) * 365 / 350 * 5 / 6 + phi * X * a_1 * (1.037 - 0.00185 * 45) * b_ * c_1 * d) / Q;
    ASSERT_GT(sigma, 0.0);
    ASSERT_LT(sigma, 1.0);
    // The solar share at position 2; the heat pump and its electric part keep 95 : 5.
    EXPECT_NEAR(b.alpha_TW[2], sigma, 1e-12);
    EXPECT_NEAR(b.alpha_TW[0], (1 - sigma) / (0.05 / 0.95 + 1), 1e-12);
    EXPECT_NEAR(b.alpha_TW[1], 1 - b.alpha_TW[0] - sigma, 1e-12);
    EXPECT_NEAR(b.q_TW_g_HE[2], 40.0 * 1750.0 / (a1 * 1000 * sigma), 1e-12);
    // The electric part carries electricity at e = 1, the solar part no carrier.
    EXPECT_EQ(b.TraegerTW[1], 18);
    EXPECT_EQ(b.TraegerTW[2], -1);
    EXPECT_EQ(b.e_TW[1], 1.0);
    EXPECT_NEAR(b.e_TW[0], 1.0 / 3.0, 1e-12);
}

TEST(WarmwasserVerfahren2, AbluftWaermepumpeNachLaufzeit)
{
    TProjekt p;
    Vorbereiten(p, 2);
    const double a1 = 150.0;
    // Air streams of 10 and 90 m3/h x 0.5 (pairs 0 and 3) give L = 5 + 45 = 50; or only pair 3.
    for (const double zweiterStrom : {0.0, 90.0}) {
        TBereichTWW b = Warmwasser(12.5);
        for (auto& l : b.LeitungTW) l.Vorhanden = false;
        b.SpeicherD = 0;
        b.ErzeugerD = 11, b.COP_TW = 3.0, b.COP_Faktor = 1.0, b.Q_TW_Abzug = 0.0;
        for (auto& paar : b.Luftvolumen) paar[0] = paar[1] = 0.0;
        b.Luftvolumen[0][0] = 10.0, b.Luftvolumen[0][1] = 0.5;
        b.Luftvolumen[3][0] = zweiterStrom, b.Luftvolumen[3][1] = 0.5;
        ASSERT_TRUE(TAnlagenberechnung(p).TWW_BerechnenDetailliert(a1, a1, &b));

        // Daily hours z = ((1 - e') q_tw 0.95 / L 1000 / 8400) a' with e' = 1 / (3 x 0.96).
        const double L = 5.0 + zweiterStrom * 0.5;
        const double z = ((1 - 1 / (3.0 * 0.96)) * 12.5 * 0.95 / L * 1000 / 8400) * a1;
        const double k = z >= 3 ? 0.9 : 0.96 - 0.02 * z;
        const double anteil = z >= 3 ? 3 / z - 0.05 : 0.95;
        EXPECT_NEAR(b.alpha_TW[0], anteil, 1e-12) << z;
        EXPECT_NEAR(b.alpha_TW[1], 1 - anteil, 1e-12);
        EXPECT_NEAR(b.e_TW[0], 1 / (3.0 * k), 1e-12);
        // The cooled air (pairs 1 and 3) takes heat from the building.
        EXPECT_NEAR(b.q_h_TW, -(zweiterStrom * 0.5) * std::min(z, 3.0) / (a1 * 1000) * t_HP * 24, 1e-12);
    }
}

TEST(WarmwasserVerfahren3, ZentralMitZirkulationUndGrossemSpeicher)
{
    TProjekt p;
    Vorbereiten(p, 3);
    TBereichTWW b = Warmwasser(12.5);
    const double a1 = 200.0;
    b.VerteilungArt = 0;
    b.VerteilungArtB = 0, b.ZirkulationB = 0, b.VerteilungInnenB = 1, b.BegleitheizungB = 0, b.AnschlussKurz = 0;
    b.BaualtersklasseLeitung = 0;
    b.SpeicherB = 1, b.SpeicherAussenB = 1, b.SpeicherartB = 0, b.V_SpeicherB = 2500.0, b.SpeicherKlasseIndirekt = 0;
    b.ErzeugerB = 4, b.LeistungsKlasse = 0; // condensing boiler
    b.SolarB = 0;
    ASSERT_TRUE(TAnlagenberechnung(p).TWW_BerechnenDetailliert(a1, a1, &b));

    const double t_Z = 1.0 / (7.0 / a1 + 0.06) + 7.5;
    // Lengths with circulation; PAS 1027 coefficients of age class 0: 0.4, 2.0, 1.4 W/(m K).
    const double Q_V = c * (50 - 20) * 0.4 * (0.02 * a1 + 26) * 350 * t_Z;
    const double Q_S = c * (50 - 20) * 2.0 * (0.075 * a1) * 350 * t_Z;
    const double Q_A = c * (50 - 20) * 1.4 * (0.0125 * 6 * a1) * 350 * t_Z;
    EXPECT_NEAR(b.q_TW_d, (Q_V + Q_S + Q_A) / a1, 1e-12);
    EXPECT_NEAR(b.q_h_TW_d, (0.85 * (t_HP / 350) * Q_V + 0.85 * (t_HP / 350) * (Q_S + Q_A)) / a1, 1e-12);
    EXPECT_NEAR(b.q_TW_d_HE, (0.062 * a1 + 27) * 350 * t_Z / (a1 * 1000), 1e-12);

    // 2,500 l in parts of 1000 l: q_B = 2 (0.4 + 0.27 sqrt 1000) + 0.4 + 0.27 sqrt 500.
    const double q_B = 2 * (0.4 + 0.27 * std::sqrt(1000.0)) + 0.4 + 0.27 * std::sqrt(500.0);
    const double q_s = (1.0 / 45) * (50 - 20) * 1.2 * 350 * q_B / a1;
    EXPECT_NEAR(b.q_TW_s, q_s, 1e-12);
    EXPECT_NEAR(b.q_h_TW_s, 0.85 * (t_HP / 350) * q_s, 1e-12);

    // Condensing boiler of class 0: P = 3.5 sqrt(a'), q_B = 0.07 P^-0.37, eta = 0.01 (lg P + 89),
    // P_H = 45 P^0.48 W; water at 0.002 a' + 35 °C.
    const double P = 3.5 * std::sqrt(a1);
    const double qBK = 0.01 * 7.0 * std::pow(P, -0.37);
    const double eta = 0.01 * (std::log10(P) + 89);
    const double q_stern = 12.5 + b.q_TW_d + q_s;
    const double beta = q_stern * a1 / (P * 350 * 24);
    EXPECT_NEAR(b.e_TW[0], ((1 / beta - 1) * (1 - t_HP / 350) * 0.02 * (35.4 - 20) * qBK + 1) / eta, 1e-12);
    EXPECT_NEAR(b.q_TW_g_HE[0], c * beta * 350 * 24 * 45 * std::pow(P, 0.48) / a1, 1e-12);
    EXPECT_EQ(b.TraegerTW[0], b.Energietraeger3);
}

TEST(WarmwasserVerfahren3, OhneZirkulationUndErzeuger)
{
    TProjekt p;
    Vorbereiten(p, 3);
    TBereichTWW b = Warmwasser(12.5);
    const double a1 = 100.0;
    b.VerteilungArtB = 0, b.ZirkulationB = 1, b.VerteilungInnenB = 0, b.BaualtersklasseLeitung = 0;
    b.SpeicherB = 0;
    b.ErzeugerB = 6, b.WPVarianteB = 1, b.WPOptionB = 0; // heat pump variant 1
    ASSERT_TRUE(TAnlagenberechnung(p).TWW_BerechnenDetailliert(a1, a1, &b));
    // Without circulation: 32 °C where U <= 1.0 (distribution 0.4), 26 °C above (risers 2.0,
    // connection lines 1.4); the distribution outside lies in 13 °C.
    const double t_Z = 1.0 / (7.0 / a1 + 0.06) + 7.5;
    const double Q = c * (32 - 13) * 0.4 * (0.01 * a1 + 13) * 350 * t_Z + c * (26 - 20) * 2.0 * (0.038 * a1) * 350 * t_Z +
                     c * (26 - 20) * 1.4 * (0.075 * a1) * 350 * t_Z;
    EXPECT_NEAR(b.q_TW_d, Q / a1, 1e-12);
    EXPECT_EQ(b.q_TW_d_HE, 0.0);
    EXPECT_EQ(b.e_TW[0], 0.33);
    EXPECT_EQ(b.q_TW_g_HE[0], 0.48);
}

TEST(LueftungVerfahren2, WaermeuebertragerMitKanaelen)
{
    TProjekt p;
    Vorbereiten(p, 2);
    TBereichLA b;
    b.HGTAnlage = 69.6;
    const double a_L = 120.0;
    b.AnlagenArtD = 1, b.n_LuftD = 0.5;
    b.eta_WUET = 0.8, b.WUETNachweis1 = 1, b.WUETNachweis2 = 0; // one proof only: x 0.91
    b.VentilatorArtD = 0, b.VentilatorFaktor = 1.1, b.P_Ventilator = 0.45, b.P_ZusatzVentilator = 10.0;
    for (auto& k : b.Kanal) k.Vorhanden = 0;
    b.Kanal[0] = {1, 0, 1, 0.5, 20.0}; // supply air 35 °C in 13 °C
    b.Kanal[1] = {1, 3, 2, 0.4, 10.0}; // 20 °C air inside: no difference
    b.LuftheizungD = 0;
    ASSERT_TRUE(TAnlagenberechnung(p).LA_BerechnenDetailliert(a_L, a_L, &b));

    EXPECT_EQ(b.n_Anlage, 0.5);
    EXPECT_NEAR(b.q_L_Korrektur, (0.5 - 0.4) * 69.6 * 0.85, 1e-12);
    EXPECT_NEAR(b.q_L_d, c * (35 - 13) * 0.5 * 20 * t_HP * 24 / a_L, 1e-12);
    const double eta = 0.8 * 0.91;
    const double f_g = 0.95 - 0.2 * (eta - 0.6);
    EXPECT_NEAR(b.f_WUET, f_g, 1e-12);
    EXPECT_NEAR(b.q_L_Gutschrift, 69.6 * 0.85 * eta * 0.5 * f_g, 1e-12);
    EXPECT_NEAR(b.q_L_HE_Teile[0], c * 0.45 * 2.5 * 0.5 * t_HP * 24 * 1.1 + 10.0 * c * t_HP * 24 / a_L, 1e-12);
    EXPECT_EQ(b.q_LE, 0.0);
    if (std::isfinite(b.q_L_ce)) // table C.2-1 comes from the standard data
        EXPECT_NEAR(b.q_h_L, b.q_L_Gutschrift - b.q_L_d - b.q_L_ce - b.q_L_Korrektur, 1e-12);
}

TEST(LueftungVerfahren2, WaermepumpeUndLuftheizung)
{
    TProjekt p;
    Vorbereiten(p, 2);
    p.Q_hAnlage[0] = p.Q_hAnlage[1] = 150.0 * 40.0; // 40 kWh/(m2 a)
    TBereichLA b;
    b.HGTAnlage = 69.6;
    const double a = 150.0, a_L = 150.0;
    b.AnlagenArtD = 2, b.n_LuftD = 0.4;
    b.P_WPspezifisch = 10.0, b.WPAbzug = 0, b.COP_WP = 3.0, b.WPKlasse = 4;
    for (auto& k : b.Kanal) k.Vorhanden = 0;
    b.LuftheizungD = 1, b.LuftheizungArt = 0, b.theta_Zuluft = 45.0;
    ASSERT_TRUE(TAnlagenberechnung(p).LA_BerechnenDetailliert(a, a_L, &b));

    // Reduced demand y = 40 (no credit, no correction at n = 0.4); design figure
    // D = 3 y / (y^0.25 + 2.4). Heat-pump heat 10 x 0.4 x 2.5 = 10 W/m2.
    const double y = 40.0;
    const double D = 3 * y / (std::pow(y, 0.25) + 2.4);
    const double t_L = TAnlagenberechnung(p).GetTab5_2_7(10.0 / D, y, 0);
    EXPECT_NEAR(b.q_L_WRG, c * 10.0 * t_L, 1e-9);
    EXPECT_NEAR(b.e_L_WRG, 1.0 / (1.0 * 3.0), 1e-12); // class 4 weighs 1.0
    EXPECT_EQ(b.WRGKopie, 1);
    // The air heater lifts the air to 45 + 12 °C: Q_H = 57 x 0.34 x 0.4 x 2.5 W/m2 at its
    // own ratio, less what the heat pump covers; electric.
    const double Q_H = 57 * 0.34 * 0.4 * 2.5;
    const double q_H = c * Q_H * TAnlagenberechnung(p).GetTab5_2_7(Q_H / D, y, 0) - c * 10.0 * t_L;
    ASSERT_GT(q_H, 0.0);
    EXPECT_NEAR(b.q_L_Erzeuger, q_H, 1e-9);
    EXPECT_EQ(b.e_L_Erzeuger, 1.0);
    EXPECT_EQ(b.TraegerL[1], 18);
    EXPECT_NEAR(b.q_LE, b.q_L_WRG / 3.0 + b.q_L_Erzeuger, 1e-9);

    // A heat pump whose heat exceeds the design figure (40 W/m2 against D = 24.3) is read at
    // the ratio 1.0 (table 0, q = 40: 1639 h), and leaves the air heater nothing.
    b = TBereichLA();
    b.HGTAnlage = 69.6;
    b.AnlagenArtD = 2, b.n_LuftD = 0.4, b.P_WPspezifisch = 40.0, b.COP_WP = 3.0, b.WPKlasse = 4;
    for (auto& k : b.Kanal) k.Vorhanden = 0;
    b.LuftheizungD = 1, b.LuftheizungArt = 0, b.theta_Zuluft = 45.0;
    ASSERT_TRUE(TAnlagenberechnung(p).LA_BerechnenDetailliert(a, a_L, &b));
    EXPECT_NEAR(b.q_L_WRG, c * 40.0 * 1639.0, 1e-9);
    EXPECT_EQ(b.q_L_Erzeuger, 0.0);

    // Fed by the heating system, the air heater is completed by the heating area.
    b.LuftheizungArt = 1;
    EXPECT_FALSE(TAnlagenberechnung(p).LA_BerechnenDetailliert(a, a_L, &b));
}

TEST(LueftungVerfahren3, BestandMitWaermeuebertrager)
{
    TProjekt p;
    Vorbereiten(p, 3);
    TBereichLA b;
    b.HGTAnlage = 69.6;
    const double a_L = 100.0;
    b.AnlagenArtB = 1, b.n_LuftB = 0.6, b.VentilatorArtB = 0, b.KanalLageB = 2, b.KanalLage2B = 0;
    b.LuftheizungB = 0;
    ASSERT_TRUE(TAnlagenberechnung(p).LA_BerechnenDetailliert(a_L, a_L, &b));

    const double f_g = 0.95; // efficiency 0.6
    EXPECT_NEAR(b.f_WUET, f_g, 1e-12);
    EXPECT_NEAR(b.q_L_Gutschrift, 69.6 * 0.85 * 0.6 * 0.6 * f_g, 1e-12);
    EXPECT_NEAR(b.q_L_HE_Teile[0], 0.8 * c * 2.5 * 0.6 * t_HP * 24, 1e-12);
    // Ducts inside: class 2 at location 2 carries 20 °C air in 20 °C: no loss; the second
    // section is not there (KanalLageB 2).
    EXPECT_NEAR(b.q_L_d, 0.0, 1e-12);
    // Outside (location 0), the first section of class 2 carries 16.7 x 0.6 + 3.3 = 13.32 °C
    // air in the heating period's outside air; the second (class 3, 20 °C) lies at KanalLage2B.
    b.KanalLageB = 0;
    ASSERT_TRUE(TAnlagenberechnung(p).LA_BerechnenDetailliert(a_L, a_L, &b));
    const double theta_e = p.theta_e_HPAnlage;
    const double Q1 = std::fabs(c * (16.7 * 0.6 + 3.3 - theta_e) * 0.45 * (0.02 * a_L + 10) * t_HP * 24);
    const double Q2 = std::fabs(c * (20 - theta_e) * 0.45 * (0.02 * a_L + 7.5) * t_HP * 24);
    EXPECT_NEAR(b.q_L_d, (Q1 + Q2) / a_L, 1e-12);
}

TEST(WarmwasserVerfahren2, DurchDenRahmenBisZurPrimaerenergie)
{
    // The whole area through the common frame and the generator tail: a boiler with
    // storage and circulation ends in finite figures per m2 and per year.
    TProjekt p;
    Vorbereiten(p, 2);
    p.ModusTWW = 0;
    p.q_tw = 12.5;
    TBereichTWW& b = *p.BereicheTWW[0];
    b.ErzeugerD = 3, b.P_Kessel = 20.0, b.eta_Kessel = 0.98, b.q_B_Kessel = 0.013, b.P_KesselHilfs = 0.063;
    TAnlagenberechnung(p).TWW_Berechnen(150.0, &b);
    EXPECT_NEAR(b.q_tw, 12.5, 1e-12);
    EXPECT_GT(b.q_TW_Erzeugung, 12.5);
    EXPECT_GT(b.Q_TWE, 0.0);
    EXPECT_NEAR(b.Q_TWE, b.q_TW_Erzeugung * b.e_TW[0] * 150.0, 1e-9);
    EXPECT_GT(b.Q_TW_HE, 0.0);
    if (std::isfinite(b.f_p_TW[0])) EXPECT_TRUE(std::isfinite(b.Q_TWP));
}

TEST(LueftungVerfahren2, DurchDenRahmenBisZurPrimaerenergie)
{
    // A heat-exchanger plant through the common frame and its closing step: the fans'
    // auxiliary energy per year is the specific one times the ventilated area.
    TProjekt p;
    Vorbereiten(p, 2);
    p.Q_hAnlage[0] = p.Q_hAnlage[1] = 150.0 * 50.0;
    TBereichLA& b = *p.BereicheLA[0];
    b.AnteilFlaeche = 100.0, b.AnteilLueftung = 80.0;
    b.AnlagenArtD = 1, b.n_LuftD = 0.5, b.eta_WUET = 0.8;
    TAnlagenberechnung(p).LA_Berechnen(150.0, &b);
    const double a_L = 150.0 * 0.8;
    EXPECT_GT(b.q_L_HE_Teile[0], 0.0);
    EXPECT_NEAR(b.Q_L_HE, b.q_L_HE * a_L, 1e-9);
    EXPECT_GE(b.q_L_HE, b.q_L_HE_Teile[0]);
    EXPECT_GT(b.q_L_Gutschrift, 0.0);
}
