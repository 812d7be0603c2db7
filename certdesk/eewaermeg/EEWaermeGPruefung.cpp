/*
 * Decides from the record whether the duty to use renewable heat exists and whether the chosen
 * measures meet it together. NutzungspflichtErmitteln has to run first, since KombinationPruefen
 * stops with -1 while AnforderungPruefen is false. The aperture values and minimum performance
 * factors must be in the members by then. A counted share divided by its Mindestanteil gives a
 * degree, and the degrees are added, so two measures that fall short alone can succeed jointly.
 */
#include "certdesk/eewaermeg/EEWaermeGPruefung.h"

#include <cmath>

namespace {

const char* const WPElektrisch = "W\xE4rmepumpe (elektrisch)";
const char* const WPFossil = "W\xE4rmepumpe (fossil)";

} // namespace

bool NutzungGewaehlt(const TEEWaermeGEingaben& e, int m)
{
    // The order must follow TEEWaermeGMassnahme, because m is a number of that enumeration.
    const uint8_t n[EEWaermeGMassnahmen] = {e.CBNutzungStrahlung, e.CBNutzungBioGas, e.CBNutzungBioFluessig,
                                            e.CBNutzungBioFest,   e.CBNutzungGeo,    e.CBNutzungAbwaerme,
                                            e.CBNutzungKWK,       e.CBNutzungEnEV,   e.CBNutzungNahwaerme};
    return m >= 0 && m < EEWaermeGMassnahmen && n[m] != 0;
}

// NaN is tested by itself since it would pass the comparison with 0 and spoil the sum. There is no
// upper limit: 120 gives 1.2.
double AnteilAusProzent(double prozent) { return std::isnan(prozent) || prozent < 0 ? 0.0 : prozent / 100; }

// Kind 2 with hot water needs 4.0 - 0.2 = 3.8; kind -1 without it needs 3.5.
double ArbeitszahlMin(int art, bool warmwasser) { return (art > 1 ? 4.0 : 3.5) - (warmwasser ? 0.2 : 0.0); }

bool OhneZaehler(int art) { return art == 2 || art == 4; }

// 80 against 100 gives 20; 120 against 100 gives -20, which AnteilAusProzent turns into 0. The
// threshold keeps the division away from zero.
double Unterschreitung(double vorhanden, double zulaessig)
{
    return zulaessig > 0.001 ? (1 - vorhanden / zulaessig) * 100 : 0.0;
}

void TEEWaermeGPruefung::NutzungspflichtErmitteln()
{
    // Without a record both flags stay true, yet KombinationPruefen still answers -1.
    PflichtBesteht = AnforderungPruefen = true;
    if (!Daten) return;
    const TEEWaermeGEingaben& e = Daten->Eingaben;
    if (e.CBKleiner50qm || e.CBBefreitesGebaeude || e.CBAusnahme) PflichtBesteht = false;
    if (e.RGBaumassnahme == 2) PflichtBesteht = false;
    // CBDennochPruefen has the requirements examined although no duty exists.
    if (!PflichtBesteht && !e.CBDennochPruefen) AnforderungPruefen = false;
}

