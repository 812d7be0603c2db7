#include "upgrader/versions-600-en500/records/TProjektVersion9.h"

#include "core/LayoutRegister.h"
#include "upgrader/common/VarianteLesen.h"

#include <memory>

const image::LayoutVon<TProjektVersion9>& TProjektVersion9::ImageLayout()
{
    using R = TProjektVersion9;
    static constexpr auto felder = image::Verketten(std::array{
        image::F<&R::Name>(0, "Standardprojekt"),
        image::F<&R::Nummer>(30),
        image::F<&R::Wert32>(32),
        image::F<&R::Wert56>(56),
        image::F<&R::Wert112>(112),
        image::F<&R::Wert116>(116),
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
        image::F<&R::Wert540>(540, 1),
        image::F<&R::Wert544>(544),
        image::F<&R::Wert550>(550, 1),
        image::F<&R::Wert553>(553),
        image::F<&R::Wert558>(558, 1),
        image::F<&R::Wert559>(559),
        image::F<&R::Wert563>(563, 1),
        image::F<&R::Wert564>(564),
        image::F<&R::Wert570>(570, 1),
        image::F<&R::Code571>(571),
        image::F<&R::Wert573>(573),
        image::F<&R::Wert575>(575),
        image::F<&R::Wert579>(579),
        image::F<&R::Wert595>(595),
        image::F<&R::Text643>(643),
        image::F<&R::Wert1643>(1643),
        image::F<&R::Text1645>(1645),
        image::F<&R::Wert1695>(1695),
        image::F<&R::Wert1697>(1697),
        image::F<&R::Wert1698>(1698, 100.0),
        image::F<&R::Wert1706>(1706, -1.0),
        image::F<&R::Wert1714>(1714),
        image::F<&R::Wert1722>(1722, 1),
        image::F<&R::Wert1728>(1728),
        image::F<&R::Wert1774>(1774),
        image::F<&R::Wert1775>(1775),
        image::F<&R::Wert1779>(1779),
        image::F<&R::Wert1781>(1781),
        image::F<&R::Wert1782>(1782, 1),
        image::F<&R::Wert1784>(1784),
        image::F<&R::Wert1785>(1785, 1),
        image::F<&R::Wert1786>(1786),
        image::F<&R::Wert1790>(1790, 3),
        image::F<&R::Wert1794>(1794),
        image::F<&R::Wert1796>(1796),
        image::F<&R::Wert1798>(1798, 1),
        image::F<&R::Wert1802>(1802, 2),
        image::F<&R::Wert1804>(1804),
        image::F<&R::Wert1806>(1806),
        image::F<&R::Wert1807>(1807),
        image::F<&R::Wert1811>(1811),
        image::F<&R::Wert1812>(1812, 3),
        image::F<&R::Wert1814>(1814),
        image::F<&R::Wert1818>(1818),
        image::F<&R::Wert1820>(1820, 5),
        image::F<&R::Wert1822>(1822, 5),
        image::F<&R::Wert1824>(1824),
        image::F<&R::Wert1826>(1826),
        image::F<&R::Wert1832>(1832),
        image::F<&R::Wert1838>(1838),
        image::F<&R::Wert1870>(1870, 1),
        image::F<&R::Wert1871>(1871),
        image::F<&R::Wert1875>(1875),
        image::F<&R::Wert1876>(1876),
        image::F<&R::Wert1880>(1880),
        image::F<&R::Wert1886>(1886),
        image::F<&R::Wert1887>(1887),
        image::F<&R::Wert1891>(1891),
        image::F<&R::Wert1892>(1892),
        image::F<&R::Wert1898>(1898),
        image::F<&R::Wert1914>(1914, 100.0),
        image::F<&R::Wert1922>(1922),
        image::F<&R::Wert1924>(1924),
        image::F<&R::Wert1925>(1925),
        image::F<&R::Wert1931>(1931),
        image::F<&R::Wert1932>(1932),
        image::F<&R::Wert1934>(1934),
        image::F<&R::Wert1935>(1935, 5),
        image::F<&R::Wert1937>(1937),
        image::F<&R::Wert1938>(1938),
        image::F<&R::Wert1940>(1940, 1),
        image::F<&R::Wert1942>(1942, 5),
        image::F<&R::Text1946>(1946, "-"),
        image::S<&R::Klima>(3986),
        image::S<&R::Temperaturen>(4198),
        image::F<&R::Wert4254>(4254, 20.0),
        image::Luecke<R>(4262, 4),
        image::Luecke<R>(4266, 4),
        image::Luecke<R>(4270, 4),
        image::Luecke<R>(4274, 4),
        image::Luecke<R>(4278, 4),
        image::Luecke<R>(4282, 4),
        image::Luecke<R>(4286, 4),
        image::Luecke<R>(4290, 4),
        image::Luecke<R>(4294, 4),
        image::Luecke<R>(4298, 4),
        image::Luecke<R>(4302, 4),
        image::F<&R::Wert4306>(4306),
        image::F<&R::Wert4310>(4310, 12),
        image::F<&R::Wert4314>(4314),
        image::F<&R::Wert4410>(4410),
        image::F<&R::Wert5866>(5866),
        image::F<&R::Wert5978>(5978),
        image::F<&R::Wert6202>(6202),
        image::F<&R::Wert6314>(6314),
        image::F<&R::Wert6322>(6322),
        image::F<&R::Wert6338>(6338),
        image::F<&R::Wert6346>(6346),
        image::F<&R::Wert6378>(6378),
        image::F<&R::Wert6490>(6490),
        image::F<&R::Wert6538>(6538),
        image::F<&R::Wert6570>(6570),
        image::F<&R::Wert6582>(6582),
        image::F<&R::Wert6678>(6678),
        image::F<&R::Reserve6742>(6742),
        image::F<&R::Wert6758>(6758),
        image::F<&R::Wert6870>(6870),
        image::F<&R::Wert6871>(6871),
        image::F<&R::Wert6983>(6983),
        image::F<&R::Wert7079>(7079),
        image::F<&R::Wert7111>(7111, -1.0),
        image::F<&R::Wert7119>(7119),
        image::F<&R::Wert7127>(7127, 0.7),
        image::F<&R::Wert7135>(7135, 19.0),
        image::F<&R::Wert7143>(7143),
        image::F<&R::Wert7159>(7159),
        image::F<&R::Wert7161>(7161),
        image::F<&R::Wert7241>(7241),
        image::F<&R::Wert7361>(7361),
        image::F<&R::Wert7401>(7401),
        image::F<&R::Wert7449>(7449),
        image::F<&R::Wert7561>(7561),
        image::F<&R::Wert7681>(7681),
        image::F<&R::Wert7721>(7721),
        image::F<&R::Wert7769>(7769),
        image::F<&R::Wert8065>(8065),
        image::F<&R::Wert8069>(8069),
    });
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

TProjektVersion9::TProjektVersion9()
{
    ImageLayout().Vorgaben(*this);
    Klima.StandardDefinition();
    Temperaturen = TTemperatur();
    Klimadaten = std::make_unique<TMeteorologischeDaten>(0, 0, nullptr, nullptr);
}

image::Lesestatus TProjektVersion9::Oeffnen(FILE* file, upgrade::TLesestelle* stelle)
{
    std::unique_ptr<TMeteorologischeDaten> klimadaten = std::move(Klimadaten);
    const bool gelesen = upgrade::VarianteLesen(*this, file, stelle);
    Klimadaten = std::move(klimadaten);
    return gelesen ? image::Lesestatus::Gelesen : image::Lesestatus::Abgeschnitten;
}

const image::LayoutVon<TGesamtProjektVersion9>& TGesamtProjektVersion9::ImageLayout()
{
    using R = TGesamtProjektVersion9;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Dateiname>(0),      image::F<&R::BeschreibungsDateiname>(260),
        image::S<&R::Beschreibung>(520), image::F<&R::Wert3824>(3824),
        image::Luecke<R>(3826, 4), // project list
        image::Luecke<R>(3830, 4), // current project
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

TGesamtProjektVersion9::TGesamtProjektVersion9(const char* ordner)
{
    ImageLayout().Vorgaben(*this);
    upgrade::DateinamenVoreinstellen(*this, ordner);
}

upgrade::Ergebnis TGesamtProjektVersion9::Oeffnen(const char* pfad) { return upgrade::GesamtProjektLesen(*this, pfad); }

[[maybe_unused]] static const bool layoutsEingetragenProjekt9 =
    image::Registrieren<TProjektVersion9>() && image::Registrieren<TGesamtProjektVersion9>();
