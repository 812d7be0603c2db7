// One project built in code in each of EN_16.00, EN_17.00 and EN_18.00 travels through the
// old file, its reader, every step into the current model, the save in the current format
// and datacore's reader: what a user entered arrives where the current model keeps it.

#include "AltDateien16.h"
#include "KitaPruefen.h"

#include "core/ByteImage.h"
#include "model/TGesamtProjekt.h"
#include "support/TestDateien.h"
#include "upgrader/en16-en19/ProjektAktualisieren.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The variant as the tracer fixtures hold it, checked field by field in the current model.
void VarianteVergleichen(const TProjekt& v, int ausgabe, const char* beschreibung)
{
    EXPECT_EQ(v.EnEVAusgabe, ausgabe);
    EXPECT_STREQ(v.Text11083, alt16::Anlagentext);
    EXPECT_STREQ(v.Text23057, beschreibung);
    EXPECT_DOUBLE_EQ(v.Energietraeger.Preis[0], alt16::VariantenPreis0);
    EXPECT_DOUBLE_EQ(v.Temperaturen.TInnenWinter, alt16::InnenWinter);
    EXPECT_EQ(v.Abweichung1, alt16::Klimaregion);
    EXPECT_EQ(v.Abweichung2, alt16::Wetterstation);
    EXPECT_DOUBLE_EQ(v.EigeneTemperaturen[0], alt16::Januar);
    EXPECT_EQ(v.Wert31786, 3) << "selection code 4 of the older versions";

    bau::KitaPruefen(v);
    ASSERT_EQ(v.PFensterListe.GetItemsInContainer(), 1u);
    EXPECT_DOUBLE_EQ(v.PFensterListe[0]->l_p, alt16::l_p);
}

} // namespace

TEST(Tracer16, ProjectsOfEn16To18ArriveInTheCurrentModelAndSurviveItsOwnReader)
{
    TTempOrdner ordner("tracer16");
    const std::string zweiteListe = "Zweite Liste, erste ZeileZweite Liste, zweite Zeile";
    const struct {
        const char* version;
        std::function<bool(const std::string&)> schreiben;
        int ausgabe;              // edition code in the current model
        const char* beschreibung; // the variant's description text
        std::vector<const char*> namen;
    } faelle[] = {
        {"EN_16.00", [](const std::string& p) { return alt::Projektdatei(p, *alt16::Projekt16()); }, 2,
         zweiteListe.c_str(), {"Bestand 2009", "Bestand 2009(1)"}},
        {"EN_17.00", [](const std::string& p) { return alt::Projektdatei(p, *alt16::Projekt17()); }, 2,
         alt16::Variantentext, {"Bestand 2009"}},
        {"EN_18.00", [](const std::string& p) { return alt::Projektdatei(p, *alt16::Projekt18()); }, 2,
         alt16::Variantentext, {"Bestand 2009"}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.version);
        const std::string alt = ordner.Datei("Kita.pbt"), neu = ordner.Datei("Kita_neu.pbt");
        ASSERT_TRUE(fall.schreiben(alt));
        TGesamtProjekt upgraded(ordner.Ordnername);
        ASSERT_EQ(upgrade::ProjektAktualisieren(upgraded, alt.c_str(), neu.c_str()), upgrade::Gelesen);

        TGesamtProjekt g;
        ASSERT_EQ(g.Oeffnen(neu), 0);
        EXPECT_FALSE(g.Beschaedigt());
        EXPECT_STREQ(g.Dateiname, neu.c_str());
        EXPECT_STREQ(g.Beschreibung.Spalte1[2], alt16::Beschreibung);
        EXPECT_DOUBLE_EQ(g.Energietraeger1.Preis[3], alt16::Preis3);
        ASSERT_EQ(g.Varianten.GetItemsInContainer(), fall.namen.size());
        for (size_t i = 0; i < fall.namen.size(); ++i) {
            const TProjekt& v = *g.Varianten[i];
            EXPECT_EQ(v.Nummer, static_cast<int16_t>(i));
            EXPECT_STREQ(v.Name, fall.namen[i]);
            VarianteVergleichen(v, fall.ausgabe, fall.beschreibung);
        }
    }
}
