// The report's figures on small records: the carrier rows of a state with the combined
// fourth row, the threshold of use, carriers without a calorific value, the usage factor,
// the consumption averages of the selected periods and the carriers' table of six rows.

#include "certdesk/energiekosten/Ergebnisfelder.h"
#include "certdesk/energiekosten/Kennwerte.h"

#include "normtables/Primaerenergiefaktor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace energiekosten;

namespace {

std::string Name(int id) { return "T" + std::to_string(id); }

// Variant 0 the existing state (A 100 m2), variant 1 the first proposal; every carrier at
// 10 kWh per unit and 0.5 euro per unit.
std::unique_ptr<TEnergiekostenDaten> Satz()
{
    auto d = std::make_unique<TEnergiekostenDaten>();
    for (int c = 0; c < Traeger; ++c) {
        d->TraegerHeizwert[c] = 10;
        d->TraegerPreis[c] = 0.5;
        d->TraegerEinheit[c] = 1;
    }
    d->VA_N[0] = d->VA_N[1] = 100;
    d->VQPDoppelStrich[0] = 180;
    d->CBVarianteBestand = 0;
    d->AnzahlVorschlaege = 1;
    d->Vorschlagsvarianten[0] = 1;
    d->Vorschlagsmarken[0] = 1;
    Nutzungsfaktor(*d) = 1.0;
    for (int i = 0; i < 4; ++i) d->Verbrauchstraeger[i] = -1;
    return d;
}

} // namespace

TEST(Kennwerte, FiveCarriersShowThreeByNameAndSumTheRestAsSonstige)
{
    auto d = Satz();
    const double e[] = {1000, 2000, 3000, 4000, 5000};
    const int ids[] = {0, 1, 5, 18, 20};
    for (int i = 0; i < 5; ++i) d->VQE_Traeger[0][ids[i]] = e[i];
    BedarfKostenBerechnen(*d, 0, Name);
    const int r = Bestand;
    EXPECT_EQ(TextAn(ZustandTraegerName(*d, r, 0), 80), "T0");
    EXPECT_EQ(TextAn(ZustandTraegerName(*d, r, 2), 80), "T5");
    EXPECT_DOUBLE_EQ(ZustandMenge(*d, r, 2), 300);
    EXPECT_EQ(ZustandEinheit(*d, r, 2), 1);
    EXPECT_EQ(TextAn(ZustandTraegerName(*d, r, 3), 80), "Sonstige");
    EXPECT_DOUBLE_EQ(ZustandKWh(*d, r, 3), 9000);
    EXPECT_DOUBLE_EQ(ZustandKosten(*d, r, 3), 450);
    EXPECT_DOUBLE_EQ(ZustandMenge(*d, r, 3), 0);
    EXPECT_EQ(ZustandEinheit(*d, r, 3), 0);
    EXPECT_DOUBLE_EQ(ZustandEndenergie(*d, r), 15000);
    EXPECT_DOUBLE_EQ(Energiekosten(*d, r), 750);
    EXPECT_DOUBLE_EQ(ZustandEndenergieSpez(*d, r), 150);
    EXPECT_DOUBLE_EQ(ZustandKostenSpez(*d, r), 7.5);
    EXPECT_DOUBLE_EQ(ZustandPrimaerenergieSpez(*d, r), 180);
}

TEST(Kennwerte, ThresholdNoCalorificValueUsageFactorAndIndependentCosts)
{
    auto d = Satz();
    d->VQE_Traeger[1][0] = 0.001; // no row, its cost still counts
    d->VQE_Traeger[1][2] = 1000;  // no calorific value: kWh without quantity and cost
    d->TraegerHeizwert[2] = 0;
    d->VQE_Traeger[1][3] = 2000;
    Nutzungsfaktor(*d) = 0.9;
    d->UnabhKostenZeilen = 2;
    d->UnabhKostenBetrag[0] = 100;
    d->UnabhKostenBetrag[1] = 40;
    d->UnabhKostenMarken[0][0] = 1;  // row 0 applies to proposal 1
    d->UnabhKostenMarken[10][1] = 1; // row 1 to the existing state
    d->UnabhKostenMarken[0][5] = 1;  // behind the count: not summed
    d->UnabhKostenBetrag[5] = 1000;
    BedarfKostenBerechnen(*d, 1, Name);
    const int r = 0;
    EXPECT_EQ(TextAn(ZustandTraegerName(*d, r, 0), 80), "T2");
    EXPECT_DOUBLE_EQ(ZustandKWh(*d, r, 0), 900);
    EXPECT_DOUBLE_EQ(ZustandMenge(*d, r, 0), 0);
    EXPECT_DOUBLE_EQ(ZustandKosten(*d, r, 0), 0);
    EXPECT_EQ(TextAn(ZustandTraegerName(*d, r, 1), 80), "T3");
    EXPECT_DOUBLE_EQ(ZustandKWh(*d, r, 1), 1800);
    EXPECT_DOUBLE_EQ(ZustandKosten(*d, r, 1), 90);
    EXPECT_EQ(TextAn(ZustandTraegerName(*d, r, 2), 80), "");
    EXPECT_DOUBLE_EQ(UnabhKostenGesamt(*d, r), 100);
    EXPECT_NEAR(Energiekosten(*d, r), 0.001 / 10 * 0.9 * 0.5 + 90 + 100, 1e-12);
    // Without the factor the specific final energy is not reduced.
    EXPECT_NEAR(ZustandEndenergieSpezOhneFaktor(*d, r), 3000.001 / 100, 1e-12);
    EXPECT_NEAR(ZustandEndenergieSpez(*d, r), 3000.001 * 0.9 / 100, 1e-12);

    BedarfKostenBerechnen(*d, 0, Name);
    EXPECT_DOUBLE_EQ(UnabhKostenGesamt(*d, Bestand), 40);
}

