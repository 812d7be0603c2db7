// Periodic heat transfer against an independent complex computation: a homogeneous layer
// of thickness d has the transfer matrix cosh(g d), sinh(g d) / (lambda g),
// lambda g sinh(g d), cosh(g d) with g = (1 + i) / delta and the periodic penetration
// depth delta = sqrt(lambda T / (pi rho c)).

#include "support/Testbauteile.h"
#include "physics/THeindlMatrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

using namespace testbau;

namespace {

using C = std::complex<double>;

struct M2 {
    C a, b, c, d; // z11, z12, z21, z22
};

M2 Mal(const M2& x, const M2& y)
{
    return {x.a * y.a + x.b * y.c, x.a * y.b + x.b * y.d, x.c * y.a + x.d * y.c, x.c * y.b + x.d * y.d};
}

M2 Widerstand(double r) { return {1.0, r, 0.0, 1.0}; }

// d [mm], lambda [W/(m K)], rho [kg/m3], c [J/(kg K)], t [h]
M2 Schicht(double d, double lambda, double rho, double c, double t)
{
    const double delta = std::sqrt(lambda * t * 3600 / (M_PI * rho * c)); // [m]
    const C g = C(1, 1) / delta;
    const C gd = g * (d / 1000);
    return {std::cosh(gd), std::sinh(gd) / (lambda * g), lambda * g * std::sinh(gd), std::cosh(gd)};
}

struct Erwartet {
    double uDyn, daempfung, phase, daempfungII, phaseII;
};

Erwartet Kennwerte(const M2& zL, double rsi, double rse, double t)
{
    const M2 aussen = Mal(Widerstand(rse), zL);
    const M2 z = Mal(aussen, Widerstand(rsi));
    auto phase = [t](C w) {
        double p = std::arg(w) * t / (2 * M_PI);
        return p < 0 ? p + t : p;
    };
    return {1 / std::abs(z.b), std::abs(z.b) / rsi, phase(z.b), std::abs(aussen.a), phase(aussen.a)};
}

void Vergleiche(const TEinfachBauteil& eb, const Erwartet& e)
{
    EXPECT_EQ(eb.HeindlBerechnet, 1);
    EXPECT_NEAR(eb.UDynamisch, e.uDyn, 1e-7 * e.uDyn);
    EXPECT_NEAR(eb.Amplitudendaempfung, e.daempfung, 1e-7 * e.daempfung);
    EXPECT_NEAR(eb.Phasenverschiebung, e.phase, 1e-6);
    EXPECT_NEAR(eb.AmplitudendaempfungII, e.daempfungII, 1e-7 * e.daempfungII);
    EXPECT_NEAR(eb.PhasenverschiebungII, e.phaseII, 1e-6);
}

TEST(Heindl, HomogeneousConcreteLayer)
{
    // 300 mm at lambda 2.0, rho 2400, c 1000: k = sqrt(pi/24) sqrt(2.0 x 2400 x 1000 / 3600)
    // = 13.21, xi = k x 0.15 = 1.98.
    TEinfachBauteil eb = Bereich({Baustoff(300, 2.0, 2400, 1000, 2)});
    eb.WaermespeicherBerechnen(24, kRsi, kRse);
    const TSchicht& s = *eb.SchichtMitNummer(0);
    EXPECT_EQ(s.HeindlStatus, 0);
    EXPECT_NEAR(s.LambdaDurchDelta, std::sqrt(M_PI / 24) * std::sqrt(2.0 * 2400 * 1000 / 3600), 1e-8);
    EXPECT_NEAR(s.Waermeeindringkoeffizient, std::sqrt(2.0 * 2400 * 1000 / 3600), 1e-12);
    EXPECT_NEAR(s.RSchicht, 0.15, 1e-15);
    Vergleiche(eb, Kennwerte(Schicht(300, 2.0, 2400, 1000, 24), kRsi, kRse, 24));
}

TEST(Heindl, LayersMultiplyFromTheInsideOut)
{
    // Insulation outside masonry and the reverse differ in case II; both must match.
    for (bool daemmungAussen : {true, false}) {
        const TBaustoff mw = Baustoff(175, 0.99, 1800, 1000, 4), wd = Baustoff(120, 0.035, 30, 1500, 5);
        TEinfachBauteil eb = daemmungAussen ? Bereich({mw, wd}) : Bereich({wd, mw});
        eb.WaermespeicherBerechnen(24, kRsi, kRse);
        const M2 zMw = Schicht(175, 0.99, 1800, 1000, 24), zWd = Schicht(120, 0.035, 30, 1500, 24);
        Vergleiche(eb, Kennwerte(daemmungAussen ? Mal(zWd, zMw) : Mal(zMw, zWd), kRsi, kRse, 24));
    }
}

TEST(Heindl, AirLayerIsAPureResistance)
{
    TEinfachBauteil eb = Bereich({Luftschicht(5, 40)}); // R 0.18
    eb.WaermespeicherBerechnen(24, kRsi, kRse);
    EXPECT_EQ(eb.HeindlBerechnet, 1);
    EXPECT_EQ(eb.SchichtMitNummer(0)->HeindlStatus, 1);
    EXPECT_NEAR(eb.UDynamisch, 1 / 0.35, 1e-12);
    EXPECT_NEAR(eb.Amplitudendaempfung, 0.35 / 0.13, 1e-12);
    EXPECT_EQ(eb.Phasenverschiebung, 0.0);
    EXPECT_NEAR(eb.AmplitudendaempfungII, 1.0, 1e-15);
    EXPECT_EQ(eb.PhasenverschiebungII, 0.0);
}

TEST(Heindl, NotComputableSectionsKeepEarlierValues)
{
    TEinfachBauteil eb = Bereich({Baustoff(300, 2.0, 2400, 1000), Baustoff(10, 0.5, 1000, 0)}); // c = 0
    eb.UDynamisch = 0.7;
    eb.SchichtMitNummer(0)->HeindlStatus = 5;
    eb.SchichtMitNummer(0)->ChCos = 3.0;
    eb.HeindlBerechnet = 1;
    eb.WaermespeicherBerechnen(24, kRsi, kRse);
    EXPECT_EQ(eb.HeindlBerechnet, 0);
    EXPECT_EQ(eb.UDynamisch, 0.7);
    EXPECT_EQ(eb.SchichtMitNummer(0)->HeindlStatus, 5);
    EXPECT_EQ(eb.SchichtMitNummer(0)->ChCos, 3.0);

    TEinfachBauteil kasten = Bereich({Baustoff(300, 2.0, 2400, 1000), Baustoff(100, 0.1, 0, 0, 11)});
    kasten.WaermespeicherBerechnen(24, kRsi, kRse);
    EXPECT_EQ(kasten.HeindlBerechnet, 0);

    TEinfachBauteil direkt = Bereich({Baustoff(300, 2.0, 2400, 1000)});
    direkt.Eingabeart = 1;
    direkt.HeindlBerechnet = 1;
    direkt.WaermespeicherBerechnen(24, kRsi, kRse);
    EXPECT_EQ(direkt.HeindlBerechnet, 0);

    TEinfachBauteil leer;
    leer.HeindlBerechnet = 1;
    leer.WaermespeicherBerechnen(24, kRsi, kRse);
    EXPECT_EQ(leer.HeindlBerechnet, 1);
}

TEST(Heindl, MatrixFromAFileWithoutUsableValuesIsZero)
{
    TSchicht s;
    s.HeindlStatus = 0; // claims computed values ...
    s.LambdaDurchDelta = 0; // ... but has none to divide by
    THeindlMatrix m;
    m.SchichtZuordnen(&s);
    for (auto& zeile : m.M)
        for (double v : zeile) EXPECT_EQ(v, 0.0);
}

} // namespace
