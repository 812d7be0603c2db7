// The sheet edit files: the header's checks, the bytes the stores write, the older
// revisions they read, and what a damaged, foreign or unwritable file does. The expected
// bytes are laid out here by hand from the file format, not by the code under test.

#include "blaetter/TDateiFixDaten.h"
#include "blaetter/TDatenblattKopf.h"
#include "blaetter/TEBDatenblattDatenArray.h"
#include "blaetter/TFensterDatenblattDatenArray.h"
#include "blaetter/TFixDaten.h"

#include "core/ByteImage.h"
#include "core/LayoutRegister.h"
#include "support/TestDateien.h"
#include "win/FileHelpers.h"
#include "win/ScriptedMessageBoxes.h"
#include "win/StringTable.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// ---- bytes of the file format, written out by hand ----------------------------------------

std::string I32(int32_t v)
{
    // The buffer gets its four bytes first, because PutI32 writes at an offset into memory that
    // must already exist.
    std::string s(4, '\0');
    image::PutI32(reinterpret_cast<uint8_t*>(s.data()), 0, v);
    return s;
}

std::string F64(double v)
{
    std::string s(8, '\0');
    image::PutF64(reinterpret_cast<uint8_t*>(s.data()), 0, v);
    return s;
}

std::string Feld(const std::string& text, size_t breite)
{
    std::string s = text;
    // Resizing pads a short text with zero bytes and would cut a longer one, so the field keeps
    // its width and whatever follows keeps its offset.
    s.resize(breite, '\0');
    return s;
}

// The fields add up to 50 + 30 + 10 + 3 * 4 + 410 = 512 bytes, which the tests rely on when they
// cut a header at 511 or add 512 to a file size. The default strings are those a store writes
// itself; other strings stand for foreign or older files.
std::string Kopf(int art, int revision, int anzahl, const std::string& firma = "QVR Software GmbH Orvalbek",
                 const std::string& programm = "Hitzwacht 1995", const std::string& version = "5.00")
{
    return Feld(firma, 50) + Feld(programm, 30) + Feld(version, 10) + I32(art) + I32(revision) + I32(anzahl) +
           std::string(410, '\0');
}

// A free text takes 10 bytes plus its characters: two integers, then a 16-bit length. The default
// height and reserve are the values of a fresh record, so Text("") is an untouched text.
std::string Text(const std::string& text, int hoehe = 10, int reserviert = 800)
{
    std::string s = I32(reserviert) + I32(hoehe);
    // The low byte of the length comes first: 300 characters give 0x2c 0x01. Bits above the
    // sixteenth are lost, so this helper describes texts of up to 65535 bytes.
    s += static_cast<char>(text.size() & 0xff);
    s += static_cast<char>(text.size() >> 8);
    return s + text;
}

// The sequence block is 64 bytes counting up from 0 to 63, the content the stores give it in a
// fresh record.
std::string Folge()
{
    std::string s;
    for (int i = 0; i < 64; ++i) s += static_cast<char>(i);
    return s;
}

std::string Breiten(std::vector<double> anfang)
{
    // Widths that are not named are 50.0, so a caller lists just the leading ones. With the 16
    // zero bytes in front, a block is 16 + 30 * 8 = 256 bytes however short the list is.
    anfang.resize(30, 50.0);
    std::string s(16, '\0');
    for (double b : anfang) s += F64(b);
    return s;
}

// The first text has height 12 while the other three keep 10. A test expecting these bytes from a
// store must therefore set the first Texthoehe to 12 in each record, even where the text is empty.
// The 900 is what a fresh record shows in Reserve.Werte[2].
std::string EBSatz(int bauteil, int bereich, const std::string& t1, const std::string& t4 = "")
{
    return I32(bauteil) + I32(bereich) + Text(t1, 12) + Text("") + Text("") + Text(t4) + std::string(35, '\0') + I32(0) +
           I32(0) + I32(900) + I32(60) + Folge();
}

// With empty texts a window record is 4 + 2 * 10 + 64 = 88 bytes. The damaged-file cases depend on
// this size for where their cuts fall.
std::string FensterSatz(int fenster, const std::string& t1, const std::string& t2 = "")
{
    return I32(fenster) + Text(t1) + Text(t2) + Folge();
}

// A page group's record with empty texts, the widths given and a start page.
std::string Gruppe(int texte, const std::vector<std::vector<double>>& breiten, int startseite)
{
    // Each width block adds 256 bytes and the start page 4, so a group with two blocks and no
    // texts is 516 bytes.
    std::string s;
    for (int i = 0; i < texte; ++i) s += Text("");
    for (const auto& b : breiten) s += Breiten(b);
    return s + I32(startseite);
}

