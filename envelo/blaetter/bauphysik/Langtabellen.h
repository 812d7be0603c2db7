#pragma once
// What the long tables of the sheets share: the names of the component kinds the row
// formatters print, the texts of the edition in force, the number rule's threshold, rules
// drawn with the window's pens, and the row texts of a formatter put into the cells.

#include "blaetter/TDatenWindow.h"

#include "model/TTabellenzeilen.h"
#include "win/WinTypes.h"

#include <string>

class TProjekt;

namespace langtabellen {

// The kinds 0 to 8 of the component types (texts 7137 to 7145), read once.
const TArtnamen& BauteilartNamen();
// A text of the program's table.
std::string Tabellentext(UINT id);
// Text id plus the variant's two edition offsets; the base text where the table has none.
std::string Ausgabetext(const TProjekt& v, UINT id, bool zweiterVersatz = true);
// The number settings' "ExponentLimit".
double Grenze(const TDatenWindow& w);
// A line with the window's pen of width 1 (dick: 2); the DC's pen is kept.
void Linie(TDatenWindow& w, TDC& dc, int x1, int y1, int x2, int y2, bool dick = false);
// A rule across the table's columns [0, spalten) at y.
void Quer(TDatenWindow& w, TDC& dc, int y, int spalten, bool dick = false);
// The formatter's columns into the window's cell texts.
void Uebernehmen(TDatenWindow& w, const TTabellenzeile& z);
// The current variant of the window's project, none without.
TProjekt* Variante(const TDatenWindow& w);

} // namespace langtabellen
