#pragma once
// A ventilation plant area of a variant: the input part (plant kind, heat recovery,
// fans, heat pump and air heating with their carriers) as the plant tables of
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

class TBereichLA : public TAnlagenbereich<TBereichLA> {
public:
    // A duct section of the detailed procedure (21 bytes of the image).
    struct Kanalabschnitt {
        uint8_t Vorhanden;               // the section exists
        int16_t LuftKlasse;              // air class, column of TProjekt::GetTab5_3
        int16_t KanalLage;               // 0 outside air of the heating period, 1 13 degC, 2 inside the envelope
        double U_Kanal;                  // heat-loss coefficient [W/(m K)]
        double L_Kanal;                  // length [m]
        static const image::Layout<Kanalabschnitt, 21>& ImageLayout();
    };

    int16_t Nummer;                     // number of the area in its list; -1 new
    char Name[20];                      // text 7182 "unbenannt" when new
    double AnteilFlaeche;                // share of the usable area [%]
    double AnteilLueftung;              // share of the area served by the plant [%]
    int16_t Eingabe38;
    int16_t Eingabe40;                  // code of table C.2-1
    int16_t Eingabe42;                  // code of table C.2-1
    int16_t Eingabe44;                  // code of table C.2-1
    int16_t AnlagenArt;                 // plant kind; above 1 with distribution ducts (table C.2-2)
    double Eingabe48;
    double Eingabe56;
    double Eingabe64;
    int16_t LuftwechselStufe;           // air-change step; plant air change 0.4 + 0.1 x step
    int16_t UebertragerArt;             // heat exchanger 0 none, 1 0.6, 2 0.8 (tables C.2-3a, C.2-3f)
    int16_t Eingabe76;                  // code of the tables C.2-3b and C.2-3c
    int16_t Eingabe78;                  // code of table C.2-3b
    uint8_t Eingabe80;
    int16_t Ventilatorart;              // 0 AC, 1 DC fan (table C.2-3e)
    uint8_t Eingabe83;
    int16_t Energietraeger1;            // carrier code of this source
    double f_p1;                        // primary-energy factor of that carrier [-]
    TEmissionen Emissionen1;            // emission preset of that carrier
    uint8_t Eingabe869;
    uint8_t Eingabe870;                 // flag of TLueftungsanlagen::GetTabC2_3d
    int16_t Eingabe871;
    int16_t LuftErzeuger;               // air-heating generator 0 to 13 (tables C.3-4b, C.3-4f, C.2-3g)
    int16_t Energietraeger2;            // carrier code of this source
    double f_p2;                        // primary-energy factor of that carrier [-]
    TEmissionen Emissionen2;            // emission preset of that carrier
    uint8_t Eingabe1660;
    int16_t Uebergabe1D;                  // procedure 2: plant option of table C.2-1
    int16_t AuslaesseD;                   // air outlets 0 outside-wall, 1 inner-wall region (table C.2-1)
    int16_t RegelungD;                    // 0 single-room control, 1 central pre-control, 2 none (table C.2-1)
    int16_t AnlagenArtD;                  // 0 exhaust air, 1 heat exchanger, 2 heat pump, 3 heat pump with heat exchanger
    double n_LuftD;                       // air change of the plant [1/h]
    double P_Abluftventilator;            // exhaust-air plant: fan power [W/(m3/h)]
    double P_ZusatzAbluft;                // exhaust-air plant: additional power [W]
    double P_WPspezifisch;                // kind 2: specific heat-pump power [W/m2]
    double COP_WP;                        // kind 2: coefficient of performance [-]
    int16_t WPKlasse;                     // kind 2: class of the coefficient (table 5.2-9)
    uint8_t WPAbzug;                      // kind 2: deduct 2 W/m2 from the heat-pump heat
    int16_t Energietraeger3;            // carrier code of this source (kind 2 heat pump: WPTraeger)
    double f_p3;                        // primary-energy factor of that carrier [-]
    TEmissionen Emissionen3;            // emission preset of that carrier
    uint8_t Eingabe2497;
    uint8_t P_WPVorgegeben;               // kind 3: the heat-pump power is taken as entered
    double P_WPEingabe;                   // entered heat-pump power [W/m2]
    double P_WPTeil1;                     // kind 3: first figure of the computed power [W/m2]
    double P_WPTeil2;                     // kind 3: second figure of the computed power [W/m2]
    double P_WPFaktor;                    // kind 3: factor of the computed power [-]
    double COP_WP3[3];                    // kind 3: coefficients at the three operating points [-]
    int16_t WPKlasse3;                    // kind 3: class of the weights (table 5.2-10)
    uint8_t WPAbzug3;                     // kind 3: deduct 2 W/m2 from the heat-pump heat
    int16_t Energietraeger4;            // carrier code of this source (kind 3 heat pump: WPTraeger3)
    double f_p4;                        // primary-energy factor of that carrier [-]
    TEmissionen Emissionen4;            // emission preset of that carrier
    uint8_t Eingabe3343;
    double eta_WUET;                      // heat-exchanger efficiency [-]
    double P_Ventilator;                  // kinds 1 to 3: fan power [W/(m3/h)]
    double P_ZusatzVentilator;            // kinds 1 to 3: additional power [W]
    uint8_t WUETNachweis1;                // with WUETNachweis2: efficiency taken whole, otherwise x 0.91
    uint8_t WUETNachweis2;                // see WUETNachweis1
    int16_t VentilatorArtD;               // 0 fan with factor, 1 with surcharge 0.2, 2 from table 5.2-4
    uint8_t VentilatorNachweis;           // with VentilatorArtD 1: efficiency taken whole
    double VentilatorFaktor;              // factor of VentilatorArtD 0 [-]
    int16_t VentilatorStufe;              // row of table 5.2-4
    double Eingabe3383;
    uint8_t LuftheizungD;                 // procedure 2: an air-heating stage exists
    int16_t LuftheizungArt;               // 0 electric heater, 1 water heater of the heating, 2 biomass generator
    double theta_Zuluft;                  // supply-air temperature of the air heating [degC]
    double eta_Luftheizung;               // efficiency of air-heating kind 2 [-]
    int16_t LuftheizungHA;                // heating area that supplies air-heating kinds 1 and 2
    Kanalabschnitt Kanal[5];              // duct sections of procedure 2
    int16_t Uebergabe1B;                  // procedure 3: plant option of table C.2-1
    int16_t AuslaesseB;                   // procedure 3: air outlets (table C.2-1)
    int16_t RegelungB;                    // procedure 3: control (table C.2-1)
    int16_t KanalLageB;                   // procedure 3: 2 ducts inside the envelope
    int16_t KanalLage2B;                  // procedure 3: location of the second duct section
    int16_t AnlagenArtB;                  // procedure 3: plant kind as AnlagenArtD
    double n_LuftB;                       // procedure 3: air change [1/h]
    int16_t VentilatorArtB;               // procedure 3: 2 lower fan power
    uint8_t LuftheizungB;                 // procedure 3: electric air heating
    uint8_t WPAbzugB;                     // procedure 3: deduct 2 W/m2 from the heat-pump heat
    int16_t Energietraeger5;            // carrier code of this source (procedure 3 heat pump: WPTraegerB)
    double f_p5;                        // primary-energy factor of that carrier [-]
    TEmissionen Emissionen5;            // emission preset of that carrier
    uint8_t Eingabe4326;

