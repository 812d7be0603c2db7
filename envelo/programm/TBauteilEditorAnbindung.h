#pragma once
// TBauteilEditorAnbindung: what the component library asks of the component editor for its
// library records: open the editor on a record (or bring the open one to the top), close
// an editor without asking after dropping its unsaved edits, and ask every editor of a
// library record whether it may close. The program's start installs the component
// editor's implementation; without one nothing opens and every close is granted (the tests
// put a fake in).

class TProgrammZustand;
class TRBauteil;
class TWindow;

class TBauteilEditorAnbindung {
public:
    virtual ~TBauteilEditorAnbindung() = default;
    // The editor on the library record itself, on the main client that holds the library's
    // window `bibliothek`; `typDialog` runs the type dialog right after.
    virtual void Oeffnen(TWindow& bibliothek, TProgrammZustand& zustand, TRBauteil& typ, bool typDialog) = 0;
    // The record's editor, if open, drops its edits (the record as last stored) and closes.
    virtual void Verwerfen(const TRBauteil& typ) = 0;
    // Each editor of a library record is asked; false when one refuses (it is on top then).
    virtual bool AlleSchliessen() = 0;
};

// Installs the component editor's side; returns the one before (nullptr: none).
TBauteilEditorAnbindung* SetBauteilEditorAnbindung(TBauteilEditorAnbindung* anbindung);
TBauteilEditorAnbindung* BauteilEditorAnbindung();
