// The keyboard of the property sheets. The pages are dialogs of their own inside the tab
// control, and a dialog moves the focus only among its own controls; one hook over the
// application's key events joins the sheet's controls, the tab control and the selected
// page into one order: Tab and Shift+Tab cross the boundaries, Ctrl+PgUp and Ctrl+PgDn
// change the tab, Alt with a mnemonic selects a tab or presses a control of the sheet or the
// page, and Esc in an edit field of a page cancels the sheet.

#include "SheetTastatur.h"

#include "dewpoint/propsheet/TPropertyDialog.h"
#include "dewpoint/propsheet/TPropertyPage.h"
#include "dewpoint/propsheet/TPropertyTab.h"

#include "owl/Controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <memory>
#include <set>

namespace sheet {

namespace {

struct TTastenZustand
{
    Qt::KeyboardModifiers Modifiers;
    std::set<UINT> Gedrueckt; // virtual keys held down, modifiers apart
};

TTastenZustand& Tasten()
{
    static TTastenZustand t;
    return t;
}

UINT Virtuell(int key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<UINT>('A' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<UINT>('0' + (key - Qt::Key_0));
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Space: return VK_SPACE;
    default: return 0;
    }
}

bool IstEingabefeld(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w);
}

class THook : public QObject
{
public:
    THook() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* target, QEvent* e) override
    {
        const QEvent::Type typ = e->type();
        if (typ != QEvent::KeyPress && typ != QEvent::KeyRelease && typ != QEvent::ShortcutOverride) return false;
        if (!target->isWidgetType()) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        const UINT vk = Virtuell(k->key());
        auto& t = Tasten();
        t.Modifiers = k->modifiers();
        if (typ == QEvent::KeyRelease) {
            if (!k->isAutoRepeat()) t.Gedrueckt.erase(vk);
            return false;
        }
        // A key the focused widget did not take is handed on to its parents: the same key once.
        if (target != QApplication::focusWidget()) return false;
        const bool alt = (k->modifiers() & Qt::AltModifier) && vk >= '0' && vk <= 'Z';
        if (typ == QEvent::ShortcutOverride) {
            // Mnemonics inside a sheet are the sheet's, not those of Qt's shortcuts.
            if (alt && FindFocusOwner(static_cast<QWidget*>(target)).Owner) {
                e->accept();
                return true;
            }
            return false;
        }
        if (vk) t.Gedrueckt.insert(vk);
        const TFocus fokus = FindFocusOwner(static_cast<QWidget*>(target));
        if (!fokus.Owner) return false;
        if (vk == VK_ESCAPE) {
            auto* page = dynamic_cast<TPropertyPage*>(fokus.Owner);
            if (page && IstEingabefeld(static_cast<QWidget*>(target))) {
                MSG msg{fokus.Control ? fokus.Control->GetHandle() : 0, WM_CHAR, 27, 0};
                if (page->PreProcessMsg(msg)) return true;
            }
            return false;
        }
        if (alt) return Mnemonik(fokus);
        if (!vk) return false; // Shift, Ctrl, Alt alone and keys the rules do not name
        const LPARAM flags = k->isAutoRepeat() ? 0x40000001 : 1;
        if (PropdlgKbdProc(HC_ACTION, vk, flags)) return true;
        // What the hook left to the dialog manager: the Tab key moves within the owner's dialog.
        if (vk == VK_TAB && !KeyDown(VK_MENU)) {
            auto* dlg = dynamic_cast<TDialog*>(fokus.Owner);
            if (TWindow* naechster = dlg ? NextTabStop(*dlg, fokus.Control, !KeyDown(VK_SHIFT)) : nullptr) {
                naechster->GetWidget()->setFocus(Qt::TabFocusReason);
                SelectEditText(naechster);
            }
            return true;
        }
        return false;
    }

