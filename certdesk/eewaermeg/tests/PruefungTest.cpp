/*
 * Runs the check of the renewable heat obligation on small sets of inputs and compares its results
 * with figures worked out by hand. Test data start from Neubau, a case switches on what it needs,
 * and TPruefung ties the data to a check and settles the obligation. KombinationPruefen then rates
 * the chosen measures and leaves sums, shares and plant lists in the fields of the check, so those
 * are read after the call. It returns 1 for fulfilled, 0 for not fulfilled and -1 where nothing
 * had to be checked.
 */
#include "certdesk/eewaermeg/EEWaermeGPruefung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// A new building with the obligation and nothing chosen.
TEEWaermeGDaten Neubau()
{
    // The empty braces value-initialise the data, so a case has to name just the inputs it
    // changes.
    TEEWaermeGDaten d{};
    d.Eingaben.RGBaumassnahme = 0;
    return d;
}

// Holds a pointer to the caller's data, not a copy: the data must outlive the check, and inputs
// changed later are seen by the next KombinationPruefen. The inputs that decide the obligation are
// set before construction, because the constructor evaluates them.
struct TPruefung : TEEWaermeGPruefung {
    explicit TPruefung(TEEWaermeGDaten& d)
    {
        // The pointer has to be set first, since NutzungspflichtErmitteln takes no argument and
        // finds its inputs through it.
        Daten = &d;
        NutzungspflichtErmitteln();
    }
};

} // namespace

TEST(EEWaermeGPruefung, TheObligationFollowsTheMeasureAndTheSpecialCases)
{
    // Pflicht and Pruefen differ just where CBDennochPruefen is set: the obligation is gone, yet
    // the check is still made.
    struct TFall {
        const char* Name;
        std::function<void(TEEWaermeGEingaben&)> Setzen;
        bool Pflicht, Pruefen;
    } faelle[] = {
        {"new building", [](TEEWaermeGEingaben&) {}, true, true},
        {"extension", [](TEEWaermeGEingaben& e) { e.RGBaumassnahme = 1; }, true, true},
        {"existing building", [](TEEWaermeGEingaben& e) { e.RGBaumassnahme = 2; }, false, false},
        {"existing, checked anyway", [](TEEWaermeGEingaben& e) { e.RGBaumassnahme = 2; e.CBDennochPruefen = 1; }, false, true},
        {"at most 50 m2", [](TEEWaermeGEingaben& e) { e.CBKleiner50qm = 1; }, false, false},
        {"exempt", [](TEEWaermeGEingaben& e) { e.CBBefreitesGebaeude = 1; }, false, false},
        {"exception, checked anyway", [](TEEWaermeGEingaben& e) { e.CBAusnahme = 1; e.CBDennochPruefen = 1; }, false, true},
    };
    for (const TFall& f : faelle) {
        TEEWaermeGDaten d = Neubau();
        // District heat with its certificate fulfils the obligation alone, so a case that is
        // checked must give 1, and -1 can only come from the obligation being absent. It is set
        // before Setzen, which adds the special case on top.
        d.Eingaben.CBNutzungNahwaerme = 1;
        d.CBNahwaermeBescheinigung = 1;
        f.Setzen(d.Eingaben);
        TPruefung p(d);
        EXPECT_EQ(p.PflichtBesteht, f.Pflicht) << f.Name;
        EXPECT_EQ(p.AnforderungPruefen, f.Pruefen) << f.Name;
        EXPECT_EQ(p.KombinationPruefen(), f.Pruefen ? 1 : -1) << f.Name;
        EXPECT_EQ(p.AnzahlMassnahmen, f.Pruefen ? 1 : 0) << f.Name;
    }
}

