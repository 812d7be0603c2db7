/*
 * Checks numbered text lines and the volume entries that carry two lists of them, on their way
 * through memory and temporary files. Lists sort by line number and put a new line in front of
 * equal ones, which is why reading and copying need care to keep the order. An entry is stored as
 * 60 bytes followed by its variable lines and formula lines of 131 bytes each. The tests write,
 * rewind and read back, then cut images short to see that the loss is reported.
 */
#include "model/TDimVolumen.h"
#include "records/TTextString.h"


#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TempDatei {
    // tmpfile gives an unnamed file that disappears when it is closed, so nothing is left on disk
    // after a test.
    FILE* f = tmpfile();
    ~TempDatei() { if (f) std::fclose(f); }
    // Flushes first so that buffered bytes count, then restores the position; a test can ask for
    // the size between writing and reading.
    long Groesse() { std::fflush(f); long p = std::ftell(f); std::fseek(f, 0, SEEK_END); long g = std::ftell(f); std::fseek(f, p, SEEK_SET); return g; }
};

std::vector<int> Nummern(const TTextListe& l)
{
    std::vector<int> n;
    for (auto* z : l) n.push_back(z->Nummer);
    return n;
}

TEST(TextZeilen, WrittenLinesReadBackAndAShortReadKeepsWhatWasRead)
{
    TTextListe quelle;
    // Added as 2, 0, 1 on purpose: the list sorts them by number, and the file holds them in that
    // order.
    quelle.Add(new TTextString(2, "zwei"));
    quelle.Add(new TTextString(0, "null"));
    quelle.Add(new TTextString(1, "eins"));
    TempDatei d;
    ASSERT_TRUE(WriteTextStringListToFile(d.f, 3, quelle));
    EXPECT_EQ(d.Groesse(), 3 * 131);
    std::rewind(d.f);
    TTextListe ziel;
    // Four lines are asked for where the file has three: the call fails, but the three stay in the
    // list.
    EXPECT_FALSE(AddTextStringToList(d.f, 4, ziel));
    EXPECT_EQ(Nummern(ziel), (std::vector<int>{0, 1, 2}));
    EXPECT_STREQ(ziel[2]->Text, "zwei");

    InitTextListe(ziel, quelle); // appends, duplicates kept
    EXPECT_EQ(ziel.GetItemsInContainer(), 6u);
}

// Bytes of a written list, then read back.
std::string Bytes(const TTextListe& l)
{
    TempDatei d;
    EXPECT_TRUE(WriteTextStringListToFile(d.f, static_cast<int>(l.GetItemsInContainer()), l));
    std::rewind(d.f);
    std::string s;
    // c is an int so that a byte 0xff in the file is not taken for EOF.
    for (int c; (c = std::fgetc(d.f)) != EOF;) s.push_back(static_cast<char>(c));
    return s;
}

std::vector<std::string> Texte(const TTextListe& l)
{
    std::vector<std::string> t;
    for (auto* z : l) t.push_back(z->Text);
    return t;
}

TEST(TextZeilen, LinesOfEqualNumbersKeepTheirOrderThroughReadingSavingAndCopying)
{
    TTextListe quelle;
    quelle.Add(new TTextString(0, "b"));
    quelle.Add(new TTextString(0, "a")); // goes in front of the equal "b"
    quelle.Add(new TTextString(1, "c"));
    ASSERT_EQ(Texte(quelle), (std::vector<std::string>{"a", "b", "c"}));
    const std::string datei = Bytes(quelle);

    TTextListe kopie;
    // Adding a and then b one by one would put b in front, since both have number 0. The copy must
    // keep a before b.
    InitTextListe(kopie, quelle);
    EXPECT_EQ(Texte(kopie), Texte(quelle));

    TempDatei d;
    std::fwrite(datei.data(), 1, datei.size(), d.f);
    std::rewind(d.f);
    TTextListe gelesen;
    ASSERT_TRUE(AddTextStringToList(d.f, 3, gelesen));
    EXPECT_EQ(Texte(gelesen), (std::vector<std::string>{"a", "b", "c"}));
    // The stored numbers 0, 0, 1 become 0, 1, 2. With no equal numbers left, the lines cannot swap
    // places when they are inserted.
    EXPECT_EQ(Nummern(gelesen), (std::vector<int>{0, 1, 2})) << "renumbered in file order";

    // Saved and read again, the lines stay as they are.
    const std::string gespeichert = Bytes(gelesen);
    TempDatei e;
    std::fwrite(gespeichert.data(), 1, gespeichert.size(), e.f);
    std::rewind(e.f);
    TTextListe wieder;
    ASSERT_TRUE(AddTextStringToList(e.f, 3, wieder));
    EXPECT_EQ(Bytes(wieder), gespeichert);

    // A new line still goes in front of the equal ones.
    wieder.Add(new TTextString(1, "neu"));
    EXPECT_EQ(Texte(wieder), (std::vector<std::string>{"a", "neu", "b", "c"}));
}

