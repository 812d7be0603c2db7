/*
 * Ties each temperature to its offset and default value in one table, built once on first use,
 * which the constructor applies to every new object.
 */
#include "physics/TTemperatur.h"

const image::Layout<TTemperatur, 56>& TTemperatur::ImageLayout()
{
    // Seven values 8 apart: the last starts at 48 and ends at 56.
    static const image::Layout<TTemperatur, 56> layout{
        image::F<&TTemperatur::TReserve>(0, 12.0),
        image::F<&TTemperatur::TOberflaecheHell>(8, 25.0),
        image::F<&TTemperatur::TOberflaecheDunkel>(16, 65.0),
        image::F<&TTemperatur::TAussenWinter>(24, -10.0),
        image::F<&TTemperatur::TAussenSommer>(32, 12.0),
        image::F<&TTemperatur::TInnenWinter>(40, 20.0),
        image::F<&TTemperatur::TInnenSommer>(48, 20.0),
    };
    return layout;
}

TTemperatur::TTemperatur() { ImageLayout().Vorgaben(*this); }
