#pragma once
// A variant of the project: a complete building description with its settings, its lists
// of component types, placed components, window types, placed windows, facades, summer
// rooms, plant areas, volume entries and text lines, and every result of the component
// physics and the energy balance. The project file stores it as its byte image (below)
// followed by the elements of its lists (TProjektDatei.cpp); the envelope and volume
// sums are THuellErgebnis.h's, the choice of the proof TNachweiswahl.h's and the
// requirement checks TNachweispruefung.h's; the recalculation is TProjektBerechnung.cpp. The energy
// balance, the plant calculation and the permitted values are procedures of their own
// over the variant (balance/TEnergiebilanz.h, TAnlagenberechnung.h, TAnforderungspruefung.h),
// which write their results into the image and hand them on as named result records.
//
// Fields that no operation of the data model names keep their image offset in their name
// (Wert<offset>, Text<offset>, Emissionen<offset>): the energy balance, the plant and the
// certificate module give them their meaning; here they are kept, copied and stored.

#include "core/Container.h"
#include "core/ImageLayout.h"
#include "model/TEEWaermeGEingaben.h"
#include "model/TBaustoffSumme.h"
#include "model/TDimVolumen.h"
#include "model/TEnergietraeger.h"
#include "model/TFassade.h"
#include "records/TKlima.h"
#include "model/TPBauteil.h"
#include "model/TRBauteil.h"
#include "records/TTextString.h"
#include "model/TTypNummer.h"
#include "model/TBilanzZusatz.h"
#include "model/TAusweisEingaben.h"
#include "model/TEnergietraegerFelder.h"
#include "normtables/TEmissionen.h"
#include "records/TTemperatur.h"

#include <cstdint>
#include <cstdio>
#include <memory>

class TMeteorologischeDaten;
class TBauteilDatei;     // used by the placement operations
class TFensterDatei;     // used by the placement operations
class TFensterSchluessel; // used by the placement operations
class TRFenster;
class TPFenster;
class TSWFenster;
class TSWRaum;
class TBereichHA;
class TBereichTWW;
class TBereichLA;

using TRFensterListe = TISListImp<TRFenster>;
using TPFensterListe = TISListImp<TPFenster>;
using TSWFensterListe = TISListImp<TSWFenster>;
using TSWRaumListe = TISListImp<TSWRaum>;
using TBereichHAListe = TISListImp<TBereichHA>;
using TBereichTWWListe = TISListImp<TBereichTWW>;
using TBereichLAListe = TISListImp<TBereichLA>;
using TDimListe = TISListImp<TDimVolumen>;
using TBaustoffSummenListe = TSListImp<TBaustoffSumme>;

// Derived figures of a variant for the project and heat-demand sheets (SetPjGroessen).
// Index s is the procedure: 0 monthly balance, 1 simplified heating-period procedure.
struct PJStruct {
    double AV;                  // (Bauteilflaeche + Fensterflaeche) / V_e; 0 without volume [1/m]
    double Anteil[6][2];        // shares of the six annual figures in the heating demand [%]
    double Verlustgruppe[2][8]; // shares of the loss groups in the transmission heat loss [%]
    double Wert[6][2];          // the six annual figures of the balance
};

