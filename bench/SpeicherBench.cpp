// What a long session keeps in memory: in one process, the project of 3,000 placements closed
// and opened again, and the main window opened on the sample project and closed, round after
// round. Each benchmark reports the memory in use (the allocator's count of the bytes handed
// out and not returned, mmapped blocks included) after 10 and after 100 rounds, and how much
// the 90 rounds between added [%]; what a round releases should leave that within 1 %. The
// time is a round's. The program's QApplication lives in main, so it goes after the
// benchmarks and before Qt's own storage.

#include "programm/TProgrammZustand.h"
#include "project/TProjektWindow.h"
#include "shell/bauphysApp.h"
#include "shell/bauphysMDIClient.h"

#include "balance/TEnergiebilanz.h"
#include "model/TGesamtProjekt.h"
#include "model/THuellErgebnis.h"
#include "model/TProjekt.h"
#include "support/Grossprojekt.h"

#include "owl/TApplication.h"
#include "owl/TFrameWindow.h"
#include "owl/TMDI.h"
#include "owl/TModalHandler.h"
#include "win/MessageBox.h"

#include <benchmark/benchmark.h>

#include "PrivatesHeim.h"
#include "QtMain.h"

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// The bytes in use [B].
double InGebrauch()
{
    const struct mallinfo2 m = ::mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd);
}

// Runs 100 rounds (after one round that fills what is made once in a process) and reports the
// memory in use after 10 and after 100 of them.
void Runden(benchmark::State& state, const std::function<bool()>& runde)
{
    for (auto _ : state) {
        const auto anfang = std::chrono::steady_clock::now();
        if (!runde()) {
            state.SkipWithError("a round failed");
            return;
        }
        double nach10 = 0;
        for (int i = 1; i <= 100; ++i) {
            if (!runde()) {
                state.SkipWithError("a round failed");
                return;
            }
            if (i == 10) nach10 = InGebrauch();
        }
        const double nach100 = InGebrauch();
        state.counters["nach10_MB"] = nach10 / 1e6;
        state.counters["nach100_MB"] = nach100 / 1e6;
        state.counters["Zuwachs_Prozent"] = 100 * (nach100 - nach10) / nach10;
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count() / 101);
    }
}

std::string& Programmdatei()
{
    static std::string name = std::string(PROGRAMM_ORDNER) + "/envelo";
    return name;
}

void Argumente(std::string& pfad)
{
    static char* args[2];
    args[0] = Programmdatei().data();
    args[1] = pfad.data();
    SetProgramArguments(2, args);
}

// The project of 3,000 placements, closed and opened again in the running program.
void BM_ProjektSchliessenOeffnen(benchmark::State& state)
{
    const fs::path ordner = PrivatesHeim("speicher_bench");
    {
        TGesamtProjekt g(ordner.string() + "/");
        auto* v = new TProjekt();
        projektbau::Grossprojekt(*v, 3000);
        Volumenberechnung(*v);
        ProjektNeuBerechnen(*v);
        g.Varianten.Add(v);
        if (!g.SpeichernAls(ordner / "gross.pbt")) std::abort();
    }
    std::string pfad = (ordner / "gross.pbt").string();
    Argumente(pfad);
    SetMessageBoxHandler([](HWND, const std::string&, const std::string&, UINT typ) { return DefaultButtonId(typ); });
    TModalHandler dialoge;
    auto app = std::make_unique<bauphysApp>(Programmdatei());
    app->InitInstance();
    ProcessPendingEvents();
    bauphysMDIClient& client = *app->MdiClient;
    // Closing the project would end the program.
    const TProjektWindow::TProgrammende vorher = TProjektWindow::SetProgrammende([] {});
    Runden(state, [&] {
        client.CmProjektSchliessen();
        ProcessPendingEvents();
        std::snprintf(client.ProjektDateiDaten.FileName, sizeof client.ProjektDateiDaten.FileName, "%s", pfad.c_str());
        client.ProjektOeffnen();
        ProcessPendingEvents();
        return app->Zustand().ProjektFenster != nullptr;
    });
    TProjektWindow::SetProgrammende(vorher);
    client.CloseChildren();
    ProcessPendingEvents();
    app.reset();
    ProcessPendingEvents();
    SetMessageBoxHandler({});
}
BENCHMARK(BM_ProjektSchliessenOeffnen)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The main window opened on the sample project and closed by the user, as a start and an end
// of the program.
void BM_HauptfensterOeffnenSchliessen(benchmark::State& state)
{
    const fs::path ordner = PrivatesHeim("speicher_bench");
    std::string pfad = (ordner / "Beispielhaus.pbt").string();
    fs::copy_file(fs::path(PROGRAMM_ORDNER) / "Beispielhaus.pbt", pfad);
    Runden(state, [&] {
        Argumente(pfad);
        bool offen = false;
        {
            auto app = std::make_unique<bauphysApp>(Programmdatei());
            TModalHandler dialoge;
            SetMessageBoxHandler([](HWND, const std::string&, const std::string&, UINT typ) { return DefaultButtonId(typ); });
            app->InitInstance();
            ProcessPendingEvents();
            offen = app->MdiClient && !app->MdiClient->GetMDIChildren().empty();
            if (TFrameWindow* rahmen = app->GetMainWindow(); rahmen && rahmen->IsWindow()) rahmen->SendMessage(WM_CLOSE);
            ProcessPendingEvents();
            SetMessageBoxHandler({});
        }
        ProcessPendingEvents();
        return offen;
    });
}
BENCHMARK(BM_HauptfensterOeffnenSchliessen)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return QtBenchmarksAusfuehren(argc, argv, [] {}); }
