// The floor of a section's complete computation against the project's, as the windows call
// it (TEinfachBauteil::Berechnungen: U-value, boundary temperatures, the temperature
// profile, the Glaser proof and the surface condensate): a plain computation on arrays that
// does only what those results strictly need (layer resistances and the U-value, the
// corner temperature, boundary temperatures of both periods and the three cases of the
// profile, the saturation pressures with none computed twice for one temperature, the room
// air's dew point and the limit of the U-value it sets, the tangent construction of the
// thaw period, condensate, the evaporation of the plane or zone, and the condensate on the
// inner surface and in the corner), run in the same program on the same walls. The walls' layers have equal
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

// What both compute, to compare them.
struct TErgebnis {
    double U = 0, ThetaEcke = 0, UMax = 0;             // [W/(m2 K)], [°C], [W/(m2 K)]
    double Tauwasser = 0, Verdunstung = 0;             // [kg/m2]
    double Oberflaeche = 0, Ecke = 0;                  // surface condensate [kg/m2]
    double VerlaufInnen[3] = {}, VerlaufAussen[3] = {}; // the profile at the two surfaces [°C]
};

struct TBoden {
    // Working arrays, kept from one call to the next.
    std::vector<double> r, tT, tV, pT, pV, x, yT, yV, ein, aus, xs, xo, yo, verlauf;
    THuelle huelle;
    TErgebnis e;
    const TKlima k;       // the standard climate
    const TTemperatur t;  // the standard temperatures of the profile

