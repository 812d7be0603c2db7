// The variant steps EN_16.00 -> EN_17.00 -> EN_18.00 -> EN_19.00: code maps, set and kept
// fields, text limits, lists with both text-line lists, links of placements, the heating
// areas' generator shares, and that no step changes its source.

#include "AltDateien16.h"
#include "Projektbau26.h"

#include "core/ByteImage.h"
#include "normtables/Primaerenergiefaktor.h"
#include "upgrader/common/Bildvorgaben.h"
#include "upgrader/en16-en19/TConvert_InENVX4.h"
#include "upgrader/en16-en19/TConvert_InENVX41.h"
#include "upgrader/en16-en19/TConvert_InENVX42.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

namespace {

// The three step objects have static storage and are shared by the tests below, which reach them
// only through ConvertProjekt. A result must therefore depend on the variant passed in, not on
// which test ran before.
TConvert_InENVX4 schritt16("", "/tmp/ziel.pbt");
TConvert_InENVX41 schritt17("", "/tmp/ziel.pbt");
TConvert_InENVX42 schritt18("", "/tmp/ziel.pbt");

// N has to be named by the caller, while S and A are deduced. The target is default-constructed
// before the step runs, so a field the step does not write still holds its constructor's value;
// several tests below rely on that.
template <class N, class A, class S> std::unique_ptr<N> Schritt(S& s, const A& alt)
{
    auto neu = std::make_unique<N>();
    s.ConvertProjekt(neu.get(), &alt);
    return neu;
}
std::unique_ptr<TProjektVersion24> Nach17(const TProjektVersion23& a) { return Schritt<TProjektVersion24>(schritt16, a); }
std::unique_ptr<TProjektVersion25> Nach18(const TProjektVersion24& a) { return Schritt<TProjektVersion25>(schritt17, a); }
std::unique_ptr<TProjektVersion26> Nach19(const TProjektVersion25& a) { return Schritt<TProjektVersion26>(schritt18, a); }

// The record's image goes into a string by iterator range, so zero bytes are kept and two records
// can be compared byte by byte with ==.
template <class R> std::string Bild(const R& r)
{
    const auto b = R::ImageLayout().Bild(r);
    return std::string(b.begin(), b.end());
}
// The offset counts bytes in the record image, not in the C++ object. The temporary string lives
// until the end of the full expression, so the pointer stays valid during the read.
template <class R> int16_t I16(const R& r, size_t offset)
{
    return image::GetI16(reinterpret_cast<const uint8_t*>(Bild(r).data()), offset);
}
template <class R> double F64(const R& r, size_t offset)
{
    return image::GetF64(reinterpret_cast<const uint8_t*>(Bild(r).data()), offset);
}
// Checks the half-open range from offset to offset + laenge. The index is not checked against the
// image size, so the caller must keep the range inside the record.
template <class R> bool Null(const R& r, size_t offset, size_t laenge)
{
    const std::string b = Bild(r);
    for (size_t i = offset; i < offset + laenge; ++i)
        if (b[i] != 0) return false;
    return true;
}

} // namespace

TEST(Variantenschritte, CodeMapsOfTheStepOutOfEn16)
{
    // Each row holds three independent maps as pairs of old and new code. Ausgabe swaps 1 and 2;
    // Anlagenaufwand moves 4, 5 and 7 up by one but leaves 3, -2 and 32767 alone; Auswahl turns 4
    // into 3. Codes outside the maps pass unchanged.
    const struct {
        int16_t ausgabe, ausgabeNeu, methode, methodeNeu, auswahl, auswahlNeu;
    } faelle[] = {
        {0, 0, 3, 3, 4, 3}, {1, 2, 4, 5, 3, 3}, {2, 1, 5, 6, 5, 5}, {3, 3, 7, 8, 0, 0}, {-1, -1, -2, -2, 1, 1},
        {7, 7, 32767, 32767, -4, -4},
    };
    for (const auto& f : faelle) {
        TProjektVersion23 alt;
        alt.Ausgabe = f.ausgabe;
        alt.Anlagenkopf.Anlagenaufwand = f.methode;
        alt.Traegerlauf.Auswahl = f.auswahl;
        const auto neu = Nach17(alt);
        EXPECT_EQ(neu->Ausgabe, f.ausgabeNeu) << f.ausgabe;
        EXPECT_EQ(neu->Anlagenkopf.Anlagenaufwand, f.methodeNeu) << f.methode;
        EXPECT_EQ(neu->Traegerlauf.Auswahl, f.auswahlNeu) << f.auswahl;
    }
}

