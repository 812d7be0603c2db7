#pragma once
// The controls of the shading wizard of a placed window (template 1100 of guidesteps'
// resources): the sun protection on the first page, horizon, overhang and side fins on the
// second. Page p has 1000 (p + 1) and up, as the wizard frame expects; the template names
// them alike.

namespace guidesteps {

inline constexpr int IDD_VERSCHATTUNG = 1100;

// page 0, Sonnenschutz
inline constexpr int IDC_VS_T_SONNENSCHUTZ1 = 1000;
inline constexpr int IDC_VS_SONNENSCHUTZ1 = 1001;
inline constexpr int IDC_VS_T_WERT1 = 1002;
inline constexpr int IDC_VS_WERT1 = 1003;
inline constexpr int IDC_VS_T_SONNENSCHUTZ2 = 1004;
inline constexpr int IDC_VS_SONNENSCHUTZ2 = 1005;
inline constexpr int IDC_VS_T_F_C = 1006;
inline constexpr int IDC_VS_F_C = 1007;

// page 1, Verschattung: an angle and a factor for each of the three
inline constexpr int IDC_VS_T_WINKEL = 2000;
inline constexpr int IDC_VS_T_FAKTOR = 2001;
inline constexpr int IDC_VS_T_HORIZONT = 2002;
inline constexpr int IDC_VS_WINKEL_H = 2003;
inline constexpr int IDC_VS_F_H = 2004;
inline constexpr int IDC_VS_T_UEBERHANG = 2005;
inline constexpr int IDC_VS_WINKEL_O = 2006;
inline constexpr int IDC_VS_F_O = 2007;
inline constexpr int IDC_VS_T_SEITE = 2008;
inline constexpr int IDC_VS_WINKEL_F = 2009;
inline constexpr int IDC_VS_F_F = 2010;
inline constexpr int IDC_VS_F_S = 2011; // the product, shown as it is typed
inline constexpr int IDC_VS_HINWEIS = 2012;

} // namespace guidesteps
