#pragma once
// What the sections of inputs in the project's settings file share (the plant inputs, the
// certificate data): values in the C form, the shortest text that reads back as the same
// number, and a section written in one piece and read as its keys and values.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class TProfilPuffer;

namespace eingabenabschnitt {

using TWerte = std::map<std::string, std::string, std::less<>>;

std::string Zahltext(int16_t w);
std::string Zahltext(double w);
// The same texts set down in a caller's room, for the many values of a save.
inline constexpr size_t ZahltextBreite = 32;
std::string_view Zahltext(int16_t w, char (&zeichen)[ZahltextBreite]);
std::string_view Zahltext(double w, char (&zeichen)[ZahltextBreite]);
// False, and the value unchanged, for a text that is not wholly a number of the type
// ("nan" and "inf" are none: a double is finite).
bool ZahlLesen(std::string_view t, int16_t& w);
bool ZahlLesen(std::string_view t, double& w);

// The lines, each ended by a line break.
std::string Text(const std::vector<std::string>& zeilen);
// The lines "key=value" as the keys and values; a line without '=' is passed over, a key
// given twice keeps its first value.
TWerte Werte(const std::vector<std::string_view>& zeilen);

// Replaces the section of the held settings file by the lines (none: the section is
// removed); its save writes them. False when the file could not be read.
[[nodiscard]] bool Schreiben(const char* sektion, const std::vector<std::string>& zeilen, TProfilPuffer& ini);
// The lines of the section of the held settings file, however long it is.
std::vector<std::string> Lesen(const char* sektion, const TProfilPuffer& ini);

} // namespace eingabenabschnitt
