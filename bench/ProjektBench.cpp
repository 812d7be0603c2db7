// A project of one variant with 100 component types (two sections of six layers each),
// 300 placed components, 50 window types, 150 placed windows and 8 facades: reading it
// with the variant's full recalculation, the recalculation alone, writing it, and the heap
// the reading needs at its peak compared with the file's size.

#include "balance/TEnergiebilanz.h"
#include "model/TGesamtProjekt.h"
#include "support/Projektbau.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

TBaustoff Material(int i, double lambda, double rho)
{
    TBaustoff b;
    b.Schluessel.Datenbank = 0;
    b.Schluessel.Gruppe = static_cast<int16_t>(1 + i % 8);
    b.Schluessel.Nummer = static_cast<int16_t>(i);
    b.Lambda = lambda;
    b.Rohdichte = rho;
    b.SpezWaermekapazitaet = 1000;
    b.MuMin = 10;
    b.MuMax = 30;
    return b;
}

// Six layers, a plaster, masonry, a membrane, insulation, timber and a render [mm].
std::vector<TBaustoff> SechsSchichten(int i)
{
    return {pb::Schicht(Material(1, 0.70, 1400), 15),         pb::Schicht(Material(2, 0.99, 1800), 150 + i % 50),
            pb::Schicht(Material(3, 0.20, 1100), 2),          pb::Schicht(Material(4, 0.035, 30), 100 + i % 60),
            pb::Schicht(Material(5, 0.13, 500), 20),          pb::Schicht(Material(6, 0.87, 1800), 10)};
}

const std::filesystem::path& Projektdatei()
{
    static const std::filesystem::path pfad = [] {
        const std::filesystem::path ordner = std::filesystem::temp_directory_path() / "projekt_bench";
        std::filesystem::create_directories(ordner);
        TGesamtProjekt g(ordner.string() + "/");
        auto* v = new TProjekt();
        TFassade* fassaden[8];
        for (int16_t f = 0; f < 8; ++f) fassaden[f] = &pb::Fassade(*v, "Fassade", FassadeAussenluft, f, 90.0, true);
        TRBauteil* typen[100];
        for (int i = 0; i < 100; ++i)
            typen[i] = &pb::Bauteil(*v, "Wand", BauteilartAussenwand, 0, 0.13,
                                    {pb::Bereich(60, SechsSchichten(i)), pb::Bereich(40, SechsSchichten(i + 7))});
        TPBauteil* waende[300];
        for (int i = 0; i < 300; ++i) waende[i] = &pb::Platzieren(*v, *typen[i % 100], *fassaden[i % 8], "W", 20.0);
        TRFenster* fenster[50];
        for (int i = 0; i < 50; ++i) fenster[i] = &pb::Fenstertyp(*v, "Fenster", 1.0 + i * 0.01);
        for (int i = 0; i < 150; ++i)
            pb::Fenster(*v, *fenster[i % 50], *waende[i], *fassaden[i % 8], "F", 1.2, 1.3);
        pb::Volumen(*v, "Haus", 2000.0);
        v->Volumenberechnung();
        ProjektNeuBerechnen(*v);
        g.Varianten.Add(v);
        const std::filesystem::path datei = ordner / "bench.pbt";
        if (!g.SpeichernAls(datei)) std::abort();
        return datei;
    }();
    return pfad;
}

void BM_ProjektLesenUndBerechnen(benchmark::State& state)
{
    const auto& datei = Projektdatei();
    const double dateigroesse = static_cast<double>(std::filesystem::file_size(datei));
    long hoechste = 0;
    for (auto _ : state) {
        const long vorher = belegt.load();
        spitze = vorher;
        {
            TGesamtProjekt g;
            if (g.Oeffnen(datei) != 0 || g.Varianten.GetItemsInContainer() != 1) state.SkipWithError("not read");
            benchmark::DoNotOptimize(g.AktVariante->Huellflaeche);
        }
        hoechste = std::max(hoechste, spitze.load() - vorher);
    }
    state.counters["Datei_Bytes"] = dateigroesse;
    state.counters["Spitze_Bytes"] = static_cast<double>(hoechste);
    state.counters["Spitze_je_Datei"] = static_cast<double>(hoechste) / dateigroesse;
}
BENCHMARK(BM_ProjektLesenUndBerechnen)->Unit(benchmark::kMillisecond);

// The variant's full recalculation on one core: component types, windows, facades and the
// energy balance with both of its passes (a ventilation system with heat recovery), the
// plant and the permitted values.
void BM_ProjektNeuBerechnen(benchmark::State& state)
{
    TGesamtProjekt g;
    if (g.Oeffnen(Projektdatei()) != 0) state.SkipWithError("not read");
    TProjekt& v = *g.AktVariante;
    v.Lueftungsanlage = 2;
    v.eta_WRG_Angabe = 1.0;
    v.eta_WRG = 0.8;
    for (auto _ : state) {
        ProjektNeuBerechnen(v);
        benchmark::DoNotOptimize(v.Q_h[13]);
    }
}
BENCHMARK(BM_ProjektNeuBerechnen)->Unit(benchmark::kMillisecond);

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
