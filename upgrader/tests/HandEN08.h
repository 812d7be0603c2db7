#pragma once
// hand08::Projektdatei: one small EN_8.00 project file laid out byte by byte with plain
// offsets, written without the record classes or layout tables of the upgrader, so that
// it checks those tables from outside. One variant with one text line and one heating,
// one hot-water and one ventilation plant area, each with its energy carriers; two
// description texts. Every byte not named below is zero.
//
// hand08::TEingaben holds what the file carries, for a test to compare after the upgrade.
//
// hand08::Projektdatei07 lays out an EN_7.00 file the same way: one variant with one text
// line and its plant data in the variant image, where EN_7.00 keeps them.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace hand08 {

struct TEingaben
{
    // whole project
    const char* Beschreibung = "Altbau Mittelweg 12";      // first description column, line 2
    const char* Freitext = "Heizung 1994, L\xfc"
                           "ftung 2003"; // free description text
    double Grenzwert = -250000.0;                           // the double at 9686
    // variant
    const char* Variante = "Bestand 2004";
    int16_t Variantennummer = 0;
    const char* Textzeile = "Zeile zur Variante";
    // heating area: carriers 1 to 5 at record offsets 63, 77, 251, 517, 859, each followed by its factor
    const char* Heizung = "Kessel Keller";
    int16_t Heiztraeger[5] = {15, 6, 12, 1, 2};
    double Heizfaktoren[5] = {1.25, 1.3, 0.7, 1.1, 1.2};
    // hot-water area: carriers at 84 and 552, the two distribution codes at 533 and 535
    const char* Warmwasser = "Speicher";
    int16_t Wassertraeger[2] = {11, 12};
    int16_t Verteilung[2] = {1, 3};
    // ventilation area: carriers at 84, 99, 160, 230
    const char* Lueftung = "Abluft";
    int16_t Lufttraeger[4] = {16, 0, 5, 7};
    double Luftfaktor = 2.5; // of the first carrier
};

// The bytes of the file, the header included.
std::vector<uint8_t> Projektdatei(const TEingaben& e);

struct TEingaben07
{
    const char* Beschreibung = "Schule Am Anger";
    const char* Variante = "Bestand 2001";
    const char* Textzeile = "Zeile 1";
    // plant data at their offsets in the variant image
    int16_t Heiztraeger = 15;    // at 1945, followed by its factor at 1947
    double Heizfaktor = 1.35;
    double Anteile[3] = {0.5, 0.5, 0.0}; // at 9437
    int16_t Wassertraeger = 11;  // at 2053
    int16_t Lufttraeger = 16;    // at 2119
    int16_t Luftcode = 1;        // at 5408, the first of five like codes
    uint8_t Lueftung = 1;        // the ventilation switch at 1902
    double Luftanteil = 75.0;    // the double at 1816
    int16_t Erstcode = 0;        // at 5786
};

std::vector<uint8_t> Projektdatei07(const TEingaben07& e);
inline constexpr size_t GesamtBild07 = 9701;
inline constexpr size_t ProjektBild07 = 10903;

// Sizes the layout is built from [bytes].
inline constexpr size_t Kopf = 512;
inline constexpr size_t GesamtBild = 9702;
inline constexpr size_t ProjektBild = 9313;
inline constexpr size_t Textzeile = 131;
inline constexpr size_t HeizBild = 1211;
inline constexpr size_t WasserBild = 912;
inline constexpr size_t LuftBild = 683;

} // namespace hand08
