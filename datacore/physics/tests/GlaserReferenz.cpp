// Today's straightforward construction of the Glaser proof, kept as the reference that
// the near-linear one is checked against: the curve straightened pass by pass, every
// split of the diffusion resistance factors computed in full. A copy of the production
// code as it stood before, with two additions for the comparison: the condensate of
// every split and a hook after every curve under the saturation limit. The straightening
// passes run on plain copies of the boundaries' values, with the same arithmetic.

#include "GlaserReferenz.h"

#include "toolbelt/Numerik.h"
#include "physics/Saettigungsdruck.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

namespace glaser {

// Z = N s_d: diffusion resistance of 1 m air-layer thickness [m2 h Pa/kg per m].
constexpr double kN = 1500000.0;
// Flux densities closer than this count as equal [kg/(m2 h)].
constexpr double kEpsilon = 6.7e-11;
// Least cap on the straightening passes of one curve.
constexpr int kMinDurchlaeufe = 1000;
// Cap on the evaporation stages after the first; a real section needs two at most.
constexpr int kMaxStufen = 1000;
// Evaporation time below which a stage is not worth running [h].
constexpr double kRestzeit = 0.0001;
// Condensate in the evaporation period above which it counts [kg/m2].
constexpr double kTauwasserVerdunstung = 1e-05;
// Amounts marking a result that was not computed [kg/m2].
constexpr double kVerdunstungOffen = -1000.0;
constexpr double kTauwasserOffen = -2000.0;

} // namespace glaser

using namespace glaser;

bool Vollstaendig(const TSchichtFeld& s, int n)
{
    if (n < 0) return false;
    for (int i = 0; i <= n; ++i)
        if (!s[i]) return false;
    return true;
}

double SdSumme(const TSchichtFeld& s, int von, int bis) // layers von to bis [m]
{
    double summe = 0;
    for (int j = von; j <= bis; ++j) summe += s[j]->SdSchicht;
    return summe;
}

// The middle of a condensation zone: a node that splits layer m, or boundary m + 1
// itself when the middle lies exactly on it.
struct TZonenmitte {
    TSchicht* Knoten = nullptr;
    bool Eingefuegt = false; // Knoten is a node of its own, not a boundary of the array
    int m = -1;              // layer holding the middle
    double SdInnen = 0;      // s_d of layer m inside the middle [m]
};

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

