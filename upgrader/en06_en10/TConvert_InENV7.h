#pragma once
// TConvert_InENV7: the step from EN_6.00 to EN_7.00. The variant image grows by the plant
// fields of EN_7.00 (its codes renumbered by maps A to G), and the components of EN_6.00
// take the records that files carry from EN_7.00 to EN_19.00. Windows and the records of
// the current model are copied. The component-type conversion serves the component-library
// upgrade on its own as well: it uses nothing but its two records.

#include "upgrader/common/TUpgradeSchritt.h"
#include "upgrader/en06_en10/TGesamtProjektVersion13.h"
#include "upgrader/en06_en10/TGesamtProjektVersion14.h"
#include "upgrader/en16-en19/TRBauteilVersion26.h"

#include <cstdint>

class TConvert_InENV7 : public TUpgradeSchritt
{
public:
    TConvert_InENV7(const char* quelle, const char* ziel) : TUpgradeSchritt(quelle, ziel) {}
    // Path form: reads the EN_6.00 file; `neu` is filled only when it was read in full.
    [[nodiscard]] upgrade::Ergebnis ConvertGesamtProjekt(TGesamtProjektVersion14* neu, const char* pfad);
    void ConvertGesamtProjekt(TGesamtProjektVersion14* neu, const TGesamtProjektVersion13* alt);
    void ConvertProjekt(TProjektVersion14* neu, const TProjektVersion13* alt);
    void ConvertRBauteil(TRBauteilVersion26* neu, const TRBauteilVersion13* alt);
    void ConvertEinfachBauteil(TEinfachBauteilVersion26* neu, const TEinfachBauteilVersion13* alt);
    // Links the placement to the first component type of `projekt` with its type number;
    // the project's component types must be converted first.
    void ConvertPBauteil(TPBauteilVersion26* neu, const TPBauteilVersion13* alt, const TProjektVersion14* projekt);

    // The code maps of the step, each on the old value.
    static int16_t CodeGesamtprojekt(int16_t alt);
    static int16_t CodeA(int16_t alt);
    static int16_t CodeB(int16_t alt);
    static int16_t CodeC(int16_t alt);
    static int16_t CodeD(int16_t alt);
    static int16_t CodeE(int16_t alt);
    static int16_t CodeF(int16_t alt);
    static int16_t CodeG(int16_t alt);
};