    // Alt with a character: the focused dialog's own controls first, as its dialog manager
    // takes them; otherwise the sheet's or the page's system key.
    static bool Mnemonik(const TFocus& fokus)
    {
        const char key = PressedHotKey();
        auto* dlg = dynamic_cast<TDialog*>(fokus.Owner);
        if (!dlg || !key) return false;
        if (PressMnemonic(*dlg, key)) return true;
        if (auto* page = dynamic_cast<TPropertyPage*>(dlg)) return page->CheckHotKey(page->PropertyDialog) != 0;
        if (auto* s = dynamic_cast<TPropertyDialog*>(dlg); s && s->TabWnd)
            if (TPropertyPage* page = s->GetPageRef(-1)) return page->CheckHotKey(nullptr) != 0;
        return false;
    }
};

std::unique_ptr<THook>& Hook()
{
    static std::unique_ptr<THook> h;
    return h;
}

// Owners are the controls' dialogs; a dialog's own widget or a page itself has none.
TFocus Besitzer(TWindow* control)
{
    if (!control) return {};
    TWindow* parent = control->GetParentO();
    if (dynamic_cast<TPropertyPage*>(parent) || dynamic_cast<TPropertyDialog*>(parent)) return {parent, control};
    return {};
}

// Shown within its dialog: a dialog not yet shown or a hidden page has tab stops all the same.
bool Sichtbar(TWindow* w, TDialog& d)
{
    QWidget* widget = w->GetWidget();
    return widget && d.GetWidget() && widget->isVisibleTo(d.GetWidget());
}

bool IstTabStop(TWindow* w, TDialog& d)
{
    auto* c = dynamic_cast<TControl*>(w);
    return c && (c->GetStyle() & WS_TABSTOP) && c->GetWidget() && c->IsWindowEnabled() && Sichtbar(c, d);
}

// The dialog's controls in the order of its template, then those made in code.
std::vector<TWindow*> InVorlagenFolge(TDialog& d)
{
    std::vector<TWindow*> folge;
    std::set<TWindow*> vergeben;
    if (const TDialogTemplate* t = d.GetTemplate())
        for (const TControlTemplate& line : t->Controls)
            for (TWindow* c : d.GetChildren())
                if (c->GetId() == line.Id && !vergeben.count(c) && dynamic_cast<TControl*>(c)) {
                    folge.push_back(c);
                    vergeben.insert(c);
                    break;
                }
    for (TWindow* c : d.GetChildren())
        if (!vergeben.count(c) && !dynamic_cast<TPropertyTab*>(c)) folge.push_back(c);
    return folge;
}

} // namespace

std::vector<TWindow*> ControlsInOrder(TDialog& d) { return InVorlagenFolge(d); }

bool PressMnemonic(TDialog& d, char key)
{
    const auto folge = InVorlagenFolge(d);
    const auto stops = TabStops(d);
    for (TWindow* c : folge) {
        if (!dynamic_cast<TControl*>(c) || dynamic_cast<TPropertyTab*>(c)) continue;
        if (!c->GetWidget() || !c->IsWindowEnabled() || !Sichtbar(c, d)) continue;
        if (!MatchesMnemonic(c->GetCaption().substr(0, 99), key)) continue;
        TWindow* ziel = c;
        // A label hands the click on to the tab stop after it.
        if (std::find(stops.begin(), stops.end(), c) == stops.end()) {
            ziel = nullptr;
            const auto pos = std::find(folge.begin(), folge.end(), c);
            for (auto f = pos + 1; f != folge.end() && !ziel; ++f)
                if (std::find(stops.begin(), stops.end(), *f) != stops.end()) ziel = *f;
        }
        if (!ziel) return false;
        ClickControl(ziel);
        SelectEditText(ziel);
        return true;
    }
    return false;
}

TColor SysColor(TSysColor farbe)
{
    const QPalette p = QApplication::palette();
    auto f = [](const QColor& c) { return TColor(c.red(), c.green(), c.blue()); };
    switch (farbe) {
    case BtnFace: return f(p.color(QPalette::Window));
    case BtnHighlight: return f(p.color(QPalette::Light));
    case BtnShadow: return f(p.color(QPalette::Dark));
    case WindowFrame: return TColor::Black;
    case WindowText: return f(p.color(QPalette::WindowText));
    case GrayText: return TColor(128, 128, 128);
    case Window: return f(p.color(QPalette::Base));
    }
    return TColor::Black;
}

