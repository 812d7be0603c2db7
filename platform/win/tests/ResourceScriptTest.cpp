/*
 * Feeds resource script text to the parser and checks the records it leaves in a TResourceScript,
 * or the message with file and line when it refuses. Lesen() wraps the call for scripts held in
 * strings, and the results are then looked up by number or name. Calls with the same
 * TResourceScript add to it, so an id repeated in a later script is an error. Control styles are
 * compared as final bits, after a statement's defaults and its NOT terms. The last test reads the
 * scripts in the resources folder and looks for the image files they name.
 */
#include "win/ResourceScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// IDC_STATIC and IDOK have no #define here: the parser itself has to know them, as -1 and 1.
// IDC_NAME is a sum, so a #define must be evaluated and not just copied. 1101 is both a bitmap's
// id and the text of the control that shows it.
const char* const Skript = R"rc(#define IDD_WAHL 1009
#define IDC_NAME (100 + 1)
#define MENU_HAUPT 100

MENU_HAUPT MENU DISCARDABLE
BEGIN
    POPUP "&Projekt"
    BEGIN
        MENUITEM "&Speichern",              1010
        MENUITEM SEPARATOR
        MENUITEM "&Beenden\tAlt+F4",        24310, GRAYED
        POPUP "&Frühere"
        BEGIN
            MENUITEM "&Alt",                2600, CHECKED
        END
    END
    MENUITEM "&Hilfe", 24380
END

IDD_WAHL DIALOGEX 10, 20, 200, 120, 77
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Bauteil / Fenster einfügen"
FONT 8, "MS Sans Serif", 400, 0, 1
BEGIN
    LTEXT           "&Name:", IDC_STATIC, 5, 7, 40, 8
    EDITTEXT        IDC_NAME, 50, 5, 100, 12, ES_AUTOHSCROLL | NOT WS_BORDER
    AUTORADIOBUTTON "Bauteil", 102, 5, 25, 60, 10, WS_GROUP | WS_TABSTOP
    COMBOBOX        104, 50, 40, 100, 80, CBS_DROPDOWNLIST | WS_VSCROLL
    CONTROL         1101, 105, "STATIC", SS_BITMAP, 160, 5, 32, 32
    CONTROL         "Baum", 106, "SftTree", WS_BORDER, 5, 60, 100, 40, WS_EX_CLIENTEDGE, 12
    DEFPUSHBUTTON   "OK", IDOK, 40, 100, 50, 14
END

1101 BITMAP "bitmaps/splash.png"
1001 ICON "icons/envelo.png"
HAUPT BITMAP "bitmaps/haupt.png"
)rc";

// s is not cleared first, which lets a test read several scripts into one result.
bool Lesen(const std::string& text, TResourceScript& s, std::string* fehler, const std::string& name = "test.rc")
{
    return ParseResourceScript(text.data(), text.size(), name, s, fehler);
}

