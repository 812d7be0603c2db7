// A small EN_6.00 project file laid out by hand (HandEN06.cpp), read by the upgrader's own
// tables and carried into the current model, saved and read back.

#include "HandEN06.h"

#include "model/TBereichHA.h"
#include "model/TBereichLA.h"
#include "model/TBereichTWW.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "support/TestDateien.h"
#include "upgrader/common/Schritttabelle.h"
#include "upgrader/en06_en10/TConvert_InENV7.h"
#include "upgrader/en16-en19/ProjektAktualisieren.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Checks one hand-laid EN_6.00 file at two points: after the single step to EN_7.00, and after the
// full chain, a save and a fresh load. The first point pins the code maps of that one step. The
// second shows that later steps map the same codes again, so that heating carrier 10 becomes 15
// and then 21. Both passes start from the same source file, and neither uses the other's result.
TEST(HandEN06, TheHandWrittenFileArrivesInTheCurrentModel)
{
    const hand06::TEingaben e;
    const std::vector<uint8_t> bytes = hand06::Projektdatei(e);
    using namespace hand06;
    // The bare numbers are int16 values between the blocks: 2 for the variant count, 24 for the
    // twelve list counts, 6 for the type's three counts, 2 for the section's layer count, 4 for
    // the placement entry and 4 for the placed component's two counts.
    EXPECT_EQ(bytes.size(), Kopf + 2 + GesamtBild + 24 + ProjektBild + 6 + TypBild + 2 + BereichBild + 4 + 4 +
                                PlatzierungBild + Textzeile);
    TTempOrdner ordner("hand06");
    const std::string alt = ordner.Datei("hand06.pbt"), ziel = ordner.Datei("hand06_neu.pbt");
    Schreiben(alt, std::string(bytes.begin(), bytes.end()));

    // On the way: the EN_7.00 records.
    TGesamtProjektVersion14 en7("");
    ASSERT_EQ(TConvert_InENV7("", "neu.pbt").ConvertGesamtProjekt(&en7, alt.c_str()), upgrade::Gelesen);
    EXPECT_EQ(en7.Wert9177[0][0], 18) << "20 becomes 18";
    ASSERT_EQ(en7.Varianten.GetItemsInContainer(), 1u);
    const TProjektVersion14& v7 = *en7.Varianten[0];
    EXPECT_EQ(v7.Wert1945, 15) << "map C: 10 becomes 15";
    EXPECT_EQ(v7.Wert2053, 11) << "map C: 8 becomes 11";
    EXPECT_EQ(v7.Wert2119, 16) << "map E: 9 becomes 16";
    ASSERT_EQ(v7.RBauteile.GetItemsInContainer(), 1u);
    ASSERT_EQ(v7.RBauteile[0]->PBauteilListe.GetItemsInContainer(), 1u);
    // The file stores this entry as kind 3, number 4. The step has to replace the kind with the
    // type's own Bauteilart, which gives (5, 4).
    EXPECT_EQ(*v7.RBauteile[0]->PBauteilListe.begin(), TTypNummer(e.Bauteilart, e.Platzierungsnummer));

    TGesamtProjekt neu(ordner.Ordnername);
    upgrade::TSchrittAufruf aufruf;
    aufruf.Quelle = alt.c_str();
    aufruf.Ziel = ziel.c_str();
    aufruf.Aktuell = &neu;
    ASSERT_TRUE(upgrade::KetteVorhanden(9));
    ASSERT_EQ(upgrade::Kette(9, aufruf), upgrade::Gelesen);
    ASSERT_EQ(upgrade::Speichern(neu, ziel.c_str()), upgrade::Gelesen);
    // Loading into a new object makes the checks below depend on the saved bytes, not on what the
    // chain left in neu.
    TGesamtProjekt gelesen;
    ASSERT_EQ(gelesen.Oeffnen(ziel), 0);
    EXPECT_STREQ(gelesen.Beschreibung.Spalte1[2], e.Beschreibung);
    ASSERT_EQ(gelesen.Varianten.GetItemsInContainer(), 1u);
    const TProjekt& v = *gelesen.Varianten[0];
    EXPECT_STREQ(v.Name, e.Variante);
    ASSERT_EQ(v.Textzeilen1.GetItemsInContainer(), 1u);
    EXPECT_STREQ(v.Textzeilen1[0]->Text, e.Textzeile);
    ASSERT_EQ(v.BereicheHA.GetItemsInContainer(), 1u);
    EXPECT_EQ(v.BereicheHA[0]->Energietraeger1, 21);
    EXPECT_DOUBLE_EQ(v.BereicheHA[0]->f_p1, e.Heizfaktor);
    EXPECT_DOUBLE_EQ(v.BereicheHA[0]->Eingabe1647, 0.5);
    ASSERT_EQ(v.BereicheTWW.GetItemsInContainer(), 1u);
    EXPECT_EQ(v.BereicheTWW[0]->Energietraeger1, 13);
    ASSERT_EQ(v.BereicheLA.GetItemsInContainer(), 1u);
    EXPECT_EQ(v.BereicheLA[0]->Energietraeger1, 22);
    EXPECT_DOUBLE_EQ(v.BereicheLA[0]->f_p1, e.Luftfaktor);

    ASSERT_EQ(v.RBauteile.GetItemsInContainer(), 1u);
    const TRBauteil& typ = *v.RBauteile[0];
    EXPECT_STREQ(typ.Name, e.Bauteil);
    EXPECT_EQ(typ.Nummer, e.Bauteilnummer);
    EXPECT_EQ(typ.Bauteilart, e.Bauteilart);
    ASSERT_EQ(v.PBauteile.GetItemsInContainer(), 1u);
    const TPBauteil& p = *v.PBauteile[0];
    EXPECT_STREQ(p.Name, e.Platzierung);
    // The file links the two by number 1 only; after loading, the link must point to the type
    // object of this same variant.
    EXPECT_EQ(p.RBauteil, &typ);
    EXPECT_DOUBLE_EQ(p.Flaeche, e.Flaeche);
}
