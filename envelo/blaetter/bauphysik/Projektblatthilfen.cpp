#include "blaetter/bauphysik/Projektblatt.h"

#include "blaetter/bauphysik/Bauphysik.h"

#include "model/TProjekt.h"
#include "toolbelt/QVRSprintf.h"

#include <cmath>
#include <cstdarg>

namespace projektblatt {

std::string Blatttext(UINT id) { return bauphysik::Programmtext(id); }

std::string Ausgabetext(const TProjekt& v, UINT basis, bool mitB)
{
    const long long nummer = static_cast<long long>(basis) + v.Wert227 + (mitB ? v.Wert231 : 0);
    if (nummer > 0 && nummer <= 65535)
        if (std::string t = Blatttext(static_cast<UINT>(nummer)); !t.empty()) return t;
    return Blatttext(basis);
}

std::string Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string s = QVR_vformat(format, args);
    va_end(args);
    return s;
}

std::string Zahl(double wert, double grenze, const char* fest, const char* nach)
{
    if (std::isnan(wert)) return NichtBerechnet;
    return bauphysik::NachRegel(wert, grenze, fest, "", nach);
}

} // namespace projektblatt
