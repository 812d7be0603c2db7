// The plant result texts and agency codes of a small plant of each procedure, and the
// plant description that the primary-energy page prints.

#include "balance/TAnlagenberechnung.h"
#include "model/TBereichHA.h"
#include "model/TBereichLA.h"
#include "model/TBereichTWW.h"
#include "model/TProjekt.h"
#include "win/Codepage1252.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Converts the code page 1252 texts of the program to UTF-8, so that umlauts, "m²" and "°C"
// compare equal to the UTF-8 literals of the expectations.
std::string Text(const char* cp1252)
{
    return Cp1252ToUtf8(cp1252);
}

// A variant with one area of each kind.
void Bereiche(TProjekt& p, int16_t verfahren)
{
    p.Anlagenverfahren = verfahren;
    p.MitHA = p.MitTWW = p.MitLA = 1;
    // The areas are checked here, not created: a fresh TProjekt has to hold one of each kind
    // already, since the tests take element [0]. ASSERT_ macros return without a value, so this
    // helper must stay void.
    ASSERT_GT(p.BereicheHA.GetItemsInContainer(), 0u);
    ASSERT_GT(p.BereicheTWW.GetItemsInContainer(), 0u);
    ASSERT_GT(p.BereicheLA.GetItemsInContainer(), 0u);
}

} // namespace

// Procedure 1 takes its inputs from the fields without a suffix. Cells 1, 4, 7 and 11 to 13
// describe heating, 3, 6 and 8 to 10 hot water, and 2, 5 and 14 to 16 ventilation.
TEST(AnlagenTexte, Tabellenverfahren)
{
    TProjekt p;
    Bereiche(p, 1);
    TBereichHA& ha = *p.BereicheHA[0];
    ha.Uebergabe = 1, ha.ReglerIntegriert = 1;
    ha.LeitungDezentral = false, ha.VerteilungInnen = 1, ha.StraengeInnen = 0, ha.PumpeUngeregelt = 0;
    // PufferAussen = 1 prints "außerhalb", and PufferTemperatur = 1 selects the pair 35/28°C.
    ha.Pufferspeicher = true, ha.PufferAussen = 1, ha.PufferTemperatur = 1;
    ha.Erzeuger = 19, ha.TraegerH[0] = 3; // single-room furnace burning carrier 3
    ha.Erzeuger2Vorhanden = true, ha.Erzeuger2 = 13;
    // The third share is zero and no third generator is set, so cell 13 is expected to stay "-".
    ha.alpha_H[0] = 0.8, ha.alpha_H[1] = 0.2, ha.alpha_H[2] = 0.0;
    TBereichTWW& tww = *p.BereicheTWW[0];
    tww.VerteilungArt = 0, tww.VerteilungInnen = 1, tww.Zirkulation = 0;
    tww.Speicher = true, tww.Speicherart = 3, tww.SpeicherAussen = 0;
    tww.Erzeuger = 7, tww.WPQuelle = 1;
    tww.Solar = true;
    tww.alpha_TW[0] = 0.57, tww.alpha_TW[1] = 0.03, tww.alpha_TW[2] = 0.4;
    p.MitLA = 0; // no ventilation areas: their cells stay "-"
    // The calculator is a temporary that leaves its results in the project. All inputs, including
    // the MitLA reset after Bereiche, have to be in place before this call.
    TAnlagenberechnung(p).TabVStringsBerechnen();

    EXPECT_EQ(Text(p.TabVText[0]), "-");
    EXPECT_EQ(Text(p.TabVText[1]), "Integrierte Heizflächen, Regler 0,5K");
    EXPECT_EQ(Text(p.TabVText[4]), "Verteilung innerhalb th. Hülle, Stränge außenliegend, Pumpe geregelt");
    EXPECT_EQ(Text(p.TabVText[7]), "Speicherung außerhalb th. Hülle, 35/28°C");
    EXPECT_EQ(Text(p.TabVText[11]), "Einzelfeuerstätte");
    // The agency code has its own numbering and is not the generator index: generator 19 gives 16
    // here, and ErzeugerD = 22 gives 4 in the detailed procedure.
    EXPECT_EQ(p.CodeErzeugerHA, 16);
    EXPECT_EQ(Text(p.TabVText[12]), "elektr. Heizer");
    EXPECT_EQ(Text(p.TabVText[13]), "-");
    EXPECT_EQ(Text(p.AnteilTextHA[0]), "0,80");
    EXPECT_EQ(Text(p.AnteilTextHA[1]), "0,20");
    EXPECT_EQ(Text(p.TabVText[3]), "Verteilung innerhalb der thermischen Hülle, mit Zirkulation");
    EXPECT_EQ(Text(p.TabVText[6]), "1 Elektro Kleinspeicher je 80 m², Aufstellung innerhalb der thermischen Hülle");
    EXPECT_EQ(Text(p.TabVText[8]), "El. Heizungs-WP");
    EXPECT_EQ(Text(p.TabVText[10]), "El. Ergänz- ungs-Hzg");
    EXPECT_EQ(Text(p.TabVText[9]), "Solare TWW");
    EXPECT_EQ(p.CodeErzeugerTWW, 11);
    EXPECT_EQ(Text(p.AnteilTextTWW[2]), "0,40");
    // The streamed z names the failing cell, which the loop would otherwise hide.
    for (int z : {2, 5, 14, 15, 16}) EXPECT_EQ(Text(p.TabVText[z]), "-") << z;
}