// ---- fixture ------------------------------------------------------------------------------

class Blattdaten : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Both resource scripts are joined and set in a single call, once for the whole suite. The
        // line break between them keeps the last line of one from running into the first line of
        // the next.
        std::string skript;
        for (const char* rc : {"/resources/envelo/envelo.rc", "/resources/envelo/blattdaten.rc"})
            skript += Inhalt(std::string(SOURCE_DIR) + rc) + "\n";
        std::string fehler;
        ASSERT_TRUE(SetProgramStringTableText(skript, &fehler)) << fehler;
    }
    std::string Pfad(const char* name) const { return ordner.Datei(name); }
    // The texts of the boxes shown, one "caption: text" each.
    std::vector<std::string> Meldungen() const
    {
        // The boxes are listed in the order they were shown, so comparing the whole list checks
        // their number and sequence as well as their words.
        std::vector<std::string> m;
        for (const auto& b : boxen.Boxen()) m.push_back(b.caption + ": " + b.text);
        return m;
    }
    TTempOrdner ordner{"blattdaten"};
    // Records the boxes of one test; googletest builds a new fixture object per test, so the list
    // starts empty. A second object of this type inside a test takes the boxes over while it
    // lives.
    TScriptedMessageBoxes boxen;
};

// The literal is split after \x96 because a hex escape takes in as many hex digits as follow, and
// the "ff" of the word would become part of it. The messages are UTF-8, unlike the sheet texts
// below, which use one byte per letter.
const std::string Oeffnen = "Info: Datenblatt-Daten: \xc3\x96" "ffnen gescheitert";
const std::string FensterOeffnen = "Info: Fensterdatenblatt: \xc3\x96" "ffnen gescheitert";
const std::string Speichern = "Info: Fehler beim Speichern der Datenblatt-Daten";

// Lesen gives the revision when the header is accepted, 0 when its content is refused, and
// NichtGelesen when fewer than 512 bytes are there.
TEST_F(Blattdaten, TheHeaderIsCheckedOnItsCompanyProgramKindAndRevision)
{
    const std::string firma = "QVR Software GmbH Orvalbek";
    std::string firma25 = firma;
    // The company string has 26 characters, so index 25 is the last one compared. Together with
    // the case that differs only after it, this pins the compared length from both sides.
    firma25[25] = 'X';
    std::string programm13 = "Hitzwacht 1995";
    // The same for the program name: 14 characters, the last at index 13.
    programm13[13] = '6';
    struct Fall {
        const char* was;
        std::string kopf;
        int erwartet;
    } faelle[] = {
        {"own header", Kopf(5, 3, 0), 3},
        {"revision 1", Kopf(5, 1, 0), 1},
        {"revision 2", Kopf(5, 2, 0), 2},
        {"revision 4", Kopf(5, 4, 0), 0},
        {"revision 0", Kopf(5, 0, 0), 0},
        {"revision -1", Kopf(5, -1, 0), 0},
        {"company equal in 26 bytes, differing after", Kopf(5, 3, 0, firma + " und Partner"), 3},
        {"company differing in byte 25", Kopf(5, 3, 0, firma25), 0},
        {"program equal in 14 bytes, differing after", Kopf(5, 3, 0, firma, "Hitzwacht 1995 Pro"), 3},
        {"program differing in byte 13", Kopf(5, 3, 0, firma, programm13), 0},
        {"the data files' maker", Kopf(5, 3, 0, "QVR Software GmbH Orvalheim", "Hitzewacht 1995"), 0},
        {"another kind", Kopf(6, 3, 0), 0},
        {"cut off", Kopf(5, 3, 0).substr(0, 511), TDatenblattKopf::NichtGelesen},
        {"empty", "", TDatenblattKopf::NichtGelesen},
    };
    for (const Fall& f : faelle) {
        // The cases share one file name, so each one replaces the bytes of the case before it.
        Schreiben(Pfad("kopf"), f.kopf);
        TDateiHandle d(Pfad("kopf"), "rb");
        // A fresh header for each case keeps values read from one file from showing up in the
        // next.
        TDatenblattKopf k(5);
        EXPECT_EQ(k.Lesen(d, 5), f.erwartet) << f.was;
    }
}

