#include "owl/TWindow.h"
#include "owl/Bildspeicher.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "WidgetBridge.h"
#include "owl/Controls.h"
#include "owl/TApplication.h"
#include "owl/Cursors.h"
#include "owl/Scroller.h"
#include "owl/TFrameWindow.h"
#include "owl/TModule.h"

#include "gdi/TDC.h"
#include "win/Codepage1252.h"
#include "win/MessageBox.h"

#include <QApplication>
#include <QBackingStore>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QAbstractScrollArea>
#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QHeaderView>
#include <QCoreApplication>
#include <QCursor>
#include <QImage>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWheelEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPaintEvent>
#include <QPointer>
#include <QTimerEvent>
#include <QUrl>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <unordered_map>

#include <sys/mman.h>
#include <unistd.h>

QString FromCp1252(const char* text) { return QString::fromStdString(Cp1252ToUtf8(text ? text : "")); }
QString FromCp1252(const std::string& text) { return QString::fromStdString(Cp1252ToUtf8(text)); }
std::string ToCp1252(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

bool InCp1252(const QString& text) { return FromCp1252(ToCp1252(text)) == text; }

void NichtInCp1252Melden()
{
    static bool steht = false;
    if (steht || !QCoreApplication::instance()) return;
    steht = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] {
        steht = false;
        MessageBox(0,
                   "Die Eingabe enth\xE4lt ein Zeichen, das nicht gespeichert werden kann.\n"
                   "Bitte verwenden Sie nur Zeichen des westeurop\xE4ischen Zeichensatzes (Windows-1252).",
                   "Eingabe", MB_OK | MB_ICONWARNING);
    }, Qt::QueuedConnection);
}

void EingabeAbgelehntMelden(const std::string& text, const std::string& titel)
{
    static bool steht = false;
    if (text.empty() || steht || !QCoreApplication::instance()) return;
    steht = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), [text, titel] {
        steht = false;
        MessageBox(0, text.c_str(), titel.c_str(), MB_OK | MB_ICONEXCLAMATION);
    }, Qt::QueuedConnection);
}

int CopyText(const std::string& text, char* buffer, int size)
{
    if (!buffer || size <= 0) return 0;
    const int n = std::min(static_cast<int>(text.size()), size - 1);
    if (n > 0) std::memcpy(buffer, text.data(), static_cast<size_t>(n));
    buffer[n] = '\0';
    return n;
}

UINT VirtualKey(int k)
{
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return static_cast<UINT>('A' + (k - Qt::Key_A));
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return static_cast<UINT>('0' + (k - Qt::Key_0));
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return VK_F1 + static_cast<UINT>(k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab: case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return: case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_ScrollLock: return VK_SCROLL;
    default: return 0;
    }
}

namespace {

// The process-wide table of window handles. Handles count up and are not given again,
// so a handle kept after its window died names no other window.
struct THandles {
    std::unordered_map<HWND, TWindow*> Fenster;
    std::vector<TWindow*> Oben; // top-level windows in the order of their creation
    HWND Naechster = 0x100;
};

THandles& Handles()
{
    static THandles h;
    return h;
}

HWND NeuerHandle(TWindow* w)
{
    auto& h = Handles();
    while (h.Naechster == 0 || h.Naechster == HWND_BROADCAST || h.Fenster.count(h.Naechster)) ++h.Naechster;
    const HWND handle = h.Naechster++;
    h.Fenster[handle] = w;
    return handle;
}

TBroadcastHandler& Broadcast()
{
    static TBroadcastHandler handler;
    return handler;
}

// Posted messages travel as events to one receiver, so the event loop keeps their order
// across windows; a message for a window that died on the way is dropped.
class TPostedMessage : public QEvent {
public:
    static QEvent::Type Typ()
    {
        static const auto t = static_cast<QEvent::Type>(QEvent::registerEventType());
        return t;
    }
    TPostedMessage(HWND h, UINT m, WPARAM w, LPARAM l) : QEvent(Typ()), Handle(h), Msg(m), W(w), L(l) {}
    HWND Handle;
    UINT Msg;
    WPARAM W;
    LPARAM L;
};

int& Unterwegs()
{
    static int n = 0;
    return n;
}

// A broadcast's receivers: the handles of the top-level windows as it starts; each is
// looked up before it is sent to, so a handler that destroys or deletes a window (its own or
// another) only takes that window off the list.
LRESULT AnAlleOben(UINT msg, WPARAM w, LPARAM l)
{
    std::vector<HWND> handles;
    for (TWindow* f : Handles().Oben) handles.push_back(f->GetHandle());
    LRESULT r = 0;
    for (HWND h : handles)
        if (TWindow* f = TWindow::GetWindowPtr(h)) r = f->SendMessage(msg, w, l);
    return r;
}

class TPostHub : public QObject {
public:
    void customEvent(QEvent* e) override
    {
        if (e->type() != TPostedMessage::Typ()) return;
        --Unterwegs();
        const auto* m = static_cast<TPostedMessage*>(e);
        if (m->Handle == HWND_BROADCAST) {
            AnAlleOben(m->Msg, m->W, m->L);
            return;
        }
        if (TWindow* w = TWindow::GetWindowPtr(m->Handle)) w->SendMessage(m->Msg, m->W, m->L);
    }
};

// The key press under way: the event, the stamp it was given and the widget it reached last.
struct TTastendruck {
    const QEvent* Ereignis = nullptr;
    quint64 Stempel = 0;
    QPointer<QObject> Ziel;
    unsigned long long Nummer = 0;
};

TTastendruck& Tastendruck()
{
    static TTastendruck t;
    return t;
}

bool IstVorfahr(QObject* vorfahr, QObject* kind)
{
    if (!vorfahr || !kind || vorfahr == kind) return false;
    for (QObject* o = kind->parent(); o; o = o->parent())
        if (o == vorfahr) return true;
    return false;
}

TPostHub& Hub()
{
    static TPostHub* hub = new TPostHub; // lives as long as the process
    return *hub;
}

// Objects whose deletion is queued; one deleted before its turn is forgotten.
std::set<TWindow*>& Vorgemerkt()
{
    static std::set<TWindow*> s;
    return s;
}

class TLoescher : public QObject {
public:
    explicit TLoescher(TWindow* w) : Window(w) {}
    ~TLoescher() override
    {
        if (Vorgemerkt().erase(Window)) delete Window;
    }
    TWindow* Window;
};

// The MK_ flags of a mouse event: its buttons and the Shift and Ctrl keys.
UINT Tastenflags(Qt::MouseButtons b, Qt::KeyboardModifiers m)
{
    return (b & Qt::LeftButton ? MK_LBUTTON : 0) | (b & Qt::RightButton ? MK_RBUTTON : 0) | (b & Qt::MiddleButton ? MK_MBUTTON : 0) |
           (m & Qt::ShiftModifier ? MK_SHIFT : 0) | (m & Qt::ControlModifier ? MK_CONTROL : 0);
}

LPARAM Punkt(int x, int y) { return MAKELPARAM(static_cast<WORD>(static_cast<short>(x)), static_cast<WORD>(static_cast<short>(y))); }

// The window holding the mouse captured.
HWND& Fang()
{
    static HWND h = 0;
    return h;
}

// A wheel turn or context-menu request travels up the windows once, however many widgets
// Qt hands the event to: the one already routed is known by its object and stamp.
struct TGeleitet {
    const QEvent* Ereignis = nullptr;
    quint64 Stempel = 0;
    bool Beantwortet = false;
};

TGeleitet& Geleitet()
{
    static TGeleitet g;
    return g;
}

// Whether the event was routed before; a new one is marked by a stamp no window system gives
// (the top bit set), so a later event at the same address is never taken for it.
bool Geleitet(QInputEvent* e)
{
    auto& g = Geleitet();
    if (e == g.Ereignis && e->timestamp() == g.Stempel) return true;
    static quint64 nummer = 0;
    g.Ereignis = e;
    g.Stempel = (quint64(1) << 63) | ++nummer;
    g.Beantwortet = false;
    e->setTimestamp(g.Stempel);
    return false;
}

} // namespace

