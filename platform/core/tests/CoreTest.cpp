/*
 * Checks sorted containers, reusable image buffers, tables that tie struct members to byte
 * offsets, a truncated product, and the reading and writing of numbers as text. Expected results
 * are either literals worked out by hand or the outcome of a plainer way to the same end:
 * inserting one by one, or the C library's own conversion. The record tests send a struct through
 * its table to defaults, to an image and back, so an error on one side shows on the other. The
 * locale is state of the whole process: tests that need a decimal comma first collect what the C
 * library gives with a point, then put the German locale in force and compare against the
 * collected values.
 */
#include "core/Bildraum.h"
#include "core/Container.h"
#include "core/ImageLayout.h"
#include "core/Speicherbedarf.h"
#include "core/Zahltext.h"
#include "support/Gebietsschema.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <sstream>
#include <utility>
#include <vector>

namespace {

// Both comparisons look at key alone, so elements with one key are equal to the list and tag is
// what tells them apart in the expectations.
struct Eintrag {
    int key;
    int tag;
    bool operator<(const Eintrag& o) const { return key < o.key; }
    bool operator==(const Eintrag& o) const { return key == o.key; }
};

TEST(Container, NewElementGoesBeforeFirstNotLessAndFirstMatchWins)
{
    // The list goes from {1} to {2, 1}, then the second key 2 is put in front of the older one,
    // and key 3 goes to the end: tags 2, 3, 1, 4.
    TISListImp<Eintrag> list;
    list.Add(new Eintrag{2, 1});
    list.Add(new Eintrag{1, 2});
    list.Add(new Eintrag{2, 3}); // before the older 2
    list.Add(new Eintrag{3, 4});
    std::vector<int> tags;
    for (auto* e : list) tags.push_back(e->tag);
    EXPECT_EQ(tags, (std::vector<int>{2, 3, 1, 4}));

    Eintrag key{2, 0};
    // Of the two elements with key 2 the front one, tag 3, is found. Detach takes out that same
    // one and no more, so the next Find meets tag 1 and three elements are left.
    EXPECT_EQ(list.Find(&key)->tag, 3);
    EXPECT_EQ(list.Detach(&key, Delete), 1);
    EXPECT_EQ(list.Find(&key)->tag, 1);
    EXPECT_EQ(list.GetItemsInContainer(), 3u);
    Eintrag none{9, 0};
    EXPECT_EQ(list.Detach(&none), 0);
}

TEST(Container, IteratorWalksTheElementsAsTheStandardAlgorithmsExpect)
{
    // The concept is checked at compile time; the lines below then use what it promises:
    // subtraction, an offset from end(), indexing and reverse iteration.
    static_assert(std::random_access_iterator<decltype(TISListImp<Eintrag>().begin())>);
    Eintrag a{1, 1}, b{2, 2}, c{3, 3};
    TISListImp<Eintrag> list(false);
    // The elements live on the stack, hence the list made with false. They go in as 3, 1, 2 and
    // must come out by key as 1, 2, 3.
    for (Eintrag* e : {&c, &a, &b}) list.Add(e);
    EXPECT_EQ(std::vector<Eintrag*>(list.begin(), list.end()), (std::vector<Eintrag*>{&a, &b, &c}));
    EXPECT_EQ(std::find(list.begin(), list.end(), &b) - list.begin(), 1);
    EXPECT_EQ(*(list.end() - 1), &c);
    EXPECT_EQ(list.begin()[2], &c);
    std::vector<int> rueckwaerts;
    for (auto it = std::make_reverse_iterator(list.end()); it != std::make_reverse_iterator(list.begin()); ++it)
        rueckwaerts.push_back((*it)->tag);
    EXPECT_EQ(rueckwaerts, (std::vector<int>{3, 2, 1}));
    // DetachPointer reports how many it took out: 1 the first time, 0 once the pointer is no
    // longer listed. The second call must leave the other two elements alone.
    EXPECT_EQ(list.DetachPointer(&b), 1);
    EXPECT_EQ(list.DetachPointer(&b), 0);
    EXPECT_EQ(std::distance(list.begin(), list.end()), 2);
}

TEST(Container, NonOwningListLeavesElementsAlive)
{
    Eintrag a{1, 1}, b{1, 2};
    {
        // The inner block ends the list's life before a is read again. Both Flush and the
        // destructor have to leave the elements alone, as deleting an object on the stack would be
        // undefined.
        TISListImp<Eintrag> list(false);
        list.Add(&a);
        list.Add(&b);
        // b has the same key as a and was added later, so it stands in front.
        EXPECT_EQ(list[0], &b);
        list.Flush();
        EXPECT_TRUE(list.IsEmpty());
    }
    EXPECT_EQ(a.tag, 1);

    // The list of values follows the same order rule as the list of pointers: 4 first, then the
    // newer 5 (tag 2), then the older one (tag 1).
    TSListImp<Eintrag> values;
    values.Add({5, 1});
    values.Add({5, 2});
    values.Add({4, 3});
    EXPECT_EQ(values[0].tag, 3);
    EXPECT_EQ(values[1].tag, 2);
}

// Elements sorted by their group, found by their number: the number index is not the
// list's order, as for placed components (sorted by kind, found by number).
struct Platzierung {
    // The order and equality of the list come from gruppe. nummer takes no part in them, so a
    // search by number cannot rely on the sorting.
    int gruppe;
    int16_t nummer;
    int tag;
    bool operator<(const Platzierung& o) const { return gruppe < o.gruppe; }
    bool operator==(const Platzierung& o) const { return gruppe == o.gruppe; }
};

// Reduces a list to its tags in list order, so that two lists holding different objects can be
// compared and a failure prints readable numbers.
std::vector<int> Tags(const TISListImp<Platzierung>& list)
{
    std::vector<int> tags;
    for (auto* e : list) tags.push_back(e->tag);
    return tags;
}

TEST(Container, ReadingInOnePassKeepsTheOrderOfInsertingOneAfterTheOther)
{
    // (group, tag) sequences with equal groups in and out of order, into an empty list and
    // behind elements already listed.
    const std::vector<std::vector<std::pair<int, int>>> faelle = {
        {}, {{1, 1}}, {{3, 1}, {1, 2}, {2, 3}, {1, 4}, {3, 5}, {1, 6}}, {{2, 1}, {2, 2}, {2, 3}},
        {{5, 1}, {4, 2}, {3, 3}, {2, 4}, {1, 5}}, {{1, 1}, {1, 2}, {2, 3}, {3, 4}, {3, 5}, {3, 6}}};
    // Each sequence runs twice: into empty lists, and into lists that already hold groups 2 and 1.
    // The second run shows whether new elements are placed correctly against equal ones already
    // listed, and not only among themselves.
    for (const auto& vorhanden : {std::vector<std::pair<int, int>>{}, std::vector<std::pair<int, int>>{{2, 90}, {1, 91}}})
        for (const auto& fall : faelle) {
            // einzeln is the reference, filled one element at a time; einmal gets the same
            // sequence in one call. They need separate objects because both lists are made as
            // owners.
            TISListImp<Platzierung> einzeln, einmal;
            for (auto [g, t] : vorhanden) {
                einzeln.AddNachGleichen(new Platzierung{g, 0, t});
                einmal.AddNachGleichen(new Platzierung{g, 0, t});
            }
            std::vector<Platzierung*> neu;
            for (auto [g, t] : fall) {
                einzeln.AddNachGleichen(new Platzierung{g, 0, t});
                neu.push_back(new Platzierung{g, 0, t});
            }
            // The vector is moved from here, which is why the message below takes its count from
            // fall and not from neu.
            einmal.AlleNachGleichen(std::move(neu));
            EXPECT_EQ(Tags(einmal), Tags(einzeln)) << fall.size() << " elements behind " << vorhanden.size();
        }
}

TEST(Container, ValuesAddedInOneSortStandAsAddedOneAfterTheOther)
{
    // (key, tag) sequences, into an empty list and in front of equal keys already listed.
    const std::vector<std::vector<std::pair<int, int>>> faelle = {
        {}, {{1, 1}}, {{3, 1}, {1, 2}, {2, 3}, {1, 4}, {3, 5}, {1, 6}}, {{2, 1}, {2, 2}, {2, 3}},
        {{5, 1}, {4, 2}, {3, 3}, {2, 4}, {1, 5}}, {{1, 1}, {1, 2}, {2, 3}, {3, 4}, {3, 5}, {3, 6}}};
    // The counterpart of Tags for a list that holds values; it iterates over references instead of
    // pointers.
    const auto tags = [](const TSListImp<Eintrag>& l) {
        std::vector<int> t;
        for (const Eintrag& e : l) t.push_back(e.tag);
        return t;
    };
    for (const auto& vorhanden : {std::vector<std::pair<int, int>>{}, std::vector<std::pair<int, int>>{{2, 90}, {1, 91}}})
        for (const auto& fall : faelle) {
            TSListImp<Eintrag> einzeln, einmal;
            for (auto [k, t] : vorhanden) {
                einzeln.Add({k, t});
                einmal.Add({k, t});
            }
            // A newer value goes in front of equal ones, so the one sort has to turn equal keys
            // round. The third sequence into an empty list gives tags 6, 4, 2 for key 1, then 3
            // for key 2, then 5, 1 for key 3. Behind the elements already listed it gives 6, 4, 2,
            // 91, 3, 90, 5, 1. A plain stable sort would leave key 1 as 2, 4, 6.
            std::vector<Eintrag> neu;
            for (auto [k, t] : fall) {
                einzeln.Add({k, t});
                neu.push_back({k, t});
            }
            einmal.Alle(std::move(neu));
            EXPECT_EQ(tags(einmal), tags(einzeln)) << fall.size() << " values in front of " << vorhanden.size();
        }
}

TEST(Container, ANumberIsFoundByItsIndexAsAScanWouldFindIt)
{
    // By group the list stands as tags 2, 1, 3, so the numbers run 9, 7, 7: neither sorted nor
    // unique. Of the two sevens the one in group 2, tag 1, comes first.
    TISListImp<Platzierung> list;
    list.Add(new Platzierung{2, 7, 1});
    list.Add(new Platzierung{1, 9, 2});
    list.Add(new Platzierung{3, 7, 3}); // a second 7 (a damaged file): the first in list order wins
    EXPECT_EQ(list.MitSchluessel<&Platzierung::nummer>(7)->tag, 1);
    EXPECT_EQ(list.MitSchluessel<&Platzierung::nummer>(9)->tag, 2);
    EXPECT_EQ(list.MitSchluessel<&Platzierung::nummer>(8), nullptr);
    // nummer is an int16_t and ends at 32767, so no element can hold 70000. Cut down to 16 bits it
    // would become 4464, a different number, which must not be what is searched for.
    EXPECT_EQ(list.MitSchluessel<&Platzierung::nummer>(70000), nullptr); // beyond the field's range

    // The index follows every change of the list.
    list.Add(new Platzierung{0, 8, 4});
    // The new element has group 0 and goes to the front, so the positions of the others shift as
    // well.
    EXPECT_EQ(list.MitSchluessel<&Platzierung::nummer>(8)->tag, 4);
    // Takes out and deletes the first seven, after which the second one (tag 3) must be the
    // answer. An index that kept the old pointer would lead to freed memory here.
    list.DetachPointer(list.MitSchluessel<&Platzierung::nummer>(7), Delete);
    EXPECT_EQ(list.MitSchluessel<&Platzierung::nummer>(7)->tag, 3);
    list.Flush();
    EXPECT_EQ(list.MitSchluessel<&Platzierung::nummer>(9), nullptr);

    // A number changed in place is still found, under its new number only.
    list.Add(new Platzierung{1, 5, 5});
    list.Add(new Platzierung{2, 6, 6});
    // This lookup has to come before the change below: it makes sure number 5 has been searched
    // for and found once, so that a remembered position for it would be out of date afterwards.
    ASSERT_NE(list.MitSchluessel<&Platzierung::nummer>(5), nullptr);
    // The write goes through the element's pointer and calls nothing on the list, so the list gets
    // no notice of it. The lookup itself has to find out that 5 is gone and 50 has appeared.
    list[0]->nummer = 50;
    EXPECT_EQ(list.MitSchluessel<&Platzierung::nummer>(5), nullptr);
    EXPECT_EQ(list.MitSchluessel<&Platzierung::nummer>(50)->tag, 5);
    EXPECT_EQ(list.MitSchluessel<&Platzierung::tag>(6)->nummer, 6); // another field has its own index
}

TEST(Container, IndexedArrayRefusesIndexesOutside)
{
    // The first argument is the highest index and counts as inside: 3 can be set, 4 and -1 are
    // refused.
    TIArrayAsVector<Eintrag> arr(3, 0, true);
    EXPECT_TRUE(arr.Set(3, new Eintrag{1, 1}));
    // A refused element stays with the caller. stray lives on the stack, so the array must not
    // keep or delete it.
    Eintrag stray{0, 0};
    EXPECT_FALSE(arr.Set(4, &stray));
    EXPECT_FALSE(arr.Set(-1, &stray));
    // Reading outside the bounds gives a null pointer and does not make the array grow; the count
    // below still covers just the one slot that was filled.
    EXPECT_EQ(arr[7], nullptr);
    EXPECT_EQ(arr[3]->key, 1);
    EXPECT_EQ(arr.GetItemsInContainer(), 1u);
}

// The members cover numbers, text, raw bytes and an array of texts. The record in memory is not
// its image: Zeilen follows Reserve directly in the struct, at 27, while the image has four bytes
// between them and puts it at 31.
struct Satz {
    int16_t Nummer;
    char Name[6];
    double Werte[2];
    uint8_t Reserve[3];
    char Zeilen[2][4];
};

// The first number of an entry is its offset in the image, the next its default. An entry has to
// begin where the one before it ends: 0+2=2, 2+6=8, 8+16=24, 24+3=27, 27+4=31, and 31+8 gives the
// record size 39. The default of Name is longer than its six bytes on purpose, to see it cut.
constexpr image::Feld<Satz> satzFelder[] = {
    image::F<&Satz::Nummer>(0, -1),   image::F<&Satz::Name>(2, "abcdefgh"),
    image::F<&Satz::Werte>(8, 1.5),   image::F<&Satz::Reserve>(24),
    image::Luecke<Satz>(27, 4),       image::F<&Satz::Zeilen>(31, "xy"),
};
// The size is written as the sum of the field widths, in table order. Being constexpr, a table
// with a hole or a wrong end does not compile.
constexpr image::Layout<Satz, 2 + 6 + 16 + 3 + 4 + 8> satzLayout{satzFelder};

// Rooms given back serve the next image of their size: one in use is never handed out
// twice, a room asked empty is empty whatever its last user left in it, and every room is
// as large as asked.
TEST(Bildraum, ARoomServesOneUserAtATimeAndStartsEmptyWhenAsked)
{
    // Holds only the address for the comparison below; the room behind it has been given back by
    // then and is not read through this pointer.
    const uint8_t* frueher = nullptr;
    {
        image::TBildraum a(5000);
        // Leaves the room dirty, so that the zeros expected afterwards can only come from clearing
        // it on request.
        std::memset(a.data(), 0xab, a.size());
        frueher = a.data();
    }
    image::TBildraum wieder(5000, true);
    EXPECT_EQ(wieder.data(), frueher); // the room given back
    EXPECT_TRUE(std::all_of(wieder.data(), wieder.data() + wieder.size(), [](uint8_t b) { return b == 0; }));
    // Nested users of one size each hold a room of their own.
    image::TBildraum innen(5000, true);
    EXPECT_NE(innen.data(), wieder.data());
    // wieder is still in use, so overwriting the whole of it must not reach innen. The last byte
    // of innen is looked at after the write to show the two do not share memory.
    std::memset(wieder.data(), 0xcd, wieder.size());
    EXPECT_EQ(innen[4999], 0);
    // A room given back serves only its own size: a smaller image gets a room that ends
    // where the image ends, so a write past it is caught.
    const uint8_t* gross = nullptr;
    {
        image::TBildraum b(6000);
        gross = b.data();
    }
    // One byte less than the room just given back. It would fit into the 6000, but then a write to
    // index 5999 would land in valid memory and go unnoticed.
    image::TBildraum kleiner(5999);
    EXPECT_EQ(kleiner.size(), 5999u);
    EXPECT_NE(kleiner.data(), gross);
}

TEST(ImageLayout, FieldsKnowTheirMembersAndABadTableIsNamed)
{
    EXPECT_EQ(satzLayout.Felder()[1].name, "Name");
    // Entry 4 is the gap: it takes up bytes in the image but has no member, hence the empty name.
    EXPECT_EQ(satzLayout.Felder()[4].name, "");
    ASSERT_NE(satzLayout.FeldNamens("Reserve"), nullptr);
    EXPECT_EQ(satzLayout.FeldNamens("Reserve")->offset, 24u);
    // An array of uint8_t counts as raw bytes, one of char as text, also when it has two
    // dimensions as in Zeilen. The kind matters because text is ended with a zero on reading.
    EXPECT_EQ(satzLayout.FeldNamens("Reserve")->art, image::FeldArt::Bytes);
    EXPECT_EQ(satzLayout.FeldNamens("Zeilen")->art, image::FeldArt::Text);
    EXPECT_EQ(satzLayout.FeldNamens("Fehlt"), nullptr);

    // Built at run time on purpose: at compile time neither table would be accepted.
    static constexpr image::Feld<Satz> versetzt[] = {image::F<&Satz::Nummer>(0), image::F<&Satz::Name>(3)};
    // The two fields join without a hole but end at 2+6=8, so the table is right for a record of 8
    // bytes and wrong for one of 39.
    static constexpr image::Feld<Satz> kurz[] = {image::F<&Satz::Nummer>(0), image::F<&Satz::Name>(2)};
    std::string fehler;
    // The tag ungeprueft leaves out the check on construction; Pruefen then makes it at run time
    // and writes the reason into the string. The extra parentheses keep the comma between the
    // template arguments from splitting the macro's argument.
    EXPECT_FALSE((image::Layout<Satz, 8>(image::ungeprueft, versetzt).Pruefen(&fehler)));
    EXPECT_NE(fehler.find("field 1 'Name' begins at 3, expected 2"), std::string::npos) << fehler;
    EXPECT_NE(fehler.find("Satz"), std::string::npos) << fehler;
    EXPECT_FALSE((image::Layout<Satz, 39>(image::ungeprueft, kurz).Pruefen(&fehler)));
    EXPECT_NE(fehler.find("fields end at 8, record size 39"), std::string::npos) << fehler;
    // The result is the index of the first field that begins at the wrong place (1 for Name), the
    // number of fields when only the end does not match (2), and -1 for a table that fits.
    static_assert(image::ErsterFehler<Satz>(versetzt, 8) == 1 && image::ErsterFehler<Satz>(kurz, 39) == 2 &&
                  image::ErsterFehler<Satz>(kurz, 8) == -1);
}

TEST(ImageLayout, TableIsContiguousAndRoundTripsByteForByte)
{
    std::string fehler;
    EXPECT_TRUE(satzLayout.Pruefen(&fehler)) << fehler;

    Satz s{};
    satzLayout.Vorgaben(s);
    EXPECT_EQ(s.Nummer, -1);
    // Five characters and the terminator fill the six bytes of Name. An array takes its default in
    // every element, as Werte[1] and the second row of Zeilen show.
    EXPECT_STREQ(s.Name, "abcde");
    EXPECT_EQ(s.Werte[1], 1.5);
    EXPECT_STREQ(s.Zeilen[1], "xy");

    std::array<uint8_t, 39> img{};
    // The factor 7 is odd, so the 39 bytes all differ even after wrapping at 256, and two swapped
    // or shifted bytes cannot cancel out.
    for (size_t i = 0; i < img.size(); ++i) img[i] = static_cast<uint8_t>(i * 7 + 1);
    // Bytes that cannot survive a round trip are zeroed first: the last byte of each text
    // (2+6-1=7, 31+4-1=34, 31+8-1=38), which reading sets to the terminator, and the gap, which no
    // member carries.
    img[7] = 0; // the name's last byte
    img[34] = 0;
    img[38] = 0;
    for (size_t i = 27; i < 31; ++i) img[i] = 0; // the gap
    Satz r{};
    satzLayout.Lesen(r, img.data());
    EXPECT_EQ(satzLayout.Bild(r), img);
    // Numbers stand low byte first: img[0] is 1 and img[1] is 8, so Nummer is 1 + 8*256 = 2049.
    EXPECT_EQ(r.Nummer, static_cast<int16_t>(img[0] | img[1] << 8));
}

// Numbers of every width, arrays of them and flags: each element takes its default over
// whatever the record held, and an image of distinct bytes reads and writes back exactly
// (a flag's image reads as 0 or 1).
struct TZahlenSatz {
    bool Flags[3];
    int8_t Klein[2];
    uint8_t Roh[5];
    int16_t Kurz[3];
    int32_t Lang[2][2];
    uint32_t Sehr;
    float Bruch[2];
    double Werte[3];
    double Null[2];
    double MinusNull;
};

// Again without a hole: 0, 3, 5, 10, 16, 32, 36, 44, 68, 84, and the last double ends at 92. Lang
// and Null name no default and are expected to become zero.
constexpr image::Feld<TZahlenSatz> zahlenFelder[] = {
    image::F<&TZahlenSatz::Flags>(0, 1),     image::F<&TZahlenSatz::Klein>(3, -1),
    image::F<&TZahlenSatz::Roh>(5, 7),       image::F<&TZahlenSatz::Kurz>(10, -300),
    image::F<&TZahlenSatz::Lang>(16),        image::F<&TZahlenSatz::Sehr>(32, 5),
    image::F<&TZahlenSatz::Bruch>(36, 0.25), image::F<&TZahlenSatz::Werte>(44, -2.5),
    image::F<&TZahlenSatz::Null>(68),        image::F<&TZahlenSatz::MinusNull>(84, -0.0),
};
constexpr image::Layout<TZahlenSatz, 92> zahlenLayout{zahlenFelder};

TEST(ImageLayout, EveryElementOfANumberFieldTakesItsDefaultAndItsImage)
{
    TZahlenSatz z;
    // Fills the record with a pattern that is none of the defaults, so an element that Vorgaben
    // skipped would show, the zero ones included. The flags may be read only after Vorgaben, since
    // this byte is no valid bool.
    std::memset(&z, 0x5A, sizeof z);
    zahlenLayout.Vorgaben(z);
    for (bool f : z.Flags) EXPECT_TRUE(f);
    for (int8_t k : z.Klein) EXPECT_EQ(k, -1);
    for (uint8_t r : z.Roh) EXPECT_EQ(r, 7);
    for (int16_t k : z.Kurz) EXPECT_EQ(k, -300);
    for (const auto& zeile : z.Lang)
        for (int32_t l : zeile) EXPECT_EQ(l, 0);
    EXPECT_EQ(z.Sehr, 5u);
    for (float b : z.Bruch) EXPECT_EQ(b, 0.25f);
    for (double w : z.Werte) EXPECT_EQ(w, -2.5);
    for (double n : z.Null) {
        EXPECT_EQ(n, 0.0);
        // 0.0 and -0.0 compare equal, so the sign is asked for separately here and for MinusNull.
        // A default of -0.0 taken for "just zero" would pass == and fail this.
        EXPECT_FALSE(std::signbit(n));
    }
    EXPECT_TRUE(std::signbit(z.MinusNull));

    std::array<uint8_t, 92> img;
    for (size_t i = 0; i < img.size(); ++i) img[i] = static_cast<uint8_t>(i * 37 + 11);
    // A flag's byte can hold more than 0 and 1; 2 stands for such a value and must be read as
    // true. The bytes after these three stay distinct, as 37 is odd.
    img[0] = 0, img[1] = 1, img[2] = 2;
    TZahlenSatz r;
    std::memset(&r, 0, sizeof r);
    zahlenLayout.Lesen(r, img.data());
    EXPECT_FALSE(r.Flags[0]);
    EXPECT_TRUE(r.Flags[1]);
    EXPECT_TRUE(r.Flags[2]);
    EXPECT_EQ(r.Klein[1], static_cast<int8_t>(img[4]));
    // The offsets point at a later element of its array: 10+2*2=14 for Kurz[2], 16+3*4=28 for
    // Lang[1][1], 36+4=40 for Bruch[1], 44+2*8=60 for Werte[2].
    EXPECT_EQ(r.Kurz[2], static_cast<int16_t>(image::GetU16(img.data(), 14)));
    EXPECT_EQ(r.Lang[1][1], static_cast<int32_t>(image::GetU32(img.data(), 28)));
    EXPECT_EQ(r.Sehr, image::GetU32(img.data(), 32));
    // Floating numbers are compared by their bits, because == takes 0.0 and -0.0 as equal and a
    // NaN as unequal to itself.
    EXPECT_EQ(std::bit_cast<uint32_t>(r.Bruch[1]), image::GetU32(img.data(), 40));
    EXPECT_EQ(std::bit_cast<uint64_t>(r.Werte[2]), image::GetU64(img.data(), 60));
    EXPECT_EQ(std::bit_cast<uint64_t>(r.MinusNull), image::GetU64(img.data(), 84));
    EXPECT_EQ(r.Roh[4], img[9]);
    const std::array<uint8_t, 92> wieder = zahlenLayout.Bild(r);
    EXPECT_EQ(wieder[0], 0);
    EXPECT_EQ(wieder[1], 1);
    EXPECT_EQ(wieder[2], 1); // a flag's byte 2 is true, written 1
    // The comparison begins behind the three flags, whose third byte rightly comes back changed.
    EXPECT_TRUE(std::equal(img.begin() + 3, img.end(), wieder.begin() + 3));
}

TEST(ImageLayout, TextFieldsAreTerminatedWhateverTheFileHolds)
{
    std::array<uint8_t, 39> img;
    // No zero anywhere, so a terminator can come only from reading. It replaces the last byte of a
    // text: six bytes give five letters, rows of four give three.
    img.fill('A');
    Satz r{};
    satzLayout.Lesen(r, img.data());
    EXPECT_STREQ(r.Name, "AAAAA");
    EXPECT_STREQ(r.Zeilen[0], "AAA");
    EXPECT_STREQ(r.Zeilen[1], "AAA");
}

TEST(ImageLayout, ShortReadsAreToldFromEndOfFile)
{
    Satz r{};
    satzLayout.Vorgaben(r);
    // The length 39 is given because the image contains zero bytes, at which a string built from
    // the pointer alone would stop.
    std::string whole(reinterpret_cast<const char*>(satzLayout.Bild(r).data()), 39);
    // Three lengths: nothing, 20 of 39 bytes, and a whole record with 3 bytes behind it. The last
    // stream is read twice: first a full record, then a remainder that is reported as cut off and
    // not as a regular end.
    std::istringstream empty(""), cut(whole.substr(0, 20)), full(whole + whole.substr(0, 3));
    Satz t{};
    EXPECT_EQ(satzLayout.LesenStrom(t, empty), image::Lesestatus::Ende);
    EXPECT_EQ(satzLayout.LesenStrom(t, cut), image::Lesestatus::Abgeschnitten);
    EXPECT_EQ(satzLayout.LesenStrom(t, full), image::Lesestatus::Gelesen);
    EXPECT_EQ(satzLayout.LesenStrom(t, full), image::Lesestatus::Abgeschnitten);

    FILE* f = tmpfile();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(satzLayout.SchreibenDatei(r, f));
    // One byte behind the record gives the three answers in turn: 39 bytes read, then 1 byte as a
    // cut record, then nothing left as the end.
    std::fputc(0, f);
    // Between writing and reading the same FILE, C requires a positioning call; this one also goes
    // back to the start.
    std::rewind(f);
    EXPECT_EQ(satzLayout.LesenDatei(t, f), image::Lesestatus::Gelesen);
    EXPECT_EQ(satzLayout.LesenDatei(t, f), image::Lesestatus::Abgeschnitten);
    EXPECT_EQ(satzLayout.LesenDatei(t, f), image::Lesestatus::Ende);
    std::fclose(f);
}

TEST(Speicherbedarf, ProductWithTheDoubleNearestTheFactorIsTruncated)
{
    // The double nearest 1.2 lies slightly below it, so 1850 times that value is just under 2220
    // and is cut to 2219. The one nearest 1.1 lies slightly above, so 100 gives the full 110.
    struct Fall { long bytes; double faktor; long erwartet; };
    for (const Fall& f : {Fall{1850, 1.2, 2219}, Fall{1686, 1.2, 2023}, Fall{579, 1.2, 694},
                          Fall{10, 1.2, 11}, Fall{0, 1.2, 0}, Fall{100, 1.1, 110}, Fall{2219, 1.2, 2662}}) {
        EXPECT_EQ(image::SpeicherProdukt(f.bytes, f.faktor), f.erwartet) << f.bytes << " x " << f.faktor;
    }
    // The multiplication in double rounds the product to 2220 before the cast can cut it, which is
    // why SpeicherProdukt cannot be replaced by this line.
    EXPECT_EQ(static_cast<long>(1850 * 1.2), 2220); // plain double rounds up
}

} // namespace

