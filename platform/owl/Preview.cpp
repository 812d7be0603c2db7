/*
 * Places child windows by solving edge and size constraints, and paints one page of a printout as
 * a scaled preview. Constraints are kept per child; a layout run solves them into rectangles,
 * stores these, and only then moves the windows. A resize starts such a run, while new constraints
 * wait for the next one. The preview page runs the printout's print sequence on a context that
 * answers with the printer's measurements but draws through the screen painter, whose transform
 * does the scaling.
 */
#include "owl/Preview.h"

#include "gdi/PainterBackend.h"
#include "gdi/TPrintDC.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

// Until a constraint is set, a child keeps the position and size it has.
TLayoutMetrics::TLayoutMetrics()
{
    X.AsIs(lmLeft);
    Y.AsIs(lmTop);
    Width.AsIs();
    Height.AsIs();
}

DEFINE_RESPONSE_TABLE1(TLayoutWindow, TWindow)
EV_WM_SIZE, END_RESPONSE_TABLE;

TLayoutWindow::TLayoutWindow(TWindow* parent, const char* title, TModule* module) : TWindow(parent, title, module) {}

// Replaces earlier metrics of the same child. The child's address is the key and Layout calls
// through it, so the child must be removed here before it is destroyed.
void TLayoutWindow::SetChildLayoutMetrics(TWindow& child, const TLayoutMetrics& metrics) { Metrics[&child] = metrics; }

bool TLayoutWindow::GetChildLayoutMetrics(TWindow& child, TLayoutMetrics& metrics) const
{
    const auto it = Metrics.find(&child);
    if (it == Metrics.end()) return false;
    metrics = it->second;
    return true;
}

bool TLayoutWindow::RemoveChildLayoutMetrics(TWindow& child)
{
    // Layout moves whatever is in Placed, so an entry left here would keep moving the child after
    // its metrics are gone.
    Placed.erase(&child);
    return Metrics.erase(&child) != 0;
}

void TLayoutWindow::EvSize(UINT, TSize&) { Layout(); }

TRect TLayoutWindow::ChildRect(TWindow& child) const
{
    const auto it = Placed.find(&child);
    return it == Placed.end() ? TRect() : it->second;
}

namespace {

// The edge named decides the axis, so a height may be taken from a width.
bool Waagrecht(int edge, bool achseWaagrecht)
{
    if (edge == lmLeft || edge == lmRight || edge == lmWidth) return true;
    if (edge == lmTop || edge == lmBottom || edge == lmHeight) return false;
    return achseWaagrecht; // lmCenter: along the constraint's own axis
}

int Wert(const TRect& r, int edge, bool waagrecht)
{
    switch (edge) {
    case lmLeft: return r.left;
    case lmTop: return r.top;
    case lmRight: return r.right;
    case lmBottom: return r.bottom;
    case lmWidth: return r.Width();
    case lmHeight: return r.Height();
    default: return waagrecht ? (r.left + r.right) / 2 : (r.top + r.bottom) / 2;
    }
}

} // namespace

void TLayoutWindow::Layout()
{
    const TRect eltern = GetClientRect();
    // Results already solved come before the window's real geometry, so children see each other's
    // new places before any window has moved.
    const auto rechteck = [&](TWindow* w) -> TRect {
        if (!w) return eltern;
        if (const auto it = Placed.find(w); it != Placed.end()) return it->second;
        if (QWidget* q = w->GetWidget()) return TRect(q->x(), q->y(), q->x() + q->width(), q->y() + q->height());
        return TRect();
    };
    // The value a constraint asks for [pixels].
    const auto loesen = [&](const TLayoutConstraint& c, TWindow* selbst, bool waagrecht) -> int {
        const int einheit = waagrecht ? 6 : 13, teiler = waagrecht ? 4 : 8; // layout units of the dialog font
        const auto pixel = [&](int v) {
            // Rounds halves away from zero: 3 units across give (18 + 2) / 4 = 5 pixels, -3 give
            // -5.
            return c.Units == lmPixels ? v : (v * einheit + (v >= 0 ? teiler / 2 : -teiler / 2)) / teiler;
        };
        const TRect anderes = rechteck(c.RelWin);
        const int bezug = Wert(anderes, c.OtherEdge, Waagrecht(c.OtherEdge, waagrecht));
        // Edges of the layout window count from its client area's corner.
        switch (c.Relationship) {
        case lmAsIs: return Wert(rechteck(selbst), c.MyEdge, waagrecht);
        case lmAbsolute: return pixel(c.Value);
        // Value is a plain percentage here, whatever the units; the division truncates, so 33 per
        // cent of 50 is 16.
        case lmPercentOf: return bezug * c.Value / 100;
        case lmSameAs: return bezug + pixel(c.Value);
        // lmRightOf has the same value as lmBelow, and lmLeftOf as lmAbove, so these two cases
        // serve both axes.
        case lmBelow: return bezug + pixel(c.Value);
        case lmAbove: return bezug - pixel(c.Value);
        }
        return 0;
    };
    // Constraints may refer to one another (a width by the window's own height): a few passes settle them.
    for (int runde = 0; runde < 4; ++runde)
        for (auto& eintrag : Metrics) {
            TWindow* const kind = eintrag.first;
            const TLayoutMetrics& m = eintrag.second;
            TRect r = rechteck(kind);
            const auto achse = [&](const TLayoutConstraint& kante, const TLayoutConstraint& groesse, bool waagrecht,
                                   int& anfang, int& ende) {
                const int k = loesen(kante, kind, waagrecht);
                const int g = loesen(groesse, kind, waagrecht);
                const bool istGroesse = groesse.MyEdge == lmWidth || groesse.MyEdge == lmHeight;
                const int erste = waagrecht ? lmLeft : lmTop, zweite = waagrecht ? lmRight : lmBottom;
                // An end that neither constraint sets keeps its present value.
                int a = anfang, e = ende;
                if (kante.MyEdge == erste) a = k;
                else if (kante.MyEdge == zweite) e = k;
                else if (kante.MyEdge == lmCenter) {
                    // Centred on 100 with size 40, the child runs from 80 to 120; without a size
                    // constraint it keeps its present extent.
                    const int breite = istGroesse ? g : e - a;
                    a = k - breite / 2;
                    e = a + breite;
                }
                if (istGroesse) {
                    // The size grows away from the fixed edge: right edge 200 and width 50 put the
                    // left edge at 150.
                    if (kante.MyEdge == zweite) a = e - g;
                    else if (kante.MyEdge != lmCenter) e = a + g;
                } else if (groesse.MyEdge == erste) {
                    a = g;
                } else if (groesse.MyEdge == zweite) {
                    e = g;
                }
                anfang = a;
                // Contradictory constraints give an empty extent, not a negative one: 120 to 100
                // becomes 120 to 120.
                ende = std::max(a, e);
            };
            achse(m.X, m.Width, true, r.left, r.right);
            achse(m.Y, m.Height, false, r.top, r.bottom);
            // Stored after both axes are solved, so a width taken from the child's own height sees
            // that height one pass later.
            Placed[kind] = r;
        }
    // A child without a widget is not moved, but ChildRect still reports its rectangle.
    for (auto& [kind, r] : Placed)
        if (kind->GetWidget()) kind->MoveWindow(r.left, r.top, r.Width(), r.Height(), true);
}

