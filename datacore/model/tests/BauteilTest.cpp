// Component types as records: the file form and its damage, copies, order, sections,
// the standard outer surface resistance and the change filter.

#include "BauteilTestHilfen.h"

#include "core/ByteImage.h"

#include <cstring>
#include <vector>

using bauteiltest::Lesen;
using testbau::Baustoff;

namespace {


// Sends component types through their file form and back, and checks the rules they follow as
// records in memory. Dateibild turns a type into bytes and Lesen fills a type from them, reporting
// whether it was read, cut off or not there at all. The form starts with 6 bytes of counts,
// followed by the fixed image of kBild bytes, the sections, the comment lines and the placements,
// so offsets into the image are written as 6 + n. The later tests need no file form and work on
// order, section numbering and the values that depend on the kind.
constexpr size_t kBild = image::LayoutVon<TRBauteil>::Groesse;

// A ground-contact type with two sections, two comment lines and two placements.
TRBauteil Kellerwand()
{
    TRBauteil t;
    t.Bauteilart = BauteilartErdberuehrt;
    t.Erdart = ErdartKellerwand;
    t.Schluessel.Datenbank = 2;
    t.Schluessel.Gruppe = 6;
    t.Schluessel.Nummer = 3;
    image::SetField(t.Name, "Kellerwand D\xE4mmung");
    image::SetField(t.Klima.Kommentar, "Keller");
    t.Aenderungen[19] = 1;
    bauteiltest::Bereich(t, 80, {Baustoff(240, 0.99, 1800), Baustoff(100, 0.04, 30)});
    bauteiltest::Bereich(t, 20, {Baustoff(340, 0.13, 500)});
    t.Kommentare.Add(new TTextString(0, "erste Zeile"));
    t.Kommentare.Add(new TTextString(1, "zweite Zeile"));
    // Added with the higher number first, so the order of the list does not simply follow the
    // order of these calls.
    t.PBauteilListe.Add(TTypNummer(BauteilartErdberuehrt, 4));
    t.PBauteilListe.Add(TTypNummer(BauteilartErdberuehrt, 1));
    return t;
}

// Reads the numbers in list order, so a comparison covers both the numbering and the position of
// each section.
std::vector<int16_t> Nummern(const TRBauteil& t)
{
    std::vector<int16_t> n;
    for (const TEinfachBauteil* b : t.Bereiche) n.push_back(b->Nummer);
    return n;
}

TEST(Bauteil, DefaultTypeWrittenAndReadBackIsTheSame)
{
    const TRBauteil neu;
    EXPECT_STREQ(neu.Name, "unbenannt");
    EXPECT_STREQ(neu.Klima.Name, "Randbedingungen nach DIN 4108-3");
    const std::string bytes = Dateibild(neu);
    // Without sections, comments and placements only the counts and the image are left.
    ASSERT_EQ(bytes.size(), 6 + kBild);
    TRBauteil gelesen;
    ASSERT_EQ(Lesen(gelesen, bytes), image::Lesestatus::Gelesen);
    EXPECT_EQ(gelesen.AnzahlBereiche(), 0);
    EXPECT_TRUE(gelesen.Kommentare.IsEmpty());
    EXPECT_TRUE(gelesen.PBauteilListe.IsEmpty());
    EXPECT_STREQ(gelesen.Klima.Kommentar, "");
    EXPECT_EQ(Dateibild(gelesen), bytes);
    // The size in memory is estimated with a factor of 1.2 and cut to a whole number, not rounded,
    // hence 724 and not 725.
    EXPECT_EQ(neu.Speicherbedarf(), 724); // 604 x 1.2 = 724.8
}

TEST(Bauteil, FullTypeRoundTripsByteForByteWithItsReservedBytes)
{
    std::string bytes = Dateibild(Kellerwand());
    // Reserved bytes set by some other writer survive the round trip.
    bytes[6 + 515] = 7;
    bytes[6 + 540] = 9;
    TRBauteil t;
    ASSERT_EQ(Lesen(t, bytes), image::Lesestatus::Gelesen);
    EXPECT_EQ(t.AnzahlBereiche(), 2);
    EXPECT_EQ(t.Kommentare.GetItemsInContainer(), 2u);
    EXPECT_STREQ(t.Name, "Kellerwand D\xE4mmung");
    EXPECT_EQ(t.Reserve515, 7);
    EXPECT_EQ(Dateibild(t), bytes);
    // ... but a copy and an assignment start them at zero, and copy everything else.
    const TRBauteil kopie(t);
    // The type read from the file still holds 7 and 9 here, so the zeros show that copying leaves
    // reserved bytes behind.
    EXPECT_EQ(kopie.Reserve515, 0);
    EXPECT_EQ(kopie.Reserve534[6], 0);
    TRBauteil zugewiesen;
    zugewiesen = t;
    for (const TRBauteil* k : {&kopie, static_cast<const TRBauteil*>(&zugewiesen)}) {
        std::string erwartet = bytes;
        // Apart from these two bytes the copies must write exactly what the source writes, which
        // covers every stored field without naming it.
        erwartet[6 + 515] = 0;
        erwartet[6 + 540] = 0;
        EXPECT_EQ(Dateibild(*k), erwartet);
        // Sharing the pointers would let a change in one type reach the other, so both copying
        // ways must create new objects.
        EXPECT_NE(k->Bereiche[0], t.Bereiche[0]); // sections of its own
        EXPECT_NE(k->Kommentare[0], t.Kommentare[0]);
    }
}

TEST(Bauteil, PlacementsComeBackWithTheTypesKind)
{
    TRBauteil t = Kellerwand();
    // Empties the placements that Kellerwand() brings along; otherwise four would come back
    // instead of two.
    t.PBauteilListe.Flush();
    // Both kinds differ from the type's own kind 5 on purpose. A placement returns with the kind
    // of its type, so (0, 9) becomes (5, 9) and (3, 2) becomes (5, 2).
    t.PBauteilListe.Add(TTypNummer(0, 9));
    t.PBauteilListe.Add(TTypNummer(3, 2));
    TRBauteil gelesen;
    ASSERT_EQ(Lesen(gelesen, Dateibild(t)), image::Lesestatus::Gelesen);
    ASSERT_EQ(gelesen.PBauteilListe.GetItemsInContainer(), 2u);
    EXPECT_EQ(gelesen.PBauteilListe[0], TTypNummer(5, 2)); // sorted again by number
    EXPECT_EQ(gelesen.PBauteilListe[1], TTypNummer(5, 9));
    // The lookup takes the placement's number and returns its position in the list, or -1 if the
    // number is not there.
    EXPECT_EQ(gelesen.GetIndexPBauteil(9), 1);
    EXPECT_EQ(gelesen.GetIndexPBauteil(4), -1);
}

TEST(Bauteil, AFileEndingInsideATypeIsReportedAsDamaged)
{
    const std::string ganz = Dateibild(Kellerwand());
    const size_t ersterBereich = 6 + kBild;
    // Ende means that the data stops before a type begins, the normal end of a file. A single byte
    // of a type already turns this into Abgeschnitten.
    constexpr auto ende = image::Lesestatus::Ende, cut = image::Lesestatus::Abgeschnitten;
    struct Fall {
        size_t laenge;
        image::Lesestatus ergebnis;
    } const faelle[] = {
        {0, ende},                        // nothing begins here
        {1, cut},                         // inside the section count
        {4, cut},                         // inside the other counts
        {6 + 300, cut},                   // inside the image
        {ersterBereich + 10, cut},        // inside a section
        {ganz.size() - 131 - 8 - 1, cut}, // inside the last comment line
        {ganz.size() - 2, cut},           // inside the last placement
        {ganz.size(), image::Lesestatus::Gelesen},
    };
    for (const Fall& f : faelle) {
        TRBauteil t;
        EXPECT_EQ(Lesen(t, ganz.substr(0, f.laenge)), f.ergebnis) << f.laenge;
    }
}

TEST(Bauteil, EqualityAndOrderWithinAVariantAndInTheLibrary)
{
    TRBauteil a, b;
    a.Schluessel.Gruppe = b.Schluessel.Gruppe = 1;
    a.Schluessel.Nummer = b.Schluessel.Nummer = 2;
    EXPECT_TRUE(a == b); // no number: by key
    b.Schluessel.Nummer = 3;
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a < b);
    // The keys still differ, 2 against 3, so equality can now only come from the shared number.
    a.Nummer = b.Nummer = 5;
    EXPECT_TRUE(a == b); // numbered: the key does not count
    a.Bauteilart = 2;
    b.Bauteilart = 0;
    // The higher number goes to the lower kind. If the number were compared first, a with 5 would
    // come before b with 9.
    b.Nummer = 9;
    EXPECT_TRUE(b < a); // by kind first
    EXPECT_FALSE(a < b);
    int16_t key = 9;
    // The condition function compares the type's own number with the value behind the pointer,
    // which is 9 for b and 5 for a.
    EXPECT_TRUE(RBTListCondFunc1(b, &key));
    EXPECT_FALSE(RBTListCondFunc1(a, &key));
}