namespace {

struct Teil {
    int16_t a;
    // Gives the record's own table through its type, so that an outer record can take it in by
    // naming only the base or the member. Both objects are static because the layout is returned
    // by reference.
    static const image::Layout<Teil, 2>& ImageLayout()
    {
        static constexpr image::Feld<Teil> felder[] = {image::F<&Teil::a>(0, 7)};
        static constexpr image::LayoutVon<Teil> l{felder};
        return l;
    }
};
// In the image the base takes bytes 0 to 1, the pair 2 to 5 and b 6 to 9. In memory b has to be
// aligned for an int32_t, so the struct is larger than the ten bytes of its image.
struct Abgeleitet : Teil {
    Teil paar[2];
    int32_t b;
};

TEST(ImageLayout, NestedRecordsAndBaseImagesComposeTheirTables)
{
    static constexpr image::Feld<Abgeleitet> felder[] = {
        image::Basis<Abgeleitet, Teil>(0), image::S<&Abgeleitet::paar>(2), image::F<&Abgeleitet::b>(6, -2)};
    static constexpr image::Layout<Abgeleitet, 10> l{felder};
    // Only the end of the name is compared, since the type stands in an unnamed namespace and its
    // name may carry a prefix.
    EXPECT_TRUE(l.Felder()[0].name.ends_with("Teil")) << l.Felder()[0].name;
    EXPECT_TRUE(l.Pruefen());
    Abgeleitet x{};
    l.Vorgaben(x);
    EXPECT_EQ(x.a, 7);
    EXPECT_EQ(x.paar[1].a, 7);
    x.paar[1].a = 0x0102;
    auto bild = l.Bild(x);
    // paar[1] begins at 2+2=4, and 0x0102 is stored low byte first, as 2 and 1.
    EXPECT_EQ(bild[4], 2);
    EXPECT_EQ(bild[5], 1);
    Abgeleitet y{};
    l.Lesen(y, bild.data());
    EXPECT_EQ(y.paar[1].a, 0x0102);
    EXPECT_EQ(y.b, -2);
}

// Two versions of a record sharing a run of fields: the members in a second base (so that
// its members do not begin at the record's start), their fields in one block.
struct Gemeinsam {
    int16_t m;
    char t[4];
    Teil s;
};
// Being the first base, its double pushes Gemeinsam away from the start of the record. A member
// offset taken relative to Gemeinsam alone would then hit k.
struct Kopf {
    double k;
};
// The block covers bytes 2 to 9: m at 2, t at 4, s at 8. A table that uses it has to fill exactly
// two bytes before it and go on at 10. R is the record the table belongs to, which the pointers to
// members of Gemeinsam do not tell.
template <class R> constexpr auto GemeinsameFelder()
{
    return std::array{image::F<&Gemeinsam::m, R>(2, 5), image::F<&Gemeinsam::t, R>(4, "ab"),
                      image::S<&Gemeinsam::s, R>(8)};
}
struct Version1 : Kopf, Gemeinsam {
    int16_t vorn;
    int8_t hinten;
};
struct Version2 : Kopf, Gemeinsam {
    int8_t vorn[2];
    double hinten;
};

TEST(ImageLayout, BlocksOfMembersOfABaseJoinIntoTheTablesOfSeveralRecords)
{
    // The parts are joined in image order. Both versions begin with two bytes, one int16_t or two
    // int8_t, and differ in the tail: one byte gives 11, a double gives 18.
    static constexpr auto felder1 = image::Verketten(std::array{image::F<&Version1::vorn>(0)},
                                                     GemeinsameFelder<Version1>(), std::array{image::F<&Version1::hinten>(10, 3)});
    static constexpr image::Layout<Version1, 11> l1{felder1};
    static constexpr auto felder2 = image::Verketten(std::array{image::F<&Version2::vorn>(0)},
                                                     GemeinsameFelder<Version2>(), std::array{image::F<&Version2::hinten>(10)});
    static constexpr image::Layout<Version2, 18> l2{felder2};
    EXPECT_TRUE(l1.Pruefen());
    EXPECT_TRUE(l2.Pruefen());
    ASSERT_NE(l2.FeldNamens("t"), nullptr);
    EXPECT_EQ(l2.FeldNamens("t")->offset, 4u);

    Version1 a{};
    l1.Vorgaben(a);
    EXPECT_EQ(a.m, 5);
    EXPECT_STREQ(a.t, "ab");
    EXPECT_EQ(a.s.a, 7);
    EXPECT_EQ(a.hinten, 3);
    a.m = 0x0304;
    a.s.a = 0x0506;
    const auto bild = l1.Bild(a);
    // By field: vorn 0, 0; m 0x0304 as 4, 3; t as "ab" and two zeros; s 0x0506 as 6, 5; and hinten
    // 3. k does not appear.
    const uint8_t erwartet[] = {0, 0, 4, 3, 'a', 'b', 0, 0, 6, 5, 3};
    EXPECT_TRUE(std::equal(bild.begin(), bild.end(), erwartet));
    // The shared run read into the other version, from an image of that version's size.
    std::array<uint8_t, 18> bild2{};
    // Only the first ten bytes mean the same in both versions. Byte 10 is the int8_t of one and
    // the first byte of a double in the other, so it stays zero.
    std::copy(bild.begin(), bild.begin() + 10, bild2.begin());
    Version2 b{};
    l2.Lesen(b, bild2.data());
    EXPECT_EQ(b.m, 0x0304);
    EXPECT_STREQ(b.t, "ab");
    EXPECT_EQ(b.s.a, 0x0506);
    EXPECT_EQ(b.k, 0.0); // the first base is no part of the image
}

} // namespace

