#include "upgrader/en16-en19/ProjektAktualisieren.h"

#include "upgrader/en16-en19/TConvert_InENVX5.h"

namespace upgrade {

int ProjektAktualisieren(TGesamtProjekt& neu, const char* quelle, const char* ziel)
{
    if (!quelle || !ziel) return Unlesbar;
    TConvert_InENVX5 schritt(quelle, ziel);
    const int status = schritt.ConvertGesamtProjekt(&neu, quelle);
    if (status != Gelesen) return status;
    return neu.SpeichernAls(ziel) ? Gelesen : NichtGespeichert;
}

} // namespace upgrade
