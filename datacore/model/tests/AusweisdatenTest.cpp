// The certificate data that the images have no place for travel in the project's settings
// file by variant number; texts keep their blanks and letters, and what cannot be taken
// leaves the field as it was.

#include "model/TAusweisdaten.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"

#include "core/ByteImage.h"
#include "support/TestDateien.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

std::unique_ptr<TGesamtProjekt> Projekt(std::initializer_list<int16_t> nummern)
{
    auto p = std::make_unique<TGesamtProjekt>();
    for (int16_t n : nummern) {
        auto* v = new TProjekt();
        v->Nummer = n;
        p->Varianten.Add(v);
    }
    return p;
}

TEST(Ausweisdaten, EveryFieldComesBackByVariantNumber)
{
    auto p = Projekt({0, 3});
    TAusweisEingaben& e = p->Varianten[1u]->AusweisEingaben;
    e = {1, 1, 1, 1, 1, 145.25, 2, {}, 3, {}, 1, {}, 12.5, 2, {}, 1};
    image::SetField(e.BeheizungText, " 100% Gas\xfc" "ber=Heizk\xf6rper ");
    image::SetField(e.WarmwasserText, std::string(49, 'w').c_str());
    image::SetField(e.ErneuerbareText, "keine");
    image::SetField(e.LueftungsartText, "Schacht\nl\xfc" "ftung");
    const std::string zeilen = ausweisdaten::Abschnitt(*p);
    EXPECT_EQ(zeilen.find("V0."), std::string::npos) << "a variant of defaults writes nothing";
    EXPECT_NE(zeilen.find("V3.BeheizungText=%20100%25%20Gas%FCber=Heizk%F6rper%20\n"), std::string::npos) << zeilen;

    auto q = Projekt({3, 0}); // the list keeps its variants by number
    ASSERT_TRUE(ausweisdaten::AusZeilenLesen(*q, zeilen));
    EXPECT_EQ(ausweisdaten::Abschnitt(*q), zeilen);
    const TAusweisEingaben& f = q->Varianten[1u]->AusweisEingaben;
    EXPECT_STREQ(f.BeheizungText, " 100% Gas\xfc" "ber=Heizk\xf6rper ");
    EXPECT_STREQ(f.LueftungsartText, "Schacht\nl\xfc" "ftung");
    EXPECT_DOUBLE_EQ(f.Wohnflaeche, 145.25);
    EXPECT_EQ(f.AnlagenwerteBerechnen, 1);
    EXPECT_STREQ(q->Varianten[0u]->AusweisEingaben.BeheizungText, "");
}

TEST(Ausweisdaten, WhatCannotBeTakenLeavesTheField)
{
    auto p = Projekt({0});
    TAusweisEingaben& e = p->Varianten[0u]->AusweisEingaben;
    image::SetField(e.WarmwasserText, "zentral");
    e.Lueftungsart = 1;
    e.Wohnflaeche = 120.0;
    e.ErneuerbareAnteil = 40.0;
    const std::string lang = std::string(50, 'x');
    struct Fall {
        const char* zeile;
    } faelle[] = {{"V0.WarmwasserText=%4"}, {"V0.WarmwasserText=%G1"}, {"V0.WarmwasserText=a%00b"},
                  {"V0.Lueftungsart=1.5"}, {"V0.Lueftungsart=70000"}, {"V0.MessprotokollBeigefuegt=256"},
                  {"V7.WarmwasserText=fremd"}, {"V0.Unbekannt=1"}, {"kein Gleichheitszeichen"},
                  // what from_chars takes for a double, though no finite number of a field
                  {"V0.Wohnflaeche=nan"}, {"V0.Wohnflaeche=inf"}, {"V0.ErneuerbareAnteil=-inf"},
                  {"V0.Wohnflaeche=nan(0x7ff)"}, {"V0.ErneuerbareAnteil=infinity"}, {"V0.Wohnflaeche=-NAN"},
                  {"V0.Wohnflaeche=1e999"}};
    for (const Fall& f : faelle) {
        EXPECT_FALSE(ausweisdaten::AusZeilenLesen(*p, f.zeile)) << f.zeile;
        EXPECT_STREQ(e.WarmwasserText, "zentral") << f.zeile;
        EXPECT_EQ(e.Lueftungsart, 1) << f.zeile;
        EXPECT_EQ(e.Wohnflaeche, 120.0) << f.zeile;
        EXPECT_EQ(e.ErneuerbareAnteil, 40.0) << f.zeile;
    }
    // A text of its field's width has no room for its terminator.
    EXPECT_FALSE(ausweisdaten::AusZeilenLesen(*p, "V0.WarmwasserText=" + lang));
    EXPECT_TRUE(ausweisdaten::AusZeilenLesen(*p, "V0.WarmwasserText=" + lang.substr(1)));
    EXPECT_EQ(std::string(e.WarmwasserText), lang.substr(1));
}

// Saved beside the project and read back when the project is opened.
TEST(Ausweisdaten, TheProjectSavesAndOpensThem)
{
    TTempOrdner ordner("ausweisdaten");
    const std::filesystem::path pfad = ordner.Datei("haus.pro");
    {
        TGesamtProjekt p(ordner.Ordnername);
        auto* v = new TProjekt();
        v->Nummer = 0;
        image::SetField(v->AusweisEingaben.BeheizungText, "Fernw\xe4rme");
        v->AusweisEingaben.ErneuerbareAnteil = 40.0;
        p.Varianten.Add(v);
        p.AktVariante = v;
        ASSERT_EQ(p.SpeichernAls(pfad), DateiGeschrieben);
    }
    TGesamtProjekt q;
    ASSERT_EQ(q.Oeffnen(pfad), DateiGelesen);
    ASSERT_EQ(q.Varianten.GetItemsInContainer(), 1u);
    EXPECT_STREQ(q.Varianten[0u]->AusweisEingaben.BeheizungText, "Fernw\xe4rme");
    EXPECT_DOUBLE_EQ(q.Varianten[0u]->AusweisEingaben.ErneuerbareAnteil, 40.0);
}

} // namespace
