// A person at the keyboard and the mouse: a cell edited in place and taken over, discarded
// or refused by the host's validator; rows dragged between two lists of a chooser and onto
// a list of another window, refused over the list they came from.

#include "ControlsTestApp.h"

#include "controls/TTreeList.h"

#include "owl/TDialog.h"
#include "owl/TModalHandler.h"
#include "toolbelt/TDoubleValidator.h"
#include "win/MessageBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTreeView>

namespace {

// A QTreeView gets its mouse events through its viewport, so the mouse gestures below are aimed
// here. The cast holds only while the list's widget is a QTreeView, which the last test of this
// file checks.
QWidget* Flaeche(TTreeList& t) { return static_cast<QTreeView*>(t.GetWidget())->viewport(); }

// GetCellRect answers in the coordinates of the list's own widget, column heads included, while
// mouse events need viewport coordinates; mapFrom takes off the difference. A cell from left 100
// to right 150 is hit at x 125 before that shift.
QPoint Mitte(TTreeList& t, int zeile, int spalte)
{
    TRect r;
    EXPECT_TRUE(t.GetCellRect(zeile, spalte, r));
    return Flaeche(t)->mapFrom(t.GetWidget(), QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
}

// As a person double-clicks: press, release, the double click, release.
void Doppelklick(QWidget* w, const QPoint& p)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, p);
    QTest::mouseDClick(w, Qt::LeftButton, {}, p);
    QTest::mouseRelease(w, Qt::LeftButton, {}, p);
}

