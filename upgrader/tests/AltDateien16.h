#pragma once
// alt16::Projekt16, Projekt17, Projekt18: one project built in code in each of the layouts
// of EN_16.00, EN_17.00 and EN_18.00, by the meaning of its fields, for the fixtures of
// the tests (written as files with alt::Projektdatei). Each holds the variant "Bestand
// 2009" with an element of every kind the tracer follows; the EN_16.00 one also holds a
// second variant of the same name.

#include "AltDateien.h"

#include <memory>

namespace alt16 {

// What every fixture holds, for the checks in the current model.
inline constexpr const char* Beschreibung = "Neubau Kita";
inline constexpr const char* Anlagentext = "Brennwertkessel im Keller";
inline constexpr const char* Variantentext = "Beschreibung der Variante";
inline constexpr double Preis3 = 0.87;        // price of carrier 3 in the whole project [currency/unit]
inline constexpr double VariantenPreis0 = 0.07; // price of carrier 0 in the variant [currency/unit]
inline constexpr double InnenWinter = 19.5;   // inside air in winter [°C]
inline constexpr int16_t Klimaregion = 5;
inline constexpr int16_t Wetterstation = 7;
inline constexpr double Januar = -3.25;       // own outside temperature of January [°C]
inline constexpr double l_p = 4.8;            // panel edge of the placed window [m]

std::unique_ptr<TGesamtProjektVersion23> Projekt16();
std::unique_ptr<TGesamtProjektVersion24> Projekt17();
std::unique_ptr<TGesamtProjektVersion25> Projekt18();

} // namespace alt16
