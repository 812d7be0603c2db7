#include "win/Profile.h"
#include "win/Profilwert.h"

#include "win/FileHelpers.h"

#include "support/TestDateien.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <iterator>
#include <string_view>
#include <vector>

#include <sys/stat.h>

namespace {

// Windows-made file with a comment, odd spacing, quotes, LF and CRLF line ends, a blank
// line and a second section of the first one's name.
const std::string Vorlage =
    "; Einstellungen von Hand\r\n"
    "[Einstellungen]\r\n"
    "Statuszeile=1\r\n"
    "  Symbolleiste = 0  \n"
    "Pfad=\"C:\\Daten\"\n"
    "Leer=\n"
    "Text= 'x y' \n"
    "Zahl=  -12abc\n"
    "Hex=0x1F\n"
    "\n"
    "[Speichern]\n"
    "Auto=1\n"
    "[einstellungen]\n"
    "Doppelt=2\n";

class Profile : public ::testing::Test {
protected:
    void SetUp() override
    {
        datei = ordner.Datei("bauphys.ini");
        Schreiben(datei, Vorlage);
    }
    TTempOrdner ordner;
    std::string datei;
};

struct Lesefall {
    const char* section;
    const char* key;
    const char* def;
    DWORD size;
    const char* text;
    DWORD ergebnis;
};

TEST_F(Profile, ReadsValuesAsWindowsDoes)
{
    const Lesefall faelle[] = {
        {"Einstellungen", "Statuszeile", "x", 9, "1", 1},
        {"EINSTELLUNGEN", "statuszeile", "x", 9, "1", 1},  // names ignore case
        {"Einstellungen", "Symbolleiste", "x", 9, "0", 1}, // blanks around key and value
        {"Einstellungen", "Pfad", "", 64, "C:\\Daten", 8}, // enclosing quotes go
        {"Einstellungen", "Text", "", 64, "x y", 3},
        {"Einstellungen", "Leer", "abc", 9, "", 0},        // an empty value is a value
        {"Einstellungen", "Fehlt", "abc  ", 9, "abc", 3},  // default without trailing blanks
        {"Einstellungen", "Fehlt", nullptr, 9, "", 0},
        {"Keine", "Statuszeile", "0,0,0,", 69, "0,0,0,", 6},
        {"Einstellungen", "Doppelt", "-", 9, "-", 1},      // the first section of a name decides
        {"Einstellungen", "Pfad", "", 4, "C:\\", 3},       // cut to size-1
        {"Einstellungen", "Fehlt", "abcdef", 4, "abc", 3},
        {"Einstellungen", "Pfad", "", 1, "", 0},
    };
    for (const auto& f : faelle) {
        char buf[128];
        std::memset(buf, 'x', sizeof buf);
        const DWORD n = GetPrivateProfileString(f.section, f.key, f.def, buf, f.size, datei.c_str());
        EXPECT_EQ(n, f.ergebnis) << f.section << "/" << f.key << " size " << f.size;
        EXPECT_STREQ(buf, f.text) << f.section << "/" << f.key << " size " << f.size;
    }

    char buf[16] = "unberuehrt";
    EXPECT_EQ(GetPrivateProfileString("Einstellungen", "Pfad", "", buf, 0, datei.c_str()), 0u);
    EXPECT_STREQ(buf, "unberuehrt");
    EXPECT_EQ(GetPrivateProfileString("A", "b", "Vorgabe", buf, sizeof buf, ordner.Datei("fehlt.ini").c_str()), 7u);
    EXPECT_STREQ(buf, "Vorgabe");
}

TEST_F(Profile, ReadsNumbers)
{
    const char* f = datei.c_str();
    EXPECT_EQ(GetPrivateProfileInt("Einstellungen", "Statuszeile", 9, f), 1u);
    EXPECT_EQ(static_cast<int>(GetPrivateProfileInt("Einstellungen", "Zahl", 9, f)), -12); // digits up to the letters
    EXPECT_EQ(GetPrivateProfileInt("Einstellungen", "Hex", 9, f), 31u);
    EXPECT_EQ(GetPrivateProfileInt("Einstellungen", "Text", 9, f), 0u);  // no digits
    EXPECT_EQ(GetPrivateProfileInt("Einstellungen", "Leer", 7, f), 7u);  // empty gives the default
    EXPECT_EQ(static_cast<int>(GetPrivateProfileInt("Einstellungen", "Fehlt", -5, f)), -5);
    EXPECT_EQ(GetPrivateProfileInt("Speichern", "Auto", 5, ordner.Datei("fehlt.ini").c_str()), 5u);
}

std::string Liste(const char* buf, DWORD n) { return std::string(buf, n + 1); }
// A literal with its embedded NULs.
template <size_t N> std::string Bytes(const char (&s)[N]) { return std::string(s, N - 1); }

TEST_F(Profile, ListsSectionsKeysAndLines)
{
    char buf[256];
    DWORD n = GetPrivateProfileSectionNames(buf, sizeof buf, datei.c_str());
    EXPECT_EQ(Liste(buf, n), Bytes("Einstellungen\0Speichern\0einstellungen\0\0"));

    n = GetPrivateProfileString("speichern", nullptr, "", buf, sizeof buf, datei.c_str());
    EXPECT_EQ(Liste(buf, n), Bytes("Auto\0\0"));

    n = GetPrivateProfileSection("Einstellungen", buf, sizeof buf, datei.c_str());
    EXPECT_EQ(Liste(buf, n), Bytes("Statuszeile=1\0Symbolleiste=0\0Pfad=\"C:\\Daten\"\0Leer=\0"
                                         "Text='x y'\0Zahl=-12abc\0Hex=0x1F\0\0"));

    // A list that does not fit is cut and closed by two NULs; the result is size-2.
    n = GetPrivateProfileSectionNames(buf, 10, datei.c_str());
    EXPECT_EQ(n, 8u);
    EXPECT_EQ(std::string(buf, 10), Bytes("Einstell\0\0"));
    n = GetPrivateProfileSectionNames(buf, 16, datei.c_str());
    EXPECT_EQ(n, 14u);
    EXPECT_EQ(std::string(buf, 16), Bytes("Einstellungen\0\0") + '\0');

    // No section: an empty list (or the default), still double-terminated.
    n = GetPrivateProfileString("Keine", nullptr, "", buf, sizeof buf, datei.c_str());
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(std::string(buf, 2), Bytes("\0\0"));
    n = GetPrivateProfileSectionNames(buf, sizeof buf, ordner.Datei("fehlt.ini").c_str());
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(std::string(buf, 2), Bytes("\0\0"));
}

TEST_F(Profile, WritesNewFileSectionsAndKeysWithCrlf)
{
    const std::string neu = ordner.Datei("neu.ini");
    const char* f = neu.c_str();
    EXPECT_TRUE(WritePrivateProfileString("Einstellungen", "Statuszeile", "1", f));
    EXPECT_EQ(Inhalt(neu), "[Einstellungen]\r\nStatuszeile=1\r\n");
    EXPECT_TRUE(WritePrivateProfileString("Speichern", "Auto", "0", f));
    EXPECT_TRUE(WritePrivateProfileString("einstellungen", "STATUSZEILE", "0", f)); // keeps the file's spelling
    EXPECT_TRUE(WritePrivateProfileString("Einstellungen", "DezimalstelleQP", "", f));
    EXPECT_EQ(Inhalt(neu), "[Einstellungen]\r\nStatuszeile=0\r\nDezimalstelleQP=\r\n[Speichern]\r\nAuto=0\r\n");

    // Windows-1252 names fold their case too.
    EXPECT_TRUE(WritePrivateProfileString("\xC4nderungen", "Gr\xD6\xDF" "e", "1", f));
    char buf[8];
    EXPECT_EQ(GetPrivateProfileString("\xE4nderungen", "gr\xF6\xDF" "e", "", buf, sizeof buf, f), 1u);
    EXPECT_EQ(GetPrivateProfileInt("\xE4NDERUNGEN", "GR\xD6\xDF" "E", 0, f), 1u);
}

TEST_F(Profile, ChangesAFileInPlaceKeepingItsOtherLines)
{
    const char* f = datei.c_str();
    EXPECT_TRUE(WritePrivateProfileString("Einstellungen", "Neu", "5", f));
    EXPECT_TRUE(WritePrivateProfileString("Einstellungen", "Symbolleiste", "1", f));
    EXPECT_TRUE(WritePrivateProfileString("Einstellungen", "Leer", nullptr, f)); // null value deletes the key
    EXPECT_TRUE(WritePrivateProfileString("einstellungen", "doppelt", nullptr, f)); // in every section of the name
    EXPECT_EQ(Inhalt(datei),
              "; Einstellungen von Hand\r\n"
              "[Einstellungen]\r\n"
              "Statuszeile=1\r\n"
              "Symbolleiste=1\r\n"
              "Pfad=\"C:\\Daten\"\r\n"
              "Text= 'x y' \r\n"
              "Zahl=  -12abc\r\n"
              "Hex=0x1F\r\n"
              "Neu=5\r\n" // after the section's last line, before the blank one
              "\r\n"
              "[Speichern]\r\n"
              "Auto=1\r\n"
              "[einstellungen]\r\n");

    EXPECT_TRUE(WritePrivateProfileString("EINSTELLUNGEN", nullptr, nullptr, f)); // null key deletes the section
    EXPECT_EQ(Inhalt(datei), "; Einstellungen von Hand\r\n[Speichern]\r\nAuto=1\r\n");
}

TEST_F(Profile, DeletingNothingChangesNothingAndFailuresLoseNothing)
{
    const char* f = datei.c_str();
    EXPECT_TRUE(WritePrivateProfileString("Einstellungen", "Fehlt", nullptr, f));
    EXPECT_TRUE(WritePrivateProfileString("Keine", nullptr, nullptr, f));
    EXPECT_EQ(Inhalt(datei), Vorlage);
    const std::string fehlt = ordner.Datei("fehlt.ini");
    EXPECT_TRUE(WritePrivateProfileString("A", nullptr, nullptr, fehlt.c_str()));
    EXPECT_FALSE(FileExists(fehlt));

    EXPECT_FALSE(WritePrivateProfileString("A", "b", "c", ordner.Datei("kein/ordner.ini").c_str()));
    EXPECT_FALSE(WritePrivateProfileString(nullptr, "b", "c", f));
    // A path that cannot be read as a file is never replaced.
    const std::string verzeichnis = ordner.Datei("ordner.ini");
    ::mkdir(verzeichnis.c_str(), 0755);
    EXPECT_FALSE(WritePrivateProfileString("A", "b", "c", verzeichnis.c_str()));
    struct stat s {};
    EXPECT_EQ(::stat(verzeichnis.c_str(), &s), 0);
    EXPECT_TRUE(S_ISDIR(s.st_mode));
    EXPECT_EQ(Inhalt(datei), Vorlage);
}

} // namespace

