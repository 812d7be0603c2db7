#pragma once
// The numbers of the upgrade's own texts (resources/upgrader/upgrader.rc), by name: the
// defaults that the constructors of older versions set. A range (a text per code) has a
// first and a last name. The ids test checks this header and the script against each other.

#include "win/WinTypes.h"

namespace upgrade {

inline constexpr UINT IDS_UNBENANNT = 7182;
inline constexpr UINT IDS_BEREICH_1 = 7610;
inline constexpr UINT IDS_OHNE_SONNENSCHUTZ = 7611;
inline constexpr UINT IDS_STANDARDPROJEKT = 7618;
inline constexpr UINT IDS_ERDGAS = 7619;
inline constexpr UINT IDS_ZENTRAL = 7620;
inline constexpr UINT IDS_KEINE = 7621;

// Energy carriers 0 to 22.
inline constexpr UINT IDS_ENERGIETRAEGER_ERSTER = 9501;
inline constexpr UINT IDS_ENERGIETRAEGER_LETZTER = 9523;

} // namespace upgrade
