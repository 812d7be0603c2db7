// The project life cycle of the launcher: new, open, close, save, save as and delete with
// the description held, the recent projects in the menu and the list, and the start of the
// calculation program (a stand-in, and the real one) with the messages between the two.

#include "FrontdeskTestHilfen.h"
#include "HandV6.h"

#include "dateien/Beschreibung.h"
#include "verwaltung/Lastfile.h"
#include "verwaltung/PjVerw.h"
#include "verwaltung/Start.h"

#include "owl/Controls.h"
#include "owl/FormControls.h"
#include "owl/MenuItems.h"
#include "owl/TModalHandler.h"
#include "owl/TProgrammBotschaften.h"
#include "win/Registry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QMenu>
#include <QMenuBar>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Runs the launcher's window against real files, file locks, registry values and child processes,
// all in a fresh folder per test. Machen links a calculation program into the program folder and
// then builds the window; Projektdatei writes a description to open, and Nummer, InhaltVon and
// Wert read back what a command left behind. A TModalHandler answers message boxes and file
// dialogs: it must exist, with its answers queued in order, before the command that shows them.
// Child processes get their log file and runtime folder through environment variables, so SetUp
// sets these before anything starts.
constexpr const char* Mru = "Software\\QVR\\Bauphysik\\MRU";

std::string InhaltVon(const std::string& pfad)
{
    // A file that does not exist gives an empty string. ImProtokoll relies on this while the log
    // has not been written yet.
    std::ifstream f(pfad);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The temporary stream closes at the end of the statement, so the next line already finds the
// content; what was in the file before is cut off.
void Hinlegen(const std::string& pfad, const std::string& inhalt) { std::ofstream(pfad) << inhalt; }

// The fixture owns the window in F and one set of folders in O. U comes first among the members,
// so the application and the configuration folder exist before the others.
class Projekt : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Laufzeit = U.Ordner.Datei("laufzeit");
        fs::create_directories(Laufzeit);
        ::chmod(Laufzeit.c_str(), 0700);
        ::setenv("XDG_RUNTIME_DIR", Laufzeit.c_str(), 1);
        ::setenv("STANDIN_PROTOKOLL", U.Ordner.Datei("protokoll").c_str(), 1);
        ::setenv("STANDIN_MODUS", "schliessen", 1);
        // The link that Machen creates needs this folder to be there.
        fs::create_directories(U.Programm() + "enev01");
    }
    void TearDown() override
    {
        if (F) {
            // Runs while F still exists, since the process is reached through the window. SIGKILL
            // is used because a program in the mode "behalten" would ignore a request to close,
            // and a test that failed half way must leave no process behind.
            if (F->GetCalcProcess().Laeuft()) ::kill(F->GetCalcProcess().GetPid(), SIGKILL);
            F->Destroy();
            delete F;
        }
    }
    TFormPjVerw& Machen(const char* rechenprogramm = STANDIN)
    {
        // The link comes before Fenster, which determines the folders and with them the program's
        // path. An existing link makes create_symlink throw, so a test calls this once.
        fs::create_symlink(rechenprogramm, U.Programm() + "enev01/envelo");
        return Fenster(U.Programm());
    }
    // The launcher as it starts from that program folder.
    TFormPjVerw& Fenster(const std::string& programmOrdner)
    {
        OrdnerFestlegen(O, programmOrdner);
        // Set after OrdnerFestlegen, so the test's folder counts whatever that call put into O.
        O.ProjectFolder = U.Ordner.Datei("");
        F = new TFormPjVerw(O, &FrontdeskTestApp());
        F->Attr.W = 1180;
        F->Attr.H = 760;
        EXPECT_TRUE(F->Create());
        F->GetWidget()->resize(1180, 760);
        return *F;
    }
    std::string Projektdatei(const char* name, const char* nummer = "2026-014")
    {
        // Writes the description alone; a test that needs a ".pbt" or other project files puts
        // them there itself. An existing file of the name is replaced.
        TBeschreibung b;
        image::SetField(b.Spalte1[0], nummer);
        image::SetField(b.Spalte1[1], "14.03.2026");
        b.Jahr = 2026;
        b.Einstellung1 = 3;
        b.Einstellung2 = 14;
        image::SetField(b.Freitext, "Kommentar");
        const std::string pfad = U.Ordner.Datei(name);
        EXPECT_TRUE(WriteBeschreibung(b, pfad.c_str()));
        return pfad;
    }
    static std::string Nummer(const std::string& pfad)
    {
        TBeschreibung b;
        // An unreadable file gives a marker text, not a failure here, so the caller's comparison
        // shows what went wrong.
        return ReadBeschreibung(b, pfad.c_str()) == 0 ? std::string(b.Spalte1[0]) : std::string("<nicht lesbar>");
    }
    std::vector<std::string> Menue()
    {
        // Reads the window's first menu afresh at each call, so two results can be compared before
        // and after a change.
        TMenuItems m(*F, 0);
        std::vector<std::string> texte;
        for (int i = 0; i < m.GetItemCount(); ++i) texte.push_back(m.GetItemText(i));
        return texte;
    }
    static std::string Wert(int platz)
    {
        HKEY k = nullptr;
        if (RegOpenKeyEx(HKEY_CURRENT_USER, Mru, 0, KEY_READ, &k) != ERROR_SUCCESS) return "<kein Schlüssel>";
        // The result is the text, a bar and the stored size in bytes. The size shows that a place
        // is stored at full width: "/p/Eins.pbe|260", and for an empty one "|260". The buffer is
        // zeroed and larger than 260, so the text always ends.
        char puffer[300] = {};
        DWORD typ = 0, groesse = sizeof puffer;
        const std::string name = "File" + std::to_string(platz);
        const LONG r = RegQueryValueEx(k, name.c_str(), nullptr, &typ, reinterpret_cast<BYTE*>(puffer), &groesse);
        RegCloseKey(k);
        return r == ERROR_SUCCESS ? std::string(puffer) + "|" + std::to_string(groesse) : "<fehlt>";
    }
    // Waits with the event loop until the stand-in's log holds the line.
    bool ImProtokoll(const std::string& zeile, int grenze = 5000)
    {
        // Each round reads the whole log again, since another process writes it meanwhile. At the
        // limit the result is false, and the caller's check reports it.
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < grenze) {
            if (InhaltVon(U.Ordner.Datei("protokoll")).find(zeile) != std::string::npos) return true;
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            ::usleep(10000);
        }
        return false;
    }
    void Bild(const char* name)
    {
        F->GetWidget()->show();
        QApplication::processEvents();
        F->GetWidget()->grab().save(QString::fromStdString((fs::current_path() / name).string()));
    }

    TStartumgebung U;
    TOrdner O;
    TFormPjVerw* F = nullptr;
    std::string Laufzeit;
};

