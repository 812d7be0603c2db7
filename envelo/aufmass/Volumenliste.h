#pragma once
// Editing a variant's list of volume entries in the formula dialog: the dialog works on a
// copy; OK puts the copy in the list's place and gives the sum of its values, anything else
// leaves the list as it was. An empty list shows one default entry, which a cancel removes
// again.

#include "aufmass/TFlaechenVolumenDialog.h"

#include <string>

// True after OK with a change, with the new sum in `summe`; false for a cancel and for OK on
// the entries as they opened (the list, and the default entry of an empty one, as they were).
bool VolumenlisteBearbeiten(TWindow* parent, TDimListe& liste, const char* name, const std::string& bibliothek,
                            double& summe);

// Whether two lists hold the same entries: names, numbers, values bit for bit, formulas.
bool GleicheEintraege(const TDimListe& a, const TDimListe& b);
