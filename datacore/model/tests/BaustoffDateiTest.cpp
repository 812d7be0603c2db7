/*
 * Builds material library files as byte images in a temporary folder, opens them through
 * TBaustoffDatei, changes them by inserting, deleting and saving, and then checks memory against
 * disk. The sources 0 to 3 share one key-ordered list and one name index, while each has its own
 * file, counter and damage flag. An insert or delete also saves, so many tests open the folder
 * again with another object to see what really reached the disk. Lock conflicts are produced by a
 * further object in this process or by a forked child. Scripted message boxes stand in for the
 * user wherever a save has something to tell.
 */
#include "win/ScriptedMessageBoxes.h"
#include "model/TBaustoffDatei.h"
#include "support/Dateibilder.h"
#include "support/TestDateien.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// The caller owns the record until a successful insert hands it to the library; after a refused
// insert it must be deleted by the caller. The running number -1 stands for one not yet given.
TBaustoff* Stoff(int16_t db, int16_t gr, int16_t ug, int16_t nr, const char* name, int32_t lfd = -1)
{
    auto* b = new TBaustoff();
    b->Schluessel.Datenbank = db;
    b->Schluessel.Gruppe = gr;
    b->Schluessel.Untergruppe = ug;
    b->Schluessel.Nummer = nr;
    b->Schluessel.LfdNummer = lfd;
    image::SetField(b->Name, name);
    b->Rohdichte = 1000 + nr;
    b->Lambda = 0.5;
    return b;
}

// A library file as the suite writes it, the records freed afterwards.
std::string Datei(int16_t typ, int32_t zaehler, const std::vector<TBaustoff*>& stoffe,
                  const char* version = TDateiKopf::Version)
{
    // The image has to be built before the loop frees the records, since it is made from the
    // pointers in the vector.
    std::string s = Bibliotheksbild(typ, zaehler, stoffe, version);
    for (TBaustoff* b : stoffe) delete b;
    return s;
}

// The numbers come in list order and are not sorted here. A sequence such as 0, 1, 2, 3, 4, 2
// therefore means that a second sub-group starts at the last 2.
std::vector<int16_t> Nummern(const TBaustoffDatei& bib, int16_t db)
{
    std::vector<int16_t> n;
    for (const TBaustoff* b : bib.Liste)
        if (b->Schluessel.Datenbank == db) n.push_back(b->Schluessel.Nummer);
    return n;
}

class BaustoffDateiTest : public ::testing::Test {
protected:
    // The program folder ends with a separator and the data folder does not, so the file names
    // come out right only if the library adds the missing one.
    void SetUp() override
    {
        ASSERT_FALSE(wurzel.pfad.empty());
        prog = wurzel.Datei("prog/");
        daten = wurzel.Datei("Datenbanken");
        std::filesystem::create_directories(prog);
        std::filesystem::create_directories(daten);
    }

    std::string Pfad(int q) const
    {
        // The position in this table is the source number. Source 2, the user library, is the one
        // that lies in the data folder; the other three lie beside the program.
        static const char* namen[] = {"bs_din.dat", "bs_qvr.dat", "bs_anw.dat", "bs_bak.dat"};
        return (q == 2 ? daten + "/" : prog) + namen[q];
    }

    // A new folder for each test, as the fixture is built anew, so no file or lock of one test
    // reaches the next.
    TTempOrdner wurzel{"bib"};
    std::string prog, daten;
};

TEST_F(BaustoffDateiTest, FileNamesFollowTheFoldersAndMissingFilesAreEmptySources)
{
    TBaustoffDatei bib(prog.c_str(), daten.c_str()); // data folder without separator
    for (int q = 0; q < 4; ++q) {
        EXPECT_EQ(bib.Dateinamen[q], Pfad(q));
        // A missing file is no error: the result is 0, as for a good file, and the counter stays
        // at -1, so that the first record inserted gets running number 0.
        EXPECT_EQ(bib.Oeffnen(q), 0);
        EXPECT_EQ(bib.LetzteNummer[q], -1);
    }
    EXPECT_FALSE(bib.Sperre.Gehalten());
    EXPECT_TRUE(bib.Liste.IsEmpty());
}

