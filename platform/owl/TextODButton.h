#pragma once
// A disabled owner-drawn button that previews a font: " MUSTERTEXT " centred, or " VTEXT "
// at the bottom for a font turned by 90 degrees. The owner replaces the font and the
// colours and invalidates the button to redraw it.

#include "owl/Controls.h"

#include "gdi/GdiObjects.h"
#include "gdi/GdiRecords.h"

#include <memory>

class TTextODButton : public TButton {
public:
    TTextODButton(TWindow* parent, int resourceId, TModule* module = nullptr);
    ~TTextODButton() override;
    // The button holds the font from now on.
    void SetFont(std::unique_ptr<TFont> font) { Font = std::move(font); }
    const TFont& GetFont() const { return *Font; }
    void ODADrawEntire(DRAWITEMSTRUCT& drawInfo) override;

    LOGFONT LogFont{};       // the sample font at construction: Arial, 14 high
    TRect Rechteck;          // of the last drawing
    COLORREF TextFarbe = 0;  // black
    COLORREF Hintergrund = RGB(255, 255, 255);

private:
    std::unique_ptr<TFont> Font;
};