// The area-ranges dialog's way with its list: a double click lays an edit over the cell;
// the % column takes numbers from 0 to 100 only.
class TBereicheDialog : public TDialog {
public:
    TBereicheDialog() : TDialog(nullptr, 110) { Liste = new TTreeList(this, 108); }
    void SetupWindow() override
    {
        TDialog::SetupWindow();
        Liste->SetColumns({{100, TAusrichtung::Links, TAusrichtung::Links, "Bezeichnung"},
                           {50, TAusrichtung::Rechts, TAusrichtung::Rechts, "d [mm]"},
                           {60, TAusrichtung::Links, TAusrichtung::Links, "Gefachbereich"},
                           {-1, TAusrichtung::Rechts, TAusrichtung::Rechts, "%"}});
        Liste->SetRowHeaderTitle("Nr");
        const char* zeilen[][4] = {{"Gefach", "0.0", "ja", "90.00"}, {"Rippe", "0.0", "nein", "10.00"}};
        for (const auto& z : zeilen) {
            const int r = Liste->AddRow(z[0]);
            // Column 0 already has its text from AddRow, so the cells start at 1.
            for (int c = 1; c < 4; ++c) Liste->SetCellText(r, c, z[c]);
        }
        Liste->SelectRow(0);
    }
    // Reached by TLN_DBLCLK, whose click has made the cell current by then. The rectangle is asked
    // for twice: the first call leaves at once when there is no such cell, the second gives the
    // place after scrolling, as a rectangle from before it could lie somewhere else.
    void EvZelleBearbeiten()
    {
        Zeile = Liste->GetCurrentRow();
        Spalte = Liste->GetCurrentColumn();
        TRect r;
        if (!Liste->GetCellRect(Zeile, Spalte, r)) return;
        Liste->ScrollColumnIntoView(Spalte);
        Liste->ScrollRowIntoView(Zeile);
        if (!Liste->GetCellRect(Zeile, Spalte, r)) return;
        // The mode goes on together with the edit and off again in SchliessenEdit; the tests read
        // both to see whether an edit is under way.
        Liste->SetEditMode(true);
        // As a child of the list's widget the edit takes the cell's rectangle as it is, with no
        // mapping.
        Edit = new QLineEdit(Liste->GetWidget());
        Edit->setGeometry(r.left, r.top, r.Width(), r.Height());
        Edit->setText(QString::fromStdString(Liste->GetCellText(Zeile, Spalte)));
        // With the old text selected the first key replaces it: typing 45.5 over 10.00 gives 45.5,
        // not 10.0045.5.
        Edit->selectAll();
        // A child made after its parent was shown stays hidden until it is shown itself.
        Edit->show();
        Edit->setFocus();
    }
    void EvZelleAbbrechen()
    {
        if (!Edit) return;
        SchliessenEdit();
    }
    // Writes to the row and column noted when the edit was opened, so a click on another cell in
    // between cannot change the target. A refused value returns before the write and before
    // SchliessenEdit: the cell keeps its text, the edit and the edit mode stay.
    void EvZelleUebernehmen()
    {
        if (!Edit) return;
        const std::string text = Edit->text().toStdString();
        // Column 3 is the % column; the other columns take any text, so -12.5 in column 1 passes
        // while 150 here is refused.
        if (Spalte == 3 && !TDoubleValidator(0, 100).IsValid(text.c_str())) {
            MessageBox(GetHandle(), "Wert ist nicht im Bereich zwischen 0 und 100!", "Eingabe-Prüfung", MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
            Edit->setFocus();
            return;
        }
        Liste->SetCellText(Zeile, Spalte, text.c_str());
        SchliessenEdit();
    }
    // Enter may arrive as IDOK instead of TLN_EDITACCEPT. While an edit is open both end in
    // EvZelleUebernehmen, so the dialog does not close over an unfinished or refused value.
    void CmOk() override
    {
        if (Edit) return EvZelleUebernehmen();
        TDialog::CmOk();
    }
    void SchliessenEdit()
    {
        // Never deleted inside its own key event: Qt deletes it once the event is done.
        Edit->hide();
        Edit->deleteLater();
        // deleteLater leaves the object alive for a while, and the QPointer would stay set until
        // then. Clearing it now makes a second notification or an IDOK see at once that no edit is
        // open.
        Edit = nullptr;
        Liste->SetEditMode(false);
    }
    TTreeList* Liste;
    // Becomes null by itself if the edit goes down with the list's widget.
    QPointer<QLineEdit> Edit;
    // The cell under the edit, -1 until the first one is opened.
    int Zeile = -1, Spalte = -1;
    DECLARE_RESPONSE_TABLE(TBereicheDialog);
};

DEFINE_RESPONSE_TABLE1(TBereicheDialog, TDialog)
    EV_CHILD_NOTIFY(108, TLN_DBLCLK, EvZelleBearbeiten),
    EV_CHILD_NOTIFY(108, TLN_EDITCANCEL, EvZelleAbbrechen),
    EV_CHILD_NOTIFY(108, TLN_EDITACCEPT, EvZelleUebernehmen),
    EV_COMMAND(IDOK, CmOk),
END_RESPONSE_TABLE;

struct TEditFixture : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(Dialog.Create());
        Dialog.GetWidget()->show();
    }
    // Opens the edit over a cell of the list.
    QLineEdit* Oeffnen(int zeile, int spalte)
    {
        // Gives null when the dialog opened no edit, so the tests check the pointer before they
        // type.
        Doppelklick(Flaeche(*Dialog.Liste), Mitte(*Dialog.Liste, zeile, spalte));
        return Dialog.Edit.data();
    }
    // Members are built in this order and destroyed in reverse: the application has to exist
    // before the dialog, and the handler that answers message boxes outlives it.
    TControlsTestApp& App = TestApp();
    TModalHandler Antworten;
    TBereicheDialog Dialog;
};

TEST_F(TEditFixture, EnterTakesTheEditOverAndTheDialogStaysOpen)
{
    QLineEdit* edit = Oeffnen(1, 3);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(Dialog.Liste->IsEditMode());
    TRect zelle;
    ASSERT_TRUE(Dialog.Liste->GetCellRect(1, 3, zelle));
    EXPECT_EQ(edit->geometry(), QRect(zelle.left, zelle.top, zelle.Width(), zelle.Height())) << "the edit lies over the cell";
    EXPECT_EQ(edit->text(), "10.00");
    QTest::keyClicks(edit, "45.5");
    QTest::keyClick(edit, Qt::Key_Return);
    ProcessPendingEvents();
    EXPECT_EQ(Dialog.Liste->GetCellText(1, 3), "45.5");
    EXPECT_FALSE(Dialog.Edit);
    EXPECT_FALSE(Dialog.Liste->IsEditMode());
    EXPECT_TRUE(Dialog.IsWindow()) << "Enter while editing never closes the dialog";
}

