#pragma once
// TMenuItems: a popup of a frame's menu bar changed while the program runs (the entries of
// recently used files): its items counted, inserted and deleted by position. An item inserted
// here calls its own handler when chosen, from the event loop, instead of sending a command;
// a handler may delete items, its own too. Positions count every item, separators included;
// a menu that is not there (IsOK false) does nothing.

#include <QPointer>

#include <functional>
#include <string>

class QMenu;
class TFrameWindow;

class TMenuItems
{
public:
    explicit TMenuItems(QMenu* menu);
    // The popup at that position of the frame's menu bar.
    TMenuItems(const TFrameWindow& frame, int position);
    bool IsOK() const;
    int GetItemCount() const;
    // The item's text (Windows-1252, with its & and tab); "-" for a separator, "" for no item.
    std::string GetItemText(int pos) const;
    // Inserts before the item at pos (pos == count appends); false for another position.
    bool InsertItem(int pos, const char* text, std::function<void()> handler);
    bool InsertSeparator(int pos);
    bool DeleteItem(int pos);
    // Chooses the item at pos as a click does; false for a separator, a sub-menu or no item.
    bool ChooseItem(int pos);

private:
    QPointer<QMenu> Menu;
};
