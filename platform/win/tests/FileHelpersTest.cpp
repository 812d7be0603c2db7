#include "win/FileHelpers.h"

#include "support/TestDateien.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <thread>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

mode_t Rechte(const std::string& pfad)
{
    struct stat s {};
    ::stat(pfad.c_str(), &s);
    return s.st_mode & 07777;
}

TEST(AtomicSave, WritesAndReplacesKeepingPermissions)
{
    TTempOrdner ordner;
    const std::string ziel = ordner.Datei("projekt.pbt");
    EXPECT_TRUE(AtomicSave(ziel, std::string("alt\0bytes", 9)));
    EXPECT_EQ(Inhalt(ziel), std::string("alt\0bytes", 9));
    const mode_t maske = ::umask(022);
    ::umask(maske);
    EXPECT_EQ(Rechte(ziel), 0666u & ~maske); // a new file as fopen would make it, not mkstemp's 0600
    ::chmod(ziel.c_str(), 0640);
    EXPECT_TRUE(AtomicSave(ziel, [](FILE* f) { return std::fputs("neu", f) >= 0; }));
    EXPECT_EQ(Inhalt(ziel), "neu");
    EXPECT_EQ(Rechte(ziel), 0640u);
    EXPECT_EQ(ordner.Eintraege(), 1u); // no temporary file left
}

TEST(AtomicSave, AFailedSaveLeavesTheGoodFileAndNoTemporaryFile)
{
    TTempOrdner ordner;
    const std::string ziel = ordner.Datei("projekt.pbt");
    Schreiben(ziel, "gut");
    EXPECT_FALSE(AtomicSave(ziel, [](FILE* f) { std::fputs("halb", f); return false; }));
    EXPECT_FALSE(AtomicSave(ziel, [](FILE* f) -> bool { std::fputs("halb", f); throw std::runtime_error("voll"); }));
    EXPECT_FALSE(AtomicSave(ziel, [](FILE* f) { std::fputs("halb", f); std::fgetc(f); return true; })); // stream error
    EXPECT_EQ(Inhalt(ziel), "gut");
    EXPECT_EQ(ordner.Eintraege(), 1u);

    EXPECT_FALSE(AtomicSave(ordner.Datei("fehlt/projekt.pbt"), "x"));
    EXPECT_FALSE(AtomicSave(ordner.pfad, "x")); // a folder is no file
    EXPECT_FALSE(AtomicSave("", "x"));
    EXPECT_EQ(ordner.Eintraege(), 1u);
}

// A save killed between creating its temporary file and the rename leaves the file
// behind; the next save or open of a file of that stem removes it, but never a temporary
// file that a running save holds, nor hidden files of other names or forms.
TEST(AtomicSave, RemovesWhatKilledSavesLeftOfTheFilesOfItsStem)
{
    TTempOrdner ordner;
    const std::string ziel = ordner.Datei("haus.pbt");
    const char* reste[] = {".haus.pbt.speichert.Ab12Cd", ".haus.ini.speichert.xY34Zq", ".haus.pbe.speichert.000000"};
    // A user's own hidden file of the same form without the save's word stays too.
    const char* bleiben[] = {".garten.pbt.speichert.Ab12Cd", ".haus.pbt.speichert.Ab12C", ".haus.pbt.speichert.Ab12Cd7",
                             ".haus.pbt.speichert.Ab-2Cd", "haus.pbt.speichert.Ab12Cd",
                             ".haus.pbt.speichert.Ab12Cd.txt", ".haus.pbt.Ab12Cd", ".haus.pbt.abc123"};
    for (const char* n : reste) Schreiben(ordner.Datei(n), "halb");
    for (const char* n : bleiben) Schreiben(ordner.Datei(n), "fremd");
    // One held by a save still running in another process.
    const std::string laufend = ordner.Datei(".haus.pbt.speichert.Lauf01");
    Schreiben(laufend, "laeuft");
    const int fd = ::open(laufend.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::flock(fd, LOCK_EX);
        ::pause();
        ::_exit(0);
    }
    ::close(fd);
    // The child holds the lock once a try of our own fails.
    for (int i = 0; i < 500; ++i) {
        const int probe = ::open(laufend.c_str(), O_RDONLY);
        const bool frei = ::flock(probe, LOCK_EX | LOCK_NB) == 0;
        ::close(probe);
        if (!frei) break;
        ::usleep(2000);
    }

    EXPECT_TRUE(AtomicSave(ziel, std::string("neu")));
    for (const char* n : reste) EXPECT_FALSE(FileExists(ordner.Datei(n))) << n;
    for (const char* n : bleiben) EXPECT_TRUE(FileExists(ordner.Datei(n))) << n;
    EXPECT_TRUE(FileExists(laufend));
    ::kill(kind, SIGKILL);
    ::waitpid(kind, nullptr, 0);

    // Its save was killed: opening the project removes it.
    StaleTemporaryFilesRemove(ziel);
    EXPECT_FALSE(FileExists(laufend));
    EXPECT_EQ(Inhalt(ziel), "neu");
}

