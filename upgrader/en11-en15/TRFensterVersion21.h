#pragma once
// TVerglasungVersion21, TRahmenVersion21, TRFensterVersion21, TPFensterVersion21: the
// glazings, frames, window types and placed windows as files of EN_6.00 to EN_14.00 store
// them (project files of EN_11.00 to EN_14.00 and the window, glazing and frame libraries).
// A window type embeds one glazing and one frame.
//
// Fields that no operation here interprets carry their image offset in their name; the
// step into the current model carries them.

#include "core/Container.h"
#include "core/ImageLayout.h"
#include "model/TDimVolumen.h"
#include "model/TFensterSchluessel.h"
#include "records/TTextString.h"
#include "model/TTypNummer.h"

#include <cstdint>
#include <cstdio>

class TVerglasungVersion21 {
public:
    TFensterSchluessel Schluessel;
    char Name[30];
    double g_senkr;            // total solar energy transmittance [-]
    uint8_t Wert50;
    int16_t Klasse;
    double U_g[2];             // entered U_g [W/(m2 K)] and a second value
    double Wert69[2];          // derived glazing values
    int16_t Glasart[4];        // glazing kind and the classes derived from it
    int16_t Wert93[2];
    char Text97[500];
    char Herstellerzeilen[5][45];
    int16_t Wert822[2];
    int32_t Wert826;
    double Wert830;

    TVerglasungVersion21();
    // Field by field; the long text keeps at most 499 characters.
    TVerglasungVersion21(const TVerglasungVersion21& o) { ImageLayout().Kopieren(o, *this); }
    TVerglasungVersion21& operator=(const TVerglasungVersion21& o)
    {
        if (this != &o) ImageLayout().Kopieren(o, *this);
        return *this;
    }
    int operator==(const TVerglasungVersion21& o) const { return Schluessel == o.Schluessel; }
    int operator<(const TVerglasungVersion21& o) const { return Schluessel < o.Schluessel; }

    // The image in one piece: Gelesen, or Abgeschnitten when it is not read whole.
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);

    static const image::Layout<TVerglasungVersion21, 838>& ImageLayout();
};

class TRahmenVersion21 {
public:
    TFensterSchluessel Schluessel;
    char Name[30];
    int16_t Wert42;
    double U_f;                // U-value of the frame [W/(m2 K)]
    int16_t Wert52;
    uint8_t U_fBWAusU_f;       // the design value follows from U_f
    double U_fBW;              // design value U_f,BW of the frame [W/(m2 K)]
    int16_t Materialgruppe;    // frame material group, derived from U_f,BW
    int16_t Klasse;            // class, derived from U_f,BW
    char Text67[500];
    char Herstellerzeilen[5][45];
    int16_t Wert792[2];
    int32_t Wert796;
    double Wert800;

    TRahmenVersion21();
    // Field by field; the long text keeps at most 499 characters.
    TRahmenVersion21(const TRahmenVersion21& o) { ImageLayout().Kopieren(o, *this); }
    TRahmenVersion21& operator=(const TRahmenVersion21& o)
    {
        if (this != &o) ImageLayout().Kopieren(o, *this);
        return *this;
    }
    int operator==(const TRahmenVersion21& o) const { return Schluessel == o.Schluessel; }
    int operator<(const TRahmenVersion21& o) const { return Schluessel < o.Schluessel; }

    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);

    static const image::Layout<TRahmenVersion21, 808>& ImageLayout();
};

