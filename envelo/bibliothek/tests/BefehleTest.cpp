// The library commands on the material library: where insert and copy put a record and how
// the others move, what change and delete do with keys, numbers and the list, and what the
// user is told; each against the library's records and files.

#include "BibliothekTestHilfen.h"

#include "bibliothek/TBaustoffDialog.h"
#include "bibliothek/TBaustoffInfoDialog.h"
#include "programm/BibliothekIds.h"

#include "owl/Controls.h"
#include "programm/Desktop.h"
#include "win/Profile.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QTest>

#include <memory>

namespace {

using V = std::vector<std::string>;

// Fixture of the command tests. Aufnehmen() fills the library, Oeffnen() shows one library and
// group, Waehlen() selects, and Bearbeiten() or Antworten() prepares the user's reply before the
// command runs. The result is then read from the records with Schluessel() and Reihe() and from
// the list with Namen() and Gewaehlt().
class TBefehle : public TBibliothekTest {
protected:
    // Opens the dialog on one library and one row of the group list. Setting a check box or a list
    // index from code is followed by the handler a click would have reached, library first and
    // group second.
    std::unique_ptr<TBaustoffDialog> Oeffnen(int db, int gruppe)
    {
        auto d = std::make_unique<TBaustoffDialog>(nullptr, IDD_BAUSTOFFDATENBANK, Zustand);
        d->BaumSetzen(&Liste);
        EXPECT_TRUE(d->Create());
        // Checks exactly one of the four library buttons and clears the others, so the handler
        // below finds a single choice.
        for (int i = 0; i < 4; ++i) d->Datenbank[i]->SetCheck(i == db ? BF_CHECKED : BF_UNCHECKED);
        d->CmDatenbankWaehlen();
        d->Gruppen->SetSelIndex(gruppe);
        d->EvGruppenAuswahl();
        return d;
    }
    // Selects the rows (by the names they show; "" the empty row) as a click would.
    void Waehlen(TBaustoffDialog& d, std::initializer_list<const char*> namen)
    {
        // Starts from nothing, so the selection is just the rows named. An empty name marks the
        // empty last row, which stands for "behind the last".
        Liste.ClearSelection();
        for (const char* n : namen)
            for (int r = 0; r < Liste.GetRowCount(); ++r)
                if (Liste.GetCellText(r, 0) == n) Liste.SetRowSelected(r, true);
        d.AuswahlAktualisieren();
    }
    // The next record dialog gets the name (and sub-group) typed and OK.
    void Bearbeiten(const char* name, int untergruppe = -1)
    {
        // Only queued here; it runs when the following command opens its record dialog, so the
        // call must come before the command. The lambda copies the name's pointer, not its text,
        // which is why string literals are passed.
        Dialoge->Dialog([=](TWindow& w) {
            auto& d = dynamic_cast<TBaustoffInfoDialog&>(w);
            d.Name->SetText(name);
            // With -1 the sub-group is left as the dialog shows it. Otherwise the index is the
            // sub-group of the key: 21 gives a record with sub-group 21.
            if (untergruppe >= 0) d.Untergruppe->SetSelIndex(untergruppe);
            w.SendMessage(WM_COMMAND, IDOK);
        });
    }
    // The names in the list, without the empty last row.
    std::vector<std::string> Namen() const
    {
        std::vector<std::string> n;
        // Stops one short of the row count to leave out the empty row; with no rows at all the
        // loop does not run.
        for (int i = 0; i + 1 < Liste.GetRowCount(); ++i) n.push_back(Liste.GetCellText(i, 0));
        return n;
    }
    std::string Gewaehlt() const
    {
        // Yields "?" for no row as well as for several, so a comparison with a name also proves
        // that exactly one row is selected.
        const auto r = Liste.GetSelectedRows();
        return r.size() == 1 ? Liste.GetCellText(r[0], 0) : std::string("?");
    }
};

// Runs each case on a freshly filled library: insert in front of the row named by "vor", then
// check the new key, the numbers of the whole sub-group and the selection.
TEST_F(TBefehle, InsertTakesThePlaceOfTheSelectedRowOrComesBehindTheLast)
{
    // Number order and name order differ on purpose: by name it is Alpha, Kappa, Zulu, so the last
    // row is number 2 in one order and number 1 in the other.
    const std::vector<TBs> gefuellt{{2, 5, 0, 0, "Kappa"}, {2, 5, 0, 1, "Zulu"}, {2, 5, 0, 2, "Alpha"}};
    // "Andere" has the number 4 too, but in sub-group 21. Inserting at 4 in sub-group 20 moves U4
    // to 5 and U5 to 6 and must leave it alone.
    const std::vector<TBs> untergruppe20{{2, 5, 20, 3, "U3"}, {2, 5, 20, 4, "U4"}, {2, 5, 20, 5, "U5"}, {2, 5, 21, 4, "Andere"}};
    const struct {
        const char* fall;
        std::vector<TBs> baustoffe;
        bool alphabet;
        const char* vor; // "" the empty row
        // The expected key as library, group, sub-group and number, in the order Schluessel()
        // returns.
        std::vector<int> neu;
        int untergruppe;
        V reihe;
    } faelle[] = {
        {"empty group", {{2, 4, 0, 0, "Anderswo"}}, false, "", {2, 5, 0, 0}, 0, {"Neu#0"}},
        {"behind the last", gefuellt, false, "", {2, 5, 0, 3}, 0, {"Kappa#0", "Zulu#1", "Alpha#2", "Neu#3"}},
        // In name order the last row is Zulu, number 1: the new one comes at 2, Alpha moves on.
        {"behind the alphabetically last", gefuellt, true, "", {2, 5, 0, 2}, 0, {"Kappa#0", "Zulu#1", "Neu#2", "Alpha#3"}},
        {"in front of number 4", untergruppe20, false, "U4", {2, 5, 20, 4}, 20, {"U3#3", "Neu#4", "U4#5", "U5#6"}},
    };
    for (const auto& f : faelle) {
        // Deletes the records of the case before. The index has to be emptied with the list, as
        // its entries point to the same records.
        Bibliothek().Liste.Flush(Delete);
        Bibliothek().Index.Flush();
        Aufnehmen(f.baustoffe);
        auto d = Oeffnen(2, 5);
        if (f.alphabet) {
            // Both buttons are set before the handler runs, so it finds one sort order chosen.
            d->Standard->Uncheck();
            d->Alphabet->Check();
            d->EvSortierung();
        }
        Waehlen(*d, {f.vor});
        // Leaves the sub-group alone: the new record is expected in 20 when it goes in front of U4
        // and in 0 in the other cases.
        Bearbeiten("Neu");
        d->CmEinfuegen();
        EXPECT_EQ(Schluessel("Neu"), f.neu) << f.fall;
        EXPECT_EQ(Reihe(2, 5, f.untergruppe), f.reihe) << f.fall;
        EXPECT_EQ(Gewaehlt(), "Neu") << f.fall;
        // In the other cases there is no "Andere", and Schluessel() then gives -1 for each part.
        EXPECT_EQ(Schluessel("Andere")[3], f.untergruppe == 20 ? 4 : -1) << f.fall; // another sub-group stays
        d->Destroy();
    }
    EXPECT_TRUE(Boxen.empty());
    // The inserted record was written: the user file holds it.
    TBaustoffDatei neu(Ordner.c_str(), Ordner.c_str());
    // A second library object reads the same folder, so the count comes from the file and not from
    // memory.
    ASSERT_EQ(neu.Oeffnen(2), DateiGelesen);
    // The last case wrote last: U3, U4, U5, Andere and Neu.
    EXPECT_EQ(neu.Liste.GetItemsInContainer(), 5u);
}

// The mouse as the user clicks: a group and a sub-group filter the list at the first click,
// "Einfügen" comes on in the user library, and the material inserted there takes the group's
// key, hatch and heat capacity.
TEST_F(TBefehle, AClickedGroupFiltersAndItsInsertKeepsTheGroup)
{
    // One material of each kind the clicks must tell apart: two sub-groups of group 5 and another
    // group.
    Aufnehmen({{2, 5, 20, 0, "MW"}, {2, 5, 22, 0, "XPS"}, {2, 4, 14, 0, "Ziegel"}});
    auto d = std::make_unique<TBaustoffDialog>(nullptr, IDD_BAUSTOFFDATENBANK, Zustand);
    d->BaumSetzen(&Liste);
    ASSERT_TRUE(d->Create());
    // The clicks below go to real widgets at real positions, so the dialog has to be on screen.
    d->GetWidget()->show();
    QTest::mouseClick(static_cast<QAbstractButton*>(d->Datenbank[2]->GetWidget()), Qt::LeftButton);
    // The click goes to the viewport, because item views take the mouse there and visualItemRect()
    // gives the row's place in its coordinates.
    const auto klicken = [](TListBox& l, int zeile) {
        auto* liste = static_cast<QListWidget*>(l.GetWidget());
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(zeile)).center());
    };
    // Row 5 is group 5, so the Ziegel of group 4 drops out of the list.
    klicken(*d->Gruppen, 5);
    EXPECT_EQ(d->Gruppen->GetSelIndex(), 5);
    EXPECT_EQ(Namen(), (V{"MW", "XPS"}));
    EXPECT_TRUE(d->Knoepfe[0]->IsWindowEnabled());
    // The row of this filter list is not the sub-group's key: row 1 leaves the material of
    // sub-group 20. In the record dialog below, index 20 is the key itself.
    klicken(*d->Untergruppen, 1);
    EXPECT_EQ(Namen(), V{"MW"});
    // The empty row puts the new material behind MW, which has number 0; the new one gets 1.
    Waehlen(*d, {""});
    Bearbeiten("Neu", 20);
    QTest::mouseClick(static_cast<QAbstractButton*>(d->Knoepfe[0]->GetWidget()), Qt::LeftButton);
    EXPECT_EQ(Schluessel("Neu"), (std::vector<int>{2, 5, 20, 1}));
    // Schluessel() gives only the key, so the record is looked up here to read its other fields.
    const TBaustoff* neu = nullptr;
    for (const TBaustoff* b : Bibliothek().Liste)
        if (std::string(b->Name) == "Neu") neu = b;
    ASSERT_NE(neu, nullptr);
    // Bearbeiten() types only name and sub-group, so hatch and heat capacity have to be filled in
    // by the insert itself.
    EXPECT_NE(neu->Schichtgrafik, 0);
    EXPECT_GT(neu->SpezWaermekapazitaet, 0);
    // The filter is still on after the insert: XPS of sub-group 22 stays out of the list.
    EXPECT_EQ(Namen(), (V{"MW", "Neu"}));
    d->Destroy();
}

