/*
 * Draws patterned lines by cutting the way from the current position to the end into MoveTo and
 * LineTo pieces; the plain helpers draw in one go.
 */
#include "toolbelt/ToolbeltGdi.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// A line in a repeating pattern of drawn and left-out pieces (lengths in logical units,
// starting with a drawn one) from the current position to `end`.
void PatternLineTo(TDC& dc, const TPoint& end, std::initializer_list<unsigned> pattern)
{
    const TPoint start = dc.GetCurrentPosition();
    const double dx = end.x - start.x, dy = end.y - start.y;
    const double length = std::hypot(dx, dy); // [logical units]
    // A length of 0 would divide by zero in `at`, and a pattern of zeros would never advance s.
    if (*pattern.begin() == 0 || length <= 0) {
        dc.LineTo(end);
        return;
    }
    // Measured from the start each time, so rounding errors do not add up.
    auto at = [&](double s) {
        return TPoint(start.x + static_cast<int>(std::lround(dx * s / length)),
                      start.y + static_cast<int>(std::lround(dy * s / length)));
    };
    double s = 0;
    while (s < length) {
        bool drawn = true;
        for (unsigned piece : pattern) {
            if (s >= length) break;
            if (drawn) {
                dc.MoveTo(at(s));
                // The last dash is cut at the end: length 25 with pieces of 10 draws 0 to 10 and
                // 20 to 25.
                dc.LineTo(at(std::min(s + piece, length)));
            }
            s += piece;
            drawn = !drawn;
        }
    }
    // Needed when the line ends in a gap.
    dc.MoveTo(end);
}

unsigned Third(unsigned dashLength)
{
    // A dashLength of 2 would give 0 and is raised to 1.
    return std::max(1u, dashLength / 3);
}

} // namespace

void DashedLineTo(TDC& dc, const TPoint& end, unsigned dashLength)
{
    PatternLineTo(dc, end, {dashLength, dashLength});
}

void DashDotLineTo(TDC& dc, const TPoint& end, unsigned dashLength)
{
    const unsigned t = Third(dashLength);
    PatternLineTo(dc, end, {dashLength, t, t, t});
}

void DashDotDotLineTo(TDC& dc, const TPoint& end, unsigned dashLength)
{
    const unsigned t = Third(dashLength);
    PatternLineTo(dc, end, {dashLength, t, t, t, t, t});
}

void DrawLineTo(TDC& dc, const TPoint& end, unsigned)
{
    dc.LineTo(end);
}

void DrawLineToXY(TDC& dc, int x, int y, unsigned)
{
    dc.LineTo(x, y);
}
