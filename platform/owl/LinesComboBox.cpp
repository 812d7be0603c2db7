#include "owl/LinesComboBox.h"

#include "gdi/GdiObjects.h"
#include "gdi/TDC.h"
#include "toolbelt/ToolbeltGdi.h"

#include <algorithm>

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
        case PS_DASHDOT: DashDotLineTo(dc, ende, 10); break;
        case PS_DASHDOTDOT: DashDotDotLineTo(dc, ende, 10); break;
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
