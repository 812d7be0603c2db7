#include "owl/MenuItems.h"

#include "WidgetBridge.h"
#include "owl/TFrameWindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

QMenu* Popup(const TFrameWindow& frame, int pos)
{
    QMenuBar* leiste = frame.GetMenuBar();
    if (!leiste || pos < 0 || pos >= leiste->actions().size()) return nullptr;
    return leiste->actions()[pos]->menu();
}

// The action before which an item at pos goes; nullptr appends. False for a position outside.
bool Vor(QMenu* menu, int pos, QAction*& vor)
{
    if (!menu) return false;
    const QList<QAction*> alle = menu->actions();
    if (pos < 0 || pos > alle.size()) return false;
    vor = pos < alle.size() ? alle[pos] : nullptr;
    return true;
}

} // namespace

TMenuItems::TMenuItems(QMenu* menu) : Menu(menu) {}

TMenuItems::TMenuItems(const TFrameWindow& frame, int position) : Menu(Popup(frame, position)) {}

bool TMenuItems::IsOK() const { return Menu != nullptr; }

int TMenuItems::GetItemCount() const { return Menu ? static_cast<int>(Menu->actions().size()) : 0; }

std::string TMenuItems::GetItemText(int pos) const
{
    if (pos < 0 || pos >= GetItemCount()) return {};
    const QAction* a = Menu->actions()[pos];
    return a->isSeparator() ? std::string("-") : ToCp1252(a->text());
}

bool TMenuItems::InsertItem(int pos, const char* text, std::function<void()> handler)
{
    QAction* vor = nullptr;
    if (!Vor(Menu, pos, vor)) return false;
    auto* a = new QAction(FromCp1252(text ? text : ""), Menu);
    // Chosen later, from the event loop: the handler may change this very menu.
    QObject::connect(
        a, &QAction::triggered, a,
        [h = std::move(handler)] {
            if (h) h();
        },
        Qt::QueuedConnection);
    Menu->insertAction(vor, a);
    return true;
}

bool TMenuItems::InsertSeparator(int pos)
{
    QAction* vor = nullptr;
    if (!Vor(Menu, pos, vor)) return false;
    Menu->insertSeparator(vor);
    return true;
}

bool TMenuItems::DeleteItem(int pos)
{
    if (pos < 0 || pos >= GetItemCount()) return false;
    QAction* a = Menu->actions()[pos];
    Menu->removeAction(a);
    // Deleted once the event loop runs: it may be the item whose handler runs now.
    if (a->parent() == Menu) a->deleteLater();
    return true;
}

bool TMenuItems::ChooseItem(int pos)
{
    if (pos < 0 || pos >= GetItemCount()) return false;
    QAction* a = Menu->actions()[pos];
    if (a->isSeparator() || a->menu() || !a->isEnabled()) return false;
    a->trigger();
    return true;
}
