/*
 * Names the numbers of the libraries for materials, components, window types, glazings and frames:
 * their dialogs, controls, popup menus, commands and texts. The libraries resemble each other, so
 * many numbers return from dialog to dialog, partly with the same role and partly with another
 * one; a control number is valid only within the dialog its block names. Command numbers are
 * shared with the component editor too, so the receiving window decides what a command means.
 * Several texts come in runs or parallel series, and code that computes a number from a first one
 * relies on their order.
 */
#pragma once
// The ids of the record libraries' resources (resources/envelo/bibliothek.rc): the library
// window's texts, the material library and chooser dialogs with their controls and popup
// menus, and the material record dialogs. The ids test checks this header and the script
// against each other.

#include "owl/OwlDefs.h"

// --- dialogs ---
inline constexpr UINT IDD_BAUSTOFFDATENBANK = 6001;
// Shares the browser's controls with IDD_BAUSTOFFDATENBANK, so a number changed in the IDC_BS
// block has to be changed in both dialogs of the script.
inline constexpr UINT IDD_BAUSTOFFWAHL = 7777;
inline constexpr UINT IDD_BAUSTOFFINFO = 7788;
inline constexpr UINT IDD_BAUSTOFFSYSTEMINFO = 7789;
inline constexpr UINT IDD_BAUSTOFFHERSTELLER = 7790;
inline constexpr UINT IDD_BAUSTOFFGRUPPE = 7791;

// --- popup menus and their commands ---
inline constexpr UINT IDM_DATENBANK_BEARBEITEN = 29;
inline constexpr UINT IDM_BAUSTOFF_UEBERNEHMEN = 33;
// 12000 to 12003 are also the section commands CM_BEREICH_NEU to CM_BEREICH_LOESCHEN of
// BauteilIds.h.
inline constexpr UINT CM_DB_EINFUEGEN = 12000;
inline constexpr UINT CM_DB_AENDERN = 12001;
inline constexpr UINT CM_DB_KOPIEREN = 12002;
inline constexpr UINT CM_DB_LOESCHEN = 12003;
// 12004 is not free although it is skipped here: it is CM_DB_NAME further down, and 12006 to 12008
// are the sheet and diagram commands near the end.
inline constexpr UINT CM_DB_INFO = 12005;
// 12101 and 12102 are at the same time CM_BT_FLAECHE and CM_BT_PROJEKTBAUTEIL_DATENBLATT of the
// editor. Blattart knows 12102 only in the editor's meaning, so CM_WAHL_INFO must not be passed to
// it.
inline constexpr UINT CM_WAHL_EINFUEGEN = 12101;
inline constexpr UINT CM_WAHL_INFO = 12102;
inline constexpr UINT CM_WAHL_ERSETZEN = 12103;

