#pragma once
// hand01::Projektdatei: one small EN_1.00 project file laid out byte by byte with plain
// offsets, written without the record classes or layout tables of the upgrader, so that
// it checks those tables from outside. One project with one window type placed once in a
// wall, one component type without sections placed once. Every byte not named below is zero.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace hand01 {

struct TEingaben
{
    const char* Beschreibung = "Turnhalle Lindenweg";
    const char* Variante = "Altbau 1979";
    int16_t Variantennummer = 2;
    const char* Fenster = "Verbundfenster";
    int16_t Fensternummer = 3;
    double g = 0.76;            // at 78 of the window type
    double Rahmenanteil = 20.0; // at 94
    double U_f = 2.2;           // at 103
    double U_g = 2.8;           // at 111
    double U_w = 2.6;           // at 393
    const char* Platzierung = "Fenster Ost";
    int16_t Fensterplatzierung = 5;
    double Fensterflaeche = 4.0; // at 77 of the placed window
    const char* Bauteil = "Aussenwand Beton";
    int16_t Bauteilnummer = 1;
    int16_t Bauteilart = 1;
    const char* Wand = "Wand Ost";
    int16_t Wandnummer = 4;
    double Flaeche = 36.0;
};

std::vector<uint8_t> Projektdatei(const TEingaben& e);

// Sizes the layout is built from [bytes].
inline constexpr size_t Kopf = 512;
inline constexpr size_t GesamtBild = 3834;
inline constexpr size_t ProjektBild = 4440;
inline constexpr size_t TypBild = 526;
inline constexpr size_t PlatzierungBild = 302;
inline constexpr size_t FensterBild = 421;
inline constexpr size_t FensterPlatzierungBild = 460;

} // namespace hand01
