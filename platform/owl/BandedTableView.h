#pragma once
// TBandedTableView: the banded grid of the forms, over Qt's table view. Columns stand in
// bands (a caption row above the column captions); each row shows one data record. The
// grid keeps its records in the order they were added (the record index); the user may
// sort by a column (a click on its caption: ascending, then descending), which changes only
// the order rows are shown in (the display row), never the records, so that a form can
// store its rows in the order shown or find the row of a record.
//
// A column is of a kind: text, memo (edited in a pop-up under the cell), check box, date
// (with a calendar to drop down), spin (a number with arrows, bounds and step), drop-down list
// (an item index), radio group (an item index, the items side by side in the cell), masked
// number (a text the edit mask must match), number; any kind can be read-only. A cell can
// carry buttons ("...", "Info") at its right end, whose click goes to the column's handler.
// Equal neighbouring cells of a merging column are drawn as one; a footer shows a column's
// sum, average, count, least or greatest value. Numbers are shown with the view's decimal
// character and read with a comma or a point.
//
// Values set from code tell no handler; only the user's edits do (OnValidate before the new
// value is taken, OnChange while a memo is typed into or a radio or check is clicked,
// OnEditValueChanged once the value is in the record). Texts are Windows-1252. In a dialog
// template the grid is a CONTROL of class "TBandedTableView"; its bands and columns are
// made in code.

#include "owl/Controls.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QTableView;
class TBandedTableView;

enum class TColumnKind { Text, Memo, Check, Date, Spin, DropDown, RadioGroup, MaskedNumber, Number };
enum class TFooterKind { None, Sum, Average, Count, Minimum, Maximum };
enum class TCellAlignment { Left, Center, Right };

struct TGridColumn {
    std::string Name;
    std::string Caption; // Windows-1252
    int Band = -1;
    TColumnKind Kind = TColumnKind::Text;
    bool ReadOnly = false; // a read-only memo still drops down, to be read
    bool Visible = true;
    bool Sortable = true;
    bool Merge = false; // equal neighbouring cells, in the order shown, are drawn as one
    int Width = 80;     // [pixels]; shared out by the grid's width with SetColumnAutoWidth
    TCellAlignment Alignment = TCellAlignment::Left;
    bool HasColor = false;
    TColor Color; // the cells' background

    int MaxLength = 0; // text and memo: the most characters typed; 0: no limit
    // Spin and number: bounds (no bound when Maximum <= Minimum), the step of the arrows and
    // the decimals typed.
    double Minimum = 0, Maximum = 0, Increment = 1;
    int Decimals = 0;
    // How a number shows: "0.00" two decimals, "," before the point groups thousands, text
    // around it stands as it is ("0.0000 €", "Durchschnitt: 0.00"), ";" begins the format of
    // negative values (",0 €;-,0 €"); empty: the number as short as it is exact.
    std::string DisplayFormat;
    std::vector<std::string> Items; // drop-down list and radio group
    // Masked number: a regular expression the whole text must match ("\d+ | \d+,\d+": blanks
    // around a "|" do not count); a text that could not become a match cannot be typed.
    std::string EditMask;
    int MemoWidth = 300, MemoHeight = 160; // the memo's pop-up [pixels]
    bool MemoHorizontalScroll = false;     // its lines are not wrapped
    std::vector<std::string> Buttons;      // the cell's buttons, left to right

    TFooterKind Footer = TFooterKind::None;
    std::string FooterFormat; // as DisplayFormat; empty: DisplayFormat

    // Before a typed value is taken: the handler may change the text or refuse it (valid
    // false; a text in `error` is shown, else nothing).
    std::function<void(TBandedTableView&, int record, int column, std::string& text, bool& valid, std::string& error)>
        OnValidate;
    std::function<void(TBandedTableView&, int record, int column)> OnChange;
    std::function<void(TBandedTableView&, int record, int column)> OnEditValueChanged;
    std::function<void(TBandedTableView&, int record, int column, int button)> OnButtonClick;
};

class TBandedTableView : public TControl {
public:
    static constexpr const char* ClassName = "TBandedTableView";
    TBandedTableView(TWindow* parent, int resourceId, TModule* module = nullptr);
    TBandedTableView(TWindow* parent, int id, int x, int y, int w, int h, TModule* module = nullptr);
    ~TBandedTableView() override;
    const char* TemplateClass() const override { return ClassName; }

