#include "upgrader/versions-600-en500/records/TProjektVersion8.h"

#include "core/LayoutRegister.h"
#include "upgrader/common/VarianteLesen.h"

#include <memory>

const image::LayoutVon<TProjektVersion8>& TProjektVersion8::ImageLayout()
{
    using R = TProjektVersion8;
    static constexpr auto felder = image::Verketten(std::array{
        image::F<&R::Name>(0, "Standardprojekt"),
        image::F<&R::Nummer>(30),
        image::F<&R::Wert32>(32),
        image::F<&R::Wert36>(36),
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
        image::F<&R::Wert367>(367, 1),
        image::F<&R::Wert371>(371),
        image::F<&R::Wert377>(377, 1),
        image::F<&R::Wert380>(380),
        image::F<&R::Wert385>(385, 1),
        image::F<&R::Wert386>(386),
        image::F<&R::Wert390>(390, 1),
        image::F<&R::Wert391>(391),
        image::F<&R::Wert397>(397, 1),
        image::F<&R::Code398>(398),
        image::F<&R::Wert400>(400),
        image::F<&R::Wert402>(402),
        image::F<&R::Wert404>(404),
        image::F<&R::Wert412>(412),
        image::F<&R::Text460>(460),
        image::F<&R::Wert1460>(1460),
        image::F<&R::Wert1462>(1462),
        image::F<&R::Wert1463>(1463, 100.0),
        image::F<&R::Wert1471>(1471, -1.0),
        image::F<&R::Wert1479>(1479),
        image::F<&R::Wert1487>(1487, 1),
        image::F<&R::Wert1493>(1493),
        image::F<&R::Wert1539>(1539),
        image::F<&R::Wert1543>(1543),
        image::F<&R::Wert1545>(1545),
        image::S<&R::Klima>(1547),
        image::S<&R::Temperaturen>(1759),
        image::F<&R::Wert1815>(1815, 20.0),
        image::Luecke<R>(1823, 4), // climate data
        image::Luecke<R>(1827, 4), // component types
        image::Luecke<R>(1831, 4), // placed components
        image::Luecke<R>(1835, 4), // window types
        image::Luecke<R>(1839, 4), // placed windows
        image::Luecke<R>(1843, 4), // type numbers
        image::Luecke<R>(1847, 4), // first text lines
        image::Luecke<R>(1851, 4), // second text lines
        image::Luecke<R>(1855, 4), // facades
        image::Luecke<R>(1859, 4), // dimension entries
        image::Luecke<R>(1863, 4), // material sums
        image::F<&R::Wert1867>(1867),
        image::F<&R::Wert1871>(1871, 12),
        image::F<&R::Wert1875>(1875),
        image::F<&R::Wert1971>(1971),
        image::F<&R::Wert3539>(3539),
        image::F<&R::Wert3547>(3547),
        image::F<&R::Wert3563>(3563),
        image::F<&R::Wert3571>(3571),
        image::F<&R::Wert3587>(3587),
        image::F<&R::Wert3603>(3603),
        image::F<&R::Wert3715>(3715),
        image::F<&R::Wert3731>(3731),
        image::F<&R::Wert3747>(3747),
        image::F<&R::Wert3763>(3763),
        image::F<&R::Wert3795>(3795),
        image::F<&R::Wert3807>(3807),
        image::F<&R::Wert3903>(3903),
        image::F<&R::Reserve3967>(3967),
        image::F<&R::Wert3983>(3983),
        image::F<&R::Wert4095>(4095),
        image::F<&R::Wert4096>(4096),
        image::F<&R::Wert4208>(4208),
        image::F<&R::Wert4304>(4304),
        image::F<&R::Wert4336>(4336, -1.0),
        image::F<&R::Wert4344>(4344),
        image::F<&R::Wert4352>(4352, 0.7),
        image::F<&R::Wert4360>(4360, 19.0),
        image::F<&R::Wert4368>(4368),
        image::F<&R::Wert4384>(4384),
        image::F<&R::Wert4386>(4386),
    });
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

TProjektVersion8::TProjektVersion8()
{
    ImageLayout().Vorgaben(*this);
    Klima.StandardDefinition();
    Temperaturen = TTemperatur();
    Klimadaten = std::make_unique<TMeteorologischeDaten>(0, 0, nullptr, nullptr);
}

image::Lesestatus TProjektVersion8::Oeffnen(FILE* file, upgrade::TLesestelle* stelle)
{
    // The climate-data object is neither read nor rebuilt.
    std::unique_ptr<TMeteorologischeDaten> klimadaten = std::move(Klimadaten);
    const bool gelesen = upgrade::VarianteLesen(*this, file, stelle);
    Klimadaten = std::move(klimadaten);
    return gelesen ? image::Lesestatus::Gelesen : image::Lesestatus::Abgeschnitten;
}

const image::LayoutVon<TGesamtProjektVersion8>& TGesamtProjektVersion8::ImageLayout()
{
    using R = TGesamtProjektVersion8;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Dateiname>(0),      image::F<&R::BeschreibungsDateiname>(260),
        image::S<&R::Beschreibung>(520), image::F<&R::Wert3824>(3824),
        image::Luecke<R>(3826, 4), // project list
        image::Luecke<R>(3830, 4), // current project
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

TGesamtProjektVersion8::TGesamtProjektVersion8(const char* ordner)
{
    ImageLayout().Vorgaben(*this);
    upgrade::DateinamenVoreinstellen(*this, ordner);
}

upgrade::Ergebnis TGesamtProjektVersion8::Oeffnen(const char* pfad) { return upgrade::GesamtProjektLesen(*this, pfad); }

[[maybe_unused]] static const bool layoutsEingetragenProjekt8 =
    image::Registrieren<TProjektVersion8>() && image::Registrieren<TGesamtProjektVersion8>();
