// Heating areas in the detailed procedure of DIN V 4701-10 chapter 5 (plant procedure 2)
// and in the existing-building procedure of DIN V 4701-12 with PAS 1027 (procedure 3):
// the steps between the common frame of HA_Berechnen and the generator tail, the boiler,
// biomass and heat-pump formulas, the mean heating-circuit temperature and their tables.
//
// Auxiliary powers: the boiler's and the brine pump's are entered in kW, the well pump's
// of a water heat pump in W (its default of 235 is a pump's power in watts), so only the
// latter carries the factor c.
//
// Heating days: every division by "the heating days" takes the period the plant
// calculation fixed for this run (t_HPAnlage, from the entered figures or from the
// climate), never the entered days alone, and none divides by a period of 0 or less.

#include "balance/TAnlagenberechnung.h"

#include "AnlagenDetail.h"
#include "guidesteps/Anlagenvorgaben.h"
#include "model/TBereichHA.h"
#include "model/TBereichLA.h"
#include "model/TProjekt.h"
#include "normtables/Primaerenergiefaktor.h"
#include "normtables/THeizung.h"
#include "toolbelt/Numerik.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double c = 0.001;                                      // W to kW [kW/W]
constexpr double nichtBerechnet = std::numeric_limits<double>::quiet_NaN();

// DIN V 4701-10 Tabelle 5.3-7: brine heat pumps, correction of the coefficient of
// performance at a mean heating-circuit temperature of 26 °C and of 38 °C, classes 0 to 5.
constexpr double tab5_3_7[6][2] = {
    {1.113, 0.917}, {1.1, 0.917}, {1.087, 0.89}, {1.074, 0.877}, {1.062, 0.864}, {1.051, 0.852},
};

// DIN V 4701-10 Tabelle 5.3-9: water heat pumps, the same, classes 0 to 4.
constexpr double tab5_3_9[5][2] = {
    {1.106, 0.892}, {1.087, 0.873}, {1.068, 0.853}, {1.049, 0.834}, {1.03, 0.815},
};

// DIN V 4701-10 Tabelle 5.3-8: correction of a heat pump's coefficient of performance for
// source and sink temperatures other than the test point, rows 0 to 7, columns 0 to 12.
constexpr double tab5_3_8[8][13] = {
    {1.0, 0.99, 0.98, 0.969, 0.959, 0.949, 0.939, 0.928, 0.918, 0.908, 0.898, 0.887, 0.877},
    {1.01, 1.0, 0.99, 0.98, 0.969, 0.959, 0.949, 0.939, 0.928, 0.918, 0.908, 0.898, 0.887},
    {1.02, 1.01, 1.0, 0.99, 0.98, 0.969, 0.959, 0.949, 0.939, 0.928, 0.918, 0.908, 0.898},
    {1.031, 1.02, 1.01, 1.0, 0.99, 0.98, 0.969, 0.959, 0.949, 0.939, 0.928, 0.918, 0.908},
    {1.041, 1.031, 1.02, 1.01, 1.0, 0.99, 0.98, 0.969, 0.959, 0.949, 0.939, 0.928, 0.918},
    {1.051, 1.041, 1.031, 1.02, 1.01, 1.0, 0.99, 0.98, 0.969, 0.959, 0.949, 0.939, 0.928},
    {1.061, 1.051, 1.041, 1.031, 1.02, 1.01, 1.0, 0.99, 0.98, 0.969, 0.959, 0.949, 0.939},
    {1.072, 1.061, 1.051, 1.041, 1.031, 1.02, 1.01, 1.0, 0.99, 0.98, 0.969, 0.959, 0.949},
};

// DIN V 4701-10 Tabelle 5.3-1: transfer loss of free and integrated heating surfaces by
// controller class 0 to 3 [kWh/(m2 a)]; the surcharge for surfaces at position 1
// (in front of glazing), and the fixed values of the other transfer kinds.
constexpr double tab5_3_1Regler[4] = {3.3, 1.1, 0.7, 0.4};
constexpr double tab5_3_1Lage = 1.1;
constexpr double tab5_3_1Direkt = 0.7;     // kind 2, direct electric heating
constexpr double tab5_3_1Speicher = 4.4;   // kind 3, electric storage heating
constexpr double tab5_3_1Einzelofen = 9.6; // kind 5, single-room furnaces

// Weights of the three coefficients of an air heat pump (DIN V 4701-10 chapter 5): kind 15,
// the values at a mean heating-circuit temperature of 26 °C, and kind 14, those at 38 °C.
constexpr double luftGewichte15[3] = {0.103, 0.903, 0.061};
constexpr double luftGewichte14[3] = {0.08, 0.745, 0.053};
// Exhaust-air heat pumps: factor at 26 °C (kind 17) and at 38 °C (kind 16).
constexpr double abluftFaktor17 = 1.068;
constexpr double abluftFaktor16 = 0.853;

double Tab5_3_7oder9(const double (*tab)[2], int klassen, int16_t klasse, bool spalte, double theta)
{
    if (klasse < 0 || klasse >= klassen) return nichtBerechnet;
    const double bei26 = tab[klasse][0];
    const double bei38 = tab[klasse][1];
    if (theta <= -99.0) return spalte ? bei38 : bei26;
    if (theta < 26.0) return bei26;
    if (theta > 38.0) return bei38;
    return LineareInterpolation(theta, 26.0, 38.0, bei26, bei38);
}

