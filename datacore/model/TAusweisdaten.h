#pragma once
// The certificate data of the variants that the project file's images have no place for
// (TProjekt::AusweisEingaben), kept in the section "Ausweisdaten" of the project's settings
// file "<folder>/<name>.ini" beside the project file, as the plant inputs are. Each key
// names its variant and field ("V0.BeheizungText"); only values that differ from a new
// variant's are written. Texts are written with every byte outside '!' to '~' and every
// '%' as "%XX" (two hex digits), so blanks, line ends and Windows-1252 letters read back
// as they were. A reader that does not know the section ignores it.

#include <string>

class TGesamtProjekt;
class TProfilPuffer;

namespace ausweisdaten {

inline constexpr const char* Sektion = "Ausweisdaten";

// The section's lines ("key=value") for the project's variants, in list order.
std::string Abschnitt(const TGesamtProjekt& projekt);

// Replaces the section of the held settings file by the project's data, for its save to
// write (none: the section is removed). False when the file could not be read.
[[nodiscard]] bool Schreiben(const TGesamtProjekt& projekt, TProfilPuffer& ini);

// Gives the variants the values the lines hold for them; a key of no variant or field, a
// value that is no number of its field or a text longer than its field is passed over.
// True when a value was taken.
bool AusZeilenLesen(TGesamtProjekt& projekt, const std::string& zeilen);
// The same from the section of the held settings file.
bool Lesen(TGesamtProjekt& projekt, const TProfilPuffer& ini);

} // namespace ausweisdaten
