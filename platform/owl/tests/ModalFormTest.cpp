/*
 * Drives a form built from a dialog template, with a banded grid on it, through synthesized Qt
 * clicks and keys, then checks the records, message texts, handler calls and widget geometry that
 * result. The tests share one form class, whose constructor defines the grid's columns and whose
 * fill method adds four fixed records; most expected numbers follow from those records. Helpers
 * translate a record number into the row shown, find the editor that a double click opened and
 * type into it. Modal forms are run by callbacks registered before the modal loop starts. Records
 * and rows are numbered separately, so a cell has to be located through the grid once it is
 * sorted.
 */
#include "OwlTestApp.h"

#include "owl/BandedTableView.h"
#include "owl/Controls.h"
#include "owl/FormControls.h"
#include "owl/PageControl.h"
#include "owl/TForm.h"
#include "owl/TModalHandler.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The ids of tests/ressourcen/modalform.rc.
constexpr int FormVarianten = 800, BitBtnFertigId = 801, BitBtnLoeschenId = 809, CBDetailsId = 805, ENameId = 806,
              tbvVarManagerId = 807;

// The form under test, with its grid. Its constructor wraps the template's controls by id and sets
// up the columns; the grid has no records until Fuellen is called, so a test may still change
// columns or add its own records first. The handlers capture this, so the form has to stay where
// it was made.
class TVariantenForm : public TForm
{
public:
    // The bands come first because AddColumn takes the number that AddBand returned. The column
    // numbers are kept in Spalte, and the properties are set afterwards through Grid->Column.
    TVariantenForm() : TForm(nullptr, FormVarianten)
    {
        Fertig = new TButton(this, BitBtnFertigId);
        Loeschen = new TButton(this, BitBtnLoeschenId);
        Details = new TCheckBox(this, CBDetailsId);
        Name_ = new TEdit(this, ENameId, 30);
        Grid = new TBandedTableView(this, tbvVarManagerId);
        const int varianten = Grid->AddBand("Varianten");
        // The literal is split after \xFC because a hex escape takes every hex digit that follows,
        // and the c of "cksichtigt" is one. "Erf\xFCllt" needs no split, as l is no hex digit.
        const int sanierung = Grid->AddBand("Sanierung ber\xFC" "cksichtigt");
        const int geometrie = Grid->AddBand("Geometrische Gr\xF6\xDF" "en");
        Spalte.Name = Grid->AddColumn(varianten, "tbvVarManagerName", "Name");
        Spalte.Von = Grid->AddColumn(varianten, "tbvPeriodeVon", "von", TColumnKind::Date);
        Spalte.Dach = Grid->AddColumn(sanierung, "tbvVarManagerDach", "Dach", TColumnKind::RadioGroup);
        Spalte.Erfuellt = Grid->AddColumn(sanierung, "tbvVarManagerErfuellt", "Erf\xFCllt", TColumnKind::Check);
        Spalte.Leerstand = Grid->AddColumn(sanierung, "tbvPeriodeLeerstand", "Leerstand", TColumnKind::Spin);
        Spalte.Variante = Grid->AddColumn(sanierung, "tbvVarVariante", "Variante", TColumnKind::DropDown);
        Spalte.Klima = Grid->AddColumn(geometrie, "tbvPeriodeKlimafaktor", "Klima", TColumnKind::MaskedNumber);
        Spalte.Text = Grid->AddColumn(geometrie, "tbvVarManagerBeschreibung", "Beschreibung", TColumnKind::Memo);
        Spalte.A = Grid->AddColumn(geometrie, "tbvVarManagerA", "A [m\xB2]", TColumnKind::Number);
        // The stored value is the position in this list: 0 is "nein", 1 "teilw.", 2 "ja".
        Grid->Column(Spalte.Dach).Items = {"nein", "teilw.", "ja"};
        Grid->Column(Spalte.Dach).Width = 150;
        Grid->Column(Spalte.Variante).Items = {"Bestand", "Variante 1", "Variante 2"};
        // The bounds stop the spin arrows: from 99, two steps up end at 100, not 101. The format
        // adds the percent sign without scaling, so 100 shows as "100 %".
        TGridColumn& leer = Grid->Column(Spalte.Leerstand);
        leer.Minimum = 0, leer.Maximum = 100, leer.Increment = 1;
        leer.DisplayFormat = "0 %";
        // Two alternatives, a whole number or one with a decimal comma. A key that cannot lead to
        // either is not taken: "1,05x7" typed ends as "1,057".
        Grid->Column(Spalte.Klima).EditMask = "\\d+ | \\d+,\\d+";
        Grid->Column(Spalte.Klima).Buttons = {"..."};
        Grid->Column(Spalte.Klima).Width = 70;
        // Counts characters: of the 24 in "Außenwand mit 14 cm WDVS" the first 20 stay, up to and
        // including the blank after "cm".
        Grid->Column(Spalte.Text).MaxLength = 20;
        TGridColumn& a = Grid->Column(Spalte.A);
        // Equal values in neighbouring rows are drawn as one cell, and no editor opens. A test
        // that types into this column has to switch off both first.
        a.Merge = true;
        a.ReadOnly = true;
        a.DisplayFormat = "0.00";
        a.Footer = TFooterKind::Average;
        a.FooterFormat = "Durchschnitt: 0.00";
        a.Alignment = TCellAlignment::Right;
        Grid->Column(Spalte.Name).MaxLength = 29;
        Grid->Column(Spalte.Name).Width = 120;
        // Every column logs to Protokoll. An edit logs its "change" line before its "wert" line,
        // and the check box test relies on that order. The handlers' own c is the column passed in
        // by the grid and hides the loop variable.
        for (int c = 0; c < Grid->GetColumnCount(); ++c) {
            TGridColumn& s = Grid->Column(c);
            s.OnChange = [this](TBandedTableView&, int r, int c) { Protokoll.push_back("change " + std::to_string(r) + " " + std::to_string(c)); };
            s.OnEditValueChanged = [this](TBandedTableView&, int r, int c) {
                Protokoll.push_back("wert " + std::to_string(r) + " " + std::to_string(c));
            };
        }
        // The last number logged is the position of the button within the column's Buttons; the
        // single "..." is number 0.
        Grid->Column(Spalte.Klima).OnButtonClick = [this](TBandedTableView&, int r, int c, int k) {
            Protokoll.push_back("knopf " + std::to_string(r) + " " + std::to_string(c) + " " + std::to_string(k));
        };
        // A name must not be empty.
        Grid->Column(Spalte.Name).OnValidate = [](TBandedTableView&, int, int, std::string& text, bool& gueltig, std::string& fehler) {
            // Setting gueltig to false refuses the entry: fehler is shown in a message box and the
            // record keeps the text it had.
            if (text.empty()) {
                gueltig = false;
                fehler = "Der Name darf nicht leer sein.";
            }
        };
    }
    // Four variants, filled as a form fills its grid from a record.
    void Fuellen()
    {
        // Brackets the filling, so BeginUpdate and EndUpdate must stay paired.
        Grid->BeginUpdate();
        const char* namen[] = {"Bestand", "Dach neu", "Alles neu", "Fenster"};
        // Chosen so that sorting by date differs from sorting by text: by date the records come as
        // 2, 0, 3, 1, while written day first the text of record 1, "01.01.2007", would lead.
        const int tage[][3] = {{2005, 3, 1}, {2007, 1, 1}, {2004, 10, 1}, {2006, 6, 15}};
        // The first two are equal and adjacent, which the merged cell needs; the four average
        // 298.1875. Changing one changes the footer, sort and span expectations.
        const double flaechen[] = {400, 400, 380.5, 12.25};
        for (int i = 0; i < 4; ++i) {
            const int r = Grid->AppendRecord();
            Grid->SetText(r, Spalte.Name, namen[i]);
            Grid->SetDate(r, Spalte.Von, tage[i][0], tage[i][1], tage[i][2]);
            // Gives 0, 1, 2, 0, so record 0 starts at "nein" and a click on "ja" is a real change.
            Grid->SetIndex(r, Spalte.Dach, i % 3);
            // Only record 2 starts checked, so a click on record 0 must turn its box on.
            Grid->SetCheck(r, Spalte.Erfuellt, i == 2);
            // Gives 0, 10, 20, 30; without record 1 the sum is 50, which the footer test expects.
            Grid->SetNumber(r, Spalte.Leerstand, 10 * i);
            Grid->SetIndex(r, Spalte.Variante, 0);
            Grid->SetText(r, Spalte.Klima, "1,1");
            Grid->SetText(r, Spalte.Text, "");
            Grid->SetNumber(r, Spalte.A, flaechen[i]);
        }
        Grid->EndUpdate();
    }
    TButton *Fertig, *Loeschen;
    TCheckBox* Details;
    // The underscore keeps the member from hiding TForm's Name method, which a test calls on this
    // class.
    TEdit* Name_;
    TBandedTableView* Grid;
    // The numbers AddColumn returned. Tests address columns through these, so a column inserted in
    // the constructor does not upset them.
    struct {
        int Name, Von, Dach, Erfuellt, Leerstand, Variante, Klima, Text, A;
    } Spalte{};
    // Handler calls in the order they came, as "change row column", "wert row column" or "knopf
    // row column button", where row is the record number. Fuellen may have left lines here, so a
    // test clears it just before the action it watches.
    std::vector<std::string> Protokoll;
};

