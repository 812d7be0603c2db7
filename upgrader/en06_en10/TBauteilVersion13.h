#pragma once
// TEinfachBauteilVersion13, TRBauteilVersion13, TPBauteilVersion13: the sections, component
// types and placed components as project files and component libraries of EN_5.00 and
// EN_6.00 store them. The step to EN_7.00 turns them into the records of EN_7.00 to EN_19.00.
//
// Fields that no operation here interprets carry their image offset in their name
// (Wert<offset>, Text<offset>). The pointer slots of the images are gaps: the lists and the
// component-type reference live outside.

#include "core/Container.h"
#include "core/ImageLayout.h"
#include "model/TBauteilSchluessel.h"
#include "model/TDimVolumen.h"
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

// A section of a component type, 1496 bytes. Like the later layouts it keeps no drawing
// object: the current model draws a section from its layers.
class TEinfachBauteilVersion13 : public upgrade::TEinfachBauteilteilEN1bis6 {
public:
    // 0 to 1308: upgrade::TEinfachBauteilteilEN1bis6
    double Wert1308;
    uint8_t Wert1316;           // switch of the correction at 1321
    int16_t Wert1317;
    int16_t Wert1319;
    double Wert1321;
    uint8_t Wert1329;           // switch of the correction at 1364
    int16_t Wert1330;
    double Wert1332;
    double Wert1340;
    double Wert1348[2];
    double Wert1364;
    uint8_t Wert1372;           // switch of the correction at 1373
    double Wert1373;
    char Text1381[100];
    uint8_t Wert1481;
    int16_t Wert1482;
    int32_t Wert1484;
    double Wert1488;

    TEinfachBauteilVersion13();
    TEinfachBauteilVersion13(const TEinfachBauteilVersion13& o);
    TEinfachBauteilVersion13& operator=(const TEinfachBauteilVersion13& o);
    ~TEinfachBauteilVersion13() = default;

    bool operator==(const TEinfachBauteilVersion13& o) const { return Nummer == o.Nummer; }
    bool operator<(const TEinfachBauteilVersion13& o) const { return Nummer < o.Nummer; }

    // The i16 layer count, the image and the layers; Abgeschnitten when any of them is cut
    // off (the layers read before stay in the list).
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);

    static const image::Layout<TEinfachBauteilVersion13, 1496>& ImageLayout();
};

using TBereichListeVersion13 = TISListImp<TEinfachBauteilVersion13>;

// A component type, 527 bytes; also the record of a component library of EN_5.00 and EN_6.00.
class TRBauteilVersion13 : public upgrade::TRBauteilteilEN5bis19 {
public:
    // 0 to 409: upgrade::TRBauteilteilEN5bis19
    TTypNummerListe PBauteilListe; // placements of this type (its kind, the placement's number)
    TTextListe Kommentare;         // comment lines
    TBereichListeVersion13 Bereiche; // sections, by section number
    double RUnten;                 // lower limit of the total thermal resistance
    double ROben;                  // upper limit of the total thermal resistance
    double RAbweichung;            // relative difference of the two limits [%]
    double UWert;                  // U-value of the component
    double Wert441[2];
    int16_t Wert457;
    uint8_t Wert459[2];
    uint8_t Reserve461[4];         // stored, not copied
    double Wert465;
    double Wert473[3];
    int16_t Wert497;
    int16_t Wert499;
    uint8_t Wert501[2];
    int16_t Wert503;
    double Wert505;
    int16_t Wert513[2];
    uint8_t Wert517[2];
    double Wert519;

    TRBauteilVersion13();
    TRBauteilVersion13(const TRBauteilVersion13& o);
    TRBauteilVersion13& operator=(const TRBauteilVersion13& o);
    ~TRBauteilVersion13() = default;

    bool operator==(const TRBauteilVersion13& o) const;
    bool operator<(const TRBauteilVersion13& o) const;

    // Counts of sections, comment lines and placements, the image, the sections, the lines
    // and the placements (each given the type's own kind). Gelesen; Ende (the file ends
    // before the type: the end of a component library); Abgeschnitten (cut off inside it,
    // or it counts more than the file can hold).
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);

    static const image::Layout<TRBauteilVersion13, 527>& ImageLayout();
};

using TRBauteilListeVersion13 = TISListImp<TRBauteilVersion13>;

// A placed component, 403 bytes.
class TPBauteilVersion13 {
public:
    int16_t Nummer;                  // number in the variant; -1 none
    char Name[30];
    char Kurztext[11];
    TRBauteilVersion13* RBauteil;    // its component type, not owned; set by the variant reader
    int16_t RBauteilNummer;          // number of its component type
    int16_t Fassade;                 // facade number
    int16_t Wirt[2];                 // host placement: kind (10 a window) and number; -1 none
    int32_t Wert55;
    int16_t Wert59;
    TTypNummerListe PlatzierungListe; // what is placed in it
    double Flaeche;                  // gross area [m2]
    double NettoFlaeche;             // area less what is placed in it [m2]
    TISListImp<TDimVolumen> DimListe; // take-off entries
    double Wert85[2];
    uint8_t Wert101;
    uint8_t FxVonHand;               // F_x entered by hand
    char Text103[100];
    double Fx[2];                    // temperature correction factor; the first the hand-entered one
    double Wert219[6];
    double Wert267;
    double Wert275[14];
    double Wert387[2];

    TPBauteilVersion13();
    // Keeps the source's component-type reference.
    TPBauteilVersion13(const TPBauteilVersion13& o);
    TPBauteilVersion13& operator=(const TPBauteilVersion13& o);
    ~TPBauteilVersion13() = default;

    bool operator==(const TPBauteilVersion13& o) const;
    // Within a variant by the kind of its type and its number, otherwise by the types'
    // keys; a placement without type counts with kind -1 and the empty key.
    bool operator<(const TPBauteilVersion13& o) const;

    // The two counts, the image, the take-off entries and the placed entries; the type
    // reference is cleared. Gelesen, or Abgeschnitten when anything is cut off.
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);

    static const image::Layout<TPBauteilVersion13, 403>& ImageLayout();
};

using TPBauteilListeVersion13 = TISListImp<TPBauteilVersion13>;

// List predicates: the type's number (at 42) and the placement's number (at 0) equal the
// i16 the key points to.
bool RBTListCondFunc1Version13(const TRBauteilVersion13& bauteil, void* key);
bool PBTListCondFunc1Version13(const TPBauteilVersion13& bauteil, void* key);
