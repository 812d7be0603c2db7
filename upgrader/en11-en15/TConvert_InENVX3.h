#pragma once
// TConvert_InENVX3: the step from EN_14.00 to EN_15.00: whole projects
// (TGesamtProjektVersion21 into TGesamtProjektVersion22), their variants (TProjektVersion21
// into TProjektVersion23), and the window records of EN_6.00 to EN_14.00, which this step
// carries straight into the current glazings, frames, window types and placed windows.
//
// Every converter fills a record that its caller has just built with the default
// constructor; whatever it does not write keeps that constructor's value. The old records
// are only read.

#include "model/TFensterDatei.h"
#include "model/TPFenster.h"
#include "model/TRFenster.h"
#include "model/TRahmen.h"
#include "model/TRahmenDatei.h"
#include "model/TVerglasung.h"
#include "model/TVerglasungDatei.h"
#include "upgrader/common/Bibliotheksschritte.h"
#include "upgrader/common/TUpgradeSchritt.h"
#include "upgrader/en11-en15/TGesamtProjektVersion21.h"
#include "upgrader/en11-en15/TProjektVersion21.h"
#include "upgrader/en11-en15/TRFensterVersion21.h"
#include "upgrader/en16-en19/TProjektVersion23.h"

class TConvert_InENVX3 : public TUpgradeSchritt {
public:
    TConvert_InENVX3(const char* quelle, const char* ziel) : TUpgradeSchritt(quelle, ziel) {}

    // Path form: reads the EN_14.00 file and fills `neu` only when it was read in full.
    // Returns the reader's status; on any status but Gelesen `neu` stays as it was.
    [[nodiscard]] upgrade::Ergebnis ConvertGesamtProjekt(TGesamtProjektVersion22* neu, const char* pfad);
    // Memory form: `neu` freshly constructed, its variant list empty.
    void ConvertGesamtProjekt(TGesamtProjektVersion22* neu, const TGesamtProjektVersion21* alt);
    // `neu` straight from TProjektVersion23::TProjektVersion23().
    void ConvertProjekt(TProjektVersion23* neu, const TProjektVersion21* alt);

    void ConvertVerglasung(TVerglasung* neu, const TVerglasungVersion21* alt);
    void ConvertRahmen(TRahmen* neu, const TRahmenVersion21* alt);
    void ConvertRFenster(TRFenster* neu, const TRFensterVersion21* alt);
    // variante: the new variant, its window types converted already; the placed window is
    // linked to the first of them with its window-type number (none when there is none).
    void ConvertPFenster(TPFenster* neu, const TPFensterVersion21* alt, TProjektVersion23* variante);

    // The library upgrades: the old file of the slot read whole and converted in memory,
    // a copy of it kept under a backup name, then the slot's file written once in the
    // current format (upgrade::SlotUmstellen). Window types: slots 0 to 3 (file types 4, 5,
    // 6, 19); glazings and frames: slots 1 to 3 (21, 22, 23 and 24, 25, 26).
    // Window types of 6.00 (code 2) and 7.00 (code 3): slots 0 to 2 only; those of the
    // standard and maker files take joint permeability class 3.
    [[nodiscard]] upgrade::TUmstellergebnis ConvertFensterDateiV6_ENVX3(TFensterDatei* datei, short slot);
    [[nodiscard]] upgrade::TUmstellergebnis ConvertFensterDateiV7_ENVX3(TFensterDatei* datei, short slot);
    // Window types of EN_1.00 (code 4).
    [[nodiscard]] upgrade::TUmstellergebnis ConvertFensterDateiENV1_ENVX3(TFensterDatei* datei, short slot);
    // Window types of EN_2.00 to EN_5.00 (codes 5 to 8).
    [[nodiscard]] upgrade::TUmstellergebnis ConvertFensterDateiENV2_ENVX3(TFensterDatei* datei, short slot);
    // Window types of EN_6.00 to EN_14.00 (code 9).
    [[nodiscard]] upgrade::TUmstellergebnis ConvertFensterDateiENV6_ENVX3(TFensterDatei* datei, short slot);
    [[nodiscard]] upgrade::TUmstellergebnis ConvertVerglasungDateiENV6_ENVX3(TVerglasungDatei* datei, short slot);
    [[nodiscard]] upgrade::TUmstellergebnis ConvertRahmenDateiENV6_ENVX3(TRahmenDatei* datei, short slot);
};

namespace upgrade {
// The plant-expenditure method of EN_14.00 as EN_15.00 numbers it (1, the plant example,
// becomes 0 with an example number), and the example number of an old selection.
int16_t AufwandsverfahrenEN15(int16_t alt);
int16_t AnlagenbeispielEN15(int16_t auswahl);
} // namespace upgrade
