#pragma once
// TConvert_InENV4: the step from EN_3.00 to EN_4.00. Only the project record changes its
// layout (a code moves into 4297 through a map); component and window records are copied,
// and the four summer-protection lists that EN_4.00 adds stay empty.

#include "upgrader/common/TUpgradeSchritt.h"
#include "upgrader/versions-600-en500/records/TProjektVersion10.h"
#include "upgrader/versions-600-en500/records/TProjektVersion11.h"

#include <cstdint>

class TConvert_InENV4 : public TUpgradeSchritt
{
public:
    TConvert_InENV4(const char* quelle, const char* ziel) : TUpgradeSchritt(quelle, ziel) {}
    // Path form: reads the EN_3.00 file; `neu` is filled only when it was read in full.
    [[nodiscard]] upgrade::Ergebnis ConvertGesamtProjekt(TGesamtProjektVersion11* neu, const char* pfad);
    void ConvertGesamtProjekt(TGesamtProjektVersion11* neu, const TGesamtProjektVersion10* alt);
    void ConvertProjekt(TProjektVersion11* neu, const TProjektVersion10* alt);

    // The code at 116 as 4297 of EN_4.00 holds it: 0, 1, 2, 3 become 5, 3, 2, 4, any other 0.
    static int16_t Projektcode(int16_t alt);
};
