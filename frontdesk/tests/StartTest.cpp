// The start: the command line, the folders, no updater started and the intro's warnings.

#include "FrontdeskTestHilfen.h"

#include "verwaltung/FrontdeskApp.h"
#include "verwaltung/Start.h"
#include "verwaltung/UnitIntro.h"

#include "win/Codepage1252.h"
#include "win/Registry.h"
#include "win/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTimer>

#include <fstream>
#include <sys/stat.h>

namespace {

// Creates the key under HKEY_CURRENT_USER if it is absent, then stores one string value in it.
// ASSERT_EQ needs a function returning void, and on failure it leaves only this helper; the
// calling test carries on with the failure recorded.
void Wert(const char* schluessel, const char* name, const std::string& text)
{
    HKEY k = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, schluessel, 0, nullptr, 0, KEY_WRITE, nullptr, &k, nullptr),
              ERROR_SUCCESS);
    // A REG_SZ size counts the closing null byte, so a five-character text is passed as 6 bytes.
    RegSetValueEx(k, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()), static_cast<DWORD>(text.size() + 1));
    RegCloseKey(k);
}

constexpr const char* Verzeichnis = "Software\\QVR\\Bauphysik\\DIRECTORY";

} // namespace

TEST(Start, CommandLineTakesOneArgumentAsItStands)
{
    TStartumgebung u;
    // The rows pin the edges: quotes stay in the name, UTF-8 bytes C3 BC become the single byte
    // FC, 259 characters pass, and 260 characters or a second argument give an empty name and a
    // message.
    const struct
    {
        std::vector<std::string> argumente;
        std::string start;
        bool meldung;
    } faelle[] = {
        {{}, "", false},
        {{"/home/anna/Projekte/Haus.pbe"}, "/home/anna/Projekte/Haus.pbe", false},
        {{"\"x\""}, "\"x\"", false},
        {{"/home/anna/M\xC3\xBChle.pbe"}, "/home/anna/M\xFChle.pbe", false},
        {{"a.pbe", "b.pbe"}, "", true},
        {{std::string(259, 'a')}, std::string(259, 'a'), false},
        {{std::string(260, 'a')}, "", true},
    };
    for (const auto& f : faelle) {
        // A new object for each row keeps the count per row, so 0 or 1 is expected however many
        // rows came before.
        TScriptedMessageBoxes boxen;
        TOrdner o;
        // A name left from before shows that the call clears it: the rows expecting an empty name
        // would fail if "vorher" survived.
        o.StartFileName = "vorher";
        StartdateiFestlegen(o, f.argumente);
        EXPECT_EQ(o.StartFileName, f.start);
        ASSERT_EQ(boxen.Anzahl(), f.meldung ? 1u : 0u) << f.argumente.size();
        if (f.meldung) {
            EXPECT_EQ(boxen.Boxen()[0].caption, "Programmaufruf");
        }
    }
}

TEST(Start, FoldersFromTheProgramFolderAndTheRegistry)
{
    TStartumgebung u;
    const std::string p = u.Programm();
    std::filesystem::create_directories(p);
    TOrdner o;
    // The last character, the separator, is cut off here, yet ProgramFolder must come back with
    // it.
    OrdnerFestlegen(o, p.substr(0, p.size() - 1));
    EXPECT_EQ(o.ProgramFolder, p);
    // "projekte" does not exist yet, so the program folder itself serves as project folder;
    // likewise CalcProgramPath stays empty until the file is there.
    EXPECT_EQ(o.ProjectFolder, p);
    EXPECT_EQ(o.FormsFolder, p + "Formulare/");
    EXPECT_EQ(o.AddressFilePath, p + "Datenbanken/qvr_adressverwaltung.dat");
    EXPECT_EQ(o.CalcProgramPath, "");
    EXPECT_EQ(o.HelpFile, p + "qvr_kaloriumpv.html");

    std::filesystem::create_directories(p + "projekte");
    std::filesystem::create_directories(p + "enev01");
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the next call looks for it.
    std::ofstream(p + "enev01/envelo") << "#!/bin/sh\n";
    // The same object is filled again, so each call has to replace what the previous one set.
    OrdnerFestlegen(o, p);
    EXPECT_EQ(o.ProjectFolder, p + "projekte");
    EXPECT_EQ(o.CalcProgramPath, p + "enev01/envelo");

    // "Daten1" counts when it names an existing folder, with or without its separator.
    const std::string daten = u.Ordner.Datei("daten");
    // The value is stored before the folder is created, so the first call must fall back to
    // "projekte" and the second must take the folder.
    Wert(Verzeichnis, "Daten1", daten);
    OrdnerFestlegen(o, p);
    EXPECT_EQ(o.ProjectFolder, p + "projekte") << "missing folder";
    std::filesystem::create_directories(daten);
    OrdnerFestlegen(o, p);
    EXPECT_EQ(o.ProjectFolder, daten);
    Wert(Verzeichnis, "Daten1", daten + "/");
    // Daten2 has no trailing separator, while the expected address path has exactly one before the
    // file name.
    Wert(Verzeichnis, "Daten2", daten);
    OrdnerFestlegen(o, p);
    EXPECT_EQ(o.ProjectFolder, daten + "/");
    EXPECT_EQ(o.AddressFilePath, daten + "/qvr_adressverwaltung.dat");
    // A file is no folder.
    std::ofstream(u.Ordner.Datei("datei")) << "x";
    Wert(Verzeichnis, "Daten1", u.Ordner.Datei("datei"));
    OrdnerFestlegen(o, p);
    EXPECT_EQ(o.ProjectFolder, p + "projekte");
}

