/*
 * Names the resource and command numbers of these dialogs as typed constants; there is no logic
 * here. A value has to equal the number its resource script uses, because a change on one side
 * alone leaves a lookup without its control, menu or text. Control ids have to differ only inside
 * one dialog, and many of them come back in another dialog with another meaning, so a control is
 * looked up on its own dialog. Some menu commands overlap in the same way. As inline constexpr
 * values they can serve as case labels and be included in many source files without a duplicate
 * definition.
 */
#pragma once
// The ids of the take-off dialogs and the two stand-alone dialogs of the project editor
// (resources/envelo/aufmass.rc): the area and volume formula dialog, the formula
// collection, the component comparison and the variant dialog, their popup menus and
// texts, and the texts of the built-in formulas. Texts this program keeps in its other
// scripts are named there (IDS_NAME 7076, IDS_EINGABE_PRUEFUNG 7106, IDS_FLAECHE 7109,
// IDS_TYP 7132, ...).

#include "owl/OwlDefs.h"
#include "programm/EnveloIds.h"

// --- dialogs and menus ---
inline constexpr UINT IDD_FLAECHEN_VOLUMEN = 5006;
// The section headings below repeat these dialog numbers, so renumbering a dialog touches the
// constant, its heading and the script.
inline constexpr UINT IDD_FORMELSAMMLUNG = 5011;
inline constexpr UINT IDD_BAUTEILVERGLEICH = 1300;
inline constexpr UINT IDD_VARIANTENMANAGER = 8000;
// Menus are a resource type of their own: 26, 27 and 30 have to differ from other menus, not from
// dialogs, bitmaps or controls.
inline constexpr UINT IDM_FORMEL = 26;
inline constexpr UINT IDM_FUNKTIONEN = 27;
inline constexpr UINT IDM_VARIANTEN = 30;
inline constexpr UINT IDB_MEHRZEILIG = 60; // the marker of a cell that shows only its first line

// --- the formula dialog (5006) ---
inline constexpr UINT IDC_FV_LISTE = 111;
inline constexpr UINT IDC_FV_HINWEISRAHMEN = 582;
inline constexpr UINT IDC_FV_HINWEIS = 581;
inline constexpr UINT IDC_FV_NUMMERTEXT = 120;
inline constexpr UINT IDC_FV_NUMMER = 109;
inline constexpr UINT IDC_FV_SUMME = 560;
// Caption, field and unit take three consecutive ids, 114 to 116 for LG and 117 to 119 for LP, so
// each LP id is its LG partner plus 3. Keep the triples whole when adding a control.
inline constexpr UINT IDC_FV_LG_TEXT = 114;
inline constexpr UINT IDC_FV_LG = 115;
inline constexpr UINT IDC_FV_LG_EINHEIT = 116;
inline constexpr UINT IDC_FV_LP_TEXT = 117;
inline constexpr UINT IDC_FV_LP = 118;
inline constexpr UINT IDC_FV_LP_EINHEIT = 119;
inline constexpr UINT IDC_FV_FORMEL_ZEIGEN = 106;
inline constexpr UINT IDC_FV_NEU = 122;
inline constexpr UINT IDC_FV_KOPIEREN = 105;
inline constexpr UINT IDC_FV_LOESCHEN = 124;
inline constexpr UINT IDC_FV_FORMELRAHMEN = 400;
inline constexpr UINT IDC_FV_VARIABLENTEXT = 562;
inline constexpr UINT IDC_FV_VARIABLEN = 104;
inline constexpr UINT IDC_FV_WINKELTEXT = 107;
inline constexpr UINT IDC_FV_RADIANT = 112;
inline constexpr UINT IDC_FV_GRAD = 113;
// 110 is a delete button in the formula collection too (IDC_FS_LOESCHEN), but there it belongs to
// another dialog, so the number alone does not say what is to be deleted.
inline constexpr UINT IDC_FV_FORMEL_LOESCHEN = 110;
inline constexpr UINT IDC_FV_FORMELSAMMLUNG = 108;
inline constexpr UINT IDC_FV_FORMELTEXT = 573;
// The low numbers are the most reused. 102 is the calculate button here and the list in the
// formula collection; 103 is save here, new in the collection, the left variant in the comparison
// and delete in the variant dialog. Code that handles a number has to know which dialog sent it.
inline constexpr UINT IDC_FV_FORMEL = 101;
inline constexpr UINT IDC_FV_SPEICHERN = 103;
inline constexpr UINT IDC_FV_GLEICH = 564;
inline constexpr UINT IDC_FV_ERGEBNIS = 561;
inline constexpr UINT IDC_FV_BERECHNEN = 102;
// This id shares the number space of the dialog's own controls. 500 is taken by none of the IDC_FV
// ids above, so a search by id cannot mistake the cell editor for one of them.
inline constexpr UINT IDW_ZELLE = 500; // the in-place editor of a cell
// 12101 to 12103 are also the three CM_VARIANTE commands. The same 12102 removes an entry here and
// deletes a variant there, so these commands must be handled by the window that owns the menu, not
// in a place common to both.
inline constexpr UINT CM_FORMEL_NEU = 12101;
// 12105 stands second in the list but is the highest number of the group; the next free command
// after this group is therefore not 12105.
inline constexpr UINT CM_FORMEL_KOPIEREN = 12105;
inline constexpr UINT CM_FORMEL_ENTFERNEN = 12102;
inline constexpr UINT CM_FORMEL_ANZEIGEN = 12103;
inline constexpr UINT CM_FORMEL_LOESCHEN = 12104;

