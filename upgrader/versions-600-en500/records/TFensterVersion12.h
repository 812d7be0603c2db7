#pragma once
// TRFensterVersion12, TPFensterVersion12, TPBauteilVersion11, TPBauteilVersion12: the window
// types and placed windows as project files and window libraries of EN_2.00 to EN_5.00
// store them, and the placed components of EN_1.00 to EN_5.00 (one layout, 302 bytes; the
// EN_5.00 one refers to a component type of EN_5.00). The step to EN_6.00 splits a window
// type over the window type, glazing and frame of TRFensterVersion21.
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

// A window type, 461 bytes; also the record of a window library of EN_2.00 to EN_5.00.
class TRFensterVersion12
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
    double Wert94; // a percentage [%]
    uint8_t Wert102;
    double U_f;      // U-value of the frame [W/(m2 K)]
    double U_g[3];   // U-value of the glazing [W/(m2 K)] and two derived glazing values
    int16_t Wert135; // stored, not carried
    double Wert137;
    int16_t Wert145;
    int16_t Code147; // a code; 1 and up gain 1 in EN_6.00
    int16_t Wert149;
    int16_t Wert151;
    int16_t Wert153;
    double Psi_g; // linear thermal transmittance of the glazing edge [W/(m K)]
    int16_t Wert163;
    int16_t Wert165;
    int16_t Wert167;
    int16_t Wert169;
    uint8_t Pruefschalter[3]; // switches of the two requirement checks
    double Wert174;
    char Herstellerzeilen[5][45];
    int16_t Wert407[5];
    int32_t Wert417[3];
    TTextListe Beschreibung;  // comment lines
    double U_w;               // U-value of the window [W/(m2 K)]
    int16_t Pruefergebnis[2]; // 0 no requirement, 1 met, 2 not met
    double Hoechstwert[2];    // permitted maxima of the two checks; -1 none

    TRFensterVersion12();
    TRFensterVersion12(const TRFensterVersion12& o);
    TRFensterVersion12& operator=(const TRFensterVersion12& o);
    ~TRFensterVersion12() = default;

    // By the project numbers, or by the keys when the left one has no number; numbered
    // types stand before library records, so that the order is strict.
    bool operator==(const TRFensterVersion12& o) const;
    bool operator<(const TRFensterVersion12& o) const;

    // Counts of comment lines and placements, the image, the lines and the placements:
    // Gelesen, or Abgeschnitten (also at the end of the file: a library finds its end by
    // looking one byte ahead), anything cut off or counted beyond what the file holds.
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);
    // The window type of that key in a window library file of "7.00" or EN_1.00 to
    // EN_6.00: Gefunden (this object holds it), NichtGefunden (also no such file, or a key
    // whose source names no library), DateiUnlesbar (the file exists but is no window
    // library of that source and of those versions).
    [[nodiscard]] TSuchergebnis Oeffnen(TFensterSchluessel key, const char* path);

    static const image::Layout<TRFensterVersion12, 461>& ImageLayout();
};

// A placed window, 476 bytes.
class TPFensterVersion12
{
public:
    TRFensterVersion12* RFenster; // its window type, not owned; linked by number after reading
    int16_t RFensterNummer;       // project number of its window type
    int16_t Nummer;               // number of the placed window; -1 none
    int32_t Wert8;
    char Name[30];
    char Kurztext[11];
    int32_t Wert53;
    int16_t Wert57;
    int16_t Wert59;                   // result of the joint-permeability check (1 met)
    TISListImp<TDimVolumen> DimListe; // dimension entries
    TTypNummerListe PlatzierungListe; // what is placed in it
    double Flaechen[2];               // area of the window and its net area [m2]
    int16_t Orientierung;             // orientation code
    double Neigung;                   // tilt [°]
    int16_t Fassade;                  // facade number; -1 none
    int16_t Wert97;
    int16_t Wirt[2]; // host placement: kind (10 a placed window) and number; -1 none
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
    double Wert356[3];
    double Wert380[3];
    double Wert404[2];
    double Wert420[6];
    double Einstrahlung; // solar irradiation of the simplified procedure

    TPFensterVersion12();
    // Shares the source's window-type reference.
    TPFensterVersion12(const TPFensterVersion12& o);
    TPFensterVersion12& operator=(const TPFensterVersion12& o);
    ~TPFensterVersion12() = default;

    // By the numbers, or by the keys of the two window types when the left one has no
    // number (a window without type counts with the empty key).
    bool operator==(const TPFensterVersion12& o) const;
    bool operator<(const TPFensterVersion12& o) const;

    // Counts, image, dimension entries and placements: Gelesen, Ende (the file ends before
    // the record) or Abgeschnitten. The window-type reference is cleared.
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);

    static const image::Layout<TPFensterVersion12, 476>& ImageLayout();
};

// A placed component of EN_1.00 to EN_5.00, 302 bytes, over the component-type class of
// its version (TRBauteilVersion11 up to EN_4.00, TRBauteilVersion13 in EN_5.00), which
// provides Schluessel and Bauteilart.
template <class RB> class TPBauteil302
{
public:
    int16_t Nummer; // number in the project; -1 none
    char Name[30];
    char Kurztext[11];
    RB* RBauteil;           // its component type, not owned; linked by number after reading
    int16_t RBauteilNummer; // number of its component type
    int16_t Fassade;        // facade number
    int16_t Wirt[2];        // host placement: kind (10 a window) and number; -1 none
    int32_t Wert55;
    int16_t Wert59;
    TTypNummerListe PlatzierungListe; // what is placed in it
    double Flaeche;                   // gross area [m2]
    double NettoFlaeche;              // area less what is placed in it [m2]
    TISListImp<TDimVolumen> DimListe; // take-off entries
    double Wert85[2];
    uint8_t Wert101;
    double Fx[2]; // temperature correction factor F_x
    double Wert118[6];
    double Wert166;
    double Wert174[14];
    double Wert286[2];

    TPBauteil302();
    // Keeps the source's component-type reference.
    TPBauteil302(const TPBauteil302& o);
    TPBauteil302& operator=(const TPBauteil302& o);
    ~TPBauteil302() = default;

    bool operator==(const TPBauteil302& o) const;
    // By the kind of its type and its number, or by the types' keys when the left one has
    // no number; a placement without type counts with kind -1 and the empty key.
    bool operator<(const TPBauteil302& o) const;

    // The two counts, the image, the take-off entries and the placed entries; the type
    // reference is cleared. Gelesen, or Abgeschnitten when anything is cut off (also at
    // the end of the file).
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);

    static const image::Layout<TPBauteil302, 302>& ImageLayout();
};

class TRBauteilVersion11;
class TRBauteilVersion13;
using TPBauteilVersion11 = TPBauteil302<TRBauteilVersion11>;
using TPBauteilVersion12 = TPBauteil302<TRBauteilVersion13>;

// List predicates: the number of the window type (at 72), of the placed window (at 6) or of
// the placed component (at 0) equals the i16 the key points to.
bool RFensterListCondFunc1Version12(const TRFensterVersion12& fenster, void* key);
bool PFensterListCondFunc1Version12(const TPFensterVersion12& fenster, void* key);
bool PBTListCondFunc1Version11(const TPBauteilVersion11& bauteil, void* key);
bool PBTListCondFunc1Version12(const TPBauteilVersion12& bauteil, void* key);
