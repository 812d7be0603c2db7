#include "upgrader/en06_en10/TGesamtProjektVersion16.h"

#include "core/LayoutRegister.h"

const image::LayoutVon<TGesamtProjektVersion16>& TGesamtProjektVersion16::ImageLayout()
{
    using R = TGesamtProjektVersion16;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Dateiname>(0),
        image::F<&R::BeschreibungsDateiname>(260),
        image::S<&R::Beschreibung>(520),
        image::F<&R::Wert5074>(5074, 1),
        image::F<&R::AktVarianteMerken>(5075),
        image::F<&R::AktVarianteIndex>(5076),
        image::F<&R::Wert5080>(5080, 1),
        image::F<&R::Wert5081>(5081),
        image::F<&R::Text5085>(5085),
        image::F<&R::Wert9179>(9179),
        image::F<&R::Text9191>(9191, "--"),
        image::F<&R::Wert9491>(9491),
        image::F<&R::Wert9539>(9539),
        image::F<&R::Wert9587>(9587),
        image::F<&R::Wert9591>(9591),
        image::F<&R::Wert9607>(9607),
        image::F<&R::Wert9623>(9623),
        image::F<&R::Wert9687>(9687),
        image::F<&R::Wert9689>(9689),
        image::F<&R::Wert9690>(9690),
        image::F<&R::Wert9698>(9698, 1.0),
        image::F<&R::Wert9706>(9706, 2000.0),
        image::F<&R::Wert9714>(9714),
        image::F<&R::Wert9716>(9716),
        image::F<&R::Wert9720>(9720),
        image::F<&R::Text9722>(9722),
        image::F<&R::Text11322>(11322, "99-999"),
        image::F<&R::Wert11334>(11334),
        image::Luecke<R>(11335, 4),
        image::Luecke<R>(11339, 4),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}
[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TGesamtProjektVersion16>();

TGesamtProjektVersion16::TGesamtProjektVersion16(const char* ordner)
{
    ImageLayout().Vorgaben(*this);
    for (int g = 0; g < 2; ++g) {
        Wert9179[g][1] = Wert9179[g][2] = -1;
        Wert9491[g][0] = 0.81;
        Wert9539[g][0] = 100.0;
    }
    upgrade::DateinamenVoreinstellen(*this, ordner);
}

upgrade::Ergebnis TGesamtProjektVersion16::Oeffnen(const char* pfad)
{
    return upgrade::GesamtProjektLesen(*this, pfad);
}
