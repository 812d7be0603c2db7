// Project files of EN_3.00 and EN_2.00: the readers's answers to other versions (over four characters),
// the step into EN_4.00 with its code map and bounded texts, and a project of EN_3.00 built
// in code that arrives in the current model.

#include "AltDateien.h"
#include "AltDateien05.h"

#include "core/ByteImage.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "support/TestDateien.h"
#include "upgrader/common/Schritttabelle.h"
#include "upgrader/en16-en19/ProjektAktualisieren.h"
#include "upgrader/versions-600-en500/steps/TConvert_InENV3.h"
#include "upgrader/versions-600-en500/steps/TConvert_InENV4.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace bau05::kita;

// Each row writes a small file and opens it with the EN_3.00 reader. The number that comes back
// names the older version, and later tests hand such a number to upgrade::Kette to pick the chain.
TEST(Projektdatei03, TheReaderNamesOlderVersionsOverFourCharacters)
{
    TTempOrdner ordner("lesercodes03");
    const std::string pfad = ordner.Datei("alt.pbt");
    EXPECT_EQ(image::LayoutVon<TProjektVersion10>::Groesse, 9022u);
    EXPECT_EQ(image::LayoutVon<TGesamtProjektVersion10>::Groesse, 3834u);
    // EN_10.00 gets the same 4 as EN_1.00 because both begin with the four characters EN_1. The
    // reader's own version is still refused when the header carries file type 4 instead of 0.
    const struct
    {
        const char* version;
        int16_t dateityp;
        int erwartet;
    } faelle[] = {
        {"6.00", 0, 2},
        {"7.00", 0, 3},
        {"EN_1.00", 0, 4},
        {"EN_1.99", 0, 4},
        {"EN_10.00", 0, 4},
        {"EN_2.00", 0, 5},
        {"EN_4.00", 0, upgrade::Unlesbar},
        {"EN_3.00", 4, upgrade::Unlesbar},
        {"EN_3.00", 0, upgrade::Gelesen},
    };
    for (const auto& f : faelle) {
        // Mode wb empties the file, so nothing of the previous row's longer or shorter content is
        // left behind.
        FILE* d = std::fopen(pfad.c_str(), "wb");
        ASSERT_NE(d, nullptr);
        bool ok = alt::Kopf(d, f.version, f.dateityp) && alt::I16(d, 0);
        // Only the reader's own version needs a project image after the header and the count. The
        // other answers must come without one.
        if (f.erwartet == upgrade::Gelesen)
            ok = ok && TGesamtProjektVersion10::ImageLayout().SchreibenDatei(TGesamtProjektVersion10(""), d);
        // The file is closed before ok is checked, so a failed write does not leave it open.
        // fclose also flushes the buffer and can itself be the call that reports the write error.
        ASSERT_EQ(std::fclose(d), 0);
        ASSERT_TRUE(ok);
        TGesamtProjektVersion10 g("");
        EXPECT_EQ(g.Oeffnen(pfad.c_str()), f.erwartet) << f.version << " of type " << f.dateityp;
    }
    // A missing file gives the same answer as an unreadable one, so callers cannot tell the two
    // apart by the code.
    TGesamtProjektVersion10 g("");
    EXPECT_EQ(g.Oeffnen(ordner.Datei("fehlt.pbt").c_str()), upgrade::Unlesbar);
}

