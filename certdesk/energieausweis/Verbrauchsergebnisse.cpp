#include "certdesk/energieausweis/Verbrauchsergebnisse.h"

#include "core/ByteImage.h"

#include <cstddef>
#include <type_traits>

namespace {

constexpr size_t Beginn = 46295; // the block's first byte in the record

// One walk over the block's fields in their order serves reading and writing.
template <typename Block, typename Feld>
void Felder(Block& e, Feld&& feld)
{
    size_t o = 46295;
    auto doubles = [&](auto* w, int n) {
        for (int i = 0; i < n; ++i, o += 8) feld(w[i], o);
    };
    doubles(e.Bezugsflaeche, 3);
    doubles(e.PeriodeEnergie, 10);
    doubles(e.PeriodeWW, 10);
    doubles(e.PeriodeHeizung, 10);
    doubles(e.PeriodeWarmwasser, 10);
    doubles(e.PeriodeKennwert, 10);
    feld(e.AnzahlZeilen, o);
    o += 4;
    for (int t = 0; t < 6; ++t)
        for (int z = 0; z < TVerbrauchsergebnisse::Zeilen; ++z, o += 2) feld(e.ZeileDatum[t][z], o);
    doubles(e.ZeileEnergie, 40);
    doubles(e.ZeileWW, 40);
    doubles(e.ZeileHeizung, 40);
    doubles(e.ZeileKlimafaktor, 40);
    doubles(e.ZeileWarmwasser, 40);
    doubles(e.ZeileKennwert, 40);
    doubles(e.ZeileFlaeche, 40);
    doubles(&e.Verbrauchskennwert, 1);
    doubles(e.StromKennwert, 10);
    doubles(&e.StromVerbrauchskennwert, 1);
    feld(e.MitWarmwasser, o);
}

} // namespace

static_assert(sizeof(TVerbrauchausweisDaten::Wert46295) == 3245);

TVerbrauchsergebnisse Verbrauchsergebnisse(const TVerbrauchausweisDaten& d)
{
    TVerbrauchsergebnisse e;
    const uint8_t* b = d.Wert46295;
    Felder(e, [b](auto& wert, size_t o) {
        using T = std::remove_reference_t<decltype(wert)>;
        o -= Beginn;
        if constexpr (std::is_same_v<T, double>) wert = image::GetF64(b, o);
        else if constexpr (std::is_same_v<T, int32_t>) wert = image::GetI32(b, o);
        else if constexpr (std::is_same_v<T, uint16_t>) wert = image::GetU16(b, o);
        else wert = image::GetU8(b, o);
    });
    return e;
}

void VerbrauchsergebnisseSetzen(TVerbrauchausweisDaten& d, const TVerbrauchsergebnisse& e)
{
    uint8_t* b = d.Wert46295;
    Felder(e, [b](const auto& wert, size_t o) {
        using T = std::remove_cv_t<std::remove_reference_t<decltype(wert)>>;
        o -= Beginn;
        if constexpr (std::is_same_v<T, double>) image::PutF64(b, o, wert);
        else if constexpr (std::is_same_v<T, int32_t>) image::PutI32(b, o, wert);
        else if constexpr (std::is_same_v<T, uint16_t>) image::PutU16(b, o, wert);
        else image::PutU8(b, o, wert);
    });
}
