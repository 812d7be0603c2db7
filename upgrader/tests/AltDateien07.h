#pragma once
// bau07::...: a project of EN_7.00 built in code by the meaning of its fields, for the
// fixtures of the tests: the elements of the EN_9.00 fixture (their records are the same in
// EN_7.00) and plant data at their places in the variant image, where EN_7.00 keeps them.
// Files are written with alt::Projektdatei07, the inverse of the reader (13 counts).

#include "AltDateien08.h"

#include "upgrader/en06_en10/TGesamtProjektVersion14.h"

#include <memory>
#include <string>

namespace bau07 {

// The plant data of the fixture at their offsets in the EN_7.00 variant image, and what the
// current model holds of them (codes of EN_9.00 on).
namespace kita {
using namespace bau10::kita;
inline constexpr uint32_t HeizcodeStelle = 1945;      // first heating carrier
inline constexpr int16_t Heiztraeger = 15;            // own values ...
inline constexpr int16_t HeiztraegerNeu = 21;
inline constexpr uint32_t HeizfaktorStelle = 1947;    // its primary-energy factor
inline constexpr double Heizfaktor = 1.15;
inline constexpr uint32_t AnteileStelle = 9437;       // shares of the three generators
inline constexpr double Anteile[3] = {0.6, 0.4, 0.0};
inline constexpr uint32_t WassercodeStelle = 2053;    // first hot-water carrier
inline constexpr int16_t Wassertraeger = 9;
inline constexpr int16_t WassertraegerNeu = 11;
inline constexpr uint32_t LuftcodeStelle = 2119;      // first ventilation carrier
inline constexpr int16_t Lufttraeger = 12;
inline constexpr int16_t LufttraegerNeu = 18;
inline constexpr uint32_t LuftfaktorStelle = 2121;
inline constexpr double Luftfaktor = 2.4;
} // namespace kita

std::unique_ptr<TProjektVersion14> VarianteEN7();
std::unique_ptr<TGesamtProjektVersion14> KitaEN7();

} // namespace bau07

namespace alt {

// One EN_7.00 variant: 13 counts (no plant areas), the image, the elements.
bool Variante07(FILE* f, const TProjektVersion14& v);
// An EN_7.00 project file: header, variant count, whole-project image, the variants.
bool Projektdatei(const std::string& pfad, const TGesamtProjektVersion14& g);

} // namespace alt
