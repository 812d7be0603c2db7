#pragma once
// The library windows of the main menu: the material, component, window-type, glazing and
// frame libraries, each in its host window. The material chooser of a component editor makes way
// for the material library when it can close.

#include "shell/Bibliotheksfenster.h"

class TDateiWindow;

class TProgrammBibliotheken : public TBibliotheksfenster
{
public:
    bool Vorhanden(int bibliothek) const override;
    void Oeffnen(TMDIClient& client, TProgrammZustand& zustand, int bibliothek) override;

private:
    // Read only while the library's dialog is open.
    TDateiWindow* BaustoffFenster = nullptr;
    TDateiWindow* BauteilFenster = nullptr;
    TDateiWindow* RahmenFenster = nullptr;
    TDateiWindow* FensterFenster = nullptr;
    TDateiWindow* VerglasungFenster = nullptr;
};

// Installs TProgrammBibliotheken for the main menu.
void BibliothekenEinrichten();
