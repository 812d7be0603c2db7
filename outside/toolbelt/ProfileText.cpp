/*
 * Converts colours, pens, fonts, rectangles and integer lists to and from comma-separated text.
 * When reading, Felder cuts the text into views, Ganzzahl checks each number against its range,
 * and the record readers assign their outputs only after every needed field has passed. When
 * writing, a helper builds the whole text as a std::string, and one of the two Ausgeben overloads
 * copies it into the caller's buffer. The fields are views into the caller's text, which must stay
 * unchanged while a reader works on them. No state is kept between calls.
 */
#include "toolbelt/ProfileText.h"

#include <charconv>
#include <cstdarg>
#include <climits>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Splits at every comma and keeps empty fields, so "1,,2" gives three fields and "1," gives two. A
// null text gives no field, an empty text one empty field. The views carry no terminator and must
// be read by their length.
std::vector<std::string_view> Felder(const char* text)
{
    std::vector<std::string_view> felder;
    if (!text)
        return felder;
    std::string_view rest(text);
    for (;;) {
        size_t komma = rest.find(',');
        // Without a further comma, komma is npos and substr takes the whole rest as the last
        // field.
        felder.push_back(rest.substr(0, komma));
        if (komma == std::string_view::npos)
            break;
        rest.remove_prefix(komma + 1);
    }
    return felder;
}

// A decimal integer, blanks around it allowed, within [min, max].
std::optional<long long> Ganzzahl(std::string_view feld, long long min, long long max)
{
    while (!feld.empty() && (feld.front() == ' ' || feld.front() == '\t'))
        feld.remove_prefix(1);
    while (!feld.empty() && (feld.back() == ' ' || feld.back() == '\t'))
        feld.remove_suffix(1);
    // from_chars accepts a leading minus but no plus, so the plus is dropped first.
    if (!feld.empty() && feld.front() == '+')
        feld.remove_prefix(1);
    if (feld.empty())
        return std::nullopt;
    long long wert = 0;
    auto [ende, fehler] = std::from_chars(feld.data(), feld.data() + feld.size(), wert);
    // The conversion must end exactly at the end of the field, otherwise "12abc" would pass as 12.
    // A number too large even for long long arrives here as an error code.
    if (fehler != std::errc() || ende != feld.data() + feld.size() || wert < min || wert > max)
        return std::nullopt;
    return wert;
}

// A null dest copies nothing and still returns the length, without the terminator.
int Ausgeben(char* dest, const std::string& text)
{
    if (dest)
        std::memcpy(dest, text.c_str(), text.size() + 1);
    return static_cast<int>(text.size());
}

int Ausgeben(char* dest, size_t size, const std::string& text)
{
    if (!dest || size == 0)
        return -1;
    // The terminator needs room too: "12,34" has five characters and fits from size 6 on. With
    // size 5 dest becomes empty and the result is -1.
    if (text.size() + 1 > size) {
        dest[0] = '\0';
        return -1;
    }
    std::memcpy(dest, text.c_str(), text.size() + 1);
    return static_cast<int>(text.size());
}

