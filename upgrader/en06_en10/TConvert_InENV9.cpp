#include "upgrader/en06_en10/TConvert_InENV9.h"

#include "core/ByteImage.h"
#include "normtables/Primaerenergiefaktor.h"
#include "upgrader/common/Bildvorgaben.h"
#include "upgrader/common/Lauftabelle.h"
#include "upgrader/en06_en10/Variantenlisten06.h"

#include <initializer_list>
#include <memory>

using upgrade::B;
using upgrade::T;

namespace {

// The whole project. Not carried: the old file name (the destination name takes its
// place), the second set of description texts and the byte at 5074, the old 9646 to 9653
// and 9678 to 9701 (the double at 9686 becomes the flag at 5080).
const upgrade::LauftabelleVon<TGesamtProjektVersion15, TGesamtProjektVersion16>& GesamtLaeufe08()
{
    static constexpr upgrade::Lauf l[] = {
        T(260, 260, 260),       // description file name
        T(520, 520, 1250, 50),  // first set of description texts
        T(1770, 1770, 2048),    // description text
        B(3818, 3818, 6),
        B(5075, 5075, 5),       // the current-variant flag and index
        B(5080, 5081, 4),
        T(5084, 5085, 2047),    T(7131, 7132, 2047),
        B(9178, 9179, 12),      T(9190, 9191, 300, 50),
        B(9490, 9491, 156),     B(9654, 9655, 24),
    };
    static constexpr upgrade::LauftabelleVon<TGesamtProjektVersion15, TGesamtProjektVersion16> t{l};
    return t;
}

// A variant. Not carried: the reserved bytes at 150 and 8008, the last byte of each of
// the three bounded texts, the byte at 4602, the pointer slots and the old 6764 to 6875
// (the new 6884 to 6995 repeat the old 7628 to 7739).
const upgrade::LauftabelleVon<TProjektVersion15, TProjektVersion16>& ProjektLaeufe08()
{
    static constexpr upgrade::Lauf l[] = {
        T(0, 0, 30),
        B(30, 30, 120),
        B(162, 162, 27),
        T(189, 189, 50),
        B(239, 239, 90),
        B(329, 330, 32),
        T(361, 362, 60), // at most 59 characters, the rest of the field zero (below)
        B(421, 422, 2),
        T(423, 424, 50), // at most 49, as below
        B(473, 474, 1),
        T(474, 475, 50), // at most 49, as below
        B(524, 525, 45),
        B(569, 588, 70),
        T(639, 658, 1000),
        B(1639, 1658, 19),
        B(1658, 1717, 19),
        B(1677, 1754, 2),
        T(1679, 1756, 50),
        B(1729, 1806, 100),
        B(1829, 1914, 13),
        T(1842, 1927, 2760, 120),
        B(4603, 4687, 278), // the moisture-proof climate, the temperature set, a double and an int16
        T(4881, 4965, 50),
        B(4931, 5015, 112),
        T(5043, 5127, 50),
        B(5093, 5177, 2),
        B(5095, 5215, 33),
        B(5204, 5324, 1560),
        B(7628, 6884, 112),
        B(6876, 6996, 1132),
        B(8024, 8144, 120),
        T(8144, 8264, 20),
        T(8164, 8284, 20),
        B(8184, 8336, 569),
        B(8753, 9013, 14),
        T(8767, 9027, 150, 50),
        B(8917, 9177, 2),
        T(8919, 9179, 150, 50),
        B(9069, 9329, 2),
        T(9071, 9331, 150, 50),
        B(9221, 9481, 28),
        B(9249, 9547, 64),
    };
    static constexpr upgrade::LauftabelleVon<TProjektVersion15, TProjektVersion16> t{l};
    return t;
}

// The plant areas, at record offsets (the transfer blocks start at 2 in both layouts).
// A code run is followed by the carrier's factor; the CO2 equivalent behind it is set
// apart. Not carried: the hot-water bytes 259 to 262 and the heating bytes 821, 822,
// 825, 826 and 858.
const upgrade::LauftabelleVon<TBereichHAV15, TBereichHAV26>& HALaeufe08()
{
    static constexpr upgrade::Lauf l[] = {
        B(0, 0, 2),       T(2, 2, 20),        B(22, 22, 41),      B(63, 63, 10),      B(73, 81, 4),
        B(77, 85, 10),    B(87, 103, 8),      B(95, 111, 24),     B(119, 135, 132),   B(251, 267, 10),
        B(261, 285, 256), B(517, 541, 10),    B(527, 559, 293),   B(820, 858, 1),     B(823, 859, 2),
        B(827, 863, 31),  B(859, 895, 10),
        // the results
        B(869, 913, 152), B(1021, 1089, 48),  B(1069, 1161, 126), B(1195, 1295, 8),   B(1203, 1311, 8),
    };
    static constexpr upgrade::LauftabelleVon<TBereichHAV15, TBereichHAV26> t{l};
    return t;
}

const upgrade::LauftabelleVon<TBereichTWWV15, TBereichTWWV26>& TWWLaeufe08()
{
    static constexpr upgrade::Lauf l[] = {
        B(0, 0, 2),       T(2, 2, 20),        B(22, 22, 62),      B(84, 84, 10),      B(94, 102, 122),
        B(216, 224, 10),  B(226, 242, 33),    B(263, 279, 219),   B(482, 500, 51),    B(533, 551, 4),
        B(537, 555, 15),  B(552, 570, 10),
        // the results
        B(562, 591, 160), B(722, 775, 48),    B(770, 847, 126),   B(896, 981, 8),     B(904, 997, 8),
    };
    static constexpr upgrade::LauftabelleVon<TBereichTWWV15, TBereichTWWV26> t{l};
    return t;
}

const upgrade::LauftabelleVon<TBereichLAV15, TBereichLAV26>& LALaeufe08()
{
    static constexpr upgrade::Lauf l[] = {
        B(0, 0, 2),       T(2, 2, 20),        B(22, 22, 62),      B(84, 84, 10),      B(94, 102, 5),
        B(99, 107, 10),   B(109, 125, 51),    B(160, 176, 10),    B(170, 194, 60),    B(230, 254, 10),
        B(240, 272, 173),
        // the results
        B(413, 487, 136), B(549, 639, 40),    B(589, 695, 78),    B(667, 781, 8),     B(675, 797, 8),
    };
    static constexpr upgrade::LauftabelleVon<TBereichLAV15, TBereichLAV26> t{l};
    return t;
}

// The area name with nothing behind its terminator, and every carrier at the new record
// offsets `codes` renumbered, with the CO2 equivalent of the new code behind its factor,
// as a new area of that carrier holds it.
void BereichNachher08(uint8_t* b, std::initializer_list<uint32_t> codes)
{
    image::PutText(b, 2, 20, image::GetText(b, 2, 20));
    for (uint32_t c : codes) {
        const int16_t code = ConvertEnergietraegerCode(image::GetI16(b, c));
        image::PutI16(b, c, code);
        image::PutF64(b, c + 10, GetCO2Aequivalent(code, 311.0, nullptr));
    }
}

} // namespace