// The energy-carrier results and the certificate procedures' inputs that the image does
// not hold come with the base record (model/TEnergietraegerFelder.h).
class TProjekt : public TEnergietraegerFelder {
public:
    // --- the image (34,002 bytes) ---
    char Name[30]; // name of the variant
    int16_t Nummer; // variant number
    int16_t NaechsteFensterNummer; // next number of window types and placed windows; never reused
    int16_t NaechsteBauteilNummer; // next number of component types and placed components; never reused
    int16_t NaechsteSWFensterNummer2001; // next number of summer windows of the DIN 4108-2:2001 group
    int16_t NaechsteSWFensterNummer2003; // next number of summer windows of the newer group
    int16_t ArtVorhanden[10]; // kinds 0 to 8 and windows present, marked by the imports
    double Fensterflaeche; // window part of the envelope area [m2]
    double FensterflaecheFassaden; // window area of the facades that count for the window share [m2]
    double BauteilflaecheFassaden; // opaque area of the facades that count for the window share [m2]
    double Bauteilflaeche; // opaque part of the envelope area [m2]
    double Huellflaeche; // heat-transferring envelope area A [m2]
    double V_e; // heated gross volume, the sum of the volume list [m3]
    double V_Luft; // entered air volume [m3]
    int16_t V_LuftEingegeben; // the air volume V_Luft is entered, not derived from V_e
    double Fensterflaechenanteil; // window-area share of the counted facades [-]
    uint8_t VereinfachtesVerfahrenGewuenscht; // the user asks for the simplified heating-period procedure
    uint8_t VereinfachtesVerfahrenMoeglich; // result, the simplified procedure may be used
    uint8_t VereinfachtesVerfahren; // result, the simplified procedure is used
    uint8_t BestandSpezifisch; // existing building, no extension, edition code 0: irradiation by specific heat loss
    double SpezWaermeverlust; // specific heat loss per useful floor area [W/(m2 K)]
    uint8_t SWZuPruefen; // result, the summer heat protection must be proved
    uint8_t NachweisErfuellt; // second overall result, set and cleared with EnEVErfuellt
    uint8_t EnEVErfuellt; // overall result: the balance sets 1, every failed check 0
    int16_t Vorhangfassaden; // curtain-wall requirement result (TNachweisstatus)
    int16_t Fugendurchlaessigkeit; // joint-permeability requirement result (TNachweisstatus)
    int16_t MindestwaermeschutzRollladenkasten; // minimum insulation of roller-shutter boxes, result (TNachweisstatus)
    int16_t Wert147[2];
    int16_t Mindestwaermeschutz; // minimum insulation (DIN 4108-2) of the components, result (TNachweisstatus)
    int16_t Bauteilanforderungen; // result of the component requirements in the component procedure (TNachweisstatus)
    uint8_t SW2001Erfuellt; // every room of the DIN 4108-2:2001 group meets its limit
    uint8_t SW2003Erfuellt; // every room of the DIN 4108-2:2003 group meets its limit
    int16_t SWErgebnis; // summer heat protection result (TNachweisstatus): not required, required and met, required and not met
    int16_t PassivhausStatus[3]; // passive-house state per procedure; 3: no living area entered
    int16_t Wert165[3];
    int32_t MinFugenklasse; // minimum joint-permeability class of the windows, 2 or 3
    int16_t Wert175[8];
    uint8_t Fenster20Prozent; // survey: window openings counted with 20 % of the living area
    uint8_t Rollladenkasten10Prozent; // survey: roller-shutter boxes counted with 10 %
    uint8_t ZuschlagFuenfProzent; // projections measured over: 5 % transmission allowance
    uint8_t Dachgauben; // volume surcharge for dormers switched on
    int32_t ZuschlagA_Anzahl; // number of dormers measured over, 20 W/K transmission allowance each with Dachgauben
    double DachgaubenWert; // dormer value; the surcharge entry is 9 times it [m3]
    uint8_t Kellerabgaenge; // volume surcharge for basement stairs switched on
    int32_t KellerabgaengeAnzahl; // number of basement stairs; the surcharge entry is 35 m3 each
    uint8_t Heizkoerpernische50Prozent; // survey: radiator niches counted with 50 %
    int16_t WohnflaecheArt; // survey: living area 0 entered, 1 A_N / 1.35, 2 A_N / 1.2
    double Wohnflaeche; // survey: living area entered [m2]
    int16_t EnEVAusgabe; // edition code of the regulation rules 0, 1, 2 (2: small building by volume, 30 % window share)
    int16_t SonderfallAusgabe1; // with edition code 1, value 0 makes a building to be erected proof kind 4
    int32_t Wert227;
    int32_t Wert231;
    int16_t Bestandsgebaeude; // 0 building to be erected, 1 existing building
    int16_t BestandMassnahme; // 0 changes of components, 1 extension, 2 as to be erected, 3 A/Ve procedure
    uint8_t AVePruefung; // with BestandMassnahme 0, check by the A/Ve procedure instead of component requirements
    uint8_t SanierungMinus; // renovation to new-building level with lowered limits
    int16_t SanierungMinusStufe; // with SanierungMinus: 0 limits lowered by 30 %, otherwise by 50 %
    uint8_t Wert243;
    uint8_t FesteFaktoren; // windows with frame factor 0.6 and shading factor 0.9
    double Prozent_QP; // own lowering of the permitted primary energy (additional requirement 4) [%]
    double Prozent_HT; // own lowering of the permitted H_T' (additional requirement 4) [%]
    char Text261[100];
    int16_t Gebaeudetyp; // 0 normal, 1 low internal temperatures, 2 only the boiler rules apply
    char Text363[50];
    int16_t Nutzung; // use: 0 residential, 1 office, 2 other building
    int16_t Wert415;
    uint8_t NormaleInnentemperatur; // 1 normal, 0 low internal temperatures
    uint8_t OrientierungWest; // every facade and window taken as facing west
    uint8_t WarmwasserElektrisch; // hot water mainly by electricity
    uint8_t BisDreiGeschosse; // building of at most three full storeys
    uint8_t KleinesGebaeude; // the user's option for a building of small volume or area
    int16_t Sonderheizung; // special heating case 0 none, 1 to 4
    int16_t Wert424[2];
    int16_t Wert428;
    uint8_t Wert430;
    double Waermespeicherfaehigkeit; // effective heat capacity per heated volume [Wh/(m3 K)]
    uint8_t Wert439;
    double c_wirk_NA; // heat capacity per heated volume for the night set-back [Wh/(m3 K)]
    uint8_t Wert448[2];
    int16_t Wert450;
    uint8_t Wert452[4];
    uint8_t ErweiterungMin30m3; // the extension of an existing building adds at least 30 m3 of heated volume
    uint8_t ErweiterungUeber50; // the extension enlarges the heated volume by more than 50 %
    uint8_t ErweiterungSonderfall; // edition code 0: an extension takes proof kind 5 without two boiler rules
    int16_t ErweiterungGesamtgebaeude; // 1: the extension is calculated as the whole building
    uint8_t Wert461[27];
    uint8_t MehrAlsZweiErneuerungen; // with BestandMassnahme 0: more than two renewal measures
    uint8_t KesselAustausch; // with BestandMassnahme 0: a boiler is replaced or the energy carrier changes
    uint8_t Wert490[4];
    int16_t Tabellenverfahren; // 1: the tables show the simplified procedure (GueltigerVerfahrensindex)
    uint8_t WaermebrueckenNachgewiesen; // the user confirms that thermal bridges are dealt with
    int16_t WBVerfahren; // thermal bridges: 0 to 2 lump-sum 0.10/0.15/0.05 W/(m2 K), 3 H_WB_Detail1, 4 H_WB_Detail2
    double H_WB_Detail1; // thermal-bridge term of the detailed proof, method 3 [W/K]
    int16_t Wert507;
    double H_WB_Detail2; // thermal-bridge term of the detailed proof, method 4 [W/K]
    uint8_t Wert517[50][100];
    double Wert5517[2][100];
    uint8_t Wert7117[20][100];
    int32_t Wert9117[4][100];
    uint8_t Dichtheitsnachweis; // tightness of the building is proved (air change 0.6)
    uint8_t ErhoehterLuftwechsel; // an air change of 1.0 applies
    uint8_t FugenklasseZwei; // 0 raises the minimum joint-permeability class to 3
    uint8_t q_i_Eigen; // other buildings: the own internal gains q_i_Eingabe apply
    double q_i_Eingabe; // own internal gains of other buildings [W/m2]
    uint8_t SolareGewinneOpakerBauteile; // switch passed to the facade recomputation (solar gains of opaque components)
    uint8_t TransparenteDaemmung; // switch passed to the facade recomputation (transparent insulation)
    uint8_t Passivhausanforderung; // the passive-house requirement applies
    double PassivhausGrenzwert; // its limit [kWh/(m2 a)]
    uint8_t Niedrigenergieanforderung; // the increased requirement applies
    double NiedrigenergieUnterschreitung; // how far it lies below the regulation's limit [%]
    int16_t Wert10749;
    char Text10751[60];
    int16_t Wert10811;
    char Text10813[50];
    uint8_t Wert10863;
    char Text10864[50];
    int32_t Wert10914[8];
    int16_t Wert10946;
    uint8_t Ausweisschalter1; // selects certificate kind 3 for the special-heating kinds
    uint8_t Kesselanlage; // the heating has a boiler; the boiler requirements apply
    int16_t Kesselbrennstoff; // boiler fuel code (1 liquid or gaseous fuel)
    int16_t Kesselleistung; // boiler power code (2 removes the boiler requirements)
    uint8_t Wert10954;
    uint8_t Kesselausnahmen[5]; // five exception kinds of boilers
    uint8_t CEKennzeichnungErfuellt; // confirmation of the CE-marking requirement
    uint8_t NTBrennwertkessel; // a low-temperature or condensing boiler is installed
    uint8_t PrimaerenergieAusnahmeErfuellt; // confirmation of the primary-energy exception
    uint8_t KesseldaemmungErfuellt; // confirmation of the boiler-insulation requirement
    uint8_t VerteilungVorhanden[5]; // installed: central heating, pump, circulation pump, storage, room-wise control
    uint8_t VerteilungErfuellt[6]; // confirmed: central heating, pump, circulation pump, storage, room-wise control (two)
    uint8_t Daemmstoff035Angewandt; // pipe insulation by conversion to 035
    uint8_t DaemmdickenVermindertAngewandt; // pipe insulation with reduced thicknesses
    uint8_t RohrleitungenVorhanden; // the pipe requirements apply
    uint8_t Daemmstoff035Erfuellt; // confirmation of the 035 conversion requirement
    uint8_t DaemmdickenVermindertErfuellt; // confirmation of the reduced-thickness requirement
    uint8_t DaemmdickenTabelleErfuellt; // the table thicknesses are kept
    int16_t Anlagenverfahren; // plant assessment method code 0..7
    int16_t BeispielanlageNr; // example plant number (plant procedure 7)
    int16_t Wert10985;
    double f_p_Bewertung; // primary-energy factor of the plant rating (default: carrier 0) [-]
    double CO2_Bewertung; // CO2 equivalent of the plant rating (default: carrier 0) [g/kWh]
    uint8_t eP_AusserhalbBereich[2]; // per balance: the diagram or example plant reported inputs outside its range
    uint8_t TabV_AusserhalbBereich[2]; // per balance: a table look-up of annex C lay outside the tables' range
    uint8_t Wert11007[2];
    double eP_Vorgabe; // expenditure factor entered by the user (plant procedure 5) [-]
    double ZuschlagProzent; // procedure 6: deviation from the permitted primary energy [%]
    double Wert11025;
    int16_t QP_Wahl; // procedure 6: 0 fit to the permitted primary energy, 1 to 60, 2 to 40 kWh/(m2 a)
    int32_t Wert11035[12];
    char Text11083[1000];
    int16_t HeizwaermeQuelle; // heating demand of the plant: 0 each balance's own, 1 the heating-period one for both, 2 entered
    uint8_t Q_hAlternativ; // rate the plant for the demands without night set-back instead of without heat-recovery credit
    double A_N_Vorgabe; // entered usable area (HeizwaermeQuelle 2) [m2]
    double q_hVorgabe; // entered specific heating demand (HeizwaermeQuelle 2) [kWh/(m2 a)]
    double Heizgrenztemperatur; // heating-limit temperature of the plant calculation [°C]
    double G_tAnlage; // degree days of the plant calculation [Kd/a]
    double HGTAnlage; // heating degree hours of the plant calculation [kKh/a]
    double t_HPAnlage; // heating days of the plant calculation [d/a]
    double theta_e_HPAnlage; // mean outside temperature of the plant's heating period [°C]
    int16_t Wert12142[7];
    int32_t AnlageNrBeiblatt1; // plant number of the older supplement-1 diagram (procedure 0)
    uint8_t AnlageNrBeiblatt1Zusatz; // adds 58 to AnlageNrBeiblatt1
    int16_t Wert12161[7];
    int32_t AnlageNrBeiblatt2007; // plant number of supplement 1 edition 2007-02 (procedure 0)
    int16_t TraegerCodeHeizung; // energy-carrier code 0 to 22 of the heating plant system
    double f_p_Heizung; // primary-energy factor of that carrier [-]
    TEmissionen EmissionenHeizung; // emissions of that carrier
    TEmissionen EmissionenHeizungStrom; // electricity of the heating plant system
    uint8_t Wert13739;
    int16_t Wert13740[3];
    TEmissionen EmissionenKombination; // emissions of the selected system combination
    TEmissionen EmissionenKombinationStrom; // electricity of that combination
    uint8_t Wert15296;
    int16_t Wert15297;
    char Text15299[50];
    int16_t Lueftungsanlage; // the building has a mechanical ventilation system (non-zero)
    int16_t Wert15351;
    uint8_t WRGAngerechnet; // heat recovery of the ventilation system is credited
    double Anteil_LA; // share of the building served by the ventilation system [%]
    double eta_WRG_Angabe; // a heat-recovery efficiency is given when above 0 [-]
    double eta_WRG; // heat-recovery efficiency of the ventilation system [-]
    uint8_t LA_BedingungA; // ventilation condition met: airtightness proven
    uint8_t LA_BedingungB; // ventilation condition met: supply air not cooled
    uint8_t LA_BedingungC; // ventilation condition met: required air change
    uint8_t WRGKennwerteErfuellt; // confirmation of the heat-recovery characteristics requirement
    uint8_t NutzerBeeinflussungErfuellt; // confirmation of the user-control requirement
    uint8_t WRGVorrangErfuellt; // confirmation of the priority-of-recovered-heat requirement
    int16_t Kuehlung; // cooling system kind 0 none, 1 to 5
    double Anteil_Kuehlung; // cooled share of the usable floor area [%]
    int16_t ZaWaermebruecken; // additional requirement thermal bridges (TNachweisstatus, as every Za... result)
    int16_t ZaFugendurchlaessigkeit; // additional requirement joint permeability
    int16_t ZaCEKennzeichnung; // additional requirement CE marking of the boiler
    int16_t ZaNiedertemperaturkessel; // additional requirement low-temperature or condensing boiler
    int16_t ZaPrimaerenergiebedarf; // additional requirement primary-energy exception for the boiler rule
    int16_t ZaKesseldaemmung; // additional requirement boiler insulation
    int16_t ZaHeizkessel; // group result of the boiler requirements
    int16_t ZaZentralheizung; // additional requirement central heating controls
    int16_t ZaUmwaelzpumpe; // additional requirement heating circulation pump
    int16_t ZaZirkulationspumpe; // additional requirement hot-water circulation pump
    int16_t ZaWarmwasserspeicher; // additional requirement hot-water storage
    int16_t ZaRaumweiseRegelung; // additional requirement room-wise temperature control
    int16_t ZaVerteilung; // group result of the distribution and hot-water requirements
    int16_t ZaDaemmstoff035; // additional requirement pipe insulation converted to 035
    int16_t ZaDaemmdickenVermindert; // additional requirement reduced pipe insulation thicknesses
    int16_t ZaDaemmdicken; // additional requirement pipe insulation thicknesses of the table
    int16_t ZaRohrleitungen; // group result of the pipe requirements
    int16_t ZaDichtheit; // ventilation requirement tightness proof
    int16_t ZaZuluftKuehlung; // ventilation requirement cooled supply air
    int16_t ZaLuftwechsel; // ventilation requirement air change
    int16_t ZaWRGKennwerte; // ventilation requirement heat-recovery characteristics
    int16_t ZaNutzerBeeinflussung; // ventilation requirement user control of air flows
    int16_t ZaWRGVorrang; // ventilation requirement priority of recovered heat
    uint8_t ZaLueftung; // group flag of the ventilation requirements (0 or 1)
    uint8_t ZusatzinfoBestand; // set for an existing building whose Gebaeudetyp is not 2
    uint8_t ZusatzinfoWert1; // copy of the byte at image offset 448
    uint8_t ZusatzinfoWert2; // copy of the byte at image offset 449
    int16_t ZusatzinfoWert3; // copy of the int16 at image offset 450
    uint8_t ZusatzinfoBestand2; // set together with ZusatzinfoBestand
    uint8_t Ausweisschalter2; // set by the balance: selects certificate kind 5 for changes of components
    uint8_t MitHA; // the variant has heating plant areas
    uint8_t MitTWW; // the variant has hot-water plant areas
    uint8_t MitLA; // the variant has ventilation plant areas
    int16_t StromfaktorRegel; // 0: electric storage heating of 80 % rates electricity with 2.0
    TEmissionen EmissionenStrom; // emission factors of electricity
    uint8_t EmissionenStromSchalter; // the switch byte after the electricity emissions, handed to the plant settings
    double f_p_Strom; // primary-energy factor of electricity [-]
    uint8_t Speicherheizung80; // the building is heated at least 80 % by electric storage heating
    int16_t ModusHA; // area mode of heating: 0 first area for all, 1 share of the area, 2 share of the demand
    int16_t Wert16240;
    int16_t ModusTWW; // area mode of hot water, as ModusHA
    int16_t Wert16244;
    int16_t ModusLA; // area mode of ventilation, as ModusHA
    int16_t Wert16248;
    char TabVText[17][120]; // text cells of the plant tables (TabVStringsBerechnen), "-" when empty
    char AnteilTextHA[3][120]; // printed shares of the heating generators
    char AnteilTextTWW[3][120]; // printed shares of the hot-water generators
    TKlima Klima; // climate of the moisture proof
    TTemperatur Temperaturen; // temperature set of the temperature profiles
    double Wert19278;
    int16_t SWNachweisart; // deciding room group: 0 newer, 1 2001, 4 and 5 never met, others always met
    int16_t Wert19288[2];
    char Text19292[50];
    int16_t SommerKlimaregion; // summer climate region 0, 1 or 2 passed to every room computation
    int16_t Wert19344;
    int16_t Abweichung1; // radiation data set of the climate object; 1 or more: not under public law
    int16_t Abweichung2; // temperature data set of the climate object; 1 or more: not under public law
    double EigeneTemperaturen[13]; // own monthly outside temperatures and the year (temperature set 40) [°C]
    char Text19454[50];
    int16_t Wert19504;
    double EigeneStrahlung[33][13]; // own irradiance rows, months and the year (radiation set 16) [W/m2]
    char Text22938[50];
    int16_t HeizgrenzWahl; // procedures 2 and 3: heating limit 0 10, 1 12, 2 15 °C; 3 heating period from the climate
    double t_HP_Vorgabe; // entered heating days; annual values divided by it give daily values [d/a]
    double G_t_Vorgabe; // entered degree days [Kd/a]
    double HGT_Vorgabe; // entered heating degree hours [kKh/a]
    double Ueberdimensionierung; // oversizing of the heating surfaces, divisor of the load in the existing-building procedure (above 1.0001 not under public law) [-]
    int16_t Heizkreiskorrektur; // 1: existing-building correction of the heating-circuit temperatures (procedure 3)
    uint8_t EigeneRandbedingungen; // the user's own calculation values below replace the standard ones
    double Innentemperatur; // the user's internal temperature (standard 19) [°C]
    double InterneGewinne; // the user's internal gains (standard 5 or 6 by use) [W/m2]
    double Nachtabschaltung; // the user's night set-back (standard 7 or 10 by use) [h]
    double Warmwasserbedarf; // the user's hot-water demand per useful area (standard 12.5 or 0 by use) [kWh/(m2 a)]
    char Text23057[2000];
    // 25057 to 25132: the climate object and the lists, below, outside the image
    int32_t Verfahrensindex; // 0 monthly balance, 1 simplified procedure: index of the result pairs
    int32_t Jahreswertindex; // index of the annual figure in the per-period result rows, 12 or 13
    // Results of the energy balance. Pairs are indexed by the balance (0 monthly, 1
    // heating period); rows of 14 hold January to December, the year of the monthly
    // balance (12) and the heating-period value (13).
    double H_T_ohneWB[2]; // transmission heat transfer without thermal bridges and allowances [W/K]
    double H_T[2]; // transmission heat transfer coefficient [W/K]
    double H_WB_pauschal[2]; // lump-sum thermal-bridge terms of all placements [W/K]
    double H_WB[2]; // thermal-bridge part of H_T [W/K]
    double H_T_Zuschlag[2]; // further transmission allowances [W/K]
    double H_V[2]; // ventilation heat transfer coefficient [W/K]
    double H[2]; // H_T + H_V [W/K]
    double Q_i[14]; // internal gains [kWh]
    double Q_i_genutzt[14]; // utilised internal gains [kWh]
    double Phi_S_Fenster[14]; // mean solar heat flow through the windows, 12 the sum of the months [W]
    double Q_S_TWD[14]; // gains of transparent insulation [kWh]
    double Q_S_TWD_genutzt[14]; // utilised gains of transparent insulation [kWh]
    double Q_S_Fenster[14]; // solar gains through windows [kWh]
    double Q_S_Fenster_genutzt[14]; // utilised solar gains through windows [kWh]
    double Q_S[14]; // solar gains, windows and transparent insulation [kWh]
    double Q_S_genutzt[14]; // utilised solar gains [kWh]
    double Q_S_opak[14]; // solar gains of opaque components [kWh]
    double Q_l[14]; // total losses [kWh]
    double Q_V[14]; // ventilation losses [kWh]
    double Q_h[14]; // heating demand, 12 the year of the monthly balance, 13 the heating-period balance [kWh]
    double eta_ohneWRG[14]; // monthly utilisation factors of the losses without heat recovery (0 to 11) [-]
    double eta_ohneNA[14]; // monthly utilisation factors of the losses without night set-back (0 to 11) [-]
    double Q_l_ohneWRG[14]; // losses without heat-recovery credit [kWh]
    double Q_h_ohneWRG[14]; // heating demand without heat-recovery credit [kWh]
    double Q_l_ohneNA[14]; // losses without heat recovery and night set-back [kWh]
    double Q_h_ohneNA[14]; // heating demand without heat recovery and night set-back [kWh]
    double Wert27381[2];
    double Q_T[14]; // transmission losses [kWh]
    double Q_W; // hot-water heat demand [kWh/a]
    double Q[2]; // Q_h + Q_W [kWh/a]
    double Q_WRG; // heat credited to ventilation heat recovery [kWh/a]
    double Q_P[2]; // annual primary energy demand [kWh/a]
    double q_P_Kuehlung; // cooling surcharge per usable floor area [kWh/(m2 a)]
    double Q_P_Kuehlung; // primary energy of the cooling surcharge [kWh/a]
    double Q_E_Kuehlung; // electricity of the cooling surcharge [kWh/a]
    double e_P[2]; // plant expenditure factor [-]
    double eta[12]; // monthly utilisation factors of the balance [-]
    double eta_Mittel; // mean utilisation factor of the monthly balance [-]
    double Wert27701;
    double QPDoppelStrich[2]; // specific primary energy demand per usable floor area [kWh/(m2 a)]
    double QPStrich[2]; // specific primary energy demand per heated volume [kWh/(m3 a)]
    double HTStrich[2]; // specific transmission heat loss H_T / A [W/(m2 K)]
    double QPZuschlagKuehlung; // cooling surcharge in the permitted Q_P'' [kWh/(m2 a)]
    double QPDoppelStrichMax[2]; // permitted Q_P'' [kWh/(m2 a)]
    double QPMarker; // marker of the permitted Q_P''
    double QPStrichMax; // permitted Q_P' [kWh/(m3 a)]
    double HTStrichMax[2]; // permitted H_T' [W/(m2 K)]
    int16_t PruefungQP[2]; // TNachweisstatus of the Q_P check per balance
    int16_t PruefungHT[2]; // TNachweisstatus of the H_T' check per balance
    int16_t PruefungGesamt[2]; // TNachweisstatus of both checks per balance
    double H_T_Gruppen[2][8]; // transmission heat loss per balance and loss group (6 thermal bridges, 7 allowances) [W/K]
    double Q_T_Summe[2]; // transmission losses of the heating months [kWh/a]
    double Q_V_Summe[2]; // ventilation losses of the heating months [kWh/a]
    double Q_i_genutzt_Summe[2]; // utilised internal gains of the heating months [kWh/a]
    double Q_S_genutzt_Summe[2]; // utilised solar gains of the heating months [kWh/a]
    uint8_t Wert28017[16];
    double Theta_HG[12]; // heating limit temperature of each month [°C]
    double HP_Beginn; // first day of the heating period, day of the year from 0, -1 for none [d]
    double HP_Ende; // last day of the heating period, -1 for none [d]
    double t_HP; // length of the heating period, 365 - first day + last day [d]
    char HP_BeginnText[20]; // date text of the first day ("1. Januar" for the whole year)
    char HP_EndeText[20]; // date text of the last day ("31. Dezember" for the whole year)
    double Theta_HG_Mittel; // monthly heating limit temperatures weighted by days [°C]
    double t_HP_Kopie; // heating days, copy of t_HP [d]
    double Gt; // degree days of the heating period [Kd/a]
    double HGT; // Gt x 0.024 [kKh/a]
    double Q_NA[14]; // reduction of the losses by night set-back, 12 the negative of the year [kWh]
    uint8_t NA_berechnet; // the night set-back has been computed
    int32_t Wert28338[58];
    double V; // heated air volume [m3]
    double A_N; // usable floor area [m2]
    int32_t Wert28586[2];
    double n; // air change rate of the monthly balance [1/h]
    double Theta_i; // inside temperature of the balance [°C]
    double q_i_A_N; // internal heat flow q_i x A_N [W]
    double e_P_Anzeige; // expenditure factor shown for the monthly balance [-]
    uint8_t EinZweifamilienhaus; // one- or two-family house (1.03 on the permitted Q_P'' of the 2002/2004 rules)
    int32_t Wert28627[2];
    uint8_t GeschosshoeheEingegeben; // an average storey height has been entered
    double Geschosshoehe; // average storey height h [m]
    uint8_t ZentralheizungErfuellt2; // second confirmation of the central-heating requirement
    TEnergietraeger Energietraeger; // the variant's energy-carrier settings
    int16_t TabVTraegerCode[3]; // carrier slots of the table procedure, emptied (TraegerLeer, -2) by each of its runs
    double q_h_TW_Summe; // heat of the hot-water areas recoverable for heating [kWh/(m2 a)]
    double q_TW_Summe; // heat the hot-water generators deliver, over the areas [kWh/(m2 a)]
    double q_tw; // useful heat for hot water [kWh/(m2 a)]
    double q_h_L_Summe[3]; // ventilation areas: net credit, heat credit, correction [kWh/(m2 a)]
    double q_h_Bezug; // heating demand of the balance in force per m2 [kWh/(m2 a)]
    double Wert29147[6];
    double QP_Hilfsenergie; // primary energy of the auxiliary energy [kWh/a]
    double qP_TabV; // primary energy of the plant per m2 [kWh/(m2 a)]
    double QE_TabV; // final energy of the plant [kWh/a]
    double QHE_TabV; // auxiliary energy of the plant [kWh/a]
    double QP_TabV; // primary energy of the plant [kWh/a]
    double eP_TabV[2]; // expenditure factor of the plant calculation per balance [-]
    TEmissionen EmissionenTabV; // emissions of the whole plant [t/a]
    TEmissionen EmissionenTabVSpezifisch; // emissions of the plant per m2 of A_N
    double Ausweis_QE_Traeger[22]; // certificate: final energy per carrier code [kWh/a]
    int16_t Ausweis_Code[4]; // certificate: carrier code of each row, -2 empty, 22 further carriers
    int16_t Wert30985[4];
    int32_t Wert30993[76];
    uint8_t Wert31297[12];
    int32_t Wert31309[2];
    uint8_t Wert31317[5];
    int32_t Wert31322[2];
    uint8_t Wert31330;
    char Text31331[3][50];
    uint8_t Wert31481[2];
    char Text31483[3][50];
    uint8_t Wert31633[2];
    char Text31635[3][50];
    uint8_t Wert31785;
    int16_t Wert31786;
    int32_t Wert31788[2];
    uint8_t SWBerechnungsvariante; // switch passed last to every room computation
    TEmissionen EmissionenTraegerwahl; // emissions of the carrier chosen by Wert33356[0] (factor f_p_Traegerwahl)
    TEmissionen EmissionenTraegerwahlStrom; // electricity beside it (factor f_p_TraegerwahlStrom)
    uint8_t Wert33347;
    int32_t Wert33348[2];
    int16_t Wert33356[2]; // [0]: index of the chosen carrier in the energy-carrier settings
    double f_p_Traegerwahl; // primary-energy factor of the chosen carrier (default: carrier 0) [-]
    double f_p_TraegerwahlStrom; // primary-energy factor of electricity beside it [-]
    int16_t Wert33376;
    double Luftwechsel; // the user's air change rate (standard 0.7, 0.6 or 1.0) [1/h]
    double Zusatzanforderung; // additional requirement code 0 none, 1 renewable-heat replacement, 2 and 3 funding levels 60 and 40, 4 own, 5 and 6 efficiency houses 70 and 55
    int32_t Wert33394;
    int32_t Wert33398;
    int32_t Wert33402;
    int32_t Wert33406;
    int16_t Wert33410[7];
    TEEWaermeGEingaben EEWaermeG; // 33424: inputs of the renewable-heat check, kept for the certificate module
    uint8_t Wert33937[1];
    uint8_t Wert33938[64];

