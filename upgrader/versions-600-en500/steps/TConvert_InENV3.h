#pragma once
// TConvert_InENV3: the step from EN_2.00 to EN_3.00. Only the project record changes its
// layout (new fields inserted, a code raised by 1, three values set); component and window
// records are copied.

#include "upgrader/common/TUpgradeSchritt.h"
#include "upgrader/versions-600-en500/records/TProjektVersion10.h"
#include "upgrader/versions-600-en500/records/TProjektVersion9.h"

class TConvert_InENV3 : public TUpgradeSchritt
{
public:
    TConvert_InENV3(const char* quelle, const char* ziel) : TUpgradeSchritt(quelle, ziel) {}
    // Path form: reads the EN_2.00 file; `neu` is filled only when it was read in full.
    [[nodiscard]] upgrade::Ergebnis ConvertGesamtProjekt(TGesamtProjektVersion10* neu, const char* pfad);
    void ConvertGesamtProjekt(TGesamtProjektVersion10* neu, const TGesamtProjektVersion9* alt);
    void ConvertProjekt(TProjektVersion10* neu, const TProjektVersion9* alt);
};
