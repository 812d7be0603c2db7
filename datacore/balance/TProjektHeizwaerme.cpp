// The heating demand of a variant from its heat transfer coefficients and gains: the
// reduction of the losses by night set-back, the monthly balance with the utilisation
// factors of DIN V 4108-6 (balance 0), the heating-period balance with its fixed degree
// hours (balance 1), the hot-water demand, the sum with the cooling surcharge and the
// heating period with its degree days.
//
// The monthly balance needs the climate data's irradiance and outside temperatures. Where
// they are missing its results are NaN, never a sum of the months that could be read.

#include "balance/TEnergiebilanz.h"

#include "balance/BilanzKonstanten.h"
#include "model/TBeschreibung.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "records/TEinfachBauteil.h"

#include <cmath>
#include <cstring>

using namespace bilanz;

namespace {

// Works in place on the shared variant record v, turning heat transfer coefficients and gains that
// must already be set into losses, demand and heating period. The night set-back comes first,
// because the monthly balance subtracts its Q_NA from the losses. That balance also sets Theta_i,
// which the heating-period dates read, and the yearly demand, to which the total adds hot water.
// The balance arrays hold the months at 0 to 11, the year at 12 and, where filled, the
// heating-period balance at 13; two-element sums use 0 for the monthly balance and 1 for the
// heating period.
constexpr double kKlein = 0.00001; // smallest divisor of the night set-back [-]
// Lifts zero and negative divisors alike to 0.00001, so quotients become very large instead of
// infinite or changing sign. A NaN passes through, because the comparison inside std::max is false
// for it.
double Teiler(double d) { return std::max(d, kKlein); }

// Utilisation factor of gains g against losses l [kWh] with the exponent a [-].
double Ausnutzungsgrad(double g, double l, double a)
{
    // Without losses there is nothing the gains could cover, and the ratio below would divide by
    // zero.
    if (l < 0.000001) return 0.0;
    const double gamma = g / l; // [-]
    // At gamma = 1 the general formula is 0/0; a/(a + 1) is its limit, so the curve stays
    // continuous.
    if (gamma > 1.0 - 0.00001 && gamma < 1.0 + 0.00001) return a / (a + 1.0);
    // With g = 500, l = 1000 and a = 2, gamma is 0.5 and the power 0.25, which gives 0.75 / 0.875
    // = 0.857.
    const double potenz = std::pow(gamma, a);
    if (!std::isfinite(potenz) || !std::isfinite(potenz * gamma)) return 0.0;
    return (1.0 - potenz) / (1.0 - potenz * gamma);
}

} // namespace

