#pragma once
// TLayoutWindow, TLayoutMetrics, TPreviewPage: the print preview's parts. A layout window
// places its children by constraints on their edges and sizes, relative to the layout
// window itself (lmParent) or to another child, again whenever it is resized. A preview
// page shows one page of a printout: the printout paints it onto a context with the
// printer's device (its size, resolution and page), scaled into the page's window, through
// the same calls that print it, so the preview shows the page the printer gets.

#include "owl/Printing.h"
#include "owl/TWindow.h"

#include "gdi/Geometry.h"

#include <map>
#include <memory>

class TPrintDC;

enum TEdge { lmLeft, lmTop, lmRight, lmBottom, lmCenter };
enum TWidthHeight { lmWidth = 5, lmHeight = 6 };
enum TRelationship {
    lmAsIs,
    lmPercentOf,
    lmAbove,
    lmLeftOf = lmAbove,
    lmBelow,
    lmRightOf = lmBelow,
    lmSameAs,
    lmAbsolute
};
// Margins and absolute values in pixels, or in layout units (a quarter of the average
// character width across, an eighth of the character height down, of the dialog font).
enum TMeasurementUnits { lmPixels, lmLayoutUnits };
inline TWindow* const lmParent = nullptr;

struct TLayoutConstraint
{
    TWindow* RelWin = nullptr; // nullptr: the layout window
    int MyEdge = lmLeft;
    TRelationship Relationship = lmAsIs;
    int OtherEdge = lmLeft;
    TMeasurementUnits Units = lmLayoutUnits;
    int Value = 0; // margin, absolute value or per cent
};

struct TEdgeConstraint : TLayoutConstraint
{
    void Set(int edge, TRelationship rel, TWindow* otherWin, int otherEdge, int value = 0)
    {
        MyEdge = edge, Relationship = rel, RelWin = otherWin, OtherEdge = otherEdge, Value = value;
    }
    void LeftOf(TWindow* sibling, int margin = 0) { Set(lmRight, lmLeftOf, sibling, lmLeft, margin); }
    void RightOf(TWindow* sibling, int margin = 0) { Set(lmLeft, lmRightOf, sibling, lmRight, margin); }
    void Above(TWindow* sibling, int margin = 0) { Set(lmBottom, lmAbove, sibling, lmTop, margin); }
    void Below(TWindow* sibling, int margin = 0) { Set(lmTop, lmBelow, sibling, lmBottom, margin); }
    void SameAs(TWindow* otherWin, int edge) { Set(edge, lmSameAs, otherWin, edge, 0); }
    void PercentOf(TWindow* otherWin, int edge, int percent) { Set(edge, lmPercentOf, otherWin, edge, percent); }
    void Absolute(int edge, int value) { Set(edge, lmAbsolute, nullptr, edge, value); }
    void AsIs(int edge) { Set(edge, lmAsIs, nullptr, edge, 0); }
};

// Width or height: a size, or an edge (Set with lmRight or lmBottom).
struct TEdgeOrSizeConstraint : TEdgeConstraint
{
    explicit TEdgeOrSizeConstraint(int size) : Size(size) { MyEdge = OtherEdge = size; }
    void Absolute(int value) { Set(Size, lmAbsolute, nullptr, Size, value); }
    // Per cent of a size of a window (this window's own other size too).
    void PercentOf(TWindow* otherWin, int percent, int otherSize = -1)
    {
        Set(Size, lmPercentOf, otherWin, otherSize < 0 ? Size : otherSize, percent);
    }
    void SameAs(TWindow* otherWin, int otherSize = -1, int value = 0)
    {
        Set(Size, lmSameAs, otherWin, otherSize < 0 ? Size : otherSize, value);
    }
    void AsIs() { Set(Size, lmAsIs, nullptr, Size, 0); }
    int Size; // lmWidth or lmHeight
};

struct TLayoutMetrics
{
    TLayoutMetrics();
    void SetMeasurementUnits(TMeasurementUnits units) { X.Units = Y.Units = Width.Units = Height.Units = units; }
    TEdgeConstraint X;
    TEdgeConstraint Y;
    TEdgeOrSizeConstraint Width{lmWidth};
    TEdgeOrSizeConstraint Height{lmHeight};
};

class TLayoutWindow : public TWindow
{
public:
    TLayoutWindow(TWindow* parent, const char* title = nullptr, TModule* module = nullptr);
    void SetChildLayoutMetrics(TWindow& child, const TLayoutMetrics& metrics);
    bool GetChildLayoutMetrics(TWindow& child, TLayoutMetrics& metrics) const;
    bool RemoveChildLayoutMetrics(TWindow& child);
    // Places every child with metrics; runs by itself when the window is resized.
    void Layout();
    void EvSize(UINT sizeType, TSize& size);
    // The rectangle the constraints gave a child (its window's, when it exists) [pixels].
    TRect ChildRect(TWindow& child) const;

private:
    std::map<TWindow*, TLayoutMetrics> Metrics;
    std::map<TWindow*, TRect> Placed;
    DECLARE_RESPONSE_TABLE(TLayoutWindow);
};

class TPreviewPage : public TWindow
{
public:
    // printDC: the printer's context, whose device the page is laid out on; printExtent: the
    // printable page [printer pixels]; both outlive the page.
    TPreviewPage(TWindow* parent, TPrintout& printout, TPrintDC& printDC, const TSize& printExtent, int pageNum = 1);
    void SetPageNumber(int pageNum);
    int GetPageNumber() const { return PageNum; }
    void PaintWidget(QWidget* widget) override;
    TPrintout& GetPrintout() const { return Printout; }

protected:
    TPrintout& Printout;
    TPrintDC& PrintDC;
    TSize PrintExtent; // [printer pixels]
    int PageNum;
};
