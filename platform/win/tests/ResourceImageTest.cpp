/*
 * Writes a parsed resource script as one binary image, reads it back and compares the two. Script
 * text goes through Gelesen() into a TResourceScript, ResourceImageWrite() turns that into bytes,
 * and ResourceImageRead() fills a second script and a string table. Texts are served from the
 * image and dialogs and menus are decoded at their first lookup, so the image must outlive what
 * was read from it. The damage test cuts, lengthens and alters the bytes and expects either a
 * refusal that changes nothing or a reading that survives another round.
 */
#include "win/ResourceImage.h"

#include "win/ResourceScript.h"
#include "win/StringTable.h"

#include "support/Ressourcenabbild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Covers the less common forms: doubled quotes, hex and octal escapes (\101 is A), an empty text
// at id 65535, a popup inside a popup, and a dialog with its optional clauses, a help id and a
// control id of -1.
const char* const Erstes = R"rc(#define IDD_WAHL 1009
#define MENU_HAUPT 100

STRINGTABLE
BEGIN
    1, "Wärme\tdämmung"
    2, "Zitat ""so"" \x80 \101"
    65535, ""
END

MENU_HAUPT MENU
BEGIN
    POPUP "&Projekt"
    BEGIN
        MENUITEM "&Speichern",              1010
        MENUITEM SEPARATOR
        MENUITEM "&Beenden\tAlt+F4",        24310, GRAYED
        POPUP "&Frühere"
        BEGIN
            MENUITEM "&Alt",                2600, CHECKED, MENUBREAK
        END
    END
    MENUITEM "&Hilfe", 24380, HELP, INACTIVE
END

IDD_WAHL DIALOGEX 10, 20, 200, 120, 77
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
EXSTYLE WS_EX_TOOLWINDOW
CAPTION "Bauteil / Fenster einfügen"
FONT 8, "MS Sans Serif", 700, 1, 1
MENU MENU_HAUPT
CLASS "Eigene"
BEGIN
    LTEXT           "&Name:", -1, 5, 7, 40, 8
    EDITTEXT        101, 50, 5, 100, 12, ES_AUTOHSCROLL | NOT WS_BORDER
    CONTROL         1101, 105, "STATIC", SS_BITMAP, 160, 5, 32, 32
    CONTROL         "Baum", 106, "SftTree", WS_BORDER, 5, 60, 100, 40, WS_EX_CLIENTEDGE, 12
END
)rc";

// Adds a dialog without caption or controls, and images known by number or by name. It is read
// into the same script as Erstes, so the ids of the two must differ.
const char* const Zweites = R"rc(
STRINGTABLE
BEGIN
    7, "sieben"
END

2 DIALOG 0, 0, 10, 10
BEGIN
END

1101 BITMAP "bilder/logo.png"
LOGO ICON "bilder/programm.ico"
HAND CURSOR "cursor/hand.png"
)rc";

// Reads the scripts in the order given into one result, as the parts of one module. The name is
// what the parser puts into its messages.
TResourceScript Gelesen(const std::vector<std::pair<std::string, std::string>>& skripte)
{
    TResourceScript s;
    for (const auto& [name, text] : skripte) {
        std::string fehler;
        EXPECT_TRUE(ParseResourceScript(text.data(), text.size(), name, s, &fehler)) << fehler;
    }
    return s;
}

// The image of a reading gives back every field of it, its texts converted.
void WieGelesen(const TResourceScript& gelesen)
{
    // Declared before aus and texte and so destroyed after them, because both refer to its bytes.
    const std::string bild = ResourceImageWrite(gelesen);
    TResourceScript aus;
    TStringTable texte;
    std::string fehler;
    // A failure leaves this function alone; the calling test goes on with its next script.
    ASSERT_TRUE(ResourceImageRead(bild, "bild", aus, texte, &fehler)) << fehler;
    EXPECT_EQ(testhilfen::Ressourcenabbild(aus), testhilfen::Ressourcenabbild(gelesen));
    // The texts arrive in the string table, not in the script's own map.
    EXPECT_TRUE(aus.Strings.empty());
    testhilfen::TexteWieGelesen(texte, gelesen);
    // The same reading gives the same image, byte for byte.
    EXPECT_EQ(ResourceImageWrite(gelesen), bild);
}

