/*
 * Checks the material record and its helpers in memory and through temporary files: key order and
 * classes, air layer values, copying, the stored image, the exchange with TBaustoffX2 and the
 * search by key. Many tests start from one well-filled example record and compare whole byte
 * images or saved files, so a field that is lost on the way shows up without being named. Small
 * tables of cases cover the edges of the ranges. Where a stream is written and then read, it is
 * rewound in between.
 */
#include "records/TBaustoff.h"
#include "model/TBaustoffSumme.h"
#include "matbase/TBaustoffX2.h"
#include "model/TBauteilSchluessel.h"
#include "records/TDateiKopf.h"
#include "model/TFensterSchluessel.h"
#include "model/TIndexZeiger.h"
#include "support/Dateibilder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The running number can be left out because neither comparison of keys looks at it.
TBaustoffSchluessel Key(int16_t db, int16_t gr, int16_t ug, int16_t nr, int32_t lfd = -1)
{
    TBaustoffSchluessel k;
    k.Datenbank = db;
    k.Gruppe = gr;
    k.Untergruppe = ug;
    k.Nummer = nr;
    k.LfdNummer = lfd;
    return k;
}

// These tables say where the fields lie in the stored image. Pruefen puts its finding into the
// text, which is printed if the check fails.
TEST(Baustoff, ImageTablesAreContiguous)
{
    std::string fehler;
    EXPECT_TRUE(TBaustoff::ImageLayout().Pruefen(&fehler)) << fehler;
    EXPECT_TRUE(TBaustoffSchluessel::ImageLayout().Pruefen(&fehler)) << fehler;
    EXPECT_TRUE(TFensterSchluessel::ImageLayout().Pruefen(&fehler)) << fehler;
    EXPECT_TRUE(TBauteilSchluessel::ImageLayout().Pruefen(&fehler)) << fehler;
}

TEST(Baustoff, DefaultsOfTheImage)
{
    TBaustoff b;
    auto bild = TBaustoff::ImageLayout().Bild(b);
    // The key takes the first 12 bytes: four parts of 2 bytes and the running number of 4. A value
    // of -1 has all bits set, hence 0xFF throughout.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(bild[i], 0xFF) << i; // every key part -1
    EXPECT_EQ(image::GetF64(bild.data(), 105), 1.0);
    EXPECT_EQ(image::GetF64(bild.data(), 114), 0.9);
    EXPECT_EQ(bild[12], 0);
    EXPECT_TRUE(b.Beschreibung->IsEmpty());
    // The 379 bytes of the image and 2 for the number of comment lines; with no lines nothing is
    // added.
    EXPECT_EQ(b.Speicherbedarf(), 381);
}

TEST(Schluessel, OrderAndEqualityTable)
{
    // Both results are given for each pair, and some pairs appear in both directions, because an
    // order that says "less" both ways would upset a sorted list.
    struct Fall {
        TBaustoffSchluessel a, b;
        bool gleich, kleiner;
    };
    const Fall faelle[] = {
        {Key(0, 4, 1, 2, 7), Key(0, 4, 1, 2, 99), true, false}, // running number ignored
        {Key(2, 2, 9, 9), Key(0, 3, 0, 0), false, true},        // group first, whatever the source
        {Key(0, 3, 0, 0), Key(2, 2, 9, 9), false, false},
        {Key(2, 5, 1, 0), Key(0, 5, 2, 0), false, true},        // then sub-group
        {Key(0, 5, 1, 9), Key(1, 5, 1, 0), false, true},        // then source: standard before maker
        {Key(1, 5, 1, 0), Key(2, 5, 1, 0), false, true},        // maker before user
        {Key(2, 5, 1, 1), Key(2, 5, 1, 2), false, true},        // then number
        {Key(2, 5, 1, -1), Key(2, 5, 1, 0), false, true},       // signed parts
        {Key(2, 5, 1, 3), Key(2, 5, 1, 3), true, false},        // equal keys are not less
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(f.a == f.b, f.gleich) << f.a.Gruppe << "/" << f.a.Nummer;
        EXPECT_EQ(f.a < f.b, f.kleiner) << f.a.Gruppe << "/" << f.a.Nummer;
    }
}