namespace {

// Held in memory, a run of reads and writes gives what the functions give key by key, and
// one save writes the bytes the single writes would have left.
TEST_F(Profile, AHeldFileReadsAndWritesAsTheFunctionsDo)
{
    const std::string einzeln = ordner.Datei("einzeln.ini");
    Schreiben(einzeln, Vorlage);
    TProfilPuffer puffer(datei);
    struct
    {
        const char *sektion, *key, *wert;
    } const schritte[] = {{"Einstellungen", "statuszeile", "0"}, {"EINSTELLUNGEN", "Neu", "a=b"},
                          {"Speichern", "Auto", ""},              {"Neue Sektion", "x", " y"},
                          {"einstellungen", "Doppelt", "3"},      {"Neue Sektion", "z", "\"q\""},
                          // keys that read back as other lines, a new section between others
                          {"Speichern", "[Kopf", "1"},            {"Speichern", "Auto", "2"},
                          {"Speichern", ";kommentar", "3"},       {"Speichern", "a=b", "4"},
                          {"Neue Sektion", "x", "5"},             {" Dritte ", "k", "6"},
                          {"Einstellungen", "Hex", "7"},          {"dritte", "K", "8"},
                          {"[Kopf", "k", "9"},                    {"Speichern", "Neu", "10"}};
    for (const auto& s : schritte) {
        ASSERT_TRUE(puffer.WriteString(s.sektion, s.key, s.wert));
        ASSERT_TRUE(WritePrivateProfileString(s.sektion, s.key, s.wert, einzeln.c_str()));
        for (const auto& l : schritte) {
            char a[64], b[64];
            EXPECT_EQ(puffer.GetString(l.sektion, l.key, "def ", a, sizeof a),
                      GetPrivateProfileString(l.sektion, l.key, "def ", b, sizeof b, einzeln.c_str()));
            EXPECT_STREQ(a, b) << l.key;
        }
    }
    // Nothing reaches the file before the save.
    EXPECT_EQ(Inhalt(datei), Vorlage);
    EXPECT_TRUE(puffer.Geaendert());
    ASSERT_TRUE(puffer.Speichern());
    EXPECT_EQ(Inhalt(datei), Inhalt(einzeln));
    // A file that cannot be read takes no writes; a missing one is made by the save.
    TProfilPuffer ordnerPuffer(ordner.pfad);
    EXPECT_FALSE(ordnerPuffer.WriteString("a", "b", "c"));
    const std::string neu = ordner.Datei("neu.ini");
    TProfilPuffer neuPuffer(neu);
    ASSERT_TRUE(neuPuffer.WriteString("a", "b", "c"));
    ASSERT_TRUE(neuPuffer.Speichern());
    EXPECT_EQ(Inhalt(neu), "[a]\r\nb=c\r\n");
}

// Sections replaced and removed in memory, between single keys, read and save as
// WritePrivateProfileSection leaves the file; a missing file that only loses sections is
// not made.
TEST_F(Profile, AHeldFileReplacesSectionsAsTheFunctionDoes)
{
    const std::string einzeln = ordner.Datei("einzeln.ini");
    Schreiben(einzeln, Vorlage);
    TProfilPuffer puffer(datei);
    struct
    {
        const char *sektion, *key; // no key: the section's lines are `wert`
        std::string wert;
        bool entfernen = false;
    } const schritte[] = {
        {"einstellungen", nullptr, std::string("a=1\0b=2\0\0", 9)}, // the first of two, the second goes
        {"Einstellungen", "a", "3"},
        {"Einstellungen", "c", "4"},
        {"Neu", nullptr, std::string("x=5\0\0", 5)},
        {"Speichern", nullptr, "", true},
        {"Speichern", nullptr, "", true}, // nothing left to remove
        {"Speichern", "Auto", "6"},
        {" neu ", nullptr, std::string("y=7\0 z = 8 \0\0", 13)},
        {"Neu", "y", "9"},
    };
    const char* lesen[][2] = {{"Einstellungen", "a"}, {"Einstellungen", "b"}, {"Einstellungen", "c"},
                              {"Einstellungen", "Doppelt"}, {"Neu", "x"}, {"Neu", "y"}, {"Neu", "z"},
                              {"Speichern", "Auto"}};
    for (const auto& s : schritte) {
        if (s.key) {
            ASSERT_TRUE(puffer.WriteString(s.sektion, s.key, s.wert.c_str()));
            ASSERT_TRUE(WritePrivateProfileString(s.sektion, s.key, s.wert.c_str(), einzeln.c_str()));
        } else {
            const char* zeilen = s.entfernen ? nullptr : s.wert.c_str();
            ASSERT_TRUE(puffer.WriteSection(s.sektion, zeilen));
            ASSERT_TRUE(WritePrivateProfileSection(s.sektion, zeilen, einzeln.c_str()));
        }
        for (const auto& l : lesen) {
            char a[64], b[64];
            EXPECT_EQ(puffer.GetString(l[0], l[1], "def", a, sizeof a),
                      GetPrivateProfileString(l[0], l[1], "def", b, sizeof b, einzeln.c_str()));
            EXPECT_STREQ(a, b) << l[0] << " / " << l[1];
        }
        for (const char* sektion : {"Einstellungen", "Neu", "Speichern"}) {
            char b[256];
            const DWORD n = GetPrivateProfileSection(sektion, b, sizeof b, einzeln.c_str());
            std::vector<std::string> erwartet;
            for (const char* p = b; p < b + n && *p; p += std::strlen(p) + 1) erwartet.emplace_back(p);
            EXPECT_EQ(puffer.Section(sektion), erwartet) << sektion;
        }
    }
    EXPECT_EQ(Inhalt(datei), Vorlage);
    ASSERT_TRUE(puffer.Speichern());
    EXPECT_EQ(Inhalt(datei), Inhalt(einzeln));

    const std::string fehlt = ordner.Datei("fehlt.ini");
    TProfilPuffer leer(fehlt);
    ASSERT_TRUE(leer.WriteSection("a", nullptr));
    EXPECT_FALSE(leer.Geaendert());
    ASSERT_TRUE(leer.Speichern());
    EXPECT_FALSE(FileExists(fehlt));
    TProfilPuffer ordnerPuffer(ordner.pfad);
    EXPECT_FALSE(ordnerPuffer.WriteSection("a", "b=c\0"));
}

} // namespace

