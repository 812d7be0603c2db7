/*
 * Converts text between Windows-1252 and UTF-8 and folds the case of single Windows-1252 bytes.
 * Both directions go through Unicode code points and share one table for the bytes 0x80 to 0x9F,
 * read by index one way and searched the other. Bytes outside that range equal their code point.
 * Decoding UTF-8 never fails as a whole: what cannot be kept turns into '?' and reading goes on
 * behind it.
 */
#include "win/Codepage1252.h"

#include <cstdint>

namespace {

// Unicode of the bytes 0x80 to 0x9F; the rest of the upper half is Latin-1.
constexpr char32_t Oben[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t ZuUnicode(unsigned char b) { return Cp1252ToUnicode(b); }

// Gives -1 for a character without a byte. U+20AC is found at index 0 and gives 0x80; U+0081
// stands in the table and gives 0x81, but U+0080 does not and gives -1.
int ZuCp1252(char32_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return int(u);
    for (int i = 0; i < 32; ++i)
        if (Oben[i] == u) return 0x80 + i;
    return -1;
}

// Writes at most three bytes, enough up to U+FFFF and so for every value of the table. U+20AC
// becomes E2 82 AC.
void Utf8Anhaengen(std::string& out, char32_t u)
{
    if (u < 0x80) {
        out += char(u);
    } else if (u < 0x800) {
        out += char(0xC0 | (u >> 6));
        out += char(0x80 | (u & 0x3F));
    } else {
        out += char(0xE0 | (u >> 12));
        out += char(0x80 | ((u >> 6) & 0x3F));
        out += char(0x80 | (u & 0x3F));
    }
}

} // namespace

char32_t Cp1252ToUnicode(unsigned char b)
{
    return (b >= 0x80 && b < 0xA0) ? Oben[b - 0x80] : char32_t(b);
}

std::string Cp1252ToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (char c : text) Utf8Anhaengen(out, ZuUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::string Utf8ToCp1252(std::string_view text)
{
    std::string out;
    // Enough for the whole result, since no step writes more bytes than it reads.
    out.reserve(text.size());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        // A run of ASCII in one piece: the program's texts are nearly all ASCII.
        size_t ende = i;
        while (ende < n && static_cast<unsigned char>(text[ende]) < 0x80) ++ende;
        if (ende > i) {
            out.append(text.data() + i, ende - i);
            i = ende;
            continue;
        }
        const unsigned char b = static_cast<unsigned char>(text[i]);
        // Length and lowest valid value of the sequence; anything else is one broken byte.
        int laenge = 0;
        char32_t u = 0, minimum = 0;
        // C0 and C1 are left out because they could only begin overlong forms of ASCII characters.
        if (b >= 0xC2 && b <= 0xDF) { laenge = 2; u = b & 0x1F; minimum = 0x80; }
        else if (b >= 0xE0 && b <= 0xEF) { laenge = 3; u = b & 0x0F; minimum = 0x800; }
        else if (b >= 0xF0 && b <= 0xF4) { laenge = 4; u = b & 0x07; minimum = 0x10000; }
        int gelesen = 1;
        if (laenge) {
            // Stops before the first byte that is no continuation, so E2 82 41 gives '?' and then
            // still A.
            while (gelesen < laenge && i + gelesen < n &&
                   (static_cast<unsigned char>(text[i + gelesen]) & 0xC0) == 0x80) {
                u = (u << 6) | (static_cast<unsigned char>(text[i + gelesen]) & 0x3F);
                ++gelesen;
            }
        }
        // The minimum catches overlong forms: E0 80 AF decodes to 0x2F, below 0x800, and becomes
        // one '?'.
        if (laenge == 0 || gelesen < laenge || u < minimum || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) {
            out += '?';
            // gelesen is at least 1, so the loop moves on even after a stray byte.
            i += gelesen;
            continue;
        }
        const int c = ZuCp1252(u);
        out += c < 0 ? '?' : char(c);
        i += laenge;
    }
    return out;
}

unsigned char Cp1252ToLower(unsigned char c)
{
    if (c >= 'A' && c <= 'Z') return c + 0x20;
    // 0xD7 is the multiplication sign, no letter. The range ends before 0xDF (ß), which would
    // otherwise turn into 0xFF (ÿ).
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    switch (c) {
    case 0x8A: return 0x9A; // Š
    case 0x8C: return 0x9C; // Œ
    case 0x8E: return 0x9E; // Ž
    case 0x9F: return 0xFF; // Ÿ
    default: return c;
    }
}

unsigned char Cp1252ToUpper(unsigned char c)
{
    if (c >= 'a' && c <= 'z') return c - 0x20;
    // 0xF7 is the division sign. 0xFF needs its own case below, as subtracting 0x20 would make it
    // ß; ß itself stays unchanged.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    switch (c) {
    case 0x9A: return 0x8A;
    case 0x9C: return 0x8C;
    case 0x9E: return 0x8E;
    case 0xFF: return 0x9F;
    default: return c;
    }
}
