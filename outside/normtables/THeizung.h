#pragma once
// Heating tables of DIN V 4701-10 annex C.3, read for one area. Losses and auxiliary
// energies in kWh/(m2 a), expenditure factors without unit.

#include <cstdint>
#include <initializer_list>

class THeizung {
public:
    // First byte, read by the callers: bits normtables::Ausserhalb and NichtVorhanden of
    // every look-up since construction.
    uint8_t AusserhalbBereich = 0;
    double A_N; // area the tables are read for [m2]

    explicit THeizung(double a_N);

    double GetTabC3_1(int uebergabe, int lage, int regler);             // transfer loss [kWh/(m2 a)]
    double GetTabC3_2ab(int innen, int straengeInnen, int systemtemperatur); // distribution loss [kWh/(m2 a)]
    double GetTabC3_2c(int pumpeUngeregelt, int systemtemperatur);      // distribution auxiliary energy [kWh/(m2 a)]
    double GetTabC3_3(int ausserhalb, int temperatur);                  // buffer storage loss [kWh/(m2 a)]
    double GetTabC3_3_q_sHE();                                          // buffer storage auxiliary energy [kWh/(m2 a)]
    double GetTabC3_4b_oben(int art, int hilfsenergie);                 // boiler, upper part: 0 expenditure factor [-], 1 auxiliary [kWh/(m2 a)]
    double GetTabC3_4b_unten(int art, int hilfsenergie);                // boiler, lower part: the same
    double GetTabC3_4c(int art, int variante);                          // heat pump expenditure factor [-]
    double GetTabC3_4cHilfsenergie(int art, int variante);              // heat pump auxiliary energy [kWh/(m2 a)]
    double GetTabC3_4f(int art);                                        // wood firing expenditure factor [-]
    double GetTabC3_4g(int art);                                        // wood firing auxiliary energy [kWh/(m2 a)]

private:
    double Tab(const char* name, std::initializer_list<int> codes);
};