// Procedure 2 has its own set of inputs, many with a D suffix, such as ErzeugerD in place of
// Erzeuger. Setting the unsuffixed twin would not exercise these texts.
TEST(AnlagenTexte, DetailliertesVerfahren)
{
    TProjekt p;
    Bereiche(p, 2);
    TBereichHA& ha = *p.BereicheHA[0];
    ha.UebergabeD = 0, ha.ReglerFreiD = 2;
    ha.LeitungDezentralD = 0, ha.PumpeUngeregeltD = 1;
    ha.PufferD = 0;
    ha.ErzeugerD = 22, ha.KesselKlasse = 2, ha.theta_Vorlauf = 55.0, ha.theta_Ruecklauf = 45.0;
    ha.Erzeuger2D = 1, ha.ErzeugerD2 = 20;
    TBereichTWW& tww = *p.BereicheTWW[0];
    tww.DezentralTW = 0;
    tww.LeitungTW[0].Vorhanden = true, tww.LeitungTW[0].LeitungArt = 0;
    tww.LeitungTW[1].Vorhanden = true, tww.LeitungTW[1].LeitungArt = 1;
    tww.LeitungTW[2].Vorhanden = false;
    tww.SpeicherD = 1, tww.SpeicherartD = 3, tww.SpeicherInnenD = 0;
    tww.ErzeugerD = 5, tww.SolarD = 1;
    TBereichLA& la = *p.BereicheLA[0];
    la.AuslaesseD = 1, la.RegelungD = 2;
    // The entered figures appear in the cells with different precision: 0.85 becomes "WÜT 0,85"
    // with two decimals, 7.3 becomes "Leistung 7,3 W/m²" with one.
    la.AnlagenArtD = 3, la.eta_WUET = 0.85, la.P_WPEingabe = 7.3;
    la.LuftheizungD = 1, la.LuftheizungArt = 1;
    TAnlagenberechnung(p).TabVStringsBerechnen();

    EXPECT_EQ(Text(p.TabVText[1]), "Freie Heizflächen, elektr. Regeleinr.");
    EXPECT_EQ(Text(p.TabVText[4]), "Zentrales Leitungssystem, Pumpe ungeregelt");
    EXPECT_EQ(Text(p.TabVText[7]), "-");
    EXPECT_EQ(Text(p.TabVText[11]), "Brennwertkessel 55/45°C");
    EXPECT_EQ(p.CodeErzeugerHA, 4);
    EXPECT_EQ(Text(p.TabVText[12]), "Elektroheizung");
    EXPECT_EQ(Text(p.TabVText[3]), "Zentrale Trinkwarmwasserbereitung, mit Zirkulation");
    EXPECT_EQ(Text(p.TabVText[6]), "Gasbeheizter Trinkwasserspeicher, Aufstellung außerhalb der thermischen Hülle");
    EXPECT_EQ(Text(p.TabVText[8]), "Elektro-Heizungs-Wärmepumpe, Wasser-Wasser");
    EXPECT_EQ(p.CodeErzeugerTWW, 13);
    // Cells 9 and 10 change places against procedure 1, where the solar text is in 9 and the
    // electric supplementary heater in 10.
    EXPECT_EQ(Text(p.TabVText[9]), "elektrische Ergänzungsheizung");
    EXPECT_EQ(Text(p.TabVText[10]), "Solar");
    EXPECT_EQ(Text(p.TabVText[2]), "Luftauslässe im Innenwandbereich");
    EXPECT_EQ(Text(p.TabVText[5]), "Abluft / Zuluft - Wärmepumpe mit Wärmeübertrager");
    EXPECT_EQ(Text(p.TabVText[14]), "WÜT 0,85");
    EXPECT_EQ(Text(p.TabVText[15]), "Leistung 7,3 W/m²");
    EXPECT_EQ(Text(p.TabVText[16]), "Pumpenwasser- heizung");
}

