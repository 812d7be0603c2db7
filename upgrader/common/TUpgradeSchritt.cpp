#include "upgrader/common/TUpgradeSchritt.h"

TUpgradeSchritt::TUpgradeSchritt(const char* quelle, const char* ziel)
{
    Quellpfad[0] = '\0';
    Zielname[0] = '\0';
    const bool q = upgrade::PfadSetzen(Quellpfad, quelle ? quelle : "");
    const bool z = upgrade::PfadSetzen(Zielname, ziel ? ziel : "");
    namenGueltig_ = q && z;
}
