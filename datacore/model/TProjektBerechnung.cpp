// The variant's recalculation: component types, windows and facades, then the proof with
// the envelope, the proof selection, the additional requirements and the requirement
// checks. The energy balance itself (heat losses and gains, heating demand, plant) is
// not part of the data model yet: of it, this file computes what the records already
// give (the temperature-correction factors and transmission losses of the placed
// components) and marks every other balance result as not computed (NaN), so that no
// sheet or form takes a stale or zero figure for a computed one.

#include "model/TProjekt.h"

#include "model/TPFenster.h"
#include "model/TRFenster.h"

#include <limits>
#include <span>

namespace {

constexpr double kNichtBerechnet = std::numeric_limits<double>::quiet_NaN();

} // namespace

void TProjekt::ProjektNeuBerechnen()
{
    // The requirement check computes the sections' U-values, which the moisture proof's
    // temperatures take: checked first, the proof never works on the U-values of an
    // earlier state of the layers.
    for (TRBauteil* t : RBauteile) {
        t->EnEV(WelcherNachweisEnEV(), WelchesVerfahren(), NormaleInnentemperatur != 0);
        t->FeuchteBerechnen(1);
    }
    MinFugenklasseBerechnen();
    for (TRFenster* t : RFensterListe) PFensterNeuBerechnen(t, 1, 0);
    for (TFassade* f : Fassaden) FassadeNeuBerechnen(*f);
    EnEV();
}

void TProjekt::FassadeNeuBerechnen(TFassade& f)
{
    f.GroessenBerechnenEnEV(PBauteile, PFensterListe, Klimadaten.get(), WelcherNachweisEnEV(), WelchesVerfahren(),
                            NormaleInnentemperatur, OrientierungWest, MinFugenklasse, SolareGewinneOpakerBauteile != 0,
                            TransparenteDaemmung != 0, BestandSpezifisch != 0, SpezWaermeverlust, FesteFaktoren != 0);
}

void TProjekt::PFensterNeuBerechnen(TRFenster* typ, int fenster, int fassaden)
{
    if (!typ) return;
    for (const TTypNummer& e : typ->PFensterListe) {
        if (!e.IstFenster()) continue;
        TPFenster* w = nullptr;
        for (TPFenster* p : PFensterListe)
            if (p->Nummer == e.Nummer) {
                w = p;
                break;
            }
        if (!w) continue;
        if (fenster)
            w->EnEV(WelcherNachweisEnEV(), WelchesVerfahren(), NormaleInnentemperatur != 0, OrientierungWest != 0,
                    MinFugenklasse, BestandSpezifisch != 0, SpezWaermeverlust, FesteFaktoren != 0);
        if (fassaden)
            if (TFassade* f = FassadeMitNummer(w->FassadeNummer)) FassadeNeuBerechnen(*f);
    }
}

void TProjekt::EnEV()
{
    EnEVErfuellt = NachweisErfuellt = 1;
    Vorhangfassaden = Fugendurchlaessigkeit = MindestwaermeschutzRollladenkasten = 0;
    Wert147[0] = Wert147[1] = 0;
    Mindestwaermeschutz = Bauteilanforderungen = ZaFugendurchlaessigkeit = 0;
    UmfassungsflaecheBerechnen();
    IstVereinfachtesVerfahrenMoeglich();
    SommerlicherWaermeschutzNachDIN();
    if (WelchesVerfahren() == 1) Bauteilanforderungen = 1;
    for (int b = 0; b < 2; ++b) PruefungQP[b] = PruefungHT[b] = PruefungGesamt[b] = 0;
    ZusatzanforderungenBerechnen();
    ZusatzInfosSetzen();
    Ausweisschalter2 = Bestandsgebaeude == 1 && ((BestandMassnahme == 1 && ErweiterungUeber50) ||
                                                 (BestandMassnahme == 0 && MehrAlsZweiErneuerungen && KesselAustausch))
                           ? 1
                           : 0;
    MinFugenklasseBerechnen();
    if (CanStartEnEV() == 0) {
        Energiebilanz();
        AnforderungBauteilePruefen();
        AnforderungFensterPruefen();
        AnforderungFassadePruefen();
    }
    // Otherwise only the plant's primary-energy figure would be determined; the plant
    // calculation is not part of the data model yet.
}

void TProjekt::Energiebilanz()
{
    for (std::span<double> r : {std::span<double>(H_T_ohneWB), std::span<double>(H_T), std::span<double>(H_V),
                                 std::span<double>(H), std::span<double>(Q_S_genutzt), std::span<double>(Q_S_opak),
                                 std::span<double>(Q_h), std::span<double>(Q_T_Summe), std::span<double>(Q_V_Summe),
                                 std::span<double>(Q_i_genutzt_Summe), std::span<double>(Q_S_genutzt_Summe), std::span<double>(Q_NA)})
        for (double& e : r) e = kNichtBerechnet;
    H_T_Phi_S_Berechnen();
    Q_S_FassadenBerechnen();
    H_Berechnen();
}

void TProjekt::H_T_Phi_S_Berechnen()
{
    for (auto& zeile : H_T_Gruppen)
        for (double& h : zeile) h = 0.0;
    for (TPBauteil* p : PBauteile) {
        const TRBauteil* t = p->RBauteil;
        if (!t) continue; // an orphan takes part in no computation
        if (!p->F_xEigen) {
            p->F_xSetzen();
            if (t->Bauteilart == BauteilartErdberuehrt)
                if (TFassade* f = FassadeMitNummer(p->FassadeNummer)) {
                    p->F_x[0] = f->F_xErdberuehrteBTSetzen(p, NormaleInnentemperatur != 0, PBauteile);
                    p->F_x[1] = 0.6;
                }
        }
        for (int c = 0; c < 2; ++c) {
            p->H_T[c] = p->F_x[c] * p->NettoFlaeche * t->k_Wert + (t->BereichMarkiert ? p->H_Zusatz[c] : 0.0);
            p->H_WB[c] = kNichtBerechnet;
            // A loss group outside the table (a damaged file) is left out of the groups.
            if (t->Verlustkategorie >= 0 && t->Verlustkategorie < 8) H_T_Gruppen[c][t->Verlustkategorie] += p->H_T[c];
        }
    }
    // The windows' losses belong to the balance, which is not part of the data model yet.
    for (int c = 0; c < 2; ++c) H_T_Gruppen[c][1] = kNichtBerechnet;
    for (TFassade* f : Fassaden) {
        f->H_T[0] = f->H_T[1] = f->H_TZusatz = f->H_TZusatz2 = kNichtBerechnet;
        for (double& m : f->Monatswerte) m = 0.0;
        if (f->IsGlasvorbau()) f->SolareGewinneGlasvorbau(PFensterListe, PBauteile, Klimadaten.get());
    }
}

void TProjekt::Q_S_FassadenBerechnen()
{
    for (TFassade* f : Fassaden) f->Q_S[0] = f->Q_S[1] = kNichtBerechnet;
}

void TProjekt::H_Berechnen()
{
    const double h = H_T[1] + H_V[1];
    // Without a computed loss no specific heat loss is passed on to facades and windows.
    SpezWaermeverlust = A_N > 0.01 && h == h ? h / A_N : 0.0;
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
