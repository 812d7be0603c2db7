#pragma once
// Final energy of selected system combinations for existing residential buildings (2007),
// read at the two codes of the combination, the specific heating demand q_h [kWh/(m2 a)]
// and the usable area A_N [m2].

#include <cstdint>

class TSystemkombinationen {
public:
    // First byte, read by the callers: bits normtables::Ausserhalb and NichtVorhanden of
    // every look-up since construction.
    uint8_t AusserhalbBereich = 0;

    double q_HEEBerechnen(int code1, int code2, double q_h, double a_N); // final energy for heat [kWh/(m2 a)]
    double q_HHEEBerechnen(int code1, int code2, double a_N);            // auxiliary electricity [kWh/(m2 a)]
};
