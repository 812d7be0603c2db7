#pragma once
// gdi::TDCBackend, TDCState, TMapping, TPrimitive, TKind, TRecord, TTextRun, TBitmapData,
// TDeviceInfo: what a device context hands to the device underneath, every drawing call as
// one primitive in logical units, with the context's state at that moment. A backend over
// QPainter turns them into pixels or PDF; the recording backend keeps them for tests.

#include "gdi/GdiObjects.h"

#include <QImage>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gdi {

struct TRecord;

// Pixels and recordings of a bitmap; shared by every TBitmap copy and the memory
// context it is selected into.
struct TBitmapData {
    int Width = 0;  // [device pixels]
    int Height = 0; // [device pixels]
    const TDC* SelectedIn = nullptr; // a bitmap lives in one memory context at a time
    std::vector<TRecord> Records;    // what a recording memory context drew into it
    // The pixels, made black on first use as a fresh compatible bitmap is.
    QImage& Pixels();

private:
    QImage Image;
    friend class ::TBitmap;
};

// Logical to device units: device = (logical - window origin) * viewport extent / window extent + viewport origin.
struct TMapping {
    int Mode = MM_TEXT;
    TPoint WindowOrg;
    TPoint ViewportOrg;
    TSize WindowExt{1, 1};
    TSize ViewportExt{1, 1};

    double ScaleX() const { return static_cast<double>(ViewportExt.cx) / WindowExt.cx; } // [device units per logical unit]
    double ScaleY() const { return static_cast<double>(ViewportExt.cy) / WindowExt.cy; } // [device units per logical unit]
    TPoint ToDevice(const TPoint& p) const;
    TPoint ToLogical(const TPoint& p) const;
    TRect ToDevice(const TRect& r) const { return TRect(ToDevice(r.TopLeft()), ToDevice(r.BottomRight())).Normalized(); }
};

struct TDCState {
    TPen Pen{TColor::Black};
    TBrush Brush{TColor::White};
    TFont Font;
    TColor TextColor = TColor::Black;
    TColor BkColor = TColor::White;
    int BkMode = OPAQUE;
    unsigned TextAlign = TA_LEFT | TA_TOP | TA_NOUPDATECP;
    TMapping Mapping;
    TPoint Position;             // current position [logical units]
    double DashPhase = 0;        // length of styled line drawn since the last MoveTo [logical units]
    std::optional<TRect> Clip;   // none: the whole device [device units]
    std::shared_ptr<TBitmapData> Bitmap; // memory contexts only
};

enum class TKind { LineTo, Rectangle, RoundRect, Ellipse, Arc, Chord, Pie, Polygon, Polyline, SetPixel, FillRect, Text, BitBlt, StretchDIBits, FocusRect };

// One line of text, placed: TextOut gives one, DrawText one per line it draws.
struct TTextRun {
    std::string Raw;       // the bytes as the caller gave them (Windows-1252)
    std::u32string Chars;  // the characters they show (Symbol bytes become Greek letters)
    std::string Utf8;      // the same as UTF-8
    TPoint Reference;      // the point the alignment refers to [logical units]
    unsigned Align = 0;    // TA_ flags the run was placed with
    TSize Extent;          // width and height [logical units]
    int OriginX = 0;       // start of the baseline from the reference, along the text [logical units]
    int BaselineY = 0;     // baseline from the reference, across the text [logical units]
    std::vector<double> Positions; // start of each character from the baseline start [logical units]
    bool FromDrawText = false;
    TRect DrawTextRect;    // DrawText's rectangle [logical units]
    unsigned DrawTextFormat = 0;
    std::optional<TRect> TextClip; // DrawText's rectangle when it clips [device units]
};

struct TPrimitive {
    TKind Kind = TKind::LineTo;
    // LineTo: from and to; Arc, Chord, Pie: the radial start and end points; Polygon and
    // Polyline: their points; SetPixel: the point; BitBlt: the source origin.
    std::vector<TPoint> Points;
    TRect Rect;        // shapes' bounding box, FillRect's area, BitBlt's destination [logical units]
    TSize Corner;      // RoundRect's corner ellipse [logical units]
    std::optional<TBrush> FillBrush; // FillRect
    TColor PixelColor; // SetPixel
    TTextRun Text;
    // BitBlt (also scaled, StretchBlt): the source context's device, its selected bitmap and
    // both areas in device units; StretchDIBits: the picture, its source area in pixels and
    // the destination in device units. FocusRect: Rect and DestDevice.
    std::shared_ptr<const QImage> Picture;
    const class TDCBackend* Source = nullptr;
    std::shared_ptr<TBitmapData> SourceBitmap;
    TRect SourceDevice;
    TRect DestDevice;
    uint32_t Rop = SRCCOPY;
};

struct TRecord {
    TPrimitive Prim;
    TDCState State;
    std::vector<TRecord> Source; // BitBlt: what the source held when it was copied
};

struct TDeviceInfo {
    int Width = 0;   // HORZRES [device pixels]
    int Height = 0;  // VERTRES [device pixels]
    int DpiX = 96;   // [pixels per inch]
    int DpiY = 96;   // [pixels per inch]
    int WidthMM = 0; // [mm]
    int HeightMM = 0; // [mm]
    int PhysicalWidth = 0;   // [device pixels]
    int PhysicalHeight = 0;  // [device pixels]
    int PhysicalOffsetX = 0; // [device pixels]
    int PhysicalOffsetY = 0; // [device pixels]
    int Technology = DT_RASDISPLAY;
    int BitsPixel = 32;
};

class TDCBackend {
public:
    virtual ~TDCBackend() = default;
    virtual TDeviceInfo Device() const = 0;
    // False where the device cannot do it (a copy from a source without pixels).
    virtual bool Draw(const TPrimitive& primitive, const TDCState& state) = 0;
    // The device of a memory context compatible with this one.
    virtual std::unique_ptr<TDCBackend> Compatible() const = 0;
    virtual const QImage* Image() const { return nullptr; }
    virtual const std::vector<TRecord>* Records() const { return nullptr; }
    virtual void NewPage() {}
};

} // namespace gdi
