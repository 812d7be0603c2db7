/*
 * Gives an EN_8.00 variant its byte layout, its default state, its independent copy and its
 * reading from a file. One constant table pairs members with image offsets. Both constructors work
 * through that table first and then build what lies outside the image, such as the climate-data
 * object and the lists. Reading goes through a shared helper and keeps the climate-data object the
 * variant already had. A static initialiser registers the layout.
 */
#include "upgrader/en06_en10/TProjektVersion15.h"

#include "core/LayoutRegister.h"

#include <memory>
#include <utility>

// Table and layout are function-local constants, so the returned reference stays valid for the
// whole run, and another static initialiser can ask for it without depending on initialisation
// order.
const image::LayoutVon<TProjektVersion15>& TProjektVersion15::ImageLayout()
{
    using R = TProjektVersion15;
    // Offsets are byte positions in a packed image, not in the C++ object: the double Wert331
    // starts at 331, right after the three bytes from 328. Entries follow one another without a
    // hole, and the shared block has to start at 60 (32 + 14 * 2) and end at 328. The nineteen
    // four-byte gaps cover 5128 to 5204, bytes that belong to no member. A second argument is the
    // field's default.
    static constexpr auto felder = image::Verketten(std::array{
        image::F<&R::Name>(0),
        image::F<&R::Nummer>(30),
        image::F<&R::Wert32>(32),
    }, upgrade::ProjektteilEN8bis9Felder<R>(), std::array{
        image::F<&R::Wert328>(328),
        image::F<&R::Wert331>(331),
        image::F<&R::Wert339>(339, 1),
        image::F<&R::Wert341>(341),
        image::F<&R::Wert342>(342),
        image::F<&R::Wert350>(350),
        image::F<&R::Wert351>(351),
        image::F<&R::Wert359>(359, 11),
        image::F<&R::Text361>(361),
        image::F<&R::Wert421>(421),
        image::F<&R::Text423>(423),
        image::F<&R::Wert473>(473),
        image::F<&R::Text474>(474),
        image::F<&R::Wert524>(524),
        image::F<&R::Wert532>(532, 1),
        image::F<&R::Wert534>(534, 1),
        image::F<&R::Wert538>(538),
        image::F<&R::Wert544>(544, 1),
        image::F<&R::Wert547>(547),
        image::F<&R::Wert552>(552, 1),
        image::F<&R::Wert553>(553),
        image::F<&R::Wert557>(557, 1),
        image::F<&R::Wert558>(558),
        image::F<&R::Wert564>(564, 1),
        image::F<&R::Wert565>(565),
        image::F<&R::Wert569>(569),
        image::F<&R::Wert573>(573),
        image::F<&R::Wert589>(589),
        image::F<&R::Wert591>(591),
        image::F<&R::Text639>(639),
        image::F<&R::Wert1639>(1639),
        image::F<&R::Wert1641>(1641),
        image::F<&R::Wert1642>(1642),
        image::F<&R::Wert1658>(1658),
        image::F<&R::Wert1672>(1672),
        image::F<&R::Wert1676>(1676),
        image::F<&R::Wert1677>(1677),
        image::F<&R::Text1679>(1679),
        image::F<&R::Wert1729>(1729),
        image::F<&R::Wert1731>(1731),
        image::F<&R::Wert1732>(1732, 100.0),
        image::F<&R::Wert1740>(1740, -1.0),
        image::F<&R::Wert1748>(1748),
        image::F<&R::Wert1756>(1756, 1),
        image::F<&R::Wert1762>(1762),
        image::F<&R::Wert1808>(1808),
        image::F<&R::Wert1812>(1812),
        image::F<&R::Wert1814>(1814),
        image::F<&R::Wert1816>(1816, 1),
        image::F<&R::Wert1818>(1818),
        image::F<&R::Wert1819>(1819),
        image::F<&R::Wert1821>(1821, 3.0),
        image::F<&R::Wert1829>(1829, 1),
        image::F<&R::Wert1830>(1830),
        image::F<&R::Text1842>(1842, "-"),
        image::F<&R::Wert4602>(4602),
        image::S<&R::Klima>(4603),
        image::S<&R::Temperaturen>(4815),
        image::F<&R::Wert4871>(4871, 20.0),
        image::F<&R::Wert4879>(4879),
        image::F<&R::Text4881>(4881),
        image::F<&R::Wert4931>(4931, 1),
        image::F<&R::Klimaregion>(4935),
        image::F<&R::Wetterstation>(4937),
        image::F<&R::Klimawerte>(4939),
        image::F<&R::Text5043>(5043),
        image::F<&R::Wert5093>(5093),
        image::F<&R::Wert5095>(5095),
        image::F<&R::Wert5096>(5096, 19.0),
        image::F<&R::Wert5104>(5104, 5.0),
        image::F<&R::Wert5112>(5112, 7.0),
        image::F<&R::Wert5120>(5120, 12.5),
        image::Luecke<R>(5128, 4),
        image::Luecke<R>(5132, 4),
        image::Luecke<R>(5136, 4),
        image::Luecke<R>(5140, 4),
        image::Luecke<R>(5144, 4),
        image::Luecke<R>(5148, 4),
        image::Luecke<R>(5152, 4),
        image::Luecke<R>(5156, 4),
        image::Luecke<R>(5160, 4),
        image::Luecke<R>(5164, 4),
        image::Luecke<R>(5168, 4),
        image::Luecke<R>(5172, 4),
        image::Luecke<R>(5176, 4),
        image::Luecke<R>(5180, 4),
        image::Luecke<R>(5184, 4),
        image::Luecke<R>(5188, 4),
        image::Luecke<R>(5192, 4),
        image::Luecke<R>(5196, 4),
        image::Luecke<R>(5200, 4),
        image::F<&R::Wert5204>(5204),
        image::F<&R::Wert5208>(5208, 12),
        image::F<&R::Wert5212>(5212),
        image::F<&R::Wert7820>(7820),
        image::F<&R::Wert7832>(7832),
        image::F<&R::Reserve8008>(8008),
        image::F<&R::Wert8024>(8024),
        image::F<&R::Wert8120>(8120, -1.0),
        image::F<&R::Text8144>(8144),
        image::F<&R::Wert8184>(8184),
        image::F<&R::Wert8296>(8296),
        image::F<&R::Wert8297>(8297),
        image::F<&R::Wert8537>(8537, -1.0),
        image::F<&R::Wert8545>(8545),
        image::F<&R::Wert8553>(8553, 0.7),
        image::F<&R::Wert8561>(8561, 19.0),
        image::F<&R::Wert8569>(8569),
        image::F<&R::Wert8585>(8585),
        image::F<&R::Wert8587>(8587, -2),
        image::F<&R::Wert8593>(8593),
        image::F<&R::Wert8753>(8753),
        image::F<&R::Wert8758>(8758),
        image::F<&R::Wert8766>(8766),
        image::F<&R::Text8767>(8767),
        image::F<&R::Wert8917>(8917),
        image::F<&R::Text8919>(8919),
        image::F<&R::Wert9069>(9069),
        image::F<&R::Text9071>(9071),
        image::F<&R::Wert9221>(9221),
        image::F<&R::Wert9222>(9222),
        image::F<&R::Wert9224>(9224),
        image::F<&R::Wert9232>(9232),
        image::F<&R::Wert9233>(9233),
        image::F<&R::Wert9249>(9249),
    });
    // The last entry, 64 bytes from 9249, ends at 9313, the size in the declared return type; the
    // two have to agree.
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

// Kept for the side effect of its initialiser; the bool is not read here. Internal linkage lets
// the EN_9.00 source use the same name.
[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TProjektVersion15>();

TProjektVersion15::TProjektVersion15()
{
    ImageLayout().Vorgaben(*this);
    // Comes after Vorgaben because the two texts and Klimawerte, which it fills, are themselves
    // entries of the layout table.
    upgrade::Variante06Voreinstellen(*this, Text423, Text474);
}

// The list base starts from its default constructor and is filled by ListenKopieren further down.
// The shared base with the fields from 60 to 328 is not copied as a base either; its values arrive
// through the image table.
TProjektVersion15::TProjektVersion15(const TProjektVersion15& o) : TVariantenlistenV15()
{
    ImageLayout().Kopieren(o, *this);
    Klima = o.Klima;
    Temperaturen = o.Temperaturen;
    // Needs the climate inputs copied above, because the new object is made from them and not
    // taken over from the source.
    upgrade::KlimadatenNeu(*this);
    ListenKopieren(o);
    // Has to follow ListenKopieren: it links copied placements to copied types, so both must
    // already be in the lists.
    upgrade::PlatzierteVerknuepfen(*this, true);
}

image::Lesestatus TProjektVersion15::Oeffnen(FILE* file, upgrade::TLesestelle* stelle)
{
    // The climate-data object that the constructor made stays; the climate inputs read
    // become a climate-data object when the step to EN_9.00 builds the new variant.
    std::unique_ptr<TMeteorologischeDaten> klimadaten = std::move(Klimadaten);
    // The member is empty during the read, and anything the read puts there is released when the
    // kept object is moved back.
    const bool gelesen = upgrade::VarianteLesen(*this, file, stelle);
    Klimadaten = std::move(klimadaten);
    // On Abgeschnitten the variant may be filled only in part, so its contents must not be taken
    // as complete.
    return gelesen ? image::Lesestatus::Gelesen : image::Lesestatus::Abgeschnitten;
}
