// The energy balance of a variant: the driver EnEV with its two passes, and the heat
// transfer coefficients and gains that the heating demand (TProjektHeizwaerme.cpp)
// consumes. Every quantity is computed for both balances side by side: 0 the monthly
// balance after DIN V 4108-6, 1 the simplified heating-period procedure.

#include "model/TProjekt.h"

#include "balance/BilanzKonstanten.h"
#include "model/TPFenster.h"
#include "model/TRFenster.h"
#include "normtables/TMeteorologischeDaten.h"
#include "win/MessageBox.h"

#include <cmath>

using namespace bilanz;

namespace {

// Lump-sum thermal-bridge allowance of the monthly balance by WBVerfahren; 3 and 4 take a
// detailed term instead [W/(m2 K)].
double DeltaU_WB(int16_t verfahren)
{
    switch (verfahren) {
    case 0: return 0.10;
    case 1: return 0.15;
    case 2: return 0.05;
    default: return 0.0;
    }
}
constexpr double kDeltaU_WB_HP = 0.05; // the heating-period balance's allowance [W/(m2 K)]

// No thermal-bridge term: a curtain wall shown as facade on outside air, or a party wall
// that does not count.
bool OhneWaermebruecken(const TFassade& f)
{
    if (f.Fassadentyp == FassadeAussenluft && f.IstFassade && f.Vorhangfassade && f.VorhangfassadeZusatz) return true;
    return f.Fassadentyp == FassadeNachbargebaeude && f.TrennwandZaehlt == 0;
}

// Temperature-correction factor of the facade's components (and of its windows on a
// facade that is not on outside air) [-].
double Korrekturfaktor(const TFassade& f)
{
    switch (f.Fassadentyp) {
    case FassadeUnbeheizt:
        if (f.Unbeheiztart == 0) return 0.5;
        if (f.Unbeheiztart == 1) return 0.35;
        if (f.Unbeheiztart == 2) {
            if (f.GlasvorbauVerglasung == 0) return 0.7;
            if (f.GlasvorbauVerglasung == 1) return 0.6;
            return 0.5;
        }
        return 1.0;
    case FassadeNachbargebaeude:
        if (f.TrennwandZaehlt == 0) return 0.0;
        if (f.TrennwandZaehlt == 1) return 0.35;
        if (f.TrennwandZaehlt == 2) return 0.5;
        return 1.0;
    default: return 1.0;
    }
}

// The ventilation system is credited: conditions a (airtightness) and c (air change), and
// under the 2002/2004 rules also b (supply air not cooled).
bool AnlageZaehlt(const TProjekt& v)
{
    return v.Lueftungsanlage != 0 && v.LA_BedingungA && v.LA_BedingungC && (v.EnEVAusgabe != 2 || v.LA_BedingungB);
}

} // namespace

double TProjekt::AussenTemperatur(int monat) const
{
    if (!Klimadaten || monat < 0 || monat > 11) return kNichtBerechnet;
    return Klimadaten->Temperatur[monat];
}

bool TProjekt::MonatsbilanzMoeglich() const
{
    return Klimadaten && Klimadaten->StrahlungVorhanden && Klimadaten->TemperaturVorhanden;
}

double TProjekt::BilanzInnentemperatur() const { return EigeneRandbedingungen ? Innentemperatur : 19.0; }

double TProjekt::Grundluftwechsel() const
{
    double n_Basis = Dichtheitsnachweis ? 0.6 : 0.7; // [1/h]
    if (Bestandsgebaeude != 0 && ErhoehterLuftwechsel) n_Basis = 1.0;
    if (EigeneRandbedingungen) n_Basis = Luftwechsel;
    return n_Basis;
}

double TProjekt::BilanzLuftwechsel(double n_Basis) const
{
    if (!AnlageZaehlt(*this)) return n_Basis;
    const double s = Anteil_LA; // [%]
    const double n_sys = Lueftungsanlage == 1 ? 0.55 : Lueftungsanlage == 2 ? 0.6 : n_Basis;
    return (s * n_sys + (100.0 - s) * n_Basis) / 100.0;
}

