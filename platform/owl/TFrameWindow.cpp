/*
 * Builds the QMainWindow behind a frame, turns a menu template into Qt actions that carry command
 * ids, and sends those ids through the response tables. A triggered action comes back to the frame
 * as WM_COMMAND; EvCommand looks for a handler with RouteFind and dispatches it, and
 * EvCommandEnable searches the same way to set an item's state. The menu can be assigned before or
 * after the widget exists, because MenuAssigned remembers it until there is a main window to hold
 * the bar. The decorated frame compares a command with its decorations' ids first and leaves the
 * rest to the base frame.
 */
#include "owl/TFrameWindow.h"

#include "ActionEnabler.h"
#include "WidgetBridge.h"
#include "owl/Gadgets.h"
#include "owl/TApplication.h"
#include "owl/TModule.h"

#include "win/MessageBox.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QStatusBar>

#include <algorithm>

DEFINE_RESPONSE_TABLE1(TFrameWindow, TWindow)
    EV_COMMAND(CM_EXIT, CmExit),
END_RESPONSE_TABLE;

// The unnamed flag is ignored. The client is made a child here so that SetupWindow finds it
// already created along with the other children.
TFrameWindow::TFrameWindow(TWindow* parent, const char* title, TWindow* clientWnd, bool, TModule* module)
    : TWindow(parent, title, module), ClientWnd(clientWnd)
{
    Attr.Style = WS_OVERLAPPEDWINDOW;
    if (ClientWnd) ClientWnd->SetParent(this);
}

// The frame's own teardown while its part of the object is whole.
TFrameWindow::~TFrameWindow() { TFrameWindow::Destroy(0); }

QWidget* TFrameWindow::CreateWidget(QWidget* parentWidget)
{
    auto* w = new TBridge<QMainWindow>(this, parentWidget);
    w->PaintsOwner = false;
    auto* flaeche = new TBridge<QWidget>(this);
    w->setCentralWidget(flaeche);
    Attach(w, flaeche);
    return w;
}

void TFrameWindow::WidgetCreated()
{
    // Catches a menu assigned before the widget existed, as TDecoratedMDIFrame does in its
    // constructor; AssignMenu could not build the bar then.
    if (MenuAssigned) BuildMenu();
}

void TFrameWindow::SetupWindow()
{
    TWindow::SetupWindow(); // creates the client with the other children
    if (ClientWnd && ClientWnd->GetWidget()) PlaceClient(ClientWnd->GetWidget());
}

void TFrameWindow::PlaceClient(QWidget* clientWidget)
{
    // A frame whose widget is no QMainWindow does nothing here; TMDIChild, over a QMdiSubWindow,
    // overrides this method.
    if (auto* main = qobject_cast<QMainWindow*>(GetWidget())) {
        // The client's widget is now the surface of the frame. The old surface goes at once,
        // before the frame is shown: deleted later, it would leave the frame's window after
        // the first paint and have the whole frame painted again.
        if (main->centralWidget() != clientWidget) {
            // takeCentralWidget hands ownership back, so the delete below is ours to make. The
            // test above matters when SetupWindow runs again: the client is then already the
            // central widget, and the swap would delete it.
            QWidget* alt = main->takeCentralWidget();
            main->setCentralWidget(clientWidget);
            delete alt;
        }
        SetClientWidget(clientWidget);
        clientWidget->show();
    }
}

// On failure an earlier menu bar stays in place, but MenuAssigned is cleared so that WidgetCreated
// builds nothing.
bool TFrameWindow::AssignMenu(const TResId& menuId)
{
    Attr.Menu = menuId;
    Attr.HasMenu = true;
    TModule* m = GetModule();
    if (!m || !m->FindMenu(menuId)) {
        const std::string text = "Das Men\xFC " + menuId.ToString() + " fehlt in den Ressourcen.";
        MessageBox(0, text.c_str(), "Ressourcen", MB_OK | MB_ICONSTOP);
        MenuAssigned = false;
        return false;
    }
    MenuAssigned = true;
    if (IsWindow()) BuildMenu();
    return true;
}

