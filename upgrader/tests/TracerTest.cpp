// An EN_19.00 project built in code by the meaning of its fields travels through the old
// file, the reader, the last step, the save in the current format and datacore's reader:
// what a user entered arrives where the current model keeps it.

#include "KitaPruefen.h"
#include "Projektbau26.h"

#include "model/TBereichHA.h"
#include "model/TBereichLA.h"
#include "model/TBereichTWW.h"
#include "model/TGesamtProjekt.h"
#include "support/TestDateien.h"
#include "upgrader/en16-en19/ProjektAktualisieren.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>


TEST(Tracer, AnEn19ProjectArrivesInTheCurrentModelAndSurvivesItsOwnReader)
{
    TTempOrdner ordner("tracer");
    const std::string alt = ordner.Datei("Kita.pbt"), neu = ordner.Datei("Kita_neu.pbt");
    ASSERT_TRUE(alt::Projektdatei(alt, *bau::Kita()));

    TGesamtProjekt upgraded(ordner.Ordnername);
    ASSERT_EQ(upgrade::ProjektAktualisieren(upgraded, alt.c_str(), neu.c_str()), upgrade::Gelesen);

    TGesamtProjekt g;
    ASSERT_EQ(g.Oeffnen(neu), 0);
    EXPECT_FALSE(g.Beschaedigt());
    EXPECT_STREQ(g.Beschreibung.Spalte1[2], "Neubau Kita");
    ASSERT_EQ(g.Varianten.GetItemsInContainer(), 1u);
    const TProjekt& v = *g.Varianten[0];
    EXPECT_STREQ(v.Name, "Bestand 2009");

    bau::KitaPruefen(v);
}
