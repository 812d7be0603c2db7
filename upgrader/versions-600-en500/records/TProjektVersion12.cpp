/*
 * Describes one project of an EN_5.00 project file as a packed byte image, gives a new project its
 * defaults and reads a stored one. The offset table in ImageLayout is the common base: the
 * constructor draws its defaults from it, then adds texts from the string table and standard
 * climate values. Oeffnen leaves the reading of counts, image and list elements to the shared
 * upgrade::VarianteLesen and reduces its answer to a status. The climate-data object lies outside
 * the image, is created by the constructor and has to survive a read. The layout is also
 * registered during static initialization.
 */
#include "upgrader/versions-600-en500/records/TProjektVersion12.h"

#include "core/LayoutRegister.h"
#include "upgrader/common/UpgraderIds.h"
#include "upgrader/common/UpgraderTexte.h"
#include "upgrader/common/VarianteLesen.h"
#include "win/StringTable.h"

#include <memory>

// Offsets are written out because the image is packed and does not follow the compiler's
// alignment. Wert254, for example, takes 33 bytes from 254, so the int16_t after it starts at the
// odd offset 287. An offset must equal the previous offset plus the stored size of the previous
// member; changing the type or array length of a member therefore moves it against the file's
// bytes.
const image::LayoutVon<TProjektVersion12>& TProjektVersion12::ImageLayout()
{
    using R = TProjektVersion12;
    // Three pieces are joined in ascending offset order. The first ends at 60, since Wert40 holds
    // ten int16_t from 40; the base class template supplies the entries from 60 up to 253; the
    // last piece continues at 253. A second argument to F is the default value. The fifteen gaps
    // of 4 bytes from 4360 stand for slots without a member here and lead exactly to 4420. The
    // last entry covers 55 bytes from 9018, which gives the image size of 9073 declared in the
    // class.
    static constexpr auto felder = image::Verketten(std::array{
        image::F<&R::Name>(0),
        image::F<&R::Nummer>(30),
        image::F<&R::Wert32>(32),
        image::F<&R::Wert40>(40),
    }, upgrade::ProjektteilEN4bis6Felder<R>(), std::array{
        image::F<&R::Wert253>(253),
        image::F<&R::Wert254>(254),
        image::F<&R::Wert287>(287),
        image::F<&R::Wert289>(289, 1),
        image::F<&R::Wert290>(290),
        image::F<&R::Wert292>(292),
        image::F<&R::Wert300>(300),
        image::F<&R::Reserve302>(302),
        image::F<&R::Wert311>(311, 1),
        image::F<&R::Wert313>(313),
        image::F<&R::Wert314>(314),
        image::F<&R::Wert322>(322),
        image::F<&R::Wert323>(323),
        image::F<&R::Wert331>(331, 1),
        image::F<&R::Text333>(333),
        image::F<&R::Wert393>(393),
        image::F<&R::Text395>(395),
        image::F<&R::Wert445>(445),
        image::F<&R::Text446>(446),
        image::F<&R::Wert496>(496),
        image::F<&R::Wert504>(504, 1),
        image::F<&R::Wert506>(506, 1),
        image::F<&R::Wert510>(510),
        image::F<&R::Wert516>(516, 1),
        image::F<&R::Wert519>(519),
        image::F<&R::Wert524>(524, 1),
        image::F<&R::Wert525>(525),
        image::F<&R::Wert529>(529, 1),
        image::F<&R::Wert530>(530),
        image::F<&R::Wert536>(536, 1),
        image::F<&R::Wert537>(537),
        image::F<&R::Wert541>(541),
        image::F<&R::Wert545>(545),
        image::F<&R::Wert561>(561),
        image::F<&R::Wert563>(563),
        image::F<&R::Text611>(611),
        image::F<&R::Wert1611>(1611),
        image::F<&R::Wert1613>(1613),
        image::F<&R::Wert1614>(1614),
        image::F<&R::Wert1630>(1630),
        image::F<&R::Wert1644>(1644),
        image::F<&R::Wert1648>(1648),
        image::F<&R::Text1650>(1650),
        image::F<&R::Wert1700>(1700),
        image::F<&R::Wert1702>(1702),
        image::F<&R::Wert1703>(1703, 100.0),
        image::F<&R::Wert1711>(1711, -1.0),
        image::F<&R::Wert1719>(1719),
        image::F<&R::Wert1727>(1727, 1),
        image::F<&R::Wert1733>(1733),
        image::F<&R::Wert1779>(1779),
        image::F<&R::Wert1783>(1783),
        image::F<&R::Wert1785>(1785),
        image::F<&R::Wert1787>(1787, 1),
        image::F<&R::Wert1789>(1789),
        image::F<&R::Wert1790>(1790, 1),
        image::F<&R::Wert1791>(1791),
        image::F<&R::Wert1795>(1795, 3),
        image::F<&R::Wert1799>(1799),
        image::F<&R::Wert1801>(1801),
        image::F<&R::Wert1803>(1803, 1),
        image::F<&R::Wert1807>(1807, 2),
        image::F<&R::Wert1809>(1809),
        image::F<&R::Wert1811>(1811),
        image::F<&R::Wert1812>(1812),
        image::F<&R::Wert1816>(1816),
        image::F<&R::Wert1817>(1817, 3),
        image::F<&R::Wert1819>(1819),
        image::F<&R::Wert1823>(1823, 3.0),
        image::F<&R::Wert1831>(1831),
        image::F<&R::Wert1833>(1833, 5),
        image::F<&R::Wert1835>(1835),
        image::F<&R::Wert1843>(1843, 5),
        image::F<&R::Wert1845>(1845),
        image::F<&R::Wert1847>(1847),
        image::F<&R::Wert1853>(1853),
        image::F<&R::Wert1859>(1859),
        image::F<&R::Wert1891>(1891, 1),
        image::F<&R::Wert1892>(1892),
        image::F<&R::Wert1896>(1896),
        image::F<&R::Wert1897>(1897),
        image::F<&R::Wert1901>(1901, 1.1),
        image::F<&R::Wert1909>(1909),
        image::F<&R::Wert1915>(1915),
        image::F<&R::Wert1916>(1916),
        image::F<&R::Wert1920>(1920),
        image::F<&R::Wert1921>(1921),
        image::F<&R::Wert1929>(1929),
        image::F<&R::Wert1945>(1945, 100.0),
        image::F<&R::Wert1953>(1953),
        image::F<&R::Wert1961>(1961),
        image::F<&R::Wert1962>(1962),
        image::F<&R::Wert1964>(1964),
        image::F<&R::Wert1965>(1965, 5),
        image::F<&R::Wert1967>(1967, 3.0),
        image::F<&R::Wert1975>(1975),
        image::F<&R::Wert1976>(1976, 1),
        image::F<&R::Wert1978>(1978, 5),
        image::F<&R::Wert1982>(1982, 3.0),
        image::F<&R::Text1990>(1990, "-"),
        image::S<&R::Klima>(4030),
        image::S<&R::Temperaturen>(4242),
        image::F<&R::Wert4298>(4298, 20.0),
        image::F<&R::Wert4306>(4306),
        image::F<&R::Text4308>(4308),
        image::F<&R::Wert4358>(4358, 1),
        image::Luecke<R>(4360, 4),
        image::Luecke<R>(4364, 4),
        image::Luecke<R>(4368, 4),
        image::Luecke<R>(4372, 4),
        image::Luecke<R>(4376, 4),
        image::Luecke<R>(4380, 4),
        image::Luecke<R>(4384, 4),
        image::Luecke<R>(4388, 4),
        image::Luecke<R>(4392, 4),
        image::Luecke<R>(4396, 4),
        image::Luecke<R>(4400, 4),
        image::Luecke<R>(4404, 4),
        image::Luecke<R>(4408, 4),
        image::Luecke<R>(4412, 4),
        image::Luecke<R>(4416, 4),
        image::F<&R::Wert4420>(4420),
        image::F<&R::Wert4424>(4424, 12),
        image::F<&R::Wert4428>(4428),
        image::F<&R::Wert7036>(7036),
        image::F<&R::Wert7048>(7048),
        image::F<&R::Reserve7224>(7224),
        image::F<&R::Wert7240>(7240),
        image::F<&R::Wert7352>(7352),
        image::F<&R::Wert7353>(7353),
        image::F<&R::Wert7593>(7593, -1.0),
        image::F<&R::Wert7601>(7601),
        image::F<&R::Wert7609>(7609, 0.7),
        image::F<&R::Wert7617>(7617, 19.0),
        image::F<&R::Wert7625>(7625),
        image::F<&R::Wert7641>(7641),
        image::F<&R::Wert7643>(7643),
        image::F<&R::Wert8547>(8547),
        image::F<&R::Wert8551>(8551),
        image::F<&R::Text8552>(8552),
        image::F<&R::Wert8702>(8702),
        image::F<&R::Text8704>(8704),
        image::F<&R::Wert8854>(8854),
        image::F<&R::Text8856>(8856),
        image::F<&R::Wert9006>(9006),
        image::F<&R::Wert9007>(9007),
        image::F<&R::Wert9009>(9009),
        image::F<&R::Wert9017>(9017),
        image::F<&R::Wert9018>(9018),
    });
    // Static storage keeps the returned reference valid for the whole run, so callers may hold on
    // to it. Being constexpr, the table is built at compile time and needs no initialization
    // order.
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

TProjektVersion12::TProjektVersion12()
{
    // Has to come first: the statements below replace single values, and applying the layout
    // defaults after them could undo that.
    ImageLayout().Vorgaben(*this);
    using namespace upgrade;
    // The four texts come from the string table, so their entries in the layout carry no default.
    // Passing the size of the field limits the copy to it, terminator included: "Standardprojekt"
    // needs 16 of the 30 bytes of Name.
    LoadString(Texte(), IDS_STANDARDPROJEKT, Name, sizeof Name); // "Standardprojekt"
    LoadString(Texte(), IDS_ERDGAS, Text333, sizeof Text333);    // "Erdgas"
    LoadString(Texte(), IDS_ZENTRAL, Text395, sizeof Text395);   // "zentral"
    LoadString(Texte(), IDS_KEINE, Text446, sizeof Text446);     // "keine"
    // The climate and temperature records get their standard contents from their own classes,
    // since their entries in the layout name just an offset.
    Klima.StandardDefinition();
    Temperaturen = TTemperatur();
    // Built without climate inputs, so that a new project already owns an object here. The
    // unique_ptr frees it together with the project.
    Klimadaten = std::make_unique<TMeteorologischeDaten>(0, 0, nullptr, nullptr);
}

image::Lesestatus TProjektVersion12::Oeffnen(FILE* file, upgrade::TLesestelle* stelle)
{
    // The climate-data object the constructor made stays.
    std::unique_ptr<TMeteorologischeDaten> klimadaten = std::move(Klimadaten);
    // While this call runs, Klimadaten is null, because moving from a unique_ptr empties it. Code
    // reached from the reader must therefore not dereference it.
    const bool gelesen = upgrade::VarianteLesen(*this, file, stelle);
    // Runs before the result is evaluated, so the object returns after a failed read as well as
    // after a complete one. Anything the reader may have stored in Klimadaten is destroyed by this
    // assignment.
    Klimadaten = std::move(klimadaten);
    // Each kind of failure becomes Abgeschnitten. A caller that needs to know where reading
    // stopped has to pass a TLesestelle.
    return gelesen ? image::Lesestatus::Gelesen : image::Lesestatus::Abgeschnitten;
}

// The flag exists for the side effect of its initializer, which enters the layout in the register;
// the attribute silences the warning about an unread variable. The order of such initializers
// across source files is not fixed, so other static initializers must not count on the entry being
// there.
[[maybe_unused]] static const bool layoutsEingetragenProjekt12 = image::Registrieren<TProjektVersion12>();
