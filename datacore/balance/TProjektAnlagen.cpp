// The plant driver of a variant: the plant expenditure factor e_P by the chosen plant
// procedure, the heating-period figures of the plant calculation and the totals of the
// table and detailed procedures over the plant areas. The areas themselves are rated in
// TProjektAnlagenBereiche.cpp.

#include "balance/TAnlagenberechnung.h"

#include "balance/BilanzKonstanten.h"
#include "balance/TAnforderungspruefung.h"
#include "guidesteps/Anlagenvorgaben.h"
#include "model/TBereichHA.h"
#include "model/TBereichLA.h"
#include "model/TBereichTWW.h"
#include "model/TNachweiswahl.h"
#include "model/TProjekt.h"
#include "normtables/TAnlagenBeiblatt1.h"
#include "normtables/TBeispielanlagen.h"
#include "texte/DatacoreIds.h"
#include "texte/DatacoreTexte.h"
#include "toolbelt/QVRSprintf.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

// Clears an emission total but keeps its name (the totals are named "Gesamt" for the sheets).
void LeerenMitName(TEmissionen& e)
{
    // The whole fixed-size field is saved across the reset and put back, so the result does not
    // depend on a terminator in the name.
    char name[sizeof e.Name];
    std::memcpy(name, e.Name, sizeof name);
    e.Zuruecksetzen();
    std::memcpy(e.Name, name, sizeof name);
}

