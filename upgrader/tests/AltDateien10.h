#pragma once
// bau10::...: projects of EN_9.00 and EN_10.00 built in code by the meaning of their fields,
// for the fixtures of the tests: the elements of the EN_19.00 builders (their records are
// the same from EN_9.00 on) with the EN_14.00 windows, in the variants of these versions.
// Files are written with alt::Projektdatei, the inverse of the readers.

#include "AltDateien11.h"

#include "upgrader/en06_en10/TGesamtProjektVersion16.h"
#include "upgrader/en06_en10/TGesamtProjektVersion17.h"

#include <memory>

namespace bau10 {

namespace kita {
using namespace bau11::kita;
inline constexpr const char* Beschreibung2 = "Bauherr: Gemeinde"; // second set of description texts
inline constexpr const char* Freitext = "Kita mit zwei Gruppen";
} // namespace kita

// The fixture variant in the layout of EN_9.00 or EN_10.00.
std::unique_ptr<TProjektVersion16> VarianteEN9();
std::unique_ptr<TProjektVersion17> VarianteEN10();

// The fixture project in EN_9.00 and EN_10.00 (the whole project's first energy-carrier
// settings of EN_10.00 carry the gas price).
std::unique_ptr<TGesamtProjektVersion16> KitaEN9();
std::unique_ptr<TGesamtProjektVersion17> KitaEN10();

} // namespace bau10
