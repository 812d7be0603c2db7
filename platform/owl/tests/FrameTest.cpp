#include "OwlTestApp.h"

#include "owl/Gadgets.h"
#include "owl/TMDI.h"
#include "owl/TModalHandler.h"

#include "support/Rahmenbedienung.h"

#include "gdi/TDC.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QBackingStore>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLibraryInfo>
#include <QEnterEvent>
#include <QPointer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QPalette>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <vector>

namespace {

using TLog = std::vector<std::string>;

class TBlatt : public TWindow {
public:
    explicit TBlatt(TLog& log) : TWindow(nullptr), Log(log) {}
    void CmKopieren() { Log.push_back("Blatt 1072"); }
    void CmNurClient() { Log.push_back("Blatt 1073"); }
    void Paint(TDC& dc, bool, TRect&) override
    {
        dc.SelectObject(TFont("Arial", -16));
        dc.TextOut(12, 10, "Au\xDF" "enwand AW 1");
        dc.SelectObject(TPen(TColor(0, 0, 0), 1));
        dc.SelectObject(TBrush(TColor(230, 200, 160)));
        dc.Rectangle(12, 40, 60, 160);
        dc.SelectObject(TBrush(TColor(250, 240, 120), HS_DIAGCROSS));
        dc.Rectangle(60, 40, 140, 160);
        dc.SelectObject(TBrush(TColor(200, 200, 200)));
        dc.Rectangle(140, 40, 160, 160);
    }
    TLog& Log;
    DECLARE_RESPONSE_TABLE(TBlatt);
};
DEFINE_RESPONSE_TABLE1(TBlatt, TWindow)
    EV_COMMAND(1072, CmKopieren),
    EV_COMMAND(1073, CmNurClient),
END_RESPONSE_TABLE;

class TKind : public TMDIChild {
public:
    TKind(TMDIClient& c, const char* titel, TLog& log) : TMDIChild(c, titel, new TBlatt(log)), Log(log) {}
    void EvMDIActivate(HWND aktiviert, HWND deaktiviert)
    {
        Log.push_back(GetCaption() + (aktiviert == GetHandle() ? " an" : deaktiviert == GetHandle() ? " aus" : " ?"));
    }
    TLog& Log;
    DECLARE_RESPONSE_TABLE(TKind);
};
DEFINE_RESPONSE_TABLE1(TKind, TMDIChild)
    EV_WM_MDIACTIVATE,
END_RESPONSE_TABLE;

class THauptClient : public TMDIClient {
public:
    explicit THauptClient(TLog& log) : Log(log) {}
    void CmKopieren() { Log.push_back("Client 1072"); }
    void CeSpeichern(TCommandEnabler& ce) { ce.Enable(ProjektOffen); }
    bool ProjektOffen = false;
    TLog& Log;
    DECLARE_RESPONSE_TABLE(THauptClient);
};
DEFINE_RESPONSE_TABLE1(THauptClient, TMDIClient)
    EV_COMMAND(1072, CmKopieren),
    EV_COMMAND_ENABLE(1010, CeSpeichern),
END_RESPONSE_TABLE;

class THauptrahmen : public TDecoratedMDIFrame {
public:
    THauptrahmen(TMDIClient& c, TLog& log) : TDecoratedMDIFrame("Testprogramm 5", 100, c, true), Log(log) {}
    void CmSpeichern() { Log.push_back("Rahmen 1010"); }
    void CmEinstellungen() { Log.push_back("Rahmen 5001"); }
    TLog& Log;
    DECLARE_RESPONSE_TABLE(THauptrahmen);
};
DEFINE_RESPONSE_TABLE1(THauptrahmen, TDecoratedMDIFrame)
    EV_COMMAND(1010, CmSpeichern),
    EV_COMMAND(5001, CmEinstellungen),
END_RESPONSE_TABLE;

struct TProgramm {
    explicit TProgramm(TLog& log) : App(TestApp()), Client(new THauptClient(log)), Rahmen(*Client, log)
    {
        Rahmen.Attr.W = 760;
        Rahmen.Attr.H = 480;
        Leiste = new TControlBar(&Rahmen, TControlBar::Horizontal, new TGadgetWindowFont(10));
        Leiste->Attr.Id = 32041;
        Leiste->SetHintMode(TGadgetWindow::EnterHints);
        for (int id : {1010, 0, 24337, 0, 5001, 24380}) {
            if (id) Leiste->Insert(*new TButtonGadget(id, id, TButtonGadget::Command, false));
            else Leiste->Insert(*new TSeparatorGadget(6));
        }
        Zeile = new TStatusBar(&Rahmen, TGadget::Recessed, 0, new TGadgetWindowFont(8));
        Zeile->Attr.Id = 32040;
        // Each at the front: the bar then shows changed, variant, file, message area.
        Datei = new TTextGadget(0, TGadget::Recessed, TTextGadget::Left, 20, "Kein Projekt offen");
        Variante = new TTextGadget(0, TGadget::Recessed, TTextGadget::Left, 10, "Variante 1");
        Geaendert = new TTextGadget(0, TGadget::Recessed, TTextGadget::Center, 5, "Nicht ge\xE4ndert");
        Zeile->Insert(*Datei, TGadgetWindow::Before);
        Zeile->Insert(*Variante, TGadgetWindow::Before);
        Zeile->Insert(*Geaendert, TGadgetWindow::Before);
        Zeile->Insert(*new TTimeGadget);
        Rahmen.Insert(*Leiste, TDecoratedFrame::Top);
        Rahmen.Insert(*Zeile, TDecoratedFrame::Bottom);
        TestApp().SetMainWindow(&Rahmen);
        Rahmen.Create();
        Rahmen.ShowWindow(SW_SHOW);
        Rahmen.SetIcon(nullptr, 1001);
    }
    ~TProgramm() { TestApp().SetMainWindow(nullptr); }
    TTestApp& App;
    THauptClient* Client;
    THauptrahmen Rahmen;
    TControlBar* Leiste;
    TStatusBar* Zeile;
    TTextGadget *Datei, *Variante, *Geaendert;
};

// Every program of the suite shows Qt's own texts in German, as its own, when the
// translation files are installed.
TEST(Frame, TheApplicationShowsQtsOwnTextsInGerman)
{
    TestApp();
    if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm"))
        GTEST_SKIP() << "Qt's German translation is not installed";
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}

TEST(Frame, CommandsRouteFromTheActiveChildThroughClientAndFrameToTheApplication)
{
    TLog log;
    TProgramm p(log);
    TestApp().Protokoll.clear();
    const auto befehl = [&](UINT id) {
        log.clear();
        TestApp().Protokoll.clear();
        p.Rahmen.SendMessage(WM_COMMAND, id);
        std::vector<std::string> alle = log;
        alle.insert(alle.end(), TestApp().Protokoll.begin(), TestApp().Protokoll.end());
        return alle;
    };
    using V = std::vector<std::string>;
    // No child: the MDI client, the frame, the application.
    EXPECT_EQ(befehl(1072), V{"Client 1072"});
    EXPECT_EQ(befehl(1073), V{});
    auto* kind = new TKind(*p.Client, "Bauteil", log);
    ASSERT_TRUE(kind->Create());
    ProcessPendingEvents();
    ASSERT_EQ(p.Client->GetActiveMDIChild(), kind);
    ASSERT_EQ(p.Rahmen.GetCommandTarget(), kind->GetClientWindow());
    // The active child's client window comes first.
    EXPECT_EQ(befehl(1072), V{"Blatt 1072"});
    EXPECT_EQ(befehl(1073), V{"Blatt 1073"});
    EXPECT_EQ(befehl(5001), V{"Rahmen 5001"});
    EXPECT_EQ(befehl(24380), V{"App 24380"});
    // A posted command takes the same route, from the event loop.
    log.clear();
    p.Rahmen.PostMessage(WM_COMMAND, 5001);
    EXPECT_TRUE(log.empty());
    ProcessPendingEvents();
    EXPECT_EQ(log, V{"Rahmen 5001"});
    kind->CloseAndDelete();
    ProcessPendingEvents();
    EXPECT_TRUE(p.Client->GetMDIChildren().empty());
}

TEST(Frame, EnablersDecideMenuItemsAndButtonsElseAHandlerAnywhereOnTheRoute)
{
    TLog log;
    TProgramm p(log);
    const struct {
        UINT id;
        bool offen; // ProjektOffen of the client's enabler
        bool erwartet;
    } faelle[] = {
        {1010, false, false}, // the enabler says no, though the frame handles it
        {1010, true, true},
        {5001, false, true},  // no enabler, the frame's handler
        {24380, false, true}, // no enabler, the application's handler
        {24337, false, false}, // nobody handles it
        {24361, false, true}, // the MDI client's own
    };
    for (const auto& f : faelle) {
        p.Client->ProjektOffen = f.offen;
        p.Rahmen.UpdateMenuEnabling();
        ASSERT_NE(p.Rahmen.FindMenuItem(f.id), nullptr) << f.id;
        EXPECT_EQ(p.Rahmen.FindMenuItem(f.id)->isEnabled(), f.erwartet) << f.id;
        TestApp().RunIdle(); // the tool bar asks the same enablers when the application is idle
        if (auto* knopf = p.Leiste->GadgetWithId(static_cast<int>(f.id))) EXPECT_EQ(knopf->GetEnabled(), f.erwartet) << f.id;
    }
    // A decoration's id shows and hides it.
    EXPECT_TRUE(p.Zeile->IsWindowVisible());
    p.Rahmen.SendMessage(WM_COMMAND, 32040);
    EXPECT_FALSE(p.Zeile->IsWindowVisible());
    p.Rahmen.SendMessage(WM_COMMAND, 32040);
    EXPECT_TRUE(p.Zeile->IsWindowVisible());
    // The button sends its command; the hint is the string of its number.
    p.Client->ProjektOffen = true;
    TestApp().RunIdle();
    log.clear();
    static_cast<TButtonGadget*>(p.Leiste->GadgetWithId(1010))->Click();
    EXPECT_EQ(log, std::vector<std::string>{"Rahmen 1010"});
    p.Rahmen.ShowCommandHint(1010);
    EXPECT_EQ(p.Zeile->GetText(), "Projekt speichern");
    p.Rahmen.SetHintText(nullptr);
    EXPECT_EQ(p.Zeile->GetText(), "");
}

TEST(Frame, StatusBarGadgetsInsertedAtTheFrontStandBeforeTheMessageArea)
{
    TLog log;
    TProgramm p(log);
    ProcessPendingEvents();
    const int geaendert = p.Geaendert->GetWidget()->x();
    const int variante = p.Variante->GetWidget()->x();
    const int datei = p.Datei->GetWidget()->x();
    const int meldung = p.Zeile->MessageGadget().GetWidget()->x();
    EXPECT_LT(geaendert, variante);
    EXPECT_LT(variante, datei);
    EXPECT_LT(datei, meldung);
    p.Zeile->SetText("Bereit");
    EXPECT_EQ(p.Zeile->GetText(), "Bereit");
}

TEST(Frame, ChildrenAreActivatedArrangedAndRenderedAsATidyProgram)
{
    TLog log;
    TProgramm p(log);
    auto* eins = new TKind(*p.Client, "Au\xDF" "enwand", log);
    auto* zwei = new TKind(*p.Client, "Dach", log);
    ASSERT_TRUE(eins->Create());
    ASSERT_TRUE(zwei->Create());
    ProcessPendingEvents();
    auto* area = qobject_cast<QMdiArea*>(p.Client->GetWidget());
    ASSERT_NE(area, nullptr);
    log.clear();
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(eins->GetWidget()));
    EXPECT_EQ(p.Client->GetActiveMDIChild(), eins);
    EXPECT_EQ(log, (std::vector<std::string>{"Dach aus", "Au\xDF" "enwand an"}));

