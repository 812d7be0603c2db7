// Project files of EN_7.00 and the step to EN_8.00: the reader of 13 counts, and the step
// that moves the plant data of the variant image into the three plant areas (the switches,
// the code maps, the swapped first codes) and copies every other element.

#include "AltDateien07.h"

#include "core/LayoutRegister.h"
#include "support/TestDateien.h"
#include "upgrader/en06_en10/TConvert_InENV8.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Writes the record through its own layout into a buffer of exactly that layout's size. The tests
// use the bytes to check values by offset, which also reaches fields they have no member name for.
template <class R> std::vector<uint8_t> Bild07(const R& r)
{
    std::vector<uint8_t> b(image::LayoutVon<R>::Groesse);
    R::ImageLayout().Schreiben(r, b.data());
    return b;
}

// A new EN_7.00 variant whose image bytes `setzen` changes.
template <class Setzen> std::unique_ptr<TProjektVersion14> Alt07(Setzen setzen)
{
    auto v = std::make_unique<TProjektVersion14>();
    // The image starts from a freshly constructed variant, so bytes that `setzen` leaves alone
    // come back with the constructor's values. Starting from a zeroed buffer would wipe presets
    // such as "Erdgas".
    auto b = Bild07(*v);
    setzen(b.data());
    TProjektVersion14::ImageLayout().Lesen(*v, b.data());
    return v;
}

// Runs the whole step: change the old image, read it back, convert it. The old variant is
// destroyed on return, so whatever the new one holds must be its own copy and not a pointer into
// the old one.
template <class Setzen> std::unique_ptr<TProjektVersion15> Neu07(Setzen setzen)
{
    auto alt = Alt07(setzen);
    auto neu = std::make_unique<TProjektVersion15>();
    TConvert_InENV8("", "ziel.pbt").ConvertProjekt(neu.get(), alt.get());
    return neu;
}

} // namespace

TEST(Layouts07, TheLayoutsOfEn7AreEnteredOfTheirSizesAndANewVariantHoldsItsTexts)
{
    std::map<std::string, size_t> groessen;
    // Looking up a name that was not entered yields 0 from the map, so a layout missing from the
    // register appears below as a failed size comparison and not as an exception.
    for (const auto& e : image::Layouts()) groessen[std::string(e.satz)] = e.groesse;
    EXPECT_EQ(groessen["TProjektVersion14"], 10903u);
    EXPECT_EQ(groessen["TGesamtProjektVersion14"], 9701u);
    const TProjektVersion14 v;
    EXPECT_STREQ(v.Name, "Standardprojekt");
    EXPECT_STREQ(v.Text445, "Erdgas");
    EXPECT_STREQ(v.Text507, "zentral");
    EXPECT_STREQ(v.Text558, "keine");
    for (const auto& t : v.Text2144) EXPECT_STREQ(t, "-");
    EXPECT_EQ(v.Wert1816, 100.0);
    EXPECT_EQ(v.Wert5786, 1);
    // The counts are unsigned, so a sum of 0 means that all three lists are empty. The areas a
    // converted variant has therefore come from the step or from the new record, not from here.
    EXPECT_EQ(v.BereicheHA.GetItemsInContainer() + v.BereicheTWW.GetItemsInContainer() +
                  v.BereicheLA.GetItemsInContainer(),
              0u);
    const TGesamtProjektVersion14 g("/daten/");
    EXPECT_STREQ(g.BeschreibungsDateiname, "/daten/unbenannt.pbe");
    EXPECT_EQ(g.Wert9177[1][1], -1);
    EXPECT_EQ(g.Wert9537[0][0], 100.0);
}

