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
#include "model/TAnlagenbereich.h"
#include "normtables/TEmissionen.h"

#include <cstdint>
#include <cstdio>

class TBereichHA : public TAnlagenbereich<TBereichHA> {
public:
    int16_t Nummer;                      // number of the area in its list; -1 new
    char Name[20];                       // text 7182 "unbenannt" when new
    double Anteil;                       // share of the area [%]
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
    int16_t Eingabe48;                   // code of table C.3-2ab and C.3-2c
    int16_t Eingabe50;                   // code of table C.3-2c
    uint8_t Eingabe52;
    int16_t Eingabe53;                   // code of table C.3-3 (second argument)
    int16_t Eingabe55;                   // code of table C.3-3 (first argument)
    uint8_t Eingabe57;
    uint8_t Eingabe58;
    int16_t Eingabe59;                   // generator code of the tables C.3-4b to C.3-4g
    int16_t Eingabe61;                   // second code of table C.3-4c
    int16_t Energietraeger1;             // carrier code of this source
    double f_p1;                         // primary-energy factor of that carrier [-]
    TEmissionen Emissionen1;             // emission preset of that carrier
    uint8_t Eingabe848;
    uint8_t Eingabe849;
    uint8_t Eingabe850;
    int16_t Eingabe851;                  // generator code of the second generator (tables C.3-4b, f, g)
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
    int16_t Eingabe1671;                 // code of TProjekt::GetTab5_3_1 (first argument)
    int16_t Eingabe1673;                 // code of TProjekt::GetTab5_3_1 (second argument)
    int16_t Eingabe1675;
    int16_t Eingabe1677;                 // code of TProjekt::GetTab5_3_1 (third argument)
    int16_t Eingabe1679;
    uint8_t Eingabe1681;
    int16_t Eingabe1682;
    double Vorlauftemperatur;            // flow temperature of the heating circuit [°C]
    double Ruecklauftemperatur;          // return temperature of the heating circuit [°C]
    uint8_t Eingabe1700;                 // flag passed with them to TProjekt::MittlereHeizkreistemperatur
    int16_t Eingabe1701;
    int16_t Eingabe1703;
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
    uint8_t Eingabe1771;
    double Eingabe1772;
    uint8_t Eingabe1780;
    uint8_t Eingabe1781;
    uint8_t Eingabe1782;
    double Eingabe1783;
    uint8_t Eingabe1791;
    uint8_t Eingabe1792;
    double Eingabe1793;
    int16_t Eingabe1801;
    int16_t Energietraeger3;             // carrier code of this source
    double f_p3;                         // primary-energy factor of that carrier [-]
    TEmissionen Emissionen3;             // emission preset of that carrier
    uint8_t Eingabe2588;
    double Eingabe2589;
    double Eingabe2597;
    double Eingabe2605;
    double Eingabe2613;
    double Eingabe2621;
    uint8_t Eingabe2629;
    double Eingabe2630;
    double Eingabe2638;
    double Eingabe2646;
    int16_t Eingabe2654;
    uint8_t Eingabe2656;
    int16_t Eingabe2657;
    int16_t Eingabe2659;
    double Eingabe2661;
    double Eingabe2669;
    double Eingabe2677;
    int16_t Eingabe2685;
    uint8_t Eingabe2687;
    uint8_t Eingabe2688;
    int16_t Eingabe2689;
    int16_t Eingabe2691;
    double Eingabe2693;
    double Eingabe2701;
    double Eingabe2709;
    uint8_t Eingabe2717;
    int16_t Eingabe2718;
    int16_t Eingabe2720;
    double Eingabe2722;
    uint8_t Eingabe2730;
    int16_t Eingabe2731;
    int16_t Eingabe2733;
    double Eingabe2735;
    double Eingabe2743;
    double Eingabe2751;
    double Eingabe2759;
    double Eingabe2767;
    double Eingabe2775;
    double Eingabe2783;
    double Eingabe2791;
    double Eingabe2799;
    double Eingabe2807;
    uint8_t Eingabe2815;
    uint8_t Eingabe2816;
    double Eingabe2817;
    double Eingabe2825;
    uint8_t Eingabe2833;
    double Eingabe2834;
    uint8_t Eingabe2842;
    int16_t Eingabe2843;
    int16_t Energietraeger4;             // carrier code of this source
    double f_p4;                         // primary-energy factor of that carrier [-]
    TEmissionen Emissionen4;             // emission preset of that carrier
    uint8_t Eingabe3630;
    double Eingabe3631;
    double Eingabe3639;
    double Eingabe3647;
    double Eingabe3655;
    double Eingabe3663;
    uint8_t Eingabe3671;
    double Eingabe3672;
    double Eingabe3680;
    double Eingabe3688;
    int16_t Eingabe3696;                 // code of TProjekt::GetTab5_3_7
    uint8_t Eingabe3698;                 // flag of TProjekt::GetTab5_3_8
    int16_t Eingabe3699;                 // code of TProjekt::GetTab5_3_8
    int16_t Eingabe3701;                 // code of TProjekt::GetTab5_3_8
    double Eingabe3703;
    double Eingabe3711;
    double Eingabe3719;
    int16_t Eingabe3727;                 // code of TProjekt::GetTab5_3_9
    uint8_t Eingabe3729;
    uint8_t Eingabe3730;                 // flag of TProjekt::GetTab5_3_8
    int16_t Eingabe3731;                 // code of TProjekt::GetTab5_3_8
    int16_t Eingabe3733;                 // code of TProjekt::GetTab5_3_8
    double Eingabe3735;
    double Eingabe3743;
    double Eingabe3751;
    uint8_t Eingabe3759;                 // flag of TProjekt::GetTab5_3_8
    int16_t Eingabe3760;                 // code of TProjekt::GetTab5_3_8
    int16_t Eingabe3762;                 // code of TProjekt::GetTab5_3_8
    double Eingabe3764;
    uint8_t Eingabe3772;                 // flag of TProjekt::GetTab5_3_8
    int16_t Eingabe3773;                 // code of TProjekt::GetTab5_3_8
    int16_t Eingabe3775;                 // code of TProjekt::GetTab5_3_8
    double Eingabe3777;
    double Eingabe3785;
    double Eingabe3793;
    double Eingabe3801;
    double Eingabe3809;
    double Eingabe3817;
    double Eingabe3825;
    double Eingabe3833;
    double Eingabe3841;
    double Eingabe3849;
    uint8_t Eingabe3857;
    uint8_t Eingabe3858;
    double Eingabe3859;
    double Eingabe3867;
    int16_t Eingabe3875;
    int16_t Eingabe3877;
    uint8_t Eingabe3879;
    double Eingabe3880;
    double Eingabe3888;
    double Eingabe3896;
    int16_t Eingabe3904;                 // code of the second heating system read by THeizung::GetTabC3_1
    int16_t Eingabe3906;                 // code of the second heating system read by THeizung::GetTabC3_1
    int16_t Eingabe3908;
    int16_t Eingabe3910;                 // code of the second heating system read by THeizung::GetTabC3_1
    int16_t Eingabe3912;
    uint8_t Eingabe3914;
    uint8_t Eingabe3915;
    int16_t Eingabe3916;
    int16_t Eingabe3918;                 // code of the PAS 1027 tables 5.2-1 (U_R, f_a)
    int16_t Eingabe3920;
    int16_t Eingabe3922;
    int16_t Eingabe3924;                 // code of the same two
    uint8_t Eingabe3926;
    uint8_t Eingabe3927;                 // flag of the same two
    int16_t Eingabe3928;
    uint8_t Eingabe3930;
    int16_t Eingabe3931;
    uint8_t Eingabe3933;
    uint8_t Eingabe3934;
    int16_t Eingabe3935;
    int16_t Eingabe3937;
    int16_t Eingabe3939;
    int16_t Eingabe3941;
    int16_t Eingabe3943;
    int16_t Eingabe3945;
    uint8_t Eingabe3947;
    int16_t Eingabe3948;
    int16_t Eingabe3950;
    int16_t Eingabe3952;
    int16_t Eingabe3954;
    int16_t Eingabe3956;
    double Eingabe3958;
    uint8_t Eingabe3966;
    int16_t Energietraeger5;             // carrier code of this source
    double f_p5;                         // primary-energy factor of that carrier [-]
    TEmissionen Emissionen5;             // emission preset of that carrier
    uint8_t Eingabe4752;

