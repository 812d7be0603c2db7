/*
 * Turns numbers into text and back with a point that does not depend on the C locale. VFormat
 * parses a printf format itself: floating conversions go through std::to_chars, the others one at
 * a time through snprintf. Noetig builds on it to find the shortest text that still reads back as
 * the same double, and Feldtext and Lesetext put separators into that text. In the other direction
 * Punktform brings typed text back to the point form, Zahl parses it strictly, and Zurueck keeps
 * the stored value when the text still shows it.
 */
#include "core/Zahltext.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <cwchar>

namespace zahltext {

namespace {

// One parsed conversion. A precision of -1 means none was given, which differs from 0; a width of
// 0 means no padding.
struct Angabe {
    bool links = false, plus = false, leer = false, alternativ = false, null = false;
    int breite = 0;
    int genauigkeit = -1;
    char art = 0;
};

// A width or precision written in the format, kept below what int holds.
int Ziffernfolge(const char*& f)
{
    // Digits beyond the limit are still consumed, so `f` ends up behind the whole number and
    // parsing goes on at the right place.
    int n = 0;
    for (; *f >= '0' && *f <= '9'; ++f)
        if (n < INT_MAX / 10 - 1) n = n * 10 + (*f - '0');
    return n;
}

// A negative precision selects the shortest text that reads back to the same value. Most results
// fit the small buffer; only when to_chars reports it as too short is a string of sufficient size
// allocated.
template <typename T>
std::string InZeichen(T wert, std::chars_format form, int genauigkeit)
{
    const auto schreiben = [&](char* anfang, char* ende) {
        return genauigkeit < 0 ? std::to_chars(anfang, ende, wert, form) : std::to_chars(anfang, ende, wert, form, genauigkeit);
    };
    char kurz[128];
    if (const auto r = schreiben(kurz, kurz + sizeof kurz); r.ec == std::errc()) return std::string(kurz, r.ptr);
    // Long: the fixed text of a long double holds up to 4,933 digits before the point.
    std::string s(64 + static_cast<size_t>(genauigkeit < 0 ? 0 : genauigkeit) + 5000, '\0');
    const auto r = schreiben(s.data(), s.data() + s.size());
    s.resize(r.ec == std::errc() ? static_cast<size_t>(r.ptr - s.data()) : 0);
    return s;
}

// The decimal exponent printf's %e gives the value at this precision.
template <typename T> int Exponent(T wert, int genauigkeit)
{
    // The exponent is taken after rounding: 9.96 with one decimal becomes "1.0e+01", so the result
    // is 1 and not 0.
    const std::string s = InZeichen(wert, std::chars_format::scientific, genauigkeit);
    const size_t e = s.find('e');
    int x = 0;
    // from_chars accepts a minus sign but no plus, so only the plus is skipped.
    if (e != std::string::npos) std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), x);
    return x;
}

// The digits of a floating conversion without sign and width, as printf writes them in the C locale.
template <typename T> std::string Gleitzahl(T betrag, const Angabe& a)
{
    // Works in lower case throughout; Gleitkomma raises the finished text for F, E, G and A.
    const char art = static_cast<char>(std::tolower(static_cast<unsigned char>(a.art)));
    if (!std::isfinite(betrag)) return std::isnan(betrag) ? "nan" : "inf";
    const int p = a.genauigkeit < 0 ? 6 : a.genauigkeit;
    std::string s;
    switch (art) {
    case 'f':
        s = InZeichen(betrag, std::chars_format::fixed, p);
        if (a.alternativ && p == 0) s += '.';
        break;
    case 'e':
        s = InZeichen(betrag, std::chars_format::scientific, p);
        if (a.alternativ && p == 0) s.insert(s.find('e'), 1, '.');
        break;
    case 'g': {
        const int P = p == 0 ? 1 : p;
        const int x = Exponent(betrag, P - 1);
        // With the default precision 6, 1234.5 has x = 3 and is written fixed with 2 decimals,
        // "1234.50", while 1234567 has x = 6 and becomes "1.23457e+06".
        if (P > x && x >= -4) s = InZeichen(betrag, std::chars_format::fixed, P - 1 - x);
        else s = InZeichen(betrag, std::chars_format::scientific, P - 1);
        if (!a.alternativ) {
            // The exponent is set aside while zeros are cut, so "1.00000e+10" becomes "1e+10" and
            // keeps its own zero. Without a point nothing is cut, or "100" would turn into "1".
            const size_t e = s.find('e');
            std::string mantisse = s.substr(0, e);
            if (mantisse.find('.') != std::string::npos) {
                while (mantisse.back() == '0') mantisse.pop_back();
                if (mantisse.back() == '.') mantisse.pop_back();
            }
            s = mantisse + (e == std::string::npos ? "" : s.substr(e));
        } else if (s.find('.') == std::string::npos) {
            const size_t e = s.find('e');
            s.insert(e == std::string::npos ? s.size() : e, 1, '.');
        }
        break;
    }
    default: // 'a'
        // to_chars writes no "0x" itself. The precision is passed on unchanged, because a missing
        // one means the shortest exact form here and not 6.
        s = "0x" + InZeichen(betrag, std::chars_format::hex, a.genauigkeit);
        if (a.alternativ && s.find('.') == std::string::npos) s.insert(s.find('p'), 1, '.');
        break;
    }
    return s;
}

