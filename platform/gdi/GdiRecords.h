#pragma once
// COLORREF, POINT, LOGPEN, LOGFONT: the GDI value records that INI texts and the drawing
// layer share (colour, point, pen and font description). Plain values; the drawing layer
// builds its objects from them.

#include <cstdint>

using COLORREF = uint32_t; // 0x00bbggrr, as Windows packs it

inline constexpr COLORREF RGB(unsigned r, unsigned g, unsigned b)
{
    return static_cast<COLORREF>((r & 0xFFu) | ((g & 0xFFu) << 8) | ((b & 0xFFu) << 16));
}
inline constexpr uint8_t GetRValue(COLORREF c) { return static_cast<uint8_t>(c & 0xFFu); }
inline constexpr uint8_t GetGValue(COLORREF c) { return static_cast<uint8_t>((c >> 8) & 0xFFu); }
inline constexpr uint8_t GetBValue(COLORREF c) { return static_cast<uint8_t>((c >> 16) & 0xFFu); }

struct POINT {
    int32_t x;
    int32_t y;
};

struct LOGPEN {
    uint32_t lopnStyle;  // PS_... style
    POINT lopnWidth;     // width in x; y is unused [logical units]
    COLORREF lopnColor;
};

constexpr int LF_FACESIZE = 32;

struct LOGFONT {
    int32_t lfHeight;      // negative: character height, positive: cell height [logical units]
    int32_t lfWidth;       // average character width, 0 = from the height [logical units]
    int32_t lfEscapement;  // angle of the text line [0.1 degree]
    int32_t lfOrientation; // angle of each character [0.1 degree]
    int32_t lfWeight;      // 400 normal, 700 bold
    uint8_t lfItalic;
    uint8_t lfUnderline;
    uint8_t lfStrikeOut;
    uint8_t lfCharSet;
    uint8_t lfOutPrecision;
    uint8_t lfClipPrecision;
    uint8_t lfQuality;
    uint8_t lfPitchAndFamily;
    char lfFaceName[LF_FACESIZE]; // Windows-1252, zero-terminated
};
