#pragma once
// TSchichtVersion6, TEinfachBauteilVersion6, TRBauteilVersion6, TPBauteilVersion6: the
// layers, sections, component types and placed components as project files and component
// libraries of "6.00" store them. The step to "7.00" carries them into the records of
// TBauteilVersion7.h.
//
// Fields that no operation here interprets carry their image offset in their name. The
// pointer slots of the images are gaps: the lists live outside. A section keeps no drawing
// object: the current model draws a section from its layers.

#include "core/Container.h"
#include "core/ImageLayout.h"
#include "model/TBauteilSchluessel.h"
#include "model/TDimVolumen.h"
#include "model/TTypNummer.h"
#include "records/TDiffusion.h"
#include "records/TKlima.h"
#include "records/TTemperatur.h"
#include "records/TTextString.h"
#include "upgrader/versions-600-en500/records/TBaustoffVersion6.h"

#include <cstdint>
#include <cstdio>

// A layer, 600 bytes: its material (with the material's comment lines), then its own values.
class TSchichtVersion6 : public TBaustoffVersion6
{
public:
    using Baustoff = TBaustoffVersion6; // the material part

    double Wert350[2];
    double Wert366[3]; // face temperatures of the temperature profile
    double Wert390[2];
    double Wert406[2];
    double Wert422;
    int16_t Wert430;
    double Wert432[3];
    double Wert456[6];
    double Wert504[3];
    int16_t Wert528[2];
    double Wert532;
    int16_t Nummer; // layer number: order and equality
    int16_t Wert542;
    double Wert544[7];

    TSchichtVersion6();
    TSchichtVersion6(const TSchichtVersion6& o) = default;
    TSchichtVersion6& operator=(const TSchichtVersion6& o) = default;

    bool operator==(const TSchichtVersion6& o) const { return Nummer == o.Nummer; }
    bool operator<(const TSchichtVersion6& o) const { return Nummer < o.Nummer; }

    // Line count, image, the material's lines: Gelesen, Ende or Abgeschnitten.
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);

    static const image::Layout<TSchichtVersion6, 600>& ImageLayout();
};

// A section of a component type, 1136 bytes.
class TEinfachBauteilVersion6
{
public:
    char Name[30];
    int16_t Nummer; // number in its component type; key of the section list
    int16_t Wert36[2];
    char Text40[50];
    int16_t Wert90[2];
    TSListImp<TSchichtVersion6> Schichten; // the layers, by layer number
    TSchichtVersion6 Schicht;              // the layer record the section holds (no lines on disk)
    double Flaechenanteil;                 // area share of the section [%]
    int16_t Wert706;                       // the temperature profile is computed only while it is 0
    int16_t Wert708;
    double Wert710[3]; // the first: heat transfer value of the temperature profile
    double Wert734;
    TDiffusion Diffusion; // moisture-diffusion results
    uint8_t Wert788[216];
    double Wert1004;
    int16_t Wert1012;
    double Wert1014;
    int16_t Wert1022;
    double Wert1024[2];
    int16_t Wert1040;
    int16_t Wert1042;
    double Korrektur1044; // correction of the value at 710
    int16_t Wert1052;
    double Wert1054[5];
    double Wert1094[4];
    int16_t Wert1126;
    double Wert1128;

    TEinfachBauteilVersion6();
    TEinfachBauteilVersion6(const TEinfachBauteilVersion6& o);
    TEinfachBauteilVersion6& operator=(const TEinfachBauteilVersion6& o);
    ~TEinfachBauteilVersion6() = default;

    bool operator==(const TEinfachBauteilVersion6& o) const { return Nummer == o.Nummer; }
    bool operator<(const TEinfachBauteilVersion6& o) const { return Nummer < o.Nummer; }

    // The i16 layer count, the image and the layers; Abgeschnitten when any of them is cut
    // off (the layers read before stay in the list).
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);

    static const image::Layout<TEinfachBauteilVersion6, 1136>& ImageLayout();
};

