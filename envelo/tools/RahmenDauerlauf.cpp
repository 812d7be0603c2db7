// Opens the calculation program on the sample project and closes its main frame again, many
// times over (1,000 by default), as a person would start and end it. Meant for the sanitizer
// build, where a window touched after its end or left behind stops it with a report; run by
// hand: build-san/bin/envelo_dauerlauf [rounds]. It prints the rounds and the time a round took.

#include "core/Zahltext.h"
#include "shell/bauphysApp.h"
#include "shell/bauphysMDIClient.h"

#include "owl/Gebietsschema.h"
#include "owl/TFrameWindow.h"
#include "owl/TMDI.h"
#include "owl/TModalHandler.h"
#include "win/MessageBox.h"

#include <QApplication>
#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

int main(int argc, char* argv[])
{
    if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const int runden = argc > 1 ? std::atoi(argv[1]) : 1000;
    QApplication qt(argc, argv);
    ZahlenImCFormat(); // Qt's own texts in German: bauphysApp
    const fs::path ordner = fs::path(QCoreApplication::applicationDirPath().toStdString());
    const std::string programm = (ordner / "envelo").string();
    const fs::path beispiel = ordner / "Beispielhaus.pbt";
    if (!fs::is_regular_file(beispiel)) {
        std::fprintf(stderr, "no sample project at %s\n", beispiel.c_str());
        return 2;
    }

    // A home of its own, so that the user's settings, copies and sockets stay untouched.
    std::string vorlage = (fs::temp_directory_path() / "envelo_dauerlauf_XXXXXX").string();
    if (!::mkdtemp(vorlage.data())) return 2;
    const fs::path heim = vorlage;
    for (const char* unter : {"home", "config", "state", "daten", "laufzeit"}) fs::create_directory(heim / unter);
    fs::permissions(heim / "laufzeit", fs::perms::owner_all, fs::perm_options::replace);
    ::setenv("HOME", (heim / "home").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (heim / "config").c_str(), 1);
    ::setenv("XDG_STATE_HOME", (heim / "state").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (heim / "daten").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (heim / "laufzeit").c_str(), 1);
    const std::string projekt = (heim / "Beispielhaus.pbt").string();
    fs::copy_file(beispiel, projekt);

    ProgrammTexteLaden();
    int boxen = 0, ohneProjekt = 0;
    const auto anfang = std::chrono::steady_clock::now();
    for (int i = 0; i < runden; ++i) {
        std::vector<std::string> texte{programm, projekt};
        std::vector<char*> zeiger{texte[0].data(), texte[1].data()};
        SetProgramArguments(2, zeiger.data());
        {
            bauphysApp app(programm);
            TModalHandler dialoge; // a dialog no one answers is cancelled
            SetMessageBoxHandler([&](HWND, const std::string&, const std::string&, UINT typ) {
                ++boxen;
                return DefaultButtonId(typ);
            });
            app.InitInstance();
            ProcessPendingEvents();
            if (!app.MdiClient || app.MdiClient->GetMDIChildren().empty()) ++ohneProjekt;
            // The user closes the main window: the project closes with it.
            if (TFrameWindow* rahmen = app.GetMainWindow(); rahmen && rahmen->IsWindow()) rahmen->SendMessage(WM_CLOSE);
            ProcessPendingEvents();
            SetMessageBoxHandler({});
        }
        ProcessPendingEvents();
    }
    const auto dauer = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - anfang).count();
    std::fputs(zahltext::Format("%d rounds of opening and closing the main frame, %.1f ms a round; %d message boxes, %d rounds without the project\n",
                                runden, runden ? dauer / runden : 0.0, boxen, ohneProjekt).c_str(), stdout);
    std::error_code e;
    fs::remove_all(heim, e);
    return ohneProjekt == 0 ? 0 : 1;
}
