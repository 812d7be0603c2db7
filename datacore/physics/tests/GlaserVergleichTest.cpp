// The Glaser proof against an independent construction written out in this test: every
// admissible split of the diffusion resistance factors tried by brute force, each curve
// the tightest line under the saturation pressures found by wrapping the points from the
// inner end, and the evaporation of one or two planes or zones stage by stage. The
// project's own sections and 100,000 random small sections from a fixed seed give the
// same condensate, and the same evaporation wherever the construction follows the
// stages (no plane forming in the evaporation period); the thaw curve the proof leaves
// is checked against the standard's construction in every case.

#include "support/Testbauteile.h"
#include "win/MessageBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cmath>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

using namespace testbau;

namespace {

// --- The standard's construction as a check on a computed curve ---

// Empty when the pressures of period p on entries 0 to n are the tightest line under the
// saturation pressures over s_d: the ends keep their pressures, boundaries that no s_d
// separates share one pressure, no boundary lies above its saturation pressure, the line
// bends only upwards and only where it touches. Otherwise what is wrong.
std::string TangentenVerletzung(const std::vector<const TSchicht*>& s, int n, int p)
{
    struct Ort {
        double x, druck, grenze; // [m], [Pa], [Pa]
        int a, e;                // its boundaries
    };
    std::vector<Ort> orte;
    double skalaP = 0; // [Pa]
    for (int j = 0; j <= n; ++j) skalaP = std::max({skalaP, std::abs(s[j]->Dampfdruck[p]), s[j]->Saettigungsdampfdruck[p]});
    const double tolP = 1e-9 * skalaP;
    auto grenzeVon = [&](int i) { return i == 0 || i == n ? s[i]->Dampfdruck[p] : s[i]->Saettigungsdampfdruck[p]; };
    double x = 0;
    for (int a = 0; a <= n;) {
        int e = a; // the group a..e: boundaries that no s_d separates
        while (e < n && !(s[e]->SdSchicht > 0)) ++e;
        if (a == 0 && e == n) return {};
        double grenze = grenzeVon(a);
        for (int i = a + 1; i <= e; ++i) grenze = std::min(grenze, grenzeVon(i));
        double druck = a == e ? s[a]->Dampfdruck[p] : s[a == 0 ? 1 : a]->Dampfdruck[p];
        for (int i = a; i <= e; ++i) {
            if (i == 0 || i == n) continue;
            if (std::abs(s[i]->Dampfdruck[p] - druck) > tolP) return "pressure jump across a layer without s_d";
            if (s[i]->Dampfdruck[p] > s[i]->Saettigungsdampfdruck[p] + tolP) return "above saturation";
        }
        // An end joined to boundaries without s_d: the line starts at their limit.
        if (a < e && (a == 0 || e == n) && std::abs(druck - grenze) > tolP) return "end not held at its limit";
        orte.push_back({x, druck, grenze, a, e});
        if (e < n) x += s[e]->SdSchicht;
        a = e + 1;
    }
    std::vector<double> g; // fall between neighbouring places [Pa/m]
    for (size_t i = 0; i + 1 < orte.size(); ++i) g.push_back((orte[i].druck - orte[i + 1].druck) / (orte[i + 1].x - orte[i].x));
    double skalaG = 0;
    for (double v : g) skalaG = std::max(skalaG, std::abs(v));
    // A fall taken from two pressures is known to their rounding over its distance.
    std::vector<double> tolG; // [Pa/m]
    for (size_t i = 0; i < g.size(); ++i) tolG.push_back(1e-9 * skalaG + 1e-12 * skalaP / (orte[i + 1].x - orte[i].x));
    for (size_t i = 1; i < orte.size() - 1; ++i) {
        const double tol = tolG[i - 1] + tolG[i];
        if (g[i] > g[i - 1] + tol) return "bends downwards";
        if (g[i - 1] > g[i] + tol && orte[i].druck < orte[i].grenze - tolP) return "bends without touching";
    }
    // The flux densities are the line's fall, passed on across layers without s_d.
    const double N = 1.5e6; // [m2 h Pa/kg per m]
    for (size_t i = 0; i < orte.size(); ++i) {
        const size_t vor = i == 0 ? 0 : i - 1, nach = i + 1 < orte.size() ? i : i - 1;
        const double ein = g[vor] / N, aus = g[nach] / N; // [kg/(m2 h)]
        for (int j = orte[i].a; j <= orte[i].e; ++j) {
            if (j > 0 && std::abs(s[j]->DiffStromEin[p] - ein) > tolG[vor] / N) return "flux density not the line's fall";
            const bool letzte = j == orte[i].e;
            if (j < n && std::abs(s[j]->DiffStromAus[p] - (letzte ? aus : ein)) > (letzte ? tolG[nach] : tolG[vor]) / N)
                return "flux density not the line's fall";
        }
    }
    return {};
}

// The section's boundaries 0 to nD after its proof.
std::vector<const TSchicht*> Knoten(const TEinfachBauteil& eb, int nD)
{
    std::vector<const TSchicht*> k;
    for (int j = 0; j < eb.AnzahlSchichten() && j <= nD; ++j) k.push_back(eb.SchichtMitNummer(j));
    if (nD == eb.AnzahlSchichten()) k.push_back(&eb.Aussenoberflaeche);
    return k;
}

// --- The independent construction ---
namespace frei {

constexpr double N = 1.5e6;     // [m2 h Pa/(kg m)]
constexpr double Eps = 6.7e-11; // kinks not above this collect nothing [kg/(m2 h)]
constexpr double Gleich = 1e-6; // splits closer than this share of the larger tie

double Ps(double theta) // [Pa]
{
    return theta >= 0 ? 288.68 * std::pow(1.098 + theta / 100, 8.02) : 4.689 * std::pow(1.486 + theta / 100, 12.3);
}

// A point of a part: s_d position [m], the pressure it may take at most or is held at
// [Pa], the boundary it stands for (-1 a zone's middle).
struct TEintrag {
    double x, y;
    int grenze;
};

// The curve of a part over its entries (first and last held): entries that no s_d
// separates are one point at their lowest limit; from the inner end the next corner is
// the point of steepest fall, the farthest of equals. kinks[grenze] receives the flux
// density arriving minus leaving at every inner corner (the last boundary of its
// point); the flux densities at the two ends are returned [kg/(m2 h)].
struct TKurve {
    double ein = 0, aus = 0; // leaving the first entry, arriving at the last
    std::map<int, double> knicke;
};

TKurve Kurve(const std::vector<TEintrag>& e)
{
    struct TOrt {
        double x, y;
        int grenze;
    };
    std::vector<TOrt> orte;
    for (const TEintrag& t : e) {
        if (!orte.empty() && !(t.x > orte.back().x)) {
            orte.back().y = std::min(orte.back().y, t.y);
            orte.back().grenze = t.grenze;
        } else {
            orte.push_back({t.x, t.y, t.grenze});
        }
    }
    TKurve k;
    if (orte.size() < 2) return k;
    std::vector<size_t> ecken{0};
    while (ecken.back() + 1 < orte.size()) {
        const size_t i = ecken.back();
        size_t best = i + 1;
        double steigung = (orte[best].y - orte[i].y) / (orte[best].x - orte[i].x);
        for (size_t j = i + 2; j < orte.size(); ++j) {
            const double s = (orte[j].y - orte[i].y) / (orte[j].x - orte[i].x);
            if (s <= steigung) {
                steigung = s;
                best = j;
            }
        }
        ecken.push_back(best);
    }
    std::vector<double> g; // per edge [kg/(m2 h)]
    for (size_t q = 0; q + 1 < ecken.size(); ++q) {
        const TOrt &a = orte[ecken[q]], &b = orte[ecken[q + 1]];
        g.push_back((a.y - b.y) / ((b.x - a.x) * N));
    }
    k.ein = g.front();
    k.aus = g.back();
    for (size_t q = 1; q + 1 < ecken.size(); ++q) k.knicke[orte[ecken[q]].grenze] = g[q - 1] - g[q];
    return k;
}

// The section's data the proof starts from: layers 0 to nD-1, boundaries 0 to nD (nD the
// outer one), temperatures of both periods, the pressures of the air at the two ends.
struct TWand {
    int nD = 0;
    std::vector<const TSchicht*> schichten;
    std::vector<double> t[2], ps[2]; // [°C], [Pa] per boundary
    double pInnen[2], pAussen[2];    // [Pa]
    double dauer[2];                 // [h]

