#pragma once
// What the pages of the project sheet share: the texts of the edition in force, the number
// rule with the place holder of a figure the calculation left open, and the column widths
// of the sheet's page group with their initial values.

#include "win/WinTypes.h"

#include <initializer_list>
#include <string>

class TProjekt;

namespace projektblatt {

// Texts of the program's other scripts the project sheet uses.
inline constexpr UINT IDS_PB_FENSTER = 7087;
inline constexpr UINT IDS_PB_GRUNDFLAECHE = 7054;
inline constexpr UINT IDS_PB_DACH_DECKE = 7059;
inline constexpr UINT IDS_PB_DECKE = 7141;
inline constexpr UINT IDS_PB_AUSSENWAENDE = 7157;
inline constexpr UINT IDS_PB_TRENNWAENDE = 7163;
inline constexpr UINT IDS_PB_ZU_ERRICHTEN = 7187;
inline constexpr UINT IDS_PB_PROJEKTDATEN = 7716;
inline constexpr UINT IDS_PB_PRIMAERENERGIE = 7717;
inline constexpr UINT IDS_PB_TRANSMISSIONSVERLUST = 7718;
inline constexpr UINT IDS_PB_HEIZWAERME = 7719;

// A text of the program's table (Windows-1252); "" when it has none.
std::string Blatttext(UINT id);
// The text of the edition in force: the base number plus the variant's offsets (A alone,
// or A and B), the base text when the table has no text there.
std::string Ausgabetext(const TProjekt& v, UINT basis, bool mitB = true);
// printf with the sheet's separators; the format is a text of the program, never a user's.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The number rule of the pages: below `grenze` `fest` (one floating conversion) with the
// sheet's separators, at or above it whole and grouped; then `nach`. A figure the calculation did not
// compute (NaN) is " -- ".
std::string Zahl(double wert, double grenze, const char* fest, const char* nach = "");
inline constexpr const char* NichtBerechnet = " -- ";

} // namespace projektblatt
