// The tab control's drawing: tabs with a 4-pixel cut corner, the selected one 2 pixels
// higher and open into the page, a tab cut by the scroll buttons with a torn edge, and the
// frame of the page area.

#include "dewpoint/propsheet/TPropertyTab.h"

#include "SheetTastatur.h"

#include <QWidget>

#include <optional>

using namespace sheet;

namespace {

// As in GDI, a polyline leaves out its last point, so callers pass an end point one step beyond
// the last pixel they want, such as r.top - 1 for a line that is to reach r.top.
void Linie(TDC& dc, const TColor& farbe, std::initializer_list<TPoint> punkte)
{
    dc.SelectObject(TPen(farbe));
    const std::vector<TPoint> p(punkte);
    dc.Polyline(p.data(), static_cast<int>(p.size()));
}

// Pen and brush get the same colour, so the outline of the polygon is filled along with its
// inside.
void Fuellen(TDC& dc, const TColor& farbe, std::initializer_list<TPoint> punkte)
{
    dc.SelectObject(TPen(farbe));
    dc.SelectObject(TBrush(farbe));
    const std::vector<TPoint> p(punkte);
    dc.Polygon(p.data(), static_cast<int>(p.size()));
}

// A scroll button: a raised face with a black arrow, a grey one while it does nothing.
void Pfeilknopf(TDC& dc, const TRect& r, bool links, bool aktiv, const TPropertyTab& t)
{
    dc.FillRect(r, TBrush(t.FaceColor));
    Linie(dc, t.HighlightColor, {{r.left, r.bottom - 1}, {r.left, r.top}, {r.right - 1, r.top}});
    Linie(dc, t.FrameColor, {{r.left, r.bottom - 1}, {r.right - 1, r.bottom - 1}, {r.right - 1, r.top - 1}});
    Linie(dc, t.ShadowColor, {{r.left + 1, r.bottom - 2}, {r.right - 2, r.bottom - 2}, {r.right - 2, r.top}});
    // The arrow is built around the integer centre. For a button from 0 to 16 in both directions
    // the centre is 8,8, and the left arrow has its tip at 6,8 and its base from 9,5 to 9,11.
    const int mx = (r.left + r.right) / 2, my = (r.top + r.bottom) / 2;
    const TColor farbe = aktiv ? TColor::Black : SysColor(GrayText);
    if (links) Fuellen(dc, farbe, {{mx - 2, my}, {mx + 1, my - 3}, {mx + 1, my + 3}});
    else Fuellen(dc, farbe, {{mx + 2, my}, {mx - 1, my - 3}, {mx - 1, my + 3}});
}

} // namespace

// Ignores the erase flag and the update rectangle. The order counts: background, page frame and
// scroll buttons come first, then the clip that keeps the tabs off the buttons, then the tabs.
// Both ways out restore the DC, which also removes that clip.
void TPropertyTab::Paint(TDC& dc, bool, TRect&)
{
    dc.SaveDC();
    const TRect c = Client();
    // No background brush of its own: the whole client area is drawn here.
    dc.FillRect(c, TBrush(FaceColor));
    if (Style & Tab::WizardFrame) {
        DrawWizardFrame(dc);
        dc.RestoreDC();
        return;
    }
    // The page frame; its top edge comes from the tabs.
    const int oben = RowCount * TabHeight;
    // r and u are the last pixel column and row inside the client area, since its right and bottom
    // edges are exclusive.
    const int l = c.left, r = c.right - 1, u = c.bottom - 1;
    Linie(dc, HighlightColor, {{l, oben}, {l, u}});
    Linie(dc, FrameColor, {{l, u}, {r, u}, {r, oben - 1}});
    Linie(dc, ShadowColor, {{l + 1, u - 1}, {r - 1, u - 1}, {r - 1, oben}});
    if (Scrolls()) {
        TRect links, rechts, beide;
        GetScrollRect(links, 0);
        GetScrollRect(rechts, 1);
        GetScrollRect(beide, -1);
        Pfeilknopf(dc, links, true, ScrollLeft, *this);
        Pfeilknopf(dc, rechts, false, ScrollRight, *this);
        dc.FillRect(TRect(beide.left - 8, 0, beide.left, TabHeight), TBrush(FaceColor));
        // The page's top edge below the buttons has to be drawn here, because the clip set next
        // keeps the tab drawing from reaching it.
        Linie(dc, HighlightColor, {{beide.left - 8, TabHeight}, {beide.right, TabHeight}});
        // Only the torn edge of a cut tab may reach into the 4 pixels before the buttons.
        dc.SelectClipRgn(TRegion(TRect(0, 0, beide.left - 4, c.bottom)));
    }
    if (Style & Tab::Stacked) DrawStackedTabs(dc);
    else DrawTabs(dc);
    dc.RestoreDC();
}

