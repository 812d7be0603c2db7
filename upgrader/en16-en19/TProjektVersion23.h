#pragma once
// TProjektVersion23, TProjektVersion24, TProjektVersion25: the variants of project files of
// EN_15.00 and EN_16.00, of EN_17.00 and of EN_18.00 as the whole-project readers read them.
// Their images are declared as far as reading needs them: the name, the variant number,
// the climate inputs and the block of references; the runs between are carried whole until
// the steps out of these versions name their fields.

#include "core/ImageLayout.h"
#include "model/TPFenster.h"
#include "model/TRFenster.h"
#include "upgrader/common/TVariantenlisten.h"
#include "upgrader/common/Upgrade.h"
#include "upgrader/en16-en19/TBereichV26.h"
#include "upgrader/en16-en19/TRBauteilVersion26.h"

#include <cstdint>
#include <cstdio>

using TVariantenlistenVersion26 = TVariantenlisten<TRBauteilVersion26, TPBauteilVersion26, TRFenster, TPFenster,
                                                   TBereichHAV26, TBereichTWWV26, TBereichLAV26>;

class TProjektVersion23 : public TVariantenlistenVersion26 {
public:
    char Name[30];
    int16_t Nummer;            // variant number; order of the variant list
    uint8_t Wert32[94];
    uint8_t Wert126;           // cleared after reading unless the int16 at 341 is 2
    uint8_t Wert127[214];
    int16_t Wert341;
    uint8_t Wert343[14949];
    int16_t Klimaregion;       // radiation data set of the climate data
    int16_t Wetterstation;     // temperature data set of the climate data
    double Klimawerte[13];     // own monthly outside temperatures and the year [°C]
    uint8_t Wert15400[121];
    uint8_t Wert15597[5183];

    TProjektVersion23();
    bool operator<(const TProjektVersion23& o) const { return Nummer < o.Nummer; }
    bool operator==(const TProjektVersion23& o) const { return Nummer == o.Nummer; }
    bool Oeffnen(FILE* file, upgrade::TLesestelle* stelle = nullptr);
    const double (*KlimatabelleZeilen() const)[13] { return nullptr; }

    static const image::Layout<TProjektVersion23, 20780>& ImageLayout();
};

class TProjektVersion24 : public TVariantenlistenVersion26 {
public:
    char Name[30];
    int16_t Nummer;
    uint8_t Wert32[15308];
    int16_t Klimaregion;
    int16_t Wetterstation;
    double Klimawerte[13];     // [°C]
    uint8_t Wert15448[2121];
    uint8_t Wert17645[5248];

    TProjektVersion24();
    bool operator<(const TProjektVersion24& o) const { return Nummer < o.Nummer; }
    bool operator==(const TProjektVersion24& o) const { return Nummer == o.Nummer; }
    bool Oeffnen(FILE* file, upgrade::TLesestelle* stelle = nullptr);
    const double (*KlimatabelleZeilen() const)[13] { return nullptr; }

    static const image::Layout<TProjektVersion24, 22893>& ImageLayout();
};

class TProjektVersion25 : public TVariantenlistenVersion26 {
public:
    char Name[30];
    int16_t Nummer;
    uint8_t Wert32[15424];
    int16_t Klimaregion;
    int16_t Wetterstation;
    double Klimawerte[13];     // [°C]
    uint8_t Wert15564[52];
    double Klimatabelle[33][13]; // own irradiance rows [W/m2]
    uint8_t Wert19048[2119];
    uint8_t Wert21243[5248];

    TProjektVersion25();
    bool operator<(const TProjektVersion25& o) const { return Nummer < o.Nummer; }
    bool operator==(const TProjektVersion25& o) const { return Nummer == o.Nummer; }
    bool Oeffnen(FILE* file, upgrade::TLesestelle* stelle = nullptr);
    const double (*KlimatabelleZeilen() const)[13] { return Klimatabelle; }

    static const image::Layout<TProjektVersion25, 26491>& ImageLayout();
};
