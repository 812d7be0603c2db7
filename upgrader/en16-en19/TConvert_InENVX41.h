#pragma once
// TConvert_InENVX41: the step from a whole project of EN_17.00 (TGesamtProjektVersion24
// with TProjektVersion24 variants) to one of EN_18.00 (TGesamtProjektVersion25 with
// TProjektVersion25 variants). Every converter fills a record just built by its default
// constructor; the old records are only read.

#include "upgrader/common/TUpgradeSchritt.h"
#include "upgrader/en16-en19/TGesamtProjektVersion23.h"

class TConvert_InENVX41 : public TUpgradeSchritt {
public:
    TConvert_InENVX41(const char* quelle, const char* ziel) : TUpgradeSchritt(quelle, ziel) {}

    // Path form: the reader's status; `neu` is filled only from a file read in full.
    [[nodiscard]] upgrade::Ergebnis ConvertGesamtProjekt(TGesamtProjektVersion25* neu, const char* pfad);
    void ConvertGesamtProjekt(TGesamtProjektVersion25* neu, const TGesamtProjektVersion24* alt);
    void ConvertProjekt(TProjektVersion25* neu, const TProjektVersion24* alt);
};
