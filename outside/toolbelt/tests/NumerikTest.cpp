/*
 * Checks decimal rounding, linear and table interpolation, and the choice of how many decimals to
 * show when two numbers are compared. The tests are mostly tables of inputs and expected values
 * run through one loop. Rounded results are compared exactly, because a rounded value must be the
 * very double its decimal text would give; computed interpolations on a line get a small
 * tolerance. Missing table values are NaN and have to come out as NaN, not as a number.
 */
#include "toolbelt/Numerik.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

struct RundungsFall {
    double wert;
    int stellen;
    double erwartet;
};

TEST(QvrRound, HalvesGoAwayFromZeroOnTheDecimalValue)
{
    // 2.675 and 1.005 have no exact binary form and are stored slightly below the half, so
    // rounding the binary value would give 2.67 and 1.00. Negative places round left of the point:
    // 1250 at -2 becomes 1300.
    const RundungsFall faelle[] = {
        {2.675, 2, 2.68},       {1.005, 2, 1.01},     {-2.675, 2, -2.68},   {-1.005, 2, -1.01},
        {0.285, 2, 0.29},       {1.45, 1, 1.5},       {1.15, 1, 1.2},       {-1.15, 1, -1.2},
        {0.5, 0, 1.0},          {1.5, 0, 2.0},        {2.5, 0, 3.0},        {-0.5, 0, -1.0},
        {2.4999, 0, 2.0},       {9.995, 2, 10.0},     {-9.995, 2, -10.0},   {0.006, 2, 0.01},
        {0.0049, 2, 0.0},       {0.0006, 2, 0.0},     {1234567.125, 2, 1234567.13},
        {123456789012.345, 2, 123456789012.35},       {1e20, 2, 1e20},      {1.23456, 10, 1.23456},
        {1234.5, -2, 1200.0},   {1250.0, -2, 1300.0}, {-1250.0, -2, -1300.0},
        {0.1 + 0.2, 2, 0.3},    {3.3, 1, 3.3},        {0.0, 3, 0.0},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(qvr_round(f.wert, f.stellen), f.erwartet) << f.wert << " at " << f.stellen;
}

TEST(QvrRound, ProofBoundariesCompareAsRounded)
{
    // A requirement holds while the rounded value does not exceed the rounded limit.
    EXPECT_FALSE(qvr_round(80.004, 2) > qvr_round(80.0, 2));
    // 80.006 becomes 80.01 and exceeds the limit, while 80.004 becomes 80.00 and does not.
    EXPECT_TRUE(qvr_round(80.006, 2) > qvr_round(80.0, 2));
    EXPECT_FALSE(qvr_round(60.004, 2) > 60.0);
    EXPECT_TRUE(qvr_round(60.006, 2) > 60.0);
    EXPECT_EQ(qvr_round(0.2449999, 3), qvr_round(0.245, 3));
}

TEST(QvrRound, EveryWrittenHalfRoundsUp)
{
    // n.ddd5 written in decimal must round to n.ddd+0.001, whichever side of the
    // half its binary value lies on; the same below zero.
    char text[32], oben[32];
    // k holds the digits before the final 5. For k = 5999 the text is 5.9995 and the expected
    // value 6.000, so the carry into the whole part is covered too.
    for (int k = 0; k < 200000; k += 7) {
        std::snprintf(text, sizeof text, "%d.%03d5", k / 1000, k % 1000);
        std::snprintf(oben, sizeof oben, "%d.%03d", (k + 1) / 1000, (k + 1) % 1000);
        const double wert = std::strtod(text, nullptr), erwartet = std::strtod(oben, nullptr);
        // ASSERT ends the loop at the first wrong value; the loop runs through more than 28000 of
        // them.
        ASSERT_EQ(qvr_round(wert, 3), erwartet) << text;
        ASSERT_EQ(qvr_round(-wert, 3), -erwartet) << text;
    }
}

TEST(QvrRound, ZeroNeverComesBackNegative)
{
    // The sign bit is tested because -0.0 == 0.0 holds, so EXPECT_EQ would not notice a negative
    // zero.
    EXPECT_FALSE(std::signbit(qvr_round(-0.004, 2)));
    EXPECT_FALSE(std::signbit(qvr_round(-0.0, 2)));
}

TEST(QvrRound, NonFiniteAndExtremeValues)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(std::isnan(qvr_round(std::nan(""), 2)));
    EXPECT_EQ(qvr_round(inf, 2), inf);
    EXPECT_EQ(qvr_round(-inf, 0), -inf);
    // At -308 places the value rounds up to 2e308, which is beyond the largest double and so
    // becomes infinity.
    EXPECT_EQ(qvr_round(1.7e308, -308), inf);
    EXPECT_EQ(qvr_round(4.9e-324, 2), 0.0);
    // Absurd place counts have to settle on the limit: far right of the point nothing changes, far
    // left nothing remains.
    EXPECT_EQ(qvr_round(2.675, 1000000), 2.675);
    EXPECT_EQ(qvr_round(2.675, -1000000), 0.0);
}

