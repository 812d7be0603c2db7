#pragma once
// TEinfachBauteilVersion11, TRBauteilVersion11: the sections and component types as
// project files and component libraries of EN_1.00 to EN_4.00 store them (the placed
// components of those versions: TPBauteilVersion11 in TFensterVersion12.h). The step to
// EN_5.00 carries them into the records of EN_5.00 and EN_6.00.
//
// Fields that no operation here interprets carry their image offset in their name. The
// pointer slots of the images are gaps: the lists live outside.

#include "core/Container.h"
#include "core/ImageLayout.h"
#include "model/TBauteilSchluessel.h"
#include "model/TTypNummer.h"
#include "records/TDiffusion.h"
#include "records/TKlima.h"
#include "records/TSchicht.h"
#include "records/TTaupunkt.h"
#include "records/TTemperatur.h"
#include "records/TTextString.h"
#include "upgrader/common/Bauteilteile.h"

#include <cstdint>
#include <cstdio>

// A section of a component type, 1317 bytes. It keeps no drawing object: the current model
// draws a section from its layers.
class TEinfachBauteilVersion11 : public upgrade::TEinfachBauteilteilEN1bis6
{
public:
    // 0 to 1308: upgrade::TEinfachBauteilteilEN1bis6
    uint8_t Wert1308; // goes to 1481 in EN_5.00
    double Wert1309;

    TEinfachBauteilVersion11();
    TEinfachBauteilVersion11(const TEinfachBauteilVersion11& o);
    TEinfachBauteilVersion11& operator=(const TEinfachBauteilVersion11& o);
    ~TEinfachBauteilVersion11() = default;

    bool operator==(const TEinfachBauteilVersion11& o) const { return Nummer == o.Nummer; }
    bool operator<(const TEinfachBauteilVersion11& o) const { return Nummer < o.Nummer; }

    // The i16 layer count, the image and the layers; Abgeschnitten when any of them is cut
    // off (the layers read before stay in the list).
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);

    static const image::Layout<TEinfachBauteilVersion11, 1317>& ImageLayout();
};

using TBereichListeVersion11 = TISListImp<TEinfachBauteilVersion11>;

// A component type, 526 bytes; also the record of a component library of EN_1.00 to EN_4.00.
class TRBauteilVersion11
{
public:
    TBauteilSchluessel Schluessel; // key; order and equality when the type has no number
    char Name[30];
    int16_t Nummer;                // number in the project; -1 none (a library record)
    TTypNummerListe PBauteilListe; // placements of this type (its kind, the placement's number)
    int16_t Wert48[5];
    int16_t Code58; // 0 becomes 2 in EN_5.00, anything else 1
    int16_t Wert60[2];
    uint8_t Wert64;
    int16_t Wert65;
    int16_t Bauteilart; // component kind, the kind half of its placement entries
    int16_t Wert69;
    uint8_t Wert71[2];
    int16_t Wert73[4];
    double Rsi;   // inner surface resistance [m2 K/W]
    double Rse;   // outer surface resistance [m2 K/W]
    TKlima Klima; // climate of the moisture proof
    TTemperatur Temperaturen;
    double Wert365;
    TTextListe Kommentare;           // comment lines
    TBereichListeVersion11 Bereiche; // sections, by section number
    uint8_t Wert381[27];
    double RUnten;      // lower limit of the total thermal resistance
    double ROben;       // upper limit of the total thermal resistance
    double RAbweichung; // relative difference of the two limits [%]
    double UWert;       // U-value of the component
    double Wert440[2];
    int16_t Wert456;
    uint8_t Wert458;
    uint8_t Reserve459[5]; // stored, not copied
    double Wert464;
    double Wert472[3];
    int16_t Wert496;
    int16_t Wert498;
    uint8_t Wert500[2];
    int16_t Wert502;
    double Wert504;
    int16_t Wert512[2];
    uint8_t Wert516[2];
    double Wert518;

    TRBauteilVersion11();
    TRBauteilVersion11(const TRBauteilVersion11& o);
    TRBauteilVersion11& operator=(const TRBauteilVersion11& o);
    ~TRBauteilVersion11() = default;

    bool operator==(const TRBauteilVersion11& o) const;
    // Numbered types before library records, then by kind and number; library records by key.
    bool operator<(const TRBauteilVersion11& o) const;

    // Counts of sections, comment lines and placements, the image, the sections, the lines
    // and the placements (each given the type's own kind). Gelesen; Ende (the file ends
    // before the type: the end of a component library); Abgeschnitten (cut off inside it,
    // or it counts more than the file can hold).
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);

    static const image::Layout<TRBauteilVersion11, 526>& ImageLayout();
};

using TRBauteilListeVersion11 = TISListImp<TRBauteilVersion11>;

// 1 when the type's number (at 42) equals the i16 the key points to.
bool RBTListCondFunc1Version11(const TRBauteilVersion11& bauteil, void* key);