// --- the formula collection (5011) ---
inline constexpr UINT IDC_FS_LISTE = 102;
// 515 and 511 mean collapse and expand here, and the comparison uses the same two numbers for its
// left tree.
inline constexpr UINT IDC_FS_ZUKLAPPEN = 515;
inline constexpr UINT IDC_FS_AUFKLAPPEN = 511;
inline constexpr UINT IDC_FS_NEU = 103;
inline constexpr UINT IDC_FS_LOESCHEN = 110;
inline constexpr UINT IDC_FS_VERWENDEN = 105;
// This group starts at 12110, clear of 12101 to 12105, so the commands of the collection and of
// the formula dialog stay distinct even if one handler sees both.
inline constexpr UINT CM_FUNKTION_NEU = 12110;
inline constexpr UINT CM_FUNKTION_LOESCHEN = 12111;
inline constexpr UINT CM_FUNKTION_VERWENDEN = 12112;

// --- the component comparison (1300) ---
inline constexpr UINT IDC_BV_TEMPERATUR = 113;
inline constexpr UINT IDC_BV_GLASER = 101;
// The right-hand id cannot be computed from the left-hand one: the variants are 103 and 106, the
// trees 118 and 117, the collapse buttons 515 and 516, the expand buttons 511 and 517. Name both
// sides explicitly.
inline constexpr UINT IDC_BV_VARIANTE_LINKS = 103;
inline constexpr UINT IDC_BV_VARIANTE_RECHTS = 106;
inline constexpr UINT IDC_BV_BAUM_LINKS = 118;
inline constexpr UINT IDC_BV_BAUM_RECHTS = 117;
inline constexpr UINT IDC_BV_INFO_LINKS = 104;
inline constexpr UINT IDC_BV_INFO_RECHTS = 107;
inline constexpr UINT IDC_BV_ZU_LINKS = 515;
inline constexpr UINT IDC_BV_ZU_RECHTS = 516;
inline constexpr UINT IDC_BV_AUF_LINKS = 511;
inline constexpr UINT IDC_BV_AUF_RECHTS = 517;

