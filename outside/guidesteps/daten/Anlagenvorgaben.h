#pragma once
// The plant a new area and a new project start with, and the energy carrier that fits a
// generator of the detailed procedure for new buildings: a heat pump or an electric heater
// runs on electricity, a wood firing on wood, a boiler on a fuel, district heating on its
// network. The plant editor follows a changed kind with its carrier; the plant calculation
// names a kind whose carrier does not fit.

#include "guidesteps/TBereichHA.h"
#include "guidesteps/TBereichLA.h"
#include "guidesteps/TBereichTWW.h"

#include <cstdint>

namespace anlagenbereich {

// The plant of a common new house: a gas condensing boiler of 55/45 °C on radiators with an
// optimised controller, hot water from a gas condensing boiler through an indirectly heated
// storage with circulation, everything inside the thermal envelope, no solar plant, an
// exhaust-air plant for the whole area. The share of the usable area is left as it was.
void NeubauVorgaben(TBereichHA& b);
void NeubauVorgaben(TBereichTWW& b);
void NeubauVorgaben(TBereichLA& b);

// Sets a carrier code with its primary-energy factor and emission preset.
void TraegerSetzen(int16_t& traeger, double& f_p, TEmissionen& emissionen, int code);

// What a generator burns or draws, by its kind.
enum class TTraegerklasse {
    Brennstoff,  // boilers, stoves: oil, gas, coal or wood
    Holz,        // log, chip and pellet firing
    Strom,       // heat pumps, electric heaters and storages
    Netz,        // district and local heating
    KWK,         // combined heat and power on site
};

// The class of generator g (0, 1) of a heating area, of a hot-water area's generator and of
// a ventilation area's heat pump (kinds 2 and 3; other kinds draw electricity for fans only).
TTraegerklasse Traegerklasse(const TBereichHA& b, int g);
TTraegerklasse Traegerklasse(const TBereichTWW& b);

// Whether a carrier code fits the class; the own entry (21) fits every class.
bool TraegerPasst(TTraegerklasse k, int traeger);

// The carrier a class starts with: natural gas, logs or pellets, the electricity mix,
// district heating from CHP, a fossil CHP plant.
int Standardtraeger(TTraegerklasse k, bool pellets = false);

// After a kind was changed: a carrier that does not fit the new kind gives way to the
// kind's standard carrier with its factor and emissions; one that fits stays.
void TraegerNachfuehren(TBereichHA& b, int g);
void TraegerNachfuehren(TBereichTWW& b);
void TraegerNachfuehren(TBereichLA& b);

// Share of the usable area that a ventilation area rates [-]: in split mode 0 the first
// area stands for the whole building, so only its ventilated share counts; otherwise its
// share of the area times its ventilated share.
double Lueftungsgewicht(const TBereichLA& b, int modus);

} // namespace anlagenbereich
