#pragma once
// TProjektVersion13: a variant of a project file of EN_6.00, written out whole: every field
// at its image offset (those that no operation here interprets named by their offset),
// the climate-data object and the lists outside the image, in the slots of the original
// layout. EN_6.00 has no plant-area lists (they stay empty; OhneBereiche) and one take-off
// list (EineDimListe); components are those of EN_6.00 and windows those of EN_14.00.

#include "core/ImageLayout.h"
#include "records/TKlima.h"
#include "records/TTemperatur.h"
#include "upgrader/common/Projektteile.h"
#include "upgrader/common/TVariantenlisten.h"
#include "upgrader/common/Upgrade.h"
#include "upgrader/en06_en10/TBauteilVersion13.h"
#include "upgrader/en11-en15/TRFensterVersion21.h"
#include "upgrader/en16-en19/TBereichV26.h"

#include <cstdint>
#include <cstdio>

using TVariantenlistenV13 = TVariantenlisten<TRBauteilVersion13, TPBauteilVersion13, TRFensterVersion21,
                                             TPFensterVersion21, TBereichHAV26, TBereichTWWV26, TBereichLAV26>;

class TProjektVersion13 : public TVariantenlistenV13, public upgrade::TProjektteilEN4bis6
{
public:
    // The file holds 12 list counts: none for plant areas, one for take-off entries.
    static constexpr bool OhneBereiche = true;
    static constexpr bool EineDimListe = true;

    char Name[30];
    int16_t Nummer; // variant number; order of the variant list
    int16_t Wert32[14];
    // 60 to 253: upgrade::TProjektteilEN4bis6
    uint8_t Wert253;
    int16_t Wert254;
    uint8_t Wert256[33];
    int16_t Wert289;
    uint8_t Wert291;
    int16_t Wert292;
    double Wert294;
    uint8_t Wert302[2];
    uint8_t Reserve304[9]; // stored, not used
    uint8_t Wert313[2];
    uint8_t Wert315;
    double Wert316;
    uint8_t Wert324;
    double Wert325;
    int16_t Wert333;
    char Text335[60];
    int16_t Wert395;
    char Text397[50];
    uint8_t Wert447;
    char Text448[50];
    double Wert498;
    uint8_t Wert506[2];
    int16_t Wert508[2];
    uint8_t Wert512[6];
    uint8_t Wert518[3];
    uint8_t Wert521[5];
    uint8_t Wert526;
    uint8_t Wert527[4];
    uint8_t Wert531;
    uint8_t Wert532[6];
    uint8_t Wert538;
    int16_t Wert539[2];
    uint8_t Wert543[4];
    double Wert547[2];
    int16_t Wert563;
    double Wert565[6];
    char Text613[1000];
    int16_t Wert1613;
    uint8_t Wert1615;
    double Wert1616[2];
    int16_t Wert1632[7];
    int32_t Wert1646;
    uint8_t Wert1650;
    int16_t Wert1651;
    char Text1653[50];
    int16_t Wert1703;
    uint8_t Wert1705;
    double Wert1706;
    double Wert1714;
    double Wert1722;
    uint8_t Wert1730[6];
    int16_t Wert1736[23];
    uint8_t Wert1782[4];
    int16_t Wert1786;
    uint8_t Wert1788[2];
    uint8_t Wert1790[2];
    uint8_t Wert1792;
    uint8_t Wert1793;
    int16_t Wert1794[2];
    int16_t Wert1798[2];
    int16_t Wert1802;
    uint8_t Wert1804[2];
    int16_t Wert1806[2];
    int16_t Wert1810;
    int16_t Wert1812;
    uint8_t Wert1814;
    int16_t Wert1815[2];
    uint8_t Wert1819;
    int16_t Wert1820;
    int16_t Wert1822[2];
    double Wert1826;
    uint8_t Wert1834[2];
    int16_t Wert1836;
    double Wert1838;
    int16_t Wert1846;
    uint8_t Wert1848[2];
    int16_t Wert1850[3];
    uint8_t Wert1856[6];
    double Wert1862[4];
    uint8_t Wert1894;
    int16_t Wert1895[2];
    uint8_t Wert1899;
    int16_t Wert1900[2];
    double Wert1904;
    int16_t Wert1912[3];
    uint8_t Wert1918;
    int16_t Wert1919[2];
    uint8_t Wert1923;
    int16_t Wert1924[4];
    double Wert1932[2];
    double Wert1948;
    int16_t Wert1956[4];
    uint8_t Wert1964;
    int16_t Wert1965;
    uint8_t Wert1967;
    int16_t Wert1968;
    double Wert1970;
    uint8_t Wert1978;
    int16_t Wert1979;
    int16_t Wert1981[2];
    double Wert1985;
    char Text1993[17][120];
    TKlima Klima; // climate of the moisture proof
    TTemperatur Temperaturen; // temperature set of the temperature profile
    double Wert4301;
    int16_t Wert4309;
    char Text4311[50];
    int16_t Wert4361;
    int32_t Wert4423;
    int32_t Wert4427;
    double Wert4431[326];
    int16_t Wert7039[6];
    double Wert7051[22];
    uint8_t Reserve7227[16]; // stored, not used
    double Wert7243[12];
    double Wert7339[3];
    char Text7363[20];
    char Text7383[20];
    double Wert7403[14];
    uint8_t Wert7515;
    double Wert7516[30];
    double Wert7756;
    double Wert7764;
    double Wert7772;
    double Wert7780;
    double Wert7788[2];
    uint8_t Wert7804[2];
    double Wert7806[113];
    uint8_t Wert8710[5];
    double Wert8715;
    uint8_t Wert8723;
    char Text8724[50];
    char Text8774[50];
    char Text8824[50];
    uint8_t Wert8874[2];
    char Text8876[50];
    char Text8926[50];
    char Text8976[50];
    uint8_t Wert9026[2];
    char Text9028[50];
    char Text9078[50];
    char Text9128[50];
    uint8_t Wert9178;
    int16_t Wert9179;
    double Wert9181;
    uint8_t Wert9189;
    double Wert9190[2];
    uint8_t Wert9206[48];

    // Defaults of the layout, the texts 7618 to 7621, the moisture-proof climate, the
    // climate-data object of no climate inputs, all lists empty.
    TProjektVersion13();
    // Nothing copies a variant of EN_6.00: the step reads it in place.
    TProjektVersion13(const TProjektVersion13&) = delete;
    TProjektVersion13& operator=(const TProjektVersion13&) = delete;
    bool operator<(const TProjektVersion13& o) const { return Nummer < o.Nummer; }
    bool operator==(const TProjektVersion13& o) const { return Nummer == o.Nummer; }
    // One variant at the file position: 12 counts, the image, the elements. Gelesen when
    // read in full, else Abgeschnitten.
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file, upgrade::TLesestelle* stelle = nullptr);

    static const image::Layout<TProjektVersion13, 9254>& ImageLayout();
};