TEST_F(BaustoffDateiTest, FirstInsertCreatesTheUserFileAndTakesTheLock)
{
    TBaustoffDatei bib(prog.c_str(), daten.c_str());
    ASSERT_EQ(bib.Oeffnen(2), 0);
    TBaustoff* neu = Stoff(2, 4, 0, 0, "Ziegel");
    ASSERT_EQ(bib.Einfuegen(neu), 1);
    // The counter moves from -1 to 0 and the record takes the new value.
    EXPECT_EQ(neu->Schluessel.LfdNummer, 0);
    EXPECT_TRUE(bib.Sperre.Gehalten());
    EXPECT_EQ(bib.Index.GetItemsInContainer(), 1u);
    const std::string bytes = Inhalt(Pfad(2));
    // Header of 512 bytes, counter of 4, then one record: 2 bytes for the number of its comment
    // lines and 379 for its image, with no comment lines behind it.
    ASSERT_EQ(bytes.size(), 512u + 4 + 2 + 379);
    const auto* b = reinterpret_cast<const uint8_t*>(bytes.data());
    EXPECT_EQ(image::GetI16(b, 90), 3);  // file type of the user library
    EXPECT_EQ(image::GetI32(b, 512), 0); // the counter
}

TEST_F(BaustoffDateiTest, InsertMovesTheNumbersOfItsSubGroupOnlyInItsSource)
{
    // Both files use group 4, sub-group 1 with the numbers 0 to 3, so a renumbering that forgot to
    // compare the source would show in the standard entries.
    Schreiben(Pfad(0), Datei(1, 3, {Stoff(0, 4, 1, 0, "a"), Stoff(0, 4, 1, 1, "b"), Stoff(0, 4, 1, 2, "c"),
                                    Stoff(0, 4, 1, 3, "d")}));
    Schreiben(Pfad(2), Datei(3, 7, {Stoff(2, 4, 1, 0, "e"), Stoff(2, 4, 1, 1, "f"), Stoff(2, 4, 1, 2, "g"),
                                    Stoff(2, 4, 1, 3, "h"), Stoff(2, 4, 2, 2, "andere Untergruppe")}));
    {
        TBaustoffDatei bib(prog.c_str(), daten.c_str());
        ASSERT_EQ(bib.Oeffnen(0), 0);
        ASSERT_EQ(bib.Oeffnen(2), 0);
        EXPECT_EQ(bib.LetzteNummer[0], 3);
        EXPECT_EQ(bib.LetzteNummer[2], 7);
        // Number 2 is already taken by "g". The insert moves "g" to 3 and "h" to 4 and gives the
        // new record the free place, while "e" and "f" stay.
        TBaustoff* neu = Stoff(2, 4, 1, 2, "neu");
        ASSERT_EQ(bib.Einfuegen(neu), 1);
        EXPECT_EQ(neu->Schluessel.LfdNummer, 8);
        EXPECT_EQ(bib.LetzteNummer[2], 8);
        EXPECT_EQ(Nummern(bib, 0), (std::vector<int16_t>{0, 1, 2, 3}));
        // The last 2 belongs to sub-group 2, which the insert must leave alone.
        EXPECT_EQ(Nummern(bib, 2), (std::vector<int16_t>{0, 1, 2, 3, 4, 2}));
        EXPECT_STREQ(bib.Liste[6]->Name, "neu"); // after the standard entries of its sub-group
        EXPECT_STREQ(bib.Liste[7]->Name, "g");
    }
    // Opened after the first object has gone, to show that the moved numbers and the raised
    // counter were written and not merely changed in memory.
    TBaustoffDatei wieder(prog.c_str(), daten.c_str());
    ASSERT_EQ(wieder.Oeffnen(2), 0);
    EXPECT_EQ(Nummern(wieder, 2), (std::vector<int16_t>{0, 1, 2, 3, 4, 2}));
    EXPECT_EQ(wieder.LetzteNummer[2], 8);
}

