// A shared library of its own that shows a box and reads a text through the seams.
#include "win/MessageBox.h"
#include "win/StringTable.h"

#include <string>

int SeamBibliothekA(const char* text) { return MessageBox(0, text, "A", MB_YESNO); }
std::string SeamTextA(UINT id) { return LoadStringText(id); }
