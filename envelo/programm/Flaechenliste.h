#pragma once
// The take-off list of a placed component or window edited in the area dialog of aufmass/,
// which the editors do not see (implemented beside the dialog): the caller's copy of the
// list, taken over by the caller only after OK.

#include "core/Container.h"

#include <string>

class TDimVolumen;
class TWindow;
using TDimListe = TISListImp<TDimVolumen>;

// True after OK, with the item number and (fenster: a window's) lengths l_g and l_p [m] read
// back; `bibliothek` is the library folder (with '/') that holds the formula collection.
bool FlaechenlisteEingeben(TWindow* parent, TDimListe& liste, long& positionsnummer, const char* name, double& l_g,
                           double& l_p, bool fenster, const std::string& bibliothek);
