// Stand-ins of the page functions that other parts of the program draw: each block takes a
// fixed height (the tables one line per row) and shows its name in a frame, so that every
// sheet kind lays out, breaks and prints its pages. A stand-in names its block
// (TBlock::Seitenfunktion) for the page logs.

#include "blaetter/TDatenWindow.h"

#include "einstellungen/TBtTextGroessen.h"
#include "gdi/GdiConstants.h"
#include "gdi/TDC.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "model/TRFenster.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr int Tabellenzeile = 19; // [page units]

} // namespace

// --- graphics and tables ---

// --- fixed heights ---

