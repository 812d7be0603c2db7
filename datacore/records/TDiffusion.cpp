/*
 * Maps the moisture-proof result record onto a 46-byte image with fixed offsets and reset values,
 * registers that layout during static initialisation, and resets a record by assigning a newly
 * constructed one.
 */
#include "records/TDiffusion.h"

#include "core/LayoutRegister.h"

const image::LayoutVon<TDiffusion>& TDiffusion::ImageLayout()
{
    static constexpr image::Feld<TDiffusion> felder[] = {
        image::F<&TDiffusion::UMaxOberflaeche>(0, 0.0),
        image::F<&TDiffusion::Verdunstungsmenge>(8, 0.0),
        image::F<&TDiffusion::Tauwassermenge>(16, 0.0),
        image::F<&TDiffusion::AnzahlTauebenen>(24),
        image::F<&TDiffusion::ErsteTauebene>(28, -1),
        image::F<&TDiffusion::LetzteTauebene>(32, -1),
        image::F<&TDiffusion::Meldungen>(36),
    };
    // The last field, five 16-bit flags at 36, ends the image at 46.
    static constexpr image::LayoutVon<TDiffusion> layout{felder};
    return layout;
}

[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TDiffusion>();

void TDiffusion::Neu() { *this = TDiffusion(); }
