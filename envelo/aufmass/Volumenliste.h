#pragma once
// Editing a variant's list of volume entries in the formula dialog: the dialog works on a
// copy; OK puts the copy in the list's place and gives the sum of its values, anything else
// leaves the list as it was. An empty list shows one default entry, which a cancel removes
// again.

#include "aufmass/TFlaechenVolumenDialog.h"

#include <string>

// True after OK, with the new sum in `summe`.
bool VolumenlisteBearbeiten(TWindow* parent, TDimListe& liste, const char* name, const std::string& bibliothek,
                            double& summe);