// A component type, 457 bytes; also the record of a component library of "6.00".
class TRBauteilVersion6
{
public:
    TBauteilSchluessel Schluessel; // key; order and equality when the type has no number
    char Name[30];
    int16_t Nummer;                // number in the project; -1 none (a library record)
    TTypNummerListe PBauteilListe; // placements of this type (its kind, the placement's number)
    int16_t Wert48[2];
    int16_t Wert52[4];
    int16_t Wert60;
    int16_t Wert62;
    int16_t Wert64;
    int16_t Bauteilart; // component kind 0 to 9, the kind half of its placement entries
    int16_t Unterart;   // sub-kind within the kind
    double Rsi;         // inner surface resistance [m2 K/W]
    double Rse;         // outer surface resistance [m2 K/W]
    TKlima Klima;       // climate of the moisture proof
    TTemperatur Temperaturen;
    TTextListe Kommentare;                        // comment lines
    TISListImp<TEinfachBauteilVersion6> Bereiche; // sections, by section number
    double Wert362;
    double Wert370[4];
    double Wert402;
    double Wert410[2];
    int16_t Wert426;
    int16_t Wert428;
    uint8_t Wert430;
    int16_t Wert431; // compared with 1 when kind 3 of sub-kind 2 is carried into 7.00
    int16_t Wert433;
    double Wert435;
    int16_t Wert443[3];
    double Wert449;

    TRBauteilVersion6();
    TRBauteilVersion6(const TRBauteilVersion6& o);
    TRBauteilVersion6& operator=(const TRBauteilVersion6& o);
    ~TRBauteilVersion6() = default;

    bool operator==(const TRBauteilVersion6& o) const;
    // Numbered types before library records, then by kind and number; library records by key.
    bool operator<(const TRBauteilVersion6& o) const;

    // Counts of sections, comment lines and placements, the image, the sections, the lines
    // and the placements (each given the type's own kind). Gelesen; Ende (the file ends
    // before the type: the end of a component library); Abgeschnitten (cut off inside it,
    // or it counts more than the file can hold).
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);

    static const image::Layout<TRBauteilVersion6, 457>& ImageLayout();
};

// A placed component, 105 bytes.
class TPBauteilVersion6
{
public:
    int16_t Nummer; // number in the project; -1 none
    int32_t Wert2;
    char Name[30];
    char Kurztext[11];
    TRBauteilVersion6* RBauteil; // its component type, not owned; linked by number after reading
    int16_t RBauteilNummer;      // number of its component type
    int16_t Fassade;             // facade number
    int16_t Wirt[2];             // host placement: kind (10 a window) and number; -1 none
    int32_t Wert59;
    int16_t Wert63;
    TTypNummerListe PlatzierungListe; // what is placed in it
    double Flaeche[2];                // gross area and area less what is placed in it [m2]
    TISListImp<TDimVolumen> DimListe; // take-off entries
    double Wert89[2];

    TPBauteilVersion6();
    // Keeps the source's component-type reference.
    TPBauteilVersion6(const TPBauteilVersion6& o);
    TPBauteilVersion6& operator=(const TPBauteilVersion6& o);
    ~TPBauteilVersion6() = default;

    bool operator==(const TPBauteilVersion6& o) const;
    // By the kind of its type and its number, or by the types' keys when the left one has
    // no number; a placement without type counts with kind -1 and the empty key.
    bool operator<(const TPBauteilVersion6& o) const;

    // The two counts, the image, the take-off entries and the placed entries (kinds as
    // stored); the type reference is cleared. Gelesen, or Abgeschnitten when anything is
    // cut off (also at the end of the file).
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);

    static const image::Layout<TPBauteilVersion6, 105>& ImageLayout();
};

// List predicates: the number of the layer (at 540), of the component type (at 42) or of
// the placed component (at 0) equals the i16 the key points to.
bool SchichtVersion6ListCondFunc1(const TSchichtVersion6& schicht, void* key);
bool RBTListCondFunc1Version6(const TRBauteilVersion6& bauteil, void* key);
bool PBTListCondFunc1Version6(const TPBauteilVersion6& bauteil, void* key);