// --- the browser's controls (6001 and 7777) ---
inline constexpr UINT IDC_BS_RAHMEN_DATENBANK = 601;
inline constexpr UINT IDC_BS_RAHMEN_SUCHE = 602;
inline constexpr UINT IDC_BS_RAHMEN_SORTIEREN = 603;
inline constexpr UINT IDC_BS_RAHMEN_LISTE = 604;
inline constexpr UINT IDC_BS_GRUPPEN = 110;
inline constexpr UINT IDC_BS_UNTERGRUPPEN = 102;
inline constexpr UINT IDC_BS_UNTERGRUPPEN_TEXT = 103;
inline constexpr UINT IDC_BS_HERSTELLER_AN = 150;
// The search field for a manufacturer. IDC_BS_HERSTELLERDB, 113, is a different control and
// belongs to the choice of the library.
inline constexpr UINT IDC_BS_HERSTELLER = 120;
inline constexpr UINT IDC_BS_NAME_AN = 10005;
inline constexpr UINT IDC_BS_NAME = 115;
// The triple 10006, 116, 121 returns in other libraries with another quantity: lambda here, the
// U-value in IDC_BT_U_AN to IDC_BT_U_MAX and in IDC_FR_U_AN to IDC_FR_U_MAX. Code shared between
// libraries must not assume the unit from the number.
inline constexpr UINT IDC_BS_LAMBDA_AN = 10006;
inline constexpr UINT IDC_BS_LAMBDA_MIN = 116;
inline constexpr UINT IDC_BS_LAMBDA_MAX = 121;
// Likewise reused: 10007, 117 and 220 are the mu range here and the thickness range in the
// component library, while the glazing library names 10007 and 220 for g.
inline constexpr UINT IDC_BS_MU_AN = 10007;
inline constexpr UINT IDC_BS_MU_MIN = 117;
inline constexpr UINT IDC_BS_MU_MAX = 220;
inline constexpr UINT IDC_BS_DICHTE_AN = 151;
inline constexpr UINT IDC_BS_DICHTE_MIN = 127;
inline constexpr UINT IDC_BS_DICHTE_MAX = 128;
inline constexpr UINT IDC_BS_STANDARD = 107;
inline constexpr UINT IDC_BS_ALPHABET = 108;
inline constexpr UINT IDC_BS_SUCHEN = 109;
inline constexpr UINT IDC_BS_INFO = 111;
inline constexpr UINT IDC_BS_LISTE = 118;
inline constexpr UINT IDC_BS_DATENBANK_TEXT = 605;
// The library choice and the commands.
inline constexpr UINT IDC_BS_ALLE = 119;
// 112 to 114 for these three libraries become 113 to 115 in the record dialog (IDC_BH_DIN to
// IDC_BH_ANWENDER), one higher, while the fourth is 101 in both. A number taken over from one
// dialog to the other would therefore hit the neighbouring library.
inline constexpr UINT IDC_BS_DIN = 112;
inline constexpr UINT IDC_BS_HERSTELLERDB = 113;
inline constexpr UINT IDC_BS_ANWENDER = 114;
inline constexpr UINT IDC_BS_ALT = 101;
inline constexpr UINT IDC_BS_EINFUEGEN = 123;
inline constexpr UINT IDC_BS_KOPIEREN = 126;
inline constexpr UINT IDC_BS_AENDERN = 124;
inline constexpr UINT IDC_BS_LOESCHEN = 125;
inline constexpr UINT IDC_BS_ERSETZEN = 122;
inline constexpr UINT IDC_BS_IN = 574;
inline constexpr UINT IDC_BS_SCHICHT = 575;
inline constexpr UINT IDC_BS_AUFBAU = 106;

// --- the record dialogs (7788 to 7791) ---
inline constexpr UINT IDC_BI_NAME = 104;
inline constexpr UINT IDC_BI_DICHTE = 108;
inline constexpr UINT IDC_BI_LAMBDA = 109;
inline constexpr UINT IDC_BI_MU_MIN = 110;
inline constexpr UINT IDC_BI_MU_MAX = 111;
inline constexpr UINT IDC_BI_C = 115;
inline constexpr UINT IDC_BI_DICKE = 112;
inline constexpr UINT IDC_BI_SD_AN = 107;
inline constexpr UINT IDC_BI_SD = 113;
inline constexpr UINT IDC_BI_LAMBDA_UNBEKANNT = 105;
inline constexpr UINT IDC_BI_UNTERGRUPPE = 125;
inline constexpr UINT IDC_BI_UNTERGRUPPE_RAHMEN = 124;
inline constexpr UINT IDC_BI_BESCHREIBUNG = 117;
inline constexpr UINT IDC_BI_WEITERE = 120;
inline constexpr UINT IDC_BI_GRAFIK = 119;
inline constexpr UINT IDC_BI_SCHRAFFUR = 121;
// The five fields are not in sequence: 101, 102, 103, then 116 and 106. Counting on from the first
// would give 104 for the fourth, which is IDC_BI_NAME, so address them through a table of these
// names.
inline constexpr UINT IDC_BI_HERSTELLER1 = 101;
inline constexpr UINT IDC_BI_HERSTELLER2 = 102;
inline constexpr UINT IDC_BI_HERSTELLER3 = 103;
inline constexpr UINT IDC_BI_HERSTELLER4 = 116;
inline constexpr UINT IDC_BI_HERSTELLER5 = 106;
inline constexpr UINT IDC_BI_SD_TEXT = 200;
inline constexpr UINT IDC_BI_SD_EINHEIT = 201;
inline constexpr UINT IDC_BI_MU_MIN_TEXT = 202;
inline constexpr UINT IDC_BI_MU_MAX_TEXT = 203;
inline constexpr UINT IDC_BI_LAMBDA_TEXT = 206;
inline constexpr UINT IDC_BI_LAMBDA_EINHEIT = 207;
// 7789, where it differs from 7788.
inline constexpr UINT IDC_BSI_NAME = 108;
// 109 is lambda in 7788 and R here, another quantity with another unit.
inline constexpr UINT IDC_BSI_R = 109;
inline constexpr UINT IDC_BSI_DICHTE = 104;
inline constexpr UINT IDC_BSI_ABSORPTION = 119;
inline constexpr UINT IDC_BSI_GTI = 114;
inline constexpr UINT IDC_BSI_LANGWELLIG = 115;
inline constexpr UINT IDC_BSI_TWD_TEXT = 111;
inline constexpr UINT IDC_BSI_MM2 = 123;
// Sub-group and its frame are 122 and 121 here but 125 and 124 in 7788, where 121 is the hatch,
// IDC_BI_SCHRAFFUR.
inline constexpr UINT IDC_BSI_UNTERGRUPPE = 122;
inline constexpr UINT IDC_BSI_UNTERGRUPPE_RAHMEN = 121;
inline constexpr UINT IDC_BSI_GRAFIK = 107;
inline constexpr UINT IDC_BSI_SCHRAFFUR = 105;
inline constexpr UINT IDC_BSI_ABSORPTION_TEXT = 118;
inline constexpr UINT IDC_BSI_GTI_TEXT = 113;
// 7790.
inline constexpr UINT IDC_BH_RW = 106;
inline constexpr UINT IDC_BH_BAUSTOFFKLASSE = 107;
inline constexpr UINT IDC_BH_FEUERWIDERSTAND = 118;
// See IDC_BS_DIN: the same libraries, numbered one higher than in the browser.
inline constexpr UINT IDC_BH_DIN = 113;
inline constexpr UINT IDC_BH_HERSTELLER = 114;
inline constexpr UINT IDC_BH_ANWENDER = 115;
inline constexpr UINT IDC_BH_ALT = 101;
// 7791.
inline constexpr UINT IDC_BG_GRUPPE = 111;

