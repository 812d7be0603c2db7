#pragma once
// TConvert_InENVX31: the step from EN_15.00 to EN_16.00 (TGesamtProjektVersion22 into
// TGesamtProjektVersion23). Both versions keep their variants in one layout
// (TProjektVersion23); each is copied and given the air-change rate of the rule below.

#include "upgrader/common/TUpgradeSchritt.h"
#include "upgrader/en11-en15/TGesamtProjektVersion21.h"
#include "upgrader/en16-en19/TGesamtProjektVersion23.h"
#include "upgrader/en16-en19/TProjektVersion23.h"

class TConvert_InENVX31 : public TUpgradeSchritt {
public:
    TConvert_InENVX31(const char* quelle, const char* ziel) : TUpgradeSchritt(quelle, ziel) {}

    // Path form: reads the EN_15.00 file and fills `neu` only when it was read in full.
    [[nodiscard]] upgrade::Ergebnis ConvertGesamtProjekt(TGesamtProjektVersion23* neu, const char* pfad);
    // Memory form: `neu` freshly constructed, its variant list empty.
    void ConvertGesamtProjekt(TGesamtProjektVersion23* neu, const TGesamtProjektVersion22* alt);
};

namespace upgrade {
// The air-change rate [1/h] an EN_15.00 variant gets on its way to EN_16.00: 0.7, or 0.6
// with the flag at 10561, or 1.0 with the setting at 197 and the flag at 10562 (which wins).
double LuftwechselEN16(const TProjektVersion23& v);
} // namespace upgrade
