#include "upgrader/en06_en10/TConvert_InENV8.h"

#include "core/ByteImage.h"
#include "upgrader/common/Lauftabelle.h"
#include "upgrader/en06_en10/Variantenlisten06.h"

#include <initializer_list>
#include <memory>

using upgrade::B;
using upgrade::T;

namespace {

// The whole project: one byte (new 5074, default 1) is inserted before the current-variant
// flag. Not carried: the old file name, the second set of description texts and the
// fourth double of each quadruple at 9645 and 9677.
const upgrade::LauftabelleVon<TGesamtProjektVersion14, TGesamtProjektVersion15>& GesamtLaeufe07()
{
    static constexpr upgrade::Lauf l[] = {
        T(260, 260, 260),       T(520, 520, 1250, 50), T(1770, 1770, 2048),   B(3818, 3818, 6),
        B(5074, 5075, 9),       T(5083, 5084, 2047),   T(7130, 7131, 2047),   B(9177, 9178, 12),
        T(9189, 9190, 300, 50), B(9489, 9490, 156),    B(9653, 9654, 24),     B(9685, 9686, 8),
    };
    static constexpr upgrade::LauftabelleVon<TGesamtProjektVersion14, TGesamtProjektVersion15> t{l};
    return t;
}

// A variant. Not carried: the first 100 bytes, the reserved bytes, the pointer slots, the
// old 1977 to 2000 and 7464 to 7575 (the new 6764 to 6875 repeat the old 8328 to 8439),
// the last six texts of the 23 and the plant parts, which go into the plant areas.
const upgrade::LauftabelleVon<TProjektVersion14, TProjektVersion15>& ProjektLaeufe07()
{
    static constexpr upgrade::Lauf l[] = {
        T(100, 0, 30),          B(130, 30, 120),         B(262, 162, 4),         B(266, 182, 7),
        T(273, 189, 50),        B(323, 239, 122),        T(445, 361, 60),        B(505, 421, 2),
        T(507, 423, 50),        B(557, 473, 1),          T(558, 474, 50),        B(608, 524, 115),
        T(723, 639, 1000),      B(1723, 1639, 40),       T(1763, 1679, 50),      B(1813, 1729, 101),
        T(2144, 1842, 2040, 120), B(5510, 4603, 276),    B(5786, 4879, 2),       T(5788, 4881, 50),
        B(5838, 4931, 2),       B(5904, 5204, 1560),     B(8328, 6764, 112),     B(7576, 6876, 1132),
        B(8724, 8024, 120),     T(8844, 8144, 20),       T(8864, 8164, 20),      B(8884, 8184, 409),
        B(9293, 8649, 104),     B(10343, 8753, 14),      T(10357, 8767, 150, 50), B(10507, 8917, 2),
        T(10509, 8919, 150, 50), B(10659, 9069, 2),      T(10661, 9071, 150, 50), B(10811, 9221, 28),
        B(10839, 9249, 64),
    };
    static constexpr upgrade::LauftabelleVon<TProjektVersion14, TProjektVersion15> t{l};
    return t;
}

// The plant parts of the old variant image, into the three areas (number, name and share
// of the area stay those of the new area).
const upgrade::LauftabelleVon<TProjektVersion14, TBereichHAV15>& HALaeufe07()
{
    static constexpr upgrade::Lauf l[] = {
        B(1914, 32, 45), B(1967, 77, 2),   B(1959, 79, 8),     B(1969, 87, 8),   B(9437, 95, 24), B(4184, 119, 13),
        B(4197, 153, 86), B(4284, 239, 1), B(4283, 240, 1),    B(4285, 241, 559), B(9397, 869, 8), B(9405, 893, 318),
    };
    static constexpr upgrade::LauftabelleVon<TProjektVersion14, TBereichHAV15> t{l};
    return t;
}

const upgrade::LauftabelleVon<TProjektVersion14, TBereichTWWV15>& TWWLaeufe07()
{
    static constexpr upgrade::Lauf l[] = {
        B(2001, 32, 74), B(4844, 106, 153), B(4997, 263, 211), B(9723, 562, 350),
    };
    static constexpr upgrade::LauftabelleVon<TProjektVersion14, TBereichTWWV15> t{l};
    return t;
}

const upgrade::LauftabelleVon<TProjektVersion14, TBereichLAV15>& LALaeufe07()
{
    static constexpr upgrade::Lauf l[] = {
        B(2075, 40, 69),  B(5208, 109, 197), B(5405, 308, 3),  B(5408, 311, 2),  B(5410, 313, 19),
        B(5429, 332, 2),  B(5431, 334, 19),  B(5450, 353, 2),  B(5452, 355, 19), B(5471, 374, 2),
        B(5473, 376, 19), B(5492, 395, 2),   B(5494, 397, 16), B(10073, 413, 270),
    };
    static constexpr upgrade::LauftabelleVon<TProjektVersion14, TBereichLAV15> t{l};
    return t;
}

// The first area of a list, filled by the table; `nachher` works on its image.
template <class A, class Nachher>
void BereichFuellen07(TISListImp<A>& liste, const TProjektVersion14& alt,
                      const upgrade::LauftabelleVon<TProjektVersion14, A>& tabelle, Nachher nachher)
{
    if (liste.GetItemsInContainer() == 0) return;
    upgrade::Uebertragen(alt, *liste[0], tabelle, nachher);
}

} // namespace

