// The permitted values of the regulation for a variant and the checks of its own values
// against them: Q_P'' (residential) or Q_P' (other buildings) and H_T', by the ratio A/V_e,
// the building kind, the regulation edition, the hot-water rule, the 76 % rule and the
// additional requirements of funding levels and renovation targets.

#include "balance/TAnforderungspruefung.h"

#include "model/TNachweiswahl.h"
#include "model/TProjekt.h"
#include "toolbelt/Numerik.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Marker of Q_P'' while the usable floor area is not known [kWh/(m2 a)].
constexpr double kQPOhneFlaeche = 1000.0;

// Surcharge of the cooled usable floor area on the permitted Q_P'' [kWh/(m2 a)].
constexpr double kKuehlungZuschlag = 16.2;

bool Regeln2002(const TProjekt& p) { return p.EnEVAusgabe == 2; }

// A = opaque + window envelope area [m2].
double Huelle(const TProjekt& p) { return p.Bauteilflaeche + p.Fensterflaeche; }

// The standard permitted Q_P'' with its parts: the formula for residential buildings
// without electric hot water sets the marker, the cooling surcharge is reported apart.
struct QPMax {
    double wert = 0.0;     // [kWh/(m2 a)]
    bool marker = false;   // the first formula applied
    double zuschlag = 0.0; // cooling surcharge included in wert [kWh/(m2 a)]
};

QPMax QPDoppelStrichMaxStandard(const TProjekt& p)
{
    QPMax m;
    if (p.V_e < 0.01) return m;
    const double r = Huelle(p) / p.V_e; // [1/m]
    // The ordinance's table: its lower value at A/V_e <= 0.2, its upper value at A/V_e >= 1.05,
    // the formula between (within the same bounds). The formula alone gives 129.9945 + B at 1.05
    // and stays below the table's 130 + B up to A/V_e = 1.05007.
    const auto tabelle = [r](double formel, double unten, double oben) {
        if (r >= 1.05) return oben;
        if (r <= 0.2) return unten;
        return std::clamp(formel, unten, oben);
    };
    if (!p.WarmwasserElektrisch) {
        // A usable floor area not yet computed (-1) still gives a finite term.
        const double nenner = 100.0 + p.A_N; // [m2]
        const double b = nenner > 1.0 ? 2600.0 / nenner : 0.0;
        m.wert = tabelle(50.94 + 75.29 * r + b, 66.0 + b, 130.0 + b);
        m.marker = true;
    } else if (Regeln2002(p)) {
        m.wert = tabelle(72.94 + 75.29 * r, 88.0, 152.0);
    } else {
        m.wert = tabelle(68.74 + 75.29 * r, 83.8, 147.79);
    }
    if (Regeln2002(p)) {
        if (p.EinZweifamilienhaus) m.wert *= 1.03;
    } else if (p.Kuehlung != 0) {
        m.zuschlag = p.Anteil_Kuehlung * 0.01 * kKuehlungZuschlag;
        m.wert += m.zuschlag;
    }
    return m;
}

double QPStrichMaxStandard(const TProjekt& p)
{
    if (p.V_e < 0.01) return 0.0;
    const double r = Huelle(p) / p.V_e;
    return std::clamp(9.9 + 24.1 * r, 14.72, 35.21);
}

// H_T' by the formula of the buildings' kind: 0.15 / r written as 0.15 V_e / A, so that
// no ratio is divided by. With begrenzt the ordinance's table applies: its upper value at
// A/V_e <= 0.2, its lower value at A/V_e >= 1.05, the formula between. (Clamping the formula
// instead would give 0.3 + 0.15 / 1.05 = 0.4429 rather than the table's 0.44 at 1.05, and
// above 0.44 up to A/V_e = 1.0714.) With begrenzt false the formula holds throughout.
double HTStrichFormel(const TProjekt& p, bool begrenzt)
{
    const double a = Huelle(p);
    if (a < 0.01) return 0.0;
    const double v_e = std::max(p.V_e, 0.0);  // [m3]
    const double eins_durch_r = v_e / a;       // [m]
    const bool sonstige = p.Nutzung != 0 && p.Fensterflaechenanteil > 0.3;
    const double oben = sonstige ? 1.55 : 1.05, unten = sonstige ? 0.58 : 0.44; // [W/(m2 K)]
    const double h = sonstige ? 0.35 + 0.24 * eins_durch_r : 0.3 + 0.15 * eins_durch_r;
    if (!begrenzt) return h;
    // No volume counts as the largest ratio.
    const double r = v_e > 0.0 ? a / v_e : std::numeric_limits<double>::infinity(); // A/V_e [1/m]
    if (r >= 1.05) return unten;
    if (r <= 0.2) return oben;
    return h;
}

