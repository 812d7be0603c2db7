/*
 * Carries out the project dialog's requests on editor windows, which it knows only as TWindow. A
 * dynamic cast picks out the window-construction editor, whose dialog is then changed directly;
 * most requests for another window go on to the base class. EditorenEinrichten installs the
 * factory that supplies these objects.
 */
#include "fenster/TProgrammEditoren.h"

#include "fenster/FensterIds.h"
#include "fenster/TFensterBearbeitenDialog.h"
#include "fenster/TFensterWindow.h"


#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"
#include "project/HuellTexte.h"
#include "project/TProjektDialog.h"
#include "project/TProjektWindow.h"

#include "model/TRFenster.h"

#include "core/ByteImage.h"
#include "owl/TMDI.h"

#include <cstring>
#include <memory>

TWindow* TProgrammEditoren::FensterEditorOeffnen(TRFenster& typ, TPFenster* platzierung)
{
    // The project window is a child of the main client, where the editor opens too.
    auto* client = Zustand.ProjektFenster ? dynamic_cast<TMDIClient*>(Zustand.ProjektFenster->GetParentO()) : nullptr;
    // Without a project window, or with one whose parent is not an MDI client, there is no place
    // for the editor and the base class answers.
    if (!client) return TFehlendeEditoren::FensterEditorOeffnen(typ, platzierung);
    return ::FensterEditorOeffnen(*client, Zustand, typ, platzierung, 1);
}

void TProgrammEditoren::PlatzierungSetzen(TWindow& editor, TPBauteil* bauteil, TPFenster* fenster)
{
    auto* f = dynamic_cast<TFensterWindow*>(&editor);
    if (!f) return TEnveloEditoren::PlatzierungSetzen(editor, bauteil, fenster);
    if (!f->Dialog || !fenster) return;
    TFensterBearbeitenDialog& d = *f->Dialog;
    const int index = d.Fenster->GetIndexPFenster(fenster->Nummer);
    // A negative index means the type's list does not hold this placement; the dialog then keeps
    // the one it shows.
    if (index < 0) return;
    // Pointer, index and number change together before the refresh, so that all three name the
    // same placement when it runs.
    d.Projektfenster = fenster;
    d.ProjektfensterIndex = index;
    d.ProjektfensterNummer = fenster->Nummer;
    d.Aktualisieren = 1;
    d.ProjektfensterAktualisieren();
    d.Aktualisieren = 0;
}

void TProgrammEditoren::FlaecheEingeben(TWindow& editor)
{
    auto* f = dynamic_cast<TFensterWindow*>(&editor);
    if (!f) return TEnveloEditoren::FlaecheEingeben(editor);
    if (f->Dialog) f->Dialog->CmFlaecheEingeben();
}

void TProgrammEditoren::Umbenannt(TWindow& editor, const char* name)
{
    auto* f = dynamic_cast<TFensterWindow*>(&editor);
    if (!f) return TEnveloEditoren::Umbenannt(editor, name);
    if (!f->Dialog || !name) return;
    // The name goes into the copy that serves for rejecting edits, so a later rejection does not
    // bring back the old name. The live record is not touched here.
    image::SetField(f->Dialog->FensterKopie->Name, std::string(name, strnlen(name, 30)));
    f->SetCaption(TextMit(IDS_FENSTERAUFBAU_TITEL, std::string(name, strnlen(name, 30))).c_str());
}

bool TProgrammEditoren::InBearbeitung(TWindow& editor)
{
    auto* f = dynamic_cast<TFensterWindow*>(&editor);
    if (!f) return TEnveloEditoren::InBearbeitung(editor);
    // An editor in library mode reports false even with changes pending.
    return f->Dialog && f->Dialog->Geaendert && f->Dialog->ProjektModus;
}

void TProgrammEditoren::BearbeitungUebernehmen(TWindow& editor)
{
    auto* f = dynamic_cast<TFensterWindow*>(&editor);
    if (!f) return TEnveloEditoren::BearbeitungUebernehmen(editor);
    if (!f->Dialog || !f->Dialog->Fenster) return;
    TFensterBearbeitenDialog& d = *f->Dialog;
    // The fields must reach the record before it is copied, or the new copy would lack the latest
    // input. From here on, rejecting returns to this state.
    d.WerteUebernehmen();
    d.FensterKopie = std::make_unique<TRFenster>(*d.Fenster);
    d.Geaendert = 0;
}

void TProgrammEditoren::NachEinstellungenAktualisieren(TWindow& editor)
{
    auto* f = dynamic_cast<TFensterWindow*>(&editor);
    if (!f || !f->Dialog) return;
    f->Dialog->Aktualisieren = 1;
    f->Dialog->ProjektfensterAktualisieren();
    f->Dialog->Aktualisieren = 0;
}

void EditorenEinrichten()
{
    TProjektDialog::SetEditorenFabrik(
        [](TProgrammZustand& zustand) -> std::unique_ptr<TFehlendeEditoren> {
            // The object keeps a reference to zustand, which therefore has to outlive it.
            return std::make_unique<TProgrammEditoren>(zustand);
        });
}