    p.Rahmen.SendMessage(WM_COMMAND, CM_TILECHILDREN);
    const QRect a = eins->GetWidget()->geometry(), b = zwei->GetWidget()->geometry();
    EXPECT_EQ(a.y(), b.y());
    EXPECT_NE(a.x(), b.x());
    EXPECT_EQ(a.width() + b.width(), area->viewport()->width());
    p.Rahmen.SendMessage(WM_COMMAND, CM_TILECHILDRENHORIZ);
    EXPECT_EQ(eins->GetWidget()->x(), zwei->GetWidget()->x());
    EXPECT_NE(eins->GetWidget()->y(), zwei->GetWidget()->y());

    p.Datei->SetText("Projekt: Musterhaus.pbt");
    p.Geaendert->SetText("Ge\xE4ndert");
    p.Client->ProjektOffen = true;
    TestApp().RunIdle();
    EXPECT_TRUE(RenderToPng(p.Rahmen, BildDatei("owl_mdi.png")));

    p.Rahmen.SendMessage(WM_COMMAND, CM_CLOSECHILDREN);
    ProcessPendingEvents();
    EXPECT_TRUE(p.Client->GetMDIChildren().empty());
}

// A child that draws on its own surface and takes the mouse there, as a sheet window does.
class TZeichenKind : public TMDIChild {
public:
    TZeichenKind(TMDIClient& c, TLog& log) : TMDIChild(c, "Blatt"), Log(log)
    {
        Attr.W = 360;
        Attr.H = 260;
    }
    void EvLButtonDown(UINT, const TPoint& p) { Log.push_back("LDown " + std::to_string(p.x) + "," + std::to_string(p.y)); }
    void EvLButtonDblClk(UINT, const TPoint&) { Log.push_back("LDbl"); }
    void EvMouseMove(UINT, const TPoint&) {}
    void EvLButtonUp(UINT, const TPoint&) {}
    TLog& Log;
    DECLARE_RESPONSE_TABLE(TZeichenKind);
};
DEFINE_RESPONSE_TABLE1(TZeichenKind, TMDIChild)
    EV_WM_LBUTTONDOWN, EV_WM_LBUTTONDBLCLK, EV_WM_MOUSEMOVE, EV_WM_LBUTTONUP,
