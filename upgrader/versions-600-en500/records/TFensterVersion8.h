#pragma once
// TRFensterVersion8, TPFensterVersion8: the window types and placed windows as project
// files and window libraries of EN_1.00 store them. The step to EN_2.00 carries them into
// TRFensterVersion12 and TPFensterVersion12 (TFensterVersion12.h).
//
// Fields that no operation here interprets carry their image offset in their name. The
// pointer slots of the images are gaps: the lists and the type references live outside.

#include "core/Container.h"
#include "core/ImageLayout.h"
#include "model/TDimVolumen.h"
#include "model/TFensterSchluessel.h"
#include "model/TTypNummer.h"
#include "records/TSchluessel.h"
#include "records/TTextString.h"

#include <cstdint>
#include <cstdio>

// A window type, 421 bytes; also the record of a window library of EN_1.00.
class TRFensterVersion8
{
public:
    TFensterSchluessel Schluessel;
    char Name[30];
    char Bezeichnung[30];
    int16_t Nummer;                // project number; -1: identified by its key
    TTypNummerListe PFensterListe; // placements (kind 10, number of each placed window)
    double g_senkr;                // total solar energy transmittance of the glazing [-]
    int32_t Fugenklasse;           // joint permeability class
    int16_t Wert90;
    int16_t Wert92;
    double Rahmenanteil; // frame share of the window area [%]
    uint8_t Wert102;
    double U_f;      // U-value of the frame [W/(m2 K)]
    double U_g;      // U-value of the glazing [W/(m2 K)]
    int16_t Wert119; // a switch; set, the EN_2.00 code is 3
    double Wert121;
    int16_t Wert129;          // a switch; set (and the one at 119 not), the EN_2.00 code is 1
    uint8_t Pruefschalter[3]; // switches of the two requirement checks
    uint8_t Wert134[8];
    char Herstellerzeilen[5][45];
    int16_t Wert367[5];
    int32_t Wert377[3];
    TTextListe Beschreibung;  // comment lines
    double U_w;               // U-value of the window [W/(m2 K)]
    int16_t Pruefergebnis[2]; // 0 no requirement, 1 met, 2 not met
    double Hoechstwert[2];    // permitted maxima of the two checks; -1 none

    TRFensterVersion8();
    TRFensterVersion8(const TRFensterVersion8& o);
    TRFensterVersion8& operator=(const TRFensterVersion8& o);
    ~TRFensterVersion8() = default;

    // By the project numbers, or by the keys when the left one has no number; numbered
    // types stand before library records, so that the order is strict.
    bool operator==(const TRFensterVersion8& o) const;
    bool operator<(const TRFensterVersion8& o) const;

    // Counts of comment lines and placements, the image, the lines and the placements:
    // Gelesen, or Abgeschnitten (also at the end of the file: a library finds its end by
    // looking one byte ahead), anything cut off or counted beyond what the file holds.
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);
    // The window type of that key in a window library file of "7.00", EN_1.00 or EN_2.00:
    // Gefunden (this object holds it), NichtGefunden (also no such file, or a key whose
    // source names no library), DateiUnlesbar (the file exists but is no window library of
    // that source and of those versions).
    [[nodiscard]] TSuchergebnis Oeffnen(TFensterSchluessel key, const char* path);

    static const image::Layout<TRFensterVersion8, 421>& ImageLayout();
};

// A placed window, 460 bytes.
class TPFensterVersion8
{
public:
    TRFensterVersion8* RFenster; // its window type, not owned; linked by number after reading
    int16_t RFensterNummer;      // project number of its window type
    int16_t Nummer;              // number of the placed window; -1 none
    int32_t Wert8;
    char Name[30];
    char Kurztext[11];
    int32_t Wert53;
    int16_t Wert57;
    int16_t Wert59;                   // result of the joint-permeability check (1 met)
    TISListImp<TDimVolumen> DimListe; // dimension entries
    TTypNummerListe PlatzierungListe; // what is placed in it
    double Wert69;
    double Flaeche;       // area of the window [m2]
    int16_t Orientierung; // orientation code
    double Neigung;       // tilt [°]
    int16_t Fassade;      // facade number; -1 none
    int16_t Wert97;
    int16_t Wirt[2]; // host placement: kind and number; -1 none
    uint8_t Wert103;
    int16_t Wert104;
    char Sonnenschutz1[81];
    double Wert187;
    char Sonnenschutz2[81];
    double Wert276;
    double Abminderung[3]; // three reduction factors
    double Wert308[3];
    double AbminderungGesamt; // their product, at most 0.9
    double Wert340;
    double Wert348; // factor of the window type's glazing value
    double Wert356;
    double Wert364[3];
    double Wert388[2];
    double Wert404[6];
    double Einstrahlung; // solar irradiation of the simplified procedure

    TPFensterVersion8();
    // Shares the source's window-type reference.
    TPFensterVersion8(const TPFensterVersion8& o);
    TPFensterVersion8& operator=(const TPFensterVersion8& o);
    ~TPFensterVersion8() = default;

    // By the numbers, or by the keys of the two window types when the left one has no
    // number (a window without type counts with the empty key).
    bool operator==(const TPFensterVersion8& o) const;
    bool operator<(const TPFensterVersion8& o) const;

    // Counts, image, dimension entries and placements: Gelesen, Ende (the file ends before
    // the record) or Abgeschnitten. The window-type reference is cleared.
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);

    static const image::Layout<TPFensterVersion8, 460>& ImageLayout();
};

// List predicates: the number of the window type (at 72) or of the placed window (at 6)
// equals the i16 the key points to.
bool RFensterListCondFunc1Version8(const TRFensterVersion8& fenster, void* key);
bool PFensterListCondFunc1Version8(const TPFensterVersion8& fenster, void* key);
