#include "upgrader/en16-en19/TConvert_InENVX4.h"

#include "Variantenschritt.h"
#include "core/ByteImage.h"
#include "upgrader/common/Bildvorgaben.h"
#include "upgrader/common/Lauftabelle.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

using upgrade::B;
using upgrade::T;

namespace {

// Runs not listed keep the EN_17.00 constructor's values: the bytes 159 to 170, the fields
// new in EN_17.00 (191, 225, 231, 241, 10865, 12055, 17717, 20285, 20317, 20393, 20457,
// 21139, 21140), the CO2 equivalent of electricity at 12223, the runs 21771, 21955, 21995
// and 22155, the reserve at 20529 and the last eight bytes of the text at 22813. The text
// at 15569 is made from the second list of text lines.
const upgrade::LauftabelleVon<TProjektVersion23, TProjektVersion24>& ProjektLaeufe()
{
    static constexpr upgrade::Lauf l[] = {
        T(0, 0, 30),           B(30, 30, 129),        B(171, 171, 20),      B(191, 223, 2),
        B(193, 227, 4),        B(197, 235, 6),        B(203, 243, 4),       T(207, 247, 50),
        B(257, 297, 10338),    T(10595, 10635, 60),   B(10655, 10695, 2),   T(10657, 10697, 50),
        B(10707, 10747, 1),    T(10708, 10748, 50),   B(10758, 10798, 41),  B(10799, 10839, 2),
        B(10801, 10841, 24),   B(10825, 10867, 74),   T(10899, 10941, 1000), B(11899, 11941, 114),
        B(12013, 12061, 2),    T(12015, 12063, 50),   B(12065, 12113, 110), B(12183, 12231, 13),
        T(12196, 12244, 2760, 120),
        B(14956, 15004, 212),  // the moisture proof's climate
        B(15168, 15216, 56),   // the temperature set
        B(15224, 15272, 14),   T(15238, 15286, 50),   B(15288, 15336, 8),   B(15296, 15344, 104),
        T(15400, 15448, 50),   B(15450, 15498, 71),   B(15597, 17645, 8),   B(15605, 17653, 64),
        B(15669, 17733, 32),   B(15701, 17765, 2520), B(18221, 20293, 24),  B(18245, 20325, 68),
        B(18313, 20401, 56),   B(18369, 20465, 64),   B(18449, 20545, 120), T(18569, 20665, 20),
        T(18589, 20685, 20),   B(18609, 20705, 434),  B(19043, 21148, 1),   B(19484, 21589, 182),
        B(19842, 21947, 8),    B(19858, 21963, 32),   B(20018, 22123, 32),  B(20162, 22267, 34),
        T(20196, 22301, 150, 50), B(20346, 22451, 2), T(20348, 22453, 150, 50), B(20498, 22603, 2),
        T(20500, 22605, 150, 50), B(20650, 22755, 1), B(20651, 22756, 2),   B(20653, 22758, 55),
        B(20708, 22813, 56),   B(20764, 22877, 16),
    };
    static constexpr upgrade::LauftabelleVon<TProjektVersion23, TProjektVersion24> t{l};
    return t;
}

// The arrays that grow keep their entries at the start; of the four arrays of six that
// grow to eleven, the sixth entry becomes the eleventh. Not listed: the file name (the
// destination name), the last field of the description, both energy-carrier settings
// (the first is assigned), the five paired texts, the 34 bytes at 51237, the 13 bytes at
// 63560 and every field new in EN_17.00.
const upgrade::LauftabelleVon<TGesamtProjektVersion23, TGesamtProjektVersion24>& GesamtProjektLaeufe()
{
    static constexpr upgrade::Lauf l[] = {
        T(260, 260, 260),      B(520, 520, 5804),     B(6584, 6585, 4622),  B(11206, 11214, 14),
        B(12100, 12108, 3),    B(12103, 12112, 1),    B(12104, 12114, 6),   B(12110, 12121, 1),
        B(12111, 12123, 42),   B(12153, 12169, 12),   B(12165, 12191, 5),   B(12170, 12201, 28801),
        B(40971, 41102, 4464), B(45435, 45666, 41),   B(45476, 45747, 8),   B(45484, 45755, 5),
        B(45489, 45765, 1),    B(45490, 45766, 40),   B(45530, 45846, 8),   B(45538, 45854, 40),
        B(45578, 45934, 3395), B(48973, 49329, 2),    B(48975, 49333, 6),   B(48981, 49340, 1),
        B(48982, 49342, 13),   B(48995, 49356, 646),  B(49769, 50130, 5),   B(49902, 50263, 139),
        B(50169, 50530, 5),    B(50302, 50663, 5),    B(50435, 50796, 2),   T(50437, 50798, 128),
        B(50565, 50926, 311),  B(50910, 51271, 1590), T(52500, 52861, 30),  B(52530, 52891, 13),
        B(52543, 52905, 11),   T(52554, 52916, 160, 20), T(52714, 53316, 2048, 256),
        T(54762, 58436, 2048, 256), B(56810, 63556, 4),
    };
    static constexpr upgrade::LauftabelleVon<TGesamtProjektVersion23, TGesamtProjektVersion24> t{l};
    return t;
}

// A heating plant area whose generators were given by the flag at 807 (and the flag at
// 538 clear) takes its three shares from the flag at 529 and the share at 530 instead;
// the three shares at 808, 816 and 824 then add up to 1.
void Erzeugeranteile(TBereichHAV26& b)
{
    std::vector<uint8_t> bild(image::LayoutVon<TBereichHAV26>::Groesse);
    TBereichHAV26::ImageLayout().Schreiben(b, bild.data());
    if (bild[538] != 0 || bild[807] == 0) return;
    bild[807] = 0;
    const double dritter = bild[529] != 0 ? image::GetF64(bild.data(), 530) : 0.0;
    upgrade::DoublesSchreiben(bild.data(), 808, {1.0 - dritter, 0.0, dritter});
    TBereichHAV26::ImageLayout().Lesen(b, bild.data());
}

// The first fifteen lines of the list joined without separators; fifteen lines of at most
// 128 characters fit the 2000-character field.
void ZeilenZusammenfassen(char (&text)[2000], const TTextListe& zeilen)
{
    std::string s;
    int i = 0;
    for (const TTextString* z : zeilen) {
        if (i++ >= 15) break;
        s += std::string(z->Text, ::strnlen(z->Text, sizeof z->Text));
    }
    image::SetField(text, s);
}

} // namespace

