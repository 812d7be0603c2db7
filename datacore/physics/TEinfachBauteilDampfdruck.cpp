// The vapour pressure curve of one period over a layer array, its condensation planes
// and zones, and the condensate they collect. The array's entry i is the inner boundary
// of layer i; entry n ends the array (the outer surface, or the node ending a part).
// The curve under the saturation limit is in Dampfdruckkurve.h; here the plain line of
// the evaporation period without it, and the calls by period.

#include "Dampfdruckkurve.h"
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
    if (!(limit == 0 && p == 1)) return p == 0 ? KurveUnterSaettigung<0>(w, s, n) : KurveUnterSaettigung<1>(w, s, n);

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
    if (p == 0) return TaupunkteUnterSaettigung<0>(w, s, n, ebenen, dauer);
    if (limit != 0) return TaupunkteUnterSaettigung<1>(w, s, n, ebenen, dauer);

    // The evaporation period without the limit: the plain line, on which any boundary
    // may collect.
    const double S = Kurve(w, s, n, p, limit); // [m]
    EbenenLeeren(s, p, ebenen);
    // Without s_d there is no curve, and the flux densities are not this period's.
    if (!(S > 0)) return 0;

    double summe = s[0]->Tauwassermenge[p]; // [kg/m2]
    int f = 0;                              // first boundary of the last plane or zone
    for (int i = 1; i < n; ++i) EbeneMarkieren(s, i, p, ebenen, dauer, f, summe);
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
