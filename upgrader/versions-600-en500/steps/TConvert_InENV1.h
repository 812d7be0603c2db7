#pragma once
// TConvert_InENV1: the step from "7.00" to EN_1.00. From here on materials are the current
// TBaustoff. Its material conversion also serves the material-library upgrade on its own:
// it uses nothing but its two records.

#include "model/TBaustoffDatei.h"
#include "records/TBaustoff.h"
#include "upgrader/common/Bibliotheksschritte.h"
#include "upgrader/common/TUpgradeSchritt.h"
#include "upgrader/versions-600-en500/records/TBaustoffVersion7.h"

class TConvert_InENV1 : public TUpgradeSchritt
{
public:
    TConvert_InENV1(const char* quelle, const char* ziel) : TUpgradeSchritt(quelle, ziel) {}
    // The values the current material adds (105 to 121) keep those `neu` holds.
    void ConvertBaustoff(TBaustoff* neu, const TBaustoffVersion7* alt);

    // The material library upgrades (upgrader/versions-600-en500/libraries): the old file
    // of the slot read whole and converted in memory, a copy kept under a backup name, the
    // slot's file written once (upgrade::SlotUmstellen). 6.00 files: slots 0 to 2 (file
    // types 1, 2, 3); 7.00 files: slots 0 to 3 (1, 2, 3, 18).
    [[nodiscard]] upgrade::TUmstellergebnis ConvertBaustoffDateiV6_ENV1(TBaustoffDatei* datei, short slot);
    [[nodiscard]] upgrade::TUmstellergebnis ConvertBaustoffDateiV7_ENV1(TBaustoffDatei* datei, short slot);
};
