// The address book file: what reads, what is refused whole, the byte-exact reserved fields,
// the atomic write and the hold against other launchers.

#include "dateien/Adressen.h"
#include "dateien/Datkopf.h"

#include "support/TestDateien.h"

#include <gtest/gtest.h>

#include <sys/file.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// Named, so that the names stay apart from the other tests of a unity batch.
namespace adressdatei_test {

// Tests the reader, the writer and the hold of the address book on real files in temporary
// folders. The helpers build a book byte by byte as a 512-byte header, a two-byte count and
// records of 1050 bytes, so that a test can damage any part of it. ReadAdressen gives 0 for a book
// that was read or a missing file and 1 for a refused one; AdressdateiHalten gives a positive
// hold, 0 for a missing file or -1 while another process has it. For the hold tests a forked child
// locks the file with flock, and the test waits for its end.
std::string Kopf(const char* version, int16_t typ = DateitypAdressen)
{
    TDateiKopf k;
    InitDateiKopf(k);
    image::SetField(k.Versionstext, version);
    k.Dateityp = typ;
    const auto b = TDateiKopf::ImageLayout().Bild(k);
    return std::string(reinterpret_cast<const char*>(b.data()), b.size());
}

// Low byte first: 3 becomes 03 00 and -1 becomes FF FF. The braces build the string from two
// characters, so zero bytes count as well and Zahl(0) is two bytes long, not empty.
std::string Zahl(int16_t n) { return {static_cast<char>(n & 0xff), static_cast<char>((n >> 8) & 0xff)}; }

std::string Satz(const char* name)
{
    TAdresse a;
    a.Setzen(0, name);
    const auto b = TAdresse::ImageLayout().Bild(a);
    return std::string(reinterpret_cast<const char*>(b.data()), b.size());
}

std::string Inhalt(const std::string& pfad)
{
    std::ifstream f(pfad, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// next call opens it. Opening also empties an existing file, so nothing of a longer earlier case
// stays behind.
void Schreiben(const std::string& pfad, const std::string& d) { std::ofstream(pfad, std::ios::binary) << d; }


TEST(Adressdatei, ABookIsReadWholeOrNotAtAll)
{
    TTempOrdner o("adressen");
    const std::string pfad = o.Datei(AdressdateiName);
    const std::string drei = Satz("A") + Satz("B") + Satz("C");
    // Three records take 3150 bytes. The cut at 3000 leaves two whole ones and 900 bytes of the
    // third, and even then the two whole ones must not be delivered. A count below the records is
    // refused like one beyond them: the file length has to match the count exactly.
    const struct
    {
        const char* Fall;
        std::string Daten;
        int Ergebnis;
        int Eintraege;
    } faelle[] = {
        {"current", Kopf("5.00") + Zahl(3) + drei, 0, 3},
        {"older readable version", Kopf("2.01") + Zahl(3) + drei, 0, 3},
        {"empty book", Kopf("5.00") + Zahl(0), 0, 0},
        {"version 1.00", Kopf("1.00") + Zahl(3) + drei, 1, 0},
        {"newer version", Kopf("5.01") + Zahl(3) + drei, 1, 0},
        {"description file", Kopf("5.00", DateitypBeschreibung) + Zahl(3) + drei, 1, 0},
        {"count beyond the records", Kopf("5.00") + Zahl(5) + drei, 1, 0},
        {"count below the records", Kopf("5.00") + Zahl(1) + Satz("A") + Satz("Architekturb\xfcro"), 1, 0},
        {"stray bytes behind an empty book", Kopf("5.00") + Zahl(0) + std::string(23, 'x'), 1, 0},
        {"stray bytes behind the last record", Kopf("5.00") + Zahl(3) + drei + "x", 1, 0},
        {"cut-off record", Kopf("5.00") + Zahl(3) + drei.substr(0, 3000), 1, 0},
        {"negative count", Kopf("5.00") + Zahl(-1) + drei, 1, 0},
        {"no count", Kopf("5.00") + "\x01", 1, 0},
        {"garbage", "kein Adressbuch", 1, 0},
    };
    for (const auto& f : faelle) {
        Schreiben(pfad, f.Daten);
        // A fresh container for each case, so that the number of entries can only come from this
        // read.
        TAdressverwaltung l;
        EXPECT_EQ(ReadAdressen(l, pfad), f.Ergebnis) << f.Fall;
        EXPECT_EQ(l.GetItemsInContainer(), f.Eintraege) << f.Fall;
    }
    std::filesystem::remove(pfad);
    TAdressverwaltung l;
    EXPECT_EQ(ReadAdressen(l, pfad), 0) << "no file is an empty book";
    EXPECT_EQ(l.GetItemsInContainer(), 0);
}

TEST(Adressdatei, TheWriteCreatesTheFolderKeepsTheReservedBytesAndFailsWithoutTouchingTheOldFile)
{
    TTempOrdner o("adressen");
    const std::string pfad = o.Datei("Datenbanken/") + AdressdateiName;
    TAdressverwaltung l;
    auto a = std::make_unique<TAdresse>();
    a->Setzen(0, std::string(60, 'x')); // cut to 49
    // The values run from 0x80 to 0xB7 (0x80 + 6 + 49), so none is zero, and each row starts one
    // higher than the last. A copy that treats the rows as text, or mixes them up, changes the
    // bytes compared below.
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 50; ++j) a->Reserviert[i][j] = static_cast<uint8_t>(0x80 + i + j); // no terminator anywhere
    // Copied before the move, which leaves `a` empty.
    const TAdresse vorher = *a;
    l.Add(std::move(a));
    ASSERT_TRUE(WriteAdressen(l, pfad));
    const std::string d = Inhalt(pfad);
    ASSERT_EQ(d.size(), 512u + 2 + 1050);
    EXPECT_EQ(d.substr(512, 2), Zahl(1));
    TDateiKopf k;
    TDateiKopf::ImageLayout().Lesen(k, reinterpret_cast<const uint8_t*>(d.data()));
    EXPECT_EQ(k.Dateityp, DateitypAdressen);
    EXPECT_STREQ(k.Versionstext, "5.00");
    TAdressverwaltung zurueck;
    ASSERT_EQ(ReadAdressen(zurueck, pfad), 0);
    ASSERT_EQ(zurueck.GetItemsInContainer(), 1);
    EXPECT_EQ(std::string(zurueck.Eintraege[0]->Feld[0]), std::string(49, 'x'));
    EXPECT_EQ(std::memcmp(zurueck.Eintraege[0]->Reserviert, vorher.Reserviert, sizeof vorher.Reserviert), 0);

    // A folder two levels down is not made, and nothing is written.
    EXPECT_FALSE(WriteAdressen(l, o.Datei("fehlt/auch/") + AdressdateiName));
    EXPECT_FALSE(std::filesystem::exists(o.Datei("fehlt")));
    // A failed write leaves the old file as it was (a folder that cannot be written; root writes anyway).
    l.Flush();
    ::chmod(o.Datei("Datenbanken").c_str(), 0500);
    // Root passes over the 0500 mode, so the check is left out there. The checks inside must not
    // end the test early, or the folder would never get back its 0700 and its files could not be
    // removed.
    if (::geteuid() != 0) {
        EXPECT_FALSE(WriteAdressen(l, pfad));
        EXPECT_EQ(Inhalt(pfad), d);
    }
    ::chmod(o.Datei("Datenbanken").c_str(), 0700);
}

TEST(Adressdatei, ADamagedBookIsKeptAsDefektBeforeASaveOverIt)
{
    TTempOrdner o("adressen");
    const std::string pfad = o.Datei(AdressdateiName);
    // Damaged by its count: it says 1 but two records follow, so 1050 bytes are left over.
    const std::string beschaedigt = Kopf("5.00") + Zahl(1) + Satz("A") + Satz("Architekturb\xfcro");
    Schreiben(pfad, beschaedigt);
    // The plain name is already taken, so the copy has to go to the next free one, .defekt1, and
    // leave this older copy alone.
    Schreiben(pfad + ".defekt", "an older copy");
    TAdressverwaltung l;
    l.Add(std::make_unique<TAdresse>());
    ASSERT_TRUE(WriteAdressen(l, pfad));
    EXPECT_EQ(Inhalt(pfad + ".defekt"), "an older copy");
    EXPECT_EQ(Inhalt(pfad + ".defekt1"), beschaedigt);
    // A whole book is written over without a copy.
    ASSERT_TRUE(WriteAdressen(l, pfad));
    EXPECT_FALSE(std::filesystem::exists(pfad + ".defekt2"));
    // A copy that cannot be made leaves the damaged book and writes nothing.
    Schreiben(pfad, beschaedigt);
    // With .defekt and .defekt1 from above, all names up to .defekt99 are now taken. Empty files
    // are enough, as it is the name that counts.
    for (int i = 2; i < 100; ++i) Schreiben(pfad + ".defekt" + std::to_string(i), "");
    EXPECT_FALSE(WriteAdressen(l, pfad));
    EXPECT_EQ(Inhalt(pfad), beschaedigt);
}

// Another process that holds the file for itself: until it is killed, or for `ms`
// milliseconds only.
pid_t Fremdhalter(const std::string& pfad, int ms)
{
    // The pipe tells the parent when the lock is in place. Without it the test could try the file
    // before the child has locked it.
    int bereit[2];
    if (::pipe(bereit) != 0) return -1;
    const pid_t kind = ::fork();
    // The child must not get back into the test code: it is killed, or leaves by _exit, which
    // skips the exit handlers inherited from the test program.
    if (kind == 0) {
        const int fd = ::open(pfad.c_str(), O_RDONLY);
        ::flock(fd, LOCK_EX);
        (void)!::write(bereit[1], "x", 1);
        if (ms < 0) ::pause();
        ::usleep(static_cast<useconds_t>(ms) * 1000);
        ::close(fd);
        ::_exit(0);
    }
    char c;
    // Blocks until the child has written its byte, which it does after flock. The caller gets the
    // process id and has to wait for that process itself.
    const bool haelt = kind > 0 && ::read(bereit[0], &c, 1) == 1;
    for (int fd : bereit) ::close(fd);
    return haelt ? kind : -1;
}

TEST(Adressdatei, AFileAnotherProcessHoldsIsNeitherReadNorHeld)
{
    TTempOrdner o("adressen");
    const std::string pfad = o.Datei(AdressdateiName);
    ASSERT_TRUE(WriteAdressen(TAdressverwaltung(), pfad));
    const pid_t kind = Fremdhalter(pfad, -1);
    ASSERT_GT(kind, 0);
    TAdressverwaltung l;
    EXPECT_EQ(ReadAdressen(l, pfad), 1);
    EXPECT_EQ(AdressdateiHalten(pfad), -1);
    ::kill(kind, SIGKILL);
    ::waitpid(kind, nullptr, 0);
    // The lock ends with the process that held it, and the waitpid above makes sure that it is
    // gone before this second try.
    int halt = AdressdateiHalten(pfad);
    EXPECT_GT(halt, 0);
    // Takes the hold by reference and sets it back to 0, the same value that stands for no file to
    // hold.
    AdressdateiFreigeben(halt);
    EXPECT_EQ(halt, 0);
    EXPECT_EQ(AdressdateiHalten(o.Datei("fehlt.dat")), 0);
}

// A holder that lets go at once (another launcher reading the book just then) keeps
// nobody out.
TEST(Adressdatei, AFileHeldForAMomentOnlyIsReadAndHeld)
{
    TTempOrdner o("adressen");
    const std::string pfad = o.Datei(AdressdateiName);
    ASSERT_TRUE(WriteAdressen(TAdressverwaltung(), pfad));
    for (const bool lesen : {true, false}) {
        // Each pass needs its own holder, since one lasts only 20 ms. The lock is already in place
        // when this returns, so the call below normally meets a held file and has to wait for it
        // instead of giving up at the first try.
        const pid_t kind = Fremdhalter(pfad, 20);
        ASSERT_GT(kind, 0);
        TAdressverwaltung l;
        if (lesen) {
            EXPECT_EQ(ReadAdressen(l, pfad), 0);
        } else {
            int halt = AdressdateiHalten(pfad);
            EXPECT_GT(halt, 0);
            AdressdateiFreigeben(halt);
        }
        ::waitpid(kind, nullptr, 0);
    }
}

} // namespace adressdatei_test
