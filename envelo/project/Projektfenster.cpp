/*
 * Forwards to TProjektDialog and TProjektWindow, so that a caller needs only these free functions;
 * opening a component editor gives null while the program state has no project dialog.
 */
#include "programm/Projektfenster.h"

#include "programm/TProgrammZustand.h"
#include "project/TProjektDialog.h"
#include "project/TProjektWindow.h"

namespace projektfenster {

double LayoutFaktorX() { return TProjektDialog::LayoutFaktoren.X; }
double LayoutFaktorY() { return TProjektDialog::LayoutFaktoren.Y; }
bool KleineSchrift() { return TProjektWindow::KleineSchrift(); }

TWindow* BauteilEditorOeffnen(TProgrammZustand& zustand, TRBauteil* typ, TPBauteil* platzierung)
{
    return zustand.ProjektDialog ? zustand.ProjektDialog->BauteilEditor(typ, platzierung) : nullptr;
}

} // namespace projektfenster