std::string Texte(const TModalHandler& h)
{
    std::string t;
    // Message boxes give their caption and the first 40 bytes of text, other dialogs their
    // caption. The checks print this when an unexpected dialog came up.
    for (const auto& s : h.Shown()) t += (s.Kind == TModalHandler::TShown::MessageBox ? s.Caption + ": " + s.Text.substr(0, 40) : s.Caption) + "\n";
    return t;
}

} // namespace

TEST(Startpfad, OnlyAnAbsoluteProjectFileInAnExistingFolderStarts)
{
    // The fill is measured against the temporary folder's own length: with 255 - n letters the
    // path has n + 1 + (255 - n) + 4 = 260 bytes and is refused, with one letter less it has 259
    // and is taken. None of the files is created, so a path may name a project that does not exist
    // yet; its folder must exist.
    const std::string tmp = fs::temp_directory_path().string();
    const struct
    {
        std::string Pfad;
        bool Gueltig;
    } faelle[] = {
        {tmp + "/Haus.pbt", true},
        {tmp + "/a.PBT", false},
        {"Haus.pbt", false},
        {tmp + "/" + std::string(255 - tmp.size(), 'x') + ".pbt", false}, // 260 bytes
        {tmp + "/" + std::string(254 - tmp.size(), 'x') + ".pbt", true},  // 259 bytes
        {tmp + "/fehlt/Haus.pbt", false},
        {tmp + "/.pbt", false},
        {"", false},
    };
    for (const auto& f : faelle) EXPECT_EQ(StartpfadGueltig(f.Pfad), f.Gueltig) << f.Pfad;
}

TEST_F(Projekt, OpenHoldsTheFileAndCloseWritesWithoutAsking)
{
    TFormPjVerw& f = Machen();
    const std::string pfad = Projektdatei("Haus.pbe");
    ASSERT_TRUE(f.OpenProject(pfad));
    // Both paths come from the description's path by a change of extension.
    EXPECT_EQ(f.GetProjectPath(), U.Ordner.Datei("Haus.pbt"));
    EXPECT_EQ(f.GetSoundProjectPath(), U.Ordner.Datei("Haus.pbs"));
    ASSERT_GT(f.DescriptionLock(), 0);
    // Another launcher cannot take the file for itself meanwhile.
    const int fremd = ::open(pfad.c_str(), O_RDONLY);
    // flock belongs to the opened file, not to the process, so a second open in the same test
    // conflicts just as another launcher would. LOCK_NB returns the refusal at once; without it
    // the test would hang here.
    EXPECT_NE(::flock(fremd, LOCK_EX | LOCK_NB), 0);
    ::close(fremd);
    f.FeldEdit(1, 0)->SetCaption("2026-099");
    // No answer is queued: a close that asked anything would show up in Shown().
    TModalHandler h;
    f.Schlieen2Click();
    EXPECT_TRUE(h.Shown().empty()) << Texte(h);
    EXPECT_FALSE(f.ProjectOpen());
    EXPECT_EQ(f.DescriptionLock(), 0);
    EXPECT_TRUE(f.DescriptionPath().empty());
    EXPECT_EQ(Nummer(pfad), "2026-099");
}

// A holder that lets go at once (another launcher looking at the file just then) neither
// refuses the opening nor leaves the project without its hold.
TEST_F(Projekt, OpeningWaitsForAHolderThatLetsGoAtOnce)
{
    TFormPjVerw& f = Machen();
    const std::string pfad = Projektdatei("Haus.pbe");
    const int fremd = ::open(pfad.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(fremd, LOCK_EX | LOCK_NB), 0);
    // Closing the last descriptor of this open releases its lock. OpenProject meets the lock held
    // for about 20 ms and has to try again until it is free.
    std::thread loslassen([fremd] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ::close(fremd);
    });
    TModalHandler h;
    EXPECT_TRUE(f.OpenProject(pfad));
    // A std::thread destroyed before its join would end the whole test program.
    loslassen.join();
    EXPECT_TRUE(h.Shown().empty()) << Texte(h);
    EXPECT_GT(f.DescriptionLock(), 0);
}

TEST_F(Projekt, OpeningRefusesAFileHeldElsewhereAReadOnlyFolderAndAForeignFile)
{
    TFormPjVerw& f = Machen();
    const std::string pfad = Projektdatei("Haus.pbe");
    TModalHandler h;
    {
        const int fremd = ::open(pfad.c_str(), O_RDONLY);
        ASSERT_EQ(::flock(fremd, LOCK_EX | LOCK_NB), 0);
        // This holder keeps the lock during the whole call, so waiting does not help and the
        // opening must give up with a message.
        EXPECT_FALSE(f.OpenProject(pfad));
        ::close(fremd);
    }
    ASSERT_EQ(h.Shown().size(), 1u);
    EXPECT_EQ(h.Shown()[0].Caption, "Fehler bei Datei öffnen");
    EXPECT_EQ(h.Shown()[0].Text.rfind("Die Projektdatei kann nicht geöffnet werden", 0), 0u);
    // This file can be held and read but is no description, so it gets a different caption and
    // text from the held one.
    Hinlegen(U.Ordner.Datei("fremd.pbe"), "kein Projekt");
    EXPECT_FALSE(f.OpenProject(U.Ordner.Datei("fremd.pbe")));
    ASSERT_EQ(h.Shown().size(), 2u);
    EXPECT_EQ(h.Shown()[1].Caption, "Projekt öffnen");
    EXPECT_NE(h.Shown()[1].Text.find("läßt sich nicht öffnen"), std::string::npos);
    EXPECT_FALSE(f.ProjectOpen());
    // Root may write into a folder of mode 0555, so the case would prove nothing there.
    if (::geteuid() != 0) {
        ::chmod(U.Ordner.Datei("").c_str(), 0555);
        EXPECT_FALSE(f.OpenProject(pfad));
        ::chmod(U.Ordner.Datei("").c_str(), 0755);
        // The folder's mode was put back before this ASSERT, because leaving the test with an
        // unwritable folder would hinder its removal.
        ASSERT_EQ(h.Shown().size(), 3u);
        EXPECT_EQ(h.Shown()[2].Text.rfind("Das Programm muss die zu öffnende Projektdatei", 0), 0u);
    }
    // The refusals above must have left no hold and no half-open project: the same path now opens.
    EXPECT_TRUE(f.OpenProject(pfad));
}

