// Primary energy of both balances with the cooling surcharge, the plant sheets' list of
// energy carriers, the certificate's carrier table for every plant procedure, the
// certificate's two final-energy totals and the agency's carrier codes.
//
// The carrier settings of the variant give per carrier code its unit code
// (Traegerkennung: TEnergietraeger::Einheit), its first factor (Faktor1: Heizwert, kWh
// per unit) and its second factor (Faktor2: Preis, per unit).

#include "model/TProjekt.h"

#include "model/TBereichHA.h"
#include "model/TBereichLA.h"
#include "model/TBereichTWW.h"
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

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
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
    if (!TraegerGueltig(c) || !(t.Heizwert[c] > 0.0)) return kNaN;
    return 1.0 / t.Heizwert[c];
}

double Faktor2(const TEnergietraeger& t, int c) { return TraegerGueltig(c) ? t.Preis[c] : kNaN; }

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

void TProjekt::Q_P_Berechnen()
{
    Q[1] = Q_h[13] + Q_W;
    Q_P[1] = Q[1] * e_P[1];
    Q_P[0] = Q[0] * e_P[0];

    // Procedures 0 to 5 rebuild the emission totals in their plant run before this step;
    // 6 and 7 do not, so there the totals hold the cooling part alone. Adding onto what
    // the last call left would grow the totals with every recalculation.
    const int v = Anlagenverfahren;
    if (v < 0 || v > 5) {
        GesamtZuruecksetzen(EmissionenTabV);
        GesamtZuruecksetzen(EmissionenTabVSpezifisch);
    }
    if (EnEVAusgabe == 2 || Kuehlung == 0) return;
    Q_P[0] += Q_P_Kuehlung;
    Q_P[1] += Q_P_Kuehlung;

    const TEmissionen& strom = v == 0   ? EmissionenBeiblattStrom
                               : v == 5 ? EmissionenVorgabeStrom
                               : v == 4 ? EmissionenSKStrom
                                        : EmissionenStrom;
    const double spezifisch = A_N > 0.0 ? Q_E_Kuehlung / A_N : 0.0; // [kWh/(m2 a)]
    for (int i = 0; i < TEmissionen::AnzahlWerte; ++i) {
        EmissionenTabV.Werte[i] += Q_E_Kuehlung * strom.Werte[i] * 0.001;
        EmissionenTabVSpezifisch.Werte[i] += spezifisch * strom.Werte[i] * 0.001;
    }
    if (strom.Unvollstaendig) EmissionenTabV.Unvollstaendig = EmissionenTabVSpezifisch.Unvollstaendig = 1;
}

void TProjekt::EnergietraegerBerechnen(double a_N)
{
    // The primary energy is cleared here as well as by the caller: a run that the caller
    // did not prepare never adds onto the last run's sums.
    for (int s = 0; s < ListenPlaetze; ++s) {
        Traeger_Code[s] = TraegerLeer;
        Traeger_QE[s] = Traeger_QP[s] = 0.0;
    }
    // anteil: share of the usable area the entry's specific primary energy applies to [-].
    const auto buchen = [&](int c, double qe, double qp, double anteil) {
        if (c < 0 || !(qe > 0.0)) return;
        int s = -1;
        for (int i = 0; i < ListenPlaetze - 1; ++i)
            if (Traeger_Code[i] == c) s = i;
        if (s < 0) {
            if (Traeger_Code[0] == TraegerLeer) s = 0;
            else if (Traeger_Code[1] == TraegerLeer) s = 1;
            else s = 2;
            Traeger_Code[s] = static_cast<int16_t>(s == 2 ? TraegerWeitere : c);
        }
        Traeger_QE[s] += qe;
        Traeger_QP[s] += qp * anteil * a_N;
    };
    if (MitHA)
        for (size_t k = 0, n = Bereichszahl(BereicheHA, ModusHA); k < n; ++k) {
            const TBereichHA& b = *BereicheHA[k];
            for (int i = 0; i < 3; ++i) buchen(b.TraegerH[i], b.Q_HE_i[i], b.q_HP[i], b.AnteilFlaeche * 0.01);
        }
    if (MitTWW)
        for (size_t k = 0, n = Bereichszahl(BereicheTWW, ModusTWW); k < n; ++k) {
            const TBereichTWW& b = *BereicheTWW[k];
            for (int i = 0; i < 3; ++i) buchen(b.TraegerTW[i], b.Q_TWE_i[i], b.q_TWP[i], b.AnteilFlaeche * 0.01);
        }
    if (MitLA)
        for (size_t k = 0, n = Bereichszahl(BereicheLA, ModusLA); k < n; ++k) {
            const TBereichLA& b = *BereicheLA[k];
            const double anteil = b.AnteilFlaeche * 0.01 * b.AnteilLueftung * 0.01;
            buchen(b.TraegerL[0], b.Q_LE_WRG, b.q_LP_WRG, anteil);
            buchen(b.TraegerL[1], b.Q_LE_Erzeuger, b.q_LP_Erzeuger, anteil);
        }
}

