#pragma once
// The resources of dewpoint (resources/dewpoint/dewpoint.rc), by name: the two notices the
// openers show before a Glaser window when condensate also falls in the evaporation
// period. The ids test checks this header and the script against each other.

#include "win/WinTypes.h"

inline constexpr UINT IDD_GLASER_NICHT_BERUECKSICHTIGT = 1250; // the switch is off
inline constexpr UINT IDD_GLASER_BERUECKSICHTIGT = 1251;       // the user switched it on
