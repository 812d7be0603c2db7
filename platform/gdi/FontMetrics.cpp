/*
 * Computes GDI-style text metrics from the Liberation TrueType files, without a font library. A
 * LOGFONT is matched to a family and style, and TFontFace::Get reads that face once and keeps it
 * for the life of the process. The face holds widths and heights in font design units;
 * TFontMetrics scales them by EmHeight / UnitsPerEm. Text arrives as single bytes, is mapped to
 * Unicode through Windows-1252 or the Symbol table, then to a glyph and its advance. If no font
 * file can be read, a face with estimated widths takes its place.
 */
#include "gdi/FontMetrics.h"

#include "win/Codepage1252.h"

#include "gdi/GdiConstants.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <span>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gdi {

namespace {

// A regular file mapped read-only for as long as the object lives; empty when it cannot be.
class TDateiAbbild {
public:
    explicit TDateiAbbild(const std::string& pfad)
    {
        // O_CLOEXEC keeps the descriptor from leaking into a program started meanwhile by another
        // thread.
        const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return;
        struct stat st {};
        // Directories and devices are left out, and so is an empty file, since mmap refuses a
        // length of 0.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
            // The mapping outlives the descriptor, which is closed right after; only the
            // destructor ends it.
            void* p = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (p != MAP_FAILED) {
                anfang = static_cast<const uint8_t*>(p);
                laenge = static_cast<size_t>(st.st_size);
            }
        }
        ::close(fd);
    }
    ~TDateiAbbild()
    {
        if (anfang) ::munmap(const_cast<uint8_t*>(anfang), laenge);
    }
    // A copy would unmap the same pages a second time.
    TDateiAbbild(const TDateiAbbild&) = delete;
    TDateiAbbild& operator=(const TDateiAbbild&) = delete;
    // The span points into the mapping and is valid only while this object lives; whatever is
    // needed longer must be copied out.
    std::span<const uint8_t> Daten() const { return {anfang, laenge}; }

private:
    const uint8_t* anfang = nullptr;
    size_t laenge = 0;
};

// Debian's fonts-liberation2 first, the older package as a fall-back.
const char* const FontDirectories[] = {"/usr/share/fonts/truetype/liberation2/",
                                       "/usr/share/fonts/truetype/liberation/"};

// TrueType numbers are big-endian: the bytes 08 00 read as 2048. An offset past the end reads as
// 0, so a truncated table yields zeros instead of an access outside the data.
uint16_t U16(std::span<const uint8_t> d, size_t o) { return o + 2 <= d.size() ? uint16_t(d[o] << 8 | d[o + 1]) : 0; }
int16_t I16(std::span<const uint8_t> d, size_t o) { return static_cast<int16_t>(U16(d, o)); }
uint32_t U32(std::span<const uint8_t> d, size_t o)
{
    return o + 4 <= d.size() ? (uint32_t(U16(d, o)) << 16) | U16(d, o + 2) : 0;
}

// Frequencies of the lower-case letters and the blank per thousand characters: the
// classic rule for a font's average character width, which metric-compatible fonts share.
constexpr std::array<int, 26> LetterWeights = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20,
                                               56, 56, 17, 4, 49, 56, 71, 31, 10, 18, 3, 18, 2};
// The 26 letter weights add up to 834; with these 166 the sum is 1000, the divisor used in
// TFontFace::Read. Changing one weight means keeping that sum.
constexpr int BlankWeight = 166;