upgrade::Ergebnis TConvert_InENV8::ConvertGesamtProjekt(TGesamtProjektVersion15* neu, const char* pfad)
{
    return PfadForm<TGesamtProjektVersion14>(
        neu, pfad,
        [this](TGesamtProjektVersion15* z, const TGesamtProjektVersion14* q) { ConvertGesamtProjekt(z, q); });
}

void TConvert_InENV8::ConvertGesamtProjekt(TGesamtProjektVersion15* neu, const TGesamtProjektVersion14* alt)
{
    if (!neu || !alt) return;
    upgrade::Uebertragen(*alt, *neu, GesamtLaeufe07(),
                         [this](uint8_t* b, const uint8_t*) { image::PutText(b, 0, upgrade::PfadBreite, Zielname); });
    for (const TProjektVersion14* v : alt->Varianten) {
        auto p = std::make_unique<TProjektVersion15>();
        ConvertProjekt(p.get(), v);
        neu->Varianten.AddNachGleichen(p.release());
    }
}

void TConvert_InENV8::ConvertProjekt(TProjektVersion15* neu, const TProjektVersion14* alt)
{
    if (!neu || !alt) return;
    upgrade::Uebertragen(*alt, *neu, ProjektLaeufe07(), [](uint8_t* b, const uint8_t* a) {
        for (uint32_t i = 0; i < 3; ++i) image::PutI16(b, 156 + 2 * i, 0);
        for (uint32_t i = 0; i < 7; ++i) image::PutI16(b, 166 + 2 * i, 2);
        image::PutI16(b, 180, 3);
        // Three texts taken with a terminator within their fields and nothing behind it.
        image::PutText(b, 361, 60, image::GetText(a, 445, 60));
        image::PutText(b, 423, 50, image::GetText(a, 507, 50));
        image::PutText(b, 474, 50, image::GetText(a, 558, 50));
        // The two first codes swap places.
        const int16_t code = image::GetI16(b, 4879);
        if (code == 0 || code == 1) image::PutI16(b, 4879, static_cast<int16_t>(1 - code));
    });

    // The three plant switches of the old image (the bytes at 1900, 1901 and 1902).
    const uint8_t* schalter = alt->Wert1900;
    BereichFuellen07(neu->BereicheHA, *alt, HALaeufe07(), [schalter](uint8_t* b, const uint8_t*) {
        if (schalter[0] != 0) image::PutI16(b, 30, 1);
    });
    BereichFuellen07(neu->BereicheTWW, *alt, TWWLaeufe07(), [schalter](uint8_t* b, const uint8_t*) {
        if (schalter[1] != 0) image::PutI16(b, 30, 1);
    });
    BereichFuellen07(neu->BereicheLA, *alt, LALaeufe07(), [alt](uint8_t* b, const uint8_t* a) {
        if (alt->Wert1902 != 0) {
            image::PutF64(b, 30, image::GetF64(a, 1816));
            image::PutI16(b, 38, 1);
        }
        for (uint32_t o : {311u, 332u, 353u, 374u, 395u})
            if (image::GetI16(b, o) == 1) image::PutI16(b, o, 2);
    });

    upgrade::KlimadatenNeu(*neu);
    neu->ElementlistenKopieren(*alt);
    upgrade::PlatzierteVerknuepfen(*neu, true);
}
