#pragma once
// upgrade::BisEN11: a project file of EN_6.00 to EN_10.00 read with the classes of its own
// version and carried step by step into the whole-project record of EN_11.00, from which
// the steps of the newer ranges go on (upgrade::AbVersion11).

#include "upgrader/common/Upgrade.h"
#include "upgrader/en11-en15/TGesamtProjektVersion18.h"

namespace upgrade {

// The first version code this range reads (EN_6.00) and the last (EN_10.00).
inline constexpr int ErsterCodeBisEN11 = 9;
inline constexpr int LetzterCodeBisEN11 = 13;

// ziel: freshly constructed, without variants. versionscode: the code of the file's version
// as a reader of a newer version reported it (EN_n.00 gives n + 3). zielname: the name the
// upgraded project will be saved under. Returns the status of the read of the file:
// Gelesen (ziel holds the project), Unlesbar, Abgeschnitten, or the code of a version
// older than the one named; on anything but Gelesen `ziel` is unchanged.
[[nodiscard]] Ergebnis BisEN11(TGesamtProjektVersion18& ziel, const char* quelle, const char* zielname,
                               int versionscode);

} // namespace upgrade
