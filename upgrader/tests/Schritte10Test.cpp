// The steps EN_9.00 -> EN_10.00 and EN_10.00 -> EN_11.00 on records built in code: what each
// carries, what it turns into texts or codes, what keeps the new record's presets, and the
// lists and links of the converted variants.

#include "AltDateien10.h"

#include "normtables/Primaerenergiefaktor.h"
#include "upgrader/en06_en10/TConvert_InENV10.h"
#include "upgrader/en06_en10/TConvert_InENVX2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// Gives the record's bytes as its layout writes them. Comparing two such images compares whole
// records at once, as is done for the energy-carrier settings below.
template <class R> std::vector<uint8_t> Bild(const R& r)
{
    std::vector<uint8_t> b(image::LayoutVon<R>::Groesse);
    R::ImageLayout().Schreiben(r, b.data());
    return b;
}

// Sets bytes of a record's image.
template <class R, class F> void Aendern(R& r, F f)
{
    std::vector<uint8_t> b = Bild(r);
    f(b.data());
    R::ImageLayout().Lesen(r, b.data());
}

// Converts a project held in memory, without reading a file. The second constructor argument is
// the name the new project must carry as its Dateiname; the old project is passed as const and can
// be compared afterwards.
std::unique_ptr<TGesamtProjektVersion17> NachEN10(const TGesamtProjektVersion16& alt)
{
    auto neu = std::make_unique<TGesamtProjektVersion17>("");
    TConvert_InENV10("/quelle/", "/ziel/kita.pbt").ConvertGesamtProjekt(neu.get(), &alt);
    return neu;
}

// The same for the next step. The input is an EN_10.00 project, so a test can build it directly
// and need not run the step before.
std::unique_ptr<TGesamtProjektVersion18> NachEN11(const TGesamtProjektVersion17& alt)
{
    auto neu = std::make_unique<TGesamtProjektVersion18>("");
    TConvert_InENVX2("/quelle/", "/ziel/kita.pbt").ConvertGesamtProjekt(neu.get(), &alt);
    return neu;
}

// A not-a-number is unequal even to itself, so a plain comparison would fail when the expected and
// the found value are both missing table values.
bool Gleich(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

} // namespace

TEST(Schritt10, NumbersBecomeDecimalTextsThatFitTheirField)
{
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    // The fraction is cut off towards zero, so 2.7 gives "2" and -3.5 gives "-3"; not-a-number
    // gives "0". Values beyond 32 bits stop at the limit, and the text is then cut to nine
    // characters: 1e12 becomes 2147483647 and then "214748364", -1e12 becomes -2147483648 and then
    // "-21474836". With the terminator that fills the ten bytes between 11858 and 11868.
    const struct
    {
        double wert;
        const char* text;
    } faelle[] = {
        {1.0, "1"},          {2000.0, "2000"},     {2.7, "2"}, {-3.5, "-3"},       {0.0, "0"},
        {1e12, "214748364"}, {-1e12, "-21474836"}, {nan, "0"}, {inf, "214748364"}, {-2147483648.0, "-21474836"}};
    for (const auto& f : faelle) EXPECT_EQ(upgrade::GanzzahlText(f.wert), f.text) << f.wert;

    // In the whole project: the double at 9706 becomes the text at 11858, that at 9698 the one at 11868.
    for (const auto& f : faelle) {
        auto alt = std::make_unique<TGesamtProjektVersion16>("");
        alt->Wert9706 = f.wert;
        // The other double gets a fixed 1.0 so that mixing up the two fields would show. Their
        // order turns round on the way: the higher old offset 9706 feeds the lower text.
        alt->Wert9698 = 1.0;
        const auto neu = NachEN10(*alt);
        EXPECT_STREQ(neu->Text11858, f.text) << f.wert;
        EXPECT_STREQ(neu->Text11868, "1");
    }
}

