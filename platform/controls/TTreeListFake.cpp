/*
 * Keeps the rows, cells, selection and scroll position of a tree list in plain containers and
 * works out from them what a view would show. The tree is a flat sequence: a row's parent is the
 * nearest earlier row of a lower level, and its branch is the run of deeper rows after it. Which
 * rows are visible is not stored but derived from the open flags by Zeigende, and scrolling, cell
 * rectangles and hit tests all build on that. Rows are addressed by index, so inserting and
 * deleting must move the stored indices along.
 */
#include "controls/TTreeListFake.h"

#include <QPixmap>

#include <algorithm>

bool TTreeListFake::SetColumnTitle(int column, const char* title)
{
    if (column < 0 || column >= GetColumnCount()) return false;
    Spalten[static_cast<size_t>(column)].Titel = title ? title : "";
    return true;
}

bool TTreeListFake::SetColumnWidth(int column, int width)
{
    if (column < 0 || column >= GetColumnCount()) return false;
    // Any negative width becomes -1, the mark by which the sizing methods leave a column alone.
    Spalten[static_cast<size_t>(column)].Breite = width < 0 ? -1 : width;
    return true;
}

int TTreeListFake::GetColumnWidth(int column) const
{
    return column >= 0 && column < GetColumnCount() ? Spalten[static_cast<size_t>(column)].Breite : -1;
}

// Replaces the widths, so columns can also shrink. A longest text of 10 characters gives 10 * 7 +
// 8 = 78 pixels.
void TTreeListFake::SizeColumnsToContents()
{
    // Seven pixels a character, as the standard font shows digits.
    for (int c = 0; c < GetColumnCount(); ++c) {
        auto& s = Spalten[static_cast<size_t>(c)];
        if (s.Breite < 0) continue;
        size_t laengste = s.Titel.size();
        for (int r = 0; r < GetRowCount(); ++r) laengste = std::max(laengste, GetCellText(r, c).size());
        s.Breite = static_cast<int>(laengste) * 7 + 8;
    }
}

void TTreeListFake::WidenColumnsToTitles()
{
    for (auto& s : Spalten)
        if (s.Breite >= 0) s.Breite = std::max(s.Breite, static_cast<int>(s.Titel.size()) * 7 + 8);
}

// Takes the same measure as SizeColumnsToContents, but the old width is a lower limit.
void TTreeListFake::WidenColumnsToContents()
{
    for (int c = 0; c < GetColumnCount(); ++c) {
        auto& s = Spalten[static_cast<size_t>(c)];
        if (s.Breite < 0) continue;
        size_t laengste = s.Titel.size();
        for (int r = 0; r < GetRowCount(); ++r) laengste = std::max(laengste, GetCellText(r, c).size());
        s.Breite = std::max(s.Breite, static_cast<int>(laengste) * 7 + 8);
    }
}

int TTreeListFake::AddRow(const char* text, int level)
{
    TZeile z;
    // A row can be at most one level below its predecessor, and the first must be at level 0.
    // After a row of level 1, a wanted level 5 becomes 2.
    z.Ebene = std::clamp(level, 0, Zeilen.empty() ? 0 : Zeilen.back().Ebene + 1);
    z.Zellen.resize(1);
    z.Zellen[0].Text = text ? text : "";
    Zeilen.push_back(std::move(z));
    return GetRowCount() - 1;
}

// A position that is no existing row, the row count included, appends the text instead; the result
// is then the index of the new last row.
int TTreeListFake::InsertRow(int position, const char* text)
{
    if (!Gibt(position)) return AddRow(text, 0);
    TZeile z;
    z.Zellen.resize(1);
    z.Zellen[0].Text = text ? text : "";
    Zeilen.insert(Zeilen.begin() + position, std::move(z));
    // The current row and the drop target stay with their rows: with Aktuell 3, an insertion at 3
    // makes it 4. The value -1 for none is never shifted, as position is at least 0 here.
    if (Aktuell >= position) ++Aktuell;
    if (Ziel >= position) ++Ziel;
    return position;
}

