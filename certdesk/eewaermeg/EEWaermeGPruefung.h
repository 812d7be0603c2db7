#pragma once
// The renewable-heat act check on the record: whether the obligation exists, and for each of
// the nine measures the share of the heat demand that counts and its degree of fulfilment
// (share / required share); the obligation is met when the degrees of the chosen measures
// add up to at least 1. The form (TFormEEWaermeG) derives the aperture ratios and the
// minimum performance factors of its heat pumps from its edits and keeps them here; the
// check itself reads only the record and these members.

#include "entry/TEEWaermeGDaten.h"

#include <string>

// Measures by number: 0 to 4 renewable energies, 5 to 8 substitute measures.
enum TEEWaermeGMassnahme { mStrahlung, mBioGas, mBioFluessig, mBioFest, mGeo, mAbwaerme, mKWK, mEnEV, mNahwaerme };
constexpr int EEWaermeGMassnahmen = 9;

class TEEWaermeGPruefung {
public:
    TEEWaermeGDaten* Daten = nullptr;

    bool PflichtBesteht = false;
    bool AnforderungPruefen = false;
    double Mindestanteil[EEWaermeGMassnahmen] = {0.15, 0.30, 0.5, 0.5, 0.5, 0.5, 0.5, 0.15, 1.0};
    double Anteil[EEWaermeGMassnahmen] = {};
    double Erfuellungsgrad[EEWaermeGMassnahmen] = {};
    std::string GeoBezeichnung[3];
    double GeoAnteil[3] = {}, GeoErfuellungsgrad[3] = {};
    int GeoAnzahl = 0;
    std::string AbwaermeBezeichnung[4];
    double AbwaermeAnteil[4] = {}, AbwaermeErfuellungsgrad[4] = {};
    int AbwaermeAnzahl = 0;
    double SummeErfuellungsgrad = 0;
    int AnzahlMassnahmen = 0;
    double AperturGefordert = 0; // [m2 per m2 of useful area]
    double AperturVorhanden = 0;
    bool AperturAusreichend = false;
    double ArbeitszahlMinGeo = 0, ArbeitszahlMinAbwaerme = 0;
    double ArbeitszahlMinFossil = 1.2;
    double WRGGradMin = 70.0;       // [%]
    double LeistungszahlMin = 10.0;

    // PflichtBesteht and AnforderungPruefen from the record.
    void NutzungspflichtErmitteln();
    // -1 when the requirements are not examined, 1 when the chosen measures meet the
    // obligation together, 0 when not; fills the shares, degrees, plant lists and sums.
    int KombinationPruefen();
};

// The measure is used (its check box on the use page).
bool NutzungGewaehlt(const TEEWaermeGEingaben& e, int m);
// A percentage as a fraction; below 0 or no number counts as 0.
double AnteilAusProzent(double prozent);
// The minimum annual performance factor of an electric heat pump of the kind (index of the
// kinds' list, -1 for none) with or without hot water by the pump: 3.5, ground and water
// pumps and others (above 1) 4.0, each 0.2 less with hot water.
double ArbeitszahlMin(int art, bool warmwasser);
// Whether an electric heat pump of the kind needs no meters (flow temperature up to 35 C).
bool OhneZaehler(int art);
// The percentage by which `vorhanden` undercuts `zulaessig`; 0 for a maximum of 0.001 or less.
double Unterschreitung(double vorhanden, double zulaessig);