TEST_F(TEditFixture, EscDiscardsTheEditAndLeavesTheDialogOpen)
{
    QLineEdit* edit = Oeffnen(0, 0);
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, "Staender");
    QTest::keyClick(edit, Qt::Key_Escape);
    ProcessPendingEvents();
    EXPECT_EQ(Dialog.Liste->GetCellText(0, 0), "Gefach");
    EXPECT_FALSE(Dialog.Edit);
    EXPECT_FALSE(Dialog.Liste->IsEditMode());
    EXPECT_TRUE(Dialog.IsWindow()) << "Esc in the edit is not the dialog's Cancel";
}

TEST_F(TEditFixture, AClickBesideTheEditTakesItOverWithoutMovingTheSelection)
{
    QLineEdit* edit = Oeffnen(1, 1);
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, "-12.5");
    // Row 1 became current with the double click. Had this click reached the list as an ordinary
    // one, row 0 would be current afterwards.
    QTest::mouseClick(Flaeche(*Dialog.Liste), Qt::LeftButton, {}, Mitte(*Dialog.Liste, 0, 0));
    ProcessPendingEvents();
    EXPECT_EQ(Dialog.Liste->GetCellText(1, 1), "-12.5");
    EXPECT_EQ(Dialog.Liste->GetCurrentRow(), 1) << "the click ended the edit and did nothing else";
    EXPECT_FALSE(Dialog.Liste->IsEditMode());
}

TEST_F(TEditFixture, AValueTheValidatorRefusesKeepsTheEditOpen)
{
    QLineEdit* edit = Oeffnen(0, 3);
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, "150");
    QTest::keyClick(edit, Qt::Key_Return);
    ProcessPendingEvents();
    ASSERT_EQ(Antworten.Shown().size(), 1u);
    EXPECT_EQ(Antworten.Shown()[0].Text, "Wert ist nicht im Bereich zwischen 0 und 100!");
    EXPECT_EQ(Dialog.Edit.data(), edit);
    EXPECT_TRUE(Dialog.Liste->IsEditMode());
    EXPECT_EQ(Dialog.Liste->GetCellText(0, 3), "90.00");
    QTest::keyClick(edit, Qt::Key_Escape);
    ProcessPendingEvents();
    EXPECT_FALSE(Dialog.Edit);
    EXPECT_EQ(Dialog.Liste->GetCellText(0, 3), "90.00");
}

