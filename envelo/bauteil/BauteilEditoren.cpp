/*
 * Opens and finds component editor windows on the main client and keeps one list entry per
 * component type. A request for a type that already has an editor moves that window to the given
 * placement and brings it to the front; otherwise a dialog and its window are made, created and
 * entered in the list. Without a project window or main client the request goes to the base class.
 */
#include "bauteil/BauteilEditoren.h"

#include "bauteil/TBauteilDialog.h"

#include "programm/OffeneFenster.h"
#include "programm/TProgrammZustand.h"
#include "project/TProjektWindow.h"

#include "model/TRBauteil.h"

#include <memory>

TMDIClient* TEnveloEditoren::Client() const
{
    return Zustand.ProjektFenster ? dynamic_cast<TMDIClient*>(Zustand.ProjektFenster->GetParentO()) : nullptr;
}

TWindow* TEnveloEditoren::BauteilEditorOeffnen(TRBauteil& typ, TPBauteil* platzierung)
{
    TMDIClient* client = Client();
    if (!client) return TFehlendeEditoren::BauteilEditorOeffnen(typ, platzierung);
    if (const TListenfenster* e = ErstesFenster(Fensterverzeichnis().Bauteileditoren, BauteilWindowCondFunc, &typ)) {
        PlatzierungSetzen(*e->Fenster, platzierung, nullptr);
        e->Fenster->BringWindowToTop();
        return e->Fenster;
    }
    auto* dialog = new TBauteilDialog(nullptr, Zustand, &typ, 0, platzierung);
    // Set before Create, and also what InBearbeitung tests: changes in an editor without this mark
    // do not count as project work in progress.
    dialog->Projekt = 1;
    auto* fenster = new TBauteilWindow(*client, Zustand, dialog);
    fenster->Create();
    TListenfenster eintrag;
    eintrag.Fenster = fenster;
    eintrag.RBauteil = &typ;
    Fensterverzeichnis().Bauteileditoren.push_back(eintrag);
    return fenster;
}

void TEnveloEditoren::PlatzierungSetzen(TWindow& editor, TPBauteil* bauteil, TPFenster*)
{
    auto* fenster = dynamic_cast<TBauteilWindow*>(&editor);
    if (!fenster || !fenster->Dialog || !bauteil) return;
    TBauteilDialog& d = *fenster->Dialog;
    d.AktPBauteil = bauteil;
    // The index is looked up by the placement's number, so the three fields describe the same
    // placement; the tree is redrawn only once the dialog has a window.
    d.AktPBauteilIndex = d.Bauteil->GetIndexPBauteil(bauteil->Nummer);
    d.AktPBauteilNummer = bauteil->Nummer;
    if (d.GetHandle()) d.ProjektbauteileZeigen();
}

bool TEnveloEditoren::InBearbeitung(TWindow& editor)
{
    auto* fenster = dynamic_cast<TBauteilWindow*>(&editor);
    return fenster && fenster->Dialog && fenster->Dialog->Geaendert && fenster->Dialog->Projekt;
}

void TEnveloEditoren::BearbeitungUebernehmen(TWindow& editor)
{
    auto* fenster = dynamic_cast<TBauteilWindow*>(&editor);
    if (!fenster || !fenster->Dialog || !fenster->Dialog->Bauteil) return;
    // The present state becomes the new backup copy, and clearing Geaendert makes InBearbeitung
    // answer false until the next change.
    fenster->Dialog->Sicherung = std::make_unique<TRBauteil>(*fenster->Dialog->Bauteil);
    fenster->Dialog->Geaendert = 0;
}
