#pragma once
// TConvert_InENV5: the step from EN_4.00 to EN_5.00. Sections and component types take the
// records of EN_5.00 and EN_6.00 (the code at 58 remapped), placed components the EN_5.00
// record of the same layout; windows and the records of the current model are copied. The
// component-type conversion serves the component-library upgrade on its own as well: it
// uses nothing but its two records.

#include "upgrader/common/TUpgradeSchritt.h"
#include "upgrader/versions-600-en500/records/TProjektVersion11.h"
#include "upgrader/versions-600-en500/records/TProjektVersion12.h"

#include <cstdint>

class TConvert_InENV5 : public TUpgradeSchritt
{
public:
    TConvert_InENV5(const char* quelle, const char* ziel) : TUpgradeSchritt(quelle, ziel) {}
    // Path form: reads the EN_4.00 file; `neu` is filled only when it was read in full.
    [[nodiscard]] upgrade::Ergebnis ConvertGesamtProjekt(TGesamtProjektVersion12* neu, const char* pfad);
    void ConvertGesamtProjekt(TGesamtProjektVersion12* neu, const TGesamtProjektVersion11* alt);
    void ConvertProjekt(TProjektVersion12* neu, const TProjektVersion11* alt);
    void ConvertRBauteil(TRBauteilVersion13* neu, const TRBauteilVersion11* alt);
    void ConvertEinfachBauteil(TEinfachBauteilVersion13* neu, const TEinfachBauteilVersion11* alt);
    // Links the placement to the first component type of `projekt` with its type number;
    // the project's component types must be converted first.
    void ConvertPBauteil(TPBauteilVersion12* neu, const TPBauteilVersion11* alt, const TProjektVersion12* projekt);

    // The code at 58 of a component type: 0 becomes 2, anything else 1.
    static int16_t Bauteilcode(int16_t alt) { return alt == 0 ? 2 : 1; }
};