// --- the variant dialog (8000) ---
inline constexpr UINT IDC_VM_BAUM = 200;
inline constexpr UINT IDC_VM_KOPIEREN = 107;
inline constexpr UINT IDC_VM_UMBENENNEN = 113;
inline constexpr UINT IDC_VM_LOESCHEN = 103;
inline constexpr UINT IDC_VM_KOMMENTAR = 108;
inline constexpr UINT IDC_VM_BEI_START = 117;
inline constexpr UINT IDC_VM_LETZTE_VARIANTE = 116;
inline constexpr UINT IDC_VM_VERFAHREN = 128;
inline constexpr UINT IDC_VM_A = 156;
inline constexpr UINT IDC_VM_VE = 157;
inline constexpr UINT IDC_VM_AN = 152;
inline constexpr UINT IDC_VM_AVE = 155;
// The QP caption is 147 and its unit 149, while 148 between them is the HT caption. A loop from
// 147 to 149 would therefore touch both groups.
inline constexpr UINT IDC_VM_QP_TEXT = 147;
inline constexpr UINT IDC_VM_QP_EINHEIT = 149;
inline constexpr UINT IDC_VM_QP = 162;
inline constexpr UINT IDC_VM_QP_ZUL = 163;
inline constexpr UINT IDC_VM_HT_TEXT = 148;
inline constexpr UINT IDC_VM_HT = 170;
inline constexpr UINT IDC_VM_HT_ZUL = 171;
inline constexpr UINT IDC_VM_EP = 131;
// These values equal CM_FORMEL_NEU, CM_FORMEL_ENTFERNEN and CM_FORMEL_ANZEIGEN, so both sets
// cannot be case labels of one switch: the compiler rejects the duplicates.
inline constexpr UINT CM_VARIANTE_KOPIEREN = 12101;
inline constexpr UINT CM_VARIANTE_LOESCHEN = 12102;
inline constexpr UINT CM_VARIANTE_UMBENENNEN = 12103;

