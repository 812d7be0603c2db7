// The steps of the oldest range in the table of the project upgrade: 1 ("6.00" to "7.00"),
// 2 ("7.00" to EN_1.00), 3 (EN_1.00 to EN_2.00), 4 (EN_2.00 to EN_3.00), 5 (EN_3.00 to
// EN_4.00), 6 (EN_4.00 to EN_5.00) and 7 (EN_5.00 to EN_6.00), after which the steps of the
// EN_6.00 range go on.

#include "upgrader/common/Schrittformen.h"
#include "upgrader/versions-600-en500/steps/TConvert_InENV1.h"
#include "upgrader/versions-600-en500/steps/TConvert_InENV2.h"
#include "upgrader/versions-600-en500/steps/TConvert_InENV3.h"
#include "upgrader/versions-600-en500/steps/TConvert_InENV4.h"
#include "upgrader/versions-600-en500/steps/TConvert_InENV5.h"
#include "upgrader/versions-600-en500/steps/TConvert_InENV6.h"
#include "upgrader/versions-600-en500/steps/TConvert_InV7.h"

namespace {

using upgrade::Schrittformen;
using upgrade::TSchrittEintrag;

const TSchrittEintrag schritt1(1, Schrittformen<TConvert_InV7, TGesamtProjektVersion6, TGesamtProjektVersion7>());
const TSchrittEintrag schritt2(2, Schrittformen<TConvert_InENV1, TGesamtProjektVersion7, TGesamtProjektVersion8>());
const TSchrittEintrag schritt3(3, Schrittformen<TConvert_InENV2, TGesamtProjektVersion8, TGesamtProjektVersion9>());
const TSchrittEintrag schritt4(4, Schrittformen<TConvert_InENV3, TGesamtProjektVersion9, TGesamtProjektVersion10>());
const TSchrittEintrag schritt5(5, Schrittformen<TConvert_InENV4, TGesamtProjektVersion10, TGesamtProjektVersion11>());
const TSchrittEintrag schritt6(6, Schrittformen<TConvert_InENV5, TGesamtProjektVersion11, TGesamtProjektVersion12>());
const TSchrittEintrag schritt7(7, Schrittformen<TConvert_InENV6, TGesamtProjektVersion12, TGesamtProjektVersion13>());

} // namespace
