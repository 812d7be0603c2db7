// EN_8.00 and EN_7.00 project files laid out by hand from the field offsets (HandEN08.cpp),
// not by the upgrader's own record tables: what their plant areas hold after the next
// step, and what the whole file holds once the chain of version steps has carried it into
// the current model and it was saved and read back.

#include "HandEN08.h"

#include "balance/TProjekteinstellungenDaten.h"
#include "model/TBereichHA.h"
#include "model/TBereichLA.h"
#include "model/TBereichTWW.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "support/TestDateien.h"
#include "upgrader/common/Schritttabelle.h"
#include "upgrader/en06_en10/TConvert_InENV8.h"
#include "upgrader/en06_en10/TConvert_InENV9.h"
#include "upgrader/en16-en19/ProjektAktualisieren.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Start code that makes the chain begin with the EN_8.00 step; the EN_7.00 test below passes 10.
constexpr int CodeEN8 = 11;

// Puts the bytes into the temporary folder under a fixed name and returns the path. The string is
// built from iterators, so the many zero bytes do not cut it short. The folder object has to
// outlive every use of the path.
std::string Datei08(const TTempOrdner& ordner, const std::vector<uint8_t>& bytes)
{
    const std::string pfad = ordner.Datei("hand08.pbt");
    Schreiben(pfad, std::string(bytes.begin(), bytes.end()));
    return pfad;
}

} // namespace

TEST(HandEN08, TheFileHasTheLengthOfItsBlocks)
{
    using namespace hand08;
    // The sum follows the block order: 2 bytes for the variant count and 32 for the sixteen int16
    // list counts, then the images. The literal below it also catches a changed size constant,
    // which the sum alone would follow unnoticed.
    const std::vector<uint8_t> b = Projektdatei(TEingaben{});
    EXPECT_EQ(b.size(), Kopf + 2 + GesamtBild + 32 + ProjektBild + Textzeile + HeizBild + WasserBild + LuftBild);
    EXPECT_EQ(b.size(), 22498u);
}

// Runs only the step from EN_8.00 to EN_9.00, so a wrong carrier map or a shifted field shows up
// here before later steps can hide it.
TEST(HandEN08, ThePlantAreasTakeTheEn9CodesFactorsAndShares)
{
    const hand08::TEingaben e;
    TTempOrdner ordner("hand08en9");
    const std::string alt = Datei08(ordner, hand08::Projektdatei(e));
    TGesamtProjektVersion16 en9(ordner.Ordnername.c_str());
    ASSERT_EQ(TConvert_InENV9(ordner.Ordnername.c_str(), "neu.pbt").ConvertGesamtProjekt(&en9, alt.c_str()),
              upgrade::Gelesen);
    EXPECT_EQ(en9.Wert5080, 1) << "-250000 lies below -100000";
    ASSERT_EQ(en9.Varianten.GetItemsInContainer(), 1u);
    const TProjektVersion16& v = *en9.Varianten[0];
    EXPECT_STREQ(v.Name, e.Variante);
    ASSERT_EQ(v.BereicheHA.GetItemsInContainer(), 1u);
    const TBereichHATransferV26& h = v.BereicheHA[0]->Transfer;
    EXPECT_STREQ(h.Name, e.Heizung);
    const int16_t heiz[5] = {h.Energietraeger1, h.Energietraeger2, h.Energietraeger3, h.Energietraeger4,
                             h.Energietraeger5};
    const double faktoren[5] = {h.f_p1, h.f_p2, h.f_p3, h.f_p4, h.f_p5};
    // Old codes 15, 6 and 12 become 21, 8 and 18, while 1 and 2 keep their numbers.
    const int16_t heizNeu[5] = {21, 8, 18, 1, 2};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(heiz[i], heizNeu[i]) << i;
        // Exact comparison of doubles is intended: the factors are carried over, not recalculated.
        EXPECT_EQ(faktoren[i], e.Heizfaktoren[i]) << i;
    }
    // The file leaves the emission bytes zero, so 311 can only come from the step itself, whereas
    // the factor 1.25 beside it stays as entered.
    EXPECT_EQ(h.CO2_1, 311.0) << "carrier 21 holds the library's preset";
    // All three generator shares are 0 in the file; the step gives the whole share to the first
    // generator.
    EXPECT_EQ(h.Anteile[0], 1.0);
    EXPECT_EQ(h.Anteile[1], 0.0);
    const TBereichTWWTransferV26& w = v.BereicheTWW[0]->Transfer;
    EXPECT_STREQ(w.Name, e.Warmwasser);
    EXPECT_EQ(w.Energietraeger1, 13);
    // The second hot-water carrier of the file, at 552, belongs to slot 3, and its code 12 maps to
    // 18 just as in the heating area.
    EXPECT_EQ(w.Energietraeger3, 18);
    // the distribution codes at block offsets 549 and 551 of EN_9.00: 1 becomes 2, 3 stays
    EXPECT_EQ(w.Wert277[549 - 277] | (w.Wert277[550 - 277] << 8), 2);
    // Wert277 starts at block offset 277, so 551 lies at index 274. The two bytes are joined low
    // byte first.
    EXPECT_EQ(w.Wert277[551 - 277] | (w.Wert277[552 - 277] << 8), 3);
    const TBereichLATransferV26& l = v.BereicheLA[0]->Transfer;
    EXPECT_STREQ(l.Name, e.Lueftung);
    EXPECT_EQ(l.Energietraeger1, 22);
    // Code 0 has to stay 0 and must not be mapped to a carrier; of the others, 16 becomes 22, 7
    // becomes 9 and 5 stays.
    EXPECT_EQ(l.Energietraeger2, 0);
    EXPECT_EQ(l.Energietraeger3, 5);
    EXPECT_EQ(l.Energietraeger4, 9);
    EXPECT_EQ(l.f_p1, e.Luftfaktor);
}

