// The layouts of the wizards' records, with the defaults a new record has.

#include "guidesteps/Assistentendaten.h"

#include "core/LayoutRegister.h"

const image::LayoutVon<TAnlageWizardDaten>& TAnlageWizardDaten::ImageLayout()
{
    using R = TAnlageWizardDaten;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Reserve>(0), image::F<&R::Anlage>(2),        image::F<&R::q_EplusW>(6),
        image::F<&R::q_h>(14),    image::F<&R::Q_PZulaessig>(22), image::F<&R::A_N>(30),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}
[[maybe_unused]] static const bool anlageEingetragen = image::Registrieren<TAnlageWizardDaten>();
TAnlageWizardDaten::TAnlageWizardDaten() { ImageLayout().Vorgaben(*this); }

const image::LayoutVon<THuellflaechenDaten>& THuellflaechenDaten::ImageLayout()
{
    using R = THuellflaechenDaten;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Name>(0, ""),
        image::F<&R::Fassadentyp>(30),
        image::F<&R::Orientierung>(32),
        image::F<&R::Neigung>(34, 90.0),
        image::F<&R::Sonnenschutz1>(42, "Ohne Sonnenschutzvorrichtungen"),
        image::F<&R::F_C1>(123, 1.0),
        image::F<&R::Sonnenschutz2>(131, "Ohne Sonnenschutzvorrichtungen"),
        image::F<&R::F_C>(212, 1.0),
        image::F<&R::F_h>(220, 0.9),
        image::F<&R::F_o>(228, 1.0),
        image::F<&R::F_f>(236, 1.0),
        image::F<&R::Verschattungseingaben>(244),
        image::F<&R::ZaehltVorgabe>(268, 1),
        image::F<&R::IstFassade>(269),
        image::F<&R::Vorhangfassade>(270),
        image::F<&R::VorhangfassadeZusatz>(271),
        image::F<&R::AnforderungAusgenommen>(272),
        image::F<&R::VorhangfassadeErsetzt>(273),
        image::F<&R::FuellungErsetzt>(274),
        image::F<&R::VorhangfassadeSonderverglasung>(275),
        image::F<&R::U_Vorhangfassade>(276),
        image::F<&R::FensterUebernehmen>(284),
        image::F<&R::Erdreichart>(285),
        image::F<&R::Reserve843>(287, 4),
        image::F<&R::Erdreichtext>(289, ""),
        image::F<&R::Reserve895>(339, 2.0),
        image::F<&R::Reserve903>(347, 2.0),
        image::F<&R::F_xErhoehen>(355),
        image::F<&R::BodenplatteVarianten>(356),
        image::F<&R::Reserve913>(357),
        image::F<&R::Perimeter>(365),
        image::F<&R::Erdreichwerte>(373),
        image::F<&R::Reserve961>(405),
        image::F<&R::Erdreichwerte2>(407),
        image::F<&R::Reserve987>(431, 0.02),
        image::F<&R::Erdreichwerte3>(439),
        image::F<&R::FlaecheBodenplatte>(455),
        image::F<&R::Reserve1139>(463, 0.3),
        image::F<&R::Reserve1147>(471),
        image::F<&R::Kellermerker>(495),
        image::F<&R::Perimeterdaemmung>(496),
        image::F<&R::TrennwandZaehlt>(497),
        image::F<&R::Unbeheiztart>(499),
        image::F<&R::GlasvorbauVerglasung>(501, 2),
        image::F<&R::GlasvorbauMerker>(503),
        image::F<&R::GlasvorbauWert1>(504),
        image::F<&R::GlasvorbauWert2>(512, 0.5),
        image::F<&R::GlasvorbauF_S>(520, 1.0),
        image::F<&R::GlasvorbauF_C>(528, 1.0),
        image::F<&R::GlasvorbauWert3>(536),
        image::F<&R::GlasvorbauRahmenanteil>(544, 30.0),
        image::F<&R::GlasvorbauWert4>(552),
        image::F<&R::GlasvorbauVerglasungText>(560, "W\xE4rmeschutzverglasung"),
        image::F<&R::Glasvorbau_g>(641, 0.6),
        image::F<&R::GlasvorbauBodenflaeche>(649),
        image::F<&R::GlasvorbauWert5>(657),
        image::F<&R::Bodenoberflaeche>(665, "gedeckter Anstrich"),
        image::F<&R::AlphaBoden>(746, 0.6),
        image::F<&R::Wandoberflaeche>(754, "heller Anstrich"),
        image::F<&R::AlphaWand>(835, 0.4),
        image::F<&R::Reserve>(843),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}
