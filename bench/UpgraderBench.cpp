// Reading the project files of older versions: the fixture project of the upgrade tests
// written in the layouts of EN_10.00, EN_15.00 and EN_18.00 with its variant 20 times over,
// read by each version's own reader; and the image of the largest old variant record
// (EN_7.00, 10,903 bytes in 446 fields) taken into a record and written back, the work of
// its layout table alone.

#include "AltDateien07.h"
#include "AltDateien10.h"
#include "AltDateien11.h"
#include "AltDateien16.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The fixture project with its first variant `n` times in the file, in a file of its own.
template <class G> std::string Datei(const char* name, std::unique_ptr<G> (*bau)(), int n)
{
    auto g = bau();
    std::vector<const typename G::Variante*> reihenfolge(n, g->Varianten[0]);
    const std::string pfad =
        (std::filesystem::temp_directory_path() / (std::string("upgrader_bench_") + std::to_string(getpid()) + "_" + name))
            .string();
    if (!alt::Projektdatei(pfad, *g, reihenfolge)) return {};
    return pfad;
}

template <class G> void Lesen(benchmark::State& state, const char* name, std::unique_ptr<G> (*bau)())
{
    const std::string pfad = Datei(name, bau, 20);
    if (pfad.empty()) {
        state.SkipWithError("the fixture file could not be written");
        return;
    }
    for (auto _ : state) {
        auto g = std::make_unique<G>(pfad.c_str());
        if (g->Oeffnen(pfad.c_str()) != upgrade::Gelesen) {
            state.SkipWithError("the fixture file was not read");
            break;
        }
        benchmark::DoNotOptimize(g.get());
    }
    state.counters["Bytes"] = static_cast<double>(std::filesystem::file_size(pfad));
    std::remove(pfad.c_str());
}

void BM_Projektdatei_EN10(benchmark::State& state) { Lesen(state, "en10", bau10::KitaEN10); }
void BM_Projektdatei_EN15(benchmark::State& state) { Lesen(state, "en15", bau11::KitaEN15); }
void BM_Projektdatei_EN18(benchmark::State& state) { Lesen(state, "en18", alt16::Projekt18); }
BENCHMARK(BM_Projektdatei_EN10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Projektdatei_EN15)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Projektdatei_EN18)->Unit(benchmark::kMicrosecond);

void BM_Variantenbild_EN7(benchmark::State& state)
{
    const auto& layout = TProjektVersion14::ImageLayout();
    auto g = bau07::KitaEN7();
    const auto bild = layout.Bild(*g->Varianten[0]);
    auto r = std::make_unique<TProjektVersion14>();
    for (auto _ : state) {
        layout.Lesen(*r, bild.data());
        auto zurueck = layout.Bild(*r);
        benchmark::DoNotOptimize(zurueck.data());
    }
}
BENCHMARK(BM_Variantenbild_EN7)->Unit(benchmark::kMicrosecond);

} // namespace
