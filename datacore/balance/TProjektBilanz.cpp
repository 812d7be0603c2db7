// The energy balance of a variant: the driver EnEV with its two passes, and the heat
// transfer coefficients and gains that the heating demand (TProjektHeizwaerme.cpp)
// consumes. Every quantity is computed for both balances side by side: 0 the monthly
// balance after DIN V 4108-6, 1 the simplified heating-period procedure.

#include "balance/TEnergiebilanz.h"

#include "balance/BilanzKonstanten.h"
#include "balance/TAnforderungspruefung.h"
#include "balance/TAnlagenberechnung.h"
#include "model/THuellErgebnis.h"
#include "model/TNachweispruefung.h"
#include "model/TNachweiswahl.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRFenster.h"
#include "normtables/TMeteorologischeDaten.h"
#include "normtables/TNormdaten.h"
#include "win/MessageBox.h"

#include <cmath>
#include <string>
#include <utility>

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

double TEnergiebilanz::AussenTemperatur(int monat) const
{
    if (!v.Klimadaten || monat < 0 || monat > 11) return kNichtBerechnet;
    return v.Klimadaten->Temperatur[monat];
}

bool TEnergiebilanz::MonatsbilanzMoeglich() const
{
    return v.Klimadaten && v.Klimadaten->StrahlungVorhanden && v.Klimadaten->TemperaturVorhanden;
}

double TEnergiebilanz::BilanzInnentemperatur() const { return v.EigeneRandbedingungen ? v.Innentemperatur : 19.0; }

double TEnergiebilanz::Grundluftwechsel() const
{
    double n_Basis = v.Dichtheitsnachweis ? 0.6 : 0.7; // [1/h]
    if (v.Bestandsgebaeude != 0 && v.ErhoehterLuftwechsel) n_Basis = 1.0;
    if (v.EigeneRandbedingungen) n_Basis = v.Luftwechsel;
    return n_Basis;
}

double TEnergiebilanz::BilanzLuftwechsel(double n_Basis) const
{
    if (!AnlageZaehlt(v)) return n_Basis;
    const double s = v.Anteil_LA; // [%]
    const double n_sys = v.Lueftungsanlage == 1 ? 0.55 : v.Lueftungsanlage == 2 ? 0.6 : n_Basis;
    return (s * n_sys + (100.0 - s) * n_Basis) / 100.0;
}

TBilanzErgebnis TEnergiebilanz::Berechnen()
{
    Laufen();
    return BilanzErgebnis(v);
}

