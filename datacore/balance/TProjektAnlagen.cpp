// The plant driver of a variant: the plant expenditure factor e_P by the chosen plant
// procedure, the heating-period figures of the plant calculation and the totals of the
// table and detailed procedures over the plant areas. The areas themselves are rated in
// TProjektAnlagenBereiche.cpp.

#include "model/TProjekt.h"

#include "model/TBereichHA.h"
#include "model/TBereichLA.h"
#include "model/TBereichTWW.h"
#include "normtables/TAnlagenBeiblatt1.h"
#include "normtables/TBeispielanlagen.h"

#include <cstring>

namespace {

// Clears an emission total but keeps its name (the totals are named "Gesamt" for the sheets).
void LeerenMitName(TEmissionen& e)
{
    char name[sizeof e.Name];
    std::memcpy(name, e.Name, sizeof name);
    e.Zuruecksetzen();
    std::memcpy(e.Name, name, sizeof name);
}

// The areas of a list that the mode lets count: only the first in mode 0.
template <class Liste> unsigned AnzahlBereiche(const Liste& liste, int modus)
{
    const unsigned n = liste.GetItemsInContainer();
    return modus == 0 && n > 1 ? 1 : n;
}

bool IstEinerVon(int k, std::initializer_list<int> werte)
{
    for (int w : werte)
        if (k == w) return true;
    return false;
}

} // namespace

TProjekt::Stromfaktor TProjekt::StromfaktorBestimmen(bool dezentral) const
{
    // Sonderheizung is the kind of heating of the building (image 422); 5 electric storage heating.
    Stromfaktor s{f_p_Strom, false};
    if (Speicherheizung80 && Sonderheizung == 5 && dezentral) {
        s.reduziert = true;
        if (StromfaktorRegel == 0) s.f_el = 2.0;
    }
    return s;
}

void TProjekt::eP_Bestimmen()
{
    TBeispielanlagen beispiel;
    TAnlagenBeiblatt1 beiblatt;
    TAnlagenBeiblatt1_2007 beiblatt2007;

    double a = A_N;
    // Monthly total (12) and heating-period value (13) of the demand the plant is rated for.
    const double* quelle = Q_hAlternativ ? Q_h_ohneNA : Q_h_ohneWRG;
    switch (HeizwaermeQuelle) {
    case 0:
        Q_hAnlage[0] = quelle[12];
        Q_hAnlage[1] = quelle[13];
        break;
    case 1:
        Q_hAnlage[0] = Q_hAnlage[1] = quelle[13];
        break;
    case 2:
        a = A_N_Vorgabe;
        Q_hAnlage[0] = Q_hAnlage[1] = q_hVorgabe * A_N_Vorgabe;
        break;
    default:
        Q_hAnlage[0] = Q_h_ohneWRG[12];
        Q_hAnlage[1] = Q_h_ohneWRG[13];
        break;
    }
    if (IstEinerVon(Anlagenverfahren, {1, 2, 3}) && !MitHA) Q_hAnlage[0] = Q_hAnlage[1] = 0.0;

    SetHeizgrenztemperatur();

    // Procedures 0 and 7: one outside diagram per balance, its range flag with it.
    auto diagramm = [&](auto& tabelle, int anlage) {
        for (int i = 0; i < 2; ++i) {
            const double q_h = a > 0.1 ? Q_hAnlage[i] / a : 0.0;
            e_P[i] = tabelle.ePBerechnen(anlage, q_h, a);
            eP_AusserhalbBereich[i] = tabelle.AusserhalbBereich;
        }
        EnergietraegerBerechnenEPass(a);
    };

    switch (Anlagenverfahren) {
    case 0:
        if (EnEVAusgabe == 0 || EnEVAusgabe == 1)
            diagramm(beiblatt2007, AnlageNrBeiblatt2007);
        else
            diagramm(beiblatt, AnlageNrBeiblatt1 + (AnlageNrBeiblatt1Zusatz ? 58 : 0));
        break;
    case 1:
    case 2:
    case 3:
        TabVBerechnen(a);
        e_P[0] = eP_TabV[0];
        e_P[1] = eP_TabV[1];
        break;
    case 4:
        EnergietraegerBerechnenEPass(a);
        break;
    case 5:
        e_P[0] = e_P[1] = eP_Vorgabe;
        EnergietraegerBerechnenEPass(a);
        break;
    case 6:
        eP_Angepasst();
        break;
    case 7:
        diagramm(beispiel, BeispielanlageNr);
        break;
    default:
        break;
    }
}