int16_t ConvertEnergietraegerCode(int code)
{
    const auto n = static_cast<int16_t>(code);
    if (n < 6) return n;
    if (n <= 11) return static_cast<int16_t>(n + 2);
    // 32762 and above have no code six further on; they stay what they are.
    return n > INT16_MAX - 6 ? n : static_cast<int16_t>(n + 6);
}

upgrade::Ergebnis TConvert_InENV9::ConvertGesamtProjekt(TGesamtProjektVersion16* neu, const char* pfad)
{
    return PfadForm<TGesamtProjektVersion15>(
        neu, pfad,
        [this](TGesamtProjektVersion16* z, const TGesamtProjektVersion15* q) { ConvertGesamtProjekt(z, q); });
}

void TConvert_InENV9::ConvertGesamtProjekt(TGesamtProjektVersion16* neu, const TGesamtProjektVersion15* alt)
{
    if (!neu || !alt) return;
    upgrade::Uebertragen(*alt, *neu, GesamtLaeufe08(), [this](uint8_t* b, const uint8_t* a) {
        image::PutText(b, 0, upgrade::PfadBreite, Zielname);
        // Compared as the 32-bit constant; a value that is no number sets the flag.
        b[5080] = !(image::GetF64(a, 9686) >= static_cast<double>(-100000.0f)) ? 1 : 0;
    });
    for (const TProjektVersion15* v : alt->Varianten) {
        auto p = std::make_unique<TProjektVersion16>();
        ConvertProjekt(p.get(), v);
        neu->Varianten.AddNachGleichen(p.release());
    }
}