TEST(Schluessel, SystemMaterialsAndAirLayers)
{
    struct Fall {
        TBaustoffSchluessel k;
        bool system;
        int16_t en6946;
        bool schwach, schwach2008;
    };
    // The rows sit at the edges of the ranges. Groups 9 and 13 are system materials, 8 and 14 are
    // not. For air layers of the standard source the number itself is returned, as 6 for number 6,
    // and 0 means that the material is not such a layer; source 1 with number 5 gives 0.
    const Fall faelle[] = {
        {Key(0, 8, 0, 5), false, 0, false, false},  {Key(0, 9, 0, 2), true, 0, false, false},
        {Key(0, 9, 0, 3), true, 3, false, false},   {Key(0, 9, 0, 6), true, 6, false, false},
        {Key(0, 9, 0, 7), true, 7, true, false},    {Key(0, 9, 0, 9), true, 9, true, false},
        {Key(0, 9, 0, 10), true, 0, false, true},   {Key(0, 9, 0, 12), true, 0, false, true},
        {Key(0, 9, 0, 13), true, 0, false, false},  {Key(1, 9, 0, 5), true, 0, false, false},
        {Key(2, 9, 0, 8), true, 0, false, false},   {Key(0, 13, 0, 0), true, 0, false, false},
        {Key(0, 14, 0, 0), false, 0, false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.k.Datenbank) + "/" + std::to_string(f.k.Gruppe) + "/" +
                     std::to_string(f.k.Nummer));
        EXPECT_EQ(f.k.IsSystemBaustoff(), f.system);
        EXPECT_EQ(f.k.IsLuftschichtNachEN6946(), f.en6946);
        EXPECT_EQ(f.k.IsSchwachBeluefteteLuftschichtNachEN6946(), f.schwach);
        EXPECT_EQ(f.k.IsSchwachBeluefteteLuftschichtNachEN6946_2008(), f.schwach2008);
    }
}

TEST(Baustoff, AirLayerResistancesAfterEN6946)
{
    struct Fall {
        int16_t nummer;
        double d;     // [mm]
        double R;     // [m2 K/W]
    };
    // Numbers 7 to 9 give half the value of 4 to 6: at 12.5 mm number 6 has 0.16 and number 9 has
    // 0.08. Between the fixed thicknesses the value is interpolated: number 5 has 0.12 at 6 mm.
    // Above 300 mm it stays as it is, so number 6 has 0.23 at both 300 and 400.
    const Fall faelle[] = {
        {6, 12.5, 0.16},  {9, 12.5, 0.08},  {6, 400, 0.23},   {4, 20, 0.16},   {5, 0, 0.0001},
        {4, 5, 0.11},     {5, 6, 0.12},     {5, 15, 0.17},    {6, 20, 0.18},   {6, 300, 0.23},
        {6, 200, 0.225},  {5, 250, 0.18},   {8, 25, 0.09},    {7, 3, 0.033},   {3, 40, 0.0001},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.nummer) + " at " + std::to_string(f.d));
        TBaustoff b;
        b.Schluessel = Key(0, 9, 0, f.nummer);
        const double r = b.LuftschichtdickeAendern(f.d);
        EXPECT_NEAR(r, f.R, 1e-12);
        EXPECT_EQ(b.Dicke, f.d);
        // The conductivity follows from thickness and resistance, with millimetres turned into
        // metres. The resistance is at least 0.0001 in these rows, so the division holds even at
        // thickness 0.
        EXPECT_NEAR(b.Lambda, 0.001 * f.d / f.R, 1e-9);
    }
    TBaustoff b;
    b.Schluessel = Key(0, 9, 0, 6);
    b.LuftschichtdickeAendern(12.5);
    // 0.0125 m divided by 0.16 gives 0.078125.
    EXPECT_NEAR(b.Lambda, 0.078125, 1e-12);
    b.Schluessel = Key(0, 9, 0, 3);
    b.LuftschichtdickeAendern(40);
    // Number 3 has the fixed resistance 0.0001 whatever its thickness: 0.04 m divided by 0.0001
    // gives 400.
    EXPECT_NEAR(b.Lambda, 400, 1e-9);
    b.Schluessel = Key(0, 9, 0, 5);
    b.LuftschichtdickeAendern(0);
    EXPECT_EQ(b.Lambda, 0);
}

