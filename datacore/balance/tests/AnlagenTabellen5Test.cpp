// Tables of the detailed hot-water and ventilation procedures: values at the edges of each
// table, the interpolation of the running-hour table written out by hand, and the
// answers for rows and columns a table does not have.

#include "balance/TAnlagenberechnung.h"
#include "model/TProjekt.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Tabellen5, OrientierungsfaktorUndLeitungen)
{
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::Getf_NA(0, 8), 0.81);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::Getf_NA(3, 4), 1.0);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::Getf_NA(6, 0), 0.542);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::Getf_NA(2, 3), 0.962);
    // A setting outside the table is no value, not a read past its end.
    EXPECT_TRUE(std::isnan(TAnlagenberechnung::Getf_NA(7, 0)));
    EXPECT_TRUE(std::isnan(TAnlagenberechnung::Getf_NA(0, 9)));
    EXPECT_TRUE(std::isnan(TAnlagenberechnung::Getf_NA(-1, 2)));

    struct Fall { int16_t klasse, teil; double u; };
    for (const Fall f : {Fall{0, 0, 0.4}, {1, 0, 0.2}, {0, 1, 2.0}, {1, 1, 2.0}, {2, 1, 0.2}, {2, 2, 1.4},
                         {3, 2, 0.2}, {0, 3, 0.2}, {5, -1, 0.2}})
        EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetPAS1027Tabelle5_2_1U_RTWW(f.klasse, f.teil), f.u)
            << f.klasse << "/" << f.teil;
}

TEST(Tabellen5, WaermeuebertragerVentilatorWaermepumpe)
{
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetTab5_2_3(0.6), 0.95);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetTab5_2_3(0.8), 0.95 - 0.2 * 0.2);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetTab5_2_3(0.2), 1.0); // 1.03 limited
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetTab5_2_3(6.0), 0.0); // negative limited

    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetTab5_2_4(0), 0.13);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetTab5_2_4(12), 5.52);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetTab5_2_4(13), 0.13);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetTab5_2_4(-1), 0.13);

    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetTab5_2_9(0), 0.71);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetTab5_2_9(6), 1.18);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetTab5_2_9(7), 1.0);

    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetTab5_2_10(0, 0, 0), 0.29);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetTab5_2_10(0, 6, 1), 0.63);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetTab5_2_10(0, 3, 2), 0.06);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetTab5_2_10(1, 3, 0), 0.0);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetTab5_2_10(2, 3, 1), 0.87);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetTab5_2_10(1, 6, 2), 0.07);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetTab5_2_10(-1, 3, 1), 0.0);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetTab5_2_10(0, 7, 1), 0.0);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetTab5_2_10(0, 3, 3), 0.0);
}

TEST(Tabellen5, Laufzeiten)
{
    TProjekt p;
    // x = 0.25, q = 17: rows 7 (x 0.3) and 8 (x 0.2), columns 6 (q 20) and 7 (q 15), step 5.
    //   column 6: 3638 + 10 (0.3 - 0.25)(4048 - 3638) = 3843
    //   column 7: 3463 + 10 (0.3 - 0.25)(3771 - 3463) = 3617
    //   3843 + (20 - 17)(3617 - 3843) / 5 = 3707.4
    EXPECT_NEAR(TAnlagenberechnung(p).GetTab5_2_7(0.25, 17.0, 0), 3707.4, 1e-9);
    // Table 1, x = 0.9, q = 65: row 1 only, columns 1 (q 70) and 2 (q 60):
    //   2512 + (70 - 65)(2435 - 2512) / 10 = 2473.5
    EXPECT_NEAR(TAnlagenberechnung(p).GetTab5_2_7(0.9, 65.0, 1), 2473.5, 1e-9);
    // x above 1 is taken as 1 (row 0), q = 80 column 0 exactly.
    EXPECT_NEAR(TAnlagenberechnung(p).GetTab5_2_7(1.7, 80.0, 2), 2827.0, 1e-9);
    // x below 0.2 is taken as 0.2 (row 8); table 0 stops at 4440 h, table 2 does not.
    EXPECT_NEAR(TAnlagenberechnung(p).GetTab5_2_7(0.05, 80.0, 0), 4440.0, 1e-9);
    EXPECT_NEAR(TAnlagenberechnung(p).GetTab5_2_7(0.05, 80.0, 2), 8172.0, 1e-9);
    // Other classes take table 0; class 3 follows the mean heating-limit temperature.
    EXPECT_DOUBLE_EQ(TAnlagenberechnung(p).GetTab5_2_7(0.5, 45.0, 7), TAnlagenberechnung(p).GetTab5_2_7(0.5, 45.0, 0));
    p.Theta_HG_Mittel = 11.0;
    EXPECT_DOUBLE_EQ(TAnlagenberechnung(p).GetTab5_2_7(0.5, 45.0, 3), TAnlagenberechnung(p).GetTab5_2_7(0.5, 45.0, 0));
    p.Theta_HG_Mittel = 13.5;
    EXPECT_DOUBLE_EQ(TAnlagenberechnung(p).GetTab5_2_7(0.5, 45.0, 3), TAnlagenberechnung(p).GetTab5_2_7(0.5, 45.0, 1));
    p.Theta_HG_Mittel = 13.6;
    EXPECT_DOUBLE_EQ(TAnlagenberechnung(p).GetTab5_2_7(0.5, 45.0, 3), TAnlagenberechnung(p).GetTab5_2_7(0.5, 45.0, 2));
    EXPECT_TRUE(std::isnan(TAnlagenberechnung(p).GetTab5_2_7(NAN, 45.0, 0)));
}

