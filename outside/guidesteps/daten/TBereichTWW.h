#pragma once
// A hot-water plant area of a variant: the input part (distribution, storage, solar
// support and up to three generators with their carriers) as the plant tables of
// DIN V 4701-10 and the plant wizards use it, and the result part that the energy
// balance fills. The record holds no pointers: copying, reading and writing move the
// whole image.
//
// Input fields whose meaning the plant calculation and its wizards set carry their image
// offset in their name (Eingabe<offset>); the comment names the table that reads them.

#include "core/ImageLayout.h"
#include "guidesteps/TAnlagenbereich.h"
#include "normtables/TEmissionen.h"

#include <cstdint>
#include <cstdio>

class TBereichTWW : public TAnlagenbereich<TBereichTWW> {
public:
    int16_t Nummer;                      // number of the area in its list; -1 new
    char Name[20];                       // text 7182 "unbenannt" when new
    double AnteilFlaeche;                // share of the usable area [%]
    int16_t Eingabe30;
    int16_t Eingabe32;
    int16_t Eingabe34;
    int16_t Eingabe36;
    uint8_t Eingabe38;
    uint8_t Eingabe39;
    uint8_t Eingabe40[4];
    double Eingabe44[4];
    uint8_t Eingabe76;
    int16_t Eingabe77;
    int16_t Speicherart;                 // storage: 0 indirect, 1 night, 2 day, 3 small electric, 4 bivalent solar, 5 gas
    uint8_t Eingabe81;
    int16_t Eingabe82;
    int16_t Energietraeger1;             // carrier code of this source
    double f_p1;                         // primary-energy factor of that carrier [-]
    TEmissionen Emissionen1;             // emission preset of that carrier
    uint8_t Eingabe869;
    int16_t Eingabe870;                  // generator code of the tables C.1-4b and C.3-4f
    int16_t Eingabe872;                  // code of table C.1-4d
    int16_t Eingabe874;                  // code of table C.1-4d
    uint8_t Eingabe876;
    int16_t Eingabe877;
    int16_t Eingabe879;
    uint8_t Eingabe881;
    uint8_t DezentralTW;                  // procedure 2: decentral hot-water heating (also the electricity rule)
    // A pipe section of procedure 2, 22 bytes of the image each at 883, 905 and 927: the
    // section's kinds 0, 1, 2 and the lengths and coefficients a new record holds there
    // are the sections' defaults. The inside flag is the low byte of a 16-bit field.
    struct Leitung {
        bool Vorhanden;                  // the section exists
        int16_t LeitungArt;              // 0 branch line, 1 circulation line, 2 trace-heated line
        bool LeitungInnen;               // inside the thermal envelope
        double Laenge;                   // length [m]
        double U_Leitung;                // heat-loss coefficient [W/(m K)]
        uint8_t Eingabe4 = 0;            // the inside flag's high byte, kept
        uint8_t Eingabe5 = 0;            // kept, copied and stored