// The boiler of both procedures by its load ratio beta [-], standby loss q_B [-] at the
// boiler temperature thetaK [°C], efficiency eta [-] and its factor s: the expenditure
// factor, 0 when the figures give no positive product. zuschlag is added to B (the test
// temperature term of low-temperature and condensing boilers).
double KesselAufwandszahl(double beta, double thetaK, double q_B, double eta, double s, bool korrektur25,
                          double zuschlag)
{
    const double D = 0.02 * (thetaK - 20.0) * q_B;
    if (!(beta > 0.0)) return 0.0;
    const double A = (7.0 / 3.0 * D + 1.0) / ((1.0 / beta - 1.0) * D + 1.0);
    const double F = korrektur25 ? 25.0 * D : 1.0;
    const double B = s * eta + (1.0 - F) * D / beta + zuschlag;
    const double AB = A * B;
    return AB > 0.0 ? 1.0 / AB : 0.0;
}

// The share beta of the boiler's running time at nominal power over the heating period:
// heat Q [kWh/a] / 24 / P [kW] / days t; 0 without a power or a period.
double Belastung(double Q, double P, double t)
{
    if (!(P > 0.0) || !(t > 0.0)) return 0.0;
    return (Q / 24.0) / P / t;
}

// The figures of a biomass boiler with buffer storage (generator 0 or 1).
struct Biomasse {
    double eta1, eta2, puffer, x, P, V1, V2, cV, PHilfs, PHilfsPuffer, abzug, wert;
    bool sonder1, sonder2;
};

// Expenditure factor and auxiliary energy [kWh/(m2 a)] of a biomass boiler: Q_H the
// heat for heating [kWh/a], Q_W that for hot water [kWh/a], y the heat demand for the
// buffer sizing [kWh/(m2 a)], q_h the area's heating demand, a1 the area [m2], t the
// heating days [d].
void BiomasseBerechnen(const Biomasse& b, double Q_H, double Q_W, double y, double q_h, double a1, double t,
                       double& e, double& hilfs)
{
    y = std::max(0.0, y);
    const double P_m = 3.0 * y / (std::pow(y, 0.25) + 2.4);
    const double P = 0.001 * P_m * a1;
    double s1 = 0.0;
    if (b.sonder1 && b.sonder2 && Q_H + Q_W > 0.0 && P > 0.0 && a1 > 0.0)
        s1 = (q_h * 0.25 * a1 / (Q_H + Q_W)) * ((1.0 - b.x) * b.wert / P - b.abzug / a1);
    const double F = b.x * b.P;
    const double phi = F > 0.0 ? (P_m * a1 * b.x / 3000.0 + Q_W / (24.0 * 350.0)) / F : 0.0;
    const double V = (b.V1 + b.V2) * b.cV;
    const double C = V > 0.0 ? (1.0 - phi) * F * 20971.0 * phi / V : 0.0;
    const double N = Q_W / 350.0 + (t > 0.0 ? Q_H / t : 0.0);
    const double d = N > 0.0 ? C * b.puffer / N : 0.0;
    if (b.eta1 > 0.0 && b.eta2 > 0.0) e = ((1.0 - d) + s1) / b.eta2 + d / b.eta1;
    const double m = b.P != 0.0 ? (N - C * b.puffer) / b.P : 0.0;
    if (a1 > 0.0) hilfs = (0.001 * b.PHilfs * m + C * b.PHilfsPuffer) * t / a1;
}

Biomasse Generator0Biomasse(const TBereichHA& h)
{
    return {h.eta_Bio1, h.eta_Bio2,   h.Bio_Puffer,       h.Bio_x,     h.Bio_P,    h.Bio_V1,      h.Bio_V2,
            h.Bio_c,    h.Bio_PHilfs, h.Bio_PHilfsPuffer, h.Bio_Abzug, h.Bio_Wert, h.Bio_Sonder1 != 0,
            h.Bio_Sonder2 != 0};
}

Biomasse Generator1Biomasse(const TBereichHA& h)
{
    return {h.eta_Bio12, h.eta_Bio22,   h.Bio_Puffer2,       h.Bio_x2,     h.Bio_P2,    h.Bio_V12,      h.Bio_V22,
            h.Bio_c2,    h.Bio_PHilfs2, h.Bio_PHilfsPuffer2, h.Bio_Abzug2, h.Bio_Wert2, h.Bio_Sonder12 != 0,
            h.Bio_Sonder22 != 0};
}

// Controller class of the transfer kind: free surfaces, integrated and electric surface
// heating, the others.
int16_t Reglerklasse(int16_t uebergabe, int16_t frei, int16_t integriert, int16_t sonst)
{
    if (uebergabe == 0) return frei;
    if (uebergabe == 1 || uebergabe == 4) return integriert;
    return sonst;
}

// Runs f on every ventilation area (only the first in area mode 0) whose air heater of
// kind 1 (water heater) or 2 (biomass) the heating area with this number supplies.
template <class F> void VersorgteLuftheizungen(TProjekt& p, int16_t nummer, F f)
{
    unsigned n = p.BereicheLA.GetItemsInContainer();
    if (p.ModusLA == 0) n = std::min(n, 1u);
    for (unsigned i = 0; i < n; ++i) {
        TBereichLA& l = *p.BereicheLA[i];
        if (l.AnlagenArtD > 0 && l.LuftheizungD && l.LuftheizungArt > 0 && l.LuftheizungHA == nummer) f(l);
    }
}

} // namespace