// The form made and shown without a modal loop, so that a test can click into it.
void Zeigen(TForm& f)
{
    // ASSERT_TRUE leaves the function by a plain return, so it can stand only in a function
    // returning void. The window must exist before GetWidget is used, and must be exposed before
    // clicks and cell rectangles mean anything.
    ASSERT_TRUE(f.Create());
    f.GetWidget()->show();
    f.GetWidget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.GetWidget()));
    ProcessPendingEvents();
}

QTableView& Tabelle(TVariantenForm& f) { return *f.Grid->GetTableView(); }

// Where the record's cell stands now, in coordinates of the table's viewport; clicks at this
// rectangle must therefore go to the viewport, not to the view. The record is mapped to its row
// first, so the result also holds in a sorted grid.
QRect Zelle(TVariantenForm& f, int record, int column)
{
    QTableView& t = Tabelle(f);
    return t.visualRect(t.model()->index(f.Grid->GetRowIndex(record), column));
}

// Scrolls first, since a cell outside the visible part cannot be hit. The rectangle is asked for
// again before the double click, in case the first click moved the cell. If the cell can be
// edited, Editor finds its editor afterwards.
void Doppelklick(TVariantenForm& f, int record, int column)
{
    QTableView& t = Tabelle(f);
    t.scrollTo(t.model()->index(f.Grid->GetRowIndex(record), column));
    QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, Zelle(f, record, column).center());
    QTest::mouseDClick(t.viewport(), Qt::LeftButton, {}, Zelle(f, record, column).center());
    ProcessPendingEvents();
}

// The first widget of class E anywhere below the viewport, or null if there is none. Null is a
// result tests check for, as with a read-only cell. A memo's pop-up is a window of its own and is
// not found this way.
template <class E>
E* Editor(TVariantenForm& f)
{
    return Tabelle(f).viewport()->findChild<E*>();
}

// Typed key by key; QTest knows the keys of ASCII characters only.
void Tippen(QWidget* w, const QString& text)
{
    for (const QChar ch : text) {
        // Characters from 128 up, such as "ä" (228), go out as an unknown key that carries the
        // character as its text. All keys go to w, even if a message box has taken the focus
        // meanwhile.
        if (ch.unicode() < 128) QTest::keyClick(w, static_cast<char>(ch.unicode()));
        else QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// The record numbers from the top row down: {2, 0, 3, 1} means that record 2 stands in the first
// row.
std::vector<int> Reihenfolge(const TBandedTableView& g)
{
    std::vector<int> r;
    for (int z = 0; z < g.GetRowCount(); ++z) r.push_back(g.GetRecordIndex(z));
    return r;
}

// Clicks the middle of the header section, away from its edges, where a press would start resizing
// the column instead of sorting.
void KopfKlick(TVariantenForm& f, int column)
{
    QHeaderView* h = Tabelle(f).horizontalHeader();
    const int x = h->sectionViewportPosition(column) + h->sectionSize(column) / 2;
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(x, h->height() / 2));
    ProcessPendingEvents();
}

} // namespace

TEST(ModalForm, ControlsAreFoundByTheirTemplateNamesAndNamesGivenInCode)
{
    // Every test begins with this call, before it makes a form: Qt needs its application object
    // before the first widget.
    TestApp();
    TVariantenForm f;
    ASSERT_TRUE(f.Create());
    EXPECT_EQ(f.FindControl("BitBtnFertig"), f.Fertig);
    EXPECT_EQ(f.Control<TCheckBox>("CBDetails"), f.Details);
    EXPECT_EQ(f.Control<TBandedTableView>("tbvVarManager"), f.Grid);
    // A control the code made no wrapper for is found too, with the layer's wrapper.
    EXPECT_NE(f.Control<TCheckBox>("CBDialogOeffnen"), nullptr);
    // The typed lookup works for a page of the page control as well, not only for controls that
    // lie directly on the form.
    EXPECT_NE(f.Control<TTabSheet>("TabSheetOptionen"), nullptr);
    // Wrong class, unknown name, a line with a bare number.
    EXPECT_EQ(f.Control<TEdit>("CBDetails"), nullptr);
    EXPECT_EQ(f.FindControl("tbvGibtEsNicht"), nullptr);
    EXPECT_EQ(f.FindControl("812"), nullptr);
    // The name given in code has no counterpart in the constructor's ids; it leads to the same
    // wrapper, not to a second one.
    f.Name("EditFoto", f.Name_);
    EXPECT_EQ(f.FindControl("EditFoto"), f.Name_);
    // The hint is passed in Windows-1252, where \xDF is ß, and the tooltip must come out as
    // Unicode. The literal is split because the e that follows would count as a hex digit.
    f.SetHint("BitBtnFertig", "Werte speichern und Dialog schlie\xDF" "en");
    EXPECT_EQ(f.Fertig->GetWidget()->toolTip(), QString::fromUtf8("Werte speichern und Dialog schließen"));
}

