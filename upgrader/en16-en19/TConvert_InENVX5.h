#pragma once
// TConvert_InENVX5: the last step of every upgrade chain, from a whole project of EN_19.00
// (TGesamtProjektVersion26 with TProjektVersion26 variants) into the current TGesamtProjekt
// with TProjekt variants, with the converters of the component and plant-area records.
//
// Every converter fills a record that its caller has just built with the default
// constructor; whatever the converter does not write keeps that constructor's value. The
// old records are only read.

#include "model/TBereichHA.h"
#include "model/TBereichLA.h"
#include "model/TBereichTWW.h"
#include "model/TBauteilDatei.h"
#include "model/TGesamtProjekt.h"
#include "model/TPBauteil.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "records/TEinfachBauteil.h"
#include "upgrader/common/Bibliotheksschritte.h"
#include "upgrader/common/TUpgradeSchritt.h"
#include "upgrader/en16-en19/TBereichV26.h"
#include "upgrader/en16-en19/TGesamtProjektVersion26.h"
#include "upgrader/en16-en19/TProjektVersion26.h"
#include "upgrader/en16-en19/TRBauteilVersion26.h"

class TConvert_InENVX5 : public TUpgradeSchritt {
public:
    // quelle: the source path; ziel: the name the upgraded project is saved under.
    TConvert_InENVX5(const char* quelle, const char* ziel) : TUpgradeSchritt(quelle, ziel) {}

    // Path form: reads the EN_19.00 file and fills `neu` from it only when it was read in
    // full. Returns the reader's status (upgrade::Gelesen, Unlesbar, Abgeschnitten or the
    // code of an older file); on any status but Gelesen `neu` stays as it was.
    [[nodiscard]] upgrade::Ergebnis ConvertGesamtProjekt(TGesamtProjekt* neu, const char* pfad);
    // Memory form: `neu` freshly constructed, its variant list empty.
    void ConvertGesamtProjekt(TGesamtProjekt* neu, const TGesamtProjektVersion26* alt);
    // `neu` straight from TProjekt::TProjekt().
    void ConvertProjekt(TProjekt* neu, const TProjektVersion26* alt);

    void ConvertEinfachBauteil(TEinfachBauteil* neu, const TEinfachBauteilVersion26* alt);
    void ConvertRBauteil(TRBauteil* neu, const TRBauteilVersion26* alt);
    // variante: the variant receiving the placement; its component types are converted already.
    void ConvertPBauteil(TPBauteil* neu, const TPBauteilVersion26* alt, TProjekt* variante);

    // The transfer blocks, into the record offsets 2 on of the current plant areas.
    void ConvertTBereichHATransfer(TBereichHA* neu, const TBereichHATransferV26* alt);
    void ConvertTBereichTWWTransfer(TBereichTWW* neu, const TBereichTWWTransferV26* alt);
    void ConvertTBereichLATransfer(TBereichLA* neu, const TBereichLATransferV26* alt);
    void ConvertTBereichHA(TBereichHA* neu, const TBereichHAV26* alt);
    void ConvertTBereichTWW(TBereichTWW* neu, const TBereichTWWV26* alt);
    void ConvertTBereichLA(TBereichLA* neu, const TBereichLAV26* alt);

    // The component library upgrades, slots 1 (file type 7) and 2 (8): the old file read
    // whole and converted in memory, a copy kept under a backup name, every component type
    // numbered on from the stored counter and placed in its key group as the library's
    // insertion does, then the slot's file written once (upgrade::SlotUmstellen).
    // Component types of 6.00 (code 2) and 7.00 (code 3).
    [[nodiscard]] upgrade::TUmstellergebnis ConvertBauteilDateiV6_ENVX5(TBauteilDatei* datei, short slot);
    [[nodiscard]] upgrade::TUmstellergebnis ConvertBauteilDateiV7_ENVX5(TBauteilDatei* datei, short slot);
    // Component types of EN_1.00 to EN_4.00 (codes 4 to 7).
    [[nodiscard]] upgrade::TUmstellergebnis ConvertBauteilDateiENV4_ENVX5(TBauteilDatei* datei, short slot);
    // Of EN_5.00 and EN_6.00 (codes 8 and 9).
    [[nodiscard]] upgrade::TUmstellergebnis ConvertBauteilDateiENV5_ENVX5(TBauteilDatei* datei, short slot);
    // Of EN_7.00 to EN_19.00 (code 22).
    [[nodiscard]] upgrade::TUmstellergebnis ConvertBauteilDateiENV7_ENVX5(TBauteilDatei* datei, short slot);
};
