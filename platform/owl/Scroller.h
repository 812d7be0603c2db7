#pragma once
// TScroller: scrolling of a window's contents in units: a position and a range in units
// (the position stays within 0..range), the size of a unit in pixels, a line and a page
// step. With AutoOrg the window's painting is moved by the position (the context's window
// origin is the position in pixels); without it the window's Paint applies the position
// itself. The window's scroll bars (WS_VSCROLL, WS_HSCROLL in its style), WM_VSCROLL and
// WM_HSCROLL that its table leaves, the cursor and page keys and the wheel (three lines a
// notch) move it. The position is kept through a resize; only the page step follows the
// new size.

#include "owl/OwlDefs.h"

#include "gdi/Geometry.h"

#include <QPointer>

class QScrollBar;
class TDC;
class TWindow;

class TScroller
{
public:
    TScroller(TWindow* window, int xUnit, int yUnit, long xRange, long yRange);
    virtual ~TScroller();
    TScroller(const TScroller&) = delete;
    TScroller& operator=(const TScroller&) = delete;

    void SetUnits(int xUnit, int yUnit);     // [pixels]
    void SetRange(long xRange, long yRange); // [units]
    // The page step from the window's client size.
    void SetPageSize();
    // The scroll bars' ranges and positions as the scroller stands.
    void SetSBarRange();
    virtual void ScrollTo(long x, long y); // [units], kept within the range
    void ScrollBy(long dx, long dy) { ScrollTo(XPos + dx, YPos + dy); }
    virtual void VScroll(UINT scrollCode, int thumbPos);
    virtual void HScroll(UINT scrollCode, int thumbPos);
    // Around the window's Paint: with AutoOrg the origin is moved and rect is in the document's coordinates.
    virtual void BeginView(TDC& dc, TRect& rect);
    virtual void EndView() {}
    // The wheel and the keys; true when they moved or could move the contents.
    bool Wheel(int delta);
    bool Key(UINT virtualKey);
    // The width of the vertical bar and the height of the horizontal one shown [pixels].
    TSize BarExtent() const;
    // Places the bars along the client area's edges (after a resize).
    void PlaceBars();

    TWindow* Window;
    long XPos = 0, YPos = 0;     // [units]
    long XRange = 0, YRange = 0; // [units]
    int XUnit = 1, YUnit = 1;    // [pixels]
    int XLine = 1, YLine = 1;    // [units]
    long XPage = 1, YPage = 1;   // [units]
    bool AutoMode = true;
    bool TrackMode = true; // the contents follow the thumb while it is dragged
    bool AutoOrg = true;
    bool HasHScrollBar = false;
    bool HasVScrollBar = false;

private:
    void Scroll(bool vertical, UINT code, int thumbPos);
    QPointer<QScrollBar> HBar, VBar;
};
