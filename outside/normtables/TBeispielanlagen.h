#pragma once
// Example plants, read at the plant number, the specific heating demand q_h [kWh/(m2 a)]
// and the usable area A_N [m2].

#include <cstdint>

class TBeispielanlagen {
public:
    // First byte, read by the callers: bits normtables::Ausserhalb and NichtVorhanden;
    // ePBerechnen clears it first, so that it tells about that call alone.
    uint8_t AusserhalbBereich = 0;

    double ePBerechnen(int anlage, double q_h, double a_N);     // plant expenditure factor e_P [-]
    double q_WEEBerechnen(int anlage, double q_h, double a_N);  // final energy for heat [kWh/(m2 a)]
    double q_HEEBerechnen(int anlage, double a_N);              // auxiliary electricity [kWh/(m2 a)]
};
