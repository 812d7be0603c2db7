// The steps of this range in the table of the project upgrade: 8 to 12, from EN_6.00 to
// EN_11.00.

#include "upgrader/common/Schrittformen.h"
#include "upgrader/en06_en10/TConvert_InENV10.h"
#include "upgrader/en06_en10/TConvert_InENV7.h"
#include "upgrader/en06_en10/TConvert_InENV8.h"
#include "upgrader/en06_en10/TConvert_InENV9.h"
#include "upgrader/en06_en10/TConvert_InENVX2.h"

namespace {

using upgrade::Schrittformen;
using upgrade::TSchrittEintrag;

const TSchrittEintrag schritt8(8, Schrittformen<TConvert_InENV7, TGesamtProjektVersion13, TGesamtProjektVersion14>());
const TSchrittEintrag schritt9(9, Schrittformen<TConvert_InENV8, TGesamtProjektVersion14, TGesamtProjektVersion15>());
const TSchrittEintrag schritt10(10,
                                Schrittformen<TConvert_InENV9, TGesamtProjektVersion15, TGesamtProjektVersion16>());
const TSchrittEintrag schritt11(11,
                                Schrittformen<TConvert_InENV10, TGesamtProjektVersion16, TGesamtProjektVersion17>());
// The run ends in TGesamtProjektVersion18, the same record that BisEN11 fills.
const TSchrittEintrag schritt12(12,
                                Schrittformen<TConvert_InENVX2, TGesamtProjektVersion17, TGesamtProjektVersion18>());

} // namespace