// A value written in its line form reads back as it was, a line break as a blank, and never
// becomes a key or a section of its own.
TEST_F(Profile, AValueInItsLineFormReadsBackAsItWas)
{
    const struct {
        const char* wert;
        const char* gelesen;
    } faelle[] = {
        {"", ""},
        {"1965 ", "1965 "},
        {" Anbau", " Anbau"},
        {"\"zitiert\"", "\"zitiert\""},
        {"'x'", "'x'"},
        {"\"", "\""},
        {"a\r\n[Speichern]\nAuto=0", "a  [Speichern] Auto=0"},
        {"[Speichern]", "[Speichern]"},
        {"; kein Kommentar", "; kein Kommentar"},
    };
    for (const auto& c : faelle) {
        ASSERT_TRUE(WritePrivateProfileString("Neu", "Wert", ProfilWert(c.wert).c_str(), datei.c_str()));
        char buf[64];
        GetPrivateProfileString("Neu", "Wert", "-", buf, sizeof buf, datei.c_str());
        EXPECT_STREQ(buf, c.gelesen) << c.wert;
        EXPECT_EQ(GetPrivateProfileInt("Speichern", "Auto", 9, datei.c_str()), 1u) << c.wert;
    }
}

namespace {

// A view of the bytes finds every key as the held file does: its first section of a name,
// its first key of a name, blanks, quotes, comments, keys before any section, carriage
// returns, NULs and letters of either case, over the sample and over made-up files.
TEST(ProfilAnsicht, FindsEveryKeyAsTheHeldFileDoes)
{
    const char* sektionen[] = {"Einstellungen", "einstellungen", " Speichern ", "[Kopf", "\xC4nderungen", "", "a", "A b"};
    const char* keys[] = {"Statuszeile", "SYMBOLLEISTE", "Pfad", "Leer", "Text", "Doppelt", "Auto", "a",
                          "b",           " a ",          "",     ";c",   "a=b",  "gr\xF6\xDF" "e", "A b"};
    const auto vergleichen = [&](const std::string& bytes) {
        const TProfilPuffer puffer("nie.ini", bytes);
        TProfilAnsicht ansicht(bytes);
        // A second view asked the same names as made once, whose texts stay: it keeps the
        // section asked for last by its text.
        TProfilAnsicht gemacht(bytes);
        std::deque<std::string> texte;
        const std::string* letzte = nullptr;
        std::string zeigen; // the bytes as the failure shows them
        for (char c : bytes) zeigen += c == '\0' ? std::string("\\0") : c == '\r' ? std::string("\\r") : std::string(1, c);
        const auto finden = [&](const std::string& s, const std::string& k) {
            // The held file takes names as C strings.
            if (s.find('\0') != std::string::npos || k.find('\0') != std::string::npos) return;
            std::string erwartet;
            std::string_view wert;
            const bool da = puffer.Finden(s.c_str(), k.c_str(), erwartet);
            ASSERT_EQ(ansicht.Finden(s, k, wert), da) << s << " / " << k << " in " << zeigen;
            if (da) EXPECT_EQ(wert, erwartet) << s << " / " << k << " in " << zeigen;
            if (!letzte || *letzte != s) letzte = &texte.emplace_back(s);
            const TProfilAnsicht::TName sektion = TProfilAnsicht::Name(*letzte);
            texte.push_back(k);
            ASSERT_EQ(gemacht.Finden(sektion, TProfilAnsicht::Name(texte.back()), wert), da) << s << " / " << k;
            if (da) {
                EXPECT_EQ(wert, erwartet) << s << " / " << k << " in " << zeigen;
            }
        };
        // The names of the file's own lines in their order, then the list's.
        std::string sektion;
        for (size_t a = 0; a < bytes.size();) {
            const size_t e = std::min(bytes.find('\n', a), bytes.size());
            const std::string zeile = bytes.substr(a, e - a);
            a = e + 1;
            if (zeile.size() > 1 && zeile[0] == '[') sektion = zeile.substr(1, zeile.find(']') - 1);
            else if (zeile.find('=') != std::string::npos) finden(sektion, zeile.substr(0, zeile.find('=')));
        }
        for (const char* s : sektionen)
            for (const char* k : keys) finden(s, k);
    };
    vergleichen(Vorlage);
    vergleichen("");
    vergleichen("a=1\n[a]\r\r\na = \"x\" \n A=2\n[A]\nb=3\n[ a b ]\na b='q'\n;[Kopf]\n[Kopf\nb=\"\n\xE4nderungen");
    const std::string teile[] = {"[", "]",  "=",  ";",     " ",        "\t",             "\r",  "\n",  "\r\n", "a", "A",
                                 "b", "\"", "'",  "a=",    "[a]\n",    "[A b]\n",         "\xC4", "\xE4", {"\0", 1}};
    unsigned zufall = 12345;
    for (int fall = 0; fall < 300; ++fall) {
        std::string bytes;
        for (int n = 0; n < 60; ++n) {
            zufall = zufall * 1103515245u + 12345u;
            const size_t i = (zufall >> 16) % std::size(teile);
            bytes += teile[i];
        }
        vergleichen(bytes);
    }
}

} // namespace