// Deletes the one row and not its branch. Oben may be left past the end, which ObenPosition clamps
// when it reads it.
bool TTreeListFake::DeleteRow(int row)
{
    if (!Gibt(row)) return false;
    Zeilen.erase(Zeilen.begin() + row);
    if (Aktuell == row) Aktuell = -1;
    else if (Aktuell > row) --Aktuell;
    if (Ziel == row) Ziel = -1;
    else if (Ziel > row) --Ziel;
    // The rows behind may have lost their parent: levels 0, 1, 2, 3 without the second row are 0,
    // 2, 3 and become 0, 1, 2.
    EbenenKappen(row);
    return true;
}

void TTreeListFake::ClearRows()
{
    Zeilen.clear();
    Aktuell = Ziel = -1;
    Oben = 0;
}

// Runs forward because each limit depends on the already capped level of the row before. With ab
// past the last row nothing happens.
void TTreeListFake::EbenenKappen(int ab)
{
    for (int i = std::max(ab, 0); i < GetRowCount(); ++i)
        Zeilen[i].Ebene = std::min(Zeilen[i].Ebene, i == 0 ? 0 : Zeilen[i - 1].Ebene + 1);
}

bool TTreeListFake::SetRowLevel(int row, int level)
{
    if (!Gibt(row)) return false;
    Zeilen[row].Ebene = std::max(level, 0);
    EbenenKappen(row);
    return true;
}

bool TTreeListFake::OpenRow(int row, bool open, bool withBranch)
{
    if (!Gibt(row)) return false;
    Zeilen[row].Offen = open;
    // The branch ends at the first row that is no deeper than this one.
    if (withBranch)
        for (int i = row + 1; i < GetRowCount() && Zeilen[i].Ebene > Zeilen[row].Ebene; ++i) Zeilen[i].Offen = open;
    return true;
}

// Cells are created on first write, since a new row has only one. The row and column must be
// checked beforehand, and a later call may resize the row and invalidate the reference.
TTreeListFake::TZelle& TTreeListFake::Zelle(int row, int column)
{
    auto& zellen = Zeilen[row].Zellen;
    if (static_cast<size_t>(column) >= zellen.size()) zellen.resize(static_cast<size_t>(column) + 1);
    return zellen[static_cast<size_t>(column)];
}

// Gives null for a cell that was never written as well as for a bad index; the getters turn both
// into their default.
const TTreeListFake::TZelle* TTreeListFake::ZelleVon(int row, int column) const
{
    if (!Gibt(row) || column < 0 || static_cast<size_t>(column) >= Zeilen[row].Zellen.size()) return nullptr;
    return &Zeilen[row].Zellen[static_cast<size_t>(column)];
}

bool TTreeListFake::SetCellText(int row, int column, const char* text)
{
    if (!GibtZelle(row, column)) return false;
    Zelle(row, column).Text = text ? text : "";
    return true;
}

std::string TTreeListFake::GetCellText(int row, int column) const
{
    const TZelle* c = ZelleVon(row, column);
    return c ? c->Text : std::string();
}

bool TTreeListFake::SetCellBackground(int row, int column, const TColor& color)
{
    if (!GibtZelle(row, column)) return false;
    Zelle(row, column).Hintergrund = color;
    return true;
}

bool TTreeListFake::SetCellTextColor(int row, int column, const TColor& color)
{
    if (!GibtZelle(row, column)) return false;
    Zelle(row, column).Schrift = color;
    return true;
}

TColor TTreeListFake::GetCellBackground(int row, int column) const
{
    const TZelle* c = ZelleVon(row, column);
    return c && c->Hintergrund ? *c->Hintergrund : Hintergrund;
}

TColor TTreeListFake::GetCellTextColor(int row, int column) const
{
    const TZelle* c = ZelleVon(row, column);
    return c && c->Schrift ? *c->Schrift : TColor::Black;
}