TEST(EEWaermeGPruefung, MeasuresAloneAndCombined)
{
    // Summe adds up the degrees of fulfilment, share divided by required share, and Ergebnis is 1
    // once the sum reaches 1. Solar needs 15 percent, gas 30, solid and liquid fuel and CHP 50, so
    // 14.9 percent solar gives 0.993 and fails.
    struct TFall {
        const char* Name;
        std::function<void(TEEWaermeGDaten&)> Setzen;
        double Summe;
        int Ergebnis;
    } faelle[] = {
        {"nothing chosen", [](TEEWaermeGDaten&) {}, 0, 0},
        {"district heat with certificate", [](TEEWaermeGDaten& d) { d.Eingaben.CBNutzungNahwaerme = 1; d.CBNahwaermeBescheinigung = 1; }, 1.0, 1},
        {"district heat without", [](TEEWaermeGDaten& d) { d.Eingaben.CBNutzungNahwaerme = 1; }, 0, 0},
        {"solar 15", [](TEEWaermeGDaten& d) { d.Eingaben.CBNutzungStrahlung = 1; d.Eingaben.EditStrahlungDeckungsanteil = 15; }, 1.0, 1},
        {"solar 14.9", [](TEEWaermeGDaten& d) { d.Eingaben.CBNutzungStrahlung = 1; d.Eingaben.EditStrahlungDeckungsanteil = 14.9; }, 14.9 / 15, 0},
        {"solar negative", [](TEEWaermeGDaten& d) { d.Eingaben.CBNutzungStrahlung = 1; d.Eingaben.EditStrahlungDeckungsanteil = -20; }, 0, 0},
        {"solar 10 + solid 20, three conditions",
         [](TEEWaermeGDaten& d) {
             // 10 of 15 percent gives 0.667 and 20 of 50 gives 0.4; together 1.067, so two
             // measures that fail alone fulfil the obligation in combination.
             auto& e = d.Eingaben;
             e.CBNutzungStrahlung = e.CBNutzungBioFest = 1;
             e.EditStrahlungDeckungsanteil = 10;
             e.EditFestBioDeckungsanteil = 20;
             e.CBFestBioBedingung1 = e.CBFestBioBedingung2 = e.CBFestBioBedingung3 = 1;
         },
         0.1 / 0.15 + 0.4, 1},
        {"solar 10 + solid 20, two conditions",
         [](TEEWaermeGDaten& d) {
             // CBFestBioBedingung2 stays off. One missing condition removes the whole 0.4 of the
             // solid fuel, and 0.667 from solar remains.
             auto& e = d.Eingaben;
             e.CBNutzungStrahlung = e.CBNutzungBioFest = 1;
             e.EditStrahlungDeckungsanteil = 10;
             e.EditFestBioDeckungsanteil = 20;
             e.CBFestBioBedingung1 = e.CBFestBioBedingung3 = 1;
         },
         0.1 / 0.15, 0},
        {"gas in CHP, upgraded without best technique",
         [](TEEWaermeGDaten& d) {
             // Upgraded gas needs both CBGasBioEE and CBGasBioBesteTechnik; with one of them the
             // full 30 percent counts as nothing. Gas that is not upgraded needs neither, as the
             // later case with 15 percent and a degree of 0.5 shows.
             auto& e = d.Eingaben;
             e.CBNutzungBioGas = e.CBGasBioKWKAnlage = e.CBGasBioErdgasqualitaet = e.CBGasBioEE = 1;
             e.EditGasBioDeckungsanteil = 30;
         },
         0, 0},
        {"gas in CHP, upgraded with both",
         [](TEEWaermeGDaten& d) {
             auto& e = d.Eingaben;
             e.CBNutzungBioGas = e.CBGasBioKWKAnlage = e.CBGasBioErdgasqualitaet = e.CBGasBioEE = e.CBGasBioBesteTechnik = 1;
             e.EditGasBioDeckungsanteil = 30;
         },
         1.0, 1},
        {"gas in CHP, not upgraded",
         [](TEEWaermeGDaten& d) { auto& e = d.Eingaben; e.CBNutzungBioGas = e.CBGasBioKWKAnlage = 1; e.EditGasBioDeckungsanteil = 15; }, 0.5, 0},
        {"gas without CHP",
         [](TEEWaermeGDaten& d) { auto& e = d.Eingaben; e.CBNutzungBioGas = 1; e.EditGasBioDeckungsanteil = 30; }, 0, 0},
        {"liquid, ordinance in force and not met",
         [](TEEWaermeGDaten& d) { auto& e = d.Eingaben; e.CBNutzungBioFluessig = e.CBFluessigBioHeizkessel = e.CBFluessigBioNachV = 1; e.EditFluessigBioDeckungsanteil = 50; }, 0, 0},
        {"liquid, ordinance not in force",
         [](TEEWaermeGDaten& d) { auto& e = d.Eingaben; e.CBNutzungBioFluessig = e.CBFluessigBioHeizkessel = 1; e.EditFluessigBioDeckungsanteil = 50; }, 1.0, 1},
        {"CHP not highly efficient",
         [](TEEWaermeGDaten& d) { auto& e = d.Eingaben; e.CBNutzungKWK = 1; e.EditKWKDeckungsanteil = 60; }, 0, 0},
        {"CHP efficient 60",
         [](TEEWaermeGDaten& d) { auto& e = d.Eingaben; e.CBNutzungKWK = e.CBKWKEffizienz = 1; e.EditKWKDeckungsanteil = 60; }, 1.2, 1},
    };
    for (const TFall& f : faelle) {
        TEEWaermeGDaten d = Neubau();
        f.Setzen(d);
        TPruefung p(d);
        EXPECT_EQ(p.KombinationPruefen(), f.Ergebnis) << f.Name;
        // The degrees come from divisions such as 14.9 / 15, so the sum is compared with a
        // tolerance, while the result above is a plain integer.
        EXPECT_NEAR(p.SummeErfuellungsgrad, f.Summe, 1e-12) << f.Name;
    }
}

