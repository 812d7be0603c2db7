// Hot-water plant areas by the detailed procedures: procedure 2 of DIN V 4701-10 chapter 5
// (pipes, storage, solar yield, boilers by load ratio, heat pumps from coefficients) and
// procedure 3 of DIN V 4701-12 with PAS 1027 for existing buildings (lengths and storage
// losses from the area, boiler figures from the nominal power). TWW_Berechnen runs the
// common frame before and the generator tail after these steps; the biomass boiler of a
// heating area is completed after the heating areas (TWW_BerechnenBiomasse).
//
// Every division is guarded: a figure whose divisor is not positive keeps its reset value.

#include "balance/TAnlagenberechnung.h"

#include "AnlagenDetail.h"
#include "model/TBereichHA.h"
#include "model/TBereichTWW.h"
#include "model/TProjekt.h"
#include "normtables/Primaerenergiefaktor.h"
#include "normtables/TTrinkwarmwasser.h"

#include <algorithm>
#include <cmath>

using anlagendetail::c;

namespace {

constexpr double kTage = 350.0;         // days of hot-water use [d/a]
constexpr double kEin45 = 1.0 / 45.0;   // storage loss factor of the standby test [1/K]

// Surroundings of a storage or a pipe: share not recovered [-] and temperature [°C].
struct Umgebung {
    double f;
    double theta_u;
};
Umgebung UmgebungInnen(bool innen) { return innen ? Umgebung{0.15, 20.0} : Umgebung{1.0, 13.0}; }

double PaarSumme(const double (&paare)[4][2])
{
    double s = 0.0;
    for (const auto& paar : paare) s += paar[0] * paar[1];
    return s;
}

// Solar yield factors of the collector: a_1, b, c_1, d of the coverage formula, each 1 when
// its divisor is missing. Q the heat to deliver [kWh/a], A the collector area [m2], V_s the
// solar storage volume, V the storage volume, q_B its standby loss.
struct Solarfaktoren {
    double a1 = 1.0, b = 1.0, c1 = 1.0, d = 1.0;
};
Solarfaktoren SolarfaktorenBerechnen(bool roehre, double Q, double A, double V_s, double V, double q_B)
{
    Solarfaktoren s;
    if (Q <= 0.0) return s;
    if (!roehre) {
        if (A > 0.0) s.a1 = -2.73 - 0.6 * std::log(A / Q);
        const double verhaeltnis = V_s / Q;
        s.b = 5.305 * verhaeltnis + 0.8 - 27.02 * verhaeltnis * verhaeltnis;
        s.c1 = 1.12 - 2.36 * V / Q;
        if (V > 0.0) s.d = 1.22 - 0.464 * std::sqrt(Q) * q_B / V;
    } else {
        if (A > 0.0) s.a1 = -2.9 - 0.6 * std::log(A / Q);
        s.b = 1.207 * std::pow(V_s / Q, 0.07);
    }
    return s;
}

// The generator shares with the solar share sigma at position n: with an electric
// supplement (n 2) the two others keep their ratio.
void SolaranteilVerteilen(TBereichTWW& b, int n, double sigma)
{
    b.alpha_TW[n] = sigma;
    if (n == 2) {
        const double verhaeltnis = b.alpha_TW[0] > 0.0 ? b.alpha_TW[1] / b.alpha_TW[0] : 0.0;
        b.alpha_TW[0] = (1.0 - sigma) / (verhaeltnis + 1.0);
        b.alpha_TW[1] = 1.0 - b.alpha_TW[0] - sigma;
    } else {
        b.alpha_TW[0] = 1.0 - sigma;
    }
}

// Expenditure factor of a boiler by its load ratio beta [-] with the standby loss q_B [-],
// the boiler water temperature theta_K [°C] and the efficiency eta [-]; 0 when beta or eta
// is not positive.
double KesselAufwand(double beta, double t_HP, double theta_K, double q_B, double eta)
{
    if (beta <= 0.0 || eta <= 0.0) return 0.0;
    return ((1.0 / beta - 1.0) * (1.0 - t_HP / kTage) * 0.02 * (theta_K - 20.0) * q_B + 1.0) / eta;
}

double KesselTemperatur(double a1)
{
    return a1 > 10000.0 ? 55.0 : 0.002 * a1 + 35.0;
}

} // namespace