// Numbers of files and settings read the C form (a point) the same in every locale, as
// strtod reads it in the C locale, also on a German desktop whose decimal mark is a comma;
// the words strtod also takes for infinity and not-a-number are no number (0).
TEST(Zahltext, ReadsTheCFormAsStrtodInTheCLocaleWhateverTheLocale)
{
    // Among the texts are ones that stop early: "1,5" gives 1 and "  -12.75e2x" gives -1275. The
    // range cases are settled by the exponent of the first digit: for "1e400" it is 1+400, above
    // zero, so HUGE_VAL; for "1e-400" it is 1-400, so 0.
    const char* texte[] = {"2.5",   "  -12.75e2x", "+3",  "1,5", "", "keine", ".5", "-.25e-1", "1e400",
                           "-1e400", "1e-400",     "+-1", "7.", "\t 42", "0.1"};
    std::vector<double> inC;
    for (const char* t : texte) {
        const double c = std::strtod(t, nullptr);
        EXPECT_EQ(zahltext::FuehrendeZahl(t), c) << t;
        // Kept for the second pass, when strtod itself reads by the German locale and can no
        // longer serve as the measure.
        inC.push_back(c);
    }
    // These stand apart from the list above because strtod reads them as infinity or NaN, so here
    // the two are meant to differ.
    for (const char* t : {"inf", "-nan", " +infinity", "nan(1)x", "-INF"}) EXPECT_EQ(zahltext::FuehrendeZahl(t), 0.0) << t;
    // The twenty-digit numbers go beyond long long and must stop at its largest and smallest
    // value, as strtoll does.
    const char* ganze[] = {"100000", " -7x", "+12", "99999999999999999999", "-99999999999999999999", "x1", ""};
    for (const char* t : ganze) EXPECT_EQ(zahltext::FuehrendeGanzzahl(t), std::strtoll(t, nullptr, 10)) << t;

    TDeutschesGebietsschema de;
    ASSERT_TRUE(de.Gesetzt()) << TDeutschesGebietsschema::Hinweis;
    // Makes sure the locale really is in force: strtod now stops at the point and gives 2. Without
    // this the loop below could pass without testing anything.
    ASSERT_EQ(std::strtod("2.5", nullptr), 2.0) << "the locale reads a comma";
    for (size_t i = 0; i < std::size(texte); ++i) {
        const double z = zahltext::FuehrendeZahl(texte[i]);
        EXPECT_TRUE(z == inC[i] || (std::isnan(z) && std::isnan(inC[i]))) << texte[i];
    }
}