        static const image::Layout<Leitung, 22>& ImageLayout();
    };
    Leitung LeitungTW[3];
    double P_Zirkulation;                 // procedure 2: circulation pump power [W]
    uint8_t SpeicherD;                    // procedure 2: a storage exists
    int16_t SpeicherInnenD;               // 1: storage inside the thermal envelope
    int16_t SpeicherartD;                 // 0 indirectly heated, 1 bivalent solar, 2 electric, 3 gas-fired
    double q_B_S;                         // standby loss of the storage [kWh/d]
    uint8_t SpeicherKorrektur;            // standby loss x 5/6 for the bivalent solar storage
    double P_Speicherladung;              // charging power of the storage [kW]
    double P_Ladepumpe;                   // charging pump power [W]
    uint8_t OhneLadepumpe;                // no charging pump energy
    int16_t ErzeugerD;                    // procedure 2: generator kind 0 to 17 (texts 9721 to 9738)
    int16_t Eingabe990;
    int16_t Energietraeger2;             // carrier code of this source (procedure 2: EnergietraegerD)
    double f_p2;                         // primary-energy factor of that carrier [-]
    TEmissionen Emissionen2;             // emission preset of that carrier
    uint8_t Eingabe1777;
    double P_Kessel;                      // boiler: nominal power [kW]
    double eta_Kessel;                    // boiler: efficiency [-]
    double q_B_Kessel;                    // boiler: standby loss [-]
    double P_KesselHilfs;                 // boiler: auxiliary power [kW]
    uint8_t Eingabe1810;
    int16_t Eingabe1811;                 // code of TProjekt::GetTab5_3_7
    uint8_t Eingabe1813[2];
    uint8_t Eingabe1815;
    double COP_TW;                        // hot-water heat pump: coefficient of performance [-]
    double COP_Faktor;                    // hot-water heat pump: factor of the coefficient [-]
    double KellerluftFaktor;              // basement-air heat pump factor [-]
    double Q_TW_Abzug;                    // exhaust-air heat pump: deduction [kWh/(m2 a)]
    double Luftvolumen[4][2];             // exhaust-air heat pump: four air streams, each a pair whose product counts
    double eta_Gasspeicher;               // gas-fired storage water heater: efficiency [-]
    uint8_t SolarD;                       // procedure 2: solar plant
    uint8_t Eingabe1921;
    int16_t Eingabe1922;
    int16_t Eingabe1924;
    double KollektorKennwert[5];             // collector values k1 to k5 of the solar yield
    double A_Kollektor;                   // collector area [m2]
    int16_t NeigungIndex;                 // row (tilt) of the orientation table f_NA
    int16_t AusrichtungIndex;             // column (orientation) of the orientation table f_NA
    double V_Solar;                       // solar storage volume [l]
    double P_Solarpumpe;                  // solar pump power [W]
    double t_Solarpumpe;                  // solar pump running hours [h/a]
    double Neigung;                       // collector tilt [deg]
    double V_Speicher;                    // storage volume of the solar yield [l]
    double q_B_Solar;                     // standby loss of that storage [kWh/d]
    int16_t VerteilungArtB;               // procedure 3: 0 central distribution, otherwise decentral groups
    int16_t ZirkulationB;                 // 0 with circulation
    int16_t VerteilungInnenB;             // 1 distribution inside the thermal envelope
    uint8_t BegleitheizungB;              // trace heating instead of circulation
    uint8_t AnschlussKurz;                // shorter connection lines
    int16_t BaualtersklasseLeitung;       // age class of the pipes (PAS 1027 table 5.2-1)
    uint8_t DezentralB[4];                // decentral heater groups 0 to 3 present
    double DezentralAnteilB[4];           // their shares [%]
    uint8_t SpeicherB;                    // procedure 3: a storage exists
    int16_t SpeicherAussenB;              // 0 in 13 degC surroundings, nothing recoverable; otherwise 20 degC
    int16_t SpeicherartB;                 // 0 indirectly heated, 1 electric, 2 gas-fired
    double V_SpeicherB;                   // storage volume [l]
    int16_t SpeicherKlasseIndirekt;       // age class of an indirectly heated storage
    int16_t SpeicherKlasseElektrisch;     // age class of an electric storage
    int16_t SpeicherKlasseGas;            // age class of a gas-fired storage
    int16_t ErzeugerB;                    // procedure 3: generator kind 0 to 8
    int16_t WPVarianteB;                  // heat-pump variant 0 to 3
    int16_t WPOptionB;                    // heat-pump option
    int16_t Eingabe2097;
    uint8_t Eingabe2099;
    int16_t Eingabe2100;
    int16_t Eingabe2102;
    int16_t Eingabe2104;
    int16_t Energietraeger3;             // carrier code of this source (procedure 3: EnergietraegerB)
    double f_p3;                         // primary-energy factor of that carrier [-]
    TEmissionen Emissionen3;             // emission preset of that carrier
    uint8_t Eingabe2891;
    uint8_t SolarB;                       // procedure 3: solar plant
    int16_t KollektorArtB;                // 0 flat-plate, otherwise evacuated-tube collector

