#pragma once
// TProgrammEditoren: the editors the project dialog opens, as far as the program has them:
// the component editor (TEnveloEditoren) and the window-construction editor on a window type
// of the current variant, with its placed window and area entry, the library choosers of
// components and window types, and the room trees of the open summer room windows.
// EditorenEinrichten makes every project dialog use them and links the window-type library
// to the window editor.

#include "project/BauteilEditoren.h"

class TProgrammEditoren : public TEnveloEditoren {
public:
    explicit TProgrammEditoren(TProgrammZustand& zustand) : TEnveloEditoren(zustand), Zustand(zustand) {}
    TWindow* FensterEditorOeffnen(TRFenster& typ, TPFenster* platzierung) override;
    void PlatzierungSetzen(TWindow& editor, TPBauteil* bauteil, TPFenster* fenster) override;
    void FlaecheEingeben(TWindow& editor) override;
    void Umbenannt(TWindow& editor, const char* name) override;
    bool InBearbeitung(TWindow& editor) override;
    void BearbeitungUebernehmen(TWindow& editor) override;
    void NachEinstellungenAktualisieren(TWindow& editor) override;
    // The open summer room windows' trees, the drop targets of a placed window.
    TTreeListInterface* Raumbaum(int welches) override;
    HWND RaumbaumFenster(int welches) override;
    void PFensterZuordnen(int welches, int zeile, TPFenster& fenster) override;
    bool BauteilWahlVorhanden() const override { return true; }
    bool FensterWahlVorhanden() const override { return true; }
    int BauteileWaehlen(TWindow& parent, std::vector<TBauteilSchluessel>& gewaehlt) override;
    int FensterWaehlen(TWindow& parent, std::vector<TFensterSchluessel>& gewaehlt) override;

private:
    TProgrammZustand& Zustand;
};

// Installs TProgrammEditoren for the project dialogs made from now on.
void EditorenEinrichten();
