#pragma once
// TConvert_InV7: the step from "6.00" to "7.00". The record conversions of materials,
// window types and component types (with their sections and layers) also serve the
// library upgrades on their own: they use nothing but their two records.

#include "upgrader/common/TUpgradeSchritt.h"
#include "upgrader/versions-600-en500/records/TBaustoffVersion6.h"
#include "upgrader/versions-600-en500/records/TBaustoffVersion7.h"
#include "upgrader/versions-600-en500/records/TBauteilVersion7.h"
#include "upgrader/versions-600-en500/records/TFensterVersion7.h"
#include "upgrader/versions-600-en500/records/TProjektVersion7.h"

#include <cstdint>

class TConvert_InV7 : public TUpgradeSchritt
{
public:
    TConvert_InV7(const char* quelle, const char* ziel) : TUpgradeSchritt(quelle, ziel) {}
    // The fields behind the old image (354 to 361) keep the values `neu` holds.
    void ConvertBaustoff(TBaustoffVersion7* neu, const TBaustoffVersion6* alt);
    void ConvertSchicht(TSchichtVersion7* neu, const TSchichtVersion6* alt);
    void ConvertEinfachBauteil(TEinfachBauteilVersion7* neu, const TEinfachBauteilVersion6* alt);
    // The component kind is recoded (Bauteilart7); the key's group and every placement
    // entry take the new kind.
    void ConvertRBauteil(TRBauteilVersion7* neu, const TRBauteilVersion6* alt);
    // The placement entries take kind 11, the window of "7.00".
    void ConvertRFenster(TRFensterVersion7* neu, const TRFensterVersion6* alt);
    // The placement entries are copied as they are (the project re-keys them).
    void ConvertFassade(TFassadeVersion7* neu, const TFassadeVersion6* alt);
    // Link the placement to the first type of `projekt` with its type number (the project's
    // types must be converted first; without a project, or a type of that number, it has
    // none). The placement entries are copied as they are.
    void ConvertPBauteil(TPBauteilVersion7* neu, const TPBauteilVersion6* alt, const TProjektVersion7* projekt);
    void ConvertPFenster(TPFensterVersion7* neu, const TPFensterVersion6* alt, const TProjektVersion7* projekt);
    // Every list, then the kinds of every placement list and host reference re-keyed.
    void ConvertProjekt(TProjektVersion7* neu, const TProjektVersion6* alt);
    // Path form: reads the "6.00" file; `neu` is filled only when it was read in full.
    [[nodiscard]] upgrade::Ergebnis ConvertGesamtProjekt(TGesamtProjektVersion7* neu, const char* pfad);
    void ConvertGesamtProjekt(TGesamtProjektVersion7* neu, const TGesamtProjektVersion6* alt);

    // The "7.00" coding of a component kind, from the old kind, sub-kind and the value at
    // 431, written into the new image's kind (66), byte 68 and the int16 at 69, 71 and 73;
    // what a case does not name keeps the value it has.
    struct TArt7
    {
        int16_t Art;
        uint8_t Wert68;
        int16_t Wert69, Wert71, Wert73;
    };
    static TArt7 Bauteilart7(int16_t art, int16_t unterart, int16_t wert431, TArt7 vorgabe);
};