// The attribute lets the compiler check the arguments against the format. It stands on a separate
// declaration because GCC does not take it in this place on a definition.
std::string Drucken(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Drucken(const char* format, ...)
{
    char puffer[256];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(puffer, sizeof puffer, format, args);
    va_end(args);
    // vsnprintf returns the length the full text would have had, which can exceed the buffer, so
    // the length is limited to the 255 characters actually stored.
    return n > 0 ? std::string(puffer, static_cast<size_t>(n) < sizeof puffer ? n : sizeof puffer - 1) : std::string();
}

std::string Farbtext(COLORREF c)
{
    return Drucken("%u,%u,%u", GetRValue(c), GetGValue(c), GetBValue(c));
}

// Only the x part of the width is written, matching ProfileParseLine, which sets only that part.
std::string Linientext(const LOGPEN& pen)
{
    return Drucken("%d,%u", pen.lopnWidth.x, pen.lopnStyle);
}

std::string Schrifttext(const LOGFONT& f, COLORREF c)
{
    // strnlen keeps the read inside the array even if the name fills it without a terminator. The
    // limit equals the longest name ProfileParseFont accepts.
    std::string name(f.lfFaceName, strnlen(f.lfFaceName, LF_FACESIZE - 1));
    return Drucken("%d,%d,%d,%d,%d,%u,%u,%u,%u,%u,%u,%u,%u,%s,%u,%u,%u", f.lfHeight, f.lfWidth, f.lfEscapement,
                   f.lfOrientation, f.lfWeight, f.lfItalic, f.lfUnderline, f.lfStrikeOut, f.lfCharSet,
                   f.lfOutPrecision, f.lfClipPrecision, f.lfQuality, f.lfPitchAndFamily, name.c_str(), GetRValue(c),
                   GetGValue(c), GetBValue(c));
}

// Always fills all count values, and ignores fields beyond them. "7,x,9" with count 4 gives 7, 0,
// 9, 0 and returns 2; only the return value hints that a 0 was not read from the text.
template <typename T>
unsigned ListeLesen(const char* text, T* values, unsigned count, long long min, long long max)
{
    if (!values)
        return 0;
    std::vector<std::string_view> felder = Felder(text);
    unsigned gelesen = 0;
    for (unsigned i = 0; i < count; ++i) {
        std::optional<long long> wert;
        if (i < felder.size())
            wert = Ganzzahl(felder[i], min, max);
        // The callers pass the limits of T as min and max, so the cast loses nothing.
        values[i] = wert ? static_cast<T>(*wert) : T(0);
        if (wert)
            ++gelesen;
    }
    return gelesen;
}

// Null values or a count of 0 give an empty text, which the sized Ausgeben reports as length 0,
// not as -1.
template <typename T>
std::string Listentext(const T* values, unsigned count)
{
    std::string text;
    if (!values)
        return text;
    for (unsigned i = 0; i < count; ++i) {
        if (i)
            text += ',';
        text += std::to_string(values[i]);
    }
    return text;
}

} // namespace

bool ProfileParseColors(const char* text, int* red, int* green, int* blue)
{
    std::vector<std::string_view> felder = Felder(text);
    // The size is checked before the fields are indexed. Fields after the third are ignored.
    if (felder.size() < 3 || !red || !green || !blue)
        return false;
    auto r = Ganzzahl(felder[0], 0, 255), g = Ganzzahl(felder[1], 0, 255), b = Ganzzahl(felder[2], 0, 255);
    if (!r || !g || !b)
        return false;
    *red = static_cast<int>(*r);
    *green = static_cast<int>(*g);
    *blue = static_cast<int>(*b);
    return true;
}

int ProfileMakeColors(char* dest, COLORREF colour) { return Ausgeben(dest, Farbtext(colour)); }
int ProfileMakeColors(char* dest, size_t size, COLORREF colour) { return Ausgeben(dest, size, Farbtext(colour)); }

bool ProfileParseLine(const char* text, LOGPEN& pen)
{
    std::vector<std::string_view> felder = Felder(text);
    if (felder.size() < 2)
        return false;
    // long long holds both upper limits, so the range check works before the value is narrowed. A
    // negative width is refused.
    auto breite = Ganzzahl(felder[0], 0, INT32_MAX);
    auto stil = Ganzzahl(felder[1], 0, UINT32_MAX);
    if (!breite || !stil)
        return false;
    pen.lopnWidth.x = static_cast<int32_t>(*breite);
    pen.lopnStyle = static_cast<uint32_t>(*stil);
    return true;
}

int ProfileMakeLine(char* dest, const LOGPEN& pen) { return Ausgeben(dest, Linientext(pen)); }
int ProfileMakeLine(char* dest, size_t size, const LOGPEN& pen) { return Ausgeben(dest, size, Linientext(pen)); }

