/*
 * Holds a tree list's rows for a Qt view in two forms that must agree: Flach owns the row objects
 * in list order, and the Kinder vectors hang raw pointers to them into a tree under Wurzel.
 * ElternFuer derives a row's parent from its list position and level alone, so the tree can be
 * rebuilt from Flach. Changes that leave the other rows' parents as they are patch both forms
 * between Qt's begin and end calls; the rest go through Neuaufbau, a model reset. Callers count
 * columns without the row-header column, and Versatz converts to the model's columns.
 */
#include "TreeListModel.h"

#include "win/Codepage1252.h"

#include <algorithm>

// Level -1 puts the root one above level 0: the first row of a list is cut to level 0, and the
// climb in ElternFuer ends here at the latest.
TTreeListModel::TTreeListModel() { Wurzel.Ebene = -1; }

TZeile* TTreeListModel::Zeile(int index) const
{
    return index >= 0 && index < Anzahl() ? Flach[static_cast<size_t>(index)].get() : nullptr;
}

TZeile* TTreeListModel::Knoten(const QModelIndex& index) const
{
    if (!index.isValid()) return nullptr;
    const auto* eltern = static_cast<const TZeile*>(index.internalPointer());
    // The row number is checked against the present children, so an index past their end gives
    // nullptr.
    if (!eltern || index.row() < 0 || index.row() >= static_cast<int>(eltern->Kinder.size())) return nullptr;
    return eltern->Kinder[static_cast<size_t>(index.row())];
}

QModelIndex TTreeListModel::IndexVon(const TZeile* z, int spalte) const
{
    if (!z || z == &Wurzel) return {};
    // With spalte -1 and no row headers the model column is -1, which makes the index invalid;
    // ZelleGeaendert relies on that.
    return createIndex(z->Platz, spalte + Versatz(), z->Eltern);
}

// Climbs to the root and keeps the last closed ancestor met, which is the outermost one. For C in
// closed B in closed A the answer is A. The open state of z itself plays no part.
TZeile* TTreeListModel::Sichtbar(TZeile* z) const
{
    TZeile* sichtbar = z;
    for (TZeile* p = z ? z->Eltern : nullptr; p && p != &Wurzel; p = p->Eltern)
        if (!p->Offen) sichtbar = p;
    return sichtbar;
}

// Reads only rows in front of the position, and ebene comes back cut. After rows of levels 0, 1,
// 2, a wish for level 1 climbs from the 2 past the 1 to the 0; a wish for 5 becomes 3 and hangs
// below the 2. The parent's level is thus exactly ebene - 1.
TZeile* TTreeListModel::ElternFuer(int position, int& ebene) const
{
    // Below the nearest row in front of it whose level is one less; a level deeper than
    // one below the row in front is cut to that.
    const TZeile* vorher = position > 0 ? Flach[static_cast<size_t>(position - 1)].get() : &Wurzel;
    ebene = std::clamp(ebene, 0, vorher->Ebene + 1);
    auto* p = const_cast<TZeile*>(vorher);
    while (p->Ebene >= ebene) p = p->Eltern;
    return p;
}

TZeile* TTreeListModel::Anfuegen(const QString& text, int ebene)
{
    const int n = Anzahl();
    TZeile* eltern = ElternFuer(n, ebene);
    const int platz = static_cast<int>(eltern->Kinder.size());
    // Qt wants the parent and the place before anything changes. A row at the end of the list is
    // also the last child of its parent, so no sibling has to be renumbered.
    beginInsertRows(IndexVon(eltern), platz, platz);
    auto zeile = std::make_unique<TZeile>();
    TZeile* z = zeile.get();
    z->Eltern = eltern;
    z->Platz = platz;
    z->Index = n;
    z->Ebene = ebene;
    z->Zellen.resize(1);
    z->Zellen[0].Text = text;
    Flach.push_back(std::move(zeile));
    eltern->Kinder.push_back(z);
    endInsertRows();
    return z;
}

