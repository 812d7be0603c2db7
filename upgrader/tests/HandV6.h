#pragma once
// hand6::Projektdatei: one small "6.00" project file laid out byte by byte with plain
// offsets, written without the record classes or layout tables of the upgrader, so that
// it checks those tables from outside. One project with a component type of kind 6 (one
// section of one layer) placed once on a facade, and a window type placed once in that
// wall. Every byte not named below is zero.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace hand6 {

struct TEingaben
{
    const char* Variante = "Altbau";
    const char* Bauteil = "Innenwand";
    int16_t Bauteilnummer = 2;
    const char* Baustoff = "Kalksandstein";
    double Lambda = 0.99; // at 55 of the layer
    double Dicke = 115.0; // at 79 of the layer [mm]
    const char* Wand = "Wand Flur";
    int16_t Wandnummer = 4;
    double Flaeche = 8.0;
    const char* Fenster = "Innenfenster";
    int16_t Fensternummer = 1;
    double g = 0.7;   // at 78 of the window type
    double U_f = 2.0; // at 110
    double U_g = 3.0; // at 118
    double U_w = 2.9; // at 373
    const char* Platzierung = "Oberlicht";
    int16_t Fensterplatzierung = 6;
    double Fensterflaeche = 0.5;
    int16_t Fassadennummer = 3;
    const char* Fassade = "Ost";
};

std::vector<uint8_t> Projektdatei(const TEingaben& e);

// Sizes the layout is built from [bytes].
inline constexpr size_t Kopf = 512;
inline constexpr size_t GesamtBild = 270;
inline constexpr size_t ProjektBild = 1398;
inline constexpr size_t TypBild = 457;
inline constexpr size_t BereichBild = 1136;
inline constexpr size_t SchichtBild = 600;
inline constexpr size_t PlatzierungBild = 105;
inline constexpr size_t FensterBild = 381;
inline constexpr size_t FensterPlatzierungBild = 181;
inline constexpr size_t FassadeBild = 220;

} // namespace hand6
