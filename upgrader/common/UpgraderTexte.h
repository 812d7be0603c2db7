#pragma once
// The upgrade's own string table, compiled into the library and installed on first use, so
// that a program or test reading old files need not provide the texts.

#include "win/WinTypes.h"

#include <string>

namespace upgrade {

// The handle that LoadString of platform/win takes for the upgrade's texts.
HINSTANCE Texte();
// A text of the upgrade's table (Windows-1252), "" when missing.
std::string Text(UINT id);

} // namespace upgrade
