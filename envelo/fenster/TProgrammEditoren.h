#pragma once
// TProgrammEditoren: the editors the project dialog opens, as far as the program has them:
// the window-construction editor on a window type of the current variant, with its placed
// window and area entry. The component editor and the choosers are still missing.
// EditorenEinrichten makes every project dialog use them.

#include "project/ProjektEditoren.h"

class TProgrammEditoren : public TFehlendeEditoren {
public:
    explicit TProgrammEditoren(TProgrammZustand& zustand) : TFehlendeEditoren(zustand), Zustand(zustand) {}
    TWindow* FensterEditorOeffnen(TRFenster& typ, TPFenster* platzierung) override;
    void PlatzierungSetzen(TWindow& editor, TPBauteil* bauteil, TPFenster* fenster) override;
    void FlaecheEingeben(TWindow& editor) override;
    void Umbenannt(TWindow& editor, const char* name) override;

private:
    TProgrammZustand& Zustand;
};

// Installs TProgrammEditoren for the project dialogs made from now on.
void EditorenEinrichten();
