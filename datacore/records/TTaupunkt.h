#pragma once
// Dew-point output record of a section: the figures of its Glaser proof that the Glaser
// sheet and diagram print. Index [k] is the condensation plane or zone k.
// Z values are 1.5 s_d [10^6 m2 h Pa/kg].

#include "core/ImageLayout.h"

#include <cstdint>

class TTaupunkt {
public:
    int16_t Fall = 0;              // output case 0 to 7
    int16_t Anfang[2] = {};        // first boundary index of plane or zone k
    int16_t Ende[2] = {};          // last boundary index of plane or zone k
    int16_t Art[2] = {};           // 1 plane, 2 zone, 0 none
    double ZInnenT[2] = {};        // inner surface to the first boundary of k [10^6 m2 h Pa/kg]
    double ZAussenT[2] = {};       // last boundary of k to the outer surface [10^6 m2 h Pa/kg]
    double ZInnenV[2] = {};        // inner surface to the plane or the zone's middle [10^6 m2 h Pa/kg]
    double ZAussenV[2] = {};       // plane or zone's middle to the outer surface [10^6 m2 h Pa/kg]
    double gInnenT[2] = {};        // flux density arriving at k, thaw period [kg/(m2 h)]
    double gAussenT[2] = {};       // flux density leaving k, thaw period [kg/(m2 h)]
    double pSattV[2] = {};         // saturation pressure at k, evaporation period [Pa]
    double gInnenV[2] = {};        // flux density arriving at k, evaporation period [kg/(m2 h)]
    double gAussenV[2] = {};       // flux density leaving k, evaporation period [kg/(m2 h)]
    double DauerInnen[2] = {};     // hours evaporating as first plane [h]
    double DauerAussen[2] = {};    // hours evaporating as last plane [h]
    double TauwasserEbene[2] = {}; // thaw-period condensate at k [kg/m2]
    double ZZwischen = 0;          // resistance between two planes [10^6 m2 h Pa/kg]
    int16_t ZuerstTrocken = 0;     // two planes: 1 the first dried out first, 2 the second, 0 neither

    // All fields zero, as a new section holds it.
    TTaupunkt() = default;

    // The reset values before the proof's figures are gathered: case 2, indices -1, rest 0.
    void Init();

    static const image::Layout<TTaupunkt, 216>& ImageLayout();
};
