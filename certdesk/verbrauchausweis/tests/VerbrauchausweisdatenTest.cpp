#include "certdesk/verbrauchausweis/Verbrauchausweisdaten.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

TEST(Verbrauchausweisdaten, DatesReadAsDayMonthYear)
{
    EXPECT_EQ(DatumText(9, 10, 2007), "09.10.2007");
    EXPECT_EQ(DatumText(10, 9, 2007), "10.09.2007");
    EXPECT_EQ(DatumText(3, 7, 2008), "03.07.2008");
    EXPECT_EQ(DatumText(1, 1, 999), "01.01.999");
}

TEST(Verbrauchausweisdaten, TenYearsOnTheDayBeforeTheAnniversary)
{
    struct {
        TDatum Von, Bis;
    } faelle[] = {
        {{2008, 3, 15}, {2018, 3, 14}},
        {{2010, 1, 31}, {2020, 1, 30}},
        {{2009, 3, 1}, {2019, 2, 28}},
        {{2012, 2, 29}, {2022, 2, 28}}, // no 29 February in the target year
        {{2008, 2, 29}, {2018, 2, 28}},
        {{2010, 1, 1}, {2019, 12, 31}},
    };
    for (const auto& f : faelle) EXPECT_EQ(Vortag(Jahrestag(f.Von, 10)), f.Bis) << DatumText(f.Von.Tag, f.Von.Monat, f.Von.Jahr);
    // A leap year's 29 February stays where the target year has one; a period of a year ends before it.
    EXPECT_EQ(Jahrestag({2012, 2, 29}, 4), (TDatum{2016, 2, 29}));
    EXPECT_EQ(Vortag(Jahrestag({2012, 2, 29}, 1)), (TDatum{2013, 2, 28}));
    // What is no calendar day is handed back untouched.
    EXPECT_EQ(Vortag({999, 13, 1}), (TDatum{999, 13, 1}));
}

TEST(Verbrauchausweisdaten, EmptySlotsGetTheirResetValuesAndBadCountsCountAsNone)
{
    auto d = std::make_unique<TVerbrauchausweisDaten>();
    std::memset(d.get(), 0x5A, sizeof *d);
    PeriodenZuruecksetzen(*d);
    for (int i = 0; i < 10; ++i) {
        for (auto* datum : {d->Perioden, d->Stromperioden}) {
            EXPECT_EQ(datum[0][i], 999);
            EXPECT_EQ(datum[1][i], 1);
            EXPECT_EQ(datum[2][i], 1);
            EXPECT_EQ(datum[3][i], 999);
            EXPECT_EQ(datum[5][i], 1);
        }
        EXPECT_EQ(d->Klimafaktor[i], 1.0);
        EXPECT_EQ(d->Korrekturfaktor[i], 1.0);
        EXPECT_EQ(d->StromErsterWert[i], 1.0);
        EXPECT_EQ(d->Leerstand[i] + d->Zusatzflaeche[i] + d->StromLeerstand[i] + d->StromZusatzflaeche[i] + d->StromMenge[i], 0.0);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(d->Verbrauch[i][k] + d->WarmwasserAnteil[i][k], 0.0);
    }
    // Bytes beyond the period blocks are left alone.
    EXPECT_EQ(d->CBStromFuer[0], 0x5A);
    EmpfehlungenZuruecksetzen(*d, 18);
    EXPECT_EQ(d->EmpfehlungNummer[17][0], 0x5A);
    EXPECT_EQ(d->EmpfehlungNummer[18][0], 0);
    EXPECT_EQ(d->EmpfehlungBemerkung[19][0], 0);
    for (int n : {-1, 11, 0x5A5A5A5A}) {
        d->AnzahlPerioden = d->AnzahlStromperioden = n;
        d->AnzahlEmpfehlungen = n + 10;
        EXPECT_EQ(AnzahlPeriodenGueltig(*d), 0) << n;
        EXPECT_EQ(AnzahlStromPeriodenGueltig(*d), 0) << n;
        EXPECT_EQ(AnzahlEmpfehlungenGueltig(*d), n == -1 ? 9 : 0) << n;
    }
    d->AnzahlPerioden = 10;
    EXPECT_EQ(AnzahlPeriodenGueltig(*d), 10);
}
