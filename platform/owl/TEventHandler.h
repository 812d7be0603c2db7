#pragma once
// TEventHandler, TResponseTableEntry, TEventInfo, TCommandEnabler: response tables: each
// class that answers events declares a static table of entries, searched in order and then
// its base class's table (through the virtual Find):
//
//     class TMeinDialog : public TDialog {
//         void CmSpeichern();
//         void CeSpeichern(TCommandEnabler& ce);
//         LRESULT EvNachricht(WPARAM, LPARAM);
//         DECLARE_RESPONSE_TABLE(TMeinDialog);
//     };
//     DEFINE_RESPONSE_TABLE1(TMeinDialog, TDialog)
//         EV_COMMAND(1010, CmSpeichern),
//         EV_COMMAND_ENABLE(1010, CeSpeichern),
//         EV_MESSAGE(WM_USER + 510, EvNachricht),
//         EV_REGISTERED("QVR_SENDERPROJEKTVERWALTUNG_AN_ENEV", EvNachricht),
//         EV_EN_CHANGE(101, EvNameGeaendert),
//     END_RESPONSE_TABLE;

#include "owl/OwlDefs.h"

#include "gdi/Geometry.h"

#include <string>
#include <vector>

class TEventHandler;
class TDropInfo;

using TEventDispatch = LRESULT (*)(TEventHandler& object, WPARAM wParam, LPARAM lParam);

struct TResponseTableEntry {
    enum TKind : unsigned char { End, Command, CommandEnable, Message, Registered, ChildNotify, ChildNotifyAll, NotifyAtChild };
    TKind Kind = End;
    UINT Number = 0;      // command id, message number or control id
    UINT Code = 0;        // notification code
    const char* Name = nullptr; // registered message name
    TEventDispatch Dispatch = nullptr;
};

// One event looked up in the tables: a command, the enabling of a command, a message, or
// a control's notification (at its parent by id and code, at the control by code).
struct TEventInfo {
    enum TKind { Command, CommandEnable, Message, Notify, NotifyAtChild };
    TKind Kind = Message;
    UINT Number = 0; // command id, message number or control id
    UINT Code = 0;
    // Set by Find: the entry and the object whose table holds it.
    const TResponseTableEntry* Entry = nullptr;
    TEventHandler* Object = nullptr;

    static TEventInfo ForCommand(UINT id) { return {Command, id}; }
    static TEventInfo ForEnabler(UINT id) { return {CommandEnable, id}; }
    static TEventInfo ForMessage(UINT msg) { return {Message, msg}; }
    static TEventInfo ForNotify(UINT id, UINT code) { return {Notify, id, code}; }
};

class TEventHandler {
public:
    virtual ~TEventHandler() = default;
    // Searches this object's tables; true with info.Entry and info.Object set when an
    // entry answers the event.
    virtual bool Find(TEventInfo& info) { return false; }
    // Runs the entry Find found.
    static LRESULT Dispatch(const TEventInfo& info, WPARAM wParam = 0, LPARAM lParam = 0);

protected:
    bool SearchEntries(const TResponseTableEntry* entries, TEventInfo& info);
};

// What a command enabler decides about a menu item or tool-bar button.
class TCommandEnabler {
public:
    explicit TCommandEnabler(UINT id) : Id(id) {}
    virtual ~TCommandEnabler() = default;
    UINT GetId() const { return Id; }
    virtual void Enable(bool enable = true)
    {
        Enabled = enable;
        Handled = true;
    }
    enum { Unchecked = 0, Checked = 1, Indeterminate = 2 };
    virtual void SetCheck(int state) { Check = state; }
    virtual void SetText(const char* text) { Text = text ? text : ""; }

    bool Enabled = false;
    int Check = -1; // -1: the enabler left the check mark alone
    std::string Text;
    bool Handled = false;
    // Set by the rule for a command without an enabler (enabled when some table handles it).
    bool Default = false;

private:
    UINT Id;
};

#define DECLARE_RESPONSE_TABLE(cls)                                                                                   \
public:                                                                                                               \
    bool Find(TEventInfo& info) override;                                                                             \
                                                                                                                      \
private:                                                                                                              \
    static const TResponseTableEntry* ResponseEntries()