TEST(EEWaermeGPruefung, TheCollectorRouteComparesTheApertureRatios)
{
    // Grad is the ratio present divided by the ratio required: 6 / 200 = 0.03 against 0.04 gives
    // 0.75. The first case sits on the limit; 8.0 / 200 rounds to the same double as 0.04, so the
    // quotient is exactly 1.
    struct TFall {
        bool Keymark;
        double Vorhanden, Gefordert, Grad;
    } faelle[] = {
        {true, 8.0 / 200, 0.04, 1.0},   // at most two dwellings: exactly enough
        {true, 8.0 / 200, 0.03, 0.04 / 0.03}, // more than two
        {true, 6.0 / 200, 0.04, 0.75},
        {false, 8.0 / 200, 0.04, 0},    // without the test mark nothing counts
        {true, 8.0 / 200, 0.0, 0},      // no kind of building chosen: nothing required, nothing counts
    };
    for (const TFall& f : faelle) {
        TEEWaermeGDaten d = Neubau();
        d.Eingaben.CBNutzungStrahlung = 1;
        // Selects the route by collector area; EditStrahlungDeckungsanteil is not set here, so the
        // degree has to come from the apertures.
        d.Eingaben.RGStrahlungDeckungsanteil = 1;
        d.Eingaben.CBSolarKeymark = f.Keymark;
        TPruefung p(d);
        // Both ratios are fields of the check rather than of the inputs, so they are filled in
        // after construction and before the rating.
        p.AperturVorhanden = f.Vorhanden;
        p.AperturGefordert = f.Gefordert;
        p.KombinationPruefen();
        EXPECT_NEAR(p.Erfuellungsgrad[mStrahlung], f.Grad, 1e-12) << f.Vorhanden << " " << f.Gefordert;
        // The second call on the same object must give the same verdict, so a rating may not add
        // to the results of the one before.
        EXPECT_EQ(p.KombinationPruefen() == 1, f.Grad >= 1.0);
    }
}

TEST(EEWaermeGPruefung, TheEnergySavingCountsTheSmallerUndercut)
{
    // The smaller undercut counts: 20 and 16 percent give a share of 0.16. KeineAnf takes the QP
    // value out of the comparison, which leaves 0.20. A negative undercut gives 0, not a negative
    // share.
    struct TFall {
        double HT, QP;
        bool KeineAnf;
        double Anteil;
    } faelle[] = {{20, 16, false, 0.16}, {20, 16, true, 0.20}, {16, 20, false, 0.16}, {-5, 30, false, 0}, {20, -5, false, 0}};
    for (const TFall& f : faelle) {
        TEEWaermeGDaten d = Neubau();
        auto& e = d.Eingaben;
        e.CBNutzungEnEV = 1;
        e.EditHTUnterschreitung = f.HT;
        e.EditQPUnterschreitung = f.QP;
        e.CBEnEVQPKeineAnf = f.KeineAnf;
        TPruefung p(d);
        p.KombinationPruefen();
        EXPECT_NEAR(p.Anteil[mEnEV], f.Anteil, 1e-12) << f.HT << " " << f.QP;
        // The saving is measured against 15 percent, so a share of 0.16 gives a degree of 1.067.
        EXPECT_NEAR(p.Erfuellungsgrad[mEnEV], f.Anteil / 0.15, 1e-12);
    }
}

