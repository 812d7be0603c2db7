// envelo started unattended on one project file, as the sheet benchmarks measure its
// windows: the program's arguments set, every message answered with its default button,
// modal windows held by a handler, the application's instance made and its events run.
#pragma once

#include "shell/bauphysApp.h"

#include "owl/TApplication.h"
#include "owl/TModalHandler.h"
#include "win/MessageBox.h"

#include <filesystem>
#include <memory>
#include <string>

inline void EnveloStarten(const std::filesystem::path& projekt, std::unique_ptr<TModalHandler>& dialoge,
                          std::unique_ptr<bauphysApp>& app)
{
    // The arguments stay valid for the whole run.
    static std::string programm = std::string(PROGRAMM_ORDNER) + "/envelo";
    static std::string pfad;
    pfad = projekt.string();
    static char* args[2];
    args[0] = programm.data();
    args[1] = pfad.data();
    SetProgramArguments(2, args);
    SetMessageBoxHandler([](HWND, const std::string&, const std::string&, UINT typ) { return DefaultButtonId(typ); });
    dialoge = std::make_unique<TModalHandler>();
    app = std::make_unique<bauphysApp>(programm);
    app->InitInstance();
    ProcessPendingEvents();
}
