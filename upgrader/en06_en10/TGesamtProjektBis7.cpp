#include "upgrader/en06_en10/TGesamtProjektBis7.h"

#include "core/LayoutRegister.h"
#include "upgrader/en06_en10/TProjektVersion13.h"
#include "upgrader/en06_en10/TProjektVersion14.h"
#include "upgrader/versions-600-en500/records/TProjektVersion12.h"

template <int V, int Code, class P>
const image::Layout<TGesamtProjektBis7<V, Code, P>, 9701>& TGesamtProjektBis7<V, Code, P>::ImageLayout()
{
    using R = TGesamtProjektBis7;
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
        image::Luecke<R>(9693, 4), // variant list
        image::Luecke<R>(9697, 4), // current variant
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

template <int V, int Code, class P> TGesamtProjektBis7<V, Code, P>::TGesamtProjektBis7(const char* ordner)
{
    ImageLayout().Vorgaben(*this);
    for (int g = 0; g < 2; ++g) {
        Wert9177[g][1] = Wert9177[g][2] = -1;
        Wert9489[g][0] = 1.08;
        Wert9537[g][0] = 100.0;
    }
    upgrade::DateinamenVoreinstellen(*this, ordner);
}

template <int V, int Code, class P> upgrade::Ergebnis TGesamtProjektBis7<V, Code, P>::Oeffnen(const char* pfad)
{
    return upgrade::GesamtProjektLesen(*this, pfad);
}

template class TGesamtProjektBis7<5, 11, TProjektVersion12>;
template class TGesamtProjektBis7<6, 12, TProjektVersion13>;
template class TGesamtProjektBis7<7, 14, TProjektVersion14>;

[[maybe_unused]] static const bool layoutsEingetragenBis7 =
    image::Registrieren<TGesamtProjektVersion12>("TGesamtProjektVersion12") &&
    image::Registrieren<TGesamtProjektVersion13>("TGesamtProjektVersion13") &&
    image::Registrieren<TGesamtProjektVersion14>("TGesamtProjektVersion14");