// The component chooser's drag: from list 200 onto list 201 (or a list of another
// window); never back onto 200. The host marks the target row and chooses the cursor.
class TWahlDialog : public TDialog {
public:
    TWahlDialog() : TDialog(nullptr, 100)
    {
        Quelle = new TTreeList(this, 200);
        Auswahl = new TTreeList(this, 201);
    }
    void SetupWindow() override
    {
        TDialog::SetupWindow();
        for (TTreeList* t : {Quelle, Auswahl}) t->SetColumns({{-1, TAusrichtung::Links, TAusrichtung::Links, "Bauteile"}});
        Quelle->SetMultiSelect(true);
        Quelle->EnableDrag(true);
        for (const char* n : {"Außenwand", "Steildach", "Decke", "Kellerdecke"}) Quelle->AddRow(n);
        Auswahl->AddRow("Flachdach");
    }
    // Decides by window handle which list may take the rows. List 200 itself, a foreign window and
    // empty ground all give null, and null is what refuses a drop.
    TTreeList* Ziel(HWND fenster) const
    {
        if (fenster == Auswahl->GetHandle()) return Auswahl;
        if (Fremd && fenster == Fremd->GetHandle()) return Fremd;
        return nullptr;
    }
    // Serves the beginning of a drag and its moves alike, so a Bewegen during a drag leaves one
    // entry in Protokoll. What is set in Annehmen and Cursor shows in the pointer's shape.
    void EvZiehen()
    {
        Ablageinfo* a = Quelle->GetDropInfo();
        Protokoll.push_back(a->Fenster == Quelle->GetHandle() ? "über 200" : Ziel(a->Fenster) ? "über Ziel" : "draußen");
        // Logged first, then cancelled. The return matters: CancelMode leads to EvAbgebrochen,
        // which clears the mark, and going on from here would set ZielBaum and a mark again after
        // the drag is over.
        if (AbbrechenBeiZeile >= 0 && Quelle->GetSelectedRow() == AbbrechenBeiZeile) return Quelle->CancelMode();
        TTreeList* ziel = Ziel(a->Fenster);
        // Leaving one list for another or for empty ground takes the mark off the old one; moving
        // within the same list only moves it.
        if (ZielBaum && ZielBaum != ziel) ZielBaum->SetDropTarget(-1);
        ZielBaum = ziel;
        a->Annehmen = ziel != nullptr;
        a->Cursor = ziel ? 24101 : 24104;
        // Punkt is in screen coordinates, so the target list has to turn it into its own before it
        // looks up the row.
        if (ziel) ziel->SetDropTarget(ziel->RowAtPoint(ziel->ScreenToClient(a->Punkt)));
    }
    // Copies the names of the selected rows and leaves the source as it is. A drop on list 200 is
    // logged too but adds nothing, as Ziel gives null. The mark comes off in either case.
    void EvAblegen()
    {
        const Ablageinfo* a = Quelle->GetDropInfo();
        Protokoll.push_back("abgelegt");
        if (TTreeList* ziel = Ziel(a->Fenster))
            for (int r : Quelle->GetSelectedRows()) ziel->AddRow(Quelle->GetCellText(r, 0).c_str());
        EvZiehenAbbrechen();
    }
    void EvZiehenAbbrechen()
    {
        if (ZielBaum) ZielBaum->SetDropTarget(-1);
        ZielBaum = nullptr;
    }
    void EvAbgebrochen()
    {
        Protokoll.push_back("abgebrochen");
        EvZiehenAbbrechen();
    }
    TTreeList *Quelle, *Auswahl;
    TTreeList* Fremd = nullptr;
    // The list that carries the mark now, null when none does.
    TTreeList* ZielBaum = nullptr;
    // The row whose drag the host cancels; -1 lets every row go.
    int AbbrechenBeiZeile = -1;
    std::vector<std::string> Protokoll;
    DECLARE_RESPONSE_TABLE(TWahlDialog);
};

DEFINE_RESPONSE_TABLE1(TWahlDialog, TDialog)
    EV_CHILD_NOTIFY(200, TLN_DRAGBEGIN, EvZiehen),
    EV_CHILD_NOTIFY(200, TLN_DRAGMOVE, EvZiehen),
    EV_CHILD_NOTIFY(200, TLN_DROP, EvAblegen),
    EV_CHILD_NOTIFY(200, TLN_DRAGCANCEL, EvAbgebrochen),
END_RESPONSE_TABLE;