// --- texts: the library window ---
inline constexpr UINT IDS_FENSTER_DATENBANK = 7063;
inline constexpr UINT IDS_BAUSTOFF_DATENBANK = 7064;
inline constexpr UINT IDS_BAUTEIL_DATENBANK = 7065;
inline constexpr UINT IDS_VERGLASUNGEN_DATENBANK = 8480;
inline constexpr UINT IDS_RAHMEN_DATENBANK = 8580;
inline constexpr UINT IDS_BAUSTOFFE_AUSWAEHLEN = 7408;

// --- texts: the browser's columns and sub-groups ---
inline constexpr UINT IDS_SPALTE_BAUSTOFF = 7085;
inline constexpr UINT IDS_SPALTE_HERSTELLER = 7089;
inline constexpr UINT IDS_SPALTE_DICKE = 7350;
// 7352 between this heading and IDS_SPALTE_LAMBDA is IDS_FL_MASSE of BauteilIds.h; the columns are
// no unbroken run.
inline constexpr UINT IDS_SPALTE_DICHTE = 7351;
inline constexpr UINT IDS_SPALTE_LAMBDA = 7353;
inline constexpr UINT IDS_SPALTE_DATUM = 7506;
// First and last of a run of 48 texts, 10100 to 10147. A number in between is reached by counting
// on from the first, so the strings must stay together and in order.
inline constexpr UINT IDS_UNTERGRUPPE_ERSTER = 10100;
inline constexpr UINT IDS_UNTERGRUPPE_LETZTER = 10147;

