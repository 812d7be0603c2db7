/*
 * Names the numbers by which the summer heat protection code finds its controls, menu commands,
 * texts and help topics. Nothing here runs; the constants are inline, so several sources may
 * include them. The control ids start again at 101 in each dialog, so such an id means something
 * only together with the dialog it is looked up in. TSWDialog takes them up in its response table
 * and in its ChildWithId calls, where an id that finds no control is passed over silently.
 */
#pragma once
// The ids of the summer heat protection windows' resources (resources/envelo/sommer.rc):
// the room list (dialog 1008) with its popup menu, the two choosers of a window's room
// (1003, 1011) and the optimisation of g and F_C (1015), with their texts.

#include "programm/EnveloIds.h"
#include "win/WinTypes.h"

inline constexpr UINT IDD_SW_RAUMLISTE = 1008;
inline constexpr UINT IDD_FENSTER_RAUM_ZUORDNEN = 1003;
inline constexpr UINT IDD_PFENSTER_RAUM_ZUORDNEN = 1011;
inline constexpr UINT IDD_SW_OPTIMIEREN = 1015;
// EvKontextmenue loads this menu and shows its submenu 0, so the commands below have to stand
// there.
inline constexpr UINT IDM_RAUM_BEARBEITEN = 55;

// The popup menu's commands.
inline constexpr UINT CM_SW_NEUER_RAUM = 12000;
// A menu command and its button lead to the same handler: 12001 and button 105 both reach
// CmAendern. Both kinds share one response table, so the two ranges must not overlap.
inline constexpr UINT CM_SW_AENDERN = 12001;
inline constexpr UINT CM_SW_KOPIEREN = 12002;
inline constexpr UINT CM_SW_LOESCHEN = 12003;
// This one has no button; its enabler decides whether the menu offers it.
inline constexpr UINT CM_SW_DATENBLATT = 12004;
inline constexpr UINT CM_SW_NEUES_FENSTER = 12005;

// Dialog 1008.
inline constexpr UINT IDC_SW_ZUKLAPPEN = 101;
inline constexpr UINT IDC_SW_AUFKLAPPEN = 102;
inline constexpr UINT IDC_SW_NEUER_RAUM = 103;
inline constexpr UINT IDC_SW_NEUES_FENSTER = 104;
inline constexpr UINT IDC_SW_AENDERN = 105;
inline constexpr UINT IDC_SW_KOPIEREN = 106;
inline constexpr UINT IDC_SW_LOESCHEN = 107;
inline constexpr UINT IDC_SW_PROJEKTFENSTER = 119;
inline constexpr UINT IDC_SW_OPTIMIEREN = 130;
inline constexpr UINT IDC_SW_PRUEFUNG_A1 = 128;
// The sender of the tree's TLN_ notifications; the response table ties each of them to this id.
inline constexpr UINT IDC_SW_BAUM = 121;
inline constexpr UINT IDC_SW_FENSTERANTEIL = 122;
inline constexpr UINT IDC_SW_PRUEFPFLICHT = 124;
inline constexpr UINT IDC_SW_T_VORGEHEN = 113;
inline constexpr UINT IDC_SW_T_SCHRITT1 = 110;
// SetupWindow leaves just one of the three table labels visible: 125 in the 2001 list, 111 in the
// 2003 list without the A1 switch, 129 with it.
inline constexpr UINT IDC_SW_T_TABELLE_2001 = 125;
inline constexpr UINT IDC_SW_T_TABELLE_2003 = 111;
inline constexpr UINT IDC_SW_T_TABELLE_A1 = 129;
inline constexpr UINT IDC_SW_T_SCHRITT3 = 114;
inline constexpr UINT IDC_SW_T_SCHRITT4 = 112;
inline constexpr UINT IDC_SW_T_SCHRITT5 = 115;
inline constexpr UINT IDC_SW_T_BEDINGUNG_A = 116;
// One of these three is visible too: 117 in the 2001 list, 127 in the 2003 list when EnEVAusgabe
// is 2, 131 in the 2003 list otherwise.
inline constexpr UINT IDC_SW_T_BEDINGUNG_2001 = 117;
inline constexpr UINT IDC_SW_T_BEDINGUNG_2003 = 127;
inline constexpr UINT IDC_SW_T_BEDINGUNG_ANDERE = 131;
// Shown when EnEVAusgabe is 2, in both lists; otherwise 132 takes its place.
inline constexpr UINT IDC_SW_T_ANFORDERUNG_30 = 109;
inline constexpr UINT IDC_SW_T_ANFORDERUNG = 132;
inline constexpr UINT IDC_SW_T_FENSTERANTEIL = 120;
inline constexpr UINT IDC_SW_T_PROZENT = 123;

// Dialogs 1003 and 1011.
inline constexpr UINT IDC_ZU_RAEUME = 101;
inline constexpr UINT IDC_ZU_FENSTER = 102; // the window's name (1003), the placed windows (1011)
inline constexpr UINT IDC_ZU_T_PROJEKTFENSTER1 = 103;
inline constexpr UINT IDC_ZU_T_PROJEKTFENSTER2 = 104;

