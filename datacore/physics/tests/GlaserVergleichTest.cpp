// The near-linear Glaser proof against the straightforward construction it replaces
// (GlaserReferenz.cpp): the project's own sections and 100,000 random sections from a
// fixed seed. Where the two differ, the reference must be the one that leaves the
// standard's construction (a line that is not the tightest under the saturation
// pressures), or the two must have met a tie of the splits that only rounding decided.

#include "GlaserReferenz.h"
#include "support/Testbauteile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iostream>
#include <map>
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

std::vector<const TSchicht*> Knoten(const TSchichtFeld& feld, int n)
{
    std::vector<const TSchicht*> k;
    for (int j = 0; j <= n; ++j) k.push_back(feld[j]);
    return k;
}

// The section's boundaries 0 to nD after its proof.
std::vector<const TSchicht*> Knoten(const TEinfachBauteil& eb, int nD)
{
    std::vector<const TSchicht*> k;
    for (int j = 0; j < eb.AnzahlSchichten() && j <= nD; ++j) k.push_back(eb.SchichtMitNummer(j));
    if (nD == eb.AnzahlSchichten()) k.push_back(&eb.Aussenoberflaeche);
    return k;
}

// --- Comparison of two computed sections ---

// Empty when every result of the proof agrees to 1e-9 relative (to the section's
// magnitude of that quantity); else the first field that does not.
std::string Unterschied(const TEinfachBauteil& a, const TEinfachBauteil& b)
{
    const int n = a.AnzahlSchichten();
    std::vector<const TSchicht*> sa, sb;
    for (int j = 0; j < n; ++j) {
        sa.push_back(a.SchichtMitNummer(j));
        sb.push_back(b.SchichtMitNummer(j));
    }
    sa.push_back(&a.Aussenoberflaeche);
    sb.push_back(&b.Aussenoberflaeche);
    double skalaP = 0, skalaG = 0, skalaW = 0, skalaSd = 0; // [Pa], [kg/(m2 h)], [kg/m2], [m]
    for (const TSchicht* s : sa)
        for (int p = 0; p < 2; ++p) {
            skalaP = std::max({skalaP, std::abs(s->Dampfdruck[p]), std::abs(s->Saettigungsdampfdruck[p])});
            skalaG = std::max({skalaG, std::abs(s->DiffStromEin[p]), std::abs(s->DiffStromAus[p])});
            skalaW = std::max({skalaW, std::abs(s->Tauwassermenge[p]), std::abs(s->VerdunstungsmengeEbene)});
            skalaSd = std::max(skalaSd, std::abs(s->SdAussen));
        }
    skalaW = std::max({skalaW, std::abs(a.Diffusion.Tauwassermenge), std::abs(a.Diffusion.Verdunstungsmenge)});
    std::string feld;
    auto gleich = [&](double x, double y, double skala, const std::string& name) {
        if (!feld.empty()) return;
        if (!(std::abs(x - y) <= 1e-9 * std::max({std::abs(x), std::abs(y), skala})) && !(x == y))
            feld = name + " " + std::to_string(x) + " / " + std::to_string(y);
    };
    auto gleichI = [&](int x, int y, const std::string& name) {
        if (feld.empty() && x != y) feld = name + " " + std::to_string(x) + " / " + std::to_string(y);
    };
    const TDiffusion &da = a.Diffusion, &db = b.Diffusion;
    gleich(da.UMaxOberflaeche, db.UMaxOberflaeche, 0, "UMaxOberflaeche");
    gleich(da.Tauwassermenge, db.Tauwassermenge, skalaW, "Tauwassermenge");
    gleich(da.Verdunstungsmenge, db.Verdunstungsmenge, skalaW, "Verdunstungsmenge");
    for (int p = 0; p < 2; ++p) {
        gleichI(da.AnzahlTauebenen[p], db.AnzahlTauebenen[p], "AnzahlTauebenen");
        gleichI(da.ErsteTauebene[p], db.ErsteTauebene[p], "ErsteTauebene");
        gleichI(da.LetzteTauebene[p], db.LetzteTauebene[p], "LetzteTauebene");
    }
    for (int i = 0; i < 5; ++i) gleichI(da.Meldungen[i], db.Meldungen[i], "Meldungen");
    gleichI(a.FeuchteschutzErfuellt, b.FeuchteschutzErfuellt, "FeuchteschutzErfuellt");
    gleichI(a.TauwasserInVerdunstung, b.TauwasserInVerdunstung, "TauwasserInVerdunstung");
    gleich(a.SdGesamt, b.SdGesamt, skalaSd, "SdGesamt");
    const TTaupunkt &ta = a.Taupunkt, &tb = b.Taupunkt;
    gleichI(ta.Fall, tb.Fall, "Fall");
    gleichI(ta.ZuerstTrocken, tb.ZuerstTrocken, "ZuerstTrocken");
    gleich(ta.ZZwischen, tb.ZZwischen, 1.5 * skalaSd, "ZZwischen");
    for (int k = 0; k < 2; ++k) {
        gleichI(ta.Anfang[k], tb.Anfang[k], "Anfang");
        gleichI(ta.Ende[k], tb.Ende[k], "Ende");
        gleichI(ta.Art[k], tb.Art[k], "Art");
        for (auto [x, y, skala, name] :
             {std::tuple{ta.ZInnenT[k], tb.ZInnenT[k], 1.5 * skalaSd, "ZInnenT"},
              {ta.ZAussenT[k], tb.ZAussenT[k], 1.5 * skalaSd, "ZAussenT"},
              {ta.ZInnenV[k], tb.ZInnenV[k], 1.5 * skalaSd, "ZInnenV"},
              {ta.ZAussenV[k], tb.ZAussenV[k], 1.5 * skalaSd, "ZAussenV"},
              {ta.gInnenT[k], tb.gInnenT[k], skalaG, "gInnenT"}, {ta.gAussenT[k], tb.gAussenT[k], skalaG, "gAussenT"},
              {ta.gInnenV[k], tb.gInnenV[k], skalaG, "gInnenV"}, {ta.gAussenV[k], tb.gAussenV[k], skalaG, "gAussenV"},
              {ta.pSattV[k], tb.pSattV[k], skalaP, "pSattV"}, {ta.DauerInnen[k], tb.DauerInnen[k], 0.0, "DauerInnen"},
              {ta.DauerAussen[k], tb.DauerAussen[k], 0.0, "DauerAussen"},
              {ta.TauwasserEbene[k], tb.TauwasserEbene[k], skalaW, "TauwasserEbene"}})
            gleich(x, y, skala, name);
    }
    for (size_t j = 0; j < sa.size(); ++j) {
        const TSchicht &x = *sa[j], &y = *sb[j];
        const std::string w = "[" + std::to_string(j) + "] ";
        // The reference takes a flux density from two pressures: over a thin layer it is
        // known only to their rounding over that layer's resistance.
        double duenn = 0; // [m]
        for (size_t i : {j - 1, j})
            if (i < sa.size() - 1 && sa[i]->SdSchicht > 0) duenn = duenn > 0 ? std::min(duenn, sa[i]->SdSchicht) : sa[i]->SdSchicht;
        const double skalaGj = std::max(skalaG, duenn > 0 ? 1e-4 * skalaP / (duenn * 1.5e6) : 0.0);
        gleich(x.MuRechenwert, y.MuRechenwert, 0, w + "MuRechenwert");
        gleichI(x.MuOberwert, y.MuOberwert, w + "MuOberwert");
        gleich(x.SdSchicht, y.SdSchicht, skalaSd, w + "SdSchicht");
        gleich(x.SdAussen, y.SdAussen, skalaSd, w + "SdAussen");
        // Only the position of a plane or of a zone's middle (at its first boundary) is a
        // result; other boundaries held one of another split before.
        if (x.Tauebene[0] == 1 || x.Tauebene[1] == 1) gleich(x.SdTauebene, y.SdTauebene, skalaSd, w + "SdTauebene");
        gleich(x.VerdunstungsmengeEbene, y.VerdunstungsmengeEbene, skalaW, w + "VerdunstungsmengeEbene");
        gleich(x.DauerInnenEbene, y.DauerInnenEbene, 0, w + "DauerInnenEbene");
        gleich(x.DauerAussenEbene, y.DauerAussenEbene, 0, w + "DauerAussenEbene");
        for (int p = 0; p < 2; ++p) {
            gleich(x.Saettigungsdampfdruck[p], y.Saettigungsdampfdruck[p], skalaP, w + "Saettigungsdampfdruck");
            gleich(x.Dampfdruck[p], y.Dampfdruck[p], skalaP, w + "Dampfdruck");
            gleich(x.DiffStromEin[p], y.DiffStromEin[p], skalaGj, w + "DiffStromEin");
            gleich(x.DiffStromAus[p], y.DiffStromAus[p], skalaGj, w + "DiffStromAus");
            gleich(x.Tauwassermenge[p], y.Tauwassermenge[p], skalaW, w + "Tauwassermenge");
            gleichI(x.Tauebene[p], y.Tauebene[p], w + "Tauebene");
        }
    }
    return feld;
}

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

