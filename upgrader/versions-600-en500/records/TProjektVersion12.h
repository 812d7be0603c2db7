#pragma once
// TProjektVersion12, TGesamtProjektVersion12: a project of a project file of EN_5.00 and
// the whole project with its reader, written out whole: every field at its image offset
// (those that no operation here interprets named by their offset), the climate-data object
// and the lists outside the image, in the slots of the original layout. The file holds 12
// list counts (no plant areas, one take-off list); components are those of EN_5.00 and
// EN_6.00, windows those of EN_2.00 to EN_5.00.

#include "core/ImageLayout.h"
#include "records/TKlima.h"
#include "records/TTemperatur.h"
#include "upgrader/common/GesamtProjektLesen.h"
#include "upgrader/common/Projektteile.h"
#include "upgrader/common/TVariantenlisten.h"
#include "upgrader/common/Upgrade.h"
#include "upgrader/en06_en10/TBauteilVersion13.h"
#include "upgrader/en06_en10/TBeschreibungVersion16.h"
#include "upgrader/en06_en10/TGesamtProjektBis7.h"
#include "upgrader/en16-en19/TBereichV26.h"
#include "upgrader/versions-600-en500/records/TFensterVersion12.h"

#include <cstdint>
#include <cstdio>

using TVariantenlistenV12 = TVariantenlisten<TRBauteilVersion13, TPBauteilVersion12, TRFensterVersion12,
                                             TPFensterVersion12, TBereichHAV26, TBereichTWWV26, TBereichLAV26>;

class TProjektVersion12 : public TVariantenlistenV12, public upgrade::TProjektteilEN4bis6
{
public:
    static constexpr bool OhneBereiche = true;
    static constexpr bool EineDimListe = true;

    char Name[30];
    int16_t Nummer; // project number; order of the project list
    int16_t Wert32[4];
    int16_t Wert40[10];
    // 60 to 253: upgrade::TProjektteilEN4bis6
    uint8_t Wert253;
    uint8_t Wert254[33];
    int16_t Wert287;
    uint8_t Wert289;
    int16_t Wert290;
    double Wert292;
    uint8_t Wert300[2];
    uint8_t Reserve302[9]; // stored, not carried
    uint8_t Wert311[2];
    uint8_t Wert313;
    double Wert314;
    uint8_t Wert322;
    double Wert323;
    int16_t Wert331;
    char Text333[60];
    int16_t Wert393;
    char Text395[50];
    uint8_t Wert445;
    char Text446[50];
    double Wert496;
    uint8_t Wert504[2];
    int16_t Wert506[2];
    uint8_t Wert510[6];
    uint8_t Wert516[3];
    uint8_t Wert519[5];
    uint8_t Wert524;
    uint8_t Wert525[4];
    uint8_t Wert529;
    uint8_t Wert530[6];
    uint8_t Wert536;
    int16_t Wert537[2];
    uint8_t Wert541[4];
    double Wert545[2];
    int16_t Wert561;
    double Wert563[6];
    char Text611[1000];
    int16_t Wert1611;
    uint8_t Wert1613;
    double Wert1614[2];
    int16_t Wert1630[7];
    int32_t Wert1644;
    int16_t Wert1648;
    char Text1650[50];
    int16_t Wert1700;
    uint8_t Wert1702;
    double Wert1703;
    double Wert1711;
    double Wert1719;
    uint8_t Wert1727[6];
    int16_t Wert1733[23];
    uint8_t Wert1779[4];
    int16_t Wert1783;
    uint8_t Wert1785[2];
    uint8_t Wert1787[2];
    uint8_t Wert1789;
    uint8_t Wert1790;
    int16_t Wert1791[2];
    int16_t Wert1795[2];
    int16_t Wert1799;
    uint8_t Wert1801[2];
    int16_t Wert1803[2];
    int16_t Wert1807;
    int16_t Wert1809;
    uint8_t Wert1811;
    int16_t Wert1812[2];
    uint8_t Wert1816;
    int16_t Wert1817;
    int16_t Wert1819[2];
    double Wert1823;
    uint8_t Wert1831[2];
    int16_t Wert1833;
    double Wert1835;
    int16_t Wert1843;
    uint8_t Wert1845[2];
    int16_t Wert1847[3];
    uint8_t Wert1853[6];
    double Wert1859[4];
    uint8_t Wert1891;
    int16_t Wert1892[2];
    uint8_t Wert1896;
    int16_t Wert1897[2];
    double Wert1901;
    int16_t Wert1909[3];
    uint8_t Wert1915;
    int16_t Wert1916[2];
    uint8_t Wert1920;
    int16_t Wert1921[4];
    double Wert1929[2];
    double Wert1945;
    int16_t Wert1953[4];
    uint8_t Wert1961;
    int16_t Wert1962;
    uint8_t Wert1964;
    int16_t Wert1965;
    double Wert1967;
    uint8_t Wert1975;
    int16_t Wert1976;
    int16_t Wert1978[2];
    double Wert1982;
    char Text1990[17][120];
    TKlima Klima;             // climate of the moisture proof
    TTemperatur Temperaturen; // temperature set of the temperature profile
    double Wert4298;
    int16_t Wert4306;
    char Text4308[50];
    int16_t Wert4358;
    int32_t Wert4420;
    int32_t Wert4424;
    double Wert4428[326];
    int16_t Wert7036[6];
    double Wert7048[22];
    uint8_t Reserve7224[16]; // stored, not carried
    double Wert7240[14];
    uint8_t Wert7352;
    double Wert7353[30];
    double Wert7593;
    double Wert7601;
    double Wert7609;
    double Wert7617;
    double Wert7625[2];
    uint8_t Wert7641[2];
    double Wert7643[113];
    uint8_t Wert8547[4];
    uint8_t Wert8551;
    char Text8552[3][50];
    uint8_t Wert8702[2];
    char Text8704[3][50];
    uint8_t Wert8854[2];
    char Text8856[3][50];
    uint8_t Wert9006;
    int16_t Wert9007;
    double Wert9009;
    uint8_t Wert9017;
    uint8_t Wert9018[55];

    // Defaults of the layout, the texts 7618 to 7621, the moisture-proof climate, the
    // climate-data object of no climate inputs, all lists empty. Bytes the layout gives no
    // value (the reserves and the double at 1835) are zero.
    TProjektVersion12();
    TProjektVersion12(const TProjektVersion12&) = delete;
    TProjektVersion12& operator=(const TProjektVersion12&) = delete;
    bool operator<(const TProjektVersion12& o) const { return Nummer < o.Nummer; }
    bool operator==(const TProjektVersion12& o) const { return Nummer == o.Nummer; }
    // One project at the file position: 12 counts, the image, the elements. Gelesen when
    // read in full, else Abgeschnitten.
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file, upgrade::TLesestelle* stelle = nullptr);

    static const image::Layout<TProjektVersion12, 9073>& ImageLayout();
};
