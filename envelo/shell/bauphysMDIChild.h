#pragma once
// The base of the program's output windows: an MDI child of the main client on the
// project open when it is made, with the program's state at hand. The page text layout the sheets lay out their pages with
// comes with the sheet windows; this base draws nothing.

#include "owl/TMDI.h"

class TGesamtProjekt;
class TProgrammZustand;

class bauphysMDIChild : public TMDIChild {
public:
    bauphysMDIChild(TMDIClient& parent, const char* title, TProgrammZustand& zustand);
    void Paint(TDC& dc, bool erase, TRect& rect) override {}

    TProgrammZustand& Zustand;
    // The project the window was made on (nullptr when none was open).
    TGesamtProjekt* Projekt = nullptr;
};
