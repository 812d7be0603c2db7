// The sample project as the program folder ships it, read back with the figures a user
// sees first: envelope area, heated volume, A/V, window share and the mean U-value of
// each kind of component, against the house's dimensions and layers worked out here.

#include "balance/TAnforderungsErgebnis.h"
#include "model/TBereichTWW.h"
#include "model/TGesamtProjekt.h"
#include "model/TNachweiswahl.h"
#include "model/TPFenster.h"
#include "model/TRFenster.h"
#include "win/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

namespace {

// Thermal transmittance of a layered component: 1 / (Rsi + sum d / lambda + Rse), with
// d [m] and lambda [W/(m K)] of the standard library's entries [W/(m2 K)].
double U(double rsi, double rse, std::initializer_list<std::pair<double, double>> schichten)
{
    double r = rsi + rse;
    for (auto [d, lambda] : schichten) r += d / lambda;
    return 1.0 / r;
}

std::filesystem::path Programmordner()
{
    const char* p = std::getenv("PROGRAM_DIR");
    return p ? std::filesystem::path(p) : std::filesystem::path();
}

} // namespace

TEST(Beispielprojekt, ReadsBackWithTheFiguresOfTheHouse)
{
    TScriptedMessageBoxes boxen;
    TGesamtProjekt g;
    ASSERT_EQ(g.Oeffnen(Programmordner() / "Beispielhaus.pbt"), 0);
    EXPECT_EQ(boxen.Anzahl(), 0u);
    ASSERT_EQ(g.Varianten.GetItemsInContainer(), 1u);
    const TProjekt& v = *g.AktVariante;

    // 10 m x 8 m, two storeys of 2.75 m: walls 36 m x 5.5 m, ceiling and slab 80 m2 each.
    const double fenster = 2.0 * 2.25 + 2 * 1.5 * 1.4 + 3 * 1.25 * 1.4 + 2 * 1.0 * 1.25 + 2 * 0.8 * 1.0 +
                           2 * (2 * 1.25 * 1.4 + 2 * 1.0 * 1.25); // [m2]
    EXPECT_NEAR(v.Huellflaeche, 36.0 * 5.5 + 2 * 80.0, 1e-9);
    EXPECT_NEAR(v.Fensterflaeche, fenster, 1e-9);
    EXPECT_NEAR(v.V_e, 440.0, 1e-9);
    EXPECT_NEAR(v.A_N, 0.32 * 440.0, 1e-9);
    EXPECT_NEAR(v.Fensterflaechenanteil, fenster / (36.0 * 5.5), 1e-9);
    PJStruct pj;
    v.SetPjGroessen(pj);
    EXPECT_NEAR(pj.AV, 358.0 / 440.0, 1e-9);

    // Mean U-value of each kind, weighted by net area.
    std::map<int, std::pair<double, double>> summen; // kind -> (U A, A)
    for (const TPBauteil* p : v.PBauteile) {
        ASSERT_NE(p->RBauteil, nullptr);
        auto& s = summen[p->RBauteil->Bauteilart];
        s.first += p->RBauteil->k_Wert * p->NettoFlaeche;
        s.second += p->NettoFlaeche;
    }
    for (const TPFenster* w : v.PFensterListe) {
        ASSERT_NE(w->RFenster, nullptr);
        auto& s = summen[TTypNummer::Fenster];
        s.first += w->RFenster->U_wBW * w->GesamtNettoFlaeche;
        s.second += w->GesamtNettoFlaeche;
    }
    const auto mittel = [&](int art) { return summen[art].first / summen[art].second; };
    // Gypsum plaster 15, sand-lime brick 1800 175, EPS 035 160, lime plaster 10 [mm].
    EXPECT_NEAR(mittel(BauteilartAussenwand), U(0.13, 0.04, {{0.015, 0.70}, {0.175, 0.99}, {0.16, 0.035}, {0.01, 1.0}}),
                1e-6);
    // Gypsum plaster 10, reinforced concrete 180, mineral wool 035 240, chipboard 19 [mm].
    EXPECT_NEAR(mittel(BauteilartDecke), U(0.10, 0.10, {{0.01, 0.70}, {0.18, 2.5}, {0.24, 0.035}, {0.019, 0.14}}),
                1e-6);
    // Screed 50, EPS 035 40, PE foil 0.2, reinforced concrete 200, XPS 035 120 [mm], on the ground.
    EXPECT_NEAR(mittel(BauteilartErdberuehrt),
                U(0.17, 0.0, {{0.05, 1.4}, {0.04, 0.035}, {0.0002, 0.33}, {0.2, 2.5}, {0.12, 0.035}}), 1e-6);
    EXPECT_NEAR(mittel(BauteilartAussentuer), U(0.13, 0.04, {{0.068, 0.18}}), 1e-6);
    EXPECT_NEAR(mittel(TTypNummer::Fenster), 1.3, 1e-12);
    EXPECT_NEAR(summen[BauteilartAussentuer].second, 1.1 * 2.1, 1e-9);

    // A new house proved by the simplified procedure, its figures met; its summer heat
    // protection is to be proved by rooms and the sample has none, so the proof is not
    // made, and never said to be met.
    EXPECT_EQ(WelcherNachweisEnEV(v), 0);
    EXPECT_EQ(v.VereinfachtesVerfahren, 1);
    EXPECT_EQ(CanStartEnEV(v), 0);
    EXPECT_EQ(v.PruefungGesamt[1], NachweisErfuellt);
    EXPECT_EQ(v.SWZuPruefen, 1);
    EXPECT_TRUE(SommerNachweisOhneRaeume(v));
    EXPECT_EQ(v.SWErgebnis, NachweisNichtErfuellt);
    EXPECT_EQ(v.EnEVErfuellt, 0);
    EXPECT_EQ(Nachweisurteil(v), UrteilNichtGefuehrt);
    EXPECT_EQ(v.ZaHeizkessel, 1);
    EXPECT_EQ(v.ZaVerteilung, 1);
    EXPECT_EQ(v.FeuchteBerechnen(), 1);

    // Its hot water circulates through pipes inside the house: no trace-heated pipe, and
    // the plant's expenditure factor of a gas condensing boiler with circulation.
    const TBereichTWW& wasser = *v.BereicheTWW[0];
    for (const TBereichTWW::Leitung& l : wasser.LeitungTW)
        EXPECT_FALSE(l.Vorhanden && l.LeitungArt == 2) << "a trace-heated pipe of " << l.Laenge << " m";
    const int i = v.GueltigerVerfahrensindex();
    EXPECT_GT(v.e_P[i], 1.2);
    EXPECT_LT(v.e_P[i], 1.45);
}