// Three ways to end a modal form. With the button the result is mrOk before the hook runs, so it
// asks nothing. With the close box the hook asks: Yes turns the result into mrOk, No leaves
// mrCancel.
TEST(ModalForm, AButtonWithAResultClosesTheFormAndTheCloseBoxAsksTheCloseHook)
{
    TestApp();
    struct TFall {
        const char* Was;
        bool SchliessFeld; // the caption bar's close box, else the button with mrOk
        // Zero means that no question is expected, so no answer is prepared.
        int Antwort;       // of the close question
        int Ergebnis;
        size_t Fragen;
    } faelle[] = {
        {"button", false, 0, mrOk, 0},
        {"close box, yes", true, IDYES, mrOk, 1},
        {"close box, no", true, IDNO, mrCancel, 1},
    };
    // Each case gets its own form and handler, so the result and the list of boxes start afresh.
    for (const TFall& fall : faelle) {
        TVariantenForm f;
        f.SetButtonResult(f.Fertig, mrOk);
        f.OnClose = [](TForm& form) {
            // Without this return the button case would ask too, and its expected count of 0
            // questions would fail.
            if (form.GetModalResult() == mrOk) return;
            if (MessageBox(0, "Sollen die \xC4nderungen doch \xFC" "bernommen werden?", "Eingabepr\xFC" "fung",
                           MB_YESNO | MB_ICONEXCLAMATION) == IDYES)
                form.SetModalResult(mrOk);
        };
        bool gezeigt = false;
        f.OnShow = [&](TForm&) { gezeigt = true; };
        TModalHandler h;
        // Registered before ShowModal, which does not return until the form is closed; the
        // callback has to do the closing from inside.
        h.Dialog([&](TWindow& w) {
            if (fall.SchliessFeld) w.GetWidget()->close();
            else QTest::mouseClick(f.Fertig->GetWidget(), Qt::LeftButton);
        });
        if (fall.Antwort) h.MessageBoxAnswer(fall.Antwort);
        EXPECT_EQ(f.ShowModal(), fall.Ergebnis) << fall.Was;
        EXPECT_EQ(f.GetModalResult(), fall.Ergebnis) << fall.Was;
        EXPECT_TRUE(gezeigt) << fall.Was;
        size_t fragen = 0;
        // The comparison counts as 1 for a message box and 0 for anything else shown, such as the
        // form itself.
        for (const auto& s : h.Shown()) fragen += s.Kind == TModalHandler::TShown::MessageBox;
        EXPECT_EQ(fragen, fall.Fragen) << fall.Was;
    }
}

TEST(ModalForm, EscPressesTheCancelButtonAndTheHookCanKeepTheFormOpen)
{
    TestApp();
    TVariantenForm f;
    int geloescht = 0, schliessen = 0;
    // Handlers can be wired by template name before the form is created; ShowModal comes later.
    f.OnClick("BitBtnLoeschen", [&](TWindow&) { ++geloescht; });
    // The button is given no modal result, so pressing it through Esc runs its handler and leaves
    // the form open.
    f.SetCancelButton(f.Loeschen);
    // The hook refuses the first closing.
    f.OnClose = [&](TForm& form) {
        // Setting mrNone cancels the closing. The first close() therefore has no effect; the
        // second leaves the result alone and ShowModal returns mrCancel.
        if (++schliessen == 1) form.SetModalResult(mrNone);
    };
    TModalHandler h;
    h.Dialog([&](TWindow& w) {
        QTest::keyClick(w.GetWidget(), Qt::Key_Escape);
        QTest::keyClick(w.GetWidget(), Qt::Key_Escape);
        EXPECT_EQ(geloescht, 2);
        EXPECT_TRUE(w.IsWindow()) << "Esc only pressed the button";
        w.GetWidget()->close();
        EXPECT_TRUE(w.IsWindow()) << "the hook kept it open";
        w.GetWidget()->close();
    });
    // The callback above runs within this call, so its counts are final when the call returns.
    EXPECT_EQ(f.ShowModal(), mrCancel);
    EXPECT_EQ(schliessen, 2);
}

TEST(ModalForm, TheLoadingGuardHoldsBackTheHandlersWiredToSkipIt)
{
    TestApp();
    TVariantenForm f;
    std::vector<std::string> p;
    // Three handlers on two controls: EName has one with the flag and one without, which shows
    // that the flag belongs to the handler and not to the control.
    f.OnClick("CBDetails", [&](TWindow&) { p.push_back("klick"); }, TForm::SkipWhileLoading);
    f.OnChange("EName", [&](TWindow&) { p.push_back("immer"); });
    f.OnChange("EName", [&](TWindow&) { p.push_back("rechnen"); }, TForm::SkipWhileLoading);
    Zeigen(f);
    {
        // Loading lasts as long as the outermost guard lives; the end of the inner one must not
        // lift it.
        TForm::TLoading laden(f);
        EXPECT_TRUE(f.Loading());
        {
            TForm::TLoading innen(f);
        }
        EXPECT_TRUE(f.Loading()) << "guards nest";
        // A change made by code also reaches OnChange, so "immer" runs here although loading is
        // on.
        f.Name_->SetText("Haus");
        f.Details->Click();
    }
    EXPECT_FALSE(f.Loading());
    // Checked after the guard has gone: the calls held back are dropped, not made up for later.
    EXPECT_EQ(p, (std::vector<std::string>{"immer"}));
    p.clear();
    f.Name_->SetText("Haus 2");
    QTest::mouseClick(f.Details->GetWidget(), Qt::LeftButton);
    // Handlers on the same control run in the order they were wired, "immer" before "rechnen".
    EXPECT_EQ(p, (std::vector<std::string>{"immer", "rechnen", "klick"}));
}