TEST(Leser07, AnEn7FileIsReadWithItsThirteenCountsAndItsLinks)
{
    TTempOrdner ordner("leser07");
    const std::string pfad = ordner.Datei("kita.pbt");
    ASSERT_TRUE(alt::Projektdatei(pfad, *bau07::KitaEN7()));
    TGesamtProjektVersion14 g("");
    ASSERT_EQ(g.Oeffnen(pfad.c_str()), upgrade::Gelesen);
    ASSERT_EQ(g.Varianten.GetItemsInContainer(), 1u);
    const TProjektVersion14& v = *g.Varianten[0];
    EXPECT_STREQ(v.Name, bau07::kita::Variante);
    ASSERT_EQ(v.RBauteile.GetItemsInContainer(), 1u);
    // Comparing pointers shows that the link was resolved to the type loaded into this very
    // variant; comparing numbers would not show that.
    EXPECT_EQ(v.PBauteile[0]->RBauteil, v.RBauteile[0]);
    EXPECT_EQ(v.PFensterListe[0]->RFenster, v.RFensterListe[0]);
    EXPECT_EQ(v.Textzeilen2.GetItemsInContainer(), 2u);
    EXPECT_EQ(v.Wert1945, bau07::kita::Heiztraeger);
    EXPECT_EQ(v.BereicheHA.GetItemsInContainer(), 0u);
    // A variant of 13 counts and its image alone is a whole file.
    auto leer = std::make_unique<TGesamtProjektVersion14>("");
    leer->Varianten.Add(new TProjektVersion14());
    ASSERT_TRUE(alt::Projektdatei(pfad, *leer));
    // `g` still holds the variant of the first reading. A count of 1 after the second opening
    // shows that Oeffnen replaces the earlier content; adding to it would give 2.
    EXPECT_EQ(g.Oeffnen(pfad.c_str()), upgrade::Gelesen);
    EXPECT_EQ(g.Varianten.GetItemsInContainer(), 1u);
    // Readers of newer versions name it; the EN_8.00 reader too.
    EXPECT_EQ(TGesamtProjektVersion15("").Oeffnen(pfad.c_str()), upgrade::AeltereVersion(10));
}

TEST(Schritt08, TheFirstTwoCodesAt4879SwapPlaces)
{
    // The first element names std::pair so that the bare braces after it can take its type. The
    // values 2 and -1 show that the exchange stops at 0 and 1.
    for (const auto& [alt, neu] : {std::pair{0, 1}, {1, 0}, {2, 2}, {-1, -1}}) {
        // The init-capture copies the value because C++17 does not let a lambda capture a
        // structured binding by its plain name. The code written at old offset 5786 is expected at
        // new offset 4879.
        auto n = Neu07([alt = alt](uint8_t* b) { image::PutI16(b, 5786, static_cast<int16_t>(alt)); });
        EXPECT_EQ(n->Wert4879, neu) << alt;
    }
}

