/*
 * Adds cell editors, input checks, row heights, cell pictures and text file exchange to a string
 * grid, and lets the form steer editing through events. When a cell is opened, the delegate
 * TEditoren asks EditorFuer, which clears ComboListe and lets the events choose the editor and
 * fill the list. On commit the text goes through WertPruefen before it reaches the table.
 * Bearbeiten and ListeWaehlen take the same two steps in the same order from code, without an
 * editor widget. Cell texts are Windows-1252 throughout and become Unicode only at the Qt widgets.
 */
#include "controls/TEingabeGrid.h"

#include "win/Codepage1252.h"
#include "win/FileHelpers.h"
#include "win/MessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableWidget>


#include <algorithm>

namespace certprint {

namespace {

QString Anzeige(const std::string& text) { return QString::fromStdString(Cp1252ToUtf8(text)); }
std::string Zeichen(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

// An edit that takes at most `grenze` characters as typed, or the length of a longer text it
// was given: such a text stays whole and can only shorten, down to the limit.
void Begrenzen(QLineEdit* e, int grenze)
{
    // A combo box that cannot be edited has no line edit, so null is an expected argument. A limit
    // of 0 means unlimited.
    if (!e || grenze <= 0) return;
    e->setProperty("grenze", grenze);
    // With a limit of 10 and a given text of 14 characters, the maximum is 14 at first. Deleting
    // one character lowers it to 13, and so on until it rests at 10.
    QObject::connect(e, &QLineEdit::textChanged, e,
                     [e, grenze] { e->setMaxLength(std::max<int>(grenze, static_cast<int>(e->text().size()))); });
}

// The editor's text set: the limit lifted for it, which it never shortens, then set again.
template <class F> void OhneGrenze(QLineEdit* e, F setzen)
{
    const int grenze = e ? e->property("grenze").toInt() : 0;
    // 32767 is the default maximum of a QLineEdit. Without lifting the limit, a longer stored text
    // would be cut merely by opening the cell.
    if (grenze > 0) e->setMaxLength(32767);
    setzen();
    // Needed besides the handler in Begrenzen, because setting a text equal to the present one
    // sends no textChanged and would leave the limit lifted.
    if (grenze > 0) e->setMaxLength(std::max<int>(grenze, static_cast<int>(e->text().size())));
}

// Accepts digits with at most one decimal comma: "12,5", ",5" and "5," pass, while ",", "-1" and
// "1.5" do not. An empty text passes, so a cell can be cleared.
bool PositiveZahl(const std::string& t)
{
    bool komma = false, ziffer = false;
    for (char c : t) {
        if (c >= '0' && c <= '9') ziffer = true;
        else if (c == ',' && !komma) komma = true;
        else return false;
    }
    return ziffer || t.empty();
}

// The editors of the cells: the grid's events decide whether and how a cell is edited, and
// a new text passes the grid's check before the table takes it.
class TEditoren : public QStyledItemDelegate
{
public:
    TEditoren(TEingabeGrid& grid, QObject* parent) : QStyledItemDelegate(parent), Grid(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int c = index.column(), r = index.row();
        TEditorArt art = edNormal;
        // A null editor tells Qt that the cell is not to be edited.
        if (!Grid.EditorFuer(c, r, art)) return nullptr;
        // Kept for setModelData, which runs later and receives only the widget and the index.
        Arten[{c, r}] = art;
        if (art == edComboEdit || art == edComboList) {
            auto* box = new QComboBox(parent);
            box->setEditable(art == edComboEdit);
            for (const std::string& e : Grid.ComboListe) box->addItem(Anzeige(e));
            Begrenzen(box->lineEdit(), Grid.ColMaxLength(c));
            TEingabeGrid* g = &Grid;
            // The activated signal comes from a choice by the user and not from setCurrentIndex,
            // so filling the editor in setEditorData does not raise OnComboChange. With the box as
            // context, the connection ends when the box is destroyed.
            QObject::connect(box, &QComboBox::activated, box, [g, box, c, r](int i) {
                if (g->OnComboChange) g->OnComboChange(*g, c, r, i, Zeichen(box->itemText(i)));
            });
            return box;
        }
        QWidget* w = QStyledItemDelegate::createEditor(parent, option, index);
        // The validator has to let a lone comma through, since it may be the start of ",5";
        // PositiveZahl refuses it on commit.
        if (auto* e = qobject_cast<QLineEdit*>(w); e && art == edPositiveNumeric)
            e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*,?[0-9]*")), e));
        Begrenzen(qobject_cast<QLineEdit*>(w), Grid.ColMaxLength(c));
        return w;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            const QString t = index.data(Qt::EditRole).toString();
            OhneGrenze(box->lineEdit(), [&] {
                const int i = box->findText(t);
                // A text missing from the list can be shown only in an editable box.
                if (i >= 0) box->setCurrentIndex(i);
                else if (box->isEditable()) box->setEditText(t);
            });
            // As a cell's line edit does: the key that opens the editor, and what follows,
            // replace the text rather than add to it.
            if (QLineEdit* zeile = box->lineEdit()) zeile->selectAll();
            return;
        }
        OhneGrenze(qobject_cast<QLineEdit*>(editor), [&] { QStyledItemDelegate::setEditorData(editor, index); });
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        QString t;
        if (auto* box = qobject_cast<QComboBox*>(editor)) t = box->currentText();
        else if (auto* e = qobject_cast<QLineEdit*>(editor)) t = e->text();
        else return QStyledItemDelegate::setModelData(editor, model, index);
        const auto a = Arten.find({index.column(), index.row()});
        std::string text = Zeichen(t);
        // The archive's texts are Windows-1252: a character it cannot hold is refused with a
        // message and the cell keeps its text, never a changed one.
        if (Cp1252ToUtf8(text) != t.toStdString()) {
            MessageBox(0,
                       "Die Eingabe enth\xE4lt ein Zeichen, das nicht gespeichert werden kann.\n"
                       "Bitte verwenden Sie nur Zeichen des westeurop\xE4ischen Zeichensatzes (Windows-1252).",
                       "Eingabe", MB_OK | MB_ICONWARNING);
            return;
        }
        // The text is passed by reference, so what is stored below is the text as it stands after
        // the check. On refusal the model is left alone and the cell keeps its old content.
        if (!Grid.WertPruefen(index.column(), index.row(), a == Arten.end() ? edNormal : a->second, text)) return;
        model->setData(index, Anzeige(text), Qt::EditRole);
    }

    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Without a colour event the delegate keeps Qt's own colours, and the defaults in
        // CellColors are not applied here.
        if (!Grid.OnGetCellColor) return;
        TColor hinten, schrift;
        Grid.CellColors(index.column(), index.row(), hinten, schrift);
        option->backgroundBrush = QColor(hinten.Red(), hinten.Green(), hinten.Blue());
        option->palette.setColor(QPalette::Text, QColor(schrift.Red(), schrift.Green(), schrift.Blue()));
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        if (const QImage* bild = Grid.GetCellPicture(index.column(), index.row())) {
            const QRect r = option.rect;
            // A picture taller than the cell is aligned to the top: a row of 20 and a picture of
            // 30 give -5, raised to 0. A wider one stays centred and loses both sides to the
            // clipping.
            const QPoint p(r.left() + (r.width() - bild->width()) / 2, r.top() + std::max(0, (r.height() - bild->height()) / 2));
            painter->save();
            painter->setClipRect(r);
            painter->drawImage(p, *bild);
            painter->restore();
        }
    }

private:
    TEingabeGrid& Grid;
    // Mutable because createEditor is const in Qt's interface. An entry is overwritten when its
    // cell is opened again.
    mutable std::map<std::pair<int, int>, TEditorArt> Arten;
};

} // namespace

