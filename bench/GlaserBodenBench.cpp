// The floor of a Glaser proof against the project's: a plain computation on arrays that
// does only what a wall's proof strictly needs (layer resistances, boundary temperatures
// of both periods, their saturation pressures, the tangent construction of the thaw
// period, condensate, and the evaporation of the plane or zone), run in the same program
// on the same walls as the section's complete computation. The walls' layers have equal
// lower and upper diffusion resistance factors, so neither computation searches splits.
// On a shared machine the ratio of the two is taken from interleaved repetitions
// (--benchmark_repetitions=15 --benchmark_enable_random_interleaving=true): other work
// then falls on both alike, where two runs one after the other may differ by half.

#include "records/TEinfachBauteil.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double kRsi = 0.13, kRse = 0.04; // [m2 K/W]
constexpr double kN = 1.5e6;               // [m2 h Pa/kg per m]
constexpr double kEps = 6.7e-11;           // [kg/(m2 h)]

struct TLage {
    double d, lambda, mu; // [mm], [W/(m K)], [-]
};

// Plaster, n - 2 sheets of insulation making 120 mm, a tight board outside: a plane at the
// board's inner side for few sheets, a zone in front of it for many.
std::vector<TLage> Wand(int n)
{
    std::vector<TLage> w{{15, 0.7, 10}};
    for (int i = 0; i < n - 2; ++i) w.push_back({120.0 / (n - 2), 0.035, 1});
    w.push_back({20, 0.13, 100});
    return w;
}

TEinfachBauteil Bereich(const std::vector<TLage>& wand)
{
    TEinfachBauteil eb;
    for (const TLage& l : wand) {
        TBaustoff b;
        b.Schluessel.Datenbank = 1;
        b.Schluessel.Gruppe = 1;
        b.Dicke = l.d;
        b.Lambda = l.lambda;
        b.MuMin = b.MuMax = l.mu;
        eb.SchichtHinzufuegen(static_cast<short>(eb.AnzahlSchichten() - 1), &b);
    }
    return eb;
}

double Ps(double theta) // [Pa]
{
    return theta >= 0 ? 288.68 * std::pow(1.098 + theta / 100, 8.02) : 4.689 * std::pow(1.486 + theta / 100, 12.3);
}

// Lower hull of the points (x[j], y[j]), j = a..e, from a to e; ein/aus receive the
// flux densities arriving at and leaving each point [kg/(m2 h)].
struct THuelle {
    std::vector<int> h;
    void Bauen(const double* x, const double* y, int a, int e, double* ein, double* aus)
    {
        h.clear();
        for (int j = a; j <= e; ++j) {
            while (h.size() >= 2) {
                const int p = h[h.size() - 2], q = h.back();
                if ((x[q] - x[p]) * (y[j] - y[p]) - (y[q] - y[p]) * (x[j] - x[p]) > 0) break;
                h.pop_back();
            }
            h.push_back(j);
        }
        for (size_t k = 0; k + 1 < h.size(); ++k) {
            const int p = h[k], q = h[k + 1];
            const double g = (y[p] - y[q]) / ((x[q] - x[p]) * kN);
            aus[p] = g;
            for (int j = p + 1; j < q; ++j) ein[j] = aus[j] = g;
            ein[q] = g;
        }
    }
};

struct TBoden {
    // Working arrays, kept from one call to the next.
    std::vector<double> r, tT, tV, pT, pV, x, yT, yV, ein, aus, xs, xo, yo;
    THuelle huelle;

