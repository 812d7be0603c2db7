/*
 * Implements the project dialog's editor calls for windows that are a TFensterWindow. Most methods
 * first try a dynamic_cast on the given window: a hit works on its Dialog pointer, a miss usually
 * goes on to TEnveloEditoren. The room tree calls go to the dialog SWRaumliste returns, and the
 * choosers run a modal dialog and hand back its keys. A file-local class does the same work for
 * the window-type library and finds its open editors through Fensterverzeichnis.
 * EditorenEinrichten registers both and has to run before a project dialog is constructed for that
 * dialog to use them.
 */
#include "project/TProgrammEditoren.h"

#include "fenster/TFensterBearbeitenDialog.h"
#include "fenster/TFensterWindow.h"
#include "programm/FensterIds.h"

#include "bibliothek/TBauteilWahlDialog.h"
#include "bibliothek/TFensterWahlDialog.h"
#include "programm/BibliothekIds.h"
#include "programm/OffeneFenster.h"
#include "programm/TFensterEditorAnbindung.h"


#include "programm/HuellTexte.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"
#include "project/TProjektDialog.h"
#include "project/TProjektWindow.h"
#include "sommer/TSWDialog.h"
#include "sommer/TSWWindow.h"

#include "model/TRFenster.h"

#include "core/ByteImage.h"
#include "owl/TMDI.h"

#include <cstring>
#include <memory>

TWindow* TProgrammEditoren::FensterEditorOeffnen(TRFenster& typ, TPFenster* platzierung)
{
    // The project window is a child of the main client, where the editor opens too.
    auto* client = Zustand.ProjektFenster ? dynamic_cast<TMDIClient*>(Zustand.ProjektFenster->GetParentO()) : nullptr;
    if (!client) return TFehlendeEditoren::FensterEditorOeffnen(typ, platzierung);
    // The leading :: is needed, since the member of the same name would hide the free function.
    return ::FensterEditorOeffnen(*client, Zustand, typ, platzierung, 1);
}

void TProgrammEditoren::PlatzierungSetzen(TWindow& editor, TPBauteil* bauteil, TPFenster* fenster)
{
    auto* f = dynamic_cast<TFensterWindow*>(&editor);
    if (!f) return TEnveloEditoren::PlatzierungSetzen(editor, bauteil, fenster);
    if (!f->Dialog || !fenster) return;
    TFensterBearbeitenDialog& d = *f->Dialog;
    const int index = d.Fenster->GetIndexPFenster(fenster->Nummer);
    // A negative index ends the call before anything is written, so pointer, index and number
    // change together or not at all.
    if (index < 0) return;
    d.Projektfenster = fenster;
    d.ProjektfensterIndex = index;
    d.ProjektfensterNummer = fenster->Nummer;
    // The flag is up only for the refresh. It goes to 0, not back to its earlier value, so a call
    // nested in another such refresh would end that one's flag too.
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
    // The kept copy gets the name as well, so a state restored from it carries the new name. Copy
    // and caption both stop at 30 characters.
    image::SetField(f->Dialog->FensterKopie->Name, std::string(name, strnlen(name, 30)));
    f->SetCaption(TextMit(IDS_FENSTERAUFBAU_TITEL, std::string(name, strnlen(name, 30))).c_str());
}

bool TProgrammEditoren::InBearbeitung(TWindow& editor)
{
    auto* f = dynamic_cast<TFensterWindow*>(&editor);
    if (!f) return TEnveloEditoren::InBearbeitung(editor);
    // An editor on a library record reports false here even with changes, because ProjektModus
    // must be set too.
    return f->Dialog && f->Dialog->Geaendert && f->Dialog->ProjektModus;
}