void TTreeListFake::SetImages(const std::vector<QPixmap>& images) { Bilder = static_cast<int>(images.size()); }

bool TTreeListFake::SetCellImage(int row, int column, int image)
{
    if (!GibtZelle(row, column)) return false;
    Zelle(row, column).Bild = image < 0 ? -1 : image;
    return true;
}

int TTreeListFake::GetCellImage(int row, int column) const
{
    const TZelle* c = ZelleVon(row, column);
    return c ? c->Bild : -1;
}

void TTreeListFake::SetRowHeaderTitle(const char* title)
{
    Kopfzeilen = true;
    Kopftitel = title ? title : "";
}

bool TTreeListFake::SetRowHeader(int row, const char* text)
{
    if (!Gibt(row)) return false;
    Kopfzeilen = true;
    Zeilen[row].Kopf = text ? text : "";
    return true;
}

// Returns whether the list was disabled before, as the Windows function does, not whether the call
// succeeded.
bool TTreeListFake::EnableWindow(bool enable)
{
    const bool vorher = !Aktiv;
    Aktiv = enable;
    return vorher;
}

int TTreeListFake::SelectRow(int row)
{
    if (!Gibt(row)) return -1;
    for (auto& z : Zeilen) z.Ausgewaehlt = false;
    Zeilen[row].Ausgewaehlt = true;
    Aktuell = row;
    return row;
}

// The current row wins if it is selected, otherwise the first selected one. With rows 2 and 5
// selected, current row 5 gives 5, but current row 3 gives 2.
int TTreeListFake::GetSelectedRow() const
{
    if (Gibt(Aktuell) && Zeilen[Aktuell].Ausgewaehlt) return Aktuell;
    const auto alle = GetSelectedRows();
    return alle.empty() ? -1 : alle.front();
}

int TTreeListFake::SetCurrentRow(int row)
{
    if (!Gibt(row)) return -1;
    // With multiple selection the current row moves without touching the selection; otherwise it
    // becomes the sole selected row.
    if (Mehrfach) Aktuell = row;
    else SelectRow(row);
    ScrollRowIntoView(row);
    return row;
}

void TTreeListFake::ClearSelection()
{
    for (auto& z : Zeilen) z.Ausgewaehlt = false;
}

int TTreeListFake::SetRowSelected(int row, bool select)
{
    // Row -1 stands for all rows, and the result is then their count, so 0 for an empty list.
    if (row == -1) {
        for (auto& z : Zeilen) z.Ausgewaehlt = select;
        return GetRowCount();
    }
    if (!Gibt(row)) return -1;
    Zeilen[row].Ausgewaehlt = select;
    return row;
}

std::vector<int> TTreeListFake::GetSelectedRows() const
{
    std::vector<int> r;
    for (int i = 0; i < GetRowCount(); ++i)
        if (Zeilen[i].Ausgewaehlt) r.push_back(i);
    return r;
}

// Finds the row that stands for this one on screen: itself, or its outermost closed ancestor. The
// row must exist. For levels 0, 1, 2 with only the first closed, row 2 gives 0.
int TTreeListFake::Zeigende(int row) const
{
    // Walking back, each row of a lower level than all seen so far is a parent.
    int zeigend = row;
    int ebene = Zeilen[row].Ebene;
    for (int i = row - 1; i >= 0 && ebene > 0; --i)
        if (Zeilen[i].Ebene < ebene) {
            // Lowering the level makes the search skip siblings of the parent and go on to the
            // grandparent.
            ebene = Zeilen[i].Ebene;
            if (!Zeilen[i].Offen) zeigend = i;
        }
    return zeigend;
}

bool TTreeListFake::IsVisible(int row) const { return Gibt(row) && Zeigende(row) == row; }

std::vector<int> TTreeListFake::VisibleRows() const
{
    std::vector<int> r;
    for (int i = 0; i < GetRowCount(); ++i)
        if (IsVisible(i)) r.push_back(i);
    return r;
}

