#include "upgrader/en16-en19/ProjektAktualisieren.h"

#include "model/TProjekt.h"

#include <memory>

#include "upgrader/en06_en10/BisEN11.h"
#include "upgrader/en11-en15/BisEN16.h"
#include "upgrader/en16-en19/Kette16.h"
#include "upgrader/en16-en19/TConvert_InENVX5.h"

namespace upgrade {

Ergebnis ProjektAktualisieren(TGesamtProjekt& neu, const char* quelle, const char* ziel)
{
    if (!quelle || !ziel) return Unlesbar;
    TConvert_InENVX5 schritt(quelle, ziel);
    Ergebnis status = schritt.ConvertGesamtProjekt(&neu, quelle);
    // EN_16.00 to EN_18.00: read with their own classes and carried on step by step.
    if (status >= 16 + 3 && status <= 18 + 3) status = DateiAbVersion16(neu, status, quelle, ziel);
    // EN_7.00 to EN_10.00: carried into the records of EN_11.00, then on to EN_16.00.
    if (status >= ErsterCodeBisEN11 && status <= LetzterCodeBisEN11) {
        auto en11 = std::make_unique<TGesamtProjektVersion18>();
        status = BisEN11(*en11, quelle, ziel, status);
        if (status == Gelesen) {
            auto en16 = std::make_unique<TGesamtProjektVersion23>();
            status = AbVersion11(*en16, *en11, quelle, ziel);
            if (status == Gelesen) status = AbVersion16(neu, *en16, quelle, ziel);
        }
    }
    // EN_11.00 to EN_15.00: carried into the records of EN_16.00 first.
    if (status >= ErsterCodeBisEN16 && status <= LetzterCodeBisEN16) {
        TGesamtProjektVersion23 en16;
        status = BisEN16(en16, quelle, ziel, status);
        if (status == Gelesen) status = AbVersion16(neu, en16, quelle, ziel);
    }
    if (status != Gelesen) return status;
    return Speichern(neu, ziel);
}

Ergebnis Speichern(TGesamtProjekt& neu, const char* ziel)
{
    if (!ziel) return Unlesbar;
    // The file is saved as opening it would read it: numbered by position, its description
    // file beside it, every variant recalculated, so its first open and save change nothing.
    int16_t nummer = 0;
    for (TProjekt* v : neu.Varianten) {
        v->Nummer = nummer++;
        v->ModellNeuBerechnen();
        v->BilanzNeuBerechnen();
    }
    if (!PfadSetzen(neu.BeschreibungsDateiname, Beschreibungsname(ziel))) return Unlesbar;
    return neu.SpeichernAls(ziel) == DateiGeschrieben ? Gelesen : NichtGespeichert;
}

} // namespace upgrade
