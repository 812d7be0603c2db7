// Projects of EN_7.00 to EN_10.00 built in code by the meaning of their fields travel through
// the old file, its reader, the steps of their range and every newer step into the current
// model, are saved and read back by datacore's own reader.

#include "AltDateien06.h"
#include "AltDateien07.h"
#include "KitaPruefen.h"

#include "model/TGesamtProjekt.h"
#include "support/TestDateien.h"
#include "upgrader/en06_en10/BisEN11.h"
#include "upgrader/en16-en19/ProjektAktualisieren.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <string>

using namespace bau10::kita;

namespace {

// weiter: what a version checks beyond the fixture's common content.
template <class G>
void InsAktuelleModell(const G& gesamt, double variantenGaspreis, const char* beschreibung2 = Beschreibung2,
                       double co2Heizung = 312.5, const std::function<void(const TProjekt&)>& weiter = {},
                       bool bereiche = true)
{
    // The defaults describe what EN_10.00 and EN_9.00 bring along. Older fixtures pass an empty
    // second description text and 311.0 for the CO2 value, because their way through the steps
    // changes both.
    TTempOrdner ordner("tracer10");
    const std::string alt = ordner.Datei("kita.pbt"), neu = ordner.Datei("kita_neu.pbt");
    ASSERT_TRUE(alt::Projektdatei(alt, gesamt));
    // Kept to prove at the end of the upgrade that the source file was not written to.
    const std::string vorher = Inhalt(alt);
    TGesamtProjekt upgraded(ordner.Ordnername);
    // No version code is passed, so the version has to come from the file itself. The call also
    // writes the target, which is opened next without a separate save.
    ASSERT_EQ(upgrade::ProjektAktualisieren(upgraded, alt.c_str(), neu.c_str()), upgrade::Gelesen);
    EXPECT_EQ(Inhalt(alt), vorher) << "the old file is only read";

    // A second object reads the file, so nothing left in upgraded can make a check pass.
    TGesamtProjekt gelesen;
    ASSERT_EQ(gelesen.Oeffnen(neu), 0);
    // Checked in addition to the return value 0 of Oeffnen, so a file that opens but is marked as
    // damaged still fails.
    EXPECT_FALSE(gelesen.Beschaedigt());
    EXPECT_STREQ(gelesen.Beschreibung.Spalte1[2], Beschreibung);
    EXPECT_STREQ(gelesen.Beschreibung.Spalte2[0], beschreibung2);
    EXPECT_STREQ(gelesen.Beschreibung.Freitext, Freitext);
    ASSERT_EQ(gelesen.Varianten.GetItemsInContainer(), 1u);
    const TProjekt& v = *gelesen.Varianten[0];
    EXPECT_STREQ(v.Name, Variante);
    // Every variant takes the whole project's first energy-carrier settings on its way to EN_11.00.
    EXPECT_DOUBLE_EQ(v.Energietraeger.Preis[1], variantenGaspreis);
    // The versions whose callback checks the three plant areas with their own expected names pass
    // false for bereiche.
    bau::KitaPruefen(v, co2Heizung, bereiche);
    // An empty std::function tests as false; calling it would throw, so versions without extra
    // checks skip it.
    if (weiter) weiter(v);
    // What the EN_14.00 windows of the fixture add: glazing, frame and edge lengths.
    const TRFenster& typ = *v.RFensterListe[0];
    EXPECT_EQ(typ.Nummer, Fenstertypnummer);
    EXPECT_DOUBLE_EQ(typ.Verglasung.g, g);
    EXPECT_DOUBLE_EQ(typ.Rahmen.U_fBW, U_fBW);
    EXPECT_DOUBLE_EQ(typ.Psi_g, Psi_g);
    // The count comes first, because the next line would otherwise index an empty list.
    ASSERT_EQ(typ.Beschreibung.GetItemsInContainer(), 1u);
    EXPECT_STREQ(typ.Beschreibung[0]->Text, "Bestandsfenster 1994");
    const TPFenster& fenster = *v.PFensterListe[0];
    EXPECT_EQ(fenster.Anzahl, Anzahl);
    EXPECT_DOUBLE_EQ(fenster.l_g, l_g);
    EXPECT_DOUBLE_EQ(fenster.l_p, l_p);
}

} // namespace

// EN_10.00 stores energy-carrier settings for the whole project, so the entered gas price is
// expected in the variant and not a preset.
TEST(Tracer10, AnEn10ProjectArrivesInTheCurrentModel) { InsAktuelleModell(*bau10::KitaEN10(), Gaspreis); }

