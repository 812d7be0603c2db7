#pragma once
// The projects used last as the registry keeps them: the values "File0" to "File5" of a key
// below HKEY_CURRENT_USER, each a path of at most 259 characters in a 260-byte value.

#include <array>
#include <string>
#include <vector>

constexpr int ZuletztPlaetze = 6;
constexpr size_t ZuletztPfadZeichen = 259;

// The places in order until the first that cannot be read (missing, or longer than 260
// bytes); each path ends at its first zero byte and is cut to 259 characters. Returns the
// number of places read; the others are left empty. A key that does not open reads none.
int ZuletztGenutzteLesen(const char* key, std::array<std::string, ZuletztPlaetze>& plaetze);

// Every place that can be read and holds a path, in place order (the list of recent projects).
std::vector<std::string> ZuletztGenutzteListe(const char* key);
