/*
 * Checks the registry calls against a text file: values are written through handles, then compared
 * as returned bytes, as lines of the file and as a second process reads them. That process is this
 * program started again with a filter for one test and an environment variable that
 * ZweiterProzess() looks for. The fixture makes one temporary folder for the suite, passes it on
 * in XDG_CONFIG_HOME, and deletes the store file before each test of the first process. Tests
 * named ZweiterProzess... skip themselves unless the variable is set, and rely on what the parent
 * test has just written.
 */
#include "win/Registry.h"

#include "support/TestDateien.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <cstring>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char* const Bauphysik = "Software\\QVR\\Bauphysik";

// Runs one test of this program in a new process, which knows nothing of this one's
// store but its file; true when the test passed there.
bool InNeuemProzess(const char* test)
{
    // The child replaces itself with a fresh start of the program, so nothing the parent holds in
    // memory can make the test pass. Exit code 127 marks an exec that failed and comes back as
    // false.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("REGISTRY_ZWEITER_PROZESS", "1", 1);
        const std::string filter = std::string("--gtest_filter=") + test;
        ::execl("/proc/self/exe", "registry_test", filter.c_str(), "--gtest_brief=1", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by a signal has no exit code, so WIFEXITED is asked first.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The variable's presence counts, not its value. It is set after the fork, in the child, so the
// parent goes on as the first process.
bool ZweiterProzess() { return std::getenv("REGISTRY_ZWEITER_PROZESS") != nullptr; }

// Every test gets a configuration folder of its own; the second processes inherit it.
class Registry : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // A second process has already inherited XDG_CONFIG_HOME; a new folder here would hide the
        // store it has to read. ordner stays null there, so tests meant for that process must not
        // use it.
        if (!ZweiterProzess()) {
            ordner = new TTempOrdner("registry");
            ::setenv("XDG_CONFIG_HOME", ordner->pfad.c_str(), 1);
        }
    }
    static void TearDownTestSuite()
    {
        // Null in a second process, where the delete does nothing and the parent's folder
        // survives.
        delete ordner;
        ordner = nullptr;
    }
    void SetUp() override
    {
        // The first process starts each test without a store file; unlink's error when there is
        // none is ignored. A second process must keep the file, because it holds the parent's
        // values. The folder itself stays from test to test.
        if (!ZweiterProzess()) ::unlink(RegistryStorePath().c_str());
    }

    // Creates the key together with the keys above it, or opens it when it exists. The caller owns
    // the handle and closes it. A failure is recorded without ending the test.
    static HKEY Anlegen(const std::string& pfad, REGSAM rechte = KEY_ALL_ACCESS)
    {
        HKEY h = nullptr;
        EXPECT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, pfad.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, rechte,
                                 nullptr, &h, nullptr),
                  ERROR_SUCCESS)
            << pfad;
        return h;
    }
    // The data goes out with its exact length, so a terminating zero is stored only when the
    // caller put one in: B("alt\0") sends 4 bytes, "abc" sends 3.
    static void Setzen(HKEY h, const char* name, DWORD typ, const std::string& daten)
    {
        EXPECT_EQ(RegSetValueEx(h, name, 0, typ, reinterpret_cast<const BYTE*>(daten.data()), DWORD(daten.size())),
                  ERROR_SUCCESS)
            << name;
    }
    // The value's type and bytes; type REG_NONE with the result as text when it cannot be read.
    static std::pair<DWORD, std::string> Lesen(HKEY basis, const std::string& pfad, const char* name)
    {
        HKEY h = nullptr;
        LONG r = RegOpenKeyEx(basis, pfad.c_str(), 0, KEY_READ, &h);
        if (r != ERROR_SUCCESS) return {REG_NONE, "open " + std::to_string(r)};
        DWORD typ = 0, n = 0;
        // Without a buffer the call reports the size; the second call then fetches that many
        // bytes. A value of zero bytes takes the same way and gives an empty string with its type.
        r = RegQueryValueEx(h, name, nullptr, &typ, nullptr, &n);
        std::string daten(n, '\0');
        if (r == ERROR_SUCCESS) r = RegQueryValueEx(h, name, nullptr, &typ, reinterpret_cast<BYTE*>(daten.data()), &n);
        // Closed before the result is judged, so a failed query leaves no handle open.
        RegCloseKey(h);
        // The text tells the failing step and its code: "query 2" means that the key was opened
        // but the value gave ERROR_FILE_NOT_FOUND.
        if (r != ERROR_SUCCESS) return {REG_NONE, "query " + std::to_string(r)};
        return {typ, daten};
    }

    static TTempOrdner* ordner;
};
TTempOrdner* Registry::ordner = nullptr;

