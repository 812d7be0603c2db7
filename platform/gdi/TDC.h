#pragma once
// TDC, TMemoryDC: the device context, one drawing interface for screen, images, printers
// and PDF files, with the GDI calls the system draws with. Coordinates are logical units;
// the mapping mode turns them into the device's units. Text is measured
// device-independently (FontMetrics.h), so a layout made on one device holds on every
// other.

#include "gdi/FontMetrics.h"
#include "gdi/GdiObjects.h"
#include "gdi/TDCBackend.h"

#include <memory>
#include <optional>
#include <vector>

class QPaintDevice;
class QPainter;
class TDC;
class TDib;
class TPalette;
// A context handed over by the layer (owner drawing): `TDC dc(drawInfo.hDC)` draws on it.
using HDC = TDC*;

class TDC {
public:
    explicit TDC(std::unique_ptr<gdi::TDCBackend> backend);
    explicit TDC(QPaintDevice& device); // a QImage, QPdfWriter, QPrinter or widget being painted
    explicit TDC(QPainter& painter);    // a painter already open, as in a widget's paint event
    // Draws on the device of another context, with a state of its own (its objects, mapping
    // and clip start afresh and do not change the other's).
    explicit TDC(HDC other);
    virtual ~TDC();
    TDC(const TDC&) = delete;
    TDC& operator=(const TDC&) = delete;

    int GetDeviceCaps(int index) const;
    int SaveDC();
    bool RestoreDC(int savedDC = -1);

    // Mapping modes.
    int SetMapMode(int mode);
    int GetMapMode() const { return State.Mapping.Mode; }
    bool SetWindowOrg(const TPoint& origin, TPoint* oldOrigin = nullptr);
    bool SetWindowExt(const TSize& extent, TSize* oldExtent = nullptr);
    bool SetViewportOrg(const TPoint& origin, TPoint* oldOrigin = nullptr);
    bool SetViewportExt(const TSize& extent, TSize* oldExtent = nullptr);
    bool OffsetWindowOrg(const TPoint& delta, TPoint* oldOrigin = nullptr);
    bool OffsetViewportOrg(const TPoint& delta, TPoint* oldOrigin = nullptr);
    TPoint GetWindowOrg() const { return State.Mapping.WindowOrg; }
    TSize GetWindowExt() const { return State.Mapping.WindowExt; }
    TPoint GetViewportOrg() const { return State.Mapping.ViewportOrg; }
    TSize GetViewportExt() const { return State.Mapping.ViewportExt; }
    bool LPtoDP(TPoint* points, int count = 1) const;
    bool DPtoLP(TPoint* points, int count = 1) const;

    // Objects. The first selection of each kind remembers what it replaced; Restore...
    // puts that back.
    void SelectObject(const TPen& pen);
    void SelectObject(const TBrush& brush);
    void SelectObject(const TFont& font);
    void SelectObject(const TBitmap& bitmap); // memory contexts only
    void SelectStockObject(int index);
    void RestorePen();
    void RestoreBrush();
    void RestoreFont();
    void RestoreBitmap();
    void RestoreObjects();
    const TPen& GetPen() const { return State.Pen; }
    const TBrush& GetBrush() const { return State.Brush; }
    const TFont& GetFont() const { return State.Font; }

    // Colours and modes.
    TColor SetTextColor(const TColor& color);
    TColor GetTextColor() const { return State.TextColor; }
    TColor SetBkColor(const TColor& color);
    TColor GetBkColor() const { return State.BkColor; }
    int SetBkMode(int mode);
    int GetBkMode() const { return State.BkMode; }
    unsigned SetTextAlign(unsigned flags);
    unsigned GetTextAlign() const { return State.TextAlign; }

    // Clipping, in device units as in GDI.
    int SelectClipRgn(const TRegion& region);
    int SelectClipRgn(std::nullptr_t); // no clipping
    // 1 with the clip region in `region`, 0 when nothing is clipped.
    int GetClipRgn(TRegion& region) const;

