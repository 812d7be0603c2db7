// The complete computation of one section of six layers: U-value, profile, boundary
// temperatures for the climate and the periodic values.

#include "StringTable.h"
#include "TEinfachBauteil.h"

#include <benchmark/benchmark.h>

namespace {

// d is in mm, lambda in W/(m K). Only the lower diffusion factor is set here; fields not assigned
// keep what TBaustoff's constructor gives them.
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
    // The fourth layer dominates the resistance: 0.12 m / 0.035 W/(m K) is about 3.43 m2 K/W, the
    // other five together about 0.41.
    const TBaustoff schichten[] = {Baustoff(15, 0.7, 1400, 1000, 1),    Baustoff(175, 0.99, 1800, 1000, 4),
                                   Baustoff(10, 0.2, 1100, 1000, 7),    Baustoff(120, 0.035, 30, 1500, 5),
                                   Baustoff(20, 0.13, 500, 2100, 6),    Baustoff(10, 0.87, 1800, 1000, 1)};
    // The position is taken from the current layer count, so it moves on with each layer added.
    for (const TBaustoff& b : schichten) eb.SchichtHinzufuegen(static_cast<short>(eb.AnzahlSchichten() - 1), &b);
    eb.LuftspaltKorrektur = 1;
    eb.LuftspaltStufe = 1;
    eb.LuftspaltSchicht = 3;
    return eb;
}

void BM_BereichBerechnen(benchmark::State& state)
{
    // Built once outside the timed loop: the iterations measure the computation alone, repeated on
    // the same section.
    TEinfachBauteil eb = SechsSchichten();
    const TTemperatur temperaturen;
    const TKlima klima;
    for (auto _ : state) {
        eb.k_wertBerechnen(0.13, 0.04, 0, 0, 0, false, false);
        eb.TemperaturVerlauf(temperaturen, 0.13, 0.04, 0);
        eb.TemperaturSchichten(klima, 0.13, 0.04, 0);
        eb.WaermespeicherBerechnen(24, 0.13, 0.04);
        // Marks the results as used, so the optimizer cannot drop the work that produced them.
        benchmark::DoNotOptimize(eb.k_Wert);
        benchmark::DoNotOptimize(eb.Phasenverschiebung);
    }
}
BENCHMARK(BM_BereichBerechnen);

} // namespace
