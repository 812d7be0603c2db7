/*
 * Paints a font sample: the constructor builds a first font from LogFont, and each ODADrawEntire
 * fills the button and draws with the font and colours held at that moment, so Font must not be
 * null then.
 */
#include "owl/TextODButton.h"

#include "gdi/TDC.h"

#include <cstring>

TTextODButton::TTextODButton(TWindow* parent, int resourceId, TModule* module) : TButton(parent, resourceId, module)
{
    LogFont.lfHeight = 14;
    LogFont.lfPitchAndFamily = 0x20;
    // LogFont starts zeroed, so leaving out the last character keeps the name terminated.
    std::strncpy(LogFont.lfFaceName, "Arial", LF_FACESIZE - 1);
    Font = std::make_unique<TFont>(LogFont);
}

TTextODButton::~TTextODButton() = default;

void TTextODButton::ODADrawEntire(DRAWITEMSTRUCT& d)
{
    TDC dc(d.hDC);
    Rechteck = d.rcItem;
    dc.SelectObject(*Font);
    LOGFONT lf{};
    Font->GetObject(lf);
    dc.SetBkMode(TRANSPARENT);
    dc.FillRect(Rechteck, TBrush(TColor(Hintergrund)));
    dc.SetTextColor(TColor(TextFarbe));
    if (lf.lfOrientation == 900) dc.DrawText(" VTEXT ", -1, Rechteck, DT_CENTER | DT_BOTTOM | DT_SINGLELINE);
    else dc.DrawText(" MUSTERTEXT ", -1, Rechteck, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc.RestoreFont();
}