TEST(Schritt10, TheFlagAt5080BecomesTheCodeAt43270AndTheWholeProjectIsMapped)
{
    // Zero gives 2 and a flag that is set gives 1. The 7 shows that the test is for not zero and
    // not for exactly 1, while the flag's own value still travels as 7.
    for (const auto& [flag, code] : {std::pair{0, 2}, {1, 1}, {7, 1}}) {
        auto alt = std::make_unique<TGesamtProjektVersion16>("");
        alt->Wert5080 = static_cast<uint8_t>(flag);
        EXPECT_EQ(NachEN10(*alt)->Wert43270, code) << "flag " << flag;
        EXPECT_EQ(NachEN10(*alt)->Wert6330, flag) << "the flag itself travels too";
    }
    auto alt = bau10::KitaEN9();
    alt->AktVarianteMerken = 1;
    alt->AktVarianteIndex = 3;
    image::SetField(alt->Text5085[1], "zweiter Langtext");
    image::SetField(alt->Text9722[15], "letzter Text");
    const auto neu = NachEN10(*alt);
    // The file name comes from the converter's target, whereas the name of the description file is
    // taken over from the old project.
    EXPECT_STREQ(neu->Dateiname, "/ziel/kita.pbt");
    EXPECT_STREQ(neu->BeschreibungsDateiname, alt->BeschreibungsDateiname);
    EXPECT_STREQ(neu->Beschreibung.Spalte1[2], bau10::kita::Beschreibung);
    EXPECT_STREQ(neu->Beschreibung.Spalte2[0], bau10::kita::Beschreibung2) << "EN_10.00 carries the second set";
    EXPECT_STREQ(neu->Beschreibung.Freitext, bau10::kita::Freitext);
    EXPECT_EQ(neu->Beschreibung.Jahr, 2000);
    for (const auto& t : neu->Beschreibung.Spalte3) EXPECT_STREQ(t, "");
    EXPECT_EQ(neu->AktVarianteMerken, 1);
    EXPECT_EQ(neu->AktVarianteIndex, 3);
    // No current variant is chosen although the remember flag and the index are carried. The
    // pointer must not refer to a variant of the old project.
    EXPECT_EQ(neu->AktVariante, nullptr);
    EXPECT_STREQ(neu->Text6335[1], "zweiter Langtext");
    EXPECT_STREQ(neu->Text35828[15], "letzter Text");
    EXPECT_STREQ(neu->Text10948, "99-999") << "the old 11322 is not carried";
}

TEST(Schritt10, VariantFieldsAreCarriedByOffsetWithTheirStatedChanges)
{
    // Old 1 and old 0 both become 0, and other codes pass unchanged, negative ones included.
    for (const auto& [alt1658, neu1659] : {std::pair{1, 0}, {0, 0}, {2, 2}, {-1, -1}}) {
        auto alt = bau10::KitaEN9();
        TProjektVersion16& v = *alt->Varianten[0];
        v.Wert1658 = static_cast<int16_t>(alt1658);
        v.Wert156[1] = 44;
        // With a full field the step itself has to end the text: 59 and 49 characters remain,
        // followed by a terminator. Otherwise the strlen calls below would run on into the next
        // field.
        std::memset(v.Text362, 'x', sizeof v.Text362); // no terminator anywhere
        std::memset(v.Text424, 'y', sizeof v.Text424);
        image::SetField(v.Text475, "ab");
        Aendern(v, [](uint8_t* b) {
            // The two old blocks get different patterns, 1 to 112 and 0xee, so that the result
            // tells which of them was used.
            for (uint32_t i = 0; i < 112; ++i) {
                b[7748 + i] = static_cast<uint8_t>(i + 1);
                b[6884 + i] = 0xee;
            }
        });
        const auto neu = NachEN10(*alt);
        ASSERT_EQ(neu->Varianten.GetItemsInContainer(), 1u);
        const TProjektVersion17& w = *neu->Varianten[0];
        EXPECT_EQ(w.Wert1659, neu1659) << alt1658;
        EXPECT_EQ(w.Wert156[1], 0);
        EXPECT_EQ(std::strlen(w.Text363), 59u);
        EXPECT_EQ(std::strlen(w.Text425), 49u);
        EXPECT_STREQ(w.Text476, "ab");
        const std::vector<uint8_t> b = Bild(w);
        // "ab" takes 476 and 477, so the 48 bytes from 478 are the rest of a 50-byte field.
        // Copying the short text over the preset without clearing it would leave "ine" there.
        EXPECT_EQ(std::memcmp(b.data() + 478, std::string(48, '\0').data(), 48), 0)
            << "nothing of \"keine\" remains behind the text";
        EXPECT_EQ(std::memcmp(b.data() + 6885, b.data() + 7749, 112), 0);
        // Equal blocks alone could both hold 0xee. The first byte 1 shows that both new blocks
        // were filled from old 7748 and that the old block at 6884 was dropped.
        EXPECT_EQ(b[6885], 1);
        EXPECT_STREQ(w.Name, bau10::kita::Variante);
        EXPECT_EQ(w.Nummer, bau10::kita::Variantennummer);
        // The 278 bytes are moved unchanged, one byte further on: from 4687 in the old image to
        // 4688 in the new one.
        EXPECT_EQ(std::memcmp(b.data() + 4688, Bild(v).data() + 4687, 278), 0) << "climate and temperatures";
        // Every variant takes the whole project's first energy-carrier settings.
        EXPECT_EQ(Bild(w.Energietraeger), Bild(neu->Energietraeger1));
    }
}