void TPropertyTab::DrawWizardFrame(TDC& dc)
{
    const TRect c = Client();
    dc.FillRect(TRect(c.left, c.bottom - 2, c.right, c.bottom), TBrush(FaceColor));
    // A dark line directly above a light one looks like an engraved groove, set in 12 pixels from
    // both sides.
    Linie(dc, ShadowColor, {{12, c.bottom - 2}, {c.right - 12, c.bottom - 2}});
    Linie(dc, HighlightColor, {{12, c.bottom - 1}, {c.right - 12, c.bottom - 1}});
}

void TPropertyTab::DrawTabs(TDC& dc)
{
    TRect bereich;
    SetRect(bereich, -1);
    const int h = TabHeight;
    int x = bereich.left;
    for (int i = Origin; i < GetEntryCount(); ++i) {
        if (!IsTabVisible(i)) continue;
        // DrawTab moves x on by the tab's width, so x is the left edge of the next tab here;
        // hidden tabs take no room.
        if (x > TabsRight) break;
        const int x0 = x;
        DrawTab(dc, x, i, 0, 1);
        // The fill of a front tab also covers row h, so the page's top edge is drawn after the
        // tab. Leaving it out under the selected tab is what opens that tab into the page.
        if (i != Selected) {
            Linie(dc, HighlightColor, {{x0, h}, {x, h}});
            Linie(dc, FaceColor, {{x0, h - 1}, {x, h - 1}});
        }
    }
    if (x < bereich.right) {
        Linie(dc, HighlightColor, {{x, h}, {bereich.right, h}});
        dc.FillRect(TRect(x, 0, bereich.right, h), TBrush(FaceColor));
    }
}

void TPropertyTab::DrawStackedTabs(TDC& dc)
{
    const int h = TabHeight;
    for (int pos = 0; pos < RowCount; ++pos) {
        // Position 0 is the front row and lies lowest, next to the page. With 3 rows of 20 pixels,
        // position 0 starts at y 40 and position 2 at y 0.
        const int y = (RowCount - 1 - pos) * h;
        const int row = RowOrder[pos];
        int x = 0;
        for (int i = Rows[row][0]; i <= Rows[row][1]; ++i) {
            const int x0 = x;
            DrawTab(dc, x, i, y, pos == 0);
            if (pos == 0 && i != Selected) {
                Linie(dc, HighlightColor, {{x0, y + h}, {x, y + h}});
                Linie(dc, FaceColor, {{x0, y + h - 1}, {x, y + h - 1}});
            }
        }
        if (pos == 0 && x < Client().right) Linie(dc, HighlightColor, {{x, y + h}, {Client().right, y + h}});
    }
}

