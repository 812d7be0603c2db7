// Primary energy of both balances with the cooling surcharge, the plant sheets' list of
// energy carriers, the certificate's carrier table for every plant procedure, the
// certificate's two final-energy totals and the agency's carrier codes.
//
// The carrier settings of the variant give per carrier code its unit code
// (Traegerkennung: TEnergietraeger::Einheit), its first factor (Faktor1: Heizwert, kWh
// per unit) and its second factor (Faktor2: Preis, per unit).

#include "balance/BilanzKonstanten.h"
#include "balance/TAnlagenberechnung.h"

#include "guidesteps/Anlagenvorgaben.h"
#include "model/TBereichHA.h"
#include "model/TBereichLA.h"
#include "model/TBereichTWW.h"
#include "model/TProjekt.h"
#include "normtables/Primaerenergiefaktor.h"
#include "normtables/TAnlagenBeiblatt1.h"
#include "normtables/TBeispielanlagen.h"
#include "normtables/TSystemkombinationen.h"
#include "normtables/TTrinkwarmwasser.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr int kStrom = 18;             // first electricity carrier
constexpr double kWarmwasserPauschal = 12.5; // hot water of emission records of mode 1 [kWh/(m2 a)]

void GesamtZuruecksetzen(TEmissionen& e)
{
    e.Zuruecksetzen();
    std::strncpy(e.Name, "Gesamt", sizeof e.Name - 1);
}

bool TraegerGueltig(int c) { return c >= 0 && c < TEnergietraeger::Anzahl; }

// Units per kWh of a carrier: 1 / Faktor1, NaN for a carrier without settings or a
// factor that is not positive.
double ProEinheit(const TEnergietraeger& t, int c)
{
    if (!TraegerGueltig(c) || !(t.Heizwert[c] > 0.0)) return bilanz::kNichtBerechnet;
    return 1.0 / t.Heizwert[c];
}

double Faktor2(const TEnergietraeger& t, int c) { return TraegerGueltig(c) ? t.Preis[c] : bilanz::kNichtBerechnet; }

int16_t Kennung(const TEnergietraeger& t, int c)
{
    return TraegerGueltig(c) ? static_cast<int16_t>(t.Einheit[c] & 0xffff) : 0;
}

// Number of areas of a list that the plant calculation computes: all, or the first
// alone in mode 0. The others hold no result of this run.
template <class Liste> size_t Bereichszahl(const Liste& l, int modus)
{
    const size_t n = l.GetItemsInContainer();
    return modus == 0 ? std::min<size_t>(n, 1) : n;
}

// The sums of the certificate rows per year and per m2 of A_N.
void AusweisSummen(TProjekt& p, double a_N)
{
    p.Ausweis_QP_Summe = 0.0;
    for (const double qp : p.Ausweis_QP) p.Ausweis_QP_Summe += qp;
    if (a_N > 0.1) {
        for (int r = 0; r < TProjekt::AusweisZeilen; ++r) p.Ausweis_qP[r] = p.Ausweis_QP[r] / a_N;
        p.Ausweis_QP_Summe_AN = p.Ausweis_QP_Summe / a_N;
    }
}

} // namespace