// All bytes of a literal but its implicit terminator, so that "\0" at the end counts.
template <size_t N> std::string B(const char (&s)[N]) { return std::string(s, N - 1); }

// Least significant byte first, whatever the host's order: 0x1234abcd gives cd ab 34 12.
std::string Dword(uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }

// The values as the programs write them: texts with their zero byte, fixed-length buffers,
// a DWORD, Windows-1252 letters, bytes that need escapes, binary data, a default value.
struct Wertfall {
    // Subkey below Bauphysik. Several cases share one, so later cases open the key that an earlier
    // one created.
    const char* unter;
    // Null stands for the key's default value, which the file writes as @.
    const char* name;
    DWORD typ;
    std::string daten;
    const char* zeile; // as the store file shows it
};
// A text whose single zero is its last byte is shown as a plain quoted string. Others carry a byte
// count, as sz(10):"1" for a 1 and nine zeros, from which reading restores the zeros left out. A
// REG_DWORD of two bytes is shown as hex(4), 4 being its type. "Stra\xDF" "e" is split because e
// is a hex digit and would otherwise join the escape.
const Wertfall Wertfaelle[] = {
    {"DIRECTORY", "Daten1", REG_SZ, B("/home/anna/projekte\0"), "\"Daten1\"=\"/home/anna/projekte\""},
    {"DIRECTORY", "Daten2", REG_SZ, B("C:\\Daten \"alt\"\0"), "\"Daten2\"=\"C:\\\\Daten \\\"alt\\\"\""},
    {"START", "Maximal", REG_SZ, B("1\0\0\0\0\0\0\0\0\0"), "\"Maximal\"=sz(10):\"1\""},
    {"START", "X", REG_SZ, B("-4\0x\0\0\0\0\0\0"), "\"X\"=sz(10):\"-4\\x00x\""},
    {"USER", "Daten14", REG_SZ, B("M\xFCller \x80 Stra\xDF" "e\x81\n\0"),
     "\"Daten14\"=\"Müller € Straße\\x81\\x0a\""},
    {"USER", "Ohne Null", REG_SZ, "abc", "\"Ohne Null\"=sz(3):\"abc\""},
    {"USER", "Leer", REG_SZ, "", "\"Leer\"=sz(0):\"\""},
    {"USER", nullptr, REG_SZ, B("Vorgabe\0"), "@=\"Vorgabe\""},
    {"USER2", "SilentModeAllowed", REG_DWORD, Dword(0x1234abcd), "\"SilentModeAllowed\"=dword:1234abcd"},
    {"USER2", "Kurz", REG_DWORD, "\x01\x02", "\"Kurz\"=hex(4):01,02"},
    {"USER2", "Bild", REG_BINARY, B("\x00\xff\x10"), "\"Bild\"=hex(3):00,ff,10"},
};

