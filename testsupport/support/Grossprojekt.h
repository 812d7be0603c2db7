#pragma once
// The large benchmark project, built in code for the benchmarks and the tests: one
// variant with 100 component types (two sections of six layers each), n placed components
// spread over 8 facades, 50 window types and n / 2 placed windows set into the first
// n / 2 components, and a heated volume that grows with n.

#include "support/Projektbau.h"

#include <vector>

namespace projektbau {

inline TBaustoff GrossprojektMaterial(int i, double lambda, double rho)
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
inline std::vector<TBaustoff> GrossprojektSchichten(int i)
{
    return {
        Schicht(GrossprojektMaterial(1, 0.70, 1400), 15), Schicht(GrossprojektMaterial(2, 0.99, 1800), 150 + i % 50),
        Schicht(GrossprojektMaterial(3, 0.20, 1100), 2),  Schicht(GrossprojektMaterial(4, 0.035, 30), 100 + i % 60),
        Schicht(GrossprojektMaterial(5, 0.13, 500), 20),  Schicht(GrossprojektMaterial(6, 0.87, 1800), 10)};
}

// The variant with n placed components; nothing is computed (not even V_e).
inline void Grossprojekt(TProjekt& v, int n)
{
    TFassade* fassaden[8];
    for (int16_t f = 0; f < 8; ++f) fassaden[f] = &Fassade(v, "Fassade", FassadeAussenluft, f, 90.0, true);
    std::vector<TRBauteil*> typen(100);
    for (int i = 0; i < 100; ++i)
        typen[i] = &Bauteil(v, "Wand", BauteilartAussenwand, 0, 0.13,
                            {Bereich(60, GrossprojektSchichten(i)), Bereich(40, GrossprojektSchichten(i + 7))});
    TSammlung sammlung;
    std::vector<TPBauteil*> waende(n);
    for (int i = 0; i < n; ++i) waende[i] = &Platzieren(v, *typen[i % 100], *fassaden[i % 8], "W", 20.0, &sammlung);
    std::vector<TRFenster*> fenster(50);
    for (int i = 0; i < 50; ++i) fenster[i] = &Fenstertyp(v, "Fenster", 1.0 + i * 0.01);
    for (int i = 0; i < n / 2; ++i) Fenster(v, *fenster[i % 50], *waende[i], *fassaden[i % 8], "F", 1.2, 1.3, 1, &sammlung);
    sammlung.Eintragen(v);
    Volumen(v, "Haus", 2000.0 * n / 300);
}

} // namespace projektbau
