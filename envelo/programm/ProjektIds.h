#pragma once
// The ids of the project window's resources (resources/envelo/projekt.rc): the project
// dialog's template and its controls, the three popup menus of the trees with their
// entries, the pictures of the trees and glyph buttons, and the texts of the trees, the
// information panel and the commands. The ids test holds this header with the program's
// (programm/EnveloIds.h) against the folder's scripts.

#include "owl/OwlDefs.h"

// --- messages ---
inline constexpr UINT WM_PROJEKT_GEAENDERT = WM_USER + 510; // a recalculation: rebuild panel and trees

// --- the project dialog and its controls ---
inline constexpr UINT IDD_PROJEKTDIALOG = 1002;
inline constexpr UINT IDC_HUELLBAUM = 120;          // envelope tree: facades, placed components and windows
inline constexpr UINT IDC_AUFBAUBAUM = 121;         // construction tree: component and window types by kind
inline constexpr UINT IDC_AUFBAU_ZUKLAPPEN = 515;
inline constexpr UINT IDC_AUFBAU_AUFKLAPPEN = 511;
inline constexpr UINT IDC_AUFBAU_MARKIEREN = 512;
inline constexpr UINT IDC_AUFBAU_NEU = 107;
inline constexpr UINT IDC_AUFBAU_AENDERN = 158;
inline constexpr UINT IDC_AUFBAU_KOPIEREN = 104;
inline constexpr UINT IDC_AUFBAU_LOESCHEN = 109;
inline constexpr UINT IDC_AUS_DATENBANK = 103;
inline constexpr UINT IDC_ZUORDNEN = 108;           // the construction onto the envelope
inline constexpr UINT IDC_NEU_ZUORDNEN = 117;       // another construction for the placed element
inline constexpr UINT IDC_HUELLE_ZUKLAPPEN = 115;
inline constexpr UINT IDC_HUELLE_AUFKLAPPEN = 116;
inline constexpr UINT IDC_HUELLE_MARKIEREN = 119;
inline constexpr UINT IDC_HUELLE_NEU = 105;
inline constexpr UINT IDC_HUELLE_AENDERN = 172;
inline constexpr UINT IDC_HUELLE_KOPIEREN = 118;
inline constexpr UINT IDC_HUELLE_LOESCHEN = 106;
inline constexpr UINT IDC_BEWEGEN = 114;
inline constexpr UINT IDC_ZUSATZANFORDERUNGEN = 110; // combo box of the unfulfilled requirements
inline constexpr UINT IDC_EINSTELLEN = 160;          // project settings wizard
inline constexpr UINT IDC_ASSISTENT = 101;           // component wizard
inline constexpr UINT IDC_NACHWEISE = 111;           // detailed proofs
inline constexpr UINT IDC_URTEIL_BILD = 124;         // the verdict's icon
// Group boxes and frames.
inline constexpr UINT IDC_RAHMEN_PROJEKT = 102;
inline constexpr UINT IDC_RAHMEN_NACHWEIS = 113;
inline constexpr UINT IDC_LINIE_129 = 129;
inline constexpr UINT IDC_LINIE_133 = 133;
inline constexpr UINT IDC_LINIE_134 = 134;
inline constexpr UINT IDC_LINIE_135 = 135;
inline constexpr UINT IDC_LINIE_126 = 126;
inline constexpr UINT IDC_LINIE_138 = 138;
inline constexpr UINT IDC_LINIE_139 = 139;
// Static texts of the information panel: labels and values.
inline constexpr UINT IDC_T_PROJEKTNUMMER = 112;
inline constexpr UINT IDC_PROJEKTNUMMER = 125;
inline constexpr UINT IDC_T_BAUVORHABEN = 141;
inline constexpr UINT IDC_BAUVORHABEN = 122;
inline constexpr UINT IDC_T_BAUMASSNAHME = 142;
inline constexpr UINT IDC_BAUMASSNAHME = 123;
inline constexpr UINT IDC_GEBAEUDETYP = 161;
inline constexpr UINT IDC_VERFAHREN = 128;
inline constexpr UINT IDC_T_FLAECHE = 130;
inline constexpr UINT IDC_FLAECHE = 156;
inline constexpr UINT IDC_T_VOLUMEN = 136;
inline constexpr UINT IDC_VOLUMEN = 157;
inline constexpr UINT IDC_T_AVE = 153;
inline constexpr UINT IDC_AVE = 155;
inline constexpr UINT IDC_T_NUTZFLAECHE = 137;
inline constexpr UINT IDC_NUTZFLAECHE = 152;
inline constexpr UINT IDC_T_VORHANDEN = 150;
inline constexpr UINT IDC_T_ZULAESSIG = 151;
inline constexpr UINT IDC_T_QP = 147;
inline constexpr UINT IDC_QP_EINHEIT = 149;
inline constexpr UINT IDC_QP_VORHANDEN = 162;
inline constexpr UINT IDC_QP_ZULAESSIG = 163;
inline constexpr UINT IDC_T_HT = 148;
inline constexpr UINT IDC_HT_EINHEIT = 168;
inline constexpr UINT IDC_HT_VORHANDEN = 170;
inline constexpr UINT IDC_HT_ZULAESSIG = 171;
inline constexpr UINT IDC_T_EP = 127;
inline constexpr UINT IDC_EP = 131;
inline constexpr UINT IDC_RECHTSSTATUS = 159;
inline constexpr UINT IDC_URTEIL = 169;
inline constexpr UINT IDC_T_ZUSATZANFORDERUNG = 205;