struct TZiehFixture : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(Dialog.Create());
        // The other window is 250 by 150 and sits in the corner, the dialog starts at 300, 200:
        // the two stay clear of each other.
        Dialog.GetWidget()->move(300, 200);
        Dialog.GetWidget()->show();
        // A list of another window, beside the dialog.
        Anderes.Attr.W = 250;
        Anderes.Attr.H = 150;
        Dialog.Fremd = new TTreeList(&Anderes, 300, "", 0, 0, 250, 150);
        ASSERT_TRUE(Anderes.Create());
        Anderes.GetWidget()->move(0, 0);
        Anderes.GetWidget()->show();
        Dialog.Fremd->AddRow("Raum 1");
        ProcessPendingEvents();
    }
    // The window system keeps sending the moves to the list the drag started in.
    void Bewegen(TTreeList& ueber, int zeile, Qt::KeyboardModifiers tasten = {}, QEvent::Type art = QEvent::MouseMove)
    {
        // Row -1 stands for a place inside the list but below its rows, 3 pixels above the
        // viewport's lower edge, which these short lists leave free.
        const QPoint global = Flaeche(ueber)->mapToGlobal(zeile >= 0 ? Mitte(ueber, zeile, 0) : QPoint(20, Flaeche(ueber)->height() - 3));
        QWidget* quelle = Flaeche(*Dialog.Quelle);
        // The local position is the source's even when it lies outside it; the global point tells
        // which window is beneath. A move names no button but holds the left one down, a release
        // names the left one and holds none, as Qt reports them.
        QMouseEvent e(art, quelle->mapFromGlobal(global), global, art == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      art == QEvent::MouseMove ? Qt::LeftButton : Qt::NoButton, tasten);
        QApplication::sendEvent(quelle, &e);
    }
    void Loslassen(TTreeList& ueber, int zeile, Qt::KeyboardModifiers tasten = {}) { Bewegen(ueber, zeile, tasten, QEvent::MouseButtonRelease); }
    void Druecken(int zeile, Qt::KeyboardModifiers tasten = {})
    {
        QTest::mousePress(Flaeche(*Dialog.Quelle), Qt::LeftButton, tasten, Mitte(*Dialog.Quelle, zeile, 0));
    }
    // The drag shows its pointer as the application's override cursor; the arrow stands for having
    // none.
    Qt::CursorShape Zeiger() const { return QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor; }
    std::vector<std::string> Texte(TTreeList& t)
    {
        std::vector<std::string> r;
        for (int i = 0; i < t.GetRowCount(); ++i) r.push_back(t.GetCellText(i, 0));
        return r;
    }
    TControlsTestApp& App = TestApp();
    TWahlDialog Dialog;
    TWindow Anderes{nullptr, "Raeume"};
};

