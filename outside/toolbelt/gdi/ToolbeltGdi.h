#pragma once
// toolbelt's line helpers on the device context. They stay out of the plain toolbelt
// library, so that it does not depend on the drawing layer.

#include "gdi/TDC.h"

// A dashed line in the selected pen from the current position to `end`: dashes and gaps
// of `dashLength` each, starting with a dash. The current position ends at `end`.
void DashedLineTo(TDC& dc, const TPoint& end, unsigned dashLength); // dashLength [logical units]
// The same with one dot (dash-dot) or two dots (dash-dot-dot) between the dashes: a dash
// of `dashLength`, then gap, dot, gap (dot, gap), where a dot and a gap are each a third
// of `dashLength` (at least one unit). The current position ends at `end`.
void DashDotLineTo(TDC& dc, const TPoint& end, unsigned dashLength);    // dashLength [logical units]
void DashDotDotLineTo(TDC& dc, const TPoint& end, unsigned dashLength); // dashLength [logical units]

// A line in the selected pen from the current position to the end point, which becomes
// the current position; curves are drawn by chaining calls. The last argument is kept
// for the callers' sake and changes nothing.
void DrawLineTo(TDC& dc, const TPoint& end, unsigned unused);
void DrawLineToXY(TDC& dc, int x, int y, unsigned unused);
