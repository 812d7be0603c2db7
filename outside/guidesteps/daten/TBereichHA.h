#pragma once
// A heating plant area of a variant: the input part (heat transfer, distribution,
// storage and up to three generators with their carriers) as the plant tables of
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

class TBereichHA : public TAnlagenbereich<TBereichHA> {
public:
    int16_t Nummer;                      // number of the area in its list; -1 new
    char Name[20];                       // text 7182 "unbenannt" when new
    double AnteilFlaeche;                // share of the usable area [%]
    int16_t Eingabe30;
    int16_t Eingabe32;                   // code of table C.3-1
    int16_t Eingabe34;                   // code of table C.3-1
    int16_t Eingabe36;
    int16_t Eingabe38;                   // code of table C.3-1
    int16_t Eingabe40;
    uint8_t Eingabe42;
    uint8_t Eingabe43;
    int16_t Eingabe44;                   // code of table C.3-2ab
    int16_t Eingabe46;                   // code of table C.3-2ab
    int16_t Systemtemperatur;            // system temperature code of the tables C.3-2ab and C.3-2c
    int16_t PumpeUngeregelt;             // 0 controlled, 1 uncontrolled heating pump (table C.3-2c)
    uint8_t Eingabe52;
    int16_t PufferTemperatur;            // buffer storage 0 at 55/45 °C, otherwise 35/28 °C (table C.3-3)
    int16_t PufferAussen;                // 0 buffer storage inside the thermal envelope, otherwise outside
    uint8_t Eingabe57;
    uint8_t Eingabe58;
    int16_t Erzeuger;                    // kind of generator 0, 0 to 19 (tables C.3-4b to C.3-4g)
    int16_t ErzeugerVariante;            // heat-pump variant of generator 0 (table C.3-4c)
    int16_t Energietraeger1;             // carrier code of this source
    double f_p1;                         // primary-energy factor of that carrier [-]
    TEmissionen Emissionen1;             // emission preset of that carrier
    uint8_t Eingabe848;
    uint8_t Eingabe849;
    uint8_t Eingabe850;
    int16_t Erzeuger2;                   // kind of the second generator, 0 to 13 (tables C.3-4b, f, g)
    int16_t Energietraeger2;             // carrier code of this source
    double f_p2;                         // primary-energy factor of that carrier [-]
    TEmissionen Emissionen2;             // emission preset of that carrier
    uint8_t Eingabe1638;
    uint8_t Eingabe1639;
    uint8_t Eingabe1640;
    int16_t Eingabe1641;
    int16_t Eingabe1643;
    int16_t Eingabe1645;
    double Eingabe1647;
    double Eingabe1655;
    double Eingabe1663;
    int16_t UebergabeD;                  // detailed procedure: heat transfer kind (as Uebergabe), first code of TProjekt::GetTab5_3_1
    int16_t UebergabeLageD;              // detailed procedure: position of the heating surfaces, second code of TProjekt::GetTab5_3_1
    int16_t ReglerFreiD;                 // detailed procedure: controller class 0 to 3 of free heating surfaces
    int16_t ReglerIntegriertD;           // detailed procedure: controller class of integrated and electric surface heating
    int16_t ReglerSonstD;                // detailed procedure: controller class of the other transfer kinds
    uint8_t LeitungDezentralD;           // detailed procedure: decentral pipe system, no distribution, pump or buffer figures
    int16_t HeizkreisTemperatur;         // detailed procedure: 0 90/70, 1 70/55, 2 55/45, 3 35/28 °C, 4 own design temperatures
    double theta_Vorlauf;                // own design flow temperature of the heating circuit [°C]
    double theta_Ruecklauf;              // own design return temperature of the heating circuit [°C]
    uint8_t FlaechenheizungD;            // own design is surface heating (exponent 1.1 of TProjekt::MittlereHeizkreistemperatur)
    int16_t KesselKlasse;                // class 0 to 4 of generator kind 22, and the temperature mode of TProjekt::MittlereHeizkreistemperatur
    int16_t WPVarianteD;                 // heat-pump variant 0 to 3 of generator kind 22, classes 3 and 4
    uint8_t Eingabe1705;
    int16_t Eingabe1706;
    int16_t Eingabe1708;
    uint8_t Eingabe1710;
    double Eingabe1711;
    double Eingabe1719;
    uint8_t Eingabe1727;
    int16_t Eingabe1728;
    int16_t Eingabe1730;
    uint8_t Eingabe1732;
    double Eingabe1733;
    double Eingabe1741;
    uint8_t Eingabe1749;
    int16_t Eingabe1750;
    int16_t Eingabe1752;
    uint8_t Eingabe1754;
    double Eingabe1755;
    double Eingabe1763;
    uint8_t OhnePumpe;                   // detailed procedure: no pump energy of the heating circuit
    double P_Pumpe;                      // detailed procedure: power of the heating-circuit pump [W]
    uint8_t PumpeUngeregeltD;            // detailed procedure: uncontrolled pump, pump energy without the size factor
    uint8_t PufferD;                     // detailed procedure: a buffer storage exists
    uint8_t PufferAussenD;               // detailed procedure: the buffer storage stands outside the thermal envelope
    double q_B_Puffer;                   // standby loss of the buffer storage [kWh/d]
    uint8_t PufferpumpeImmer;            // the buffer pump runs 24 h a day
    uint8_t PufferpumpeTeilzeit;         // the buffer pump runs 7.92 h a day
    double P_Pufferpumpe;                // power of the buffer pump [W]
    int16_t ErzeugerD;                   // detailed procedure: kind 0 to 22 of generator 0
    int16_t Energietraeger3;             // carrier code of this source
    double f_p3;                         // primary-energy factor of that carrier [-]
    TEmissionen Emissionen3;             // emission preset of that carrier
    uint8_t Eingabe2588;
    double P_N;                          // boiler of generator 0: nominal power [kW]
    double eta_100;                      // boiler: efficiency at full load [-]
    double q_B70;                        // boiler: standby loss at 70 °C [-]
    double P_KesselHilfsD;               // boiler: auxiliary power [kW]
    double theta_Pruef;                  // boiler: test temperature of the part-load efficiency [°C]
    uint8_t KesselKorrektur25;           // boiler: standby correction F = 25 D
    double P_WPSole;                     // brine heat pump: heating power [kW]
    double COP_Sole;                     // brine heat pump: coefficient of performance [-]
    double P_HilfsSole;                  // brine heat pump: auxiliary power [kW]
    int16_t SoleKlasse;                  // brine heat pump: class of TProjekt::GetTab5_3_7
    uint8_t KorrekturSole;               // brine heat pump: correction by TProjekt::GetTab5_3_8
    int16_t KorrekturSoleZeile;          // its row
    int16_t KorrekturSoleSpalte;         // its column
    double P_WPWasser;                   // water heat pump: heating power [kW]
    double COP_Wasser;                   // water heat pump: coefficient of performance [-]
    double P_HilfsWasser;                // water heat pump: power of the well pump [W]
    int16_t WasserKlasse;                // water heat pump: class of TProjekt::GetTab5_3_9
    uint8_t OhneBrunnenpumpe;            // water heat pump: no well pump energy
    uint8_t KorrekturWasser;             // water heat pump: correction by TProjekt::GetTab5_3_8
    int16_t KorrekturWasserZeile;        // its row
    int16_t KorrekturWasserSpalte;       // its column
    double COP_Luft[3];                  // air heat pump: the three coefficients the procedure weights [-]
    uint8_t KorrekturLuft;               // air heat pump: correction by TProjekt::GetTab5_3_8
    int16_t KorrekturLuftZeile;          // its row
    int16_t KorrekturLuftSpalte;         // its column
    double COP_Abluft;                   // exhaust-air heat pump: coefficient of performance [-]
    uint8_t KorrekturAbluft;             // exhaust-air heat pump: correction by TProjekt::GetTab5_3_8
    int16_t KorrekturAbluftZeile;        // its row
    int16_t KorrekturAbluftSpalte;       // its column
    double eta_Bio1;                     // biomass boiler: efficiency of the buffered share [-]
    double eta_Bio2;                     // biomass boiler: efficiency of the rest [-]
    double Bio_Puffer;                   // biomass boiler: buffer figure of the buffered share
    double Bio_x;                        // biomass boiler: share of the nominal power in the buffer sizing [-]
    double Bio_P;                        // biomass boiler: nominal power [kW]
    double Bio_V1;                       // biomass boiler: first buffer volume
    double Bio_V2;                       // biomass boiler: second buffer volume
    double Bio_c;                        // biomass boiler: factor of the buffer volumes
    double Bio_PHilfs;                   // biomass boiler: auxiliary power
    double Bio_PHilfsPuffer;             // biomass boiler: auxiliary power of the buffer operation
    uint8_t Bio_Sonder1;                 // biomass boiler: first special case
    uint8_t Bio_Sonder2;                 // biomass boiler: second special case
    double Bio_Abzug;                    // biomass boiler: deduction of the special case
    double Bio_Wert;                     // biomass boiler: value of the special case
    uint8_t Eingabe2833;
    double Eingabe2834;
    uint8_t Erzeuger2D;                  // detailed procedure: generator 1 exists
    int16_t ErzeugerD2;                  // detailed procedure: kind 0 to 21 of generator 1
    int16_t Energietraeger4;             // carrier code of this source
    double f_p4;                         // primary-energy factor of that carrier [-]
    TEmissionen Emissionen4;             // emission preset of that carrier
    uint8_t Eingabe3630;
    double P_N2;                         // generator 1: boiler of generator 0: nominal power [kW]
    double eta_1002;                     // generator 1: boiler: efficiency at full load [-]
    double q_B702;                       // generator 1: boiler: standby loss at 70 °C [-]
    double P_KesselHilfsD2;              // generator 1: boiler: auxiliary power [kW]
    double theta_Pruef2;                 // generator 1: boiler: test temperature of the part-load efficiency [°C]
    uint8_t KesselKorrektur252;          // generator 1: boiler: standby correction F = 25 D
    double P_WPSole2;                    // generator 1: brine heat pump: heating power [kW]
    double COP_Sole2;                    // generator 1: brine heat pump: coefficient of performance [-]
    double P_HilfsSole2;                 // generator 1: brine heat pump: auxiliary power [kW]
    int16_t SoleKlasse2;                 // generator 1: brine heat pump: class of TProjekt::GetTab5_3_7
    uint8_t KorrekturSole2;              // generator 1: brine heat pump: correction by TProjekt::GetTab5_3_8
    int16_t KorrekturSoleZeile2;         // generator 1: its row
    int16_t KorrekturSoleSpalte2;        // generator 1: its column
    double P_WPWasser2;                  // generator 1: water heat pump: heating power [kW]
    double COP_Wasser2;                  // generator 1: water heat pump: coefficient of performance [-]
    double P_HilfsWasser2;               // generator 1: water heat pump: power of the well pump [W]
    int16_t WasserKlasse2;               // generator 1: water heat pump: class of TProjekt::GetTab5_3_9
    uint8_t OhneBrunnenpumpe2;           // generator 1: water heat pump: no well pump energy
    uint8_t KorrekturWasser2;            // generator 1: water heat pump: correction by TProjekt::GetTab5_3_8
    int16_t KorrekturWasserZeile2;       // generator 1: its row
    int16_t KorrekturWasserSpalte2;      // generator 1: its column
    double COP_Luft2[3];                 // generator 1: air heat pump: the three coefficients the procedure weights [-]
    uint8_t KorrekturLuft2;              // generator 1: air heat pump: correction by TProjekt::GetTab5_3_8
    int16_t KorrekturLuftZeile2;         // generator 1: its row
    int16_t KorrekturLuftSpalte2;        // generator 1: its column
    double COP_Abluft2;                  // generator 1: exhaust-air heat pump: coefficient of performance [-]
    uint8_t KorrekturAbluft2;            // generator 1: exhaust-air heat pump: correction by TProjekt::GetTab5_3_8
    int16_t KorrekturAbluftZeile2;       // generator 1: its row
    int16_t KorrekturAbluftSpalte2;      // generator 1: its column
    double eta_Bio12;                    // generator 1: biomass boiler: efficiency of the buffered share [-]
    double eta_Bio22;                    // generator 1: biomass boiler: efficiency of the rest [-]
    double Bio_Puffer2;                  // generator 1: biomass boiler: buffer figure of the buffered share
    double Bio_x2;                       // generator 1: biomass boiler: share of the nominal power in the buffer sizing [-]
    double Bio_P2;                       // generator 1: biomass boiler: nominal power [kW]
    double Bio_V12;                      // generator 1: biomass boiler: first buffer volume
    double Bio_V22;                      // generator 1: biomass boiler: second buffer volume
    double Bio_c2;                       // generator 1: biomass boiler: factor of the buffer volumes
    double Bio_PHilfs2;                  // generator 1: biomass boiler: auxiliary power
    double Bio_PHilfsPuffer2;            // generator 1: biomass boiler: auxiliary power of the buffer operation
    uint8_t Bio_Sonder12;                // generator 1: biomass boiler: first special case
    uint8_t Bio_Sonder22;                // generator 1: biomass boiler: second special case
    double Bio_Abzug2;                   // generator 1: biomass boiler: deduction of the special case
    double Bio_Wert2;                    // generator 1: biomass boiler: value of the special case
    int16_t Eingabe3875;
    int16_t Eingabe3877;
    uint8_t Eingabe3879;
    double Eingabe3880;
    double Eingabe3888;
    double Eingabe3896;
    int16_t UebergabeB;                  // existing-building procedure: heat transfer kind (as Uebergabe)
    int16_t UebergabeLageB;              // existing-building procedure: second code of table C.3-1
    int16_t ReglerFreiB;                 // existing-building procedure: controller of free heating surfaces
    int16_t ReglerIntegriertB;           // existing-building procedure: controller of integrated heating surfaces
    int16_t ReglerSonstB;                // existing-building procedure: controller of the other transfer kinds
    uint8_t Eingabe3914;
    uint8_t LeitungDezentralB;           // existing-building procedure: decentral pipe system
    int16_t VerteilungInnenB;            // existing-building procedure: 0 distribution outside the thermal envelope
    int16_t StraengeInnenB;              // existing-building procedure: 0 risers along outside walls (PAS 1027 table 5.2-1)
    int16_t SystemtemperaturB;           // existing-building procedure: 0 90/70, 1 70/55, 2 55/45, 3 35/28 °C
    int16_t PumpeUngeregeltB;            // existing-building procedure: 0 controlled pump
    int16_t BaualtersklasseHA;           // existing-building procedure: age class of the pipes (PAS 1027 table 5.2-1)
    uint8_t LeitungOptionB;              // existing-building procedure: option of PAS 1027 table 5.2-1
    uint8_t LeitungSonderfallB;          // existing-building procedure: special case of PAS 1027 table 5.2-1
    int16_t LeitungTypB;                 // existing-building procedure: pipe type of the special case in age class 0
    uint8_t PufferB;                     // existing-building procedure: a buffer storage exists
    int16_t PufferAussenB;               // existing-building procedure: 1 buffer storage outside the thermal envelope
    uint8_t PufferpumpeB;                // existing-building procedure: a buffer pump exists
    uint8_t PufferpumpeTeilzeitB;        // existing-building procedure: the buffer pump runs 7.92 instead of 24 h a day
    int16_t ErzeugerHB;                  // existing-building procedure: generator kind 0 to 8
    int16_t WPVarianteHB;                // existing-building procedure: heat-pump variant 0 to 3
    int16_t WPOption1B;                  // existing-building procedure: first heat-pump option
    int16_t WPOption2B;                  // existing-building procedure: second heat-pump option
    int16_t StandardkesselAltHB;         // existing-building procedure: 0 older standard boiler
    int16_t NTKesselArtHB;               // existing-building procedure: low-temperature boiler kind 0 to 2
    uint8_t KesselPlusHB;                // existing-building procedure: higher efficiency line of the boiler
    int16_t Eingabe3948;
    int16_t Eingabe3950;
    int16_t Eingabe3952;
    int16_t Eingabe3954;
    int16_t Eingabe3956;
    double P_NB;                         // existing-building procedure: nominal power of the boiler [kW]
    uint8_t KesselKorrektur25B;          // existing-building procedure: standby correction F = 25 D
    int16_t Energietraeger5;             // carrier code of this source
    double f_p5;                         // primary-energy factor of that carrier [-]
    TEmissionen Emissionen5;             // emission preset of that carrier
    uint8_t Eingabe4752;

