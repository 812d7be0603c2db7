#pragma once
// TRahmen, TRahmenart: a window frame, a record of the frame library and the frame
// embedded in every window type. WerteNachEingabeSetzen puts U_f,BW into the classes of
// the window editor's tables.

#include "core/ImageLayout.h"
#include "model/TFensterSchluessel.h"

#include <cstdint>
#include <cstdio>

// Kinds of frame (Rahmenart), the texts 7550 to 7552 of the program's string table.
enum TRahmenart : int16_t {
    RahmenHolzKunststoff = 0,          // "Holz- und Kunststoffrahmen"
    RahmenMetallGetrennt = 1,          // metal frame with thermal break
    RahmenMetallUngetrennt = 2         // metal frame without thermal break
};

class TRahmen {
public:
    TFensterSchluessel Schluessel;
    char Name[30];
    int16_t Rahmenmaterialgruppe; // column 0 ... 4 of the editor's table of the 1998 method
    double U_f;                   // U-value of the frame [W/(m2 K)]
    int16_t Rahmenart;            // TRahmenart
    uint8_t U_fBWausU_f;          // 1: U_f,BW is derived from U_f
    uint8_t Abstandhalter;        // 1: thermally improved spacer
    double U_fBW;                 // design value U_f,BW [W/(m2 K)]
    int16_t U_fGruppe;            // class of U_fBW in 9 steps
    int16_t U_fGruppeWahl;        // class chosen in the editor; only copied here
    int16_t U_fKlasse;            // class of U_fBW in 11 steps
    char Beschreibungstext[500];
    char Herstellerzeilen[5][45];
    int16_t Jahr;                 // year of the record's data; 0 or less: none
    int16_t Monat;                // month of the record's data
    int32_t Reserve1;             // only copied
    uint32_t Reserve2[2];         // only copied

    TRahmen();
    // Copies every field through the image, so each text stays terminated in its field.
    TRahmen(const TRahmen& o);
    TRahmen& operator=(const TRahmen& o);

    // Key equality and key order.
    bool operator==(const TRahmen& o) const { return Schluessel == o.Schluessel; }
    bool operator<(const TRahmen& o) const { return Schluessel < o.Schluessel; }

    // The image at the file position: Gelesen, Ende (nothing begins here) or
    // Abgeschnitten (the file ends inside the image; the record is left as it was).
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);
    // The count of records written: 1, or 0 when the image could not be written.
    [[nodiscard]] int Speichern(FILE* file) const;
    int Speicherbedarf() const;

    // U_fGruppe and U_fKlasse from U_fBW.
    void WerteNachEingabeSetzen();

    static const image::Layout<TRahmen, 811>& ImageLayout();
};
