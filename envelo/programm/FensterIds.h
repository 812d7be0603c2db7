/*
 * Gives names to the numbers that tie the window editor's code to its resource script, as
 * compile-time constants. The prefix tells which number space a value belongs to: control numbers
 * (IDC_) need to be unique only within their own dialog, so IDC_FB_ and IDC_FH_ names may share
 * values and must be used with the dialog they belong to. Command and text numbers reach further
 * and must also stay clear of those in EnveloIds.h, which is included here.
 */
#pragma once
// The ids of the window-construction editor's resources (resources/envelo/fenster.rc): its
// texts, the popup menu of the list of placed windows, the editor's dialog 1006 and the
// dialog of further window data 1007. The ids test checks this header and the script
// against each other.

#include "owl/OwlDefs.h"
#include "programm/EnveloIds.h"

// --- dialogs and menus ---
inline constexpr UINT IDD_FENSTER_BEARBEITEN = 1006;
inline constexpr UINT IDD_FENSTER_HERSTELLER = 1007;
inline constexpr UINT IDM_PROJEKTFENSTER = 32;
inline constexpr UINT CM_PF_FLAECHE = 12101;
// 18874 and 18875 fill the gap between CM_FORMULAR_AUFNAHME_PDF (18873) and CM_FORMULAR_TGA
// (18876) in EnveloIds.h, so there is no free number on either side.
inline constexpr UINT CM_PF_F_X = 18874;
inline constexpr UINT CM_PF_VERSCHATTUNGEN = 18875;
inline constexpr UINT CM_PF_DATENBLATT = 12102;

