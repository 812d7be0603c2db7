#pragma once
// TFensterverzeichnis: the single windows of the project dialog that close with the project
// or before a delete (the proofs and the catalogue; the project's data sheets, its editors,
// room lists and output windows are the program's window directory), and TAusgabeInhalt,
// what an output window of the program's directory shows, by the numbers of the project.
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
    std::vector<TWindow*> Einzelfenster; // proofs and catalogue; the project's data sheets are the program's
};