void TProjekt::EnergietraegerBerechnenEPass(double a_N)
{
    std::fill(std::begin(Ausweis_QE_Traeger), std::end(Ausweis_QE_Traeger), 0.0);
    for (int r = 0; r < AusweisZeilen; ++r) {
        Ausweis_Code[r] = TraegerLeer;
        Ausweis_Kennung[r] = 0;
        Ausweis_QE[r] = Ausweis_QE_F1[r] = Ausweis_q[r] = Ausweis_q_F1[r] = 0.0;
        Ausweis_q_Heizung[r] = Ausweis_q_Warmwasser[r] = Ausweis_q_Hilfsenergie[r] = 0.0;
        Ausweis_QP[r] = Ausweis_qP[r] = 0.0;
        Ausweis_Heizung[r] = Ausweis_Warmwasser[r] = Ausweis_Hilfsenergie[r] = 0;
    }
    Ausweis_QP_Summe = Ausweis_QP_Summe_AN = n_Ausweis = 0.0;

    const int v = Anlagenverfahren;
    const int bi = Verfahrensindex == 1 ? 1 : 0;
    const int spalte = GueltigerJahreswertindex();
    const TEnergietraeger& et = Energietraeger;
    const bool regeln2007 = EnEVAusgabe == 0 || EnEVAusgabe == 1;

    // Demands per m2 of the balance in force and the primary energy per m2 of the plant.
    const auto bezugSetzen = [&](double e) {
        if (!(a_N > 0.0)) return;
        q_h_Bezug = Q_h[spalte] / a_N;
        q_tw = Q_W / a_N;
        qP_TabV = (q_h_Bezug + q_tw) * e;
    };
    // A row of the procedures with one heat and one auxiliary row: q per m2 of A_N.
    const auto zeileBuchen = [&](int r, int c, double q, bool addieren) {
        Ausweis_Code[r] = static_cast<int16_t>(c);
        Ausweis_Kennung[r] = Kennung(et, c);
        Ausweis_q[r] = q;
        Ausweis_q_F1[r] = q * ProEinheit(et, c);
        Ausweis_QE[r] = q * a_N;
        if (TraegerGueltig(c)) {
            if (addieren) Ausweis_QE_Traeger[c] += Ausweis_QE[r];
            else Ausweis_QE_Traeger[c] = Ausweis_QE[r];
        }
        Ausweis_QE_F1[r] = Ausweis_QE[r] * ProEinheit(et, c);
        Ausweis_QP[r] = Ausweis_QE_F1[r] * Faktor2(et, c);
    };
    // Emissions of a heat row q0 and an auxiliary row q1 from their two records [per m2],
    // onto reset totals.
    const auto emissionenBuchen = [&](double q0, double q1, const TEmissionen& traeger, const TEmissionen& strom) {
        GesamtZuruecksetzen(EmissionenTabVSpezifisch);
        GesamtZuruecksetzen(EmissionenTabV);
        const double waerme = traeger.Modus == 1 ? q_h_Bezug + kWarmwasserPauschal : q0;
        for (int i = 0; i < TEmissionen::AnzahlWerte; ++i) {
            EmissionenTabVSpezifisch.Werte[i] = (waerme * traeger.Werte[i] + q1 * strom.Werte[i]) * 0.001;
            EmissionenTabV.Werte[i] = EmissionenTabVSpezifisch.Werte[i] * a_N;
        }
        const uint8_t flag = traeger.Unvollstaendig || strom.Unvollstaendig ? 1 : 0;
        EmissionenTabVSpezifisch.Unvollstaendig = EmissionenTabV.Unvollstaendig = flag;
    };
    // The use split of procedures 4 and 5 over the heat row.
    const auto aufteilen = [&](double q0, double q1) {
        const double d = q_h_Bezug + q_tw;
        if (d > 0.0) {
            Ausweis_q_Heizung[0] = q0 * q_h_Bezug / d;
            Ausweis_q_Warmwasser[0] = q0 * q_tw / d;
        }
        Ausweis_q_Hilfsenergie[1] = q1;
    };

    if (v == 0 || v == 5 || v == 7) {
        eP_TabV[0] = v == 5 ? eP_Vorgabe : e_P[0];
        eP_TabV[1] = v == 5 ? eP_Vorgabe : e_P[1];
        bezugSetzen(v == 5 ? eP_Vorgabe : e_P[bi]);
    }

    if (v == 0 && regeln2007) {
        TAnlagenBeiblatt1_2007 t;
        const int n = AnlageNrBeiblatt2007;
        const double q0 = t.q_WEEBerechnen(n, q_h_Bezug, a_N);
        const double wee2 = t.q_WEE2Berechnen(n);
        if (wee2 <= 0.1) {
            double s = 0.0; // solar share of the hot water [-]
            if (const int k = t.Solaranlage(n); k != 0) {
                TTrinkwarmwasser tw(a_N);
                s = tw.GetTabC1_4a(k == 1 || k == 3 ? 1 : 0, k == 1 || k == 2 ? 1 : 0);
            }
            const double d = q_h_Bezug + (1.0 - s) * q_tw;
            const double h = d > 0.0 ? q_h_Bezug / d : 1.0;
            Ausweis_q_Heizung[0] = q0 * h;
            Ausweis_q_Warmwasser[0] = q0 * (1.0 - h);
        } else {
            Ausweis_q_Heizung[0] = q0;
        }
        zeileBuchen(0, TraegerBeiblatt, q0, false);
        Ausweis_Heizung[0] = Ausweis_Warmwasser[0] = 1;
        Ausweis_q_Warmwasser[1] = wee2;
        Ausweis_q_Hilfsenergie[1] = t.q_HEEBerechnen(n, q_h_Bezug, a_N);
        const double q1 = Ausweis_q_Warmwasser[1] + Ausweis_q_Hilfsenergie[1];
        zeileBuchen(1, kStrom, q1, true);
        Ausweis_Hilfsenergie[1] = 1;
        if (wee2 > 0.0) {
            Ausweis_Warmwasser[0] = 0;
            Ausweis_Warmwasser[1] = 1;
        }
        emissionenBuchen(q0, q1, EmissionenBeiblattTraeger, EmissionenBeiblattStrom);
        n_Ausweis = 0.4;
    } else if (v == 0) {
        TAnlagenBeiblatt1 t;
        const int nr = AnlageNrBeiblatt1 + (AnlageNrBeiblatt1Zusatz ? 58 : 0);
        const double q0 = t.q_WEEBerechnen(nr, q_h_Bezug, a_N);
        zeileBuchen(0, TraegerBeiblatt, q0, false);
        Ausweis_Heizung[0] = Ausweis_Warmwasser[0] = 1;
        const double q1 = t.q_HEEBerechnen(nr, a_N);
        zeileBuchen(1, kStrom, q1, true);
        Ausweis_Hilfsenergie[1] = 1;
        const double f = GetPrimaerenergiefaktor(TraegerBeiblatt, 0, EnEVAusgabe, 1.1);
        const double f_el = GetPrimaerenergiefaktor(kStrom, 0, EnEVAusgabe, 1.1);
        const int a = AnlageNrBeiblatt1;
        const bool warmwasserElektrisch = ((a >= 12 && a <= 14) || (a >= 42 && a <= 47)) && f != f_el;
        if (warmwasserElektrisch) {
            Ausweis_Warmwasser[0] = 0;
            Ausweis_Warmwasser[1] = 1;
        }
        // The name, mode and flag of the totals stay as they are here.
        const TEmissionen& tr = EmissionenBeiblattTraeger;
        const TEmissionen& st = EmissionenBeiblattStrom;
        const double d = warmwasserElektrisch ? (qP_TabV - (q0 + q1) * f_el) / (f - f_el) : 0.0; // fuel part [kWh/(m2 a)]
        for (int i = 0; i < TEmissionen::AnzahlWerte; ++i) {
            EmissionenTabVSpezifisch.Werte[i] = warmwasserElektrisch
                                                    ? (d * tr.Werte[i] + (q0 - d + q1) * st.Werte[i]) * 0.001
                                                    : (q0 + q1) * tr.Werte[i] * 0.001;
            EmissionenTabV.Werte[i] = EmissionenTabVSpezifisch.Werte[i] * a_N;
        }
        n_Ausweis = 0.4;
    } else if (v == 7) {
        TBeispielanlagen t;
        zeileBuchen(0, TraegerBeispielanlage, t.q_WEEBerechnen(BeispielanlageNr, q_h_Bezug, a_N), false);
        Ausweis_Heizung[0] = Ausweis_Warmwasser[0] = 1;
        zeileBuchen(1, kStrom, t.q_HEEBerechnen(BeispielanlageNr, a_N), true);
        Ausweis_Hilfsenergie[1] = 1;
        n_Ausweis = 0.4;
    } else if (v == 5) {
        const double q0 = eta_Vorgabe > 0.1 ? (q_h_Bezug + q_tw) / (eta_Vorgabe * 0.01) : 0.0;
        zeileBuchen(0, TraegerVorgabe, q0, false);
        Ausweis_Heizung[0] = 1;
        if (Nutzung == 0) Ausweis_Warmwasser[0] = 1;
        const double q1 =
            f_p_Vorgabe_Strom > 0.0 ? (qP_TabV - q0 * f_p_Vorgabe_Traeger) / f_p_Vorgabe_Strom : q_HE_Vorgabe;
        zeileBuchen(1, kStrom, q1, true);
        Ausweis_Hilfsenergie[1] = 1;
        emissionenBuchen(q0, q1, EmissionenVorgabeTraeger, EmissionenVorgabeStrom);
        aufteilen(q0, q1);
        n_Ausweis = 0.4;
    } else if (v == 4) {
        SK_AusserhalbBereich[bi] = 0;
        if (a_N > 0.0) {
            q_h_Bezug = Q_h[spalte] / a_N;
            q_tw = Q_W / a_N;
        }
        TSystemkombinationen sk;
        const double q0 = sk.q_HEEBerechnen(SK_Code1, SK_Code2, q_h_Bezug, a_N);
        const double q1 = sk.q_HHEEBerechnen(SK_Code1, SK_Code2, a_N);
        SK_AusserhalbBereich[bi] = sk.AusserhalbBereich != 0 ? 1 : 0;
        const int c0 = SK_Heizoel == 1 ? 1 : 0;
        const double f0 = GetPrimaerenergiefaktor(c0, 0, EnEVAusgabe, 1.1);
        const double f1 = GetPrimaerenergiefaktor(kStrom, 0, EnEVAusgabe, 1.1);
        qP_TabV = q1 * f1 + q0 * f0;
        // Without any demand the factors of the last run stay.
        if (q_h_Bezug + q_tw > 0.0) {
            eP_TabV[bi] = qP_TabV / (q_h_Bezug + q_tw);
            e_P[bi] = eP_TabV[bi];
        }
        zeileBuchen(0, c0, q0, false);
        Ausweis_Heizung[0] = 1;
        if (Nutzung == 0) Ausweis_Warmwasser[0] = 1;
        zeileBuchen(1, kStrom, q1, true);
        Ausweis_Hilfsenergie[1] = 1;
        emissionenBuchen(q0, q1, EmissionenSKTraeger, EmissionenSKStrom);
        aufteilen(q0, q1);
        n_Ausweis = 0.4;
    } else {
        AusweisAusBereichen(a_N);
    }
    AusweisSummen(*this, a_N);
}