void TProjekt::eP_Angepasst()
{
    e_P[0] = e_P[1] = 1.0;
    ZulaessigeWerteBerechnen(false);
    const int k = WelcherNachweisEnEV();
    if (!IstEinerVon(k, {0, 2, 6}) && !(IstEinerVon(k, {4, 5, 7}) && Ausweisschalter1)) return;

    double e;
    const double p_A = QPDoppelStrichMax[0];
    if (p_A > 0.001)
        e = QP_Wahl == 1 ? 60.0 * A_N : QP_Wahl == 2 ? 40.0 * A_N : p_A * A_N;
    else
        e = QP_Wahl == 1 ? 19.2 * V_e : QP_Wahl == 2 ? 12.8 * V_e : QPStrichMax * V_e;
    const double q = e * (1.0 + 0.01 * ZuschlagProzent);
    Q[0] = Q_h[12] + Q_W;
    Q[1] = Q_h[13] + Q_W;
    if (Q[1] > 0.001) e_P[1] = q / Q[1];
    if (Q[0] > 0.001) e_P[0] = q / Q[0];
}

void TProjekt::SetHeizgrenztemperatur()
{
    if (Anlagenverfahren != 2 && Anlagenverfahren != 3) {
        Heizgrenztemperatur = 10.0;
        G_tAnlage = 2900.0;
        HGTAnlage = 69.6;
        t_HPAnlage = 185.0;
        theta_e_HPAnlage = 5.0;
        return;
    }
    Heizgrenztemperatur = HeizgrenzWahl == 1 ? 12.0 : HeizgrenzWahl == 2 ? 15.0 : 10.0;
    if (HeizgrenzWahl == 3) {
        t_HPAnlage = t_HP;
        G_tAnlage = Gt;
        HGTAnlage = HGT;
    } else {
        t_HPAnlage = t_HP_Vorgabe;
        G_tAnlage = G_t_Vorgabe;
        HGTAnlage = HGT_Vorgabe;
    }
    theta_e_HPAnlage = t_HPAnlage > 0.0 ? 19.0 - G_tAnlage / t_HPAnlage : 5.0;
}