#define DEFINE_RESPONSE_TABLE1(cls, base)                                                                             \
    bool cls::Find(TEventInfo& info) { return SearchEntries(ResponseEntries(), info) || base::Find(info); }           \
    const TResponseTableEntry* cls::ResponseEntries()                                                                 \
    {                                                                                                                 \
        using TThis = cls;                                                                                            \
        static const TResponseTableEntry entries[] = {

#define DEFINE_RESPONSE_TABLE2(cls, base1, base2)                                                                     \
    bool cls::Find(TEventInfo& info)                                                                                  \
    {                                                                                                                 \
        return SearchEntries(ResponseEntries(), info) || base1::Find(info) || base2::Find(info);                      \
    }                                                                                                                 \
    const TResponseTableEntry* cls::ResponseEntries()                                                                 \
    {                                                                                                                 \
        using TThis = cls;                                                                                            \
        static const TResponseTableEntry entries[] = {

#define END_RESPONSE_TABLE                                                                                            \
    TResponseTableEntry{}                                                                                             \
    }                                                                                                                 \
    ;                                                                                                                 \
    return entries;                                                                                                   \
    }                                                                                                                 \
    static_assert(true)

#define OWL_HANDLER(body) [](TEventHandler & h_, WPARAM wParam_, LPARAM lParam_) -> LRESULT { \
    [[maybe_unused]] auto& self_ = static_cast<TThis&>(h_);                                    \
    [[maybe_unused]] WPARAM w_ = wParam_;                                                      \
    [[maybe_unused]] LPARAM l_ = lParam_;                                                      \
    body                                                                                       \
}

// Commands (menus, tool bar, buttons of that id) and their enablers.
#define EV_COMMAND(id, fn) TResponseTableEntry{TResponseTableEntry::Command, UINT(id), 0, nullptr, OWL_HANDLER(self_.fn(); return 0;)}
#define EV_COMMAND_AND_ID(id, fn) TResponseTableEntry{TResponseTableEntry::Command, UINT(id), 0, nullptr, OWL_HANDLER(self_.fn(UINT(w_)); return 0;)}
#define EV_COMMAND_ENABLE(id, fn) TResponseTableEntry{TResponseTableEntry::CommandEnable, UINT(id), 0, nullptr, OWL_HANDLER(self_.fn(*reinterpret_cast<TCommandEnabler*>(l_)); return 0;)}
// A message with its two parameters; the handler's result is SendMessage's.
#define EV_MESSAGE(msg, fn) TResponseTableEntry{TResponseTableEntry::Message, UINT(msg), 0, nullptr, OWL_HANDLER(return self_.fn(w_, l_);)}
#define EV_REGISTERED(name, fn) TResponseTableEntry{TResponseTableEntry::Registered, 0, 0, name, OWL_HANDLER(return self_.fn(w_, l_);)}
// Notifications of the control with that id, at its parent.
#define EV_CHILD_NOTIFY(id, code, fn) TResponseTableEntry{TResponseTableEntry::ChildNotify, UINT(id), UINT(code), nullptr, OWL_HANDLER(self_.fn(); return 0;)}
#define EV_CHILD_NOTIFY_ALL_CODES(id, fn) TResponseTableEntry{TResponseTableEntry::ChildNotifyAll, UINT(id), 0, nullptr, OWL_HANDLER(self_.fn(UINT(w_)); return 0;)}
#define EV_BN_CLICKED(id, fn) EV_CHILD_NOTIFY(id, BN_CLICKED, fn)
#define EV_EN_CHANGE(id, fn) EV_CHILD_NOTIFY(id, EN_CHANGE, fn)
#define EV_EN_SETFOCUS(id, fn) EV_CHILD_NOTIFY(id, EN_SETFOCUS, fn)
#define EV_EN_KILLFOCUS(id, fn) EV_CHILD_NOTIFY(id, EN_KILLFOCUS, fn)
#define EV_CBN_SELCHANGE(id, fn) EV_CHILD_NOTIFY(id, CBN_SELCHANGE, fn)
#define EV_CBN_EDITCHANGE(id, fn) EV_CHILD_NOTIFY(id, CBN_EDITCHANGE, fn)
#define EV_LBN_SELCHANGE(id, fn) EV_CHILD_NOTIFY(id, LBN_SELCHANGE, fn)
#define EV_LBN_DBLCLK(id, fn) EV_CHILD_NOTIFY(id, LBN_DBLCLK, fn)
// A notification handled by the control's own class.
#define EV_NOTIFY_AT_CHILD(code, fn) TResponseTableEntry{TResponseTableEntry::NotifyAtChild, 0, UINT(code), nullptr, OWL_HANDLER(self_.fn(); return 0;)}

// Messages with their parameters taken apart, to handlers of the conventional names.
#define EV_WM_CLOSE TResponseTableEntry{TResponseTableEntry::Message, WM_CLOSE, 0, nullptr, OWL_HANDLER(self_.EvClose(); return 0;)}
#define EV_WM_DESTROY TResponseTableEntry{TResponseTableEntry::Message, WM_DESTROY, 0, nullptr, OWL_HANDLER(self_.EvDestroy(); return 0;)}
#define EV_WM_TIMER TResponseTableEntry{TResponseTableEntry::Message, WM_TIMER, 0, nullptr, OWL_HANDLER(self_.EvTimer(UINT(w_)); return 0;)}
#define EV_WM_SIZE TResponseTableEntry{TResponseTableEntry::Message, WM_SIZE, 0, nullptr, \
    OWL_HANDLER(TSize s_(LOWORD(uintptr_t(l_)), HIWORD(uintptr_t(l_))); self_.EvSize(UINT(w_), s_); return 0;)}