TEST_F(BaustoffDateiTest, ASecondOpenerHoldsTheLockAndBlocksEverySave)
{
    Schreiben(Pfad(2), Datei(3, 1, {Stoff(2, 4, 0, 0, "a"), Stoff(2, 4, 0, 1, "b")}));
    const std::string vorher = Inhalt(Pfad(2));
    TBaustoffDatei bib(prog.c_str(), daten.c_str());
    ASSERT_EQ(bib.Oeffnen(2), 0);
    {
        TBaustoffDatei zweite(prog.c_str(), daten.c_str()); // its own descriptor, as another copy would
        ASSERT_EQ(zweite.Oeffnen(2), 0);                     // reading is still allowed
        EXPECT_EQ(zweite.Liste.GetItemsInContainer(), 2u);
        EXPECT_TRUE(zweite.Sperre.Gehalten());

        TBaustoff* neu = Stoff(2, 4, 0, 0, "neu");
        // The save fails after the insert has been asked for, so numbers, counter, list and index
        // must all be back at their old values, and the running number of the record must again be
        // -1.
        EXPECT_EQ(bib.Einfuegen(neu), 0);
        // Everything as before the call, the caller keeps the record.
        EXPECT_EQ(Nummern(bib, 2), (std::vector<int16_t>{0, 1}));
        EXPECT_EQ(bib.LetzteNummer[2], 1);
        EXPECT_EQ(bib.Liste.GetItemsInContainer(), 2u);
        EXPECT_EQ(bib.Index.GetItemsInContainer(), 2u);
        EXPECT_EQ(neu->Schluessel.LfdNummer, -1);
        EXPECT_TRUE(bib.Sperre.Gehalten()); // a failed save keeps this copy's lock
        delete neu;

        // The list does not own its entries: the record in it belongs to bib.Liste and would
        // otherwise be freed twice.
        TISListImp<TBaustoff> weg(false);
        weg.Add(bib.Liste[0]);
        EXPECT_EQ(bib.Loeschen(weg, 2), 0);
        EXPECT_EQ(bib.Liste.GetItemsInContainer(), 2u);
        // Both objects hold a lock for reading, and a save needs the file without another holder,
        // so the refusal works in both directions.
        EXPECT_EQ(zweite.Speichern(2), 0); // neither copy can save
        EXPECT_EQ(Inhalt(Pfad(2)), vorher);
    }
    // The other copy has ended: saves work again and the lock is taken back.
    EXPECT_EQ(bib.Einfuegen(Stoff(2, 4, 0, 0, "neu")), 1);
    EXPECT_TRUE(bib.Sperre.Gehalten());
    EXPECT_EQ(Nummern(bib, 2), (std::vector<int16_t>{0, 1, 2}));
}

// A save refused for the lock of another holder, or for a damaged file whose copy cannot
// be kept, tells the user why, and the file stays as it was.
TEST_F(BaustoffDateiTest, ASaveWithoutTheLockOrTheCopyOfADamagedFileSaysWhy)
{
    // The two causes are kept apart: in the first case the file is good and locked by another
    // object, in the second it is damaged and nobody else has it open.
    const struct {
        const char* Fall;
        bool Beschaedigt;
        const char* Grund;
    } faelle[] = {
        {"another opener's lock", false, "ein anderes Programm oder Fenster hat sie zum Lesen geöffnet"},
        {"every copy name taken", true, "alle Namen .defekt bis .defekt99 sind vergeben"},
    };
    for (const auto& f : faelle) {
        // A record of another source makes the file damaged.
        Schreiben(Pfad(2), Datei(3, 1, {Stoff(f.Beschaedigt ? 0 : 2, 4, 0, 0, "a"), Stoff(2, 4, 0, 1, "b")}));
        const std::string vorher = Inhalt(Pfad(2));
        // Takes all 100 names: i = 0 gives ".defekt" without a number, 1 to 99 give ".defekt1" to
        // ".defekt99". With one name free the save could keep its copy and would go on.
        for (int i = 0; i < 100; ++i)
            if (f.Beschaedigt) Schreiben(Pfad(2) + ".defekt" + (i ? std::to_string(i) : std::string()), "alt");
        TBaustoffDatei bib(prog.c_str(), daten.c_str());
        // Opening returns 0 even for the damaged case, because a record of another source can be
        // taken in. The flag Beschaedigt alone tells that the old file must be kept.
        ASSERT_EQ(bib.Oeffnen(2), 0) << f.Fall;
        ASSERT_EQ(bib.Beschaedigt[2], f.Beschaedigt) << f.Fall;
        TBaustoffDatei zweite(prog.c_str(), daten.c_str());
        if (!f.Beschaedigt) ASSERT_EQ(zweite.Oeffnen(2), 0) << f.Fall;
        TScriptedMessageBoxes boxen;
        EXPECT_EQ(bib.Speichern(2), 0) << f.Fall;
        ASSERT_EQ(boxen.Anzahl(), 1u) << f.Fall;
        EXPECT_NE(boxen.Boxen()[0].text.find("bs_anw.dat\nwurde nicht gespeichert: "), std::string::npos) << f.Fall;
        EXPECT_NE(boxen.Boxen()[0].text.find(f.Grund), std::string::npos) << f.Fall << ": " << boxen.Boxen()[0].text;
        EXPECT_EQ(Inhalt(Pfad(2)), vorher) << f.Fall;
        EXPECT_TRUE(bib.Sperre.Gehalten()) << f.Fall;
    }
}