    // Condensate and evaporation of the wall in the standard climate [kg/m2].
    std::pair<double, double> Rechnen(const std::vector<TLage>& wand)
    {
        const TKlima k;
        const int n = static_cast<int>(wand.size());
        const size_t m = static_cast<size_t>(n) + 1;
        r.resize(m);
        tT.resize(m);
        tV.resize(m);
        pT.resize(m);
        pV.resize(m);
        x.resize(m + 1);
        yT.resize(m + 1);
        yV.resize(m + 1);
        ein.resize(m + 1);
        aus.resize(m + 1);
        double rt = kRsi + kRse; // [m2 K/W]
        for (int i = 0; i < n; ++i) rt += r[i] = 0.001 * wand[i].d / wand[i].lambda;
        const double u = 1 / rt;
        const double qT = (k.ThetaInnenTau - k.ThetaAussenTau) * u;                         // [W/m2]
        const double qV = (k.ThetaInnenVerdunstung - k.ThetaOberflaecheVerdunstung) / (rt - kRse); // [W/m2]
        tT[0] = k.ThetaInnenTau - kRsi * qT;
        tV[0] = k.ThetaInnenVerdunstung - kRsi * qV;
        for (int i = 0; i < n; ++i) {
            tT[i + 1] = tT[i] - r[i] * qT;
            tV[i + 1] = tV[i] - r[i] * qV;
        }
        tV[n] = k.ThetaOberflaecheVerdunstung;
        // Saturation pressures, a repeated temperature taking the one before.
        for (auto [t, p] : {std::pair{&tT, &pT}, std::pair{&tV, &pV}})
            for (size_t j = 0; j < m; ++j) (*p)[j] = j > 0 && (*t)[j] == (*t)[j - 1] ? (*p)[j - 1] : Ps((*t)[j]);
        const double psI = Ps(k.ThetaInnenTau), psIV = Ps(k.ThetaInnenVerdunstung);
        const double psEV = k.ThetaAussenVerdunstung == k.ThetaInnenVerdunstung ? psIV : Ps(k.ThetaAussenVerdunstung);
        const double psE = Ps(k.ThetaAussenTau);

        // Thaw period: the tangent construction over s_d.
        x[0] = 0;
        for (int i = 0; i < n; ++i) x[i + 1] = x[i] + 0.001 * wand[i].d * wand[i].mu;
        for (size_t j = 0; j < m; ++j) yT[j] = pT[j];
        yT[0] = std::min(k.PhiInnenTau * psI, pT[0]);
        yT[n] = std::min(k.PhiAussenTau * psE, pT[n]);
        huelle.Bauen(x.data(), yT.data(), 0, n, ein.data(), aus.data());
        double tauwasser = 0; // [kg/m2]
        int f = -1, l = -1;   // first and last boundary of the plane or zone
        for (int j = 1; j < n; ++j)
            if (ein[j] > aus[j] + kEps) {
                tauwasser += k.DauerTau * (ein[j] - aus[j]);
                if (f < 0) f = j;
                l = j;
            }
        if (f < 0) return {tauwasser, 0.0};

        // Evaporation period: the plane, or the zone's middle, held at saturation.
        double xm = x[f], pm = pV[f]; // [m], [Pa]
        int mInnen = f, mAussen = f;  // the parts end and start at these boundaries
        if (l > f) {
            xm = (x[f] + x[l]) / 2;
            int j = f;
            while (x[j + 1] < xm) ++j;
            const double anteil = (xm - x[j]) / (x[j + 1] - x[j]);
            pm = Ps(tV[j] + anteil * (tV[j + 1] - tV[j]));
            mInnen = j;
            mAussen = j + 1;
        }
        // Inner part: boundaries 0 .. mInnen and the middle; outer part: the middle, mAussen .. n.
        for (int j = 0; j <= mInnen; ++j) yV[j] = pV[j];
        yV[0] = std::min(k.PhiInnenVerdunstung * psIV, pV[0]);
        const int ei = mInnen + (l > f ? 1 : 0); // index of the middle in the inner part
        double* xi = x.data();
        if (l > f) { // the inner part's positions with the middle inserted
            xs.assign(x.begin(), x.begin() + mInnen + 1);
            xs.push_back(xm);
            xi = xs.data();
        }
        yV[ei] = pm;
        huelle.Bauen(xi, yV.data(), 0, ei, ein.data(), aus.data());
        const double gEin = ein[ei]; // [kg/(m2 h)]
        double formt = 0;           // condensate forming in the parts [kg/m2]
        for (int j = 1; j < ei; ++j)
            if (ein[j] > aus[j] + kEps) formt += k.DauerVerdunstung * (ein[j] - aus[j]);
        // The outer part from the middle.
        const int a = mAussen - (l > f ? 1 : 0);
        xo.assign(x.begin(), x.end());
        yo.resize(m + 1);
        for (int j = mAussen; j <= n; ++j) yo[j] = pV[j];
        yo[n] = std::min(k.PhiAussenVerdunstung * psEV, pV[n]);
        xo[a] = xm;
        yo[a] = pm;
        huelle.Bauen(xo.data(), yo.data(), a, n, ein.data(), aus.data());
        const double gAus = aus[a];
        for (int j = a + 1; j < n; ++j)
            if (ein[j] > aus[j] + kEps) formt += k.DauerVerdunstung * (ein[j] - aus[j]);
        // One plane: whether or not it dries out, its rate runs through the period.
        return {tauwasser, (gAus - gEin) * k.DauerVerdunstung - formt};
    }
};

void BM_GlaserBoden(benchmark::State& state)
{
    const std::vector<TLage> wand = Wand(static_cast<int>(state.range(0)));
    TBoden boden;
    for (auto _ : state) {
        const std::pair<double, double> e = boden.Rechnen(wand);
        benchmark::DoNotOptimize(e);
    }
}

void BM_GlaserProjekt(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const std::vector<TLage> wand = Wand(n);
    TEinfachBauteil eb = Bereich(wand);
    const TTemperatur temperaturen;
    const TKlima klima;
    const TBerechnungsvorgaben v{.UWert = {.Rsi = kRsi, .Rse = kRse}};
    eb.Berechnungen(klima, temperaturen, v);
    // Both give the same amounts, and one plane or zone.
    TBoden boden;
    const auto [tw, vd] = boden.Rechnen(wand);
    const auto nah = [](double a, double b) { return std::abs(a - b) <= 1e-12 * std::max(std::abs(a), std::abs(b)); };
    if (eb.Diffusion.AnzahlTauebenen[0] != 1 || !(tw > 0) || !nah(tw, eb.Diffusion.Tauwassermenge) ||
        !nah(vd, eb.Diffusion.Verdunstungsmenge)) {
        state.SkipWithError(("the floor and the project differ: " + std::to_string(tw) + " / " +
                             std::to_string(eb.Diffusion.Tauwassermenge) + ", " + std::to_string(vd) + " / " +
                             std::to_string(eb.Diffusion.Verdunstungsmenge))
                                .c_str());
        return;
    }
    for (auto _ : state) {
        // What the proof takes: the U-value, the boundary temperatures, the proof.
        eb.k_wertBerechnen(v.UWert);
        eb.TemperaturSchichten(klima, kRsi, kRse, 0);
        eb.FeuchteBerechnen(klima, kRsi, 0);
        const double verdunstung = eb.Diffusion.Verdunstungsmenge;
        benchmark::DoNotOptimize(verdunstung);
    }
    state.SetLabel("case " + std::to_string(eb.Taupunkt.Fall));
}

BENCHMARK(BM_GlaserBoden)->Arg(4)->Arg(64);
BENCHMARK(BM_GlaserProjekt)->Arg(4)->Arg(64);

} // namespace
