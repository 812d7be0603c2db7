// The program's start: the command line it accepts, the order of the start-up, the
// folders, the registry and the INI options it takes, and what it keeps on closing.

#include "EnveloTestHilfen.h"

#include "programm/AutoSicherung.h"
#include "programm/TProgrammZustand.h"
#include "shell/TProjectRCVersion.h"
#include "shell/TStartUpDialog.h"
#include "programm/TStatusBarZeit.h"
#include "shell/bauphysMDIClient.h"

#include "records/TDateiKopf.h"

#include "owl/TMDI.h"
#include "win/Profile.h"
#include "win/Registry.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

TEST(Programmaufruf, OnlyAProjectFileOfFittingLengthStartsTheProgram)
{
    const struct {
        std::string zeile;
        bool startet;
    } faelle[] = {
        {"/home/anna/projekte/Haus.pbt", true},
        {"\"/home/anna/projekte/Haus.pbt\"", true}, // quoted: the extension ends in a quote
        {"Haus.pbt", true},
        {"/home/anna/projekte/Haus.PBT", false}, // compared case-sensitively
        {"/home/anna/projekte/Haus.pb", false},
        {"/home/anna/projekte.pbt/Haus", false}, // the extension of the folder does not count
        {"", false},
        {"/" + std::string(250, 'a') + ".pbt", true}, // 255 bytes fit the 260-byte field
        {"/" + std::string(255, 'a') + ".pbt", false}, // 260 bytes would be cut
    };
    ProgrammTexteLaden();
    for (const auto& f : faelle) {
        std::vector<std::string> boxen;
        const MessageBoxHandler vorher = SetMessageBoxHandler([&](HWND, const std::string& text, const std::string& titel, UINT) {
            boxen.push_back(titel + ": " + text);
            return IDOK;
        });
        EXPECT_EQ(ProgrammaufrufPruefen(f.zeile.c_str()), f.startet) << f.zeile;
        SetMessageBoxHandler(vorher);
        if (f.startet) EXPECT_TRUE(boxen.empty()) << f.zeile;
        else
            EXPECT_EQ(boxen, std::vector<std::string>{"Programmaufruf: Dieses Programm l\u00e4\u00dft sich nicht direkt "
                                                      "starten!\nProgramm wird geschlossen!"})
                << f.zeile;
    }
}

using TStart = TEnveloTest;

// An old user material file speaks during the client's set-up, a file that is no project
// while the start opens it, before the main window is shown.
TEST_F(TStart, SetUpReadsBehindTheSplashAndTheProjectOpensBeforeTheMainWindowIsShown)
{
    {
        TDateiKopf kopf;
        std::snprintf(kopf.Versionstext, sizeof kopf.Versionstext, "7.00");
        kopf.Dateityp = 3;
        FILE* f = std::fopen(Datei("Datenbanken/bs_anw.dat").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(kopf.Schreiben(f), 1);
        std::fclose(f);
    }
    const std::string alt = DateiInhalt(Datei("Datenbanken/bs_anw.dat"));
    DateiSchreiben(Datei("Notiz.pbt"), "keine Projektdatei, nur Text\n");
    Starten(Datei("Notiz.pbt"), false);

    // Before the message loop: the library message came while the splash was shown and
    // before the document type was registered, the project's after that and before the main
    // window was shown; no project is open, and the main window is up.
    ASSERT_EQ(Boxen.size(), 3u);
    // (A 7.00 header without its counter: the upgrade finds the file damaged and leaves it.)
    EXPECT_NE(Boxen[0].Text.find("Anwender Baustoff-Datei Version WSVO 7.0"), std::string::npos) << Boxen[0].Text;
    EXPECT_TRUE(Boxen[0].StartbildSichtbar);
    EXPECT_FALSE(Boxen[0].DokumenttypBekannt);
    EXPECT_EQ(Boxen[1].Text, "Fehler bei Projekt \u00f6ffnen:\n- Falsches Datei-Format!");
    EXPECT_EQ(Boxen[2].Text, "Projekt-Datei kann nicht ge\u00f6ffnet werden!");
    EXPECT_EQ(Boxen[2].Titel, "Projekt-Datei \u00f6ffnen");
    EXPECT_TRUE(Boxen[1].DokumenttypBekannt);
    for (const auto& b : Boxen) EXPECT_FALSE(b.HauptfensterSichtbar) << b.Text;
    EXPECT_EQ(Zustand().ProjektOffen(), 0);
    EXPECT_EQ(Zustand().Projekt(), nullptr);
    ASSERT_NE(Rahmen(), nullptr);
    EXPECT_TRUE(Rahmen()->IsWindowVisible());
    // The splash went as the main window came; neither file was touched.
    EXPECT_FALSE(App->MdiClient->StartDialog->IsWindow());

    ProcessPendingEvents();
    EXPECT_EQ(Boxen.size(), 3u);
    EXPECT_TRUE(DateiInhalt(Datei("Notiz.pbt")) == "keine Projektdatei, nur Text\n");
    EXPECT_TRUE(DateiInhalt(Datei("Datenbanken/bs_anw.dat")) == alt);
    EXPECT_TRUE(Prozessende.empty());
}

// The start picture is on the screen before the libraries are read, painted once: a second
// painting of its stretched picture would cost the start as much again.
TEST_F(TStart, TheSplashPictureIsPaintedOnceBeforeTheMessageLoop)
{
    struct TZaehler : QObject {
        int Gemalt = 0; // paintings of the picture, a part of the splash window
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                if (const auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && w->window()->windowType() == Qt::SplashScreen)
                    ++Gemalt;
            return false;
        }
    } zaehler;
    qApp->installEventFilter(&zaehler);
    Starten(Datei("Neu.pbt"), false);
    qApp->removeEventFilter(&zaehler);
    EXPECT_EQ(zaehler.Gemalt, 1);
}

