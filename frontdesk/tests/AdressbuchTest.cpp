// The launcher's address manager and the pages' address buttons, the editor presets, the
// service and about dialogs, the data folders and the conversion of old projects. Pictures
// of the new dialogs for a person.

#include "FrontdeskTestHilfen.h"

#include "dateien/Adressen.h"
#include "dateien/Beschreibung.h"
#include "dateien/Datkopf.h"
#include "verwaltung/About.h"
#include "verwaltung/Adressverwaltung.h"
#include "verwaltung/FrontdeskIds.h"
#include "verwaltung/PjVerw.h"
#include "verwaltung/ServiceDialog.h"
#include "verwaltung/Start.h"

#include "support/Bildschirmpruefung.h"

#include "owl/Controls.h"
#include "owl/FormControls.h"
#include "owl/ListView.h"
#include "owl/TModalHandler.h"
#include "win/Codepage1252.h"
#include "win/Registry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QDateEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

// Named, so that the names stay apart from the other tests of a unity batch.
namespace adressbuch_test {

// Keys below HKEY_CURRENT_USER: the two editor presets with their values "Daten14" to "Daten27",
// and the data folders with "Daten1" for the projects and "Daten2" for the databases.
constexpr const char* Vorgabe1 = "Software\\QVR\\Bauphysik\\USER";
constexpr const char* Vorgabe2 = "Software\\QVR\\Bauphysik\\USER2";
constexpr const char* Ordnerschluessel = "Software\\QVR\\Bauphysik\\DIRECTORY";

// Binary mode keeps the bytes as they are, which the byte for byte comparisons need. A file that
// does not exist gives an empty string, so a match with text that is not empty also proves that
// the file is there.
std::string Inhalt(const std::string& pfad)
{
    std::ifstream f(pfad, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Replaces an existing file. The stream is a temporary, so the data is written out and the file
// closed when the call returns. Folders are not created, so a test has to make them first.
void Hinlegen(const std::string& pfad, const std::string& d) { std::ofstream(pfad, std::ios::binary) << d; }

// Builds the header image for a chosen version and type. InitDateiKopf sets "5.00" and type 20, so
// both are overwritten after it; maker and program text stay valid, and a test reaches the type
// and version checks.
std::string Kopf(const char* version, int16_t typ)
{
    TDateiKopf k;
    InitDateiKopf(k);
    image::SetField(k.Versionstext, version);
    k.Dateityp = typ;
    const auto b = TDateiKopf::ImageLayout().Bild(k);
    return std::string(reinterpret_cast<const char*>(b.data()), b.size());
}

// The count as the file holds it, low byte first: 5 becomes 05 00 and -1 becomes FF FF. The braces
// build a string of exactly two characters, so zero bytes are kept.
std::string Zahl(int16_t n) { return {static_cast<char>(n & 0xff), static_cast<char>((n >> 8) & 0xff)}; }

// Lists what the handler has recorded, each text cut to 50 bytes, as the failure message of the
// checks that count dialogs.
std::string Texte(const TModalHandler& h)
{
    std::string t;
    for (const auto& s : h.Shown()) t += s.Caption + ": " + s.Text.substr(0, 50) + "\n";
    return t;
}

// Field 0 of an address is its name. The names come in container order, so a comparison with this
// list checks the order too.
std::vector<std::string> Namen(const TAdressverwaltung& l)
{
    std::vector<std::string> n;
    for (const auto& a : l.Eintraege) n.push_back(a->Feld[0]);
    return n;
}

// Reads a value as text, a number in decimal. An absent key and an absent value give different
// markers: the first shows that nothing was ever stored under the key, the second that the key
// exists without this value.
std::string Wert(const char* schluessel, const char* name)
{
    HKEY k = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, schluessel, 0, KEY_READ, &k) != ERROR_SUCCESS) return "<kein Schlüssel>";
    char puffer[300] = {};
    DWORD typ = 0, groesse = sizeof puffer;
    const LONG r = RegQueryValueEx(k, name, nullptr, &typ, reinterpret_cast<BYTE*>(puffer), &groesse);
    RegCloseKey(k);
    if (r != ERROR_SUCCESS) return "<fehlt>";
    if (typ == REG_DWORD) return std::to_string(*reinterpret_cast<DWORD*>(puffer));
    return puffer;
}

// The size counts the terminating zero, so 50 characters are stored as 51 bytes. A failed ASSERT
// here leaves just this helper, and the calling test runs on.
void Setzen(const char* schluessel, const char* name, const std::string& text)
{
    HKEY k = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, schluessel, 0, nullptr, 0, KEY_WRITE, nullptr, &k, nullptr), ERROR_SUCCESS);
    RegSetValueEx(k, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()), static_cast<DWORD>(text.size() + 1));
    RegCloseKey(k);
}

// Each test gets a fresh object with its own folders, and at most one main window, made by Machen
// or MitProjekt. The tests press buttons by calling the handlers directly, while a TModalHandler
// answers the dialogs and message boxes and records them.
class Adressbuch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fs::create_directories(U.Programm());
        // The project folder and the address file are assigned after this call, so what it put
        // there is replaced by paths below the test's own folder. The folder "Datenbanken" is only
        // named here; a test that puts files there creates it.
        OrdnerFestlegen(O, U.Programm());
        O.ProjectFolder = U.Ordner.Datei("");
        O.AddressFilePath = U.Ordner.Datei("Datenbanken/") + AdressdateiName;
        // The transfer address is shared by the whole process. Without the reset a test could pass
        // on the address that an earlier one took over.
        TransferAddress() = TAdresse();
    }
    void TearDown() override
    {
        // Runs after a failed ASSERT as well, and F is still null in tests that open just the
        // manager or a dialog.
        if (F) {
            F->Destroy();
            delete F;
        }
    }
    // Call it once per test: F holds one window, and a second call would lose the first one.
    // EXPECT is used because ASSERT cannot return from a function that has a result.
    TFormPjVerw& Machen()
    {
        F = new TFormPjVerw(O, &FrontdeskTestApp());
        F->Attr.W = 1180;
        F->Attr.H = 760;
        EXPECT_TRUE(F->Create());
        return *F;
    }
    // A window with a project open.
    TFormPjVerw& MitProjekt()
    {
        TFormPjVerw& f = Machen();
        const std::string pfad = U.Ordner.Datei("Haus.pbe");
        // The description must be on disk before OpenProject reads it. Its fields are the
        // defaults, so the pages start without any editor or address text from the test.
        EXPECT_TRUE(WriteBeschreibung(TBeschreibung(), pfad.c_str()));
        EXPECT_TRUE(f.OpenProject(pfad));
        return f;
    }
    std::string Buch() const { return O.AddressFilePath; }
    // An address book of these names, field 1 "<name> Zeile", in this order.
    void BuchMit(std::initializer_list<const char*> namen)
    {
        // Field i holds the name and its number, such as "C 1", so a test can see both which entry
        // and which field arrived. The two marker bytes in Reserviert let a test notice when a
        // rewrite drops those fields.
        TAdressverwaltung l;
        for (const char* n : namen) {
            auto a = std::make_unique<TAdresse>();
            a->Setzen(0, n);
            for (int i = 1; i < 14; ++i) a->Setzen(i, std::string(n) + " " + std::to_string(i));
            a->Reserviert[0][0] = 0x5A;
            a->Reserviert[6][49] = 0xA5;
            l.Add(std::move(a));
        }
        ASSERT_TRUE(WriteAdressen(l, Buch()));
    }
    // Reads the book afresh from disk, so it shows what was really written and not what a window
    // still holds. A failed read is recorded as a failure, yet the list is returned and the test
    // continues.
    TAdressverwaltung Gelesen() const
    {
        TAdressverwaltung l;
        EXPECT_EQ(ReadAdressen(l, Buch()), 0);
        return l;
    }
    // Needs a window from Machen or MitProjekt, since it reads through F.
    std::string Feld(int block, int feld) const { return F->FeldEdit(block, feld)->GetCaption(); }

    TStartumgebung U;
    TOrdner O;
    TFormPjVerw* F = nullptr;
};