TEST(Schritt10, ListsAreCopiedAndPlacementsLinkedToTheCopiedTypes)
{
    auto alt = bau10::KitaEN9();
    TProjektVersion16& v = *alt->Varianten[0];
    // A placed component that no type lists and a placed window whose type is missing.
    auto* ohne = new TPBauteilVersion26();
    ohne->Nummer = 9;
    // No type in the variant has this number. The placement must survive the step with an empty
    // link, as must the window below with its 77.
    ohne->RBauteilNummer = 99;
    v.PBauteile.Add(ohne);
    auto* fensterOhne = new TPFensterVersion21();
    fensterOhne->Nummer = 8;
    fensterOhne->RFensterNummer = 77;
    v.PFensterListe.Add(fensterOhne);

    const auto neu = NachEN10(*alt);
    const TProjektVersion17& w = *neu->Varianten[0];
    ASSERT_EQ(w.RBauteile.GetItemsInContainer(), 1u);
    ASSERT_EQ(w.PBauteile.GetItemsInContainer(), 2u) << "the placement without type is kept";
    ASSERT_EQ(w.PFensterListe.GetItemsInContainer(), 2u);
    // The numbers 9 and 8 mark the elements added above. The loops depend on the fixture's own
    // placements having other numbers, as those are expected to be linked.
    for (const TPBauteilVersion26* p : w.PBauteile)
        EXPECT_EQ(p->RBauteil, p->Nummer == 9 ? nullptr : w.RBauteile[0]) << p->Nummer;
    for (const TPFensterVersion21* p : w.PFensterListe)
        EXPECT_EQ(p->RFenster, p->Nummer == 8 ? nullptr : w.RFensterListe[0]) << p->Nummer;
    EXPECT_NE(w.RBauteile[0], v.RBauteile[0]) << "copies, not the old elements";
    EXPECT_EQ(w.BereicheHA.GetItemsInContainer(), 1u);
    // The count of 1 would also hold if the new record's own area had stayed and the old one had
    // been lost; the name tells the two apart.
    EXPECT_STREQ(w.BereicheHA[0]->Transfer.Name, "Heizung") << "not the constructor's default area";
    EXPECT_EQ(w.Textzeilen2.GetItemsInContainer(), 2u);
    EXPECT_EQ(w.TypNummern.GetItemsInContainer(), v.TypNummern.GetItemsInContainer());

    // A variant without elements gives a variant without elements.
    auto leer = std::make_unique<TGesamtProjektVersion16>("");
    auto* lv = new TProjektVersion16();
    // Empties the lists after construction, so the sum of 0 below holds whatever the constructor
    // puts into a new variant.
    upgrade::VariantenlistenLeeren(*lv);
    leer->Varianten.Add(lv);
    const auto n = NachEN10(*leer);
    const TProjektVersion17& l = *n->Varianten[0];
    EXPECT_EQ(l.BereicheHA.GetItemsInContainer() + l.BereicheTWW.GetItemsInContainer() +
                  l.BereicheLA.GetItemsInContainer() + l.RBauteile.GetItemsInContainer(),
              0u);
    ASSERT_NE(l.Klimadaten, nullptr);
}