void TConvert_InENV9::ConvertProjekt(TProjektVersion16* neu, const TProjektVersion15* alt)
{
    if (!neu || !alt) return;
    upgrade::Uebertragen(*alt, *neu, ProjektLaeufe08(), [](uint8_t* b, const uint8_t* a) {
        for (uint32_t i = 0; i < 3; ++i) image::PutI16(b, 156 + 2 * i, 0);
        // Three texts taken with a terminator within their fields and nothing behind it,
        // even when the old field holds none.
        image::PutText(b, 362, 60, image::GetText(a, 361, 60));
        image::PutText(b, 424, 50, image::GetText(a, 423, 50));
        image::PutText(b, 475, 50, image::GetText(a, 474, 50));
    });
    upgrade::KlimadatenNeu(*neu);
    upgrade::VariantenlistenLeeren(*neu);
    neu->ElementlistenKopieren(*alt);
    for (const TBereichHAV15* e : alt->BereicheHA) {
        auto n = std::make_unique<TBereichHAV26>();
        ConvertTBereichHA(n.get(), e);
        neu->BereicheHA.AddNachGleichen(n.release());
    }
    for (const TBereichTWWV15* e : alt->BereicheTWW) {
        auto n = std::make_unique<TBereichTWWV26>();
        ConvertTBereichTWW(n.get(), e);
        neu->BereicheTWW.AddNachGleichen(n.release());
    }
    for (const TBereichLAV15* e : alt->BereicheLA) {
        auto n = std::make_unique<TBereichLAV26>();
        ConvertTBereichLA(n.get(), e);
        neu->BereicheLA.AddNachGleichen(n.release());
    }
    upgrade::PlatzierteVerknuepfen(*neu, true);
}

void TConvert_InENV9::ConvertTBereichHA(TBereichHAV26* neu, const TBereichHAV15* alt)
{
    if (!neu || !alt) return;
    upgrade::Uebertragen(*alt, *neu, HALaeufe08(), [](uint8_t* b, const uint8_t* a) {
        BereichNachher08(b, {63, 85, 267, 541, 895});
        // Shares of which none reaches 0.01 (a value that is no number counts as below):
        // the first generator carries the whole load.
        const auto klein = [&](uint32_t o) { return !(image::GetF64(a, o) >= 0.01); };
        if (klein(95) && klein(103) && klein(111)) upgrade::DoublesSchreiben(b, 111, {1.0, 0.0, 0.0});
    });
}

void TConvert_InENV9::ConvertTBereichTWW(TBereichTWWV26* neu, const TBereichTWWV15* alt)
{
    if (!neu || !alt) return;
    upgrade::Uebertragen(*alt, *neu, TWWLaeufe08(), [](uint8_t* b, const uint8_t*) {
        BereichNachher08(b, {84, 224, 570});
        for (uint32_t o : {551u, 553u})
            if (image::GetI16(b, o) == 1) image::PutI16(b, o, 2);
    });
}

void TConvert_InENV9::ConvertTBereichLA(TBereichLAV26* neu, const TBereichLAV15* alt)
{
    if (!neu || !alt) return;
    upgrade::Uebertragen(*alt, *neu, LALaeufe08(),
                         [](uint8_t* b, const uint8_t*) { BereichNachher08(b, {84, 107, 176, 254}); });
}
