#pragma once
// TVerglasung, TVerglasungsart: a glazing, a record of the glazing library and the glazing
// embedded in every window type. The window editor fills U_g and the kind of glazing and
// then lets WerteNachEingabeSetzen derive the rounded values and the row indices of its
// U_w tables.

#include "core/ImageLayout.h"
#include "model/TFensterSchluessel.h"

#include <cstdint>
#include <cstdio>

// Kinds of glazing (Verglasungsart), the texts 7545 to 7549 of the program's string table.
enum TVerglasungsart : int16_t {
    VerglasungEinscheiben = 0,         // "Einscheibenverglasung"
    VerglasungZweischeibenUnbeschichtet = 1,
    VerglasungDreischeibenUnbeschichtet = 2,
    VerglasungZweischeibenBeschichtet = 3, // low emissivity
    VerglasungDreischeibenBeschichtet = 4  // two low-emissivity coatings
};

class TVerglasung {
public:
    TFensterSchluessel Schluessel;
    char Name[30];
    double g;                  // total solar energy transmittance [-]
    uint8_t Sonderverglasung;  // 1: special glazing, raises the U_w and U_g limits of the requirement check
    int16_t U_gZeile1;         // row 28 (0.5) down to 3 (3.0), then 2, 1, 0 for the steps to 3.4 and above
    double U_g;                // U-value of the glazing as entered [W/(m2 K)]
    double U_g02Begrenzt;      // U_g on a 0.2 grid, limited by the pane class [W/(m2 K)]
    double U_g02;              // U_g on a 0.2 grid, limited to 0.5 ... 3.3 [W/(m2 K)]
    double U_g01;              // U_g to one decimal, at least 0.5 [W/(m2 K)]
    double U_g01Begrenzt;      // U_g to one decimal, limited by the pane class [W/(m2 K)]
    int16_t Verglasungsart;    // TVerglasungsart
    int16_t Scheibenklasse;    // 0 single, 1 double, 2 triple glazing
    int16_t U_gZeile2;         // 0.2 steps from 3.2 (row 0) to 1.0 (row 11)
    int16_t U_gZeile3;         // 0.2 steps from 2.3 (row 0) to 0.5 (row 9)
    int16_t U_gZeile4;         // 0.1 steps from 3.3 (row 0) to 0.5 (row 28); negative for pane class 0
    int16_t U_gZeile5;         // 0.1 steps from 3.3 (row 0) to 1.0 (row 23)
    int16_t U_gZeile6;         // 0.1 steps from 2.3 (row 0) to 0.5 (row 18)
    char Beschreibungstext[500];
    char Herstellerzeilen[5][45];
    int16_t Jahr;              // year of the record's data; 0 or less: none
    int16_t Monat;             // month of the record's data
    int32_t Reserve1;          // only copied
    uint32_t Reserve2[2];      // only copied

    TVerglasung();
    // Copies every field through the image, so each text stays terminated in its field.
    TVerglasung(const TVerglasung& o);
    TVerglasung& operator=(const TVerglasung& o);

    // Key equality and key order.
    bool operator==(const TVerglasung& o) const { return Schluessel == o.Schluessel; }
    bool operator<(const TVerglasung& o) const { return Schluessel < o.Schluessel; }

    // The image at the file position: Gelesen, Ende (nothing begins here) or
    // Abgeschnitten (the file ends inside the image; the record is left as it was).
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);
    // The count of records written: 1, or 0 when the image could not be written.
    [[nodiscard]] int Speichern(FILE* file) const;
    int Speicherbedarf() const;

    // Pane class, rounded values and row indices from U_g and the kind of glazing.
    void WerteNachEingabeSetzen();

    static const image::Layout<TVerglasung, 848>& ImageLayout();
};
