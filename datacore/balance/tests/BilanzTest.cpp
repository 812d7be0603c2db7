// The energy balance of a variant: heat transfer, gains, night set-back, the heating
// demand of the monthly balance (DIN V 4108-6) and of the heating-period procedure, and the
// driver. The monthly balance runs on a climate of the test's own (every irradiance row and
// the temperatures set in the variant's own climate inputs); the heating-period balance on
// the sample project of the program folder. Expected figures are worked out here from the
// buildings' own areas, U-values and factors.

#include "balance/TAnforderungsErgebnis.h"
#include "balance/TEnergiebilanz.h"
#include "model/TGesamtProjekt.h"
#include "model/TNachweiswahl.h"
#include "model/THuellErgebnis.h"
#include "model/TPFenster.h"
#include "model/TRFenster.h"
#include "model/TSWRaum.h"
#include "normtables/TMeteorologischeDaten.h"
#include "support/Projektbau.h"
#include "toolbelt/QVRSprintf.h"
#include "win/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace pb = projektbau;

constexpr int kTage[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// Monthly mean outside temperatures of the fixture [°C] (the reference climate's values).
constexpr double kTemperatur[12] = {-1.3, 0.6, 4.1, 9.5, 12.9, 15.7, 18.0, 18.3, 14.4, 9.1, 4.7, 1.3};
// Irradiance on the south vertical surface (row 3) and on every other row [W/m2].
constexpr double kSuedSenkrecht[12] = {60, 90, 110, 120, 115, 110, 115, 120, 115, 95, 60, 45};
constexpr double kSonst = 40.0;

TBaustoff Material(double lambda, double rho)
{
    TBaustoff b;
    image::SetField(b.Name, "Stoff");
    b.Lambda = lambda;
    b.Rohdichte = rho;
    b.SpezWaermekapazitaet = 1000;
    b.MuMin = 1;
    b.MuMax = 1;
    return b;
}

// A south wall of 100 m2 (200 mm of insulation, lambda 0.04) with one window of 4 m x 2.5 m
// (U_w 1.3), a heated volume of 500 m3, the own boundary conditions without night set-back
// (t_NA 0), no opaque gains, and the fixture's own climate.
struct Haus {
    std::unique_ptr<TProjekt> v = std::make_unique<TProjekt>();
    TFassade* sued;
    TPBauteil* wand;
    TPFenster* fenster;

    Haus()
    {
        sued = &pb::Fassade(*v, "Sued", FassadeAussenluft, 0, 90.0, true);
        TRBauteil& typ = pb::Bauteil(*v, "Wand", BauteilartAussenwand, 0, 0.13,
                                     {pb::Bereich(100, {pb::Schicht(Material(0.04, 30), 200)})});
        wand = &pb::Platzieren(*v, typ, *sued, "Wand", 100.0);
        fenster = &pb::Fenster(*v, pb::Fenstertyp(*v, "Fenster", 1.3), *wand, *sued, "F", 4.0, 2.5);
        pb::Volumen(*v, "Haus", 500.0);
        Volumenberechnung(*v);
        v->EigeneRandbedingungen = 1;
        v->Nachtabschaltung = 0.0;
        v->SolareGewinneOpakerBauteile = 0;
        v->TransparenteDaemmung = 0;
        Klima(kTemperatur);
    }

    void Klima(const double (&temperatur)[12])
    {
        double summe = 0.0;
        for (int m = 0; m < 12; ++m) summe += temperatur[m] * kTage[m];
        for (int m = 0; m < 12; ++m) v->EigeneTemperaturen[m] = temperatur[m];
        v->EigeneTemperaturen[12] = summe / 365.0;
        for (int r = 0; r < 33; ++r)
            for (int m = 0; m < 13; ++m) v->EigeneStrahlung[r][m] = r == 3 && m < 12 ? kSuedSenkrecht[m] : kSonst;
        v->Abweichung1 = TMeteorologischeDaten::EigeneStrahlung;
        v->Abweichung2 = TMeteorologischeDaten::EigeneTemperatur;
        v->Klimadaten = std::make_unique<TMeteorologischeDaten>(v->Abweichung1, v->Abweichung2, v->EigeneTemperaturen,
                                                                v->EigeneStrahlung);
    }
};

std::vector<uint8_t> Bild(const TProjekt& v)
{
    std::vector<uint8_t> b(image::LayoutVon<TProjekt>::Groesse);
    TProjekt::ImageLayout().Schreiben(v, b.data());
    return b;
}

// Utilisation factor of DIN V 4108-6 for the gain/loss ratio gamma and the exponent a.
double Eta(double gamma, double a)
{
    if (std::fabs(gamma - 1.0) < 1e-5) return a / (a + 1.0);
    return (1.0 - std::pow(gamma, a)) / (1.0 - std::pow(gamma, a + 1.0));
}

} // namespace

