// The heating demand of a variant from its heat transfer coefficients and gains: the
// reduction of the losses by night set-back, the monthly balance with the utilisation
// factors of DIN V 4108-6 (balance 0), the heating-period balance with its fixed degree
// hours (balance 1), the hot-water demand, the sum with the cooling surcharge and the
// heating period with its degree days.
//
// The monthly balance needs the climate data's irradiance and outside temperatures. Where
// they are missing its results are NaN, never a sum of the months that could be read.

#include "model/TProjekt.h"

#include "balance/BilanzKonstanten.h"
#include "model/TBeschreibung.h"
#include "model/TPFenster.h"
#include "records/TEinfachBauteil.h"

#include <cmath>
#include <cstring>

using namespace bilanz;

namespace {

constexpr double kKlein = 0.00001; // smallest divisor of the night set-back [-]
double Teiler(double d) { return std::max(d, kKlein); }

// Utilisation factor of gains g against losses l [kWh] with the exponent a [-].
double Ausnutzungsgrad(double g, double l, double a)
{
    if (l < 0.000001) return 0.0;
    const double gamma = g / l; // [-]
    if (gamma > 1.0 - 0.00001 && gamma < 1.0 + 0.00001) return a / (a + 1.0);
    const double potenz = std::pow(gamma, a);
    if (!std::isfinite(potenz) || !std::isfinite(potenz * gamma)) return 0.0;
    return (1.0 - potenz) / (1.0 - potenz * gamma);
}

} // namespace

void TProjekt::NachtabschaltungBerechnen()
{
    for (double& q : Q_NA) q = 0.0;
    NA_berechnet = 0;
    TBilanzZusatz& z = BilanzZusatz;
    z.NA_H = z.NA_Y = z.NA_H_leicht = z.NA_H_y = z.NA_H_z = z.NA_f1 = z.NA_f2 = 0.0;
    z.t_NA = z.NA_tau = z.NA_tau2 = z.C_NA = z.NA_Phi = 0.0;
    if (!NormaleInnentemperatur) return;

    NA_berechnet = 1;
    z.C_NA = c_wirk_NA * V_e;
    z.t_NA = 7.0;
    if (Nutzung == 1) z.t_NA = 10.0;
    if (Nutzung == 2) z.t_NA = z.t_NA_Sonstige;
    if (EigeneRandbedingungen) z.t_NA = Nachtabschaltung;
    z.NA_H = H[0];
    z.NA_Y = 4.0 * A_N / 0.13;
    // Light components (below 100 kg/m2) and the windows cool down at once.
    for (const TPBauteil* p : PBauteile) {
        if (!p->RBauteil) continue;
        for (const TEinfachBauteil* b : p->RBauteil->Bereiche)
            if (b->Flaechenmasse < 100.0)
                z.NA_H_leicht += 0.01 * p->F_x[0] * p->NettoFlaeche * b->Flaechenanteil * b->k_Wert;
    }
    for (const TPFenster* w : PFensterListe)
        if (w->RFenster) z.NA_H_leicht += w->H_T[0];
    z.NA_H_y = z.NA_H_leicht + H_V[0];

    const double schwer = z.NA_H - z.NA_H_y; // [W/K]
    z.NA_H_z = schwer * z.NA_Y / Teiler(z.NA_Y - schwer);
    z.NA_f1 = z.NA_Y / Teiler(z.NA_Y + z.NA_H_z);
    z.NA_f2 = z.NA_Y / Teiler(z.NA_Y + z.NA_H_y);
    z.NA_tau = z.NA_f1 * z.C_NA / Teiler(z.NA_f2 * z.NA_H);
    z.NA_tau2 = z.NA_f1 * z.C_NA / Teiler(z.NA_H_z + z.NA_Y);
    z.NA_Phi = (V * 0.17 + H_T[0]) * 1.5 * 31.0;

    const double ti = BilanzInnentemperatur(); // [°C]
    for (int m = 0; m < 12; ++m) {
        const double te = AussenTemperatur(m); // [°C]
        const double t1 = te + (ti - te) * z.NA_f1;
        const double t2 = z.NA_Phi / Teiler(z.NA_H) + te;
        const double t3 = te + (t2 - te) * z.NA_f1;
        const double t5 = z.t_NA < kKlein ? t1 : te + (t1 - te) * std::exp(-z.t_NA / Teiler(z.NA_tau));
        double delta = t2 - ti; // [K]
        if (std::fabs(delta) < kKlein) delta = delta < 0.0 ? -kKlein : kKlein;
        const double r = (t3 - t5) * z.NA_f2 / delta; // [-]
        const double t_b = r >= 1.0 ? std::log(r) * z.NA_tau : 0.0; // [h]
        const double t6 = t_b == 0.0 ? t5 : t3 + (ti - t2) / Teiler(z.NA_f2);
        double q = 0.001 * kMonatstage[m] *
                   (((ti - t2) * t_b + (ti - te) * z.t_NA) * z.NA_H - (t1 - t6) * z.C_NA * z.NA_f1); // [kWh]
        if (q < 0.0) q = 0.0;
        Q_NA[m] = q;
        Q_NA[12] -= q;
    }
}

