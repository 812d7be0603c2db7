#pragma once
// TConvert_InENVX4: the step from a whole project of EN_16.00 (TGesamtProjektVersion23
// with TProjektVersion23 variants, also those that the steps out of older versions fill)
// to one of EN_17.00 (TGesamtProjektVersion24 with TProjektVersion24 variants), making
// the variant names unique on the way. Every converter fills a record just built by its
// default constructor; the old records are only read.

#include "upgrader/common/TUpgradeSchritt.h"
#include "upgrader/en16-en19/TGesamtProjektVersion23.h"

class TConvert_InENVX4 : public TUpgradeSchritt {
public:
    TConvert_InENVX4(const char* quelle, const char* ziel) : TUpgradeSchritt(quelle, ziel) {}

    // Path form: the reader's status; `neu` is filled only from a file read in full.
    [[nodiscard]] upgrade::Ergebnis ConvertGesamtProjekt(TGesamtProjektVersion24* neu, const char* pfad);
    void ConvertGesamtProjekt(TGesamtProjektVersion24* neu, const TGesamtProjektVersion23* alt);
    // The old variant's heating plant areas are adjusted on their copies in `neu`.
    void ConvertProjekt(TProjektVersion24* neu, const TProjektVersion23* alt);
};
