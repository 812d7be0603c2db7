/*
 * Maps three plant-area records, HA, TWW and LA, and the transfer part inside each, to fixed byte
 * offsets, and gives new areas their presets. One layout per type serves for reading an image in
 * memory, reading a file and writing a file. The constructors do not assign members: they fill a
 * zeroed image with presets, derive the carrier factors from the codes in it and let the layout
 * read the result. Offsets in the constructors count from the start of the area, so they are the
 * transfer part's own offsets plus 2.
 */
#include "upgrader/en16-en19/TBereichV26.h"

#include "core/LayoutRegister.h"
#include "normtables/Primaerenergiefaktor.h"
#include "upgrader/common/Bildvorgaben.h"
#include "upgrader/common/UpgraderIds.h"
#include "upgrader/common/UpgraderTexte.h"

#include <cstring>
#include <vector>

using namespace upgrade;

// Offsets here count from the start of the transfer part. A carrier is a run of code, factor and
// CO2 value at +0, +2 and +10, for example 61, 63 and 71; VorgabenLesen relies on that spacing
// when it fills in the factors.
const image::LayoutVon<TBereichHATransferV26>& TBereichHATransferV26::ImageLayout()
{
    using R = TBereichHATransferV26;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Name>(0, ""),        image::F<&R::Wert20>(20),   image::F<&R::Energietraeger1>(61),
        image::F<&R::f_p1>(63),           image::F<&R::CO2_1>(71),    image::F<&R::Wert79>(79),
        image::F<&R::Energietraeger2>(83), image::F<&R::f_p2>(85),    image::F<&R::CO2_2>(93),
        image::F<&R::Wert101>(101),       image::F<&R::Anteile>(109), image::F<&R::Wert133>(133),
        image::F<&R::Energietraeger3>(265), image::F<&R::f_p3>(267),  image::F<&R::CO2_3>(275),
        image::F<&R::Wert283>(283),       image::F<&R::Energietraeger4>(539), image::F<&R::f_p4>(541),
        image::F<&R::CO2_4>(549),         image::F<&R::Wert557>(557), image::F<&R::Wert793>(793),
        image::F<&R::Wert801>(801),       image::F<&R::Wert892>(892), image::F<&R::Energietraeger5>(893),
        image::F<&R::f_p5>(895),          image::F<&R::CO2_5>(903),
    };
    // Static because callers keep a reference to it, and constexpr so that it exists before any
    // code of the program runs, including the registration further down.
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

