#pragma once
// TTreeListInterface, Spaltenbeschreibung, Ablageinfo: what the editors, libraries,
// choosers and information sheets do with a tree list, by role. Rows are numbered from 0
// in their order in the list, whether or not a closed row hides them; the level of a row
// (0 top, 1, 2) puts it below the nearest row before it of the level above. Texts are
// Windows-1252, as the system keeps them. TTreeList is the control on the screen,
// TTreeListFake the recording stand-in of the tests.

#include "gdi/GdiObjects.h"
#include "gdi/Geometry.h"
#include "gdi/TColor.h"
#include "win/WinTypes.h"

#include <string>
#include <vector>

class QPixmap;

// Notification codes of a tree list at its parent (WM_COMMAND with the control's id).
constexpr UINT TLN_SETFOCUS = 3;    // the list got the keyboard focus
constexpr UINT TLN_SELCHANGE = 5;   // the user changed the current or the selected rows
constexpr UINT TLN_DRAGBEGIN = 8;   // a drag has started; the drag record is filled
constexpr UINT TLN_DRAGMOVE = 9;    // the cursor moved during a drag (or Ctrl changed)
constexpr UINT TLN_DROP = 10;       // the mouse button was released during a drag
constexpr UINT TLN_DRAGCANCEL = 11; // the drag was cancelled (Esc, CancelMode)
constexpr UINT TLN_EDITCANCEL = 14; // Esc in the in-place editor: discard the edit
constexpr UINT TLN_EDITACCEPT = 15; // a click on the list beside the editor: take the edit over
constexpr UINT TLN_BUTTON = 33;     // a click on a row's open/close button
constexpr UINT TLN_RETURN = 36;     // Enter on the current row (the current column's action)
constexpr UINT TLN_TITLECLICK = 37; // a click on a column title
constexpr UINT TLN_OPENKEY = 43;    // +, -, or the arrow key that opens or closes the current row
constexpr UINT TLN_ROWDBLCLK = 44;  // a double click left of a row's first text (button, image)
constexpr UINT TLN_DBLCLK = 45;     // a double click on a cell
constexpr UINT TLN_MENUKEY = 74;    // the context-menu key
constexpr UINT TLN_RCLICK = 75;     // a click with the right button

enum class TAusrichtung { Links = 0, Mitte = 1, Rechts = 2 };

// One column of the list.
struct Spaltenbeschreibung {
    int Breite = 100; // [pixels]; -1: the column takes the rest of the width
    TAusrichtung Ausrichtung = TAusrichtung::Links;      // of the cell texts (numbers: Rechts)
    TAusrichtung TitelAusrichtung = TAusrichtung::Links; // of the title
    std::string Titel;                                   // Windows-1252
};

// The drag record: filled by the list that started the drag before each drag notification;
// the host writes whether it accepts a drop where the cursor is and the cursor it wants.
struct Ablageinfo {
    TPoint Punkt{0, 0};     // cursor position in screen coordinates [pixels]
    HWND Fenster = 0;       // the window under the cursor; 0 when it is none of the program's
    int Ziel = -1;          // the row under the cursor when that window is a tree list; negative: no valid target
    bool Kopieren = false;  // Ctrl is held
    bool Annehmen = false;  // written by the host: a drop here is accepted
    int Cursor = 0;         // written by the host: the cursor resource it shows (0: the list's own)
};

class TTreeListInterface {
public:
    virtual ~TTreeListInterface() = default;

    // Columns. SetColumns replaces all columns (and keeps the rows' texts by column index).
    virtual void SetColumns(const std::vector<Spaltenbeschreibung>& columns) = 0;
    // The columns with the widths they have now (a width the user dragged included; -1 for
    // the column that takes the rest).
    virtual std::vector<Spaltenbeschreibung> GetColumns() const = 0;
    virtual int GetColumnCount() const = 0;
    virtual bool SetColumnTitle(int column, const char* title) = 0;
    virtual bool SetColumnWidth(int column, int width) = 0;
    virtual int GetColumnWidth(int column) const = 0; // -1 for no such column or the rest column
    // Every column but the one that takes the rest as wide as its texts.
    virtual void SizeColumnsToContents() = 0;
    // Widens each column of a fixed width that is too narrow for its title's text.
    virtual void WidenColumnsToTitles() = 0;
    // Widens each column of a fixed width that is too narrow for its title or for a text of
    // any row (the rows of closed parents too, with their indent); a column is never narrowed.
    virtual void WidenColumnsToContents() = 0;

    // Rows. AddRow appends a row whose first cell holds the text; its index.
    virtual int AddRow(const char* text, int level = 0) = 0;
    // A row in front of `position` at level 0 (-1 or beyond the end: at the end); its index.
    virtual int InsertRow(int position, const char* text) = 0;
    virtual bool DeleteRow(int row) = 0;
    virtual void ClearRows() = 0;
    virtual int GetRowCount() const = 0;
    // A level deeper than one below the row before it is cut to that.
    virtual bool SetRowLevel(int row, int level) = 0;
    virtual int GetRowLevel(int row) const = 0; // -1 for no such row
    // Rows keep their open state whether or not rows lie below them yet.
    virtual bool IsRowOpen(int row) const = 0;
    // withBranch: every row below it (its branch) gets the same state.
    virtual bool OpenRow(int row, bool open, bool withBranch = false) = 0;

