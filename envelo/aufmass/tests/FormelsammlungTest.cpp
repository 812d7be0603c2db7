// The formula collection: the built-in formulas and the user's own of "formel.dat", the
// buttons on each row, formulas of one name, renaming, and that only OK writes the file.

#include "AufmassTestHilfen.h"

#include "aufmass/TVolumenFunktionenDialog.h"
#include "programm/AufmassIds.h"

#include "owl/Menus.h"
#include "owl/TDialog.h"

#include <functional>

namespace {

using V = std::vector<std::string>;

// The steps of a test run inside the dialog's modal loop. Ausfuehren queues them, Execute starts
// them, and they have to close the dialog before Execute can return its result.
class TSammlung : public TAufmassTest
{
protected:
    // A small "formel.dat": name, formula and unit of each formula.
    void Datei(std::initializer_list<std::tuple<const char*, const char*, char>> formeln)
    {
        TFormelSammlung s(Bibliothek().c_str());
        for (const auto& [name, formel, einheit] : formeln) {
            auto* f = new TFormel();
            f->Name = name;
            f->Formel = formel;
            f->Variablen = "a = 1";
            f->Winkeleinheit = einheit;
            // Formulas of one name keep the order given here, so two named "Giebel" with a/2 and
            // a/3 come back as a/2, then a/3.
            s.Liste().AddNachGleichen(f);
        }
        // An ASSERT leaves only the function it stands in, which must return void. After a failed
        // write the calling test still runs on.
        ASSERT_EQ(s.Speichern(), TSpeicherergebnis::DateiGeschrieben);
    }
    // The file name is appended without a separator, so Bibliothek() has to end in one.
    std::string Pfad() const { return Bibliothek() + "formel.dat"; }
    int Ausfuehren(const std::function<void(TVolumenFunktionenDialog&)>& schritt)
    {
        // Queued before the dialog exists, because Execute blocks until it is closed. The cast to
        // a reference throws std::bad_cast if a dialog of another class opens instead.
        Dialoge->Dialog([&](TWindow& w) { schritt(dynamic_cast<TVolumenFunktionenDialog&>(w)); });
        TVolumenFunktionenDialog d(&D(), IDD_FORMELSAMMLUNG, TFlaechenVolumenDialog::Volumen, Bibliothek());
        return d.Execute();
    }
    static void Waehlen(TVolumenFunktionenDialog& d, int zeile)
    {
        d.Liste->SelectRow(zeile);
        // Called by hand so that the buttons and Auswahl belong to the new row, whatever SelectRow
        // itself reports.
        d.AuswahlGeaendert();
    }
    static V Eigene(TVolumenFunktionenDialog& d, int spalte = 0)
    {
        V v;
        // Own formulas follow the 33 built-in rows 0 to 32, so the first stands in row 33. Without
        // own formulas the loop does not run and the result is empty.
        for (int r = TVolumenFunktionenDialog::ErsteEigene; r < d.Liste->GetRowCount(); ++r)
            v.push_back(d.Liste->GetCellText(r, spalte));
        return v;
    }
};

TEST(Formelsammlung, EachBuiltInCellHasItsTextAndTheGroupsAndOwnRowsNone)
{
    EXPECT_EQ(TVolumenFunktionenDialog::FormelTextId(1, 0), 20001);
    EXPECT_EQ(TVolumenFunktionenDialog::FormelTextId(12, 1), 20014);
    EXPECT_EQ(TVolumenFunktionenDialog::FormelTextId(12, 2), 20030);
    EXPECT_EQ(TVolumenFunktionenDialog::FormelTextId(31, 2), 20076);
    // These four rows are group headings. They give -1, which keeps them apart from row 33, the
    // first own row, with -2.
    for (int g : {0, 13, 19, 32}) EXPECT_EQ(TVolumenFunktionenDialog::FormelTextId(g, 1), -1);
    EXPECT_EQ(TVolumenFunktionenDialog::FormelTextId(33, 0), -2);
    EXPECT_EQ(TVolumenFunktionenDialog::FormelTextId(5, -1), 0);
    int eingebaut = 0;
    // Counting only positive ids drops the headings: 33 rows less 4 headings leave 29 formulas.
    for (int r = 0; r < 33; ++r)
        if (TVolumenFunktionenDialog::FormelTextId(r, 0) > 0) ++eingebaut;
    EXPECT_EQ(eingebaut, 29);
}

TEST_F(TSammlung, WithoutAFileTheBuiltInRowsAloneAndDeleteStaysDisabled)
{
    Ausfuehren([&](TVolumenFunktionenDialog& d) {
        // A missing file is no error and gives no message, unlike a file of the wrong format.
        EXPECT_TRUE(Meldungen().empty());
        ASSERT_EQ(d.Liste->GetRowCount(), 33);
        // The literal is split after \xe4 because a hex escape swallows each hex digit that
        // follows, and the "c" of the next letters is one. Cell texts hold one byte per umlaut,
        // the messages below two bytes in UTF-8.
        EXPECT_EQ(d.Liste->GetCellText(0, 0), "Fl\xe4"
                                              "chenfunktionen");
        EXPECT_EQ(d.Liste->GetCellText(32, 0), "Eigene Funktionen");
        EXPECT_EQ(d.Liste->GetCellText(12, 0), "Kreissegment");
        // A cell of several lines shows its first with the marker.
        EXPECT_EQ(d.Liste->GetCellText(12, 2), "a = 0      # Radius in m");
        // Image 3 is the marker of a cell with further lines; -1 means no image.
        EXPECT_EQ(d.Liste->GetCellImage(12, 2), 3);
        EXPECT_EQ(d.Liste->GetCellImage(12, 1), -1);
        for (int r = 0; r < 33; ++r) {
            Waehlen(d, r);
            EXPECT_FALSE(d.Loeschen->IsWindowEnabled()) << r;
            EXPECT_EQ(d.Verwenden->IsWindowEnabled(), !TVolumenFunktionenDialog::IstGruppe(r)) << r;
        }
        EXPECT_TRUE(RenderToPng(d, Bild("envelo_formelsammlung_zu.png")));
        d.CmAlleAufklappen();
        EXPECT_TRUE(d.Liste->IsRowOpen(13));
        EXPECT_TRUE(RenderToPng(d, Bild("envelo_formelsammlung.png")));
        // The loop above ended on row 32, the heading of the own formulas, which is still the
        // selected row.
        d.CmFormelVerwenden(); // on a group row: nothing
        EXPECT_TRUE(d.IsWindow());
        d.CloseWindow(IDCANCEL);
    });
}

TEST_F(TSammlung, DeleteAndEditActOnTheRowsFormulaWhenTwoShareAName)
{
    Datei({{"Giebel", "a/2", '0'}, {"Giebel", "a/3", '1'}, {"Quader", "a*a*a", '0'}});
    Ausfuehren([&](TVolumenFunktionenDialog& d) {
        EXPECT_EQ(Eigene(d), (V{"Giebel", "Giebel", "Quader"}));
        EXPECT_EQ(Eigene(d, 1), (V{"a/2", "a/3", "a*a*a"}));
        d.CmAlleAufklappen();
        // Row 34 is the second "Giebel" (33 + 1). A search by name would stop at row 33 and change
        // the wrong formula.
        Waehlen(d, 34);
        EXPECT_TRUE(d.Loeschen->IsWindowEnabled());
        EXPECT_EQ(d.Auswahl.Formel, "a/3");
        EXPECT_EQ(d.Auswahl.Winkeleinheit, '1');
        // An edited formula of the second goes into the second.
        d.ZelleOeffnen(34, 1);
        ASSERT_NE(d.Zelleneditor(), nullptr);
        d.Zelleneditor()->SetText("a/4\r\n+1");
        d.BearbeitungBeenden();
        // The cell shows only the first line, "a/4"; the "+1" of the second line is indicated by
        // the image checked next.
        EXPECT_EQ(Eigene(d, 1), (V{"a/2", "a/4", "a*a*a"}));
        EXPECT_EQ(d.Liste->GetCellImage(34, 1), 3);
        d.CmLoeschen();
        EXPECT_EQ(Eigene(d, 1), (V{"a/2", "a*a*a"}));
        // The selection goes to the row above the deleted one, although "Quader" has moved up into
        // row 34.
        EXPECT_EQ(d.Liste->GetSelectedRow(), 33);
        d.SendMessage(WM_COMMAND, IDOK);
    });
    // A new collection reads the file back, so the result does not depend on what the dialog held
    // in memory.
    TFormelSammlung s(Bibliothek().c_str());
    ASSERT_EQ(s.Oeffnen(), TFormelSammlung::Gelesen);
    ASSERT_EQ(s.Liste().GetItemsInContainer(), 2u);
    EXPECT_EQ(s.Liste()[0]->Formel, "a/2");
}

TEST_F(TSammlung, RenamingMovesTheRowAndKeepsItSelected)
{
    Datei({{"Anbau", "1", '0'}, {"Carport", "2", '0'}});
    Ausfuehren([&](TVolumenFunktionenDialog& d) {
        d.CmAlleAufklappen();
        d.ZelleOeffnen(33, 0);
        ASSERT_NE(d.Zelleneditor(), nullptr);
        d.Zelleneditor()->SetText("Dachboden");
        d.BearbeitungBeenden();
        // The own rows are sorted by name: "Dachboden" comes after "Carport", so the renamed
        // formula moves from row 33 to row 34.
        EXPECT_EQ(Eigene(d), (V{"Carport", "Dachboden"}));
        EXPECT_EQ(d.Liste->GetSelectedRow(), 34);
        // The formula "1" still belongs to the selected row, so the whole entry moved and not just
        // its name.
        EXPECT_EQ(d.Auswahl.Formel, "1");
        // Built-in rows are shown, never changed.
        d.ZelleOeffnen(1, 0);
        ASSERT_NE(d.Zelleneditor(), nullptr);
        d.Zelleneditor()->SetText("Anders");
        d.BearbeitungBeenden();
        EXPECT_EQ(d.Liste->GetCellText(1, 0), "Rechtwinkliges Dreieck");
        d.CmFormelVerwenden();
    });
}

TEST_F(TSammlung, CancelLeavesTheFileAsItWasAndNewAsksForAName)
{
    Datei({{"Anbau", "1", '0'}});
    const std::string vorher = DateiInhalt(Pfad());
    EXPECT_EQ(Ausfuehren([&](TVolumenFunktionenDialog& d) {
                  // Two answers for the name dialog that CmNeu opens: the first confirms it empty
                  // and earns the message, the second enters a name. They must be queued before
                  // CmNeu, which waits for them in turn.
                  Dialoge->Dialog([](TWindow& w) { w.SendMessage(WM_COMMAND, IDOK); });
                  Dialoge->Dialog([](TWindow& w) {
                      dynamic_cast<TInputDialog&>(w).GetEdit()->SetText("Anbau");
                      w.SendMessage(WM_COMMAND, IDOK);
                  });
                  d.CmNeu();
                  EXPECT_EQ(Meldungen(), V{"Eingabe-Pr\xc3\xbc"
                                           "fung: Geben Sie einen Formelnamen ein!"});
                  // A name already in use is accepted, so names do not identify a formula.
                  EXPECT_EQ(Eigene(d), (V{"Anbau", "Anbau"}));
                  EXPECT_TRUE(d.Liste->IsRowOpen(32));
                  // The new entry stands ahead of the old "Anbau": row 33 is selected and its
                  // formula is still empty, where the old one has "1".
                  EXPECT_EQ(d.Liste->GetSelectedRow(), 33);
                  EXPECT_EQ(d.Auswahl.Formel, "");
                  d.CmLoeschen();
                  EXPECT_EQ(d.Liste->GetSelectedRow(), 32); // the row above
                  // The old "Anbau" has moved up into row 33 and is deleted too, so the dialog's
                  // list is empty when it is cancelled.
                  Waehlen(d, 33);
                  d.CmLoeschen();
                  EXPECT_TRUE(Eigene(d).empty());
                  d.CloseWindow(IDCANCEL);
              }),
              IDCANCEL);
    // Compared byte by byte: one addition and two deletions in the dialog have left no trace in
    // the file.
    EXPECT_EQ(DateiInhalt(Pfad()), vorher);
}

TEST_F(TSammlung, AForeignFileIsToldAndTheDialogWorksWithout)
{
    // 600 equal characters are no valid collection, so reading stops with the format message.
    DateiSchreiben(Pfad(), std::string(600, 'x'));
    Ausfuehren([&](TVolumenFunktionenDialog& d) {
        EXPECT_EQ(Meldungen(),
                  V{"Formelsammlung \xc3\xb6"
                    "ffnen: Fehler bei Datei \xc3\xb6"
                    "ffnen.\nAnwenderformelsammlung steht nicht zur Verf\xc3\xbcgung!\nfalsches Dateiformat!"});
        EXPECT_EQ(d.Liste->GetRowCount(), 33);
        d.CloseWindow(IDCANCEL);
    });
}

} // namespace

namespace {

TEST_F(TSammlung, ThePopupMenuDeletesOwnFormulasAndUsesNoGroup)
{
    Datei({{"Anbau", "1", '0'}});
    Ausfuehren([&](TVolumenFunktionenDialog& d) {
        const auto zustaende = [&] {
            // The answer to the menu must be queued before EvKontextmenue opens it. The entries
            // are then read from the record of the menu shown last.
            Dialoge->PopupMenu(0);
            d.EvKontextmenue();
            std::string s;
            for (const TShownMenuItem& i : Dialoge->Popups().back().Items) s += i.Enabled ? '1' : '0';
            return s; // Neu, Loeschen, Formel verwenden
        };
        // One row of each kind: heading 0 allows only a new formula, built-in row 5 also its use,
        // and own row 33 deletion as well.
        for (const auto& [zeile, erwartet] :
             std::vector<std::pair<int, std::string>>{{0, "100"}, {5, "101"}, {33, "111"}}) {
            Waehlen(d, zeile);
            EXPECT_EQ(zustaende(), erwartet) << zeile;
        }
        d.CloseWindow(IDCANCEL);
    });
}

} // namespace