void TEnergiebilanz::NachtabschaltungBerechnen()
{
    // The results are cleared before the early return, so a variant without normal inside
    // temperature carries no savings of an earlier run into the balance.
    for (double& q : v.Q_NA) q = 0.0;
    v.NA_berechnet = 0;
    TBilanzZusatz& z = v.BilanzZusatz;
    z.NA_H = z.NA_Y = z.NA_H_leicht = z.NA_H_y = z.NA_H_z = z.NA_f1 = z.NA_f2 = 0.0;
    z.t_NA = z.NA_tau = z.NA_tau2 = z.C_NA = z.NA_Phi = 0.0;
    if (!v.NormaleInnentemperatur) return;

    v.NA_berechnet = 1;
    z.C_NA = v.c_wirk_NA * v.V_e;
    // Hours of set-back per night. Later lines override earlier ones: the user's own boundary
    // conditions win over every value chosen by Nutzung.
    z.t_NA = 7.0;
    if (v.Nutzung == 1) z.t_NA = 10.0;
    if (v.Nutzung == 2) z.t_NA = z.t_NA_Sonstige;
    if (v.EigeneRandbedingungen) z.t_NA = v.Nachtabschaltung;
    z.NA_H = v.H[0];
    z.NA_Y = 4.0 * v.A_N / 0.13;
    // Light components (below 100 kg/m2) and the windows cool down at once.
    for (const TPBauteil* p : v.PBauteile) {
        // A component without an assigned construction has no layers to judge and adds nothing to
        // the light part.
        if (!p->RBauteil) continue;
        // Flaechenanteil is a percentage, hence the 0.01: a 15 % area of a 100 m2 wall with k 1.2
        // and factor 1 adds 0.01 * 100 * 15 * 1.2 = 18 W/K.
        for (const TEinfachBauteil* b : p->RBauteil->Bereiche)
            if (b->Flaechenmasse < 100.0)
                z.NA_H_leicht += 0.01 * p->F_x[0] * p->NettoFlaeche * b->Flaechenanteil * b->k_Wert;
    }
    for (const TPFenster* w : v.PFensterListe)
        if (w->RFenster) z.NA_H_leicht += w->H_T[0];
    // Ventilation acts without delay like the light components, so it joins them; what remains of
    // NA_H is the part behind the storage mass.
    z.NA_H_y = z.NA_H_leicht + v.H_V[0];

    const double schwer = z.NA_H - z.NA_H_y; // [W/K]
    // Takes the inner surface conductance NA_Y out of the heavy part, since the two lie in series.
    // With NA_Y = 4000 and schwer = 200, NA_H_z is 800000 / 3800 = 210.5 W/K, and NA_f1 becomes
    // 4000 / 4210.5 = 0.95.
    z.NA_H_z = schwer * z.NA_Y / Teiler(z.NA_Y - schwer);
    z.NA_f1 = z.NA_Y / Teiler(z.NA_Y + z.NA_H_z);
    z.NA_f2 = z.NA_Y / Teiler(z.NA_Y + z.NA_H_y);
    z.NA_tau = z.NA_f1 * z.C_NA / Teiler(z.NA_f2 * z.NA_H);
    z.NA_tau2 = z.NA_f1 * z.C_NA / Teiler(z.NA_H_z + z.NA_Y);
    z.NA_Phi = (v.V * 0.17 + v.H_T[0]) * 1.5 * 31.0;

    const double ti = BilanzInnentemperatur(); // [°C]
    for (int m = 0; m < 12; ++m) {
        const double te = AussenTemperatur(m); // [°C]
        const double t1 = te + (ti - te) * z.NA_f1;
        // The temperature the room would settle at under the full heating power NA_Phi; t3 is the
        // matching temperature of the storage mass, as t1 is for the set temperature.
        const double t2 = z.NA_Phi / Teiler(z.NA_H) + te;
        const double t3 = te + (t2 - te) * z.NA_f1;
        // The mass cools exponentially from t1 towards the outside temperature over the set-back
        // hours, with NA_tau as time constant.
        const double t5 = z.t_NA < kKlein ? t1 : te + (t1 - te) * std::exp(-z.t_NA / Teiler(z.NA_tau));
        double delta = t2 - ti; // [K]
        // Keeps the sign while moving delta away from zero, because r divides by it.
        if (std::fabs(delta) < kKlein) delta = delta < 0.0 ? -kKlein : kKlein;
        const double r = (t3 - t5) * z.NA_f2 / delta; // [-]
        // Heating-up time from the logarithm of r. Below 1 the logarithm would be negative, so no
        // heating-up phase is counted and t6 stays at the cooled value t5.
        const double t_b = r >= 1.0 ? std::log(r) * z.NA_tau : 0.0; // [h]
        const double t6 = t_b == 0.0 ? t5 : t3 + (ti - t2) / Teiler(z.NA_f2);
        double q = 0.001 * kMonatstage[m] *
                   (((ti - t2) * t_b + (ti - te) * z.t_NA) * z.NA_H - (t1 - t6) * z.C_NA * z.NA_f1); // [kWh]
        if (q < 0.0) q = 0.0;
        v.Q_NA[m] = q;
        // Sign convention: the months hold the saving as a positive number, the year as the
        // negative sum. The correction of Q_NA[12] in the monthly balance relies on this.
        v.Q_NA[12] -= q;
    }
}

