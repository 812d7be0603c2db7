#pragma once
// TAnlagenbereich: what the heating, hot-water and ventilation areas share. Each source
// of heat or energy starts with its carrier's primary-energy factor and emission preset;
// each area is read and written as its whole image and compared by its number.

#include "core/ImageLayout.h"
#include "normtables/Primaerenergiefaktor.h"
#include "normtables/TEmissionen.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace anlagenbereich {
// The name of a new area: the running program's text for an unnamed record, which the
// program hands in at its start ("unbenannt" until then).
std::string Standardname();
void SetStandardname(std::string (*quelle)());
} // namespace anlagenbereich

// R: the area, with `Nummer` and its ImageLayout. The base holds nothing of the image.
template <class R> class TAnlagenbereich {
public:
    friend bool operator==(const R& a, const R& b) { return a.Nummer == b.Nummer; }
    friend bool operator<(const R& a, const R& b) { return a.Nummer < b.Nummer; }

    // One area at the file position; cut off inside the image, the area is left as it was.
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file) { return R::ImageLayout().LesenDatei(Bereich(), file); }
    // The count of areas written.
    [[nodiscard]] int Speichern(FILE* file) const { return R::ImageLayout().SchreibenDatei(Bereich(), file) ? 1 : 0; }
    // The image size, without allowance.
    int Speicherbedarf() const { return static_cast<int>(image::LayoutVon<R>::Groesse); }

protected:
    // The factor of the rules of 2007 (edition argument 0, not reduced; 1.1 for the own
    // carrier 21) and the carrier's emission preset.
    static void QuelleVoreinstellen(int16_t traeger, double& f_p, TEmissionen& emissionen)
    {
        f_p = GetPrimaerenergiefaktor(traeger, 0, 0, 1.1);
        emissionen.StandardVexa(traeger);
    }

private:
    R& Bereich() { return static_cast<R&>(*this); }
    const R& Bereich() const { return static_cast<const R&>(*this); }
};