    TWand(const TEinfachBauteil& eb, const TKlima& k, int nDiff)
    {
        nD = nDiff;
        for (int j = 0; j < nD; ++j) schichten.push_back(eb.SchichtMitNummer(j));
        for (int p = 0; p < 2; ++p) {
            for (int j = 0; j < nD; ++j) t[p].push_back(schichten[static_cast<size_t>(j)]->Temperatur[p]);
            // The boundary that ends the diffusion part carries the outer surface's climate;
            // a middle in the last layer interpolates to the temperature it has itself.
            t[p].push_back(nD < eb.AnzahlSchichten() ? eb.SchichtMitNummer(nD)->Temperatur[p] : eb.Aussenoberflaeche.Temperatur[p]);
            for (int j = 0; j < nD; ++j) ps[p].push_back(Ps(t[p][static_cast<size_t>(j)]));
            ps[p].push_back(Ps(eb.Aussenoberflaeche.Temperatur[p]));
        }
        pInnen[0] = std::min(k.PhiInnenTau * Ps(k.ThetaInnenTau), ps[0][0]);
        pInnen[1] = std::min(k.PhiInnenVerdunstung * Ps(k.ThetaInnenVerdunstung), ps[1][0]);
        pAussen[0] = std::min(k.PhiAussenTau * Ps(k.ThetaAussenTau), ps[0].back());
        pAussen[1] = std::min(k.PhiAussenVerdunstung * Ps(k.ThetaAussenVerdunstung), ps[1].back());
        dauer[0] = k.DauerTau;
        dauer[1] = k.DauerVerdunstung;
    }

