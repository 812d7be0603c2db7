/*
 * Formats printf-style text into a std::string, writing floating numbers with configurable
 * thousands and decimal separators. The public formatting functions all lead to QVR_vformat, which
 * parses each conversion into an Angabe and takes the matching argument. Integers, characters,
 * strings and pointers go through snprintf in Drucken. Floating values are first printed without a
 * width, then Gleitzahl inserts the separators and pads the result. The two separators are shared
 * by the whole program, and a change affects every later call.
 */
#include "toolbelt/QVRSprintf.h"
#include "toolbelt/QVRLarge.h"

#include "core/Zahltext.h"
#include "toolbelt/Numerik.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>

namespace {

// A thousands character of 0 switches grouping off. With these defaults "%.2f" prints 1234567.5 as
// "1.234.567,50".
char Tausender = '.';
char Dezimal = ',';

// What a floating conversion of a value not computed (NaN, infinite) writes.
const std::string FuellText = "--";

// The first snprintf only measures, the second writes. out grows by one extra character for the
// terminator, which is then cut off again. The pattern is built at run time, so the caller must
// pass an argument of exactly the type its length modifier names.
template <typename... A>
void Drucken(std::string& out, const std::string& muster, A... args)
{
    int n = std::snprintf(nullptr, 0, muster.c_str(), args...);
    if (n <= 0)
        return;
    size_t alt = out.size();
    out.resize(alt + static_cast<size_t>(n) + 1);
    std::snprintf(&out[alt], static_cast<size_t>(n) + 1, muster.c_str(), args...);
    out.resize(alt + static_cast<size_t>(n));
}

// One parsed conversion. -1 means that no width or precision was given, which differs from 0:
// "%.0f" prints no decimals, "%f" prints six.
struct Angabe {
    std::string flags;
    int breite = -1;
    int genauigkeit = -1;
    std::string laenge;
    char art = 0;

    bool Flag(char f) const { return flags.find(f) != std::string::npos; }
    // Rebuilds the conversion for the real printf. Flags and length come from the caller because
    // they may differ from those read: "%-8qd" becomes "%-8lld". Floating conversions leave the
    // width out, since the separators would still lengthen the number.
    std::string Muster(bool mitBreite, const std::string& fl, const std::string& len) const
    {
        std::string s = "%" + fl;
        if (mitBreite && breite >= 0)
            s += std::to_string(breite);
        if (genauigkeit >= 0)
            s += "." + std::to_string(genauigkeit);
        return s + len + art;
    }
};

// Separators into one printed floating number (sign, digits, point, exponent), then
// the field width around the result.
void Gleitzahl(std::string& out, const Angabe& a, std::string zahl)
{
    size_t anfang = (!zahl.empty() && (zahl[0] == '-' || zahl[0] == '+' || zahl[0] == ' ')) ? 1 : 0;
    const bool hex = a.art == 'a' || a.art == 'A';
    // False for the fill text "--", which therefore gets neither grouping nor leading zeros.
    const bool endlich = anfang < zahl.size() && zahl[anfang] >= '0' && zahl[anfang] <= '9';

    // The decimal point must be replaced before grouping, because the thousands character may
    // itself be a point and would then be found instead.
    if (size_t punkt = zahl.find('.'); punkt != std::string::npos)
        zahl[punkt] = Dezimal;
    if (Tausender && endlich && !hex) {
        size_t ende = anfang;
        while (ende < zahl.size() && zahl[ende] >= '0' && zahl[ende] <= '9')
            ++ende;
        // Works from right to left, so positions still to come stay valid. "-1234567" becomes
        // "-1234.567" and then "-1.234.567"; the loop ends when at most three digits remain in
        // front.
        for (size_t pos = ende; pos > anfang + 3; pos -= 3)
            zahl.insert(pos - 3, 1, Tausender);
    }

    // The width counts the separators. As in printf, '-' wins over '0'. Zeros go behind the sign
    // and are not grouped: 1234.5 with "%010.2f" gives "001.234,50".
    if (a.breite > 0 && static_cast<size_t>(a.breite) > zahl.size()) {
        size_t fehlt = static_cast<size_t>(a.breite) - zahl.size();
        if (a.Flag('-'))
            zahl.append(fehlt, ' ');
        else if (a.Flag('0') && endlich) {
            // In hexadecimal form the zeros belong behind the "0x".
            size_t nach = anfang + (hex ? 2 : 0);
            zahl.insert(nach, fehlt, '0');
        } else
            zahl.insert(0, fehlt, ' ');
    }
    out += zahl;
}

// Width or precision written in the format; kept below what int holds.
int Zahl(const char*& f)
{
    // Digits past the limit are skipped but still consumed, so f ends behind the number. Without
    // any digit the result is 0, which makes "%.f" mean precision 0.
    int n = 0;
    for (; *f >= '0' && *f <= '9'; ++f)
        if (n < INT_MAX / 10 - 1)
            n = n * 10 + (*f - '0');
    return n;
}

// The number as printf writes it in the C locale, whatever the program's locale, so that the
// decimal point we replace is always a point.
template <typename T> std::string ImCLocale(const std::string& muster, T wert) { return zahltext::Format(muster.c_str(), wert); }

} // namespace