void TProjekt::AusweisAusBereichen(double a_N)
{
    const TEnergietraeger& et = Energietraeger;
    int frei = 0; // next row a new carrier takes
    const auto zeileVon = [&](int c) {
        for (int r = 0; r < frei && r < AusweisZeilen - 1; ++r)
            if (Ausweis_Code[r] == c) return r;
        if (frei < AusweisZeilen - 1) {
            Ausweis_Code[frei] = static_cast<int16_t>(c);
            Ausweis_Kennung[frei] = Kennung(et, c);
            return frei++;
        }
        frei = AusweisZeilen;
        Ausweis_Code[AusweisZeilen - 1] = TraegerWeitere;
        Ausweis_Kennung[AusweisZeilen - 1] = 0;
        return AusweisZeilen - 1;
    };
    // An entry of carrier c with final energy qe [kWh/a]; teil the use part it adds to.
    const auto buchen = [&](int c, double qe, double* teil, uint8_t* flag) {
        if (c < 0 || !(qe > 0.0)) return;
        const int r = zeileVon(c);
        Ausweis_QE[r] += qe;
        if (TraegerGueltig(c)) Ausweis_QE_Traeger[c] += qe;
        Ausweis_QE_F1[r] += qe * ProEinheit(et, c);
        Ausweis_QP[r] += qe * ProEinheit(et, c) * Faktor2(et, c);
        if (a_N > 0.1) {
            Ausweis_q[r] += qe / a_N;
            teil[r] += qe / a_N;
            Ausweis_q_F1[r] += qe / a_N * ProEinheit(et, c);
        }
        flag[r] = 1;
    };
    if (MitHA)
        for (size_t k = 0, n = Bereichszahl(BereicheHA, ModusHA); k < n; ++k) {
            const TBereichHA& b = *BereicheHA[k];
            for (int i = 0; i < 3; ++i) buchen(b.TraegerH[i], b.Q_HE_i[i], Ausweis_q_Heizung, Ausweis_Heizung);
        }
    if (MitTWW)
        for (size_t k = 0, n = Bereichszahl(BereicheTWW, ModusTWW); k < n; ++k) {
            const TBereichTWW& b = *BereicheTWW[k];
            for (int i = 0; i < 3; ++i)
                buchen(b.TraegerTW[i], b.Q_TWE_i[i], Ausweis_q_Warmwasser, Ausweis_Warmwasser);
        }
    if (MitLA)
        for (size_t k = 0, n = Bereichszahl(BereicheLA, ModusLA); k < n; ++k) {
            const TBereichLA& b = *BereicheLA[k];
            buchen(b.TraegerL[0], b.Q_LE_WRG, Ausweis_q_Heizung, Ausweis_Heizung);
            buchen(b.TraegerL[1], b.Q_LE_Erzeuger, Ausweis_q_Heizung, Ausweis_Heizung);
            const double n_L = Anlagenverfahren == 1 ? 0.4 + 0.1 * b.LuftwechselStufe
                               : Anlagenverfahren == 2 || Anlagenverfahren == 3 ? b.n_Anlage
                                                                                : 0.0; // [1/h]
            n_Ausweis += 0.01 * b.AnteilFlaeche * n_L;
        }

    // The auxiliary electricity: the row of an electricity carrier, else the next free
    // row; with all four taken, rows 2 and 3 merge into row 2 (further carriers) first.
    int r = -1;
    for (int i = 0; i < AusweisZeilen && r < 0; ++i)
        if (Ausweis_Code[i] >= kStrom && Ausweis_Code[i] <= kStrom + 2) r = i;
    for (int i = 0; i < AusweisZeilen && r < 0; ++i)
        if (Ausweis_Code[i] == TraegerLeer) r = i;
    if (r < 0) {
        const int z = AusweisZeilen - 2, w = AusweisZeilen - 1;
        Ausweis_QE[z] += Ausweis_QE[w];
        Ausweis_QE_F1[z] += Ausweis_QE_F1[w];
        Ausweis_q[z] += Ausweis_q[w];
        Ausweis_q_F1[z] += Ausweis_q_F1[w];
        Ausweis_q_Heizung[z] += Ausweis_q_Heizung[w];
        Ausweis_q_Warmwasser[z] += Ausweis_q_Warmwasser[w];
        Ausweis_q_Hilfsenergie[z] += Ausweis_q_Hilfsenergie[w];
        Ausweis_QP[z] += Ausweis_QP[w];
        Ausweis_Heizung[z] |= Ausweis_Heizung[w];
        Ausweis_Warmwasser[z] |= Ausweis_Warmwasser[w];
        Ausweis_Code[z] = TraegerWeitere;
        Ausweis_Kennung[z] = 0;
        Ausweis_Code[w] = TraegerLeer;
        Ausweis_Kennung[w] = 0;
        Ausweis_QE[w] = Ausweis_QE_F1[w] = Ausweis_q[w] = Ausweis_q_F1[w] = 0.0;
        Ausweis_q_Heizung[w] = Ausweis_q_Warmwasser[w] = Ausweis_q_Hilfsenergie[w] = Ausweis_QP[w] = 0.0;
        Ausweis_Heizung[w] = Ausweis_Warmwasser[w] = Ausweis_Hilfsenergie[w] = 0;
        r = w;
    }
    QHE_TabV += Q_E_Kuehlung;
    const int c = kStrom + std::clamp<int>(StromfaktorRegel, 0, 2);
    Ausweis_Code[r] = kStrom;
    Ausweis_Kennung[r] = Kennung(et, c);
    Ausweis_QE[r] += QHE_TabV;
    Ausweis_QE_Traeger[c] += QHE_TabV;
    Ausweis_QE_F1[r] += QHE_TabV * ProEinheit(et, c);
    Ausweis_QP[r] += QHE_TabV * ProEinheit(et, c) * Faktor2(et, c);
    if (a_N > 0.1) {
        Ausweis_q[r] += QHE_TabV / a_N;
        Ausweis_q_Hilfsenergie[r] += QHE_TabV / a_N;
        Ausweis_q_F1[r] += QHE_TabV / a_N * ProEinheit(et, c);
    }
    Ausweis_Hilfsenergie[r] = 1;
}