// The cast to a reference throws when another kind of window has opened, so a script cannot go on
// working with the wrong dialog.
TFormAdressverwaltung& Manager(TWindow& w) { return dynamic_cast<TFormAdressverwaltung&>(w); }


// SetUp names the folder "Datenbanken" but does not create it, so the save on closing has to make
// it. Closing with IDCANCEL still writes the book and passes the selected entry on.
TEST_F(Adressbuch, WithoutAFileTheListIsEmptyAndTheCloseWritesTheFileAndItsFolder)
{
    TModalHandler h;
    {
        TFormAdressverwaltung m(nullptr, Buch(), false, false, &FrontdeskTestApp());
        ASSERT_TRUE(m.Create());
        EXPECT_EQ(m.ListViewAdressen->GetCount(), 0);
        EXPECT_FALSE(m.EditName->IsWindowEnabled());
        EXPECT_FALSE(m.BitBtnLoeschen->IsWindowEnabled());
        EXPECT_TRUE(m.BitBtnNeu->IsWindowEnabled());
        m.BitBtnNeuClick();
        EXPECT_EQ(m.EditName->GetCaption(), "Neuer Eintrag");
        EXPECT_TRUE(m.EditName->IsWindowEnabled());
        // Texts in the controls are Windows-1252: \xFC is the single byte for the umlaut, and the
        // same byte is expected back from the file.
        m.EditName->SetCaption("M\xFCller");
        // Setting the caption does not stand for leaving the field, so the test calls the exit
        // handler itself; after it the list shows the new name.
        m.EditNameExit();
        // The edits begin behind the name, so Edits[i] belongs to field i + 1: Edits[0] comes back
        // as Feld[1] and Edits[4] as Feld[5].
        m.Edits[0]->SetCaption("Hans M\xFCller");
        m.Edits[4]->SetCaption("80331");
        m.EditExit();
        EXPECT_EQ(m.ListViewAdressen->GetItemText(0), "M\xFCller");
        m.Destroy(IDCANCEL);
    }
    EXPECT_TRUE(h.Shown().empty()) << Texte(h);
    const TAdressverwaltung l = Gelesen();
    ASSERT_EQ(Namen(l), std::vector<std::string>{"M\xFCller"});
    EXPECT_STREQ(l.Eintraege[0]->Feld[1], "Hans M\xFCller");
    EXPECT_STREQ(l.Eintraege[0]->Feld[5], "80331");
    EXPECT_EQ(TransferAddress().Feld[0], std::string("M\xFCller")) << "the selected entry passes on";
}

// A book that cannot be read turns saving off for the life of the window. Each case closes with
// IDOK after a new entry was made, the moment at which a write would destroy the old data, and
// then compares the file's bytes.
TEST_F(Adressbuch, AnUnreadableBookTells156AndStaysByteForByte)
{
    fs::create_directories(U.Ordner.Datei("Datenbanken"));
    std::string satz(1050, '\0');
    satz.replace(0, 5, "Alter");
    // The first two cases fail in the header: "1.00" is not a readable address version and "5.01"
    // sorts above "5.00". The others have a valid header and fail because the count does not fit
    // what follows, for example 5 announced and 3 records stored, or 0 announced and 23 bytes left
    // over.
    const struct
    {
        const char* Fall;
        std::string Daten;
    } faelle[] = {
        {"1.00", Kopf("1.00", DateitypAdressen) + Zahl(1) + satz},
        {"5.01", Kopf("5.01", DateitypAdressen) + Zahl(1) + satz},
        {"count 5 with 3 records", Kopf("5.00", DateitypAdressen) + Zahl(5) + satz + satz + satz},
        {"count -1", Kopf("5.00", DateitypAdressen) + Zahl(-1) + satz},
        {"count 1 with 2 records", Kopf("5.00", DateitypAdressen) + Zahl(1) + satz + satz},
        {"count 0 with stray bytes", Kopf("5.00", DateitypAdressen) + Zahl(0) + std::string(23, 'x')},
    };
    for (const auto& f : faelle) {
        Hinlegen(Buch(), f.Daten);
        // A new handler for each case starts its record at zero, so exactly one message per case
        // can be demanded below.
        TModalHandler h;
        {
            TFormAdressverwaltung m(nullptr, Buch(), true, false, &FrontdeskTestApp());
            ASSERT_TRUE(m.Create());
            EXPECT_FALSE(m.GetSaveOnClose()) << f.Fall;
            EXPECT_EQ(m.ListViewAdressen->GetCount(), 0) << f.Fall;
            // A new entry can still be made and taken over; the file is never written.
            m.BitBtnNeuClick();
            m.EditName->SetCaption("Neu");
            m.EditNameExit();
            m.Destroy(IDOK);
        }
        ASSERT_EQ(h.Shown().size(), 1u) << f.Fall << "\n" << Texte(h);
        EXPECT_EQ(h.Shown()[0].Caption, "Fehler bei Datei öffnen");
        // rfind with start 0 answers 0 just when the text begins with this sentence; what follows
        // it is left open.
        EXPECT_EQ(h.Shown()[0].Text.rfind("Die Adressdatenbank kann nicht geöffnet werden", 0), 0u);
        EXPECT_EQ(Inhalt(Buch()), f.Daten) << f.Fall;
        EXPECT_STREQ(TransferAddress().Feld[0], "Neu") << f.Fall;
    }
}

// The lock is held by a child process, as a second running program would hold it. Upkeep, taking
// over and storing all have to stop at the message without opening the manager.
TEST_F(Adressbuch, ABookAnotherProcessHoldsKeepsEveryOpenerOut)
{
    BuchMit({"A"});
    TFormPjVerw& f = MitProjekt();
    int bereit[2];
    // The pipe sets the order: the child writes its byte after flock has returned, and the parent
    // waits for that byte before it presses a button. Without it the parent might open the book
    // before the lock is in place.
    ASSERT_EQ(::pipe(bereit), 0);
    const pid_t kind = ::fork();
    if (kind == 0) {
        const int fd = ::open(Buch().c_str(), O_RDONLY);
        ::flock(fd, LOCK_EX);
        (void)!::write(bereit[1], "x", 1);
        ::pause();
        ::_exit(0);
    }
    char c;
    ASSERT_EQ(::read(bereit[0], &c, 1), 1);
    TModalHandler h;
    // Three openers in a row give three records. No dialog script is queued, and the check of Kind
    // below proves that each record is a message box and not the manager.
    f.Adressverwaltung1Click();
    f.BitBtnArchitektOeffnenClick(IDC_BAUHERR_OEFFNEN);
    f.BitBtnArchitektSpeichernClick(IDC_ARCHITEKT_SPEICHERN);
    ::kill(kind, SIGKILL);
    ::waitpid(kind, nullptr, 0);
    ASSERT_EQ(h.Shown().size(), 3u) << Texte(h);
    for (const auto& s : h.Shown()) {
        EXPECT_EQ(s.Kind, TModalHandler::TShown::MessageBox);
        EXPECT_EQ(s.Caption, "Fehler bei Datei öffnen");
    }
    // The lock ended with the child process, which has been waited for, so the book opens again
    // and still holds its one entry.
    EXPECT_EQ(Namen(Gelesen()), std::vector<std::string>{"A"});
}