int TEEWaermeGPruefung::KombinationPruefen()
{
    // The results are cleared before the early return, so a -1 leaves no figures of an earlier
    // run.
    for (int m = 0; m < EEWaermeGMassnahmen; ++m) Anteil[m] = Erfuellungsgrad[m] = 0;
    for (int i = 0; i < 3; ++i) {
        GeoBezeichnung[i].clear();
        GeoAnteil[i] = GeoErfuellungsgrad[i] = 0;
    }
    for (int i = 0; i < 4; ++i) {
        AbwaermeBezeichnung[i].clear();
        AbwaermeAnteil[i] = AbwaermeErfuellungsgrad[i] = 0;
    }
    SummeErfuellungsgrad = 0;
    GeoAnzahl = AbwaermeAnzahl = AnzahlMassnahmen = 0;
    if (!AnforderungPruefen || !Daten) return -1;
    const TEEWaermeGEingaben& e = Daten->Eingaben;

    // A plant of measure 4 or 5 joins its list; when it counts, with its share and degree.
    auto anlage = [this](int m, const char* name, bool zaehlt, double prozent) {
        std::string* namen = m == mGeo ? GeoBezeichnung : AbwaermeBezeichnung;
        double* anteile = m == mGeo ? GeoAnteil : AbwaermeAnteil;
        double* grade = m == mGeo ? GeoErfuellungsgrad : AbwaermeErfuellungsgrad;
        int& anzahl = m == mGeo ? GeoAnzahl : AbwaermeAnzahl;
        // The lists hold three and four entries, as many as the cases below can add; another plant
        // needs a larger array.
        namen[anzahl] = name;
        // A plant that does not count is still listed, with share and degree 0 from the reset.
        if (zaehlt) {
            anteile[anzahl] = AnteilAusProzent(prozent);
            // 30 % with a Mindestanteil of 0.5 gives 0.3 / 0.5 = 0.6.
            grade[anzahl] = anteile[anzahl] / Mindestanteil[m];
            Anteil[m] += anteile[anzahl];
            Erfuellungsgrad[m] += grade[anzahl];
        }
        ++anzahl;
    };

    for (int m = 0; m < EEWaermeGMassnahmen; ++m) {
        if (!NutzungGewaehlt(e, m)) continue;
        ++AnzahlMassnahmen;
        double anteil = 0;
        // Set where anlage has already added up share and degree, which the assignment after the
        // switch would otherwise overwrite with 0.
        bool eigenerGrad = false;
        switch (m) {
        case mStrahlung:
            // On the collector route 0.03 of 0.04 required gives 0.75 * 0.15 = 0.1125, and the
            // division after the switch brings back 0.75.
            if (e.RGStrahlungDeckungsanteil == 0)
                anteil = AnteilAusProzent(e.EditStrahlungDeckungsanteil);
            else if (e.CBSolarKeymark && AperturGefordert > 0 && std::isfinite(AperturVorhanden))
                // Collector route: the degree is the ratio of existing to required aperture.
                anteil = AperturVorhanden / AperturGefordert * Mindestanteil[m];
            break;
        case mBioGas:
            if (e.CBGasBioKWKAnlage && (!e.CBGasBioErdgasqualitaet || (e.CBGasBioBesteTechnik && e.CBGasBioEE)))
                anteil = AnteilAusProzent(e.EditGasBioDeckungsanteil);
            break;
        case mBioFluessig:
            if (e.CBFluessigBioHeizkessel && !(e.CBFluessigBioNachV && !e.CBFluessigBioNachVErfuellt))
                anteil = AnteilAusProzent(e.EditFluessigBioDeckungsanteil);
            break;
        case mBioFest:
            if (e.CBFestBioBedingung1 && e.CBFestBioBedingung2 && e.CBFestBioBedingung3)
                anteil = AnteilAusProzent(e.EditFestBioDeckungsanteil);
            break;
        case mGeo:
            eigenerGrad = true;
            // Meters may be missing only for the kinds OhneZaehler names; the fossil pump below
            // has no such exemption.
            if (e.CBWP_elektrisch)
                anlage(m, WPElektrisch,
                       (e.CBWP_elektrischZaehler || OhneZaehler(e.cxCBWP_elektrischArt)) &&
                           e.EditWP_elektrischArbeitszahlVorh >= ArbeitszahlMinGeo,
                       e.EditWP_elektrischDeckungsanteil);
            if (e.CBWP_fossil)
                anlage(m, WPFossil, e.EditWP_fossilZaehler && e.EditWP_fossilArbeitszahlVorh >= ArbeitszahlMinFossil,
                       e.EditWP_fossilDeckungsanteil);
            if (e.CBWP_andere) anlage(m, "Anlage ohne W\xE4rmepumpe", true, e.EditWP_andereDeckungsanteil);
            break;
        case mAbwaerme:
            eigenerGrad = true;
            if (e.CBAbwaermeWP_elektrisch)
                anlage(m, WPElektrisch,
                       (e.CBAbwaermeWP_elektrischZaehler || OhneZaehler(e.cxCBAbwaermeWP_elektrischArt)) &&
                           e.EditAbwaermeWP_elektrischArbeitszahlVorh >= ArbeitszahlMinAbwaerme,
                       e.EditAbwaermeWP_elektrischDeckungsanteil);
            if (e.CBAbwaermeWP_fossil)
                anlage(m, WPFossil,
                       e.EditAbwaermeWP_fossilZaehler && e.EditAbwaermeWP_fossilArbeitszahlVorh >= ArbeitszahlMinFossil,
                       e.EditAbwaermeWP_fossilDeckungsanteil);
            if (e.CBAbwaermeRLTMitWRG)
                anlage(m, "RLT-Anlage mit WRG",
                       e.EditAbwaermeRLTMitWRGGradVorh >= WRGGradMin && e.EditAbwaermeRLTMitWRGLeistungszahl >= LeistungszahlMin,
                       e.EditAbwaermeRLTMitWRGDeckungsanteil);
            if (e.CBAbwaermeAndereAnlage)
                anlage(m, "Andere Anlage", e.CBAbwaermeWP_AndereAnlageStandDerTechnik != 0,
                       e.EditAbwaermeWP_AndereAnlageDeckungsanteil);
            break;
        case mKWK:
            if (e.CBKWKEffizienz) anteil = AnteilAusProzent(e.EditKWKDeckungsanteil);
            break;
        case mEnEV: {
            // The smaller undercut counts, the transmission's alone without a requirement on QP.
            double u = e.EditHTUnterschreitung;
            // 20 % on transmission and 10 % on QP count as 10 %: 0.1 / 0.15 gives a degree of
            // about 0.67.
            if (!e.CBEnEVQPKeineAnf && e.EditQPUnterschreitung < u) u = e.EditQPUnterschreitung;
            anteil = AnteilAusProzent(u);
            break;
        }
        case mNahwaerme:
            if (Daten->CBNahwaermeBescheinigung) anteil = 1.0;
            break;
        }
        if (!eigenerGrad) {
            Anteil[m] = anteil;
            Erfuellungsgrad[m] = anteil / Mindestanteil[m];
        }
        SummeErfuellungsgrad += Erfuellungsgrad[m];
    }
    // With no measure chosen the sum is 0 and so is the result.
    return SummeErfuellungsgrad >= 1.0 ? 1 : 0;
}