TEST(HandEN08, TheHandWrittenFileArrivesInTheCurrentModel)
{
    const hand08::TEingaben e;
    TTempOrdner ordner("hand08");
    const std::string alt = Datei08(ordner, hand08::Projektdatei(e)), ziel = ordner.Datei("hand08_neu.pbt");

    TGesamtProjekt neu(ordner.Ordnername);
    upgrade::TSchrittAufruf aufruf;
    aufruf.Quelle = alt.c_str();
    aufruf.Ziel = ziel.c_str();
    aufruf.Aktuell = &neu;
    // Checked apart from the run, so that a missing chain is not mistaken for a failed conversion.
    ASSERT_TRUE(upgrade::KetteVorhanden(CodeEN8));
    ASSERT_EQ(upgrade::Kette(CodeEN8, aufruf), upgrade::Gelesen);
    ASSERT_EQ(upgrade::Speichern(neu, ziel.c_str()), upgrade::Gelesen);

    // The checks from here on read a newly loaded project, so they cover the save and the load as
    // well as the chain.
    TGesamtProjekt gelesen;
    ASSERT_EQ(gelesen.Oeffnen(ziel), 0);
    EXPECT_STREQ(gelesen.Beschreibung.Spalte1[2], e.Beschreibung);
    EXPECT_STREQ(gelesen.Beschreibung.Freitext, e.Freitext);
    // The source does hold a text in this slot, so an empty result shows that it was dropped on
    // the way.
    EXPECT_STREQ(gelesen.Beschreibung.Spalte2[0], "") << "the second set of description texts is not carried";
    ASSERT_EQ(gelesen.Varianten.GetItemsInContainer(), 1u);
    const TProjekt& v = *gelesen.Varianten[0];
    EXPECT_STREQ(v.Name, e.Variante);
    ASSERT_EQ(v.Textzeilen1.GetItemsInContainer(), 1u);
    EXPECT_STREQ(v.Textzeilen1[0]->Text, e.Textzeile);
    EXPECT_EQ(v.RBauteile.GetItemsInContainer() + v.PBauteile.GetItemsInContainer(), 0u);

    ASSERT_EQ(v.BereicheHA.GetItemsInContainer(), 1u);
    const TBereichHA& ha = *v.BereicheHA[0];
    EXPECT_STREQ(ha.Name, e.Heizung);
    EXPECT_DOUBLE_EQ(ha.AnteilFlaeche, 100.0);
    EXPECT_EQ(ha.Energietraeger1, 21);
    EXPECT_DOUBLE_EQ(ha.f_p1, 1.25);
    // The preset set by the EN_9.00 step has to survive the later steps and the move into the
    // emissions record.
    EXPECT_DOUBLE_EQ(ha.Emissionen1.Werte[TEmissionen::CO2Aequivalent], 311.0);
    EXPECT_EQ(ha.Energietraeger2, 8);
    EXPECT_EQ(ha.Energietraeger3, 18);
    EXPECT_DOUBLE_EQ(ha.Eingabe1647, 1.0) << "shares of which none reaches 0.01 go to the first generator";
    ASSERT_EQ(v.BereicheTWW.GetItemsInContainer(), 1u);
    EXPECT_STREQ(v.BereicheTWW[0]->Name, e.Warmwasser);
    EXPECT_EQ(v.BereicheTWW[0]->Energietraeger1, 13);
    ASSERT_EQ(v.BereicheLA.GetItemsInContainer(), 1u);
    EXPECT_STREQ(v.BereicheLA[0]->Name, e.Lueftung);
    EXPECT_EQ(v.BereicheLA[0]->Energietraeger1, 22);
    EXPECT_DOUBLE_EQ(v.BereicheLA[0]->f_p1, e.Luftfaktor);
    EXPECT_EQ(v.BereicheLA[0]->Energietraeger4, 9);

    // The settings wizard's record, filled from the upgraded variant and written back as a
    // confirmed wizard writes it, gives every area back as it came (renumbered from 0).
    TProjekt& w = *gelesen.Varianten[0];
    // Captures the variant by reference, so each call serialises its state at that moment. The
    // areas come out in a fixed order: heating, hot water, ventilation.
    const auto bilder = [&w] {
        std::vector<std::vector<uint8_t>> b;
        const auto bild = [&b](const auto& r, int16_t nummer) {
            // The number is set on a copy, which leaves the variant untouched. Without equal
            // numbering, areas that differ in nothing but their number would compare as changed.
            auto kopie = r;
            kopie.Nummer = nummer;
            // decltype(r) is a const reference, so the type has to be decayed before its static
            // layout can be named.
            const auto bytes = std::decay_t<decltype(r)>::ImageLayout().Bild(kopie);
            b.emplace_back(bytes.begin(), bytes.end());
        };
        int16_t i = 0;
        for (const TBereichHA* r : w.BereicheHA) bild(*r, i++);
        // Numbering restarts for each kind of area.
        i = 0;
        for (const TBereichTWW* r : w.BereicheTWW) bild(*r, i++);
        i = 0;
        for (const TBereichLA* r : w.BereicheLA) bild(*r, i++);
        return b;
    };
    // Has to be taken before EinstellungenSchreiben changes w, or the comparison would prove
    // nothing.
    const auto vorher = bilder();
    auto daten = std::make_unique<TProjekteinstellungenDaten>();
    EinstellungenLesen(w, *daten);
    EinstellungenSchreiben(*daten, w);
    // Compares whole images, so a lost, added or reordered area fails as well as a changed byte.
    EXPECT_EQ(bilder(), vorher);
}