void SetSPRINTFCharacters(char thousands, char decimal)
{
    Tausender = thousands;
    // A decimal character of 0 falls back to the point, so Dezimal is never 0 and no terminator
    // gets into a number.
    Dezimal = decimal ? decimal : '.';
}

char GetSPRINTFDecimalCharacter() { return Dezimal; }

char GetSPRINTFThousandsCharacter() { return Tausender; }

// Consumes args strictly in the order of the format. An argument read with the wrong type would
// spoil the ones after it, so each branch below pairs a length modifier with its C type.
std::string QVR_vformat(const char* format, va_list args)
{
    std::string out;
    if (!format)
        return out;
    const char* f = format;
    while (*f) {
        if (*f != '%') {
            const char* naechstes = std::strchr(f, '%');
            size_t n = naechstes ? static_cast<size_t>(naechstes - f) : std::strlen(f);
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
        // strchr also finds the terminating zero, hence the test of *f first; without it the loop
        // would run past the end of the format.
        while (*f && std::strchr("-+ #0'", *f))
            a.flags += *f++;
        if (*f == '*') {
            int b = va_arg(args, int);
            // As in C, a negative width from an argument means left-aligned: -8 acts like "%-8".
            // INT_MIN has no positive counterpart in int and becomes INT_MAX.
            if (b < 0) {
                a.flags += '-';
                b = b == INT_MIN ? INT_MAX : -b;
            }
            a.breite = b;
            ++f;
        } else if (*f >= '0' && *f <= '9')
            a.breite = Zahl(f);
        if (*f == '.') {
            ++f;
            a.genauigkeit = 0;
            if (*f == '*') {
                int g = va_arg(args, int);
                // A negative precision from an argument counts as not given.
                a.genauigkeit = g < 0 ? -1 : g;
                ++f;
            } else
                a.genauigkeit = Zahl(f);
        }
        // The two-letter modifiers are tested first, otherwise the second letter of "ll" would be
        // taken for the conversion itself.
        if ((f[0] == 'h' && f[1] == 'h') || (f[0] == 'l' && f[1] == 'l')) {
            a.laenge.assign(f, 2);
            f += 2;
        } else if (*f && std::strchr("hlLqjzt", *f))
            a.laenge = *f++;
        // At the end of the format art is 0 and f stays on the terminator, so the outer loop ends
        // after copying the incomplete conversion.
        a.art = *f;
        if (!a.art || !std::strchr("diouxXcspfFeEgGaA", a.art)) {
            // Not a conversion (%n included): the text stays as written.
            if (*f)
                ++f;
            out.append(start, static_cast<size_t>(f - start));
            continue;
        }
        ++f;

        const std::string& L = a.laenge;
        // For h and hh the argument arrives promoted to int; the modifier stays in the pattern and
        // snprintf narrows the value. "q" and "L" are rewritten to "ll", the standard spelling for
        // long long.
        switch (a.art) {
        case 'd':
        case 'i':
            if (L == "l")
                Drucken(out, a.Muster(true, a.flags, L), va_arg(args, long));
            else if (L == "ll" || L == "q" || L == "L")
                Drucken(out, a.Muster(true, a.flags, "ll"), va_arg(args, long long));
            else if (L == "j")
                Drucken(out, a.Muster(true, a.flags, L), va_arg(args, intmax_t));
            else if (L == "z" || L == "t")
                Drucken(out, a.Muster(true, a.flags, "t"), va_arg(args, ptrdiff_t));
            else
                Drucken(out, a.Muster(true, a.flags, L), va_arg(args, int));
            break;
        case 'o':
        case 'u':
        case 'x':
        case 'X':
            if (L == "l")
                Drucken(out, a.Muster(true, a.flags, L), va_arg(args, unsigned long));
            else if (L == "ll" || L == "q" || L == "L")
                Drucken(out, a.Muster(true, a.flags, "ll"), va_arg(args, unsigned long long));
            else if (L == "j")
                Drucken(out, a.Muster(true, a.flags, L), va_arg(args, uintmax_t));
            else if (L == "z" || L == "t")
                Drucken(out, a.Muster(true, a.flags, "z"), va_arg(args, size_t));
            else
                Drucken(out, a.Muster(true, a.flags, L), va_arg(args, unsigned int));
            break;
        case 'c':
            if (L == "l")
                Drucken(out, a.Muster(true, a.flags, L), va_arg(args, wint_t));
            else
                Drucken(out, a.Muster(true, a.flags, ""), va_arg(args, int));
            break;
        case 's':
            if (L == "l")
                Drucken(out, a.Muster(true, a.flags, L), va_arg(args, const wchar_t*));
            else
                Drucken(out, a.Muster(true, a.flags, ""), va_arg(args, const char*));
            break;
        case 'p':
            Drucken(out, a.Muster(true, a.flags, ""), va_arg(args, void*));
            break;
        default: { // floating conversions
            // Only the flags that change the number itself are passed on. '-' and '0' concern the
            // width and are left to Gleitzahl, and grouping depends on Tausender, not on the '
            // flag.
            std::string fl;
            for (char c : a.flags)
                if (c == '+' || c == ' ' || c == '#')
                    fl += c;
            long double lang = 0;
            double wert = 0;
            if (L == "L")
                lang = va_arg(args, long double), wert = static_cast<double>(lang);
            else
                wert = va_arg(args, double);
            // The test uses the value in its own type, because a finite long double can become
            // infinite when converted to double.
            if (L == "L" ? !std::isfinite(lang) : !std::isfinite(wert)) {
                // A value not computed reads as the sheets' fill text, never "nan" or "inf".
                Angabe ohne = a;
                // The fill text is padded with blanks: NaN with "%06.2f" gives four blanks and
                // "--".
                ohne.flags.erase(std::remove(ohne.flags.begin(), ohne.flags.end(), '0'), ohne.flags.end());
                Gleitzahl(out, ohne, FuellText);
            } else if (L == "L")
                Gleitzahl(out, a, ImCLocale(a.Muster(false, fl, "L"), lang));
            else {
                // Rounding on the decimal value first makes 2.675 print as "2,68" with "%.2f",
                // where printf alone would give 2.67. Without a precision, printf's default of 6
                // applies. The e, g and a forms and long double are printed unrounded.
                if (a.art == 'f' || a.art == 'F')
                    wert = qvr_round(wert, a.genauigkeit < 0 ? 6 : a.genauigkeit);
                Gleitzahl(out, a, ImCLocale(a.Muster(false, fl, ""), wert));
            }
            break;
        }
        }
    }
    return out;
}

std::string QVR_format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string s = QVR_vformat(format, args);
    va_end(args);
    return s;
}