// The list goes from A B C D to A C D, then A C, then A, then empty. Deleting B at index 1 leaves
// the selection at 1, now C; deleting D at index 2 moves it back to 1, the new end.
TEST_F(Adressbuch, DeletingSelectsTheEntryThatTookItsPlaceOrTheNewLastOne)
{
    BuchMit({"A", "B", "C", "D"});
    {
        TFormAdressverwaltung m(nullptr, Buch(), false, false, &FrontdeskTestApp());
        ASSERT_TRUE(m.Create());
        TListView& l = *m.ListViewAdressen;
        EXPECT_EQ(l.GetSelIndex(), 0) << "the file's first record";
        EXPECT_GT(m.GetLockHandle(), 0) << "held while shown";
        l.SetSelIndex(1); // a middle one: C takes its place
        m.BitBtnLoeschenClick();
        EXPECT_EQ(l.GetSelIndex(), 1);
        EXPECT_EQ(m.EditName->GetCaption(), "C");
        // The detail edits have to follow the selection as well: "C 1" is field 1 of the entry
        // that moved up.
        EXPECT_EQ(m.Edits[0]->GetCaption(), "C 1");
        l.SetSelIndex(2); // the last one: the new last is selected
        m.BitBtnLoeschenClick();
        EXPECT_EQ(l.GetSelIndex(), 1);
        EXPECT_EQ(m.EditName->GetCaption(), "C");
        m.BitBtnLoeschenClick();
        m.BitBtnLoeschenClick(); // the only one: the edits empty and disabled
        EXPECT_EQ(l.GetCount(), 0);
        EXPECT_EQ(m.EditName->GetCaption(), "");
        EXPECT_FALSE(m.EditName->IsWindowEnabled());
        EXPECT_FALSE(m.BitBtnUebernehmen->IsWindowEnabled());
        m.BitBtnLoeschenClick(); // nothing selected: nothing happens
        m.Destroy(IDCANCEL);
    }
    // An emptied book is still a valid file: Gelesen demands that it reads without an error, and
    // it holds no records.
    EXPECT_EQ(Gelesen().GetItemsInContainer(), 0);
}

// The cases run in order on the same selected entry. A refused name leaves the list text as it
// was, a taken one replaces it, and the comparison with "Neuer Eintrag" minds upper and lower
// case, so "neuer Eintrag" passes.
TEST_F(Adressbuch, NamesOfOneCharacterAndNeuerEintragAreRefusedAndNamesMayRepeat)
{
    BuchMit({"Alt"});
    TModalHandler h;
    {
        TFormAdressverwaltung m(nullptr, Buch(), false, false, &FrontdeskTestApp());
        ASSERT_TRUE(m.Create());
        const struct
        {
            const char* Name;
            const char* Meldung; // nullptr: taken
        } faelle[] = {
            {"A", "Kein gültiger Name: Der Name muss mindestens 2 Zeichen lang sein!"},
            {"", "Kein gültiger Name: Der Name muss mindestens 2 Zeichen lang sein!"},
            {"Neuer Eintrag", "\"Neuer Eintrag\" ist kein gültiger Name"},
            {"neuer Eintrag", nullptr},
            {"Ab", nullptr},
            {"Alt", nullptr}, // the same name as the other entry
        };
        for (const auto& f : faelle) {
            // One handler serves all cases, so each compares the record with its length
            // beforehand: one more for a refusal, unchanged for a name that is taken.
            const size_t vorher = h.Shown().size();
            m.EditName->SetCaption(f.Name);
            m.EditNameExit();
            const int i = m.ListViewAdressen->GetSelIndex();
            if (f.Meldung) {
                ASSERT_EQ(h.Shown().size(), vorher + 1) << f.Name;
                EXPECT_EQ(h.Shown().back().Text, f.Meldung);
                EXPECT_EQ(h.Shown().back().Caption, "Adresse speichern unter");
                EXPECT_NE(m.ListViewAdressen->GetItemText(i), f.Name);
            } else {
                EXPECT_EQ(h.Shown().size(), vorher) << f.Name;
                EXPECT_EQ(m.ListViewAdressen->GetItemText(i), f.Name);
            }
        }
        // The last case has named the first entry "Alt" again. A second entry of that name is now
        // taken without a message, and both are in the file.
        m.BitBtnNeuClick();
        m.EditName->SetCaption("Alt");
        m.EditNameExit();
        m.Destroy(IDCANCEL);
    }
    EXPECT_EQ(Namen(Gelesen()), (std::vector<std::string>{"Alt", "Alt"}));
}

// The manager opens in three ways here. In upkeep and storing the take-over button is hidden and a
// double click has no effect; in transfer it works like that button.
TEST_F(Adressbuch, ADoubleClickTakesTheEntryOnlyInTransferMode)
{
    BuchMit({"Bauherrin", "Zweiter"});
    TFormPjVerw& f = MitProjekt();
    TModalHandler h;
    int offen = 0;
    // Upkeep and storing: the double click does nothing, the window stays until closed.
    for (int modus = 0; modus < 2; ++modus)
        h.Dialog([&](TWindow& w) {
            TFormAdressverwaltung& m = Manager(w);
            EXPECT_FALSE(m.BitBtnUebernehmen->IsWindowVisible());
            m.ListViewAdressenDblClick();
            // Counts the windows that are still there after the double click. The total of 2 below
            // also proves that both scripts ran.
            offen += m.IsWindow() ? 1 : 0;
            m.SendMessage(WM_COMMAND, IDCANCEL);
        });
    // A script has to be queued before the click that opens its dialog, because the click returns
    // after the dialog has closed. Scripts are used up in the order they were queued.
    f.Adressverwaltung1Click();
    f.BitBtnArchitektSpeichernClick(IDC_BAUHERR_SPEICHERN);
    EXPECT_EQ(offen, 2);
    // Transfer: the selected entry closes the window with OK and the page takes it.
    h.Dialog([&](TWindow& w) {
        TFormAdressverwaltung& m = Manager(w);
        EXPECT_TRUE(m.BitBtnUebernehmen->IsWindowVisible());
        m.ListViewAdressen->SetSelIndex(0);
        m.ListViewAdressenDblClick();
    });
    f.BitBtnArchitektOeffnenClick(IDC_BAUHERR_OEFFNEN);
    // Nothing pending means that each queued script met its dialog; without this check a dialog
    // that never opened would go unnoticed.
    EXPECT_EQ(h.Pending(), 0u);
    EXPECT_EQ(h.Shown().back().Result, IDOK);
    // The client's page takes address field 1 into block 1, field 8, and address field 13 into
    // block 2, field 6, so both ends of its table are checked.
    EXPECT_EQ(Feld(1, 8), "Bauherrin 1");
    EXPECT_EQ(Feld(2, 6), "Bauherrin 13");
}

// The version "1.00" makes the book unreadable although it announces no records. The manager opens
// after the message, and a new entry can be taken to the page while the file keeps its bytes.
TEST_F(Adressbuch, TakingOverAfterAnUnreadableFileGivesTheNewEntryAndWritesNothing)
{
    fs::create_directories(U.Ordner.Datei("Datenbanken"));
    const std::string alt = Kopf("1.00", DateitypAdressen) + Zahl(0);
    Hinlegen(Buch(), alt);
    TFormPjVerw& f = MitProjekt();
    TModalHandler h;
    h.Dialog([&](TWindow& w) {
        TFormAdressverwaltung& m = Manager(w);
        m.BitBtnNeuClick();
        m.EditName->SetCaption("Architektin");
        m.EditNameExit();
        m.Edits[0]->SetCaption("Ines Bau");
        // Edits[12] is address field 13, the web site, which the architect's page shows in block
        // 2, field 19.
        m.Edits[12]->SetCaption("www.ines-bau.de");
        m.EditExit();
        m.SendMessage(WM_COMMAND, IDOK);
    });
    f.BitBtnArchitektOeffnenClick(IDC_ARCHITEKT_OEFFNEN);
    EXPECT_EQ(Feld(2, 7), "Ines Bau");
    EXPECT_EQ(Feld(2, 19), "www.ines-bau.de");
    EXPECT_EQ(Inhalt(Buch()), alt);
}

