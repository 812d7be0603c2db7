#include "controls/TTreeList.h"

#include "TreeListModel.h"
#include "owl/Cursors.h"
#include "owl/TDialog.h"
#include "owl/TModule.h"

#include "win/Codepage1252.h"
#include "win/ResourceScript.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <cstdlib>
#include <functional>
#include <set>
#include <vector>

namespace {

QString QText(const char* text) { return QString::fromStdString(Cp1252ToUtf8(text ? text : "")); }
std::string Cp1252(const QString& text) { return Utf8ToCp1252(text.toStdString()); }
QColor Farbe(const TColor& c) { return QColor(c.Red(), c.Green(), c.Blue()); }
TColor Farbe(const QColor& c) { return TColor(c.red(), c.green(), c.blue()); }

// The Windows face names resolve as in dialogs; the height is the character height in pixels.
QFont Schrift(const TFont& font)
{
    const LOGFONT& lf = font.GetLogFont();
    QFont f = DialogFont(Cp1252ToUtf8(lf.lfFaceName), 8, lf.lfWeight, lf.lfItalic != 0);
    if (lf.lfHeight != 0) f.setPixelSize(std::abs(lf.lfHeight));
    return f;
}

// Dialog templates name the control by class; the wrapper comes from here when the dialog has none.
void KlasseAnmelden()
{
    static const bool angemeldet = [] {
        RegisterControlClass(TTreeList::ClassName, [](TWindow* parent, const TControlTemplate& line) -> TControl* {
            return new TTreeList(parent, line.Id);
        });
        return true;
    }();
    (void)angemeldet;
}

[[maybe_unused]] const bool Angemeldet = (KlasseAnmelden(), true);

constexpr UINT CancelModeMessage = 0x001F; // WM_CANCELMODE

// The column heads, with their size hint kept. Qt's header forgets its hint at every width
// set to a column and works it out again, each title laid out anew, whenever the view places
// it: a project window's two trees did so thirty times at their setup, for a height that
// only the titles, the font and the style decide. The hint is kept until one of them changes.
class TKopfzeile : public QHeaderView
{
public:
    explicit TKopfzeile(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

    QSize sizeHint() const override
    {
        if (!Hinweis.isValid()) Hinweis = QHeaderView::sizeHint();
        return Hinweis;
    }

    void setModel(QAbstractItemModel* model) override
    {
        for (const QMetaObject::Connection& c : Verbindungen) disconnect(c);
        Verbindungen.clear();
        QHeaderView::setModel(model);
        Vergessen();
        if (!model) return;
        const auto vergessen = [this] { Vergessen(); };
        Verbindungen = {
            connect(model, &QAbstractItemModel::headerDataChanged, this, vergessen),
            connect(model, &QAbstractItemModel::modelReset, this, vergessen),
            connect(model, &QAbstractItemModel::layoutChanged, this, vergessen),
            connect(model, &QAbstractItemModel::columnsInserted, this, vergessen),
            connect(model, &QAbstractItemModel::columnsRemoved, this, vergessen),
            connect(model, &QAbstractItemModel::columnsMoved, this, vergessen),
        };
    }

protected:
    bool event(QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::Polish:
        case QEvent::LayoutDirectionChange:
        case QEvent::LanguageChange: Vergessen(); break;
        default: break;
        }
        return QHeaderView::event(e);
    }

private:
    void Vergessen() { Hinweis = QSize(); }

    mutable QSize Hinweis;
    std::vector<QMetaObject::Connection> Verbindungen;
};

} // namespace

DEFINE_RESPONSE_TABLE1(TTreeList, TControl)
    EV_MESSAGE(CancelModeMessage, EvCancelMode),
END_RESPONSE_TABLE;

TTreeList::TTreeList(TWindow* parent, int resourceId, TModule* module)
    : TControl(parent, resourceId, module), Model(std::make_unique<TTreeListModel>()),
      Selection(std::make_unique<QItemSelectionModel>(Model.get())), Context(std::make_unique<QObject>())
{
    KlasseAnmelden();
    Attr.Style |= WS_TABSTOP;
    QObject::connect(Selection.get(), &QItemSelectionModel::currentChanged, Context.get(), [this] {
        if (UserDepth > 0) SelectionMoved = true;
    });
    QObject::connect(Selection.get(), &QItemSelectionModel::selectionChanged, Context.get(), [this] {
        if (UserDepth > 0) SelectionMoved = true;
    });
}

TTreeList::TTreeList(TWindow* parent, int id, const char* title, int x, int y, int w, int h, TModule* module)
    : TControl(parent, id, title, x, y, w, h, module), Model(std::make_unique<TTreeListModel>()),
      Selection(std::make_unique<QItemSelectionModel>(Model.get())), Context(std::make_unique<QObject>())
{
    KlasseAnmelden();
    Attr.Style |= WS_TABSTOP | WS_BORDER;
    QObject::connect(Selection.get(), &QItemSelectionModel::currentChanged, Context.get(), [this] {
        if (UserDepth > 0) SelectionMoved = true;
    });
    QObject::connect(Selection.get(), &QItemSelectionModel::selectionChanged, Context.get(), [this] {
        if (UserDepth > 0) SelectionMoved = true;
    });
}

TTreeList::~TTreeList()
{
    TTreeList::Destroy(0);
    Context.reset();
}

void TTreeList::Destroy(int retVal)
{
    if (Dragging) {
        Dragging = false;
        QApplication::restoreOverrideCursor();
    }
    if (View) {
        // The view may outlive this object until Qt deletes it: it lets go of the rows
        // and of this object now.
        View->Owner = nullptr;
        View->setModel(nullptr);
        View = nullptr;
    }
    TControl::Destroy(retVal);
}

QWidget* TTreeList::CreateControl(const TControlTemplate*, QWidget* parent)
{
    Bind(parent);
    return View;
}