namespace {

void Eintraege(QMenu* menu, const std::vector<TMenuItemTemplate>& items, TFrameWindow* frame,
               const std::function<void(QMenu*)>& verbinden)
{
    for (const auto& item : items) {
        if (item.Separator) {
            menu->addSeparator();
        } else if (item.Popup) {
            QMenu* sub = menu->addMenu(QString::fromStdString(item.Text));
            // aboutToShow comes from the menu that opens, so each submenu needs its own
            // connections.
            verbinden(sub);
            Eintraege(sub, item.Items, frame, verbinden);
        } else {
            QAction* a = menu->addAction(QString::fromStdString(item.Text));
            // The id in the data is what the triggered handler, the enablers and FindMenuItem
            // read. Separators and submenu entries get none, which is why those places test
            // isValid first.
            a->setData(item.Id);
            // Only the starting state: EnableMenu asks the enablers again each time the menu is
            // about to show.
            a->setEnabled(!item.Grayed && !item.Inactive);
            if (item.Checked) {
                a->setCheckable(true);
                a->setChecked(true);
            }
        }
    }
}

} // namespace

void TFrameWindow::BuildMenu()
{
    auto* main = qobject_cast<QMainWindow*>(GetWidget());
    const TMenuTemplate* t = GetModule() ? GetModule()->FindMenu(Attr.Menu) : nullptr;
    if (!main || !t) return;
    MenuBar = new QMenuBar(main);
    const auto verbinden = [this](QMenu* menu) {
        // Context() limits the life of these connections: Qt drops them with that object, so the
        // captured frame pointer is not used after it.
        QObject::connect(menu, &QMenu::aboutToShow, Context(), [this, menu] { EnableMenu(menu); });
        QObject::connect(menu, &QMenu::hovered, Context(), [this](QAction* a) {
            if (TrackMenuSelection && a->data().isValid()) MenuItemHovered(a->data().toUInt());
        });
    };
    for (const auto& item : t->Items) {
        if (item.Popup) {
            QMenu* menu = MenuBar->addMenu(QString::fromStdString(item.Text));
            verbinden(menu);
            Eintraege(menu, item.Items, this, verbinden);
        } else if (!item.Separator) {
            QAction* a = MenuBar->addAction(QString::fromStdString(item.Text));
            a->setData(item.Id);
        }
    }
    // The bar's triggered signal also covers actions deep inside its menus, so this one connection
    // serves every command.
    QObject::connect(MenuBar, &QMenuBar::triggered, Context(), [this](QAction* a) {
        if (a->data().isValid()) SendMessage(WM_COMMAND, a->data().toUInt());
    });
    // The main window takes ownership of the bar and disposes of a previous one, so assigning
    // another menu replaces the first.
    main->setMenuBar(MenuBar);
}

void TFrameWindow::EnableMenu(QMenu* menu)
{
    for (QAction* a : menu->actions()) {
        if (a->menu()) {
            EnableMenu(a->menu());
            continue;
        }
        if (a->isSeparator() || !a->data().isValid()) continue;
        TActionEnabler ce(a, true);
        EvCommandEnable(ce);
    }
}

void TFrameWindow::UpdateMenuEnabling()
{
    if (!MenuBar) return;
    // Commands lying directly on the bar open no menu, so aboutToShow does not cover them; this is
    // where they are asked.
    for (QAction* a : MenuBar->actions()) {
        if (a->menu()) EnableMenu(a->menu());
        else if (a->data().isValid()) {
            TActionEnabler ce(a, true);
            EvCommandEnable(ce);
        }
    }
}

