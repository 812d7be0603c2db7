#pragma once
// What the heating, hot-water and ventilation areas share: each source of heat or energy
// starts with its carrier's primary-energy factor and emission preset, and each area is
// read and written as its whole image.

#include "core/ImageLayout.h"
#include "normtables/Primaerenergiefaktor.h"
#include "normtables/TEmissionen.h"

#include <cstdint>
#include <cstdio>

namespace anlagenbereich {

// The factor of the rules of 2007 (edition argument 0, not reduced; 1.1 for the own
// carrier 21) and the carrier's emission preset.
inline void QuelleVoreinstellen(int16_t traeger, double& f_p, TEmissionen& emissionen)
{
    f_p = GetPrimaerenergiefaktor(traeger, 0, 0, 1.1);
    emissionen.StandardVexa(traeger);
}

// The count of areas read: 1, or 0 when the file ends before or inside the image (the
// area is then left as it was).
template <class R> int Oeffnen(R& bereich, FILE* file)
{
    return R::ImageLayout().LesenDatei(bereich, file) == image::Lesestatus::Gelesen ? 1 : 0;
}

// The count of areas written.
template <class R> int Speichern(const R& bereich, FILE* file)
{
    return R::ImageLayout().SchreibenDatei(bereich, file) ? 1 : 0;
}

} // namespace anlagenbereich