TEST(ResourceScript, ReadsMenusDialogsAndImages)
{
    TResourceScript s;
    std::string fehler;
    ASSERT_TRUE(Lesen(Skript, s, &fehler)) << fehler;

    const TMenuTemplate* m = s.FindMenu(100);
    ASSERT_NE(m, nullptr);
    // The sizes are asserted before entries are taken by index; otherwise a short list would be
    // read past its end.
    ASSERT_EQ(m->Items.size(), 2u);
    const auto& projekt = m->Items[0];
    EXPECT_TRUE(projekt.Popup);
    EXPECT_EQ(projekt.Text, "&Projekt");
    // The separator and the inner popup count as entries beside the two commands.
    ASSERT_EQ(projekt.Items.size(), 4u);
    EXPECT_EQ(projekt.Items[0].Id, 1010);
    EXPECT_TRUE(projekt.Items[1].Separator);
    EXPECT_EQ(projekt.Items[2].Text, "&Beenden\tAlt+F4");
    EXPECT_TRUE(projekt.Items[2].Grayed);
    // Texts stay in UTF-8 at this stage: ü is the two bytes C3 BC.
    EXPECT_EQ(projekt.Items[3].Text, "&Fr\xC3\xBChere");
    ASSERT_EQ(projekt.Items[3].Items.size(), 1u);
    EXPECT_TRUE(projekt.Items[3].Items[0].Checked);
    EXPECT_EQ(m->Items[1].Id, 24380);

    const TDialogTemplate* d = s.FindDialog(1009);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->Extended);
    EXPECT_EQ(d->X, 10);
    EXPECT_EQ(d->Cx, 200);
    EXPECT_EQ(d->Cy, 120);
    // WS_POPUP 0x80000000, WS_CAPTION 0x00C00000, WS_SYSMENU 0x00080000 and DS_MODALFRAME 0x80
    // combined. The FONT clause adds no bit of its own.
    EXPECT_EQ(d->Style, 0x80C80080u);
    EXPECT_EQ(d->Caption, "Bauteil / Fenster einf\xC3\xBCgen");
    EXPECT_EQ(d->FontFace, "MS Sans Serif");
    EXPECT_EQ(d->FontSize, 8);
    EXPECT_EQ(d->FontWeight, 400);

    // Statement, class, text, id and style with the statement's defaults (WS_CHILD | WS_VISIBLE = 0x50000000).
    const struct {
        const char* statement;
        const char* klasse;
        const char* text;
        int id;
        // For example LTEXT adds WS_GROUP (0x20000) to the two common bits, while EDITTEXT has
        // WS_TABSTOP (0x10000) by default and ES_AUTOHSCROLL (0x80) from the script. CONTROL gets
        // nothing beyond the common bits and what is written.
        DWORD stil;
    } erwartet[] = {
        {"LTEXT", "Static", "&Name:", -1, 0x50020000},
        {"EDITTEXT", "Edit", "", 101, 0x50010080},     // NOT WS_BORDER clears the default border
        {"AUTORADIOBUTTON", "Button", "Bauteil", 102, 0x50030009},
        {"COMBOBOX", "ComboBox", "", 104, 0x50210003}, // CBS_DROPDOWNLIST over the default CBS_SIMPLE
        {"CONTROL", "Static", "#1101", 105, 0x5000000E},
        {"CONTROL", "SftTree", "Baum", 106, 0x50800000},
        {"DEFPUSHBUTTON", "Button", "OK", 1, 0x50010001},
    };
    ASSERT_EQ(d->Controls.size(), std::size(erwartet));
    for (size_t i = 0; i < std::size(erwartet); ++i) {
        const auto& c = d->Controls[i];
        EXPECT_EQ(c.Statement, erwartet[i].statement) << i;
        // "STATIC" in a CONTROL statement comes out as "Static", the same name that LTEXT gives;
        // SftTree stays as written.
        EXPECT_EQ(c.ClassName, erwartet[i].klasse) << i;
        // A number in the place of the text is kept as "#1101", so it can be told from a quoted
        // text.
        EXPECT_EQ(c.Text, erwartet[i].text) << i;
        EXPECT_EQ(c.Id, erwartet[i].id) << i;
        EXPECT_EQ(c.Style, erwartet[i].stil) << i;
    }
    // The two optional values behind the size: WS_EX_CLIENTEDGE is 0x200, and the 12 after it is
    // the help id.
    EXPECT_EQ(d->Controls[5].ExStyle, 0x200u);
    EXPECT_EQ(d->Controls[5].HelpId, 12u);
    EXPECT_EQ(d->Controls[3].Cy, 80);

    ASSERT_NE(s.FindBitmap(1101), nullptr);
    EXPECT_EQ(s.FindBitmap(1101)->File, "bitmaps/splash.png");
    // A text as id looks for a resource that was given by name.
    ASSERT_NE(s.FindBitmap("HAUPT"), nullptr);
    ASSERT_NE(s.FindIcon(1001), nullptr);
    EXPECT_EQ(s.FindIcon(1001)->File, "icons/envelo.png");
    EXPECT_EQ(s.FindDialog(1008), nullptr);
}

std::string Wiederholt(const std::string& teil, int n)
{
    std::string s;
    for (int i = 0; i < n; ++i) s += teil;
    return s;
}

