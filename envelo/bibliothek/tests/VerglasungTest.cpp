// The glazing library and the glazing and frame choosers: the g criterion, insert and change
// through the record dialog, the record dialog's read-only mode and its unknown type, the
// choosers' library choice and their one-record rule, and pictures.

#include "BibliothekTestHilfen.h"

#include "bibliothek/TSatzWahlDialog.h"
#include "bibliothek/TVerglasungDialog.h"
#include "bibliothek/TVerglasungEingabeDialog.h"
#include "programm/BibliothekIds.h"

#include "core/ByteImage.h"
#include "model/TRahmenDatei.h"
#include "model/TVerglasungDatei.h"
#include "owl/Controls.h"
#include "support/Gebietsschema.h"
#include "toolbelt/QVRSprintf.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <filesystem>

namespace {

using V = std::vector<std::string>;

// Fixture for the glazing and frame tests. Verglasung and Rahmen put records straight into the
// lists of Zustand, Oeffnen shows one library, and Waehlen and Namen work on the base fixture's
// tree Liste. Modal dialogs are answered by handlers handed to Dialoge->Dialog. A handler has to
// be queued before the call that opens its dialog, because that call returns only after the dialog
// has closed.
class TVerglasung_ : public TBibliothekTest
{
protected:
    // Group and subgroup are always 0, so within one library the number alone has to keep the keys
    // apart; the same number may come back in another library. The returned pointer is the stored
    // object itself, which lets a test change a record or read it again after a dialog.
    TVerglasung* Verglasung(int db, int nummer, const char* name, double ug, double g)
    {
        auto* v = new TVerglasung();
        v->Schluessel.Datenbank = static_cast<int16_t>(db);
        v->Schluessel.Gruppe = v->Schluessel.Untergruppe = 0;
        v->Schluessel.Nummer = static_cast<int16_t>(nummer);
        image::SetField(v->Name, name);
        image::SetField(v->Herstellerzeilen[0], "Glas Nord");
        v->U_g = ug;
        v->g = g;
        // List and index get the same object, not two copies, so a change through v shows in both.
        Zustand.Verglasungen()->Liste.Add(v);
        Zustand.Verglasungen()->Index.Add(TVerglasungZeiger(v));
        return v;
    }
    // Same pattern as Verglasung, but in the frame list, so a frame may carry the same key as a
    // glazing.
    TRahmen* Rahmen(int db, int nummer, const char* name, double ufbw)
    {
        auto* r = new TRahmen();
        r->Schluessel.Datenbank = static_cast<int16_t>(db);
        r->Schluessel.Gruppe = r->Schluessel.Untergruppe = 0;
        r->Schluessel.Nummer = static_cast<int16_t>(nummer);
        image::SetField(r->Name, name);
        r->U_fBW = ufbw;
        Zustand.Rahmen()->Liste.Add(r);
        Zustand.Rahmen()->Index.Add(TRahmenZeiger(r));
        return r;
    }
    // Opens the library dialog with just one library shown; code runs from 1 to 3 and belongs to
    // button code - 1, so code 2 checks Datenbank[1]. With eigeneListe the dialog keeps its own
    // tree, and Liste and Namen then say nothing about it.
    std::unique_ptr<TVerglasungDialog> Oeffnen(int code, bool eigeneListe = false)
    {
        auto d = std::make_unique<TVerglasungDialog>(nullptr, IDD_VERGLASUNGDATENBANK, Zustand);
        // The tree is exchanged before Create, so the dialog is already created with the fixture's
        // list.
        if (!eigeneListe) d->BaumSetzen(&Liste);
        EXPECT_TRUE(d->Create());
        for (int i = 0; i < 3; ++i) d->Datenbank[i]->SetCheck(i + 1 == code ? BF_CHECKED : BF_UNCHECKED);
        // The command is called by hand after all three buttons have their final state, so the
        // list is filled for exactly that choice.
        d->CmDatenbankWaehlen();
        return d;
    }
    // Picks rows by the text of column 0 and drops the former selection. A name that occurs twice
    // selects both rows, an unknown one selects nothing without a failure, and "" finds the empty
    // row. The dialog isn't told, so AuswahlAktualisieren has to follow.
    void Waehlen(TTreeListInterface& baum, std::initializer_list<const char*> namen)
    {
        baum.ClearSelection();
        for (const char* n : namen)
            for (int r = 0; r < baum.GetRowCount(); ++r)
                if (baum.GetCellText(r, 0) == n) baum.SetRowSelected(r, true);
    }
    // Leaves out the last row, which is the empty one. Writing the bound as r + 1 < count also
    // gives an empty result for a list without rows.
    V Namen() const
    {
        V n;
        for (int r = 0; r + 1 < Liste.GetRowCount(); ++r) n.push_back(Liste.GetCellText(r, 0));
        return n;
    }
};

// The record of library 2 would pass the criterion with its 0.5, but it stays out because only
// library 1 is open.
TEST_F(TVerglasung_, TheGCriterionKeepsItsBoundAndClearingItShowsAllAgain)
{
    Verglasung(1, 0, "Zweifach", 1.1, 0.60);
    Verglasung(1, 1, "Dreifach", 0.6, 0.61);
    Verglasung(2, 0, "Eigene", 0.7, 0.5);
    auto d = Oeffnen(1);
    EXPECT_EQ(Namen(), (V{"Zweifach", "Dreifach"}));
    EXPECT_EQ(Liste.GetCellText(0, 3), "0,60");
    // Check box and edit of a criterion don't share an index: FilterAn[3] goes with
    // FilterEdits[4].
    d->FilterAn[3]->SetCheck(BF_CHECKED);
    d->CmFilterG();
    EXPECT_TRUE(d->FilterEdits[4]->IsWindowEnabled());
    EXPECT_EQ(Namen(), (V{"Zweifach", "Dreifach"})) << "checking alone does not search";
    // The bound is an upper one and includes its own value: 0.60 against 0.60 stays, 0.61 drops
    // out.
    d->FilterEdits[4]->SetText("0.60");
    d->CmSuchen();
    EXPECT_EQ(Namen(), V{"Zweifach"});
    // Unlike checking, unchecking acts at once: the edit goes back to 1.00 and the list is
    // complete again without CmSuchen.
    d->FilterAn[3]->SetCheck(BF_UNCHECKED);
    d->CmFilterG();
    EXPECT_EQ(d->FilterEdits[4]->GetCaption(), "1.00");
    EXPECT_EQ(Namen(), (V{"Zweifach", "Dreifach"}));
    d->Destroy();
}

// Follows both ways into the record dialog: CmEinfuegen asks for a name first, a double click on a
// record goes straight to its values.
TEST_F(TVerglasung_, InsertAsksTheNameThenTheValuesAndChangeOpensTheRecord)
{
    Verglasung(2, 0, "Zweifach", 1.1, 0.6);
    auto d = Oeffnen(2);
    for (TButton* k : d->Knoepfe) EXPECT_TRUE(k->IsWindowEnabled());
    // The empty name selects the empty row, so the insert starts with no record chosen.
    Waehlen(Liste, {""});
    d->AuswahlAktualisieren();
    // Both handlers are queued before CmEinfuegen and used in this order. The cast to a reference
    // throws std::bad_cast if another dialog turns up, so a changed sequence fails the test.
    Dialoge->Dialog([](TWindow& w) {
        dynamic_cast<TInputDialog&>(w).GetEdit()->SetText("Schallschutz 44 dB");
        w.SendMessage(WM_COMMAND, IDOK);
    });
    Dialoge->Dialog([](TWindow& w) {
        auto& e = dynamic_cast<TVerglasungEingabeDialog&>(w);
        e.Ug->SetText("1.30");
        e.G->SetText("0.55");
        w.SendMessage(WM_COMMAND, IDOK);
    });
    d->CmEinfuegen();
    // The new record stands behind the old one in row 1 and is the only selected row. Its value
    // was set as 1.30 and is listed as 1,30.
    EXPECT_EQ(Namen(), (V{"Zweifach", "Schallschutz 44 dB"}));
    EXPECT_EQ(Liste.GetCellText(1, 2), "1,30");
    EXPECT_EQ(Liste.GetSelectedRows(), std::vector<int>{1});
    // File names are indexed by library number, so [2] is the file of library 2. It has to exist
    // right after the insert, with no separate save.
    EXPECT_TRUE(std::filesystem::exists(Zustand.Verglasungen()->Dateinamen[2]));

    // The insert left the new record selected; without this step the double click would open that
    // one and row 0 would keep its 0,60.
    Waehlen(Liste, {"Zweifach"});
    d->AuswahlAktualisieren();
    Dialoge->Dialog([](TWindow& w) {
        dynamic_cast<TVerglasungEingabeDialog&>(w).G->SetText("0.50");
        w.SendMessage(WM_COMMAND, IDOK);
    });
    d->EvDoppelklick();
    EXPECT_EQ(Liste.GetCellText(0, 3), "0,50");
    // Covers the insert and the change together: neither may have raised a message box.
    EXPECT_TRUE(Boxen.empty());
    d->Destroy();
}

TEST_F(TVerglasung_, TheRecordDialogShowsReadOnlyAndStoresAnUnknownTypeAsNone)
{
    TVerglasung* v = Verglasung(2, 0, "Zweifach", 1.1, 0.6);
    // The selection box has no entry for 7, so it shows none and reports index -1.
    v->Verglasungsart = 7;
    // Read-only has to come first: it leaves 1.1 and type 7 in the record for the second pass. The
    // other way round, the editing pass would already have stored 2.0 and -1.
    for (int modus : {1, 0}) {
        TVerglasungEingabeDialog d(nullptr, IDD_VERGLASUNGINFO, v, modus, Zustand.Verglasungen());
        Dialoge->Dialog([&](TWindow& w) {
            auto& e = dynamic_cast<TVerglasungEingabeDialog&>(w);
            EXPECT_EQ(e.Verglasungsart->GetSelIndex(), -1);
            EXPECT_EQ(e.Sonderverglasung->IsWindowEnabled(), modus == 0);
            EXPECT_EQ(std::string(w.GetCaption()), modus ? "Verglasung - Info" : "Verglasung bearbeiten");
            // SetText writes into the edit in both modes, so in read-only mode it is the OK
            // handling that has to drop the value.
            e.Ug->SetText("2.00");
            w.SendMessage(WM_COMMAND, IDOK);
        });
        // Both modes end with IDOK; only the record tells whether something was stored.
        EXPECT_EQ(d.Execute(), IDOK);
        EXPECT_DOUBLE_EQ(v->U_g, modus ? 1.1 : 2.0);
        EXPECT_EQ(v->Verglasungsart, modus ? 7 : -1);
    }
}

// On a German desktop the record dialog's number edits show the decimal comma of the settings
// and take a number typed with a comma or a point whole.
TEST_F(TVerglasung_, GermanDesktopTheRecordDialogShowsTheCommaAndTakesCommaOrPoint)
{
    TDeutschesGebietsschema deutsch;
    // Where the German locale can't be set, the test is skipped rather than failed.
    if (!deutsch.Gesetzt()) GTEST_SKIP() << TDeutschesGebietsschema::Hinweis;
    SetSPRINTFCharacters('.', ',');
    TVerglasung* v = Verglasung(2, 0, "Zweifach", 1.1, 0.6);
    // Reads the text of the Qt line edit itself, which is what the user sees. Another kind of
    // widget gives an empty string and so a failed comparison, not a null access.
    const auto gezeigt = [](TEdit* e) {
        auto* zeile = qobject_cast<QLineEdit*>(e->GetWidget());
        return zeile ? zeile->text().toStdString() : std::string();
    };
    // Sends real key strokes, because SetText would bypass the keyboard input under test. Ctrl+A
    // comes first so that the typed text replaces the old number instead of being added to it.
    const auto tippen = [](TEdit* e, const char* text) {
        QWidget* zeile = e->GetWidget();
        zeile->setFocus();
        QTest::keyClick(zeile, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(zeile, text);
    };
    // Both passes use the same record, so the second one opens with what the first stored: 0.9
    // shown as 0,90 and 0.55 shown as 0,55.
    for (const char* getippt : {"0,9", "0.8"}) {
        SCOPED_TRACE(getippt);
        // The exact comparison holds because U_g still carries the literal 1.1 from the set-up in
        // the first pass.
        const std::string vorher = v->U_g == 1.1 ? "1,10" : "0,90";
        TVerglasungEingabeDialog d(nullptr, IDD_VERGLASUNGINFO, v, 0, Zustand.Verglasungen());
        V gesehen;
        Dialoge->Dialog([&](TWindow& w) {
            auto& e = dynamic_cast<TVerglasungEingabeDialog&>(w);
            // Taken before typing, since afterwards the edits hold the new numbers.
            gesehen = {gezeigt(e.Ug), gezeigt(e.G)};
            tippen(e.Ug, getippt);
            tippen(e.G, "0,55");
            QApplication::processEvents();
            w.SendMessage(WM_COMMAND, IDOK);
        });
        EXPECT_EQ(d.Execute(), IDOK);
        // The third character tells the passes apart: '9' in "0,9" is the first, '8' in "0.8" the
        // second.
        EXPECT_EQ(gesehen, (V{vorher, std::string(getippt)[2] == '9' ? "0,60" : "0,55"}));
        EXPECT_DOUBLE_EQ(v->U_g, getippt[2] == '9' ? 0.9 : 0.8);
        EXPECT_DOUBLE_EQ(v->g, 0.55);
    }
}

TEST_F(TVerglasung_, AFailedSaveGivesTheGlazingBackAsItWas)
{
    TVerglasung* v = Verglasung(2, 0, "Zweifach", 1.1, 0.6);
    // Makes the save fail: a directory now stands where the file belongs, and the entry inside
    // keeps it from being removed like an empty one.
    std::filesystem::create_directories(std::filesystem::path(Zustand.Verglasungen()->Dateinamen[2]) / "weg");
    TVerglasungEingabeDialog d(nullptr, IDD_VERGLASUNGINFO, v, 0, Zustand.Verglasungen());
    Dialoge->Dialog([](TWindow& w) {
        dynamic_cast<TVerglasungEingabeDialog&>(w).Ug->SetText("0.90");
        w.SendMessage(WM_COMMAND, IDOK);
    });
    // The dialog still answers IDOK, so the message box and the restored value are what show the
    // failure.
    EXPECT_EQ(d.Execute(), IDOK);
    EXPECT_DOUBLE_EQ(v->U_g, 1.1);
    ASSERT_EQ(Boxen.size(), 1u);
    EXPECT_EQ(Boxen[0].Titel, "Verglasung speichern");
}

// Both choosers alike: all three files at first, one file by its button, a choice needs
// exactly one record (the empty row beside it refuses), a double click chooses.
TEST_F(TVerglasung_, TheChoosersTakeExactlyOneRecordOfAnyFile)
{
    Verglasung(1, 0, "Hersteller-Glas", 1.1, 0.6);
    Verglasung(2, 0, "Eigenes Glas", 1.0, 0.5);
    Verglasung(3, 0, "Altes Glas", 2.8, 0.75);
    Rahmen(1, 0, "Hersteller-Rahmen", 1.4);
    Rahmen(2, 0, "Eigener Rahmen", 1.2);
    Rahmen(3, 0, "Alter Rahmen", 2.0);
    // Generic, because the two choosers are different classes that share the member names used
    // here. It runs inside Execute, while the chooser is open.
    const auto pruefen = [&](auto& d, const char* eigener, const char* meldung) {
        TTreeListInterface& liste = *d.Baum();
        EXPECT_EQ(liste.GetRowCount(), 4); // three records and the empty row
        // The choosers count their buttons differently from the library dialog: [0] stands for all
        // files, so [2] is library 2 here, while Oeffnen reaches that library with [1].
        d.Datenbank[0]->SetCheck(BF_UNCHECKED);
        d.Datenbank[2]->SetCheck(BF_CHECKED);
        d.CmDatenbankWaehlen();
        ASSERT_EQ(liste.GetRowCount(), 2);
        EXPECT_EQ(liste.GetCellText(0, 0), eigener);
        liste.SetRowSelected(1, true); // the record and the empty row
        d.AuswahlAktualisieren();
        d.CmEinfuegen();
        ASSERT_EQ(Boxen.size(), 1u);
        EXPECT_EQ(Boxen[0].Text, meldung);
        EXPECT_EQ(d.GewaehlterDatensatz, nullptr);
        // With the record alone selected the same command succeeds and ends the dialog with
        // Gewaehlt.
        liste.ClearSelection();
        liste.SetRowSelected(0, true);
        d.AuswahlAktualisieren();
        d.CmEinfuegen(); // as the double click does
        // The second chooser again expects exactly one box, so the refusal of the first must not
        // remain.
        Boxen.clear();
    };
    {
        TVerglasungEinfuegenDialog d(nullptr, IDD_VERGLASUNGWAHL, Zustand);
        // The expected texts are UTF-8, with \xc3\xa4 for the umlaut; record names such as those
        // in the picture test hold it as the single byte \xe4.
        Dialoge->Dialog([&](TWindow&) {
            pruefen(d, "Eigenes Glas", "W\xc3\xa4hlen Sie genau eine Verglasung aus, die Sie \xc3\xa4ndern wollen!");
        });
        EXPECT_EQ(d.Execute(), TVerglasungEinfuegenDialog::Gewaehlt);
        ASSERT_NE(d.GewaehlterDatensatz, nullptr);
        EXPECT_STREQ(d.GewaehlterDatensatz->Name, "Eigenes Glas");
    }
    {
        TRahmenEinfuegenDialog d(nullptr, IDD_RAHMENWAHL, Zustand);
        Dialoge->Dialog([&](TWindow&) {
            pruefen(d, "Eigener Rahmen", "W\xc3\xa4hlen Sie genau einen Rahmen aus, den Sie \xc3\xa4ndern wollen!");
        });
        EXPECT_EQ(d.Execute(), TRahmenEinfuegenDialog::Gewaehlt);
        ASSERT_NE(d.GewaehlterDatensatz, nullptr);
        EXPECT_STREQ(d.GewaehlterDatensatz->Name, "Eigener Rahmen");
    }
    // "Schließen" chooses nothing.
    TRahmenEinfuegenDialog d(nullptr, IDD_RAHMENWAHL, Zustand);
    Dialoge->Dialog([](TWindow& w) { w.SendMessage(WM_COMMAND, IDOK); });
    // IDOK comes with a null GewaehlterDatensatz here, so a caller mustn't read IDOK as a choice.
    EXPECT_EQ(d.Execute(), IDOK);
    EXPECT_EQ(d.GewaehlterDatensatz, nullptr);
}

// Writes three pictures and checks only that rendering succeeded; their content is not compared.
TEST_F(TVerglasung_, RendersTheGlazingLibraryAndItsChooser)
{
    Verglasung(1, 0, "2-fach W\xe4rmeschutz 1,1", 1.1, 0.60);
    Verglasung(1, 1, "3-fach W\xe4rmeschutz 0,6", 0.6, 0.50);
    Verglasung(1, 2, "2-fach Sonnenschutz", 1.1, 0.35);
    // The dialog keeps its own tree here, since the fixture's Liste would be missing from the
    // picture.
    auto d = Oeffnen(1, true);
    d->MoveWindow(0, 0, 540, 450);
    EXPECT_TRUE(RenderToPng(*d, BildDatei("verglasungsdatenbank.png")));
    d->Destroy();
    TVerglasungEinfuegenDialog w(nullptr, IDD_VERGLASUNGWAHL, Zustand);
    // A modal dialog exists on screen only during Execute, so the picture is taken in the handler,
    // which then cancels.
    Dialoge->Dialog([&](TWindow& fenster) {
        EXPECT_TRUE(RenderToPng(fenster, BildDatei("verglasungswahl.png")));
        fenster.SendMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_EQ(w.Execute(), IDCANCEL);

    TVerglasung* v = Zustand.Verglasungen()->Liste[0];
    // Fills fields that Verglasung doesn't set, so the picture shows them in use.
    v->Verglasungsart = 3;
    image::SetField(v->Beschreibungstext, "Argon, warme Kante");
    TVerglasungEingabeDialog e(nullptr, IDD_VERGLASUNGINFO, v, 0, Zustand.Verglasungen());
    Dialoge->Dialog([](TWindow& fenster) {
        EXPECT_TRUE(RenderToPng(fenster, BildDatei("verglasungsdialog.png")));
        fenster.SendMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_EQ(e.Execute(), IDCANCEL);
}

} // namespace
