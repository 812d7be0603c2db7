/*
 * Ties the members of a ventilation area to fixed byte offsets in its stored image and builds a
 * new area from the same tables. Each table entry pairs a member with its offset and, where one is
 * given, a start value, so storage format and defaults are kept in one place. The constructor
 * applies those defaults first and then sets what the table leaves open: the name, the carrier
 * data, the coefficients and the first duct sections. A static initializer registers the record
 * type at program start.
 */
#include "guidesteps/TBereichLA.h"

#include "core/LayoutRegister.h"

// The fields fill the 21 bytes without a gap: 1 + 2 + 2 + 8 + 8, so L_Kanal at 13 ends at 21. In
// memory the compiler may pad the struct, so its sizeof must not be used as the image size.
const image::LayoutVon<TBereichLA::Kanalabschnitt>& TBereichLA::Kanalabschnitt::ImageLayout()
{
    using R = TBereichLA::Kanalabschnitt;
    // The first number is the image offset, the optional second one the default: LuftKlasse lies
    // at byte 1 and starts at 2, U_Kanal at byte 5 and starts at 0.45.
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Vorhanden>(0),
        image::F<&R::LuftKlasse>(1, 2),
        image::F<&R::KanalLage>(3),
        image::F<&R::U_Kanal>(5, 0.45),
        image::F<&R::L_Kanal>(13),
    };
    // Static storage keeps the returned reference valid after the call, and constexpr has the
    // table ready before any dynamic initializer runs.
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

