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
    if (wert < grenze) s += QVR_format(fest, wert);
    else s += QVR_formatLarge(wert);
    return s + nach;
}

std::string Feld(const char* text, std::size_t n) { return std::string(text, strnlen(text, n)); }

} // namespace bauphysik