    // The section's results in the standard climate and the standard temperatures.
    [[gnu::noinline]] const TErgebnis& Rechnen(const std::vector<TLage>& wand) // one call, to count it alone
    {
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
        e.U = u;
        const double dT = k.ThetaInnenTau - k.ThetaAussenTau; // [K]
        if (k.Eckformel == 0) e.ThetaEcke = k.ThetaInnenTau - 0.27 * u * dT;
        else e.ThetaEcke = k.ThetaInnenTau - dT / (rt - kRse - kRsi + 3 * kRsi) * 3 * kRsi;
        const double qT = dT * u;                                                            // [W/m2]
        const double qV = (k.ThetaInnenVerdunstung - k.ThetaOberflaecheVerdunstung) / (rt - kRse); // [W/m2]
        tT[0] = k.ThetaInnenTau - kRsi * qT;
        tV[0] = k.ThetaInnenVerdunstung - kRsi * qV;
        for (int i = 0; i < n; ++i) {
            tT[i + 1] = tT[i] - r[i] * qT;
            tV[i + 1] = tV[i] - r[i] * qV;
        }
        tV[n] = k.ThetaOberflaecheVerdunstung;
        // The temperature profile: winter, summer light and dark.
        verlauf.resize(3 * m);
        const double qW[3] = {(t.TInnenWinter - t.TAussenWinter) * u, (t.TInnenSommer - t.TOberflaecheHell) / (rt - kRse),
                              (t.TInnenSommer - t.TOberflaecheDunkel) / (rt - kRse)}; // [W/m2]
        for (int f = 0; f < 3; ++f) {
            double* v = verlauf.data() + f * m;
            v[0] = (f == 0 ? t.TInnenWinter : t.TInnenSommer) - kRsi * qW[f];
            for (int i = 1; i < n; ++i) v[i] = v[i - 1] - r[i - 1] * qW[f];
            e.VerlaufInnen[f] = v[0];
        }
        e.VerlaufAussen[0] = t.TAussenWinter + kRse * qW[0];
        e.VerlaufAussen[1] = t.TOberflaecheHell;
        e.VerlaufAussen[2] = t.TOberflaecheDunkel;
        // Saturation pressures, none twice for one temperature: the air's, and the
        // boundaries', a temperature equal to the one before or to the room air's taking
        // that pressure.
        const double psI = Ps(k.ThetaInnenTau), psIV = Ps(k.ThetaInnenVerdunstung);
        const double psEV = k.ThetaAussenVerdunstung == k.ThetaInnenVerdunstung ? psIV : Ps(k.ThetaAussenVerdunstung);
        const double psE = Ps(k.ThetaAussenTau);
        const double psC = Ps(e.ThetaEcke);
        for (size_t j = 0; j < m; ++j) {
            pT[j] = j > 0 && tT[j] == tT[j - 1] ? pT[j - 1] : Ps(tT[j]);
            pV[j] = j > 0 && tV[j] == tV[j - 1] ? pV[j - 1] : tV[j] == k.ThetaInnenVerdunstung ? psIV : Ps(tV[j]);
        }
        // The room air's dew point and the U-value it allows; the surface condensate.
        const double thetaS = (std::pow(k.PhiInnenTau * psI / 288.68, 1 / 8.02) - 1.098) * 100; // [°C], above 0 °C
        e.UMax = (k.ThetaInnenTau - thetaS) / (kRsi * dT);
        const auto flaeche = [&](double theta, double ps) { // [°C], [Pa] -> [kg/m2]
            const double beta =
                1e-6 * (0.48 * k.ThetaInnenTau + 91.0 + 0.01 * (k.ThetaInnenTau - theta) * (k.ThetaInnenTau + 246.0));
            const double dp = k.PhiInnenTau * psI - ps; // [Pa]
            return dp > 0 ? dp * beta * k.DauerTau : 0.0;
        };
        e.Oberflaeche = flaeche(tT[0], pT[0]);
        e.Ecke = flaeche(e.ThetaEcke, psC);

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
        e.Tauwasser = tauwasser;
        e.Verdunstung = 0;
        if (f < 0) return e;

        // Evaporation period: the plane, or the zone's middle, held at saturation.
        double xm = x[f], pm = pV[f]; // [m], [Pa]
        int mInnen = f, mAussen = f;  // the parts end and start at these boundaries
        if (l > f) {
            xm = (x[f] + x[l]) / 2;
            int j = f;
            while (x[j + 1] < xm) ++j;
            const double anteil = (xm - x[j]) / (x[j + 1] - x[j]);
            const double tm = tV[j] + anteil * (tV[j + 1] - tV[j]); // [°C]
            pm = tm == tV[j] ? pV[j] : Ps(tm);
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
        e.Verdunstung = (gAus - gEin) * k.DauerVerdunstung - formt;
        return e;
    }
};

void BM_GlaserBoden(benchmark::State& state)
{
    const std::vector<TLage> wand = Wand(static_cast<int>(state.range(0)));
    TBoden boden;
    for (auto _ : state) {
        const TErgebnis& e = boden.Rechnen(wand);
        benchmark::DoNotOptimize(e.Verdunstung);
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
    // Both give the same results, and one plane or zone.
    TBoden boden;
    const TErgebnis& e = boden.Rechnen(wand);
    const auto nah = [](double a, double b) { return std::abs(a - b) <= 1e-12 * std::max(std::abs(a), std::abs(b)); };
    const TSchicht& innen = eb.Schichten[0];
    const struct {
        const char* was;
        double boden, projekt;
    } vergleiche[] = {
        {"U", e.U, eb.k_Wert},
        {"theta_c", e.ThetaEcke, eb.ThetaSiEcke},
        {"U_max", e.UMax, eb.Diffusion.UMaxOberflaeche},
        {"condensate", e.Tauwasser, eb.Diffusion.Tauwassermenge},
        {"evaporation", e.Verdunstung, eb.Diffusion.Verdunstungsmenge},
        {"surface condensate", e.Oberflaeche, innen.Tauwassermenge[0]},
        {"corner condensate", e.Ecke, eb.OberflaechentauwasserEcke},
        {"profile inside, winter", e.VerlaufInnen[0], innen.Temperaturverlauf[0]},
        {"profile inside, summer dark", e.VerlaufInnen[2], innen.Temperaturverlauf[2]},
        {"profile outside, winter", e.VerlaufAussen[0], eb.Aussenoberflaeche.Temperaturverlauf[0]},
    };
    if (eb.Diffusion.AnzahlTauebenen[0] != 1 || !(e.Tauwasser > 0)) {
        state.SkipWithError("the wall has no plane of condensate");
        return;
    }
    for (const auto& v : vergleiche)
        if (!nah(v.boden, v.projekt)) {
            state.SkipWithError(("the floor and the project differ in " + std::string(v.was) + ": " +
                                 std::to_string(v.boden) + " / " + std::to_string(v.projekt))
                                    .c_str());
            return;
        }
    for (auto _ : state) {
        // What the windows call: the whole computation of the section.
        eb.Berechnungen(klima, temperaturen, v);
        const double verdunstung = eb.Diffusion.Verdunstungsmenge;
        benchmark::DoNotOptimize(verdunstung);
    }
    state.SetLabel("case " + std::to_string(eb.Taupunkt.Fall));
}

BENCHMARK(BM_GlaserBoden)->Arg(4)->Arg(64);
BENCHMARK(BM_GlaserProjekt)->Arg(4)->Arg(64);

} // namespace