void TProjekt::Q_h_Berechnen()
{
    for (int b = 0; b < 2; ++b) Q_T_Summe[b] = Q_V_Summe[b] = Q_i_genutzt_Summe[b] = Q_S_genutzt_Summe[b] = 0.0;
    if (!NormaleInnentemperatur) {
        for (double* r : {Q_l, Q_T, Q_S_opak, Q_S_TWD, Q_V, Q_h, Q_l_ohneWRG, Q_h_ohneWRG, Q_l_ohneNA, Q_h_ohneNA})
            for (int m = 0; m < 14; ++m) r[m] = 0.0;
        return;
    }

    // Heating-period balance: degree hours [kKh] and utilisation of the gains [-].
    double G = 66.0, eta_HP = 0.95;
    if (BestandSpezifisch && SpezWaermeverlust >= 2.0) {
        if (SpezWaermeverlust <= 4.0) G = 75.0, eta_HP = 0.9;
        else G = 82.0, eta_HP = 0.85;
    }
    Q_T[13] = G * H_T[1];
    Q_V[13] = G * H_V[1];
    Q_l[13] = Q_T[13] + Q_V[13];
    Q_l_ohneWRG[13] = Q_l[13];
    // The windows' heating-period gains carry their utilisation already.
    Q_h[13] = Q_l[13] - (eta_HP * Q_i[13] + Q_S[13]);
    Q_h_ohneWRG[13] = Q_h[13];
    Q_l_ohneNA[13] = (G / 0.95) * (H_T[1] + H_V[1]);
    Q_h_ohneNA[13] = Q_l_ohneNA[13] - (0.95 * Q_i[13] + Q_S[13]);
    Q_T_Summe[1] = Q_T[13];
    Q_V_Summe[1] = Q_V[13];
    Q_i_genutzt_Summe[1] = Q_i_genutzt[13] = eta_HP * Q_i[13];
    Q_S_genutzt_Summe[1] = Q_S_genutzt[13] = Q_S[13];

    for (double* r : {Q_l, Q_h, Q_l_ohneWRG, Q_h_ohneWRG, Q_l_ohneNA, Q_h_ohneNA, Q_V, Q_T, Q_i_genutzt, Q_S_TWD_genutzt,
                      Q_S_Fenster_genutzt, Q_S_genutzt})
        r[12] = 0.0;
    eta_Mittel = 0.0;

    if (H[0] < 0.0001) {
        for (int m = 0; m < 12; ++m)
            Q_l[m] = eta[m] = Q_h[m] = Q_l_ohneWRG[m] = eta_ohneWRG[m] = Q_h_ohneWRG[m] = Q_l_ohneNA[m] =
                eta_ohneNA[m] = Q_h_ohneNA[m] = 0.0;
        return;
    }

    Theta_i = BilanzInnentemperatur();
    const double H_V_Basis = BilanzLuftwechsel(Grundluftwechsel()) * kLuftWaerme * V; // without heat recovery [W/K]

    if (!MonatsbilanzMoeglich()) {
        for (double* r : {Q_l, Q_T, Q_V, Q_h, Q_l_ohneWRG, Q_h_ohneWRG, Q_l_ohneNA, Q_h_ohneNA, Q_i_genutzt,
                          Q_S_genutzt, Q_S_TWD_genutzt, Q_S_Fenster_genutzt, eta_ohneWRG, eta_ohneNA})
            for (int m = 0; m <= 12; ++m) r[m] = kNichtBerechnet;
        for (double& e : eta) e = kNichtBerechnet;
        Q_T_Summe[0] = Q_V_Summe[0] = Q_i_genutzt_Summe[0] = Q_S_genutzt_Summe[0] = eta_Mittel = kNichtBerechnet;
        return;
    }

    // Exponents of the utilisation factor: the balance's, and that of the two loss
    // variants without heat recovery.
    const double a = 1.0 + Waermespeicherfaehigkeit * V_e / H[0] / 16.0;
    const double a_ohne = 1.0 + Waermespeicherfaehigkeit * V_e / std::max(H_T[0] + H_V_Basis, 0.0001) / 16.0;

    for (int m = 0; m < 12; ++m) {
        const double G_m = std::max(0.0, kMonatstage[m] * (Theta_i - AussenTemperatur(m)) * kKWhJeWKTag); // [kWh/(W/K)]
        Q_V[m] = G_m * H_V[0];
        Q_V[12] += Q_V[m];
        Q_T[m] = G_m * H_T[0];
        Q_T[12] += Q_T[m];
        Q_l[m] = Q_V[m] + Q_T[m] - Q_NA[m] - Q_S_opak[m];
        if (Q_l[m] < 0.0) {
            if (Q_l[m] + Q_S_opak[m] >= 0.0) {
                // The opaque gains are cut to the losses left after night set-back.
                Q_S_opak[m] += Q_l[m];
                Q_S_opak[12] += Q_l[m];
            } else {
                // The night set-back would save more than the month loses: it saves the
                // month's losses, and the opaque gains find nothing left to cover.
                Q_S_opak[12] -= Q_S_opak[m];
                Q_S_opak[m] = 0.0;
                const double na = Q_V[m] + Q_T[m]; // [kWh]
                Q_NA[12] += Q_NA[m] - na;
                Q_NA[m] = na;
            }
            Q_l[m] = 0.0;
        }
        Q_l[12] += Q_l[m];
        Q_l_ohneWRG[m] = std::max(0.0, G_m * H_V_Basis + Q_T[m] - Q_NA[m] - Q_S_opak[m]);
        Q_l_ohneWRG[12] += Q_l_ohneWRG[m];
        Q_l_ohneNA[m] = std::max(0.0, G_m * H_V_Basis + Q_T[m] - Q_S_opak[m]);
        Q_l_ohneNA[12] += Q_l_ohneNA[m];

        const double g = Q_S[m] + Q_i[m]; // gains [kWh]
        if (g < 0.0) {
            eta[m] = eta_ohneWRG[m] = eta_ohneNA[m] = 1.0;
        } else {
            eta[m] = Ausnutzungsgrad(g, Q_l[m], a);
            eta_ohneWRG[m] = Ausnutzungsgrad(g, Q_l_ohneWRG[m], a_ohne);
            eta_ohneNA[m] = Ausnutzungsgrad(g, Q_l_ohneNA[m], a_ohne);
        }
        Q_i_genutzt[m] = eta[m] * Q_i[m];
        Q_S_TWD_genutzt[m] = eta[m] * Q_S_TWD[m];
        Q_S_Fenster_genutzt[m] = eta[m] * Q_S_Fenster[m];
        Q_S_genutzt[m] = eta[m] * Q_S[m];

        Q_h[m] = Q_l[m] - (Q_S_genutzt[m] + Q_i_genutzt[m]);
        Q_h_ohneWRG[m] = Q_l_ohneWRG[m] - eta_ohneWRG[m] * g;
        Q_h_ohneNA[m] = Q_l_ohneNA[m] - eta_ohneNA[m] * g;
        if (Q_h[m] >= 0.0) {
            Q_h[12] += Q_h[m];
            Q_T_Summe[0] += Q_T[m];
            Q_V_Summe[0] += Q_V[m];
        }
        if (Q_h_ohneWRG[m] > 0.0) Q_h_ohneWRG[12] += Q_h_ohneWRG[m];
        if (Q_h_ohneNA[m] > 0.0) Q_h_ohneNA[12] += Q_h_ohneNA[m];

        Q_i_genutzt_Summe[0] += Q_i_genutzt[m];
        Q_S_genutzt_Summe[0] += Q_S_genutzt[m];
        Q_i_genutzt[12] += Q_i_genutzt[m];
        Q_S_genutzt[12] += Q_S_genutzt[m];
        Q_S_TWD_genutzt[12] += Q_S_TWD_genutzt[m];
        Q_S_Fenster_genutzt[12] += Q_S_Fenster_genutzt[m];
    }
    const double gewinne = Q_i[12] + Q_S[12]; // [kWh/a]
    eta_Mittel = gewinne > 0.0 ? (Q_i_genutzt[12] + Q_S_genutzt[12]) / gewinne : 0.0;
}