TEST(Schritt08, ThePlantSwitchesSetTheirAreas)
{
    // A switch is on when it is not zero: 5 gives the code 1. The double reaches the ventilation
    // area only with the third switch on; in the last row it is 80.0, the switch is off and the
    // area keeps 100.0. The first two rows cannot tell a carried 100.0 from the preset.
    const struct {
        uint8_t schalter[3];
        double doppel1816;
        int16_t heizung30, wasser30, luft38;
        double luft30;
    } faelle[] = {
        {{1, 0, 0}, 100.0, 1, 0, 0, 100.0},
        {{0, 1, 0}, 100.0, 0, 1, 0, 100.0},
        {{0, 0, 5}, 80.0, 0, 0, 1, 80.0},
        {{0, 0, 0}, 80.0, 0, 0, 0, 100.0},
    };
    for (const auto& f : faelle) {
        auto n = Neu07([&](uint8_t* b) {
            for (int i = 0; i < 3; ++i) b[1900 + i] = f.schalter[i];
            image::PutF64(b, 1816, f.doppel1816);
        });
        // Without the casts to int the stream would print the uint8_t switches as characters, and
        // a failing row could not be recognised.
        SCOPED_TRACE(testing::Message() << int(f.schalter[0]) << int(f.schalter[1]) << int(f.schalter[2]));
        ASSERT_EQ(n->BereicheHA.GetItemsInContainer(), 1u);
        ASSERT_EQ(n->BereicheTWW.GetItemsInContainer(), 1u);
        ASSERT_EQ(n->BereicheLA.GetItemsInContainer(), 1u);
        const auto ha = Bild07(*n->BereicheHA[0]), tww = Bild07(*n->BereicheTWW[0]), la = Bild07(*n->BereicheLA[0]);
        EXPECT_EQ(image::GetI16(ha.data(), 30), f.heizung30);
        EXPECT_EQ(image::GetI16(tww.data(), 30), f.wasser30);
        EXPECT_EQ(image::GetI16(la.data(), 38), f.luft38);
        EXPECT_EQ(image::GetF64(la.data(), 30), f.luft30);
        EXPECT_EQ(n->Wert1732, f.doppel1816) << "the old double at 1816 stays in the variant too";
        // Number, name and share of the area are those of the new variant's area.
        for (const auto* b : {&ha, &tww, &la}) {
            EXPECT_EQ(image::GetI16(b->data(), 0), 0);
            EXPECT_EQ(image::GetText(b->data(), 2, 20), "Bereich 1");
            EXPECT_EQ(image::GetF64(b->data(), 22), 100.0);
        }
    }
}

TEST(Schritt08, PlantDataMoveIntoTheAreasAndTheVentilationCodesMap)
{
    using namespace bau07::kita;
    auto n = Neu07([](uint8_t* b) {
        image::PutI16(b, HeizcodeStelle, Heiztraeger);
        image::PutF64(b, HeizfaktorStelle, Heizfaktor);
        for (int i = 0; i < 3; ++i) image::PutF64(b, AnteileStelle + 8 * i, Anteile[i]);
        image::PutI16(b, 1967, 4); // second heating carrier, before its factor at 1959
        image::PutF64(b, 1959, 3.3);
        // Different values make the exchange visible: 0x11 at 4283 arrives at 240 and 0x22 at 4284
        // arrives at 239.
        b[4283] = 0x11;            // two bytes that change places
        b[4284] = 0x22;
        image::PutF64(b, 9397, 7.5);
        image::PutI16(b, WassercodeStelle, Wassertraeger);
        image::PutF64(b, 9723, 6.25);
        // The five codes lie 21 bytes apart in both records. Old 1 becomes 2 while 0, 2 and 3
        // stay, so 1, 0, 2, 1, 3 becomes 2, 0, 2, 2, 3 and old 1 and 2 can no longer be told
        // apart.
        const int16_t codes[5] = {1, 0, 2, 1, 3};
        for (int i = 0; i < 5; ++i) image::PutI16(b, 5408 + 21 * i, codes[i]);
        image::PutF64(b, 10073, 4.5);
    });
    const TBereichHAV15& ha = *n->BereicheHA[0];
    EXPECT_EQ(ha.Transfer.Energietraeger1, Heiztraeger);
    EXPECT_EQ(ha.Transfer.f_p1, Heizfaktor);
    EXPECT_EQ(ha.Transfer.Energietraeger2, 4);
    EXPECT_EQ(ha.Transfer.f_p2, 3.3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ha.Transfer.Anteile[i], Anteile[i]) << i;
    const auto hb = Bild07(ha);
    EXPECT_EQ(hb[239], 0x22);
    EXPECT_EQ(hb[240], 0x11);
    EXPECT_EQ(image::GetF64(hb.data(), 869), 7.5);
    EXPECT_EQ(image::GetF64(hb.data(), 925), Anteile[0]) << "the shares lie among the results too";
    EXPECT_EQ(n->BereicheTWW[0]->Transfer.Energietraeger1, Wassertraeger);
    EXPECT_EQ(n->BereicheTWW[0]->Ergebnisse562[0], 6.25);
    const auto lb = Bild07(*n->BereicheLA[0]);
    const int16_t erwartet[5] = {2, 0, 2, 2, 3};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(image::GetI16(lb.data(), 311 + 21 * i), erwartet[i]) << i;
    EXPECT_EQ(n->BereicheLA[0]->Ergebnisse413[0], 4.5);
}

