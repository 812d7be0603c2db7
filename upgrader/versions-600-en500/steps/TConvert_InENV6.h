#pragma once
// TConvert_InENV6: the step from EN_5.00 to EN_6.00. A window type is split over the window
// type, glazing and frame of TRFensterVersion21; placed windows and placed components take
// the records of EN_6.00; component types keep their layout. The window-type conversion
// serves the window-library upgrade on its own: it uses nothing but its two records.

#include "upgrader/common/TUpgradeSchritt.h"
#include "upgrader/en06_en10/TGesamtProjektVersion13.h"
#include "upgrader/versions-600-en500/records/TProjektVersion12.h"

#include <cstdint>

class TConvert_InENV6 : public TUpgradeSchritt
{
public:
    TConvert_InENV6(const char* quelle, const char* ziel) : TUpgradeSchritt(quelle, ziel) {}
    // Path form: reads the EN_5.00 file; `neu` is filled only when it was read in full.
    [[nodiscard]] upgrade::Ergebnis ConvertGesamtProjekt(TGesamtProjektVersion13* neu, const char* pfad);
    void ConvertGesamtProjekt(TGesamtProjektVersion13* neu, const TGesamtProjektVersion12* alt);
    void ConvertProjekt(TProjektVersion13* neu, const TProjektVersion12* alt);
    void ConvertRFenster(TRFensterVersion21* neu, const TRFensterVersion12* alt);
    // Link the placement to the first type of `projekt` with its type number; the project's
    // types must be converted first. Without a project the placement has no type.
    void ConvertPFenster(TPFensterVersion21* neu, const TPFensterVersion12* alt, const TProjektVersion13* projekt);
    void ConvertPBauteil(TPBauteilVersion13* neu, const TPBauteilVersion12* alt, const TProjektVersion13* projekt);

    // The code at 147 of a window type, as 1746 of EN_6.00 holds it: 1 and up gain 1.
    static int16_t Fenstercode(int16_t alt) { return alt > 0 && alt < INT16_MAX ? static_cast<int16_t>(alt + 1) : alt; }
};