TEST(ResourceScript, AMalformedScriptGivesTheFileTheLineAndWhatIsWrong)
{
    const struct {
        // A std::string and not a literal, because some cases repeat a piece up to 100000 times.
        std::string skript;
        const char* meldung;
    } faelle[] = {
        // Sums beyond 64 bits once overflowed; values now stay within 32 bits.
        {"STRINGTABLE { 7+9223372036854775807 \"a\" }", "test.rc, line 1: number 9223372036854775807 out of range"},
        {"STRINGTABLE { 4294967295+4294967295 \"a\" }", "test.rc, line 1: value out of range"},
        {"#define X 99999999999\n", "test.rc, line 1: number 99999999999 out of range"},
        // Nesting once recursed until the stack overflowed.
        {"STRINGTABLE { " + Wiederholt("(", 40) + "1", "test.rc, line 1: expression nested too deeply"},
        {"STRINGTABLE { " + Wiederholt("-", 100000) + "1 \"a\" }", "test.rc, line 1: expression nested too deeply"},
        {"STRINGTABLE { " + Wiederholt("(", 100000), "test.rc, line 1: expression nested too deeply"},
        {"#define X " + Wiederholt("(", 100000) + "\n", "test.rc, line 1: expression nested too deeply"},
        {"1 MENU {" + Wiederholt(" POPUP \"a\" {", 100000), "test.rc, line 1: menu nested too deeply"},
        {"STRINGTABLE {\n 65536 \"a\" }", "test.rc, line 2: string id 65536 out of range"},
        {"1 DIALOG 0, 0, 10, 10\nBEGIN\n  LTEXT \"a\" 1, 0, 0, 1, 1\nEND", "test.rc, line 3: expected ',', found '1'"},
        {"1 DIALOG 0, 0, 10, 10\nBEGIN\n  KNOPF \"a\", 1, 0, 0, 1, 1\nEND", "test.rc, line 3: dialog 1: unknown control 'KNOPF'"},
        {"1 DIALOG 0, 0, 10, 10\nBEGIN\n  EDITTEXT 70000, 0, 0, 1, 1\nEND", "test.rc, line 3: control id 70000 out of range"},
        {"1 DIALOG 0, 0, 10, 10\nBEGIN\n  EDITTEXT 1, 0, 0, 1, 1\n", "test.rc, line 4: dialog 1 without END"},
        {"1 DIALOG 0, 0, 10, 10\nFARBE 3\nBEGIN\nEND", "test.rc, line 2: dialog 1: unknown option 'FARBE'"},
        {"1 DIALOG 0, 0, 10, 10 {}\n1 DIALOG 0, 0, 10, 10 {}", "test.rc, line 2: dialog 1 given twice"},
        {"1 MENU\nBEGIN\n  MENUITEM \"a\"\nEND", "test.rc, line 4: expected ',', found 'END'"},
        {"1 MENU\nBEGIN\n  ITEM \"a\", 2\nEND", "test.rc, line 3: expected MENUITEM or POPUP, found 'ITEM'"},
        {"1 MENU\nBEGIN\n  MENUITEM \"a\", 2\n", "test.rc, line 4: menu without END"},
        {"2 BITMAP \"\"", "test.rc, line 1: bitmap 2 without a file name"},
        {"2 BITMAP \"a.png\"\n2 BITMAP \"b.png\"", "test.rc, line 2: bitmap 2 given twice"},
        {"2 RCDATA \"a.bin\"", "test.rc, line 1: unknown resource type 'RCDATA' of resource 2"},
        {"99999 BITMAP \"a.png\"", "test.rc, line 1: resource id 99999 out of range"},
        {"\"frei\"", "test.rc, line 1: unexpected a text"},
    };
    for (const auto& f : faelle) {
        // A new result for each case, so the ids of one cannot count as given twice in another.
        TResourceScript s;
        std::string fehler;
        // The script is cut to 60 characters for the output, since some are very long.
        EXPECT_FALSE(Lesen(f.skript, s, &fehler)) << f.skript.substr(0, 60);
        EXPECT_EQ(fehler, f.meldung) << f.skript.substr(0, 60);
    }
}

TEST(ResourceScript, ScriptsOfOneModuleShareTheirIdsAndDefines)
{
    TResourceScript s;
    std::string fehler;
    ASSERT_TRUE(Lesen("STRINGTABLE { 1 \"eins\" }\n1 DIALOG 0,0,1,1 {}", s, &fehler, "a.rc")) << fehler;
    EXPECT_FALSE(Lesen("\n2 DIALOG 0,0,1,1 {}\nSTRINGTABLE { 1 \"nochmal\" }", s, &fehler, "b.rc"));
    EXPECT_EQ(fehler, "b.rc, line 3: string id 1 given twice");
    EXPECT_NE(s.FindDialog(2), nullptr); // what came before the error stays
    // A refused script is not undone, and the text read first keeps its id. A caller who wants all
    // or nothing needs a separate TResourceScript.
    EXPECT_EQ(s.Strings.at(1), "eins");

    // A #define that is no number defines nothing and is no error.
    TResourceScript t;
    // The quoted VERSION must not stop the reading, and N has to work as an id after it.
    ASSERT_TRUE(Lesen("#define VERSION \"1.0\"\n#define N 5\nSTRINGTABLE { N \"f\" }", t, &fehler)) << fehler;
    EXPECT_EQ(t.Strings.at(5), "f");
}