// Another process that opens the user library and holds its lock: until told to end, or
// for `ms` milliseconds only.
struct TFremderHalter
{
    // The two pipes are made before the fork so that both processes share them. The constructor
    // returns after the child has reported, so a caller that finds haelt true knows the lock was
    // taken.
    TFremderHalter(const std::string& prog, const std::string& daten, int ms)
    {
        if (pipe(zumKind) != 0 || pipe(vomKind) != 0) return;
        kind = fork();
        if (kind == 0) {
            TBaustoffDatei bib(prog.c_str(), daten.c_str());
            const char bereit = (bib.Oeffnen(2) == 0 && bib.Sperre.Gehalten()) ? 'j' : 'n';
            (void)!write(vomKind[1], &bereit, 1);
            char ende;
            // With ms of 0 or more the child gives up by itself; with a negative value the read
            // blocks until Beenden writes a byte.
            if (ms >= 0) usleep(static_cast<useconds_t>(ms) * 1000);
            else (void)!read(zumKind[0], &ende, 1);
            // _exit runs no destructors, so the lock is released by hand. In return the child does
            // not run the parent's remaining tests or remove the temporary folder that the parent
            // still uses.
            bib.Sperre.Freigeben();
            _exit(0);
        }
        char bereit = 0;
        // Stays false if the fork fails, if the child ends without a report, or if it reports 'n'.
        haelt = kind > 0 && read(vomKind[0], &bereit, 1) == 1 && bereit == 'j';
    }
    // May be called more than once, as kind becomes -1 after the first time. waitpid makes sure
    // the child, and with it the lock, is gone on return. A timed child does not read the byte,
    // but the write does no harm, since the parent keeps the reading end open too.
    void Beenden()
    {
        if (kind <= 0) return;
        (void)!write(zumKind[1], "x", 1);
        int status = 0;
        waitpid(kind, &status, 0);
        kind = -1;
    }
    ~TFremderHalter()
    {
        Beenden();
        // Descriptors still at -1 come from a pipe that could not be made and are skipped.
        for (int fd : {zumKind[0], zumKind[1], vomKind[0], vomKind[1]})
            if (fd >= 0) close(fd);
    }
    int zumKind[2] = {-1, -1}, vomKind[2] = {-1, -1};
    pid_t kind = -1;
    bool haelt = false;
};

