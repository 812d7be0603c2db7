#pragma once
// TProjektVersion8, TGesamtProjektVersion8: a project and the whole project of a project
// file of EN_1.00 with its reader, written out whole as in TProjektVersion12.h. The file
// holds 8 list counts like EN_2.00 and EN_3.00; components are those of EN_1.00 to
// EN_4.00, windows those of EN_1.00 (TFensterVersion8.h).

#include "core/ImageLayout.h"
#include "records/TKlima.h"
#include "records/TTemperatur.h"
#include "upgrader/common/GesamtProjektLesen.h"
#include "upgrader/common/Projektteile.h"
#include "upgrader/common/TVariantenlisten.h"
#include "upgrader/common/Upgrade.h"
#include "upgrader/versions-600-en500/records/TFensterVersion8.h"
#include "upgrader/versions-600-en500/records/TProjektVersion11.h"

#include <cstdint>
#include <cstdio>

using TVariantenlistenV8 = TVariantenlisten<TRBauteilVersion11, TPBauteilVersion11, TRFensterVersion8,
                                            TPFensterVersion8, TBereichHAV26, TBereichTWWV26, TBereichLAV26>;

class TProjektVersion8 : public TVariantenlistenV8, public upgrade::TProjektteilEN1bis3
{
public:
    static constexpr bool OhneBereiche = true;
    static constexpr bool EineDimListe = true;
    static constexpr bool OhneSommerschutz = true;

    char Name[30];
    int16_t Nummer; // project number; order of the project list
    int16_t Wert32[2];
    int16_t Wert36[10];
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
    uint8_t Wert366;
    int16_t Wert367[2];
    uint8_t Wert371[6];
    uint8_t Wert377[3];
    uint8_t Wert380[5];
    uint8_t Wert385;
    uint8_t Wert386[4];
    uint8_t Wert390;
    uint8_t Wert391[6];
    uint8_t Wert397;
    int16_t Code398; // 1 and 2 exchange places in EN_2.00 (at 571)
    int16_t Wert400;
    uint8_t Wert402[2];
    int32_t Wert404[2];
    int32_t Wert412[12];
    char Text460[1000];
    int16_t Wert1460;
    uint8_t Wert1462;
    double Wert1463;
    double Wert1471;
    int32_t Wert1479[2];
    uint8_t Wert1487[6];
    int16_t Wert1493[23];
    uint8_t Wert1539[4];
    int16_t Wert1543;
    uint8_t Wert1545[2];
    TKlima Klima;             // climate of the moisture proof
    TTemperatur Temperaturen; // temperature set of the temperature profile
    double Wert1815;
    int32_t Wert1867;
    int32_t Wert1871;
    double Wert1875[6][2];
    double Wert1971[14][14];
    double Wert3539;
    double Wert3547[2];
    double Wert3563;
    double Wert3571[2];
    double Wert3587[2];
    double Wert3603[14];
    double Wert3715[2];
    double Wert3731[2];
    double Wert3747[2];
    double Wert3763[4];
    int16_t Wert3795[3][2];
    double Wert3807[2][6];
    double Wert3903[4][2];
    uint8_t Reserve3967[16]; // stored, not carried
    double Wert3983[14];
    uint8_t Wert4095;
    uint8_t Wert4096[112];
    double Wert4208[12];
    uint8_t Wert4304[32];
    double Wert4336;
    double Wert4344;
    double Wert4352;
    double Wert4360;
    double Wert4368[2];
    uint8_t Wert4384[2];
    uint8_t Wert4386[54];

    // Defaults of the layout, the moisture-proof climate, the climate-data object of no
    // climate inputs, all lists empty; the bytes the layout gives no value are zero.
    TProjektVersion8();
    TProjektVersion8(const TProjektVersion8&) = delete;
    TProjektVersion8& operator=(const TProjektVersion8&) = delete;
    bool operator<(const TProjektVersion8& o) const { return Nummer < o.Nummer; }
    bool operator==(const TProjektVersion8& o) const { return Nummer == o.Nummer; }
    // One project at the file position: 8 counts, the image, the elements. Gelesen when
    // read in full, else Abgeschnitten.
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file, upgrade::TLesestelle* stelle = nullptr);

    static const image::Layout<TProjektVersion8, 4440>& ImageLayout();
};

// The whole project of an EN_1.00 file, 3834 bytes.
class TGesamtProjektVersion8 : public TGesamtProjektVarianten<TProjektVersion8>
{
public:
    static constexpr int Version = 1; // "EN_1.00"
    static constexpr int Pruefcode = 5;

    char Dateiname[260];                   // file name
    char BeschreibungsDateiname[260];      // the description file beside it (".pbe")
    upgrade::TBeschreibungV1 Beschreibung; // project description
    int16_t Wert3824;                      // not carried

    static constexpr uint8_t AktVarianteMerken = 0;
    static constexpr int32_t AktVarianteIndex = 0;

    explicit TGesamtProjektVersion8(const char* ordner = "");
    // 0 read, 1 unreadable (also EN_2.00 and later), 2 "6.00", 3 "7.00", -1 cut off.
    [[nodiscard]] upgrade::Ergebnis Oeffnen(const char* pfad);

    static const image::Layout<TGesamtProjektVersion8, 3834>& ImageLayout();
};
