#pragma once
// Climate of the moisture proof: the thaw (condensation) and the evaporation period,
// passed by value to a section's computations.

#include "core/ImageLayout.h"

#include <cstdint>

class TKlima {
public:
    int16_t Nachweisart;                // 0 the Glaser proof is computed, otherwise not
    int16_t Grenze05;                   // non-zero: condensate limit 0.5 instead of 1.0 kg/m2
    double ThetaInnenTau;               // inside, thaw period [°C]
    double ThetaInnenVerdunstung;       // inside, evaporation period [°C]
    double ThetaAussenTau;              // outside, thaw period [°C]
    double ThetaAussenVerdunstung;      // outside, evaporation period [°C]
    double TemperaturZusatz1;           // carried with the record [°C]
    double TemperaturZusatz2;           // carried with the record [°C]
    double ThetaOberflaecheVerdunstung; // prescribed outer surface, evaporation period [°C]
    double PhiInnenTau;                 // inside relative humidity, thaw period [-]
    double PhiInnenVerdunstung;         // inside relative humidity, evaporation period [-]
    double PhiAussenTau;                // outside relative humidity, thaw period [-]
    double PhiAussenVerdunstung;        // outside relative humidity, evaporation period [-]
    double DauerTau;                    // duration of the thaw period [h]
    double DauerVerdunstung;            // duration of the evaporation period [h]
    int16_t AussenluftVerdunstung;      // 0: evaporation period at the prescribed outer surface
                                        // temperature; otherwise at the outside air with Rse
    int16_t Eckformel;                  // corner formula: 0 the factor formula, else raised Rsi
    char Name[50];                      // name of the climate
    char Kommentar[50];                 // comment

    // The standard climate.
    TKlima();

    // Writes the standard values into every field.
    void StandardDefinition();

    static const image::Layout<TKlima, 212>& ImageLayout();
};
