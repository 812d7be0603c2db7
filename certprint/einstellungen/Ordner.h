#pragma once
// Where certprint keeps its files: the settings (and the password file where the desktop
// has no secret service) in the user's configuration folder, the archives, lists and the
// sent and unsent folders in the user's data folder, both private to the user; the templates
// stay read-only in the program folder's "Vorlagen".

#include <string>

namespace certprint {

// $XDG_CONFIG_HOME/hitzewacht/certprint/ (~/.config when unset), made with mode 0700;
// empty when it cannot be made. Paths end with '/'.
std::string KonfigOrdner();
// $XDG_DATA_HOME/hitzewacht/certprint/ (~/.local/share when unset), made with mode 0700.
std::string DatenOrdner();
// The program folder + "Vorlagen/".
std::string Vorlagenordner();
// The login name of the user the process runs as (from the system, not the environment).
std::string Anmeldename();
// The settings file of the form: "vexa.ini" (non-residential) or "vexa_" + login + ".ini".
std::string Einstellungsdatei(bool nichtwohngebaeude);
// Makes the file empty with mode 0600 when it does not exist, so that every write keeps
// that mode; false when it can be neither found nor made.
bool PrivateDateiAnlegen(const std::string& pfad);

} // namespace certprint
