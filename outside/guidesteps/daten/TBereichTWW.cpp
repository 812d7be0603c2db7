/*
 * Ties a hot-water plant area and its pipe sections to a packed byte image and gives a new area
 * its start values. Each ImageLayout holds a constant table of members and byte offsets;
 * defaulting, reading and writing go through it, so the order of members in memory does not shape
 * the stored bytes. Static initialisers register both layouts. The constructor applies the table's
 * start values first, then replaces those that differ between array elements or come from standard
 * data. The templates Bereich and Setzen of the settings record use the same layout to exchange
 * the input part.
 */
#include "guidesteps/TBereichTWW.h"

#include "core/LayoutRegister.h"

#include <cstring>

const image::LayoutVon<TBereichTWW::Leitung>& TBereichTWW::Leitung::ImageLayout()
{
    using R = TBereichTWW::Leitung;
    // U_Leitung comes before Laenge here, the reverse of their declaration. The last field starts
    // at 14 and takes 8 bytes, which gives the 22 bytes of the layout type.
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Vorhanden>(0, 1),
        image::F<&R::LeitungArt>(1),
        image::F<&R::LeitungInnen>(3, 1),
        image::F<&R::Eingabe4>(4),
        image::F<&R::Eingabe5>(5),
        image::F<&R::U_Leitung>(6, 0.2),
        image::F<&R::Laenge>(14),
    };
    // Static storage is needed because the caller receives a reference. Being constexpr, the
    // layout is also ready when another static initialiser asks for it.
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

// The flag only carries the call: initialising it runs the registration, and nothing reads its
// value.
[[maybe_unused]] static const bool leitungEingetragen = image::Registrieren<TBereichTWW::Leitung>();

