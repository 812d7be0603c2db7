/*
 * Reads project files of EN_4.00 and builds new projects of that version with their defaults, and
 * also defines the project description that the EN_3.00 whole project embeds. Three constexpr
 * tables tie members to byte offsets, and the constructors apply the defaults held there before
 * adding what a table cannot hold, such as texts from the string table.
 * TGesamtProjektVersion11::Oeffnen passes itself and the path to the shared GesamtProjektLesen,
 * and TProjektVersion11::Oeffnen reads one project through VarianteLesen. The latter sets the
 * climate object aside during the read, since it is not part of the stored image.
 */
#include "upgrader/versions-600-en500/records/TProjektVersion11.h"

#include "core/LayoutRegister.h"
#include "upgrader/common/UpgraderIds.h"
#include "upgrader/common/UpgraderTexte.h"
#include "upgrader/common/VarianteLesen.h"
#include "win/StringTable.h"

#include <memory>

namespace upgrade {

const image::LayoutVon<TBeschreibungV1>& TBeschreibungV1::ImageLayout()
{
    using R = TBeschreibungV1;
    // Offsets count from the start of the description. Spalte1 takes 25 * 50 = 1250 bytes, so
    // Freitext starts at 1250 and its 2048 bytes end at 3298, where Jahr begins. The whole
    // projects embed the description at 520, which puts Jahr at 520 + 3298 = 3818 of their image.
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Spalte1>(0, ""),        image::F<&R::Freitext>(1250, ""),    image::F<&R::Jahr>(3298, 2000),
        image::F<&R::Einstellung1>(3300, 1), image::F<&R::Einstellung2>(3302, 1),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

// As a member's constructor it runs before the body of the whole project's constructor, so the
// description already has its defaults when the outer layout applies its own.
TBeschreibungV1::TBeschreibungV1() { ImageLayout().Vorgaben(*this); }

} // namespace upgrade

// The definition must match the header's Layout<TProjektVersion11, 9048>; Wert8984 with its 64
// bytes ends exactly there.
const image::LayoutVon<TProjektVersion11>& TProjektVersion11::ImageLayout()
{
    using R = TProjektVersion11;
    // Name, Text324, Text386 and Text437 have no default here, because a constexpr table cannot
    // hold texts loaded at run time; the constructor fills them. The helper's part starts at 60,
    // where the ten int16_t of Wert40 end, and reaches to 253. Text1981 keeps in one array what
    // EN_3.00 has as seventeen members: 17 * 120 = 2040 bytes, so Klima starts at 4021. The
    // fifteen gaps from 4351 take 60 bytes up to Wert4411. Entries follow each other without
    // padding, so a member of another size would shift all offsets after it.
    static constexpr auto felder = image::Verketten(std::array{
        image::F<&R::Name>(0),
        image::F<&R::Nummer>(30),
        image::F<&R::Wert32>(32),
        image::F<&R::Wert40>(40),
    }, upgrade::ProjektteilEN4bis6Felder<R>(), std::array{
        image::F<&R::Wert253>(253),
        image::F<&R::Wert287>(287),
        image::F<&R::Wert289>(289, 1),
        image::F<&R::Wert290>(290),
        image::F<&R::Wert292>(292),
        image::F<&R::Wert300>(300),
        image::F<&R::Wert302>(302, 1),
        image::F<&R::Wert304>(304),
        image::F<&R::Wert305>(305),
        image::F<&R::Wert313>(313),
        image::F<&R::Wert314>(314),
        image::F<&R::Wert322>(322, 1),
        image::F<&R::Text324>(324),
        image::F<&R::Wert384>(384),
        image::F<&R::Text386>(386),
        image::F<&R::Wert436>(436),
        image::F<&R::Text437>(437),
        image::F<&R::Wert487>(487),
        image::F<&R::Wert495>(495, 1),
        image::F<&R::Wert497>(497, 1),
        image::F<&R::Wert501>(501),
        image::F<&R::Wert507>(507, 1),
        image::F<&R::Wert510>(510),
        image::F<&R::Wert515>(515, 1),
        image::F<&R::Wert516>(516),
        image::F<&R::Wert520>(520, 1),
        image::F<&R::Wert521>(521),
        image::F<&R::Wert527>(527, 1),
        image::F<&R::Wert528>(528),
        image::F<&R::Wert532>(532),
        image::F<&R::Wert536>(536),
        image::F<&R::Wert552>(552),
        image::F<&R::Wert554>(554),
        image::F<&R::Text602>(602),
        image::F<&R::Wert1602>(1602),
        image::F<&R::Wert1604>(1604),
        image::F<&R::Wert1605>(1605),
        image::F<&R::Wert1621>(1621),
        image::F<&R::Wert1635>(1635),
        image::F<&R::Wert1639>(1639),
        image::F<&R::Text1641>(1641),
        image::F<&R::Wert1691>(1691),
        image::F<&R::Wert1693>(1693),
        image::F<&R::Wert1694>(1694, 100.0),
        image::F<&R::Wert1702>(1702, -1.0),
        image::F<&R::Wert1710>(1710),
        image::F<&R::Wert1718>(1718, 1),
        image::F<&R::Wert1724>(1724),
        image::F<&R::Wert1770>(1770),
        image::F<&R::Wert1774>(1774),
        image::F<&R::Wert1776>(1776),
        image::F<&R::Wert1778>(1778, 1),
        image::F<&R::Wert1780>(1780),
        image::F<&R::Wert1781>(1781, 1),
        image::F<&R::Wert1782>(1782),
        image::F<&R::Wert1786>(1786, 3),
        image::F<&R::Wert1790>(1790),
        image::F<&R::Wert1792>(1792),
        image::F<&R::Wert1794>(1794, 1),
        image::F<&R::Wert1798>(1798, 2),
        image::F<&R::Wert1800>(1800),
        image::F<&R::Wert1802>(1802),
        image::F<&R::Wert1803>(1803),
        image::F<&R::Wert1807>(1807),
        image::F<&R::Wert1808>(1808, 3),
        image::F<&R::Wert1810>(1810),
        image::F<&R::Wert1814>(1814, 3.0),
        image::F<&R::Wert1822>(1822),
        image::F<&R::Wert1824>(1824, 5),
        image::F<&R::Reserve1826>(1826),
        image::F<&R::Wert1834>(1834, 5),
        image::F<&R::Wert1836>(1836),
        image::F<&R::Wert1838>(1838),
        image::F<&R::Wert1844>(1844),
        image::F<&R::Wert1850>(1850),
        image::F<&R::Wert1882>(1882, 1),
        image::F<&R::Wert1883>(1883),
        image::F<&R::Wert1887>(1887),
        image::F<&R::Wert1888>(1888),
        image::F<&R::Wert1892>(1892, 1.1),
        image::F<&R::Wert1900>(1900),
        image::F<&R::Wert1906>(1906),
        image::F<&R::Wert1907>(1907),
        image::F<&R::Wert1911>(1911),
        image::F<&R::Wert1912>(1912),
        image::F<&R::Wert1920>(1920),
        image::F<&R::Wert1936>(1936, 100.0),
        image::F<&R::Wert1944>(1944),
        image::F<&R::Wert1952>(1952),
        image::F<&R::Wert1953>(1953),
        image::F<&R::Wert1955>(1955),
        image::F<&R::Wert1956>(1956, 5),
        image::F<&R::Wert1958>(1958, 3.0),
        image::F<&R::Wert1966>(1966),
        image::F<&R::Wert1967>(1967, 1),
        image::F<&R::Wert1969>(1969, 5),
        image::F<&R::Wert1973>(1973, 3.0),
        image::F<&R::Text1981>(1981, "-"),
        image::S<&R::Klima>(4021),
        image::S<&R::Temperaturen>(4233),
        image::F<&R::Wert4289>(4289, 20.0),
        image::F<&R::Wert4297>(4297),
        image::F<&R::Text4299>(4299),
        image::F<&R::Wert4349>(4349, 1),
        image::Luecke<R>(4351, 4),
        image::Luecke<R>(4355, 4),
        image::Luecke<R>(4359, 4),
        image::Luecke<R>(4363, 4),
        image::Luecke<R>(4367, 4),
        image::Luecke<R>(4371, 4),
        image::Luecke<R>(4375, 4),
        image::Luecke<R>(4379, 4),
        image::Luecke<R>(4383, 4),
        image::Luecke<R>(4387, 4),
        image::Luecke<R>(4391, 4),
        image::Luecke<R>(4395, 4),
        image::Luecke<R>(4399, 4),
        image::Luecke<R>(4403, 4),
        image::Luecke<R>(4407, 4),
        image::F<&R::Wert4411>(4411),
        image::F<&R::Wert4415>(4415, 12),
        image::F<&R::Wert4419>(4419),
        image::F<&R::Wert7027>(7027),
        image::F<&R::Wert7039>(7039),
        image::F<&R::Wert7087>(7087),
        image::F<&R::Wert7135>(7135),
        image::F<&R::Reserve7199>(7199),
        image::F<&R::Wert7215>(7215),
        image::F<&R::Wert7327>(7327),
        image::F<&R::Wert7328>(7328),
        image::F<&R::Wert7568>(7568, -1.0),
        image::F<&R::Wert7576>(7576),
        image::F<&R::Wert7584>(7584, 0.7),
        image::F<&R::Wert7592>(7592, 19.0),
        image::F<&R::Wert7600>(7600),
        image::F<&R::Wert7616>(7616),
        image::F<&R::Wert7618>(7618),
        image::F<&R::Wert8522>(8522),
        image::F<&R::Text8527>(8527),
        image::F<&R::Wert8677>(8677),
        image::F<&R::Text8679>(8679),
        image::F<&R::Wert8829>(8829),
        image::F<&R::Text8831>(8831),
        image::F<&R::Wert8981>(8981),
        image::F<&R::Wert8982>(8982),
        image::F<&R::Wert8984>(8984),
    });
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

TProjektVersion11::TProjektVersion11()
{
    // Has to run before the texts are loaded and the embedded objects are set, as it applies the
    // table's defaults to the whole object.
    ImageLayout().Vorgaben(*this);
    using namespace upgrade;
    // sizeof gives the full length of the member, which for a char array is also its number of
    // characters: 30 for Name, 60 for Text324, 50 for the other two. This holds only while the
    // members are arrays; for a pointer it would give the pointer's size.
    LoadString(Texte(), IDS_STANDARDPROJEKT, Name, sizeof Name); // "Standardprojekt"
    LoadString(Texte(), IDS_ERDGAS, Text324, sizeof Text324);    // "Erdgas"
    LoadString(Texte(), IDS_ZENTRAL, Text386, sizeof Text386);   // "zentral"
    LoadString(Texte(), IDS_KEINE, Text437, sizeof Text437);     // "keine"
    // The table holds no default for the two embedded objects, only their offsets, so they get
    // their standard state here.
    Klima.StandardDefinition();
    Temperaturen = TTemperatur();
    // Created by hand because the table does not cover Klimadaten. Oeffnen later keeps this same
    // object.
    Klimadaten = std::make_unique<TMeteorologischeDaten>(0, 0, nullptr, nullptr);
}

image::Lesestatus TProjektVersion11::Oeffnen(FILE* file, upgrade::TLesestelle* stelle)
{
    // The local pointer owns the climate object while the reader works, and Klimadaten is null for
    // that time. A project fresh from the constructor therefore still has the object made there
    // after reading.
    std::unique_ptr<TMeteorologischeDaten> klimadaten = std::move(Klimadaten);
    const bool gelesen = upgrade::VarianteLesen(*this, file, stelle);
    // Done before the result is looked at, so both outcomes leave the project with its earlier
    // climate object.
    Klimadaten = std::move(klimadaten);
    // Only the reader's bool is translated here; the defaults are not restored after a cut-off
    // read.
    return gelesen ? image::Lesestatus::Gelesen : image::Lesestatus::Abgeschnitten;
}

const image::LayoutVon<TGesamtProjektVersion11>& TGesamtProjektVersion11::ImageLayout()
{
    using R = TGesamtProjektVersion11;
    // The entries from 3826 on have no counterpart in the EN_3.00 whole project, where the two
    // closing gaps already start at 3826. Here these gaps come at 8440 and 8444 and end the image
    // at 8448. Text3830 takes 2 * 2047 = 4094 bytes, so Wert7924 follows at 3830 + 4094 = 7924.
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Dateiname>(0),      image::F<&R::BeschreibungsDateiname>(260),
        image::S<&R::Beschreibung>(520), image::F<&R::Wert3824>(3824),
        image::F<&R::Wert3826>(3826),    image::F<&R::Text3830>(3830),
        image::F<&R::Wert7924>(7924),    image::F<&R::Text7936>(7936),
        image::F<&R::Wert8236>(8236),    image::F<&R::Wert8284>(8284),
        image::F<&R::Wert8332>(8332),    image::F<&R::Wert8336>(8336),
        image::F<&R::Wert8352>(8352),    image::F<&R::Wert8368>(8368),
        image::F<&R::Wert8432>(8432),    image::Luecke<R>(8440, 4), // project list
        image::Luecke<R>(8444, 4),                                  // current project
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

TGesamtProjektVersion11::TGesamtProjektVersion11(const char* ordner)
{
    ImageLayout().Vorgaben(*this);
    // Needs the defaults in place first; in the other order they could overwrite the names set
    // here.
    upgrade::DateinamenVoreinstellen(*this, ordner);
}

upgrade::Ergebnis TGesamtProjektVersion11::Oeffnen(const char* pfad)
{
    // The result code goes to the caller unchanged. What tells this version from others must come
    // from the type of *this, since no version is passed.
    return upgrade::GesamtProjektLesen(*this, pfad);
}

// The initialiser runs for its effect at program start, and a false result stops the registrations
// after it. The description is registered under its name with the namespace, which keeps it apart
// from the launcher's class of the same name.
[[maybe_unused]] static const bool layoutsEingetragenProjekt11 =
    image::Registrieren<upgrade::TBeschreibungV1>("upgrade::TBeschreibungV1") &&
    image::Registrieren<TProjektVersion11>() && image::Registrieren<TGesamtProjektVersion11>();
