// The tree list against its recording stand-in: the same operations give the same rows on
// the screen; the user's gestures reach the parent's table with their codes; selection,
// column widths and the look of a filled tree.

#include "ControlsTestApp.h"

#include "controls/TTreeList.h"
#include "controls/TTreeListFake.h"

#include "owl/TModalHandler.h"
#include "win/Codepage1252.h"
#include "win/Profile.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTreeView>

#include <filesystem>
#include <functional>
#include <sstream>

namespace {

// A parent that records the notifications of its lists.
class TBaumFenster : public TWindow {
public:
    TBaumFenster() : TWindow(nullptr, "Baum")
    {
        Attr.W = 420;
        Attr.H = 260;
    }
    void EvCommand(UINT id, HWND control, UINT code) override
    {
        // One entry per notification as id:code, such as 120:5. Commands without a control window,
        // from a menu for instance, are left out.
        if (control) Meldungen.push_back(std::to_string(id) + ":" + std::to_string(code));
        // Calling an empty std::function throws, so the check is needed while no hook is set.
        if (Bei) Bei(code);
        TWindow::EvCommand(id, control, code);
    }
    std::vector<std::string> Meldungen;
    std::function<void(UINT)> Bei;
};

QTreeView& Ansicht(TTreeList& baum) { return *static_cast<QTreeView*>(baum.GetWidget()); }

// As a person double-clicks: press, release, the double click, release.
void Doppelklick(QWidget* w, const QPoint& p)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, p);
    QTest::mouseDClick(w, Qt::LeftButton, {}, p);
    QTest::mouseRelease(w, Qt::LeftButton, {}, p);
}

std::string Hex(const QColor& c)
{
    // Six hex digits and the end mark need seven characters; a QColor channel never exceeds 255,
    // so two digits each are enough.
    char t[8];
    std::snprintf(t, sizeof t, "%02X%02X%02X", c.red(), c.green(), c.blue());
    return t;
}
std::string Hex(const TColor& c) { return Hex(QColor(c.Red(), c.Green(), c.Blue())); }

// What the screen shows, row by row: level, open state of rows with rows below, the
// texts of all columns (row header first), colours, selection; then current and top row.
std::string Bild(TTreeList& baum)
{
    QTreeView& v = Ansicht(baum);
    const QAbstractItemModel& m = *v.model();
    // Qt puts off the layout of a tree; without forcing it here indexBelow and indexAt could
    // answer from before the last change.
    v.doItemsLayout();
    std::ostringstream s;
    const QColor grund = v.palette().color(QPalette::Base);
    for (QModelIndex i = m.index(0, 0); i.isValid(); i = v.indexBelow(i)) {
        int ebene = 0;
        for (QModelIndex p = i.parent(); p.isValid(); p = p.parent()) ++ebene;
        // Minus for an open row with rows below, plus for a closed one, a blank for a row with
        // none.
        s << ebene << (m.hasChildren(i) ? (v.isExpanded(i) ? "-" : "+") : " ");
        for (int c = 0; c < m.columnCount(); ++c) {
            const QModelIndex z = i.siblingAtColumn(c);
            const QVariant h = z.data(Qt::BackgroundRole), f = z.data(Qt::ForegroundRole);
            s << "|" << z.data().toString().toStdString() << " " << (h.isValid() ? Hex(h.value<QColor>()) : Hex(grund)) << "/"
              << (f.isValid() ? Hex(f.value<QColor>()) : "000000");
        }
        s << (v.selectionModel()->isSelected(i) ? " *" : "") << "\n";
    }
    // A point just inside the viewport's corner lies in the row shown at the top, whatever the
    // scroll position.
    const QModelIndex akt = v.currentIndex(), oben = v.indexAt(QPoint(1, 1));
    // With row headers the names are no longer in the model's first column; treePosition finds
    // them either way.
    s << "aktuell " << (akt.isValid() ? akt.siblingAtColumn(v.treePosition()).data().toString().toStdString() : "-");
    s << ", oben " << (oben.isValid() ? oben.siblingAtColumn(v.treePosition()).data().toString().toStdString() : "-");
    s << ", Ziel " << baum.GetDropTarget() << "\n";
    return s.str();
}

// Has to match the other Bild character for character, since the tests compare the two strings.
// Any change of format belongs in both.
std::string Bild(const TTreeListFake& f)
{
    std::ostringstream s;
    for (int r : f.VisibleRows()) {
        // In the flat row list a row has children exactly when the next row is deeper: levels 0,
        // 1, 1 make row 0 a parent and row 1 not.
        const bool kinder = r + 1 < f.GetRowCount() && f.GetRowLevel(r + 1) > f.GetRowLevel(r);
        s << f.GetRowLevel(r) << (kinder ? (f.IsRowOpen(r) ? "-" : "+") : " ");
        if (f.Kopfzeilen) s << "|" << f.GetRowHeader(r) << " " << Hex(f.Hintergrund) << "/000000";
        // Cases that set no columns still have one column of names, so at least one is written.
        for (int c = 0; c < std::max(f.GetColumnCount(), 1); ++c)
            s << "|" << f.GetCellText(r, c) << " " << Hex(f.GetCellBackground(r, c)) << "/" << Hex(f.GetCellTextColor(r, c));
        s << (f.Zeilen[r].Ausgewaehlt ? " *" : "") << "\n";
    }
    const int oben = f.GetTopRow();
    s << "aktuell " << (f.GetCurrentRow() >= 0 ? f.GetCellText(f.GetCurrentRow(), 0) : "-");
    s << ", oben " << (oben >= 0 ? f.GetCellText(oben, 0) : "-");
    s << ", Ziel " << f.GetDropTarget() << "\n";
    return s.str();
}

