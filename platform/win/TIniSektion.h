#pragma once
// One section of an INI file, as the settings classes read and write it: the class
// library's profile object over the private-profile functions. The keys written through
// one object reach the file in one atomic write, when the object ends (or before its next
// read), so that saving a dialog's settings rewrites each file once, not once per key.

#include "win/Profile.h"

#include <memory>
#include <string>

class TIniSektion {
public:
    TIniSektion(const char* sektion, std::string datei) : Sektion(sektion), Datei(std::move(datei)) {}
    TIniSektion(const TIniSektion&) = delete;
    TIniSektion& operator=(const TIniSektion&) = delete;
    ~TIniSektion() { Schreiben(); }

    // The value into buf of size bytes (cut to size - 1), def when the key is missing.
    void GetString(const char* key, char* buf, unsigned size, const char* def) const
    {
        Schreiben();
        GetPrivateProfileString(Sektion, key, def, buf, size, Datei.c_str());
    }
    int GetInt(const char* key, int def) const
    {
        Schreiben();
        return static_cast<int>(GetPrivateProfileInt(Sektion, key, def, Datei.c_str()));
    }
    // Writes fail silently: the settings keep their values either way. An empty file name
    // (no file to write) writes nothing. The file is read at the first write and written
    // with all of them, holding what the keys written one by one would leave.
    void WriteString(const char* key, const char* value) const
    {
        if (Datei.empty()) return;
        if (!Puffer) Puffer = std::make_unique<TProfilPuffer>(Datei);
        Puffer->WriteString(Sektion, key, value);
    }
    void WriteInt(const char* key, long value) const { WriteString(key, std::to_string(value).c_str()); }

private:
    // The keys written so far go to the file.
    void Schreiben() const
    {
        if (!Puffer) return;
        Puffer->Speichern();
        Puffer.reset();
    }

    const char* Sektion;
    std::string Datei;
    mutable std::unique_ptr<TProfilPuffer> Puffer;
};
