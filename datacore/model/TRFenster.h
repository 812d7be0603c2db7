#pragma once
// TRFenster, TRFensterListe, TU_wVerfahren, RFensterListCondFunc1: a window construction,
// one glazing, one frame, the shares of frame and panel, U_w with its corrections, the
// joint permeability class, the refurbishment measures and the results of the requirement
// check. In a window library it is an entry known by its key; in a variant it is a window
// type known by its number, to which every placed window points.

#include "core/Container.h"
#include "core/ImageLayout.h"
#include "model/TFensterSchluessel.h"
#include "model/TRahmen.h"
#include "records/TTextString.h"
#include "model/TTypNummer.h"
#include "model/TVerglasung.h"

#include <cstdint>
#include <cstdio>

// Methods of U_w (U_wVerfahren), the texts 10030 to 10036 of the program's string table.
enum TU_wVerfahren : int16_t {
    U_wDirekteEingabe = 0,       // "Direkte Eingabe von U_w"
    U_wBerechnet2006 = 1,        // DIN EN ISO 10077-1:2006-12 from glazing and frame
    U_wTabelle2006 = 2,          // DIN EN ISO 10077-1:2006-12, table of annex F
    U_wTabelle4108_2004 = 3,     // DIN V 4108-4:2004-07, table 8
    U_wBerechnet2000 = 4,        // DIN EN ISO 10077-1:2000 from glazing and frame
    U_wTabelle2000 = 5,          // DIN EN ISO 10077-1:2000, table of annex F
    U_wTabelle4108_1998 = 6      // DIN 4108-4:1998, table 2
};

class TRFenster {
public:
    static constexpr int AnzahlAenderungen = 27; // entries of the change filter
    static constexpr int ErsteMassnahme = 6;     // filter entry of measure a; b and c follow

    TFensterSchluessel Schluessel;
    char Name[30];                  // name in library lists and printed tables
    char Bezeichnung[30];           // designation in the window editor
    int16_t Nummer;                 // number in its variant; -1 in a library
    TTypNummerListe PFensterListe;  // placements (kind 10, number of each placed window)
    TVerglasung Verglasung;
    TRahmen Rahmen;
    int32_t Fugenklasse;            // class of joint permeability, 0 ... 9
    double Rahmenanteil;            // frame share [%]
    double F_F;                     // glazed share 1 - (frame + panel share) [-], never below 0
    int16_t Reserve1757;            // written 0, only copied
    int16_t U_wVerfahren;           // TU_wVerfahren
    double Psi_g;                   // linear thermal transmittance of the glass edge [W/(m K)]
    int16_t RahmenanteilVorgabe;    // preset frame share of the table methods: 0 30 %, 1 20 %
    uint8_t Massnahmen[3];          // refurbishment measures a (replaced or first fitted),
                                    // b (added outer or inner window), c (new glazing); 0/1
    double U_gMassnahme;            // U_g of the new glazing of measure c [W/(m2 K)]
    char Herstellerzeilen[5][45];
    int16_t Schallschutzklasse;     // selection index of the sound-insulation class
    int16_t Baustoffklasse;         // selection index of the building-material class
    int16_t Feuerwiderstandsklasse; // selection index of the fire-resistance class
    int16_t Jahr;                   // year of the record's data; 0 or less: none
    int16_t Monat;                  // month of the record's data
    double DeltaU_w;                // correction of U_w [W/(m2 K)]
    double U_wBW;                   // design value U_w,BW, the value the requirement check uses [W/(m2 K)]
    double Paneelanteil;            // panel share [%]
    double U_p;                     // U-value of the panel [W/(m2 K)]
    int16_t Paneeltyp;              // selection index of the panel filling
    double Psi_p;                   // linear thermal transmittance of the panel edge [W/(m K)]
    int16_t Korrektur1;             // first answer of the U_w correction; 0 adds 0.1 W/(m2 K)
    int16_t Korrektur2;             // second answer; 0 subtracts 0.1 W/(m2 K)
    int16_t Korrekturstufe;         // step 0 ... 4; 2, 3, 4 add 0.1, 0.2, 0.3 W/(m2 K)
    uint8_t KorrekturEigen;         // 1: the user's own value is added
    double KorrekturEigenWert;      // that value [W/(m2 K)]
    char KorrekturText[100];        // text kept with that value
    uint32_t Reserve2174[3];        // written 0, only copied
    TTextListe Beschreibung;        // comment lines, owned
    double U_w;                     // U_w before the correction [W/(m2 K)]
    int16_t AnforderungU_w;         // U_w requirement: 0 none, 1 met, 2 not met
    int16_t AnforderungU_g;         // U_g requirement: 0 none, 1 met, 2 not met
    double U_wMax;                  // permitted U_w; -1 no requirement [W/(m2 K)]
    double U_gMax;                  // permitted U_g; -1 no requirement [W/(m2 K)]

    TRFenster();
    TRFenster(const TRFenster& o);
    TRFenster& operator=(const TRFenster& o);
    ~TRFenster() = default;

    // Within a variant (Nummer set) by number, otherwise by key; only this object's
    // Nummer decides which.
    bool operator==(const TRFenster& o) const;
    // Numbered types by number, before the records of a library (Nummer -1) by key: a
    // strict weak order whichever of two records is asked.
    bool operator<(const TRFenster& o) const;

    // One record at the file position: the counts of comment lines and placements, the
    // image, the lines and the placements. Gelesen, Ende (nothing begins here) or
    // Abgeschnitten (in the counts, the image, a line or a placement).
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);
    // False when any part could not be written.
    [[nodiscard]] bool Speichern(FILE* file) const;
    // Looks the record with this key up in the window library file at the path: Gefunden
    // (this object holds it), NichtGefunden (also: no such file) or DateiUnlesbar (the file
    // exists but cannot be read as a window library of the key's source).
    [[nodiscard]] TSuchergebnis Oeffnen(const TFensterSchluessel& key, const char* path);

    // Position (from 0) of the first placement numbered n, whatever its kind; -1 none.
    int GetIndexPFenster(int n) const;
    int Speicherbedarf() const;

    // DeltaU_w from the correction answers; U_w and U_wBW stay as they are.
    void deltaU_wBerechnen();
    // F_F from the shares, and U_w and U_g against the limits for changed components.
    // nachweis: the variant's proof kind (0 ... 15); verfahren: its procedure class
    // (1: component procedure); normaleInnentemperatur: normal (true) or low inside temperatures.
    void Berechnen(int nachweis, int verfahren, bool normaleInnentemperatur);
    // Clears the filter and sets the entries of the measures marked for this type.
    void FilterAenderungBauteile(bool filter[AnzahlAenderungen]) const;

    static const image::Layout<TRFenster, 2218>& ImageLayout();

private:
    void WerteKopieren(const TRFenster& o);
};

using TRFensterListe = TISListImp<TRFenster>;

// List predicate: the window type numbered *(int16_t*)key.
bool RFensterListCondFunc1(const TRFenster& fenster, void* key);