// Two ways to end without a new record: refused before the dialog because two rows are selected,
// and cancelled in the dialog. Count and numbers must be the same afterwards.
TEST_F(TBefehle, InsertNeedsExactlyOneRowAndACancelChangesNothing)
{
    Aufnehmen({{2, 5, 0, 0, "A"}, {2, 5, 0, 1, "B"}});
    auto d = Oeffnen(2, 5);
    Waehlen(*d, {"A", "B"});
    d->CmEinfuegen();
    ASSERT_EQ(Boxen.size(), 1u);
    EXPECT_EQ(Boxen[0].Titel, "Baustoff einf\u00fcgen");
    // rfind() from position 0 can match only at the start, so this tests how the message begins
    // and leaves the rest open.
    EXPECT_EQ(Boxen[0].Text.rfind("W\u00e4hlen Sie genau einen Baustoff aus, vor dem", 0), 0u);
    Waehlen(*d, {"A"});
    // Answers the record dialog with Cancel, so the command gets past the selection check and
    // stops one step later.
    Dialoge->EndDialog(IDCANCEL);
    d->CmEinfuegen();
    EXPECT_EQ(Bibliothek().Liste.GetItemsInContainer(), 2u);
    EXPECT_EQ(Reihe(2, 5, 0), (V{"A#0", "B#1"}));
    d->Destroy();
}

