#pragma once
// The ids of the non-residential form's resources (resources/certprint/nichtwohnen.rc): its
// menu and the tool buttons whose tips differ from the residential form's. The commands the
// two forms share keep the residential ids (wohnen/WohnenIds.h). The ids test checks this
// header and the script against each other.

#include "owl/OwlDefs.h"

inline constexpr UINT IDM_FORM1NWG = 1700;
// The tool buttons "open" (no tip), "save" and "PDF" of this form.
inline constexpr UINT CM_NWGTOOLOEFFNEN = 1701;
inline constexpr UINT CM_NWGTOOLSPEICHERN = 1702;
inline constexpr UINT CM_NWGTOOLPDF = 1703;
