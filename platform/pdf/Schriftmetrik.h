#pragma once
// The metrics of the two standard fonts, kept inside the PDF layer.

namespace pdf::detail {

struct TSchriftmetrik {
    const char* BaseFont; // the standard font's PDF name
    int Oberlaenge;       // ascender, the height of "d" [1/1000 of the text size]
    int Unterlaenge;      // descender, the depth of "p", negative [1/1000 of the text size]
    int Breite[256];      // advance width of each WinAnsiEncoding code [1/1000 of the text size]
};

extern const TSchriftmetrik HelveticaMetrik;
extern const TSchriftmetrik HelveticaBoldMetrik;

} // namespace pdf::detail
