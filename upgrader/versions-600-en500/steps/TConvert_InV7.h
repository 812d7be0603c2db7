#pragma once
// TConvert_InV7: the step from "6.00" to "7.00". Its material conversion also serves the
// material-library upgrade on its own: it uses nothing but its two records.

#include "upgrader/common/TUpgradeSchritt.h"
#include "upgrader/versions-600-en500/records/TBaustoffVersion6.h"
#include "upgrader/versions-600-en500/records/TBaustoffVersion7.h"

class TConvert_InV7 : public TUpgradeSchritt
{
public:
    TConvert_InV7(const char* quelle, const char* ziel) : TUpgradeSchritt(quelle, ziel) {}
    // The fields behind the old image (354 to 361) keep the values `neu` holds.
    void ConvertBaustoff(TBaustoffVersion7* neu, const TBaustoffVersion6* alt);
};
