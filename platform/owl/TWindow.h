#pragma once
// TWindow, TDropInfo: a window of the class library over one QWidget. The object exists
// before and after its window: Create makes the widget (and the windows of the children
// constructed with this parent), SetupWindow runs once the widget exists and before it is
// shown, Destroy removes the widget and keeps the object; deleting the object deletes its
// children.
//
// Lifetime. A window object has one owner: its parent window, or for a window without a
// parent the code that made it; Qt's parents of the widgets own nothing of the layer's.
// A handler never deletes a window: it calls Destroy, or DeleteWindowLater for the object.
// Destroy is the one teardown: it runs while the object is whole (owners call it before
// they delete; the destructors of TWindow, TDialog and TFrameWindow call their own as a
// last resort) and cuts every link from Qt to the object: the owner of each bridge and
// event filter, and every connection, as all of a window's connections have the window's
// context object (Context) as receiver, which Destroy deletes. Every pointer the layer keeps
// into Qt is a QPointer or is cleared by Destroy. Settings are saved in EvDestroy or
// CanClose, never in a destructor. Broadcasts take a snapshot of the handles and look each
// one up before sending.
//
// Geometry: the window rectangle is the frame (GetWindowRect, MoveWindow, Attr.X/Y/W/H),
// the client rectangle the client area (GetClientRect, painting, WM_SIZE).
//
// Every window gets a small integer handle from a process-wide table while its widget
// exists, so records that keep a 4-byte window handle still hold one on 64-bit Linux.
// Texts at this interface are Windows-1252, as the system keeps them.

#include "owl/TEventHandler.h"

#include "gdi/TColor.h"
#include "win/ResourceScript.h"

#include <QPointer>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QEvent;
class TApplication;
class TDC;
class TModule;
struct TBridgeLink;
class TEventBridge;
class TScroller;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;
class QContextMenuEvent;

enum TTransferDirection { tdGetData, tdSetData, tdSizeData };

// The files dropped onto a window (WM_DROPFILES); valid while the handler runs.
class TDropInfo {
public:
    TDropInfo(std::vector<std::string> files, const TPoint& point, bool inClientArea)
        : Files(std::move(files)), Point(point), InClient(inClientArea) {}
    UINT DragQueryFileCount() const { return static_cast<UINT>(Files.size()); }
    // The name of file `index` in Windows-1252 into buffer (cut to size-1); the length of
    // the whole name. A null buffer asks for the length alone.
    UINT DragQueryFile(UINT index, char* buffer, UINT size) const;
    const std::string& FileName(UINT index) const { return Files.at(index); } // UTF-8
    // The drop point in the window's client coordinates; false when it lies outside the client area.
    bool DragQueryPoint(TPoint& point) const
    {
        point = Point;
        return InClient;
    }
    void DragFinish() {}

private:
    std::vector<std::string> Files;
    TPoint Point;
    bool InClient;
};

// The text of a tool tip, as the parent of a control gives it (TTN_NEEDTEXT).
class TTooltipText {
public:
    void SetText(const char* text) { Text = text ? text : ""; } // Windows-1252
    void SetText(UINT stringId, TModule* module);
    void CopyText(const char* text) { SetText(text); }
    std::string Text;
    UINT Id = 0; // the control's id
};

class TWindow : public TEventHandler {
public:
    struct TAttr {
        DWORD Style = WS_CHILD | WS_VISIBLE;
        DWORD ExStyle = 0;
        int X = 0, Y = 0, W = 0, H = 0; // the window (frame) rectangle [pixels]; W or H 0: the widget's own size
        int Id = 0;
        TResId Menu;
        bool HasMenu = false;
    } Attr;

    TWindow(TWindow* parent, const char* title = nullptr, TModule* module = nullptr);
    ~TWindow() override;
    TWindow(const TWindow&) = delete;
    TWindow& operator=(const TWindow&) = delete;

