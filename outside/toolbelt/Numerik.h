#pragma once
// qvr_round, LineareInterpolation, TabellenInterpolation: rounding and interpolation as the
// calculations compare and store their results.

#include <cmath>
#include <cstddef>
#include <limits>
#include <span>

// The value rounded to `decimals` places, halves away from zero, judged on the decimal
// value the double stands for (2.675 gives 2.68, although its binary value lies just
// below). The result is the double nearest the rounded decimal, so equal rounded values
// compare equal. Negative `decimals` round to tens, hundreds, ...; NaN and infinities
// come back unchanged.
double qvr_round(double value, int decimals);

// The decimals a comparison of a with b is printed with, so that the reader sees why it came
// out as it did: the fewest from `mindestens` up to `hoechstens` at which the two, rounded,
// differ; `mindestens` when they are equal or either is not a number.
int EntscheidendeStellen(double a, double b, int mindestens, int hoechstens = 6);

// y1 + (x - x1)(y2 - y1)/(x2 - x1); x is not limited to [x1, x2]. With x1 == x2 the
// line has no slope to follow and the result is y1.
double LineareInterpolation(double x, double x1, double x2, double y1, double y2);

// Linear in a table over an ascending axis, the one interpolation of the standard tables and
// the physics: between the two neighbours of x; at a support point its own value, so that a
// missing neighbour (NaN) does not spread to it; below or above the axis the edge value, and
// *ausserhalb set. x not a number gives NaN. wertAn(i) is the value at achse[i]; the axis
// holds at least one point.
template <class WertAn>
double TabellenInterpolation(std::span<const double> achse, double x, WertAn wertAn, bool* ausserhalb = nullptr)
{
    if (std::isnan(x))
        return std::numeric_limits<double>::quiet_NaN();
    if (x < achse.front() || x > achse.back()) {
        if (ausserhalb)
            *ausserhalb = true;
        return wertAn(x < achse.front() ? 0 : achse.size() - 1);
    }
    size_t i = 0;
    while (i + 1 < achse.size() && achse[i + 1] <= x)
        ++i;
    if (achse[i] == x)
        return wertAn(i);
    return LineareInterpolation(x, achse[i], achse[i + 1], wertAn(i), wertAn(i + 1));
}

// The same over a table of values, one for each point of the axis.
inline double TabellenInterpolation(std::span<const double> achse, std::span<const double> werte, double x,
                                    bool* ausserhalb = nullptr)
{
    return TabellenInterpolation(achse, x, [&](size_t i) { return werte[i]; }, ausserhalb);
}
