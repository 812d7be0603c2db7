#pragma once
// A facade or envelope group of a variant: placed components and placed windows that share
// an orientation, a tilt and a kind of boundary (outside air, ground, unheated space,
// neighbouring building), with the shading passed to its windows, the perimeter data of
// ground floors and the data of a sunspace in front of it. Its recomputation sums areas and
// U times A and the monthly solar gains of its opaque components and transparent insulation
// (TFassadeEnEV.cpp); the energy balance asks it for the ground temperature-correction
// factors and the sunspace gains and writes its loss and gain results into it.
//
// Irradiance comes from the variant's climate object. Where that has no value for a month
// (its data not available), every gain that needs it is NaN and the call says false:
// a gain is never computed with an irradiance of 0 that nobody gave.

#include "core/Container.h"
#include "core/ImageLayout.h"
#include "model/TPBauteil.h"
#include "records/TTextString.h"
#include "model/TTypNummer.h"

#include <cstdint>
#include <cstdio>

class TMeteorologischeDaten;
class TPFenster;
using TPFensterListe = TISListImp<TPFenster>;

// Boundary of a facade (`Fassadentyp`).
enum TFassadentyp : int16_t {
    FassadeAussenluft = 0,
    FassadeErdreich = 1,
    FassadeUnbeheizt = 2,
    FassadeNachbargebaeude = 3
};

// The variant's settings that a facade's recomputation takes.
struct TFassadenVorgaben {
    int Nachweis = 0;                         // proof kind (WelcherNachweisEnEV, model/TNachweiswahl.h)
    int Verfahren = 0;                        // procedure class (WelchesVerfahren, model/TNachweiswahl.h)
    int NormaleInnentemperatur = 0;           // non-zero: building with normal inside temperatures
    int OrientierungWest = 0;                 // non-zero: the facade and its windows taken as facing west
    int MinFugenklasse = 0;                   // minimum joint permeability class of the windows
    bool SolareGewinneOpakerBauteile = false; // solar gains of the opaque components count
    bool TransparenteDaemmung = false;        // gains of transparent insulation count
    bool BestandSpezifisch = false;           // existing building whose irradiation set follows SpezWaermeverlust
    double SpezWaermeverlust = 0;             // heat-loss coefficient per useful area [W/(m2 K)]
    bool FesteFaktoren = false;               // fixed frame and shading factors of the windows (F_F 0.6, F_S 0.9)
};

class TFassade {
public:
    static constexpr int AnzahlFilter = 27; // entries of the change filter
    static constexpr int16_t KeineStrahlung = 9; // orientation code without irradiation
    static constexpr int16_t Horizontal = 8;     // orientation code of a horizontal surface

