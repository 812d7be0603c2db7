#pragma once
// The certificate data of a variant that the stored image has no place for: what the user
// enters in the certificate data wizard besides the proofs, exceptions and exemptions and
// the KfW programme (those stay in the image at 31330 to 31787). The project file keeps
// them in a section of its own behind the variants (docs/decisions.md). Texts are
// zero-terminated Windows-1252.

#include <cstdint>

struct TAusweisEingaben {
    uint8_t AnlagenblaetterBeigefuegt = 0;          // plant calculation sheets attached
    uint8_t WaermebrueckenBerechnungBeigefuegt = 0; // thermal-bridge calculations attached
    uint8_t MessprotokollBeigefuegt = 0;            // airtightness measurement protocol attached
    uint8_t SommerschutzBerechnungBeigefuegt = 0;   // summer heat protection calculations attached
    uint8_t WohnflaecheAngegeben = 0;               // the optional living area is entered
    double Wohnflaeche = 0.0;                       // living area [m2]
    int16_t BeheizungWahl = 0;                      // the wizard's choice of the heating kind
    char BeheizungText[60] = {};                    // kind of heating
    int16_t WarmwasserWahl = 0;                     // the wizard's choice of the hot-water kind
    char WarmwasserText[50] = {};                   // kind of hot-water preparation
    uint8_t ErneuerbareWahl = 0;                    // the wizard's choice of the renewable kind
    char ErneuerbareText[50] = {};                  // kind of use of renewable energies
    double ErneuerbareAnteil = 0.0;                 // share of renewables in the heating demand [%]
    int16_t Lueftungsart = 0;                       // minimum air change: 0 windows, 1 mechanical, 2 other
    char LueftungsartText[50] = {};                 // the other kind
    uint8_t AnlagenwerteBerechnen = 0;              // plant values computed although heating kinds 1 to 4 exempt
};
