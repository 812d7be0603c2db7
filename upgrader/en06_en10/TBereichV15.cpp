/*
 * Ties the plant-area records and their transfer blocks to the packed byte images that EN_8.00
 * files hold. A layout table for each struct gives every member its byte offset, and reading,
 * writing and the constructors go through these tables instead of copying the struct's own memory.
 * Each constructor first builds a whole image in a buffer, presets included, and then reads it
 * into the object, so a new area is filled by the same table as one from a file. The presets count
 * from the start of the record, while the transfer tables count from the start of the block.
 */
#include "upgrader/en06_en10/TBereichV15.h"

#include "core/LayoutRegister.h"
#include "upgrader/common/Bildvorgaben.h"
#include "upgrader/common/UpgraderIds.h"
#include "upgrader/common/UpgraderTexte.h"

#include <initializer_list>
#include <span>
#include <vector>

using namespace upgrade;

const image::LayoutVon<TBereichHATransferV15>& TBereichHATransferV15::ImageLayout()
{
    using R = TBereichHATransferV15;
    // The fields adjoin without gaps: Energietraeger1 takes 61 and 62, f_p1 takes 63 to 70, Wert71
    // starts at 71, and f_p5 ends at 859 + 8 = 867, the size of the layout. Many doubles sit at
    // odd offsets where a compiler would normally insert padding, so the struct in memory cannot
    // stand in for the image. Changing the length of one member means moving every offset behind
    // it.
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Name>(0, ""),          image::F<&R::Wert20>(20),   image::F<&R::Energietraeger1>(61),
        image::F<&R::f_p1>(63),             image::F<&R::Wert71>(71),   image::F<&R::Energietraeger2>(75),
        image::F<&R::f_p2>(77),             image::F<&R::Wert85>(85),   image::F<&R::Anteile>(93),
        image::F<&R::Wert117>(117),         image::F<&R::Energietraeger3>(249), image::F<&R::f_p3>(251),
        image::F<&R::Wert259>(259),         image::F<&R::Energietraeger4>(515), image::F<&R::f_p4>(517),
        image::F<&R::Wert525>(525),         image::F<&R::Energietraeger5>(857), image::F<&R::f_p5>(859),
    };
    // Static, because the caller receives a reference that has to outlive the call.
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

