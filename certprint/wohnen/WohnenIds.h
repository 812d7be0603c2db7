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