void TAnlagenberechnung::Q_P_Berechnen()
{
    v.Q[1] = v.Q_h[13] + v.Q_W;
    v.Q_P[1] = v.Q[1] * v.e_P[1];
    v.Q_P[0] = v.Q[0] * v.e_P[0];

    // Procedures 0 to 5 rebuild the emission totals in their plant run before this step;
    // 6 and 7 do not, so there the totals hold the cooling part alone. Adding onto what
    // the last call left would grow the totals with every recalculation.
    const int verfahren = v.Anlagenverfahren;
    if (verfahren < 0 || verfahren > 5) {
        GesamtZuruecksetzen(v.EmissionenTabV);
        GesamtZuruecksetzen(v.EmissionenTabVSpezifisch);
    }
    if (v.EnEVAusgabe == 2 || v.Kuehlung == 0) return;
    v.Q_P[0] += v.Q_P_Kuehlung;
    v.Q_P[1] += v.Q_P_Kuehlung;

    const TEmissionen& strom = verfahren == 0 ? v.EmissionenBeiblattStrom
        : verfahren == 5                      ? v.EmissionenVorgabeStrom
        : verfahren == 4                      ? v.EmissionenSKStrom
                                              : v.EmissionenStrom;
    const double spezifisch = v.A_N > 0.0 ? v.Q_E_Kuehlung / v.A_N : 0.0; // [kWh/(m2 a)]
    for (int i = 0; i < TEmissionen::AnzahlWerte; ++i) {
        v.EmissionenTabV.Werte[i] += v.Q_E_Kuehlung * strom.Werte[i] * 0.001;
        v.EmissionenTabVSpezifisch.Werte[i] += spezifisch * strom.Werte[i] * 0.001;
    }
    if (strom.Unvollstaendig) v.EmissionenTabV.Unvollstaendig = v.EmissionenTabVSpezifisch.Unvollstaendig = 1;
}

void TAnlagenberechnung::EnergietraegerBerechnen(double a_N)
{
    // The primary energy is cleared here as well as by the caller: a run that the caller
    // did not prepare never adds onto the last run's sums.
    for (int s = 0; s < v.ListenPlaetze; ++s) {
        v.Traeger_Code[s] = v.TraegerLeer;
        v.Traeger_QE[s] = v.Traeger_QP[s] = 0.0;
    }
    // flaeche: the area the entry's specific primary energy applies to, the one its plant
    // run took [m2]: a heating or hot-water area's share of A_N where the mode divides the
    // building among the areas (mode 1), all of A_N otherwise; a ventilation device's
    // area with both its shares in every mode.
    const auto buchen = [&](int c, double qe, double qp, double flaeche) {
        if (c < 0 || !(qe > 0.0)) return;
        int s = -1;
        for (int i = 0; i < v.ListenPlaetze - 1; ++i)
            if (v.Traeger_Code[i] == c) s = i;
        if (s < 0) {
            if (v.Traeger_Code[0] == v.TraegerLeer) s = 0;
            else if (v.Traeger_Code[1] == v.TraegerLeer) s = 1;
            else s = 2;
            v.Traeger_Code[s] = static_cast<int16_t>(s == 2 ? v.TraegerWeitere : c);
        }
        v.Traeger_QE[s] += qe;
        v.Traeger_QP[s] += qp * flaeche;
    };
    const auto geteilt = [a_N](int modus, double anteil) { return modus == 1 ? a_N * anteil * 0.01 : a_N; };
    if (v.MitHA)
        for (size_t k = 0, n = Bereichszahl(v.BereicheHA, v.ModusHA); k < n; ++k) {
            const TBereichHA& b = *v.BereicheHA[k];
            for (int i = 0; i < 3; ++i) buchen(b.TraegerH[i], b.Q_HE_i[i], b.q_HP[i], geteilt(v.ModusHA, b.AnteilFlaeche));
        }
    if (v.MitTWW)
        for (size_t k = 0, n = Bereichszahl(v.BereicheTWW, v.ModusTWW); k < n; ++k) {
            const TBereichTWW& b = *v.BereicheTWW[k];
            for (int i = 0; i < 3; ++i)
                buchen(b.TraegerTW[i], b.Q_TWE_i[i], b.q_TWP[i], geteilt(v.ModusTWW, b.AnteilFlaeche));
        }
    if (v.MitLA)
        for (size_t k = 0, n = Bereichszahl(v.BereicheLA, v.ModusLA); k < n; ++k) {
            const TBereichLA& b = *v.BereicheLA[k];
            const double flaeche = a_N * anlagenbereich::Lueftungsgewicht(b, v.ModusLA);
            buchen(b.TraegerL[0], b.Q_LE_WRG, b.q_LP_WRG, flaeche);
            buchen(b.TraegerL[1], b.Q_LE_Erzeuger, b.q_LP_Erzeuger, flaeche);
        }
}