// --- the editor's controls (1006) ---
inline constexpr UINT IDC_FB_VERFAHREN = 143;
// The numbers of this block follow no order, so compare a new one with the whole block, labels
// included, before using it.
inline constexpr UINT IDC_FB_BEZEICHNUNG = 115;
inline constexpr UINT IDC_FB_VERGLASUNG = 159;
inline constexpr UINT IDC_FB_RAHMEN = 160;
inline constexpr UINT IDC_FB_U_W = 118;
inline constexpr UINT IDC_FB_KORREKTURWERT = 153;
inline constexpr UINT IDC_FB_U_WBW = 156;
inline constexpr UINT IDC_FB_FUGENKLASSE = 117;
inline constexpr UINT IDC_FB_RAHMENANTEIL = 129;
inline constexpr UINT IDC_FB_RAHMEN30 = 135;
inline constexpr UINT IDC_FB_RAHMEN20 = 136;
inline constexpr UINT IDC_FB_PANEELANTEIL = 145;
inline constexpr UINT IDC_FB_U_P = 120;
inline constexpr UINT IDC_FB_SONDERVERGLASUNG = 104;
inline constexpr UINT IDC_FB_G = 116;
inline constexpr UINT IDC_FB_U_G = 133;
inline constexpr UINT IDC_FB_U_G_LISTE = 131;
inline constexpr UINT IDC_FB_VERGLASUNGSART = 123;
inline constexpr UINT IDC_FB_SCHEIBEN = 137;
inline constexpr UINT IDC_FB_PANEELTYP = 168;
inline constexpr UINT IDC_FB_U_FBW = 140;
inline constexpr UINT IDC_FB_U_F_LISTE = 130;
inline constexpr UINT IDC_FB_UF_AUS_TABELLE = 114;
inline constexpr UINT IDC_FB_ABSTANDHALTER = 172;
inline constexpr UINT IDC_FB_U_F = 134;
inline constexpr UINT IDC_FB_RAHMENMATERIAL = 124;
inline constexpr UINT IDC_FB_PSI_G = 126;
inline constexpr UINT IDC_FB_PSI_P = 119;
inline constexpr UINT IDC_FB_LISTE = 27;
inline constexpr UINT IDC_FB_KEINE_PROJEKTFENSTER = 105;
inline constexpr UINT IDC_FB_ORIENTIERUNG = 10195;
inline constexpr UINT IDC_FB_NEIGUNG = 108;
inline constexpr UINT IDC_FB_ANZAHL_TEXT = 170;
inline constexpr UINT IDC_FB_ANZAHL = 171;
inline constexpr UINT IDC_FB_HEIZKOERPER = 110;
inline constexpr UINT IDC_FB_ABDECKUNG = 112;
inline constexpr UINT IDC_FB_F_C_TEXT = 106;
inline constexpr UINT IDC_FB_F_C = 107;
// Unlike the pair 106 and 107 above, the label and its field are two apart here, because 110 is
// IDC_FB_HEIZKOERPER.
inline constexpr UINT IDC_FB_F_S_TEXT = 109;
inline constexpr UINT IDC_FB_F_S = 111;
inline constexpr UINT IDC_FB_VERSCHATTUNGEN = 101;
inline constexpr UINT IDC_FB_MASSNAHME = 103;
inline constexpr UINT IDC_FB_FENSTER_AUS_DATENBANK = 150;
inline constexpr UINT IDC_FB_FENSTER_SPEICHERN = 102;
inline constexpr UINT IDC_FB_FENSTER_WEITERE = 122;
inline constexpr UINT IDC_FB_VERGLASUNG_WAEHLEN = 161;
inline constexpr UINT IDC_FB_VERGLASUNG_SPEICHERN = 162;
inline constexpr UINT IDC_FB_VERGLASUNG_HERSTELLER = 165;
// The frame buttons cannot be reached from the glazing ones by a fixed step: choosing goes from
// 161 to 163 and saving from 162 to 164, but the manufacturer's goes from 165 to 166.
inline constexpr UINT IDC_FB_RAHMEN_WAEHLEN = 163;
inline constexpr UINT IDC_FB_RAHMEN_SPEICHERN = 164;
inline constexpr UINT IDC_FB_RAHMEN_HERSTELLER = 166;
inline constexpr UINT IDC_FB_KORREKTUR = 152;
inline constexpr UINT IDC_FB_TABELLENWERT_FEHLT = 173;
// Labels, units and frames that the method display shows, hides or moves.
inline constexpr UINT IDC_FB_ORIENTIERUNG_TEXT = 404;
inline constexpr UINT IDC_FB_NEIGUNG_TEXT = 405;
inline constexpr UINT IDC_FB_GRAD = 406;
// The label and unit of the frame share lie far from their field (301 and 302 against 129), while
// the panel share below has 144, 145 and 146 in a row. Address such groups by name, not by the
// field's number plus or minus one.
inline constexpr UINT IDC_FB_RAHMENANTEIL_TEXT = 301;
inline constexpr UINT IDC_FB_RAHMENANTEIL_EINHEIT = 302;
inline constexpr UINT IDC_FB_PANEELANTEIL_TEXT = 144;
inline constexpr UINT IDC_FB_PANEELANTEIL_EINHEIT = 146;
inline constexpr UINT IDC_FB_U_FBW_TEXT = 139;
inline constexpr UINT IDC_FB_U_FBW_EINHEIT = 141;
inline constexpr UINT IDC_FB_VERGLASUNG_TEXT = 151;
inline constexpr UINT IDC_FB_RAHMEN_TEXT = 149;
// Label 167 goes with IDC_FB_U_P (120), although the next number, 168, is IDC_FB_PANEELTYP; that
// one's label is 197.
inline constexpr UINT IDC_FB_U_P_TEXT = 167;
inline constexpr UINT IDC_FB_PANEELTYP_TEXT = 197;
inline constexpr UINT IDC_FB_PSI_P_TEXT = 198;
inline constexpr UINT IDC_FB_PSI_P_EINHEIT = 121;
inline constexpr UINT IDC_FB_DELTA_U_TEXT = 127;
inline constexpr UINT IDC_FB_DELTA_U_EINHEIT = 158;
inline constexpr UINT IDC_FB_PSI_G_TEXT = 125;
inline constexpr UINT IDC_FB_RAHMENGRUPPE_TEXT = 9001;
inline constexpr UINT IDC_FB_U_G_TEXT = 9002;
inline constexpr UINT IDC_FB_U_F_EINHEIT = 9003;
inline constexpr UINT IDC_FB_U_G_EINHEIT = 9004;
inline constexpr UINT IDC_FB_PSI_G_EINHEIT = 9005;
inline constexpr UINT IDC_FB_U_F_TEXT = 9006;
inline constexpr UINT IDC_FB_RAHMENANTEIL_WAHL_TEXT = 128;
inline constexpr UINT IDC_FB_GRUPPE_AUFBAU = 234;
inline constexpr UINT IDC_FB_GRUPPE_PROJEKTFENSTER = 400;
inline constexpr UINT IDC_FB_GRUPPE_PLATZIERUNG = 423;

