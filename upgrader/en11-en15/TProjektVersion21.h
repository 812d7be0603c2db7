#pragma once
// TProjektVersion21: a variant of a project file of EN_11.00 to EN_14.00 as the
// whole-project readers read it: components and plant areas of their EN_19.00 layouts,
// window types and placed windows of EN_14.00. The image is declared as far as reading
// needs it (name, variant number, climate inputs, the block of references); the runs
// between travel whole until the step out of this layout names their fields.

#include "core/ImageLayout.h"
#include "model/TEnergietraeger.h"
#include "upgrader/common/TVariantenlisten.h"
#include "upgrader/common/Upgrade.h"
#include "upgrader/en11-en15/TRFensterVersion21.h"
#include "upgrader/en16-en19/TBereichV26.h"
#include "upgrader/en16-en19/TRBauteilVersion26.h"

#include <cstdint>
#include <cstdio>

class TProjektVersion21 : public TVariantenlisten<TRBauteilVersion26, TPBauteilVersion26, TRFensterVersion21,
                                                  TPFensterVersion21, TBereichHAV26, TBereichTWWV26, TBereichLAV26> {
public:
    char Name[30];
    int16_t Nummer;            // variant number; order of the variant list
    uint8_t Wert32[15198];
    int16_t Klimaregion;       // radiation data set of the climate data
    int16_t Wetterstation;     // temperature data set of the climate data
    double Klimawerte[13];     // own monthly outside temperatures and the year [°C]
    uint8_t Wert15338[121];
    uint8_t Wert15535[3415];
    TEnergietraeger Energietraeger; // the variant's energy-carrier settings
    uint8_t Wert19390[1208];

    TProjektVersion21();
    // An independent copy: the image but the reserved bytes at 150 and 18339 (the three
    // int16 at 156 set to 0), a new climate-data object, copies of every element, and the
    // copied placements linked to the copied types.
    TProjektVersion21(const TProjektVersion21& o);
    TProjektVersion21& operator=(const TProjektVersion21&) = delete;
    bool operator<(const TProjektVersion21& o) const { return Nummer < o.Nummer; }
    bool operator==(const TProjektVersion21& o) const { return Nummer == o.Nummer; }
    // One variant at the file position; Gelesen when read in full, else Abgeschnitten.
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file, upgrade::TLesestelle* stelle = nullptr);
    const double (*KlimatabelleZeilen() const)[13] { return nullptr; }

    static const image::Layout<TProjektVersion21, 20598>& ImageLayout();
};
