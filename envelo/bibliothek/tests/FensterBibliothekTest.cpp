// The window-type library: the library buttons and their enabling, an insert through the
// name dialog that designates the type and opens the editor, a delete that drops an open
// editor's edits first, closing that an editor may refuse, the information walk and sheet,
// the chooser and the insert dialog with its second list and drops, and pictures.

#include "BibliothekTestHilfen.h"

#include "bibliothek/TFensterDialog.h"
#include "bibliothek/TFensterInfoDialog.h"
#include "bibliothek/TFensterWahlDialog.h"
#include "programm/BibliothekIds.h"
#include "programm/TFensterEditorAnbindung.h"

#include "core/ByteImage.h"
#include "model/TFensterDatei.h"
#include "owl/Controls.h"

#include <QWidget>

namespace {

using V = std::vector<std::string>;

// The window editor as the library sees it.
class TFensterEditorFake : public TFensterEditorAnbindung
{
public:
    // The calls are kept by name and in order, so a test can compare the whole sequence at once.
    void Oeffnen(TWindow&, TProgrammZustand&, TRFenster& typ) override { Geoeffnet.push_back(typ.Name); }
    // The name is stored as a string of its own and not as a pointer to the record, which the
    // delete takes out of the library.
    void Verwerfen(const TRFenster& typ) override { Verworfen.push_back(typ.Name); }
    // Schliessen is the answer a test sets beforehand: false plays an editor that refuses to
    // close. Gefragt counts the questions whatever the answer.
    bool AlleSchliessen() override
    {
        ++Gefragt;
        return Schliessen;
    }
    V Geoeffnet, Verworfen;
    bool Schliessen = true;
    int Gefragt = 0;
};

// Puts a fake editor in place of the registered one for the length of a test, fills the library
// with hand-made window types and opens the dialog on the recording list or on its own.
class TFensterBibliothek : public TBibliothekTest
{
protected:
    void SetUp() override
    {
        TBibliothekTest::SetUp();
        // The former editor binding is kept for TearDown.
        Vorher = SetFensterEditorAnbindung(&Editor);
    }
    void TearDown() override
    {
        // The fake is a member of this fixture and ends with it. Without this step the registered
        // pointer would outlive it and reach into the next test.
        SetFensterEditorAnbindung(Vorher);
        TBibliothekTest::TearDown();
    }
    // Group and sub-group stay 0, so library and number alone tell the records apart and a test
    // must not give the same pair twice. The returned record may still be changed before the
    // dialog opens.
    TRFenster* Fenster(int db, int nummer, const char* name, double uw = 1.3)
    {
        TFensterDatei& bib = *Zustand.Fenster();
        auto* f = new TRFenster();
        f->Schluessel.Datenbank = static_cast<int16_t>(db);
        f->Schluessel.Gruppe = f->Schluessel.Untergruppe = 0;
        f->Schluessel.Nummer = static_cast<int16_t>(nummer);
        image::SetField(f->Name, name);
        // The designation starts out equal to the name, so a test can see which of the two an
        // insert or a copy has set.
        image::SetField(f->Bezeichnung, name);
        image::SetField(f->Herstellerzeilen[0], "Fensterbau Muster");
        f->U_w = uw;
        f->Verglasung.g = 0.6;
        f->Fugenklasse = 2;
        // A record goes into the list and into the index; adding it to one of them would leave the
        // two out of step.
        bib.Liste.Add(f);
        bib.Index.Add(TRFensterZeiger(f));
        return f;
    }
    // With `eigeneListe` the dialog keeps its own list control, which the tests for sizes and
    // pictures need; otherwise the rows go to the recording list.
    std::unique_ptr<TFensterDialog> Oeffnen(int code, bool eigeneListe = false)
    {
        auto d = std::make_unique<TFensterDialog>(nullptr, IDD_FENSTERDATENBANK, Zustand);
        if (!eigeneListe) d->BaumSetzen(&Liste);
        EXPECT_TRUE(d->Create());
        for (int i = 0; i < 4; ++i) d->Datenbank[i]->SetCheck(i == code ? BF_CHECKED : BF_UNCHECKED);
        d->CmDatenbankWaehlen();
        return d;
    }
    // Selects every row whose first cell equals one of the names; a name that is not listed
    // selects nothing. Only the list changes: the dialog learns of it through
    // AuswahlAktualisieren, which the caller must call next.
    static void Waehlen(TTreeListInterface& baum, std::initializer_list<const char*> namen)
    {
        baum.ClearSelection();
        for (const char* n : namen)
            for (int r = 0; r < baum.GetRowCount(); ++r)
                if (baum.GetCellText(r, 0) == n) baum.SetRowSelected(r, true);
    }
    // `leer` is the number of empty rows at the end to leave out: 1 for the library lists, 0 for
    // the list of chosen types, which has none.
    static V Namen(const TTreeListInterface& baum, int leer = 1)
    {
        V n;
        for (int r = 0; r + leer < baum.GetRowCount(); ++r) n.push_back(baum.GetCellText(r, 0));
        return n;
    }
    TFensterEditorFake Editor;
    TFensterEditorAnbindung* Vorher = nullptr;
};

TEST_F(TFensterBibliothek, EachLibraryButtonShowsItsFileAndOnlyTheUserFileIsEdited)
{
    // One type in each library, so a single name shows which file is listed.
    Fenster(0, 0, "DIN-Fenster");
    Fenster(1, 0, "Hersteller-Fenster");
    Fenster(2, 0, "Eigenes Fenster");
    Fenster(3, 0, "Altes Fenster");
    auto d = Oeffnen(1);
    const char* namen[4] = {"DIN-Fenster", "Hersteller-Fenster", "Eigenes Fenster", "Altes Fenster"};
    for (int code = 0; code < 4; ++code) {
        for (int i = 0; i < 4; ++i) d->Datenbank[i]->SetCheck(i == code ? BF_CHECKED : BF_UNCHECKED);
        d->CmDatenbankWaehlen();
        EXPECT_EQ(Namen(Liste), V{namen[code]}) << code;
        for (TButton* k : d->Knoepfe) EXPECT_EQ(k->IsWindowEnabled(), code == 2) << code;
        Waehlen(Liste, {namen[code]});
        d->AuswahlAktualisieren();
        // The double click is sent in all four libraries; the fake then tells which of them led to
        // the editor.
        d->EvDoppelklick();
    }
    // Only the double click in the user file opens the editor.
    EXPECT_EQ(Editor.Geoeffnet, V{"Eigenes Fenster"});
    // The loop ended on library 3, so these cells belong to "Altes Fenster". The "2" is the joint
    // class that Fenster sets.
    EXPECT_EQ(Liste.GetCellText(0, 1), "Fensterbau Muster");
    EXPECT_EQ(Liste.GetCellText(0, 4), "2");
    EXPECT_TRUE(Boxen.empty());
    d->Destroy();
}

TEST_F(TFensterBibliothek, InsertDesignatesByTheNameAndOpensTheEditor)
{
    Fenster(2, 0, "A");
    Fenster(2, 1, "B");
    auto d = Oeffnen(2);
    Waehlen(Liste, {"B"});
    d->AuswahlAktualisieren();
    // The step is queued first because CmEinfuegen does not return until the name dialog has
    // closed; the function runs while that dialog is open.
    Dialoge->Dialog([](TWindow& w) {
        auto& e = dynamic_cast<TInputDialog&>(w);
        EXPECT_EQ(std::string(w.GetCaption()), "Fenstername eingeben");
        e.GetEdit()->SetText("Holz IV 78");
        w.SendMessage(WM_COMMAND, IDOK);
    });
    d->CmEinfuegen();
    // The new type goes in before the selected "B" and takes its number 1, and "B" moves on.
    EXPECT_EQ(Namen(Liste), (V{"A", "Holz IV 78", "B"}));
    EXPECT_EQ(Liste.GetSelectedRows(), std::vector<int>{1});
    ASSERT_EQ(d->Browser.Auswahl.size(), 1u);
    EXPECT_STREQ(d->Browser.Auswahl[0]->Bezeichnung, "Holz IV 78");
    EXPECT_EQ(d->Browser.Auswahl[0]->Schluessel.Nummer, 1);
    EXPECT_EQ(Editor.Geoeffnet, V{"Holz IV 78"});

    // A copy keeps its source's designation and goes right behind it.
    Dialoge->Dialog([](TWindow& w) {
        dynamic_cast<TInputDialog&>(w).GetEdit()->SetText("Holz IV 78 Kopie");
        w.SendMessage(WM_COMMAND, IDOK);
    });
    // The insert left the new type selected, so that one is copied.
    d->CmKopieren();
    EXPECT_EQ(Namen(Liste), (V{"A", "Holz IV 78", "Holz IV 78 Kopie", "B"}));
    EXPECT_STREQ(d->Browser.Auswahl.at(0)->Bezeichnung, "Holz IV 78");
    d->Destroy();
}

TEST_F(TFensterBibliothek, DeleteDropsTheEditorsEditsAndClosingMayBeRefused)
{
    Fenster(2, 0, "A");
    Fenster(2, 1, "B");
    Fenster(2, 2, "C");
    auto d = Oeffnen(2);
    Waehlen(Liste, {"A", "C"});
    d->AuswahlAktualisieren();
    // The answer to the question must be queued before the delete asks it.
    Antworten({IDOK});
    d->CmLoeschen();
    // Both selected types are reported to the editor, in the order of the rows.
    EXPECT_EQ(Editor.Verworfen, (V{"A", "C"}));
    EXPECT_EQ(Namen(Liste), V{"B"});
    ASSERT_EQ(Boxen.size(), 1u);
    EXPECT_EQ(Boxen[0].Text,
              "Sie haben 2 Fenster ausgew\xc3\xa4hlt.\nAusgew\xc3\xa4hlte Fenster aus Datei l\xc3\xb6schen?");

    Editor.Schliessen = false;
    // CanClose passes on the editor's answer and asks anew at each call, which makes two questions
    // in all.
    EXPECT_FALSE(d->CanClose());
    Editor.Schliessen = true;
    EXPECT_TRUE(d->CanClose());
    EXPECT_EQ(Editor.Gefragt, 2);
    d->Destroy();
}

TEST_F(TFensterBibliothek, TheInformationWalkStopsAtSchliessenAndTheSheetShowsTheRecord)
{
    // Class 0 stands for no statement and appears as "k.A." in the sheet.
    Fenster(3, 0, "A")->Schallschutzklasse = 0;
    Fenster(3, 1, "B");
    Fenster(3, 2, "C");
    auto d = Oeffnen(3);
    Waehlen(Liste, {"A", "B", "C"});
    d->AuswahlAktualisieren();
    Dialoge->Dialog([](TWindow& w) {
        auto& i = dynamic_cast<TFensterInfoDialog&>(w);
        EXPECT_EQ(std::string(w.GetCaption()), "Fenster - Information");
        EXPECT_EQ(i.Edits[0]->GetCaption(), "A");
        // The sheet writes 1.3 with a point, "1.30", while the list of chosen types writes "1,30".
        EXPECT_EQ(i.Edits[3]->GetCaption(), "1.30");
        EXPECT_EQ(i.Klassen[0]->GetString(i.Klassen[0]->GetSelIndex()), "k.A.");
        // Only the backup library's button, checked.
        for (int q = 0; q < 4; ++q) {
            EXPECT_EQ(i.Datenbank[q]->IsWindowEnabled(), q == 3) << q;
            EXPECT_EQ(i.Datenbank[q]->GetCheck() == BF_CHECKED, q == 3) << q;
        }
        w.SendMessage(WM_COMMAND, IDOK);
    });
    // OK in the first sheet leads on to "B"; Cancel there ends the walk, so "C" gets no sheet.
    Dialoge->Dialog([](TWindow& w) { w.SendMessage(WM_COMMAND, IDCANCEL); });
    d->CmInfo();
    EXPECT_EQ(Dialoge->Shown().size(), 2u);
    d->Destroy();
}

TEST_F(TFensterBibliothek, TheChooserTakesExactlyOneWindowTypeAndGivesItsKey)
{
    Fenster(1, 0, "Erstes");
    Fenster(2, 4, "Zweites");
    TFensterSchluessel k;
    // A key of -1 in all parts matches no record, and the dialog starts on the first row.
    k.Datenbank = k.Gruppe = k.Untergruppe = k.Nummer = -1;
    TFensterWahlDialog d(nullptr, IDD_FENSTERWAHL, Zustand, &k);
    Dialoge->Dialog([&](TWindow&) {
        TTreeListInterface& liste = *d.Baum();
        // The chooser lists the types of several libraries together, here of 1 and 2.
        EXPECT_EQ(Namen(liste), (V{"Erstes", "Zweites"}));
        EXPECT_EQ(liste.GetSelectedRows(), std::vector<int>{0});
        // Row 0 stays selected, as nothing is cleared before; with two types listed, row 2 is the
        // empty one.
        liste.SetRowSelected(2, true); // a record and the empty row
        d.AuswahlAktualisieren();
        // This OK is refused with a message and the dialog stays open, which is why the same
        // function can choose again and confirm a second time.
        d.SendMessage(WM_COMMAND, IDOK);
        ASSERT_EQ(Boxen.size(), 1u);
        // The text is split because a hex escape takes in all hex digits that follow: the "be" of
        // "bernehmen" would become part of \xbc.
        EXPECT_EQ(Boxen[0].Titel, "Fenster \xc3\xbc"
                                  "bernehmen");
        Waehlen(liste, {"Zweites"});
        d.AuswahlAktualisieren();
        d.SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_EQ(d.Execute(), IDOK);
    // The key passed in at the start now holds that of "Zweites".
    EXPECT_EQ(k.Datenbank, 2);
    EXPECT_EQ(k.Nummer, 4);
}

TEST_F(TFensterBibliothek, TheInsertDialogListsByPositionAndTakesDropsOnlyOnTheChoice)
{
    // Gives the names "A" to "E" with the numbers 0 to 4. The temporary string lives until the
    // call has ended, long enough for its c_str().
    for (int i = 0; i < 5; ++i) Fenster(2, i, std::string(1, static_cast<char>('A' + i)).c_str());
    // Declared before the dialog and so destroyed after it, since the dialog holds a pointer to
    // this list.
    TTreeListFake rechts;
    TFensterEinfuegenDialog d(nullptr, IDD_FENSTEREINFUEGEN, Zustand);
    d.BaumSetzen(&Liste);
    d.GewaehlteSetzen(&rechts);
    ASSERT_TRUE(d.Create());
    // Each call adds the named types at the end of the choice.
    const auto waehlen = [&](std::initializer_list<const char*> namen) {
        Waehlen(Liste, namen);
        d.AuswahlAktualisieren();
        d.CmAuswaehlen();
    };
    waehlen({"A", "B"});
    waehlen({"C", "D", "E"});
    waehlen({"A"});
    // "A" is there twice: a type may be chosen again, and an entry counts by its position and not
    // by its key.
    EXPECT_EQ(Namen(rechts, 0), (V{"A", "B", "C", "D", "E", "A"}));
    // Rows 1 and 3 go: rows 0, 2, 4 and 5 remain with their keys.
    rechts.ClearSelection();
    rechts.SetRowSelected(1, true);
    rechts.SetRowSelected(3, true);
    d.CmAuswahlAufheben();
    // Both positions refer to the list before the removal. If row 1 went first and the rest moved
    // up, row 3 would then be "E" and "D" would stay.
    EXPECT_EQ(Namen(rechts, 0), (V{"A", "C", "E", "A"}));
    std::vector<int> nummern;
    for (const auto& k : d.AuswahlSchluessel) nummern.push_back(k.Nummer);
    // AuswahlSchluessel must lose the same positions as the list, or later rows would stand for
    // the wrong types.
    EXPECT_EQ(nummern, (std::vector<int>{0, 2, 4, 0}));
    EXPECT_EQ(rechts.GetCellText(0, 1), "1,30");

    // Dragging: over the list itself no drop and the no-drop cursor, over the choice the
    // drop cursor; the drop on the list itself chooses nothing, on the choice it chooses.
    Waehlen(Liste, {"B"});
    d.AuswahlAktualisieren();
    // `a` refers to the running drag itself, so setting its window below moves the same drag to
    // another target.
    Ablageinfo& a = Liste.Ziehen(d.ChildWithId(IDC_BT_LISTE)->GetHandle(), 1, false);
    d.EvZiehen();
    EXPECT_FALSE(a.Annehmen);
    EXPECT_EQ(a.Cursor, 24104);
    d.EvAblegen();
    // Still the four entries from before: the drop was not taken.
    EXPECT_EQ(d.AuswahlSchluessel.size(), 4u);
    a.Fenster = d.ChildWithId(IDC_BW_GEWAEHLTE)->GetHandle();
    d.EvZiehen();
    EXPECT_TRUE(a.Annehmen);
    EXPECT_EQ(a.Cursor, 24101);
    d.EvAblegen();
    EXPECT_EQ(Namen(rechts, 0), (V{"A", "C", "E", "A", "B"}));
    // After the drop no row is left marked as the target.
    EXPECT_EQ(rechts.GetDropTarget(), -1);
    EXPECT_TRUE(Boxen.empty());
    d.Destroy();
}

// Resizing: the list grows with the window, the button column moves with its right edge;
// in the insert dialog both lists share the growth.
TEST_F(TFensterBibliothek, TheListsGrowAndTheButtonsFollowTheWindow)
{
    const auto rechteck = [](TWindow& d, int id) { return d.ChildWithId(id)->GetWindowRect(); };
    auto d = Oeffnen(1, true);
    // A known size comes first, since the checks below compare differences and not fixed
    // positions.
    d->MoveWindow(0, 0, 540, 450);
    const TRect liste = rechteck(*d, IDC_BT_LISTE), knopf = rechteck(*d, IDOK);
    d->MoveWindow(0, 0, 740, 550);
    EXPECT_EQ(rechteck(*d, IDC_BT_LISTE).Width(), liste.Width() + 200);
    EXPECT_EQ(rechteck(*d, IDC_BT_LISTE).Height(), liste.Height() + 100);
    // The button moves by the full 200 of added width and keeps its distance to the right edge.
    EXPECT_EQ(rechteck(*d, IDOK).left, knopf.left + 200);
    d->Destroy();

    TFensterEinfuegenDialog e(nullptr, IDD_FENSTEREINFUEGEN, Zustand);
    ASSERT_TRUE(e.Create());
    EXPECT_EQ(e.GetWidget()->minimumSize(), QSize(540, 450));
    e.ShowWindow(SW_SHOW);
    e.MoveWindow(0, 0, 600, 500);
    // Pending events are handled before measuring, so that the rectangles are those of the
    // finished layout.
    ProcessPendingEvents();
    const TRect links = rechteck(e, IDC_BT_LISTE), rechts = rechteck(e, IDC_BW_GEWAEHLTE);
    e.MoveWindow(0, 0, 800, 500);
    ProcessPendingEvents();
    // The added 200 are split in halves: the left list grows by 100, which pushes the right one by
    // 100, and that one grows by 100 as well.
    EXPECT_EQ(rechteck(e, IDC_BT_LISTE).Width(), links.Width() + 100);
    EXPECT_EQ(rechteck(e, IDC_BW_GEWAEHLTE).left, rechts.left + 100);
    EXPECT_EQ(rechteck(e, IDC_BW_GEWAEHLTE).Width(), rechts.Width() + 100);
    e.Destroy();
}

TEST_F(TFensterBibliothek, RendersTheLibraryTheSheetAndTheInsertDialog)
{
    Fenster(1, 0, "Holz IV 68 2-fach", 1.3);
    Fenster(1, 1, "Kunststoff 6 Kammern 3-fach", 0.95);
    Fenster(1, 2, "Alu thermisch getrennt", 1.4);
    auto d = Oeffnen(1, true);
    d->MoveWindow(0, 0, 540, 450);
    // Checks only that the picture could be written; its content is not compared.
    EXPECT_TRUE(RenderToPng(*d, BildDatei("fensterdatenbank.png")));
    d->Destroy();

    TRFenster* f = Zustand.Fenster()->Liste[0];
    TFensterInfoDialog info(nullptr, IDD_FENSTERINFO, f, 1);
    // Execute returns only when the dialog closes, so the picture has to be taken from inside,
    // before Cancel ends it.
    Dialoge->Dialog([](TWindow& w) {
        EXPECT_TRUE(RenderToPng(w, BildDatei("fensterinfo.png")));
        w.SendMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_EQ(info.Execute(), IDCANCEL);

    TFensterEinfuegenDialog e(nullptr, IDD_FENSTEREINFUEGEN, Zustand);
    Dialoge->Dialog([&](TWindow& w) {
        // The list is fetched inside the function, when Execute has already set up the dialog.
        TTreeListInterface& links = *e.Baum();
        // The rows are chosen one at a time, so the choice is filled by two separate steps.
        for (int r : {0, 2}) {
            links.ClearSelection();
            links.SetRowSelected(r, true);
            e.AuswahlAktualisieren();
            e.CmAuswaehlen();
        }
        EXPECT_TRUE(RenderToPng(w, BildDatei("fenstereinfuegen.png")));
        w.SendMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_EQ(e.Execute(), IDCANCEL);
}

} // namespace