TEST(Tracer10, AnEn9ProjectArrivesInTheCurrentModel)
{
    // EN_9.00 has no energy-carrier settings of the whole project: its variants take the presets.
    InsAktuelleModell(*bau10::KitaEN9(), TEnergietraeger().Preis[1]);
}

TEST(Tracer10, AnEn8ProjectArrivesInTheCurrentModelWithItsPlantAreasConverted)
{
    using namespace bau08::kita;
    // EN_9.00 does not carry the second set of description texts; the heating carrier takes
    // its new code (21, own values) and the CO2 equivalent the library gives for it.
    InsAktuelleModell(*bau08::KitaEN8(), TEnergietraeger().Preis[1], "", 311.0, [](const TProjekt& v) {
                          // Runs as weiter, after the common checks and on the project read back
                          // from the saved file.
                          const TBereichHA& ha = *v.BereicheHA[0];
                          // The carrier gets a new code while its factor, checked next, stays as
                          // entered; a step that reset the factor along with the code would fail.
                          EXPECT_EQ(ha.Energietraeger1, HeiztraegerNeu);
                          EXPECT_DOUBLE_EQ(ha.f_p1, Heizfaktor);
                          EXPECT_EQ(ha.Energietraeger2, ZweittraegerNeu);
                          // The three shares come from one array and land in three separate
                          // fields, so their order matters: index 0, 1 and 2 must not be swapped.
                          EXPECT_DOUBLE_EQ(ha.Eingabe1647, Anteile[0]);
                          EXPECT_DOUBLE_EQ(ha.Eingabe1655, Anteile[1]);
                          EXPECT_DOUBLE_EQ(ha.Eingabe1663, Anteile[2]);
                          EXPECT_STREQ(v.BereicheTWW[0]->Name, Warmwasser);
                          // Hot water and ventilation have carriers of their own, each with its
                          // own expected code, so a step that converted the heating carrier alone
                          // would be noticed.
                          EXPECT_EQ(v.BereicheTWW[0]->Energietraeger1, WassertraegerNeu);
                          EXPECT_EQ(v.BereicheLA[0]->Energietraeger1, LufttraegerNeu);
                          EXPECT_DOUBLE_EQ(v.BereicheLA[0]->f_p1, Luftfaktor);
                      });
}

TEST(Tracer10, AnEn7ProjectArrivesWithItsPlantDataInTheThreeAreas)
{
    using namespace bau07::kita;
    // Uses the same price preset, empty text and CO2 value as EN_8.00, since an EN_7.00 project
    // passes through the later steps as well.
    InsAktuelleModell(
        *bau07::KitaEN7(), TEnergietraeger().Preis[1], "", 311.0,
        [](const TProjekt& v) {
            const TBereichHA& ha = *v.BereicheHA[0];
            // The name is made by the upgrade: the heating and hot-water areas are both called
            // "Bereich 1", whereas an EN_8.00 project keeps its own name "Warmwasser".
            EXPECT_STREQ(ha.Name, "Bereich 1");
            EXPECT_EQ(ha.Energietraeger1, HeiztraegerNeu);
            EXPECT_DOUBLE_EQ(ha.f_p1, Heizfaktor);
            EXPECT_DOUBLE_EQ(ha.Emissionen1.Werte[TEmissionen::CO2Aequivalent], 311.0);
            EXPECT_DOUBLE_EQ(ha.Eingabe1647, Anteile[0]);
            EXPECT_DOUBLE_EQ(ha.Eingabe1655, Anteile[1]);
            // A failed ASSERT in here leaves the callback alone; the window checks after it still
            // run.
            ASSERT_EQ(v.BereicheTWW.GetItemsInContainer(), 1u);
            EXPECT_STREQ(v.BereicheTWW[0]->Name, "Bereich 1");
            EXPECT_EQ(v.BereicheTWW[0]->Energietraeger1, WassertraegerNeu);
            ASSERT_EQ(v.BereicheLA.GetItemsInContainer(), 1u);
            EXPECT_EQ(v.BereicheLA[0]->Energietraeger1, LufttraegerNeu);
            EXPECT_DOUBLE_EQ(v.BereicheLA[0]->f_p1, Luftfaktor);
        },
        false);
}

