/*
 * Describes a 20598-byte variant image in one field table and builds, copies and reads variants
 * through it. Copying passes through a byte buffer, then rebuilds what the image leaves out:
 * climate data, lists and links. Reading is left to the shared variant reader.
 */
#include "upgrader/en11-en15/TProjektVersion21.h"

#include "core/Bildraum.h"
#include "core/LayoutRegister.h"
#include "upgrader/common/VarianteLesen.h"
#include "upgrader/en11-en15/Verknuepfen.h"
#include "upgrader/common/UpgraderIds.h"
#include "upgrader/common/UpgraderTexte.h"
#include "win/StringTable.h"

#include <cstring>
#include <vector>

const image::LayoutVon<TProjektVersion21>& TProjektVersion21::ImageLayout()
{
    using R = TProjektVersion21;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Name>(0),            image::F<&R::Nummer>(30),          image::F<&R::Wert32>(32),
        image::F<&R::Klimaregion>(15230), image::F<&R::Wetterstation>(15232), image::F<&R::Klimawerte>(15234),
        image::F<&R::Wert15338>(15338),
        image::Luecke<R>(15459, 76), // climate-data object and the eighteen lists
        image::F<&R::Wert15535>(15535),   image::S<&R::Energietraeger>(18950), image::F<&R::Wert19390>(19390),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TProjektVersion21>();

TProjektVersion21::TProjektVersion21()
{
    ImageLayout().Vorgaben(*this);
    LoadString(upgrade::Texte(), upgrade::IDS_STANDARDPROJEKT, Name, sizeof Name); // "Standardprojekt"
    upgrade::KlimadatenNeu(*this);
}

TProjektVersion21::TProjektVersion21(const TProjektVersion21& o)
{
    image::TBildraum bild(image::LayoutVon<TProjektVersion21>::Groesse);
    ImageLayout().Schreiben(o, bild.data());
    // Offset 150 lies in Wert32 (index 118) and 18339 in Wert15535 (index 2804). Clearing them in
    // the buffer leaves the source untouched.
    std::memset(bild.data() + 150, 0, 12);   // six reserved bytes, then the three int16 every copy resets
    std::memset(bild.data() + 18339, 0, 16); // reserved
    ImageLayout().Lesen(*this, bild.data());
    upgrade::KlimadatenNeu(*this);
    ListenKopieren(o);
    // Must follow ListenKopieren: copied windows still point to the types of o. With true, a
    // window that no type names ends up with a null type instead of a pointer into o.
    upgrade::PlatzierteVerknuepfen(*this, true);
}

image::Lesestatus TProjektVersion21::Oeffnen(FILE* file, upgrade::TLesestelle* stelle)
{
    return upgrade::VarianteLesen(*this, file, stelle) ? image::Lesestatus::Gelesen : image::Lesestatus::Abgeschnitten;
}
