#include "model/TProjekt.h"

// Not built yet: procedures 2 and 3 compute nothing for the area.
bool TProjekt::HA_BerechnenDetailliert(double, double, TBereichHA*) { return false; }