TEST(Variantenschritte, TheSelectionCodeFourBecomesThreeInTheLaterSteps)
{
    // Both 3 and 4 end as 3, so the old code cannot be recovered afterwards, and a value already
    // mapped by an earlier step is not altered again. In EN_19.00 the code sits in the variant
    // itself as Auswahl26390, no longer in Traegerlauf.
    for (int16_t code : {0, 1, 2, 3, 4, 5}) {
        TProjektVersion24 v24;
        v24.Traegerlauf.Auswahl = code;
        EXPECT_EQ(Nach18(v24)->Traegerlauf.Auswahl, code == 4 ? 3 : code);
        TProjektVersion25 v25;
        v25.Traegerlauf.Auswahl = code;
        EXPECT_EQ(Nach19(v25)->Auswahl26390, code == 4 ? 3 : code);
    }
}

TEST(Variantenschritte, TheThreeValuesAt165AreZeroAfterEveryStepAndCopy)
{
    TProjektVersion23 v23;
    TProjektVersion24 v24;
    TProjektVersion25 v25;
    // The sources get 7, 8 and 9, so a zero found later can only come from the step or the copy.
    for (int i = 0; i < 3; ++i) v23.Wert165[i] = v24.Wert165[i] = v25.Wert165[i] = static_cast<int16_t>(7 + i);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Nach17(v23)->Wert165[i], 0);
        EXPECT_EQ(Nach18(v24)->Wert165[i], 0);
        EXPECT_EQ(Nach19(v25)->Wert165[i], 0);
        // The copy constructors clear these values too, so a copy is not byte-identical to a
        // source that holds something here.
        EXPECT_EQ(TProjektVersion23(v23).Wert165[i], 0);
        EXPECT_EQ(TProjektVersion24(v24).Wert165[i], 0);
        EXPECT_EQ(TProjektVersion25(v25).Wert165[i], 0);
    }
}

TEST(Variantenschritte, TextsStayWithinTheirFields)
{
    // Texts of 59 and 49 characters must come through whole, which guards against cutting one
    // character too many.
    const std::string t59(59, 'a'), t49(49, 'b');
    TProjektVersion24 v24;
    image::SetField(v24.Anlagenkopf.Text0, t59);
    image::SetField(v24.Anlagenkopf.TextZentral, t49);
    // With the field filled to its last byte, the step has to bound the read and set the
    // terminator itself: 1999 characters of Text15569 remain, and 63 of Wert22813 with a zero at
    // index 63.
    std::memset(v24.Text15569, 'x', sizeof v24.Text15569); // no terminator in the field
    std::memset(v24.Wert22813, 'y', sizeof v24.Wert22813);
    const auto v25 = Nach18(v24);
    EXPECT_EQ(std::string(v25->Anlagenkopf.Text0), t59);
    EXPECT_EQ(std::string(v25->Anlagenkopf.TextZentral), t49);
    EXPECT_EQ(std::string(v25->Text19167), std::string(1999, 'x'));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(v25->Wert26411), 63), std::string(63, 'y'));
    EXPECT_EQ(v25->Wert26411[63], 0);

    TProjektVersion25 alt25;
    std::memset(alt25.Text19167, 'z', sizeof alt25.Text19167);
    std::memset(alt25.Text261, 'w', sizeof alt25.Text261);
    std::memset(alt25.Wert26411, 'v', sizeof alt25.Wert26411);
    const auto v26 = Nach19(alt25);
    EXPECT_EQ(std::string(v26->Text19195), std::string(1999, 'z'));
    EXPECT_EQ(std::string(v26->Text261), std::string(99, 'w'));
    EXPECT_EQ(v26->Wert26447[63], 0);

    // The EN_16.00 text of 56 bytes keeps 55 characters in its field of 64.
    TProjektVersion23 v23;
    std::memset(v23.Text20708, 'u', sizeof v23.Text20708);
    const auto v17 = Nach17(v23);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(v17->Wert22813)), std::string(55, 'u'));
    // The field starts at 22813 and 55 characters fill it up to 22867, so the remaining 64 - 55 =
    // 9 bytes from 22868 must be zero, not leftovers of the source.
    EXPECT_TRUE(Null(*v17, 22868, 9));
}