// The monthly balance worked out by hand, month by month:
//   H_T = U_wall x 90 m2 + 1.3 x 10 m2 + 0.10 x 100 m2 (lump-sum thermal bridges),
//   H_V = n 0.7 x 0.34 x V (0.8 x 500 m3), Q_l = d x (19 - theta_e) x 0.024 x (H_T + H_V),
//   Q_i = d x 5 W/m2 x A_N (0.32 x 500 m2) x 0.024,
//   Q_S = d x 0.024 x A_eff x I_south, A_eff = A x F_S x F_C x F_F x F_W x g,
//   eta = (1 - gamma^a) / (1 - gamma^(a+1)), gamma = (Q_i + Q_S) / Q_l, a = 1 + 50 x V_e / H / 16,
//   Q_h = sum over the months with Q_l - eta (Q_i + Q_S) >= 0.
TEST(Monatsbilanz, HeatingDemandOfASmallHouseOnItsOwnClimate)
{
    Haus h;
    TProjekt& v = *h.v;
    ProjektNeuBerechnen(v);
    ASSERT_TRUE(TEnergiebilanz(v).MonatsbilanzMoeglich());

    const double U = 1.0 / (0.13 + 0.2 / 0.04 + 0.04); // [W/(m2 K)]
    const double H_T = U * 90.0 + 1.3 * 10.0 + 0.10 * 100.0;
    const double H_V = 0.7 * 0.34 * 0.8 * 500.0;
    const double H = H_T + H_V;
    const TPFenster& w = *h.fenster;
    const TRFenster& typ = *w.RFenster;
    const double F_S = std::min(w.F_h * w.F_o * w.F_f, 0.9);
    const double A_eff = 10.0 * F_S * w.F_CRechenwert * typ.F_F * w.F_W * typ.Verglasung.g; // [m2]
    const double A_N = 0.32 * 500.0;
    const double a = 1.0 + 50.0 * 500.0 / H / 16.0;
    EXPECT_NEAR(v.H_T[0], H_T, 1e-9);
    EXPECT_NEAR(v.H_V[0], H_V, 1e-9);
    EXPECT_NEAR(v.A_N, A_N, 1e-9);
    EXPECT_EQ(v.Q_NA[12], 0.0); // no night set-back hours

    double Q_h = 0.0;
    for (int m = 0; m < 12; ++m) {
        const double Q_l = kTage[m] * (19.0 - kTemperatur[m]) * 0.024 * H;
        const double Q_i = kTage[m] * 5.0 * A_N * 0.024;
        const double Q_S = kTage[m] * 0.024 * A_eff * kSuedSenkrecht[m];
        const double eta = Eta((Q_i + Q_S) / Q_l, a);
        EXPECT_NEAR(v.Q_l[m], Q_l, 1e-6 * Q_l) << m;
        EXPECT_NEAR(v.Q_S[m], Q_S, 1e-9 * Q_S) << m;
        EXPECT_NEAR(v.eta[m], eta, 1e-9) << m;
        const double q = Q_l - eta * (Q_i + Q_S);
        if (q >= 0.0) Q_h += q;
    }
    EXPECT_NEAR(v.Q_h[12], Q_h, 1e-6 * Q_h);
    EXPECT_GT(Q_h, 1000.0);
    EXPECT_NEAR(v.Q_W, 12.5 * A_N, 1e-9);
    EXPECT_NEAR(v.Q[0], Q_h + 12.5 * A_N, 1e-6 * Q_h);
}

// The sample project by the heating-period procedure, from its own placements:
//   H_T = sum F_x x U x A + sum U_w x A_w + 0.05 x (every placement's area), F_x 1.0 for
//   walls and the door, 0.8 for the ceiling under the unheated roof, 0.6 for the slab;
//   H_V = 0.19 x V_e (0.163 with proven airtightness); Q_i = 22 kWh/(m2 a) x A_N;
//   Q_S = sum 0.567 x g x A_w x I_HP x 0.95, I_HP 270 south, 155 east and west, 100 north;
//   Q_h = 66 kKh x (H_T + H_V) - 0.95 x Q_i - Q_S.
TEST(Heizperiodenbilanz, TheSampleProjectFromItsOwnFigures)
{
    const char* ordner = std::getenv("PROGRAM_DIR");
    if (!ordner) GTEST_SKIP() << "PROGRAM_DIR not set";
    TScriptedMessageBoxes boxen;
    TGesamtProjekt g;
    ASSERT_EQ(g.Oeffnen(std::filesystem::path(ordner) / "Beispielhaus.pbt"), 0);
    const TProjekt& v = *g.AktVariante;
    ASSERT_EQ(v.GueltigerVerfahrensindex(), 1);
    EXPECT_EQ(boxen.Anzahl(), 0u); // the heating-period balance needs no irradiance

    double H_T = 0.0, A = 0.0;
    for (const TPBauteil* p : v.PBauteile) {
        const TRBauteil& t = *p->RBauteil;
        double F = 1.0;
        if (t.Bauteilart == BauteilartDecke) F = 0.8;
        if (t.Bauteilart == BauteilartErdberuehrt) F = 0.6;
        H_T += F * t.k_Wert * p->NettoFlaeche;
        A += p->NettoFlaeche;
    }
    double Q_S = 0.0;
    for (const TPFenster* w : v.PFensterListe) {
        H_T += (w->RFenster->U_wBW + w->DeltaU_Psi) * w->GesamtNettoFlaeche;
        A += w->GesamtNettoFlaeche;
        const double I = w->Orientierung == 0 ? 270.0 : w->Orientierung == 7 ? 100.0 : 155.0; // [kWh/m2]
        Q_S += 0.567 * w->RFenster->Verglasung.g * w->GesamtNettoFlaeche * I * 0.95;
    }
    H_T += 0.05 * A;
    const double H_V = (v.Dichtheitsnachweis ? 0.163 : 0.19) * 440.0;
    const double A_N = 0.32 * 440.0;
    const double Q_h = 66.0 * (H_T + H_V) - 0.95 * 22.0 * A_N - Q_S;

    EXPECT_NEAR(v.H_T[1], H_T, 1e-6);
    EXPECT_NEAR(v.H_V[1], H_V, 1e-9);
    EXPECT_NEAR(v.Q_S[13], Q_S, 1e-6);
    EXPECT_NEAR(v.Q_h[13], Q_h, 1e-6);
    EXPECT_NEAR(v.Jahresheizwaermebedarf(), Q_h, 1e-6);
    EXPECT_NEAR(v.SpezWaermeverlust, (H_T + H_V) / A_N, 1e-9);
    // The monthly balance beside it has no irradiance to work with: not computed.
    EXPECT_TRUE(std::isnan(v.Q_h[12]));
}