    // Results, written by the energy balance.
    double qh;                           // heating demand q_h [kWh/(m2 a)]
    double qhTW;                         // heating credit of the hot-water plant q_h,TW [kWh/(m2 a)]
    double qhL;                          // heating credit of the ventilation plant q_h,L [kWh/(m2 a)]
    double qHce;                         // losses of heat transfer q_H,ce [kWh/(m2 a)]
    double qHd;                          // losses of distribution q_H,d [kWh/(m2 a)]
    double qHs;                          // losses of storage q_H,s [kWh/(m2 a)]
    double qHStern;                      // heat the generators deliver q*_H [kWh/(m2 a)]
    double aHg[3];                       // share of generator i [-]
    double eHg[3];                       // expenditure factor of generator i [-]
    double qHEi[3];                      // final energy of generator i [kWh/(m2 a)]
    double fPi[3];                       // primary-energy factor of generator i's carrier [-]
    double qHPi[3];                      // primary energy of generator i [kWh/(m2 a)]
    TEmissionen EmissionenErzeuger[3];   // emission preset of each generator
    double QHWEE[3];                     // final energy of generator i [kWh/a]
    double qHE;                          // final energy over the generators [kWh/(m2 a)]
    double qHP;                          // primary energy over the generators [kWh/(m2 a)]
    TEmissionen EmissionenErgebnis[3];   // emissions of each generator
    int16_t Energietraeger[3];           // carrier code of generator i
    double qHceHE;                       // auxiliary energy of transfer [kWh/(m2 a)]
    double qHdHE;                        // auxiliary energy of distribution [kWh/(m2 a)]
    double qHsHE;                        // auxiliary energy of storage [kWh/(m2 a)]
    double qHgHE[3];                     // auxiliary energy of generator i [kWh/(m2 a)]
    double aqHgHE[3];                    // share times auxiliary energy of generator i [kWh/(m2 a)]
    double qHHEE;                        // auxiliary final energy q_H,HE,E [kWh/(m2 a)]
    double fPHE;                         // primary-energy factor of the auxiliary electricity [-]
    double qHHEP;                        // auxiliary primary energy q_H,HE,P [kWh/(m2 a)]
    double qHUngedruckt;                 // written by the balance, not printed
    double QHHEE;                        // auxiliary final energy [kWh/a]
    double QHP;                          // primary energy of the area [kWh/a]
    TEmissionen EmissionenSumme;         // emissions over the generators
    TEmissionen EmissionenHilfsenergie;  // emissions of the auxiliary energy

    // Every field at its default; each source's carrier factor and emission preset from
    // the standard data, the result emission blocks reset.
    TBereichHA();

    // Equality and order by Nummer, reading, writing and the storage estimate: TAnlagenbereich.

    static const image::Layout<TBereichHA, 11295>& ImageLayout();
};