    // Results, written by the energy balance.
    double q_h;                           // heating demand q_h [kWh/(m2 a)]
    double q_h_TW_Abzug;                         // heating credit of the hot-water plant q_h,TW [kWh/(m2 a)]
    double q_h_L_Abzug;                          // heating credit of the ventilation plant q_h,L [kWh/(m2 a)]
    double q_H_ce;                         // losses of heat transfer q_H,ce [kWh/(m2 a)]
    double q_H_d;                          // losses of distribution q_H,d [kWh/(m2 a)]
    double q_H_s;                          // losses of storage q_H,s [kWh/(m2 a)]
    double q_H_Erzeugung;                      // heat the generators deliver q*_H [kWh/(m2 a)]
    double alpha_H[3];                       // share of generator i [-]
    double e_H[3];                       // expenditure factor of generator i [-]
    double q_HE[3];                      // final energy of generator i [kWh/(m2 a)]
    double f_p_H[3];                       // primary-energy factor of generator i's carrier [-]
    double q_HP[3];                      // primary energy of generator i [kWh/(m2 a)]
    TEmissionen EmissionenErzeuger[3];   // emission preset of each generator
    double Q_HE_i[3];                     // final energy of generator i [kWh/a]
    double q_HE_Summe;                          // final energy over the generators [kWh/(m2 a)]
    double q_HP_Summe;                          // primary energy over the generators [kWh/(m2 a)]
    TEmissionen EmissionenErgebnis[3];   // emissions of each generator
    int16_t TraegerH[3];                 // carrier code of generator i
    double q_H_ce_HE;                       // auxiliary energy of transfer [kWh/(m2 a)]
    double q_H_d_HE;                        // auxiliary energy of distribution [kWh/(m2 a)]
    double q_H_s_HE;                        // auxiliary energy of storage [kWh/(m2 a)]
    double q_H_g_HE[3];                     // auxiliary energy of generator i [kWh/(m2 a)]
    double q_H_g_HE_anteilig[3];                    // share times auxiliary energy of generator i [kWh/(m2 a)]
    double q_H_HE;                        // auxiliary final energy q_H,HE,E [kWh/(m2 a)]
    double f_p_Hilfsenergie;                         // primary-energy factor of the auxiliary electricity [-]
    double q_H_HE_P;                        // auxiliary primary energy q_H,HE,P [kWh/(m2 a)]
    double Q_HE;                         // final energy of the area [kWh/a]
    double Q_H_HE;                        // auxiliary final energy [kWh/a]
    double Q_HP;                          // primary energy of the area [kWh/a]
    TEmissionen EmissionenSumme;         // emissions over the generators
    TEmissionen EmissionenHilfsenergie;  // emissions of the auxiliary energy

