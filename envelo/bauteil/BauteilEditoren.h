#pragma once
// TEnveloEditoren: the editors the project dialog opens. Component types open in the
// component editor, one window per type on the main client; what the program has not yet
// (the window-construction editor, the library choosers) stays with TFehlendeEditoren.

#include "project/ProjektEditoren.h"

class TMDIClient;

class TEnveloEditoren : public TFehlendeEditoren
{
public:
    explicit TEnveloEditoren(TProgrammZustand& zustand) : TFehlendeEditoren(zustand), Zustand(zustand) {}
    TWindow* BauteilEditorOeffnen(TRBauteil& typ, TPBauteil* platzierung) override;
    void PlatzierungSetzen(TWindow& editor, TPBauteil* bauteil, TPFenster* fenster) override;
    bool InBearbeitung(TWindow& editor) override;
    void BearbeitungUebernehmen(TWindow& editor) override;

private:
    // The main client, which holds the project window.
    TMDIClient* Client() const;
    TProgrammZustand& Zustand;
};
