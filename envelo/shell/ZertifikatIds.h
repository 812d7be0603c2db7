#pragma once
// The ids of the texts of the hand-over to the certificate module and of the CO2
// comparison (resources/envelo/zertifikat.rc).

#include "win/WinTypes.h"

inline constexpr UINT IDS_KFW_DATENBLATT = 8405;
inline constexpr UINT IDS_KFW_CO2_NACHWEIS = 8406;
inline constexpr UINT IDS_KFW_OHNE_VOLUMEN_VORHER = 8407;
inline constexpr UINT IDS_KFW_OHNE_VOLUMEN_NACHHER = 8408;
inline constexpr UINT IDS_KFW_OHNE_VOLUMEN_BEIDE = 8409;
inline constexpr UINT IDS_PRIMAERENERGIEFAKTOR_STROM = 10041;
inline constexpr UINT IDS_AUSWEIS_AUSNAHMEREGEL = 10042;
inline constexpr UINT IDS_PFAD_ZU_LANG_FORMULAR = 10050;
inline constexpr UINT IDS_FORMULAR = 10051;
