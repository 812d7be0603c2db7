#pragma once
// The calculation program's texts: its string table by number, the message boxes made of
// them, and the file-system path of a Windows-1252 text and back.

#include "win/WinTypes.h"

#include <string>

// A text of the program's string table (Windows-1252), "" when missing.
std::string Text(UINT id);
// The text with one "%s" (or "%d") replaced, as the message boxes show it.
std::string TextMit(UINT id, const std::string& einsetzen);
// The message box with texts of the string table, owned by a window handle.
int Meldung(HWND owner, UINT text, UINT caption, UINT type);

// The file-system path of a Windows-1252 text and back.
std::string AlsPfad(const std::string& cp1252);
std::string AlsText(const std::string& pfad);
