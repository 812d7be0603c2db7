// The Glaser moisture proof of a section after DIN 4108-3 and the section's complete
// computation. The steps work on the proof's array of layer copies (SchichtfeldAnlegen);
// the curve and planes are in ...Dampfdruck.cpp, the evaporation stage in
// ...Verdunstung.cpp, the output record in ...Taupunkt.cpp.

#include "GlaserKonstanten.h"
#include "toolbelt/Numerik.h"
#include "physics/Saettigungsdruck.h"
#include "records/SchichtWiderstand.h"
#include "records/TEinfachBauteil.h"

#include <algorithm>
#include <limits>
#include <vector>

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

// A boundary point of the curve: s_d position [m] and pressure limit [Pa].
struct TPunkt {
    double x;
    double y;
};

// Positive when b lies below the line from a to c (a left of c).
double Kreuz(const TPunkt& a, const TPunkt& b, const TPunkt& c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// The thaw-period condensate flux of every split of the factors, without computing its
// curve. Split k gives layers 0 to k their lower s_d sdMin, the others their upper sdMax
// (all above 0) [m]; y holds the inner pressure, the saturation pressures of boundaries
// 1 to nD-1 and the outer pressure [Pa]. The curve's lower hull gains as much as arrives
// through its first edge and leaves through its last, so each split needs only the two
// tangents from the end points. Those are found on the hull of the points inside the
// split (built from the inside) and on the hull of those outside it (built from the
// outside): the part whose s_d changes with k moves as one. strom[k] gets the
// difference of the two flux densities [kg/(m2 h)], 0 where it is not above kEpsilon.
void TeilungenBewerten(TArbeit& w, const std::vector<double>& sdMin, const std::vector<double>& sdMax,
                       const std::vector<double>& y, int nD, std::vector<double>& strom)
{
    const auto N = static_cast<size_t>(nD);
    std::vector<double>& xMin = w.XMin; // s_d from the inside [m]
    std::vector<double>& xMax = w.XMax;
    xMin.assign(N + 1, 0.0);
    xMax.assign(N + 1, 0.0);
    for (size_t i = 0; i < N; ++i) {
        xMin[i + 1] = xMin[i] + sdMin[i];
        xMax[i + 1] = xMax[i] + sdMax[i];
    }
    const double y0 = y[0], yE = y[N]; // [Pa]
    const double inf = std::numeric_limits<double>::infinity();

    // Steepest fall from the inner end to a boundary inside the split, and least fall
    // to the outer end from a boundary outside it [Pa/m].
    std::vector<double>& vorneMax = w.VorneMax;
    std::vector<double>& hintenMin = w.HintenMin;
    vorneMax.assign(N + 1, -inf);
    hintenMin.assign(N + 1, inf);
    for (size_t j = 1; j <= N; ++j) vorneMax[j] = std::max(vorneMax[j - 1], (y0 - y[j]) / xMin[j]);
    for (size_t j = N - 1; j >= 1; --j) hintenMin[j] = std::min(hintenMin[j + 1], (y[j] - yE) / (xMax[N] - xMax[j]));

    strom.assign(N, 0.0);
    std::vector<double>& ausInnen = w.AusInnen; // least fall to the outer end from inside the split [Pa/m]
    ausInnen.resize(N);
    std::vector<int>& kette = w.Kette;
    kette.clear();
    auto innen = [&](size_t j) { return TPunkt{xMin[j], y[j]}; };
    auto aussen = [&](size_t j) { return TPunkt{xMax[j], y[j]}; };

    // From the inside: hull of boundaries 0 to min(k+1, nD-1); the tangent from the
    // outer end, whose position moves with the split.
    size_t aufgenommen = 0;
    kette.push_back(0);
    for (size_t k = 0; k < N; ++k) {
        for (; aufgenommen < std::min(k + 1, N - 1); ) {
            const TPunkt p = innen(++aufgenommen);
            while (kette.size() >= 2 &&
                   !(Kreuz(innen(static_cast<size_t>(kette[kette.size() - 2])), innen(static_cast<size_t>(kette.back())), p) > 0))
                kette.pop_back();
            kette.push_back(static_cast<int>(aufgenommen));
        }
        const TPunkt E{xMin[k + 1] + xMax[N] - xMax[k + 1], yE};
        // The largest position whose point lies not above the line from its predecessor to E.
        size_t lo = 0, hi = kette.size() - 1; // answer in [lo, hi]
        while (lo < hi) {
            const size_t mid = (lo + hi + 1) / 2;
            if (Kreuz(innen(static_cast<size_t>(kette[mid - 1])), innen(static_cast<size_t>(kette[mid])), E) >= 0) lo = mid;
            else hi = mid - 1;
        }
        const TPunkt q = innen(static_cast<size_t>(kette[lo]));
        ausInnen[k] = (q.y - yE) / (E.x - q.x);
    }

    // From the outside: hull of boundaries k+1 to nD in the upper s_d, stored from the
    // outer end; the tangent from the inner end, placed at the split's offset.
    kette.clear();
    kette.push_back(static_cast<int>(N));
    for (size_t k = N; k-- > 0;) {
        if (k + 1 < N) {
            const TPunkt p = aussen(k + 1);
            while (kette.size() >= 2 &&
                   !(Kreuz(p, aussen(static_cast<size_t>(kette.back())), aussen(static_cast<size_t>(kette[kette.size() - 2]))) > 0))
                kette.pop_back();
            kette.push_back(static_cast<int>(k + 1));
        }
        const TPunkt Z{xMax[k + 1] - xMin[k + 1], y0};
        const size_t m = kette.size() - 1; // position i from the inside is kette[m - i]
        auto Q = [&](size_t i) { return aussen(static_cast<size_t>(kette[m - i])); };
        size_t lo = 0, hi = m; // the first position whose successor lies not below the line from Z
        while (lo < hi) {
            const size_t mid = (lo + hi) / 2;
            if (Kreuz(Z, Q(mid), Q(mid + 1)) >= 0) hi = mid;
            else lo = mid + 1;
        }
        const TPunkt q = Q(lo);
        const double ein = std::max(vorneMax[k + 1], (y0 - q.y) / (q.x - Z.x)); // [Pa/m]
        const double aus = std::min(ausInnen[k], k + 2 <= N - 1 ? hintenMin[k + 2] : inf);
        const double d = (ein - aus) / kN; // [kg/(m2 h)]
        strom[k] = d > kEpsilon ? d : 0.0;
    }
}

} // namespace

