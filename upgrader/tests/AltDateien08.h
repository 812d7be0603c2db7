#pragma once
// bau08::...: a project of EN_8.00 built in code by the meaning of its fields, for the
// fixtures of the tests: the elements of the EN_19.00 builders and the EN_14.00 windows
// (their records are the same in EN_8.00), with plant areas of EN_8.00's own records.
// Files are written with alt::Projektdatei, the inverse of the readers.

#include "AltDateien10.h"

#include "upgrader/en06_en10/TGesamtProjektVersion15.h"

#include <memory>

namespace bau08 {

// What the plant areas of the fixture hold, in EN_8.00 codes and in those of EN_9.00 on.
namespace kita {
using namespace bau10::kita;
inline constexpr const char* Heizung = "Heizung";
inline constexpr int16_t Heiztraeger = 15;       // first carrier of the heating (own values) ...
inline constexpr int16_t HeiztraegerNeu = 21;    // ... from EN_9.00 on
inline constexpr double Heizfaktor = 1.2;        // its primary-energy factor [-]
inline constexpr int16_t Zweittraeger = 6;       // second carrier of the heating ...
inline constexpr int16_t ZweittraegerNeu = 8;
inline constexpr double Anteile[3] = {0.7, 0.3, 0.0}; // shares of the three generators [-]
inline constexpr const char* Warmwasser = "Warmwasser";
inline constexpr int16_t Wassertraeger = 11;     // first carrier of the hot water ...
inline constexpr int16_t WassertraegerNeu = 13;
inline constexpr const char* Lueftung = "L\xfc" "ftung";
inline constexpr int16_t Lufttraeger = 16;       // first carrier of the ventilation ...
inline constexpr int16_t LufttraegerNeu = 22;
inline constexpr double Luftfaktor = 2.7;
} // namespace kita

// The fixture variant in the layout of EN_8.00 and the fixture project.
std::unique_ptr<TProjektVersion15> VarianteEN8();
std::unique_ptr<TGesamtProjektVersion15> KitaEN8();

} // namespace bau08
