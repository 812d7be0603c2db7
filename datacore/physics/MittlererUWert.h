#pragma once
// Thermal resistance of a component made of sections side by side, after EN ISO 6946:
// the upper limit R' (heat flowing straight through every section) and the lower limit
// R'' (every plane parallel to the surfaces taken as isothermal). The component type
// takes their mean as its U-value.

#include "core/Container.h"
#include "records/TEinfachBauteil.h"

using TBereichListe = TISListImp<TEinfachBauteil>;

struct TObererGrenzwert {
    double R = 0;             // upper limit R' with surface resistances [m2 K/W]
    double Dicke = 0;         // largest section thickness [mm]
    double Flaechenmasse = 0; // area-weighted mass per area [kg/m2]
};

// From the sections' U-values without corrections (computed before); umkehrdach: the
// inverted-roof surcharge counts as a correction.
TObererGrenzwert ObererGrenzwertR(const TBereichListe& bereiche, bool umkehrdach);

// Lower limit R'' with the surface resistances rsi and rse [m2 K/W] into r. False when it
// cannot be formed: a single section with a direct U-value or cut at a waterproofing, or
// a direct U-value among several sections (r is then 0). Slices covered by no more than
// half of the area do not count. A section that does not reach through a slice with one
// layer counts there with its mean conductivity (its thickness over its resistance
// without surface resistances).
bool UntererGrenzwertR(const TBereichListe& bereiche, double rsi, double rse, bool umkehrdach, double& r);