// --- texts: the library commands ---
inline constexpr UINT IDS_BAUSTOFF_EINFUEGEN = 7269;
inline constexpr UINT IDS_BAUSTOFF_KOPIEREN = 7270;
inline constexpr UINT IDS_BAUSTOFF_AENDERN = 7271;
// 7437 and IDS_NICHT_GESPEICHERT, 7439, lie among the editor's texts; IDS_BAUSTOFF_GESPEICHERT,
// 7438, between them is defined in BauteilIds.h.
inline constexpr UINT IDS_BAUSTOFF_SPEICHERN = 7437;
inline constexpr UINT IDS_BAUSTOFF_LOESCHEN = 7500;
inline constexpr UINT IDS_DATEI_FEHLER = 7495;
inline constexpr UINT IDS_BAUSTOFF_INFO = 7507;
inline constexpr UINT IDS_GENAU_EINEN_EINFUEGEN = 7491;
inline constexpr UINT IDS_NICHT_EINGEFUEGT = 7492;
inline constexpr UINT IDS_GENAU_EINEN_KOPIEREN = 7493;
inline constexpr UINT IDS_GENAU_EINEN_AENDERN = 7494;
inline constexpr UINT IDS_NICHT_GEFUNDEN = 7496;
inline constexpr UINT IDS_KEIN_BAUSTOFF = 7502;
inline constexpr UINT IDS_NICHT_GESPEICHERT = 7439;
inline constexpr UINT IDS_IN_ANWENDER_GESPEICHERT = 8584;
// Also IDS_BT_KEIN_ZUGRIFF in the component editor, so the wording has to fit both uses.
inline constexpr UINT IDS_AENDERUNGEN_NICHT_GESPEICHERT = 7359;
inline constexpr UINT IDS_LOESCHEN_FRAGE = 7503;
inline constexpr UINT IDS_NICHT_GELOESCHT = 7501;

// --- texts: the chooser ---
inline constexpr UINT IDS_SCHICHT_EINFUEGEN = 7409;
inline constexpr UINT IDS_SCHICHT_ERSETZEN = 7509;
inline constexpr UINT IDS_EINFUEGEN_OHNE_BAUTEIL = 7508;
inline constexpr UINT IDS_ERSETZEN_OHNE_BAUTEIL = 7510;
inline constexpr UINT IDS_ZU_VIELE_BAUTEILE = 7511;
inline constexpr UINT IDS_VIELE_BAUSTOFFE = 7512;
inline constexpr UINT IDS_EINGABE_PRUEFUNG = 7106;
inline constexpr UINT IDS_MU_NULL = 7401;
inline constexpr UINT IDS_LAMBDA_NULL = 7402;

// --- texts: the record dialogs ---
inline constexpr UINT IDS_SCHRAFFUR_ERSTER = 7513; // the names of hatch entries 0 to 9, 11 and 12
inline constexpr UINT IDS_SCHRAFFUR_LETZTER = 7524;
// 7525 and 7526 lie between the run and this text and are the two strings that follow here, so the
// run cannot simply be extended to reach entry 10.
inline constexpr UINT IDS_SCHRAFFUR_DICHTUNG = 7527; // entry 10, the black band
inline constexpr UINT IDS_BAUSTOFF_INFORMATION = 7525;
inline constexpr UINT IDS_BAUSTOFF_BEARBEITEN = 7526;

