#pragma once
// TConvert_InENV8: the step from EN_7.00 to EN_8.00. The plant data leave the variant image
// for the three plant areas that every new EN_8.00 variant holds (one heating, one hot-water
// and one ventilation area, "Bereich 1"); every other element keeps its class and is copied.

#include "upgrader/common/TUpgradeSchritt.h"
#include "upgrader/en06_en10/TGesamtProjektVersion14.h"
#include "upgrader/en06_en10/TGesamtProjektVersion15.h"

class TConvert_InENV8 : public TUpgradeSchritt
{
public:
    TConvert_InENV8(const char* quelle, const char* ziel) : TUpgradeSchritt(quelle, ziel) {}
    // Path form: reads the EN_7.00 file; `neu` is filled only when it was read in full.
    [[nodiscard]] upgrade::Ergebnis ConvertGesamtProjekt(TGesamtProjektVersion15* neu, const char* pfad);
    void ConvertGesamtProjekt(TGesamtProjektVersion15* neu, const TGesamtProjektVersion14* alt);
    // neu: default-constructed, with its three plant areas, which the old plant data fill.
    void ConvertProjekt(TProjektVersion15* neu, const TProjektVersion14* alt);
};
