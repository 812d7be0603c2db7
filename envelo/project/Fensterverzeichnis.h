#pragma once
// TFensterverzeichnis: the windows open beside the project window that the project dialog
// closes: the editors (asked before the project closes), the two summer-protection room
// lists, the output windows of constructions and placed elements (data sheets, Glaser and
// temperature windows) and the single output windows. Each output window is entered with
// what it shows, so that the windows of an element about to be deleted are found by it.
// The windows are owned by their MDI client; the directory only lists them.

#include "owl/TWindow.h"

#include <array>
#include <vector>

// What an output window shows.
struct TAusgabeInhalt {
    bool Fenstertyp = false; // a window type (else a component type)
    int Aufbau = -1;         // project number of the construction; -1 a record of a library
    int Bereich = -1;        // the section shown; -1 none or all
    int Platzierung = -1;    // number of the placed element it shows; -1 the construction itself
};

struct TFensterverzeichnis {
    struct TAusgabe {
        TWindow* Fenster;
        TAusgabeInhalt Inhalt;
    };
    // The editors of constructions: each with the construction it edits.
    std::vector<TAusgabe> Bauteileditoren;
    std::vector<TAusgabe> Fenstereditoren;
    std::array<TWindow*, 2> Sommerraumlisten{}; // DIN 4108-2:2001-03 and :2003-07; nullptr when closed
    std::vector<TAusgabe> Ausgaben;
    std::vector<TWindow*> Einzelfenster; // proofs and catalogue; the project's data sheets are the program's
};
