#pragma once
// A drop-down list of line styles, each drawn as a horizontal sample line: solid, dashed,
// dash-dot and dash-dot-dot, each 1, 2 and 3 wide. The list holds one empty entry per
// style; an entry's index is the index into the box's table.

#include "owl/Controls.h"

#include "gdi/GdiConstants.h"
#include "gdi/GdiRecords.h"

#include <array>
#include <cstdint>

struct TLinienArt {
    int32_t Stil = 0;   // PS_SOLID, PS_DASH, PS_DASHDOT, PS_DASHDOTDOT
    int32_t Breite = 1; // [pixels]
    int32_t Reserviert = 0;
    COLORREF Farbe = 0;
};

class TLinesComboBox : public TComboBox {
public:
    static constexpr int MaxLinien = 12;
    TLinesComboBox(TWindow* parent, int resourceId, int itemHeight, uint16_t itemCount);
    ~TLinesComboBox() override;

    // Copies the entry of that index.
    void GetLinie(TLinienArt& linie, int index) const;
    // The first entry of the same style and width; 0 when none has them.
    int FindeLinie(const TLinienArt& linie) const;
    int GetItemCount() const { return ItemCount; }

    void SetupWindow() override;
    void MeasureItem(MEASUREITEMSTRUCT& measureInfo) override;
    void ODADrawEntire(DRAWITEMSTRUCT& drawInfo) override;
    void ODAFocus(DRAWITEMSTRUCT& drawInfo) override;

private:
    int ItemHeight;     // [pixels]
    uint16_t ItemCount; // at most MaxLinien
    std::array<TLinienArt, MaxLinien> Items;
};