template <typename T> void Gleitkomma(std::string& out, T wert, const Angabe& a)
{
    // signbit instead of a comparison with 0, so that -0.0 keeps its minus.
    const bool negativ = std::signbit(wert);
    std::string zahl = Gleitzahl(negativ ? -wert : wert, a);
    if (std::isupper(static_cast<unsigned char>(a.art)))
        for (char& c : zahl) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string vorzeichen = negativ ? "-" : a.plus ? "+" : a.leer ? " " : "";
    const size_t laenge = vorzeichen.size() + zahl.size();
    const size_t fehlt = a.breite > 0 && static_cast<size_t>(a.breite) > laenge ? static_cast<size_t>(a.breite) - laenge : 0;
    if (a.links) out += vorzeichen + zahl + std::string(fehlt, ' ');
    else if (a.null && std::isfinite(wert)) {
        // Zeros go behind the sign and a "0x": "%08.2f" of -1.5 gives "-0001.50". Infinity and NaN
        // are padded with blanks instead, and left alignment overrides zero padding because it is
        // tested first.
        const size_t nach = zahl.compare(0, 2, "0x") == 0 || zahl.compare(0, 2, "0X") == 0 ? 2 : 0;
        out += vorzeichen + zahl.substr(0, nach) + std::string(fehlt, '0') + zahl.substr(nach);
    } else out += std::string(fehlt, ' ') + vorzeichen + zahl;
}

// One conversion that no locale changes, by the C library.
template <typename T> void Einzeln(std::string& out, const std::string& muster, T wert)
{
    // The first call only measures. The string then grows by one extra byte for the terminator
    // snprintf writes, which the last resize takes off again.
    const int n = std::snprintf(nullptr, 0, muster.c_str(), wert);
    if (n <= 0) return;
    const size_t alt = out.size();
    out.resize(alt + static_cast<size_t>(n) + 1);
    std::snprintf(&out[alt], static_cast<size_t>(n) + 1, muster.c_str(), wert);
    out.resize(alt + static_cast<size_t>(n));
}

} // namespace