TEST(Bauteil, SectionsAreAddedAndDeletedByNumber)
{
    TRBauteil t;
    for (int i = 0; i < 3; ++i) t.FlaechenanteilNeu(false);
    EXPECT_EQ(Nummern(t), (std::vector<int16_t>{0, 1, 2}));
    // Marks the last section so that it can be recognised after the deletion, when its number has
    // changed.
    t.Bereich(2)->Flaechenanteil = 33;
    // With three sections the valid numbers are 0 to 2, so 3 is the first one past the end.
    t.FlaechenanteilLoeschen(3); // out of range: nothing
    t.FlaechenanteilLoeschen(-1);
    EXPECT_EQ(t.AnzahlBereiche(), 3);
    t.FlaechenanteilLoeschen(1);
    // The remaining sections are renumbered without a gap: the former 2 becomes 1, and number and
    // list position agree again.
    EXPECT_EQ(Nummern(t), (std::vector<int16_t>{0, 1}));
    EXPECT_DOUBLE_EQ(t.Bereich(1)->Flaechenanteil, 33); // the former section 2
}

TEST(Bauteil, StandardOuterSurfaceResistanceByKind)
{
    struct Fall {
        int16_t art, unterart;
        bool hinterlueftet;
        double rse;
    } const faelle[] = {
        {0, 0, false, 0.04}, {0, 0, true, 0.08},  {3, 0, true, 0.08},  {1, 0, false, 0.13}, {7, 0, false, 0.13},
        {4, 0, true, 0.08},  {4, 2, false, 0.10}, {4, 3, false, 0.10}, {4, 4, false, 0.17}, {4, 6, false, 0.04},
        {5, 0, false, 0.0},  {5, 1, false, 0.04}, {5, 2, false, 0.0},  {5, 3, false, 0.17}, {8, 0, true, 0.04},
    };
    for (const Fall& f : faelle) {
        TRBauteil t;
        t.Bauteilart = f.art;
        // Kinds 4 and 5 are the ones with sub-kinds in the table, and each reads its own field, so
        // both receive the same value.
        t.Deckenart = t.Erdart = f.unterart;
        t.Hinterlueftet = f.hinterlueftet;
        // Rear ventilation raises kind 0 from 0.04 to 0.08, while kind 8 stays at 0.04 although
        // the flag is set.
        EXPECT_DOUBLE_EQ(t.StandardRseSetzen(), f.rse) << f.art << "/" << f.unterart;
    }
}

