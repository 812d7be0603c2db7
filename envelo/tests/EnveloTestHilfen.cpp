#include "EnveloTestHilfen.h"

#include "shell/ProzessEnde.h"
#include "project/TProjektWindow.h"
#include "shell/TStartUpDialog.h"
#include "shell/bauphysMDIClient.h"

#include "programm/TProgrammZustand.h"

#include "model/TFassade.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"

#include "core/ByteImage.h"
#include "owl/TMDI.h"
#include "win/Registry.h"

#include <QAction>
#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <sstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// One Qt application for the whole test program; the application objects use it.
void QtAnwendung()
{
    // The offscreen screen has the size of a common desktop's (Qt's default is 800 x 600),
    // so that the stored window rectangles of the tests fit on it.
    if (!QApplication::instance() && std::getenv("QT_QPA_PLATFORM") && std::string(std::getenv("QT_QPA_PLATFORM")) == "offscreen") {
        // One file per test program: programs started side by side must not read a file
        // that another one is writing.
        static const std::string datei =
            (fs::temp_directory_path() / ("envelo_tests_bildschirm." + std::to_string(::getpid()) + ".json")).string();
        static const struct TAufraeumen {
            ~TAufraeumen() { std::error_code f; fs::remove(datei, f); }
        } aufraeumen;
        std::ofstream(datei) << R"({"screens": [{"name": "Bildschirm", "x": 0, "y": 0, "width": 1920, "height": 1080, )"
                                R"("logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
        ::setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + datei).c_str(), 1);
    }
    static int argc = 1;
    static char name[] = "envelo_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = QApplication::instance() ? nullptr : new QApplication(argc, argv);
    (void)app;
}

std::string ProgrammOrdner()
{
    const char* p = std::getenv("PROGRAM_DIR");
    return p ? std::string(p) + "/" : std::string();
}

bool DokumenttypEingetragen()
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CLASSES_ROOT, "Kalorium.Document\\shell\\open\\command", 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

} // namespace