int PendingPostedMessages() { return Unterwegs() + static_cast<int>(Vorgemerkt().size()); }

unsigned long long KeyPressDelivered(QObject* target, QKeyEvent* e)
{
    auto& t = Tastendruck();
    // Qt hands an event nobody took on to the parent widgets: the same object, the same
    // stamp, a receiver above the last one. Anything else is a new press, whatever its address.
    if (e == t.Ereignis && e->timestamp() == t.Stempel && t.Ziel && IstVorfahr(target, t.Ziel)) {
        t.Ziel = target;
        return t.Nummer;
    }
    ++t.Nummer;
    // A stamp no window system gives (the top bit set), so a new event never looks like this one.
    t.Stempel = (quint64(1) << 63) | t.Nummer;
    e->setTimestamp(t.Stempel);
    t.Ereignis = e;
    t.Ziel = target;
    return t.Nummer;
}

unsigned long long CurrentKeyPress(QKeyEvent* e)
{
    const auto& t = Tastendruck();
    if (e == t.Ereignis && e->timestamp() == t.Stempel) return t.Nummer;
    // An event that did not pass the application's filter (no application object).
    return KeyPressDelivered(nullptr, e);
}

void DeleteWindowLater(TWindow* window)
{
    if (!window || !Vorgemerkt().insert(window).second) return;
    (new TLoescher(window))->deleteLater();
}

UINT TDropInfo::DragQueryFile(UINT index, char* buffer, UINT size) const
{
    if (index >= Files.size()) return 0;
    const std::string text = Utf8ToCp1252(Files[index]);
    if (buffer) CopyText(text, buffer, static_cast<int>(size));
    return static_cast<UINT>(text.size());
}

TWindow::TWindow(TWindow* parent, const char* title, TModule* module)
    : Title(title ? title : ""), Module(module), Parent(parent), Alive(std::make_shared<TWindow*>(this))
{
    if (Parent) Parent->AddChild(this);
    else Attr.Style = WS_OVERLAPPEDWINDOW;
}

TWindow::~TWindow()
{
    Vorgemerkt().erase(this);
    Scroller.reset();
    // The owner should have destroyed the window while it was whole; this is the last resort.
    TWindow::Destroy(0);
    if (Widget) Release(); // destroyed from a handler of its own WM_DESTROY
    *Alive = nullptr;
    const auto kinder = Children;
    for (TWindow* c : kinder) delete c;
    if (Parent) Parent->RemoveChild(this);
}

QObject* TWindow::Context()
{
    if (!ContextObject) ContextObject = std::make_unique<QObject>();
    return ContextObject.get();
}

void TWindow::AddBridge(QObject* object, TBridgeLink* link) { Bridges.push_back({object, link}); }

void TWindow::BridgeGone(QObject* object)
{
    Bridges.erase(std::remove_if(Bridges.begin(), Bridges.end(), [object](const TBridgeEntry& b) { return !b.Object || b.Object == object; }),
                  Bridges.end());
    if (object == Widget.data()) WidgetGone();
}

void TWindow::AddChild(TWindow* child) { Children.push_back(child); }

void TWindow::RemoveChild(TWindow* child)
{
    Children.erase(std::remove(Children.begin(), Children.end(), child), Children.end());
}

TWindow* TWindow::GetWindowPtr(HWND handle)
{
    const auto& f = Handles().Fenster;
    const auto it = f.find(handle);
    return it == f.end() ? nullptr : it->second;
}

TWindow* TWindow::WindowOfWidget(QWidget* w)
{
    for (; w; w = w->parentWidget()) {
        if (auto* link = dynamic_cast<TBridgeLink*>(w); link && link->Owner) return link->Owner;
        // The bridge has no meta-object of its own, so it is found by a checked cast.
        for (QObject* kind : w->children())
            if (auto* filter = dynamic_cast<TEventBridge*>(kind); filter && filter->Owner) return filter->Owner;
    }
    return nullptr;
}

TModule* TWindow::GetModule() const
{
    if (Module) return Module;
    if (Parent) return Parent->GetModule();
    return TApplication::Current();
}

TApplication* TWindow::GetApplication() const { return TApplication::Current(); }

bool TWindow::IsMainWindow() const
{
    const TApplication* app = GetApplication();
    return app && app->GetMainWindow() && static_cast<const TWindow*>(app->GetMainWindow()) == this;
}

QWidget* TWindow::CreateWidget(QWidget* parentWidget)
{
    auto* w = new TBridge<QWidget>(this, parentWidget);
    if (!parentWidget) w->setWindowFlag(Qt::Window);
    return w;
}