void TEnergiebilanz::Laufen()
{
    v.EnEVErfuellt = v.NachweisErfuellt = 1;
    v.BilanzZusatz.FehlendeTabellen.clear();
    v.BilanzZusatz.Tabellenbereiche.clear();
    v.BilanzZusatz.Anlagenmaengel.clear();
    v.Vorhangfassaden = v.Fugendurchlaessigkeit = v.MindestwaermeschutzRollladenkasten = NachweisEntfaellt;
    v.Wert147[0] = v.Wert147[1] = 0;
    v.Mindestwaermeschutz = v.Bauteilanforderungen = v.ZaFugendurchlaessigkeit = NachweisEntfaellt;
    UmfassungsflaecheBerechnen(v);
    // The procedure is decided from this run's A_N (a small building may not take the
    // simplified one), never from one an earlier run or a damaged file left; it is the A_N
    // the internal gains compute below.
    if (v.NormaleInnentemperatur) A_N_Berechnen(v);
    TNachweispruefung pruefung(v);
    pruefung.IstVereinfachtesVerfahrenMoeglich();
    pruefung.SommerlicherWaermeschutzNachDIN();
    if (WelchesVerfahren(v) == VerfahrenBauteile) v.Bauteilanforderungen = NachweisErfuellt;
    for (int b = 0; b < 2; ++b) v.PruefungQP[b] = v.PruefungHT[b] = v.PruefungGesamt[b] = NachweisEntfaellt;
    pruefung.ZusatzanforderungenBerechnen();
    pruefung.ZusatzInfosSetzen();
    v.Ausweisschalter2 = v.Bestandsgebaeude == 1 &&
            ((v.BestandMassnahme == 1 && v.ErweiterungUeber50) ||
             (v.BestandMassnahme == 0 && v.MehrAlsZweiErneuerungen && v.KesselAustausch))
        ? 1
        : 0;
    pruefung.MinFugenklasseBerechnen();

    if (CanStartEnEV(v) != StartBereit) {
        // The plant sheets stay filled when the heating demand is entered.
        if (v.HeizwaermeQuelle == 2 &&
            (v.Anlagenverfahren == 0 || v.Anlagenverfahren == 1 || v.Anlagenverfahren == 2 || v.Anlagenverfahren == 7))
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
    const bool ersterDurchgang = v.NormaleInnentemperatur && v.Lueftungsanlage != 0;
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
        v.e_P_Anzeige = v.e_P[0];
    } else {
        v.e_P_Anzeige = v.Q[0] > 0.001 ? (v.Q_P[0] - v.Q_P_Kuehlung) / v.Q[0] : v.e_P[0];
    }
    KlimadatenMelden();

    TAnforderungspruefung anforderungen(v);
    anforderungen.ZulaessigeWerteBerechnen(true);
    Q_S_PFensterBerechnen();
    Q_S_TWDBerechnen();
    Q_S_FassadenBerechnen();

    pruefung.AnforderungBauteilePruefen();
    pruefung.AnforderungFensterPruefen();
    pruefung.AnforderungFassadePruefen();
    anforderungen.ErhoehteAnforderungenBerechnen();
}

void TEnergiebilanz::PlantBerechnen()
{
    // A plant procedure that computes nothing leaves no stale or zero factor behind.
    v.e_P[0] = v.e_P[1] = kNichtBerechnet;
    v.BilanzZusatz.Anlagenmaengel.clear();
    // The tables it lacks, so that the windows and pages can name them.
    TNormAufzeichnung fehlend;
    TAnlagenberechnung anlage(v);
    anlage.eP_Bestimmen();
    anlage.Q_P_Berechnen();
    v.BilanzZusatz.FehlendeTabellen = std::move(fehlend.Tabellen);
    v.BilanzZusatz.Tabellenbereiche.clear();
    for (const TNormAufzeichnung::Bereich& b : fehlend.Bereiche)
        v.BilanzZusatz.Tabellenbereiche.push_back({b.Tabelle, b.Zeilenachse, b.Wert, b.Von, b.Bis});
}

void TEnergiebilanz::KlimadatenMelden()
{
    const bool fehlen = v.NormaleInnentemperatur && v.GueltigerVerfahrensindex() == 0 && !MonatsbilanzMoeglich();
    // Told once when it arises, not after every edit; a bulk recalculation collects it.
    if (fehlen && !v.BilanzZusatz.KlimadatenFehlen) {
        const TMeteorologischeDaten* k = v.Klimadaten.get();
        const bool strahlung = k && k->StrahlungVorhanden, temperatur = k && k->TemperaturVorhanden;
        std::string text;
        // A simplified procedure chosen that the variant cannot take is named first, so that the
        // monthly balance's data are not asked for without a reason.
        if (v.VereinfachtesVerfahrenGewuenscht && !v.VereinfachtesVerfahrenMoeglich)
            text = "Das gew\xe4hlte vereinfachte Heizperiodenverfahren ist f\xfcr diese Variante nicht zul\xe4ssig; "
                   "sie wird nach dem Monatsbilanzverfahren berechnet. ";
        text += "F\xfcr das Monatsbilanzverfahren fehlen in den Klimadaten ";
        if (!k) text += "die Strahlungs- und Temperaturwerte";
        else if (!strahlung && !temperatur)
            text += "die Strahlungswerte (Datensatz " + std::to_string(k->Strahlungsdatensatz) +
                    ") und die Temperaturwerte (Datensatz " + std::to_string(k->Temperaturdatensatz) + ")";
        else if (!strahlung)
            text += "die Strahlungswerte (Datensatz " + std::to_string(k->Strahlungsdatensatz) + ")";
        else
            text += "die Temperaturwerte (Datensatz " + std::to_string(k->Temperaturdatensatz) + ")";
        text += ". Die Ergebnisse der Monatsbilanz sind nicht berechnet; geben Sie eigene Klimadaten ein";
        // The simplified procedure needs no irradiance table; it is offered only where the
        // variant may take it.
        if (v.VereinfachtesVerfahrenMoeglich)
            text += " oder w\xe4hlen Sie in den Projekteinstellungen (Schritt \"Verordnung\") das vereinfachte "
                    "Heizperiodenverfahren";
        text += ".";
        MessageBox(0, text.c_str(), "Energiebilanz", MB_OK | MB_ICONWARNING);
    }
    v.BilanzZusatz.KlimadatenFehlen = fehlen;
}

