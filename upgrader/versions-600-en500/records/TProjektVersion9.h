#pragma once
// TProjektVersion9, TGesamtProjektVersion9: a project and the whole project of a project
// file of EN_2.00 with its reader, written out whole as in TProjektVersion12.h. The file
// holds 8 list counts like EN_3.00; components are those of EN_1.00 to EN_4.00, windows
// those of EN_2.00 to EN_5.00.

#include "core/ImageLayout.h"
#include "records/TKlima.h"
#include "records/TTemperatur.h"
#include "upgrader/common/GesamtProjektLesen.h"
#include "upgrader/common/Projektteile.h"
#include "upgrader/common/TVariantenlisten.h"
#include "upgrader/common/Upgrade.h"
#include "upgrader/versions-600-en500/records/TProjektVersion11.h"

#include <cstdint>
#include <cstdio>

class TProjektVersion9 : public TVariantenlistenV11, public upgrade::TProjektteilEN1bis3
{
public:
    static constexpr bool OhneBereiche = true;
    static constexpr bool EineDimListe = true;
    static constexpr bool OhneSommerschutz = true;

    char Name[30];
    int16_t Nummer; // project number; order of the project list
    int16_t Wert32[12];
    int32_t Wert56[14];
    uint8_t Wert112[4];
    int16_t Wert116;
    // 118 to 336: upgrade::TProjektteilEN1bis3
    int32_t Wert336[2];
    uint8_t Wert344[2];
    uint8_t Wert346[2];
    uint8_t Wert348;
    int32_t Wert349[2];
    uint8_t Wert357;
    int32_t Wert358[2];
    int16_t Wert366;
    char Text368[60];
    int16_t Wert428;
    char Text430[50];
    uint8_t Wert480;
    char Text481[50];
    int32_t Wert531[2];
    uint8_t Wert539;
    int16_t Wert540[2];
    uint8_t Wert544[6];
    uint8_t Wert550[3];
    uint8_t Wert553[5];
    uint8_t Wert558;
    uint8_t Wert559[4];
    uint8_t Wert563;
    uint8_t Wert564[6];
    uint8_t Wert570;
    int16_t Code571; // raised by 1 in EN_3.00 (at 572)
    int16_t Wert573;
    uint8_t Wert575[4];
    int32_t Wert579[4];
    int32_t Wert595[12];
    char Text643[1000];
    int16_t Wert1643;
    char Text1645[50];
    int16_t Wert1695;
    uint8_t Wert1697;
    double Wert1698;
    double Wert1706;
    int32_t Wert1714[2];
    uint8_t Wert1722[6];
    int16_t Wert1728[23];
    uint8_t Wert1774;
    int32_t Wert1775;
    int16_t Wert1779;
    uint8_t Wert1781;
    uint8_t Wert1782[2];
    uint8_t Wert1784;
    uint8_t Wert1785;
    int16_t Wert1786[2];
    int16_t Wert1790[2];
    int16_t Wert1794;
    uint8_t Wert1796[2];
    int16_t Wert1798[2];
    int16_t Wert1802;
    int16_t Wert1804;
    uint8_t Wert1806;
    int16_t Wert1807[2];
    uint8_t Wert1811;
    int16_t Wert1812;
    int16_t Wert1814[2];
    uint8_t Wert1818[2];
    int16_t Wert1820;
    int16_t Wert1822;
    uint8_t Wert1824[2];
    int16_t Wert1826[3];
    uint8_t Wert1832[6];
    int32_t Wert1838[8];
    uint8_t Wert1870;
    int16_t Wert1871[2];
    uint8_t Wert1875;
    int16_t Wert1876[2];
    int16_t Wert1880[3];
    uint8_t Wert1886;
    int16_t Wert1887[2];
    uint8_t Wert1891;
    int16_t Wert1892[3];
    int32_t Wert1898[4];
    double Wert1914;
    int16_t Wert1922;
    uint8_t Wert1924;
    int16_t Wert1925[3];
    uint8_t Wert1931;
    int16_t Wert1932;
    uint8_t Wert1934;
    int16_t Wert1935;
    uint8_t Wert1937;
    int16_t Wert1938;
    int16_t Wert1940;
    int16_t Wert1942[2];
    char Text1946[17][120];
    TKlima Klima;             // climate of the moisture proof
    TTemperatur Temperaturen; // temperature set of the temperature profile
    double Wert4254;
    int32_t Wert4306;
    int32_t Wert4310;
    double Wert4314[2][6];
    double Wert4410[14][13];
    double Wert5866[14];
    double Wert5978[14][2];
    double Wert6202[14];
    double Wert6314;
    double Wert6322[2];
    double Wert6338;
    double Wert6346[2][2];
    double Wert6378[14];
    double Wert6490[2][3];
    double Wert6538[4];
    int16_t Wert6570[2][3];
    double Wert6582[6][2];
    double Wert6678[2][4];
    uint8_t Reserve6742[16]; // stored, not carried
    double Wert6758[14];
    uint8_t Wert6870;
    uint8_t Wert6871[112];
    double Wert6983[12];
    uint8_t Wert7079[32];
    double Wert7111;
    double Wert7119;
    double Wert7127;
    double Wert7135;
    double Wert7143[2];
    uint8_t Wert7159[2];
    uint8_t Wert7161[80];
    double Wert7241[3][5];
    uint8_t Wert7361[40];
    double Wert7401[3][2];
    uint8_t Wert7449[112];
    double Wert7561[3][5];
    uint8_t Wert7681[40];
    double Wert7721[3][2];
    uint8_t Wert7769[296];
    uint8_t Wert8065[4];
    uint8_t Wert8069[64];

    // Defaults of the layout, the moisture-proof climate, the climate-data object of no
    // climate inputs, all lists empty; the bytes the layout gives no value are zero.
    TProjektVersion9();
    TProjektVersion9(const TProjektVersion9&) = delete;
    TProjektVersion9& operator=(const TProjektVersion9&) = delete;
    bool operator<(const TProjektVersion9& o) const { return Nummer < o.Nummer; }
    bool operator==(const TProjektVersion9& o) const { return Nummer == o.Nummer; }
    // One project at the file position: 8 counts, the image, the elements. Gelesen when
    // read in full, else Abgeschnitten.
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file, upgrade::TLesestelle* stelle = nullptr);

    static const image::Layout<TProjektVersion9, 8133>& ImageLayout();
};

// The whole project of an EN_2.00 file, 3834 bytes.
class TGesamtProjektVersion9 : public TGesamtProjektVarianten<TProjektVersion9>
{
public:
    static constexpr int Version = 2; // "EN_2.00"
    static constexpr int Pruefcode = 7;
    // "EN_1" names the older version over its first 4 characters.
    static constexpr bool KurzerVersionsvergleich = true;

    char Dateiname[260];                   // file name
    char BeschreibungsDateiname[260];      // the description file beside it (".pbe")
    upgrade::TBeschreibungV1 Beschreibung; // project description
    int16_t Wert3824;                      // not carried

    static constexpr uint8_t AktVarianteMerken = 0;
    static constexpr int32_t AktVarianteIndex = 0;

    explicit TGesamtProjektVersion9(const char* ordner = "");
    // 0 read, 1 unreadable (also EN_3.00 and later), 2 to 4 the code of an older file, -1 cut off.
    [[nodiscard]] upgrade::Ergebnis Oeffnen(const char* pfad);

    static const image::Layout<TGesamtProjektVersion9, 3834>& ImageLayout();
};