[[maybe_unused]] static const bool huelleEingetragen = image::Registrieren<THuellflaechenDaten>();
THuellflaechenDaten::THuellflaechenDaten() { ImageLayout().Vorgaben(*this); }

const image::LayoutVon<TPauschalDaten>& TPauschalDaten::ImageLayout()
{
    using R = TPauschalDaten;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Anzahl>(0), image::F<&R::Art>(2),   image::F<&R::Text>(202, ""),
        image::F<&R::U>(20202),  image::F<&R::g>(21002),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}
[[maybe_unused]] static const bool pauschalEingetragen = image::Registrieren<TPauschalDaten>();
TPauschalDaten::TPauschalDaten() { ImageLayout().Vorgaben(*this); }

const image::LayoutVon<TBauteilAnforderungDaten>& TBauteilAnforderungDaten::ImageLayout()
{
    using R = TBauteilAnforderungDaten;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Massnahmen>(0),    image::F<&R::FensterMassnahmen>(26), image::F<&R::FensterWert1>(29),
        image::F<&R::FensterWert2>(33), image::F<&R::Aussentuer>(37),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}
[[maybe_unused]] static const bool anforderungEingetragen = image::Registrieren<TBauteilAnforderungDaten>();
TBauteilAnforderungDaten::TBauteilAnforderungDaten() { ImageLayout().Vorgaben(*this); }

const image::LayoutVon<TKorrekturDaten>& TKorrekturDaten::ImageLayout()
{
    using R = TKorrekturDaten;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::LuftspaltKorrektur>(0),
        image::F<&R::LuftspaltStufe>(1),
        image::F<&R::Schichtnamen>(3, ""),
        image::F<&R::AnzahlSchichten>(2003),
        image::F<&R::LuftspaltSchicht>(2005),
        image::F<&R::BefestigungKorrektur>(2007),
        image::F<&R::BefestigungVerfahren>(2008),
        image::F<&R::BefestigungFaktor1>(2012),
        image::F<&R::BefestigungFaktor2>(2020),
        image::F<&R::BefestigungSchicht>(2028),
        image::F<&R::BefestigungDurchgehend>(2030),
        image::F<&R::LambdaBefestigung>(2031),
        image::F<&R::AnzahlBefestigung>(2039),
        image::F<&R::QuerschnittBefestigung>(2047),
        image::F<&R::LaengeBefestigung>(2055),
        image::F<&R::Befestigung2003Korrektur>(2063),
        image::F<&R::Reserve1394>(2064),
        image::F<&R::Alpha2003>(2066),
        image::F<&R::Anzahl2003>(2074),
        image::F<&R::Lambda2003>(2082),
        image::F<&R::Querschnitt2003>(2090),
        image::F<&R::UmkehrdachKorrektur>(2098),
        image::F<&R::Niederschlag>(2099),
        image::F<&R::Abflussfaktor>(2107),
        image::F<&R::FaktorX>(2115),
        image::F<&R::FaktorFX>(2123),
        image::F<&R::RUmkehrdachDaemmung>(2131),
        image::F<&R::FXDirekt>(2139),
        image::F<&R::ZusatzKorrektur>(2140),
        image::F<&R::DeltaUZusatz>(2141),
        image::F<&R::ZusatzKorrekturText>(2149, ""),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}
[[maybe_unused]] static const bool korrekturEingetragen = image::Registrieren<TKorrekturDaten>();
TKorrekturDaten::TKorrekturDaten() { ImageLayout().Vorgaben(*this); }