TEST(AnlagenTexte, BestandUndBeschreibung)
{
    TProjekt p;
    Bereiche(p, 3);
    TBereichHA& ha = *p.BereicheHA[0];
    // Shares other than 1 and 0, so that the expected "1,00" and "0,00" cannot come from copying
    // the inputs.
    ha.alpha_H[0] = 0.7, ha.alpha_H[1] = 0.3;
    ha.ErzeugerHB = 6, ha.WPVarianteHB = 1;
    ha.UebergabeB = 5;
    TBereichTWW& tww = *p.BereicheTWW[0];
    // SpeicherAussenB = 1 is expected to print "innerhalb", while in procedure 1 SpeicherAussen =
    // 0 does so. The flag's value cannot be carried over between the procedures.
    tww.VerteilungArtB = 1, tww.SpeicherB = 1, tww.SpeicherartB = 1, tww.SpeicherAussenB = 1, tww.ErzeugerB = 8;
    TAnlagenberechnung(p).TabVStringsBerechnen();

    // The existing-building procedure prints one generator whatever the shares hold.
    EXPECT_EQ(Text(p.AnteilTextHA[0]), "1,00");
    EXPECT_EQ(Text(p.AnteilTextHA[1]), "0,00");
    EXPECT_EQ(Text(p.AnteilTextHA[2]), "0,00");
    EXPECT_EQ(Text(p.TabVText[1]), "Dezentrale Einzelfeuerstätten");
    EXPECT_EQ(Text(p.TabVText[11]), "Elektro-Heizungs- Wärmepumpe");
    EXPECT_EQ(p.CodeErzeugerHA, 11);
    EXPECT_EQ(Text(p.TabVText[3]), "dezentrale oder wohnungszentrale Verteilung");
    EXPECT_EQ(Text(p.TabVText[6]), "elektrisch beheizter Speicherr, Aufstellung innerhalb der thermischen Hülle");
    EXPECT_EQ(Text(p.TabVText[8]), "Elektro- Durchlauferhitzer");
    EXPECT_EQ(p.CodeErzeugerTWW, 8);
    for (int z : {2, 5, 14, 15, 16}) EXPECT_EQ(Text(p.TabVText[z]), "-") << z;

    // The description names the procedure, e_P and the system from the cells.
    p.e_P[0] = p.e_P[1] = 1.23;
    // The cells filled above are kept in the project, so a new calculator can use them. The
    // returned string lives until the end of the full expression, which keeps the c_str() pointer
    // valid while Text copies it.
    const std::string d = Text(TAnlagenberechnung(p).AnlagensystemBeschreibung().c_str());
    EXPECT_NE(d.find("in Verbindung mit der DIN V4701-12"), std::string::npos) << d;
    EXPECT_NE(d.find("eP = 1,23"), std::string::npos) << d;
    // The heating line joins cell 11 and cell 1 with "; ", generator first.
    EXPECT_NE(d.find("Systembeschreibung:\n\nHeizung: Elektro-Heizungs- Wärmepumpe; Dezentrale Einzelfeuerstätten"),
              std::string::npos)
        << d;
    EXPECT_NE(d.find("Trinkwassererwärmung: Elektro- Durchlauferhitzer"), std::string::npos) << d;

    // The cells and e_P are still filled from before, so the empty result comes from the procedure
    // number alone.
    p.Anlagenverfahren = 7;
    EXPECT_EQ(TAnlagenberechnung(p).AnlagensystemBeschreibung(), "");
}

// An entered e_P is said to be the user's, with the carrier it was entered for; a description
// left empty is said to be so rather than leaving its heading alone.
TEST(AnlagenTexte, EnteredFactorIsSaidToBeEntered)
{
    const struct {
        const char* beschreibung;
        // Zero is a real carrier here, not "none": 0 prints Heizöl and 1 prints Erdgas.
        int16_t traeger;
        const char* erwartet;
    } faelle[] = {
        {"", 1,
         "Anlagenbeschreibung: \n(keine Beschreibung eingegeben)\nDie Anlagenaufwandszahl ist vom Anwender eingegeben, "
         "nicht berechnet; Energieträger: Erdgas\n"},
        {"Gas-Brennwertkessel im Keller", 0,
         "Anlagenbeschreibung: \nGas-Brennwertkessel im Keller\nDie Anlagenaufwandszahl ist vom Anwender eingegeben, "
         "nicht berechnet; Energieträger: Heizöl\n"},
    };
    for (const auto& f : faelle) {
        // A new project for each case keeps the text and carrier of one from reaching the next.
        TProjekt p;
        p.Anlagenverfahren = 5;
        // No balance runs in this test, so e_P is set by hand beside the entered factor, in both
        // entries because e_P is indexed by the balance procedure.
        p.eP_Vorgabe = p.e_P[0] = p.e_P[1] = 1.25;
        p.TraegerVorgabe = f.traeger;
        p.AnlagenbeschreibungText = f.beschreibung;
        const std::string d = Text(TAnlagenberechnung(p).AnlagensystemBeschreibung().c_str());
        // One contiguous match from the heading to the carrier also fixes the order of the lines
        // and their breaks.
        EXPECT_NE(d.find(f.erwartet), std::string::npos) << d;
        EXPECT_NE(d.find("eP = 1,25"), std::string::npos) << d;
    }
}
