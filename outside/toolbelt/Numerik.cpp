#include "toolbelt/Numerik.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// Significant digits that every double keeps through a decimal round trip; digits
// beyond them are binary noise of the stored value, not part of the number meant.
constexpr int SignifikanteStellen = 15;

} // namespace

double qvr_round(double value, int decimals)
{
    if (!std::isfinite(value) || value == 0.0)
        return value == 0.0 ? 0.0 : value;

    // d.dddddddddddddde±x: the value's 15 significant decimal digits, correctly rounded.
    char text[40];
    auto res = std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific,
                             SignifikanteStellen - 1);
    *res.ptr = '\0';
    char ziffern[SignifikanteStellen];
    ziffern[0] = text[0];
    for (int i = 1; i < SignifikanteStellen; ++i)
        ziffern[i] = text[i + 1];
    int exponent = std::atoi(text + SignifikanteStellen + 2);

    // Digits that stay in front of the rounding place.
    const long long behalten = static_cast<long long>(exponent) + decimals + 1;
    if (behalten >= SignifikanteStellen)
        return value; // nothing to round within what the double holds
    if (behalten < 0)
        return 0.0;

    int64_t mantisse = 0;
    for (long long i = 0; i < behalten; ++i)
        mantisse = mantisse * 10 + (ziffern[i] - '0');
    if (ziffern[behalten] >= '5')
        ++mantisse;
    if (mantisse == 0)
        return 0.0;

    // mantisse * 10^(exponent - behalten + 1), read back as the nearest double.
    char zahl[48];
    char* p = std::to_chars(zahl, zahl + 24, mantisse).ptr;
    *p++ = 'e';
    p = std::to_chars(p, zahl + sizeof zahl, static_cast<long long>(exponent) - behalten + 1).ptr;
    double ergebnis = 0.0;
    if (std::from_chars(zahl, p, ergebnis).ec == std::errc::result_out_of_range)
        ergebnis = HUGE_VAL; // rounded up past the largest double
    return value < 0 ? -ergebnis : ergebnis;
}

double LineareInterpolation(double x, double x1, double x2, double y1, double y2)
{
    if (x2 == x1)
        return y1;
    return y1 + (x - x1) * (y2 - y1) / (x2 - x1);
}

int EntscheidendeStellen(double a, double b, int mindestens, int hoechstens)
{
    if (!std::isfinite(a) || !std::isfinite(b) || a == b) return mindestens;
    for (int n = mindestens; n < hoechstens; ++n)
        if (qvr_round(a, n) != qvr_round(b, n)) return n;
    return std::max(mindestens, hoechstens);
}