TEST(Schritt03, TheProjectCodeIsMappedAndTheTextsArriveBounded)
{
    // The map is a table and not an offset: 0 becomes 5, 1 becomes 3, 2 stays 2 and 3 becomes 4.
    // Codes outside it, such as 7 and -1, end as 0.
    for (const auto& [alt, neu] : {std::pair{0, 5}, {1, 3}, {2, 2}, {3, 4}, {7, 0}, {-1, 0}})
        EXPECT_EQ(TConvert_InENV4::Projektcode(static_cast<int16_t>(alt)), neu) << alt;

    auto p3 = bau03::ProjektEN3();
    p3->Code116 = 1;
    image::SetField(p3->Text118, "Text bei 118");
    // With every byte filled, reading the field as a plain C string would run into the next one.
    // The step has to bound the copy by the field size: 60 bytes leave 59 characters and the
    // terminator.
    std::memset(p3->Text368, 'e', sizeof p3->Text368); // 60 characters, no terminator
    image::SetField(p3->Text430, std::string(49, 'z'));
    // These values differ from what the new fields must hold afterwards, so a step that carried
    // them by mistake would show.
    p3->Wert190[0] = p3->Wert190[1] = p3->Wert190[2] = 8;
    p3->Wert1962 = 4;
    p3->Wert2017 = 9.5;
    p3->Wert4333 = 21.5;
    // By its offset this is the last byte of the old image: 8958 + 63 = 9021 in a layout of 9022
    // bytes. It must arrive in the last byte of the new one, 8984 + 63 = 9047 of 9048.
    p3->Wert8958[63] = 6;
    TProjektVersion11 p4;
    TConvert_InENV4("", "").ConvertProjekt(&p4, p3.get());
    // Code116 was set to 1, which the map above turns into 3.
    EXPECT_EQ(p4.Wert4297, 3);
    EXPECT_STREQ(p4.Text4299, "Text bei 118");
    EXPECT_EQ(std::string(p4.Text324), std::string(59, 'e')) << "cut to 59 characters within its field";
    EXPECT_EQ(std::string(p4.Text386), std::string(49, 'z'));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(p4.Wert146[i], 0) << i;
    // The index follows from the offset: 1912 + 3 * 2 = 1918 for int16 elements.
    EXPECT_EQ(p4.Wert1912[3], 0) << "the int16 at old 1962 is not carried (new 1918)";
    EXPECT_DOUBLE_EQ(p4.Wert1973, 3.0) << "nor the double at old 2017";
    EXPECT_DOUBLE_EQ(p4.Wert4289, 21.5);
    EXPECT_EQ(p4.Wert8984[63], 6);
    EXPECT_EQ(p4.Wert4349, 1);
    EXPECT_STREQ(p4.Text1981[16], "-");
    ASSERT_EQ(p4.PBauteile.GetItemsInContainer(), 1u);
    // The pointers themselves are compared. A link into p3 would dangle as soon as the old project
    // is destroyed.
    EXPECT_EQ(p4.PBauteile[0]->RBauteil, p4.RBauteile[0]) << "linked to the new project's type";
    EXPECT_EQ(p4.PFensterListe[0]->RFenster, p4.RFensterListe[0]);
    EXPECT_EQ(p4.SWRaeume2001.GetItemsInContainer(), 0u);

    // A placement that no type lists ends without type, never with one of the old project.
    p3->RBauteile[0]->PBauteilListe.Flush();
    // The types stay in the old project and only their lists are emptied. A null link below
    // therefore shows that the step pairs by these lists and does not fall back on the one type
    // present.
    p3->RFensterListe[0]->PFensterListe.Flush();
    TProjektVersion11 ohne;
    TConvert_InENV4("", "").ConvertProjekt(&ohne, p3.get());
    EXPECT_EQ(ohne.PBauteile[0]->RBauteil, nullptr);
    EXPECT_EQ(ohne.PFensterListe[0]->RFenster, nullptr);
}

