#pragma once
// A climate factor as the lookups and the grid give it: a text read without the locale, and
// the one notice naming the periods whose factor the data lack.

#include "certdesk/verbrauchausweis/Verbrauchausweisdaten.h"

#include "win/WinTypes.h"

#include <optional>
#include <string>
#include <vector>

// The factor of a text, with a decimal point or comma ("1.05", "1,05"); none for a text that
// is no number or a factor outside 0.5 to 2.0, which no climate of a year gives.
std::optional<double> KlimafaktorLesen(const std::string& text);

struct TZeitraum {
    TDatum Von, Bis;
};
// One message listing the periods whose climate factor was not found and is 1.0 now; nothing
// when the list is empty.
void FehlendeKlimafaktorenMelden(HWND owner, const std::vector<TZeitraum>& zeitraeume);
