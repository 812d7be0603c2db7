// A private home for a benchmark that runs the program's windows: a fresh temporary folder
// with the home, configuration, state, data and runtime folders the program uses, set in
// the environment, so that a benchmark never reads or writes the user's own settings. Every
// folder made so goes when the benchmark program ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <stdlib.h>

// The folders made by PrivatesHeim, removed with what the benchmarks wrote into them when
// the program ends (after main, so after its QApplication and the windows it closed).
inline std::vector<std::filesystem::path>& PrivateHeime()
{
    struct THeime {
        std::vector<std::filesystem::path> Ordner;
        ~THeime()
        {
            for (const auto& o : Ordner) {
                std::error_code f;
                std::filesystem::remove_all(o, f);
            }
        }
    };
    static THeime heime;
    return heime.Ordner;
}

// Makes the folder "<temp>/<name>_XXXXXX" with its sub-folders and returns it.
inline std::filesystem::path PrivatesHeim(const char* name)
{
    namespace fs = std::filesystem;
    std::string vorlage = (fs::temp_directory_path() / (std::string(name) + "_XXXXXX")).string();
    if (!::mkdtemp(vorlage.data())) std::abort();
    const fs::path ordner = vorlage;
    PrivateHeime().push_back(ordner);
    for (const char* unter : {"home", "config", "state", "daten", "laufzeit"}) fs::create_directory(ordner / unter);
    fs::permissions(ordner / "laufzeit", fs::perms::owner_all);
    ::setenv("HOME", (ordner / "home").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (ordner / "config").c_str(), 1);
    ::setenv("XDG_STATE_HOME", (ordner / "state").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (ordner / "daten").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (ordner / "laufzeit").c_str(), 1);
    return ordner;
}
