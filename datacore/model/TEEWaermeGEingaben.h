#pragma once
// The renewable-heat check's inputs of a variant (513 bytes of its image from 33,424): the
// certificate module's form edits them and envelo stores them back; datacore keeps them
// unchanged. The names are those of the form's controls.
//
// Image (little-endian, no padding), offsets within the block:
//     0 int16 x 3 issue date (year, month, day)   7 int32 kind of building measure
//    11..13       exemptions                      14, 18 int32 exemption choices
//    22..32       check anyway, signature file, the nine ways of use
//    33..165      solar, biogas, liquid and solid biomass, heat pumps
//   166 char[100] other heat-pump kind            266..341 waste heat
//   342 char[100] other waste-heat plant          442..458 combined heat and power
//   459..510      EnEV comparison values           511 non-residential  512 no requirement

#include "core/ImageLayout.h"

#include <cstdint>

struct TEEWaermeGEingaben {
    int16_t DateTimeAusstell[3]; // issue date: year, month, day
    uint8_t CBAktDatum;          // issue date is always today
    int32_t RGBaumassnahme;
    uint8_t CBKleiner50qm;
    uint8_t CBBefreitesGebaeude;
    uint8_t CBAusnahme;
    int32_t CBoxGebaeudeBefreit;
    int32_t CBoxAusnahme;
    uint8_t CBDennochPruefen;
    uint8_t CBUnterschriftdatei;
    uint8_t CBNutzungStrahlung;
    uint8_t CBNutzungBioGas;
    uint8_t CBNutzungBioFluessig;
    uint8_t CBNutzungBioFest;
    uint8_t CBNutzungGeo;
    uint8_t CBNutzungAbwaerme;
    uint8_t CBNutzungKWK;
    uint8_t CBNutzungEnEV;
    uint8_t CBNutzungNahwaerme;
    int32_t RGStrahlungDeckungsanteil;
    double EditStrahlungDeckungsanteil;
    int32_t RBStrahlungWohngebaeude;
    double EditStrahlungAperturflaeche;
    int32_t RG_A_N_Kalorium; // 0: the A_N entered below, otherwise the calculated one
    double EditStrahlungA_N;
    uint8_t CBSolarKeymark;
    double EditGasBioDeckungsanteil;
    uint8_t CBGasBioKWKAnlage;
    int32_t RGGasBioBescheinigung;
    uint8_t CBGasBioErdgasqualitaet;
    uint8_t CBGasBioBesteTechnik;
    uint8_t CBGasBioEE;
    double EditFluessigBioDeckungsanteil;
    uint8_t CBFluessigBioHeizkessel;
    int32_t RGFluessigBioBescheinigung;
    uint8_t CBFluessigBioNachV;
    uint8_t CBFluessigBioNachVErfuellt;
    double EditFestBioDeckungsanteil;
    uint8_t CBFestBioBedingung1;
    uint8_t CBFestBioBedingung2;
    uint8_t CBFestBioBedingung3;
    int32_t RGFestBioBescheinigung;
    uint8_t CBWP_elektrisch;
    uint8_t CBWP_fossil;
    uint8_t CBWP_andere;
    double EditWP_elektrischDeckungsanteil;
    int32_t cxCBWP_elektrischArt;
    uint8_t CBWP_elektrischWW;
    uint8_t CBWP_elektrischZaehler;
    double EditWP_elektrischArbeitszahlVorh;
    double EditWP_fossilDeckungsanteil;
    uint8_t EditWP_fossilZaehler;
    double EditWP_fossilArbeitszahlVorh;
    double EditWP_andereDeckungsanteil;
    char EditWP_andereBezeichnung[100]; // at most 99 characters
    uint8_t CBAbwaermeWP_elektrisch;
    uint8_t CBAbwaermeWP_fossil;
    uint8_t CBAbwaermeRLTMitWRG;
    uint8_t CBAbwaermeAndereAnlage;
    double EditAbwaermeWP_elektrischDeckungsanteil;
    int32_t cxCBAbwaermeWP_elektrischArt;
    uint8_t CBAbwaermeWP_elektrischWW;
    uint8_t CBAbwaermeWP_elektrischZaehler;
    double EditAbwaermeWP_elektrischArbeitszahlVorh;
    double EditAbwaermeWP_fossilDeckungsanteil;
    uint8_t EditAbwaermeWP_fossilZaehler;
    double EditAbwaermeWP_fossilArbeitszahlVorh;
    double EditAbwaermeRLTMitWRGDeckungsanteil;
    double EditAbwaermeRLTMitWRGGradVorh;
    double EditAbwaermeRLTMitWRGLeistungszahl;
    double EditAbwaermeWP_AndereAnlageDeckungsanteil;
    uint8_t CBAbwaermeWP_AndereAnlageStandDerTechnik;
    char EditAbwaerme_andereBezeichnung[100]; // at most 99 characters
    double EditKWKDeckungsanteil;
    uint8_t CBKWKEffizienz;
    int32_t RGKWKAnlagenbetreiber;
    int32_t RGKWKBescheinigung;
    int32_t RGEnEV; // 0: the EnEV values come from the calculation
    double EditQPVorhanden;
    double EditQPZulaessig;
    double EditQPUnterschreitung;
    double EditHTVorhanden;
    double EditHTZulaessig;
    double EditHTUnterschreitung;
    uint8_t CBNichtwohngebaeude; // derived by envelo on every run, never stored back
    uint8_t CBEnEVQPKeineAnf;

    static const image::Layout<TEEWaermeGEingaben, 513>& ImageLayout();
};

// Copies the inputs field by field; the two texts with at most 99 characters and a
// terminating zero. `mitNichtwohngebaeude` false leaves the target's flag as it is.
void EEWaermeGKopieren(const TEEWaermeGEingaben& von, TEEWaermeGEingaben& nach, bool mitNichtwohngebaeude = true);