TEST(Bauteil, ChangeFilterTakesOnlyTheMeasuresOfTheKind)
{
    struct Fall {
        int16_t art, unterart;
        int flag;
        // Entries are numbered differently from flags, and the mapping depends on the kind: entry
        // 10 belongs to flag 12 in kind 1 but to flag 11 in kind 2.
        int eintrag; // -1: nothing set
    } const faelle[] = {
        {0, 0, 4, 4},   {0, 0, 6, -1},  {1, 0, 12, 10}, {1, 0, 10, 14}, {2, 0, 11, 10}, {2, 0, 9, 13},
        {2, 0, 0, -1},  {3, 0, 18, 15}, {3, 0, 17, 18}, {4, 1, 8, 12},  {4, 4, 24, 19}, {4, 5, 24, -1},
        {5, 0, 23, 24}, {6, 0, 19, 20}, {8, 0, 26, 9},  {7, 0, 0, -1},  {9, 0, 26, -1},
    };
    for (const Fall& f : faelle) {
        TRBauteil t;
        t.Bauteilart = f.art;
        t.Deckenart = f.unterart;
        t.Aenderungen[f.flag] = 1;
        bool filter[TRBauteil::AnzahlAenderungen];
        // Every entry starts as true, so the function has to clear the ones that do not apply; an
        // entry left untouched would show up as a mismatch.
        std::memset(filter, 1, sizeof filter);
        t.FilterAenderungBauteile(filter);
        // All entries are compared, not just the expected one. With -1 no index matches, so each
        // of them must be false.
        for (int i = 0; i < TRBauteil::AnzahlAenderungen; ++i)
            EXPECT_EQ(filter[i], i == f.eintrag) << f.art << "/" << f.unterart << " flag " << f.flag << " entry " << i;
    }
}

} // namespace
