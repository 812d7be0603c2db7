#pragma once
// TResourceScript, TResId, TDialogTemplate, TControlTemplate, TMenuTemplate,
// TMenuItemTemplate, TImageResource: the resource-script reader: string tables, menus,
// dialog templates and the image files that BITMAP and ICON lines name, read from the UTF-8
// scripts in resources/<deliverable>/.
//
// The reader uses the standard library alone, so that datacore can read string tables
// without the window classes; the window layer builds menus and dialogs from its result.
//
// Accepted: #define NAME expression (other preprocessor lines are skipped), LANGUAGE,
// STRINGTABLE, MENU with POPUP and MENUITEM, DIALOG and DIALOGEX with STYLE, EXSTYLE,
// CAPTION, FONT, MENU and CLASS and the control lines LTEXT, RTEXT, CTEXT, EDITTEXT,
// PUSHBUTTON, DEFPUSHBUTTON, CHECKBOX, AUTOCHECKBOX, RADIOBUTTON, AUTORADIOBUTTON, GROUPBOX,
// COMBOBOX, LISTBOX, SCROLLBAR and CONTROL; BITMAP, ICON and CURSOR with a file name relative to
// the script; BEGIN/END or { }; // and /* */ comments. Numbers are decimal or 0x hex,
// joined by + - | & ~ and parentheses; style expressions also take NOT, which clears bits
// of the control's default style. Texts are kept in UTF-8; \xHH and octal escapes stand for
// Windows-1252 bytes.

#include "win/WinTypes.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class TResourceImageIndex; // win/ResourceImage.h

// A resource's id: a number, or a name for ids that no #define gives a number.
class TResId {
public:
    TResId() = default;
    TResId(int number) : Num(number) {}
    // "#123" and "123" stand for the number 123.
    TResId(const char* name);
    TResId(const std::string& name) : TResId(name.c_str()) {}

    bool IsNumber() const { return Text.empty(); }
    int Number() const { return Num; }
    const std::string& Name() const { return Text; }
    // For messages: the number in decimal or the name.
    std::string ToString() const { return IsNumber() ? std::to_string(Num) : Text; }

    friend bool operator==(const TResId& a, const TResId& b) { return a.Num == b.Num && a.Text == b.Text; }
    friend bool operator<(const TResId& a, const TResId& b) { return a.Text != b.Text ? a.Text < b.Text : a.Num < b.Num; }

private:
    int Num = 0;
    std::string Text;
};

// One control line of a dialog template. Positions and sizes are dialog units.
struct TControlTemplate {
    std::string Statement; // LTEXT, EDITTEXT, ... or CONTROL
    std::string ClassName; // "Static", "Edit", "Button", "ComboBox", "ListBox", "ScrollBar" or a CONTROL's own class
    std::string Text;      // UTF-8; a CONTROL's numeric text (an image's id) as "#<number>"
    int Id = 0;
    int X = 0, Y = 0, Cx = 0, Cy = 0;
    DWORD Style = 0;   // the statement's default style with the given bits set and cleared
    DWORD ExStyle = 0;
    DWORD HelpId = 0;
    int Line = 0;
};

struct TDialogTemplate {
    TResId Id;
    bool Extended = false; // DIALOGEX
    int X = 0, Y = 0, Cx = 0, Cy = 0; // dialog units
    DWORD Style = 0;
    DWORD ExStyle = 0;
    std::string Caption; // UTF-8
    std::string FontFace;
    int FontSize = 0; // points; 0 when the template names no font
    int FontWeight = 0;
    bool FontItalic = false;
    TResId Menu;
    bool HasMenu = false;
    std::string ClassName;
    std::vector<TControlTemplate> Controls;
    int Line = 0;
};

struct TMenuItemTemplate {
    std::string Text; // UTF-8, with & before the mnemonic and \t before an accelerator text
    int Id = 0;
    bool Separator = false;
    bool Popup = false;
    bool Checked = false;
    bool Grayed = false;
    bool Inactive = false;
    bool Help = false;
    bool Break = false; // MENUBREAK or MENUBARBREAK
    std::vector<TMenuItemTemplate> Items; // of a popup
    int Line = 0;
};

struct TMenuTemplate {
    TResId Id;
    std::vector<TMenuItemTemplate> Items;
    int Line = 0;
};

// A BITMAP, ICON or CURSOR line: the image file, relative to the script's folder (a
// cursor's hot spot is its picture's top-left corner).
struct TImageResource {
    TResId Id;
    std::string File;
    int Line = 0;
};

struct TResourceScript {
    std::map<UINT, std::string> Strings; // UTF-8
    std::map<TResId, TDialogTemplate> Dialogs;
    std::map<TResId, TMenuTemplate> Menus;
    std::map<TResId, TImageResource> Bitmaps;
    std::map<TResId, TImageResource> Icons;
    std::map<TResId, TImageResource> Cursors;
    // The script each resource came from, for messages (several scripts make one module).
    std::vector<std::string> Names;
    // The dialogs and menus of a compiled image (win/ResourceImage.h), which the Find
    // functions decode at their first use; nullptr for a reading of scripts.
    std::shared_ptr<const TResourceImageIndex> Image;

    const TDialogTemplate* FindDialog(const TResId& id) const;
    const TMenuTemplate* FindMenu(const TResId& id) const;
    const TImageResource* FindBitmap(const TResId& id) const;
    const TImageResource* FindIcon(const TResId& id) const;
    const TImageResource* FindCursor(const TResId& id) const;
};

// Reads one script (name: its file name, for messages) and adds its resources to
// `script`, so that several scripts can make one module; a resource or string id given
// twice, also across scripts, is an error. On an error the result is false, `error` reads
// "<name>, line <n>: <what>" (without the name when it is empty), and `script` keeps what
// was read before the error.
bool ParseResourceScript(const char* data, size_t size, const std::string& name, TResourceScript& script,
                         std::string* error = nullptr);
