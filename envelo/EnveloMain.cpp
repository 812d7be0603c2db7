// The calculation program's entry: a project file on the command line, or no start at all.

#include "bauteil/Klimaseiten.h"
#include "project/Baustoffanbindung.h"
#include "project/TProgrammEditoren.h"
#include "shell/TProgrammBibliotheken.h"
#include "shell/TProgrammDatenblaetter.h"
#include "shell/bauphysApp.h"
#include "zertifikate/ZertifikatsmodulEinrichten.h"

#include "owl/Gebietsschema.h"
#include "owl/TApplication.h"
#include "win/MessageBox.h"

#include <QApplication>

// The window layer's Qt message boxes for the seam of platform/win.
MessageBoxHandler InstallQtMessageBoxes();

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