    // --- outside the image: the variant's own objects, rebuilt or re-linked on reading ---
    std::unique_ptr<TMeteorologischeDaten> Klimadaten; // built from the climate inputs above
    double Q_hAnlage[2] = {0.0, 0.0}; // heating demand the plant is rated for, per balance [kWh/a]
    TBilanzZusatz BilanzZusatz;       // balance figures without a place in the image
    TAusweisEingaben AusweisEingaben; // certificate data without a place in the image
    TRBauteilListe RBauteile;         // component types
    TPBauteilListe PBauteile;         // placed components
    TRFensterListe RFensterListe;     // window types
    TPFensterListe PFensterListe;     // placed windows
    TTypNummerListe TypNummern;       // (kind, number) of every component type and (10, number) of every window type
    TTextListe Textzeilen1;
    TTextListe Textzeilen2;
    TFassadenListe Fassaden;          // facades, numbered by their position
    TSWFensterListe SWFenster2001;    // summer-protection windows of the DIN 4108-2:2001 room group
    TSWRaumListe SWRaeume2001;        // rooms of that group
    TSWFensterListe SWFenster2003;    // summer-protection windows of the newer room group
    TSWRaumListe SWRaeume2003;        // rooms of that group
    TBereichHAListe BereicheHA;       // heating plant areas
    TBereichTWWListe BereicheTWW;     // hot-water plant areas
    TBereichLAListe BereicheLA;       // ventilation plant areas
    TDimListe Gebaeudevolumen;        // entries of the heated building volume
    TDimListe Luftvolumen;            // entries of the air volume
    TBaustoffSummenListe BaustoffSummen; // material quantities (Massenermittlung), not stored