TEST(BandedTableView, AUserSortChangesTheOrderShownNotTheRecords)
{
    TestApp();
    TVariantenForm f;
    // Needed for the second SelectRecord below, whose true adds to the selection instead of
    // replacing it.
    f.Grid->SetMultiSelect(true);
    Zeigen(f);
    f.Fuellen();
    EXPECT_EQ(Reihenfolge(*f.Grid), (std::vector<int>{0, 1, 2, 3}));
    KopfKlick(f, f.Spalte.Von);
    EXPECT_EQ(Reihenfolge(*f.Grid), (std::vector<int>{2, 0, 3, 1})) << "by date, not by the text";
    // GetRowIndex is the inverse of GetRecordIndex: record 2 has the earliest date and so stands
    // in row 0.
    EXPECT_EQ(f.Grid->GetRowIndex(2), 0);
    // A second click on the same title turns the order round; a click on another title starts
    // ascending again, as the next steps show.
    KopfKlick(f, f.Spalte.Von);
    EXPECT_TRUE(f.Grid->GetSortDescending());
    EXPECT_EQ(Reihenfolge(*f.Grid), (std::vector<int>{1, 3, 0, 2}));
    EXPECT_EQ(f.Grid->GetDisplayText(0, f.Spalte.Name), "Bestand") << "records keep their index";
    // Names compare without case; numbers as numbers.
    KopfKlick(f, f.Spalte.Name);
    // Alles neu, Bestand, Dach neu, Fenster.
    EXPECT_EQ(Reihenfolge(*f.Grid), (std::vector<int>{2, 0, 1, 3}));
    KopfKlick(f, f.Spalte.A);
    // 12.25, 380.5, 400, 400; records 0 and 1 are equal and keep their record order.
    EXPECT_EQ(Reihenfolge(*f.Grid), (std::vector<int>{3, 2, 0, 1}));
    // The selection comes in the order shown; deleting it leaves the others in their order.
    f.Grid->SelectRecord(0);
    f.Grid->SelectRecord(3, true);
    EXPECT_EQ(f.Grid->GetSelectedRecords(), (std::vector<int>{3, 0}));
    // Removes records 3 and 0. The old records 1 and 2 move up to 0 and 1, so record numbers kept
    // from before a deletion no longer hold.
    f.Grid->DeleteSelection();
    ASSERT_EQ(f.Grid->GetRecordCount(), 2);
    EXPECT_EQ(f.Grid->GetDisplayText(0, f.Spalte.Name), "Dach neu");
    EXPECT_EQ(f.Grid->GetDisplayText(1, f.Spalte.Name), "Alles neu");
    // A grid or a column the user may not sort keeps its order.
    f.Grid->SortBy(-1);
    // Sorted by name the two left would stand as {1, 0}, "Alles neu" first; the unchanged {0, 1}
    // shows that the click was ignored.
    f.Grid->Column(f.Spalte.Name).Sortable = false;
    KopfKlick(f, f.Spalte.Name);
    EXPECT_EQ(Reihenfolge(*f.Grid), (std::vector<int>{0, 1}));
    f.Grid->SetSortingAllowed(false);
    KopfKlick(f, f.Spalte.Von);
    // SortBy(-1) above took the sorting off, and neither click has set a sort column since.
    EXPECT_EQ(f.Grid->GetSortColumn(), -1);
}

// The messages of a cell come up as the desktop's boxes do, over the form, taking the focus
// while they stand (here each closed at once with its default button): the cell's edit stays
// open, and the next key goes on in it instead of starting the cell afresh. A key a number
// cell cannot take is refused with a word, never dropped unnoticed ("1e9" would become 19).
TEST(BandedTableView, ACellKeepsItsEditThroughItsMessageAndANumberCellNamesARefusedKey)
{
    TestApp();
    TVariantenForm f;
    Zeigen(f);
    f.Fuellen();
    QWidget* fenster = f.GetWidget()->window();
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
    // Every text that reaches the message box handler, in order; the test checks the count after
    // each entry.
    std::vector<std::string> boxen;
    MessageBoxHandler vorher;
    // SetMessageBoxHandler returns the handler it replaces. The new one passes each call on to it
    // through a reference to vorher, which therefore must be declared beforehand and outlive the
    // installed handler.
    vorher = SetMessageBoxHandler([&](HWND o, const std::string& text, const std::string& titel, UINT typ) {
        boxen.push_back(text);
        // Armed before the box opens, so that the timer fires inside the box's own event loop. The
        // call below returns only when the box is closed, so a key sent after it would come too
        // late.
        QTimer::singleShot(0, [] {
            if (QWidget* box = QApplication::activeModalWidget()) QTest::keyClick(box, Qt::Key_Return);
        });
        return vorher(o, text, titel, typ);
    });
    // As the user types: each key to the widget with the keyboard focus, in the form that the
    // desktop makes active again once a box has gone.
    const auto tippen = [&](const QString& text) {
        for (const QChar ch : text) {
            if (QApplication::activeWindow() != fenster) {
                fenster->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
            }
            // The target is looked up again for each key, since a message box may have moved the
            // focus; that is what this test is about. Sending all keys to a fixed widget, as
            // Tippen does, would hide a lost focus.
            QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : fenster;
            if (ch.unicode() < 128) QTest::keyClick(ziel, static_cast<char>(ch.unicode()));
            else QTest::sendKeyEvent(QTest::Click, ziel, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            ProcessPendingEvents();
        }
    };
    Doppelklick(f, 1, f.Spalte.Name);
    auto* zeile = Editor<QLineEdit>(f);
    ASSERT_NE(zeile, nullptr);
    zeile->setFocus();
    zeile->selectAll();
    // "≈" has no place in Windows-1252 and is refused, while the blanks on both sides are kept,
    // hence the two blanks in the expected text.
    tippen(QString::fromUtf8("Dach ≈ gedämmt"));
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].rfind("Die Eingabe enthält ein Zeichen", 0), 0u);
    // Comparing the pointers shows that it is the same editor, not one closed and opened again.
    EXPECT_EQ(Editor<QLineEdit>(f), zeile) << "the edit is still open";
    EXPECT_EQ(QApplication::focusWidget(), zeile) << "and has the keys";
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : fenster, Qt::Key_Return);
    ProcessPendingEvents();
    EXPECT_EQ(f.Grid->GetDisplayText(1, f.Spalte.Name), "Dach  ged\xE4mmt")
        << "the whole text typed, the character left out";

    // A quantity typed into a number cell.
    f.Grid->Column(f.Spalte.A).ReadOnly = false;
    // Records 0 and 1 both hold 400 and would share one merged cell, so record 1 would have no
    // cell of its own to click.
    f.Grid->Column(f.Spalte.A).Merge = false;
    Doppelklick(f, 1, f.Spalte.A);
    zeile = Editor<QLineEdit>(f);
    ASSERT_NE(zeile, nullptr);
    zeile->setFocus();
    zeile->selectAll();
    tippen("1e9");
    ASSERT_EQ(boxen.size(), 2u);
    EXPECT_EQ(boxen[1],
              "In dieses Feld gehört eine Zahl: Vorzeichen (optional), Ziffern, Komma (optional) und Nachkommaziffern.");
    EXPECT_EQ(Editor<QLineEdit>(f), zeile);
    // The 1 is taken, the e refused with a box, and the 9 goes on behind the 1.
    EXPECT_EQ(zeile->text(), QStringLiteral("19")) << "the letter refused, the user told";
    QTest::keyClick(zeile, Qt::Key_Escape);
    ProcessPendingEvents();
    // Puts the earlier handler back while the locals that the test's handler refers to still
    // exist.
    SetMessageBoxHandler(std::move(vorher));
}

