/*
 * Maps the dew-point figures to a packed 216-byte image and resets them before a new proof is
 * gathered. The table lists no defaults: a fresh object gets its zeros from the member
 * initialisers in the class, and Init builds on those.
 */
#include "records/TTaupunkt.h"

#include "core/LayoutRegister.h"

const image::LayoutVon<TTaupunkt>& TTaupunkt::ImageLayout()
{
    static constexpr image::Feld<TTaupunkt> felder[] = {
        image::F<&TTaupunkt::Fall>(0),         image::F<&TTaupunkt::Anfang>(2),
        image::F<&TTaupunkt::Ende>(6),         image::F<&TTaupunkt::Art>(10),
        image::F<&TTaupunkt::ZInnenT>(14),     image::F<&TTaupunkt::ZAussenT>(30),
        image::F<&TTaupunkt::ZInnenV>(46),     image::F<&TTaupunkt::ZAussenV>(62),
        image::F<&TTaupunkt::gInnenT>(78),     image::F<&TTaupunkt::gAussenT>(94),
        image::F<&TTaupunkt::pSattV>(110),     image::F<&TTaupunkt::gInnenV>(126),
        image::F<&TTaupunkt::gAussenV>(142),   image::F<&TTaupunkt::DauerInnen>(158),
        image::F<&TTaupunkt::DauerAussen>(174), image::F<&TTaupunkt::TauwasserEbene>(190),
        image::F<&TTaupunkt::ZZwischen>(206),  image::F<&TTaupunkt::ZuerstTrocken>(214),
    };
    static constexpr image::LayoutVon<TTaupunkt> layout{felder};
    return layout;
}

[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TTaupunkt>();

void TTaupunkt::Init()
{
    *this = TTaupunkt();
    // Set after the assignment above, which zeroes everything. Index 0 is a valid boundary, so -1
    // marks a plane or zone without one.
    Fall = 2;
    Anfang[0] = Anfang[1] = -1;
    Ende[0] = Ende[1] = -1;
}