void TEnergiebilanz::H_T_Phi_S_Berechnen()
{
    for (int b = 0; b < 2; ++b) {
        v.H_T[b] = v.H_WB_pauschal[b] = 0.0;
        for (double& h : v.H_T_Gruppen[b]) h = 0.0;
    }
    v.BilanzZusatz.H_T_Summe = v.BilanzZusatz.H_T_ohneArt5 = 0.0;
    v.Q_S[13] = 0.0;
    for (int m = 0; m <= 12; ++m) v.Phi_S_Fenster[m] = v.Q_S_opak[m] = v.Q_S_TWD[m] = 0.0;
    const double dU_WB[2] = {DeltaU_WB(v.WBVerfahren), kDeltaU_WB_HP}; // [W/(m2 K)]
    const TMeteorologischeDaten* klima = v.Klimadaten.get();

    for (TFassade* f : v.Fassaden) {
        // The facade's sums: UA per balance (H_T), without kind 5 (H_TZusatz), of every
        // component (H_TZusatz2), the windows' heating-period gains (Q_S[1]) and the mean
        // solar heat flow through its windows (Monatswerte).
        f->H_T[0] = f->H_T[1] = f->H_TZusatz = f->H_TZusatz2 = f->Q_S[1] = 0.0;
        for (double& phi : f->Monatswerte) phi = 0.0;
        for (int m = 0; m < 12; ++m) {
            v.Q_S_opak[m] += f->Q_S_Opak[m];
            v.Q_S_TWD[m] += f->Q_S_TWD[m];
        }
        v.Q_S_opak[12] += f->Q_S_Opak[12];
        v.Q_S_TWD[12] += f->Q_S_TWD[12];

        const double F = Korrekturfaktor(*f); // [-]
        const bool glasvorbau = f->IsGlasvorbau();
        if (glasvorbau) {
            f->SolareGewinneGlasvorbau(v.PFensterListe, v.PBauteile, klima);
            for (int m = 0; m < 12; ++m) {
                f->Monatswerte[m] = f->Q_S_Glasvorbau[m];
                v.Phi_S_Fenster[m] += f->Q_S_Glasvorbau[m];
                v.Phi_S_Fenster[12] += f->Q_S_Glasvorbau[m];
            }
        }
        const bool ohneWB = OhneWaermebruecken(*f);

        for (const TTypNummer& e : f->PlatzierungListe) {
            if (e.IstFenster()) {
                TPFenster* w = v.PFensterMitNummer(e.Nummer);
                if (!w || !w->RFenster) continue; // an orphan takes part in no computation
                if (!w->F_xEigen) {
                    w->F_x[0] = f->Fassadentyp == FassadeAussenluft ? 1.0 : F;
                    w->F_x[1] = 1.0;
                }
                w->EnEV(WelcherNachweisEnEV(v), WelchesVerfahren(v), v.NormaleInnentemperatur != 0,
                        v.OrientierungWest != 0, v.MinFugenklasse, v.BestandSpezifisch != 0, v.SpezWaermeverlust,
                        v.FesteFaktoren != 0);
                const double A_w = w->GesamtNettoFlaeche;                    // [m2]
                const double U = w->RFenster->U_wBW + w->DeltaU_Psi;        // [W/(m2 K)]
                for (int b = 0; b < 2; ++b) {
                    w->H_T[b] = U * w->F_x[b] * A_w;
                    w->H_WB[b] = ohneWB ? 0.0 : A_w * dU_WB[b];
                    v.H_WB_pauschal[b] += w->H_WB[b];
                    f->H_T[b] += w->H_T[b];
                    v.H_T[b] += w->H_T[b];
                    v.H_T_Gruppen[b][1] += w->H_T[b];
                }
                v.BilanzZusatz.H_T_ohneArt5 += w->H_T[0];
                v.BilanzZusatz.H_T_Summe += w->H_T[0];
                f->H_TZusatz += w->H_T[0];
                f->H_TZusatz2 += w->H_T[0];
                f->Q_S[1] += w->Q_SVereinfacht;
                v.Q_S[13] += w->Q_SVereinfacht;
                if (!glasvorbau)
                    for (int m = 0; m < 12; ++m) {
                        const double phi = w->Anzahl * w->A_Eff * w->I_S(klima, m); // [W]
                        f->Monatswerte[m] += phi;
                        v.Phi_S_Fenster[m] += phi;
                        v.Phi_S_Fenster[12] += phi;
                    }
                continue;
            }
            TPBauteil* p = PBauteilMitNummer(v.PBauteile, e.Nummer);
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
                    p->F_x[0] = f->F_xErdberuehrteBTSetzen(p, v.NormaleInnentemperatur != 0, v.PBauteile);
                }
            }
            const double A = p->NettoFlaeche; // [m2]
            for (int b = 0; b < 2; ++b) {
                p->H_T[b] = p->F_x[b] * A * t.k_Wert + (t.BereichMarkiert ? p->H_Zusatz[b] : 0.0);
                p->H_WB[b] = ohneWB ? 0.0 : A * dU_WB[b];
                v.H_WB_pauschal[b] += p->H_WB[b];
                f->H_T[b] += p->H_T[b];
                v.H_T[b] += p->H_T[b];
                // A loss group outside the table (a damaged file) is left out of the groups.
                if (t.Verlustkategorie >= 0 && t.Verlustkategorie < 8)
                    v.H_T_Gruppen[b][t.Verlustkategorie] += p->H_T[b];
            }
            v.BilanzZusatz.H_T_Summe += p->H_T[0];
            f->H_TZusatz2 += p->H_T[0];
            if (t.Bauteilart != BauteilartErdberuehrt) {
                v.BilanzZusatz.H_T_ohneArt5 += p->H_T[0];
                f->H_TZusatz += p->H_T[0];
            }
        }
    }

    for (int b = 0; b < 2; ++b) v.H_T_ohneWB[b] = v.H_T[b];
    v.H_WB[0] = v.WBVerfahren == 3 ? v.H_WB_Detail1 : v.WBVerfahren == 4 ? v.H_WB_Detail2 : v.H_WB_pauschal[0];
    v.H_WB[1] = v.H_WB_pauschal[1];
    const double A = v.Fensterflaeche + v.Bauteilflaeche; // envelope area [m2]
    for (int b = 0; b < 2; ++b) {
        v.H_T[b] += v.H_WB[b];
        v.H_T_Gruppen[b][6] = v.H_WB[b];
        v.H_T_Zuschlag[b] =
            (v.Dachgauben ? v.ZuschlagA_Anzahl * 20.0 : 0.0) + (v.Kellerabgaenge ? v.KellerabgaengeAnzahl * 50.0 : 0.0);
        v.H_T[b] += v.H_T_Zuschlag[b];
        if (v.ZuschlagFuenfProzent) {
            const double fuenf = 0.05 * v.H_T[b]; // [W/K]
            v.H_T[b] += fuenf;
            v.H_T_Zuschlag[b] += fuenf;
        }
        v.H_T_Gruppen[b][7] = v.H_T_Zuschlag[b];
        v.HTStrich[b] = A > 0.0 ? v.H_T[b] / A : 0.0;
    }
}