void TProjekt::EnEV()
{
    EnEVErfuellt = NachweisErfuellt = 1;
    Vorhangfassaden = Fugendurchlaessigkeit = MindestwaermeschutzRollladenkasten = 0;
    Wert147[0] = Wert147[1] = 0;
    Mindestwaermeschutz = Bauteilanforderungen = ZaFugendurchlaessigkeit = 0;
    UmfassungsflaecheBerechnen();
    IstVereinfachtesVerfahrenMoeglich();
    SommerlicherWaermeschutzNachDIN();
    if (WelchesVerfahren() == 1) Bauteilanforderungen = 1;
    for (int b = 0; b < 2; ++b) PruefungQP[b] = PruefungHT[b] = PruefungGesamt[b] = 0;
    ZusatzanforderungenBerechnen();
    ZusatzInfosSetzen();
    Ausweisschalter2 = Bestandsgebaeude == 1 && ((BestandMassnahme == 1 && ErweiterungUeber50) ||
                                                 (BestandMassnahme == 0 && MehrAlsZweiErneuerungen && KesselAustausch))
                           ? 1
                           : 0;
    MinFugenklasseBerechnen();

    if (CanStartEnEV() != 0) {
        // The plant sheets stay filled when the heating demand is entered.
        if (HeizwaermeQuelle == 2 && (Anlagenverfahren == 0 || Anlagenverfahren == 1 || Anlagenverfahren == 2 ||
                                      Anlagenverfahren == 7))
            PlantBerechnen();
        return;
    }

    H_T_Phi_S_Berechnen();
    const auto durchgang = [this](bool ohneWRG) {
        H_V_Berechnen(ohneWRG);
        H_Berechnen();
        Q_i_Berechnen();
        Q_S_Berechnen();
        NachtabschaltungBerechnen();
        Q_h_Berechnen();
        Q_W_Berechnen();
        Q_Berechnen();
    };
    // First pass: the ventilation system with its air change and without the heat-recovery
    // credit; the primary energy rests on it.
    const bool ersterDurchgang = NormaleInnentemperatur && Lueftungsanlage != 0;
    if (ersterDurchgang) {
        durchgang(true);
        PlantBerechnen();
        HeizperiodenlaengeBerechnen();
    }
    // Second pass: with the credit, the heating demand that the sheets show.
    durchgang(false);
    HeizperiodenlaengeBerechnen();
    if (!ersterDurchgang) {
        PlantBerechnen();
        e_P_Anzeige = e_P[0];
    } else {
        e_P_Anzeige = Q[0] > 0.001 ? (Q_P[0] - Q_P_Kuehlung) / Q[0] : e_P[0];
    }
    KlimadatenMelden();

    ZulaessigeWerteBerechnen(true);
    Q_S_PFensterBerechnen();
    Q_S_TWDBerechnen();
    Q_S_FassadenBerechnen();

    AnforderungBauteilePruefen();
    AnforderungFensterPruefen();
    AnforderungFassadePruefen();
    ErhoehteAnforderungenBerechnen();
}

void TProjekt::PlantBerechnen()
{
    // A plant procedure that computes nothing leaves no stale or zero factor behind.
    e_P[0] = e_P[1] = kNichtBerechnet;
    eP_Bestimmen();
    Q_P_Berechnen();
}

void TProjekt::KlimadatenMelden()
{
    const bool fehlen = NormaleInnentemperatur && GueltigerVerfahrensindex() == 0 && !MonatsbilanzMoeglich();
    // Told once when it arises, not after every edit; a bulk recalculation collects it.
    if (fehlen && !BilanzZusatz.KlimadatenFehlen)
        MessageBox(0,
                   "F\xfcr das Monatsbilanzverfahren fehlen in den Klimadaten die Strahlungs- oder Temperaturwerte. "
                   "Die Ergebnisse der Monatsbilanz sind nicht berechnet; geben Sie eigene Klimadaten ein oder "
                   "w\xe4hlen Sie das vereinfachte Heizperiodenverfahren.",
                   "Energiebilanz", MB_OK | MB_ICONWARNING);
    BilanzZusatz.KlimadatenFehlen = fehlen;
}

