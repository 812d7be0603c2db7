#include "upgrader/en16-en19/TProjektVersion23.h"

#include "VariantenVorgaben.h"
#include "Variantenschritt.h"
#include "core/LayoutRegister.h"
#include "upgrader/common/VarianteLesen.h"

#include <cstring>

const image::LayoutVon<TProjektVersion23>& TProjektVersion23::ImageLayout()
{
    using R = TProjektVersion23;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Name>(0),
        image::F<&R::Nummer>(30),
        image::F<&R::Wert32>(32),
        image::F<&R::Wert126>(126),
        image::F<&R::Wert127>(127),
        image::F<&R::Wert159>(159),
        image::F<&R::Wert165>(165),
        image::F<&R::Wert171>(171, 2),
        image::F<&R::Wert175>(175),
        image::F<&R::Ausgabe>(191),
        image::F<&R::Wert193>(193, 10000),
        image::F<&R::Wert197>(197),
        image::F<&R::Wert203>(203),
        image::F<&R::Text207>(207),
        image::F<&R::Wert257>(257),
        image::F<&R::Wert341>(341),
        image::F<&R::Wert343>(343),
        image::F<&R::Wert8961>(8961, -1),
        image::F<&R::Wert10561>(10561),
        image::F<&R::Text10595>(10595),
        image::F<&R::Wert10655>(10655),
        image::F<&R::TextZentral>(10657),
        image::F<&R::Wert10707>(10707),
        image::F<&R::TextKeine>(10708),
        image::F<&R::Wert10758>(10758),
        image::F<&R::Anlagenaufwand>(10799),
        image::F<&R::Wert10801>(10801),
        image::F<&R::Faktor1>(10805),
        image::F<&R::CO2_1>(10813),
        image::F<&R::Wert10821>(10821),
        image::F<&R::Wert10841>(10841, 90.0),
        image::F<&R::Wert10849>(10849),
        image::F<&R::Text10899>(10899),
        image::F<&R::Wert11899>(11899),
        image::F<&R::Faktor2>(11997),
        image::F<&R::CO2_2>(12005),
        image::F<&R::Wert12013>(12013),
        image::F<&R::Text12015>(12015),
        image::F<&R::Wert12065>(12065),
        image::F<&R::Wert12098>(12098),
        image::F<&R::Wert12100>(12100, 100.0),
        image::F<&R::Wert12108>(12108),
        image::F<&R::Faktor3>(12167),
        image::F<&R::CO2_3>(12175),
        image::F<&R::Wert12183>(12183),
        image::F<&R::Texte>(12196, "-"),
        image::S<&R::Klima>(14956),
        image::S<&R::Temperaturen>(15168),
        image::F<&R::Wert15224>(15224),
        image::F<&R::Text15238>(15238),
        image::F<&R::Wert15288>(15288),
        image::F<&R::Klimaregion>(15292),
        image::F<&R::Wetterstation>(15294),
        image::F<&R::Klimawerte>(15296),
        image::F<&R::Text15400>(15400),
        image::F<&R::Wert15450>(15450),
        image::Luecke<R>(15521, 76), // climate-data object and the eighteen lists
        image::F<&R::Wert15597>(15597),
        image::F<&R::Wert15601>(15601, 12),
        image::F<&R::Wert15605>(15605),
        image::F<&R::Wert18433>(18433),
        image::F<&R::Wert18449>(18449),
        image::F<&R::Text18569>(18569),
        image::F<&R::Text18589>(18589),
        image::F<&R::Wert18609>(18609),
        image::F<&R::Wert19043>(19043),
        image::S<&R::Energietraeger>(19044),
        image::F<&R::Wert19484>(19484),
        image::F<&R::Wert19666>(19666),
        image::F<&R::Wert19842>(19842, -2),
        image::F<&R::Wert19850>(19850),
        image::F<&R::Wert19858>(19858),
        image::F<&R::Wert19890>(19890),
        image::F<&R::Wert20018>(20018),
        image::F<&R::Wert20050>(20050),
        image::F<&R::Wert20162>(20162),
        image::F<&R::Text20196>(20196),
        image::F<&R::Wert20346>(20346),
        image::F<&R::Text20348>(20348),
        image::F<&R::Wert20498>(20498),
        image::F<&R::Text20500>(20500),
        image::F<&R::Wert20650>(20650),
        image::F<&R::Auswahl>(20651),
        image::F<&R::Wert20653>(20653),
        image::F<&R::Faktor4>(20674),
        image::F<&R::CO2_4>(20682),
        image::F<&R::Faktor5>(20690),
        image::F<&R::CO2_5>(20698),
        image::F<&R::Wert20706>(20706),
        image::F<&R::Text20708>(20708),
        image::F<&R::Luftwechsel>(20764, 0.7),
        image::F<&R::Wert20772>(20772),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

const image::LayoutVon<TProjektVersion24>& TProjektVersion24::ImageLayout()
{
    using R = TProjektVersion24;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Name>(0),
        image::F<&R::Nummer>(30),
        image::F<&R::Wert32>(32),
        image::F<&R::Wert159>(159),
        image::F<&R::Wert165>(165),
        image::F<&R::Wert171>(171),
        image::F<&R::Ausgabe>(223),
        image::F<&R::Wert225>(225, 3),
        image::F<&R::Wert227>(227),
        image::F<&R::Wert245>(245),
        image::F<&R::Text247>(247),
        image::F<&R::Wert297>(297),
        image::F<&R::Text10635>(10635),
        image::F<&R::Wert10695>(10695),
        image::F<&R::TextZentral>(10697),
        image::F<&R::Wert10747>(10747),
        image::F<&R::TextKeine>(10748),
        image::F<&R::Wert10798>(10798),
        image::F<&R::Anlagenaufwand>(10839),
        image::F<&R::Wert10841>(10841),
        image::F<&R::Faktor1>(10845),
        image::F<&R::CO2_1>(10853),
        image::F<&R::Wert10861>(10861),
        image::F<&R::Text10941>(10941),
        image::F<&R::Wert11941>(11941),
        image::F<&R::Faktor2>(12039),
        image::F<&R::CO2_2>(12047),
        image::F<&R::Wert12055>(12055),
        image::F<&R::Text12063>(12063),
        image::F<&R::Wert12113>(12113),
        image::F<&R::Faktor3>(12215),
        image::F<&R::CO2_3>(12223),
        image::F<&R::Wert12231>(12231),
        image::F<&R::Texte>(12244, "-"),
        image::S<&R::Klima>(15004),
        image::S<&R::Temperaturen>(15216),
        image::F<&R::Wert15272>(15272),
        image::F<&R::Text15286>(15286),
        image::F<&R::Wert15336>(15336),
        image::F<&R::Klimaregion>(15340),
        image::F<&R::Wetterstation>(15342),
        image::F<&R::Klimawerte>(15344),
        image::F<&R::Text15448>(15448),
        image::F<&R::Wert15498>(15498),
        image::F<&R::Wert15500>(15500),
        image::F<&R::Text15569>(15569),
        image::Luecke<R>(17569, 76), // climate-data object and the eighteen lists
        image::F<&R::Wert17645>(17645),
        image::F<&R::Wert20529>(20529),
        image::F<&R::Wert20545>(20545),
        image::F<&R::Text20665>(20665),
        image::F<&R::Text20685>(20685),
        image::F<&R::Wert20705>(20705),
        image::F<&R::Wert21139>(21139),
        image::F<&R::Wert21140>(21140, 2.7),
        image::F<&R::Wert21148>(21148),
        image::S<&R::Energietraeger>(21149),
        image::F<&R::Wert21589>(21589),
        image::F<&R::Wert21771>(21771),
        image::F<&R::Wert21947>(21947, -2),
        image::F<&R::Wert21955>(21955),
        image::F<&R::Wert21963>(21963),
        image::F<&R::Wert21995>(21995),
        image::F<&R::Wert22123>(22123),
        image::F<&R::Wert22155>(22155),
        image::F<&R::Wert22267>(22267),
        image::F<&R::Text22301>(22301),
        image::F<&R::Wert22451>(22451),
        image::F<&R::Text22453>(22453),
        image::F<&R::Wert22603>(22603),
        image::F<&R::Text22605>(22605),
        image::F<&R::Wert22755>(22755),
        image::F<&R::Auswahl>(22756),
        image::F<&R::Wert22758>(22758),
        image::F<&R::Faktor4>(22779),
        image::F<&R::CO2_4>(22787),
        image::F<&R::Faktor5>(22795),
        image::F<&R::CO2_5>(22803),
        image::F<&R::Wert22811>(22811),
        image::F<&R::Wert22813>(22813),
        image::F<&R::Wert22877>(22877),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

const image::LayoutVon<TProjektVersion25>& TProjektVersion25::ImageLayout()
{
    using R = TProjektVersion25;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Name>(0),
        image::F<&R::Nummer>(30),
        image::F<&R::Wert32>(32),
        image::F<&R::Wert159>(159),
        image::F<&R::Wert165>(165),
        image::F<&R::Wert171>(171),
        image::F<&R::Ausgabe>(223),
        image::F<&R::Wert225>(225),
        image::F<&R::Wert245>(245),
        image::F<&R::Text261>(261),
        image::F<&R::Wert361>(361),
        image::F<&R::Text363>(363),
        image::F<&R::Wert413>(413),
        image::F<&R::Text10751>(10751),
        image::F<&R::Wert10811>(10811),
        image::F<&R::TextZentral>(10813),
        image::F<&R::Wert10863>(10863),
        image::F<&R::TextKeine>(10864),
        image::F<&R::Wert10914>(10914),
        image::F<&R::Faktor1>(10961),
        image::F<&R::CO2_1>(10969),
        image::F<&R::Wert10977>(10977),
        image::F<&R::Text11057>(11057),
        image::F<&R::Wert12057>(12057),
        image::F<&R::Faktor2>(12155),
        image::F<&R::CO2_2>(12163),
        image::F<&R::Wert12171>(12171),
        image::F<&R::Text12179>(12179),
        image::F<&R::Wert12229>(12229),
        image::F<&R::Faktor3>(12331),
        image::F<&R::CO2_3>(12339),
        image::F<&R::Wert12347>(12347),
        image::F<&R::Texte>(12360, "-"),
        image::S<&R::Klima>(15120),
        image::S<&R::Temperaturen>(15332),
        image::F<&R::Wert15388>(15388),
        image::F<&R::Text15402>(15402),
        image::F<&R::Wert15452>(15452),
        image::F<&R::Klimaregion>(15456),
        image::F<&R::Wetterstation>(15458),
        image::F<&R::Klimawerte>(15460),
        image::F<&R::Text15564>(15564),
        image::F<&R::Wert15614>(15614),
        image::F<&R::Klimatabelle>(15616),
        image::F<&R::Text19048>(19048),
        image::F<&R::Wert19098>(19098),
        image::F<&R::Text19167>(19167),
        image::Luecke<R>(21167, 76), // climate-data object and the eighteen lists
        image::F<&R::Wert21243>(21243),
        image::F<&R::Wert24127>(24127),
        image::F<&R::Wert24143>(24143),
        image::F<&R::Text24263>(24263),
        image::F<&R::Text24283>(24283),
        image::F<&R::Wert24303>(24303),
        image::F<&R::Wert24737>(24737),
        image::F<&R::Wert24738>(24738),
        image::F<&R::Wert24746>(24746),
        image::S<&R::Energietraeger>(24747),
        image::F<&R::Wert25187>(25187),
        image::F<&R::Wert25369>(25369),
        image::F<&R::Wert25545>(25545, -2),
        image::F<&R::Wert25553>(25553),
        image::F<&R::Wert25561>(25561),
        image::F<&R::Wert25593>(25593),
        image::F<&R::Wert25721>(25721),
        image::F<&R::Wert25753>(25753),
        image::F<&R::Wert25865>(25865),
        image::F<&R::Text25899>(25899),
        image::F<&R::Wert26049>(26049),
        image::F<&R::Text26051>(26051),
        image::F<&R::Wert26201>(26201),
        image::F<&R::Text26203>(26203),
        image::F<&R::Wert26353>(26353),
        image::F<&R::Auswahl>(26354),
        image::F<&R::Wert26356>(26356),
        image::F<&R::Faktor4>(26377),
        image::F<&R::CO2_4>(26385),
        image::F<&R::Faktor5>(26393),
        image::F<&R::CO2_5>(26401),
        image::F<&R::Wert26409>(26409),
        image::F<&R::Wert26411>(26411),
        image::F<&R::Wert26475>(26475),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

[[maybe_unused]] static const bool layoutsEingetragen = image::Registrieren<TProjektVersion23>() &&
                                                        image::Registrieren<TProjektVersion24>() &&
                                                        image::Registrieren<TProjektVersion25>();

namespace {

// The image of the other variant: every field at its own offset, texts terminated within
// their fields (the reading of the image does that), the three int16 at 165 zero and the
// bytes that no operation sets left zero; then a climate-data object of the copy's own.
template <class V> void BildKopieren(V& v, const V& o)
{
    V::ImageLayout().Kopieren(o, v);
    std::memset(v.Wert159, 0, sizeof v.Wert159);
    std::memset(v.Wert165, 0, sizeof v.Wert165);
    upgrade::KlimadatenNeu(v);
}

} // namespace

TProjektVersion23::TProjektVersion23() { upgrade::VarianteVoreinstellen(*this); }
TProjektVersion24::TProjektVersion24() { upgrade::VarianteVoreinstellen(*this); }
TProjektVersion25::TProjektVersion25() { upgrade::VarianteVoreinstellen(*this); }

TProjektVersion23::TProjektVersion23(const TProjektVersion23& o) : TVariantenlisten()
{
    BildKopieren(*this, o);
    std::memset(Wert18433, 0, sizeof Wert18433);
    ListenKopieren(o);
    upgrade::NeuVerknuepfen(*this);
}

TProjektVersion24::TProjektVersion24(const TProjektVersion24& o) : TVariantenlisten()
{
    BildKopieren(*this, o);
    std::memset(Wert20529, 0, sizeof Wert20529);
    Wert22813[sizeof Wert22813 - 1] = 0;
    ListenKopieren(o);
    upgrade::NeuVerknuepfen(*this);
}

TProjektVersion25::TProjektVersion25(const TProjektVersion25& o) : TVariantenlisten()
{
    BildKopieren(*this, o);
    std::memset(Wert24127, 0, sizeof Wert24127);
    Wert26411[sizeof Wert26411 - 1] = 0;
    ListenKopieren(o);
    upgrade::NeuVerknuepfen(*this);
}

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