TEST(BandedTableView, TheColumnKindsAreEditedAsTheUserDoes)
{
    TestApp();
    TVariantenForm f;
    // Answers the message boxes in place of a user and records them in Shown(). The count runs on
    // through all the steps below, so later steps compare with the number they started from.
    TModalHandler h;
    Zeigen(f);
    f.Fuellen();
    // Text: typed, and refused when the check says so.
    Doppelklick(f, 1, f.Spalte.Name);
    auto* zeile = Editor<QLineEdit>(f);
    ASSERT_NE(zeile, nullptr);
    zeile->selectAll();
    // A character Windows-1252 cannot hold is refused as it is typed, with one message.
    Tippen(zeile, QString::fromUtf8("Dach ≈ gedämmt"));
    ProcessPendingEvents();
    QTest::keyClick(zeile, Qt::Key_Return);
    ProcessPendingEvents();
    EXPECT_EQ(f.Grid->GetDisplayText(1, f.Spalte.Name), "Dach  ged\xE4mmt");
    ASSERT_EQ(h.Shown().size(), 1u);
    EXPECT_EQ(h.Shown()[0].Text, "Die Eingabe enthält ein Zeichen, das nicht gespeichert werden kann.\n"
                                 "Bitte verwenden Sie nur Zeichen des westeuropäischen Zeichensatzes (Windows-1252).");
    Doppelklick(f, 1, f.Spalte.Name);
    zeile = Editor<QLineEdit>(f);
    ASSERT_NE(zeile, nullptr);
    zeile->selectAll();
    Tippen(zeile, QString::fromUtf8("Dach gedämmt"));
    QTest::keyClick(zeile, Qt::Key_Return);
    ProcessPendingEvents();
    EXPECT_EQ(f.Grid->GetDisplayText(1, f.Spalte.Name), "Dach ged\xE4mmt");
    Doppelklick(f, 1, f.Spalte.Name);
    zeile = Editor<QLineEdit>(f);
    ASSERT_NE(zeile, nullptr);
    zeile->selectAll();
    QTest::keyClick(zeile, Qt::Key_Delete);
    // The answer is prepared before Return, because the check runs and the box appears within that
    // key press.
    h.MessageBoxAnswer(IDOK);
    QTest::keyClick(zeile, Qt::Key_Return);
    ProcessPendingEvents();
    EXPECT_EQ(f.Grid->GetDisplayText(1, f.Spalte.Name), "Dach ged\xE4mmt");
    ASSERT_FALSE(h.Shown().empty());
    EXPECT_EQ(h.Shown().back().Text, "Der Name darf nicht leer sein.");

    // Check box: a click toggles it and tells both handlers.
    f.Protokoll.clear();
    // One click is enough here; no editor has to be opened first.
    QTest::mouseClick(Tabelle(f).viewport(), Qt::LeftButton, {}, Zelle(f, 0, f.Spalte.Erfuellt).center());
    ProcessPendingEvents();
    EXPECT_TRUE(f.Grid->GetCheck(0, f.Spalte.Erfuellt));
    const std::string e = std::to_string(f.Spalte.Erfuellt);
    EXPECT_EQ(f.Protokoll, (std::vector<std::string>{"change 0 " + e, "wert 0 " + e}));

    // Radio group: a click on "ja".
    const QRect dach = Zelle(f, 0, f.Spalte.Dach);
    // The three options share the width equally, so five sixths is the middle of the last one: in
    // a column of 150 pixels, 125 from its left edge.
    QTest::mouseClick(Tabelle(f).viewport(), Qt::LeftButton, {},
                      QPoint(dach.left() + dach.width() * 5 / 6, dach.center().y()));
    ProcessPendingEvents();
    EXPECT_EQ(f.Grid->GetIndex(0, f.Spalte.Dach), 2);
    EXPECT_EQ(f.Grid->GetDisplayText(0, f.Spalte.Dach), "ja");

    // Spin: its arrows step within its bounds; shown with its percent sign.
    Doppelklick(f, 2, f.Spalte.Leerstand);
    auto* spin = Editor<QDoubleSpinBox>(f);
    ASSERT_NE(spin, nullptr);
    spin->selectAll();
    // 99 is typed, the first Up gives 100 and the second stays at the column's Maximum.
    QTest::keyClicks(spin, "99");
    QTest::keyClick(spin, Qt::Key_Up);
    QTest::keyClick(spin, Qt::Key_Up);
    QTest::keyClick(spin, Qt::Key_Return);
    ProcessPendingEvents();
    EXPECT_EQ(f.Grid->GetNumber(2, f.Spalte.Leerstand), 100);
    EXPECT_EQ(f.Grid->GetDisplayText(2, f.Spalte.Leerstand), "100 %");

    // Drop-down list: the next item.
    Doppelklick(f, 3, f.Spalte.Variante);
    auto* liste = Editor<QComboBox>(f);
    ASSERT_NE(liste, nullptr);
    // Setting the index only changes the editor; Return takes it into the record.
    liste->setCurrentIndex(2);
    QTest::keyClick(liste, Qt::Key_Return);
    ProcessPendingEvents();
    EXPECT_EQ(f.Grid->GetIndex(3, f.Spalte.Variante), 2);

    // Date: typed as a German desktop takes it, with or without its points; a text that is no
    // day is refused with a message naming the column and leaves the date before.
    struct TDatumFall { const char* Text; int Datum; bool Meldung; };
    // Datum is the date expected afterwards as year, month and day in one number. The cases run on
    // the same cell and build on each other: each refused one expects 20240601, the last date
    // accepted. Both 31022026 and 31.02.2026 fail as days that do not exist, 1.6.24 for its short
    // year.
    for (const TDatumFall& fall : {TDatumFall{"29.02.2008", 20080229, false}, {"1.3.2008", 20080301, false},
                                   {"01062024", 20240601, false}, {"31022026", 20240601, true},
                                   {"31.02.2026", 20240601, true}, {"13.13.2013", 20240601, true}, {"1.6.24", 20240601, true}}) {
        const size_t vorher = h.Shown().size();
        Doppelklick(f, 0, f.Spalte.Von);
        auto* datum = Editor<QLineEdit>(f);
        ASSERT_NE(datum, nullptr) << fall.Text;
        datum->selectAll();
        Tippen(datum, QString::fromLatin1(fall.Text));
        QTest::keyClick(datum, Qt::Key_Return);
        ProcessPendingEvents();
        int j = 0, m = 0, t = 0;
        ASSERT_TRUE(f.Grid->GetDate(0, f.Spalte.Von, j, m, t)) << fall.Text;
        // 29.02.2008 gives 2008 * 10000 + 2 * 100 + 29 = 20080229.
        EXPECT_EQ(j * 10000 + m * 100 + t, fall.Datum) << fall.Text;
        ASSERT_EQ(h.Shown().size(), vorher + (fall.Meldung ? 1 : 0)) << fall.Text;
        if (fall.Meldung) {
            EXPECT_EQ(h.Shown().back().Text, std::string("von: \"") + fall.Text +
                                                 "\" ist kein Datum.\n\nEin Datum wird als TT.MM.JJJJ oder TTMMJJJJ eingegeben.");
            // The refused text stays in the cell's edit, to be mended; Escape leaves the date before.
            auto* wieder = Editor<QLineEdit>(f);
            ASSERT_NE(wieder, nullptr) << fall.Text;
            EXPECT_EQ(wieder->text(), QString::fromLatin1(fall.Text));
            // Closes the editor that the refusal left open; otherwise the next case would start in
            // it.
            QTest::keyClick(wieder, Qt::Key_Escape);
            ProcessPendingEvents();
            ASSERT_TRUE(f.Grid->GetDate(0, f.Spalte.Von, j, m, t)) << fall.Text;
            EXPECT_EQ(j * 10000 + m * 100 + t, fall.Datum) << fall.Text;
        }
    }

    // Masked number: what the mask cannot become is not typed.
    Doppelklick(f, 1, f.Spalte.Klima);
    zeile = Editor<QLineEdit>(f);
    ASSERT_NE(zeile, nullptr);
    zeile->selectAll();
    QTest::keyClicks(zeile, "1,05x7");
    QTest::keyClick(zeile, Qt::Key_Return);
    ProcessPendingEvents();
    EXPECT_EQ(f.Grid->GetDisplayText(1, f.Spalte.Klima), "1,057");
    EXPECT_DOUBLE_EQ(f.Grid->GetNumber(1, f.Spalte.Klima), 1.057);

    // The cell's button.
    f.Protokoll.clear();
    const QRect klima = Zelle(f, 2, f.Spalte.Klima);
    // The button stands at the right end of the cell, so the click goes 4 pixels inside its right
    // edge.
    QTest::mouseClick(Tabelle(f).viewport(), Qt::LeftButton, {}, QPoint(klima.right() - 4, klima.center().y()));
    ProcessPendingEvents();
    EXPECT_EQ(f.Protokoll, (std::vector<std::string>{"knopf 2 " + std::to_string(f.Spalte.Klima) + " 0"}));

    // Memo: typed in its pop-up, taken with every key, cut at its length.
    f.Protokoll.clear();
    Doppelklick(f, 0, f.Spalte.Text);
    QPlainTextEdit* memo = nullptr;
    // The memo opens in a window of its own, so it is sought among the top-level widgets by its
    // object name. The test for visibility passes over a pop-up that exists but is hidden.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = w->findChild<QPlainTextEdit*>(QStringLiteral("memo")); m && w->isVisible()) memo = m;
    ASSERT_NE(memo, nullptr);
    Tippen(memo, QString::fromUtf8("Außenwand mit 14 cm WDVS"));
    ProcessPendingEvents();
    EXPECT_EQ(f.Grid->GetDisplayText(0, f.Spalte.Text), "Au\xDF" "enwand mit 14 cm ");
    // Each of the 20 characters taken is reported as it is typed, without waiting for the pop-up
    // to close.
    EXPECT_GE(f.Protokoll.size(), 20u);
    // A character Windows-1252 cannot hold is refused there too, with the message.
    const size_t meldungen = h.Shown().size();
    memo->clear();
    Tippen(memo, QString::fromUtf8("U ≈ 0,2"));
    ProcessPendingEvents();
    EXPECT_EQ(f.Grid->GetDisplayText(0, f.Spalte.Text), "U  0,2");
    ASSERT_EQ(h.Shown().size(), meldungen + 1);
    EXPECT_EQ(h.Shown().back().Text.rfind("Die Eingabe enthält ein Zeichen", 0), 0u);
    // Hiding the pop-up ends the entry, so the next double click has to open it anew.
    memo->window()->hide();
    ProcessPendingEvents();
    // Opened again, typing goes on behind the text; Return ends the entry without a line break.
    Doppelklick(f, 0, f.Spalte.Text);
    memo = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = w->findChild<QPlainTextEdit*>(QStringLiteral("memo")); m && w->isVisible()) memo = m;
    ASSERT_NE(memo, nullptr);
    Tippen(memo, QStringLiteral("X"));
    // Closing may destroy the window or only hide it. The QPointer becomes null in the first case,
    // so both can be checked without touching a deleted widget.
    QPointer<QWidget> auf = memo->window();
    QTest::keyClick(memo, Qt::Key_Return);
    ProcessPendingEvents();
    EXPECT_EQ(f.Grid->GetDisplayText(0, f.Spalte.Text), "U  0,2X");
    EXPECT_TRUE(!auf || !auf->isVisible()) << "Return ended the entry";

    // Read-only: no editor.
    Doppelklick(f, 0, f.Spalte.A);
    EXPECT_EQ(Editor<QLineEdit>(f), nullptr);
}