void TGlaserReferenz::DampfdruckKurveBerechnen(TSchichtFeld& s, int n, int p, int limit)
{
    if (p < 0 || p > 1 || !Vollstaendig(s, n)) return;
    const bool begrenzt = !(limit == 0 && p == 1);

    const double S = SdSumme(s, 0, n - 1); // [m]
    for (int j = 0; j <= n; ++j) {
        s[j]->Tauwassermenge[p] = 0;
        s[j]->Tauebene[p] = 0;
    }
    if (!(S > 0)) return;

    auto P = [&](int j) -> double& { return s[j]->Dampfdruck[p]; };
    auto Ein = [&](int j) -> double& { return s[j]->DiffStromEin[p]; };
    auto Aus = [&](int j) -> double& { return s[j]->DiffStromAus[p]; };
    auto Sd = [&](int j) { return s[j]->SdSchicht; };

    const double pIn = P(0), pOut = P(n); // [Pa]
    double x = S;                         // s_d from boundary j to the end [m]
    for (int j = 1; j < n; ++j) {
        x -= Sd(j - 1);
        double pj = x * (pIn - pOut) / S + pOut;
        if (begrenzt && pj > s[j]->Saettigungsdampfdruck[p]) pj = s[j]->Saettigungsdampfdruck[p];
        P(j) = pj;
    }

    if (Sd(0) > 0) {
        Aus(0) = (P(0) - P(1)) / (Sd(0) * kN);
    } else {
        // Layers without s_d pass the flux on: take it over the first layer that has one.
        Aus(0) = 0;
        double summe = 0;
        for (int j = 0; j < n; ++j) {
            summe += Sd(j);
            if (summe > 0) {
                Aus(0) = (P(0) - P(j + 1)) / (summe * kN);
                break;
            }
        }
    }
    for (int j = 1; j < n; ++j) {
        Ein(j) = Sd(j - 1) > 0 ? (P(j - 1) - P(j)) / (Sd(j - 1) * kN) : Aus(j - 1);
        Aus(j) = Sd(j) > 0 ? (P(j) - P(j + 1)) / (Sd(j) * kN) : Ein(j);
    }
    Ein(n) = Aus(n - 1);

    if (!begrenzt) return;

    // Tangent construction: straighten until only support points on the saturation
    // curve bend the line. Each pass is linear; the cap only stops a floating-point
    // ping-pong, a real section needs a handful of passes. The passes run on copies of
    // the boundaries' values, put back at the end.
    static thread_local std::vector<double> druck, ein, aus, sd; // [Pa], [kg/(m2 h)], [kg/(m2 h)], [m]
    const auto N = static_cast<size_t>(n) + 1;
    druck.resize(N);
    ein.resize(N);
    aus.resize(N);
    sd.resize(N);
    for (int j = 0; j <= n; ++j) {
        druck[static_cast<size_t>(j)] = P(j);
        ein[static_cast<size_t>(j)] = Ein(j);
        aus[static_cast<size_t>(j)] = Aus(j);
        sd[static_cast<size_t>(j)] = j < n ? Sd(j) : 0.0;
    }
    double* const pp = druck.data();
    double* const pe = ein.data();
    double* const pa = aus.data();
    const double* const ps = sd.data();
    auto summeVonBis = [ps](int von, int bis) { // layers von to bis [m]
        double summe = 0;
        for (int j = von; j <= bis; ++j) summe += ps[j];
        return summe;
    };
    const int maxDurchlaeufe = std::max(glaser::kMinDurchlaeufe, 100 * (n + 2) * (n + 2));
    for (int durchlauf = 0; durchlauf < maxDurchlaeufe; ++durchlauf) {
        if (pIn < pOut) {
            // Vapour flows inwards: search from the outside.
            int i = -1;
            for (int j = n - 1; j >= 1; --j)
                if (pa[j] - kEpsilon > pe[j]) {
                    i = j;
                    break;
                }
            if (i < 0) break;
            int k = -1;
            for (int j = i - 1; j >= 0; --j)
                if (pe[j] > pa[j] + kEpsilon) {
                    k = j;
                    break;
                }
            if (k < 0) break;
            const double summe = summeVonBis(k, i); // [m]
            if (!(summe > 0)) break;
            const double steigung = (pp[k] - pp[i + 1]) / summe; // [Pa/m]
            const double g = steigung / kN;                      // [kg/(m2 h)]
            pa[k] = g;
            for (int j = k + 1; j <= i; ++j) {
                pp[j] = pp[j - 1] - steigung * ps[j - 1];
                pe[j] = pa[j] = g;
            }
            pe[i + 1] = g;
        } else {
            int i = -1;
            for (int j = 1; j < n; ++j)
                if (pe[j] < pa[j] - kEpsilon) {
                    i = j;
                    break;
                }
            if (i < 0) break;
            int r = -1;
            for (int j = i + 1; j <= n; ++j)
                if (pe[j] > pa[j] + kEpsilon) {
                    r = j;
                    break;
                }
            if (r < 0) break;
            const double summe = summeVonBis(i - 1, r - 1); // [m]
            if (!(summe > 0)) break;
            const double steigung = (pp[i - 1] - pp[r]) / summe; // [Pa/m]
            const double g = steigung / kN;                      // [kg/(m2 h)]
            pa[i - 1] = g;
            for (int j = r - 1; j >= i; --j) {
                pp[j] = pp[j + 1] + steigung * ps[j];
                pe[j] = pa[j] = g;
            }
            pe[r] = g;
        }
    }
    for (int j = 0; j <= n; ++j) {
        P(j) = pp[j];
        Ein(j) = pe[j];
        Aus(j) = pa[j];
    }
    if (NachKurve) NachKurve(s, n, p);
}