TEST_F(Projekt, AFailedWriteOnCloseKeepsTheProjectOpenAndTellsTheFile)
{
    TFormPjVerw& f = Machen();
    fs::create_directories(U.Ordner.Datei("weg"));
    const std::string pfad = U.Ordner.Datei("weg/Haus.pbe");
    ASSERT_TRUE(WriteBeschreibung(TBeschreibung(), pfad.c_str()));
    ASSERT_TRUE(f.OpenProject(pfad));
    f.FeldEdit(1, 0)->SetCaption("getippt");
    fs::remove_all(U.Ordner.Datei("weg")); // the folder vanished under the open project
    TModalHandler h;
    f.Schlieen2Click();
    ASSERT_EQ(h.Shown().size(), 1u) << Texte(h);
    // The message has to name the file that could not be written.
    EXPECT_NE(h.Shown()[0].Text.find(pfad), std::string::npos);
    EXPECT_TRUE(f.ProjectOpen());
    EXPECT_EQ(f.DescriptionPath(), pfad);
    EXPECT_EQ(f.FeldEdit(1, 0)->GetCaption(), "getippt");
    // The ordinary save meets the same obstacle and tells it by its result.
    EXPECT_FALSE(f.Speichern1Click());
}

// A folder that takes no more writes after the project was opened (the write failing): an
// untouched project closes without a word and without writing; a changed one asks, and the
// answer saves it elsewhere, drops the changes, or keeps it open with what was typed.
TEST_F(Projekt, AProjectWhoseFolderTakesNoWritesCanAlwaysBeClosed)
{
    TFormPjVerw& f = Machen();
    struct
    {
        const char* getippt; // nullptr: left untouched
        int antwort;         // to the question after the failed write
        bool offen;          // the project still open afterwards
        const char* beiNeu;  // the number in "Neu.pbe" afterwards (nullptr: no such file)
    } const faelle[] = {
        {nullptr, 0, false, nullptr},
        {"2026-777", IDNO, false, nullptr},
        {"2026-777", IDCANCEL, true, nullptr},
        {"2026-777", IDYES, false, "2026-777"},
    };
    // One window runs through all the cases, so each starts with a fresh "Haus.pbe", without
    // "Neu.pbe", and has to end with the project closed.
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.getippt ? fall.getippt : "unberührt") + " " + std::to_string(fall.antwort));
        fs::remove(U.Ordner.Datei("Neu.pbe"));
        const std::string pfad = Projektdatei("Haus.pbe");
        ASSERT_TRUE(f.OpenProject(pfad));
        // Taken after the opening, so a later difference can come from the close alone.
        const auto vorher = fs::last_write_time(pfad);
        int versuche = 0;
        // Kept for two uses: the wrapper passes other targets on to it, and it is put back before
        // the round ends. The wrapper refers to variables of this round and must not outlive them.
        const auto schreiber = f.Schreiber;
        f.Schreiber = [&](const TBeschreibung& b, const char* ziel) {
            ++versuche;
            return std::string(ziel) != pfad && schreiber(b, ziel); // the project's folder refuses
        };
        if (fall.getippt) {
            auto* feld = qobject_cast<QLineEdit*>(f.FeldEdit(1, 0)->GetWidget());
            ASSERT_NE(feld, nullptr);
            // With everything selected, the first key replaces the old number; otherwise the typed
            // text would join "2026-014".
            feld->selectAll();
            QTest::keyClicks(feld, QString::fromUtf8(fall.getippt));
        }
        TModalHandler h;
        if (fall.getippt) h.MessageBoxAnswer(fall.antwort);
        // The answer Yes leads on to a file dialog, which needs a name of its own. The wrapper
        // lets that target through, so the save there succeeds.
        if (fall.antwort == IDYES) h.FileName(U.Ordner.Datei("Neu.pbe"));
        f.Schlieen2Click();
        if (!fall.getippt) {
            EXPECT_TRUE(h.Shown().empty()) << Texte(h);
            // The close must notice that nothing was changed before it tries to write, not after a
            // failed try.
            EXPECT_EQ(versuche, 0) << "an untouched project was written";
        } else {
            ASSERT_FALSE(h.Shown().empty());
            EXPECT_NE(h.Shown()[0].Text.find(pfad), std::string::npos);
            EXPECT_NE(h.Shown()[0].Text.find("ohne Speichern schließen"), std::string::npos);
        }
        EXPECT_EQ(f.ProjectOpen(), fall.offen);
        EXPECT_EQ(fs::last_write_time(pfad), vorher);
        EXPECT_EQ(Nummer(pfad), "2026-014");
        if (fall.offen) EXPECT_EQ(f.FeldEdit(1, 0)->GetCaption(), fall.getippt);
        if (fall.beiNeu) EXPECT_EQ(Nummer(U.Ordner.Datei("Neu.pbe")), fall.beiNeu);
        else EXPECT_FALSE(fs::exists(U.Ordner.Datei("Neu.pbe")));
        // Once the folder takes writes again, a project kept open closes as usual.
        f.Schreiber = schreiber;
        // Of the four cases just the one answered with Cancel is still open here. Its number must
        // now reach the old file without a question.
        if (f.ProjectOpen()) {
            TModalHandler danach;
            f.Schlieen2Click();
            EXPECT_TRUE(danach.Shown().empty()) << Texte(danach);
            EXPECT_EQ(Nummer(pfad), fall.getippt);
        }
        ASSERT_FALSE(f.ProjectOpen());
    }
}

TEST_F(Projekt, NewWritesAtTheFirstCloseAndJoinsTheRecentList)
{
    TFormPjVerw& f = Machen();
    TModalHandler h;
    // The name is queued first, because NewProject asks for it at once.
    h.FileName(U.Ordner.Datei("Neu.pbe"));
    f.NewProject();
    EXPECT_TRUE(f.ProjectOpen());
    // A new project is in the window and in the recent list before its file exists.
    EXPECT_FALSE(fs::exists(U.Ordner.Datei("Neu.pbe")));
    EXPECT_EQ(f.ListBox1->GetCount(), 1);
    EXPECT_EQ(f.ListBox1->GetString(0), U.Ordner.Datei("Neu.pbe"));
    // Nothing was typed, yet this close writes: unlike an opened project, a new one has no file to
    // fall back on.
    f.Schlieen2Click();
    TBeschreibung b;
    ASSERT_EQ(ReadBeschreibung(b, U.Ordner.Datei("Neu.pbe").c_str()), 0);
    EXPECT_STREQ(b.Spalte1[0], "");
    EXPECT_NE(b.Spalte1[1][0], '\0'); // today's date
}

