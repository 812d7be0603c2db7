#pragma once
// TPFenster, TPFensterListe, PFensterListCondFunc1: one placement of a window type in a
// variant: count and area in a facade, orientation and tilt, shading and sun-protection
// factors, and what its own calculation derives from them (effective collecting area, edge
// supplement, irradiation and solar gains of the simplified method) beside the figures the
// energy balance writes.

#include "core/Container.h"
#include "core/ImageLayout.h"
#include "model/TDimVolumen.h"
#include "model/TTypNummer.h"

#include <cstdint>
#include <cstdio>

class TRFenster;
class TMeteorologischeDaten;

using TDimListe = TISListImp<TDimVolumen>;

class TPFenster {
public:
    // Orientation codes (Orientierung), the name of code k is text 7528 + k: 0 south,
    // 1 south-east, 2 south-west, 3 east, 4 west, 5 north-west, 6 north-east, 7 north,
    // 8 horizontal, 9 facing down to outside air (no irradiation).
    static constexpr int16_t West = 4;
    static constexpr int16_t Horizontal = 8;
    static constexpr int16_t UntenAussenluft = 9;

    TRFenster* RFenster;             // the window type, not owned; linked by the variant
    int16_t RFensterNummer;          // number of the window type
    int16_t Nummer;                  // number in the variant
    int32_t Reserve8;                // only copied
    char Name[30];
    char Kurztext[11];               // only copied here
    int32_t Reserve53;               // only copied
    int16_t AnforderungNichtErfuellt; // read by the facade; EnEV sets it to 0
    int16_t FugenklasseErfuellt;     // 1 when the type's joint class reaches the variant's minimum
    TDimListe DimListe;              // dimension entries, owned
    TTypNummerListe PlatzierungListe; // placements hosted in this window
    double Flaeche;                  // area of one window [m2]
    double NettoFlaeche;             // Flaeche less the hosted placements [m2]
    double GesamtFlaeche;            // Anzahl x Flaeche [m2]
    double GesamtNettoFlaeche;       // GesamtFlaeche less the hosted placements, the area of envelope and balance [m2]
    int16_t Orientierung;            // orientation code, 0 ... 9
    double Neigung;                  // tilt, 90 vertical [°]
    int16_t FassadeNummer;           // facade holding the window; -1 none
    int16_t IstTraeger;              // 1 once a placement was copied into it
    int16_t TraegerArt;              // kind of the host (10 a placed window); -1 none
    int16_t TraegerNummer;           // number of the host; -1 none
    uint8_t InUmfassung;             // 1: counts in the envelope area (set by the facade)
    int16_t Heizkoerper;             // 0 none; 1 radiator less than 1.5 m in front; 2 and a fixed cover
    char Sonnenschutz1[81];          // first sun protection, text 7611 when new
    double F_C1;                     // factor of the first sun protection [-]
    char Sonnenschutz2[81];          // second sun protection, text 7611 when new
    double F_C;                      // reduction factor of the second sun protection [-]
    double F_h;                      // partial shading factor of the horizon [-]
    double F_o;                      // partial shading factor of an overhang [-]
    double F_f;                      // partial shading factor of side fins [-]
    double Verschattungseingaben[3]; // angles of horizon, overhang and side fins [°]
    double F_S;                      // shading factor F_h x F_o x F_f, at most 0.9 [-]
    double F_CRechenwert;            // calculation value of the sun-protection factor [-]
    double F_W;                      // factor for non-perpendicular irradiation [-]
    double gEff;                     // F_W x g of the glazing [-]
    double l_g;                      // length of the glass edge [m]
    double l_p;                      // length of the panel edge [m]
    double DeltaU_Psi;               // supplement to U from the edge transmittances [W/(m2 K)]
    int32_t Anzahl;                  // number of identical windows
    double A_Eff;                    // effective collecting area for solar gains [m2]
    double Reserve416[2];            // only copied
    uint8_t F_xEigen;                // 1: F_x holds the user's own values
    char F_xText[100];               // text kept with the own values
    double F_x[2];                   // temperature correction factors of the two procedures [-]
    double H_T[2];                   // transmission heat-loss coefficients [W/K]
    double H_WB[2];                  // thermal-bridge supplements [W/K]
    double Q_SMonat;                 // usable solar gains, monthly method [kWh/a]
    double Q_SVereinfacht;           // usable solar gains, simplified method [kWh/a]
    double I_SHP;                    // irradiation of the heating period, simplified method [kWh/m2]

    TPFenster();
    // Copies every field, the window-type pointer included, the dimension entries as new
    // entries and the placements.
    TPFenster(const TPFenster& o);
    TPFenster& operator=(const TPFenster& o);
    ~TPFenster() = default;

    // Within a variant (Nummer set) by number, otherwise by the keys of the window types,
    // which must then both be linked.
    bool operator==(const TPFenster& o) const;
    bool operator<(const TPFenster& o) const;

    // One placed window at the file position: the two counts, the image, the dimension
    // entries and the placements. Gelesen, Ende (nothing begins here) or Abgeschnitten
    // (in the second count, the image, an entry or a placement). RFenster is null afterwards.
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);
    // False when any part could not be written.
    [[nodiscard]] bool Speichern(FILE* file) const;
    int Speicherbedarf() const;

    // Irradiation on the window in month 0 ... 11 (12 the year's mean) [W/m2]; 0 without
    // climate data or for a month outside the table.
    double I_S(const TMeteorologischeDaten* klima, int monat) const;
    // I_SHP from the orientation and tilt; bestandSpezifisch with spezWaermeverlust
    // [W/(m2 K)] chooses the irradiation set of existing buildings.
    void I_SVereinfachtesVerfahrenBerechnen(bool bestandSpezifisch, double spezWaermeverlust);
    // The window's calculation with the variant's settings:
    //   nachweis                proof kind (WelcherNachweisEnEV, model/TNachweiswahl.h)
    //   verfahren               procedure class (WelchesVerfahren, model/TNachweiswahl.h)
    //   normaleInnentemperatur  building with normal inside temperatures
    //   orientierungWest        every window taken as facing west
    //   minFugenklasse          minimum joint permeability class
    //   bestandSpezifisch       existing building whose irradiation set follows spezWaermeverlust
    //   spezWaermeverlust       heat-loss coefficient per useful area [W/(m2 K)]
    //   festeFaktoren           fixed frame and shading factors (F_F 0.6, F_S 0.9)
    // Without a linked window type nothing is computed.
    void EnEV(int nachweis, int verfahren, bool normaleInnentemperatur, bool orientierungWest, int minFugenklasse,
              bool bestandSpezifisch, double spezWaermeverlust, bool festeFaktoren);

    static const image::Layout<TPFenster, 605>& ImageLayout();

private:
    void WerteKopieren(const TPFenster& o);
};

using TPFensterListe = TISListImp<TPFenster>;

// List predicate: the placed window numbered *(int16_t*)key.
bool PFensterListCondFunc1(const TPFenster& fenster, void* key);