TEST(Bilanz, TwoCallsInARowGiveTheSameResults)
{
    Haus h;
    TProjekt& v = *h.v;
    v.Lueftungsanlage = 2;
    v.eta_WRG_Angabe = 1.0;
    v.eta_WRG = 0.8;
    v.Kuehlung = 1;
    v.Anteil_Kuehlung = 50.0;
    v.SolareGewinneOpakerBauteile = 1;
    ProjektNeuBerechnen(v);
    const auto erst = Bild(v);
    TEnergiebilanz(v).Berechnen();
    EXPECT_EQ(Bild(v), erst);
    TEnergiebilanz(v).Berechnen();
    EXPECT_EQ(Bild(v), erst);
    // The shown factor relates the primary energy of the first pass to the demand with
    // the heat-recovery credit.
    if (std::isfinite(v.Q_P[0]) && v.Q[0] > 0.001)
        EXPECT_NEAR(v.e_P_Anzeige * v.Q[0] + v.Q_P_Kuehlung, v.Q_P[0], 1e-6 * v.Q_P[0]);
}

// The simplified procedure is decided from the variant's inputs, not from an A_N left by an
// earlier run or a damaged file: a recalculation from a state without A_N gives what the
// next one gives, for a small and for a large building.
TEST(Bilanz, TheProcedureIsDecidedFromTheInputsOfTheRunItself)
{
    for (const double v_e : {100.0, 1000.0}) {
        Haus h;
        TProjekt& v = *h.v;
        v.VereinfachtesVerfahrenGewuenscht = 1;
        v.KleinesGebaeude = 1;
        ProjektNeuBerechnen(v);
        for (TDimVolumen* d : v.Gebaeudevolumen) d->Wert *= v_e / v.V_e;
        v.V_e = v_e;
        v.A_N = 0; // as a file cut before it leaves it
        ProjektNeuBerechnen(v);
        const auto erst = Bild(v);
        const int verfahren = v.Verfahrensindex;
        ProjektNeuBerechnen(v);
        EXPECT_EQ(v.Verfahrensindex, verfahren) << v_e;
        EXPECT_TRUE(Bild(v) == erst) << v_e;
    }
}

// The data model's operations that recompute run the balance above it: a placement copied
// and a facade copied leave the results a full recalculation gives, and the balance's record
// shows them.
TEST(Bilanz, TheModelsOperationsRunTheBalance)
{
    Haus h;
    TProjekt& v = *h.v;
    ProjektNeuBerechnen(v);
    const TBilanzErgebnis vorher = BilanzErgebnis(v);

    ASSERT_NE(v.PBauteilKopieren(h.wand, h.sued, 1), nullptr);
    const TBilanzErgebnis nachKopie = BilanzErgebnis(v);
    EXPECT_DOUBLE_EQ(nachKopie.H_T[0], 2.0 * vorher.H_T[0]);
    EXPECT_GT(nachKopie.Q_h[12], vorher.Q_h[12]);
    EXPECT_EQ(nachKopie.Verfahrensindex, 0);
    std::vector<uint8_t> bild = Bild(v);
    ProjektNeuBerechnen(v);
    EXPECT_EQ(Bild(v), bild);

    ASSERT_NE(v.FassadeKopieren(h.sued), nullptr);
    EXPECT_DOUBLE_EQ(BilanzErgebnis(v).H_T[0], 4.0 * vorher.H_T[0]);
    bild = Bild(v);
    ProjektNeuBerechnen(v);
    EXPECT_EQ(Bild(v), bild);
}

