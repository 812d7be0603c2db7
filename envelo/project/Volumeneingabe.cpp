// The heated building volume Ve and the heated air volume of the current variant, each the
// sum of a list of take-off entries edited in the formula dialog.

#include "project/TProjektDialog.h"

#include "programm/ProjektDialoge.h"
#include "programm/ProjektIds.h"
#include "project/TProjektWindow.h"

#include "aufmass/Volumenliste.h"
#include "programm/AufmassIds.h"
#include "programm/EnveloIds.h"
#include "programm/OffeneFenster.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "balance/TEnergiebilanz.h"
#include "model/TProjekt.h"
#include "win/MessageBox.h"

namespace {

void Neuberechnen(TProjekt& v)
{
    TMeldungenSammeln sammeln;
    ProjektNeuBerechnen(v);
}

} // namespace

void TProjektDialog::BeheiztesVolumenEingeben()
{
    TProjekt* v = Variante();
    if (!v) return;
    double summe = 0;
    if (!VolumenlisteBearbeiten(this, v->Gebaeudevolumen, v->Name, Zustand.DatenbankPfad, summe)) return;
    v->V_e = summe;
    Zustand.GeaendertFeld(Text(IDS_GEAENDERT));
    Neuberechnen(*v);
    Neuberechnen(*v);
    ProjektdatenAnzeigen();
    ProjektNeuBerechnenMelden(Zustand, 2, 0);
    Zustand.SetGeaendert(true);
}

void TProjektDialog::LuftvolumenEingeben()
{
    TProjekt* v = Variante();
    if (!v) return;
    TLuftVolumenStruct wahl{};
    wahl.Berechnen = v->V_LuftEingegeben == 0 ? 1 : 0;
    wahl.Eingeben = v->V_LuftEingegeben == 0 ? 0 : 1;
    const int ergebnis = TLuftVolumenDialog(this, IDD_LUFTVOLUMEN, &wahl).Execute();
    if (ergebnis != IDOK && ergebnis != ID_LUFTVOLUMEN_EINGEBEN) return;
    const auto vorher = v->V_LuftEingegeben;
    v->V_LuftEingegeben = wahl.Berechnen == 1 ? 0 : 1;
    bool liste = false;
    if (ergebnis == ID_LUFTVOLUMEN_EINGEBEN) {
        double summe = 0;
        if (VolumenlisteBearbeiten(this, v->Luftvolumen, v->Name, Zustand.DatenbankPfad, summe)) {
            liste = true;
            v->V_Luft = summe;
            if (summe < 10.0)
                Meldung(GetHandle(), IDS_LUFTVOLUMEN_KLEIN, IDS_EINGABEPRUEFUNG, MB_OK | MB_ICONEXCLAMATION);
        }
    }
    // The choice and the list as they were: nothing to recompute or store.
    if (!liste && v->V_LuftEingegeben == vorher) return;
    Zustand.GeaendertFeld(Text(IDS_GEAENDERT));
    Neuberechnen(*v);
    ProjektdatenAnzeigen();
    ProjektNeuBerechnenMelden(Zustand, 2, 0);
    Zustand.SetGeaendert(true);
}