    // s_d of every layer under split k [m].
    std::vector<double> Sd(int teilung) const
    {
        std::vector<double> sd;
        for (int i = 0; i < nD; ++i) {
            const TSchicht& s = *schichten[static_cast<size_t>(i)];
            const double v = s.SdVorgabe ? s.Sd : 0.001 * s.Dicke * (i > teilung ? s.MuMax : s.MuMin);
            sd.push_back(v > 0 ? v : 0.0);
        }
        return sd;
    }
};

// The thaw period of one split: condensate per boundary [kg/m2].
struct TTau {
    std::vector<double> sd, x; // per layer, position of each boundary [m]
    std::map<int, double> menge;
    double summe = 0;
};

TTau Tauperiode(const TWand& w, int teilung)
{
    TTau r;
    r.sd = w.Sd(teilung);
    r.x.push_back(0);
    for (double v : r.sd) r.x.push_back(r.x.back() + v);
    if (!(r.x.back() > 0)) return r;
    std::vector<TEintrag> e;
    for (int j = 0; j <= w.nD; ++j)
        e.push_back({r.x[static_cast<size_t>(j)], j == 0 ? w.pInnen[0] : j == w.nD ? w.pAussen[0] : w.ps[0][static_cast<size_t>(j)], j});
    for (const auto& [grenze, knick] : Kurve(e).knicke)
        if (knick > Eps) {
            r.menge[grenze] = w.dauer[0] * knick;
            r.summe += w.dauer[0] * knick;
        }
    return r;
}

// A plane or the middle of a zone, held at saturation in the evaporation period: the
// entries inside it end with it, those outside start with it.
struct TEbene {
    int erste = 0;         // first boundary of the plane or zone
    double wasser = 0;     // condensate at that boundary [kg/m2]
    TEintrag knoten;       // the held point
    int innenBis = 0;      // last boundary inside it
    int aussenAb = 0;      // first boundary outside it
};

// Planes and zones of a thaw period: runs of neighbouring boundaries with condensate.
std::vector<TEbene> Ebenen(const TWand& w, const TTau& tau)
{
    std::vector<TEbene> ebenen;
    const double S = tau.x.back();
    for (auto it = tau.menge.begin(); it != tau.menge.end();) {
        const int f = it->first;
        int e = f;
        for (++it; it != tau.menge.end() && it->first == e + 1; ++it) e = it->first;
        TEbene eb;
        eb.erste = f;
        eb.wasser = tau.menge.at(f);
        if (e == f) {
            eb.knoten = {tau.x[static_cast<size_t>(f)], w.ps[1][static_cast<size_t>(f)], f};
            eb.innenBis = f - 1;
            eb.aussenAb = f + 1;
        } else {
            // The middle, measured to the outer surface as the proof keeps it.
            const double y = ((S - tau.x[static_cast<size_t>(f)]) + (S - tau.x[static_cast<size_t>(e)])) / 2;
            int m = f;
            while (m + 1 <= w.nD - 1 && S - tau.x[static_cast<size_t>(m) + 1] > y) ++m;
            const double ganz = tau.sd[static_cast<size_t>(m)];
            const double innen = std::clamp((S - tau.x[static_cast<size_t>(m)]) - y, 0.0, ganz);
            if (!(ganz - innen > 0)) {
                eb.knoten = {tau.x[static_cast<size_t>(m) + 1], w.ps[1][static_cast<size_t>(m) + 1], m + 1};
                eb.innenBis = m;
                eb.aussenAb = m + 2;
            } else {
                const double t0 = w.t[1][static_cast<size_t>(m)], t1 = w.t[1][static_cast<size_t>(m) + 1];
                eb.knoten = {tau.x[static_cast<size_t>(m)] + innen, Ps(t0 + innen * (t1 - t0) / ganz), -1};
                eb.innenBis = m;
                eb.aussenAb = m + 1;
            }
        }
        ebenen.push_back(eb);
    }
    return ebenen;
}

// The curve between two held points (nullptr: the inner or outer end) over the
// boundaries between; nullopt where a kink forms (condensation in the evaporation period).
// Without the saturation limit (begrenzt false) the plain line between the two ends.
std::optional<TKurve> Teil(const TWand& w, const TTau& tau, const TEbene* von, const TEbene* bis, bool begrenzt = true)
{
    std::vector<TEintrag> e;
    e.push_back(von ? von->knoten : TEintrag{0, w.pInnen[1], 0});
    const int a = von ? von->aussenAb : 1, b = bis ? bis->innenBis : w.nD - 1;
    for (int j = a; j <= b; ++j) e.push_back({tau.x[static_cast<size_t>(j)], w.ps[1][static_cast<size_t>(j)], j});
    e.push_back(bis ? bis->knoten : TEintrag{tau.x.back(), w.pAussen[1], w.nD});
    if (!begrenzt) {
        TKurve gerade;
        gerade.ein = gerade.aus = (e.front().y - e.back().y) / ((e.back().x - e.front().x) * N);
        return gerade;
    }
    const TKurve k = Kurve(e);
    for (const auto& [grenze, knick] : k.knicke)
        if (knick > Eps) return std::nullopt;
    return k;
}

// Rate of a held point between the curves inside and outside it [kg/(m2 h)].
std::optional<double> Rate(const TWand& w, const TTau& tau, const TEbene* innen, const TEbene& e, const TEbene* aussen,
                           bool begrenzt = true)
{
    const auto vor = Teil(w, tau, innen, &e, begrenzt), nach = Teil(w, tau, &e, aussen, begrenzt);
    if (!vor || !nach) return std::nullopt;
    return nach->ein - vor->aus;
}

struct TErgebnis {
    double tauwasser = 0;                 // [kg/m2]
    std::optional<double> verdunstung;    // [kg/m2], none where the stages are not followed
    bool eindeutig = true;                // no split lies at the edge of a tie
    int teilung = -1;
};

TErgebnis Nachweis(const TEinfachBauteil& eb, const TKlima& k, int nD, bool zaehlt)
{
    const TWand w(eb, k, nD);
    TErgebnis r;
    std::vector<TTau> alle;
    for (int teilung = 0; teilung <= nD; ++teilung) alle.push_back(Tauperiode(w, teilung));
    double groesste = 0;
    for (const TTau& t : alle) groesste = std::max(groesste, t.summe);
    if (!(groesste > 0)) {
        r.teilung = eb.AnzahlSchichten();
        // Without thaw condensate the stages are not followed here.
        return r;
    }
    for (size_t kk = 0; kk < alle.size(); ++kk) {
        const double m = alle[kk].summe;
        if (r.teilung < 0 && m > 0 && m >= groesste - Gleich * groesste) r.teilung = static_cast<int>(kk);
        const double abstand = (groesste - m) / (Gleich * groesste);
        if (m > 0 && abstand > 0.99 && abstand < 1.01) r.eindeutig = false;
    }
    const TTau& tau = alle[static_cast<size_t>(r.teilung)];
    r.tauwasser = tau.summe;

    const std::vector<TEbene> ebenen = Ebenen(w, tau);
    const double tV = w.dauer[1];
    if (ebenen.size() == 1) {
        if (const auto rate = Rate(w, tau, nullptr, ebenen[0], nullptr)) r.verdunstung = *rate * tV;
    } else if (ebenen.size() == 2) {
        const TEbene &e1 = ebenen[0], &e2 = ebenen[1];
        const auto r1 = Rate(w, tau, nullptr, e1, &e2), r2 = Rate(w, tau, &e1, e2, nullptr);
        if (!r1 || !r2) return r;
        double d = 0;
        bool trocken1 = false, trocken2 = false;
        double t1 = 0;
        if (*r1 > Eps) {
            t1 = e1.wasser / *r1;
            d = t1;
            trocken1 = true;
        }
        if (*r2 > Eps) {
            const double t2 = e2.wasser / *r2;
            if (d > 0 && t2 <= d) {
                trocken2 = true;
                trocken1 = t1 == t2;
                d = t2;
            } else if (!trocken1) {
                trocken2 = true;
                d = t2;
            }
        }
        if (d <= 0 || d > tV) { // neither dries: both evaporate the whole period
            d = tV;
            trocken1 = trocken2 = false;
        }
        double v = (*r1 + *r2) * d;
        const double rest = tV - d;
        if (trocken1 && trocken2) {
            v += *r1 * rest; // the first plane's rate runs on
        } else if ((trocken1 || trocken2) && rest > 1e-4) {
            // The other evaporates alone from what it has left, in these later stages with
            // the saturation limit only where condensation in the period counts.
            const TEbene& bleibt = trocken1 ? e2 : e1;
            const auto r3 = Rate(w, tau, nullptr, bleibt, nullptr, zaehlt);
            if (!r3) return r;
            v += *r3 * rest;
        }
        r.verdunstung = v;
    }
    return r;
}

} // namespace frei

// --- One comparison ---

struct TFall {
    TEinfachBauteil eb;
    TKlima klima;
    int tauwasserInVerdunstung = 0;
};

int DiffusionsSchichten(const TEinfachBauteil& eb) // n_D: the waterproofing ends the proof
{
    const int n = eb.AnzahlSchichten();
    return eb.AbdichtungSchicht > 0 && eb.AbdichtungSchicht < n ? eb.AbdichtungSchicht : n;
}

struct TErgebnis {
    std::string fehler;         // empty: the proof agrees with the construction
    std::string kurvenfehler;   // the proof's thaw curve is not the standard's
    bool verdunstungVerglichen = false;
    // What the section exercised.
    bool einwaerts = false, zone = false, mehrereEbenen = false, verdunstungsebene = false, nullSd = false,
         uebersaettigt = false;
};

// a and b agree to 1e-9 of the larger of them and of skala.
bool Nah(double a, double b, double skala) { return std::abs(a - b) <= 1e-9 * std::max({std::abs(a), std::abs(b), skala}); }

TErgebnis Vergleichen(const TFall& f)
{
    TErgebnis e;
    TEinfachBauteil eb = f.eb;
    UWert(eb);
    eb.TemperaturSchichten(f.klima, kRsi, kRse, 0);
    const TEinfachBauteil vorher = eb; // the section as the proof starts from it
    eb.FeuchteBerechnen(f.klima, kRsi, f.tauwasserInVerdunstung);

    e.einwaerts = eb.Schichten[0].Dampfdruck[0] < eb.Aussenoberflaeche.Dampfdruck[0];
    const TTaupunkt& tp = eb.Taupunkt;
    e.zone = tp.Fall == 5 || tp.Fall == 7 || (tp.Fall == 6 && eb.Diffusion.AnzahlTauebenen[0] > 0);
    e.mehrereEbenen = eb.Diffusion.AnzahlTauebenen[0] >= 2;
    e.verdunstungsebene = eb.Diffusion.AnzahlTauebenen[1] > 0;
    e.uebersaettigt = eb.Diffusion.Meldungen[2] != 0;
    for (const TSchicht& s : eb.Schichten) e.nullSd = e.nullSd || !(s.SdSchicht > 0);

    const int nD = DiffusionsSchichten(eb);
    if (!(eb.SdGesamt > 0)) {
        if (eb.Diffusion.Tauwassermenge != 0) e.fehler = "condensate without s_d";
        return e;
    }
    e.kurvenfehler = TangentenVerletzung(Knoten(eb, nD), nD, 0);

    const frei::TErgebnis soll = frei::Nachweis(vorher, f.klima, nD, f.tauwasserInVerdunstung != 0);
    const double mT = eb.Diffusion.Tauwassermenge, mV = eb.Diffusion.Verdunstungsmenge; // [kg/m2]
    // The tie allows the largest amount less a millionth; a split at the edge of it may go
    // either way.
    const bool tauGleich = soll.eindeutig ? Nah(mT, soll.tauwasser, 0) : std::abs(mT - soll.tauwasser) <= 1.01e-6 * soll.tauwasser;
    if (!tauGleich) {
        e.fehler = "condensate " + std::to_string(mT) + " / " + std::to_string(soll.tauwasser) + " (split " +
                   std::to_string(soll.teilung) + ")";
        return e;
    }
    if (soll.verdunstung && soll.eindeutig) {
        e.verdunstungVerglichen = true;
        // Rates are differences of flux densities: known to their rounding over the period.
        double skala = std::max(std::abs(mT), 1e-9);
        for (const TSchicht& s : eb.Schichten)
            skala = std::max({skala, std::abs(s.DiffStromEin[1]) * f.klima.DauerVerdunstung,
                              std::abs(s.DiffStromAus[1]) * f.klima.DauerVerdunstung});
        if (!Nah(mV, *soll.verdunstung, skala))
            e.fehler = "evaporation " + std::to_string(mV) + " / " + std::to_string(*soll.verdunstung);
    }
    return e;
}

// --- The project's own sections ---

TBaustoff Stoff(double d, double lambda, double muMin, double muMax)
{
    TBaustoff b = Baustoff(d, lambda);
    b.MuMin = muMin;
    b.MuMax = muMax;
    return b;
}

TBaustoff StoffSd(double d, double lambda, double sd)
{
    TBaustoff b = Baustoff(d, lambda);
    b.Sd = sd;
    b.SdVorgabe = 1;
    return b;
}

// The benchmark's walls: plaster, insulation and boards by turns, a tight outer board.
TEinfachBauteil Wand(int n)
{
    TEinfachBauteil eb;
    Anhaengen(eb, Stoff(15, 0.7, 10, 10));
    for (int i = 0; i < n - 2; ++i)
        Anhaengen(eb, i % 2 == 0 ? Stoff(240.0 / ((n - 2) / 2 + 1), 0.04, 1, 1) : Stoff(10, 0.2, 5 + 2.0 * i, 10 + 4.0 * i));
    Anhaengen(eb, Stoff(20, 0.13, 100, 200));
    return eb;
}

// Message boxes of sections with supersaturated air are answered silently.
class TStill {
public:
    TStill() : vorher_(SetMessageBoxHandler([](HWND, const std::string&, const std::string&, UINT) { return IDOK; })) {}
    ~TStill() { SetMessageBoxHandler(vorher_); }

private:
    MessageBoxHandler vorher_;
};

TEST(GlaserVergleich, TheProjectsSectionsAgreeWithTheConstruction)
{
    const TStill still;
    TKlima winterV; // winter conditions in the evaporation period
    winterV.ThetaInnenVerdunstung = 20;
    winterV.PhiInnenVerdunstung = 0.5;
    winterV.ThetaAussenVerdunstung = -10;
    winterV.PhiAussenVerdunstung = 0.8;
    winterV.AussenluftVerdunstung = 1;
    TKlima feuchtInnen;
    feuchtInnen.PhiInnenVerdunstung = 1.0;
    TKlima mild = winterV;
    mild.ThetaAussenTau = 10;
    auto zone = [](double sd4) {
        return Bereich({StoffSd(15, 0.7, 0.125), StoffSd(60, 0.035, 1.75), StoffSd(60, 0.035, 1.75),
                        StoffSd(60, 0.035, 4.75), StoffSd(60, 0.035, sd4), StoffSd(10, 0.2, 4.0)});
    };
    auto zweiEbenen = [](double mu0, double mu4) {
        return Bereich({Stoff(20, 0.7, mu0, mu0), Stoff(60, 0.04, 1, 1), Stoff(1, 0.2, 2000, 2000),
                        Stoff(60, 0.04, 1, 1), Stoff(1, 0.2, mu4, mu4)});
    };
    const TEinfachBauteil eineEbene =
        Bereich({Stoff(1, 0.2, 1000, 2000), Stoff(100, 0.04, 1, 1), Stoff(10, 0.2, 20, 50)});
    TEinfachBauteil abgedichtet = Bereich({Stoff(1, 0.2, 1000, 1000), Stoff(100, 0.04, 1, 1), Stoff(10, 0.2, 20, 20),
                                           Stoff(10, 0.2, 20, 20), Stoff(10, 0.2, 20, 20)});
    abgedichtet.AbdichtungSchicht = 2;
    struct TSoll {
        std::string name;
        TFall fall;
        bool verdunstung; // the construction follows its evaporation
    };
    std::vector<TSoll> faelle = {
        {"one plane", {eineEbene, TKlima(), 0}, true},
        {"two planes, inner dries first", {zweiEbenen(25, 4000), TKlima(), 0}, true},
        {"two planes, outer dries first", {zweiEbenen(7, 1000), TKlima(), 0}, true},
        {"two planes, saturated room air", {zweiEbenen(7, 1000), feuchtInnen, 0}, true},
        {"zone, middle inside a layer", {zone(5.5), TKlima(), 0}, true},
        {"zone, middle on a boundary", {zone(4.75), TKlima(), 0}, true},
        {"zone, planes forming in the evaporation period", {zone(5.5), winterV, 1}, false},
        {"condensation only in the evaporation period", {eineEbene, mild, 1}, false},
        {"waterproofing", {abgedichtet, TKlima(), 0}, false},
        {"steel sheet", {Bereich({Stoff(2, 50, 1e5, 1e5)}), TKlima(), 0}, false},
    };
    for (int n : {2, 4, 8}) faelle.push_back({"wall of " + std::to_string(n) + " layers", {Wand(n), TKlima(), 0}, true});
    for (int n : {16, 32, 64}) faelle.push_back({"wall of " + std::to_string(n) + " layers", {Wand(n), TKlima(), 0}, false});
    for (const TSoll& f : faelle) {
        SCOPED_TRACE(f.name);
        const TErgebnis e = Vergleichen(f.fall);
        EXPECT_EQ(e.fehler, "");
        EXPECT_EQ(e.kurvenfehler, "");
        EXPECT_EQ(e.verdunstungVerglichen, f.verdunstung);
    }
}

// --- Random sections ---

// A random case as drawn: the numbers come from the one generator in order, the section
// is built from them on any core.
struct TZufallsplan {
    struct TSchichtwerte {
        double d, lambda;            // [mm], [W/(m K)]
        int16_t SdVorgabe = 0;       // 1 s_d given, 0 the factors
        double Sd = 0;               // [m]
        double MuMin = 0, MuMax = 0; // [-]
    };
    std::vector<TSchichtwerte> schichten;
    int16_t abdichtung = 0; // 0 none
    TKlima klima;
    int tauwasserInVerdunstung = 0;

