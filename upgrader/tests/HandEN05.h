#pragma once
// hand05::Projektdatei: one small EN_5.00 project file laid out byte by byte with plain
// offsets, written without the record classes or layout tables of the upgrader, so that
// it checks those tables from outside. One project with one window type (its glazing and
// frame values in the one old record) placed once, one component type without sections
// placed once. Every byte not named below is zero.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace hand05 {

struct TEingaben
{
    const char* Beschreibung = "Schule am Markt";
    const char* Variante = "Sanierung 2004";
    const char* Fenster = "Kunststofffenster";
    int16_t Fensternummer = 2;
    double g = 0.58;       // at 78 of the window type
    double U_f = 1.3;      // at 103
    double U_g = 1.0;      // at 111
    double U_w = 1.2;      // at 433
    int16_t Verfahren = 2; // the code at 147
    const char* Platzierung = "Fenster West";
    int16_t Fensterplatzierung = 6;
    double Fensterflaeche = 1.8;
    const char* Bauteil = "Dach";
    int16_t Bauteilnummer = 1;
    int16_t Bauteilart = 2;
    const char* Dachflaeche = "Dach Nord";
    int16_t Platzierungsnummer = 3;
    double Flaeche = 60.0;
};

std::vector<uint8_t> Projektdatei(const TEingaben& e);

// Sizes the layout is built from [bytes].
inline constexpr size_t Kopf = 512;
inline constexpr size_t GesamtBild = 9701;
inline constexpr size_t ProjektBild = 9073;
inline constexpr size_t TypBild = 527;
inline constexpr size_t PlatzierungBild = 302;
inline constexpr size_t FensterBild = 461;
inline constexpr size_t FensterPlatzierungBild = 476;

} // namespace hand05
