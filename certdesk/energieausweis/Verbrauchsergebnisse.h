#pragma once
// The results the consumption calculation leaves in the certificate record (its block from
// byte 46295 on, which envelo neither fills nor reads): the reference areas, the figures per
// billing period and per consumption row, the averages, taken out of the record and put back
// as one value, so that the print run reads them together.

#include "entry/TVerbrauchausweisDaten.h"

#include <cstdint>

struct TVerbrauchsergebnisse {
    static constexpr int Zeilen = 40;
    double Bezugsflaeche[3] = {};       // existing state, proposals 1 and 2 [m2]
    double PeriodeEnergie[10] = {};     // per period: quantity x calorific value [kWh]
    double PeriodeWW[10] = {};          // its hot-water part [kWh]
    double PeriodeHeizung[10] = {};     // climate-corrected heating [kWh/(m2 a)]
    double PeriodeWarmwasser[10] = {};  // [kWh/(m2 a)]
    double PeriodeKennwert[10] = {};    // [kWh/(m2 a)]
    int32_t AnzahlZeilen = 0;           // consumption rows, 0 to 40
    uint16_t ZeileDatum[6][Zeilen] = {}; // start year, month, day, end year, month, day
    double ZeileEnergie[Zeilen] = {};   // [kWh]
    double ZeileWW[Zeilen] = {};        // [kWh]
    double ZeileHeizung[Zeilen] = {};   // [kWh/(m2 a)]
    double ZeileKlimafaktor[Zeilen] = {};
    double ZeileWarmwasser[Zeilen] = {}; // [kWh/(m2 a)]
    double ZeileKennwert[Zeilen] = {};  // [kWh/(m2 a)]
    double ZeileFlaeche[Zeilen] = {};   // [m2]
    double Verbrauchskennwert = 0;      // mean over the periods [kWh/(m2 a)]
    double StromKennwert[10] = {};      // per electricity period [kWh/(m2 a)]
    double StromVerbrauchskennwert = 0; // [kWh/(m2 a)]
    uint8_t MitWarmwasser = 0;          // a hot-water share above 0.01 % somewhere
};

TVerbrauchsergebnisse Verbrauchsergebnisse(const TVerbrauchausweisDaten& d);
void VerbrauchsergebnisseSetzen(TVerbrauchausweisDaten& d, const TVerbrauchsergebnisse& e);