TEST(Bilanz, MonthlyBalanceWithoutIrradianceIsNotComputedAndSaysSoOnce)
{
    Haus h;
    TProjekt& v = *h.v;
    v.Klimadaten = std::make_unique<TMeteorologischeDaten>(0, 0, nullptr, nullptr); // the shipped data set
    ASSERT_FALSE(v.Klimadaten->StrahlungVorhanden);
    TScriptedMessageBoxes boxen;
    ProjektNeuBerechnen(v);
    ASSERT_EQ(v.GueltigerVerfahrensindex(), 0);
    ASSERT_EQ(boxen.Anzahl(), 1u);
    EXPECT_EQ(boxen.Boxen()[0].caption, "Energiebilanz");
    // It names what is missing and, as the variant may take it, the simplified procedure.
    const std::string& text = boxen.Boxen()[0].text;
    EXPECT_NE(text.find("die Strahlungswerte (Datensatz 0)"), std::string::npos) << text;
    EXPECT_NE(text.find("Projekteinstellungen (Schritt \"Verordnung\") das vereinfachte Heizperiodenverfahren"),
              std::string::npos)
        << text;
    EXPECT_TRUE(v.BilanzZusatz.KlimadatenFehlen);
    for (double q : {v.Q_h[12], v.Q_h_ohneWRG[12], v.Q[0], v.eta_Mittel, v.Q_T_Summe[0], v.eta[0], v.Theta_HG_Mittel})
        EXPECT_TRUE(std::isnan(q));
    EXPECT_EQ(v.t_HP, -1.0);
    EXPECT_TRUE(std::isfinite(v.Q_h[13]));
    EXPECT_GT(v.Q_h[13], 0.0);
    TEnergiebilanz(v).Berechnen();
    EXPECT_EQ(boxen.Anzahl(), 1u); // not again after the next edit

    // Own irradiance rows: the balance computes again.
    h.Klima(kTemperatur);
    TEnergiebilanz(v).Berechnen();
    EXPECT_FALSE(v.BilanzZusatz.KlimadatenFehlen);
    EXPECT_GT(v.Q_h[12], 0.0);
}

TEST(Bilanz, TheSimplifiedProcedureIsOfferedOnlyWhereTheVariantMayTakeIt)
{
    // An office building may not take it: the message does not offer it.
    {
        Haus h;
        h.v->Nutzung = 1;
        h.v->Klimadaten = std::make_unique<TMeteorologischeDaten>(0, 0, nullptr, nullptr);
        TScriptedMessageBoxes boxen;
        ProjektNeuBerechnen(*h.v);
        EXPECT_FALSE(VereinfachtesVerfahrenZulaessig(*h.v));
        ASSERT_EQ(boxen.Anzahl(), 1u);
        EXPECT_EQ(boxen.Boxen()[0].text.find("vereinfachte"), std::string::npos) << boxen.Boxen()[0].text;
    }
    // Chosen on a house that may take it: the heating period's figures, and no message.
    Haus h;
    h.v->Klimadaten = std::make_unique<TMeteorologischeDaten>(0, 0, nullptr, nullptr);
    h.v->VereinfachtesVerfahrenGewuenscht = 1;
    TScriptedMessageBoxes boxen;
    ProjektNeuBerechnen(*h.v);
    EXPECT_EQ(boxen.Anzahl(), 0u);
    EXPECT_EQ(h.v->VereinfachtesVerfahren, 1);
    EXPECT_EQ(h.v->GueltigerVerfahrensindex(), 1);
    EXPECT_TRUE(std::isfinite(h.v->Q_h[13]));
    EXPECT_GT(h.v->Q_h[13], 0.0);
}