// --- the popup menus of the trees (each the first sub-menu of its resource) ---
inline constexpr UINT IDM_FASSADE = 22;
inline constexpr UINT IDM_PROJEKTBAUTEILE = 23;
inline constexpr UINT IDM_BAUTEILAUFBAU = 24;
// Menu 22: facades.
inline constexpr UINT CM_FASSADE_NEU = 12000;
inline constexpr UINT CM_FASSADE_AENDERN = 12001;
inline constexpr UINT CM_FASSADE_KOPIEREN = 12002;
inline constexpr UINT CM_FASSADE_LOESCHEN = 12003;
inline constexpr UINT CM_HUELLFLAECHEN_DATENBLATT = 12004;
inline constexpr UINT CM_FASSADE_MARKIEREN = 12005;
// Menu 23: placed components and windows.
inline constexpr UINT CM_PROJEKTBAUTEIL_AENDERN = 12100;
inline constexpr UINT CM_PROJEKTBAUTEIL_BEWEGEN = 12101;
inline constexpr UINT CM_PROJEKTBAUTEIL_KOPIEREN = 12102;
inline constexpr UINT CM_PROJEKTBAUTEIL_LOESCHEN = 12103;
inline constexpr UINT CM_PROJEKTBAUTEIL_DATENBLATT = 12104;
inline constexpr UINT CM_PROJEKTBAUTEIL_MARKIEREN = 12105;
inline constexpr UINT CM_PROJEKTBAUTEIL_PERIODISCH = 11842;
inline constexpr UINT CM_PROJEKTBAUTEIL_TEMPERATURVERLAUF = 11844;
// Menu 24: constructions.
inline constexpr UINT CM_AUFBAU_NEU = 12200;
inline constexpr UINT CM_AUFBAU_AUS_DATENBANK = 12201;
inline constexpr UINT CM_AUFBAU_AENDERN = 12202;
inline constexpr UINT CM_AUFBAU_KOPIEREN = 12203;
inline constexpr UINT CM_AUFBAU_LOESCHEN = 12204;
inline constexpr UINT CM_AUFBAU_ZUORDNEN = 12205;
inline constexpr UINT CM_AUFBAU_NEU_ZUORDNEN = 12206;
inline constexpr UINT CM_AUFBAU_IN_DATENBANK = 12207;
inline constexpr UINT CM_AUFBAU_DATENBLATT = 12208;
inline constexpr UINT CM_AUFBAU_MARKIEREN = 12209;
inline constexpr UINT CM_AUFBAU_PERIODISCH = 11843;
inline constexpr UINT CM_AUFBAU_TEMPERATURVERLAUF = 11846;
// The diagram windows of the active tree's construction (resources/envelo/diagramme.rc).
inline constexpr UINT CM_TEMPERATURGRAFIK = 2000;
inline constexpr UINT CM_GLASERGRAFIK = 2010;
inline constexpr UINT IDS_TEMPERATURGRAFIK_TITEL = 7429; // "Temperaturverlauf in Bauteil %s"
inline constexpr UINT IDS_GLASERGRAFIK_TITEL = 7436;     // "Glaser-Diagramm: Bauteil %s"
inline constexpr UINT CM_AUFBAU_UMBENENNEN = 11847;
inline constexpr UINT CM_PROJEKTBAUTEILE_UMBENENNEN = 11845;