TEingabeGrid::TEingabeGrid(TWindow* parent, int resourceId, TModule* module) : TStringGrid(parent, resourceId, module)
{
    Einrichten();
}

TEingabeGrid::TEingabeGrid(TWindow* parent, int id, int x, int y, int w, int h, TModule* module)
    : TStringGrid(parent, id, x, y, w, h, module)
{
    Einrichten();
}

// The focus handler captures this grid, but its connection is tied to the table. Cutting it here
// keeps the handler from running on a destroyed grid.
TEingabeGrid::~TEingabeGrid() { QObject::disconnect(FokusWache); }

void TEingabeGrid::Einrichten()
{
    // Takes the base grid's edit event for itself and passes it on as OnCellsChanged. Assigning
    // another handler to OnSetEditText would cut that off.
    OnSetEditText = [this](TStringGrid&, int c, int r) {
        if (OnCellsChanged) OnCellsChanged(*this, c, r);
    };
}

QWidget* TEingabeGrid::CreateControl(const TControlTemplate* line, QWidget* parent)
{
    QWidget* w = TStringGrid::CreateControl(line, parent);
    QTableWidget* t = GetTable();
    if (!t) return w;
    t->setItemDelegate(new TEditoren(*this, t));
    t->setWordWrap(true);
    // Heights set before the table existed are applied now; entries for rows the table does not
    // have are passed over.
    for (auto [r, h] : Hoehen)
        if (r < t->rowCount()) t->setRowHeight(r, h);
    t->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                       QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    // Drops the connection of an earlier table, so a repeated creation does not leave two
    // handlers.
    QObject::disconnect(FokusWache);
    FokusWache = QObject::connect(qApp, &QApplication::focusChanged, t, [this, t](QWidget*, QWidget* jetzt) {
        // An open cell editor is a descendant of the table, so moving into it does not count as
        // leaving the grid.
        const bool drin = jetzt && (jetzt == t || t->isAncestorOf(jetzt));
        if (drin && !Fokus) Betreten();
        else if (!drin && Fokus && jetzt) Verlassen();
    });
    return w;
}

