#pragma once
// Ventilation tables of DIN V 4701-10 annex C.2. Heat amounts and auxiliary energies in
// kWh/(m2 a), expenditure factors without unit. Tables C.2-2, C.2-3d, C.2-3f and C.2-3g are
// read at the double argument of their call; the others at their codes alone.

#include <cstdint>
#include <initializer_list>

class TLueftungsanlagen {
public:
    // First byte, read by the callers: bits normtables::Ausserhalb and NichtVorhanden of
    // every look-up since construction.
    uint8_t AusserhalbBereich = 0;

    TLueftungsanlagen() = default;

    double GetTabC2_1(int uebergabe, int regelung, int auslaesse); // transfer loss [kWh/(m2 a)]
    double GetTabC2_2(int lage, int anlagenart, double a_L);       // duct loss at the ventilated area a_L [m2] [kWh/(m2 a)]
    double GetTabC2_3a(int uebertrager, int stufe);                // heat credit [kWh/(m2 a)]
    double GetTabC2_3b(int hilfsart, int stufe);                   // fan auxiliary energy with heat exchanger [kWh/(m2 a)]
    double GetTabC2_3c(int hilfsart, int stufe);                   // fan auxiliary energy without heat exchanger [kWh/(m2 a)]
    double GetTabC2_3d(int spalte, int stufe, double q);           // heat of the heat recovery at the demand q [kWh/(m2 a)]
    double GetTabC2_3e(int ventilatorart);                         // expenditure factor of the heat recovery [-]
    double GetTabC2_3f(int spalte, int stufe, double q);           // heat of the air heater at the demand q [kWh/(m2 a)]
    double GetTabC2_3g(int erzeuger, double v);                    // expenditure factor of the air heater at the generator value v [-]
    double GetTabC2_4(int stufe);                                  // correction of the air change [kWh/(m2 a)]

private:
    double Tab(const char* name, std::initializer_list<int> codes, double spalte);
};