std::vector<TPropertyTab*>& OpenSheets()
{
    static std::vector<TPropertyTab*> offen;
    return offen;
}

void Oeffnen(TPropertyTab* tab)
{
    auto& o = OpenSheets();
    if (std::find(o.begin(), o.end(), tab) == o.end()) o.push_back(tab);
}

void Schliessen(TPropertyTab* tab)
{
    auto& o = OpenSheets();
    o.erase(std::remove(o.begin(), o.end(), tab), o.end());
}

HINSTANCE& HookInstance()
{
    static HINSTANCE h = nullptr;
    return h;
}

bool HookInstalliert() { return Hook() != nullptr; }

void HookInstallieren(HINSTANCE instance)
{
    if (Hook() || !qApp) return;
    if (!HookInstance()) HookInstance() = instance;
    Hook() = std::make_unique<THook>();
}

void HookEntfernen()
{
    Hook().reset();
    Tasten() = {};
}

bool KeyDown(UINT vk)
{
    const auto& t = Tasten();
    switch (vk) {
    case VK_SHIFT: return t.Modifiers & Qt::ShiftModifier;
    case VK_CONTROL: return t.Modifiers & Qt::ControlModifier;
    case VK_MENU: return t.Modifiers & Qt::AltModifier;
    default: return t.Gedrueckt.count(vk) != 0;
    }
}

char PressedHotKey()
{
    for (UINT vk : Tasten().Gedrueckt) // ascending
        if (vk != VK_MENU && ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z'))) return static_cast<char>(vk);
    return 0;
}

TFocus FindFocusOwner() { return FindFocusOwner(QApplication::focusWidget()); }

TFocus FindFocusOwner(QWidget* focused)
{
    if (!focused) return {};
    // The edit field of a combo box stands for the combo box; the layer finds the wrapper
    // of the nearest widget that has one.
    return Besitzer(TWindow::WindowOfWidget(focused));
}

std::vector<TWindow*> TabStops(TDialog& d)
{
    std::vector<TWindow*> stops;
    auto* s = dynamic_cast<TPropertyDialog*>(&d);
    TWindow* tab = s && s->TabWnd && IstTabStop(s->TabWnd, d) ? s->TabWnd : nullptr;
    TWindow* davor = s ? TWindow::GetWindowPtr(s->GetTabsAfter()) : nullptr;
    if (tab && !davor) stops.push_back(tab);
    for (TWindow* c : InVorlagenFolge(d)) {
        if (IstTabStop(c, d)) stops.push_back(c);
        if (tab && c == davor) stops.push_back(tab);
    }
    if (tab && davor && std::find(stops.begin(), stops.end(), tab) == stops.end()) stops.insert(stops.begin(), tab);
    return stops;
}

TWindow* GetEdgeTabStop(TDialog& d, bool first)
{
    const auto stops = TabStops(d);
    if (stops.empty()) return nullptr;
    return first ? stops.front() : stops.back();
}

TWindow* NextTabStop(TDialog& d, TWindow* control, bool forward)
{
    const auto stops = TabStops(d);
    if (stops.empty()) return nullptr;
    const auto it = std::find(stops.begin(), stops.end(), control);
    if (it == stops.end()) {
        // From a control that is no tab stop: the next tab stop after it in the template.
        const auto folge = InVorlagenFolge(d);
        const auto pos = std::find(folge.begin(), folge.end(), control);
        if (pos != folge.end()) {
            if (forward) {
                for (auto f = pos + 1; f != folge.end(); ++f)
                    if (IstTabStop(*f, d)) return *f;
            } else {
                for (auto f = pos; f != folge.begin();)
                    if (IstTabStop(*--f, d)) return *f;
            }
        }
        return forward ? stops.front() : stops.back();
    }
    const auto i = static_cast<size_t>(it - stops.begin());
    const size_t n = stops.size();
    return stops[forward ? (i + 1) % n : (i + n - 1) % n];
}

bool MoveDialogFocus(TDialog* from, TDialog* to, TWindow* control)
{
    if (!control || !to) return false;
    if (from) from->PostMessage(WM_NEXTDLGCTL, 0, 1);
    to->PostMessage(WM_NEXTDLGCTL, control->GetHandle(), 1);
    SelectEditText(control);
    return true;
}

void SelectEditText(TWindow* control)
{
    QWidget* w = control ? control->GetWidget() : nullptr;
    if (!w) return;
    // After the focus move that was posted before it.
    if (auto* e = qobject_cast<QLineEdit*>(w)) QMetaObject::invokeMethod(e, "selectAll", Qt::QueuedConnection);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        QMetaObject::invokeMethod(p, "selectAll", Qt::QueuedConnection);
    else if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
        QMetaObject::invokeMethod(c->lineEdit(), "selectAll", Qt::QueuedConnection);
}

void ClickControl(TWindow* control)
{
    QWidget* w = control ? control->GetWidget() : nullptr;
    if (!w) return;
    w->setFocus(Qt::ShortcutFocusReason);
    if (auto* b = qobject_cast<QAbstractButton*>(w)) b->click();
}

bool MatchesMnemonic(const std::string& text, char key)
{
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i; // a literal ampersand
            continue;
        }
        return std::toupper(static_cast<unsigned char>(text[i + 1])) == std::toupper(static_cast<unsigned char>(key));
    }
    return false;
}