bool TWindow::Create()
{
    if (Widget) return true;
    const auto lebt = Alive;
    QWidget* eltern = nullptr;
    if (Parent) {
        if (!Parent->Widget) return false;
        eltern = Parent->ParentWidgetFor(this);
    }
    QWidget* w = CreateWidget(eltern);
    if (!w) return false;
    if (!Widget) Attach(w);
    WidgetCreated();
    SetupWindow();
    if (!*lebt || !Widget) return false; // the set-up gave up and destroyed the window
    MINMAXINFO mmi;
    LRESULT r = 0;
    if (DispatchMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi), r) && mmi.ptMinTrackSize.x > 0)
        Widget->setMinimumSize(mmi.ptMinTrackSize.x, mmi.ptMinTrackSize.y);
    if (Attr.Style & WS_VISIBLE) Widget->show();
    return true;
}

namespace {
// Children waiting for their deletion are not made again.
bool Vorgemerkt(const TWindow* w) { return Vorgemerkt().count(const_cast<TWindow*>(w)) != 0; }
} // namespace

void TWindow::Attach(QWidget* widget, QWidget* surface, bool bridged)
{
    Widget = widget;
    Surface = surface;
    Handle = NeuerHandle(this);
    if (!Parent) Handles().Oben.push_back(this);
    if (!bridged) Filter = new TEventBridge(this, widget);
    if (!Title.empty() || !Parent) widget->setWindowTitle(FromCp1252(Title));
    if (!Parent && Attr.W > 0 && Attr.H > 0) {
        MoveWindow(Attr.X, Attr.Y, Attr.W, Attr.H);
    } else {
        if (Attr.W > 0 && Attr.H > 0) widget->resize(Attr.W, Attr.H);
        if (Attr.X || Attr.Y) widget->move(Attr.X, Attr.Y);
    }
    if (Attr.Style & WS_DISABLED) widget->setEnabled(false);
    if (Background) SetBkgndColor(*Background);
    // Moves without a button reach a window that asks for them, as WM_MOUSEMOVE always does.
    TEventInfo bewegung = TEventInfo::ForMessage(WM_MOUSEMOVE);
    if (Find(bewegung)) {
        widget->setMouseTracking(true);
        if (surface) surface->setMouseTracking(true);
    }
    if (AcceptFiles || (Attr.ExStyle & WS_EX_ACCEPTFILES)) DragAcceptFiles(true);
}

TEventBridge* TWindow::GetEventBridge() const { return Filter.data(); }

bool TWindow::HasChild(const TWindow* child) const { return std::find(Children.begin(), Children.end(), child) != Children.end(); }

void TWindow::SetupWindow()
{
    const auto kinder = Children;
    for (TWindow* c : kinder)
        if (HasChild(c) && !c->Widget && !c->FromTemplate && !Vorgemerkt(c)) c->Create();
}

bool TWindow::CanClose()
{
    const auto kinder = Children;
    for (TWindow* c : kinder)
        if (HasChild(c) && c->Widget && !c->CanClose()) return false;
    return true;
}

void TWindow::CloseWindow(int retVal)
{
    if (CanClose()) Destroy(retVal);
}

void TWindow::EvClose()
{
    if (IsMainWindow()) {
        if (GetApplication()->CanClose()) Destroy(0);
        return;
    }
    CloseWindow(0);
}

void TWindow::WidgetGone()
{
    // Nothing of Qt calls into the object from here on: the bridges forget their owner, the
    // connections go with the context object.
    for (const TBridgeEntry& b : Bridges)
        if (b.Object) b.Link->Owner = nullptr;
    Bridges.clear();
    ContextObject.reset();
    if (Handle && Fang() == Handle) Fang() = 0;
    if (Handle) {
        Handles().Fenster.erase(Handle);
        auto& oben = Handles().Oben;
        oben.erase(std::remove(oben.begin(), oben.end(), this), oben.end());
    }
    Widget = nullptr;
    Surface = nullptr;
    Filter = nullptr;
    Handle = 0;
    Timers.clear();
    FramePending = false;
    ForgetWidgets();
}

void TWindow::Destroy(int)
{
    if (!Widget || InDestroy) return;
    InDestroy = true;
    const auto lebt = Alive;
    LRESULT r = 0;
    DispatchMessage(WM_DESTROY, 0, 0, r);
    if (!*lebt) return; // a handler deleted the window; its destructor did the rest
    const auto kinder = Children;
    for (TWindow* c : kinder)
        if (HasChild(c)) c->Destroy(0);
    std::vector<TWindow*> selbstGemacht;
    for (TWindow* c : Children)
        if (c->AutoCreated) selbstGemacht.push_back(c);
    for (TWindow* c : selbstGemacht) delete c;
    Release();
    InDestroy = false;
    if (IsMainWindow()) QCoreApplication::exit(0);
}

void TWindow::Release()
{
    QWidget* w = Widget;
    if (w)
        for (const auto& [id, qt] : Timers) w->killTimer(qt);
    WidgetGone();
    if (w) {
        w->hide();
        w->deleteLater(); // never inside the widget's own event: a click may end its dialog
    }
}

void TWindow::SetParent(TWindow* neu)
{
    if (neu == Parent) return;
    if (Parent) Parent->RemoveChild(this);
    Parent = neu;
    if (Parent) Parent->AddChild(this);
    if (Widget && Parent && Parent->Widget) {
        const bool sichtbar = Widget->isVisible();
        Widget->setParent(Parent->GetClientWidget());
        Widget->setWindowFlags(Qt::Widget);
        Widget->setVisible(sichtbar);
    }
}

TWindow* TWindow::ChildWithId(int id) const
{
    for (TWindow* c : Children)
        if (c->Attr.Id == id) return c;
    return nullptr;
}

void TWindow::Paint(TDC&, bool, TRect&) {}

void TWindow::PaintWidget(QWidget* widget)
{
    QPainter painter(widget);
    TDC dc(painter);
    TRect r = GetClientRect();
    if (Scroller) Scroller->BeginView(dc, r);
    Paint(dc, false, r);
    if (Scroller) Scroller->EndView();
}

bool TWindow::DispatchMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    TEventInfo info = TEventInfo::ForMessage(msg);
    if (!Find(info)) return false;
    result = Dispatch(info, wParam, lParam);
    return true;
}

