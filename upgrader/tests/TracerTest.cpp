// An EN_19.00 project built in code by the meaning of its fields travels through the old
// file, the reader, the last step, the save in the current format and datacore's reader:
// what a user entered arrives where the current model keeps it.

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

    ASSERT_EQ(v.RBauteile.GetItemsInContainer(), 1u);
    const TRBauteil& wand = *v.RBauteile[0];
    EXPECT_STREQ(wand.Name, "Au\xdf" "enwand");
    EXPECT_EQ(wand.Nummer, 1);
    ASSERT_EQ(wand.AnzahlBereiche(), 2);
    const struct {
        const char* name;
        double anteil;   // [%]
        double lambda2;  // conductivity of the second layer [W/(m K)]
    } bereiche[] = {{"Gefach", 85.0, 0.035}, {"Holzst\xe4nder", 15.0, 0.13}};
    for (int i = 0; i < 2; ++i) {
        const TEinfachBauteil& b = *wand.Bereich(i);
        EXPECT_STREQ(b.Name, bereiche[i].name);
        EXPECT_DOUBLE_EQ(b.Flaechenanteil, bereiche[i].anteil);
        ASSERT_EQ(b.AnzahlSchichten(), 2);
        EXPECT_STREQ(b.SchichtMitNummer(0)->Name, "Kalkputz");
        EXPECT_DOUBLE_EQ(b.SchichtMitNummer(0)->Dicke, 15.0);
        EXPECT_DOUBLE_EQ(b.SchichtMitNummer(0)->Lambda, 0.87);
        EXPECT_DOUBLE_EQ(b.SchichtMitNummer(1)->Dicke, 160.0);
        EXPECT_DOUBLE_EQ(b.SchichtMitNummer(1)->Lambda, bereiche[i].lambda2);
    }

    ASSERT_EQ(v.PBauteile.GetItemsInContainer(), 1u);
    const TPBauteil& platziert = *v.PBauteile[0];
    EXPECT_STREQ(platziert.Name, "Wand S\xfc" "d");
    EXPECT_DOUBLE_EQ(platziert.Flaeche, 24.5);
    EXPECT_EQ(platziert.RBauteil, &wand);

    ASSERT_EQ(v.RFensterListe.GetItemsInContainer(), 1u);
    const TRFenster& typ = *v.RFensterListe[0];
    EXPECT_STREQ(typ.Name, "Holzfenster");
    EXPECT_STREQ(typ.Verglasung.Name, "Zweischeiben-Isolierglas");
    EXPECT_DOUBLE_EQ(typ.Verglasung.U_g, 1.1);
    EXPECT_STREQ(typ.Rahmen.Name, "Holzrahmen");
    EXPECT_DOUBLE_EQ(typ.Rahmen.U_f, 1.4);
    ASSERT_EQ(v.PFensterListe.GetItemsInContainer(), 1u);
    EXPECT_STREQ(v.PFensterListe[0]->Name, "Fenster S\xfc" "d");
    EXPECT_DOUBLE_EQ(v.PFensterListe[0]->Flaeche, 1.69);
    EXPECT_EQ(v.PFensterListe[0]->RFenster, &typ);

    ASSERT_EQ(v.Fassaden.GetItemsInContainer(), 1u);
    EXPECT_STREQ(v.Fassaden[0]->Name, "S\xfc" "dfassade");
    ASSERT_EQ(v.BereicheHA.GetItemsInContainer(), 1u);
    EXPECT_STREQ(v.BereicheHA[0]->Name, "Heizung");
    EXPECT_DOUBLE_EQ(v.BereicheHA[0]->Emissionen1.Werte[TEmissionen::CO2Aequivalent], 312.5);
    ASSERT_EQ(v.BereicheTWW.GetItemsInContainer(), 1u);
    EXPECT_STREQ(v.BereicheTWW[0]->Name, "Warmwasser");
    ASSERT_EQ(v.BereicheLA.GetItemsInContainer(), 1u);
    EXPECT_STREQ(v.BereicheLA[0]->Name, "L\xfc" "ftung");

    ASSERT_EQ(v.Textzeilen1.GetItemsInContainer(), 1u);
    EXPECT_STREQ(v.Textzeilen1[0]->Text, "Kommentar zur Variante");
    ASSERT_EQ(v.Textzeilen2.GetItemsInContainer(), 2u);
    EXPECT_STREQ(v.Textzeilen2[0]->Text, "Zweite Liste, erste Zeile");
    EXPECT_STREQ(v.Textzeilen2[1]->Text, "Zweite Liste, zweite Zeile");
}
