#pragma once
// The resources of the climate sheet and the condensate dialog (resources/dewpoint/klima.rc),
// by name. A control number stands for the field it is on each page; the ids test checks
// this header and the script against each other.

#include "win/WinTypes.h"

inline constexpr UINT IDD_KLIMA = 1220;            // the sheet "Klima" with OK, Abbruch, Hilfe
inline constexpr UINT IDD_KLIMA_NACHWEIS = 1221;   // page: moisture proof and condensate warning
inline constexpr UINT IDD_KLIMA_DATEN = 1222;      // page: the climate of both periods
inline constexpr UINT IDD_KLIMA_TEMPERATUR = 1223; // page: the temperature set
inline constexpr UINT IDD_TAUWASSER = 1245;        // "Erhebliche Tauwassermenge"

// The glyphs of the buttons OK, Abbruch and Hilfe (20 x 20).
inline constexpr UINT IDB_GLYPHE_OK = 12232;
inline constexpr UINT IDB_GLYPHE_ABBRUCH = 12233;
inline constexpr UINT IDB_GLYPHE_HILFE = 12234;

// Climate page (1222): the thaw period, the evaporation period, the outer surface.
inline constexpr UINT IDC_TAU_TEMP_INNEN = 105;
inline constexpr UINT IDC_TAU_TEMP_AUSSEN = 106;
inline constexpr UINT IDC_TAU_FEUCHTE_INNEN = 107;
inline constexpr UINT IDC_TAU_FEUCHTE_AUSSEN = 108;
inline constexpr UINT IDC_TAU_DAUER = 113;
inline constexpr UINT IDC_VERD_TEMP_INNEN = 114;
inline constexpr UINT IDC_VERD_TEMP_AUSSEN = 115;
inline constexpr UINT IDC_VERD_FEUCHTE_INNEN = 116;
inline constexpr UINT IDC_VERD_FEUCHTE_AUSSEN = 109;
inline constexpr UINT IDC_VERD_DAUER = 110;
inline constexpr UINT IDC_ECK_WEBER = 102;
inline constexpr UINT IDC_ECK_SCHILD = 103;
inline constexpr UINT IDC_OBERFL_EINGEBEN = 118;
inline constexpr UINT IDC_OBERFL_BERECHNEN = 117;
inline constexpr UINT IDC_OBERFL_TEMP = 123;
inline constexpr UINT IDC_TAUWASSER_VERDUNSTUNG = 112;
inline constexpr UINT IDC_KLIMA_KOMMENTAR = 130;
inline constexpr UINT IDC_DIN_STANDARD = 111;

// Proof page (1221).
inline constexpr UINT IDC_NACHWEIS_FUEHREN = 117;
inline constexpr UINT IDC_NACHWEIS_ERFUELLT = 119;
inline constexpr UINT IDC_NACHWEIS_NICHT_FUEHREN = 120;
inline constexpr UINT IDC_NACHWEIS_KOMMENTAR = 118;
inline constexpr UINT IDC_WARNUNG_05 = 123;
inline constexpr UINT IDC_WARNUNG_10 = 122;

// Temperature page (1223).
inline constexpr UINT IDC_WINTER_INNEN = 105;
inline constexpr UINT IDC_WINTER_AUSSEN = 106;
inline constexpr UINT IDC_SOMMER_INNEN = 114;
inline constexpr UINT IDC_SOMMER_AUSSEN = 115;
inline constexpr UINT IDC_OBERFLAECHE_HELL = 109;
inline constexpr UINT IDC_OBERFLAECHE_DUNKEL = 110;
inline constexpr UINT IDC_TEMP_STANDARD = 111;
inline constexpr UINT IDC_FUER_ALLE = 101;

// Condensate dialog (1245).
inline constexpr UINT IDC_TAUWASSERMENGE = 105;
inline constexpr UINT IDC_NICHT_GEPRUEFT = 101;
inline constexpr UINT IDC_UNBEDENKLICH = 102;
inline constexpr UINT IDC_BEDENKLICH = 103;
inline constexpr UINT IDC_TAUWASSER_KOMMENTAR = 104;
