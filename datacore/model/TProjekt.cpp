/*
 * Builds, copies and empties a project variant, and keeps the links between its placements and
 * their types. The field table covers the plain values, whereas the climate object, the lists and
 * a few further members are created or copied by hand. A new project gets its defaults first and
 * then its climate object and one plant area of each kind, because the climate object is made from
 * fields that the defaults fill. A copy duplicates the list elements and finally redirects every
 * placement to the copy's own types. The small functions at the end turn stored selections into
 * indices and codes that are within range.
 */
#include "model/TProjekt.h"

#include "core/LayoutRegister.h"
#include "model/TBereichHA.h"
#include "model/TBereichLA.h"
#include "model/TBereichTWW.h"
#include "model/TPFenster.h"
#include "model/TRFenster.h"
#include "model/TSWFenster.h"
#include "model/TSWRaum.h"
#include "normtables/Primaerenergiefaktor.h"
#include "normtables/TMeteorologischeDaten.h"
#include "texte/DatacoreIds.h"
#include "texte/DatacoreTexte.h"
#include "win/StringTable.h"

// New plant areas take their name from datacore's texts, wherever they are made.
[[maybe_unused]] static const bool bereichsnameEingetragen = [] {
    // A function is handed over instead of a text, so that the text can be looked up when a name
    // is needed and not while static objects are still being initialised. The surrounding lambda
    // returns a value only so that the call can run as the initialiser of a constant.
    anlagenbereich::SetStandardname([] { return DatacoreText(IDS_UNBENANNT); });
    return true;
}();

