#include "upgrader/en16-en19/TConvert_InENVX41.h"

#include "Variantenschritt.h"
#include "core/ByteImage.h"
#include "upgrader/common/Lauftabelle.h"

using upgrade::B;
using upgrade::T;

namespace {

// Runs not listed keep the EN_18.00 constructor's values: the bytes 159 to 170, the fields
// new in EN_18.00 (245, 261, the climate table at 15616 and the text at 19048), the CO2
// equivalent of electricity at 12339, the runs 25369, 25553, 25593 and 25753, and the
// reserve at 24127.
const upgrade::LauftabelleVon<TProjektVersion24, TProjektVersion25>& ProjektLaeufe()
{
    static constexpr upgrade::Lauf l[] = {
        T(0, 0, 30),           B(30, 30, 129),        B(171, 171, 74),      B(245, 361, 2),
        T(247, 363, 50),       B(297, 413, 10338),    T(10635, 10751, 60),  B(10695, 10811, 2),
        T(10697, 10813, 50),   B(10747, 10863, 1),    T(10748, 10864, 50),  B(10798, 10914, 143),
        T(10941, 11057, 1000), B(11941, 12057, 122),  T(12063, 12179, 50),  B(12113, 12229, 110),
        B(12231, 12347, 13),   T(12244, 12360, 2760, 120),
        B(15004, 15120, 212),  // the moisture proof's climate
        B(15216, 15332, 56),   // the temperature set
        B(15272, 15388, 14),   T(15286, 15402, 50),   B(15336, 15452, 8),   B(15344, 15460, 104),
        T(15448, 15564, 50),   B(15498, 15614, 2),    B(15500, 19098, 69),  T(15569, 19167, 2000),
        B(17645, 21243, 2884), B(20545, 24143, 120),  T(20665, 24263, 20),  T(20685, 24283, 20),
        B(20705, 24303, 444),  B(21589, 25187, 182),  B(21947, 25545, 8),   B(21963, 25561, 32),
        B(22123, 25721, 32),   B(22267, 25865, 34),   T(22301, 25899, 150, 50), B(22451, 26049, 2),
        T(22453, 26051, 150, 50), B(22603, 26201, 2), T(22605, 26203, 150, 50), B(22755, 26353, 1),
        B(22756, 26354, 2),    B(22758, 26356, 55),   B(22813, 26411, 64),  B(22877, 26475, 16),
    };
    static constexpr upgrade::LauftabelleVon<TProjektVersion24, TProjektVersion25> t{l};
    return t;
}

// Not listed: the file name (the destination name), the last field of the description,
// both energy-carrier settings (the first is assigned), the five texts paired with the
// short texts, the 34 bytes at 51237, the fields new in EN_18.00 and the 13 bytes at 63560.
const upgrade::LauftabelleVon<TGesamtProjektVersion24, TGesamtProjektVersion25>& GesamtProjektLaeufe()
{
    static constexpr upgrade::Lauf l[] = {
        T(260, 260, 260),      B(520, 520, 5804),     B(6584, 6584, 4644),  B(12108, 12108, 37232),
        B(49340, 49341, 662),  B(50130, 50131, 5),    B(50263, 50264, 128), B(50391, 50401, 11),
        B(50530, 50540, 5),    B(50663, 50673, 5),    B(50796, 50806, 2),   T(50798, 50808, 128),
        B(50926, 50936, 311),  B(51271, 51281, 1590), T(52861, 52871, 30),  B(52891, 52901, 25),
        T(52916, 52926, 400, 20), T(53316, 53326, 10240, 256), B(63556, 63566, 4),
    };
    static constexpr upgrade::LauftabelleVon<TGesamtProjektVersion24, TGesamtProjektVersion25> t{l};
    return t;
}

} // namespace

upgrade::Ergebnis TConvert_InENVX41::ConvertGesamtProjekt(TGesamtProjektVersion25* neu, const char* pfad)
{
    return PfadForm<TGesamtProjektVersion24>(
        neu, pfad, [this](TGesamtProjektVersion25* z, const TGesamtProjektVersion24* q) { ConvertGesamtProjekt(z, q); });
}

void TConvert_InENVX41::ConvertGesamtProjekt(TGesamtProjektVersion25* neu, const TGesamtProjektVersion24* alt)
{
    upgrade::GesamtProjektUebertragen<TProjektVersion25>(
        *neu, *alt, GesamtProjektLaeufe(), Zielname, [](uint8_t*, const uint8_t*) {},
        [this](TProjektVersion25* n, const TProjektVersion24* v) { ConvertProjekt(n, v); },
        [](TProjektVersion25&, const TProjektVersion24&) {});
}

void TConvert_InENVX41::ConvertProjekt(TProjektVersion25* neu, const TProjektVersion24* alt)
{
    upgrade::VarianteUebertragen(*neu, *alt, ProjektLaeufe(), 26354, [](uint8_t* bild, const uint8_t*) { bild[26474] = 0; });
}
