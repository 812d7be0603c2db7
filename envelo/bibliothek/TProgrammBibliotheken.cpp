#include "bibliothek/TProgrammBibliotheken.h"

#include "bibliothek/BibliothekIds.h"
#include "bibliothek/TBaustoffDialog.h"
#include "bibliothek/TBaustoffWahlDialog.h"
#include "bibliothek/TDateiWindow.h"

#include "programm/Texte.h"

#include "owl/TMDI.h"

bool TProgrammBibliotheken::Vorhanden(int bibliothek) const { return bibliothek == Baustoffe; }

void TProgrammBibliotheken::Oeffnen(TMDIClient& client, TProgrammZustand& zustand, int bibliothek)
{
    if (bibliothek != Baustoffe) return;
    if (TBaustoffDialog::Offen() && BaustoffFenster) {
        BaustoffFenster->BringWindowToTop();
        return;
    }
    // A component editor's material chooser closes first when it can; one that refuses stays
    // open beside the library.
    if (TBaustoffWahlDialog::Offen())
        for (TMDIChild* kind : client.GetMDIChildren()) {
            auto* wahl = dynamic_cast<TDateiWindow*>(kind);
            if (wahl && wahl->Art == TDateiWindow::BaustoffWahl && wahl->CanClose()) {
                wahl->Destroy();
                delete wahl;
            }
        }
    auto* dialog = new TBaustoffDialog(nullptr, IDD_BAUSTOFFDATENBANK, zustand);
    const std::string titel = Text(IDS_BAUSTOFF_DATENBANK);
    auto* fenster = new TDateiWindow(client, zustand, titel.c_str(), dialog, TDateiWindow::BaustoffDatei);
    fenster->Dialog = dialog;
    BaustoffFenster = fenster;
    fenster->Create();
}

void BibliothekenEinrichten() { static_cast<void>(SetBibliotheksfenster(std::make_unique<TProgrammBibliotheken>())); }