double TAnlagenberechnung::GetTab5_3_1(int16_t art, int16_t lage, int16_t klasse)
{
    if (art == 5) return tab5_3_1Einzelofen;
    const double p = (lage == 1 && art != 1 && art != 4) ? tab5_3_1Lage : 0.0;
    switch (art) {
    case 0:
    case 1:
    case 4: return klasse >= 0 && klasse < 4 ? tab5_3_1Regler[klasse] + p : 0.0;
    case 2: return tab5_3_1Direkt + p;
    case 3: return tab5_3_1Speicher + p;
    default: return 0.0;
    }
}

double TAnlagenberechnung::GetTab5_3_7(int16_t klasse, bool spalte, double theta)
{
    return Tab5_3_7oder9(tab5_3_7, 6, klasse, spalte, theta);
}

double TAnlagenberechnung::GetTab5_3_9(int16_t klasse, bool spalte, double theta)
{
    return Tab5_3_7oder9(tab5_3_9, 5, klasse, spalte, theta);
}

double TAnlagenberechnung::GetTab5_3_8(bool schalter, int16_t zeile, int16_t spalte)
{
    if (!schalter) return 1.0;
    if (zeile < 0 || zeile >= 8 || spalte < 0 || spalte >= 13) return nichtBerechnet;
    return tab5_3_8[zeile][spalte];
}

// PAS 1027 Tabelle 5.2-1, heating pipes: U_R by age class; class 0 in the special case by
// the pipe type.
double TAnlagenberechnung::GetPAS1027Tabelle5_2_1U_RHA(int16_t klasse, int16_t teil, bool option, int16_t straenge,
                                                       int16_t typ, bool sonderfall)
{
    if (klasse == 0 && sonderfall) {
        switch (typ) {
        case 0: return 0.6;
        case 1: return 1.0;
        case 2: return 2.0;
        default: return 3.0;
        }
    }
    switch (teil) {
    case 0: return klasse == 0 ? 0.4 : 0.2;
    case 1:
        if (straenge != 0) return klasse == 0 || klasse == 1 ? 2.0 : klasse == 2 ? 0.2 : 0.255;
        if (klasse == 0) return 1.4;
        if (klasse == 1) return option ? 1.0 : 1.4;
        return klasse == 2 ? 0.8 : 0.255;
    case 2: return klasse == 0 || klasse == 1 ? 1.0 : klasse == 2 ? 0.3 : 0.255;
    default: return 0.2;
    }
}

// PAS 1027 Tabelle 5.2-1, heating pipes: the factor f_a of the part.
double TAnlagenberechnung::GetPAS1027Tabelle5_2_1f_aHA(int16_t klasse, int16_t teil, bool option, int16_t straenge,
                                                       bool sonderfall, int16_t lage)
{
    switch (teil) {
    case 0: return lage == 0 ? 1.0 : 0.15;
    case 1:
        if (straenge != 0) return 0.15;
        if (klasse == 0) return sonderfall ? 0.15 : 1.4;
        if (klasse == 1) return option ? 0.21 : 0.48;
        return 0.35;
    case 2: return klasse == 0 || klasse == 1 || straenge != 0 ? 0.1 : 0.32;
    default: return 1.0;
    }
}

double TAnlagenberechnung::MittlereHeizkreistemperatur(bool a, bool flaeche, double thetaR, double thetaV,
                                                       int16_t modus) const
{
    double thetaIV = 20.0;
    const double n = flaeche ? 1.1 : 1.3;
    double m = 1.0;
    if (v.Anlagenverfahren == 3) {
        if (v.Ueberdimensionierung > 0.0) m = v.Ueberdimensionierung;
        if (v.Heizkreiskorrektur == 1) {
            thetaIV = 0.3 * thetaV + 14.0;
            thetaR = thetaR + 0.5 * (thetaV - thetaR);
        }
    }
    // Mean outside temperature of the heating period; 5 °C where no period is known.
    const double thetaE = v.t_HPAnlage > 0.0 ? 19.0 - v.G_tAnlage / v.t_HPAnlage : 5.0;
    const double beta = std::max(0.0, ((20.0 - thetaE) / (20.0 - (-12.0))) / m);
    const double last = std::pow(beta, 1.0 / n);
    const double thetaRm = (thetaR - 20.0) * last + 20.0;
    const double thetaVm = (thetaV - thetaIV) * last + thetaIV;
    const double mittel = (thetaVm + thetaRm) / 2.0;
    if (!a) return mittel;
    switch (modus) {
    case 0: return 70.0;
    case 2: return thetaRm;
    case 3: return (thetaV - thetaR) + thetaRm;
    case 4: return thetaVm;
    default: return mittel;
    }
}

