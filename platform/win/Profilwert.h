#pragma once
// How a value stands on its line of a profile (INI) file, for every writer of such files.

#include <string>
#include <string_view>

// The text a value is written as, so that it stays on its key's line and a read gives it
// back as it was: a line break becomes a blank, and a value with blanks at either end or
// enclosed in quotes goes within one more pair of double quotes.
std::string ProfilWert(std::string_view wert);
// The same into `zeile`, which keeps its storage (for writers of many values).
void ProfilWert(std::string_view wert, std::string& zeile);
