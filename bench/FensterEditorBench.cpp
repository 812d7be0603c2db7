// A digit typed into the window editor's count field on a large variant: the placed window's
// area, the recalculation of the type's placed windows, the envelope and the energy balance,
// the refresh posted to every window and the list rebuilt, until the event queue is empty.

#include "fenster/TFensterBearbeitenDialog.h"
#include "fenster/TFensterWindow.h"

#include "programm/TProgrammZustand.h"
#include "shell/bauphysApp.h"
#include "shell/bauphysMDIClient.h"

#include "balance/TEnergiebilanz.h"
#include "model/TGesamtProjekt.h"
#include "model/THuellErgebnis.h"
#include "model/TProjekt.h"
#include "model/TRFenster.h"
#include "support/Grossprojekt.h"

#include "owl/Controls.h"
#include "owl/TApplication.h"
#include "owl/TModalHandler.h"
#include "win/MessageBox.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// A private home for the program and the benchmark project of n placed components.
fs::path Vorbereiten(int n)
{
    std::string vorlage = (fs::temp_directory_path() / "fenster_bench_XXXXXX").string();
    if (!::mkdtemp(vorlage.data())) std::abort();
    const fs::path ordner = vorlage;
    for (const char* unter : {"home", "config", "state", "daten", "laufzeit"}) fs::create_directory(ordner / unter);
    fs::permissions(ordner / "laufzeit", fs::perms::owner_all);
    ::setenv("HOME", (ordner / "home").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (ordner / "config").c_str(), 1);
    ::setenv("XDG_STATE_HOME", (ordner / "state").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (ordner / "daten").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (ordner / "laufzeit").c_str(), 1);
    TGesamtProjekt g(ordner.string() + "/");
    auto* v = new TProjekt();
    projektbau::Grossprojekt(*v, n);
    Volumenberechnung(*v);
    ProjektNeuBerechnen(*v);
    g.Varianten.Add(v);
    const fs::path datei = ordner / "bench.pbt";
    if (!g.SpeichernAls(datei)) std::abort();
    return datei;
}

void BM_AnzahlGetippt(benchmark::State& state)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "fenster_bench";
    static char* argv[] = {name, nullptr};
    static QApplication qt(argc, argv);
    const fs::path projekt = Vorbereiten(static_cast<int>(state.range(0)));
    std::string programm = std::string(PROGRAMM_ORDNER) + "/envelo";
    std::string pfad = projekt.string();
    char* args[] = {programm.data(), pfad.data()};
    SetProgramArguments(2, args);
    SetMessageBoxHandler([](HWND, const std::string&, const std::string&, UINT typ) { return DefaultButtonId(typ); });
    TModalHandler dialoge;
    auto app = std::make_unique<bauphysApp>(programm);
    app->InitInstance();
    ProcessPendingEvents();
    TProgrammZustand& zustand = app->Zustand();
    TProjekt* v = zustand.Projekt() ? zustand.Projekt()->AktVariante : nullptr;
    TRFenster* typ = nullptr;
    if (v)
        for (TRFenster* t : v->RFensterListe)
            if (t->PFensterListe.GetItemsInContainer() > 0) {
                typ = t;
                break;
            }
    if (!typ) {
        state.SkipWithError("no window type with placed windows");
        return;
    }
    TFensterWindow* editor = FensterEditorOeffnen(*app->MdiClient, zustand, *typ, nullptr, 1);
    ProcessPendingEvents();
    TFensterBearbeitenDialog& d = *editor->Dialog;
    int i = 0;
    for (auto _ : state) {
        d.Anzahl->SetText(++i % 2 ? "2" : "3");
        ProcessPendingEvents();
    }
    state.counters["Platzierungen"] = typ->PFensterListe.GetItemsInContainer();
    app->MdiClient->CloseChildren();
    ProcessPendingEvents();
}
BENCHMARK(BM_AnzahlGetippt)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

} // namespace
