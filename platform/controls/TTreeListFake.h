#pragma once
// TTreeListFake: a tree list without a window for the tests of the editors and
// libraries. It keeps what a user would see (rows and their levels, open states, cell
// texts, colours, pictures, row headers, selection, current and top row, the drop-target
// mark) and answers like TTreeList, so that a test drives a dialog's code against it and
// asserts on the rows shown. A drag is played by filling the drag record with Ziehen and
// calling the host's handlers, as the list's notifications would.
//
// Geometry is simple and fixed: rows of RowHeight pixels under a title row of
// TitleHeight, columns of their widths behind a row-header column of HeaderWidth.

#include "controls/TTreeListInterface.h"

#include <optional>
#include <string>
#include <vector>

class TTreeListFake : public TTreeListInterface {
public:
    struct TZelle {
        std::string Text; // Windows-1252
        std::optional<TColor> Hintergrund;
        std::optional<TColor> Schrift;
        int Bild = -1;
    };
    struct TZeile {
        int Ebene = 0;
        bool Offen = false;
        bool Ausgewaehlt = false;
        std::string Kopf;
        std::vector<TZelle> Zellen;
    };

    void SetColumns(const std::vector<Spaltenbeschreibung>& columns) override { Spalten = columns; }
    std::vector<Spaltenbeschreibung> GetColumns() const override { return Spalten; }
    int GetColumnCount() const override { return static_cast<int>(Spalten.size()); }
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
    int GetRowCount() const override { return static_cast<int>(Zeilen.size()); }
    bool SetRowLevel(int row, int level) override;
    int GetRowLevel(int row) const override { return Gibt(row) ? Zeilen[row].Ebene : -1; }
    bool IsRowOpen(int row) const override { return Gibt(row) && Zeilen[row].Offen; }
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
    std::string GetRowHeader(int row) const override { return Gibt(row) ? Zeilen[row].Kopf : std::string(); }

    void SetFont(const TFont& font) override { Schrift = font.GetLogFont(); }
    void SetSecondFont(const TFont& font) override { Zweitschrift = font.GetLogFont(); }
    void SetBackgroundColor(const TColor& color) override { Hintergrund = color; }
    TColor GetBackgroundColor() const override { return Hintergrund; }
    bool EnableWindow(bool enable) override;
    bool IsWindowEnabled() const override { return Aktiv; }
    bool HasFocus() const override { return Fokus; }

    void SetMultiSelect(bool multi) override { Mehrfach = multi; }
    int SelectRow(int row) override;
    int GetSelectedRow() const override;
    int SetCurrentRow(int row) override;
    int GetCurrentRow() const override { return Aktuell; }
    void ClearSelection() override;
    int SetRowSelected(int row, bool select) override;
    int GetSelectedCount() const override { return static_cast<int>(GetSelectedRows().size()); }
    std::vector<int> GetSelectedRows() const override;
    int GetCurrentColumn() const override { return Aktuell >= 0 ? AktSpalte : -1; }
    int GetNotifyColumn() const override { return Meldespalte; }

    int GetTopRow() const override;
    void SetTopRow(int row) override;
    void ScrollRowIntoView(int row) override;
    void ScrollColumnIntoView(int column) override {}

    bool GetCellRect(int row, int column, TRect& rect) const override;
    void SetEditMode(bool on) override { Bearbeiten = on; }
    bool IsEditMode() const override { return Bearbeiten; }

    void EnableDrag(bool enable) override { Ziehquelle = enable; }
    Ablageinfo* GetDropInfo() override { return AblageGelaufen ? &Ablage : nullptr; }
    int GetDropRow() const override { return Ablagezeile; }
    void SetDropTarget(int row) override { Ziel = Gibt(row) ? row : -1; }
    int GetDropTarget() const override { return Ziel; }
    int RowAtPoint(const TPoint& client) const override;
    TPoint ScreenToClient(const TPoint& screen) const override { return TPoint(screen.x - Ursprung.x, screen.y - Ursprung.y); }
    void CancelMode() override;

    // For the tests: the rows shown (not inside a closed row), in order.
    std::vector<int> VisibleRows() const;
    bool IsVisible(int row) const;
    // A drag over a window (the row under the cursor there, -1 none); the record the host reads.
    Ablageinfo& Ziehen(HWND window, int row, bool copy, const TPoint& screen = TPoint());
    // The drag ends over the row of the last Ziehen, as a release of the button does.
    void Ablegen() { Ablagezeile = Ablage.Ziel; }
    // A click on a cell, as the user makes it current and selected; the column for the
    // host's next notification.
    void Klicken(int row, int column);

    std::vector<TZeile> Zeilen;
    std::vector<Spaltenbeschreibung> Spalten;
    std::string Kopftitel;
    bool Kopfzeilen = false;
    int Bilder = 0; // how many pictures the list has
    TColor Hintergrund = TColor::White;
    std::optional<LOGFONT> Schrift, Zweitschrift;
    bool Mehrfach = false;
    bool Aktiv = true;
    bool Fokus = false;
    bool Bearbeiten = false;
    bool Ziehquelle = false;
    int Aktuell = -1;
    int AktSpalte = 0;
    int Meldespalte = -1;
    int Oben = 0;
    int Seite = 0; // rows that fit into the list; 0: as many as there are
    int Ziel = -1;
    Ablageinfo Ablage;
    bool AblageGelaufen = false;
    int Ablagezeile = -1;
    int Abbrueche = 0; // CancelMode calls
    TPoint Ursprung;   // the client area's top left corner on the screen [pixels]
    int RowHeight = 18, TitleHeight = 20, HeaderWidth = 40; // [pixels]

private:
    bool Gibt(int row) const { return row >= 0 && row < GetRowCount(); }
    bool GibtZelle(int row, int column) const { return Gibt(row) && column >= 0 && column < std::max(GetColumnCount(), 1); }
    TZelle& Zelle(int row, int column);
    const TZelle* ZelleVon(int row, int column) const;
    int Zeigende(int row) const; // the row shown for a row: itself or its outermost closed parent
    void EbenenKappen(int ab);
    int ObenPosition() const; // the top row's position among the rows shown
};
