#include "upgrader/en06_en10/TGesamtProjektVersion17.h"

#include "core/LayoutRegister.h"

const image::LayoutVon<TGesamtProjektVersion17>& TGesamtProjektVersion17::ImageLayout()
{
    using R = TGesamtProjektVersion17;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Dateiname>(0),
        image::F<&R::BeschreibungsDateiname>(260),
        image::S<&R::Beschreibung>(520),
        image::F<&R::Wert6324>(6324, 1),
        image::F<&R::AktVarianteMerken>(6325),
        image::F<&R::AktVarianteIndex>(6326),
        image::F<&R::Wert6330>(6330, 1),
        image::F<&R::Wert6331>(6331),
        image::F<&R::Text6335>(6335),
        image::F<&R::Wert10429>(10429),
        image::F<&R::Wert10431>(10431, -1),
        image::F<&R::Wert10435>(10435),
        image::F<&R::Wert10437>(10437, -1),
        image::F<&R::Text10441>(10441, "--"),
        image::F<&R::Wert10741>(10741, 0.81),
        image::F<&R::Wert10749>(10749),
        image::F<&R::Wert10765>(10765, 0.81),
        image::F<&R::Wert10773>(10773),
        image::F<&R::Wert10789>(10789, 100.0),
        image::F<&R::Wert10797>(10797),
        image::F<&R::Wert10813>(10813, 100.0),
        image::F<&R::Wert10821>(10821),
        image::F<&R::Wert10837>(10837),
        image::F<&R::Wert10841>(10841),
        image::F<&R::Wert10937>(10937),
        image::F<&R::Wert10938>(10938),
        image::F<&R::Wert10946>(10946),
        image::F<&R::Text10948>(10948, "99-999"),
        image::S<&R::Energietraeger1>(10960),
        image::S<&R::Energietraeger2>(11400),
        image::F<&R::Wert11840>(11840),
        image::F<&R::Wert11842>(11842, 1),
        image::F<&R::Text11858>(11858),
        image::F<&R::Text11868>(11868, "1"),
        image::F<&R::Text11878>(11878, "1"),
        image::F<&R::Wert11888>(11888, 2),
        image::F<&R::Wert11892>(11892),
        image::F<&R::Wert11904>(11904),
        image::F<&R::Wert11909>(11909),
        image::F<&R::Wert11911>(11911),
        image::F<&R::Wert11919>(11919, 1.0),
        image::F<&R::Wert11935>(11935),
        image::F<&R::Text11936>(11936),
        image::F<&R::Text12196>(12196),
        image::F<&R::Text13196>(13196),
        image::F<&R::Text18196>(18196),
        image::F<&R::Wert34196>(34196, -1),
        image::F<&R::Wert34212>(34212),
        image::F<&R::Text34228>(34228),
        image::F<&R::Text34528>(34528),
        image::F<&R::Text35328>(35328),
        image::F<&R::Text35828>(35828),
        image::F<&R::Wert39828>(39828),
        image::F<&R::Wert39988>(39988, 0.05),
        image::F<&R::Wert40028>(40028),
        image::F<&R::Wert40033>(40033, 0.05),
        image::F<&R::Wert40113>(40113),
        image::F<&R::Wert40126>(40126, 1),
        image::F<&R::Wert40130>(40130),
        image::F<&R::Text40142>(40142),
        image::F<&R::Wert43262>(43262),
        image::F<&R::Wert43270>(43270),
        image::F<&R::Wert43274>(43274),
        image::Luecke<R>(43275, 4),
        image::Luecke<R>(43279, 4),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}
[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TGesamtProjektVersion17>();

TGesamtProjektVersion17::TGesamtProjektVersion17(const char* ordner)
{
    ImageLayout().Vorgaben(*this);
    Beschreibung = TBeschreibungVersion22();
    Energietraeger1 = TEnergietraeger();
    Energietraeger2 = TEnergietraeger();
    upgrade::DateinamenVoreinstellen(*this, ordner);
}

upgrade::Ergebnis TGesamtProjektVersion17::Oeffnen(const char* pfad)
{
    return upgrade::GesamtProjektLesen(*this, pfad);
}