void TProjekt::Q_W_Berechnen()
{
    Q_W = 0.0;
    if (!NormaleInnentemperatur) return;
    if (Nutzung == 0) Q_W = 12.5 * A_N;
    if (EigeneRandbedingungen) Q_W = Warmwasserbedarf * A_N;
}

void TProjekt::Q_Berechnen()
{
    q_P_Kuehlung = Q_P_Kuehlung = Q_E_Kuehlung = 0.0;
    if ((EnEVAusgabe == 0 || EnEVAusgabe == 1) && Nutzung == 0) {
        // Surcharge per m2 by the kind of cooling [kWh/(m2 a)].
        static constexpr double kJeArt[6] = {0.0, 16.2, 16.2, 10.8, 2.7, 18.9};
        q_P_Kuehlung = Kuehlung >= 0 && Kuehlung <= 5 ? kJeArt[Kuehlung] : 0.0;
        Q_P_Kuehlung = q_P_Kuehlung * Anteil_Kuehlung * 0.01 * A_N;
        Q_E_Kuehlung = Q_P_Kuehlung * 0.37037037037037035; // electricity: primary energy / 2.7
    }
    if (NormaleInnentemperatur) {
        Q[0] = Q_h[12] + Q_W;
    } else {
        Q[0] = Q[1] = e_P[0] = e_P[1] = Q_P[0] = Q_P[1] = 0.0;
    }
}

