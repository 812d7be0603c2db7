#pragma once
// Where a single line of a table cell was drawn: the box its DrawText got is the cell's, less
// the inner margin from the rule on the side the line is aligned to.

#include "gdi/TDC.h"

// Whether the line's box `d` is in the cell `z`: inside its width.
inline bool InDerZelle(const TRect& d, const TRect& z)
{
    return d.left >= z.left && d.right <= z.right;
}