// --- pictures ---
inline constexpr UINT IDB_ZEILE_ZU = 51;        // a closed row with rows below
inline constexpr UINT IDB_ZEILE_OFFEN = 52;     // an open one
inline constexpr UINT IDB_ZEILE_BLATT = 53;     // a row with none below
inline constexpr UINT IDB_ZUORDNEN = 1;
inline constexpr UINT IDB_NEU_ZUORDNEN = 2;
inline constexpr UINT IDB_ZUORDNEN_AUS = 4;     // the same, disabled
inline constexpr UINT IDB_NEU_ZUORDNEN_AUS = 5;
inline constexpr UINT IDB_ZUKLAPPEN = 1515;
inline constexpr UINT IDB_MARKIEREN = 3512;
inline constexpr UINT IDB_AUFKLAPPEN = 3517;
inline constexpr UINT IDB_ERFUELLT = 3123;      // a green tick
inline constexpr UINT IDB_NICHT_ERFUELLT = 3124; // a red cross
inline constexpr UINT IDB_UNBEKANNT = 3125;     // a question mark

// --- texts: the trees ---
inline constexpr UINT IDS_HUELLFLAECHEN_DATENBLATT = 7032;
inline constexpr UINT IDS_KEINE_BAUTEILE_DATENBLATT = 7033;
inline constexpr UINT IDS_FENSTER = 7087;
inline constexpr UINT IDS_SOMMER_OHNE_RAUM = 8438; // the summer proof's line of the requirement list without a room
inline constexpr UINT IDS_NACHWEIS_FEHLT = 8490; // the requirement list's lead when the proof lacks something
inline constexpr UINT IDS_NICHT_ERFUELLTE_ANFORDERUNGEN = 8491; // its lead when a check of the balance failed
inline constexpr UINT IDS_FLAECHE = 7109;
inline constexpr UINT IDS_TYP = 7132;
inline constexpr UINT IDS_GEBAEUDEHUELLFLAECHEN = 7177;
inline constexpr UINT IDS_KURZNAME = 7178;
inline constexpr UINT IDS_BAUTEILAUFBAUTEN = 7179;
inline constexpr UINT IDS_U_WERT = 7180;
inline constexpr UINT IDS_FASSADENART_ERSTER = 7242; // facade kinds and ground situations: 7242 to 7254
inline constexpr UINT IDS_FASSADENART_LETZTER = 7254;
inline constexpr UINT IDS_EINSTELLEN_TIPP = 7295;
inline constexpr UINT IDS_BAUTEIL_WAEHLEN = 7316;
inline constexpr UINT IDS_UMBENENNEN_TITEL = 7334;
inline constexpr UINT IDS_KEINE_PROJEKTBAUTEILE = 7335;
inline constexpr UINT IDS_BAUTEILNAMEN_GEAENDERT = 7336;
inline constexpr UINT IDS_KEINE_PROJEKTFENSTER = 7337;
inline constexpr UINT IDS_FENSTERNAMEN_GEAENDERT = 7338;
inline constexpr UINT IDS_BAUTEILE_MARKIEREN = 7339;
inline constexpr UINT IDS_FENSTER_MARKIEREN = 7340;
inline constexpr UINT IDS_NAME_EINGEBEN = 7343;
inline constexpr UINT IDS_NAME_AENDERN = 7344;
inline constexpr UINT IDS_ALLE_UMBENENNEN = 8751;

