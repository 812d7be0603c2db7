#pragma once
// TConvert_InENVX21, TConvert_InENVX22, TConvert_InENVX23: the steps from EN_11.00 to
// EN_12.00, EN_12.00 to EN_13.00 and EN_13.00 to EN_14.00 of whole projects. Their variants
// keep one layout (TProjektVersion21) and are copied unchanged; the last step also turns
// the dated texts and number texts of EN_13.00 into numbers and builds a numbered list
// from pairs of texts.

#include "upgrader/common/TUpgradeSchritt.h"
#include "upgrader/en11-en15/TGesamtProjektVersion18.h"
#include "upgrader/en11-en15/TGesamtProjektVersion21.h"

#include <cstdint>

class TConvert_InENVX21 : public TUpgradeSchritt {
public:
    TConvert_InENVX21(const char* quelle, const char* ziel) : TUpgradeSchritt(quelle, ziel) {}
    // Path form: reads the EN_11.00 file; `neu` is filled only when it was read in full.
    [[nodiscard]] upgrade::Ergebnis ConvertGesamtProjekt(TGesamtProjektVersion19* neu, const char* pfad);
    void ConvertGesamtProjekt(TGesamtProjektVersion19* neu, const TGesamtProjektVersion18* alt);
};

class TConvert_InENVX22 : public TUpgradeSchritt {
public:
    TConvert_InENVX22(const char* quelle, const char* ziel) : TUpgradeSchritt(quelle, ziel) {}
    [[nodiscard]] upgrade::Ergebnis ConvertGesamtProjekt(TGesamtProjektVersion20* neu, const char* pfad);
    void ConvertGesamtProjekt(TGesamtProjektVersion20* neu, const TGesamtProjektVersion19* alt);
};

class TConvert_InENVX23 : public TUpgradeSchritt {
public:
    TConvert_InENVX23(const char* quelle, const char* ziel) : TUpgradeSchritt(quelle, ziel) {}
    [[nodiscard]] upgrade::Ergebnis ConvertGesamtProjekt(TGesamtProjektVersion21* neu, const char* pfad);
    void ConvertGesamtProjekt(TGesamtProjektVersion21* neu, const TGesamtProjektVersion20* alt);
};

namespace upgrade {

struct TDatum {
    uint16_t Tag = 1, Monat = 1, Jahr = 1900;
};

// A date text day.month.year of EN_13.00 (at most `breite` bytes) as EN_14.00 keeps it:
// the parts between the dots as numbers (no number gives 0), kept as unsigned 16-bit
// values, then held to the years 1900 to 2100, the months 1 to 12 and the days of the
// month (February 28).
TDatum DatumAusText(const char* text, size_t breite);

} // namespace upgrade