// EN_7.00 has no area blocks; its plant data sit in the variant image. The test therefore checks
// that the step to EN_8.00 builds the three areas from them, and that the rest of the chain treats
// these like areas read from a file.
TEST(HandEN07, TheHandWrittenFileArrivesInTheCurrentModelWithItsPlantData)
{
    const hand08::TEingaben07 e;
    const std::vector<uint8_t> bytes = hand08::Projektdatei07(e);
    // The 26 bytes are thirteen int16 counts, three fewer than in EN_8.00, which also counts the
    // three kinds of plant area.
    EXPECT_EQ(bytes.size(), hand08::Kopf + 2 + hand08::GesamtBild07 + 26 + hand08::ProjektBild07 + hand08::Textzeile);
    TTempOrdner ordner("hand07");
    const std::string alt = ordner.Datei("hand07.pbt"), ziel = ordner.Datei("hand07_neu.pbt");
    Schreiben(alt, std::string(bytes.begin(), bytes.end()));

    // On the way: the EN_8.00 variant with its three areas.
    TGesamtProjektVersion15 en8("");
    ASSERT_EQ(TConvert_InENV8("", "neu.pbt").ConvertGesamtProjekt(&en8, alt.c_str()), upgrade::Gelesen);
    ASSERT_EQ(en8.Varianten.GetItemsInContainer(), 1u);
    const TProjektVersion15& v8 = *en8.Varianten[0];
    EXPECT_EQ(v8.Wert4879, 1) << "0 at 5786 becomes 1";
    ASSERT_EQ(v8.BereicheLA.GetItemsInContainer(), 1u);
    // The bytes of Wert20 start at area offset 22, so the double at 30 is read from index 8; it
    // must equal the 75.0 stored at 1816 of the old variant.
    EXPECT_EQ(image::GetF64(reinterpret_cast<const uint8_t*>(v8.BereicheLA[0]->Transfer.Wert20), 30 - 22),
              e.Luftanteil)
        << "the ventilation switch sets the double at 30";
    // Here the base is 240, so area offset 311 is index 71.
    EXPECT_EQ(image::GetI16(reinterpret_cast<const uint8_t*>(v8.BereicheLA[0]->Transfer.Wert238), 311 - 240), 2);

    TGesamtProjekt neu(ordner.Ordnername);
    upgrade::TSchrittAufruf aufruf;
    aufruf.Quelle = alt.c_str();
    aufruf.Ziel = ziel.c_str();
    aufruf.Aktuell = &neu;
    // The chain starts again from the EN_7.00 file; en8 served only for the checks above.
    ASSERT_EQ(upgrade::Kette(10, aufruf), upgrade::Gelesen);
    ASSERT_EQ(upgrade::Speichern(neu, ziel.c_str()), upgrade::Gelesen);
    TGesamtProjekt gelesen;
    ASSERT_EQ(gelesen.Oeffnen(ziel), 0);
    EXPECT_STREQ(gelesen.Beschreibung.Spalte1[2], e.Beschreibung);
    ASSERT_EQ(gelesen.Varianten.GetItemsInContainer(), 1u);
    const TProjekt& v = *gelesen.Varianten[0];
    EXPECT_STREQ(v.Name, e.Variante);
    ASSERT_EQ(v.Textzeilen1.GetItemsInContainer(), 1u);
    EXPECT_STREQ(v.Textzeilen1[0]->Text, e.Textzeile);
    ASSERT_EQ(v.BereicheHA.GetItemsInContainer(), 1u);
    const TBereichHA& ha = *v.BereicheHA[0];
    // The file holds no area name, so this one is supplied during the upgrade.
    EXPECT_STREQ(ha.Name, "Bereich 1");
    EXPECT_EQ(ha.Energietraeger1, 21);
    EXPECT_DOUBLE_EQ(ha.f_p1, e.Heizfaktor);
    EXPECT_DOUBLE_EQ(ha.Emissionen1.Werte[TEmissionen::CO2Aequivalent], 311.0);
    // Unlike the all-zero shares of the EN_8.00 file, 0.5 and 0.5 are usable and must arrive
    // unchanged instead of being replaced by 1 and 0.
    EXPECT_DOUBLE_EQ(ha.Eingabe1647, 0.5);
    EXPECT_DOUBLE_EQ(ha.Eingabe1655, 0.5);
    ASSERT_EQ(v.BereicheTWW.GetItemsInContainer(), 1u);
    // Carrier 11 arrives as 13 and ventilation carrier 16 as 22, the same results as for the
    // EN_8.00 file.
    EXPECT_EQ(v.BereicheTWW[0]->Energietraeger1, 13);
    ASSERT_EQ(v.BereicheLA.GetItemsInContainer(), 1u);
    EXPECT_EQ(v.BereicheLA[0]->Energietraeger1, 22);
}
