/*
 * Paints an owner-drawn button as a preview: the background first, then, depending on Modus, boxes
 * for a frame style or a diagonal line. Both use the pen built from Stift and StiftFarbe, which is
 * selected beforehand and put back at the end.
 */
#include "owl/GrafikODButton.h"

#include "gdi/GdiObjects.h"
#include "gdi/TDC.h"
#include "toolbelt/ToolbeltGdi.h"

TGrafikODButton::TGrafikODButton(TWindow* parent, int resourceId, TModule* module) : TButton(parent, resourceId, module) {}

TGrafikODButton::~TGrafikODButton() = default;

void TGrafikODButton::ODADrawEntire(DRAWITEMSTRUCT& d)
{
    TDC dc(d.hDC);
    Rechteck = d.rcItem;
    const TRect& r = Rechteck;
    dc.SetBkMode(TRANSPARENT);
    dc.FillRect(r, TBrush(TColor(Hintergrund)));
    dc.SelectObject(TPen(TColor(StiftFarbe), Stift.lopnWidth.x, static_cast<int>(Stift.lopnStyle)));
    const unsigned mitte = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    const auto kasten = [&](const TRect& k, bool rund, const char* text) {
        if (rund) dc.RoundRect(k.left, k.top, k.right, k.bottom, 10, 10);
        else dc.Rectangle(k.left, k.top, k.right, k.bottom);
        dc.DrawText(text, -1, k, mitte);
    };
    if (Modus == ModusRahmen) {
        // Styles 2 and 3 are 0 and 1 with rounded corners; 1 and 3 put a logo box 20 pixels high
        // above the text box. In a button of 200 by 100 the logo spans 10 to 30 vertically and the
        // text 30 to 90.
        const bool rund = Rahmenart == 2 || Rahmenart == 3;
        switch (Rahmenart) {
        case 0:
        case 2: kasten(TRect(r.left + 20, r.top + 10, r.right - 20, r.bottom - 10), rund, " Text + Grafik "); break;
        case 1:
        case 3:
            kasten(TRect(r.left + 20, r.top + 10, r.right - 20, r.top + 30), rund, " Logo ");
            kasten(TRect(r.left + 20, r.top + 30, r.right - 20, r.bottom - 10), rund, " Text + Grafik ");
            break;
        default: break;
        }
    } else {
        dc.MoveTo(r.left + 20, r.top + 20);
        DrawLineTo(dc, TPoint(r.right - 20, r.bottom - 20), 10);
    }
    dc.RestorePen();
}
