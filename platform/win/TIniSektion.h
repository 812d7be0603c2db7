#pragma once
// One section of an INI file, as the settings classes read and write it: the class
// library's profile object over the private-profile functions.

#include "win/Profile.h"

#include <string>

class TIniSektion {
public:
    TIniSektion(const char* sektion, std::string datei) : Sektion(sektion), Datei(std::move(datei)) {}

    // The value into buf of size bytes (cut to size - 1), def when the key is missing.
    void GetString(const char* key, char* buf, unsigned size, const char* def) const
    {
        GetPrivateProfileString(Sektion, key, def, buf, size, Datei.c_str());
    }
    int GetInt(const char* key, int def) const
    {
        return static_cast<int>(GetPrivateProfileInt(Sektion, key, def, Datei.c_str()));
    }
    // Writes fail silently: the settings keep their values either way. An empty file name
    // (no file to write) writes nothing.
    void WriteString(const char* key, const char* value) const
    {
        if (!Datei.empty())
            WritePrivateProfileString(Sektion, key, value, Datei.c_str());
    }
    void WriteInt(const char* key, long value) const { WriteString(key, std::to_string(value).c_str()); }

private:
    const char* Sektion;
    std::string Datei;
};