END_RESPONSE_TABLE;

// The frame of a child that takes the mouse on its surface is still the frame: its title
// bar's buttons maximise, restore and close it, its corner sizes it, and only a click on the
// surface reaches the child's handler. "Exit" chosen while the child is active ends the
// program: the main window closes, not the child alone.
TEST(Frame, AChildTakingTheMouseKeepsItsFrameAndExitClosesTheMainWindow)
{
    TLog log;
    TProgramm p(log);
    auto* kind = new TZeichenKind(*p.Client, log);
    ASSERT_TRUE(kind->Create());
    ProcessPendingEvents();
    auto* rahmen = qobject_cast<QMdiSubWindow*>(kind->GetWidget());
    ASSERT_NE(rahmen, nullptr);
    rahmen->resize(360, 260);
    ProcessPendingEvents();

    Klick(kind->GetClientWidget(), QPoint(20, 30));
    EXPECT_EQ(log, TLog{"LDown 20,30"});
    log.clear();

    TitelKlick(*rahmen, QStyle::SC_TitleBarMaxButton);
    ProcessPendingEvents();
    EXPECT_TRUE(rahmen->isMaximized());
    rahmen->showNormal();
    ProcessPendingEvents();
    ASSERT_FALSE(rahmen->isMaximized());
    TitelKlick(*rahmen, QStyle::SC_TitleBarLabel, true);
    ProcessPendingEvents();
    EXPECT_TRUE(rahmen->isMaximized());
    rahmen->showNormal();
    ProcessPendingEvents();

    const QSize vorher = rahmen->size();
    EXPECT_EQ(EckeZiehen(*rahmen, QPoint(40, 30)), Qt::SizeFDiagCursor);
    ProcessPendingEvents();
    EXPECT_EQ(rahmen->size(), vorher + QSize(40, 30));
    EXPECT_TRUE(log.empty()) << log.front();

    TitelKlick(*rahmen, QStyle::SC_TitleBarCloseButton);
    ProcessPendingEvents();
    EXPECT_TRUE(p.Client->GetMDIChildren().empty());
    EXPECT_TRUE(log.empty()) << log.front();

    auto* zweites = new TZeichenKind(*p.Client, log);
    ASSERT_TRUE(zweites->Create());
    ProcessPendingEvents();
    ASSERT_EQ(p.Client->GetActiveMDIChild(), zweites);
    p.Rahmen.SendMessage(WM_COMMAND, CM_EXIT);
    ProcessPendingEvents();
    EXPECT_FALSE(p.Rahmen.IsWindow());
}

