#pragma once
// The texts of the sheet edit files and of the logo (resources/envelo/blattdaten.rc).

#include "win/WinTypes.h"

inline constexpr UINT IDS_BLATTDATEN_TITEL = 7004; // "Info", the caption of envelo.rc
inline constexpr UINT IDS_BLATTDATEN_OEFFNEN = 7651;
inline constexpr UINT IDS_BLATTDATEN_SPEICHERN = 7652;
inline constexpr UINT IDS_FENSTERBLATT_OEFFNEN = 7653;
inline constexpr UINT IDS_LOGO_NICHT_LESBAR = 7660;
