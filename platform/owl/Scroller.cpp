/*
 * Keeps a window's scroll position in units and lets the bars, keys and wheel move it. A bar's
 * action is sent to the window as a scroll message, keys call VScroll or HScroll, and the wheel
 * goes straight to ScrollTo. Scroll turns a code into a target position; ScrollTo clamps it,
 * updates the bars and repaints the window. Bars need the window's widget as their parent, so
 * SetSBarRange makes them on its first call after that exists.
 */
#include "owl/Scroller.h"

#include "owl/TWindow.h"

#include "gdi/TDC.h"

#include <QScrollBar>
#include <QWidget>

#include <algorithm>

TScroller::TScroller(TWindow* window, int xUnit, int yUnit, long xRange, long yRange)
    : Window(window), XRange(std::max(0L, xRange)), YRange(std::max(0L, yRange)), XUnit(std::max(1, xUnit)),
      YUnit(std::max(1, yUnit))
{
    if (Window) {
        HasHScrollBar = (Window->Attr.Style & WS_HSCROLL) != 0;
        HasVScrollBar = (Window->Attr.Style & WS_VSCROLL) != 0;
    }
}

TScroller::~TScroller()
{
    // The client widget is the bars' Qt parent and may have deleted them already; the QPointer is
    // then null and the delete does nothing.
    delete HBar.data();
    delete VBar.data();
}

void TScroller::SetUnits(int xUnit, int yUnit)
{
    XUnit = std::max(1, xUnit);
    YUnit = std::max(1, yUnit);
    SetPageSize();
    SetSBarRange();
}

void TScroller::SetRange(long xRange, long yRange)
{
    XRange = std::max(0L, xRange);
    YRange = std::max(0L, yRange);
    // A smaller range pulls the position in: 80 with a new range of 50 becomes 50. ScrollTo
    // returns early when the position holds, so the bars get the new range separately.
    ScrollTo(XPos, YPos);
    SetSBarRange();
}

void TScroller::SetPageSize()
{
    if (!Window) return;
    const TRect c = Window->GetClientRect();
    // Only whole units count: 205 pixels at 20 a unit make a page of 10. An area smaller than one
    // unit still gives 1, so that paging moves.
    XPage = std::max(1L, static_cast<long>(c.Width() / XUnit));
    YPage = std::max(1L, static_cast<long>(c.Height() / YUnit));
}

void TScroller::ScrollTo(long x, long y)
{
    const long nx = std::clamp(x, 0L, XRange), ny = std::clamp(y, 0L, YRange);
    if (nx == XPos && ny == YPos) return;
    XPos = nx;
    YPos = ny;
    SetSBarRange();
    if (Window) Window->Invalidate();
}

void TScroller::Scroll(bool vertical, UINT code, int thumbPos)
{
    const long line = vertical ? YLine : XLine, page = vertical ? YPage : XPage;
    const long pos = vertical ? YPos : XPos, range = vertical ? YRange : XRange;
    // The target may lie outside the range here, such as 48 + 10 with a range of 50; ScrollTo
    // brings it back to 50.
    long neu = pos;
    switch (code) {
    case SB_LINEUP: neu = pos - line; break;
    case SB_LINEDOWN: neu = pos + line; break;
    case SB_PAGEUP: neu = pos - page; break;
    case SB_PAGEDOWN: neu = pos + page; break;
    case SB_TOP: neu = 0; break;
    case SB_BOTTOM: neu = range; break;
    case SB_THUMBPOSITION: neu = thumbPos; break;
    case SB_THUMBTRACK:
        if (!TrackMode) return;
        neu = thumbPos;
        break;
    default: return;
    }
    if (vertical) ScrollTo(XPos, neu);
    else ScrollTo(neu, YPos);
}

void TScroller::VScroll(UINT code, int thumbPos) { Scroll(true, code, thumbPos); }
void TScroller::HScroll(UINT code, int thumbPos) { Scroll(false, code, thumbPos); }

void TScroller::BeginView(TDC& dc, TRect& rect)
{
    if (!AutoOrg) return;
    // Position 3 with units of 8 pixels moves the origin by 24; a rect from 0 to 100 becomes 24 to
    // 124 and so names the same spot on screen.
    const TPoint versatz(static_cast<int>(XPos * XUnit), static_cast<int>(YPos * YUnit));
    dc.SetWindowOrg(versatz);
    rect = TRect(rect.left + versatz.x, rect.top + versatz.y, rect.right + versatz.x, rect.bottom + versatz.y);
}