namespace {

// The printer's device under a painter on the screen: the printout asks the printer's
// size, resolution and page, its drawing lands scaled in the preview page.
class TVorschauGeraet : public gdi::TDCBackend
{
public:
    TVorschauGeraet(QPainter& painter, const gdi::TDeviceInfo& drucker) : Inner(painter), Drucker(drucker) {}
    gdi::TDeviceInfo Device() const override { return Drucker; }
    // Coordinates stay in printer pixels here; the painter's scale, set in PaintWidget, brings
    // them to window size.
    bool Draw(const gdi::TPrimitive& p, const gdi::TDCState& s) override { return Inner.Draw(p, s); }
    std::unique_ptr<gdi::TDCBackend> Compatible() const override { return Inner.Compatible(); }

private:
    gdi::TPainterBackend Inner;
    gdi::TDeviceInfo Drucker;
};

} // namespace

TPreviewPage::TPreviewPage(TWindow* parent, TPrintout& printout, TPrintDC& printDC, const TSize& printExtent,
                           int pageNum)
    : TWindow(parent, nullptr, nullptr), Printout(printout), PrintDC(printDC), PrintExtent(printExtent),
      PageNum(pageNum)
{
    Attr.Style = WS_CHILD | WS_VISIBLE | WS_BORDER;
}

// The number is not checked here; a page the printout does not have is painted as an empty sheet.
void TPreviewPage::SetPageNumber(int pageNum)
{
    PageNum = pageNum;
    Invalidate();
}

void TPreviewPage::PaintWidget(QWidget* widget)
{
    QPainter painter(widget);
    const QRect flaeche = widget->rect();
    painter.fillRect(flaeche, Qt::white);
    painter.setPen(Qt::black);
    // A one pixel pen draws the right and bottom lines just outside the rectangle given, hence one
    // less each way.
    painter.drawRect(flaeche.adjusted(0, 0, -1, -1));
    // Also keeps the scale below from dividing by zero.
    if (PrintExtent.cx <= 0 || PrintExtent.cy <= 0 || !Printout.HasPage(PageNum)) return;
    painter.save();
    // A page 4800 pixels wide in a window 400 wide is scaled by 1/12. Each axis has its own
    // factor, so the window's proportions decide whether the page looks distorted.
    painter.scale(static_cast<double>(flaeche.width()) / PrintExtent.cx,
                  static_cast<double>(flaeche.height()) / PrintExtent.cy);
    {
        TPrintDC dc(std::make_unique<TVorschauGeraet>(painter, static_cast<const TDC&>(PrintDC).Backend().Device()));
        TPrintDC* vorher = Printout.GetPrintDC();
        // The context must be set before BeginPrinting, since the printout may measure with it
        // from there on. The whole sequence runs at every repaint, as a job of one page.
        Printout.SetPrintParams(&dc, PrintExtent);
        Printout.BeginPrinting();
        Printout.BeginDocument(PageNum, PageNum, 0);
        TRect seite(0, 0, PrintExtent.cx, PrintExtent.cy);
        dc.SaveDC();
        Printout.PrintPage(PageNum, seite, 0);
        dc.RestoreDC();
        Printout.EndDocument();
        Printout.EndPrinting();
        // The local context ends with this block, so the printout gets its former one back and is
        // not left with a dangling pointer.
        Printout.SetPrintParams(vorher, PrintExtent);
    }
    painter.restore();
}
