/*
 * Opens the library windows and brings one that is already open to the front instead of making a
 * second. Oeffnen takes four libraries through one table and treats the material library
 * separately, because a material chooser may have to close before it. The members keep pointing at
 * a window after it has closed, so they count only together with the dialog class's own open test.
 * BibliothekenEinrichten installs the object and connects the info dialogs to the dialogs that
 * show them.
 */
#include "shell/TProgrammBibliotheken.h"

#include "bibliothek/TBaustoffDialog.h"
#include "bibliothek/TBaustoffWahlDialog.h"
#include "bibliothek/TBauteilDateiDialog.h"
#include "bibliothek/TBauteilInfoDialog.h"
#include "bibliothek/TDateiWindow.h"
#include "bibliothek/TFRahmenDialog.h"
#include "bibliothek/TFensterDialog.h"
#include "bibliothek/TFensterInfoDialog.h"
#include "bibliothek/TVerglasungDialog.h"
#include "programm/BibliothekIds.h"

#include "aufmass/TBTVergleichDialog.h"
#include "project/TLayoutDialog.h"
#include "programm/Texte.h"

#include "owl/TMDI.h"

bool TProgrammBibliotheken::Vorhanden(int bibliothek) const
{
    return bibliothek == Baustoffe || bibliothek == Bauteile || bibliothek == Fenster || bibliothek == Verglasungen ||
           bibliothek == Rahmen;
}

void TProgrammBibliotheken::Oeffnen(TMDIClient& client, TProgrammZustand& zustand, int bibliothek)
{
    if (bibliothek != Baustoffe) {
        // Each library once: its open window comes to the front.
        struct TArt {
            // A reference to the member, so that storing through the constant table still updates
            // the object.
            TDateiWindow*& offen;
            bool (*istOffen)();
            UINT dialog, titel;
            int art;
        };
        // The order of the rows has to match the index below and the cases of the switch; a
        // further library needs an entry in all three.
        const TArt arten[] = {
            {BauteilFenster, TBauteilDateiDialog::Offen, IDD_BAUTEILDATENBANK, IDS_BAUTEIL_DATENBANK, TDateiWindow::BauteilDatei},
            {FensterFenster, TFensterDialog::Offen, IDD_FENSTERDATENBANK, IDS_FENSTER_DATENBANK, TDateiWindow::FensterDatei},
            {VerglasungFenster, TVerglasungDialog::Offen, IDD_VERGLASUNGDATENBANK, IDS_VERGLASUNGEN_DATENBANK,
             TDateiWindow::VerglasungDatei},
            {RahmenFenster, TFRahmenDialog::Offen, IDD_RAHMENDATENBANK, IDS_RAHMEN_DATENBANK, TDateiWindow::RahmenDatei}};
        // A number that is none of the first three ends at 3, the frame library, so callers need
        // Vorhanden to rule out unknown ones.
        const int index = bibliothek == Bauteile ? 0 : bibliothek == Fenster ? 1 : bibliothek == Verglasungen ? 2 : 3;
        const TArt& a = arten[index];
        // The open test comes first because the pointer may be stale; with the dialog closed it is
        // not followed but replaced further down.
        if (a.istOffen() && a.offen) {
            a.offen->BringWindowToTop();
            return;
        }
        // The dialog is made without a parent and handed to the TDateiWindow that hosts it.
        TDateiDialog* dialog = nullptr;
        switch (index) {
        case 0: dialog = new TBauteilDateiDialog(nullptr, a.dialog, zustand); break;
        case 1: dialog = new TFensterDialog(nullptr, a.dialog, zustand); break;
        case 2: dialog = new TVerglasungDialog(nullptr, a.dialog, zustand); break;
        default: dialog = new TFRahmenDialog(nullptr, a.dialog, zustand); break;
        }
        const std::string titel = Text(a.titel);
        auto* fenster = new TDateiWindow(client, zustand, titel.c_str(), dialog, a.art);
        // The dialog and the member are set before Create, so code that runs during creation
        // already finds them.
        fenster->Dialog = dialog;
        a.offen = fenster;
        fenster->Create();
        return;
    }
    // The same rule as for the other libraries: the pointer is used only while the dialog reports
    // itself open.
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

void BibliothekenEinrichten()
{
    static_cast<void>(SetBibliotheksfenster(std::make_unique<TProgrammBibliotheken>()));
    // The info dialogs live on the stack for the length of Execute, so typ has to stay valid until
    // it returns. This hook drops the result; the two for TLayoutDialog pass it on.
    TBTVergleichDialog::InfoZeigen = [](TWindow* parent, TRBauteil* typ) {
        TBauteilInfoDialog d(parent, IDD_BAUTEILINFO, typ);
        d.Execute();
    };
    TLayoutDialog::BauteilInfoZeigen = [](TWindow* parent, TRBauteil* typ) {
        TBauteilInfoDialog d(parent, IDD_BAUTEILINFO, typ);
        return d.Execute();
    };
    TLayoutDialog::FensterInfoZeigen = [](TWindow* parent, TRFenster* typ) {
        TFensterInfoDialog d(parent, IDD_FENSTERINFO, typ, 1);
        return d.Execute();
    };
}
