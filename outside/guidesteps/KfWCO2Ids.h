#pragma once
// The controls of the CO2 comparison wizard (template 800 of guidesteps' resources), one
// block of ids per page as the wizard frame expects: page p has 1000 (p + 1) and up; on the
// two state pages row j of the heating systems has the ids of row 0 plus 10 j.

namespace guidesteps {

// page 0, Varianten
inline constexpr int IDC_KFW_T_VORHER = 1000;
inline constexpr int IDC_KFW_VORHER = 1001;
inline constexpr int IDC_KFW_T_NACHHER = 1002;
inline constexpr int IDC_KFW_NACHHER = 1003;
inline constexpr int IDC_KFW_T_GUTSCHRIFT = 1004;
inline constexpr int IDC_KFW_WRG = 1005;
inline constexpr int IDC_KFW_PV = 1006;
inline constexpr int IDC_KFW_HINWEIS = 1007;

// pages 1 and 2, before and after modernisation: add 1000 for the page after
inline constexpr int IDC_KFW_T_SYSTEM = 2000;
inline constexpr int IDC_KFW_T_NAME = 2001;
inline constexpr int IDC_KFW_T_ANTEIL = 2002;
inline constexpr int IDC_KFW_T_FAKTOR = 2003;
inline constexpr int IDC_KFW_TRAEGER = 2010;
inline constexpr int IDC_KFW_NAME = 2011;
inline constexpr int IDC_KFW_ANTEIL = 2012;
inline constexpr int IDC_KFW_FAKTOR = 2013;
inline constexpr int IDC_KFW_SOLAR = 2050;
inline constexpr int IDC_KFW_GUTSCHRIFT = 2051;
inline constexpr int IDC_KFW_T_WERT = 2052;
inline constexpr int IDC_KFW_WERT = 2053;
inline constexpr int IDC_KFW_T_TEXT = 2054;
inline constexpr int IDC_KFW_TEXT = 2055;
inline constexpr int KfWZeile = 10; // ids of system row j: row 0's + 10 j
inline constexpr int KfWSeite = 1000; // ids of the page after modernisation: before's + 1000

} // namespace guidesteps
