#pragma once
// The ids of the agency's resources (resources/certprint/agentur.rc): the mailing dialog.
// The ids test checks this header and the script against each other.

#include "owl/OwlDefs.h"

// --- the mailing of the archive files ---
inline constexpr UINT IDD_VERSAND = 6900;
inline constexpr UINT IDC_HEADERTEXT = 6901;
inline constexpr UINT IDC_HINWEIS1 = 6902;
inline constexpr UINT IDC_HINWEISSIEGEL = 6903;
inline constexpr UINT IDC_GRIDSENDFILES = 6904;
inline constexpr UINT IDC_MOVENOTSENTFILES = 6905;
inline constexpr UINT IDC_KEEPNOTSENTFILES = 6906;
inline constexpr UINT IDC_VERSANDOK = 6907;
inline constexpr UINT IDC_VERSANDCANCEL = 6908;
inline constexpr UINT IDC_VERSANDHILFE = 6909;