TEST_F(Projekt, SaveAsWritesTheNewNameCopiesTheProjectsFilesAndTellsFailedCopies)
{
    TFormPjVerw& f = Machen();
    const std::string alt = Projektdatei("Alt.pbe");
    // Each file holds its own name as content, so a copy tells where it came from: "Neu.pbt" must
    // read "Alt.pbt" afterwards. "Alt.px1" is there to show an extension that is not copied.
    for (const char* n : {"Alt.pbt", "Alt.pbs", "Alt.ini", "Alt.pb0", "Alt.fb3", "Alt.px1"}) Hinlegen(U.Ordner.Datei(n), n);
    ASSERT_TRUE(f.OpenProject(alt));
    f.FeldEdit(1, 0)->SetCaption("2026-100");
    Hinlegen(U.Ordner.Datei("Neu.pbt"), "alt"); // overwritten without a question
    TModalHandler h;
    h.FileName(U.Ordner.Datei("Neu.pbe"));
    f.Speichernunter1Click();
    EXPECT_EQ(f.DescriptionPath(), U.Ordner.Datei("Neu.pbe"));
    EXPECT_EQ(Nummer(U.Ordner.Datei("Neu.pbe")), "2026-100");
    // The typed number goes to the new file alone; the old one keeps what it had at the last save.
    EXPECT_EQ(Nummer(alt), "2026-014");
    for (const char* n : {"pbt", "pbs", "ini", "pb0", "fb3"}) EXPECT_EQ(InhaltVon(U.Ordner.Datei("Neu.") + n), std::string("Alt.") + n);
    EXPECT_FALSE(fs::exists(U.Ordner.Datei("Neu.px1")));
    EXPECT_GT(f.DescriptionLock(), 0);
    EXPECT_EQ(h.Shown().size(), 1u) << Texte(h); // the file dialog only
    EXPECT_EQ(f.ListBox1->GetString(0), U.Ordner.Datei("Neu.pbe"));

    // A source that exists and cannot be copied is told, in one message.
    fs::create_directories(U.Ordner.Datei("Dritt.pbt")); // the target is a folder
    // A folder under the target's name stops the copy for any user, root included. The sources
    // "Neu.pbt" and "Neu.ini" exist from the first save as.
    fs::create_directories(U.Ordner.Datei("Dritt.ini"));
    h.FileName(U.Ordner.Datei("Dritt.pbe"));
    f.Speichernunter1Click();
    // Shown() goes on counting: one dialog from the first save as, then the second dialog and a
    // single message for both failed copies.
    ASSERT_EQ(h.Shown().size(), 3u) << Texte(h);
    EXPECT_NE(h.Shown()[2].Text.find(U.Ordner.Datei("Dritt.pbt")), std::string::npos);
    EXPECT_NE(h.Shown()[2].Text.find(U.Ordner.Datei("Dritt.ini")), std::string::npos);
    // Failed copies do not undo the save as: the window works on the new description.
    EXPECT_EQ(f.DescriptionPath(), U.Ordner.Datei("Dritt.pbe"));
}

TEST_F(Projekt, DeleteRemovesTheProjectsFilesWithGapsInTheirNumbers)
{
    TFormPjVerw& f = Machen();
    const std::string pfad = Projektdatei("Haus.pbe");
    // "Haus.pb1" is left out on purpose: the deletion must go past the gap and still find
    // "Haus.pb2". "Anders.pb0" belongs to another project and has to stay.
    for (const char* n : {"Haus.pbt", "Haus.pbs", "Haus.pb0", "Haus.pb2", "Haus.ini", "Haus.ex9", "Haus.ixi", "Anders.pb0"})
        Hinlegen(U.Ordner.Datei(n), n);
    ASSERT_TRUE(f.OpenProject(pfad));
    TModalHandler h;
    // Answers the question that comes before the deletion.
    h.MessageBoxAnswer(IDYES);
    f.Lschen1Click();
    EXPECT_FALSE(f.ProjectOpen());
    std::vector<std::string> uebrig;
    for (const auto& e : fs::directory_iterator(U.Ordner.Datei("")))
        if (e.is_regular_file() && e.path().filename() != "protokoll") uebrig.push_back(e.path().filename().string());
    EXPECT_EQ(uebrig, std::vector<std::string>{"Anders.pb0"});
    EXPECT_EQ(f.ListBox1->GetCount(), 0);
    EXPECT_EQ(h.Shown().size(), 1u) << Texte(h);
    // The deleted project also left the recent list: its place is stored as an empty text of full
    // width.
    EXPECT_EQ(Wert(0), "|260");
}

TEST_F(Projekt, AnUndeletableSheetFileIsToldOnceForItsGroup)
{
    // A folder of the name: unlink refuses it whoever runs the test.
    fs::create_directories(U.Ordner.Datei("Haus.pb0"));
    TFormPjVerw& f = Machen();
    const std::string pfad = Projektdatei("Haus.pbe");
    Hinlegen(U.Ordner.Datei("Haus.pb1"), "x");
    Hinlegen(U.Ordner.Datei("Haus.eb0"), "x");
    ASSERT_TRUE(f.OpenProject(pfad));
    TModalHandler h;
    h.MessageBoxAnswer(IDYES);
    f.Lschen1Click();
    // The question and one message for the group, however many of its files stay.
    ASSERT_EQ(h.Shown().size(), 2u) << Texte(h);
    EXPECT_EQ(h.Shown()[1].Caption, "Info");
    EXPECT_EQ(h.Shown()[1].Text, "Datenblatt-Dateien konnten nicht gelöscht werden");
    EXPECT_TRUE(fs::exists(U.Ordner.Datei("Haus.pb1"))) << "the series stops at the failure";
    EXPECT_FALSE(fs::exists(U.Ordner.Datei("Haus.eb0"))) << "the other extensions go on";
}