// The split the section's proof chose, read from its layers.
int Teilung(const TEinfachBauteil& eb, int nD)
{
    for (int i = 0; i < nD; ++i)
        if (eb.SchichtMitNummer(i)->MuOberwert == 1) return i - 1;
    return eb.AnzahlSchichten();
}

struct TErgebnis {
    std::string unterschied;   // empty: identical
    std::string kurvenfehler;  // the reference left the standard's construction in a curve
    bool gleichstand = false;  // the reference's splits tie, and rounding chose another
    std::string neuFehler;     // the new thaw curve is not the standard's
    std::string mitTeilung;    // difference left with the reference on the new split
                               // (kurvenfehler then tells what the reference did there)
    // What the section exercised.
    bool einwaerts = false, zone = false, mehrereEbenen = false, verdunstungsebene = false, nullSd = false;
};

// jedeKurve: every curve of the reference is checked against the standard's construction;
// otherwise only where the results differ, the one place the random cases read it.
TErgebnis Vergleichen(const TFall& f, bool jedeKurve = true)
{
    TErgebnis e;
    // The section up to the proof; each computation is deterministic, so every
    // reference run gets the same start.
    auto vorbereitet = [&f] {
        TEinfachBauteil eb = f.eb;
        UWert(eb);
        eb.TemperaturSchichten(f.klima, kRsi, kRse, 0);
        return eb;
    };
    auto kurvenPruefen = [&e](TGlaserReferenz& r) {
        r.NachKurve = [&e](const TSchichtFeld& feld, int n, int p) {
            if (e.kurvenfehler.empty()) e.kurvenfehler = TangentenVerletzung(Knoten(feld, n), n, p);
        };
    };
    TEinfachBauteil neu = vorbereitet();
    TGlaserReferenz ref(neu);
    if (jedeKurve) kurvenPruefen(ref);
    neu.FeuchteBerechnen(f.klima, kRsi, f.tauwasserInVerdunstung);
    ref.FeuchteBerechnen(f.klima, kRsi, f.tauwasserInVerdunstung);
    e.unterschied = Unterschied(neu, ref);
    if (!e.unterschied.empty() && !jedeKurve) {
        TGlaserReferenz geprueft(vorbereitet());
        kurvenPruefen(geprueft);
        geprueft.FeuchteBerechnen(f.klima, kRsi, f.tauwasserInVerdunstung);
    }

    e.einwaerts = neu.Schichten[0].Dampfdruck[0] < neu.Aussenoberflaeche.Dampfdruck[0];
    const TTaupunkt& tp = neu.Taupunkt;
    e.zone = tp.Fall == 5 || tp.Fall == 7 || (tp.Fall == 6 && neu.Diffusion.AnzahlTauebenen[0] > 0);
    e.mehrereEbenen = neu.Diffusion.AnzahlTauebenen[0] >= 2;
    e.verdunstungsebene = neu.Diffusion.AnzahlTauebenen[1] > 0;
    for (const TSchicht& s : neu.Schichten) e.nullSd = e.nullSd || !(s.SdSchicht > 0);

    const int nD = DiffusionsSchichten(neu);
    if (neu.Eingabeart == 0 && neu.AnzahlSchichten() > 0 && neu.SdGesamt > 0 && neu.Taupunkt.Fall != 0)
        e.neuFehler = TangentenVerletzung(Knoten(neu, nD), nD, 0);

    const std::vector<double>& m = ref.Teilungsmengen;
    if (!m.empty()) {
        const double groesste = *std::max_element(m.begin(), m.end());
        int innerste = -1;
        for (size_t k = 0; k < m.size() && groesste > 0; ++k)
            if (m[k] > 0 && m[k] >= groesste * (1 - 1e-9)) {
                innerste = static_cast<int>(k);
                break;
            }
        e.gleichstand = innerste >= 0 && innerste != ref.GewaehlteTeilung;
    }
    if (!e.unterschied.empty() && e.gleichstand) {
        TGlaserReferenz erzwungen(vorbereitet());
        erzwungen.ErzwungeneTeilung = Teilung(neu, nD);
        kurvenPruefen(erzwungen);
        erzwungen.FeuchteBerechnen(f.klima, kRsi, f.tauwasserInVerdunstung);
        e.mitTeilung = Unterschied(neu, erzwungen);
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

TEST(GlaserVergleich, TheProjectsSectionsGiveTheSameResults)
{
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
    std::vector<std::pair<std::string, TFall>> faelle = {
        {"one plane", {eineEbene, TKlima(), 0}},
        {"two planes, inner dries first", {zweiEbenen(25, 4000), TKlima(), 0}},
        {"two planes, outer dries first", {zweiEbenen(7, 1000), TKlima(), 0}},
        {"two planes, saturated room air", {zweiEbenen(7, 1000), feuchtInnen, 0}},
        {"zone, middle inside a layer", {zone(5.5), TKlima(), 0}},
        {"zone, middle on a boundary", {zone(4.75), TKlima(), 0}},
        {"zone, planes forming in the evaporation period", {zone(5.5), winterV, 1}},
        {"condensation only in the evaporation period", {eineEbene, mild, 1}},
        {"condensation only in the evaporation period, not counted", {eineEbene, mild, 0}},
        {"waterproofing", {abgedichtet, TKlima(), 0}},
        {"steel sheet", {Bereich({Stoff(2, 50, 1e5, 1e5)}), TKlima(), 0}},
    };
    for (int n : {2, 4, 8, 16, 32, 64}) faelle.push_back({"wall of " + std::to_string(n) + " layers", {Wand(n), TKlima(), 0}});
    for (const auto& [name, fall] : faelle) {
        SCOPED_TRACE(name);
        const TErgebnis e = Vergleichen(fall);
        EXPECT_EQ(e.unterschied, "");
        EXPECT_EQ(e.kurvenfehler, "");
        EXPECT_EQ(e.neuFehler, "");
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

TZufallsplan Zufallsfall(std::mt19937_64& zufall)
{
    std::uniform_real_distribution<double> u(0.0, 1.0);
    auto zwischen = [&](double a, double b) { return a + (b - a) * u(zufall); };
    auto logZwischen = [&](double a, double b) { return a * std::pow(b / a, u(zufall)); };
    TZufallsplan f;
    const int n = 1 + static_cast<int>(u(zufall) * 64);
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
        for (size_t i; (i = naechster++) < plaene.size();) ergebnisse[i] = Vergleichen(plaene[i].Bauen(), false);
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

TEST(GlaserVergleich, RandomSectionsGiveTheSameResultsOrTheReferenceLeavesTheConstruction)
{
    std::mt19937_64 zufall(20240611);
    // Under the sanitizers every case costs some twenty times as much: a fifth of the cases.
    constexpr int kAnzahl = kUnterSanitizer ? 20000 : 100000;
    constexpr int kStapel = 2000; // cases made at a time, in order from the one generator
    int gleich = 0, gleichstaende = 0, einwaerts = 0, zonen = 0, mehrereEbenen = 0, ohneSd = 0, verdunstungsebenen = 0;
    std::map<std::string, int> kurvenfehler; // differences by the reference's fault
    std::vector<TZufallsplan> plaene;
    std::vector<TErgebnis> ergebnisse;
    for (int fall = 0; fall < kAnzahl; ++fall) {
        const int imStapel = fall % kStapel;
        if (imStapel == 0) {
            plaene.clear();
            for (int i = fall; i < std::min(fall + kStapel, kAnzahl); ++i) plaene.push_back(Zufallsfall(zufall));
            ergebnisse = AlleVergleichen(plaene);
        }
        const TErgebnis& e = ergebnisse[static_cast<size_t>(imStapel)];
        ASSERT_EQ(e.neuFehler, "") << "case " << fall;

        einwaerts += e.einwaerts;
        zonen += e.zone;
        mehrereEbenen += e.mehrereEbenen;
        verdunstungsebenen += e.verdunstungsebene;
        ohneSd += e.nullSd;

        if (e.unterschied.empty()) {
            ++gleich;
            continue;
        }
        if (e.gleichstand) ++gleichstaende;
        if (!e.kurvenfehler.empty()) {
            ++kurvenfehler[e.kurvenfehler];
            continue;
        }
        // No curve of the reference left the construction: the splits tied, and on the
        // same split the two agree.
        ASSERT_TRUE(e.gleichstand) << "case " << fall << ": " << e.unterschied;
        EXPECT_EQ(e.mitTeilung, "") << "case " << fall;
    }
    std::cout << "identical " << gleich << " of " << kAnzahl << "; differing where rounding decided a tie of the splits "
              << gleichstaende;
    for (const auto& [grund, anzahl] : kurvenfehler) std::cout << "; reference " << grund << " " << anzahl;
    std::cout << "\ninward flow " << einwaerts << ", zones " << zonen << ", two or more planes " << mehrereEbenen
              << ", planes in the evaporation period " << verdunstungsebenen << ", layers without s_d " << ohneSd << "\n";
    // The random sections reach every kind of result.
    EXPECT_GT(einwaerts, kAnzahl / 100);
    EXPECT_GT(zonen, kAnzahl / 100);
    EXPECT_GT(mehrereEbenen, kAnzahl / 100);
    EXPECT_GT(verdunstungsebenen, kAnzahl / 100);
    EXPECT_GT(ohneSd, kAnzahl / 100);
}

} // namespace

// TEMPORARY digest of every result bit, for the refactoring check.
namespace {
struct TDigest {
    uint64_t h = 1469598103934665603ull;
    void add(const void* p, size_t n) { auto* b = static_cast<const unsigned char*>(p); for (size_t i = 0; i < n; ++i) { h ^= b[i]; h *= 1099511628211ull; } }
    void d(double x) { add(&x, sizeof x); }
    void i(int x) { add(&x, sizeof x); }
};
void Verdauen(TDigest& g, const TEinfachBauteil& eb)
{
    const TDiffusion& D = eb.Diffusion;
    g.d(D.UMaxOberflaeche); g.d(D.Verdunstungsmenge); g.d(D.Tauwassermenge);
    for (int p = 0; p < 2; ++p) { g.i(D.AnzahlTauebenen[p]); g.i(D.ErsteTauebene[p]); g.i(D.LetzteTauebene[p]); }
    for (int m : D.Meldungen) g.i(m);
    g.i(eb.FeuchteschutzErfuellt); g.i(eb.TauwasserInVerdunstung); g.d(eb.SdGesamt); g.d(eb.PhiGrenzeOberflaeche); g.d(eb.PhiGrenzeEcke);
    g.d(eb.OberflaechentauwasserEcke);
    const TTaupunkt& t = eb.Taupunkt;
    g.i(t.Fall); g.i(t.ZuerstTrocken); g.d(t.ZZwischen);
    for (int k = 0; k < 2; ++k) { g.i(t.Anfang[k]); g.i(t.Ende[k]); g.i(t.Art[k]); for (double x : {t.ZInnenT[k], t.ZAussenT[k], t.ZInnenV[k], t.ZAussenV[k], t.gInnenT[k], t.gAussenT[k], t.pSattV[k], t.gInnenV[k], t.gAussenV[k], t.DauerInnen[k], t.DauerAussen[k], t.TauwasserEbene[k]}) g.d(x); }
    auto schicht = [&](const TSchicht& s) {
        for (int p = 0; p < 2; ++p) { g.d(s.Temperatur[p]); g.d(s.Saettigungsdampfdruck[p]); g.d(s.Dampfdruck[p]); g.d(s.DiffStromEin[p]); g.d(s.DiffStromAus[p]); g.d(s.Tauwassermenge[p]); g.i(s.Tauebene[p]); }
        g.d(s.MuRechenwert); g.i(s.MuOberwert); g.d(s.SdSchicht); g.d(s.SdAussen); g.d(s.SdTauebene); g.d(s.VerdunstungsmengeEbene); g.d(s.DauerInnenEbene); g.d(s.DauerAussenEbene);
    };
    for (const TSchicht& s : eb.Schichten) schicht(s);
    schicht(eb.Aussenoberflaeche);
}
TEST(GlaserDigest, Print)
{
    std::mt19937_64 zufall(20240611);
    TDigest a, b;
    for (int fall = 0; fall < 100000; ++fall) {
        TFall f = Zufallsfall(zufall).Bauen();
        TEinfachBauteil eb = f.eb;
        UWert(eb);
        eb.TemperaturSchichten(f.klima, kRsi, kRse, 0);
        eb.FeuchteBerechnen(f.klima, kRsi, f.tauwasserInVerdunstung);
        Verdauen(a, eb);
        TEinfachBauteil c = f.eb;
        c.Berechnungen(f.klima, TTemperatur(), {.UWert = {.Rsi = kRsi, .Rse = kRse}, .TauwasserInVerdunstung = f.tauwasserInVerdunstung});
        Verdauen(b, c);
    }
    for (int n : {2, 4, 8, 16, 32, 64}) { TEinfachBauteil w = Wand(n); w.Berechnungen(TKlima(), TTemperatur(), {.UWert = {.Rsi = kRsi, .Rse = kRse}}); Verdauen(b, w); }
    std::cout << "DIGEST " << std::hex << a.h << " " << b.h << std::dec << "\n";
}
} // namespace
