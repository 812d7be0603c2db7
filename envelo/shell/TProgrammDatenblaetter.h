#pragma once
// TProgrammDatenblaetter: the program's data-sheet windows behind the interface the other
// windows open sheets through; DatenblaetterEinrichten installs them at the program's start.

#include "programm/Datenblaetter.h"

class TProgrammZustand;

class TProgrammDatenblaetter : public TDatenblaetter
{
public:
    // zustand: the program's state; nullptr takes it from the parent client of each sheet.
    explicit TProgrammDatenblaetter(TProgrammZustand* zustand = nullptr) : Zustand(zustand) {}

    bool Vorhanden(TBlattArt art) const override;
    TWindow* BauteilDatenblatt(TMDIClient& parent, const char* titel, TRBauteil* typ, TPBauteil* platziert) override;
    TWindow* FensterDatenblatt(TWindow* parent, const char* titel, TRFenster* typ, TPFenster* platziert) override;
    TWindow* PeriodenDatenblatt(TMDIClient& parent, const char* titel, TRBauteil* typ, TBlattArt art) override;
    TWindow* VergleichDatenblatt(TMDIClient& parent, const char* titel, TRBauteil* links,
                                 TEinfachBauteil* linkerBereich, TRBauteil* rechts, TEinfachBauteil* rechterBereich,
                                 TBlattArt art) override;
    TWindow* BauteilAusgabe(TWindow* parent, const char* titel, TBlattArt art, int option, int anzahl,
                            TRBauteil** liste) override;
    TWindow* FensterAusgabe(TWindow* parent, const char* titel, TBlattArt art, int option, int anzahl,
                            TRFenster** liste) override;
    TWindow* Einzelblatt(TMDIClient& parent, const char* titel, TBlattArt art) override;
    TWindow* Nachweisblatt(TMDIClient& parent, const char* titel, TBlattArt art, int option, int anzahlBauteile,
                           int anzahlFenster, const int* bauteilNr, const int* fensterNr) override;

private:
    TProgrammZustand* ZustandVon(TWindow& parent) const;
    TProgrammZustand* Zustand;
};

// Installs the program's sheets (once, at the start).
void DatenblaetterEinrichten();
