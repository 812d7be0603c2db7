#pragma once
// The notation of formula labels on the printed pages, one for every page: a "_" lowers what
// follows it, up to a blank, a multiplication sign or one of "/():*=+-<>'", as an index in a smaller size of the
// font; the words Psi, Delta, Theta, Phi and Sum standing at a word's start (or after a "+") before an index, one
// of those separators or the end are the Greek letters of the Symbol face (Delta and Sum take
// the blank after them), "<=" and ">=" its relations, a "*" between two operands the raised dot. Only for fixed labels, never for a text a
// user typed.

#include "gdi/GdiObjects.h"
#include "gdi/TDC.h"

#include <string>
#include <string_view>
#include <vector>

namespace formelsatz {

enum class TArt { Text, Index, Griechisch };
struct TStueck {
    std::string Text; // Windows-1252, or the Symbol face's byte
    TArt Art;
};

// The label's pieces in their order; a text without such parts is one Text piece.
std::vector<TStueck> Stuecke(std::string_view text);

// The three fonts of a label at a height [logical units] of the base font: the text's, the
// index's (six sevenths, at least 6) and the Symbol face's.
struct Schriften {
    Schriften(const TFont& grund, int hoehe);
    const TFont& Von(TArt a) const;
    TFont Text, Index, Griechisch;
};

// How far an index's baseline lies below the text's, for the text's metrics.
int Senkung(const TEXTMETRIC& text);
// The pieces' width in their fonts (the device context's font changes).
int Breite(TDC& dc, const std::vector<TStueck>& teile, const Schriften& s);
// The pieces one after the other from x on the text's baseline, indices lowered; blank pieces
// only advance (the device context's font changes).
void Schreiben(TDC& dc, const std::vector<TStueck>& teile, const Schriften& s, int x, int basis);

} // namespace formelsatz
