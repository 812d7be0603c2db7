#pragma once
// TFrameWindow, TDecoratedFrame: frames over QMainWindow: a client window, the menu bar
// from a MENU resource, and the command route. A command (menu, tool bar, posted
// WM_COMMAND) goes to the window the route starts at (GetCommandTarget), up through its
// parents to the frame, then to the frame and last to the application; the first table with
// an entry handles it. Menus ask the command enablers along the same route before they
// open, tool bars when the application is idle; a command without an enabler is enabled
// when some table handles it. TDecoratedFrame adds decorations (tool bars at the top, the
// status bar at the bottom); a command with a decoration's id shows or hides it.

#include "owl/TWindow.h"

#include <QMenuBar>

#include <vector>

class QAction;
class QMenu;
class TStatusBar;
class TGadgetWindow;

class TFrameWindow : public TWindow {
public:
    TFrameWindow(TWindow* parent, const char* title = nullptr, TWindow* clientWnd = nullptr, bool shrinkToClient = false,
                 TModule* module = nullptr);
    ~TFrameWindow() override;

    TWindow* GetClientWindow() const { return ClientWnd; }
    // Builds the menu bar from the module's MENU resource; false (with a message naming
    // the id) when the module has no such menu.
    bool AssignMenu(const TResId& menuId);
    bool SetIcon(TModule* module, const TResId& iconId);
    bool SetIconSm(TModule* module, const TResId& iconId) { return SetIcon(module, iconId); }

    // Where the command route starts: the window with the focus inside the frame, else the client.
    virtual TWindow* GetCommandTarget();
    void EvCommand(UINT id, HWND control, UINT notifyCode) override;
    void EvCommandEnable(TCommandEnabler& ce) override;
    // The application's idle action: the tool bars ask the enablers.
    virtual bool IdleAction(long idleCount);
    // Asks the enablers for every item of the menu bar, as opening the menus does.
    void UpdateMenuEnabling();
    // The menu item of a command; nullptr when the menu has none.
    QAction* FindMenuItem(UINT id) const;
    QMenuBar* GetMenuBar() const { return MenuBar.data(); }

    void CmExit();

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void WidgetCreated() override;
    void SetupWindow() override;
    // Puts the client's widget in place (the central widget of the main window).
    virtual void PlaceClient(QWidget* clientWidget);
    // Finds an entry along the command route.
    bool RouteFind(TEventInfo& info);
    // The pointer moved over a menu item (menu tracking).
    virtual void MenuItemHovered(UINT id) {}
    bool TrackMenuSelection = false;
    TWindow* ClientWnd;

private:
    void BuildMenu();
    void EnableMenu(QMenu* menu);
    QPointer<QMenuBar> MenuBar;
    bool MenuAssigned = false;
    DECLARE_RESPONSE_TABLE(TFrameWindow);
};

class TDecoratedFrame : public TFrameWindow {
public:
    enum TLocation { Top, Bottom, Left, Right };
    TDecoratedFrame(TWindow* parent, const char* title, TWindow* clientWnd, bool trackMenuSelection = false,
                    TModule* module = nullptr);

    // The frame takes the decoration as a child window; its id (Attr.Id) is the command
    // that shows or hides it.
    void Insert(TWindow& decoration, TLocation location = Top);
    TStatusBar* GetStatusBar() const;
    void EvCommand(UINT id, HWND control, UINT notifyCode) override;
    void EvCommandEnable(TCommandEnabler& ce) override;
    bool IdleAction(long idleCount) override;
    // Shows the string-table text of a command in the status bar (nullptr text: the message area again).
    void SetHintText(const char* text);
    void ShowCommandHint(UINT id);
    QWidget* ParentWidgetFor(TWindow* child) override;

protected:
    void SetupWindow() override;
    void MenuItemHovered(UINT id) override;

private:
    struct TDecoration {
        TWindow* Window;
        TLocation Location;
    };
    std::vector<TDecoration> Decorations;
};