// Q_P'' of a balance; the marker 1000 while A_N or A is missing. A primary energy that
// was not computed stays NaN.
double QPDoppelStrichVon(const TProjekt& p, int b)
{
    if (p.A_N <= 0.0 || Huelle(p) <= 0.01) return kQPOhneFlaeche;
    return p.Q_P[b] / p.A_N;
}

double QPStrichVon(const TProjekt& p, int b) { return p.V_e > 0.01 ? p.Q_P[b] / p.V_e : 0.0; }

// The rounded comparison of the regulation: met while the rounded maximum is not below
// the rounded value. A value that was not computed (NaN) never meets its limit.
bool Erfuellt(double wert, double maximum, int stellen)
{
    if (std::isnan(wert) || std::isnan(maximum)) return false;
    return !(qvr_round(maximum, stellen) < qvr_round(wert, stellen));
}

// Factor of the renovation to new-building level with lowered limits, 1 otherwise.
double SanierungFaktor(const TProjekt& p)
{
    if (p.BestandMassnahme != 2 || !p.SanierungMinus) return 1.0;
    return p.SanierungMinusStufe != 0 ? 0.5 : 0.7;
}

} // namespace

double TAnforderungspruefung::QPDoppelSTrichMaxStandardBerechnen() const { return QPDoppelStrichMaxStandard(v).wert; }

double TAnforderungspruefung::HTSTrichMaxStandardBerechnen() const { return HTStrichFormel(v, true); }

bool TAnforderungspruefung::ProzentRegelHTStrichAnwenden() const
{
    const int k = WelcherNachweisEnEV(v);
    if (k != 4 && k != 5 && k != 7) return false;
    if (v.Sonderheizung == 3 && Regeln2002(v)) return true;
    if (v.Sonderheizung == 4) return true;
    return v.EnEVAusgabe == 0 && v.Bestandsgebaeude == 1 && v.BestandMassnahme == 1 && v.ErweiterungSonderfall &&
        v.DachraumAusbau;
}

void TAnforderungspruefung::ErhoehteAnforderungenBerechnen() {}