// The one overall verdict: met or not met as the two overall results say once every
// checked figure is computed; not made when Q_P'' is not computed, when a required summer
// proof has no room, or when the balance cannot start.
TEST(Bilanz, TheOverallVerdictIsNeverMetOverAFigureNotComputed)
{
    // The plant by an entered expenditure factor, which needs no standard table.
    const auto anlage = [](TProjekt& v) {
        v.Anlagenverfahren = 5;
        v.eP_Vorgabe = 1.3;
    };
    {
        Haus h;
        anlage(*h.v);
        h.v->SWNachweisart = 3; // the summer heat protection declared, no rooms needed
        ProjektNeuBerechnen(*h.v);
        const TProjekt& v = *h.v;
        ASSERT_TRUE(std::isfinite(v.QPDoppelStrich[0]));
        EXPECT_EQ(Nachweisurteil(v), v.EnEVErfuellt && v.NachweisErfuellt ? UrteilErfuellt : UrteilNichtErfuellt);
        EXPECT_EQ(AnforderungsErgebnis(v).Urteil, Nachweisurteil(v));
    }
    {
        Haus h; // the monthly balance without irradiance: Q_P'' is not computed
        anlage(*h.v);
        h.v->Klimadaten = std::make_unique<TMeteorologischeDaten>(0, 0, nullptr, nullptr);
        TScriptedMessageBoxes boxen;
        ProjektNeuBerechnen(*h.v);
        ASSERT_FALSE(std::isfinite(h.v->QPDoppelStrich[0]));
        EXPECT_NE(h.v->PruefungQP[0], NachweisErfuellt);
        EXPECT_EQ(Nachweisurteil(*h.v), UrteilNichtGefuehrt);
        // The certificate's carrier rows over that demand are not computed either.
        int zeilen = 0;
        for (int r = 0; r < TProjekt::AusweisZeilen; ++r) {
            if (h.v->Ausweis_Code[r] == TProjekt::TraegerLeer) continue;
            ++zeilen;
            EXPECT_TRUE(std::isnan(h.v->Ausweis_q[r])) << r;
            EXPECT_TRUE(std::isnan(h.v->Ausweis_q_Warmwasser[r])) << r;
        }
        EXPECT_GT(zeilen, 0);
        EXPECT_TRUE(std::isnan(h.v->Ausweis_QP_Summe));
    }
    {
        Haus h; // a required summer proof by rooms without a room is not made, never met
        h.v->EnEVAusgabe = 0;
        h.v->SWNachweisart = 0;
        ProjektNeuBerechnen(*h.v);
        ASSERT_EQ(h.v->SWZuPruefen, 1);
        EXPECT_TRUE(SommerNachweisOhneRaeume(*h.v));
        EXPECT_EQ(h.v->SWErgebnis, NachweisNichtErfuellt);
        EXPECT_EQ(h.v->EnEVErfuellt, 0);
        EXPECT_EQ(Nachweisurteil(*h.v), UrteilNichtGefuehrt);
    }
    {
        Haus h; // a room without any window proves nothing: it is named, not met and not failed
        anlage(*h.v);
        h.v->EnEVAusgabe = 0;
        h.v->SWNachweisart = 0;
        auto* raum = new TSWRaum(true);
        raum->Nummer = 1;
        raum->A_G = 20.0;
        image::SetField(raum->Name, "Kind");
        h.v->SWRaeume2003.Add(raum);
        ProjektNeuBerechnen(*h.v);
        ASSERT_EQ(h.v->SWZuPruefen, 1);
        EXPECT_EQ(raum->S, -1.0);
        const TNachweisbegruendung g = NachweisBegruendung(*h.v);
        EXPECT_EQ(g.Urteil, UrteilNichtGefuehrt);
        EXPECT_EQ(g.Fehlt, std::vector<std::string>{"Sommerlicher W\xe4rmeschutz nicht nachgewiesen: Raum 'Kind' ohne "
                                                     "Fenster (EnEV \xa7" "3 (4))"});
        EXPECT_TRUE(g.NichtErfuellt.empty()) << ::testing::PrintToString(g.NichtErfuellt);
    }
    {
        TProjekt leer; // nothing placed: the balance cannot start
        ProjektNeuBerechnen(leer);
        EXPECT_EQ(Nachweisurteil(leer), UrteilNichtGefuehrt);
    }
}