void TAnlagenberechnung::AufwandszahlGrundheizung(double a1, TBereichHA* bereich)
{
    TBereichHA& h = *bereich;
    h.e_H[0] = 0.0;
    h.q_H_g_HE[0] = 0.0;

    int k = h.ErzeugerD;
    if (k == 22) {
        switch (h.KesselKlasse) {
        case 0: k = 0; break;
        case 1: k = 2; break;
        case 2: k = 5; break;
        case 3:
        case 4:
            if (h.WPVarianteD >= 0 && h.WPVarianteD <= 3) k = 10 + 2 * h.WPVarianteD;
            break;
        default: break;
        }
    }

    const double t = v.t_HPAnlage;
    const double Q_B = (h.q_h + h.q_H_ce + h.q_H_d + h.q_H_s - h.q_h_TW_Abzug - h.q_h_L_Abzug) * a1;
    double L = 0.0; // heat of the air heaters this area supplies [kWh/(m2 a)]
    VersorgteLuftheizungen(v, h.Nummer, [&](const TBereichLA& l) { L += l.q_L_Erzeuger; });
    const double alpha0 = h.alpha_H[0];
    // Mean temperature of the own design, for the generators of kind 22.
    const double theta22 =
        MittlereHeizkreistemperatur(false, h.FlaechenheizungD != 0, h.theta_Ruecklauf, h.theta_Vorlauf, h.KesselKlasse);

    if (k < 7) {
        const double beta = Belastung((Q_B + L * a1) * alpha0, h.P_N, t);
        double thetaK = 70.0;
        switch (h.ErzeugerD) {
        case 1: thetaK = MittlereHeizkreistemperatur(true, false, 55, 70, 1); break;
        case 2: thetaK = MittlereHeizkreistemperatur(true, false, 45, 55, 1); break;
        case 3: thetaK = MittlereHeizkreistemperatur(true, true, 28, 35, 1); break;
        case 4: thetaK = MittlereHeizkreistemperatur(true, false, 55, 70, 2); break;
        case 5: thetaK = MittlereHeizkreistemperatur(true, false, 45, 55, 1); break;
        case 6: thetaK = MittlereHeizkreistemperatur(true, true, 28, 35, 1); break;
        case 22:
            thetaK = MittlereHeizkreistemperatur(true, h.FlaechenheizungD != 0, h.theta_Ruecklauf, h.theta_Vorlauf,
                                                 h.KesselKlasse);
            break;
        default: break;
        }
        const double s = (k > 3 && h.Energietraeger3 == 0) ? 1.05 : 1.0;
        const double zuschlag = k > 3 ? 0.003 * (h.theta_Pruef - thetaK) : 0.0;
        h.e_H[0] = KesselAufwandszahl(beta, thetaK, h.q_B70, h.eta_100, s, h.KesselKorrektur25 != 0, zuschlag);
        if (a1 > 0.0) h.q_H_g_HE[0] = t * 24.0 * h.P_KesselHilfsD / a1 * (10.0 / 3.0) * beta;
    } else if (k <= 9) {
        const double Q_H = Q_B + L * a1;
        const double Q_W = v.q_TW_Summe * a1;
        const double y = h.q_h - v.q_h_L_Summe[1] + v.q_h_L_Summe[2];
        BiomasseBerechnen(Generator0Biomasse(h), Q_H, Q_W, y, h.q_h, a1, t, h.e_H[0], h.q_H_g_HE[0]);
    } else if (k <= 11) {
        const double theta = h.ErzeugerD == 22 ? theta22 : -100.0;
        const double eps = GetTab5_3_7(h.SoleKlasse, h.ErzeugerD != 11, theta) * h.COP_Sole
                           * GetTab5_3_8(h.KorrekturSole != 0, h.KorrekturSoleZeile, h.KorrekturSoleSpalte);
        if (eps > 0.0) h.e_H[0] = 1.0 / eps;
        const double beta = h.P_WPSole > 0.0 ? (Q_B * alpha0 / 24.0) / h.P_WPSole : 0.0;
        if (a1 > 0.0) h.q_H_g_HE[0] = beta * 24.0 * h.P_HilfsSole / a1;
    } else if (k <= 13) {
        const double theta = h.ErzeugerD == 22 ? theta22 : -100.0;
        const double eps = h.COP_Wasser * GetTab5_3_9(h.WasserKlasse, h.ErzeugerD != 13, theta)
                           * GetTab5_3_8(h.KorrekturWasser != 0, h.KorrekturWasserZeile, h.KorrekturWasserSpalte);
        if (eps > 0.0) h.e_H[0] = 1.0 / eps;
        if (!h.OhneBrunnenpumpe) {
            const double beta = h.P_WPWasser > 0.0 ? ((Q_B + L * a1) * alpha0 / 24.0) / h.P_WPWasser : 0.0;
            if (a1 > 0.0) h.q_H_g_HE[0] = beta * 24.0 * c * h.P_HilfsWasser / a1;
        }
    } else if (k <= 15) {
        double w[3];
        for (int i = 0; i < 3; ++i) {
            if (h.ErzeugerD == 22)
                w[i] = LineareInterpolation(std::clamp(theta22, 26.0, 38.0), 26.0, 38.0, luftGewichte15[i],
                                            luftGewichte14[i]);
            else
                w[i] = k == 15 ? luftGewichte15[i] : luftGewichte14[i];
        }
        const double eps = (w[0] * h.COP_Luft[0] + w[1] * h.COP_Luft[1] + w[2] * h.COP_Luft[2])
                           * GetTab5_3_8(h.KorrekturLuft != 0, h.KorrekturLuftZeile, h.KorrekturLuftSpalte);
        if (eps > 0.0) h.e_H[0] = 1.0 / eps;
    } else if (k <= 17) {
        const double faktor = h.ErzeugerD == 22 ? LineareInterpolation(std::clamp(theta22, 26.0, 38.0), 26.0, 38.0,
                                                                       abluftFaktor17, abluftFaktor16)
                              : k == 17 ? abluftFaktor17
                                        : abluftFaktor16;
        const double eps = h.COP_Abluft * faktor
                           * GetTab5_3_8(h.KorrekturAbluft != 0, h.KorrekturAbluftZeile, h.KorrekturAbluftSpalte);
        if (eps > 0.0) h.e_H[0] = 1.0 / eps;
    } else if (k == 18) {
        h.e_H[0] = 1.01;
    } else if (k == 19 || k == 20) {
        h.e_H[0] = 1.0;
    } else if (k == 21) {
        h.e_H[0] = 1.5;
    }
}

