#pragma once
// upgrade::BisEN16: a project file of EN_11.00 to EN_15.00 read with the classes of its own
// version and carried step by step into the whole-project record of EN_16.00, from which the
// steps of the newer range go on.

#include "upgrader/en11-en15/TGesamtProjektVersion18.h"
#include "upgrader/en16-en19/TGesamtProjektVersion23.h"

namespace upgrade {

// The first version code this range reads (EN_11.00) and the last (EN_15.00).
inline constexpr int ErsterCodeBisEN16 = 14;
inline constexpr int LetzterCodeBisEN16 = 18;

// ziel: freshly constructed, without variants. versionscode: the code of the file's version
// as a reader of a newer version reported it (EN_n.00 gives n + 3). zielname: the name the
// upgraded project will be saved under. Returns the status of the read of the file:
// Gelesen (ziel holds the project), Unlesbar, Abgeschnitten, or the code of a version
// older than EN_11.00; on anything but Gelesen `ziel` is unchanged.
[[nodiscard]] Ergebnis BisEN16(TGesamtProjektVersion23& ziel, const char* quelle, const char* zielname,
                             int versionscode);

// An EN_11.00 whole project that the steps of the older versions made, carried in memory
// into the EN_16.00 records. Gelesen; Unlesbar (`ziel` unchanged) when the names do not
// fit their fields.
[[nodiscard]] Ergebnis AbVersion11(TGesamtProjektVersion23& ziel, const TGesamtProjektVersion18& alt,
                                   const char* quelle, const char* zielname);

} // namespace upgrade
