#pragma once
// The plant areas' inputs that the project file's images have no place for (pipe sections
// of the heating, the existing-building classes and options, the table procedure's
// switches), kept in the section "Anlageneingaben" of the project's settings file
// "<folder>/<name>.ini" beside the project file. Each key names its variant, area and
// field ("V0.TWW1.Erzeuger"); only values that differ from a new area's are written, so a
// project of defaults leaves no section. A reader that does not know the section ignores it.

#include <string>

class TGesamtProjekt;
class TProfilPuffer;

namespace anlageneingaben {

inline constexpr const char* Sektion = "Anlageneingaben";

// The section's lines ("key=value") for the project's variants and areas, in list order.
std::string Abschnitt(const TGesamtProjekt& projekt);

// Replaces the section of the held settings file by the project's inputs, for its save
// to write (none: the section is removed; a missing file is not made for an empty one).
// False when the file could not be read.
[[nodiscard]] bool Schreiben(const TGesamtProjekt& projekt, TProfilPuffer& ini);

// Gives the areas of the read project the values the section of the settings file holds for them; a
// key of no variant, area or field, or a value that is no number of its field, is passed
// over. True when a value was taken (the balances are then to be run again).
bool Lesen(TGesamtProjekt& projekt, const TProfilPuffer& ini);

} // namespace anlageneingaben