// The expected file is three records under a header whose count is 3. The order is that of the
// keys given to Lesen, not the order in which the records were changed.
TEST_F(Blattdaten, TheComponentStoreWritesTheFileByteForByteAndReadsItBack)
{
    TEBDatenblattDatenArray s(Pfad("Haus.eb0"));
    const TEBDatenblattSchluessel schluessel[] = {{3, 0}, {3, 1}, {7, 0}};
    EXPECT_TRUE(s.Lesen(schluessel)); // no file: one default record per key, in key order
    ASSERT_EQ(s.Anzahl(), 3u);
    EXPECT_EQ(s[1].BauteilNummer, 3);
    EXPECT_EQ(s[1].BereichNummer, 1);
    EXPECT_EQ(s[2].BauteilNummer, 7);
    // This is a copy, so the edits below reach the store only through Setzen. The two Holen calls
    // after it write straight into the stored records through the returned reference.
    TEBDatenblattDaten kopie = s.Holen(3, 1);
    // The text is 13 bytes in a single-byte character set. The store must write these bytes
    // unchanged; converting them to UTF-8 would make it 15 and alter the length field.
    kopie.Freitext[0].Text = "Au\xdf" "enwand S\xfc" "d";
    kopie.Freitext[0].Texthoehe = 12;
    kopie.Freitext[3].Text = "Notiz";
    s.Setzen(3, 1, kopie);
    // The untouched records get height 12 because EBSatz lays out the first text with it; a fresh
    // record has 10.
    s.Holen(3, 0).Freitext[0].Texthoehe = 12;
    s.Holen(7, 0).Freitext[0].Texthoehe = 12;
    EXPECT_FALSE(FileExists(Pfad("Haus.eb0"))); // nothing written until asked
    EXPECT_TRUE(s.Schreiben());
    EXPECT_EQ(Inhalt(Pfad("Haus.eb0")), Kopf(5, 3, 3) + EBSatz(3, 0, "") +
                                            EBSatz(3, 1, "Au\xdf" "enwand S\xfc" "d", "Notiz") + EBSatz(7, 0, ""));

    TEBDatenblattDatenArray wieder(Pfad("Haus.eb0"));
    EXPECT_TRUE(wieder.Lesen(schluessel));
    ASSERT_EQ(wieder.Anzahl(), 3u);
    EXPECT_EQ(wieder[1].Freitext[0], kopie.Freitext[0]);
    EXPECT_EQ(wieder[1].Freitext[3].Text, "Notiz");
    EXPECT_TRUE(boxen.Boxen().empty());
}

// Holen never fails for a missing key but creates the record, so merely asking for one makes the
// store longer.
TEST_F(Blattdaten, HolenAppendsADefaultForANewKeyAndSetzenKeepsTheSequenceBlock)
{
    TEBDatenblattDatenArray s(Pfad("Haus.eb0"));
    const TEBDatenblattSchluessel schluessel[] = {{1, 0}};
    ASSERT_TRUE(s.Lesen(schluessel));
    TEBDatenblattDaten& neu = s.Holen(1, 2); // a section added after the store was built
    EXPECT_EQ(s.Anzahl(), 2u);
    EXPECT_EQ(neu.BereichNummer, 2);
    EXPECT_EQ(neu.Reserve.Werte[2], 900);
    EXPECT_EQ(neu.Freitext[2].Reserviert, 800);
    TEBDatenblattDaten& erster = s.Holen(1, 0);
    EXPECT_EQ(&s.Holen(1, 0), &erster);
    // Fifty appended records must not move the earlier ones, since the window code may hold a
    // reference while others are added. A container that relocates its elements when it grows
    // would leave `erster` dangling in the checks below.
    for (int i = 0; i < 50; ++i) s.Holen(100 + i, 0); // references outlive appending
    erster.Folge.Bytes[0] = 99;
    TEBDatenblattDaten anders;
    anders.Freitext[1].Text = "neu";
    anders.Folge.Bytes[0] = 42;
    // Setzen takes over the contents but not the identity: the stored record keeps its own number,
    // and its sequence block stays 99 although the one handed in has 42.
    s.Setzen(1, 0, anders);
    EXPECT_EQ(erster.Freitext[1].Text, "neu");
    EXPECT_EQ(erster.BauteilNummer, 1);
    EXPECT_EQ(erster.Folge.Bytes[0], 99);
    // A key the store lacks: the record goes in under that key.
    s.Setzen(5, 5, anders);
    EXPECT_EQ(s.Holen(5, 5).Freitext[1].Text, "neu");

    // No keys (a project without component constructions): nothing read, nothing written.
    Schreiben(Pfad("leer.eb0"), "kein Datenblatt");
    TEBDatenblattDatenArray leer(Pfad("leer.eb0"));
    // With an empty key list even a file that is no data sheet raises no message, because it is
    // not opened for reading.
    EXPECT_TRUE(leer.Lesen({}));
    EXPECT_TRUE(leer.Schreiben());
    EXPECT_EQ(Inhalt(Pfad("leer.eb0")), "kein Datenblatt");
    EXPECT_TRUE(boxen.Boxen().empty());
}