// The areas of a list that the mode lets count: only the first in mode 0.
template <class Liste> unsigned AnzahlBereiche(const Liste& liste, int modus)
{
    // Three areas give 1 in mode 0 and 3 in the other modes; an empty list gives 0, so loops over
    // the first areas need no further check.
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

// The reduction needs all three conditions. The flag is set under every StromfaktorRegel, but only
// rule 0 replaces the factor by 2.0; otherwise f_el stays the variant's own f_p_Strom.
TAnlagenberechnung::Stromfaktor TAnlagenberechnung::StromfaktorBestimmen(bool dezentral) const
{
    // Sonderheizung is the kind of heating of the building (image 422); 5 electric storage heating.
    Stromfaktor s{v.f_p_Strom, false};
    if (v.Speicherheizung80 && v.Sonderheizung == 5 && dezentral) {
        s.reduziert = true;
        if (v.StromfaktorRegel == 0) s.f_el = 2.0;
    }
    return s;
}

// First settles the demand Q_hAnlage and the area a, then the heating-period figures, and only
// then runs the chosen procedure, so that each branch works on values of this run.
void TAnlagenberechnung::eP_Bestimmen()
{
    TBeispielanlagen beispiel;
    TAnlagenBeiblatt1 beiblatt;
    TAnlagenBeiblatt1_2007 beiblatt2007;

    double a = v.A_N;
    // Monthly total (12) and heating-period value (13) of the demand the plant is rated for.
    const double* quelle = v.Q_hAlternativ ? v.Q_h_ohneNA : v.Q_h_ohneWRG;
    switch (v.HeizwaermeQuelle) {
    case 0:
        v.Q_hAnlage[0] = quelle[12];
        v.Q_hAnlage[1] = quelle[13];
        break;
    case 1: v.Q_hAnlage[0] = v.Q_hAnlage[1] = quelle[13]; break;
    case 2:
        // The area changes together with the demand: 70 kWh/(m2 a) on 200 m2 gives 14000 kWh/a,
        // and dividing by a later returns the given 70.
        a = v.A_N_Vorgabe;
        v.Q_hAnlage[0] = v.Q_hAnlage[1] = v.q_hVorgabe * v.A_N_Vorgabe;
        break;
    default:
        // Any other source takes Q_h_ohneWRG directly, regardless of Q_hAlternativ.
        v.Q_hAnlage[0] = v.Q_h_ohneWRG[12];
        v.Q_hAnlage[1] = v.Q_h_ohneWRG[13];
        break;
    }
    const int bilanz = v.Verfahrensindex == 1 ? 1 : 0;
    // Taken before the next line clears the demand, so that AnlagenPruefen can still report a
    // building that needs heat while its heating is switched off.
    const bool heizbedarf = !(v.Q_hAnlage[bilanz] <= 0.0); // NaN: the balance decides
    // Without heating the area procedures rate hot water and ventilation alone; the zero also
    // keeps the heating demand out of the divisor in TabVBerechnen.
    if (IstEinerVon(v.Anlagenverfahren, {1, 2, 3}) && !v.MitHA) v.Q_hAnlage[0] = v.Q_hAnlage[1] = 0.0;

    SetHeizgrenztemperatur();

    // Procedures 0 and 7: one outside diagram per balance, its range flag with it.
    auto diagramm = [&](auto& tabelle, int anlage) {
        // The range flag is a member of the table, so it is read right after each call, before the
        // second balance's call can change it. An area of 0.1 m2 or less gives a specific demand
        // of 0 instead of a division by almost nothing.
        for (int i = 0; i < 2; ++i) {
            const double q_h = a > 0.1 ? v.Q_hAnlage[i] / a : 0.0;
            v.e_P[i] = tabelle.ePBerechnen(anlage, q_h, a);
            v.eP_AusserhalbBereich[i] = tabelle.AusserhalbBereich;
        }
        EnergietraegerBerechnenEPass(a);
    };

    switch (v.Anlagenverfahren) {
    case 0:
        if (v.EnEVAusgabe == 0 || v.EnEVAusgabe == 1) diagramm(beiblatt2007, v.AnlageNrBeiblatt2007);
        else diagramm(beiblatt, v.AnlageNrBeiblatt1 + (v.AnlageNrBeiblatt1Zusatz ? 58 : 0));
        break;
    case 1:
    case 2:
    case 3:
        TabVBerechnen(a);
        // Must follow TabVBerechnen, which sets the q_tw that the hot-water check reads. Findings
        // are appended, so entries already in the list also suppress the factor.
        AnlagenPruefen(heizbedarf);
        // Areas that do not rate the whole building give no factor for it.
        v.e_P[0] = v.BilanzZusatz.Anlagenmaengel.empty() ? v.eP_TabV[0] : kNichtBerechnet;
        v.e_P[1] = v.BilanzZusatz.Anlagenmaengel.empty() ? v.eP_TabV[1] : kNichtBerechnet;
        break;
    case 4:
        // No e_P is assigned in this branch; only the energy carriers are worked out.
        EnergietraegerBerechnenEPass(a);
        break;
    case 5:
        v.e_P[0] = v.e_P[1] = v.eP_Vorgabe;
        EnergietraegerBerechnenEPass(a);
        break;
    case 6:
        eP_Angepasst();
        break;
    case 7: diagramm(beispiel, v.BeispielanlageNr); break;
    default:
        break;
    }
}

// Collects what keeps the areas from rating the whole building: missing kinds of area, shares that
// do not add up and, for procedure 2, unsuitable energy carriers. A non-empty list makes
// eP_Bestimmen withhold e_P for both balances.
void TAnlagenberechnung::AnlagenPruefen(bool heizbedarf)
{
    std::vector<std::string>& m = v.BilanzZusatz.Anlagenmaengel;
    // An area counts only when its kind is also ticked. If both are lacking, the message names the
    // missing tick.
    const auto fehlt = [&](bool mit, unsigned anzahl, const char* bereich, const char* kasten, const char* wofuer) {
        if (anzahl > 0 && mit) return;
        m.push_back(std::string(bereich) + " (" + wofuer + ": " +
                    (mit ? "die Anlagentechnik hat keinen solchen Bereich"
                         : std::string("\"") + kasten + "\" ist in der Anlagentechnik nicht angekreuzt") +
                    ")");
    };
    if (heizbedarf) fehlt(v.MitHA, v.BereicheHA.GetItemsInContainer(), "ein Heizbereich", "Heizung", "das Geb\xe4ude hat einen Heizw\xe4rmebedarf");
    if (v.q_tw > 0.0)
        fehlt(v.MitTWW, v.BereicheTWW.GetItemsInContainer(), "ein Warmwasserbereich", "Trinkwarmwasser", "das Geb\xe4ude hat einen Warmwasserbedarf");
    // The literals are split after \xfc because f is a hexadecimal digit and would otherwise be
    // read as part of the escape.
    if (v.Lueftungsanlage != 0)
        fehlt(v.MitLA, v.BereicheLA.GetItemsInContainer(), "ein L\xfc" "ftungsbereich", "L\xfc" "ftung",
              "in den Projekteinstellungen ist eine L\xfc" "ftungsanlage gew\xe4hlt");

    // Split modes 1 and 2: every area has its share of the usable area, together 100 %.
    const auto anteile = [&](bool mit, int modus, const auto& liste, const char* art) {
        // Mode 0 is left out because only its first area counts, and an empty list is already
        // reported by fehlt where that kind is needed.
        if (!mit || (modus != 1 && modus != 2) || liste.GetItemsInContainer() == 0) return;
        double summe = 0.0; // [%]
        for (const auto* b : liste) summe += b->AnteilFlaeche;
        // The tolerance is half of the last digit shown: 33.33 + 33.33 + 33.34 passes, three times
        // 33.33 gives 99.99 and is reported.
        if (std::fabs(summe - 100.0) > 0.005)
            m.push_back(std::string("Anteile der ") + art + " an der Nutzfl\xe4" "che, die zusammen 100 % ergeben (sie ergeben " +
                        QVR_format("%3.2lf", summe) + " %)");
    };
    anteile(v.MitHA, v.ModusHA, v.BereicheHA, "Heizbereiche");
    anteile(v.MitTWW, v.ModusTWW, v.BereicheTWW, "Warmwasserbereiche");
    anteile(v.MitLA, v.ModusLA, v.BereicheLA, "L\xfc" "ftungsbereiche");

    // The detailed procedure: each generator's carrier fits its kind.
    if (v.Anlagenverfahren != 2) return;
    using anlagenbereich::TTraegerklasse;
    const auto klassenname = [](TTraegerklasse k) {
        switch (k) {
        case TTraegerklasse::Holz: return "Holz";
        case TTraegerklasse::Strom: return "Strom";
        case TTraegerklasse::Netz: return "Fern- oder Nahw\xe4rme";
        case TTraegerklasse::KWK: return "ein BHKW";
        default: return "ein Brennstoff";
        }
    };
    const auto passt = [&](TTraegerklasse k, int traeger, const std::string& wo) {
        if (anlagenbereich::TraegerPasst(k, traeger)) return;
        // Carriers 0 to 22 are looked up by adding the number to the first text id, so those ids
        // must stay consecutive and in carrier order. Other values appear as plain numbers.
        const std::string name = traeger >= 0 && traeger < 23 ? DatacoreText(IDS_ENERGIETRAEGER_ERSTER + static_cast<UINT>(traeger))
                                                              : std::to_string(traeger);
        m.push_back("ein Energietr\xe4ger, der zum Erzeuger passt: " + wo + " hat \"" + name + "\", der Erzeuger braucht " +
                    klassenname(k));
    };
    // strnlen stops at the field size, so a name that fills its field without a terminator is not
    // read beyond its end. The index is shown counting from 1.
    const auto bereichsname = [](const char* art, unsigned i, const char* name, size_t laenge) {
        return std::string(art) + " " + std::to_string(i + 1) + " \"" + std::string(name, strnlen(name, laenge)) + "\"";
    };
    // Uses the same count as TabVBerechnen, so an area that mode 0 leaves unrated cannot block the
    // factor through its carrier.
    if (v.MitHA)
        for (unsigned i = 0, n = AnzahlBereiche(v.BereicheHA, v.ModusHA); i < n; ++i) {
            const TBereichHA& b = *v.BereicheHA[i];
            const std::string wo = bereichsname("Heizbereich", i, b.Name, sizeof b.Name);
            passt(anlagenbereich::Traegerklasse(b, 0), b.Energietraeger3, wo + ", Erzeuger 1");
            if (b.Erzeuger2D) passt(anlagenbereich::Traegerklasse(b, 1), b.Energietraeger4, wo + ", Erzeuger 2");
        }
    if (v.MitTWW)
        for (unsigned i = 0, n = AnzahlBereiche(v.BereicheTWW, v.ModusTWW); i < n; ++i) {
            const TBereichTWW& b = *v.BereicheTWW[i];
            passt(anlagenbereich::Traegerklasse(b), b.Energietraeger2, bereichsname("Warmwasserbereich", i, b.Name, sizeof b.Name));
        }
    if (v.MitLA)
        for (unsigned i = 0, n = AnzahlBereiche(v.BereicheLA, v.ModusLA); i < n; ++i) {
            const TBereichLA& b = *v.BereicheLA[i];
            const std::string wo = bereichsname("L\xfc" "ftungsbereich", i, b.Name, sizeof b.Name) + ", W\xe4rmepumpe";
            // The kind of plant decides which carrier field is checked: kind 2 reads
            // Energietraeger3, kind 3 Energietraeger4. Other kinds are not checked here.
            if (b.AnlagenArtD == 2) passt(TTraegerklasse::Strom, b.Energietraeger3, wo);
            if (b.AnlagenArtD == 3) passt(TTraegerklasse::Strom, b.Energietraeger4, wo);
        }
}

// Works backwards from the permitted primary energy to the factor that just reaches it. With 80
// kWh/(m2 a) permitted, 200 m2 and a 5 % surcharge, q is 16800 kWh/a; a demand of 12000 kWh/a then
// gives e_P = 1.4.
void TAnlagenberechnung::eP_Angepasst()
{
    // These values remain when the proof kind allows no adjustment or a demand is too small to
    // divide by.
    v.e_P[0] = v.e_P[1] = 1.0;
    // Has to run before the limits are read below, since it fills QPDoppelStrichMax and
    // QPStrichMax. With false it skips the Q_P comparison, which would need the e_P still being
    // sought.
    TAnforderungspruefung(v).ZulaessigeWerteBerechnen(false);
    const int k = WelcherNachweisEnEV(v);
    if (!IstEinerVon(k, {0, 2, 6}) && !(IstEinerVon(k, {4, 5, 7}) && v.Ausweisschalter1)) return;

    double e;
    // A limit per floor area takes precedence; without one the limit per volume is used. The fixed
    // choices agree between the branches at A_N = 0.32 V_e, as 19.2 / 60 and 12.8 / 40 are both
    // 0.32.
    const double p_A = v.QPDoppelStrichMax[0];
    if (p_A > 0.001) e = v.QP_Wahl == 1 ? 60.0 * v.A_N : v.QP_Wahl == 2 ? 40.0 * v.A_N : p_A * v.A_N;
    else e = v.QP_Wahl == 1 ? 19.2 * v.V_e : v.QP_Wahl == 2 ? 12.8 * v.V_e : v.QPStrichMax * v.V_e;
    const double q = e * (1.0 + 0.01 * v.ZuschlagProzent);
    v.Q[0] = v.Q_h[12] + v.Q_W;
    v.Q[1] = v.Q_h[13] + v.Q_W;
    // A demand that is NaN fails this comparison too and leaves the factor at 1.0.
    if (v.Q[1] > 0.001) v.e_P[1] = q / v.Q[1];
    if (v.Q[0] > 0.001) v.e_P[0] = q / v.Q[0];
}

void TAnlagenberechnung::SetHeizgrenztemperatur()
{
    // Procedures other than 2 and 3 get one fixed set of figures, in which 69.6 kKh is 2900 Kd
    // times 24 h / 1000.
    if (v.Anlagenverfahren != 2 && v.Anlagenverfahren != 3) {
        v.Heizgrenztemperatur = 10.0;
        v.G_tAnlage = 2900.0;
        v.HGTAnlage = 69.6;
        v.t_HPAnlage = 185.0;
        v.theta_e_HPAnlage = 5.0;
        return;
    }
    v.Heizgrenztemperatur = v.HeizgrenzWahl == 1 ? 12.0 : v.HeizgrenzWahl == 2 ? 15.0 : 10.0;
    // Choice 3 takes over the heating period computed by the balance, so that must be up to date
    // by then; the limit temperature itself stays at 10.
    if (v.HeizgrenzWahl == 3) {
        v.t_HPAnlage = v.t_HP;
        v.G_tAnlage = v.Gt;
        v.HGTAnlage = v.HGT;
    } else {
        v.t_HPAnlage = v.t_HP_Vorgabe;
        v.G_tAnlage = v.G_t_Vorgabe;
        v.HGTAnlage = v.HGT_Vorgabe;
    }
    // The mean outside temperature follows from the degree days at 19 °C inside: 2900 Kd over 185
    // d is 15.7 K, giving about 3.3 °C. A period without length falls back to 5.
    v.theta_e_HPAnlage = v.t_HPAnlage > 0.0 ? 19.0 - v.G_tAnlage / v.t_HPAnlage : 5.0;
}

// Clears the totals, rates the areas, sums them and derives the factor. The clearing has to come
// first because later steps add to these fields, and a second run would otherwise count the first
// one again.
void TAnlagenberechnung::TabVBerechnen(double a)
{
    for (int16_t& c : v.TabVTraegerCode) c = TEnergietraegerFelder::TraegerLeer;
    for (double& s : v.Wert29147) s = 0.0;
    v.q_h_TW_Summe = v.q_TW_Summe = v.q_h_Bezug = 0.0;
    for (double& s : v.q_h_L_Summe) s = 0.0;
    v.QP_Hilfsenergie = v.qP_TabV = v.QE_TabV = v.QHE_TabV = v.QP_TabV = 0.0;
    LeerenMitName(v.EmissionenTabV);
    LeerenMitName(v.EmissionenTabVSpezifisch);
    v.eP_TabV[0] = v.eP_TabV[1] = 0.0;
    v.TabV_AusserhalbBereich[0] = v.TabV_AusserhalbBereich[1] = 0;

    // Stays 0 when the switch is off. Own boundary conditions replace the residential 12.5, and
    // are the only source of a hot-water demand for other buildings.
    v.q_tw = 0.0;
    if (v.NormaleInnentemperatur) { // the heat-balance switch (image 417)
        if (v.Nutzung == 0) v.q_tw = 12.5; // residential
        if (v.EigeneRandbedingungen) v.q_tw = v.Warmwasserbedarf;
    }

    const unsigned nTWW = AnzahlBereiche(v.BereicheTWW, v.ModusTWW);
    const unsigned nLA = AnzahlBereiche(v.BereicheLA, v.ModusLA);
    const unsigned nHA = AnzahlBereiche(v.BereicheHA, v.ModusHA);
    auto lueftungsgewicht = [this](const TBereichLA& b) { return anlagenbereich::Lueftungsgewicht(b, v.ModusLA); };

    // Hot water and ventilation come before heating, so their summed heat credits are complete
    // when HA_Berechnen runs. The biomass pass for hot water follows once every counted heating
    // area is rated.
    for (unsigned i = 0; i < nTWW; ++i) {
        TBereichTWW* b = v.BereicheTWW[i];
        TWW_Berechnen(a, b);
        // Only mode 1 weights by share: 2.0 at 60 % and 3.0 at 40 % give 2.4, while the other
        // modes add up to 5.0.
        v.q_h_TW_Summe += b->q_h_TW * (v.ModusTWW == 1 ? 0.01 * b->AnteilFlaeche : 1.0);
    }
    for (unsigned i = 0; i < nLA; ++i) {
        TBereichLA* b = v.BereicheLA[i];
        LA_Berechnen(a, b);
        const double w = lueftungsgewicht(*b);
        v.q_h_L_Summe[0] += w * b->q_h_L;
        v.q_h_L_Summe[1] += w * b->q_L_Gutschrift;
        v.q_h_L_Summe[2] += w * b->q_L_Korrektur;
    }
    for (unsigned i = 0; i < nHA; ++i) HA_Berechnen(a, v.BereicheHA[i]);
    for (unsigned i = 0; i < nTWW; ++i) TWW_BerechnenBiomasse(a, v.BereicheTWW[i]);

    // Totals of each kind: auxiliary primary energy per m2 (weighted by the share where the
    // mode asks for it), final, auxiliary and primary energy and emissions.
    struct Summe {
        double s = 0.0, E = 0.0, HE = 0.0, P = 0.0;
        TEmissionen emissionen;
    } tww, la, ha;
    // Summing waits for the last rating pass, so changes made by TWW_BerechnenBiomasse are
    // included. Only the figure per m2 is weighted; the absolute energies are added as they are.
    for (unsigned i = 0; i < nTWW; ++i) {
        const TBereichTWW& b = *v.BereicheTWW[i];
        tww.s += b.q_TW_HE_P * (v.ModusTWW == 1 ? 0.01 * b.AnteilFlaeche : 1.0);
        tww.E += b.Q_TWE;
        tww.HE += b.Q_TW_HE;
        tww.P += b.Q_TWP;
        tww.emissionen += b.EmissionenSumme;
        tww.emissionen += b.EmissionenHilfsenergie;
        v.q_TW_Summe += b.q_TW_Erzeugung;
    }
    for (unsigned i = 0; i < nLA; ++i) {
        const TBereichLA& b = *v.BereicheLA[i];
        la.s += lueftungsgewicht(b) * b.q_L_HE_P;
        la.E += b.Q_LE;
        la.HE += b.Q_L_HE;
        la.P += b.Q_LP;
        la.emissionen += b.EmissionenSumme;
        la.emissionen += b.EmissionenHilfsenergie;
    }
    for (unsigned i = 0; i < nHA; ++i) {
        const TBereichHA& b = *v.BereicheHA[i];
        ha.s += b.q_H_HE_P * (v.ModusHA == 1 ? 0.01 * b.AnteilFlaeche : 1.0);
        ha.E += b.Q_HE;
        ha.HE += b.Q_H_HE;
        ha.P += b.Q_HP;
        ha.emissionen += b.EmissionenSumme;
        ha.emissionen += b.EmissionenHilfsenergie;
    }

    TabVStringsBerechnen();

    const int bilanz = v.Verfahrensindex == 1 ? 1 : 0;
    if (a > 0.01) v.q_h_Bezug = v.Q_hAnlage[bilanz] / a;
    // The ventilation part is scaled by Anteil_LA as a percentage. With a = 200, la.s = 3, a share
    // of 50 and 2 for the other kinds together, the result is 300 + 400 = 700.
    v.QP_Hilfsenergie = 0.01 * la.s * a * v.Anteil_LA + (tww.s + ha.s) * a;
    v.QE_TabV = tww.E + la.E + ha.E;
    v.QHE_TabV = tww.HE + la.HE + ha.HE;
    v.QP_TabV = tww.P + la.P + ha.P;
    v.EmissionenTabV += tww.emissionen;
    v.EmissionenTabV += la.emissionen;
    v.EmissionenTabV += ha.emissionen;
    // Converted once, after all three kinds are added and before the division by area, so the
    // specific values come out in kg as well.
    for (double& w : v.EmissionenTabV.Werte) w *= 0.001; // [g/a] to [kg/a]
    if (a > 0.0) {
        v.qP_TabV = v.QP_TabV / a;
        for (int i = 0; i < TEmissionen::AnzahlWerte; ++i)
            v.EmissionenTabVSpezifisch.Werte[i] = v.EmissionenTabV.Werte[i] / a;
        // Only the values are divided above, which leaves the specific total's own name intact;
        // the flag therefore has to be carried over separately.
        v.EmissionenTabVSpezifisch.Unvollstaendig = v.EmissionenTabV.Unvollstaendig;
    }

    EnergietraegerBerechnen(a);
    EnergietraegerBerechnenEPass(a);

    v.Q[0] = v.Q_h[12] + v.Q_W;
    v.Q[1] = v.Q_h[13] + v.Q_W;
    // Both balances receive the same factor, from the demand of the balance in force: 12.5 * 200 +
    // 10000 = 12500 kWh/a, so a primary energy of 17500 gives 1.4. A finite demand of 0.001 or
    // less keeps the cleared 0.
    const double d = v.q_tw * a + v.Q_hAnlage[bilanz];
    // A heating demand not computed (the monthly balance without its climate data) gives no
    // factor, never the cleared 0.
    if (!std::isfinite(d)) v.eP_TabV[0] = v.eP_TabV[1] = std::numeric_limits<double>::quiet_NaN();
    else if (d > 0.001) v.eP_TabV[0] = v.eP_TabV[1] = v.QP_TabV / d;
}