// One verdict rule, computed: a failed requirement decides "not met" whatever is missing and
// is named; "not made" only when nothing failed and something is missing, naming what; "met"
// only when every requirement is made and met.
TEST(Bilanz, TheVerdictRuleOverMetFailedAndMissing)
{
    const std::string qp = "Jahres-Prim\xe4renergiebedarf QP''";
    const std::string sommer = "Sommerlicher W\xe4rmeschutz nicht nachgewiesen: kein Raum definiert (EnEV \xa7" "3 (4))";
    const struct {
        const char* was;
        double eP;          // the entered expenditure factor
        bool ohneRaum;      // a summer proof by rooms is required and has no room
        TNachweisurteil urteil;
        std::vector<std::string> nichtErfuellt, fehlt;
    } faelle[] = {
        {"met", 0.5, false, UrteilErfuellt, {}, {}},
        {"Q_P'' failed", 20.0, false, UrteilNichtErfuellt, {qp}, {}},
        {"summer proof missing", 0.5, true, UrteilNichtGefuehrt, {}, {sommer}},
        {"Q_P'' failed and summer proof missing", 20.0, true, UrteilNichtErfuellt, {qp}, {sommer}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        Haus h;
        h.v->Anlagenverfahren = 5;
        h.v->eP_Vorgabe = f.eP;
        h.v->EnEVAusgabe = 0;
        h.v->SWNachweisart = f.ohneRaum ? 0 : 3; // by rooms, or declared met
        ProjektNeuBerechnen(*h.v);
        const TNachweisbegruendung g = NachweisBegruendung(*h.v);
        EXPECT_EQ(g.Urteil, f.urteil);
        EXPECT_EQ(g.NichtErfuellt, f.nichtErfuellt);
        EXPECT_EQ(g.Fehlt, f.fehlt);
        EXPECT_EQ(Nachweisurteil(*h.v), f.urteil);
        EXPECT_EQ(AnforderungsErgebnis(*h.v).Urteil, f.urteil);
    }
}

// A plant procedure whose table does not ship: Q_P'' is missing, and the reason names the
// procedure, the table with its source and how a user adds it.
TEST(Bilanz, AMissingPlantTableIsNamedWithHowToAddIt)
{
    Haus h;
    h.v->Anlagenverfahren = 0; // the diagram procedure of supplement 1
    h.v->EnEVAusgabe = 0;
    h.v->SWNachweisart = 3;
    ProjektNeuBerechnen(*h.v);
    ASSERT_FALSE(std::isfinite(h.v->e_P[0]));
    const TNachweisbegruendung g = NachweisBegruendung(*h.v);
    EXPECT_EQ(g.Urteil, UrteilNichtGefuehrt);
    EXPECT_TRUE(g.NichtErfuellt.empty());
    ASSERT_EQ(g.Fehlt.size(), 2u);
    EXPECT_EQ(g.Fehlt[0], "Jahres-Prim\xe4renergiebedarf QP'', nicht berechnet: die Anlagenaufwandszahl eP ist nicht "
                          "berechnet (Diagrammverfahren)");
    EXPECT_EQ(g.Fehlt[1].rfind("Normtabellen ohne Werte (DIN V 4701-10 Beiblatt 1:2007-02): \"Beiblatt1_2007_eP\"", 0), 0u)
        << g.Fehlt[1];
    EXPECT_NE(g.Fehlt[1].find("\"normtables\" im Programmordner"), std::string::npos) << g.Fehlt[1];
    EXPECT_NE(g.Fehlt[1].find("README"), std::string::npos) << g.Fehlt[1];

    // The table procedure of annex C: its tables, each by name.
    h.v->Anlagenverfahren = 1;
    ProjektNeuBerechnen(*h.v);
    ASSERT_FALSE(std::isfinite(h.v->e_P[0]));
    const TNachweisbegruendung t = NachweisBegruendung(*h.v);
    ASSERT_EQ(t.Fehlt.size(), 2u);
    EXPECT_NE(t.Fehlt[0].find("(Tabellenverfahren)"), std::string::npos) << t.Fehlt[0];
    EXPECT_EQ(t.Fehlt[1].rfind("Normtabelle", 0), 0u) << t.Fehlt[1];
    EXPECT_NE(t.Fehlt[1].find("\"C"), std::string::npos) << t.Fehlt[1];
    EXPECT_EQ(t.Fehlt[1].find("(DIN"), std::string::npos) << "a long list without its sources: " << t.Fehlt[1];
}

// What a figure not computed leaves: the plant factor as the sheets print it and the lines of
// "Für den Nachweis fehlt:", with and without a construction measure. Without one nothing is
// judged, but an e_P the certificate would rate the plant by is still named.
TEST(Bilanz, AnUncomputedPlantFactorIsNamedWithOrWithoutAMeasure)
{
    const std::string massnahme = "eine Bauma\xdfnahme (\"Keine Bauma\xdfnahme\": es bestehen keine Anforderungen)";
    const struct {
        const char* was;
        int16_t verfahren;
        int16_t massnahme;      // 3: "Keine Baumaßnahme"
        const char* eP;         // as printed with "%3.2lf" (the width keeps the fill text right-aligned)
        std::vector<std::string> fehlt; // each line's start
    } faelle[] = {
        {"entered e_P, no measure", 5, 3, "1,30", {massnahme}},
        {"table procedure without its tables, no measure", 1, 3, " --",
         {massnahme, "die Anlagenaufwandszahl eP, nicht berechnet (Tabellenverfahren)", "Normtabelle"}},
        {"table procedure without its tables, a measure", 1, 0, " --",
         {"Jahres-Prim\xe4renergiebedarf QP'', nicht berechnet: die Anlagenaufwandszahl eP ist nicht berechnet "
          "(Tabellenverfahren)",
          "Normtabelle"}},
        {"entered e_P, a measure", 5, 0, "1,30", {}},
    };
    SetSPRINTFCharacters('.', ',');
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        Haus h;
        h.v->Anlagenverfahren = f.verfahren;
        h.v->eP_Vorgabe = 1.3;
        h.v->EnEVAusgabe = 0;
        h.v->SWNachweisart = 3;
        h.v->BestandMassnahme = f.massnahme;
        if (f.massnahme == 3) h.v->Bestandsgebaeude = 1;
        ProjektNeuBerechnen(*h.v);
        EXPECT_EQ(QVR_format("%3.2lf", h.v->e_P[h.v->GueltigerVerfahrensindex()]), f.eP);
        const TNachweisbegruendung g = NachweisBegruendung(*h.v);
        ASSERT_EQ(g.Fehlt.size(), f.fehlt.size()) << ::testing::PrintToString(g.Fehlt);
        for (size_t i = 0; i < f.fehlt.size(); ++i) EXPECT_EQ(g.Fehlt[i].rfind(f.fehlt[i], 0), 0u) << g.Fehlt[i];
        if (f.massnahme == 3) EXPECT_EQ(g.Urteil, UrteilNichtGefuehrt);
    }
}

