#include "owl/ListView.h"

#include "WidgetBridge.h"

#include "win/Lstrcmpi.h"
#include "win/ResourceScript.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTreeWidget>

#include <algorithm>

namespace {

const bool Angemeldet = [] {
    RegisterControlClass(TListView::ClassName, [](TWindow* parent, const TControlTemplate& line) -> TControl* {
        return new TListView(parent, line.Id);
    });
    RegisterControlClass(TStringGrid::ClassName, [](TWindow* parent, const TControlTemplate& line) -> TControl* {
        return new TStringGrid(parent, line.Id);
    });
    return true;
}();

// The selection looks the same with and without the focus.
void AuswahlSichtbar(QWidget* w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
    w->setPalette(p);
}

// Tells the list of a mouse button let go over its rows.
class TLoslassen : public QObject, public TBridgeLink
{
public:
    TLoslassen(TListView* owner, QWidget* viewport) : QObject(viewport)
    {
        Owner = owner;
        owner->AddBridge(this, this);
        viewport->installEventFilter(this);
    }
    ~TLoslassen() override
    {
        if (Owner) Owner->BridgeGone(this);
    }

protected:
    bool eventFilter(QObject* target, QEvent* e) override
    {
        if (Owner && e->type() == QEvent::MouseButtonRelease) {
            const auto* m = static_cast<QMouseEvent*>(e);
            auto* w = static_cast<QWidget*>(target);
            const QPoint p = w->mapTo(w->parentWidget(), m->position().toPoint());
            static_cast<TListView*>(Owner)->MouseUp(static_cast<int>(m->button()), TPoint(p.x(), p.y()));
        }
        return false;
    }
};

} // namespace

// --- TListView

TListView::TListView(TWindow* parent, int resourceId, TModule* module) : TControl(parent, resourceId, module)
{
    (void)Angemeldet;
}

TListView::TListView(TWindow* parent, int id, int x, int y, int w, int h, TModule* module)
    : TControl(parent, id, nullptr, x, y, w, h, module)
{
    Attr.Style |= WS_TABSTOP | WS_BORDER;
}

QWidget* TListView::CreateControl(const TControlTemplate*, QWidget* parent)
{
    Tree = new QTreeWidget(parent);
    Tree->setRootIsDecorated(false);
    Tree->setItemsExpandable(false);
    Tree->setUniformRowHeights(true);
    Tree->setAllColumnsShowFocus(true);
    Tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    Tree->setSelectionMode(QAbstractItemView::SingleSelection);
    Tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tree->setSortingEnabled(false);
    Tree->header()->setSectionsMovable(false);
    AuswahlSichtbar(Tree);
    new TLoslassen(this, Tree->viewport());
    QObject::connect(Tree.data(), &QTreeWidget::currentItemChanged, Context(), [this](QTreeWidgetItem* item) {
        if (Filling || !Tree) return;
        Select(item ? Tree->indexOfTopLevelItem(item) : -1, true);
    });
    QObject::connect(Tree.data(), &QTreeWidget::itemDoubleClicked, Context(), [this] {
        if (OnDblClick) OnDblClick(*this);
    });
    Fill();
    return Tree;
}

void TListView::MouseUp(int button, const TPoint& point)
{
    // After the list's own handling of the release, so the entry under the pointer is selected by then.
    QMetaObject::invokeMethod(
        Context(),
        [this, button, point] {
            if (OnMouseUp) OnMouseUp(*this, button, point);
        },
        Qt::QueuedConnection);
}

int TListView::AddColumn(const char* title, int width)
{
    Columns.emplace_back(title ? title : "", width);
    for (auto& e : Items) e.Texts.resize(Columns.size());
    Fill();
    return GetColumnCount() - 1;
}

int TListView::Position(const std::string& text) const
{
    // Behind the entries that sort before or equal to it.
    const auto it = std::upper_bound(Items.begin(), Items.end(), text, [](const std::string& t, const TEntry& e) {
        return lstrcmpiA(t.c_str(), e.Texts[0].c_str()) < 0;
    });
    return static_cast<int>(it - Items.begin());
}

int TListView::AddItem(const char* text, void* data)
{
    TEntry e;
    e.Texts.resize(std::max<size_t>(Columns.size(), 1));
    e.Texts[0] = text ? text : "";
    e.Data = data;
    const int i = Position(e.Texts[0]);
    Items.insert(Items.begin() + i, std::move(e));
    if (Selected >= i) ++Selected;
    Fill();
    return i;
}

int TListView::SetItemText(int index, int column, const char* text)
{
    if (index < 0 || index >= GetCount() || column < 0) return -1;
    TEntry& e = Items[static_cast<size_t>(index)];
    if (static_cast<size_t>(column) >= e.Texts.size()) e.Texts.resize(static_cast<size_t>(column) + 1);
    e.Texts[static_cast<size_t>(column)] = text ? text : "";
    int neu = index;
    if (column == 0) {
        TEntry weg = std::move(e);
        Items.erase(Items.begin() + index);
        neu = Position(weg.Texts[0]);
        Items.insert(Items.begin() + neu, std::move(weg));
        if (Selected == index) Selected = neu;
        else {
            if (Selected > index) --Selected;
            if (Selected >= neu) ++Selected;
        }
    }
    Fill();
    return neu;
}