    // Bands and columns; the index of the new one.
    int AddBand(const std::string& caption);
    int GetBandCount() const;
    void SetBandVisible(int band, bool visible);
    bool GetBandVisible(int band) const;
    int AddColumn(int band, const std::string& name, const std::string& caption, TColumnKind kind = TColumnKind::Text);
    int GetColumnCount() const;
    TGridColumn& Column(int column);
    const TGridColumn& Column(int column) const;
    // -1 for none.
    int FindColumn(const std::string& name) const;
    // After the columns' settings were changed while the grid shows.
    void ColumnsChanged();
    void SetColumnVisible(int column, bool visible);
    void SetColumnCaption(int column, const std::string& caption);

    // Records. Append and insert give the new record's index; inserting before a record moves
    // it and those after it on by one.
    int GetRecordCount() const;
    int AppendRecord();
    int InsertRecord(int before);
    void DeleteRecord(int record);
    // Deletes the selected records, without asking.
    void DeleteSelection();
    void ClearRecords();

    // Values of the cells. Outside the grid nothing happens; getters give "", 0, false, -1.
    void SetText(int record, int column, const std::string& text);
    void SetNumber(int record, int column, double value);
    // A day that does not exist empties the cell.
    void SetDate(int record, int column, int year, int month, int day);
    void SetCheck(int record, int column, bool checked);
    void SetIndex(int record, int column, int index);
    void ClearValue(int record, int column);
    bool IsEmpty(int record, int column) const;
    // What the cell shows.
    std::string GetDisplayText(int record, int column) const;
    // The number of the cell: a number, or a text read as one (0 for none).
    double GetNumber(int record, int column) const;
    bool GetDate(int record, int column, int& year, int& month, int& day) const;
    bool GetCheck(int record, int column) const;
    int GetIndex(int record, int column) const;

    // The order shown.
    int GetRowCount() const;
    int GetRecordIndex(int row) const;
    int GetRowIndex(int record) const;
    void SetSortingAllowed(bool allowed) { SortingAllowed = allowed; }
    bool GetSortingAllowed() const { return SortingAllowed; }
    // Sorts as the user's click does; -1 shows the records in their own order again.
    void SortBy(int column, bool descending = false);
    int GetSortColumn() const;
    bool GetSortDescending() const;

    // Selection and the focused record.
    void SetMultiSelect(bool multiSelect);
    // The selected records, in the order shown.
    std::vector<int> GetSelectedRecords() const;
    void SelectRecord(int record, bool keepOthers = false);
    void ClearSelection();
    int GetFocusedRecord() const;

    // Inside an update the grid neither measures rows nor merges nor sums; its end does.
    void BeginUpdate();
    void EndUpdate();

    void SetFooterVisible(bool visible);
    // The footer's value and text of a column.
    double GetFooterValue(int column) const;
    std::string GetFooterText(int column) const;

    // Looks: columns share the grid's width; rows as high as their texts (at most
    // MaxAutoRowLines lines); the row indicator's width [pixels]; colours.
    void SetColumnAutoWidth(bool autoWidth);
    void SetRowAutoHeight(bool autoHeight);
    static constexpr int MaxAutoRowLines = 8;
    void SetIndicatorWidth(int width);
    void SetHeaderColor(const TColor& color);
    void SetSelectionColor(const TColor& color);
    // The decimal character of the numbers shown (',' unless set).
    void SetDecimalSeparator(char separator);

    // As the user's click on a cell's button does.
    void ClickButton(int record, int column, int button);

    std::function<void(TBandedTableView&)> OnDblClick;
    std::function<void(TBandedTableView&)> OnSelectionChanged;

    QTableView* GetTableView() const;
    // The widget of the band captions and of the footer (for tests and pictures).
    QWidget* GetBandHeader() const;
    QWidget* GetFooter() const;

    // For the grid's own parts: a value the user typed or chose, through OnValidate.
    bool UserEdit(int record, int column, const std::string& text);
    void UserSet(int record, int column, int indexOrCheck);
    void UserMemoChange(int record, int column, const std::string& text);

    // The grid's state, with its model and delegate (in the source).
    struct TIntern;

protected:
    QWidget* CreateControl(const TControlTemplate* line, QWidget* parent) override;
    void ForgetWidgets() override;

private:
    std::unique_ptr<TIntern> D;
    bool SortingAllowed = true;
};
