#pragma once
// TSWFenster, TSWFensterListe, SWFensterListCondFunc1: one window of a room of the summer
// heat protection proof: its area, g value, sun protection, orientation and tilt. It can
// be made from a placed window.

#include "core/Container.h"
#include "core/ImageLayout.h"

#include <cstdint>
#include <cstdio>

class TPFenster;

class TSWFenster {
public:
    static constexpr double DachfensterNeigung = 60.0; // a tilt up to this is a roof window [°]

    int16_t Nummer;         // number within its group
    int16_t Art;            // kind part of the room's entry for this window; always 0
    char Name[30];          // text 7182 "unbenannt" when new
    int16_t RaumNummer;     // number of the room that holds the window; -1 none
    double g;               // total solar energy transmittance of the glazing [-]
    int16_t Orientierung;   // orientation code as for placed windows, 0 ... 9
    double Neigung;         // tilt [°]
    uint8_t Dachfenster;    // 1: roof window, tilt up to 60 degrees
    double F_F;             // glazed share of the window, 1 - frame share [-]
    double A_w;             // window area [m2]
    char Sonnenschutz[81];  // text of the sun protection, text 7611 when new
    double F_C;             // reduction factor of the sun protection [-]

    TSWFenster();
    // From a placed window: its name, orientation, tilt, net area of one window and
    // second sun protection, the g value and frame share of its window type (the
    // defaults when it has none linked).
    explicit TSWFenster(const TPFenster& p);

    bool operator==(const TSWFenster& o) const { return Nummer == o.Nummer; }
    bool operator<(const TSWFenster& o) const { return Nummer < o.Nummer; }

    // One window at the file position (a window cut off is left as it was).
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);
    // The count of windows written: 1, or 0.
    [[nodiscard]] int Speichern(FILE* file) const;
    int Speicherbedarf() const;

    static const image::Layout<TSWFenster, 160>& ImageLayout();
};

using TSWFensterListe = TISListImp<TSWFenster>;

// List predicate: the window numbered *(int16_t*)key.
bool SWFensterListCondFunc1(const TSWFenster& fenster, void* key);
