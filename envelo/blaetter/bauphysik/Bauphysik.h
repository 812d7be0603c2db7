#pragma once
// What the component pages share: the program's texts, the number rule of the pages and
// the fixed texts of the records.

#include "win/WinTypes.h"

#include <cstddef>
#include <string>

namespace bauphysik {

// A text of the program's table (Windows-1252).
std::string Programmtext(UINT id);
// A text of the table used as a printf format; numbers with the sheet's separators.
std::string Formatiert(const std::string& format, ...);
// The number rule: below `grenze` vor + the value in `fest` with the sheet's separators
// + nach, at or above it vor + the value whole and grouped (toolbelt's large form) + nach; a
// value not computed (NaN, infinite) is the sheets' fill text " -- ".
std::string NachRegel(double wert, double grenze, const char* fest, const char* vor = "", const char* nach = "");
// A fixed text field of a record up to its first zero (at most n bytes).
std::string Feld(const char* text, std::size_t n);
template <std::size_t N> std::string Feld(const char (&text)[N]) { return Feld(text, N); }
// Postcode and town as an address line writes them: one blank between, none beside an empty one.
std::string PlzOrt(const std::string& plz, const std::string& ort);

} // namespace bauphysik
