#pragma once
// TConvert_InENVX42: the step from a whole project of EN_18.00 (TGesamtProjektVersion25
// with TProjektVersion25 variants) to one of EN_19.00 (TGesamtProjektVersion26 with
// TProjektVersion26 variants). Every converter fills a record just built by its default
// constructor; what it does not write keeps that constructor's value. The old records
// are only read.

#include "upgrader/common/TUpgradeSchritt.h"
#include "upgrader/en16-en19/TGesamtProjektVersion23.h"
#include "upgrader/en16-en19/TGesamtProjektVersion26.h"

class TConvert_InENVX42 : public TUpgradeSchritt {
public:
    TConvert_InENVX42(const char* quelle, const char* ziel) : TUpgradeSchritt(quelle, ziel) {}

    // Path form: reads the EN_18.00 file and fills `neu` only when it was read in full;
    // returns the reader's status (`neu` unchanged on any other than upgrade::Gelesen).
    [[nodiscard]] upgrade::Ergebnis ConvertGesamtProjekt(TGesamtProjektVersion26* neu, const char* pfad);
    // Memory form: `neu` freshly constructed, its variant list empty.
    void ConvertGesamtProjekt(TGesamtProjektVersion26* neu, const TGesamtProjektVersion25* alt);
    void ConvertProjekt(TProjektVersion26* neu, const TProjektVersion25* alt);
};
