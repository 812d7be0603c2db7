// The plant part of the settings record and its filling from the variant.

#include "balance/TProjekteinstellungenDaten.h"

#include "core/LayoutRegister.h"
#include "model/TBereichHA.h"
#include "model/TBereichLA.h"
#include "model/TBereichTWW.h"
#include "model/TProjekt.h"

#include <algorithm>
#include <cstring>
#include <vector>

const image::LayoutVon<TProjekteinstellungenDaten>& TProjekteinstellungenDaten::ImageLayout()
{
    using R = TProjekteinstellungenDaten;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Anlagenverfahren>(0),
        image::F<&R::MitHA>(2),
        image::F<&R::MitTWW>(3),
        image::F<&R::MitLA>(4),
        image::F<&R::Modi>(5),
        image::F<&R::Anteil_LA>(17),
        image::S<&R::EmissionenStrom>(25),
        image::F<&R::EmissionenStromSchalter>(800),
        image::F<&R::StromfaktorRegel>(801),
        image::F<&R::f_p_Strom>(803),
        image::F<&R::Speicherheizung80>(811),
        image::F<&R::AnzahlHA>(812),
        image::F<&R::BloeckeHA>(816),
        image::F<&R::AnzahlTWW>(143346),
        image::F<&R::BloeckeTWW>(143350),
        image::F<&R::AnzahlLA>(230140),
        image::F<&R::BloeckeLA>(230144),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TProjekteinstellungenDaten>();

TProjekteinstellungenDaten::TProjekteinstellungenDaten()
{
    ImageLayout().Vorgaben(*this);
}

namespace {

// Copies the leading blocks of the areas of one list (the image bytes after the 16-bit
// number); a list longer than the record's arrays gives its first 30 areas.
template <class B, size_t N, class Liste>
int32_t BloeckeKopieren(const Liste& liste, uint8_t (&bloecke)[TProjekteinstellungenDaten::MaxBereiche][N])
{
    std::vector<uint8_t> bild(image::LayoutVon<B>::Groesse);
    static_assert(N + 2 <= image::LayoutVon<B>::Groesse);
    int32_t anzahl = 0;
    for (const B* b : liste) {
        if (anzahl == TProjekteinstellungenDaten::MaxBereiche) break;
        B::ImageLayout().Schreiben(*b, bild.data());
        std::memcpy(bloecke[anzahl], bild.data() + 2, N);
        ++anzahl;
    }
    return anzahl;
}

} // namespace

void TabVDatenLesen(const TProjekt& v, TProjekteinstellungenDaten& daten)
{
    daten.Anlagenverfahren = v.Anlagenverfahren;
    daten.MitHA = v.MitHA;
    daten.MitTWW = v.MitTWW;
    daten.MitLA = v.MitLA;
    const int16_t modi[6] = {v.ModusHA, v.Wert16240, v.ModusTWW, v.Wert16244, v.ModusLA, v.Wert16248};
    std::copy(std::begin(modi), std::end(modi), daten.Modi);
    daten.Anteil_LA = v.Anteil_LA;
    daten.EmissionenStrom = v.EmissionenStrom;
    daten.EmissionenStromSchalter = v.EmissionenStromSchalter;
    daten.StromfaktorRegel = v.StromfaktorRegel;
    daten.f_p_Strom = v.f_p_Strom;
    daten.Speicherheizung80 = v.Speicherheizung80;
    daten.AnzahlHA = BloeckeKopieren<TBereichHA>(v.BereicheHA, daten.BloeckeHA);
    daten.AnzahlTWW = BloeckeKopieren<TBereichTWW>(v.BereicheTWW, daten.BloeckeTWW);
    daten.AnzahlLA = BloeckeKopieren<TBereichLA>(v.BereicheLA, daten.BloeckeLA);
}