// Revision 1 and 2 files have the body of revision 3: a component file comes back with
// the program's header, a window file with the one it had.
TEST_F(Blattdaten, OldRevisionsAreReadWholeAndWrittenBackAsTheyShould)
{
    const std::string eb = EBSatz(2, 0, "alt") + EBSatz(2, 1, "", "");
    const std::string fb = FensterSatz(4, "Fenster", "zwei") + FensterSatz(5, "");
    // These keys do not occur in the files. The stores must take their records from the file and
    // add none for the keys, hence the count of 2 below instead of 3.
    const TEBDatenblattSchluessel ebSchluessel[] = {{9, 9}};
    const int32_t fbSchluessel[] = {9};
    for (int revision : {1, 2}) {
        Schreiben(Pfad("alt.eb1"), Kopf(5, revision, 2, "QVR Software GmbH Orvalbek", "Hitzwacht 1995", "4.10") + eb);
        TEBDatenblattDatenArray e(Pfad("alt.eb1"));
        EXPECT_TRUE(e.Lesen(ebSchluessel)) << revision;
        ASSERT_EQ(e.Anzahl(), 2u);
        EXPECT_EQ(e[0].Freitext[0].Text, "alt");
        ASSERT_TRUE(e.Schreiben());
        // The header now carries the program's own version text and revision 3, while the records
        // behind it are unchanged.
        EXPECT_EQ(Inhalt(Pfad("alt.eb1")), Kopf(5, 3, 2) + eb) << revision;

        Schreiben(Pfad("alt.fb1"), Kopf(6, revision, 2, "QVR Software GmbH Orvalbek", "Hitzwacht 1995", "4.10") + fb);
        TFensterDatenblattDatenArray f(Pfad("alt.fb1"));
        EXPECT_TRUE(f.Lesen(fbSchluessel));
        ASSERT_EQ(f.Anzahl(), 2u);
        EXPECT_EQ(f[0].Freitext[1].Text, "zwei");
        EXPECT_EQ(f.Holen(5).Freitext[0].Text, "");
        ASSERT_TRUE(f.Schreiben());
        // Here even the version text 4.10 and the old revision come back, so the window file is
        // the same byte for byte.
        EXPECT_EQ(Inhalt(Pfad("alt.fb1")),
                  Kopf(6, revision, 2, "QVR Software GmbH Orvalbek", "Hitzwacht 1995", "4.10") + fb);
    }
    EXPECT_TRUE(boxen.Boxen().empty());
}

