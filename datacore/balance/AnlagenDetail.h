#pragma once
// Helpers shared by the detailed hot-water and ventilation procedures.

#include "normtables/TEmissionen.h"

#include <cstdint>

class TProjekt;

namespace anlagendetail {

constexpr double c = 0.001; // W to kW [kW/W]

// Standby loss q_B [-], efficiency eta [-] and auxiliary power P_H [W] of a hot-water boiler
// of an existing building by its kind (0 to 4), power class, the kinds of standard and
// low-temperature boilers, the higher efficiency line and its nominal power P [kW].
struct Kessel {
    double q_B, eta, P_H;
};
Kessel KesselBestand(int16_t art, int16_t klasse, int16_t standardAlt, int16_t ntArt, bool plus, double P);

// Emissions of one generator from its preset: per kWh of delivered heat when the preset says
// so (mode 1), else per kWh of final energy [kWh/a]; the flag comes with the preset.
void ErzeugerEmissionen(const TEmissionen& vorgabe, double waerme, double endenergie, TEmissionen& ergebnis);

} // namespace anlagendetail