// A lock another process holds refuses the save; one it gives up again at once (another
// program that opened the file just then, a probe of whether it is free) does not.
TEST_F(BaustoffDateiTest, ALockHeldByAnotherProcessRefusesTheSaveUnlessItIsGivenUpAtOnce)
{
    Schreiben(Pfad(2), Datei(3, 0, {Stoff(2, 4, 0, 0, "a")}));
    {
        TFremderHalter halter(prog, daten, -1);
        ASSERT_TRUE(halter.haelt);
        TBaustoffDatei bib(prog.c_str(), daten.c_str());
        ASSERT_EQ(bib.Oeffnen(2), 0);
        TBaustoff* neu = Stoff(2, 4, 0, 0, "neu");
        EXPECT_EQ(bib.Einfuegen(neu), 0);
        delete neu;
        halter.Beenden();
        EXPECT_EQ(bib.Einfuegen(Stoff(2, 4, 0, 0, "neu")), 1);
    }
    // The child lets go about 20 ms after its report. The insert may therefore meet the lock at
    // first and has to outlast it, without a message to the user.
    TFremderHalter halter(prog, daten, 20);
    ASSERT_TRUE(halter.haelt);
    TBaustoffDatei bib(prog.c_str(), daten.c_str());
    ASSERT_EQ(bib.Oeffnen(2), 0);
    TScriptedMessageBoxes boxen;
    EXPECT_EQ(bib.Einfuegen(Stoff(2, 4, 0, 1, "noch einer")), 1);
    EXPECT_EQ(boxen.Anzahl(), 0u);
    EXPECT_TRUE(bib.Sperre.Gehalten());
}

TEST_F(BaustoffDateiTest, CutOffFileKeepsWhatWasReadAndKeepsTheOldFileBeforeTheNextSave)
{
    Schreiben(Pfad(0), Datei(1, 0, {Stoff(0, 2, 0, 0, "Beton")}));
    const std::string ganz =
        Datei(3, 2, {Stoff(2, 4, 0, 0, "a"), Stoff(2, 4, 0, 1, "b"), Stoff(2, 4, 0, 2, "c")});
    // A record without comment lines takes 381 bytes, so cutting 100 off the end hits the third
    // one and leaves "a" and "b" whole.
    const std::string kurz = ganz.substr(0, ganz.size() - 100);
    Schreiben(Pfad(2), kurz);

    TBaustoffDatei bib(prog.c_str(), daten.c_str());
    ASSERT_EQ(bib.Oeffnen(0), 0);
    EXPECT_EQ(bib.Oeffnen(2), 1); // damage reported
    EXPECT_TRUE(bib.Beschaedigt[2]);
    // The standard record stays in the list: damage in one source must not cost the records of
    // another.
    EXPECT_EQ(bib.Liste.GetItemsInContainer(), 3u); // Beton, a, b
    EXPECT_EQ(bib.Index.GetItemsInContainer(), 3u);
    EXPECT_EQ(bib.LetzteNummer[2], 2);

    TScriptedMessageBoxes boxen;
    ASSERT_EQ(bib.Einfuegen(Stoff(2, 4, 0, 2, "neu")), 1);
    ASSERT_EQ(boxen.Anzahl(), 1u);
    EXPECT_NE(boxen.Boxen()[0].text.find("bs_anw.dat.defekt"), std::string::npos);
    // The copy holds the cut file byte for byte, so the rest of record "c" is not lost when the
    // save replaces the file.
    EXPECT_EQ(Inhalt(Pfad(2) + ".defekt"), kurz);
    // Cleared by the successful save; if it stayed set, the next insert would make another copy
    // and tell the user again.
    EXPECT_FALSE(bib.Beschaedigt[2]);

    ASSERT_EQ(bib.Einfuegen(Stoff(2, 4, 0, 3, "noch einer")), 1);
    EXPECT_EQ(boxen.Anzahl(), 1u); // told once

    TBaustoffDatei wieder(prog.c_str(), daten.c_str());
    EXPECT_EQ(wieder.Oeffnen(2), 0);
    EXPECT_EQ(wieder.Liste.GetItemsInContainer(), 4u);
}

TEST_F(BaustoffDateiTest, ARecordOfAnotherSourceIsTakenInAndTheOldFileKept)
{
    const std::string datei = Datei(3, 1, {Stoff(0, 4, 0, 0, "aus der Standardquelle"), Stoff(2, 4, 0, 1, "b")});
    Schreiben(Pfad(2), datei);
    TBaustoffDatei bib(prog.c_str(), daten.c_str());
    EXPECT_EQ(bib.Oeffnen(2), 0);
    EXPECT_TRUE(bib.Beschaedigt[2]);
    // The record with source 0 in its key now counts as one of source 2, the source of the file it
    // was found in.
    EXPECT_EQ(Nummern(bib, 2), (std::vector<int16_t>{0, 1}));

    TScriptedMessageBoxes boxen;
    ASSERT_EQ(bib.Speichern(2), 1);
    EXPECT_EQ(boxen.Anzahl(), 1u);
    EXPECT_EQ(Inhalt(Pfad(2) + ".defekt"), datei);
    TBaustoffDatei wieder(prog.c_str(), daten.c_str());
    EXPECT_EQ(wieder.Oeffnen(2), 0);
    EXPECT_FALSE(wieder.Beschaedigt[2]);
    EXPECT_EQ(Nummern(wieder, 2), (std::vector<int16_t>{0, 1})) << "no record disappears";
}

