#pragma once
// upgrade::TextzeilenLesen, DimEintraegeLesen, PlatzierungenLesen: the lists of the old
// element records, read with their counts checked against what the file still holds.
// Each is true when the whole list was read; a count of 0 or less reads nothing.

#include "core/Container.h"
#include "model/TDimVolumen.h"
#include "records/TTextString.h"
#include "model/TTypNummer.h"

#include <cstdio>

namespace upgrade {

[[nodiscard]] bool TextzeilenLesen(FILE* file, int anzahl, TTextListe& liste);
[[nodiscard]] bool DimEintraegeLesen(FILE* file, int anzahl, TISListImp<TDimVolumen>& liste);
// art >= 0 replaces the kind of every entry (a component type's placements carry its own kind).
[[nodiscard]] bool PlatzierungenLesen(FILE* file, int anzahl, TTypNummerListe& liste, int art = -1);

} // namespace upgrade