// The copy takes the original's number plus one and the later ones move up: U4 stays 4, the copy
// is 5 and U5 goes from 5 to 6.
TEST_F(TBefehle, UserCopyComesRightBehindItsOriginalAndIsSelected)
{
    Aufnehmen({{2, 5, 20, 3, "U3"}, {2, 5, 20, 4, "U4"}, {2, 5, 20, 5, "U5"}});
    auto d = Oeffnen(2, 5);
    Waehlen(*d, {"U4"});
    Bearbeiten("Kopie");
    d->CmKopieren();
    EXPECT_EQ(Reihe(2, 5, 20), (V{"U3#3", "U4#4", "Kopie#5", "U5#6"}));
    EXPECT_EQ(Gewaehlt(), "Kopie");
    d->Destroy();
}

// Copying from library 1 into the user library. Several rows are allowed here, and a box reports
// the count instead of a record dialog being edited.
TEST_F(TBefehle, MaterialsOfAnotherLibraryAreCopiedBehindAllWithoutRefill)
{
    Aufnehmen({{1, 5, 20, 0, "H1"}, {1, 5, 20, 1, "H2"}, {1, 5, 22, 0, "H3"}, {2, 5, 20, 0, "Eigen"}});
    auto d = Oeffnen(1, 5);
    Waehlen(*d, {"H1", "H2", "H3"});
    // A mark in a cell that filling the list anew would overwrite; finding it again after the copy
    // proves the list was left alone.
    Liste.SetCellText(0, 1, "unangetastet");
    d->CmKopieren();
    ASSERT_EQ(Boxen.size(), 1u);
    EXPECT_EQ(Boxen[0].Text, "Es wurde(n) 3 Baustoff(e) in die Anwender-Datenbank gespeichert!");
    EXPECT_EQ(Boxen[0].Titel, "Baustoff speichern");
    EXPECT_EQ(Liste.GetCellText(0, 1), "unangetastet"); // the maker list was not filled again
    // The copies are numbered 4, 5 and 6 in one run across sub-groups 20 and 22. H1 therefore does
    // not follow Eigen with 1, and H3 gets 6 although it is alone in its sub-group.
    EXPECT_EQ(Reihe(2, 5, 20), (V{"Eigen#0", "H1#4", "H2#5"}));
    EXPECT_EQ(Reihe(2, 5, 22), (V{"H3#6"}));
    // The originals keep their keys, so this is a copy and not a move.
    EXPECT_EQ(Reihe(1, 5, 20), (V{"H1#0", "H2#1"}));
    d->Destroy();
}

