// The material browser as the library dialog shows it: rows and their cells, the filters,
// the hit counts and the sub-group list, the selection and the insertion key.

#include "BibliothekTestHilfen.h"

#include "bibliothek/TBaustoffDialog.h"
#include "programm/BibliothekIds.h"

#include "owl/Controls.h"

#include <memory>

namespace {

// Tests drive the dialog without the mouse: they put the controls into a state and call the
// handler that would follow, then read the rows from the recording list. A changed control has no
// effect on the rows until its handler has run.
class TBrowser : public TBibliothekTest {
protected:
    // The library dialog on the recording list, showing library `db`.
    std::unique_ptr<TBaustoffDialog> Oeffnen(int db = 0)
    {
        // The list goes in before Create, so the rows of the first fill already stand in Liste
        // when Create returns.
        auto d = std::make_unique<TBaustoffDialog>(nullptr, IDD_BAUSTOFFDATENBANK, Zustand);
        d->BaumSetzen(&Liste);
        EXPECT_TRUE(d->Create());
        // Library 0 needs no choice here, since the dialog shows it after its set-up.
        if (db != 0) Bibliothekwahl(*d, db);
        return d;
    }
    void Bibliothekwahl(TBaustoffDialog& d, int db)
    {
        // One button of the four ends up checked, as in a radio group. A `db` outside 0 to 3 would
        // leave all of them unchecked.
        for (int i = 0; i < 4; ++i) d.Datenbank[i]->SetCheck(i == db ? BF_CHECKED : BF_UNCHECKED);
        d.CmDatenbankWaehlen();
    }
    void Gruppe(TBaustoffDialog& d, int gruppe, int untergruppenzeile = 0)
    {
        // The second argument is a row of the sub-group list, not a sub-group number; row 0 is
        // "Alle". It is set while the list still holds the rows of the former group, so the
        // handler sees the new group together with an old row.
        d.Gruppen->SetSelIndex(gruppe);
        d.Untergruppen->SetSelIndex(untergruppenzeile);
        d.EvGruppenAuswahl();
    }
    // The names in the list, without the empty last row.
    std::vector<std::string> Namen() const
    {
        std::vector<std::string> n;
        // Writing i + 1 < count instead of i < count - 1 leaves out the last row; a count of 0 or
        // 1 gives no names.
        for (int i = 0; i + 1 < Liste.GetRowCount(); ++i) n.push_back(Liste.GetCellText(i, 0));
        return n;
    }
    std::vector<std::string> UntergruppenZeilen(const TBaustoffDialog& d) const
    {
        std::vector<std::string> z;
        for (int i = 0; i < d.Untergruppen->GetCount(); ++i) z.push_back(d.Untergruppen->GetString(i));
        return z;
    }
    using V = std::vector<std::string>;
};

TEST_F(TBrowser, RowsShowTheMaterialsWithTheirCellsAndAnEmptyRowBehind)
{
    // Each entry gives library, group, sub-group, number and name. The rows come in key order, so
    // the air layer of group 9, though given second, is shown third.
    Aufnehmen({{0, 5, 20, 0, "Mineralwolle 035"}, {0, 9, 46, 3, "Luftschicht 20 mm"}, {0, 5, 22, 0, "XPS 035"}});
    TBaustoff& mw = *Bibliothek().Liste[0];
    mw.Lambda = 0;
    mw.Dicke = 20;
    mw.MuMin = 1;
    mw.MuMax = 2;
    mw.SpezWaermekapazitaet = 1030;
    mw.Jahr = 2005;
    mw.Monat = 3;
    image::SetField(mw.Herstellerzeilen[0], "Erste Zeile");
    // Index 1 is the XPS, although it was given third: the air layer does not take that place.
    TBaustoff& xps = *Bibliothek().Liste[1];
    // With this set, both mu cells of the row show "-".
    xps.SdVorgabe = 1;
    xps.Jahr = 2004;
    xps.Monat = 11;
    auto d = Oeffnen();
    // Three materials and the empty row behind them.
    ASSERT_EQ(Liste.GetRowCount(), 4);
    ASSERT_EQ(Liste.GetColumnCount(), 10);
    EXPECT_EQ(Liste.GetColumns()[3].Titel, "Dichte [kg/m\xb3]");
    EXPECT_EQ(Liste.GetColumns()[9].Breite, -1);
    // lambda 0 at 20 mm counts as 0.0001 W/(m K).
    const V mineralwolle{"Mineralwolle 035", "Erste Zeile", "20", "30", "0,000", "200,000", "1", "2", "1.030", "03/2005"};
    // The sixth cell is thickness over lambda: 0.1 m / 0.040 = 2.500. For the mineral wool it is
    // 0.02 m / 0.0001 = 200.000.
    const V xpsZeile{"XPS 035", "", "100", "30", "0,040", "2,500", "-", "-", "0", "11/2004"};
    const V luft{"Luftschicht 20 mm", "", "100", "30", "-", "2,500", "-", "-", "-", "-"};
    for (const auto& [zeile, erwartet] : {std::pair{0, mineralwolle}, std::pair{1, xpsZeile}, std::pair{2, luft}})
        for (int s = 0; s < 10; ++s) EXPECT_EQ(Liste.GetCellText(zeile, s), erwartet[s]) << zeile << "/" << s;
    EXPECT_EQ(Liste.GetCellText(3, 0), "");
    // After the set-up no row's key equals the current key: the first row is selected.
    EXPECT_EQ(Liste.GetSelectedRows(), std::vector<int>{0});
    // The set-up has already carried the selected row over into the browser; no call of
    // AuswahlAktualisieren was needed.
    ASSERT_EQ(d->Browser.Auswahl.size(), 1u);
    EXPECT_STREQ(d->Browser.Auswahl[0]->Name, "Mineralwolle 035");
    d->Destroy();
}

TEST_F(TBrowser, AnEmptyLibraryShowsTheEmptyRowAndTheInsertionKeyBehindNothing)
{
    // The one material is in group 5 of library 0, so the same group in library 2 stays empty.
    Aufnehmen({{0, 5, 20, 4, "Nur im Standard"}});
    auto d = Oeffnen(2);
    Gruppe(*d, 5);
    EXPECT_EQ(Liste.GetRowCount(), 1);
    EXPECT_EQ(Liste.GetSelectedRows(), std::vector<int>{0});
    EXPECT_TRUE(d->Browser.Auswahl.empty());
    const auto& k = d->Browser.AktSchluessel;
    // The empty row gives a key with library -1, the chosen group 5, sub-group 0 because "Alle" is
    // chosen, and number 0 because no material stands before it.
    EXPECT_EQ(std::vector<int>({k.Datenbank, k.Gruppe, k.Untergruppe, k.Nummer}), std::vector<int>({-1, 5, 0, 0}));
    d->Destroy();
}

TEST_F(TBrowser, TheMuRangeMustHoldTheMaterialsWholeRange)
{
    // The last two values are the lower and upper mu.
    Aufnehmen({{0, 5, 20, 0, "5 bis 50", 5, 50},
               {0, 5, 20, 1, "50 bis 200", 50, 200},
               {0, 5, 20, 2, "20 bis 80", 20, 80},
               {0, 5, 20, 3, "s_d gegeben", 0, 0}});
    auto d = Oeffnen();
    d->FilterAn[3]->Check();
    d->CmMuFilter(); // checking enables the edits and does not search
    EXPECT_EQ(Namen().size(), 4u);
    // Both ends must lie inside the filter, limits included. With 10 to 100 the first material
    // fails by its 5 and the second by its 200, while 20 to 80 fits. The material with 0 and 0
    // passes only when the filter starts at 0.
    const struct {
        const char *von, *bis;
        V namen;
    } faelle[] = {
        {"10", "100", {"20 bis 80"}},
        {"0", "100", {"5 bis 50", "20 bis 80", "s_d gegeben"}},
        {"0", "200", {"5 bis 50", "50 bis 200", "20 bis 80", "s_d gegeben"}},
    };
    for (const auto& f : faelle) {
        // The edits are read when the search runs, so both texts must be in place before CmSuchen.
        d->FilterEdits[4]->SetText(f.von);
        d->FilterEdits[5]->SetText(f.bis);
        d->CmSuchen();
        EXPECT_EQ(Namen(), f.namen) << f.von << " " << f.bis;
    }
    // Clearing the box puts the defaults back and searches.
    d->FilterAn[3]->Uncheck();
    d->CmMuFilter();
    EXPECT_EQ(d->FilterEdits[4]->GetCaption(), "0");
    EXPECT_EQ(d->FilterEdits[5]->GetCaption(), "99999999");
    EXPECT_FALSE(d->FilterEdits[4]->IsWindowEnabled());
    EXPECT_EQ(Namen().size(), 4u);
    d->Destroy();
}

TEST_F(TBrowser, TextFiltersMatchAnyManufacturerLineAndAPartOfTheName)
{
    Aufnehmen({{0, 5, 20, 0, "Steinwolle"}, {0, 5, 22, 0, "XPS-Platte"}, {0, 5, 22, 1, "xps Reste"}});
    // The text goes into the fifth manufacturer line, which no column shows, so a hit proves that
    // the search looks beyond the first line.
    image::SetField(Bibliothek().Liste[0]->Herstellerzeilen[4], "Werk Nord GmbH");
    auto d = Oeffnen();
    d->FilterAn[0]->Check();
    d->CmHerstellerFilter();
    // Lower case on purpose: "nord" has to find "Nord" in the middle of the line.
    d->FilterEdits[0]->SetText("nord");
    d->CmSuchen();
    EXPECT_EQ(Namen(), V{"Steinwolle"});
    EXPECT_EQ(Liste.GetCellText(0, 1), ""); // the column shows the first line only
    // The manufacturer filter is switched off first, so that the name alone decides the next
    // search.
    d->FilterAn[0]->Uncheck();
    d->CmHerstellerFilter();
    d->FilterAn[1]->Check();
    d->CmNameFilter();
    d->FilterEdits[1]->SetText("Xps");
    d->CmSuchen();
    // "Xps" is written like neither name, yet finds both: case does not count, and a part of the
    // name is enough.
    EXPECT_EQ(Namen(), (V{"XPS-Platte", "xps Reste"}));
    d->Destroy();
}

TEST_F(TBrowser, CountsCoverTheShownLibrarysGroupWhateverTheOtherCriteria)
{
    Aufnehmen({{0, 5, 20, 0, "MW 1"}, {0, 5, 20, 1, "MW 2"}, {0, 5, 22, 0, "XPS 1"}, {0, 4, 14, 0, "Ziegel"},
               {2, 5, 22, 0, "XPS eigen"}});
    auto d = Oeffnen();
    Gruppe(*d, 5);
    // The box is checked without calling its handler; the search goes by the state of the box at
    // the time it runs.
    d->FilterAn[1]->Check();
    d->FilterEdits[1]->SetText("XPS");
    d->CmSuchen();
    EXPECT_EQ(Namen(), V{"XPS 1"});
    // Group 5 of library 0 holds 2 + 1 = 3 materials. The brick is in another group and "XPS
    // eigen" in library 2, so neither counts; the name filter leaves one row but lowers no count.
    EXPECT_EQ(UntergruppenZeilen(*d), (V{"Alle (3)", "Mineralwolle (2)", "Extrudierter Polystyrolschaum (XPS) (1)"}));
    d->Destroy();
}

TEST_F(TBrowser, ASubGroupMissingFromTheNewGroupFallsBackToAll)
{
    Aufnehmen({{0, 5, 20, 0, "MW 1"}, {0, 5, 22, 0, "XPS 1"}, {0, 4, 14, 0, "Ziegel 1"}, {0, 4, 15, 0, "KS 1"}});
    auto d = Oeffnen();
    Gruppe(*d, 5);
    Gruppe(*d, 5, 1); // "Mineralwolle (1)"
    EXPECT_EQ(Namen(), V{"MW 1"});
    // Row 1 still means sub-group 20 of group 5 here. Group 4 has only 14 and 15, so the choice
    // becomes "Alle"; had the row number been kept, only "Ziegel 1" would be listed.
    Gruppe(*d, 4, 1); // the row stands on a sub-group that group 4 lacks
    EXPECT_EQ(d->Untergruppen->GetSelIndex(), 0);
    EXPECT_EQ(UntergruppenZeilen(*d), (V{"Alle (2)", "Mauerziegel (1)", "Kalksandstein (1)"}));
    EXPECT_EQ(Namen(), (V{"Ziegel 1", "KS 1"}));
    d->Destroy();
}

TEST_F(TBrowser, SelectionGivesTheRecordsAndTheLastSelectedKey)
{
    Aufnehmen({{2, 5, 20, 0, "A"}, {2, 5, 20, 1, "B"}, {2, 5, 20, 2, "C"}});
    auto d = Oeffnen(2);
    Gruppe(*d, 5);
    Liste.ClearSelection();
    for (int r : {0, 2}) Liste.SetRowSelected(r, true);
    d->AuswahlAktualisieren();
    ASSERT_EQ(d->Browser.Auswahl.size(), 2u);
    // Rows 0 and 2 are selected; the key comes from the last of them, "C" with number 2.
    EXPECT_EQ(d->Browser.AktSchluessel.Nummer, 2);
    EXPECT_TRUE(!d->Browser.GenauEiner());
    // A material with the empty row: one record, the insertion key; not "exactly one".
    Liste.ClearSelection();
    // Row 3 is the empty one. It adds no record but sets the key: library -1 and number 3, one
    // behind "C".
    for (int r : {1, 3}) Liste.SetRowSelected(r, true);
    d->AuswahlAktualisieren();
    EXPECT_EQ(d->Browser.Auswahl.size(), 1u);
    EXPECT_EQ(d->Browser.AktSchluessel.Datenbank, -1);
    EXPECT_EQ(d->Browser.AktSchluessel.Nummer, 3);
    // Auswahl holds one record here, so its size alone cannot replace GenauEiner.
    EXPECT_FALSE(d->Browser.GenauEiner());
    d->Destroy();
}

TEST_F(TBrowser, InfoShowsEachSelectedMaterialReadOnlyUntilOneIsCancelled)
{
    Aufnehmen({{0, 5, 20, 0, "A"}, {0, 9, 46, 3, "Luft"}, {0, 12, 0, 0, "C"}});
    auto d = Oeffnen();
    Liste.ClearSelection();
    for (int r : {0, 1, 2}) Liste.SetRowSelected(r, true);
    d->AuswahlAktualisieren();
    // The answers are queued before CmInfo, which runs its dialogs one after the other. OK leads
    // on to the air layer, Cancel ends the walk, and "C" is not shown: two dialogs for three
    // selected rows.
    Dialoge->EndDialog(IDOK);
    Dialoge->EndDialog(IDCANCEL);
    d->CmInfo();
    ASSERT_EQ(Dialoge->Shown().size(), 2u);
    EXPECT_EQ(Dialoge->Shown()[0].Resource, TResId(IDD_BAUSTOFFINFO));
    EXPECT_EQ(Dialoge->Shown()[1].Resource, TResId(IDD_BAUSTOFFSYSTEMINFO));
    EXPECT_EQ(Dialoge->Shown()[1].Caption, "Baustoff - Information");
    // Only the empty row: the message.
    Liste.ClearSelection();
    Liste.SetRowSelected(3, true);
    d->AuswahlAktualisieren();
    d->CmInfo();
    // One box in all, so the walk above gave no message.
    ASSERT_EQ(Boxen.size(), 1u);
    EXPECT_EQ(Boxen[0].Titel, "Baustoff-Info");
    d->Destroy();
}

TEST_F(TBrowser, AlphabeticalOrderFollowsTheNameIndex)
{
    // By number the order would be Zeta, alpha, Mitte. By plain character codes "alpha" would come
    // last, so the expected order also shows that case does not count.
    Aufnehmen({{0, 5, 20, 0, "Zeta"}, {0, 5, 20, 1, "alpha"}, {0, 5, 20, 2, "Mitte"}});
    auto d = Oeffnen();
    d->Standard->Uncheck();
    d->Alphabet->Check();
    d->EvSortierung();
    EXPECT_EQ(Namen(), (V{"alpha", "Mitte", "Zeta"}));
    d->Destroy();
}

} // namespace
