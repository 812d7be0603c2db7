#pragma once
// TBeschreibungV1, TProjektVersion11, TGesamtProjektVersion11: the project description of
// the whole projects of EN_1.00 to EN_4.00, and a project and the whole project of a
// project file of EN_4.00 with its reader, written out whole as in TProjektVersion12.h.
// The file holds 12 list counts; components are those of EN_1.00 to EN_4.00, windows
// those of EN_2.00 to EN_5.00.

#include "core/ImageLayout.h"
#include "records/TKlima.h"
#include "records/TTemperatur.h"
#include "upgrader/common/GesamtProjektLesen.h"
#include "upgrader/common/Projektteile.h"
#include "upgrader/common/TVariantenlisten.h"
#include "upgrader/common/Upgrade.h"
#include "upgrader/en16-en19/TBereichV26.h"
#include "upgrader/versions-600-en500/records/TBauteilVersion11.h"
#include "upgrader/versions-600-en500/records/TFensterVersion12.h"

#include <cstdint>
#include <cstdio>

namespace upgrade {

// The description, 3304 bytes: the leading part of every later description. In the
// upgrade's namespace: the launcher has a class of that name for its own older layout.
class TBeschreibungV1
{
public:
    char Spalte1[25][50]; // description texts
    char Freitext[2048];
    int16_t Jahr;         // 2000
    int16_t Einstellung1; // 1
    int16_t Einstellung2; // 1

    TBeschreibungV1();

    static const image::Layout<TBeschreibungV1, 3304>& ImageLayout();
};

} // namespace upgrade

using TVariantenlistenV11 = TVariantenlisten<TRBauteilVersion11, TPBauteilVersion11, TRFensterVersion12,
                                             TPFensterVersion12, TBereichHAV26, TBereichTWWV26, TBereichLAV26>;

class TProjektVersion11 : public TVariantenlistenV11, public upgrade::TProjektteilEN4bis6
{
public:
    static constexpr bool OhneBereiche = true;
    static constexpr bool EineDimListe = true;

    char Name[30];
    int16_t Nummer; // variant number; order of the project list
    int16_t Wert32[4];
    int16_t Wert40[10];
    // 60 to 253: upgrade::TProjektteilEN4bis6
    uint8_t Wert253[34];
    int16_t Wert287;
    uint8_t Wert289;
    int16_t Wert290;
    double Wert292;
    uint8_t Wert300[2];
    uint8_t Wert302[2];
    uint8_t Wert304;
    double Wert305;
    uint8_t Wert313;
    double Wert314;
    int16_t Wert322;
    char Text324[60];
    int16_t Wert384;
    char Text386[50];
    uint8_t Wert436;
    char Text437[50];
    double Wert487;
    uint8_t Wert495[2];
    int16_t Wert497[2];
    uint8_t Wert501[6];
    uint8_t Wert507[3];
    uint8_t Wert510[5];
    uint8_t Wert515;
    uint8_t Wert516[4];
    uint8_t Wert520;
    uint8_t Wert521[6];
    uint8_t Wert527;
    int16_t Wert528[2];
    uint8_t Wert532[4];
    double Wert536[2];
    int16_t Wert552;
    double Wert554[6];
    char Text602[1000];
    int16_t Wert1602;
    uint8_t Wert1604;
    double Wert1605[2];
    int16_t Wert1621[7];
    int32_t Wert1635;
    int16_t Wert1639;
    char Text1641[50];
    int16_t Wert1691;
    uint8_t Wert1693;
    double Wert1694;
    double Wert1702;
    double Wert1710;
    uint8_t Wert1718[6];
    int16_t Wert1724[23];
    uint8_t Wert1770[4];
    int16_t Wert1774;
    uint8_t Wert1776[2];
    uint8_t Wert1778[2];
    uint8_t Wert1780;
    uint8_t Wert1781;
    int16_t Wert1782[2];
    int16_t Wert1786[2];
    int16_t Wert1790;
    uint8_t Wert1792[2];
    int16_t Wert1794[2];
    int16_t Wert1798;
    int16_t Wert1800;
    uint8_t Wert1802;
    int16_t Wert1803[2];
    uint8_t Wert1807;
    int16_t Wert1808;
    int16_t Wert1810[2];
    double Wert1814;
    uint8_t Wert1822[2];
    int16_t Wert1824;
    uint8_t Reserve1826[8]; // no default; carried
    int16_t Wert1834;
    uint8_t Wert1836[2];
    int16_t Wert1838[3];
    uint8_t Wert1844[6];
    double Wert1850[4];
    uint8_t Wert1882;
    int16_t Wert1883[2];
    uint8_t Wert1887;
    int16_t Wert1888[2];
    double Wert1892;
    int16_t Wert1900[3];
    uint8_t Wert1906;
    int16_t Wert1907[2];
    uint8_t Wert1911;
    int16_t Wert1912[4];
    double Wert1920[2];
    double Wert1936;
    int16_t Wert1944[4];
    uint8_t Wert1952;
    int16_t Wert1953;
    uint8_t Wert1955;
    int16_t Wert1956;
    double Wert1958;
    uint8_t Wert1966;
    int16_t Wert1967;
    int16_t Wert1969[2];
    double Wert1973;
    char Text1981[17][120];
    TKlima Klima;             // climate of the moisture proof
    TTemperatur Temperaturen; // temperature set of the temperature profile
    double Wert4289;
    int16_t Wert4297;
    char Text4299[50];
    int16_t Wert4349;
    int32_t Wert4411;
    int32_t Wert4415;
    double Wert4419[326];
    int16_t Wert7027[6];
    double Wert7039[6];
    double Wert7087[6];
    double Wert7135[8];
    uint8_t Reserve7199[16]; // stored, not carried
    double Wert7215[14];
    uint8_t Wert7327;
    double Wert7328[30];
    double Wert7568;
    double Wert7576;
    double Wert7584;
    double Wert7592;
    double Wert7600[2];
    uint8_t Wert7616[2];
    double Wert7618[113];
    uint8_t Wert8522[5];
    char Text8527[3][50];
    uint8_t Wert8677[2];
    char Text8679[3][50];
    uint8_t Wert8829[2];
    char Text8831[3][50];
    uint8_t Wert8981;
    int16_t Wert8982;
    uint8_t Wert8984[64];

