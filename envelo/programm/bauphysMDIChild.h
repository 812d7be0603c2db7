#pragma once
// The base of the program's output windows: an MDI child of the main client on the
// project open when it is made, with the program's state at hand, and the page text layout
// its pages are laid out with (the printouts and the print preview work through it). This
// base draws nothing.

#include "owl/TMDI.h"

#include <memory>

class TGesamtProjekt;
class TProgrammZustand;
class TText;

class bauphysMDIChild : public TMDIChild {
public:
    bauphysMDIChild(TMDIClient& parent, const char* title, TProgrammZustand& zustand);
    ~bauphysMDIChild() override;
    void Paint(TDC& dc, bool erase, TRect& rect) override {}

    TProgrammZustand& Zustand;
    // The project the window was made on (nullptr when none was open).
    TGesamtProjekt* Projekt = nullptr;
    // The page layout on that project; never null.
    std::unique_ptr<TText> Text;
};