void TGlaserReferenz::TaupunkteBerechnen(TSchichtFeld& s, short n, TDiffusion& diffusion, int p, int limit)
{
    DampfdruckKurveBerechnen(s, n, p, limit);
    if (p < 0 || p > 1 || !Vollstaendig(s, n)) return;
    s[0]->Tauebene[p] = 0;
    diffusion.AnzahlTauebenen[p] = 0;
    diffusion.ErsteTauebene[p] = -1;
    diffusion.LetzteTauebene[p] = -1;
    // Without s_d there is no curve, and the flux densities are not this period's.
    if (!(SdSumme(s, 0, n - 1) > 0)) return;

    for (int i = 1; i < n; ++i) {
        TSchicht& b = *s[i];
        if (!(b.DiffStromEin[p] > b.DiffStromAus[p] + kEpsilon)) continue;
        if (s[i - 1]->Tauebene[p] != 0) {
            // Next to a marked boundary: the zone grows, its middle moves.
            b.Tauebene[p] = -1;
            int f = i - 1;
            while (f > 0 && s[f]->Tauebene[p] != 1) --f;
            s[f]->SdTauebene = (s[f]->SdAussen + b.SdAussen) / 2;
        } else {
            if (diffusion.AnzahlTauebenen[p] == 0) diffusion.ErsteTauebene[p] = static_cast<int16_t>(i);
            diffusion.LetzteTauebene[p] = static_cast<int16_t>(i);
            b.Tauebene[p] = 1;
            b.SdTauebene = b.SdAussen;
            ++diffusion.AnzahlTauebenen[p];
        }
    }
}

void TGlaserReferenz::TauwasserBerechnen(TSchichtFeld& s, double dauer, int n, int p)
{
    if (p < 0 || p > 1) return;
    for (int i = 1; i < n; ++i) {
        TSchicht* b = s[i];
        if (!b) continue;
        b->Tauwassermenge[p] = b->Tauebene[p] != 0 ? dauer * (b->DiffStromEin[p] - b->DiffStromAus[p]) : 0.0;
    }
}

