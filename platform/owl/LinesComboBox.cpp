#include "owl/LinesComboBox.h"

#include "gdi/GdiObjects.h"
#include "gdi/TDC.h"
#include "toolbelt/ToolbeltGdi.h"

#include <algorithm>
#include <cmath>

namespace {

// A dash-dot line (dots = 1) or dash-dot-dot line (dots = 2) in the selected pen from the
// current position to `end`: a dash of `dashLength`, then each dot with a gap of a third
// of it before and after. The current position ends at `end`.
void StrichPunktLinie(TDC& dc, const TPoint& end, unsigned dashLength, int dots)
{
    const TPoint start = dc.GetCurrentPosition();
    const double dx = end.x - start.x, dy = end.y - start.y;
    const double length = std::hypot(dx, dy); // [logical units]
    if (dashLength == 0 || length <= 0) {
        dc.LineTo(end);
        return;
    }
    auto at = [&](double s) {
        s = std::min(s, length);
        return TPoint(start.x + static_cast<int>(std::lround(dx * s / length)),
                      start.y + static_cast<int>(std::lround(dy * s / length)));
    };
    const double gap = std::max(1.0, dashLength / 3.0), dot = std::max(1.0, dashLength / 5.0);
    for (double s = 0; s < length;) {
        dc.MoveTo(at(s));
        dc.LineTo(at(s + dashLength));
        s += dashLength;
        for (int i = 0; i < dots && s < length; ++i) {
            s += gap;
            dc.MoveTo(at(s));
            dc.LineTo(at(s + dot));
            s += dot;
        }
        s += gap;
    }
    dc.MoveTo(end);
}

} // namespace

TLinesComboBox::TLinesComboBox(TWindow* parent, int resourceId, int itemHeight, uint16_t itemCount)
    : TComboBox(parent, resourceId, 0, nullptr), ItemHeight(itemHeight), ItemCount(std::min<uint16_t>(itemCount, MaxLinien))
{
    static constexpr int32_t stile[] = {PS_SOLID, PS_DASH, PS_DASHDOT, PS_DASHDOTDOT};
    for (int i = 0; i < MaxLinien; ++i)
        Items[static_cast<size_t>(i)] = {stile[i / 3], i % 3 + 1, 0, RGB(0, 0, 0)};
}

TLinesComboBox::~TLinesComboBox() = default;

void TLinesComboBox::GetLinie(TLinienArt& linie, int index) const
{
    if (index >= 0 && index < ItemCount) linie = Items[static_cast<size_t>(index)];
}

int TLinesComboBox::FindeLinie(const TLinienArt& linie) const
{
    for (int i = 0; i < ItemCount; ++i)
        if (Items[static_cast<size_t>(i)].Stil == linie.Stil && Items[static_cast<size_t>(i)].Breite == linie.Breite) return i;
    return 0;
}

void TLinesComboBox::SetupWindow()
{
    TComboBox::SetupWindow();
    for (int i = 0; i < ItemCount; ++i) AddString("");
    SetSelIndex(0);
}

void TLinesComboBox::MeasureItem(MEASUREITEMSTRUCT& m) { m.itemHeight = static_cast<UINT>(ItemHeight); }

void TLinesComboBox::ODADrawEntire(DRAWITEMSTRUCT& d)
{
    TDC dc(d.hDC);
    const TRect& r = d.rcItem;
    if (d.itemID != 0xFFFFFFFF && d.itemID < ItemCount) {
        const TLinienArt& l = Items[d.itemID];
        dc.SelectObject(TPen(TColor(0, 0, 0), l.Breite, PS_SOLID));
        const int y = r.top + (r.bottom - r.top) / 2;
        dc.MoveTo(r.left + 10, y);
        const TPoint ende(r.right - 10, y);
        switch (l.Stil) {
        case PS_DASH: DashedLineTo(dc, ende, 10); break;
        case PS_DASHDOT: StrichPunktLinie(dc, ende, 10, 1); break;
        case PS_DASHDOTDOT: StrichPunktLinie(dc, ende, 10, 2); break;
        default: dc.LineTo(ende); break;
        }
        dc.RestorePen();
    }
    if (d.itemState & ODS_SELECTED) dc.DrawFocusRect(r);
}

void TLinesComboBox::ODAFocus(DRAWITEMSTRUCT& d)
{
    TDC dc(d.hDC);
    dc.DrawFocusRect(d.rcItem);
}