TEST_F(Adressbuch, TheBookKeepsItsReservedFieldsAndListsInSortedOrder)
{
    BuchMit({"c", "B", "a"});
    // The window is a temporary: it is created and gone again within this statement, without a
    // call of Destroy, so the book is at rest when it is read next.
    TFormAdressverwaltung(nullptr, Buch(), false, false, &FrontdeskTestApp()).Create();
    const TAdressverwaltung l = Gelesen();
    // Upper and lower case do not count in this order. By bytes "B" (0x42) would stand before "a"
    // (0x61).
    EXPECT_EQ(Namen(l), (std::vector<std::string>{"a", "B", "c"}));
    for (const auto& a : l.Eintraege) {
        EXPECT_EQ(a->Reserviert[0][0], 0x5A);
        EXPECT_EQ(a->Reserviert[6][49], 0xA5);
    }
}

// The first test shows that a single absent folder is created. Here its parent is absent too, so
// the write fails, the message names the full path, and no part of the path is created.
TEST_F(Adressbuch, AFailedWriteIsToldByNameAndTheFileIsNotReplaced)
{
    O.AddressFilePath = U.Ordner.Datei("fehlt/Datenbanken/") + AdressdateiName; // two folders missing
    TModalHandler h;
    {
        TFormAdressverwaltung m(nullptr, Buch(), false, false, &FrontdeskTestApp());
        ASSERT_TRUE(m.Create());
        m.BitBtnNeuClick();
        m.Destroy(IDCANCEL);
    }
    ASSERT_EQ(h.Shown().size(), 1u) << Texte(h);
    EXPECT_NE(h.Shown()[0].Text.find(Buch()), std::string::npos);
    EXPECT_FALSE(fs::exists(U.Ordner.Datei("fehlt")));
}

// The page's "Speichern" fills the new entry by the page's table; "Öffnen" brings it back.
TEST_F(Adressbuch, EachPageStoresAndTakesItsFieldsByItsTable)
{
    // Position i of Felder belongs to Edits[i] of the manager, thus to address field i + 1, and
    // names the block and field on the page. The order is not the page's own: the architect's
    // third line is block 2, field 14. The editor has no web site, hence block 0 at the end.
    const struct
    {
        const char* Seite;
        UINT Speichern, Oeffnen;
        std::array<std::pair<int, int>, 13> Felder; // block 0: none
    } seiten[] = {
        {"Bauherr", IDC_BAUHERR_SPEICHERN, IDC_BAUHERR_OEFFNEN,
         {{{1, 8}, {1, 22}, {2, 1}, {1, 9}, {1, 10}, {1, 11}, {1, 12}, {1, 13}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}}}},
        {"Bearbeiter", IDC_BEARBEITER_SPEICHERN, IDC_BEARBEITER_OEFFNEN,
         {{{1, 14}, {1, 15}, {2, 20}, {1, 16}, {1, 17}, {1, 18}, {1, 19}, {1, 20}, {2, 21}, {2, 22}, {2, 23}, {2, 24}, {0, 0}}}},
        {"Architekt", IDC_ARCHITEKT_SPEICHERN, IDC_ARCHITEKT_OEFFNEN,
         {{{2, 7}, {2, 11}, {2, 14}, {2, 8}, {2, 9}, {2, 10}, {2, 12}, {2, 13}, {2, 15}, {2, 16}, {2, 17}, {2, 18}, {2, 19}}}},
    };
    TFormPjVerw& f = MitProjekt();
    for (const auto& s : seiten) {
        // The values "100" to "112" differ from each other, so two swapped table entries show up
        // as a wrong number.
        for (int i = 0; i < 13; ++i)
            if (s.Felder[i].first) f.FeldEdit(s.Felder[i].first, s.Felder[i].second)->SetCaption(std::to_string(100 + i).c_str());
        // A leftover web site from an earlier transfer must not slip into the new entry. The
        // editor's page has none of its own, so the manager has to show an empty edit there.
        TransferAddress().Setzen(13, "von vorher");
        TModalHandler h;
        h.Dialog([&](TWindow& w) {
            TFormAdressverwaltung& m = Manager(w);
            EXPECT_EQ(m.EditName->GetCaption(), "100") << s.Seite << ": named after the first name line";
            for (int i = 0; i < 13; ++i)
                EXPECT_EQ(m.Edits[i]->GetCaption(), s.Felder[i].first ? std::to_string(100 + i) : std::string()) << s.Seite << i;
            // The entry arrives named "100" and is renamed to the page, so that it can be found
            // later. Closing with IDCANCEL stores it all the same.
            m.EditName->SetCaption(s.Seite);
            m.EditNameExit();
            m.SendMessage(WM_COMMAND, IDCANCEL);
        });
        f.BitBtnArchitektSpeichernClick(s.Speichern);
        EXPECT_EQ(h.Pending(), 0u) << s.Seite;
        // The page is emptied so that the texts found after taking over can come from the book
        // alone.
        for (int i = 0; i < 13; ++i)
            if (s.Felder[i].first) f.FeldEdit(s.Felder[i].first, s.Felder[i].second)->SetCaption("");
        h.Dialog([&](TWindow& w) {
            TFormAdressverwaltung& m = Manager(w);
            // The entry is looked up by name because its index changes as pages are added:
            // "Bauherr" is first after the first round and second once "Architekt" is stored.
            for (int i = 0; i < m.ListViewAdressen->GetCount(); ++i)
                if (m.ListViewAdressen->GetItemText(i) == s.Seite) m.ListViewAdressen->SetSelIndex(i);
            m.Edits[12]->SetCaption("www.web.de"); // the editor's page has no web site
            m.EditExit();
            m.SendMessage(WM_COMMAND, IDOK);
        });
        f.BitBtnArchitektOeffnenClick(s.Oeffnen);
        // The first twelve fields exist on all three pages. The thirteenth is checked apart, since
        // the editor's page has no place for it.
        for (int i = 0; i < 12; ++i) EXPECT_EQ(Feld(s.Felder[i].first, s.Felder[i].second), std::to_string(100 + i)) << s.Seite << i;
        if (s.Felder[12].first) EXPECT_EQ(Feld(s.Felder[12].first, s.Felder[12].second), "www.web.de") << s.Seite;
    }
    const TAdressverwaltung l = Gelesen();
    // The three entries are in sorted order, so index 2 is the editor's. Its web site did not
    // reach the page but has to be kept in the book.
    ASSERT_EQ(Namen(l), (std::vector<std::string>{"Architekt", "Bauherr", "Bearbeiter"}));
    EXPECT_STREQ(l.Eintraege[2]->Feld[13], "www.web.de") << "the web site typed in the manager";

    // An empty first name line gives "Neuer Eintrag", which must be renamed before the field is left.
    f.FeldEdit(1, 14)->SetCaption("");
    TModalHandler h;
    h.Dialog([&](TWindow& w) {
        TFormAdressverwaltung& m = Manager(w);
        EXPECT_EQ(m.EditName->GetCaption(), "Neuer Eintrag");
        EXPECT_EQ(m.Edits[12]->GetCaption(), "") << "the editor stores an empty web site";
        m.EditNameExit();
        m.SendMessage(WM_COMMAND, IDCANCEL);
    });
    f.BitBtnArchitektSpeichernClick(IDC_BEARBEITER_SPEICHERN);
    // The record counts the dialog as well as the message: entry 0 is the manager and entry 1 the
    // refusal raised when the name field was left.
    ASSERT_EQ(h.Shown().size(), 2u) << Texte(h);
    EXPECT_EQ(h.Shown()[1].Text, "\"Neuer Eintrag\" ist kein gültiger Name");
}

