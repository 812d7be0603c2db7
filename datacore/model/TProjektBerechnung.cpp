// The data model's part of the variant's recalculation: component types, windows and
// facades; the seam through which the energy balance above it runs after the model's
// operations; and the change filter of the variant's components.

#include "model/TProjekt.h"

#include "model/TNachweispruefung.h"
#include "model/TNachweiswahl.h"
#include "model/TPFenster.h"
#include "model/TRFenster.h"

#include <algorithm>
#include <vector>

namespace
{

// Set once by the balance library when it is loaded; constant-initialised, so no static
// initialiser of another library can see it unset after it was set.
TProjekt::TBilanzlauf bilanzlauf = nullptr;

} // namespace

void TProjekt::BilanzlaufSetzen(TBilanzlauf lauf) { bilanzlauf = lauf; }

void TProjekt::BilanzNeuBerechnen()
{
    if (bilanzlauf) bilanzlauf(*this);
}

void TProjekt::ModellNeuBerechnen()
{
    // The requirement check computes the sections' U-values, which the moisture proof's
    // temperatures take: checked first, the proof never works on the U-values of an
    // earlier state of the layers.
    for (TRBauteil* t : RBauteile) {
        t->EnEV(WelcherNachweisEnEV(*this), WelchesVerfahren(*this), NormaleInnentemperatur != 0);
        t->FeuchteBerechnen(1);
    }
    TNachweispruefung(*this).MinFugenklasseBerechnen();
    for (TRFenster* t : RFensterListe) PFensterNeuBerechnen(t, 1, 0);
    for (TFassade* f : Fassaden) FassadeNeuBerechnen(*f);
}

void TProjekt::FassadeNeuBerechnen(TFassade& f)
{
    f.GroessenBerechnenEnEV(PBauteile, PFensterListe, Klimadaten.get(),
                            {.Nachweis = WelcherNachweisEnEV(*this),
                             .Verfahren = WelchesVerfahren(*this),
                             .NormaleInnentemperatur = NormaleInnentemperatur,
                             .OrientierungWest = OrientierungWest,
                             .MinFugenklasse = MinFugenklasse,
                             .SolareGewinneOpakerBauteile = SolareGewinneOpakerBauteile != 0,
                             .TransparenteDaemmung = TransparenteDaemmung != 0,
                             .BestandSpezifisch = BestandSpezifisch != 0,
                             .SpezWaermeverlust = SpezWaermeverlust,
                             .FesteFaktoren = FesteFaktoren != 0});
}

void TProjekt::PFensterNeuBerechnen(TRFenster* typ, int fenster, int fassaden)
{
    if (!typ) return;
    // A facade's recomputation takes its placements as they are and computes its windows
    // again itself: after the type's windows, each facade they lie on is computed once.
    std::vector<TFassade*> zuBerechnen;
    for (const TTypNummer& e : typ->PFensterListe) {
        if (!e.IstFenster()) continue;
        TPFenster* w = PFensterMitNummer(e.Nummer);
        if (!w) continue;
        if (fenster)
            w->EnEV(WelcherNachweisEnEV(*this), WelchesVerfahren(*this), NormaleInnentemperatur != 0, OrientierungWest != 0,
                    MinFugenklasse, BestandSpezifisch != 0, SpezWaermeverlust, FesteFaktoren != 0);
        if (fassaden)
            if (TFassade* f = FassadeMitNummer(w->FassadeNummer);
                f && std::find(zuBerechnen.begin(), zuBerechnen.end(), f) == zuBerechnen.end())
                zuBerechnen.push_back(f);
    }
    for (TFassade* f : zuBerechnen) FassadeNeuBerechnen(*f);
}

void TProjekt::FilterAenderungBauteile(bool (&filter)[TRBauteil::AnzahlAenderungen]) const
{
    for (bool& f : filter) f = false;
    bool einzeln[TRBauteil::AnzahlAenderungen];
    const auto uebernehmen = [&](int von, int bis) {
        for (int i = von; i <= bis; ++i)
            if (einzeln[i]) filter[i] = true;
    };
    for (const TFassade* f : Fassaden) {
        f->FilterAenderungBauteile(einzeln);
        uebernehmen(25, 26);
    }
    for (const TPBauteil* p : PBauteile)
        if (p->RBauteil) {
            p->RBauteil->FilterAenderungBauteile(einzeln);
            uebernehmen(0, TRBauteil::AnzahlAenderungen - 1);
        }
    for (const TPFenster* w : PFensterListe)
        if (w->RFenster) {
            w->RFenster->FilterAenderungBauteile(einzeln);
            uebernehmen(TRFenster::ErsteMassnahme, TRFenster::ErsteMassnahme + 2);
        }
}