// A file that fails is kept: the store goes on with what it read and a default record,
// the user is told, and the next write keeps the old bytes as "<file>.defekt".
TEST_F(Blattdaten, AForeignOrDamagedFileIsReportedAndKept)
{
    // Each record is 88 + 4 = 92 bytes. Cutting 30 from the end falls into the sequence block of
    // the second, so the first survives. In the case of 600 bytes the header leaves 88 for a
    // record of 92, so none does.
    const std::string gut = FensterSatz(1, "eins") + FensterSatz(2, "zwei");
    struct Fall {
        const char* was;
        std::string datei;
        // The store then holds one record more than this number: the default one with window
        // number -1, which stands behind those that were read.
        size_t erhalten; // records read before the failure
    } faelle[] = {
        {"foreign company", Kopf(6, 3, 2, "QVR Software GmbH Orvalbeck") + gut, 0},
        {"component file", Kopf(5, 3, 2) + gut, 0},
        {"revision 4", Kopf(6, 4, 2) + gut, 0},
        {"cut in the second record", Kopf(6, 3, 2) + gut.substr(0, gut.size() - 30), 1},
        {"count 2^31 - 1 in 600 bytes", (Kopf(6, 3, 0x7fffffff) + FensterSatz(1, "eins")).substr(0, 600), 0},
        {"negative count", Kopf(6, 3, -5) + gut, 0},
        {"shorter than a header", Kopf(6, 3, 2).substr(0, 300), 0},
    };
    for (const Fall& f : faelle) {
        // Takes the boxes of this case, so each case counts from zero and the fixture's own list
        // stays free for the two messages checked at the end.
        TScriptedMessageBoxes hier;
        const std::string pfad = Pfad("Haus.fb3");
        // The copy kept by the previous case must go, or the check after writing could be met by
        // old bytes. In the first round there is nothing to remove and the result is ignored.
        std::remove((pfad + ".defekt").c_str());
        Schreiben(pfad, f.datei);
        TFensterDatenblattDatenArray s(pfad);
        const int32_t schluessel[] = {1, 2};
        EXPECT_FALSE(s.Lesen(schluessel)) << f.was;
        ASSERT_EQ(hier.Anzahl(), 1u) << f.was;
        EXPECT_EQ(hier.Boxen()[0].caption + ": " + hier.Boxen()[0].text, FensterOeffnen);
        EXPECT_EQ(hier.Boxen()[0].type, static_cast<UINT>(MB_OK));
        ASSERT_EQ(s.Anzahl(), f.erhalten + 1) << f.was;
        if (f.erhalten) {
            EXPECT_EQ(s[0].Freitext[0].Text, "eins");
        }
        EXPECT_EQ(s[f.erhalten].FensterNummer, -1);
        EXPECT_EQ(Inhalt(pfad), f.datei) << f.was << ": the file stays until the next write";
        // Key 2 is in none of the stores at this point, even where record 1 was read, so Holen
        // appends it.
        s.Holen(2).Freitext[0].Text = "neu";
        ASSERT_TRUE(s.Schreiben());
        EXPECT_EQ(Inhalt(pfad + ".defekt"), f.datei) << f.was;
        TFensterDatenblattDatenArray wieder(pfad);
        // Reading succeeds again even after a foreign header, so a refused header is not written
        // back, unlike the header of an accepted older window file.
        EXPECT_TRUE(wieder.Lesen(schluessel)) << f.was;
        EXPECT_EQ(wieder.Holen(2).Freitext[0].Text, "neu");
        EXPECT_EQ(hier.Anzahl(), 1u);
    }

    // The component and page-group stores tell it with their own message.
    Schreiben(Pfad("Haus.eb3"), Kopf(5, 3, 1) + EBSatz(1, 0, "x").substr(0, 20));
    // The 20 bytes left of the record are 8 for its keys, 11 for the text "x" and one byte of the
    // next text, so no complete record is read.
    TEBDatenblattDatenArray e(Pfad("Haus.eb3"));
    const TEBDatenblattSchluessel schluessel[] = {{1, 0}};
    EXPECT_FALSE(e.Lesen(schluessel));
    ASSERT_EQ(e.Anzahl(), 1u);
    EXPECT_EQ(e[0].BauteilNummer, -1);
    Schreiben(Pfad("Haus.pb3"), Kopf(7, 3, 0) + Gruppe(0, {{1}, {2}}, 7) + "abc");
    TFixDaten p(Pfad("Haus.pb3"));
    EXPECT_FALSE(p.Lesen());
    // The first record in the file belongs to page group 4 and is complete; the three bytes "abc"
    // are too few for the next.
    EXPECT_EQ(p.Bauteil.Startseite, 7); // what was read before the cut stays
    EXPECT_EQ(p.Kopf.Revision, 3);
    EXPECT_EQ(Meldungen(), (std::vector<std::string>{Oeffnen, Oeffnen}));
    EXPECT_TRUE(FileExists(Pfad("Haus.eb3")));
}

// A folder nobody may write in: without write permission, and for root (who writes
// anyway) immutable where the file system allows it. False when it cannot be made so.
bool NurLesen(const std::string& ordner, bool an)
{
    // For root this chmod can fail because the folder is still immutable, so the failure is passed
    // over here; the flag is cleared below and the mode set again at the end.
    if (!an && ::chmod(ordner.c_str(), 0755) != 0 && ::geteuid() != 0) return false;
    if (::geteuid() == 0) {
        const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return false;
        int flags = 0;
        // The flags are read first and written back with a single bit changed, so other attributes
        // of the folder survive.
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = an ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        if (!ok) return false;
    }
    // Once the immutable flag is set, root's chmod to 0555 may be refused, which does not matter
    // because the flag already blocks new entries. When unlocking, the chmod has to succeed.
    return an ? ::chmod(ordner.c_str(), 0555) == 0 || ::geteuid() == 0 : ::chmod(ordner.c_str(), 0755) == 0;
}

// Only the folder is locked, not the file in it, so overwriting the file in place would still
// work. The expected failure holds because the store needs a new entry in the folder to save.
TEST_F(Blattdaten, AFailedWriteLeavesTheOldFileAndSaysSo)
{
    const std::string pfad = Pfad("nurlesen/Haus.fb0");
    // The folder and the old file have to exist before the lock, since neither could be created
    // afterwards.
    ASSERT_EQ(::mkdir(Pfad("nurlesen").c_str(), 0755), 0);
    const std::string alt = Kopf(6, 3, 1) + FensterSatz(1, "alt");
    Schreiben(pfad, alt);
    if (!NurLesen(Pfad("nurlesen"), true)) GTEST_SKIP() << "the folder cannot be made read-only here";
    TFensterDatenblattDatenArray s(pfad);
    const int32_t schluessel[] = {1};
    ASSERT_TRUE(s.Lesen(schluessel));
    s.Holen(1).Freitext[0].Text = "neu";
    EXPECT_FALSE(s.Schreiben());
    TFixDaten p(Pfad("nurlesen/Haus.pb0"));
    EXPECT_FALSE(p.Schreiben());
    // Unlocked before the checks, because nothing in a locked folder can be deleted later.
    EXPECT_TRUE(NurLesen(Pfad("nurlesen"), false));
    EXPECT_EQ(Inhalt(pfad), alt);
    EXPECT_FALSE(FileExists(Pfad("nurlesen/Haus.pb0")));
    EXPECT_EQ(Meldungen(), (std::vector<std::string>{Speichern, Speichern}));
}

