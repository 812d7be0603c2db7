#pragma once
// TPen, TBrush, TFont, TBitmap, TRegion: the GDI objects (pens, brushes, fonts, bitmaps and
// rectangular regions). They are values; a device context keeps a copy of what is selected
// into it, so an object may go out of scope while it is still selected.

#include "gdi/GdiConstants.h"
#include "gdi/GdiRecords.h"
#include "gdi/Geometry.h"
#include "gdi/TColor.h"

#include <memory>

class QImage;
class TDC;
class TDib;
class TPalette;

namespace gdi {
class TFontMetrics;
struct TBitmapData;
}

class TPen {
public:
    TPen(const TColor& color, int width = 1, int style = PS_SOLID); // width [logical units]
    explicit TPen(const LOGPEN& logPen);

    bool GetObject(LOGPEN& logPen) const;
    const TColor& GetColor() const { return Color; }
    int GetWidth() const { return Width; } // [logical units]
    int GetStyle() const { return Style; }
    bool operator==(const TPen&) const = default;

private:
    TColor Color;
    int Width; // [logical units]
    int Style;
};

class TBrush {
public:
    explicit TBrush(const TColor& color);           // solid
    TBrush(const TColor& color, int hatchStyle);    // HS_... hatch
    static TBrush Null();                           // hollow: shapes are not filled

    int GetStyle() const { return Style; }          // BS_SOLID, BS_NULL, BS_HATCHED
    int GetHatch() const { return Hatch; }
    const TColor& GetColor() const { return Color; }
    bool operator==(const TBrush&) const = default;

private:
    TBrush(const TColor& color, int style, int hatch) : Color(color), Style(style), Hatch(hatch) {}
    TColor Color;
    int Style;
    int Hatch;
};

class TFont {
public:
    // Height in logical units: negative is the character height, positive the cell height.
    TFont(const char* faceName = nullptr, int height = 0, int width = 0, int escapement = 0, int orientation = 0,
          int weight = FW_NORMAL, uint8_t pitchAndFamily = DEFAULT_PITCH | FF_DONTCARE, uint8_t italic = 0,
          uint8_t underline = 0, uint8_t strikeout = 0, uint8_t charSet = DEFAULT_CHARSET,
          uint8_t outputPrecision = OUT_DEFAULT_PRECIS, uint8_t clipPrecision = CLIP_DEFAULT_PRECIS,
          uint8_t quality = DEFAULT_QUALITY);
    explicit TFont(const LOGFONT& logFont);

    bool GetObject(LOGFONT& logFont) const;
    const LOGFONT& GetLogFont() const { return Font; }
    const gdi::TFontMetrics& Metrics() const { return *FontMetrics; }

private:
    LOGFONT Font;
    std::shared_ptr<const gdi::TFontMetrics> FontMetrics;
};

// A bitmap of device pixels. Copies share the same pixels, as handles do.
class TBitmap {
public:
    TBitmap(const TDC& compatible, int width, int height); // [device pixels]
    explicit TBitmap(const QImage& image);
    // The device bitmap of a picture (its palette changes nothing on the suite's devices).
    explicit TBitmap(const TDib& dib, const TPalette* palette = nullptr);

    int Width() const;  // [device pixels]
    int Height() const; // [device pixels]
    const std::shared_ptr<gdi::TBitmapData>& Data() const { return Bits; }

private:
    std::shared_ptr<gdi::TBitmapData> Bits;
};

// A rectangular region in device units, as clip regions are given in GDI.
class TRegion {
public:
    TRegion() = default;
    explicit TRegion(const TRect& rect) : Box(rect.Normalized()) {}
    int GetRgnBox(TRect& box) const
    {
        box = Box;
        return Box.IsEmpty() ? NULLREGION : SIMPLEREGION;
    }
    const TRect& Rect() const { return Box; }

private:
    TRect Box; // [device units]
};
