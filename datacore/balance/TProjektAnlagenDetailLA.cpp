// Ventilation plant areas by the detailed procedures: procedure 2 of DIN V 4701-10 chapter 5
// (air change, heat-exchanger efficiency, fan powers, duct sections, heat-pump
// coefficients) and procedure 3 for existing buildings (the same with typical figures).
// LA_Berechnen runs the common frame before and the tail after these steps. An air heater
// fed by a heating area (air-heating kinds 1 and 2) is completed by that heating area, so
// the tail does not run here for it.
//
// Figures are per m2 of the ventilated area a_L; heat-pump and fan powers are in W per m2
// (per m3/h for fans), so c = 0.001 turns W h into kWh.

#include "balance/TAnlagenberechnung.h"

#include "AnlagenDetail.h"
#include "model/TBereichLA.h"
#include "model/TProjekt.h"
#include "normtables/Primaerenergiefaktor.h"
#include "normtables/TLueftungsanlagen.h"

#include <algorithm>
#include <cmath>

using anlagendetail::c;

namespace {

// Design figure of the heat demand that the running-hour table compares a heat with:
// D = 3 y / (y^0.25 + 2.4) of the reduced demand y [kWh/(m2 a)].
double Auslegung(double y)
{
    return 3.0 * y / (std::pow(y, 0.25) + 2.4);
}

// Transfer loss of table C.2-1 [kWh/(m2 a)]; a value outside the table raises the range
// flag of the balance in force.
double Uebergabeverlust(TProjekt& p, int16_t uebergabe, int16_t regelung, int16_t auslaesse)
{
    TLueftungsanlagen tabelle;
    const double q = tabelle.GetTabC2_1(uebergabe, regelung, auslaesse);
    if (tabelle.AusserhalbBereich != 0) p.TabV_AusserhalbBereich[p.GueltigerVerfahrensindex()] = 1;
    return q;
}

} // namespace

bool TAnlagenberechnung::LA_BerechnenDetailliert(double a, double a1, TBereichLA* bereich)
{
    if (bereich == nullptr) return false;
    // Heating demand of the balance in force per m2 of the usable area [kWh/(m2 a)].
    const double q_h = a > 0.01 ? v.Q_hAnlage[v.GueltigerVerfahrensindex()] / a : 0.0;
    if (v.Anlagenverfahren == 2) return LA_Verfahren2(q_h, a1, *bereich);
    if (v.Anlagenverfahren == 3) return LA_Verfahren3(q_h, a1, *bereich);
    return false;
}

// Heat and final, yearly and primary energy of the heat pump (generator 0): P the specific
// heat-pump power [W/m2], epsilon its coefficient [-]. Returns Q_WP [W/m2] and its running
// hours t_L [h/a] for the air heater after it.
void TAnlagenberechnung::LA_Waermepumpe(TBereichLA& b, double a_L, double q_h, double n, double P, bool abzug,
                                        double epsilon, int16_t traeger, double f_p, const TEmissionen& vorgabe,
                                        double& Q_WP, double& t_L)
{
    b.WRGKopie = 1;
    Q_WP = P * n * 2.5 - (abzug ? 2.0 : 0.0);
    const double y = std::max(0.0, q_h - b.q_L_Gutschrift + b.q_L_Korrektur);
    const double D = Auslegung(y);
    const double verhaeltnis = D > 0.0 ? Q_WP / D : 1.0;
    t_L = GetTab5_2_7(verhaeltnis, y, v.HeizgrenzWahl);
    b.q_L_WRG = c * Q_WP * t_L;
    if (epsilon > 0.0) b.e_L_WRG = 1.0 / epsilon;
    b.TraegerL[0] = traeger;
    b.f_p_L_WRG = GetPrimaerenergiefaktor(traeger, 0, v.EnEVAusgabe, f_p); // not reduced
    b.EmissionenErzeuger[0] = vorgabe;
    b.q_LE_WRG = b.q_L_WRG * b.e_L_WRG;
    b.Q_LE_WRG = b.q_LE_WRG * a_L;
    anlagendetail::ErzeugerEmissionen(vorgabe, b.q_L_WRG * a_L, b.Q_LE_WRG, b.EmissionenErgebnis[0]);
    b.q_LP_WRG = b.f_p_L_WRG * b.q_LE_WRG;
}

// Heat of the air heater (generator 1) after the heat recovery: theta_Zuluft the supply-air
// temperature [°C], eta the heat-exchanger efficiency that lowers it [-]; with a heat pump
// its heat Q_WP [W/m2] over its hours t_L [h/a] is taken off.
double TAnlagenberechnung::LA_Luftheizwaerme(const TBereichLA& b, double q_h, double n, double theta_Zuluft, double eta,
                                             bool waermepumpe, double Q_WP, double t_L) const
{
    const double y = std::max(0.0, q_h - b.q_L_Gutschrift + b.q_L_Korrektur);
    const double D = Auslegung(y);
    const double Q_H = (theta_Zuluft + 12.0 - 32.0 * eta) * 0.34 * n * 2.5; // [W/m2]
    const double verhaeltnis = D > 0.0 ? Q_H / D : 0.0;
    double q = c * Q_H * GetTab5_2_7(verhaeltnis, y, v.HeizgrenzWahl);
    // What the heat pump already covers is not heated again; a heat pump that covers more
    // leaves the air heater nothing, not a negative heat.
    if (waermepumpe) q -= c * Q_WP * t_L;
    return std::max(q, 0.0);
}