void TProjekt::HeizperiodenlaengeBerechnen()
{
    HP_Beginn = HP_Ende = t_HP = -1.0;
    HP_BeginnText[0] = HP_EndeText[0] = '\0';
    if (!(H[0] > 0.0)) return;
    if (!MonatsbilanzMoeglich()) {
        for (double& t : Theta_HG) t = kNichtBerechnet;
        t_HP_Kopie = -1.0;
        Theta_HG_Mittel = Gt = HGT = kNichtBerechnet;
        return;
    }

    const double a = Waermespeicherfaehigkeit * V_e / H[0] / 16.0 + 1.0;
    const double eta0 = a / (a + 1.0); // [-]
    double te[12];
    bool heizt[12];
    bool irgendeiner = false;
    for (int m = 0; m < 12; ++m) {
        te[m] = AussenTemperatur(m);
        Theta_HG[m] = Theta_i - (1000.0 / 24.0) * (Q_S[m] + Q_i[m]) * eta0 / H[0] / kMonatstage[m];
        heizt[m] = Theta_HG[m] > te[m];
        irgendeiner = irgendeiner || heizt[m];
    }
    bool grenze[12];
    for (int m = 0; m < 12; ++m) grenze[m] = heizt[m] != heizt[(m + 1) % 12];

    double D = 0.0; // running day count [d]
    for (int m = 0; m < 12; ++m) {
        if (!grenze[m]) {
            D += kMonatstage[m];
            continue;
        }
        const int next = (m + 1) % 12;
        const int g = kMonatstage[m] / 2 + kMonatstage[next] / 2; // [d]
        const double d_e = te[next] - te[m];                     // [K]
        const double d_HG = Theta_HG[next] - Theta_HG[m];        // [K]
        if (d_e == d_HG) return;
        D += kMonatstage[m] / 2.0;
        const double x = (Theta_HG[m] - te[m]) / (d_e - d_HG) * g + D; // [d]
        if (d_e >= 0.0) {
            HP_Ende = x;
            DatumstextAusTagDesJahres(x, HP_EndeText);
        } else {
            HP_Beginn = x;
            DatumstextAusTagDesJahres(x, HP_BeginnText);
        }
        D += kMonatstage[m] / 2.0;
    }

    t_HP = 365.0 - HP_Beginn + HP_Ende;
    if (!irgendeiner) {
        t_HP = 0.0; // no month heats: no heating period, not a whole year of one
    } else if (t_HP == 365.0) {
        std::strcpy(HP_BeginnText, "1. Januar");
        std::strcpy(HP_EndeText, "31. Dezember");
    }

    Theta_HG_Mittel = 0.0;
    for (int m = 0; m < 12; ++m) Theta_HG_Mittel += kMonatstage[m] * Theta_HG[m] / 365.0;
    t_HP_Kopie = t_HP;

    Gt = 0.0;
    if (irgendeiner) {
        bool innen = true;
        for (int m = 0; m < 12; ++m) {
            const double dT = Theta_i - te[m]; // [K]
            if (!grenze[m]) {
                if (innen) Gt += kMonatstage[m] * dT;
            } else if (innen) {
                Gt += dT * TagImMonat(HP_Ende);
                innen = false;
            } else {
                Gt += dT * (kMonatstage[m] - TagImMonat(HP_Beginn) + 1);
                innen = true;
            }
        }
    }
    HGT = Gt * kKWhJeWKTag;
}