namespace {

// Generator 1 of the detailed procedure, from its own copies of the generator data.
void Generator1Berechnen(const TProjekt& p, TBereichHA& h, double a1, double Q_B)
{
    const int k = h.ErzeugerD2;
    const double alpha1 = h.alpha_H[1];
    const double t = p.t_HPAnlage;
    double& e = h.e_H[1];
    double& hilfs = h.q_H_g_HE[1];
    e = 0.0;
    hilfs = 0.0;
    if (k >= 0 && k <= 6) {
        static constexpr double thetaK[7] = {70, 46, 38, 26, 41, 35, 24}; // boiler temperature by kind [°C]
        const double beta = Belastung(Q_B * alpha1, h.P_N2, t);
        const double s = (k > 3 && h.Energietraeger4 == 0) ? 1.05 : 1.0;
        const double zuschlag = k > 3 ? 0.003 * (h.theta_Pruef2 - thetaK[k]) : 0.0;
        e = KesselAufwandszahl(beta, thetaK[k], h.q_B702, h.eta_1002, s, h.KesselKorrektur252 != 0, zuschlag);
        if (a1 > 0.0) hilfs = t * 24.0 * h.P_KesselHilfsD2 / a1 * (10.0 / 3.0) * beta;
    } else if (k <= 9) {
        BiomasseBerechnen(Generator1Biomasse(h), Q_B, p.q_TW_Summe * a1, h.q_h, h.q_h, a1, t, e, hilfs);
    } else if (k <= 17) {
        double eps = 0.0;
        if (k <= 11) {
            eps = TAnlagenberechnung::GetTab5_3_7(h.SoleKlasse2, k != 11, -100.0) * h.COP_Sole2 *
                TAnlagenberechnung::GetTab5_3_8(h.KorrekturSole2 != 0, h.KorrekturSoleZeile2, h.KorrekturSoleSpalte2);
            const double beta = h.P_WPSole2 > 0.0 ? (Q_B * alpha1 / 24.0) / h.P_WPSole2 : 0.0;
            if (a1 > 0.0) hilfs = beta * 24.0 * h.P_HilfsSole2 / a1;
        } else if (k <= 13) {
            eps = h.COP_Wasser2 * TAnlagenberechnung::GetTab5_3_9(h.WasserKlasse2, k != 13, -100.0) *
                TAnlagenberechnung::GetTab5_3_8(h.KorrekturWasser2 != 0, h.KorrekturWasserZeile2,
                                                h.KorrekturWasserSpalte2);
            if (!h.OhneBrunnenpumpe2) {
                const double beta = h.P_WPWasser2 > 0.0 ? (Q_B * alpha1 / 24.0) / h.P_WPWasser2 : 0.0;
                if (a1 > 0.0) hilfs = beta * 24.0 * c * h.P_HilfsWasser2 / a1;
            }
        } else if (k <= 15) {
            const double* w = k == 15 ? luftGewichte15 : luftGewichte14;
            eps = (w[0] * h.COP_Luft2[0] + w[1] * h.COP_Luft2[1] + w[2] * h.COP_Luft2[2]) *
                TAnlagenberechnung::GetTab5_3_8(h.KorrekturLuft2 != 0, h.KorrekturLuftZeile2, h.KorrekturLuftSpalte2);
        } else {
            eps = h.COP_Abluft2 * (k == 17 ? abluftFaktor17 : abluftFaktor16) *
                TAnlagenberechnung::GetTab5_3_8(h.KorrekturAbluft2 != 0, h.KorrekturAbluftZeile2,
                                                h.KorrekturAbluftSpalte2);
        }
        if (eps > 0.0) e = 1.0 / eps;
    } else if (k == 18) {
        e = 1.01;
    } else if (k == 19 || k == 20) {
        e = 1.0;
    } else if (k == 21) {
        e = 1.5;
    }
}

} // namespace

