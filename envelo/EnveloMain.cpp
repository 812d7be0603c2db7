// The calculation program's entry: a project file on the command line, or no start at all.

#include "bibliothek/TProgrammBibliotheken.h"
#include "bauteil/Baustoffanbindung.h"
#include "bauteil/Klimaseiten.h"
#include "blaetter/TProgrammDatenblaetter.h"
#include "fenster/TProgrammEditoren.h"
#include "shell/bauphysApp.h"

#include "win/MessageBox.h"

#include <QApplication>

// The window layer's Qt message boxes for the seam of platform/win.
MessageBoxHandler InstallQtMessageBoxes();

int OwlMain(int argc, char* argv[])
{
    QApplication qt(argc, argv);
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
    bauphysApp app;
    return app.Run();
}
