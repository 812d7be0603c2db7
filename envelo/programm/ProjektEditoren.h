#pragma once
// TProjektEditoren: what the project dialog opens beyond itself, reached through one narrow
// interface: the editors of component types and window types (opened on a construction with
// one of its placements current), their type choice and area entry, the library choosers
// and the room trees of the two summer-protection room windows. TFehlendeEditoren stands in
// for what the installed editors lack (the program's start installs them all; without them,
// as in the project dialog's tests, the window editor and the choosers): nothing opens, and
// the status bar says so.

#include "model/TBauteilSchluessel.h"
#include "model/TFensterSchluessel.h"

#include "win/WinTypes.h"

#include <vector>

class TPBauteil;
class TPFenster;
class TProgrammZustand;
class TRBauteil;
class TRFenster;
class TTreeListInterface;
class TWindow;

class TProjektEditoren
{
public:
    virtual ~TProjektEditoren() = default;
    // A new editor window on the construction with the placement current (nullptr: none),
    // shown as a child of the main client; nullptr when the program has no such editor.
    virtual TWindow* BauteilEditorOeffnen(TRBauteil& typ, TPBauteil* platzierung) = 0;
    virtual TWindow* FensterEditorOeffnen(TRFenster& typ, TPFenster* platzierung) = 0;
    // The open editor shows that placement (one of the two pointers, or none).
    virtual void PlatzierungSetzen(TWindow& editor, TPBauteil* bauteil, TPFenster* fenster) = 0;
    // The component editor's choice of the component kind; either editor's area entry.
    virtual void BauteilTypWaehlen(TWindow& editor) = 0;
    virtual void FlaecheEingeben(TWindow& editor) = 0;
    // Its construction was renamed: the editor's copy and caption follow.
    virtual void Umbenannt(TWindow& editor, const char* name) = 0;

    // The library choosers: whether the program has them, and a modal run (its result, IDOK
    // with the chosen keys in the chooser's order).
    virtual bool BauteilWahlVorhanden() const = 0;
    virtual bool FensterWahlVorhanden() const = 0;
    virtual int BauteileWaehlen(TWindow& parent, std::vector<TBauteilSchluessel>& gewaehlt) = 0;
    virtual int FensterWaehlen(TWindow& parent, std::vector<TFensterSchluessel>& gewaehlt) = 0;

    // The room tree of the open summer-protection room window (0 DIN 4108-2:2001-03, 1
    // :2003-07), nullptr while it is closed; assigning a placed window to a row of it.
    virtual TTreeListInterface* Raumbaum(int welches) = 0;
    virtual HWND RaumbaumFenster(int welches) = 0;
    virtual void PFensterZuordnen(int welches, int zeile, TPFenster& fenster) = 0;

    // Saving while editors are open: whether the editor holds unstored edits of a
    // construction of the project, and taking them over (the edited record becomes the
    // editor's backup and counts as unchanged, so closing it later offers no undo).
    virtual bool InBearbeitung(TWindow&) { return false; }
    virtual void BearbeitungUebernehmen(TWindow&) {}
    // The settings changed the variant: a window-construction editor finds its placed
    // window again.
    virtual void NachEinstellungenAktualisieren(TWindow&) {}
};

class TFehlendeEditoren : public TProjektEditoren
{
public:
    explicit TFehlendeEditoren(TProgrammZustand& zustand) : Zustand(zustand) {}
    TWindow* BauteilEditorOeffnen(TRBauteil& typ, TPBauteil* platzierung) override;
    TWindow* FensterEditorOeffnen(TRFenster& typ, TPFenster* platzierung) override;
    void PlatzierungSetzen(TWindow&, TPBauteil*, TPFenster*) override {}
    void BauteilTypWaehlen(TWindow&) override {}
    void FlaecheEingeben(TWindow&) override {}
    void Umbenannt(TWindow&, const char*) override {}
    bool BauteilWahlVorhanden() const override { return false; }
    bool FensterWahlVorhanden() const override { return false; }
    int BauteileWaehlen(TWindow&, std::vector<TBauteilSchluessel>&) override { return IDCANCEL; }
    int FensterWaehlen(TWindow&, std::vector<TFensterSchluessel>&) override { return IDCANCEL; }
    TTreeListInterface* Raumbaum(int) override { return nullptr; }
    HWND RaumbaumFenster(int) override { return 0; }
    void PFensterZuordnen(int, int, TPFenster&) override {}

private:
    TProgrammZustand& Zustand;
};
