// A project of one variant with 100 component types (two sections of six layers each),
// n placed components (300, 3,000 or 30,000 for the reading), 50 window types, n / 2 placed windows set into them
// and 8 facades: reading it with the variant's full recalculation, the recalculation alone,
// writing it, and the heap the reading needs at its peak compared with the file's size.
// The tenfold project should cost about ten times as much, not a hundred.

#include "balance/TEnergiebilanz.h"

#include "model/TGesamtProjekt.h"
#include "model/THuellErgebnis.h"
#include "support/Grossprojekt.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <new>
#include <string>
#include <vector>

namespace {

// Live heap bytes of the program and their peak since the last reset.
std::atomic<long> belegt{0};
std::atomic<long> spitze{0};

void Belegen(void* p)
{
    if (!p) return;
    const long n = belegt += static_cast<long>(malloc_usable_size(p));
    long s = spitze.load();
    while (n > s && !spitze.compare_exchange_weak(s, n)) {
    }
}

} // namespace

void* operator new(size_t n)
{
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    Belegen(p);
    return p;
}
void operator delete(void* p) noexcept
{
    if (p) belegt -= static_cast<long>(malloc_usable_size(p));
    std::free(p);
}
void operator delete(void* p, size_t) noexcept { operator delete(p); }

namespace {

namespace pb = projektbau;

// The benchmark project with n placed components, written once per size.
std::filesystem::path ProjektdateiErzeugen(int n)
{
    const std::filesystem::path ordner = std::filesystem::temp_directory_path() / "projekt_bench";
    std::filesystem::create_directories(ordner);
    TGesamtProjekt g(ordner.string() + "/");
    auto* v = new TProjekt();
    pb::Grossprojekt(*v, n);
    Volumenberechnung(*v);
    ProjektNeuBerechnen(*v);
    g.Varianten.Add(v);
    const std::filesystem::path datei = ordner / ("bench" + std::to_string(n) + ".pbt");
    if (!g.SpeichernAls(datei)) std::abort();
    return datei;
}

const std::filesystem::path& Projektdatei(int n = 300)
{
    static std::map<int, std::filesystem::path> dateien;
    auto it = dateien.find(n);
    if (it == dateien.end()) it = dateien.emplace(n, ProjektdateiErzeugen(n)).first;
    return it->second;
}

void BM_ProjektLesenUndBerechnen(benchmark::State& state)
{
    const auto& datei = Projektdatei(static_cast<int>(state.range(0)));
    const double dateigroesse = static_cast<double>(std::filesystem::file_size(datei));
    long hoechste = 0;
    for (auto _ : state) {
        const long vorher = belegt.load();
        spitze = vorher;
        {
            TGesamtProjekt g;
            if (g.Oeffnen(datei) != 0 || g.Varianten.GetItemsInContainer() != 1) state.SkipWithError("not read");
            const double huelle = g.AktVariante->Huellflaeche;
            benchmark::DoNotOptimize(huelle);
        }
        hoechste = std::max(hoechste, spitze.load() - vorher);
    }
    state.counters["Datei_Bytes"] = dateigroesse;
    state.counters["Spitze_Bytes"] = static_cast<double>(hoechste);
    state.counters["Spitze_je_Datei"] = static_cast<double>(hoechste) / dateigroesse;
}
BENCHMARK(BM_ProjektLesenUndBerechnen)->Arg(300)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);

// The variant's full recalculation on one core: component types, windows, facades and the
// energy balance with both of its passes (a ventilation system with heat recovery), the
// plant and the permitted values.
void BM_ProjektNeuBerechnen(benchmark::State& state)
{
    TGesamtProjekt g;
    if (g.Oeffnen(Projektdatei(static_cast<int>(state.range(0)))) != 0) state.SkipWithError("not read");
    TProjekt& v = *g.AktVariante;
    v.Lueftungsanlage = 2;
    v.eta_WRG_Angabe = 1.0;
    v.eta_WRG = 0.8;
    for (auto _ : state) {
        ProjektNeuBerechnen(v);
        const double q_h = v.Q_h[13];
        benchmark::DoNotOptimize(q_h);
    }
}
BENCHMARK(BM_ProjektNeuBerechnen)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

void BM_ProjektSchreiben(benchmark::State& state)
{
    const auto& datei = Projektdatei();
    TGesamtProjekt g;
    if (g.Oeffnen(datei) != 0) state.SkipWithError("not read");
    const std::filesystem::path ziel = datei.parent_path() / "geschrieben.pbt";
    for (auto _ : state)
        if (!g.Speichern(ziel)) state.SkipWithError("not written");
}
BENCHMARK(BM_ProjektSchreiben)->Unit(benchmark::kMillisecond);

// The variant's block alone, into a stream that keeps nothing: the writing without the
// file system's part (creating, syncing and renaming the file).
void BM_VarianteSchreibenOhneDatei(benchmark::State& state)
{
    TGesamtProjekt g;
    if (g.Oeffnen(Projektdatei()) != 0) state.SkipWithError("not read");
    FILE* f = std::fopen("/dev/null", "wb");
    std::vector<char> puffer(size_t{1} << 18);
    std::setvbuf(f, puffer.data(), _IOFBF, puffer.size());
    for (auto _ : state)
        if (!g.AktVariante->Speichern(f)) state.SkipWithError("not written");
    std::fclose(f);
}
BENCHMARK(BM_VarianteSchreibenOhneDatei)->Unit(benchmark::kMillisecond);

} // namespace
