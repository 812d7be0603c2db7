/*
 * Ties a temporary folder to the lifetime of an object and adds two helpers that read and write
 * whole files byte for byte.
 */
#pragma once
// A fresh folder per test, removed with everything in it afterwards.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

class TTempOrdner {
public:
    TTempOrdner()
    {
        // mkdtemp overwrites the six X in place, so it needs a writable string; on failure pfad
        // stays empty.
        std::string vorlage = (std::filesystem::temp_directory_path() / "platform_win_XXXXXX").string();
        pfad = ::mkdtemp(vorlage.data()) ? vorlage : std::string();
    }
    ~TTempOrdner()
    {
        // With an error code remove_all reports failures without throwing, as a destructor must
        // not throw.
        std::error_code ec;
        if (!pfad.empty()) std::filesystem::remove_all(pfad, ec);
    }
    std::string Datei(const std::string& name) const { return pfad + "/" + name; }
    size_t Eintraege() const
    {
        size_t n = 0;
        for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(pfad)) ++n;
        return n;
    }
    std::string pfad;
};

inline std::string Inhalt(const std::string& datei)
{
    // A file that cannot be opened gives the same empty string as an empty one.
    std::string s;
    if (FILE* f = std::fopen(datei.c_str(), "rb")) {
        char b[4096];
        size_t n;
        while ((n = std::fread(b, 1, sizeof b, f)) > 0) s.append(b, n);
        std::fclose(f);
    }
    return s;
}

inline void Schreiben(const std::string& datei, const std::string& inhalt)
{
    FILE* f = std::fopen(datei.c_str(), "wb");
    std::fwrite(inhalt.data(), 1, inhalt.size(), f);
    std::fclose(f);
}
