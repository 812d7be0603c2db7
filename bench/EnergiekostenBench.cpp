// Filling the consultant report's per-variant results for a project of 30 variants, each
// with 300 placed components and 150 placed windows (so every variant hands over its full
// 200 component entries), in place in the one record the program keeps.

#include "shell/Energiekosten.h"

#include "balance/TEnergiebilanz.h"
#include "model/TGesamtProjekt.h"
#include "support/Grossprojekt.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void BM_EnergiekostenVariantenFuellen(benchmark::State& state)
{
    TGesamtProjekt g(std::filesystem::temp_directory_path().string() + "/");
    for (int i = 0; i < 30; ++i) {
        auto* v = new TProjekt();
        projektbau::Grossprojekt(*v, 300);
        v->Nummer = static_cast<int16_t>(i);
        ProjektNeuBerechnen(*v);
        g.Varianten.Add(v);
    }
    TEnergiekostenDaten& d = Energiekostendaten();
    for (auto _ : state) {
        EnergiekostenVariantenLeeren(&d);
        EnergiekostenVariantenFuellen(g, &d);
        benchmark::DoNotOptimize(d.VAnzahlEintraege[29]);
    }
    state.counters["Eintraege"] = d.VAnzahlEintraege[29];
}
BENCHMARK(BM_EnergiekostenVariantenFuellen)->Unit(benchmark::kMillisecond);

} // namespace
