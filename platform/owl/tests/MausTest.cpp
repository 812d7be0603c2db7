// The mouse, the wheel, popup and context menus, capture, cursors, tool tips and the
// clipboard, driven by Qt's events as a person's hand would give them.
#include "OwlTestApp.h"

#include "owl/Controls.h"
#include "owl/Cursors.h"
#include "owl/Gadgets.h"
#include "owl/Menus.h"
#include "owl/TDialog.h"
#include "owl/TFrameWindow.h"
#include "owl/TModalHandler.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using TLog = std::vector<std::string>;

// Builds one log entry as name, flags and point: "LDown", 5 and (10, 20) give "LDown 5 10,20". The
// tests compare whole strings, so a change of format here breaks their expectations.
std::string Eintrag(const char* was, UINT flags, const TPoint& p)
{
    return std::string(was) + " " + std::to_string(flags) + " " + std::to_string(p.x) + "," + std::to_string(p.y);
}

// A window that notes every mouse message and opens popup menu 400 on the right button.
class TMausFenster : public TWindow
{
public:
    // Log is a reference to the caller's vector, which must outlive the window; the tests
    // therefore declare the log before the window.
    explicit TMausFenster(TLog& log) : TWindow(nullptr, "Maus"), Log(log)
    {
        // The size is set before Create, and is large enough that the points the tests click lie
        // inside the window.
        Attr.W = 300;
        Attr.H = 200;
    }
    void EvLButtonDown(UINT f, const TPoint& p) { Log.push_back(Eintrag("LDown", f, p)); }
    void EvLButtonUp(UINT f, const TPoint& p) { Log.push_back(Eintrag("LUp", f, p)); }
    void EvLButtonDblClk(UINT f, const TPoint& p) { Log.push_back(Eintrag("LDbl", f, p)); }
    void EvMouseMove(UINT f, const TPoint& p) { Log.push_back(Eintrag("Move", f, p)); }
    // The point comes by value because ClientToScreen overwrites it. It is logged first, so the
    // log holds client coordinates while the popup gets screen coordinates.
    void EvRButtonDown(UINT f, TPoint p)
    {
        Log.push_back(Eintrag("RDown", f, p));
        // The entries shown are those of the resource's first sub-menu, hence GetSubMenu(0). menu
        // is declared before popup, so it is still there while the popup is tracked.
        TMenu menu(TestApp(), 400);
        TPopupMenu popup(menu.GetSubMenu(0));
        ClientToScreen(p);
        // This window is passed as the owner, which is how the chosen command finds its way to the
        // Cm handlers below.
        popup.TrackPopupMenu(TPM_RIGHTBUTTON, p, 0, GetHandle());
    }
    LRESULT EvCaptureChanged(WPARAM, LPARAM)
    {
        Log.push_back("CaptureChanged");
        return 0;
    }
    void CmAendern() { Log.push_back("Cm 12001"); }
    void CmKopieren() { Log.push_back("Cm 12002"); }
    void CmLoeschen() { Log.push_back("Cm 12003"); }
    void CmDatenblatt() { Log.push_back("Cm 12004"); }
    // Takes off the check that the resource gives 12002. It leaves the enabling alone, so the
    // entry stays selectable.
    void CeKopieren(TCommandEnabler& ce) { ce.SetCheck(TCommandEnabler::Unchecked); }
    void CeDatenblatt(TCommandEnabler& ce) { ce.Enable(DatenblattErlaubt); }
    // Read whenever the enabler runs, so a test can change it between two clicks and see the next
    // popup greyed.
    bool DatenblattErlaubt = true;
    TLog& Log;
    DECLARE_RESPONSE_TABLE(TMausFenster);
};
// 12003 has a handler but no enabler, and 12005 has neither. The popup test relies on both gaps,
// so an entry added for one of them changes what it checks.
DEFINE_RESPONSE_TABLE1(TMausFenster, TWindow)
EV_WM_LBUTTONDOWN, EV_WM_LBUTTONUP, EV_WM_LBUTTONDBLCLK, EV_WM_MOUSEMOVE, EV_WM_RBUTTONDOWN,
    EV_MESSAGE(WM_CAPTURECHANGED, EvCaptureChanged), EV_COMMAND(12001, CmAendern), EV_COMMAND(12002, CmKopieren),
    EV_COMMAND(12003, CmLoeschen), EV_COMMAND(12004, CmDatenblatt), EV_COMMAND_ENABLE(12002, CeKopieren),
    EV_COMMAND_ENABLE(12004, CeDatenblatt), END_RESPONSE_TABLE;

