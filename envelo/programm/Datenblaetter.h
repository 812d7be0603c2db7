#pragma once
// TDatenblaetter: what the program's windows open of the data-sheet windows, reached through
// one narrow interface: the data sheet of a component or a window type, the periodic heat
// transfer and temperature sheets, the comparison sheets, the output sheets of library
// records and the single sheets of the project. Each opener creates the sheet's window
// (shown by its Create) and returns it, or nullptr when it made none; the window belongs to
// its parent (an MDI client), the caller only enters it in the window directory.
// TFehlendeDatenblaetter stands in until the program's start installs its sheets (and in the
// tests that install none): every kind is missing, so the commands that would open one stay
// disabled. Tests install a recording stand-in of their own through DatenblaetterSetzen.

class TMDIClient;
class TWindow;
class TEinfachBauteil;
class TRBauteil;
class TPBauteil;
class TRFenster;
class TPFenster;

// The kinds of sheet, by the number the data-sheet windows know them by.
enum TBlattArt : int {
    BlattWaermeschutz = 0,        // heat protection proof with its detailed sheets
    BlattProjekt = 1,             // project data sheet
    BlattEnergie = 2,             // energy data sheet
    BlattMassen = 3,              // quantities
    BlattFeuchteschutz = 4,       // moisture protection proof
    BlattBauteil = 5,             // data sheet of one component or window type
    BlattHuellflaechen = 6,       // envelope
    BlattBauteilansicht = 7,      // component view
    BlattFlaechen = 8,            // areas
    BlattBauteilAusgabe = 9,      // output of library components
    BlattFensterAusgabe = 10,     // output of library window types
    BlattPeriodisch = 11,         // periodic heat transfer
    BlattTemperaturverlauf = 12,  // temperature profile of one component
    BlattVergleichTemperatur = 13, // two temperature profiles side by side
    BlattVergleichGlaser = 14,    // two Glaser diagrams side by side
    BlattAnlagenbewertung = 15,   // plant assessment
    BlattEnergiebedarfsausweis = 16, // heat-demand certificate
    BlattSW = 17,                 // summer heat protection
    BlattSWA1 = 18,               // summer heat protection, annex 1
    BlattKfWCO2 = 19,             // KfW CO2 sheet
    BlattEnergiepass = 20,        // energy pass
    BlattBauteilkatalog = 21,     // component catalogue
    BlattWaermebedarfsausweisWSchVO = 22, // heat-demand certificate under the heat protection ordinance
};

class TDatenblaetter
{
public:
    virtual ~TDatenblaetter() = default;
    // True when the program can open sheets of that kind.
    virtual bool Vorhanden(TBlattArt art) const = 0;

    // Kind 5: one component, or one placed component when the second pointer is set.
    virtual TWindow* BauteilDatenblatt(TMDIClient& parent, const char* titel, TRBauteil* typ, TPBauteil* platziert) = 0;
    // Kind 5: one window type, with a placed window or none.
    virtual TWindow* FensterDatenblatt(TWindow* parent, const char* titel, TRFenster* typ, TPFenster* platziert) = 0;
    // Kind 11 of one component.
    virtual TWindow* PeriodenDatenblatt(TMDIClient& parent, const char* titel, TRBauteil* typ, TBlattArt art) = 0;
    // Kinds 12 (the left object alone), 13 and 14 (left against right).
    virtual TWindow* VergleichDatenblatt(TMDIClient& parent, const char* titel, TRBauteil* links,
                                         TEinfachBauteil* linkerBereich, TRBauteil* rechts,
                                         TEinfachBauteil* rechterBereich, TBlattArt art) = 0;
    // Kind 9: the given library components; kind 10: the given library window types. The
    // option is the sheet option the detailed-proof command set (0 or 1). The list lives only
    // for the call: a sheet copies the pointers it keeps.
    virtual TWindow* BauteilAusgabe(TWindow* parent, const char* titel, TBlattArt art, int option, int anzahl,
                                    TRBauteil** liste) = 0;
    virtual TWindow* FensterAusgabe(TWindow* parent, const char* titel, TBlattArt art, int option, int anzahl,
                                    TRFenster** liste) = 0;
    // The single sheets of the project: kinds 1, 3, 6, 7, 8, 15, 16, 17, 18 and 19 (and 2, 20).
    virtual TWindow* Einzelblatt(TMDIClient& parent, const char* titel, TBlattArt art) = 0;
    // Kinds 0, 4 and 21: the proofs and the catalogue over the selected component and window
    // types (at most 400 numbers each, as the variant numbers them).
    virtual TWindow* Nachweisblatt(TMDIClient& parent, const char* titel, TBlattArt art, int option,
                                   int anzahlBauteile, int anzahlFenster, const int* bauteilNr, const int* fensterNr)
    {
        return nullptr;
    }
};

class TFehlendeDatenblaetter : public TDatenblaetter
{
public:
    bool Vorhanden(TBlattArt) const override { return false; }
    TWindow* BauteilDatenblatt(TMDIClient&, const char*, TRBauteil*, TPBauteil*) override { return nullptr; }
    TWindow* FensterDatenblatt(TWindow*, const char*, TRFenster*, TPFenster*) override { return nullptr; }
    TWindow* PeriodenDatenblatt(TMDIClient&, const char*, TRBauteil*, TBlattArt) override { return nullptr; }
    TWindow* VergleichDatenblatt(TMDIClient&, const char*, TRBauteil*, TEinfachBauteil*, TRBauteil*, TEinfachBauteil*,
                                 TBlattArt) override
    {
        return nullptr;
    }
    TWindow* BauteilAusgabe(TWindow*, const char*, TBlattArt, int, int, TRBauteil**) override { return nullptr; }
    TWindow* FensterAusgabe(TWindow*, const char*, TBlattArt, int, int, TRFenster**) override { return nullptr; }
    TWindow* Einzelblatt(TMDIClient&, const char*, TBlattArt) override { return nullptr; }
};

// The installed sheets; the stand-in until DatenblaetterSetzen names others. nullptr puts
// the stand-in back. The installed object is not owned.
TDatenblaetter& Datenblaetter();
void DatenblaetterSetzen(TDatenblaetter* blaetter);

// The sheet option of the detailed proofs (0 or 1), which the library output commands pass on.
int& BlattOption();

// What the detailed proofs hand to their sheets: not 0 when the selected numbers name placed
// components and windows, 0 when they name constructions (the proof selection's mode, which
// outlives the dialog); and the numbers themselves, at most 400 of each.
inline int AuswahlProjektbauteile = 0;
inline constexpr int MaxNachweisNummern = 400;
inline int NachweisBauteilNr[MaxNachweisNummern] = {};
inline int NachweisFensterNr[MaxNachweisNummern] = {};