TZeile* TTreeListModel::Einfuegen(int position, const QString& text)
{
    // Any position outside the list, its end included, appends at level 0. Below this line danach
    // exists.
    if (position < 0 || position >= Anzahl()) return Anfuegen(text, 0);
    auto zeile = std::make_unique<TZeile>();
    TZeile* z = zeile.get();
    z->Zellen.resize(1);
    z->Zellen[0].Text = text;
    TZeile* danach = Flach[static_cast<size_t>(position)].get();
    if (danach->Ebene == 0) {
        // In front of a row of level 0 nothing changes its place in the tree.
        const int platz = danach->Platz;
        beginInsertRows(QModelIndex(), platz, platz);
        z->Eltern = &Wurzel;
        Flach.insert(Flach.begin() + position, std::move(zeile));
        Wurzel.Kinder.insert(Wurzel.Kinder.begin() + platz, z);
        // The new row gets its own Platz here too, and its Index from Nummerieren.
        for (size_t i = static_cast<size_t>(platz); i < Wurzel.Kinder.size(); ++i) Wurzel.Kinder[i]->Platz = static_cast<int>(i);
        Nummerieren(position);
        endInsertRows();
        return z;
    }
    // The rows behind it that lay below the row in front of it now lie below the new row.
    Neuaufbau([&] { Flach.insert(Flach.begin() + position, std::move(zeile)); });
    return z;
}

void TTreeListModel::Loeschen(TZeile* z)
{
    if (!z) return;
    if (Ablageziel == z) Ablageziel = nullptr;
    const int position = z->Index;
    // A row without children can go without a reset: the next row is no deeper than this one, so
    // its level and parent still hold.
    if (z->Kinder.empty()) {
        TZeile* eltern = z->Eltern;
        beginRemoveRows(IndexVon(eltern), z->Platz, z->Platz);
        eltern->Kinder.erase(eltern->Kinder.begin() + z->Platz);
        for (size_t i = static_cast<size_t>(z->Platz); i < eltern->Kinder.size(); ++i) eltern->Kinder[i]->Platz = static_cast<int>(i);
        // This destroys z, so its position was read beforehand and z must not be used from here
        // on.
        Flach.erase(Flach.begin() + position);
        Nummerieren(position);
        endRemoveRows();
        return;
    }
    // The rows that lay below keep their level if the row now in front allows it. Deleting the
    // first of levels 0, 1, 1 leaves 0, 1: the first child is cut to 0 and the second now lies
    // below it.
    Neuaufbau([&] { Flach.erase(Flach.begin() + position); });
}

void TTreeListModel::Leeren()
{
    beginResetModel();
    // The raw pointers go before Flach destroys the rows they point to.
    Ablageziel = nullptr;
    Wurzel.Kinder.clear();
    Flach.clear();
    endResetModel();
}

void TTreeListModel::EbeneSetzen(TZeile* z, int ebene)
{
    int neu = ebene;
    TZeile* eltern = ElternFuer(z->Index, neu);
    // Compared after the cut: a wish that is cut back to the present level changes nothing and
    // spares the view a reset.
    if (neu == z->Ebene) return;
    if (z->Index == Anzahl() - 1) {
        // The last row has no rows below it: it only moves to another parent, and keeps
        // its selection on the way.
        const int ziel = static_cast<int>(eltern->Kinder.size());
        // When Qt refuses the move, nothing has been changed yet and the rebuild below does the
        // work.
        if (beginMoveRows(IndexVon(z->Eltern), z->Platz, z->Platz, IndexVon(eltern), ziel)) {
            // The last row of the list is the last child of its parent, so pop_back removes
            // exactly z.
            z->Eltern->Kinder.pop_back();
        z->Eltern = eltern;
        z->Platz = ziel;
            z->Ebene = neu;
            eltern->Kinder.push_back(z);
            endMoveRows();
            return;
        }
    }
    Neuaufbau([&] { z->Ebene = neu; });
}

