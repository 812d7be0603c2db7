#pragma once
// upgrade::AbVersion16 ... AbVersion19, upgrade::DateiAbVersion16: the chain of steps from
// a whole project of EN_16.00, EN_17.00, EN_18.00 or EN_19.00 into the current model. Each
// step fills the next version's record in memory; the caller's TGesamtProjekt receives
// the last. The source is only read.

#include "model/TGesamtProjekt.h"
#include "upgrader/en16-en19/TGesamtProjektVersion23.h"
#include "upgrader/en16-en19/TGesamtProjektVersion26.h"

namespace upgrade {

// neu: freshly constructed, its variant list empty. quelle and ziel: the source path and
// the destination name that every step keeps (ziel becomes the project's file name).
// Gelesen when carried; Unlesbar (`neu` unchanged) when the names do not fit their fields.
[[nodiscard]] Ergebnis AbVersion16(TGesamtProjekt& neu, const TGesamtProjektVersion23& alt, const char* quelle,
                                   const char* ziel);
[[nodiscard]] Ergebnis AbVersion17(TGesamtProjekt& neu, const TGesamtProjektVersion24& alt, const char* quelle,
                                   const char* ziel);
[[nodiscard]] Ergebnis AbVersion18(TGesamtProjekt& neu, const TGesamtProjektVersion25& alt, const char* quelle,
                                   const char* ziel);
[[nodiscard]] Ergebnis AbVersion19(TGesamtProjekt& neu, const TGesamtProjektVersion26& alt, const char* quelle,
                                   const char* ziel);

// Reads the file at quelle with the class of the version code (19 "EN_16.00", 20
// "EN_17.00", 21 "EN_18.00") and carries it into `neu`. Returns the reader's status
// (Gelesen, Unlesbar, Abgeschnitten, an older version's code); `neu` is filled only on
// Gelesen. Any other code is returned as it is.
[[nodiscard]] Ergebnis DateiAbVersion16(TGesamtProjekt& neu, int versionscode, const char* quelle, const char* ziel);

} // namespace upgrade