bool TEingabeGrid::EditorFuer(int col, int row, TEditorArt& art)
{
    art = edNormal;
    // Cleared for every cell, so OnGetEditorType has to fill the list anew each time it chooses a
    // combo editor.
    ComboListe.clear();
    if (IsCellReadOnly(col, row)) return false;
    bool darf = true;
    // This event takes the row before the column, unlike the others here.
    if (OnCanEditCell) OnCanEditCell(*this, row, col, darf);
    if (!darf) return false;
    if (OnGetEditorType) OnGetEditorType(*this, col, row, art);
    return true;
}

bool TEingabeGrid::WertPruefen(int col, int row, TEditorArt art, std::string& text)
{
    // Compares with the list left by the latest EditorFuer call, which therefore has to precede
    // this check for the same cell. An empty text passes the type checks, though OnCellValidate
    // can still refuse it.
    if (art == edComboList && !text.empty() &&
        std::find(ComboListe.begin(), ComboListe.end(), text) == ComboListe.end())
        return false;
    if (art == edPositiveNumeric && !PositiveZahl(text)) return false;
    bool gueltig = true;
    if (OnCellValidate) OnCellValidate(*this, col, row, text, gueltig);
    return gueltig;
}

void TEingabeGrid::SetColMaxLength(int col, int laenge)
{
    // Zero or a negative length removes the column's limit. An editor that is already open keeps
    // the limit it was created with.
    if (laenge > 0) Laengen[col] = laenge;
    else Laengen.erase(col);
}

int TEingabeGrid::ColMaxLength(int col) const
{
    const auto it = Laengen.find(col);
    return it == Laengen.end() ? 0 : it->second;
}

bool TEingabeGrid::Bearbeiten(int col, int row, const std::string& text)
{
    TEditorArt art = edNormal;
    if (!EditorFuer(col, row, art)) return false;
    // As the editor takes a text pasted over the cell's: as much as the limit, or the text it
    // replaces, holds.
    std::string wert = text;
    // With a limit of 5 and a cell holding 8 characters, a new text of 10 is cut to 8; if the cell
    // holds 3, it is cut to 5. Bytes count as characters because Windows-1252 uses one byte for
    // each.
    if (const size_t grenze = std::max<size_t>(static_cast<size_t>(ColMaxLength(col)), GetCell(col, row).size());
        ColMaxLength(col) > 0 && wert.size() > grenze)
        wert.resize(grenze);
    if (!WertPruefen(col, row, art, wert)) return false;
    SetCell(col, row, wert.c_str());
    if (OnCellsChanged) OnCellsChanged(*this, col, row);
    return true;
}

bool TEingabeGrid::ListeWaehlen(int col, int row, int index)
{
    TEditorArt art = edNormal;
    if (!EditorFuer(col, row, art) || (art != edComboEdit && art != edComboList)) return false;
    if (index < 0 || static_cast<size_t>(index) >= ComboListe.size()) return false;
    // Copied because OnComboChange receives the grid and its handler could change ComboListe.
    const std::string text = ComboListe[static_cast<size_t>(index)];
    // Raised before the check, as with the combo editor, where the choice is reported before the
    // commit. A handler can thus be told of a choice that is refused afterwards.
    if (OnComboChange) OnComboChange(*this, col, row, index, text);
    std::string wert = text;
    if (!WertPruefen(col, row, art, wert)) return false;
    SetCell(col, row, wert.c_str());
    if (OnCellsChanged) OnCellsChanged(*this, col, row);
    return true;
}

void TEingabeGrid::SetRowHeight(int row, int height)
{
    if (row < 0 || row >= GetRowCount()) return;
    // The height is remembered even while no table exists; CreateControl applies it. Zero or less
    // forgets it and fits an existing row to its contents.
    if (height > 0) Hoehen[row] = height;
    else Hoehen.erase(row);
    if (QTableWidget* t = GetTable()) {
        if (height > 0) t->setRowHeight(row, height);
        else t->resizeRowToContents(row);
    }
}

