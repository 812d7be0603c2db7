#pragma once
// TProjektVersion15: a variant of a project file of EN_8.00, written out whole: every field
// at its image offset (those that no operation here interprets named by their offset),
// the climate-data object and the eighteen lists outside the image, in the slots of the
// original layout. EN_8.00 is the first layout whose plant data lie in plant-area records
// (TBereichHAV15, TBereichTWWV15, TBereichLAV15) beside the image; components are those
// of EN_19.00 and windows those of EN_14.00, as in every variant layout up to EN_14.00.

#include "core/ImageLayout.h"
#include "records/TKlima.h"
#include "records/TTemperatur.h"
#include "upgrader/common/Projektteile.h"
#include "upgrader/common/Upgrade.h"
#include "upgrader/en06_en10/TBereichV15.h"
#include "upgrader/en06_en10/Variantenlisten06.h"

#include <cstdint>
#include <cstdio>

using TVariantenlistenV15 = TVariantenlisten<TRBauteilVersion26, TPBauteilVersion26, TRFensterVersion21,
                                             TPFensterVersion21, TBereichHAV15, TBereichTWWV15, TBereichLAV15>;

class TProjektVersion15 : public TVariantenlistenV15, public upgrade::TProjektteilEN8bis9
{
public:
    char Name[30];  // variant name
    int16_t Nummer; // variant number; order of the variant list
    int16_t Wert32[14];
    // 60 to 328: upgrade::TProjektteilEN8bis9
    uint8_t Wert328[3];
    double Wert331;
    uint8_t Wert339[2];
    uint8_t Wert341;
    double Wert342;
    uint8_t Wert350;
    double Wert351;
    int16_t Wert359;
    char Text361[60];
    int16_t Wert421;
    char Text423[50];
    uint8_t Wert473;
    char Text474[50];
    double Wert524;
    uint8_t Wert532[2];
    int16_t Wert534[2];
    uint8_t Wert538[6];
    uint8_t Wert544[3];
    uint8_t Wert547[5];
    uint8_t Wert552;
    uint8_t Wert553[4];
    uint8_t Wert557;
    uint8_t Wert558[6];
    uint8_t Wert564;
    int16_t Wert565[2];
    uint8_t Wert569[4];
    double Wert573[2];
    int16_t Wert589;
    double Wert591[6];
    char Text639[1000];
    int16_t Wert1639;
    uint8_t Wert1641;
    double Wert1642[2];
    int16_t Wert1658[7];
    int32_t Wert1672;
    uint8_t Wert1676;
    int16_t Wert1677;
    char Text1679[50];
    int16_t Wert1729;
    uint8_t Wert1731;
    double Wert1732;
    double Wert1740;
    double Wert1748;
    uint8_t Wert1756[6];
    int16_t Wert1762[23];
    uint8_t Wert1808[4];
    int16_t Wert1812;
    uint8_t Wert1814[2];
    uint8_t Wert1816[2];
    uint8_t Wert1818;
    int16_t Wert1819;
    double Wert1821;
    uint8_t Wert1829;
    int16_t Wert1830[6];
    char Text1842[23][120];
    uint8_t Wert4602;
    TKlima Klima;             // climate of the moisture proof
    TTemperatur Temperaturen; // temperature set of the temperature profile
    double Wert4871;
    int16_t Wert4879;
    char Text4881[50];
    int16_t Wert4931[2];
    int16_t Klimaregion;   // radiation data set of the climate data
    int16_t Wetterstation; // temperature data set of the climate data
    double Klimawerte[13]; // own monthly outside temperatures and the year [°C]
    char Text5043[50];
    int16_t Wert5093;
    uint8_t Wert5095;
    double Wert5096;
    double Wert5104;
    double Wert5112;
    double Wert5120;
    int32_t Wert5204;
    int32_t Wert5208;
    double Wert5212[326];
    int16_t Wert7820[6];
    double Wert7832[22];
    uint8_t Reserve8008[16]; // not used
    double Wert8024[12];
    double Wert8120[3];
    char Text8144[2][20];
    double Wert8184[14];
    uint8_t Wert8296;
    double Wert8297[30];
    double Wert8537;
    double Wert8545;
    double Wert8553;
    double Wert8561;
    double Wert8569[2];
    uint8_t Wert8585[2];
    int16_t Wert8587[3];
    double Wert8593[20];
    uint8_t Wert8753[5];
    double Wert8758;
    uint8_t Wert8766;
    char Text8767[3][50];
    uint8_t Wert8917[2];
    char Text8919[3][50];
    uint8_t Wert9069[2];
    char Text9071[3][50];
    uint8_t Wert9221;
    int16_t Wert9222;
    double Wert9224;
    uint8_t Wert9232;
    double Wert9233[2];
    uint8_t Wert9249[64];

    // Defaults of the layout, the texts 7618, 7620 and 7621, the moisture-proof climate,
    // the climate-data object with its 13 temperatures copied into Klimawerte, and one
    // plant area "Bereich 1" in each plant-area list.
    TProjektVersion15();
    // An independent copy: the image, a climate-data object of its own made from the
    // copied climate inputs, copies of every element, and the copied placements linked to
    // the copied types from the types' placement lists.
    TProjektVersion15(const TProjektVersion15& o);
    TProjektVersion15& operator=(const TProjektVersion15&) = delete;
    bool operator<(const TProjektVersion15& o) const { return Nummer < o.Nummer; }
    bool operator==(const TProjektVersion15& o) const { return Nummer == o.Nummer; }
    // One variant at the file position: 16 counts, the image, the elements. Gelesen when
    // read in full, else Abgeschnitten (the climate-data object of the constructor stays).
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file, upgrade::TLesestelle* stelle = nullptr);
    const double (*KlimatabelleZeilen() const)[13] { return nullptr; }

    static const image::Layout<TProjektVersion15, 9313>& ImageLayout();
};