void TTreeListModel::Nummerieren(int ab)
{
    for (size_t i = static_cast<size_t>(std::max(ab, 0)); i < Flach.size(); ++i) Flach[i]->Index = static_cast<int>(i);
}

// The change runs as a callback because it has to fall between the begin and end of the reset. A
// reset invalidates persistent indexes, so the view loses its selection and expanded rows; Offen
// stays in the row objects.
void TTreeListModel::Neuaufbau(const std::function<void()>& aenderung)
{
    beginResetModel();
    aenderung();
    Wurzel.Kinder.clear();
    // The old child lists may still name a row the change has destroyed.
    for (auto& z : Flach) z->Kinder.clear();
    for (size_t i = 0; i < Flach.size(); ++i) {
        TZeile* z = Flach[i].get();
        int ebene = z->Ebene;
        // Goes strictly from front to back: ElternFuer climbs the Eltern pointers of earlier rows,
        // which are renewed by then. Pointers of later rows may still lead to a deleted row and
        // are not followed.
        TZeile* eltern = ElternFuer(static_cast<int>(i), ebene);
        z->Ebene = ebene;
        z->Eltern = eltern;
        z->Platz = static_cast<int>(eltern->Kinder.size());
        z->Index = static_cast<int>(i);
        eltern->Kinder.push_back(z);
    }
    endResetModel();
}

// Rows hold only as many cells as were needed: with anlegen, column 3 of a row with one cell grows
// it to four. Growing can move the cells, so pointers to cells of this row taken earlier become
// invalid.
TZelle* TTreeListModel::Zelle(TZeile* z, int spalte, bool anlegen)
{
    if (!z || spalte < 0) return nullptr;
    if (static_cast<size_t>(spalte) >= z->Zellen.size()) {
        if (!anlegen) return nullptr;
        z->Zellen.resize(static_cast<size_t>(spalte) + 1);
    }
    return &z->Zellen[static_cast<size_t>(spalte)];
}

const TZelle* TTreeListModel::Zelle(const TZeile* z, int spalte) const
{
    if (!z || spalte < 0 || static_cast<size_t>(spalte) >= z->Zellen.size()) return nullptr;
    return &z->Zellen[static_cast<size_t>(spalte)];
}

void TTreeListModel::ZelleGeaendert(TZeile* z, int spalte, int rolle)
{
    const QModelIndex i = IndexVon(z, spalte);
    // A cell may lie beyond the columns set at present; the view must not hear of a column the
    // model does not have.
    if (i.isValid() && i.column() < columnCount()) emit dataChanged(i, i, {rolle});
}

void TTreeListModel::SpaltenSetzen(const std::vector<Spaltenbeschreibung>& spalten)
{
    beginResetModel();
    Spalten = spalten;
    endResetModel();
}

void TTreeListModel::KopfzeilenZeigen()
{
    if (Kopfzeilen) return;
    // Showing the headers shifts each list column by one in the model, so existing indexes would
    // name the wrong cell; hence the reset.
    beginResetModel();
    Kopfzeilen = true;
    endResetModel();
}

void TTreeListModel::TitelGeaendert(int spalte)
{
    // Column -1 means the title above the row headers; while these are hidden it maps to -1 and no
    // signal is sent.
    const int s = spalte + Versatz();
    if (s >= 0 && s < columnCount()) emit headerDataChanged(Qt::Horizontal, s, s);
}

QModelIndex TTreeListModel::index(int row, int column, const QModelIndex& parent) const
{
    const TZeile* eltern = parent.isValid() ? Knoten(parent) : &Wurzel;
    if (!eltern || row < 0 || row >= static_cast<int>(eltern->Kinder.size()) || column < 0 || column >= columnCount()) return {};
    // Only column 0 has children, as is usual in Qt's tree models; rowCount keeps to the same
    // rule.
    if (parent.isValid() && parent.column() != 0) return {};
    return createIndex(row, column, const_cast<TZeile*>(eltern));
}