void TAnforderungspruefung::ZulaessigeWerteBerechnen(bool pruefen)
{
    for (int b = 0; b < 2; ++b) v.QPDoppelStrich[b] = v.QPStrich[b] = 0.0;
    v.QPMarker = v.QPZuschlagKuehlung = v.QPStrichMax = 0.0;
    v.QPDoppelStrichMax[0] = v.QPDoppelStrichMax[1] = 0.0;
    v.HTStrichMax[0] = v.HTStrichMax[1] = 0.0;
    if (!(v.V_e > 0.01)) return;

    const TNachweisstatus gesamt = WelchesVerfahren(v) == 1 ? NachweisEntfaellt : NachweisErfuellt;
    v.PruefungGesamt[0] = v.PruefungGesamt[1] = gesamt;
    const int k = WelcherNachweisEnEV(v);
    for (int b = 0; b < 2; ++b) {
        v.QPDoppelStrich[b] = QPDoppelStrichVon(v, b);
        v.QPStrich[b] = QPStrichVon(v, b);
    }

    const bool wohngebaeude = v.Nutzung == 0;
    const bool neubau = v.Bestandsgebaeude == 0;
    const int zusatz = v.ZusatzanforderungCode();
    double qpMax = 0.0;  // permitted Q_P'' [kWh/(m2 a)]
    double qpsMax = 0.0; // permitted Q_P' [kWh/(m3 a)]
    double htMax = 0.0;  // permitted H_T' [W/(m2 K)]

    // A failed check of balance b; the proof fails when b is the balance in force.
    const auto fehlschlag = [&](int b) {
        v.PruefungGesamt[b] = NachweisNichtErfuellt;
        if (b == (v.VereinfachtesVerfahren ? 1 : 0)) v.NachweisErfuellt = 0;
    };
    const auto htPruefen = [&](int b) {
        if (Erfuellt(v.HTStrich[b], htMax, 3)) {
            v.PruefungHT[b] = NachweisErfuellt;
        } else {
            v.PruefungHT[b] = NachweisNichtErfuellt;
            fehlschlag(b);
        }
    };

    if (k == 0 || k == 2 || k == 6) {
        if (wohngebaeude) {
            const QPMax m = QPDoppelStrichMaxStandard(v);
            qpMax = m.wert;
            v.QPZuschlagKuehlung = m.zuschlag;
            if (m.marker) v.QPMarker = -999.0;
        } else {
            qpsMax = QPStrichMaxStandard(v);
        }
        htMax = HTStrichFormel(v, true);
        if (neubau) {
            if (wohngebaeude) {
                switch (zusatz) {
                case 1: qpMax *= 0.85; htMax *= 0.85; break;
                case 2: qpMax = 60.0; htMax *= 0.7; break;
                case 3: qpMax = 40.0; htMax *= 0.55; break;
                case 5: qpMax = std::min(qpMax * 0.7, 60.0); htMax *= 0.7; break;
                case 6: qpMax = std::min(qpMax * 0.55, 40.0); htMax *= 0.55; break;
                default: break;
                }
            }
            if (zusatz == 4) {
                qpMax *= (100.0 - v.Prozent_QP) / 100.0;
                qpsMax *= (100.0 - v.Prozent_QP) / 100.0;
                htMax *= (100.0 - v.Prozent_HT) / 100.0;
            }
        }
        if (k == 6) {
            qpMax *= 1.4;
            qpsMax *= 1.4;
            htMax *= 1.4;
        }
        const double s = SanierungFaktor(v);
        qpMax *= s;
        qpsMax *= s;
        htMax *= s;
        if (v.BestandMassnahme == 3) qpMax = qpsMax = htMax = 0.0;
        if (pruefen) {
            for (int b = 0; b < 2; ++b) {
                const bool erfuellt =
                    wohngebaeude ? Erfuellt(v.QPDoppelStrich[b], qpMax, 2) : Erfuellt(v.QPStrich[b], qpsMax, 2);
                if (erfuellt) {
                    v.PruefungQP[b] = NachweisErfuellt;
                } else {
                    v.PruefungQP[b] = NachweisNichtErfuellt;
                    fehlschlag(b);
                }
                htPruefen(b);
            }
        }
    } else if (k == 4 || k == 5 || k == 7) {
        if (v.EnEVAusgabe == 1 && v.Gebaeudetyp == 0) htMax = HTStrichFormel(v, false);
        else htMax = HTStrichFormel(v, true);
        if (ProzentRegelHTStrichAnwenden()) htMax *= 0.76;
        if (neubau) {
            if (wohngebaeude) {
                switch (zusatz) {
                case 1: htMax *= 0.85; break;
                case 2: case 5: htMax *= 0.7; break;
                case 3: case 6: htMax *= 0.55; break;
                default: break;
                }
            }
            if (zusatz == 4) htMax *= (100.0 - v.Prozent_HT) / 100.0;
        }
        if (k == 7) htMax *= 1.4;
        htMax *= SanierungFaktor(v);
        if (v.BestandMassnahme == 3) htMax = 0.0;
        for (int b = 0; b < 2; ++b) htPruefen(b);
    } else if (k == 1 || k == 3 || k == 8) {
        const double a = Huelle(v);
        const double eins_durch_r = a > 0.01 ? std::max(v.V_e, 0.0) / a : 0.0; // [m]
        if (v.EnEVAusgabe == 1) htMax = (0.7 + 0.13 * eins_durch_r) * 0.76;
        else htMax = std::clamp(0.53 + 0.1 * eins_durch_r, 0.63, 1.03);
        if (k == 8) htMax *= 1.5;
        if (Erfuellt(v.HTStrich[0], htMax, 3)) {
            v.PruefungHT[0] = NachweisErfuellt;
        } else {
            v.PruefungHT[0] = NachweisNichtErfuellt;
            v.PruefungGesamt[0] = NachweisNichtErfuellt;
            v.NachweisErfuellt = 0;
        }
    }
    v.QPDoppelStrichMax[0] = qpMax;
    v.QPStrichMax = qpsMax;
    v.HTStrichMax[0] = htMax;
}
