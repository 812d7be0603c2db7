#include "upgrader/en16-en19/TProjektVersion23.h"

#include "VariantenVorgaben.h"
#include "Variantenschritt.h"
#include "core/LayoutRegister.h"
#include "upgrader/common/VarianteLesen.h"

#include <cstring>

const image::LayoutVon<TAnlagenkopfV23>& TAnlagenkopfV23::ImageLayout()
{
    using R = TAnlagenkopfV23;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Text0>(0),         image::F<&R::Wert60>(60),          image::F<&R::TextZentral>(62),
        image::F<&R::Wert112>(112),     image::F<&R::TextKeine>(113),      image::F<&R::Wert163>(163),
        image::F<&R::Anlagenaufwand>(204), image::F<&R::Wert206>(206),     image::F<&R::Faktor1>(210),
        image::F<&R::CO2_1>(218),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

const image::LayoutVon<TAnlagenbeschreibungV23>& TAnlagenbeschreibungV23::ImageLayout()
{
    using R = TAnlagenbeschreibungV23;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Text0>(0), image::F<&R::Wert1000>(1000), image::F<&R::Faktor2>(1098), image::F<&R::CO2_2>(1106),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

const image::LayoutVon<TAnlagentexteV23>& TAnlagentexteV23::ImageLayout()
{
    using R = TAnlagentexteV23;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Faktor3>(0), image::F<&R::CO2_3>(8), image::F<&R::Wert16>(16), image::F<&R::Texte>(29, "-"),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

const image::LayoutVon<TZwischenlaufV23>& TZwischenlaufV23::ImageLayout()
{
    using R = TZwischenlaufV23;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Wert0>(0),     image::F<&R::Wert16>(16),   image::F<&R::Text136>(136),
        image::F<&R::Text156>(156), image::F<&R::Wert176>(176), image::F<&R::Wert610>(610),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

const image::LayoutVon<TTraegerlaufV23>& TTraegerlaufV23::ImageLayout()
{
    using R = TTraegerlaufV23;
    static constexpr image::Feld<R> felder[] = {
        image::S<&R::Energietraeger>(0),
        image::F<&R::Wert440>(440),
        image::F<&R::Wert622>(622),
        image::F<&R::Wert798>(798, -2),
        image::F<&R::Wert806>(806),
        image::F<&R::Wert814>(814),
        image::F<&R::Wert846>(846),
        image::F<&R::Wert974>(974),
        image::F<&R::Wert1006>(1006),
        image::F<&R::Wert1118>(1118),
        image::F<&R::Text1152>(1152),
        image::F<&R::Wert1302>(1302),
        image::F<&R::Text1304>(1304),
        image::F<&R::Wert1454>(1454),
        image::F<&R::Text1456>(1456),
        image::F<&R::Wert1606>(1606),
        image::F<&R::Auswahl>(1607),
        image::F<&R::Wert1609>(1609),
        image::F<&R::Faktor4>(1630),
        image::F<&R::CO2_4>(1638),
        image::F<&R::Faktor5>(1646),
        image::F<&R::CO2_5>(1654),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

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
        image::S<&R::Anlagenkopf>(10595),
        image::F<&R::Wert10821>(10821),
        image::F<&R::Wert10841>(10841, 90.0),
        image::F<&R::Wert10849>(10849),
        image::S<&R::Anlagenbeschreibung>(10899),
        image::F<&R::Wert12013>(12013),
        image::F<&R::Text12015>(12015),
        image::F<&R::Wert12065>(12065),
        image::F<&R::Wert12098>(12098),
        image::F<&R::Wert12100>(12100, 100.0),
        image::F<&R::Wert12108>(12108),
        image::S<&R::Anlagentexte>(12167),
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
        image::S<&R::Zwischenlauf>(18433),
        image::S<&R::Traegerlauf>(19044),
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
        image::S<&R::Anlagenkopf>(10635),
        image::F<&R::Wert10861>(10861),
        image::S<&R::Anlagenbeschreibung>(10941),
        image::F<&R::Wert12055>(12055),
        image::F<&R::Text12063>(12063),
        image::F<&R::Wert12113>(12113),
        image::S<&R::Anlagentexte>(12215),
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
        image::S<&R::Zwischenlauf>(20529),
        image::F<&R::Wert21140>(21140, 2.7),
        image::F<&R::Wert21148>(21148),
        image::S<&R::Traegerlauf>(21149),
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
        image::S<&R::Anlagenkopf>(10751),
        image::F<&R::Wert10977>(10977),
        image::S<&R::Anlagenbeschreibung>(11057),
        image::F<&R::Wert12171>(12171),
        image::F<&R::Text12179>(12179),
        image::F<&R::Wert12229>(12229),
        image::S<&R::Anlagentexte>(12331),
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
        image::S<&R::Zwischenlauf>(24127),
        image::F<&R::Wert24738>(24738),
        image::F<&R::Wert24746>(24746),
        image::S<&R::Traegerlauf>(24747),
        image::F<&R::Wert26409>(26409),
        image::F<&R::Wert26411>(26411),
        image::F<&R::Wert26475>(26475),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

[[maybe_unused]] static const bool layoutsEingetragen =
    image::Registrieren<TAnlagenkopfV23>() && image::Registrieren<TAnlagenbeschreibungV23>() &&
    image::Registrieren<TAnlagentexteV23>() && image::Registrieren<TZwischenlaufV23>() &&
    image::Registrieren<TTraegerlaufV23>() && image::Registrieren<TProjektVersion23>() &&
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
    std::memset(Zwischenlauf.Wert0, 0, sizeof Zwischenlauf.Wert0);
    ListenKopieren(o);
    upgrade::NeuVerknuepfen(*this);
}

TProjektVersion24::TProjektVersion24(const TProjektVersion24& o) : TVariantenlisten()
{
    BildKopieren(*this, o);
    std::memset(Zwischenlauf.Wert0, 0, sizeof Zwischenlauf.Wert0);
    Wert22813[sizeof Wert22813 - 1] = 0;
    ListenKopieren(o);
    upgrade::NeuVerknuepfen(*this);
}

TProjektVersion25::TProjektVersion25(const TProjektVersion25& o) : TVariantenlisten()
{
    BildKopieren(*this, o);
    std::memset(Zwischenlauf.Wert0, 0, sizeof Zwischenlauf.Wert0);
    Wert26411[sizeof Wert26411 - 1] = 0;
    ListenKopieren(o);
    upgrade::NeuVerknuepfen(*this);
}

image::Lesestatus TProjektVersion23::Oeffnen(FILE* file, upgrade::TLesestelle* stelle)
{
    if (!upgrade::VarianteLesen(*this, file, stelle)) return image::Lesestatus::Abgeschnitten;
    // The flag at 126 of EN_15.00 and EN_16.00 files holds only together with the code 2 at 341.
    if (Wert126 != 0 && Wert341 != 2) Wert126 = 0;
    return image::Lesestatus::Gelesen;
}

image::Lesestatus TProjektVersion24::Oeffnen(FILE* file, upgrade::TLesestelle* stelle)
{
    return upgrade::VarianteLesen(*this, file, stelle) ? image::Lesestatus::Gelesen : image::Lesestatus::Abgeschnitten;
}

image::Lesestatus TProjektVersion25::Oeffnen(FILE* file, upgrade::TLesestelle* stelle)
{
    return upgrade::VarianteLesen(*this, file, stelle) ? image::Lesestatus::Gelesen : image::Lesestatus::Abgeschnitten;
}
