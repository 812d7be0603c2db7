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
    // Boundaries that no s_d separates form a group at one position. Every boundary keeps
    // its group's position; the hull's points are groups with their limit and boundaries.
    // At most one point per boundary: the buffers grow once and are then written in place.
    const auto platz = static_cast<size_t>(n) + 1;
    if (w.Orte.size() < platz) w.Orte.resize(platz);
    if (w.Huelle.size() < platz) w.Huelle.resize(platz);
    double* const orte = w.Orte.data(); // [m]
    glaser::TGruppe* const huelle = w.Huelle.data();
    int ecken = 0;

    double x = 0; // [m]
    // The hull's last point, kept at hand: it is the one each new point tests.
    double cx = 0, cy = 0; // [m], [Pa]
    for (int j = 0; j <= n;) {
        // The pressure a boundary may take at most [Pa]: the ends keep theirs.
        TSchicht* b = s[j];
        double y = j == 0 || j == n ? b->Dampfdruck[p] : b->Saettigungsdampfdruck[p]; // [Pa]
        const double xg = x;                                                              // [m]
        const int erste = j;
        for (;;) {
            b->Tauwassermenge[p] = 0;
            b->Tauebene[p] = 0;
            orte[j] = xg;
            if (j == n) break;
            // The layers with s_d in their order: the same sum as SdWirksam over all of them.
            const double sd = b->SdSchicht; // [m]
            if (sd > 0) {
                x += sd;
                break;
            }
            b = s[++j];
            y = std::min(y, j == n ? b->Dampfdruck[p] : b->Saettigungsdampfdruck[p]);
        }

        // Lower hull: the last point stays only where it lies below the line from its
        // predecessor to the new point.
        while (ecken >= 2) {
            const glaser::TGruppe& a = huelle[ecken - 2];
            if ((cx - a.x) * (y - a.y) - (cy - a.y) * (xg - a.x) > 0) break;
            cx = a.x;
            cy = a.y;
            --ecken;
        }
        huelle[ecken++] = {xg, y, erste, j};
        cx = xg;
        cy = y;
        ++j;
    }
    w.Ecken = ecken;
    if (!(x > 0)) return x;

    // Along each edge of the hull: its first group at its own limit, taking in the flux of
    // the edge before; the boundaries behind it on the edge's line with its flux.
    double gEin = 0; // flux density arriving at the group [kg/(m2 h)]
    for (int h = 0; h + 1 < ecken; ++h) {
        const glaser::TGruppe u = huelle[h];
        const double steigung = (u.y - huelle[h + 1].y) / (huelle[h + 1].x - u.x); // [Pa/m]
        const double g = steigung / kN;                                              // [kg/(m2 h)]
        if (h == 0) gEin = g; // the inner group passes on what leaves it
        for (int j = u.erste; j <= u.letzte; ++j) {
            TSchicht& b = *s[j];
            if (j > 0) {
                b.Dampfdruck[p] = u.y;
                b.DiffStromEin[p] = gEin;
            }
            b.DiffStromAus[p] = j == u.letzte ? g : gEin;
        }
        for (int j = u.letzte + 1, bis = huelle[h + 1].erste; j < bis; ++j) {
            TSchicht& b = *s[j];
            b.Dampfdruck[p] = u.y - steigung * (orte[j] - u.x);
            b.DiffStromEin[p] = g;
            b.DiffStromAus[p] = g;
        }
        gEin = g;
    }
    const glaser::TGruppe ende = huelle[ecken - 1];
    for (int j = ende.erste; j <= n; ++j) {
        TSchicht& b = *s[j];
        if (j < n) {
            b.Dampfdruck[p] = ende.y;
            b.DiffStromAus[p] = gEin;
        }
        if (j > 0) b.DiffStromEin[p] = gEin;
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

double glaser::TaupunkteMitTauwasser(TArbeit& w, TSchicht* const* s, int n, const TEbenen& ebenen, int p, int limit,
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
    auto pruefen = [&](int i) {
        TSchicht& b = *s[i];
        if (!(b.DiffStromEin[p] > b.DiffStromAus[p] + kEpsilon)) {
            // Tauwasser() of an unmarked boundary
            if (dauer) summe += b.Tauwassermenge[p] = 0.0;
            return;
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
    };
    if (!(limit == 0 && p == 1)) {
        // Under the saturation limit the flux densities differ only at the hull's inner
        // corners, at the last boundary of their group: nothing condenses elsewhere, and the
        // curve has cleared the condensate there already (adding +0 leaves the sum as it is).
        for (int h = 1; h + 1 < w.Ecken; ++h) pruefen(w.Huelle[static_cast<size_t>(h)].letzte);
    } else {
        for (int i = 1; i < n; ++i) pruefen(i);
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
