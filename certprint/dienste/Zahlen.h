#pragma once
// German numbers and dates, the same whatever the process's locale: a decimal comma, the
// point as thousands separator in formatted output, dates as "dd.MM.yyyy". Every number the
// forms read from a text and every number they show goes through these.

#include <string>
#include <string_view>

namespace certprint {

// Reads a German number: blanks around it, an optional sign, digits with at most one
// decimal comma (digits on at least one side), an optional exponent ("E" or "e", a sign,
// digits). Thousands points are not taken. False, `wert` unchanged, for anything else.
[[nodiscard]] bool DeutscheZahlLesen(std::string_view text, double& wert);

// The text as a number with a decimal comma; any text that is not a number, the empty
// text included, gives 0.
double MyStrToFloat(std::string_view text);
// The forms' conversion of grid and field texts: the same reading, 0 on any failure.
double TextAlsZahl(std::string_view text);

// The value formatted by a pattern of '#' and '0' ("##,##0.0", "0.00", "###,###,##0"): a
// ',' in the integer part asks for thousands points, the characters after the '.' give the
// decimals ('0' always shown, '#' only when not zero), the '0's before it the least digits.
// Halves are rounded away from zero, on the decimal digits of the value. The result has a
// decimal comma; a value that rounds to zero carries no sign.
std::string FormatFloat(std::string_view muster, double wert);
// MyStrToFloat of the text formatted by the pattern (an empty or invalid text gives the pattern's zero).
std::string FormatFloatText(std::string_view muster, std::string_view text);

// The value with up to 15 significant digits, a decimal comma, no thousands points, an
// exponent ("1,5E20", "1E-7") for values of 1E15 and more or below 1E-4.
std::string FloatToStr(double wert);

// "dd.MM.yyyy": day and month with two digits, the year with four.
std::string DatumText(int jahr, int monat, int tag);
// A date of exactly that form that exists (29.02. only in leap years, years 1 to 9999).
[[nodiscard]] bool DatumLesen(std::string_view text, int& jahr, int& monat, int& tag);

} // namespace certprint
