/*
 * Reads project files of EN_3.00 into memory and supplies the defaults for a new project of that
 * version. Both classes describe their stored bytes in a constexpr table of offsets, members and
 * default values, and their constructors start from it. Opening a file goes through
 * TGesamtProjektVersion10::Oeffnen, which hands itself to the shared GesamtProjektLesen; a single
 * project is read by TProjektVersion10::Oeffnen through VarianteLesen. The project's lists and the
 * description type are shared with EN_4.00. Climate data is no part of the stored image and is
 * kept across a read.
 */
#include "upgrader/versions-600-en500/records/TProjektVersion10.h"

#include "core/LayoutRegister.h"
#include "upgrader/common/VarianteLesen.h"

#include <memory>

// The return type has to be the same type as the header's Layout<TProjektVersion10, 9022>. The
// table must therefore fit that size: the last entry starts at 8958 and has 64 bytes, which ends
// at 9022.
const image::LayoutVon<TProjektVersion10>& TProjektVersion10::ImageLayout()
{
    using R = TProjektVersion10;
    // Offsets count bytes in the stored image, which has no alignment padding: an entry starts
    // where the one before it ends. Wert349 is a double, so Wert357 follows at 349 + 8 = 357. A
    // wrong offset would give a member its neighbour's bytes. The middle part comes from the
    // helper and fills 118, where Code116 ends, up to 336. The eleven gaps from 4341 cover 44
    // bytes up to Wert4385 and belong to no member. A second argument of an F entry is the
    // member's default.
    static constexpr auto felder = image::Verketten(std::array{
        image::F<&R::Name>(0, "Standardprojekt"),
        image::F<&R::Nummer>(30),
        image::F<&R::Wert32>(32),
        image::F<&R::Wert36>(36),
        image::F<&R::Wert56>(56),
        image::F<&R::Wert112>(112),
        image::F<&R::Code116>(116),
    }, upgrade::ProjektteilEN1bis3Felder<R>(), std::array{
        image::F<&R::Wert336>(336),
        image::F<&R::Wert344>(344),
        image::F<&R::Wert346>(346, 1),
        image::F<&R::Wert348>(348),
        image::F<&R::Wert349>(349),
        image::F<&R::Wert357>(357),
        image::F<&R::Wert358>(358),
        image::F<&R::Wert366>(366, 1),
        image::F<&R::Text368>(368, "Erdgas"),
        image::F<&R::Wert428>(428),
        image::F<&R::Text430>(430, "zentral"),
        image::F<&R::Wert480>(480),
        image::F<&R::Text481>(481, "keine"),
        image::F<&R::Wert531>(531),
        image::F<&R::Wert539>(539, 1),
        image::F<&R::Wert541>(541, 1),
        image::F<&R::Wert545>(545),
        image::F<&R::Wert551>(551, 1),
        image::F<&R::Wert554>(554),
        image::F<&R::Wert559>(559, 1),
        image::F<&R::Wert560>(560),
        image::F<&R::Wert564>(564, 1),
        image::F<&R::Wert565>(565),
        image::F<&R::Wert571>(571, 1),
        image::F<&R::Wert572>(572),
        image::F<&R::Wert576>(576),
        image::F<&R::Wert580>(580),
        image::F<&R::Wert596>(596),
        image::F<&R::Wert598>(598),
        image::F<&R::Text646>(646),
        image::F<&R::Wert1646>(1646),
        image::F<&R::Wert1648>(1648),
        image::F<&R::Wert1649>(1649),
        image::F<&R::Wert1665>(1665),
        image::F<&R::Wert1679>(1679),
        image::F<&R::Wert1683>(1683),
        image::F<&R::Text1685>(1685),
        image::F<&R::Wert1735>(1735),
        image::F<&R::Wert1737>(1737),
        image::F<&R::Wert1738>(1738, 100.0),
        image::F<&R::Wert1746>(1746, -1.0),
        image::F<&R::Wert1754>(1754),
        image::F<&R::Wert1762>(1762, 1),
        image::F<&R::Wert1768>(1768),
        image::F<&R::Wert1814>(1814),
        image::F<&R::Wert1818>(1818),
        image::F<&R::Wert1820>(1820),
        image::F<&R::Wert1822>(1822, 1),
        image::F<&R::Wert1824>(1824),
        image::F<&R::Wert1825>(1825, 1),
        image::F<&R::Wert1826>(1826),
        image::F<&R::Wert1830>(1830, 3),
        image::F<&R::Wert1834>(1834),
        image::F<&R::Wert1836>(1836),
        image::F<&R::Wert1838>(1838, 1),
        image::F<&R::Wert1842>(1842, 2),
        image::F<&R::Wert1844>(1844),
        image::F<&R::Wert1846>(1846),
        image::F<&R::Wert1847>(1847),
        image::F<&R::Wert1851>(1851),
        image::F<&R::Wert1852>(1852, 3),
        image::F<&R::Wert1854>(1854),
        image::F<&R::Wert1858>(1858, 3.0),
        image::F<&R::Wert1866>(1866),
        image::F<&R::Wert1868>(1868, 5),
        image::F<&R::Wert1870>(1870),
        image::F<&R::Wert1878>(1878, 5),
        image::F<&R::Wert1880>(1880),
        image::F<&R::Wert1882>(1882),
        image::F<&R::Wert1888>(1888),
        image::F<&R::Wert1894>(1894),
        image::F<&R::Wert1926>(1926, 1),
        image::F<&R::Wert1927>(1927),
        image::F<&R::Wert1931>(1931),
        image::F<&R::Wert1932>(1932),
        image::F<&R::Wert1936>(1936, 1.1),
        image::F<&R::Wert1944>(1944),
        image::F<&R::Wert1950>(1950),
        image::F<&R::Wert1951>(1951),
        image::F<&R::Wert1955>(1955),
        image::F<&R::Wert1956>(1956),
        image::F<&R::Wert1962>(1962),
        image::F<&R::Wert1964>(1964),
        image::F<&R::Wert1980>(1980, 100.0),
        image::F<&R::Wert1988>(1988),
        image::F<&R::Wert1996>(1996),
        image::F<&R::Wert1997>(1997),
        image::F<&R::Wert1999>(1999),
        image::F<&R::Wert2000>(2000, 5),
        image::F<&R::Wert2002>(2002, 3.0),
        image::F<&R::Wert2010>(2010),
        image::F<&R::Wert2011>(2011, 1),
        image::F<&R::Wert2013>(2013, 5),
        image::F<&R::Wert2017>(2017, 3.0),
        image::F<&R::Text2025>(2025, "-"),
        image::F<&R::Text2145>(2145, "-"),
        image::F<&R::Text2265>(2265, "-"),
        image::F<&R::Text2385>(2385, "-"),
        image::F<&R::Text2505>(2505, "-"),
        image::F<&R::Text2625>(2625, "-"),
        image::F<&R::Text2745>(2745, "-"),
        image::F<&R::Text2865>(2865, "-"),
        image::F<&R::Text2985>(2985, "-"),
        image::F<&R::Text3105>(3105, "-"),
        image::F<&R::Text3225>(3225, "-"),
        image::F<&R::Text3345>(3345, "-"),
        image::F<&R::Text3465>(3465, "-"),
        image::F<&R::Text3585>(3585, "-"),
        image::F<&R::Text3705>(3705, "-"),
        image::F<&R::Text3825>(3825, "-"),
        image::F<&R::Text3945>(3945, "-"),
        image::S<&R::Klima>(4065),
        image::S<&R::Temperaturen>(4277),
        image::F<&R::Wert4333>(4333, 20.0),
        image::Luecke<R>(4341, 4),
        image::Luecke<R>(4345, 4),
        image::Luecke<R>(4349, 4),
        image::Luecke<R>(4353, 4),
        image::Luecke<R>(4357, 4),
        image::Luecke<R>(4361, 4),
        image::Luecke<R>(4365, 4),
        image::Luecke<R>(4369, 4),
        image::Luecke<R>(4373, 4),
        image::Luecke<R>(4377, 4),
        image::Luecke<R>(4381, 4),
        image::F<&R::Wert4385>(4385),
        image::F<&R::Wert4389>(4389, 12),
        image::F<&R::Wert4393>(4393),
        image::F<&R::Wert7001>(7001),
        image::F<&R::Wert7013>(7013),
        image::F<&R::Wert7109>(7109),
        image::F<&R::Reserve7173>(7173),
        image::F<&R::Wert7189>(7189),
        image::F<&R::Wert7301>(7301),
        image::F<&R::Wert7302>(7302),
        image::F<&R::Wert7542>(7542, -1.0),
        image::F<&R::Wert7550>(7550),
        image::F<&R::Wert7558>(7558, 0.7),
        image::F<&R::Wert7566>(7566, 19.0),
        image::F<&R::Wert7574>(7574),
        image::F<&R::Wert7590>(7590),
        image::F<&R::Wert7592>(7592),
        image::F<&R::Wert8496>(8496),
        image::F<&R::Text8501>(8501),
        image::F<&R::Text8551>(8551),
        image::F<&R::Text8601>(8601),
        image::F<&R::Wert8651>(8651),
        image::F<&R::Text8653>(8653),
        image::F<&R::Text8703>(8703),
        image::F<&R::Text8753>(8753),
        image::F<&R::Wert8803>(8803),
        image::F<&R::Text8805>(8805),
        image::F<&R::Text8855>(8855),
        image::F<&R::Text8905>(8905),
        image::F<&R::Wert8955>(8955),
        image::F<&R::Wert8956>(8956),
        image::F<&R::Wert8958>(8958),
    });
    // The table and the layout built from it are static, so the returned reference stays valid
    // until the program ends.
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

TProjektVersion10::TProjektVersion10()
{
    // Comes first because it applies the table's defaults to the whole object; the values set
    // below must be written on top of them.
    ImageLayout().Vorgaben(*this);
    // These four texts equal the table's defaults at 0, 368, 430 and 481. The later write decides
    // what a new project holds, so a changed text belongs in both places.
    image::SetField(Name, "Standardprojekt");
    image::SetField(Text368, "Erdgas");
    image::SetField(Text430, "zentral");
    image::SetField(Text481, "keine");
    // The S entries of Klima and Temperaturen give an offset but no default, so the standard state
    // of both embedded objects is set here.
    Klima.StandardDefinition();
    Temperaturen = TTemperatur();
    // Klimadaten has no entry in the table and is created separately; the unique_ptr owns it.
    Klimadaten = std::make_unique<TMeteorologischeDaten>(0, 0, nullptr, nullptr);
}

image::Lesestatus TProjektVersion10::Oeffnen(FILE* file, upgrade::TLesestelle* stelle)
{
    // Moving the pointer out leaves Klimadaten null during the read. The object that was there
    // before the call is held here and is not touched by the reader.
    std::unique_ptr<TMeteorologischeDaten> klimadaten = std::move(Klimadaten);
    const bool gelesen = upgrade::VarianteLesen(*this, file, stelle);
    // Stands before the return, so a cut-off read gets its climate object back just as a full one
    // does. Anything the reader may have put into Klimadaten is destroyed by this assignment.
    Klimadaten = std::move(klimadaten);
    return gelesen ? image::Lesestatus::Gelesen : image::Lesestatus::Abgeschnitten;
}

const image::LayoutVon<TGesamtProjektVersion10>& TGesamtProjektVersion10::ImageLayout()
{
    using R = TGesamtProjektVersion10;
    // Beschreibung is an embedded object with its own layout: 3304 bytes from 520 to 3824. The two
    // gaps at the end keep their place in the image without a member, up to 3830 + 4 = 3834.
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Dateiname>(0),      image::F<&R::BeschreibungsDateiname>(260),
        image::S<&R::Beschreibung>(520), image::F<&R::Wert3824>(3824),
        image::Luecke<R>(3826, 4), // project list
        image::Luecke<R>(3830, 4), // current project
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

TGesamtProjektVersion10::TGesamtProjektVersion10(const char* ordner)
{
    ImageLayout().Vorgaben(*this);
    // Follows Vorgaben so that the names set from ordner are not overwritten by the defaults.
    upgrade::DateinamenVoreinstellen(*this, ordner);
}

upgrade::Ergebnis TGesamtProjektVersion10::Oeffnen(const char* pfad)
{
    // Only the object and the path are passed, so whatever is special to EN_3.00 has to come from
    // the class itself, such as Version and Pruefcode.
    return upgrade::GesamtProjektLesen(*this, pfad);
}

// Nothing reads this variable; its initialisation is what registers the layouts at program start.
// Because of the &&, the second registration runs only if the first returns true. TBeschreibungV1
// is registered in TProjektVersion11.cpp.
[[maybe_unused]] static const bool layoutsEingetragenProjekt10 =
    image::Registrieren<TProjektVersion10>() && image::Registrieren<TGesamtProjektVersion10>();
