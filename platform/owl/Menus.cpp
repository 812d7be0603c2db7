#include "owl/Menus.h"

#include "ActionEnabler.h"
#include "WidgetBridge.h"
#include "owl/TModalHandler.h"
#include "owl/TModule.h"
#include "owl/TWindow.h"

#include "win/Codepage1252.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QScreen>

namespace owl {

struct TMenuItem
{
    std::string Text; // UTF-8
    UINT Id = 0;
    bool Separator = false;
    UINT State = 0; // MF_GRAYED, MF_DISABLED, MF_CHECKED
    bool Default = false;
    std::shared_ptr<TMenuData> Sub; // a popup's items
};

struct TMenuData
{
    std::vector<TMenuItem> Items;
};

} // namespace owl

using owl::TMenuData;
using owl::TMenuItem;

namespace {

std::shared_ptr<TMenuData> AusVorlage(const std::vector<TMenuItemTemplate>& items)
{
    auto d = std::make_shared<TMenuData>();
    for (const auto& t : items) {
        TMenuItem i;
        i.Text = t.Text;
        i.Id = t.Popup ? 0xFFFFFFFF : static_cast<UINT>(t.Id);
        i.Separator = t.Separator;
        i.State = (t.Grayed ? MF_GRAYED : 0) | (t.Inactive ? MF_DISABLED : 0) | (t.Checked ? MF_CHECKED : 0);
        if (t.Popup) i.Sub = AusVorlage(t.Items);
        d->Items.push_back(std::move(i));
    }
    return d;
}

// The item by id (searched through the sub-menus, as Windows does) or by position.
TMenuItem* Finden(TMenuData* d, UINT item, UINT flags)
{
    if (!d) return nullptr;
    if (flags & MF_BYPOSITION) return item < d->Items.size() ? &d->Items[item] : nullptr;
    for (auto& i : d->Items) {
        if (!i.Separator && !i.Sub && i.Id == item) return &i;
        if (i.Sub)
            if (TMenuItem* f = Finden(i.Sub.get(), item, flags)) return f;
    }
    return nullptr;
}

UINT Zustand(const TMenuItem& i)
{
    return i.State | (i.Sub ? MF_POPUP : 0) | (i.Separator ? MF_SEPARATOR : 0) | (i.Default ? MF_DEFAULT : 0);
}

void Aufbauen(QMenu* menu, const TMenuData& d)
{
    for (const auto& i : d.Items) {
        if (i.Separator) {
            menu->addSeparator();
        } else if (i.Sub) {
            QMenu* sub = menu->addMenu(QString::fromStdString(i.Text));
            sub->setEnabled(!(i.State & (MF_GRAYED | MF_DISABLED)));
            Aufbauen(sub, *i.Sub);
        } else {
            QAction* a = menu->addAction(QString::fromStdString(i.Text));
            a->setData(i.Id);
            a->setEnabled(!(i.State & (MF_GRAYED | MF_DISABLED)));
            if (i.State & MF_CHECKED) {
                a->setCheckable(true);
                a->setChecked(true);
            }
            if (i.Default) menu->setDefaultAction(a);
        }
    }
}


void Freigeben(QMenu* menu, TWindow* owner)
{
    for (QAction* a : menu->actions()) {
        if (a->menu()) {
            Freigeben(a->menu(), owner);
            continue;
        }
        if (a->isSeparator() || !a->data().isValid()) continue;
        TActionEnabler ce(a, false);
        const bool grau = !a->isEnabled();
        owner->EvCommandEnable(ce);
        // An enabler that enables decides; one that only sets the check leaves the item as
        // the menu has it; the rule without an enabler does not lift the menu's own grey.
        a->setEnabled(ce.Default ? ce.Enabled && !grau : ce.Handled ? ce.Enabled : !grau);
    }
}

std::vector<TShownMenuItem> Zeigen(const QMenu* menu)
{
    std::vector<TShownMenuItem> r;
    for (QAction* a : menu->actions()) {
        TShownMenuItem i;
        i.Text = a->text().toStdString();
        i.Enabled = a->isEnabled();
        i.Checked = a->isChecked();
        i.Default = menu->defaultAction() == a;
        if (a->menu()) {
            i.Id = 0xFFFFFFFF;
            i.Items = Zeigen(a->menu());
        } else if (!a->isSeparator()) {
            i.Id = a->data().toUInt();
        }
        r.push_back(std::move(i));
    }
    return r;
}

QAction* Aktion(QMenu* menu, UINT id)
{
    for (QAction* a : menu->actions()) {
        if (a->menu()) {
            if (QAction* f = Aktion(a->menu(), id)) return f;
        } else if (!a->isSeparator() && a->data().isValid() && a->data().toUInt() == id) {
            return a;
        }
    }
    return nullptr;
}

} // namespace

