/*
 * Checks how string tables are parsed from resource scripts, installed, and read back through
 * LoadString and LoadStringText. The earlier tests parse into local tables and compare ids, texts
 * and error messages; the later ones install a table for the program or for a named module and
 * look texts up there. Installed tables outlive the test that set them, so every test that reads
 * one installs its own first. Scripts are written in UTF-8, while the expected texts hold one byte
 * per character, such as \xFC for ü.
 */
#include "win/StringTable.h"

#include "support/TestDateien.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The raw literal hands escapes such as \n, \x84 and \101 to the parser as typed. Ids come as
// macros, sums and hex: IDS_INFO is 7000 + 4 = 7004, IDS_BASIS + 20 - 1 is 7019, and 0x10 is 16.
const char* const Skript = R"rc(// Ressourcen des Rechenprogramms
#include "resource.h"
#define IDS_BASIS 7000
#define IDS_INFO (IDS_BASIS + 4)

IDD_SPLASH DIALOG 0, 0, 100, 40
STYLE DS_MODALFRAME
BEGIN
    LTEXT "STRINGTABLE im Dialog zählt nicht", -1, 4, 4, 90, 8
END

STRINGTABLE DISCARDABLE
BEGIN
    IDS_INFO,   "Info"
    7182        "unbenannt"
    7617, "Das Projektbauteil ""%s"" muss vom Typ ""Erdberührtes Bauteil"" sein!"
    /* Zeilenumbrüche und Bytes */
    7625, "Probleme mit Windows-Resourcen\nBitte schließen\tSie \\ \x84"
END

STRINGTABLE
{
    0x10, L"hex"
    IDS_BASIS + 20 - 1, "Summe"
    9523, "Sonstige \101\042"
}
)rc";

TEST(StringTable, ReadsEntriesOfEveryStringtableBlockOnly)
{
    TStringTable t;
    std::string fehler;
    ASSERT_TRUE(t.Parse(Skript, &fehler)) << fehler;
    // Four entries in the first block and three in the second; the dialog's quoted STRINGTABLE
    // adds none.
    EXPECT_EQ(t.Anzahl(), 7u);
    // A literal is split after \xDF because the following "e" is a hex digit and would be read as
    // part of the escape. Octal \101 and \042 in the script become A and a double quote.
    const struct {
        UINT id;
        const char* text;
    } erwartet[] = {
        {7004, "Info"},
        {7182, "unbenannt"},
        {7617, "Das Projektbauteil \"%s\" muss vom Typ \"Erdber\xFChrtes Bauteil\" sein!"},
        {7625, "Probleme mit Windows-Resourcen\nBitte schlie\xDF" "en\tSie \\ \x84"},
        {16, "hex"},
        {7019, "Summe"},
        {9523, "Sonstige A\""},
    };
    for (const auto& e : erwartet) {
        // Finden yields null for an absent id, so the test stops here before the next line
        // dereferences it.
        ASSERT_TRUE(t.Finden(e.id)) << e.id;
        EXPECT_EQ(*t.Finden(e.id), e.text) << e.id;
    }
}

TEST(StringTable, ReportsScriptErrorsWithTheirLine)
{
    const struct {
        const char* skript;
        const char* meldung;
    } faelle[] = {
        {"STRINGTABLE\nBEGIN\n 1, \"offen\nEND\n", "line 3: unterminated string"},
        {"STRINGTABLE\nBEGIN\n IDS_X, \"a\"\nEND\n", "line 3: unknown id IDS_X"},
        {"STRINGTABLE\nBEGIN\n 5, \"a\"\n 5, \"b\"\nEND\n", "line 4: string id 5 given twice"},
        {"STRINGTABLE\nBEGIN\n 70000, \"a\"\nEND\n", "line 3: string id 70000 out of range"},
        {"STRINGTABLE\nBEGIN\n 1, \"a\"\n", "STRINGTABLE without END"},
        {"STRINGTABLE\nBEGIN\n 1, 2\nEND\n", "line 3: expected the text of string 1"},
        {"STRINGTABLE DISCARDABLE\n", "STRINGTABLE without BEGIN"},
    };
    for (const auto& f : faelle) {
        TStringTable t;
        std::string fehler;
        EXPECT_FALSE(t.Parse(f.skript, &fehler)) << f.skript;
        // Only the listed part has to occur in the message, which may carry more text around it.
        EXPECT_NE(fehler.find(f.meldung), std::string::npos) << fehler;
    }
    TStringTable t;
    EXPECT_FALSE(t.Parse("STRINGTABLE BEGIN 5, \"a\" 5, \"b\" END"));
    ASSERT_TRUE(t.Finden(5));
    EXPECT_EQ(*t.Finden(5), "a"); // entries before the error stay, the first text wins
}

