/*
 * Sets up and clears away the surroundings of each library dialog test and gives access to its
 * materials. SetUp() makes an empty folder, points the program state at it, creates the libraries
 * and installs a message box handler that answers from AntwortListe and records in Boxen.
 * Aufnehmen() then fills the library in memory, and Schluessel() and Reihe() read the records back
 * after a command. TearDown() takes the parts down in an order that keeps the libraries until
 * pending events are done.
 */
#include "BibliothekTestHilfen.h"

#include "owl/TApplication.h"
#include "win/MessageBox.h"
#include "core/ByteImage.h"

#include <cstring>
#include <algorithm>
#include <unistd.h>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// One application for the test program, with the calculation program's resources and texts.
TApplication& App()
{
    // Created at the first call and kept until the process ends, so all tests share it.
    static TApplication* app = new TApplication("envelo", "envelo");
    return *app;
}

} // namespace

std::string BildDatei(const std::string& name) { return (fs::current_path() / name).string(); }

void TBibliothekTest::SetUp()
{
    App();
    // Process number and test name make the folder the test's own, also when several test
    // processes run at once.
    Ordner = (fs::temp_directory_path() / ("bibliothek_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                 .string() +
             "/";
    // Removes what a run with the same name may have left, so the test starts with no library
    // files.
    fs::remove_all(Ordner);
    fs::create_directories(Ordner);
    Zustand.ProgrammPfad = Ordner;
    Zustand.DatenbankPfad = Ordner;
    Zustand.DatenPfad = Ordner;
    Zustand.IniDateiPfad = Ordner + "bauphys.ini";
    // Comes after the paths are set, since the libraries belong to this folder.
    Zustand.BibliothekenAnlegen();
    Dialoge = std::make_unique<TModalHandler>();
    SetMessageBoxHandler([this](HWND, const std::string& text, const std::string& titel, UINT typ) {
        int antwort = DefaultButtonId(typ);
        // Answers are used up in order, one per box. When none is left, the box gets its default
        // button, so a test scripts only the replies it cares about.
        if (!AntwortListe.empty()) {
            antwort = AntwortListe.front();
            AntwortListe.pop_front();
        }
        Boxen.push_back({text, titel, typ});
        return antwort;
    });
}

void TBibliothekTest::TearDown()
{
    // Handled while handler, dialogs and libraries still exist, as a late event may need them.
    ProcessPendingEvents();
    // The handler refers to this fixture and must not outlive it.
    SetMessageBoxHandler({});
    Dialoge.reset();
    Zustand.BibliothekenFreigeben();
    std::error_code e;
    // With the error code given, a failed removal does not throw and so does not fail the test.
    fs::remove_all(Ordner, e);
}

void TBibliothekTest::Aufnehmen(const std::vector<TBs>& baustoffe)
{
    for (const TBs& b : baustoffe) {
        auto* s = new TBaustoff();
        s->Schluessel.Datenbank = static_cast<int16_t>(b.Db);
        s->Schluessel.Gruppe = static_cast<int16_t>(b.Gruppe);
        s->Schluessel.Untergruppe = static_cast<int16_t>(b.Untergruppe);
        s->Schluessel.Nummer = static_cast<int16_t>(b.Nummer);
        // The last number goes up with each record, separately for each library.
        s->Schluessel.LfdNummer = ++Bibliothek().LetzteNummer[b.Db];
        image::SetField(s->Name, b.Name);
        s->MuMin = b.MuMin;
        s->MuMax = b.MuMax;
        s->Lambda = b.Lambda;
        s->Rohdichte = b.Dichte;
        s->Dicke = 100;
        Bibliothek().Liste.Add(s);
        // List and index must take the same record; lookups and tests go through either.
        Bibliothek().Index.Add(TBSZeiger(s));
    }
}

// Returns the first match in list order, so a test uses each name once if it wants a certain
// record.
std::vector<int> TBibliothekTest::Schluessel(const char* name)
{
    for (const TBaustoff* b : Bibliothek().Liste)
        if (std::strcmp(b->Name, name) == 0)
            return {b->Schluessel.Datenbank, b->Schluessel.Gruppe, b->Schluessel.Untergruppe, b->Schluessel.Nummer};
    return {-1, -1, -1, -1};
}

std::vector<std::string> TBibliothekTest::Reihe(int db, int gruppe, int untergruppe)
{
    std::vector<const TBaustoff*> r;
    for (const TBaustoff* b : Bibliothek().Liste)
        if (b->Schluessel.Datenbank == db && b->Schluessel.Gruppe == gruppe && b->Schluessel.Untergruppe == untergruppe)
            r.push_back(b);
    // Sorted by number and not by list order. Stable, so two records with the same number would
    // both show, in their list order.
    std::stable_sort(r.begin(), r.end(), [](auto* a, auto* b) { return a->Schluessel.Nummer < b->Schluessel.Nummer; });
    std::vector<std::string> namen;
    for (const TBaustoff* b : r) namen.push_back(b->Name + std::string("#") + std::to_string(b->Schluessel.Nummer));
    return namen;
}
