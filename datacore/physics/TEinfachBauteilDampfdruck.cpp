// The vapour pressure curve of one period over a layer array, its condensation planes
// and zones, and the condensate they collect. The array's entry i is the inner boundary
// of layer i; entry n ends the array (the outer surface, or the node ending a part).

#include "GlaserKonstanten.h"
#include "physics/TEinfachBauteil.h"

#include <algorithm>

using glaser::kEpsilon;
using glaser::kN;

namespace {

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

} // namespace

void TEinfachBauteil::DampfdruckKurveBerechnen(TSchichtFeld& s, int n, int p, int limit)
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
    // ping-pong, a real section needs a handful of passes.
    const int maxDurchlaeufe = std::max(glaser::kMinDurchlaeufe, 100 * (n + 2) * (n + 2));
    for (int durchlauf = 0; durchlauf < maxDurchlaeufe; ++durchlauf) {
        if (pIn < pOut) {
            // Vapour flows inwards: search from the outside.
            int i = -1;
            for (int j = n - 1; j >= 1; --j)
                if (Aus(j) - kEpsilon > Ein(j)) {
                    i = j;
                    break;
                }
            if (i < 0) break;
            int k = -1;
            for (int j = i - 1; j >= 0; --j)
                if (Ein(j) > Aus(j) + kEpsilon) {
                    k = j;
                    break;
                }
            if (k < 0) break;
            const double summe = SdSumme(s, k, i); // [m]
            if (!(summe > 0)) break;
            const double steigung = (P(k) - P(i + 1)) / summe; // [Pa/m]
            const double g = steigung / kN;                    // [kg/(m2 h)]
            Aus(k) = g;
            for (int j = k + 1; j <= i; ++j) {
                P(j) = P(j - 1) - steigung * Sd(j - 1);
                Ein(j) = Aus(j) = g;
            }
            Ein(i + 1) = g;
        } else {
            int i = -1;
            for (int j = 1; j < n; ++j)
                if (Ein(j) < Aus(j) - kEpsilon) {
                    i = j;
                    break;
                }
            if (i < 0) break;
            int r = -1;
            for (int j = i + 1; j <= n; ++j)
                if (Ein(j) > Aus(j) + kEpsilon) {
                    r = j;
                    break;
                }
            if (r < 0) break;
            const double summe = SdSumme(s, i - 1, r - 1); // [m]
            if (!(summe > 0)) break;
            const double steigung = (P(i - 1) - P(r)) / summe; // [Pa/m]
            const double g = steigung / kN;                    // [kg/(m2 h)]
            Aus(i - 1) = g;
            for (int j = r - 1; j >= i; --j) {
                P(j) = P(j + 1) + steigung * Sd(j);
                Ein(j) = Aus(j) = g;
            }
            Ein(r) = g;
        }
    }
}

void TEinfachBauteil::TaupunkteBerechnen(TSchichtFeld& s, short n, TDiffusion& diffusion, int p, int limit)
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

void TEinfachBauteil::TauwasserBerechnen(TSchichtFeld& s, double dauer, int n, int p)
{
    if (p < 0 || p > 1) return;
    for (int i = 1; i < n; ++i) {
        TSchicht* b = s[i];
        if (!b) continue;
        b->Tauwassermenge[p] = b->Tauebene[p] != 0 ? dauer * (b->DiffStromEin[p] - b->DiffStromAus[p]) : 0.0;
    }
}
