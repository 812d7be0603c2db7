#include "model/TProjekt.h"

// Not built yet: procedures 2 and 3 compute nothing for the area.
bool TProjekt::TWW_BerechnenDetailliert(double, double, TBereichTWW*) { return false; }
bool TProjekt::LA_BerechnenDetailliert(double, double, TBereichLA*) { return false; }