// Position of the top row among the visible rows, not a row index; -1 without rows.
int TTreeListFake::ObenPosition() const
{
    const auto sichtbar = VisibleRows();
    if (sichtbar.empty()) return -1;
    const int oben = Zeigende(std::clamp(Oben, 0, GetRowCount() - 1));
    int p = static_cast<int>(std::find(sichtbar.begin(), sichtbar.end(), oben) - sichtbar.begin());
    // The last page stays filled: 10 visible rows and a page of 4 allow at most position 6.
    // Without a page size the last row itself may be on top.
    const int letzte = static_cast<int>(sichtbar.size()) - (Seite > 0 ? Seite : 1);
    return std::clamp(p, 0, std::max(letzte, 0));
}

int TTreeListFake::GetTopRow() const
{
    const int p = ObenPosition();
    return p < 0 ? -1 : VisibleRows()[static_cast<size_t>(p)];
}

void TTreeListFake::SetTopRow(int row)
{
    if (Zeilen.empty()) return;
    Oben = Zeigende(std::clamp(row, 0, GetRowCount() - 1));
    // Stores the row that can really be on top, after the limit for the last page.
    Oben = GetTopRow();
}

void TTreeListFake::ScrollRowIntoView(int row)
{
    if (!Gibt(row)) return;
    const auto sichtbar = VisibleRows();
    const int p = static_cast<int>(std::find(sichtbar.begin(), sichtbar.end(), Zeigende(row)) - sichtbar.begin());
    const int oben = ObenPosition();
    if (p < oben) Oben = sichtbar[static_cast<size_t>(p)];
    else if (Seite > 0 && p >= oben + Seite) Oben = sichtbar[static_cast<size_t>(p - Seite + 1)];
    else Oben = sichtbar[static_cast<size_t>(oben)];
}

bool TTreeListFake::GetCellRect(int row, int column, TRect& rect) const
{
    if (!IsVisible(row) || column < 0 || column >= GetColumnCount()) return false;
    const auto sichtbar = VisibleRows();
    const int p = static_cast<int>(std::find(sichtbar.begin(), sichtbar.end(), row) - sichtbar.begin());
    int x = Kopfzeilen ? HeaderWidth : 0;
    // Columns of negative width take no space here, but get 100 pixels when their own rectangle is
    // asked for.
    for (int c = 0; c < column; ++c) x += std::max(Spalten[static_cast<size_t>(c)].Breite, 0);
    const int y = TitleHeight + (p - ObenPosition()) * RowHeight;
    const int breite = Spalten[static_cast<size_t>(column)].Breite;
    rect = TRect(x, y, x + (breite < 0 ? 100 : breite), y + RowHeight);
    return true;
}

int TTreeListFake::RowAtPoint(const TPoint& client) const
{
    // Points above the first row must be rejected before the division, which rounds towards zero
    // and would count them as the top row.
    if (client.y < TitleHeight || client.x < 0) return -1;
    const auto sichtbar = VisibleRows();
    const int p = ObenPosition() + (client.y - TitleHeight) / RowHeight;
    return p >= 0 && p < static_cast<int>(sichtbar.size()) ? sichtbar[static_cast<size_t>(p)] : -1;
}

void TTreeListFake::CancelMode()
{
    ++Abbrueche;
    Ablagezeile = -1;
}

Ablageinfo& TTreeListFake::Ziehen(HWND window, int row, bool copy, const TPoint& screen)
{
    // Starts from a fresh record so that nothing of an earlier drag remains; the caller can fill
    // in more through the returned reference.
    Ablage = Ablageinfo{};
    Ablage.Punkt = screen;
    Ablage.Fenster = window;
    Ablage.Ziel = row;
    Ablage.Kopieren = copy;
    AblageGelaufen = true;
    return Ablage;
}

void TTreeListFake::Klicken(int row, int column)
{
    SelectRow(row);
    AktSpalte = column;
    Meldespalte = column;
}