void TAnlagenberechnung::EnergietraegerBerechnenEPass(double a_N)
{
    std::fill(std::begin(v.Ausweis_QE_Traeger), std::end(v.Ausweis_QE_Traeger), 0.0);
    for (int r = 0; r < v.AusweisZeilen; ++r) {
        v.Ausweis_Code[r] = v.TraegerLeer;
        v.Ausweis_Kennung[r] = 0;
        v.Ausweis_QE[r] = v.Ausweis_QE_F1[r] = v.Ausweis_q[r] = v.Ausweis_q_F1[r] = 0.0;
        v.Ausweis_q_Heizung[r] = v.Ausweis_q_Warmwasser[r] = v.Ausweis_q_Hilfsenergie[r] = 0.0;
        v.Ausweis_QP[r] = v.Ausweis_qP[r] = 0.0;
        v.Ausweis_Heizung[r] = v.Ausweis_Warmwasser[r] = v.Ausweis_Hilfsenergie[r] = 0;
    }
    v.Ausweis_QP_Summe = v.Ausweis_QP_Summe_AN = v.n_Ausweis = 0.0;

    const int verfahren = v.Anlagenverfahren;
    const int bi = v.Verfahrensindex == 1 ? 1 : 0;
    const int spalte = v.GueltigerJahreswertindex();
    const TEnergietraeger& et = v.Energietraeger;
    const bool regeln2007 = v.EnEVAusgabe == 0 || v.EnEVAusgabe == 1;

    // Demands per m2 of the balance in force and the primary energy per m2 of the plant.
    const auto bezugSetzen = [&](double e) {
        if (!(a_N > 0.0)) return;
        v.q_h_Bezug = v.Q_h[spalte] / a_N;
        v.q_tw = v.Q_W / a_N;
        v.qP_TabV = (v.q_h_Bezug + v.q_tw) * e;
    };
    // A row of the procedures with one heat and one auxiliary row: q per m2 of A_N.
    const auto zeileBuchen = [&](int r, int c, double q, bool addieren) {
        v.Ausweis_Code[r] = static_cast<int16_t>(c);
        v.Ausweis_Kennung[r] = Kennung(et, c);
        v.Ausweis_q[r] = q;
        v.Ausweis_q_F1[r] = q * ProEinheit(et, c);
        v.Ausweis_QE[r] = q * a_N;
        if (TraegerGueltig(c)) {
            if (addieren) v.Ausweis_QE_Traeger[c] += v.Ausweis_QE[r];
            else v.Ausweis_QE_Traeger[c] = v.Ausweis_QE[r];
        }
        v.Ausweis_QE_F1[r] = v.Ausweis_QE[r] * ProEinheit(et, c);
        v.Ausweis_QP[r] = v.Ausweis_QE_F1[r] * Faktor2(et, c);
    };
    // Emissions of a heat row q0 and an auxiliary row q1 from their two records [per m2],
    // onto reset totals.
    const auto emissionenBuchen = [&](double q0, double q1, const TEmissionen& traeger, const TEmissionen& strom) {
        GesamtZuruecksetzen(v.EmissionenTabVSpezifisch);
        GesamtZuruecksetzen(v.EmissionenTabV);
        const double waerme = traeger.Modus == 1 ? v.q_h_Bezug + kWarmwasserPauschal : q0;
        for (int i = 0; i < TEmissionen::AnzahlWerte; ++i) {
            v.EmissionenTabVSpezifisch.Werte[i] = (waerme * traeger.Werte[i] + q1 * strom.Werte[i]) * 0.001;
            v.EmissionenTabV.Werte[i] = v.EmissionenTabVSpezifisch.Werte[i] * a_N;
        }
        const uint8_t flag = traeger.Unvollstaendig || strom.Unvollstaendig ? 1 : 0;
        v.EmissionenTabVSpezifisch.Unvollstaendig = v.EmissionenTabV.Unvollstaendig = flag;
    };
    // The use split of procedures 4 and 5 over the heat row.
    const auto aufteilen = [&](double q0, double q1) {
        const double d = v.q_h_Bezug + v.q_tw;
        if (d > 0.0) {
            v.Ausweis_q_Heizung[0] = q0 * v.q_h_Bezug / d;
            v.Ausweis_q_Warmwasser[0] = q0 * v.q_tw / d;
        }
        v.Ausweis_q_Hilfsenergie[1] = q1;
    };

    if (verfahren == 0 || verfahren == 5 || verfahren == 7) {
        v.eP_TabV[0] = verfahren == 5 ? v.eP_Vorgabe : v.e_P[0];
        v.eP_TabV[1] = verfahren == 5 ? v.eP_Vorgabe : v.e_P[1];
        bezugSetzen(verfahren == 5 ? v.eP_Vorgabe : v.e_P[bi]);
    }

    if (verfahren == 0 && regeln2007) {
        TAnlagenBeiblatt1_2007 t;
        const int n = v.AnlageNrBeiblatt2007;
        const double q0 = t.q_WEEBerechnen(n, v.q_h_Bezug, a_N);
        const double wee2 = t.q_WEE2Berechnen(n);
        if (wee2 <= 0.1) {
            double s = 0.0; // solar share of the hot water [-]
            if (const int k = t.Solaranlage(n); k != 0) {
                TTrinkwarmwasser tw(a_N);
                s = tw.GetTabC1_4a(k == 1 || k == 3 ? 1 : 0, k == 1 || k == 2 ? 1 : 0);
            }
            const double d = v.q_h_Bezug + (1.0 - s) * v.q_tw;
            const double h = d > 0.0 ? v.q_h_Bezug / d : 1.0;
            v.Ausweis_q_Heizung[0] = q0 * h;
            v.Ausweis_q_Warmwasser[0] = q0 * (1.0 - h);
        } else {
            v.Ausweis_q_Heizung[0] = q0;
        }
        zeileBuchen(0, v.TraegerBeiblatt, q0, false);
        v.Ausweis_Heizung[0] = v.Ausweis_Warmwasser[0] = 1;
        v.Ausweis_q_Warmwasser[1] = wee2;
        v.Ausweis_q_Hilfsenergie[1] = t.q_HEEBerechnen(n, v.q_h_Bezug, a_N);
        const double q1 = v.Ausweis_q_Warmwasser[1] + v.Ausweis_q_Hilfsenergie[1];
        zeileBuchen(1, kStrom, q1, true);
        v.Ausweis_Hilfsenergie[1] = 1;
        if (wee2 > 0.0) {
            v.Ausweis_Warmwasser[0] = 0;
            v.Ausweis_Warmwasser[1] = 1;
        }
        emissionenBuchen(q0, q1, v.EmissionenBeiblattTraeger, v.EmissionenBeiblattStrom);
        v.n_Ausweis = 0.4;
    } else if (verfahren == 0) {
        TAnlagenBeiblatt1 t;
        const int nr = v.AnlageNrBeiblatt1 + (v.AnlageNrBeiblatt1Zusatz ? 58 : 0);
        const double q0 = t.q_WEEBerechnen(nr, v.q_h_Bezug, a_N);
        zeileBuchen(0, v.TraegerBeiblatt, q0, false);
        v.Ausweis_Heizung[0] = v.Ausweis_Warmwasser[0] = 1;
        const double q1 = t.q_HEEBerechnen(nr, a_N);
        zeileBuchen(1, kStrom, q1, true);
        v.Ausweis_Hilfsenergie[1] = 1;
        const double f = GetPrimaerenergiefaktor(v.TraegerBeiblatt, 0, v.EnEVAusgabe, 1.1);
        const double f_el = GetPrimaerenergiefaktor(kStrom, 0, v.EnEVAusgabe, 1.1);
        const int a = v.AnlageNrBeiblatt1;
        const bool warmwasserElektrisch = ((a >= 12 && a <= 14) || (a >= 42 && a <= 47)) && f != f_el;
        if (warmwasserElektrisch) {
            v.Ausweis_Warmwasser[0] = 0;
            v.Ausweis_Warmwasser[1] = 1;
        }
        // The name, mode and flag of the totals stay as they are here.
        const TEmissionen& tr = v.EmissionenBeiblattTraeger;
        const TEmissionen& st = v.EmissionenBeiblattStrom;
        const double d =
            warmwasserElektrisch ? (v.qP_TabV - (q0 + q1) * f_el) / (f - f_el) : 0.0; // fuel part [kWh/(m2 a)]
        for (int i = 0; i < TEmissionen::AnzahlWerte; ++i) {
            v.EmissionenTabVSpezifisch.Werte[i] = warmwasserElektrisch
                ? (d * tr.Werte[i] + (q0 - d + q1) * st.Werte[i]) * 0.001
                : (q0 + q1) * tr.Werte[i] * 0.001;
            v.EmissionenTabV.Werte[i] = v.EmissionenTabVSpezifisch.Werte[i] * a_N;
        }
        v.n_Ausweis = 0.4;
    } else if (verfahren == 7) {
        TBeispielanlagen t;
        zeileBuchen(0, v.TraegerBeispielanlage, t.q_WEEBerechnen(v.BeispielanlageNr, v.q_h_Bezug, a_N), false);
        v.Ausweis_Heizung[0] = v.Ausweis_Warmwasser[0] = 1;
        zeileBuchen(1, kStrom, t.q_HEEBerechnen(v.BeispielanlageNr, a_N), true);
        v.Ausweis_Hilfsenergie[1] = 1;
        v.n_Ausweis = 0.4;
    } else if (verfahren == 5) {
        const double q0 = v.eta_Vorgabe > 0.1 ? (v.q_h_Bezug + v.q_tw) / (v.eta_Vorgabe * 0.01) : 0.0;
        zeileBuchen(0, v.TraegerVorgabe, q0, false);
        v.Ausweis_Heizung[0] = 1;
        if (v.Nutzung == 0) v.Ausweis_Warmwasser[0] = 1;
        const double q1 =
            v.f_p_Vorgabe_Strom > 0.0 ? (v.qP_TabV - q0 * v.f_p_Vorgabe_Traeger) / v.f_p_Vorgabe_Strom : v.q_HE_Vorgabe;
        zeileBuchen(1, kStrom, q1, true);
        v.Ausweis_Hilfsenergie[1] = 1;
        emissionenBuchen(q0, q1, v.EmissionenVorgabeTraeger, v.EmissionenVorgabeStrom);
        aufteilen(q0, q1);
        v.n_Ausweis = 0.4;
    } else if (verfahren == 4) {
        v.SK_AusserhalbBereich[bi] = 0;
        if (a_N > 0.0) {
            v.q_h_Bezug = v.Q_h[spalte] / a_N;
            v.q_tw = v.Q_W / a_N;
        }
        TSystemkombinationen sk;
        const double q0 = sk.q_HEEBerechnen(v.SK_Code1, v.SK_Code2, v.q_h_Bezug, a_N);
        const double q1 = sk.q_HHEEBerechnen(v.SK_Code1, v.SK_Code2, a_N);
        v.SK_AusserhalbBereich[bi] = sk.AusserhalbBereich != 0 ? 1 : 0;
        const int c0 = v.SK_Heizoel == 1 ? 1 : 0;
        const double f0 = GetPrimaerenergiefaktor(c0, 0, v.EnEVAusgabe, 1.1);
        const double f1 = GetPrimaerenergiefaktor(kStrom, 0, v.EnEVAusgabe, 1.1);
        v.qP_TabV = q1 * f1 + q0 * f0;
        // Without any demand the factors of the last run stay.
        if (v.q_h_Bezug + v.q_tw > 0.0) {
            v.eP_TabV[bi] = v.qP_TabV / (v.q_h_Bezug + v.q_tw);
            v.e_P[bi] = v.eP_TabV[bi];
        }
        zeileBuchen(0, c0, q0, false);
        v.Ausweis_Heizung[0] = 1;
        if (v.Nutzung == 0) v.Ausweis_Warmwasser[0] = 1;
        zeileBuchen(1, kStrom, q1, true);
        v.Ausweis_Hilfsenergie[1] = 1;
        emissionenBuchen(q0, q1, v.EmissionenSKTraeger, v.EmissionenSKStrom);
        aufteilen(q0, q1);
        v.n_Ausweis = 0.4;
    } else {
        AusweisAusBereichen(a_N);
    }
    // Rows from a heating demand not computed (the monthly balance without its climate data)
    // would read as computed: only the hot water, say, under a heating of 0. Their figures are
    // not computed.
    if (!std::isfinite(v.Q_h[spalte])) {
        constexpr double nichtBerechnet = std::numeric_limits<double>::quiet_NaN();
        for (int r = 0; r < v.AusweisZeilen; ++r) {
            if (v.Ausweis_Code[r] == v.TraegerLeer) continue;
            v.Ausweis_QE[r] = v.Ausweis_QE_F1[r] = v.Ausweis_q[r] = v.Ausweis_q_F1[r] = nichtBerechnet;
            v.Ausweis_q_Heizung[r] = v.Ausweis_q_Warmwasser[r] = v.Ausweis_q_Hilfsenergie[r] = nichtBerechnet;
            v.Ausweis_QP[r] = v.Ausweis_qP[r] = nichtBerechnet;
        }
        for (double& q : v.Ausweis_QE_Traeger) q = q != 0.0 ? nichtBerechnet : q;
    }
    AusweisSummen(v, a_N);
}

