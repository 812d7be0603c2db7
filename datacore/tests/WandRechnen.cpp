// A program that links the calculation core alone and computes one wall: plaster,
// masonry, mineral wool and render, with its U-value and its Glaser proof under the
// standard climate. The tests read its dependencies (no Qt library may be among them)
// and its output; the start-up benchmark compares its start with an empty program's.

#include "records/TEinfachBauteil.h"

#include <cstdio>

namespace {

// d [mm], lambda [W/(m K)], density [kg/m3], lower and upper diffusion resistance factor [-]
TBaustoff Baustoff(double d, double lambda, double rho, double muMin, double muMax)
{
    TBaustoff b;
    b.Schluessel.Datenbank = 1;
    b.Schluessel.Gruppe = 1;
    b.Dicke = d;
    b.Lambda = lambda;
    b.Rohdichte = rho;
    b.SpezWaermekapazitaet = 1000;
    b.MuMin = muMin;
    b.MuMax = muMax;
    return b;
}

} // namespace

int main()
{
    TEinfachBauteil wand;
    const TBaustoff schichten[] = {Baustoff(15, 0.70, 1400, 10, 10), Baustoff(175, 0.99, 1800, 5, 10),
                                   Baustoff(120, 0.035, 30, 1, 1), Baustoff(10, 0.87, 1800, 10, 20)};
    for (const TBaustoff& b : schichten) wand.SchichtHinzufuegen(static_cast<short>(wand.AnzahlSchichten() - 1), &b);
    const TKlima klima;
    const TTemperatur temperaturen;
    wand.Berechnungen(klima, temperaturen, {.UWert = {.Rsi = 0.13, .Rse = 0.04}});
    std::printf("Schichten %d U %.3f W/(m2 K) Tauwasser %.4f kg/m2\n", wand.AnzahlSchichten(), wand.k_Wert,
                wand.Diffusion.Tauwassermenge);
    return wand.AnzahlSchichten() == 4 && wand.k_Wert > 0 ? 0 : 1;
}
