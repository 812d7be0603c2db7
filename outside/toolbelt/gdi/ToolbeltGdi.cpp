#include "toolbelt/ToolbeltGdi.h"

#include <cmath>

void DashedLineTo(TDC& dc, const TPoint& end, unsigned dashLength)
{
    const TPoint start = dc.GetCurrentPosition();
    const double dx = end.x - start.x, dy = end.y - start.y;
    const double length = std::hypot(dx, dy); // [logical units]
    if (dashLength == 0 || length <= 0) {
        dc.LineTo(end);
        return;
    }
    auto at = [&](double s) {
        return TPoint(start.x + static_cast<int>(std::lround(dx * s / length)),
                      start.y + static_cast<int>(std::lround(dy * s / length)));
    };
    for (double s = 0; s < length; s += 2.0 * dashLength) {
        dc.MoveTo(at(s));
        dc.LineTo(at(std::min(s + dashLength, length)));
    }
    dc.MoveTo(end);
}

void DrawLineTo(TDC& dc, const TPoint& end, unsigned)
{
    dc.LineTo(end);
}

void DrawLineToXY(TDC& dc, int x, int y, unsigned)
{
    dc.LineTo(x, y);
}