void TAnlagenberechnung::AusweisAusBereichen(double a_N)
{
    const TEnergietraeger& et = v.Energietraeger;
    int frei = 0; // next row a new carrier takes
    const auto zeileVon = [&](int c) {
        for (int r = 0; r < frei && r < v.AusweisZeilen - 1; ++r)
            if (v.Ausweis_Code[r] == c) return r;
        if (frei < v.AusweisZeilen - 1) {
            v.Ausweis_Code[frei] = static_cast<int16_t>(c);
            v.Ausweis_Kennung[frei] = Kennung(et, c);
            return frei++;
        }
        frei = v.AusweisZeilen;
        v.Ausweis_Code[v.AusweisZeilen - 1] = v.TraegerWeitere;
        v.Ausweis_Kennung[v.AusweisZeilen - 1] = 0;
        return v.AusweisZeilen - 1;
    };
    // An entry of carrier c with final energy qe [kWh/a]; teil the use part it adds to.
    const auto buchen = [&](int c, double qe, double* teil, uint8_t* flag) {
        if (c < 0 || !(qe > 0.0)) return;
        const int r = zeileVon(c);
        v.Ausweis_QE[r] += qe;
        if (TraegerGueltig(c)) v.Ausweis_QE_Traeger[c] += qe;
        v.Ausweis_QE_F1[r] += qe * ProEinheit(et, c);
        v.Ausweis_QP[r] += qe * ProEinheit(et, c) * Faktor2(et, c);
        if (a_N > 0.1) {
            v.Ausweis_q[r] += qe / a_N;
            teil[r] += qe / a_N;
            v.Ausweis_q_F1[r] += qe / a_N * ProEinheit(et, c);
        }
        flag[r] = 1;
    };
    if (v.MitHA)
        for (size_t k = 0, n = Bereichszahl(v.BereicheHA, v.ModusHA); k < n; ++k) {
            const TBereichHA& b = *v.BereicheHA[k];
            for (int i = 0; i < 3; ++i) buchen(b.TraegerH[i], b.Q_HE_i[i], v.Ausweis_q_Heizung, v.Ausweis_Heizung);
        }
    if (v.MitTWW)
        for (size_t k = 0, n = Bereichszahl(v.BereicheTWW, v.ModusTWW); k < n; ++k) {
            const TBereichTWW& b = *v.BereicheTWW[k];
            for (int i = 0; i < 3; ++i)
                buchen(b.TraegerTW[i], b.Q_TWE_i[i], v.Ausweis_q_Warmwasser, v.Ausweis_Warmwasser);
        }
    if (v.MitLA)
        for (size_t k = 0, n = Bereichszahl(v.BereicheLA, v.ModusLA); k < n; ++k) {
            const TBereichLA& b = *v.BereicheLA[k];
            buchen(b.TraegerL[0], b.Q_LE_WRG, v.Ausweis_q_Heizung, v.Ausweis_Heizung);
            buchen(b.TraegerL[1], b.Q_LE_Erzeuger, v.Ausweis_q_Heizung, v.Ausweis_Heizung);
            const double n_L = v.Anlagenverfahren == 1               ? 0.4 + 0.1 * b.LuftwechselStufe
                : v.Anlagenverfahren == 2 || v.Anlagenverfahren == 3 ? b.n_Anlage
                                                                     : 0.0; // [1/h]
            v.n_Ausweis += 0.01 * b.AnteilFlaeche * n_L;
        }

    // The auxiliary electricity: the row of an electricity carrier, else the next free
    // row; with all four taken, rows 2 and 3 merge into row 2 (further carriers) first.
    int r = -1;
    for (int i = 0; i < v.AusweisZeilen && r < 0; ++i)
        if (v.Ausweis_Code[i] >= kStrom && v.Ausweis_Code[i] <= kStrom + 2) r = i;
    for (int i = 0; i < v.AusweisZeilen && r < 0; ++i)
        if (v.Ausweis_Code[i] == v.TraegerLeer) r = i;
    if (r < 0) {
        const int z = v.AusweisZeilen - 2, w = v.AusweisZeilen - 1;
        v.Ausweis_QE[z] += v.Ausweis_QE[w];
        v.Ausweis_QE_F1[z] += v.Ausweis_QE_F1[w];
        v.Ausweis_q[z] += v.Ausweis_q[w];
        v.Ausweis_q_F1[z] += v.Ausweis_q_F1[w];
        v.Ausweis_q_Heizung[z] += v.Ausweis_q_Heizung[w];
        v.Ausweis_q_Warmwasser[z] += v.Ausweis_q_Warmwasser[w];
        v.Ausweis_q_Hilfsenergie[z] += v.Ausweis_q_Hilfsenergie[w];
        v.Ausweis_QP[z] += v.Ausweis_QP[w];
        v.Ausweis_Heizung[z] |= v.Ausweis_Heizung[w];
        v.Ausweis_Warmwasser[z] |= v.Ausweis_Warmwasser[w];
        v.Ausweis_Code[z] = v.TraegerWeitere;
        v.Ausweis_Kennung[z] = 0;
        v.Ausweis_Code[w] = v.TraegerLeer;
        v.Ausweis_Kennung[w] = 0;
        v.Ausweis_QE[w] = v.Ausweis_QE_F1[w] = v.Ausweis_q[w] = v.Ausweis_q_F1[w] = 0.0;
        v.Ausweis_q_Heizung[w] = v.Ausweis_q_Warmwasser[w] = v.Ausweis_q_Hilfsenergie[w] = v.Ausweis_QP[w] = 0.0;
        v.Ausweis_Heizung[w] = v.Ausweis_Warmwasser[w] = v.Ausweis_Hilfsenergie[w] = 0;
        r = w;
    }
    v.QHE_TabV += v.Q_E_Kuehlung;
    const int c = kStrom + std::clamp<int>(v.StromfaktorRegel, 0, 2);
    v.Ausweis_Code[r] = kStrom;
    v.Ausweis_Kennung[r] = Kennung(et, c);
    v.Ausweis_QE[r] += v.QHE_TabV;
    v.Ausweis_QE_Traeger[c] += v.QHE_TabV;
    v.Ausweis_QE_F1[r] += v.QHE_TabV * ProEinheit(et, c);
    v.Ausweis_QP[r] += v.QHE_TabV * ProEinheit(et, c) * Faktor2(et, c);
    if (a_N > 0.1) {
        v.Ausweis_q[r] += v.QHE_TabV / a_N;
        v.Ausweis_q_Hilfsenergie[r] += v.QHE_TabV / a_N;
        v.Ausweis_q_F1[r] += v.QHE_TabV / a_N * ProEinheit(et, c);
    }
    v.Ausweis_Hilfsenergie[r] = 1;
}