std::string QVR_formatLarge(double wert)
{
    // Grouping needs no flag, as Gleitzahl applies it to every decimal floating number. NaN and
    // infinity fail this test and get their fill text through the second format.
    if (std::isfinite(wert) && std::fabs(wert) < 1.0e15)
        return QVR_format("%.0f", wert);
    return QVR_format("%5.4G", wert);
}

// Formats the whole text first and then cuts it, returning the full length, so a result of size or
// more tells the caller that text was lost. "1.234,50" with size 5 stores "1.23" and returns 8.
int QVR_vsnprintf(char* dest, size_t size, const char* format, va_list args)
{
    std::string s = QVR_vformat(format, args);
    // The test for size 0 also keeps size - 1 from wrapping around to a huge value.
    if (dest && size > 0) {
        size_t n = s.size() < size - 1 ? s.size() : size - 1;
        std::memcpy(dest, s.data(), n);
        dest[n] = '\0';
    }
    return static_cast<int>(s.size());
}

int QVR_snprintf(char* dest, size_t size, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    int n = QVR_vsnprintf(dest, size, format, args);
    va_end(args);
    return n;
}

// Has no limit: dest must hold the whole text, separators and terminator included. A null dest
// only returns the length.
int QVR_sprintf(char* dest, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string s = QVR_vformat(format, args);
    va_end(args);
    if (dest)
        std::memcpy(dest, s.c_str(), s.size() + 1);
    return static_cast<int>(s.size());
}
