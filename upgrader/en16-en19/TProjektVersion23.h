#pragma once
// TProjektVersion23, TProjektVersion24, TProjektVersion25: the variants of project files of
// EN_15.00 and EN_16.00, of EN_17.00 and of EN_18.00, with their climate-data object and
// eighteen lists outside the images. Components and plant areas are of their EN_19.00
// layouts, windows and every other element of the current model.
//
// The three share the names of the fields their constructors set, and the runs alike in
// all three are records of their own; fields that no operation here interprets carry
// their image offset in their name, and the steps out of these versions carry them by
// their offsets.

#include "core/ImageLayout.h"
#include "model/TEnergietraeger.h"
#include "records/TKlima.h"
#include "model/TPFenster.h"
#include "model/TRFenster.h"
#include "records/TTemperatur.h"
#include "upgrader/common/TVariantenlisten.h"
#include "upgrader/common/Upgrade.h"
#include "upgrader/en16-en19/TBereichV26.h"
#include "upgrader/en16-en19/TRBauteilVersion26.h"

#include <cstdint>
#include <cstdio>

using TVariantenlistenVersion26 = TVariantenlisten<TRBauteilVersion26, TPBauteilVersion26, TRFenster, TPFenster,
                                                   TBereichHAV26, TBereichTWWV26, TBereichLAV26>;

// The runs that the three layouts share, each a record at one offset of every layout; a
// field that no operation interprets carries its offset within the run in its name.

// The plant's head: two texts, the method of e_P and the factors of carrier 0, 226 bytes.
class TAnlagenkopfV23 {
public:
    char Text0[60];
    int16_t Wert60;
    char TextZentral[50];           // preset: string 7620 "zentral"
    uint8_t Wert112;
    char TextKeine[50];             // preset: string 7621 "keine"
    uint8_t Wert163[41];
    int16_t Anlagenaufwand;         // method of the plant expenditure figure e_P
    uint8_t Wert206[4];
    double Faktor1;                 // primary-energy factor of carrier 0 [-]
    double CO2_1;                   // its CO2 equivalent [g/kWh]

    static const image::Layout<TAnlagenkopfV23, 226>& ImageLayout();
};

// The description of the plant system and the second factors of carrier 0, 1,114 bytes.
class TAnlagenbeschreibungV23 {
public:
    char Text0[1000];               // description of the plant system
    uint8_t Wert1000[98];
    double Faktor2;                 // carrier 0 [-]
    double CO2_2;                   // [g/kWh]

    static const image::Layout<TAnlagenbeschreibungV23, 1114>& ImageLayout();
};

// The factors of electricity and the plant text cells, 2,789 bytes.
class TAnlagentexteV23 {
public:
    double Faktor3;                 // carrier 18, electricity [-]
    double CO2_3;                   // [g/kWh]
    uint8_t Wert16[13];
    char Texte[23][120];            // plant text cells

    static const image::Layout<TAnlagentexteV23, 2789>& ImageLayout();
};

// A run behind the eighteen lists that no step interprets, 611 bytes.
class TZwischenlaufV23 {
public:
    uint8_t Wert0[16];              // set by no operation
    uint8_t Wert16[120];
    char Text136[20];
    char Text156[20];
    uint8_t Wert176[434];
    uint8_t Wert610;

    static const image::Layout<TZwischenlaufV23, 611>& ImageLayout();
};

// The energy-carrier settings, the selection code and the last two pairs of factors,
// 1,662 bytes.
class TTraegerlaufV23 {
public:
    TEnergietraeger Energietraeger;
    uint8_t Wert440[182];
    uint8_t Wert622[176];
    int16_t Wert798[4];
    uint8_t Wert806[8];
    uint8_t Wert814[32];
    uint8_t Wert846[128];
    uint8_t Wert974[32];
    uint8_t Wert1006[112];
    uint8_t Wert1118[34];
    char Text1152[3][50];
    uint8_t Wert1302[2];
    char Text1304[3][50];
    uint8_t Wert1454[2];
    char Text1456[3][50];
    uint8_t Wert1606;
    int16_t Auswahl;                // selection code, 1 to 3 in use
    uint8_t Wert1609[21];
    double Faktor4;                 // carrier 0 [-]
    double CO2_4;                   // [g/kWh]
    double Faktor5;                 // carrier 18 [-]
    double CO2_5;                   // [g/kWh]

