// envelo started unattended on one project file, as the sheet benchmarks measure its
// windows: the program's arguments set, every message answered with its default button,
// modal windows held by a handler, the application's instance made and its events run.
#pragma once

#include "blaetter/TDatenWindow.h"
#include "shell/bauphysApp.h"
#include "shell/bauphysMDIClient.h"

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

// A started envelo and the sheet a benchmark keeps open in it. It closes its windows while
// the QApplication stands: the benchmark's main ends it before that.
struct TBlattLauf {
    std::unique_ptr<bauphysApp> App;
    std::unique_ptr<TModalHandler> Dialoge;
    TDatenWindow* Blatt = nullptr;
    TBlattLauf() = default;
    TBlattLauf(const TBlattLauf&) = delete;
    TBlattLauf& operator=(const TBlattLauf&) = delete;
    ~TBlattLauf()
    {
        if (!App) return;
        App->MdiClient->CloseChildren();
        ProcessPendingEvents();
        App.reset();
        Dialoge.reset();
    }
};