// The 14 page groups follow in the file as 4, 5, 1, 6, 7, 8, 9, 10, 11, 2, 3, 12, 13, 14,
// then page group 0's start page and the two sequence blocks.
TEST_F(Blattdaten, ThePageGroupFileHoldsItsRecordsInFileOrder)
{
    TFixDaten p(Pfad("Haus.pb12"));
    EXPECT_TRUE(p.Lesen()); // no file: the initial values
    // Start pages 101 to 114 mark each record with its group number, so two records swapped in the
    // file cannot go unnoticed.
    for (int g = 1; g <= 14; ++g) p.Seitengruppe(g)->Startseite = 100 + g;
    p.StartseiteGesamt = 3;
    p.Projekt.Freitext[3].Text = "Projekt";
    // Group 2 is the one with four width blocks; changing the first width of the last block shows
    // that the fourth is written too.
    p.Energie.Spalten[3].Breite[0] = 33.5;
    ASSERT_TRUE(p.Schreiben());

    const std::vector<double> ersteBreiten = {40, 30, 30};
    const std::vector<double> dreiVier = {40, 20, 20, 20};
    // Groups 4 and 5 have no texts and group 1 has four, so its texts are written out before a
    // Gruppe without any. The others have two each. The header's count stays 0, as the number of
    // records is fixed.
    std::string rumpf = Gruppe(0, {{15, 35, 10, 12, 8, 12, 8},
                                   {3, 23, 8, 9, 8, 8, 10, 8, 7, 8, 8, 3, 37, 12, 12, 12, 12, 0, 0, 12, 0, 0}}, 104) +
                        Gruppe(0, {{32, 13, 6, 10, 5, 13, 6, 10, 5}, {8, 8, 15, 15, 8, 8, 12, 6, 7, 6, 7}}, 105) +
                        Text("") + Text("") + Text("") + Text("Projekt") +
                        Gruppe(0, {{2, 30, 68, 0, 0}, {8, 35, 16, 8, 12, 13, 8, 10, 40, 20, 10, 20, 0, 0}}, 101) +
                        Gruppe(2, {ersteBreiten, {15, 15, 9, 6, 4, 6, 3, 6, 4, 4, 7, 4, 3, 4, 6, 4}}, 106) +
                        Gruppe(2, {ersteBreiten, {5, 12, 18, 12, 5, 5, 6, 6, 5, 8, 5, 8, 5}}, 107) +
                        Gruppe(2, {ersteBreiten, {27, 28, 15, 15, 15}}, 108) +
                        Gruppe(2, {ersteBreiten, {24, 24, 16, 12, 12, 12}}, 109) +
                        Gruppe(2, {ersteBreiten, {5, 30, 55, 10}}, 110) +
                        Gruppe(2, {ersteBreiten, {8, 30, 10, 32, 10, 10}}, 111) +
                        Gruppe(2, {ersteBreiten, {20, 20, 20, 20, 20}, {10, 42, 17, 7, 14, 10}, {33.5, 20, 20, 20, 20}}, 102) +
                        Gruppe(2, {ersteBreiten, dreiVier}, 103) + Gruppe(2, {ersteBreiten, dreiVier}, 112) +
                        Gruppe(2, {ersteBreiten, dreiVier}, 113) + Gruppe(2, {ersteBreiten, dreiVier}, 114) + I32(3) +
                        Folge() + Folge();
    const std::string datei = Inhalt(Pfad("Haus.pb12"));
    EXPECT_EQ(datei, Kopf(7, 3, 0) + rumpf);
    // Seven widths are given for this block, so index 7 is the first that shows the filler value.
    EXPECT_EQ(p.Bauteil.Spalten[0].Breite[7], 50.0);

    // Read back; the two sequence blocks at the end change nothing of what is read.
    std::string anders = datei;
    // The last 128 bytes are the two sequence blocks of 64. After reading, the store writes its
    // own 0 to 63 again, which is why the file equals the first one below.
    for (size_t i = anders.size() - 128; i < anders.size(); ++i) anders[i] = '\x7f';
    Schreiben(Pfad("Haus.pb12"), anders);
    TFixDaten wieder(Pfad("Haus.pb12"));
    EXPECT_TRUE(wieder.Lesen());
    for (int g = 1; g <= 14; ++g) EXPECT_EQ(*wieder.Seitengruppe(g), *p.Seitengruppe(g)) << g;
    EXPECT_EQ(wieder.StartseiteGesamt, 3);
    ASSERT_TRUE(wieder.Schreiben());
    EXPECT_EQ(Inhalt(Pfad("Haus.pb12")), datei);
    // Valid numbers run from 1 to 14. Group 0 has no record, just the start page held in
    // StartseiteGesamt.
    EXPECT_EQ(wieder.Seitengruppe(0), nullptr);
    EXPECT_EQ(wieder.Seitengruppe(15), nullptr);
    EXPECT_TRUE(boxen.Boxen().empty());
}

