#include "upgrader/en16-en19/TProjektVersion23.h"

#include "core/LayoutRegister.h"
#include "upgrader/common/VarianteLesen.h"
#include "win/StringTable.h"

const image::LayoutVon<TProjektVersion23>& TProjektVersion23::ImageLayout()
{
    using R = TProjektVersion23;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Name>(0),           image::F<&R::Nummer>(30),       image::F<&R::Wert32>(32),
        image::F<&R::Wert126>(126),      image::F<&R::Wert127>(127),     image::F<&R::Wert341>(341),
        image::F<&R::Wert343>(343),      image::F<&R::Klimaregion>(15292), image::F<&R::Wetterstation>(15294),
        image::F<&R::Klimawerte>(15296), image::F<&R::Wert15400>(15400),
        image::Luecke<R>(15521, 76), // climate-data object and the eighteen lists
        image::F<&R::Wert15597>(15597),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

const image::LayoutVon<TProjektVersion24>& TProjektVersion24::ImageLayout()
{
    using R = TProjektVersion24;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Name>(0),           image::F<&R::Nummer>(30),       image::F<&R::Wert32>(32),
        image::F<&R::Klimaregion>(15340), image::F<&R::Wetterstation>(15342), image::F<&R::Klimawerte>(15344),
        image::F<&R::Wert15448>(15448),
        image::Luecke<R>(17569, 76), // climate-data object and the eighteen lists
        image::F<&R::Wert17645>(17645),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

const image::LayoutVon<TProjektVersion25>& TProjektVersion25::ImageLayout()
{
    using R = TProjektVersion25;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Name>(0),           image::F<&R::Nummer>(30),       image::F<&R::Wert32>(32),
        image::F<&R::Klimaregion>(15456), image::F<&R::Wetterstation>(15458), image::F<&R::Klimawerte>(15460),
        image::F<&R::Wert15564>(15564),  image::F<&R::Klimatabelle>(15616), image::F<&R::Wert19048>(19048),
        image::Luecke<R>(21167, 76), // climate-data object and the eighteen lists
        image::F<&R::Wert21243>(21243),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

[[maybe_unused]] static const bool layoutsEingetragen = image::Registrieren<TProjektVersion23>() &&
                                                        image::Registrieren<TProjektVersion24>() &&
                                                        image::Registrieren<TProjektVersion25>();

namespace {
// The defaults these variants need before a read: the name and a climate-data object.
template <class V> void Voreinstellen(V& v)
{
    V::ImageLayout().Vorgaben(v);
    LoadString(nullptr, 7618, v.Name, sizeof v.Name); // "Standardprojekt"
    upgrade::KlimadatenNeu(v);
}
} // namespace

TProjektVersion23::TProjektVersion23() { Voreinstellen(*this); }
TProjektVersion24::TProjektVersion24() { Voreinstellen(*this); }
TProjektVersion25::TProjektVersion25() { Voreinstellen(*this); }

bool TProjektVersion23::Oeffnen(FILE* file, upgrade::TLesestelle* stelle)
{
    if (!upgrade::VarianteLesen(*this, file, stelle)) return false;
    // The flag at 126 of EN_15.00 and EN_16.00 files holds only together with the code 2 at 341.
    if (Wert126 != 0 && Wert341 != 2) Wert126 = 0;
    return true;
}

bool TProjektVersion24::Oeffnen(FILE* file, upgrade::TLesestelle* stelle)
{
    return upgrade::VarianteLesen(*this, file, stelle);
}

bool TProjektVersion25::Oeffnen(FILE* file, upgrade::TLesestelle* stelle)
{
    return upgrade::VarianteLesen(*this, file, stelle);
}