glaser::TArbeit& glaser::Arbeit()
{
    static thread_local TArbeit arbeit;
    return arbeit;
}

void TEinfachBauteil::FeuchteBerechnen(const TKlima& k, double rsi, int tauwasserInVerdunstung)
{
    std::fill(std::begin(Diffusion.Meldungen), std::end(Diffusion.Meldungen), int16_t{0});
    Diffusion.Verdunstungsmenge = kVerdunstungOffen;
    Diffusion.Tauwassermenge = kTauwasserOffen;
    FeuchteschutzErfuellt = 1;
    // The output record is reset where the proof stops early; a complete proof gathers
    // it afresh at its end.

    const double psatInnen = Saettigungsdruck(k.ThetaInnenTau); // [Pa]
    PhiGrenzeOberflaeche = Saettigungsdruck(ThetaSiOberflaeche) / psatInnen;
    PhiGrenzeEcke = Saettigungsdruck(ThetaSiEcke) / psatInnen;

    if (Eingabeart != 0) {
        Taupunkt.Init();
        Taupunkt.Fall = 0;
        return;
    }
    if (Schichten.IsEmpty()) {
        Taupunkt.Init();
        return;
    }

    // The proof works on the layers in place, at the index of their number, the outer
    // surface behind them.
    SchichtenNummerieren();
    const int n = AnzahlSchichten();
    TArbeit& w = Arbeit();
    w.Feld.resize(static_cast<size_t>(n) + 1);
    TSchicht** const A = w.Feld.data();
    for (TSchicht& schicht : Schichten) A[schicht.Nummer] = &schicht;
    A[n] = &Aussenoberflaeche;
    TSchicht& aussen = Aussenoberflaeche;

    for (int i = 0; i <= n; ++i)
        for (int p = 0; p < 2; ++p) A[i]->Saettigungsdampfdruck[p] = Saettigungsdruck(A[i]->Temperatur[p]);
    auto randdruck = [](TSchicht& s, int p, double phi, double psat) {
        s.Dampfdruck[p] = std::min(phi * psat, s.Saettigungsdampfdruck[p]);
    };
    randdruck(*A[0], 0, k.PhiInnenTau, psatInnen);
    randdruck(*A[0], 1, k.PhiInnenVerdunstung, Saettigungsdruck(k.ThetaInnenVerdunstung));
    randdruck(aussen, 0, k.PhiAussenTau, Saettigungsdruck(k.ThetaAussenTau));
    randdruck(aussen, 1, k.PhiAussenVerdunstung, Saettigungsdruck(k.ThetaAussenVerdunstung));

    bool ohneWerte = false;
    for (int i = 0; i < n; ++i) ohneWerte = ohneWerte || OhneDiffusionswerte(*A[i]);
    if (ohneWerte || k.Nachweisart != 0) {
        for (int i = 0; i <= n; ++i) A[i]->Dampfdruck[0] = A[i]->Dampfdruck[1] = 0;
        Taupunkt.Init();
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

    auto sdVon = [](const TSchicht& s, double mu) { return s.SdVorgabe ? s.Sd : MmInM(s.Dicke) * mu; }; // [m]

    // Thaw period with the lower factor up to layer `teilung` and the upper one outside.
    auto tauperiode = [&](int teilung) {
        double sd = 0; // [m]
        for (int i = 0; i < nD; ++i) {
            TSchicht& s = *A[i];
            const bool ober = i > teilung;
            s.MuRechenwert = ober ? s.MuMax : s.MuMin;
            s.MuOberwert = ober ? 1 : 0;
            s.SdSchicht = sdVon(s, s.MuRechenwert);
            sd += s.SdSchicht;
        }
        SdGesamt = sd;
        double innen = 0; // s_d inside boundary i [m]
        for (int i = 0; i < nD; ++i) {
            TSchicht& s = *A[i];
            s.SdAussen = SdGesamt - innen;
            // A boundary that is no plane keeps its own position here, not one of
            // another split.
            s.SdTauebene = s.SdAussen;
            innen += s.SdSchicht;
            s.VerdunstungsmengeEbene = s.DauerInnenEbene = s.DauerAussenEbene = 0;
        }
        aussen.Nummer = static_cast<int16_t>(n);
        Diffusion.Tauwassermenge = 0;
        Diffusion.Verdunstungsmenge = 0;
        if (SdGesamt > 0) {
            Taupunkte(w, A, nD, {Diffusion.AnzahlTauebenen[0], Diffusion.ErsteTauebene[0], Diffusion.LetzteTauebene[0]},
                      0, 1);
            Tauwasser(A, k.DauerTau, nD, 0);
            double summe = 0; // [kg/m2]
            for (int i = 0; i < nD; ++i) summe += A[i]->Tauwassermenge[0];
            Diffusion.Tauwassermenge = summe;
        }
    };

    // The unfavourable factors: the split with the most condensate, the inner one of
    // equals. Splits nD and nD-1 are the same.
    std::vector<double>& menge = w.Menge; // condensate of split k [kg/m2]
    menge.assign(static_cast<size_t>(nD) + 1, 0.0);
    bool alleMitSd = nD > 0;
    std::vector<double>& sdMin = w.SdMin;     // [m]
    std::vector<double>& sdMax = w.SdMax;     // [m]
    std::vector<double>& grenzen = w.Grenzen; // [Pa]
    sdMin.clear();
    sdMax.clear();
    grenzen.clear();
    for (int i = 0; i < nD && alleMitSd; ++i) {
        sdMin.push_back(sdVon(*A[i], A[i]->MuMin));
        sdMax.push_back(sdVon(*A[i], A[i]->MuMax));
        alleMitSd = sdMin.back() > 0 && sdMax.back() > 0;
    }
    if (alleMitSd) {
        grenzen.push_back(A[0]->Dampfdruck[0]);
        for (int i = 1; i < nD; ++i) grenzen.push_back(A[i]->Saettigungsdampfdruck[0]);
        grenzen.push_back(A[nD]->Dampfdruck[0]);
        std::vector<double>& strom = w.Strom; // [kg/(m2 h)]
        TeilungenBewerten(w, sdMin, sdMax, grenzen, nD, strom);
        for (size_t j = 0; j < strom.size(); ++j) menge[j] = strom[j] * k.DauerTau;
        menge[static_cast<size_t>(nD)] = menge[static_cast<size_t>(nD) - 1];
        // Kinks not above kEpsilon collect no condensate, which the tangents cannot tell:
        // the splits that may come out largest are computed in full, from the inside,
        // until one keeps the largest amount (no later one can then pass it).
        const double oben = *std::max_element(menge.begin(), menge.end()); // [kg/m2]
        const double spanne = kGleichAnteil * oben + nD * kEpsilon * std::abs(k.DauerTau);
        for (int teilung = 0; teilung <= nD && oben > 0; ++teilung)
            if (menge[static_cast<size_t>(teilung)] > 0 && menge[static_cast<size_t>(teilung)] >= oben - spanne) {
                tauperiode(teilung);
                menge[static_cast<size_t>(teilung)] = Diffusion.Tauwassermenge;
                if (Diffusion.Tauwassermenge >= oben - kGleichAnteil * oben) break;
            }
    } else {
        // Layers without s_d join boundaries into groups that change with the split:
        // every split's curve is computed.
        for (int teilung = nD; teilung >= 0; --teilung) {
            tauperiode(teilung);
            menge[static_cast<size_t>(teilung)] = Diffusion.Tauwassermenge;
        }
    }
    const double groesste = *std::max_element(menge.begin(), menge.end()); // [kg/m2]
    int gewaehlt = n;
    if (groesste > 0)
        for (int teilung = 0; teilung <= nD; ++teilung)
            if (menge[static_cast<size_t>(teilung)] > 0 &&
                menge[static_cast<size_t>(teilung)] >= groesste - kGleichAnteil * groesste) {
                gewaehlt = teilung;
                break;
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
        auto verdunsten = [&](TDiffusion& diffusion, int limit) {
            Verdunstung(w, A, diffusion, t, nD, limit, TauwasserInVerdunstung);
        };

        if (tauwasserInVerdunstung == 0) {
            verdunsten(Diffusion, 1);
            if (TauwasserInVerdunstung) {
                // Condensation in the evaporation period is not counted: again without it.
                verdunstungNeu();
                t = tV;
                verdunsten(Diffusion, 0);
            }
        } else {
            verdunsten(Diffusion, 1);
            if (Diffusion.AnzahlTauebenen[1] > 0) TauwasserInVerdunstung = 1;
        }

        if (t > kRestzeit) {
            // Further stages, starting from the condensate the first stage left at every
            // boundary. The boundaries show the first stage's values afterwards, except
            // for the evaporated amounts and times, which add up over all stages.
            std::vector<TStufenwerte>& erste = w.ErsteStufe;
            erste.resize(static_cast<size_t>(nD) + 1);
            for (int i = 0; i <= nD; ++i) {
                const TSchicht& b = *A[i];
                erste[static_cast<size_t>(i)] = {{b.Tauwassermenge[0], b.Tauwassermenge[1]}, b.Dampfdruck[1],
                                                 b.DiffStromEin[1], b.DiffStromAus[1], b.SdTauebene, b.Tauebene[1]};
                A[i]->Tauwassermenge[0] = b.Tauwassermenge[1];
            }
            TDiffusion d = Diffusion;
            for (int stufe = 0; t > kRestzeit && stufe < kMaxStufen; ++stufe) {
                d.AnzahlTauebenen[0] = d.AnzahlTauebenen[1];
                d.ErsteTauebene[0] = d.ErsteTauebene[1];
                d.LetzteTauebene[0] = d.LetzteTauebene[1];
                verdunsten(d, tauwasserInVerdunstung);
                Diffusion.Verdunstungsmenge = d.Verdunstungsmenge;
            }
            for (int i = 0; i <= nD; ++i) {
                TSchicht& b = *A[i];
                const TStufenwerte& w = erste[static_cast<size_t>(i)];
                b.Tauwassermenge[0] = w.Tauwasser[0];
                b.Tauwassermenge[1] = w.Tauwasser[1];
                b.Dampfdruck[1] = w.Dampfdruck;
                b.DiffStromEin[1] = w.StromEin;
                b.DiffStromAus[1] = w.StromAus;
                b.SdTauebene = w.SdTauebene;
                b.Tauebene[1] = w.Tauebene;
            }
        }

        const double mT = Diffusion.Tauwassermenge, mV = Diffusion.Verdunstungsmenge; // [kg/m2]
        // Rounding to 3 places keeps the order and moves neither amount by more than 0.0005:
        // it decides only where the two lie closer than that.
        if (mT > 0.0005 && mT >= mV && (mT - mV > 0.0011 || qvr_round(mT, 3) > qvr_round(mV, 3)))
            Diffusion.Meldungen[0] = 1;
        if (mT > (k.Grenze05 ? 0.5 : 1.0)) Diffusion.Meldungen[1] = 1;
    }

    TaupunktAusgabe(*this, A, n, tauwasserInVerdunstung);

    for (int i = 0; i < 5; ++i)
        if (Diffusion.Meldungen[i] && !(i == 1 && TauwasserUnbedenklich == 1)) FeuchteschutzErfuellt = 0;
}

void TEinfachBauteil::Berechnungen(const TKlima& klima, const TTemperatur& temperaturen, const TBerechnungsvorgaben& v)
{
    const TUWertVorgaben& u = v.UWert;
    k_wertBerechnen(u);
    if (!v.Alles) return;
    TemperaturSchichten(klima, u.Rsi, u.Rse, u.Umkehrdach);
    TemperaturVerlauf(temperaturen, u.Rsi, u.Rse, u.Umkehrdach);
    FeuchteBerechnen(klima, u.Rsi, v.TauwasserInVerdunstung);
    OberflaechentauwassermengeBerechnen(klima);
}