TEST_F(Registry, ValuesKeepTypeAndBytesInAReadableFileAndInANewProcess)
{
    for (const auto& f : Wertfaelle) {
        HKEY h = Anlegen(std::string(Bauphysik) + "\\" + f.unter);
        Setzen(h, f.name, f.typ, f.daten);
        RegCloseKey(h);
    }
    // Nothing but closing the handles comes before this: the values must be in the file by now.
    const std::string text = Inhalt(RegistryStorePath());
    // rfind with position 0 tests for a beginning, so the header must be the very first line.
    EXPECT_EQ(text.rfind("Hitzewacht registry, format 1\n", 0), 0u) << text;
    // The line feeds on both sides make this match a whole line, not a piece of a longer one.
    for (const auto& f : Wertfaelle) EXPECT_NE(text.find(std::string("\n") + f.zeile + "\n"), std::string::npos) << f.zeile << "\n" << text;
    EXPECT_NE(text.find("\n[HKEY_CURRENT_USER\\Software\\QVR\\Bauphysik\\START]\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("[HKEY_CURRENT_USER\\Software]"), std::string::npos) << "keys above are implied\n" << text;

    // Has to run inside this test, because the next SetUp deletes the file that the child reads.
    EXPECT_TRUE(InNeuemProzess("Registry.ZweiterProzessLiestDieWerte"));
    struct stat st {};
    ASSERT_EQ(::stat((ordner->pfad + "/hitzewacht").c_str(), &st), 0);
    // The mask drops the file type bits of st_mode; what is left must be access for the owner
    // alone.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(Registry, ZweiterProzessLiestDieWerte)
{
    // In the first process SetUp has just deleted the store, so there would be nothing to compare.
    if (!ZweiterProzess()) GTEST_SKIP() << "runs in the process the test above starts";
    for (const auto& f : Wertfaelle) {
        const auto [typ, daten] = Lesen(HKEY_CURRENT_USER, std::string(Bauphysik) + "\\" + f.unter, f.name);
        // After a failed reading daten holds a text such as "query 2", which is why it is part of
        // the message.
        EXPECT_EQ(typ, f.typ) << f.zeile << ": " << daten;
        // Zeros inside and at the end count: "X" must come back as ten bytes, with the x behind
        // the first zero.
        EXPECT_EQ(daten, f.daten) << f.zeile;
    }
    // Keys and names ignore case; the keys above a created key exist.
    EXPECT_EQ(Lesen(HKEY_CURRENT_USER, "SOFTWARE\\qvr\\BAUPHYSIK\\directory", "DATEN1").second,
              B("/home/anna/projekte\0"));
    HKEY h = nullptr;
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\QVR", 0, KEY_READ, &h), ERROR_SUCCESS);
    RegCloseKey(h);
}

TEST_F(Registry, ResultsOfMissingKeysValuesAndWrongCalls)
{
    // Two handles to one key with different rights: mru may change it, lesen may only read.
    // Together they show that rights belong to the handle while the data is shared.
    HKEY mru = Anlegen(std::string(Bauphysik) + "\\MRU");
    Setzen(mru, "File0", REG_SZ, B("/p/a.pbe\0"));
    HKEY lesen = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\QVR\\Bauphysik\\MRU", 0, KEY_READ, &lesen), ERROR_SUCCESS);

    // Not null beforehand, so the null expected below shows that the failed open cleared it.
    HKEY h = reinterpret_cast<HKEY>(1);
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\QVR\\Kalorium\\START", 0, KEY_READ, &h), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(h, nullptr);
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Software\\QVR\\Bauphysik", 0, KEY_READ, &h), ERROR_FILE_NOT_FOUND)
        << "each root is its own tree";
    // Two backslashes in a row leave an empty key name between them, and the next path starts with
    // one. Both are malformed, which is a different result from a key that does not exist.
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\\\QVR", 0, KEY_READ, &h), ERROR_BAD_PATHNAME);
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "\\Software", 0, KEY_READ, &h), ERROR_BAD_PATHNAME);
    EXPECT_EQ(RegOpenKeyEx(reinterpret_cast<HKEY>(12345), "Software", 0, KEY_READ, &h), ERROR_INVALID_HANDLE);
    // This gives a separate handle; closing it must leave mru usable for the calls further down.
    EXPECT_EQ(RegOpenKeyEx(mru, nullptr, 0, KEY_READ, &h), ERROR_SUCCESS) << "a key below itself is itself";
    RegCloseKey(h);

    // "/p/a.pbe" with its zero takes 9 bytes, so a size of 4 is too small. The refused call still
    // reports the size 9 and replaces the 99 with the real type.
    DWORD typ = 99, n = 4;
    char puffer[16] = "unberuehrt";
    auto* daten = reinterpret_cast<BYTE*>(puffer);
    EXPECT_EQ(RegQueryValueEx(lesen, "File1", nullptr, &typ, daten, &n), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegQueryValueEx(lesen, "File0", nullptr, &typ, daten, &n), ERROR_MORE_DATA);
    EXPECT_EQ(n, 9u);
    EXPECT_EQ(typ, REG_SZ);
    EXPECT_STREQ(puffer, "unberuehrt") << "a buffer too small stays as it was";
    // n is the room on entry and the length on return, so it has to be set again before the next
    // call.
    n = sizeof puffer;
    EXPECT_EQ(RegQueryValueEx(lesen, "file0", nullptr, &typ, daten, &n), ERROR_SUCCESS);
    EXPECT_STREQ(puffer, "/p/a.pbe");
    EXPECT_EQ(RegQueryValueEx(lesen, "File0", nullptr, nullptr, daten, nullptr), ERROR_INVALID_PARAMETER);

    const BYTE eins[] = "1";
    // The 2 bytes are the digit and its zero. The refusal comes from the rights of lesen, since
    // mru deletes a value of the same key below.
    EXPECT_EQ(RegSetValueEx(lesen, "File1", 0, REG_SZ, eins, 2), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteValue(lesen, "File0"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteValue(mru, "File5"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteValue(mru, "FILE0"), ERROR_SUCCESS);
    // lesen was opened before the deletion and must not go on serving the old value.
    EXPECT_EQ(RegQueryValueEx(lesen, "File0", nullptr, nullptr, nullptr, &n), ERROR_FILE_NOT_FOUND);

    DWORD art = 0;
    // The lower-case path finds the existing key, so art reports an opened key. The spelling used
    // first stays, as the section name checked below shows.
    EXPECT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "software\\qvr\\bauphysik\\mru", 0, nullptr, 0, KEY_READ, nullptr,
                             &h, &art),
              ERROR_SUCCESS);
    EXPECT_EQ(art, REG_OPENED_EXISTING_KEY);
    RegCloseKey(h);
    // KEY_READ limits the handle that comes back, not the creation: this one call makes both Neu
    // and Tiefer.
    EXPECT_EQ(RegCreateKeyEx(mru, "Neu\\Tiefer", 0, nullptr, 0, KEY_READ, nullptr, &h, &art), ERROR_SUCCESS);
    EXPECT_EQ(art, REG_CREATED_NEW_KEY);
    EXPECT_NE(Inhalt(RegistryStorePath()).find("[HKEY_CURRENT_USER\\Software\\QVR\\Bauphysik\\MRU\\Neu\\Tiefer]\n"),
              std::string::npos)
        << "a new key is stored at once, in the case of the keys above it";

    EXPECT_EQ(RegCloseKey(h), ERROR_SUCCESS);
    // The handle's value is still at hand after closing, so a second close and a query must both
    // recognise it as closed.
    EXPECT_EQ(RegCloseKey(h), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegQueryValueEx(h, "File0", nullptr, nullptr, nullptr, &n), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCloseKey(HKEY_CURRENT_USER), ERROR_SUCCESS);
    RegCloseKey(lesen);
    RegCloseKey(mru);
}

TEST_F(Registry, ChangesOfAnotherProcessAreSeenAndNoneIsLost)
{
    HKEY h = Anlegen("Software\\QVR\\Bauphysik\\DIRECTORY");
    Setzen(h, "Daten1", REG_SZ, B("alt\0"));
    // This reading comes before the other process starts, so the store has been read here once and
    // "neu" must come from noticing a later change.
    ASSERT_EQ(Lesen(HKEY_CURRENT_USER, "Software\\QVR\\Bauphysik\\DIRECTORY", "Daten1").second, B("alt\0"));

    // Both processes write at the same time; each write must keep what the other wrote.
    const pid_t pid = ::fork();
    // InNeuemProzess() would wait for the child to end; here the parent has to go on writing
    // meanwhile.
    if (pid == 0) {
        ::setenv("REGISTRY_ZWEITER_PROZESS", "1", 1);
        ::execl("/proc/self/exe", "registry_test", "--gtest_filter=Registry.ZweiterProzessSchreibt",
                "--gtest_brief=1", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Runs while the child adds Kind0 to Kind39 to the same key. A process that wrote back an
    // outdated copy of the store would drop some of the other's names.
    for (int i = 0; i < 40; ++i) Setzen(h, ("Eltern" + std::to_string(i)).c_str(), REG_DWORD, Dword(i));
    int status = 0;
    ::waitpid(pid, &status, 0);
    // The child has ended by now, so its values must be complete. If it failed, the test stops
    // before looking for them.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // The handle opened before sees the other program's values.
    DWORD n = 0;
    char puffer[8] = {};
    n = sizeof puffer;
    EXPECT_EQ(RegQueryValueEx(h, "Daten1", nullptr, nullptr, reinterpret_cast<BYTE*>(puffer), &n), ERROR_SUCCESS);
    EXPECT_STREQ(puffer, "neu");
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(Lesen(HKEY_CURRENT_USER, "Software\\QVR\\Bauphysik\\DIRECTORY", ("Eltern" + std::to_string(i)).c_str()).second, Dword(i));
        EXPECT_EQ(Lesen(HKEY_CURRENT_USER, "Software\\QVR\\Bauphysik\\DIRECTORY", ("Kind" + std::to_string(i)).c_str()).second, Dword(i));
    }
    RegCloseKey(h);
}

TEST_F(Registry, ZweiterProzessSchreibt)
{
    if (!ZweiterProzess()) GTEST_SKIP() << "runs in the process the test above starts";
    HKEY h = Anlegen("Software\\QVR\\Bauphysik\\DIRECTORY");
    for (int i = 0; i < 40; ++i) Setzen(h, ("Kind" + std::to_string(i)).c_str(), REG_DWORD, Dword(i));
    // Replaces the parent's "alt". The parent does not write this name after the fork, so the
    // result does not depend on timing.
    Setzen(h, "Daten1", REG_SZ, B("neu\0"));
    RegCloseKey(h);
}

TEST_F(Registry, AFailedWriteLeavesTheOldFileAndTheOldValue)
{
    HKEY h = Anlegen("Software\\QVR\\Kalorium\\EXTRAS");
    Setzen(h, "Pellora", REG_SZ, B("0\0"));
    // Serves twice: its length becomes the size limit, its content is what the file must still
    // hold afterwards.
    const std::string vorher = Inhalt(RegistryStorePath());

    // The file may not grow past its size: the new store cannot be written completely.
    rlimit alt {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &alt), 0);
    // Writing past the limit raises SIGXFSZ, which ends a process by default. With the signal
    // ignored the write fails with an error instead, and the store can report it.
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit eng = alt;
    // Only the soft limit is lowered, so it can be raised again without privileges. A store with
    // 500 letters in place of a single 0 cannot fit.
    eng.rlim_cur = vorher.size();
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &eng), 0);
    // 500 letters and the zero behind c_str() make up the 501 bytes passed below.
    const std::string lang(500, 'x');
    const LONG r = RegSetValueEx(h, "Pellora", 0, REG_SZ, reinterpret_cast<const BYTE*>(lang.c_str()), 501);
    ::setrlimit(RLIMIT_FSIZE, &alt);
    std::signal(SIGXFSZ, signal);

    // Checked after the limit and the signal are restored, so the checks and their output run
    // under normal conditions.
    EXPECT_EQ(r, ERROR_CANTWRITE);
    EXPECT_EQ(Inhalt(RegistryStorePath()), vorher);
    EXPECT_EQ(Lesen(HKEY_CURRENT_USER, "Software\\QVR\\Kalorium\\EXTRAS", "Pellora").second, B("0\0"));
    for (const auto& e : std::filesystem::directory_iterator(ordner->pfad + "/hitzewacht"))
        EXPECT_NE(e.path().filename().string().rfind(".registry", 0), 0u) << "temporary file left: " << e.path();
    RegCloseKey(h);
}