TEST_F(Blattdaten, OldPageGroupFilesGiveWhatTheyHoldAndInitialValuesForTheRest)
{
    // Revision 2: records 1 to 9 in full, nothing more.
    std::string rev2 = Gruppe(0, {{1}, {2}}, 4) + Gruppe(0, {{1}, {2}}, 5) + Text("P1") + Text("") + Text("") +
                       Text("P4") + Gruppe(0, {{1}, {2}}, 1);
    for (int g : {6, 7, 8, 9, 10, 11}) rev2 += Text("T" + std::to_string(g)) + Text("") + Gruppe(0, {{1}, {2}}, g);
    Schreiben(Pfad("Haus.pb0"), Kopf(7, 2, 0) + rev2);
    TFixDaten p(Pfad("Haus.pb0"));
    EXPECT_TRUE(p.Lesen());
    for (int g : {1, 4, 5, 6, 7, 8, 9, 10, 11}) {
        EXPECT_EQ(p.Seitengruppe(g)->Startseite, g);
        // The second block of each old record begins with 2, so a reader that mixed up the two
        // blocks would find 1 here.
        EXPECT_EQ(p.Seitengruppe(g)->Spalten[1].Breite[0], 2.0) << g;
    }
    EXPECT_EQ(p.Projekt.Freitext[3].Text, "P4");
    EXPECT_EQ(p.Flaechen.Freitext[0].Text, "T11");
    // Freshly built records serve as the measure, so texts, widths and start page of the absent
    // groups are compared at once.
    const TEnergieDatenblattDaten energie;
    const TPeriodenDatenblattDaten perioden;
    EXPECT_EQ(p.Energie, energie);
    EXPECT_EQ(p.Perioden, perioden);
    for (int g : {2, 3, 12, 13, 14}) EXPECT_EQ(p.Seitengruppe(g)->Startseite, 1) << g;
    EXPECT_EQ(p.StartseiteGesamt, 1);
    EXPECT_EQ(p.Kopf.Revision, 3);
    ASSERT_TRUE(p.Schreiben());
    TFixDaten neu(Pfad("neu.pb0"));
    ASSERT_TRUE(neu.Schreiben());
    // Apart from the characters of the texts a file has a fixed size. The difference must be P1
    // and P4 with 4 bytes, T6 to T9 with 8, T10 and T11 with 6: 18 in all. Anything else would
    // mean that a group was left out on writing.
    EXPECT_EQ(Inhalt(Pfad("Haus.pb0")).size(), Inhalt(Pfad("neu.pb0")).size() + 2 * 2 + 4 * 2 + 2 * 3);

    // Revision 1: texts only; page group 10 keeps the first two of four.
    std::string rev1 = Text("P1") + Text("P2") + Text("P3") + Text("P4");
    for (int g : {6, 7, 8, 9}) rev1 += Text("A" + std::to_string(g)) + Text("B" + std::to_string(g));
    rev1 += Text("V1") + Text("V2") + Text("V3") + Text("V4");
    Schreiben(Pfad("Haus.pb1"), Kopf(7, 1, 0, "QVR Software GmbH Orvalbek", "Hitzwacht 1995", "4.00") + rev1);
    TFixDaten alt(Pfad("Haus.pb1"));
    EXPECT_TRUE(alt.Lesen());
    EXPECT_EQ(alt.Projekt.Freitext[2].Text, "P3");
    EXPECT_EQ(alt.Erneuern.Freitext[1].Text, "B9");
    EXPECT_EQ(alt.Volumen.Freitext[0].Text, "V1");
    EXPECT_EQ(alt.Volumen.Freitext[1].Text, "V2");
    // V3 and V4 are read past but not kept; they must not slip into group 11, which comes next in
    // the file order.
    EXPECT_EQ(alt.Flaechen.Freitext[0].Text, "");
    EXPECT_EQ(alt.Volumen.Spalten[1].Breite[2], 55.0);
    EXPECT_EQ(std::string(alt.Kopf.Versionstext), "5.00");
    EXPECT_EQ(alt.Kopf.Revision, 3);
    EXPECT_TRUE(boxen.Boxen().empty());
}

