#include "upgrader/en06_en10/TGesamtProjektVersion13.h"

#include "core/LayoutRegister.h"

const image::LayoutVon<TGesamtProjektVersion13>& TGesamtProjektVersion13::ImageLayout()
{
    using R = TGesamtProjektVersion13;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Dateiname>(0),
        image::F<&R::BeschreibungsDateiname>(260),
        image::S<&R::Beschreibung>(520),
        image::F<&R::AktVarianteMerken>(5074),
        image::F<&R::AktVarianteIndex>(5075),
        image::F<&R::Wert5079>(5079),
        image::F<&R::Text5083>(5083),
        image::F<&R::Wert9177>(9177),
        image::F<&R::Text9189>(9189, "--"),
        image::F<&R::Wert9489>(9489),
        image::F<&R::Wert9537>(9537),
        image::F<&R::Wert9585>(9585),
        image::F<&R::Wert9589>(9589),
        image::F<&R::Wert9605>(9605),
        image::F<&R::Wert9621>(9621),
        image::F<&R::Wert9685>(9685),
        image::Luecke<R>(9693, 4),
        image::Luecke<R>(9697, 4),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}
[[maybe_unused]] static const bool layoutEingetragen13 = image::Registrieren<TGesamtProjektVersion13>();

TGesamtProjektVersion13::TGesamtProjektVersion13(const char* ordner)
{
    ImageLayout().Vorgaben(*this);
    for (int g = 0; g < 2; ++g) {
        Wert9177[g][1] = Wert9177[g][2] = -1;
        Wert9489[g][0] = 1.08;
        Wert9537[g][0] = 100.0;
    }
    upgrade::DateinamenVoreinstellen(*this, ordner);
}

upgrade::Ergebnis TGesamtProjektVersion13::Oeffnen(const char* pfad)
{
    return upgrade::GesamtProjektLesen(*this, pfad);
}