    // Every default, its own climate object, one default plant area of each kind.
    TProjekt();
    // A deep copy; the placed components and windows point to the copy's own types.
    TProjekt(const TProjekt& o);
    TProjekt& operator=(const TProjekt&) = delete;
    ~TProjekt();

    bool operator<(const TProjekt& o) const { return Nummer < o.Nummer; }
    bool operator==(const TProjekt& o) const { return Nummer == o.Nummer; }

    // --- the variant in the project file (TProjektDatei.cpp) ---
    // Reads a variant block at the file position into this variant, re-links the
    // placements, rebuilds the climate object and recalculates everything. False when the
    // file ended inside the block: the variant then holds what could be read and the
    // defaults for the rest (and is recalculated all the same).
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);
    // A new variant read from a variant block at the file position, as Oeffnen reads it;
    // `status` as Oeffnen gives it. It is made without the default plant areas and the
    // climate object of a new variant, which the read would replace at once.
    static std::unique_ptr<TProjekt> Lesen(FILE* file, image::Lesestatus& status);
    // The 16 counts, the image and the elements; false when any of it was not written.
    [[nodiscard]] bool Speichern(FILE* file) const;
    // The derived figures of the sheets; the variant does not change.
    void SetPjGroessen(PJStruct& pj) const;

    // --- masses, moisture state, storage (TProjektHuelle.cpp) ---
    // The envelope, volume and floor-area sums are model/THuellErgebnis.h's
    // UmfassungsflaecheBerechnen, Volumenberechnung and A_N_Berechnen; the choice of the
    // proof is model/TNachweiswahl.h, its checks model/TNachweispruefung.h.
    // Rebuilds the material quantities from the placements and their types' layers.
    void Massenermittlung();
    // 1 when every component type passed its moisture proof, else 0.
    int FeuchteBerechnen() const;
    // Estimated bytes of the variant in the project file.
    int Speicherbedarf() const;

    // The index of a result pair and of the annual element as the tables read them: a
    // stored value outside 0/1 (12/13) never reaches past the pairs (the rows).
    int GueltigerVerfahrensindex() const;
    // The additional requirement as its code 0 to 6 (the stored double cut to a whole
    // number); a value outside that range, or no number, counts as none (0).
    int ZusatzanforderungCode() const;
    int GueltigerJahreswertindex() const;
    // The annual heating demand of the procedure in use [kWh/a].
    double Jahresheizwaermebedarf() const;

    // --- recalculation (TProjektBerechnung.cpp) ---
    // The data model's part, in order: component types, joint class, windows, facades.
    // The whole variant with its energy balance is balance/TEnergiebilanz.h's
    // ProjektNeuBerechnen.
    void ModellNeuBerechnen();
    // The energy balance lies above the data model and enters its run here once its library
    // is loaded, so that reading a variant and the operations below that recompute leave no
    // balance result of an earlier state. Without one they compute the model's part alone.
    using TBilanzlauf = void (*)(TProjekt& variante);
    static void BilanzlaufSetzen(TBilanzlauf lauf);
    // The registered energy balance on this variant; nothing without one.
    void BilanzNeuBerechnen();
    // Sets an entry wherever a facade, a placed component's type or a placed window's
    // type has it set in its change filter.
    void FilterAenderungBauteile(bool (&filter)[TRBauteil::AnzahlAenderungen]) const;
    // Runs the placed-window recomputation of every placement of the window type, and
    // with fassaden the facade recomputation of their facades, each facade once.
    void PFensterNeuBerechnen(TRFenster* typ, int fenster, int fassaden);

    // The window type, the facade with this number, or nullptr.
    TRFenster* RFensterMitNummer(int nummer) const;
    TFassade* FassadeMitNummer(int nummer) const;

    // --- placement, facade, summer-room and import operations (TProjektPlatzierung.cpp,
    //     TProjektFassaden.cpp, TProjektImport.cpp) ---
    // Component types and placed components take their numbers from NaechsteBauteilNummer,
    // window types and placed windows from NaechsteFensterNummer; a number is never given
    // twice, and an operation that would need more numbers than the counter has left
    // refuses before it changes anything. A number, facade or host that names nothing
    // makes an operation change nothing and report 0, false or nullptr. `neuBerechnen`
    // arguments: non-zero recomputes the facade, the envelope and the proof afterwards.

    // A new type joins the variant (which owns it afterwards) with the next number. 1, or
    // 0 when no number is left (the type stays the caller's).
    int BauteilNeu(TRBauteil* typ);
    int FensterNeu(TRFenster* typ);
    // A copy of the library record with this key becomes a new type of the variant, with
    // the variant's climate and temperatures; with a facade it is placed there once.
    // 1 taken over; 0 for a key of no user or maker source (windows: of no source) or
    // not in the library.
    int BauteilEinfuegen(const TBauteilSchluessel& key, const TBauteilDatei& bibliothek, TFassade* fassade);
    int FensterEinfuegen(const TFensterSchluessel& key, const TFensterDatei& bibliothek, TFassade* fassade);
    // The edited copy replaces the type of its number (the copy stays the caller's); a
    // changed kind moves the entries of its placements in facades, hosts and lists.
    // Nothing is recomputed. 1, or 0 when no type has that number.
    int BauteilUebernehmen(const TRBauteil& bearbeitet);
    int BauteilUmbenennen(const char* name, int nummer);
    // A new placement of the type on the facade, named after the type; nullptr when
    // type or facade is missing or no number is left.
    TPBauteil* PBauteilNeu(TRBauteil* typ, TFassade* fassade, int neuBerechnen);
    TPFenster* PFensterNeu(TRFenster* typ, TFassade* fassade, int neuBerechnen);
    // Numbers, names and enters a new placement (which the variant owns afterwards) on the
    // facade; a window takes the facade's orientation and shading. Without a facade, a
    // type or a free number nothing happens and the placement stays the caller's.
    void PBauteilEinfuegen(TPBauteil* p, TFassade* fassade, int neuBerechnen);
    void PFensterEinfuegen(TPFenster* w, TFassade* fassade, int neuBerechnen);
    // A copy of the placement on the facade, with copies of everything set into it
    // (at every depth); the copy hosts the copies. nullptr when nothing was copied.
    TPBauteil* PBauteilKopieren(const TPBauteil* quelle, TFassade* fassade, int neuBerechnen);
    TPFenster* PFensterKopieren(const TPFenster* quelle, TFassade* fassade, int neuBerechnen);
    // A copy set into the host component or, without one, the host window, on the host's
    // facade; the host's net area is recomputed.
    void PBauteilKopieren(const TPBauteil* quelle, TPBauteil* traegerBauteil, TPFenster* traegerFenster);
    void PFensterKopieren(const TPFenster* quelle, TPBauteil* traegerBauteil, TPFenster* traegerFenster);
    // Recomputes the facades of the type's placed components (not the envelope or the proof).
    void PBauteileNeuBerechnen(const TRBauteil* typ);
    // Deletes the type with all its placements: 1, or 0 when a placement could not be
    // deleted (those deleted before stay deleted, the type stays).
    int RBauteilLoeschen(int nummer);
    int RFensterLoeschen(int nummer);
    // Deletes the placement with what is set into it (at every depth); a host's net area
    // is recomputed first. 1, or 0 when it lies on no facade (what was set into it is
    // deleted all the same, the placement stays).
    int PBauteilLoeschen(int16_t nummer, int neuBerechnen);
    int PFensterLoeschen(int16_t nummer, int neuBerechnen);
    TPBauteil* FirstPBauteil(const TRBauteil* typ) const;
    TPFenster* FirstPFenster(const TRFenster* typ) const;
    // Net area from the gross area less what is set into it, up the chain of hosts; then
    // the facades, the envelope and, unless the caller runs it after more changes
    // (bilanz false), the proof.
    void FlaecheBerechnen(TPBauteil* p);
    void FlaecheBerechnen(TPFenster* w, bool bilanz = true);
    TRBauteil* RBauteilMitNummer(int nummer) const;
    TPFenster* PFensterMitNummer(int nummer) const;

    // Facades are numbered by their position, 0, 1, 2, ... without gaps.
    // Replaces the first facade entry equal to alt by neu; nothing when none is equal.
    void FassadenAktualisieren(TTypNummer alt, TTypNummer neu);
    // Takes the first facade entry equal to the entry out: the facade that held it, or nullptr.
    TFassade* BauteilAusFassadeLoeschen(TTypNummer eintrag);
    void FassadeNummerInBauteileSetzen(const TFassade* fassade);
    // Deletes the facade with its placements and closes the gap in the numbers.
    void FassadeLoeschen(TFassade* fassade);
    // Moves the facade to the position 0 ... count - 1; another position changes nothing.
    void FassadeVerschieben(TFassade* fassade, int16_t position);
    // A copy behind the last facade with copies of its placements; nullptr for none.
    TFassade* FassadeKopieren(const TFassade* fassade);
    // Summer rooms: neu false the DIN 4108-2:2001 group, true the newer one. Rooms are
    // numbered by their position in their group.
    // A new window of the room, from the placed window or empty; the room is not recomputed.
    TSWFenster* SWFensterNeu(TSWRaum* raum, bool neu, const TPFenster* fenster);
    bool SWFensterLoeschen(int16_t nummer, bool neu);
    bool SWRaumLoeschen(int16_t nummer, bool neu);
    void SWRRaumNummerInSWRFensterSetzen(const TSWRaum* raum, bool neu);
    void SWFensterKopieren(const TSWFenster* fenster, TSWRaum* raum, bool neu);
    // Copies the window into the room and deletes it where it was: the deletion's result.
    bool SWFensterVerschieben(const TSWFenster* fenster, TSWRaum* raum, bool neu);
    // Moves the room to the position 0 ... count - 1; another position changes nothing.
    void SWRaumVerschieben(TSWRaum* raum, int16_t position, bool neu);
    TSWRaum* SWRaumKopieren(const TSWRaum* raum, bool neu);

    // Imports of the element records of the outside CAD and photo-measurement programs,
    // one record's fields (Windows-1252 texts) in file order: 6 for a CAD element, 10 for
    // a photo-measurement record, 4 for a CAD volume. Each element becomes a new type with
    // one placement on the facade. A record with another number of fields or a number
    // field that is not a number in its range is refused with a message, the variant
    // unchanged (false); a photo-measurement record of another unit than m² is skipped
    // silently (false). True when the element was made.
    bool CadGlaserBauteilNeu(TFassade* fassade, std::span<const std::string> felder);
    bool dtcFotoaufmassBauteilNeu(TFassade* fassade, std::span<const std::string> felder);
    bool CadGlaserVolumenNeu(std::span<const std::string> felder);
    // The text with every "," replaced by ".".
    static std::string KommaInPunkt(const std::string& text);
    // --- end of the placement, facade, summer-room and import operations ---

    // --- results of the plant run without a place in the image ---
    // Agency codes of the first heating and hot-water area's generator kind and carrier
    // (not in the image: the consumption certificate's record takes them after each run).
    int32_t CodeErzeugerHA = 0;
    int32_t CodeTraegerHA = 0;
    int32_t CodeErzeugerTWW = 0;
    int32_t CodeTraegerTWW = 0;
    // The user's description of an entered plant (procedure 5), Windows-1252; not stored yet.
    std::string AnlagenbeschreibungText;

    static const image::Layout<TProjekt, 34002>& ImageLayout();

