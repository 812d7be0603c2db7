#pragma once
// grafiktest::TStoff, Wandschichten, Aussenwand, GlaserVonHand: a typical external wall for
// the drawing tests (interior plaster, sand-lime masonry, mineral wool and a dense synthetic
// render outside) in the standard climate, so that condensate falls in one plane, between
// the insulation and the render.
//
// The section's complete computation fills temperatures and pressures; GlaserVonHand gives
// the same pressures by the Glaser construction for one plane (straight lines over the s_d
// values from the inner surface to the plane at its saturation pressure and on to the outer
// surface), so the drawing is checked against values known in the test.

#include "grafik/TBauteilGrafik.h"
#include "physics/Saettigungsdruck.h"
#include "records/TBaustoff.h"
#include "records/TEinfachBauteil.h"
#include "records/TKlima.h"
#include "model/TRBauteil.h"
#include "records/TTemperatur.h"

#include <cstring>
#include <memory>
#include <vector>

namespace grafiktest {

struct TStoff {
    const char* Name; // Windows-1252
    double Dicke;     // [mm]
    double Lambda;    // [W/(m K)]
    double Mu;        // [-]
    int16_t Schichtgrafik;
};

inline TBaustoff Baustoff(const TStoff& s, int16_t nummer)
{
    TBaustoff b;
    b.Schluessel.Datenbank = 1;
    b.Schluessel.Gruppe = 1;
    b.Schluessel.Untergruppe = 0;
    b.Schluessel.Nummer = nummer;
    std::strncpy(b.Name, s.Name, sizeof b.Name - 1);
    b.Dicke = s.Dicke;
    b.Lambda = s.Lambda;
    b.MuMin = b.MuMax = s.Mu;
    b.Rohdichte = 1000;
    b.SpezWaermekapazitaet = 1000;
    b.Schichtgrafik = s.Schichtgrafik;
    return b;
}

// Layers from the inside out.
inline TEinfachBauteil Bereich(const std::vector<TStoff>& stoffe)
{
    TEinfachBauteil eb;
    int16_t nummer = 1;
    for (const TStoff& s : stoffe) {
        const TBaustoff b = Baustoff(s, nummer++);
        eb.SchichtHinzufuegen(static_cast<short>(eb.AnzahlSchichten() - 1), &b);
    }
    return eb;
}

inline const std::vector<TStoff>& Wandschichten()
{
    static const std::vector<TStoff> s = {
        {"Kalkgipsputz", 15, 0.70, 10, 1},
        {"Kalksandstein 1800", 175, 0.99, 15, 10},
        {"Mineralwolle 035", 120, 0.035, 1, 5},
        {"Kunstharzputz", 10, 0.70, 100, 13},
    };
    return s;
}

constexpr double kRsiTau = 0.25; // inner surface resistance of the moisture proof [m2 K/W]
constexpr double kRse = 0.04;    // [m2 K/W]

// Temperatures, saturation pressures and the one-plane vapour pressure curve of the thaw
// period; the plane lies at the inner boundary of layer `ebene`.
inline void GlaserVonHand(TEinfachBauteil& eb, const TKlima& k, int ebene)
{
    eb.k_wertBerechnen({.Rsi = kRsiTau, .Rse = kRse});
    eb.TemperaturSchichten(k, kRsiTau, kRse, 0);
    const int n = eb.AnzahlSchichten();
    for (int j = 0; j < n; ++j)
        eb.Schichten[j].Saettigungsdampfdruck[0] = Saettigungsdruck(eb.Schichten[j].Temperatur[0]);
    eb.Aussenoberflaeche.Saettigungsdampfdruck[0] = Saettigungsdruck(eb.Aussenoberflaeche.Temperatur[0]);
    const double pi = k.PhiInnenTau * Saettigungsdruck(k.ThetaInnenTau);   // [Pa]
    const double pe = k.PhiAussenTau * Saettigungsdruck(k.ThetaAussenTau); // [Pa]
    const double pc = eb.Schichten[ebene].Saettigungsdampfdruck[0];        // [Pa]
    std::vector<double> sd(n); // [m]
    for (int j = 0; j < n; ++j)
        sd[j] = eb.Schichten[j].Dicke / 1000 * eb.Schichten[j].MuMax;
    double sdInnen = 0, sdAussen = 0; // [m]
    for (int j = 0; j < n; ++j)
        (j < ebene ? sdInnen : sdAussen) += sd[j];
    double s = 0; // [m]
    for (int j = 0; j < n; ++j) {
        eb.Schichten[j].Dampfdruck[0] =
            j <= ebene ? pi - (pi - pc) * s / sdInnen : pc - (pc - pe) * (s - sdInnen) / sdAussen;
        s += sd[j];
    }
    eb.Aussenoberflaeche.Dampfdruck[0] = pe;
}

// The wall computed, and its drawing built from it.
inline std::unique_ptr<TBauteilGrafik> Aussenwand(TEinfachBauteil& eb, const TKlima& k)
{
    eb = Bereich(Wandschichten());
    eb.Berechnungen(k, TTemperatur(), {.UWert = {.Rsi = kRsiTau, .Rse = kRse}});
    TRBauteil typ;
    typ.Klima = k;
    return std::make_unique<TBauteilGrafik>(eb, typ);
}

} // namespace grafiktest