// --- texts ---
inline constexpr UINT IDS_LAUFZEITFEHLER = 7094;
inline constexpr UINT IDS_UEBERLAUF = 7095;
inline constexpr UINT IDS_FORMELSAMMLUNG_OEFFNEN = 7096;
inline constexpr UINT IDS_FORMELDATEI_FREMD = 7097;
inline constexpr UINT IDS_FORMELDATEI_VERSION = 7098;
inline constexpr UINT IDS_SPALTE_FORMEL = 7099;
inline constexpr UINT IDS_SPALTE_VARIABLEN = 7100;
inline constexpr UINT IDS_GRUPPE_FLAECHEN = 7101;
inline constexpr UINT IDS_GRUPPE_GEKRUEMMT = 7102;
inline constexpr UINT IDS_GRUPPE_VOLUMEN = 7103;
inline constexpr UINT IDS_GRUPPE_EIGENE = 7104;
// The number skipped after this one is not free: 7106 is IDS_EINGABE_PRUEFUNG. The same goes for
// 7109 and 7132, so look through the other id headers before filling a gap.
inline constexpr UINT IDS_FORMELNAME_EINGEBEN = 7105;
inline constexpr UINT IDS_FORMELNAME_FEHLT = 7107;
inline constexpr UINT IDS_FLAECHENBERECHNUNG = 7110;
inline constexpr UINT IDS_VOLUMENBERECHNUNG = 7111;
inline constexpr UINT IDS_VOLUMEN = 7112;
// Area and volume texts run in parallel: the question and the text after it are 7113 and 7114 for
// an area, 7115 and 7116 for a volume.
inline constexpr UINT IDS_FLAECHE_LOESCHEN_FRAGE = 7113;
inline constexpr UINT IDS_FLAECHE_LOESCHEN = 7114;
inline constexpr UINT IDS_VOLUMEN_LOESCHEN_FRAGE = 7115;
inline constexpr UINT IDS_VOLUMEN_LOESCHEN = 7116;
inline constexpr UINT IDS_FORMEL_AUFGENOMMEN = 7117;
inline constexpr UINT IDS_FUNKTION_SPEICHERN = 7118;
inline constexpr UINT IDS_KEIN_ZUGRIFF = 7119;
inline constexpr UINT IDS_FEHLER_VARIABLEN = 7120;
inline constexpr UINT IDS_PARSER_MELDUNG = 7121;
inline constexpr UINT IDS_FEHLER_FORMEL = 7122;
inline constexpr UINT IDS_KEINE_FORMEL = 7123;
inline constexpr UINT IDS_FORMEL_LOESCHEN_FRAGE = 7124;
inline constexpr UINT IDS_FORMEL_LOESCHEN_TITEL = 7125;
inline constexpr UINT IDS_FORMEL_UEBERSCHREIBEN = 7126;
inline constexpr UINT IDS_FUNKTION_EINFUEGEN = 7127;
inline constexpr UINT IDS_NAME_FEHLT = 7128;
inline constexpr UINT IDS_WERT_BEREICH = 7129;
inline constexpr UINT IDS_BAUTEIL_BEREICH = 7131;
inline constexpr UINT IDS_TEMPERATURVERLAUF_ANZEIGEN = 7133;
inline constexpr UINT IDS_LINKS_NICHT_ANZEIGBAR = 7134;
inline constexpr UINT IDS_RECHTS_NICHT_ANZEIGBAR = 7135;
inline constexpr UINT IDS_GLASERDIAGRAMM_ANZEIGEN = 7136;
// Here the question comes second (7348), unlike the area, volume and formula texts, where it has
// the lower number.
inline constexpr UINT IDS_VARIANTE_LOESCHEN = 7347;
inline constexpr UINT IDS_VARIANTE_LOESCHEN_FRAGE = 7348;
inline constexpr UINT IDS_VARIANTENNAME_FEHLT = 7349;
inline constexpr UINT IDS_ENEV_ERFUELLT = 8412;
inline constexpr UINT IDS_LUFTVOLUMEN_KLEIN = 8622;
inline constexpr UINT IDS_RESERVIERTER_EINTRAG = 8833;
inline constexpr UINT IDS_RESERVIERTER_NAME = 8834;
// The built-in formulas: names, formulas and variable definitions.
inline constexpr UINT IDS_FORMEL_20001 = 20001;
// The digits in each name are its value, so both change together.
inline constexpr UINT IDS_FORMEL_20002 = 20002;
inline constexpr UINT IDS_FORMEL_20003 = 20003;
inline constexpr UINT IDS_FORMEL_20004 = 20004;
inline constexpr UINT IDS_FORMEL_20005 = 20005;
inline constexpr UINT IDS_FORMEL_20006 = 20006;
inline constexpr UINT IDS_FORMEL_20007 = 20007;
inline constexpr UINT IDS_FORMEL_20008 = 20008;
inline constexpr UINT IDS_FORMEL_20009 = 20009;
inline constexpr UINT IDS_FORMEL_20010 = 20010;
inline constexpr UINT IDS_FORMEL_20011 = 20011;
inline constexpr UINT IDS_FORMEL_20012 = 20012;
inline constexpr UINT IDS_FORMEL_20013 = 20013;
inline constexpr UINT IDS_FORMEL_20014 = 20014;
inline constexpr UINT IDS_FORMEL_20015 = 20015;
inline constexpr UINT IDS_FORMEL_20016 = 20016;
inline constexpr UINT IDS_FORMEL_20017 = 20017;
inline constexpr UINT IDS_FORMEL_20018 = 20018;
inline constexpr UINT IDS_FORMEL_20019 = 20019;
inline constexpr UINT IDS_FORMEL_20020 = 20020;
inline constexpr UINT IDS_FORMEL_20021 = 20021;
inline constexpr UINT IDS_FORMEL_20022 = 20022;
inline constexpr UINT IDS_FORMEL_20023 = 20023;
inline constexpr UINT IDS_FORMEL_20024 = 20024;
inline constexpr UINT IDS_FORMEL_20025 = 20025;
inline constexpr UINT IDS_FORMEL_20026 = 20026;
inline constexpr UINT IDS_FORMEL_20027 = 20027;
inline constexpr UINT IDS_FORMEL_20028 = 20028;
inline constexpr UINT IDS_FORMEL_20029 = 20029;
inline constexpr UINT IDS_FORMEL_20030 = 20030;
inline constexpr UINT IDS_FORMEL_20031 = 20031;
// The numbering has gaps from here on, the first from 20032 to 20035. A loop over the whole range
// would ask for texts that have no name here.
inline constexpr UINT IDS_FORMEL_20036 = 20036;
inline constexpr UINT IDS_FORMEL_20037 = 20037;
inline constexpr UINT IDS_FORMEL_20038 = 20038;
inline constexpr UINT IDS_FORMEL_20041 = 20041;
inline constexpr UINT IDS_FORMEL_20042 = 20042;
inline constexpr UINT IDS_FORMEL_20043 = 20043;
inline constexpr UINT IDS_FORMEL_20048 = 20048;
inline constexpr UINT IDS_FORMEL_20049 = 20049;
inline constexpr UINT IDS_FORMEL_20050 = 20050;
inline constexpr UINT IDS_FORMEL_20054 = 20054;
inline constexpr UINT IDS_FORMEL_20055 = 20055;
inline constexpr UINT IDS_FORMEL_20056 = 20056;
inline constexpr UINT IDS_FORMEL_20058 = 20058;
inline constexpr UINT IDS_FORMEL_20059 = 20059;
inline constexpr UINT IDS_FORMEL_20060 = 20060;
inline constexpr UINT IDS_FORMEL_20062 = 20062;
inline constexpr UINT IDS_FORMEL_20063 = 20063;
inline constexpr UINT IDS_FORMEL_20064 = 20064;
inline constexpr UINT IDS_FORMEL_20067 = 20067;
inline constexpr UINT IDS_FORMEL_20068 = 20068;
inline constexpr UINT IDS_FORMEL_20069 = 20069;
inline constexpr UINT IDS_FORMEL_20070 = 20070;
inline constexpr UINT IDS_FORMEL_20071 = 20071;
inline constexpr UINT IDS_FORMEL_20072 = 20072;
inline constexpr UINT IDS_FORMEL_20074 = 20074;
inline constexpr UINT IDS_FORMEL_20075 = 20075;
inline constexpr UINT IDS_FORMEL_20076 = 20076;
inline constexpr UINT IDS_FORMEL_20079 = 20079;
inline constexpr UINT IDS_FORMEL_20080 = 20080;
inline constexpr UINT IDS_FORMEL_20081 = 20081;
inline constexpr UINT IDS_FORMEL_20083 = 20083;
inline constexpr UINT IDS_FORMEL_20084 = 20084;
inline constexpr UINT IDS_FORMEL_20085 = 20085;
inline constexpr UINT IDS_FORMEL_20088 = 20088;
inline constexpr UINT IDS_FORMEL_20089 = 20089;
inline constexpr UINT IDS_FORMEL_20090 = 20090;
inline constexpr UINT IDS_FORMEL_20091 = 20091;
inline constexpr UINT IDS_FORMEL_20092 = 20092;
inline constexpr UINT IDS_FORMEL_20093 = 20093;
inline constexpr UINT IDS_FORMEL_20094 = 20094;
inline constexpr UINT IDS_FORMEL_20095 = 20095;
inline constexpr UINT IDS_FORMEL_20096 = 20096;
inline constexpr UINT IDS_FORMEL_20097 = 20097;
inline constexpr UINT IDS_FORMEL_20098 = 20098;
inline constexpr UINT IDS_FORMEL_20099 = 20099;
inline constexpr UINT IDS_FORMEL_20100 = 20100;
inline constexpr UINT IDS_FORMEL_20101 = 20101;
inline constexpr UINT IDS_FORMEL_20102 = 20102;
inline constexpr UINT IDS_FORMEL_20103 = 20103;
inline constexpr UINT IDS_FORMEL_20104 = 20104;
inline constexpr UINT IDS_FORMEL_20105 = 20105;