using TSchritte = std::function<void(TTreeListInterface&)>;

// Takes a plain function pointer, so the lambdas passed in must capture nothing.
void Zeilen(TTreeListInterface& b, int n, int ebeneJeZeile(int))
{
    for (int i = 0; i < n; ++i) b.AddRow(("Z" + std::to_string(i)).c_str(), ebeneJeZeile(i));
}

struct TFall {
    const char* Name;
    TSchritte Schritte;
};

// The cases list steps and no expected picture: a case passes when both sides show the same. The
// name becomes part of the test's name.
const TFall Faelle[] = {
    {"flat list with numbers and colours",
     [](TTreeListInterface& b) {
         b.SetColumns({{80, TAusrichtung::Links, TAusrichtung::Links, "Name"}, {-1, TAusrichtung::Rechts, TAusrichtung::Rechts, "Fläche"}});
         for (int i = 0; i < 3; ++i) b.SetCellText(b.AddRow(("Z" + std::to_string(i)).c_str()), 1, "12.50");
         b.SetCellTextColor(1, 1, TColor(0, 0, 255));
         // The red part is the low byte, so 0x7FFFFF is red FF, green FF, blue 7F and reads FFFF7F
         // in the picture.
         b.SetCellBackground(2, 0, TColor(0x7FFFFF));
         b.SetBackgroundColor(TColor(0xF0F0F0));
     }},
    {"levels, closed rows hide their branch",
     [](TTreeListInterface& b) {
         b.SetColumns({{120, TAusrichtung::Links, TAusrichtung::Links, "Hülle"}});
         // Z0 and Z4 are opened, Z1 stays closed: Z2 is absent from the picture and Z0, Z1, Z3,
         // Z4, Z5, Z6 remain.
         Zeilen(b, 7, [](int i) { return std::vector<int>{0, 1, 2, 1, 0, 1, 0}[static_cast<size_t>(i)]; });
         b.OpenRow(0, true);
         b.OpenRow(4, true);
     }},
    {"a row opened with its branch opens every row below it",
     [](TTreeListInterface& b) {
         Zeilen(b, 6, [](int i) { return std::vector<int>{0, 1, 2, 2, 1, 0}[static_cast<size_t>(i)]; });
         // Opens Z0 and Z1 in one call. Closing and reopening Z0 alone then brings up what became
         // of Z1 underneath.
         b.OpenRow(0, true, true);
         b.OpenRow(0, false);
         b.OpenRow(0, true);
     }},
    {"a level deeper than one below the row in front is cut",
     [](TTreeListInterface& b) {
         // Z2 asks for level 2 behind a row of level 0 and gets 1, Z3 asks for 5 and gets 2; later
         // Z1 asks for 3 behind Z0 and gets 1.
         Zeilen(b, 3, [](int i) { return i == 2 ? 2 : 0; });
         b.AddRow("Z3", 5);
         b.SetRowLevel(1, 3);
         b.OpenRow(0, true);
         b.OpenRow(1, true);
     }},
    {"a row inserted in front of a child takes the rows behind it",
     [](TTreeListInterface& b) {
         Zeilen(b, 4, [](int i) { return i == 0 ? 0 : 1; });
         b.OpenRow(0, true);
         // Neu lands between Z1 and Z2, and Z2 and Z3 then belong to it. After Vorne goes in at 0,
         // index 4 is Z2.
         b.InsertRow(2, "Neu");
         b.OpenRow(2, true);
         b.InsertRow(0, "Vorne");
         b.SelectRow(4);
     }},
    {"deleting a parent gives its rows to the row in front",
     [](TTreeListInterface& b) {
         // Deleting row 2 puts Z3 and Z4 under Z0 and moves every later index down by one, so the
         // second call, with 4, removes Z5. The selected Z4 ends at index 3.
         Zeilen(b, 6, [](int i) { return std::vector<int>{0, 1, 0, 1, 2, 0}[static_cast<size_t>(i)]; });
         for (int r : {0, 2, 3}) b.OpenRow(r, true);
         b.SelectRow(4);
         b.DeleteRow(2);
         b.DeleteRow(4);
     }},
    {"deleting the current row leaves none current",
     [](TTreeListInterface& b) {
         Zeilen(b, 3, [](int) { return 0; });
         b.SelectRow(1);
         b.DeleteRow(1);
     }},
    {"select, current and cleared selection in a single list",
     [](TTreeListInterface& b) {
         Zeilen(b, 5, [](int) { return 0; });
         b.SelectRow(1);
         b.SetCurrentRow(3);
         b.ClearSelection();
         b.SetRowSelected(0, true);
     }},
    {"a multi-selection list: current row moves alone",
     [](TTreeListInterface& b) {
         b.SetMultiSelect(true);
         Zeilen(b, 5, [](int) { return 0; });
         // Row 9 does not exist among the five and is passed over. What remains at the end is row
         // 0 selected and row 4 current.
         const int zeilen[] = {0, 2, 9};
         b.EintraegeAuswaehlen(zeilen, 3, true);
         b.SetCurrentRow(4);
         b.SetRowSelected(2, false);
     }},
    {"all rows selected and one left out",
     [](TTreeListInterface& b) {
         b.SetMultiSelect(true);
         Zeilen(b, 4, [](int) { return 0; });
         // A null list with the count -1 means every row; afterwards 0, 2 and 3 are left.
         b.EintraegeAuswaehlen(nullptr, -1, true);
         b.SetRowSelected(1, false);
     }},
    {"top row: beyond the end it stops at the last page",
     [](TTreeListInterface& b) {
         Zeilen(b, 40, [](int) { return 0; });
         b.SetTopRow(999);
     }},
    {"top row and scrolling a row into view",
     [](TTreeListInterface& b) {
         Zeilen(b, 40, [](int) { return 0; });
         // Row 2 then lies above the view and row 30 below it, so the list has to scroll both
         // ways.
         b.SetTopRow(5);
         b.ScrollRowIntoView(2);
         b.ScrollRowIntoView(30);
     }},
    {"a top row inside a closed row shows that row at the top",
     [](TTreeListInterface& b) {
         Zeilen(b, 40, [](int i) { return i % 10 == 0 ? 0 : 1; });
         b.OpenRow(0, true);
         b.OpenRow(20, true);
         // Z15 sits under Z10, which stays closed, so Z10 is the row expected at the top.
         b.SetTopRow(15);
     }},
    {"row headers with a title, drop-target mark",
     [](TTreeListInterface& b) {
         b.SetColumns({{100, TAusrichtung::Links, TAusrichtung::Links, "Baustoff"}, {40, TAusrichtung::Mitte, TAusrichtung::Mitte, "Dicke"}});
         Zeilen(b, 3, [](int) { return 0; });
         b.SetRowHeaderTitle("[ ? ]");
         // Row 1 gets no header; both sides have to show it empty.
         b.SetRowHeader(0, "Innen");
         b.SetRowHeader(2, "Summe");
         b.SetCellText(2, 1, "365");
         b.SetDropTarget(1);
     }},
};

