// The window, glazing and frame libraries on the library machinery: their files and
// sources, older versions, a file cut off inside a record, the user file's lock and
// every source written again byte for byte.
#include "model/TFensterDatei.h"
#include "model/TRahmenDatei.h"
#include "model/TVerglasungDatei.h"
#include "support/TestDateien.h"
#include "win/ScriptedMessageBoxes.h"

#include "support/Dateibilder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Describes one library to the typed tests, indexed by source 0 to 3: the file name, the type
// number in the header, and how to fill a record. Source 2 is the user's. A null name marks a
// source the library does not have, and its -1 is never written.
struct Fenster {
    using Datei = TFensterDatei;
    using Satz = TRFenster;
    static constexpr const char* Namen[4] = {"fnst_din.dat", "fnst_qvr.dat", "fnst_anw.dat", "fnst_bak.dat"};
    static constexpr int16_t Typen[4] = {4, 5, 6, 19};
    static void Fuellen(TRFenster& r)
    {
        r.Verglasung.U_g = 1.1;
        r.U_wBW = 1.4;
        r.Beschreibung.Add(new TTextString(0, "Kommentar"));
        r.PFensterListe.Add(TTypNummer(10, 3)); // a library record keeps what it was given
    }
};

struct Verglasung {
    using Datei = TVerglasungDatei;
    using Satz = TVerglasung;
    static constexpr const char* Namen[4] = {nullptr, "verg_qvr.dat", "verg_anw.dat", "verg_bak.dat"};
    static constexpr int16_t Typen[4] = {-1, 21, 22, 23};
    static void Fuellen(TVerglasung& v)
    {
        v.U_g = 0.6;
        v.g = 0.5;
        std::strcpy(v.Beschreibungstext, "Dreifach-W\xe4rmeschutzglas");
    }
};

struct Rahmen {
    using Datei = TRahmenDatei;
    using Satz = TRahmen;
    static constexpr const char* Namen[4] = {nullptr, "rahmen_qvr.dat", "rahmen_anw.dat", "rahmen_bak.dat"};
    static constexpr int16_t Typen[4] = {-1, 24, 25, 26};
    static void Fuellen(TRahmen& r)
    {
        r.U_fBW = 1.3;
        r.Abstandhalter = 1;
        std::strcpy(r.Herstellerzeilen[0], "Musterprofil");
    }
};

// The test bodies are compiled once for each library. Because the base class depends on the type
// parameter, they must reach its members through this-> and its types through TestFixture.
template <class A> class Fensterbibliothek : public ::testing::Test {
protected:
    using Datei = typename A::Datei;
    using Satz = typename A::Satz;

    // Must stay ahead of the two paths, which are initialised from it in order of declaration.
    TTempOrdner ordner{"fensterbib"};
    std::string prog = ordner.Ordnername + "prog/";
    std::string daten = ordner.Ordnername + "Datenbanken/";

    void SetUp() override
    {
        std::filesystem::create_directories(prog);
        std::filesystem::create_directories(daten);
    }

    // Valid only for a source that has a name, since a null pointer must not be appended to a
    // string; loops over the sources test Namen first.
    std::string Pfad(int q) const { return (q == 2 ? daten : prog) + A::Namen[q]; }

    // The caller owns the new record until Einfuegen accepts it or Bytes consumes it.
    static Satz* Neu(int16_t db, int16_t nr, const char* name)
    {
        auto* r = new Satz();
        r->Schluessel.Datenbank = db;
        r->Schluessel.Gruppe = 0;
        r->Schluessel.Untergruppe = 0;
        r->Schluessel.Nummer = nr;
        r->Schluessel.LfdNummer = nr;
        image::SetField(r->Name, name);
        A::Fuellen(*r);
        return r;
    }

    // A library file as the suite writes it: header, counter, the records given.
    static std::string Bytes(int q, const std::vector<Satz*>& saetze, const char* version = "EN_20.00")
    {
        // The counter is the last running number, not the number of records: three records
        // numbered 0 to 2 give 2. The records are deleted once written, so callers can pass them
        // straight from Neu.
        std::string s = Bibliotheksbild(A::Typen[q], static_cast<int32_t>(saetze.size()) - 1, saetze, version);
        for (Satz* r : saetze) delete r;
        return s;
    }
};

