/*
 * Builds number texts by walking a printf format itself and fetching one argument per conversion
 * as it meets it. Plain characters are copied, floating values go through the sheets' formatting,
 * texts and whole numbers through the core's. Both public functions only open the argument list
 * and share this walk.
 */
#include "certdesk/energieausweis/Zahltexte.h"

#include "core/Zahltext.h"
#include "toolbelt/QVRSprintf.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

namespace {

std::string Formatieren(const char* format, va_list args)
{
    std::string aus;
    for (const char* f = format ? format : ""; *f;) {
        if (*f != '%') {
            aus += *f++;
            continue;
        }
        if (f[1] == '%') {
            aus += '%';
            f += 2;
            continue;
        }
        // One conversion: %[flags][width][.precision][length]type
        const char* anfang = f++;
        while (*f && std::strchr("-+ #0", *f)) ++f;
        while (*f >= '0' && *f <= '9') ++f;
        if (*f == '.') {
            ++f;
            while (*f >= '0' && *f <= '9') ++f;
        }
        while (*f == 'l' || *f == 'L' || *f == 'h') ++f;
        const char art = *f;
        // The format ends inside a conversion: the rest from the percent sign on is kept as text,
        // and no argument is read.
        if (!art) {
            aus.append(anfang);
            break;
        }
        ++f;
        std::string muster(anfang, f);
        // Only the conversion itself: its length modifier taken off, as the values come.
        std::string ohneLaenge;
        // "%.2lf" becomes "%.2f" here.
        for (char c : muster)
            if (c != 'l' && c != 'L' && c != 'h') ohneLaenge += c;
        if (std::strchr("fFeEgG", art)) {
            const double wert = va_arg(args, double);
            // The value is already fetched, so the arguments stay in step although "--" ignores
            // width and precision.
            if (!std::isfinite(wert)) {
                aus += "--"; // not computed, as the sheets print it
                continue;
            }
            // The sheets' one number form: the settings' decimal and thousands characters.
            aus += QVR_format(ohneLaenge.c_str(), wert);
        } else if (art == 's') {
            const char* s = va_arg(args, const char*);
            aus += zahltext::Format(ohneLaenge.c_str(), s ? s : "");
        } else if (art == 'd' || art == 'i') {
            aus += zahltext::Format(ohneLaenge.c_str(), va_arg(args, int));
        } else {
            // The type is unknown, so no argument is fetched for it.
            aus += muster;
        }
    }
    return aus;
}

} // namespace

int ZahltextDrucken(char* ziel, size_t groesse, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string t = Formatieren(format, args);
    va_end(args);
    if (ziel && groesse > 0) {
        // With a buffer of 8 and a text of 10 characters, 7 are copied, the terminator goes to
        // index 7 and 10 is returned; a result not below the size means the text was cut.
        const size_t n = t.size() < groesse - 1 ? t.size() : groesse - 1;
        std::memcpy(ziel, t.data(), n);
        ziel[n] = '\0';
    }
    return static_cast<int>(t.size());
}

std::string Zahltext(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string t = Formatieren(format, args);
    va_end(args);
    return t;
}