class TreeListFallTest : public ::testing::TestWithParam<TFall> {};

TEST_P(TreeListFallTest, ListAndStandInShowTheSameRows)
{
    TestApp();
    TBaumFenster fenster;
    auto* baum = new TTreeList(&fenster, 120, "", 0, 0, 300, 200);
    ASSERT_TRUE(fenster.Create());
    fenster.GetWidget()->show();
    TTreeListFake fake;
    QTreeView& v = Ansicht(*baum);
    v.doItemsLayout();
    const int zeilenhoehe = v.fontMetrics().height() + 4;
    GetParam().Schritte(*baum);
    v.doItemsLayout();
    // The stand-in's page: as many rows as the view shows whole.
    if (v.model()->rowCount() > 0) fake.Seite = v.viewport()->height() / std::max(v.visualRect(v.model()->index(0, 0)).height(), 1);
    else fake.Seite = v.viewport()->height() / zeilenhoehe;
    GetParam().Schritte(fake);
    EXPECT_EQ(Bild(*baum), Bild(fake));
    // What the control reports back agrees as well.
    EXPECT_EQ(baum->GetSelectedRows(), fake.GetSelectedRows());
    EXPECT_EQ(baum->GetSelectedRow(), fake.GetSelectedRow());
    EXPECT_EQ(baum->GetCurrentRow(), fake.GetCurrentRow());
    EXPECT_EQ(baum->GetTopRow(), fake.GetTopRow());
    // Rows inside closed branches do not appear in the picture, so every row is compared here by
    // index.
    for (int r = 0; r < fake.GetRowCount(); ++r) {
        EXPECT_EQ(baum->GetRowLevel(r), fake.GetRowLevel(r)) << "row " << r;
        EXPECT_EQ(baum->IsRowOpen(r), fake.IsRowOpen(r)) << "row " << r;
        EXPECT_EQ(baum->GetCellText(r, 0), fake.GetCellText(r, 0)) << "row " << r;
    }
    EXPECT_TRUE(fenster.Meldungen.empty()) << "the program's changes notify nobody";
}