    // Makes the widget and runs SetupWindow; true when the window exists afterwards.
    virtual bool Create();
    // The windows of the children; a derived class calls the base first, then its own set-up.
    virtual void SetupWindow();
    // Asked before the window closes; the base asks every child window.
    virtual bool CanClose();
    // Closes after asking CanClose.
    virtual void CloseWindow(int retVal = 0);
    // Removes the widget (and those of the children) and cuts every link from Qt to the
    // object; the object stays and may be created again.
    virtual void Destroy(int retVal = 0);
    // The window's drawing: the device context on the widget, in its client coordinates.
    virtual void Paint(TDC& dc, bool erase, TRect& rect);

    // Messages. SendMessage dispatches at once and returns the handler's result; a message
    // no table answers goes to DefWindowProc. PostMessage queues it for the event loop,
    // which delivers posted messages in the order they were posted.
    LRESULT SendMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
    bool PostMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
    virtual LRESULT DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam);
    // Inside a handler of an input message: let the widget handle the event as well.
    void DefaultProcessing() { WantDefault = true; }
    // A command (menu, tool bar, accelerator, posted WM_COMMAND) or a control's notification.
    virtual void EvCommand(UINT id, HWND control, UINT notifyCode);
    // Asks the enablers along the command route; without an enabler a command is enabled
    // when some window of the route or the application handles it.
    virtual void EvCommandEnable(TCommandEnabler& ce);
    // The default WM_CLOSE: CloseWindow (the main window asks the application).
    virtual void EvClose();

    // Timers by id; WM_TIMER reaches the window's table from the event loop.
    bool SetTimer(UINT id, UINT milliseconds);
    bool KillTimer(UINT id);
    bool HasTimer(UINT id) const { return Timers.count(id) != 0; }
    // Files dropped onto the window arrive as WM_DROPFILES with a TDropInfo.
    void DragAcceptFiles(bool accept);

    // The mouse. Buttons, moves, the wheel and the context menu arrive as WM_LBUTTONDOWN ...
    // WM_MOUSEMOVE with the MK_ key flags in wParam and the point in client coordinates in
    // lParam; WM_MOUSEWHEEL goes to the window with the keyboard focus and up through its
    // parents until a table answers (wParam: key flags, the signed delta, 120 a notch, in the
    // high word; lParam: the screen point); WM_CONTEXTMENU (wParam the window clicked, lParam
    // the screen point, -1, -1 from the keyboard) goes up the same way from the window clicked.
    // A message no table answers is left to the widget.
    // Capture: every mouse message goes to this window until it is released (WM_CANCELMODE
    // releases it too); the handle of the window that had it.
    HWND SetCapture();
    void ReleaseCapture();
    void ClientToScreen(TPoint& point) const;
    void ScreenToClient(TPoint& point) const;
    // The cursor over this window: a cursor of the module (nullptr: a standard IDC_ cursor).
    bool SetCursor(TModule* module, const TResId& resId);
    // A tool tip for this window; without one the parent is asked (TTN_NEEDTEXT) when the
    // pointer rests on a control.
    void SetToolTipText(const char* text);
    // The scroller of the window, owned (nullptr: none).
    void SetScroller(TScroller* scroller);
    TScroller* GetScroller() const { return Scroller.get(); }

    HWND GetHandle() const { return Handle; }
    operator HWND() const { return Handle; }
    bool IsWindow() const { return Widget != nullptr; }
    QWidget* GetWidget() const { return Widget.data(); }
    // The widget that children and painting use (the client area).
    QWidget* GetClientWidget() const { return Surface ? Surface.data() : Widget.data(); }
    // The receiver of every connection the window makes, so that Destroy cuts them all at once.
    QObject* Context();
    static TWindow* GetWindowPtr(HWND handle);

    TWindow* GetParentO() const { return Parent; }
    HWND GetParent() const { return Parent ? Parent->Handle : 0; }
    // Makes the window a child of another (its widget moves along when it exists).
    void SetParent(TWindow* newParent);
    const std::vector<TWindow*>& GetChildren() const { return Children; }
    TWindow* ChildWithId(int id) const;
    int GetId() const { return Attr.Id; }

    TModule* GetModule() const;
    TApplication* GetApplication() const;

    // The window's text: a caption, or a control's text.
    virtual void SetCaption(const char* title);
    virtual std::string GetCaption() const { return Title; }
    int GetWindowText(char* buffer, int size) const;
    void SetWindowText(const char* text) { SetCaption(text); }
    int GetWindowTextLength() const { return static_cast<int>(GetCaption().size()); }

    bool ShowWindow(int cmdShow);
    bool EnableWindow(bool enable);
    bool IsWindowEnabled() const;
    bool IsWindowVisible() const;
    bool IsIconic() const;
    bool IsZoomed() const;
    // The window rectangle: x, y in the parent's client coordinates (the screen's for a
    // window without a parent), w and h the frame's size.
    void MoveWindow(int x, int y, int w, int h, bool repaint = false);
    TRect GetClientRect() const; // the client area, at 0, 0
    TRect GetWindowRect() const; // the frame, in screen coordinates
    void Invalidate(bool erase = true);
    void UpdateWindow();
    void SetFocus();
    void BringWindowToTop();
    void SetBkgndColor(const TColor& color);

    // Controls of this window by id.
    HWND GetDlgItem(int id) const;
    UINT GetDlgItemText(int id, char* buffer, int size) const;
    std::string GetDlgItemText(int id) const;
    void SetDlgItemText(int id, const char* text);
    UINT IsDlgButtonChecked(int id) const;
    void CheckDlgButton(int id, UINT check);
    LRESULT SendDlgItemMessage(int id, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);

    // Transfer of control values to and from a caller's record: the children that take
    // part, in the order they were constructed, each read or write their field at the
    // running position of the buffer (a packed record laid out in that order). The record's
    // size must be the sum of the fields; a record of another size is never read or written
    // (a dialog reports it at set-up with its id).
    void SetTransferBuffer(void* buffer, size_t size)
    {
        TransferBuffer = buffer;
        TransferSize = buffer ? size : 0;
    }
    template <class TRecord>
    void SetTransferBuffer(TRecord* record)
    {
        SetTransferBuffer(static_cast<void*>(record), sizeof(TRecord));
    }
    void* GetTransferBuffer() const { return TransferBuffer; }
    size_t GetTransferBufferSize() const { return TransferSize; }
    // The sum of the fields of the children that take part [bytes].
    size_t TransferDataSize();
    virtual void TransferData(TTransferDirection direction);
    // The size of this window's field; writes or reads it at buffer.
    virtual UINT Transfer(void* buffer, TTransferDirection direction) { return 0; }
    void EnableTransfer() { TransferOn = true; }
    void DisableTransfer() { TransferOn = false; }
    bool IsTransferEnabled() const { return TransferOn; }

    // For the event bridges of the widgets: Qt events become the window's messages.
    virtual bool HandleQtEvent(QObject* target, QEvent* event);
    virtual void PaintWidget(QWidget* widget);
    // A bridge or event filter made for this window; Destroy clears its owner.
    void AddBridge(QObject* object, TBridgeLink* link);
    // A bridge Qt deleted; when it was the window's widget, the window forgets its widget.
    void BridgeGone(QObject* object);
    // The Qt parent for a child's widget: the client widget, or the frame itself for decorations.
    virtual QWidget* ParentWidgetFor(TWindow* child) { return GetClientWidget(); }
    // The window a widget belongs to, looking up through its parents; nullptr for none.
    static TWindow* WindowOfWidget(QWidget* widget);

