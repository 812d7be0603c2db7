#pragma once
// The data wizard of the heat-demand certificate over a variant: it shows the variant's
// certificate data, takes the user's edits back into it and answers true when the user
// confirmed; `geaendert` says whether data changed. Unset while the program has none; the
// certificate command then stays disabled. Tests install a stand-in.

#include "win/WinTypes.h"

#include <functional>
#include <string>

class TProjekt;

using TEBAusweisAssistent =
    std::function<bool(TProjekt& variante, const std::string& hilfe, HWND besitzer, bool& geaendert)>;
TEBAusweisAssistent& EBAusweisAssistent();