// The operators bind as in C: & before |, + and - before both, each level left to right;
// texts with escapes and doubled quotes beside texts without any.
TEST(ResourceScript, ExpressionsBindAsInCAndTextsDecodeBesidePlainOnes)
{
    // Most cases give another id when grouped wrongly: "10 - 3 - 2" would be 9 from right to left,
    // "4 | 6 & 3" would be 2 if | bound first, and "3 | 1 + 1" would be 4.
    const struct {
        const char* ausdruck;
        UINT id;
    } faelle[] = {
        {"10 - 3 - 2", 5},     {"4 | 6 & 3", 6},        {"5 & 1 | 2", 3},        {"1 + 2 & 2", 2},
        {"3 | 1 + 1", 3},      {"-(2 + 3) + 10", 5},    {"~0xFFFFFF00 & 0xFF", 255}, {"N - 1 - -1", 7},
        {"(1 | 2) + 4", 7},    {"2 - 1 + 3", 4},
    };
    for (const auto& f : faelle) {
        TResourceScript s;
        std::string fehler;
        // The expression stands where the string id belongs, so its value can be seen as a key of
        // Strings.
        const std::string skript = std::string("#define N 7\nSTRINGTABLE { ") + f.ausdruck + ", \"x\" }";
        ASSERT_TRUE(Lesen(skript, s, &fehler)) << f.ausdruck << ": " << fehler;
        // On a failure the message shows the id that was really stored, or 0 when there is none.
        EXPECT_EQ(s.Strings.count(f.id), 1u) << f.ausdruck << " gives " << (s.Strings.empty() ? 0 : s.Strings.begin()->first);
    }

    TResourceScript s;
    std::string fehler;
    // Texts with and without escapes alternate, so that decoding one must not disturb its
    // neighbours.
    ASSERT_TRUE(Lesen("STRINGTABLE {\n 1, \"a\"\n 2, \"b \"\"c\"\" d\"\n 3, \"\"\n 4, \"e\\tf\\x84g\"\n 5, \"h\" }",
                      s, &fehler)) << fehler;
    EXPECT_EQ(s.Strings.at(1), "a");
    EXPECT_EQ(s.Strings.at(2), "b \"c\" d");
    EXPECT_EQ(s.Strings.at(3), "");
    // \x84 is taken as a Windows-1252 byte, the low quotation mark, and stored as the UTF-8 bytes
    // E2 80 9E. The g is no hex digit and so ends the escape.
    EXPECT_EQ(s.Strings.at(4), "e\tf\xE2\x80\x9Eg");
    EXPECT_EQ(s.Strings.at(5), "h");
}

// The build's check of every script that ships: each one parses, and every image it names exists.
TEST(ResourceScript, EveryScriptInTheResourcesParsesAndFindsItsImages)
{
    namespace fs = std::filesystem;
    int skripte = 0;
    for (const auto& eintrag : fs::recursive_directory_iterator(RESOURCES_DIR)) {
        if (eintrag.path().extension() != ".rc") continue;
        ++skripte;
        // Binary mode keeps the bytes as they are on disk.
        std::ifstream datei(eintrag.path(), std::ios::binary);
        std::stringstream inhalt;
        inhalt << datei.rdbuf();
        // Each script gets a result of its own here, so ids used again in another script do not
        // clash.
        TResourceScript s;
        std::string fehler;
        const std::string name = fs::relative(eintrag.path(), RESOURCES_DIR).string();
        const std::string text = inhalt.str();
        EXPECT_TRUE(ParseResourceScript(text.data(), text.size(), name, s, &fehler)) << fehler;
        // Image names are relative to the folder of the script that gives them, not to the working
        // directory.
        for (const auto* bilder : {&s.Bitmaps, &s.Icons, &s.Cursors})
            for (const auto& [id, bild] : *bilder)
                EXPECT_TRUE(fs::is_regular_file(eintrag.path().parent_path() / bild.File))
                    << name << ", line " << bild.Line << ": " << bild.File << " is missing";
    }
    // Without this a wrong folder would let the test pass with nothing checked.
    EXPECT_GT(skripte, 0);
}

} // namespace