// --- the component, window-type, glazing and frame libraries ---
inline constexpr UINT IDS_BAUTEIL_INFO = 7448;
inline constexpr UINT IDS_KEIN_BAUTEIL = 7449;
// The prefix IDS_BT_ is used in BauteilIds.h as well, for the editor's texts. Both headers meet in
// one source file, so check the other one before adding a name.
inline constexpr UINT IDS_BT_GENAU_EINEN_EINFUEGEN = 9850;
inline constexpr UINT IDS_BT_NICHT_EINGEFUEGT = 9851;
inline constexpr UINT IDS_BT_GENAU_EINEN_KOPIEREN = 9852;
inline constexpr UINT IDS_BT_IN_ANWENDER_GESPEICHERT = 9853;
inline constexpr UINT IDS_BT_GENAU_EINEN_AENDERN = 9854;
inline constexpr UINT IDS_BT_LOESCHEN = 9855;
inline constexpr UINT IDS_BT_LOESCHEN_FRAGE = 9856;
inline constexpr UINT IDS_BT_NICHT_GELOESCHT = 9857;
inline constexpr UINT IDS_BT_UMBENENNEN = 9858;
inline constexpr UINT IDS_BT_GENAU_EINEN_UMBENENNEN = 9859;
inline constexpr UINT IDS_NAME_NICHT_GESPEICHERT = 9860;
// The window texts have no fixed distance to those of the glazings: 7561 goes with 8462, a
// distance of 901, but 7571 with 8471, a distance of 900. Pair them by name.
inline constexpr UINT IDS_FS_GENAU_EINEN_EINFUEGEN = 7559;
inline constexpr UINT IDS_FS_NICHT_EINGEFUEGT = 7561;
inline constexpr UINT IDS_FS_GENAU_EINEN_KOPIEREN = 7562;
inline constexpr UINT IDS_FS_GENAU_EINEN_AENDERN = 7564;
inline constexpr UINT IDS_FS_NICHT_GELOESCHT = 7568;
inline constexpr UINT IDS_KEIN_FENSTER = 7569;
inline constexpr UINT IDS_FS_LOESCHEN_FRAGE = 7570;
inline constexpr UINT IDS_FS_UMBENENNEN = 7571;
inline constexpr UINT IDS_FS_GENAU_EINEN_UMBENENNEN = 7572;
inline constexpr UINT IDS_SPALTE_G_FAKTOR = 7575;
inline constexpr UINT IDS_SPALTE_FUGENKLASSE = 7576;
inline constexpr UINT IDS_FS_IN_ANWENDER_GESPEICHERT = 8586;
// The glazing texts from 8456 to 8481 and the frame texts from 8556 to 8581 run in parallel, 100
// apart: 8460 and 8560, 8472 and 8572, 8479 and 8579. The column heading (8583 and 8318) and the
// note on saving to the user library (8587 and 8588) break the pattern.
inline constexpr UINT IDS_KEINE_VERGLASUNG = 8458;
inline constexpr UINT IDS_VG_GENAU_EINEN_EINFUEGEN = 8460;
inline constexpr UINT IDS_VG_NICHT_EINGEFUEGT = 8462;
inline constexpr UINT IDS_VG_GENAU_EINEN_KOPIEREN = 8463;
inline constexpr UINT IDS_VG_GENAU_EINEN_AENDERN = 8465;
inline constexpr UINT IDS_VG_NICHT_GELOESCHT = 8469;
inline constexpr UINT IDS_VG_LOESCHEN_FRAGE = 8470;
inline constexpr UINT IDS_VG_UMBENENNEN = 8471;
inline constexpr UINT IDS_VG_GENAU_EINEN_UMBENENNEN = 8472;
inline constexpr UINT IDS_VG_KOPIEREN = 8474;
inline constexpr UINT IDS_VG_AENDERN = 8478;
inline constexpr UINT IDS_VG_LOESCHEN = 8479;
inline constexpr UINT IDS_SPALTE_VERGLASUNG = 8583;
inline constexpr UINT IDS_VG_IN_ANWENDER_GESPEICHERT = 8587;
inline constexpr UINT IDS_SPALTE_RAHMEN = 8318;
inline constexpr UINT IDS_KEIN_RAHMEN = 8558;
inline constexpr UINT IDS_RA_GENAU_EINEN_EINFUEGEN = 8560;
inline constexpr UINT IDS_RA_NICHT_EINGEFUEGT = 8562;
inline constexpr UINT IDS_RA_GENAU_EINEN_KOPIEREN = 8563;
inline constexpr UINT IDS_RA_GENAU_EINEN_AENDERN = 8565;
inline constexpr UINT IDS_RA_NICHT_GELOESCHT = 8569;
inline constexpr UINT IDS_RA_LOESCHEN_FRAGE = 8570;
inline constexpr UINT IDS_RA_UMBENENNEN = 8571;
inline constexpr UINT IDS_RA_GENAU_EINEN_UMBENENNEN = 8572;
inline constexpr UINT IDS_RA_KOPIEREN = 8574;
inline constexpr UINT IDS_RA_AENDERN = 8578;
inline constexpr UINT IDS_RA_LOESCHEN = 8579;
inline constexpr UINT IDS_RA_IN_ANWENDER_GESPEICHERT = 8588;
inline constexpr UINT IDS_BT_NAME_EINGEBEN = 9861;
inline constexpr UINT IDS_BT_KOPIEREN_NACH = 9862;
inline constexpr UINT IDS_BT_NEUER_NAME = 9863;
// The sheets and diagrams of a library record.
inline constexpr UINT IDS_DATENBLATT_ANZEIGEN = 7445;
inline constexpr UINT IDS_BT_GENAU_EINEN_ANZEIGEN = 7446;
inline constexpr UINT IDS_ERHEBLICHE_TAUWASSERMENGE = 7447;
// A separate string from IDS_BAUTEIL_DATENBANK, 7065.
inline constexpr UINT IDS_BAUTEIL_DATENBANK_TITEL = 7463;
inline constexpr UINT IDS_FS_AUSGEBEN = 7574;
inline constexpr UINT IDS_FS_GENAU_EINEN_ANZEIGEN = 7577;
inline constexpr UINT IDS_BAUTEILE_AUSGEBEN = 9868;

