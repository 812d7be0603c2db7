#pragma once
// Drawing and print settings that read and write themselves from and to INI files: the
// program-wide "global.ini", the project's own file beside the project file, or "datei.ini".
// Every key has a default, so a missing file or key reads as the default; writes are silent.

#include <string>

class TGesamtProjekt;

class TIniEinstellungenGroessen {
public:
    virtual ~TIniEinstellungenGroessen() = default;

    // global: "global.ini"; else project: the project's file, else "datei.ini"; folder ends
    // with a path separator. Reading falls back to "global.ini" when the chosen file is missing.
    virtual void ReadValues(bool global, bool projekt, TGesamtProjekt* gesamtProjekt, const char* ordner) = 0;
    virtual void WriteValues(bool global, bool projekt, TGesamtProjekt* gesamtProjekt, const char* ordner) = 0;

    // The file to read or to write, into path (MAX_PATH bytes). A path that does not fit, or
    // the project's file without a project, gives an empty text and false.
    static bool GetReadIniPath(bool global, bool projekt, char* path, const TGesamtProjekt* gesamtProjekt,
                               const char* ordner);
    static bool GetWriteIniPath(bool global, bool projekt, char* path, const TGesamtProjekt* gesamtProjekt,
                                const char* ordner);

    // The same as texts; empty when there is no file to use.
    static std::string ReadIniPath(bool global, bool projekt, const TGesamtProjekt* gesamtProjekt, const char* ordner);
    static std::string WriteIniPath(bool global, bool projekt, const TGesamtProjekt* gesamtProjekt,
                                    const char* ordner);

    // The project's settings file: its folder + its file name without extension + ".ini";
    // empty for a null project.
    static std::string ProjektIniName(const TGesamtProjekt* gesamtProjekt);
};