TEST(Kennwerte, AVariantIndexOutsideTheListCountsAsNoVariant)
{
    auto d = Satz();
    d->Vorschlagsvarianten[0] = 31;
    d->VA_N[0] = 0;
    BedarfKostenBerechnen(*d, 1, Name);
    EXPECT_DOUBLE_EQ(ZustandEndenergie(*d, 0), 0);
    EXPECT_DOUBLE_EQ(ZustandPrimaerenergieSpez(*d, 0), 0);
    d->VQE_Traeger[0][1] = 500;
    d->AnzahlPerioden = 1000; // a count from a foreign record sizes no loop
    BedarfKostenBerechnen(*d, 0, Name);
    EXPECT_DOUBLE_EQ(ZustandEndenergieSpezOhneFaktor(*d, Bestand), 500); // no area: unscaled
}

TEST(Kennwerte, ConsumptionAveragesOverTheSelectedPeriods)
{
    auto d = Satz();
    d->BestandA_N = 200;
    d->Verbrauchstraeger[0] = 0;
    d->TraegerPreis[0] = 0.8;
    d->AnzahlPerioden = 3;
    d->Verbrauch[0][0] = 1000;
    d->Verbrauch[1][0] = 5000; // not selected
    d->Verbrauch[2][0] = 1200;
    d->PeriodeGewaehlt[0] = d->PeriodeGewaehlt[2] = 1;
    d->PeriodeGewaehlt[3] = 1; // behind the count
    d->Verbrauch[3][0] = 9999;
    VerbrauchMittelwerteBerechnen(*d);
    EXPECT_DOUBLE_EQ(VerbrauchMittel(*d, 0), 1100);
    EXPECT_DOUBLE_EQ(VerbrauchKWh(*d, 0), 11000);
    EXPECT_DOUBLE_EQ(VerbrauchKosten(*d, 0), 880);
    EXPECT_DOUBLE_EQ(VerbrauchKWhSumme(*d), 11000);
    EXPECT_DOUBLE_EQ(VerbrauchKWhSpez(*d), 55);
    EXPECT_DOUBLE_EQ(VerbrauchKostenSpez(*d), 4.4);
    const double fp = GetPrimaerenergiefaktor(0, 0, 0, 1.1);
    if (std::isfinite(fp)) {
        EXPECT_NEAR(VerbrauchPrimaerSpez(*d), 11000 * fp / 200, 1e-9);
    }

    for (auto& g : d->PeriodeGewaehlt) g = 0;
    VerbrauchMittelwerteBerechnen(*d);
    EXPECT_DOUBLE_EQ(VerbrauchMittel(*d, 0), 0);
    EXPECT_DOUBLE_EQ(VerbrauchKWhSumme(*d), 0);
    EXPECT_DOUBLE_EQ(VerbrauchKostenSumme(*d), 0);
    EXPECT_DOUBLE_EQ(VerbrauchPrimaerSpez(*d), 0);
}

TEST(Kennwerte, TheCarriersTableListsSixCarriersInPlay)
{
    auto d = Satz();
    d->VQE_Traeger[0][1] = 100;  // existing state
    d->VQE_Traeger[1][3] = 100;  // used proposal
    d->VQE_Traeger[2][4] = 100;  // a variant no used proposal names
    d->Verbrauchstraeger[2] = 6; // a consumption slot
    d->TraegerHeizwert[6] = 0;
    for (int c : {8, 9, 10, 11}) d->VQE_Traeger[0][c] = 100; // the seventh is left out
    EnergietraegerTabelleBerechnen(*d, Name);
    const char* erwartet[] = {"T1", "T3", "T6", "T8", "T9", "T10"};
    for (int j = 0; j < 6; ++j) EXPECT_EQ(TextAn(TraegerTabelleName(*d, j), 80), erwartet[j]) << j;
    EXPECT_DOUBLE_EQ(TraegerTabellePreisKWh(*d, 0), 0.05);
    EXPECT_DOUBLE_EQ(TraegerTabellePreisKWh(*d, 2), 0); // no calorific value
    EXPECT_EQ(TraegerTabelleEinheit(*d, 1), 1);
}