// Tries the empty row together with a real one and then alone, in the user library and in library
// 0, because the two copy in different ways. Neither a box nor a dialog may appear and the record
// count stays 2.
TEST_F(TBefehle, CopyWithTheEmptyRowDoesNothing)
{
    Aufnehmen({{2, 5, 20, 0, "A"}, {0, 5, 20, 0, "S"}});
    for (int db : {2, 0}) {
        auto d = Oeffnen(db, 5);
        Waehlen(*d, {db == 2 ? "A" : "S", ""});
        d->CmKopieren();
        Waehlen(*d, {""});
        d->CmKopieren();
        d->Destroy();
    }
    EXPECT_TRUE(Boxen.empty());
    EXPECT_EQ(Bibliothek().Liste.GetItemsInContainer(), 2u);
    EXPECT_EQ(Dialoge->Shown().size(), 0u);
}

// Deletes two neighbours out of four, first answered with Cancel and then with OK.
TEST_F(TBefehle, DeleteAsksWithTheCountAndLeavesTheNumbersAsTheyAre)
{
    Aufnehmen({{2, 5, 20, 0, "A"}, {2, 5, 20, 1, "B"}, {2, 5, 20, 2, "C"}, {2, 5, 20, 3, "D"}});
    auto d = Oeffnen(2, 5);
    Waehlen(*d, {"B", "C"});
    Antworten({IDCANCEL});
    d->CmLoeschen();
    EXPECT_EQ(Bibliothek().Liste.GetItemsInContainer(), 4u);
    // The selection outlived the cancelled question, so B and C need not be selected again.
    Antworten({IDOK});
    d->CmLoeschen();
    ASSERT_EQ(Boxen.size(), 2u);
    EXPECT_EQ(Boxen[1].Text, "Sie haben 2 Baustoff(e) ausgew\u00e4hlt.\nAusgew\u00e4hlte Baustoffe aus Datei l\u00f6schen?");
    EXPECT_EQ(Boxen[1].Typ, UINT(MB_OKCANCEL | MB_ICONEXCLAMATION));
    // The gap stays: D keeps number 3 and is not moved up to 1.
    EXPECT_EQ(Reihe(2, 5, 20), (V{"A#0", "D#3"}));
    EXPECT_EQ(Liste.GetSelectedRows(), std::vector<int>{0});
    // The dialog's own selection holds record pointers. After the delete it must have moved to a
    // record that still exists, here A, and not keep B or C.
    EXPECT_TRUE(d->Browser.Auswahl.size() == 1 && d->Browser.Auswahl[0] == Bibliothek().Liste[0]);
    d->Destroy();
}

