/*
 * Carries an EN_15.00 whole project into an EN_16.00 record by moving byte ranges from one image
 * to the other and then setting the fields whose form changed. The path form reads the file and
 * passes the record to the memory form, which does the conversion. Variants keep their layout, so
 * each is duplicated and only its air-change rate is replaced.
 */
#include "upgrader/en11-en15/TConvert_InENVX31.h"

#include "core/ByteImage.h"
#include "upgrader/common/Lauftabelle.h"

#include <vector>

using upgrade::B;
using upgrade::T;

namespace {

constexpr uint32_t kLuftwechsel = 20764; // the air-change rate in the variant image [1/h]

const upgrade::LauftabelleVon<TGesamtProjektVersion22, TGesamtProjektVersion23>& GesamtProjektLaeufe()
{
    // The runs stand in target order, so the byte from 51699 precedes the range from 44336. Target
    // bytes that neither a run nor the callback writes, such as 36487 to 40970, keep what the
    // record held before.
    static constexpr upgrade::Lauf l[] = {
        T(360, 260, 260),      B(620, 520, 5804),     B(6424, 6584, 4636),   B(11940, 12100, 18),
        B(11958, 12119, 24368), B(36326, 40971, 8010), B(51699, 48982, 1),    B(44336, 48983, 658),
        B(45122, 49769, 5),    B(45255, 49902, 139),  B(45522, 50169, 5),    B(45655, 50302, 5),
        B(45788, 50435, 441),  B(46263, 50910, 420),  B(46683, 51410, 320),  B(47003, 52050, 364),
        B(47367, 52494, 4320),
    };
    static constexpr upgrade::LauftabelleVon<TGesamtProjektVersion22, TGesamtProjektVersion23> t{l};
    return t;
}

} // namespace

namespace upgrade {

double LuftwechselEN16(const TProjektVersion23& v)
{
    image::TBildraum b(image::LayoutVon<TProjektVersion23>::Groesse);
    TProjektVersion23::ImageLayout().Schreiben(v, b.data());
    double rate = 0.7;
    if (b[10561] != 0) rate = 0.6;
    // Tested last so that it overrides the 0.6; while the setting at 197 is 0, the flag at 10562
    // changes nothing.
    if (image::GetI16(b.data(), 197) != 0 && b[10562] != 0) rate = 1.0;
    return rate;
}

} // namespace upgrade

upgrade::Ergebnis TConvert_InENVX31::ConvertGesamtProjekt(TGesamtProjektVersion23* neu, const char* pfad)
{
    return PfadForm<TGesamtProjektVersion22>(
        neu, pfad, [this](TGesamtProjektVersion23* z, const TGesamtProjektVersion22* q) { ConvertGesamtProjekt(z, q); });
}

void TConvert_InENVX31::ConvertGesamtProjekt(TGesamtProjektVersion23* neu, const TGesamtProjektVersion22* alt)
{
    upgrade::Uebertragen(*alt, *neu, GesamtProjektLaeufe(), [this](uint8_t* b, const uint8_t* a) {
        image::PutText(b, 0, upgrade::PfadBreite, Zielname);
        // An int32 becomes a flag of 0 or 1; copying only its low byte would turn 256 into 0.
        b[48981] = image::GetI32(a, 51695) != 0 ? 1 : 0;
        // The four doubles at 46287 arrive at 50934 with their run and fill every row of the table.
        for (uint32_t zeile = 0; zeile < 10; ++zeile) image::PutBytes(b, 51730 + 32 * zeile, a + 46287, 32);
    });
    neu->Energietraeger1 = alt->Energietraeger1;
    for (const TProjektVersion23* v : alt->Varianten) {
        auto* p = new TProjektVersion23(*v);
        // The rate is set in the copy's image and read back, so the old variant stays unchanged.
        image::TBildraum b(image::LayoutVon<TProjektVersion23>::Groesse);
        TProjektVersion23::ImageLayout().Schreiben(*p, b.data());
        image::PutF64(b.data(), kLuftwechsel, upgrade::LuftwechselEN16(*v));
        TProjektVersion23::ImageLayout().Lesen(*p, b.data());
        neu->Varianten.AddNachGleichen(p);
    }
}