TEST_F(Projekt, TheRecentListInTheMenuAndTheRegistry)
{
    TFormPjVerw& f = Machen();
    TBeschreibungLastFilename& l = *f.LastFiles();
    // The menu without recent projects is the measure for the sizes below, so the test does not
    // depend on how many fixed entries it has.
    const std::vector<std::string> leer = Menue();
    EXPECT_EQ(leer.back(), "&Beenden\tAlt+F4");
    l.Add("/p/Eins.pbe");
    std::vector<std::string> m = Menue();
    // The first name brings two items, itself and a separator. From the end they read "Beenden",
    // separator, name and the separator that was there before.
    ASSERT_EQ(m.size(), leer.size() + 2);
    EXPECT_EQ(m[m.size() - 4], "-");
    EXPECT_EQ(m[m.size() - 3], "/p/Eins.pbe");
    EXPECT_EQ(m[m.size() - 2], "-");
    for (int i = 0; i < 6; ++i) EXPECT_NE(Wert(i), "<fehlt>") << i; // six values on every save
    EXPECT_EQ(Wert(0), "/p/Eins.pbe|260");
    EXPECT_EQ(Wert(5), "|260");
    for (const char* p : {"/p/Zwei.pbe", "/p/Drei.pbe", "/p/Vier.pbe", "/p/Fünf.pbe", "/p/Sechs.pbe"}) l.Add(p);
    l.Add("/P/ZWEI.pbe"); // another letter case moves it up
    // Six names were in, newest first: Sechs, Fünf, Vier, Drei, Zwei, Eins. The same path in other
    // letters counts as the same project, so Zwei moves to the front in its new spelling, the list
    // stays at six and Eins is last.
    EXPECT_EQ(l.Filenames()[0], "/P/ZWEI.pbe");
    EXPECT_EQ(l.Filenames()[5], "/p/Eins.pbe");
    l.Add("/p/Sieben.pbe"); // the oldest drops
    m = Menue();
    // Six names and one separator, so seven items more than the empty menu.
    ASSERT_EQ(m.size(), leer.size() + 7);
    EXPECT_EQ(m[l.FirstIndex()], "/p/Sieben.pbe");
    // After Sieben the order is Sieben, ZWEI, Sechs, Fünf, Vier, Drei; Eins has dropped out.
    EXPECT_EQ(m[l.FirstIndex() + 5], "/p/Drei.pbe");
    EXPECT_EQ(Wert(5), "/p/Drei.pbe|260");
    l.Remove("/p/sieben.PBE");
    EXPECT_EQ(Menue()[l.FirstIndex()], "/P/ZWEI.pbe");
    // The names below the removed one move up by one, and the freed last place is stored empty.
    EXPECT_EQ(Wert(5), "|260");
    f.FillRecentList();
    EXPECT_EQ(f.ListBox1->GetCount(), 5);
    EXPECT_EQ(f.ListBox1->GetString(0), "/P/ZWEI.pbe");

    // A place that cannot be read ends the load.
    HKEY k = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, Mru, 0, KEY_ALL_ACCESS, &k), ERROR_SUCCESS);
    // 300 letters and the terminating null are 301 bytes, more than the 260 of a place. File3 is
    // the fourth place, so the three before it are still read.
    const std::string lang(300, 'x');
    RegSetValueEx(k, "File3", 0, REG_SZ, reinterpret_cast<const BYTE*>(lang.c_str()), 301);
    RegCloseKey(k);
    // A second list needs a menu of its own, built here like the end of the project menu, so that
    // it leaves the window's menu alone.
    QMenu menue;
    menue.addSeparator();
    menue.addAction(QStringLiteral("Beenden"));
    TLastFilename neu(&f, TMenuItems(&menue), Mru);
    EXPECT_EQ(neu.Filenames()[2], "/p/Fünf.pbe");
    EXPECT_EQ(neu.Filenames()[3], "");
    // File4 still holds a readable name, but the load has ended before it.
    EXPECT_EQ(neu.Filenames()[4], "");
    // The two items made here, three names that were read and the separator after them.
    EXPECT_EQ(menue.actions().size(), 2 + 3 + 1);
}

TEST_F(Projekt, AMenuEntryOpensItsProjectAndAVanishedOneIsTold)
{
    TFormPjVerw& f = Machen();
    const std::string eins = Projektdatei("Eins.pbe", "1"), zwei = Projektdatei("Zwei.pbe", "2");
    ASSERT_TRUE(f.OpenProject(eins));
    ASSERT_TRUE(f.OpenProject(zwei)); // the second open is a test's shortcut: Eins stays unlocked
    TMenuItems m(*F, 0);
    // The recent names start at this position of the menu. Zwei was opened last and stands there,
    // with Eins one below.
    const int erster = f.LastFiles()->FirstIndex();
    EXPECT_EQ(m.GetItemText(erster + 1), eins);
    ASSERT_TRUE(m.ChooseItem(erster + 1));
    // The choice is checked after the event loop has run, so work it has queued is done.
    QApplication::processEvents();
    EXPECT_EQ(f.DescriptionPath(), eins);
    EXPECT_EQ(f.FeldEdit(1, 0)->GetCaption(), "1");
    EXPECT_EQ(m.GetItemText(erster), eins);
    fs::remove(zwei);
    TModalHandler h;
    // Eins moved to the front when it was opened, so the same position now holds Zwei.
    ASSERT_TRUE(m.ChooseItem(erster + 1));
    QApplication::processEvents();
    ASSERT_EQ(h.Shown().size(), 1u) << Texte(h);
    EXPECT_EQ(h.Shown()[0].Text, "Das ausgewählte Projekt existiert nicht. Bitte wählen Sie ein anderes Projekt aus.");
    // The project that was open has been closed before the vanished one is told, so none is open
    // now.
    EXPECT_FALSE(f.ProjectOpen());
    EXPECT_EQ(m.GetItemText(erster + 1), zwei) << "the entry stays";
}

TEST_F(Projekt, AVanishedListEntryIsToldAndRemovedOnYes)
{
    TFormPjVerw& f = Machen();
    const std::string eins = Projektdatei("Eins.pbe", "1"), zwei = Projektdatei("Zwei.pbe", "2");
    // Opened in this order, Eins ends up at index 0 and Zwei at index 1 of the list.
    ASSERT_TRUE(f.OpenProject(zwei));
    f.Schlieen2Click();
    ASSERT_TRUE(f.OpenProject(eins));
    f.FillRecentList();
    ASSERT_EQ(f.ListBox1->GetString(1), zwei);
    fs::remove(zwei);
    TModalHandler h;
    // Two boxes follow each other: the notice takes OK, the question whether to remove the entry
    // takes Yes. The answers are used in the order they are queued.
    h.MessageBoxAnswer(IDOK);
    h.MessageBoxAnswer(IDYES);
    f.ListBox1->SetSelIndex(1);
    // The handler takes no argument and works on the selection, which therefore has to be set
    // first.
    f.ListBox1Click();
    ASSERT_EQ(h.Shown().size(), 2u) << Texte(h);
    EXPECT_EQ(h.Shown()[0].Text, "Das ausgewählte Projekt existiert nicht. Bitte wählen Sie ein anderes Projekt aus.");
    EXPECT_NE(h.Shown()[1].Text.find(zwei), std::string::npos);
    EXPECT_FALSE(f.ProjectOpen());
    EXPECT_EQ(Nummer(eins), "1");
    EXPECT_EQ(f.ListBox1->GetCount(), 1);
    // The index of the last chosen entry is reset, since it would now point to a removed place.
    EXPECT_EQ(f.GetLastListIndex(), -1);
}

