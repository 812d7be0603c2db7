// The steps of this range in the table of the project upgrade: 11 and 12, from EN_9.00 to
// EN_11.00.

#include "upgrader/common/Schrittformen.h"
#include "upgrader/en06_en10/TConvert_InENV10.h"
#include "upgrader/en06_en10/TConvert_InENVX2.h"

namespace {

using upgrade::Schrittformen;
using upgrade::TSchrittEintrag;

const TSchrittEintrag schritt11(11,
                                Schrittformen<TConvert_InENV10, TGesamtProjektVersion16, TGesamtProjektVersion17>());
const TSchrittEintrag schritt12(12,
                                Schrittformen<TConvert_InENVX2, TGesamtProjektVersion17, TGesamtProjektVersion18>());

} // namespace