using Arten = ::testing::Types<Fenster, Verglasung, Rahmen>;
// The types come in through an alias because commas inside the angle brackets would split the
// macro's arguments.
TYPED_TEST_SUITE(Fensterbibliothek, Arten);

TYPED_TEST(Fensterbibliothek, SourcesAndTheirFiles)
{
    typename TestFixture::Datei bib(this->prog.c_str(), this->daten.c_str());
    for (int q = 0; q < 4; ++q) {
        if (!TypeParam::Namen[q]) {
            // The glazing and frame libraries have no standard edition.
            EXPECT_STREQ(bib.Dateinamen[q], "");
            // Opening reports success as 0 but saving reports it as 1. A source without a file
            // therefore opens as empty and writes nothing.
            EXPECT_EQ(bib.Oeffnen(q), 0);
            EXPECT_EQ(bib.Speichern(q), 0);
            continue;
        }
        EXPECT_EQ(bib.Dateinamen[q], this->Pfad(q));
        EXPECT_EQ(bib.Oeffnen(q), 0); // no file yet: an empty source
        EXPECT_EQ(bib.LetzteNummer[q], -1);
    }
    EXPECT_FALSE(bib.Sperre.Gehalten());

    // The first record of the user source creates its file and takes the lock.
    auto* r = TestFixture::Neu(2, 0, "erster");
    ASSERT_EQ(bib.Einfuegen(r), 1);
    EXPECT_EQ(r->Schluessel.LfdNummer, 0);
    EXPECT_TRUE(bib.Sperre.Gehalten());
    typename TestFixture::Datei wieder(this->prog.c_str(), this->daten.c_str());
    ASSERT_EQ(wieder.Oeffnen(2), 0);
    ASSERT_EQ(wieder.Liste.GetItemsInContainer(), 1u);
    EXPECT_STREQ(wieder.Index[0].Zeiger->Name, "erster");
}

TYPED_TEST(Fensterbibliothek, OlderVersionsAndForeignFiles)
{
    const bool fenster = std::is_same_v<TypeParam, Fenster>;
    struct Fall {
        const char* version;
        int16_t typ;
        int ergebnis;
    };
    const int16_t eigen = TypeParam::Typen[2];
    // Any result but 0 leaves the list empty. EN_12.00 and EN_6.00 are refused with 9 here,
    // although the look-up by key still finds a window in an EN_6.00 file. For the two oldest
    // versions the window library has codes of its own, where the others answer with the general
    // 1.
    const Fall faelle[] = {
        {"EN_20.00", eigen, 0},
        {"EN_12.00", eigen, 9},
        {"EN_6.00", eigen, 9},
        {"EN_5.00", eigen, fenster ? 8 : 1},
        {"7.00", eigen, fenster ? 3 : 1},
        {"EN_20.00", 3, 1}, // a material library
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.version);
        std::string bytes = TestFixture::Bytes(2, {TestFixture::Neu(2, 0, "a")}, f.version);
        // The type number is patched into the finished header at offset 90, which lets the last
        // row pair a current version with a foreign type.
        image::PutI16(reinterpret_cast<uint8_t*>(bytes.data()), 90, f.typ);
        Schreiben(this->Pfad(2), bytes);
        typename TestFixture::Datei bib(this->prog.c_str(), this->daten.c_str());
        EXPECT_EQ(bib.Oeffnen(2), f.ergebnis);
        EXPECT_EQ(bib.Liste.GetItemsInContainer(), f.ergebnis == 0 ? 1u : 0u);
        EXPECT_TRUE(bib.Sperre.Gehalten()); // these libraries keep the lock also for a refused header
    }
}

