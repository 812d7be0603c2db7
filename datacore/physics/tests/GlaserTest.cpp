// The Glaser moisture proof: thaw period with planes and zones, evaporation stages,
// verdicts, the dew-point output record and the sections the proof does not reach.
// Expected figures come from the standard's formulas written out below, not from the
// code under test.

#include "support/Testbauteile.h"
#include "win/MessageBox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>
#include <vector>

using namespace testbau;

namespace {

// --- The standard's formulas (DIN 4108-3 annex A), independent of the code ---
namespace hand {

double ps(double theta) // saturation pressure [Pa] at theta [°C]
{
    return theta >= 0 ? 288.68 * std::pow(1.098 + theta / 100, 8.02) : 4.689 * std::pow(1.486 + theta / 100, 12.3);
}
constexpr double N = 1.5e6; // [m2 h Pa/(kg m)]

// Boundary temperatures [°C] for layer resistances r [m2 K/W] between ti and te with
// Rsi 0.13 and Rse 0.04; entry j is the inner boundary of layer j, the last the outer surface.
std::vector<double> Temperaturen(const std::vector<double>& r, double ti = 20, double te = -10)
{
    double rt = kRsi + kRse;
    for (double x : r) rt += x;
    const double q = (ti - te) / rt; // [W/m2]
    std::vector<double> t{ti - kRsi * q};
    for (double x : r) t.push_back(t.back() - x * q);
    return t;
}

// The standard climate.
const double pi = 0.5 * ps(20);   // [Pa]
const double pe = 0.8 * ps(-10);  // [Pa]
const double psV = ps(12);        // evaporation period, everywhere 12 °C [Pa]
const double pV = 0.7 * ps(12);   // inside and outside in the evaporation period [Pa]

} // namespace hand

TBaustoff Stoff(double d, double lambda, double muMin, double muMax)
{
    TBaustoff b = Baustoff(d, lambda);
    b.MuMin = muMin;
    b.MuMax = muMax;
    return b;
}

void Rechnen(TEinfachBauteil& eb, const TKlima& k = TKlima(), int tauwasserInVerdunstung = 0)
{
    eb.Berechnungen(k, TTemperatur(),
                    {.UWert = {.Rsi = kRsi, .Rse = kRse}, .TauwasserInVerdunstung = tauwasserInVerdunstung});
}

const TSchicht& L(const TEinfachBauteil& eb, int i) { return *eb.SchichtMitNummer(i); }

// Vapour retarder (1 mm, mu 1000 to 2000), mineral wool 100 mm, board 10 mm (mu 20 to
// 50): one plane at the board's inner side, boundary 2.
TEinfachBauteil EineEbene()
{
    return Bereich({Stoff(1, 0.2, 1000, 2000), Stoff(100, 0.04, 1, 1), Stoff(10, 0.2, 20, 50)});
}

TEST(Glaser, OnePlaneAgainstTheHandComputation)
{
    TEinfachBauteil eb = EineEbene();
    Rechnen(eb);

    // The unfavourable factors: the lower one inside the plane, the upper one outside;
    // the wool's equal factors make the splits at 0 and 1 equal, the inner one wins.
    EXPECT_EQ(L(eb, 0).MuOberwert, 0);
    EXPECT_EQ(L(eb, 1).MuOberwert, 1);
    EXPECT_EQ(L(eb, 2).MuOberwert, 1);
    const double sdInnen = 1.0 + 0.1, sdAussen = 0.5; // [m]
    EXPECT_NEAR(eb.SdGesamt, sdInnen + sdAussen, 1e-12);

    const std::vector<double> t = hand::Temperaturen({0.005, 2.5, 0.05});
    const double ps2 = hand::ps(t[2]);
    const double gEin = (hand::pi - ps2) / (hand::N * sdInnen); // [kg/(m2 h)]
    const double gAus = (ps2 - hand::pe) / (hand::N * sdAussen);
    const double mT = 1440 * (gEin - gAus); // [kg/m2]
    const double r = (hand::psV - hand::pV) / (hand::N * sdInnen) + (hand::psV - hand::pV) / (hand::N * sdAussen);
    ASSERT_LT(mT / r, 2160.0); // the plane dries out, the rate goes on to the end

    const TDiffusion& d = eb.Diffusion;
    EXPECT_NEAR(d.Tauwassermenge, mT, 1e-9);
    EXPECT_NEAR(d.Verdunstungsmenge, r * 2160, 1e-9);
    EXPECT_EQ(d.AnzahlTauebenen[0], 1);
    EXPECT_EQ(d.ErsteTauebene[0], 2);
    EXPECT_EQ(d.AnzahlTauebenen[1], 0);
    EXPECT_EQ(L(eb, 2).Tauebene[0], 1);
    EXPECT_NEAR(L(eb, 2).Dampfdruck[0], ps2, 1e-9);
    EXPECT_NEAR(L(eb, 1).Dampfdruck[0], hand::pi - gEin * hand::N * 1.0, 1e-9);
    EXPECT_NEAR(L(eb, 2).VerdunstungsmengeEbene, r * 2160, 1e-9);
    for (int16_t m : d.Meldungen) EXPECT_EQ(m, 0);
    EXPECT_EQ(eb.FeuchteschutzErfuellt, 1);
    EXPECT_NEAR(eb.PhiGrenzeOberflaeche, hand::ps(t[0]) / hand::ps(20), 1e-12);

    const TTaupunkt& tp = eb.Taupunkt;
    EXPECT_EQ(tp.Fall, 3);
    EXPECT_EQ(tp.Anfang[0], 2);
    EXPECT_EQ(tp.Ende[0], 2);
    EXPECT_EQ(tp.Art[0], 1);
    EXPECT_EQ(tp.Anfang[1], -1);
    EXPECT_NEAR(tp.ZInnenT[0], 1.5 * sdInnen, 1e-12);
    EXPECT_NEAR(tp.ZAussenT[0], 1.5 * sdAussen, 1e-12);
    EXPECT_EQ(tp.ZInnenV[0], tp.ZInnenT[0]);
    EXPECT_NEAR(tp.gInnenT[0], gEin, 1e-15);
    EXPECT_NEAR(tp.gAussenT[0], gAus, 1e-15);
    EXPECT_NEAR(tp.gInnenV[0], -(hand::psV - hand::pV) / (hand::N * sdInnen), 1e-15);
    EXPECT_NEAR(tp.pSattV[0], hand::psV, 1e-9);
    EXPECT_EQ(tp.DauerInnen[0], 2160);
    EXPECT_EQ(tp.DauerAussen[0], 2160);
    EXPECT_NEAR(tp.TauwasserEbene[0], mT, 1e-9);
}

// Plaster, mineral wool, foil (s_d 2 m), mineral wool, outer foil: planes at the inner
// sides of both foils, boundaries 2 and 4. sd0 and sd4 set which plane dries first.
TEinfachBauteil ZweiEbenen(double mu0, double mu4)
{
    return Bereich({Stoff(20, 0.7, mu0, mu0), Stoff(60, 0.04, 1, 1), Stoff(1, 0.2, 2000, 2000),
                    Stoff(60, 0.04, 1, 1), Stoff(1, 0.2, mu4, mu4)});
}

struct ZweiEbenenHand {
    double x2, x4, S;  // s_d from the inside to the planes, total [m]
    double W2, W4;     // thaw-period condensate at the planes [kg/m2]
};

ZweiEbenenHand ZweiEbenenRechnen(double sd0, double sd4)
{
    const std::vector<double> t = hand::Temperaturen({0.02 / 0.7, 1.5, 0.005, 1.5, 0.005});
    ZweiEbenenHand h;
    h.x2 = sd0 + 0.06;
    h.x4 = h.x2 + 2.06;
    h.S = h.x4 + sd4;
    const double ps2 = hand::ps(t[2]), ps4 = hand::ps(t[4]);
    const double g02 = (hand::pi - ps2) / (hand::N * h.x2), g24 = (ps2 - ps4) / (hand::N * 2.06),
                 g4e = (ps4 - hand::pe) / (hand::N * sd4); // [kg/(m2 h)]
    h.W2 = 1440 * (g02 - g24);
    h.W4 = 1440 * (g24 - g4e);
    return h;
}

TEST(Glaser, TwoPlanesDryOneAfterTheOtherInTwoStages)
{
    struct Fall {
        const char* name;
        double mu0, mu4;     // set s_d of the plaster and the outer foil
        int zuerstTrocken;   // which plane dries first
    } faelle[] = {{"inner first", 25, 4000, 1}, {"outer first", 7, 1000, 2}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TEinfachBauteil eb = ZweiEbenen(f.mu0, f.mu4);
        Rechnen(eb);
        const double sd0 = 0.02 * f.mu0, sd4 = 0.001 * f.mu4;
        const ZweiEbenenHand h = ZweiEbenenRechnen(sd0, sd4);
        EXPECT_NEAR(eb.Diffusion.Tauwassermenge, h.W2 + h.W4, 1e-9);
        ASSERT_EQ(eb.Diffusion.AnzahlTauebenen[0], 2);
        EXPECT_EQ(eb.Diffusion.ErsteTauebene[0], 2);
        EXPECT_EQ(eb.Diffusion.LetzteTauebene[0], 4);

        // Evaporation: both planes at 1403 Pa, nothing flows between them.
        const double dp = hand::psV - hand::pV; // [Pa]
        const double r1 = dp / (hand::N * h.x2), r2 = dp / (hand::N * sd4); // [kg/(m2 h)]
        const double t1 = h.W2 / r1, t2 = h.W4 / r2; // [h]
        double d, rest, rNeu;                        // first stage [h], rest [h], rate after it
        if (f.zuerstTrocken == 1) {
            d = t1;
            rest = h.W4 - r2 * d;
            rNeu = dp / (hand::N * h.x4) + r2;
        } else {
            d = t2;
            rest = h.W2 - r1 * d;
            rNeu = r1 + dp / (hand::N * (h.S - h.x2));
        }
        ASSERT_LT(d, 2160.0);
        ASSERT_LT(rest / rNeu, 2160.0 - d); // the second stage dries the other plane too
        EXPECT_NEAR(eb.Diffusion.Verdunstungsmenge, (r1 + r2) * d + rNeu * (2160.0 - d), 1e-9);

        const TTaupunkt& tp = eb.Taupunkt;
        EXPECT_EQ(tp.Fall, 4);
        EXPECT_EQ(tp.Anfang[0], 2);
        EXPECT_EQ(tp.Anfang[1], 4);
        EXPECT_EQ(tp.Art[1], 1);
        EXPECT_NEAR(tp.ZZwischen, 1.5 * 2.06, 1e-9);
        EXPECT_EQ(tp.ZuerstTrocken, f.zuerstTrocken);
        if (f.zuerstTrocken == 1) {
            EXPECT_NEAR(tp.DauerInnen[0], d, 1e-6);
            EXPECT_EQ(tp.DauerAussen[0], 0);
            EXPECT_NEAR(tp.DauerInnen[1], 2160.0 - d, 1e-6);
            EXPECT_NEAR(tp.DauerAussen[1], 2160.0, 1e-6);
        } else {
            EXPECT_NEAR(tp.DauerInnen[0], 2160.0, 1e-6);
            EXPECT_NEAR(tp.DauerAussen[0], 2160.0 - d, 1e-6);
            EXPECT_EQ(tp.DauerInnen[1], 0);
            EXPECT_NEAR(tp.DauerAussen[1], d, 1e-6);
        }
    }
}

TEST(Glaser, SplitsOfEqualCondensateGiveTheInnerSplit)
{
    // The wool between the two foils (layer 3) has two factors. The condensate of both
    // planes together does not depend on it, so the splits tie and the inner one, with
    // the wool's upper factor, is taken; only the evaporation tells them apart. Over a
    // range of room humidities rounding must never decide otherwise.
    auto bereich = [](double muMin3, double muMax3) {
        return Bereich({Stoff(20, 0.7, 7, 7), Stoff(60, 0.04, 1, 1), Stoff(1, 0.2, 2000, 2000),
                        Stoff(60, 0.04, muMin3, muMax3), Stoff(1, 0.2, 1000, 1000)});
    };
    int verschieden = 0;
    for (int i = 0; i <= 200; ++i) {
        SCOPED_TRACE(i);
        TKlima k;
        k.PhiInnenTau = 0.45 + 0.001 * i;
        TEinfachBauteil eb = bereich(1, 30), oben = bereich(30, 30), unten = bereich(1, 1);
        Rechnen(eb, k);
        Rechnen(oben, k);
        Rechnen(unten, k);
        ASSERT_EQ(eb.Diffusion.AnzahlTauebenen[0], 2);
        EXPECT_NEAR(eb.Diffusion.Tauwassermenge, unten.Diffusion.Tauwassermenge, 1e-12);
        EXPECT_EQ(L(eb, 0).MuOberwert, 0);
        EXPECT_EQ(L(eb, 3).MuOberwert, 1);
        EXPECT_EQ(eb.Diffusion.Tauwassermenge, oben.Diffusion.Tauwassermenge);
        EXPECT_EQ(eb.Diffusion.Verdunstungsmenge, oben.Diffusion.Verdunstungsmenge);
        verschieden += std::abs(oben.Diffusion.Verdunstungsmenge - unten.Diffusion.Verdunstungsmenge) > 1e-3;
    }
    EXPECT_GT(verschieden, 100); // the choice matters
}

TEST(Glaser, ALastPlaneEndsTheStageWhenTheFirstDoesNotDry)
{
    // Saturated room air in the evaporation period: the first plane neither gains nor
    // loses, the outer one dries after t2. Then the first plane evaporates outwards alone.
    TEinfachBauteil eb = ZweiEbenen(7, 1000);
    TKlima k;
    k.PhiInnenVerdunstung = 1.0;
    Rechnen(eb, k);
    const ZweiEbenenHand h = ZweiEbenenRechnen(0.14, 1.0);
    const double dp = hand::psV - hand::pV;                            // [Pa]
    const double r2 = dp / (hand::N * 1.0), t2 = h.W4 / r2;           // [kg/(m2 h)], [h]
    const double rNeu = dp / (hand::N * (h.S - h.x2));                // [kg/(m2 h)]
    ASSERT_LT(t2, 2160.0);
    EXPECT_NEAR(eb.Diffusion.Verdunstungsmenge, r2 * t2 + rNeu * (2160.0 - t2), 1e-9);
    // The outer plane gives no more than it holds.
    EXPECT_NEAR(L(eb, 4).VerdunstungsmengeEbene, h.W4, 1e-9);
    EXPECT_NEAR(L(eb, 4).DauerAussenEbene, t2, 1e-6);
}

// A material described by its s_d [m] alone.
TBaustoff StoffSd(double d, double lambda, double sd)
{
    TBaustoff b = Baustoff(d, lambda);
    b.Sd = sd;
    b.SdVorgabe = 1;
    return b;
}

// Plaster, four insulation layers, board: a zone over boundaries 3 to 5. sd4 places the
// zone's middle inside layer 4 (5.5 m) or exactly on boundary 4 (4.75 m); the s_d values
// are binary fractions, so the middle lies on the boundary to the last bit.
TEinfachBauteil Zone(double sd4)
{
    return Bereich({StoffSd(15, 0.7, 0.125), StoffSd(60, 0.035, 1.75), StoffSd(60, 0.035, 1.75),
                    StoffSd(60, 0.035, 4.75), StoffSd(60, 0.035, sd4), StoffSd(10, 0.2, 4.0)});
}

TEST(Glaser, ZoneOverSeveralLayersEvaporatesFromItsMiddle)
{
    struct Fall {
        const char* name;
        double sd4;          // [m]
        double thetaAussenV; // outer surface and outside air in the evaporation period [°C]
    } faelle[] = {{"middle inside layer 4", 5.5, 12}, {"middle on boundary 4", 4.75, 12}, {"with a gradient", 5.5, 4}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TEinfachBauteil eb = Zone(f.sd4);
        TKlima k;
        k.ThetaOberflaecheVerdunstung = k.ThetaAussenVerdunstung = f.thetaAussenV;
        Rechnen(eb, k);

        const double sd[] = {0.125, 1.75, 1.75, 4.75, f.sd4, 4.0}; // [m]
        double S = 0;
        for (double x : sd) S += x;
        const double x3 = 0.125 + 3.5; // [m]
        const std::vector<double> t = hand::Temperaturen({0.015 / 0.7, 60 / 35.0, 60 / 35.0, 60 / 35.0, 60 / 35.0, 0.05});
        const double p3 = hand::ps(t[3]), p4 = hand::ps(t[4]), p5 = hand::ps(t[5]);
        const double g3 = (hand::pi - p3) / (hand::N * x3), g4 = (p3 - p4) / (hand::N * sd[3]),
                     g5 = (p4 - p5) / (hand::N * sd[4]), g6 = (p5 - hand::pe) / (hand::N * sd[5]);
        EXPECT_NEAR(L(eb, 3).Tauwassermenge[0], 1440 * (g3 - g4), 1e-9);
        EXPECT_NEAR(L(eb, 4).Tauwassermenge[0], 1440 * (g4 - g5), 1e-9);
        EXPECT_NEAR(L(eb, 5).Tauwassermenge[0], 1440 * (g5 - g6), 1e-9);
        EXPECT_NEAR(eb.Diffusion.Tauwassermenge, 1440 * (g3 - g6), 1e-9);
        EXPECT_EQ(L(eb, 3).Tauebene[0], 1);
        EXPECT_EQ(L(eb, 4).Tauebene[0], -1);
        EXPECT_EQ(L(eb, 5).Tauebene[0], -1);
        EXPECT_EQ(eb.Diffusion.AnzahlTauebenen[0], 1);
        const double y = (S - x3 + sd[5]) / 2; // middle of the zone, s_d to the outside [m]
        EXPECT_NEAR(L(eb, 3).SdTauebene, y, 1e-12);

        // The middle's temperature in the evaporation period, linear over s_d in layer 4.
        const double u0 = 1.0 / (kRsi + kRse + 0.015 / 0.7 + 4 * 60 / 35.0 + 0.05); // [W/(m2 K)]
        const double qV = (12 - f.thetaAussenV) / (1.0 / u0 - kRse);           // [W/m2]
        const double t4 = 12 - (kRsi + 0.015 / 0.7 + 3 * 60 / 35.0) * qV, t5 = t4 - 60 / 35.0 * qV;
        const double sdA4 = sd[4] + sd[5];                                      // [m]
        const double tm = t4 + (sdA4 - y) / sd[4] * (t5 - t4);
        const double pm = hand::ps(tm), pa = 0.7 * hand::ps(f.thetaAussenV); // [Pa]
        const double gEinV = (hand::pV - pm) / (hand::N * (S - y)), gAusV = (pm - pa) / (hand::N * y);
        EXPECT_NEAR(eb.Diffusion.Verdunstungsmenge, 2160 * (gAusV - gEinV), 1e-9);

        const TTaupunkt& tp = eb.Taupunkt;
        EXPECT_EQ(tp.Fall, 5);
        EXPECT_EQ(tp.Anfang[0], 3);
        EXPECT_EQ(tp.Ende[0], 5);
        EXPECT_EQ(tp.Art[0], 2);
        EXPECT_NEAR(tp.ZInnenT[0], 1.5 * x3, 1e-9);
        EXPECT_NEAR(tp.ZAussenT[0], 1.5 * sd[5], 1e-9);
        EXPECT_NEAR(tp.ZInnenV[0], 1.5 * (S - y), 1e-9);
        EXPECT_NEAR(tp.ZAussenV[0], 1.5 * y, 1e-9);
        EXPECT_NEAR(tp.gInnenV[0], gEinV, 1e-15); // boundary 3 lies on the inner part's line
        EXPECT_NEAR(tp.gAussenV[0], gAusV, 1e-15); // the middle's outward flux
        EXPECT_NEAR(tp.TauwasserEbene[0], 1440 * (g3 - g4), 1e-9);
    }
    // With the middle on boundary 4, that boundary is held at saturation.
    TEinfachBauteil eb = Zone(4.75);
    Rechnen(eb);
    ASSERT_EQ(L(eb, 3).SdTauebene, L(eb, 4).SdAussen);
    EXPECT_EQ(L(eb, 4).Dampfdruck[1], L(eb, 4).Saettigungsdampfdruck[1]);
}

// Thaw-period condensate c [kg/m2] of the one-plane section: the thaw period is scaled
// to it. `genau` searches the duration whose condensate is c to the last bit.
void TauwasserEinstellen(TKlima& k, double c, bool genau)
{
    TEinfachBauteil eb = EineEbene();
    k.DauerTau = 1;
    Rechnen(eb, k);
    const double rate = eb.Diffusion.Tauwassermenge; // [kg/(m2 h)]
    k.DauerTau = c / rate;
    if (!genau) return;
    for (int i = 0; i < 64; ++i) {
        Rechnen(eb, k);
        const double m = eb.Diffusion.Tauwassermenge; // [kg/m2]
        if (m == c) return;
        k.DauerTau = std::nextafter(k.DauerTau, m < c ? 1e9 : 0.0);
    }
    FAIL() << "no duration gives exactly " << c;
}

TEST(Glaser, VerdictsAtTheirBoundaries)
{
    // Evaporation of the one-plane section per hour, to scale the evaporation period.
    TEinfachBauteil eb = EineEbene();
    TKlima k1;
    k1.DauerVerdunstung = 1;
    Rechnen(eb, k1);
    const double rV = eb.Diffusion.Verdunstungsmenge; // [kg/(m2 h)]

    struct Fall {
        const char* name;
        double tauwasser;     // [kg/m2]
        bool genau;           // exactly this amount
        int grenze05;
        double verdunstung;   // [kg/m2], < 0: standard evaporation period
        int unbedenklich;
        int meldung0, meldung1, erfuellt;
    } faelle[] = {
        {"exactly 1.0", 1.0, true, 0, -1, 0, 0, 0, 1},
        {"1.0001", 1.0001, false, 0, -1, 0, 0, 1, 0},
        {"1.0001 judged harmless", 1.0001, false, 0, -1, 1, 0, 1, 1},
        {"1.0001 judged otherwise", 1.0001, false, 0, -1, 2, 0, 1, 0},
        {"exactly 0.5 with the 0.5 limit", 0.5, true, 1, -1, 0, 0, 0, 1},
        {"0.6 with the 0.5 limit", 0.6, false, 1, -1, 0, 0, 1, 0},
        {"0.6 with the 1.0 limit", 0.6, false, 0, -1, 0, 0, 0, 1},
        {"0.1234 against 0.1231", 0.1234, false, 0, 0.1231, 0, 0, 0, 1},
        {"0.1236 against 0.1231", 0.1236, false, 0, 0.1231, 0, 1, 0, 0},
        {"0.0004 without evaporation", 0.0004, false, 0, 0, 0, 0, 0, 1},
        {"0.0006 without evaporation", 0.0006, false, 0, 0, 0, 1, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TKlima k;
        k.Grenze05 = static_cast<int16_t>(f.grenze05);
        TauwasserEinstellen(k, f.tauwasser, f.genau);
        if (f.verdunstung >= 0) k.DauerVerdunstung = f.verdunstung / rV;
        TEinfachBauteil eb = EineEbene();
        eb.TauwasserUnbedenklich = static_cast<int16_t>(f.unbedenklich);
        Rechnen(eb, k);
        if (f.genau) {
            EXPECT_EQ(eb.Diffusion.Tauwassermenge, f.tauwasser);
        } else {
            EXPECT_NEAR(eb.Diffusion.Tauwassermenge, f.tauwasser, 1e-9);
        }
        if (f.verdunstung >= 0) {
            EXPECT_NEAR(eb.Diffusion.Verdunstungsmenge, f.verdunstung, 1e-9);
        }
        EXPECT_EQ(eb.Diffusion.Meldungen[0], f.meldung0);
        EXPECT_EQ(eb.Diffusion.Meldungen[1], f.meldung1);
        EXPECT_EQ(eb.FeuchteschutzErfuellt, f.erfuellt);
    }
}

TEST(Glaser, LargestUValueWithoutSurfaceCondensate)
{
    // Dew point of room air at 20 °C and 50 %.
    const double p = 0.5 * hand::ps(20);                                    // [Pa]
    const double thetaS = (std::pow(p / 288.68, 1 / 8.02) - 1.098) * 100;   // [°C]
    struct Fall {
        const char* name;
        double thetaE, rsi; // [°C], [m2 K/W]
        double uMax;        // [W/(m2 K)]
    } faelle[] = {{"standard", -10, 0.13, (20 - thetaS) / (0.13 * 30)},
                  {"no temperature difference", 20, 0.13, -1.0},
                  {"no inner surface resistance", -10, 0, -1.0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TKlima k;
        k.ThetaAussenTau = f.thetaE;
        TEinfachBauteil eb = EineEbene();
        eb.k_wertBerechnen({.Rsi = kRsi, .Rse = kRse});
        eb.TemperaturSchichten(k, kRsi, kRse, 0);
        eb.FeuchteBerechnen(k, f.rsi, 0);
        EXPECT_NEAR(eb.Diffusion.UMaxOberflaeche, f.uMax, 1e-9);
        EXPECT_EQ(eb.Diffusion.Meldungen[4], 0);
    }
    // A steel sheet alone lets the surface fall below the dew point.
    TEinfachBauteil blech = Bereich({Stoff(2, 50, 1e5, 1e5)});
    Rechnen(blech);
    EXPECT_GT(blech.k_Wert, blech.Diffusion.UMaxOberflaeche);
    EXPECT_EQ(blech.Diffusion.Meldungen[4], 1);
    EXPECT_EQ(blech.FeuchteschutzErfuellt, 0);
}

TEST(Glaser, VentilatedAirLayerAndWaterproofingEndTheProof)
{
    TEinfachBauteil belueftet = Bereich({Stoff(1, 0.2, 1000, 1000), Stoff(100, 0.04, 1, 1), Luftschicht(3, 40),
                                         Stoff(10, 0.2, 20, 20), Stoff(10, 0.2, 20, 20)});
    TEinfachBauteil abgedichtet = Bereich({Stoff(1, 0.2, 1000, 1000), Stoff(100, 0.04, 1, 1), Stoff(10, 0.2, 20, 20),
                                           Stoff(10, 0.2, 20, 20), Stoff(10, 0.2, 20, 20)});
    abgedichtet.AbdichtungSchicht = 2;
    for (TEinfachBauteil* eb : {&belueftet, &abgedichtet}) {
        Rechnen(*eb);
        EXPECT_NEAR(eb->SdGesamt, 1.1, 1e-12);
        const TSchicht& o = eb->Aussenoberflaeche;
        for (int i = 2; i < 5; ++i) {
            SCOPED_TRACE(i);
            const TSchicht& s = L(*eb, i);
            EXPECT_EQ(s.SdSchicht, 0);
            for (int p = 0; p < 2; ++p) {
                EXPECT_EQ(s.Dampfdruck[p], o.Dampfdruck[p]);
                EXPECT_EQ(s.Saettigungsdampfdruck[p], o.Saettigungsdampfdruck[p]);
            }
        }
        // Without a tight outer layer the wall stays dry.
        EXPECT_EQ(eb->Diffusion.Tauwassermenge, 0);
        EXPECT_EQ(eb->Taupunkt.Fall, 2);
    }
}

TEST(Glaser, SectionsTheProofDoesNotReach)
{
    TKlima ohneNachweis;
    ohneNachweis.Nachweisart = 1;
    TEinfachBauteil direkt = EineEbene();
    direkt.Eingabeart = 1;
    struct Fall {
        const char* name;
        TEinfachBauteil eb;
        TKlima k;
        int fall;
        bool druckeNull; // every vapour pressure set to 0
    } faelle[] = {
        {"fixed U-value", direkt, TKlima(), 0, false},
        {"no layers", TEinfachBauteil(), TKlima(), 2, false},
        {"proof not performed", EineEbene(), ohneNachweis, 0, true},
        {"roller-shutter box", Bereich({Stoff(100, 0.5, 5, 5), Baustoff(100, 0.1, 0, 0, 11)}), TKlima(), 0, true},
    };
    for (Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        f.eb.ThetaSiOberflaeche = 17;
        f.eb.ThetaSiEcke = 13;
        f.eb.Diffusion.AnzahlTauebenen[0] = 7; // an old result stays
        f.eb.FeuchteBerechnen(f.k, kRsi, 0);
        EXPECT_EQ(f.eb.Taupunkt.Fall, f.fall);
        EXPECT_EQ(f.eb.Diffusion.Verdunstungsmenge, -1000.0);
        EXPECT_EQ(f.eb.Diffusion.Tauwassermenge, -2000.0);
        EXPECT_EQ(f.eb.Diffusion.AnzahlTauebenen[0], 7);
        for (int16_t m : f.eb.Diffusion.Meldungen) EXPECT_EQ(m, 0);
        EXPECT_EQ(f.eb.FeuchteschutzErfuellt, 1);
        EXPECT_NEAR(f.eb.PhiGrenzeOberflaeche, hand::ps(17) / hand::ps(20), 1e-12);
        EXPECT_NEAR(f.eb.PhiGrenzeEcke, hand::ps(13) / hand::ps(20), 1e-12);
        if (f.druckeNull) {
            for (const TSchicht& s : f.eb.Schichten) EXPECT_EQ(s.Dampfdruck[0] + s.Dampfdruck[1], 0);
            EXPECT_EQ(f.eb.Aussenoberflaeche.Dampfdruck[0] + f.eb.Aussenoberflaeche.Dampfdruck[1], 0);
        }
    }
}

TEST(Glaser, NoDiffusionResistanceLeavesNoPlaneFromBefore)
{
    TEinfachBauteil eb = EineEbene();
    Rechnen(eb);
    ASSERT_EQ(eb.Diffusion.AnzahlTauebenen[0], 1);
    for (TSchicht& s : eb.Schichten) s.MuMin = s.MuMax = 0;
    Rechnen(eb);
    EXPECT_EQ(eb.SdGesamt, 0);
    EXPECT_EQ(eb.Diffusion.Tauwassermenge, 0);
    EXPECT_EQ(eb.Diffusion.Verdunstungsmenge, 0);
    EXPECT_EQ(eb.Diffusion.AnzahlTauebenen[0], 0);
    EXPECT_EQ(eb.Diffusion.ErsteTauebene[0], -1);
    EXPECT_EQ(L(eb, 2).Tauebene[0], 0);
    EXPECT_EQ(eb.Taupunkt.Fall, 2);
    EXPECT_EQ(eb.FeuchteschutzErfuellt, 1);
}

TEST(Glaser, FluxDensitiesLeftFromBeforeDoNotChangeTheResult)
{
    // The straightening reads the flux leaving the outer surface and the one arriving
    // at the inner surface; a section read from a file may hold anything there.
    for (double sd4 : {4.75, 5.5}) {
        TEinfachBauteil frisch = Zone(sd4), alt = Zone(sd4);
        for (int p = 0; p < 2; ++p) {
            alt.Aussenoberflaeche.DiffStromAus[p] = 1;
            alt.Schichten[0].DiffStromEin[p] = -1;
        }
        Rechnen(frisch);
        Rechnen(alt);
        EXPECT_EQ(alt.Diffusion.Tauwassermenge, frisch.Diffusion.Tauwassermenge);
        EXPECT_EQ(alt.Diffusion.Verdunstungsmenge, frisch.Diffusion.Verdunstungsmenge);
    }
}

TEST(Glaser, PlanesFormingInTheEvaporationPeriodKeepTheirBoundary)
{
    // Winter conditions in the evaporation period: the zone stays wet, and outside its
    // middle a plane forms at boundary 5. Both are kept at the boundary that is marked.
    TKlima k;
    k.ThetaInnenVerdunstung = 20;
    k.PhiInnenVerdunstung = 0.5;
    k.ThetaAussenVerdunstung = -10;
    k.PhiAussenVerdunstung = 0.8;
    k.AussenluftVerdunstung = 1;
    TEinfachBauteil eb = Zone(5.5);
    Rechnen(eb, k, 1);
    const TDiffusion& d = eb.Diffusion;
    ASSERT_EQ(d.AnzahlTauebenen[1], 2);
    EXPECT_EQ(d.ErsteTauebene[1], 3);
    EXPECT_EQ(d.LetzteTauebene[1], 5);
    EXPECT_EQ(L(eb, 3).Tauebene[1], 1);
    EXPECT_EQ(L(eb, 5).Tauebene[1], 1);
    EXPECT_GT(L(eb, 5).Tauwassermenge[1], 0);
    EXPECT_EQ(eb.TauwasserInVerdunstung, 1);
    EXPECT_EQ(eb.Taupunkt.Fall, 1);
}

TEST(Glaser, CondensationInTheEvaporationPeriod)
{
    // A mild thaw period leaves the wall dry; the evaporation period has winter conditions.
    TKlima k;
    k.ThetaAussenTau = 10;
    k.ThetaInnenVerdunstung = 20;
    k.PhiInnenVerdunstung = 0.5;
    k.ThetaAussenVerdunstung = -10;
    k.PhiAussenVerdunstung = 0.8;
    k.AussenluftVerdunstung = 1;

    TEinfachBauteil eb = EineEbene();
    Rechnen(eb, k, 1);
    ASSERT_EQ(eb.Diffusion.Tauwassermenge, 0);
    // No split gives thaw condensate, so every layer has its lower factor (board s_d
    // 0.2 m); the plane of the winter case forms at boundary 2 over the evaporation period.
    const std::vector<double> t = hand::Temperaturen({0.005, 2.5, 0.05});
    const double ps2 = hand::ps(t[2]);
    const double gEin = (hand::pi - ps2) / (hand::N * 1.1), gAus = (ps2 - hand::pe) / (hand::N * 0.2);
    EXPECT_NEAR(eb.Diffusion.Verdunstungsmenge, -2160 * (gEin - gAus), 1e-9);
    EXPECT_EQ(eb.TauwasserInVerdunstung, 1);
    EXPECT_EQ(eb.Taupunkt.Fall, 1);

    // Not counted: computed again without the saturation limit, nothing forms.
    eb = EineEbene();
    Rechnen(eb, k, 0);
    EXPECT_EQ(eb.Diffusion.Verdunstungsmenge, 0);
    EXPECT_EQ(eb.Taupunkt.Fall, 2);
}

TEST(Glaser, AirAboveSaturationAtTheBoundaryItMeetsIsReported)
{
    std::vector<std::string> meldungen;
    const MessageBoxHandler vorher = SetMessageBoxHandler([&](HWND, const std::string& text, const std::string& titel, UINT) {
        meldungen.push_back(titel + ": " + text);
        return IDOK;
    });
    // An inner lining without s_d that insulates: its outer boundary is far below the
    // room air's dew point, and no resistance holds the air back from it.
    const TEinfachBauteil futter = Bereich({StoffSd(50, 0.04, 0), Stoff(100, 0.5, 10, 10), Stoff(10, 0.2, 20, 20)});
    TKlima feuchtAussen; // warm saturated air outside a cooler wall
    feuchtAussen.ThetaAussenTau = 30;
    feuchtAussen.PhiAussenTau = 1.0;
    TKlima kalteOberflaeche; // the outer surface below the outside air in the evaporation period
    kalteOberflaeche.ThetaOberflaecheVerdunstung = 5;
    TKlima gesaettigt; // saturated outside air on a surface at its own temperature
    gesaettigt.PhiAussenVerdunstung = 1.0;
    struct Fall {
        const char* name;
        TEinfachBauteil eb;
        TKlima k;
        int tauwasserInVerdunstung;
        const char* ort; // the boundary named, nullptr: no message
    } faelle[] = {
        {"room air, behind a lining without s_d", futter, TKlima(), 0,
         "Die Raumluft ist in der Tauperiode an der Grenze zwischen Schicht 1 und 2"},
        {"outside air, thaw period", EineEbene(), feuchtAussen, 0, "Die Außenluft ist in der Tauperiode an der Außenoberfläche"},
        {"outside air, evaporation period counted", EineEbene(), kalteOberflaeche, 1,
         "Die Außenluft ist in der Verdunstungsperiode an der Außenoberfläche"},
        {"outside air, evaporation period not counted", EineEbene(), kalteOberflaeche, 0, nullptr},
        {"saturated air on a surface at its temperature", EineEbene(), gesaettigt, 1, nullptr},
        {"standard climate", EineEbene(), TKlima(), 1, nullptr},
    };
    for (Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        meldungen.clear();
        Rechnen(f.eb, f.k, f.tauwasserInVerdunstung);
        if (f.ort) {
            ASSERT_EQ(meldungen.size(), 1u);
            EXPECT_NE(meldungen[0].find("Diffusionsnachweis: Bereich \"Bereich 1\": "), std::string::npos) << meldungen[0];
            EXPECT_NE(meldungen[0].find(f.ort), std::string::npos) << meldungen[0];
            EXPECT_EQ(f.eb.Diffusion.Meldungen[2], 1);
            EXPECT_EQ(f.eb.FeuchteschutzErfuellt, 0);
        } else {
            EXPECT_TRUE(meldungen.empty()) << meldungen.front();
            EXPECT_EQ(f.eb.Diffusion.Meldungen[2], 0);
        }
    }
    SetMessageBoxHandler(vorher);
}

TEST(Glaser, BerechnungenRunsTheComputationsInOrder)
{
    TEinfachBauteil eb = EineEbene();
    TEinfachBauteil schritte = eb;
    Rechnen(eb);
    const TKlima k;
    schritte.k_wertBerechnen({.Rsi = kRsi, .Rse = kRse});
    schritte.TemperaturSchichten(k, kRsi, kRse, 0);
    schritte.TemperaturVerlauf(TTemperatur(), kRsi, kRse, 0);
    schritte.FeuchteBerechnen(k, kRsi, 0);
    schritte.OberflaechentauwassermengeBerechnen(k);
    EXPECT_EQ(eb.k_Wert, schritte.k_Wert);
    EXPECT_EQ(eb.Diffusion.Tauwassermenge, schritte.Diffusion.Tauwassermenge);
    EXPECT_EQ(eb.Diffusion.Verdunstungsmenge, schritte.Diffusion.Verdunstungsmenge);
    EXPECT_EQ(eb.OberflaechentauwasserEcke, schritte.OberflaechentauwasserEcke);
    EXPECT_EQ(L(eb, 0).Temperaturverlauf[0], L(schritte, 0).Temperaturverlauf[0]);

    // Without the further computations only the U-value is computed.
    TEinfachBauteil nurU = EineEbene();
    nurU.Berechnungen(k, TTemperatur(), {.UWert = {.Rsi = kRsi, .Rse = kRse}, .Alles = false});
    EXPECT_EQ(nurU.k_Wert, eb.k_Wert);
    EXPECT_EQ(nurU.Taupunkt.Fall, 0);
    EXPECT_EQ(nurU.Diffusion.Tauwassermenge, 0);
}

// --- The curve on a layer array built by hand ---

struct Feld {
    std::vector<TSchicht> knoten;
    TSchichtFeld feld;
    // sd [m] of the layers; saturation pressures [Pa] at the inner boundaries 1..n-1.
    Feld(std::vector<double> sd, std::vector<double> psat, double pIn, double pOut)
        : knoten(sd.size() + 1), feld(static_cast<int>(sd.size()), 0, false)
    {
        double aussen = 0;
        for (double x : sd) aussen += x;
        for (size_t i = 0; i < knoten.size(); ++i) {
            TSchicht& s = knoten[i];
            s.SdSchicht = i < sd.size() ? sd[i] : 0;
            s.SdAussen = aussen;
            aussen -= s.SdSchicht;
            s.Saettigungsdampfdruck[0] = i >= 1 && i <= psat.size() ? psat[i - 1] : 1e9;
            feld.Set(static_cast<int>(i), &s);
        }
        knoten.front().Dampfdruck[0] = pIn;
        knoten.back().Dampfdruck[0] = pOut;
    }
    int n() const { return static_cast<int>(knoten.size()) - 1; }
};

TEST(Dampfdruckkurve, InwardsFlowMirrorsOutwardsFlow)
{
    // Two foils with a permeable layer between them; saturation drops at boundary 2.
    const std::vector<double> sd = {1.0, 0.2, 0.3, 2.0}; // [m]
    const std::vector<double> ps = {2000, 600, 900};       // boundaries 1 to 3 [Pa]
    Feld aus(sd, ps, 1200, 300);
    Feld ein({sd.rbegin(), sd.rend()}, {ps.rbegin(), ps.rend()}, 300, 1200);
    TEinfachBauteil eb;
    TDiffusion da, de;
    eb.TaupunkteBerechnen(aus.feld, static_cast<short>(aus.n()), da, 0, 1);
    eb.TaupunkteBerechnen(ein.feld, static_cast<short>(ein.n()), de, 0, 1);

    // Outwards: the line touches saturation at boundary 2 only.
    EXPECT_EQ(da.AnzahlTauebenen[0], 1);
    EXPECT_EQ(da.ErsteTauebene[0], 2);
    EXPECT_NEAR(aus.knoten[2].DiffStromEin[0], (1200 - 600) / (1.2 * 1.5e6), 1e-15);
    EXPECT_NEAR(aus.knoten[2].DiffStromAus[0], (600 - 300) / (2.3 * 1.5e6), 1e-15);
    EXPECT_NEAR(aus.knoten[1].Dampfdruck[0], 1200 - 600 / 1.2, 1e-9);
    // Inwards the same section mirrored: the same plane, seen from the other side.
    const int n = aus.n();
    EXPECT_EQ(de.AnzahlTauebenen[0], 1);
    EXPECT_EQ(de.ErsteTauebene[0], n - 2);
    for (int j = 1; j < n; ++j) {
        SCOPED_TRACE(j);
        EXPECT_NEAR(ein.knoten[n - j].Dampfdruck[0], aus.knoten[j].Dampfdruck[0], 1e-9);
        EXPECT_NEAR(ein.knoten[n - j].DiffStromEin[0], -aus.knoten[j].DiffStromAus[0], 1e-15);
        EXPECT_EQ(ein.knoten[n - j].Tauebene[0], aus.knoten[j].Tauebene[0]);
    }
}

TEST(Dampfdruckkurve, LayersWithoutResistanceAndTheUnlimitedLine)
{
    // A layer without s_d between two others passes pressure and flux on unchanged.
    Feld f({0.5, 0.0, 0.5}, {5000, 5000}, 1000, 200);
    TEinfachBauteil eb;
    TDiffusion d;
    eb.TaupunkteBerechnen(f.feld, 3, d, 0, 1);
    EXPECT_EQ(f.knoten[1].Dampfdruck[0], f.knoten[2].Dampfdruck[0]);
    EXPECT_EQ(f.knoten[1].DiffStromAus[0], f.knoten[2].DiffStromEin[0]);
    EXPECT_NEAR(f.knoten[2].DiffStromAus[0], 800 / 1.5e6, 1e-15);
    EXPECT_EQ(d.AnzahlTauebenen[0], 0);

    // Evaporation period with the limit off: the plain line, even above saturation.
    Feld v({0.5, 0.5}, {100}, 1000, 200);
    for (TSchicht& s : v.knoten) {
        s.Dampfdruck[1] = s.Dampfdruck[0];
        s.Saettigungsdampfdruck[1] = s.Saettigungsdampfdruck[0];
    }
    eb.TaupunkteBerechnen(v.feld, 2, d, 1, 0);
    EXPECT_NEAR(v.knoten[1].Dampfdruck[1], 600, 1e-9);
    EXPECT_EQ(d.AnzahlTauebenen[1], 0);

    // No s_d at all: no plane, whatever flux densities the boundaries still hold.
    Feld leer({0, 0}, {100}, 1000, 200);
    leer.knoten[1].DiffStromEin[0] = 1;
    eb.TaupunkteBerechnen(leer.feld, 2, d, 0, 1);
    eb.TauwasserBerechnen(leer.feld, 1440, 2, 0);
    EXPECT_EQ(d.AnzahlTauebenen[0], 0);
    EXPECT_EQ(leer.knoten[1].Tauwassermenge[0], 0);
}

// The air's pressures are kept from one section to the next in the same climate: a section
// computed after another climate gives what a thread that never saw that climate gives,
// whichever of the values the pressures come from changed.
TEST(Glaser, AClimateChangedBetweenTwoSectionsGivesTheResultsOfAFreshStart)
{
    struct Fall {
        const char* was;
        void (*aendern)(TKlima&);
    };
    const Fall faelle[] = {
        {"inside, thaw", [](TKlima& k) { k.ThetaInnenTau = 22; }},
        {"inside, evaporation", [](TKlima& k) { k.ThetaInnenVerdunstung = 15; }},
        {"outside, evaporation", [](TKlima& k) { k.ThetaAussenVerdunstung = 8; }},
        {"outside, thaw", [](TKlima& k) { k.ThetaAussenTau = -5; }},
        {"humidity inside, thaw (the dew point)", [](TKlima& k) { k.PhiInnenTau = 0.6; }},
    };
    struct Werte {
        double tauwasser, verdunstung, uMax, ecke, phiGrenze;
        bool operator==(const Werte&) const = default;
    };
    const auto werte = [](const TKlima& k) {
        TEinfachBauteil eb = EineEbene();
        Rechnen(eb, k);
        return Werte{eb.Diffusion.Tauwassermenge, eb.Diffusion.Verdunstungsmenge, eb.Diffusion.UMaxOberflaeche,
                     eb.OberflaechentauwasserEcke, eb.PhiGrenzeOberflaeche};
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TKlima k;
        f.aendern(k);
        Werte frisch{};
        std::thread([&] { frisch = werte(k); }).join();
        const Werte vorher = werte(TKlima());
        EXPECT_EQ(werte(k), frisch);
        EXPECT_FALSE(frisch == vorher); // the change reaches the results
        EXPECT_EQ(werte(TKlima()), vorher);
    }
}

} // namespace
