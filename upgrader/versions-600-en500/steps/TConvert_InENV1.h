#pragma once
// TConvert_InENV1: the step from "7.00" to EN_1.00. From here on materials and layers are
// the current TBaustoff and TSchicht, sections and component types those of
// TBauteilVersion11.h. The record conversions of materials, window types and component
// types also serve the library upgrades on their own: they use nothing but their two records.

#include "model/TBaustoffDatei.h"
#include "model/TFassade.h"
#include "records/TBaustoff.h"
#include "records/TSchicht.h"
#include "upgrader/common/Bibliotheksschritte.h"
#include "upgrader/common/TUpgradeSchritt.h"
#include "upgrader/versions-600-en500/records/TBaustoffVersion7.h"
#include "upgrader/versions-600-en500/records/TBauteilVersion11.h"
#include "upgrader/versions-600-en500/records/TBauteilVersion7.h"
#include "upgrader/versions-600-en500/records/TFensterVersion7.h"
#include "upgrader/versions-600-en500/records/TFensterVersion8.h"
#include "upgrader/versions-600-en500/records/TProjektVersion7.h"
#include "upgrader/versions-600-en500/records/TProjektVersion8.h"

#include <cstdint>

class TConvert_InENV1 : public TUpgradeSchritt
{
public:
    TConvert_InENV1(const char* quelle, const char* ziel) : TUpgradeSchritt(quelle, ziel) {}
    // The values the current material adds (105 to 121) keep those `neu` holds.
    void ConvertBaustoff(TBaustoff* neu, const TBaustoffVersion7* alt);
    void ConvertSchicht(TSchicht* neu, const TSchichtVersion7* alt);
    void ConvertEinfachBauteil(TEinfachBauteilVersion11* neu, const TEinfachBauteilVersion7* alt);
    // The component kind is recoded (Bauteilart11); the key's group and every placement
    // entry take the new kind.
    // The project is not used; the library upgrades pass none.
    void ConvertRBauteil(TRBauteilVersion11* neu, const TRBauteilVersion7* alt,
                         const TProjektVersion8* projekt = nullptr);
    // The placement entries take kind 10, the window of EN_1.00; the joint permeability
    // class and the glazing share come from the old values at 86 and 102.
    void ConvertRFenster(TRFensterVersion8* neu, const TRFensterVersion7* alt);
    // Link the placement to the first type of `projekt` with its type number (the project's
    // types must be converted first; without a project, or a type of that number, it has
    // none). The placement entries are copied as they are.
    void ConvertPBauteil(TPBauteilVersion11* neu, const TPBauteilVersion7* alt, const TProjektVersion8* projekt);
    void ConvertPFenster(TPFensterVersion8* neu, const TPFensterVersion7* alt, const TProjektVersion8* projekt);
    // The facade kind and orientation recoded; the placement entries copied as they are.
    void ConvertFassade(TFassade* neu, const TFassadeVersion7* alt);
    // Every list, then the kinds of every placement list and host reference re-keyed; the
    // location, heating and fuel of "7.00" are dropped.
    void ConvertProjekt(TProjektVersion8* neu, const TProjektVersion7* alt);
    // Path form: reads the "7.00" file; `neu` is filled only when it was read in full.
    [[nodiscard]] upgrade::Ergebnis ConvertGesamtProjekt(TGesamtProjektVersion8* neu, const char* pfad);
    // The texts of the first project describe the whole project.
    void ConvertGesamtProjekt(TGesamtProjektVersion8* neu, const TGesamtProjektVersion7* alt);

    // The EN_1.00 kind of a "7.00" kind, or -1 where the new record keeps its own.
    static int16_t Bauteilart11(int16_t art);
    // The joint permeability class from the old value at 86: 2 from 1.5 on, else 3.
    static int32_t Fugenklasse(double wert86) { return wert86 >= 1.5 ? 2 : 3; }
    // The EN_1.00 orientation code of a "7.00" one, or -1 where the new record keeps its own.
    static int16_t Orientierung(int16_t alt);

    // The material library upgrades (upgrader/versions-600-en500/libraries): the old file
    // of the slot read whole and converted in memory, a copy kept under a backup name, the
    // slot's file written once (upgrade::SlotUmstellen). 6.00 files: slots 0 to 2 (file
    // types 1, 2, 3); 7.00 files: slots 0 to 3 (1, 2, 3, 18).
    [[nodiscard]] upgrade::TUmstellergebnis ConvertBaustoffDateiV6_ENV1(TBaustoffDatei* datei, short slot);
    [[nodiscard]] upgrade::TUmstellergebnis ConvertBaustoffDateiV7_ENV1(TBaustoffDatei* datei, short slot);
};