LRESULT TWindow::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_COMMAND) {
        EvCommand(LOWORD(wParam), static_cast<HWND>(lParam), HIWORD(wParam));
        return 0;
    }
    LRESULT r = 0;
    if (DispatchMessage(msg, wParam, lParam, r)) return r;
    return DefWindowProc(msg, wParam, lParam);
}

LRESULT TWindow::SendMessage(UINT msg, WPARAM wParam, LPARAM lParam) { return HandleMessage(msg, wParam, lParam); }

bool TWindow::PostMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (!Handle) return false;
    return ::PostMessage(Handle, msg, wParam, lParam);
}

LRESULT TWindow::DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The main window hands what it does not answer to the application's table.
    if (IsMainWindow()) {
        TEventInfo info = TEventInfo::ForMessage(msg);
        if (GetApplication()->Find(info)) return Dispatch(info, wParam, lParam);
    }
    switch (msg) {
    case WM_CLOSE: EvClose(); break;
    case WM_CANCELMODE:
        // Ends what the mouse is doing: the capture, and a popup menu open over the window.
        if (Fang() == Handle) ::ReleaseCapture();
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        break;
    case WM_VSCROLL:
    case WM_HSCROLL:
        if (Scroller) {
            if (msg == WM_VSCROLL) Scroller->VScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
            else Scroller->HScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
        }
        break;
    case WM_NCLBUTTONDOWN:
        // A press on the caption moves the window, as the window manager lets it.
        if (wParam == HTCAPTION && Widget && Widget->window()->windowHandle())
            Widget->window()->windowHandle()->startSystemMove();
        break;
    case WM_MOUSEWHEEL:
        if (Scroller) return Scroller->Wheel(GET_WHEEL_DELTA_WPARAM(wParam)) ? 1 : 0;
        break;
    case WM_KEYDOWN:
        if (Scroller) return Scroller->Key(static_cast<UINT>(wParam)) ? 1 : 0;
        break;
    default: break;
    }
    return 0;
}

void TWindow::EvCommand(UINT id, HWND control, UINT code)
{
    if (control) {
        if (TWindow* c = GetWindowPtr(control)) {
            TEventInfo an{TEventInfo::NotifyAtChild, 0, code};
            if (c->Find(an)) {
                Dispatch(an, code, 0);
                return;
            }
        }
        TEventInfo n = TEventInfo::ForNotify(id, code);
        if (Find(n)) {
            Dispatch(n, code, static_cast<LPARAM>(control));
            return;
        }
        if (code != BN_CLICKED) return;
    }
    TEventInfo c = TEventInfo::ForCommand(id);
    if (Find(c)) Dispatch(c, id, 0);
}

void TWindow::EvCommandEnable(TCommandEnabler& ce)
{
    TEventInfo e = TEventInfo::ForEnabler(ce.GetId());
    if (Find(e)) {
        Dispatch(e, 0, reinterpret_cast<LPARAM>(&ce));
        return;
    }
    TEventInfo c = TEventInfo::ForCommand(ce.GetId());
    ce.Enable(Find(c));
    ce.Default = true;
}

void TWindow::NotifyParent(UINT code)
{
    if (Parent && Handle) Parent->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(Attr.Id), static_cast<WORD>(code)), static_cast<LPARAM>(Handle));
}

bool TWindow::KeyPressSeen(QKeyEvent* e)
{
    const unsigned long long n = CurrentKeyPress(e);
    if (n == LastKeyPress) return true;
    LastKeyPress = n;
    return false;
}

bool TWindow::HandleQtEvent(QObject* target, QEvent* e)
{
    switch (e->type()) {
    case QEvent::Close:
        if (target != Widget) return false;
        e->ignore();
        SendMessage(WM_CLOSE);
        return true;
    case QEvent::Timer: {
        const int qt = static_cast<QTimerEvent*>(e)->timerId();
        for (const auto& [id, q] : Timers)
            if (q == qt) {
                SendMessage(WM_TIMER, id);
                return true;
            }
        return false;
    }
    case QEvent::Show:
        // The frame of a window is known once it is shown: the rectangle asked for before is set now.
        if (target == Widget && FramePending) {
            FramePending = false;
            if (!Widget->isMaximized() && !Widget->isMinimized()) MoveWindow(Wanted.left, Wanted.top, Wanted.Width(), Wanted.Height());
            // A window manager puts its frame around the window only after it is shown: until
            // then the rectangle stays pending, and it is set again once the frame is there.
            if (!Parent && Widget->frameGeometry() == Widget->geometry() && !(Widget->windowFlags() & Qt::FramelessWindowHint) &&
                QGuiApplication::platformName() == QStringLiteral("xcb"))
                FramePending = true;
        }
        return false;
    case QEvent::Resize:
    case QEvent::Move:
        if (target != Widget) return false;
        if (FramePending && Widget->isVisible() && Widget->frameGeometry() != Widget->geometry()) {
            FramePending = false;
            if (!Widget->isMaximized() && !Widget->isMinimized()) MoveWindow(Wanted.left, Wanted.top, Wanted.Width(), Wanted.Height());
        }
        if (!Parent && !FramePending && !Widget->isMaximized() && !Widget->isMinimized()) {
            const QRect rahmen = Widget->frameGeometry();
            Attr.X = rahmen.x();
            Attr.Y = rahmen.y();
            Attr.W = rahmen.width();
            Attr.H = rahmen.height();
        }
        if (e->type() == QEvent::Resize) {
            if (Scroller) {
                Scroller->PlaceBars();
                Scroller->SetPageSize();
                Scroller->SetSBarRange();
            }
            const QWidget* c = GetClientWidget();
            const UINT art = Widget->isMaximized() ? SIZE_MAXIMIZED : Widget->isMinimized() ? SIZE_MINIMIZED : SIZE_RESTORED;
            LRESULT r = 0;
            DispatchMessage(WM_SIZE, art, MAKELPARAM(static_cast<WORD>(c->width()), static_cast<WORD>(c->height())), r);
        }
        return false;
    case QEvent::DragEnter: {
        auto* d = static_cast<QDragEnterEvent*>(e);
        if (!AcceptFiles || !d->mimeData()->hasUrls()) return false;
        d->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* d = static_cast<QDropEvent*>(e);
        if (!AcceptFiles || !d->mimeData()->hasUrls()) return false;
        std::vector<std::string> dateien;
        for (const QUrl& url : d->mimeData()->urls())
            if (url.isLocalFile()) dateien.push_back(url.toLocalFile().toStdString());
        if (dateien.empty()) return false;
        const QPoint p = d->position().toPoint();
        const QWidget* c = GetClientWidget();
        const QPoint pc = c->mapFrom(Widget, p);
        TDropInfo info(std::move(dateien), TPoint(pc.x(), pc.y()), c->rect().contains(pc));
        d->acceptProposedAction();
        SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(&info));
        return true;
    }
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        const UINT vk = VirtualKey(k->key());
        if (!vk || KeyPressSeen(k)) return false;
        WantDefault = false;
        LRESULT r = 0;
        if (!DispatchMessage(WM_KEYDOWN, vk, MAKELPARAM(static_cast<WORD>(k->isAutoRepeat() ? 2 : 1), 0), r)) {
            // A window with a scroller scrolls by the cursor and page keys.
            return Scroller && target == GetClientWidget() && Scroller->Key(vk);
        }
        return !WantDefault;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: return MouseMessage(target, static_cast<QMouseEvent*>(e));
    case QEvent::Wheel: return WheelMessage(static_cast<QWheelEvent*>(e));
    case QEvent::ContextMenu: return ContextMenuMessage(target, static_cast<QContextMenuEvent*>(e));
    case QEvent::ToolTip: {
        // A control whose parent gives its tip on request.
        if (!Parent || !Attr.Id || target != Widget) return false;
        TEventInfo n = TEventInfo::ForNotify(static_cast<UINT>(Attr.Id), TTN_NEEDTEXT);
        if (!Parent->Find(n)) return false;
        TTooltipText tip;
        tip.Id = static_cast<UINT>(Attr.Id);
        Dispatch(n, TTN_NEEDTEXT, reinterpret_cast<LPARAM>(&tip));
        const auto* h = static_cast<QHelpEvent*>(e);
        if (tip.Text.empty()) QToolTip::hideText();
        else QToolTip::showText(h->globalPos(), FromCp1252(tip.Text), Widget);
        return true;
    }
    default:
        return false;
    }
}

