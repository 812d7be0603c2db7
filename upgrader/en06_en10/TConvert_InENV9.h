#pragma once
// TConvert_InENV9: the step from EN_8.00 to EN_9.00. The plant areas take the records that
// files keep up to EN_19.00: their energy carriers are renumbered and each carrier gains a
// CO2 equivalent behind its primary-energy factor. Every other element keeps its class and
// is copied; the variants and the whole project take the EN_9.00 layout.

#include "upgrader/common/TUpgradeSchritt.h"
#include "upgrader/en06_en10/TBereichV15.h"
#include "upgrader/en06_en10/TGesamtProjektVersion15.h"
#include "upgrader/en06_en10/TGesamtProjektVersion16.h"
#include "upgrader/en16-en19/TBereichV26.h"

#include <cstdint>

class TConvert_InENV9 : public TUpgradeSchritt
{
public:
    TConvert_InENV9(const char* quelle, const char* ziel) : TUpgradeSchritt(quelle, ziel) {}
    // Path form: reads the EN_8.00 file; `neu` is filled only when it was read in full.
    [[nodiscard]] upgrade::Ergebnis ConvertGesamtProjekt(TGesamtProjektVersion16* neu, const char* pfad);
    void ConvertGesamtProjekt(TGesamtProjektVersion16* neu, const TGesamtProjektVersion15* alt);
    // neu: default-constructed. Its lists are replaced by those of the old variant.
    void ConvertProjekt(TProjektVersion16* neu, const TProjektVersion15* alt);

    // neu: default-constructed. The number, the transfer block and the results; every
    // carrier code converted, its factor kept and its CO2 equivalent that of the converted
    // carrier from the standard-data library.
    static void ConvertTBereichHA(TBereichHAV26* neu, const TBereichHAV15* alt);
    static void ConvertTBereichTWW(TBereichTWWV26* neu, const TBereichTWWV15* alt);
    static void ConvertTBereichLA(TBereichLAV26* neu, const TBereichLAV15* alt);
};

// The EN_9.00 code of an EN_8.00 energy carrier (the low 16 bits of the argument): below 6
// unchanged, 6 to 11 two further on, 12 and above six further on; never 6, 7 or 14 to 17.
int16_t ConvertEnergietraegerCode(int code);