void TProjekt::H_T_Phi_S_Berechnen()
{
    for (int b = 0; b < 2; ++b) {
        H_T[b] = H_WB_pauschal[b] = 0.0;
        for (double& h : H_T_Gruppen[b]) h = 0.0;
    }
    BilanzZusatz.H_T_Summe = BilanzZusatz.H_T_ohneArt5 = 0.0;
    Q_S[13] = 0.0;
    for (int m = 0; m <= 12; ++m) Phi_S_Fenster[m] = Q_S_opak[m] = Q_S_TWD[m] = 0.0;
    const double dU_WB[2] = {DeltaU_WB(WBVerfahren), kDeltaU_WB_HP}; // [W/(m2 K)]
    const TMeteorologischeDaten* klima = Klimadaten.get();

    for (TFassade* f : Fassaden) {
        // The facade's sums: UA per balance (H_T), without kind 5 (H_TZusatz), of every
        // component (H_TZusatz2), the windows' heating-period gains (Q_S[1]) and the mean
        // solar heat flow through its windows (Monatswerte).
        f->H_T[0] = f->H_T[1] = f->H_TZusatz = f->H_TZusatz2 = f->Q_S[1] = 0.0;
        for (double& phi : f->Monatswerte) phi = 0.0;
        for (int m = 0; m < 12; ++m) {
            Q_S_opak[m] += f->Q_S_Opak[m];
            Q_S_TWD[m] += f->Q_S_TWD[m];
        }
        Q_S_opak[12] += f->Q_S_Opak[12];
        Q_S_TWD[12] += f->Q_S_TWD[12];

        const double F = Korrekturfaktor(*f); // [-]
        const bool glasvorbau = f->IsGlasvorbau();
        if (glasvorbau) {
            f->SolareGewinneGlasvorbau(PFensterListe, PBauteile, klima);
            for (int m = 0; m < 12; ++m) {
                f->Monatswerte[m] = f->Q_S_Glasvorbau[m];
                Phi_S_Fenster[m] += f->Q_S_Glasvorbau[m];
                Phi_S_Fenster[12] += f->Q_S_Glasvorbau[m];
            }
        }
        const bool ohneWB = OhneWaermebruecken(*f);

        for (const TTypNummer& e : f->PlatzierungListe) {
            if (e.IstFenster()) {
                TPFenster* w = PFensterMitNummer(e.Nummer);
                if (!w || !w->RFenster) continue; // an orphan takes part in no computation
                if (!w->F_xEigen) {
                    w->F_x[0] = f->Fassadentyp == FassadeAussenluft ? 1.0 : F;
                    w->F_x[1] = 1.0;
                }
                w->EnEV(WelcherNachweisEnEV(), WelchesVerfahren(), NormaleInnentemperatur != 0, OrientierungWest != 0,
                        MinFugenklasse, BestandSpezifisch != 0, SpezWaermeverlust, FesteFaktoren != 0);
                const double A_w = w->GesamtNettoFlaeche;                    // [m2]
                const double U = w->RFenster->U_wBW + w->DeltaU_Psi;        // [W/(m2 K)]
                for (int b = 0; b < 2; ++b) {
                    w->H_T[b] = U * w->F_x[b] * A_w;
                    w->H_WB[b] = ohneWB ? 0.0 : A_w * dU_WB[b];
                    H_WB_pauschal[b] += w->H_WB[b];
                    f->H_T[b] += w->H_T[b];
                    H_T[b] += w->H_T[b];
                    H_T_Gruppen[b][1] += w->H_T[b];
                }
                BilanzZusatz.H_T_ohneArt5 += w->H_T[0];
                BilanzZusatz.H_T_Summe += w->H_T[0];
                f->H_TZusatz += w->H_T[0];
                f->H_TZusatz2 += w->H_T[0];
                f->Q_S[1] += w->Q_SVereinfacht;
                Q_S[13] += w->Q_SVereinfacht;
                if (!glasvorbau)
                    for (int m = 0; m < 12; ++m) {
                        const double phi = w->Anzahl * w->A_Eff * w->I_S(klima, m); // [W]
                        f->Monatswerte[m] += phi;
                        Phi_S_Fenster[m] += phi;
                        Phi_S_Fenster[12] += phi;
                    }
                continue;
            }
            TPBauteil* p = PBauteilMitNummer(PBauteile, e.Nummer);
            if (!p || !p->RBauteil) continue;
            const TRBauteil& t = *p->RBauteil;
            p->F_xSetzen();
            if (!p->F_xEigen) {
                if (f->Fassadentyp == FassadeNachbargebaeude) {
                    p->F_x[0] = p->F_x[1] = F;
                } else if (glasvorbau) {
                    p->F_x[0] = F;
                } else if (f->Fassadentyp == FassadeUnbeheizt && (f->Unbeheiztart == 0 || f->Unbeheiztart == 1)) {
                    if (!(t.Bauteilart == BauteilartDecke && t.Deckenart == DeckeUnterDachraum)) p->F_x[0] = F;
                } else if (f->Fassadentyp == FassadeErdreich) {
                    p->F_x[1] = 0.6;
                    p->F_x[0] = f->F_xErdberuehrteBTSetzen(p, NormaleInnentemperatur != 0, PBauteile);
                }
            }
            const double A = p->NettoFlaeche; // [m2]
            for (int b = 0; b < 2; ++b) {
                p->H_T[b] = p->F_x[b] * A * t.k_Wert + (t.BereichMarkiert ? p->H_Zusatz[b] : 0.0);
                p->H_WB[b] = ohneWB ? 0.0 : A * dU_WB[b];
                H_WB_pauschal[b] += p->H_WB[b];
                f->H_T[b] += p->H_T[b];
                H_T[b] += p->H_T[b];
                // A loss group outside the table (a damaged file) is left out of the groups.
                if (t.Verlustkategorie >= 0 && t.Verlustkategorie < 8) H_T_Gruppen[b][t.Verlustkategorie] += p->H_T[b];
            }
            BilanzZusatz.H_T_Summe += p->H_T[0];
            f->H_TZusatz2 += p->H_T[0];
            if (t.Bauteilart != BauteilartErdberuehrt) {
                BilanzZusatz.H_T_ohneArt5 += p->H_T[0];
                f->H_TZusatz += p->H_T[0];
            }
        }
    }

    for (int b = 0; b < 2; ++b) H_T_ohneWB[b] = H_T[b];
    H_WB[0] = WBVerfahren == 3 ? H_WB_Detail1 : WBVerfahren == 4 ? H_WB_Detail2 : H_WB_pauschal[0];
    H_WB[1] = H_WB_pauschal[1];
    const double A = Fensterflaeche + Bauteilflaeche; // envelope area [m2]
    for (int b = 0; b < 2; ++b) {
        H_T[b] += H_WB[b];
        H_T_Gruppen[b][6] = H_WB[b];
        H_T_Zuschlag[b] = (Dachgauben ? ZuschlagA_Anzahl * 20.0 : 0.0) + (Kellerabgaenge ? KellerabgaengeAnzahl * 50.0 : 0.0);
        H_T[b] += H_T_Zuschlag[b];
        if (ZuschlagFuenfProzent) {
            const double fuenf = 0.05 * H_T[b]; // [W/K]
            H_T[b] += fuenf;
            H_T_Zuschlag[b] += fuenf;
        }
        H_T_Gruppen[b][7] = H_T_Zuschlag[b];
        HTStrich[b] = A > 0.0 ? H_T[b] / A : 0.0;
    }
}

