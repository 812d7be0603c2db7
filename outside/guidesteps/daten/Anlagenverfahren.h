#pragma once
// The names of the plant procedures by their codes, as every list and page shows them.

#include <string>

// Number of plant procedure codes (0 to 7).
inline constexpr int AnzahlAnlagenverfahren = 8;

// The name of plant procedure `code`; a code outside 0 to 7 is named by its number.
std::string Anlagenverfahrensname(int code);
