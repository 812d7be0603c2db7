#pragma once
// What the editors and the library windows ask of the project window, whose class they do
// not see (implemented beside it in project/): the scale its dialog was laid out with, which
// their windows' sizes follow, the screen's small system font, and a new component editor
// opened from the open project's dialog.

class TPBauteil;
class TProgrammZustand;
class TRBauteil;
class TWindow;

namespace projektfenster {

// The factors of the project dialog's last layout (1 before it was laid out).
double LayoutFaktorX();
double LayoutFaktorY();
// The screen's system font is small (text under 19 pixels high).
bool KleineSchrift();
// A component editor on the type with the placement current (nullptr: none), opened as
// the project dialog opens one; nullptr while no project dialog is open.
TWindow* BauteilEditorOeffnen(TProgrammZustand& zustand, TRBauteil* typ, TPBauteil* platzierung);

} // namespace projektfenster