TEST(BandedTableView, FooterSumsAndMergedCellsFollowTheRecords)
{
    TestApp();
    TVariantenForm f;
    Zeigen(f);
    f.Fuellen();
    // (400 + 400 + 380.5 + 12.25) / 4
    EXPECT_DOUBLE_EQ(f.Grid->GetFooterValue(f.Spalte.A), 298.1875);
    // 298.1875 rounded to two places; the words of the footer format are carried over as they
    // stand.
    EXPECT_EQ(f.Grid->GetFooterText(f.Spalte.A), "Durchschnitt: 298,19");
    EXPECT_TRUE(f.Grid->GetFooter()->isVisible());
    EXPECT_EQ(Tabelle(f).rowSpan(0, f.Spalte.A), 2) << "400 and 400 drawn as one";
    EXPECT_EQ(Tabelle(f).rowSpan(2, f.Spalte.A), 1);
    f.Grid->DeleteRecord(1);
    // (400 + 380.5 + 12.25) / 3 = 264.25. With record 1 gone, 400 has no equal neighbour and the
    // span falls back to 1.
    EXPECT_EQ(f.Grid->GetFooterText(f.Spalte.A), "Durchschnitt: 264,25");
    EXPECT_EQ(Tabelle(f).rowSpan(0, f.Spalte.A), 1);
    f.Grid->Column(f.Spalte.Leerstand).Footer = TFooterKind::Sum;
    f.Grid->Column(f.Spalte.Erfuellt).Footer = TFooterKind::Count;
    // Tells the grid that column properties were changed directly through Column().
    f.Grid->ColumnsChanged();
    // 0 + 20 + 30. The column has no footer format of its own, so the sum shows in its display
    // format.
    EXPECT_EQ(f.Grid->GetFooterText(f.Spalte.Leerstand), "50 %");
    // Count counts the records left, not the boxes checked; only one of the three is.
    EXPECT_EQ(f.Grid->GetFooterValue(f.Spalte.Erfuellt), 3);
    f.Grid->SetDecimalSeparator('.');
    EXPECT_EQ(f.Grid->GetFooterText(f.Spalte.A), "Durchschnitt: 264.25");
}