std::string WithoutMnemonic(const std::string& text)
{
    std::string s;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        else if (text[i] == '&') continue;
        s += text[i];
    }
    return s;
}

} // namespace sheet

using namespace sheet;

namespace {

// Tab and Shift+Tab where the focus crosses between the sheet's controls and the page.
LRESULT HandleTabKey(TWindow* owner, TWindow* control, bool forward)
{
    if (auto* s = dynamic_cast<TPropertyDialog*>(owner)) {
        if (!s->TabWnd) return 0;
        TPropertyPage* page = s->GetPageRef(-1);
        TWindow* next = NextTabStop(*s, control, forward);
        if (control == s->TabWnd) {
            if (forward) return page && page->IsWindow() && MoveDialogFocus(s, page, GetEdgeTabStop(*page, true));
            if (next != s->TabWnd) return 0;
        }
        if (next == s->TabWnd) {
            if (forward) return 0;
            return page && page->IsWindow() && MoveDialogFocus(s, page, GetEdgeTabStop(*page, false));
        }
        return 0;
    }
    if (auto* page = dynamic_cast<TPropertyPage*>(owner)) {
        TPropertyDialog* s = page->PropertyDialog;
        TWindow* rand = GetEdgeTabStop(*page, !forward);
        if (!s || !s->TabWnd || !rand || rand != control) return 0;
        if (forward) return MoveDialogFocus(page, s, NextTabStop(*s, s->TabWnd, true));
        return MoveDialogFocus(page, s, s->TabWnd);
    }
    return 0;
}

} // namespace

LRESULT PropdlgKbdProc(int code, WPARAM wParam, LPARAM)
{
    // The hook of this layer is the last of its chain: the next one has nothing to add.
    if (code < 0 || code == HC_NOREMOVE) return 0;
    LRESULT result = 0;
    if (wParam == VK_TAB) {
        if (KeyDown(VK_TAB) && !KeyDown(VK_MENU)) {
            const bool forward = !KeyDown(VK_SHIFT);
            const TFocus f = FindFocusOwner();
            if (f.Owner) result = HandleTabKey(f.Owner, f.Control, forward);
        }
    } else if (KeyDown(VK_CONTROL) && (KeyDown(VK_PRIOR) || KeyDown(VK_NEXT))) {
        const TFocus f = FindFocusOwner();
        const bool weiter = KeyDown(VK_NEXT);
        if (auto* page = dynamic_cast<TPropertyPage*>(f.Owner); page && page->PropertyDialog) {
            if (weiter) page->PropertyDialog->SelectNext();
            else page->PropertyDialog->SelectPrevious();
        } else if (auto* s = dynamic_cast<TPropertyDialog*>(f.Owner)) {
            if (weiter) s->SelectNext();
            else s->SelectPrevious();
        }
    }
    return result;
}
