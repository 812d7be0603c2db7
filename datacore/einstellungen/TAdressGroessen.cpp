/*
 * Loads and saves five address lines through one INI section; ReadIniPath and WriteIniPath pick
 * the file.
 */
#include "einstellungen/TAdressGroessen.h"

#include "win/TIniSektion.h"

#include <string>

void TAdressGroessen::ReadValues(bool global, bool projekt, TGesamtProjekt* gp, const char* ordner)
{
    const TIniSektion s("Adresse", ReadIniPath(global, projekt, gp, ordner));
    // Index 0 goes with key "Zeile1", index 4 with "Zeile5"; a missing key empties its line.
    for (int i = 0; i < 5; ++i)
        s.GetString(("Zeile" + std::to_string(i + 1)).c_str(), Zeile[i], sizeof Zeile[i], "");
}

void TAdressGroessen::WriteValues(bool global, bool projekt, TGesamtProjekt* gp, const char* ordner)
{
    const TIniSektion s("Adresse", WriteIniPath(global, projekt, gp, ordner));
    for (int i = 0; i < 5; ++i)
        s.WriteString(("Zeile" + std::to_string(i + 1)).c_str(), Zeile[i]);
}