TEST(Tracer10, AnEn6ProjectArrivesWithItsComponentsAndItsPlantDataInTheThreeAreas)
{
    using namespace bau07::kita;
    // Shares the expected values of bau07::kita, so EN_6.00 plant data must end up exactly where
    // that of EN_7.00 does.
    InsAktuelleModell(
        *bau06::KitaEN6(), TEnergietraeger().Preis[1], "", 311.0,
        [](const TProjekt& v) {
            const TBereichHA& ha = *v.BereicheHA[0];
            EXPECT_EQ(ha.Energietraeger1, HeiztraegerNeu);
            EXPECT_DOUBLE_EQ(ha.f_p1, Heizfaktor);
            EXPECT_DOUBLE_EQ(ha.Eingabe1647, Anteile[0]);
            EXPECT_DOUBLE_EQ(ha.Eingabe1655, Anteile[1]);
            // The area lists are counted before they are indexed, and a count of 1 also rules out
            // an area created twice.
            ASSERT_EQ(v.BereicheTWW.GetItemsInContainer(), 1u);
            EXPECT_EQ(v.BereicheTWW[0]->Energietraeger1, WassertraegerNeu);
            ASSERT_EQ(v.BereicheLA.GetItemsInContainer(), 1u);
            EXPECT_EQ(v.BereicheLA[0]->Energietraeger1, LufttraegerNeu);
            EXPECT_DOUBLE_EQ(v.BereicheLA[0]->f_p1, Luftfaktor);
        },
        false);
}

TEST(Tracer10, EveryVersionArrivesInTheEn11Records)
{
    TTempOrdner ordner("tracer10en11");
    const std::string alt7 = ordner.Datei("kita7.pbt"), alt8 = ordner.Datei("kita8.pbt"),
                      alt9 = ordner.Datei("kita9.pbt"), alt10 = ordner.Datei("kita10.pbt");
    const std::string ziel = ordner.Datei("kita_neu.pbt");
    ASSERT_TRUE(alt::Projektdatei(alt7, *bau07::KitaEN7()));
    ASSERT_TRUE(alt::Projektdatei(alt8, *bau08::KitaEN8()));
    ASSERT_TRUE(alt::Projektdatei(alt9, *bau10::KitaEN9()));
    ASSERT_TRUE(alt::Projektdatei(alt10, *bau10::KitaEN10()));
    // The codes are again the version plus 3, from 7 and 10 up to 10 and 13. The first element
    // names its type so that the list can take it over; the others can then be plain braces.
    for (const auto& [pfad, code] : {std::pair{alt7, 10}, {alt8, 11}, {alt9, 12}, {alt10, 13}}) {
        // A new object for each pass, so that a variant from the previous version cannot be
        // counted in the next.
        auto en11 = std::make_unique<TGesamtProjektVersion18>(ordner.Ordnername.c_str());
        ASSERT_EQ(upgrade::BisEN11(*en11, pfad.c_str(), ziel.c_str(), code), upgrade::Gelesen) << code;
        // The records carry the name of the target although they were read from the old file.
        EXPECT_STREQ(en11->Dateiname, ziel.c_str());
        EXPECT_STREQ(en11->Beschreibung.Spalte1[2], Beschreibung);
        ASSERT_EQ(en11->Varianten.GetItemsInContainer(), 1u);
        const TProjektVersion21& v = *en11->Varianten[0];
        ASSERT_EQ(v.RBauteile.GetItemsInContainer(), 1u);
        const TRBauteilVersion26& wand = *v.RBauteile[0];
        // The literal is split because a hex escape takes in all hex digits that follow, and the e
        // of "enwand" is one.
        EXPECT_STREQ(wand.Name, "Au\xdf"
                                "enwand");
        ASSERT_EQ(wand.Bereiche.GetItemsInContainer(), 2u);
        // Looks at the second layer of the second area, so a step that mixed up areas or layers
        // would show another conductivity.
        EXPECT_DOUBLE_EQ(std::next(wand.Bereiche[1]->Schichten.begin())->Lambda, 0.13);
        // The links must already hold in these intermediate records, because the newer steps go on
        // from them.
        EXPECT_EQ(v.PBauteile[0]->RBauteil, &wand);
        EXPECT_EQ(v.PFensterListe[0]->RFenster, v.RFensterListe[0]);
        // Code 10 is EN_7.00, whose area gets its name from the upgrade; codes 11 to 13 keep the
        // name entered.
        EXPECT_STREQ(v.BereicheTWW[0]->Transfer.Name, code == 10 ? "Bereich 1" : "Warmwasser");
    }
}
