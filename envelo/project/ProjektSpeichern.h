#pragma once
// What saving, closing and the automatic save share: the side files of a project (the
// data-sheet edit files per variant and the drawing settings, each with its backup) and
// the automatic save's timer.

#include "model/TGesamtProjekt.h"

#include "programm/Texte.h"

#include "win/WinTypes.h"

#include <string>

inline constexpr UINT AutoSpeichernTimer = 2;
inline constexpr UINT Minute = 60000; // [ms]

struct TSeitenArt
{
    const char* Arbeit;
    const char* Sicherung;
    bool Einzeln;
};
inline constexpr TSeitenArt SeitenArten[] = {
    {".pb", ".px", false}, {".eb", ".ex", false}, {".fb", ".fx", false}, {".ini", ".ixi", true}};

// Folder and file name without extension of the project file: the base of its side files.
inline std::string Basis(const TGesamtProjekt& p) { return AlsPfad(p.GetProjektPfad() + p.GetFileName(0)); }

// Every kind is tried; false when any failed.
inline bool SicherungenLoeschen(const TGesamtProjekt& p, const std::string& basis)
{
    bool ok = true;
    for (const auto& a : SeitenArten) ok = p.ZusatzFilesLoeschen(basis, a.Sicherung, a.Einzeln) && ok;
    return ok;
}

inline bool ArbeitsdateienLoeschen(const TGesamtProjekt& p, const std::string& basis)
{
    bool ok = true;
    for (const auto& a : SeitenArten) ok = p.ZusatzFilesLoeschen(basis, a.Arbeit, a.Einzeln) && ok;
    return ok;
}