bool TScroller::Wheel(int delta)
{
    if (YRange <= 0 || delta == 0) return false;
    // Three lines a notch; a finer wheel moves once its turns add up to a notch.
    const long zeilen = 3L * delta / WHEEL_DELTA;
    // A positive delta lowers the position: 240 with a WHEEL_DELTA of 120 goes six lines up.
    ScrollBy(0, -(zeilen != 0 ? zeilen : (delta > 0 ? 1 : -1)) * YLine);
    return true;
}

bool TScroller::Key(UINT vk)
{
    switch (vk) {
    case VK_UP: VScroll(SB_LINEUP, 0); return true;
    case VK_DOWN: VScroll(SB_LINEDOWN, 0); return true;
    case VK_PRIOR: VScroll(SB_PAGEUP, 0); return true;
    case VK_NEXT: VScroll(SB_PAGEDOWN, 0); return true;
    case VK_HOME: VScroll(SB_TOP, 0); return true;
    case VK_END: VScroll(SB_BOTTOM, 0); return true;
    // Without a horizontal range the key is reported as unused.
    case VK_LEFT: HScroll(SB_LINEUP, 0); return XRange > 0;
    case VK_RIGHT: HScroll(SB_LINEDOWN, 0); return XRange > 0;
    default: return false;
    }
}

namespace {
UINT Code(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return SB_LINEUP;
    case QAbstractSlider::SliderSingleStepAdd: return SB_LINEDOWN;
    case QAbstractSlider::SliderPageStepSub: return SB_PAGEUP;
    case QAbstractSlider::SliderPageStepAdd: return SB_PAGEDOWN;
    case QAbstractSlider::SliderToMinimum: return SB_TOP;
    case QAbstractSlider::SliderToMaximum: return SB_BOTTOM;
    case QAbstractSlider::SliderMove: return SB_THUMBTRACK;
    default: return SB_ENDSCROLL;
    }
}
} // namespace

void TScroller::SetSBarRange()
{
    if (!Window || !Window->GetWidget()) return;
    QWidget* flaeche = Window->GetClientWidget();
    const auto machen = [&](QPointer<QScrollBar>& bar, bool vertikal) {
        if (bar) return;
        bar = new QScrollBar(vertikal ? Qt::Vertical : Qt::Horizontal, flaeche);
        QScrollBar* b = bar;
        TWindow* w = Window;
        QObject::connect(b, &QScrollBar::actionTriggered, w->Context(), [w, b, vertikal](int action) {
            const UINT code = Code(action);
            if (code == SB_ENDSCROLL) return;
            w->SendMessage(vertikal ? WM_VSCROLL : WM_HSCROLL,
                           MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(b->sliderPosition())), 0);
            // The bar shows the scroller's position, not its own guess.
            if (TScroller* s = w->GetScroller()) b->setSliderPosition(static_cast<int>(vertikal ? s->YPos : s->XPos));
        });
        bar->show();
    };
    if (HasVScrollBar) machen(VBar, true);
    if (HasHScrollBar) machen(HBar, false);
    const auto setzen = [](QScrollBar* b, long range, long page, long line, long pos) {
        if (!b) return;
        // Keeps the bar from signalling these changes. The range is set before the value because
        // Qt holds the value within it.
        const QSignalBlocker ruhe(b);
        b->setRange(0, static_cast<int>(std::min(range, 0x7FFFFFFFL)));
        b->setPageStep(static_cast<int>(page));
        b->setSingleStep(static_cast<int>(line));
        b->setValue(static_cast<int>(pos));
    };
    setzen(VBar, YRange, YPage, YLine, YPos);
    setzen(HBar, XRange, XPage, XLine, XPos);
    PlaceBars();
}

TSize TScroller::BarExtent() const
{
    return TSize(VBar && VBar->isVisible() ? VBar->sizeHint().width() : 0,
                 HBar && HBar->isVisible() ? HBar->sizeHint().height() : 0);
}

void TScroller::PlaceBars()
{
    if (!Window || !Window->GetWidget()) return;
    const QWidget* f = Window->GetClientWidget();
    const int bv = VBar ? VBar->sizeHint().width() : 0, bh = HBar ? HBar->sizeHint().height() : 0;
    // With both bars the corner stays free: an area of 400 by 300 with bars 16 thick gets a
    // vertical bar 284 high and a horizontal one 384 wide.
    if (VBar) VBar->setGeometry(f->width() - bv, 0, bv, f->height() - bh);
    if (HBar) HBar->setGeometry(0, f->height() - bh, f->width() - bv, bh);
}
