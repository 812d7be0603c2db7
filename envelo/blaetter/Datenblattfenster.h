#pragma once
// The sheet windows of each kind, each on one construction of TDatenWindow. The sheets open
// at most once are entered in their slot of the window directory while they live; the
// component, window, periodic and single-component temperature sheets, which may be open
// several times, are listed by their openers and leave their list when they close. Either
// way the entry goes with its window.

#include "blaetter/TDatenWindow.h"

struct TEinzelfenster;

// A sheet open at most once: in its slot of the directory from construction to destruction.
class TEinzelblattWindow : public TDatenWindow
{
public:
    template <class... A>
    TEinzelblattWindow(TEinzelfenster& slot, TMDIClient& parent, const char* titel, TProgrammZustand& z, A&&... a)
        : TDatenWindow(parent, titel, z, std::forward<A>(a)...), Slot(&slot)
    {
        Eintragen();
    }
    ~TEinzelblattWindow() override;

private:
    void Eintragen();
    TEinzelfenster* Slot;
};

// A sheet of a list: leaves the list when it closes (and at the latest when it goes).
class TListenblattWindow : public TDatenWindow
{
public:
    template <class... A>
    TListenblattWindow(int liste, TMDIClient& parent, const char* titel, TProgrammZustand& z, A&&... a)
        : TDatenWindow(parent, titel, z, std::forward<A>(a)...), Liste(liste)
    {
    }
    ~TListenblattWindow() override;
    bool CanClose() override;

private:
    void Austragen();
    int Liste; // 0 components, 1 windows, 2 periodic, 3 temperature profiles
};

class TWaermeschutzWindow : public TEinzelblattWindow
{
public:
    TWaermeschutzWindow(TMDIClient& parent, const char* titel, TProgrammZustand& z, int option, int anzahlBauteile,
                        int anzahlFenster, const int* bauteilNr, const int* fensterNr);
};
class TProjektDatenWindow : public TEinzelblattWindow
{
public:
    TProjektDatenWindow(TMDIClient& parent, const char* titel, TProgrammZustand& z, int art = 1);
};
class TEnergieDatenWindow : public TEinzelblattWindow
{
public:
    TEnergieDatenWindow(TMDIClient& parent, const char* titel, TProgrammZustand& z, int art = 2);
};
class TMassenDatenWindow : public TEinzelblattWindow
{
public:
    TMassenDatenWindow(TMDIClient& parent, const char* titel, TProgrammZustand& z, int art = 3);
};
class TFeuchteschutzWindow : public TEinzelblattWindow
{
public:
    TFeuchteschutzWindow(TMDIClient& parent, const char* titel, TProgrammZustand& z, int option, int anzahlBauteile,
                         int anzahlFenster, const int* bauteilNr, const int* fensterNr);
};
class TBauteilDatenWindow : public TListenblattWindow
{
public:
    TBauteilDatenWindow(TMDIClient& parent, const char* titel, TProgrammZustand& z, TRBauteil* bauteil,
                        TPBauteil* platziert);
};
class TFensterDatenWindow : public TListenblattWindow
{
public:
    TFensterDatenWindow(TMDIClient& parent, const char* titel, TProgrammZustand& z, TRFenster* fenster,
                        TPFenster* platziert);
};
class TFassadenDatenWindow : public TEinzelblattWindow
{
public:
    TFassadenDatenWindow(TMDIClient& parent, const char* titel, TProgrammZustand& z, int art = 6);
};
class TBauteilViewWindow : public TEinzelblattWindow
{
public:
    TBauteilViewWindow(TMDIClient& parent, const char* titel, TProgrammZustand& z, int art = 7);
    ~TBauteilViewWindow() override;
};
class TFlaechenDatenWindow : public TEinzelblattWindow
{
public:
    TFlaechenDatenWindow(TMDIClient& parent, const char* titel, TProgrammZustand& z, int art = 8);
};
class TBtAusDateiWindow : public TEinzelblattWindow
{
public:
    TBtAusDateiWindow(TMDIClient& parent, const char* titel, TProgrammZustand& z, int option, int anzahl,
                      TRBauteil** liste);
};
class TFnstAusDateiWindow : public TEinzelblattWindow
{
public:
    TFnstAusDateiWindow(TMDIClient& parent, const char* titel, TProgrammZustand& z, int option, int anzahl,
                        TRFenster** liste);
};
class TPeriodenDatenWindow : public TListenblattWindow
{
public:
    TPeriodenDatenWindow(TMDIClient& parent, const char* titel, TProgrammZustand& z, TRBauteil* bauteil,
                         int art = 11);
};
// Kind 12 is listed; kinds 13 and 14 are open at most once.
class TVergleichDatenWindow : public TDatenWindow
{
public:
    TVergleichDatenWindow(TMDIClient& parent, const char* titel, TProgrammZustand& z, TRBauteil* bauteil1,
                          TEinfachBauteil* teil1, TRBauteil* bauteil2, TEinfachBauteil* teil2, int art);
    ~TVergleichDatenWindow() override;
    bool CanClose() override;
};
class TAnlagenbewertungWindow : public TEinzelblattWindow
{
public:
    TAnlagenbewertungWindow(TMDIClient& parent, const char* titel, TProgrammZustand& z, int art = 15);
};
class TEnergiebedarfsausweisWindow : public TEinzelblattWindow
{
public:
    TEnergiebedarfsausweisWindow(TMDIClient& parent, const char* titel, TProgrammZustand& z, int art = 16);
};
class TSWDatenWindow : public TEinzelblattWindow
{
public:
    TSWDatenWindow(TMDIClient& parent, const char* titel, TProgrammZustand& z, int art = 17);
};
class TSWA1DatenWindow : public TEinzelblattWindow
{
public:
    TSWA1DatenWindow(TMDIClient& parent, const char* titel, TProgrammZustand& z, int art = 18);
};
class TKfWCO2Window : public TEinzelblattWindow
{
public:
    TKfWCO2Window(TMDIClient& parent, const char* titel, TProgrammZustand& z, int art = 19);
};
class TEnergiepassWindow : public TEinzelblattWindow
{
public:
    TEnergiepassWindow(TMDIClient& parent, const char* titel, TProgrammZustand& z, int art = 20);
};
class TBauteilkatalogWindow : public TEinzelblattWindow
{
public:
    TBauteilkatalogWindow(TMDIClient& parent, const char* titel, TProgrammZustand& z, int option, int anzahlBauteile,
                          int anzahlFenster, const int* bauteilNr, const int* fensterNr);
};
