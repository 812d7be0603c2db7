// The Glaser moisture proof of a section after DIN 4108-3 and the section's complete
// computation. The steps work on the proof's array of layer copies (SchichtfeldAnlegen);
// the curve and planes are in ...Dampfdruck.cpp, the evaporation stage in
// ...Verdunstung.cpp, the output record in ...Taupunkt.cpp.

#include "Dampfdruckkurve.h"
#include "GlaserKonstanten.h"
#include "Temperaturen.h"
#include "toolbelt/Numerik.h"
#include "physics/Saettigungsdruck.h"
#include "records/SchichtWiderstand.h"
#include "records/TEinfachBauteil.h"
#include "texte/DatacoreIds.h"
#include "texte/DatacoreTexte.h"
#include "win/MessageBox.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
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

// Whether the proof may need the room air's dew point: a section of its own layers under a
// climate whose proof is performed.
bool TaupunktNoetig(const TEinfachBauteil& eb, const TKlima& k)
{
    return eb.Eingabeart == 0 && !eb.Schichten.IsEmpty() && k.Nachweisart == 0;
}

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

// The boundary at which air of vapour pressure luft [Pa] meets a saturation pressure below
// it, joined to the inner (innen) or outer end of the diffusion part (boundary nD) by
// layers without s_d: the one of lowest saturation among them; -1 none.
template <bool innen> int UebersaettigteGrenze(TSchicht* const* A, int nD, int p, double luft)
{
    int grenze = innen ? 0 : nD;
    double tiefste = A[grenze]->Saettigungsdampfdruck[p]; // [Pa]
    for (int j = grenze;;) {
        const int schicht = innen ? j : j - 1; // the layer to the next boundary
        if (schicht < 0 || schicht >= nD || SdWirksam(A[schicht]->SdSchicht) > 0) break;
        j += innen ? 1 : -1;
        if (A[j]->Saettigungsdampfdruck[p] < tiefste) {
            tiefste = A[j]->Saettigungsdampfdruck[p];
            grenze = j;
        }
    }
    // Equal pressures (saturated air on a surface at its temperature) are not above.
    return luft > tiefste * (1 + 1e-12) ? grenze : -1;
}

// The message naming the boundary, the air and the period.
void UebersaettigungMelden(const TEinfachBauteil& eb, int grenze, int nD, int p, bool raumluft)
{
    char ort[160];
    if (grenze == 0) {
        std::snprintf(ort, sizeof ort, "%s", DatacoreText(IDS_GLASER_INNENOBERFLAECHE).c_str());
    } else if (grenze == nD && nD == eb.AnzahlSchichten()) {
        std::snprintf(ort, sizeof ort, "%s", DatacoreText(IDS_GLASER_AUSSENOBERFLAECHE).c_str());
    } else {
        std::snprintf(ort, sizeof ort, DatacoreText(IDS_GLASER_SCHICHTGRENZE).c_str(), grenze, grenze + 1);
    }
    const std::string periode = DatacoreText(p == 0 ? IDS_GLASER_TAUPERIODE : IDS_GLASER_VERDUNSTUNGSPERIODE);
    const std::string name(eb.Name, strnlen(eb.Name, sizeof eb.Name));
    char text[512];
    std::snprintf(text, sizeof text,
                  DatacoreText(raumluft ? IDS_GLASER_RAUMLUFT_UEBERSAETTIGT : IDS_GLASER_AUSSENLUFT_UEBERSAETTIGT).c_str(),
                  name.c_str(), periode.c_str(), ort);
    MessageBox(0, text, DatacoreText(IDS_DIFFUSIONSNACHWEIS).c_str(), MB_OK | MB_ICONWARNING);
}

} // namespace

glaser::TArbeit& glaser::Arbeit()
{
    static thread_local TArbeit arbeit;
    return arbeit;
}

