#pragma once
// The controls of the summer heat protection wizards (templates 800 to 830 of guidesteps'
// resources): the room of each procedure over four pages, the window of each on one. Page p
// has 1000 (p + 1) and up, as the wizard frame expects; the templates name them alike.

namespace guidesteps {

inline constexpr int IDD_SW_RAUM = 800;
inline constexpr int IDD_SW_RAUM_A1 = 810;
inline constexpr int IDD_SW_FENSTER = 820;
inline constexpr int IDD_SW_FENSTER_A1 = 830;

// room, page 0: the room
inline constexpr int IDC_SR_T_NAME = 1000;
inline constexpr int IDC_SR_NAME = 1001;
inline constexpr int IDC_SR_BERECHNET = 1002;
inline constexpr int IDC_SR_T_RAUMTEXT = 1003;
inline constexpr int IDC_SR_RAUMTEXT = 1004;
// page 1: areas and construction
inline constexpr int IDC_SR_T_A_HF = 2000;
inline constexpr int IDC_SR_A_HF = 2001;
inline constexpr int IDC_SR_ORIENTIERUNG = 2002;
inline constexpr int IDC_SR_T_A_G = 2003;
inline constexpr int IDC_SR_A_G = 2004;
inline constexpr int IDC_SR_T_A_AW = 2005;
inline constexpr int IDC_SR_A_AW = 2006;
inline constexpr int IDC_SR_T_A_D = 2007;
inline constexpr int IDC_SR_A_D = 2008;
inline constexpr int IDC_SR_T_BAUART = 2009;
inline constexpr int IDC_SR_BAUART = 2010; // heavy, medium, light
inline constexpr int IDC_SR_NACHTLUEFTUNG = 2013;
// page 2: sun protection
inline constexpr int IDC_SR_T_SONNENSCHUTZ = 3000;
inline constexpr int IDC_SR_SONNENSCHUTZ = 3001; // none, declared glazing, the mean g decides
inline constexpr int IDC_SR_G04 = 3004;
// page 3: a room proven without S
inline constexpr int IDC_SR_T_ANTWORT = 4000;
inline constexpr int IDC_SR_ANTWORT = 4001; // met, not met
inline constexpr int IDC_SR_T_HINWEIS = 4003;
inline constexpr int IDC_SR_HINWEIS = 4004;

// window, one page
inline constexpr int IDC_SF_T_NAME = 1000;
inline constexpr int IDC_SF_NAME = 1001;
inline constexpr int IDC_SF_T_G = 1002;
inline constexpr int IDC_SF_G = 1003;
inline constexpr int IDC_SF_T_ORIENTIERUNG = 1004;
inline constexpr int IDC_SF_ORIENTIERUNG = 1005;
inline constexpr int IDC_SF_T_NEIGUNG = 1006;
inline constexpr int IDC_SF_NEIGUNG = 1007;
inline constexpr int IDC_SF_T_F_F = 1008;
inline constexpr int IDC_SF_F_F = 1009;
inline constexpr int IDC_SF_T_A_W = 1010;
inline constexpr int IDC_SF_A_W = 1011;
inline constexpr int IDC_SF_T_SONNENSCHUTZ = 1012;
inline constexpr int IDC_SF_SONNENSCHUTZ = 1013;
inline constexpr int IDC_SF_T_F_C = 1014;
inline constexpr int IDC_SF_F_C = 1015;
inline constexpr int IDC_SF_DACHFENSTER = 1017;

} // namespace guidesteps