double TAnlagenberechnung::Endenergiebedarf1(const TProjekt& v)
{
    if (v.HeizwaermeQuelle == 2) return 0.0;
    const int bi = v.Verfahrensindex == 1 ? 1 : 0;
    const double q_h = v.A_N > 0.1 ? v.Q_hAnlage[bi] / v.A_N : 0.0; // [kWh/(m2 a)]
    double q = 0.0; // [kWh/(m2 a)]
    switch (v.Anlagenverfahren) {
    case 0:
        if (!(v.q_h_Bezug >= 40.0 && v.q_h_Bezug <= 90.0)) return 0.0;
        if (v.EnEVAusgabe == 2) {
            TAnlagenBeiblatt1 t;
            q = t.q_WEEBerechnen(v.AnlageNrBeiblatt1 + (v.AnlageNrBeiblatt1Zusatz ? 58 : 0), q_h, v.A_N);
        } else {
            TAnlagenBeiblatt1_2007 t;
            q = t.q_WEEBerechnen(v.AnlageNrBeiblatt2007, q_h, v.A_N) + t.q_WEE2Berechnen(v.AnlageNrBeiblatt2007);
        }
        break;
    case 1:
    case 2:
    case 3: return v.QE_TabV;
    case 4:
    case 5: q = v.Ausweis_q[0]; break;
    case 7: {
        TBeispielanlagen t;
        q = t.q_WEEBerechnen(v.BeispielanlageNr, q_h, v.A_N);
        break;
    }
    default:
        return 0.0;
    }
    return q * v.A_N;
}

