#pragma once
// What the plant assessment pages share: a cell written from a text, numbers through the
// sheet's separators, the rules and boxes of their grids, and the carriers' names.

#include "blaetter/TDatenWindow.h"

#include "gdi/GdiObjects.h"
#include "gdi/TDC.h"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace anlagen {

inline constexpr int Links = 0, Rechts = 1, Mitte = 2; // alignment of a cell's text
inline constexpr double Tabelleneinheit = 0.1945945945945946; // column unit per printable width (36/185)

// The cell font of the sheets: Arial Narrow 14 of the weight.
TFont Zellenschrift(int gewicht);
// The row of the calculation sheets' tables: the cells' font from the top of its capitals to
// the bottom of a lowered index's comma, with a unit to either rule [page units].
inline constexpr int Zeilenhoehe = 16;
// The areas of a kind the plant counts and the sheets show: all of them, or the first
// when the kind is not divided (modus 0).
template <class Liste> unsigned Bereichsanzahl(const Liste& liste, int modus)
{
    const unsigned n = liste.GetItemsInContainer();
    return modus == 0 ? (n < 1 ? n : 1u) : n;
}

// The text into the buffer of the cell's first column, then the cell on one line
// (columns a to b, rows zeile to zeile + spanne).
void Zelle(TDatenWindow& w, TDC& dc, int a, int b, int zeile, int spanne, int ausrichtung, std::string_view text);
// The same, wrapped 5 units inside the column rules and 1 inside the row rules, fitted into
// the cell (einpassen::TextEinpassen).
void Umbruchzelle(TDatenWindow& w, TDC& dc, int a, int b, int zeile, int spanne, std::string_view text);
// One number in a printf format ("%3.2lf", ...) with the sheet's separators.
std::string Zahl(const char* format, double wert);
// A text field of a record, which need not end inside its field.
template <size_t N> std::string Feld(const char (&f)[N]) { return std::string(f, strnlen(f, N)); }

// Rules from point to point and a closed box (four strokes from its top-left corner), in
// the device context's pen.
void Waagrecht(TDC& dc, int y, int x1, int x2);
void Senkrecht(TDC& dc, int x, int y1, int y2);
void Kasten(TDC& dc, int x1, int y1, int x2, int y2);

// The first part of each further page of the plant description: 2, 4, ... 18 while that
// part holds text; the first empty one ends the description.
std::vector<int> Folgeseiten(const std::vector<std::string>& teile);

// The carrier's name (9501 + code) and short name (9601 + code, -1 solar); "" for a code
// without a text.
std::string Traegername(int code);
std::string Traegerkurzname(int code);

} // namespace anlagen