std::string TListView::GetItemText(int index, int column) const
{
    if (index < 0 || index >= GetCount() || column < 0) return {};
    const TEntry& e = Items[static_cast<size_t>(index)];
    return static_cast<size_t>(column) < e.Texts.size() ? e.Texts[static_cast<size_t>(column)] : std::string();
}

void* TListView::GetItemData(int index) const
{
    return index >= 0 && index < GetCount() ? Items[static_cast<size_t>(index)].Data : nullptr;
}

int TListView::FindData(const void* data) const
{
    for (size_t i = 0; i < Items.size(); ++i)
        if (Items[i].Data == data) return static_cast<int>(i);
    return -1;
}

bool TListView::DeleteItem(int index)
{
    if (index < 0 || index >= GetCount()) return false;
    Items.erase(Items.begin() + index);
    if (Selected == index) Selected = -1;
    else if (Selected > index) --Selected;
    Fill();
    return true;
}

void TListView::Clear()
{
    Items.clear();
    Selected = -1;
    Fill();
}

bool TListView::SetSelIndex(int index)
{
    if (index < -1 || index >= GetCount()) return false;
    Select(index, true);
    ShowSelection();
    return true;
}

void TListView::Select(int index, bool notify)
{
    if (index == Selected) return;
    const int vorher = Selected;
    Selected = index;
    if (!notify || !OnSelectItem) return;
    const auto lebt = AliveToken();
    if (vorher >= 0) OnSelectItem(*this, vorher, false);
    if (*lebt && index >= 0) OnSelectItem(*this, index, true);
}

void TListView::EnsureVisible(int index)
{
    if (Tree && index >= 0 && index < Tree->topLevelItemCount()) Tree->scrollToItem(Tree->topLevelItem(index));
}

void TListView::ShowSelection()
{
    if (!Tree) return;
    Filling = true;
    if (Selected >= 0 && Selected < Tree->topLevelItemCount()) {
        Tree->setCurrentItem(Tree->topLevelItem(Selected));
        Tree->topLevelItem(Selected)->setSelected(true);
        EnsureVisible(Selected);
    } else {
        Tree->setCurrentItem(nullptr);
        Tree->clearSelection();
    }
    Filling = false;
}

void TListView::Fill()
{
    if (!Tree) return;
    Filling = true;
    Tree->clear();
    Tree->setColumnCount(std::max(GetColumnCount(), 1));
    QStringList koepfe;
    for (const auto& [titel, breite] : Columns) koepfe << FromCp1252(titel);
    Tree->setHeaderLabels(koepfe);
    for (int i = 0; i < GetColumnCount(); ++i) Tree->setColumnWidth(i, Columns[static_cast<size_t>(i)].second);
    QList<QTreeWidgetItem*> zeilen;
    for (const TEntry& e : Items) {
        QStringList texte;
        for (const std::string& t : e.Texts) texte << FromCp1252(t);
        auto* z = new QTreeWidgetItem(texte);
        z->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        zeilen << z;
    }
    Tree->addTopLevelItems(zeilen);
    Filling = false;
    ShowSelection();
}

// --- TStringGrid

TStringGrid::TStringGrid(TWindow* parent, int resourceId, TModule* module) : TControl(parent, resourceId, module)
{
    SetSize(5, 5);
    SetFixed(1, 1);
}

TStringGrid::TStringGrid(TWindow* parent, int id, int x, int y, int w, int h, TModule* module)
    : TControl(parent, id, nullptr, x, y, w, h, module)
{
    Attr.Style |= WS_TABSTOP | WS_BORDER;
    SetSize(5, 5);
    SetFixed(1, 1);
}

TStringGrid::TCell* TStringGrid::Cell(int c, int r)
{
    if (c < 0 || r < 0 || c >= Cols || r >= Rows) return nullptr;
    return &Cells[static_cast<size_t>(r) * static_cast<size_t>(Cols) + static_cast<size_t>(c)];
}

const TStringGrid::TCell* TStringGrid::Cell(int c, int r) const { return const_cast<TStringGrid*>(this)->Cell(c, r); }

void TStringGrid::SetSize(int columns, int rows)
{
    columns = std::max(columns, 0);
    rows = std::max(rows, 0);
    std::vector<TCell> neu(static_cast<size_t>(columns) * static_cast<size_t>(rows));
    for (int r = 0; r < std::min(rows, Rows); ++r)
        for (int c = 0; c < std::min(columns, Cols); ++c)
            neu[static_cast<size_t>(r) * static_cast<size_t>(columns) + static_cast<size_t>(c)] = *Cell(c, r);
    Cells = std::move(neu);
    Cols = columns;
    Rows = rows;
    Widths.resize(static_cast<size_t>(Cols), 64);
    if (SelCol >= Cols || SelRow >= Rows) SelCol = SelRow = -1;
    Fill();
}

