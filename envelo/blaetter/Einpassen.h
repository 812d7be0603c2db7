#pragma once
// A text fitted into its box on a page: on one line or wrapped at its spaces (and after a
// hyphen inside a word too wide for a line), in the device context's font or, when that is
// too large for the box, in the largest smaller size of it that fits.

#include "gdi/TDC.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace einpassen {

inline constexpr int KleinsteSchrift = 10; // [page units] the smallest font height a text is fitted to
inline constexpr int Notschrift = 8;       // [page units] the smallest of a text on one line

// The lines of the text no wider than breite in the device context's font: broken at its
// spaces, and after a hyphen inside a word too wide for a line; a part still wider keeps a
// line of its own, or with zeichenweise is broken between its characters (Windows-1252).
std::vector<std::string> Umbrechen(TDC& dc, std::string_view text, int breite, bool zeichenweise);

// The inner margin of a single line from its cell's vertical rules in the device context's
// font [logical units]: a third of the font's height, so that a text keeps off the rule whether
// it begins or ends with a blank or not. TextEinpassen and FormelEinpassen keep it on either
// side (a blank at the line's end counting towards it), a line set smaller to fit keeping the
// margin of its cell's font; a line too long for it even at Notschrift gives up what it lacks.
int Innenrand(TDC& dc);
// The margin of a line from the rule it is aligned to in the device context's font [logical
// units]: a right-aligned line (a figure) ends two blanks' width before its rule, as the sheets'
// figures always did, whether it brings its blanks or not; any other line keeps Innenrand.
int Ausrichtungsrand(TDC& dc, unsigned ausrichtung);

// The text drawn inside r, aligned by format's DT_LEFT, DT_CENTER or DT_RIGHT, in the
// largest size of the device context's font at which it fits: einzeilig on one line centred in
// r's height (down to Notschrift) or, when a larger size fits so, wrapped; else wrapped from
// r's top (centred in r's height with DT_VCENTER) down to KleinsteSchrift, and when nothing fits
// so, wrapped on down to Notschrift; failing every size, at Notschrift with its words broken
// between characters, clipped to r. A text that fits as
// it stands, a blank one and a box of no width are drawn as before. The font is kept.
void TextEinpassen(TDC& dc, std::string_view text, const TRect& r, unsigned format, bool einzeilig);

// Does the text fit on one line of that width [logical units] in the device context's font
// at Notschrift, the smallest TextEinpassen takes for one line? The font is kept.
bool PasstEinzeilig(TDC& dc, std::string_view text, int breite);

// Does TextEinpassen draw the text whole in r, on one line or wrapped at its spaces and
// hyphens, at Notschrift or larger (no word broken between characters, nothing cut)? The
// font is kept.
bool PasstGanz(TDC& dc, std::string_view text, const TRect& r);

// The lines of an address block of at most `zeilen` rows, each line given by its parts
// (" 12345", " Town"), which make the line one after the other: a line that does not fit on
// one line of that width (PasstEinzeilig) is given as its parts on lines of their own, each
// with one leading blank, while the block's rows suffice.
std::vector<std::string> Adresszeilen(TDC& dc, const std::vector<std::vector<std::string>>& teile, int breite,
                                      size_t zeilen);

// A label with symbols on one line in r, as formulas are written on the sheets: a "_" lowers
// what follows it, up to a blank or one of "/():*=+-<>'", as an index in a smaller size of the
// font; the words Psi, Delta, Theta, Phi and Sum standing at a word's start before an index, one
// of those separators or the end are the Greek letters of the Symbol face (Delta and Sum take the blank after
// them), "<=" and ">=" its relations, a "*" between two operands the raised dot. The run stands on
// the baseline a plain line of r takes, lifted only as far as its indices' ink needs to end above
// r's bottom; it is aligned by format's DT_LEFT,
// DT_CENTER or DT_RIGHT in the largest size of the font, down to Notschrift, at which it
// fits r's width. The font is kept. A text without such parts is drawn as TextEinpassen
// draws it on one line.
void FormelEinpassen(TDC& dc, std::string_view text, const TRect& r, unsigned format);

// The text in the pieces FormelEinpassen writes in the Symbol face (true: the face's character)
// and in the text's own font, for a writer that places its indices itself (a "_" stays as text).
std::vector<std::pair<std::string, bool>> Symbolstuecke(std::string_view text);

// Marks a formula inside a running paragraph for AbsatzZeichnen: the text between two marks is set
// in the notation of FormelEinpassen.
inline constexpr char Formelmarke = '\x1F';

// A fixed text of the string table with its symbols written in plain letters ("QP", "H'T", "Qh",
// "Qw", "Ve", "AN", "qi", "Qi", "eP", "Phi", "c_wirk" ...) as marked formulas of that notation
// (Q_P, H'_T, Q_h, Q_W, V_e, A_N, q_i ...), a " * " between figures and symbols as " \xB7 ". Only
// whole words count; the parts given in `schonen` (names a user typed) stay as they are.
std::string SymboleSetzen(std::string_view text, const std::vector<std::string>& schonen = {});

// A paragraph broken at its spaces and line breaks as DrawText with DT_WORDBREAK breaks it, in
// the device context's font and its lines' height, from r's top left; its marked formulas set
// with their indices lowered in the smaller size and the Greek letters of the Symbol face. With
// messen it only sets r's right and bottom to what it takes (as DT_CALCRECT). A text without a
// mark is DrawText's. The font is kept; gives the paragraph's height.
int AbsatzZeichnen(TDC& dc, std::string_view text, TRect& r, bool messen);

} // namespace einpassen