void TGlaserReferenz::VerdunstungBerechnen(TSchichtFeld& A, TDiffusion& diffusion, double& t, short n, int limit)
{
    if (n < 1 || !Vollstaendig(A, n)) return;
    for (int i = 0; i < n; ++i) {
        A[i]->Tauebene[1] = 0;
        A[i]->Tauwassermenge[1] = 0;
    }

    // Condensate formed in the stage counts against the evaporation.
    auto kondensatAbziehen = [&] {
        for (int i = 0; i < n; ++i) {
            const double w = A[i]->Tauwassermenge[1]; // [kg/m2]
            diffusion.Verdunstungsmenge -= w;
            A[i]->VerdunstungsmengeEbene -= w;
            if (w > kTauwasserVerdunstung) TauwasserInVerdunstung = 1;
        }
    };

    int f = diffusion.ErsteTauebene[0];
    int l = diffusion.LetzteTauebene[0];
    if (diffusion.AnzahlTauebenen[0] <= 0 || f < 1 || l < f || l > n - 1) {
        TaupunkteBerechnen(A, n, diffusion, 1, limit);
        TauwasserBerechnen(A, t, n, 1);
        kondensatAbziehen();
        t = 0;
        return;
    }

    diffusion.AnzahlTauebenen[1] = 0;
    diffusion.ErsteTauebene[1] = -1;
    diffusion.LetzteTauebene[1] = -1;

    // Planes found by a part are kept at their own boundary of the array; the first
    // is the innermost, the last the outermost, as for the planes left wet below.
    auto ebeneVermerken = [&](int b) {
        int16_t& erste = diffusion.ErsteTauebene[1];
        int16_t& letzte = diffusion.LetzteTauebene[1];
        if (erste == -1 || b < erste) erste = static_cast<int16_t>(b);
        if (letzte == -1 || b > letzte) letzte = static_cast<int16_t>(b);
    };

    // One part: its curve with the saturation limit of the stage, its planes merged.
    // geteilt, when given, is the layer split at a zone middle for this part.
    auto teilBerechnen = [&](const std::vector<TSchicht*>& knoten, const std::vector<int>& index,
                             TSchicht* geteilt, double sdGeteilt) {
        const int anzahl = static_cast<int>(knoten.size()) - 1;
        if (anzahl < 1) return;
        TSchichtFeld feld(anzahl, 0, false);
        for (int i = 0; i <= anzahl; ++i) feld.Set(i, knoten[static_cast<size_t>(i)]);
        double sdGanz = 0; // [m]
        if (geteilt) {
            sdGanz = geteilt->SdSchicht;
            geteilt->SdSchicht = sdGeteilt;
        }
        TDiffusion lokal;
        TaupunkteBerechnen(feld, static_cast<short>(anzahl), lokal, 1, limit);
        if (geteilt) geteilt->SdSchicht = sdGanz;
        if (lokal.AnzahlTauebenen[1] <= 0) return;
        diffusion.AnzahlTauebenen[1] = static_cast<int16_t>(diffusion.AnzahlTauebenen[1] + lokal.AnzahlTauebenen[1]);
        for (int pos : {static_cast<int>(lokal.ErsteTauebene[1]), static_cast<int>(lokal.LetzteTauebene[1])})
            if (pos >= 0 && pos <= anzahl && index[static_cast<size_t>(pos)] >= 0)
                ebeneVermerken(index[static_cast<size_t>(pos)]);
    };

    // A zone's first boundary keeps its middle in SdTauebene; a plane keeps its own
    // SdAussen there. A middle outside the section's boundaries counts as a plane.
    auto istZone = [&](int b) {
        const double y = A[b]->SdTauebene; // [m]
        return y != A[b]->SdAussen && y < A[b]->SdAussen && y > A[n - 1]->SdAussen;
    };

    std::optional<TSchicht> knoten1, knoten2;
    auto mitteBilden = [&](int start, double y, std::optional<TSchicht>& eigen) {
        TZonenmitte mi;
        int m = start;
        while (m + 1 <= n - 1 && A[m + 1]->SdAussen > y) ++m;
        TSchicht& s = *A[m];
        const double ganz = s.SdSchicht;                                     // [m]
        const double innen = std::clamp(s.SdAussen - y, 0.0, std::max(ganz, 0.0)); // [m]
        mi.m = m;
        mi.SdInnen = innen;
        if (!(ganz - innen > 0)) {
            // The middle lies on boundary m + 1: it is held at saturation in the
            // node's place, and the zone's rate is taken there.
            mi.Knoten = A[m + 1];
            mi.SdInnen = ganz;
        } else {
            eigen.emplace();
            TSchicht& k = *eigen;
            k.SdSchicht = ganz - innen;
            k.SdAussen = y;
            const double t0 = s.Temperatur[1], t1 = A[m + 1]->Temperatur[1]; // [°C]
            k.Temperatur[1] = ganz > 0 ? t0 + innen * (t1 - t0) / ganz : t0;
            k.Saettigungsdampfdruck[1] = Saettigungsdruck(k.Temperatur[1]);
            mi.Knoten = &k;
            mi.Eingefuegt = true;
        }
        mi.Knoten->Dampfdruck[1] = mi.Knoten->Saettigungsdampfdruck[1];
        return mi;
    };

    std::vector<TSchicht*> knoten;
    std::vector<int> index;
    knoten.reserve(static_cast<size_t>(n) + 3);
    index.reserve(static_cast<size_t>(n) + 3);

    // Inner part: from the inner surface to the first plane or zone middle.
    const bool zone1 = istZone(f);
    TZonenmitte mitte1;
    if (zone1) {
        mitte1 = mitteBilden(f, A[f]->SdTauebene, knoten1);
        for (int i = 0; i <= mitte1.m; ++i) {
            knoten.push_back(A[i]);
            index.push_back(i);
        }
        knoten.push_back(mitte1.Knoten);
        index.push_back(mitte1.Eingefuegt ? -1 : mitte1.m + 1);
    } else {
        A[f]->Dampfdruck[1] = A[f]->Saettigungsdampfdruck[1];
        for (int i = 0; i <= f; ++i) {
            knoten.push_back(A[i]);
            index.push_back(i);
        }
    }
    // A last plane inside the first part's reach cannot be evaporated apart from it.
    const int innenGrenze = !zone1 ? f : (mitte1.Eingefuegt ? mitte1.m : mitte1.m + 1); // last array boundary in it
    if (l != f && l <= innenGrenze) l = f;
    teilBerechnen(knoten, index, zone1 ? A[mitte1.m] : nullptr, mitte1.SdInnen);

    // Outer part: from the last plane or zone middle to the outer surface.
    const bool zweiEbenen = l != f;
    const bool zone2 = zweiEbenen ? istZone(l) : zone1;
    TZonenmitte mitte2 = mitte1; // one zone: the same middle carries both flux densities
    if (zweiEbenen) {
        if (zone2) mitte2 = mitteBilden(zone1 ? mitte1.m : f, A[l]->SdTauebene, knoten2);
        else A[l]->Dampfdruck[1] = A[l]->Saettigungsdampfdruck[1];
    }
    knoten.clear();
    index.clear();
    if (zone2) {
        if (mitte2.Eingefuegt) {
            knoten.push_back(mitte2.Knoten);
            index.push_back(-1);
        }
        for (int i = mitte2.m + 1; i <= n; ++i) {
            knoten.push_back(A[i]);
            index.push_back(i);
        }
    } else {
        for (int i = l; i <= n; ++i) {
            knoten.push_back(A[i]);
            index.push_back(i);
        }
    }
    teilBerechnen(knoten, index, nullptr, 0);

    // Every node from the inner to the outer surface, the inserted middles in place.
    std::vector<TSchicht*> sammlung;
    std::vector<int> sammlungIndex;
    sammlung.reserve(static_cast<size_t>(n) + 3);
    sammlungIndex.reserve(static_cast<size_t>(n) + 3);
    for (int i = 0; i <= n; ++i) {
        sammlung.push_back(A[i]);
        sammlungIndex.push_back(i);
        if (zone1 && mitte1.Eingefuegt && i == mitte1.m) {
            sammlung.push_back(mitte1.Knoten);
            sammlungIndex.push_back(-1);
        }
        if (zweiEbenen && zone2 && mitte2.Eingefuegt && i == mitte2.m) {
            sammlung.push_back(mitte2.Knoten);
            sammlungIndex.push_back(-1);
        }
    }

    TSchicht* erster = zone1 ? mitte1.Knoten : A[f];
    TSchicht* letzter = zone2 ? mitte2.Knoten : A[l];

    // Middle part: between the first and the last, both at saturation. Planes between
    // them are ordinary boundaries here.
    if (zweiEbenen) {
        const auto von = std::find(sammlung.begin(), sammlung.end(), erster) - sammlung.begin();
        const auto bis = std::find(sammlung.begin(), sammlung.end(), letzter) - sammlung.begin();
        if (von < bis && bis < static_cast<long>(sammlung.size())) {
            knoten.assign(sammlung.begin() + von, sammlung.begin() + bis + 1);
            index.assign(sammlungIndex.begin() + von, sammlungIndex.begin() + bis + 1);
            for (TSchicht* k : knoten) k->Dampfdruck[1] = k->Saettigungsdampfdruck[1];
            const bool teilen = zone2 && mitte2.Eingefuegt;
            teilBerechnen(knoten, index, teilen ? A[mitte2.m] : nullptr, mitte2.SdInnen);
        }
    }

    // Rates and the stage's duration: until the first of the two planes dries out.
    const double w1 = A[f]->Tauwassermenge[0]; // [kg/m2]
    const double r1 = erster->DiffStromAus[1] - erster->DiffStromEin[1]; // [kg/(m2 h)]
    double r2 = 0;                                                        // [kg/(m2 h)]
    double t1 = 0, d = 0;                                                 // [h]
    bool ersteTrocken = false, letzteTrocken = false;
    if (erster->DiffStromEin[1] + kEpsilon < erster->DiffStromAus[1]) {
        t1 = w1 / r1;
        d = t1;
        ersteTrocken = true;
    }
    if (zweiEbenen) {
        r2 = letzter->DiffStromAus[1] - letzter->DiffStromEin[1];
        if (letzter->DiffStromEin[1] + kEpsilon < letzter->DiffStromAus[1]) {
            const double t2 = A[l]->Tauwassermenge[0] / r2; // [h]
            if (d > 0 && t2 <= d) {
                letzteTrocken = true;
                ersteTrocken = t1 == t2;
                d = t2;
            } else if (!ersteTrocken) {
                // The first plane does not dry at all: the last one ends the stage, it
                // must not evaporate more than it holds.
                letzteTrocken = true;
                d = t2;
            }
        }
    }
    if (d <= 0) {
        d = t;
    } else if (d > t) {
        d = t;
        ersteTrocken = letzteTrocken = false;
    }
    t -= d;

    diffusion.Verdunstungsmenge += r1 * d;
    A[f]->VerdunstungsmengeEbene += r1 * d;
    if (zone1) A[f]->DiffStromAus[1] = mitte1.Knoten->DiffStromAus[1];
    if (zweiEbenen) {
        diffusion.Verdunstungsmenge += r2 * d;
        A[l]->VerdunstungsmengeEbene += r2 * d;
        if (zone2) A[l]->DiffStromAus[1] = mitte2.Knoten->DiffStromAus[1];
    }
    A[f]->DauerInnenEbene += d;
    A[l]->DauerAussenEbene += d;

    TSchichtFeld alle(static_cast<int>(sammlung.size()) - 1, 0, false);
    for (size_t i = 0; i < sammlung.size(); ++i) alle.Set(static_cast<int>(i), sammlung[i]);
    TauwasserBerechnen(alle, d, static_cast<int>(sammlung.size()) - 1, 1);
    kondensatAbziehen();

    auto nochNass = [&](int b, double rest) {
        A[b]->Tauwassermenge[1] += rest;
        if (A[b]->Tauebene[1] != 0) return;
        A[b]->Tauebene[1] = 1;
        ++diffusion.AnzahlTauebenen[1];
        ebeneVermerken(b);
    };
    if (!ersteTrocken) nochNass(f, w1 - r1 * d);
    if (zweiEbenen && !letzteTrocken) nochNass(l, A[l]->Tauwassermenge[0] - r2 * d);

    // All dry: the first plane's rate goes on for the rest of the period, so the amount
    // is what the period could dry out.
    if (diffusion.AnzahlTauebenen[1] == 0) {
        diffusion.Verdunstungsmenge += r1 * t;
        A[f]->VerdunstungsmengeEbene += r1 * t;
        A[f]->DauerInnenEbene += t;
        A[f]->DauerAussenEbene += t;
        t = 0;
    }
}