void TPropertyTab::DrawTab(TDC& dc, int& x, int i, int y, int front)
{
    const int h = TabHeight;
    const int f = front ? 1 : 0;
    const bool gewaehlt = i == Selected;
    // A tab that is not selected starts 2 pixels lower and 1 pixel further right. With x 10, y 0
    // and width 64, the selected tab has L 10, T 0 and any other L 11, T 2; R is 74 for both.
    const int d = gewaehlt ? 0 : 2;
    const int w = Entries[i].Width;
    const int L = gewaehlt ? x : x + 1, R = x + w, T = y + d;
    dc.SaveDC();
    std::optional<int> schnitt; // x where the scroll buttons cut the tab
    if (Scrolls()) {
        TRect knoepfe;
        GetScrollRect(knoepfe, -1);
        // With buttons starting at 200, s is 192: the tab's body ends before 192, the torn edge
        // zigzags between 192 and 194, and Paint's clip stops everything from 196 on. The edge
        // must be drawn before the clip is narrowed to s, or it would be lost.
        const int s = knoepfe.left - 8;
        if (s < R - 2) {
            const int b = TabHeight;
            const int k = (b - T) / 3;
            Linie(dc, ShadowColor, {{s + 1, T}, {s + 2, T + k}, {s, T + 2 * k}, {s + 2, b - 2}, {s + 1, b}});
            dc.SelectClipRgn(TRegion(TRect(0, 0, s, Client().bottom)));
            schnitt = s;
        }
    }
    const bool aktivFarbe = gewaehlt && (Style & Tab::ColorActive);
    dc.FillRect(TRect(L + 1, T + 1, R - 2, y + h + f), TBrush(aktivFarbe ? ActiveColor : FaceColor));
    Linie(dc, HighlightColor, {{L, y + h - d}, {L, T + 4}, {L + 4, T}, {R - 4, T}});
    Linie(dc, aktivFarbe ? HighlightColor : ShadowColor, {{R - 4, T + 1}, {R - 2, T + 3}, {R - 2, y + h + 1 - d}});
    Linie(dc, FrameColor, {{R - 1, T + 4}, {R - 1, y + h + 1 - d}});
    if (gewaehlt) {
        Fuellen(dc, FaceColor, {{L, T + 4}, {L, T}, {L + 4, T}});
        Fuellen(dc, FaceColor, {{R, T + 4}, {R, T}, {R - 4, T}});
    } else {
        Linie(dc, FaceColor, {{x, y}, {x, y + h}});
        Fuellen(dc, FaceColor, {{L, T + 4}, {L + 4, T}, {R - 4, T}, {R, T + 4}, {R, y}, {L, y}});
    }
    // The title inside the outline.
    TRect innen(L + 1, T + 1, R - 2, y + h + 1 - d);
    // The clip selected next replaces the one at the cut instead of narrowing it, so the cut has
    // to be worked into this rectangle.
    if (schnitt) innen.right = std::min(innen.right, *schnitt);
    dc.SelectClipRgn(TRegion(innen));
    dc.SelectObject(gewaehlt ? BoldFont : Font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(Entries[i].Enabled ? SysColor(WindowText) : TColor(128, 128, 128));
    TRect text(L + 3, T + 3, R - 4, y + h);
    // Copied before a picture moves text.left, so the focus rectangle surrounds picture and title
    // together.
    const TRect fokus = text;
    if (!TabBitmaps.isNull() && GetEntryCount() > 0) {
        // The strip holds one cell of equal width per entry, hidden tabs included. A strip 160
        // pixels wide for 5 entries gives cells of 32, and entry 2 starts at 64. With masks, the
        // upper half holds the pictures and the lower half their masks.
        const int cel = TabBitmaps.width() / GetEntryCount();
        const int hoehe = MaskedBitmaps ? TabBitmaps.height() / 2 : TabBitmaps.height();
        QImage bild = TabBitmaps.copy(i * cel, 0, cel, hoehe);
        if (MaskedBitmaps) {
            // The mask is black where the picture shows and white where the tab shows through.
            const QImage maske = TabBitmaps.copy(i * cel, hoehe, cel, hoehe);
            // The colour must match the one the tab was filled with above, or the masked pixels
            // would show as a box around the picture.
            const QRgb grund = qRgb(aktivFarbe ? ActiveColor.Red() : FaceColor.Red(),
                                    aktivFarbe ? ActiveColor.Green() : FaceColor.Green(),
                                    aktivFarbe ? ActiveColor.Blue() : FaceColor.Blue());
            for (int py = 0; py < hoehe; ++py)
                for (int px = 0; px < cel; ++px)
                    if (qGray(maske.pixel(px, py)) > 127) bild.setPixel(px, py, grund);
        }
        TMemoryDC mem(dc);
        mem.SelectObject(TBitmap(bild));
        // The picture is centred on one line of text, not on the tab: at a text height of 16, a
        // picture 20 high starts 2 pixels above the text rectangle. The title then keeps 6 pixels
        // of distance from it.
        dc.BitBlt(text.left + 6, text.top + (TextHeight - hoehe) / 2, cel, hoehe, mem, 0, 0);
        text.left += cel + 12;
    }
    const std::string titel = WithoutMnemonic(Entries[i].Title);
    unsigned format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    if (Style & Tab::DoubleHeight) {
        // Measuring changes the rectangle, so it works on a copy. With a text height of 16, a
        // title that wraps to 32 exceeds 20 and is drawn wrapped from the top; one that fits on a
        // line stays vertically centred, which DrawText does only for single lines.
        TRect probe = text;
        dc.DrawText(titel.c_str(), -1, probe, DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
        if (probe.Height() > TextHeight + 4) format = DT_CENTER | DT_WORDBREAK;
    }
    dc.DrawText(titel.c_str(), -1, static_cast<const TRect&>(text), format);
    if (gewaehlt && Flaeche && Flaeche->hasFocus()) {
        dc.SelectClipRgn(nullptr);
        dc.SelectObject(TPen(TColor::Black, 1, PS_DOT));
        // Without the empty brush the rectangle would be filled and cover the title.
        dc.SelectStockObject(NULL_BRUSH);
        dc.Rectangle(fokus);
    }
    // Brings back the clip that was in force on entry, so the next tab does not inherit this one's
    // title clip.
    dc.RestoreDC();
    x += w;
}