// --- further window data (1007) ---
inline constexpr UINT IDC_FH_HERSTELLER1 = 115;
// Every number of this block also names a control of the editor: 116 is IDC_FB_G there. Used with
// the wrong dialog, it would reach an existing control instead of failing.
inline constexpr UINT IDC_FH_HERSTELLER2 = 116;
inline constexpr UINT IDC_FH_HERSTELLER3 = 117;
inline constexpr UINT IDC_FH_HERSTELLER4 = 118;
// The fifth number breaks the run of the first four: 115 + 4 would be 119, which is IDC_FH_KEINE,
// so a loop over the five needs a table.
inline constexpr UINT IDC_FH_HERSTELLER5 = 127;
inline constexpr UINT IDC_FH_BESCHREIBUNG = 128;
inline constexpr UINT IDC_FH_SCHALLSCHUTZ = 124;
inline constexpr UINT IDC_FH_BAUSTOFFKLASSE = 126;
inline constexpr UINT IDC_FH_FEUERWIDERSTAND = 135;
inline constexpr UINT IDC_FH_DIN = 121;
inline constexpr UINT IDC_FH_HERSTELLER = 122;
inline constexpr UINT IDC_FH_ANWENDER = 125;
inline constexpr UINT IDC_FH_KEINE = 119;
inline constexpr UINT IDC_FH_ALT = 101;

// --- texts ---
inline constexpr UINT IDS_ORIENTIERUNG_ERSTER = 7528;
// The range is inclusive: 7537 - 7528 + 1 gives ten texts, and index 3 is 7531. The next number,
// 7538, is taken, so an eleventh cannot be appended.
inline constexpr UINT IDS_ORIENTIERUNG_LETZTER = 7537;
inline constexpr UINT IDS_DATENBANK_FENSTER_TITEL = 7538;
inline constexpr UINT IDS_FENSTER_SCHLIESSEN = 7539;
inline constexpr UINT IDS_U_MAX_UEBERSCHRITTEN = 7540;
inline constexpr UINT IDS_FUGEN_UEBERSCHRITTEN = 7541;
inline constexpr UINT IDS_FENSTER_VERAENDERT_PROJEKT = 7542;
inline constexpr UINT IDS_FENSTER_VERAENDERT_DATENBANK = 7543;
inline constexpr UINT IDS_FENSTER_SPEICHERN = 7544;
inline constexpr UINT IDS_VERGLASUNGSART_ERSTER = 7545;
inline constexpr UINT IDS_VERGLASUNGSART_LETZTER = 7549;
// The three texts 7550 to 7552 sit between the glazing kinds ending at 7549 and IDS_ZWEISCHEIBEN
// at 7553, so neither list can grow in place.
inline constexpr UINT IDS_RAHMENMATERIAL_ERSTER = 7550;
inline constexpr UINT IDS_RAHMENMATERIAL_LETZTER = 7552;
inline constexpr UINT IDS_ZWEISCHEIBEN = 7553;
inline constexpr UINT IDS_DREISCHEIBEN = 7554;
inline constexpr UINT IDS_FENSTERSATZ_NICHT_GEFUNDEN = 7555;
inline constexpr UINT IDS_FALSCHES_DATEIFORMAT = 7556;
inline constexpr UINT IDS_FENSTER_DATEN_TITEL = 7557;
inline constexpr UINT IDS_FENSTER_HERSTELLER_TITEL = 7558;
inline constexpr UINT IDS_ANTEILE_UEBER_100 = 8442;
inline constexpr UINT IDS_PANEELTYP_ERSTER = 8444;
inline constexpr UINT IDS_PANEELTYP_LETZTER = 8450;
inline constexpr UINT IDS_VERGLASUNG_BEARBEITEN = 8457;
inline constexpr UINT IDS_VERGLASUNG_EINFUEGEN = 8459;
inline constexpr UINT IDS_VERGLASUNG_GESPEICHERT_TITEL = 8476;
inline constexpr UINT IDS_VERGLASUNG_GESPEICHERT = 8477;
inline constexpr UINT IDS_VERGLASUNG_IN_DATENBANK = 8482;
// The frame texts mirror the glazing texts 100 higher: 8457 becomes 8557, 8482 becomes 8582.
inline constexpr UINT IDS_RAHMEN_BEARBEITEN = 8557;
inline constexpr UINT IDS_RAHMEN_EINFUEGEN = 8559;
inline constexpr UINT IDS_RAHMEN_GESPEICHERT_TITEL = 8576;
inline constexpr UINT IDS_RAHMEN_GESPEICHERT = 8577;
inline constexpr UINT IDS_RAHMEN_IN_DATENBANK = 8582;
inline constexpr UINT IDS_G_NULL = 8609;
inline constexpr UINT IDS_TABELLENWERT_FEHLT = 10782; // 8610 is the air volume line of the project sheet
