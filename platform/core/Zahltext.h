#pragma once
// Numbers in texts of files, settings, drawings and edits, written and read the same
// whatever the program's locale: the C form with a point, as the files hold them, over
// std::to_chars and std::from_chars, which no locale changes (printf, strtod, atof and
// streams take a German desktop's decimal comma).

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace zahltext {

namespace detail {

inline bool Leer(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Leading blanks and a '+' before the digits taken off, as strtod takes them.
inline std::string_view Anfang(std::string_view t)
{
    size_t i = 0;
    while (i < t.size() && Leer(t[i])) ++i;
    t.remove_prefix(i);
    if (t.size() >= 2 && t[0] == '+' && t[1] != '-' && t[1] != '+') t.remove_prefix(1);
    return t;
}

} // namespace detail

// The longest decimal number at the start of the text (blanks before it skipped, an
// optional sign, digits, a decimal point, an exponent), as the C library's strtod reads
// it in the C locale; 0 when there is none. A number beyond the double's range gives
// ±HUGE_VAL, one below its smallest 0, as strtod does. The words "nan" and "inf" that
// strtod takes as well are no decimal number: they give 0, as any other word.
inline double FuehrendeZahl(std::string_view text)
{
    const std::string_view t = detail::Anfang(text);
    double wert = 0.0;
    const auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), wert, std::chars_format::general);
    if (fehler == std::errc()) return std::isfinite(wert) ? wert : 0.0;
    if (fehler != std::errc::result_out_of_range) return 0.0;
    // Too large or too small: the decimal exponent of the first significant digit decides.
    const bool negativ = t[0] == '-';
    size_t i = negativ ? 1 : 0;
    long stellen = 0; // position of the first significant digit relative to the point
    bool vorPunkt = true, gefunden = false;
    for (; i < static_cast<size_t>(ende - t.data()); ++i) {
        const char c = t[i];
        if (c == '.') vorPunkt = false;
        else if (c >= '0' && c <= '9') {
            if (c != '0') gefunden = true;
            if (vorPunkt && gefunden) ++stellen;
            if (!vorPunkt && !gefunden) --stellen;
        } else break;
    }
    long exponent = 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::string_view e = t.substr(i + 1);
        if (!e.empty() && e[0] == '+') e.remove_prefix(1);
        long long x = 0;
        const auto r = std::from_chars(e.data(), e.data() + e.size(), x);
        exponent = r.ec == std::errc::result_out_of_range ? (e[0] == '-' ? -100000 : 100000)
                                                          : static_cast<long>(std::max<long long>(-100000, std::min<long long>(100000, x)));
    }
    const double betrag = stellen + exponent > 0 ? HUGE_VAL : 0.0;
    return negativ ? -betrag : betrag;
}

// The whole number at the start of the text, as strtoll reads it with base 10: blanks
// and an optional sign before the digits, 0 when there is none; held at the range's ends.
inline long long FuehrendeGanzzahl(std::string_view text)
{
    const std::string_view t = detail::Anfang(text);
    long long wert = 0;
    const auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), wert, 10);
    if (fehler == std::errc()) return wert;
    if (fehler == std::errc::result_out_of_range)
        return t[0] == '-' ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
    return 0;
}

// The whole text as a number: blanks around it, an optional sign, digits with at most one
// decimal point, an optional exponent; nothing else, and finite. With `komma` a decimal
// comma is taken as well (one mark, comma or point). None for anything else, the empty
// text included, so that a caller can tell "0" from a text that is no number.
std::optional<double> Zahl(std::string_view text, bool komma = false);

// printf's conversions with the point whatever the locale: the floating ones (f F e E g G
// a A, with flags, width and precision, '*' included) are written over std::to_chars and
// give the bytes printf gives in the C locale; the others (d i o u x X c s p) are printf's
// own, which no locale changes. %% is a percent sign, %n and unknown conversions stay as text.
// Bounded as snprintf: at most size-1 characters and the terminator; returns the length the
// whole text needs.
int Drucken(char* ziel, size_t groesse, const char* format, ...) __attribute__((format(printf, 3, 4)));
int VDrucken(char* ziel, size_t groesse, const char* format, va_list args);
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string VFormat(const char* format, va_list args);

// The value with `stellen` decimals and a decimal comma, no thousands separator ("12,50"),
// halves rounded as printf's %.*f rounds them.
std::string Deutsch(double wert, int stellen);

// The value in the C form with the decimals it needs: at least `mindestens`, more up to the
// fewest that read back as the same double (at most 15 significant digits, so a computed
// 0.1 + 0.2 shows "0.3"); no exponent, no thousands mark. For an edit a dialog fills.
std::string Noetig(double wert, int mindestens = 0);

// Numbers in the edits and cells a person types over. One way in and one way back: Feldtext
// writes a stored value, Feldzahl reads what stands there, and Zurueck gives the stored value
// itself for a field that still holds the figure it showed.

// The value with Noetig's digits (at least `mindestens` decimals), the decimal character
// `dezimal` and the thousands character `tausender` (0: none) between the whole part's groups
// of three ("1.400,5", "12,345"). A figure without decimals stays ungrouped ("1400"): a text
// "1.400" that the program wrote in the C form means 1,4, and the edits take both. "" for a
// value that is not finite, so that an untouched empty field gives it back.
std::string Feldtext(double wert, int mindestens, char dezimal = ',', char tausender = '.');

// The value in the number form of the settings for a text a person reads (a message's range):
// grouped by threes whatever it is ("99.999.999", "-999.999,99"), `mindestens` decimals and
// the ones it needs beyond them.
std::string Lesetext(double wert, int mindestens, char dezimal = ',', char tausender = '.');

// Whether the points of the text are thousands signs, as the program writes them with a
// decimal comma: a point after a whole part of one to three digits other than "0", followed
// by groups of exactly three digits up to the end or the decimal comma ("1.400", "-12.345",
// "1.000,5"). Any other point is the decimal point ("0.625", "12.5", "1.2345").
bool Tausenderpunkte(std::string_view text, char dezimal = ',');

// The text in the C form that Zahl reads: thousands signs left out, the decimal character a
// point. With a decimal point (`dezimal` '.') the text stays as it is, but for `tausender`.
std::string Punktform(std::string_view text, char dezimal = ',', char tausender = '.');

// A figure typed in the form Feldtext writes (or in the C form): Zahl over Punktform. None for
// anything that is no figure, the empty text included.
std::optional<double> Feldzahl(std::string_view text, char dezimal = ',', char tausender = '.');

// What a field filled with Noetig's digits of `gespeichert` (at least `mindestens` decimals)
// holds when it is read back as `gelesen`: the stored value itself, bit for bit, while the
// figure read is the one the field showed (a NaN shown empty and left empty included); else
// the figure read.
std::optional<double> Zurueck(std::optional<double> gelesen, double gespeichert, int mindestens);

} // namespace zahltext