const image::LayoutVon<TRaumWizardDaten>& TRaumWizardDaten::ImageLayout()
{
    using R = TRaumWizardDaten;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Name>(0, ""),
        image::F<&R::Raumtext>(30, ""),
        image::F<&R::Berechnet>(2077),
        image::F<&R::A_HF>(2078),
        image::F<&R::OrientierungZuschlag>(2086),
        image::F<&R::Bauart>(2087),
        image::F<&R::Nachtlueftung>(2089),
        image::F<&R::Sonnenschutzwahl>(2090),
        image::F<&R::SonnenschutzG04>(2092),
        image::F<&R::Antwort>(2093),
        image::F<&R::Hinweistext>(2095, ""),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}
[[maybe_unused]] static const bool raumEingetragen = image::Registrieren<TRaumWizardDaten>();
TRaumWizardDaten::TRaumWizardDaten() { ImageLayout().Vorgaben(*this); }

const image::LayoutVon<TRaumA1WizardDaten>& TRaumA1WizardDaten::ImageLayout()
{
    using R = TRaumA1WizardDaten;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Name>(0, ""),
        image::F<&R::Raumtext>(30, ""),
        image::F<&R::Berechnet>(2077),
        image::F<&R::A_G>(2078),
        image::F<&R::A_AW>(2086),
        image::F<&R::A_D>(2094),
        image::F<&R::Bauart>(2102),
        image::F<&R::Nachtlueftung>(2104),
        image::F<&R::Sonnenschutzwahl>(2105),
        image::F<&R::SonnenschutzG04>(2107),
        image::F<&R::Antwort>(2108),
        image::F<&R::Hinweistext>(2110, ""),
        image::F<&R::EntwurfA1>(4157),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}
[[maybe_unused]] static const bool raumA1Eingetragen = image::Registrieren<TRaumA1WizardDaten>();
TRaumA1WizardDaten::TRaumA1WizardDaten() { ImageLayout().Vorgaben(*this); }

const image::LayoutVon<TFensterWizardDaten>& TFensterWizardDaten::ImageLayout()
{
    using R = TFensterWizardDaten;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Name>(0, ""),     image::F<&R::g>(30),   image::F<&R::Orientierung>(38),
        image::F<&R::Neigung>(40),     image::F<&R::F_F>(48), image::F<&R::A_w>(56),
        image::F<&R::Sonnenschutz>(64, ""), image::F<&R::F_C>(145),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}
[[maybe_unused]] static const bool swFensterEingetragen = image::Registrieren<TFensterWizardDaten>();
TFensterWizardDaten::TFensterWizardDaten() { ImageLayout().Vorgaben(*this); }

const image::LayoutVon<TFensterA1WizardDaten>& TFensterA1WizardDaten::ImageLayout()
{
    using R = TFensterA1WizardDaten;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Name>(0, ""),     image::F<&R::g>(30),           image::F<&R::Orientierung>(38),
        image::F<&R::Neigung>(40),     image::F<&R::Dachfenster>(48), image::F<&R::A_w>(49),
        image::F<&R::Sonnenschutz>(57, ""), image::F<&R::F_C>(138),   image::F<&R::EntwurfA1>(146),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}
[[maybe_unused]] static const bool swFensterA1Eingetragen = image::Registrieren<TFensterA1WizardDaten>();
TFensterA1WizardDaten::TFensterA1WizardDaten() { ImageLayout().Vorgaben(*this); }

const image::LayoutVon<TKfWCO2Daten>& TKfWCO2Daten::ImageLayout()
{
    using R = TKfWCO2Daten;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Modus>(0),
        image::F<&R::Varianten>(4),
        image::F<&R::Traeger>(8, -1),
        image::F<&R::Traegername>(20, ""),
        image::F<&R::Deckungsanteil>(320),
        image::F<&R::Faktor>(368),
        image::F<&R::Solaranlage>(416),
        image::F<&R::GutschriftAnrechnen>(418),
        image::F<&R::GutschriftWert>(420),
        image::F<&R::Text>(436, ""),
        image::F<&R::Variantennamen>(4530, ""),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}
