#pragma once
// Plants of supplement 1 to DIN V 4701-10: the older edition (TAnlagenBeiblatt1) and the
// edition 2007-02 (TAnlagenBeiblatt1_2007). Read at the plant number, the specific heating
// demand q_h [kWh/(m2 a)] and the usable area A_N [m2].

#include <cstdint>

class TAnlagenBeiblatt1 {
public:
    // First byte, read by the callers: bits normtables::Ausserhalb and NichtVorhanden;
    // ePBerechnen clears it first, so that it tells about that call alone.
    uint8_t AusserhalbBereich = 0;

    double ePBerechnen(int anlage, double q_h, double a_N);     // plant expenditure factor e_P [-]
    double q_WEEBerechnen(int anlage, double q_h, double a_N);  // final energy for heat [kWh/(m2 a)]
    double q_HEEBerechnen(int anlage, double a_N);              // auxiliary electricity [kWh/(m2 a)]
};

class TAnlagenBeiblatt1_2007 {
public:
    // First byte, as in TAnlagenBeiblatt1.
    uint8_t AusserhalbBereich = 0;

    double ePBerechnen(int anlage, double q_h, double a_N);     // plant expenditure factor e_P [-]
    double q_WEEBerechnen(int anlage, double q_h, double a_N);  // final energy for heat [kWh/(m2 a)]
    double q_WEE2Berechnen(int anlage);                         // electric final energy for hot water [kWh/(m2 a)]
    double q_HEEBerechnen(int anlage, double q_h, double a_N);  // auxiliary electricity [kWh/(m2 a)]
    int Solaranlage(int anlage);                                // solar plant kind, 0 none (also when unknown)
};