TEST(Variantenschritte, Co2OfElectricityIsLookedUpAnewAndTheFactorCarried)
{
    // The standard data may lack the table (not a number); the stored value never travels.
    const double co2 = GetCO2Aequivalent(18, 311.0, nullptr);
    // Not-a-number compares unequal even to itself, so a plain == would fail whenever the table is
    // absent.
    const auto wieNachgeschlagen = [co2](double x) { return std::isnan(co2) ? std::isnan(x) : x == co2; };
    TProjektVersion23 v23;
    v23.Anlagentexte.CO2_3 = 999.0;
    v23.Anlagentexte.Faktor3 = 2.9;
    const auto v24 = Nach17(v23);
    EXPECT_TRUE(wieNachgeschlagen(v24->Anlagentexte.CO2_3)) << v24->Anlagentexte.CO2_3;
    EXPECT_DOUBLE_EQ(v24->Anlagentexte.Faktor3, 2.9);
    // A fresh wrong value is planted before each further step (999, 998, 997), so a step that
    // merely copied the field would be caught on its own. The factor 2.9 is set once and must
    // survive all three.
    v24->Anlagentexte.CO2_3 = 998.0;
    const auto v25 = Nach18(*v24);
    EXPECT_TRUE(wieNachgeschlagen(v25->Anlagentexte.CO2_3)) << v25->Anlagentexte.CO2_3;
    EXPECT_DOUBLE_EQ(v25->Anlagentexte.Faktor3, 2.9);
    v25->Anlagentexte.CO2_3 = 997.0;
    const auto v26 = Nach19(*v25);
    EXPECT_TRUE(wieNachgeschlagen(v26->CO2_12367)) << v26->CO2_12367;
    EXPECT_DOUBLE_EQ(v26->Wert12359, 2.9);
}

TEST(Variantenschritte, RunsNotCarriedHoldTheNewConstructorsValues)
{
    TProjektVersion24 v24;
    TProjektVersion25 v25;
    // The pattern 0xab marks runs that must not travel; the zeros expected below come from the new
    // record's constructor.
    std::memset(v24.Traegerlauf.Wert622, 0xab, sizeof v24.Traegerlauf.Wert622);
    std::memset(v24.Traegerlauf.Wert806, 0xab, sizeof v24.Traegerlauf.Wert806);
    std::memset(v24.Traegerlauf.Wert846, 0xab, sizeof v24.Traegerlauf.Wert846);
    std::memset(v24.Traegerlauf.Wert1006, 0xab, sizeof v24.Traegerlauf.Wert1006);
    std::memset(v24.Traegerlauf.Wert814, 0x11, sizeof v24.Traegerlauf.Wert814); // row 1 of the table of nine: carried
    std::memset(v25.Traegerlauf.Wert622, 0xab, sizeof v25.Traegerlauf.Wert622);
    std::memset(v25.Traegerlauf.Wert806, 0xab, sizeof v25.Traegerlauf.Wert806);
    std::memset(v25.Traegerlauf.Wert846, 0xab, sizeof v25.Traegerlauf.Wert846);
    std::memset(v25.Traegerlauf.Wert1006, 0xab, sizeof v25.Traegerlauf.Wert1006);
    const auto n25 = Nach18(v24);
    // The image offsets are the run's offset within Traegerlauf plus 24747, for example 24747 +
    // 806 = 25553. In EN_19.00 the base is 24783, so the same run is at 25589. The run at 806 is 8
    // bytes long and ends just where the carried Wert814 begins, so a copy with wrong bounds shows
    // up here.
    EXPECT_TRUE(Null(*n25, 25369, 176) && Null(*n25, 25553, 8) && Null(*n25, 25593, 128) && Null(*n25, 25753, 112));
    EXPECT_EQ(n25->Traegerlauf.Wert814[0], 0x11);
    const auto n26 = Nach19(v25);
    EXPECT_TRUE(Null(*n26, 25405, 176) && Null(*n26, 25589, 8) && Null(*n26, 25629, 128) && Null(*n26, 25789, 112));
    // Fields new in EN_19.00 hold its constructor's values.
    EXPECT_EQ(n26->Wert26527[0], 2);
    EXPECT_EQ(n26->Wert26527[3], 1);
    EXPECT_TRUE(Null(*n26, 10922, 26) && Null(*n26, 12257, 2) && Null(*n26, 24765, 8));
}

