#pragma once
// TConvert_InENVX3: the step from EN_14.00 to EN_15.00: whole projects
// (TGesamtProjektVersion21 into TGesamtProjektVersion22), their variants (TProjektVersion21
// into TProjektVersion23), and the window records of EN_6.00 to EN_14.00, which this step
// carries straight into the current glazings, frames, window types and placed windows.
//
// Every converter fills a record that its caller has just built with the default
// constructor; whatever it does not write keeps that constructor's value. The old records
// are only read.

#include "model/TPFenster.h"
#include "model/TRFenster.h"
#include "model/TRahmen.h"
#include "model/TVerglasung.h"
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
};

namespace upgrade {
// The plant-expenditure method of EN_14.00 as EN_15.00 numbers it (1, the plant example,
// becomes 0 with an example number), and the example number of an old selection.
int16_t AufwandsverfahrenEN15(int16_t alt);
int16_t AnlagenbeispielEN15(int16_t auswahl);
} // namespace upgrade
