// The calculation program's entry: a project file on the command line, or no start at all.

#include "bibliothek/TProgrammBibliotheken.h"
#include "bauteil/Baustoffanbindung.h"
#include "bauteil/Klimaseiten.h"
#include "blaetter/TProgrammDatenblaetter.h"
#include "fenster/TProgrammEditoren.h"
#include "shell/bauphysApp.h"
#include "shell/Zertifikatsmodul.h"

#include "certdesk/datenaufnahme/TFormDatenaufnahme.h"
#include "certdesk/eewaermeg/TFormEEWaermeG.h"
#include "certdesk/energiekosten/TFormEnergiekosten.h"
#include "certdesk/varianten/TFormVariantenmanager.h"
#include "certdesk/verbrauchausweis/TFormVerbrauchausweis.h"
#include "project/TProjektDialog.h"
#include "project/Variantenmanager.h"

#include "owl/Gebietsschema.h"
#include "owl/TApplication.h"
#include "win/MessageBox.h"

#include <QApplication>

// The window layer's Qt message boxes for the seam of platform/win.
MessageBoxHandler InstallQtMessageBoxes();

namespace {

// The certificate module's forms that are built, in place of the empty entries.
void ZertifikatsmodulEinrichten()
{
    TZertifikatsmodul m = Zertifikatsmodul();
    m.Datenaufnahme = [](TDatenaufnahmeDaten& d, const std::string& hilfe, HWND owner) {
        return StartDatenaufnahme(&d, hilfe.c_str(), owner);
    };
    m.Energiekosten = [](TEnergiekostenDaten& d, TVerbrauchausweisDaten& verbrauch, const std::string& hilfe, HWND owner) {
        return StartEnergiekosten(&d, &verbrauch, hilfe.c_str(), owner);
    };
    m.EEWaermeG = [](TEEWaermeGDaten& d, const std::string& hilfe, HWND owner) {
        return StartEEWaermeG(&d, hilfe.c_str(), owner);
    };
    m.Verbrauchausweis = [](TVerbrauchausweisDaten& d, TEnergiekostenDaten& bericht, const std::string& hilfe, HWND owner) {
        return StartVerbrauchausweis(&d, &bericht, hilfe.c_str(), owner);
    };
    SetZertifikatsmodul(std::move(m));
    // The manager reports each change to the project dialog while it is open.
    SetVariantenmanagerForm([](TVariantenmanagerDaten& d, const std::string& hilfe, TProjektDialog& dialog) {
        return StartVariantenmanager(&d, hilfe.c_str(), dialog.GetHandle(), [&dialog](int aktion, int index) {
            dialog.EvVariantenmanagerNachricht(static_cast<WPARAM>(aktion), static_cast<LPARAM>(index));
        });
    });
}

} // namespace

int OwlMain(int argc, char* argv[])
{
    QApplication qt(argc, argv);
    ProgrammstilSetzen();
    ZahlenImCFormat(); // Qt's own texts in German: bauphysApp
    // A refused start speaks before the application object exists.
    ProgrammTexteLaden();
    const MessageBoxHandler vorher = InstallQtMessageBoxes();
    const bool gueltig = ProgrammaufrufPruefen(GetCommandLine());
    SetMessageBoxHandler(vorher);
    if (!gueltig) return 0;
    EditorenEinrichten();
    BibliothekenEinrichten();
    BaustoffdialogeEinrichten();
    KlimasheetEinrichten();
    DatenblaetterEinrichten();
    ZertifikatsmodulEinrichten();
    bauphysApp app;
    return app.Run();
}