bool TAnlagenberechnung::TWW_BerechnenDetailliert(double a, double a1, TBereichTWW* bereich)
{
    (void)a;
    if (bereich == nullptr) return false;
    if (v.Anlagenverfahren == 2) return TWW_Verfahren2(a1, *bereich);
    if (v.Anlagenverfahren == 3) return TWW_Verfahren3(a1, *bereich);
    return false;
}

bool TAnlagenberechnung::TWW_Verfahren2(double a1, TBereichTWW& b)
{
    const Stromfaktor strom = StromfaktorBestimmen(b.DezentralTW != 0);
    const double t_HP = v.t_HPAnlage;

    // Circulation time [h/d].
    double t_Z = a1 > 0.0 ? 1.0 / (50.0 / a1 + 0.07) + 10.0 : 10.0;
    t_Z = std::min(t_Z, 24.0);

    // Pipe sections: loss Q and recoverable part R [kWh/a].
    double verlust = 0.0, rueckgewinn = 0.0, begleit = 0.0;
    bool zirkulation = false;
    for (const TBereichTWW::Leitung& l : b.LeitungTW) {
        if (!l.Vorhanden) continue;
        const bool stich = l.LeitungArt < 1;
        const double theta_w = stich ? 32.0 : 50.0; // water in the pipe [°C]
        const double h = stich ? 24.0 : t_Z;         // hours at theta_w [h/d]
        const double h_kalt = stich ? 0.0 : 24.0 - t_Z;
        const Umgebung u = UmgebungInnen(l.LeitungInnen);
        const double Q = c * (32.0 - u.theta_u) * l.Laenge * l.U_Leitung * 0.5 * kTage * h_kalt +
                         c * (theta_w - u.theta_u) * l.Laenge * l.U_Leitung * kTage * h;
        rueckgewinn += (1.0 - u.f) * (t_HP / kTage) * Q;
        if (l.LeitungArt == 2) begleit += Q;
        else verlust += Q;
        if (l.LeitungArt == 1) zirkulation = true;
    }
    if (a1 > 0.0) {
        b.q_TW_d = verlust / a1;
        b.q_h_TW_d = rueckgewinn / a1;
        if (zirkulation) b.q_TW_d_HE = b.P_Zirkulation * kTage * t_Z / (a1 * 1000.0);
        b.q_TW_d_HE += begleit / a1;
    }

    // Generators: 0 the area's own, 1 an electric supplement or the solar plant.
    b.TraegerTW[0] = b.Energietraeger2;
    b.TraegerTW[1] = 18;
    b.TraegerTW[2] = -2;
    b.alpha_TW[0] = 1.0;
    int n = 1; // position of the solar share
    const int16_t art = b.ErzeugerD;
    const bool elektrisch1 = (art >= 4 && art <= 7 && b.ElektroErgaenzung) || (art >= 8 && art <= 11);
    if (elektrisch1) {
        if (art != 11) b.alpha_TW[0] = 0.95, b.alpha_TW[1] = 0.05;
        b.e_TW[1] = 1.0;
        b.f_p_TW[1] = strom.f_el;
        b.EmissionenErzeuger[1] = v.EmissionenStrom;
        n = 2;
    }

    // Storage.
    const Umgebung su = UmgebungInnen(b.SpeicherInnenD == 1);
    if (b.SpeicherD && a1 > 0.0) {
        switch (b.SpeicherartD) {
        case 0:
        case 1:
            b.q_TW_s = kEin45 * (50.0 - su.theta_u) * 1.2 * kTage * b.q_B_S / a1;
            if (b.SpeicherartD == 1 && b.SpeicherKorrektur) b.q_TW_s *= 5.0 / 6.0;
            break;
        case 2: b.q_TW_s = kEin45 * (55.0 - su.theta_u) * kTage * b.q_B_S / a1; break;
        case 3: b.q_TW_s = 0.02 * (55.0 - su.theta_u) * kTage * b.q_B_S / a1; break;
        default: break;
        }
        if (b.SpeicherInnenD == 1) b.q_h_TW_s = (1.0 - su.f) * (t_HP / kTage) * b.q_TW_s;
    }
    b.q_TW_Erzeugung = b.q_tw + b.q_TW_ce + b.q_TW_d + b.q_TW_s;
    b.q_h_TW = b.q_h_TW_d + b.q_h_TW_s;

    // Solar share.
    double sigma = 0.0;
    if (b.SolarD) {
        // The solar generator carries no carrier; an electric supplement keeps its own.
        b.TraegerTW[n] = -1;
        b.TraegerTW[3 - n] = 18;
        const double Q = b.q_TW_Erzeugung * a1;
        const double* k = b.KollektorKennwert;
        const bool roehre = b.KollektorArt != 0;
        const double X = roehre ? (221 * k[3] + 355 * k[0] - 26.8 * k[1] - 992 * k[2] - 0.655 * k[4]) * b.A_Kollektor
                                : (172 * k[3] + 271 * k[0] - 18.8 * k[1] - 653 * k[2] - 0.792 * k[4] - 20.7) * b.A_Kollektor;
        const Solarfaktoren f = SolarfaktorenBerechnen(roehre, Q, b.A_Kollektor, b.V_Solar, b.V_Speicher, b.q_B_Solar);
        const double s = b.SpeicherartD == 2 ? 1.0 : 5.0 / 6.0;
        const double phi = Getf_NA(b.NeigungIndex, b.AusrichtungIndex);
        if (std::isnan(phi)) v.TabV_AusserhalbBereich[v.GueltigerVerfahrensindex()] = 1;
        if (Q > 0.0)
            sigma = (b.q_TW_s * a1 * 47.0 / (50.0 - su.theta_u) * 365.0 / kTage * s +
                     phi * X * f.a1 * (1.037 - 0.00185 * b.Neigung) * f.b * f.c1 * f.d) /
                    Q;
        SolaranteilVerteilen(b, n, sigma);
        if (sigma > 0.0 && a1 > 0.0) b.q_TW_g_HE[n] = b.P_Solarpumpe * b.t_Solarpumpe / (a1 * 1000.0 * sigma);
    }

    double& e = b.e_TW[0];
    double& h = b.q_TW_g_HE[0];
    if (art >= 0 && art <= 3) {
        // Boilers by their load ratio.
        const double theta_K = art == 0 ? 70.0 : KesselTemperatur(a1);
        double beta = 0.0;
        if (b.P_Kessel > 0.0) beta = b.q_TW_Erzeugung * a1 * b.alpha_TW[0] / (b.P_Kessel * kTage * 24.0);
        e = KesselAufwand(beta, t_HP, theta_K, b.q_B_Kessel, b.eta_Kessel);
        if (a1 > 0.0) h = beta * kTage * 24.0 * b.P_KesselHilfs / a1;
    } else if (art >= 4 && art <= 7) {
        // The heat pump of a heating area also heats the water.
        const TBereichHA* ha = b.HAIndexWP >= 0 ? v.BereicheHA.At(static_cast<unsigned>(b.HAIndexWP)) : nullptr;
        double eps = 0.0;
        if (ha != nullptr) {
            switch (art) {
            case 4:
                eps = GetTab5_3_7(ha->SoleKlasse, true, -100.0) * ha->COP_Sole *
                      GetTab5_3_8(ha->KorrekturSole, ha->KorrekturSoleZeile, ha->KorrekturSoleSpalte);
                break;
            case 5:
                eps = GetTab5_3_9(ha->WasserKlasse, true, -100.0) * ha->COP_Wasser *
                      GetTab5_3_8(ha->KorrekturWasser, ha->KorrekturWasserZeile, ha->KorrekturWasserSpalte);
                break;
            case 6:
                eps = GetTab5_3_8(ha->KorrekturLuft, ha->KorrekturLuftZeile, ha->KorrekturLuftSpalte) *
                      (0.103 * ha->COP_Luft[0] + 0.903 * ha->COP_Luft[1] + 0.061 * ha->COP_Luft[2]);
                break;
            default:
                eps = ha->COP_Abluft * 1.068 *
                      GetTab5_3_8(ha->KorrekturAbluft, ha->KorrekturAbluftZeile, ha->KorrekturAbluftSpalte);
                break;
            }
            if (art == 4 || art == 5) {
                // Running hours at the heat pump's power; the brine pump's power is kept in
                // kW, the well pump's in W.
                const double P = art == 4 ? ha->P_WPSole : ha->P_WPWasser; // [kW]
                const double P_H = art == 4 ? ha->P_HilfsSole : c * ha->P_HilfsWasser; // [kW]
                if (P > 0.0 && a1 > 0.0) h = P_H * (b.q_TW_Erzeugung * a1 / P) / a1;
            }
        }
        if (eps > 0.0) e = 1.0 / eps;
    } else if (art >= 8 && art <= 11) {
        // Hot-water heat pumps.
        double k = 1.0;
        if (art == 10 && t_HP > 0.0) k = 1.0 - (v.G_tAnlage / t_HP) * 0.02 * b.KellerluftFaktor * t_HP / kTage;
        if (art == 11) {
            double q_s = 0.0; // storage part [kWh/(m2 a)]
            if (b.SpeicherD && a1 > 0.0) q_s = kEin45 * (50.0 - su.theta_u) * kTage * b.q_B_S / a1;
            double e_s = 0.0;
            if (b.COP_TW > 0.0 && b.COP_Faktor > 0.0) e_s = 1.0 / (b.COP_TW * b.COP_Faktor * 0.96);
            const double L = PaarSumme(b.Luftvolumen);
            double z = 0.0; // hours of the air streams per day [h/d]
            if (L > 0.0)
                z = (((1.0 - e_s) * (b.q_tw + b.q_TW_ce + b.q_TW_d + q_s) - q_s - b.Q_TW_Abzug) * 0.95 / L * 1000.0 / 8400.0) *
                    a1;
            if (z >= 3.0) {
                k = 0.9;
                b.alpha_TW[0] = 3.0 / z - 0.05;
                b.alpha_TW[1] = 1.0 - b.alpha_TW[0];
            } else {
                k = 0.96 - 0.02 * z;
                b.alpha_TW[0] = 0.95;
                b.alpha_TW[1] = 0.05;
            }
            if (b.SolarD) SolaranteilVerteilen(b, 2, sigma);
            if (a1 > 0.0)
                b.q_h_TW = -(b.Luftvolumen[3][0] * b.Luftvolumen[3][1] + b.Luftvolumen[1][0] * b.Luftvolumen[1][1]) *
                           std::min(z, 3.0) / (a1 * 1000.0) * t_HP * 24.0;
        }
        if (b.COP_TW > 0.0 && b.COP_Faktor != 0.0 && k > 0.0) e = 1.0 / (b.COP_TW * b.COP_Faktor * k);
    } else if (art == 12 || art == 13 || art == 16) {
        e = 1.0;
    } else if (art == 14) {
        if (b.eta_Gasspeicher > 0.0) e = 1.0 / b.eta_Gasspeicher;
    } else if (art == 15) {
        e = 1.14;
        h = 0.4;
    }

    // Charging pump of an indirectly heated or bivalent storage.
    if (b.SpeicherD && (b.SpeicherartD == 0 || b.SpeicherartD == 1) && a1 > 0.0 && b.P_Speicherladung > 0.0 &&
        !b.OhneLadepumpe)
        b.q_TW_s_HE = c * b.P_Ladepumpe * (b.q_TW_Erzeugung * a1 / b.P_Speicherladung) * b.alpha_TW[0] / a1;

    b.f_p_TW[0] = GetPrimaerenergiefaktor(b.Energietraeger2, strom.reduziert, v.EnEVAusgabe, b.f_p2);
    b.EmissionenErzeuger[0] = b.Emissionen2;
    // The biomass boiler of a heating area is rated after the heating areas.
    return art != 17;
}

