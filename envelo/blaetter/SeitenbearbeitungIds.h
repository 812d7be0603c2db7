#pragma once
// The texts, dialogs and cursor of page editing and navigation on the data sheets
// (resources/envelo/seitenbearbeitung.rc). The caption 7004 "Info" is envelo.rc's.

#include "owl/OwlDefs.h"

inline constexpr UINT IDS_SEITE_BEARBEITEN = 7658;        // "Seite bearbeiten"
inline constexpr UINT IDS_ANDERES_BLATT_IN_BEARBEITUNG = 7659;
inline constexpr UINT IDD_GEHE_ZU_SEITE = 5555;
inline constexpr UINT IDD_SEITENNUMMERIERUNG = 32;
inline constexpr UINT IDC_SEITENNUMMER = 101;             // the spin edit of both dialogs
// The cursor over a table row that opens its editor (a cursor of the script, not a control).
inline constexpr int ZeileOeffnenCursor = 24105;