// The folder is read to its end, however many files it holds: killed saves' files that
// come after hundreds of others go too.
TEST(AtomicSave, FindsKilledSavesFilesAmongHundredsOfOthers)
{
    TTempOrdner ordner;
    const std::string ziel = ordner.Datei("haus.pbt");
    // One made before the others and one after: a folder lists its files in an order of its own.
    const char* reste[] = {".haus.pbt.speichert.Ab12Cd", ".haus.ini.speichert.xY34Zq"};
    Schreiben(ordner.Datei(reste[0]), "halb");
    for (int i = 0; i < 600; ++i) Schreiben(ordner.Datei("messwerte_mit_langem_namen_" + std::to_string(i) + ".csv"), "x");
    Schreiben(ordner.Datei(reste[1]), "halb");
    EXPECT_TRUE(AtomicSave(ziel, std::string("neu")));
    for (const char* n : reste) EXPECT_FALSE(FileExists(ordner.Datei(n))) << n;
    EXPECT_EQ(ordner.Eintraege(), 601u);
}

// Saves of one file at the same moment, from two processes and two threads (windows) in
// each: none takes another's fresh temporary file for a killed save's and removes it.
TEST(AtomicSave, SavesOfOneFileAtOnceAllSucceed)
{
    TTempOrdner ordner;
    const std::string ziel = ordner.Datei("haus.pbt");
    constexpr int runden = 300;
    pid_t kinder[2];
    for (int k = 0; k < 2; ++k) {
        kinder[k] = ::fork();
        if (kinder[k] == 0) {
            std::atomic<int> fehler{0};
            const auto speichern = [&](char zeichen) {
                for (int i = 0; i < runden; ++i)
                    if (!AtomicSave(ziel, std::string(100, zeichen))) ++fehler;
            };
            std::thread zweites(speichern, static_cast<char>('a' + 2 * k));
            speichern(static_cast<char>('b' + 2 * k));
            zweites.join();
            ::_exit(std::min(fehler.load(), 100));
        }
        ASSERT_GT(kinder[k], 0);
    }
    for (const pid_t kind : kinder) {
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "saves that failed in one process";
    }
    const std::string inhalt = Inhalt(ziel);
    ASSERT_EQ(inhalt.size(), 100u);
    EXPECT_EQ(inhalt.find_first_not_of(inhalt[0]), std::string::npos) << "one save's bytes whole";
    EXPECT_EQ(ordner.Eintraege(), 1u) << "no temporary file left";
}

TEST(AtomicSave, LeavesAReadOnlyFileAlone)
{
    if (::geteuid() == 0) GTEST_SKIP() << "root may write every file";
    TTempOrdner ordner;
    const std::string ziel = ordner.Datei("baustoffe.dat");
    Schreiben(ziel, "gut");
    ::chmod(ziel.c_str(), 0444);
    EXPECT_FALSE(AtomicSave(ziel, "neu"));
    EXPECT_EQ(Inhalt(ziel), "gut");
}

