// The Glaser moisture proof of a section after DIN 4108-3 and the section's complete
// computation. The steps work on the proof's array of layer copies (SchichtfeldAnlegen);
// the curve and planes are in ...Dampfdruck.cpp, the evaporation stage in
// ...Verdunstung.cpp, the output record in ...Taupunkt.cpp.

#include "GlaserKonstanten.h"
#include "toolbelt/Numerik.h"
#include "physics/Saettigungsdruck.h"
#include "physics/TEinfachBauteil.h"

#include <algorithm>

using namespace glaser;

namespace {

// The standard library's strongly ventilated air layer: the proof ends at it.
bool StarkBelueftet(const TSchicht& s)
{
    return s.Schluessel.Datenbank == DatenbankDIN && s.Schluessel.Gruppe == 9 && s.Schluessel.Nummer == 3;
}

// Roller-shutter boxes, ceilings, other constructions and transparent insulation have
// no diffusion values of their own; air layers do.
bool OhneDiffusionswerte(const TSchicht& s) { return s.Schluessel.IsSystemBaustoff() && s.Schluessel.Gruppe != 9; }

void EbenenZuruecksetzen(TDiffusion& d)
{
    for (int p = 0; p < 2; ++p) {
        d.AnzahlTauebenen[p] = 0;
        d.ErsteTauebene[p] = -1;
        d.LetzteTauebene[p] = -1;
    }
}

} // namespace

