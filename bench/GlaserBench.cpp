// The complete computation of layered walls with condensation, by layer count: the
// cost of the Glaser proof as the wall grows.

#include "records/TEinfachBauteil.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// d [mm], lambda [W/(m K)], lower and upper diffusion resistance factor [-]
TBaustoff Schicht(double d, double lambda, double muMin, double muMax)
{
    TBaustoff b;
    b.Schluessel.Datenbank = 1;
    b.Schluessel.Gruppe = 1;
    b.Dicke = d;
    b.Lambda = lambda;
    b.Rohdichte = 1000;
    b.SpezWaermekapazitaet = 1000;
    b.MuMin = muMin;
    b.MuMax = muMax;
    return b;
}

// n layers: plaster inside, then insulation and thin boards by turns (boards of rising
// tightness), and a tight board outside. Condensation at the inner side of the outer
// boards, in one plane or in a zone.
TEinfachBauteil Wand(int n)
{
    TEinfachBauteil eb;
    auto anhaengen = [&eb](const TBaustoff& b) {
        eb.SchichtHinzufuegen(static_cast<short>(eb.AnzahlSchichten() - 1), &b);
    };
    anhaengen(Schicht(15, 0.7, 10, 10));
    const int mitte = n - 2; // layers between the plaster and the outer board
    for (int i = 0; i < mitte; ++i) {
        if (i % 2 == 0) anhaengen(Schicht(240.0 / (mitte / 2 + 1), 0.04, 1, 1));
        else anhaengen(Schicht(10, 0.2, 5 + 2.0 * i, 10 + 4.0 * i));
    }
    anhaengen(Schicht(20, 0.13, 100, 200));
    return eb;
}

void BM_GlaserWand(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    TEinfachBauteil eb = Wand(n);
    const TTemperatur temperaturen;
    const TKlima klima;
    eb.Berechnungen(klima, temperaturen, {.UWert = {.Rsi = 0.13, .Rse = 0.04}});
    if (eb.AnzahlSchichten() != n || !(eb.Diffusion.Tauwassermenge > 0)) {
        state.SkipWithError("the wall should have condensation");
        return;
    }
    for (auto _ : state) {
        eb.Berechnungen(klima, temperaturen, {.UWert = {.Rsi = 0.13, .Rse = 0.04}});
        const double verdunstung = eb.Diffusion.Verdunstungsmenge;
        benchmark::DoNotOptimize(verdunstung);
    }
    state.SetLabel("case " + std::to_string(eb.Taupunkt.Fall) + ", " + std::to_string(eb.Diffusion.AnzahlTauebenen[0]) +
                   " plane(s)");
}
BENCHMARK(BM_GlaserWand)->Arg(2)->Arg(4)->Arg(8)->Arg(16)->Arg(32)->Arg(64);

} // namespace