protected:
    // The widget of this kind of window, made by Create with the parent's client widget.
    virtual QWidget* CreateWidget(QWidget* parentWidget);
    // Hooks for the derived kinds after the widget exists and before SetupWindow.
    virtual void WidgetCreated() {}
    // Makes a widget this window's: handle, bridge or event filter, geometry and title.
    // bridged: the widget is a TBridge of the layer; otherwise an event filter is installed.
    void Attach(QWidget* widget, QWidget* surface = nullptr, bool bridged = true);
    // The widget that now takes the client area (a frame's client replaced its surface).
    void SetClientWidget(QWidget* surface) { Surface = surface; }
    // The event filter of a control's widget (nullptr for bridged widgets).
    TEventBridge* GetEventBridge() const;
    // Searches this window's table for a message and dispatches it; false when no entry answers.
    bool DispatchMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // A control's notification to this window (its parent).
    void NotifyParent(UINT code);
    // Whether this window has already dispatched this key press (handed on to a parent widget).
    bool KeyPressSeen(QKeyEvent* event);
    // Lets the widgets of the derived kind go (Destroy, or the widget deleted by Qt).
    virtual void ForgetWidgets() {}
    // The mouse's Qt events as messages; true when a table answered.
    bool MouseMessage(QObject* target, QMouseEvent* event);
    bool WheelMessage(QWheelEvent* event);
    bool ContextMenuMessage(QObject* target, QContextMenuEvent* event);
    bool IsMainWindow() const;
    // Created by the layer (a dialog's control without an object of the system's):
    // deleted when the parent's window is destroyed.
    bool AutoCreated = false;
    // A control of the parent's dialog template: made by the dialog, not by SetupWindow.
    bool FromTemplate = false;
    std::string Title; // Windows-1252
    TModule* Module;

