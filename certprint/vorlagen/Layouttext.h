#pragma once
// The pre-printed texts of a template's layout description: UTF-8, with "_{...}" setting what
// the braces hold as an index ("A_{N}", "H'_{T}"), lowered and smaller as the sheets' formulas
// draw them. Nothing else is markup, so an underscore or a brace standing alone stays a
// letter.

#include "pdf/TPdfDokument.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace layouttext {

struct TStueck {
    std::string Text; // Windows-1252
    bool Index = false;
};

// The text's pieces in their order; none for an index left open, an empty one or one inside
// an index.
std::optional<std::vector<TStueck>> Stuecke(std::string_view utf8);
// The text without its markup (Windows-1252).
std::string Klartext(const std::vector<TStueck>& stuecke);

// The size [pt] of an index to a text of `groesse`: six sevenths, at least 6 (never larger than
// the text), as the sheets set them.
double Indexgroesse(double groesse);
// How far an index's baseline lies below the text's [mm].
double Senkung(double groesse);

// The pieces' width [mm] in the selected font at `groesse` [pt]; the text size changes.
double Breite(pdf::TPdfDokument& d, const std::vector<TStueck>& stuecke, double groesse);
// The pieces on the baseline at y [mm], from x on or (rechts) ending at x, in the selected
// font; the alignment is left at 0 and the size at `groesse`. Whether every piece was drawn.
bool Zeichnen(pdf::TPdfDokument& d, const std::vector<TStueck>& stuecke, double x, double y, double groesse,
              bool rechts);

} // namespace layouttext