TEST(Baustoff, AirLayerThicknessRefusesOtherMaterialsAndNegativeThickness)
{
    // Each key fails for one reason of its own: the maker's source, a number above the range, a
    // number below it, and a group that holds no air layers.
    for (const TBaustoffSchluessel& k : {Key(1, 9, 0, 5), Key(0, 9, 0, 10), Key(0, 9, 0, 2), Key(0, 4, 0, 5)}) {
        TBaustoff b;
        b.Schluessel = k;
        b.Dicke = 30;
        b.Lambda = 0.5;
        EXPECT_EQ(b.LuftschichtdickeAendern(20), -1);
        EXPECT_EQ(b.Dicke, 30);
        EXPECT_EQ(b.Lambda, 0.5);
    }
    TBaustoff b;
    b.Schluessel = Key(0, 9, 0, 5);
    b.Dicke = 30;
    // The limit lies at 0, which is still accepted; a negative value returns -1 and leaves the old
    // thickness in place.
    EXPECT_EQ(b.LuftschichtdickeAendern(-0.1), -1);
    EXPECT_EQ(b.Dicke, 30);
}

TEST(Baustoff, DefaultHeatCapacityByGroup)
{
    // The index is the group. Groups without a default get 0, which also replaces the 77 set
    // before, so the call does not keep an earlier value.
    const double erwartet[] = {0, 1000, 1000, 1000, 1000, 1500, 2100, 1500, 1000, 1000, 0, 0, 0, 0, 0};
    for (int g = 0; g <= 14; ++g) {
        TBaustoff b;
        b.Schluessel.Gruppe = static_cast<int16_t>(g);
        b.SpezWaermekapazitaet = 77;
        // A marker value: the call may set the heat capacity but must leave the density alone.
        b.Rohdichte = 5;
        b.VoreinstellungSpezifischeWaermekapazitaet();
        EXPECT_EQ(b.SpezWaermekapazitaet, erwartet[g]) << g;
        EXPECT_EQ(b.Rohdichte, 5);
    }
}

// Sets values that differ from the defaults, among them negative numbers, a non-ASCII letter and
// reserve fields with unequal bytes, so that a swapped, shortened or forgotten field changes the
// image. The two comment lines make the record longer than its fixed part.
TBaustoff Beispiel()
{
    TBaustoff b;
    b.Schluessel = Key(2, 4, 1, 3, 17);
    image::SetField(b.Name, "Vollziegel \xe4");
    b.Rohdichte = 1800;
    b.Lambda = 0.81;
    b.MuMin = 5;
    b.MuMax = 10;
    b.Dicke = 240;
    b.SpezWaermekapazitaet = 1000;
    b.Sd = 0.5;
    b.SdVorgabe = 1;
    b.GTi = 0.7;
    b.AbstrahlungInGTi = 1;
    b.Absorptionsgrad = 0.3;
    image::SetField(b.Herstellerzeilen[0], "Werk A");
    image::SetField(b.Herstellerzeilen[4], "Zeile 5");
    b.Reserve1 = 0x1234;
    b.Rw = 52;
    b.Baustoffklasse = 1;
    b.Feuerwiderstandsklasse = 3;
    b.Schichtgrafik = 7;
    b.Jahr = -2;
    b.Monat = -3;
    b.LambdaUnbekannt = 1;
    b.Reserve4 = 0x7fff0001;
    b.Beschreibung->Add(new TTextString(0, "erste Zeile"));
    b.Beschreibung->Add(new TTextString(1, "zweite Zeile"));
    return b;
}

