#include "upgrader/en11-en15/TProjektVersion21.h"

#include "core/LayoutRegister.h"
#include "upgrader/common/VarianteLesen.h"
#include "win/StringTable.h"

const image::LayoutVon<TProjektVersion21>& TProjektVersion21::ImageLayout()
{
    using R = TProjektVersion21;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Name>(0),            image::F<&R::Nummer>(30),          image::F<&R::Wert32>(32),
        image::F<&R::Klimaregion>(15230), image::F<&R::Wetterstation>(15232), image::F<&R::Klimawerte>(15234),
        image::F<&R::Wert15338>(15338),
        image::Luecke<R>(15459, 76), // climate-data object and the eighteen lists
        image::F<&R::Wert15535>(15535),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TProjektVersion21>();

TProjektVersion21::TProjektVersion21()
{
    ImageLayout().Vorgaben(*this);
    LoadString(nullptr, 7618, Name, sizeof Name); // "Standardprojekt"
    upgrade::KlimadatenNeu(*this);
}

bool TProjektVersion21::Oeffnen(FILE* file, upgrade::TLesestelle* stelle)
{
    return upgrade::VarianteLesen(*this, file, stelle);
}
