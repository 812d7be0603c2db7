#pragma once
// The message-box seam. Libraries without widgets (datacore, upgrader) show their boxes
// through it; the program installs a handler that shows real boxes, tests install one that
// answers from a script (TScriptedMessageBoxes).

#include "win/WinTypes.h"

#include <functional>
#include <string>

// The handler gets text and caption in UTF-8 (converted at this seam from the system's
// Windows-1252) and the MB_* type, and returns the id of the button chosen.
using MessageBoxHandler = std::function<int(HWND, const std::string& text, const std::string& caption, UINT type)>;

// Installs a handler (an empty one removes it) and returns the one installed before.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

// Shows a box: text and caption are Windows-1252 (nullptr text is empty, nullptr caption
// "Fehler"). With no handler installed the box goes to stderr and the default button's id
// is returned.
int MessageBox(HWND owner, const char* text, const char* caption, UINT type);
int MessageBoxEx(HWND owner, const char* text, const char* caption, UINT type, WORD language);

// The id of the button that MB_DEFBUTTONn selects among the buttons of type (the first
// button when n is beyond them).
int DefaultButtonId(UINT type);

// While an object of this class lives, plain messages (only an OK button, nothing to
// decide) are collected instead of shown, and MessageBox returns IDOK for them: a bulk
// recalculation (reading a project, recomputing every variant) then tells the user once
// instead of once per record. When the outermost collector ends, the messages of each
// caption are shown in one box, every text once, in the order they came. Questions are
// shown at once as always.
class TMeldungenSammeln {
public:
    TMeldungenSammeln();
    ~TMeldungenSammeln();
    TMeldungenSammeln(const TMeldungenSammeln&) = delete;
    TMeldungenSammeln& operator=(const TMeldungenSammeln&) = delete;
};
