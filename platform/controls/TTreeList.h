#pragma once
// TTreeList: the tree-list control of every tree and list of the editors, libraries,
// choosers and information sheets, over Qt's model/view (a tree view on a model of this
// library). Dialog templates name it with a CONTROL line of class "TreeList"; a wrapper
// constructed with the dialog and the control's id binds to it, as the window layer's
// controls do.
//
// The list never opens or closes a row by itself: a click on the open/close button or
// the opening keys notify the parent (TLN_BUTTON, TLN_OPENKEY), which keeps the open state
// in its own data and calls OpenRow. Notifications reach the parent's response table as
// WM_COMMAND with the control's id and the codes of TTreeListInterface.h.
//
// The rows live in the object, so the list can be filled before its window exists and
// keeps its rows while it has none; the view shows them once it is made.

#include "controls/TTreeListInterface.h"

#include "owl/Controls.h"

#include <QFont>
#include <QPointer>

#include <memory>
#include <optional>

class QItemSelectionModel;
class QItemSelectionRange;
class QObject;
class QPoint;
struct TZeile;
class TTreeListModel;
class TTreeListView;

class TTreeList : public TControl, public TTreeListInterface {
public:
    // The class name of the control in dialog templates.
    static constexpr const char* ClassName = "TreeList";

    // The control of that id in the parent's dialog template.
    TTreeList(TWindow* parent, int resourceId, TModule* module = nullptr);
    // A control made in code at a position in the parent's client area [pixels].
    TTreeList(TWindow* parent, int id, const char* title, int x, int y, int w, int h, TModule* module = nullptr);
    ~TTreeList() override;

    const char* TemplateClass() const override { return ClassName; }
    void Destroy(int retVal = 0) override;

    void SetColumns(const std::vector<Spaltenbeschreibung>& columns) override;
    std::vector<Spaltenbeschreibung> GetColumns() const override;
    int GetColumnCount() const override;
    bool SetColumnTitle(int column, const char* title) override;
    bool SetColumnWidth(int column, int width) override;
    int GetColumnWidth(int column) const override;
    void SizeColumnsToContents() override;
    void WidenColumnsToTitles() override;
    void WidenColumnsToContents() override;

    int AddRow(const char* text, int level = 0) override;
    int InsertRow(int position, const char* text) override;
    bool DeleteRow(int row) override;
    void ClearRows() override;
    int GetRowCount() const override;
    bool SetRowLevel(int row, int level) override;
    int GetRowLevel(int row) const override;
    bool IsRowOpen(int row) const override;
    bool OpenRow(int row, bool open, bool withBranch = false) override;

    bool SetCellText(int row, int column, const char* text) override;
    std::string GetCellText(int row, int column) const override;
    bool SetCellBackground(int row, int column, const TColor& color) override;
    bool SetCellTextColor(int row, int column, const TColor& color) override;
    TColor GetCellBackground(int row, int column) const override;
    TColor GetCellTextColor(int row, int column) const override;
    void SetImages(const std::vector<QPixmap>& images) override;
    bool SetCellImage(int row, int column, int image) override;
    int GetCellImage(int row, int column) const override;
    void SetRowHeaderTitle(const char* title) override;
    bool SetRowHeader(int row, const char* text) override;
    std::string GetRowHeader(int row) const override;

    void SetFont(const TFont& font) override;
    void SetSecondFont(const TFont& font) override;
    void SetBackgroundColor(const TColor& color) override;
    TColor GetBackgroundColor() const override;
    bool EnableWindow(bool enable) override { return TWindow::EnableWindow(enable); }
    bool IsWindowEnabled() const override { return TWindow::IsWindowEnabled(); }
    bool HasFocus() const override;

    void SetMultiSelect(bool multi) override;
    int SelectRow(int row) override;
    int GetSelectedRow() const override;
    int SetCurrentRow(int row) override;
    int GetCurrentRow() const override;
    void ClearSelection() override;
    int SetRowSelected(int row, bool select) override;
    int GetSelectedCount() const override;
    std::vector<int> GetSelectedRows() const override;
    int GetCurrentColumn() const override;
    int GetNotifyColumn() const override { return NotifyColumn; }

    int GetTopRow() const override;
    void SetTopRow(int row) override;
    void ScrollRowIntoView(int row) override;
    void ScrollColumnIntoView(int column) override;

    bool GetCellRect(int row, int column, TRect& rect) const override;
    void SetEditMode(bool on) override;
    bool IsEditMode() const override { return EditMode; }

    void EnableDrag(bool enable) override;
    Ablageinfo* GetDropInfo() override { return DragRecord ? &Drag : nullptr; }
    int GetDropRow() const override { return DropRow; }
    void SetDropTarget(int row) override;
    int GetDropTarget() const override;
    int RowAtPoint(const TPoint& client) const override;
    TPoint ScreenToClient(const TPoint& screen) const override;
    void CancelMode() override;

    // WM_CANCELMODE: as CancelMode.
    LRESULT EvCancelMode(WPARAM, LPARAM);

    // For the view: what the user did.
    void UserAction(bool begin);
    void NotifyCell(UINT code, int column);
    bool IsDragSource() const { return DragSource; }
    bool IsDragging() const { return Dragging; }
    void DragMoved(const QPoint& global, bool copy);
    void DragEnded(const QPoint& global, bool copy);

protected:
    QWidget* CreateControl(const TControlTemplate* line, QWidget* parent) override;

private:
    // What a rebuild of the model would lose: current, selected and top row.
    struct TState {
        TZeile* Current = nullptr;
        int Column = 0;
        std::vector<TZeile*> Selected;
        TZeile* Top = nullptr;
        int Horizontal = 0; // [pixels]
    };
    TState SaveState() const;
    void RestoreState(const TState& state, const TZeile* gone);
    void Bind(QWidget* parent);
    void AfterReset();
    void ApplyColumns();
    int HeaderWidth() const; // [pixels]
    void ShowRowHeaders();
    void RowArrived(TZeile* row);
    void ScrollTo(TZeile* row, int hint);
    QItemSelectionRange WholeRow(TZeile* row) const;
    void FillDragRecord(const QPoint& global, bool copy);
    void EndDrag(UINT code);

    std::unique_ptr<TTreeListModel> Model;
    std::optional<QFont> Font;
    TColor Background = TColor::White;
    std::unique_ptr<QItemSelectionModel> Selection;
    // The receiver of the model's and view's signals: deleting it drops every connection.
    std::unique_ptr<QObject> Context;
    QPointer<TTreeListView> View;
    bool MultiSelect = false;
    bool EditMode = false;
    bool DragSource = false;
    bool Dragging = false;
    bool DragRecord = false; // a drag ran: its record stays readable after it ended
    Ablageinfo Drag;
    int DropRow = -1;
    int NotifyColumn = -1;
    int UserDepth = 0;      // nesting of user actions of the view
    bool SelectionMoved = false; // the user changed the current or selected rows
    DECLARE_RESPONSE_TABLE(TTreeList);
};
