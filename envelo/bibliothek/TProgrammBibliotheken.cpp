/*
 * Opens the material, component and frame libraries as windows of the MDI client, one window for
 * each library. Oeffnen brings a window that is still open to the front; otherwise it builds the
 * dialog, wraps it in a TDateiWindow and remembers that window in a member for the next call.
 * BibliothekenEinrichten installs the object that does this.
 */
#include "bibliothek/TProgrammBibliotheken.h"

#include "bibliothek/BibliothekIds.h"
#include "bibliothek/TBaustoffDialog.h"
#include "bibliothek/TBaustoffWahlDialog.h"
#include "bibliothek/TBauteilDateiDialog.h"
#include "bibliothek/TFRahmenDialog.h"
#include "bibliothek/TDateiWindow.h"

#include "programm/Texte.h"

#include "owl/TMDI.h"

bool TProgrammBibliotheken::Vorhanden(int bibliothek) const
{
    // These are the three libraries Oeffnen can show; for another number it returns without
    // opening anything.
    return bibliothek == Baustoffe || bibliothek == Bauteile || bibliothek == Rahmen;
}

void TProgrammBibliotheken::Oeffnen(TMDIClient& client, TProgrammZustand& zustand, int bibliothek)
{
    if (bibliothek == Bauteile || bibliothek == Rahmen) {
        const bool bauteile = bibliothek == Bauteile;
        // A reference to the member, so that the assignment further down stores the new window in
        // BauteilFenster or RahmenFenster itself.
        TDateiWindow*& offen = bauteile ? BauteilFenster : RahmenFenster;
        // The remembered pointer is not reset here, so it counts only while the dialog class also
        // reports an open dialog.
        if ((bauteile ? TBauteilDateiDialog::Offen() : TFRahmenDialog::Offen()) && offen) {
            offen->BringWindowToTop();
            return;
        }
        TDateiDialog* dialog = bauteile ? static_cast<TDateiDialog*>(new TBauteilDateiDialog(nullptr, IDD_BAUTEILDATENBANK, zustand))
                                   : new TFRahmenDialog(nullptr, IDD_RAHMENDATENBANK, zustand);
        const std::string titel = Text(bauteile ? IDS_BAUTEIL_DATENBANK : IDS_RAHMEN_DATENBANK);
        auto* fenster = new TDateiWindow(client, zustand, titel.c_str(), dialog,
                                         bauteile ? TDateiWindow::BauteilDatei : TDateiWindow::RahmenDatei);
        // The window gets its dialog and is remembered before Create runs.
        fenster->Dialog = dialog;
        offen = fenster;
        fenster->Create();
        return;
    }
    if (bibliothek != Baustoffe) return;
    if (TBaustoffDialog::Offen() && BaustoffFenster) {
        BaustoffFenster->BringWindowToTop();
        return;
    }
    // A component editor's material chooser closes first when it can; one that refuses stays
    // open beside the library.
    if (TBaustoffWahlDialog::Offen()) TDateiWindow::SchliessenWennMoeglich(client, TDateiWindow::BaustoffWahl);
    auto* dialog = new TBaustoffDialog(nullptr, IDD_BAUSTOFFDATENBANK, zustand);
    const std::string titel = Text(IDS_BAUSTOFF_DATENBANK);
    auto* fenster = new TDateiWindow(client, zustand, titel.c_str(), dialog, TDateiWindow::BaustoffDatei);
    fenster->Dialog = dialog;
    BaustoffFenster = fenster;
    fenster->Create();
}

void BibliothekenEinrichten() { static_cast<void>(SetBibliotheksfenster(std::make_unique<TProgrammBibliotheken>())); }