    // --- outside the image: inputs of the detailed procedures whose place in the image is
    //     not known yet; kept with the area in memory, not stored in the file ---
    // A pipe section of the detailed heating procedure.
    struct Leitung {
        bool Vorhanden;                  // the section exists
        int16_t LeitungArt;              // 0 connection lines, 1 risers, 2 distribution
        bool LeitungInnen;               // inside the thermal envelope
        double Laenge;                   // length [m]
        double U_Leitung;                // heat-loss coefficient [W/(m K)]
    };
    Leitung LeitungHA[3] = {{true, 0, true, 40.0, 0.2}, {true, 1, true, 15.0, 0.255}, {true, 2, true, 110.0, 0.255}};
    int16_t DezentralArtB = 0;           // existing-building procedure: kind 0 to 4 of the decentral fuel system
    int16_t DezentralOptionB = 0;        // its option
    int16_t ElektroArtB = 0;             // existing-building procedure: kind 0 to 2 of electric heating
    int16_t LeistungsKlasseHB = 0;       // existing-building procedure: boiler class 0 to 2 of the efficiency table
    int16_t HeizkreisB = 0;              // existing-building procedure: 0 70/55, 1 55/45, 2 35/28 °C of low-temperature and condensing boilers

    // Inputs of the table procedure that the file does not store yet (their place in the
    // image is not known); they start at their defaults with every new or read area.
    int16_t Uebergabe = 0;               // transfer 0 free, 1 integrated surfaces, 2 direct electric, 3 storage, 4 electric surface, 5 furnaces
    int16_t UebergabeLage = 0;           // second code of table C.3-1
    int16_t ReglerFrei = 3;              // controller of free surfaces 0 P 2 K, 1 P 1 K, 2 electronic, 3 optimised
    int16_t ReglerIntegriert = 3;        // controller of integrated and electric surface heating, as ReglerFrei
    int16_t ReglerSonst = 3;             // controller code of the other transfer kinds
    bool UebergabeHilfsenergie = false;  // transfer auxiliary energy of 0.5 kWh/(m2 a)
    bool LeitungDezentral = false;       // decentral pipe system: no table distribution loss or pump energy
    int16_t VerteilungInnen = 1;         // 0 distribution outside the thermal envelope, 1 inside
    int16_t StraengeInnen = 1;           // 0 risers along outside walls, 1 inside
    bool Pufferspeicher = false;         // a buffer storage exists
    bool PufferOhneHilfsenergie = false; // the buffer storage needs no auxiliary energy
    bool PufferHilfsenergieErhoeht = false; // buffer auxiliary energy x 2.6
    bool ErzeugerUnten = false;          // generator 0 from the lower part of table C.3-4b
    bool Erzeuger2Vorhanden = false;     // a second generator exists
    bool Erzeuger2Unten = false;         // the second generator from the lower part of table C.3-4b
    double AnteilErzeuger[3] = {1.0, 0.0, 0.0}; // shares of the three generators, fractions of 1 [-]
    bool SolarHeizung = false;           // solar support of heating (text only)

    // Every field at its default; each source's carrier factor and emission preset from
    // the standard data, the result emission blocks reset.
    TBereichHA();

    // Equality and order by Nummer, reading, writing and the storage estimate: TAnlagenbereich.

    static const image::Layout<TBereichHA, 11295>& ImageLayout();
};