TEST(LineareInterpolation, FollowsTheLineThroughBothPoints)
{
    struct Fall {
        double x, x1, x2, y1, y2, erwartet;
    };
    // Support points may come in falling order: x = 7 between 10 and 0 lies three tenths of the
    // way from 0 to 100, giving 30.
    const Fall faelle[] = {
        {5.0, 0.0, 10.0, 0.0, 100.0, 50.0},
        {26.0, 26.0, 38.0, 1.068, 0.853, 1.068},
        {38.0, 26.0, 38.0, 1.068, 0.853, 0.853},
        {32.0, 26.0, 38.0, 1.068, 0.853, 0.9605},
        {-5.0, -10.0, 0.0, 2.0, 4.0, 3.0},
        {7.0, 10.0, 0.0, 0.0, 100.0, 30.0},
    };
    for (const auto& f : faelle)
        EXPECT_NEAR(LineareInterpolation(f.x, f.x1, f.x2, f.y1, f.y2), f.erwartet, 1e-12) << f.x;
}

TEST(LineareInterpolation, CoincidingSupportPointsGiveTheirValue)
{
    // With x1 equal to x2 the slope would be a division by zero; the first value, y1, is returned.
    EXPECT_EQ(LineareInterpolation(26.0, 26.0, 26.0, 1.113, 0.917), 1.113);
}

TEST(TabellenInterpolation, BetweenNeighboursAtPointsAndAtTheEdges)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double achse[] = {0, 10, 20, 50};
    const double werte[] = {1, 2, nan, 8};
    struct Fall {
        double x, erwartet;
        bool ausserhalb;
    };
    // At x = 10 the interval up to 20 must not be used, not even with weight 0, since 0 times NaN
    // is NaN. Outside the axis the edge value is held, not extrapolated, and the flag reports it.
    const Fall faelle[] = {
        {5, 1.5, false}, {0, 1, false},   {10, 2, false},   // a point next to a missing value keeps its own
        {50, 8, false},  {-3, 1, true},   {51, 8, true},    // outside: the edge value
    };
    for (const Fall& f : faelle) {
        bool ausserhalb = false;
        EXPECT_EQ(TabellenInterpolation(achse, werte, f.x, &ausserhalb), f.erwartet) << f.x;
        EXPECT_EQ(ausserhalb, f.ausserhalb) << f.x;
    }
    // Next to a missing value, and with no position: no number.
    EXPECT_TRUE(std::isnan(TabellenInterpolation(achse, werte, 15)));
    // 30 lies between the missing value at 20 and the good one at 50; a single missing neighbour
    // is enough for NaN.
    EXPECT_TRUE(std::isnan(TabellenInterpolation(achse, werte, 30)));
    EXPECT_TRUE(std::isnan(TabellenInterpolation(achse, werte, nan)));
    // One point: its value everywhere.
    const double eins[] = {7};
    EXPECT_EQ(TabellenInterpolation(eins, eins, 3), 7);
}

} // namespace

TEST(EntscheidendeStellen, TheFewestDecimalsThatTellTheTwoApart)
{
    // The places grow from mindestens until the rounded values differ: 0.10512 and 0.105 are both
    // 0.105 at three places, but 0.1051 and 0.1050 at four. If they never differ, equal values and
    // NaN fall back to mindestens, and a difference too small to show stops at six.
    const struct {
        double a, b;
        int mindestens, erwartet;
    } faelle[] = {
        {0.10512, 0.105, 3, 4},        // 0,105 > 0,105 would hide why
        {0.107, 0.105, 3, 3},          // already apart
        {0.03995, 0.04, 3, 5},         // 0,03995 against 0,04000: 0,0400 at four places still equal
        {0.105, 0.105, 3, 3},          // equal: as few as asked
        {0.1050000001, 0.105, 3, 6},   // apart beyond the last place shown: at most six
        {std::nan(""), 0.105, 3, 3},
        {0.5, 0.25, 2, 2},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(EntscheidendeStellen(f.a, f.b, f.mindestens), f.erwartet) << f.a << " " << f.b;
}