// Describes the plain fields once for defaults and copying, so a field missing here is skipped by
// both the constructors' Vorgaben and Kopieren. The table is a constant expression and therefore
// complete whenever it is asked for, even during static initialisation.
const image::LayoutVon<TProjekt>& TProjekt::ImageLayout()
{
    using R = TProjekt;
    // Offsets are packed and must stay as they are. The members called Wert or Text with a number
    // carry their offset in the name, which makes a shift easy to notice. Entries made with S are
    // members that are records themselves: each emission record takes 775 bytes, as the step from
    // 12189 to 12964 shows, so a change of its size would move everything behind it. The monthly
    // results take 112 bytes, room for 14 doubles: Q_i runs from 25253 to 25365. The gap at 25057
    // covers 76 bytes up to Verfahrensindex at 25133.
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Name>(0),
        image::F<&R::Nummer>(30),
        image::F<&R::NaechsteFensterNummer>(32),
        image::F<&R::NaechsteBauteilNummer>(34),
        image::F<&R::NaechsteSWFensterNummer2001>(36),
        image::F<&R::NaechsteSWFensterNummer2003>(38),
        image::F<&R::ArtVorhanden>(40),
        image::F<&R::Fensterflaeche>(60),
        image::F<&R::FensterflaecheFassaden>(68),
        image::F<&R::BauteilflaecheFassaden>(76),
        image::F<&R::Bauteilflaeche>(84),
        image::F<&R::Huellflaeche>(92),
        image::F<&R::V_e>(100),
        image::F<&R::V_Luft>(108),
        image::F<&R::V_LuftEingegeben>(116),
        image::F<&R::Fensterflaechenanteil>(118),
        image::F<&R::VereinfachtesVerfahrenGewuenscht>(126),
        image::F<&R::VereinfachtesVerfahrenMoeglich>(127),
        image::F<&R::VereinfachtesVerfahren>(128),
        image::F<&R::BestandSpezifisch>(129),
        image::F<&R::SpezWaermeverlust>(130),
        image::F<&R::SWZuPruefen>(138),
        image::F<&R::NachweisErfuellt>(139, 1),
        image::F<&R::EnEVErfuellt>(140, 1),
        image::F<&R::Vorhangfassaden>(141),
        image::F<&R::Fugendurchlaessigkeit>(143),
        image::F<&R::MindestwaermeschutzRollladenkasten>(145),
        image::F<&R::Wert147>(147),
        image::F<&R::Mindestwaermeschutz>(151),
        image::F<&R::Bauteilanforderungen>(153),
        image::F<&R::SW2001Erfuellt>(155, 1),
        image::F<&R::SW2003Erfuellt>(156, 1),
        image::F<&R::SWErgebnis>(157),
        image::F<&R::PassivhausStatus>(159),
        image::F<&R::Wert165>(165),
        image::F<&R::MinFugenklasse>(171, 2),
        image::F<&R::Wert175>(175),
        image::F<&R::Fenster20Prozent>(191),
        image::F<&R::Rollladenkasten10Prozent>(192),
        image::F<&R::ZuschlagFuenfProzent>(193),
        image::F<&R::Dachgauben>(194),
        image::F<&R::ZuschlagA_Anzahl>(195),
        image::F<&R::DachgaubenWert>(199),
        image::F<&R::Kellerabgaenge>(207),
        image::F<&R::KellerabgaengeAnzahl>(208),
        image::F<&R::Heizkoerpernische50Prozent>(212),
        image::F<&R::WohnflaecheArt>(213),
        image::F<&R::Wohnflaeche>(215),
        image::F<&R::EnEVAusgabe>(223),
        image::F<&R::SonderfallAusgabe1>(225, 3),
        image::F<&R::Wert227>(227, 10000),
        image::F<&R::Wert231>(231),
        image::F<&R::Bestandsgebaeude>(235),
        image::F<&R::BestandMassnahme>(237),
        image::F<&R::AVePruefung>(239),
        image::F<&R::SanierungMinus>(240),
        image::F<&R::SanierungMinusStufe>(241),
        image::F<&R::Wert243>(243),
        image::F<&R::FesteFaktoren>(244),
        image::F<&R::Prozent_QP>(245),
        image::F<&R::Prozent_HT>(253),
        image::F<&R::Text261>(261),
        image::F<&R::Gebaeudetyp>(361),
        image::F<&R::Text363>(363),
        image::F<&R::Nutzung>(413),
        image::F<&R::Wert415>(415),
        image::F<&R::NormaleInnentemperatur>(417, 1),
        image::F<&R::OrientierungWest>(418),
        image::F<&R::WarmwasserElektrisch>(419),
        image::F<&R::BisDreiGeschosse>(420),
        image::F<&R::KleinesGebaeude>(421),
        image::F<&R::Sonderheizung>(422),
        image::F<&R::Wert424>(424),
        image::F<&R::Wert428>(428, 1),
        image::F<&R::Wert430>(430),
        image::F<&R::Waermespeicherfaehigkeit>(431, 50.0),
        image::F<&R::Wert439>(439),
        image::F<&R::c_wirk_NA>(440, 18.0),
        image::F<&R::Wert448>(448),
        image::F<&R::Wert450>(450),
        image::F<&R::Wert452>(452),
        image::F<&R::ErweiterungMin30m3>(456, 1),
        image::F<&R::ErweiterungUeber50>(457),
        image::F<&R::ErweiterungSonderfall>(458),
        image::F<&R::ErweiterungGesamtgebaeude>(459),
        image::F<&R::Wert461>(461),
        image::F<&R::MehrAlsZweiErneuerungen>(488),
        image::F<&R::KesselAustausch>(489),
        image::F<&R::Wert490>(490),
        image::F<&R::Tabellenverfahren>(494),
        image::F<&R::WaermebrueckenNachgewiesen>(496, 1),
        image::F<&R::WBVerfahren>(497),
        image::F<&R::H_WB_Detail1>(499),
        image::F<&R::Wert507>(507),
        image::F<&R::H_WB_Detail2>(509),
        image::F<&R::Wert517>(517),
        image::F<&R::Wert5517>(5517),
        image::F<&R::Wert7117>(7117),
        image::F<&R::Wert9117>(9117, -1),
        image::F<&R::Dichtheitsnachweis>(10717),
        image::F<&R::ErhoehterLuftwechsel>(10718),
        image::F<&R::FugenklasseZwei>(10719),
        image::F<&R::q_i_Eigen>(10720),
        image::F<&R::q_i_Eingabe>(10721),
        image::F<&R::SolareGewinneOpakerBauteile>(10729, 1),
        image::F<&R::TransparenteDaemmung>(10730, 1),
        image::F<&R::Passivhausanforderung>(10731),
        image::F<&R::PassivhausGrenzwert>(10732),
        image::F<&R::Niedrigenergieanforderung>(10740),
        image::F<&R::NiedrigenergieUnterschreitung>(10741),
        image::F<&R::Wert10749>(10749, 11),
        image::F<&R::Text10751>(10751),
        image::F<&R::Wert10811>(10811),
        image::F<&R::Text10813>(10813),
        image::F<&R::Wert10863>(10863),
        image::F<&R::Text10864>(10864),
        image::F<&R::Wert10914>(10914),
        image::F<&R::Wert10946>(10946),
        image::F<&R::Ausweisschalter1>(10948, 1),
        image::F<&R::Kesselanlage>(10949, 1),
        image::F<&R::Kesselbrennstoff>(10950, 1),
        image::F<&R::Kesselleistung>(10952, 1),
        image::F<&R::Wert10954>(10954),
        image::F<&R::Kesselausnahmen>(10955),
        image::F<&R::CEKennzeichnungErfuellt>(10960, 1),
        image::F<&R::NTBrennwertkessel>(10961, 1),
        image::F<&R::PrimaerenergieAusnahmeErfuellt>(10962, 1),
        image::F<&R::KesseldaemmungErfuellt>(10963),
        image::F<&R::VerteilungVorhanden>(10964),
        image::F<&R::VerteilungErfuellt>(10969),
        image::F<&R::Daemmstoff035Angewandt>(10975),
        image::F<&R::DaemmdickenVermindertAngewandt>(10976),
        image::F<&R::RohrleitungenVorhanden>(10977),
        image::F<&R::Daemmstoff035Erfuellt>(10978),
        image::F<&R::DaemmdickenVermindertErfuellt>(10979),
        image::F<&R::DaemmdickenTabelleErfuellt>(10980, 1),
        image::F<&R::Anlagenverfahren>(10981),
        image::F<&R::BeispielanlageNr>(10983),
        image::F<&R::Wert10985>(10985),
        image::F<&R::f_p_Bewertung>(10987),
        image::F<&R::CO2_Bewertung>(10995),
        image::F<&R::eP_AusserhalbBereich>(11003),
        image::F<&R::TabV_AusserhalbBereich>(11005),
        image::F<&R::Wert11007>(11007),
        image::F<&R::eP_Vorgabe>(11009),
        image::F<&R::ZuschlagProzent>(11017),
        image::F<&R::Wert11025>(11025, 90.0),
        image::F<&R::QP_Wahl>(11033),
        image::F<&R::Wert11035>(11035),
        image::F<&R::Text11083>(11083),
        image::F<&R::HeizwaermeQuelle>(12083),
        image::F<&R::Q_hAlternativ>(12085),
        image::F<&R::A_N_Vorgabe>(12086),
        image::F<&R::q_hVorgabe>(12094),
        image::F<&R::Heizgrenztemperatur>(12102, 10.0),
        image::F<&R::G_tAnlage>(12110, 2900.0),
        image::F<&R::HGTAnlage>(12118, 69.6),
        image::F<&R::t_HPAnlage>(12126, 185.0),
        image::F<&R::theta_e_HPAnlage>(12134, 5.0),
        image::F<&R::Wert12142>(12142),
        image::F<&R::AnlageNrBeiblatt1>(12156),
        image::F<&R::AnlageNrBeiblatt1Zusatz>(12160),
        image::F<&R::Wert12161>(12161),
        image::F<&R::AnlageNrBeiblatt2007>(12175),
        image::F<&R::TraegerCodeHeizung>(12179),
        image::F<&R::f_p_Heizung>(12181),
        image::S<&R::EmissionenHeizung>(12189),
        image::S<&R::EmissionenHeizungStrom>(12964),
        image::F<&R::Wert13739>(13739, 1),
        image::F<&R::Wert13740>(13740),
        image::S<&R::EmissionenKombination>(13746),
        image::S<&R::EmissionenKombinationStrom>(14521),
        image::F<&R::Wert15296>(15296, 1),
        image::F<&R::Wert15297>(15297),
        image::F<&R::Text15299>(15299),
        image::F<&R::Lueftungsanlage>(15349),
        image::F<&R::Wert15351>(15351),
        image::F<&R::WRGAngerechnet>(15353),
        image::F<&R::Anteil_LA>(15354, 100.0),
        image::F<&R::eta_WRG_Angabe>(15362, -1.0),
        image::F<&R::eta_WRG>(15370),
        image::F<&R::LA_BedingungA>(15378, 1),
        image::F<&R::LA_BedingungB>(15379, 1),
        image::F<&R::LA_BedingungC>(15380, 1),
        image::F<&R::WRGKennwerteErfuellt>(15381, 1),
        image::F<&R::NutzerBeeinflussungErfuellt>(15382, 1),
        image::F<&R::WRGVorrangErfuellt>(15383, 1),
        image::F<&R::Kuehlung>(15384),
        image::F<&R::Anteil_Kuehlung>(15386, 100.0),
        image::F<&R::ZaWaermebruecken>(15394),
        image::F<&R::ZaFugendurchlaessigkeit>(15396),
        image::F<&R::ZaCEKennzeichnung>(15398),
        image::F<&R::ZaNiedertemperaturkessel>(15400),
        image::F<&R::ZaPrimaerenergiebedarf>(15402),
        image::F<&R::ZaKesseldaemmung>(15404),
        image::F<&R::ZaHeizkessel>(15406),
        image::F<&R::ZaZentralheizung>(15408),
        image::F<&R::ZaUmwaelzpumpe>(15410),
        image::F<&R::ZaZirkulationspumpe>(15412),
        image::F<&R::ZaWarmwasserspeicher>(15414),
        image::F<&R::ZaRaumweiseRegelung>(15416),
        image::F<&R::ZaVerteilung>(15418),
        image::F<&R::ZaDaemmstoff035>(15420),
        image::F<&R::ZaDaemmdickenVermindert>(15422),
        image::F<&R::ZaDaemmdicken>(15424),
        image::F<&R::ZaRohrleitungen>(15426),
        image::F<&R::ZaDichtheit>(15428),
        image::F<&R::ZaZuluftKuehlung>(15430),
        image::F<&R::ZaLuftwechsel>(15432),
        image::F<&R::ZaWRGKennwerte>(15434),
        image::F<&R::ZaNutzerBeeinflussung>(15436),
        image::F<&R::ZaWRGVorrang>(15438),
        image::F<&R::ZaLueftung>(15440),
        image::F<&R::ZusatzinfoBestand>(15441),
        image::F<&R::ZusatzinfoWert1>(15442),
        image::F<&R::ZusatzinfoWert2>(15443),
        image::F<&R::ZusatzinfoWert3>(15444),
        image::F<&R::ZusatzinfoBestand2>(15446),
        image::F<&R::Ausweisschalter2>(15447),
        image::F<&R::MitHA>(15448, 1),
        image::F<&R::MitTWW>(15449, 1),
        image::F<&R::MitLA>(15450),
        image::F<&R::StromfaktorRegel>(15451),
        image::S<&R::EmissionenStrom>(15453),
        image::F<&R::EmissionenStromSchalter>(16228, 1),
        image::F<&R::f_p_Strom>(16229),
        image::F<&R::Speicherheizung80>(16237, 1),
        image::F<&R::ModusHA>(16238),
        image::F<&R::Wert16240>(16240),
        image::F<&R::ModusTWW>(16242),
        image::F<&R::Wert16244>(16244),
        image::F<&R::ModusLA>(16246),
        image::F<&R::Wert16248>(16248),
        image::F<&R::TabVText>(16250, "-"),
        image::F<&R::AnteilTextHA>(18290, "-"),
        image::F<&R::AnteilTextTWW>(18650, "-"),
        image::S<&R::Klima>(19010),
        image::S<&R::Temperaturen>(19222),
        image::F<&R::Wert19278>(19278, 20.0),
        image::F<&R::SWNachweisart>(19286),
        image::F<&R::Wert19288>(19288),
        image::F<&R::Text19292>(19292),
        image::F<&R::SommerKlimaregion>(19342, 1),
        image::F<&R::Wert19344>(19344, 1),
        image::F<&R::Abweichung1>(19346),
        image::F<&R::Abweichung2>(19348),
        image::F<&R::EigeneTemperaturen>(19350),
        image::F<&R::Text19454>(19454),
        image::F<&R::Wert19504>(19504),
        image::F<&R::EigeneStrahlung>(19506),
        image::F<&R::Text22938>(22938),
        image::F<&R::HeizgrenzWahl>(22988),
        image::F<&R::t_HP_Vorgabe>(22990, 185.0),
        image::F<&R::G_t_Vorgabe>(22998, 2900.0),
        image::F<&R::HGT_Vorgabe>(23006, 69.6),
        image::F<&R::Ueberdimensionierung>(23014, 1.0),
        image::F<&R::Heizkreiskorrektur>(23022),
        image::F<&R::EigeneRandbedingungen>(23024),
        image::F<&R::Innentemperatur>(23025, 19.0),
        image::F<&R::InterneGewinne>(23033, 5.0),
        image::F<&R::Nachtabschaltung>(23041, 7.0),
        image::F<&R::Warmwasserbedarf>(23049, 12.5),
        image::F<&R::Text23057>(23057),
        image::Luecke<R>(25057, 76), // climate object and lists
        image::F<&R::Verfahrensindex>(25133),
        image::F<&R::Jahreswertindex>(25137, 12),
        image::F<&R::H_T_ohneWB>(25141),
        image::F<&R::H_T>(25157),
        image::F<&R::H_WB_pauschal>(25173),
        image::F<&R::H_WB>(25189),
        image::F<&R::H_T_Zuschlag>(25205),
        image::F<&R::H_V>(25221),
        image::F<&R::H>(25237),
        image::F<&R::Q_i>(25253),
        image::F<&R::Q_i_genutzt>(25365),
        image::F<&R::Phi_S_Fenster>(25477),
        image::F<&R::Q_S_TWD>(25589),
        image::F<&R::Q_S_TWD_genutzt>(25701),
        image::F<&R::Q_S_Fenster>(25813),
        image::F<&R::Q_S_Fenster_genutzt>(25925),
        image::F<&R::Q_S>(26037),
        image::F<&R::Q_S_genutzt>(26149),
        image::F<&R::Q_S_opak>(26261),
        image::F<&R::Q_l>(26373),
        image::F<&R::Q_V>(26485),
        image::F<&R::Q_h>(26597),
        image::F<&R::eta_ohneWRG>(26709),
        image::F<&R::eta_ohneNA>(26821),
        image::F<&R::Q_l_ohneWRG>(26933),
        image::F<&R::Q_h_ohneWRG>(27045),
        image::F<&R::Q_l_ohneNA>(27157),
        image::F<&R::Q_h_ohneNA>(27269),
        image::F<&R::Wert27381>(27381),
        image::F<&R::Q_T>(27397),
        image::F<&R::Q_W>(27509),
        image::F<&R::Q>(27517),
        image::F<&R::Q_WRG>(27533),
        image::F<&R::Q_P>(27541),
        image::F<&R::q_P_Kuehlung>(27557),
        image::F<&R::Q_P_Kuehlung>(27565),
        image::F<&R::Q_E_Kuehlung>(27573),
        image::F<&R::e_P>(27581),
        image::F<&R::eta>(27597),
        image::F<&R::eta_Mittel>(27693),
        image::F<&R::Wert27701>(27701),
        image::F<&R::QPDoppelStrich>(27709),
        image::F<&R::QPStrich>(27725),
        image::F<&R::HTStrich>(27741),
        image::F<&R::QPZuschlagKuehlung>(27757),
        image::F<&R::QPDoppelStrichMax>(27765),
        image::F<&R::QPMarker>(27781),
        image::F<&R::QPStrichMax>(27789),
        image::F<&R::HTStrichMax>(27797),
        image::F<&R::PruefungQP>(27813),
        image::F<&R::PruefungHT>(27817),
        image::F<&R::PruefungGesamt>(27821),
        image::F<&R::H_T_Gruppen>(27825),
        image::F<&R::Q_T_Summe>(27953),
        image::F<&R::Q_V_Summe>(27969),
        image::F<&R::Q_i_genutzt_Summe>(27985),
        image::F<&R::Q_S_genutzt_Summe>(28001),
        image::F<&R::Wert28017>(28017),
        image::F<&R::Theta_HG>(28033),
        image::F<&R::HP_Beginn>(28129, -1.0),
        image::F<&R::HP_Ende>(28137, -1.0),
        image::F<&R::t_HP>(28145, -1.0),
        image::F<&R::HP_BeginnText>(28153),
        image::F<&R::HP_EndeText>(28173),
        image::F<&R::Theta_HG_Mittel>(28193, 10.0),
        image::F<&R::t_HP_Kopie>(28201, 185.0),
        image::F<&R::Gt>(28209, 2900.0),
        image::F<&R::HGT>(28217, 69.6),
        image::F<&R::Q_NA>(28225),
        image::F<&R::NA_berechnet>(28337),
        image::F<&R::Wert28338>(28338),
        image::F<&R::V>(28570),
        image::F<&R::A_N>(28578, -1.0),
        image::F<&R::Wert28586>(28586),
        image::F<&R::n>(28594, 0.7),
        image::F<&R::Theta_i>(28602, 19.0),
        image::F<&R::q_i_A_N>(28610),
        image::F<&R::e_P_Anzeige>(28618),
        image::F<&R::EinZweifamilienhaus>(28626),
        image::F<&R::Wert28627>(28627),
        image::F<&R::GeschosshoeheEingegeben>(28635),
        image::F<&R::Geschosshoehe>(28636, 2.7),
        image::F<&R::ZentralheizungErfuellt2>(28644),
        image::S<&R::Energietraeger>(28645),
        image::F<&R::TabVTraegerCode>(29085, -2),
        image::F<&R::q_h_TW_Summe>(29091),
        image::F<&R::q_TW_Summe>(29099),
        image::F<&R::q_tw>(29107),
        image::F<&R::q_h_L_Summe>(29115),
        image::F<&R::q_h_Bezug>(29139),
        image::F<&R::Wert29147>(29147),
        image::F<&R::QP_Hilfsenergie>(29195),
        image::F<&R::qP_TabV>(29203),
        image::F<&R::QE_TabV>(29211),
        image::F<&R::QHE_TabV>(29219),
        image::F<&R::QP_TabV>(29227),
        image::F<&R::eP_TabV>(29235),
        image::S<&R::EmissionenTabV>(29251),
        image::S<&R::EmissionenTabVSpezifisch>(30026),
        image::F<&R::Ausweis_QE_Traeger>(30801),
        image::F<&R::Ausweis_Code>(30977, -2),
        image::F<&R::Wert30985>(30985),
        image::F<&R::Wert30993>(30993),
        image::F<&R::Wert31297>(31297),
        image::F<&R::Wert31309>(31309),
        image::F<&R::Wert31317>(31317),
        image::F<&R::Wert31322>(31322),
        image::F<&R::Wert31330>(31330),
        image::F<&R::Text31331>(31331),
        image::F<&R::Wert31481>(31481),
        image::F<&R::Text31483>(31483),
        image::F<&R::Wert31633>(31633),
        image::F<&R::Text31635>(31635),
        image::F<&R::Wert31785>(31785),
        image::F<&R::Wert31786>(31786),
        image::F<&R::Wert31788>(31788),
        image::F<&R::SWBerechnungsvariante>(31796),
        image::S<&R::EmissionenTraegerwahl>(31797),
        image::S<&R::EmissionenTraegerwahlStrom>(32572),
        image::F<&R::Wert33347>(33347, 1),
        image::F<&R::Wert33348>(33348),
        image::F<&R::Wert33356>(33356),
        image::F<&R::f_p_Traegerwahl>(33360),
        image::F<&R::f_p_TraegerwahlStrom>(33368),
        image::F<&R::Wert33376>(33376),
        image::F<&R::Luftwechsel>(33378, 0.7),
        image::F<&R::Zusatzanforderung>(33386),
        image::F<&R::Wert33394>(33394, 2),
        image::F<&R::Wert33398>(33398, 1),
        image::F<&R::Wert33402>(33402, 2),
        image::F<&R::Wert33406>(33406, 1),
        image::F<&R::Wert33410>(33410),
        image::S<&R::EEWaermeG>(33424),
        image::F<&R::Wert33937>(33937),
        image::F<&R::Wert33938>(33938),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

// The constant itself is not read; it exists so that its initialiser enters the layout when the
// program's static objects are set up.
[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TProjekt>();

namespace {

// A deep copy of every element of a list, in list order.
template <class T> void ElementeKopieren(const TISListImp<T>& von, TISListImp<T>& nach)
{
    // The element's copy constructor decides how deep the copy goes. Placements keep their type
    // pointer, so after copying them the pointers still lead into the source's lists until
    // TypenVerknuepfen has run. Elements are added to what the target already holds, which is why
    // the target should be empty.
    for (const T* e : von) nach.Add(new T(*e));
}

void GesamtSetzen(TEmissionen& e)
{
    // The reset comes before the name, so that it cannot overwrite it.
    e.Zuruecksetzen();
    image::SetField(e.Name, "Gesamt");
}

} // namespace

// The delegated constructor runs to its end before this body starts, so all table defaults are in
// place here. From then on the object counts as constructed: if one of the allocations below
// throws, the destructor still runs and empties the lists.
TProjekt::TProjekt() : TProjekt(TOhneListen{})
{
    // Reads the two deviations and the user's own temperatures and radiation, which the delegated
    // constructor has just set to their defaults.
    KlimadatenNeu();
    // A new project starts with exactly one area of each of the three kinds. The copy constructor
    // does not come through here and takes over the source's areas instead, so a copy does not
    // gain additional ones.
    BereicheHA.Add(new TBereichHA());
    BereicheTWW.Add(new TBereichTWW());
    BereicheLA.Add(new TBereichLA());
}

// Sets the plain values only. It adds no list elements and makes no climate object, so whoever
// constructs a project this way has to fill the lists and call KlimadatenNeu before climate data
// is needed.
TProjekt::TProjekt(TOhneListen)
{
    // Has to be the first step. The lines below replace some of the table's values, such as the
    // name and the texts, and the primary energy factors further down read EnEVAusgabe, which has
    // no defined default before this call.
    ImageLayout().Vorgaben(*this);
    // The carrier settings have defaults beyond their image table.
    Energietraeger = TEnergietraeger();
    // The size passed is that of the array member, so the text is limited to the field: Name
    // occupies the bytes 0 to 29 of the image, and Nummer follows at 30. Turning the member into a
    // pointer would silently make sizeof the size of that pointer.
    LoadString(DatacoreTexte(), IDS_STANDARDPROJEKT, Name, sizeof Name); // "Standardprojekt"
    // Arrays whose elements differ in their defaults.
    VerteilungVorhanden[4] = 1;
    VerteilungErfuellt[4] = 1;
    Klima.StandardDefinition();
    LoadString(DatacoreTexte(), IDS_ZENTRAL, Text10813, sizeof Text10813); // "zentral"
    LoadString(DatacoreTexte(), IDS_KEINE, Text10864, sizeof Text10864); // "keine"
    // The factors are looked up for the EnEVAusgabe valid at this moment and stored as plain
    // numbers. A later change of EnEVAusgabe does not alter them by itself; they have to be looked
    // up again. The two electricity factors, f_p_Strom and f_p_TraegerwahlStrom, pass 18 as first
    // argument, the other ones 0.
    f_p_Bewertung = GetPrimaerenergiefaktor(0, 0, EnEVAusgabe, 1.1);
    CO2_Bewertung = GetCO2Aequivalent(0, 311.0, nullptr);
    f_p_Heizung = GetPrimaerenergiefaktor(0, 0, EnEVAusgabe, 1.1);
    EmissionenHeizung.Zuruecksetzen();
    EmissionenHeizungStrom.StandardStrom();
    EmissionenKombination.Zuruecksetzen();
    EmissionenKombinationStrom.StandardStrom();
    // Starts from a different preset than the other three electricity records, which use
    // StandardStrom, so the four cannot be set by one common loop.
    EmissionenStrom.StandardStromVexa();
    f_p_Strom = GetPrimaerenergiefaktor(18, 0, EnEVAusgabe, 1.1);
    GesamtSetzen(EmissionenTabV);
    GesamtSetzen(EmissionenTabVSpezifisch);
    EmissionenTraegerwahl.Zuruecksetzen();
    EmissionenTraegerwahlStrom.StandardStrom();
    f_p_Traegerwahl = GetPrimaerenergiefaktor(0, 0, EnEVAusgabe, 1.1);
    f_p_TraegerwahlStrom = GetPrimaerenergiefaktor(18, 0, EnEVAusgabe, 1.1);
}

// Works in stages whose order matters: the base class, the fields of the table, the members
// outside the table, the climate object, the lists and finally the links. The body names each
// member it copies, so a new member that is neither in the table nor in the base class must be
// added here by hand, otherwise the copy keeps that member's initial value.
TProjekt::TProjekt(const TProjekt& o) : TEnergietraegerFelder(o)
{
    ImageLayout().Kopieren(o, *this);
    // Must follow the table copy, which has just brought over the source's values. The copy
    // therefore deliberately differs from its source in this array: it starts with zeros whatever
    // the source held.
    for (int16_t& w : Wert165) w = 0;
    // From here to BilanzZusatz and AusweisEingaben come members that have no entry in the field
    // table, which is why each one needs its own assignment.
    CodeErzeugerHA = o.CodeErzeugerHA, CodeTraegerHA = o.CodeTraegerHA;
    CodeErzeugerTWW = o.CodeErzeugerTWW, CodeTraegerTWW = o.CodeTraegerTWW;
    AnlagenbeschreibungText = o.AnlagenbeschreibungText;
    BilanzZusatz = o.BilanzZusatz;
    AusweisEingaben = o.AusweisEingaben;
    // The climate object belongs to one project alone and is built anew instead of being shared.
    // The call has to come after the table copy, because it uses the deviations and the user's own
    // climate values copied there; earlier it would work with values not yet set.
    KlimadatenNeu();

    // While the lists are being filled, the copied placements still point to the types of the
    // source. That holds up because the source exists for the whole constructor, so a comparison
    // that asks a placement for the kind or key of its type finds a valid object. The links may
    // only be redirected once types and placements are both complete.
    ElementeKopieren(o.RBauteile, RBauteile);
    ElementeKopieren(o.PBauteile, PBauteile);
    ElementeKopieren(o.RFensterListe, RFensterListe);
    ElementeKopieren(o.PFensterListe, PFensterListe);
    // These entries are held by value, not as pointers, so they are added directly and need no new
    // object. The same is true of BaustoffSummen below.
    for (const TTypNummer& t : o.TypNummern) TypNummern.Add(t);
    InitTextListe(Textzeilen1, o.Textzeilen1);
    InitTextListe(Textzeilen2, o.Textzeilen2);
    ElementeKopieren(o.Fassaden, Fassaden);
    ElementeKopieren(o.SWFenster2003, SWFenster2003);
    ElementeKopieren(o.SWFenster2001, SWFenster2001);
    ElementeKopieren(o.SWRaeume2001, SWRaeume2001);
    ElementeKopieren(o.SWRaeume2003, SWRaeume2003);
    ElementeKopieren(o.BereicheHA, BereicheHA);
    ElementeKopieren(o.BereicheTWW, BereicheTWW);
    ElementeKopieren(o.BereicheLA, BereicheLA);
    ElementeKopieren(o.Gebaeudevolumen, Gebaeudevolumen);
    ElementeKopieren(o.Luftvolumen, Luftvolumen);
    for (const TBaustoffSumme& b : o.BaustoffSummen) BaustoffSummen.Add(b);

    // The copies keep the source's type pointers; they must point to the copy's own types.
    TypenVerknuepfen();
}

// Emptying the lists explicitly fixes the order. Left to the language, the members would be
// destroyed in reverse order of their declaration, and rearranging the class definition could then
// change which list goes first. The climate object is freed afterwards by its own smart pointer.
TProjekt::~TProjekt() { ListenLeeren(); }

// Empties the lists only. The plain fields, the climate object and the counters for the next
// numbers keep their values, so a project that is to be refilled from scratch needs those set
// separately. Pointers to elements obtained earlier must not be used after this call.
void TProjekt::ListenLeeren()
{
    // Placements before their types, so no placement outlives the type it points to.
    TypNummern.Flush();
    Fassaden.Flush();
    SWRaeume2001.Flush();
    SWRaeume2003.Flush();
    SWFenster2001.Flush();
    SWFenster2003.Flush();
    BereicheHA.Flush();
    BereicheTWW.Flush();
    BereicheLA.Flush();
    BaustoffSummen.Flush();
    Gebaeudevolumen.Flush();
    Luftvolumen.Flush();
    PBauteile.Flush();
    RBauteile.Flush();
    PFensterListe.Flush();
    RFensterListe.Flush();
    Textzeilen1.Flush();
    Textzeilen2.Flush();
}

void TProjekt::KlimadatenNeu()
{
    // The new object is complete before the assignment releases the old one, so a failure while
    // building it leaves the former climate data in place. Pointers taken from Klimadaten before
    // the call are invalid afterwards and have to be fetched again.
    Klimadaten = std::make_unique<TMeteorologischeDaten>(Abweichung1, Abweichung2, EigeneTemperaturen, EigeneStrahlung);
}

// Links in two rounds after clearing all pointers. The lists kept by the types decide first; the
// type number stored in the placement is asked only where no type listed it. If the two disagree,
// the type's list therefore wins, and the stored number is left unchanged. A placement that
// neither round can link stays without a type.
void TProjekt::TypenVerknuepfen()
{
    // Clearing is essential, not just tidy: the second round recognises an unlinked placement by
    // its null pointer. A pointer left over from the source would look like a finished link and
    // would dangle as soon as the source is destroyed.
    for (TPBauteil* p : PBauteile) p->RBauteil = nullptr;
    for (TPFenster* p : PFensterListe) p->RFenster = nullptr;
    // Components and windows are numbered separately, so an entry's number means nothing without
    // its kind: component 7 and window 7 are different placements. Entries for windows are skipped
    // here, and a number without a matching component is passed over. If two types list the same
    // placement, the later one in RBauteile prevails.
    for (TRBauteil* t : RBauteile)
        for (const TTypNummer& e : t->PBauteilListe)
            if (!e.IstFenster())
                if (TPBauteil* p = PBauteilMitNummer(PBauteile, e.Nummer)) p->RBauteil = t;
    // The mirror image for window types, in which only entries marked as windows count.
    for (TRFenster* t : RFensterListe)
        for (const TTypNummer& e : t->PFensterListe)
            if (e.IstFenster())
                if (TPFenster* p = PFensterMitNummer(e.Nummer)) p->RFenster = t;
    // A placement that its type does not list is linked by the number it names, as
    // reading the copy back would link it; it never keeps a pointer into the source.
    for (TPBauteil* p : PBauteile)
        if (!p->RBauteil) p->Verknuepfen(RBauteile);
    // A window listed by type 3 keeps that link even if its RFensterNummer is 5; an unlisted one
    // with RFensterNummer 5 is given the type numbered 5. A window left without a type is skipped
    // by TPFenster::EnEV, which returns at once, so its results are not updated.
    for (TPFenster* p : PFensterListe)
        if (!p->RFenster) p->RFenster = RFensterMitNummer(p->RFensterNummer);
}

// The type returned remains the property of RFensterListe, so the pointer is good only until that
// element is removed or the list is emptied. Although the method is const, the caller receives a
// type it may change, and a change affects every window linked to it.
TRFenster* TProjekt::RFensterMitNummer(int nummer) const
{
    return RFensterListe.MitSchluessel<&TRFenster::Nummer>(nummer);
}

// Reduces the stored selection to 0 or 1, so that the result can serve as index into the arrays
// with two columns, one for each procedure. Tabellenverfahren 1 takes precedence: with it the
// result is 1 even when Verfahrensindex is 0.
int TProjekt::GueltigerVerfahrensindex() const
{
    if (Tabellenverfahren == 1) return 1;
    // Any stored value other than 1 counts as 0, so a 5 or a -1 from a stored record cannot lead
    // outside an array.
    return Verfahrensindex == 1 ? 1 : 0;
}

int TProjekt::ZusatzanforderungCode() const
{
    // Codes 0 to 6 pass, everything else becomes 0: 6 stays 6, while 7 and -1 both give 0. The
    // range is checked before the conversion, so a value too large for an int is not converted at
    // all.
    return Zusatzanforderung >= 0 && Zusatzanforderung < 7 ? static_cast<int>(Zusatzanforderung) : 0;
}

// Only the two places behind the twelve months are accepted, and 12 is the fallback. An index of
// 3, for example, becomes 12, so a yearly figure cannot accidentally be taken from a single month.
int TProjekt::GueltigerJahreswertindex() const { return Jahreswertindex == 13 ? 13 : 12; }

// Only reads what the energy balance last stored in Q_h and computes nothing itself. After a
// change of the project the figure is therefore out of date until the balance has run again.
double TProjekt::Jahresheizwaermebedarf() const { return Q_h[GueltigerJahreswertindex()]; }
