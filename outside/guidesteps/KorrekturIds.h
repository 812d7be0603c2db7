#pragma once
// The controls of the U-value correction wizard (template 500 of guidesteps' resources),
// one block of ids per page as the wizard frame expects: page p has 1000 (p + 1) and up.
// The template names them alike.

namespace guidesteps {

// page 0, Luftspalte
inline constexpr int IDC_KO_LUFTSPALT = 1000;
inline constexpr int IDC_KO_T_LUFTSPALT_STUFE = 1001;
inline constexpr int IDC_KO_LUFTSPALT_STUFE = 1002;
inline constexpr int IDC_KO_T_LUFTSPALT_SCHICHT = 1003;
inline constexpr int IDC_KO_LUFTSPALT_SCHICHT = 1004;

// page 1, Befestigungen
inline constexpr int IDC_KO_BEFESTIGUNG = 2000;
inline constexpr int IDC_KO_BEFESTIGUNG_VERFAHREN = 2001; // product of two values, from the layer
inline constexpr int IDC_KO_T_FAKTOR1 = 2003;
inline constexpr int IDC_KO_FAKTOR1 = 2004;
inline constexpr int IDC_KO_T_FAKTOR2 = 2005;
inline constexpr int IDC_KO_FAKTOR2 = 2006;
inline constexpr int IDC_KO_T_BEFESTIGUNG_SCHICHT = 2007;
inline constexpr int IDC_KO_BEFESTIGUNG_SCHICHT = 2008;
inline constexpr int IDC_KO_DURCHGEHEND = 2009;
inline constexpr int IDC_KO_T_LAMBDA_F = 2010;
inline constexpr int IDC_KO_LAMBDA_F = 2011;
inline constexpr int IDC_KO_T_N_F = 2012;
inline constexpr int IDC_KO_N_F = 2013;
inline constexpr int IDC_KO_T_A_F = 2014;
inline constexpr int IDC_KO_A_F = 2015;
inline constexpr int IDC_KO_T_EINBINDELAENGE = 2016;
inline constexpr int IDC_KO_EINBINDELAENGE = 2017;

// page 2, Befestigungen2003
inline constexpr int IDC_KO_BEFESTIGUNG_2003 = 3000;
inline constexpr int IDC_KO_T_ALPHA_2003 = 3001;
inline constexpr int IDC_KO_ALPHA_2003 = 3002;
inline constexpr int IDC_KO_T_N_F_2003 = 3003;
inline constexpr int IDC_KO_N_F_2003 = 3004;
inline constexpr int IDC_KO_T_LAMBDA_F_2003 = 3005;
inline constexpr int IDC_KO_LAMBDA_F_2003 = 3006;
inline constexpr int IDC_KO_T_A_F_2003 = 3007;
inline constexpr int IDC_KO_A_F_2003 = 3008;

// page 3, Umkehrdach
inline constexpr int IDC_KO_UMKEHRDACH = 4000;
inline constexpr int IDC_KO_T_NIEDERSCHLAG = 4001;
inline constexpr int IDC_KO_NIEDERSCHLAG = 4002;
inline constexpr int IDC_KO_FX_EINGABE = 4003; // f and x apart, the product f x directly
inline constexpr int IDC_KO_T_ABFLUSSFAKTOR = 4005;
inline constexpr int IDC_KO_ABFLUSSFAKTOR = 4006;
inline constexpr int IDC_KO_T_FAKTOR_X = 4007;
inline constexpr int IDC_KO_FAKTOR_X = 4008;
inline constexpr int IDC_KO_T_FAKTOR_FX = 4009;
inline constexpr int IDC_KO_FAKTOR_FX = 4010;
inline constexpr int IDC_KO_T_R_DAEMMUNG = 4011;
inline constexpr int IDC_KO_R_DAEMMUNG = 4012;

// page 4, Freie Korrektur
inline constexpr int IDC_KO_ZUSATZ = 5000;
inline constexpr int IDC_KO_T_DELTA_U = 5001;
inline constexpr int IDC_KO_DELTA_U = 5002;
inline constexpr int IDC_KO_T_BEGRUENDUNG = 5003;
inline constexpr int IDC_KO_BEGRUENDUNG = 5004;

} // namespace guidesteps
