// The complete computation of one section of six layers: U-value, profile, boundary
// temperatures for the climate and the periodic values; and the section's complete
// computation with the Glaser proof of a wall with condensation in one plane.

#include "win/StringTable.h"
#include "records/TEinfachBauteil.h"

#include <benchmark/benchmark.h>

namespace {

TBaustoff Baustoff(double d, double lambda, double rho, double c, int16_t gruppe)
{
    TBaustoff b;
    b.Schluessel.Datenbank = 1;
    b.Schluessel.Gruppe = gruppe;
    b.Dicke = d;
    b.Lambda = lambda;
    b.Rohdichte = rho;
    b.SpezWaermekapazitaet = c;
    b.MuMin = 10;
    return b;
}

TEinfachBauteil SechsSchichten()
{
    TEinfachBauteil eb;
    const TBaustoff schichten[] = {Baustoff(15, 0.7, 1400, 1000, 1),    Baustoff(175, 0.99, 1800, 1000, 4),
                                   Baustoff(10, 0.2, 1100, 1000, 7),    Baustoff(120, 0.035, 30, 1500, 5),
                                   Baustoff(20, 0.13, 500, 2100, 6),    Baustoff(10, 0.87, 1800, 1000, 1)};
    for (const TBaustoff& b : schichten) eb.SchichtHinzufuegen(static_cast<short>(eb.AnzahlSchichten() - 1), &b);
    eb.LuftspaltKorrektur = 1;
    eb.LuftspaltStufe = 1;
    eb.LuftspaltSchicht = 3;
    return eb;
}

void BM_BereichBerechnen(benchmark::State& state)
{
    TEinfachBauteil eb = SechsSchichten();
    const TTemperatur temperaturen;
    const TKlima klima;
    for (auto _ : state) {
        eb.k_wertBerechnen({.Rsi = 0.13, .Rse = 0.04});
        eb.TemperaturVerlauf(temperaturen, 0.13, 0.04, 0);
        eb.TemperaturSchichten(klima, 0.13, 0.04, 0);
        eb.WaermespeicherBerechnen(24, 0.13, 0.04);
        const double k = eb.k_Wert;
        const double phase = eb.Phasenverschiebung;
        benchmark::DoNotOptimize(k);
        benchmark::DoNotOptimize(phase);
    }
}
BENCHMARK(BM_BereichBerechnen);

TBaustoff Schicht(double d, double lambda, double muMin, double muMax)
{
    TBaustoff b = Baustoff(d, lambda, 1000, 1000, 1);
    b.MuMin = muMin;
    b.MuMax = muMax;
    return b;
}

// Plaster, masonry, mortar, mineral wool, a tight board and render: condensation in one
// plane at the board's inner side.
TEinfachBauteil GlaserWand()
{
    TEinfachBauteil eb;
    const TBaustoff schichten[] = {Schicht(15, 0.7, 10, 10),  Schicht(175, 0.99, 5, 10), Schicht(10, 0.2, 15, 35),
                                   Schicht(120, 0.035, 1, 1), Schicht(20, 0.13, 100, 200), Schicht(10, 0.87, 10, 20)};
    for (const TBaustoff& b : schichten) eb.SchichtHinzufuegen(static_cast<short>(eb.AnzahlSchichten() - 1), &b);
    return eb;
}

void BM_BereichBerechnungenGlaser(benchmark::State& state)
{
    TEinfachBauteil eb = GlaserWand();
    const TTemperatur temperaturen;
    const TKlima klima;
    eb.Berechnungen(klima, temperaturen, {.UWert = {.Rsi = 0.13, .Rse = 0.04}});
    if (eb.Taupunkt.Fall != 3) {
        state.SkipWithError("the wall should have one condensation plane");
        return;
    }
    for (auto _ : state) {
        eb.Berechnungen(klima, temperaturen, {.UWert = {.Rsi = 0.13, .Rse = 0.04}});
        const double verdunstung = eb.Diffusion.Verdunstungsmenge;
        benchmark::DoNotOptimize(verdunstung);
    }
}
BENCHMARK(BM_BereichBerechnungenGlaser);

// Building a section of four layers from its materials against computing it completely
// (U-value, temperatures, periodic values and the Glaser proof): building should cost no
// more than computing.
const TBaustoff* VierBaustoffe()
{
    static const TBaustoff baustoffe[] = {Schicht(15, 0.7, 10, 10), Schicht(175, 0.99, 5, 10),
                                          Schicht(120, 0.035, 1, 1), Schicht(20, 0.13, 100, 200)};
    return baustoffe;
}

void BM_VierSchichtenAufbauen(benchmark::State& state)
{
    const TBaustoff* baustoffe = VierBaustoffe();
    for (auto _ : state) {
        TEinfachBauteil eb;
        for (int i = 0; i < 4; ++i) eb.SchichtHinzufuegen(static_cast<short>(i - 1), &baustoffe[i]);
        const int n = eb.AnzahlSchichten();
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_VierSchichtenAufbauen);

void BM_VierSchichtenBerechnen(benchmark::State& state)
{
    const TBaustoff* baustoffe = VierBaustoffe();
    TEinfachBauteil eb;
    for (int i = 0; i < 4; ++i) eb.SchichtHinzufuegen(static_cast<short>(i - 1), &baustoffe[i]);
    const TTemperatur temperaturen;
    const TKlima klima;
    for (auto _ : state) {
        eb.Berechnungen(klima, temperaturen, {.UWert = {.Rsi = 0.13, .Rse = 0.04}});
        const double u = eb.k_Wert;
        benchmark::DoNotOptimize(u);
    }
}
BENCHMARK(BM_VierSchichtenBerechnen);

} // namespace