TEST(Variantenschritte, FieldsNewInEn17And18CarryTheirDefaultsIntoEn19)
{
    TProjektVersion23 v23;
    // Filled with a pattern so that the zeros expected at 159 to 164 at the end of the chain prove
    // that these bytes were dropped on the way.
    std::memset(v23.Wert159, 0x5a, sizeof v23.Wert159);
    const auto v24 = Nach17(v23);
    EXPECT_EQ(v24->Wert225, 3);
    EXPECT_DOUBLE_EQ(v24->Wert21140, 2.7);
    EXPECT_TRUE(Null(*v24, 191, 32) && Null(*v24, 231, 4) && Null(*v24, 17717, 16) && Null(*v24, 20285, 8));
    // The steps are chained here: a default set by the EN_17.00 constructor reaches EN_19.00 only
    // if both later steps carry it. The value 3 stays at offset 225, while 2.7 moves from 21140 to
    // 24738 and then to 24774.
    const auto v25 = Nach18(*v24);
    EXPECT_EQ(I16(*v25, 225), 3);
    EXPECT_DOUBLE_EQ(v25->Wert24738, 2.7);
    EXPECT_TRUE(Null(*v25, 245, 16) && Null(*v25, 261, 100) && Null(*v25, 15616, 3432) && Null(*v25, 19048, 50));
    const auto v26 = Nach19(*v25);
    EXPECT_EQ(I16(*v26, 225), 3);
    EXPECT_DOUBLE_EQ(F64(*v26, 24774), 2.7);
    EXPECT_TRUE(Null(*v26, 245, 16) && Null(*v26, 15644, 3432) && Null(*v26, 19076, 50) && Null(*v26, 159, 6));
}

TEST(Variantenschritte, BothTextListsAreCarriedAndTheSecondIsGatheredIntoEn17sText)
{
    // Lines are joined without a separator and only the first 15 are gathered: 15 lines of ten
    // characters give 150, and 20 lines still give 150. The list itself keeps all 20.
    const struct {
        int zeilen;
        size_t textlaenge; // characters of the gathered text
    } faelle[] = {{0, 0}, {1, 10}, {15, 150}, {20, 150}};
    for (const auto& f : faelle) {
        TProjektVersion23 v23;
        // The lists are emptied first so that the counts below cover only the lines added here.
        upgrade::VariantenlistenLeeren(v23);
        for (int i = 0; i < f.zeilen; ++i) {
            char zeile[24];
            std::snprintf(zeile, sizeof zeile, "Zeile %03d.", i + 1); // ten characters
            v23.Textzeilen2.Add(new TTextString(static_cast<int16_t>(i), zeile));
        }
        // One line in the first list shows that it stays out of the gathered text: with no lines
        // in the second list the length must be 0.
        v23.Textzeilen1.Add(new TTextString(0, "erste Liste"));
        const auto v24 = Nach17(v23);
        EXPECT_EQ(std::strlen(v24->Text15569), f.textlaenge) << f.zeilen;
        if (f.zeilen >= 15) {
            EXPECT_EQ(std::string(v24->Text15569, 10), "Zeile 001.");
            EXPECT_EQ(std::string(v24->Text15569 + 140), "Zeile 015.");
        }
        const auto v25 = Nach18(*v24);
        const auto v26 = Nach19(*v25);
        // The three versions share this base for their lists, so one loop checks them all. The
        // element type is spelled out because the three pointers differ in type and could not be
        // deduced to a common one.
        for (const TVariantenlistenVersion26* v :
             std::initializer_list<const TVariantenlistenVersion26*>{v24.get(), v25.get(), v26.get()}) {
            ASSERT_EQ(v->Textzeilen2.GetItemsInContainer(), static_cast<unsigned>(f.zeilen));
            // With no lines the index would be -1, so the comparison is skipped.
            if (f.zeilen) {
                EXPECT_STREQ(v->Textzeilen2[f.zeilen - 1]->Text, v23.Textzeilen2[f.zeilen - 1]->Text);
            }
            ASSERT_EQ(v->Textzeilen1.GetItemsInContainer(), 1u);
        }
    }
}

