#pragma once
// The take-off dialogs under test: the program started on a small project, numbers shown
// with a decimal point and no thousands, and the dialogs opened on the project dialog.

#include "EnveloTestHilfen.h"

#include "aufmass/TFlaechenVolumenDialog.h"
#include "programm/TProgrammZustand.h"
#include "project/TProjektDialog.h"

#include <string>

class TAufmassTest : public TEnveloTest
{
protected:
    void SetUp() override;
    void TearDown() override;
    TProjektDialog& D() { return *Zustand().ProjektDialog; }
    // The library folder that holds "formel.dat".
    std::string Bibliothek() const;
    // The texts of the message boxes shown since the last call, as "caption: text" (UTF-8).
    std::vector<std::string> Meldungen();
    size_t Gelesen = 0;
};

// A take-off entry of a fixture: name and value, with formula lines when given.
TDimVolumen* Eintrag(const char* name, double wert, const char* variablen = nullptr, const char* formel = nullptr);

// A picture for a person to look at, in the test program's folder.
std::string Bild(const std::string& name);
