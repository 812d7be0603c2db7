#pragma once
// Where the automatically saved copies of open projects live: a folder of the user's own,
// $XDG_STATE_HOME/hitzewacht/autosave (default ~/.local/state/...), mode 0700, so no other
// user can read a project or plant a copy for the next start to offer. The folder outlives
// a restart of the machine, which the copy of a crashed session must.

#include <string>

// The folder with a trailing '/', made when missing; "" when there is none that belongs to
// this user alone (another owner, a symbolic link, not a folder).
std::string AutoSicherungsOrdner();
// A new empty file "BT0<unique>.tmp" in that folder (mode 0600); "" when none could be made.
std::string AutoSicherungsDateiAnlegen();