TEST_F(Projekt, StartTwiceStartsOneProgramThenAsksItToShow)
{
    TFormPjVerw& f = Machen();
    ASSERT_TRUE(f.OpenProject(Projektdatei("Haus.pbe")));
    f.FeldEdit(1, 0)->SetCaption("2026-200");
    TModalHandler h;
    f.KALORIUM20001Click();
    ASSERT_TRUE(f.IsMainProgramRunning()) << Texte(h);
    EXPECT_EQ(Nummer(U.Ordner.Datei("Haus.pbe")), "2026-200") << "saved before the start";
    // The launcher keeps its hold on the description while the calculation program runs beside it.
    EXPECT_GT(f.DescriptionLock(), 0);
    EXPECT_TRUE(ImProtokoll("start " + U.Ordner.Datei("Haus.pbt")));
    // Kept to tell the same process from a new one after the later clicks.
    const pid_t erster = f.GetCalcProcess().GetPid();
    f.KALORIUM20001Click();
    // With a program already running, the click sends a message with argument 1. The argument 0 is
    // the request to close, so the two must not be mixed up.
    EXPECT_TRUE(ImProtokoll("QVR_SENDERPROJEKTVERWALTUNG_AN_ENEV 1"));
    EXPECT_EQ(f.GetCalcProcess().GetPid(), erster);
    EXPECT_TRUE(h.Shown().empty()) << Texte(h);

    // Ended by its user: the next start saves and starts another.
    ::kill(erster, SIGKILL);
    // A signal takes effect a little later. The loop waits up to five seconds for the launcher to
    // see the end, or the next click could still find the old program running.
    QElapsedTimer t;
    t.start();
    while (f.IsMainProgramRunning() && t.elapsed() < 5000) ::usleep(10000);
    f.FeldEdit(1, 0)->SetCaption("2026-201");
    f.KALORIUM20001Click();
    EXPECT_TRUE(f.IsMainProgramRunning());
    // A new process number shows that the dead program was replaced and not sent a message.
    EXPECT_NE(f.GetCalcProcess().GetPid(), erster);
    EXPECT_EQ(Nummer(U.Ordner.Datei("Haus.pbe")), "2026-201");

    // Closing the project closes it after the user's OK.
    h.MessageBoxAnswer(IDOK);
    f.Schlieen2Click();
    ASSERT_EQ(h.Shown().size(), 1u);
    EXPECT_EQ(h.Shown()[0].Caption, "Projekt schließen");
    EXPECT_EQ(h.Shown()[0].Text, "Das Programm zur EnEV wird geschlossen.");
    EXPECT_EQ(h.Shown()[0].Type, static_cast<UINT>(MB_OKCANCEL | MB_ICONWARNING));
    EXPECT_FALSE(f.IsMainProgramRunning());
    EXPECT_FALSE(f.ProjectOpen());
}

TEST_F(Projekt, AProgramThatKeepsItsProjectStopsTheCommand)
{
    ::setenv("STANDIN_MODUS", "behalten", 1);
    TFormPjVerw& f = Machen();
    ASSERT_TRUE(f.OpenProject(Projektdatei("Haus.pbe")));
    TModalHandler h;
    f.KALORIUM20001Click();
    ASSERT_TRUE(f.IsMainProgramRunning());
    // Two boxes are expected: OK to closing the program, then OK to the message that it did not
    // end.
    h.MessageBoxAnswer(IDOK);
    h.MessageBoxAnswer(IDOK);
    f.NewProject(); // no file dialog: the project stays open
    EXPECT_TRUE(ImProtokoll("QVR_SENDERPROJEKTVERWALTUNG_AN_ENEV 0"));
    // The command stops as a whole: since the program stays, neither the old project is closed nor
    // a new one begun.
    EXPECT_TRUE(f.ProjectOpen());
    ASSERT_EQ(h.Shown().size(), 2u) << Texte(h);
    EXPECT_EQ(h.Shown()[1].Text.rfind("Das Programm zur EnEV hat sich nicht beendet.", 0), 0u) << "the wait says why";
    h.MessageBoxAnswer(IDCANCEL); // a refused close request sends nothing
    f.Schlieen2Click();
    EXPECT_TRUE(f.ProjectOpen());
    EXPECT_EQ(h.Shown().size(), 3u);
    // Every queued answer was used, so no expected box stayed away.
    EXPECT_EQ(h.Pending(), 0u);
}

TEST_F(Projekt, AMissingProgramOrABadPathIsNotStarted)
{
    TFormPjVerw& f = Machen();
    TModalHandler h;
    ASSERT_TRUE(f.OpenProject(Projektdatei("Haus.pbe")));
    // The path is changed after the window was built, and the start still follows it: the path is
    // looked up at the click.
    O.CalcProgramPath.clear();
    f.KALORIUM20001Click();
    ASSERT_EQ(h.Shown().size(), 1u);
    EXPECT_EQ(h.Shown()[0].Text, "Laden des Programms \"KALORIUM\" nicht erfolgreich!");
    EXPECT_FALSE(f.IsMainProgramRunning());
    // A program that ends before it listens.
    O.CalcProgramPath = "/bin/true";
    // This program exists and starts but is gone at once. The launcher has to notice that it will
    // never listen and tell it as one more message.
    f.KALORIUM20001Click();
    EXPECT_EQ(h.Shown().size(), 2u);
}