// Closing the main frame while the pointer rests on a tool-bar button: the hint that the
// button's leaving shows reaches nothing of a window that is gone, and deleting the frame
// after the event loop deleted the widgets touches none of them.
TEST(Frame, ClosingTheFrameWithThePointerOnAToolBarButtonLeavesNothingBehind)
{
    TLog log;
    TProgramm p(log);
    p.Client->ProjektOffen = true;
    TestApp().RunIdle();
    QPointer<QWidget> knopf = p.Leiste->GadgetWithId(1010)->GetWidget();
    ASSERT_TRUE(knopf);
    QEnterEvent hinein(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
    QCoreApplication::sendEvent(knopf, &hinein);
    EXPECT_EQ(p.Zeile->GetText(), "Projekt speichern");

    p.Rahmen.Destroy();
    EXPECT_FALSE(p.Leiste->IsWindow());
    EXPECT_EQ(p.Leiste->GadgetWithId(1010)->GetWidget(), nullptr);
    ASSERT_TRUE(knopf); // still waiting for the event loop
    QEvent hinaus(QEvent::Leave);
    QCoreApplication::sendEvent(knopf, &hinaus);
    EXPECT_EQ(p.Zeile->GetText(), "Projekt speichern"); // the hint went with the window
    ProcessPendingEvents();
    EXPECT_FALSE(knopf);
    // TProgramm deletes the frame with its decorations and gadgets now.
}

// A window destroyed and made again is whole: the widgets of its first life, deleted later
// by the event loop, take nothing of its second.
TEST(Frame, AnMdiChildAndTheFrameMadeAgainKeepTheirNewWindows)
{
    TLog log;
    TProgramm p(log);
    auto* kind = new TKind(*p.Client, "Bauteil", log);
    ASSERT_TRUE(kind->Create());
    ProcessPendingEvents();
    for (int runde = 0; runde < 2; ++runde) {
        kind->Destroy();
        EXPECT_FALSE(kind->IsWindow());
        ASSERT_TRUE(kind->Create());
        ProcessPendingEvents();
        ASSERT_TRUE(kind->IsWindow()) << runde;
        EXPECT_EQ(TWindow::GetWindowPtr(kind->GetHandle()), kind);
        ASSERT_TRUE(kind->GetClientWindow()->IsWindow());
        log.clear();
        p.Rahmen.SendMessage(WM_COMMAND, 1072);
        EXPECT_EQ(log, std::vector<std::string>{"Blatt 1072"}) << runde;
    }

    kind->CloseAndDelete();
    p.Rahmen.Destroy();
    ASSERT_TRUE(p.Rahmen.Create());
    ProcessPendingEvents();
    ASSERT_TRUE(p.Rahmen.IsWindow());
    EXPECT_TRUE(p.Client->IsWindow());
    EXPECT_TRUE(p.Leiste->IsWindow());
    EXPECT_NE(p.Rahmen.GetMenuBar(), nullptr);
    auto* neu = new TKind(*p.Client, "Dach", log);
    ASSERT_TRUE(neu->Create());
    ProcessPendingEvents();
    log.clear();
    p.Rahmen.SendMessage(WM_COMMAND, 1072);
    EXPECT_EQ(log, std::vector<std::string>{"Blatt 1072"});
    static_cast<TButtonGadget*>(p.Leiste->GadgetWithId(5001))->Click();
    EXPECT_EQ(log.back(), "Rahmen 5001");
    EXPECT_TRUE(RenderToPng(p.Rahmen, BildDatei("owl_mdi_neu.png")));
}

// The frame's window rectangle is its frame and its client rectangle the client area below
// the menu, tool bar and above the status bar; a rectangle read back and given to a new
// frame makes the same rectangle.
TEST(Frame, WindowRectangleIsTheFrameAndSurvivesASaveAndRestore)
{
    TLog log;
    TProgramm p(log);
    p.Rahmen.MoveWindow(40, 30, 700, 500);
    ProcessPendingEvents();
    const TRect r = p.Rahmen.GetWindowRect();
    EXPECT_EQ(r, TRect(40, 30, 740, 530));
    EXPECT_EQ(p.Rahmen.Attr.W, 700);
    const TRect c = p.Rahmen.GetClientRect();
    EXPECT_EQ(c.left, 0);
    EXPECT_LT(c.Height(), r.Height()); // menu, tool bar and status bar lie outside it
    EXPECT_EQ(c, TRect(0, 0, p.Client->GetWidget()->width(), p.Client->GetWidget()->height()));

    p.Rahmen.Destroy();
    ASSERT_TRUE(p.Rahmen.Create());
    ProcessPendingEvents();
    EXPECT_EQ(p.Rahmen.GetWindowRect(), r);

    TFrameWindow zweiter(nullptr, "Zweiter");
    zweiter.Attr.X = r.left, zweiter.Attr.Y = r.top, zweiter.Attr.W = r.Width(), zweiter.Attr.H = r.Height();
    ASSERT_TRUE(zweiter.Create());
    zweiter.ShowWindow(SW_SHOW);
    ProcessPendingEvents();
    EXPECT_EQ(zweiter.GetWindowRect(), r);
    // A child's rectangle: in its parent's client coordinates when moved, on the screen when read.
    TWindow kind(&zweiter);
    ASSERT_TRUE(kind.Create());
    kind.MoveWindow(10, 20, 100, 50);
    const QPoint ursprung = zweiter.GetClientWidget()->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(kind.GetWindowRect(), TRect(ursprung.x() + 10, ursprung.y() + 20, ursprung.x() + 110, ursprung.y() + 70));
    EXPECT_EQ(kind.GetClientRect(), TRect(0, 0, 100, 50));
    zweiter.Destroy();
}

// Cascade keeps each child's size, no larger than the client, one title bar apart; a single
// child keeps its whole size rather than shrinking to its title bar.
TEST(Frame, CascadeKeepsEachChildsSizeWithinTheClient)
{
    TLog log;
    TProgramm p(log);
    auto* area = qobject_cast<QMdiArea*>(p.Client->GetWidget());
    ASSERT_NE(area, nullptr);
    auto* eins = new TKind(*p.Client, "Projekt", log);
    ASSERT_TRUE(eins->Create());
    ProcessPendingEvents();
    QWidget* e = eins->GetWidget();
    e->setGeometry(37, 21, 320, 200);
    p.Rahmen.SendMessage(WM_COMMAND, CM_CASCADECHILDREN);
    EXPECT_EQ(e->geometry(), QRect(0, 0, 320, 200));

    auto* zwei = new TKind(*p.Client, "Wand", log);
    auto* drei = new TKind(*p.Client, "Dach", log);
    ASSERT_TRUE(zwei->Create());
    ASSERT_TRUE(drei->Create());
    ProcessPendingEvents();
    const QSize platz = area->viewport()->size();
    zwei->GetWidget()->resize(260, 180);
    drei->GetWidget()->resize(platz.width() + 300, 150); // wider than the client
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(e));
    p.Rahmen.SendMessage(WM_COMMAND, CM_CASCADECHILDREN);
    const QRect a = zwei->GetWidget()->geometry(), b = drei->GetWidget()->geometry(), c = e->geometry();
    EXPECT_EQ(a.topLeft(), QPoint(0, 0));
    EXPECT_EQ(a.size(), QSize(260, 180));
    EXPECT_EQ(b.size(), QSize(platz.width(), 150));
    EXPECT_EQ(b.topLeft(), QPoint(0, 0)); // a full-width child starts at the corner again
    EXPECT_GT(c.x(), 0);
    EXPECT_EQ(c.x(), c.y());
    EXPECT_EQ(c.size(), QSize(320, 200));
    EXPECT_EQ(p.Client->GetActiveMDIChild(), eins); // the active child stays active, on top
    EXPECT_TRUE(RenderToPng(p.Rahmen, BildDatei("owl_ueberlappend.png")));
}

} // namespace