TEST(Baustoff, CopiesOwnTheirCommentLines)
{
    TBaustoff a = Beispiel();
    TBaustoff b(a);
    TBaustoff c;
    // An old line in the target, which the assignment has to remove and not merely add to.
    c.Beschreibung->Add(new TTextString(5, "alt"));
    c = a;
    // Frees the lines of the source. If a copy had taken over the pointers and not the lines, the
    // checks below would read freed memory.
    a.Beschreibung->Flush(Delete);
    ASSERT_EQ(b.Beschreibung->GetItemsInContainer(), 2u);
    ASSERT_EQ(c.Beschreibung->GetItemsInContainer(), 2u);
    EXPECT_STREQ((*c.Beschreibung)[1]->Text, "zweite Zeile");
    EXPECT_EQ(TBaustoff::ImageLayout().Bild(b), TBaustoff::ImageLayout().Bild(c));
    // Each comment line counts 131 bytes: 262 + 381 = 643.
    EXPECT_EQ(c.Speicherbedarf(), 2 * 131 + 381);
    // Assignment to itself: clearing the target's lines before copying would empty the source as
    // well.
    c = c;
    EXPECT_EQ(c.Beschreibung->GetItemsInContainer(), 2u);
}

TEST(Baustoff, FileRoundTripIsByteForByte)
{
    FILE* f = tmpfile();
    ASSERT_NE(f, nullptr);
    const TBaustoff a = Beispiel();
    ASSERT_TRUE(a.Speichern(f));
    const std::string erst = Dateiinhalt(f);
    ASSERT_EQ(erst.size(), 2u + 379 + 2 * 131);
    // The number of comment lines stands before the image, so the reader knows how many lines
    // follow it.
    EXPECT_EQ(image::GetI16(reinterpret_cast<const uint8_t*>(erst.data()), 0), 2);

    // Back to the start; C also demands a repositioning between writing to a stream and reading
    // from it.
    std::rewind(f);
    TBaustoff b;
    ASSERT_EQ(b.Oeffnen(f), image::Lesestatus::Gelesen);
    TBaustoff ende;
    EXPECT_EQ(ende.Oeffnen(f), image::Lesestatus::Ende); // nothing more
    std::fclose(f);
    FILE* g = tmpfile();
    ASSERT_TRUE(b.Speichern(g));
    // The second file is compared as bytes, which also covers fields that have no known meaning.
    EXPECT_EQ(Dateiinhalt(g), erst);
    std::fclose(g);
}

TEST(Baustoff, CutOffMaterialIsToldFromTheEnd)
{
    FILE* f = tmpfile();
    ASSERT_TRUE(Beispiel().Speichern(f));
    const std::string ganz = Dateiinhalt(f);
    std::fclose(f);
    struct Fall {
        size_t laenge;
        image::Lesestatus ergebnis;
    };
    // One byte of the count, inside the image, inside the comment lines.
    constexpr auto ende = image::Lesestatus::Ende, abgeschnitten = image::Lesestatus::Abgeschnitten;
    // Nothing at all is the regular end of a file, while a single byte is already a cut record. At
    // 381 bytes the image is complete but the two announced comment lines are missing; at 512 the
    // second one is missing.
    for (const Fall& fall : {Fall{0, ende}, Fall{1, abgeschnitten}, Fall{2, abgeschnitten}, Fall{200, abgeschnitten},
                             Fall{381, abgeschnitten}, Fall{381 + 131, abgeschnitten},
                             Fall{ganz.size() - 1, abgeschnitten}, Fall{ganz.size(), image::Lesestatus::Gelesen}}) {
        FILE* t = tmpfile();
        std::fwrite(ganz.data(), 1, fall.laenge, t);
        std::rewind(t);
        TBaustoff b;
        EXPECT_EQ(b.Oeffnen(t), fall.ergebnis) << fall.laenge;
        std::fclose(t);
    }
}

TEST(Baustoff, TextFieldsFromAFileAreTerminatedInTheirField)
{
    // No text field in this image has a terminator. The first two bytes are set to 0 so that the
    // reader expects no comment lines; "AA" would announce thousands.
    std::string bild(2 + 379, 'A');
    bild[0] = 0;
    bild[1] = 0;
    FILE* f = tmpfile();
    std::fwrite(bild.data(), 1, bild.size(), f);
    std::rewind(f);
    TBaustoff b;
    ASSERT_EQ(b.Oeffnen(f), image::Lesestatus::Gelesen);
    // The last byte of each field becomes the terminator, so 34 letters remain of 35 and 44 of 45.
    EXPECT_EQ(std::strlen(b.Name), 34u);
    for (auto& zeile : b.Herstellerzeilen) EXPECT_EQ(std::strlen(zeile), 44u);
    EXPECT_TRUE(b.Beschreibung->IsEmpty());
    std::fclose(f);
}

