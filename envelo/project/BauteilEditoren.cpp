/*
 * Runs the component editors for the open project, one window per component type, found again
 * through the shared directory of open editors. The methods that take a window first check that it
 * is a component editor with a dialog; for other windows they do nothing or answer false.
 */
#include "project/BauteilEditoren.h"

#include "bauteil/TBauteilDialog.h"

#include "programm/OffeneFenster.h"
#include "programm/TProgrammZustand.h"
#include "project/TProjektWindow.h"

#include "model/TRBauteil.h"

#include "core/ByteImage.h"

#include <cstring>
#include <memory>
#include <string>

TMDIClient* TEnveloEditoren::Client() const
{
    return Zustand.ProjektFenster ? dynamic_cast<TMDIClient*>(Zustand.ProjektFenster->GetParentO()) : nullptr;
}

TWindow* TEnveloEditoren::BauteilEditorOeffnen(TRBauteil& typ, TPBauteil* platzierung)
{
    TMDIClient* client = Client();
    // Without a project window inside a main client the base class answers.
    if (!client) return TFehlendeEditoren::BauteilEditorOeffnen(typ, platzierung);
    // An editor already open on this type is switched to the given placement and raised, so one
    // type is not edited in two windows.
    if (const TListenfenster* e = ErstesFenster(Fensterverzeichnis().Bauteileditoren, BauteilWindowCondFunc, &typ)) {
        PlatzierungSetzen(*e->Fenster, platzierung, nullptr);
        e->Fenster->BringWindowToTop();
        return e->Fenster;
    }
    auto* dialog = new TBauteilDialog(nullptr, Zustand, &typ, 0, platzierung);
    dialog->Projekt = 1;
    auto* fenster = new TBauteilWindow(*client, Zustand, dialog);
    fenster->Create();
    TListenfenster eintrag;
    eintrag.Fenster = fenster;
    eintrag.RBauteil = &typ;
    eintrag.Projekt = true;
    FensterEintragen(Fensterverzeichnis().Bauteileditoren, eintrag);
    return fenster;
}

void TEnveloEditoren::PlatzierungSetzen(TWindow& editor, TPBauteil* bauteil, TPFenster*)
{
    auto* fenster = dynamic_cast<TBauteilWindow*>(&editor);
    // A null placement leaves the editor's current one in place.
    if (!fenster || !fenster->Dialog || !bauteil) return;
    TBauteilDialog& d = *fenster->Dialog;
    d.AktPBauteil = bauteil;
    d.AktPBauteilIndex = d.Bauteil->GetIndexPBauteil(bauteil->Nummer);
    d.AktPBauteilNummer = bauteil->Nummer;
    // The display is refreshed only once the dialog has a window; before that the fields alone are
    // set.
    if (d.GetHandle()) d.ProjektbauteileZeigen();
}

void TEnveloEditoren::BauteilTypWaehlen(TWindow& editor)
{
    auto* fenster = dynamic_cast<TBauteilWindow*>(&editor);
    if (fenster && fenster->Dialog) fenster->Dialog->CmBauteilTyp();
}

void TEnveloEditoren::FlaecheEingeben(TWindow& editor)
{
    auto* fenster = dynamic_cast<TBauteilWindow*>(&editor);
    if (fenster && fenster->Dialog) fenster->Dialog->CmFlaecheEingeben();
}

void TEnveloEditoren::Umbenannt(TWindow& editor, const char* name)
{
    auto* fenster = dynamic_cast<TBauteilWindow*>(&editor);
    if (!fenster || !fenster->Dialog || !name) return;
    TBauteilDialog& d = *fenster->Dialog;
    // The backup copy is renamed too, otherwise discarding the edits would bring back the old
    // name. The copy stops at the size of the name field.
    if (d.Sicherung) image::SetField(d.Sicherung->Name, std::string(name, strnlen(name, sizeof d.Sicherung->Name)));
    fenster->SetCaption(d.Titel().c_str());
}

bool TEnveloEditoren::InBearbeitung(TWindow& editor)
{
    auto* fenster = dynamic_cast<TBauteilWindow*>(&editor);
    // Unsaved edits count only in project editors; a changed library record gives false.
    return fenster && fenster->Dialog && fenster->Dialog->Geaendert && fenster->Dialog->Projekt;
}

void TEnveloEditoren::BearbeitungUebernehmen(TWindow& editor)
{
    auto* fenster = dynamic_cast<TBauteilWindow*>(&editor);
    if (!fenster || !fenster->Dialog || !fenster->Dialog->Bauteil) return;
    // What is saved is what a later "Nein" returns to: the type and its placed components.
    fenster->Dialog->Sicherung = std::make_unique<TRBauteil>(*fenster->Dialog->Bauteil);
    fenster->Dialog->PlatzierungenSichern();
    // Cleared after both backups are taken; from here InBearbeitung answers false until the next
    // edit.
    fenster->Dialog->Geaendert = 0;
}
