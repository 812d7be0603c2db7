#pragma once
// Text forms of INI values: colours, pens, fonts and integer lists. Each Make writes
// the text that its Parse reads back.
//
// Colours, pens and fonts are read all or nothing: a text with a missing, malformed or
// out-of-range field returns false and leaves every output as it was, so callers that
// start from the current or default values keep them. Integer lists read field by
// field: a field that the text does not hold, or that is no number, counts as 0.
//
// The Make forms without a size write into a buffer the caller guarantees to be large
// enough and return the length; the forms with a size write nothing but an empty text
// and return -1 when the whole text does not fit, since a cut INI value would read
// back as different numbers.

#include "gdi/GdiRecords.h"
#include "gdi/Geometry.h"

#include <cstddef>

// "r,g,b", each 0 to 255.
bool ProfileParseColors(const char* text, int* red, int* green, int* blue);
int ProfileMakeColors(char* dest, COLORREF colour);
int ProfileMakeColors(char* dest, size_t size, COLORREF colour);

// "width,style": the width goes to lopnWidth.x, the style to lopnStyle.
bool ProfileParseLine(const char* text, LOGPEN& pen);
int ProfileMakeLine(char* dest, const LOGPEN& pen);
int ProfileMakeLine(char* dest, size_t size, const LOGPEN& pen);

// "%d,%d,%d,%d,%d,%u,%u,%u,%u,%u,%u,%u,%u,%s,%u,%u,%u": height, width, escapement,
// orientation, weight, italic, underline, strike-out, character set, output precision,
// clip precision, quality, pitch and family, face name, red, green, blue. The face name
// is everything between the thirteenth comma and the last three fields, blanks
// included; it must fit the record's face field.
bool ProfileParseFont(const char* text, LOGFONT& font, unsigned long* colour);
int ProfileMakeFont(char* dest, const LOGFONT& font, COLORREF colour);
int ProfileMakeFont(char* dest, size_t size, const LOGFONT& font, COLORREF colour);

// count comma-separated decimal numbers; returns how many the text held.
unsigned ProfileParseIntegers(const char* text, int* values, unsigned count);
int ProfileMakeIntegers(char* dest, const int* values, unsigned count);
int ProfileMakeIntegers(char* dest, size_t size, const int* values, unsigned count);

unsigned ProfileParseLongIntegers(const char* text, long* values, unsigned count);
int ProfileMakeLongIntegers(char* dest, const long* values, unsigned count);
int ProfileMakeLongIntegers(char* dest, size_t size, const long* values, unsigned count);

// "left,top,right,bottom" (a window's rectangle in screen coordinates), read all or
// nothing: a text without exactly four integers returns false and leaves the rectangle.
bool ProfileParseRectangle(const char* text, TRect& rect);
int ProfileMakeRectangle(char* dest, const TRect& rect);
int ProfileMakeRectangle(char* dest, size_t size, const TRect& rect);
