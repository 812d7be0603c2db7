// The component library on screen: the maker and user libraries with their enabling, an
// insert through the name dialog that opens the editor with the type dialog, a delete that
// drops an open editor's edits first, closing that an editor may refuse, and a picture.

#include "BibliothekTestHilfen.h"

#include "bibliothek/TBauteilDateiDialog.h"
#include "bibliothek/TDateiWindow.h"
#include "programm/BibliothekIds.h"
#include "programm/TBauteilEditorAnbindung.h"

#include "core/ByteImage.h"
#include "owl/Controls.h"
#include "owl/TMDI.h"
#include "programm/EnveloIds.h"
#include "programm/Texte.h"

#include <tuple>

namespace {

using V = std::vector<std::string>;

// A visible main frame around an MDI client, for the test that needs a real library window to
// draw.
struct TBtRahmenfenster {
    TBtRahmenfenster() : Client(new TMDIClient), Rahmen("Test", IDM_HAUPTMENUE, *Client)
    {
        Rahmen.Create();
        Rahmen.ShowWindow(SW_SHOW);
    }
    // Must stay declared above Rahmen: members are initialised in declaration order, and Rahmen's
    // constructor takes *Client.
    TMDIClient* Client;
    TDecoratedMDIFrame Rahmen;
};

// The component editor as the library sees it: what was opened, dropped and asked.
class TEditorFake : public TBauteilEditorAnbindung {
public:
    void Oeffnen(TWindow&, TProgrammZustand&, TRBauteil& typ, bool typDialog) override
    {
        // Keeps the pointer besides the text, so that a test can inspect the record the library
        // has just created.
        Offen.push_back(&typ);
        // The suffix puts the typDialog flag into the same string, so one comparison checks both
        // the name and whether the type dialog was asked for.
        Geoeffnet.push_back(std::string(typ.Name) + (typDialog ? " +Typ" : ""));
    }
    // Copies the name instead of keeping the address, because the caller is about to delete the
    // component.
    void Verwerfen(const TRBauteil& typ) override { Verworfen.push_back(typ.Name); }
    bool AlleSchliessen() override
    {
        ++Gefragt;
        // Set on a refusal and not reset, so a test can still see it after a later close has been
        // allowed.
        if (!Schliessen) Oben = true;
        return Schliessen;
    }
    std::vector<TRBauteil*> Offen;
    V Geoeffnet, Verworfen;
    bool Schliessen = true, Oben = false;
    int Gefragt = 0;
};

// Puts the fake editor in place of the registered one for the length of each test, so opening,
// dropping and closing are recorded in Editor.
class TBauteilDatei_ : public TBibliothekTest {
protected:
    void SetUp() override
    {
        TBibliothekTest::SetUp();
        Vorher = SetBauteilEditorAnbindung(&Editor);
    }
    void TearDown() override
    {
        // Editor is a member of the fixture and dies with it, so the former connection has to be
        // back before that; otherwise the registered pointer would dangle.
        SetBauteilEditorAnbindung(Vorher);
        TBibliothekTest::TearDown();
    }
    // Each tuple is database, group, number, name and U value. The thickness follows from the
    // number: number 2 gives 300 + 10 * 2 = 320.
    void Aufnehmen(const std::vector<std::tuple<int, int, int, const char*, double>>& bauteile)
    {
        TBauteilDatei& bib = *Zustand.Bauteile();
        for (const auto& [db, gruppe, nummer, name, u] : bauteile) {
            auto* b = new TRBauteil();
            b->Schluessel.Datenbank = static_cast<int16_t>(db);
            b->Schluessel.Gruppe = static_cast<int16_t>(gruppe);
            b->Schluessel.Untergruppe = 0;
            b->Schluessel.Nummer = static_cast<int16_t>(nummer);
            // Advances the library's own counter for that database, so components added later
            // through the dialog carry on from there.
            b->Schluessel.LfdNummer = ++bib.LetzteNummer[db];
            image::SetField(b->Name, name);
            b->k_Wert = u;
            b->Dicke = 300 + 10 * nummer;
            // List and index get the same pointer and have to be filled together; the fixture
            // itself does not delete the component.
            bib.Liste.Add(b);
            bib.Index.Add(TBTZeiger(b));
        }
    }
    // Opens the dialog on the maker or user library with the given entry of the group list, where
    // 0 is "Alle". The fake list is set before Create, and the handlers are called by hand because
    // setting a check or a selection in code is not a user's click.
    std::unique_ptr<TBauteilDateiDialog> Oeffnen(bool anwender, int gruppe)
    {
        auto d = std::make_unique<TBauteilDateiDialog>(nullptr, IDD_BAUTEILDATENBANK, Zustand);
        d->BaumSetzen(&Liste);
        EXPECT_TRUE(d->Create());
        d->Hersteller->SetCheck(anwender ? BF_UNCHECKED : BF_CHECKED);
        d->Anwender->SetCheck(anwender ? BF_CHECKED : BF_UNCHECKED);
        d->CmDatenbankWaehlen();
        d->Gruppen->SetSelIndex(gruppe);
        d->EvGruppenAuswahl();
        return d;
    }
    // Selects the rows whose first cell equals a name exactly; "" picks the blank row. A name that
    // is not listed selects nothing and raises no failure, so a misspelt name shows up only in
    // later checks.
    void Waehlen(TBauteilDateiDialog& d, std::initializer_list<const char*> namen)
    {
        Liste.ClearSelection();
        for (const char* n : namen)
            for (int r = 0; r < Liste.GetRowCount(); ++r)
                if (Liste.GetCellText(r, 0) == n) Liste.SetRowSelected(r, true);
        d.AuswahlAktualisieren();
    }
    // One string per row, name and U value joined by a bar; the blank row at the end of the list
    // therefore reads "|".
    V Zeilen() const
    {
        V z;
        for (int r = 0; r < Liste.GetRowCount(); ++r) z.push_back(Liste.GetCellText(r, 0) + "|" + Liste.GetCellText(r, 1));
        return z;
    }
    TEditorFake Editor;
    TBauteilEditorAnbindung* Vorher = nullptr;
};

TEST_F(TBauteilDatei_, TheMakerLibraryOnlyShowsAndTheUserLibraryIsEdited)
{
    // The literal is split after \xdf because a hex escape takes in every hex digit that follows,
    // and the "e" of "enwand" is one.
    Aufnehmen({{1, 1, 0, "Au\xdf" "enwand Hersteller", 0.28}, {2, 1, 0, "Au\xdf" "enwand eigen", 0.3}, {2, 4, 0, "Flachdach", 0.2}});
    auto d = Oeffnen(false, 0);
    EXPECT_EQ(Zeilen(), (V{"Au\xdf" "enwand Hersteller|0,280", "|"}));
    for (TButton* k : d->Knoepfe) EXPECT_FALSE(k->IsWindowEnabled());
    Waehlen(*d, {"Au\xdf" "enwand Hersteller"});
    // The maker library is read-only, so a double click on a selected component must not reach the
    // editor.
    d->EvDoppelklick();
    EXPECT_TRUE(Editor.Geoeffnet.empty());

    d->Anwender->SetCheck(BF_CHECKED);
    d->Hersteller->SetCheck(BF_UNCHECKED);
    d->CmDatenbankWaehlen();
    EXPECT_FALSE(d->Knoepfe[0]->IsWindowEnabled()); // "Alle": no insert
    EXPECT_TRUE(d->Knoepfe[1]->IsWindowEnabled());
    // Group 1 leaves out Flachdach, which is in group 4, and gives an insert a definite group to
    // go into.
    d->Gruppen->SetSelIndex(1);
    d->EvGruppenAuswahl();
    EXPECT_TRUE(d->Knoepfe[0]->IsWindowEnabled());
    EXPECT_EQ(Zeilen(), (V{"Au\xdf" "enwand eigen|0,300", "|"}));
    Waehlen(*d, {"Au\xdf" "enwand eigen"});
    d->EvDoppelklick();
    // No " +Typ" here: an existing component opens without the type dialog.
    EXPECT_EQ(Editor.Geoeffnet, V{"Au\xdf" "enwand eigen"});
}

TEST_F(TBauteilDatei_, InsertAsksTheNameAndOpensTheEditorWithTheTypeDialog)
{
    Aufnehmen({{2, 1, 0, "Wand", 0.3}});
    auto d = Oeffnen(true, 4);
    // The only component is in group 1, so the list of group 4 has just the blank row to select.
    Waehlen(*d, {""});
    // Registered before the command, because the name dialog is modal and runs inside CmEinfuegen.
    Dialoge->Dialog([](TWindow& w) {
        auto& e = dynamic_cast<TInputDialog&>(w);
        EXPECT_EQ(e.GetEdit()->GetCaption(), Text(IDS_UNBENANNT));
        e.GetEdit()->SetText("Gr\xfcndach");
        w.SendMessage(WM_COMMAND, IDOK);
    });
    d->CmEinfuegen();
    ASSERT_EQ(Editor.Offen.size(), 1u);
    const TRBauteil& neu = *Editor.Offen[0];
    EXPECT_EQ(Editor.Geoeffnet, V{"Gr\xfcndach +Typ"});
    EXPECT_EQ(neu.Schluessel.Datenbank, 2);
    EXPECT_EQ(neu.Schluessel.Gruppe, 4);
    EXPECT_EQ(neu.Schluessel.Nummer, 0);
    EXPECT_EQ(neu.Bauteilart, 3);
    // The U value is read from the list itself, so this line checks only the new row's name and
    // its place at the top.
    EXPECT_EQ(Zeilen().front(), "Gr\xfcndach|" + Liste.GetCellText(0, 1));
    EXPECT_EQ(Liste.GetSelectedRows(), std::vector<int>{0});
}

TEST_F(TBauteilDatei_, DeleteDropsTheEditorsEditsAndClosingMayBeRefused)
{
    Aufnehmen({{2, 1, 0, "A", 0.3}, {2, 1, 1, "B", 0.3}, {2, 1, 2, "C", 0.3}});
    auto d = Oeffnen(true, 1);
    // A and C are not adjacent, so the delete has to handle a selection with a gap and leave B
    // alone.
    Waehlen(*d, {"A", "C"});
    d->CmLoeschen();
    EXPECT_EQ(Editor.Verworfen, (V{"A", "C"}));
    EXPECT_EQ(Zeilen(), (V{"B|0,300", "|"}));

    Editor.Schliessen = false;
    EXPECT_FALSE(d->CanClose());
    EXPECT_TRUE(Editor.Oben);
    Editor.Schliessen = true;
    EXPECT_TRUE(d->CanClose());
    // Each CanClose asks the editor once, whether the answer was no or yes.
    EXPECT_EQ(Editor.Gefragt, 2);
}

TEST_F(TBauteilDatei_, RendersTheComponentLibrary)
{
    Aufnehmen({{2, 1, 0, "Au\xdf" "enwand Mauerwerk 36,5", 0.28}, {2, 1, 1, "Au\xdf" "enwand WDVS 16 cm", 0.19},
               {2, 1, 2, "Au\xdf" "enwand Holzrahmen", 0.17}, {2, 4, 0, "Flachdach Warmdach", 0.14}});
    TBtRahmenfenster r;
    r.Rahmen.MoveWindow(0, 0, 1000, 700);
    // Unlike Oeffnen, this sets no fake list, so the picture is drawn with the dialog's own
    // control.
    auto* dialog = new TBauteilDateiDialog(nullptr, IDD_BAUTEILDATENBANK, Zustand);
    auto* fenster = new TDateiWindow(*r.Client, Zustand, "Bauteil-Datenbank", dialog, TDateiWindow::BauteilDatei);
    fenster->Dialog = dialog;
    ASSERT_TRUE(fenster->Create());
    dialog->Anwender->SetCheck(BF_CHECKED);
    dialog->Hersteller->SetCheck(BF_UNCHECKED);
    dialog->CmDatenbankWaehlen();
    dialog->Gruppen->SetSelIndex(1);
    dialog->EvGruppenAuswahl();
    ProcessPendingEvents();
    EXPECT_TRUE(RenderToPng(r.Rahmen, BildDatei("bauteildatenbank.png")));
    fenster->CloseAndDelete();
    // Runs what the close has queued while the frame r still exists; r is destroyed at the end of
    // the test.
    ProcessPendingEvents();
}

} // namespace
