#pragma once
// TConvert_InENV10: the step from EN_9.00 to EN_10.00. Every element keeps its class and
// is copied; the variants take the new layout and each receives the whole project's first
// energy-carrier settings; two numbers of the whole project become decimal texts, and its
// flag at 5080 becomes the code at 43270.

#include "upgrader/common/TUpgradeSchritt.h"
#include "upgrader/en06_en10/TGesamtProjektVersion16.h"
#include "upgrader/en06_en10/TGesamtProjektVersion17.h"

#include <string>

class TConvert_InENV10 : public TUpgradeSchritt
{
public:
    TConvert_InENV10(const char* quelle, const char* ziel) : TUpgradeSchritt(quelle, ziel) {}
    // Path form: reads the EN_9.00 file; `neu` is filled only when it was read in full.
    [[nodiscard]] upgrade::Ergebnis ConvertGesamtProjekt(TGesamtProjektVersion17* neu, const char* pfad);
    void ConvertGesamtProjekt(TGesamtProjektVersion17* neu, const TGesamtProjektVersion16* alt);
    // neu: default-constructed. Its lists are replaced by copies of the old variant's.
    void ConvertProjekt(TProjektVersion17* neu, const TProjektVersion16* alt);
};

namespace upgrade {

// An old number as the decimal text of a 10-byte field: the whole part of the value held
// to the 32-bit range (NaN gives 0), written with "%d" and cut to 9 characters.
std::string GanzzahlText(double wert);

} // namespace upgrade
