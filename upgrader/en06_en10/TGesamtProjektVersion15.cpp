#include "upgrader/en06_en10/TGesamtProjektVersion15.h"

#include "core/LayoutRegister.h"

const image::LayoutVon<TGesamtProjektVersion15>& TGesamtProjektVersion15::ImageLayout()
{
    using R = TGesamtProjektVersion15;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Dateiname>(0),
        image::F<&R::BeschreibungsDateiname>(260),
        image::S<&R::Beschreibung>(520),
        image::F<&R::Wert5074>(5074, 1),
        image::F<&R::AktVarianteMerken>(5075),
        image::F<&R::AktVarianteIndex>(5076),
        image::F<&R::Wert5080>(5080),
        image::F<&R::Text5084>(5084),
        image::F<&R::Wert9178>(9178),
        image::F<&R::Text9190>(9190, "--"),
        image::F<&R::Wert9490>(9490),
        image::F<&R::Wert9538>(9538),
        image::F<&R::Wert9586>(9586),
        image::F<&R::Wert9590>(9590),
        image::F<&R::Wert9606>(9606),
        image::F<&R::Wert9622>(9622),
        image::F<&R::Wert9686>(9686),
        image::Luecke<R>(9694, 4),
        image::Luecke<R>(9698, 4),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}
[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TGesamtProjektVersion15>();

TGesamtProjektVersion15::TGesamtProjektVersion15(const char* ordner)
{
    ImageLayout().Vorgaben(*this);
    for (int g = 0; g < 2; ++g) {
        Wert9178[g][1] = Wert9178[g][2] = -1;
        Wert9490[g][0] = 1.08;
        Wert9538[g][0] = 100.0;
    }
    upgrade::DateinamenVoreinstellen(*this, ordner);
}

upgrade::Ergebnis TGesamtProjektVersion15::Oeffnen(const char* pfad)
{
    return upgrade::GesamtProjektLesen(*this, pfad);
}
