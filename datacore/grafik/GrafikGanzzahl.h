#pragma once
// A computed coordinate as an integer: truncated toward zero, as the drawings prescribe,
// and held inside the range a device can take, so that a value without meaning (a
// computation that produced an infinity or no number) cannot reach the drawing layer.

#include <cmath>

inline int GrafikGanzzahl(double wert)
{
    constexpr double kGrenze = 1.0e8; // [logical units]
    if (std::isnan(wert))
        return 0;
    if (wert > kGrenze)
        return static_cast<int>(kGrenze);
    if (wert < -kGrenze)
        return static_cast<int>(-kGrenze);
    return static_cast<int>(wert);
}