TEST(StringTable, LoadStringCutsToTheBufferAndGivesEmptyForMissingNumbers)
{
    ASSERT_TRUE(SetProgramStringTableText(Skript));
    char buf[32];
    // The result counts characters without the terminating zero: "unbenannt" gives 9.
    EXPECT_EQ(LoadString(nullptr, 7182, buf, sizeof buf), 9);
    EXPECT_STREQ(buf, "unbenannt");
    // The size includes the terminator, so 5 leaves room for four characters and 1 for none.
    EXPECT_EQ(LoadString(nullptr, 7182, buf, 5), 4);
    EXPECT_STREQ(buf, "unbe");
    EXPECT_EQ(LoadString(nullptr, 7182, buf, 1), 0);
    EXPECT_STREQ(buf, "");
    // The old content shows whether the call writes: a missing id empties the buffer, while size 0
    // further down leaves "alt" untouched.
    std::strcpy(buf, "alt");
    EXPECT_EQ(LoadString(nullptr, 7999, buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "");
    std::strcpy(buf, "alt");
    EXPECT_EQ(LoadString(nullptr, 7182, buf, 0), 0);
    EXPECT_STREQ(buf, "alt");
    EXPECT_EQ(LoadString(nullptr, 7182, nullptr, 10), 0);

    EXPECT_EQ(LoadStringText(7004), "Info");
    EXPECT_EQ(LoadStringText(7999), "");
}

TEST(StringTable, AFailedInstallKeepsTheTableInForce)
{
    ASSERT_TRUE(SetProgramStringTableText("STRINGTABLE { 7182, \"unbenannt\" }"));
    std::string fehler;
    // The stray 1 has no text, so the script fails after "neu" was read. Parse keeps such early
    // entries in its own table, but an install must not let them replace the table in force.
    EXPECT_FALSE(SetProgramStringTableText("STRINGTABLE { 7182, \"neu\" 1 }", &fehler));
    EXPECT_FALSE(LoadProgramStringTable("/gibt/es/nicht.rc", &fehler));
    EXPECT_NE(fehler.find("/gibt/es/nicht.rc"), std::string::npos);
    EXPECT_EQ(LoadStringText(7182), "unbenannt");

    TTempOrdner ordner;
    const std::string datei = ordner.Datei("test.rc");
    Schreiben(datei, "\xEF\xBB\xBFSTRINGTABLE\r\nBEGIN\r\n  7182, \"Ger\xC3\xA4t\"\r\nEND\r\n"); // BOM and CRLF
    ASSERT_TRUE(LoadProgramStringTable(datei, &fehler)) << fehler;
    // The two UTF-8 bytes C3 A4 arrive as the single byte E4.
    EXPECT_EQ(LoadStringText(7182), "Ger\xE4t");
}

TEST(StringTable, ModuleTablesAreSeparateFromTheProgramTable)
{
    // Both tables use id 115, so a lookup in the wrong one would show the other text.
    ASSERT_TRUE(SetProgramStringTableText("STRINGTABLE { 115, \"Programm\" }"));
    TStringTable eigene;
    ASSERT_TRUE(eigene.Parse("STRINGTABLE { 115, \"Eingabepr\xC3\xBC" "fung\" }"));
    const HINSTANCE modul = SetModuleStringTable("certdesk", eigene);
    char buf[32];
    // "Eingabeprüfung" has 14 characters and would count 15 if the ü were still two UTF-8 bytes.
    EXPECT_EQ(LoadString(modul, 115, buf, sizeof buf), 14);
    EXPECT_STREQ(buf, "Eingabepr\xFC" "fung");
    EXPECT_EQ(LoadStringText(115), "Programm");
    EXPECT_EQ(SetModuleStringTable("certdesk", TStringTable()), modul); // same handle, new texts
    // An id missing from the module's table does not fall back to the program's "Programm".
    EXPECT_EQ(LoadStringText(modul, 115), "");
    int fremd = 0;
    EXPECT_EQ(LoadString(&fremd, 115, buf, sizeof buf), 0); // unknown handle: no texts
}

// A module's table and the program's table installed from it share their texts: a change
// to one of them, or to the table they were copied from, reaches none of the others.
TEST(StringTable, CopiesShareTheirTextsUntilOneOfThemChanges)
{
    TStringTable quelle;
    ASSERT_TRUE(quelle.Parse("STRINGTABLE { 1, \"eins\"\n 2, \"zwei\" }"));
    const HINSTANCE modul = SetModuleStringTable("geteilt", quelle);
    SetProgramStringTable(quelle);
    // Four tables now hold the same two texts. The changes below go to the copy and then to the
    // source, so both directions are covered.
    TStringTable kopie = quelle;
    kopie.Setzen(1, "anders");
    quelle.Setzen(3, "drei");
    EXPECT_EQ(*kopie.Finden(1), "anders");
    EXPECT_FALSE(kopie.Finden(3));
    EXPECT_EQ(*quelle.Finden(1), "eins");
    EXPECT_EQ(LoadStringText(modul, 1), "eins");
    EXPECT_EQ(LoadStringText(1), "eins");
    EXPECT_EQ(LoadStringText(modul, 3), "");
    // Still two entries, although the source now has three.
    EXPECT_EQ(ProgramStringTable().Anzahl(), 2u);

    // The same rule for a table that was empty when copied, where there are no texts yet to share.
    TStringTable leer;
    const TStringTable auchLeer = leer;
    leer.Setzen(5, "f\xFCnf");
    EXPECT_TRUE(auchLeer.IsEmpty());
    EXPECT_FALSE(auchLeer.Finden(5));
    EXPECT_EQ(leer.Anzahl(), 1u);
}

TEST(StringTable, DatacoresScriptReadsAsATableOfTheTextsTheRecordsLoad)
{
    std::string fehler;
    // Stops the test if the file cannot be loaded; the lookups below would otherwise read whatever
    // table an earlier test left installed.
    ASSERT_TRUE(LoadProgramStringTable(DATACORE_RC, &fehler)) << fehler;
    EXPECT_EQ(LoadStringText(7182), "unbenannt");
    EXPECT_EQ(LoadStringText(7610), "Bereich 1");
    EXPECT_EQ(LoadStringText(7618), "Standardprojekt");
    EXPECT_EQ(LoadStringText(9501), "Heiz\xF6l");
    EXPECT_EQ(LoadStringText(7617), "Das Projektbauteil \"%s\" muss vom Typ \"Erdber\xFChrtes Bauteil\" sein! "
                                    "\xC4ndern Sie den Typ des Bauteils.");
}

} // namespace
