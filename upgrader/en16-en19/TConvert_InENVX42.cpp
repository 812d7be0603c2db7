#include "upgrader/en16-en19/TConvert_InENVX42.h"

#include "Variantenschritt.h"
#include "core/ByteImage.h"
#include "upgrader/common/Lauftabelle.h"

using upgrade::B;
using upgrade::T;

namespace {

// Runs not listed keep the EN_19.00 constructor's values: the bytes 159 to 170, the fields
// new in EN_19.00 (10922, 12257, 24765, 26527), the CO2 equivalent of electricity at 12367,
// the four runs 25405, 25589, 25629 and 25789, and the reserve at 24155.
const upgrade::LauftabelleVon<TProjektVersion25, TProjektVersion26>& ProjektLaeufe()
{
    static constexpr upgrade::Lauf l[] = {
        T(0, 0, 30),           B(30, 30, 129),        B(171, 171, 90),      T(261, 261, 100),
        B(361, 361, 2),        T(363, 363, 50),       B(413, 413, 10338),   T(10751, 10751, 60),
        B(10811, 10811, 2),    T(10813, 10813, 50),   B(10863, 10863, 1),   T(10864, 10864, 50),
        B(10914, 10914, 8),    B(10922, 10948, 135),  T(11057, 11083, 1000), B(12057, 12083, 122),
        T(12179, 12205, 50),   B(12229, 12255, 2),    B(12231, 12259, 108), B(12347, 12375, 13),
        T(12360, 12388, 2760, 120),
        B(15120, 15148, 212),  // the moisture proof's climate
        B(15332, 15360, 56),   // the temperature set
        B(15388, 15416, 14),   T(15402, 15430, 50),   B(15452, 15480, 8),   B(15460, 15488, 104),
        T(15564, 15592, 50),   B(15614, 15642, 2),    B(15616, 15644, 3432), T(19048, 19076, 50),
        B(19098, 19126, 69),   T(19167, 19195, 2000), B(21243, 21271, 2884), B(24143, 24171, 120),
        T(24263, 24291, 20),   T(24283, 24311, 20),   B(24303, 24331, 434), B(24737, 24773, 10),
        B(25187, 25223, 182),  B(25545, 25581, 8),    B(25561, 25597, 32),  B(25721, 25757, 32),
        B(25865, 25901, 34),   T(25899, 25935, 150, 50), B(26049, 26085, 2), T(26051, 26087, 150, 50),
        B(26201, 26237, 2),    T(26203, 26239, 150, 50), B(26353, 26389, 1), B(26354, 26390, 2),
        B(26356, 26392, 55),   B(26411, 26447, 64),   B(26475, 26511, 16),
    };
    static constexpr upgrade::LauftabelleVon<TProjektVersion25, TProjektVersion26> t{l};
    return t;
}

// Not listed: the file name (the destination name), the last field of the description,
// both energy-carrier settings (the first is assigned), the five texts paired with the
// short texts, the 34 bytes at 51247, the fields new in EN_19.00 and the 13 bytes at 63596.
const upgrade::LauftabelleVon<TGesamtProjektVersion25, TGesamtProjektVersion26>& GesamtProjektLaeufe()
{
    static constexpr upgrade::Lauf l[] = {
        T(260, 260, 260),      B(520, 520, 5804),     B(6584, 6584, 4644),  B(12108, 12108, 37895),
        B(50131, 50131, 5),    B(50264, 50264, 148),  B(50540, 50540, 5),   B(50673, 50673, 5),
        B(50806, 50806, 2),    T(50808, 50808, 128),  B(50936, 50936, 311), B(51281, 51281, 1590),
        T(52871, 52871, 30),   B(52901, 52901, 25),   T(52926, 52926, 400, 20), T(53326, 53326, 10240, 256),
        B(63566, 63592, 4),
    };
    static constexpr upgrade::LauftabelleVon<TGesamtProjektVersion25, TGesamtProjektVersion26> t{l};
    return t;
}

} // namespace

upgrade::Ergebnis TConvert_InENVX42::ConvertGesamtProjekt(TGesamtProjektVersion26* neu, const char* pfad)
{
    return PfadForm<TGesamtProjektVersion25>(
        neu, pfad, [this](TGesamtProjektVersion26* z, const TGesamtProjektVersion25* q) { ConvertGesamtProjekt(z, q); });
}

void TConvert_InENVX42::ConvertGesamtProjekt(TGesamtProjektVersion26* neu, const TGesamtProjektVersion25* alt)
{
    upgrade::GesamtProjektUebertragen<TProjektVersion26>(
        *neu, *alt, GesamtProjektLaeufe(), Zielname, [](uint8_t*, const uint8_t*) {},
        [this](TProjektVersion26* n, const TProjektVersion25* v) { ConvertProjekt(n, v); },
        [](TProjektVersion26&, const TProjektVersion25&) {});
}

void TConvert_InENVX42::ConvertProjekt(TProjektVersion26* neu, const TProjektVersion25* alt)
{
    upgrade::VarianteUebertragen(*neu, *alt, ProjektLaeufe(), 26390, [](uint8_t* bild, const uint8_t*) { bild[26510] = 0; });
}