upgrade::Ergebnis TConvert_InENVX4::ConvertGesamtProjekt(TGesamtProjektVersion24* neu, const char* pfad)
{
    return PfadForm<TGesamtProjektVersion23>(
        neu, pfad, [this](TGesamtProjektVersion24* z, const TGesamtProjektVersion23* q) { ConvertGesamtProjekt(z, q); });
}

void TConvert_InENVX4::ConvertGesamtProjekt(TGesamtProjektVersion24* neu, const TGesamtProjektVersion23* alt)
{
    const auto nachher = [](uint8_t* bild, const uint8_t* altBild) {
        image::PutI32(bild, 12165, 5);
        // A code of 3 or more becomes 2; its new companion tells which it was.
        const int16_t code = image::GetI16(altBild, 48973);
        image::PutI16(bild, 49329, code >= 3 ? 2 : code);
        image::PutI16(bild, 49331, code >= 3 ? 2 : code == 2 ? 1 : 0);
    };
    upgrade::GesamtProjektUebertragen<TProjektVersion24>(
        *neu, *alt, GesamtProjektLaeufe(), Zielname, nachher,
        [this](TProjektVersion24* n, const TProjektVersion23* v) { ConvertProjekt(n, v); },
        [neu](TProjektVersion24& n, const TProjektVersion23&) {
            // Compared with the variants converted before it; it is not in the list yet,
            // so no position is passed over.
            image::SetField(n.Name, neu->GueltigenNamenSetzen(n.Name, -1));
        });
}

void TConvert_InENVX4::ConvertProjekt(TProjektVersion24* neu, const TProjektVersion23* alt)
{
    upgrade::VarianteUebertragen(*neu, *alt, ProjektLaeufe(), 22756, [](uint8_t* bild, const uint8_t*) {
        const int16_t ausgabe = image::GetI16(bild, 223);
        if (ausgabe == 1 || ausgabe == 2) image::PutI16(bild, 223, static_cast<int16_t>(3 - ausgabe));
        // Method 4 is new in EN_17.00: the methods above 3 move one on (the largest cannot).
        const int16_t methode = image::GetI16(bild, 10839);
        if (methode > 3 && methode < std::numeric_limits<int16_t>::max())
            image::PutI16(bild, 10839, static_cast<int16_t>(methode + 1));
        // The text grew from 56 to 64 bytes: 55 characters, then zeros.
        bild[22868] = 0;
    });
    for (TBereichHAV26* b : neu->BereicheHA) Erzeugeranteile(*b);
    ZeilenZusammenfassen(neu->Text15569, neu->Textzeilen2);
}
