/*
 * Builds the short strings that the component pages print: table texts, numbers, fields cut from
 * fixed-size records and address lines. The functions share no state and each returns its own
 * string, so they can be called in any order.
 */
#include "blaetter/bauphysik/Bauphysik.h"

#include "toolbelt/QVRLarge.h"
#include "toolbelt/QVRSprintf.h"
#include "win/StringTable.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

namespace bauphysik {

std::string Programmtext(UINT id) { return LoadStringText(id); }

std::string Formatiert(const std::string& format, ...)
{
    va_list args;
    va_start(args, format);
    std::string s = QVR_vformat(format.c_str(), args);
    va_end(args);
    return s;
}

std::string NachRegel(double wert, double grenze, const char* fest, const char* vor, const char* nach)
{
    if (!std::isfinite(wert)) return " -- "; // not computed: the sheets' fill text
    std::string s = vor;
    // The comparison is signed: with a positive limit a negative value takes the fixed format,
    // however large its magnitude.
    if (wert < grenze) s += QVR_format(fest, wert);
    else s += QVR_formatLarge(wert);
    return s + nach;
}

std::string Feld(const char* text, std::size_t n) { return std::string(text, strnlen(text, n)); }

std::string PlzOrt(const std::string& plz, const std::string& ort)
{
    // Trims blanks alone, so a field filled with blanks counts as empty and leaves the other part
    // without a separator.
    const auto bloss = [](const std::string& t) {
        const size_t a = t.find_first_not_of(' '), e = t.find_last_not_of(' ');
        return a == std::string::npos ? std::string() : t.substr(a, e - a + 1);
    };
    const std::string p = bloss(plz), o = bloss(ort);
    return p.empty() || o.empty() ? p + o : p + " " + o;
}

} // namespace bauphysik
