/*
 * Maps the whole project of EN_19.00 to its file image, gives a new object its presets and reads a
 * project file into it. The constructor and Oeffnen hand the object to shared functions, while the
 * layout table states at which byte each member lies. Once filled, the object is the source that
 * TConvert_InENVX5 converts into the current model.
 */
#include "upgrader/en16-en19/TGesamtProjektVersion26.h"

#include "GesamtProjektVorgaben.h"
#include "core/LayoutRegister.h"


// Divides the image more finely than TGesamtProjektVersion25 does: the single run of 4637 bytes at
// 6591 there is nine fields here, Wert6591 to Text11216, covering the same bytes up to 11228. The
// total is 63608 + 1 + 8 = 63,617.
const image::LayoutVon<TGesamtProjektVersion26>& TGesamtProjektVersion26::ImageLayout()
{
    using R = TGesamtProjektVersion26;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Dateiname>(0),
        image::F<&R::BeschreibungsDateiname>(260),
        image::S<&R::Beschreibung>(520),
        image::F<&R::Wert6584>(6584),
        image::F<&R::AktVarianteMerken>(6586),
        image::F<&R::AktVarianteIndex>(6587),
        image::F<&R::Wert6591>(6591),
        image::F<&R::Wert6592>(6592),
        image::F<&R::Text6596>(6596),
        image::F<&R::Wert10690>(10690),
        image::F<&R::Text10702>(10702),
        image::F<&R::Wert11002>(11002),
        image::F<&R::Wert11098>(11098),
        image::F<&R::Wert11214>(11214),
        image::F<&R::Text11216>(11216),
        image::S<&R::Energietraeger1>(11228),
        image::S<&R::Energietraeger2>(11668),
        image::F<&R::Wert12108>(12108),
        image::F<&R::Wert12109>(12109),
        image::F<&R::Wert12127>(12127),
        image::F<&R::Text45953>(45953),
        image::F<&R::Wert46193>(46193),
        image::F<&R::Text50003>(50003),
        image::F<&R::Text50131>(50131),
        image::F<&R::Text50136>(50136),
        image::F<&R::Wert50264>(50264),
        image::F<&R::Text50412>(50412),
        image::F<&R::Text50540>(50540),
        image::F<&R::Text50545>(50545),
        image::F<&R::Text50673>(50673),
        image::F<&R::Text50678>(50678),
        image::F<&R::Wert50806>(50806),
        image::F<&R::Text50808>(50808),
        image::F<&R::Wert50936>(50936),
        image::F<&R::Wert50944>(50944),
        image::F<&R::Wert50952>(50952),
        image::F<&R::Wert50958>(50958),
        image::F<&R::Text50959>(50959),
        image::F<&R::Wert51219>(51219),
        image::F<&R::Wert51221>(51221),
        image::F<&R::Wert51245>(51245),
        image::F<&R::Wert51247>(51247),
        image::F<&R::Wert51249>(51249),
        image::F<&R::Wert51281>(51281),
        image::F<&R::Wert51337>(51337),
        image::F<&R::Text52871>(52871),
        image::F<&R::Wert52901>(52901),
        image::F<&R::Text52926>(52926),
        image::F<&R::Text53326>(53326),
        image::F<&R::Wert63566>(63566),
        image::F<&R::Text63570>(63570),
        image::F<&R::Wert63590>(63590),
        image::F<&R::Wert63592>(63592),
        image::F<&R::Wert63596>(63596),
        image::F<&R::Wert63608>(63608),
        image::Luecke<R>(63609, 8), // variant list and current variant
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

// Does not depend on the initialisation order of other source files for its table, because
// ImageLayout holds it as a constexpr local.
[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TGesamtProjektVersion26>();

TGesamtProjektVersion26::TGesamtProjektVersion26(const char* ordner)
{
    // The same numbers as for TGesamtProjektVersion25, since both images agree at these offsets.
    // 12123 falls inside Wert12109, 49333 and 49342 inside Wert46193; the other six are field
    // starts.
    upgrade::GesamtProjektVoreinstellen(*this, ordner, {10690, 10702, 11002, 11216, 50806, 51247, 12123, 49333, 49342, true});
}

upgrade::Ergebnis TGesamtProjektVersion26::Oeffnen(const char* pfad) { return upgrade::GesamtProjektLesen(*this, pfad); }
