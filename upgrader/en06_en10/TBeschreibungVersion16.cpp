/*
 * Maps the project description to its 4554-byte image; the constructor takes its starting values
 * from the same table: 2000 for Jahr and 1 for both settings.
 */
#include "upgrader/en06_en10/TBeschreibungVersion16.h"

#include "core/LayoutRegister.h"

const image::LayoutVon<TBeschreibungVersion16>& TBeschreibungVersion16::ImageLayout()
{
    using R = TBeschreibungVersion16;
    // No gaps: 25 texts of 50 bytes end at 1250, and Freitext ends at 3298.
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Spalte1>(0),
        image::F<&R::Freitext>(1250),
        image::F<&R::Jahr>(3298, 2000),
        image::F<&R::Einstellung1>(3300, 1),
        image::F<&R::Einstellung2>(3302, 1),
        image::F<&R::Spalte2>(3304),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TBeschreibungVersion16>();

TBeschreibungVersion16::TBeschreibungVersion16() { ImageLayout().Vorgaben(*this); }