private:
    // Every default of a new variant but its plant areas and its climate object.
    struct TOhneListen {};
    explicit TProjekt(TOhneListen);

    // --- helpers of the placement operations (TProjektPlatzierung.cpp) ---
    bool PBauteilAufnehmen(TPBauteil* p, TFassade* fassade, int neuBerechnen);
    bool PFensterAufnehmen(TPFenster* w, TFassade* fassade, int neuBerechnen);
    // Copies of the placement the entry names and of what is set into it; the copy's
    // entry, number -1 when nothing was copied.
    TTypNummer KopieAnlegen(const TTypNummer& quelle, TFassade& fassade);
    TTypNummer PlatzierungKopieren(const TTypNummer& quelle, TFassade& fassade, int tiefe);
    void KopieEinsetzen(const TTypNummer& quelle, TPBauteil* traegerBauteil, TPFenster* traegerFenster);
    int PlatzierungLoeschen(TTypNummer eintrag, int neuBerechnen);
    void GehostetLoeschen(const TTypNummer& eintrag, int tiefe);
    // Takes the placement out of its type's and its host's lists and deletes it (not out of its facade).
    void PlatzierungEntfernen(const TTypNummer& eintrag);
    void FlaechenketteBerechnen(TTypNummer start, bool bilanz = true);
    void NachAenderungBerechnen(TFassade& fassade, bool huelle);
    void FensterNeuBerechnen(TPFenster& w);
    // --- end of the helpers ---
    void ListenLeeren();
    void KlimadatenNeu();
    void TypenVerknuepfen();
    void FassadeNeuBerechnen(TFassade& fassade);
};

using TProjektListe = TISListImp<TProjekt>;
