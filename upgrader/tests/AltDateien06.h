#pragma once
// bau06::...: a project of EN_6.00 built in code by the meaning of its fields, for the
// fixtures of the tests: the elements of the EN_7.00 fixture, its components in the records
// of EN_6.00, and its plant data at their EN_6.00 places (codes before the maps of the step
// to EN_7.00). Files are written with alt::Projektdatei (12 counts).

#include "AltDateien07.h"

#include "upgrader/en06_en10/TGesamtProjektVersion13.h"

#include <memory>
#include <string>

namespace bau06 {

namespace kita {
using namespace bau07::kita;
inline constexpr uint32_t HeizcodeStelle = 1824;   // map C: 12 becomes 15
inline constexpr int16_t Heiztraeger06 = 12;
inline constexpr uint32_t HeizfaktorStelle = 1826;
inline constexpr uint32_t AnteileStelle = 7886;
inline constexpr uint32_t WassercodeStelle = 1902; // map C: 6 becomes 9
inline constexpr int16_t Wassertraeger06 = 6;
inline constexpr uint32_t LuftcodeStelle = 1968;   // map E: 5 becomes 12
inline constexpr int16_t Lufttraeger06 = 5;
inline constexpr uint32_t LuftfaktorStelle = 1970;
inline constexpr uint32_t SchalterStelle = 1790;   // the three plant switches
} // namespace kita

// The EN_7.00 records of the fixture back in those of EN_6.00 (the step's runs reversed).
std::unique_ptr<TRBauteilVersion13> RBauteil06(const TRBauteilVersion26& t);
std::unique_ptr<TPBauteilVersion13> PBauteil06(const TPBauteilVersion26& p);

std::unique_ptr<TProjektVersion13> VarianteEN6();
std::unique_ptr<TGesamtProjektVersion13> KitaEN6();

} // namespace bau06

namespace alt {

// One EN_6.00 variant: 12 counts (no plant areas, one take-off list), the image, the elements.
bool Variante(FILE* f, const TProjektVersion13& v);
bool Projektdatei(const std::string& pfad, const TGesamtProjektVersion13& g);

} // namespace alt