void TEnergiebilanz::H_V_Berechnen(bool ohneWRG)
{
    v.Q_WRG = 0.0;
    if (!v.NormaleInnentemperatur) {
        v.H_V[0] = v.H_V[1] = 0.0;
        return;
    }
    if (!v.V_LuftEingegeben) v.V = std::max(0.0, v.V_e * (v.BisDreiGeschosse ? 0.76 : 0.8));
    else v.V = std::max(v.V_Luft, 10.0);

    v.H_V[1] = (v.Dichtheitsnachweis ? 0.163 : 0.19) * v.V_e;
    if (v.BestandSpezifisch && v.ErhoehterLuftwechsel) v.H_V[1] = 0.27 * v.V_e;
    const double n_Basis = Grundluftwechsel(); // [1/h]
    const bool zaehlt = AnlageZaehlt(v);
    const double s = v.Anteil_LA; // [%]

    if (ohneWRG) {
        v.H_V[0] = BilanzLuftwechsel(n_Basis) * kLuftWaerme * v.V; // n itself is not stored here
        return;
    }
    double nBilanz = n_Basis; // [1/h]
    if (v.Lueftungsanlage != 0) {
        nBilanz = v.LA_BedingungA ? 0.6 : 0.7;
        if (zaehlt) {
            const double n_sys = v.Lueftungsanlage == 1 ? 0.55 : v.Lueftungsanlage == 2 ? 0.6 : 0.7;
            nBilanz = (s * n_sys + (100.0 - s) * n_Basis) / 100.0;
            if (v.eta_WRG_Angabe > 0.0) {
                if (v.Lueftungsanlage == 2)
                    nBilanz = (s * ((1.0 - v.eta_WRG) * 0.4 + 0.2) + (100.0 - s) * n_Basis) / 100.0;
                v.Theta_i = BilanzInnentemperatur();
                // Degree days of January to March and October to December [Kd].
                double gradtage = 0.0;
                for (int m : {0, 1, 2, 9, 10, 11}) gradtage += kMonatstage[m] * (v.Theta_i - AussenTemperatur(m));
                v.Q_WRG = gradtage * 0.01 * 0.4 * v.eta_WRG * s * v.V * kLuftWaerme * kKWhJeWKTag;
            }
        }
    }
    v.n = nBilanz;
    v.H_V[0] = v.n * kLuftWaerme * v.V;
}

