#pragma once
// TFontMetrics, TFontFace, TEXTMETRIC: device-independent font metrics. Every backend
// measures and places text with these numbers, taken from the unhinted design units of the
// font files, so that a text measured on screen has the same width, line height and line
// breaks on paper.

#include "gdi/GdiRecords.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TEXTMETRIC {
    int32_t tmHeight;           // ascent + descent [logical units]
    int32_t tmAscent;           // [logical units]
    int32_t tmDescent;          // [logical units]
    int32_t tmInternalLeading;  // tmHeight minus the character height [logical units]
    int32_t tmExternalLeading;  // extra line gap the font recommends [logical units]
    int32_t tmAveCharWidth;     // [logical units]
    int32_t tmMaxCharWidth;     // [logical units]
    int32_t tmWeight;
    int32_t tmOverhang;         // [logical units]
    int32_t tmDigitizedAspectX; // [dpi]
    int32_t tmDigitizedAspectY; // [dpi]
    uint8_t tmFirstChar;
    uint8_t tmLastChar;
    uint8_t tmDefaultChar;
    uint8_t tmBreakChar;
    uint8_t tmItalic;
    uint8_t tmUnderlined;
    uint8_t tmStruckOut;
    uint8_t tmPitchAndFamily;
    uint8_t tmCharSet;
};

namespace gdi {

enum class TFamily { Sans, Serif, Mono };

// One font file of the Liberation families, read once. When the file is missing the
// face answers with fixed approximate metrics, so that measuring never fails.
class TFontFace {
public:
    static const TFontFace& Get(TFamily family, bool bold, bool italic);

    bool Loaded() const { return !FilePath.empty(); }
    const std::string& Path() const { return FilePath; }
    // The file's 'head' table as stored: tells whether a font the system found is this file.
    const std::vector<uint8_t>& HeadTable() const { return Head; }
    const char* FamilyName() const;
    TFamily Family() const { return FaceFamily; }
    bool Bold() const { return IsBold; }
    bool Italic() const { return IsItalic; }

    int Advance(char32_t c) const; // [font design units]

    int UnitsPerEm = 2048;
    int WinAscent = 1854;          // [font design units]
    int WinDescent = 434;          // [font design units]
    int ExternalGap = 0;           // [font design units]
    int ClassicAverageWidth = 1000; // weighted mean of a-z and the blank [font design units]
    int MaxAdvance = 2048;         // [font design units]
    int UnderlinePosition = -150;  // below the baseline when negative [font design units]
    int UnderlineThickness = 150;  // [font design units]
    int StrikeoutPosition = 530;   // [font design units]
    int StrikeoutSize = 102;       // [font design units]

private:
    TFontFace(TFamily family, bool bold, bool italic);
    [[nodiscard]] bool Read(const std::string& path);
    uint16_t Glyph(char32_t c) const;

    std::string FilePath;
    TFamily FaceFamily;
    bool IsBold;
    bool IsItalic;
    struct Segment { uint16_t end, start; int16_t delta; uint16_t rangeOffset; size_t rangePos; };
    std::vector<Segment> Segments;
    std::vector<uint8_t> CmapData; // the format-4 subtable, for its glyph index array
    std::vector<uint8_t> Head;
    std::vector<uint16_t> Advances; // per glyph [font design units]
};

// A LOGFONT resolved to a face and a size in logical units.
class TFontMetrics {
public:
    explicit TFontMetrics(const LOGFONT& font);

    const TFontFace& Face() const { return *FontFace; }
    const LOGFONT& LogFont() const { return Font; }
    double Em() const { return EmHeight; } // character height [logical units]
    // Texts in the "Symbol" face stand for Greek letters and signs.
    bool Symbol() const { return IsSymbol; }
    const TEXTMETRIC& Metrics() const { return Tm; }

    // The characters a Windows-1252 text shows in this font.
    std::u32string Decode(std::string_view text) const;
    double Advance(char32_t c) const; // [logical units]
    double Width(std::u32string_view text) const; // [logical units]
    int Extent(std::u32string_view text) const { return static_cast<int>(Width(text) + 0.5); } // [logical units]
    // Extent(Decode(text)) without the decoded copy: texts are measured many times a page.
    int Extent(std::string_view text) const; // [logical units]

private:
    LOGFONT Font;
    const TFontFace* FontFace;
    bool IsSymbol;
    double EmHeight;
    TEXTMETRIC Tm;
};

// Windows-1252 byte to Unicode, and the Symbol face's byte to the character it stands for.
char32_t Cp1252Char(uint8_t c);
char32_t SymbolChar(uint8_t c);
std::string Utf8(std::u32string_view text);

} // namespace gdi
