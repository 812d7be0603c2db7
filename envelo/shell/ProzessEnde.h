#pragma once
// The end of the process when the user refused a question the command-line project depends
// on, or the launcher closed the project.

#include <functional>

// Ends the process at once with the exit code, without closing windows or saving. Tests
// install a hook in its place (an empty one restores the exit).
void ProzessBeenden(int code);
using TProzessEnde = std::function<void(int)>;
TProzessEnde SetProzessEnde(TProzessEnde ende);