// The Symbol face's bytes 0x20 to 0xFF; 0 keeps the byte's Windows-1252 character.
constexpr char32_t SymbolTable[224] = {
    0x0020, 0x0021, 0x2200, 0x0023, 0x2203, 0x0025, 0x0026, 0x220B, 0x0028, 0x0029, 0x2217, 0x002B,
    0x002C, 0x2212, 0x002E, 0x002F, 0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F, 0x2245, 0x0391, 0x0392, 0x03A7,
    0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F,
    0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396, 0x005B,
    0x2234, 0x005D, 0x22A5, 0x005F, 0x203E, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3,
    0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF, 0x03C0, 0x03B8, 0x03C1, 0x03C3,
    0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6, 0x007B, 0x007C, 0x007D, 0x223C, 0,
    // 0x80 to 0x9F: not used by the face
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663, 0x2666, 0x2665, 0x2660, 0x2194,
    0x2190, 0x2191, 0x2192, 0x2193, 0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022,
    0x00F7, 0x2260, 0x2261, 0x2248, 0x2026, 0x23D0, 0x23AF, 0x21B5, 0x2135, 0x2111, 0x211C, 0x2118,
    0x2297, 0x2295, 0x2205, 0x2229, 0x222A, 0x2283, 0x2287, 0x2284, 0x2282, 0x2286, 0x2208, 0x2209,
    0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A, 0x22C5, 0x00AC, 0x2227, 0x2228, 0x21D4,
    0x21D0, 0x21D1, 0x21D2, 0x21D3, 0x25CA, 0x2329, 0x00AE, 0x00A9, 0x2122, 0x2211, 0x239B, 0x239C,
    0x239D, 0x23A1, 0x23A2, 0x23A3, 0x23A7, 0x23A8, 0x23A9, 0x23AA, 0, 0x232A, 0x222B, 0x2320,
    0x23AE, 0x2321, 0x239E, 0x239F, 0x23A0, 0x23A4, 0x23A5, 0x23A6, 0x23AB, 0x23AC, 0x23AD, 0};