TEST(Variantenschritte, ListsHoldExactlyTheOldElements)
{
    // The variant comes back as a raw pointer that the test owns and deletes at its end.
    auto* v = bau::LeereVariante<TProjektVersion24>(3, "Leer");
    const auto leer = Nach18(*v);
    EXPECT_EQ(leer->BereicheHA.GetItemsInContainer(), 0u) << "no default plant areas of the constructor";
    EXPECT_EQ(leer->BereicheTWW.GetItemsInContainer(), 0u);
    EXPECT_EQ(leer->BereicheLA.GetItemsInContainer(), 0u);
    EXPECT_EQ(leer->RBauteile.GetItemsInContainer(), 0u);
    // Lines of equal numbers keep their order, as every copy of a text list does.
    v->Textzeilen1.Add(new TTextString(4, "zuerst"));
    v->Textzeilen1.Add(new TTextString(4, "danach"));
    const auto neu = Nach18(*v);
    ASSERT_EQ(neu->Textzeilen1.GetItemsInContainer(), 2u);
    // The comparison is with the source list's own order, not with the literals, so it asks only
    // that the step preserves whatever order the source has.
    EXPECT_STREQ(neu->Textzeilen1[0]->Text, v->Textzeilen1[0]->Text);
    EXPECT_STREQ(neu->Textzeilen1[1]->Text, v->Textzeilen1[1]->Text);
    delete v;
}

TEST(Variantenschritte, PlacementsAreLinkedOnlyFromThePlacementListsOfTheCopiedTypes)
{
    auto* v = bau::LeereVariante<TProjektVersion25>(0, "Links");
    TRBauteilVersion26& wand = bau::Bauteiltyp(*v, "Wand", 1, 0, {});
    TPBauteilVersion26& erste = bau::Platzieren(*v, wand, 3, "erste", 10.0);
    TPBauteilVersion26& zweite = bau::Platzieren(*v, wand, 3, "zweite", 20.0); // the same number
    // The type's list is replaced by a single entry for number 3, although two placements bear
    // that number. Only the first of them may be linked.
    wand.PBauteilListe.Flush();
    wand.PBauteilListe.Add(TTypNummer(0, 3));
    TPBauteilVersion26& waise = bau::Platzieren(*v, wand, 5, "ohne Eintrag", 5.0);
    // The list is rebuilt after placing number 5, so that placement has a pointer to its type but
    // no entry in the type's list.
    wand.PBauteilListe.Flush();
    wand.PBauteilListe.Add(TTypNummer(0, 3));
    wand.PBauteilListe.Add(TTypNummer(TTypNummer::Fenster, 4)); // kind 10 in a component type: nothing
    TRFenster& typ = bau::Fenstertyp(*v, "Fenster", 2, 1.1, 1.3);
    bau::Fenster(*v, typ, 4, "verknuepft", 1.0);
    bau::Fenster(*v, typ, 6, "nur Bauteil-Eintrag", 1.0);
    typ.PFensterListe.Flush();
    typ.PFensterListe.Add(TTypNummer(TTypNummer::Fenster, 4));
    // Window 6 is named only by an entry of kind 0, so it must stay unlinked, while window 4 has
    // an entry of the right kind.
    typ.PFensterListe.Add(TTypNummer(0, 6)); // another kind in a window type: nothing
    ASSERT_NE(&erste, &zweite);
    // The orphan must be linked in the old variant; only then does the null pointer found later
    // prove that links are rebuilt from the lists and not taken from the old pointers.
    ASSERT_EQ(waise.RBauteil, &wand);

    const auto neu = Nach19(*v);
    const TRBauteilVersion26* neueWand = neu->RBauteile[0];
    int verknuepft = 0;
    for (const TPBauteilVersion26* p : neu->PBauteile) {
        EXPECT_NE(p->RBauteil, &wand) << "no pointer into the old variant";
        if (p->RBauteil) {
            ++verknuepft;
            EXPECT_EQ(p->RBauteil, neueWand);
            EXPECT_EQ(p->Nummer, 3);
        }
        if (std::string(p->Name) == "ohne Eintrag") {
            EXPECT_EQ(p->RBauteil, nullptr);
        }
    }
    EXPECT_EQ(verknuepft, 1) << "only the first placement of a number is linked";
    for (const TPFenster* p : neu->PFensterListe)
        EXPECT_EQ(p->RFenster, std::string(p->Name) == "verknuepft" ? neu->RFensterListe[0] : nullptr) << p->Name;
    delete v;
}