TEST_F(BaustoffDateiTest, HeadersThatAreRefused)
{
    // Result 0 means taken, 1 damaged or of the wrong type, and 2 and 3 are two further refusals
    // because of the version.
    struct Fall {
        std::string bytes;
        int ergebnis;
    };
    // The whole file has 897 bytes: 512 + 4 + 381. Cut to 514, it has a complete header but just 2
    // of the 4 counter bytes.
    const std::string gut = Datei(3, 0, {Stoff(2, 4, 0, 0, "a")});
    const Fall faelle[] = {
        {Datei(3, 0, {Stoff(2, 4, 0, 0, "a")}, "6.00"), 2},
        {Datei(3, 0, {Stoff(2, 4, 0, 0, "a")}, "7.00"), 3},
        {Datei(3, 0, {Stoff(2, 4, 0, 0, "a")}, "5.00"), 1},
        {Datei(3, 0, {Stoff(2, 4, 0, 0, "a")}, "EN_1.00"), 0},
        {Datei(2, 0, {Stoff(2, 4, 0, 0, "a")}), 1}, // the maker's file type
        {gut.substr(0, 300), 1},                    // shorter than a header
        {gut.substr(0, 514), 1},                    // the counter cut off
        {std::string(), 1},
    };
    for (const Fall& f : faelle) {
        Schreiben(Pfad(2), f.bytes);
        TBaustoffDatei bib(prog.c_str(), daten.c_str());
        EXPECT_EQ(bib.Oeffnen(2), f.ergebnis) << f.bytes.size();
        EXPECT_EQ(bib.Liste.GetItemsInContainer(), f.ergebnis == 0 ? 1u : 0u);
        EXPECT_TRUE(bib.Sperre.Gehalten()); // the material library keeps its lock in every case
        // A version refused with 2 or 3 does not count as damage; the flag goes with result 1.
        EXPECT_EQ(bib.Beschaedigt[2], f.ergebnis == 1);
    }
}

TEST_F(BaustoffDateiTest, EverySourceRoundTripsByteForByte)
{
    // The file type that belongs in the header for the sources 0 to 3, in that order.
    const int16_t typen[] = {1, 2, 3, 18};
    std::string original[4];
    for (int16_t q = 0; q < 4; ++q) {
        TBaustoff* mit = Stoff(q, 5, 0, 1, "D\xe4mmung");
        mit->Beschreibung->Add(new TTextString(0, "Kommentar"));
        // The records stand in key order (1/0, 5/0, 5/1), as the list keeps them. In another order
        // the saved bytes could not equal the original.
        original[q] = Datei(typen[q], 10 + q, {Stoff(q, 1, 0, 0, "Putz"), mit, Stoff(q, 5, 1, 0, "Kork")});
        Schreiben(Pfad(q), original[q]);
    }
    TBaustoffDatei bib(prog.c_str(), daten.c_str());
    ASSERT_EQ(bib.Oeffnen(3), 0);
    EXPECT_EQ(bib.LetzteNummer[3], 13);
    for (int q = 0; q < 3; ++q) EXPECT_EQ(bib.LetzteNummer[q], -1); // the backup leaves the others alone
    for (int q = 0; q < 3; ++q) ASSERT_EQ(bib.Oeffnen(q), 0);
    for (int q = 0; q < 4; ++q) {
        // With the file gone, equal bytes afterwards can come only from the save and not from an
        // untouched original.
        std::remove(Pfad(q).c_str());
        ASSERT_EQ(bib.Speichern(q), 1);
        EXPECT_EQ(Inhalt(Pfad(q)), original[q]) << q;
    }
}

