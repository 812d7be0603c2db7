#pragma once
// TEinfachBauteilVersion26, TRBauteilVersion26, TPBauteilVersion26: the sections, component
// types and placed components as project files of EN_7.00 to EN_19.00 store them (and
// component library files of those versions). The last step turns them into the current
// TEinfachBauteil, TRBauteil and TPBauteil.
//
// Fields that no operation here interprets carry their image offset in their name
// (Wert<offset>, Text<offset>); the step carries them by their offsets. The pointer
// slots of the images are gaps: the lists and the component-type reference live outside.

#include "core/Container.h"
#include "core/ImageLayout.h"
#include "model/TBauteilSchluessel.h"
#include "model/TDimVolumen.h"
#include "records/TKlima.h"
#include "records/TTextString.h"
#include "model/TTypNummer.h"
#include "records/TDiffusion.h"
#include "records/TSchicht.h"
#include "records/TTaupunkt.h"
#include "records/TTemperatur.h"
#include "upgrader/common/Bauteilteile.h"

#include <cstdint>
#include <cstdio>

// A section of a component type, 1612 bytes. It keeps no drawing object: the drawing of a
// section is rebuilt from its layers in the current model.
class TEinfachBauteilVersion26 {
public:
    char Name[30];
    int16_t Nummer;                 // number in its component type; key of the section list
    int16_t Wert36[2];
    char Text40[50];
    int16_t Wert90[2];
    TSchichtListe Schichten;        // the layers, by layer number
    TSchicht Aussenoberflaeche;     // embedded layer record: material part and layer part
    double Flaechenanteil;          // area share of the section in the component [%]
    int16_t Eingabeart;             // 0 layered section, otherwise a section of fixed U-value
    char UWertText[100];
    uint8_t Wert837[34];
    TDiffusion Diffusion;           // with the dew-point record behind it: the moisture proof's results
    TTaupunkt Taupunkt;
    uint8_t Wert1133[26];
    int16_t Wert1159;
    uint8_t Wert1161[16];
    int16_t Wert1177;
    uint8_t Wert1179[10];
    int16_t Wert1189;
    uint8_t Wert1191[58];
    double Wert1249[4];
    uint8_t Wert1281[27];
    double Wert1308;
    uint8_t Wert1316[3];
    int16_t Wert1319;
    uint8_t Wert1321[8];
    uint8_t Wert1329;
    int16_t Wert1330;
    double Wert1332[5];
    uint8_t Wert1372;
    double Wert1373[4];
    uint8_t Wert1405[8];            // set by no operation
    uint8_t Wert1413;
    double Wert1414;
    uint8_t Wert1422;
    double Wert1423;
    char Text1431[100];
    int16_t Wert1531;
    uint8_t Wert1533;
    int16_t Wert1534;
    int32_t Wert1536[3];
    uint8_t Reserve1548[64];

    TEinfachBauteilVersion26();
    TEinfachBauteilVersion26(const TEinfachBauteilVersion26& o);
    TEinfachBauteilVersion26& operator=(const TEinfachBauteilVersion26& o);
    ~TEinfachBauteilVersion26() = default;

    bool operator==(const TEinfachBauteilVersion26& o) const { return Nummer == o.Nummer; }
    bool operator<(const TEinfachBauteilVersion26& o) const { return Nummer < o.Nummer; }

    // The i16 layer count, the image and the layers; Abgeschnitten when any of them is cut
    // off (the layers read before stay in the list).
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);

    static const image::Layout<TEinfachBauteilVersion26, 1612>& ImageLayout();
};

using TBereichListeVersion26 = TISListImp<TEinfachBauteilVersion26>;

// A component type, 598 bytes: the image layout of the current TRBauteil.
class TRBauteilVersion26 : public upgrade::TRBauteilteilEN5bis19 {
public:
    // 0 to 409: upgrade::TRBauteilteilEN5bis19
    TTypNummerListe PBauteilListe; // placements of this type (its kind, the placement's number)
    TTextListe Kommentare;         // comment lines
    TBereichListeVersion26 Bereiche; // sections, by section number
    double Wert409[6];
    int16_t Wert457;
    uint8_t Wert459[2];
    double Wert461[3];
    int16_t Wert485[2];
    uint8_t Wert489[2];
    int16_t Wert491;
    double Wert493;
    int16_t Wert501[2];
    uint8_t Wert505[2];
    double Wert507;
    uint8_t Wert515;                // 515 to 525: stored, not copied
    int16_t Wert516;
    double Wert518;
    double Wert526;
    uint8_t Reserve534[64];

    TRBauteilVersion26();
    TRBauteilVersion26(const TRBauteilVersion26& o);
    TRBauteilVersion26& operator=(const TRBauteilVersion26& o);
    ~TRBauteilVersion26() = default;

    bool operator==(const TRBauteilVersion26& o) const;
    bool operator<(const TRBauteilVersion26& o) const;

    // Counts of sections, comment lines and placements, the image, the sections, the lines
    // and the placements (each given the type's own kind). Gelesen; Ende (the file ends
    // before the type); Abgeschnitten (cut off inside it, or it counts more than the file
    // can hold).
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);

    static const image::Layout<TRBauteilVersion26, 598>& ImageLayout();
};

using TRBauteilListeVersion26 = TISListImp<TRBauteilVersion26>;

// A placed component, 486 bytes: the image layout of the current TPBauteil.
class TPBauteilVersion26 {
public:
    int16_t Nummer;                 // number in the variant; -1 none
    char Name[30];
    char Kurztext[11];
    TRBauteilVersion26* RBauteil;   // its component type, not owned; set by the variant reader
    int16_t RBauteilNummer;         // number of its component type
    int16_t Wert49[3];
    int32_t Wert55;
    int16_t Wert59;
    TTypNummerListe PlatzierungListe; // what is placed in it
    double Flaeche;                 // gross area [m2]
    double NettoFlaeche;            // area less what is placed in it [m2]
    TISListImp<TDimVolumen> DimListe; // take-off entries
    uint8_t Wert85[16];
    uint8_t Wert101[2];
    char Text103[100];
    double Wert203[25];
    uint8_t Wert403;                // 403 to 485: stored, not copied
    int16_t Wert404;
    uint8_t Wert406[16];
    uint8_t Reserve422[64];

    TPBauteilVersion26();
    // Keeps the source's component-type reference.
    TPBauteilVersion26(const TPBauteilVersion26& o);
    TPBauteilVersion26& operator=(const TPBauteilVersion26& o);
    ~TPBauteilVersion26() = default;

    bool operator==(const TPBauteilVersion26& o) const;
    // Within a variant by the kind of its type and its number, otherwise by the types'
    // keys; a placement without type counts with kind -1 and the empty key.
    bool operator<(const TPBauteilVersion26& o) const;

    // The two counts, the image, the take-off entries and the placed entries; the type
    // reference is cleared. Gelesen, or Abgeschnitten when anything is cut off.
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);

    static const image::Layout<TPBauteilVersion26, 486>& ImageLayout();
};

using TPBauteilListeVersion26 = TISListImp<TPBauteilVersion26>;

// List predicates: the type's number (at 42) and the placement's number (at 0) equal the
// i16 the key points to.
bool RBTListCondFunc1Version26(const TRBauteilVersion26& bauteil, void* key);
bool PBTListCondFunc1Version26(const TPBauteilVersion26& bauteil, void* key);
