#pragma once
// The controls of the work-step guide of the construction tree (template 100 of guidesteps'
// resources), one block of ids per page as the wizard frame expects: page p has
// 1000 (p + 1) and up. The template names them alike.

namespace guidesteps {

// page 0, Arbeitsschritt
inline constexpr int IDC_BN_T_AUSWAHL = 1000;
inline constexpr int IDC_BN_AUSWAHL = 1001; // new construction, new facade, assign
inline constexpr int IDC_BN_HINWEIS = 1004;

} // namespace guidesteps
