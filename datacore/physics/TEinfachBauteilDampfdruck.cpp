// The vapour pressure curve of one period over a layer array, its condensation planes
// and zones, and the condensate they collect. The array's entry i is the inner boundary
// of layer i; entry n ends the array (the outer surface, or the node ending a part).
// The curve under the saturation limit is the lower convex hull of the boundary points
// over s_d: the tightest line from the inner to the outer pressure that touches the
// saturation pressures only from below, built in one pass.

#include "GlaserKonstanten.h"
#include "records/TEinfachBauteil.h"

#include <algorithm>
#include <vector>

using glaser::kEpsilon;
using glaser::kN;
using glaser::SdWirksam;

namespace {

bool Vollstaendig(const TSchichtFeld& s, int n)
{
    if (n < 0) return false;
    for (int i = 0; i <= n; ++i)
        if (!s[i]) return false;
    return true;
}

// Vapour pressures and flux densities of period p under the saturation limit. A group's
// limit is its lowest saturation pressure; at the two ends the given pressure, held at
// the saturation of a boundary that no s_d separates from it.
// Clears the period's condensate and marks on the way and returns the array's s_d [m];
// without s_d no curve is drawn.
double KurveUnterSaettigung(glaser::TArbeit& w, TSchicht* const* s, int n, int p)
{
    std::vector<glaser::TGruppe>& gruppen = w.Gruppen;
    std::vector<int>& huelle = w.Huelle;
    gruppen.clear();
    huelle.clear();

    // The pressure a boundary may take at most [Pa]: the ends keep theirs.
    auto grenze = [&](int j) { return j == 0 || j == n ? s[j]->Dampfdruck[p] : s[j]->Saettigungsdampfdruck[p]; };
    double x = 0; // [m]
    for (int j = 0; j <= n;) {
        glaser::TGruppe g{x, grenze(j), j, j};
        s[j]->Tauwassermenge[p] = 0;
        s[j]->Tauebene[p] = 0;
        while (g.letzte < n && !(s[g.letzte]->SdSchicht > 0)) {
            ++g.letzte;
            g.y = std::min(g.y, grenze(g.letzte));
            s[g.letzte]->Tauwassermenge[p] = 0;
            s[g.letzte]->Tauebene[p] = 0;
        }
        // The layers with s_d in their order: the same sum as SdWirksam over all of them.
        if (g.letzte < n) x += s[g.letzte]->SdSchicht;
        j = g.letzte + 1;

        // Lower hull: the last point stays only where it lies below the line from its
        // predecessor to the new point.
        while (huelle.size() >= 2) {
            const glaser::TGruppe& a = gruppen[static_cast<size_t>(huelle[huelle.size() - 2])];
            const glaser::TGruppe& b = gruppen[static_cast<size_t>(huelle.back())];
            if ((b.x - a.x) * (g.y - a.y) - (b.y - a.y) * (g.x - a.x) > 0) break;
            huelle.pop_back();
        }
        huelle.push_back(static_cast<int>(gruppen.size()));
        gruppen.push_back(g);
    }
    if (!(x > 0)) return x;

    auto P = [&](int j) -> double& { return s[j]->Dampfdruck[p]; };
    double gEin = 0; // flux density arriving at the group [kg/(m2 h)]
    for (size_t h = 0; h + 1 < huelle.size(); ++h) {
        const auto u = static_cast<size_t>(huelle[h]), v = static_cast<size_t>(huelle[h + 1]);
        const double steigung = (gruppen[u].y - gruppen[v].y) / (gruppen[v].x - gruppen[u].x); // [Pa/m]
        const double g = steigung / kN;                                                           // [kg/(m2 h)]
        if (h == 0) gEin = g; // the inner group passes on what leaves it
        for (size_t q = u; q < v; ++q) {
            const glaser::TGruppe& gr = gruppen[q];
            const double pq = q == u ? gr.y : gruppen[u].y - steigung * (gr.x - gruppen[u].x); // [Pa]
            for (int j = gr.erste; j <= gr.letzte; ++j) {
                if (j > 0) {
                    P(j) = pq;
                    s[j]->DiffStromEin[p] = gEin;
                }
                s[j]->DiffStromAus[p] = j == gr.letzte ? g : gEin;
            }
            gEin = g;
        }
    }
    const glaser::TGruppe& ende = gruppen.back();
    for (int j = ende.erste; j <= n; ++j) {
        if (j < n) {
            P(j) = ende.y;
            s[j]->DiffStromAus[p] = gEin;
        }
        if (j > 0) s[j]->DiffStromEin[p] = gEin;
    }
    return x;
}

} // namespace

TSchicht* const* glaser::Zeiger(TArbeit& w, const TSchichtFeld& s, int n)
{
    if (!Vollstaendig(s, n)) return nullptr;
    w.Zeiger.resize(static_cast<size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) w.Zeiger[static_cast<size_t>(i)] = s[i];
    return w.Zeiger.data();
}