void glaser::Feuchte(TArbeit& w, TEinfachBauteil& eb, const TKlima& k, double rsi, int tauwasserInVerdunstung,
                     const TLuftdruecke& luft)
{
    std::fill(std::begin(eb.Diffusion.Meldungen), std::end(eb.Diffusion.Meldungen), int16_t{0});
    eb.Diffusion.Verdunstungsmenge = kVerdunstungOffen;
    eb.Diffusion.Tauwassermenge = kTauwasserOffen;
    eb.FeuchteschutzErfuellt = 1;
    // The output record is reset where the proof stops early; a complete proof gathers
    // it afresh at its end.

    eb.PhiGrenzeOberflaeche = luft.Oberflaeche / luft.InnenTau;
    eb.PhiGrenzeEcke = luft.Ecke / luft.InnenTau;

    if (eb.Eingabeart != 0) {
        eb.Taupunkt.Init();
        eb.Taupunkt.Fall = 0;
        return;
    }
    if (eb.Schichten.IsEmpty()) {
        eb.Taupunkt.Init();
        return;
    }

    // The proof works on the layers in place, at the index of their number, the outer
    // surface behind them. A strongly ventilated air layer or the waterproofing ends the
    // diffusion part; the layers from there on carry the outer climate.
    const int n = eb.AnzahlSchichten();
    // The array and the layers' s_d grow together, once, to the largest section.
    if (w.Feld.size() < static_cast<size_t>(n) + 1) {
        w.Feld.resize(static_cast<size_t>(n) + 1);
        w.SdMin.resize(static_cast<size_t>(n));
        w.SdMax.resize(static_cast<size_t>(n));
    }
    TSchicht** const A = w.Feld.data();
    TSchicht& aussen = eb.Aussenoberflaeche;
    auto sdVon = [](const TSchicht& s, double mu) { return s.SdVorgabe ? s.Sd : MmInM(s.Dicke) * mu; }; // [m]

    // One walk of the layers: their numbers and places, the end of the diffusion part, and
    // within it the saturation pressures and both factors' s_d.
    // The saturation pressures of the boundaries, each once: the inner surface's in the thaw
    // period is known, the evaporation period starts from the room air's (an even
    // temperature through the section is the room's), and a temperature equal to the one
    // before (layers without resistance) takes its pressure. Boundaries that carry the
    // outer climate take the outer surface's below, unless the proof is not performed.
    TSaettigung saettigung[2];
    saettigung[0].Setzen(eb.ThetaSiOberflaeche, luft.Oberflaeche);
    saettigung[1].Setzen(k.ThetaInnenVerdunstung, luft.InnenVerdunstung);
    // The unfavourable factors: the lower and the upper s_d of each layer [m], entries 0
    // to nD-1.
    std::vector<double>& sdMin = w.SdMin;
    std::vector<double>& sdMax = w.SdMax;
    double* const sdUnten = sdMin.data();
    double* const sdOben = sdMax.data();
    bool ohneWerte = false;
    bool alleMitSd = true, verschieden = false;
    int nD = n;
    {
        const int abdichtung = eb.AbdichtungSchicht > 0 ? eb.AbdichtungSchicht : -1;
        int16_t i = 0;
        for (TSchicht& schicht : eb.Schichten) {
            schicht.Nummer = i;
            A[i] = &schicht;
            ohneWerte = ohneWerte || OhneDiffusionswerte(schicht);
            if (nD == n && (StarkBelueftet(schicht) || i == abdichtung)) nD = i;
            if (nD == n) {
                schicht.Saettigungsdampfdruck[0] = saettigung[0](schicht.Temperatur[0]);
                schicht.Saettigungsdampfdruck[1] = saettigung[1](schicht.Temperatur[1]);
                const double lo = sdVon(schicht, schicht.MuMin), hi = sdVon(schicht, schicht.MuMax); // [m]
                sdUnten[i] = lo;
                sdOben[i] = hi;
                alleMitSd = alleMitSd && lo > 0 && hi > 0;
                verschieden = verschieden || !(lo == hi);
            }
            ++i;
        }
    }
    alleMitSd = alleMitSd && nD > 0;
    A[n] = &aussen;
    const bool gefuehrt = !ohneWerte && k.Nachweisart == 0;
    for (int p = 0; p < 2; ++p) {
        if (!gefuehrt)
            for (int i = nD; i < n; ++i) A[i]->Saettigungsdampfdruck[p] = saettigung[p](A[i]->Temperatur[p]);
        aussen.Saettigungsdampfdruck[p] = saettigung[p](aussen.Temperatur[p]);
    }
    auto randdruck = [](TSchicht& s, int p, double phi, double psat) {
        s.Dampfdruck[p] = std::min(phi * psat, s.Saettigungsdampfdruck[p]);
    };
    if (!gefuehrt || nD > 0) {
        randdruck(*A[0], 0, k.PhiInnenTau, luft.InnenTau);
        randdruck(*A[0], 1, k.PhiInnenVerdunstung, luft.InnenVerdunstung);
    }
    randdruck(aussen, 0, k.PhiAussenTau, luft.AussenTau);
    randdruck(aussen, 1, k.PhiAussenVerdunstung, luft.AussenVerdunstung);

    if (!gefuehrt) {
        for (int i = 0; i <= n; ++i) A[i]->Dampfdruck[0] = A[i]->Dampfdruck[1] = 0;
        eb.Taupunkt.Init();
        eb.Taupunkt.Fall = 0;
        return;
    }

    const double thetaS = luft.Taupunkt; // [°C]
    if (k.ThetaInnenTau > k.ThetaAussenTau && rsi > 0) {
        eb.Diffusion.UMaxOberflaeche = (k.ThetaInnenTau - thetaS) / (rsi * (k.ThetaInnenTau - k.ThetaAussenTau));
        if (eb.Diffusion.UMaxOberflaeche < eb.k_Wert) eb.Diffusion.Meldungen[4] = 1;
    } else {
        eb.Diffusion.UMaxOberflaeche = -1.0;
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
        const double* const unten = w.SdMin.data();
        const double* const oben = w.SdMax.data();
        for (int i = 0; i < nD; ++i) {
            TSchicht& s = *A[i];
            const bool ober = i > teilung;
            s.MuRechenwert = ober ? s.MuMax : s.MuMin;
            s.MuOberwert = ober ? 1 : 0;
            const double sdi = ober ? oben[i] : unten[i]; // sdVon(s, s.MuRechenwert) [m]
            s.SdSchicht = sdi;
            sd += sdi;
        }
        eb.SdGesamt = sd;
        double innen = 0; // s_d inside boundary i [m]
        for (int i = 0; i < nD; ++i) {
            TSchicht& s = *A[i];
            const double sdAussen = sd - innen; // [m]
            s.SdAussen = sdAussen;
            // A boundary that is no plane keeps its own position here, not one of
            // another split.
            s.SdTauebene = sdAussen;
            innen += s.SdSchicht;
            s.VerdunstungsmengeEbene = s.DauerInnenEbene = s.DauerAussenEbene = 0;
        }
        aussen.Nummer = static_cast<int16_t>(n);
        eb.Diffusion.Tauwassermenge = 0;
        eb.Diffusion.Verdunstungsmenge = 0;
        if (eb.SdGesamt > 0) {
            eb.Diffusion.Tauwassermenge = TaupunkteUnterSaettigung<0>(
                w, A, nD, {eb.Diffusion.AnzahlTauebenen[0], eb.Diffusion.ErsteTauebene[0], eb.Diffusion.LetzteTauebene[0]},
                &k.DauerTau);
        }
    };

    // The unfavourable factors: the split with the most condensate, the inner one of
    // equals. Splits nD and nD-1 are the same.
    int berechnet = -1; // the split whose thaw period the layers hold
    auto rechnen = [&](int teilung) {
        tauperiode(teilung);
        berechnet = teilung;
        return eb.Diffusion.Tauwassermenge;
    };
    int gewaehlt = n;
    if (!verschieden) {
        // Every split gives the same curve: split 0 when it collects condensate, else
        // the lower factors everywhere, whose curve is the same.
        if (rechnen(0) > 0) {
            gewaehlt = 0;
        } else {
            for (int i = 0; i < nD; ++i) {
                A[i]->MuRechenwert = A[i]->MuMin;
                A[i]->MuOberwert = 0;
            }
            berechnet = gewaehlt;
        }
    } else {
        std::vector<double>& menge = w.Menge; // condensate of split k [kg/m2]
        menge.assign(static_cast<size_t>(nD) + 1, 0.0);
        if (alleMitSd) {
            std::vector<double>& grenzen = w.Grenzen; // [Pa]
            grenzen.clear();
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
                    menge[static_cast<size_t>(teilung)] = rechnen(teilung);
                    if (menge[static_cast<size_t>(teilung)] >= oben - kGleichAnteil * oben) break;
                }
        } else {
            // Layers without s_d join boundaries into groups that change with the split:
            // every split's curve is computed.
            for (int teilung = nD; teilung >= 0; --teilung) menge[static_cast<size_t>(teilung)] = rechnen(teilung);
        }
        const double groesste = *std::max_element(menge.begin(), menge.end()); // [kg/m2]
        if (groesste > 0)
            for (int teilung = 0; teilung <= nD; ++teilung)
                if (menge[static_cast<size_t>(teilung)] > 0 &&
                    menge[static_cast<size_t>(teilung)] >= groesste - kGleichAnteil * groesste) {
                    gewaehlt = teilung;
                    break;
                }
    }
    // The thaw period of the chosen split, unless the layers hold it already.
    if (gewaehlt != berechnet) tauperiode(gewaehlt);

    if (!(eb.SdGesamt > 0)) {
        // No curve was drawn: no plane is left from the other splits.
        for (int i = 0; i <= nD; ++i)
            for (int p = 0; p < 2; ++p) {
                A[i]->Tauwassermenge[p] = 0;
                A[i]->Tauebene[p] = 0;
            }
        EbenenZuruecksetzen(eb.Diffusion);
        eb.TauwasserInVerdunstung = 0;
    } else {
        const double tV = k.DauerVerdunstung; // [h]
        auto verdunstungNeu = [&] {
            eb.Diffusion.Verdunstungsmenge = 0;
            for (int i = 0; i < nD; ++i) A[i]->VerdunstungsmengeEbene = A[i]->DauerInnenEbene = A[i]->DauerAussenEbene = 0;
        };
        // The thaw period left the evaporation amounts and times at 0.
        eb.TauwasserInVerdunstung = 0;
        double t = tV; // remaining evaporation time [h]
        auto verdunsten = [&](TDiffusion& diffusion, int limit) {
            Verdunstung(w, A, diffusion, t, nD, limit, eb.TauwasserInVerdunstung);
        };

        if (tauwasserInVerdunstung == 0) {
            verdunsten(eb.Diffusion, 1);
            if (eb.TauwasserInVerdunstung) {
                // Condensation in the evaporation period is not counted: again without it.
                verdunstungNeu();
                t = tV;
                verdunsten(eb.Diffusion, 0);
            }
        } else {
            verdunsten(eb.Diffusion, 1);
            if (eb.Diffusion.AnzahlTauebenen[1] > 0) eb.TauwasserInVerdunstung = 1;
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
            TDiffusion d = eb.Diffusion;
            for (int stufe = 0; t > kRestzeit && stufe < kMaxStufen; ++stufe) {
                d.AnzahlTauebenen[0] = d.AnzahlTauebenen[1];
                d.ErsteTauebene[0] = d.ErsteTauebene[1];
                d.LetzteTauebene[0] = d.LetzteTauebene[1];
                verdunsten(d, tauwasserInVerdunstung);
                eb.Diffusion.Verdunstungsmenge = d.Verdunstungsmenge;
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

        const double mT = eb.Diffusion.Tauwassermenge, mV = eb.Diffusion.Verdunstungsmenge; // [kg/m2]
        // Rounding to 3 places keeps the order and moves neither amount by more than 0.0005:
        // it decides only where the two lie closer than that.
        if (mT > 0.0005 && mT >= mV && (mT - mV > 0.0011 || qvr_round(mT, 3) > qvr_round(mV, 3)))
            eb.Diffusion.Meldungen[0] = 1;
        if (mT > (k.Grenze05 ? 0.5 : 1.0)) eb.Diffusion.Meldungen[1] = 1;
    }

    TaupunktAusgabe(eb, A, n, tauwasserInVerdunstung);

    // Air above saturation at the boundary that meets it: the construction holds that
    // boundary at its saturation pressure, so the excess would be lost without a word.
    // The evaporation period counts where its condensate does; without s_d there is no
    // curve and no boundary that meets the air.
    if (nD > 0 && eb.SdGesamt > 0)
        for (int p = 0; p < (tauwasserInVerdunstung != 0 ? 2 : 1); ++p) {
            const double luftInnen = p == 0 ? k.PhiInnenTau * luft.InnenTau : k.PhiInnenVerdunstung * luft.InnenVerdunstung;
            const double luftAussen =
                p == 0 ? k.PhiAussenTau * luft.AussenTau : k.PhiAussenVerdunstung * luft.AussenVerdunstung; // [Pa]
            const int innen = UebersaettigteGrenze<true>(A, nD, p, luftInnen);
            const int aussenGrenze = UebersaettigteGrenze<false>(A, nD, p, luftAussen);
            for (auto [grenze, raumluft] : {std::pair{innen, true}, std::pair{aussenGrenze, false}})
                // Room air above saturation at the inner surface in the thaw period is the
                // surface condensation that flag 4 reports already.
                if (grenze >= 0 && !(p == 0 && raumluft && grenze == 0 && eb.Diffusion.Meldungen[4])) {
                    eb.Diffusion.Meldungen[kMeldungUebersaettigt] = 1;
                    UebersaettigungMelden(eb, grenze, nD, p, raumluft);
                }
        }

    // Every verdict fails the proof, a considerable condensate amount unless the user judges it harmless.
    const int16_t* const m = eb.Diffusion.Meldungen;
    if (m[0] || (m[1] && eb.TauwasserUnbedenklich != 1) || m[2] || m[3] || m[4]) eb.FeuchteschutzErfuellt = 0;
}

namespace {

// The air's alone, which no section changes (surface and corner 0), and with taupunkt
// the dew point (else 0): taken before the section's temperatures, so that the proof does
// not wait for them.
TLuftdruecke Luftdruecke(const TKlima& k, bool taupunkt)
{
    TSaettigung psat;
    TLuftdruecke d{};
    d.InnenTau = psat(k.ThetaInnenTau);
    d.InnenVerdunstung = psat(k.ThetaInnenVerdunstung);
    d.AussenVerdunstung = psat(k.ThetaAussenVerdunstung);
    d.AussenTau = psat(k.ThetaAussenTau);
    if (taupunkt) d.Taupunkt = TaupunktAusDruck(k.PhiInnenTau * d.InnenTau, k.ThetaInnenTau);
    return d;
}

// The same, kept in w for the next section in the same climate.
TLuftdruecke Luftdruecke(TArbeit& w, const TKlima& k, bool taupunkt)
{
    TLuftVorrat& v = w.Luft;
    if (!(v.ThetaInnenTau == k.ThetaInnenTau && v.ThetaInnenVerdunstung == k.ThetaInnenVerdunstung &&
          v.ThetaAussenVerdunstung == k.ThetaAussenVerdunstung && v.ThetaAussenTau == k.ThetaAussenTau &&
          v.MitTaupunkt == taupunkt && (!taupunkt || v.PhiInnenTau == k.PhiInnenTau))) {
        v.Druecke = Luftdruecke(k, taupunkt);
        v.ThetaInnenTau = k.ThetaInnenTau;
        v.ThetaInnenVerdunstung = k.ThetaInnenVerdunstung;
        v.ThetaAussenVerdunstung = k.ThetaAussenVerdunstung;
        v.ThetaAussenTau = k.ThetaAussenTau;
        v.PhiInnenTau = k.PhiInnenTau;
        v.MitTaupunkt = taupunkt;
    }
    return v.Druecke;
}

// The surface's and the corner's of the section's temperatures.
void Oberflaechendruecke(TLuftdruecke& d, const TEinfachBauteil& eb, const TKlima& k)
{
    TSaettigung psat;
    psat.Setzen(k.ThetaInnenTau, d.InnenTau);
    d.Oberflaeche = psat(eb.ThetaSiOberflaeche);
    d.Ecke = psat(eb.ThetaSiEcke);
}

TLuftdruecke Luftdruecke(TArbeit& w, const TEinfachBauteil& eb, const TKlima& k)
{
    TLuftdruecke d = Luftdruecke(w, k, TaupunktNoetig(eb, k));
    Oberflaechendruecke(d, eb, k);
    return d;
}

} // namespace

void TEinfachBauteil::FeuchteBerechnen(const TKlima& klima, double rsi, int tauwasserInVerdunstung)
{
    TArbeit& w = Arbeit();
    Feuchte(w, *this, klima, rsi, tauwasserInVerdunstung, Luftdruecke(w, *this, klima));
}

void TEinfachBauteil::Berechnungen(const TKlima& klima, const TTemperatur& temperaturen, const TBerechnungsvorgaben& v)
{
    const TUWertVorgaben& u = v.UWert;
    k_wertBerechnen(u);
    if (!v.Alles) return;
    // The proof and the surface condensate share the saturation pressures of the air.
    TArbeit& w = Arbeit();
    TLuftdruecke luft = Luftdruecke(w, klima, TaupunktNoetig(*this, klima));
    TemperaturenBerechnen(*this, &klima, &temperaturen, UOhneKorrekturterme(u.Umkehrdach), u.Rsi, u.Rse);
    Oberflaechendruecke(luft, *this, klima);
    Feuchte(w, *this, klima, u.Rsi, v.TauwasserInVerdunstung, luft);
    Oberflaechentauwasser(*this, klima, luft.InnenTau, luft.Oberflaeche, luft.Ecke);
}