void TEnergiebilanz::Q_h_Berechnen()
{
    for (int b = 0; b < 2; ++b) v.Q_T_Summe[b] = v.Q_V_Summe[b] = v.Q_i_genutzt_Summe[b] = v.Q_S_genutzt_Summe[b] = 0.0;
    if (!v.NormaleInnentemperatur) {
        for (double* r : {v.Q_l, v.Q_T, v.Q_S_opak, v.Q_S_TWD, v.Q_V, v.Q_h, v.Q_l_ohneWRG, v.Q_h_ohneWRG, v.Q_l_ohneNA,
                          v.Q_h_ohneNA})
            for (int m = 0; m < 14; ++m) r[m] = 0.0;
        return;
    }

    // Heating-period balance: degree hours [kKh] and utilisation of the gains [-].
    double G = 66.0, eta_HP = 0.95;
    // Only existing buildings with a specific loss of 2.0 or more leave the standard values: 3.0
    // gives 75 kKh and 0.9, 5.0 gives 82 kKh and 0.85.
    if (v.BestandSpezifisch && v.SpezWaermeverlust >= 2.0) {
        if (v.SpezWaermeverlust <= 4.0) G = 75.0, eta_HP = 0.9;
        else G = 82.0, eta_HP = 0.85;
    }
    // kKh times W/K is kWh, so no further factor is needed: 66 * 200 W/K = 13200 kWh.
    v.Q_T[13] = G * v.H_T[1];
    v.Q_V[13] = G * v.H_V[1];
    v.Q_l[13] = v.Q_T[13] + v.Q_V[13];
    v.Q_l_ohneWRG[13] = v.Q_l[13];
    // The windows' heating-period gains carry their utilisation already.
    v.Q_h[13] = v.Q_l[13] - (eta_HP * v.Q_i[13] + v.Q_S[13]);
    v.Q_h_ohneWRG[13] = v.Q_h[13];
    // Dividing by 0.95 takes the night set-back out of the fixed degree hours, so 66 becomes 69.5
    // kKh.
    v.Q_l_ohneNA[13] = (G / 0.95) * (v.H_T[1] + v.H_V[1]);
    v.Q_h_ohneNA[13] = v.Q_l_ohneNA[13] - (0.95 * v.Q_i[13] + v.Q_S[13]);
    v.Q_T_Summe[1] = v.Q_T[13];
    v.Q_V_Summe[1] = v.Q_V[13];
    v.Q_i_genutzt_Summe[1] = v.Q_i_genutzt[13] = eta_HP * v.Q_i[13];
    v.Q_S_genutzt_Summe[1] = v.Q_S_genutzt[13] = v.Q_S[13];

    // Only the yearly sums are reset, since the loop adds to them. Q_NA[12] and Q_S_opak[12] are
    // left out on purpose of the sum: they arrive filled, and the loop corrects them in place.
    // Both must therefore be computed anew before another run with changed inputs, as a cut made
    // once is not undone here.
    for (double* r : {v.Q_l, v.Q_h, v.Q_l_ohneWRG, v.Q_h_ohneWRG, v.Q_l_ohneNA, v.Q_h_ohneNA, v.Q_V, v.Q_T,
                      v.Q_i_genutzt, v.Q_S_TWD_genutzt, v.Q_S_Fenster_genutzt, v.Q_S_genutzt})
        r[12] = 0.0;
    v.eta_Mittel = 0.0;

    // The exponent below divides by H[0]. A building without losses gets zero months, and its
    // yearly sums are already zero.
    if (v.H[0] < 0.0001) {
        for (int m = 0; m < 12; ++m)
            v.Q_l[m] = v.eta[m] = v.Q_h[m] = v.Q_l_ohneWRG[m] = v.eta_ohneWRG[m] = v.Q_h_ohneWRG[m] = v.Q_l_ohneNA[m] =
                v.eta_ohneNA[m] = v.Q_h_ohneNA[m] = 0.0;
        return;
    }

    v.Theta_i = BilanzInnentemperatur();
    const double H_V_Basis = BilanzLuftwechsel(Grundluftwechsel()) * kLuftWaerme * v.V; // without heat recovery [W/K]

    if (!MonatsbilanzMoeglich()) {
        // The range ends at 12, so the heating-period results at index 13 stay valid without
        // climate data.
        for (double* r :
             {v.Q_l, v.Q_T, v.Q_V, v.Q_h, v.Q_l_ohneWRG, v.Q_h_ohneWRG, v.Q_l_ohneNA, v.Q_h_ohneNA, v.Q_i_genutzt,
              v.Q_S_genutzt, v.Q_S_TWD_genutzt, v.Q_S_Fenster_genutzt, v.eta_ohneWRG, v.eta_ohneNA, v.Q_NA})
            for (int m = 0; m <= 12; ++m) r[m] = kNichtBerechnet;
        for (double& e : v.eta) e = kNichtBerechnet;
        v.Q_T_Summe[0] = v.Q_V_Summe[0] = v.Q_i_genutzt_Summe[0] = v.Q_S_genutzt_Summe[0] = v.eta_Mittel =
            kNichtBerechnet;
        return;
    }

    // Exponents of the utilisation factor: the balance's, and that of the two loss
    // variants without heat recovery.
    const double a = 1.0 + v.Waermespeicherfaehigkeit * v.V_e / v.H[0] / 16.0;
    // With a storage value of 50, V_e = 500 and 250 W/K, the time constant is 100 h and the
    // exponent 1 + 100 / 16 = 7.25.
    const double a_ohne = 1.0 + v.Waermespeicherfaehigkeit * v.V_e / std::max(v.H_T[0] + H_V_Basis, 0.0001) / 16.0;

    for (int m = 0; m < 12; ++m) {
        // A month warmer outside than inside counts as zero loss, not as a gain. std::max(0.0,
        // NaN) also yields 0.0, so the check for climate data must stay ahead of this loop.
        const double G_m =
            std::max(0.0, kMonatstage[m] * (v.Theta_i - AussenTemperatur(m)) * kKWhJeWKTag); // [kWh/(W/K)]
        v.Q_V[m] = G_m * v.H_V[0];
        v.Q_V[12] += v.Q_V[m];
        v.Q_T[m] = G_m * v.H_T[0];
        v.Q_T[12] += v.Q_T[m];
        v.Q_l[m] = v.Q_V[m] + v.Q_T[m] - v.Q_NA[m] - v.Q_S_opak[m];
        if (v.Q_l[m] < 0.0) {
            // With 300 kWh of losses, 50 saved and 400 of opaque gains, Q_l is -150 and the gains
            // are cut to 250. With losses of 30, 50 saved and gains of 20, the other branch
            // applies: the gains drop to 0, the saving to 30, and Q_NA[12] rises by 20.
            if (v.Q_l[m] + v.Q_S_opak[m] >= 0.0) {
                // The opaque gains are cut to the losses left after night set-back.
                v.Q_S_opak[m] += v.Q_l[m];
                v.Q_S_opak[12] += v.Q_l[m];
            } else {
                // The night set-back would save more than the month loses: it saves the
                // month's losses, and the opaque gains find nothing left to cover.
                v.Q_S_opak[12] -= v.Q_S_opak[m];
                v.Q_S_opak[m] = 0.0;
                const double na = v.Q_V[m] + v.Q_T[m]; // [kWh]
                v.Q_NA[12] += v.Q_NA[m] - na;
                v.Q_NA[m] = na;
            }
            v.Q_l[m] = 0.0;
        }
        v.Q_l[12] += v.Q_l[m];
        // Uses the set-back and opaque gains as just cut above, so this line has to follow the
        // correction.
        v.Q_l_ohneWRG[m] = std::max(0.0, G_m * H_V_Basis + v.Q_T[m] - v.Q_NA[m] - v.Q_S_opak[m]);
        v.Q_l_ohneWRG[12] += v.Q_l_ohneWRG[m];
        v.Q_l_ohneNA[m] = std::max(0.0, G_m * H_V_Basis + v.Q_T[m] - v.Q_S_opak[m]);
        v.Q_l_ohneNA[12] += v.Q_l_ohneNA[m];

        const double g = v.Q_S[m] + v.Q_i[m]; // gains [kWh]
        // Negative gains are really losses and count in full: -20 kWh on losses of 100 gives a
        // demand of 120. A power of the negative ratio would in general be NaN.
        if (g < 0.0) {
            v.eta[m] = v.eta_ohneWRG[m] = v.eta_ohneNA[m] = 1.0;
        } else {
            v.eta[m] = Ausnutzungsgrad(g, v.Q_l[m], a);
            v.eta_ohneWRG[m] = Ausnutzungsgrad(g, v.Q_l_ohneWRG[m], a_ohne);
            v.eta_ohneNA[m] = Ausnutzungsgrad(g, v.Q_l_ohneNA[m], a_ohne);
        }
        v.Q_i_genutzt[m] = v.eta[m] * v.Q_i[m];
        v.Q_S_TWD_genutzt[m] = v.eta[m] * v.Q_S_TWD[m];
        v.Q_S_Fenster_genutzt[m] = v.eta[m] * v.Q_S_Fenster[m];
        v.Q_S_genutzt[m] = v.eta[m] * v.Q_S[m];

        v.Q_h[m] = v.Q_l[m] - (v.Q_S_genutzt[m] + v.Q_i_genutzt[m]);
        v.Q_h_ohneWRG[m] = v.Q_l_ohneWRG[m] - v.eta_ohneWRG[m] * g;
        v.Q_h_ohneNA[m] = v.Q_l_ohneNA[m] - v.eta_ohneNA[m] * g;
        // The loss sums in Q_T_Summe and Q_V_Summe take in only months whose demand is not
        // negative, unlike Q_T[12] and Q_V[12], which hold all twelve.
        if (v.Q_h[m] >= 0.0) {
            v.Q_h[12] += v.Q_h[m];
            v.Q_T_Summe[0] += v.Q_T[m];
            v.Q_V_Summe[0] += v.Q_V[m];
        }
        if (v.Q_h_ohneWRG[m] > 0.0) v.Q_h_ohneWRG[12] += v.Q_h_ohneWRG[m];
        if (v.Q_h_ohneNA[m] > 0.0) v.Q_h_ohneNA[12] += v.Q_h_ohneNA[m];

        v.Q_i_genutzt_Summe[0] += v.Q_i_genutzt[m];
        v.Q_S_genutzt_Summe[0] += v.Q_S_genutzt[m];
        v.Q_i_genutzt[12] += v.Q_i_genutzt[m];
        v.Q_S_genutzt[12] += v.Q_S_genutzt[m];
        v.Q_S_TWD_genutzt[12] += v.Q_S_TWD_genutzt[m];
        v.Q_S_Fenster_genutzt[12] += v.Q_S_Fenster_genutzt[m];
    }
    const double gewinne = v.Q_i[12] + v.Q_S[12]; // [kWh/a]
    v.eta_Mittel = gewinne > 0.0 ? (v.Q_i_genutzt[12] + v.Q_S_genutzt[12]) / gewinne : 0.0;
}

