#pragma once
// The vapour pressure curve of one period under the saturation limit and its planes, for
// the period known where it is called: the proof's set-up and the evaporation stage take
// it inline, so that a section of few layers pays no calls and no period index per field.
// The array's entry i is the inner boundary of layer i; entry n ends the array (the outer
// surface, or the node ending a part). The curve under the saturation limit is the lower
// convex hull of the boundary points over s_d: the tightest line from the inner to the
// outer pressure that touches the saturation pressures only from below, built in one pass.

#include "GlaserKonstanten.h"
#include "records/TSchicht.h"

#include <algorithm>

namespace glaser {

// Vapour pressures and flux densities of period p under the saturation limit. A group's
// limit is its lowest saturation pressure; at the two ends the given pressure, held at
// the saturation of a boundary that no s_d separates from it.
// Clears the period's condensate and marks on the way and returns the array's s_d [m];
// without s_d no curve is drawn.
template <int p> double KurveUnterSaettigung(TArbeit& w, TSchicht* const* s, int n)
{
    // Boundaries that no s_d separates form a group at one position. Every boundary keeps
    // its group's position; the hull's points are groups with their limit and boundaries.
    // At most one point per boundary: the buffers grow once, together, and are then
    // written in place.
    const auto platz = static_cast<size_t>(n) + 1;
    if (w.Orte.size() < platz) {
        w.Orte.resize(platz);
        w.Huelle.resize(platz);
    }
    double* const orte = w.Orte.data(); // [m]
    TGruppe* const huelle = w.Huelle.data();
    int ecken = 0;

    double x = 0; // [m]
    // The hull's last point, kept at hand: it is the one each new point tests.
    double cx = 0, cy = 0; // [m], [Pa]
    if (n < 0) {
        w.Ecken = 0;
        return x;
    }
    int j = 0;
    TSchicht* b = s[0];
    // The pressure a boundary may take at most [Pa]: the ends keep theirs.
    double y = b->Dampfdruck[p]; // [Pa]
    for (;;) {
        const double xg = x; // [m]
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
            const TGruppe& a = huelle[ecken - 2];
            if ((cx - a.x) * (y - a.y) - (cy - a.y) * (xg - a.x) > 0) break;
            cx = a.x;
            cy = a.y;
            --ecken;
        }
        huelle[ecken++] = {xg, y, erste, j};
        cx = xg;
        cy = y;
        if (j == n) break;
        b = s[++j];
        y = j == n ? b->Dampfdruck[p] : b->Saettigungsdampfdruck[p];
    }
    w.Ecken = ecken;
    if (!(x > 0)) return x;

    // Along each edge of the hull: its first group at its own limit, taking in the flux of
    // the edge before; the boundaries behind it on the edge's line with its flux.
    double gEin = 0; // flux density arriving at the group [kg/(m2 h)]
    for (int h = 0; h + 1 < ecken; ++h) {
        const TGruppe u = huelle[h];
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
    const TGruppe ende = huelle[ecken - 1];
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

// No plane or zone of period p yet: the inner surface unmarked, the count and bounds cleared.
inline void EbenenLeeren(TSchicht* const* s, int p, const TEbenen& ebenen)
{
    s[0]->Tauebene[p] = 0;
    ebenen.Anzahl = 0;
    ebenen.Erste = -1;
    ebenen.Letzte = -1;
}

// Boundary i of period p as a plane or part of a zone, where more vapour arrives than leaves:
// a plane of its own, or next to a marked boundary the zone of that plane grown, its middle
// moved; with dauer [h] its condensate added to summe [kg/m2]. f is the first boundary of
// the last plane or zone.
inline void EbeneMarkieren(TSchicht* const* s, int i, int p, const TEbenen& ebenen, const double* dauer, int& f,
                           double& summe)
{
    TSchicht& b = *s[i];
    if (!(b.DiffStromEin[p] > b.DiffStromAus[p] + kEpsilon)) {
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
}

// The curve of period p under the saturation limit, then its planes and zones, and with
// dauer [h] their condensate: TaupunkteMitTauwasser for a curve with the limit on.
template <int p>
double TaupunkteUnterSaettigung(TArbeit& w, TSchicht* const* s, int n, const TEbenen& ebenen, const double* dauer)
{
    const double S = KurveUnterSaettigung<p>(w, s, n); // [m]
    EbenenLeeren(s, p, ebenen);
    // Without s_d there is no curve, and the flux densities are not this period's.
    if (!(S > 0)) return 0;

    double summe = s[0]->Tauwassermenge[p]; // [kg/m2]
    int f = 0;                              // first boundary of the last plane or zone
    // The flux densities differ only at the hull's inner corners, at the last boundary of
    // their group: nothing condenses elsewhere, and the curve has cleared the condensate
    // there already (adding +0 leaves the sum as it is).
    const TGruppe* const huelle = w.Huelle.data();
    for (int h = 1, ecken = w.Ecken; h + 1 < ecken; ++h) EbeneMarkieren(s, huelle[h].letzte, p, ebenen, dauer, f, summe);
    return summe;
}

} // namespace glaser