TEST_F(Projekt, TheProgramsMessages)
{
    TFormPjVerw& f = Machen();
    const std::string pfad = Projektdatei("Haus.pbe");
    ASSERT_TRUE(f.OpenProject(pfad));
    f.FeldEdit(1, 0)->SetCaption("getippt");
    f.MemoKommentar->SetCaption("neuer Kommentar");
    // The calculation program rewrote the file in its place.
    TBeschreibung b;
    image::SetField(b.Spalte1[0], "von envelo");
    image::SetField(b.Spalte1[1], "01.02.2026");
    image::SetField(b.Freitext, "Kommentar von envelo");
    ASSERT_TRUE(WriteBeschreibung(b, pfad.c_str()));
    // Builds a message that carries either a number or a name, with argument 0 unless one is
    // given.
    const auto botschaft = [](UINT n, WPARAM w = 0, std::string name = {}) {
        TProgrammBotschaft m;
        m.Nachricht = n;
        m.Name = std::move(name);
        m.wParam = w;
        return m;
    };
    // The result 1 means the message was taken, 0 that it was ignored. This one makes the window
    // read the description from disk again, dropping what was typed.
    EXPECT_EQ(f.Dispatch(botschaft(53392)), 1);
    EXPECT_EQ(f.FeldEdit(1, 0)->GetCaption(), "von envelo");
    // Neither the typed comment nor the one in the rewritten file wins, but the text the project
    // was opened with.
    EXPECT_EQ(f.MemoKommentar->GetCaption(), "Kommentar") << "the comment as last saved";
    // The hold is on the new file.
    const int fremd = ::open(pfad.c_str(), O_RDONLY);
    EXPECT_NE(::flock(fremd, LOCK_EX | LOCK_NB), 0);
    ::close(fremd);
    // An unreadable file keeps what the window holds.
    Hinlegen(pfad, "kaputt");
    f.FeldEdit(1, 0)->SetCaption("wieder getippt");
    // The message counts as taken even though the file could not be read.
    EXPECT_EQ(f.Dispatch(botschaft(53392)), 1);
    EXPECT_EQ(f.FeldEdit(1, 0)->GetCaption(), "wieder getippt");
    // Foreign numbers, arguments and names are ignored.
    EXPECT_EQ(f.Dispatch(botschaft(53386)), 0);
    EXPECT_EQ(f.Dispatch(botschaft(53392, 1)), 0);
    // The launcher does not act on the name it uses towards the calculation program when it comes
    // back to it.
    EXPECT_EQ(f.Dispatch(botschaft(0, 0, "QVR_SENDERPROJEKTVERWALTUNG_AN_ENEV")), 0);
    EXPECT_EQ(f.Dispatch(botschaft(53385)), 1);
    // The number 53385 is taken but leaves the edits as they are.
    EXPECT_EQ(f.FeldEdit(1, 0)->GetCaption(), "wieder getippt");
    // Through the socket, as the calculation program sends it.
    Hinlegen(pfad, "");
    ASSERT_TRUE(WriteBeschreibung(b, pfad.c_str()));
    LRESULT r = 0;
    // Sender and receiver are the same process here, so the window has to answer while the send is
    // under way. The send's own result and the window's answer in r are checked apart.
    EXPECT_EQ(SendProgramMessage("frontdesk", 53392u, 0, 0, &r), 1);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(f.FeldEdit(1, 0)->GetCaption(), "von envelo");
}

TEST_F(Projekt, PicturesOfTheRecentProjects)
{
    TFormPjVerw& f = Machen();
    // The last project opened stands at the top of the list and is the one selected for the
    // picture.
    for (const char* n : {"Reihenhaus Lindenweg.pbe", "Schule Am Anger.pbe", "Haus Berger.pbe"})
        ASSERT_TRUE(f.OpenProject(Projektdatei(n)));
    f.FillRecentList();
    f.ListBox1->SetSelIndex(0);
    Bild("frontdesk_projekt_offen.png");
    f.Schlieen2Click();
    Bild("frontdesk_kein_projekt_liste.png");
    QMenuBar* leiste = F->GetWidget()->findChild<QMenuBar*>();
    ASSERT_TRUE(leiste);
    QMenu* projekt = leiste->actions().at(0)->menu();
    ASSERT_TRUE(projekt);
    // popup() returns at once, where exec() would block until the user closes the menu. The events
    // then have to run so that the menu is drawn before the grab.
    projekt->popup(QPoint(0, 0));
    QApplication::processEvents();
    projekt->grab().save(QString::fromStdString((fs::current_path() / "frontdesk_menue_projekt.png").string()));
    projekt->hide();
}

// The launcher starts the real calculation program on a project, and both close it together.
// The launcher of the build's program folder finds the built calculation program there.
TEST_F(Projekt, TheRealProgramStartsOnTheProjectAndClosesWithIt)
{
    // Fenster and not Machen: the program has to be found in the given folder, so no link is made.
    TFormPjVerw& f = Fenster(PROGRAMMORDNER);
    ASSERT_FALSE(O.CalcProgramPath.empty());
    // Both paths are resolved first, because links or dots could spell the same file in two ways.
    EXPECT_EQ(fs::canonical(O.CalcProgramPath), fs::canonical(ENVELO));
    // The file takes the description's base name, since the launcher derives the project's path
    // from that.
    ASSERT_TRUE(fs::copy_file(BEISPIELPROJEKT, U.Ordner.Datei("Haus.pbt")));
    ASSERT_TRUE(f.OpenProject(Projektdatei("Haus.pbe")));
    TModalHandler h;
    f.KALORIUM20001Click();
    ASSERT_TRUE(f.IsMainProgramRunning()) << Texte(h);
    // A running process is not enough: the program has to listen under its name already, or the
    // close request below would reach nobody.
    EXPECT_TRUE(ProgrammHoert("envelo", f.GetCalcProcess().GetPid()));
    h.MessageBoxAnswer(IDOK);
    f.Schlieen2Click();
    EXPECT_FALSE(f.IsMainProgramRunning());
    EXPECT_FALSE(f.ProjectOpen());
    // The confirmation of the close is the one box in the whole run.
    EXPECT_EQ(h.Shown().size(), 1u) << Texte(h);
}

namespace {

// A description whose texts are longer than their edits take: the number (15 characters),
// the postcode (10) and the year of construction (4).
TBeschreibung Lange()
{
    // Each text is just over its limit or well beyond it: "Aktuell Zeile 01" has 16 characters for
    // 15, "D-12345 Ost" 11 for 10 and "1970/71" 7 for 4. A save that took the edits' texts would
    // shorten all three.
    TBeschreibung b;
    image::SetField(b.Spalte1[0], "Aktuell Zeile 01");
    image::SetField(b.Spalte1[1], "14.03.2026");
    image::SetField(b.Spalte1[4], "D-12345 Ost");
    image::SetField(b.Spalte1[21], "1970/71");
    b.Jahr = 2026;
    b.Einstellung1 = 3;
    b.Einstellung2 = 14;
    image::SetField(b.Freitext, "Kommentar");
    return b;
}

bool HatBox(const TModalHandler& h, const std::string& titel)
{
    // Compares the whole caption and looks at all dialogs shown so far, whatever their kind.
    for (const auto& s : h.Shown())
        if (s.Caption == titel) return true;
    return false;
}

} // namespace

