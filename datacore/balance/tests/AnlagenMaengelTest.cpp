// What keeps the plant areas from rating the sample house: a demand no area serves, shares
// that do not add up to the whole building, a carrier that does not fit its generator. Each
// gives no e_P and no Q_P'' and is named in the list of what the proof lacks; the sample as
// it ships, and its ventilation area in split mode 0, are rated on the whole building.

#include "balance/TAnforderungsErgebnis.h"
#include "balance/TAnlagenberechnung.h"
#include "model/TBereichHA.h"
#include "model/TBereichLA.h"
#include "model/TBereichTWW.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "normtables/Primaerenergiefaktor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace fs = std::filesystem;

namespace {

TEST(Anlagenmaengel, ADemandNoAreaServesOrSharesThatDoNotAddUpGiveNoPrimaryEnergyAndAreNamed)
{
    const char* ordner = std::getenv("PROGRAM_DIR");
    if (!ordner) GTEST_SKIP() << "PROGRAM_DIR not set";
    const auto zweiterBereich = [](auto& liste, double anteil) {
        using B = std::remove_reference_t<decltype(*liste[0])>;
        auto* b = new B(*liste[0]);
        b->Nummer = 1;
        b->AnteilFlaeche = anteil;
        liste.Add(b);
    };
    struct Fall {
        const char* name;
        std::function<void(TProjekt&)> aendern;
        const char* fehlt; // the line of "Für den Nachweis fehlt:" (its start, Windows-1252); nullptr: Q_P'' computed
    } faelle[] = {
        {"as shipped", [](TProjekt&) {}, nullptr},
        {"heating unticked", [](TProjekt& v) { v.MitHA = 0; },
         "ein Heizbereich (das Geb\xe4ude hat einen Heizw\xe4rmebedarf: \"Heizung\" ist in der Anlagentechnik nicht angekreuzt)"},
        {"last heating area deleted", [](TProjekt& v) { v.BereicheHA.Flush(true); },
         "ein Heizbereich (das Geb\xe4ude hat einen Heizw\xe4rmebedarf: die Anlagentechnik hat keinen solchen Bereich)"},
        {"hot water unticked", [](TProjekt& v) { v.MitTWW = 0; }, "ein Warmwasserbereich (das Geb\xe4ude hat einen Warmwasserbedarf"},
        {"ventilation chosen, its areas unticked",
         [](TProjekt& v) {
             v.Lueftungsanlage = 2;
             v.MitLA = 0;
         },
         "ein L\xfc" "ftungsbereich (in den Projekteinstellungen ist eine L\xfc" "ftungsanlage gew\xe4hlt"},
        {"heating 60 + 0 % of the area",
         [&](TProjekt& v) {
             v.ModusHA = 1;
             v.BereicheHA[0]->AnteilFlaeche = 60.0;
             zweiterBereich(v.BereicheHA, 0.0);
         },
         "Anteile der Heizbereiche an der Nutzfl\xe4" "che, die zusammen 100 % ergeben (sie ergeben 60,00 %)"},
        {"heating 60 + 60 % of the demand",
         [&](TProjekt& v) {
             v.ModusHA = 2;
             v.BereicheHA[0]->AnteilFlaeche = 60.0;
             zweiterBereich(v.BereicheHA, 60.0);
         },
         "Anteile der Heizbereiche an der Nutzfl\xe4" "che, die zusammen 100 % ergeben (sie ergeben 120,00 %)"},
        {"heating 60 + 40 %",
         [&](TProjekt& v) {
             v.ModusHA = 1;
             v.BereicheHA[0]->AnteilFlaeche = 60.0;
             zweiterBereich(v.BereicheHA, 40.0);
         },
         nullptr},
        {"hot water 50 + 0 %",
         [&](TProjekt& v) {
             v.ModusTWW = 1;
             v.BereicheTWW[0]->AnteilFlaeche = 50.0;
             zweiterBereich(v.BereicheTWW, 0.0);
         },
         "Anteile der Warmwasserbereiche an der Nutzfl\xe4" "che, die zusammen 100 % ergeben (sie ergeben 50,00 %)"},
        {"heat pump on natural gas", [](TProjekt& v) { v.BereicheHA[0]->ErzeugerD = 14; },
         "ein Energietr\xe4ger, der zum Erzeuger passt: Heizbereich 1 \"Heizung\", Erzeuger 1 hat \"Erdgas\", der Erzeuger braucht Strom"},
        {"pellet boiler on natural gas", [](TProjekt& v) { v.BereicheHA[0]->ErzeugerD = 8; },
         "ein Energietr\xe4ger, der zum Erzeuger passt: Heizbereich 1 \"Heizung\", Erzeuger 1 hat \"Erdgas\", der Erzeuger braucht Holz"},
        {"electric heating on electricity",
         [](TProjekt& v) {
             TBereichHA& h = *v.BereicheHA[0];
             h.ErzeugerD = 20;
             h.Energietraeger3 = 18;
             h.f_p3 = GetPrimaerenergiefaktor(18, 0, 0, 1.1);
         },
         nullptr},
        {"hot-water heat pump on natural gas", [](TProjekt& v) { v.BereicheTWW[0]->ErzeugerD = 8; },
         "ein Energietr\xe4ger, der zum Erzeuger passt: Warmwasserbereich 1 \"Trinkwarmwasser\" hat \"Erdgas\", der Erzeuger braucht Strom"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TGesamtProjekt g;
        ASSERT_EQ(g.Oeffnen(fs::path(ordner) / "Beispielhaus.pbt"), 0);
        TProjekt& v = *g.AktVariante;
        f.aendern(v);
        v.BilanzNeuBerechnen();
        const int i = v.GueltigerVerfahrensindex();
        const TNachweisbegruendung b = NachweisBegruendung(v);
        const auto genannt = [&](const std::string& anfang) {
            return std::any_of(b.Fehlt.begin(), b.Fehlt.end(), [&](const std::string& z) { return z.rfind(anfang, 0) == 0; });
        };
        if (!f.fehlt) {
            EXPECT_TRUE(std::isfinite(v.e_P[i]));
            EXPECT_TRUE(std::isfinite(v.QPDoppelStrich[i]));
            EXPECT_TRUE(v.BilanzZusatz.Anlagenmaengel.empty()) << ::testing::PrintToString(v.BilanzZusatz.Anlagenmaengel);
            EXPECT_FALSE(b.QPFehlt) << ::testing::PrintToString(b.Fehlt);
            continue;
        }
        EXPECT_TRUE(std::isnan(v.e_P[i])) << v.e_P[i];
        EXPECT_TRUE(std::isnan(v.QPDoppelStrich[i])) << v.QPDoppelStrich[i];
        EXPECT_TRUE(b.QPFehlt);
        EXPECT_NE(b.Urteil, UrteilErfuellt);
        EXPECT_TRUE(genannt("Jahres-Prim\xe4renergiebedarf QP'', nicht berechnet")) << ::testing::PrintToString(b.Fehlt);
        EXPECT_TRUE(genannt(f.fehlt)) << ::testing::PrintToString(b.Fehlt);
    }
}

// A heat pump on the own carrier ("Eigene Angabe") is rated with the factor entered for it,
// not with a standard one.
TEST(Anlagenmaengel, TheOwnCarrierComputesWithItsOwnFactor)
{
    const char* ordner = std::getenv("PROGRAM_DIR");
    if (!ordner) GTEST_SKIP() << "PROGRAM_DIR not set";
    TGesamtProjekt g;
    ASSERT_EQ(g.Oeffnen(fs::path(ordner) / "Beispielhaus.pbt"), 0);
    TProjekt& v = *g.AktVariante;
    TBereichHA& h = *v.BereicheHA[0];
    h.ErzeugerD = 14;
    h.Energietraeger3 = 21;
    const int i = v.GueltigerVerfahrensindex();
    double QP[2];
    for (int k = 0; k < 2; ++k) {
        h.f_p3 = k == 0 ? 0.5 : 1.0;
        v.BilanzNeuBerechnen();
        EXPECT_TRUE(v.BilanzZusatz.Anlagenmaengel.empty()) << ::testing::PrintToString(v.BilanzZusatz.Anlagenmaengel);
        EXPECT_EQ(h.f_p_H[0], h.f_p3);
        ASSERT_TRUE(std::isfinite(v.QPDoppelStrich[i]));
        QP[k] = v.QPDoppelStrich[i];
    }
    // The generator's primary energy is the factor times its final energy.
    EXPECT_NEAR(QP[1] - QP[0], 0.5 * h.q_HE[0], 1e-9);
}

// The sample's ventilation area, ticked in split mode 0 ("nur der erste Bereich, für das
// ganze Gebäude"), keeps the record's share of 0 % of the area and still rates the whole
// building: its fans' electricity counts on A_N times its ventilated share.
TEST(Anlagenmaengel, TheFirstVentilationAreaOfModeZeroRatesTheWholeBuilding)
{
    const char* ordner = std::getenv("PROGRAM_DIR");
    if (!ordner) GTEST_SKIP() << "PROGRAM_DIR not set";
    TGesamtProjekt g;
    ASSERT_EQ(g.Oeffnen(fs::path(ordner) / "Beispielhaus.pbt"), 0);
    TProjekt& v = *g.AktVariante;
    const int i = v.GueltigerVerfahrensindex();
    ASSERT_EQ(v.BereicheLA.GetItemsInContainer(), 1u);
    const double ohne = v.QPDoppelStrich[i];
    v.MitLA = 1;
    v.ModusLA = 0;
    TBereichLA& la = *v.BereicheLA[0];
    ASSERT_EQ(la.AnteilFlaeche, 0.0);
    la.AnlagenArtD = 0; // exhaust air
    la.AnteilLueftung = 80.0;
    v.BilanzNeuBerechnen();
    ASSERT_GT(la.q_L_HE, 0.0);
    EXPECT_NEAR(la.Q_L_HE, la.q_L_HE * v.A_N * 0.8, 1e-9);
    EXPECT_TRUE(v.BilanzZusatz.Anlagenmaengel.empty()) << ::testing::PrintToString(v.BilanzZusatz.Anlagenmaengel);
    // Its transfer table does not ship (then the table is named), or the fans raise Q_P''.
    if (std::isfinite(v.QPDoppelStrich[i])) EXPECT_GT(v.QPDoppelStrich[i], ohne) << "the fans' electricity counts";
    else EXPECT_NE(FehlendeTabellenText(v).find("C2_1"), std::string::npos) << FehlendeTabellenText(v);
}

} // namespace