// Dialog 1015.
inline constexpr UINT IDC_OPT_T_ERKLAERUNG = 101;
inline constexpr UINT IDC_OPT_T_MEHRERE = 128;
inline constexpr UINT IDC_OPT_T_IST = 102;
inline constexpr UINT IDC_OPT_T_SOLL = 103;
inline constexpr UINT IDC_OPT_G = 104;        // mean g
inline constexpr UINT IDC_OPT_F_C = 105;      // mean F_C
// The fields of a kind stand in pairs, g first: kind 0 has 106 and 107, kind 1 has 108 and 109,
// kind 2 has 110 and 111.
inline constexpr UINT IDC_OPT_G_ART0 = 106;   // optimum of kind 0
inline constexpr UINT IDC_OPT_F_C_ART0 = 107; // 1.0
inline constexpr UINT IDC_OPT_G_ART1 = 108;   // optimum of kind 1
inline constexpr UINT IDC_OPT_F_C_ART1 = 109; // mean F_C
inline constexpr UINT IDC_OPT_G_ART2 = 110;   // mean g
inline constexpr UINT IDC_OPT_F_C_ART2 = 111; // optimum of kind 2
inline constexpr UINT IDC_OPT_LINIE1 = 112;
inline constexpr UINT IDC_OPT_LINIE2 = 113;
inline constexpr UINT IDC_OPT_ART0 = 114;
inline constexpr UINT IDC_OPT_ART1 = 115;
inline constexpr UINT IDC_OPT_ART2 = 116;
inline constexpr UINT IDC_OPT_T_F_C_ART0 = 117;
inline constexpr UINT IDC_OPT_T_G = 118;
inline constexpr UINT IDC_OPT_T_ART0 = 119;
inline constexpr UINT IDC_OPT_T_ART1 = 120;
inline constexpr UINT IDC_OPT_T_ART2 = 121;
inline constexpr UINT IDC_OPT_T_G_ART1 = 122;
inline constexpr UINT IDC_OPT_T_G_ART0 = 123;
inline constexpr UINT IDC_OPT_T_G_ART2 = 124;
inline constexpr UINT IDC_OPT_T_F_C = 125;
inline constexpr UINT IDC_OPT_T_F_C_ART1 = 126;
inline constexpr UINT IDC_OPT_T_F_C_ART2 = 127;

// Texts.
inline constexpr UINT IDS_SW_TITEL_2001 = 7050;
// The caption while the A1 switch is on; CmPruefungA1 changes between it and 8434.
inline constexpr UINT IDS_SW_TITEL_A1 = 7051;
inline constexpr UINT IDS_SW_TITEL_2003 = 8434;
inline constexpr UINT IDS_FENSTER_KOPIEREN = 7276;
inline constexpr UINT IDS_SW_ZU_PRUEFEN = 7586;
inline constexpr UINT IDS_SW_NICHT_ZU_PRUEFEN = 7587;
inline constexpr UINT IDS_SPALTE_RAUM = 7588;
inline constexpr UINT IDS_SPALTE_S = 7589;
inline constexpr UINT IDS_SPALTE_S_MAX = 7590;
inline constexpr UINT IDS_SPALTE_ERFUELLT = 7591;
inline constexpr UINT IDS_RAUM = 7592;
inline constexpr UINT IDS_OHNE_SONNENSCHUTZ = 7593;
inline constexpr UINT IDS_PROJEKTFENSTER_EINFUEGEN = 7594;
inline constexpr UINT IDS_KEINE_PROJEKTFENSTER_DEFINIERT = 7595;
inline constexpr UINT IDS_KOPIE_NAME = 7596;
inline constexpr UINT IDS_RAUM_KOPIEREN = 7597;
inline constexpr UINT IDS_SW_FENSTER_LOESCHEN_FRAGE = 7598;
inline constexpr UINT IDS_SW_FENSTER_LOESCHEN_FEHLER = 7599;
inline constexpr UINT IDS_RAUM_LOESCHEN = 7600;
inline constexpr UINT IDS_RAUM_LOESCHEN_FRAGE = 7601;
inline constexpr UINT IDS_RAUM_LOESCHEN_FEHLER = 7602;
inline constexpr UINT IDS_LOESCHEN = 7603;
inline constexpr UINT IDS_LOESCHEN_FEHLER = 7604;
inline constexpr UINT IDS_FENSTER_VERSCHIEBEN = 7605;
inline constexpr UINT IDS_HOECHSTENS_8_EINFUEGEN = 8410;
inline constexpr UINT IDS_HOECHSTENS_8_KOPIEREN = 8411;
inline constexpr UINT IDS_OPTIMIERUNG = 8451;
inline constexpr UINT IDS_OPTIMIERUNG_UNMOEGLICH = 8452;
inline constexpr UINT IDS_OPTIMIERUNG_FRAGE_ART0 = 8453;
inline constexpr UINT IDS_OPTIMIERUNG_FRAGE_ART1 = 8454;
inline constexpr UINT IDS_OPTIMIERUNG_FRAGE_ART2 = 8455;
inline constexpr UINT IDS_OPTIMIERUNG_NICHT_ERFUELLT = 8466; // %s: "S = ... > S_zul = ..."

// Help contexts.
inline constexpr unsigned long HILFE_SW_RAUMLISTE = 1565;
inline constexpr unsigned long HILFE_PFENSTER_RAUM = 1594;
inline constexpr unsigned long HILFE_FENSTER_RAUM = 1595;
inline constexpr unsigned long HILFE_SW_OPTIMIEREN = 1601;
