// Saturation pressure, dew point and the temperatures at the layer boundaries.

#include "physics/Saettigungsdruck.h"
#include "support/Testbauteile.h"

#include <gtest/gtest.h>

using namespace testbau;

namespace {

constexpr double kEps = 1e-9;

TEST(Saettigungsdruck, PowerFormulaAboveAndBelowZero)
{
    EXPECT_NEAR(Saettigungsdruck(0), 611.0, 0.05);
    EXPECT_NEAR(Saettigungsdruck(20), 2338.2, 0.05);
    EXPECT_NEAR(Saettigungsdruck(-10), 259.9, 0.05);
    EXPECT_NEAR(Saettigungsdruck(-0.5), 587.36, 0.01); // just below 0 the set over ice applies
}

TEST(Saettigungsdruck, DewPointIsItsInverse)
{
    EXPECT_NEAR(TaupunktAusDampfdruck(0.7, 20), 14.35, 0.01);
    for (double theta : {0.0, 5.0, 20.0, 35.0}) EXPECT_NEAR(TaupunktAusDampfdruck(1.0, theta), theta, kEps);
    EXPECT_NEAR(TaupunktAusDampfdruck(1.0, -10), -10, kEps);
    // Air at 5 °C and 30 %: the dew point lies below 0 and comes from the lower set
    // (-9.91 °C; the upper set would give -11.0 °C).
    EXPECT_NEAR(TaupunktAusDampfdruck(0.3, 5), -9.91, 0.01);
}

// Two layers of R 1.0 and 0.83: with Rsi 0.13 and Rse 0.04 R_T = 2.0 and U0 = 0.5.
TEinfachBauteil HalbesU() { return Bereich({Baustoff(100, 0.1), Baustoff(83, 0.1)}); }

TEST(TemperaturVerlauf, DefaultTemperatureSet)
{
    TEinfachBauteil eb = HalbesU();
    UWert(eb);
    ASSERT_NEAR(eb.k_Wert, 0.5, kEps);
    eb.TemperaturVerlauf(TTemperatur(), kRsi, kRse, 0);
    // Winter: q = 30 x 0.5 = 15 W/m2. Summer: U' = 1 / 1.96, q_light = -5 / 1.96,
    // q_dark = -45 / 1.96.
    const TSchicht& s0 = *eb.SchichtMitNummer(0);
    const TSchicht& s1 = *eb.SchichtMitNummer(1);
    EXPECT_NEAR(s0.Temperaturverlauf[0], 18.05, kEps);
    EXPECT_NEAR(s1.Temperaturverlauf[0], 3.05, kEps);
    EXPECT_NEAR(eb.Aussenoberflaeche.Temperaturverlauf[0], -9.4, kEps);
    EXPECT_NEAR(s0.Temperaturverlauf[1], 20 + 0.13 * 5 / 1.96, kEps);
    EXPECT_NEAR(s1.Temperaturverlauf[1], 20 + 1.13 * 5 / 1.96, kEps);
    EXPECT_NEAR(s0.Temperaturverlauf[2], 20 + 0.13 * 45 / 1.96, kEps);
    EXPECT_NEAR(s1.Temperaturverlauf[2], 20 + 1.13 * 45 / 1.96, kEps);
    EXPECT_EQ(eb.Aussenoberflaeche.Temperaturverlauf[1], 25.0);
    EXPECT_EQ(eb.Aussenoberflaeche.Temperaturverlauf[2], 65.0);
}

TEST(TemperaturVerlauf, UsesTheUValueWithoutCorrectionsAndLeavesItAlone)
{
    TBaustoff folie = Baustoff(0.2, 0);
    folie.LambdaUnbekannt = 1;
    TEinfachBauteil eb = Bereich({Baustoff(100, 0.1), folie, Baustoff(83, 0.1)});
    eb.LuftspaltKorrektur = 1;
    eb.LuftspaltStufe = 2;
    eb.LuftspaltSchicht = 0;
    eb.ZusatzKorrektur = 1;
    eb.DeltaUZusatz = 0.3;
    UWert(eb, true);
    eb.Aussenoberflaeche.Temperatur[0] = 77.0;
    const double k = eb.k_Wert;
    EXPECT_GT(k, 0.5 + 0.3);

    eb.TemperaturVerlauf(TTemperatur(), kRsi, kRse, 1);
    EXPECT_EQ(eb.k_Wert, k);
    EXPECT_NEAR(eb.SchichtMitNummer(0)->Temperaturverlauf[0], 18.05, kEps);
    // The foil passes the temperature on unchanged.
    EXPECT_NEAR(eb.SchichtMitNummer(2)->Temperaturverlauf[0], 3.05, kEps);

    TKlima klima;
    eb.TemperaturSchichten(klima, kRsi, kRse, 1);
    EXPECT_EQ(eb.k_Wert, k);
    EXPECT_NEAR(eb.ThetaSiOberflaeche, 18.05, kEps);

    // A free correction changed after the U-value was computed can leave less than
    // nothing: U0 counts as 0 and no heat flows.
    eb.DeltaUZusatz = 5;
    eb.TemperaturSchichten(klima, kRsi, kRse, 1);
    EXPECT_EQ(eb.k_Wert, k);
    EXPECT_NEAR(eb.ThetaSiOberflaeche, 20, kEps);
}

TEST(TemperaturSchichten, StandardClimate)
{
    TEinfachBauteil eb = HalbesU();
    UWert(eb);
    TKlima klima;
    eb.TemperaturSchichten(klima, kRsi, kRse, 0);
    const TSchicht& s0 = *eb.SchichtMitNummer(0);
    const TSchicht& s1 = *eb.SchichtMitNummer(1);
    EXPECT_NEAR(s0.Temperatur[0], 18.05, kEps);
    EXPECT_NEAR(eb.ThetaSiOberflaeche, 18.05, kEps);
    EXPECT_NEAR(s1.Temperatur[0], 3.05, kEps);
    EXPECT_NEAR(eb.Aussenoberflaeche.Temperatur[0], -9.4, kEps);
    // Evaporation period: 12 °C inside and at the outer surface, no flux.
    EXPECT_NEAR(s0.Temperatur[1], 12, kEps);
    EXPECT_NEAR(s1.Temperatur[1], 12, kEps);
    EXPECT_EQ(eb.Aussenoberflaeche.Temperatur[1], 12.0);
    // Corner with raised Rsi: X = 2.0 - 0.04 - 0.13 + 0.39 = 2.22.
    EXPECT_NEAR(eb.ThetaSiEcke, 20 - 30 / 2.22 * 0.39, kEps);

    klima.Eckformel = 0;
    klima.AussenluftVerdunstung = 1;
    klima.ThetaAussenVerdunstung = 2;
    eb.TemperaturSchichten(klima, kRsi, kRse, 0);
    EXPECT_NEAR(eb.ThetaSiEcke, 20 - 0.27 * 0.5 * 30, kEps);
    // Evaporation period at the outside air: q = 10 x 0.5 = 5 W/m2.
    EXPECT_NEAR(eb.SchichtMitNummer(0)->Temperatur[1], 12 - 0.13 * 5, kEps);
    EXPECT_NEAR(eb.Aussenoberflaeche.Temperatur[1], 2 + 0.04 * 5, kEps);
}

TEST(TemperaturSchichten, OutsideTheWaterproofingAndAVentilatedLayerLiesTheOutsideClimate)
{
    TKlima klima;
    klima.ThetaOberflaecheVerdunstung = 14; // tells the prescribed surface from the outside air
    klima.ThetaAussenVerdunstung = 10;
    TEinfachBauteil eb = Bereich({Baustoff(100, 0.1), Baustoff(50, 0.1), Baustoff(20, 0.1), Baustoff(30, 0.1)});
    eb.AbdichtungSchicht = 2;
    UWert(eb);
    // R = 1.5 (layers 0 and 1), U0 = 1 / 1.67
    const double q = 30 / 1.67;
    eb.TemperaturSchichten(klima, kRsi, kRse, 0);
    EXPECT_NEAR(eb.SchichtMitNummer(2)->Temperatur[0], 20 - 1.63 * q, kEps);
    EXPECT_EQ(eb.SchichtMitNummer(3)->Temperatur[0], -10.0);
    EXPECT_EQ(eb.SchichtMitNummer(3)->Temperatur[1], 14.0);
    EXPECT_EQ(eb.Aussenoberflaeche.Temperatur[0], -10.0);

    // A strongly ventilated first layer: everything behind it lies in the outside air.
    TEinfachBauteil belueftet = Bereich({Luftschicht(3, 40), Baustoff(20, 0.1)});
    UWert(belueftet);
    belueftet.TemperaturSchichten(klima, kRsi, kRse, 0);
    EXPECT_EQ(belueftet.SchichtMitNummer(1)->Temperatur[0], -10.0);
    EXPECT_EQ(belueftet.SchichtMitNummer(1)->Temperatur[1], 10.0);
    EXPECT_EQ(belueftet.Aussenoberflaeche.Temperatur[1], 10.0);
}

TEST(TemperaturSchichten, SectionsWithoutLayersOrWithADirectUValue)
{
    TKlima klima;
    TEinfachBauteil leer;
    UWert(leer);
    leer.TemperaturSchichten(klima, kRsi, kRse, 0);
    // X = 0.17 - 0.04 - 0.13 + 0.39 = 0.39: the corner reaches the outside temperature.
    EXPECT_NEAR(leer.ThetaSiEcke, -10, kEps);
    EXPECT_EQ(leer.ThetaSiOberflaeche, -1.0);
    leer.TemperaturVerlauf(TTemperatur(), kRsi, kRse, 0);
    EXPECT_EQ(leer.Aussenoberflaeche.Temperaturverlauf[0], 0.0);

    TEinfachBauteil direkt = HalbesU();
    direkt.Eingabeart = 1;
    direkt.k_Wert = 1.0;
    direkt.TemperaturSchichten(klima, kRsi, kRse, 0);
    EXPECT_NEAR(direkt.ThetaSiOberflaeche, 20 - 0.13 * 30, kEps);
    EXPECT_EQ(direkt.SchichtMitNummer(0)->Temperatur[0], 0.0);
    direkt.TemperaturVerlauf(TTemperatur(), kRsi, kRse, 0);
    EXPECT_EQ(direkt.SchichtMitNummer(0)->Temperaturverlauf[0], 0.0);
}

} // namespace