TEST(Baustoff, MatbaseRecordTakenOverCutsCommentsInto127CharacterLines)
{
    struct Fall {
        size_t laenge;
        std::vector<size_t> zeilen;
    };
    // Lengths around the limit: 254 makes two full lines without an empty third, 255 needs a third
    // for one letter, and an empty text makes none.
    for (const Fall& fall : {Fall{0, {}}, Fall{127, {127}}, Fall{254, {127, 127}}, Fall{255, {127, 127, 1}}}) {
        TBaustoffX2 x2;
        std::string text;
        // 127 is not a multiple of 26, so each line starts at another letter and a lost, doubled
        // or swapped piece shows in the joined text.
        for (size_t i = 0; i < fall.laenge; ++i) text.push_back(static_cast<char>('a' + i % 26));
        std::strcpy(x2.NewAnmerkungen(static_cast<int>(text.size()) + 1), text.c_str());
        TBaustoff b;
        // This line must be gone afterwards, even when the new text is empty.
        b.Beschreibung->Add(new TTextString(9, "alt"));
        b.MitBSX2Belegen(x2);
        ASSERT_EQ(b.Beschreibung->GetItemsInContainer(), fall.zeilen.size()) << fall.laenge;
        std::string zusammen;
        for (size_t i = 0; i < fall.zeilen.size(); ++i) {
            const TTextString* z = (*b.Beschreibung)[static_cast<unsigned>(i)];
            EXPECT_EQ(z->Nummer, static_cast<int16_t>(i));
            EXPECT_EQ(std::strlen(z->Text), fall.zeilen[i]);
            zusammen += z->Text;
        }
        EXPECT_EQ(zusammen, text);
    }
}

TEST(Baustoff, MatbaseConversionsCarryEveryField)
{
    TBaustoff a = Beispiel();
    std::unique_ptr<TBaustoffX2> x2(a.ConvertInX2());
    // Set for a record of source 2. The record without a source below also goes to source 2 but
    // gets 0 here.
    EXPECT_EQ(x2->Anwender, 1);
    EXPECT_EQ(x2->Datenbank, 2);
    EXPECT_EQ(x2->Gruppe, 4);
    EXPECT_EQ(x2->Nummer, 3);
    // The lines are joined without a separator, so their borders are lost; on the way back the 23
    // letters fit into one line.
    EXPECT_STREQ(x2->AnmerkungenText(), "erste Zeilezweite Zeile");
    EXPECT_EQ(x2->Reserve4, 0x7fff0001);

    TBaustoff b;
    b.MitBSX2Belegen(*x2);
    // The record has no sub-group, and its running number is not set by the conversion.
    a.Schluessel.Untergruppe = 0;
    // From here the original is changed to what the conversion can keep, so that both images can
    // be compared as a whole.
    a.Schluessel.LfdNummer = -1;
    a.Beschreibung->Flush(Delete);
    a.Beschreibung->Add(new TTextString(0, "erste Zeilezweite Zeile"));
    EXPECT_EQ(TBaustoff::ImageLayout().Bild(a), TBaustoff::ImageLayout().Bild(b));
    EXPECT_EQ(b.Schluessel.LfdNummer, -1);
    EXPECT_STREQ((*b.Beschreibung)[0]->Text, "erste Zeilezweite Zeile");

    TBaustoff neu; // no source yet: the record goes to the user library
    std::unique_ptr<TBaustoffX2> y(neu.ConvertInX2());
    EXPECT_EQ(y->Datenbank, 2);
    EXPECT_EQ(y->Anwender, 0);
    // Without comments there is still an empty string and no null pointer.
    ASSERT_NE(y->Anmerkungen, nullptr);
    EXPECT_STREQ(y->Anmerkungen, "");

    TBaustoffX2 lang;
    std::memset(lang.Herstellerzeilen[2], 'x', 45); // unterminated in the record
    std::memset(lang.Name, 'y', 35);
    // Wider than the 16 bits of the key part: 0x10005 keeps its lower half, which is 5.
    lang.Nummer = 0x10005;
    TBaustoff c;
    c.MitBSX2Belegen(lang);
    EXPECT_EQ(std::strlen(c.Herstellerzeilen[2]), 44u);
    EXPECT_EQ(std::strlen(c.Name), 34u);
    EXPECT_EQ(c.Schluessel.Nummer, 5);
}