double TProjekt::Endenergiebedarf1() const
{
    if (HeizwaermeQuelle == 2) return 0.0;
    const int bi = Verfahrensindex == 1 ? 1 : 0;
    const double q_h = A_N > 0.1 ? Q_hAnlage[bi] / A_N : 0.0; // [kWh/(m2 a)]
    double q = 0.0; // [kWh/(m2 a)]
    switch (Anlagenverfahren) {
    case 0:
        if (!(q_h_Bezug >= 40.0 && q_h_Bezug <= 90.0)) return 0.0;
        if (EnEVAusgabe == 2) {
            TAnlagenBeiblatt1 t;
            q = t.q_WEEBerechnen(AnlageNrBeiblatt1 + (AnlageNrBeiblatt1Zusatz ? 58 : 0), q_h, A_N);
        } else {
            TAnlagenBeiblatt1_2007 t;
            q = t.q_WEEBerechnen(AnlageNrBeiblatt2007, q_h, A_N) + t.q_WEE2Berechnen(AnlageNrBeiblatt2007);
        }
        break;
    case 1:
    case 2:
    case 3:
        return QE_TabV;
    case 4:
    case 5:
        q = Ausweis_q[0];
        break;
    case 7: {
        TBeispielanlagen t;
        q = t.q_WEEBerechnen(BeispielanlageNr, q_h, A_N);
        break;
    }
    default:
        return 0.0;
    }
    return q * A_N;
}

