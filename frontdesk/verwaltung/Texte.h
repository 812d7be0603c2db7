#pragma once
// The launcher's texts: its string table by number and the message boxes made of them.

#include "win/WinTypes.h"

#include <initializer_list>
#include <string>

// A text of the launcher's table (Windows-1252), "" when missing.
std::string Text(UINT id);
// The text with its "%s" (or "%d") places filled in order.
std::string TextMit(UINT id, std::initializer_list<std::string> einsetzen);
// A message box of two texts of the table.
int Meldung(HWND owner, UINT text, UINT caption, UINT type);
// The launcher's table from its resources (the embedded script), once at start.
void FrontdeskTexteLaden();
