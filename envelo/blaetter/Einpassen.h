#pragma once
// A text fitted into its box on a page: on one line or wrapped at its spaces (and after a
// hyphen inside a word too wide for a line), in the device context's font or, when that is
// too large for the box, in the largest smaller size of it that fits.

#include "gdi/TDC.h"

#include <string>
#include <string_view>
#include <vector>

namespace einpassen {

inline constexpr int KleinsteSchrift = 10; // [page units] the smallest font height a text is fitted to
inline constexpr int Notschrift = 8;       // [page units] the smallest of a text on one line

// The lines of the text no wider than breite in the device context's font: broken at its
// spaces, and after a hyphen inside a word too wide for a line; a part still wider keeps a
// line of its own, or with zeichenweise is broken between its characters (Windows-1252).
std::vector<std::string> Umbrechen(TDC& dc, std::string_view text, int breite, bool zeichenweise);

// The text drawn inside r, aligned by format's DT_LEFT, DT_CENTER or DT_RIGHT, in the
// largest size of the device context's font at which it fits: einzeilig on one line centred in
// r's height (down to Notschrift) or, when a larger size fits so, wrapped; else wrapped from
// r's top (centred in r's height with DT_VCENTER) down to KleinsteSchrift; failing every size,
// at the smallest with its words broken between characters, clipped to r. A text that fits as
// it stands, a blank one and a box of no width are drawn as before. The font is kept.
void TextEinpassen(TDC& dc, std::string_view text, const TRect& r, unsigned format, bool einzeilig);

} // namespace einpassen