TEST_F(BaustoffDateiTest, DeleteRemovesTheFirstEqualRecordsAndKeepsTheCounter)
{
    Schreiben(Pfad(2), Datei(3, 4, {Stoff(2, 4, 0, 0, "a"), Stoff(2, 4, 0, 1, "b"), Stoff(2, 4, 0, 2, "c")}));
    TBaustoffDatei bib(prog.c_str(), daten.c_str());
    ASSERT_EQ(bib.Oeffnen(2), 0);
    // This list owns its entries, unlike one that holds records of the library. They are separate
    // objects that merely carry the key to look for, so their names do not matter.
    TISListImp<TBaustoff> weg(true);
    weg.Add(Stoff(2, 4, 0, 1, "Schluessel wie b"));
    // A key that is not found is passed over and does not make the call fail.
    weg.Add(Stoff(2, 4, 0, 9, "keiner"));
    EXPECT_EQ(bib.Loeschen(weg, 2), 1);
    EXPECT_EQ(Nummern(bib, 2), (std::vector<int16_t>{0, 2}));
    ASSERT_EQ(bib.Index.GetItemsInContainer(), 2u);
    EXPECT_STREQ(bib.Index[1].Zeiger->Name, "c");
    EXPECT_TRUE(bib.Sperre.Gehalten());

    TBaustoffDatei wieder(prog.c_str(), daten.c_str());
    ASSERT_EQ(wieder.Oeffnen(2), 0);
    EXPECT_EQ(Nummern(wieder, 2), (std::vector<int16_t>{0, 2}));
    // The counter stays at 4 after the delete, so later inserts go on from there and do not reuse
    // a running number.
    EXPECT_EQ(wieder.LetzteNummer[2], 4);
}

TEST_F(BaustoffDateiTest, DeleteOfEqualKeysNeverTouchesADeletedRecord)
{
    // Two records of one key (an old file): the first in the file comes first in the key
    // list, the other first in the name index, so the index entry of the deleted one is
    // not the first equal entry; the next record to delete must not meet it.
    Schreiben(Pfad(2), Datei(3, 4, {Stoff(2, 4, 0, 1, "n-B"), Stoff(2, 4, 0, 1, "a-A"), Stoff(2, 4, 0, 2, "z-C"),
                                    Stoff(2, 4, 0, 3, "d")}));
    TBaustoffDatei bib(prog.c_str(), daten.c_str());
    ASSERT_EQ(bib.Oeffnen(2), 0);
    // Records of equal key keep their file order in the list, and the test depends on it. In the
    // name index the order is a-A, d, n-B, z-C, so the first key match there would be the wrong
    // record.
    ASSERT_STREQ(bib.Liste[0]->Name, "n-B");
    TISListImp<TBaustoff> weg(true);
    weg.Add(Stoff(2, 4, 0, 1, "wie A und B"));
    weg.Add(Stoff(2, 4, 0, 2, "wie C"));
    EXPECT_EQ(bib.Loeschen(weg, 2), 1);
    ASSERT_EQ(bib.Liste.GetItemsInContainer(), 2u);
    ASSERT_EQ(bib.Index.GetItemsInContainer(), 2u);
    EXPECT_STREQ(bib.Index[0].Zeiger->Name, "a-A");
    EXPECT_STREQ(bib.Index[1].Zeiger->Name, "d");
}

TEST_F(BaustoffDateiTest, FailedWriteLeavesTheOldFileAndReportsIt)
{
    // A program folder that does not exist: the maker file cannot be written.
    TBaustoffDatei bib(wurzel.Datei("fehlt/").c_str(), daten.c_str());
    // The missing folder is not noticed on opening, which treats the file as an empty source; the
    // failure comes with the first write.
    ASSERT_EQ(bib.Oeffnen(1), 0);
    TBaustoff* neu = Stoff(1, 4, 0, 0, "neu");
    EXPECT_EQ(bib.Einfuegen(neu), 0);
    EXPECT_EQ(bib.LetzteNummer[1], -1);
    EXPECT_TRUE(bib.Liste.IsEmpty());
    // The refused insert has left the record with its caller, and the list no longer holds it.
    delete neu;
    EXPECT_EQ(bib.Speichern(1), 0);
}

} // namespace