TEST(Tabellen5, KanalTemperaturUndVerlust)
{
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetTab5_3(1, 0.8, 0, 0), 35.0);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetTab5_3(1, 0.8, 1, 2), 29.0);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetTab5_3(3, 0.8, 2, 1), 16.7 * 0.8 + 3.3);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetTab5_3(2, 0.8, 2, 0), 3.3);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetTab5_3(1, 0.8, 2, 2), 20.0);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetTab5_3(1, 0.8, 3, 0), 20.0);
    EXPECT_DOUBLE_EQ(TAnlagenberechnung::GetTab5_3(1, 0.8, 4, 0), 3.3);

    TProjekt p;
    p.t_HPAnlage = 200.0;
    p.theta_e_HPAnlage = 4.0;
    // A section that is not there loses nothing, whatever its data.
    EXPECT_EQ(TAnlagenberechnung(p).GetQ_LdWE(1, false, 0.0, 0.8, false, 0, 0, 5.0, 100.0, 0.0), 0.0);
    // Supply air of 35 °C to the outside air of the heating period, 10 m at 0.5 W/(m K):
    //   0.001 (35 - 4) 0.5 10 1.0 200 24 = 744 kWh/a
    EXPECT_NEAR(TAnlagenberechnung(p).GetQ_LdWE(1, false, 0.0, 0.8, true, 0, 0, 0.5, 10.0, 0.0), 744.0, 1e-9);
    // Inside the envelope: 20 °C surroundings, 15 % of it: 0.001 (29 - 20) 0.5 10 0.15 200 24
    EXPECT_NEAR(TAnlagenberechnung(p).GetQ_LdWE(1, false, 0.0, 0.8, true, 1, 2, 0.5, 10.0, 0.0),
                0.001 * 9 * 0.5 * 10 * 0.15 * 4800, 1e-9);
    // Heat pump without air heating, air class below 3: the air temperature follows its
    // power: kind 2 2.5 P + 6 = 21 °C at 13 °C surroundings; kind 3 2.5 P_WP + 6 + 14 eta.
    EXPECT_NEAR(TAnlagenberechnung(p).GetQ_LdWE(2, false, 6.0, 0.0, true, 1, 1, 0.5, 10.0, 0.0), 0.001 * 8 * 5 * 4800,
                1e-9);
    EXPECT_NEAR(TAnlagenberechnung(p).GetQ_LdWE(3, false, 0.0, 0.5, true, 2, 1, 0.5, 10.0, 4.0),
                0.001 * (23.0 - 13.0) * 5 * 4800, 1e-9);
    // With air heating the table applies; a loss below the surroundings counts as its size.
    EXPECT_NEAR(TAnlagenberechnung(p).GetQ_LdWE(2, true, 6.0, 0.0, true, 2, 1, 0.5, 10.0, 0.0),
                0.001 * (13.0 - 3.3) * 5 * 4800, 1e-9);
}