bool TAnlagenberechnung::TWW_Verfahren3(double a1, TBereichTWW& b)
{
    const Stromfaktor strom = StromfaktorBestimmen(b.VerteilungArt == 1);
    const double t_HP = v.t_HPAnlage;
    TTrinkwarmwasser tabelle(a1);

    if (b.VerteilungArtB == 0) {
        // Central distribution: lengths from the area, PAS 1027 coefficients by age class.
        const bool zirkulation = b.ZirkulationB == 0;
        const double t_Z = a1 > 0.0 ? 1.0 / (7.0 / a1 + 0.06) + 7.5 : 7.5; // [h/d]
        const double L_V = zirkulation ? 0.02 * a1 + 26.0 : 0.01 * a1 + 13.0; // distribution [m]
        const double L_S = zirkulation ? 0.075 * a1 : 0.038 * a1;             // risers [m]
        const double L_A = 0.0125 * (b.AnschlussKurz ? 4.0 : 6.0) * a1;       // connection lines [m]
        const double L[3] = {L_V, L_S, L_A};
        const bool innen = b.VerteilungInnenB == 1;
        const double f = innen ? 0.15 : 1.0;
        double Q[3];
        for (int teil = 0; teil < 3; ++teil) {
            const double U = GetPAS1027Tabelle5_2_1U_RTWW(b.BaualtersklasseLeitung, static_cast<int16_t>(teil));
            const double theta_w = zirkulation ? 50.0 : (U <= 1.0 ? 32.0 : 26.0);
            const double theta_u = teil == 0 && !innen ? 13.0 : 20.0;
            Q[teil] = c * (theta_w - theta_u) * U * L[teil] * kTage * t_Z;
        }
        if (a1 > 0.0) {
            const double summe = Q[0] + Q[1] + Q[2];
            b.q_TW_d = b.BegleitheizungB ? 0.0 : summe / a1;
            b.q_h_TW_d = ((1.0 - f) * (t_HP / kTage) * Q[0] + 0.85 * (t_HP / kTage) * (Q[1] + Q[2])) / a1;
            if (zirkulation) b.q_TW_d_HE = (0.062 * a1 + 27.0) * kTage * t_Z / (a1 * 1000.0);
            if (b.BegleitheizungB) b.q_TW_d_HE += summe / a1;
        }
    } else {
        for (int k = 0; k < 4; ++k) {
            if (!b.DezentralB[k]) continue;
            b.q_TW_d += 0.01 * tabelle.GetTabC1_2c(k, 0) * b.DezentralAnteilB[k];
            b.q_h_TW_d += 0.01 * tabelle.GetTabC1_2c(k, 1) * b.DezentralAnteilB[k];
        }
        b.q_TW_d_HE = 0.0;
    }

    // Storage: standby loss from its volume and age class.
    const Umgebung su = UmgebungInnen(b.SpeicherAussenB != 0);
    if (b.SpeicherB && a1 > 0.0) {
        const double V = b.V_SpeicherB; // [l]
        switch (b.SpeicherartB) {
        case 0: {
            double faktor = 0.27, exponent = 0.5;
            if (b.SpeicherKlasseIndirekt == 1) faktor = 0.23, exponent = 0.4;
            if (b.SpeicherKlasseIndirekt == 2) faktor = 0.21, exponent = 0.4;
            // Parts of 1000 l, each rated as a storage of its own.
            const double volle = std::floor(std::max(V, 0.0) / 1000.0);
            const double rest = std::max(V, 0.0) - 1000.0 * volle;
            const double q_B = volle * (0.4 + faktor * std::pow(1000.0, exponent)) + 0.4 + faktor * std::pow(rest, exponent);
            b.q_TW_s = kEin45 * (50.0 - su.theta_u) * 1.2 * kTage * q_B / a1;
            break;
        }
        case 1: {
            const double q_B = (0.29 + 0.019 * std::pow(V, 0.8)) * (b.SpeicherKlasseElektrisch < 2 ? 1.4 : 1.25);
            b.q_TW_s = kEin45 * (55.0 - su.theta_u) * kTage * q_B / a1;
            break;
        }
        case 2: {
            const double q_B = (2.0 + 0.033 * std::pow(V, 1.1)) * (b.SpeicherKlasseGas < 2 ? 1.4 : 1.0);
            b.q_TW_s = 0.02 * (55.0 - su.theta_u) * kTage * q_B / a1;
            break;
        }
        default: break;
        }
        if (b.SpeicherAussenB != 0) b.q_h_TW_s = (1.0 - su.f) * (t_HP / kTage) * b.q_TW_s;
    }
    b.q_TW_Erzeugung = b.q_tw + b.q_TW_ce + b.q_TW_d + b.q_TW_s;
    b.q_h_TW = b.q_h_TW_d + b.q_h_TW_s;
    b.alpha_TW[0] = 1.0;
    b.TraegerTW[0] = b.Energietraeger3;

    if (b.SolarB) {
        // A typical plant for the area.
        b.TraegerTW[1] = -1;
        b.TraegerTW[2] = 18;
        const double Q = b.q_TW_Erzeugung * a1;
        const double A = 0.09 * std::pow(a1, 0.8);
        const double V_s = 2.0 * std::pow(a1, 0.9);
        const double V = 6.0 * std::pow(a1, 0.7);
        const double q_B = 0.4 + 0.2 * std::pow(V, 0.4);
        const bool roehre = b.KollektorArtB != 0;
        const double X = (roehre ? 354.418 : 258.8412) * A;
        const Solarfaktoren f = SolarfaktorenBerechnen(roehre, Q, A, V_s, V, q_B);
        const double s = b.SpeicherartB == 1 ? 1.0 : 5.0 / 6.0;
        double sigma = 0.0;
        if (Q > 0.0)
            sigma = (b.q_TW_s * a1 * 47.0 / (50.0 - su.theta_u) * 365.0 / kTage * s +
                     Getf_NA(2, 3) * X * f.a1 * 0.963 * f.b * f.c1 * f.d) /
                    Q;
        b.alpha_TW[1] = sigma;
        b.alpha_TW[0] = 1.0 - sigma;
        if (sigma > 0.0 && a1 > 0.0) b.q_TW_g_HE[1] = (0.05 * a1 + 30.0) * 1750.0 / (a1 * 1000.0 * sigma);
    }

    double& e = b.e_TW[0];
    double& h = b.q_TW_g_HE[0];
    const int16_t art = b.ErzeugerB;
    if (art >= 0 && art <= 4) {
        const double theta_K = art > 2 ? KesselTemperatur(a1) : 70.0;
        const int16_t klasse = b.LeistungsKlasse;
        double P = 1.0; // nominal power [kW]
        if (a1 > 0.0) {
            if (klasse == 0) P = 3.5 * std::pow(a1, 0.5);
            else if (klasse == 1) P = 2.2 * std::pow(a1, 0.55);
            else P = 1.2 * std::pow(a1, 0.6);
        }
        const anlagendetail::Kessel k = anlagendetail::KesselBestand(art, klasse, b.StandardkesselAlt, b.NTKesselArt,
                                                                      b.KesselPlus, P);
        const double beta = b.q_TW_Erzeugung * a1 * b.alpha_TW[0] / (P * kTage * 24.0);
        e = KesselAufwand(beta, t_HP, theta_K, k.q_B, k.eta);
        if (a1 > 0.0) h = c * beta * kTage * 24.0 * k.P_H / a1;
    } else if (art == 5) {
        e = 1.0 / 0.82;
    } else if (art == 6) {
        switch (b.WPVarianteB) {
        case 0: e = b.WPOptionB ? 0.26 : 0.29; break;
        case 1: e = b.WPOptionB ? 0.32 : 0.33, h = 0.48; break;
        case 2: e = 0.34; break;
        case 3: e = b.WPOptionB ? 0.29 : 0.31; break;
        default: break;
        }
    } else if (art == 7) {
        e = 1.14;
        h = 0.4;
    } else if (art == 8) {
        e = b.DurchlaufNeu == 0 ? 1.01 : 1.0;
    }

    b.f_p_TW[0] = GetPrimaerenergiefaktor(b.Energietraeger3, strom.reduziert, v.EnEVAusgabe, b.f_p3);
    b.EmissionenErzeuger[0] = b.Emissionen3;
    if (tabelle.AusserhalbBereich != 0) v.TabV_AusserhalbBereich[v.GueltigerVerfahrensindex()] = 1;
    return true;
}