TEST(SchrittX2, TheWholeProjectAndItsVariantsTakeTheEn11Layout)
{
    auto alt = bau10::KitaEN10();
    alt->AktVarianteMerken = 1;
    alt->AktVarianteIndex = 0;
    image::SetField(alt->Beschreibung.Spalte3[4], "dritte Spalte");
    image::SetField(alt->Text11868, "42");
    image::SetField(alt->Text11936, "C:\\Bilder\\logo.bmp");
    alt->Energietraeger2.Preis[0] = 9.9;
    TProjektVersion17& v = *alt->Varianten[0];
    v.Wetterstation = 40;
    // Values that differ by month show that the series keeps its order: index 12 is expected as
    // 18.0, and the temperature at index 2 as 3.0.
    for (int m = 0; m < 13; ++m) v.Klimawerte[m] = 1.5 * m;
    std::memset(v.Text363, 'z', sizeof v.Text363);
    // A second variant with the same number.
    auto* zweite = new TProjektVersion17();
    image::SetField(zweite->Name, "Zweite");
    zweite->Nummer = v.Nummer;
    // Places the second variant behind the one of equal number, so index 0 is still the fixture's
    // variant when the result is checked.
    alt->Varianten.AddNachGleichen(zweite);

    const auto neu = NachEN11(*alt);
    EXPECT_STREQ(neu->Dateiname, "/ziel/kita.pbt");
    EXPECT_STREQ(neu->Beschreibung.Spalte2[0], bau10::kita::Beschreibung2);
    EXPECT_STREQ(neu->Beschreibung.Spalte3[4], "") << "the third set keeps the new preset";
    EXPECT_EQ(neu->AktVarianteMerken, 1);
    EXPECT_EQ(neu->AktVariante, nullptr);
    EXPECT_DOUBLE_EQ(neu->Energietraeger1.Preis[1], bau10::kita::Gaspreis);
    // The 9.9 set above must be gone. Comparing the image with that of a fresh record covers the
    // whole settings and not just this price.
    EXPECT_EQ(Bild(neu->Energietraeger2), Bild(TEnergietraeger())) << "the second settings are not carried";
    const std::vector<uint8_t> g = Bild(*neu);
    EXPECT_EQ(image::GetText(g.data(), 11870, 10), "42");
    EXPECT_EQ(image::GetText(g.data(), 11942, 1300), "C:\\Bilder\\logo.bmp");
    for (uint32_t i = 0; i < 10; ++i) EXPECT_EQ(g[35274 + i], 1) << 35274 + i;

    ASSERT_EQ(neu->Varianten.GetItemsInContainer(), 2u) << "variants of equal number are both kept";
    const TProjektVersion21& w = *neu->Varianten[0];
    EXPECT_STREQ(w.Name, bau10::kita::Variante);
    EXPECT_EQ(w.Wetterstation, 40);
    EXPECT_DOUBLE_EQ(w.Klimawerte[12], 18.0);
    ASSERT_NE(w.Klimadaten, nullptr);
    EXPECT_EQ(w.Klimadaten->Temperaturdatensatz, 40) << "made anew from the carried inputs";
    EXPECT_DOUBLE_EQ(w.Klimadaten->Temperatur[2], 3.0);
    for (const TProjektVersion21* p : neu->Varianten) EXPECT_EQ(Bild(p->Energietraeger), Bild(neu->Energietraeger1));
    const std::vector<uint8_t> b = Bild(w);
    // The old field was full of 'z' without a terminator; 59 characters remain in the 60 bytes,
    // the last being kept for the end of the text.
    EXPECT_EQ(image::GetText(b.data(), 10573, 60), std::string(59, 'z'));
    EXPECT_EQ(std::memcmp(b.data() + 17095, b.data() + 17959, 112), 0);
    EXPECT_EQ(image::GetI32(b.data(), 8939), -1);
    EXPECT_EQ(image::GetI32(b.data(), 10535), -1);
    // The expected value comes from the same library call, so the check holds for a found value
    // and, through Gleich, for a not-a-number.
    EXPECT_TRUE(Gleich(image::GetF64(b.data(), 12117), GetCO2Aequivalent(18, 311.0, nullptr)));
    EXPECT_EQ(std::memcmp(b.data() + 14898, Bild(v).data() + 4688, 268), 0) << "climate and temperatures";

    ASSERT_EQ(w.PBauteile.GetItemsInContainer(), 1u);
    EXPECT_EQ(w.PBauteile[0]->RBauteil, w.RBauteile[0]);
    ASSERT_EQ(w.PFensterListe.GetItemsInContainer(), 1u);
    EXPECT_EQ(w.PFensterListe[0]->RFenster, w.RFensterListe[0]);
    EXPECT_STREQ(w.RFensterListe[0]->Verglasung.Name, bau10::kita::Verglasung);
    EXPECT_EQ(w.BereicheHA.GetItemsInContainer(), 1u);
}

TEST(Schritte10, PathFormsCarryOnlyWhatTheyReadInFull)
{
    auto neu = std::make_unique<TGesamtProjektVersion18>("");
    TConvert_InENVX2 x2("/q/", "/z/kita.pbt");
    // A source that cannot be read is reported by the result code, and the target project gets no
    // variant, not even an empty one.
    EXPECT_EQ(x2.ConvertGesamtProjekt(neu.get(), "/gibt/es/nicht.pbt"), upgrade::Unlesbar);
    EXPECT_EQ(neu->Varianten.GetItemsInContainer(), 0u);
    auto n10 = std::make_unique<TGesamtProjektVersion17>("");
    // A target name of 300 characters makes NamenGueltig false. The conversion can still be called
    // and answers for the missing source with Unlesbar, leaving the project without variants.
    const std::string lang(300, 'p');
    TConvert_InENV10 v10("/q/", lang.c_str());
    EXPECT_FALSE(v10.NamenGueltig());
    EXPECT_EQ(v10.ConvertGesamtProjekt(n10.get(), "/gibt/es/nicht.pbt"), upgrade::Unlesbar);
    EXPECT_EQ(n10->Varianten.GetItemsInContainer(), 0u);
}
