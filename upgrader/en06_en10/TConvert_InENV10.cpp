#include "upgrader/en06_en10/TConvert_InENV10.h"

#include "core/ByteImage.h"
#include "upgrader/common/Lauftabelle.h"
#include "upgrader/en06_en10/Variantenlisten06.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>

using upgrade::B;
using upgrade::T;

namespace {

// The whole project. Not carried: the old file name (the destination name takes its
// place), the third set of description texts (EN_10.00 adds it; it stays empty), the two
// energy-carrier settings (the new presets), the two numbers at 9698 and 9706 (texts, set
// apart) and the old bytes 11322 to 11342.
const upgrade::LauftabelleVon<TGesamtProjektVersion16, TGesamtProjektVersion17>& GesamtLaeufe()
{
    static constexpr upgrade::Lauf l[] = {
        T(260, 260, 260),                               // description file name
        T(520, 520, 1250, 50),                          // first set of description texts
        T(1770, 1770, 2048),                            // description text
        B(3818, 3818, 6),      T(3824, 3824, 1250, 50), // second set of description texts
        B(5074, 6324, 11),                              // with the current-variant flag and index
        T(5085, 6335, 2047),   T(7132, 8382, 2047),     B(9179, 10429, 12),        T(9191, 10441, 300, 50),
        B(9491, 10741, 196),   B(9689, 10937, 9),       B(9714, 10946, 2),         B(9687, 11892, 2),
        B(9716, 11894, 4),     B(9720, 11904, 2),       T(9722, 35828, 1600, 100),
    };
    static constexpr upgrade::LauftabelleVon<TGesamtProjektVersion16, TGesamtProjektVersion17> t{l};
    return t;
}

// A variant. Not carried: the reserved bytes at 150 and 8128, the pointer slots, the old
// bytes 6884 to 6995 (the new 6885 to 6996 repeat the old 7748 to 7859) and 1906 to 1913.
const upgrade::LauftabelleVon<TProjektVersion16, TProjektVersion17>& ProjektLaeufe()
{
    static constexpr upgrade::Lauf l[] = {
        T(0, 0, 30),
        B(30, 30, 120),
        B(162, 162, 25),
        B(187, 188, 2),
        T(189, 190, 50),
        B(239, 240, 123),
        T(362, 363, 60), // at most 59 characters, the rest of the field zero (below)
        B(422, 423, 2),
        T(424, 425, 50), // at most 49, as below
        B(474, 475, 1),
        T(475, 476, 50), // at most 49, as below
        B(525, 526, 133),
        T(658, 659, 1000),
        B(1658, 1659, 2),
        B(1661, 1662, 95),
        T(1756, 1757, 50),
        B(1806, 1807, 100),
        B(1914, 1915, 13),
        T(1927, 1928, 2760, 120),
        B(4687, 4688, 278), // the moisture-proof climate, the temperature set, a double and an int16
        T(4965, 4966, 50),
        B(5015, 5016, 112),
        T(5127, 5128, 50),
        B(5177, 5178, 71),
        B(5324, 5325, 1560),
        B(7748, 6885, 112),
        B(6996, 6997, 1132),
        B(8144, 8145, 120),
        T(8264, 8265, 20),
        T(8284, 8285, 20),
        B(8304, 8305, 435),
        B(8739, 9180, 182),
        B(8921, 9538, 8),
        B(8929, 9554, 32),
        B(8961, 9618, 32),
        B(8993, 9762, 34),
        T(9027, 9796, 150, 50),
        B(9177, 9946, 2),
        T(9179, 9948, 150, 50),
        B(9329, 10098, 2),
        T(9331, 10100, 150, 50),
        B(9481, 10250, 130),
    };
    static constexpr upgrade::LauftabelleVon<TProjektVersion16, TProjektVersion17> t{l};
    return t;
}

} // namespace

namespace upgrade {

std::string GanzzahlText(double wert)
{
    // Held to the 32-bit range before the conversion: NaN, infinities and huge values
    // have no int of their own.
    double w = std::isnan(wert) ? 0.0 : std::trunc(wert);
    w = std::clamp(w, static_cast<double>(std::numeric_limits<int32_t>::min()),
                   static_cast<double>(std::numeric_limits<int32_t>::max()));
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(static_cast<int32_t>(w)));
    return std::string(text).substr(0, 9);
}

} // namespace upgrade

upgrade::Ergebnis TConvert_InENV10::ConvertGesamtProjekt(TGesamtProjektVersion17* neu, const char* pfad)
{
    return PfadForm<TGesamtProjektVersion16>(
        neu, pfad,
        [this](TGesamtProjektVersion17* z, const TGesamtProjektVersion16* q) { ConvertGesamtProjekt(z, q); });
}

void TConvert_InENV10::ConvertGesamtProjekt(TGesamtProjektVersion17* neu, const TGesamtProjektVersion16* alt)
{
    upgrade::Uebertragen(*alt, *neu, GesamtLaeufe(), [this](uint8_t* b, const uint8_t* a) {
        image::PutText(b, 0, upgrade::PfadBreite, Zielname);
        image::PutText(b, 11858, 10, upgrade::GanzzahlText(image::GetF64(a, 9706)));
        image::PutText(b, 11868, 10, upgrade::GanzzahlText(image::GetF64(a, 9698)));
        image::PutI32(b, 43270, a[5080] != 0 ? 1 : 2);
    });
    for (const TProjektVersion16* v : alt->Varianten) {
        auto p = std::make_unique<TProjektVersion17>();
        ConvertProjekt(p.get(), v);
        // Every variant takes the whole project's first settings (the new presets).
        p->Energietraeger = neu->Energietraeger1;
        neu->Varianten.AddNachGleichen(p.release());
    }
}

void TConvert_InENV10::ConvertProjekt(TProjektVersion17* neu, const TProjektVersion16* alt)
{
    if (!neu || !alt) return;
    upgrade::Uebertragen(*alt, *neu, ProjektLaeufe(), [](uint8_t* b, const uint8_t* a) {
        for (uint32_t i = 0; i < 3; ++i) image::PutI16(b, 156 + 2 * i, 0);
        if (image::GetI16(b, 1659) == 1) image::PutI16(b, 1659, 0);
        // Three texts taken with a terminator within their fields and nothing behind it,
        // even when the old field holds none.
        image::PutText(b, 363, 60, image::GetText(a, 362, 60));
        image::PutText(b, 425, 50, image::GetText(a, 424, 50));
        image::PutText(b, 476, 50, image::GetText(a, 475, 50));
    });
    upgrade::KlimadatenNeu(*neu);
    upgrade::VariantenlistenLeeren(*neu);
    neu->ListenKopieren(*alt);
    upgrade::PlatzierteVerknuepfen(*neu, true);
}