// Editor presets
TEST_F(Adressbuch, APresetWithoutTheEditorsBlockOneFieldsIsNotSaved)
{
    // Filling just block 2 and the number in block 3 is not enough: the save is refused before
    // anything is written, so not even the key exists afterwards.
    TFormPjVerw& f = MitProjekt();
    f.FeldEdit(2, 20)->SetCaption("Zeile 3");
    f.FeldEdit(3, 0)->SetCaption("BY-1");
    TModalHandler h;
    f.BitBtnBearbeiterSpeichernClick(IDC_BEARBEITER1_SPEICHERN);
    ASSERT_EQ(h.Shown().size(), 1u) << Texte(h);
    EXPECT_EQ(h.Shown()[0].Text, "Geben Sie Ihre Bearbeiterdaten ein und wiederholen Sie den Speichervorgang!");
    EXPECT_EQ(Wert(Vorgabe1, "Daten14"), "<kein Schlüssel>");
    // Never saved: 126.
    f.BitBtnBearbeiterOeffnenClick(IDC_BEARBEITER2_OEFFNEN);
    ASSERT_EQ(h.Shown().size(), 2u) << Texte(h);
    EXPECT_EQ(h.Shown()[1].Text, "Es sind keine Bearbeiterdaten vorhanden!");
    EXPECT_EQ(h.Shown()[1].Caption, "Bearbeiter öffnen");
}

// Saves two presets, loads the first over the second's texts, then declines to overwrite the
// second. The person's name in each text shows at once when a value comes from the wrong preset.
TEST_F(Adressbuch, TheTwoPresetsAreIndependentAndCarryNumberAndSignature)
{
    TFormPjVerw& f = MitProjekt();
    // Seven fields of block 1, five of block 2, the number and the signature path make 14 values,
    // as many as "Daten14" to "Daten27" can hold.
    const auto fuellen = [&](const std::string& wer) {
        for (int i = 14; i <= 20; ++i) f.FeldEdit(1, i)->SetCaption((wer + " " + std::to_string(i)).c_str());
        for (int i = 20; i <= 24; ++i) f.FeldEdit(2, i)->SetCaption((wer + " b" + std::to_string(i)).c_str());
        f.FeldEdit(3, 0)->SetCaption((wer + " Nr").c_str());
        f.cxButtonEditUnterschrift->SetCaption(("/pfad/" + wer + ".png").c_str());
    };
    TModalHandler h;
    fuellen("Eins");
    f.BitBtnBearbeiterSpeichernClick(IDC_BEARBEITER1_SPEICHERN);
    fuellen("Zwei");
    f.BitBtnBearbeiterSpeichernClick(IDC_BEARBEITER2_SPEICHERN);
    // Saving into an empty preset asks nothing, so the two saves leave one success message each.
    ASSERT_EQ(h.Shown().size(), 2u) << Texte(h);
    EXPECT_EQ(h.Shown()[1].Text, "Bearbeiterdaten wurden erfolgreich gespeichert!");
    EXPECT_EQ(Wert(Vorgabe2, "Daten27"), "/pfad/Zwei.png");
    // Answers are queued ahead and given to the message boxes in order, so this has to come before
    // the click that raises the question.
    h.MessageBoxAnswer(IDOK); // the fields shown are overwritten
    f.BitBtnBearbeiterOeffnenClick(IDC_BEARBEITER1_OEFFNEN);
    ASSERT_EQ(h.Shown().size(), 3u) << Texte(h);
    EXPECT_EQ(h.Shown()[2].Text, "Angezeigte Bearbeiterdaten werden überschrieben!");
    EXPECT_EQ(Feld(1, 14), "Eins 14");
    EXPECT_EQ(Feld(1, 20), "Eins 20");
    EXPECT_EQ(Feld(2, 24), "Eins b24");
    EXPECT_EQ(Feld(3, 0), "Eins Nr");
    EXPECT_EQ(f.cxButtonEditUnterschrift->GetCaption(), "/pfad/Eins.png");
    // Reading the project file shows that loading a preset also saves the description, without a
    // further step by the user.
    TBeschreibung b;
    ASSERT_EQ(ReadBeschreibung(b, U.Ordner.Datei("Haus.pbe").c_str()), 0);
    EXPECT_STREQ(b.Spalte1[14], "Eins 14") << "saved again";
    // Saving over a preset asks first; Cancel keeps it.
    h.MessageBoxAnswer(IDCANCEL);
    f.BitBtnBearbeiterSpeichernClick(IDC_BEARBEITER2_SPEICHERN);
    EXPECT_EQ(h.Shown().back().Text, "Gespeicherte Bearbeiterdaten werden überschrieben!");
    EXPECT_EQ(Wert(Vorgabe2, "Daten14"), "Zwei 14");
}

// With their terminating zero 49 characters take 50 bytes and are read; 50 characters take 51 and
// are not. What such a value does depends on its number: in the later group it is skipped, in the
// first it stops the load.
TEST_F(Adressbuch, APresetValueOfFiftyCharactersIsUnreadable)
{
    TFormPjVerw& f = MitProjekt();
    for (int i = 14; i <= 26; ++i) Setzen(Vorgabe1, ("Daten" + std::to_string(i)).c_str(), "v" + std::to_string(i));
    Setzen(Vorgabe1, "Daten27", "/u.png");
    const std::string fuenfzig(50, 'x');
    // Among 21 to 26 the field stays as it was; the rest is taken.
    Setzen(Vorgabe1, "Daten22", fuenfzig);
    // The field gets a text of its own, so that being left alone can be told from being emptied.
    // "Daten22" belongs to block 2, field 21, and the neighbour "Daten23" must still arrive.
    f.FeldEdit(2, 21)->SetCaption("privat");
    TModalHandler h;
    f.BitBtnBearbeiterOeffnenClick(IDC_BEARBEITER1_OEFFNEN);
    EXPECT_EQ(Feld(2, 21), "privat");
    EXPECT_EQ(Feld(2, 22), "v23");
    EXPECT_EQ(Feld(1, 14), "v14");
    EXPECT_TRUE(h.Shown().empty()) << Texte(h);
    // Among 14 to 20 the load stops with 129 and the pages are not refilled.
    Setzen(Vorgabe1, "Daten16", fuenfzig);
    // The first load filled these fields. They are emptied so that no question about overwriting
    // comes up and the one message counted below is the read error.
    f.FeldEdit(1, 14)->SetCaption("");
    for (int i = 15; i <= 20; ++i) f.FeldEdit(1, i)->SetCaption("");
    f.BitBtnBearbeiterOeffnenClick(IDC_BEARBEITER1_OEFFNEN);
    ASSERT_EQ(h.Shown().size(), 1u) << Texte(h);
    EXPECT_EQ(h.Shown()[0].Text, "Bearbeiterdaten konnten nicht gelesen werden!");
    // "Daten14" is readable and comes before the bad "Daten16", yet it does not appear: a stopped
    // load leaves the page without a partial result.
    EXPECT_EQ(Feld(1, 14), "");
    // 49 characters are read.
    Setzen(Vorgabe1, "Daten16", std::string(49, 'y'));
    f.BitBtnBearbeiterOeffnenClick(IDC_BEARBEITER1_OEFFNEN);
    EXPECT_EQ(Feld(1, 16), std::string(49, 'y'));
}

