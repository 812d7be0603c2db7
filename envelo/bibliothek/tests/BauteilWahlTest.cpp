// The component chooser: the choice keeps a key per row in list order, twice chosen is
// twice listed, "<<" removes by position so equal keys stay in step with their rows, a drop
// counts only on the choice, and a picture with both lists.

#include "BibliothekTestHilfen.h"

#include "bibliothek/TBauteilWahlDialog.h"
#include "programm/BibliothekIds.h"

#include "core/ByteImage.h"
#include "owl/Controls.h"

namespace {

// Fixture of the chooser tests. The inherited Liste plays the component list on the left and
// Rechts the choice on the right. Bauteil() puts records in the library, Oeffnen() builds the
// dialog on both lists, and a test then selects rows and calls the dialog's handlers itself.
class TBauteilWahl : public TBibliothekTest {
protected:
    // Puts the record straight into the library's list and index, so no file is read. Both are
    // needed here, as the index holds its own entry for the same record. The name is stored as the
    // bytes given, one byte per umlaut.
    void Bauteil(int db, int gruppe, int nummer, const char* name, int art)
    {
        TBauteilDatei& bib = *Zustand.Bauteile();
        auto* b = new TRBauteil();
        b->Schluessel.Datenbank = static_cast<int16_t>(db);
        b->Schluessel.Gruppe = static_cast<int16_t>(gruppe);
        b->Schluessel.Untergruppe = 0;
        b->Schluessel.Nummer = static_cast<int16_t>(nummer);
        // Counted up before use, so each fixture record of a library gets a running number of its
        // own.
        b->Schluessel.LfdNummer = ++bib.LetzteNummer[db];
        image::SetField(b->Name, name);
        b->Bauteilart = static_cast<int16_t>(art);
        b->k_Wert = 0.2 + 0.01 * nummer;
        b->Dicke = 300;
        bib.Liste.Add(b);
        bib.Index.Add(TBTZeiger(b));
    }
    // Marks every row whose first cell equals one of the names. A name listed twice in the choice
    // therefore marks both rows, and an empty name list leaves nothing selected. The dialog is not
    // told here; a test that works on the left list calls AuswahlAktualisieren() afterwards.
    void Waehlen(TTreeListInterface& baum, std::initializer_list<const char*> namen)
    {
        baum.ClearSelection();
        for (const char* n : namen)
            for (int r = 0; r < baum.GetRowCount(); ++r)
                if (baum.GetCellText(r, 0) == n) baum.SetRowSelected(r, true);
    }
    // Reads what the user sees, one "name|kind" per row. Nummern() reads the keys the dialog
    // holds, and checking both after a step shows whether rows and keys are still in step.
    std::vector<std::string> Gewaehlt(const TBauteilWahlDialog& d) const
    {
        std::vector<std::string> z;
        for (int r = 0; r < Rechts.GetRowCount(); ++r) z.push_back(Rechts.GetCellText(r, 0) + "|" + Rechts.GetCellText(r, 1));
        return z;
    }
    std::vector<int> Nummern(const TBauteilWahlDialog& d) const
    {
        std::vector<int> n;
        for (const auto& k : d.AuswahlSchluessel) n.push_back(k.Nummer);
        return n;
    }
    std::unique_ptr<TBauteilWahlDialog> Oeffnen()
    {
        Bauteil(2, 1, 0, "A", 0);
        Bauteil(2, 1, 1, "B", 3);
        Bauteil(2, 1, 2, "C", 12); // a kind outside 0 to 8 has no kind name
        auto d = std::make_unique<TBauteilWahlDialog>(nullptr, IDD_BAUTEILWAHL, Zustand);
        d->BaumSetzen(&Liste);
        d->GewaehlteSetzen(&Rechts);
        EXPECT_TRUE(d->Create());
        return d;
    }
    // A member of the fixture, because the dialog gets its address and each test's dialog is gone
    // before the fixture is.
    TTreeListFake Rechts;
};

// Builds the choice A, B, C, A in three steps and takes it apart again by row, checking rows and
// keys after each step.
TEST_F(TBauteilWahl, ChoosingTwiceListsTwiceAndRemovalGoesByPosition)
{
    auto d = Oeffnen();
    Waehlen(Liste, {"A"});
    d->AuswahlAktualisieren();
    d->CmAuswaehlen();
    Waehlen(Liste, {"B", "C"});
    d->AuswahlAktualisieren();
    d->CmAuswaehlen();
    Waehlen(Liste, {"A"});
    d->AuswahlAktualisieren();
    d->CmAuswaehlen();
    // The literal is split after \xdf because a hex escape takes in every hex digit that follows,
    // and the "e" of "enwand" is one. "C|" has nothing behind the bar, as its kind 12 has no name.
    EXPECT_EQ(Gewaehlt(*d), (std::vector<std::string>{"A|Au\xdf" "enwand", "B|Flachdach", "C|", "A|Au\xdf" "enwand"}));
    EXPECT_EQ(Nummern(*d), (std::vector<int>{0, 1, 2, 0}));

    // The second A goes, not the first: rows and keys stay in step.
    Waehlen(Rechts, {});
    // By row and not by name, since Waehlen() with "A" would mark rows 0 and 3 together.
    Rechts.SetRowSelected(3, true);
    d->CmAuswahlAufheben();
    EXPECT_EQ(Gewaehlt(*d), (std::vector<std::string>{"A|Au\xdf" "enwand", "B|Flachdach", "C|"}));
    EXPECT_EQ(Nummern(*d), (std::vector<int>{0, 1, 2}));
    // Rows 1 and 2 of three.
    Rechts.ClearSelection();
    // Two neighbouring rows in one go: once row 1 is out, C moves up from 2 to 1, so a removal
    // that went on with the old positions would miss it.
    Rechts.SetRowSelected(1, true);
    Rechts.SetRowSelected(2, true);
    d->CmAuswahlAufheben();
    EXPECT_EQ(Gewaehlt(*d), (std::vector<std::string>{"A|Au\xdf" "enwand"}));
    EXPECT_EQ(Nummern(*d), (std::vector<int>{0}));
    // After a removal the selection stands on a row that still exists.
    EXPECT_EQ(Rechts.GetSelectedRows(), std::vector<int>{0});
    EXPECT_TRUE(Boxen.empty());

    // Two refusals follow, each with one box: a removal with nothing selected, then a choice with
    // just the empty row of the left list.
    Rechts.ClearSelection();
    d->CmAuswahlAufheben();
    Waehlen(Liste, {""});
    d->AuswahlAktualisieren();
    d->CmAuswaehlen();
    ASSERT_EQ(Boxen.size(), 2u);
    // The titles are compared as UTF-8, two bytes per umlaut, unlike the one-byte names in the
    // list cells above.
    EXPECT_EQ(Boxen[0].Titel, "Bauteil nicht einf\xc3\xbcgen");
    EXPECT_EQ(Boxen[1].Titel, "Bauteil einf\xc3\xbcgen");
    d->Destroy();
}

// Drops the same selection twice, first on the dialog itself and then on the choice control. The
// first must leave the keys empty, the second adds number 1, which is B.
TEST_F(TBauteilWahl, ADropCountsOnlyOnTheChoice)
{
    auto d = Oeffnen();
    Waehlen(Liste, {"B"});
    d->AuswahlAktualisieren();
    d->Ablegen(d->GetHandle());
    EXPECT_TRUE(d->AuswahlSchluessel.empty());
    d->Ablegen(d->ChildWithId(IDC_BW_GEWAEHLTE)->GetHandle());
    EXPECT_EQ(Nummern(*d), std::vector<int>{1});
    d->Destroy();
}

TEST_F(TBauteilWahl, RendersTheChooserWithBothLists)
{
    Bauteil(2, 1, 0, "Au\xdf" "enwand Mauerwerk 36,5", 0);
    Bauteil(2, 1, 1, "Au\xdf" "enwand WDVS 16 cm", 0);
    Bauteil(1, 4, 0, "Flachdach Warmdach", 3);
    Bauteil(1, 6, 0, "Kellerdecke ged\xe4mmt", 5);
    TBauteilWahlDialog d(nullptr, IDD_BAUTEILWAHL, Zustand);
    // Handed over before Execute(), which returns only when the dialog ends; the function runs
    // while the dialog is open.
    Dialoge->Dialog([&](TWindow& w) {
        auto& wahl = dynamic_cast<TBauteilWahlDialog&>(w);
        TTreeListInterface& links = *wahl.Baum();
        // One row at a time, so the choice grows through two separate commands and ends with two
        // rows.
        for (int r : {0, 2}) {
            links.ClearSelection();
            links.SetRowSelected(r, true);
            wahl.AuswahlAktualisieren();
            wahl.CmAuswaehlen();
        }
        EXPECT_EQ(wahl.Gewaehlte()->GetRowCount(), 2);
        EXPECT_TRUE(RenderToPng(wahl, BildDatei("bauteilwahl.png")));
        // Ends the dialog; without it Execute() below would not come back with IDCANCEL.
        wahl.SendMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_EQ(d.Execute(), IDCANCEL);
}

} // namespace