TEST_F(Blattdaten, TheFileOfSheetsOutsideAProjectKeepsItsTwoRecords)
{
    const std::string pfad = TDateiFixDaten::Dateiname(ordner.Ordnername);
    // The file name is appended to the folder name as it stands, with no separator put in between.
    EXPECT_EQ(pfad, ordner.Ordnername + "datei.pbf");
    TDateiFixDaten d(pfad);
    EXPECT_TRUE(d.Lesen()); // missing: the initial widths
    EXPECT_EQ(d.Fenster.Spalten[0].Breite[0], 32.0);
    d.Bauteil.Spalten[1].Breite[11] = 4;
    d.Fenster.Startseite = 9;
    ASSERT_TRUE(d.Schreiben());
    // The header is followed by two records of 2 * 256 + 4 = 516 bytes each. Unlike the project's
    // file, this one has no common start page and no sequence blocks at its end.
    EXPECT_EQ(Inhalt(pfad).size(), 512u + 1032u);
    TDateiFixDaten wieder(pfad);
    EXPECT_TRUE(wieder.Lesen());
    EXPECT_EQ(wieder.Bauteil, d.Bauteil);
    EXPECT_EQ(wieder.Fenster.Startseite, 9);
    EXPECT_EQ(wieder.Seitengruppe(1), nullptr);

    // Revision 1 held nothing; what is written after it must read back.
    Schreiben(pfad, Kopf(7, 1, 0) + std::string(100, '\x11'));
    // The 100 bytes behind the header must not be taken for widths or a start page, so the initial
    // values remain.
    TDateiFixDaten eins(pfad);
    EXPECT_TRUE(eins.Lesen());
    EXPECT_EQ(eins.Fenster.Startseite, 1);
    eins.Fenster.Startseite = 4;
    ASSERT_TRUE(eins.Schreiben());
    // Had the header kept revision 1, this read would skip the records and give start page 1
    // instead of 4.
    TDateiFixDaten zwei(pfad);
    EXPECT_TRUE(zwei.Lesen());
    EXPECT_EQ(zwei.Fenster.Startseite, 4);
    EXPECT_TRUE(boxen.Boxen().empty());
}

// An empty text is its two integers and the length 0; a text beyond what the 16-bit
// length holds is written cut, with a length that describes it.
TEST_F(Blattdaten, FreeTextsAreTheirLengthAndTheirBytes)
{
    TBtFensterDatenblattDaten d;
    d.FensterNummer = 8;
    // Keeping just the low 16 bits of 70000 would give a length of 4464, and a reader would then
    // take the rest of the text for the sequence block and further records.
    d.Freitext[1].Text = std::string(70000, 'x');
    TFensterDatenblattDatenArray s(Pfad("lang.fb0"));
    // Nothing was read before, so Setzen itself creates the single record that the header counts.
    s.Setzen(8, d);
    ASSERT_TRUE(s.Schreiben());
    EXPECT_EQ(Inhalt(Pfad("lang.fb0")),
              Kopf(6, 3, 1) + I32(8) + Text("") + I32(800) + I32(10) + "\xff\xff" + std::string(65535, 'x') + Folge());
    TFensterDatenblattDatenArray wieder(Pfad("lang.fb0"));
    const int32_t schluessel[] = {8};
    EXPECT_TRUE(wieder.Lesen(schluessel));
    EXPECT_EQ(wieder.Holen(8).Freitext[1].Text.size(), 65535u);
}

TEST_F(Blattdaten, TheLayoutsAreSoundAndRegistered)
{
    int gefunden = 0;
    for (const auto& l : image::Layouts()) {
        // The register may hold layouts of other modules linked into the same program; they are
        // passed over here.
        if (l.satz != "TDatenblattKopf" && l.satz != "TEditfeldKopf" && l.satz != "TSpaltenbreiten" &&
            l.satz != "TFolgeblock" && l.satz != "TEBDatenblattReserve")
            continue;
        ++gefunden;
        std::string fehler;
        EXPECT_TRUE(l.pruefen(&fehler)) << fehler;
        EXPECT_TRUE(l.rundreise(&fehler)) << fehler;
    }
    // Without this count a layout that was never registered would simply not be visited, and the
    // test would pass.
    EXPECT_EQ(gefunden, 5);
}

} // namespace
