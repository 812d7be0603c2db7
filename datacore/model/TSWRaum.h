#pragma once
// TSWRaum, TSWRaumListe, SWRaumListCondFunc1: one room (or room zone) of the summer heat
// protection proof after DIN 4108-2: its areas, construction class, night ventilation and
// sun protection, the entries of its windows, and the results: the solar input value S,
// the permitted value with each of its supplements and whether S stays within it. Two
// procedures: that of DIN 4108-2:2001-03, and the newer one after DIN 4108-2:2003-07 or
// the draft E DIN 4108-2/A1:2002-02.

#include "core/Container.h"
#include "core/ImageLayout.h"
#include "model/TSWFenster.h"
#include "model/TTypNummer.h"

#include <cstdint>
#include <cstdio>

class TSWRaum {
public:
    // Order of the supplements in Zuschlaege.
    enum Zuschlag {
        ZuschlagKlimaregion, ZuschlagBauart, ZuschlagNachtlueftung, ZuschlagSonnenschutzverglasung,
        ZuschlagNeigung, ZuschlagOrientierung, ZuschlagFensterflaechenanteil, AnzahlZuschlaege
    };

    int16_t Nummer;                  // number within its group
    char Name[30];                   // text 7182 "unbenannt" when new
    uint8_t Aufgeklappt;             // the room's row shows its windows; kept with the project
    TTypNummerListe FensterListe;    // entries of its windows (kind Art, number Nummer)
    char Raumtext[2047];
    uint8_t NachweisMoeglich;        // 0: the proof cannot be made for the room
    double A_G;                      // net floor area, newer procedure [m2]
    double A_AW;                     // outer wall area, gross [m2]
    double A_D;                      // roof or ceiling area, gross [m2]
    double A_HF;                     // wall area of the main facade with its windows, 2001 procedure [m2]
    uint8_t OrientierungZuschlag;    // the orientation supplement of the 2001 procedure applies
    int16_t Bauart;                  // construction class 0 heavy, 1, 2 lighter (texts by procedure)
    uint8_t Nachtlueftung;           // increased night ventilation
    uint8_t Sonnenschutzverglasung;  // sun-protection glazing; its mode is read with Konvertierungscode
    uint8_t SonnenschutzG04;         // sun-protection device with g_total below 0.4
    int16_t Konvertierungscode;      // tens 1 or 2, units 0 or 1 (see the conversions below)
    char Hinweistext[2047];          // printed when the proof is not possible
    uint8_t Erfuellt;                // 1: S does not exceed the permitted value
    double S_zul;                    // permitted solar input value [-]
    double S;                        // solar input value; -1 when it cannot be computed [-]
    double Zuschlaege[AnzahlZuschlaege]; // supplements S_x in the order of Zuschlag [-]
    double A_W;                      // window area of the room [m2]
    double A_AWNetto;                // A_AW less the windows that are not roof windows [m2]
    double A_DNetto;                 // A_D less the roof windows [m2]
    double f_gew;                    // weighted area ratio (A_W + 0.3 A_AW,net + 0.1 A_D,net) / A_G [-]
    double f_neig;                   // area of windows tilted 60 degrees or less per reference area [-]
    double f_nord;                   // area of north-facing windows per window area [-]
    double f;                        // window-area share A_W / A_HF, 2001 procedure [-]

    // neuesVerfahren: a room of the newer group (sun-protection glazing set, code 20),
    // otherwise of the 2001 group (clear, code 10).
    explicit TSWRaum(bool neuesVerfahren = true);
    TSWRaum(const TSWRaum& o);
    TSWRaum& operator=(const TSWRaum& o);
    ~TSWRaum() = default;

    bool operator==(const TSWRaum& o) const { return Nummer == o.Nummer; }
    bool operator<(const TSWRaum& o) const { return Nummer < o.Nummer; }

    // One room at the file position: the count of entries, the image, the entries.
    // Gelesen, Ende (nothing begins here) or Abgeschnitten; codes of older files below 10 get 10 added.
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);
    // False when any part could not be written.
    [[nodiscard]] bool Speichern(FILE* file) const;
    int Speicherbedarf() const;

    // S, the supplements and the permitted value. klimaregion: the variant's summer
    // climate region (0 A, 1 B, 2 C); fenster: the window list of the room's group;
    // neuesVerfahren: the group of the newer procedure; entwurfA1: the newer procedure
    // after E DIN 4108-2/A1:2002-02 instead of DIN 4108-2:2003-07.
    void SWBerechnen(short klimaregion, const TSWFensterListe& fenster, bool neuesVerfahren, bool entwurfA1);
    // Area-weighted mean g and F_C over the room's windows; -1 for a room without a proof.
    double SWMittleres_g_Berechnen(const TSWFensterListe& fenster) const;
    double SWMittleres_F_C_Berechnen(const TSWFensterListe& fenster) const;
    // The limiting value of art 0 (g x F_C), 1 (g) or 2 (F_C); -1 for a room without a
    // proof or another art.
    double SWOptimumBerechnen(const TSWFensterListe& fenster, int art) const;
    // Writes the limiting values of art into the room's windows and computes the room
    // again (newer procedure after DIN 4108-2:2003-07); false for an art outside 0 ... 2.
    bool SWOptimierenAusfuehren(short klimaregion, TSWFensterListe& fenster, int art);

    // The sun-protection state as the room wizards take it: mode 0 none, 1 declared
    // sun-protection glazing, 2 the mean g of the room decides (g at most 0.4).
    void KonvertierungSG(short k);
    short RueckkonvertierungSG() const;
    void KonvertierungGV(short k);
    short RueckkonvertierungGV() const;

    static const image::Layout<TSWRaum, 4301>& ImageLayout();

private:
    // The windows of the room in the order of its entries; entries without a window are skipped.
    template <class F> void FensterDurchlaufen(const TSWFensterListe& fenster, F f) const;
    bool OhneNachweis() const;
};

using TSWRaumListe = TISListImp<TSWRaum>;

// List predicate: the room numbered *(int16_t*)key.
bool SWRaumListCondFunc1(const TSWRaum& raum, void* key);