TEST_F(TStart, FoldersRegistryAndOptionsFixTheMainWindow)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\QVR\\Kalorium\\START", 0, nullptr, 0, KEY_ALL_ACCESS,
                             nullptr, &key, nullptr),
              ERROR_SUCCESS);
    for (const auto& [name, wert] : {std::pair{"Maximal", "0"}, {"X", "30"}, {"Y", "20"}, {"W", "900"}, {"H", "640"}})
        RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(wert), static_cast<DWORD>(std::strlen(wert) + 1));
    RegCloseKey(key);
    const std::string ini = Ordner + "daten/hitzewacht/bauphys.ini";
    fs::create_directories(Ordner + "daten/hitzewacht");
    DateiSchreiben(ini, "[Einstellungen]\r\nStatuszeile=TRUE\r\nSymbolleiste=yes\r\n[Speichern]\r\nIntervall=-5\r\n"
                        "[Drucker]\r\nBanding=True\r\n");
    Starten(Datei("Neu.pbt"));

    const std::string programm = std::getenv("PROGRAM_DIR");
    EXPECT_EQ(Zustand().ProgrammPfad, programm + "/");
    EXPECT_EQ(Zustand().FormularPfad, fs::path(programm).parent_path().string() + "/Formulare/");
    EXPECT_EQ(Zustand().DatenbankPfad, Ordner + "Datenbanken/"); // the launcher's Daten2
    EXPECT_EQ(Zustand().IniDateiPfad, ini);                       // no Daten3: the user's data folder
    EXPECT_TRUE(Zustand().StatuszeileAnzeigen);
    EXPECT_FALSE(Zustand().SymbolleisteAnzeigen);
    EXPECT_EQ(Zustand().AutoSpeichernIntervall, 60);
    EXPECT_TRUE(Zustand().DruckerBanding);
    ASSERT_NE(Rahmen(), nullptr);
    EXPECT_EQ(Rahmen()->GetCaption(), "KALORIUM EnEV X 5");
    EXPECT_FALSE(Rahmen()->GetWidget()->isMaximized());
    EXPECT_EQ(Rahmen()->GetWindowRect().Width(), 900); // the stored size is the frame's
    EXPECT_TRUE(Zustand().Statuszeile->IsWindowVisible());
    EXPECT_FALSE(Rahmen()->ChildWithId(32041)->IsWindowVisible()); // the tool bar is switched off

    // The document type's open command, quoted; written once, not at every start.
    ASSERT_EQ(RegOpenKeyEx(HKEY_CLASSES_ROOT, "Kalorium.Document\\shell\\open\\command", 0, KEY_READ, &key), ERROR_SUCCESS);
    char befehl[400] = {};
    DWORD n = sizeof befehl;
    ASSERT_EQ(RegQueryValueEx(key, nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(befehl), &n), ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_EQ(std::string(befehl), "\"" + programm + "/envelo\" \"%1\"");

    // Closing the main window keeps its placement, ten bytes a value.
    Rahmen()->GetWidget()->move(44, 33);
    Zustand().SetGeaendert(false);
    EXPECT_TRUE(App->CanClose());
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\QVR\\Kalorium\\START", 0, KEY_READ, &key), ERROR_SUCCESS);
    char x[16] = {};
    DWORD groesse = sizeof x;
    ASSERT_EQ(RegQueryValueEx(key, "X", nullptr, nullptr, reinterpret_cast<BYTE*>(x), &groesse), ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_EQ(groesse, 10u);
    EXPECT_EQ(std::string(x), std::to_string(Rahmen()->GetWindowRect().left)); // the frame's, as it is restored
}

TEST_F(TStart, AutomaticSaveFolderBelongsToTheUserAlone)
{
    const std::string ordner = AutoSicherungsOrdner();
    ASSERT_EQ(ordner, Ordner + "state/hitzewacht/autosave/");
    struct stat st{};
    ASSERT_EQ(::stat(ordner.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // A folder opened to others is closed again; a link in its place is refused.
    ::chmod(ordner.c_str(), 0777);
    EXPECT_EQ(AutoSicherungsOrdner(), ordner);
    ASSERT_EQ(::stat(ordner.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    fs::remove(ordner);
    fs::create_directory(Ordner + "fremd");
    fs::create_directory_symlink(Ordner + "fremd", Ordner + "state/hitzewacht/autosave");
    EXPECT_EQ(AutoSicherungsOrdner(), "");
    EXPECT_EQ(AutoSicherungsDateiAnlegen(), "");
}

TEST_F(TStart, AboutBoxShowsTheProgramsVersion)
{
    Starten(Datei("Neu.pbt"));
    const TProjectRCVersion version(*App);
    EXPECT_EQ(version.Tabelle(), "040704e4");
    std::string text;
    Dialoge->Dialog([&](TWindow& d) {
        text = d.GetDlgItemText(22001);
        d.SendMessage(WM_COMMAND, IDOK);
    });
    Befehl(24389);
    EXPECT_EQ(text, "KALORIUM EnEV X Version 5.0");
    EXPECT_EQ(Dialoge->Pending(), 0u);
    // A translation of another language and code page names its table in lower-case hex.
    TProjectRCVersion andere(*App);
    andere.Lesen("\\VarFileInfo\\Translation=0x0409 0x04B0\n\\StringFileInfo\\040904b0\\SpecialBuild=Test\n");
    const char* sonder = nullptr;
    EXPECT_EQ(andere.Tabelle(), "040904b0");
    ASSERT_TRUE(andere.SpecialBuild(sonder));
    EXPECT_STREQ(sonder, "Test");
    EXPECT_FALSE(andere.ProductName(sonder));
}

} // namespace