    TFall Bauen() const
    {
        TFall f;
        for (const TSchichtwerte& w : schichten) {
            TBaustoff b = Baustoff(w.d, w.lambda);
            if (w.SdVorgabe) {
                b.SdVorgabe = 1;
                b.Sd = w.Sd;
            } else {
                b.MuMin = w.MuMin;
                b.MuMax = w.MuMax;
            }
            Anhaengen(f.eb, b);
        }
        if (abdichtung > 0) f.eb.AbdichtungSchicht = abdichtung;
        f.klima = klima;
        f.tauwasserInVerdunstung = tauwasserInVerdunstung;
        return f;
    }
};

// At most maxSchichten layers.
TZufallsplan Zufallsfall(std::mt19937_64& zufall, int maxSchichten)
{
    std::uniform_real_distribution<double> u(0.0, 1.0);
    auto zwischen = [&](double a, double b) { return a + (b - a) * u(zufall); };
    auto logZwischen = [&](double a, double b) { return a * std::pow(b / a, u(zufall)); };
    TZufallsplan f;
    const int n = 1 + static_cast<int>(u(zufall) * maxSchichten);
    const bool mitNullen = u(zufall) < 0.4; // layers without s_d in some sections only
    for (int i = 0; i < n; ++i) {
        // Drawn one after the other, so that every compiler makes the same cases.
        const double lambda = logZwischen(0.02, 2.5); // [W/(m K)]
        TZufallsplan::TSchichtwerte b{zwischen(1, 300), lambda};
        const double art = u(zufall);
        if (mitNullen && art < 0.1) {
            b.SdVorgabe = 1;
            b.Sd = 0;
        } else if (art < 0.3) {
            b.SdVorgabe = 1; // a foil or a tight board
            b.Sd = logZwischen(0.1, 1500);
        } else {
            b.MuMin = logZwischen(1, 200);
            b.MuMax = u(zufall) < 0.3 ? b.MuMin : b.MuMin * zwischen(1, 3);
        }
        f.schichten.push_back(b);
    }
    if (n > 1 && u(zufall) < 0.1) f.abdichtung = static_cast<int16_t>(1 + static_cast<int>(u(zufall) * (n - 1)));
    if (u(zufall) < 0.5) {
        TKlima& k = f.klima;
        k.ThetaInnenTau = zwischen(15, 25);
        k.ThetaAussenTau = zwischen(-15, 35); // warmer outside: vapour flows inwards
        k.PhiInnenTau = zwischen(0.3, 0.9);
        k.PhiAussenTau = zwischen(0.4, 1.0);
        k.ThetaInnenVerdunstung = zwischen(10, 25);
        k.ThetaAussenVerdunstung = zwischen(-10, 30);
        k.ThetaOberflaecheVerdunstung = zwischen(-10, 30);
        k.PhiInnenVerdunstung = zwischen(0.3, 1.0);
        k.PhiAussenVerdunstung = zwischen(0.3, 1.0);
        k.AussenluftVerdunstung = static_cast<int16_t>(u(zufall) < 0.5);
        k.DauerTau = zwischen(500, 3000);
        k.DauerVerdunstung = zwischen(500, 3000);
    }
    f.tauwasserInVerdunstung = u(zufall) < 0.5 ? 0 : 1;
    return f;
}

// The comparisons of a batch of cases on all cores; the results in the cases' order.
std::vector<TErgebnis> AlleVergleichen(const std::vector<TZufallsplan>& plaene)
{
    std::vector<TErgebnis> ergebnisse(plaene.size());
    std::atomic<size_t> naechster{0};
    auto arbeiten = [&] {
        for (size_t i; (i = naechster++) < plaene.size();) ergebnisse[i] = Vergleichen(plaene[i].Bauen());
    };
    std::vector<std::thread> faeden;
    for (unsigned t = 1; t < std::max(1u, std::thread::hardware_concurrency()); ++t) faeden.emplace_back(arbeiten);
    arbeiten();
    for (std::thread& t : faeden) t.join();
    return ergebnisse;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnterSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kUnterSanitizer = true;
#else
constexpr bool kUnterSanitizer = false;
#endif
#else
constexpr bool kUnterSanitizer = false;
#endif

TEST(GlaserVergleich, RandomSmallSectionsAgreeWithTheConstruction)
{
    const TStill still;
    std::mt19937_64 zufall(20240611);
    // Under the sanitizers every case costs some twenty times as much: a fifth of the cases.
    constexpr int kAnzahl = kUnterSanitizer ? 20000 : 100000;
    constexpr int kStapel = 2000; // cases made at a time, in order from the one generator
    int verdunstung = 0, einwaerts = 0, zonen = 0, mehrereEbenen = 0, ohneSd = 0, verdunstungsebenen = 0,
        uebersaettigt = 0;
    std::vector<TZufallsplan> plaene;
    std::vector<TErgebnis> ergebnisse;
    for (int fall = 0; fall < kAnzahl; ++fall) {
        const int imStapel = fall % kStapel;
        if (imStapel == 0) {
            plaene.clear();
            for (int i = fall; i < std::min(fall + kStapel, kAnzahl); ++i) plaene.push_back(Zufallsfall(zufall, 8));
            ergebnisse = AlleVergleichen(plaene);
        }
        const TErgebnis& e = ergebnisse[static_cast<size_t>(imStapel)];
        ASSERT_EQ(e.kurvenfehler, "") << "case " << fall;
        ASSERT_EQ(e.fehler, "") << "case " << fall;
        verdunstung += e.verdunstungVerglichen;
        einwaerts += e.einwaerts;
        zonen += e.zone;
        mehrereEbenen += e.mehrereEbenen;
        verdunstungsebenen += e.verdunstungsebene;
        ohneSd += e.nullSd;
        uebersaettigt += e.uebersaettigt;
    }
    std::cout << "evaporation compared in " << verdunstung << " of " << kAnzahl << "; inward flow " << einwaerts
              << ", zones " << zonen << ", two or more planes " << mehrereEbenen << ", planes in the evaporation period "
              << verdunstungsebenen << ", layers without s_d " << ohneSd << ", air above saturation " << uebersaettigt
              << "\n";
    // The random sections reach every kind of result.
    EXPECT_GT(verdunstung, kAnzahl / 10);
    EXPECT_GT(einwaerts, kAnzahl / 100);
    EXPECT_GT(zonen, kAnzahl / 100);
    EXPECT_GT(mehrereEbenen, kAnzahl / 100);
    EXPECT_GT(verdunstungsebenen, kAnzahl / 100);
    EXPECT_GT(ohneSd, kAnzahl / 100);
    EXPECT_GT(uebersaettigt, kAnzahl / 1000);
}


// --- The figures of the earlier code ---

uint64_t Fnv(const void* p, size_t n, uint64_t h)
{
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) {
        h ^= b[i];
        h *= 1099511628211ull;
    }
    return h;
}

// The images of the section, its layers and its outer surface after the whole computation,
// and how many notices it gave, hashed on from h.
uint64_t Bilder(TEinfachBauteil& eb, const TKlima& k, int tauwasserInVerdunstung, uint64_t h)
{
    int meldungen = 0;
    const MessageBoxHandler vorher = SetMessageBoxHandler([&](HWND, const std::string&, const std::string&, UINT) {
        ++meldungen;
        return IDOK;
    });
    eb.Berechnungen(k, TTemperatur(), {.UWert = {.Rsi = kRsi, .Rse = kRse}, .TauwasserInVerdunstung = tauwasserInVerdunstung});
    SetMessageBoxHandler(vorher);
    const auto b = TEinfachBauteil::ImageLayout().Bild(eb);
    h = Fnv(b.data(), b.size(), h);
    for (const TSchicht& s : eb.Schichten) {
        const auto sb = TSchicht::ImageLayout().Bild(s);
        h = Fnv(sb.data(), sb.size(), h);
    }
    const auto ab = TSchicht::ImageLayout().Bild(eb.Aussenoberflaeche);
    h = Fnv(ab.data(), ab.size(), h);
    return Fnv(&meldungen, sizeof meldungen, h);
}

// The whole computation of random sections of up to 8 and up to 64 layers, of walls with
// air layers and of the benchmark's walls gives every figure, to the last bit, as the
// code did before its curves and stages were made cheaper. A change that means to change
// a result renews the figure.
TEST(GlaserVergleich, SectionsComputeToTheFiguresOfTheEarlierCode)
{
    std::mt19937_64 zufall(20261216);
    uint64_t h = 1469598103934665603ull;
    for (int fall = 0; fall < 20000; ++fall) {
        TFall f = Zufallsfall(zufall, fall % 10 == 0 ? 64 : 8).Bauen();
        h = Bilder(f.eb, f.klima, f.tauwasserInVerdunstung, h);
    }
    EXPECT_EQ(h, 0xe55e04e5f683e09full) << "random sections: " << std::hex << h;

    h = 1469598103934665603ull;
    for (int n : {2, 3, 4, 8, 16, 64, 200}) {
        // The benchmark's wall: plaster, insulation sheets, a tight board.
        TEinfachBauteil wand;
        Anhaengen(wand, Stoff(15, 0.7, 10, 10));
        for (int i = 0; i < n - 2; ++i) Anhaengen(wand, Stoff(120.0 / (n - 2), 0.035, 1, 1));
        Anhaengen(wand, Stoff(20, 0.13, 100, 100));
        for (int t : {0, 1}) {
            TEinfachBauteil eb = wand;
            h = Bilder(eb, TKlima(), t, h);
        }
        TEinfachBauteil zweiFaktoren = Wand(n);
        h = Bilder(zweiFaktoren, TKlima(), 0, h);
    }
    for (int16_t art : {1, 2, 3, 7}) {
        // Air layers of every kind between insulation and a board, a strongly ventilated one
        // ending the proof.
        TEinfachBauteil eb = Bereich({Stoff(15, 0.7, 10, 10), Stoff(80, 0.035, 1, 1), Luftschicht(art, 40),
                                      Stoff(10, 0.2, 50, 50), Stoff(20, 0.13, 100, 200)});
        h = Bilder(eb, TKlima(), 0, h);
    }
    EXPECT_EQ(h, 0xfa082a80d4f98c29ull) << "walls: " << std::hex << h;

    // Walls whose U-value and temperatures count layers apart from their plain d / lambda: a
    // slightly ventilated air layer of the 2008 rule at either opening area (its own resistance
    // given up for the interpolation), a layer of unknown conductivity, one without any and a
    // waterproofing that ends the proof.
    h = 1469598103934665603ull;
    for (double flaeche : {700.0, 1300.0}) {
        TBaustoff luft = Luftschicht(10, 40);
        luft.Absorptionsgrad = flaeche; // opening area [mm2]
        TEinfachBauteil eb = Bereich({Stoff(15, 0.7, 10, 10), Stoff(80, 0.035, 1, 1), luft, Stoff(20, 0.13, 100, 200)});
        h = Bilder(eb, TKlima(), 0, h);
    }
    {
        TBaustoff unbekannt = Stoff(30, 0.5, 5, 5);
        unbekannt.LambdaUnbekannt = 1;
        TEinfachBauteil eb = Bereich({Stoff(15, 0.7, 10, 10), unbekannt, Stoff(100, 0.035, 1, 1), Stoff(5, 0, 1000, 1000),
                                      Stoff(60, 0.04, 2, 5)});
        eb.AbdichtungSchicht = 4;
        h = Bilder(eb, TKlima(), 0, h);
    }
    EXPECT_EQ(h, 0xbb9ee098eae93785ull) << "layers apart from d / lambda: " << std::hex << h;
}

} // namespace