// --- the component library (6004) and its popup menu ---
inline constexpr UINT IDD_BAUTEILDATENBANK = 6004;
inline constexpr UINT IDM_BAUTEIL_BEARBEITEN = 28;
// Fills 12004 in the run of CM_DB commands begun with the material library, so the shared actions
// keep their numbers.
inline constexpr UINT CM_DB_NAME = 12004;
// These controls carry the editor's prefix IDC_BT_ but belong to dialog 6004. 220, for example, is
// IDC_BT_DICKE_MAX here and IDC_BT_MITTEL_TEXT in the editor.
inline constexpr UINT IDC_BT_RAHMEN_DATENBANK = 501;
inline constexpr UINT IDC_BT_RAHMEN_SUCHE = 502;
inline constexpr UINT IDC_BT_RAHMEN_SORTIEREN = 503;
// 504 is left out, as 704 is in the frame library: the list's frame is 505 and 705 there, but 604
// in the material browser.
inline constexpr UINT IDC_BT_RAHMEN_LISTE = 505;
inline constexpr UINT IDC_BT_U_AN = 10006;
inline constexpr UINT IDC_BT_U_MIN = 116;
inline constexpr UINT IDC_BT_U_MAX = 121;
inline constexpr UINT IDC_BT_DICKE_AN = 10007;
inline constexpr UINT IDC_BT_DICKE_MIN = 117;
inline constexpr UINT IDC_BT_DICKE_MAX = 220;
inline constexpr UINT IDC_BT_LISTE = 200;
inline constexpr UINT IDC_BT_NAME_KNOPF = 120;
inline constexpr UINT IDC_BT_AUSGABE = 113;
inline constexpr UINT IDC_BT_HERSTELLER = 112;

// --- the frame record dialog (6012) ---
inline constexpr UINT IDD_RAHMENINFO = 6012;
inline constexpr UINT IDS_RAHMEN_INFO = 8556;
inline constexpr UINT IDS_RAHMEN_SPEICHERN = 8581;
inline constexpr UINT IDC_RA_ART = 101;
// The two values are laid out differently. For the first, field, text and unit are 102, 103 and
// 104; for the second the text comes first, 106, then the field, 107, and the unit, 108. An offset
// that finds the text of one would miss that of the other.
inline constexpr UINT IDC_RA_UFBW = 102;
inline constexpr UINT IDC_RA_UFBW_TEXT = 103;
inline constexpr UINT IDC_RA_UFBW_EINHEIT = 104;
inline constexpr UINT IDC_RA_AUS_UF = 105;
inline constexpr UINT IDC_RA_UF_TEXT = 106;
inline constexpr UINT IDC_RA_UF = 107;
inline constexpr UINT IDC_RA_UF_EINHEIT = 108;
inline constexpr UINT IDC_RA_RAHMEN_HERSTELLER = 109;
// The next constant of the dialog is 115, so 110 to 114 are kept clear by the other names of this
// block.
inline constexpr UINT IDC_RA_HERSTELLER_ERSTE = 110;
inline constexpr UINT IDC_RA_RAHMEN_BESCHREIBUNG = 115;
inline constexpr UINT IDC_RA_BESCHREIBUNG = 116;
inline constexpr UINT IDC_RA_RAHMEN_KENNWERTE = 117;
inline constexpr UINT IDC_RA_ABSTANDHALTER = 118;