TYPED_TEST(Fensterbibliothek, ACutOffFileKeepsTheRecordsBeforeTheCut)
{
    const std::string ganz = TestFixture::Bytes(
        2, {TestFixture::Neu(2, 0, "a"), TestFixture::Neu(2, 1, "b"), TestFixture::Neu(2, 2, "c")});
    // Twenty bytes less cut into the third record and leave the first two whole.
    const std::string kurz = ganz.substr(0, ganz.size() - 20);
    Schreiben(this->Pfad(2), kurz);
    typename TestFixture::Datei bib(this->prog.c_str(), this->daten.c_str());
    // The same 1 also stands for a foreign file, which loads nothing. Beschaedigt is what tells a
    // partly read source apart.
    EXPECT_EQ(bib.Oeffnen(2), 1);
    EXPECT_TRUE(bib.Beschaedigt[2]);
    ASSERT_EQ(bib.Liste.GetItemsInContainer(), 2u);
    EXPECT_STREQ(bib.Liste[1]->Name, "b");
    EXPECT_EQ(bib.Index.GetItemsInContainer(), 2u);

    // The next save keeps the damaged file beside the new one first.
    TScriptedMessageBoxes boxen;
    // Saving raises a message box here, so the scripted boxes have to be in place before the call.
    ASSERT_EQ(bib.Speichern(2), 1);
    EXPECT_EQ(boxen.Anzahl(), 1u);
    EXPECT_EQ(Inhalt(this->Pfad(2) + ".defekt"), kurz);
}

TYPED_TEST(Fensterbibliothek, ASecondCopyHoldingTheLockBlocksEverySave)
{
    Schreiben(this->Pfad(2), TestFixture::Bytes(2, {TestFixture::Neu(2, 0, "a")}));
    const std::string vorher = Inhalt(this->Pfad(2));
    typename TestFixture::Datei bib(this->prog.c_str(), this->daten.c_str());
    ASSERT_EQ(bib.Oeffnen(2), 0);
    {
        typename TestFixture::Datei zweite(this->prog.c_str(), this->daten.c_str());
        ASSERT_EQ(zweite.Oeffnen(2), 0); // reading is still allowed
        auto* r = TestFixture::Neu(2, 0, "neu");
        // While both copies have the source open, neither can write: the first is refused here and
        // the second below. A refused insert changes neither the list nor the counter, and the
        // record stays with the caller, who deletes it.
        EXPECT_EQ(bib.Einfuegen(r), 0);
        EXPECT_EQ(bib.Liste.GetItemsInContainer(), 1u);
        EXPECT_EQ(bib.LetzteNummer[2], 0);
        delete r;
        EXPECT_EQ(zweite.Speichern(2), 0);
        EXPECT_EQ(Inhalt(this->Pfad(2)), vorher);
    }
    // The second copy is gone with its block, and the same insert now succeeds without opening the
    // source again.
    EXPECT_EQ(bib.Einfuegen(TestFixture::Neu(2, 0, "neu")), 1);
    EXPECT_TRUE(bib.Sperre.Gehalten());
}

TYPED_TEST(Fensterbibliothek, EverySourceIsWrittenAgainByteForByte)
{
    std::string original[4];
    for (int16_t q = 0; q < 4; ++q) {
        if (!TypeParam::Namen[q]) continue;
        // The names are out of order on purpose. Upper and lower case count alike in the index,
        // since by plain byte values "M" would come before "a erster".
        original[q] = TestFixture::Bytes(
            q, {TestFixture::Neu(q, 0, "Z letzter"), TestFixture::Neu(q, 1, "a erster"), TestFixture::Neu(q, 2, "M")});
        Schreiben(this->Pfad(q), original[q]);
    }
    typename TestFixture::Datei bib(this->prog.c_str(), this->daten.c_str());
    for (int q = 0; q < 4; ++q) ASSERT_EQ(bib.Oeffnen(q), 0);
    EXPECT_STREQ(bib.Index[0].Zeiger->Name, "a erster"); // the index is in name order
    for (int q = 0; q < 4; ++q) {
        if (!TypeParam::Namen[q]) continue;
        // With the old file removed, the bytes compared can only come from this save. They match
        // if the records are written in their stored order, not that of the index, and without
        // those of the other loaded sources.
        std::remove(this->Pfad(q).c_str());
        ASSERT_EQ(bib.Speichern(q), 1);
        EXPECT_EQ(Inhalt(this->Pfad(q)), original[q]) << q;
    }
}

} // namespace