TEST(Schritt08, TheVariantAndTheWholeProjectAreCarriedByOffset)
{
    auto alt = bau07::KitaEN7();
    alt->AktVarianteMerken = 1;
    // The project has one variant, yet the index 3 is expected unchanged: the step carries the
    // number without checking it against the list.
    alt->AktVarianteIndex = 3;
    alt->Wert9685 = -200000.0;
    alt->Wert9621[3] = 9.0; // the fourth double of the first quadruple is not carried
    TProjektVersion14& va = *alt->Varianten[0];
    // The text has 60 characters and the new field keeps the first 49, so it ends in
    // "neunundvier".
    image::SetField(va.Text507, "dezentral und noch viel mehr Text als neunundvierzig Zeichen");
    va.Wert8328[0] = 2.5;   // old 8328 goes to new 6764 and 7628
    va.Wert7464[0] = 9.9;   // not used
    image::SetField(va.Text2144[16], "Zeile 17");
    // A target name of 259 characters must arrive whole and terminated, since the comparison below
    // builds a string from the field up to its terminator.
    const std::string ziel(259, 'z');
    TGesamtProjektVersion15 neu("");
    TConvert_InENV8("", ziel.c_str()).ConvertGesamtProjekt(&neu, alt.get());
    EXPECT_EQ(std::string(neu.Dateiname), ziel);
    EXPECT_EQ(neu.Wert5074, 1);
    EXPECT_EQ(neu.AktVarianteMerken, 1);
    EXPECT_EQ(neu.AktVarianteIndex, 3);
    EXPECT_EQ(neu.Wert9686, -200000.0);
    EXPECT_EQ(neu.Wert9622[3], 0.0);
    EXPECT_STREQ(neu.Beschreibung.Spalte1[2], bau07::kita::Beschreibung);
    EXPECT_STREQ(neu.Beschreibung.Spalte2[0], "");
    ASSERT_EQ(neu.Varianten.GetItemsInContainer(), 1u);
    const TProjektVersion15& v = *neu.Varianten[0];
    EXPECT_EQ(std::string(v.Text423), std::string("dezentral und noch viel mehr Text als neunundvierzig Zeichen", 49));
    const auto b = Bild07(v);
    EXPECT_EQ(image::GetF64(b.data(), 6764), 2.5);
    EXPECT_EQ(image::GetF64(b.data(), 7628), 2.5);
    EXPECT_STREQ(v.Text1842[16], "Zeile 17");
    EXPECT_STREQ(v.Text1842[17], "-") << "the last six texts keep their default";
    for (int i = 0; i < 7; ++i) EXPECT_EQ(v.Wert166[i], 2);
    EXPECT_EQ(v.Wert166[7], 3);
    // Every element copied and linked to the copies.
    ASSERT_EQ(v.RBauteile.GetItemsInContainer(), 1u);
    EXPECT_EQ(v.PBauteile[0]->RBauteil, v.RBauteile[0]);
    // The old project is still alive here, so differing addresses show that the types were copied
    // and not handed over.
    EXPECT_NE(v.RBauteile[0], va.RBauteile[0]);
    EXPECT_EQ(v.PFensterListe[0]->RFenster, v.RFensterListe[0]);
    EXPECT_EQ(v.Textzeilen2.GetItemsInContainer(), 2u);
    EXPECT_EQ(v.Fassaden.GetItemsInContainer(), 1u);
    EXPECT_EQ(v.BereicheHA.GetItemsInContainer(), 1u);
}