// Preset two gets a different text under the same name, which would show in block 1, field 14 if
// the wrong preset were taken.
TEST_F(Adressbuch, ANewProjectTakesPresetOneWithoutAMessage)
{
    for (int i = 14; i <= 26; ++i) Setzen(Vorgabe1, ("Daten" + std::to_string(i)).c_str(), "p" + std::to_string(i));
    Setzen(Vorgabe1, "Daten27", "/sig.png");
    Setzen(Vorgabe2, "Daten14", "nicht diese");
    TFormPjVerw& f = Machen();
    TModalHandler h;
    h.FileName(U.Ordner.Datei("Neu.pbe"));
    f.NewProject();
    EXPECT_EQ(h.Shown().size(), 1u) << Texte(h); // the file dialog only
    EXPECT_EQ(Feld(1, 14), "p14");
    // From block 2 on the numbers are shifted: "Daten25" lands in field 24 of block 2, and
    // "Daten26" is the number in block 3.
    EXPECT_EQ(Feld(2, 24), "p25");
    EXPECT_EQ(Feld(3, 0), "p26");
    EXPECT_EQ(f.cxButtonEditUnterschrift->GetCaption(), "/sig.png");
}

// The service dialog says what the launcher does about updates: it looks for none, they come
// with the system's packages; it offers no switch for a search that does not exist and writes
// nothing when it closes.
TEST_F(Adressbuch, TheServiceDialogSaysUpdatesComeWithThePackagesAndKeepsNoSwitch)
{
    // The key under which a switch for the update search would be stored. It is read after the
    // dialog has closed through its button, and it must not have come into being.
    const char* alterSchluessel =
        "Software\\Thraex Software\\AutoUpdator\\Programs\\QVR Ingenieursoftware GmbH\\KALORIUM EnEV X 5";
    TOKBottomDlg d(nullptr, U.Programm(), &FrontdeskTestApp());
    ASSERT_TRUE(d.Create());
    std::string texte;
    // Joins the texts of all labels, so that a sentence is found wherever the dialog places it and
    // a forbidden word is noticed anywhere.
    for (const QLabel* l : d.GetWidget()->findChildren<QLabel*>()) texte += l->text().toStdString() + "\n";
    EXPECT_NE(texte.find("sucht nicht selbst nach Aktualisierungen"), std::string::npos) << texte;
    EXPECT_NE(texte.find("mit den Paketen Ihres Systems"), std::string::npos) << texte;
    EXPECT_EQ(texte.find("automatisch"), std::string::npos) << texte;
    EXPECT_EQ(texte.find("geholt und installiert"), std::string::npos) << texte;
    EXPECT_TRUE(d.GetWidget()->findChildren<QCheckBox*>().isEmpty());
    QTest::mouseClick(d.GetWidget()->findChild<QPushButton*>(), Qt::LeftButton);
    EXPECT_EQ(Wert(alterSchluessel, "SilentModeAllowed"), "<kein Schlüssel>");
}

// The service dialog offers only the addresses that are set: without any, neither the
// information part nor the support part shows, and the dialog closes up around what stays;
// the screen check finds nothing either way.
TEST_F(Adressbuch, TheServiceDialogOffersOnlyTheAddressesThatAreSet)
{
    // The case without addresses has to stay first: it sets the height that the other two must
    // exceed.
    const struct {
        const char* Ini;
        std::vector<std::string> Gezeigt, Fehlt;
    } faelle[] = {
        {"", {"Aktualisierungen"}, {"Homepage", "e-Mail", "Software - Support", "Informationen und Bestellung"}},
        {"[Hersteller]\nSupport=hilfe@hitzewacht.example\n", {"Software - Support", "hilfe@hitzewacht.example"},
         {"Homepage", "Informationen und Bestellung", "Informationsadresse"}},
        {"[Hersteller]\nHomepage=www.hitzewacht.example\n", {"Homepage:", "www.hitzewacht.example"},
         {"Informationsadresse", "Software - Support"}},
    };
    int hoeheOhne = 0;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Ini);
        // The dialog is built for the content of this file, so it is rewritten before each dialog
        // is created.
        std::ofstream(U.Programm() + "frontdesk.ini") << f.Ini;
        TOKBottomDlg d(nullptr, U.Programm(), &FrontdeskTestApp());
        ASSERT_TRUE(d.Create());
        // Showing the dialog and handling the waiting events lets the layout settle before
        // visibility and positions are measured.
        d.GetWidget()->show();
        QApplication::processEvents();
        std::string texte;
        // Labels that exist but are hidden are left out, so a hidden part counts as not offered.
        for (const QLabel* l : d.GetWidget()->findChildren<QLabel*>())
            if (l->isVisibleTo(d.GetWidget())) texte += l->text().toStdString() + "\n";
        for (const std::string& t : f.Gezeigt) EXPECT_NE(texte.find(t), std::string::npos) << t << "\n" << texte;
        for (const std::string& t : f.Fehlt) EXPECT_EQ(texte.find(t), std::string::npos) << t << "\n" << texte;
        // The findings are gathered into one text, so a failure prints them all together.
        std::string befunde;
        for (const std::string& b : bildschirm::Pruefen(*d.GetWidget(), "Service")) befunde += "\n  " + b;
        EXPECT_EQ(befunde, "");
        auto* ok = d.GetWidget()->findChild<QPushButton*>();
        ASSERT_NE(ok, nullptr);
        // When the dialog closes up, the button has to move along with it and stay inside the
        // window.
        EXPECT_LE(ok->geometry().bottom(), d.GetWidget()->height());
        if (!*f.Ini) hoeheOhne = d.GetWidget()->height();
        else EXPECT_GT(d.GetWidget()->height(), hoeheOhne);
        if (!*f.Ini) EXPECT_TRUE(RenderToPng(d, (fs::current_path() / "frontdesk_service_ohne_adressen.png").string()));
        d.Destroy(IDCANCEL);
    }
}

TEST_F(Adressbuch, PicturesOfTheManagerTheServiceDialogAndTheAboutBox)
{
    BuchMit({"Architekturb\xFCro Nord", "Bauherr Meier", "Ingenieurin Schulz"});
    // Written before the service dialog is created, with all three addresses set, so that the
    // picture shows it with both optional parts.
    std::ofstream(U.Programm() + "frontdesk.ini")
        << "[Hersteller]\nHomepage=www.hitzewacht.example\nMail=info@hitzewacht.example\nSupport=hilfe@hitzewacht.example\n";
    // The pictures go to the working directory and not to the test's own folder, so that they can
    // be looked at after the run.
    const fs::path hier = fs::current_path();
    {
        TFormAdressverwaltung m(nullptr, Buch(), true, false, &FrontdeskTestApp());
        ASSERT_TRUE(m.Create());
        m.ListViewAdressen->SetSelIndex(1);
        EXPECT_TRUE(RenderToPng(m, (hier / "frontdesk_adressverwaltung.png").string()));
        m.Destroy(IDCANCEL);
    }
    {
        TOKBottomDlg d(nullptr, U.Programm(), &FrontdeskTestApp());
        ASSERT_TRUE(d.Create());
        // The support link carries "mailto:" although the file gives the bare address, while the
        // homepage is shown just as it is written there.
        EXPECT_EQ(d.Support->GetAddress(), "mailto:hilfe@hitzewacht.example");
        EXPECT_EQ(d.Homepage->GetCaption(), "www.hitzewacht.example");
        EXPECT_TRUE(RenderToPng(d, (hier / "frontdesk_service.png").string()));
        d.Destroy(IDCANCEL);
    }
    TAboutBox a(nullptr, &FrontdeskTestApp());
    ASSERT_TRUE(a.Create());
    EXPECT_TRUE(RenderToPng(a, (hier / "frontdesk_info.png").string()));
    a.Destroy(IDOK);
}