void TEinfachBauteil::FeuchteBerechnen(TKlima k, double rsi, int tauwasserInVerdunstung)
{
    std::fill(std::begin(Diffusion.Meldungen), std::end(Diffusion.Meldungen), int16_t{0});
    Diffusion.Verdunstungsmenge = kVerdunstungOffen;
    Diffusion.Tauwassermenge = kTauwasserOffen;
    FeuchteschutzErfuellt = 1;
    Taupunkt.Init();

    const double psatInnen = Saettigungsdruck(k.ThetaInnenTau); // [Pa]
    PhiGrenzeOberflaeche = Saettigungsdruck(ThetaSiOberflaeche) / psatInnen;
    PhiGrenzeEcke = Saettigungsdruck(ThetaSiEcke) / psatInnen;

    if (Eingabeart != 0) {
        Taupunkt.Fall = 0;
        return;
    }
    if (Schichten.IsEmpty()) return;

    TSchichtFeld* feld = SchichtfeldAnlegen();
    TSchichtFeld& A = *feld;
    const int n = AnzahlSchichten();
    TSchicht& aussen = *A[n];

    for (int i = 0; i <= n; ++i)
        for (int p = 0; p < 2; ++p) A[i]->Saettigungsdampfdruck[p] = Saettigungsdruck(A[i]->Temperatur[p]);
    auto randdruck = [](TSchicht& s, int p, double phi, double theta) {
        s.Dampfdruck[p] = std::min(phi * Saettigungsdruck(theta), s.Saettigungsdampfdruck[p]);
    };
    randdruck(*A[0], 0, k.PhiInnenTau, k.ThetaInnenTau);
    randdruck(*A[0], 1, k.PhiInnenVerdunstung, k.ThetaInnenVerdunstung);
    randdruck(aussen, 0, k.PhiAussenTau, k.ThetaAussenTau);
    randdruck(aussen, 1, k.PhiAussenVerdunstung, k.ThetaAussenVerdunstung);

    bool ohneWerte = false;
    for (int i = 0; i < n; ++i) ohneWerte = ohneWerte || OhneDiffusionswerte(*A[i]);
    if (ohneWerte || k.Nachweisart != 0) {
        for (int i = 0; i <= n; ++i) A[i]->Dampfdruck[0] = A[i]->Dampfdruck[1] = 0;
        SchichtfeldZurueckgeben(feld);
        Taupunkt.Fall = 0;
        return;
    }

    const double thetaS = TaupunktAusDampfdruck(k.PhiInnenTau, k.ThetaInnenTau); // dew point of the room air [°C]
    if (k.ThetaInnenTau > k.ThetaAussenTau && rsi > 0) {
        Diffusion.UMaxOberflaeche = (k.ThetaInnenTau - thetaS) / (rsi * (k.ThetaInnenTau - k.ThetaAussenTau));
        if (Diffusion.UMaxOberflaeche < k_Wert) Diffusion.Meldungen[4] = 1;
    } else {
        Diffusion.UMaxOberflaeche = -1.0;
    }

    // A strongly ventilated air layer or the waterproofing ends the diffusion part;
    // the layers from there on carry the outer climate.
    int nD = n;
    for (int i = 0; i < n; ++i)
        if (StarkBelueftet(*A[i]) || (AbdichtungSchicht > 0 && i == AbdichtungSchicht)) {
            nD = i;
            break;
        }
    for (int i = nD; i < n; ++i) {
        TSchicht& s = *A[i];
        for (int p = 0; p < 2; ++p) {
            s.Saettigungsdampfdruck[p] = aussen.Saettigungsdampfdruck[p];
            s.Dampfdruck[p] = aussen.Dampfdruck[p];
            // Boundary nD ends every curve: its outward flux must not come from an
            // earlier build-up of the section.
            s.DiffStromEin[p] = s.DiffStromAus[p] = 0;
        }
        s.SdSchicht = s.SdAussen = s.SdTauebene = 0;
        s.Tauwassermenge[0] = 0;
        s.VerdunstungsmengeEbene = 0;
        s.Tauebene[0] = 0;
    }
    // No curve computes these; the straightening reads them as 0 at the two surfaces.
    for (int p = 0; p < 2; ++p) {
        A[0]->DiffStromEin[p] = 0;
        aussen.DiffStromAus[p] = 0;
    }

    // Thaw period with the lower factor up to layer `teilung` and the upper one outside.
    auto tauperiode = [&](int teilung) {
        double sd = 0; // [m]
        for (int i = 0; i < nD; ++i) {
            TSchicht& s = *A[i];
            const bool ober = i > teilung;
            s.MuRechenwert = ober ? s.MuMax : s.MuMin;
            s.MuOberwert = ober ? 1 : 0;
            s.SdSchicht = s.SdVorgabe ? s.Sd : 0.001 * s.Dicke * s.MuRechenwert;
            sd += s.SdSchicht;
        }
        SdGesamt = sd;
        double innen = 0; // s_d inside boundary i [m]
        for (int i = 0; i < nD; ++i) {
            TSchicht& s = *A[i];
            s.SdAussen = SdGesamt - innen;
            innen += s.SdSchicht;
            s.VerdunstungsmengeEbene = s.DauerInnenEbene = s.DauerAussenEbene = 0;
        }
        aussen.Nummer = static_cast<int16_t>(n);
        Diffusion.Tauwassermenge = 0;
        Diffusion.Verdunstungsmenge = 0;
        if (SdGesamt > 0) {
            TaupunkteBerechnen(A, static_cast<short>(nD), Diffusion, 0, 1);
            TauwasserBerechnen(A, k.DauerTau, nD, 0);
            double summe = 0; // [kg/m2]
            for (int i = 0; i < nD; ++i) summe += A[i]->Tauwassermenge[0];
            Diffusion.Tauwassermenge = summe;
        }
    };

    // The unfavourable factors: the split with the most condensate, the inner one of equals.
    int gewaehlt = n;
    double groesste = 0; // [kg/m2]
    for (int teilung = nD; teilung >= 0; --teilung) {
        tauperiode(teilung);
        if (Diffusion.Tauwassermenge > 0 && Diffusion.Tauwassermenge >= groesste) {
            groesste = Diffusion.Tauwassermenge;
            gewaehlt = teilung;
        }
    }
    tauperiode(gewaehlt);

    if (!(SdGesamt > 0)) {
        // No curve was drawn: no plane is left from the other splits.
        for (int i = 0; i <= nD; ++i)
            for (int p = 0; p < 2; ++p) {
                A[i]->Tauwassermenge[p] = 0;
                A[i]->Tauebene[p] = 0;
            }
        EbenenZuruecksetzen(Diffusion);
        TauwasserInVerdunstung = 0;
    } else {
        const double tV = k.DauerVerdunstung; // [h]
        auto verdunstungNeu = [&] {
            Diffusion.Verdunstungsmenge = 0;
            for (int i = 0; i < nD; ++i) A[i]->VerdunstungsmengeEbene = A[i]->DauerInnenEbene = A[i]->DauerAussenEbene = 0;
        };
        verdunstungNeu();
        TauwasserInVerdunstung = 0;
        double t = tV; // remaining evaporation time [h]

        if (tauwasserInVerdunstung == 0) {
            VerdunstungBerechnen(A, Diffusion, t, static_cast<short>(nD), 1);
            if (TauwasserInVerdunstung) {
                // Condensation in the evaporation period is not counted: again without it.
                verdunstungNeu();
                t = tV;
                VerdunstungBerechnen(A, Diffusion, t, static_cast<short>(nD), 0);
            }
        } else {
            VerdunstungBerechnen(A, Diffusion, t, static_cast<short>(nD), 1);
            if (Diffusion.AnzahlTauebenen[1] > 0) TauwasserInVerdunstung = 1;
        }

        if (t > kRestzeit) {
            // Further stages on copies, starting from the condensate the first stage
            // left at every boundary.
            TSchichtFeld kopien(n, 0, true);
            for (int i = 0; i <= n; ++i) {
                kopien.Set(i, new TSchicht(*A[i]));
                kopien[i]->Tauwassermenge[0] = kopien[i]->Tauwassermenge[1];
            }
            TDiffusion d = Diffusion;
            for (int stufe = 0; t > kRestzeit && stufe < kMaxStufen; ++stufe) {
                d.AnzahlTauebenen[0] = d.AnzahlTauebenen[1];
                d.ErsteTauebene[0] = d.ErsteTauebene[1];
                d.LetzteTauebene[0] = d.LetzteTauebene[1];
                VerdunstungBerechnen(kopien, d, t, static_cast<short>(nD), tauwasserInVerdunstung);
                Diffusion.Verdunstungsmenge = d.Verdunstungsmenge;
            }
            for (int i = 0; i <= nD; ++i) {
                A[i]->VerdunstungsmengeEbene = kopien[i]->VerdunstungsmengeEbene;
                A[i]->DauerInnenEbene = kopien[i]->DauerInnenEbene;
                A[i]->DauerAussenEbene = kopien[i]->DauerAussenEbene;
            }
        }

        const double mT = Diffusion.Tauwassermenge, mV = Diffusion.Verdunstungsmenge; // [kg/m2]
        if (mT > 0.0005 && qvr_round(mT, 3) > qvr_round(mV, 3)) Diffusion.Meldungen[0] = 1;
        if (mT > (k.Grenze05 ? 0.5 : 1.0)) Diffusion.Meldungen[1] = 1;
    }

    TaupunktAusgabeAktualisieren(A, k, tauwasserInVerdunstung);
    SchichtfeldZurueckgeben(feld);

    for (int i = 0; i < 5; ++i)
        if (Diffusion.Meldungen[i] && !(i == 1 && TauwasserUnbedenklich == 1)) FeuchteschutzErfuellt = 0;
}

void TEinfachBauteil::Berechnungen(TKlima klima, TTemperatur temperaturen, double rsi, double rse, int bauteilart,
                                   int erdart, bool umkehrdach, int rollladen, int tauwasserInVerdunstung,
                                   bool rollladen2, int alles)
{
    k_wertBerechnen(rsi, rse, bauteilart, erdart, rollladen, umkehrdach, rollladen2);
    if (alles == 0) return;
    TemperaturSchichten(klima, rsi, rse, umkehrdach);
    TemperaturVerlauf(temperaturen, rsi, rse, umkehrdach);
    FeuchteBerechnen(klima, rsi, tauwasserInVerdunstung);
    OberflaechentauwassermengeBerechnen(klima);
}
