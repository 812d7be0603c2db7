#pragma once
// Rounding and interpolation as the calculations compare and store their results.

// The value rounded to `decimals` places, halves away from zero, judged on the decimal
// value the double stands for (2.675 gives 2.68, although its binary value lies just
// below). The result is the double nearest the rounded decimal, so equal rounded values
// compare equal. Negative `decimals` round to tens, hundreds, ...; NaN and infinities
// come back unchanged.
double qvr_round(double value, int decimals);

// y1 + (x - x1)(y2 - y1)/(x2 - x1); x is not limited to [x1, x2]. With x1 == x2 the
// line has no slope to follow and the result is y1.
double LineareInterpolation(double x, double x1, double x2, double y1, double y2);
