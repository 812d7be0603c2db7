#include "upgrader/en06_en10/TConvert_InENVX2.h"

#include "core/ByteImage.h"
#include "upgrader/common/Lauftabelle.h"
#include "upgrader/en06_en10/Variantenlisten06.h"

#include <cstdint>
#include <memory>

using upgrade::B;
using upgrade::T;

namespace {

// The whole project. Not carried: the old file name (the destination name), the third set
// of description texts (empty in EN_10.00 files), the second energy-carrier settings and
// the bytes that EN_11.00 adds.
const upgrade::LauftabelleVon<TGesamtProjektVersion17, TGesamtProjektVersion18>& GesamtLaeufe()
{
    static constexpr upgrade::Lauf l[] = {
        T(260, 260, 260),           T(520, 520, 1250, 50),    T(1770, 1770, 2048),          B(3818, 3818, 6),
        T(3824, 3824, 1250, 50),    B(6324, 6324, 11), // with the current-variant flag and index
        T(6335, 6335, 2047),        T(8382, 8382, 2047),      B(10429, 10429, 12),          T(10441, 10441, 300, 50),
        B(10741, 10741, 219),       B(10960, 10960, 440), // the first energy-carrier settings
        B(11840, 11840, 3),         B(11843, 11844, 3),       B(11846, 11848, 12),          T(11858, 11860, 30, 10),
        B(11888, 11890, 48),        T(11936, 11942, 260), // a text of 260 into a field of 1300
        T(12196, 13242, 1000),      T(13196, 14242, 5000),    T(18196, 19242, 16000, 2000), B(34196, 35242, 32),
        T(34228, 35284, 150, 15),   T(34378, 35434, 150, 15), T(34528, 35584, 800, 20),     T(35328, 36384, 500, 50),
        T(35828, 36884, 4000, 100), B(39828, 40884, 298),     B(40126, 41425, 16),          T(40142, 41441, 3120, 260),
        B(43262, 44561, 13),
    };
    static constexpr upgrade::LauftabelleVon<TGesamtProjektVersion17, TGesamtProjektVersion18> t{l};
    return t;
}

// A variant. Not carried: the reserved bytes, 1907 to 1914, the old 6885 to 6996 (the new
// 17095 repeats the old 7749), 9362 to 9537, 9546 to 9553, 9586 to 9617 and 9650 to 9761.
const upgrade::LauftabelleVon<TProjektVersion17, TProjektVersion21>& ProjektLaeufe()
{
    static constexpr upgrade::Lauf l[] = {
        T(0, 0, 30),          B(30, 30, 120),
        B(162, 162, 28),      T(190, 190, 50),
        B(240, 240, 89),      B(329, 10539, 34),
        T(363, 10573, 60),    B(423, 10633, 2),
        T(425, 10635, 50),    B(475, 10685, 1),
        T(476, 10686, 50),    B(526, 10736, 133),
        T(659, 10869, 1000),  B(1659, 11869, 98),
        T(1757, 11967, 50),   B(1807, 12017, 100),
        B(1915, 12125, 13),   T(1928, 12138, 2760, 120),
        B(4688, 14898, 268), // the moisture-proof climate and the temperature set
        B(4956, 15166, 10),   T(4966, 15176, 50),
        B(5016, 15226, 112),  T(5128, 15338, 50),
        B(5178, 15388, 71),   B(5325, 15535, 1560),
        B(7749, 17095, 112),  B(6997, 17207, 1132),
        B(8145, 18355, 120),  T(8265, 18475, 20),
        T(8285, 18495, 20),   B(8305, 18515, 435),
        B(8740, 18950, 440), // the variant's energy-carrier settings, replaced after
        B(9180, 19390, 182),  B(9538, 19748, 8),
        B(9554, 19764, 32),   B(9618, 19828, 32),
        B(9762, 19972, 34),   T(9796, 20006, 150, 50),
        B(9946, 20156, 2),    T(9948, 20158, 150, 50),
        B(10098, 20308, 2),   T(10100, 20310, 150, 50),
        B(10250, 20460, 138),
    };
    static constexpr upgrade::LauftabelleVon<TProjektVersion17, TProjektVersion21> t{l};
    return t;
}

} // namespace

upgrade::Ergebnis TConvert_InENVX2::ConvertGesamtProjekt(TGesamtProjektVersion18* neu, const char* pfad)
{
    return PfadForm<TGesamtProjektVersion17>(
        neu, pfad,
        [this](TGesamtProjektVersion18* z, const TGesamtProjektVersion17* q) { ConvertGesamtProjekt(z, q); });
}

void TConvert_InENVX2::ConvertGesamtProjekt(TGesamtProjektVersion18* neu, const TGesamtProjektVersion17* alt)
{
    upgrade::Uebertragen(*alt, *neu, GesamtLaeufe(), [this](uint8_t* b, const uint8_t*) {
        image::PutText(b, 0, upgrade::PfadBreite, Zielname);
        // What an EN_11.00 whole project holds in ten flags that this step does not write.
        for (uint32_t i = 0; i < 10; ++i) b[35274 + i] = 1;
    });
    for (const TProjektVersion17* v : alt->Varianten) {
        auto p = std::make_unique<TProjektVersion21>();
        ConvertProjekt(p.get(), v);
        p->Energietraeger = neu->Energietraeger1;
        neu->Varianten.AddNachGleichen(p.release());
    }
}

void TConvert_InENVX2::ConvertProjekt(TProjektVersion21* neu, const TProjektVersion17* alt)
{
    if (!neu || !alt) return;
    upgrade::Uebertragen(*alt, *neu, ProjektLaeufe(), [](uint8_t* b, const uint8_t*) {
        for (uint32_t i = 0; i < 3; ++i) image::PutI16(b, 156 + 2 * i, 0);
        // What an EN_11.00 variant holds where this step writes nothing: four tables of
        // 100 int32 of -1 and the CO2 equivalent of carrier 18.
        for (uint32_t i = 0; i < 400; ++i) image::PutI32(b, 8939 + 4 * i, -1);
        image::PutF64(b, 12117, upgrade::CO2_06(18));
    });
    upgrade::KlimadatenNeu(*neu);
    upgrade::VariantenlistenLeeren(*neu);
    neu->ListenKopieren(*alt);
    upgrade::PlatzierteVerknuepfen(*neu, true);
}