// --- texts: the information panel ---
inline constexpr UINT IDS_MASSNAHME_ERSTER = 7185;  // measures, temperature classes, exemptions, procedures,
inline constexpr UINT IDS_MASSNAHME_LETZTER = 7241; // verdicts and requirement lines: 7185 to 7241
inline constexpr UINT IDS_OEFFENTLICH_RECHTLICH = 8623;
inline constexpr UINT IDS_NICHT_OEFFENTLICH_RECHTLICH = 8624;
// Measures and verdicts of the funding levels and renovations.
inline constexpr UINT IDS_SANIERUNG_NEUBAUNIVEAU = 8804;
inline constexpr UINT IDS_SANIERUNG_MINUS_30 = 8805;
inline constexpr UINT IDS_KEINE_BAUMASSNAHME = 8806;
inline constexpr UINT IDS_KFW_60 = 8808;
inline constexpr UINT IDS_KFW_40 = 8809;
inline constexpr UINT IDS_KFW_ERFUELLT = 8810;
inline constexpr UINT IDS_KFW_NICHT_ERFUELLT = 8811;
inline constexpr UINT IDS_SANIERUNG_MINUS_50 = 8812;
inline constexpr UINT IDS_SELBSTDEFINIERT = 8814;
inline constexpr UINT IDS_SELBSTDEFINIERT_ERFUELLT = 8815;
inline constexpr UINT IDS_SELBSTDEFINIERT_NICHT_ERFUELLT = 8816;
inline constexpr UINT IDS_EEWAERMEG_ERSATZ = 8817;
inline constexpr UINT IDS_EEWAERMEG_ERFUELLT = 8818;
inline constexpr UINT IDS_EEWAERMEG_NICHT_ERFUELLT = 8819;
inline constexpr UINT IDS_KFW_70 = 8821;
inline constexpr UINT IDS_KFW_55 = 8822;
// Requirement lines of the editions whose text offset is 10000 (the line's id + 10000).
inline constexpr UINT IDS_ANFORDERUNG_7215_ALT = 17215;
inline constexpr UINT IDS_ANFORDERUNG_7217_ALT = 17217;
inline constexpr UINT IDS_ANFORDERUNG_7218_ALT = 17218;
inline constexpr UINT IDS_ANFORDERUNG_7219_ALT = 17219;
inline constexpr UINT IDS_ANFORDERUNG_7220_ALT = 17220;
inline constexpr UINT IDS_ANFORDERUNG_7222_ALT = 17222;
inline constexpr UINT IDS_ANFORDERUNG_7223_ALT = 17223;
inline constexpr UINT IDS_ANFORDERUNG_7224_ALT = 17224;
inline constexpr UINT IDS_ANFORDERUNG_7225_ALT = 17225;
inline constexpr UINT IDS_ANFORDERUNG_7226_ALT = 17226;
inline constexpr UINT IDS_ANFORDERUNG_7228_ALT = 17228;
inline constexpr UINT IDS_ANFORDERUNG_7229_ALT = 17229;
inline constexpr UINT IDS_ANFORDERUNG_7230_ALT = 17230;
inline constexpr UINT IDS_ANFORDERUNG_7232_ALT = 17232;
inline constexpr UINT IDS_ANFORDERUNG_7234_ALT = 17234;
inline constexpr UINT IDS_ANFORDERUNG_7235_ALT = 17235;
inline constexpr UINT IDS_ANFORDERUNG_7236_ALT = 17236;
inline constexpr UINT IDS_ANFORDERUNG_7237_ALT = 17237;
inline constexpr UINT IDS_ANFORDERUNG_7238_ALT = 17238;