// Reads from both ends: thirteen numbers from the front, three colour parts from the back, and
// whatever lies between is the face name. That is why a name may contain commas without shifting
// the colour.
bool ProfileParseFont(const char* text, LOGFONT& font, unsigned long* colour)
{
    std::vector<std::string_view> felder = Felder(text);
    // 13 numbers, one name and 3 colour parts make 17. With fewer fields the name would overlap
    // the numbers.
    if (felder.size() < 17)
        return false;
    long long zahlen[13];
    for (int i = 0; i < 13; ++i) {
        // The first five fields go to signed 32-bit members, the other eight to single bytes.
        auto wert = i < 5 ? Ganzzahl(felder[i], INT32_MIN, INT32_MAX) : Ganzzahl(felder[i], 0, 255);
        if (!wert)
            return false;
        zahlen[i] = *wert;
    }
    const size_t n = felder.size();
    auto r = Ganzzahl(felder[n - 3], 0, 255), g = Ganzzahl(felder[n - 2], 0, 255), b = Ganzzahl(felder[n - 1], 0, 255);
    if (!r || !g || !b)
        return false;
    // A face name with commas in it spans several fields.
    const char* nameAnfang = felder[13].data();
    // All views point into the same text, so the distance between them includes the commas. With
    // "A,B" as the name there are 18 fields; the name then runs from the start of field 13 to the
    // end of field 14.
    std::string_view name(nameAnfang, static_cast<size_t>(felder[n - 4].data() + felder[n - 4].size() - nameAnfang));
    // One character stays reserved for the terminator. A longer name is refused, not cut.
    if (name.size() > LF_FACESIZE - 1)
        return false;

    font.lfHeight = static_cast<int32_t>(zahlen[0]);
    font.lfWidth = static_cast<int32_t>(zahlen[1]);
    font.lfEscapement = static_cast<int32_t>(zahlen[2]);
    font.lfOrientation = static_cast<int32_t>(zahlen[3]);
    font.lfWeight = static_cast<int32_t>(zahlen[4]);
    font.lfItalic = static_cast<uint8_t>(zahlen[5]);
    font.lfUnderline = static_cast<uint8_t>(zahlen[6]);
    font.lfStrikeOut = static_cast<uint8_t>(zahlen[7]);
    font.lfCharSet = static_cast<uint8_t>(zahlen[8]);
    font.lfOutPrecision = static_cast<uint8_t>(zahlen[9]);
    font.lfClipPrecision = static_cast<uint8_t>(zahlen[10]);
    font.lfQuality = static_cast<uint8_t>(zahlen[11]);
    font.lfPitchAndFamily = static_cast<uint8_t>(zahlen[12]);
    // Clearing the whole field supplies the terminator and removes the rest of a longer earlier
    // name.
    std::memset(font.lfFaceName, 0, sizeof font.lfFaceName);
    std::memcpy(font.lfFaceName, name.data(), name.size());
    // A caller may pass null if it does not want the colour, but the text must still hold a valid
    // one.
    if (colour)
        *colour = RGB(static_cast<unsigned>(*r), static_cast<unsigned>(*g), static_cast<unsigned>(*b));
    return true;
}

int ProfileMakeFont(char* dest, const LOGFONT& font, COLORREF colour)
{
    return Ausgeben(dest, Schrifttext(font, colour));
}
int ProfileMakeFont(char* dest, size_t size, const LOGFONT& font, COLORREF colour)
{
    return Ausgeben(dest, size, Schrifttext(font, colour));
}

unsigned ProfileParseIntegers(const char* text, int* values, unsigned count)
{
    return ListeLesen(text, values, count, INT_MIN, INT_MAX);
}
int ProfileMakeIntegers(char* dest, const int* values, unsigned count)
{
    return Ausgeben(dest, Listentext(values, count));
}
int ProfileMakeIntegers(char* dest, size_t size, const int* values, unsigned count)
{
    return Ausgeben(dest, size, Listentext(values, count));
}

unsigned ProfileParseLongIntegers(const char* text, long* values, unsigned count)
{
    // The width of long depends on the platform; Ganzzahl works in long long, which covers either.
    return ListeLesen(text, values, count, LONG_MIN, LONG_MAX);
}
int ProfileMakeLongIntegers(char* dest, const long* values, unsigned count)
{
    return Ausgeben(dest, Listentext(values, count));
}
int ProfileMakeLongIntegers(char* dest, size_t size, const long* values, unsigned count)
{
    return Ausgeben(dest, size, Listentext(values, count));
}

bool ProfileParseRectangle(const char* text, TRect& rect)
{
    std::vector<std::string_view> felder = Felder(text);
    // Surplus fields are refused here, whereas colours and pens ignore them.
    if (felder.size() != 4)
        return false;
    std::optional<long long> w[4];
    // The assignment inside the condition stops at the first bad field, before rect is touched.
    for (int i = 0; i < 4; ++i)
        if (!(w[i] = Ganzzahl(felder[i], INT_MIN, INT_MAX)))
            return false;
    rect = TRect(static_cast<int>(*w[0]), static_cast<int>(*w[1]), static_cast<int>(*w[2]), static_cast<int>(*w[3]));
    return true;
}

namespace {
// The order of the four values must match the constructor arguments in ProfileParseRectangle, or a
// stored rectangle would read back with its edges exchanged.
std::string Rechtecktext(const TRect& r)
{
    const int werte[4] = {r.left, r.top, r.right, r.bottom};
    return Listentext(werte, 4);
}
} // namespace

int ProfileMakeRectangle(char* dest, const TRect& rect) { return Ausgeben(dest, Rechtecktext(rect)); }
int ProfileMakeRectangle(char* dest, size_t size, const TRect& rect) { return Ausgeben(dest, size, Rechtecktext(rect)); }