void TEnergiebilanz::Q_W_Berechnen()
{
    v.Q_W = 0.0;
    if (!v.NormaleInnentemperatur) return;
    // Residential use gets 12.5 kWh/m2, so 200 m2 need 2500 kWh; other uses stay at 0 unless own
    // boundary conditions give a value, which then replaces this one.
    if (v.Nutzung == 0) v.Q_W = 12.5 * v.A_N;
    if (v.EigeneRandbedingungen) v.Q_W = v.Warmwasserbedarf * v.A_N;
}

void TEnergiebilanz::Q_Berechnen()
{
    v.q_P_Kuehlung = v.Q_P_Kuehlung = v.Q_E_Kuehlung = 0.0;
    if ((v.EnEVAusgabe == 0 || v.EnEVAusgabe == 1) && v.Nutzung == 0) {
        // Surcharge per m2 by the kind of cooling [kWh/(m2 a)].
        static constexpr double kJeArt[6] = {0.0, 16.2, 16.2, 10.8, 2.7, 18.9};
        v.q_P_Kuehlung = v.Kuehlung >= 0 && v.Kuehlung <= 5 ? kJeArt[v.Kuehlung] : 0.0;
        // Kind 3 with 50 % cooled area and 200 m2 gives 10.8 * 50 * 0.01 * 200 = 1080 kWh primary
        // energy, or 400 kWh of electricity.
        v.Q_P_Kuehlung = v.q_P_Kuehlung * v.Anteil_Kuehlung * 0.01 * v.A_N;
        v.Q_E_Kuehlung = v.Q_P_Kuehlung * 0.37037037037037035; // electricity: primary energy / 2.7
    }
    if (v.NormaleInnentemperatur) {
        // The cooling energy stays in its own fields and is not part of this sum. A NaN in the
        // yearly demand carries through to the total.
        v.Q[0] = v.Q_h[12] + v.Q_W;
    } else {
        v.Q[0] = v.Q[1] = v.e_P[0] = v.e_P[1] = v.Q_P[0] = v.Q_P[1] = 0.0;
    }
}

