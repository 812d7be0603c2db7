// One value typed into an editor on a large variant, until the event queue is empty: a digit
// into the window editor's count field (the placed window's area, the recalculation of the
// type's placed windows, the envelope and the energy balance, the refresh posted to every
// window) and a thickness into the component editor's layer table on a type of ten layers
// (the section, the type's placements, the project and the same refresh), that type placed
// n / 100 times, and at 3,000 placements also a type placed 30 times (a budget of 8 ms). And
// the project opened in the running program up to its project window shown with both trees
// (3,000 and 30,000 placements: the tenfold project should take at most eleven times as
// long). The program's QApplication lives in main, so it goes after the benchmarks and before
// Qt's own storage.

#include "bauteil/TBauteilDialog.h"
#include "fenster/TFensterBearbeitenDialog.h"
#include "fenster/TFensterWindow.h"
#include "project/BauteilEditoren.h"
#include "project/TProjektWindow.h"

#include "programm/TProgrammZustand.h"
#include "shell/bauphysApp.h"
#include "shell/bauphysMDIClient.h"

#include "balance/TEnergiebilanz.h"
#include "model/TGesamtProjekt.h"
#include "model/THuellErgebnis.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "model/TRFenster.h"
#include "support/Grossprojekt.h"

#include "owl/Controls.h"
#include "owl/TApplication.h"
#include "owl/TModalHandler.h"
#include "win/MessageBox.h"

#include <benchmark/benchmark.h>

#include "PrivatesHeim.h"
#include "QtMain.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// A private home for the program and the benchmark project of n placed components.
fs::path Vorbereiten(int n)
{
    const fs::path ordner = PrivatesHeim("fenster_bench");
    TGesamtProjekt g(ordner.string() + "/");
    auto* v = new TProjekt();
    projektbau::Grossprojekt(*v, n);
    // The first type's first section gets four more layers: ten in all; so does the second
    // type's when the variant has a second one.
    for (unsigned t = 0; t < 2 && t < v->RBauteile.GetItemsInContainer(); ++t) {
        TEinfachBauteil& bereich = *v->RBauteile[t]->Bereiche[0];
        for (int i = 0; i < 4; ++i) {
            const TBaustoff b = projektbau::Schicht(projektbau::GrossprojektMaterial(7 + i, 0.04 + 0.01 * i, 100), 20);
            bereich.SchichtHinzufuegen(static_cast<short>(bereich.AnzahlSchichten() - 1), &b);
        }
    }
    Volumenberechnung(*v);
    ProjektNeuBerechnen(*v);
    g.Varianten.Add(v);
    const fs::path datei = ordner / "bench.pbt";
    if (!g.SpeichernAls(datei)) std::abort();
    return datei;
}

// The program started on the benchmark project of n placements, as the user starts it.
struct TProgramm {
    TModalHandler Dialoge;
    std::unique_ptr<bauphysApp> App;
    std::string Name, Pfad;

    explicit TProgramm(int n)
    {
        const fs::path projekt = Vorbereiten(n);
        Name = std::string(PROGRAMM_ORDNER) + "/envelo";
        Pfad = projekt.string();
        char* args[] = {Name.data(), Pfad.data()};
        SetProgramArguments(2, args);
        SetMessageBoxHandler([](HWND, const std::string&, const std::string&, UINT typ) { return DefaultButtonId(typ); });
        App = std::make_unique<bauphysApp>(Name);
        App->InitInstance();
        ProcessPendingEvents();
    }
    ~TProgramm()
    {
        App->MdiClient->CloseChildren();
        ProcessPendingEvents();
    }
    TProjekt* Variante() { return App->Zustand().Projekt() ? App->Zustand().Projekt()->AktVariante : nullptr; }
};

// One digit typed and everything it sets off; apart, so that a profiler can take it alone.
[[gnu::noinline]] void AnzahlTippen(TFensterBearbeitenDialog& d, const char* text)
{
    d.Anzahl->SetText(text);
    ProcessPendingEvents();
}