void TStringGrid::SetFixed(int columns, int rows)
{
    FixedCols = std::clamp(columns, 0, Cols);
    FixedRows = std::clamp(rows, 0, Rows);
    if (SelCol < FixedCols || SelRow < FixedRows) SelCol = SelRow = -1;
    Fill();
}

void TStringGrid::SetColWidth(int column, int width)
{
    if (column < 0 || column >= Cols) return;
    Widths[static_cast<size_t>(column)] = width;
    if (Table) Table->setColumnWidth(column, width);
}

void TStringGrid::SetCell(int c, int r, const char* text)
{
    TCell* z = Cell(c, r);
    if (!z) return;
    z->Text = text ? text : "";
    ShowCell(c, r);
}

std::string TStringGrid::GetCell(int c, int r) const
{
    const TCell* z = Cell(c, r);
    return z ? z->Text : std::string();
}

void TStringGrid::SetCellReadOnly(int c, int r, bool readOnly)
{
    if (TCell* z = Cell(c, r)) {
        z->ReadOnly = readOnly;
        ShowCell(c, r);
    }
}

bool TStringGrid::IsCellReadOnly(int c, int r) const
{
    const TCell* z = Cell(c, r);
    return !z || z->ReadOnly || c < FixedCols || r < FixedRows;
}

void TStringGrid::SetCellColor(int c, int r, const TColor& background)
{
    if (TCell* z = Cell(c, r)) {
        z->Colored = true;
        z->Color = background;
        ShowCell(c, r);
    }
}

bool TStringGrid::GetCellColor(int c, int r, TColor& background) const
{
    const TCell* z = Cell(c, r);
    if (!z || !z->Colored) return false;
    background = z->Color;
    return true;
}

bool TStringGrid::SelectCell(int c, int r)
{
    if (!Cell(c, r) || c < FixedCols || r < FixedRows) return false;
    SelCol = c, SelRow = r;
    if (Table) {
        Filling = true;
        Table->setCurrentCell(r, c);
        Filling = false;
    }
    if (OnSelectCell) OnSelectCell(*this, c, r);
    return true;
}

QWidget* TStringGrid::CreateControl(const TControlTemplate*, QWidget* parent)
{
    Table = new QTableWidget(parent);
    Table->horizontalHeader()->hide();
    Table->verticalHeader()->hide();
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->setSelectionBehavior(QAbstractItemView::SelectItems);
    Table->verticalHeader()->setDefaultSectionSize(Table->fontMetrics().height() + 6);
    AuswahlSichtbar(Table);
    QObject::connect(Table.data(), &QTableWidget::currentCellChanged, Context(), [this](int r, int c) {
        if (Filling || !Cell(c, r)) return;
        if (c < FixedCols || r < FixedRows) return;
        SelCol = c, SelRow = r;
        if (OnSelectCell) OnSelectCell(*this, c, r);
    });
    QObject::connect(Table.data(), &QTableWidget::itemChanged, Context(), [this](QTableWidgetItem* item) {
        if (Filling) return;
        TCell* z = Cell(item->column(), item->row());
        if (!z) return;
        const QString t = item->text();
        // A character the field's code page cannot hold is not taken.
        if (FromCp1252(ToCp1252(t)) != t) {
            ShowCell(item->column(), item->row());
            return;
        }
        z->Text = ToCp1252(t);
        if (OnSetEditText) OnSetEditText(*this, item->column(), item->row());
    });
    Fill();
    return Table;
}

void TStringGrid::ShowCell(int c, int r)
{
    if (!Table || !Cell(c, r)) return;
    const TCell& z = *Cell(c, r);
    Filling = true;
    QTableWidgetItem* item = Table->item(r, c);
    if (!item) {
        item = new QTableWidgetItem;
        Table->setItem(r, c, item);
    }
    item->setText(FromCp1252(z.Text));
    const bool fest = c < FixedCols || r < FixedRows;
    Qt::ItemFlags f = Qt::ItemIsEnabled;
    if (!fest) f |= Qt::ItemIsSelectable;
    if (!fest && !z.ReadOnly) f |= Qt::ItemIsEditable;
    item->setFlags(f);
    if (z.Colored) item->setBackground(QColor(z.Color.Red(), z.Color.Green(), z.Color.Blue()));
    else if (fest) item->setBackground(Table->palette().button());
    else item->setBackground(QBrush());
    Filling = false;
}

void TStringGrid::Fill()
{
    if (!Table) return;
    Filling = true;
    Table->clear();
    Table->setColumnCount(Cols);
    Table->setRowCount(Rows);
    for (int c = 0; c < Cols; ++c) Table->setColumnWidth(c, Widths[static_cast<size_t>(c)]);
    Filling = false;
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c) ShowCell(c, r);
    if (SelCol >= 0) {
        Filling = true;
        Table->setCurrentCell(SelRow, SelCol);
        Filling = false;
    }
}
