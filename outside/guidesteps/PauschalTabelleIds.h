#pragma once
// The controls of the flat-rate U-value tables (template 600 of guidesteps' resources), one
// block of ids per page as the wizard frame expects: page p has 1000 (p + 1) and up. The
// template names them alike.

namespace guidesteps {

// page 0, Tabelle
inline constexpr int IDC_PT_QUELLE = 1000;
inline constexpr int IDC_PT_LISTE = 1001;
inline constexpr int IDC_PT_HINWEIS = 1002;

} // namespace guidesteps
