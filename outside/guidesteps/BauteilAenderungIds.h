#pragma once
// The controls of the structural-measure wizard (template 400 of guidesteps' resources),
// one block of ids per page as the wizard frame expects: page p has 1000 (p + 1) and up,
// and shows the measure flag i as 1000 (p + 1) + i. The template names them alike.

namespace guidesteps {

// page 0, Aussenwand
inline constexpr int IDC_BA_AUSSENWAND = 1000; // flags 0 to 6
inline constexpr int IDC_BA_T_AUSSENWAND = 1100;

// page 1, Steildach
inline constexpr int IDC_BA_STEILDACH = 2007; // flags 7 to 14
inline constexpr int IDC_BA_T_STEILDACH = 2100;

// page 2, Flachdach
inline constexpr int IDC_BA_FLACHDACH = 3015; // flags 15 to 18
inline constexpr int IDC_BA_T_FLACHDACH = 3100;

// page 3, Unbeheizt
inline constexpr int IDC_BA_UNBEHEIZT = 4019; // flags 19 to 25
inline constexpr int IDC_BA_T_UNBEHEIZT = 4100;

// page 4, Aussentuer
inline constexpr int IDC_BA_AUSSENTUER = 5026; // flag 26
inline constexpr int IDC_BA_T_AUSSENTUER = 5100;

// page 5, Fenster: the window editor's three measures (replaced or first fitted, outer or
// inner window added, glazing replaced)
inline constexpr int IDC_BA_FENSTER = 6000; // window measures 0 to 2
inline constexpr int IDC_BA_T_FENSTER = 6100;

// page 6, Keine
inline constexpr int IDC_BA_KEINE = 7000;

} // namespace guidesteps