// Showing a text cuts it to its edit's limit; saving keeps the file's text of every field
// the user left alone, and takes what was typed into one.
TEST_F(Projekt, TextsLongerThanTheirEditsStayUntilTheUserTypes)
{
    TFormPjVerw& f = Machen();
    const std::string pfad = U.Ordner.Datei("Haus.pbe");
    ASSERT_TRUE(WriteBeschreibung(Lange(), pfad.c_str()));
    TModalHandler h;
    ASSERT_TRUE(f.OpenProject(pfad));
    // First round: opened and closed without a key pressed, so all three long texts must be in the
    // file as before.
    f.Schlieen2Click();
    TBeschreibung b;
    ASSERT_EQ(ReadBeschreibung(b, pfad.c_str()), 0);
    EXPECT_STREQ(b.Spalte1[0], "Aktuell Zeile 01");
    EXPECT_STREQ(b.Spalte1[4], "D-12345 Ost");
    EXPECT_STREQ(b.Spalte1[21], "1970/71");
    ASSERT_TRUE(f.OpenProject(pfad));
    auto* nummer = qobject_cast<QLineEdit*>(f.FeldEdit(1, 0)->GetWidget());
    ASSERT_NE(nummer, nullptr);
    nummer->setFocus();
    nummer->selectAll();
    // Real key events mark this one field as changed by the user; the save takes it and still
    // leaves the long postcode alone.
    QTest::keyClicks(nummer, "2026-014");
    f.Schlieen2Click();
    ASSERT_EQ(ReadBeschreibung(b, pfad.c_str()), 0);
    EXPECT_STREQ(b.Spalte1[0], "2026-014");
    EXPECT_STREQ(b.Spalte1[4], "D-12345 Ost");
    EXPECT_TRUE(h.Shown().empty()) << Texte(h);
}

// An old project ("6.00") beside a description cut short, started through the launcher: the
// cut file is told and kept as ".defekt", the start saves the description whole, and the
// program's upgrade leaves it as it is; the launcher asks nothing about the file the
// program told it to read again.
TEST_F(Projekt, AnOldProjectStartedKeepsItsDescriptionAndACutOneIsKept)
{
    TFormPjVerw& f = Machen(ENVELO_ANTWORTEND);
    const std::string projekt = U.Ordner.Datei("Haus.pbt"), pfad = U.Ordner.Datei("Haus.pbe");
    {
        // An old project file built in memory and written in binary, under the base name the
        // description has.
        const std::vector<uint8_t> alt = hand6::Projektdatei(hand6::TEingaben{});
        std::ofstream(projekt, std::ios::binary).write(reinterpret_cast<const char*>(alt.data()),
                                                       static_cast<std::streamsize>(alt.size()));
    }
    ASSERT_TRUE(WriteBeschreibung(Lange(), pfad.c_str()));
    // The undamaged bytes are kept to compare the length at the end.
    const std::string ganz = InhaltVon(pfad);
    // Leaves the first 3512 bytes.
    const std::string geschnitten = ganz.substr(0, 512 + 3000); // inside the comment
    Hinlegen(pfad, geschnitten);
    TModalHandler h;
    // The cut file still opens: what could be read is shown, and one message tells about the rest.
    ASSERT_TRUE(f.OpenProject(pfad));
    ASSERT_EQ(h.Shown().size(), 1u) << Texte(h);
    EXPECT_EQ(h.Shown()[0].Text, "Die Projektbeschreibung\n" + pfad +
                                     "\nist abgeschnitten und wurde nicht vollständig gelesen; was ihr fehlt, "
                                     "bleibt leer.\nDie Datei bleibt unverändert als Kopie\n" + pfad +
                                     ".defekt\nerhalten.");
    // Compared inside EXPECT_TRUE so that a failure does not print thousands of binary bytes.
    EXPECT_TRUE(InhaltVon(pfad + ".defekt") == geschnitten);

    // The start saves first, so the program finds a description of full length and not the cut
    // one.
    f.KALORIUM20001Click();
    ASSERT_TRUE(f.IsMainProgramRunning()) << Texte(h);
    // The upgrade ends with the project saved in the current format, beside its backup.
    QElapsedTimer t;
    t.start();
    // Both signs are needed: the backup exists, and the first 512 bytes of the project no longer
    // say "6.00". The event loop runs meanwhile so that the window can answer the program's
    // messages; after 20 seconds the test gives up.
    while (!fs::exists(U.Ordner.Datei("Haus.BAK")) || InhaltVon(projekt).substr(0, 512).find("6.00") != std::string::npos) {
        ASSERT_LT(t.elapsed(), 20000) << "the upgrade did not end";
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        ::usleep(10000);
    }
    // A few more rounds let a late message from the program reach the window before the fields are
    // checked.
    for (int i = 0; i < 20; ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
    TBeschreibung b;
    ASSERT_EQ(ReadBeschreibung(b, pfad.c_str()), 0);
    EXPECT_STREQ(b.Spalte1[0], "Aktuell Zeile 01");
    EXPECT_STREQ(b.Spalte1[4], "D-12345 Ost");
    // The file is back at its full length after the cut.
    EXPECT_EQ(fs::file_size(pfad), ganz.size());
    EXPECT_EQ(f.FeldEdit(1, 0)->GetCaption(), "Aktuell Zeile 01") << "the edit shows the stored text whole";
    // Other boxes may have come up during the run, so just this caption is ruled out.
    EXPECT_FALSE(HatBox(h, "Früheres Dateiformat")) << Texte(h);
    h.MessageBoxAnswer(IDOK);
    f.Schlieen2Click();
    EXPECT_FALSE(f.IsMainProgramRunning());
    ASSERT_EQ(ReadBeschreibung(b, pfad.c_str()), 0);
    EXPECT_STREQ(b.Spalte1[0], "Aktuell Zeile 01");
    // The kept copy must come through the start, the upgrade and the close without a change.
    EXPECT_TRUE(InhaltVon(pfad + ".defekt") == geschnitten);
}