    int16_t Nummer;
    char Name[30];
    TTypNummerListe PlatzierungListe; // its placed components and windows, sorted
    TTextListe Kommentare;            // comment lines
    int16_t Fassadentyp;              // TFassadentyp
    int16_t FassadeZusatz;            // 1 after a CAD or photo-measurement import into it
    double H_T[2];                    // transmission loss per calculation column [W/K]
    double H_TZusatz;                 // energy balance [W/K]
    double Monatswerte[12];           // cleared by the perimeter computation and the balance
    double H_TZusatz2;                // energy balance [W/K]
    double Q_S_Glasvorbau[14];        // sunspace gains, months 0 to 11 [kWh]
    double Q_S[2];                    // solar gains per column (energy balance) [kWh]
    double FlaecheGesamt;             // area of the counted placements [m2]
    double FlaecheFenster;            // area of the counted windows [m2]
    double FassadenWert1;             // set to 0 by every recomputation
    double FassadenWert2;             // set to 0 by every recomputation
    double U_Mittel;                  // mean U-value of the facade [W/(m2 K)]
    int16_t Orientierung;             // 0 S, 1 SE, 2 SW, 3 E, 4 W, 5 NW, 6 NE, 7 N, 8 horizontal, 9 no irradiation
    double Neigung;                   // tilt from horizontal [°]
    double FormfaktorHimmel;          // form factor towards the sky [-]
    char Sonnenschutz1[81];           // first sun protection, passed to new windows
    double F_C1;                      // its factor [-]
    char Sonnenschutz2[81];           // second sun protection
    double F_C;                       // its factor [-]
    double F_h;                       // shading by the horizon [-]
    double F_o;                       // shading by overhangs [-]
    double F_f;                       // shading by side fins [-]
    double Verschattungseingaben[3];  // inputs of the shading wizard
    double Q_S_Opak[14];              // opaque gains, months 0 to 11 and the year [12] [kWh]
    double Q_S_TWD[14];               // transparent-insulation gains, months and the year [12] [kWh]
    uint8_t ZaehltVorgabe;            // copied into Zaehlt by the recomputation
    uint8_t Zaehlt;                   // counts for the window share; 0 for ground and neighbour facades
    uint8_t IstFassade;               // an outside-air group shown as "Fassade"
    uint8_t Vorhangfassade;           // curtain wall
    uint8_t VorhangfassadeZusatz;     // with IstFassade: taken off the envelope area, no thermal bridges
    uint8_t VorhangfassadeErsetzt;    // curtain wall replaced (change filter entry 25)
    uint8_t FuellungErsetzt;          // infill replaced (change filter entry 26)
    uint8_t VorhangfassadeSonderverglasung; // selects the special-glazing limit
    double U_Vorhangfassade;          // U-value of the curtain wall [W/(m2 K)]
    int16_t VorhangfassadePruefung;   // TNachweisstatus of the curtain-wall requirement
    double U_MaxVorhangfassade;       // limit of that check; -1 none [W/(m2 K)]
    int16_t FensterAnforderungErfuellt; // 0 when a window failed its requirement
    int16_t FensterFugenklasseErfuellt; // 0 when a window misses the joint class
    int16_t FensterHeizkoerper;       // 1 when a window has a radiator in front of it
    int16_t Erdreichart;              // ground situation 0 to 6
    uint8_t Erdreichmerker;           // cleared by the perimeter computation
    int16_t Reserve843;               // kept, copied and stored
    char Erdreichtext[50];            // kept, copied and stored
    double Reserve895;                // kept, copied and stored
    double Reserve903;                // kept, copied and stored
    uint8_t F_xErhoehen;              // the ground factors of the rows with k times 1.15
    uint8_t BodenplatteVarianten;     // ground situations 1 and 2 keep their own rows
    double Reserve913;                // kept, copied and stored
    double Perimeter;                 // exposed perimeter of the ground floor [m]
    double Erdreichwerte[4];          // kept, copied and stored
    int16_t Reserve961;               // kept, copied and stored
    double Erdreichwerte2[3];         // kept, copied and stored
    double Reserve987;                // kept, copied and stored
    double Erdreichwerte3[2];         // kept, copied and stored
    double FlaecheBodenplatte;        // net area of ground slabs, floors, basement ceilings [m2]
    double FlaecheKellerwand;         // net area of basement walls [m2]
    double B_Strich;                  // characteristic dimension B' of the floor [m]
    double Erdreichergebnisse[13];    // cleared by the perimeter computation
    double Reserve1139;               // kept, copied and stored
    double Reserve1147[3];            // kept, copied and stored
    uint8_t Kellermerker;             // kept, copied and stored
    uint8_t Perimeterdaemmung;        // the unheated basement has perimeter insulation
    int16_t TrennwandZaehlt;          // neighbour facade: 0 its party walls do not count
    int16_t Unbeheiztart;             // 0 unheated room, 1 low-heated room, 2 sunspace
    int16_t GlasvorbauVerglasung;     // glazing kind of the sunspace 0, 1 or 2
    uint8_t GlasvorbauMerker;         // kept, copied and stored
    double GlasvorbauWert1;           // kept, copied and stored
    double GlasvorbauWert2;           // kept, copied and stored
    double GlasvorbauF_S;             // shading factor of the sunspace glazing [-]
    double GlasvorbauF_C;             // sun-protection factor of the sunspace glazing [-]
    double GlasvorbauWert3;           // kept, copied and stored
    double GlasvorbauRahmenanteil;    // frame share of the sunspace glazing [%]
    double GlasvorbauWert4;           // kept, copied and stored
    char GlasvorbauVerglasungText[81]; // name of the sunspace glazing
    double Glasvorbau_g;              // total solar energy transmittance of the sunspace glazing [-]
    double GlasvorbauBodenflaeche;    // floor area of the sunspace [m2]
    double GlasvorbauWert5;           // kept, copied and stored
    char Bodenoberflaeche[81];        // surface of the sunspace floor
    double AlphaBoden;                // its absorption coefficient [-]
    char Wandoberflaeche[81];         // surface of the wall between sunspace and building
    double AlphaWand;                 // its absorption coefficient [-]
    double Glasvorbauergebnisse[5];   // [1] and [2] cleared by the perimeter computation
    uint8_t AnforderungAusgenommen;   // left out of the changed-component requirement checks
    uint8_t Reserve1560[3];           // kept, copied and stored

    TFassade();
    TFassade(const TFassade& o);
    TFassade& operator=(const TFassade& o);
    ~TFassade() = default;

    bool operator==(const TFassade& o) const { return Nummer == o.Nummer; }
    bool operator<(const TFassade& o) const { return Nummer < o.Nummer; }

    // Position of the first placement entry equal to t, -1 when none.
    int GetIndex(const TTypNummer& t) const;
    int Speicherbedarf() const;
    // The two counts, the image, the placements and the comment lines. Abgeschnitten when
    // any of it was cut off (the lists keep what was read).
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);
    [[nodiscard]] bool Speichern(FILE* file) const;

    bool IsGlasvorbau() const;
    void FilterAenderungBauteile(bool filter[AnzahlFilter]) const;

    // Mean irradiance on the facade in month 0 to 11 [W/m2]; NaN without climate data
    // or when the climate data have no value there.
    double I_S(const TMeteorologischeDaten* klima, int monat) const;

    // --- recomputation and energy-balance figures (TFassadeEnEV.cpp) ---
    // The facade recomputation with the variant's settings. False when solar gains were
    // asked for but the irradiance is not available (the gains are then NaN); areas and
    // U_Mittel are computed in any case.
    bool GroessenBerechnenEnEV(const TPBauteilListe& pbauteile, const TPFensterListe& pfenster,
                               const TMeteorologischeDaten* klima, const TFassadenVorgaben& v);
    // Ground areas and the characteristic dimension B'.
    void PerimeterBerechnen(const TPBauteilListe& pbauteile);
    // Ground temperature-correction factor of a ground-contact placement of this facade [-].
    double F_xErdberuehrteBTSetzen(TPBauteil* p, bool normaleInnentemperatur, const TPBauteilListe& pbauteile);
    // Monthly sunspace gains into Q_S_Glasvorbau; false (gains NaN) without irradiance.
    bool SolareGewinneGlasvorbau(const TPFensterListe& pfenster, const TPBauteilListe& pbauteile,
                                 const TMeteorologischeDaten* klima);
    // --- end ---

    static const image::Layout<TFassade, 1563>& ImageLayout();
};

using TFassadenListe = TISListImp<TFassade>;

// List predicate: the facade's Nummer equals the i16 the key points to.
bool FassadeListCondFunc1(const TFassade& fassade, void* key);
