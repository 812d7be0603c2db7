#pragma once
// datacore's own string table: the default names of new records, the labels of the
// drawings and printed tables and the plant descriptions. The script is compiled into the
// library and installed on first use, so that a program or test using datacore need not
// provide the texts.

#include "win/WinTypes.h"

#include <string>

// The handle that LoadString of platform/win takes for datacore's texts.
HINSTANCE DatacoreTexte();
// A text of datacore's table (Windows-1252), "" when missing.
std::string DatacoreText(UINT id);
