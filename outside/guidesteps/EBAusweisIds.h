#pragma once
// The controls of the certificate data wizard (template 1300 of guidesteps' resources,
// ebausweis.rc), one block of ids per page as the wizard frame expects.

namespace guidesteps {

inline constexpr int IDD_EBAUSWEIS = 1300;

// page 0, Beheizung und Warmwasser
inline constexpr int IDC_EB_T_BEHEIZUNG = 1000;
inline constexpr int IDC_EB_BEHEIZUNG = 1001;
inline constexpr int IDC_EB_T_WARMWASSER = 1002;
inline constexpr int IDC_EB_WARMWASSER = 1003;
inline constexpr int IDC_EB_T_ERNEUERBARE = 1004;
inline constexpr int IDC_EB_ERNEUERBARE = 1005;
inline constexpr int IDC_EB_T_ANTEIL = 1006;
inline constexpr int IDC_EB_ANTEIL = 1007;
inline constexpr int IDC_EB_WOHNFLAECHE_JA = 1008;
inline constexpr int IDC_EB_WOHNFLAECHE = 1009;

// page 1, Anlagen, Wärmebrücken, Lüftung und KfW
inline constexpr int IDC_EB_BEIGEFUEGT = 2000; // four boxes, 2000 to 2003
inline constexpr int IDC_EB_T_LUEFTUNG = 2004;
inline constexpr int IDC_EB_LUEFTUNG = 2005;   // three buttons, 2005 to 2007
inline constexpr int IDC_EB_LUEFTUNG_TEXT = 2008;
inline constexpr int IDC_EB_T_KFW = 2009;
inline constexpr int IDC_EB_KFW = 2010;

// page 2, Einzelnachweise, Ausnahmen und Befreiungen: row r has the ids of row 0 plus 10 r
inline constexpr int IDC_EB_NACHWEIS = 3000;      // the row's box
inline constexpr int IDC_EB_NACHWEIS_TEXT = 3001; // its three lines, 3001 to 3003
inline constexpr int IDC_EB_NACHWEISE_BEIGEFUEGT = 3030;
inline constexpr int IDC_EB_BESCHEIDE_BEIGEFUEGT = 3031;
inline constexpr int IDC_EB_BESCHEIDE_BEIGEFUEGT2 = 3032;

} // namespace guidesteps
