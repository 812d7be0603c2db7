#pragma once
// TBaustoffPolitik: what makes the generic browser and commands the material library's:
// the ten columns and their cell formats, the 48 sub-groups, the defaults of a new
// material and the texts of the commands.

#include "bibliothek/TBefehlsTexte.h"

#include "controls/TTreeListInterface.h"
#include "model/TBaustoffDatei.h"
#include "records/TBaustoff.h"

#include <cstring>
#include <string>
#include <vector>

struct TBaustoffPolitik {
    using Satz = TBaustoff;
    using Schluessel = TBaustoffSchluessel;
    using Datei = TBaustoffDatei;
    static constexpr int Gruppen = 14;
    static constexpr int Untergruppen = 48;

    static std::vector<Spaltenbeschreibung> Spalten();
    static void ZeileZeigen(TTreeListInterface& baum, int zeile, const TBaustoff& b);
    static std::string UntergruppenName(int k);
    static std::string GruppenName(int g);
    static const TBefehlsTexte Texte;
    // Hatch code and specific heat capacity of a new material by its group.
    static void Voreinstellen(TBaustoff& b);
    static void DatumSetzen(TBaustoff& b);

    // The thermal resistance a row and the system dialog show [m2 K/W]: d / lambda, with
    // lambda taken as 0.0001 W/(m K) when it is not above 0.
    static double Widerstand(const TBaustoff& b);
    // "%1.*lf" with 2 decimals below 10, 1 below 100, else 0 (thickness, s_d).
    static std::string MitStellen(double wert);
    // A fixed text field as a text (Windows-1252).
    template <size_t N> static std::string Feld(const char (&f)[N]) { return std::string(f, strnlen(f, N)); }
};
