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
#include "model/TAnlagenbereich.h"
#include "normtables/TEmissionen.h"

#include <cstdint>
#include <cstdio>

class TBereichTWW : public TAnlagenbereich<TBereichTWW> {
public:
    int16_t Nummer;                      // number of the area in its list; -1 new
    char Name[20];                       // text 7182 "unbenannt" when new
    double Anteil;                       // share of the area [%]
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
    int16_t Eingabe79;                   // code of the tables C.1-3a and C.1-3b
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
    uint8_t Eingabe882;
    uint8_t Eingabe883;
    int16_t Eingabe884;
    int16_t Eingabe886;
    uint8_t Eingabe888;
    double Eingabe889;
    double Eingabe897;
    uint8_t Eingabe905;
    int16_t Eingabe906;
    int16_t Eingabe908;
    uint8_t Eingabe910;
    double Eingabe911;
    double Eingabe919;
    uint8_t Eingabe927;
    int16_t Eingabe928;
    int16_t Eingabe930;
    uint8_t Eingabe932;
    double Eingabe933;
    double Eingabe941;
    double Eingabe949;
    uint8_t Eingabe957;
    int16_t Eingabe958;
    int16_t Eingabe960;
    double Eingabe962;
    uint8_t Eingabe970;
    double Eingabe971;
    double Eingabe979;
    uint8_t Eingabe987;
    int16_t Eingabe988;
    int16_t Eingabe990;
    int16_t Energietraeger2;             // carrier code of this source
    double f_p2;                         // primary-energy factor of that carrier [-]
    TEmissionen Emissionen2;             // emission preset of that carrier
    uint8_t Eingabe1777;
    double Eingabe1778;
    double Eingabe1786;
    double Eingabe1794;
    double Eingabe1802;
    uint8_t Eingabe1810;
    int16_t Eingabe1811;                 // code of TProjekt::GetTab5_3_7
    uint8_t Eingabe1813[2];
    uint8_t Eingabe1815;
    double Eingabe1816;
    double Eingabe1824;
    double Eingabe1832;
    double Eingabe1840;
    double Eingabe1848;
    double Eingabe1856;
    double Eingabe1864;
    double Eingabe1872;
    double Eingabe1880;
    double Eingabe1888;
    double Eingabe1896;
    double Eingabe1904;
    double Eingabe1912;
    uint8_t Eingabe1920;
    uint8_t Eingabe1921;
    int16_t Eingabe1922;
    int16_t Eingabe1924;
    double Eingabe1926;
    double Eingabe1934;
    double Eingabe1942;
    double Eingabe1950;
    double Eingabe1958;
    double Eingabe1966;
    int16_t Eingabe1974;
    int16_t Eingabe1976;
    double Eingabe1978;
    double Eingabe1986;
    double Eingabe1994;
    double Eingabe2002;
    double Eingabe2010;
    double Eingabe2018;
    int16_t Eingabe2026;
    int16_t Eingabe2028;
    int16_t Eingabe2030;
    uint8_t Eingabe2032;
    uint8_t Eingabe2033;
    int16_t Eingabe2034;                 // code of TProjekt::GetPAS1027Tabelle5_2_1U_RTWW
    uint8_t Eingabe2036[4];
    double Eingabe2040[4];
    uint8_t Eingabe2072;
    int16_t Eingabe2073;
    int16_t Eingabe2075;
    double Eingabe2077;
    int16_t Eingabe2085;
    int16_t Eingabe2087;
    int16_t Eingabe2089;
    int16_t Eingabe2091;
    int16_t Eingabe2093;
    int16_t Eingabe2095;
    int16_t Eingabe2097;
    uint8_t Eingabe2099;
    int16_t Eingabe2100;
    int16_t Eingabe2102;
    int16_t Eingabe2104;
    int16_t Energietraeger3;             // carrier code of this source
    double f_p3;                         // primary-energy factor of that carrier [-]
    TEmissionen Emissionen3;             // emission preset of that carrier
    uint8_t Eingabe2891;
    uint8_t Eingabe2892;
    int16_t Eingabe2893;

    // Results, written by the energy balance.
    double qtw;                          // hot-water heat demand q_tw [kWh/(m2 a)]
    double qTWce;                        // losses of heat transfer q_TW,ce [kWh/(m2 a)]
    double qTWd;                         // losses of distribution q_TW,d [kWh/(m2 a)]
    double qTWs;                         // losses of storage q_TW,s [kWh/(m2 a)]
    double qTWStern;                     // heat the generators deliver q*_TW [kWh/(m2 a)]
    double qhTWd;                        // heating credit of the distribution q_h,TW,d [kWh/(m2 a)]
    double qhTWs;                        // heating credit of the storage q_h,TW,s [kWh/(m2 a)]
    double qhTW;                         // heating credit q_h,TW taken over by the heating area [kWh/(m2 a)]
    double aTWg[3];                      // share of generator i [-]
    double eTWg[3];                      // expenditure factor of generator i [-]
    double qTWEi[3];                     // final energy of generator i [kWh/(m2 a)]
    double fPi[3];                       // primary-energy factor of generator i's carrier [-]
    double qTWPi[3];                     // primary energy of generator i [kWh/(m2 a)]
    TEmissionen EmissionenErzeuger[3];   // emission preset of each generator
    double QTWWEE[3];                    // final energy of generator i [kWh/a]
    double qTWE;                         // final energy over the generators [kWh/(m2 a)]
    double qTWP;                         // primary energy over the generators [kWh/(m2 a)]
    TEmissionen EmissionenErgebnis[3];   // emissions of each generator
    int16_t Energietraeger[3];           // carrier code of generator i
    double qTWceHE;                      // auxiliary energy of transfer [kWh/(m2 a)]
    double qTWdHE;                       // auxiliary energy of distribution [kWh/(m2 a)]
    double qTWsHE;                       // auxiliary energy of storage [kWh/(m2 a)]
    double qTWgHE[3];                    // auxiliary energy of generator i [kWh/(m2 a)]
    double aqTWgHE[3];                   // share times auxiliary energy of generator i [kWh/(m2 a)]
    double qTWHEE;                       // auxiliary final energy q_TW,HE,E [kWh/(m2 a)]
    double fPHE;                         // primary-energy factor of the auxiliary electricity [-]
    double qTWHEP;                       // auxiliary primary energy q_TW,HE,P [kWh/(m2 a)]
    double qTWUngedruckt;                // written by the balance, not printed
    double QTWHEE;                       // auxiliary final energy [kWh/a]
    double QTWP;                         // primary energy of the area [kWh/a]
    TEmissionen EmissionenSumme;         // emissions over the generators
    TEmissionen EmissionenHilfsenergie;  // emissions of the auxiliary energy

    // Every field at its default; each source's carrier factor and emission preset from
    // the standard data, the result emission blocks reset.
    TBereichTWW();

    // Equality and order by Nummer, reading, writing and the storage estimate: TAnlagenbereich.

    static const image::Layout<TBereichTWW, 9445>& ImageLayout();
};
