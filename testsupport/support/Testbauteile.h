#pragma once
// Baustoff, Luftschicht, Bereich, UWert, Texte: small builders for the physics tests,
// materials by value, sections by their layers, and the string table with the section's and
// the climate's default names.

#include "win/StringTable.h"
#include "records/TBaustoff.h"
#include "records/TEinfachBauteil.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace testbau {

constexpr double kRsi = 0.13; // [m2 K/W]
constexpr double kRse = 0.04; // [m2 K/W]

// d [mm], lambda [W/(m K)], rho [kg/m3], c [J/(kg K)]
inline TBaustoff Baustoff(double d, double lambda, double rho = 0, double c = 0, int16_t gruppe = 1,
                          int16_t nummer = 1, int16_t datenbank = 1)
{
    TBaustoff b;
    b.Schluessel.Datenbank = datenbank;
    b.Schluessel.Gruppe = gruppe;
    b.Schluessel.Untergruppe = 0;
    b.Schluessel.Nummer = nummer;
    b.Dicke = d;
    b.Lambda = lambda;
    b.Rohdichte = rho;
    b.SpezWaermekapazitaet = c;
    return b;
}

// An air layer of the standard library of kind `art` with thickness d [mm].
inline TBaustoff Luftschicht(int16_t art, double d)
{
    TBaustoff b = Baustoff(d, 0, 1.2, 1000, 9, art, 0);
    b.LuftschichtdickeAendern(d); // kinds 10 to 12 keep the given values
    return b;
}

inline void Anhaengen(TEinfachBauteil& eb, const TBaustoff& b)
{
    eb.SchichtHinzufuegen(static_cast<short>(eb.AnzahlSchichten() - 1), &b);
}

inline TEinfachBauteil Bereich(std::initializer_list<TBaustoff> schichten)
{
    TEinfachBauteil eb;
    for (const TBaustoff& b : schichten) Anhaengen(eb, b);
    return eb;
}

inline void UWert(TEinfachBauteil& eb, bool umkehrdach = false, double rsi = kRsi, double rse = kRse)
{
    eb.k_wertBerechnen({.Rsi = rsi, .Rse = rse, .Umkehrdach = umkehrdach});
}

} // namespace testbau