bool TAnlagenberechnung::HA_BerechnenDetailliert(double a, double a1, TBereichHA* bereich)
{
    (void)a;
    TBereichHA& h = *bereich;
    if (v.Anlagenverfahren == 3) {
        HA_BerechnenBestand(a1, h);
        return true;
    }
    const bool reduziert = StromfaktorBestimmen(true).reduziert;
    const double t = v.t_HPAnlage;

    for (int i = 0; i < 3; ++i) h.alpha_H[i] = h.AnteilErzeuger[i];
    h.TraegerH[0] = h.Energietraeger3;

    h.q_H_ce = GetTab5_3_1(h.UebergabeD, h.UebergabeLageD,
                           Reglerklasse(h.UebergabeD, h.ReglerFreiD, h.ReglerIntegriertD, h.ReglerSonstD));

    if (!h.LeitungDezentralD) {
        double thetaHK = 56.0; // mean heating-circuit temperature [°C]
        switch (h.HeizkreisTemperatur) {
        case 0: thetaHK = MittlereHeizkreistemperatur(false, false, 70, 90, -1); break;
        case 1: thetaHK = MittlereHeizkreistemperatur(false, false, 55, 70, -1); break;
        case 2: thetaHK = MittlereHeizkreistemperatur(false, false, 45, 55, -1); break;
        case 3: thetaHK = MittlereHeizkreistemperatur(false, true, 28, 35, -1); break;
        case 4:
            thetaHK = MittlereHeizkreistemperatur(false, h.FlaechenheizungD != 0, h.theta_Ruecklauf, h.theta_Vorlauf,
                                                  h.KesselKlasse);
            break;
        default: break;
        }
        double Q = 0.0; // distribution loss [kWh/a]
        for (const auto& l : h.LeitungHA) {
            if (!l.Vorhanden) continue;
            const double thetaU = l.LeitungInnen ? 20.0 : 13.0;
            const double f = l.LeitungInnen ? (l.LeitungArt == 0 ? 0.1 : 0.15) : 1.0;
            const double g = l.LeitungArt == 0 ? 0.8 : 1.0;
            Q += c * (thetaHK - thetaU) * l.Laenge * l.U_Leitung * f * g * t * 24.0;
        }
        if (a1 > 0.01) h.q_H_d = Q / a1;
        if (!h.OhnePumpe && a1 > 0.01) {
            const double k = h.PumpeUngeregeltD ? 1.0 : std::max(1.0, 1.4 - 20.0 / a1);
            h.q_H_d_HE = h.P_Pumpe * t * 24.0 / (k * 1000.0 * a1);
        }
        if (h.PufferD && a1 > 0.01) {
            const double thetaU = h.PufferAussenD ? 13.0 : 20.0;
            const double f = h.PufferAussenD ? 1.0 : 0.15;
            h.q_H_s = (1.0 / 45.0) * (thetaHK - thetaU) * 1.2 * f * t * h.q_B_Puffer / a1;
            if (h.PufferpumpeImmer) {
                const double stunden = h.PufferpumpeTeilzeit ? 7.92 * t : 24.0 * t;
                h.q_H_s_HE = c * h.P_Pufferpumpe * stunden / a1;
            }
        }
    }

    // Deductions larger than the demand: nothing to transfer, distribute or store.
    if (h.q_h < h.q_h_TW_Abzug + h.q_h_L_Abzug) {
        h.q_H_ce = h.q_H_d = h.q_H_d_HE = h.q_H_s = 0.0;
        h.q_h_L_Abzug = h.q_h - h.q_h_TW_Abzug;
    }
    h.q_H_Erzeugung = h.q_h - (h.q_h_TW_Abzug + h.q_h_L_Abzug) + h.q_H_ce + h.q_H_d + h.q_H_s;
    AufwandszahlGrundheizung(a1, &h);
    if (h.q_h_TW_Abzug + h.q_h_L_Abzug == h.q_h) h.q_H_g_HE[0] = 0.0;

    if (h.Erzeuger2D) {
        h.TraegerH[1] = h.Energietraeger4;
        const double Q_B = (h.q_h + h.q_H_ce + h.q_H_d + h.q_H_s - h.q_h_TW_Abzug - h.q_h_L_Abzug) * a1;
        Generator1Berechnen(v, h, a1, Q_B);
    }

    h.f_p_H[0] = GetPrimaerenergiefaktor(h.Energietraeger3, reduziert, v.EnEVAusgabe, h.f_p3);
    h.EmissionenErzeuger[0] = h.Emissionen3;
    if (h.Erzeuger2D) {
        h.f_p_H[1] = GetPrimaerenergiefaktor(h.Energietraeger4, reduziert, v.EnEVAusgabe, h.f_p4);
        h.EmissionenErzeuger[1] = h.Emissionen4;
    }

    // The air heaters this area supplies take its generator 0 and are completed here: their
    // ventilation area left final, primary and auxiliary figures open.
    const double f_el = StromfaktorBestimmen(true).f_el;
    VersorgteLuftheizungen(v, h.Nummer, [&](TBereichLA& l) {
        const double a_L = a * anlagenbereich::Lueftungsgewicht(l, v.ModusLA);
        l.e_L_Erzeuger = l.LuftheizungArt == 1 ? h.e_H[0] * 1.2 : h.e_H[0];
        l.q_L_HE_Teile[1] = 0.0;
        l.f_p_L_Erzeuger = h.f_p_H[0];
        l.EmissionenErzeuger[1] = h.EmissionenErzeuger[0];
        l.TraegerL[1] = h.Energietraeger3;
        l.q_LE_WRG = l.q_L_WRG * l.e_L_WRG;
        l.q_LE_Erzeuger = l.q_L_Erzeuger * l.e_L_Erzeuger;
        l.Q_LE_WRG = l.q_LE_WRG * a_L;
        l.Q_LE_Erzeuger = l.q_LE_Erzeuger * a_L;
        l.q_LE = l.q_LE_WRG + l.q_LE_Erzeuger;
        anlagendetail::ErzeugerEmissionen(l.EmissionenErzeuger[1], l.q_L_Erzeuger * a1, l.Q_LE_Erzeuger,
                                          l.EmissionenErgebnis[1]);
        l.q_LP_WRG = l.f_p_L_WRG * l.q_LE_WRG;
        l.q_LP_Erzeuger = l.f_p_L_Erzeuger * l.q_LE_Erzeuger;
        l.q_LP = l.q_LP_WRG + l.q_LP_Erzeuger;
        // The fans' auxiliary energy is electricity, whatever the heating burns.
        l.EmissionenSumme.Zuruecksetzen();
        LA_Abschluss(l, a_L, f_el);
    });
    return true;
}