bool TWindow::MouseMessage(QObject* target, QMouseEvent* m)
{
    UINT msg = 0;
    const Qt::MouseButton b = m->button();
    switch (m->type()) {
    case QEvent::MouseButtonPress: msg = b == Qt::LeftButton ? WM_LBUTTONDOWN : b == Qt::RightButton ? WM_RBUTTONDOWN : b == Qt::MiddleButton ? WM_MBUTTONDOWN : 0; break;
    case QEvent::MouseButtonRelease: msg = b == Qt::LeftButton ? WM_LBUTTONUP : b == Qt::RightButton ? WM_RBUTTONUP : b == Qt::MiddleButton ? WM_MBUTTONUP : 0; break;
    case QEvent::MouseButtonDblClick: msg = b == Qt::LeftButton ? WM_LBUTTONDBLCLK : b == Qt::RightButton ? WM_RBUTTONDBLCLK : 0; break;
    case QEvent::MouseMove: msg = WM_MOUSEMOVE; break;
    default: return false;
    }
    if (!msg || !qobject_cast<QWidget*>(target)) return false;
    const QWidget* c = GetClientWidget();
    if (!c) return false;
    // The frame around a client surface (an MDI child's title bar and border) is the window's
    // non-client area: its clicks close, maximise, move and size the frame, as the frame
    // itself handles them, and never reach the window's mouse handlers.
    if (target == Widget && c != Widget) return false;
    const QPoint p = c->mapFromGlobal(m->globalPosition().toPoint());
    WantDefault = false;
    LRESULT r = 0;
    if (!DispatchMessage(msg, Tastenflags(m->buttons(), m->modifiers()), Punkt(p.x(), p.y()), r)) return false;
    return !WantDefault;
}

bool TWindow::WheelMessage(QWheelEvent* w)
{
    if (Geleitet(w)) return Geleitet().Beantwortet;
    const int delta = w->angleDelta().y() != 0 ? w->angleDelta().y() : w->angleDelta().x();
    if (delta == 0) return false;
    // The window with the keyboard focus gets the wheel, when it lies in this window's top-level window.
    TWindow* start = this;
    if (QWidget* f = QApplication::focusWidget(); f && Widget && f->window() == Widget->window())
        if (TWindow* fw = WindowOfWidget(f)) start = fw;
    const QPoint s = w->globalPosition().toPoint();
    const WPARAM wp = MAKEWPARAM(static_cast<WORD>(Tastenflags(w->buttons(), w->modifiers())), static_cast<WORD>(static_cast<short>(std::clamp(delta, -32768, 32767))));
    for (TWindow* f = start; f; f = f->Parent) {
        LRESULT r = 0;
        if (f->DispatchMessage(WM_MOUSEWHEEL, wp, Punkt(s.x(), s.y()), r) || (f->Scroller && f->Scroller->Wheel(GET_WHEEL_DELTA_WPARAM(wp)))) {
            Geleitet().Beantwortet = true;
            return true;
        }
    }
    return false;
}

bool TWindow::ContextMenuMessage(QObject* target, QContextMenuEvent* c)
{
    if (Geleitet(c)) return Geleitet().Beantwortet;
    (void)target;
    const bool tastatur = c->reason() == QContextMenuEvent::Keyboard;
    const LPARAM lp = tastatur ? Punkt(-1, -1) : Punkt(c->globalPos().x(), c->globalPos().y());
    const HWND geklickt = Handle;
    for (TWindow* f = this; f; f = f->Parent) {
        LRESULT r = 0;
        if (f->DispatchMessage(WM_CONTEXTMENU, geklickt, lp, r)) {
            Geleitet().Beantwortet = true;
            return true;
        }
    }
    return false;
}

HWND TWindow::SetCapture()
{
    const HWND vorher = Fang();
    if (vorher && vorher != Handle)
        if (TWindow* alt = GetWindowPtr(vorher); alt && alt->Widget) alt->Widget->releaseMouse();
    Fang() = Handle;
    if (QWidget* c = GetClientWidget(); c && c->isVisible()) c->grabMouse();
    return vorher;
}

void TWindow::ReleaseCapture()
{
    if (Fang() == Handle) ::ReleaseCapture();
}

void TWindow::ClientToScreen(TPoint& p) const
{
    if (const QWidget* c = GetClientWidget()) {
        const QPoint g = c->mapToGlobal(QPoint(p.x, p.y));
        p = TPoint(g.x(), g.y());
    }
}