TEST(IndexZeiger, NameOrderIgnoresCaseAndSortsUmlautsWithTheirLetter)
{
    // By plain byte value the umlauts would come after all unaccented letters and capitals before
    // small ones. Here "\xc4rger" follows "Apfel" because r comes after p, and "\xd6l" precedes
    // "Ost" because l comes before s.
    TBaustoff beton, Beton, aerger, apfel, bims, oel, ost;
    beton.Schluessel = Key(2, 2, 0, 0);
    Beton.Schluessel = Key(0, 2, 0, 0);
    image::SetField(beton.Name, "beton");
    image::SetField(Beton.Name, "Beton");
    image::SetField(aerger.Name, "\xc4rger"); // Ärger
    image::SetField(apfel.Name, "Apfel");
    image::SetField(bims.Name, "bims");
    image::SetField(oel.Name, "\xd6l"); // Öl
    image::SetField(ost.Name, "Ost");

    const TBSZeiger zb(&beton), zB(&Beton);
    EXPECT_TRUE(zB < zb); // equal names: the standard library's key first
    EXPECT_FALSE(zb < zB);
    // The names count as equal apart from case, but the keys differ, so the two entries remain
    // distinct in the index.
    EXPECT_FALSE(zb == zB);

    TSListImp<TBSZeiger> index;
    // Added out of order, so the expected sequence can come only from the sorting of the list.
    for (TBaustoff* b : {&ost, &beton, &oel, &bims, &apfel, &Beton, &aerger}) index.Add(TBSZeiger(b));
    std::vector<TBaustoff*> reihe;
    for (const TBSZeiger& z : index) reihe.push_back(z.Zeiger);
    EXPECT_EQ(reihe, (std::vector<TBaustoff*>{&apfel, &aerger, &Beton, &beton, &bims, &oel, &ost}));
}

TEST(BaustoffSumme, StartsUnsummedAndOrdersByName)
{
    TBaustoffSumme a("Beton"), b("Ziegel"), c("Beton");
    // -1 marks a sum that has not been started, which 0 could not tell from an empty result.
    EXPECT_EQ(a.Flaeche, -1.0);
    EXPECT_EQ(a.Volumen, -1.0);
    EXPECT_EQ(a.Masse, -1.0);
    // Two sums with the same name are equal, which lets a material be found by its name.
    EXPECT_TRUE(a == c);
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(b < a);
}


TEST(Baustoff, LookUpByKeyInAMaterialFile)
{
    const std::string pfad = ::testing::TempDir() + "bs_suche.dat";
    // The wanted record comes second, so the search has to step over the first one together with
    // its two comment lines.
    TBaustoff a = Beispiel(), b = Beispiel();
    b.Schluessel.Nummer = 4;
    image::SetField(b.Name, "Gesucht");
    {
        FILE* f = std::fopen(pfad.c_str(), "wb");
        const std::string s = Bibliotheksbild(3, 5, std::vector{a, b}, "EN_5.00"); // an older version is still searched
        std::fwrite(s.data(), 1, s.size(), f);
        std::fclose(f);
    }
    TBaustoff t;
    EXPECT_EQ(t.Oeffnen(Key(2, 4, 1, 4), pfad.c_str()), TSuchergebnis::Gefunden);
    EXPECT_STREQ(t.Name, "Gesucht");
    EXPECT_EQ(t.Oeffnen(Key(2, 4, 1, 9), pfad.c_str()), TSuchergebnis::NichtGefunden);
    // The source in the key decides which file type is expected, so the same file is readable for
    // a key of source 2 and not for one of source 1.
    EXPECT_EQ(t.Oeffnen(Key(1, 4, 1, 4), pfad.c_str()), TSuchergebnis::DateiUnlesbar); // header of the user file, not the maker's
    // A file that does not exist counts as "not found", unlike one that is there but has the wrong
    // header.
    EXPECT_EQ(t.Oeffnen(Key(2, 4, 1, 4), (pfad + ".fehlt").c_str()), TSuchergebnis::NichtGefunden);
    std::remove(pfad.c_str());
}

} // namespace
