#pragma once
// TSchichtVersion7, TEinfachBauteilVersion7, TRBauteilVersion7, TPBauteilVersion7: the
// layers, sections, component types and placed components as project files and component
// libraries of "7.00" store them. The step to EN_1.00 carries them into the current layer
// and the records of TBauteilVersion11.h.
//
// Fields that no operation here interprets carry their image offset in their name. The
// pointer slots of the images are gaps: the lists live outside. A section keeps no drawing
// object: the current model draws a section from its layers.

#include "upgrader/versions-600-en500/records/TBaustoffVersion7.h"
#include "upgrader/versions-600-en500/records/TBauteilVersion6.h"

#include <cstdint>
#include <cstdio>

// A layer, 612 bytes: its material (with the material's comment lines), then its own
// values, laid out as those of the current layer 17 bytes further on.
class TSchichtVersion7 : public TBaustoffVersion7
{
public:
    using Baustoff = TBaustoffVersion7; // the material part

    double Wert362[2];
    double Wert378[3];
    double Wert402[2];
    double Wert418[2];
    double Wert434;
    int16_t Wert442;
    double Wert444[3];
    double Wert468[3][2]; // three pairs
    double Wert516[3];
    int16_t Wert540[2];
    double Wert544;
    int16_t Nummer; // layer number: order and equality
    int16_t Wert554;
    double Wert556[7];

    TSchichtVersion7();
    TSchichtVersion7(const TSchichtVersion7& o) = default;
    TSchichtVersion7& operator=(const TSchichtVersion7& o) = default;

    bool operator==(const TSchichtVersion7& o) const { return Nummer == o.Nummer; }
    bool operator<(const TSchichtVersion7& o) const { return Nummer < o.Nummer; }

    // Line count, image, the material's lines: Gelesen, Ende or Abgeschnitten.
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);

    static const image::Layout<TSchichtVersion7, 612>& ImageLayout();
};

// A section of a component type, 1174 bytes.
class TEinfachBauteilVersion7
{
public:
    char Name[30];
    int16_t Nummer; // number in its component type; key of the section list
    int16_t Wert36[2];
    char Text40[50];
    int16_t Wert90[2];
    TSListImp<TSchichtVersion7> Schichten; // the layers, by layer number
    TSchichtVersion7 Schicht;              // the layer record the section holds (no lines on disk)
    double Flaechenanteil;                 // area share of the section [%]
    int16_t Wert718;
    int16_t Wert720;
    double Wert722[3]; // the first: U-value of the section
    double Wert746;
    TDiffusion Diffusion; // moisture-diffusion results
    uint8_t Wert800[216];
    double Wert1016[2];
    int16_t Wert1032;
    double Wert1034;
    int16_t Wert1042;
    double Wert1044[2];
    int16_t Wert1060;
    int16_t Wert1062;
    double Wert1064;
    int16_t Wert1072;
    double Wert1074[2];
    int16_t Wert1090;
    double Wert1092[5];
    double Wert1132[4];
    int16_t Wert1164;
    double Wert1166;

    TEinfachBauteilVersion7();
    TEinfachBauteilVersion7(const TEinfachBauteilVersion7& o);
    TEinfachBauteilVersion7& operator=(const TEinfachBauteilVersion7& o);
    ~TEinfachBauteilVersion7() = default;

    bool operator==(const TEinfachBauteilVersion7& o) const { return Nummer == o.Nummer; }
    bool operator<(const TEinfachBauteilVersion7& o) const { return Nummer < o.Nummer; }

    // The i16 layer count, the image and the layers; Abgeschnitten when any of them is cut
    // off (the layers read before stay in the list).
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);

    static const image::Layout<TEinfachBauteilVersion7, 1174>& ImageLayout();
};

// A component type, 490 bytes; also the record of a component library of "7.00".
class TRBauteilVersion7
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
    int16_t Bauteilart; // component kind code, the kind half of its placement entries
    uint8_t Wert68;
    int16_t Wert69;
    int16_t Wert71;
    int16_t Wert73[3];
    double Rsi; // inner surface resistance [m2 K/W]
    double Rse; // outer surface resistance [m2 K/W]
    TKlima Klima;
    TTemperatur Temperaturen;
    TTextListe Kommentare;                        // comment lines
    TISListImp<TEinfachBauteilVersion7> Bereiche; // sections, by section number
    double Wert371[4];
    double Wert403[4];
    double Wert435[3];
    int16_t Wert459;
    int16_t Wert461;
    uint8_t Wert463;
    int16_t Wert464;
    int16_t Wert466;
    double Wert468;
    int16_t Wert476[3];
    double Wert482;

    TRBauteilVersion7();
    TRBauteilVersion7(const TRBauteilVersion7& o);
    TRBauteilVersion7& operator=(const TRBauteilVersion7& o);
    ~TRBauteilVersion7() = default;

    bool operator==(const TRBauteilVersion7& o) const;
    // Numbered types before library records, then by kind and number; library records by key.
    bool operator<(const TRBauteilVersion7& o) const;

    // Counts of sections, comment lines and placements, the image, the sections, the lines
    // and the placements (each given the type's own kind). Gelesen; Ende (the file ends
    // before the type: the end of a component library); Abgeschnitten (cut off inside it,
    // or it counts more than the file can hold).
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);

    static const image::Layout<TRBauteilVersion7, 490>& ImageLayout();
};

// A placed component, 113 bytes.
class TPBauteilVersion7
{
public:
    int16_t Nummer; // number in the project; -1 none
    int32_t Wert2;
    char Name[30];
    char Kurztext[11];
    TRBauteilVersion7* RBauteil; // its component type, not owned; linked by number after reading
    int16_t RBauteilNummer;      // number of its component type
    int16_t Fassade;             // facade number
    int16_t Wirt[2];             // host placement: kind (11 a window) and number; -1 none
    int32_t Wert59;
    int16_t Wert63;
    TTypNummerListe PlatzierungListe; // what is placed in it
    double Flaeche[2];                // gross area and area less what is placed in it [m2]
    TISListImp<TDimVolumen> DimListe; // take-off entries
    double Wert89[3];

    TPBauteilVersion7();
    // Keeps the source's component-type reference.
    TPBauteilVersion7(const TPBauteilVersion7& o);
    TPBauteilVersion7& operator=(const TPBauteilVersion7& o);
    ~TPBauteilVersion7() = default;

    bool operator==(const TPBauteilVersion7& o) const;
    // By the kind of its type and its number, or by the types' keys when the left one has
    // no number; a placement without type counts with kind -1 and the empty key.
    bool operator<(const TPBauteilVersion7& o) const;

    // The two counts, the image, the take-off entries and the placed entries (kinds as
    // stored); the type reference is cleared. Gelesen, or Abgeschnitten when anything is
    // cut off (also at the end of the file).
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);

    static const image::Layout<TPBauteilVersion7, 113>& ImageLayout();
};

// List predicates: the number of the component type (at 42) or of the placed component
// (at 0) equals the i16 the key points to.
bool RBTListCondFunc1Version7(const TRBauteilVersion7& bauteil, void* key);
bool PBTListCondFunc1Version7(const TPBauteilVersion7& bauteil, void* key);

namespace upgrade::detail {
// The readers that the records of "6.00" and "7.00" share.
template <class B, class S> image::Lesestatus BereichLesen67(B& b, FILE* file);
template <class T, class B> image::Lesestatus BauteilTypLesen67(T& t, FILE* file);
template <class P> image::Lesestatus PBauteilLesen67(P& p, FILE* file);
} // namespace upgrade::detail