TMenu::TMenu() : Items(std::make_shared<TMenuData>()) {}
TMenu::TMenu(std::shared_ptr<TMenuData> data) : Items(std::move(data)) {}
TMenu::TMenu(const TMenuTemplate& menu) : Items(AusVorlage(menu.Items)) {}

TMenu::TMenu(const TModule& module, const TResId& id)
{
    const TMenuTemplate* t = module.FindMenu(id);
    Items = t ? AusVorlage(t->Items) : nullptr;
}

TMenu::~TMenu() = default;
TMenu::TMenu(const TMenu&) = default;
TMenu& TMenu::operator=(const TMenu&) = default;

bool TMenu::IsOK() const { return Items != nullptr; }
int TMenu::GetMenuItemCount() const { return Items ? static_cast<int>(Items->Items.size()) : -1; }

UINT TMenu::GetMenuItemID(int pos) const
{
    if (!Items || pos < 0 || pos >= GetMenuItemCount()) return 0;
    const TMenuItem& i = Items->Items[static_cast<size_t>(pos)];
    return i.Sub ? 0xFFFFFFFF : i.Separator ? 0 : i.Id;
}

UINT TMenu::GetMenuState(UINT item, UINT flags) const
{
    const TMenuItem* i = Finden(Items.get(), item, flags);
    return i ? Zustand(*i) : 0xFFFFFFFF;
}

int TMenu::GetMenuString(UINT item, char* buffer, int size, UINT flags) const
{
    const TMenuItem* i = Finden(Items.get(), item, flags);
    return CopyText(i ? Utf8ToCp1252(i->Text) : std::string(), buffer, size);
}

UINT TMenu::CheckMenuItem(UINT item, UINT check)
{
    TMenuItem* i = Finden(Items.get(), item, check);
    if (!i) return 0xFFFFFFFF;
    const UINT vorher = i->State & MF_CHECKED;
    i->State = (i->State & ~MF_CHECKED) | (check & MF_CHECKED);
    return vorher;
}

UINT TMenu::EnableMenuItem(UINT item, UINT enable)
{
    TMenuItem* i = Finden(Items.get(), item, enable);
    if (!i) return 0xFFFFFFFF;
    const UINT vorher = i->State & (MF_GRAYED | MF_DISABLED);
    i->State = (i->State & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    return vorher;
}

bool TMenu::SetDefaultItem(UINT item, bool byPosition)
{
    if (!Items) return false;
    TMenuItem* i = Finden(Items.get(), item, byPosition ? MF_BYPOSITION : MF_BYCOMMAND);
    if (!i) return false;
    for (auto& j : Items->Items) j.Default = false;
    i->Default = true;
    return true;
}

bool TMenu::AppendMenu(UINT flags, UINT id, const char* text)
{
    if (!Items || (flags & MF_POPUP)) return false;
    TMenuItem i;
    i.Separator = (flags & MF_SEPARATOR) != 0;
    i.Id = i.Separator ? 0 : id;
    i.Text = Cp1252ToUtf8(text ? text : "");
    i.State = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED);
    Items->Items.push_back(std::move(i));
    return true;
}