void TWindow::ScreenToClient(TPoint& p) const
{
    if (const QWidget* c = GetClientWidget()) {
        const QPoint l = c->mapFromGlobal(QPoint(p.x, p.y));
        p = TPoint(l.x(), l.y());
    }
}

bool TWindow::SetCursor(TModule* module, const TResId& id)
{
    const HCURSOR h = module ? module->LoadCursor(id) : ::LoadCursor(nullptr, id.Number());
    if (!h || !Widget) return false;
    GetClientWidget()->setCursor(CursorOf(h));
    return true;
}

void TWindow::SetToolTipText(const char* text)
{
    if (Widget) Widget->setToolTip(FromCp1252(text));
}

void TWindow::SetScroller(TScroller* scroller)
{
    Scroller.reset(scroller);
    if (Scroller) Scroller->Window = this;
}

void TTooltipText::SetText(UINT stringId, TModule* module)
{
    TModule* m = module ? module : TApplication::Current();
    Text = m ? m->LoadString(stringId) : std::string();
}

HWND GetCapture() { return Fang(); }

bool ReleaseCapture()
{
    const HWND h = Fang();
    Fang() = 0;
    if (TWindow* w = h ? TWindow::GetWindowPtr(h) : nullptr)
        if (QWidget* c = w->GetClientWidget()) c->releaseMouse();
    if (QWidget* g = QWidget::mouseGrabber()) g->releaseMouse();
    if (h)
        if (TWindow* w = TWindow::GetWindowPtr(h)) w->SendMessage(WM_CAPTURECHANGED, 0, 0);
    return true;
}

bool GetCursorPos(TPoint& point)
{
    const QPoint p = QCursor::pos();
    point = TPoint(p.x(), p.y());
    return true;
}

bool SetCursorPos(int x, int y)
{
    QCursor::setPos(x, y);
    return true;
}

