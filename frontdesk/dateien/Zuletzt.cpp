/*
 * Reads the recent projects from the registry in two ways that share Platz for a single value.
 * ZuletztGenutzteLesen keeps the place numbers and stops at the first gap, ZuletztGenutzteListe
 * closes the gaps; both release the key before they return.
 */
#include "dateien/Zuletzt.h"

#include "win/Registry.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr DWORD WertGroesse = 260;

// One place's value: false when it cannot be read into its 260 bytes.
bool Platz(HKEY key, int platz, std::string& pfad)
{
    char puffer[WertGroesse] = {};
    DWORD typ = 0, groesse = WertGroesse;
    const std::string name = "File" + std::to_string(platz);
    if (RegQueryValueEx(key, name.c_str(), nullptr, &typ, reinterpret_cast<BYTE*>(puffer), &groesse) != ERROR_SUCCESS)
        return false;
    // A registry value need not end in a zero byte, so the length is bounded by the bytes
    // received; 260 bytes without a zero are then cut to 259.
    pfad.assign(puffer, strnlen(puffer, std::min(groesse, WertGroesse)));
    if (pfad.size() > ZuletztPfadZeichen) pfad.resize(ZuletztPfadZeichen);
    return true;
}

} // namespace

int ZuletztGenutzteLesen(const char* key, std::array<std::string, ZuletztPlaetze>& plaetze)
{
    for (std::string& p : plaetze) p.clear();
    HKEY k = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, key, 0, KEY_READ, &k) != ERROR_SUCCESS) return 0;
    int gelesen = 0;
    while (gelesen < ZuletztPlaetze && Platz(k, gelesen, plaetze[gelesen])) ++gelesen;
    RegCloseKey(k);
    return gelesen;
}

std::vector<std::string> ZuletztGenutzteListe(const char* key)
{
    std::vector<std::string> liste;
    HKEY k = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, key, 0, KEY_READ, &k) != ERROR_SUCCESS) return liste;
    for (int platz = 0; platz < ZuletztPlaetze; ++platz) {
        std::string pfad;
        // With "File0" and "File2" present but "File1" missing, this list holds two paths, where
        // ZuletztGenutzteLesen would stop after one.
        if (Platz(k, platz, pfad) && !pfad.empty()) liste.push_back(pfad);
    }
    RegCloseKey(k);
    return liste;
}
