#pragma once
// The texts of the requirements page of the project sheet (TDatenWindow::AnforderungenZeichnen)
// as the page assembles them from the string table and the variant.

#include "win/WinTypes.h"

#include <string>
#include <vector>

class TProjekt;

namespace anforderungsseite {

// The text with each "%s" replaced by the name and each "%%" by '%'; every other character,
// a lone '%' among them, stays as it is.
std::string Ausfuellen(const std::string& text, const std::string& name);
// The building's name by its status, measure, use and new-building variant.
std::string Gebaeudename(const TProjekt& v);
// The explanatory paragraph of the proof kind (empty for a kind outside 0 to 15 without the
// simplified procedure).
std::string Erlaeuterung(const TProjekt& v, int art);
// The verdict paragraph (empty for the A/Ve procedure without construction measures): the
// overall verdict with what failed or what is missing, each check named as the table above
// judges it.
std::string Urteil(const TProjekt& v, int art);

// Every text that Ausfuellen fills, with the number of names it takes, in all three editions.
struct TFormattext {
    UINT Nummer;
    int Namen;
};
std::vector<TFormattext> Formattexte();

} // namespace anforderungsseite