TEST_F(Registry, AForeignOrNewerFileIsNeverReplaced)
{
    const std::string foreign[] = {
        "[Einstellungen]\nStatuszeile=1\n",
        "Hitzewacht registry, format 2\n\n[HKEY_CURRENT_USER\\Software]\n\"A\"=future:1\n",
    };
    for (const auto& inhalt : foreign) {
        ::mkdir((ordner->pfad + "/hitzewacht").c_str(), 0700);
        // Put there behind the store's back. The error of the mkdir above is ignored, since the
        // folder may exist from an earlier round or test.
        Schreiben(RegistryStorePath(), inhalt);
        HKEY h = nullptr;
        // Opening for reading gives ERROR_CANTREAD, while calls that would change the store give
        // ERROR_CANTWRITE.
        EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software", 0, KEY_READ, &h), ERROR_CANTREAD);
        EXPECT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\QVR", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &h, nullptr),
                  ERROR_CANTWRITE);
        const BYTE eins[] = "1";
        // A root takes values directly, without a key being opened first.
        EXPECT_EQ(RegSetValueEx(HKEY_CURRENT_USER, "Wert", 0, REG_SZ, eins, 2), ERROR_CANTWRITE);
        EXPECT_EQ(Inhalt(RegistryStorePath()), inhalt);
        EXPECT_NE(RegistryStoreFehler().find(RegistryStorePath() + ":1: "), std::string::npos) << RegistryStoreFehler();
    }
}

