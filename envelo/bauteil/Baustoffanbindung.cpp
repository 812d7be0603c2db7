/*
 * Connects the component editor with the dialogs of the material library. One object implements
 * the editor's interface and is installed together with a function that finds the open editor
 * windows. The group and material dialogs run modally and return their answer, while the chooser
 * stays open in a window of its own. That window is remembered, so a second request can bring it
 * to the top.
 */
#include "bauteil/Baustoffanbindung.h"

#include "bauteil/Baustoffdialoge.h"
#include "bauteil/TBauteilDialog.h"

#include "bibliothek/BibliothekIds.h"
#include "bibliothek/TBaustoffInfoDialog.h"
#include "bibliothek/TBaustoffDialog.h"
#include "bibliothek/TBaustoffWahlDialog.h"
#include "bibliothek/TDateiWindow.h"

#include "programm/EnveloIds.h"
#include "programm/OffeneFenster.h"
#include "programm/Texte.h"

#include "owl/TransferData.h"
#include "records/TBaustoff.h"

namespace {

class TBibliotheksdialoge : public TBaustoffDialoge
{
public:
    int GruppeWaehlen(TWindow* parent, int& index) override
    {
        TComboBoxData daten;
        // The group numbers start at 1, the list at index 0, so index 0 stands for group 1 and 12
        // for group 13.
        for (int g = 1; g <= 13; ++g) daten.AddString(Text(IDS_BAUSTOFFGRUPPE_ERSTER + g).c_str(), g == 1);
        TBaustoffGruppeDialog dialog(parent, IDD_BAUSTOFFGRUPPE, &daten);
        const int antwort = dialog.Execute();
        // Written after a cancel too, so the caller has to look at the answer first.
        index = daten.GetSelIndex();
        return antwort;
    }

    int Bearbeiten(TWindow* parent, TBaustoff& baustoff) override
    {
        // The key decides which dialog fits; both work directly on the caller's record.
        if (baustoff.Schluessel.IsSystemBaustoff()) {
            TBaustoffSystemInfoDialog dialog(parent, IDD_BAUSTOFFSYSTEMINFO, &baustoff, 0);
            return dialog.Execute();
        }
        TBaustoffInfoDialog dialog(parent, IDD_BAUSTOFFINFO, &baustoff, 0);
        return dialog.Execute();
    }

    void WahlOeffnen(TMDIClient& client, TProgrammZustand& zustand) override
    {
        // Fenster is not cleared when the window closes, so the pointer may be used only while
        // Offen() confirms that the chooser exists.
        if (Fenster && TBaustoffWahlDialog::Offen()) {
            Fenster->BringWindowToTop();
            return;
        }
        // An open material library makes way when it can close; one that refuses stays open
        // beside the chooser.
        if (TBaustoffDialog::Offen())
            for (TMDIChild* kind : client.GetMDIChildren()) {
                auto* bibliothek = dynamic_cast<TDateiWindow*>(kind);
                // Only windows of the material library are closed; those of other kinds stay, and
                // CanClose can keep one open.
                if (bibliothek && bibliothek->Art == TDateiWindow::BaustoffDatei && bibliothek->CanClose()) {
                    bibliothek->Destroy();
                    delete bibliothek;
                }
            }
        TBaustoffSchluessel leer;
        leer.Datenbank = leer.Gruppe = leer.Untergruppe = leer.Nummer = -1;
        auto* dialog = new TBaustoffWahlDialog(nullptr, IDD_BAUSTOFFWAHL, zustand, &leer);
        auto* fenster =
            new TDateiWindow(client, zustand, Text(IDS_BAUSTOFFE_AUSWAEHLEN).c_str(), dialog, TDateiWindow::BaustoffWahl);
        // Dialog and flag are set before Create, so that they already hold when the window first
        // appears.
        fenster->Dialog = dialog;
        fenster->BeimAktivierenFuellen = false;
        fenster->Create();
        Fenster = fenster;
    }

    TWindow* Fenster = nullptr; // the chooser's window while TBaustoffWahlDialog::Offen()
};

} // namespace

void BaustoffdialogeEinrichten()
{
    // Static because SetBaustoffDialoge keeps the pointer without owning it; a local object would
    // be gone after this call.
    static TBibliotheksdialoge dialoge;
    SetBaustoffDialoge(&dialoge);
    // The search runs anew at each call, so it finds the editors open at that moment. Entries that
    // are not a TBauteilWindow are skipped.
    SetBauteilfensterSuche([] {
        std::vector<TSchichtenEmpfaenger*> fenster;
        for (const TListenfenster& e : Fensterverzeichnis().Bauteileditoren)
            if (auto* f = dynamic_cast<TBauteilWindow*>(e.Fenster)) fenster.push_back(f);
        return fenster;
    });
}