void TGlaserReferenz::TaupunktAusgabeAktualisieren(TSchichtFeld s, TKlima, int tauwasserInVerdunstung)
{
    TTaupunkt& tp = Taupunkt;
    tp.Init();
    if (tauwasserInVerdunstung != 0 && TauwasserInVerdunstung == 1) {
        tp.Fall = 1;
        return;
    }
    const int c = Diffusion.AnzahlTauebenen[0];
    if (c <= 0) {
        tp.Fall = 2;
        return;
    }
    if (c >= 3) {
        tp.Fall = 6;
        return;
    }
    tp.Anfang[0] = Diffusion.ErsteTauebene[0];
    if (c == 2) {
        tp.Fall = 4;
        tp.Anfang[1] = Diffusion.LetzteTauebene[0];
    }

    const double S = SdGesamt; // [m]
    for (int k = 0; k < c; ++k) {
        const int a = tp.Anfang[k];
        const TSchicht* sa = s[a];
        if (!sa) {
            // No such boundary: the record stays as Init left it for this plane.
            tp.Anfang[k] = -1;
            continue;
        }
        // The zone runs outwards over the following marked boundaries.
        int e = a;
        while (e + 1 < s.UpperBound() && s[e + 1] && s[e + 1]->Tauebene[0] != 0) ++e;
        const TSchicht* se = s[e];
        tp.Ende[k] = static_cast<int16_t>(e);
        tp.ZInnenT[k] = (S - sa->SdAussen) * 1.5;
        tp.ZAussenT[k] = se->SdAussen * 1.5;
        tp.gInnenT[k] = sa->DiffStromEin[0];
        tp.gAussenT[k] = se->DiffStromAus[0];
        tp.gInnenV[k] = sa->DiffStromEin[1];
        tp.gAussenV[k] = se->DiffStromAus[1];
        tp.DauerInnen[k] = sa->DauerInnenEbene;
        tp.DauerAussen[k] = sa->DauerAussenEbene;
        tp.TauwasserEbene[k] = sa->Tauwassermenge[0];
        if (e == a) {
            tp.Art[k] = 1;
            if (c == 1) tp.Fall = 3;
            tp.ZInnenV[k] = (S - sa->SdAussen) * 1.5;
            tp.ZAussenV[k] = sa->SdAussen * 1.5;
        } else {
            tp.Art[k] = 2;
            tp.Fall = c == 1 ? 5 : 7;
            tp.ZInnenV[k] = (S - sa->SdTauebene) * 1.5;
            tp.ZAussenV[k] = sa->SdTauebene * 1.5;
        }
        tp.pSattV[k] = sa->Saettigungsdampfdruck[1];
    }

    if (c == 2) {
        tp.ZZwischen = 1.5 * S - tp.ZInnenT[0] - tp.ZAussenT[1];
        // A plane evaporates as the last one only after the other has dried out.
        const bool ersteNieAussen = tp.DauerAussen[0] == 0;
        const bool zweiteNieInnen = tp.DauerInnen[1] == 0;
        if (ersteNieAussen && zweiteNieInnen) tp.ZuerstTrocken = 0;
        else if (ersteNieAussen) tp.ZuerstTrocken = 1;
        else if (zweiteNieInnen) tp.ZuerstTrocken = 2;
    }
}

void TGlaserReferenz::FeuchteBerechnen(TKlima k, double rsi, int tauwasserInVerdunstung)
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
    Teilungsmengen.assign(static_cast<size_t>(nD) + 1, 0.0);
    for (int teilung = nD; teilung >= 0; --teilung) {
        tauperiode(teilung);
        Teilungsmengen[static_cast<size_t>(teilung)] = Diffusion.Tauwassermenge;
        if (Diffusion.Tauwassermenge > 0 && Diffusion.Tauwassermenge >= groesste) {
            groesste = Diffusion.Tauwassermenge;
            gewaehlt = teilung;
        }
    }
    GewaehlteTeilung = gewaehlt;
    if (ErzwungeneTeilung >= 0) gewaehlt = ErzwungeneTeilung;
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