// One thickness typed and taken and everything it sets off; false when refused.
[[gnu::noinline]] bool DickeTippen(TBauteilDialog& d, const char* text)
{
    if (!d.ZelleBearbeiten(2, 1) || !d.Zelle) return false;
    d.Zelle->SetText(text);
    if (!d.EvSchichtBearbeitenBeenden()) return false;
    ProcessPendingEvents();
    return true;
}

void BM_AnzahlGetippt(benchmark::State& state)
{
    TProgramm programm(static_cast<int>(state.range(0)));
    TProgrammZustand& zustand = programm.App->Zustand();
    TProjekt* v = programm.Variante();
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
    TFensterWindow* editor = FensterEditorOeffnen(*programm.App->MdiClient, zustand, *typ, nullptr, 1);
    ProcessPendingEvents();
    TFensterBearbeitenDialog& d = *editor->Dialog;
    int i = 0;
    for (auto _ : state) AnzahlTippen(d, ++i % 2 ? "2" : "3");
    state.counters["Platzierungen"] = typ->PFensterListe.GetItemsInContainer();
}
BENCHMARK(BM_AnzahlGetippt)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

// A thickness typed into the second layer's cell of a ten-layer type and taken: argument 0
// the project's size, argument 1 the number of the type's placements (0: the first type,
// whatever its number).
void BM_DickeGetippt(benchmark::State& state)
{
    TProgramm programm(static_cast<int>(state.range(0)));
    TProjekt* v = programm.Variante();
    TRBauteil* typ = v && v->RBauteile.GetItemsInContainer() > 0 ? v->RBauteile[0] : nullptr;
    if (v && state.range(1) > 0) {
        typ = nullptr;
        for (TRBauteil* t : v->RBauteile)
            if (t->PBauteilListe.GetItemsInContainer() == state.range(1) && t->Bereiche[0]->AnzahlSchichten() == 10) {
                typ = t;
                break;
            }
    }
    TEnveloEditoren editoren(programm.App->Zustand());
    auto* fenster = typ ? dynamic_cast<TBauteilWindow*>(editoren.BauteilEditorOeffnen(*typ, nullptr)) : nullptr;
    ProcessPendingEvents();
    if (!fenster || !fenster->Dialog || fenster->Dialog->AnzahlSchichten() != 10) {
        state.SkipWithError("no component editor on a type of ten layers");
        return;
    }
    TBauteilDialog& d = *fenster->Dialog;
    int i = 0;
    for (auto _ : state)
        if (!DickeTippen(d, ++i % 2 ? "160" : "170")) {
            state.SkipWithError("the thickness cell opened no edit or refused the text");
            return;
        }
    state.counters["Platzierungen"] = typ->PBauteilListe.GetItemsInContainer();
}
BENCHMARK(BM_DickeGetippt)->Args({300, 0})->Args({3000, 0})->Args({3000, 30})->Unit(benchmark::kMillisecond);

// The project file opened in the running program (its reading, the recalculation, the project
// window with both trees shown), the project closed again between the runs.
void BM_ProjektOeffnen(benchmark::State& state)
{
    TProgramm programm(static_cast<int>(state.range(0)));
    bauphysMDIClient& client = *programm.App->MdiClient;
    // Closing the project would end the program.
    const TProjektWindow::TProgrammende vorher = TProjektWindow::SetProgrammende([] {});
    for (auto _ : state) {
        state.PauseTiming();
        client.CmProjektSchliessen();
        ProcessPendingEvents();
        std::snprintf(client.ProjektDateiDaten.FileName, sizeof client.ProjektDateiDaten.FileName, "%s",
                      programm.Pfad.c_str());
        state.ResumeTiming();
        client.ProjektOeffnen();
        ProcessPendingEvents();
        if (!programm.Variante() || !programm.App->Zustand().ProjektFenster) {
            state.SkipWithError("the project did not open");
            break;
        }
    }
    TProjektWindow::SetProgrammende(vorher);
    if (TProjekt* v = programm.Variante()) state.counters["Platzierungen"] = v->PBauteile.GetItemsInContainer();
}
BENCHMARK(BM_ProjektOeffnen)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return QtBenchmarksAusfuehren(argc, argv, [] {}); }