TEST(Bilanz, CoolingSurcharge)
{
    struct Fall {
        int16_t ausgabe, nutzung, kuehlung;
        double anteil, a_N, Q_P, Q_E; // [%], [m2], [kWh/a], [kWh/a]
    } faelle[] = {
        {0, 0, 1, 50.0, 150.0, 1215.0, 450.0},  {1, 0, 5, 100.0, 100.0, 1890.0, 700.0},
        {0, 0, 3, 100.0, 100.0, 1080.0, 400.0}, {2, 0, 1, 50.0, 150.0, 0.0, 0.0}, // 2002/2004 rules: none
        {0, 1, 1, 50.0, 150.0, 0.0, 0.0},                                          // not residential: none
    };
    for (const Fall& f : faelle) {
        TProjekt v;
        v.EnEVAusgabe = f.ausgabe;
        v.Nutzung = f.nutzung;
        v.Kuehlung = f.kuehlung;
        v.Anteil_Kuehlung = f.anteil;
        v.A_N = f.a_N;
        TEnergiebilanz(v).Q_Berechnen();
        EXPECT_NEAR(v.Q_P_Kuehlung, f.Q_P, 1e-9) << f.kuehlung;
        EXPECT_NEAR(v.Q_E_Kuehlung, f.Q_E, 1e-9) << f.kuehlung;
    }
}

// Internal gains and degree hours of the heating-period balance of existing buildings by
// their specific heat loss h_HP.
TEST(Heizperiodenbilanz, ExistingBuildingsByTheirSpecificHeatLoss)
{
    struct Fall {
        bool staffel;
        double h_HP;        // [W/(m2 K)]
        double q_HP, G, eta; // [kWh/(m2 a)], [kKh], [-]
    } faelle[] = {
        {false, 5.0, 22.0, 66.0, 0.95}, {true, 1.9, 22.0, 66.0, 0.95}, {true, 2.0, 29.0, 75.0, 0.9},
        {true, 3.0, 29.0, 75.0, 0.9},   {true, 4.0, 29.0, 75.0, 0.9},  {true, 4.0001, 36.0, 82.0, 0.85},
        {true, 5.0, 36.0, 82.0, 0.85},
    };
    Haus h;
    TProjekt& v = *h.v;
    ProjektNeuBerechnen(v);
    for (const Fall& f : faelle) {
        v.BestandSpezifisch = f.staffel;
        v.SpezWaermeverlust = f.h_HP;
        TEnergiebilanz(v).Q_i_Berechnen();
        TEnergiebilanz(v).Q_h_Berechnen();
        EXPECT_NEAR(v.Q_i[13], f.q_HP * 160.0, 1e-9) << f.h_HP;
        EXPECT_NEAR(v.Q_T[13], f.G * v.H_T[1], 1e-9) << f.h_HP;
        EXPECT_NEAR(v.Q_h[13], f.G * (v.H_T[1] + v.H_V[1]) - f.eta * v.Q_i[13] - v.Q_S[13], 1e-6) << f.h_HP;
    }
}

TEST(Lueftung, AirChangeByTheVentilationSystemAndItsConditions)
{
    struct Fall {
        int16_t art;
        uint8_t a, c;
        double eta_WRG_Angabe; // [-]
        double n;              // [1/h]
    } faelle[] = {
        {0, 1, 1, -1.0, 0.7},  // window ventilation (own boundary value 0.7)
        {1, 1, 0, -1.0, 0.6},  // conditions not met: window ventilation, airtightness proven
        {1, 0, 1, -1.0, 0.7},  // not even airtightness
        {1, 1, 1, -1.0, 0.55}, // kind 1 counts on the whole building
        {2, 1, 1, -1.0, 0.6},
        {2, 1, 1, 1.0, (1.0 - 0.8) * 0.4 + 0.2}, // kind 2 with heat recovery of 0.8
    };
    Haus h;
    TProjekt& v = *h.v;
    ProjektNeuBerechnen(v);
    for (const Fall& f : faelle) {
        v.Lueftungsanlage = f.art;
        v.LA_BedingungA = f.a;
        v.LA_BedingungC = f.c;
        v.eta_WRG_Angabe = f.eta_WRG_Angabe;
        v.eta_WRG = 0.8;
        TEnergiebilanz(v).H_V_Berechnen(false);
        EXPECT_NEAR(v.n, f.n, 1e-12) << f.art << " " << int(f.a) << int(f.c);
        EXPECT_NEAR(v.H_V[0], f.n * 0.34 * 400.0, 1e-9);
    }
    // An entered air volume below 10 m3 is taken as 10 m3.
    v.Lueftungsanlage = 0;
    v.V_LuftEingegeben = 1;
    v.V_Luft = 5.0;
    TEnergiebilanz(v).H_V_Berechnen(false);
    EXPECT_EQ(v.V, 10.0);
}

