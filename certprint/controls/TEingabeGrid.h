#pragma once
// TEingabeGrid: the string grid of the certificate forms. The simple grid of the window layer
// with what the forms ask of a grid: the editor of a cell (free text, a drop-down that takes
// free text too, a fixed list, positive numbers), the events around an edit (may the cell be
// edited, which editor, is the new value valid, a choice from the list, cells changed), the
// grid's focus coming and going, a colour per cell asked of the form, a picture centred in a
// cell, the most characters a column's cell takes as typed, and the cells saved to and loaded
// from a file of delimited lines.

#include "owl/ListView.h"

// The grid's header names these Qt types through pointers that need them whole.
#include <QImage>
#include <QTableWidget>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace certprint {

enum TEditorArt {
    edNormal,          // free text
    edComboEdit,       // a drop-down list that also takes free text
    edComboList,       // a drop-down list, nothing else
    edPositiveNumeric, // digits with at most one decimal comma
};

class TEingabeGrid : public TStringGrid
{
public:
    // The largest file LoadFromFile reads [bytes], and its most rows and columns.
    static constexpr size_t HoechstBytes = 4u << 20;
    static constexpr int HoechstZeilen = 5000, HoechstSpalten = 64;

    TEingabeGrid(TWindow* parent, int resourceId, TModule* module = nullptr);
    TEingabeGrid(TWindow* parent, int id, int x, int y, int w, int h, TModule* module = nullptr);
    ~TEingabeGrid() override;

    // Before an edit: may the cell be edited (row first, as the forms' handlers take it).
    std::function<void(TEingabeGrid&, int row, int col, bool& canEdit)> OnCanEditCell;
    // Before an edit: the editor of the cell; a drop-down's entries go into ComboListe.
    std::function<void(TEingabeGrid&, int col, int row, TEditorArt& art)> OnGetEditorType;
    // After an edit, before the value is taken: the handler may change it or refuse it.
    std::function<void(TEingabeGrid&, int col, int row, std::string& value, bool& valid)> OnCellValidate;
    // An entry of the drop-down list was chosen.
    std::function<void(TEingabeGrid&, int col, int row, int index, const std::string& text)> OnComboChange;
    // The user changed the cell's text (after its validation).
    std::function<void(TEingabeGrid&, int col, int row)> OnCellsChanged;
    // Asked for each cell when it is drawn; the colours start as the cell's own.
    std::function<void(TEingabeGrid&, int col, int row, TColor& background, TColor& text)> OnGetCellColor;
    // The grid (or its cell editor) got or lost the focus.
    std::function<void(TEingabeGrid&)> OnEnter, OnExit;

    // The entries of the drop-down of the cell being edited (Windows-1252).
    std::vector<std::string> ComboListe;

    // Whether the cell may be edited (not fixed, not read-only, not refused by OnCanEditCell),
    // and with which editor (ComboListe filled).
    bool EditorFuer(int col, int row, TEditorArt& art);
    // An edit as the user makes it: editor kind, the list or number rule, validation, then
    // the text taken and OnCellsChanged told. False, the cell unchanged, when refused.
    bool Bearbeiten(int col, int row, const std::string& text);
    // The entry `index` of the cell's drop-down chosen: OnComboChange, then as Bearbeiten.
    bool ListeWaehlen(int col, int row, int index);
    // For the editor: the kind's rule and the validation of a new text; true: take `text`.
    bool WertPruefen(int col, int row, TEditorArt art, std::string& text);

    // The most characters a cell of the column takes as it is typed or pasted (0: no limit),
    // what its box on the printed form holds. A text the program sets (read from a file) may
    // be longer and stays whole; its editor then takes nothing more, so that it only shortens,
    // until it is within the limit.
    void SetColMaxLength(int col, int laenge);
    int ColMaxLength(int col) const;

    // The height of a row [pixels] (a heading of two lines); 0: the grid's own.
    void SetRowHeight(int row, int height);

    // A picture drawn centred in the cell over its text; a null picture removes it.
    void SetCellPicture(int col, int row, const QImage& picture);
    const QImage* GetCellPicture(int col, int row) const;

    // The colours a cell is drawn in: its own (or the window colour), then OnGetCellColor.
    void CellColors(int col, int row, TColor& background, TColor& text);

    // The field delimiter of SaveToFile and LoadFromFile.
    void SetDelimiter(char delimiter) { Trenner = delimiter; }
    char GetDelimiter() const { return Trenner; }
    // Every cell, one line per row (CR LF), the cells separated by the delimiter; a
    // delimiter or line break inside a cell becomes a blank. Written whole or not at all.
    bool SaveToFile(const std::string& path) const;
    // Lines of such a file: the grid takes as many rows and columns as the file holds (the
    // fixed ones kept), at most HoechstZeilen and HoechstSpalten. Only a regular file of at
    // most HoechstBytes; false, the grid unchanged, otherwise.
    bool LoadFromFile(const std::string& path);

    // The focus entered or left the grid (the widget tells these; tests call them).
    void Betreten();
    void Verlassen();
    bool HatFokus() const { return Fokus; }

protected:
    QWidget* CreateControl(const TControlTemplate* line, QWidget* parent) override;

private:
    void Einrichten();
    std::map<std::pair<int, int>, QImage> Bilder;
    std::map<int, int> Hoehen;
    std::map<int, int> Laengen;
    char Trenner = ';';
    bool Fokus = false;
    // The focus watch ends with the grid: the table's widget may outlive this object.
    QMetaObject::Connection FokusWache;
};

} // namespace certprint