// Two records of one key would make every lookup by key find the first of them.
TEST_F(TBefehle, AChangedSubGroupGivesTheNumberBehindItsLast)
{
    // Sub-group 21 already has a number 0, the one "Wandert" brings along. Kept as it is, the key
    // would exist twice, so the changed record gets 2, behind 0 and 1.
    Aufnehmen({{2, 5, 20, 0, "Wandert"}, {2, 5, 21, 0, "Steht 0"}, {2, 5, 21, 1, "Steht 1"}, {2, 5, 20, 1, "Bleibt"}});
    auto d = Oeffnen(2, 5);
    Waehlen(*d, {"Wandert"});
    Bearbeiten("Gewandert", 21);
    d->CmAendern();
    EXPECT_EQ(Schluessel("Gewandert"), (std::vector<int>{2, 5, 21, 2}));
    EXPECT_EQ(Reihe(2, 5, 21), (V{"Steht 0#0", "Steht 1#1", "Gewandert#2"}));
    EXPECT_EQ(Gewaehlt(), "Gewandert");
    // The list keeps its key order: the changed record stands behind the others of its sub-group.
    std::vector<std::string> ordnung;
    for (const TBaustoff* b : Bibliothek().Liste) ordnung.push_back(b->Name);
    EXPECT_EQ(ordnung, (V{"Bleibt", "Steht 0", "Steht 1", "Gewandert"}));
    // An unchanged sub-group keeps the number.
    Waehlen(*d, {"Bleibt"});
    // Number 0 of sub-group 20 is free since "Wandert" left, but "Bleibt" keeps its 1 because its
    // sub-group is not touched.
    Bearbeiten("Bleibt auch");
    d->CmAendern();
    EXPECT_EQ(Schluessel("Bleibt auch"), (std::vector<int>{2, 5, 20, 1}));
    d->Destroy();
}

