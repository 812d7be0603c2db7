#pragma once
// TConvert_InENV2: the step from EN_1.00 to EN_2.00. Window types gain their EN_2.00 fields
// (among them a code from two old switches), placed windows the edge length of their
// glazing, the project record grows with its fields moved in runs and one code recoded;
// component records are copied. The window-type conversion serves the window-library
// upgrade on its own: it uses nothing but its two records.

#include "upgrader/common/TUpgradeSchritt.h"
#include "upgrader/versions-600-en500/records/TProjektVersion8.h"
#include "upgrader/versions-600-en500/records/TProjektVersion9.h"

#include <cstdint>

class TConvert_InENV2 : public TUpgradeSchritt
{
public:
    TConvert_InENV2(const char* quelle, const char* ziel) : TUpgradeSchritt(quelle, ziel) {}
    // Path form: reads the EN_1.00 file; `neu` is filled only when it was read in full.
    [[nodiscard]] upgrade::Ergebnis ConvertGesamtProjekt(TGesamtProjektVersion9* neu, const char* pfad);
    void ConvertGesamtProjekt(TGesamtProjektVersion9* neu, const TGesamtProjektVersion8* alt);
    void ConvertProjekt(TProjektVersion9* neu, const TProjektVersion8* alt);
    void ConvertRFenster(TRFensterVersion12* neu, const TRFensterVersion8* alt);
    // Links the placement to the first window type of `projekt` with its type number (the
    // project's window types must be converted first; without a project it has no type).
    void ConvertPFenster(TPFensterVersion12* neu, const TPFensterVersion8* alt, const TProjektVersion9* projekt);

    // The EN_2.00 code of a window type from its two switches at 119 and 129.
    static int16_t Fenstercode(int16_t schalter119, int16_t schalter129)
    {
        return schalter119 != 0 ? 3 : schalter129 != 0 ? 1 : 0;
    }
    // The edge length of the glazing of a window of that area whose type has that frame
    // share: the perimeter of a square of the glazed area, 0 when nothing is glazed.
    static double Glasrandlaenge(double flaeche, double rahmenanteil);
    // The project code at 398: 1 and 2 exchange places, everything else stays.
    static int16_t Projektcode(int16_t alt) { return alt == 1 ? 2 : alt == 2 ? 1 : alt; }
};