TEST(EEWaermeGPruefung, HeatPumpPlantsAreListedAndCountByTheirConditions)
{
    // The same data and check are used for several ratings; edits through e reach p because it
    // points at d.
    TEEWaermeGDaten d = Neubau();
    auto& e = d.Eingaben;
    e.CBNutzungGeo = e.CBWP_elektrisch = e.CBWP_fossil = e.CBWP_andere = 1;
    e.cxCBWP_elektrischArt = 2; // ground, up to 35 C: no meters needed
    e.EditWP_elektrischArbeitszahlVorh = 4.0;
    e.EditWP_elektrischDeckungsanteil = 30;
    e.EditWP_fossilZaehler = 0; // a fossil pump without meters does not count
    e.EditWP_fossilArbeitszahlVorh = 1.5;
    e.EditWP_fossilDeckungsanteil = 20;
    e.EditWP_andereDeckungsanteil = 10;
    TPruefung p(d);
    // The minimum is handed to the check by the test. It is 4.0 for this kind, equal to the factor
    // entered above, so reaching the minimum is enough.
    p.ArbeitszahlMinGeo = ArbeitszahlMin(2, false);
    EXPECT_EQ(p.KombinationPruefen(), 0);
    // An assertion that stops the test, because the lines below index the list up to entry 2.
    ASSERT_EQ(p.GeoAnzahl, 3);
    EXPECT_EQ(p.GeoBezeichnung[0], "W\xE4rmepumpe (elektrisch)");
    EXPECT_EQ(p.GeoBezeichnung[1], "W\xE4rmepumpe (fossil)");
    EXPECT_EQ(p.GeoBezeichnung[2], "Anlage ohne W\xE4rmepumpe");
    EXPECT_NEAR(p.GeoErfuellungsgrad[0], 0.6, 1e-12);
    // A plant that misses its conditions stays in the list with degree 0, and its 20 percent is
    // left out of the total: 0.30 + 0.10 = 0.40, and 0.40 / 0.5 = 0.8.
    EXPECT_EQ(p.GeoErfuellungsgrad[1], 0);
    EXPECT_NEAR(p.GeoErfuellungsgrad[2], 0.2, 1e-12);
    EXPECT_NEAR(p.Anteil[mGeo], 0.4, 1e-12);
    EXPECT_NEAR(p.Erfuellungsgrad[mGeo], 0.8, 1e-12);

    // Kind 0 needs meters; with them and a factor just below the minimum it still fails.
    e.cxCBWP_elektrischArt = 0;
    // The minimum belongs to the kind of pump, so it is renewed together with
    // cxCBWP_elektrischArt.
    p.ArbeitszahlMinGeo = ArbeitszahlMin(0, false);
    p.KombinationPruefen();
    // The factor is still 4.0, above the 3.5 that passes below, so the missing meters alone bring
    // the degree to 0.
    EXPECT_EQ(p.GeoErfuellungsgrad[0], 0);
    e.CBWP_elektrischZaehler = 1;
    e.EditWP_elektrischArbeitszahlVorh = 3.5;
    p.KombinationPruefen();
    EXPECT_NEAR(p.GeoErfuellungsgrad[0], 0.6, 1e-12);
    e.EditWP_elektrischArbeitszahlVorh = 3.49;
    p.KombinationPruefen();
    EXPECT_EQ(p.GeoErfuellungsgrad[0], 0);

    // Waste heat: the ventilation plant needs both minimums, the other plant the state of the art.
    TEEWaermeGDaten w = Neubau();
    auto& a = w.Eingaben;
    a.CBNutzungAbwaerme = a.CBAbwaermeRLTMitWRG = a.CBAbwaermeAndereAnlage = 1;
    a.EditAbwaermeRLTMitWRGGradVorh = 70;
    a.EditAbwaermeRLTMitWRGLeistungszahl = 10;
    a.EditAbwaermeRLTMitWRGDeckungsanteil = 40;
    a.EditAbwaermeWP_AndereAnlageDeckungsanteil = 10;
    TPruefung q(w);
    EXPECT_EQ(q.KombinationPruefen(), 0);
    ASSERT_EQ(q.AbwaermeAnzahl, 2);
    EXPECT_EQ(q.AbwaermeBezeichnung[0], "RLT-Anlage mit WRG");
    EXPECT_NEAR(q.AbwaermeErfuellungsgrad[0], 0.8, 1e-12);
    EXPECT_EQ(q.AbwaermeErfuellungsgrad[1], 0);
    a.CBAbwaermeWP_AndereAnlageStandDerTechnik = 1;
    // With the second plant counted, 0.8 + 0.2 reaches exactly the 1 that is needed.
    EXPECT_EQ(q.KombinationPruefen(), 1);
    // 10 was just enough; at 9.99 the ventilation plant drops out entirely and 0.2 is left from
    // the other one.
    a.EditAbwaermeRLTMitWRGLeistungszahl = 9.99;
    EXPECT_EQ(q.KombinationPruefen(), 0);
    EXPECT_NEAR(q.SummeErfuellungsgrad, 0.2, 1e-12);
}

TEST(EEWaermeGPruefung, MinimumPerformanceFactorsAndUndercuts)
{
    EXPECT_DOUBLE_EQ(ArbeitszahlMin(1, true), 3.3);  // air/air with hot water
    EXPECT_DOUBLE_EQ(ArbeitszahlMin(2, false), 4.0); // ground/water up to 35 C
    EXPECT_DOUBLE_EQ(ArbeitszahlMin(-1, false), 3.5); // no kind chosen
    EXPECT_DOUBLE_EQ(ArbeitszahlMin(6, true), 3.8);
    // The first argument is the actual value, the second the required one; the result is the
    // percentage by which the requirement is undercut, negative when it is exceeded. A requirement
    // of 0 gives 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(Unterschreitung(120, 100), -20.0);
    EXPECT_DOUBLE_EQ(Unterschreitung(85, 100), 15.0);
    EXPECT_DOUBLE_EQ(Unterschreitung(50, 0), 0.0);
    // A share that is not a number counts as 0, so it cannot spread into the sums.
    EXPECT_EQ(AnteilAusProzent(std::nan("")), 0.0);
}
