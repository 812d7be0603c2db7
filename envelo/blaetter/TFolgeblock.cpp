/*
 * Describes the block to the image layouts as one field, Bytes, and registers that layout during
 * static initialisation, before the program's own work begins.
 */
#include "blaetter/TFolgeblock.h"

#include "core/LayoutRegister.h"

const image::LayoutVon<TFolgeblock>& TFolgeblock::ImageLayout()
{
    using R = TFolgeblock;
    static constexpr image::Feld<R> felder[] = {image::F<&R::Bytes>(0, 0)};
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TFolgeblock>();

TFolgeblock::TFolgeblock()
{
    for (int i = 0; i < 64; ++i) Bytes[i] = static_cast<uint8_t>(i);
}
