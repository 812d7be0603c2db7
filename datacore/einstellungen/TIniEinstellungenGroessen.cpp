/*
 * Turns the two flags, the project and the folder into the INI file that a settings class reads or
 * writes. ReadIniPath and WriteIniPath make the choice, and the Get variants copy their result
 * into a caller's buffer. Reading may fall back to "global.ini"; writing keeps to the chosen file
 * or gives an empty path.
 */
#include "einstellungen/TIniEinstellungenGroessen.h"

#include "model/TGesamtProjekt.h"

#include "win/FileHelpers.h"
#include "win/WinTypes.h"

#include <cstring>

namespace {

// The two parts are simply joined, so a folder without its closing separator would give
// "ordnerglobal.ini". A null folder leaves the bare file name.
std::string ImOrdner(const char* ordner, const char* datei) { return std::string(ordner ? ordner : "") + datei; }

bool Kopieren(const std::string& text, char* path)
{
    if (!path)
        return false;
    // The + 1 counts the terminator: with a MAX_PATH of 260, 259 characters still fit and 260 do
    // not.
    if (text.empty() || text.size() + 1 > MAX_PATH) {
        path[0] = '\0';
        return false;
    }
    std::memcpy(path, text.c_str(), text.size() + 1);
    return true;
}

} // namespace

std::string TIniEinstellungenGroessen::ProjektIniName(const TGesamtProjekt* gesamtProjekt)
{
    if (!gesamtProjekt)
        return {};
    return gesamtProjekt->ProjektIniPfad().string();
}

std::string TIniEinstellungenGroessen::ReadIniPath(bool global, bool projekt, const TGesamtProjekt* gesamtProjekt,
                                                   const char* ordner)
{
    const std::string globalIni = ImOrdner(ordner, "global.ini");
    if (global)
        return globalIni;
    const std::string eigene = projekt ? ProjektIniName(gesamtProjekt) : ImOrdner(ordner, "datei.ini");
    // A null project gives an empty name and so leads to global.ini, as does a project whose file
    // has not been written yet. global.ini itself is returned without a check that it exists.
    return !eigene.empty() && FileExists(eigene) ? eigene : globalIni;
}

std::string TIniEinstellungenGroessen::WriteIniPath(bool global, bool projekt, const TGesamtProjekt* gesamtProjekt,
                                                    const char* ordner)
{
    if (global)
        return ImOrdner(ordner, "global.ini");
    // Without a project there is no project file; writing elsewhere would change settings the user did not choose.
    return projekt ? ProjektIniName(gesamtProjekt) : ImOrdner(ordner, "datei.ini");
}

bool TIniEinstellungenGroessen::GetReadIniPath(bool global, bool projekt, char* path,
                                               const TGesamtProjekt* gesamtProjekt, const char* ordner)
{
    return Kopieren(ReadIniPath(global, projekt, gesamtProjekt, ordner), path);
}

bool TIniEinstellungenGroessen::GetWriteIniPath(bool global, bool projekt, char* path,
                                                const TGesamtProjekt* gesamtProjekt, const char* ordner)
{
    return Kopieren(WriteIniPath(global, projekt, gesamtProjekt, ordner), path);
}
