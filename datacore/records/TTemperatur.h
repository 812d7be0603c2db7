#pragma once
// Temperature set of a component type's temperature profile (winter and summer with a
// light and a dark outer surface), held by value in the component type.

#include "core/ImageLayout.h"

class TTemperatur {
public:
    double TReserve;           // kept, not used by the profile [°C]
    double TOberflaecheHell;   // outer surface in summer, light surface [°C]
    double TOberflaecheDunkel; // outer surface in summer, dark surface [°C]
    double TAussenWinter;      // outside air in winter [°C]
    double TAussenSommer;      // outside air in summer [°C]
    double TInnenWinter;       // inside air in winter [°C]
    double TInnenSommer;       // inside air in summer [°C]

    TTemperatur();
    ~TTemperatur() = default;

    static const image::Layout<TTemperatur, 56>& ImageLayout();
};