    // Defaults of the layout, the texts 7618 to 7621, the moisture-proof climate, the
    // climate-data object of no climate inputs, all lists empty; the bytes the layout
    // gives no value are zero.
    TProjektVersion11();
    TProjektVersion11(const TProjektVersion11&) = delete;
    TProjektVersion11& operator=(const TProjektVersion11&) = delete;
    bool operator<(const TProjektVersion11& o) const { return Nummer < o.Nummer; }
    bool operator==(const TProjektVersion11& o) const { return Nummer == o.Nummer; }
    // One project at the file position: 12 counts, the image, the elements. Gelesen when
    // read in full, else Abgeschnitten.
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file, upgrade::TLesestelle* stelle = nullptr);

    static const image::Layout<TProjektVersion11, 9048>& ImageLayout();
};

// The whole project of an EN_4.00 file, 8448 bytes. The fields from 3826 on have no
// default of their own: they are zero until a file or a step fills them.
class TGesamtProjektVersion11 : public TGesamtProjektVarianten<TProjektVersion11>
{
public:
    static constexpr int Version = 4; // "EN_4.00"
    static constexpr int Pruefcode = 10;

    char Dateiname[260];                   // file name
    char BeschreibungsDateiname[260];      // the description file beside it (".pbe")
    upgrade::TBeschreibungV1 Beschreibung; // project description
    int16_t Wert3824;                      // not carried
    int16_t Wert3826[2];
    char Text3830[2][2047];
    int16_t Wert7924[2][3];
    char Text7936[6][50];
    double Wert8236[2][3];
    double Wert8284[2][3];
    uint8_t Wert8332[4];
    double Wert8336[2];
    double Wert8352[2];
    double Wert8368[8]; // four per block; the fourth is not carried
    double Wert8432;

    // The layout names no current project: the first project in the file is current.
    static constexpr uint8_t AktVarianteMerken = 0;
    static constexpr int32_t AktVarianteIndex = 0;

    explicit TGesamtProjektVersion11(const char* ordner = "");
    // 0 read, 1 unreadable (also EN_5.00 and later), 2 to 6 the code of an older file, -1 cut off.
    [[nodiscard]] upgrade::Ergebnis Oeffnen(const char* pfad);

    static const image::Layout<TGesamtProjektVersion11, 8448>& ImageLayout();
};