TEST(FileHelpers, AttributesAndExistence)
{
    TTempOrdner ordner;
    const std::string datei = ordner.Datei("a.ini");
    Schreiben(datei, "x");
    EXPECT_EQ(GetFileAttributes(ordner.Datei("fehlt").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetFileAttributes(ordner.pfad.c_str()), FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(GetFileAttributes(datei.c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);
    EXPECT_EQ(GetFileAttributes(nullptr), INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(FileExists(datei));
    EXPECT_FALSE(FileExists(ordner.pfad));
    EXPECT_FALSE(FileExists(ordner.Datei("fehlt")));
}

TEST(FileHelpers, ARegularFileIsReadWholeUpToItsLimit)
{
    TTempOrdner ordner;
    const std::string datei = ordner.Datei("coor.ovr");
    Schreiben(datei, std::string("12345\0x", 7));
    std::string inhalt = "alt";
    EXPECT_TRUE(ReadRegularFile(datei, 7, inhalt));
    EXPECT_EQ(inhalt, std::string("12345\0x", 7));
    // One byte over the limit, a folder, a missing file: refused, nothing held.
    for (const std::string& p : {datei, ordner.pfad, ordner.Datei("fehlt")}) {
        inhalt = "alt";
        EXPECT_FALSE(ReadRegularFile(p, 6, inhalt)) << p;
        EXPECT_TRUE(inhalt.empty()) << p;
    }
}

// A whole read at the sizes around its pieces, a file whose size the folder does not tell,
// and the failures: what a reader gets is the file's every byte, or nothing and the reason.
TEST(FileHelpers, AWholeReadGivesEveryByteOrNothingAndTheReason)
{
    TTempOrdner ordner;
    std::string inhalt;
    for (const size_t n : {size_t{0}, size_t{1}, size_t{8191}, size_t{8192}, size_t{8193}, size_t{3 * 8192 + 5}}) {
        std::string bytes(n, '\0');
        for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
        const std::string datei = ordner.Datei("daten" + std::to_string(n));
        Schreiben(datei, bytes);
        inhalt = "alt";
        ASSERT_EQ(ReadWholeFile(datei, inhalt), 0) << n;
        EXPECT_EQ(inhalt, bytes) << n;
    }
    // A file of the kernel's tells no size; its lines are read all the same.
    ASSERT_EQ(ReadWholeFile("/proc/self/status", inhalt), 0);
    EXPECT_NE(inhalt.find("Pid:"), std::string::npos);
    // A pipe: the bytes its writer gave before it closed, past several pieces.
    const std::string rohr = ordner.Datei("rohr");
    ASSERT_EQ(::mkfifo(rohr.c_str(), 0600), 0);
    const std::string strom(20000, 'x');
    std::thread schreiber([&] { Schreiben(rohr, strom); });
    const int ergebnis = ReadWholeFile(rohr, inhalt);
    schreiber.join();
    ASSERT_EQ(ergebnis, 0);
    EXPECT_EQ(inhalt, strom);
    // A missing file tells its errno, a folder the failed read; neither leaves bytes behind.
    inhalt = "alt";
    EXPECT_EQ(ReadWholeFile(ordner.Datei("fehlt"), inhalt), ENOENT);
    EXPECT_TRUE(inhalt.empty());
    inhalt = "alt";
    EXPECT_EQ(ReadWholeFile(ordner.pfad, inhalt), EIO);
    EXPECT_TRUE(inhalt.empty());
}

TEST(FileHelpers, CopyKeepsBytesAndPermissionsAndRespectsFailIfExists)
{
    TTempOrdner ordner;
    const std::string quelle = ordner.Datei("projekt.pbt"), kopie = ordner.Datei("projekt.bak");
    Schreiben(quelle, std::string("\x01\0\xFF", 3));
    ::chmod(quelle.c_str(), 0600);
    EXPECT_TRUE(CopyFile(quelle.c_str(), kopie.c_str(), TRUE));
    EXPECT_EQ(Inhalt(kopie), Inhalt(quelle));
    EXPECT_EQ(Rechte(kopie), 0600u);

    Schreiben(kopie, "andere");
    EXPECT_FALSE(CopyFile(quelle.c_str(), kopie.c_str(), TRUE));
    EXPECT_EQ(Inhalt(kopie), "andere");
    EXPECT_TRUE(CopyFile(quelle.c_str(), kopie.c_str(), FALSE));
    EXPECT_EQ(Inhalt(kopie), Inhalt(quelle));

    EXPECT_FALSE(CopyFile(quelle.c_str(), quelle.c_str(), FALSE)); // onto itself: refused, file intact
    EXPECT_EQ(Inhalt(quelle), std::string("\x01\0\xFF", 3));
    EXPECT_FALSE(CopyFile(ordner.Datei("fehlt").c_str(), ordner.Datei("neu").c_str(), FALSE));
    EXPECT_FALSE(CopyFile(ordner.pfad.c_str(), ordner.Datei("neu").c_str(), FALSE));
    EXPECT_FALSE(FileExists(ordner.Datei("neu")));
    EXPECT_EQ(ordner.Eintraege(), 2u);
}

TEST(FileHelpers, DeleteAndMove)
{
    TTempOrdner ordner;
    const std::string a = ordner.Datei("a.pb1"), b = ordner.Datei("b.pb1");
    Schreiben(a, "a");
    Schreiben(b, "b");
    EXPECT_FALSE(MoveFile(a.c_str(), b.c_str())); // the target exists: both stay
    EXPECT_EQ(Inhalt(a), "a");
    EXPECT_EQ(Inhalt(b), "b");
    EXPECT_TRUE(DeleteFile(b.c_str()));
    EXPECT_FALSE(FileExists(b));
    EXPECT_TRUE(MoveFile(a.c_str(), b.c_str()));
    EXPECT_FALSE(FileExists(a));
    EXPECT_EQ(Inhalt(b), "a");

    EXPECT_FALSE(DeleteFile(a.c_str()));
    EXPECT_FALSE(DeleteFile(ordner.pfad.c_str()));
    EXPECT_FALSE(MoveFile(a.c_str(), ordner.Datei("c").c_str()));
}

} // namespace