const image::LayoutVon<TBereichTWWTransferV15>& TBereichTWWTransferV15::ImageLayout()
{
    using R = TBereichTWWTransferV15;
    // Again without gaps: Wert224 covers 33 bytes up to 256, Wert257 four bytes up to 260, and
    // f_p3 ends at 552 + 8 = 560. Wert257 is a run of its own although nothing here treats it
    // differently from its neighbours.
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Name>(0, ""),          image::F<&R::Wert20>(20),   image::F<&R::Energietraeger1>(82),
        image::F<&R::f_p1>(84),             image::F<&R::Wert92>(92),   image::F<&R::Energietraeger2>(214),
        image::F<&R::f_p2>(216),            image::F<&R::Wert224>(224), image::F<&R::Wert257>(257),
        image::F<&R::Wert261>(261),         image::F<&R::Verteilung531>(531), image::F<&R::Verteilung533>(533),
        image::F<&R::Wert535>(535),         image::F<&R::Energietraeger3>(550), image::F<&R::f_p3>(552),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

const image::LayoutVon<TBereichLATransferV15>& TBereichLATransferV15::ImageLayout()
{
    using R = TBereichLATransferV15;
    // Only five bytes, Wert92, separate the first factor from the second carrier; the closing run
    // Wert238 fills the block up to 238 + 173 = 411.
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Name>(0, ""),          image::F<&R::Wert20>(20),   image::F<&R::Energietraeger1>(82),
        image::F<&R::f_p1>(84),             image::F<&R::Wert92>(92),   image::F<&R::Energietraeger2>(97),
        image::F<&R::f_p2>(99),             image::F<&R::Wert107>(107), image::F<&R::Energietraeger3>(158),
        image::F<&R::f_p3>(160),            image::F<&R::Wert168>(168), image::F<&R::Energietraeger4>(228),
        image::F<&R::f_p4>(230),            image::F<&R::Wert238>(238),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

const image::LayoutVon<TBereichHAV15>& TBereichHAV15::ImageLayout()
{
    using R = TBereichHAV15;
    // The block's own table is nested at 2, behind the two bytes of Nummer, so a block member lies
    // 2 higher in the record: f_p1 at 63 becomes 65. The block ends at 2 + 867 = 869, where the
    // results begin: 27 doubles reach 1085, three codes 1091 and 15 doubles 1211.
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Nummer>(0, -1),         image::S<&R::Transfer>(2),
        image::F<&R::Ergebnisse869>(869),    image::F<&R::Ergebnisse1085>(1085),
        image::F<&R::Ergebnisse1091>(1091),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

const image::LayoutVon<TBereichTWWV15>& TBereichTWWV15::ImageLayout()
{
    using R = TBereichTWWV15;
    // The results begin at 2 + 560 = 562: 28 doubles reach 786, three codes 792 and 15 doubles
    // 912.
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Nummer>(0, -1),        image::S<&R::Transfer>(2),
        image::F<&R::Ergebnisse562>(562),   image::F<&R::Ergebnisse786>(786),
        image::F<&R::Ergebnisse792>(792),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

const image::LayoutVon<TBereichLAV15>& TBereichLAV15::ImageLayout()
{
    using R = TBereichLAV15;
    // The results begin at 2 + 411 = 413: 22 doubles reach 589, two codes 593, two single bytes
    // 595 and 11 doubles 683.
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Nummer>(0, -1),       image::S<&R::Transfer>(2),
        image::F<&R::Ergebnisse413>(413),  image::F<&R::Ergebnisse589>(589),
        image::F<&R::Ergebnisse593>(593),  image::F<&R::Ergebnisse595>(595),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

// Runs during static initialization; the flag itself is read nowhere in this file, hence
// maybe_unused. The && chain stops at the first registration that yields false, and the types
// after it are then not registered.
[[maybe_unused]] static const bool layoutsEingetragen =
    image::Registrieren<TBereichHATransferV15>() && image::Registrieren<TBereichTWWTransferV15>() &&
    image::Registrieren<TBereichLATransferV15>() && image::Registrieren<TBereichHAV15>() &&
    image::Registrieren<TBereichTWWV15>() && image::Registrieren<TBereichLAV15>();

namespace {

// The constructor image of a plant area: number -1, the name "unbenannt" (at most 19
// characters) and the listed settings at their record offsets. EN_8.00 stores the
// factors of its default carriers as numbers of its own, looked up nowhere.
template <class R> void Voreinstellen(R& r, std::initializer_list<Vorgabe> vorgaben)
{
    // Zeroed first, so every byte without a preset is 0 in the new area, including carrier codes
    // that a constructor does not list.
    std::vector<uint8_t> bild(image::LayoutVon<R>::Groesse, 0);
    image::PutI16(bild.data(), 0, -1);
    // Record offset 2 is the Name at offset 0 of the transfer block.
    image::PutText(bild.data(), 2, 20, upgrade::Text(upgrade::IDS_UNBENANNT));
    // The presets are written after number and name and would overwrite them on overlap. The lists
    // below start at 36, 76 and 30, all behind the name, which ends at 21.
    VorgabenSchreiben(bild.data(), std::span<const Vorgabe>(vorgaben.begin(), vorgaben.size()));
    // Only this step touches the object; the buffer is dropped afterwards.
    R::ImageLayout().Lesen(r, bild.data());
}

template <class R> image::Lesestatus BildLesen(R& r, FILE* file) { return R::ImageLayout().LesenDatei(r, file); }

// Turns the outcome of the write into the record count that Speichern returns.
template <class R> int BildSchreiben(const R& r, FILE* file) { return R::ImageLayout().SchreibenDatei(r, file) ? 1 : 0; }

} // namespace

TBereichHAV15::TBereichHAV15()
{
    // Offsets are record offsets, so subtract 2 to find the member in the transfer block. The pair
    // I16(77, 12), D(79, 3.0) is Energietraeger2 with f_p2, and D(95, 1.0) gives the first of the
    // three Anteile the whole share. Energietraeger1 at 63 is not listed and stays 0, although its
    // factor at 65 is 1.1. The last entry lies among the results: (925 - 869) / 8 = 7, so
    // Ergebnisse869[7] starts at 1.0 and the other results at 0.
    Voreinstellen(*this, {
        I16(36, 3), I16(38, 3), I16(44, 1), I16(46, 1), I16(48, 2), I16(59, 3), D(65, 1.1), I16(75, 13),
        I16(77, 12), D(79, 3.0), I16(91, 10), I16(93, 1), D(95, 1.0), I16(130, 2), D(132, 55.0),
        D(140, 45.0), I16(149, 2), I16(151, 2), Byte(153, 1), I16(156, 1), D(159, 0.2), D(167, 40.0),
        Byte(175, 1), I16(176, 1), I16(178, 1), Byte(180, 1), D(181, 0.255), D(189, 15.0), Byte(197, 1),
        I16(198, 2), Byte(202, 1), D(203, 0.255), D(211, 110.0), D(220, 62.0), D(231, 2.4), D(241, 45.0),
        I16(249, 5), I16(251, 1), D(253, 1.1), D(261, 20.0), D(269, 1.04), D(277, 0.013), D(285, 0.063),
        D(293, 45.0), D(302, 20.0), D(310, 4.0), D(318, 140.0), I16(326, 2), Byte(328, 1), I16(331, 4),
        D(333, 20.0), D(341, 4.9), D(349, 235.0), I16(357, 2), Byte(360, 1), I16(363, 4), D(365, 2.6),
        D(373, 3.1), D(381, 4.0), Byte(389, 1), I16(392, 4), D(394, 3.8), Byte(402, 1), I16(405, 4),
        D(407, 0.6), D(415, 0.7), D(423, 20.0), D(431, 0.4), D(439, 20.0), D(447, 160.0), D(455, 160.0),
        D(463, 30.0), D(471, 10.0), D(479, 0.05), D(489, 10.0), D(497, 20.0), I16(515, 20), I16(517, 12),
        D(519, 3.0), D(527, 20.0), D(535, 1.04), D(543, 0.013), D(551, 0.063), D(559, 45.0), D(568, 20.0),
        D(576, 4.0), D(584, 140.0), I16(592, 2), Byte(594, 1), I16(597, 4), D(599, 20.0), D(607, 4.9),
        D(615, 235.0), I16(623, 2), Byte(626, 1), I16(629, 4), D(631, 2.6), D(639, 3.1), D(647, 4.0),
        Byte(655, 1), I16(658, 4), D(660, 3.8), Byte(668, 1), I16(671, 4), D(673, 0.6), D(681, 0.7),
        D(689, 20.0), D(697, 0.4), D(705, 20.0), D(713, 160.0), D(721, 160.0), D(729, 30.0), D(737, 10.0),
        D(745, 0.05), D(755, 10.0), D(763, 20.0), I16(771, 12), D(776, 1.0), I16(804, 3), I16(806, 3),
        I16(812, 1), I16(814, 1), I16(816, 2), I16(827, 2), D(850, 5.0), I16(859, 1), D(861, 1.1),
        D(925, 1.0)
    });
}

image::Lesestatus TBereichHAV15::Oeffnen(FILE* file) { return BildLesen(*this, file); }
int TBereichHAV15::Speichern(FILE* file) const { return BildSchreiben(*this, file); }
// The size of the packed image, 1211 bytes, not sizeof, which may include padding.
int TBereichHAV15::Speicherbedarf() const { return static_cast<int>(image::LayoutVon<TBereichHAV15>::Groesse); }

TBereichTWWV15::TBereichTWWV15()
{
    // Record offsets again: I16(216, 1), D(218, 1.1) is Energietraeger2 with f_p2. Energietraeger1
    // at 84 is left at 0 while its factor at 86 is 1.1. The last preset ends at 554 + 8 = 562, so
    // all results start at 0.
    Voreinstellen(*this, {
        Byte(76, 1), D(86, 1.1), Byte(107, 1), I16(110, 1), D(113, 0.2), D(121, 30.0), Byte(129, 1),
        I16(130, 1), I16(132, 1), Byte(134, 1), D(135, 0.2), D(143, 15.0), Byte(151, 1), I16(152, 2),
        Byte(156, 1), D(157, 0.2), D(165, 15.0), D(173, 30.0), Byte(181, 1), D(186, 2.2), D(195, 20.0),
        D(203, 55.0), I16(214, 3), I16(216, 1), D(218, 1.1), D(226, 20.0), D(234, 0.95), D(242, 0.013),
        D(250, 0.2), D(264, 3.8), D(272, 1.0), D(280, 0.6), D(296, 10.0), D(304, 0.55), D(312, 10.0),
        D(320, 0.55), D(328, 15.0), D(336, 0.55), D(344, 15.0), D(352, 1.2), D(360, 0.82), D(374, 0.77),
        D(382, 3.5), D(390, 0.02), D(398, 0.9), D(406, 6.4), D(414, 6.0), I16(422, 2), I16(424, 2),
        D(426, 250.0), D(434, 40.0), D(442, 1750.0), D(450, 40.0), D(458, 250.0), D(466, 2.2), Byte(518, 1),
        I16(537, 2), I16(552, 1), D(554, 1.1)
    });
}

image::Lesestatus TBereichTWWV15::Oeffnen(FILE* file) { return BildLesen(*this, file); }
int TBereichTWWV15::Speichern(FILE* file) const { return BildSchreiben(*this, file); }
int TBereichTWWV15::Speicherbedarf() const { return static_cast<int>(image::LayoutVon<TBereichTWWV15>::Groesse); }

TBereichLAV15::TBereichLAV15()
{
    // All four carriers start with code 12 and factor 3.0, at 84, 99, 160 and 230 with the factor
    // two bytes behind each. The last preset ends at 405, before the results at 413, which
    // therefore start at 0.
    Voreinstellen(*this, {
        D(30, 100.0), D(64, 100.0), I16(84, 12), D(86, 3.0), I16(95, 1), I16(97, 13), I16(99, 12),
        D(101, 3.0), D(117, 0.4), D(125, 0.3), D(141, 6.0), D(149, 3.8), I16(157, 3), I16(160, 12),
        D(162, 3.0), Byte(170, 1), D(171, 10.0), D(179, 5.2), D(187, 1.7), D(203, 3.0), D(211, 3.3),
        D(219, 3.5), I16(227, 3), I16(230, 12), D(232, 3.0), D(240, 0.6), D(248, 0.5), Byte(264, 1),
        Byte(265, 1), Byte(268, 1), D(269, 1.0), D(290, 45.0), D(298, 0.5), Byte(308, 1), I16(309, 2),
        D(313, 0.45), D(321, 14.0), Byte(329, 1), I16(330, 3), D(334, 0.45), D(342, 11.5), I16(351, 2),
        D(355, 0.45), I16(372, 2), D(376, 0.45), I16(393, 2), D(397, 0.45)
    });
}

image::Lesestatus TBereichLAV15::Oeffnen(FILE* file) { return BildLesen(*this, file); }
int TBereichLAV15::Speichern(FILE* file) const { return BildSchreiben(*this, file); }
int TBereichLAV15::Speicherbedarf() const { return static_cast<int>(image::LayoutVon<TBereichLAV15>::Groesse); }