std::string FaceNameLower(const LOGFONT& lf)
{
    // A name that fills all LF_FACESIZE characters has no terminating zero, hence the bounded
    // length.
    std::string name(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    // tolower is undefined for negative values, which a plain char above 0x7F may have.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

} // namespace

char32_t Cp1252Char(uint8_t c) { return Cp1252ToUnicode(c); }

// Maps a byte of the Symbol face to Unicode: 0x61 is entry 0x41 of the table, 0x03B1, the small
// alpha. Control bytes below 0x20 have no entry and must not reach the subtraction; they and the
// zero entries fall back to Windows-1252.
char32_t SymbolChar(uint8_t c)
{
    if (c >= 0x20 && SymbolTable[c - 0x20] != 0) return SymbolTable[c - 0x20];
    return Cp1252Char(c);
}

// Encodes each code point in one to four bytes by its size: 0xE4 becomes C3 A4, and 0x20AC becomes
// E2 82 AC.
std::string Utf8(std::u32string_view text)
{
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Returns the one shared face for this combination. The faces are held by pointer and never
// removed, so the reference stays valid and TFontMetrics may keep its address. A face whose file
// could not be read is kept as well and not tried again.
const TFontFace& TFontFace::Get(TFamily family, bool bold, bool italic)
{
    static std::map<int, std::unique_ptr<TFontFace>> faces;
    // The style takes the values 0 to 3, so a factor of 4 per family keeps all keys distinct.
    const int key = static_cast<int>(family) * 4 + (bold ? 2 : 0) + (italic ? 1 : 0);
    auto& slot = faces[key];
    if (!slot) slot.reset(new TFontFace(family, bold, italic));
    return *slot;
}

TFontFace::TFontFace(TFamily family, bool bold, bool italic) : FaceFamily(family), IsBold(bold), IsItalic(italic)
{
    const char* base = family == TFamily::Serif ? "LiberationSerif" : family == TFamily::Mono ? "LiberationMono" : "LiberationSans";
    const char* style = bold && italic ? "-BoldItalic.ttf" : bold ? "-Bold.ttf" : italic ? "-Italic.ttf" : "-Regular.ttf";
    // The first directory with a readable file wins; a damaged file there leads on to the next
    // one.
    for (const char* dir : FontDirectories) {
        if (Read(std::string(dir) + base + style)) {
            break;
        }
    }
    // Without a file, Advance answers half an em for every character. The average matches that,
    // and the widest character is taken as a full em.
    if (!Loaded()) {
        ClassicAverageWidth = UnitsPerEm / 2;
        MaxAdvance = UnitsPerEm;
    }
}

const char* TFontFace::FamilyName() const
{
    switch (FaceFamily) {
    case TFamily::Serif: return "Liberation Serif";
    case TFamily::Mono: return "Liberation Mono";
    default: return "Liberation Sans";
    }
}

bool TFontFace::Read(const std::string& path)
{
    // Mapped, not read: a face file is some hundred kilobytes, looked at by every program's
    // start, and of it the reader needs the table directory and six small tables; only
    // their pages are read, where a copy would fill every page of it.
    const TDateiAbbild abbild(path);
    if (abbild.Daten().size() < 12) return false;
    const std::span<const uint8_t> d = abbild.Daten();
    std::map<std::string, std::pair<size_t, size_t>> tables;
    const unsigned count = U16(d, 4);
    for (unsigned i = 0; i < count; ++i) {
        // The table directory starts after a 12-byte header and has 16 bytes per record: tag,
        // checksum, offset, length. The third record, i = 2, is at byte 44.
        const size_t rec = 12 + 16 * i;
        if (rec + 16 > d.size()) return false;
        const std::string tag(reinterpret_cast<const char*>(&d[rec]), 4);
        const size_t off = U32(d, rec + 8), len = U32(d, rec + 12);
        // A table reaching past the end of the file marks a damaged font, and the whole file is
        // refused.
        if (off + len > d.size()) return false;
        tables[tag] = {off, len};
    }
    for (const char* need : {"head", "hhea", "hmtx", "cmap", "OS/2", "post"}) {
        if (!tables.count(need)) return false;
    }
    const size_t head = tables["head"].first, hhea = tables["hhea"].first, os2 = tables["OS/2"].first;
    const auto headDaten = d.subspan(head, tables["head"].second);
    const size_t post = tables["post"].first, hmtx = tables["hmtx"].first, cmap = tables["cmap"].first;
    UnitsPerEm = U16(d, head + 18);
    // Every later scaling divides by this value.
    if (UnitsPerEm == 0) return false;
    WinAscent = U16(d, os2 + 74);
    WinDescent = U16(d, os2 + 76);
    StrikeoutSize = I16(d, os2 + 26);
    StrikeoutPosition = I16(d, os2 + 28);
    UnderlinePosition = I16(d, post + 8);
    UnderlineThickness = I16(d, post + 10);
    const int hheaAscent = I16(d, hhea + 4), hheaDescent = I16(d, hhea + 6), lineGap = I16(d, hhea + 8);
    // The line gap counts only as far as the Windows cell does not already cover it. The hhea
    // descent is negative, so subtracting it adds its size. With a gap of 100, a Windows cell of
    // 2300 and hhea values of 1850 and -430 (2280 together), 80 units remain.
    ExternalGap = std::max(0, lineGap - ((WinAscent + WinDescent) - (hheaAscent - hheaDescent)));
    MaxAdvance = U16(d, hhea + 10);
    const unsigned metrics = U16(d, hhea + 34);
    // Each hmtx entry has four bytes, the advance and then the left side bearing, of which only
    // the advance is kept. The second condition stops at the end of the file when the announced
    // count is too large.
    for (unsigned g = 0; g < metrics && hmtx + 4 * g + 2 <= d.size(); ++g) Advances.push_back(U16(d, hmtx + 4 * g));
    if (Advances.empty()) return false;

    // The Unicode subtable of format 4 (the Basic Multilingual Plane is all Windows-1252 needs).
    size_t sub = 0;
    const unsigned subtables = U16(d, cmap + 2);
    // The Windows Unicode subtable (platform 3, encoding 1) is preferred and ends the search. A
    // platform 0 subtable is only remembered, in case no Windows one follows.
    for (unsigned i = 0; i < subtables; ++i) {
        const size_t rec = cmap + 4 + 8 * i;
        const unsigned platform = U16(d, rec), encoding = U16(d, rec + 2);
        const size_t off = cmap + U32(d, rec + 4);
        if (U16(d, off) == 4 && ((platform == 3 && encoding == 1) || platform == 0)) {
            sub = off;
            if (platform == 3) break;
        }
    }
    if (sub == 0) return false;
    const size_t subLength = U16(d, sub + 2);
    if (sub + subLength > d.size()) return false;
    const auto cmapDaten = d.subspan(sub, subLength);
    // Copied, because the mapping ends with this method while Glyph needs the bytes for as long as
    // the face lives.
    CmapData.assign(cmapDaten.begin(), cmapDaten.end());
    const unsigned segments = U16(CmapData, 6) / 2;
    // Four parallel arrays of 16-bit values follow the 14-byte header, with two padding bytes
    // after the first. For 3 segments they start at 14, 22, 28 and 34, and the data must hold at
    // least 40 bytes.
    const size_t ends = 14, starts = ends + 2 * segments + 2, deltas = starts + 2 * segments, ranges = deltas + 2 * segments;
    if (ranges + 2 * segments > CmapData.size()) return false;
    for (unsigned i = 0; i < segments; ++i) {
        // The last member is the position of the range offset itself, since the font counts that
        // offset from there.
        Segments.push_back({U16(CmapData, ends + 2 * i), U16(CmapData, starts + 2 * i), I16(CmapData, deltas + 2 * i),
                            U16(CmapData, ranges + 2 * i), ranges + 2 * i});
    }

    // The average width by the classic rule.
    long weighted = static_cast<long>(BlankWeight) * Advance(U' ');
    for (int i = 0; i < 26; ++i) weighted += static_cast<long>(LetterWeights[i]) * Advance(U'a' + i);
    ClassicAverageWidth = static_cast<int>(weighted / 1000);
    Head.assign(headDaten.begin(), headDaten.end());
    FilePath = path;
    return true;
}

// Finds the glyph index of a character, or 0, the font's glyph for missing characters. The
// segments are sorted by their end, so the first one ending at or after c is the only one that can
// contain it.
uint16_t TFontFace::Glyph(char32_t c) const
{
    if (c > 0xFFFF) return 0;
    for (const Segment& s : Segments) {
        if (c > s.end) continue;
        if (c < s.start) return 0;
        // The sum is meant modulo 65536, which the cast does: with a delta of -29, the letter A
        // (65) is glyph 36.
        if (s.rangeOffset == 0) return static_cast<uint16_t>(c + s.delta);
        // With 3 segments, the second has its range offset at byte 36; an offset of 4 puts the
        // glyph of its first character at byte 40, and each further character two bytes later.
        const uint16_t g = U16(CmapData, s.rangePos + s.rangeOffset + 2 * (c - s.start));
        return g == 0 ? 0 : static_cast<uint16_t>(g + s.delta);
    }
    return 0;
}

int TFontFace::Advance(char32_t c) const
{
    if (Advances.empty()) return UnitsPerEm / 2;
    const uint16_t g = Glyph(c);
    // The font may list fewer advances than glyphs; the glyphs after the last entry all share its
    // advance, as in a fixed-pitch face.
    return g < Advances.size() ? Advances[g] : Advances.back();
}

// Chooses the face by name first and by the pitch and family bits only for unknown names, then
// fills Tm in the units of lfHeight.
TFontMetrics::TFontMetrics(const LOGFONT& font) : Font(font)
{
    const std::string name = FaceNameLower(font);
    IsSymbol = name == "symbol";
    TFamily family = TFamily::Sans;
    if (name == "times new roman" || name == "times" || name == "liberation serif" || IsSymbol) {
        family = TFamily::Serif;
    } else if (name == "courier new" || name == "courier" || name == "liberation mono") {
        family = TFamily::Mono;
    } else if (name == "arial" || name == "ms sans serif" || name == "liberation sans" || name == "helvetica") {
        // Sans is already the default, but this branch keeps the known names away from the tests
        // below: Arial asked for with FIXED_PITCH must stay Sans.
        family = TFamily::Sans;
    } else if ((font.lfPitchAndFamily & 0xF0) == FF_ROMAN) {
        family = TFamily::Serif;
    } else if ((font.lfPitchAndFamily & 0xF0) == FF_MODERN || (font.lfPitchAndFamily & 0x03) == FIXED_PITCH) {
        family = TFamily::Mono;
    }
    FontFace = &TFontFace::Get(family, font.lfWeight >= FW_SEMIBOLD, font.lfItalic != 0);
    const TFontFace& f = *FontFace;
    const double cell = f.WinAscent + f.WinDescent; // [font design units]
    // A negative height is the em height itself: -20 gives an em of 20. A positive one is
    // converted from the cell: with 2000 units per em and a cell of 2500, a height of 20 gives an
    // em of 16.
    if (font.lfHeight < 0) {
        EmHeight = -static_cast<double>(font.lfHeight);
    } else {
        // A positive height asks for the cell; 0 asks for the default cell of 16 units.
        EmHeight = (font.lfHeight > 0 ? font.lfHeight : 16) * f.UnitsPerEm / cell;
    }
    const double scale = EmHeight / f.UnitsPerEm;
    auto units = [scale](double v) { return static_cast<int32_t>(std::lround(v * scale)); };
    std::memset(&Tm, 0, sizeof Tm);
    Tm.tmAscent = units(f.WinAscent);
    Tm.tmDescent = units(f.WinDescent);
    // The sum of the rounded parts, so that ascent and descent always add up to the height: 12.4
    // and 3.4 give 12 + 3 = 15, where rounding 15.8 would give 16.
    Tm.tmHeight = Tm.tmAscent + Tm.tmDescent;
    Tm.tmInternalLeading = std::max<int32_t>(0, Tm.tmHeight - static_cast<int32_t>(std::lround(EmHeight)));
    Tm.tmExternalLeading = units(f.ExternalGap);
    Tm.tmAveCharWidth = units(f.ClassicAverageWidth);
    Tm.tmMaxCharWidth = units(f.MaxAdvance);
    // Reports the weight of the face in use, not the requested one: 600 comes back as 700.
    Tm.tmWeight = f.Bold() ? FW_BOLD : FW_NORMAL;
    Tm.tmDigitizedAspectX = 96;
    Tm.tmDigitizedAspectY = 96;
    Tm.tmFirstChar = 0x20;
    Tm.tmLastChar = 0xFF;
    Tm.tmDefaultChar = 0x1F;
    Tm.tmBreakChar = 0x20;
    Tm.tmItalic = font.lfItalic ? 1 : 0;
    Tm.tmUnderlined = font.lfUnderline ? 1 : 0;
    Tm.tmStruckOut = font.lfStrikeOut ? 1 : 0;
    const uint8_t familyBits = family == TFamily::Serif ? FF_ROMAN : family == TFamily::Mono ? FF_MODERN : FF_SWISS;
    // GDI's TMPF_FIXED_PITCH bit is set for fonts of variable pitch, despite its name, so the Mono
    // family is the one without it.
    Tm.tmPitchAndFamily = static_cast<uint8_t>(familyBits | TMPF_VECTOR | TMPF_TRUETYPE |
                                               (family == TFamily::Mono ? 0 : TMPF_FIXED_PITCH));
    Tm.tmCharSet = IsSymbol ? SYMBOL_CHARSET : ANSI_CHARSET;
}

// Gives exactly one character per byte, so positions in the result match positions in the text.
std::u32string TFontMetrics::Decode(std::string_view text) const
{
    std::u32string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto b = static_cast<uint8_t>(c);
        out += IsSymbol ? SymbolChar(b) : Cp1252Char(b);
    }
    return out;
}

double TFontMetrics::Advance(char32_t c) const
{
    return FontFace->Advance(c) * EmHeight / FontFace->UnitsPerEm;
}

// Sums in whole design units and scales once, without rounding, so no error builds up over a long
// text.
double TFontMetrics::Width(std::u32string_view text) const
{
    long units = 0;
    for (char32_t c : text) units += FontFace->Advance(c);
    return units * EmHeight / FontFace->UnitsPerEm;
}

// The width of a byte string in whole units, with the same mapping as Decode but without building
// the string. It is rounded once at the end: 1000 design units at an em of 12 and 2048 units per
// em are 5.86, so 6. Adding up the extents of single characters can therefore give another result
// than the extent of the whole text.
int TFontMetrics::Extent(std::string_view text) const
{
    long units = 0;
    for (char c : text) {
        const auto b = static_cast<uint8_t>(c);
        units += FontFace->Advance(IsSymbol ? SymbolChar(b) : Cp1252Char(b));
    }
    return static_cast<int>(units * EmHeight / FontFace->UnitsPerEm + 0.5);
}

} // namespace gdi