    // Results, written by the energy balance.
    double HGTAnlage;                   // copy of the variant's heating degree hours [kKh/a]
    double n_Anlage;                    // air change rate of the plant [1/h]
    double f_WUET;                      // heat-exchanger efficiency factor [-]
    double q_L_Gutschrift;              // heat credit of the plant (table C.2-3a) [kWh/(m2 a)]
    double q_L_WRG;                     // heat delivered by the heat recovery [kWh/(m2 a)]
    double q_L_Erzeuger;                // heat delivered by the air-heating generator [kWh/(m2 a)]
    double q_L_d;                       // heat loss of distribution [kWh/(m2 a)]
    double q_L_ce;                      // heat loss of transfer [kWh/(m2 a)]
    double q_L_Korrektur;               // air-change correction (table C.2-4) [kWh/(m2 a)]
    double q_h_L;                       // net heating credit of the plant [kWh/(m2 a)]
    double e_L_WRG;                     // expenditure factor of the heat recovery [-]
    double e_L_Erzeuger;                // expenditure factor of the air-heating generator [-]
    double q_LE_WRG;                    // final energy of the heat recovery [kWh/(m2 a)]
    double q_LE_Erzeuger;               // final energy of the air-heating generator [kWh/(m2 a)]
    double q_LE;                        // final energy of both [kWh/(m2 a)]
    double f_p_L_WRG;                   // primary-energy factor of the heat recovery's carrier [-]
    double f_p_L_Erzeuger;              // primary-energy factor of the air-heating carrier [-]
    TEmissionen EmissionenErzeuger[2];  // emission presets of both generators
    double q_LP_WRG;                    // primary energy of the heat recovery [kWh/(m2 a)]
    double q_LP_Erzeuger;               // primary energy of the air-heating generator [kWh/(m2 a)]
    double q_LP;                        // primary energy of both [kWh/(m2 a)]
    double Q_LE_WRG;                    // final energy of the heat recovery [kWh/a]
    double Q_LE_Erzeuger;               // final energy of the air-heating generator [kWh/a]
    TEmissionen EmissionenErgebnis[2];  // emissions of both generators
    int16_t TraegerL[2];                // carrier codes of both generators
    uint8_t WRGKopie;                   // copy of WRG for the sheets
    uint8_t LuftheizungKopie;           // copy of Luftheizung for the sheets
    double q_L_HE_Teile[5];             // auxiliary energy parts: generation (3), transfer, distribution [kWh/(m2 a)]
    double q_L_HE;                      // auxiliary energy of the area [kWh/(m2 a)]
    double f_p_Hilfsenergie;            // primary-energy factor of the auxiliary electricity [-]
    double q_L_HE_P;                    // primary energy of the auxiliary energy [kWh/(m2 a)]
    double Q_LE;                        // final energy of the area [kWh/a]
    double Q_L_HE;                      // auxiliary energy of the area [kWh/a]
    double Q_LP;                        // primary energy of the area [kWh/a]
    TEmissionen EmissionenSumme;        // emissions over the generators
    TEmissionen EmissionenHilfsenergie; // emissions of the auxiliary energy

    // Inputs of the table procedure that the file does not store yet (their place in the
    // image is not known); they start at their defaults with every new or read area.
    bool WRG = false;                    // a heat-recovery fan unit is present
    bool VentilatorZusatz = false;       // second column pair of the tables C.2-3d and C.2-3f
    bool Luftheizung = false;            // an air-heating generator is present
    double KanalAnteil[3] = {0.0, 0.0, 100.0}; // duct shares in three locations, the third inside the envelope [%]
    int16_t Uebergabe1 = 0;              // plant option of table C.2-1
    int16_t Auslaesse = 0;               // air outlets 0 outside-wall, 1 inner-wall region
    int16_t Regelung = 0;                // 0 single-room control, 1 central pre-control, 2 none
    int16_t HilfsArtOhneWUT = 0;         // fan category of table C.2-3c (without heat exchanger)
    int16_t HilfsArtMitWUT = 0;          // fan category of table C.2-3b (with heat exchanger)

    // Every field at its default; each source's carrier factor and emission preset from
    // the standard data, the result emission blocks reset.
    TBereichLA();

    // Equality and order by Nummer, reading, writing and the storage estimate: TAnlagenbereich.

    static const image::Layout<TBereichLA, 9247>& ImageLayout();
};