void TProgrammEditoren::BearbeitungUebernehmen(TWindow& editor)
{
    auto* f = dynamic_cast<TFensterWindow*>(&editor);
    if (!f) return TEnveloEditoren::BearbeitungUebernehmen(editor);
    if (!f->Dialog || !f->Dialog->Fenster) return;
    TFensterBearbeitenDialog& d = *f->Dialog;
    // The values are taken over before the copy is made; in the other order the copy would miss
    // them.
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

TTreeListInterface* TProgrammEditoren::Raumbaum(int welches)
{
    TSWDialog* d = SWRaumliste(welches);
    return d ? d->Baum() : nullptr;
}

HWND TProgrammEditoren::RaumbaumFenster(int welches)
{
    TSWDialog* d = SWRaumliste(welches);
    return d ? d->BaumFenster() : 0;
}

void TProgrammEditoren::PFensterZuordnen(int welches, int zeile, TPFenster& fenster)
{
    if (TSWDialog* d = SWRaumliste(welches)) d->PFensterZuordnen(&fenster, zeile);
}

int TProgrammEditoren::BauteileWaehlen(TWindow& parent, std::vector<TBauteilSchluessel>& gewaehlt)
{
    if (!Zustand.Bauteile()) return IDCANCEL;
    TBauteilWahlDialog dialog(&parent, IDD_BAUTEILWAHL, Zustand);
    const int antwort = dialog.Execute();
    // On OK the caller's list is replaced, not extended. With every other answer it keeps what it
    // held.
    if (antwort == IDOK) gewaehlt = dialog.AuswahlSchluessel;
    return antwort;
}

int TProgrammEditoren::FensterWaehlen(TWindow& parent, std::vector<TFensterSchluessel>& gewaehlt)
{
    if (!Zustand.Fenster()) return IDCANCEL;
    TFensterEinfuegenDialog dialog(&parent, IDD_FENSTEREINFUEGEN, Zustand);
    const int antwort = dialog.Execute();
    if (antwort == IDOK) gewaehlt = dialog.AuswahlSchluessel;
    return antwort;
}

namespace {

// The window-type library's records open in the window editor, one window per record.
class TFensterBibliotheksEditoren : public TFensterEditorAnbindung
{
public:
    void Oeffnen(TWindow& bibliothek, TProgrammZustand& zustand, TRFenster& typ) override
    {
        TMDIClient* client = nullptr;
        // The search starts at the library window itself and climbs the parents. Without an MDI
        // client among them nothing opens.
        for (TWindow* w = &bibliothek; w && !client; w = w->GetParentO()) client = dynamic_cast<TMDIClient*>(w);
        if (client) ::FensterEditorOeffnen(*client, zustand, typ, nullptr, 0);
    }
    void Verwerfen(const TRFenster& typ) override
    {
        TFensterWindow* fenster = Fenster(typ);
        if (!fenster) return;
        // The record as last stored; the window closes without its question.
        if (TFensterBearbeitenDialog* d = fenster->Dialog; d && d->FensterKopie) {
            *d->Fenster = *d->FensterKopie;
            d->Geaendert = 0;
        }
        // The object is deleted at once, not later as in TProjektDialog::Schliessen, so this must
        // not run from a handler of the same window.
        fenster->Destroy();
        delete fenster;
    }
    bool AlleSchliessen() override
    {
        // The loop walks a copy, because closing an editor changes the list itself.
        for (const TListenfenster& e : std::vector<TListenfenster>(Fensterverzeichnis().Fenstereditoren)) {
            auto* fenster = dynamic_cast<TFensterWindow*>(e.Fenster);
            if (!fenster || !fenster->Dialog || fenster->Dialog->ProjektModus) continue;
            // Editors are asked and closed one by one: if the second of three refuses, the first
            // is already gone and the third is untouched.
            if (!fenster->CanClose()) {
                fenster->BringWindowToTop();
                return false;
            }
            fenster->Destroy();
            delete fenster;
        }
        return true;
    }

private:
    static TFensterWindow* Fenster(const TRFenster& typ)
    {
        // Records are matched by address, so a copy with equal content finds no editor.
        for (const TListenfenster& e : Fensterverzeichnis().Fenstereditoren)
            if (auto* f = dynamic_cast<TFensterWindow*>(e.Fenster); f && f->Dialog && f->Dialog->Fenster == &typ)
                return f;
        return nullptr;
    }
};

} // namespace

void EditorenEinrichten()
{
    // Static, because only its address is registered and must stay valid after this function
    // returns.
    static TFensterBibliotheksEditoren bibliothek;
    SetFensterEditorAnbindung(&bibliothek);
    TProjektDialog::SetEditorenFabrik(
        [](TProgrammZustand& zustand) -> std::unique_ptr<TFehlendeEditoren> {
            return std::make_unique<TProgrammEditoren>(zustand);
        });
}