// Change, insert and delete against a user file that cannot be written. Each must tell the user
// and leave records and keys in memory as they were.
TEST_F(TBefehle, AFailedChangeWritePutsTheOldValuesBack)
{
    Aufnehmen({{2, 5, 20, 0, "Alt"}, {2, 5, 21, 0, "Nachbar"}});
    auto d = Oeffnen(2, 5);
    // A user file in a folder that does not exist cannot be written.
    image::SetField(Bibliothek().Dateinamen[2], Ordner + "fehlt/bs_anw.dat");
    Waehlen(*d, {"Alt"});
    // Name and sub-group both change, so the way back has to restore the key as well as the text.
    Bearbeiten("Neu", 21);
    d->CmAendern();
    ASSERT_EQ(Boxen.size(), 1u);
    EXPECT_EQ(Boxen[0].Titel, "Baustoff speichern");
    EXPECT_NE(Boxen[0].Text.find("\u00c4nderungen wurden nicht gespeichert!"), std::string::npos);
    EXPECT_EQ(Schluessel("Alt"), (std::vector<int>{2, 5, 20, 0}));
    // -1 means that no record has the new name: the change was taken back in the record itself.
    EXPECT_EQ(Schluessel("Neu")[0], -1);
    EXPECT_EQ(Gewaehlt(), "Alt");
    // Insert and delete fail the same way and leave the library as it was.
    Waehlen(*d, {"Alt"});
    Bearbeiten("Eingefuegt");
    d->CmEinfuegen();
    Waehlen(*d, {"Alt"});
    // Delete asks first, so it needs an OK to get as far as writing.
    Antworten({IDOK});
    d->CmLoeschen();
    EXPECT_EQ(Bibliothek().Liste.GetItemsInContainer(), 2u);
    EXPECT_EQ(Schluessel("Alt"), (std::vector<int>{2, 5, 20, 0}));
    // One box from the change, one from the insert and two from the delete: its question at index
    // 2 and its failure at index 3.
    ASSERT_EQ(Boxen.size(), 4u);
    EXPECT_NE(Boxen[1].Text.find("Baustoff wurde nicht eingef\u00fcgt!"), std::string::npos);
    EXPECT_NE(Boxen[3].Text.find("Baustoff wurde nicht gel\u00f6scht!"), std::string::npos);
    d->Destroy();
}

// Each command gets a selection it cannot use: change gets two rows, delete just the empty one.
// Both end in a box, and no record dialog is prepared.
TEST_F(TBefehle, ChangeAndDeleteNeedTheirSelection)
{
    Aufnehmen({{2, 5, 20, 0, "A"}, {2, 5, 20, 1, "B"}});
    auto d = Oeffnen(2, 5);
    Waehlen(*d, {"A", "B"});
    d->CmAendern();
    Waehlen(*d, {""});
    d->CmLoeschen();
    ASSERT_EQ(Boxen.size(), 2u);
    EXPECT_EQ(Boxen[0].Titel, "Baustoff \u00e4ndern");
    EXPECT_EQ(Boxen[1].Text, "Kein Baustoff ausgew\u00e4hlt!");
    EXPECT_EQ(Boxen[1].Titel, "Baustoff l\u00f6schen");
    d->Destroy();
}

// Checks the buttons on library 0, then switches the same dialog to the user library and at last
// to the first row of the group list.
TEST_F(TBefehle, OnlyTheUserLibraryCanBeChanged)
{
    Aufnehmen({{0, 5, 20, 0, "S"}, {2, 5, 20, 0, "A"}});
    auto d = Oeffnen(0, 5);
    // Asks the button's window itself, so it shows the state the user sees after the last handler
    // ran.
    const auto aktiv = [&](int id) { return d->ChildWithId(id)->IsWindowEnabled(); };
    EXPECT_FALSE(aktiv(IDC_BS_EINFUEGEN) || aktiv(IDC_BS_AENDERN) || aktiv(IDC_BS_LOESCHEN));
    EXPECT_TRUE(aktiv(IDC_BS_KOPIEREN));
    d->EvDoppelklick(); // no change dialog outside the user library
    EXPECT_EQ(Dialoge->Shown().size(), 0u);
    for (int i = 0; i < 4; ++i) d->Datenbank[i]->SetCheck(i == 2 ? BF_CHECKED : BF_UNCHECKED);
    d->CmDatenbankWaehlen();
    EXPECT_TRUE(aktiv(IDC_BS_EINFUEGEN) && aktiv(IDC_BS_AENDERN) && aktiv(IDC_BS_LOESCHEN));
    // With row 0 of the group list insert goes off, while change stays on.
    d->Gruppen->SetSelIndex(0);
    d->EvGruppenAuswahl();
    EXPECT_FALSE(aktiv(IDC_BS_EINFUEGEN));
    EXPECT_TRUE(aktiv(IDC_BS_AENDERN));
    d->Destroy();
}

