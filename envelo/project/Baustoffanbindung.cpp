/*
 * Connects the component editor with the material library in both directions through three hooks
 * that BaustoffdialogeEinrichten installs. The editor reaches the material dialogs and the chooser
 * through one object, and the component library opens and closes editors through another. The
 * chooser finds its target windows by a search function. The last two work on the shared directory
 * of open component editors, in which the flag Projekt of an editor's dialog separates project
 * components from library records.
 */
#include "project/Baustoffanbindung.h"

#include "bauteil/Baustoffdialoge.h"
#include "bauteil/TBauteilDialog.h"

#include "bibliothek/TBaustoffDialog.h"
#include "bibliothek/TBaustoffInfoDialog.h"
#include "bibliothek/TBaustoffWahlDialog.h"
#include "bibliothek/TDateiWindow.h"
#include "programm/BibliothekIds.h"
#include "programm/TBauteilEditorAnbindung.h"

#include "programm/EnveloIds.h"
#include "programm/OffeneFenster.h"
#include "programm/Texte.h"

#include "owl/TMDI.h"
#include "owl/TransferData.h"
#include "records/TBaustoff.h"

#include <vector>

namespace {

class TBibliotheksdialoge : public TBaustoffDialoge
{
public:
    // The list is filled from g = 1 to 13 with the first entry preselected, so index 0 means g = 1
    // and index 12 means g = 13. The index is written on cancel too; callers have to go by the
    // returned answer.
    int GruppeWaehlen(TWindow* parent, int& index) override
    {
        TComboBoxData daten;
        for (int g = 1; g <= 13; ++g) daten.AddString(Text(IDS_BAUSTOFFGRUPPE_ERSTER + g).c_str(), g == 1);
        TBaustoffGruppeDialog dialog(parent, IDD_BAUSTOFFGRUPPE, &daten);
        const int antwort = dialog.Execute();
        index = daten.GetSelIndex();
        return antwort;
    }

    int Bearbeiten(TWindow* parent, TBaustoff& baustoff) override
    {
        // System materials get a dialog of their own; both dialogs work on the caller's record.
        if (baustoff.Schluessel.IsSystemBaustoff()) {
            TBaustoffSystemInfoDialog dialog(parent, IDD_BAUSTOFFSYSTEMINFO, &baustoff, 0);
            return dialog.Execute();
        }
        TBaustoffInfoDialog dialog(parent, IDD_BAUSTOFFINFO, &baustoff, 0);
        return dialog.Execute();
    }

    void WahlOeffnen(TMDIClient& client, TProgrammZustand& zustand) override
    {
        // Fenster is not cleared here when the chooser closes, so the pointer may be used only
        // while Offen() confirms that the chooser exists.
        if (Fenster && TBaustoffWahlDialog::Offen()) {
            Fenster->BringWindowToTop();
            return;
        }
        // An open material library makes way when it can close; one that refuses stays open
        // beside the chooser.
        if (TBaustoffDialog::Offen()) TDateiWindow::SchliessenWennMoeglich(client, TDateiWindow::BaustoffDatei);
        TBaustoffSchluessel leer;
        leer.Datenbank = leer.Gruppe = leer.Untergruppe = leer.Nummer = -1;
        auto* dialog = new TBaustoffWahlDialog(nullptr, IDD_BAUSTOFFWAHL, zustand, &leer);
        auto* fenster =
            new TDateiWindow(client, zustand, Text(IDS_BAUSTOFFE_AUSWAEHLEN).c_str(), dialog, TDateiWindow::BaustoffWahl);
        fenster->Dialog = dialog;
        fenster->BeimAktivierenFuellen = false;
        fenster->Create();
        Fenster = fenster;
    }

    TWindow* Fenster = nullptr; // the chooser's window while TBaustoffWahlDialog::Offen()
};

// The component library's records open in the component editor, one window per record.
class TBibliotheksEditoren : public TBauteilEditorAnbindung
{
public:
    void Oeffnen(TWindow& bibliothek, TProgrammZustand& zustand, TRBauteil& typ, bool typDialog) override
    {
        TBauteilWindow* fenster = Fenster(typ);
        if (!fenster) {
            TMDIClient* client = nullptr;
            // Climbs from the library's window through its parents to the nearest main client;
            // without one no editor opens.
            for (TWindow* w = &bibliothek; w && !client; w = w->GetParentO()) client = dynamic_cast<TMDIClient*>(w);
            if (!client) return;
            auto* dialog = new TBauteilDialog(nullptr, zustand, &typ, 0, nullptr);
            // 0 marks an editor of a library record; AlleSchliessen goes by this and leaves
            // project editors alone.
            dialog->Projekt = 0;
            fenster = new TBauteilWindow(*client, zustand, dialog);
            fenster->Create();
            TListenfenster eintrag;
            eintrag.Fenster = fenster;
            eintrag.RBauteil = &typ;
            // The entry makes the window known to Fenster(typ), so the next call for this record
            // raises it instead of opening a second one.
            FensterEintragen(Fensterverzeichnis().Bauteileditoren, eintrag);
        } else {
            fenster->BringWindowToTop();
        }
        if (typDialog && fenster->Dialog) fenster->Dialog->CmBauteilTyp();
    }
    void Verwerfen(const TRBauteil& typ) override
    {
        TBauteilWindow* fenster = Fenster(typ);
        if (!fenster || !fenster->Dialog) return;
        // The edits are dropped before CanClose is asked. A window that still refuses stays open.
        fenster->Dialog->Verwerfen();
        if (fenster->CanClose()) {
            fenster->Destroy();
            delete fenster;
        }
    }
    bool AlleSchliessen() override
    {
        // Runs over a copy, because closing windows inside the loop may change the directory.
        for (const TListenfenster& e : std::vector<TListenfenster>(Fensterverzeichnis().Bauteileditoren)) {
            auto* fenster = dynamic_cast<TBauteilWindow*>(e.Fenster);
            if (!fenster || !fenster->Dialog || fenster->Dialog->Projekt) continue;
            // Stops at the first refusal: if the second of three editors refuses, the first is
            // already closed and the third is not asked.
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
    static TBauteilWindow* Fenster(const TRBauteil& typ)
    {
        // Compares the record's address, not its contents, so two records with equal data have
        // separate editors.
        for (const TListenfenster& e : Fensterverzeichnis().Bauteileditoren)
            if (auto* f = dynamic_cast<TBauteilWindow*>(e.Fenster); f && f->Dialog && f->Dialog->Bauteil == &typ)
                return f;
        return nullptr;
    }
};

} // namespace

void BaustoffdialogeEinrichten()
{
    // The hooks keep plain pointers, so the objects are static and outlive this call.
    static TBibliotheksdialoge dialoge;
    SetBaustoffDialoge(&dialoge);
    static TBibliotheksEditoren editoren;
    SetBauteilEditorAnbindung(&editoren);
    // Reads the directory anew at each search and takes project and library editors alike.
    SetBauteilfensterSuche([] {
        std::vector<TSchichtenEmpfaenger*> fenster;
        for (const TListenfenster& e : Fensterverzeichnis().Bauteileditoren)
            if (auto* f = dynamic_cast<TBauteilWindow*>(e.Fenster)) fenster.push_back(f);
        return fenster;
    });
}
