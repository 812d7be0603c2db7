#pragma once
// Hot-water tables of DIN V 4701-10 annex C.1, read for one area. Losses and auxiliary
// energies in kWh/(m2 a), expenditure factors and shares without unit.

#include <cstdint>
#include <initializer_list>

class TTrinkwarmwasser {
public:
    // First byte, read by the callers: bits normtables::Ausserhalb and NichtVorhanden of
    // every look-up since construction.
    uint8_t AusserhalbBereich = 0;
    double A_N; // area the tables are read for [m2]

    explicit TTrinkwarmwasser(double a_N);

    double GetTabC1_2a(int verlust, int zirkulation, int ausserhalb); // distribution: 1 loss, 0 recoverable part [kWh/(m2 a)]
    double GetTabC1_2b(int zirkulation);                              // distribution auxiliary energy [kWh/(m2 a)]
    double GetTabC1_2c(int gruppe, int rueckgewinnbar);               // decentral groups: 0 loss, 1 recoverable part [kWh/(m2 a)]
    double GetTabC1_3a(int verlust, int ausserhalb, int speicherart); // storage: 1 loss, 0 recoverable part [kWh/(m2 a)]
    double GetTabC1_3b(int speicherart);                              // storage auxiliary energy [kWh/(m2 a)]
    double GetTabC1_4a(int schalter1, int schalter2);                 // solar share [-]
    double GetTabC1_4b(int kesselart, int aufwand);                   // boiler: 1 expenditure factor [-], 0 auxiliary [kWh/(m2 a)]
    double GetTabC1_4d(int zeile, int aufwand);                       // heat pump: 1 expenditure factor [-], 0 auxiliary [kWh/(m2 a)]

private:
    double Tab(const char* name, std::initializer_list<int> codes);
};
