#pragma once
// The plant areas' inputs that the project file's images have no place for (pipe sections
// of the heating, the existing-building classes and options, the table procedure's
// switches), kept in the section "Anlageneingaben" of the project's settings file
// "<folder>/<name>.ini" beside the project file. Each key names its variant, area and
// field ("V0.TWW1.Erzeuger"); only values that differ from a new area's are written, so a
// project of defaults leaves no section. A reader that does not know the section ignores it.

#include <filesystem>
#include <string>

class TGesamtProjekt;

namespace anlageneingaben {

inline constexpr const char* Sektion = "Anlageneingaben";

// The section's lines ("key=value") for the project's variants and areas, in list order.
std::string Abschnitt(const TGesamtProjekt& projekt);

// Replaces the section of the settings file `ini` by the project's inputs in one atomic
// write (none: the section is removed; a missing file is not made for an empty one).
// False when the file could not be written.
[[nodiscard]] bool Schreiben(const TGesamtProjekt& projekt, const std::filesystem::path& ini);

// Gives the areas of the read project the values the section of `ini` holds for them; a
// key of no variant, area or field, or a value that is no number of its field, is passed
// over. True when a value was taken (the balances are then to be run again).
bool Lesen(TGesamtProjekt& projekt, const std::filesystem::path& ini);

} // namespace anlageneingaben