    // Results, written by the energy balance.
    double q_tw;                          // hot-water heat demand q_tw [kWh/(m2 a)]
    double q_TW_ce;                        // losses of heat transfer q_TW,ce [kWh/(m2 a)]
    double q_TW_d;                         // losses of distribution q_TW,d [kWh/(m2 a)]
    double q_TW_s;                         // losses of storage q_TW,s [kWh/(m2 a)]
    double q_TW_Erzeugung;                     // heat the generators deliver q*_TW [kWh/(m2 a)]
    double q_h_TW_d;                        // heating credit of the distribution q_h,TW,d [kWh/(m2 a)]
    double q_h_TW_s;                        // heating credit of the storage q_h,TW,s [kWh/(m2 a)]
    double q_h_TW;                         // heating credit q_h,TW taken over by the heating area [kWh/(m2 a)]
    double alpha_TW[3];                      // share of generator i [-]
    double e_TW[3];                      // expenditure factor of generator i [-]
    double q_TWE[3];                     // final energy of generator i [kWh/(m2 a)]
    double f_p_TW[3];                       // primary-energy factor of generator i's carrier [-]
    double q_TWP[3];                     // primary energy of generator i [kWh/(m2 a)]
    TEmissionen EmissionenErzeuger[3];   // emission preset of each generator
    double Q_TWE_i[3];                    // final energy of generator i [kWh/a]
    double q_TWE_Summe;                         // final energy over the generators [kWh/(m2 a)]
    double q_TWP_Summe;                         // primary energy over the generators [kWh/(m2 a)]
    TEmissionen EmissionenErgebnis[3];   // emissions of each generator
    int16_t TraegerTW[3];                // carrier code of generator i
    double q_TW_ce_HE;                      // auxiliary energy of transfer [kWh/(m2 a)]
    double q_TW_d_HE;                       // auxiliary energy of distribution [kWh/(m2 a)]
    double q_TW_s_HE;                       // auxiliary energy of storage [kWh/(m2 a)]
    double q_TW_g_HE[3];                    // auxiliary energy of generator i [kWh/(m2 a)]
    double q_TW_g_HE_anteilig[3];                   // share times auxiliary energy of generator i [kWh/(m2 a)]
    double q_TW_HE;                       // auxiliary final energy q_TW,HE,E [kWh/(m2 a)]
    double f_p_Hilfsenergie;                         // primary-energy factor of the auxiliary electricity [-]
    double q_TW_HE_P;                       // auxiliary primary energy q_TW,HE,P [kWh/(m2 a)]
    double Q_TWE;                        // final energy of the area [kWh/a]
    double Q_TW_HE;                       // auxiliary final energy [kWh/a]
    double Q_TWP;                         // primary energy of the area [kWh/a]
    TEmissionen EmissionenSumme;         // emissions over the generators
    TEmissionen EmissionenHilfsenergie;  // emissions of the auxiliary energy

    // Inputs of the table procedure that the file does not store yet (their place in the
    // image is not known); they start at their defaults with every new or read area.
    int16_t VerteilungArt = 0;           // 0 central, 1 decentral or per-dwelling distribution
    int16_t Zirkulation = 0;             // 0 with circulation, 1 without
    int16_t VerteilungInnen = 0;         // 0 distribution outside the thermal envelope, 1 inside
    bool VerteilungHalbiert = false;     // halves the loss of a circulating distribution inside the envelope
    bool VerteilungAbzug = false;        // distribution loss less 0.5, its recoverable part less 0.13 [kWh/(m2 a)]
    bool Dezentral[4] = {};              // decentral heater groups 0 to 3 present
    double DezentralAnteil[4] = {};      // their shares [%]
    bool Speicher = true;                // a storage exists
    int16_t SpeicherAussen = 0;          // 0 storage inside the thermal envelope, otherwise outside
    bool VerteilungOhneHilfsenergie = false; // storage kinds 0 and 4: no distribution auxiliary energy
    int16_t Erzeuger = 0;                // generator kind 0 to 12
    int16_t Kesselart = 0;               // boiler kind 0 to 7 of generator kind 0
    int16_t WPQuelle = 0;                // heat-pump variant of generator kinds 6 and 7
    int16_t WPQuelleTW = 0;              // heat-pump variant of generator kind 8
    bool Solar = false;                  // solar hot-water heating
    int16_t SolarSchalterA = 0;          // first option of the solar table
    int16_t SolarSchalterB = 0;          // second option of the solar table
    bool SolarKlein = false;             // solar share + 0.01 for an area of at most 200 m2

    // Inputs of the detailed procedures that the image does not hold (where the fields and
    // the image's slots do not agree one to one); they are stored in the project's side
    // file (model/TAnlageneingaben.h), with the values a new record holds in those slots.
    int16_t HAIndexWP = 0;               // position of the heating area whose heat pump heats the water (kinds 4 to 7)
    bool ElektroErgaenzung = false;      // kinds 4 to 7 with an electric supplement
    int16_t HAIndexBiomasse = 0;         // position of the heating area whose biomass boiler heats the water (kind 17)
    bool BiomasseOhneSommer = false;     // no summer split for the biomass boiler
    int16_t KollektorArt = 0;            // 0 flat-plate, otherwise evacuated-tube collector
    int16_t StandardkesselAlt = 0;       // procedure 3: 0 older, otherwise newer standard boiler
    int16_t NTKesselArt = 0;             // procedure 3: kind 0 to 2 of a low-temperature boiler
    bool KesselPlus = false;             // procedure 3: higher efficiency line
    int16_t LeistungsKlasse = 0;         // procedure 3: 0 to 2, nominal-power formula and boiler class
    int16_t DurchlaufNeu = 0;            // procedure 3: 0 instantaneous heater 1.01, otherwise 1.0

    // Every field at its default; each source's carrier factor and emission preset from
    // the standard data, the result emission blocks reset.
    TBereichTWW();

    // Equality and order by Nummer, reading, writing and the storage estimate: TAnlagenbereich.

    static const image::Layout<TBereichTWW, 9445>& ImageLayout();
};
