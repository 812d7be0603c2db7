#pragma once
// The ids of the main menu's imports and options: texts, the options dialog and its
// controls (resources/envelo/hauptmenue.rc).

#include "win/WinTypes.h"

inline constexpr UINT IDS_CAD_IMPORT_FRAGE = 8594;
inline constexpr UINT IDS_CAD_IMPORT_TITEL = 8595;
inline constexpr UINT IDS_IMPORT_DATEI_FEHLT = 8596;
inline constexpr UINT IDS_IMPORT_NICHT_OEFFNEN = 8597;
inline constexpr UINT IDS_CAD_KEINE_DATEI = 8598;
inline constexpr UINT IDS_CAD_HUELLFLAECHE = 8599;
inline constexpr UINT IDS_CAD_IMPORT_BERICHT = 8600;
inline constexpr UINT IDS_FOTO_IMPORT_FRAGE = 8761;
inline constexpr UINT IDS_FOTO_IMPORT_TITEL = 8762;
inline constexpr UINT IDS_FOTO_KEINE_DATEI = 8763;
inline constexpr UINT IDS_FOTO_HUELLFLAECHE = 8764;
inline constexpr UINT IDS_FOTO_IMPORT_BERICHT = 8765;
// A file that is not what its program writes: "%s" names the line and the fault.
inline constexpr UINT IDS_IMPORT_FEHLERHAFT = 8766;
// The energy carriers: the title, a record the program cannot use, the library file not
// written ("%s" its path).
inline constexpr UINT IDS_ENERGIETRAEGER_TITEL = 8767;
inline constexpr UINT IDS_ENERGIETRAEGER_UNGUELTIG = 8768;
inline constexpr UINT IDS_ENERGIETRAEGER_NICHT_GESPEICHERT = 8769;

// The print preview: its title and its page buttons, each with its picture.
inline constexpr UINT IDS_DRUCKVORSCHAU = 7083;
inline constexpr UINT CM_VORSCHAU_ZURUECK = 24500;
inline constexpr UINT CM_VORSCHAU_WEITER = 24501;
inline constexpr UINT CM_VORSCHAU_EINE_SEITE = 24502;
inline constexpr UINT CM_VORSCHAU_ZWEI_SEITEN = 24503;
inline constexpr UINT CM_VORSCHAU_SCHLIESSEN = 24505;

// The options dialog.
inline constexpr UINT IDD_OPTIONEN = 8888;
inline constexpr UINT IDC_OPT_STATUSZEILE = 101;
inline constexpr UINT IDC_OPT_AUTO = 102;
inline constexpr UINT IDC_OPT_INTERVALL = 103;
inline constexpr UINT IDC_OPT_SYMBOLLEISTE = 104;
inline constexpr UINT IDC_OPT_QP = 109;
inline constexpr UINT IDC_OPT_HT = 110;
inline constexpr UINT IDC_OPT_GRUPPE_SPEICHERN = 105;
inline constexpr UINT IDC_OPT_GRUPPE_DEZIMALSTELLEN = 106;
inline constexpr UINT IDC_OPT_QP_TEXT = 107;
inline constexpr UINT IDC_OPT_HT_TEXT = 108;
