// The steps of this range in the table of the project upgrade: 13 to 17, from EN_11.00 to
// EN_16.00.

#include "upgrader/common/Schrittformen.h"
#include "upgrader/en11-en15/TConvert_InENVX21.h"
#include "upgrader/en11-en15/TConvert_InENVX3.h"
#include "upgrader/en11-en15/TConvert_InENVX31.h"

namespace {

using upgrade::Schrittformen;
using upgrade::TSchrittEintrag;

// The step number is one below the file version code of its source: EN_11.00 has code 14 (11 + 3)
// and starts with step 13.
const TSchrittEintrag schritt13(13,
                                Schrittformen<TConvert_InENVX21, TGesamtProjektVersion18, TGesamtProjektVersion19>());
const TSchrittEintrag schritt14(14,
                                Schrittformen<TConvert_InENVX22, TGesamtProjektVersion19, TGesamtProjektVersion20>());
const TSchrittEintrag schritt15(15,
                                Schrittformen<TConvert_InENVX23, TGesamtProjektVersion20, TGesamtProjektVersion21>());
// The target record of each step is the source record of the next, so a new layout has to be
// changed in both neighbouring entries.
const TSchrittEintrag schritt16(16,
                                Schrittformen<TConvert_InENVX3, TGesamtProjektVersion21, TGesamtProjektVersion22>());
// Ends in TGesamtProjektVersion23, the same record that BisEN16 fills.
const TSchrittEintrag schritt17(17,
                                Schrittformen<TConvert_InENVX31, TGesamtProjektVersion22, TGesamtProjektVersion23>());

} // namespace
