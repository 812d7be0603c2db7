#pragma once
// TProjektVersion17: a variant of a project file of EN_10.00, written out whole: every field
// at its image offset (those that no operation here interprets named by their offset),
// the climate-data object and the eighteen lists outside the image, in the slots of the
// original layout. Components and plant areas are those of EN_19.00, windows those of
// EN_14.00, as in every variant layout up to EN_14.00.

#include "core/ImageLayout.h"
#include "model/TEnergietraeger.h"
#include "records/TKlima.h"
#include "records/TTemperatur.h"
#include "upgrader/common/Upgrade.h"
#include "upgrader/en06_en10/Variantenlisten06.h"

#include <cstdint>
#include <cstdio>

class TProjektVersion17 : public TVariantenlistenBis14
{
public:
    char Name[30];  // variant name
    int16_t Nummer; // variant number; order of the variant list
    int16_t Wert32[14];
    double Wert60[7];
    int16_t Wert116;
    double Wert118;
    uint8_t Wert126[4];
    uint8_t Wert130[2];
    int16_t Wert132[7];
    uint8_t Wert146[2];
    int16_t Wert148;
    uint8_t Reserve150[6]; // not used
    int16_t Wert156[3];    // reset by every copy
    int32_t Wert162;
    int16_t Wert166[10];
    uint8_t Wert186[2];
    int16_t Wert188;
    char Text190[50];
    int16_t Wert240[2];
    uint8_t Wert244;
    uint8_t Wert245[4];
    int16_t Wert249;
    int16_t Wert251;
    uint8_t Wert253;
    double Wert254;
    uint8_t Wert262;
    double Wert263;
    uint8_t Wert271[2];
    int16_t Wert273;
    uint8_t Wert275[4];
    uint8_t Wert279;
    uint8_t Wert280;
    int16_t Wert281;
    uint8_t Wert283[33];
    int16_t Wert316;
    uint8_t Wert318;
    int16_t Wert319;
    double Wert321;
    uint8_t Wert329[4];
    double Wert333;
    uint8_t Wert341[2];
    uint8_t Wert343;
    double Wert344;
    uint8_t Wert352;
    double Wert353;
    int16_t Wert361;
    char Text363[60];
    int16_t Wert423;
    char Text425[50];
    uint8_t Wert475;
    char Text476[50];
    double Wert526;
    uint8_t Wert534[2];
    int16_t Wert536[2];
    uint8_t Wert540[6];
    uint8_t Wert546[3];
    uint8_t Wert549[5];
    uint8_t Wert554;
    uint8_t Wert555[4];
    uint8_t Wert559;
    uint8_t Wert560[6];
    uint8_t Wert566;
    int16_t Wert567[3];
    double Wert573; // primary-energy factor of carrier 0
    double Wert581; // CO2 equivalent of carrier 0 [g/kWh]
    uint8_t Wert589[4];
    double Wert593[2];
    int16_t Wert609;
    double Wert611[6];
    char Text659[1000];
    int16_t Wert1659;
    uint8_t Wert1661;
    double Wert1662[2];
    double Wert1678;
    double Wert1686;
    double Wert1694;
    double Wert1702;
    double Wert1710;
    int16_t Wert1718[7];
    int32_t Wert1732;
    uint8_t Wert1736;
    int16_t Wert1737;
    double Wert1739; // primary-energy factor of carrier 0
    double Wert1747; // CO2 equivalent of carrier 0
    int16_t Wert1755;
    char Text1757[50];
    int16_t Wert1807;
    uint8_t Wert1809;
    double Wert1810;
    double Wert1818;
    double Wert1826;
    uint8_t Wert1834[6];
    int16_t Wert1840[23];
    uint8_t Wert1886[4];
    int16_t Wert1890;
    uint8_t Wert1892[2];
    uint8_t Wert1894[2];
    uint8_t Wert1896;
    int16_t Wert1897;
    double Wert1899; // primary-energy factor of carrier 18
    double Wert1907; // CO2 equivalent of carrier 18
    uint8_t Wert1915;
    int16_t Wert1916[6];
    char Text1928[17][120];
    char Text3968[3][120];
    char Text4328[3][120];
    TKlima Klima;             // climate of the moisture proof
    TTemperatur Temperaturen; // temperature set of the temperature profile
    double Wert4956;
    int16_t Wert4964;
    char Text4966[50];
    int16_t Wert5016[2];
    int16_t Klimaregion;   // radiation data set of the climate data
    int16_t Wetterstation; // temperature data set of the climate data
    double Klimawerte[13]; // own monthly outside temperatures and the year [°C]
    char Text5128[50];
    int16_t Wert5178[2];
    double Wert5182;
    double Wert5190;
    double Wert5198;
    double Wert5206;
    int16_t Wert5214;
    uint8_t Wert5216;
    double Wert5217;
    double Wert5225;
    double Wert5233;
    double Wert5241;
    int32_t Wert5325;
    int32_t Wert5329;
    double Wert5333[326];
    int16_t Wert7941[6];
    double Wert7953[22];
    uint8_t Reserve8129[16]; // not used
    double Wert8145[12];
    double Wert8241[3];
    char Text8265[2][20];
    double Wert8305;
    double Wert8313;
    double Wert8321;
    double Wert8329;
    double Wert8337[14];
    uint8_t Wert8449;
    double Wert8450[30];
    double Wert8690;
    double Wert8698;
    double Wert8706;
    double Wert8714;
    double Wert8722[2];
    uint8_t Wert8738[2];
    TEnergietraeger Energietraeger; // the variant's energy-carrier settings
    int16_t Wert9180[3];
    double Wert9186[44];
    int16_t Wert9538[4];
    int16_t Wert9546[4];
    double Wert9554[26];
    uint8_t Wert9762[12];
    double Wert9774;
    uint8_t Wert9782[5];
    double Wert9787;
    uint8_t Wert9795;
    char Text9796[3][50];
    uint8_t Wert9946[2];
    char Text9948[3][50];
    uint8_t Wert10098[2];
    char Text10100[3][50];
    uint8_t Wert10250;
    int16_t Wert10251;
    double Wert10253;
    uint8_t Wert10261;
    double Wert10262[2];
    int16_t Wert10278[2];
    double Wert10282; // primary-energy factor of carrier 0
    double Wert10290; // CO2 equivalent of carrier 0
    double Wert10298; // primary-energy factor of carrier 18
    double Wert10306; // CO2 equivalent of carrier 18
    int16_t Wert10314;
    uint8_t Wert10316[64];
    double Wert10380;

    // Defaults of the layout, the texts 7618, 7620 and 7621, the moisture-proof climate,
    // the factors and CO2 equivalents of carriers 0 and 18 from the standard-data library,
    // the climate-data object with its 13 temperatures copied into Klimawerte, and one
    // plant area "Bereich 1" in each plant-area list.
    TProjektVersion17();
    // An independent copy: the image but the three int16 at 156 (0), a climate-data object
    // of its own made from the copied climate inputs, copies of every element, and the
    // copied placements linked to the copied types from the types' placement lists.
    TProjektVersion17(const TProjektVersion17& o);
    TProjektVersion17& operator=(const TProjektVersion17&) = delete;
    bool operator<(const TProjektVersion17& o) const { return Nummer < o.Nummer; }
    bool operator==(const TProjektVersion17& o) const { return Nummer == o.Nummer; }
    // One variant at the file position: 16 counts, the image, the elements. Gelesen when
    // read in full, else Abgeschnitten (the climate-data object is made anew from the climate inputs read).
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file, upgrade::TLesestelle* stelle = nullptr);
    const double (*KlimatabelleZeilen() const)[13] { return nullptr; }

    static const image::Layout<TProjektVersion17, 10388>& ImageLayout();
};
