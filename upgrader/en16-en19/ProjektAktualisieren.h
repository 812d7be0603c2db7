#pragma once
// upgrade::ProjektAktualisieren: an older project file upgraded into the current model and
// saved in the current format. The chain starts at the file's version and ends with
// TConvert_InENVX5; a file that was not read in full is never saved, so a damaged file
// never replaces the user's file with an empty or partial project.

#include "model/TGesamtProjekt.h"
#include "upgrader/common/Upgrade.h"

namespace upgrade {

// neu: freshly constructed, without variants; it holds the upgraded project afterwards.
// ziel: where the project is saved (it may be the source). Results: Gelesen (upgraded and
// saved), Unlesbar, Abgeschnitten (nothing saved, `neu` unchanged), NichtGespeichert (the
// save failed; the file at ziel is unchanged), or the code of a version whose steps into
// EN_19.00 this library does not hold yet (nothing saved).
[[nodiscard]] Ergebnis ProjektAktualisieren(TGesamtProjekt& neu, const char* quelle, const char* ziel);

// Saves an upgraded project at ziel as opening the file reads it (variants numbered by
// position, the description file beside it, every variant recalculated), so the file is
// what its first open and save write. Gelesen, Unlesbar (a path the fields cannot hold)
// or NichtGespeichert.
[[nodiscard]] Ergebnis Speichern(TGesamtProjekt& neu, const char* ziel);

} // namespace upgrade
