#pragma once
// A disabled owner-drawn button that previews a line (colour, width, style) or a page frame
// of one of four kinds: a box around " Text + Grafik ", or a " Logo " box above it, each
// with square or rounded corners.

#include "owl/Controls.h"

#include "gdi/GdiConstants.h"
#include "gdi/GdiRecords.h"

class TGrafikODButton : public TButton {
public:
    enum { ModusLinie = 0, ModusRahmen = 1 };
    TGrafikODButton(TWindow* parent, int resourceId, TModule* module = nullptr);
    ~TGrafikODButton() override;
    void ODADrawEntire(DRAWITEMSTRUCT& drawInfo) override;

    TRect Rechteck; // of the last drawing
    COLORREF Hintergrund = RGB(255, 255, 255);
    COLORREF StiftFarbe = 0;
    LOGPEN Stift{PS_SOLID, {1, 0}, 0}; // style and width are used
    int Modus = ModusLinie;            // ModusRahmen: a page frame
    int Rahmenart = 0;                 // 0..3: plain, with logo, rounded, rounded with logo
};
