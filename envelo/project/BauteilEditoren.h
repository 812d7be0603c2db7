#pragma once
// TEnveloEditoren: the editors the project dialog opens. Component types open in the
// component editor, one window per type on the main client, which also asks the type's
// kind, takes a placement's area and follows a rename of its construction; the
// window-construction editor and the library choosers come with TProgrammEditoren.

#include "programm/ProjektEditoren.h"

class TMDIClient;

class TEnveloEditoren : public TFehlendeEditoren
{
public:
    explicit TEnveloEditoren(TProgrammZustand& zustand) : TFehlendeEditoren(zustand), Zustand(zustand) {}
    TWindow* BauteilEditorOeffnen(TRBauteil& typ, TPBauteil* platzierung) override;
    void PlatzierungSetzen(TWindow& editor, TPBauteil* bauteil, TPFenster* fenster) override;
    void BauteilTypWaehlen(TWindow& editor) override;
    void FlaecheEingeben(TWindow& editor) override;
    // The editor's backup copy takes the new name, so that a later "No" keeps it, and its caption shows it.
    void Umbenannt(TWindow& editor, const char* name) override;
    bool InBearbeitung(TWindow& editor) override;
    void BearbeitungUebernehmen(TWindow& editor) override;

private:
    // The main client, which holds the project window.
    TMDIClient* Client() const;
    TProgrammZustand& Zustand;
};