class TRFensterVersion21 {
public:
    TFensterSchluessel Schluessel;
    char Name[30];
    char Bezeichnung[30];
    int16_t Nummer;                // project number; -1: identified by its key
    TTypNummerListe PFensterListe; // placements (kind 10, number of each placed window)
    TVerglasungVersion21 Verglasung;
    TRahmenVersion21 Rahmen;
    int32_t Fugenklasse;           // joint permeability class
    double Wert1728;
    double Wert1736;
    int16_t Wert1744;
    int16_t U_wVerfahren;          // U_w method code
    double Psi_g;                  // linear thermal transmittance of the glazing edge [W/(m K)]
    int16_t Wert1756;
    uint8_t Wert1758[3];
    double Wert1761;
    char Herstellerzeilen[5][45];
    int16_t Wert1994[5];
    double Wert2004[4];            // the third the share of panels [%], the fourth U_p [W/(m2 K)]
    int16_t Wert2036;
    double Psi_p;                  // linear thermal transmittance of the panel edge [W/(m K)]
    int16_t Wert2046[3];
    uint8_t Wert2052;
    double Wert2053;
    char Text2061[100];
    int32_t Wert2161;
    double Wert2165;
    TTextListe Beschreibung;       // comment lines
    double Wert2177;
    int16_t Wert2185[2];
    double Wert2189[2];

    TRFensterVersion21();
    TRFensterVersion21(const TRFensterVersion21& o);
    TRFensterVersion21& operator=(const TRFensterVersion21& o);
    ~TRFensterVersion21() = default;

    // By the project numbers, or by the keys when the left one has no number.
    int operator==(const TRFensterVersion21& o) const;
    int operator<(const TRFensterVersion21& o) const;

    // Counts of comment lines and placements, the image, the lines and the placements:
    // Gelesen, or Abgeschnitten: anything cut off or counted beyond what the file holds.
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);
    // The window type of that key in a window library file of this layout: Gefunden (this
    // object holds it), NichtGefunden (also no such file), DateiUnlesbar (the file exists
    // but cannot be read as a library of that source).
    [[nodiscard]] TSuchergebnis Oeffnen(TFensterSchluessel key, const char* path);

    static const image::Layout<TRFensterVersion21, 2205>& ImageLayout();
};

class TPFensterVersion21 {
public:
    TRFensterVersion21* RFenster;  // its window type, not owned; linked by number after reading
    int16_t RFensterNummer;        // project number of its window type
    int16_t Nummer;                // number of the placed window
    int32_t Wert8;
    char Name[30];
    char Kurztext[11];
    int32_t Wert53;
    int16_t Wert57;
    int16_t Wert59;
    TISListImp<TDimVolumen> DimListe; // dimension entries
    TTypNummerListe PlatzierungListe; // what is placed in it
    double Flaechen[4];            // area of one window, its net area, both times the number [m2]
    int16_t Orientierung;          // orientation code
    double Neigung;                // tilt [°]
    int16_t Wert111[4];
    uint8_t Wert119;
    int16_t Wert120;
    char Sonnenschutz1[81];
    double Wert203;
    char Sonnenschutz2[81];
    double Wert292;
    double Wert300[13];            // among them l_g [m] at 380, l_p [m] at 388, Delta U [W/(m2 K)] at 396
    int32_t Anzahl;                // number of windows
    double Wert408[3];
    uint8_t Wert432;
    char Text433[100];
    double Wert533[2];
    double Wert549[6];
    double Wert597;

    TPFensterVersion21();
    // Shares the source's window-type reference.
    TPFensterVersion21(const TPFensterVersion21& o);
    TPFensterVersion21& operator=(const TPFensterVersion21& o);
    ~TPFensterVersion21() = default;

    // By the numbers, or by the keys of the two window types when the left one has no number.
    int operator==(const TPFensterVersion21& o) const;
    int operator<(const TPFensterVersion21& o) const;

    // Counts, image, dimension entries and placements: Gelesen, Ende (the file ends before
    // the record) or Abgeschnitten. The window-type reference is cleared.
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);

    static const image::Layout<TPFensterVersion21, 605>& ImageLayout();
};

// 1 when the number of the window type (at 72) or of the placed window (at 6) equals the
// i16 the key points to, else 0.
int RFensterListCondFunc1Version21(const TRFensterVersion21& fenster, void* key);
int PFensterListCondFunc1Version21(const TPFensterVersion21& fenster, void* key);