TEST_F(TBefehle, HelpOpensTheContextsOfLibraryAndRecordDialog)
{
    Zustand.HilfeDateiPfad = Ordner + "hilfe.html";
    std::vector<unsigned long> kontexte;
    // Replaces the program's help call with one that records the contexts. It refers to the local
    // vector, so the call before it is put back at the end of the test.
    const auto vorher = SetHilfeAufruf([&](const std::string& datei, UINT befehl, unsigned long kontext) {
        EXPECT_EQ(datei, Ordner + "hilfe.html");
        EXPECT_EQ(befehl, HELP_CONTEXT);
        kontexte.push_back(kontext);
        return true;
    });
    Aufnehmen({{2, 5, 20, 0, "A"}});
    auto d = Oeffnen(2, 5);
    // Command 9 sent to the library dialog itself gives the first context, 1110.
    d->SendMessage(WM_COMMAND, 9);
    Waehlen(*d, {"A"});
    // The same command inside the record dialog gives 1115. The Cancel after it ends the dialog
    // without a change.
    Dialoge->Dialog([](TWindow& w) {
        w.SendMessage(WM_COMMAND, 9);
        w.SendMessage(WM_COMMAND, IDCANCEL);
    });
    d->CmAendern();
    EXPECT_EQ(kontexte, (std::vector<unsigned long>{1110, 1115}));
    SetHilfeAufruf(vorher);
    d->Destroy();
}

// Changes a width, closes, and reads the ini file directly to see what was written under which
// entry.
TEST_F(TBefehle, ClosingStoresWidthsAndRectangleButNotTheSortOrder)
{
    auto d = Oeffnen(0, 0);
    Liste.SetColumnWidth(0, 150);
    // The three narrow columns are as wide as their titles need in the screen's font.
    std::string breiten;
    for (int i = 0; i < 10; ++i) {
        if (i >= 2 && i <= 4) EXPECT_GE(Liste.GetColumnWidth(i), 60) << i;
        // Builds the text as it is expected in the ini file: ten widths with commas between them
        // and none at the start.
        breiten += (i ? "," : "") + std::to_string(Liste.GetColumnWidth(i));
    }
    // The settings are written by CanClose(), so they are read only after it and before Destroy().
    ASSERT_TRUE(d->CanClose());
    char text[80];
    GetPrivateProfileString("Einstellungen", "BaustoffDateiWindowSp", "", text, sizeof text, Zustand.IniDateiPfad.c_str());
    EXPECT_EQ(std::string(text), breiten);
    // The first eight characters are the first two columns: the 150 set above and 125 for the
    // next.
    EXPECT_EQ(breiten.substr(0, 8), "150,125,");
    GetPrivateProfileString("Einstellungen", "BaustoffDateiWindow", "", text, sizeof text, Zustand.IniDateiPfad.c_str());
    EXPECT_NE(std::string(text), "");
    // "leer" is the default handed in. Getting it back shows that the file has no such entry.
    GetPrivateProfileString("Einstellungen", "BaustoffSortierung", "leer", text, sizeof text, Zustand.IniDateiPfad.c_str());
    EXPECT_EQ(std::string(text), "leer");
    d->Destroy();
    // The next dialog takes the widths.
    auto zweiter = Oeffnen(0, 0);
    EXPECT_EQ(Liste.GetColumnWidth(0), 150);
    zweiter->Destroy();
}

} // namespace
