// A second shared library, beside the first, using the same seams.
#include "win/MessageBox.h"
#include "win/StringTable.h"

#include <string>

int SeamBibliothekB(const char* text) { return MessageBox(0, text, "B", MB_OKCANCEL); }
std::string SeamTextB(UINT id) { return LoadStringText(id); }
