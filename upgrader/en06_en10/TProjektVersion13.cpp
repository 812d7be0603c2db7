#include "upgrader/en06_en10/TProjektVersion13.h"

#include "core/LayoutRegister.h"
#include "upgrader/common/UpgraderIds.h"
#include "upgrader/common/UpgraderTexte.h"
#include "upgrader/common/VarianteLesen.h"
#include "win/StringTable.h"

#include <memory>

const image::LayoutVon<TProjektVersion13>& TProjektVersion13::ImageLayout()
{
    using R = TProjektVersion13;
    static constexpr auto felder = image::Verketten(std::array{
        image::F<&R::Name>(0),
        image::F<&R::Nummer>(30),
        image::F<&R::Wert32>(32),
    }, upgrade::ProjektteilEN4bis6Felder<R>(), std::array{
        image::F<&R::Wert253>(253),
        image::F<&R::Wert254>(254),
        image::F<&R::Wert256>(256),
        image::F<&R::Wert289>(289),
        image::F<&R::Wert291>(291, 1),
        image::F<&R::Wert292>(292),
        image::F<&R::Wert294>(294),
        image::F<&R::Wert302>(302),
        image::F<&R::Reserve304>(304),
        image::F<&R::Wert313>(313, 1),
        image::F<&R::Wert315>(315),
        image::F<&R::Wert316>(316),
        image::F<&R::Wert324>(324),
        image::F<&R::Wert325>(325),
        image::F<&R::Wert333>(333, 1),
        image::F<&R::Text335>(335),
        image::F<&R::Wert395>(395),
        image::F<&R::Text397>(397),
        image::F<&R::Wert447>(447),
        image::F<&R::Text448>(448),
        image::F<&R::Wert498>(498),
        image::F<&R::Wert506>(506, 1),
        image::F<&R::Wert508>(508, 1),
        image::F<&R::Wert512>(512),
        image::F<&R::Wert518>(518, 1),
        image::F<&R::Wert521>(521),
        image::F<&R::Wert526>(526, 1),
        image::F<&R::Wert527>(527),
        image::F<&R::Wert531>(531, 1),
        image::F<&R::Wert532>(532),
        image::F<&R::Wert538>(538, 1),
        image::F<&R::Wert539>(539),
        image::F<&R::Wert543>(543),
        image::F<&R::Wert547>(547),
        image::F<&R::Wert563>(563),
        image::F<&R::Wert565>(565),
        image::F<&R::Text613>(613),
        image::F<&R::Wert1613>(1613),
        image::F<&R::Wert1615>(1615),
        image::F<&R::Wert1616>(1616),
        image::F<&R::Wert1632>(1632),
        image::F<&R::Wert1646>(1646),
        image::F<&R::Wert1650>(1650),
        image::F<&R::Wert1651>(1651),
        image::F<&R::Text1653>(1653),
        image::F<&R::Wert1703>(1703),
        image::F<&R::Wert1705>(1705),
        image::F<&R::Wert1706>(1706, 100.0),
        image::F<&R::Wert1714>(1714, -1.0),
        image::F<&R::Wert1722>(1722),
        image::F<&R::Wert1730>(1730, 1),
        image::F<&R::Wert1736>(1736),
        image::F<&R::Wert1782>(1782),
        image::F<&R::Wert1786>(1786),
        image::F<&R::Wert1788>(1788),
        image::F<&R::Wert1790>(1790, 1),
        image::F<&R::Wert1792>(1792),
        image::F<&R::Wert1793>(1793, 1),
        image::F<&R::Wert1794>(1794),
        image::F<&R::Wert1798>(1798, 3),
        image::F<&R::Wert1802>(1802),
        image::F<&R::Wert1804>(1804),
        image::F<&R::Wert1806>(1806, 1),
        image::F<&R::Wert1810>(1810, 2),
        image::F<&R::Wert1812>(1812),
        image::F<&R::Wert1814>(1814),
        image::F<&R::Wert1815>(1815),
        image::F<&R::Wert1819>(1819),
        image::F<&R::Wert1820>(1820, 3),
        image::F<&R::Wert1822>(1822),
        image::F<&R::Wert1826>(1826, 1.1),
        image::F<&R::Wert1834>(1834),
        image::F<&R::Wert1836>(1836, 5),
        image::F<&R::Wert1838>(1838, 3.0),
        image::F<&R::Wert1846>(1846, 5),
        image::F<&R::Wert1848>(1848),
        image::F<&R::Wert1850>(1850),
        image::F<&R::Wert1856>(1856),
        image::F<&R::Wert1862>(1862),
        image::F<&R::Wert1894>(1894, 1),
        image::F<&R::Wert1895>(1895),
        image::F<&R::Wert1899>(1899),
        image::F<&R::Wert1900>(1900),
        image::F<&R::Wert1904>(1904, 1.1),
        image::F<&R::Wert1912>(1912),
        image::F<&R::Wert1918>(1918),
        image::F<&R::Wert1919>(1919),
        image::F<&R::Wert1923>(1923),
        image::F<&R::Wert1924>(1924),
        image::F<&R::Wert1932>(1932),
        image::F<&R::Wert1948>(1948, 100.0),
        image::F<&R::Wert1956>(1956),
        image::F<&R::Wert1964>(1964),
        image::F<&R::Wert1965>(1965),
        image::F<&R::Wert1967>(1967),
        image::F<&R::Wert1968>(1968, 5),
        image::F<&R::Wert1970>(1970, 3.0),
        image::F<&R::Wert1978>(1978),
        image::F<&R::Wert1979>(1979, 1),
        image::F<&R::Wert1981>(1981, 5),
        image::F<&R::Wert1985>(1985, 3.0),
        image::F<&R::Text1993>(1993, "-"),
        image::S<&R::Klima>(4033),
        image::S<&R::Temperaturen>(4245),
        image::F<&R::Wert4301>(4301, 20.0),
        image::F<&R::Wert4309>(4309, 1),
        image::F<&R::Text4311>(4311),
        image::F<&R::Wert4361>(4361, 1),
        image::Luecke<R>(4363, 4), // climate-data object
        image::Luecke<R>(4367, 4), // component types
        image::Luecke<R>(4371, 4), // placed components
        image::Luecke<R>(4375, 4), // window types
        image::Luecke<R>(4379, 4), // placed windows
        image::Luecke<R>(4383, 4), // type numbers
        image::Luecke<R>(4387, 4), // first text-line list
        image::Luecke<R>(4391, 4), // second text-line list
        image::Luecke<R>(4395, 4), // facades
        image::Luecke<R>(4399, 4), // windows of the second summer-protection group
        image::Luecke<R>(4403, 4), // rooms of the first summer-protection group
        image::Luecke<R>(4407, 4), // windows of the first summer-protection group
        image::Luecke<R>(4411, 4), // rooms of the second summer-protection group
        image::Luecke<R>(4415, 4), // take-off entries
        image::Luecke<R>(4419, 4), // material sums
        image::F<&R::Wert4423>(4423),
        image::F<&R::Wert4427>(4427, 12),
        image::F<&R::Wert4431>(4431),
        image::F<&R::Wert7039>(7039),
        image::F<&R::Wert7051>(7051),
        image::F<&R::Reserve7227>(7227),
        image::F<&R::Wert7243>(7243),
        image::F<&R::Wert7339>(7339, -1.0),
        image::F<&R::Text7363>(7363),
        image::F<&R::Text7383>(7383),
        image::F<&R::Wert7403>(7403),
        image::F<&R::Wert7515>(7515),
        image::F<&R::Wert7516>(7516),
        image::F<&R::Wert7756>(7756, -1.0),
        image::F<&R::Wert7764>(7764),
        image::F<&R::Wert7772>(7772, 0.7),
        image::F<&R::Wert7780>(7780, 19.0),
        image::F<&R::Wert7788>(7788),
        image::F<&R::Wert7804>(7804),
        image::F<&R::Wert7806>(7806),
        image::F<&R::Wert8710>(8710),
        image::F<&R::Wert8715>(8715),
        image::F<&R::Wert8723>(8723),
        image::F<&R::Text8724>(8724),
        image::F<&R::Text8774>(8774),
        image::F<&R::Text8824>(8824),
        image::F<&R::Wert8874>(8874),
        image::F<&R::Text8876>(8876),
        image::F<&R::Text8926>(8926),
        image::F<&R::Text8976>(8976),
        image::F<&R::Wert9026>(9026),
        image::F<&R::Text9028>(9028),
        image::F<&R::Text9078>(9078),
        image::F<&R::Text9128>(9128),
        image::F<&R::Wert9178>(9178),
        image::F<&R::Wert9179>(9179),
        image::F<&R::Wert9181>(9181),
        image::F<&R::Wert9189>(9189),
        image::F<&R::Wert9190>(9190),
        image::F<&R::Wert9206>(9206),
    });
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

[[maybe_unused]] static const bool layoutEingetragen13 = image::Registrieren<TProjektVersion13>();

TProjektVersion13::TProjektVersion13()
{
    ImageLayout().Vorgaben(*this);
    using namespace upgrade;
    LoadString(Texte(), IDS_STANDARDPROJEKT, Name, sizeof Name); // "Standardprojekt"
    LoadString(Texte(), IDS_ERDGAS, Text335, sizeof Text335);    // "Erdgas"
    LoadString(Texte(), IDS_ZENTRAL, Text397, sizeof Text397);   // "zentral"
    LoadString(Texte(), IDS_KEINE, Text448, sizeof Text448);     // "keine"
    Klima.StandardDefinition();
    Temperaturen = TTemperatur();
    Klimadaten = std::make_unique<TMeteorologischeDaten>(0, 0, nullptr, nullptr);
}

image::Lesestatus TProjektVersion13::Oeffnen(FILE* file, upgrade::TLesestelle* stelle)
{
    std::unique_ptr<TMeteorologischeDaten> klimadaten = std::move(Klimadaten);
    const bool gelesen = upgrade::VarianteLesen(*this, file, stelle);
    Klimadaten = std::move(klimadaten);
    return gelesen ? image::Lesestatus::Gelesen : image::Lesestatus::Abgeschnitten;
}