void TAnlagenberechnung::HA_BerechnenBestand(double a1, TBereichHA& h)
{
    const bool reduziert = StromfaktorBestimmen(true).reduziert;
    const double t = v.t_HPAnlage;
    const bool zentral = !h.LeitungDezentralB;

    h.TraegerH[0] = h.Energietraeger5;
    THeizung heizung(a1);
    h.q_H_ce = heizung.GetTabC3_1(h.UebergabeB, h.UebergabeLageB,
                                  Reglerklasse(h.UebergabeB, h.ReglerFreiB, h.ReglerIntegriertB, h.ReglerSonstB));
    if (zentral && h.SystemtemperaturB == 0 && h.UebergabeB == 0) h.q_H_ce += 3.0;

    double thetaHK = 56.0; // mean heating-circuit temperature [°C]
    if (zentral) {
        switch (h.SystemtemperaturB) {
        case 0: thetaHK = MittlereHeizkreistemperatur(false, false, 70, 90, -1); break;
        case 1: thetaHK = MittlereHeizkreistemperatur(false, false, 55, 70, -1); break;
        case 2: thetaHK = MittlereHeizkreistemperatur(false, false, 45, 55, -1); break;
        case 3: thetaHK = MittlereHeizkreistemperatur(false, true, 28, 35, -1); break;
        default: break;
        }
    }

    if (zentral && a1 > 0.01) {
        // Pipe lengths estimated from the area [m]: distribution, risers 0.075 a', connection lines 0.55 a'.
        const double L_V = h.StraengeInnenB == 0 ? 0.05 * a1 + 28.0 : 0.025 * a1 + 27.5;
        double U[3], f[3];
        for (int16_t teil = 0; teil < 3; ++teil) {
            U[teil] = GetPAS1027Tabelle5_2_1U_RHA(h.BaualtersklasseHA, teil, h.LeitungOptionB != 0, h.StraengeInnenB,
                                                  h.LeitungTypB, h.LeitungSonderfallB != 0);
            f[teil] = GetPAS1027Tabelle5_2_1f_aHA(h.BaualtersklasseHA, teil, h.LeitungOptionB != 0, h.StraengeInnenB,
                                                  h.LeitungSonderfallB != 0, h.VerteilungInnenB);
        }
        const double thetaU = h.VerteilungInnenB == 0 ? 13.0 : 20.0;
        const double stunden = t * 24.0;
        h.q_H_d = (c * (thetaHK - 20.0) * U[2] * 0.55 * a1 * f[2] * 0.8 * stunden
                   + c * (thetaHK - 20.0) * U[1] * 0.075 * a1 * f[1] * stunden
                   + c * (thetaHK - thetaU) * U[0] * L_V * f[0] * stunden)
                  / a1;

        static constexpr double pumpeProFlaeche[4] = {0.046, 0.059, 0.085, 0.15}; // [W/m2]
        static constexpr double pumpeSockel[4] = {41.0, 44.0, 45.0, 80.0};        // [W]
        if (h.SystemtemperaturB >= 0 && h.SystemtemperaturB < 4) {
            const double P = pumpeProFlaeche[h.SystemtemperaturB] * a1 + pumpeSockel[h.SystemtemperaturB];
            const double k = h.PumpeUngeregeltB == 0 ? std::max(1.0, 1.4 - 20.0 / a1) : 1.0;
            h.q_H_d_HE = P * t * 24.0 / (k * 1000.0 * a1);
        }
    }

    if (h.PufferB && a1 > 0.01) {
        const double thetaU = h.PufferAussenB == 1 ? 13.0 : 20.0;
        const double f = h.PufferAussenB == 1 ? 1.0 : 0.15;
        const double V = v.A_N > 0.0 ? 4.0 * std::pow(v.A_N, 0.7) : 0.0; // buffer volume [l]
        const double teile = std::floor(V / 1000.0);
        const double rest = V - 1000.0 * teile;
        const double q_B = teile * (0.5 + 0.25 * std::pow(1000.0, 0.4)) + (0.5 + 0.25 * std::pow(rest, 0.4));
        h.q_H_s = (1.0 / 45.0) * (thetaHK - thetaU) * 1.2 * f * t * q_B / a1;
        if (h.PufferpumpeB) {
            const double stunden = h.PufferpumpeTeilzeitB ? 7.92 * t : 24.0 * t;
            h.q_H_s_HE = c * (0.03 * a1 + 40.0) * stunden / a1;
        }
    }

    h.q_H_Erzeugung = h.q_h - (h.q_h_TW_Abzug + h.q_h_L_Abzug) + h.q_H_ce + h.q_H_d + h.q_H_s;
    if (heizung.AusserhalbBereich != 0) v.TabV_AusserhalbBereich[v.GueltigerVerfahrensindex()] = 1;

    const double Q_B = (h.q_h + h.q_H_ce + h.q_H_d + h.q_H_s - h.q_h_TW_Abzug - h.q_h_L_Abzug) * a1;
    double& e = h.e_H[0];
    double& hilfs = h.q_H_g_HE[0];
    const int16_t klasse = h.LeistungsKlasseHB;
    switch (h.ErzeugerHB) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4: {
        const double P = h.P_NB; // nominal power [kW]
        if (!(P > 0.0)) break;
        const double beta = Belastung(Q_B, P, t);
        double thetaK = 70.0;
        if (h.ErzeugerHB == 3 || h.ErzeugerHB == 4) {
            const int16_t modus = h.ErzeugerHB == 3 ? 1 : 2;
            switch (h.HeizkreisB) {
            case 0: thetaK = MittlereHeizkreistemperatur(true, false, 55, 70, modus); break;
            case 1: thetaK = MittlereHeizkreistemperatur(true, false, 45, 55, modus); break;
            case 2: thetaK = MittlereHeizkreistemperatur(true, true, 28, 35, modus); break;
            default: break;
            }
        }
        // Standby loss q_B [-], efficiency eta [-] and auxiliary power P_H [W] of the boiler kinds.
        const double lg = std::log10(P);
        const double P_H15 = 15.0 * std::pow(P, 0.48);
        const bool plus = h.KesselPlusHB != 0;
        double q_B = 0.0, eta = 0.0, P_H = 0.0;
        switch (h.ErzeugerHB) {
        case 0: // changeover or alternating-fire boiler
            q_B = 0.01 * 12.5 * std::pow(P, -0.28);
            eta = 0.01 * (3.0 * lg + (klasse == 0 ? 70.0 : 74.0));
            P_H = P_H15;
            break;
        case 1: // solid-fuel boiler
            q_B = 0.01 * (klasse == 0 ? 12.5 : 10.5) * std::pow(P, -0.28);
            eta = 0.01 * (3.0 * lg + (klasse == 0 ? 72.0 : 75.0));
            break;
        case 2: // standard boiler
            if (h.StandardkesselAltHB == 0) {
                q_B = klasse == 0 ? 0.01 * 8.0 * std::pow(P, -0.27) : 0.01 * 7.0 * std::pow(P, -0.3);
                eta = 0.01 * (3.0 * lg + (klasse == 0 ? 76.0 : 78.0));
                P_H = 0.148 * P + 40.0;
            } else {
                q_B = klasse == 0 ? 0.01 * 9.0 * std::pow(P, -0.28) : 0.01 * 7.5 * std::pow(P, -0.31);
                const double summand = klasse == 0 ? (plus ? 78.0 : 75.0) : klasse == 1 ? (plus ? 80.0 : 77.5) : 80.0;
                eta = 0.01 * (3.0 * lg + summand);
                P_H = P_H15;
            }
            break;
        case 3: // low-temperature boiler
            if (h.NTKesselArtHB == 0) {
                q_B = 0.01 * 6.0 * std::pow(P, -0.32);
                eta = 0.01 * (1.5 * lg + 86.0);
                P_H = 0.148 * P + 40.0;
            } else if (h.NTKesselArtHB == 1) {
                q_B = 0.022;
                eta = klasse == 2 ? 0.88 : 0.84;
                P_H = P_H15;
            } else {
                q_B = 0.01 * 7.0 * std::pow(P, -0.37);
                eta = 0.01 * (1.5 * lg + (klasse == 2 ? 86.0 : plus ? 85.0 : 82.0));
                P_H = P_H15;
            }
            break;
        default: { // condensing boiler; efficiency on the gross calorific value except for natural gas
            q_B = 0.01 * 7.0 * std::pow(P, -0.37);
            const double summe = lg + (klasse == 2 ? 97.5 : 95.0);
            eta = h.Energietraeger5 == 1 ? 0.01 * summe : summe / 105.0;
            P_H = P_H15;
            break;
        }
        }
        const double s = (h.ErzeugerHB == 4 && h.Energietraeger5 == 0) ? 1.05 : 1.0;
        e = KesselAufwandszahl(beta, thetaK, q_B, eta, s, h.KesselKorrektur25B != 0, 0.0);
        if (a1 > 0.0) hilfs = c * t * 24.0 * P_H / a1 * (10.0 / 3.0) * beta;
        break;
    }
    case 5: // decentral fuel system
        switch (h.DezentralArtB) {
        case 0:
        case 2: e = h.DezentralOptionB ? 1.34 : 1.4; break;
        case 1: e = h.DezentralOptionB ? 1.4 : 1.47; break;
        case 3: e = 1.55; break;
        case 4: e = 1.6; break;
        default: break;
        }
        break;
    case 6: { // heat pump
        static constexpr double wp[4][4] = {
            {0.29, 0.33, 0.42, 0.42}, // no option
            {0.26, 0.32, 0.42, 0.42}, // first option
            {0.28, 0.31, 0.38, 0.38}, // second option
            {0.25, 0.3, 0.38, 0.38},  // both
        };
        const int zeile = (h.WPOption1B ? 1 : 0) + (h.WPOption2B ? 2 : 0);
        if (h.WPVarianteHB >= 0 && h.WPVarianteHB < 4) e = wp[zeile][h.WPVarianteHB];
        if (a1 > 0.0) {
            if (h.WPVarianteHB == 0) hilfs = 3.2 * std::pow(a1, -0.1);
            if (h.WPVarianteHB == 1) hilfs = 1.9 * std::pow(a1, -0.1);
        }
        break;
    }
    case 7: e = 1.02; break; // district heating
    case 8:                  // electric heating
        if (h.ElektroArtB == 0) e = 1.12;
        if (h.ElektroArtB == 1 || h.ElektroArtB == 2) e = 1.02;
        break;
    default: break;
    }

    h.f_p_H[0] = GetPrimaerenergiefaktor(h.Energietraeger5, reduziert, v.EnEVAusgabe, h.f_p5);
    h.EmissionenErzeuger[0] = h.Emissionen5;
}
