#pragma once
// Primary-energy factors and CO2 equivalents of the energy carriers.
// Carrier codes as in the energy-carrier settings: 0 "Heizöl" ... 18 to 20 "Strom",
// 21 "Eigene Angabe" (the caller's own value); -1 solar.

// The non-renewable primary-energy factor in force [-]. `reduziert` asks for the reduced
// electricity factor of buildings heated mainly by electric storage heating; `ausgabe` is
// the regulation edition code (2: rules of 2002/2004, any other: rules of 2007);
// `vorgabe` is the caller's own factor, taken for carrier 21.
// A carrier whose factor the data files do not hold gives NaN (see PrimaerenergiefaktorVorhanden).
double GetPrimaerenergiefaktor(int traeger, int reduziert, int ausgabe, double vorgabe);

// The CO2 equivalent of a carrier [g/kWh]: the tenth value of the carrier's emission preset,
// `vorgabe` for carrier 21, NaN where the data files hold none. `text` is not used.
double GetCO2Aequivalent(int traeger, double vorgabe, char* text);

// Whether the two functions above give a value of the data files (or the caller's own).
bool PrimaerenergiefaktorVorhanden(int traeger, int reduziert, int ausgabe);
bool CO2AequivalentVorhanden(int traeger);