private:
    friend class TDialog;
    void AddChild(TWindow* child);
    void RemoveChild(TWindow* child);
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    // The widget is gone or going: handle, timers, bridges and connections let go.
    void WidgetGone();
    // Lets the widget go (hidden, deleted by the event loop) after WidgetGone.
    void Release();
    bool HasChild(const TWindow* child) const;

    TWindow* Parent;
    std::vector<TWindow*> Children;
    QPointer<QWidget> Widget;
    QPointer<QWidget> Surface;
    QPointer<TEventBridge> Filter; // the event filter of a widget of Qt's own class
    struct TBridgeEntry {
        QPointer<QObject> Object;
        TBridgeLink* Link;
    };
    std::vector<TBridgeEntry> Bridges;
    std::unique_ptr<QObject> ContextObject;
    HWND Handle = 0;
    void* TransferBuffer = nullptr;
    size_t TransferSize = 0; // [bytes]
    bool TransferOn = false;
    bool WantDefault = false;
    std::map<UINT, int> Timers; // our id -> Qt's timer id
    std::unique_ptr<TColor> Background;
    std::unique_ptr<TScroller> Scroller;
    bool AcceptFiles = false;
    bool InDestroy = false;
    unsigned long long LastKeyPress = 0; // the number of the key press dispatched last
    bool FramePending = false; // the window rectangle waits for the frame of the first showing
    TRect Wanted;
    // Set to nullptr when the object dies, for code that must not touch a deleted window.
    std::shared_ptr<TWindow*> Alive;

public:
    // A token that reads nullptr once the window object is deleted.
    std::shared_ptr<TWindow* const> AliveToken() const { return Alive; }
};

// Messages by handle. HWND_BROADCAST sends or posts to every top-level window (the main
// window hands what it does not answer to the application); SendMessage returns the last
// result then. A handle without a window gives 0 (and false for PostMessage).
LRESULT SendMessage(HWND window, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
bool PostMessage(HWND window, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
// Deletes the window object once the event loop runs again (nothing when it is deleted before).
void DeleteWindowLater(TWindow* window);

// The window that has the mouse captured (0: none); releases it.
HWND GetCapture();
bool ReleaseCapture();
// The pointer's position on the screen.
bool GetCursorPos(TPoint& point);
bool SetCursorPos(int x, int y);

// The clipboard: text in and out (Windows-1252; CR LF line ends as the system keeps them).
bool SetClipboardText(const char* text);
std::string GetClipboardText();
bool IsClipboardTextAvailable();

// The top-level windows of the process, in the order they were created.
std::vector<TWindow*> TopLevelWindows();

// Messages to HWND_BROADCAST are also handed to this handler (the messages between
// programs forward them to the other programs); returns the handler installed before.
using TBroadcastHandler = std::function<void(UINT msg, WPARAM wParam, LPARAM lParam, bool posted)>;
TBroadcastHandler SetBroadcastHandler(TBroadcastHandler handler);
