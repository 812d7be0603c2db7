#pragma once
// TProjektVersion26: one variant of a project file of EN_19.00, its 26,557-byte image with
// the climate-data object and the eighteen lists outside it. Components and plant areas
// are of their EN_19.00 layouts, every other element of the current model.
//
// Fields that no operation here interprets carry their image offset in their name; the
// step into the current model carries them by their offsets.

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

class TProjektVersion26 : public TVariantenlisten<TRBauteilVersion26, TPBauteilVersion26, TRFenster, TPFenster,
                                                  TBereichHAV26, TBereichTWWV26, TBereichLAV26> {
public:
    char Name[30];                  // name of the variant
    int16_t Nummer;                 // variant number; order of the variant list
    uint8_t Wert32[127];
    uint8_t Wert159[6];             // set by no operation
    int16_t Wert165[3];
    uint8_t Wert171[90];
    char Text261[100];
    int16_t Wert361;
    char Text363[50];
    uint8_t Wert413[10338];
    char Text10751[60];
    int16_t Wert10811;
    char Text10813[50];
    uint8_t Wert10863;
    char Text10864[50];
    uint8_t Wert10914[73];
    double Wert10987;               // primary-energy factor [-]
    double Wert10995;               // CO2 equivalent [g/kWh]
    uint8_t Wert11003[80];
    char Text11083[1000];           // free description of the plant system
    uint8_t Wert12083[96];
    int16_t Energietraeger12179;    // carrier code of the plant system, 0 to 22
    double Wert12181;               // primary-energy factor of that carrier [-]
    double CO2_12189;               // CO2 equivalent of that carrier [g/kWh]
    int16_t Wert12197[3];           // system combination, its carrier code, building-age class
    int16_t Wert12203;
    char Text12205[50];
    uint8_t Wert12255[104];
    double Wert12359;               // primary-energy factor of electricity [-]
    double CO2_12367;               // CO2 equivalent of electricity [g/kWh]
    uint8_t Wert12375[13];
    char Text12388[23][120];
    TKlima Klima;                   // climate of the moisture proof
    TTemperatur Temperaturen;
    uint8_t Wert15416[14];
    char Text15430[50];
    int16_t Wert15480[2];
    int16_t Klimaregion;            // radiation data set of the climate data
    int16_t Wetterstation;          // temperature data set of the climate data
    double Klimawerte[13];          // own monthly outside temperatures and the year [°C]
    char Text15592[50];
    int16_t Wert15642;
    double Klimatabelle[33][13];    // own irradiance rows [W/m2]
    char Text19076[50];
    uint8_t Wert19126[69];
    char Text19195[2000];           // description of the variant
    uint8_t Wert21271[2884];
    uint8_t Wert24155[16];          // set by no operation
    uint8_t Wert24171[120];
    char Text24291[20];
    char Text24311[20];
    uint8_t Wert24331[452];
    TEnergietraeger Energietraeger;
    uint8_t Wert25223[166];
    double CO2_25389;               // CO2 equivalent of the first total [g/kWh]
    double CO2_25397;               // of the second total [g/kWh]
    uint8_t Wert25405[176];
    int16_t Wert25581[4];
    int16_t Wert25589[4];
    double Wert25597[4];
    double Wert25629[16];
    double Wert25757[4];
    double Wert25789[14];
    uint8_t Wert25901[34];
    char Text25935[3][50];
    uint8_t Wert26085[2];
    char Text26087[3][50];
    uint8_t Wert26237[2];
    char Text26239[3][50];
    uint8_t Wert26389;
    int16_t Auswahl26390;           // selection code 0 to 4
    double Wert26392;
    uint8_t Wert26400;
    double Wert26401;
    int16_t Energietraegerindex26409; // index into the energy-carrier settings
    int16_t Wert26411;
    double Wert26413;               // primary-energy factor [-]
    double CO2_26421;               // CO2 equivalent [g/kWh]
    double Wert26429;               // primary-energy factor of electricity [-]
    double CO2_26437;               // CO2 equivalent of electricity [g/kWh]
    int16_t Wert26445;
    uint8_t Wert26447[64];
    double Wert26511;
    double Auswahl26519;            // selection number of the permitted values
    int32_t Wert26527[4];
    int16_t Wert26543[7];

    // Defaults, a climate-data object and one default plant area in each plant-area list.
    TProjektVersion26();
    // A deep copy whose placements point to the copy's own types.
    TProjektVersion26(const TProjektVersion26& o);
    TProjektVersion26& operator=(const TProjektVersion26&) = delete;
    ~TProjektVersion26() = default;

    bool operator<(const TProjektVersion26& o) const { return Nummer < o.Nummer; }
    bool operator==(const TProjektVersion26& o) const { return Nummer == o.Nummer; }

    // One variant at the file position; Gelesen when read in full, else Abgeschnitten and
    // `stelle` tells where the file is damaged.
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file, upgrade::TLesestelle* stelle = nullptr);

    const double (*KlimatabelleZeilen() const)[13] { return Klimatabelle; }

    static const image::Layout<TProjektVersion26, 26557>& ImageLayout();
};