// An electric air heater: final, yearly and primary energy and emissions of generator 1.
void TAnlagenberechnung::LA_ElektroLuftheizung(TBereichLA& b, double a_L)
{
    b.e_L_Erzeuger = 1.0;
    b.f_p_L_Erzeuger = StromfaktorBestimmen(true).f_el;
    b.EmissionenErzeuger[1] = v.EmissionenStrom;
    b.q_LE_Erzeuger = b.q_L_Erzeuger * b.e_L_Erzeuger;
    b.Q_LE_Erzeuger = b.q_LE_Erzeuger * a_L;
    anlagendetail::ErzeugerEmissionen(v.EmissionenStrom, b.q_L_Erzeuger * a_L, b.Q_LE_Erzeuger,
                                      b.EmissionenErgebnis[1]);
    b.q_LP_Erzeuger = b.f_p_L_Erzeuger * b.q_LE_Erzeuger;
}

bool TAnlagenberechnung::LA_Verfahren2(double q_h, double a_L, TBereichLA& b)
{
    const double H = b.HGTAnlage;
    const double t_HP = v.t_HPAnlage;
    const double n = b.n_LuftD;
    const int16_t art = b.AnlagenArtD;
    b.n_Anlage = n;
    b.q_L_ce = Uebergabeverlust(v, b.Uebergabe1D, b.RegelungD, b.AuslaesseD);

    double P_WP = b.P_WPEingabe; // [W/m2]
    if (art == 3 && !b.P_WPVorgegeben) P_WP = (b.P_WPTeil1 + b.P_WPTeil2) * b.P_WPFaktor - 7.8 * b.eta_WUET;
    b.q_L_Korrektur = (n - 0.4) * H * 0.85;

    if (art >= 1 && art <= 3) {
        double Q = 0.0;
        for (const TBereichLA::Kanalabschnitt& k : b.Kanal)
            Q += GetQ_LdWE(art, b.LuftheizungD, b.P_WPspezifisch, b.eta_WUET, k.Vorhanden, k.LuftKlasse, k.KanalLage,
                           k.U_Kanal, k.L_Kanal, P_WP);
        b.q_L_d = a_L > 0.0 ? Q / a_L : 0.0;
    }

    double& luefter = b.q_L_HE_Teile[0];
    if (art == 1 || art == 3) {
        double eta = b.eta_WUET;
        if (!(b.WUETNachweis1 && b.WUETNachweis2)) eta *= 0.91;
        if (b.VentilatorArtD == 1 && !b.VentilatorNachweis) eta *= 0.91;
        b.f_WUET = GetTab5_2_3(eta);
        b.q_L_Gutschrift = H * 0.85 * eta * n * b.f_WUET;
        const double s = b.VentilatorArtD == 1 ? 0.2 : 0.0;
        const double g = b.VentilatorArtD == 0 ? b.VentilatorFaktor : 1.0;
        const double z = a_L > 0.0 ? b.P_ZusatzVentilator * c * t_HP * 24.0 / a_L : 0.0;
        const double w = b.VentilatorArtD == 2 ? 0.34 * 2.5 * GetTab5_2_4(b.VentilatorStufe) * n : 0.0;
        luefter = (1.0 + s) * c * b.P_Ventilator * 2.5 * n * t_HP * 24.0 * g + z + w;
    } else if (art == 0) {
        luefter = b.P_Abluftventilator * c * 2.5 * n * t_HP * 24.0;
        if (a_L > 0.0) luefter += b.P_ZusatzAbluft * c * t_HP * 24.0 / a_L;
    }

    double Q_WP = 0.0, t_L = 0.0;
    if (art == 2)
        LA_Waermepumpe(b, a_L, q_h, n, b.P_WPspezifisch, b.WPAbzug, GetTab5_2_9(b.WPKlasse) * b.COP_WP, b.Energietraeger3,
                       b.f_p3, b.Emissionen3, Q_WP, t_L);
    if (art == 3) {
        double epsilon = 0.0;
        for (int16_t j = 0; j < 3; ++j) epsilon += GetTab5_2_10(b.VentilatorArtD, b.WPKlasse3, j) * b.COP_WP3[j];
        LA_Waermepumpe(b, a_L, q_h, n, P_WP, b.WPAbzug3, epsilon, b.Energietraeger4, b.f_p4, b.Emissionen4, Q_WP, t_L);
    }

    bool schluss = true;
    if (art >= 1 && art <= 3 && b.LuftheizungD) {
        b.LuftheizungKopie = 1;
        b.TraegerL[1] = 18;
        const double eta = art == 1 || art == 3 ? b.eta_WUET : 0.0;
        b.q_L_Erzeuger = LA_Luftheizwaerme(b, q_h, n, b.theta_Zuluft, eta, art != 1, Q_WP, t_L);
        if (b.LuftheizungArt == 2 && b.eta_Luftheizung > 0.0) b.q_L_Erzeuger /= b.eta_Luftheizung;
        if (b.LuftheizungArt == 0) LA_ElektroLuftheizung(b, a_L);
        // Fed by a heating area: that area completes the figures and the tail.
        if (b.LuftheizungArt == 1 || b.LuftheizungArt == 2) schluss = false;
    }
    b.q_LP = b.q_LP_WRG + b.q_LP_Erzeuger;
    b.q_LE = b.q_LE_WRG + b.q_LE_Erzeuger;
    b.q_h_L = b.q_L_Gutschrift + b.q_L_WRG + b.q_L_Erzeuger - b.q_L_d - b.q_L_ce - b.q_L_Korrektur;
    return schluss;
}