namespace {
// Searches depth first, so with a duplicate id the first item in menu order wins.
QAction* Suchen(const QList<QAction*>& actions, UINT id)
{
    for (QAction* a : actions) {
        if (a->menu()) {
            if (QAction* f = Suchen(a->menu()->actions(), id)) return f;
        } else if (a->data().isValid() && a->data().toUInt() == id) {
            return a;
        }
    }
    return nullptr;
}
} // namespace

QAction* TFrameWindow::FindMenuItem(UINT id) const { return MenuBar ? Suchen(MenuBar->actions(), id) : nullptr; }

bool TFrameWindow::SetIcon(TModule* module, const TResId& iconId)
{
    TModule* m = module ? module : GetModule();
    if (!m) return false;
    const QIcon icon = m->LoadIcon(iconId);
    if (icon.isNull()) return false;
    if (GetWidget()) GetWidget()->setWindowIcon(icon);
    // The main window's icon is the program's: the MDI children and dialogs show it too.
    if (IsMainWindow() || !GetParentO()) QApplication::setWindowIcon(icon);
    return true;
}

// With the focus outside this frame, or nowhere, the route starts at the client, which may be
// null.
TWindow* TFrameWindow::GetCommandTarget()
{
    if (QWidget* f = QApplication::focusWidget())
        for (TWindow* w = WindowOfWidget(f); w; w = w->GetParentO())
            if (w == this) return WindowOfWidget(f);
    return ClientWnd;
}

bool TFrameWindow::RouteFind(TEventInfo& info)
{
    // Stops short of the frame so that its table is searched once, below. A null target, or the
    // frame itself as target, skips the loop.
    for (TWindow* w = GetCommandTarget(); w && w != this; w = w->GetParentO())
        if (w->Find(info)) return true;
    if (Find(info)) return true;
    TApplication* app = GetApplication();
    return app && app->Find(info);
}

void TFrameWindow::EvCommand(UINT id, HWND control, UINT notifyCode)
{
    // A nonzero control means a notification from a child control, not a menu command; it does not
    // travel the route.
    if (control) {
        TWindow::EvCommand(id, control, notifyCode);
        return;
    }
    if (TApplication* app = GetApplication()) {
        MSG msg{GetHandle(), WM_COMMAND, id, 0};
        // The application sees the command before any response table, and a true result ends it
        // here.
        if (app->ProcessAppMsg(msg)) return;
    }
    TEventInfo info = TEventInfo::ForCommand(id);
    if (RouteFind(info)) Dispatch(info, id, 0);
}

void TFrameWindow::EvCommandEnable(TCommandEnabler& ce)
{
    TEventInfo e = TEventInfo::ForEnabler(ce.GetId());
    if (RouteFind(e)) {
        // The enabler travels as a pointer in the LPARAM; it belongs to the caller and lives only
        // for this call.
        Dispatch(e, 0, reinterpret_cast<LPARAM>(&ce));
        return;
    }
    TEventInfo c = TEventInfo::ForCommand(ce.GetId());
    // Without an enabler entry, a handler decides: CM_EXIT, for example, has a command entry in
    // the frame's own table, so its item is enabled. An id found nowhere is disabled.
    ce.Enable(RouteFind(c));
    ce.Default = true;
}

bool TFrameWindow::IdleAction(long) { return false; }

// Exit ends the program from whichever frame the command reached first (an active MDI child
// takes the menu's commands before the main window does): the main window closes.
void TFrameWindow::CmExit()
{
    const TApplication* app = GetApplication();
    // Without an application or a main window, the frame closes itself.
    TFrameWindow* haupt = app ? app->GetMainWindow() : nullptr;
    (haupt ? haupt : this)->SendMessage(WM_CLOSE);
}

TDecoratedFrame::TDecoratedFrame(TWindow* parent, const char* title, TWindow* clientWnd, bool trackMenuSelection,
                                 TModule* module)
    : TFrameWindow(parent, title, clientWnd, false, module)
{
    TrackMenuSelection = trackMenuSelection;
}

