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
#include "model/TAnlagenbereich.h"
#include "normtables/TEmissionen.h"

#include <cstdint>
#include <cstdio>

class TBereichLA : public TAnlagenbereich<TBereichLA> {
public:
    int16_t Nummer;                     // number of the area in its list; -1 new
    char Name[20];                      // text 7182 "unbenannt" when new
    double Anteil;                      // share of the area [%]
    double AnteilBelueftet;             // share of the area served by the plant [%]
    int16_t Eingabe38;
    int16_t Eingabe40;                  // code of table C.2-1
    int16_t Eingabe42;                  // code of table C.2-1
    int16_t Eingabe44;                  // code of table C.2-1
    int16_t Eingabe46;                  // code of table C.2-2
    double Eingabe48;
    double Eingabe56;
    double Eingabe64;
    int16_t Eingabe72;                  // code of the tables C.2-4 and C.2-3a to C.2-3f
    int16_t Eingabe74;                  // code of the tables C.2-3a and C.2-3f
    int16_t Eingabe76;                  // code of the tables C.2-3b and C.2-3c
    int16_t Eingabe78;                  // code of table C.2-3b
    uint8_t Eingabe80;
    int16_t Eingabe81;                  // code of table C.2-3e
    uint8_t Eingabe83;
    int16_t Energietraeger1;            // carrier code of this source
    double f_p1;                        // primary-energy factor of that carrier [-]
    TEmissionen Emissionen1;            // emission preset of that carrier
    uint8_t Eingabe869;
    uint8_t Eingabe870;                 // flag of TLueftungsanlagen::GetTabC2_3d
    int16_t Eingabe871;
    int16_t Eingabe873;                 // generator code of the tables C.3-4b, C.3-4f and C.2-3g
    int16_t Energietraeger2;            // carrier code of this source
    double f_p2;                        // primary-energy factor of that carrier [-]
    TEmissionen Emissionen2;            // emission preset of that carrier
    uint8_t Eingabe1660;
    int16_t Eingabe1661;                // code of table C.2-1
    int16_t Eingabe1663;                // code of table C.2-1
    int16_t Eingabe1665;                // code of table C.2-1
    int16_t Eingabe1667;
    double Eingabe1669;                 // value passed to the TLueftungsanlagen constructor
    double Eingabe1677;
    double Eingabe1685;
    double Eingabe1693;
    double Eingabe1701;
    int16_t Eingabe1709;                // code of TProjekt::GetTab5_2_9
    uint8_t Eingabe1711;
    int16_t Energietraeger3;            // carrier code of this source
    double f_p3;                        // primary-energy factor of that carrier [-]
    TEmissionen Emissionen3;            // emission preset of that carrier
    uint8_t Eingabe2497;
    uint8_t Eingabe2498;
    double Eingabe2499;
    double Eingabe2507;
    double Eingabe2515;
    double Eingabe2523;
    double Eingabe2531;
    double Eingabe2539;
    double Eingabe2547;
    int16_t Eingabe2555;                // code of TProjekt::GetTab5_2_10
    uint8_t Eingabe2557;
    int16_t Energietraeger4;            // carrier code of this source
    double f_p4;                        // primary-energy factor of that carrier [-]
    TEmissionen Emissionen4;            // emission preset of that carrier
    uint8_t Eingabe3343;
    double Eingabe3344;
    double Eingabe3352;
    double Eingabe3360;
    uint8_t Eingabe3368;
    uint8_t Eingabe3369;
    int16_t Eingabe3370;                // code of TProjekt::GetTab5_2_10
    uint8_t Eingabe3372;
    double Eingabe3373;
    int16_t Eingabe3381;                // code of TProjekt::GetTab5_2_4
    double Eingabe3383;
    uint8_t Eingabe3391;
    int16_t Eingabe3392;
    double Eingabe3394;
    double Eingabe3402;
    int16_t Eingabe3410;
    uint8_t Eingabe3412;
    int16_t Eingabe3413;
    int16_t Eingabe3415;
    double Eingabe3417;
    double Eingabe3425;
    uint8_t Eingabe3433;
    int16_t Eingabe3434;
    int16_t Eingabe3436;
    double Eingabe3438;
    double Eingabe3446;
    uint8_t Eingabe3454;
    int16_t Eingabe3455;
    int16_t Eingabe3457;
    double Eingabe3459;
    double Eingabe3467;
    uint8_t Eingabe3475;
    int16_t Eingabe3476;
    int16_t Eingabe3478;
    double Eingabe3480;
    double Eingabe3488;
    uint8_t Eingabe3496;
    int16_t Eingabe3497;
    int16_t Eingabe3499;
    double Eingabe3501;
    double Eingabe3509;
    int16_t Eingabe3517;                // code of table C.2-1
    int16_t Eingabe3519;                // code of table C.2-1
    int16_t Eingabe3521;                // code of table C.2-1
    int16_t Eingabe3523;
    int16_t Eingabe3525;
    int16_t Eingabe3527;
    double Eingabe3529;                 // value passed to the TLueftungsanlagen constructor
    int16_t Eingabe3537;
    uint8_t Eingabe3539;
    uint8_t Eingabe3540;
    int16_t Energietraeger5;            // carrier code of this source
    double f_p5;                        // primary-energy factor of that carrier [-]
    TEmissionen Emissionen5;            // emission preset of that carrier
    uint8_t Eingabe4326;