TEST(Transmission, ThermalBridgesFacadesAndEnvelope)
{
    Haus h;
    TProjekt& v = *h.v;
    ProjektNeuBerechnen(v);
    // A detailed thermal-bridge term replaces the lump sum of the monthly balance only.
    v.WBVerfahren = 3;
    v.H_WB_Detail1 = 12.5;
    TEnergiebilanz(v).H_T_Phi_S_Berechnen();
    EXPECT_NEAR(v.H_T[0], v.H_T_ohneWB[0] + 12.5, 1e-12);
    EXPECT_NEAR(v.H_T[1], v.H_T_ohneWB[1] + 0.05 * 100.0, 1e-12);
    EXPECT_NEAR(v.H_T_Gruppen[0][6], 12.5, 1e-12);

    // Allowances: one dormer (20 W/K) and 5 % on the result.
    v.Dachgauben = 1;
    v.ZuschlagA_Anzahl = 1;
    v.ZuschlagFuenfProzent = 1;
    TEnergiebilanz(v).H_T_Phi_S_Berechnen();
    EXPECT_NEAR(v.H_T[0], (v.H_T_ohneWB[0] + 12.5 + 20.0) * 1.05, 1e-9);
    EXPECT_NEAR(v.H_T_Zuschlag[0], v.H_T[0] - v.H_T_ohneWB[0] - 12.5, 1e-9);

    // A party wall that does not count: no transfer, no thermal bridges.
    h.sued->Fassadentyp = FassadeNachbargebaeude;
    h.sued->TrennwandZaehlt = 0;
    TEnergiebilanz(v).H_T_Phi_S_Berechnen();
    EXPECT_EQ(h.wand->F_x[0], 0.0);
    EXPECT_EQ(h.wand->F_x[1], 0.0);
    EXPECT_EQ(h.fenster->F_x[0], 0.0);
    for (int b = 0; b < 2; ++b) {
        EXPECT_EQ(h.wand->H_WB[b], 0.0);
        EXPECT_EQ(h.fenster->H_WB[b], 0.0);
    }

    // No envelope area: no specific transmission heat loss.
    v.Fensterflaeche = v.Bauteilflaeche = 0.0;
    TEnergiebilanz(v).H_T_Phi_S_Berechnen();
    EXPECT_EQ(v.HTStrich[0], 0.0);
    EXPECT_EQ(v.HTStrich[1], 0.0);
}

TEST(Monatsbilanz, SummerMonthsAndTheHeatingPeriod)
{
    Haus h;
    TProjekt& v = *h.v;
    // July warmer than inside: no loss, no utilisation, no demand.
    double warm[12];
    std::memcpy(warm, kTemperatur, sizeof warm);
    warm[6] = 25.0;
    h.Klima(warm);
    ProjektNeuBerechnen(v);
    EXPECT_EQ(v.Q_l[6], 0.0);
    EXPECT_EQ(v.eta[6], 0.0);
    EXPECT_EQ(v.Q_h[6], 0.0);
    EXPECT_GT(v.t_HP, 0.0);
    EXPECT_LT(v.t_HP, 365.0);
    EXPECT_GT(v.HP_Ende, 0.0);
    EXPECT_GT(v.HP_Beginn, v.HP_Ende);
    EXPECT_NEAR(v.t_HP, 365.0 - v.HP_Beginn + v.HP_Ende, 1e-9);
    EXPECT_NEAR(v.HGT, v.Gt * 0.024, 1e-9);

    // Heating all year.
    const double kalt[12] = {-10, -10, -10, -10, -10, -10, -10, -10, -10, -10, -10, -10};
    h.Klima(kalt);
    TEnergiebilanz(v).Berechnen();
    EXPECT_EQ(v.t_HP, 365.0);
    EXPECT_STREQ(v.HP_BeginnText, "1. Januar");
    EXPECT_STREQ(v.HP_EndeText, "31. Dezember");
    EXPECT_NEAR(v.Gt, 365.0 * 29.0, 1e-9);

    // Never heating: no heating period rather than a whole year of one.
    const double heiss[12] = {30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30};
    h.Klima(heiss);
    TEnergiebilanz(v).Berechnen();
    EXPECT_EQ(v.t_HP, 0.0);
    EXPECT_EQ(v.Gt, 0.0);
    EXPECT_EQ(v.Q_h[12], 0.0);
}

TEST(Bilanz, LowInsideTemperaturesProveTheTransmissionOnly)
{
    Haus h;
    TProjekt& v = *h.v;
    v.NormaleInnentemperatur = 0;
    ProjektNeuBerechnen(v);
    EXPECT_EQ(v.A_N, -1.0);
    EXPECT_EQ(v.H_V[0], 0.0);
    EXPECT_EQ(v.H_V[1], 0.0);
    EXPECT_EQ(v.Q_h[12], 0.0);
    EXPECT_EQ(v.Q_h[13], 0.0);
    EXPECT_EQ(v.Q_i[13], 0.0);
    EXPECT_GT(v.H_T[0], 0.0);
    EXPECT_NEAR(v.HTStrich[1], v.H_T[1] / (v.Fensterflaeche + v.Bauteilflaeche), 1e-9);
}

// A month whose gains equal its losses takes a / (a + 1).
TEST(Monatsbilanz, GainsEqualToLossesTakeTheLimitOfTheUtilisationFactor)
{
    Haus h;
    TProjekt& v = *h.v;
    ProjektNeuBerechnen(v);
    // Internal gains of January raised until gains equal the losses.
    const double Q_l = v.Q_l[0], Q_S = v.Q_S[0];
    v.EigeneRandbedingungen = 1;
    v.InterneGewinne = (Q_l - Q_S) / (31 * 0.024 * 160.0);
    TEnergiebilanz(v).Q_i_Berechnen();
    TEnergiebilanz(v).Q_h_Berechnen();
    const double a = 1.0 + 50.0 * 500.0 / v.H[0] / 16.0;
    EXPECT_NEAR(v.eta[0], a / (a + 1.0), 1e-12);
}