TEST(DimVolumen, DefaultEntryRoundTripsIn60Bytes)
{
    TDimVolumen e;
    EXPECT_STREQ(e.Name, "unbenannt");
    EXPECT_EQ(e.Position, -1);
    EXPECT_EQ(e.Grad, 1);
    TempDatei d;
    EXPECT_TRUE(e.Speichern(d.f));
    EXPECT_EQ(d.Groesse(), 60);
    std::rewind(d.f);
    TDimVolumen r;
    // A value other than the stored 0, so the check below shows that reading really overwrote it.
    r.Wert = 5;
    EXPECT_EQ(r.Oeffnen(d.f), image::Lesestatus::Gelesen);
    EXPECT_STREQ(r.Name, e.Name);
    EXPECT_EQ(r.Wert, 0);
    EXPECT_EQ(r.Nummer, 0);
    EXPECT_EQ(r.MitFormel, 0);
    EXPECT_NE(r.Oeffnen(d.f), image::Lesestatus::Gelesen); // nothing more: not reported as read
}

TEST(DimVolumen, LinesGoBackIntoTheirListsAndCopiesOwnThem)
{
    TDimVolumen e;
    image::SetField(e.Name, "Wand Nord mit einem sehr langen Namen");
    // The name field holds 29 characters and a terminator; the rest of the longer text is cut off.
    EXPECT_EQ(std::string(e.Name).size(), 29u);
    e.Variablen->Add(new TTextString(0, "a=2"));
    e.Variablen->Add(new TTextString(1, "b=3"));
    e.Formel->Add(new TTextString(0, "a*b"));
    e.Wert = 6;
    e.MitFormel = 1;
    TempDatei d;
    EXPECT_TRUE(e.Speichern(d.f));
    // 60 bytes for the entry, then two variable lines and one formula line: 453 in all.
    EXPECT_EQ(d.Groesse(), 4 + 56 + 3 * 131);
    std::rewind(d.f);
    TDimVolumen r;
    ASSERT_EQ(r.Oeffnen(d.f), image::Lesestatus::Gelesen);
    EXPECT_EQ(Nummern(*r.Variablen), (std::vector<int>{0, 1}));
    EXPECT_STREQ((*r.Formel)[0]->Text, "a*b");
    EXPECT_EQ(r.Wert, 6);

    TDimVolumen kopie(r);
    // Emptying the source's list must not reach the copy, which has lines of its own.
    r.Formel->Flush();
    EXPECT_EQ(kopie.Formel->GetItemsInContainer(), 1u);

    TDimVolumen leer;
    // Assignment replaces the lines instead of appending: the one formula line and both variable
    // lines are gone.
    kopie = leer;
    EXPECT_EQ(kopie.Formel->GetItemsInContainer(), 0u);
    EXPECT_EQ(kopie.Variablen->GetItemsInContainer(), 0u);
    kopie = kopie;

    TDimVolumen a, b;
    a.Position = b.Position = 3;
    a.Wert = 1;
    // Wert differs, 1 against the default, and the entries still compare equal.
    EXPECT_TRUE(a == b);
}

TEST(DimVolumen, CutOffVariableLinesAreReportedWithoutFormulaLines)
{
    TDimVolumen e;
    e.Variablen->Add(new TTextString(0, "a=2"));
    e.Variablen->Add(new TTextString(1, "b=3"));
    TempDatei d;
    ASSERT_TRUE(e.Speichern(d.f));
    std::rewind(d.f);
    std::vector<char> b(4 + 56 + 2 * 131);
    ASSERT_EQ(std::fread(b.data(), 1, b.size(), d.f), b.size());
    // The cuts leave no variable line, one whole line, and one line plus 60 of the second's 131
    // bytes. No formula lines follow whose absence could be noticed instead.
    for (size_t laenge : {size_t{4 + 56}, size_t{4 + 56 + 131}, size_t{4 + 56 + 131 + 60}}) {
        TempDatei g;
        std::fwrite(b.data(), 1, laenge, g.f);
        std::rewind(g.f);
        TDimVolumen r;
        EXPECT_NE(r.Oeffnen(g.f), image::Lesestatus::Gelesen) << laenge;
    }
}

TEST(DimVolumen, CutOffEntryIsNotReportedAsRead)
{
    TDimVolumen e;
    e.Formel->Add(new TTextString(0, "1+1"));
    TempDatei d;
    ASSERT_TRUE(e.Speichern(d.f));
    // The cuts fall in the first 4 bytes, within the following 56, and inside the formula line
    // that starts at byte 60.
    for (long laenge : {2L, 30L, 100L}) {
        FILE* g = tmpfile();
        // Every pass reads from the start again; the previous one left the position behind its own
        // cut.
        std::rewind(d.f);
        std::vector<char> b(static_cast<size_t>(laenge));
        ASSERT_EQ(std::fread(b.data(), 1, b.size(), d.f), b.size());
        std::fwrite(b.data(), 1, b.size(), g);
        std::rewind(g);
        TDimVolumen r;
        EXPECT_NE(r.Oeffnen(g), image::Lesestatus::Gelesen) << laenge;
        std::fclose(g);
    }
}

} // namespace
