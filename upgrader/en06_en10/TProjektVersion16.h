#pragma once
// TProjektVersion16: a variant of a project file of EN_9.00, written out whole: every field
// at its image offset (those that no operation here interprets named by their offset),
// the climate-data object and the eighteen lists outside the image, in the slots of the
// original layout. Components and plant areas are those of EN_19.00, windows those of
// EN_14.00, as in every variant layout up to EN_14.00.

#include "core/ImageLayout.h"
#include "records/TKlima.h"
#include "records/TTemperatur.h"
#include "upgrader/common/Projektteile.h"
#include "upgrader/common/Upgrade.h"
#include "upgrader/en06_en10/Variantenlisten06.h"

#include <cstdint>
#include <cstdio>

class TProjektVersion16 : public TVariantenlistenBis14, public upgrade::TProjektteilEN8bis9
{
public:
    char Name[30];  // variant name
    int16_t Nummer; // variant number; order of the variant list
    int16_t Wert32[4];
    int16_t Wert40[10];
    // 60 to 328: upgrade::TProjektteilEN8bis9
    uint8_t Wert328[4];
    double Wert332;
    uint8_t Wert340[2];
    uint8_t Wert342;
    double Wert343;
    uint8_t Wert351;
    double Wert352;
    int16_t Wert360;
    char Text362[60];
    int16_t Wert422;
    char Text424[50];
    uint8_t Wert474;
    char Text475[50];
    double Wert525;
    uint8_t Wert533[2];
    int16_t Wert535[2];
    uint8_t Wert539[6];
    uint8_t Wert545[3];
    uint8_t Wert548[5];
    uint8_t Wert553;
    uint8_t Wert554[4];
    uint8_t Wert558;
    uint8_t Wert559[6];
    uint8_t Wert565;
    int16_t Wert566[3];
    double Wert572; // primary-energy factor of carrier 0
    double Wert580; // CO2 equivalent of carrier 0 [g/kWh]
    uint8_t Wert588[4];
    double Wert592[2];
    int16_t Wert608;
    double Wert610[6];
    char Text658[1000];
    int16_t Wert1658; // a code; the step to EN_10.00 turns 1 into 0
    uint8_t Wert1660;
    double Wert1661[2];
    double Wert1677;
    double Wert1685;
    double Wert1693;
    double Wert1701;
    double Wert1709;
    int16_t Wert1717[7];
    int32_t Wert1731;
    uint8_t Wert1735;
    int16_t Wert1736;
    double Wert1738; // primary-energy factor of carrier 0
    double Wert1746; // CO2 equivalent of carrier 0
    int16_t Wert1754;
    char Text1756[50];
    int16_t Wert1806;
    uint8_t Wert1808;
    double Wert1809;
    double Wert1817;
    double Wert1825;
    uint8_t Wert1833[6];
    int16_t Wert1839[23];
    uint8_t Wert1885;
    uint8_t Wert1886[3];
    int16_t Wert1889;
    uint8_t Wert1891[2];
    uint8_t Wert1893[2];
    uint8_t Wert1895;
    int16_t Wert1896;
    double Wert1898; // primary-energy factor of carrier 18
    double Wert1906; // CO2 equivalent of carrier 18
    uint8_t Wert1914;
    int16_t Wert1915[6];
    char Text1927[23][120];
    TKlima Klima;             // climate of the moisture proof
    TTemperatur Temperaturen; // temperature set of the temperature profile
    double Wert4955;
    int16_t Wert4963;
    char Text4965[50];
    int16_t Wert5015[2];
    int16_t Klimaregion;   // radiation data set of the climate data
    int16_t Wetterstation; // temperature data set of the climate data
    double Klimawerte[13]; // own monthly outside temperatures and the year [°C]
    char Text5127[50];
    int16_t Wert5177[2];
    double Wert5181;
    double Wert5189;
    double Wert5197;
    double Wert5205;
    int16_t Wert5213;
    uint8_t Wert5215;
    double Wert5216;
    double Wert5224;
    double Wert5232;
    double Wert5240;
    int32_t Wert5324;
    int32_t Wert5328;
    double Wert5332[326];
    int16_t Wert7940[6];
    double Wert7952[22];
    uint8_t Reserve8128[16]; // not used
    double Wert8144[12];
    double Wert8240[3];
    char Text8264[2][20];
    double Wert8304;
    double Wert8312;
    double Wert8320;
    double Wert8328;
    double Wert8336[14];
    uint8_t Wert8448;
    double Wert8449[30];
    double Wert8689;
    double Wert8697;
    double Wert8705;
    double Wert8713;
    double Wert8721[2];
    uint8_t Wert8737[2];
    int16_t Wert8739[3];
    double Wert8745[22];
    int16_t Wert8921[4];
    double Wert8929[8];
    uint8_t Wert8993[12];
    double Wert9005;
    uint8_t Wert9013[5];
    double Wert9018;
    uint8_t Wert9026;
    char Text9027[3][50];
    uint8_t Wert9177[2];
    char Text9179[3][50];
    uint8_t Wert9329[2];
    char Text9331[3][50];
    uint8_t Wert9481;
    int16_t Wert9482;
    double Wert9484;
    uint8_t Wert9492;
    double Wert9493[2];
    int16_t Wert9509[2];
    double Wert9513; // primary-energy factor of carrier 0
    double Wert9521; // CO2 equivalent of carrier 0
    double Wert9529; // primary-energy factor of carrier 18
    double Wert9537; // CO2 equivalent of carrier 18
    int16_t Wert9545;
    uint8_t Wert9547[64];

    // Defaults of the layout, the texts 7618, 7620 and 7621, the moisture-proof climate,
    // the factors and CO2 equivalents of carriers 0 and 18 from the standard-data library,
    // the climate-data object with its 13 temperatures copied into Klimawerte, and one
    // plant area "Bereich 1" in each plant-area list.
    TProjektVersion16();
    // An independent copy: the image but the three int16 at 156 (0), a climate-data object
    // of its own made from the copied climate inputs, copies of every element, and the
    // copied placements linked to the copied types from the types' placement lists.
    TProjektVersion16(const TProjektVersion16& o);
    TProjektVersion16& operator=(const TProjektVersion16&) = delete;
    bool operator<(const TProjektVersion16& o) const { return Nummer < o.Nummer; }
    bool operator==(const TProjektVersion16& o) const { return Nummer == o.Nummer; }
    // One variant at the file position: 16 counts, the image, the elements. Gelesen when
    // read in full, else Abgeschnitten (the climate-data object of the constructor stays).
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file, upgrade::TLesestelle* stelle = nullptr);
    const double (*KlimatabelleZeilen() const)[13] { return nullptr; }

    static const image::Layout<TProjektVersion16, 9611>& ImageLayout();
};