bool TMenu::AppendMenu(UINT flags, const TMenu& popup, const char* text)
{
    if (!Items || !popup.Items) return false;
    TMenuItem i;
    i.Id = 0xFFFFFFFF;
    i.Text = Cp1252ToUtf8(text ? text : "");
    i.State = flags & (MF_GRAYED | MF_DISABLED);
    i.Sub = popup.Items;
    Items->Items.push_back(std::move(i));
    return true;
}

bool TMenu::DeleteMenu(UINT item, UINT flags)
{
    if (!Items) return false;
    if (flags & MF_BYPOSITION) {
        if (item >= Items->Items.size()) return false;
        Items->Items.erase(Items->Items.begin() + item);
        return true;
    }
    for (auto it = Items->Items.begin(); it != Items->Items.end(); ++it)
        if (!it->Sub && !it->Separator && it->Id == item) {
            Items->Items.erase(it);
            return true;
        }
    for (auto& i : Items->Items)
        if (i.Sub && TMenu(i.Sub).DeleteMenu(item, flags)) return true;
    return false;
}

TMenu TMenu::GetSubMenu(int pos) const
{
    if (!Items || pos < 0 || pos >= GetMenuItemCount() || !Items->Items[static_cast<size_t>(pos)].Sub)
        return TMenu(nullptr);
    return TMenu(Items->Items[static_cast<size_t>(pos)].Sub);
}

QMenu* TMenu::BuildQMenu(QWidget* parent) const
{
    auto* menu = new QMenu(parent);
    if (Items) Aufbauen(menu, *Items);
    return menu;
}

int TPopupMenu::TrackPopupMenu(UINT flags, int x, int y, int, HWND ownerHandle, const TRect*)
{
    TWindow* owner = TWindow::GetWindowPtr(ownerHandle);
    if (!Items || !owner) return 0;
    const auto lebt = owner->AliveToken();
    std::unique_ptr<QMenu> menu(BuildQMenu(owner->GetWidget()));
    Freigeben(menu.get(), owner);
    if (!*lebt) return 0;
    // The corner the flags name lies at the point.
    menu->ensurePolished();
    const QSize gross = menu->sizeHint();
    QPoint ecke(x, y);
    if (flags & TPM_RIGHTALIGN) ecke.rx() -= gross.width();
    else if (flags & TPM_CENTERALIGN) ecke.rx() -= gross.width() / 2;
    if (flags & TPM_BOTTOMALIGN) ecke.ry() -= gross.height();
    else if (flags & TPM_VCENTERALIGN) ecke.ry() -= gross.height() / 2;

    UINT gewaehlt = 0;
    if (TModalHandler* h = TModalHandler::Current()) {
        TShownPopup shown{TPoint(ecke.x(), ecke.y()), flags, ownerHandle, Zeigen(menu.get()), 0};
        gewaehlt = h->RunPopupMenu(shown, *menu);
        QAction* a = gewaehlt ? Aktion(menu.get(), gewaehlt) : nullptr;
        // A disabled item cannot be chosen, nor one of a disabled sub-menu.
        bool frei = a && a->isEnabled();
        for (QObject* o = a ? a->parent() : nullptr; frei && o; o = o->parent())
            if (auto* m = qobject_cast<QMenu*>(o); m && !m->isEnabled()) frei = false;
        gewaehlt = frei ? gewaehlt : 0;
        h->PopupMenuChosen(gewaehlt);
    } else {
        QPointer<QMenu> wache(menu.get());
        QAction* a = menu->exec(ecke);
        if (!wache) {
            menu.release(); // deleted with its owner's widget while it was open
            return 0;
        }
        if (a && a->isEnabled() && a->data().isValid()) gewaehlt = a->data().toUInt();
    }
    if (!gewaehlt || !*lebt) return 0;
    if (flags & TPM_RETURNCMD) return static_cast<int>(gewaehlt);
    owner->PostMessage(WM_COMMAND, gewaehlt, 0);
    return 1;
}