// The data folders
TEST_F(Adressbuch, TheProjectFolderIsStoredAndTheSameDatabaseFolderChangesNothing)
{
    TFormPjVerw& f = Machen();
    fs::create_directories(U.Ordner.Datei("projekte"));
    TModalHandler h;
    // The handler's file name also answers the folder dialog.
    h.FileName(U.Ordner.Datei("projekte"));
    f.SpeicherortfrProjektdateien1Click();
    EXPECT_EQ(O.ProjectFolder, U.Ordner.Datei("projekte"));
    EXPECT_EQ(Wert(Ordnerschluessel, "Daten1"), U.Ordner.Datei("projekte"));
    BuchMit({"A"});
    const std::string vorher = O.AddressFilePath;
    // The same folder is chosen without and with a slash at the end; both must count as no change,
    // with no question and no move.
    for (const std::string& gleich : {U.Ordner.Datei("Datenbanken"), U.Ordner.Datei("Datenbanken/")}) {
        h.FileName(gleich);
        f.SpeicherortfrDatenbanken1Click();
    }
    EXPECT_EQ(h.Shown().size(), 3u) << Texte(h); // the folder dialogs only
    EXPECT_EQ(O.AddressFilePath, vorher);
    // The key exists by now because the project folder was stored in it, so it is the value alone
    // that has to be absent.
    EXPECT_EQ(Wert(Ordnerschluessel, "Daten2"), "<fehlt>");
}

// Two of the four files also exist in the new folder. The first run is cancelled and must leave
// everything in place, the second answers one conflict with yes and the other with no.
TEST_F(Adressbuch, MovingTheDatabasesAsksAtEachConflictAndCancelMovesNothing)
{
    const std::string alt = U.Ordner.Datei("Datenbanken/"), neu = U.Ordner.Datei("neu/");
    fs::create_directories(alt);
    fs::create_directories(neu);
    for (const char* n : {"qvr_adressverwaltung.dat", "bt_anw.dat", "formel.dat", "bs_anwX2.dat"}) Hinlegen(alt + n, std::string("alt ") + n);
    Hinlegen(neu + "bt_anw.dat", "neu");
    Hinlegen(neu + "formel.dat", "neu");
    TFormPjVerw& f = Machen();
    TModalHandler h;
    h.FileName(U.Ordner.Datei("neu"));
    h.MessageBoxAnswer(IDCANCEL);
    f.SpeicherortfrDatenbanken1Click();
    // Entry 0 is the folder dialog and entry 1 the question. The second run adds entries 2 and 3
    // in the same way, then a question for each of the two conflicts and a closing note, which
    // makes 7.
    ASSERT_EQ(h.Shown().size(), 2u) << Texte(h);
    EXPECT_EQ(h.Shown()[1].Text, "Die bestehenden Datenbanken werden in das neue Verzeichnis verschoben!");
    EXPECT_TRUE(fs::exists(alt + "bs_anwX2.dat"));
    EXPECT_EQ(Wert(Ordnerschluessel, "Daten2"), "<kein Schlüssel>");

    h.FileName(U.Ordner.Datei("neu"));
    h.MessageBoxAnswer(IDOK);
    h.MessageBoxAnswer(IDYES); // bt_anw.dat: the old one replaces the new one
    h.MessageBoxAnswer(IDNO);  // formel.dat: the new one stays in use
    f.SpeicherortfrDatenbanken1Click();
    ASSERT_EQ(h.Shown().size(), 7u) << Texte(h);
    EXPECT_NE(h.Shown()[4].Text.find(neu + "bt_anw.dat"), std::string::npos);
    EXPECT_EQ(h.Shown()[4].Caption, "Datenbank überschreiben");
    EXPECT_EQ(h.Shown()[6].Text, "Es wird die Datenbank im neuen Verzeichnis verwendet.");
    EXPECT_EQ(Inhalt(neu + "bt_anw.dat"), "alt bt_anw.dat");
    EXPECT_EQ(Inhalt(neu + "formel.dat"), "neu");
    EXPECT_EQ(Inhalt(alt + "formel.dat"), "alt formel.dat") << "left behind";
    EXPECT_EQ(Inhalt(neu + "bs_anwX2.dat"), "alt bs_anwX2.dat");
    EXPECT_FALSE(fs::exists(alt + "qvr_adressverwaltung.dat"));
    EXPECT_EQ(Wert(Ordnerschluessel, "Daten2"), U.Ordner.Datei("neu"));
    EXPECT_EQ(O.AddressFilePath, neu + "qvr_adressverwaltung.dat");
    // The complete listing is compared, so a temporary or backup file left in the new folder would
    // be noticed.
    std::vector<std::string> neuDa;
    for (const auto& e : fs::directory_iterator(neu)) neuDa.push_back(e.path().filename().string());
    std::sort(neuDa.begin(), neuDa.end());
    EXPECT_EQ(neuDa, (std::vector<std::string>{"bs_anwX2.dat", "bt_anw.dat", "formel.dat", "qvr_adressverwaltung.dat"}))
        << "no file is left of the move";
}

// The move is all or nothing: when one file fails, those already moved return, a file that was
// overwritten on request returns too, and the stored folder stays as it was.
TEST_F(Adressbuch, AFileThatCannotMoveBringsBackWhatMovedAndKeepsTheOldFolder)
{
    const std::string alt = U.Ordner.Datei("Datenbanken/"), neu = U.Ordner.Datei("neu/");
    fs::create_directories(alt);
    fs::create_directories(neu);
    Hinlegen(alt + "qvr_adressverwaltung.dat", "buch");
    Hinlegen(alt + "bs_anw.dat", "baustoffe");
    Hinlegen(neu + "bs_anw.dat", "ersetzt");
    fs::create_directories(alt + "fnst_anw.dat"); // no file: it does not move
    // A known earlier value makes the last check meaningful: "vorher" must still be there after
    // the failed move.
    Setzen(Ordnerschluessel, "Daten2", "vorher");
    TFormPjVerw& f = Machen();
    TModalHandler h;
    h.FileName(U.Ordner.Datei("neu"));
    h.MessageBoxAnswer(IDOK);
    h.MessageBoxAnswer(IDYES);
    f.SpeicherortfrDatenbanken1Click();
    ASSERT_EQ(h.Shown().size(), 4u) << Texte(h);
    EXPECT_NE(h.Shown()[3].Text.find(alt + "fnst_anw.dat"), std::string::npos);
    EXPECT_EQ(Inhalt(alt + "qvr_adressverwaltung.dat"), "buch");
    EXPECT_EQ(Inhalt(alt + "bs_anw.dat"), "baustoffe");
    EXPECT_EQ(Inhalt(neu + "bs_anw.dat"), "ersetzt") << "the replaced file comes back too";
    EXPECT_FALSE(fs::exists(neu + "qvr_adressverwaltung.dat"));
    // One entry is left, the new folder's own file, so neither a moved database nor a backup stays
    // behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(neu), fs::directory_iterator()), 1);
    EXPECT_EQ(Wert(Ordnerschluessel, "Daten2"), "vorher");
    EXPECT_EQ(O.AddressFilePath, alt + "qvr_adressverwaltung.dat");
}