TEST_F(TZiehFixture, SelectedRowsDroppedOnTheOtherListAreChosen)
{
    TTreeList& quelle = *Dialog.Quelle;
    QTest::mouseClick(Flaeche(quelle), Qt::LeftButton, {}, Mitte(quelle, 1, 0));
    QTest::mouseClick(Flaeche(quelle), Qt::LeftButton, Qt::ControlModifier, Mitte(quelle, 3, 0));
    // Pulling a selected row takes every selected row along.
    Druecken(3);
    EXPECT_EQ(quelle.GetSelectedRows(), (std::vector<int>{1, 3}));
    Bewegen(quelle, 2);
    ASSERT_NE(quelle.GetDropInfo(), nullptr);
    EXPECT_EQ(quelle.GetDropInfo()->Fenster, quelle.GetHandle());
    EXPECT_EQ(quelle.GetDropInfo()->Ziel, 2);
    EXPECT_FALSE(quelle.GetDropInfo()->Annehmen);
    EXPECT_EQ(Zeiger(), Qt::ForbiddenCursor) << "refused over the list it came from";
    Bewegen(*Dialog.Auswahl, 0);
    EXPECT_TRUE(quelle.GetDropInfo()->Annehmen);
    EXPECT_EQ(Dialog.Auswahl->GetDropTarget(), 0);
    EXPECT_EQ(Zeiger(), Qt::DragMoveCursor);
    Bewegen(*Dialog.Auswahl, 0, Qt::ControlModifier);
    EXPECT_TRUE(quelle.GetDropInfo()->Kopieren);
    EXPECT_EQ(Zeiger(), Qt::DragCopyCursor);
    Loslassen(*Dialog.Auswahl, 0);
    // Three moves give three entries and the release one; the release does not count as a further
    // move.
    EXPECT_EQ(Dialog.Protokoll, (std::vector<std::string>{"über 200", "über Ziel", "über Ziel", "abgelegt"}));
    EXPECT_EQ(Texte(*Dialog.Auswahl), (std::vector<std::string>{"Flachdach", "Steildach", "Kellerdecke"}));
    EXPECT_EQ(quelle.GetDropRow(), 0);
    EXPECT_EQ(Dialog.Auswahl->GetDropTarget(), -1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(quelle.GetSelectedRows(), (std::vector<int>{1, 3})) << "the drop leaves the source's selection";
}

TEST_F(TZiehFixture, ADropBackOnTheSourceOrBesideTheRowsChoosesNothing)
{
    TTreeList& quelle = *Dialog.Quelle;
    Druecken(0);
    Bewegen(*Dialog.Auswahl, 0);
    Loslassen(quelle, 2);
    // The drop itself arrives with row 2, but list 200 is no target, so nothing is added.
    EXPECT_EQ(Texte(*Dialog.Auswahl), (std::vector<std::string>{"Flachdach"}));
    EXPECT_EQ(quelle.GetDropRow(), 2);
    // Below the last row of the target list: the target is the list, but no row.
    Druecken(0);
    Bewegen(*Dialog.Auswahl, -1);
    EXPECT_EQ(quelle.GetDropInfo()->Ziel, -1);
    Loslassen(*Dialog.Auswahl, -1);
    EXPECT_EQ(quelle.GetDropRow(), -1);
}

TEST_F(TZiehFixture, RowsGoOntoAListOfAnotherWindow)
{
    TTreeList& quelle = *Dialog.Quelle;
    Druecken(2);
    Bewegen(*Dialog.Fremd, 0);
    EXPECT_EQ(quelle.GetDropInfo()->Fenster, Dialog.Fremd->GetHandle());
    EXPECT_EQ(Dialog.Fremd->GetDropTarget(), 0);
    Loslassen(*Dialog.Fremd, 0);
    EXPECT_EQ(Texte(*Dialog.Fremd), (std::vector<std::string>{"Raum 1", "Decke"}));
    EXPECT_EQ(Texte(*Dialog.Auswahl), (std::vector<std::string>{"Flachdach"}));
}

TEST_F(TZiehFixture, EscOrTheHostCancelsTheDrag)
{
    TTreeList& quelle = *Dialog.Quelle;
    Druecken(1);
    Bewegen(*Dialog.Auswahl, 0);
    QTest::keyClick(&static_cast<QTreeView&>(*quelle.GetWidget()), Qt::Key_Escape);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Dialog.Auswahl->GetDropTarget(), -1);
    Loslassen(*Dialog.Auswahl, 0);
    EXPECT_EQ(Dialog.Protokoll, (std::vector<std::string>{"über Ziel", "abgebrochen"})) << "no drop after a cancel";
    EXPECT_EQ(Texte(*Dialog.Auswahl), (std::vector<std::string>{"Flachdach"}));

    // WM_CANCELMODE ends a drag as Esc does.
    Dialog.Protokoll.clear();
    Druecken(1);
    Bewegen(*Dialog.Auswahl, 0);
    quelle.SendMessage(0x001F); // WM_CANCELMODE
    Loslassen(*Dialog.Auswahl, 0);
    EXPECT_EQ(Dialog.Protokoll, (std::vector<std::string>{"über Ziel", "abgebrochen"}));

    // A row the host will not let go is cancelled at the first step of its drag.
    Dialog.Protokoll.clear();
    Dialog.AbbrechenBeiZeile = 0;
    Druecken(0);
    Bewegen(*Dialog.Auswahl, 0);
    // The drag ended at the first move, so this move and the release leave no entry.
    Bewegen(*Dialog.Auswahl, 0);
    Loslassen(*Dialog.Auswahl, 0);
    EXPECT_EQ(Dialog.Protokoll, (std::vector<std::string>{"über Ziel", "abgebrochen"}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Texte(*Dialog.Auswahl), (std::vector<std::string>{"Flachdach"}));
}

TEST(TreeListVorlage, AListOfATemplateWithoutAWrapperIsATreeListToo)
{
    // No fixture here, so the application is made by hand before the dialog.
    TestApp();
    TDialog dialog(nullptr, 100);
    ASSERT_TRUE(dialog.Create());
    // This test constructs no TTreeList for id 201; the dialog made this one from its template.
    auto* liste = dynamic_cast<TTreeList*>(dialog.ChildWithId(201));
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->AddRow("Flachdach"), 0);
    EXPECT_TRUE(dynamic_cast<QTreeView*>(liste->GetWidget()));
}

} // namespace
