#pragma once
// What the component editor asks of the material library's windows: the group of a new
// layer's material, a layer's material shown for editing, and the material chooser opened
// beside the editor. The library's windows build on the program's shell, in which the
// editor lives, so the program installs them here at its start (BaustoffdialogeEinrichten);
// without them the group choice and the material dialog count as cancelled and no chooser
// opens.

class TBaustoff;
class TProgrammZustand;
class TWindow;
class TMDIClient;

class TBaustoffDialoge
{
public:
    virtual ~TBaustoffDialoge() = default;
    // The group of a new material among groups 1 to 13, preselected the first: IDOK and
    // `index` 0 for group 1, or another answer.
    virtual int GruppeWaehlen(TWindow* parent, int& index) = 0;
    // The material dialog of its kind (a system material or a building material) on the
    // record, modally: IDOK when the record holds the edits.
    virtual int Bearbeiten(TWindow* parent, TBaustoff& baustoff) = 0;
    // The chooser of materials to insert or replace layers with: an open one comes to the
    // top, else one opens on the client.
    virtual void WahlOeffnen(TMDIClient& client, TProgrammZustand& zustand) = 0;
};

// Installs the dialogs (nullptr: none); returns the ones before. Not owned.
TBaustoffDialoge* SetBaustoffDialoge(TBaustoffDialoge* dialoge);
TBaustoffDialoge* Baustoffdialoge();