#define EV_WM_DROPFILES TResponseTableEntry{TResponseTableEntry::Message, WM_DROPFILES, 0, nullptr, \
    OWL_HANDLER(self_.EvDropFiles(*reinterpret_cast<TDropInfo*>(w_)); return 0;)}
#define EV_WM_MDIACTIVATE TResponseTableEntry{TResponseTableEntry::Message, WM_MDIACTIVATE, 0, nullptr, \
    OWL_HANDLER(self_.EvMDIActivate(HWND(l_), HWND(w_)); return 0;)}
#define EV_WM_GETMINMAXINFO TResponseTableEntry{TResponseTableEntry::Message, WM_GETMINMAXINFO, 0, nullptr, \
    OWL_HANDLER(self_.EvGetMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(l_)); return 0;)}
#define EV_WM_KEYDOWN TResponseTableEntry{TResponseTableEntry::Message, WM_KEYDOWN, 0, nullptr, \
    OWL_HANDLER(self_.EvKeyDown(UINT(w_), LOWORD(uintptr_t(l_)), HIWORD(uintptr_t(l_))); return 0;)}
#define EV_WM_VSCROLL TResponseTableEntry{TResponseTableEntry::Message, WM_VSCROLL, 0, nullptr, \
    OWL_HANDLER(self_.EvVScroll(LOWORD(w_), HIWORD(w_), HWND(l_)); return 0;)}
#define EV_WM_HSCROLL TResponseTableEntry{TResponseTableEntry::Message, WM_HSCROLL, 0, nullptr, \
    OWL_HANDLER(self_.EvHScroll(LOWORD(w_), HIWORD(w_), HWND(l_)); return 0;)}

// The mouse: key flags (MK_) and the point in client coordinates.
#define OWL_MOUSE_ENTRY(msg, fn) TResponseTableEntry{TResponseTableEntry::Message, msg, 0, nullptr, \
    OWL_HANDLER(self_.fn(UINT(w_), TPoint(GET_X_LPARAM(l_), GET_Y_LPARAM(l_))); return 0;)}
#define EV_WM_LBUTTONDOWN OWL_MOUSE_ENTRY(WM_LBUTTONDOWN, EvLButtonDown)
#define EV_WM_LBUTTONUP OWL_MOUSE_ENTRY(WM_LBUTTONUP, EvLButtonUp)
#define EV_WM_LBUTTONDBLCLK OWL_MOUSE_ENTRY(WM_LBUTTONDBLCLK, EvLButtonDblClk)
#define EV_WM_RBUTTONDOWN OWL_MOUSE_ENTRY(WM_RBUTTONDOWN, EvRButtonDown)
#define EV_WM_RBUTTONUP OWL_MOUSE_ENTRY(WM_RBUTTONUP, EvRButtonUp)
#define EV_WM_MOUSEMOVE OWL_MOUSE_ENTRY(WM_MOUSEMOVE, EvMouseMove)
// The wheel: key flags, the signed delta (120 a notch) and the point on the screen.
#define EV_WM_MOUSEWHEEL TResponseTableEntry{TResponseTableEntry::Message, WM_MOUSEWHEEL, 0, nullptr, \
    OWL_HANDLER(self_.EvMouseWheel(UINT(LOWORD(w_)), GET_WHEEL_DELTA_WPARAM(w_), TPoint(GET_X_LPARAM(l_), GET_Y_LPARAM(l_))); return 0;)}
// The window clicked and the screen point (-1, -1 from the keyboard).
#define EV_WM_CONTEXTMENU TResponseTableEntry{TResponseTableEntry::Message, WM_CONTEXTMENU, 0, nullptr, \
    OWL_HANDLER(self_.EvContextMenu(HWND(w_), GET_X_LPARAM(l_), GET_Y_LPARAM(l_)); return 0;)}
#define EV_WM_CANCELMODE TResponseTableEntry{TResponseTableEntry::Message, WM_CANCELMODE, 0, nullptr, \
    OWL_HANDLER(self_.EvCancelMode(); return 0;)}
// Tool tips of the controls: the parent gives the text of control id.
#define EV_TTN_NEEDTEXT(id, fn) TResponseTableEntry{TResponseTableEntry::ChildNotify, UINT(id), TTN_NEEDTEXT, nullptr, \
    OWL_HANDLER(self_.fn(*reinterpret_cast<TTooltipText*>(l_)); return 0;)}