void TProjekt::TabVBerechnen(double a)
{
    for (int16_t& c : Wert29085) c = -2;
    for (double& s : Wert29147) s = 0.0;
    q_h_TW_Summe = q_TW_Summe = q_h_Bezug = 0.0;
    for (double& s : q_h_L_Summe) s = 0.0;
    QP_Hilfsenergie = qP_TabV = QE_TabV = QHE_TabV = QP_TabV = 0.0;
    LeerenMitName(EmissionenTabV);
    LeerenMitName(EmissionenTabVSpezifisch);
    eP_TabV[0] = eP_TabV[1] = 0.0;
    TabV_AusserhalbBereich[0] = TabV_AusserhalbBereich[1] = 0;

    q_tw = 0.0;
    if (NormaleInnentemperatur) { // the heat-balance switch (image 417)
        if (Nutzung == 0) q_tw = 12.5; // residential
        if (EigeneRandbedingungen) q_tw = Warmwasserbedarf;
    }

    const unsigned nTWW = AnzahlBereiche(BereicheTWW, ModusTWW);
    const unsigned nLA = AnzahlBereiche(BereicheLA, ModusLA);
    const unsigned nHA = AnzahlBereiche(BereicheHA, ModusHA);
    auto lueftungsgewicht = [](const TBereichLA& b) { return 0.01 * 0.01 * b.AnteilFlaeche * b.AnteilLueftung; };

    for (unsigned i = 0; i < nTWW; ++i) {
        TBereichTWW* b = BereicheTWW[i];
        TWW_Berechnen(a, b);
        q_h_TW_Summe += b->q_h_TW * (ModusTWW == 1 ? 0.01 * b->AnteilFlaeche : 1.0);
    }
    for (unsigned i = 0; i < nLA; ++i) {
        TBereichLA* b = BereicheLA[i];
        LA_Berechnen(a, b);
        const double w = lueftungsgewicht(*b);
        q_h_L_Summe[0] += w * b->q_h_L;
        q_h_L_Summe[1] += w * b->q_L_Gutschrift;
        q_h_L_Summe[2] += w * b->q_L_Korrektur;
    }
    for (unsigned i = 0; i < nHA; ++i) HA_Berechnen(a, BereicheHA[i]);
    for (unsigned i = 0; i < nTWW; ++i) TWW_BerechnenBiomasse(a, BereicheTWW[i]);

    // Totals of each kind: auxiliary primary energy per m2 (weighted by the share where the
    // mode asks for it), final, auxiliary and primary energy and emissions.
    struct Summe {
        double s = 0.0, E = 0.0, HE = 0.0, P = 0.0;
        TEmissionen emissionen;
    } tww, la, ha;
    for (unsigned i = 0; i < nTWW; ++i) {
        const TBereichTWW& b = *BereicheTWW[i];
        tww.s += b.q_TW_HE_P * (ModusTWW == 1 ? 0.01 * b.AnteilFlaeche : 1.0);
        tww.E += b.Q_TWE;
        tww.HE += b.Q_TW_HE;
        tww.P += b.Q_TWP;
        tww.emissionen += b.EmissionenSumme;
        tww.emissionen += b.EmissionenHilfsenergie;
        q_TW_Summe += b.q_TW_Erzeugung;
    }
    for (unsigned i = 0; i < nLA; ++i) {
        const TBereichLA& b = *BereicheLA[i];
        la.s += lueftungsgewicht(b) * b.q_L_HE_P;
        la.E += b.Q_LE;
        la.HE += b.Q_L_HE;
        la.P += b.Q_LP;
        la.emissionen += b.EmissionenSumme;
        la.emissionen += b.EmissionenHilfsenergie;
    }
    for (unsigned i = 0; i < nHA; ++i) {
        const TBereichHA& b = *BereicheHA[i];
        ha.s += b.q_H_HE_P * (ModusHA == 1 ? 0.01 * b.AnteilFlaeche : 1.0);
        ha.E += b.Q_HE;
        ha.HE += b.Q_H_HE;
        ha.P += b.Q_HP;
        ha.emissionen += b.EmissionenSumme;
        ha.emissionen += b.EmissionenHilfsenergie;
    }

    TabVStringsBerechnen();

    const int bilanz = Verfahrensindex == 1 ? 1 : 0;
    if (a > 0.01) q_h_Bezug = Q_hAnlage[bilanz] / a;
    QP_Hilfsenergie = 0.01 * la.s * a * Anteil_LA + (tww.s + ha.s) * a;
    QE_TabV = tww.E + la.E + ha.E;
    QHE_TabV = tww.HE + la.HE + ha.HE;
    QP_TabV = tww.P + la.P + ha.P;
    EmissionenTabV += tww.emissionen;
    EmissionenTabV += la.emissionen;
    EmissionenTabV += ha.emissionen;
    for (double& w : EmissionenTabV.Werte) w *= 0.001; // [g/a] to [kg/a]
    if (a > 0.0) {
        qP_TabV = QP_TabV / a;
        for (int i = 0; i < TEmissionen::AnzahlWerte; ++i) EmissionenTabVSpezifisch.Werte[i] = EmissionenTabV.Werte[i] / a;
        EmissionenTabVSpezifisch.Unvollstaendig = EmissionenTabV.Unvollstaendig;
    }

    EnergietraegerBerechnen(a);
    EnergietraegerBerechnenEPass(a);

    Q[0] = Q_h[12] + Q_W;
    Q[1] = Q_h[13] + Q_W;
    const double d = q_tw * a + Q_hAnlage[bilanz];
    if (d > 0.001) eP_TabV[0] = eP_TabV[1] = QP_TabV / d;
}