// Numbers written for files, PDF pages, drawings and edits: the bytes printf writes in the C
// locale, also after a German desktop's locale has come into force in the same process.
// A value a dialog fills its edit with: the decimals it needs, at least those asked for, and
// read back the same double wherever 15 digits can say it.
TEST(Zahltext, TheDecimalsAValueNeeds)
{
    const struct
    {
        // Two of the values come from a calculation and carry an error behind the fifteenth digit;
        // they are expected to show the short figure, "55.4" and "0.3". 1e-7 must appear written
        // out, without an exponent.
        double Wert;
        int Mindestens;
        const char* Text;
    } faelle[] = {
        {10.55, 1, "10.55"},  {10.0, 2, "10.00"},    {-12.5, 0, "-12.5"},      {11.234, 2, "11.234"},
        {0.07, 4, "0.0700"},  {0.554 * 100, 0, "55.4"}, {0.1 + 0.2, 0, "0.3"}, {1e-7, 0, "0.0000001"},
        {123456789.125, 0, "123456789.125"}, {0.0, 1, "0.0"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(zahltext::Noetig(f.Wert, f.Mindestens), f.Text) << f.Wert;
        // Those two are left out of the way back: the short figure names a neighbouring double,
        // not the calculated one.
        if (std::string(f.Text) != "0.3" && std::string(f.Text) != "55.4")
            EXPECT_EQ(zahltext::FuehrendeZahl(zahltext::Noetig(f.Wert, f.Mindestens)), f.Wert) << f.Wert;
    }
}

// A stored value into a field and back: the field's text, the figure typed in the form the
// program shows it, and the stored value itself for a field that still shows its figure.
TEST(Zahltext, AFieldShowsTheStoredValueAndGivesItBackBitForBit)
{
    const struct
    {
        // 1400.5 has a comma and is grouped; 1400 has none and stays ungrouped, since "1.400"
        // could be read either way.
        double Wert;
        int Mindestens;
        const char* Text;
    } gezeigt[] = {
        {1400.5, 1, "1.400,5"}, {1400, 0, "1400"}, {-1234567.25, 2, "-1.234.567,25"}, {0.625, 2, "0,625"},
        {48.589999999999996, 2, "48,59"}, {12.345, 1, "12,345"}, {std::nan(""), 2, ""},
    };
    for (const auto& f : gezeigt) {
        const std::string t = zahltext::Feldtext(f.Wert, f.Mindestens);
        EXPECT_EQ(t, f.Text) << f.Wert;
        // 48.589999999999996 is shown as "48,59", which reads back as a different double. Zurueck
        // sees that the figure is still the one shown and returns the stored value. The NaN takes
        // the same way over "", which Feldzahl reads as no figure.
        const std::optional<double> zurueck = zahltext::Zurueck(zahltext::Feldzahl(t), f.Wert, f.Mindestens);
        ASSERT_TRUE(zurueck) << f.Wert;
        // Compared as bytes, because a NaN is never equal to itself under ==.
        EXPECT_EQ(std::memcmp(&*zurueck, &f.Wert, sizeof f.Wert), 0) << f.Wert << " comes back bit for bit";
    }
    EXPECT_EQ(zahltext::Zurueck(48.6, 48.589999999999996, 2), 48.6) << "a figure typed over it is the figure";
    // Unlike Feldtext, a whole number is grouped here too, as this text is read by a person and
    // not read back.
    EXPECT_EQ(zahltext::Lesetext(99999999, 0), "99.999.999");
    EXPECT_EQ(zahltext::Lesetext(-999999.99, 0), "-999.999,99");

    const struct
    {
        // "1.400" has a group of exactly three digits and means 1400; "1.40" and "1.2345" do not,
        // so their point is decimal. A whole part beginning with 0 makes it decimal as well. In
        // "1.400.5" the last group is too short for thousands signs, and two decimal points are no
        // figure.
        const char* Getippt;
        std::optional<double> Wert;
    } gelesen[] = {
        {"1.400", 1400},      {"1.000,5", 1000.5}, {"-12.345", -12345}, {"1.234.567", 1234567}, {"12.5", 12.5},
        {"0.625", 0.625},     {"0,625", 0.625},    {"-12,5", -12.5},    {"1.2345", 1.2345},       {"012.345", 12.345},
        {" 1.400 ", 1400},    {"1e9", 1e9},        {"", std::nullopt},  {"1.40", 1.4},           {"1.400.5", std::nullopt},
        {"1.000.000,25", 1000000.25}, {"1,2,3", std::nullopt}, {"0.000", 0},
    };
    for (const auto& f : gelesen) EXPECT_EQ(zahltext::Feldzahl(f.Getippt), f.Wert) << f.Getippt;
    EXPECT_EQ(zahltext::Feldzahl("1.400", '.'), 1.4) << "with a decimal point the point is one";
}

TEST(Zahltext, WritesWhatPrintfWritesInTheCLocaleWhateverTheLocale)
{
    // Chosen for rounding, sign and range: halves such as 2.5 and 0.125, both zeros, a negative
    // value that rounds to zero, the smallest double, a very large one, infinities and NaN.
    const double werte[] = {0.035, -10.0, 1e-7, 123456.789, 0.0, -0.0, 2.5, 0.125, -0.004, 1e300, 5e-324,
                            99999.5, HUGE_VAL, -HUGE_VAL, std::nan("")};
    // The degree sign and the C are two literals because a hex escape takes every hex digit after
    // it, and C is one.
    const char* formate[] = {"%1.2lf", "%5.4G", "%4.3lf", "%3.2lf", "%1.0lf", "%2.1lf", "%5.3lf", "%3.1lf",
                             "%4.2lf", "%G", "%.4G", "%.15g", "%.3f", "%5.1f\xB0" "C", "%.0f", "%e", "%g",
                             "%+08.2f", "%-10.3e|", "% .3E", "%#.0f", "%#g", "%#.0e", "%010.4g", "%a", "%.2A", "%f%%"};
    // Copied into a string, since a later setlocale may overwrite the text the returned pointer
    // refers to.
    const std::string vorher = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    std::vector<std::string> inC;
    for (const char* f : formate)
        for (double w : werte) {
            // Large enough for 1e300 with %f, which takes 301 digits, the point and six decimals.
            char c[512];
            std::snprintf(c, sizeof c, f, w);
            EXPECT_EQ(zahltext::Format(f, w), c) << f << " " << w;
            inC.push_back(c);
        }
    char c[64];
    // Mixes arguments of several types, with widths and precision taken from '*'. If one were
    // fetched with the wrong type or left out, those after it would come out wrong too.
    std::snprintf(c, sizeof c, "%*.*f|%-*d|%s|%5.2Lf", 9, 3, 0.035, 4, 7, "x", 1.25L);
    EXPECT_EQ(zahltext::Format("%*.*f|%-*d|%s|%5.2Lf", 9, 3, 0.035, 4, 7, "x", 1.25L), c);

    std::setlocale(LC_ALL, vorher.c_str());
    TDeutschesGebietsschema de;
    ASSERT_TRUE(de.Gesetzt()) << TDeutschesGebietsschema::Hinweis;
    char komma[32];
    std::snprintf(komma, sizeof komma, "%1.2lf", 0.035);
    // Shows that printf now writes a comma, so that equal bytes in the loop below mean something.
    ASSERT_STREQ(komma, "0,04") << "the locale writes a comma";
    size_t i = 0;
    for (const char* f : formate)
        for (double w : werte) {
            char b[512];
            zahltext::Drucken(b, sizeof b, f, w);
            // i runs along with the two loops, so they must keep the order in which inC was
            // filled: formats outside, values inside.
            EXPECT_EQ(b, inC[i++]) << f << " " << w;
        }
    char kurz[5];
    // The whole text "123456.789" needs 10 characters and that is returned, while the buffer of
    // five takes four and the terminator.
    EXPECT_EQ(zahltext::Drucken(kurz, sizeof kurz, "%.3f", 123456.789), 10);
    EXPECT_STREQ(kurz, "1234");
    EXPECT_EQ(zahltext::Deutsch(12.5, 2), "12,50");
    // The sign stays although the digits round to zero, as printf keeps it.
    EXPECT_EQ(zahltext::Deutsch(-0.035, 1), "-0,0");
    EXPECT_EQ(zahltext::Deutsch(123456.789, 0), "123457");
}

// A number typed or read whole: the text is a number or it is not; "0" and "x" differ.
TEST(Zahltext, ReadsAWholeNumberOrSaysItIsNone)
{
    struct Fall {
        const char* text;
        bool komma;
        // No value means the text is not a number, which keeps it apart from a text that says 0.
        std::optional<double> wert;
    };
    // Stricter than FuehrendeZahl, which would take the 2 from "2x" and give HUGE_VAL for "1e400";
    // here a remainder, an unfinished exponent or a value out of range makes the whole text no
    // number. With komma set either mark is taken, but only one of them in a text.
    const Fall faelle[] = {
        {"0.035", false, 0.035}, {" -10 ", false, -10.0}, {"1e-7", false, 1e-7}, {"123456.789", false, 123456.789},
        {"+.5", false, 0.5},     {"7.", false, 7.0},      {"0", false, 0.0},     {"1,5", false, std::nullopt},
        {"1,5", true, 1.5},      {"1.5", true, 1.5},      {"1,5,0", true, std::nullopt}, {"1.5,0", true, std::nullopt},
        {"", false, std::nullopt}, {" ", false, std::nullopt}, {"x", false, std::nullopt}, {"2x", false, std::nullopt},
        {".", false, std::nullopt}, {"-", false, std::nullopt}, {"1e", false, std::nullopt}, {"1e+", false, std::nullopt},
        {"inf", false, std::nullopt}, {"nan", false, std::nullopt}, {"1e400", false, std::nullopt}, {"+-1", false, std::nullopt},
        {"1 2", false, std::nullopt}, {"\t2.5E+2\n", false, 250.0},
    };
    for (int runde = 0; runde < 2; ++runde) {
        // Created in the second round only, so the same cases run first under the locale found and
        // then under the German one, which ends with the round.
        std::optional<TDeutschesGebietsschema> de;
        if (runde == 1) {
            de.emplace();
            ASSERT_TRUE(de->Gesetzt()) << TDeutschesGebietsschema::Hinweis;
        }
        for (const Fall& f : faelle) EXPECT_EQ(zahltext::Zahl(f.text, f.komma), f.wert) << f.text << " " << runde;
    }
}