void TDecoratedFrame::Insert(TWindow& decoration, TLocation location)
{
    decoration.SetParent(this);
    // Recorded before Create, because ParentWidgetFor recognises a decoration by this list. Before
    // the frame has a window, recording is enough: SetupWindow places it later.
    Decorations.push_back({&decoration, location});
    if (IsWindow() && decoration.Create()) SetupWindow();
}

void TDecoratedFrame::SetupWindow()
{
    TFrameWindow::SetupWindow();
    auto* main = qobject_cast<QMainWindow*>(GetWidget());
    if (!main) return;
    for (const auto& d : Decorations) {
        QWidget* w = d.Window->GetWidget();
        if (!w) continue;
        if (auto* bar = qobject_cast<QToolBar*>(w)) {
            // SetupWindow runs again after each late Insert; a bar that already has an area keeps
            // it, even if the user moved it.
            if (main->toolBarArea(bar) == Qt::NoToolBarArea) {
                const Qt::ToolBarArea bereich = d.Location == Bottom ? Qt::BottomToolBarArea
                                               : d.Location == Left  ? Qt::LeftToolBarArea
                                               : d.Location == Right ? Qt::RightToolBarArea
                                                                     : Qt::TopToolBarArea;
                main->addToolBar(bereich, bar);
            }
        } else if (auto* status = qobject_cast<QStatusBar*>(w)) {
            // A status bar ignores its Location.
            main->setStatusBar(status);
        }
    }
}

QWidget* TDecoratedFrame::ParentWidgetFor(TWindow* child)
{
    // Decorations hang on the main window itself, not on the client surface, since they are docked
    // around it.
    for (const auto& d : Decorations)
        if (d.Window == child) return GetWidget();
    return TFrameWindow::ParentWidgetFor(child);
}

TStatusBar* TDecoratedFrame::GetStatusBar() const
{
    // A decoration deleted on its own is no longer a child: its entry is passed over.
    const auto& kinder = GetChildren();
    for (const auto& d : Decorations)
        if (std::find(kinder.begin(), kinder.end(), d.Window) != kinder.end())
            if (auto* s = dynamic_cast<TStatusBar*>(d.Window)) return s;
    return nullptr;
}

void TDecoratedFrame::EvCommand(UINT id, HWND control, UINT notifyCode)
{
    if (!control)
        for (const auto& d : Decorations)
            if (d.Window->Attr.Id && static_cast<UINT>(d.Window->Attr.Id) == id) {
                if (d.Window->GetWidget()) d.Window->ShowWindow(d.Window->IsWindowVisible() ? SW_HIDE : SW_SHOW);
                return;
            }
    TFrameWindow::EvCommand(id, control, notifyCode);
}

void TDecoratedFrame::EvCommandEnable(TCommandEnabler& ce)
{
    for (const auto& d : Decorations)
        if (d.Window->Attr.Id && static_cast<UINT>(d.Window->Attr.Id) == ce.GetId()) {
            ce.Enable(true);
            ce.SetCheck(d.Window->IsWindowVisible() ? TCommandEnabler::Checked : TCommandEnabler::Unchecked);
            return;
        }
    TFrameWindow::EvCommandEnable(ce);
}

bool TDecoratedFrame::IdleAction(long idleCount)
{
    for (const auto& d : Decorations)
        if (auto* g = dynamic_cast<TGadgetWindow*>(d.Window); g && g->IsWindow()) g->CommandEnable();
    return TFrameWindow::IdleAction(idleCount);
}

void TDecoratedFrame::SetHintText(const char* text)
{
    if (TStatusBar* s = GetStatusBar()) s->SetHintText(text);
}

void TDecoratedFrame::ShowCommandHint(UINT id)
{
    TApplication* app = GetApplication();
    const std::string text = app ? app->LoadString(id) : std::string();
    // Without an application this passes an empty string, not nullptr, which SetHintText treats as
    // a different request.
    SetHintText(text.c_str());
}

void TDecoratedFrame::MenuItemHovered(UINT id) { ShowCommandHint(id); }