void TEnergiebilanz::H_Berechnen()
{
    for (int b = 0; b < 2; ++b) v.H[b] = v.H_T[b] + v.H_V[b];
    A_N_Berechnen(v);
    v.SpezWaermeverlust = v.A_N > 0.01 ? (v.H_T[1] + v.H_V[1]) / v.A_N : 0.0;
    // The windows' heating-period gains depend on the specific heat loss.
    if (v.VereinfachtesVerfahren) H_T_Phi_S_Berechnen();
}

void TEnergiebilanz::Q_i_Berechnen()
{
    v.A_N = -1.0;
    if (!v.NormaleInnentemperatur) {
        for (int m = 0; m < 14; ++m) v.Q_i[m] = v.Q_i_genutzt[m] = 0.0;
        v.q_i_A_N = 0.0;
        return;
    }
    A_N_Berechnen(v);
    double q_i = 5.0; // [W/m2]
    if (v.Nutzung == 1) q_i = 6.0;
    if (v.Nutzung == 2 && v.q_i_Eigen) q_i = v.q_i_Eingabe;
    if (v.EigeneRandbedingungen) q_i = v.InterneGewinne;

    double q_HP = 22.0; // [kWh/(m2 a)]
    if (v.BestandSpezifisch && v.SpezWaermeverlust >= 2.0) q_HP = v.SpezWaermeverlust <= 4.0 ? 29.0 : 36.0;
    v.Q_i[13] = q_HP * v.A_N;

    v.q_i_A_N = q_i * v.A_N;
    v.Q_i[12] = 0.0;
    for (int m = 0; m < 12; ++m) {
        v.Q_i[m] = kMonatstage[m] * v.q_i_A_N * kKWhJeWKTag;
        v.Q_i[12] += v.Q_i[m];
    }
}