void TEnergiebilanz::HeizperiodenlaengeBerechnen()
{
    // -1 stands for not determined. The length calculation further down also depends on both dates
    // starting with the same value.
    v.HP_Beginn = v.HP_Ende = v.t_HP = -1.0;
    v.HP_BeginnText[0] = v.HP_EndeText[0] = '\0';
    if (!(v.H[0] > 0.0)) return;
    if (!MonatsbilanzMoeglich()) {
        for (double& t : v.Theta_HG) t = kNichtBerechnet;
        v.t_HP_Kopie = -1.0;
        v.Theta_HG_Mittel = v.Gt = v.HGT = kNichtBerechnet;
        return;
    }

    const double a = v.Waermespeicherfaehigkeit * v.V_e / v.H[0] / 16.0 + 1.0;
    const double eta0 = a / (a + 1.0); // [-]
    double te[12];
    bool heizt[12];
    bool irgendeiner = false;
    for (int m = 0; m < 12; ++m) {
        te[m] = AussenTemperatur(m);
        // The heating limit is the outside temperature at which the gains alone hold Theta_i.
        // Gains of 600 kWh in 30 days, eta0 = 0.9 and 250 W/K lower it by 25000 * 0.9 / 250 / 30 =
        // 3 K, so from 19 to 16 °C.
        v.Theta_HG[m] = v.Theta_i - (1000.0 / 24.0) * (v.Q_S[m] + v.Q_i[m]) * eta0 / v.H[0] / kMonatstage[m];
        heizt[m] = v.Theta_HG[m] > te[m];
        irgendeiner = irgendeiner || heizt[m];
    }
    bool grenze[12];
    // Marks month m when heating starts or stops between it and the next; the modulo joins
    // December to January.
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
        const double d_HG = v.Theta_HG[next] - v.Theta_HG[m]; // [K]
        // Parallel lines have no crossing and would divide by zero; the return leaves t_HP at -1.
        if (d_e == d_HG) return;
        D += kMonatstage[m] / 2.0;
        // Both temperatures run straight from mid-month to mid-month, and x is the day they meet.
        // For April, D is 105 and g is 30; a limit falling from 15 to 14 and an outside
        // temperature rising from 11 to 16 give 4 / 6 * 30 + 105 = 125.
        const double x = (v.Theta_HG[m] - te[m]) / (d_e - d_HG) * g + D; // [d]
        // Rising outside temperature ends the heating period, falling temperature begins it.
        if (d_e >= 0.0) {
            v.HP_Ende = x;
            DatumstextAusTagDesJahres(x, v.HP_EndeText);
        } else {
            v.HP_Beginn = x;
            DatumstextAusTagDesJahres(x, v.HP_BeginnText);
        }
        D += kMonatstage[m] / 2.0;
    }

    // The period runs over the turn of the year: a start on day 280 and an end on day 125 give 210
    // days. Without any change both dates are still -1 and cancel out to 365, which is why the
    // case of no heating month needs its own test.
    v.t_HP = 365.0 - v.HP_Beginn + v.HP_Ende;
    if (!irgendeiner) {
        v.t_HP = 0.0; // no month heats: no heating period, not a whole year of one
    } else if (v.t_HP == 365.0) {
        std::strcpy(v.HP_BeginnText, "1. Januar");
        std::strcpy(v.HP_EndeText, "31. Dezember");
    }

    v.Theta_HG_Mittel = 0.0;
    for (int m = 0; m < 12; ++m) v.Theta_HG_Mittel += kMonatstage[m] * v.Theta_HG[m] / 365.0;
    v.t_HP_Kopie = v.t_HP;

    v.Gt = 0.0;
    if (irgendeiner) {
        // The walk starts in January inside the heating period, and each marked month flips the
        // state.
        bool innen = true;
        for (int m = 0; m < 12; ++m) {
            const double dT = v.Theta_i - te[m]; // [K]
            if (!grenze[m]) {
                if (innen) v.Gt += kMonatstage[m] * dT;
            } else if (innen) {
                v.Gt += dT * TagImMonat(v.HP_Ende);
                innen = false;
            } else {
                v.Gt += dT * (kMonatstage[m] - TagImMonat(v.HP_Beginn) + 1);
                innen = true;
            }
        }
    }
    v.HGT = v.Gt * kKWhJeWKTag;
}
