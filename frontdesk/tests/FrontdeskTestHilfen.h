#pragma once
// What the launcher's window tests share: the application with the launcher's resources,
// made once, and a user configuration of its own for each test.

#include "owl/TApplication.h"
#include "support/TestDateien.h"

#include <cstdlib>
#include <filesystem>
#include <string>

inline TApplication& FrontdeskTestApp()
{
    static TApplication* app = new TApplication("frontdesk-test", "frontdesk");
    return *app;
}

// A fresh folder that is the program folder and holds the registry store of the test.
class TStartumgebung
{
public:
    TStartumgebung() : Ordner("frontdesk")
    {
        FrontdeskTestApp();
        std::filesystem::create_directories(Ordner.Datei("config"));
        ::setenv("XDG_CONFIG_HOME", Ordner.Datei("config").c_str(), 1);
    }
    std::string Programm() const { return Ordner.Datei("programm/"); }
    TTempOrdner Ordner;
};
