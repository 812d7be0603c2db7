#pragma once
// hand10::Projektdatei: one small EN_10.00 project file laid out byte by byte with plain
// offsets, written without the record classes or layout tables of the upgrader, so that
// it checks those tables from outside. One variant with one component type (one section
// of three layers), one placed component, one window type with one placed window, one
// text line and two description texts. Every byte not named below is zero.
//
// hand10::TEingaben holds what the file carries, for a test to compare after the upgrade.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace hand10 {

struct TSchichtEingabe
{
    const char* Name; // material name, at most 34 characters
    double Dicke;     // thickness [mm]
    double Lambda;    // thermal conductivity [W/(m K)]
};

struct TEingaben
{
    // whole project
    const char* Beschreibung = "Dachausbau Lindenstra\xdf"
                               "e 4";                   // first description column, line 2
    const char* Freitext = "Aufnahme vor Ort, M\xe4rz"; // free description text
    // variant
    const char* Variante = "Bestand 1978";
    int16_t Variantennummer = 0;
    const char* Textzeile = "Zeile zur Variante";
    int16_t Textzeilennummer = 0;
    // component type with one section of three layers, innermost first
    const char* Bauteil = "Steildach Sparren";
    int16_t Bauteilnummer = 3;
    int16_t Bauteilart = 2; // pitched roof
    const char* Bereich = "Gefach";
    int16_t Bereichnummer = 0;
    double Flaechenanteil = 100.0; // [%]
    TSchichtEingabe Schichten[3] = {
        {"Gipskartonplatte", 12.5, 0.25}, {"Mineralwolle", 180.0, 0.04}, {"Holzfaserplatte", 22.0, 0.09}};
    // placed component of that type
    const char* Platziert = "Dach S\xfc"
                            "d";
    int16_t Platziertnummer = 7;
    // window type and a placed window of it
    const char* Fenstertyp = "Dachfenster Holz";
    int16_t Fenstertypnummer = 4;
    const char* Fenster = "Dachfenster Ost";
    int16_t Fensternummer = 9;
    double Fensterflaeche = 0.94; // area of one window [m2]
};

// The bytes of the file, the header included.
std::vector<uint8_t> Projektdatei(const TEingaben& e);

// Sizes the layout is built from [bytes].
inline constexpr size_t Kopf = 512;
inline constexpr size_t GesamtBild = 43283;
inline constexpr size_t ProjektBild = 10388;
inline constexpr size_t BauteilBild = 598;
inline constexpr size_t BereichBild = 1612;
inline constexpr size_t SchichtBild = 629;
inline constexpr size_t PBauteilBild = 486;
inline constexpr size_t FensterBild = 2205;
inline constexpr size_t PFensterBild = 605;
inline constexpr size_t Textzeile = 131;

} // namespace hand10
