#pragma once
// The controls of the plant wizard (template 200 of guidesteps' resources), one block of
// ids per page as the wizard frame expects: page p has 1000 (p + 1) and up. The template
// names them alike.

namespace guidesteps {

// page 0, Kennwerte
inline constexpr int IDC_AN_T_KENNWERTE = 1000;
inline constexpr int IDC_AN_T_NUTZFLAECHE = 1001;
inline constexpr int IDC_AN_NUTZFLAECHE = 1002;
inline constexpr int IDC_AN_T_Q_H = 1003;
inline constexpr int IDC_AN_Q_H = 1004;
inline constexpr int IDC_AN_T_Q_EPLUSW = 1005;
inline constexpr int IDC_AN_Q_EPLUSW = 1006;
inline constexpr int IDC_AN_T_Q_P_ZULAESSIG = 1007;
inline constexpr int IDC_AN_Q_P_ZULAESSIG = 1008;
inline constexpr int IDC_AN_HINWEIS = 1009;

// page 1, Anlage
inline constexpr int IDC_AN_T_ANLAGEN = 2000;
inline constexpr int IDC_AN_ANLAGEN = 2001;
inline constexpr int IDC_AN_ERLAEUTERUNG = 2002;

} // namespace guidesteps