void TTreeList::Bind(QWidget* parent)
{
    auto* v = new TTreeListView(parent);
    View = v;
    v->Owner = this;
    // The view's own header, as the tree view sets it up, with the kept size hint.
    auto* kopf = new TKopfzeile(v);
    kopf->setDefaultAlignment(v->header()->defaultAlignment());
    kopf->setStretchLastSection(v->header()->stretchLastSection());
    v->setHeader(kopf);
    v->setModel(Model.get());
    v->setSelectionModel(Selection.get());
    v->setUniformRowHeights(true);
    v->setAllColumnsShowFocus(true);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setSelectionMode(MultiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setExpandsOnDoubleClick(false);
    v->setItemsExpandable(false); // rows open only when the host opens them
    v->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    v->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    v->setDragEnabled(DragSource); // a press on a selected row keeps the other selected rows for the drag
    v->header()->setSectionsMovable(false);
    v->header()->setSectionsClickable(true);
    v->header()->setHighlightSections(false);
    if (!(Style & WS_BORDER) && FromResource) v->setFrameShape(QFrame::NoFrame);
    QObject::connect(v->header(), &QHeaderView::sectionClicked, Context.get(), [this](int section) {
        NotifyCell(EditMode ? TLN_EDITACCEPT : TLN_TITLECLICK, section - Model->Versatz());
    });
    // Widths the user drags are kept, so that the callers read them back for their settings.
    QObject::connect(v->header(), &QHeaderView::sectionResized, Context.get(), [this](int section, int, int size) {
        const int spalte = section - Model->Versatz();
        if (spalte >= 0 && static_cast<size_t>(spalte) < Model->Spalten.size() && Model->Spalten[static_cast<size_t>(spalte)].Breite >= 0)
            Model->Spalten[static_cast<size_t>(spalte)].Breite = size;
    });
    QObject::connect(Model.get(), &QAbstractItemModel::modelReset, Context.get(), [this] { AfterReset(); });
    AfterReset();
}

void TTreeList::AfterReset()
{
    if (!View) return;
    View->LayoutLater();
    View->setTreePosition(Model->Versatz());
    View->setRootIsDecorated(Model->HatEbenen());
    // The background is set once; a reset that leaves it as it is does not hand the view and
    // its parts the same palette again.
    const QColor grund = Farbe(Background);
    QPalette p = View->palette();
    bool gesetzt = true;
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        gesetzt = gesetzt && p.isBrushSet(g, QPalette::Base) && p.color(g, QPalette::Base) == grund;
    if (!gesetzt) {
        p.setColor(QPalette::Base, grund);
        View->setPalette(p);
    }
    if (Font) View->setFont(*Font);
    if (Model->Zweitschrift) View->header()->setFont(*Model->Zweitschrift);
    if (!Model->Bilder.empty()) View->setIconSize(Model->Bilder.front().size());
    ApplyColumns();
    for (int i = 0; i < Model->Anzahl(); ++i) {
        TZeile* z = Model->Zeile(i);
        if (z->Offen && !z->Kinder.empty()) View->setExpanded(Model->IndexVon(z), true);
    }
}

void TTreeList::ApplyColumns()
{
    if (!View) return;
    QHeaderView* h = View->header();
    const int versatz = Model->Versatz();
    const int n = static_cast<int>(Model->Spalten.size());
    bool restLetzte = false;
    if (versatz) {
        h->setSectionResizeMode(0, QHeaderView::Interactive);
        h->resizeSection(0, HeaderWidth());
    }
    for (int c = 0; c < n; ++c) {
        const int breite = Model->Spalten[static_cast<size_t>(c)].Breite;
        if (breite < 0) {
            if (c == n - 1) {
                restLetzte = true;
                h->setSectionResizeMode(c + versatz, QHeaderView::Interactive);
            } else
                h->setSectionResizeMode(c + versatz, QHeaderView::Stretch);
        } else {
            h->setSectionResizeMode(c + versatz, QHeaderView::Interactive);
            h->resizeSection(c + versatz, breite);
        }
    }
    h->setStretchLastSection(restLetzte);
}

int TTreeList::HeaderWidth() const
{
    if (!View) return 0;
    const QFontMetrics fm(Model->Zweitschrift ? *Model->Zweitschrift : View->font());
    int breite = fm.horizontalAdvance(Model->Kopftitel);
    for (int i = 0; i < Model->Anzahl(); ++i) breite = std::max(breite, fm.horizontalAdvance(Model->Zeile(i)->Kopf));
    return breite + 12;
}

// --- state kept across a rebuild of the model

TTreeList::TState TTreeList::SaveState() const
{
    TState s;
    s.Current = Model->Knoten(Selection->currentIndex());
    s.Column = GetCurrentColumn();
    for (int r : GetSelectedRows()) s.Selected.push_back(Model->Zeile(r));
    if (View) {
        s.Top = Model->Zeile(GetTopRow());
        s.Horizontal = View->horizontalScrollBar()->value();
    }
    return s;
}

void TTreeList::RestoreState(const TState& s, const TZeile* gone)
{
    QItemSelection auswahl;
    for (TZeile* z : s.Selected)
        if (z != gone) auswahl.append(WholeRow(z));
    if (s.Current && s.Current != gone) Selection->setCurrentIndex(Model->IndexVon(s.Current, std::max(s.Column, 0)), QItemSelectionModel::NoUpdate);
    Selection->select(auswahl, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (View && s.Top && s.Top != gone) {
        View->Layout();
        ScrollTo(s.Top, QAbstractItemView::PositionAtTop);
        View->horizontalScrollBar()->setValue(s.Horizontal);
    }
}

QItemSelectionRange TTreeList::WholeRow(TZeile* z) const
{
    const int versatz = Model->Versatz();
    return QItemSelectionRange(Model->IndexVon(z, -versatz), Model->IndexVon(z, Model->columnCount() - 1 - versatz));
}

// --- columns

void TTreeList::SetColumns(const std::vector<Spaltenbeschreibung>& columns)
{
    const TState s = SaveState();
    Model->SpaltenSetzen(columns);
    RestoreState(s, nullptr);
}

std::vector<Spaltenbeschreibung> TTreeList::GetColumns() const { return Model->Spalten; }

int TTreeList::GetColumnCount() const { return static_cast<int>(Model->Spalten.size()); }

bool TTreeList::SetColumnTitle(int column, const char* title)
{
    if (column < 0 || column >= GetColumnCount()) return false;
    Model->Spalten[static_cast<size_t>(column)].Titel = title ? title : "";
    Model->TitelGeaendert(column);
    return true;
}

bool TTreeList::SetColumnWidth(int column, int width)
{
    if (column < 0 || column >= GetColumnCount()) return false;
    Model->Spalten[static_cast<size_t>(column)].Breite = width < 0 ? -1 : width;
    ApplyColumns();
    return true;
}

int TTreeList::GetColumnWidth(int column) const
{
    if (column < 0 || column >= GetColumnCount()) return -1;
    return Model->Spalten[static_cast<size_t>(column)].Breite;
}

void TTreeList::SizeColumnsToContents()
{
    if (!View) return;
    View->Layout();
    for (int c = 0; c < GetColumnCount(); ++c)
        if (Model->Spalten[static_cast<size_t>(c)].Breite >= 0) View->resizeColumnToContents(c + Model->Versatz());
}

void TTreeList::WidenColumnsToTitles()
{
    if (!View) return;
    QHeaderView* h = View->header();
    const int versatz = Model->Versatz();
    for (int c = 0; c < GetColumnCount(); ++c) {
        int& breite = Model->Spalten[static_cast<size_t>(c)].Breite;
        // The header's own measure: the text, its margins and room for the sort mark.
        if (breite >= 0) breite = std::max(breite, h->sectionSizeHint(c + versatz));
    }
    ApplyColumns();
}

void TTreeList::WidenColumnsToContents()
{
    if (!View) return;
    View->Layout();
    const int versatz = Model->Versatz();
    const int n = GetColumnCount();
    QHeaderView* h = View->header();
    // A cell is measured again only when its text or picture changed since it was last
    // measured, or what it is measured in: a refresh that changed a few rows of a large
    // project measures those.
    TTreeListModel::TMessart art{View->font(), h->font(), View->style(), View->iconSize(), h->isSortIndicatorShown()};
    if (art != Model->Messart) {
        Model->Messart = art;
        ++Model->Messstand;
    }
    const unsigned stand = Model->Messstand;
    // Cells without contents of their own measure alike by column and picture.
    const size_t bilder = Model->Bilder.size() + 1;
    std::vector<int> leer(static_cast<size_t>(n) * bilder, -1);
    // The delegate's measure of a cell lays its text out and asks the style, a cost that a
    // tree of tens of thousands of rows pays for text that is mostly never shown. The rows on
    // the screen are measured so; every other cell gets a bound: its characters' advances
    // summed (the layout's kerning only narrows them), rounded up, and what its column and
    // picture add to the text (the margins, the picture and the space beside it), taken once
    // from the delegate's measure of a cell of that column and picture.
    const QFontMetricsF zeichen(View->font());
    std::array<qreal, 256> latin1;
    latin1.fill(-1);
    const auto vorschub = [&](QChar c) {
        if (c.unicode() < latin1.size()) {
            qreal& v = latin1[c.unicode()];
            if (v < 0) v = zeichen.horizontalAdvance(c);
            return v;
        }
        return zeichen.horizontalAdvance(c);
    };
    // The bound's text part [pixels]; -1 where only the layout can tell (line breaks, tabs,
    // control characters, surrogate pairs).
    const auto textSchranke = [&](const QString& text) -> int {
        qreal summe = 0;
        for (QChar c : text) {
            if (c.unicode() < 0x20 || c.isSurrogate()) return -1;
            summe += vorschub(c);
        }
        return static_cast<int>(std::ceil(summe));
    };
    std::vector<int> zugabe(static_cast<size_t>(n) * bilder, std::numeric_limits<int>::min());
    std::vector<char> gezeigt(static_cast<size_t>(Model->Anzahl()), 0);
    {
        const QRect sicht = View->viewport()->rect();
        int zeilen = 0;
        for (QModelIndex i = View->indexAt(sicht.topLeft()); i.isValid() && zeilen < 1000; i = View->indexBelow(i), ++zeilen) {
            if (View->visualRect(i).top() > sicht.bottom()) break;
            if (const TZeile* z = Model->Knoten(i)) gezeigt[static_cast<size_t>(z->Index)] = 1;
        }
    }
    const auto breite = [&](const TZeile* z, int spalte) {
        const TZelle* zelle = Model->Zelle(z, spalte);
        const int bild = Model->BildVon(z, zelle, spalte);
        const size_t klasse = static_cast<size_t>(spalte) * bilder + static_cast<size_t>(bild + 1);
        if (!zelle) {
            int& b = leer[klasse];
            if (b < 0) b = View->Zellbreite(Model->IndexVon(z, spalte));
            return b;
        }
        const bool genau = gezeigt[static_cast<size_t>(z->Index)] != 0;
        if (zelle->Breite < 0 || zelle->Messstand != stand || zelle->GemessenesBild != bild || (genau && zelle->Geschaetzt)) {
            const int text = genau ? -1 : textSchranke(zelle->Text);
            int& anteil = zugabe[klasse];
            if (text >= 0 && anteil != std::numeric_limits<int>::min()) {
                zelle->Breite = text + anteil;
                zelle->Geschaetzt = true;
            } else {
                zelle->Breite = View->Zellbreite(Model->IndexVon(z, spalte));
                zelle->Geschaetzt = false;
                // The column's and picture's share: the delegate's measure less the text's
                // own width, as the layout finds it.
                if (text >= 0) anteil = zelle->Breite - static_cast<int>(std::ceil(zeichen.horizontalAdvance(zelle->Text)));
            }
            zelle->GemessenesBild = bild;
            zelle->Messstand = stand;
        }
        return zelle->Breite;
    };
    // Every row, the ones of closed parents too: a row opened later shows its text whole. The
    // tree's column carries the row's indent and the decoration beside it.
    std::vector<int> noetig(static_cast<size_t>(n), 0);
    const int baumspalte = View->treePosition() - versatz;
    const int einzug = View->indentation();
    const int wurzel = View->rootIsDecorated() ? 1 : 0;
    for (int r = 0; r < Model->Anzahl(); ++r) {
        const TZeile* z = Model->Zeile(r);
        for (int c = 0; c < n; ++c) {
            if (Model->Spalten[static_cast<size_t>(c)].Breite < 0) continue; // fills the rest: no width of its own
            int einrueckung = 0;
            if (c == baumspalte) {
                int ebene = 0;
                for (const TZeile* e = z->Eltern; e && !Model->IstWurzel(e); e = e->Eltern) ++ebene;
                einrueckung = einzug * (ebene + wurzel);
            }
            noetig[static_cast<size_t>(c)] = std::max(noetig[static_cast<size_t>(c)], breite(z, c) + einrueckung);
        }
    }
    // The heads' own measure: the title, its margins and room for the sort mark; kept while
    // the title and what it is measured in stay.
    Model->Kopfmasse.resize(static_cast<size_t>(n));
    bool breiter = false;
    for (int c = 0; c < n; ++c) {
        int& breite = Model->Spalten[static_cast<size_t>(c)].Breite;
        if (breite < 0) continue;
        TTreeListModel::TKopfmass& k = Model->Kopfmasse[static_cast<size_t>(c)];
        const QString titel = Model->headerData(c + versatz, Qt::Horizontal, Qt::DisplayRole).toString();
        if (k.Messstand != stand || k.Titel != titel) k = {titel, h->sectionSizeHint(c + versatz), stand};
        const int ziel = std::max(noetig[static_cast<size_t>(c)], k.Breite);
        if (ziel > breite) breite = ziel, breiter = true;
    }
    if (breiter) ApplyColumns();
}

// --- rows

int TTreeList::AddRow(const char* text, int level)
{
    TZeile* z = Model->Anfuegen(QText(text), level);
    RowArrived(z);
    return z->Index;
}

int TTreeList::InsertRow(int position, const char* text)
{
    if (position < 0 || position >= GetRowCount()) return AddRow(text, 0);
    const TState s = SaveState();
    const bool flach = Model->Zeile(position)->Ebene == 0;
    TZeile* z = Model->Einfuegen(position, QText(text));
    if (!flach) RestoreState(s, nullptr);
    RowArrived(z);
    return z->Index;
}

void TTreeList::RowArrived(TZeile* z)
{
    if (!View) return;
    // A parent that is open shows its first row at once.
    TZeile* eltern = z->Eltern;
    if (!Model->IstWurzel(eltern) && eltern->Offen && eltern->Kinder.size() == 1) View->setExpanded(Model->IndexVon(eltern), true);
    if (View->rootIsDecorated() != Model->HatEbenen()) View->setRootIsDecorated(Model->HatEbenen());
}

bool TTreeList::DeleteRow(int row)
{
    TZeile* z = Model->Zeile(row);
    if (!z) return false;
    // No row takes the place of a deleted current row; the host chooses the next itself.
    if (Model->Knoten(Selection->currentIndex()) == z) Selection->clearCurrentIndex();
    if (z->Kinder.empty()) {
        Model->Loeschen(z);
    } else {
        const TState s = SaveState();
        Model->Loeschen(z);
        RestoreState(s, z);
    }
    if (View && View->rootIsDecorated() != Model->HatEbenen()) View->setRootIsDecorated(Model->HatEbenen());
    return true;
}

void TTreeList::ClearRows() { Model->Leeren(); }

int TTreeList::GetRowCount() const { return Model->Anzahl(); }

bool TTreeList::SetRowLevel(int row, int level)
{
    TZeile* z = Model->Zeile(row);
    if (!z) return false;
    if (row == GetRowCount() - 1) {
        Model->EbeneSetzen(z, level);
    } else {
        const TState s = SaveState();
        Model->EbeneSetzen(z, level);
        RestoreState(s, nullptr);
    }
    RowArrived(z);
    return true;
}

int TTreeList::GetRowLevel(int row) const
{
    const TZeile* z = Model->Zeile(row);
    return z ? z->Ebene : -1;
}

bool TTreeList::IsRowOpen(int row) const
{
    const TZeile* z = Model->Zeile(row);
    return z && z->Offen;
}

bool TTreeList::OpenRow(int row, bool open, bool withBranch)
{
    TZeile* z = Model->Zeile(row);
    if (!z) return false;
    std::vector<TZeile*> zeilen{z};
    if (withBranch)
        for (int i = row + 1; i < GetRowCount() && Model->Zeile(i)->Ebene > z->Ebene; ++i) zeilen.push_back(Model->Zeile(i));
    if (View && zeilen.size() > 1) View->LayoutLater(); // one layout for the whole branch
    for (TZeile* r : zeilen) {
        r->Offen = open;
        if (View && !r->Kinder.empty()) View->setExpanded(Model->IndexVon(r), open);
    }
    if (!Model->Bilder.empty()) Model->ZelleGeaendert(z, 0, Qt::DecorationRole);
    return true;
}

// --- cells

bool TTreeList::SetCellText(int row, int column, const char* text)
{
    TZeile* z = Model->Zeile(row);
    if (!z || column < 0 || column >= std::max(GetColumnCount(), 1)) return false;
    // An unchanged cell is not announced, so the view repaints only what changed.
    QString neu = QText(text);
    TZelle* c = Model->Zelle(z, column, true);
    if (c->Text == neu) return true;
    c->Text = std::move(neu);
    c->Breite = -1;
    Model->ZelleGeaendert(z, column, Qt::DisplayRole);
    return true;
}

std::string TTreeList::GetCellText(int row, int column) const
{
    const TZelle* c = Model->Zelle(Model->Zeile(row), column);
    return c ? Cp1252(c->Text) : std::string();
}

bool TTreeList::SetCellBackground(int row, int column, const TColor& color)
{
    TZeile* z = Model->Zeile(row);
    if (!z || column < 0 || column >= std::max(GetColumnCount(), 1)) return false;
    TZelle* c = Model->Zelle(z, column, true);
    if (c->Hintergrund == Farbe(color)) return true;
    c->Hintergrund = Farbe(color);
    Model->ZelleGeaendert(z, column, Qt::BackgroundRole);
    return true;
}

bool TTreeList::SetCellTextColor(int row, int column, const TColor& color)
{
    TZeile* z = Model->Zeile(row);
    if (!z || column < 0 || column >= std::max(GetColumnCount(), 1)) return false;
    TZelle* c = Model->Zelle(z, column, true);
    if (c->Schrift == Farbe(color)) return true;
    c->Schrift = Farbe(color);
    Model->ZelleGeaendert(z, column, Qt::ForegroundRole);
    return true;
}

TColor TTreeList::GetCellBackground(int row, int column) const
{
    const TZelle* c = Model->Zelle(Model->Zeile(row), column);
    return c && c->Hintergrund ? Farbe(*c->Hintergrund) : Background;
}

TColor TTreeList::GetCellTextColor(int row, int column) const
{
    const TZelle* c = Model->Zelle(Model->Zeile(row), column);
    return c && c->Schrift ? Farbe(*c->Schrift) : TColor::Black;
}

void TTreeList::SetImages(const std::vector<QPixmap>& images)
{
    Model->Bilder = images;
    if (View && !images.empty()) View->setIconSize(images.front().size());
    if (View) View->viewport()->update();
}

bool TTreeList::SetCellImage(int row, int column, int image)
{
    TZeile* z = Model->Zeile(row);
    if (!z || column < 0 || column >= std::max(GetColumnCount(), 1)) return false;
    Model->Zelle(z, column, true)->Bild = image < 0 ? -1 : image;
    Model->ZelleGeaendert(z, column, Qt::DecorationRole);
    return true;
}

int TTreeList::GetCellImage(int row, int column) const
{
    const TZelle* c = Model->Zelle(Model->Zeile(row), column);
    return c ? c->Bild : -1;
}

void TTreeList::SetRowHeaderTitle(const char* title)
{
    ShowRowHeaders();
    Model->Kopftitel = QText(title);
    Model->TitelGeaendert(-1);
    if (View) View->header()->resizeSection(0, HeaderWidth());
}

bool TTreeList::SetRowHeader(int row, const char* text)
{
    TZeile* z = Model->Zeile(row);
    if (!z) return false;
    ShowRowHeaders();
    QString neu = QText(text);
    if (z->Kopf == neu) return true;
    z->Kopf = std::move(neu);
    Model->ZelleGeaendert(z, -1, Qt::DisplayRole);
    if (View) {
        const QFontMetrics fm(Model->Zweitschrift ? *Model->Zweitschrift : View->font());
        const int breite = fm.horizontalAdvance(z->Kopf) + 12;
        if (breite > View->header()->sectionSize(0)) View->header()->resizeSection(0, breite);
    }
    return true;
}

std::string TTreeList::GetRowHeader(int row) const
{
    const TZeile* z = Model->Zeile(row);
    return z ? Cp1252(z->Kopf) : std::string();
}

void TTreeList::ShowRowHeaders()
{
    if (Model->Kopfzeilen) return;
    const TState s = SaveState();
    Model->KopfzeilenZeigen();
    RestoreState(s, nullptr);
}

// --- look

void TTreeList::SetFont(const TFont& font)
{
    Font = Schrift(font);
    if (View) View->setFont(*Font);
}

void TTreeList::SetSecondFont(const TFont& font)
{
    Model->Zweitschrift = Schrift(font);
    if (View) {
        View->header()->setFont(*Model->Zweitschrift);
        View->viewport()->update();
    }
}

void TTreeList::SetBackgroundColor(const TColor& color)
{
    Background = color;
    if (!View) return;
    QPalette p = View->palette();
    p.setColor(QPalette::Base, Farbe(color));
    View->setPalette(p);
}

TColor TTreeList::GetBackgroundColor() const { return Background; }

bool TTreeList::HasFocus() const { return View && (View->hasFocus() || View->viewport()->hasFocus()); }

// --- current and selected rows

void TTreeList::SetMultiSelect(bool multi)
{
    MultiSelect = multi;
    if (View) View->setSelectionMode(multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

int TTreeList::SelectRow(int row)
{
    TZeile* z = Model->Zeile(row);
    if (!z) return -1;
    Selection->setCurrentIndex(Model->IndexVon(z, std::max(GetCurrentColumn(), 0)), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return row;
}

int TTreeList::GetSelectedRow() const
{
    const int aktuell = GetCurrentRow();
    if (aktuell >= 0 && Selection->isRowSelected(Model->IndexVon(Model->Zeile(aktuell)).row(), Model->IndexVon(Model->Zeile(aktuell)).parent()))
        return aktuell;
    const std::vector<int> alle = GetSelectedRows();
    return alle.empty() ? -1 : alle.front();
}

int TTreeList::SetCurrentRow(int row)
{
    TZeile* z = Model->Zeile(row);
    if (!z) return -1;
    const QModelIndex i = Model->IndexVon(z, std::max(GetCurrentColumn(), 0));
    if (MultiSelect) Selection->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
    else Selection->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ScrollRowIntoView(row);
    return row;
}

int TTreeList::GetCurrentRow() const
{
    const TZeile* z = Model->Knoten(Selection->currentIndex());
    return z ? z->Index : -1;
}

void TTreeList::ClearSelection() { Selection->clearSelection(); }

int TTreeList::SetRowSelected(int row, bool select)
{
    const auto art = (select ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) | QItemSelectionModel::Rows;
    if (row == -1) {
        QItemSelection alle;
        for (int i = 0; i < GetRowCount(); ++i) alle.append(WholeRow(Model->Zeile(i)));
        Selection->select(alle, art);
        return GetRowCount();
    }
    TZeile* z = Model->Zeile(row);
    if (!z) return -1;
    Selection->select(Model->IndexVon(z), art);
    return row;
}

std::vector<int> TTreeList::GetSelectedRows() const
{
    std::set<int> zeilen;
    for (const QItemSelectionRange& r : Selection->selection())
        for (int i = r.top(); i <= r.bottom(); ++i)
            if (const TZeile* z = Model->Knoten(Model->index(i, 0, r.parent()))) zeilen.insert(z->Index);
    return {zeilen.begin(), zeilen.end()};
}

int TTreeList::GetSelectedCount() const { return static_cast<int>(GetSelectedRows().size()); }

int TTreeList::GetCurrentColumn() const
{
    const QModelIndex i = Selection->currentIndex();
    return i.isValid() ? std::max(i.column() - Model->Versatz(), -1) : -1;
}

// --- scrolling

void TTreeList::ScrollTo(TZeile* z, int hint)
{
    if (!View || !z) return;
    // Scrolling never opens a row: a row inside a closed one scrolls to the row that shows it.
    const int horizontal = View->horizontalScrollBar()->value();
    View->scrollTo(Model->IndexVon(Model->Sichtbar(z)), static_cast<QAbstractItemView::ScrollHint>(hint));
    View->horizontalScrollBar()->setValue(horizontal);
}

int TTreeList::GetTopRow() const
{
    if (!View || GetRowCount() == 0) return GetRowCount() ? 0 : -1;
    View->Layout();
    const TZeile* z = Model->Knoten(View->indexAt(QPoint(1, 1)));
    return z ? z->Index : -1;
}

void TTreeList::SetTopRow(int row)
{
    if (!View || GetRowCount() == 0) return;
    View->Layout();
    ScrollTo(Model->Zeile(std::clamp(row, 0, GetRowCount() - 1)), QAbstractItemView::PositionAtTop);
}

void TTreeList::ScrollRowIntoView(int row)
{
    if (!View || !Model->Zeile(row)) return;
    View->Layout();
    ScrollTo(Model->Zeile(row), QAbstractItemView::EnsureVisible);
}

void TTreeList::ScrollColumnIntoView(int column)
{
    if (!View || column < 0 || column >= GetColumnCount()) return;
    View->Layout();
    const QHeaderView* h = View->header();
    const int s = column + Model->Versatz();
    const int links = h->sectionPosition(s);
    const int breite = h->sectionSize(s);
    QScrollBar* bar = View->horizontalScrollBar();
    const int sichtbar = View->viewport()->width();
    if (links < bar->value()) bar->setValue(links);
    else if (links + breite > bar->value() + sichtbar) bar->setValue(std::min(links, links + breite - sichtbar));
}

// --- in-place editing

bool TTreeList::GetCellRect(int row, int column, TRect& rect) const
{
    TZeile* z = Model->Zeile(row);
    if (!View || !z || column < 0 || column >= std::max(GetColumnCount(), 1) || Model->Sichtbar(z) != z) return false;
    View->Layout();
    QRect r = View->visualRect(Model->IndexVon(z, column));
    if (r.isEmpty()) return false;
    r.translate(View->viewport()->pos());
    rect = TRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
    return true;
}

// The mode changes how the list takes mouse and keys, not what it paints: the editor that
// lies over a cell repaints what it covered when it goes.
void TTreeList::SetEditMode(bool on) { EditMode = on; }

// --- drag and drop

void TTreeList::EnableDrag(bool enable)
{
    DragSource = enable;
    if (View) View->setDragEnabled(enable);
}

void TTreeList::SetDropTarget(int row)
{
    Model->Ablageziel = Model->Zeile(row);
    if (View) View->viewport()->update();
}

int TTreeList::GetDropTarget() const { return Model->Ablageziel ? Model->Ablageziel->Index : -1; }

int TTreeList::RowAtPoint(const TPoint& client) const
{
    if (!View) return -1;
    View->Layout();
    const QPoint p = View->viewport()->mapFrom(View.data(), QPoint(client.x, client.y));
    if (!View->viewport()->rect().contains(p)) return -1;
    const TZeile* z = Model->Knoten(View->indexAt(p));
    return z ? z->Index : -1;
}

TPoint TTreeList::ScreenToClient(const TPoint& screen) const
{
    if (!View) return screen;
    const QPoint p = View->mapFromGlobal(QPoint(screen.x, screen.y));
    return TPoint(p.x(), p.y());
}

void TTreeList::CancelMode()
{
    if (View) View->ResetPress();
    if (Dragging) EndDrag(TLN_DRAGCANCEL);
}

LRESULT TTreeList::EvCancelMode(WPARAM, LPARAM)
{
    CancelMode();
    return 0;
}

void TTreeList::FillDragRecord(const QPoint& global, bool copy)
{
    Drag = Ablageinfo{};
    Drag.Punkt = TPoint(global.x(), global.y());
    Drag.Kopieren = copy;
    QWidget* unter = QApplication::widgetAt(global);
    TWindow* fenster = unter ? TWindow::WindowOfWidget(unter) : nullptr;
    Drag.Fenster = fenster ? fenster->GetHandle() : 0;
    if (auto* baum = dynamic_cast<TTreeList*>(fenster)) Drag.Ziel = baum->RowAtPoint(baum->ScreenToClient(Drag.Punkt));
}

void TTreeList::DragMoved(const QPoint& global, bool copy)
{
    const bool erster = !Dragging;
    Dragging = DragRecord = true;
    FillDragRecord(global, copy);
    NotifyCell(erster ? TLN_DRAGBEGIN : TLN_DRAGMOVE, -1);
    if (!Dragging) return; // the host cancelled it
    // The cursor follows what the host decided: refused, or a move or copy accepted; a
    // cursor resource the host names is taken from its module when it has that cursor.
    QCursor cursor(!Drag.Annehmen ? Qt::ForbiddenCursor : Drag.Kopieren ? Qt::DragCopyCursor : Qt::DragMoveCursor);
    if (Drag.Cursor != 0 && GetParentO() && GetParentO()->GetModule())
        if (const HCURSOR eigener = GetParentO()->GetModule()->LoadCursor(Drag.Cursor)) cursor = CursorOf(eigener);
    if (erster) QApplication::setOverrideCursor(cursor);
    else QApplication::changeOverrideCursor(cursor);
}

void TTreeList::DragEnded(const QPoint& global, bool copy)
{
    FillDragRecord(global, copy);
    DropRow = Drag.Ziel;
    EndDrag(TLN_DROP);
}

void TTreeList::EndDrag(UINT code)
{
    Dragging = false;
    QApplication::restoreOverrideCursor();
    if (code == TLN_DRAGCANCEL) DropRow = -1;
    NotifyCell(code, -1);
}

// --- notifications

void TTreeList::UserAction(bool begin)
{
    if (begin) {
        ++UserDepth;
        return;
    }
    if (--UserDepth > 0 || !SelectionMoved) return;
    SelectionMoved = false;
    NotifyCell(TLN_SELCHANGE, GetCurrentColumn());
}

void TTreeList::NotifyCell(UINT code, int column)
{
    NotifyColumn = column;
    Notify(code);
}

// --- the view

int TTreeListView::Spalte(const QModelIndex& index) const
{
    const TTreeListModel* m = Modell();
    return index.isValid() && m ? index.column() - m->Versatz() : -1;
}

bool TTreeListView::AufKnopf(const QModelIndex& index, const QPoint& pos) const
{
    const TTreeListModel* m = Modell();
    if (!m || !index.isValid()) return false;
    const TZeile* z = m->Knoten(index);
    if (!z || z->Kinder.empty()) return false;
    // The button takes the indentation step just in front of the row's first cell.
    const QRect r = visualRect(m->IndexVon(z, 0));
    return pos.x() < r.left() && pos.x() >= r.left() - indentation() && pos.y() >= r.top() && pos.y() <= r.bottom();
}

void TTreeListView::mousePressEvent(QMouseEvent* e)
{
    TTreeList* owner = Owner;
    if (!owner) return QTreeView::mousePressEvent(e);
    if (owner->IsEditMode()) {
        // A click beside the editor takes the edit over; the click itself does nothing else,
        // so the host still finds the row it edits selected.
        Swallowed = true;
        owner->NotifyCell(TLN_EDITACCEPT, Spalte(indexAt(e->position().toPoint())));
        e->accept();
        return;
    }
    const QPoint pos = e->position().toPoint();
    const QModelIndex i = indexAt(pos);
    if (e->button() == Qt::LeftButton && AufKnopf(i, pos)) {
        Swallowed = true;
        owner->UserAction(true);
        selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        owner->UserAction(false);
        if (Owner) Owner->NotifyCell(TLN_BUTTON, Spalte(i));
        e->accept();
        return;
    }
    owner->UserAction(true);
    QTreeView::mousePressEvent(e);
    owner->UserAction(false);
    Pressed = Owner && e->button() == Qt::LeftButton && i.isValid() && Owner->IsDragSource();
    PressPos = pos;
}

void TTreeListView::mouseMoveEvent(QMouseEvent* e)
{
    if (Owner && Owner->IsDragSource() && (e->buttons() & Qt::LeftButton)) {
        // The list runs its own drag, so that the host sees every step and drops onto
        // lists of other windows work without the window system's drag and drop.
        LastGlobal = e->globalPosition().toPoint();
        const bool kopieren = e->modifiers() & Qt::ControlModifier;
        if (Owner->IsDragging()) Owner->DragMoved(LastGlobal, kopieren);
        else if (Pressed && (e->position().toPoint() - PressPos).manhattanLength() >= QApplication::startDragDistance()) {
            Pressed = false;
            Owner->DragMoved(LastGlobal, kopieren);
        }
        e->accept();
        return;
    }
    QTreeView::mouseMoveEvent(e);
}

void TTreeListView::mouseReleaseEvent(QMouseEvent* e)
{
    Pressed = false;
    if (Owner && Owner->IsDragging() && e->button() == Qt::LeftButton) {
        setState(NoState);
        Owner->DragEnded(e->globalPosition().toPoint(), e->modifiers() & Qt::ControlModifier);
        e->accept();
        return;
    }
    // The release of a press the list answered itself is its own too.
    if (Swallowed || (Owner && Owner->IsEditMode())) {
        Swallowed = false;
        return e->accept();
    }
    TTreeList* owner = Owner;
    if (!owner) return QTreeView::mouseReleaseEvent(e);
    owner->UserAction(true);
    QTreeView::mouseReleaseEvent(e);
    owner->UserAction(false);
}

void TTreeListView::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (!Owner) return QTreeView::mouseDoubleClickEvent(e);
    e->accept();
    if (Owner->IsEditMode()) return;
    const QPoint pos = e->position().toPoint();
    const QModelIndex i = indexAt(pos);
    const TTreeListModel* m = Modell();
    if (!i.isValid() || !m || e->button() != Qt::LeftButton) return;
    const int spalte = Spalte(i);
    // Left of the first cell's text: the indentation, the button and the row's picture.
    bool vorText = spalte < 0;
    if (spalte == 0) {
        const QRect r = visualRect(i);
        const bool bild = m->data(i, Qt::DecorationRole).isValid();
        vorText = pos.x() < r.left() + (bild ? iconSize().width() + 4 : 0);
    }
    Owner->NotifyCell(vorText ? TLN_ROWDBLCLK : TLN_DBLCLK, spalte);
}

void TTreeListView::keyPressEvent(QKeyEvent* e)
{
    TTreeList* owner = Owner;
    if (!owner) return QTreeView::keyPressEvent(e);
    if (owner->IsDragging()) {
        if (e->key() == Qt::Key_Escape) owner->CancelMode();
        else if (e->key() == Qt::Key_Control) owner->DragMoved(LastGlobal, true);
        e->accept();
        return;
    }
    const int spalte = owner->GetCurrentColumn();
    if (owner->IsEditMode()) {
        // Esc discards the edit here, before the dialog would take it as Cancel; every
        // other key goes on to the dialog (Enter to its OK command).
        if (e->key() == Qt::Key_Escape) {
            owner->NotifyCell(TLN_EDITCANCEL, spalte);
            e->accept();
        } else
            e->ignore();
        return;
    }
    const int zeile = owner->GetCurrentRow();
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (zeile >= 0) owner->NotifyCell(TLN_RETURN, spalte);
        e->ignore(); // the dialog's default button still gets Enter
        return;
    case Qt::Key_Asterisk: // would open the whole branch behind the host's back
        e->accept();
        return;
    case Qt::Key_Plus:
    case Qt::Key_Minus:
    case Qt::Key_Left:
    case Qt::Key_Right: {
        if (zeile < 0) break;
        const bool offen = owner->IsRowOpen(zeile);
        const TZeile* z = Modell() ? Modell()->Zeile(zeile) : nullptr;
        const bool kinder = z && !z->Kinder.empty();
        const bool oeffnen = e->key() == Qt::Key_Plus || e->key() == Qt::Key_Right;
        const bool pfeil = e->key() == Qt::Key_Left || e->key() == Qt::Key_Right;
        // Plus and minus ask for every row; the arrows only where a row lies below, and
        // otherwise move as in any tree.
        if (pfeil && (!kinder || offen == oeffnen)) break;
        if (offen != oeffnen) owner->NotifyCell(TLN_OPENKEY, spalte);
        e->accept();
        return;
    }
    default: break;
    }
    // Handlers end windows with Destroy and never delete them, so the owner outlives the event.
    owner->UserAction(true);
    QTreeView::keyPressEvent(e);
    owner->UserAction(false);
}

void TTreeListView::keyReleaseEvent(QKeyEvent* e)
{
    if (Owner && Owner->IsDragging() && e->key() == Qt::Key_Control) {
        Owner->DragMoved(LastGlobal, false);
        e->accept();
        return;
    }
    QTreeView::keyReleaseEvent(e);
}

void TTreeListView::contextMenuEvent(QContextMenuEvent* e)
{
    if (!Owner) return QTreeView::contextMenuEvent(e);
    e->accept();
    if (Owner->IsEditMode()) return;
    const int spalte = e->reason() == QContextMenuEvent::Mouse ? Spalte(indexAt(viewport()->mapFrom(this, e->pos()))) : Owner->GetCurrentColumn();
    Owner->NotifyCell(e->reason() == QContextMenuEvent::Mouse ? TLN_RCLICK : TLN_MENUKEY, spalte);
}

// Qt's view repaints every row when the focus comes or goes (as a cell editor opens and
// closes); only the current row with its focus frame and the selected rows look different.
void TTreeListView::FokuszeilenNeuZeichnen()
{
    QRegion bereich = selectionModel() ? visualRegionForSelection(selectionModel()->selection()) : QRegion();
    if (const QModelIndex i = currentIndex(); i.isValid()) {
        const QRect r = visualRect(i);
        bereich += QRect(0, r.top(), viewport()->width(), r.height());
    }
    if (!bereich.isEmpty()) viewport()->update(bereich);
}

void TTreeListView::focusInEvent(QFocusEvent* e)
{
    // Without a current row Qt's view chooses one first.
    if (!currentIndex().isValid()) {
        QTreeView::focusInEvent(e);
    } else {
        QAbstractScrollArea::focusInEvent(e);
        setAttribute(Qt::WA_InputMethodEnabled, (currentIndex().flags() & Qt::ItemIsEditable) != 0);
        FokuszeilenNeuZeichnen();
    }
    if (Owner) Owner->NotifyCell(TLN_SETFOCUS, Owner->GetCurrentColumn());
}

void TTreeListView::focusOutEvent(QFocusEvent* e)
{
    QAbstractScrollArea::focusOutEvent(e);
    FokuszeilenNeuZeichnen();
}

void TTreeListView::wheelEvent(QWheelEvent* e)
{
    // The editor lies over a cell and would stay behind while the rows move.
    if (Owner && Owner->IsEditMode()) return e->accept();
    QTreeView::wheelEvent(e);
}

// Qt's view paints a region of several rectangles row by row, each row it touches in all
// its columns: a few cells changed in a few rows (a value and its sum) repaint those rows
// whole. Painted one rectangle at a time, each pass clipped to its rectangle, only the cells
// the region touches are painted, and each pixel once, as the single pass paints it.
void TTreeListView::paintEvent(QPaintEvent* e)
{
    const QRegion& bereich = e->region();
    if (bereich.rectCount() <= 1 || bereich.rectCount() > 32 || state() == DraggingState)
        return QTreeView::paintEvent(e);
    for (const QRect& r : bereich) {
        Ausschnitt = r;
        QPaintEvent teil(r);
        QTreeView::paintEvent(&teil);
    }
    Ausschnitt = QRect();
}

void TTreeListView::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool teil = Ausschnitt.isValid();
    if (teil) {
        painter->save();
        painter->setClipRect(Ausschnitt, Qt::IntersectClip);
    }
    QTreeView::drawRow(painter, option, index);
    const TTreeListModel* m = Modell();
    if (m && m->Ablageziel && m->Knoten(index) == m->Ablageziel) {
        painter->save();
        painter->setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRect(option.rect.left() + 1, option.rect.top() + 1, viewport()->width() - 3, option.rect.height() - 3));
        painter->restore();
    }
    if (teil) painter->restore();
}