    // Results, written by the energy balance.
    double fGT;                         // degree-day factor f_GT [kKh/a]
    double nA;                          // air change rate of the plant n_A [1/h]
    double fg;                          // factor f_g [-]
    double qLg[3];                      // q_L,g,i of 1 heat recovery, 2 heat pump, 3 heating register [kWh/(m2 a)]
    double qLd;                         // heat loss of distribution q_L,d [kWh/(m2 a)]
    double qLce;                        // heat loss of transfer q_L,ce [kWh/(m2 a)]
    double qhn;                         // air-change correction q_h,n [kWh/(m2 a)]
    double qhL;                         // heating credit of the plant q_h,L [kWh/(m2 a)]
    double eLg[2];                      // expenditure factor of generators 2 and 3 [-]
    double qLgEi[2];                    // final energy of generators 2 and 3 [kWh/(m2 a)]
    double qLE;                         // final energy of the heat part [kWh/(m2 a)]
    double fPi[2];                      // primary-energy factor of generators 2 and 3 [-]
    TEmissionen EmissionenErzeuger[2];  // emission preset of generators 2 and 3
    double qLPi[2];                     // primary energy of generators 2 and 3 [kWh/(m2 a)]
    double qLP;                         // primary energy of the heat part [kWh/(m2 a)]
    double QLWEE[2];                    // final energy of generators 2 and 3 [kWh/a]
    TEmissionen EmissionenErgebnis[2];  // emissions of generators 2 and 3
    int16_t Energietraeger[2];          // carrier code of generators 2 and 3
    uint8_t WPVorhanden;                // 1: generator 2, the air/air heat pump, is present
    uint8_t HeizregisterVorhanden;      // 1: generator 3, the heating register, is present
    double qLgHE[3];                    // auxiliary energy of the three generators [kWh/(m2 a)]
    double qLceHE;                      // auxiliary energy of transfer [kWh/(m2 a)]
    double qLdHE;                       // auxiliary energy of distribution [kWh/(m2 a)]
    double qLHEE;                       // auxiliary final energy q_L,HE,E [kWh/(m2 a)]
    double fPHE;                        // primary-energy factor of the auxiliary electricity [-]
    double qLHEP;                       // auxiliary primary energy q_L,HE,P [kWh/(m2 a)]
    double qLUngedruckt;                // written by the balance, not printed
    double QLHEE;                       // auxiliary final energy [kWh/a]
    double QLP;                         // primary energy of the area [kWh/a]
    TEmissionen EmissionenBereich[2];   // emissions of the area, reset

    // Every field at its default; each source's carrier factor and emission preset from
    // the standard data, the result emission blocks reset.
    TBereichLA();

    // Equality and order by Nummer, reading, writing and the storage estimate: TAnlagenbereich.

    static const image::Layout<TBereichLA, 9247>& ImageLayout();
};
