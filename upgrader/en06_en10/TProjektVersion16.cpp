/*
 * Gives an EN_9.00 variant its byte layout, its default state, its independent copy and its
 * reading from a file. A constant table maps members to image offsets, and both constructors apply
 * it before shared helpers complete the parts outside the image. The default constructor also
 * looks up factors and CO2 equivalents for two energy carriers. Reading hands the work to a shared
 * helper and puts the previous climate-data object back afterwards, whether or not the read
 * succeeded.
 */
#include "upgrader/en06_en10/TProjektVersion16.h"

#include "core/LayoutRegister.h"

#include <memory>
#include <utility>

// Returns the same constant object on each call, so callers may keep the reference; nothing is
// built at run time.
const image::LayoutVon<TProjektVersion16>& TProjektVersion16::ImageLayout()
{
    using R = TProjektVersion16;
    // Up to 328 the bytes are divided as in EN_8.00, with the 28 bytes from 32 split into 4 and 10
    // numbers, so the shared block again begins at 60. From there the offsets drift apart: Wert328
    // has four bytes instead of three, which moves the next double from 331 to 332, and later
    // insertions such as the two doubles at 572 and 580 widen the distance. An offset from one
    // layout therefore must not be reused in the other.
    static constexpr auto felder = image::Verketten(std::array{
        image::F<&R::Name>(0),
        image::F<&R::Nummer>(30),
        image::F<&R::Wert32>(32),
        image::F<&R::Wert40>(40),
    }, upgrade::ProjektteilEN8bis9Felder<R>(), std::array{
        image::F<&R::Wert328>(328),
        image::F<&R::Wert332>(332),
        image::F<&R::Wert340>(340, 1),
        image::F<&R::Wert342>(342),
        image::F<&R::Wert343>(343),
        image::F<&R::Wert351>(351),
        image::F<&R::Wert352>(352),
        image::F<&R::Wert360>(360, 11),
        image::F<&R::Text362>(362),
        image::F<&R::Wert422>(422),
        image::F<&R::Text424>(424),
        image::F<&R::Wert474>(474),
        image::F<&R::Text475>(475),
        image::F<&R::Wert525>(525),
        image::F<&R::Wert533>(533, 1),
        image::F<&R::Wert535>(535, 1),
        image::F<&R::Wert539>(539),
        image::F<&R::Wert545>(545, 1),
        image::F<&R::Wert548>(548),
        image::F<&R::Wert553>(553, 1),
        image::F<&R::Wert554>(554),
        image::F<&R::Wert558>(558, 1),
        image::F<&R::Wert559>(559),
        image::F<&R::Wert565>(565, 1),
        image::F<&R::Wert566>(566),
        image::F<&R::Wert572>(572),
        image::F<&R::Wert580>(580),
        image::F<&R::Wert588>(588),
        image::F<&R::Wert592>(592),
        image::F<&R::Wert608>(608),
        image::F<&R::Wert610>(610),
        image::F<&R::Text658>(658),
        image::F<&R::Wert1658>(1658),
        image::F<&R::Wert1660>(1660),
        image::F<&R::Wert1661>(1661),
        image::F<&R::Wert1677>(1677, 10.0),
        image::F<&R::Wert1685>(1685, 2900.0),
        image::F<&R::Wert1693>(1693, 69.6),
        image::F<&R::Wert1701>(1701, 185.0),
        image::F<&R::Wert1709>(1709, 5.0),
        image::F<&R::Wert1717>(1717),
        image::F<&R::Wert1731>(1731),
        image::F<&R::Wert1735>(1735),
        image::F<&R::Wert1736>(1736),
        image::F<&R::Wert1738>(1738),
        image::F<&R::Wert1746>(1746),
        image::F<&R::Wert1754>(1754),
        image::F<&R::Text1756>(1756),
        image::F<&R::Wert1806>(1806),
        image::F<&R::Wert1808>(1808),
        image::F<&R::Wert1809>(1809, 100.0),
        image::F<&R::Wert1817>(1817, -1.0),
        image::F<&R::Wert1825>(1825),
        image::F<&R::Wert1833>(1833, 1),
        image::F<&R::Wert1839>(1839),
        image::F<&R::Wert1885>(1885),
        image::F<&R::Wert1886>(1886),
        image::F<&R::Wert1889>(1889),
        image::F<&R::Wert1891>(1891),
        image::F<&R::Wert1893>(1893, 1),
        image::F<&R::Wert1895>(1895),
        image::F<&R::Wert1896>(1896),
        image::F<&R::Wert1898>(1898),
        image::F<&R::Wert1906>(1906),
        image::F<&R::Wert1914>(1914, 1),
        image::F<&R::Wert1915>(1915),
        image::F<&R::Text1927>(1927, "-"),
        image::S<&R::Klima>(4687),
        image::S<&R::Temperaturen>(4899),
        image::F<&R::Wert4955>(4955, 20.0),
        image::F<&R::Wert4963>(4963),
        image::F<&R::Text4965>(4965),
        image::F<&R::Wert5015>(5015, 1),
        image::F<&R::Klimaregion>(5019),
        image::F<&R::Wetterstation>(5021),
        image::F<&R::Klimawerte>(5023),
        image::F<&R::Text5127>(5127),
        image::F<&R::Wert5177>(5177),
        image::F<&R::Wert5181>(5181, 185.0),
        image::F<&R::Wert5189>(5189, 2900.0),
        image::F<&R::Wert5197>(5197, 69.6),
        image::F<&R::Wert5205>(5205, 1.0),
        image::F<&R::Wert5213>(5213),
        image::F<&R::Wert5215>(5215),
        image::F<&R::Wert5216>(5216, 19.0),
        image::F<&R::Wert5224>(5224, 5.0),
        image::F<&R::Wert5232>(5232, 7.0),
        image::F<&R::Wert5240>(5240, 12.5),
        image::Luecke<R>(5248, 4),
        image::Luecke<R>(5252, 4),
        image::Luecke<R>(5256, 4),
        image::Luecke<R>(5260, 4),
        image::Luecke<R>(5264, 4),
        image::Luecke<R>(5268, 4),
        image::Luecke<R>(5272, 4),
        image::Luecke<R>(5276, 4),
        image::Luecke<R>(5280, 4),
        image::Luecke<R>(5284, 4),
        image::Luecke<R>(5288, 4),
        image::Luecke<R>(5292, 4),
        image::Luecke<R>(5296, 4),
        image::Luecke<R>(5300, 4),
        image::Luecke<R>(5304, 4),
        image::Luecke<R>(5308, 4),
        image::Luecke<R>(5312, 4),
        image::Luecke<R>(5316, 4),
        image::Luecke<R>(5320, 4),
        image::F<&R::Wert5324>(5324),
        image::F<&R::Wert5328>(5328, 12),
        image::F<&R::Wert5332>(5332),
        image::F<&R::Wert7940>(7940),
        image::F<&R::Wert7952>(7952),
        image::F<&R::Reserve8128>(8128),
        image::F<&R::Wert8144>(8144),
        image::F<&R::Wert8240>(8240, -1.0),
        image::F<&R::Text8264>(8264),
        image::F<&R::Wert8304>(8304, 10.0),
        image::F<&R::Wert8312>(8312, 185.0),
        image::F<&R::Wert8320>(8320, 2900.0),
        image::F<&R::Wert8328>(8328, 69.6),
        image::F<&R::Wert8336>(8336),
        image::F<&R::Wert8448>(8448),
        image::F<&R::Wert8449>(8449),
        image::F<&R::Wert8689>(8689, -1.0),
        image::F<&R::Wert8697>(8697),
        image::F<&R::Wert8705>(8705, 0.7),
        image::F<&R::Wert8713>(8713, 19.0),
        image::F<&R::Wert8721>(8721),
        image::F<&R::Wert8737>(8737),
        image::F<&R::Wert8739>(8739, -2),
        image::F<&R::Wert8745>(8745),
        image::F<&R::Wert8921>(8921, -2),
        image::F<&R::Wert8929>(8929),
        image::F<&R::Wert8993>(8993),
        image::F<&R::Wert9005>(9005),
        image::F<&R::Wert9013>(9013),
        image::F<&R::Wert9018>(9018),
        image::F<&R::Wert9026>(9026),
        image::F<&R::Text9027>(9027),
        image::F<&R::Wert9177>(9177),
        image::F<&R::Text9179>(9179),
        image::F<&R::Wert9329>(9329),
        image::F<&R::Text9331>(9331),
        image::F<&R::Wert9481>(9481),
        image::F<&R::Wert9482>(9482),
        image::F<&R::Wert9484>(9484),
        image::F<&R::Wert9492>(9492),
        image::F<&R::Wert9493>(9493),
        image::F<&R::Wert9509>(9509),
        image::F<&R::Wert9513>(9513),
        image::F<&R::Wert9521>(9521),
        image::F<&R::Wert9529>(9529),
        image::F<&R::Wert9537>(9537),
        image::F<&R::Wert9545>(9545),
        image::F<&R::Wert9547>(9547),
    });
    // The end of the last entry, 9547 + 64 = 9611, equals the size in the declared return type.
    // The EN_8.00 image ends at 9313, so this one is 298 bytes longer.
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

// The initialiser registers the layout before any variant needs it by way of the register; the
// value itself is not read here.
[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TProjektVersion16>();

TProjektVersion16::TProjektVersion16()
{
    // Must run first: the factors, CO2 equivalents and texts set below are entries of the same
    // table, and applying its defaults later would overwrite them.
    ImageLayout().Vorgaben(*this);
    // In the order of the fields.
    Wert572 = upgrade::Faktor06(0);
    // Factor and CO2 equivalent belong together as a pair for one carrier. They come from the
    // standard-data library, which is why the table entries for these fields carry no default of
    // their own.
    Wert580 = upgrade::CO2_06(0);
    // Carrier 0 is stored three times, at 572, 1738 and 9513, and the copies are independent
    // members; a change to its default has to reach all three pairs.
    Wert1738 = upgrade::Faktor06(0);
    Wert1746 = upgrade::CO2_06(0);
    // Carrier 18 has two pairs, this one and the one at 9529.
    Wert1898 = upgrade::Faktor06(18);
    Wert1906 = upgrade::CO2_06(18);
    Wert9513 = upgrade::Faktor06(0);
    Wert9521 = upgrade::CO2_06(0);
    Wert9529 = upgrade::Faktor06(18);
    Wert9537 = upgrade::CO2_06(18);
    // The texts are handed over as arguments because their members carry other names in each
    // layout: Text424 and Text475 here, Text423 and Text474 in EN_8.00.
    upgrade::Variante06Voreinstellen(*this, Text424, Text475);
}

// Only the list base is named, and it is default-constructed, so no list content comes from the
// base initialisation; the fields of the shared block are reached through the layout table
// instead.
TProjektVersion16::TProjektVersion16(const TProjektVersion16& o) : TVariantenlistenBis14()
{
    ImageLayout().Kopieren(o, *this);
    // Takes over the work outside the plain image copy. Mind the argument order: the target comes
    // first here, while Kopieren takes the source first.
    upgrade::Variante06Kopieren(*this, o);
}

// The result tells only whether the variant was read in full. The optional stelle is passed on
// unchanged and may be left out.
image::Lesestatus TProjektVersion16::Oeffnen(FILE* file, upgrade::TLesestelle* stelle)
{
    // The climate-data object that the constructor made stays; the climate inputs read
    // become a climate-data object when the step to EN_10.00 builds the new variant.
    std::unique_ptr<TMeteorologischeDaten> klimadaten = std::move(Klimadaten);
    // Runs while Klimadaten is empty, so the read cannot alter the object held in the local
    // pointer.
    const bool gelesen = upgrade::VarianteLesen(*this, file, stelle);
    // Done before the result is evaluated, so a truncated read also leaves the variant with its
    // earlier object. That object does not reflect the climate inputs just read; code that needs
    // matching climate data has to build it from Klimaregion, Wetterstation and Klimawerte.
    Klimadaten = std::move(klimadaten);
    return gelesen ? image::Lesestatus::Gelesen : image::Lesestatus::Abgeschnitten;
}