void TAnlagenberechnung::TWW_BerechnenBiomasse(double a, TBereichTWW* bereich)
{
    if (bereich == nullptr || !v.MitTWW || v.Anlagenverfahren != 2 || bereich->ErzeugerD != 17) return;
    TBereichTWW& b = *bereich;
    const double a1 = v.ModusTWW == 1 ? a * 0.01 * b.AnteilFlaeche : a;
    const Stromfaktor strom = StromfaktorBestimmen(b.DezentralTW != 0);
    TBereichHA* ha = b.HAIndexBiomasse >= 0 ? v.BereicheHA.At(static_cast<unsigned>(b.HAIndexBiomasse)) : nullptr;
    if (ha == nullptr) return; // no boiler to rate: the area keeps e = 0

    const double anteil = v.ModusHA == 2 ? 0.01 * ha->AnteilFlaeche : 1.0;
    ha->q_h_TW_Abzug = v.q_h_TW_Summe * anteil;
    ha->q_h_L_Abzug = v.q_h_L_Summe[0] * anteil;

    const double t_HP = v.t_HPAnlage;
    double x = 0.0;   // summer share of the hot-water heat [-]
    double e_S = 0.0; // expenditure factor of the boiler in summer [-]
    if (!b.BiomasseOhneSommer) {
        const double Q = b.q_TW_Erzeugung * a1;
        const double sigma = b.SolarD ? b.alpha_TW[1] : 0.0;
        if (sigma < 1.0) x = ((1.0 - t_HP / kTage) - 0.8 * sigma) / (1.0 - sigma);
        const double y = Q > 0.0 ? ha->Bio_Puffer * kTage / Q : 0.0;
        if (ha->Bio_x > 0.0 && ha->eta_Bio1 > 0.0 && ha->eta_Bio2 > 0.0)
            e_S = (1.0 / ha->Bio_x) * ((1.0 - y) / ha->eta_Bio2 + y / ha->eta_Bio1);
        const double D = (1.0 - x) * Q +
                         (ha->q_h + ha->q_H_ce + ha->q_H_d + ha->q_H_s - ha->q_h_TW_Abzug - ha->q_h_L_Abzug) * a1;
        if (D > 0.0) b.q_TW_g_HE[0] = ha->q_H_g_HE[0] * x * Q / D;
    }
    b.e_TW[0] = (1.0 - x) * ha->e_H[0] + x * e_S;
    TWW_Erzeugerabschluss(b, a1, strom.f_el);
}
