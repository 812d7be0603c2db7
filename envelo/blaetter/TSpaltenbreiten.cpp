/*
 * Describes the 256-byte record of a width block and fills new blocks with defaults. The same
 * layout serves the constructor and the file access, so memory and disk agree on the offsets.
 */
#include "blaetter/TSpaltenbreiten.h"

#include "core/LayoutRegister.h"

const image::LayoutVon<TSpaltenbreiten>& TSpaltenbreiten::ImageLayout()
{
    using R = TSpaltenbreiten;
    // The 16 reserved bytes come first and the 30 doubles follow from byte 16: 16 + 30 * 8 = 256.
    static constexpr image::Feld<R> felder[] = {image::F<&R::Reserviert>(0, 0), image::F<&R::Breite>(16, Unbenutzt)};
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TSpaltenbreiten>();

TSpaltenbreiten::TSpaltenbreiten(std::initializer_list<double> anfang)
{
    // Defaults go in first, since they would otherwise overwrite the given widths; surplus entries
    // beyond 30 are dropped.
    ImageLayout().Vorgaben(*this);
    int i = 0;
    for (double b : anfang)
        if (i < Anzahl) Breite[i++] = b;
}