bool TAnlagenberechnung::LA_Verfahren3(double q_h, double a_L, TBereichLA& b)
{
    const double H = b.HGTAnlage;
    const double t_HP = v.t_HPAnlage;
    const double n = b.n_LuftB;
    const int16_t art = b.AnlagenArtB;
    b.n_Anlage = n;
    b.q_L_ce = Uebergabeverlust(v, b.Uebergabe1B, b.RegelungB, b.AuslaesseB);

    // Typical fan power [W/(m3/h)], heat-exchanger efficiency [-] and heat-pump power [W/m2].
    const bool wenig = b.VentilatorArtB == 2;
    const double p = art == 0 ? (wenig ? 0.5 : 0.6) : (wenig ? 0.6 : 0.8);
    const double eta = art == 1 || art == 3 ? 0.6 : 0.0;
    double P_WP = -1.0;
    if (art == 2) P_WP = (p + 1.8) * 3.8 - 7.8 * eta;
    if (art == 3) P_WP = (p + 1.7) * 5.2 - 7.8 * eta;
    b.q_L_Korrektur = (n - 0.4) * H * 0.85;

    if (art >= 1 && art <= 3 && a_L > 0.0) {
        const double u = b.KanalLageB == 2 ? 0.85 : 0.45;
        const bool lh = b.LuftheizungB;
        b.q_L_d = (GetQ_LdWE(art, lh, P_WP, eta, true, 2, b.KanalLageB, u, 0.02 * a_L + 10.0, P_WP) +
                   GetQ_LdWE(art, lh, P_WP, eta, b.KanalLageB != 2, 3, b.KanalLage2B, 0.45, 0.02 * a_L + 7.5, P_WP) +
                   GetQ_LdWE(art, lh, P_WP, eta, true, 2, 2, 0.85, 0.11 * a_L, P_WP)) /
                  a_L;
    }

    if (art == 1 || art == 3) {
        b.f_WUET = GetTab5_2_3(0.6);
        b.q_L_Gutschrift = H * 0.85 * 0.6 * n * b.f_WUET;
    }
    if (art >= 0 && art <= 3 && art != 2) b.q_L_HE_Teile[0] = p * c * 2.5 * n * t_HP * 24.0;

    double Q_WP = 0.0, t_L = 0.0;
    if (art == 2 || art == 3) {
        const double epsilon = art == 2 ? 3.8 * GetTab5_2_9(3)
                                        : 3.0 * GetTab5_2_10(0, 3, 0) + 3.3 * GetTab5_2_10(0, 3, 1) +
                                              3.6 * GetTab5_2_10(0, 3, 2);
        LA_Waermepumpe(b, a_L, q_h, n, P_WP, b.WPAbzugB, epsilon, b.Energietraeger5, b.f_p5, b.Emissionen5, Q_WP, t_L);
    }

    if (art >= 1 && art <= 3 && b.LuftheizungB) {
        b.LuftheizungKopie = 1;
        b.TraegerL[1] = 18;
        // (57 - 32 eta) is the supply air of 45 °C after the heat exchanger.
        b.q_L_Erzeuger = LA_Luftheizwaerme(b, q_h, n, 45.0, art == 2 ? 0.0 : 0.6, art != 1, Q_WP, t_L);
        LA_ElektroLuftheizung(b, a_L);
    }
    b.q_LP = b.q_LP_WRG + b.q_LP_Erzeuger;
    b.q_LE = b.q_LE_WRG + b.q_LE_Erzeuger;
    b.q_h_L = b.q_L_Gutschrift + b.q_L_WRG + b.q_L_Erzeuger - b.q_L_d - b.q_L_ce - b.q_L_Korrektur;
    return true;
}