bool SetClipboardText(const char* text)
{
    QClipboard* c = QGuiApplication::clipboard();
    if (!c) return false;
    c->setText(FromCp1252(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    return true;
}

std::string GetClipboardText()
{
    const QClipboard* c = QGuiApplication::clipboard();
    if (!c) return {};
    QString t = c->text();
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return ToCp1252(t.replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
}

bool IsClipboardTextAvailable()
{
    const QClipboard* c = QGuiApplication::clipboard();
    return c && !c->text().isEmpty();
}

bool TWindow::SetTimer(UINT id, UINT ms)
{
    if (!Widget) return false;
    KillTimer(id);
    const int qt = Widget->startTimer(static_cast<int>(ms));
    if (!qt) return false;
    Timers[id] = qt;
    return true;
}

bool TWindow::KillTimer(UINT id)
{
    const auto it = Timers.find(id);
    if (it == Timers.end()) return false;
    if (Widget) Widget->killTimer(it->second);
    Timers.erase(it);
    return true;
}

void TWindow::DragAcceptFiles(bool accept)
{
    AcceptFiles = accept;
    if (Widget) Widget->setAcceptDrops(accept);
}

void TWindow::SetCaption(const char* title)
{
    Title = title ? title : "";
    if (Widget) Widget->setWindowTitle(FromCp1252(Title));
}

int TWindow::GetWindowText(char* buffer, int size) const { return CopyText(GetCaption(), buffer, size); }

namespace {

// Holds the painting of a top-level window shown maximized until the window system first
// exposes it: it is shown at its normal size and gets the maximized size from the window
// system afterwards, so a paint before that fills a backing store of the normal size that
// nobody sees and paints the whole window again at the new size. Its update requests wait
// (the window system's exposure, and its resizes once it has mapped the window, paint without
// one), while its updates stay on: so the show marks the whole window at once and it paints in
// one run. Updates turned off and on again would leave each widget marked on its own, and the
// window would paint twice, once alone and once more for the widgets on top of it.
class TMalenBisSichtbar : public QObject
{
public:
    TMalenBisSichtbar(QWidget& fenster, QWindow& plattform) : QObject(&plattform), Fenster(&fenster)
    {
        fenster.installEventFilter(this);
        plattform.installEventFilter(this);
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == Fenster) {
            // The window system's resize to the maximized size paints the window right after
            // the window's parts have taken it: handed on from here, so that what they posted
            // on the way is done before that paint.
            if (e->type() == QEvent::Resize && !Liefert) {
                Liefert = true;
                QCoreApplication::instance()->notify(o, e);
                Liefert = false;
                Nachholen();
                return true;
            }
            return e->type() == QEvent::UpdateRequest;
        }
        // Before the window's own handling of the event, which paints what it exposes.
        if (e->type() == QEvent::Expose && static_cast<QWindow*>(o)->isExposed()) {
            Nachholen();
            Freigeben();
        }
        return false;
    }

    // The work the window's parts posted while they moved to the new size, which would come
    // after the next paint and paint them once more: the layouts asked to run again, the
    // scroll areas' showing or hiding of their scroll bars for the new ranges, and the paints
    // that parts shown again asked for, and what the item views put on a timer of no delay (a
    // tree's columns whose widths its heading set again for the new width, repainted and taken
    // into its scroll range there). Done now, it goes into that paint.
    void Nachholen()
    {
        if (!Fenster) return;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (QAbstractScrollArea* flaeche : Fenster->findChildren<QAbstractScrollArea*>())
            QCoreApplication::sendPostedEvents(flaeche, QEvent::MetaCall);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (QAbstractEventDispatcher* verteiler = QAbstractEventDispatcher::instance()) {
            // A heading's own timer sets its widths, which start its tree's: headings first.
            const QList<QAbstractItemView*> sichten = Fenster->findChildren<QAbstractItemView*>();
            for (const bool kopf : {true, false})
                for (QAbstractItemView* sicht : sichten)
                    if (sicht && (qobject_cast<QHeaderView*>(sicht) != nullptr) == kopf)
                        for (const QAbstractEventDispatcher::TimerInfo& uhr : verteiler->registeredTimers(sicht))
                            if (uhr.interval == 0) {
                                QTimerEvent faellig(uhr.timerId);
                                QCoreApplication::sendEvent(sicht, &faellig);
                            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    }

    void Freigeben()
    {
        if (Fenster) Fenster->removeEventFilter(this);
        Fenster = nullptr;
        parent()->removeEventFilter(this);
        deleteLater();
    }

private:
    QPointer<QWidget> Fenster;
    bool Liefert = false;
};

// Maps the pages of a top-level window's backing store in one call. Its first paint writes the
// whole picture; page by page, a maximized window took several hundred page faults there, one
// for each page, which cost a start more than the painting itself. The kernel fills the pages
// as the first writes would, and leaves their content alone (a kernel without this call
// refuses it, and the paint maps them as before).
void BildspeicherAbbilden(QWidget& fenster)
{
#ifdef MADV_POPULATE_WRITE
    QBackingStore* speicher = fenster.backingStore();
    QPaintDevice* geraet = speicher ? speicher->paintDevice() : nullptr;
    if (!geraet || geraet->devType() != QInternal::Image) return;
    const auto* bild = static_cast<const QImage*>(geraet);
    const auto seite = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto anfang = reinterpret_cast<std::uintptr_t>(bild->constBits());
    if (!anfang || bild->sizeInBytes() <= 0 || seite == 0) return;
    // The pages that hold the picture, the first and the last one whole.
    const std::uintptr_t von = anfang / seite * seite;
    const std::uintptr_t bis = (anfang + static_cast<std::uintptr_t>(bild->sizeInBytes()) + seite - 1) / seite * seite;
    ::madvise(reinterpret_cast<void*>(von), bis - von, MADV_POPULATE_WRITE);
#else
    (void)fenster;
#endif
}

// Fills a top-level window's background in the region with its palette's window colour, as Qt
// fills a window that neither fills its background itself nor has a styled one (the only
// windows whose first paint comes here).
void HintergrundFuellen(QWidget& fenster, const QRegion& region)
{
    QPainter p(&fenster);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& r : region) p.fillRect(r, fenster.palette().brush(QPalette::Window));
}

// Maps the backing store at the window's first paint, when it has its size: its own event,
// before its parts paint into it. Qt fills a window's background before that event, which
// took the pages one by one where the window's parts leave its background to show (a form of
// labels and boxes); for that first paint, a window whose background is its palette's plain
// colour is filled here instead, after the mapping, and from then on by Qt again.
class TBildspeicherVorab : public QObject
{
public:
    explicit TBildspeicherVorab(QWidget& fenster)
        : QObject(&fenster),
          Fuellen(!fenster.testAttribute(Qt::WA_OpaquePaintEvent) && !fenster.testAttribute(Qt::WA_NoSystemBackground) &&
                  !fenster.testAttribute(Qt::WA_StyledBackground) && !fenster.autoFillBackground() &&
                  fenster.palette().brush(QPalette::Window).style() == Qt::SolidPattern)
    {
        if (Fuellen) fenster.setAttribute(Qt::WA_OpaquePaintEvent);
        fenster.installEventFilter(this);
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o == parent()) {
            auto* fenster = static_cast<QWidget*>(o);
            BildspeicherAbbilden(*fenster);
            if (Fuellen) {
                HintergrundFuellen(*fenster, static_cast<QPaintEvent*>(e)->region());
                fenster->setAttribute(Qt::WA_OpaquePaintEvent, false);
            }
            fenster->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    const bool Fuellen; // this filter fills the background of the first paint
};

} // namespace

void BildspeicherBeimErstenMalen(QWidget& fenster)
{
    if (fenster.isWindow() && !fenster.isVisible()) new TBildspeicherVorab(fenster);
}

namespace {

void MaximiertZeigen(QWidget& w)
{
    BildspeicherBeimErstenMalen(w);
    if (!w.isWindow() || w.isVisible() || !w.updatesEnabled()) {
        w.showMaximized();
        return;
    }
    w.setWindowState((w.windowState() & ~(Qt::WindowMinimized | Qt::WindowFullScreen)) | Qt::WindowMaximized);
    w.winId(); // makes its window in the window system, still hidden
    QWindow* plattform = w.windowHandle();
    if (!plattform) {
        w.showMaximized();
        return;
    }
    auto* halten = new TMalenBisSichtbar(w, *plattform);
    w.showMaximized();
    if (!w.isVisible()) halten->Freigeben();
}

} // namespace

bool TWindow::ShowWindow(int cmdShow)
{
    if (!Widget) return false;
    const bool vorher = Widget->isVisible();
    switch (cmdShow) {
    case SW_HIDE: Widget->hide(); break;
    case SW_SHOWMAXIMIZED: MaximiertZeigen(*Widget); break;
    case SW_SHOWMINIMIZED: case SW_MINIMIZE: case SW_SHOWMINNOACTIVE: Widget->showMinimized(); break;
    case SW_RESTORE: case SW_SHOWNORMAL: Widget->showNormal(); break;
    default: Widget->show(); break;
    }
    return vorher;
}

bool TWindow::EnableWindow(bool enable)
{
    if (!Widget) return false;
    const bool vorher = !Widget->isEnabled();
    Widget->setEnabled(enable);
    return vorher;
}

bool TWindow::IsWindowEnabled() const { return Widget && Widget->isEnabled(); }
bool TWindow::IsWindowVisible() const { return Widget && Widget->isVisible(); }
bool TWindow::IsIconic() const { return Widget && Widget->isMinimized(); }
bool TWindow::IsZoomed() const { return Widget && Widget->isMaximized(); }

void TWindow::MoveWindow(int x, int y, int w, int h, bool repaint)
{
    Attr.X = x, Attr.Y = y, Attr.W = w, Attr.H = h;
    if (!Widget) return;
    if (Widget->isWindow()) {
        // A window's position is its frame's; its size without the frame is the widget's. The
        // frame of a window not yet shown is unknown: the rectangle is set again when it shows.
        FramePending = !Widget->testAttribute(Qt::WA_WState_Created);
        Wanted = TRect(x, y, x + w, y + h);
        const QSize rand = Widget->frameGeometry().size() - Widget->size();
        Widget->resize(std::max(w - rand.width(), 0), std::max(h - rand.height(), 0));
        Widget->move(x, y);
    } else {
        Widget->setGeometry(x, y, w, h);
    }
    if (repaint) Widget->update();
}

TRect TWindow::GetClientRect() const
{
    const QWidget* c = GetClientWidget();
    if (!c) return TRect();
    // The scroller's bars lie in the widget but not in the client area.
    const TSize balken = Scroller ? Scroller->BarExtent() : TSize();
    return TRect(0, 0, std::max(0, c->width() - balken.cx), std::max(0, c->height() - balken.cy));
}

TRect TWindow::GetWindowRect() const
{
    if (!Widget) return {};
    if (Widget->isWindow()) {
        const QRect r = Widget->frameGeometry();
        return TRect(r.x(), r.y(), r.x() + r.width(), r.y() + r.height());
    }
    const QPoint p = Widget->mapToGlobal(QPoint(0, 0));
    return TRect(p.x(), p.y(), p.x() + Widget->width(), p.y() + Widget->height());
}

void TWindow::Invalidate(bool)
{
    if (QWidget* c = GetClientWidget()) c->update();
}

void TWindow::UpdateWindow()
{
    if (QWidget* c = GetClientWidget()) c->repaint();
}

void TWindow::SetFocus()
{
    if (Widget) Widget->setFocus(Qt::OtherFocusReason);
}

void TWindow::BringWindowToTop()
{
    if (!Widget) return;
    // An MDI child comes to the front as the active child of its area.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(Widget.data()); sub && sub->mdiArea()) {
        sub->mdiArea()->setActiveSubWindow(sub);
        return;
    }
    Widget->raise();
    Widget->activateWindow();
}

void TWindow::SetBkgndColor(const TColor& color)
{
    // The colour may be the window's own (Attach applies it again): keep it before replacing it.
    const TColor farbe = color;
    Background = std::make_unique<TColor>(farbe);
    QWidget* c = GetClientWidget();
    if (!c) return;
    QPalette p = c->palette();
    p.setColor(QPalette::Window, QColor(farbe.Red(), farbe.Green(), farbe.Blue()));
    c->setPalette(p);
    c->setAutoFillBackground(true);
}

HWND TWindow::GetDlgItem(int id) const
{
    const TWindow* c = ChildWithId(id);
    return c ? c->Handle : 0;
}

UINT TWindow::GetDlgItemText(int id, char* buffer, int size) const
{
    return static_cast<UINT>(CopyText(GetDlgItemText(id), buffer, size));
}

std::string TWindow::GetDlgItemText(int id) const
{
    const TWindow* c = ChildWithId(id);
    return c ? c->GetCaption() : std::string();
}

void TWindow::SetDlgItemText(int id, const char* text)
{
    if (TWindow* c = ChildWithId(id)) c->SetCaption(text);
}

UINT TWindow::IsDlgButtonChecked(int id) const
{
    const auto* c = dynamic_cast<const TCheckBox*>(ChildWithId(id));
    return c ? c->GetCheck() : BF_UNCHECKED;
}

void TWindow::CheckDlgButton(int id, UINT check)
{
    if (auto* c = dynamic_cast<TCheckBox*>(ChildWithId(id))) c->SetCheck(check);
}

LRESULT TWindow::SendDlgItemMessage(int id, UINT msg, WPARAM wParam, LPARAM lParam)
{
    TWindow* c = ChildWithId(id);
    return c ? c->SendMessage(msg, wParam, lParam) : 0;
}

size_t TWindow::TransferDataSize()
{
    size_t n = 0;
    for (TWindow* c : Children)
        if (c->TransferOn) n += c->Transfer(nullptr, tdSizeData);
    return n;
}

void TWindow::TransferData(TTransferDirection direction)
{
    if (!TransferBuffer) return;
    // A record of another size than the fields would be read or written past its end.
    if (TransferDataSize() != TransferSize) return;
    auto* p = static_cast<unsigned char*>(TransferBuffer);
    const auto kinder = Children;
    for (TWindow* c : kinder)
        if (c->TransferOn) p += c->Transfer(p, direction);
}

bool TEventHandler::SearchEntries(const TResponseTableEntry* e, TEventInfo& info)
{
    for (; e && e->Dispatch; ++e) {
        bool passt = false;
        switch (info.Kind) {
        case TEventInfo::Command: passt = e->Kind == TResponseTableEntry::Command && e->Number == info.Number; break;
        case TEventInfo::CommandEnable: passt = e->Kind == TResponseTableEntry::CommandEnable && e->Number == info.Number; break;
        case TEventInfo::Message:
            passt = (e->Kind == TResponseTableEntry::Message && e->Number == info.Number) ||
                    (e->Kind == TResponseTableEntry::Registered && info.Number >= WM_REGISTERED_FIRST &&
                     RegisterWindowMessage(e->Name) == info.Number);
            break;
        case TEventInfo::Notify:
            passt = (e->Kind == TResponseTableEntry::ChildNotify && e->Number == info.Number && e->Code == info.Code) ||
                    (e->Kind == TResponseTableEntry::ChildNotifyAll && e->Number == info.Number);
            break;
        case TEventInfo::NotifyAtChild: passt = e->Kind == TResponseTableEntry::NotifyAtChild && e->Code == info.Code; break;
        }
        if (passt) {
            info.Entry = e;
            info.Object = this;
            return true;
        }
    }
    return false;
}

LRESULT TEventHandler::Dispatch(const TEventInfo& info, WPARAM wParam, LPARAM lParam)
{
    if (!info.Entry || !info.Object) return 0;
    return info.Entry->Dispatch(*info.Object, wParam, lParam);
}

std::vector<TWindow*> TopLevelWindows() { return Handles().Oben; }

TBroadcastHandler SetBroadcastHandler(TBroadcastHandler handler)
{
    TBroadcastHandler vorher = std::move(Broadcast());
    Broadcast() = std::move(handler);
    return vorher;
}

LRESULT SendMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (window == HWND_BROADCAST) {
        const LRESULT r = AnAlleOben(msg, wParam, lParam);
        if (Broadcast()) {
            TBroadcastHandler h = Broadcast();
            h(msg, wParam, lParam, false);
        }
        return r;
    }
    TWindow* w = TWindow::GetWindowPtr(window);
    return w ? w->SendMessage(msg, wParam, lParam) : 0;
}

bool PostMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (window != HWND_BROADCAST && !TWindow::GetWindowPtr(window)) return false;
    QCoreApplication::postEvent(&Hub(), new TPostedMessage(window, msg, wParam, lParam));
    ++Unterwegs();
    if (window == HWND_BROADCAST && Broadcast()) {
        TBroadcastHandler h = Broadcast();
        h(msg, wParam, lParam, true);
    }
    return true;
}
