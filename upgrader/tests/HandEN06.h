#pragma once
// hand06::Projektdatei: one small EN_6.00 project file laid out byte by byte with plain
// offsets, written without the record classes or layout tables of the upgrader, so that
// it checks those tables from outside. One variant with one text line, one component type
// (one section, a placement entry stored with kind 3) placed once, and plant codes as
// EN_6.00 numbers them. Every byte not named below is zero.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace hand06 {

struct TEingaben
{
    const char* Beschreibung = "Wohnhaus Lindenstra\xdf" "e 4"; // first description column, line 2
    int16_t Gesamtcode = 20;      // the first of the whole project's six codes, at 9177
    const char* Variante = "Bestand 1998";
    const char* Textzeile = "Zeile zur Variante";
    int16_t Heiztraeger = 10;     // at 1824, followed by its factor at 1826
    double Heizfaktor = 1.35;
    double Anteile[3] = {0.5, 0.5, 0.0}; // at 7886
    int16_t Wassertraeger = 8;    // at 1902
    int16_t Lufttraeger = 9;      // at 1968, followed by its factor at 1970
    double Luftfaktor = 2.5;
    const char* Bauteil = "Au\xdf" "enwand";
    int16_t Bauteilnummer = 1;
    int16_t Bauteilart = 5;
    double UWert = 0.35;          // at 433 of the type
    const char* Platzierung = "Wand Nord";
    int16_t Platzierungsnummer = 4;
    double Flaeche = 24.5;
};

std::vector<uint8_t> Projektdatei(const TEingaben& e);

// Sizes the layout is built from [bytes].
inline constexpr size_t Kopf = 512;
inline constexpr size_t GesamtBild = 9701;
inline constexpr size_t ProjektBild = 9254;
inline constexpr size_t TypBild = 527;
inline constexpr size_t BereichBild = 1496;
inline constexpr size_t PlatzierungBild = 403;
inline constexpr size_t Textzeile = 131;

} // namespace hand06