    // Lines and shapes. Rectangles exclude their right and bottom edge; arcs, chords and
    // pies run counter-clockwise from the radial line through the start point.
    bool MoveTo(int x, int y);
    bool MoveTo(const TPoint& p) { return MoveTo(p.x, p.y); }
    TPoint GetCurrentPosition() const { return State.Position; }
    bool LineTo(int x, int y);
    bool LineTo(const TPoint& p) { return LineTo(p.x, p.y); }
    bool Rectangle(int left, int top, int right, int bottom);
    bool Rectangle(const TRect& r) { return Rectangle(r.left, r.top, r.right, r.bottom); }
    bool RoundRect(int left, int top, int right, int bottom, int width, int height);
    bool RoundRect(const TRect& r, const TPoint& corner) { return RoundRect(r.left, r.top, r.right, r.bottom, corner.x, corner.y); }
    bool Ellipse(int left, int top, int right, int bottom);
    bool Ellipse(const TRect& r) { return Ellipse(r.left, r.top, r.right, r.bottom); }
    bool Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
    bool Arc(const TRect& r, const TPoint& start, const TPoint& end) { return Arc(r.left, r.top, r.right, r.bottom, start.x, start.y, end.x, end.y); }
    bool Chord(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
    bool Chord(const TRect& r, const TPoint& start, const TPoint& end) { return Chord(r.left, r.top, r.right, r.bottom, start.x, start.y, end.x, end.y); }
    bool Pie(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
    bool Pie(const TRect& r, const TPoint& start, const TPoint& end) { return Pie(r.left, r.top, r.right, r.bottom, start.x, start.y, end.x, end.y); }
    bool Polygon(const TPoint* points, int count);
    bool Polyline(const TPoint* points, int count);
    TColor SetPixel(int x, int y, const TColor& color);
    TColor SetPixel(const TPoint& p, const TColor& color) { return SetPixel(p.x, p.y, color); }
    bool FillRect(const TRect& rect, const TBrush& brush);
    bool FillRect(int left, int top, int right, int bottom, const TBrush& brush) { return FillRect(TRect(left, top, right, bottom), brush); }

    // Text. Texts are Windows-1252; count -1 takes the text up to its terminator.
    bool TextOut(int x, int y, const char* text, int count = -1);
    bool TextOut(const TPoint& p, const char* text, int count = -1) { return TextOut(p.x, p.y, text, count); }
    // The height of the text drawn or measured (DT_CALCRECT sets the rectangle's right
    // and bottom instead of drawing); with DT_VCENTER or DT_BOTTOM in a single line, the
    // offset from the rectangle's top to the bottom of the text.
    int DrawText(const char* text, int count, TRect& rect, unsigned format = 0);
    int DrawText(const char* text, int count, const TRect& rect, unsigned format = 0);
    TSize GetTextExtent(const char* text, int count = -1) const;
    bool GetTextMetrics(TEXTMETRIC& metrics) const;

    // Copies a block from a memory context (or an image context) in SRCCOPY.
    bool BitBlt(int x, int y, int width, int height, const TDC& source, int xSource, int ySource, uint32_t rop = SRCCOPY);
    bool BitBlt(const TRect& dest, const TDC& source, const TPoint& sourcePos, uint32_t rop = SRCCOPY)
    {
        return BitBlt(dest.left, dest.top, dest.Width(), dest.Height(), source, sourcePos.x, sourcePos.y, rop);
    }

    // Copies a block scaled into the destination (SRCCOPY); the source as for BitBlt.
    bool StretchBlt(int x, int y, int width, int height, const TDC& source, int xSource, int ySource, int widthSource,
                    int heightSource, uint32_t rop = SRCCOPY);
    bool StretchBlt(const TRect& dest, const TDC& source, const TRect& sourceRect, uint32_t rop = SRCCOPY)
    {
        return StretchBlt(dest.left, dest.top, dest.Width(), dest.Height(), source, sourceRect.left, sourceRect.top,
                          sourceRect.Width(), sourceRect.Height(), rop);
    }
    // Draws a device-independent picture's source rectangle (pixels from its top-left
    // corner) scaled into the destination; the lines drawn, 0 for a picture that is not OK.
    int StretchDIBits(const TRect& dest, const TRect& source, const TDib& dib, uint32_t rop = SRCCOPY);
    int StretchDIBits(int x, int y, int width, int height, int xSource, int ySource, int widthSource, int heightSource,
                      const TDib& dib, unsigned usage, uint32_t rop = SRCCOPY);
    // A palette is kept, never applied: the suite's devices show every colour.
    void SelectObject(const TPalette& palette, bool forceBackground = false);
    int RealizePalette();
    // The dotted frame of a focused item, drawn (not inverted), so drawing it twice leaves one.
    bool DrawFocusRect(const TRect& rect);

    const gdi::TDCBackend& Backend() const { return *Device; }

protected:
    // A memory context: no bitmap until one is selected.
    struct TMemoryTag {};
    TDC(TMemoryTag, const TDC& compatible);
    gdi::TDCBackend& Backend() { return *Device; }

private:
    bool Emit(gdi::TPrimitive& primitive);
    bool Shape(gdi::TKind kind, int left, int top, int right, int bottom);
    bool ArcShape(gdi::TKind kind, int left, int top, int right, int bottom, int xs, int ys, int xe, int ye);
    void SetBitmap(const std::shared_ptr<gdi::TBitmapData>& bitmap);
    void AdjustIsotropic();
    gdi::TTextRun Layout(std::string_view raw, std::u32string chars, const TPoint& reference, unsigned align,
                         bool expandTabs) const;

    std::unique_ptr<gdi::TDCBackend> Device;
    gdi::TDCState State;
    std::vector<gdi::TDCState> Saved;
    bool IsMemory = false;
    std::optional<TPen> OrgPen;
    std::optional<TBrush> OrgBrush;
    std::optional<TFont> OrgFont;
    std::optional<std::shared_ptr<gdi::TBitmapData>> OrgBitmap;
    std::shared_ptr<const TPalette> Palette;
};

// A context on a bitmap in memory, compatible with a given context.
class TMemoryDC : public TDC {
public:
    explicit TMemoryDC(const TDC& compatible) : TDC(TMemoryTag{}, compatible) {}
};