TEST(Variantenschritte, HeatingAreasTakeTheirSharesFromTheOldFlagsOnTheCopyOnly)
{
    // The member names give the offset in the area's image, b for a byte and d for a double; the
    // neu and last three columns are expected results. Byte 538 is decisive first, then 807. If
    // the step acts, it clears 807 and sets the shares: with 529 set and 0.25 at 530 they become 1
    // - 0.25 = 0.75, 0 and 0.25; with 529 clear the 0.25 is ignored.
    const struct {
        uint8_t b538, b807, b529;
        double d530;
        uint8_t b807neu;
        double d808, d816, d824;
    } faelle[] = {
        {1, 1, 0, 0.0, 1, 0.6, 0.3, 0.1},     // byte 538 set: unchanged
        {0, 0, 1, 0.25, 0, 0.6, 0.3, 0.1},    // byte 807 clear: unchanged
        {0, 1, 0, 0.25, 0, 1.0, 0.0, 0.0},    // byte 529 clear: the first generator alone
        {0, 1, 1, 0.25, 0, 0.75, 0.0, 0.25},  // the share at 530 goes to the third
    };
    for (const auto& f : faelle) {
        TProjektVersion23 v23;
        upgrade::VariantenlistenLeeren(v23);
        auto* b = new TBereichHAV26();
        std::vector<uint8_t> bild(image::LayoutVon<TBereichHAV26>::Groesse);
        // The area is written to bytes, patched at fixed offsets and read back, so the flags are
        // set exactly where the step's image offsets expect them. The three doubles from 808 on
        // lie at 808, 816 and 824.
        TBereichHAV26::ImageLayout().Schreiben(*b, bild.data());
        bild[538] = f.b538;
        bild[807] = f.b807;
        bild[529] = f.b529;
        image::PutF64(bild.data(), 530, f.d530);
        upgrade::DoublesSchreiben(bild.data(), 808, {0.6, 0.3, 0.1});
        TBereichHAV26::ImageLayout().Lesen(*b, bild.data());
        v23.BereicheHA.Add(b);
        // Taken after patching, so it is the baseline for the check that the step altered its own
        // copy and not the source's area.
        const std::string vorher = Bild(*b);

        const auto v24 = Nach17(v23);
        ASSERT_EQ(v24->BereicheHA.GetItemsInContainer(), 1u);
        const std::string nachher = Bild(*v24->BereicheHA[0]);
        const auto* n = reinterpret_cast<const uint8_t*>(nachher.data());
        EXPECT_EQ(n[807], f.b807neu);
        EXPECT_DOUBLE_EQ(image::GetF64(n, 808), f.d808);
        EXPECT_DOUBLE_EQ(image::GetF64(n, 816), f.d816);
        EXPECT_DOUBLE_EQ(image::GetF64(n, 824), f.d824);
        EXPECT_EQ(Bild(*v23.BereicheHA[0]), vorher) << "the old variant's area is left as it was";
    }
}