TEST(Schritt03, ThreeProjectsArriveInNumberOrderUnderTheDestinationName)
{
    TTempOrdner ordner("drei03");
    const std::string pfad = ordner.Datei("alt.pbt");
    auto g = std::make_unique<TGesamtProjektVersion10>("");
    // The numbers are written to the file as 3, 1, 2, so the order expected below can only come
    // from sorting. The unique_ptrs keep the projects alive while raw pointers to them are passed
    // on.
    auto p3 = bau03::ProjektEN3("Drei", 3), p1 = bau03::ProjektEN3("Eins", 1), p2 = bau03::ProjektEN3("Zwei", 2);
    ASSERT_TRUE(alt::Projektdatei(pfad, *g, {p3.get(), p1.get(), p2.get()}));
    TGesamtProjektVersion11 neu("");
    // The step reads the old file itself from the path. The project's own file name comes from the
    // constructor's second argument, while the name of the description file is derived from the
    // source path.
    ASSERT_EQ(TConvert_InENV4("", "/ziel/neu.pbt").ConvertGesamtProjekt(&neu, pfad.c_str()), upgrade::Gelesen);
    EXPECT_STREQ(neu.Dateiname, "/ziel/neu.pbt");
    EXPECT_EQ(neu.BeschreibungsDateiname, upgrade::Beschreibungsname(pfad));
    ASSERT_EQ(neu.Varianten.GetItemsInContainer(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(neu.Varianten[i]->Nummer, i + 1);
        ASSERT_EQ(neu.Varianten[i]->RFensterListe.GetItemsInContainer(), 1u);
        // Each project must link to its own window type, not to that of a neighbour read before
        // it.
        EXPECT_EQ(neu.Varianten[i]->PFensterListe[0]->RFenster, neu.Varianten[i]->RFensterListe[0]);
    }
}

TEST(Tracer03, AnEN3ProjectArrivesInTheCurrentModel)
{
    TTempOrdner ordner("tracer03");
    const std::string alt = ordner.Datei("kita.pbt"), ziel = ordner.Datei("kita_neu.pbt");
    ASSERT_TRUE(alt::Projektdatei(alt, *bau03::KitaEN3()));
    TGesamtProjekt neu(ordner.Ordnername);
    // The call holds plain char pointers into alt and ziel and a pointer to neu, so all three must
    // outlive the run of the chain.
    upgrade::TSchrittAufruf aufruf;
    aufruf.Quelle = alt.c_str();
    aufruf.Ziel = ziel.c_str();
    aufruf.Aktuell = &neu;
    // 6 is the code with which the readers of EN_4.00 and EN_5.00 answer a file of EN_3.00.
    ASSERT_TRUE(upgrade::KetteVorhanden(6));
    ASSERT_EQ(upgrade::Kette(6, aufruf), upgrade::Gelesen);
    ASSERT_EQ(upgrade::Speichern(neu, ziel.c_str()), upgrade::Gelesen);
    // The checks run on a second object read back from the saved file, so they cover the writing
    // as well as the conversion.
    TGesamtProjekt gelesen;
    ASSERT_EQ(gelesen.Oeffnen(ziel), 0);
    EXPECT_STREQ(gelesen.Beschreibung.Spalte1[2], Beschreibung);
    ASSERT_EQ(gelesen.Varianten.GetItemsInContainer(), 1u);
    const TProjekt& v = *gelesen.Varianten[0];
    EXPECT_STREQ(v.Name, Variante);
    ASSERT_EQ(v.RFensterListe.GetItemsInContainer(), 1u);
    EXPECT_DOUBLE_EQ(v.RFensterListe[0]->Verglasung.g, g);
    EXPECT_DOUBLE_EQ(v.RFensterListe[0]->Rahmen.U_f, U_f);
    EXPECT_DOUBLE_EQ(v.RFensterListe[0]->U_w, U_w);
    ASSERT_EQ(v.PFensterListe.GetItemsInContainer(), 1u);
    // Pointers mean nothing in a file, so this equality shows that the link was rebuilt on
    // reading.
    EXPECT_EQ(v.PFensterListe[0]->RFenster, v.RFensterListe[0]);
    ASSERT_EQ(v.RBauteile.GetItemsInContainer(), 1u);
    ASSERT_EQ(v.RBauteile[0]->Bereiche.GetItemsInContainer(), 1u);
    EXPECT_EQ(v.RBauteile[0]->Bereiche[0]->Schichten.GetItemsInContainer(), 2u);
    ASSERT_EQ(v.PBauteile.GetItemsInContainer(), 1u);
    EXPECT_EQ(v.PBauteile[0]->RBauteil, v.RBauteile[0]);
    EXPECT_DOUBLE_EQ(v.PBauteile[0]->Flaeche, Wandflaeche);
}

// Any text that begins with EN_1 counts as one version here, so EN_1.5 gives 4 like EN_1.00. The
// newer EN_3.00 is refused rather than named.
TEST(Projektdatei02, TheEN2ReaderNamesEveryEN1TextAndRefusesNewerOnes)
{
    TTempOrdner ordner("lesercodes02");
    const std::string pfad = ordner.Datei("alt.pbt");
    EXPECT_EQ(image::LayoutVon<TProjektVersion9>::Groesse, 8133u);
    EXPECT_EQ(image::LayoutVon<TGesamtProjektVersion9>::Groesse, 3834u);
    const struct
    {
        const char* version;
        int erwartet;
    } faelle[] = {{"6.00", 2},
                  {"7.00", 3},
                  {"EN_1.00", 4},
                  {"EN_1.5", 4},
                  {"EN_3.00", upgrade::Unlesbar},
                  {"EN_2.00", upgrade::Gelesen}};
    for (const auto& f : faelle) {
        FILE* d = std::fopen(pfad.c_str(), "wb");
        ASSERT_NE(d, nullptr);
        bool ok = alt::Kopf(d, f.version) && alt::I16(d, 0);
        if (f.erwartet == upgrade::Gelesen)
            ok = ok && TGesamtProjektVersion9::ImageLayout().SchreibenDatei(TGesamtProjektVersion9(""), d);
        ASSERT_EQ(std::fclose(d), 0);
        ASSERT_TRUE(ok);
        TGesamtProjektVersion9 g("");
        EXPECT_EQ(g.Oeffnen(pfad.c_str()), f.erwartet) << f.version;
    }
}

TEST(Schritt02, TheCodeIsRaisedTheSetValuesAreSetAndTheFieldsMove)
{
    auto p2 = bau02::ProjektEN2();
    std::memset(p2->Text368, 'e', sizeof p2->Text368); // 60 characters, no terminator
    p2->Wert190[0] = 7;
    p2->Wert1643 = 12;
    p2->Wert8069[63] = 5;
    p2->Wert4254 = 22.5;
    // The code goes up by one: -1 becomes 0, 0 becomes 1 and 4 becomes 5.
    for (const auto& [alt, neu] : {std::pair{0, 1}, {-1, 0}, {4, 5}}) {
        p2->Code571 = static_cast<int16_t>(alt);
        TProjektVersion10 p3;
        TConvert_InENV3("", "").ConvertProjekt(&p3, p2.get());
        EXPECT_EQ(p3.Wert572[0], neu) << alt;
        // The remaining checks do not depend on the code, so they run once, in the pass for 0.
        if (alt != 0) continue;
        EXPECT_EQ(std::string(p3.Text368), std::string(59, 'e'));
        EXPECT_STREQ(p3.Name, Variante);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(p3.Wert190[i], 0) << i;
        EXPECT_EQ(p3.Wert1646, 0);
        EXPECT_EQ(p3.Wert1648, 1) << "set by the step, though the constructor gives 0";
        // The 12 was set at 1643, so the field moves up by 40 bytes.
        EXPECT_EQ(p3.Wert1683, 12);
        EXPECT_DOUBLE_EQ(p3.Wert4333, 22.5);
        // The last byte stays last: 8069 + 63 = 8132 of 8133 bytes becomes 8958 + 63 = 9021 of
        // 9022.
        EXPECT_EQ(p3.Wert8958[63], 5);
        EXPECT_DOUBLE_EQ(p3.Wert1858, 3.0) << "a new field keeps its default";
        ASSERT_EQ(p3.PFensterListe.GetItemsInContainer(), 1u);
        EXPECT_EQ(p3.PFensterListe[0]->RFenster, p3.RFensterListe[0]);
        EXPECT_EQ(p3.PBauteile[0]->RBauteil, p3.RBauteile[0]);
    }
    // A placed window no window type lists has no type after the step.
    p2->RFensterListe[0]->PFensterListe.Flush();
    TProjektVersion10 p3;
    TConvert_InENV3("", "").ConvertProjekt(&p3, p2.get());
    EXPECT_EQ(p3.PFensterListe[0]->RFenster, nullptr);
}

TEST(Tracer02, AnEN2ProjectArrivesInTheCurrentModel)
{
    TTempOrdner ordner("tracer02");
    const std::string alt = ordner.Datei("kita.pbt"), ziel = ordner.Datei("kita_neu.pbt");
    auto gesamt = std::make_unique<TGesamtProjektVersion9>("");
    image::SetField(gesamt->Beschreibung.Spalte1[2], Beschreibung);
    // Number 2 is written before number 1, so the chain has to put them in order.
    auto p2 = bau02::ProjektEN2("Zwei", 2), p1 = bau02::ProjektEN2("Eins", 1);
    ASSERT_TRUE(alt::Projektdatei(alt, *gesamt, {p2.get(), p1.get()}));
    TGesamtProjekt neu(ordner.Ordnername);
    upgrade::TSchrittAufruf aufruf;
    aufruf.Quelle = alt.c_str();
    aufruf.Ziel = ziel.c_str();
    aufruf.Aktuell = &neu;
    // 5 is the code for EN_2.00, one step earlier than the chain for EN_3.00.
    ASSERT_TRUE(upgrade::KetteVorhanden(5));
    ASSERT_EQ(upgrade::Kette(5, aufruf), upgrade::Gelesen);
    ASSERT_EQ(upgrade::Speichern(neu, ziel.c_str()), upgrade::Gelesen);
    TGesamtProjekt gelesen;
    ASSERT_EQ(gelesen.Oeffnen(ziel), 0);
    EXPECT_STREQ(gelesen.Beschreibung.Spalte1[2], Beschreibung);
    ASSERT_EQ(gelesen.Varianten.GetItemsInContainer(), 2u);
    EXPECT_STREQ(gelesen.Varianten[0]->Name, "Eins") << "in number order";
    // Position 1 holds the project that came first in the old file.
    const TProjekt& v = *gelesen.Varianten[1];
    EXPECT_STREQ(v.Name, "Zwei");
    ASSERT_EQ(v.RFensterListe.GetItemsInContainer(), 1u);
    EXPECT_DOUBLE_EQ(v.RFensterListe[0]->Verglasung.g, bau05::kita::g);
    ASSERT_EQ(v.PFensterListe.GetItemsInContainer(), 1u);
    EXPECT_EQ(v.PFensterListe[0]->RFenster, v.RFensterListe[0]);
    ASSERT_EQ(v.PBauteile.GetItemsInContainer(), 1u);
    EXPECT_EQ(v.PBauteile[0]->RBauteil, v.RBauteile[0]);
    EXPECT_EQ(v.RBauteile[0]->Bereiche[0]->Schichten.GetItemsInContainer(), 2u);
}
