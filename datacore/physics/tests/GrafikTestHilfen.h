#pragma once
// Shared by the drawing tests: a fresh folder per test, the Qt application the fonts and
// picture readers need, and the program's string table with the drawing texts.

#include "StringTable.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace grafiktest {

class TOrdner {
public:
    TOrdner()
    {
        std::string vorlage = (std::filesystem::temp_directory_path() / "grafik_XXXXXX").string();
        Pfad = ::mkdtemp(vorlage.data()) ? vorlage + "/" : std::string();
    }
    ~TOrdner()
    {
        std::error_code ec;
        if (!Pfad.empty()) std::filesystem::remove_all(Pfad, ec);
    }
    std::string Datei(const std::string& name) const { return Pfad + name; }
    std::string Pfad; // ends with '/'
};

inline std::string Inhalt(const std::string& datei)
{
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
    ASSERT_NE(f, nullptr);
    std::fwrite(inhalt.data(), 1, inhalt.size(), f);
    std::fclose(f);
}

// One application for the whole program, and the calculation program's string table.
class TUmgebung : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "datacore_grafik_tests";
        static char* argv[] = {name, nullptr};
        if (!QGuiApplication::instance())
            App = std::make_unique<QGuiApplication>(argc, argv);
        std::string fehler;
        ASSERT_TRUE(LoadProgramStringTable(ENVELO_RC, &fehler)) << fehler;
    }
    void TearDown() override { App.reset(); }

private:
    std::unique_ptr<QGuiApplication> App;
};

} // namespace grafiktest
