#pragma once
// What the program opens through the desktop: the window layer's (owl/Desktop.h), with the
// help that names a help file which is not installed in the program's own words.

#include "owl/Desktop.h"

#include "win/WinTypes.h"

#include <string>

// Opens the help file through the desktop, a context as the page's anchor "#<context>";
// without an installed help file it says so (7088) and returns false. HELP_QUIT does
// nothing: the desktop's viewer is the user's.
bool WinHelp(HWND owner, const std::string& hilfeDatei, UINT befehl, unsigned long kontext);

// The help of the library and record dialogs: the program's help file (the library
// dialogs take it from the program's state) opened at a context.
struct TBibliotheksHilfe {
    static std::string Datei;
    static void Zeigen(HWND owner, unsigned long kontext);
};
