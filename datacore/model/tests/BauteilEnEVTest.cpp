// Mean U-value of component types from their sections and the requirement checks. The
// expected limits are formed in the test from EN ISO 6946's formulas written out.

#include "BauteilTestHilfen.h"

#include <cmath>

using testbau::Baustoff;
using testbau::kRse;
using testbau::kRsi;

namespace {


// Builds component types out of material layers and checks what the type derives from them. The
// U-value tests go through Berechnen, so the section results exist before the mean is formed, and
// then compare upper limit, lower limit, mean and error estimate. The requirement tests call EnEV
// alone, which fills R_Wert on the way, and read the verdicts from the type and from its sections.
// Layer thicknesses go in as mm, while the expected values are worked out in m.
constexpr double kRs = kRsi + kRse; // [m2 K/W]

// A type of the kind with its sections' U-values computed.
void Berechnen(TRBauteil& t)
{
    // The mean is formed from the section results, so each section's U-value has to be current
    // before the call below.
    for (TEinfachBauteil* b : t.Bereiche) testbau::UWert(*b);
    t.Mittlerer_k_wertBerechnen();
}

TEST(BauteilUWert, OneSectionHasEqualLimits)
{
    TRBauteil t;
    bauteiltest::Bereich(t, 100, {Baustoff(383, 0.1)}); // R 3.83, U0 0.25
    Berechnen(t);
    EXPECT_NEAR(t.RObererGrenzwert, 4.0, 1e-12);
    EXPECT_NEAR(t.RUntererGrenzwert, 4.0, 1e-12);
    EXPECT_NEAR(t.k_Wert, 0.25, 1e-12);
    EXPECT_NEAR(t.Fehlerabschaetzung, 0.0, 1e-9);
    // R_Wert leaves the surface resistances out: 4.0 - 0.17 = 3.83, which is the layer's own 0.383
    // / 0.1.
    EXPECT_NEAR(t.R_Wert, 4.0 - kRs, 1e-12);
    EXPECT_DOUBLE_EQ(t.Dicke, 383);
}

TEST(BauteilUWert, TwoSectionsDifferingInTheMiddleLayer)
{
    TRBauteil t;
    // Both sections are 187.5 mm thick with layer boundaries at the same depths, so each layer
    // forms one slice of the lower limit. Only the 160 mm slice mixes two conductivities, and that
    // alone separates the limits.
    bauteiltest::Bereich(t, 85, {Baustoff(15, 0.7, 1400), Baustoff(160, 0.035, 30), Baustoff(12.5, 0.25, 900)});
    bauteiltest::Bereich(t, 15, {Baustoff(15, 0.7, 1400), Baustoff(160, 0.13, 500), Baustoff(12.5, 0.25, 900)});
    Berechnen(t);
    const double r1 = kRs + 0.015 / 0.7 + 0.16 / 0.035 + 0.0125 / 0.25; // [m2 K/W]
    const double r2 = kRs + 0.015 / 0.7 + 0.16 / 0.13 + 0.0125 / 0.25;
    // Upper limit: heat flows straight through each section, so the section U-values are averaged
    // by area. With r1 about 4.813 and r2 about 1.472 this gives about 3.591.
    const double oben = 1.0 / (0.85 / r1 + 0.15 / r2);
    // Lower limit: the conductivities are averaged by area within each slice and the slices then
    // added up. The middle one has 0.02975 + 0.0195 = 0.04925 W/(m K), hence R 3.249 and a total
    // of about 3.490.
    const double unten = kRs + 0.015 / 0.7 + 0.16 / (0.85 * 0.035 + 0.15 * 0.13) + 0.0125 / 0.25;
    EXPECT_NEAR(t.RObererGrenzwert, oben, 1e-12);
    EXPECT_NEAR(t.RUntererGrenzwert, unten, 1e-12);
    // The U-value is the reciprocal of the mean resistance, not the mean of two U-values: (3.591 +
    // 3.490) / 2 is about 3.540, so U is about 0.282.
    const double mittel = (oben + unten) / 2;
    EXPECT_NEAR(t.k_Wert, 1.0 / mittel, 1e-12);
    // Half the distance between the limits, in percent of their mean: about 0.050 / 3.540, or 1.4
    // %.
    EXPECT_NEAR(t.Fehlerabschaetzung, (oben - unten) / 2 / mittel * 100, 1e-9);
    // Mass per area is thickness times density, weighted by share: 0.015 x 1400 = 21, and 0.16 x
    // 30 = 4.8 against 0.16 x 500 = 80. The total is 48.33 kg/m2.
    EXPECT_NEAR(t.Flaechenmasse, 0.85 * (21 + 4.8 + 11.25) + 0.15 * (21 + 80 + 11.25), 1e-9);
}

TEST(BauteilUWert, AnOuterSliceCountsOnlyWhenMoreThanHalfTheAreaReachesIt)
{
    // The thick section is 10 mm thicker on the outside. Where the slice counts, the thin
    // section, which does not reach it, conducts there with its mean conductivity.
    for (double dickAnteil : {60.0, 40.0}) {
        TRBauteil t;
        bauteiltest::Bereich(t, dickAnteil, {Baustoff(100, 0.05), Baustoff(10, 0.5)});
        bauteiltest::Bereich(t, 100 - dickAnteil, {Baustoff(100, 0.2)});
        Berechnen(t);
        const double f = dickAnteil / 100;
        // The thin section has R 0.1 / 0.2 = 0.5 over 0.1 m, so its mean conductivity is 0.2
        // again. With a single layer it equals the layer's own value.
        const double dunnMittel = 0.1 / (0.1 / 0.2); // thickness over resistance [W/(m K)]
        double unten = kRs + 0.1 / (f * 0.05 + (1 - f) * 0.2);
        // At 60 % the slice adds 0.01 / (0.3 + 0.08), about 0.026. At 40 % it is dropped, and the
        // limit is 0.17 + 0.1 / 0.14, about 0.884.
        if (dickAnteil > 50) unten += 0.01 / (f * 0.5 + (1 - f) * dunnMittel);
        EXPECT_NEAR(t.RUntererGrenzwert, unten, 1e-12) << dickAnteil;
    }
}

TEST(BauteilUWert, DirectUValuesAndWaterproofingsLeaveOnlyTheUpperLimit)
{
    TRBauteil mehrere;
    bauteiltest::Bereich(mehrere, 70, {Baustoff(200, 0.04)});
    bauteiltest::DirekterBereich(mehrere, 30, 1.2);
    Berechnen(mehrere);
    // A direct U-value enters the area average as it is, with no surface resistances added: 0.7 /
    // 5.17 + 0.3 x 1.2 is about 0.495, so R is about 2.02.
    EXPECT_NEAR(mehrere.RObererGrenzwert, 1.0 / (0.7 / (kRs + 5.0) + 0.3 * 1.2), 1e-12);
    EXPECT_DOUBLE_EQ(mehrere.RUntererGrenzwert, mehrere.RObererGrenzwert);
    // A section without layers cannot be cut into slices. The function reports this with false,
    // and the lower limit takes over the upper one, which keeps the mean equal to both.
    EXPECT_FALSE(mehrere.UntererGrenzwertRBerechnen());

    TRBauteil leer; // no sections: upper 100000, lower Rsi + Rse
    leer.Mittlerer_k_wertBerechnen();
    EXPECT_DOUBLE_EQ(leer.RObererGrenzwert, 100000);
    EXPECT_DOUBLE_EQ(leer.RUntererGrenzwert, kRs);
    // The usual mean written as 2 / (upper + lower). An empty type therefore gets a tiny but
    // finite U-value instead of a division by zero.
    EXPECT_DOUBLE_EQ(leer.k_Wert, 2.0 / (100000 + kRs));
}

TEST(BauteilUWert, CorrectionsGoOntoTheMeanByShareButNotIntoRWert)
{
    TRBauteil t;
    bauteiltest::Bereich(t, 50, {Baustoff(100, 0.04)});
    TEinfachBauteil& korrigiert = bauteiltest::Bereich(t, 50, {Baustoff(100, 0.04)});
    // Both sections have the same layers, so any difference from u0 can only come from this
    // correction.
    korrigiert.ZusatzKorrektur = 1;
    korrigiert.DeltaUZusatz = 0.1;
    Berechnen(t);
    const double u0 = 1.0 / (kRs + 2.5);
    EXPECT_TRUE(t.IstUWertKorrigiert());
    EXPECT_NEAR(t.R_Wert, 2.5, 1e-12);
    // The correction of 0.1 counts with the section's 50 % share, giving 0.3745 + 0.05. R_Wert
    // above stays at the uncorrected 2.5.
    EXPECT_NEAR(t.k_Wert, u0 + 0.05, 1e-12);
}

// A wall of two sections of 110 mm with R 1.1 and 1.5 and the given density [kg/m3].
TRBauteil Wand(double rohdichte)
{
    TRBauteil t;
    bauteiltest::Bereich(t, 50, {Baustoff(110, 0.1, rohdichte)});
    // The conductivity is worked back from the wanted resistance: 0.11 / (0.11 / 1.5) = 1.5.
    bauteiltest::Bereich(t, 50, {Baustoff(110, 0.11 / 1.5, rohdichte)});
    return t;
}

TEST(BauteilEnEV, MinimumResistanceOfEverySectionAndTheLightComponentLimit)
{
    TRBauteil schwer = Wand(1000); // 110 kg/m2
    schwer.EnEV(0, 0, true);
    // R_Wert comes to about 1.27 here, so a check of the mean alone would pass the wall.
    EXPECT_GT(schwer.R_Wert, 1.2); // the mean meets 1.2 ...
    EXPECT_DOUBLE_EQ(schwer.RMin, 1.2);
    EXPECT_EQ(schwer.Bereich(0)->RMinErfuellt, 0); // ... the 1.1 section does not
    EXPECT_EQ(schwer.Bereich(1)->RMinErfuellt, 1);
    // The value is not a section number: section 0 fails here and gives 2, while the failing
    // infill, section 1, gives 1 in the frame construction test.
    EXPECT_EQ(schwer.RMinBereichVerletzt, 2);
    EXPECT_EQ(schwer.MindestwaermeschutzNachweis, NachweisNichtErfuellt);

    // 727.3 kg/m3 x 0.11 m = 80 kg/m2. Only the density differs from the heavy wall, yet the
    // section with R 1.5 now fails as well, since 1.5 is below 1.75.
    TRBauteil leicht = Wand(80 / 0.11); // 80 kg/m2: 1.75 for the sections and the mean
    leicht.EnEV(0, 0, true);
    EXPECT_DOUBLE_EQ(leicht.RMin, 1.75);
    EXPECT_EQ(leicht.Bereich(0)->RMinErfuellt, 0);
    EXPECT_EQ(leicht.Bereich(1)->RMinErfuellt, 0);
    EXPECT_EQ(leicht.MindestwaermeschutzNachweis, NachweisNichtErfuellt);

    TRBauteil ungeprueft = Wand(1000);
    ungeprueft.MindestwaermeschutzPruefen = 0;
    ungeprueft.EnEV(0, 0, true);
    EXPECT_EQ(ungeprueft.MindestwaermeschutzNachweis, NachweisEntfaellt);
    // With the check switched off the section with R 1.1 counts as met, so no failure is left
    // standing on it.
    EXPECT_EQ(ungeprueft.Bereich(0)->RMinErfuellt, 1);
}

TEST(BauteilEnEV, FrameConstructionChecksItsInfills)
{
    TRBauteil t = Wand(1000);
    t.Rahmenbauart = 1;
    t.Bereich(1)->Gefach = 1; // R 1.5 below 1.75
    t.EnEV(0, 0, true);
    // The mean of about 1.27 meets this 1.0, so the failed verdict below comes from the infill
    // alone.
    EXPECT_DOUBLE_EQ(t.RMin, 1.0);
    EXPECT_EQ(t.Bereich(0)->GefachGeprueft, 0);
    EXPECT_EQ(t.Bereich(1)->GefachGeprueft, 1);
    EXPECT_EQ(t.Bereich(0)->RMinErfuellt, 1); // no check per section in a frame construction
    EXPECT_EQ(t.Bereich(1)->RMinErfuellt, 0);
    EXPECT_EQ(t.RMinBereichVerletzt, 1);
    EXPECT_EQ(t.MindestwaermeschutzNachweis, NachweisNichtErfuellt);
}

TEST(BauteilEnEV, ChangedComponentRequirement)
{
    struct Fall {
        int16_t art;
        std::initializer_list<int> flags;
        int nachweis, verfahren;
        bool normal;
        double u;        // direct U-value of the single section [W/(m2 K)]
        // -1 stands for no limit. The verdict can then still be met, as with flag 6, or not apply
        // at all.
        double uMax;     // expected [W/(m2 K)]
        int16_t anforderung;
    } const faelle[] = {
        {0, {3, 6}, 13, 1, true, 0.5, -1, NachweisErfuellt},     // the exception of flag 6
        {0, {1}, 13, 1, true, 0.354, 0.35, NachweisErfuellt},    // 0.35 after rounding
        {0, {1}, 13, 1, true, 0.356, 0.35, NachweisNichtErfuellt},
        {0, {1}, 13, 1, false, 0.7, 0.75, NachweisErfuellt},      // low inside temperatures
        {0, {0}, 13, 1, true, 0.4, 0.45, NachweisErfuellt},
        {0, {}, 10, 1, true, 0.5, 0.45, NachweisNichtErfuellt},   // fixed values of proof kinds 9 to 12
        {2, {7, 13}, 13, 1, true, 0.5, -1, NachweisErfuellt},
        {3, {16}, 13, 1, false, 0.3, 0.40, NachweisErfuellt},
        {5, {21, 19}, 13, 1, true, 0.45, 0.40, NachweisNichtErfuellt},
        {5, {21}, 13, 1, false, 0.45, -1, NachweisEntfaellt},
        {8, {26}, 0, 0, true, 3.0, 2.9, NachweisEntfaellt},       // the door in procedure 0
        {8, {26}, 13, 1, true, 3.0, 2.9, NachweisNichtErfuellt},
        {7, {0}, 13, 1, true, 3.0, -1, NachweisEntfaellt},
    };
    for (const Fall& f : faelle) {
        TRBauteil t;
        t.Bauteilart = f.art;
        // The flags must be set before EnEV, which picks the limit from them. The row with proof
        // kind 10 sets none and still gets 0.45.
        for (int i : f.flags) t.Aenderungen[i] = 1;
        bauteiltest::DirekterBereich(t, 100, f.u);
        t.EnEV(f.nachweis, f.verfahren, f.normal);
        EXPECT_DOUBLE_EQ(t.UMax, f.uMax) << f.art << " U " << f.u;
        EXPECT_EQ(t.AnforderungAenderung, f.anforderung) << f.art << " U " << f.u;
    }
    TRBauteil alsErfuellt;
    alsErfuellt.Aenderungen[1] = 1;
    alsErfuellt.AnforderungAlsErfuellt = 1;
    // 0.5 is above the 0.35 of flag 1, so without the switch this type would fail like the 0.356
    // row.
    bauteiltest::DirekterBereich(alsErfuellt, 100, 0.5);
    alsErfuellt.EnEV(13, 1, true);
    EXPECT_EQ(alsErfuellt.AnforderungAenderung, NachweisErfuellt);
}

TEST(BauteilEnEV, ValuesOfTheKinds)
{
    struct Fall {
        int16_t art, unterart;
        int16_t verlust;
        double fx, rMin;
        int16_t leichtbau;
    } const faelle[] = {
        {0, 0, 0, 1.0, 1.2, 1}, {1, 0, 0, 0.8, 1.2, 1},  {2, 0, 2, 0.8, 1.2, 1},  {4, 1, 5, 1.0, 1.75, 0},
        {4, 4, 4, 0.5, 0.9, 0}, {4, 9, 2, 0.8, -1, 1},   {5, 0, 3, 0.5, 0.9, 0},  {5, 2, 3, 0.5, 1.2, 1},
        {6, 0, 4, 0.5, 0.25, 0}, {7, 0, 0, 0.0, -1, 0},  {8, 0, 0, 1.0, -1, 0},   {9, 0, 0, 0.0, -1, 0},
    };
    for (const Fall& f : faelle) {
        TRBauteil t;
        t.Bauteilart = f.art;
        // The table has one column for both sub-kinds; which of the two counts depends on
        // Bauteilart.
        t.Deckenart = t.Erdart = f.unterart;
        // 0.3 m x 2000 kg/m3 = 600 kg/m2, far above the light wall's 80, so 1.75 appears only
        // where the kind itself asks for it.
        bauteiltest::Bereich(t, 100, {Baustoff(300, 0.5, 2000)}); // heavy: RMin stays the kind's
        t.EnEV(0, 0, true);
        EXPECT_EQ(t.Verlustkategorie, f.verlust) << f.art << "/" << f.unterart;
        EXPECT_DOUBLE_EQ(t.F_xStandard, f.fx) << f.art << "/" << f.unterart;
        EXPECT_DOUBLE_EQ(t.RMin, f.rMin) << f.art << "/" << f.unterart;
        EXPECT_EQ(t.LeichtbauRegel, f.leichtbau) << f.art << "/" << f.unterart;
    }
}

TEST(BauteilEnEV, TransparentInsulationAndMarkedSections)
{
    for (int anzahl : {1, 2, 3}) {
        TRBauteil t;
        for (int i = 0; i < anzahl; ++i) {
            TBaustoff twd = Baustoff(100, 0.1, 30, 1000, 13);
            twd.GTi = 0.5 + 0.1 * i;
            bauteiltest::Bereich(t, 100.0 / anzahl, {Baustoff(200, 1.0), twd});
        }
        t.Bereich(anzahl - 1)->EditorSchalter = 1;
        t.EnEV(0, 0, true);
        // One section gives 0.5 and three give 0.7, the value of the last section; two give -1.
        const double erwartet = anzahl == 2 ? -1 : 0.5 + 0.1 * (anzahl - 1);
        EXPECT_DOUBLE_EQ(t.gTWDBauteil, erwartet) << anzahl;
        EXPECT_EQ(t.BereichMarkiert, 1);
    }
}

TEST(BauteilEnEV, SectionChecksAndMoistureAreGathered)
{
    TRBauteil t;
    bauteiltest::Bereich(t, 50, {Baustoff(200, 1.0)});
    bauteiltest::Bereich(t, 50, {Baustoff(200, 1.0)});
    t.FeuchteBerechnen(1);
    EXPECT_EQ(t.FeuchteschutzErfuellt, 1);
    t.Bereich(1)->FeuchteschutzErfuellt = 0;
    // With 1 the sections would be computed anew and the flag set by hand just above would be
    // lost; 0 only gathers what they hold.
    t.FeuchteBerechnen(0); // without recomputing the sections
    EXPECT_EQ(t.FeuchteschutzErfuellt, 0);

    TBaustoff kasten = Baustoff(20, 0.04, 30, 1000, 11); // roller-shutter box, R 0.5
    TRBauteil rollladen;
    bauteiltest::Bereich(rollladen, 50, {Baustoff(200, 1.0)});
    bauteiltest::Bereich(rollladen, 50, {kasten});
    rollladen.EnEV(0, 0, true);
    EXPECT_EQ(rollladen.RollladenkastenNachweis, NachweisNichtErfuellt);
    EXPECT_EQ(rollladen.BereicheErfuellt, 0);
    // Run on the same object on purpose: the failed verdict of the first call must not survive
    // into the second.
    rollladen.EnEV(0, 0, false); // low inside temperatures check no boxes
    EXPECT_EQ(rollladen.RollladenkastenNachweis, NachweisEntfaellt);
    EXPECT_EQ(rollladen.BereicheErfuellt, 1);
}

} // namespace