// The whole text apart from blanks at its ends must be a number, otherwise the result is empty. A
// comma counts as the decimal mark only with `komma`.
std::optional<double> Zahl(std::string_view text, bool komma)
{
    while (!text.empty() && detail::Leer(text.front())) text.remove_prefix(1);
    while (!text.empty() && detail::Leer(text.back())) text.remove_suffix(1);
    std::string c(text);
    bool negativ = false;
    size_t i = 0;
    // The sign is kept apart and applied at the end, as from_chars would refuse a leading plus.
    if (i < c.size() && (c[i] == '+' || c[i] == '-')) negativ = c[i++] == '-';
    std::string ziffern;
    bool marke = false, ziffer = false;
    for (; i < c.size(); ++i) {
        const char z = c[i];
        if (z >= '0' && z <= '9') {
            ziffer = true;
            ziffern += z;
        } else if ((z == '.' || (komma && z == ',')) && !marke) {
            marke = true;
            ziffern += '.';
        } else break;
    }
    // ".5" and "5." pass, but a lone "." or "-" has no digit and fails.
    if (!ziffer) return std::nullopt;
    if (i < c.size() && (c[i] == 'e' || c[i] == 'E')) {
        ziffern += 'e';
        ++i;
        if (i < c.size() && (c[i] == '+' || c[i] == '-')) ziffern += c[i++];
        const size_t anfang = i;
        while (i < c.size() && c[i] >= '0' && c[i] <= '9') ziffern += c[i++];
        if (i == anfang) return std::nullopt;
    }
    if (i != c.size()) return std::nullopt;
    double wert = 0.0;
    const auto r = std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), wert);
    // A value out of range, such as "1e999", gives no number rather than infinity.
    if (r.ec != std::errc() || r.ptr != ziffern.data() + ziffern.size() || !std::isfinite(wert)) return std::nullopt;
    return negativ ? -wert : wert;
}

// Arguments are taken from `args` in format order, so their types must match the conversions, and
// the caller can't go on reading from `args` afterwards. A null format gives an empty text.
std::string VFormat(const char* format, va_list args)
{
    std::string out;
    if (!format) return out;
    const char* f = format;
    while (*f) {
        if (*f != '%') {
            const char* naechstes = std::strchr(f, '%');
            const size_t n = naechstes ? static_cast<size_t>(naechstes - f) : std::strlen(f);
            out.append(f, n);
            f += n;
            continue;
        }
        const char* start = f++;
        if (*f == '%') {
            out += '%';
            ++f;
            continue;
        }
        Angabe a;
        std::string flags;
        for (; *f && std::strchr("-+ #0", *f); ++f) {
            // Flags are kept twice: as text for the pattern handed to snprintf, and as booleans
            // for Gleitkomma.
            flags += *f;
            a.links = a.links || *f == '-';
            a.plus = a.plus || *f == '+';
            a.leer = a.leer || *f == ' ';
            a.alternativ = a.alternativ || *f == '#';
            a.null = a.null || *f == '0';
        }
        if (*f == '*') {
            int b = va_arg(args, int);
            // A negative width from an argument means left alignment with its absolute value.
            // INT_MIN has no positive counterpart in int, hence INT_MAX.
            if (b < 0) {
                a.links = true;
                flags += '-';
                b = b == INT_MIN ? INT_MAX : -b;
            }
            a.breite = b;
            ++f;
        } else a.breite = Ziffernfolge(f);
        // A point without digits means precision 0, since Ziffernfolge then returns 0; a negative
        // precision from an argument counts as not given.
        if (*f == '.') {
            ++f;
            if (*f == '*') {
                const int g = va_arg(args, int);
                a.genauigkeit = g < 0 ? -1 : g;
                ++f;
            } else a.genauigkeit = Ziffernfolge(f);
        }
        std::string L;
        // The two-letter lengths are tested first, or "ll" would be taken as "l" followed by an
        // unknown conversion.
        if ((f[0] == 'h' && f[1] == 'h') || (f[0] == 'l' && f[1] == 'l')) {
            L.assign(f, 2);
            f += 2;
        } else if (*f && std::strchr("hlLqjzt", *f)) L = *f++;
        a.art = *f;
        // An unknown conversion is copied as it stands and fetches no value. The test for the end
        // of the format has to come first, because strchr also finds the terminating zero.
        if (!a.art || !std::strchr("diouxXcspfFeEgGaA", a.art)) {
            if (*f) ++f;
            out.append(start, static_cast<size_t>(f - start));
            continue;
        }
        ++f;
        // Width and precision taken from arguments are written in as numbers, so "%*d" with 5
        // becomes "%5d" and snprintf needs just the one value.
        const std::string muster = "%" + flags + (a.breite > 0 ? std::to_string(a.breite) : "") +
                                   (a.genauigkeit >= 0 ? "." + std::to_string(a.genauigkeit) : "");
        switch (a.art) {
        case 'd':
        case 'i':
            // The fetched type must be the one the caller passed. With "h" and "hh" that is int,
            // as smaller integers are promoted in a variadic call, and the length stays in the
            // pattern.
            if (L == "l") Einzeln(out, muster + "l" + a.art, va_arg(args, long));
            else if (L == "ll" || L == "q" || L == "L") Einzeln(out, muster + "ll" + a.art, va_arg(args, long long));
            else if (L == "j") Einzeln(out, muster + "j" + a.art, va_arg(args, intmax_t));
            else if (L == "z" || L == "t") Einzeln(out, muster + "t" + a.art, va_arg(args, ptrdiff_t));
            else Einzeln(out, muster + L + a.art, va_arg(args, int));
            break;
        case 'o':
        case 'u':
        case 'x':
        case 'X':
            if (L == "l") Einzeln(out, muster + "l" + a.art, va_arg(args, unsigned long));
            else if (L == "ll" || L == "q" || L == "L") Einzeln(out, muster + "ll" + a.art, va_arg(args, unsigned long long));
            else if (L == "j") Einzeln(out, muster + "j" + a.art, va_arg(args, uintmax_t));
            else if (L == "z" || L == "t") Einzeln(out, muster + "z" + a.art, va_arg(args, size_t));
            else Einzeln(out, muster + L + a.art, va_arg(args, unsigned int));
            break;
        case 'c':
            if (L == "l") Einzeln(out, muster + "lc", va_arg(args, wint_t));
            else Einzeln(out, muster + "c", va_arg(args, int));
            break;
        case 's':
            if (L == "l") Einzeln(out, muster + "ls", va_arg(args, const wchar_t*));
            else Einzeln(out, muster + "s", va_arg(args, const char*));
            break;
        case 'p':
            Einzeln(out, muster + "p", va_arg(args, void*));
            break;
        default:
            // Floating values bypass snprintf, whose decimal point follows the locale.
            if (L == "L") Gleitkomma(out, va_arg(args, long double), a);
            else Gleitkomma(out, va_arg(args, double), a);
            break;
        }
    }
    return out;
}

