#pragma once
// TListView: a list in report view: columns with headings, each entry a row of texts that
// holds a pointer of the caller's (never owned), kept sorted by its first text as lstrcmpiA
// compares, whole rows selected one at a time, the selection kept visible when the list
// loses the focus. TStringGrid: a grid of texts with fixed (heading) rows and columns, cells
// that can be read-only and coloured, and a notification when a cell is selected. In dialog
// templates each is a CONTROL of its class name ("TListView", "TStringGrid").

#include "owl/Controls.h"

#include "gdi/TColor.h"

#include <QPointer>

#include <functional>
#include <string>
#include <vector>

class QTreeWidget;
class QTableWidget;

class TListView : public TControl
{
public:
    static constexpr const char* ClassName = "TListView";
    TListView(TWindow* parent, int resourceId, TModule* module = nullptr);
    TListView(TWindow* parent, int id, int x, int y, int w, int h, TModule* module = nullptr);
    const char* TemplateClass() const override { return ClassName; }

    // A column at the end (title Windows-1252, width in pixels); its index.
    int AddColumn(const char* title, int width);
    int GetColumnCount() const { return static_cast<int>(Columns.size()); }

    // Sorted in by its text (after entries that compare equal); the entry's index.
    int AddItem(const char* text, void* data);
    // Another text of an entry; a new first text sorts the entry again. The entry's index afterwards.
    int SetItemText(int index, int column, const char* text);
    std::string GetItemText(int index, int column = 0) const;
    void* GetItemData(int index) const;
    // The index of the entry holding that pointer; -1 for none.
    int FindData(const void* data) const;
    bool DeleteItem(int index);
    void Clear();
    int GetCount() const { return static_cast<int>(Items.size()); }

    // The selected entry, -1 for none; setting it (-1 clears) scrolls it into view and tells OnSelectItem.
    int GetSelIndex() const { return Selected; }
    bool SetSelIndex(int index);
    void EnsureVisible(int index);

    std::function<void(TListView&, int index, bool selected)> OnSelectItem;
    std::function<void(TListView&)> OnDblClick;
    // A mouse button let go over the list (Qt's button, the point in the list's client area).
    std::function<void(TListView&, int button, const TPoint& point)> OnMouseUp;
    // For the widget: a button was let go at that point of the list.
    void MouseUp(int button, const TPoint& point);
    QTreeWidget* GetTree() const { return Tree.data(); }

protected:
    QWidget* CreateControl(const TControlTemplate* line, QWidget* parent) override;
    void ForgetWidgets() override { Tree = nullptr; }

private:
    struct TEntry
    {
        std::vector<std::string> Texts; // Windows-1252
        void* Data = nullptr;
    };
    int Position(const std::string& text) const;
    void Fill();
    void ShowSelection();
    void Select(int index, bool notify);
    std::vector<std::pair<std::string, int>> Columns;
    std::vector<TEntry> Items;
    int Selected = -1;
    QPointer<QTreeWidget> Tree;
};

class TStringGrid : public TControl
{
public:
    static constexpr const char* ClassName = "TStringGrid";
    TStringGrid(TWindow* parent, int resourceId, TModule* module = nullptr);
    TStringGrid(TWindow* parent, int id, int x, int y, int w, int h, TModule* module = nullptr);
    const char* TemplateClass() const override { return ClassName; }

    // Columns and rows, the fixed ones included; cells that fall away lose their texts.
    void SetSize(int columns, int rows);
    int GetColCount() const { return Cols; }
    int GetRowCount() const { return Rows; }
    // Fixed columns at the left and rows at the top: grey, never selected, never edited.
    void SetFixed(int columns, int rows);
    int GetFixedCols() const { return FixedCols; }
    int GetFixedRows() const { return FixedRows; }
    void SetColWidth(int column, int width);

    // Cell texts (Windows-1252); outside the grid nothing happens and "" is read.
    void SetCell(int column, int row, const char* text);
    std::string GetCell(int column, int row) const;
    void SetCellReadOnly(int column, int row, bool readOnly);
    bool IsCellReadOnly(int column, int row) const;
    void SetCellColor(int column, int row, const TColor& background);
    // The background given to the cell; false for a cell never coloured (or outside the grid).
    bool GetCellColor(int column, int row, TColor& background) const;

    // Selects a cell that is not fixed; false otherwise. Tells OnSelectCell.
    bool SelectCell(int column, int row);
    void GetSelection(int& column, int& row) const
    {
        column = SelCol;
        row = SelRow;
    }
    std::function<void(TStringGrid&, int column, int row)> OnSelectCell;
    // The user changed a cell's text.
    std::function<void(TStringGrid&, int column, int row)> OnSetEditText;
    QTableWidget* GetTable() const { return Table.data(); }

protected:
    QWidget* CreateControl(const TControlTemplate* line, QWidget* parent) override;
    void ForgetWidgets() override { Table = nullptr; }

private:
    struct TCell
    {
        std::string Text;
        bool ReadOnly = false;
        bool Colored = false;
        TColor Color;
    };
    TCell* Cell(int column, int row);
    const TCell* Cell(int column, int row) const;
    void Fill();
    void ShowCell(int column, int row);
    std::vector<TCell> Cells; // row by row
    int Cols = 0, Rows = 0, FixedCols = 0, FixedRows = 0;
    std::vector<int> Widths;
    int SelCol = -1, SelRow = -1;
    QPointer<QTableWidget> Table;
};