TEST(Variantenschritte, NoStepChangesItsSource)
{
    const auto g16 = alt16::Projekt16();
    const auto g17 = alt16::Projekt17();
    const auto g18 = alt16::Projekt18();
    const TProjektVersion23& v23 = *g16->Varianten[0];
    const TProjektVersion24& v24 = *g17->Varianten[0];
    const TProjektVersion25& v25 = *g18->Varianten[0];
    const std::string b23 = Bild(v23), b24 = Bild(v24), b25 = Bild(v25);
    const std::string ha23 = Bild(*v23.BereicheHA[0]);
    // The link is compared as a pointer as well, to notice a step that redirects the old placement
    // to a new type.
    const auto* typ = v25.PBauteile[0]->RBauteil;
    // Each result is discarded at once, so the new variant is already destroyed when the source is
    // compared. List elements shared between the two would be gone by then.
    Nach17(v23);
    Nach18(v24);
    Nach19(v25);
    EXPECT_EQ(Bild(v23), b23);
    EXPECT_EQ(Bild(v24), b24);
    EXPECT_EQ(Bild(v25), b25);
    EXPECT_EQ(Bild(*v23.BereicheHA[0]), ha23);
    EXPECT_EQ(v25.PBauteile[0]->RBauteil, typ);
    EXPECT_EQ(v23.Textzeilen2.GetItemsInContainer(), 2u);
}

TEST(Variantenschritte, CopiesAreDeepAndLinkedToTheirOwnTypes)
{
    const auto g = alt16::Projekt18();
    const TProjektVersion25& alt = *g->Varianten[0];
    const TProjektVersion25 kopie(alt);
    EXPECT_STREQ(kopie.Name, alt.Name);
    EXPECT_EQ(kopie.Textzeilen2.GetItemsInContainer(), 2u);
    ASSERT_EQ(kopie.PBauteile.GetItemsInContainer(), 1u);
    // A link must lead into the copy's own type list; one copied as a bare pointer would still
    // lead into the source.
    EXPECT_EQ(kopie.PBauteile[0]->RBauteil, kopie.RBauteile[0]);
    EXPECT_EQ(kopie.PFensterListe[0]->RFenster, kopie.RFensterListe[0]);
    EXPECT_NE(kopie.Klimadaten.get(), alt.Klimadaten.get());
    EXPECT_EQ(kopie.BereicheHA.GetItemsInContainer(), 1u);
    EXPECT_DOUBLE_EQ(kopie.Temperaturen.TInnenWinter, alt16::InnenWinter);
}

TEST(Variantenschritte, TheClimateDataAreBuiltFromTheNewRecordsOwnFields)
{
    TProjektVersion24 v24;
    // Both selections point to the record's own data, so values set in the record's tables become
    // visible in the climate object built from it.
    v24.Klimaregion = TMeteorologischeDaten::EigeneStrahlung;
    v24.Wetterstation = TMeteorologischeDaten::EigeneTemperatur;
    v24.Klimawerte[0] = -7.5;
    // Whatever the old object holds plays no part.
    v24.Klimadaten = std::make_unique<TMeteorologischeDaten>(0, 0, nullptr, nullptr);
    const auto v25 = Nach18(v24);
    ASSERT_TRUE(v25->Klimadaten);
    EXPECT_NE(v25->Klimadaten.get(), v24.Klimadaten.get());
    EXPECT_EQ(v25->Klimadaten->Temperaturdatensatz, TMeteorologischeDaten::EigeneTemperatur);
    EXPECT_DOUBLE_EQ(v25->Klimadaten->Temperatur[0], -7.5);
    EXPECT_EQ(v25->Klimadaten->Strahlungsdatensatz, TMeteorologischeDaten::EigeneStrahlung);
    EXPECT_DOUBLE_EQ(v25->Klimadaten->Strahlung[0][0], 0.0) << "EN_17.00 has no table: the new one's zeros";

    // The table is changed after v25's climate object was built with 0.0 here. Finding 123.0 in
    // the next version therefore proves that the object is built anew from the record and not
    // copied from the old object.
    v25->Klimatabelle[0][0] = 123.0; // [W/m2]
    const auto v26 = Nach19(*v25);
    EXPECT_DOUBLE_EQ(v26->Klimadaten->Strahlung[0][0], 123.0);
    EXPECT_DOUBLE_EQ(v26->Klimadaten->Temperatur[0], -7.5);
}