const image::LayoutVon<TBereichTWW>& TBereichTWW::ImageLayout()
{
    using R = TBereichTWW;
    // The rows follow one another without gaps, and an array takes one row: DezentralAnteilB at
    // 2040 holds 4 x 8 bytes, so SpeicherB starts at 2072. The inputs end with KollektorArtB at
    // 2893 and 2894. That limit matters to the settings record, whose block is the 2893 bytes from
    // offset 2 up to, but not including, q_tw at 2895. The last emission record runs from 8670 to
    // the image size of 9445. A member with neither a row here nor an initialiser in the class
    // would stay indeterminate in a new area.
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Nummer>(0, -1),
        image::F<&R::Name>(2, ""),
        image::F<&R::AnteilFlaeche>(22),
        image::F<&R::Eingabe30>(30),
        image::F<&R::Eingabe32>(32),
        image::F<&R::Eingabe34>(34),
        image::F<&R::Eingabe36>(36),
        image::F<&R::Eingabe38>(38),
        image::F<&R::Eingabe39>(39),
        image::F<&R::Eingabe40>(40),
        image::F<&R::Eingabe44>(44),
        image::F<&R::Eingabe76>(76, 1),
        image::F<&R::Eingabe77>(77),
        image::F<&R::Speicherart>(79),
        image::F<&R::Eingabe81>(81),
        image::F<&R::Eingabe82>(82),
        image::F<&R::Energietraeger1>(84),
        image::F<&R::f_p1>(86),
        image::S<&R::Emissionen1>(94),
        image::F<&R::Eingabe869>(869, 1),
        image::F<&R::Eingabe870>(870),
        image::F<&R::Eingabe872>(872),
        image::F<&R::Eingabe874>(874),
        image::F<&R::Eingabe876>(876),
        image::F<&R::Eingabe877>(877),
        image::F<&R::Eingabe879>(879),
        image::F<&R::Eingabe881>(881),
        image::F<&R::DezentralTW>(882),
        image::S<&R::LeitungTW>(883),
        image::F<&R::P_Zirkulation>(949, 30.0),
        image::F<&R::SpeicherD>(957, 1),
        image::F<&R::SpeicherInnenD>(958),
        image::F<&R::SpeicherartD>(960),
        image::F<&R::q_B_S>(962, 2.2),
        image::F<&R::SpeicherKorrektur>(970),
        image::F<&R::P_Speicherladung>(971, 20.0),
        image::F<&R::P_Ladepumpe>(979, 55.0),
        image::F<&R::OhneLadepumpe>(987),
        image::F<&R::ErzeugerD>(988),
        image::F<&R::Eingabe990>(990, 3),
        image::F<&R::Energietraeger2>(992, 1),
        image::F<&R::f_p2>(994),
        image::S<&R::Emissionen2>(1002),
        image::F<&R::Eingabe1777>(1777, 1),
        image::F<&R::P_Kessel>(1778, 20.0),
        image::F<&R::eta_Kessel>(1786, 0.95),
        image::F<&R::q_B_Kessel>(1794, 0.013),
        image::F<&R::P_KesselHilfs>(1802, 0.2),
        image::F<&R::Eingabe1810>(1810),
        image::F<&R::Eingabe1811>(1811),
        image::F<&R::Eingabe1813>(1813),
        image::F<&R::Eingabe1815>(1815),
        image::F<&R::COP_TW>(1816, 3.8),
        image::F<&R::COP_Faktor>(1824, 1.0),
        image::F<&R::KellerluftFaktor>(1832, 0.6),
        image::F<&R::Q_TW_Abzug>(1840),
        image::F<&R::Luftvolumen>(1848),
        image::F<&R::eta_Gasspeicher>(1912, 0.82),
        image::F<&R::SolarD>(1920),
        image::F<&R::Eingabe1921>(1921),
        image::F<&R::Eingabe1922>(1922),
        image::F<&R::Eingabe1924>(1924),
        image::F<&R::KollektorKennwert>(1926),
        image::F<&R::A_Kollektor>(1966, 6.0),
        image::F<&R::NeigungIndex>(1974, 2),
        image::F<&R::AusrichtungIndex>(1976, 2),
        image::F<&R::V_Solar>(1978, 250.0),
        image::F<&R::P_Solarpumpe>(1986, 40.0),
        image::F<&R::t_Solarpumpe>(1994, 1750.0),
        image::F<&R::Neigung>(2002, 40.0),
        image::F<&R::V_Speicher>(2010, 250.0),
        image::F<&R::q_B_Solar>(2018, 2.2),
        image::F<&R::VerteilungArtB>(2026),
        image::F<&R::ZirkulationB>(2028),
        image::F<&R::VerteilungInnenB>(2030),
        image::F<&R::BegleitheizungB>(2032),
        image::F<&R::AnschlussKurz>(2033),
        image::F<&R::BaualtersklasseLeitung>(2034),
        image::F<&R::DezentralB>(2036),
        image::F<&R::DezentralAnteilB>(2040),
        image::F<&R::SpeicherB>(2072, 1),
        image::F<&R::SpeicherAussenB>(2073),
        image::F<&R::SpeicherartB>(2075),
        image::F<&R::V_SpeicherB>(2077),
        image::F<&R::SpeicherKlasseIndirekt>(2085),
        image::F<&R::SpeicherKlasseElektrisch>(2087),
        image::F<&R::SpeicherKlasseGas>(2089),
        image::F<&R::ErzeugerB>(2091, 2),
        image::F<&R::WPVarianteB>(2093),
        image::F<&R::WPOptionB>(2095),
        image::F<&R::Eingabe2097>(2097),
        image::F<&R::Eingabe2099>(2099),
        image::F<&R::Eingabe2100>(2100),
        image::F<&R::Eingabe2102>(2102),
        image::F<&R::Eingabe2104>(2104),
        image::F<&R::Energietraeger3>(2106, 1),
        image::F<&R::f_p3>(2108),
        image::S<&R::Emissionen3>(2116),
        image::F<&R::Eingabe2891>(2891, 1),
        image::F<&R::SolarB>(2892),
        image::F<&R::KollektorArtB>(2893),
        image::F<&R::q_tw>(2895),
        image::F<&R::q_TW_ce>(2903),
        image::F<&R::q_TW_d>(2911),
        image::F<&R::q_TW_s>(2919),
        image::F<&R::q_TW_Erzeugung>(2927),
        image::F<&R::q_h_TW_d>(2935),
        image::F<&R::q_h_TW_s>(2943),
        image::F<&R::q_h_TW>(2951),
        image::F<&R::alpha_TW>(2959),
        image::F<&R::e_TW>(2983),
        image::F<&R::q_TWE>(3007),
        image::F<&R::f_p_TW>(3031),
        image::F<&R::q_TWP>(3055),
        image::S<&R::EmissionenErzeuger>(3079),
        image::F<&R::Q_TWE_i>(5404),
        image::F<&R::q_TWE_Summe>(5428),
        image::F<&R::q_TWP_Summe>(5436),
        image::S<&R::EmissionenErgebnis>(5444),
        image::F<&R::TraegerTW>(7769),
        image::F<&R::q_TW_ce_HE>(7775),
        image::F<&R::q_TW_d_HE>(7783),
        image::F<&R::q_TW_s_HE>(7791),
        image::F<&R::q_TW_g_HE>(7799),
        image::F<&R::q_TW_g_HE_anteilig>(7823),
        image::F<&R::q_TW_HE>(7847),
        image::F<&R::f_p_Hilfsenergie>(7855),
        image::F<&R::q_TW_HE_P>(7863),
        image::F<&R::Q_TWE>(7871),
        image::F<&R::Q_TW_HE>(7879),
        image::F<&R::Q_TWP>(7887),
        image::S<&R::EmissionenSumme>(7895),
        image::S<&R::EmissionenHilfsenergie>(8670),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TBereichTWW>();

TBereichTWW::TBereichTWW()
{
    // Must come first, since it would overwrite the values set below. The members outside the
    // image have no row and get their values from their initialisers in the class.
    ImageLayout().Vorgaben(*this);
    // Replaces the empty name from the table.
    image::SetField(Name, anlagenbereich::Standardname());
    // Runs after the defaults because the carrier codes come from the table; sources 2 and 3 start
    // with code 1 there.
    QuelleVoreinstellen(Energietraeger1, f_p1, Emissionen1);
    QuelleVoreinstellen(Energietraeger2, f_p2, Emissionen2);
    QuelleVoreinstellen(Energietraeger3, f_p3, Emissionen3);
    // The product of each pair is what counts: 5.5, 5.5, 8.25 and 18.0.
    const double luft[4][2] = {{10.0, 0.55}, {10.0, 0.55}, {15.0, 0.55}, {15.0, 1.2}};
    // The size is taken from the local array, 4 x 2 x 8 = 64 bytes, so both arrays must keep the
    // same shape.
    std::memcpy(Luftvolumen, luft, sizeof luft);
    // In the order k1 to k5; the 40 bytes fill KollektorKennwert exactly.
    const double kollektor[5] = {0.77, 3.5, 0.02, 0.9, 6.4};
    std::memcpy(KollektorKennwert, kollektor, sizeof kollektor);
    // A branch line of 30 m and a circulation line of 15 m inside the envelope, and a
    // trace-heated line of 15 m outside it: the sections a new record holds.
    LeitungTW[0] = {true, 0, true, 30.0, 0.2, 0, 0};
    // The values follow the declaration order, so the length of 15.0 stands before the coefficient
    // of 0.2. Both are doubles, so the compiler would not notice a swap. The last two values are
    // Eingabe4 and Eingabe5; Eingabe5 is 1 here and in the next section, but 0 in the first.
    LeitungTW[1] = {true, 1, true, 15.0, 0.2, 0, 1};
    // This section lies at 883 + 2 x 22 = 927 in the image. Its false replaces the inside flag's
    // table default of 1.
    LeitungTW[2] = {true, 2, false, 15.0, 0.2, 0, 1};
}