TEST_F(Registry, LinesNotUnderstoodAndCommentsStayInTheFile)
{
    ::mkdir((ordner->pfad + "/hitzewacht").c_str(), 0700);
    // "Top" has two digits where the store writes eight, "Width" lacks its closing quote, and
    // HKEY_USERS is not accepted as a root. The line ends are those of a Windows editor.
    Schreiben(RegistryStorePath(), "Hitzewacht registry, format 1\r\n"
                                   "; von Hand\r\n"
                                   "[HKEY_CURRENT_USER\\Software\\QVR\\Bauphysik\\START]\r\n"
                                   "\"Left\"=dword:00000010\r\n"
                                   "\"Top\"=dword:12\r\n"
                                   "\"Width\"=\"800\r\n"
                                   "[HKEY_USERS\\Software]\r\n"
                                   "\"Left\"=dword:00000020\r\n");
    EXPECT_EQ(Lesen(HKEY_CURRENT_USER, "Software\\QVR\\Bauphysik\\START", "Left").second, Dword(16))
        << "a value below a key not understood is not this key's";
    EXPECT_EQ(Lesen(HKEY_CURRENT_USER, "Software\\QVR\\Bauphysik\\START", "Top").second, "query 2");
    EXPECT_EQ(RegistryStoreFehler(), RegistryStorePath() + ":5: not understood: \"Top\"=dword:12");

    HKEY h = Anlegen("Software\\QVR\\Bauphysik\\START");
    Setzen(h, "Height", REG_DWORD, Dword(600));
    RegCloseKey(h);
    // Line ends become \n, an empty line precedes the key, and Height stands before Left although
    // it was added later; 600 is 258 in hex. The second Left stays below its own key line, so it
    // cannot slip into START.
    EXPECT_EQ(Inhalt(RegistryStorePath()), "Hitzewacht registry, format 1\n"
                                           "; von Hand\n"
                                           "\n"
                                           "[HKEY_CURRENT_USER\\Software\\QVR\\Bauphysik\\START]\n"
                                           "\"Height\"=dword:00000258\n"
                                           "\"Left\"=dword:00000010\n"
                                           "\"Top\"=dword:12\n"
                                           "\"Width\"=\"800\n"
                                           "[HKEY_USERS\\Software]\n"
                                           "\"Left\"=dword:00000020\n");
}

} // namespace
