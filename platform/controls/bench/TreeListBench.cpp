// Filling a tree list as the library browsers and the project trees do: rows with their
// level and three cells, then the first layout that showing them needs.

#include "controls/TTreeList.h"
#include "core/Zahltext.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

QApplication& Anwendung()
{
    static int argc = 1;
    static char name[] = "platform_controls_bench";
    static char* argv[] = {name, nullptr};
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

void Fuellen(benchmark::State& state)
{
    Anwendung();
    const int zeilen = static_cast<int>(state.range(0));
    TWindow fenster(nullptr, "Bench");
    fenster.Attr.W = 600;
    fenster.Attr.H = 400;
    auto* baum = new TTreeList(&fenster, 200, "", 0, 0, 600, 400);
    fenster.Create();
    fenster.GetWidget()->show(); // a list on the screen repaints what changes
    baum->SetColumns({{250, TAusrichtung::Links, TAusrichtung::Links, "Bauteil"},
                      {90, TAusrichtung::Rechts, TAusrichtung::Rechts, "U-Wert"},
                      {-1, TAusrichtung::Rechts, TAusrichtung::Rechts, "Dicke"}});
    char u[32], d[32];
    for (auto _ : state) {
        baum->ClearRows();
        for (int i = 0; i < zeilen; ++i) {
            // Every tenth row a group, the others below it.
            const int r = baum->AddRow(i % 10 == 0 ? "Aussenwaende" : "Aussenwand Mauerwerk 36,5 cm", i % 10 == 0 ? 0 : 1);
            zahltext::Drucken(u, sizeof u, "%4.3lf", 0.2 + i * 0.0001);
            zahltext::Drucken(d, sizeof d, "%1.0lf", 300.0 + i % 100);
            baum->SetCellText(r, 1, u);
            baum->SetCellText(r, 2, d);
            if (i % 10 == 0) baum->OpenRow(r, true);
        }
        benchmark::DoNotOptimize(baum->GetTopRow()); // lays the rows out
        QApplication::processEvents();               // and paints them
    }
    state.SetItemsProcessed(state.iterations() * zeilen);
}

} // namespace

BENCHMARK(Fuellen)->Arg(10000)->Unit(benchmark::kMillisecond);