void TEnergiebilanz::Q_S_Berechnen()
{
    v.Q_S_Fenster[12] = v.Q_S_Fenster_genutzt[12] = v.Q_S[12] = v.Q_S_genutzt[12] = 0.0;
    if (!v.NormaleInnentemperatur) {
        for (int m = 0; m < 12; ++m) v.Q_S_Fenster[m] = v.Q_S_Fenster_genutzt[m] = v.Q_S[m] = v.Q_S_genutzt[m] = 0.0;
        return;
    }
    for (int m = 0; m < 12; ++m) {
        v.Q_S_Fenster[m] = kMonatstage[m] * v.Phi_S_Fenster[m] * kKWhJeWKTag;
        v.Q_S[m] = v.Q_S_Fenster[m] + v.Q_S_TWD[m];
        v.Q_S[12] += v.Q_S[m];
    }
}

void TEnergiebilanz::Q_S_PFensterBerechnen()
{
    const TMeteorologischeDaten* klima = v.Klimadaten.get();
    for (TPFenster* w : v.PFensterListe) {
        const TFassade* f = v.FassadeMitNummer(w->FassadeNummer);
        double faktor = w->A_Eff; // one window behind no sunspace [m2]
        if (f && f->IsGlasvorbau()) {
            if (!w->RFenster) continue;
            faktor = w->GesamtNettoFlaeche * w->F_C * w->RFenster->F_F * w->F_W * w->RFenster->Verglasung.g *
                     f->Glasvorbau_g * f->GlasvorbauF_S * (1.0 - f->GlasvorbauRahmenanteil / 100.0) * 0.9 *
                     f->GlasvorbauF_C;
        }
        double q = 0.0; // [kWh/a]
        for (int m = 0; m < 12; ++m) q += kMonatstage[m] * w->I_S(klima, m) * v.eta[m] * kKWhJeWKTag * faktor;
        w->Q_SMonat = q;
    }
}

void TEnergiebilanz::Q_S_TWDBerechnen()
{
    for (TPBauteil* p : v.PBauteile) {
        double q = 0.0; // [kWh/a]
        for (int m = 0; m < 12; ++m) q += p->Q_S_TWD[m] * v.eta[m];
        p->Q_S_TWD[12] = q;
    }
}

void TEnergiebilanz::Q_S_FassadenBerechnen()
{
    for (TFassade* f : v.Fassaden) {
        f->Q_S[0] = 0.0;
        if (!v.NormaleInnentemperatur) continue;
        for (int m = 0; m < 12; ++m)
            f->Q_S[0] += kMonatstage[m] * f->Monatswerte[m] * kKWhJeWKTag * v.eta[m] + f->Q_S_TWD[m] * v.eta[m];
    }
}

TBilanzErgebnis ProjektNeuBerechnen(TProjekt& variante)
{
    variante.ModellNeuBerechnen();
    return TEnergiebilanz(variante).Berechnen();
}

namespace
{

// The data model's operations that recompute (reading a variant, placing, deleting,
// importing) run the balance through this seam.
[[maybe_unused]] const bool bilanzEingetragen =
    (TProjekt::BilanzlaufSetzen([](TProjekt& variante) { TEnergiebilanz(variante).Berechnen(); }), true);

} // namespace