double TProjekt::Endenergiebedarf2() const
{
    if (HeizwaermeQuelle == 2) return 0.0;
    const int bi = Verfahrensindex == 1 ? 1 : 0;
    const double q_h = A_N > 0.1 ? Q_hAnlage[bi] / A_N : 0.0; // [kWh/(m2 a)]
    switch (Anlagenverfahren) {
    case 0:
        if (!(q_h_Bezug >= 40.0 && q_h_Bezug <= 90.0)) return 0.0;
        if (EnEVAusgabe == 2) {
            TAnlagenBeiblatt1 t;
            return t.q_HEEBerechnen(AnlageNrBeiblatt1 + (AnlageNrBeiblatt1Zusatz ? 58 : 0), A_N) * A_N + Q_E_Kuehlung;
        } else {
            TAnlagenBeiblatt1_2007 t;
            return t.q_HEEBerechnen(AnlageNrBeiblatt2007, q_h, A_N) * A_N;
        }
    case 1:
    case 2:
    case 3:
        return QHE_TabV;
    case 4:
    case 5:
        return Ausweis_q[1] * A_N;
    case 7: {
        TBeispielanlagen t;
        return t.q_HEEBerechnen(BeispielanlageNr, A_N) * A_N + Q_E_Kuehlung;
    }
    default:
        return 0.0;
    }
}

int TProjekt::Energietraeger_Vexa_Guetesiegel_Setzen(int code)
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