TEST(Start, NoProgramStartedFromAStoredUpdaterFolder)
{
    TStartumgebung u;
    HKEY k = nullptr;
    // An updater folder stored in the registry starts nothing.
    const std::string updater = u.Ordner.Datei("updater");
    std::filesystem::create_directories(updater);
    // The script's only effect is to create this file, so its absence after the call is the
    // evidence that the script was not run.
    const std::string marke = u.Ordner.Datei("gestartet");
    std::ofstream(updater + "/AutoUpdator.exe") << "#!/bin/sh\ntouch " << marke << "\n";
    ::chmod((updater + "/AutoUpdator.exe").c_str(), 0755);
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "Software\\Thraex Software\\AutoUpdator", 0, nullptr, 0, KEY_WRITE,
                             nullptr, &k, nullptr),
              ERROR_SUCCESS);
    RegSetValueEx(k, "Directory", 0, REG_SZ, reinterpret_cast<const BYTE*>(updater.c_str()),
                  static_cast<DWORD>(updater.size() + 1));
    RegCloseKey(k);
    StartSilentUpdate();
    EXPECT_FALSE(std::filesystem::exists(marke));
}

TEST(Intro, WarningsByScreenAndFontHeight)
{
    TStartumgebung u;
    // At font height 16 a screen of 800x600 is enough, and one pixel less either way warns. At 17
    // and 20 the rows ask for more: 1023x768 warns, 1024x768 does not.
    const struct
    {
        int breite, hoehe, schrift;
        std::vector<UINT> texte;
        const char* name;
    } faelle[] = {
        {1024, 768, 20, {}, ""},
        {800, 600, 20, {135}, "\"Große Schriftarten\""},
        {1000, 700, 24, {133, 135}, "\"Weitere Schriftarten\""},
        {799, 600, 16, {135}, "\"Kleine Schriftarten\""},
        {800, 599, 16, {135}, "\"Kleine Schriftarten\""},
        {800, 600, 16, {}, ""},
        {1023, 768, 17, {135}, "\"Große Schriftarten\""},
    };
    for (const auto& f : faelle) {
        const auto w = IntroWarnungen(f.breite, f.hoehe, f.schrift);
        std::vector<UINT> texte;
        // Collecting the numbers in sequence makes the comparison check order too: 1000x700 with
        // height 24 must give 133 before 135.
        for (const auto& x : w) texte.push_back(x.Text);
        EXPECT_EQ(texte, f.texte) << f.breite << "x" << f.hoehe << " " << f.schrift;
        // The messages are in code page 1252 and the names here in UTF-8, so without the
        // conversion the "ß" in "Große" would not match.
        for (const auto& x : w) EXPECT_NE(Cp1252ToUtf8(x.Meldung).find(f.name), std::string::npos) << x.Meldung;
        if (!w.empty() && w.back().Text == 135) {
            EXPECT_NE(w.back().Meldung.find(std::to_string(f.breite) + "x" + std::to_string(f.hoehe) + " Pixel"),
                      std::string::npos);
        }
    }
}

TEST(Intro, TimerFiresOnceHidesTheFormAndWarnsInOrder)
{
    TStartumgebung u;
    TIntroForm intro(FrontdeskTestApp().LoadBitmap(1900));
    EXPECT_EQ(intro.size(), QSize(480, 360));
    EXPECT_TRUE(intro.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(intro.ImageIntroQVR->isEnabled());
    EXPECT_FALSE(intro.ImageIntroQVR->pixmap().isNull());
    EXPECT_TRUE(intro.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(intro.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(intro.Timer1->isSingleShot());
    EXPECT_EQ(intro.Timer1->interval(), 1500);
    EXPECT_FALSE(intro.Timer1->isActive());
    // Fixed measurements replace those of the real screen; 1000x700 with height 24 is the case
    // that yields two warnings.
    intro.Messen = [](int& b, int& h, int& s) { b = 1000, h = 700, s = 24; };
    intro.show();
    // The picture as Qt's own reader reads the file, on the screen pixel for pixel.
    const QImage qt = QImage(":/frontdesk/bilder/intro.ppm").convertToFormat(QImage::Format_RGB32);
    // An unreadable picture would give a null image of size 0x0, so the test stops here before
    // comparing pixels.
    ASSERT_EQ(qt.size(), QSize(480, 360));
    const QImage gezeigt = intro.grab().toImage().convertToFormat(QImage::Format_RGB32);
    gezeigt.save(QString::fromStdString((std::filesystem::current_path() / "frontdesk_intro.png").string()));
    EXPECT_EQ(gezeigt, qt);
    // The scripted boxes must be in place before the timer handler runs, because the handler
    // brings up the warnings.
    TScriptedMessageBoxes boxen;
    intro.TimerEinschalten();
    EXPECT_TRUE(intro.Timer1->isActive());
    // Calling the handler directly avoids waiting 1500 ms. The timer has not run out by then, so
    // the handler itself must stop it.
    intro.Timer1Timer();
    EXPECT_FALSE(intro.isVisible());
    EXPECT_FALSE(intro.Timer1->isActive());
    // The count is asserted because the lines below index both boxes.
    ASSERT_EQ(boxen.Anzahl(), 2u);
    EXPECT_EQ(boxen.Boxen()[0].caption, "Schriftarten");
    EXPECT_EQ(boxen.Boxen()[1].caption, "Bildschirmauflösung");
    EXPECT_EQ(boxen.Boxen()[1].type, static_cast<UINT>(MB_OK | MB_ICONWARNING));
}
