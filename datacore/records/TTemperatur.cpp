/*
 * Lays out seven temperatures as consecutive doubles, 7 * 8 = 56 bytes, and starts each object
 * from the defaults in the same table.
 */
#include "records/TTemperatur.h"

#include "core/LayoutRegister.h"

const image::LayoutVon<TTemperatur>& TTemperatur::ImageLayout()
{
    static constexpr image::Feld<TTemperatur> felder[] = {
        image::F<&TTemperatur::TReserve>(0, 12.0),
        image::F<&TTemperatur::TOberflaecheHell>(8, 25.0),
        image::F<&TTemperatur::TOberflaecheDunkel>(16, 65.0),
        image::F<&TTemperatur::TAussenWinter>(24, -10.0),
        image::F<&TTemperatur::TAussenSommer>(32, 12.0),
        image::F<&TTemperatur::TInnenWinter>(40, 20.0),
        image::F<&TTemperatur::TInnenSommer>(48, 20.0),
    };
    static constexpr image::LayoutVon<TTemperatur> layout{felder};
    return layout;
}

[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TTemperatur>();

// The members have no initialisers of their own, so without this call they would hold
// indeterminate values.
TTemperatur::TTemperatur() { ImageLayout().Vorgaben(*this); }