// A rename does not work across file systems, so the files have to be copied and then removed at
// the old place. The device numbers decide whether /dev/shm is a second file system; otherwise the
// test is skipped.
TEST_F(Adressbuch, DatabasesMoveBetweenFileSystemsByCopy)
{
    struct stat hier{}, dort{};
    if (::stat(U.Ordner.Datei("").c_str(), &hier) != 0 || ::stat("/dev/shm", &dort) != 0 || hier.st_dev == dort.st_dev)
        GTEST_SKIP() << "no second file system at /dev/shm";
    TTempOrdner shm("frontdesk_shm");
    // The target is named after a fresh temporary folder, which keeps it apart from other runs. It
    // lies outside that folder, so the test removes it itself at the end.
    const std::string ziel = "/dev/shm/" + fs::path(shm.Datei("")).parent_path().filename().string() + "_ziel";
    fs::create_directories(ziel);
    const std::string alt = U.Ordner.Datei("Datenbanken/");
    fs::create_directories(alt);
    Hinlegen(alt + "qvr_adressverwaltung.dat", "buch");
    Hinlegen(alt + "verg_anw.dat", "verglasungen");
    TFormPjVerw& f = Machen();
    TModalHandler h;
    h.FileName(ziel);
    h.MessageBoxAnswer(IDOK);
    f.SpeicherortfrDatenbanken1Click();
    EXPECT_EQ(Inhalt(ziel + "/verg_anw.dat"), "verglasungen");
    EXPECT_EQ(Inhalt(ziel + "/qvr_adressverwaltung.dat"), "buch");
    EXPECT_FALSE(fs::exists(alt + "verg_anw.dat"));
    EXPECT_EQ(Wert(Ordnerschluessel, "Daten2"), ziel);
    fs::remove_all(ziel);
}

// Old projects
std::string AltesProjekt(const TStartumgebung& u)
{
    const std::string pro = u.Ordner.Datei("Altbau.pro");
    Hinlegen(pro, Kopf("1.00", 0) + std::string(700, '\x07'));
    return pro;
}

// Each case answers yes up to one question and then no, so it stops one step later than the case
// before. The outcome must be the same each time: no new description, the existing project file
// unchanged and no project open.
TEST_F(Adressbuch, AConversionStoppedAtAnyQuestionWritesNothingAndTells144)
{
    const std::string pro = AltesProjekt(U);
    // The target exists already, which is what brings up the third question, about overwriting it.
    Hinlegen(U.Ordner.Datei("Neu.pbt"), "vorhanden");
    TFormPjVerw& f = Machen();
    const struct
    {
        const char* Fall;
        std::vector<int> Antworten; // 109, then after the dialog 137 and 139
    } faelle[] = {{"No at 109", {IDNO}}, {"No at 137", {IDYES, IDNO}}, {"No at 139", {IDYES, IDYES, IDNO}}};
    for (const auto& fall : faelle) {
        TModalHandler h;
        for (int a : fall.Antworten) h.MessageBoxAnswer(a);
        // The save dialog follows the first question, so a name is queued only for the cases that
        // get past it.
        if (fall.Antworten.size() > 1) h.FileName(U.Ordner.Datei("Neu.pbe"));
        EXPECT_FALSE(f.OpenProject(pro)) << fall.Fall;
        EXPECT_EQ(h.Shown().back().Text, "Konvertierungsvorgang wurde abgebrochen!\nDatei läßt sich nicht öffnen!") << fall.Fall;
        EXPECT_EQ(h.Shown().back().Caption, "Projekt öffnen");
        EXPECT_FALSE(fs::exists(U.Ordner.Datei("Neu.pbe"))) << fall.Fall;
        EXPECT_EQ(Inhalt(U.Ordner.Datei("Neu.pbt")), "vorhanden") << fall.Fall;
        EXPECT_FALSE(f.ProjectOpen());
    }
    // The questions as they stand.
    TModalHandler h;
    h.MessageBoxAnswer(IDYES);
    h.FileName(U.Ordner.Datei("Neu.pbe"));
    h.MessageBoxAnswer(IDNO);
    f.OpenProject(pro);
    // The four entries are the question about the old file, the save dialog, the question about
    // the two new files and the message that the conversion was stopped.
    ASSERT_EQ(h.Shown().size(), 4u) << Texte(h);
    EXPECT_EQ(h.Shown()[0].Text.rfind("Sie haben eine \"WSVO-Kalorium\"-Datei ausgewählt.", 0), 0u);
    EXPECT_EQ(h.Shown()[1].Caption, "Konvertiertes Projekt speichern unter");
    EXPECT_EQ(h.Shown()[2].Text, "Es werden zwei Dateien erzeugt:\n\n" + U.Ordner.Datei("Neu.pbe") + ": Verwaltungsdatei\n" +
                                     U.Ordner.Datei("Neu.pbt") + ": EnEV-Datei\n\nWollen Sie fortfahren?");
    EXPECT_EQ(h.Shown()[2].Caption, "Projekt konvertieren");
}

// Agrees to all questions and checks both halves of the new project: the project file as an exact
// copy of the old one, which itself stays, and a description that says where it came from.
TEST_F(Adressbuch, AConversionCopiesTheOldFileAndDescribesWhereItCameFrom)
{
    const std::string pro = AltesProjekt(U);
    const std::string altInhalt = Inhalt(pro);
    Hinlegen(U.Ordner.Datei("Neu.pbt"), "vorhanden");
    TFormPjVerw& f = Machen();
    TModalHandler h;
    h.MessageBoxAnswer(IDYES);
    h.FileName(U.Ordner.Datei("Neu.pbe"));
    h.MessageBoxAnswer(IDYES);
    h.MessageBoxAnswer(IDYES); // overwrite the existing ".pbt"
    EXPECT_TRUE(f.OpenProject(pro));
    EXPECT_EQ(Inhalt(U.Ordner.Datei("Neu.pbt")), altInhalt);
    EXPECT_EQ(Inhalt(pro), altInhalt);
    EXPECT_TRUE(f.ProjectOpen());
    EXPECT_EQ(f.DescriptionPath(), U.Ordner.Datei("Neu.pbe"));
    // The new description is held open from now on, as with a project opened in the ordinary way.
    EXPECT_GT(f.DescriptionLock(), 0);
    TBeschreibung b;
    ASSERT_EQ(ReadBeschreibung(b, U.Ordner.Datei("Neu.pbe").c_str()), 0);
    EXPECT_STREQ(b.Spalte1[2], "Konvertiertes Projekt");
    EXPECT_EQ(std::string(b.Freitext), "Das Projekt wurde aus der Datei \"" + pro + "\" erzeugt.");
    EXPECT_EQ(f.ListBox1->GetString(0), U.Ordner.Datei("Neu.pbe"));
    EXPECT_EQ(O.ProjectFolder, U.Ordner.Datei(""));
    // The start message is searched for in the whole record, so the test does not depend on its
    // place among the other dialogs.
    bool gestartet = false;
    for (const auto& s : h.Shown()) gestartet = gestartet || s.Text.find("wird nun gestartet") != std::string::npos;
    EXPECT_TRUE(gestartet) << Texte(h);
}

TEST_F(Adressbuch, AFailedCopyIsToldAndGives144)
{
    const std::string pro = AltesProjekt(U);
    // A folder cannot be replaced by a file, so the copy fails although all questions were
    // answered with yes.
    fs::create_directories(U.Ordner.Datei("Neu.pbt")); // a folder of the project's name
    TFormPjVerw& f = Machen();
    TModalHandler h;
    h.MessageBoxAnswer(IDYES);
    h.FileName(U.Ordner.Datei("Neu.pbe"));
    h.MessageBoxAnswer(IDYES);
    h.MessageBoxAnswer(IDYES);
    EXPECT_FALSE(f.OpenProject(pro));
    ASSERT_GE(h.Shown().size(), 2u);
    // Two messages end the attempt: the one before last names the file that could not be written,
    // the last is the general one that the stopped conversions show too.
    const auto& kopie = h.Shown()[h.Shown().size() - 2];
    EXPECT_NE(kopie.Text.find(U.Ordner.Datei("Neu.pbt")), std::string::npos) << Texte(h);
    EXPECT_EQ(h.Shown().back().Text, "Konvertierungsvorgang wurde abgebrochen!\nDatei läßt sich nicht öffnen!");
    EXPECT_FALSE(fs::exists(U.Ordner.Datei("Neu.pbe")));
    EXPECT_FALSE(f.ProjectOpen());
}

} // namespace adressbuch_test