TEST(BandedTableView, NumbersShowInTheirDisplayFormat)
{
    TestApp();
    TVariantenForm f;
    // The form is neither created nor shown here: records and their texts work without a window.
    const int r = f.Grid->AppendRecord();
    // In the formats a comma before the 0 asks for thousands points, a part after the semicolon
    // serves negative numbers, and \x80 is the euro sign in Windows-1252. -0.04 rounds to zero and
    // loses its sign. 7.005 has no exact binary form and lies just below, so it shows as 7,00.
    struct TFall {
        const char* Format;
        double Wert;
        const char* Text;
    } faelle[] = {
        {"0.00", 1234.5, "1234,50"},
        {"0.0000 \x80", 1.5, "1,5000 \x80"},
        {",0 \x80;-,0 \x80", 1234567.4, "1.234.567 \x80"},
        {",0 \x80;-,0 \x80", -1234.4, "-1.234 \x80"},
        {"0.0", -0.04, "0,0"},
        {"", 2.5, "2,5"},
        {"Durchschnitt: 0.00", 7.005, "Durchschnitt: 7,00"},
    };
    for (const TFall& fall : faelle) {
        f.Grid->Column(f.Spalte.A).DisplayFormat = fall.Format;
        f.Grid->SetNumber(r, f.Spalte.A, fall.Wert);
        EXPECT_EQ(f.Grid->GetDisplayText(r, f.Spalte.A), fall.Text) << fall.Format;
    }
    // Texts set into a number column are read with a comma or a point.
    f.Grid->SetText(r, f.Spalte.A, "1.234,5");
    // With both signs present the point only groups the thousands and the comma marks the
    // decimals.
    EXPECT_DOUBLE_EQ(f.Grid->GetNumber(r, f.Spalte.A), 1234.5);
    f.Grid->SetText(r, f.Spalte.A, "kein Wert");
    // A text that is no number empties the cell instead of leaving the 1234.5 from before.
    EXPECT_TRUE(f.Grid->IsEmpty(r, f.Spalte.A));
    f.Grid->SetDate(r, f.Spalte.Von, 2007, 2, 30);
    // 30 February is no day, so the cell is left empty rather than moved on to March.
    EXPECT_TRUE(f.Grid->IsEmpty(r, f.Spalte.Von));
    // Outside the grid nothing happens.
    f.Grid->SetText(5, f.Spalte.Name, "x");
    // The grid holds a single record, so record 5 does not exist: the write is ignored and reading
    // gives an empty text. A column out of range gives -1.
    EXPECT_EQ(f.Grid->GetDisplayText(5, f.Spalte.Name), "");
    EXPECT_EQ(f.Grid->GetIndex(r, 99), -1);
}

TEST(BandedTableView, AFormWithItsGridIsRenderedForAPersonToLookAt)
{
    TestApp();
    TVariantenForm f;
    f.Grid->SetHeaderColor(TColor(255, 244, 213));
    f.Grid->SetSelectionColor(TColor(192, 255, 192));
    f.Grid->SetColumnAutoWidth(true);
    f.Grid->SetRowAutoHeight(true);
    for (int c : {f.Spalte.Name, f.Spalte.Text}) {
        f.Grid->Column(c).HasColor = true;
        f.Grid->Column(c).Color = TColor(255, 255, 240);
    }
    Zeigen(f);
    f.Fuellen();
    // Set after Fuellen, which writes an empty text here. The line break is what makes the row
    // higher, given the automatic row height.
    f.Grid->SetText(1, f.Spalte.Text, "Dach mit 20 cm\nMineralwolle");
    f.Grid->SelectRecord(1);
    f.Grid->SortBy(f.Spalte.Von);
    ProcessPendingEvents();
    // Sorting has moved the records, so both heights are looked up through GetRowIndex.
    EXPECT_GT(Tabelle(f).rowHeight(f.Grid->GetRowIndex(1)), Tabelle(f).rowHeight(f.Grid->GetRowIndex(0)))
        << "the row of two lines is higher";
    EXPECT_TRUE(RenderToPng(f, BildDatei("owl_modalform_grid.png")));
    // Bands count from 0 in the order they were added, so 2 is the third, geometric one; hiding it
    // hides its columns, A among them.
    f.Grid->SetBandVisible(2, false);
    EXPECT_TRUE(Tabelle(f).isColumnHidden(f.Spalte.A));
    EXPECT_FALSE(Tabelle(f).isColumnHidden(f.Spalte.Name));
    EXPECT_TRUE(RenderToPng(f, BildDatei("owl_modalform_ohne_band.png")));
}

// The width a column needs for its title, and each option of a radio column for its label [pixels].
int Titelbreite(QTableView& t, const std::string& titel)
{
    return t.horizontalHeader()->fontMetrics().horizontalAdvance(QString::fromLatin1(titel.c_str())) +
           2 * t.style()->pixelMetric(QStyle::PM_HeaderMargin);
}

// The round indicator, the gap behind it and the label, as the style measures them.
int Optionsbreite(QTableView& t, const std::string& text)
{
    return t.style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) + t.style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing) +
           t.fontMetrics().horizontalAdvance(QString::fromLatin1(text.c_str()));
}

