#pragma once
// The controls of the project settings wizard (template 700 of guidesteps' resources), one
// block of ids per page as the wizard frame expects: page p has 1000 (p + 1) and up. The
// template names them alike.

namespace guidesteps {

// page 0, Gebaeude
inline constexpr int IDC_PJ_T_MASSNAHME = 1000;
inline constexpr int IDC_PJ_NEUBAU = 1001;
inline constexpr int IDC_PJ_BESTAND = 1002;
inline constexpr int IDC_PJ_T_BESTANDSART = 1003;
inline constexpr int IDC_PJ_BESTANDSART = 1004; // four kinds 0 to 3
inline constexpr int IDC_PJ_T_NUTZUNG = 1008;
inline constexpr int IDC_PJ_NUTZUNG = 1009; // three uses
inline constexpr int IDC_PJ_NUTZUNGTEXT = 1012;
inline constexpr int IDC_PJ_T_TEMPERATUR = 1013;
inline constexpr int IDC_PJ_TEMPERATUR = 1014; // three temperature classes
inline constexpr int IDC_PJ_T_FREITEXT = 1017;
inline constexpr int IDC_PJ_FREITEXT = 1018;

// page 1, Verordnung
inline constexpr int IDC_PJ_T_AUSGABE = 2000;
inline constexpr int IDC_PJ_AUSGABE = 2001; // editions 2, 0, 1
inline constexpr int IDC_PJ_T_STUFE = 2004;
inline constexpr int IDC_PJ_STUFE = 2005; // seven levels by the wizard index
inline constexpr int IDC_PJ_T_PROZENT_QP = 2012;
inline constexpr int IDC_PJ_PROZENT_QP = 2013;
inline constexpr int IDC_PJ_T_PROZENT_HT = 2014;
inline constexpr int IDC_PJ_PROZENT_HT = 2015;
inline constexpr int IDC_PJ_VEREINFACHT = 2016; // the simplified heating-period procedure

// page 2, Klima
inline constexpr int IDC_PJ_T_KLIMANAME = 3000;
inline constexpr int IDC_PJ_KLIMANAME = 3001;
inline constexpr int IDC_PJ_T_THETA_I = 3002;
inline constexpr int IDC_PJ_THETA_I = 3003;
inline constexpr int IDC_PJ_T_PHI_I = 3004;
inline constexpr int IDC_PJ_PHI_I = 3005;
inline constexpr int IDC_PJ_T_THETA_E = 3006;
inline constexpr int IDC_PJ_THETA_E = 3007;
inline constexpr int IDC_PJ_T_PHI_E = 3008;
inline constexpr int IDC_PJ_PHI_E = 3009;
inline constexpr int IDC_PJ_T_STRAHLUNG = 3010;
inline constexpr int IDC_PJ_STRAHLUNG = 3011;
inline constexpr int IDC_PJ_T_TEMPERATURDATEN = 3012;
inline constexpr int IDC_PJ_TEMPERATURDATEN = 3013;

// page 3, Waermebruecken
inline constexpr int IDC_PJ_T_WB = 4000;
inline constexpr int IDC_PJ_WB = 4001; // five methods 0 to 4
inline constexpr int IDC_PJ_H_WB1 = 4006;
inline constexpr int IDC_PJ_H_WB2 = 4007;
inline constexpr int IDC_PJ_WB_NACHGEWIESEN = 4008;

// page 4, Lueftung
inline constexpr int IDC_PJ_DICHTHEIT = 5001;
inline constexpr int IDC_PJ_UNDICHT = 5002;
inline constexpr int IDC_PJ_T_LUEFTUNG = 5003;
inline constexpr int IDC_PJ_LUEFTUNG = 5004; // none, exhaust, supply and exhaust
inline constexpr int IDC_PJ_WRG = 5007;

// page 5, Anlagentechnik
inline constexpr int IDC_PJ_T_VERFAHREN = 6000;
inline constexpr int IDC_PJ_VERFAHREN = 6001;
inline constexpr int IDC_PJ_T_ANLAGEN = 6002;
inline constexpr int IDC_PJ_MIT_HA = 6003;
inline constexpr int IDC_PJ_MIT_TWW = 6004;
inline constexpr int IDC_PJ_MIT_LA = 6005;
inline constexpr int IDC_PJ_T_ANTEIL_LA = 6006;
inline constexpr int IDC_PJ_ANTEIL_LA = 6007;
inline constexpr int IDC_PJ_BEREICHE = 6008;
inline constexpr int IDC_PJ_T_TRAEGER = 6009;
inline constexpr int IDC_PJ_TRAEGER = 6010;
inline constexpr int IDC_PJ_T_F_P_HEIZUNG = 6011;
inline constexpr int IDC_PJ_F_P_HEIZUNG = 6012;
inline constexpr int IDC_PJ_ANLAGEN_BEARBEITEN = 6013; // to the plant areas
inline constexpr int IDC_PJ_EP_EINGEBEN = 6014;        // to the entered e_P

// page 6, Strom
inline constexpr int IDC_PJ_T_F_P_STROM = 7000;
inline constexpr int IDC_PJ_F_P_STROM = 7001;
inline constexpr int IDC_PJ_SPEICHERHEIZUNG = 7002;
inline constexpr int IDC_PJ_NUTZFLAECHE = 7004;

// page 7, Anlagenbereiche: the areas of one kind in a list
inline constexpr int IDC_PJ_ART = 8001; // heating, hot water, ventilation
inline constexpr int IDC_PJ_BEREICHSLISTE = 8004;
inline constexpr int IDC_PJ_BEREICH_NEU = 8005;
inline constexpr int IDC_PJ_BEREICH_KOPIEREN = 8006;
inline constexpr int IDC_PJ_BEREICH_LOESCHEN = 8007;
inline constexpr int IDC_PJ_BEREICH_UEBERNEHMEN = 8008;
inline constexpr int IDC_PJ_T_BEREICHSNAME = 8009;
inline constexpr int IDC_PJ_BEREICHSNAME = 8010;
inline constexpr int IDC_PJ_T_BEREICHSANTEIL = 8011;
inline constexpr int IDC_PJ_BEREICHSANTEIL = 8012;
inline constexpr int IDC_PJ_T_LUEFTUNGSANTEIL = 8013;
inline constexpr int IDC_PJ_LUEFTUNGSANTEIL = 8014;
inline constexpr int IDC_PJ_T_AUFTEILUNG = 8015;
inline constexpr int IDC_PJ_AUFTEILUNG = 8016;

// page 8, Anlagenbereich: the inputs of the chosen area
inline constexpr int IDC_PJ_BEREICHSTITEL = 9000;
inline constexpr int IDC_PJ_EINGABEN = 9001;
inline constexpr int IDC_PJ_T_EINGABE = 9002;
inline constexpr int IDC_PJ_EINGABE_WAHL = 9003;
inline constexpr int IDC_PJ_EINGABE_ZAHL = 9004;
inline constexpr int IDC_PJ_EINGABE_UEBERNEHMEN = 9005;

// page 9, Anlagenaufwandszahl: the entered e_P with its plant's carrier
inline constexpr int IDC_PJ_T_EP_VORGABE = 10000;
inline constexpr int IDC_PJ_EP_VORGABE = 10001;
inline constexpr int IDC_PJ_T_TRAEGER_VORGABE = 10002;
inline constexpr int IDC_PJ_TRAEGER_VORGABE = 10003;
inline constexpr int IDC_PJ_T_ETA_VORGABE = 10004;
inline constexpr int IDC_PJ_ETA_VORGABE = 10005;
inline constexpr int IDC_PJ_T_HE_VORGABE = 10006;
inline constexpr int IDC_PJ_HE_VORGABE = 10007;
inline constexpr int IDC_PJ_EP_HINWEIS = 10008;

// page 10, angepasste Anlagenaufwandszahl: the target and deviation of procedure 6
inline constexpr int IDC_PJ_T_QP_WAHL = 11000;
inline constexpr int IDC_PJ_QP_WAHL = 11001;
inline constexpr int IDC_PJ_T_ZUSCHLAG = 11002;
inline constexpr int IDC_PJ_ZUSCHLAG = 11003;
inline constexpr int IDC_PJ_ANGEPASST_HINWEIS = 11004;

// page 11, Systemkombination: the combination of procedure 4
inline constexpr int IDC_PJ_T_SK_SYSTEM = 12000;
inline constexpr int IDC_PJ_SK_SYSTEM = 12001;
inline constexpr int IDC_PJ_T_SK_KLASSE = 12002;
inline constexpr int IDC_PJ_SK_KLASSE = 12003;
inline constexpr int IDC_PJ_T_SK_TRAEGER = 12004;
inline constexpr int IDC_PJ_SK_TRAEGER = 12005;
inline constexpr int IDC_PJ_SK_HINWEIS = 12006;

} // namespace guidesteps
