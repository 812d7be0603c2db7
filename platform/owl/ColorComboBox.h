#pragma once
// A drop-down list of colours, each drawn as a filled square beside its name. The template
// gives the box CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED; the list holds one empty entry per
// colour, and an entry's index is the index into the box's table.

#include "owl/ColorAndName.h"
#include "owl/Controls.h"

#include "gdi/GdiRecords.h"

#include <array>
#include <cstdint>

class TColorComboBox : public TComboBox {
public:
    static constexpr int MaxFarben = 16;
    // items null: the built-in sixteen colours, their names from the module's string table;
    // a count other than 16 without items is reported and taken as 16.
    TColorComboBox(TWindow* parent, int resourceId, int itemHeight, uint16_t itemCount, const TColorAndName* items = nullptr);
    ~TColorComboBox() override;

    // The colour of an entry as Windows packs it (red + green * 256 + blue * 65536).
    COLORREF GetFarbe(int index) const;
    // The first entry of that colour; 0 when none has it.
    int FindeFarbe(COLORREF farbe) const;
    int GetItemCount() const { return ItemCount; }
    const TColorAndName& GetItem(int index) const { return Items[static_cast<size_t>(index)]; }

    void SetupWindow() override;
    void MeasureItem(MEASUREITEMSTRUCT& measureInfo) override;
    void ODADrawEntire(DRAWITEMSTRUCT& drawInfo) override;
    void ODAFocus(DRAWITEMSTRUCT& drawInfo) override;

private:
    int ItemHeight;     // [pixels]
    uint16_t ItemCount; // at most MaxFarben
    std::array<TColorAndName, MaxFarben> Items;
};