TEST(BandedTableView, SharedWidthsNeverCutATitleARadioLabelOrABandCaption)
{
    TestApp();
    TVariantenForm f;
    f.Grid->SetColumnAutoWidth(true);
    f.Grid->Column(f.Spalte.Leerstand).Caption = "Leerstand der Wohnungen";
    f.Grid->Column(f.Spalte.Dach).Items = {"nein", "teilweise", "ja"};
    f.Grid->Column(f.Spalte.Erfuellt).Width = 1; // its weight alone would leave it a few pixels
    Zeigen(f);
    f.Fuellen();
    QTableView& t = Tabelle(f);
    // Checks every visible column against its least width and returns the sum of the widths, which
    // the caller compares with the viewport. Pending events are handled first so that a resize has
    // taken effect.
    const auto pruefen = [&](const char* fall) {
        ProcessPendingEvents();
        int summe = 0;
        for (int c = 0; c < f.Grid->GetColumnCount(); ++c) {
            if (t.isColumnHidden(c)) continue;
            const TGridColumn& s = f.Grid->Column(c);
            EXPECT_GE(t.columnWidth(c), Titelbreite(t, s.Caption)) << fall << ": " << s.Caption;
            // A drop-down column has items as well but shows one at a time, so only radio columns
            // are checked for room for each option.
            for (const std::string& o : s.Items)
                if (s.Kind == TColumnKind::RadioGroup)
                    EXPECT_GE(t.columnWidth(c) / static_cast<int>(s.Items.size()), Optionsbreite(t, o)) << fall << ": " << o;
            summe += t.columnWidth(c);
        }
        return summe;
    };
    // Wide enough: the columns fill the grid exactly, none below its least width.
    QWidget* gitter = f.Grid->GetWidget();
    // The grid's widget is resized directly, without the form, to force each of the two cases.
    gitter->resize(1100, gitter->height());
    EXPECT_EQ(pruefen("wide"), t.viewport()->width());
    EXPECT_EQ(t.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Too narrow for every title: each keeps its least width and the grid scrolls.
    gitter->resize(300, gitter->height());
    EXPECT_GT(pruefen("narrow"), t.viewport()->width());
    EXPECT_EQ(t.horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    // A band's caption stands whole over its columns: the band of one narrow column widens it.
    f.Grid->SetColumnVisible(f.Spalte.Name, false);
    // With Name hidden, Von is the only column left in the band "Varianten", and a title of one
    // letter asks for next to no width; what keeps the column wide is the band's caption.
    f.Grid->SetColumnCaption(f.Spalte.Von, "v");
    ProcessPendingEvents();
    // The caption is drawn in the band header's font, which need not be that of the column titles.
    const QFontMetrics kopf(f.Grid->GetBandHeader()->font());
    EXPECT_GE(t.columnWidth(f.Spalte.Von), kopf.horizontalAdvance(QStringLiteral("Varianten")));
    EXPECT_TRUE(RenderToPng(f, BildDatei("owl_modalform_grid_schmal.png")));
}

TEST(ModalForm, ARadioGroupTellsTheUsersChoiceOnly)
{
    TestApp();
    TVariantenForm f;
    // This control is not among those the form's constructor wraps; the test adds its wrapper
    // before the form is created.
    auto* rg = new TRadioGroup(&f, 813);
    rg->SetItems({"Direkte Eingabe", "aus A_N: Ein- oder Zweifamilienhaus", "aus A_N: sonstiges Wohngeb\xE4ude"});
    rg->SetColumns(2);
    std::vector<int> geklickt;
    // The handler gets a plain TWindow; the cast holds because the name belongs to the radio group
    // made above.
    f.OnClick("RGWohnflaeche", [&](TWindow& w) { geklickt.push_back(static_cast<TRadioGroup&>(w).GetItemIndex()); },
              TForm::SkipWhileLoading);
    Zeigen(f);
    // The group lies on this page, which has to be the active one before its buttons can be
    // clicked.
    ASSERT_TRUE(f.Control<TPageControl>("PageControlVarianten")->SetActivePage(f.Control<TTabSheet>("TabSheetOptionen")));
    ProcessPendingEvents();
    EXPECT_EQ(rg->GetItemIndex(), -1);
    {
        TForm::TLoading laden(f);
        rg->SetItemIndex(1);
    }
    EXPECT_TRUE(geklickt.empty());
    // The handler was held back, yet the button itself must show the choice made in code.
    EXPECT_TRUE(static_cast<QAbstractButton*>(rg->GetItemWidget(1))->isChecked());
    // Filled column by column: the third item stands beside the first.
    EXPECT_EQ(rg->GetItemWidget(2)->y(), rg->GetItemWidget(0)->y());
    EXPECT_GT(rg->GetItemWidget(2)->x(), rg->GetItemWidget(0)->x());
    QTest::mouseClick(rg->GetItemWidget(2), Qt::LeftButton);
    EXPECT_EQ(geklickt, (std::vector<int>{2}));
    rg->SetItemIndex(7);
    // An index beyond the items clears the choice instead of keeping item 2.
    EXPECT_EQ(rg->GetItemIndex(), -1);
    EXPECT_FALSE(static_cast<QAbstractButton*>(rg->GetItemWidget(2))->isChecked());
    EXPECT_TRUE(RenderToPng(f, BildDatei("owl_modalform_optionen.png")));
}

namespace {

// A number cell opens its edit on the stored value (not the rounded figure it shows), Return
// on it unchanged keeps the value bit for bit, and figures typed in the form the cells show
// are read as shown.
TEST(BandedTableView, ANumberCellOpensOnTheStoredValueAndReadsWhatItShows)
{
    TestApp();
    TVariantenForm f;
    Zeigen(f);
    f.Fuellen();
    QWidget* fenster = f.GetWidget()->window();
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
    // Record 1 would otherwise be read-only and could be covered by a merged cell.
    f.Grid->Column(f.Spalte.A).ReadOnly = false;
    f.Grid->Column(f.Spalte.A).Merge = false;
    const double gespeichert = 1234.5678;
    const struct
    {
        // In the cases below a point before exactly three digits groups thousands, "1.400" being
        // 1400, while in "12.5" it marks the decimals.
        const char* Getippt; // nullptr: Return on the text the edit opened on
        double Wert;
    } faelle[] = {
        {nullptr, gespeichert}, {"1.400", 1400}, {"1.000,5", 1000.5}, {"12.5", 12.5}, {"0,625", 0.625}, {"-12,5", -12.5},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Getippt ? fall.Getippt : "untouched");
        // Every case ends by storing its result, so the starting value is set again each time.
        f.Grid->SetNumber(1, f.Spalte.A, gespeichert);
        Doppelklick(f, 1, f.Spalte.A);
        auto* zeile = Editor<QLineEdit>(f);
        ASSERT_NE(zeile, nullptr);
        // The cell itself shows 1234,57 in its format "0.00"; an editor opened on that figure
        // would lose two decimals on Return.
        EXPECT_EQ(zeile->text().toStdString(), "1234,5678");
        if (fall.Getippt) {
            zeile->selectAll();
            Tippen(zeile, QString::fromUtf8(fall.Getippt));
        }
        QTest::keyClick(zeile, Qt::Key_Return);
        ProcessPendingEvents();
        const double w = f.Grid->GetNumber(1, f.Spalte.A);
        // Compares the bytes, so even a difference in the last bit, from a detour through text,
        // would fail.
        EXPECT_EQ(std::memcmp(&w, &fall.Wert, sizeof w), 0) << w;
    }
}

} // namespace
