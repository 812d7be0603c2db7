/*
 * Loads the whole source into memory and hands it to the atomic save, so the target is not touched
 * until the source has been read completely.
 */
#include "dateien/Wsvo.h"

#include "win/Codepage1252.h"
#include "win/FileHelpers.h"

#include <filesystem>

bool WsvoKopieren(const std::string& von, const std::string& nach)
{
    const std::string quelle = Cp1252ToUtf8(von), ziel = Cp1252ToUtf8(nach);
    std::error_code e;
    if (von.empty() || nach.empty() || !std::filesystem::is_regular_file(quelle, e)) return false;
    // A target that does not exist yet answers false here, so the copy goes on.
    if (std::filesystem::equivalent(quelle, ziel, e)) return false;
    std::string inhalt;
    if (ReadWholeFile(quelle, inhalt) != 0) return false;
    return AtomicSave(ziel, inhalt);
}
