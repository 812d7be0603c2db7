#pragma once
// The ids of the residential form's resources (resources/certprint/wohnen.rc): the archive
// chooser. The ids test checks this header and the script against each other.

#include "owl/OwlDefs.h"

// --- the archive chooser ---
inline constexpr UINT IDD_OPENLUMOFILE = 1000;
inline constexpr UINT IDC_RADIOBUTTONNEU = 1001;
inline constexpr UINT IDC_RADIOBUTTONUPDATE = 1002;
inline constexpr UINT IDC_GRIDLUMOFILES = 1003;
inline constexpr UINT IDC_SHOWALLCHECKBOX = 1004;
inline constexpr UINT IDC_EDITFILENAME = 1005;
inline constexpr UINT IDC_LABELHINWEIS1 = 1006;
inline constexpr UINT IDC_LABELHINWEIS2 = 1007;
inline constexpr UINT IDC_BUTTONOK = 1008;
inline constexpr UINT IDC_BUTTONCANCEL = 1009;
inline constexpr UINT IDC_BTNHILFE = 1010;

// --- the residential form: its menu, the menu's commands, the tool bar's commands (each with
// its picture and tool tip)
inline constexpr UINT IDM_FORM1WG = 1100;
inline constexpr UINT CM_MENUEDATEINEU = 1101;
inline constexpr UINT CM_MENUEARCHIVOEFFNEN = 1102;
inline constexpr UINT CM_MENUEARCHIVSPEICHERN = 1103;
inline constexpr UINT CM_MENUESPEICHERNUNTER = 1104;
inline constexpr UINT CM_MENUEBEENDEN = 1105;
inline constexpr UINT CM_MENUPDF = 1110;
inline constexpr UINT CM_MENUPDFAUSHANG = 1111;
inline constexpr UINT CM_MENUSENDLUMOFILES = 1112;
inline constexpr UINT CM_MENUEEXPLORER = 1113;
inline constexpr UINT CM_MENUENICHTVERSANDT = 1116;
inline constexpr UINT CM_EINSTELLUNGEN1 = 1114;
inline constexpr UINT CM_VERSIONPRUEFEN = 1115;
inline constexpr UINT CM_MENUTABZEILELOESCHEN = 1120;
inline constexpr UINT CM_MENUTABSPALTELOESCHEN = 1121;
inline constexpr UINT CM_MENUTABALLLOESCHEN = 1122;
inline constexpr UINT CM_MENUEHILFE = 1130;
inline constexpr UINT CM_MENUEONLINEHELP = 1131;
inline constexpr UINT CM_MENUEINFO = 1132;
inline constexpr UINT CM_TOOLOEFFNEN = 1140;
inline constexpr UINT CM_TOOLSPEICHERN = 1141;
inline constexpr UINT CM_TOOLPDF = 1142;
inline constexpr UINT CM_TOOLPDFAUSHANG = 1143;
inline constexpr UINT CM_TOOLSENDLUMOFILES = 1144;
inline constexpr UINT CM_TOOLHILFE = 1145;