void TProjekt::H_V_Berechnen(bool ohneWRG)
{
    Q_WRG = 0.0;
    if (!NormaleInnentemperatur) {
        H_V[0] = H_V[1] = 0.0;
        return;
    }
    if (!V_LuftEingegeben) V = std::max(0.0, V_e * (BisDreiGeschosse ? 0.76 : 0.8));
    else V = std::max(V_Luft, 10.0);

    H_V[1] = (Dichtheitsnachweis ? 0.163 : 0.19) * V_e;
    if (BestandSpezifisch && ErhoehterLuftwechsel) H_V[1] = 0.27 * V_e;
    const double n_Basis = Grundluftwechsel(); // [1/h]
    const bool zaehlt = AnlageZaehlt(*this);
    const double s = Anteil_LA; // [%]

    if (ohneWRG) {
        H_V[0] = BilanzLuftwechsel(n_Basis) * kLuftWaerme * V; // n itself is not stored here
        return;
    }
    double nBilanz = n_Basis; // [1/h]
    if (Lueftungsanlage != 0) {
        nBilanz = LA_BedingungA ? 0.6 : 0.7;
        if (zaehlt) {
            const double n_sys = Lueftungsanlage == 1 ? 0.55 : Lueftungsanlage == 2 ? 0.6 : 0.7;
            nBilanz = (s * n_sys + (100.0 - s) * n_Basis) / 100.0;
            if (eta_WRG_Angabe > 0.0) {
                if (Lueftungsanlage == 2)
                    nBilanz = (s * ((1.0 - eta_WRG) * 0.4 + 0.2) + (100.0 - s) * n_Basis) / 100.0;
                Theta_i = BilanzInnentemperatur();
                // Degree days of January to March and October to December [Kd].
                double gradtage = 0.0;
                for (int m : {0, 1, 2, 9, 10, 11}) gradtage += kMonatstage[m] * (Theta_i - AussenTemperatur(m));
                Q_WRG = gradtage * 0.01 * 0.4 * eta_WRG * s * V * kLuftWaerme * kKWhJeWKTag;
            }
        }
    }
    n = nBilanz;
    H_V[0] = n * kLuftWaerme * V;
}