    static const image::Layout<TTraegerlaufV23, 1662>& ImageLayout();
};

// EN_15.00 and EN_16.00, 20,780 bytes.
class TProjektVersion23 : public TVariantenlistenVersion26 {
public:
    char Name[30];                  // name of the variant
    int16_t Nummer;                 // variant number; order of the variant list
    uint8_t Wert32[94];
    uint8_t Wert126;                // cleared after reading unless the int16 at 341 is 2
    uint8_t Wert127[32];
    uint8_t Wert159[6];             // set by no operation
    int16_t Wert165[3];
    int32_t Wert171;
    int16_t Wert175[8];
    int16_t Ausgabe;                // edition code of the primary-energy factors and plant rules
    int32_t Wert193;
    uint8_t Wert197[6];
    uint8_t Wert203[4];
    char Text207[50];
    uint8_t Wert257[84];
    int16_t Wert341;
    uint8_t Wert343[8618];
    int32_t Wert8961[400];
    uint8_t Wert10561[34];
    TAnlagenkopfV23 Anlagenkopf;    // at 10595
    uint8_t Wert10821[20];
    double Wert10841;
    uint8_t Wert10849[50];
    TAnlagenbeschreibungV23 Anlagenbeschreibung; // at 10899
    int16_t Wert12013;
    char Text12015[50];
    uint8_t Wert12065[33];
    int16_t Wert12098;
    double Wert12100;
    uint8_t Wert12108[59];
    TAnlagentexteV23 Anlagentexte;  // at 12167
    TKlima Klima;                   // climate of the moisture proof
    TTemperatur Temperaturen;
    uint8_t Wert15224[14];
    char Text15238[50];
    int16_t Wert15288[2];
    int16_t Klimaregion;            // radiation data set of the climate data
    int16_t Wetterstation;          // temperature data set of the climate data
    double Klimawerte[13];          // own monthly outside temperatures and the year [°C]
    char Text15400[50];
    uint8_t Wert15450[71];
    int32_t Wert15597;
    int32_t Wert15601;
    uint8_t Wert15605[2828];
    TZwischenlaufV23 Zwischenlauf;  // at 18433
    TTraegerlaufV23 Traegerlauf;    // at 19044
    int16_t Wert20706;
    char Text20708[56];
    double Luftwechsel;             // air-change rate [1/h]
    double Wert20772;

    // Defaults, a climate-data object and one default plant area in each plant-area list.
    TProjektVersion23();
    // A deep copy whose placements point to the copy's own types; the three int16 at 165
    // and the reserved bytes are not carried.
    TProjektVersion23(const TProjektVersion23& o);
    TProjektVersion23& operator=(const TProjektVersion23&) = delete;

    bool operator<(const TProjektVersion23& o) const { return Nummer < o.Nummer; }
    bool operator==(const TProjektVersion23& o) const { return Nummer == o.Nummer; }
    // One variant at the file position; Gelesen when read in full, else Abgeschnitten and
    // `stelle` tells where the file is damaged.
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file, upgrade::TLesestelle* stelle = nullptr);
    const double (*KlimatabelleZeilen() const)[13] { return nullptr; }

    static const image::Layout<TProjektVersion23, 20780>& ImageLayout();
};

