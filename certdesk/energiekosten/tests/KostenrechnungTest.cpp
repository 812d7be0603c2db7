// The three cost functions on the cases the report's pages rest on, and the equal-rate case
// joining the general formula without a jump.

#include "certdesk/energiekosten/Kostenrechnung.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace energiekosten;

// Compares accumulated savings, price levels and compounded amounts with closed-form or
// hand-computed values. Rates are passed as yearly factors, so 1.03 means 3 percent, and the flag
// selects linear instead of compounding price growth.
TEST(Kostenrechnung, CasesOfSavingsOverYears)
{
    struct TFall
    {
        const char* Name;
        double K, Qz, Qp, N;
        // Linear growth adds the same 30 each year at 1.03: ten years give 10 * 1000 + 30 * (0 + 1
        // + ... + 9) = 11350.
        bool Linear;
        double Erwartet;
    } faelle[] = {
        {"compounding, different rates", 1000, 1.05, 1.03, 10, false, 1000 * (std::pow(1.05, 10) - std::pow(1.03, 10)) / 0.02},
        {"compounding, equal rates: the limit", 1000, 1.04, 1.04, 10, false, 10 * 1000 * std::pow(1.04, 9)},
        {"linear without interest", 1000, 1.0, 1.03, 10, true, 11350},
        {"linear with interest", 1000, 1.05, 1.03, 2, true, 1000 + 1000 * 1.05 + 30},
        {"no years", 1000, 1.05, 1.03, 0, false, 0},
        {"no years, linear", 1000, 1.0, 1.03, 0, true, 0},
        {"one year is the saving itself", 750, 1.04, 1.04, 1, false, 750},
    };
    // The tolerance scales with the sum but stays at least 1e-6, so the zero-year rows keep a
    // usable bound.
    for (const auto& f : faelle)
        EXPECT_NEAR(KostenUeberJahre(f.K, f.Qz, f.Qp, f.N, f.Linear), f.Erwartet, 1e-6 * std::max(1.0, f.Erwartet)) << f.Name;
}

TEST(Kostenrechnung, EqualRatesLieOnTheCurveOfNeighbouringRates)
{
    for (double n : {1.0, 10.0, 30.0}) {
        const double gleich = KostenUeberJahre(1000, 1.04, 1.04, n, false);
        // The quotient (Qz^n - Qp^n) / (Qz - Qp) is 0 / 0 at equal rates, so a gap of 1e-7
        // approaches the limit from beside it.
        const double daneben = KostenUeberJahre(1000, 1.04 + 1e-7, 1.04, n, false);
        EXPECT_NEAR(gleich, daneben, 1e-4 * gleich) << n;
    }
}

TEST(Kostenrechnung, PriceLevelAndCompoundedAmount)
{
    // Linear: 100 * (1 + 10 * 0.03) = 130; compounding reaches about 134.39.
    EXPECT_NEAR(Preisfaktor(1.03, 10, true), 130, 1e-9);
    EXPECT_NEAR(Preisfaktor(1.03, 10, false), 100 * std::pow(1.03, 10), 1e-9);
    EXPECT_DOUBLE_EQ(Preisfaktor(1.03, 0, false), 100);
    EXPECT_NEAR(VerzinsterBetrag(10000, 1.05, 2), 11025, 1e-9);
    EXPECT_DOUBLE_EQ(VerzinsterBetrag(10000, 1.05, 0), 10000);
}
