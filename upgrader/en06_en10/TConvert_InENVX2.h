#pragma once
// TConvert_InENVX2: the step from EN_10.00 to EN_11.00, a change of layout only: every
// value it carries is copied as bytes or as a text; the fields that EN_11.00 adds keep the
// new records' presets, each variant's climate-data object is made anew, its lists are
// copied element by element and its placements linked to the copied types.

#include "upgrader/common/TUpgradeSchritt.h"
#include "upgrader/en06_en10/TGesamtProjektVersion17.h"
#include "upgrader/en11-en15/TGesamtProjektVersion18.h"

class TConvert_InENVX2 : public TUpgradeSchritt
{
public:
    TConvert_InENVX2(const char* quelle, const char* ziel) : TUpgradeSchritt(quelle, ziel) {}
    // Path form: reads the EN_10.00 file; `neu` is filled only when it was read in full.
    [[nodiscard]] upgrade::Ergebnis ConvertGesamtProjekt(TGesamtProjektVersion18* neu, const char* pfad);
    void ConvertGesamtProjekt(TGesamtProjektVersion18* neu, const TGesamtProjektVersion17* alt);
    // neu: default-constructed. Its lists are replaced by copies of the old variant's.
    void ConvertProjekt(TProjektVersion21* neu, const TProjektVersion17* alt);
};
