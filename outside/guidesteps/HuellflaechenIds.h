#pragma once
// The controls of the facade wizard (template 300 of guidesteps' resources), one block of
// ids per page as the wizard frame expects: page p has 1000 (p + 1) and up. The template
// names them alike.

namespace guidesteps {

// page 0, Art
inline constexpr int IDC_HF_T_BEZEICHNUNG = 1000;
inline constexpr int IDC_HF_BEZEICHNUNG = 1001;
inline constexpr int IDC_HF_T_ART = 1002;
inline constexpr int IDC_HF_ART = 1003; // four kinds 0 to 3
inline constexpr int IDC_HF_FASSADE = 1007;
inline constexpr int IDC_HF_VORHANGFASSADE = 1008;
inline constexpr int IDC_HF_T_U_VORHANGFASSADE = 1009;
inline constexpr int IDC_HF_U_VORHANGFASSADE = 1010;
inline constexpr int IDC_HF_VORHANGFASSADE_ERSETZT = 1011;
inline constexpr int IDC_HF_FUELLUNG_ERSETZT = 1012;

// page 1, Orientierung
inline constexpr int IDC_HF_T_ORIENTIERUNG = 2000;
inline constexpr int IDC_HF_ORIENTIERUNG = 2001;
inline constexpr int IDC_HF_T_NEIGUNG = 2002;
inline constexpr int IDC_HF_NEIGUNG = 2003;
inline constexpr int IDC_HF_T_SONNENSCHUTZ1 = 2004;
inline constexpr int IDC_HF_SONNENSCHUTZ1 = 2005;
inline constexpr int IDC_HF_T_F_C1 = 2006;
inline constexpr int IDC_HF_F_C1 = 2007;
inline constexpr int IDC_HF_T_SONNENSCHUTZ2 = 2008;
inline constexpr int IDC_HF_SONNENSCHUTZ2 = 2009;
inline constexpr int IDC_HF_T_F_C = 2010;
inline constexpr int IDC_HF_F_C = 2011;
inline constexpr int IDC_HF_T_F_H = 2012;
inline constexpr int IDC_HF_F_H = 2013;
inline constexpr int IDC_HF_T_F_O = 2014;
inline constexpr int IDC_HF_F_O = 2015;
inline constexpr int IDC_HF_T_F_F = 2016;
inline constexpr int IDC_HF_F_F = 2017;

// page 2, Erdreich
inline constexpr int IDC_HF_T_ERDREICHLAGE = 3000;
inline constexpr int IDC_HF_ERDREICHLAGE = 3001;
inline constexpr int IDC_HF_T_PERIMETER = 3002;
inline constexpr int IDC_HF_PERIMETER = 3003;
inline constexpr int IDC_HF_PERIMETERDAEMMUNG = 3004;

// page 3, Unbeheizt
inline constexpr int IDC_HF_UNBEHEIZTART = 4001; // three kinds 0 to 2
inline constexpr int IDC_HF_T_GLASVORBAU_VERGLASUNG = 4004;
inline constexpr int IDC_HF_GLASVORBAU_VERGLASUNG = 4005;
inline constexpr int IDC_HF_T_GLASVORBAU_G = 4006;
inline constexpr int IDC_HF_GLASVORBAU_G = 4007;
inline constexpr int IDC_HF_T_RAHMENANTEIL = 4008;
inline constexpr int IDC_HF_RAHMENANTEIL = 4009;
inline constexpr int IDC_HF_T_ALPHA_BODEN = 4010;
inline constexpr int IDC_HF_ALPHA_BODEN = 4011;
inline constexpr int IDC_HF_T_ALPHA_WAND = 4012;
inline constexpr int IDC_HF_ALPHA_WAND = 4013;

// page 4, Fenster
inline constexpr int IDC_HF_T_FENSTER = 5000;
inline constexpr int IDC_HF_FENSTER_UEBERNEHMEN = 5001;

} // namespace guidesteps