std::string DateiInhalt(const std::string& pfad)
{
    std::ifstream f(pfad, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void DateiSchreiben(const std::string& pfad, const std::string& inhalt)
{
    std::ofstream f(pfad, std::ios::binary | std::ios::trunc);
    f << inhalt;
    ASSERT_TRUE(f.good()) << pfad;
}

void BeispielprojektKopieren(const std::string& ziel)
{
    for (const char* name : {"Beispielhaus.pbt"}) {
        const std::string beispiel = ProgrammOrdner() + name;
        if (fs::is_regular_file(beispiel)) {
            fs::copy_file(beispiel, ziel, fs::copy_options::overwrite_existing);
            // The project file stores the path it was saved under: saved once in its new
            // place, the copy is what a user's project looks like where it lies, and
            // opening and saving it there must leave every byte as it is.
            TGesamtProjekt kopie;
            if (kopie.Oeffnen(ziel) == 0) (void)kopie.Speichern();
            return;
        }
    }
    TGesamtProjekt p(fs::path(ziel).parent_path().string() + "/");
    auto* v = new TProjekt();
    image::SetField(v->Name, "Bestand");
    for (int i = 0; i < 3; ++i) {
        auto* f = new TFassade();
        f->Nummer = static_cast<int16_t>(i);
        image::SetField(f->Name, i == 0 ? "Grundfl\xe4" "che" : i == 1 ? "Fassade Nord" : "Dach/Decke");
        v->Fassaden.Add(f);
    }
    p.Varianten.Add(v);
    p.AktVariante = v;
    ASSERT_TRUE(p.SpeichernAls(ziel));
    // Reading recalculates: the file then holds what a save of the read project writes.
    TGesamtProjekt gelesen;
    ASSERT_EQ(gelesen.Oeffnen(ziel), 0);
    ASSERT_TRUE(gelesen.Speichern());
}

void TEnveloTest::SetUp()
{
    QtAnwendung();
    std::string vorlage = (fs::temp_directory_path() / "envelo_XXXXXX").string();
    ASSERT_NE(::mkdtemp(vorlage.data()), nullptr);
    Ordner = vorlage + "/";
    for (const char* unter : {"home", "config", "state", "daten", "laufzeit"}) fs::create_directory(Ordner + unter);
    ::chmod((Ordner + "laufzeit").c_str(), 0700);
    ::setenv("HOME", (Ordner + "home").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (Ordner + "config").c_str(), 1);
    ::setenv("XDG_STATE_HOME", (Ordner + "state").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (Ordner + "daten").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (Ordner + "laufzeit").c_str(), 1);
    // The libraries of the test's own: the launcher's folder value, as a user's settings hold it.
    fs::create_directory(Ordner + "Datenbanken");
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\QVR\\Bauphysik\\DIRECTORY", 0, nullptr, 0, KEY_ALL_ACCESS,
                             nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const std::string daten2 = Ordner + "Datenbanken";
    RegSetValueEx(key, "Daten2", 0, REG_SZ, reinterpret_cast<const BYTE*>(daten2.c_str()), daten2.size() + 1);
    RegCloseKey(key);
    SetProzessEnde([this](int code) { Prozessende.push_back(code); });
    TProjektWindow::SetProgrammende([this] { ++Programmenden; });
}

void TEnveloTest::TearDown()
{
    Beenden();
    SetProzessEnde({});
    TProjektWindow::SetProgrammende({});
    std::error_code e;
    fs::remove_all(Ordner, e);
}

void TEnveloTest::Starten(const std::string& kommandozeile, bool nachrichten)
{
    std::string programm = ProgrammOrdner() + "envelo";
    std::vector<std::string> texte{programm, kommandozeile};
    std::vector<char*> argv;
    for (auto& t : texte) argv.push_back(t.data());
    SetProgramArguments(static_cast<int>(argv.size()), argv.data());
    App = std::make_unique<bauphysApp>(programm);
    // A test may script the dialogs of the start itself before it starts the program.
    if (!Dialoge) Dialoge = std::make_unique<TModalHandler>();
    SetMessageBoxHandler([this](HWND, const std::string& text, const std::string& titel, UINT typ) {
        int antwort = DefaultButtonId(typ);
        if (!AntwortListe.empty()) {
            antwort = AntwortListe.front();
            AntwortListe.pop_front();
        }
        const auto* client = App ? App->MdiClient : nullptr;
        const bool startbild = client && client->StartDialog && client->StartDialog->IsWindow() &&
                               client->StartDialog->IsWindowVisible();
        const TFrameWindow* rahmen = App ? App->GetMainWindow() : nullptr;
        const bool hauptfenster = rahmen && rahmen->IsWindow() && rahmen->IsWindowVisible();
        Boxen.push_back({text, titel, typ, antwort, startbild, DokumenttypEingetragen(), hauptfenster});
        return antwort;
    });
    App->InitInstance();
    if (nachrichten) ProcessPendingEvents();
}

void TEnveloTest::Beenden()
{
    if (!App) return;
    // Whatever is still open goes without questions.
    if (App->MdiClient) {
        Zustand().SetGeaendert(false);
        App->MdiClient->CloseChildren();
    }
    ProcessPendingEvents();
    // The program's state, and a project still open in it, go with the application.
    App.reset();
    Dialoge.reset();
    SetMessageBoxHandler({});
}

std::vector<std::string> TEnveloTest::BoxTexte() const
{
    std::vector<std::string> t;
    for (const auto& b : Boxen) t.push_back(b.Text);
    return t;
}

TDecoratedMDIFrame* TEnveloTest::Rahmen() const
{
    return App ? dynamic_cast<TDecoratedMDIFrame*>(App->GetMainWindow()) : nullptr;
}

bool TEnveloTest::Befehl(UINT id)
{
    TDecoratedMDIFrame* r = Rahmen();
    if (!r) return false;
    r->SendMessage(WM_COMMAND, id);
    ProcessPendingEvents();
    return true;
}

bool TEnveloTest::Menuewahl(UINT id)
{
    TDecoratedMDIFrame* r = Rahmen();
    if (!r) return false;
    r->UpdateMenuEnabling();
    QAction* a = r->FindMenuItem(id);
    if (!a || !a->isEnabled()) return false;
    a->trigger();
    ProcessPendingEvents();
    return true;
}

bool TEnveloTest::Aktiviert(UINT id)
{
    TDecoratedMDIFrame* r = Rahmen();
    if (!r) return false;
    r->UpdateMenuEnabling();
    const QAction* a = r->FindMenuItem(id);
    return a && a->isEnabled();
}
