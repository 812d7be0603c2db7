#pragma once
// TProjektVersion10, TGesamtProjektVersion10: a project and the whole project of a project
// file of EN_3.00 with its reader, written out whole as in TProjektVersion12.h. The file
// holds 8 list counts (no summer-protection lists); components are those of EN_1.00 to
// EN_4.00, windows those of EN_2.00 to EN_5.00.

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

class TProjektVersion10 : public TVariantenlistenV11, public upgrade::TProjektteilEN1bis3
{
public:
    static constexpr bool OhneBereiche = true;
    static constexpr bool EineDimListe = true;
    static constexpr bool OhneSommerschutz = true;

    char Name[30];
    int16_t Nummer; // project number; order of the project list
    int16_t Wert32[2];
    int16_t Wert36[10];
    double Wert56[7];
    uint8_t Wert112[4];
    int16_t Code116; // mapped into 4297 of EN_4.00
    // 118 to 336: upgrade::TProjektteilEN1bis3
    double Wert336;
    uint8_t Wert344[2];
    uint8_t Wert346[2];
    uint8_t Wert348;
    double Wert349;
    uint8_t Wert357;
    double Wert358;
    int16_t Wert366;
    char Text368[60];
    int16_t Wert428;
    char Text430[50];
    uint8_t Wert480;
    char Text481[50];
    double Wert531;
    uint8_t Wert539[2];
    int16_t Wert541[2];
    uint8_t Wert545[6];
    uint8_t Wert551[3];
    uint8_t Wert554[5];
    uint8_t Wert559;
    uint8_t Wert560[4];
    uint8_t Wert564;
    uint8_t Wert565[6];
    uint8_t Wert571;
    int16_t Wert572[2];
    uint8_t Wert576[4];
    double Wert580[2];
    int16_t Wert596;
    double Wert598[6];
    char Text646[1000];
    int16_t Wert1646;
    uint8_t Wert1648;
    double Wert1649[2];
    int16_t Wert1665[7];
    int32_t Wert1679;
    int16_t Wert1683;
    char Text1685[50];
    int16_t Wert1735;
    uint8_t Wert1737;
    double Wert1738;
    double Wert1746;
    double Wert1754;
    uint8_t Wert1762[6];
    int16_t Wert1768[23];
    uint8_t Wert1814[4];
    int16_t Wert1818;
    uint8_t Wert1820[2];
    uint8_t Wert1822[2];
    uint8_t Wert1824;
    uint8_t Wert1825;
    int16_t Wert1826[2];
    int16_t Wert1830[2];
    int16_t Wert1834;
    uint8_t Wert1836[2];
    int16_t Wert1838[2];
    int16_t Wert1842;
    int16_t Wert1844;
    uint8_t Wert1846;
    int16_t Wert1847[2];
    uint8_t Wert1851;
    int16_t Wert1852;
    int16_t Wert1854[2];
    double Wert1858;
    uint8_t Wert1866[2];
    int16_t Wert1868;
    double Wert1870;
    int16_t Wert1878;
    uint8_t Wert1880[2];
    int16_t Wert1882[3];
    uint8_t Wert1888[6];
    double Wert1894[4];
    uint8_t Wert1926;
    int16_t Wert1927[2];
    uint8_t Wert1931;
    int16_t Wert1932[2];
    double Wert1936;
    int16_t Wert1944[3];
    uint8_t Wert1950;
    int16_t Wert1951[2];
    uint8_t Wert1955;
    int16_t Wert1956[3];
    int16_t Wert1962;
    double Wert1964[2];
    double Wert1980;
    int16_t Wert1988[4];
    uint8_t Wert1996;
    int16_t Wert1997;
    uint8_t Wert1999;
    int16_t Wert2000;
    double Wert2002;
    uint8_t Wert2010;
    int16_t Wert2011;
    int16_t Wert2013[2];
    double Wert2017;
    char Text2025[120];
    char Text2145[120];
    char Text2265[120];
    char Text2385[120];
    char Text2505[120];
    char Text2625[120];
    char Text2745[120];
    char Text2865[120];
    char Text2985[120];
    char Text3105[120];
    char Text3225[120];
    char Text3345[120];
    char Text3465[120];
    char Text3585[120];
    char Text3705[120];
    char Text3825[120];
    char Text3945[120];
    TKlima Klima;             // climate of the moisture proof
    TTemperatur Temperaturen; // temperature set of the temperature profile
    double Wert4333;
    int32_t Wert4385;
    int32_t Wert4389;
    double Wert4393[326];
    int16_t Wert7001[6];
    double Wert7013[12];
    double Wert7109[8];
    uint8_t Reserve7173[16]; // stored, not carried
    double Wert7189[14];
    uint8_t Wert7301;
    double Wert7302[30];
    double Wert7542;
    double Wert7550;
    double Wert7558;
    double Wert7566;
    double Wert7574[2];
    uint8_t Wert7590[2];
    double Wert7592[113];
    uint8_t Wert8496[5];
    char Text8501[50];
    char Text8551[50];
    char Text8601[50];
    uint8_t Wert8651[2];
    char Text8653[50];
    char Text8703[50];
    char Text8753[50];
    uint8_t Wert8803[2];
    char Text8805[50];
    char Text8855[50];
    char Text8905[50];
    uint8_t Wert8955;
    int16_t Wert8956;
    uint8_t Wert8958[64];

    // Defaults of the layout ("Standardprojekt", "Erdgas", "zentral", "keine" and
    // seventeen "-"), the moisture-proof climate, the climate-data object of no climate
    // inputs, all lists empty; the bytes the layout gives no value are zero.
    TProjektVersion10();
    TProjektVersion10(const TProjektVersion10&) = delete;
    TProjektVersion10& operator=(const TProjektVersion10&) = delete;
    bool operator<(const TProjektVersion10& o) const { return Nummer < o.Nummer; }
    bool operator==(const TProjektVersion10& o) const { return Nummer == o.Nummer; }
    // One project at the file position: 8 counts, the image, the elements. Gelesen when
    // read in full, else Abgeschnitten.
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file, upgrade::TLesestelle* stelle = nullptr);

    static const image::Layout<TProjektVersion10, 9022>& ImageLayout();
};

// The whole project of an EN_3.00 file, 3834 bytes.
class TGesamtProjektVersion10 : public TGesamtProjektVarianten<TProjektVersion10>
{
public:
    static constexpr int Version = 3; // "EN_3.00"
    static constexpr int Pruefcode = 9;
    // "EN_1" and "EN_2" name the older versions over their first 4 characters.
    static constexpr bool KurzerVersionsvergleich = true;

    char Dateiname[260];                   // file name
    char BeschreibungsDateiname[260];      // the description file beside it (".pbe")
    upgrade::TBeschreibungV1 Beschreibung; // project description
    int16_t Wert3824;                      // not carried

    // The layout names no current project: the first project in the file is current.
    static constexpr uint8_t AktVarianteMerken = 0;
    static constexpr int32_t AktVarianteIndex = 0;

    explicit TGesamtProjektVersion10(const char* ordner = "");
    // 0 read, 1 unreadable (also EN_4.00 and later), 2 to 5 the code of an older file, -1 cut off.
    [[nodiscard]] upgrade::Ergebnis Oeffnen(const char* pfad);

    static const image::Layout<TGesamtProjektVersion10, 3834>& ImageLayout();
};