// The programs' style reads the extension icons of the menu bar and the tool bars only when
// they are drawn, and draws them as the platform's style does: the menu bar asks without an
// option, a tool bar with a plain one that gives its layout direction.
TEST(Frame, TheProgramStyleDrawsTheExtensionIconsAsThePlatformStyleDoes)
{
    TestApp();
    const QString vorher = QApplication::style()->name();
    const auto gleich = [](const QIcon& ikone, const QIcon& platform, const char* fall) {
        ASSERT_FALSE(ikone.isNull()) << fall;
        EXPECT_EQ(ikone.availableSizes(), platform.availableSizes()) << fall;
        for (const int seite : {16, 24, 32})
            EXPECT_EQ(ikone.pixmap(seite, seite).toImage(), platform.pixmap(seite, seite).toImage()) << fall << seite;
    };
    QStyleOption links, rechts;
    links.direction = Qt::LeftToRight;
    rechts.direction = Qt::RightToLeft;
    const QStyle* platform = QApplication::style();
    const QIcon ohne = platform->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    const QIcon nachLinks = platform->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &links);
    const QIcon nachRechts = platform->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &rechts);
    const QIcon senkrecht = platform->standardIcon(QStyle::SP_ToolBarVerticalExtensionButton, &rechts);
    ProgrammstilSetzen();
    {
        QMenuBar leiste;     // asks for its extension button's icon
        QToolBar werkzeuge;  // as does a tool bar
        const QStyle* stil = QApplication::style();
        gleich(stil->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton), ohne, "menu bar");
        gleich(stil->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &links), nachLinks, "left to right");
        gleich(stil->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &rechts), nachRechts, "right to left");
        gleich(stil->standardIcon(QStyle::SP_ToolBarVerticalExtensionButton, &rechts), senkrecht, "vertical");
    }
    QApplication::setStyle(vorher.isEmpty() ? QStringLiteral("fusion") : vorher);
}