    // Cells.
    virtual bool SetCellText(int row, int column, const char* text) = 0;
    virtual std::string GetCellText(int row, int column) const = 0;
    virtual bool SetCellBackground(int row, int column, const TColor& color) = 0;
    virtual bool SetCellTextColor(int row, int column, const TColor& color) = 0;
    // A cell never coloured has the list's background and black text.
    virtual TColor GetCellBackground(int row, int column) const = 0;
    virtual TColor GetCellTextColor(int row, int column) const = 0;
    // The pictures of the rows: a closed row with rows below, an open one, a row with none
    // below, shown in front of the first cell; further pictures serve SetCellImage.
    virtual void SetImages(const std::vector<QPixmap>& images) = 0;
    // A picture of the list in front of a cell's text; -1 removes it.
    virtual bool SetCellImage(int row, int column, int image) = 0;
    virtual int GetCellImage(int row, int column) const = 0;
    // Row headers: a column in front of the first, with its own title.
    virtual void SetRowHeaderTitle(const char* title) = 0;
    virtual bool SetRowHeader(int row, const char* text) = 0;
    virtual std::string GetRowHeader(int row) const = 0;

    // Look. The second font shows the column titles and the row headers.
    virtual void SetFont(const TFont& font) = 0;
    virtual void SetSecondFont(const TFont& font) = 0;
    virtual void SetBackgroundColor(const TColor& color) = 0;
    virtual TColor GetBackgroundColor() const = 0;
    virtual bool EnableWindow(bool enable) = 0;
    virtual bool IsWindowEnabled() const = 0;
    virtual bool HasFocus() const = 0;

    // Current and selected rows. A click makes a row current and selected; the program
    // does the same with SelectRow, and moves the current row alone with SetCurrentRow
    // (the selection follows it in a single-selection list). Both return the row, or -1
    // when there is no such row. Changes made by the program send no notification.
    virtual void SetMultiSelect(bool multi) = 0;
    virtual int SelectRow(int row) = 0;
    virtual int GetSelectedRow() const = 0; // the current row when it is selected, else the first selected; -1 none
    virtual int SetCurrentRow(int row) = 0;
    virtual int GetCurrentRow() const = 0;
    virtual void ClearSelection() = 0;
    // Selects or deselects one row (the row; -1 when there is none), or every row with
    // row -1 (the number of rows).
    virtual int SetRowSelected(int row, bool select) = 0;
    virtual int GetSelectedCount() const = 0;
    virtual std::vector<int> GetSelectedRows() const = 0; // ascending
    // The column of the last click or key on a cell; -1 none.
    virtual int GetCurrentColumn() const = 0;
    // The column of the cell that raised the notification now being handled.
    virtual int GetNotifyColumn() const = 0;

    // Scrolling. The top row is the first row shown; a row inside a closed row counts as
    // the row that shows it.
    virtual int GetTopRow() const = 0; // -1 for an empty list
    virtual void SetTopRow(int row) = 0;
    virtual void ScrollRowIntoView(int row) = 0;
    virtual void ScrollColumnIntoView(int column) = 0;

    // In-place editing: the host lays its edit over a cell's rectangle (client
    // coordinates of the list) and sets the edit mode while it is shown; the list then
    // reports Esc and clicks beside the edit (TLN_EDITCANCEL, TLN_EDITACCEPT).
    // False when the cell cannot be shown (no such cell, or inside a closed row).
    virtual bool GetCellRect(int row, int column, TRect& rect) const = 0;
    virtual void SetEditMode(bool on) = 0;
    virtual bool IsEditMode() const = 0;

    // Drag and drop. A drag source starts a drag when a row is pulled with the left
    // button; the record is valid from TLN_DRAGBEGIN to TLN_DROP or TLN_DRAGCANCEL.
    virtual void EnableDrag(bool enable) = 0;
    virtual Ablageinfo* GetDropInfo() = 0; // nullptr when no drag runs or ran
    // The row under the cursor when the last drag ended (in whichever tree list), -1 none.
    virtual int GetDropRow() const = 0;
    // Marks one row as the drop target; -1 removes the mark.
    virtual void SetDropTarget(int row) = 0;
    virtual int GetDropTarget() const = 0;
    virtual int RowAtPoint(const TPoint& client) const = 0; // -1 none
    virtual TPoint ScreenToClient(const TPoint& screen) const = 0;
    // Ends a drag (with TLN_DRAGCANCEL) or a pressed button, as WM_CANCELMODE does.
    virtual void CancelMode() = 0;

    // Selects (true) or deselects (false) the listed rows, every row when count < 0;
    // how many rows it could set (the result for all rows when count < 0).
    int EintraegeAuswaehlen(const int* rows, int count, bool select)
    {
        if (count < 0) return SetRowSelected(-1, select);
        int n = 0;
        for (int i = 0; i < count; ++i)
            if (SetRowSelected(rows[i], select) >= 0) ++n;
        return n;
    }
};
