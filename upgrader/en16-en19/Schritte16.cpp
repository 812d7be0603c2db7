// The steps of this range in the table of the project upgrade: 18 to 21, from EN_16.00 into
// the current model.

#include "upgrader/common/Schrittformen.h"
#include "upgrader/en16-en19/TConvert_InENVX4.h"
#include "upgrader/en16-en19/TConvert_InENVX41.h"
#include "upgrader/en16-en19/TConvert_InENVX42.h"
#include "upgrader/en16-en19/TConvert_InENVX5.h"

namespace {

using upgrade::Schrittformen;
using upgrade::TSchrittEintrag;

const TSchrittEintrag schritt18(18,
                                Schrittformen<TConvert_InENVX4, TGesamtProjektVersion23, TGesamtProjektVersion24>());
const TSchrittEintrag schritt19(19,
                                Schrittformen<TConvert_InENVX41, TGesamtProjektVersion24, TGesamtProjektVersion25>());
const TSchrittEintrag schritt20(20,
                                Schrittformen<TConvert_InENVX42, TGesamtProjektVersion25, TGesamtProjektVersion26>());
const TSchrittEintrag schritt21(21, upgrade::LetzterSchritt<TConvert_InENVX5, TGesamtProjektVersion26>());

} // namespace
