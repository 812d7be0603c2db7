#pragma once
// The controls of the energy-carrier wizard (template 950 of guidesteps' resources): its one
// page has the ids 1000 and up; carrier i has its name, unit, energy content and price at the
// ids of carrier 0 plus i.

namespace guidesteps {

inline constexpr int IDD_ENERGIETRAEGER = 950;
inline constexpr int IDC_ET_T_TRAEGER = 1000;
inline constexpr int IDC_ET_T_EINHEIT = 1001;
inline constexpr int IDC_ET_T_HEIZWERT = 1002;
inline constexpr int IDC_ET_T_PREIS = 1003;
inline constexpr int IDC_ET_T_TRAEGER2 = 1004;
inline constexpr int IDC_ET_T_EINHEIT2 = 1005;
inline constexpr int IDC_ET_T_HEIZWERT2 = 1006;
inline constexpr int IDC_ET_T_PREIS2 = 1007;
inline constexpr int IDC_ET_BIBLIOTHEK = 1010; // the library's values into the fields (project values only)
inline constexpr int IDC_ET_HINWEIS = 1011;
inline constexpr int IDC_ET_NAME = 1100;
inline constexpr int IDC_ET_EINHEIT = 1200;
inline constexpr int IDC_ET_HEIZWERT = 1300;
inline constexpr int IDC_ET_PREIS = 1400;

} // namespace guidesteps