// EN_17.00, 22,893 bytes.
class TProjektVersion24 : public TVariantenlistenVersion26 {
public:
    char Name[30];
    int16_t Nummer;
    uint8_t Wert32[127];
    uint8_t Wert159[6];             // set by no operation
    int16_t Wert165[3];
    uint8_t Wert171[52];
    int16_t Ausgabe;                // edition code
    int16_t Wert225;
    uint8_t Wert227[18];
    int16_t Wert245;
    char Text247[50];
    uint8_t Wert297[10338];
    TAnlagenkopfV23 Anlagenkopf;    // at 10635
    uint8_t Wert10861[80];
    TAnlagenbeschreibungV23 Anlagenbeschreibung; // at 10941
    uint8_t Wert12055[8];
    char Text12063[50];
    uint8_t Wert12113[102];
    TAnlagentexteV23 Anlagentexte;  // at 12215
    TKlima Klima;
    TTemperatur Temperaturen;
    uint8_t Wert15272[14];
    char Text15286[50];
    int16_t Wert15336[2];
    int16_t Klimaregion;
    int16_t Wetterstation;
    double Klimawerte[13];          // [°C]
    char Text15448[50];
    int16_t Wert15498;
    uint8_t Wert15500[69];
    char Text15569[2000];           // the lines of the second text list as one text
    uint8_t Wert17645[2884];
    TZwischenlaufV23 Zwischenlauf;  // at 20529
    double Wert21140;
    uint8_t Wert21148;
    TTraegerlaufV23 Traegerlauf;    // at 21149
    int16_t Wert22811;
    uint8_t Wert22813[64];
    uint8_t Wert22877[16];

    TProjektVersion24();
    TProjektVersion24(const TProjektVersion24& o);
    TProjektVersion24& operator=(const TProjektVersion24&) = delete;

    bool operator<(const TProjektVersion24& o) const { return Nummer < o.Nummer; }
    bool operator==(const TProjektVersion24& o) const { return Nummer == o.Nummer; }
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file, upgrade::TLesestelle* stelle = nullptr);
    const double (*KlimatabelleZeilen() const)[13] { return nullptr; }

    static const image::Layout<TProjektVersion24, 22893>& ImageLayout();
};

// EN_18.00, 26,491 bytes.
class TProjektVersion25 : public TVariantenlistenVersion26 {
public:
    char Name[30];
    int16_t Nummer;
    uint8_t Wert32[127];
    uint8_t Wert159[6];             // set by no operation
    int16_t Wert165[3];
    uint8_t Wert171[52];
    int16_t Ausgabe;                // edition code
    uint8_t Wert225[20];
    double Wert245[2];              // two percentages [%]
    char Text261[100];
    int16_t Wert361;
    char Text363[50];
    uint8_t Wert413[10338];
    TAnlagenkopfV23 Anlagenkopf;    // at 10751
    uint8_t Wert10977[80];
    TAnlagenbeschreibungV23 Anlagenbeschreibung; // at 11057
    uint8_t Wert12171[8];
    char Text12179[50];
    uint8_t Wert12229[102];
    TAnlagentexteV23 Anlagentexte;  // at 12331
    TKlima Klima;
    TTemperatur Temperaturen;
    uint8_t Wert15388[14];
    char Text15402[50];
    int16_t Wert15452[2];
    int16_t Klimaregion;
    int16_t Wetterstation;
    double Klimawerte[13];          // [°C]
    char Text15564[50];
    int16_t Wert15614;
    double Klimatabelle[33][13];    // own irradiance rows [W/m2]
    char Text19048[50];
    uint8_t Wert19098[69];
    char Text19167[2000];           // description of the variant
    uint8_t Wert21243[2884];
    TZwischenlaufV23 Zwischenlauf;  // at 24127
    double Wert24738;
    uint8_t Wert24746;
    TTraegerlaufV23 Traegerlauf;    // at 24747
    int16_t Wert26409;
    uint8_t Wert26411[64];
    uint8_t Wert26475[16];

    TProjektVersion25();
    TProjektVersion25(const TProjektVersion25& o);
    TProjektVersion25& operator=(const TProjektVersion25&) = delete;

    bool operator<(const TProjektVersion25& o) const { return Nummer < o.Nummer; }
    bool operator==(const TProjektVersion25& o) const { return Nummer == o.Nummer; }
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file, upgrade::TLesestelle* stelle = nullptr);
    const double (*KlimatabelleZeilen() const)[13] { return Klimatabelle; }

    static const image::Layout<TProjektVersion25, 26491>& ImageLayout();
};
