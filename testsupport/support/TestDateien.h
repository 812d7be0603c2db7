#pragma once
// TTempOrdner, Inhalt, Schreiben: file helpers of the tests, a fresh folder per test,
// removed with everything in it afterwards, and whole-file reading and writing.

#include "core/DateiHandle.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

class TTempOrdner {
public:
    explicit TTempOrdner(const char* praefix = "test")
    {
        std::string vorlage = (std::filesystem::temp_directory_path() / (std::string(praefix) + "_XXXXXX")).string();
        pfad = ::mkdtemp(vorlage.data()) ? vorlage : std::string();
        Ordnername = pfad.empty() ? std::string() : pfad + "/";
    }
    TTempOrdner(const TTempOrdner&) = delete;
    TTempOrdner& operator=(const TTempOrdner&) = delete;
    ~TTempOrdner()
    {
        std::error_code ec;
        if (!pfad.empty()) std::filesystem::remove_all(pfad, ec);
    }
    std::string Datei(const std::string& name) const { return Ordnername + name; }
    size_t Eintraege() const
    {
        size_t n = 0;
        for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(pfad)) ++n;
        return n;
    }
    std::string pfad;       // the folder, without a trailing '/'
    std::string Ordnername; // the folder with a trailing '/', as the libraries take folders
};

// The file's bytes; nothing for a file that cannot be read.
inline std::string Inhalt(const std::string& datei)
{
    std::string s;
    if (const TDateiHandle f{datei, "rb"}) {
        char b[4096];
        size_t n;
        while ((n = std::fread(b, 1, sizeof b, f)) > 0) s.append(b, n);
    }
    return s;
}

// Replaces the file by the bytes; a file that cannot be written fails the test.
inline void Schreiben(const std::string& datei, const std::string& inhalt)
{
    TDateiHandle f(datei, "wb");
    ASSERT_NE(f.get(), nullptr) << datei;
    EXPECT_EQ(std::fwrite(inhalt.data(), 1, inhalt.size(), f), inhalt.size()) << datei;
    EXPECT_TRUE(f.Schliessen()) << datei;
}