INSTANTIATE_TEST_SUITE_P(Faelle, TreeListFallTest, ::testing::ValuesIn(Faelle),
                         [](const auto& info) {
                             // GoogleTest takes letters, digits and underscores in these names:
                             // "top row: beyond" turns into top_row__beyond.
                             std::string n;
                             // isalnum is undefined for a negative char, hence the cast.
                             for (const char* p = info.param.Name; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return n;
                         });

// A list of rows at levels 0 and 1, the first open, shown in a window.
struct TGefuellt {
    TBaumFenster Fenster;
    TTreeList* Baum;
    TGefuellt()
    {
        TestApp();
        Baum = new TTreeList(&Fenster, 120, "", 0, 0, 400, 240);
        Baum->SetColumns({{150, TAusrichtung::Links, TAusrichtung::Links, "Gebäudehüllflächen"},
                          {80, TAusrichtung::Links, TAusrichtung::Links, "Kurzname"},
                          {-1, TAusrichtung::Rechts, TAusrichtung::Rechts, "Fläche [m²]"}});
        for (int i = 0; i < 6; ++i) {
            // Rows 0 and 3 are the parents, each with two rows below. Row 0 alone is opened, so
            // rows 0 to 3 show and 4 and 5 stay hidden until a test opens row 3.
            const int r = Baum->AddRow(("Z" + std::to_string(i)).c_str(), i % 3 == 0 ? 0 : 1);
            Baum->SetCellText(r, 2, "10.00");
        }
        Baum->OpenRow(0, true);
        Fenster.Create();
        Fenster.GetWidget()->show();
        // The tests ask for cell rectangles next, and those need a finished layout.
        Ansicht(*Baum).doItemsLayout();
    }
    QWidget* Flaeche() { return Ansicht(*Baum).viewport(); }
    QPoint Mitte(int zeile, int spalte)
    {
        TRect r;
        EXPECT_TRUE(Baum->GetCellRect(zeile, spalte, r));
        return Flaeche()->mapFrom(Baum->GetWidget(), QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    }
};

TEST(TreeList, GesturesReachTheParentWithTheirCodes)
{
    TGefuellt g;
    TTreeList& b = *g.Baum;
    const std::string id = "120:";
    // Compares the whole log in order, so an absent, extra or swapped notification fails. Expected
    // codes come without the id: 5 becomes 120:5. The list is taken by value because it is
    // rewritten here.
    const auto pruefen = [&](const char* geste, std::function<void()> tun, std::vector<std::string> erwartet) {
        g.Fenster.Meldungen.clear();
        tun();
        for (auto& e : erwartet) e = id + e;
        EXPECT_EQ(g.Fenster.Meldungen, erwartet) << geste;
    };
    pruefen("the focus", [&] {
        // Sent by hand, so the check does not hang on the window system giving the window the
        // focus.
        QFocusEvent e(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(&Ansicht(b), &e);
    }, {"3"});
    pruefen("a click on a cell selects its row", [&] { QTest::mouseClick(g.Flaeche(), Qt::LeftButton, {}, g.Mitte(1, 1)); }, {"5"});
    EXPECT_EQ(b.GetCurrentRow(), 1);
    EXPECT_EQ(b.GetCurrentColumn(), 1);
    pruefen("a second click on the same cell changes nothing", [&] { QTest::mouseClick(g.Flaeche(), Qt::LeftButton, {}, g.Mitte(1, 1)); }, {});
    // The first click moves the current row from 1 to 2 and reports 5; then the double click
    // reports 45.
    pruefen("a double click on a cell", [&] { Doppelklick(g.Flaeche(), g.Mitte(2, 2)); }, {"5", "45"});
    EXPECT_EQ(b.GetNotifyColumn(), 2);
    pruefen("Enter on the current row goes on to the window", [&] { QTest::keyClick(&Ansicht(b), Qt::Key_Return); }, {"36"});
    // Column 0 is 150 wide and column 1 is 80, so x 200 falls on the title of column 1.
    pruefen("a title", [&] { QTest::mouseClick(Ansicht(b).header()->viewport(), Qt::LeftButton, {}, QPoint(200, 5)); }, {"37"});
    EXPECT_EQ(b.GetNotifyColumn(), 1);

    // The open/close button asks the host and leaves the row as it is.
    TRect zelle;
    ASSERT_TRUE(b.GetCellRect(3, 0, zelle));
    // The cell's rectangle begins to the right of the button; half an indentation back from its
    // left edge is the button's middle.
    const QPoint knopf = g.Flaeche()->mapFrom(b.GetWidget(), QPoint(zelle.left - Ansicht(b).indentation() / 2, (zelle.top + zelle.bottom) / 2));
    // The click makes the row current first, then asks. Neither the list's own state nor the
    // view's may change until the host calls OpenRow.
    pruefen("the button of a closed row", [&] { QTest::mouseClick(g.Flaeche(), Qt::LeftButton, {}, knopf); }, {"5", "33"});
    EXPECT_EQ(b.GetCurrentRow(), 3);
    EXPECT_FALSE(b.IsRowOpen(3));
    EXPECT_FALSE(Ansicht(b).isExpanded(Ansicht(b).currentIndex().siblingAtColumn(0)));
    pruefen("plus on a closed row", [&] { QTest::keyClick(&Ansicht(b), Qt::Key_Plus); }, {"43"});
    pruefen("minus on a closed row", [&] { QTest::keyClick(&Ansicht(b), Qt::Key_Minus); }, {});
    // By default a QTreeView expands the whole branch on this key; here nothing may open without
    // the host.
    pruefen("the asterisk opens nothing", [&] { QTest::keyClick(&Ansicht(b), Qt::Key_Asterisk); }, {});
    pruefen("right on a closed row", [&] { QTest::keyClick(&Ansicht(b), Qt::Key_Right); }, {"43"});
    EXPECT_FALSE(b.IsRowOpen(3));
    b.OpenRow(3, true); // the host answers
    // The host does not answer this time, so row 3 stays open; the next step down reaches row 4
    // only because of that.
    pruefen("left on an open row", [&] { QTest::keyClick(&Ansicht(b), Qt::Key_Left); }, {"43"});
    pruefen("down moves the current row", [&] { QTest::keyClick(&Ansicht(b), Qt::Key_Down); }, {"5"});
    EXPECT_EQ(b.GetCurrentRow(), 4);
    // The current row was 4, so the first click reports 5 before 33. The second one comes as a
    // code of its own, and the row still stands open.
    pruefen("a double click on the button", [&] { Doppelklick(g.Flaeche(), knopf); }, {"5", "33", "44"});
    EXPECT_TRUE(b.IsRowOpen(3));
    pruefen("the right button", [&] {
        // The two origins of a context menu have codes of their own, 75 for the mouse and 74 for
        // the keyboard.
        QContextMenuEvent e(QContextMenuEvent::Mouse, g.Mitte(1, 0), g.Flaeche()->mapToGlobal(g.Mitte(1, 0)));
        QApplication::sendEvent(g.Flaeche(), &e);
    }, {"75"});
    pruefen("the context-menu key", [&] {
        QContextMenuEvent e(QContextMenuEvent::Keyboard, QPoint(1, 1), g.Flaeche()->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(g.Flaeche(), &e);
    }, {"74"});
}

TEST(TreeList, MultiSelectionFollowsCtrlAndShiftClicks)
{
    TGefuellt g;
    TTreeList& b = *g.Baum;
    b.SetMultiSelect(true);
    // Without this, rows 4 and 5 would be hidden and could not be clicked.
    b.OpenRow(3, true);
    g.Fenster.Meldungen.clear();
    QTest::mouseClick(g.Flaeche(), Qt::LeftButton, {}, g.Mitte(1, 0));
    QTest::mouseClick(g.Flaeche(), Qt::LeftButton, Qt::ShiftModifier, g.Mitte(4, 0));
    EXPECT_EQ(b.GetSelectedRows(), (std::vector<int>{1, 2, 3, 4}));
    // Ctrl turns one row round: 3 was selected and drops out, 5 was not and comes in below.
    QTest::mouseClick(g.Flaeche(), Qt::LeftButton, Qt::ControlModifier, g.Mitte(3, 0));
    EXPECT_EQ(b.GetSelectedRows(), (std::vector<int>{1, 2, 4}));
    QTest::mouseClick(g.Flaeche(), Qt::LeftButton, Qt::ControlModifier, g.Mitte(5, 0));
    EXPECT_EQ(b.GetSelectedRows(), (std::vector<int>{1, 2, 4, 5}));
    EXPECT_EQ(b.GetSelectedCount(), 4);
    EXPECT_EQ(b.GetCurrentRow(), 5);
    EXPECT_EQ(g.Fenster.Meldungen, std::vector<std::string>(4, "120:5")) << "one notification per click";
    // Deselecting listed rows counts those that exist; a row inside a closed row can be selected.
    const int zeilen[] = {2, 5, 17};
    EXPECT_EQ(b.EintraegeAuswaehlen(zeilen, 3, false), 2);
    EXPECT_EQ(b.GetSelectedRows(), (std::vector<int>{1, 4}));
    b.OpenRow(0, false);
    EXPECT_EQ(b.SetRowSelected(2, true), 2);
    EXPECT_EQ(b.GetSelectedRows(), (std::vector<int>{1, 2, 4}));
    // Counts the rows addressed, six, though just three of them were selected.
    EXPECT_EQ(b.EintraegeAuswaehlen(nullptr, -1, false), 6);
    EXPECT_EQ(b.GetSelectedCount(), 0);
}

TEST(TreeList, ColumnWidthsComeBackAsTheUserLeftThem)
{
    const std::filesystem::path ini = std::filesystem::temp_directory_path() / "treelist_spalten.ini";
    // A file left behind by an earlier run could otherwise supply the widths.
    std::filesystem::remove(ini);
    {
        TGefuellt g;
        TTreeList& b = *g.Baum;
        QHeaderView& kopf = *Ansicht(b).header();
        EXPECT_EQ(kopf.sectionSize(0), 150);
        kopf.resizeSection(1, 113); // what dragging the title's edge does
        EXPECT_EQ(b.GetColumnWidth(0), 150);
        EXPECT_EQ(b.GetColumnWidth(1), 113);
        EXPECT_EQ(b.GetColumnWidth(2), -1) << "the column that takes the rest stays so";
        // There is no column 3; the answer is the same -1.
        EXPECT_EQ(b.GetColumnWidth(3), -1);
        // The settings keep the first two widths, as the libraries' CanClose writes them.
        const std::string wert = std::to_string(b.GetColumns()[0].Breite) + "," + std::to_string(b.GetColumns()[1].Breite);
        WritePrivateProfileString("Einstellungen", "BauteilWahlWindowSp", wert.c_str(), ini.string().c_str());
    }
    char text[64];
    GetPrivateProfileString("Einstellungen", "BauteilWahlWindowSp", "0,0", text, sizeof text, ini.string().c_str());
    EXPECT_STREQ(text, "150,113");
    // A new list starts with 150 and 80 again, so 113 in column 1 can come only from the stored
    // text.
    TGefuellt g;
    TTreeList& b = *g.Baum;
    int a = 0, c = 0;
    ASSERT_EQ(std::sscanf(text, "%d,%d", &a, &c), 2);
    b.SetColumnWidth(0, a);
    b.SetColumnWidth(1, c);
    QHeaderView& kopf = *Ansicht(b).header();
    EXPECT_EQ(kopf.sectionSize(0), 150);
    EXPECT_EQ(kopf.sectionSize(1), 113);
    // 263 is 150 plus 113.
    EXPECT_EQ(kopf.sectionSize(2), Ansicht(b).viewport()->width() - 263) << "the last column fills the rest";
    std::filesystem::remove(ini);
}

// A stored width too narrow for a name, of a row under a closed parent too, widens to it;
// a column wider than its texts stays as the user left it.
TEST(TreeList, ColumnsWidenToEveryRowsTextAndNeverNarrow)
{
    TGefuellt g;
    TTreeList& b = *g.Baum;
    QTreeView& v = Ansicht(b);
    // 40 is too narrow for the text below, 300 wider than anything in column 1, so the one call
    // has to widen the first and leave the second.
    b.SetColumnWidth(0, 40);
    b.SetColumnWidth(1, 300);
    const char* lang = "Fassade Nord-Nordost mit Glasvorbau";
    b.SetCellText(4, 0, lang); // level 1 under row 3, which is closed
    ASSERT_FALSE(b.IsRowOpen(3));
    b.WidenColumnsToContents();
    const int einzug = 2 * v.indentation(); // the decoration's room and one level
    EXPECT_GE(b.GetColumnWidth(0), v.fontMetrics().horizontalAdvance(QString::fromUtf8(lang)) + einzug);
    EXPECT_EQ(v.header()->sectionSize(0), b.GetColumnWidth(0));
    EXPECT_EQ(b.GetColumnWidth(1), 300);
    // Widening leaves the column that takes the rest as it is.
    EXPECT_EQ(b.GetColumnWidth(2), -1);
}

// Rows off the screen are not laid out to be measured: their widths are bounds from the
// characters' advances. No text may come out cut (kerned pairs, umlauts, a picture beside it,
// a row under a closed parent), and the bound stays within a few pixels of the widest text.
TEST(TreeList, ColumnsOfRowsOffTheScreenFitEveryTextByTheirBound)
{
    TGefuellt g;
    TTreeList& b = *g.Baum;
    QTreeView& v = Ansicht(b);
    QPixmap bild(16, 16);
    bild.fill(Qt::red);
    b.SetImages({bild});
    const char* texte[] = {"AVAVAVAV Wandtyp", "Tätigkeit Außenwand Süd", "WWWWWWWWWWWWWW", "iiiiiiiiiiiiiiiiiiiiiiii",
                           "Fußboden über Keller (ungedämmt)", "T.Y.P.E. 1/2\"", "Yo-Yo Te Ta LT"};
    for (int i = 0; i < 300; ++i) {
        const int r = b.AddRow(("Zeile " + std::to_string(i)).c_str(), i % 4 == 0 ? 0 : 1);
        // The widest texts lie far below the rows on the screen.
        const std::string zusatz = i < 250 ? "" : " " + std::string(static_cast<size_t>(i - 249) / 10, 'A') + "V";
        // The last 50 rows carry an addition, a V for row 250 up to five A and a V for row 299;
        // measuring the visible rows alone would not see it. The control takes code page 1252,
        // while the literals here are UTF-8.
        b.SetCellText(r, 0, Utf8ToCp1252(texte[i % 7] + zusatz).c_str());
        b.SetCellText(r, 1, Utf8ToCp1252(texte[(i + 3) % 7] + zusatz).c_str());
        if (i % 2) b.SetCellImage(r, 1, 0);
    }
    b.SetColumnWidth(0, 10);
    b.SetColumnWidth(1, 10);
    b.WidenColumnsToContents();
    // Every row in the tree's order with its depth, and the delegate's own measure of its cells.
    const int einzug = v.indentation();
    std::vector<int> breitester(2, 0);
    int zeilen = 0;
    // Walks the model rather than the view, because closed branches count too and the view would
    // pass over them. The lambda calls itself, which needs the named std::function.
    std::function<void(const QModelIndex&, int)> besuchen = [&](const QModelIndex& eltern, int ebene) {
        for (int k = 0; k < v.model()->rowCount(eltern); ++k) {
            const QModelIndex i = v.model()->index(k, 0, eltern);
            ++zeilen;
            for (int c = 0; c < 2; ++c) {
                // Column 0 loses room to the indentation, one step for the button and one more per
                // level: a row on level 1 needs its text plus two.
                const int noetig = v.sizeHintForIndex(i.siblingAtColumn(c)).width() + (c == 0 ? einzug * (ebene + 1) : 0);
                breitester[static_cast<size_t>(c)] = std::max(breitester[static_cast<size_t>(c)], noetig);
                EXPECT_GE(b.GetColumnWidth(c), noetig) << i.data().toString().toStdString() << ", column " << c;
            }
            besuchen(i, ebene + 1);
        }
    };
    besuchen(QModelIndex(), 0);
    // Six rows from TGefuellt and the 300 added.
    EXPECT_EQ(zeilen, 306);
    // The other side of the bound: at most 4 pixels more than the widest cell needs.
    EXPECT_LE(b.GetColumnWidth(0), breitester[0] + 4);
    EXPECT_LE(b.GetColumnWidth(1), breitester[1] + 4);
}

// The widths measured once are kept for the cells that did not change: a text that grows, a
// picture given to a cell, a larger font and a longer title each widen the column again.
TEST(TreeList, ColumnsWidenAgainToAGrownTextPictureFontOrTitle)
{
    TGefuellt g;
    TTreeList& b = *g.Baum;
    QTreeView& v = Ansicht(b);
    b.SetColumnWidth(1, 10);
    b.SetCellText(2, 1, "kurz");
    b.WidenColumnsToContents();
    const int kurz = b.GetColumnWidth(1);
    EXPECT_GE(kurz, v.fontMetrics().horizontalAdvance(QStringLiteral("kurz")));
    const QString lang = QStringLiteral("Außenwand gegen Erdreich, Keller");
    b.SetCellText(2, 1, Utf8ToCp1252(lang.toStdString()).c_str());
    b.WidenColumnsToContents();
    const int langBreite = b.GetColumnWidth(1);
    EXPECT_GE(langBreite, v.fontMetrics().horizontalAdvance(lang));
    QPixmap bild(24, 16);
    bild.fill(Qt::red);
    b.SetImages({bild, bild, bild});
    ASSERT_TRUE(b.SetCellImage(2, 1, 0));
    b.WidenColumnsToContents();
    const int mitBild = b.GetColumnWidth(1);
    // The text is unchanged, so only the picture can have widened the column, by at least its 24
    // pixels.
    EXPECT_GE(mitBild, langBreite + 24);
    b.SetFont(TFont("Arial", -30));
    b.WidenColumnsToContents();
    // Measured anew from the view's font, as the widths taken before belong to the smaller one.
    EXPECT_GE(b.GetColumnWidth(1), QFontMetrics(v.font()).horizontalAdvance(lang) + 24);
    EXPECT_GT(b.GetColumnWidth(1), mitBild);
    ASSERT_TRUE(b.SetColumnTitle(1, "Kurzname des Bauteils nach der Liste der Bauteilaufbauten im Projekt"));
    b.WidenColumnsToContents();
    EXPECT_GE(b.GetColumnWidth(1), v.header()->sectionSizeHint(1)) << "a longer title widens its column too";
}

// The heads' height, which the view asks for whenever it places them, follows their font and
// their titles as Qt's own header works it out, and the widths set to columns leave it alone.
TEST(TreeList, TheHeadsHeightFollowsTheirFontAndTitles)
{
    TGefuellt g;
    TTreeList& b = *g.Baum;
    QTreeView& v = Ansicht(b);
    QHeaderView& kopf = *v.header();
    // Qt's own measure of the same heads, in the same font.
    const auto frisch = [&] {
        // A new header on the same model has nothing remembered, so its answer follows the font
        // and titles of this moment.
        QHeaderView mass(Qt::Horizontal);
        mass.setModel(v.model());
        mass.setFont(kopf.font());
        return mass.sizeHint().height();
    };
    const int vorher = kopf.sizeHint().height();
    EXPECT_EQ(vorher, frisch());
    b.SetColumnWidth(0, 90);
    b.SetColumnWidth(1, 200);
    EXPECT_EQ(kopf.sizeHint().height(), vorher);
    b.SetSecondFont(TFont("Arial", -30));
    const int gross = kopf.sizeHint().height();
    EXPECT_GT(gross, vorher);
    EXPECT_EQ(gross, frisch());
    ASSERT_TRUE(b.SetColumnTitle(1, "Kurzname\nzweite Zeile"));
    EXPECT_GT(kopf.sizeHint().height(), gross);
    EXPECT_EQ(kopf.sizeHint().height(), frisch());
    // Lets pending layout work run before the viewport's place is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(v.viewport()->geometry().top(), kopf.sizeHint().height() + v.frameWidth()) << "the rows start below the heads";
}

TEST(TreeList, RowsGivenBeforeTheWindowExistsAreShown)
{
    TestApp();
    TBaumFenster fenster;
    auto* baum = new TTreeList(&fenster, 120, "", 0, 0, 300, 200);
    TTreeListFake fake;
    // Both are cast to the interface since a braced list needs one type.
    for (TTreeListInterface* b : {static_cast<TTreeListInterface*>(baum), static_cast<TTreeListInterface*>(&fake)}) {
        b->SetColumns({{100, TAusrichtung::Links, TAusrichtung::Links, "A"}});
        b->AddRow("Z0");
        b->AddRow("Z1", 1);
        b->OpenRow(0, true);
        b->SelectRow(1);
    }
    ASSERT_TRUE(fenster.Create());
    fenster.GetWidget()->show();
    // Any page larger than the two rows will do, as nothing scrolls.
    fake.Seite = 10;
    EXPECT_EQ(Bild(*baum), Bild(fake));
    // After its window is gone the object still answers, from its rows.
    baum->Destroy();
    EXPECT_EQ(baum->GetRowCount(), 2);
    EXPECT_EQ(baum->GetCellText(1, 0), "Z1");
    TRect r;
    // A rectangle needs a widget to lie in.
    EXPECT_FALSE(baum->GetCellRect(0, 0, r));
}

// A person looks at this picture: a tree with levels, images, coloured cells, a marked
// row, a selected row and a drop target; and a table with row headers.
TEST(TreeList, LooksAsATreeAndAsATable)
{
    TestApp();
    TBaumFenster fenster;
    fenster.Attr.W = 460;
    fenster.Attr.H = 420;
    auto* baum = new TTreeList(&fenster, 120, "", 0, 0, 460, 210);
    auto* tabelle = new TTreeList(&fenster, 603, "", 0, 210, 460, 210);
    ASSERT_TRUE(fenster.Create());
    TFont schrift("MS Sans Serif", -11);
    TFont fett("MS Sans Serif", -11, 0, 0, 0, FW_BOLD);
    baum->SetFont(schrift);
    baum->SetSecondFont(fett);
    baum->SetColumns({{190, TAusrichtung::Links, TAusrichtung::Links, Utf8ToCp1252("Gebäudehüllflächen")},
                      {70, TAusrichtung::Links, TAusrichtung::Links, "Kurzname"},
                      {90, TAusrichtung::Links, TAusrichtung::Links, "Typ"},
                      {-1, TAusrichtung::Rechts, TAusrichtung::Rechts, Utf8ToCp1252("Fläche [m²]")}});
    std::vector<QPixmap> bilder;
    for (const QColor& c : {QColor(200, 150, 40), QColor(240, 200, 80), QColor(120, 160, 200)}) {
        QPixmap p(12, 12);
        p.fill(Qt::transparent);
        QPainter m(&p);
        m.setBrush(c);
        m.setPen(c.darker());
        m.drawRect(1, 1, 10, 10);
        bilder.push_back(p);
    }
    baum->SetImages(bilder);
    const char* zeilen[][5] = {{"0", "Nordfassade", "", "Fassade", "86.40"},       {"1", "Außenwand Nord", "AW-N", "Außenwand", "61.20"},
                               {"2", "Fenster Küche", "F1", "Fenster", "2.25"},    {"1", "Haustür", "HT", "Außentür", "(2.40)"},
                               {"0", "Bodenplatte", "", "Bodenplatte auf Erdreich", "-4.00"}, {"1", "Kellerdecke", "KD", "Kellerdecke", "92.00"},
                               {"0", "Dach", "", "Fassade", "110.00"},          {"1", "Steildach", "SD", "Steildach", "110.00"}};
    // The first text of each line is the level as a digit, so the text of cell c is found at c +
    // 1.
    for (const auto& z : zeilen) {
        const int r = baum->AddRow(Utf8ToCp1252(z[1]).c_str(), z[0][0] - '0');
        for (int c = 1; c < 4; ++c) baum->SetCellText(r, c, Utf8ToCp1252(z[c + 1]).c_str());
        if (z[0][0] == '0')
            for (int c = 0; c < 4; ++c) baum->SetCellBackground(r, c, TColor(0x7FFFFF));
    }
    baum->SetCellTextColor(4, 3, TColor(0x0000FF));
    for (int c = 0; c < 4; ++c) {
        // 0x808000 has its red in the low byte, 00, then green 80 and blue 80: the blue-green
        // looked for in the picture below.
        baum->SetCellBackground(3, c, TColor(0x808000));
        baum->SetCellTextColor(3, c, TColor(0xFFFFFF));
    }
    // Row 6 stays closed, so Steildach is in the tree but not in the picture.
    for (int r : {0, 1, 4}) baum->OpenRow(r, true);
    baum->SelectRow(5);
    baum->SetDropTarget(2);

    tabelle->SetFont(schrift);
    tabelle->SetSecondFont(fett);
    tabelle->SetColumns({{120, TAusrichtung::Links, TAusrichtung::Links, "Baustoff"}, {45, TAusrichtung::Mitte, TAusrichtung::Mitte, "Dicke"},
                         {45, TAusrichtung::Mitte, TAusrichtung::Mitte, "lambda"}, {-1, TAusrichtung::Mitte, TAusrichtung::Mitte, "R"}});
    tabelle->SetRowHeaderTitle("[ ? ]");
    const char* schichten[][5] = {{"Innen", "Wärmeübergangswiderstand", "", "", "0.130"}, {"", "Kalkgipsputz", "15", "0.700", "0.021"},
                                  {"", "Mauerwerk", "365", "0.160", "2.281"},             {"Außen", "Wärmeübergangswiderstand", "", "", "0.040"},
                                  {"Summe", "", "380", "-", "2.472"}};
    for (const auto& z : schichten) {
        const int r = tabelle->AddRow(Utf8ToCp1252(z[1]).c_str());
        tabelle->SetRowHeader(r, Utf8ToCp1252(z[0]).c_str());
        for (int c = 1; c < 4; ++c) tabelle->SetCellText(r, c, z[c + 1]);
    }
    for (int c = 0; c < 4; ++c) tabelle->SetCellBackground(4, c, TColor(255, 255, 127));
    tabelle->SetCellTextColor(1, 2, TColor(192, 192, 192));
    fenster.GetWidget()->show();
    ProcessPendingEvents();
    const std::string datei = BildDatei("treelist.png");
    ASSERT_TRUE(RenderToPng(fenster, datei));
    const QImage bild(QString::fromStdString(datei));
    ASSERT_FALSE(bild.isNull());
    // The yellow of the facade rows and the blue-green of the marked row are on the screen.
    const auto farbeIn = [&](TTreeList& t, int zeile, int spalte) {
        TRect r;
        EXPECT_TRUE(t.GetCellRect(zeile, spalte, r));
        // The point lies 3 pixels in from the cell's right edge, beside the text, so it gives the
        // background colour.
        const QPoint p = t.GetWidget()->mapTo(fenster.GetWidget(), QPoint(r.right - 3, (r.top + r.bottom) / 2));
        // On a scaled screen the picture has more pixels than the window has units; the mask drops
        // the alpha byte.
        return bild.pixelColor(p * bild.devicePixelRatio()).rgb() & 0xFFFFFF;
    };
    // The rows probed are neither selected nor the drop target, whose marking could cover the
    // cell's own colour.
    EXPECT_EQ(farbeIn(*baum, 0, 2), QColor(0xFF, 0xFF, 0x7F).rgb() & 0xFFFFFF);
    EXPECT_EQ(farbeIn(*baum, 3, 1), QColor(0x00, 0x80, 0x80).rgb() & 0xFFFFFF);
    EXPECT_EQ(farbeIn(*tabelle, 4, 2), QColor(255, 255, 127).rgb() & 0xFFFFFF);
}

// Cells changed in several rows and columns, a background and the selection moved: what
// the screen holds after the partial repaint is what a full repaint paints.
TEST(TreeList, APartialRepaintShowsWhatAFullRepaintShows)
{
    TestApp();
    TBaumFenster fenster;
    auto* tabelle = new TTreeList(&fenster, 603, "", 0, 0, 420, 260);
    ASSERT_TRUE(fenster.Create());
    tabelle->SetColumns({{110, TAusrichtung::Links, TAusrichtung::Links, "Baustoff"},
                         {60, TAusrichtung::Rechts, TAusrichtung::Rechts, "Dicke"},
                         {60, TAusrichtung::Rechts, TAusrichtung::Rechts, "lambda"},
                         {60, TAusrichtung::Rechts, TAusrichtung::Rechts, "R"},
                         {-1, TAusrichtung::Rechts, TAusrichtung::Rechts, "s_d"}});
    tabelle->SetRowHeaderTitle("[ ? ]");
    for (int r = 0; r < 9; ++r) {
        tabelle->AddRow(("Schicht " + std::to_string(r)).c_str());
        for (int c = 1; c < 5; ++c) tabelle->SetCellText(r, c, std::to_string(100 * r + c).c_str());
    }
    for (int c = 0; c < 5; ++c) tabelle->SetCellBackground(8, c, TColor(255, 255, 127));
    tabelle->SelectRow(2);
    QWidget* w = fenster.GetWidget();
    w->show();
    ProcessPendingEvents();
    // Reads what is already on the screen. Having the widgets render themselves would paint
    // everything anew and hide a cell that was passed over.
    const auto bildschirm = [w] { return QGuiApplication::primaryScreen()->grabWindow(w->winId()).toImage(); };

    // Changes far apart in rows and columns, with untouched cells between them, so that the
    // regions to repaint do not form one block.
    tabelle->SetCellText(2, 1, "170");
    tabelle->SetCellText(2, 3, "4.250");
    tabelle->SetCellText(8, 1, "1700");
    tabelle->SetCellText(8, 4, "12.5");
    tabelle->SetCellBackground(5, 2, TColor(192, 192, 192));
    tabelle->SelectRow(7);
    ProcessPendingEvents();
    // Taken before the full repaint; the order is what makes the comparison mean anything.
    const QImage teilweise = bildschirm();
    // Marks the whole viewport as outdated, so the next events paint every cell on it.
    Ansicht(*tabelle).viewport()->update();
    ProcessPendingEvents();
    EXPECT_EQ(teilweise, bildschirm());
}

} // namespace
