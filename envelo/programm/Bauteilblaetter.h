#pragma once
// The output windows of a component or window type that the component editor and the
// libraries open alike: the checks before a section's temperature and Glaser diagrams, the
// diagram windows themselves, and the sheets of the data-sheet windows. Each window is open
// once for what it shows: an open one comes to the top, a new one is entered in its list of
// the window directory (a construction of the open project also among the project's output
// windows, which close it with the project or the construction) and leaves its entries when
// its window goes.

#include "programm/Datenblaetter.h"
#include "programm/OffeneFenster.h"

#include "owl/OwlDefs.h"

#include <functional>
#include <string>

class TEinfachBauteil;
class TMDIClient;
class TPBauteil;
class TPFenster;
class TProjektDialog;
class TRBauteil;
class TRFenster;
class TWindow;

// The checks before the section's temperature diagram and before its Glaser diagram, each
// refusal a message owned by `besitzer`; false when the diagram cannot be shown.
bool TemperaturdiagrammMoeglich(HWND besitzer, const TRBauteil& typ, const TEinfachBauteil& bereich);
bool GlaserdiagrammMoeglich(HWND besitzer, const TEinfachBauteil& bereich);

// The temperature (glaser false) or Glaser window of the section numbered `bereich`: for a
// construction of the project with `projekt` among its output windows, else in the
// program's lists of diagram windows, matched by key and section. `text` is the line the
// diagram heads with. nullptr when no window could be made.
TWindow* DiagrammZeigen(TMDIClient& client, TProgrammZustand& zustand, TRBauteil& typ, int bereich, bool glaser,
                        const std::string& text, TProjektDialog* projekt);

// A title of the string table's pattern with a 30-character name of a record.
std::string Blatttitel(UINT muster, const char* name);

// The sheet of `liste` that the condition finds for the key comes to the top; else
// `oeffnen` makes one, which is entered with `eintrag` (its window set here). The sheet
// found or made; nullptr when none was made.
TWindow* BlattZeigen(TProgrammZustand& zustand, TFensterListe& liste, TFensterBedingung bedingung,
                     const void* schluessel, TListenfenster eintrag, const std::function<TWindow*()>& oeffnen);
// The one output sheet of a library: an open one is closed first, then `oeffnen`'s window
// takes the slot.
TWindow* AusgabeblattZeigen(TEinzelfenster& slot, const std::function<TWindow*()>& oeffnen);

// The data sheet of the type (of the placed component when one is given), the periodic
// sheet of the type (its sections' periodic values over a day computed first, also when it
// is open) and its temperature sheet; the data sheet of a window type.
TWindow* BauteilDatenblattZeigen(TMDIClient& client, TProgrammZustand& zustand, TRBauteil& typ, TPBauteil* platziert);
TWindow* PeriodenblattZeigen(TMDIClient& client, TProgrammZustand& zustand, TRBauteil& typ);
TWindow* TemperaturblattZeigen(TMDIClient& client, TProgrammZustand& zustand, TRBauteil& typ);
TWindow* FensterDatenblattZeigen(TMDIClient& client, TProgrammZustand& zustand, TRFenster& typ);
// The data sheet of a placed window (with its type).
TWindow* PFensterDatenblattZeigen(TMDIClient& client, TProgrammZustand& zustand, TPFenster& platziert);
// The kind of sheet a command opens (the commands of the main menu, the editor's and the
// libraries' popup menus); 0 for any other command.
int Blattart(UINT befehl);

// A sheet or diagram closed from a library: asked, destroyed, deleted.
void BlattSchliessen(TWindow* fenster);
void BlattSchliessen(TEinzelfenster& slot);
// The sheets and diagrams that show the library component (nullptr: any component of a
// library) close; so do the data sheets of a library window type.
void BauteilblaetterSchliessen(const TRBauteil* typ);
void FensterblaetterSchliessen(const TRFenster* typ);