[[maybe_unused]] static const bool kfwEingetragen = image::Registrieren<TKfWCO2Daten>();
TKfWCO2Daten::TKfWCO2Daten() { ImageLayout().Vorgaben(*this); }

const image::LayoutVon<TVerschattungDaten>& TVerschattungDaten::ImageLayout()
{
    using R = TVerschattungDaten;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Text1>(0, ""), image::F<&R::Wert1>(81),     image::F<&R::Text2>(89, ""),
        image::F<&R::F_C>(170),     image::F<&R::Faktoren>(178), image::F<&R::Werte>(202),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}
[[maybe_unused]] static const bool verschattungEingetragen = image::Registrieren<TVerschattungDaten>();
TVerschattungDaten::TVerschattungDaten() { ImageLayout().Vorgaben(*this); }

const image::LayoutVon<TKorrekturUwDaten>& TKorrekturUwDaten::ImageLayout()
{
    using R = TKorrekturUwDaten;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Schalter1>(0, 1), image::F<&R::Schalter2>(2, 1), image::F<&R::Stufe>(4),
        image::F<&R::Eigen>(6),        image::F<&R::EigenWert>(7),    image::F<&R::Text>(15, ""),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}
[[maybe_unused]] static const bool korrekturUwEingetragen = image::Registrieren<TKorrekturUwDaten>();
TKorrekturUwDaten::TKorrekturUwDaten() { ImageLayout().Vorgaben(*this); }


const image::LayoutVon<TEnergietraegerDaten>& TEnergietraegerDaten::ImageLayout()
{
    using R = TEnergietraegerDaten;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Modus>(0),
        image::F<&R::ProjektEinheit>(4),
        image::F<&R::ProjektHeizwert>(92),
        image::F<&R::ProjektPreis>(268),
        image::F<&R::BibliothekEinheit>(444),
        image::F<&R::BibliothekHeizwert>(532),
        image::F<&R::BibliothekPreis>(708),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}
[[maybe_unused]] static const bool energietraegerEingetragen = image::Registrieren<TEnergietraegerDaten>();
TEnergietraegerDaten::TEnergietraegerDaten() { ImageLayout().Vorgaben(*this); }

const image::LayoutVon<TEBAusweisDaten>& TEBAusweisDaten::ImageLayout()
{
    using R = TEBAusweisDaten;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Beigefuegt>(0),
        image::F<&R::WohnflaecheAngegeben>(4),
        image::F<&R::Wohnflaeche>(5),
        image::F<&R::BeheizungWahl>(13),
        image::F<&R::BeheizungText>(15),
        image::F<&R::WarmwasserWahl>(75),
        image::F<&R::WarmwasserText>(77),
        image::F<&R::ErneuerbareWahl>(127),
        image::F<&R::ErneuerbareText>(128),
        image::F<&R::ErneuerbareAnteil>(178),
        image::F<&R::Lueftung>(186),
        image::F<&R::LueftungText>(188),
        image::F<&R::Einzelnachweis>(238),
        image::F<&R::EinzelnachweisText>(239),
        image::F<&R::NachweiseBeigefuegt>(389),
        image::F<&R::Ausnahme>(390),
        image::F<&R::AusnahmeText>(391),
        image::F<&R::BescheideBeigefuegt>(541),
        image::F<&R::Befreiung>(542),
        image::F<&R::BefreiungText>(543),
        image::F<&R::BescheideBeigefuegt2>(693),
        image::F<&R::KfWProgramm>(694),
        image::F<&R::Geaendert>(696),
        image::F<&R::Heizwaermebilanz>(697),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}
[[maybe_unused]] static const bool ebAusweisEingetragen = image::Registrieren<TEBAusweisDaten>();
TEBAusweisDaten::TEBAusweisDaten() { ImageLayout().Vorgaben(*this); }