void TEingabeGrid::SetCellPicture(int col, int row, const QImage& picture)
{
    if (col < 0 || row < 0 || col >= GetColCount() || row >= GetRowCount()) return;
    if (picture.isNull()) Bilder.erase({col, row});
    else Bilder[{col, row}] = picture;
    if (QTableWidget* t = GetTable()) t->viewport()->update();
}

const QImage* TEingabeGrid::GetCellPicture(int col, int row) const
{
    const auto it = Bilder.find({col, row});
    // The pointer leads into the map and holds until the cell's picture is removed.
    return it == Bilder.end() ? nullptr : &it->second;
}

void TEingabeGrid::CellColors(int col, int row, TColor& background, TColor& text)
{
    if (!GetCellColor(col, row, background)) {
        const bool fest = col < GetFixedCols() || row < GetFixedRows();
        background = fest ? TColor(240, 240, 240) : TColor(255, 255, 255);
    }
    text = TColor(0, 0, 0);
    // The event is called last and starts from the colours found so far, so a handler needs to set
    // only what differs.
    if (OnGetCellColor) OnGetCellColor(*this, col, row, background, text);
}

bool TEingabeGrid::SaveToFile(const std::string& path) const
{
    std::string text;
    for (int r = 0; r < GetRowCount(); ++r) {
        for (int c = 0; c < GetColCount(); ++c) {
            if (c > 0) text += Trenner;
            // A separator or line break inside a cell becomes a blank, since it would shift the
            // columns or rows when the file is loaded. Such a cell does not come back unchanged.
            for (char z : GetCell(c, r)) text += (z == Trenner || z == '\r' || z == '\n') ? ' ' : z;
        }
        text += "\r\n";
    }
    return AtomicSave(path, text);
}

bool TEingabeGrid::LoadFromFile(const std::string& path)
{
    std::string text;
    // A file that cannot be read leaves the grid as it was.
    if (!ReadRegularFile(path, HoechstBytes, text)) return false;
    std::vector<std::vector<std::string>> zeilen;
    size_t spalten = 0, anfang = 0;
    // Lines beyond HoechstZeilen are ignored. A line break at the end of the file adds no empty
    // row, because anfang then equals the text's length.
    while (anfang < text.size() && zeilen.size() < static_cast<size_t>(HoechstZeilen)) {
        size_t ende = text.find('\n', anfang);
        if (ende == std::string::npos) ende = text.size();
        std::string zeile = text.substr(anfang, ende - anfang);
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        std::vector<std::string> felder;
        size_t a = 0;
        // An empty line gives one empty field, and a separator at the end of a line gives an empty
        // last field.
        while (felder.size() < static_cast<size_t>(HoechstSpalten)) {
            const size_t t = zeile.find(Trenner, a);
            felder.push_back(zeile.substr(a, t == std::string::npos ? std::string::npos : t - a));
            if (t == std::string::npos) break;
            a = t + 1;
        }
        spalten = std::max(spalten, felder.size());
        zeilen.push_back(std::move(felder));
        anfang = ende + 1;
    }
    const int fc = GetFixedCols(), fr = GetFixedRows();
    // At least one column and one row stay outside the fixed ones: with one fixed column and one
    // fixed row, an empty file gives a grid of 2 by 2.
    SetSize(std::max<int>(static_cast<int>(spalten), fc + 1), std::max<int>(static_cast<int>(zeilen.size()), fr + 1));
    SetFixed(fc, fr);
    static const std::vector<std::string> leer;
    for (int r = 0; r < GetRowCount(); ++r) {
        // The grid may be larger than the file, and rows may differ in length. Cells without a
        // field are blanked so that no old text remains; the fixed cells are overwritten as well.
        const std::vector<std::string>& z = static_cast<size_t>(r) < zeilen.size() ? zeilen[static_cast<size_t>(r)] : leer;
        for (int c = 0; c < GetColCount(); ++c)
            SetCell(c, r, static_cast<size_t>(c) < z.size() ? z[static_cast<size_t>(c)].c_str() : "");
    }
    return true;
}

void TEingabeGrid::Betreten()
{
    // Set before the event, so a handler that moves the focus finds the new state and does not
    // cause a second OnEnter.
    Fokus = true;
    if (OnEnter) OnEnter(*this);
}

void TEingabeGrid::Verlassen()
{
    Fokus = false;
    if (OnExit) OnExit(*this);
}

} // namespace certprint
