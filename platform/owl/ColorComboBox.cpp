/*
 * Keeps a fixed table of up to MaxFarben colours beside a list box whose strings stay empty, and
 * paints each entry from that table. The constructor fills the table, from the caller's items or
 * from the built-in colours. SetupWindow then adds one empty string per colour, so the itemID
 * handed to the drawing methods is directly an index into the table.
 */
#include "owl/ColorComboBox.h"

#include "owl/TModule.h"

#include "gdi/GdiObjects.h"
#include "gdi/TDC.h"
#include "win/MessageBox.h"

#include <algorithm>

namespace {

struct TStandardFarbe {
    UINT Text; // string id of the name
    int32_t Rot, Gruen, Blau;
};

// The position here is the entry's index in the box: red is 0, black 15. A shorter list would
// still compile, leaving zeroed rows at the end.
constexpr TStandardFarbe StandardFarben[TColorComboBox::MaxFarben] = {
    {8377, 255, 0, 0},     {8378, 0, 255, 0},     {8379, 0, 0, 255},     {8380, 255, 255, 0},
    {8381, 255, 0, 255},   {8382, 0, 255, 255},   {8383, 128, 255, 0},   {8384, 128, 255, 255},
    {8385, 128, 0, 255},   {8386, 128, 0, 128},   {8387, 255, 251, 240}, {8388, 255, 255, 128},
    {8389, 255, 255, 255}, {8390, 225, 225, 225}, {8391, 192, 192, 192}, {8392, 0, 0, 0},
};

constexpr UINT TextInfo = 7004;
constexpr UINT TextFarbtabelleFehlt = 7654;

} // namespace

TColorComboBox::TColorComboBox(TWindow* parent, int resourceId, int itemHeight, uint16_t itemCount, const TColorAndName* items)
    : TComboBox(parent, resourceId, 0, nullptr), ItemHeight(itemHeight), ItemCount(itemCount)
{
    TModule* module = GetModule();
    // Without a module the built-in colours get empty names.
    const auto text = [module](UINT id) { return module ? module->LoadString(id) : std::string(); };
    if (items) {
        // The table has a fixed size: of 20 items given, the first 16 are copied.
        ItemCount = std::min<uint16_t>(ItemCount, MaxFarben);
        std::copy(items, items + ItemCount, Items.begin());
        return;
    }
    if (ItemCount != MaxFarben) {
        MessageBox(0, text(TextFarbtabelleFehlt).c_str(), text(TextInfo).c_str(), MB_OK);
        ItemCount = MaxFarben;
    }
    for (int i = 0; i < MaxFarben; ++i) {
        const TStandardFarbe& s = StandardFarben[i];
        Items[static_cast<size_t>(i)] = {s.Rot, s.Gruen, s.Blau, text(s.Text)};
    }
}

TColorComboBox::~TColorComboBox() = default;

// An index outside the filled part gives 0, which is also the value of black. Entry 10 (255, 251,
// 240) gives 255 + 251 * 256 + 240 * 65536 = 15793151.
COLORREF TColorComboBox::GetFarbe(int index) const
{
    if (index < 0 || index >= ItemCount) return 0;
    const TColorAndName& f = Items[static_cast<size_t>(index)];
    return RGB(static_cast<unsigned>(f.Rot), static_cast<unsigned>(f.Gruen), static_cast<unsigned>(f.Blau));
}

// The result 0 can mean the first entry or no match; comparing GetFarbe(0) with the colour tells
// them apart.
int TColorComboBox::FindeFarbe(COLORREF farbe) const
{
    for (int i = 0; i < ItemCount; ++i) {
        const TColorAndName& f = Items[static_cast<size_t>(i)];
        if (f.Rot == GetRValue(farbe) && f.Gruen == GetGValue(farbe) && f.Blau == GetBValue(farbe)) return i;
    }
    return 0;
}

void TColorComboBox::SetupWindow()
{
    TComboBox::SetupWindow();
    for (int i = 0; i < ItemCount; ++i) AddString("");
    SetSelIndex(0);
}

void TColorComboBox::MeasureItem(MEASUREITEMSTRUCT& m) { m.itemHeight = static_cast<UINT>(ItemHeight); }

void TColorComboBox::ODADrawEntire(DRAWITEMSTRUCT& d)
{
    TDC dc(d.hDC);
    const TRect& r = d.rcItem;
    // 0xFFFFFFFF is the itemID Windows passes when there is no entry to draw; the focus rectangle
    // below is still considered.
    if (d.itemID != 0xFFFFFFFF && d.itemID < ItemCount) {
        const TColorAndName& f = Items[d.itemID];
        dc.SelectObject(TBrush(TColor(f.Rot, f.Gruen, f.Blau)));
        // The square is 20 pixels wide and leaves 2 pixels above and below, so it follows the
        // height given in MeasureItem.
        dc.Rectangle(r.left + 2, r.top + 2, r.left + 22, r.top + ItemHeight - 2);
        dc.SetBkMode(TRANSPARENT);
        dc.DrawText(f.Name.c_str(), -1, TRect(r.left + 30, r.top, r.right + 30, r.bottom), DT_VCENTER);
        dc.RestoreBrush();
    }
    if (d.itemState & ODS_FOCUS) dc.DrawFocusRect(r);
}

void TColorComboBox::ODAFocus(DRAWITEMSTRUCT& d)
{
    TDC dc(d.hDC);
    dc.DrawFocusRect(d.rcItem);
}
