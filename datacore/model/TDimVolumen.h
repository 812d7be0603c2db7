#pragma once
// One line of an area or volume take-off: a named value, optionally the result of a
// formula with variables.

#include "records/TTextString.h"

#include <cstdint>
#include <cstdio>

class TDimVolumen {
public:
    char Name[30];     // name of the entry
    int32_t Nummer;    // number the user may type in the formula editor; 0 none
    int16_t Position;  // position in its list, from 0; the key of the list
    double Wert;       // area [m2] or volume [m3]
    int16_t MitFormel; // 1: Wert is the result of the formula lines
    int16_t Grad;      // angle unit of the formula's trigonometry: 1 degrees, 0 radians
    TTextListe* Variablen; // variable-definition lines, owned
    TTextListe* Formel;    // formula lines, owned

    TDimVolumen();
    TDimVolumen(const TDimVolumen& o);
    TDimVolumen& operator=(const TDimVolumen& o);
    ~TDimVolumen();

    bool operator==(const TDimVolumen& o) const { return Position == o.Position; }
    bool operator<(const TDimVolumen& o) const { return Position < o.Position; }

    // One entry at the file position: two counts, the 56-byte image, the variable and
    // then the formula lines. Abgeschnitten when any of it could not be read in full.
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);
    [[nodiscard]] bool Speichern(FILE* file) const;

    static const image::Layout<TDimVolumen, 56>& ImageLayout();

private:
    void KopiereWerte(const TDimVolumen& o);
};