// The three carriers start at 82, 222 and 568 and keep the spacing +2 and +10. The constructor
// names them as 84, 224 and 570, because the transfer part begins at byte 2 of the area.
const image::LayoutVon<TBereichTWWTransferV26>& TBereichTWWTransferV26::ImageLayout()
{
    using R = TBereichTWWTransferV26;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Name>(0, ""),          image::F<&R::Wert20>(20),  image::F<&R::Energietraeger1>(82),
        image::F<&R::f_p1>(84),             image::F<&R::CO2_1>(92),   image::F<&R::Wert100>(100),
        image::F<&R::Energietraeger2>(222), image::F<&R::f_p2>(224),   image::F<&R::CO2_2>(232),
        image::F<&R::Wert240>(240),         image::F<&R::Wert273>(273), image::F<&R::Wert277>(277),
        image::F<&R::Energietraeger3>(568), image::F<&R::f_p3>(570),   image::F<&R::CO2_3>(578),
        image::F<&R::Wert586>(586),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

// Five carriers, at 82, 105, 174, 252 and 467. The last one closes the part: its CO2 value at 477
// takes 8 bytes and ends at 485, which is 487 in the area, where the first results begin.
const image::LayoutVon<TBereichLATransferV26>& TBereichLATransferV26::ImageLayout()
{
    using R = TBereichLATransferV26;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Name>(0, ""),          image::F<&R::Wert20>(20),   image::F<&R::Energietraeger1>(82),
        image::F<&R::f_p1>(84),             image::F<&R::CO2_1>(92),    image::F<&R::Wert100>(100),
        image::F<&R::Energietraeger2>(105), image::F<&R::f_p2>(107),    image::F<&R::CO2_2>(115),
        image::F<&R::Wert123>(123),         image::F<&R::Energietraeger3>(174), image::F<&R::f_p3>(176),
        image::F<&R::CO2_3>(184),           image::F<&R::Wert192>(192), image::F<&R::Energietraeger4>(252),
        image::F<&R::f_p4>(254),            image::F<&R::CO2_4>(262),   image::F<&R::Wert270>(270),
        image::F<&R::Energietraeger5>(467), image::F<&R::f_p5>(469),    image::F<&R::CO2_5>(477),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

// The number takes bytes 0 and 1, the nested transfer part follows at 2, and the results start at
// 913. Result members carry their offset in their name, so moving one means changing both.
const image::LayoutVon<TBereichHAV26>& TBereichHAV26::ImageLayout()
{
    using R = TBereichHAV26;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Nummer>(0, -1),         image::S<&R::Transfer>(2),
        image::F<&R::Ergebnisse913>(913),    image::F<&R::CO2Ergebnisse1065>(1065),
        image::F<&R::Ergebnisse1089>(1089),  image::F<&R::Ergebnisse1113>(1113),
        image::F<&R::CO2Ergebnisse1137>(1137), image::F<&R::Ergebnisse1161>(1161),
        image::F<&R::Ergebnisse1177>(1177),  image::F<&R::CO2Ergebnis1287>(1287),
        image::F<&R::Ergebnis1295>(1295),    image::F<&R::CO2Ergebnis1303>(1303),
        image::F<&R::Ergebnis1311>(1311),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

// The nested part runs from 2 up to the first results at 591. Changing the size of the transfer
// layout would shift every offset after it.
const image::LayoutVon<TBereichTWWV26>& TBereichTWWV26::ImageLayout()
{
    using R = TBereichTWWV26;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Nummer>(0, -1),        image::S<&R::Transfer>(2),
        image::F<&R::Ergebnisse591>(591),   image::F<&R::CO2Ergebnisse751>(751),
        image::F<&R::Ergebnisse775>(775),   image::F<&R::Ergebnisse799>(799),
        image::F<&R::CO2Ergebnisse823>(823), image::F<&R::Ergebnisse847>(847),
        image::F<&R::Ergebnisse863>(863),   image::F<&R::CO2Ergebnis973>(973),
        image::F<&R::Ergebnis981>(981),     image::F<&R::CO2Ergebnis989>(989),
        image::F<&R::Ergebnis997>(997),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

// Built like the other two areas, but with less room for CO2 results: 16 bytes lie between 623 and
// 639, where the HA and TWW areas have 24 at the matching place.
const image::LayoutVon<TBereichLAV26>& TBereichLAV26::ImageLayout()
{
    using R = TBereichLAV26;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Nummer>(0, -1),       image::S<&R::Transfer>(2),
        image::F<&R::Ergebnisse487>(487),  image::F<&R::CO2Ergebnisse623>(623),
        image::F<&R::Ergebnisse639>(639),  image::F<&R::CO2Ergebnisse679>(679),
        image::F<&R::Ergebnisse695>(695),  image::F<&R::CO2Ergebnis773>(773),
        image::F<&R::Ergebnis781>(781),    image::F<&R::CO2Ergebnis789>(789),
        image::F<&R::Ergebnis797>(797),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

// Runs during static initialisation; the variable exists only to trigger the calls. The chain of
// && stops at the first registration that returns false, and the later types are then not
// registered.
[[maybe_unused]] static const bool layoutsEingetragen =
    image::Registrieren<TBereichHATransferV26>() && image::Registrieren<TBereichTWWTransferV26>() &&
    image::Registrieren<TBereichLATransferV26>() && image::Registrieren<TBereichHAV26>() &&
    image::Registrieren<TBereichTWWV26>() && image::Registrieren<TBereichLAV26>();

namespace {

// The constructor image of a plant area: number -1, the name "unbenannt" (at most 19
// characters), the listed settings, and for each carrier (code at `traeger[i]`) its
// primary-energy factor and CO2 equivalent behind the code.
template <class R>
void VorgabenLesen(R& r, std::initializer_list<Vorgabe> vorgaben, std::initializer_list<uint32_t> traeger,
                   void (*weitere)(uint8_t*) = nullptr)
{
    // Starts from zeros, so every field without a preset is 0 or empty.
    std::vector<uint8_t> bild(image::LayoutVon<R>::Groesse, 0);
    image::PutI16(bild.data(), 0, -1);
    // Byte 2 is the start of the transfer part, whose first field is the 20-byte name.
    image::PutText(bild.data(), 2, 20, upgrade::Text(upgrade::IDS_UNBENANNT));
    VorgabenSchreiben(bild.data(), std::span<const Vorgabe>(vorgaben.begin(), vorgaben.size()));
    // Runs after the listed settings, because the HA callback copies a range that contains some of
    // them, and before the loop, which has to see the final carrier codes.
    if (weitere) weitere(bild.data());
    for (uint32_t t : traeger) {
        // The code is read back from the image, so a carrier that no preset sets counts as code 0.
        // For the HA carrier at 85 the code is 18, the factor goes to 87 and the CO2 value to 95.
        const int code = image::GetI16(bild.data(), t);
        image::PutF64(bild.data(), t + 2, GetPrimaerenergiefaktor(code, 0, 0, 1.1));
        image::PutF64(bild.data(), t + 10, GetCO2Aequivalent(code, 311.0, nullptr));
    }
    // Reading the finished image gives the same members as reading a file with these bytes.
    R::ImageLayout().Lesen(r, bild.data());
}

template <class R> image::Lesestatus BildLesen(R& r, FILE* file) { return R::ImageLayout().LesenDatei(r, file); }

// Turns the layout's success flag into the 1 or 0 that the Speichern methods return.
template <class R> int BildSchreiben(const R& r, FILE* file) { return R::ImageLayout().SchreibenDatei(r, file) ? 1 : 0; }

} // namespace

// Most presets belong to the transfer part: I16(85, 18) sets its second carrier code, at 83 there.
// The carrier at 63 is in the list of carriers but has no preset, so its factors are those of code
// 0.
TBereichHAV26::TBereichHAV26()
{
    VorgabenLesen(
        *this,
        {I16(36, 3),      I16(38, 3),      I16(44, 1),       I16(46, 1),      I16(48, 2),       I16(59, 3),
         I16(83, 13),     I16(85, 18),     I16(107, 10),     I16(109, 1),     D(111, 1.0),      I16(146, 2),
         D(148, 55.0),    D(156, 45.0),    I16(165, 2),      I16(167, 2),     Byte(169, 1),     I16(172, 1),
         D(175, 0.2),     D(183, 40.0),    Byte(191, 1),     I16(192, 1),     I16(194, 1),      Byte(196, 1),
         D(197, 0.255),   D(205, 15.0),    Byte(213, 1),     I16(214, 2),     Byte(218, 1),     D(219, 0.255),
         D(227, 110.0),   D(236, 62.0),    D(247, 2.4),      D(257, 45.0),    I16(265, 5),      I16(267, 1),
         I16(350, 2),     Byte(352, 1),    I16(355, 4),      I16(381, 2),     Byte(384, 1),     I16(387, 4),
         Byte(413, 1),    I16(416, 4),     D(418, 3.8),      Byte(426, 1),    I16(429, 4),      D(513, 10.0),
         D(521, 20.0),    I16(539, 20),    I16(541, 18),     I16(803, 12),    D(808, 1.0),      I16(836, 3),
         I16(838, 3),     I16(844, 1),     I16(846, 1),      I16(848, 2),     I16(863, 2),      D(886, 5.0),
         I16(895, 1),     D(969, 1.0)},
        {63, 85, 267, 541, 895}, [](uint8_t* b) {
            // The values follow each other 8 bytes apart: 20.0 at 285, 1.04 at 293, up to 45.0 at
            // 317. The lambda must not capture anything, since it is passed as a plain function
            // pointer.
            DoublesSchreiben(b, 285, {20.0, 1.04, 0.013, 0.063, 45.0});
            DoublesSchreiben(b, 326, {20.0, 4.0, 0.14});
            DoublesSchreiben(b, 357, {20.0, 4.9, 235.0});
            DoublesSchreiben(b, 389, {2.6, 3.1, 4.0});
            DoublesSchreiben(b, 431, {0.6, 0.7, 20.0, 0.4, 20.0, 160.0, 160.0, 30.0, 10.0, 0.05});
            // The second block of generator settings repeats the first, 274 bytes further on.
            std::memcpy(b + 559, b + 285, 520 - 285 + 1);
        });
}

image::Lesestatus TBereichHAV26::Oeffnen(FILE* file) { return BildLesen(*this, file); }
int TBereichHAV26::Speichern(FILE* file) const { return BildSchreiben(*this, file); }
// The same constant sizes the constructor's image, so the reported size follows the layout.
int TBereichHAV26::Speicherbedarf() const { return static_cast<int>(image::LayoutVon<TBereichHAV26>::Groesse); }

// Carrier 84 has no preset and is looked up with code 0, while 224 and 570 are set to 1.
TBereichTWWV26::TBereichTWWV26()
{
    VorgabenLesen(
        *this,
        {Byte(76, 1),   Byte(115, 1),  I16(118, 1),   Byte(137, 1),  I16(138, 1),   I16(140, 1),
         Byte(142, 1),  Byte(159, 1),  I16(160, 2),   Byte(164, 1),  Byte(189, 1),  D(194, 2.2),
         I16(222, 3),   I16(224, 1),   I16(438, 2),   I16(440, 2),   Byte(536, 1),  I16(555, 2),
         I16(570, 1)},
        {84, 224, 570}, [](uint8_t* b) {
            DoublesSchreiben(b, 121, {0.2, 30.0});
            DoublesSchreiben(b, 143, {0.2, 15.0});
            DoublesSchreiben(b, 165, {0.2, 15.0, 30.0});
            DoublesSchreiben(b, 203, {20.0, 55.0});
            DoublesSchreiben(b, 242, {20.0, 0.95, 0.013, 0.2});
            // Thirteen doubles, from 280 to 383. The 0.0 in fourth place must stay, because it
            // keeps the values after it at their offsets.
            DoublesSchreiben(b, 280, {3.8, 1.0, 0.6, 0.0, 10.0, 0.55, 10.0, 0.55, 15.0, 0.55, 15.0, 1.2, 0.82});
            // Six doubles end at 437, directly before the int16 presets at 438 and 440; the next
            // run starts behind those at 442. A value more in this list would overwrite the
            // setting at 438.
            DoublesSchreiben(b, 390, {0.77, 3.5, 0.02, 0.9, 6.4, 6.0});
            DoublesSchreiben(b, 442, {250.0, 40.0, 1750.0, 40.0, 250.0, 2.2});
        });
}

image::Lesestatus TBereichTWWV26::Oeffnen(FILE* file) { return BildLesen(*this, file); }
int TBereichTWWV26::Speichern(FILE* file) const { return BildSchreiben(*this, file); }
int TBereichTWWV26::Speicherbedarf() const { return static_cast<int>(image::LayoutVon<TBereichTWWV26>::Groesse); }

// Every carrier code of this area is preset, each to 18, so the five lookups give the same factor
// and the same CO2 value.
TBereichLAV26::TBereichLAV26()
{
    VorgabenLesen(
        *this,
        {D(30, 100.0),  D(64, 100.0),  I16(84, 18),   I16(103, 1),   I16(105, 13),  I16(107, 18),
         I16(173, 3),   I16(176, 18),  Byte(194, 1),  I16(251, 3),   I16(254, 18),  Byte(296, 1),
         Byte(297, 1),  Byte(300, 1),  D(301, 1.0),   Byte(340, 1),  I16(341, 2),   Byte(361, 1),
         I16(362, 3),   I16(383, 2),   D(387, 0.45),  I16(404, 2),   D(408, 0.45),  I16(425, 2),
         D(429, 0.45),  D(457, 0.4),   I16(469, 18)},
        {84, 107, 176, 254, 469}, [](uint8_t* b) {
            DoublesSchreiben(b, 133, {0.4, 0.3});
            DoublesSchreiben(b, 157, {6.0, 3.8});
            // Three doubles from 195 to 218, directly behind the flag byte at 194. Offsets are
            // often odd because the image is packed without alignment gaps.
            DoublesSchreiben(b, 195, {10.0, 5.2, 1.7});
            DoublesSchreiben(b, 227, {3.0, 3.3, 3.5});
            DoublesSchreiben(b, 272, {0.6, 0.5});
            DoublesSchreiben(b, 322, {45.0, 0.5});
            DoublesSchreiben(b, 345, {0.45, 14.0});
            DoublesSchreiben(b, 366, {0.45, 11.5});
        });
}

image::Lesestatus TBereichLAV26::Oeffnen(FILE* file) { return BildLesen(*this, file); }
int TBereichLAV26::Speichern(FILE* file) const { return BildSchreiben(*this, file); }
int TBereichLAV26::Speicherbedarf() const { return static_cast<int>(image::LayoutVon<TBereichLAV26>::Groesse); }