void TProjekt::H_Berechnen()
{
    for (int b = 0; b < 2; ++b) H[b] = H_T[b] + H_V[b];
    A_N_Berechnen();
    SpezWaermeverlust = A_N > 0.01 ? (H_T[1] + H_V[1]) / A_N : 0.0;
    // The windows' heating-period gains depend on the specific heat loss.
    if (VereinfachtesVerfahren) H_T_Phi_S_Berechnen();
}

void TProjekt::Q_i_Berechnen()
{
    A_N = -1.0;
    if (!NormaleInnentemperatur) {
        for (int m = 0; m < 14; ++m) Q_i[m] = Q_i_genutzt[m] = 0.0;
        q_i_A_N = 0.0;
        return;
    }
    A_N_Berechnen();
    double q_i = 5.0; // [W/m2]
    if (Nutzung == 1) q_i = 6.0;
    if (Nutzung == 2 && q_i_Eigen) q_i = q_i_Eingabe;
    if (EigeneRandbedingungen) q_i = InterneGewinne;

    double q_HP = 22.0; // [kWh/(m2 a)]
    if (BestandSpezifisch && SpezWaermeverlust >= 2.0) q_HP = SpezWaermeverlust <= 4.0 ? 29.0 : 36.0;
    Q_i[13] = q_HP * A_N;

    q_i_A_N = q_i * A_N;
    Q_i[12] = 0.0;
    for (int m = 0; m < 12; ++m) {
        Q_i[m] = kMonatstage[m] * q_i_A_N * kKWhJeWKTag;
        Q_i[12] += Q_i[m];
    }
}

void TProjekt::Q_S_Berechnen()
{
    Q_S_Fenster[12] = Q_S_Fenster_genutzt[12] = Q_S[12] = Q_S_genutzt[12] = 0.0;
    if (!NormaleInnentemperatur) {
        for (int m = 0; m < 12; ++m) Q_S_Fenster[m] = Q_S_Fenster_genutzt[m] = Q_S[m] = Q_S_genutzt[m] = 0.0;
        return;
    }
    for (int m = 0; m < 12; ++m) {
        Q_S_Fenster[m] = kMonatstage[m] * Phi_S_Fenster[m] * kKWhJeWKTag;
        Q_S[m] = Q_S_Fenster[m] + Q_S_TWD[m];
        Q_S[12] += Q_S[m];
    }
}

void TProjekt::Q_S_PFensterBerechnen()
{
    const TMeteorologischeDaten* klima = Klimadaten.get();
    for (TPFenster* w : PFensterListe) {
        const TFassade* f = FassadeMitNummer(w->FassadeNummer);
        double faktor = w->A_Eff; // one window behind no sunspace [m2]
        if (f && f->IsGlasvorbau()) {
            if (!w->RFenster) continue;
            faktor = w->GesamtNettoFlaeche * w->F_C * w->RFenster->F_F * w->F_W * w->RFenster->Verglasung.g *
                     f->Glasvorbau_g * f->GlasvorbauF_S * (1.0 - f->GlasvorbauRahmenanteil / 100.0) * 0.9 *
                     f->GlasvorbauF_C;
        }
        double q = 0.0; // [kWh/a]
        for (int m = 0; m < 12; ++m) q += kMonatstage[m] * w->I_S(klima, m) * eta[m] * kKWhJeWKTag * faktor;
        w->Q_SMonat = q;
    }
}

void TProjekt::Q_S_TWDBerechnen()
{
    for (TPBauteil* p : PBauteile) {
        double q = 0.0; // [kWh/a]
        for (int m = 0; m < 12; ++m) q += p->Q_S_TWD[m] * eta[m];
        p->Q_S_TWD[12] = q;
    }
}

void TProjekt::Q_S_FassadenBerechnen()
{
    for (TFassade* f : Fassaden) {
        f->Q_S[0] = 0.0;
        if (!NormaleInnentemperatur) continue;
        for (int m = 0; m < 12; ++m)
            f->Q_S[0] += kMonatstage[m] * f->Monatswerte[m] * kKWhJeWKTag * eta[m] + f->Q_S_TWD[m] * eta[m];
    }
}