std::string Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string s = VFormat(format, args);
    va_end(args);
    return s;
}

// Returns the length of the full text, as snprintf does, so a result of `groesse` or more means
// the text was cut. With a null target it only measures.
int VDrucken(char* ziel, size_t groesse, const char* format, va_list args)
{
    const std::string s = VFormat(format, args);
    if (ziel && groesse > 0) {
        const size_t n = std::min(s.size(), groesse - 1);
        std::memcpy(ziel, s.data(), n);
        ziel[n] = '\0';
    }
    return static_cast<int>(s.size());
}

int Drucken(char* ziel, size_t groesse, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int n = VDrucken(ziel, groesse, format, args);
    va_end(args);
    return n;
}

std::string Deutsch(double wert, int stellen)
{
    std::string s = Format("%.*f", stellen, wert);
    if (const size_t punkt = s.find('.'); punkt != std::string::npos) s[punkt] = ',';
    return s;
}

// Tries one more decimal at a time until the text reads back as `wert`: from 0, 1234.5 first gives
// "1234", then "1234.5". With `mindestens` 2, 0.5 gives "0.50".
std::string Noetig(double wert, int mindestens)
{
    if (!std::isfinite(wert)) return Format("%f", wert);
    mindestens = std::clamp(mindestens, 0, 17);
    // Digits before the point count towards the 15 that a double always holds.
    const int vorn = std::fabs(wert) >= 1 ? static_cast<int>(std::floor(std::log10(std::fabs(wert)))) + 1 : 0;
    // 1234.5 has 4 digits before the point and may get up to 11 decimals. The limit never falls
    // below `mindestens`, so the loop runs at least once even for very large values.
    const int hoechstens = std::max(mindestens, std::min(17, 15 - vorn));
    std::string s;
    for (int stellen = mindestens; stellen <= hoechstens; ++stellen) {
        s = Format("%.*f", stellen, wert);
        if (FuehrendeZahl(s) == wert) return s;
    }
    // No text of at most 15 digits is the same double: its zeros at the end go.
    const size_t punkt = s.find('.');
    if (punkt != std::string::npos) {
        // 0.1 + 0.2 ends here as "0.300000000000000" and is cut to "0.3". The first `mindestens`
        // decimals stay, and a point left bare goes too.
        const size_t rest = punkt + 1 + static_cast<size_t>(mindestens);
        while (s.size() > rest && s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s;
}

namespace {

// The C form "-1234.5" with `tausender` between the groups of three of its whole part and
// `dezimal` for its point.
std::string Gruppieren(std::string s, char dezimal, char tausender)
{
    // A sign is not counted as a digit, so "-123456" becomes "-123.456" and "-123" gets no
    // separator. Groups are inserted from the right, which leaves the positions still to come
    // unmoved; the decimal mark is replaced first, while `ende` still points at it.
    const size_t anfang = !s.empty() && (s[0] == '-' || s[0] == '+') ? 1 : 0;
    size_t ende = s.find('.');
    if (ende == std::string::npos) ende = s.size();
    if (dezimal && ende < s.size()) s[ende] = dezimal;
    if (tausender)
        for (size_t i = ende; i > anfang + 3; i -= 3) s.insert(i - 3, 1, tausender);
    return s;
}

} // namespace

// Separators appear only when the text has decimals: with ',' and '.', 1234.5 gives "1.234,5" but
// 1234 stays "1234", where Lesetext writes "1.234". Infinity and NaN give an empty text.
std::string Feldtext(double wert, int mindestens, char dezimal, char tausender)
{
    if (!std::isfinite(wert)) return {};
    const std::string s = Noetig(wert, mindestens);
    return Gruppieren(s, dezimal, s.find('.') == std::string::npos ? 0 : tausender);
}

std::string Lesetext(double wert, int mindestens, char dezimal, char tausender)
{
    if (!std::isfinite(wert)) return {};
    return Gruppieren(Noetig(wert, mindestens), dezimal, tausender);
}

// Tells whether points in the text separate thousands: one to three digits without a leading zero,
// then groups of exactly three. With ',' as decimal mark "1.234" and "1.234,5" qualify, "0.123",
// "12.34" and "1234.567" do not.
bool Tausenderpunkte(std::string_view t, char dezimal)
{
    if (dezimal == '.') return false;
    while (!t.empty() && detail::Leer(t.front())) t.remove_prefix(1);
    while (!t.empty() && detail::Leer(t.back())) t.remove_suffix(1);
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const size_t vorn = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    if (i - vorn < 1 || i - vorn > 3 || t[vorn] == '0') return false;
    bool gruppe = false;
    while (i < t.size() && t[i] == '.') {
        size_t n = 0;
        for (++i; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) ++n;
        if (n != 3) return false;
        gruppe = true;
    }
    return gruppe && (i == t.size() || t[i] == dezimal);
}

std::string Punktform(std::string_view text, char dezimal, char tausender)
{
    std::string t(text);
    if (tausender && tausender != '.' && tausender != dezimal) t.erase(std::remove(t.begin(), t.end(), tausender), t.end());
    if (!dezimal || dezimal == '.') return t;
    // This must come before the decimal mark turns into a point, or "1.234,5" would end up with
    // two. A point that does not separate thousands stays, so "1.5" is still read as 1.5.
    if (Tausenderpunkte(t, dezimal)) t.erase(std::remove(t.begin(), t.end(), '.'), t.end());
    for (char& c : t)
        if (c == dezimal) c = '.';
    return t;
}

std::optional<double> Feldzahl(std::string_view text, char dezimal, char tausender)
{
    return Zahl(Punktform(text, dezimal, tausender));
}

// Showing a value and reading it back unchanged must not alter it: a stored 0.30000000000000004 is
// shown as "0.3", and reading 0.3 returns the stored double.
std::optional<double> Zurueck(std::optional<double> gelesen, double gespeichert, int mindestens)
{
    // Feldtext shows a value that is not finite as empty, so an empty reading keeps it. For a
    // finite stored value an empty reading stays empty.
    if (!std::isfinite(gespeichert)) return gelesen ? gelesen : std::optional<double>(gespeichert);
    if (gelesen && *gelesen == FuehrendeZahl(Noetig(gespeichert, mindestens))) return gespeichert;
    return gelesen;
}

} // namespace zahltext
