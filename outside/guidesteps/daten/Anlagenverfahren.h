#pragma once
// The names of the plant procedures by their codes, as every list and page shows them.

#include <string>

// Number of plant procedure codes (0 to 7).
inline constexpr int AnzahlAnlagenverfahren = 8;

// The procedure a new project starts in: the detailed procedure of DIN V 4701-10, which
// computes with what ships (the diagram and table procedures need tables that do not).
inline constexpr int kNeuesProjektAnlagenverfahren = 2;

// The name of plant procedure `code`; a code outside 0 to 7 is named by its number.
std::string Anlagenverfahrensname(int code);
