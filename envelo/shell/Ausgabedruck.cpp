/*
 * Prints an output window or shows its preview on the application's printer. Both commands give up
 * when the running application is not a bauphysApp; otherwise they raise its printing flag and
 * note the page shown. Two guard objects undo this on every way out. The certificate uses classes
 * of its own and keeps no page position.
 */
#include "programm/Ausgabedruck.h"

#include "programm/bauphysMDIChild.h"
#include "shell/HauptmenueIds.h"
#include "shell/TBauphysPreviewWindow.h"
#include "shell/TBauphysPrintout.h"
#include "shell/bauphysApp.h"

#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "dewpoint/text/TText.h"

#include <string>

namespace {

bauphysApp* AusgabeProgramm() { return dynamic_cast<bauphysApp*>(TApplication::Current()); }

// The page the window shows, put back when the command ends.
struct TSeitenstand
{
    TSeitenstand(TText& t, bool merken) : Text(t), Merken(merken), Position(t.ScrollPosition), Seite(t.SichtbareSeite)
    {
    }
    ~TSeitenstand()
    {
        if (!Merken) return;
        Text.ScrollPosition = Position;
        Text.SichtbareSeite = Seite;
    }
    TSeitenstand(const TSeitenstand&) = delete;
    TSeitenstand& operator=(const TSeitenstand&) = delete;
    TText& Text;
    bool Merken;
    int Position, Seite;
};

// The printing flag of the program for the length of a command.
struct TDruckAktiv
{
    // A plain switch and not a counter: of two nested guards the inner one would already clear the
    // flag.
    explicit TDruckAktiv(bauphysApp& a) : App(a) { App.DruckAktiv = 1; }
    ~TDruckAktiv() { App.DruckAktiv = 0; }
    TDruckAktiv(const TDruckAktiv&) = delete;
    TDruckAktiv& operator=(const TDruckAktiv&) = delete;
    bauphysApp& App;
};

TPrinter& AusgabeDrucker(bauphysApp& app) { return app.AusgabeDrucker(); }

} // namespace

TPrinter* AusgabeDrucker()
{
    bauphysApp* app = AusgabeProgramm();
    return app ? &AusgabeDrucker(*app) : nullptr;
}

bool AusgabeDrucken(bauphysMDIChild& fenster, bool ausweis)
{
    bauphysApp* app = AusgabeProgramm();
    if (!app) return false;
    TPrinter& drucker = AusgabeDrucker(*app);
    const std::string titel = fenster.GetCaption();
    std::unique_ptr<TBauphysPrintout> ausdruck;
    if (ausweis) ausdruck = std::make_unique<TWBAusweisPrintOut>(&drucker, titel.c_str(), &fenster, true);
    else ausdruck = std::make_unique<TBauphysPrintout>(&drucker, titel.c_str(), &fenster, true);
    // Only the plain output takes its banding from the program's state.
    if (!ausweis) ausdruck->SetBanding(fenster.Zustand.DruckerBanding);
    const TDruckAktiv aktiv(*app);
    // Declared after the printout and therefore undone before it is destroyed.
    const TSeitenstand stand(*fenster.Text, !ausweis);
    // The certificate's own window is the parent of the print dialog, otherwise the main window;
    // `true` asks for that dialog.
    return drucker.Print(ausweis ? static_cast<TWindow*>(&fenster) : app->GetMainWindow(), *ausdruck, true);
}

void AusgabeVorschau(bauphysMDIChild& fenster, bool ausweis)
{
    bauphysApp* app = AusgabeProgramm();
    if (!app) return;
    TPrinter& drucker = AusgabeDrucker(*app);
    const TDruckAktiv aktiv(*app);
    const TSeitenstand stand(*fenster.Text, !ausweis);
    const std::string titel = Text(IDS_DRUCKVORSCHAU);
    auto* flaeche = new TLayoutWindow(nullptr);
    std::unique_ptr<TBauphysPreviewWindow> vorschau;
    if (ausweis)
        vorschau =
            std::make_unique<PreviewWBAusweisWindow>(fenster.GetParentO(), &drucker, &fenster, titel.c_str(), flaeche);
    else
        vorschau =
            std::make_unique<TBauphysPreviewWindow>(fenster.GetParentO(), &drucker, &fenster, titel.c_str(), flaeche);
    // On failure the guards and the smart pointer clean up.
    if (!vorschau->Create()) return;
    // The frame runs the modal loop over the main window.
    app->BeginModal(vorschau.get(), 0);
    // Closes the window explicitly once the modal loop has ended; the object itself goes at the
    // end of the function, before the page is put back.
    vorschau->Destroy();
}