// --- the frame library (6011) and its popup menu ---
inline constexpr UINT IDD_RAHMENDATENBANK = 6011;
inline constexpr UINT IDM_RAHMEN_BEARBEITEN = 52;
inline constexpr UINT IDS_RA_NAME_EINGEBEN = 8561;
inline constexpr UINT IDS_RA_KOPIEREN_NACH = 8564;
inline constexpr UINT IDS_RA_NEUER_NAME = 8573;
inline constexpr UINT IDS_RA_NAME = 8575;
// IDC_FR_ stands for the controls of the frame library 6011, IDC_RA_ for those of the record
// dialog 6012. The ranges overlap, for example 116 is IDC_FR_U_MIN here and IDC_RA_BESCHREIBUNG
// there.
inline constexpr UINT IDC_FR_RAHMEN_DATENBANK = 701;
inline constexpr UINT IDC_FR_RAHMEN_SUCHE = 702;
inline constexpr UINT IDC_FR_RAHMEN_SORTIEREN = 703;
inline constexpr UINT IDC_FR_RAHMEN_LISTE = 705;
inline constexpr UINT IDC_FR_HERSTELLER_AN = 10008;
inline constexpr UINT IDC_FR_HERSTELLER = 127;
inline constexpr UINT IDC_FR_U_AN = 10006;
inline constexpr UINT IDC_FR_U_MIN = 116;
inline constexpr UINT IDC_FR_U_MAX = 121;

// --- the component chooser (6005) ---
inline constexpr UINT IDD_BAUTEILWAHL = 6005;
inline constexpr UINT IDC_BW_ALLE = 124;
inline constexpr UINT IDC_BW_AUSWAEHLEN = 118;
inline constexpr UINT IDC_BW_AUFHEBEN = 119;
inline constexpr UINT IDC_BW_GEWAEHLTE = 201;
// One above the list's frame, 505, as IDC_FS_RAHMEN_GEWAEHLTE, 706, is one above 705. In the
// component editor 506 is IDC_BT_SCHICHTAUFBAU.
inline constexpr UINT IDC_BW_RAHMEN_GEWAEHLTE = 506;
inline constexpr UINT IDS_BW_DATENBANK_BAUTEILE = 9864;
inline constexpr UINT IDS_BW_AUSGEWAEHLTE = 9865;
inline constexpr UINT IDS_BW_NICHT_EINFUEGEN = 9867;

// --- the manufacturer dialogs of a window type's glazing and frame ---
inline constexpr UINT IDD_VERGLASUNG_HERSTELLER = 6010;
inline constexpr UINT IDD_RAHMEN_HERSTELLER = 6014;

// --- the glazing library (6007), its record dialog (6008) and the choosers (6009, 6013) ---
inline constexpr UINT IDD_VERGLASUNGDATENBANK = 6007;
inline constexpr UINT IDD_VERGLASUNGINFO = 6008;
inline constexpr UINT IDD_VERGLASUNGWAHL = 6009;
inline constexpr UINT IDD_RAHMENWAHL = 6013;
inline constexpr UINT IDM_SATZ_WAHL = 53;
inline constexpr UINT IDS_VERGLASUNG_INFO = 8456;
inline constexpr UINT IDS_VERGLASUNG_SPEICHERN = 8481;
inline constexpr UINT IDS_VG_NAME_EINGEBEN = 8461;
inline constexpr UINT IDS_VG_KOPIEREN_NACH = 8464;
inline constexpr UINT IDS_VG_NEUER_NAME = 8473;
inline constexpr UINT IDS_VG_NAME = 8475;
// The glazings name a switch and an upper field for g, but no constant for a lower one; 117, which
// fills that place in the material and component libraries, has no name in this block.
inline constexpr UINT IDC_VG_G_AN = 10007;
inline constexpr UINT IDC_VG_G_MAX = 220;
inline constexpr UINT IDC_VG_AUSGABE = 110;
inline constexpr UINT IDC_VE_ART = 101;
inline constexpr UINT IDC_VE_SONDER = 103;
inline constexpr UINT IDC_VE_G = 105;
inline constexpr UINT IDC_VE_UG = 108;
inline constexpr UINT IDC_WA_ALLE = 102;

