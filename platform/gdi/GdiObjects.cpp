/*
 * Constructs the GDI value objects and brings doubtful input into range on the way in, so that
 * later readers need not check it again. The shorter pen, brush and font constructors end in one
 * that does the work. Copies of a font share its constant metrics, and copies of a bitmap share
 * one pixel record.
 */
#include "gdi/GdiObjects.h"

#include "gdi/TDib.h"

#include "gdi/FontMetrics.h"
#include "gdi/TDCBackend.h"

#include <algorithm>
#include <cstring>

// A negative width becomes 0 and an unknown style, such as 9, becomes solid.
TPen::TPen(const TColor& color, int width, int style) : Color(color), Width(std::max(0, width)), Style(style)
{
    if (Style < PS_SOLID || Style > PS_INSIDEFRAME) Style = PS_SOLID;
}

TPen::TPen(const LOGPEN& logPen) : TPen(TColor(logPen.lopnColor), logPen.lopnWidth.x, static_cast<int>(logPen.lopnStyle)) {}

bool TPen::GetObject(LOGPEN& logPen) const
{
    logPen.lopnStyle = static_cast<uint32_t>(Style);
    logPen.lopnWidth = POINT{Width, 0};
    logPen.lopnColor = Color.GetValue();
    return true;
}

TBrush::TBrush(const TColor& color) : TBrush(color, BS_SOLID, 0) {}

// An out-of-range hatch goes to the nearest valid one: 9 becomes HS_DIAGCROSS.
TBrush::TBrush(const TColor& color, int hatchStyle)
    : TBrush(color, BS_HATCHED, std::clamp(hatchStyle, HS_HORIZONTAL, HS_DIAGCROSS))
{
}

TBrush TBrush::Null() { return TBrush(TColor::Black, BS_NULL, 0); }

TFont::TFont(const char* faceName, int height, int width, int escapement, int orientation, int weight,
             uint8_t pitchAndFamily, uint8_t italic, uint8_t underline, uint8_t strikeout, uint8_t charSet,
             uint8_t outputPrecision, uint8_t clipPrecision, uint8_t quality)
{
    LOGFONT lf;
    std::memset(&lf, 0, sizeof lf);
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    lf.lfUnderline = underline;
    lf.lfStrikeOut = strikeout;
    lf.lfCharSet = charSet;
    lf.lfOutPrecision = outputPrecision;
    lf.lfClipPrecision = clipPrecision;
    lf.lfQuality = quality;
    lf.lfPitchAndFamily = pitchAndFamily;
    // Copies at most 31 characters; the zeroed record supplies the terminator when a longer name
    // is cut.
    if (faceName) std::strncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
    *this = TFont(lf);
}

TFont::TFont(const LOGFONT& logFont) : Font(logFont)
{
    Font.lfFaceName[LF_FACESIZE - 1] = '\0'; // a face name from a file may lack its terminator
    // Must follow the termination above, since the metrics are built from this record.
    FontMetrics = std::make_shared<const gdi::TFontMetrics>(Font);
}

bool TFont::GetObject(LOGFONT& logFont) const
{
    logFont = Font;
    return true;
}

// Only the size is recorded here; the image is created by the first call of Pixels.
TBitmap::TBitmap(const TDC& /*compatible*/, int width, int height) : Bits(std::make_shared<gdi::TBitmapData>())
{
    Bits->Width = std::max(0, width);
    Bits->Height = std::max(0, height);
}

TBitmap::TBitmap(const QImage& image) : Bits(std::make_shared<gdi::TBitmapData>())
{
    Bits->Width = image.width();
    Bits->Height = image.height();
    // The same format that Pixels creates, so both kinds of bitmap hold 32-bit pixels.
    Bits->Image = image.convertToFormat(QImage::Format_RGB32);
}

TBitmap::TBitmap(const TDib& dib, const TPalette*) : TBitmap(dib.Image()) {}

int TBitmap::Width() const { return Bits->Width; }
int TBitmap::Height() const { return Bits->Height; }

QImage& gdi::TBitmapData::Pixels()
{
    // A new QImage has undefined contents, hence the fill. A bitmap with a zero side keeps its
    // null image, which callers must expect.
    if (Image.isNull() && Width > 0 && Height > 0) {
        Image = QImage(Width, Height, QImage::Format_RGB32);
        Image.fill(Qt::black);
    }
    return Image;
}
