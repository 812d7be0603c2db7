#pragma once
// What a recorded cell shows, in the notation of the sheets' sources: the pieces drawn inside
// the rectangle in their order, an index (a smaller size) after a "_", a letter of the Symbol
// face as the Greek letter (UTF-8); a text drawn whole as it stands; "<none>" for an empty cell.

#include "gdi/RecordingBackend.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

inline std::string FormelIn(const TRecordingDC& dc, const TRect& r)
{
    std::vector<const gdi::TRecord*> teile;
    int groesste = 0;
    for (const auto& x : dc.Records()) {
        const TPoint& p = x.Prim.Text.Reference;
        const int mitte = p.y + x.Prim.Text.Extent.cy / 2;
        if (x.Prim.Kind != gdi::TKind::Text || p.x < r.left || p.x >= r.right || mitte < r.top || mitte >= r.bottom) continue;
        teile.push_back(&x);
        groesste = std::max(groesste, std::abs(x.State.Font.GetLogFont().lfHeight));
    }
    if (teile.empty()) return "<none>";
    std::string t;
    for (const gdi::TRecord* x : teile) {
        const LOGFONT& f = x->State.Font.GetLogFont();
        if (std::string(f.lfFaceName) == "Symbol") t += x->Prim.Text.Utf8;
        else t += (std::abs(f.lfHeight) < groesste ? "_" : "") + x->Prim.Text.Raw;
    }
    return t;
}