// The programs' style draws a push button's face as the platform's style does, in every look a
// form shows, from the face it drew for an earlier button of that look as well.
TEST(Frame, TheProgramStyleDrawsButtonFacesAsThePlatformStyleDoes)
{
    TestApp();
    const QString vorher = QApplication::style()->name();
    QPushButton knopf(QStringLiteral("Neu"));
    knopf.resize(57, 21);
    const auto zeichnen = [&knopf](const QStyle& stil, const QStyleOptionButton& o) {
        QImage bild(70, 30, QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::white);
        QPainter p(&bild);
        p.translate(5, 4); // a form paints its buttons at their places
        stil.drawPrimitive(QStyle::PE_PanelButtonCommand, &o, &p, &knopf);
        p.end();
        return bild;
    };
    struct TFall {
        const char* Name;
        QStyle::State Zustand;
        QStyleOptionButton::ButtonFeatures Merkmale;
        bool Gesperrt;
    };
    const QStyle::State an = QStyle::State_Enabled | QStyle::State_Active;
    const TFall faelle[] = {
        {"normal", an | QStyle::State_Raised, {}, false},
        {"default", an | QStyle::State_Raised, QStyleOptionButton::DefaultButton, false},
        {"pressed", an | QStyle::State_Sunken, {}, false},
        {"checked", an | QStyle::State_On, {}, false},
        {"focus", an | QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange, {}, false},
        {"hovered", an | QStyle::State_MouseOver, {}, false},
        {"disabled", QStyle::State_Raised, {}, true},
    };
    std::vector<QStyleOptionButton> optionen;
    for (const TFall& f : faelle) {
        knopf.setEnabled(!f.Gesperrt);
        QStyleOptionButton o;
        o.initFrom(&knopf);
        o.state = f.Zustand;
        o.features = f.Merkmale;
        o.rect = QRect(0, 0, 57, 21);
        optionen.push_back(o);
    }
    std::vector<QImage> platform;
    for (const QStyleOptionButton& o : optionen) platform.push_back(zeichnen(*QApplication::style(), o));
    ProgrammstilSetzen();
    for (int runde = 0; runde < 2; ++runde) // the second round copies the faces of the first
        for (size_t i = 0; i < optionen.size(); ++i)
            EXPECT_EQ(zeichnen(*QApplication::style(), optionen[i]), platform[i]) << faelle[i].Name << " " << runde;
    QApplication::setStyle(vorher.isEmpty() ? QStringLiteral("fusion") : vorher);
}

namespace {

// Notes the window's size at each of its paints.
class TMalprotokoll : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) Groessen.push_back(static_cast<QWidget*>(o)->size());
        return false;
    }
    std::vector<QSize> Groessen;
};

} // namespace

