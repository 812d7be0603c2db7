#pragma once
// The controls of the U_w correction wizard of a window type (template 1200 of guidesteps'
// resources): surcharge, deduction and step on the first page, the user's own value on the
// second with the resulting correction. Page p has 1000 (p + 1) and up, as the wizard frame
// expects; the template names them alike.

namespace guidesteps {

inline constexpr int IDD_KORREKTUREN_UW = 1200;

// page 0, Zu- und Abschläge
inline constexpr int IDC_KU_ZUSCHLAG = 1000;
inline constexpr int IDC_KU_ABSCHLAG = 1001;
inline constexpr int IDC_KU_T_STUFE = 1002;
inline constexpr int IDC_KU_STUFE = 1003;

// page 1, Eigener Korrekturwert
inline constexpr int IDC_KU_EIGEN = 2000;
inline constexpr int IDC_KU_T_WERT = 2001;
inline constexpr int IDC_KU_WERT = 2002;
inline constexpr int IDC_KU_T_TEXT = 2003;
inline constexpr int IDC_KU_TEXT = 2004;
inline constexpr int IDC_KU_ERGEBNIS = 2005; // the correction as it stands, shown as it is chosen

} // namespace guidesteps