double glaser::Kurve(TArbeit& w, TSchicht* const* s, int n, int p, int limit)
{
    if (!(limit == 0 && p == 1)) return KurveUnterSaettigung(w, s, n, p);

    double S = 0; // [m]
    for (int j = 0; j <= n; ++j) {
        if (j < n) S += SdWirksam(s[j]->SdSchicht);
        s[j]->Tauwassermenge[p] = 0;
        s[j]->Tauebene[p] = 0;
    }
    if (!(S > 0)) return S;

    // The plain line between the two ends; layers without s_d pass the flux on.
    auto P = [&](int j) -> double& { return s[j]->Dampfdruck[p]; };
    auto Ein = [&](int j) -> double& { return s[j]->DiffStromEin[p]; };
    auto Aus = [&](int j) -> double& { return s[j]->DiffStromAus[p]; };
    auto Sd = [&](int j) { return SdWirksam(s[j]->SdSchicht); };

    const double pIn = P(0), pOut = P(n); // [Pa]
    double x = S;                         // s_d from boundary j to the end [m]
    for (int j = 1; j < n; ++j) {
        x -= Sd(j - 1);
        P(j) = x * (pIn - pOut) / S + pOut;
    }
    const double g = (pIn - pOut) / (S * kN); // [kg/(m2 h)]
    Aus(0) = g;
    for (int j = 1; j < n; ++j) {
        Ein(j) = Sd(j - 1) > 0 ? (P(j - 1) - P(j)) / (Sd(j - 1) * kN) : Aus(j - 1);
        Aus(j) = Sd(j) > 0 ? (P(j) - P(j + 1)) / (Sd(j) * kN) : Ein(j);
    }
    Ein(n) = Aus(n - 1);
    return S;
}

void glaser::Taupunkte(TArbeit& w, TSchicht* const* s, int n, TEbenen ebenen, int p, int limit)
{
    TaupunkteMitTauwasser(w, s, n, ebenen, p, limit, nullptr);
}

double glaser::TaupunkteMitTauwasser(TArbeit& w, TSchicht* const* s, int n, TEbenen ebenen, int p, int limit,
                                     const double* dauer)
{
    const double S = Kurve(w, s, n, p, limit); // [m]
    s[0]->Tauebene[p] = 0;
    ebenen.Anzahl = 0;
    ebenen.Erste = -1;
    ebenen.Letzte = -1;
    // Without s_d there is no curve, and the flux densities are not this period's.
    if (!(S > 0)) return 0;

    double summe = s[0]->Tauwassermenge[p]; // [kg/m2]
    int f = 0;                              // first boundary of the last plane or zone
    for (int i = 1; i < n; ++i) {
        TSchicht& b = *s[i];
        if (!(b.DiffStromEin[p] > b.DiffStromAus[p] + kEpsilon)) {
            // Tauwasser() of an unmarked boundary
            if (dauer) summe += b.Tauwassermenge[p] = 0.0;
            continue;
        }
        if (s[i - 1]->Tauebene[p] != 0) {
            // Next to a marked boundary: the zone grows, its middle moves.
            b.Tauebene[p] = -1;
            s[f]->SdTauebene = (s[f]->SdAussen + b.SdAussen) / 2;
        } else {
            f = i;
            if (ebenen.Anzahl == 0) ebenen.Erste = static_cast<int16_t>(i);
            ebenen.Letzte = static_cast<int16_t>(i);
            b.Tauebene[p] = 1;
            b.SdTauebene = b.SdAussen;
            ++ebenen.Anzahl;
        }
        if (dauer) summe += b.Tauwassermenge[p] = *dauer * (b.DiffStromEin[p] - b.DiffStromAus[p]);
    }
    return summe;
}

void glaser::Tauwasser(TSchicht* const* s, double dauer, int n, int p)
{
    for (int i = 1; i < n; ++i) {
        TSchicht* b = s[i];
        if (!b) continue;
        b->Tauwassermenge[p] = b->Tauebene[p] != 0 ? dauer * (b->DiffStromEin[p] - b->DiffStromAus[p]) : 0.0;
    }
}

void TEinfachBauteil::DampfdruckKurveBerechnen(TSchichtFeld& s, int n, int p, int limit)
{
    glaser::TArbeit& w = glaser::Arbeit();
    TSchicht* const* z = glaser::Zeiger(w, s, n);
    if (p < 0 || p > 1 || !z) return;
    glaser::Kurve(w, z, n, p, limit);
}

void TEinfachBauteil::TaupunkteBerechnen(TSchichtFeld& s, short n, TDiffusion& diffusion, int p, int limit)
{
    glaser::TArbeit& w = glaser::Arbeit();
    TSchicht* const* z = glaser::Zeiger(w, s, n);
    if (p < 0 || p > 1 || !z) return;
    glaser::Taupunkte(w, z, n, {diffusion.AnzahlTauebenen[p], diffusion.ErsteTauebene[p], diffusion.LetzteTauebene[p]},
                      p, limit);
}

void TEinfachBauteil::TauwasserBerechnen(TSchichtFeld& s, double dauer, int n, int p)
{
    if (p < 0 || p > 1) return;
    glaser::TArbeit& w = glaser::Arbeit();
    w.Zeiger.resize(n > 0 ? static_cast<size_t>(n) : 0);
    for (int i = 1; i < n; ++i) w.Zeiger[static_cast<size_t>(i)] = s[i];
    glaser::Tauwasser(w.Zeiger.data(), dauer, n, p);
}