QModelIndex TTreeListModel::parent(const QModelIndex& child) const
{
    if (!child.isValid()) return {};
    auto* eltern = static_cast<TZeile*>(child.internalPointer());
    if (!eltern || eltern == &Wurzel) return {};
    return createIndex(eltern->Platz, 0, eltern->Eltern);
}

int TTreeListModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid()) return static_cast<int>(Wurzel.Kinder.size());
    if (parent.column() != 0) return 0;
    const TZeile* z = Knoten(parent);
    return z ? static_cast<int>(z->Kinder.size()) : 0;
}

// A list without columns or row headers still has one column, so the first cells of its rows show.
int TTreeListModel::columnCount(const QModelIndex&) const { return std::max(1, static_cast<int>(Spalten.size()) + Versatz()); }

bool TTreeListModel::hasChildren(const QModelIndex& parent) const { return rowCount(parent) > 0; }

namespace {

Qt::Alignment Ausrichtung(TAusrichtung a)
{
    switch (a) {
    case TAusrichtung::Mitte: return Qt::AlignHCenter | Qt::AlignVCenter;
    case TAusrichtung::Rechts: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

int TTreeListModel::BildVon(const TZeile* z, const TZelle* c, int spalte) const
{
    int bild = c ? c->Bild : -1;
    // Pictures 0, 1 and 2 stand for closed, open and childless. With only two pictures loaded, a
    // childless row gets 2, which the range check turns into none.
    if (bild < 0 && spalte == 0 && !Bilder.empty()) bild = z->Kinder.empty() ? 2 : z->Offen ? 1 : 0;
    return bild >= 0 && static_cast<size_t>(bild) < Bilder.size() ? bild : -1;
}

QVariant TTreeListModel::data(const QModelIndex& index, int role) const
{
    const TZeile* z = Knoten(index);
    if (!z) return {};
    const int spalte = index.column() - Versatz();
    if (spalte < 0) {
        if (role == Qt::DisplayRole) return z->Kopf;
        if (role == Qt::FontRole && Zweitschrift) return *Zweitschrift;
        if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        return {};
    }
    // nullptr when the row has fewer cells than the list has columns; the cell then shows empty
    // text and the view's own colours.
    const TZelle* c = Zelle(z, spalte);
    switch (role) {
    case Qt::DisplayRole: return c ? c->Text : QString();
    case Qt::BackgroundRole:
        if (c && c->Hintergrund) return *c->Hintergrund;
        return {};
    case Qt::ForegroundRole:
        if (c && c->Schrift) return *c->Schrift;
        return {};
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Ausrichtung(static_cast<size_t>(spalte) < Spalten.size() ? Spalten[static_cast<size_t>(spalte)].Ausrichtung
                                                                                              : TAusrichtung::Links));
    case Qt::DecorationRole: {
        const int bild = BildVon(z, c, spalte);
        if (bild >= 0) return Bilder[static_cast<size_t>(bild)];
        return {};
    }
    default: return {};
    }
}

QVariant TTreeListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal) return {};
    const int spalte = section - Versatz();
    // Stands before the column check so that the titles and the row-header title share the second
    // font.
    if (role == Qt::FontRole && Zweitschrift) return *Zweitschrift;
    if (spalte < 0) {
        if (role == Qt::DisplayRole) return Kopftitel;
        return {};
    }
    if (static_cast<size_t>(spalte) >= Spalten.size()) return {};
    const Spaltenbeschreibung& s = Spalten[static_cast<size_t>(spalte)];
    // Column titles are kept in Windows-1252 and converted at each request, unlike the cell texts,
    // which are already QString.
    if (role == Qt::DisplayRole) return QString::fromStdString(Cp1252ToUtf8(s.Titel));
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Ausrichtung(s.TitelAusrichtung));
    return {};
}

Qt::ItemFlags TTreeListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    // Without the editable and drag flags Qt starts neither an editor nor a drag of its own on
    // these rows.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