// A frame shown maximized is painted once, at its maximized size when the window system
// exposes it: not first at its normal size that nobody sees, nor again for its menu bar or
// for the surface its client replaced; it paints as every window afterwards and is restored
// to its normal size.
TEST(Frame, AFrameShownMaximizedPaintsOnceAtItsFinalSize)
{
    TestApp();
    TLog log;
    THauptClient* client = new THauptClient(log);
    THauptrahmen rahmen(*client, log);
    rahmen.Attr.X = 20, rahmen.Attr.Y = 10, rahmen.Attr.W = 500, rahmen.Attr.H = 300;
    ASSERT_TRUE(rahmen.Create());
    QWidget* w = rahmen.GetWidget();
    // A splash picture shown on the frame while it is set up makes the frame's window in the
    // window system at its normal size, before the frame is shown.
    QWidget bild(w, Qt::SplashScreen);
    bild.resize(120, 80);
    bild.show();
    ASSERT_TRUE(w->windowHandle());
    bild.hide();
    TMalprotokoll protokoll;
    w->installEventFilter(&protokoll);
    rahmen.ShowWindow(SW_SHOWMAXIMIZED);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    ProcessPendingEvents();
    ASSERT_TRUE(w->isMaximized());
    ASSERT_NE(w->size(), QSize(500, 300));
    EXPECT_EQ(protokoll.Groessen, std::vector<QSize>{w->size()});
    EXPECT_TRUE(w->updatesEnabled());

    protokoll.Groessen.clear();
    w->update();
    ProcessPendingEvents();
    EXPECT_EQ(protokoll.Groessen, std::vector<QSize>{w->size()});

    rahmen.ShowWindow(SW_RESTORE);
    ProcessPendingEvents();
    EXPECT_FALSE(w->isMaximized());
    EXPECT_EQ(w->size(), QSize(500, 300));
    rahmen.Destroy();
}

// A window shown maximized shows at its first paint the picture every later paint gives it:
// its background where its parts leave it free is the palette's window colour, or its own
// background where it fills that itself, and later paints fill it as before.
TEST(Frame, AWindowShownMaximizedPaintsItsBackgroundAtItsFirstPaintAsLater)
{
    TestApp();
    const QColor fenster(200, 120, 40), eigen(30, 90, 160);
    struct TFall {
        const char* Was;
        bool Eigener; // the window fills its background with its own role's brush
    } faelle[] = {{"the palette's window colour", false}, {"its own background", true}};
    for (const TFall& f : faelle) {
        TWindow hintergrund(nullptr, "Hintergrund");
        ASSERT_TRUE(hintergrund.Create()) << f.Was;
        QWidget* w = hintergrund.GetWidget();
        QPalette farben = w->palette();
        farben.setColor(QPalette::Window, fenster);
        farben.setColor(QPalette::Base, eigen);
        w->setPalette(farben);
        if (f.Eigener) {
            w->setBackgroundRole(QPalette::Base);
            w->setAutoFillBackground(true);
        }
        new QLabel("Ein Text ohne eigenen Hintergrund", w);
        TMalprotokoll protokoll;
        w->installEventFilter(&protokoll);
        hintergrund.ShowWindow(SW_SHOWMAXIMIZED);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w)) << f.Was;
        ASSERT_EQ(protokoll.Groessen, std::vector<QSize>{w->size()}) << f.Was;
        ASSERT_EQ(w->backingStore()->paintDevice()->devType(), QInternal::Image) << f.Was;
        const QImage erstes = *static_cast<const QImage*>(w->backingStore()->paintDevice());
        ASSERT_EQ(erstes.size(), w->size() * w->devicePixelRatio()) << f.Was;
        const QPoint frei(erstes.width() - 3, erstes.height() - 3);
        EXPECT_EQ(erstes.pixelColor(frei), f.Eigener ? eigen : fenster) << f.Was;
        EXPECT_FALSE(w->testAttribute(Qt::WA_OpaquePaintEvent)) << f.Was;
        EXPECT_EQ(erstes, w->grab().toImage().convertToFormat(erstes.format())) << f.Was;
        protokoll.Groessen.clear();
        w->update();
        ProcessPendingEvents();
        EXPECT_EQ(protokoll.Groessen, std::vector<QSize>{w->size()}) << f.Was;
        EXPECT_EQ(*static_cast<const QImage*>(w->backingStore()->paintDevice()), erstes) << f.Was;
        w->removeEventFilter(&protokoll);
        hintergrund.Destroy();
    }
}