// --- the window-type library (6003), its chooser (7766), insert dialog (7767), sheet (2346) ---
inline constexpr UINT IDD_FENSTERDATENBANK = 6003;
inline constexpr UINT IDD_FENSTERWAHL = 7766;
inline constexpr UINT IDD_FENSTEREINFUEGEN = 7767;
inline constexpr UINT IDD_FENSTERINFO = 2346;
inline constexpr UINT IDM_FENSTER_BEARBEITEN = 36;
inline constexpr UINT IDM_WAHL_AUSWAEHLEN = 34;
inline constexpr UINT IDM_WAHL_AUFHEBEN = 35;
// The one library command that Blattart knows; it answers with the component data sheet.
inline constexpr UINT CM_DB_DATENBLATT = 12006;
// Not known to Blattart, which returns 0 for both diagram commands.
inline constexpr UINT CM_DB_TEMPERATURGRAFIK = 12007; // the popup menu's diagrams
inline constexpr UINT CM_DB_GLASERGRAFIK = 12008;
// Outside the run 12101 to 12103 of the other CM_WAHL commands, so a range test on those does not
// catch it.
inline constexpr UINT CM_WAHL_AUFHEBEN = 12201;
inline constexpr UINT IDC_FS_KLASSE_AN = 10009;
inline constexpr UINT IDC_FS_KLASSE_MAX = 130;
inline constexpr UINT IDC_FS_ALLE = 110;
inline constexpr UINT IDC_FS_RAHMEN_GEWAEHLTE = 706;
inline constexpr UINT IDS_FS_NAME_EINGEBEN = 7560;
inline constexpr UINT IDS_FS_KOPIEREN_NACH = 7563;
inline constexpr UINT IDS_FS_NEUER_NAME = 7573;
// Close in name to IDS_FENSTER_INFORMATION, 7584, but another string; the same goes for
// IDS_BAUSTOFF_INFO, 7507, and IDS_BAUSTOFF_INFORMATION, 7525.
inline constexpr UINT IDS_FENSTER_INFO = 7578;
inline constexpr UINT IDS_FS_UEBERNEHMEN = 7579;
inline constexpr UINT IDS_FS_GENAU_EINEN_UEBERNEHMEN = 7580;
inline constexpr UINT IDS_FS_DATENBANK_FENSTER = 7581;
inline constexpr UINT IDS_FS_AUSGEWAEHLTE = 7582;
inline constexpr UINT IDS_FS_NICHT_EINFUEGEN = 7583;
inline constexpr UINT IDS_FENSTER_INFORMATION = 7584;
// The library marks are 121, 122 and 125 here and not consecutive, unlike in the material dialogs;
// 123 and 124 are IDC_FI_BEZEICHNUNG and IDC_FI_SCHALLSCHUTZ.
inline constexpr UINT IDC_FI_DIN = 121;
inline constexpr UINT IDC_FI_HERSTELLER = 122;
inline constexpr UINT IDC_FI_ANWENDER = 125;
inline constexpr UINT IDC_FI_G = 111;
inline constexpr UINT IDC_FI_FUGEN = 112;
inline constexpr UINT IDC_FI_U_W = 114;
inline constexpr UINT IDC_FI_HERSTELLER_ERSTE = 115; // 115 to 118, then 127
inline constexpr UINT IDC_FI_BEZEICHNUNG = 123;
inline constexpr UINT IDC_FI_SCHALLSCHUTZ = 124;
inline constexpr UINT IDC_FI_BAUSTOFFKLASSE = 126;
inline constexpr UINT IDC_FI_KOMMENTAR = 128;
inline constexpr UINT IDC_FI_RAHMENANTEIL = 129;
inline constexpr UINT IDC_FI_FEUERWIDERSTAND = 135;

// --- the component information sheet (6006) ---
inline constexpr UINT IDD_BAUTEILINFO = 6006;
// These numbers belong to dialog 6006. 601 to 604 are group frames in the material browser, so
// IDC_BI_U, 604, would give IDC_BS_RAHMEN_LISTE if looked up there.
inline constexpr UINT IDC_BI_BEREICHE = 25;
inline constexpr UINT IDC_BI_BAUTEIL = 600;
inline constexpr UINT IDC_BI_ART = 601;
inline constexpr UINT IDC_BI_UNTERART = 602;
inline constexpr UINT IDC_BI_TABELLE = 603;
inline constexpr UINT IDC_BI_U = 604;
// First and last of a run of five texts, 7467 to 7471. The next number, 7472, is already another
// text, and 7473 belongs to the sections in BauteilIds.h, so the run cannot grow in place.
inline constexpr UINT IDS_DECKENART_ERSTER = 7467;
inline constexpr UINT IDS_DECKENART_LETZTER = 7471;
inline constexpr UINT IDS_WAND_AN_ERDREICH = 7472;
