#pragma once
// The texts of the heat-demand certificate under the heat protection ordinance
// (resources/envelo/wbausweis.rc).

#include "owl/OwlDefs.h"

inline constexpr UINT IDS_WB_AUSWEIS_TITEL = 8950; // "Wärmebedarfsausweis (WSchVO)"