// Searches depth first and returns the first item with the id, or nullptr. The pointer goes into
// the given vector and holds only as long as that is unchanged.
const TShownMenuItem* Punkt(const std::vector<TShownMenuItem>& items, UINT id)
{
    for (const auto& i : items) {
        if (i.Id == id) return &i;
        // An entry may sit in a sub-menu, as 12004 does, so the items below are searched before
        // the next neighbour.
        if (const TShownMenuItem* f = Punkt(i.Items, id)) return f;
    }
    return nullptr;
}

TEST(Mouse, ButtonsAndMovesArriveWithKeyFlagsAndClientPoints)
{
    // Called before a window is built, since Qt allows no widget without a QApplication.
    TestApp();
    TLog log;
    TMausFenster w(log);
    ASSERT_TRUE(w.Create());
    // The events go to the client widget, so their positions are already the client points the
    // handlers should report.
    QWidget* flaeche = w.GetClientWidget();
    QTest::mousePress(flaeche, Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 20));
    QTest::mouseRelease(flaeche, Qt::LeftButton, Qt::ShiftModifier, QPoint(12, 22));
    // A move without a button, as the window system hands it to a widget that tracks the mouse.
    QMouseEvent bewegung(QEvent::MouseMove, QPointF(30, 40), flaeche->mapToGlobal(QPointF(30, 40)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(flaeche, &bewegung);
    // An event sent directly arrives with or without tracking, so tracking is checked on its own.
    // Without it Qt would report moves only while a button is held.
    EXPECT_TRUE(flaeche->hasMouseTracking());
    QTest::mouseDClick(flaeche, Qt::LeftButton, Qt::ControlModifier, QPoint(5, 6));
    // Guards the indexed reads below. The flags are sums: MK_LBUTTON 1 and MK_SHIFT 4 make 5,
    // MK_LBUTTON and MK_CONTROL 8 make 9. The move and the double click are searched for, as a
    // simulated double click may bring presses and releases of its own.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0], "LDown 5 10,20"); // MK_LBUTTON | MK_SHIFT
    EXPECT_EQ(log[1], "LUp 4 12,22");   // the button is up again, Shift still held
    EXPECT_NE(std::find(log.begin(), log.end(), "Move 0 30,40"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "LDbl 9 5,6"), log.end()); // MK_LBUTTON | MK_CONTROL
    w.Destroy();
}

TEST(Mouse, ARightClickTracksThePopupAtThePointAndTheChoiceReachesTheTableOnlyWhenEnabled)
{
    TestApp();
    TLog log;
    TMausFenster w(log);
    ASSERT_TRUE(w.Create());
    // Stands in for the person at the popup: it takes the queued choices in order and records what
    // was shown. It must exist before the click, because tracking happens inside the right
    // button's handler.
    TModalHandler handler;
    bool gezeichnet = false;
    // The callback runs while the menu exists, the one moment it can be drawn. gezeichnet stays
    // false both when the callback is not called and when saving fails.
    handler.PopupMenu(12001, [&](const TShownPopup&, QMenu& menu) {
        menu.adjustSize();
        gezeichnet = menu.grab().save(QString::fromStdString(BildDatei("popup.png")));
    });
    QTest::mouseClick(w.GetClientWidget(), Qt::RightButton, Qt::NoModifier, QPoint(15, 25));
    ASSERT_EQ(handler.Popups().size(), 1u);
    EXPECT_TRUE(gezeichnet);
    const TShownPopup& p = handler.Popups()[0];
    // The click's client point is converted by the same window, so the expectation does not depend
    // on where the window system placed it.
    TPoint erwartet(15, 25);
    w.ClientToScreen(erwartet);
    EXPECT_EQ(p.Point, erwartet);
    EXPECT_EQ(p.Owner, w.GetHandle());
    // The enablers ran before the menu showed: the check taken off, the grey of the
    // resource kept for a command without an enabler, a command nobody handles greyed.
    ASSERT_TRUE(Punkt(p.Items, 12002) && Punkt(p.Items, 12003) && Punkt(p.Items, 12004) && Punkt(p.Items, 12005));
    EXPECT_TRUE(Punkt(p.Items, 12001)->Enabled);
    EXPECT_FALSE(Punkt(p.Items, 12002)->Checked);
    EXPECT_TRUE(Punkt(p.Items, 12002)->Enabled);
    EXPECT_FALSE(Punkt(p.Items, 12003)->Enabled);
    EXPECT_TRUE(Punkt(p.Items, 12004)->Enabled);
    EXPECT_FALSE(Punkt(p.Items, 12005)->Enabled);
    EXPECT_EQ(p.Chosen, 12001u);
    // The command's entry is looked for only after the pending events have run, so a command that
    // is posted rather than sent is found too.
    ProcessPendingEvents();
    EXPECT_NE(std::find(log.begin(), log.end(), "Cm 12001"), log.end());

    // Greyed by the resource, or refused by its enabler: the command does not run.
    w.DatenblattErlaubt = false;
    // Two answers are queued for the two clicks that follow: 12003 is grey from the resource,
    // 12004 through its enabler. Both popups must then report 0 as the choice.
    handler.PopupMenu(12003);
    handler.PopupMenu(12004);
    QTest::mouseClick(w.GetClientWidget(), Qt::RightButton, Qt::NoModifier, QPoint(15, 25));
    QTest::mouseClick(w.GetClientWidget(), Qt::RightButton, Qt::NoModifier, QPoint(15, 25));
    ProcessPendingEvents();
    ASSERT_EQ(handler.Popups().size(), 3u);
    EXPECT_EQ(handler.Popups()[1].Chosen, 0u);
    EXPECT_EQ(handler.Popups()[2].Chosen, 0u);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Cm 12003") + std::count(log.begin(), log.end(), "Cm 12004"), 0);
    w.Destroy();
}

TEST(Mouse, MenusChangeByIdThroughTheirSubMenusAndAlignTheirCorner)
{
    TestApp();
    TMenu menu(TestApp(), 400);
    ASSERT_TRUE(menu.IsOK());
    TMenu kontext = menu.GetSubMenu(0);
    EXPECT_EQ(kontext.GetMenuItemCount(), 5);
    // Position 4 is the last of the five entries and opens a sub-menu. It has no command id, so
    // the answer is 0xFFFFFFFF.
    EXPECT_EQ(kontext.GetMenuItemID(4), 0xFFFFFFFFu);
    EXPECT_EQ(kontext.GetMenuState(12002), MF_CHECKED);
    // CheckMenuItem and EnableMenuItem return the state before the change, so the old MF_CHECKED
    // comes back although the check is being removed.
    EXPECT_EQ(kontext.CheckMenuItem(12002, MF_BYCOMMAND | MF_UNCHECKED), MF_CHECKED);
    EXPECT_EQ(kontext.EnableMenuItem(12004, MF_GRAYED), MF_ENABLED); // found in the sub-menu
    // The sub-menu is the same menu as the one inside the resource's menu.
    EXPECT_EQ(menu.GetMenuState(12004), MF_GRAYED);
    char text[32];
    // The result counts characters without the closing zero: the ampersand, one byte for the
    // umlaut and five letters make 7.
    EXPECT_EQ(kontext.GetMenuString(12001, text, sizeof text), 7);
    EXPECT_STREQ(text, "&\xC4ndern");
    EXPECT_FALSE(TMenu(TestApp(), 999).IsOK());

    TLog log;
    TMausFenster w(log);
    ASSERT_TRUE(w.Create());
    TModalHandler handler;
    // The first popup is closed without a choice, the second answers 12001; they match the two
    // TrackPopupMenu calls below in this order.
    handler.PopupMenu(0);
    handler.PopupMenu(12001);
    TPopupMenu popup(kontext);
    // With these flags 400, 300 is the popup's lower right corner, so the recorded upper left
    // corner must be smaller in both directions. By how much depends on the menu's size, hence no
    // exact numbers.
    EXPECT_EQ(popup.TrackPopupMenu(TPM_RIGHTALIGN | TPM_BOTTOMALIGN, 400, 300, 0, w.GetHandle()), 0);
    const TShownPopup& p = handler.Popups()[0];
    EXPECT_LT(p.Point.x, 400);
    EXPECT_LT(p.Point.y, 300);
    // TPM_RETURNCMD gives the command instead of sending it.
    EXPECT_EQ(popup.TrackPopupMenu(TPM_RETURNCMD, 10, 10, 0, w.GetHandle()), 12001);
    // Pending events run first, so that a command wrongly posted would show up in the count.
    ProcessPendingEvents();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Cm 12001"), 0);
    w.Destroy();
}

// A dialog whose table takes the wheel and the context menu of its controls.
class TListenDialog : public TDialog
{
public:
    // Edit stands for control 110 of dialog 600 and gets the dialog as its parent. Nothing in this
    // class deletes it.
    explicit TListenDialog(TLog& log) : TDialog(nullptr, 600), Log(log) { Edit = new TEdit(this, 110, 20); }
    // The delta is signed, so turning back gives a negative number. There is one entry per call,
    // which lets the test see whether the wheel was answered twice.
    LRESULT EvMouseWheel(WPARAM w, LPARAM)
    {
        Log.push_back("Wheel " + std::to_string(GET_WHEEL_DELTA_WPARAM(w)) + " " +
                      std::to_string(GET_KEYSTATE_WPARAM(w)));
        return 0;
    }
    // Comparing handles shows which control the menu was asked for; a window other than the edit
    // is logged as "?".
    void EvContextMenu(HWND geklickt, int x, int y)
    {
        Log.push_back("Context " + std::string(geklickt == Edit->GetHandle() ? "edit" : "?") + " " + std::to_string(x) +
                      "," + std::to_string(y));
    }
    // Answers with a string number instead of the text itself; the tool tip test checks the text
    // that 7295 yields.
    void EvTip(TTooltipText& tip) { tip.SetText(7295, nullptr); }
    TEdit* Edit;
    TLog& Log;
    DECLARE_RESPONSE_TABLE(TListenDialog);
};
DEFINE_RESPONSE_TABLE1(TListenDialog, TDialog)
EV_MESSAGE(WM_MOUSEWHEEL, EvMouseWheel), EV_WM_CONTEXTMENU, EV_TTN_NEEDTEXT(110, EvTip), END_RESPONSE_TABLE;

TEST(Mouse, TheWheelGoesToTheFocusWindowAndUpToTheTableThatAnswersOnce)
{
    TestApp();
    TLog log;
    TListenDialog d(log);
    ASSERT_TRUE(d.Create());
    d.GetWidget()->show();
    d.GetWidget()->activateWindow();
    auto* zeile = qobject_cast<QLineEdit*>(d.Edit->GetWidget());
    ASSERT_TRUE(zeile);
    // The wheel message follows the focus, so the edit must have it before the event is sent.
    zeile->setFocus();
    // Two notches back with Ctrl, delivered to the edit as Qt delivers it under the pointer.
    QWheelEvent rad(QPointF(5, 5), zeile->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -240), Qt::NoButton,
                    Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(zeile, &rad);
    // Exactly one entry: the dialog's table answers the message once, although it was delivered to
    // the edit inside it.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "Wheel -240 8"); // MK_CONTROL
    // Qt passes an ignored wheel event on to the parent widget, so the handled one has to be
    // accepted.
    EXPECT_TRUE(rad.isAccepted());

    // The context menu from the keyboard names the edit and the point -1, -1.
    QContextMenuEvent taste(QContextMenuEvent::Keyboard, QPoint(2, 2), zeile->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(zeile, &taste);
    // Local and global points differ on purpose: the log must show 103,204 and not 3,4.
    QContextMenuEvent maus(QContextMenuEvent::Mouse, QPoint(3, 4), QPoint(103, 204));
    QApplication::sendEvent(zeile, &maus);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[1], "Context edit -1,-1");
    EXPECT_EQ(log[2], "Context edit 103,204");
    d.Destroy();
}

TEST(Mouse, CancelModeEndsTheCaptureAndThePopup)
{
    TestApp();
    TLog log;
    TMausFenster w(log);
    ASSERT_TRUE(w.Create());
    // SetCapture returns the previous holder, here 0 because no window had the capture.
    EXPECT_EQ(w.SetCapture(), 0u);
    EXPECT_EQ(GetCapture(), w.GetHandle());
    w.SendMessage(WM_CANCELMODE);
    EXPECT_EQ(GetCapture(), 0u);
    EXPECT_NE(std::find(log.begin(), log.end(), "CaptureChanged"), log.end());
    // Captured again, so that Destroy is what has to release it this time.
    w.SetCapture();
    w.Destroy();
    EXPECT_EQ(GetCapture(), 0u); // a window that goes lets the capture go
}

TEST(Mouse, CursorsComeFromTheStandardSetAndTheModulesResources)
{
    TestApp();
    const HCURSOR warten = LoadCursor(nullptr, IDC_WAIT);
    ASSERT_NE(warten, 0u);
    EXPECT_EQ(LoadCursor(nullptr, 4711), 0u);
    {
        // The wait cursor lasts as long as this object. The inner block ends its life, and the
        // override must be gone right after.
        TWaitCursor sanduhr;
        ASSERT_TRUE(QGuiApplication::overrideCursor());
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_FALSE(QGuiApplication::overrideCursor());
    const HCURSOR kopieren = TestApp().LoadCursor(24103);
    ASSERT_NE(kopieren, 0u);
    // Loading the same resource twice gives the same handle, so handles can be compared as they
    // are below.
    EXPECT_EQ(TestApp().LoadCursor(24103), kopieren);
    EXPECT_EQ(TestApp().LoadCursor(24104), 0u);
    EXPECT_EQ(CursorOf(kopieren).pixmap().size(), QSize(32, 32));
    // SetCursor returns the cursor set before: first 0, then the handle of the line above.
    EXPECT_EQ(SetCursor(kopieren), 0u);
    EXPECT_EQ(SetCursor(LoadCursor(nullptr, IDC_NO)), kopieren);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    // The override belongs to the whole application, so it also has to be cleared for the tests
    // that come after.
    SetCursor(LoadCursor(nullptr, IDC_ARROW)); // the windows' own cursors again
    EXPECT_FALSE(QGuiApplication::overrideCursor());
}

TEST(Mouse, AControlsToolTipIsAskedOfItsParentByStringNumber)
{
    TestApp();
    TLog log;
    TListenDialog d(log);
    ASSERT_TRUE(d.Create());
    d.GetWidget()->show();
    QWidget* edit = d.Edit->GetWidget();
    QHelpEvent hilfe(QEvent::ToolTip, QPoint(4, 4), edit->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(edit, &hilfe);
    EXPECT_EQ(QToolTip::text().toStdString(), "Projekteinstellungen vornehmen");
    // The tip's label is an internal Qt class, found by its name. The picture is extra: where no
    // visible label is found, the loop checks nothing.
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->inherits("QTipLabel") && t->isVisible()) {
            t->adjustSize();
            EXPECT_TRUE(t->grab().save(QString::fromStdString(BildDatei("tooltip.png"))));
        }
    QToolTip::hideText();
    d.Destroy();
}

TEST(Mouse, TheClipboardTakesTextInAndOut)
{
    TestApp();
    // The literal is split because the "e" that follows is a hex digit and would otherwise be read
    // as part of \xDF.
    ASSERT_TRUE(SetClipboardText("Au\xDF"
                                 "enwand\r\nAW 1"));
    EXPECT_TRUE(IsClipboardTextAvailable());
    EXPECT_EQ(GetClipboardText(), "Au\xDF"
                                  "enwand\r\nAW 1");
    // On Qt's side the same text is Unicode with plain line feeds: the byte DF becomes C3 9F in
    // UTF-8, and CR LF becomes LF. GetClipboardText turns both back.
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "Au\xC3\x9F"
                                                                  "enwand\nAW 1");
}

} // namespace

namespace {

TEST(Mouse, AToolBarButtonsTipIsItsCommandsText)
{
    TestApp();
    TDecoratedFrame rahmen(nullptr, "Leiste", new TWindow(nullptr));
    auto* leiste = new TControlBar(&rahmen);
    leiste->Insert(*new TButtonGadget(1010, 1010));
    // This command has no text, so its button must end up with an empty tip.
    leiste->Insert(*new TButtonGadget(4711, 4711));
    // The bar is filled and inserted before Create, which builds the widgets whose tips are read
    // below. The test deletes neither the bar nor its gadgets.
    rahmen.Insert(*leiste);
    ASSERT_TRUE(rahmen.Create());
    EXPECT_EQ(leiste->GadgetWithId(1010)->GetWidget()->toolTip().toStdString(), "Projekt speichern");
    EXPECT_TRUE(leiste->GadgetWithId(4711)->GetWidget()->toolTip().isEmpty());
    rahmen.Destroy();
}

} // namespace
