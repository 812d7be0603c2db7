#include "upgrader/en16-en19/ProjektAktualisieren.h"

#include "upgrader/en16-en19/Kette16.h"
#include "upgrader/en16-en19/TConvert_InENVX5.h"

namespace upgrade {

int ProjektAktualisieren(TGesamtProjekt& neu, const char* quelle, const char* ziel)
{
    if (!quelle || !ziel) return Unlesbar;
    TConvert_InENVX5 schritt(quelle, ziel);
    int status = schritt.ConvertGesamtProjekt(&neu, quelle);
    // EN_16.00 to EN_18.00: read with their own classes and carried on step by step.
    if (status >= 16 + 3 && status <= 18 + 3) status = DateiAbVersion16(neu, status, quelle, ziel);
    if (status != Gelesen) return status;
    return neu.SpeichernAls(ziel) ? Gelesen : NichtGespeichert;
}

} // namespace upgrade