// A window that loses or regains the focus repaints an item view only where the palette's
// inactive colours differ from its active ones (the selection's colours of the two states);
// with alike colours the rows and headings would be painted with the same pixels. The parts
// inside the view (an open cell editor) hear of the change either way.
TEST(Frame, AnItemViewRepaintsOnAFocusChangeOnlyWhereItsColoursChange)
{
    TestApp();
    struct TFall {
        const char* Was;
        bool Andere; // the inactive selection colour differs from the active one
    } faelle[] = {{"alike colours", false}, {"another inactive selection colour", true}};
    for (const TFall& f : faelle) {
        QWidget fenster;
        fenster.resize(300, 200);
        QPalette farben = fenster.palette();
        for (int rolle = 0; rolle < QPalette::NColorRoles; ++rolle) {
            const auto r = static_cast<QPalette::ColorRole>(rolle);
            farben.setBrush(QPalette::Inactive, r, farben.brush(QPalette::Active, r));
        }
        if (f.Andere) farben.setColor(QPalette::Inactive, QPalette::Highlight, QColor(180, 180, 180));
        fenster.setPalette(farben);
        auto* baum = new QTreeWidget(&fenster);
        baum->resize(280, 180);
        baum->setHeaderLabels({"Name", "Wert"});
        auto* zeile = new QTreeWidgetItem(baum, QStringList{"Wand Süd", "0,24"});
        zeile->setFlags(zeile->flags() | Qt::ItemIsEditable);
        baum->setCurrentItem(zeile);
        baum->openPersistentEditor(zeile, 1);
        QWidget* editor = baum->itemWidget(zeile, 1);
        if (!editor) editor = baum->viewport()->findChild<QLineEdit*>();
        ASSERT_TRUE(editor) << f.Was;
        // The focus stays off the view, whose rows a focus change repaints for its own reasons.
        baum->setFocusPolicy(Qt::NoFocus);
        editor->setFocusPolicy(Qt::NoFocus);
        fenster.show();
        fenster.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster)) << f.Was;
        ProcessPendingEvents();

        struct TZaehler : QObject {
            int Gemalt = 0, Gehoert = 0;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Paint) ++Gemalt;
                if (e->type() == QEvent::WindowActivate || e->type() == QEvent::WindowDeactivate) ++Gehoert;
                return false;
            }
        } zeilen, kopf, bearbeitung;
        baum->viewport()->installEventFilter(&zeilen);
        baum->header()->viewport()->installEventFilter(&kopf);
        editor->installEventFilter(&bearbeitung);
        QWidget anderes;
        anderes.resize(100, 100);
        anderes.show();
        anderes.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&anderes)) << f.Was;
        fenster.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster)) << f.Was;
        ProcessPendingEvents();
        EXPECT_EQ(bearbeitung.Gehoert, 2) << f.Was;
        if (f.Andere) {
            EXPECT_GE(zeilen.Gemalt, 1) << f.Was;
        } else {
            EXPECT_EQ(zeilen.Gemalt, 0) << f.Was;
            EXPECT_EQ(kopf.Gemalt, 0) << f.Was;
        }
        editor->removeEventFilter(&bearbeitung);
        baum->header()->viewport()->removeEventFilter(&kopf);
        baum->viewport()->removeEventFilter(&zeilen);
    }
}

// A tree in a window shown maximized: its heading sets the column widths again for the new
// width, and the tree repaints those columns and takes them into its scroll range on timers
// of no delay; that goes into the window's first paint, after which nothing paints again.
TEST(Frame, ATreeInAWindowShownMaximizedPaintsItsColumnsOnceAtTheirFinalWidths)
{
    TestApp();
    TWindow fenster(nullptr, "Baum");
    fenster.Attr.W = 400, fenster.Attr.H = 300;
    ASSERT_TRUE(fenster.Create());
    QWidget* w = fenster.GetWidget();
    auto* anordnung = new QVBoxLayout(w);
    auto* baum = new QTreeWidget;
    anordnung->addWidget(baum);
    baum->setHeaderLabels({"Bauteil", "Typ", "Fläche"});
    for (const char* name : {"Wand Süd", "Terrassentür EG", "Wohnen EG", "Zimmer OG"}) {
        auto* zeile = new QTreeWidgetItem(baum, QStringList{name, "Außenwand", "12,50"});
        new QTreeWidgetItem(zeile, QStringList{"Fenster", "Holzfenster", "2,00"});
    }
    baum->expandAll();
    baum->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    baum->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    struct TZaehler : QObject {
        int Gemalt = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint) ++Gemalt;
            return false;
        }
    } zeilen, kopf;
    baum->viewport()->installEventFilter(&zeilen);
    baum->header()->viewport()->installEventFilter(&kopf);
    fenster.ShowWindow(SW_SHOWMAXIMIZED);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    ASSERT_TRUE(w->isMaximized());
    const int erste = zeilen.Gemalt, ersterKopf = kopf.Gemalt;
    const int breite = baum->header()->sectionSize(0);
    EXPECT_GE(erste, 1);
    EXPECT_GE(ersterKopf, 1);
    ProcessPendingEvents();
    QTest::qWait(20);
    EXPECT_EQ(zeilen.Gemalt, erste);
    EXPECT_EQ(kopf.Gemalt, ersterKopf);
    EXPECT_EQ(baum->header()->sectionSize(0), breite);
    baum->header()->viewport()->removeEventFilter(&kopf);
    baum->viewport()->removeEventFilter(&zeilen);
    fenster.Destroy();
}
