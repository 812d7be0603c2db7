#pragma once
// The figures of the consultant report, computed into the record's result fields: per state
// (existing state and proposals) the carriers in use with their quantities, kWh and costs
// and the totals per m², the averages of the measured consumption, and the table of the
// carriers in play. Counts, variant indices and carrier ids of the record are checked
// before they are used: a variant index outside the list stands for no variant.

#include "entry/TEnergiekostenDaten.h"

#include <functional>
#include <string>

namespace energiekosten {

constexpr int Traeger = 22; // carrier ids 0 to 21

// The long name of a carrier id (Windows-1252).
using TTraegername = std::function<std::string(int id)>;

// Counts of the record within their limits.
int Periodenzahl(const TEnergiekostenDaten& d);
int Vorschlagszahl(const TEnergiekostenDaten& d);
int UnabhKostenzahl(const TEnergiekostenDaten& d);
int Massnahmenzahl(const TEnergiekostenDaten& d);
// The variant of state s (0 the existing state, k + 1 proposal k); -1 when the record names
// none of the 30.
int VarianteVonZustand(const TEnergiekostenDaten& d, int s);
// Proposal k (0 to 9) is within the count, marked as used and names a variant.
bool VorschlagGenutzt(const TEnergiekostenDaten& d, int k);

// Slot r of the state tables from state s (r is 10 for s = 0, else s - 1).
void BedarfKostenBerechnen(TEnergiekostenDaten& d, int s, const TTraegername& name);
// The averages of the selected billing periods per carrier slot, in kWh and euro, and their
// sums per m² of the building's floor area.
void VerbrauchMittelwerteBerechnen(TEnergiekostenDaten& d);
// The six rows of the carriers in play (existing state, used proposals, consumption slots).
void EnergietraegerTabelleBerechnen(TEnergiekostenDaten& d, const TTraegername& name);

} // namespace energiekosten
