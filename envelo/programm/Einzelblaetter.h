#pragma once
// The data sheets that are open at most once, by their kind: the directory's slot of each
// kind, and the opening that brings an open sheet to the front or else has the sheets make
// one, entered in its slot; the slot clears when the sheet's window goes.

#include "programm/Datenblaetter.h"

#include <string>
#include <vector>

struct TEinzelfenster;

// The directory's slot of a sheet kind that is open at most once; nullptr for the kinds
// of which several may be open (5, 11, 12).
TEinzelfenster* Blattplatz(TBlattArt art);

// The open sheet of the kind brought to the front, else a new one (titel Windows-1252) made
// by the installed sheets and entered in the directory. Returns the window, or nullptr when
// the program has no sheets of that kind.
TWindow* EinzelblattOeffnen(TMDIClient& client, TBlattArt art, const std::string& titel);
// Enters a sheet just made in its slot, which clears when the window goes; nullptr (and the
// slot untouched) when there is no window.
TWindow* BlattEintragen(TEinzelfenster& platz, TWindow* fenster);

// The project's sheets (all but those of library records): whether one is open, and their
// windows taken out of the directory for the caller to close.
bool ProjektblattOffen();
std::vector<TWindow*> ProjektblaetterAustragen();