// The offsets are packed and run up to 9247: the last block starts at 8472 and takes 775 bytes,
// the same size as Emissionen1 from 94 to 869. The members from WRG to HilfsArtMitWUT have no
// entry here and keep their initializers from the class.
const image::LayoutVon<TBereichLA>& TBereichLA::ImageLayout()
{
    using R = TBereichLA;
    // An offset must equal the previous offset plus the previous field's size. Kanal shows it for
    // an array: 3412 + 5 x 21 = 3517, where Uebergabe1B begins. Widening one field would shift
    // everything behind it and make images already written unreadable.
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Nummer>(0, -1),
        image::F<&R::Name>(2, ""),
        image::F<&R::AnteilFlaeche>(22),
        image::F<&R::AnteilLueftung>(30, 100.0),
        image::F<&R::Eingabe38>(38),
        image::F<&R::Eingabe40>(40),
        image::F<&R::Eingabe42>(42),
        image::F<&R::Eingabe44>(44),
        image::F<&R::AnlagenArt>(46),
        image::F<&R::Eingabe48>(48),
        image::F<&R::Eingabe56>(56),
        image::F<&R::Eingabe64>(64, 100.0),
        image::F<&R::LuftwechselStufe>(72),
        image::F<&R::UebertragerArt>(74),
        image::F<&R::Eingabe76>(76),
        image::F<&R::Eingabe78>(78),
        image::F<&R::Eingabe80>(80),
        image::F<&R::Ventilatorart>(81),
        image::F<&R::Eingabe83>(83),
        image::F<&R::Energietraeger1>(84, 18),
        image::F<&R::f_p1>(86),
        image::S<&R::Emissionen1>(94),
        image::F<&R::Eingabe869>(869, 1),
        image::F<&R::Eingabe870>(870),
        image::F<&R::Eingabe871>(871, 1),
        image::F<&R::LuftErzeuger>(873, 13),
        image::F<&R::Energietraeger2>(875, 18),
        image::F<&R::f_p2>(877),
        image::S<&R::Emissionen2>(885),
        image::F<&R::Eingabe1660>(1660, 1),
        image::F<&R::Uebergabe1D>(1661),
        image::F<&R::AuslaesseD>(1663),
        image::F<&R::RegelungD>(1665),
        image::F<&R::AnlagenArtD>(1667),
        image::F<&R::n_LuftD>(1669, 0.4),
        image::F<&R::P_Abluftventilator>(1677, 0.3),
        image::F<&R::P_ZusatzAbluft>(1685),
        image::F<&R::P_WPspezifisch>(1693, 6.0),
        image::F<&R::COP_WP>(1701, 3.8),
        image::F<&R::WPKlasse>(1709, 3),
        image::F<&R::WPAbzug>(1711),
        image::F<&R::Energietraeger3>(1712, 18),
        image::F<&R::f_p3>(1714),
        image::S<&R::Emissionen3>(1722),
        image::F<&R::Eingabe2497>(2497, 1),
        image::F<&R::P_WPVorgegeben>(2498, 1),
        image::F<&R::P_WPEingabe>(2499, 10.0),
        image::F<&R::P_WPTeil1>(2507, 5.2),
        image::F<&R::P_WPTeil2>(2515, 1.7),
        image::F<&R::P_WPFaktor>(2523),
        image::F<&R::COP_WP3>(2531),
        image::F<&R::WPKlasse3>(2555, 3),
        image::F<&R::WPAbzug3>(2557),
        image::F<&R::Energietraeger4>(2558, 18),
        image::F<&R::f_p4>(2560),
        image::S<&R::Emissionen4>(2568),
        image::F<&R::Eingabe3343>(3343, 1),
        image::F<&R::eta_WUET>(3344, 0.6),
        image::F<&R::P_Ventilator>(3352, 0.5),
        image::F<&R::P_ZusatzVentilator>(3360),
        image::F<&R::WUETNachweis1>(3368, 1),
        image::F<&R::WUETNachweis2>(3369, 1),
        image::F<&R::VentilatorArtD>(3370),
        image::F<&R::VentilatorNachweis>(3372, 1),
        image::F<&R::VentilatorFaktor>(3373, 1.0),
        image::F<&R::VentilatorStufe>(3381),
        image::F<&R::Eingabe3383>(3383),
        image::F<&R::LuftheizungD>(3391),
        image::F<&R::LuftheizungArt>(3392),
        image::F<&R::theta_Zuluft>(3394, 45.0),
        image::F<&R::eta_Luftheizung>(3402, 0.5),
        image::F<&R::LuftheizungHA>(3410),
        image::S<&R::Kanal>(3412),
        image::F<&R::Uebergabe1B>(3517),
        image::F<&R::AuslaesseB>(3519),
        image::F<&R::RegelungB>(3521),
        image::F<&R::KanalLageB>(3523),
        image::F<&R::KanalLage2B>(3525),
        image::F<&R::AnlagenArtB>(3527),
        image::F<&R::n_LuftB>(3529, 0.4),
        image::F<&R::VentilatorArtB>(3537),
        image::F<&R::LuftheizungB>(3539),
        image::F<&R::WPAbzugB>(3540),
        image::F<&R::Energietraeger5>(3541, 18),
        image::F<&R::f_p5>(3543),
        image::S<&R::Emissionen5>(3551),
        image::F<&R::Eingabe4326>(4326, 1),
        image::F<&R::HGTAnlage>(4327),
        image::F<&R::n_Anlage>(4335),
        image::F<&R::f_WUET>(4343),
        image::F<&R::q_L_Gutschrift>(4351),
        image::F<&R::q_L_WRG>(4359),
        image::F<&R::q_L_Erzeuger>(4367),
        image::F<&R::q_L_d>(4375),
        image::F<&R::q_L_ce>(4383),
        image::F<&R::q_L_Korrektur>(4391),
        image::F<&R::q_h_L>(4399),
        image::F<&R::e_L_WRG>(4407),
        image::F<&R::e_L_Erzeuger>(4415),
        image::F<&R::q_LE_WRG>(4423),
        image::F<&R::q_LE_Erzeuger>(4431),
        image::F<&R::q_LE>(4439),
        image::F<&R::f_p_L_WRG>(4447),
        image::F<&R::f_p_L_Erzeuger>(4455),
        image::S<&R::EmissionenErzeuger>(4463),
        image::F<&R::q_LP_WRG>(6013),
        image::F<&R::q_LP_Erzeuger>(6021),
        image::F<&R::q_LP>(6029),
        image::F<&R::Q_LE_WRG>(6037),
        image::F<&R::Q_LE_Erzeuger>(6045),
        image::S<&R::EmissionenErgebnis>(6053),
        image::F<&R::TraegerL>(7603),
        image::F<&R::WRGKopie>(7607),
        image::F<&R::LuftheizungKopie>(7608),
        image::F<&R::q_L_HE_Teile>(7609),
        image::F<&R::q_L_HE>(7649),
        image::F<&R::f_p_Hilfsenergie>(7657),
        image::F<&R::q_L_HE_P>(7665),
        image::F<&R::Q_LE>(7673),
        image::F<&R::Q_L_HE>(7681),
        image::F<&R::Q_LP>(7689),
        image::S<&R::EmissionenSumme>(7697),
        image::S<&R::EmissionenHilfsenergie>(8472),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

// Nothing reads the flag; it exists so that its initializer performs the registration, hence
// maybe_unused.
[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TBereichLA>();

TBereichLA::TBereichLA()
{
    // Has to come first, because the statements below replace some of these defaults and build on
    // others.
    ImageLayout().Vorgaben(*this);
    // Replaces the empty text that the table gives for Name.
    image::SetField(Name, anlagenbereich::Standardname());
    // The carrier code is already 18 from the table at this point; the factor and emission preset
    // are filled to match it. The same holds for the four sources that follow.
    QuelleVoreinstellen(Energietraeger1, f_p1, Emissionen1);
    QuelleVoreinstellen(Energietraeger2, f_p2, Emissionen2);
    QuelleVoreinstellen(Energietraeger3, f_p3, Emissionen3);
    QuelleVoreinstellen(Energietraeger4, f_p4, Emissionen4);
    QuelleVoreinstellen(Energietraeger5, f_p5, Emissionen5);
    // The table entry for this array carries no default, so the three elements are set one by one.
    COP_WP3[0] = 3.0, COP_WP3[1] = 3.3, COP_WP3[2] = 3.5;
    // The first two duct sections of a new area are there (the rest at the record's default).
    Kanal[0].Vorhanden = 1, Kanal[0].L_Kanal = 14.0;
    // Differs from section 0 in air class, 3 instead of the default 2, and in length; U_Kanal
    // stays at 0.45 in both.
    Kanal[1].Vorhanden = 1, Kanal[1].LuftKlasse = 3, Kanal[1].L_Kanal = 11.5;
}