std::string Inhalt(const fs::path& pfad)
{
    // Binary mode hands the parser the file's bytes unchanged.
    std::ifstream f(pfad, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST(ResourceImage, GivesBackWhatTheScriptsSay)
{
    const TResourceScript gelesen = Gelesen({{"a/erstes.rc", Erstes}, {"a/zweites.rc", Zweites}});
    ASSERT_EQ(gelesen.Dialogs.size(), 2u);
    ASSERT_EQ(gelesen.Icons.size(), 1u);
    WieGelesen(gelesen);
    // A script with nothing in it must make the round trip too.
    WieGelesen(TResourceScript());

    // Every folder of the deliverables, read as a module reads it: its scripts in name order.
    int ordner = 0;
    for (const auto& e : fs::directory_iterator(RESOURCES_DIR)) {
        std::vector<fs::path> rc;
        if (e.is_directory())
            for (const auto& d : fs::directory_iterator(e.path()))
                if (d.path().extension() == ".rc") rc.push_back(d.path());
        if (rc.empty()) continue;
        // directory_iterator promises no order, and the scripts of a folder are read one after the
        // other into one result.
        std::sort(rc.begin(), rc.end());
        std::vector<std::pair<std::string, std::string>> skripte;
        for (const fs::path& p : rc) skripte.emplace_back(e.path().filename().string() + "/" + p.filename().string(), Inhalt(p));
        SCOPED_TRACE(e.path().filename().string());
        WieGelesen(Gelesen(skripte));
        ++ordner;
    }
    // Without this count a wrong or empty folder would let the test pass with nothing compared.
    EXPECT_GE(ordner, 8);
}

TEST(ResourceImage, ADamagedImageIsRefusedAndLeavesWhatWasThere)
{
    const std::string bild = ResourceImageWrite(Gelesen({{"a/erstes.rc", Erstes}, {"a/zweites.rc", Zweites}}));
    // Holds a text and a dialog that the image lacks, so that even a partial overwrite would show.
    const TResourceScript vorher = Gelesen({{"v.rc", "STRINGTABLE\nBEGIN\n 3, \"drei\"\nEND\n5 DIALOG 0,0,1,1\nBEGIN\nEND\n"}});
    // Script and table both start from vorher and must equal it after the refusal. With a null
    // erwartet just the file name in front of the message is checked, since the reason depends on
    // where the cut falls.
    const auto unberuehrt = [&](const std::string& kaputt, const char* erwartet) {
        TResourceScript s = vorher;
        TStringTable texte(s);
        std::string fehler;
        EXPECT_FALSE(ResourceImageRead(kaputt, "x/ressourcen.bild", s, texte, &fehler)) << kaputt.size();
        EXPECT_EQ(fehler.rfind("x/ressourcen.bild: ", 0), 0u) << fehler;
        if (erwartet) EXPECT_EQ(fehler, std::string("x/ressourcen.bild: ") + erwartet);
        EXPECT_EQ(testhilfen::Ressourcenabbild(s), testhilfen::Ressourcenabbild(vorher));
        testhilfen::TexteWieGelesen(texte, vorher);
    };
    // Cut short anywhere.
    for (size_t n = 0; n < bild.size(); ++n) unberuehrt(bild.substr(0, n), nullptr);
    unberuehrt(std::string("RESBILD", 7), "no resource image");
    unberuehrt("<?xml version=\"1.0\"?><rc/>", "no resource image");
    std::string anders = bild;
    anders[8] = 2;
    unberuehrt(anders, "a resource image of another version");
    // One byte more than the length stored in the image.
    unberuehrt(bild + '\0', "the resource image is cut short or too long");
    // A length field inside that points past the end: the image's length patched to match.
    std::string laenger = bild + "xxxx";
    // The image's length starts at offset 12, low byte first; two bytes are enough below 65536.
    // With the length matching again, the refusal has to come from checking the contents.
    laenger[12] = static_cast<char>(laenger.size());
    laenger[13] = static_cast<char>(laenger.size() >> 8);
    unberuehrt(laenger, "the resource image is damaged");
    // Any single byte changed: refused or read, never read past the image.
    for (size_t i = 16; i < bild.size(); ++i) {
        std::string b = bild;
        // XOR with a nonzero constant is certain to change the byte. The loop starts at 16, behind
        // the fields altered above.
        b[i] = static_cast<char>(b[i] ^ 0x5A);
        TResourceScript s;
        TStringTable texte;
        // A change may still leave a valid image, for example another letter in a text, so both
        // outcomes are accepted here.
        if (!ResourceImageRead(b, "b", s, texte)) continue;
        // What a changed image gives is a reading of its own: written and read again, the same.
        s.Image->AlleLesen(s);
        // (The reading looks into the image it was read from: that must live as long.)
        const std::string geschrieben = ResourceImageWrite(s);
        TResourceScript wieder;
        TStringTable auchTexte;
        ASSERT_TRUE(ResourceImageRead(geschrieben, "c", wieder, auchTexte)) << i;
        EXPECT_EQ(testhilfen::Ressourcenabbild(wieder), testhilfen::Ressourcenabbild(s)) << i;
    }
}

TEST(ResourceImage, DialogsAndMenusAreDecodedAtTheirFirstUseOnce)
{
    const TResourceScript gelesen = Gelesen({{"a/erstes.rc", Erstes}, {"a/zweites.rc", Zweites}});
    const std::string bild = ResourceImageWrite(gelesen);
    TResourceScript s;
    TStringTable texte;
    ASSERT_TRUE(ResourceImageRead(bild, "b", s, texte));
    // Reading fills neither map; FindDialog() and FindMenu() decode a record when it is asked for.
    EXPECT_TRUE(s.Dialogs.empty());
    EXPECT_TRUE(s.Menus.empty());
    const TDialogTemplate* d = s.FindDialog(1009);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Caption, gelesen.FindDialog(1009)->Caption);
    EXPECT_EQ(d->Controls.size(), 4u);
    EXPECT_EQ(s.FindDialog(1009), d); // the same record at every use
    EXPECT_EQ(s.FindDialog(TResId(2))->Line, gelesen.FindDialog(2)->Line);
    // Index 3 is the inner popup, because the separator counts as an entry as well.
    EXPECT_EQ(s.FindMenu(100)->Items.at(0).Items.at(3).Items.at(0).Text, "&Alt");
    EXPECT_EQ(s.FindDialog(1008), nullptr);
    // The script defines IDD_WAHL as 1009, so the dialog is known by that number and its name
    // finds nothing.
    EXPECT_EQ(s.FindDialog(TResId("IDD_WAHL")), nullptr);
    // 1009 is a dialog; menus are looked up separately.
    EXPECT_EQ(s.FindMenu(1009), nullptr);
    // A copy of the reading shares what was decoded.
    const TResourceScript kopie = s;
    EXPECT_EQ(kopie.FindDialog(1009), d);
}

TEST(ResourceImage, TheTextsAreServedFromTheImageAndCopiedOnlyForAChange)
{
    // Has to stay alive to the end of the test, since texte and the registered module table refer
    // to it.
    const std::string bild = ResourceImageWrite(Gelesen({{"a/erstes.rc", Erstes}}));
    TResourceScript s;
    TStringTable texte;
    ASSERT_TRUE(ResourceImageRead(bild, "b", s, texte));
    const auto eins = texte.Finden(1);
    ASSERT_TRUE(eins);
    // The text is a view into the image itself.
    EXPECT_GE(eins->data(), bild.data());
    EXPECT_LE(eins->data() + eins->size(), bild.data() + bild.size());
    // The script's UTF-8 has become Windows-1252, where ä is the single byte E4.
    EXPECT_EQ(*eins, "W\xE4rme\td\xE4mmung");
    // An empty text is found and differs from an id that does not exist, as the next line shows.
    EXPECT_EQ(*texte.Finden(65535), "");
    EXPECT_FALSE(texte.Finden(3));

    const HINSTANCE modul = SetModuleStringTable("bildtest", texte);
    char puffer[8];
    // Eight bytes hold seven characters and the zero, so the text is cut behind the first quote.
    // LoadStringText() below gives it whole.
    EXPECT_EQ(LoadString(modul, 2, puffer, sizeof puffer), 7);
    EXPECT_STREQ(puffer, "Zitat \"");
    EXPECT_EQ(LoadStringText(modul, 2), "Zitat \"so\" \x80 A");

    // A change goes to the changed table alone, with every text of the image.
    TStringTable kopie = texte;
    kopie.Setzen(7, "neu");
    // Three texts from the image and the new one.
    EXPECT_EQ(kopie.Anzahl(), 4u);
    EXPECT_EQ(*kopie.Finden(1), *eins);
    EXPECT_EQ(*kopie.Finden(7), "neu");
    EXPECT_FALSE(texte.Finden(7));
    // The same address as before: the unchanged table still points into the image.
    EXPECT_EQ(texte.Finden(1)->data(), eins->data());
}

} // namespace
