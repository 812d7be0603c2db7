#pragma once
// What the program opens through the desktop: documents by their file type (the shell's
// "open"), the help file, a calculator. Nothing here waits for the program it starts.

#include "win/WinTypes.h"

#include <functional>
#include <string>

// Opens the file with the program the desktop associates with its type; false when the
// file does not exist or the desktop has no program for it.
bool DokumentOeffnen(const std::string& pfad);

// Help commands as the help program takes them.
constexpr UINT HELP_CONTEXT = 0x0001;
constexpr UINT HELP_QUIT = 0x0002;
constexpr UINT HELP_INDEX = 0x0003;
constexpr UINT HELP_HELPONHELP = 0x0004;
constexpr UINT HELP_FINDER = 0x000B;

// Opens the help file through the desktop, a context as the page's
// anchor "#<context>"; without an installed help file it says so and
// returns false. HELP_QUIT does nothing: the desktop's viewer is the user's.
bool WinHelp(HWND owner, const std::string& hilfeDatei, UINT befehl, unsigned long kontext);

// Who answers WinHelp in place of the desktop (tests); returns the one before. Empty: the desktop.
using THilfeAufruf = std::function<bool(const std::string& hilfeDatei, UINT befehl, unsigned long kontext)>;
THilfeAufruf SetHilfeAufruf(THilfeAufruf aufruf);

// Starts one of the desktop's calculators; false when none is installed.
bool TaschenrechnerStarten();