double TAnlagenberechnung::Endenergiebedarf2(const TProjekt& v)
{
    if (v.HeizwaermeQuelle == 2) return 0.0;
    const int bi = v.Verfahrensindex == 1 ? 1 : 0;
    const double q_h = v.A_N > 0.1 ? v.Q_hAnlage[bi] / v.A_N : 0.0; // [kWh/(m2 a)]
    switch (v.Anlagenverfahren) {
    case 0:
        if (!(v.q_h_Bezug >= 40.0 && v.q_h_Bezug <= 90.0)) return 0.0;
        if (v.EnEVAusgabe == 2) {
            TAnlagenBeiblatt1 t;
            return t.q_HEEBerechnen(v.AnlageNrBeiblatt1 + (v.AnlageNrBeiblatt1Zusatz ? 58 : 0), v.A_N) * v.A_N +
                v.Q_E_Kuehlung;
        } else {
            TAnlagenBeiblatt1_2007 t;
            return t.q_HEEBerechnen(v.AnlageNrBeiblatt2007, q_h, v.A_N) * v.A_N;
        }
    case 1:
    case 2:
    case 3: return v.QHE_TabV;
    case 4:
    case 5: return v.Ausweis_q[1] * v.A_N;
    case 7: {
        TBeispielanlagen t;
        return t.q_HEEBerechnen(v.BeispielanlageNr, v.A_N) * v.A_N + v.Q_E_Kuehlung;
    }
    default:
        return 0.0;
    }
}

int TAnlagenberechnung::Energietraeger_Vexa_Guetesiegel_Setzen(int code)
{
    switch (code) {
    case 0: return 5;
    case 2: return 4;
    case 3: return 7;
    case 4: return 8;
    case 5: return 10;
    case 6: return 12;
    case 7: return 11;
    case 21:
    case 22: return 16;
    default: break;
    }
    if (code >= 8 && code <= 17) return 15;
    if (code >= kStrom && code <= kStrom + 2) return 14;
    return 1;
}
