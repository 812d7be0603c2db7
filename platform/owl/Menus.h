#pragma once
// TMenu, TPopupMenu: menus as handles: a menu from a MENU resource (its popups, checked,
// greyed and default items), changed by id or position, its sub-menus shared with it (a
// sub-menu taken with GetSubMenu is the same menu, so a check set on it shows in both).
// TrackPopupMenu shows a popup at a point of the screen: the owner's command enablers run
// first (an enabler decides; without one an item is enabled when some table handles its
// command and the menu does not grey it), and the chosen command reaches the owner's
// response table as a menu command does (posted WM_COMMAND). A disabled item is never
// chosen. With a modal handler installed (TModalHandler.h) the handler chooses.

#include "owl/OwlDefs.h"

#include "gdi/Geometry.h"

#include "win/ResourceScript.h"

#include <memory>
#include <string>
#include <vector>

class QMenu;
class QWidget;
class TModule;
class TWindow;

namespace owl {
struct TMenuData;
}

class TMenu
{
public:
    TMenu(); // an empty menu
    // The MENU resource of the module; an empty menu (IsOK false) when it has none.
    TMenu(const TModule& module, const TResId& id);
    explicit TMenu(const TMenuTemplate& menu);
    virtual ~TMenu();
    TMenu(const TMenu&);
    TMenu& operator=(const TMenu&);

    bool IsOK() const;
    int GetMenuItemCount() const;
    // The command of the item at pos; 0xFFFFFFFF for a popup, 0 for a separator or no item.
    UINT GetMenuItemID(int pos) const;
    // The MF_ flags of an item (MF_BYCOMMAND: by id, also in sub-menus; MF_BYPOSITION);
    // 0xFFFFFFFF for no such item.
    UINT GetMenuState(UINT item, UINT flags = MF_BYCOMMAND) const;
    // The item's text (Windows-1252, with its & and tab) into buffer; its length.
    int GetMenuString(UINT item, char* buffer, int size, UINT flags = MF_BYCOMMAND) const;
    // Both return the state before (MF_CHECKED or MF_UNCHECKED, MF_GRAYED...), 0xFFFFFFFF for no item.
    UINT CheckMenuItem(UINT item, UINT check);
    UINT EnableMenuItem(UINT item, UINT enable);
    bool SetDefaultItem(UINT item, bool byPosition = false);
    // Appends an item: MF_STRING with an id and a text (Windows-1252), MF_SEPARATOR, or
    // MF_POPUP with the popup in `popup`.
    bool AppendMenu(UINT flags, UINT id = 0, const char* text = nullptr);
    bool AppendMenu(UINT flags, const TMenu& popup, const char* text);
    bool DeleteMenu(UINT item, UINT flags = MF_BYCOMMAND);
    bool RemoveMenu(UINT item, UINT flags = MF_BYCOMMAND) { return DeleteMenu(item, flags); }
    // The popup at pos, shared with this menu; an empty menu when the item is none.
    TMenu GetSubMenu(int pos) const;

    // A Qt menu of the items as they stand (texts, ids in the actions' data, greyed, checked,
    // default bold); the caller owns it.
    QMenu* BuildQMenu(QWidget* parent) const;
    const std::shared_ptr<owl::TMenuData>& Data() const { return Items; }

protected:
    explicit TMenu(std::shared_ptr<owl::TMenuData> data);
    std::shared_ptr<owl::TMenuData> Items;
};

class TPopupMenu : public TMenu
{
public:
    TPopupMenu() = default;
    explicit TPopupMenu(const TMenu& menu) : TMenu(menu) {}

    // Shows the popup with its top-left corner (TPM_LEFTALIGN, TPM_TOPALIGN; TPM_RIGHTALIGN,
    // TPM_CENTERALIGN, TPM_BOTTOMALIGN, TPM_VCENTERALIGN move it) at x, y on the screen, owned
    // by `owner`. The chosen command is posted to the owner as WM_COMMAND; the result is
    // nonzero when an item was chosen. With TPM_RETURNCMD nothing is posted and the result
    // is the command, 0 for none.
    int TrackPopupMenu(UINT flags, int x, int y, int reserved, HWND owner, const TRect* rect = nullptr);
    int TrackPopupMenu(UINT flags, const TPoint& point, int reserved, HWND owner, const TRect* rect = nullptr)
    {
        return TrackPopupMenu(flags, point.x, point.y, reserved, owner, rect);
    }
};

// What the handler of popup menus is shown: the items as the enablers left them.
struct TShownMenuItem
{
    UINT Id = 0;      // 0 for a separator, 0xFFFFFFFF for a popup
    std::string Text; // UTF-8
    bool Enabled = true;
    bool Checked = false;
    bool Default = false;
    std::vector<TShownMenuItem> Items; // of a popup
};

struct TShownPopup
{
    TPoint Point; // the menu's top-left corner on the screen after alignment
    UINT Flags = 0;
    HWND Owner = 0;
    std::vector<TShownMenuItem> Items;
    UINT Chosen = 0; // 0: none (also when a disabled item was asked for)
};
