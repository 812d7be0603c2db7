/*
 * Shows records in a table whose columns can be grouped under band captions, with cells edited in
 * place and a footer of totals. Data, columns and settings live in one state object apart from the
 * widgets, so a program can fill the grid before CreateControl builds them. Values pass from that
 * state through a model and a sorting proxy to the view: a record number is a place in the stored
 * data, a display row a place in the proxy. The user's entries go the other way, from the delegate
 * into UserEdit, UserSet or UserMemoChange, which store the value and call the column's handlers.
 * Stored values go through Setzen, which notifies the view and refreshes merged cells, footer and
 * row mark unless an update bracket is open.
 */
#include "owl/BandedTableView.h"

#include "WidgetBridge.h"
#include "owl/FormControls.h"

#include "core/Zahltext.h"
#include "win/MessageBox.h"
#include "win/ResourceScript.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QFontMetrics>
#include <QButtonGroup>
#include <QComboBox>
#include <QDate>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Runs once while the program's static objects are initialised, so that a resource template naming
// this class gets a grid. The factory takes just the parent and the control's id from the template
// line.
const bool Angemeldet = [] {
    RegisterControlClass(TBandedTableView::ClassName, [](TWindow* parent, const TControlTemplate& line) -> TControl* {
        return new TBandedTableView(parent, line.Id);
    });
    return true;
}();

QColor GridFarbe(const TColor& c) { return QColor(c.Red(), c.Green(), c.Blue()); }

// The kinds whose cells hold a double. A masked number is not among them: its cell holds the text
// as typed and is read as a number where one is needed.
bool GridIstZahl(TColumnKind k) { return k == TColumnKind::Number || k == TColumnKind::Spin; }

// A number the user typed: a comma or a point as the decimal mark; with both, the points group
// thousands. In the German form (dezimal ',') points that group the digits by three alone are
// thousands marks as well: "18.000" is 18000, "1.5" stays 1,5.
std::optional<double> GridZahlLesen(std::string t, char dezimal = '.')
{
    // Needs one to three digits and then at least one group of a point with exactly three:
    // "18.000" and "1.234.567" match, "1.5" and "1234.567" do not.
    static const QRegularExpression Gruppiert(QStringLiteral(R"(^\s*[+-]?[0-9]{1,3}(\.[0-9]{3})+\s*$)"));
    // With both marks present the points go out first: "1.234,5" is read as "1234,5". With the
    // default '.', a lone point is left in as the decimal mark.
    if ((t.find(',') != std::string::npos && t.find('.') != std::string::npos) ||
        (dezimal == ',' && Gruppiert.match(QString::fromLatin1(t.c_str())).hasMatch()))
        t.erase(std::remove(t.begin(), t.end(), '.'), t.end());
    return zahltext::Zahl(t, true);
}

// A number the user typed in a cell, in the form the cells show numbers: "1.400" is 1400 as
// shown, "1.000,5" 1000,5, "12.5" and "0,625" keep their decimal mark.
std::optional<double> GridEingabeLesen(const std::string& t) { return zahltext::Feldzahl(t); }

// One section of a display format: text before, the number's pattern, text after.
struct TGridZahlFormat {
    // MitZahl false means the section holds no digit pattern; then Vor is the whole text and the
    // other fields keep their defaults.
    std::string Vor, Nach;
    int Stellen = 0;
    bool Tausender = false;
    bool MitZahl = false;
};

// Takes a section apart. "#,##0.00 EUR" gives the pattern "#,##0.00", an empty Vor, " EUR" as
// Nach, thousands marks on and two decimals.
TGridZahlFormat GridFormatLesen(const std::string& teil)
{
    TGridZahlFormat f;
    // The pattern starts at the first '#' or '0'; a section without either is plain text.
    size_t a = teil.find_first_of("#0");
    if (a == std::string::npos) {
        f.Vor = teil;
        return f;
    }
    // The pattern runs on over digits, commas and points to the first other character. Commas
    // directly before its first digit are drawn into it as well, so they count as a request for
    // thousands marks and do not appear in Vor.
    size_t e = a;
    while (e < teil.size() && std::strchr("#0,.", teil[e])) ++e;
    while (a > 0 && teil[a - 1] == ',') --a;
    const std::string muster = teil.substr(a, e - a);
    f.Vor = teil.substr(0, a);
    f.Nach = teil.substr(e);
    f.MitZahl = true;
    // A comma asks for thousands marks just in the part before the point. Without a point, substr
    // takes the whole pattern, since npos as a length means up to the end.
    const size_t punkt = muster.find('.');
    f.Tausender = muster.substr(0, punkt).find(',') != std::string::npos;
    // '0' and '#' count alike here, so "0.##" prints two fixed decimals: 1.5 becomes "1.50".
    if (punkt != std::string::npos)
        for (size_t i = punkt + 1; i < muster.size(); ++i)
            if (muster[i] == '0' || muster[i] == '#') ++f.Stellen;
    return f;
}

// Formats a value for a cell or the footer. With "#,##0.00;(#,##0.00)" and ',' as decimal mark,
// -1234.5 takes the section behind the semicolon, is printed as "1234.50", grouped to "1.234" and
// joined to "(1.234,50)".
std::string GridZahlText(double v, const std::string& format, char dezimal)
{
    // The thousands mark is whichever of the two marks the decimal mark leaves over, so the two
    // can never be the same.
    const char tausender = dezimal == ',' ? '.' : ',';
    // Without a format the number appears with up to 15 significant digits and no grouping or
    // trailing zeros; just the point is exchanged for the decimal mark.
    if (format.empty()) {
        std::string s = zahltext::Format("%.15g", v);
        std::replace(s.begin(), s.end(), '.', dezimal);
        return s;
    }
    std::string teil = format;
    const size_t semikolon = format.find(';');
    bool negativFormat = false;
    if (semikolon != std::string::npos) {
        // A negative value with a section of its own is printed as its magnitude, because that
        // section's text carries the sign. Without a semicolon the minus comes from the number
        // itself.
        if (v < 0) {
            teil = format.substr(semikolon + 1);
            negativFormat = true;
        } else
            teil = format.substr(0, semikolon);
    }
    const TGridZahlFormat f = GridFormatLesen(teil);
    // A section of text alone shows that text in place of the number.
    if (!f.MitZahl) return f.Vor;
    std::string z = zahltext::Format("%.*f", f.Stellen, negativFormat ? -v : v);
    std::string vorzeichen;
    // The sign comes off before grouping, or it would count as a digit: "-123" has four characters
    // and would turn into "-.123".
    if (!z.empty() && z[0] == '-') {
        vorzeichen = "-";
        z.erase(0, 1);
        // A value that rounds to zero shows no sign.
        if (z.find_first_not_of("0.") == std::string::npos) vorzeichen.clear();
    }
    const size_t punkt = z.find('.');
    std::string ganz = z.substr(0, punkt), rest = punkt == std::string::npos ? "" : z.substr(punkt + 1);
    // Works from the right, so an insertion never shifts the places still to come: "1234567" gets
    // a mark at 4 and then at 1, giving "1.234.567".
    if (f.Tausender)
        for (int i = static_cast<int>(ganz.size()) - 3; i > 0; i -= 3) ganz.insert(static_cast<size_t>(i), 1, tausender);
    std::string s = vorzeichen + ganz;
    if (!rest.empty()) s += dezimal + rest;
    return f.Vor + s + f.Nach;
}

// The edit mask as a regular expression: blanks around "|" do not count.
QString GridMaskeAlsMuster(const std::string& maske)
{
    // Collects the mask without the blanks that touch a bar: "a | b" becomes "a|b", while the
    // blank in "a b" is part of the pattern and stays.
    std::string m;
    for (size_t i = 0; i < maske.size(); ++i) {
        if (maske[i] == ' ') {
            size_t j = i;
            while (j < maske.size() && maske[j] == ' ') ++j;
            const bool vorStrich = j < maske.size() && maske[j] == '|';
            // Looks at the last character kept, not at the mask itself, so blanks behind a bar are
            // recognised after those before it have been dropped.
            const bool nachStrich = !m.empty() && m.back() == '|';
            if (vorStrich || nachStrich) {
                // Jumps to the last blank of the run; the loop's own step then lands on the
                // character behind it.
                i = j - 1;
                continue;
            }
        }
        m += maske[i];
    }
    return FromCp1252(m);
}

// MindestBreite reserves room with this margin and the minimum below, and Knoepfe lays the buttons
// out with the same two. They must stay common to both, or a button takes more room than its
// column set aside.
constexpr int GridKnopfRand = 10;   // [pixels] beside a cell button's caption
constexpr int GridKnopfMinimum = 20; // [pixels]
constexpr int GridOptionRand = 6;    // [pixels] beside a radio button's label in a cell
constexpr int GridBandRand = 8;      // [pixels] beside a band's caption

} // namespace

// --- the model of the records, the order shown, the cells' delegate

class TGridModell : public QAbstractTableModel {
public:
    explicit TGridModell(TBandedTableView::TIntern& d) : D(d) {}
    int rowCount(const QModelIndex& p = {}) const override;
    int columnCount(const QModelIndex& p = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    using QAbstractTableModel::beginInsertRows;
    using QAbstractTableModel::beginRemoveRows;
    using QAbstractTableModel::beginResetModel;
    using QAbstractTableModel::endInsertRows;
    using QAbstractTableModel::endRemoveRows;
    using QAbstractTableModel::endResetModel;
    // The grid's state, which holds this model as a member and so outlives it. The rows are
    // D.Daten and the columns D.Spalten themselves, without a copy: a change in their number has
    // to stand between the matching begin and end calls made public above.
    TBandedTableView::TIntern& D;
};

// Maps display rows to records. Dynamic sorting is off, so a row whose cell was just edited stays
// under the user's eyes until SortBy sorts anew.
class TGridSortierung : public QSortFilterProxyModel {
public:
    explicit TGridSortierung(TBandedTableView::TIntern& d) : D(d) { setDynamicSortFilter(false); }
    bool lessThan(const QModelIndex& a, const QModelIndex& b) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    TBandedTableView::TIntern& D;
};

// Draws the cells, edits them and takes their clicks. Check boxes, radio buttons and cell buttons
// are no widgets: they are painted, and clicks are matched to the same computed rectangles.
class TZellDelegat : public QStyledItemDelegate {
public:
    TZellDelegat(TBandedTableView::TIntern& d, QObject* parent) : QStyledItemDelegate(parent), D(d) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool eventFilter(QObject* editor, QEvent* event) override;
    // The button rectangles of a cell in the order of the column's Buttons. Painting, hit testing
    // and the editor's placement all use them, which keeps what is seen and what is clicked the
    // same.
    std::vector<QRect> Knoepfe(const QRect& zelle, int spalte) const;
    // The cell must be passed without the strip of its buttons, as paint and editorEvent both do.
    std::vector<QRect> Optionen(const QRect& zelle, int spalte) const;
    TBandedTableView::TIntern& D;
};

// The captions of the bands, above the column captions.
class TBandKopf : public QWidget {
public:
    TBandKopf(TBandedTableView::TIntern& d, QWidget* parent) : QWidget(parent), D(d) {}
    QSize sizeHint() const override { return {100, fontMetrics().height() + 8}; }
    void paintEvent(QPaintEvent*) override;
    TBandedTableView::TIntern& D;
};

// The footer with the columns' sums.
class TFusszeile : public QWidget {
public:
    TFusszeile(TBandedTableView::TIntern& d, QWidget* parent) : QWidget(parent), D(d) {}
    QSize sizeHint() const override { return {100, fontMetrics().height() + 8}; }
    void paintEvent(QPaintEvent*) override;
    TBandedTableView::TIntern& D;
};

// Shares the width out again when the viewport changes its size.
class TBreitenWaechter : public QObject {
public:
    TBreitenWaechter(TBandedTableView::TIntern& d, QObject* parent) : QObject(parent), D(d) {}
    // Installed on the table's viewport, since the columns share out the viewport's width and not
    // that of the whole table.
    bool eventFilter(QObject* o, QEvent* e) override;
    TBandedTableView::TIntern& D;
};

// The whole state of a grid. It lives as long as the grid, while the widgets come and go, so code
// that touches a widget tests its pointer first and the data can be used without any.
struct TBandedTableView::TIntern {
    explicit TIntern(TBandedTableView& v) : V(v), Modell(*this), Sortierung(*this) { Sortierung.setSourceModel(&Modell); }
    TBandedTableView& V;
    std::vector<std::string> Baender;
    // Parallel to Baender: AddBand lengthens both together.
    std::vector<bool> BandSichtbar;
    std::vector<TGridColumn> Spalten;
    // One row per record with one entry per column; AddColumn and InsertRecord keep that width. An
    // invalid QVariant is an empty cell, which is distinct from 0, from unchecked and from the
    // first item of a list.
    std::vector<std::vector<QVariant>> Daten;
    // Declared after the vectors it reads and before the proxy that reads it. Members are
    // destroyed in reverse order, so the proxy goes first, then the model, then the data.
    TGridModell Modell;
    TGridSortierung Sortierung;
    // QPointer turns null by itself when Qt deletes the widget, for example together with its
    // parent.
    QPointer<QWidget> Rahmen;
    QPointer<QTableView> Tabelle;
    QPointer<TBandKopf> Kopf;
    QPointer<TFusszeile> Fuss;
    // Depth of nested BeginUpdate calls; while it is above zero, Auffrischen does nothing.
    int Aktualisierung = 0;
    bool FussSichtbar = true, AutoBreite = false, AutoHoehe = false, Mehrfach = false;
    int Indikator = 20;
    // Tell whether a colour was ever set. CreateControl applies one that was set before the table
    // existed.
    bool HatKopfFarbe = false, HatAuswahlFarbe = false;
    TColor KopfFarbe, AuswahlFarbe;
    char Dezimal = ',';
    // -1 stands for no sorting: the rows then follow the records' order.
    int SortSpalte = -1;
    bool Absteigend = false;
    bool Fuellen = false; // the program changes the selection

    // r is a record number, not a display row. The accessors rely on this test, so an address
    // outside the data reads as empty and writes nothing.
    bool Gibt(int r, int c) const
    {
        return r >= 0 && c >= 0 && r < static_cast<int>(Daten.size()) && c < static_cast<int>(Spalten.size());
    }
    QVariant Wert(int r, int c) const { return Gibt(r, c) ? Daten[r][c] : QVariant(); }
    QString Anzeige(int r, int c) const;
    QVariant Sortierwert(int r, int c) const;
    // Turns an index of the proxy into its record number. An invalid index gives -1, which Gibt
    // then refuses.
    int Quelle(const QModelIndex& i) const { return Sortierung.mapToSource(i).row(); }
    // A column shows when it and its band are both visible. A band number that is negative or
    // beyond the bands added counts as visible, so columns without a band depend on their own flag
    // alone. The column number itself is not tested.
    bool SpalteZeigt(int c) const
    {
        const TGridColumn& s = Spalten[c];
        return s.Visible && (s.Band < 0 || s.Band >= static_cast<int>(BandSichtbar.size()) || BandSichtbar[s.Band]);
    }
    // Stores a value without regard to the column's kind or to ReadOnly, which callers have to
    // settle beforehand. It calls no handler, so values set by the program raise no change events.
    void Setzen(int r, int c, QVariant v)
    {
        if (!Gibt(r, c)) return;
        Daten[r][c] = std::move(v);
        const QModelIndex i = Modell.index(r, c);
        // Sent with the model's own index; the proxy translates it into the display row for the
        // view.
        emit Modell.dataChanged(i, i);
        Auffrischen();
    }
    void Auffrischen();
    // The row indicator marks the focused row.
    void IndikatorZeigen()
    {
        // All rows are announced, because the row that had the mark before is not known here.
        // Without rows the range would run from 0 to -1, hence the test.
        if (const int n = Sortierung.rowCount(); n > 0) emit Sortierung.headerDataChanged(Qt::Vertical, 0, n - 1);
    }
    void BreitenVerteilen();
    void SpaltenZeigen();
    // The narrowest a column is shown: its title, its radio buttons' labels and its buttons whole.
    int MindestBreite(int c) const;
    // Every column's least width, the band captions whole over their columns.
    std::vector<int> MindestBreiten() const;
    double FussWert(int c) const;
    QString FussText(int c) const;
    // The rectangle of a column in a strip as wide as the grid (band header, footer).
    QRect SpaltenStreifen(int c, int hoehe) const;
};

// The text a cell shows, used for painting, for merging equal cells and by GetDisplayText.
QString TBandedTableView::TIntern::Anzeige(int r, int c) const
{
    if (!Gibt(r, c)) return {};
    const TGridColumn& s = Spalten[c];
    const QVariant& v = Daten[r][c];
    if (!v.isValid()) return {};
    switch (s.Kind) {
    // The box is painted by the delegate, so the cell has no text. For the same reason check cells
    // never merge.
    case TColumnKind::Check: return {};
    case TColumnKind::Date: return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    // The cell stores the item's number. A number outside the list shows as blank.
    case TColumnKind::DropDown:
    case TColumnKind::RadioGroup: {
        const int i = v.toInt();
        return i >= 0 && i < static_cast<int>(s.Items.size()) ? FromCp1252(s.Items[i]) : QString();
    }
    case TColumnKind::Number:
    case TColumnKind::Spin: return FromCp1252(GridZahlText(v.toDouble(), s.DisplayFormat, Dezimal));
    default: return v.toString();
    }
}

// The value by which a cell is ordered, typed so that numbers and dates do not sort as text: 9
// comes before 10. Lists sort by the item's position and not by its caption.
QVariant TBandedTableView::TIntern::Sortierwert(int r, int c) const
{
    // Wert returns a temporary; binding it to a const reference keeps it alive to the end of the
    // function.
    const QVariant& v = Wert(r, c);
    // An address outside the data ends here too, so Spalten[c] below is reached with a valid
    // column.
    if (!v.isValid()) return {};
    switch (Spalten[c].Kind) {
    case TColumnKind::Date: return v.toDate();
    case TColumnKind::Number:
    case TColumnKind::Spin: return v.toDouble();
    case TColumnKind::Check: return v.toBool() ? 1 : 0;
    case TColumnKind::DropDown:
    case TColumnKind::RadioGroup: return v.toInt();
    case TColumnKind::MaskedNumber:
        // A masked text that reads as a number sorts as one, any other as text. lessThan therefore
        // has to cope with a number meeting a string.
        if (const auto z = GridZahlLesen(ToCp1252(v.toString()))) return *z;
        return v.toString();
    default: return v.toString();
    }
}

// Goes over all records, whatever the sorting. Cells holding 4, nothing and 8 give a sum of 12, an
// average of 6 and a count of 2.
double TBandedTableView::TIntern::FussWert(int c) const
{
    if (c < 0 || c >= static_cast<int>(Spalten.size())) return 0;
    double summe = 0, kleinst = 0, groesst = 0;
    int n = 0;
    for (int r = 0; r < static_cast<int>(Daten.size()); ++r) {
        // Empty cells do not take part, so they neither lower an average nor become the minimum.
        if (!Daten[r][c].isValid()) continue;
        double x = 0;
        const TColumnKind k = Spalten[c].Kind;
        if (GridIstZahl(k)) x = Daten[r][c].toDouble();
        else if (k == TColumnKind::Check) x = Daten[r][c].toBool() ? 1 : 0;
        else if (const auto z = GridZahlLesen(ToCp1252(Daten[r][c].toString()))) x = *z;
        else continue;
        summe += x;
        // The first value taken seeds both extremes. Starting from 0 would give a minimum of 0 for
        // the values 3 and 5.
        kleinst = n == 0 ? x : std::min(kleinst, x);
        groesst = n == 0 ? x : std::max(groesst, x);
        ++n;
    }
    switch (Spalten[c].Footer) {
    case TFooterKind::Sum: return summe;
    // Without a value the average is 0, which avoids the division by zero.
    case TFooterKind::Average: return n ? summe / n : 0;
    case TFooterKind::Count: return n;
    case TFooterKind::Minimum: return kleinst;
    case TFooterKind::Maximum: return groesst;
    default: return 0;
    }
}

// The footer's own format goes first, the column's display format stands in for an empty one. An
// empty result tells the footer to draw no text for the column.
QString TBandedTableView::TIntern::FussText(int c) const
{
    if (c < 0 || c >= static_cast<int>(Spalten.size()) || Spalten[c].Footer == TFooterKind::None) return {};
    const TGridColumn& s = Spalten[c];
    return FromCp1252(GridZahlText(FussWert(c), s.FooterFormat.empty() ? s.DisplayFormat : s.FooterFormat, Dezimal));
}

// Translates a column's place in the table into the strips above and below it. The viewport starts
// behind the row indicator, and the section position already allows for scrolling: with the
// viewport at 20 and a column at 100 scrolled by 30, x is 20 + 70 = 90.
QRect TBandedTableView::TIntern::SpaltenStreifen(int c, int hoehe) const
{
    if (!Tabelle) return {};
    const int x0 = Tabelle->viewport()->geometry().x();
    const int x = x0 + Tabelle->horizontalHeader()->sectionViewportPosition(c);
    return QRect(x, 0, Tabelle->columnWidth(c), hoehe);
}

// Brings the widgets in line with the column settings: visibility, widths, titles, the footer, and
// last the sharing of the width, which needs to know the columns shown.
void TBandedTableView::TIntern::SpaltenZeigen()
{
    if (!Tabelle) return;
    const std::vector<int> mindest = MindestBreiten();
    for (int c = 0; c < static_cast<int>(Spalten.size()); ++c) {
        Tabelle->setColumnHidden(c, !SpalteZeigt(c));
        // With automatic width BreitenVerteilen sets the widths instead; setting them here as well
        // would make the columns jump.
        if (!AutoBreite) Tabelle->setColumnWidth(c, std::max(Spalten[c].Width, mindest[c]));
    }
    // A grid without columns yet has no heads to tell of.
    if (!Spalten.empty()) emit Modell.headerDataChanged(Qt::Horizontal, 0, static_cast<int>(Spalten.size()) - 1);
    // The footer shows while a column shown has something to sum.
    bool fuss = false;
    for (int c = 0; c < static_cast<int>(Spalten.size()); ++c) fuss = fuss || (SpalteZeigt(c) && Spalten[c].Footer != TFooterKind::None);
    // Needs both the program's wish and a visible column with a footer kind, so hiding the last
    // summed column hides the strip too.
    if (Fuss) Fuss->setVisible(FussSichtbar && fuss);
    BreitenVerteilen();
}

int TBandedTableView::TIntern::MindestBreite(int c) const
{
    if (!Tabelle) return 0;
    const TGridColumn& s = Spalten[c];
    // The header's own measure: the title, its margins and the sort mark's room.
    int b = Tabelle->horizontalHeader()->sectionSizeHint(c);
    const QFontMetrics fm(Tabelle->font());
    if (s.Kind == TColumnKind::RadioGroup && !s.Items.empty()) {
        const QStyle* stil = Tabelle->style();
        // The room beside a radio button's label, taken from the style because the style also
        // draws it.
        const int knopf = stil->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) + stil->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
        int feld = 0;
        for (const std::string& t : s.Items) feld = std::max(feld, knopf + fm.horizontalAdvance(FromCp1252(t)) + GridOptionRand);
        // The options share the cell evenly, so each takes the widest one's room.
        b = std::max(b, feld * static_cast<int>(s.Items.size()));
    }
    // Button captions are measured in the application's font, as Knoepfe does, and not in the
    // table's.
    const QFontMetrics knopfSchrift(QApplication::font());
    int knoepfe = 0;
    for (const std::string& t : s.Buttons) knoepfe += std::max(GridKnopfMinimum, knopfSchrift.horizontalAdvance(FromCp1252(t)) + GridKnopfRand);
    // The content keeps its room beside the buttons: a radio group everything it needs, any other
    // cell four average characters. Buttons of 30 pixels with characters of 7 ask for 30 + 28 =
    // 58.
    if (knoepfe > 0) b = std::max(b, knoepfe + (s.Kind == TColumnKind::RadioGroup ? b : fm.averageCharWidth() * 4));
    return b;
}

std::vector<int> TBandedTableView::TIntern::MindestBreiten() const
{
    // Hidden columns stay at 0 and so add nothing to their band's width.
    std::vector<int> m(Spalten.size(), 0);
    if (!Tabelle) return m;
    for (int c = 0; c < static_cast<int>(Spalten.size()); ++c)
        if (SpalteZeigt(c)) m[c] = MindestBreite(c);
    // A band's caption stands whole over its columns shown: the last of them takes what is missing.
    const QFontMetrics fm(Kopf ? Kopf->font() : Tabelle->font());
    // A caption needing 128 pixels over columns of 50 and 60 lacks 18, so the second becomes 78. A
    // band without a visible column is passed over, as letzte stays -1.
    for (int band = 0; band < static_cast<int>(Baender.size()); ++band) {
        int summe = 0, letzte = -1;
        for (int c = 0; c < static_cast<int>(Spalten.size()); ++c)
            if (Spalten[c].Band == band && SpalteZeigt(c)) summe += m[c], letzte = c;
        const int noetig = fm.horizontalAdvance(FromCp1252(Baender[band])) + GridBandRand;
        if (letzte >= 0 && summe < noetig) m[letzte] += noetig - summe;
    }
    return m;
}

// Has an effect just with automatic width. It runs after changes to columns or captions and
// whenever the viewport is resized.
void TBandedTableView::TIntern::BreitenVerteilen()
{
    if (!Tabelle || !AutoBreite) return;
    const int gesamt = Tabelle->viewport()->width();
    // Before the table is laid out there may be no width to share; the viewport's resize event
    // calls again.
    if (gesamt <= 0) return;
    const std::vector<int> mindest = MindestBreiten();
    // The columns share the width by their weights; one whose share would cut its title keeps
    // its least width, and the others share the rest. When the columns' own widths do not fit
    // (each at least its least width), each keeps that and the grid scrolls.
    int eigene = 0;
    for (int c = 0; c < static_cast<int>(Spalten.size()); ++c)
        if (SpalteZeigt(c)) eigene += std::max(Spalten[c].Width, mindest[c]);
    if (eigene > gesamt) {
        for (int c = 0; c < static_cast<int>(Spalten.size()); ++c)
            if (SpalteZeigt(c)) Tabelle->setColumnWidth(c, std::max(Spalten[c].Width, mindest[c]));
        Tabelle->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        return;
    }
    // Marks the columns held at their least width, for which their weight no longer counts.
    std::vector<bool> fest(Spalten.size(), false);
    int frei = gesamt, summe = 0;
    // Holding a column leaves less for the others, which may push another below its least width,
    // so the shares are worked out again until none is added. Weights 10 and 90 with least widths
    // 40 and 50 in 200 pixels: the first share is 20, so it is held at 40, and the second gets the
    // remaining 160. A further pass needs a newly held column, so the loop ends.
    for (bool weiter = true; weiter;) {
        weiter = false;
        // Both totals start afresh in a pass, since columns held in the one before now take from
        // frei instead of adding to summe.
        frei = gesamt, summe = 0;
        for (int c = 0; c < static_cast<int>(Spalten.size()); ++c) {
            if (!SpalteZeigt(c)) continue;
            if (fest[c]) frei -= mindest[c];
            else summe += std::max(1, Spalten[c].Width);
        }
        // With all columns held there is no weight left, and the division below would be by zero.
        if (summe <= 0 || frei <= 0) break;
        for (int c = 0; c < static_cast<int>(Spalten.size()); ++c)
            if (SpalteZeigt(c) && !fest[c] && std::max(1, Spalten[c].Width) * frei / summe < mindest[c]) fest[c] = weiter = true;
    }
    int vergeben = 0, letzte = -1;
    for (int c = 0; c < static_cast<int>(Spalten.size()); ++c) {
        if (!SpalteZeigt(c)) continue;
        // The division rounds down: three equal columns in 100 pixels get 33 each, and the one
        // pixel over goes to the last of them below.
        const int b = fest[c] || summe <= 0 || frei <= 0 ? mindest[c] : std::max(mindest[c], std::max(1, Spalten[c].Width) * frei / summe);
        Tabelle->setColumnWidth(c, b);
        vergeben += b;
        // Stays -1 when all columns are held; then no column is stretched.
        if (!fest[c]) letzte = c;
    }
    // The last column that is not at its least width takes what rounding left over, so the columns end with the grid.
    if (letzte >= 0 && vergeben < gesamt) Tabelle->setColumnWidth(letzte, Tabelle->columnWidth(letzte) + gesamt - vergeben);
    // The bar is switched off when the columns fit, because the sharing already fills the
    // viewport.
    Tabelle->setHorizontalScrollBarPolicy(vergeben > gesamt ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

// Recomputes what depends on several cells or on the order of the rows: merged cells, row heights,
// the row mark and both strips.
void TBandedTableView::TIntern::Auffrischen()
{
    // Within BeginUpdate the work is put off; the outermost EndUpdate makes up for it once.
    if (Aktualisierung > 0 || !Tabelle) return;
    // Spans belong to display rows and go stale with a sort, an insertion or an edit, so they are
    // built anew from none.
    Tabelle->clearSpans();
    const int zeilen = Sortierung.rowCount();
    for (int c = 0; c < static_cast<int>(Spalten.size()); ++c) {
        if (!Spalten[c].Merge || !SpalteZeigt(c)) continue;
        int anfang = 0;
        // Runs one step past the last row so that the final run is closed as well. For A, A, B the
        // step z = 2 merges rows 0 and 1, and z = 3 ends the single B without a span.
        for (int z = 1; z <= zeilen; ++z) {
            const QString erster = Anzeige(Quelle(Sortierung.index(anfang, c)), c);
            // Empty cells never merge. The test on zeilen comes first, because there is no row z
            // in the extra step.
            const bool gleich = z < zeilen && !erster.isEmpty() && Anzeige(Quelle(Sortierung.index(z, c)), c) == erster;
            if (gleich) continue;
            if (z - anfang > 1) Tabelle->setSpan(anfang, c, z - anfang, 1);
            anfang = z;
        }
    }
    if (AutoHoehe) Tabelle->resizeRowsToContents();
    IndikatorZeigen();
    if (Kopf) Kopf->update();
    if (Fuss) Fuss->update();
}

// The model is a flat table: a valid parent is a cell, and cells have no children. The same goes
// for the columns below.
int TGridModell::rowCount(const QModelIndex& p) const { return p.isValid() ? 0 : static_cast<int>(D.Daten.size()); }

int TGridModell::columnCount(const QModelIndex& p) const { return p.isValid() ? 0 : static_cast<int>(D.Spalten.size()); }

QVariant TGridModell::data(const QModelIndex& i, int role) const
{
    const int r = i.row(), c = i.column();
    if (!D.Gibt(r, c)) return {};
    const TGridColumn& s = D.Spalten[c];
    switch (role) {
    case Qt::DisplayRole: return D.Anzeige(r, c);
    // The stored value itself, not the formatted text.
    case Qt::EditRole: return D.Daten[r][c];
    case Qt::BackgroundRole: return s.HasColor ? QVariant(QBrush(GridFarbe(s.Color))) : QVariant();
    case Qt::TextAlignmentRole: {
        const Qt::Alignment waag = s.Alignment == TCellAlignment::Center ? Qt::AlignHCenter
                                   : s.Alignment == TCellAlignment::Right ? Qt::AlignRight
                                                                           : Qt::AlignLeft;
        return QVariant::fromValue(waag | Qt::AlignVCenter);
    }
    case Qt::UserRole: return D.Sortierwert(r, c);
    default: return {};
    }
}

QVariant TGridModell::headerData(int section, Qt::Orientation o, int role) const
{
    if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < static_cast<int>(D.Spalten.size()))
        return FromCp1252(D.Spalten[section].Caption);
    // The base class would number the rows here; the mark of the focused row comes from the
    // proxy's header.
    if (o == Qt::Vertical && role == Qt::DisplayRole) return QString();
    return QAbstractTableModel::headerData(section, o, role);
}

// Without the editable flag the view opens no editor, so this decides whether createEditor is
// reached at all.
Qt::ItemFlags TGridModell::flags(const QModelIndex& i) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!D.Gibt(i.row(), i.column())) return f;
    const TGridColumn& s = D.Spalten[i.column()];
    // Check boxes and radio groups take their clicks in the cell; a read-only memo still drops down.
    if (s.Kind == TColumnKind::Check || s.Kind == TColumnKind::RadioGroup) return f;
    if (!s.ReadOnly || s.Kind == TColumnKind::Memo) f |= Qt::ItemIsEditable;
    return f;
}

bool TGridSortierung::lessThan(const QModelIndex& a, const QModelIndex& b) const
{
    // The proxy passes indices of the source model here, so row() is already the record number and
    // must not go through Quelle.
    const QVariant x = D.Sortierwert(a.row(), a.column()), y = D.Sortierwert(b.row(), b.column());
    // Empty cells come first; equal cells keep the records' order.
    if (!x.isValid() || !y.isValid()) return !x.isValid() && y.isValid();
    // One string is enough to compare both as text, ignoring case. That covers masked cells of
    // which one reads as a number and the other does not.
    if (x.typeId() == QMetaType::QString || y.typeId() == QMetaType::QString)
        return x.toString().compare(y.toString(), Qt::CaseInsensitive) < 0;
    return QVariant::compare(x, y) == QPartialOrdering::Less;
}

QVariant TGridSortierung::headerData(int section, Qt::Orientation o, int role) const
{
    if (o == Qt::Vertical && role == Qt::DisplayRole) {
        // section and the current index are both display rows, so they compare directly. The table
        // is tested first, since the proxy exists before it and stays on after it.
        const bool aktuell = D.Tabelle && D.Tabelle->selectionModel() && D.Tabelle->currentIndex().row() == section;
        return aktuell ? QStringLiteral("\u25B8") : QString();
    }
    return QSortFilterProxyModel::headerData(section, o, role);
}

// Lays the buttons out from the cell's right edge leftwards. In a cell from 0 to 200 with buttons
// of 30 and 40, the second starts at 160 and the first at 130.
std::vector<QRect> TZellDelegat::Knoepfe(const QRect& zelle, int spalte) const
{
    std::vector<QRect> k;
    const auto& texte = D.Spalten[spalte].Buttons;
    const QFontMetrics fm(QApplication::font());
    // QRect::right() is the last pixel inside, so the edge lies one further.
    int rechts = zelle.right() + 1;
    for (size_t i = texte.size(); i-- > 0;) {
        const int b = std::max(GridKnopfMinimum, fm.horizontalAdvance(FromCp1252(texte[i])) + GridKnopfRand);
        // The loop runs from the last button to the first; inserting in front restores the order
        // of Buttons, on which the index passed to ClickButton depends.
        k.insert(k.begin(), QRect(rechts - b, zelle.top(), b, zelle.height()));
        rechts -= b;
    }
    return k;
}

// Divides the cell evenly. The pixels left by the division belong to no option: 100 pixels for
// three options make fields of 33, ending at 99.
std::vector<QRect> TZellDelegat::Optionen(const QRect& zelle, int spalte) const
{
    std::vector<QRect> o;
    const auto& items = D.Spalten[spalte].Items;
    // Returns before the division by the number of items.
    if (items.empty()) return o;
    const int b = zelle.width() / static_cast<int>(items.size());
    for (size_t i = 0; i < items.size(); ++i)
        o.emplace_back(zelle.left() + static_cast<int>(i) * b, zelle.top(), b, zelle.height());
    return o;
}

namespace {

// A number cell takes a sign, digits and one decimal mark (points grouping thousands before a
// comma); any other key is refused with a word, never dropped silently ("1e9" is no "19").
class TZahlPruefer : public QRegularExpressionValidator
{
public:
    explicit TZahlPruefer(QObject* parent)
        : QRegularExpressionValidator(
              QRegularExpression(QStringLiteral("[+-]?[0-9.]*(,[0-9]*)?|[+-]?[0-9]*(\\.[0-9]*)?")), parent)
    {
    }
    State validate(QString& input, int& pos) const override
    {
        const State s = QRegularExpressionValidator::validate(input, pos);
        auto* e = qobject_cast<QWidget*>(parent());
        // The message appears just while the field has the focus, so a text set by the program is
        // judged without one.
        if (s == Invalid && e && e->hasFocus())
            EingabeAbgelehntMelden("In dieses Feld geh\xF6rt eine Zahl: Vorzeichen (optional), Ziffern, "
                                   "Komma (optional) und Nachkommaziffern.");
        return s;
    }
};

// A text cell takes only what the record's Windows-1252 holds; anything else is refused with the message.
class TCp1252Pruefer : public QValidator
{
public:
    using QValidator::QValidator;
    // Knows no intermediate state: a text either fits the code page whole or is refused.
    State validate(QString& input, int&) const override
    {
        if (InCp1252(input)) return Acceptable;
        NichtInCp1252Melden();
        return Invalid;
    }
};

} // namespace

// Makes the editor for a column's kind; setEditorData fills it afterwards, except the memo's
// pop-up, which is filled here. Check and radio cells do not come here for an edit, as their flags
// lack the editable bit.
QWidget* TZellDelegat::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int c = index.column(), r = D.Quelle(index);
    // Returning null makes the view open no editor.
    if (!D.Gibt(r, c)) return nullptr;
    const TGridColumn& s = D.Spalten[c];
    switch (s.Kind) {
    case TColumnKind::Date: {
        // Typed as a German desktop takes a date; the check on taking it refuses a text that is none.
        auto* e = new QLineEdit(parent);
        e->setMaxLength(12);
        return e;
    }
    case TColumnKind::Spin: {
        auto* e = new QDoubleSpinBox(parent);
        e->setDecimals(s.Decimals);
        // Limits count when the maximum lies above the minimum. Equal values, such as two zeros,
        // mean no limit, and UserEdit goes by the same rule.
        if (s.Maximum > s.Minimum) e->setRange(s.Minimum, s.Maximum);
        else e->setRange(-1e12, 1e12);
        e->setSingleStep(s.Increment);
        e->setLocale(QLocale(D.Dezimal == ',' ? QLocale::German : QLocale::C));
        return e;
    }
    case TColumnKind::DropDown: {
        auto* e = new QComboBox(parent);
        for (const std::string& t : s.Items) e->addItem(FromCp1252(t));
        return e;
    }
    case TColumnKind::Memo: {
        // The cell shows the first line; the text is edited in a pop-up under the cell.
        auto* zeile = new QLineEdit(parent);
        zeile->setReadOnly(true);
        // A window of its own, because it is larger than the cell and must not be clipped by the
        // table. Being a child of the line edit, it is deleted with the editor.
        auto* auf = new QFrame(zeile, Qt::Popup);
        auf->setFrameShape(QFrame::Box);
        auto* layout = new QVBoxLayout(auf);
        layout->setContentsMargins(1, 1, 1, 1);
        auto* memo = new QPlainTextEdit(auf);
        memo->setObjectName(QStringLiteral("memo"));
        memo->setReadOnly(s.ReadOnly);
        memo->setLineWrapMode(s.MemoHorizontalScroll ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        layout->addWidget(memo);
        auf->resize(s.MemoWidth, s.MemoHeight);
        // As a top-level window it is placed in screen coordinates, right under the cell.
        auf->move(parent->mapToGlobal(option.rect.bottomLeft()));
        // Filled before textChanged is connected, so opening the memo does not count as a change
        // by the user.
        memo->setPlainText(D.Wert(r, c).toString());
        // Typing goes on behind the text the cell holds, as in a text cell.
        memo->moveCursor(QTextCursor::End);
        const int maxLaenge = s.MaxLength;
        // Each accepted change goes straight into the grid, which is why setModelData has nothing
        // to do for a memo. With the line edit as context the connection ends together with the
        // editor.
        QObject::connect(memo, &QPlainTextEdit::textChanged, zeile, [this, memo, r, c, maxLaenge] {
            QString t = memo->toPlainText();
            // A character the record's Windows-1252 cannot hold is refused: the text before comes back.
            if (!InCp1252(t)) {
                // Without the blocker, putting the text back would raise textChanged again from
                // inside its own handler.
                const QSignalBlocker halt(memo);
                // The stored value is the text before this keystroke, since each accepted one has
                // been stored.
                memo->setPlainText(D.Wert(r, c).toString());
                memo->moveCursor(QTextCursor::End);
                NichtInCp1252Melden();
                return;
            }
            // Cuts what a paste brings in beyond the limit and then goes on to store the rest. A
            // limit of 0 means none.
            if (maxLaenge > 0 && t.size() > maxLaenge) {
                t.truncate(maxLaenge);
                const QSignalBlocker halt(memo);
                memo->setPlainText(t);
                memo->moveCursor(QTextCursor::End);
            }
            D.V.UserMemoChange(r, c, ToCp1252(t));
        });
        // The signal closeEditor is not const, while createEditor has to be.
        auto* delegat = const_cast<TZellDelegat*>(this);
        // The pop-up closed (a click outside, Esc): the cell's edit ends.
        struct TSchliessen : QObject {
            TSchliessen(QObject* p, std::function<void()> f) : QObject(p), F(std::move(f)) {}
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Hide) F();
                return false;
            }
            std::function<void()> F;
        };
        auf->installEventFilter(new TSchliessen(auf, [delegat, zeile] {
            // Queued, because closing the editor deletes the pop-up, which is still handling its
            // own Hide event at this point. By the time the call runs the editor may have gone
            // another way, hence the QPointer.
            QMetaObject::invokeMethod(delegat, [delegat, z = QPointer<QLineEdit>(zeile)] {
                if (z) emit delegat->closeEditor(z);
            }, Qt::QueuedConnection);
        }));
        // Return ends the entry as in every other cell (the text is taken while typed); Shift+Return
        // or Ctrl+Return starts a new line.
        struct TEingabeEnde : QObject {
            TEingabeEnde(QObject* p, QWidget* a) : QObject(p), Auf(a) {}
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() != QEvent::KeyPress) return false;
                auto* k = static_cast<QKeyEvent*>(e);
                if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) ||
                    (k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)))
                    return false;
                // Hiding is enough: the filter on the pop-up sees the Hide event and closes the
                // cell's editor.
                if (Auf) Auf->hide();
                return true;
            }
            QPointer<QWidget> Auf;
        };
        memo->installEventFilter(new TEingabeEnde(memo, auf));
        // Waits for the event loop, because the view places the line edit and gives it the focus
        // after this function returns. Shown at once, the pop-up would lose the focus to it.
        QMetaObject::invokeMethod(zeile, [auf, memo] {
            auf->show();
            memo->setFocus();
        }, Qt::QueuedConnection);
        return zeile;
    }
    case TColumnKind::MaskedNumber:
    case TColumnKind::Number:
    case TColumnKind::Text:
    default: {
        auto* e = new QLineEdit(parent);
        if (s.MaxLength > 0) e->setMaxLength(s.MaxLength);
        // A field has one validator: the mask, the number check, or otherwise the check of the
        // code page. The first two come first, so the last one fills in just where none is set.
        if (s.Kind == TColumnKind::MaskedNumber && !s.EditMask.empty())
            e->setValidator(new QRegularExpressionValidator(QRegularExpression(GridMaskeAlsMuster(s.EditMask)), e));
        if (s.Kind == TColumnKind::Number) e->setValidator(new TZahlPruefer(e));
        if (!e->validator()) e->setValidator(new TCp1252Pruefer(e));
        return e;
    }
    }
}

bool TZellDelegat::eventFilter(QObject* editor, QEvent* event)
{
    // The window losing the focus to another (a message box over the cell for a character
    // refused, another program) leaves the cell's edit open with its text and caret, as the
    // desktop's edits stay: the next key goes on in it instead of starting the cell afresh.
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason)
        return false;
    // Everything else goes to the base class, which closes the editor on Return, Tab, Esc or an
    // ordinary loss of focus.
    return QStyledItemDelegate::eventFilter(editor, event);
}

// A number cell's edit opens on the stored value with the digits it needs (at least the
// column's decimals) and without thousands marks, not on the rounded figure the cell shows.
QString ZahlFuerEditor(const TBandedTableView::TIntern& d, int r, int c)
{
    const QVariant v = d.Wert(r, c);
    bool zahl = false;
    const double w = v.toDouble(&zahl);
    // A value that is no number falls back to the text shown. Under a decimal comma its points are
    // thousands marks and are taken out; an empty cell gives an empty text.
    if (!v.isValid() || !zahl) return d.Anzeige(r, c).remove(d.Dezimal == ',' ? QLatin1Char('.') : QLatin1Char('\x01'));
    return FromCp1252(zahltext::Feldtext(w, d.Spalten[c].Decimals, d.Dezimal, 0));
}

// Tries the editor's class in turn, so a kind without a special case gets the text it shows. An
// empty list cell selects nothing, and a memo's line edit shows the first line alone.
void TZellDelegat::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const int c = index.column(), r = D.Quelle(index);
    if (!D.Gibt(r, c)) return;
    const QVariant v = D.Wert(r, c);
    if (D.Spalten[c].Kind == TColumnKind::Date) {
        if (auto* e = qobject_cast<QLineEdit*>(editor)) e->setText(v.isValid() ? v.toDate().toString(QStringLiteral("dd.MM.yyyy")) : QString());
    } else if (auto* e = qobject_cast<QDoubleSpinBox*>(editor)) e->setValue(v.toDouble());
    else if (auto* e = qobject_cast<QComboBox*>(editor)) e->setCurrentIndex(v.isValid() ? v.toInt() : -1);
    else if (auto* e = qobject_cast<QLineEdit*>(editor)) {
        if (D.Spalten[c].Kind == TColumnKind::Memo) e->setText(v.toString().section(QLatin1Char('\n'), 0, 0));
        else if (D.Spalten[c].Kind == TColumnKind::Number) e->setText(ZahlFuerEditor(D, r, c));
        else e->setText(D.Anzeige(r, c));
    }
}

// Hands the entry to the grid's User methods and leaves the model argument aside. This way the
// checks and handlers run as for any entry by the user.
void TZellDelegat::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    const int c = index.column(), r = D.Quelle(index);
    if (!D.Gibt(r, c)) return;
    const TGridColumn& s = D.Spalten[c];
    if (s.Kind == TColumnKind::Memo) return; // taken while typed
    if (s.Kind == TColumnKind::Date) {
        const QVariant v = D.Wert(r, c);
        const QString vorher = v.isValid() ? v.toDate().toString(QStringLiteral("dd.MM.yyyy")) : QString();
        auto* e = qobject_cast<QLineEdit*>(editor);
        // Leaving a date as it was is no edit: no check runs and no handler is called.
        if (!e || e->text().trimmed() == vorher) return;
        const QString getippt = e->text();
        // A refused entry that is blank is simply dropped, since there is no typed text to give
        // back.
        if (D.V.UserEdit(r, c, ToCp1252(getippt.trimmed())) || getippt.trimmed().isEmpty()) return;
        // A refused date stays in its cell's edit as typed, to be mended, as a text cell keeps its text.
        const QPersistentModelIndex zelle(index);
        QPointer<QTableView> tabelle = D.Tabelle.data();
        // Queued, because the view closes the present editor after this function returns and would
        // close a new one along with it.
        QMetaObject::invokeMethod(tabelle, [tabelle, zelle, getippt] {
            if (!tabelle || !zelle.isValid()) return;
            tabelle->setCurrentIndex(zelle);
            tabelle->edit(zelle);
            // The reopened editor has been filled with the stored date; the typed text replaces
            // it.
            if (auto* neu = qobject_cast<QLineEdit*>(tabelle->indexWidget(zelle))) neu->setText(getippt);
        }, Qt::QueuedConnection);
    } else if (auto* e = qobject_cast<QDoubleSpinBox*>(editor))
        D.V.UserEdit(r, c, zahltext::Format("%.*f", s.Decimals, e->value()));
    else if (auto* e = qobject_cast<QComboBox*>(editor)) {
        // An empty cell also gives 0 from toInt, so validity is asked separately. Otherwise
        // choosing the first item in an empty cell would pass for no change.
        if (e->currentIndex() != D.Wert(r, c).toInt() || !D.Wert(r, c).isValid()) D.V.UserSet(r, c, e->currentIndex());
    } else if (auto* e = qobject_cast<QLineEdit*>(editor)) {
        // A number left as the edit opened on it is the stored value: nothing to take.
        const QString offen = s.Kind == TColumnKind::Number ? ZahlFuerEditor(D, r, c) : D.Anzeige(r, c);
        // For a number the comparison uses the text the editor opened on. The figure in the cell
        // is rounded, so comparing with that would take an untouched cell for an edit.
        if (e->text() != offen) D.V.UserEdit(r, c, ToCp1252(e->text()));
    }
}

// The editor ends one pixel before the first button, so the buttons remain visible and clickable
// during an edit.
void TZellDelegat::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QRect z = option.rect;
    const auto k = Knoepfe(z, index.column());
    if (!k.empty()) z.setRight(k.front().left() - 1);
    editor->setGeometry(z);
}

void TZellDelegat::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int c = index.column(), r = D.Quelle(index);
    if (!D.Gibt(r, c)) return;
    const TGridColumn& s = D.Spalten[c];
    QStyleOptionViewItem o = option;
    // Fills in text, colour and alignment from the model; the option handed in is const, hence the
    // copy.
    initStyleOption(&o, index);
    const auto knoepfe = Knoepfe(o.rect, c);
    // The content gives way to the buttons, so a long text is shortened before them and not
    // painted over.
    if (!knoepfe.empty()) o.rect.setRight(knoepfe.front().left() - 1);
    QStyle* stil = o.widget ? o.widget->style() : QApplication::style();
    if (s.Kind == TColumnKind::Check || s.Kind == TColumnKind::RadioGroup) {
        // With the text removed, the style draws background and selection, and the box or the
        // options come on top.
        o.text.clear();
        stil->drawControl(QStyle::CE_ItemViewItem, &o, p, o.widget);
        QStyleOptionButton b;
        b.state = QStyle::State_Enabled;
        if (s.Kind == TColumnKind::Check) {
            const QSize g(stil->pixelMetric(QStyle::PM_IndicatorWidth), stil->pixelMetric(QStyle::PM_IndicatorHeight));
            b.rect = QRect(o.rect.center() - QPoint(g.width() / 2, g.height() / 2), g);
            b.state |= D.Wert(r, c).toBool() ? QStyle::State_On : QStyle::State_Off;
            stil->drawPrimitive(QStyle::PE_IndicatorCheckBox, &b, p, o.widget);
        } else {
            const auto felder = Optionen(o.rect, c);
            // -1 matches no option, so an empty cell shows them all unselected.
            const int gewaehlt = D.Wert(r, c).isValid() ? D.Wert(r, c).toInt() : -1;
            for (size_t i = 0; i < felder.size(); ++i) {
                b.rect = felder[i].adjusted(2, 0, 0, 0);
                b.text = FromCp1252(s.Items[i]);
                b.state = QStyle::State_Enabled | (static_cast<int>(i) == gewaehlt ? QStyle::State_On : QStyle::State_Off);
                stil->drawControl(QStyle::CE_RadioButton, &b, p, o.widget);
            }
        }
    } else
        stil->drawControl(QStyle::CE_ItemViewItem, &o, p, o.widget);
    for (size_t i = 0; i < knoepfe.size(); ++i) {
        QStyleOptionButton b;
        b.rect = knoepfe[i];
        b.text = FromCp1252(s.Buttons[i]);
        b.state = QStyle::State_Enabled | QStyle::State_Raised;
        stil->drawControl(QStyle::CE_PushButton, &b, p, o.widget);
    }
}

// Keeps a row between one line and MaxAutoRowLines lines, each with 6 pixels added. At a line
// spacing of 15 the lowest row is 21. With automatic height this bounds what resizeRowsToContents
// may choose.
QSize TZellDelegat::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize g = QStyledItemDelegate::sizeHint(option, index);
    const int zeile = option.fontMetrics.lineSpacing();
    g.setHeight(std::min(g.height(), zeile * TBandedTableView::MaxAutoRowLines + 6));
    g.setHeight(std::max(g.height(), zeile + 6));
    return g;
}

// Sees mouse and key events before the view acts on them. True means the event is used up, so the
// view does not start an edit with it.
bool TZellDelegat::editorEvent(QEvent* e, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                               const QModelIndex& index)
{
    const int c = index.column(), r = D.Quelle(index);
    if (!D.Gibt(r, c)) return false;
    const TGridColumn& s = D.Spalten[c];
    const bool maus = e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease ||
                      e->type() == QEvent::MouseButtonDblClick;
    if (maus) {
        const auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != Qt::LeftButton) return false;
        const QPoint p = m->position().toPoint();
        const auto knoepfe = Knoepfe(option.rect, c);
        for (size_t i = 0; i < knoepfe.size(); ++i)
            if (knoepfe[i].contains(p)) {
                // Acts on the release, but takes press and double click too, so that a click on a
                // button opens no editor.
                if (e->type() == QEvent::MouseButtonRelease) D.V.ClickButton(r, c, static_cast<int>(i));
                return true;
            }
        // Stands behind the buttons on purpose of order: buttons in a read-only column still work,
        // while its boxes and options do not react.
        if (s.ReadOnly) return false;
        if (s.Kind == TColumnKind::Check) {
            if (e->type() == QEvent::MouseButtonRelease) D.V.UserSet(r, c, D.Wert(r, c).toBool() ? 0 : 1);
            // The press is passed on so that the view can select the row; release and double click
            // end here.
            return e->type() != QEvent::MouseButtonPress;
        }
        if (s.Kind == TColumnKind::RadioGroup) {
            if (e->type() == QEvent::MouseButtonRelease) {
                QRect z = option.rect;
                // The same narrowing as in paint, so the fields tested are the fields drawn.
                if (!knoepfe.empty()) z.setRight(knoepfe.front().left() - 1);
                const auto felder = Optionen(z, c);
                for (size_t i = 0; i < felder.size(); ++i)
                    if (felder[i].contains(p) && D.Wert(r, c).toInt() != static_cast<int>(i)) D.V.UserSet(r, c, static_cast<int>(i));
            }
            return e->type() != QEvent::MouseButtonPress;
        }
    }
    if (e->type() == QEvent::KeyPress && !s.ReadOnly && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space &&
        s.Kind == TColumnKind::Check) {
        D.V.UserSet(r, c, D.Wert(r, c).toBool() ? 0 : 1);
        return true;
    }
    return QStyledItemDelegate::editorEvent(e, model, option, index);
}

void TBandKopf::paintEvent(QPaintEvent*)
{
    if (!D.Tabelle) return;
    QPainter p(this);
    const QColor grund = D.HatKopfFarbe ? GridFarbe(D.KopfFarbe) : palette().color(QPalette::Button);
    const QRect sicht(D.Tabelle->viewport()->geometry().x(), 0, D.Tabelle->viewport()->width(), height());
    // A column scrolled partly out to the left would otherwise paint over the strip above the row
    // indicator.
    p.setClipRect(sicht);
    const QHeaderView* kopf = D.Tabelle->horizontalHeader();
    // Neighbouring columns of one band, in the order shown, under one caption.
    int band = -2;
    QRect bereich;
    const auto zeichnen = [&] {
        // -2 is the start, before any column was gathered. -1 stands for columns without a band,
        // which get an empty box.
        if (band < -1 || bereich.isNull()) return;
        p.fillRect(bereich, grund);
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(bereich.adjusted(0, 0, -1, -1));
        p.setPen(palette().color(QPalette::ButtonText));
        if (band >= 0)
            p.drawText(bereich.adjusted(3, 0, -3, 0), Qt::AlignCenter,
                       fontMetrics().elidedText(FromCp1252(D.Baender[band]), Qt::ElideRight, bereich.width() - 6));
    };
    // Goes by visual position, since the captions must follow the order on the screen;
    // logicalIndex gives the column behind it.
    for (int v = 0; v < kopf->count(); ++v) {
        const int c = kopf->logicalIndex(v);
        if (c < 0 || kopf->isSectionHidden(c)) continue;
        const QRect r = D.SpaltenStreifen(c, height());
        // Joins a column to the run before it. Columns of one band that stand apart form two runs,
        // and the caption appears over both.
        if (D.Spalten[c].Band == band && !bereich.isNull()) {
            bereich = bereich.united(r);
            continue;
        }
        zeichnen();
        band = D.Spalten[c].Band;
        bereich = r;
    }
    // The loop draws a run when the next one begins, so the last is still open here.
    zeichnen();
}

void TFusszeile::paintEvent(QPaintEvent*)
{
    if (!D.Tabelle) return;
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    const QRect sicht(D.Tabelle->viewport()->geometry().x(), 0, D.Tabelle->viewport()->width(), height());
    p.setClipRect(sicht);
    const QHeaderView* kopf = D.Tabelle->horizontalHeader();
    for (int v = 0; v < kopf->count(); ++v) {
        const int c = kopf->logicalIndex(v);
        // Hidden columns are skipped, as in the band header, so both strips line up with the
        // table.
        if (c < 0 || kopf->isSectionHidden(c)) continue;
        const QRect r = D.SpaltenStreifen(c, height());
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        const QString t = D.FussText(c);
        if (t.isEmpty()) continue;
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(r.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignRight,
                   fontMetrics().elidedText(t, Qt::ElideRight, r.width() - 6));
    }
}

bool TBreitenWaechter::eventFilter(QObject*, QEvent* e)
{
    if (e->type() == QEvent::Resize) {
        // The column widths are settled first, because the strips take their places from them when
        // they repaint.
        D.BreitenVerteilen();
        if (D.Kopf) D.Kopf->update();
        if (D.Fuss) D.Fuss->update();
    }
    return false;
}

// --- TBandedTableView

TBandedTableView::TBandedTableView(TWindow* parent, int resourceId, TModule* module)
    : TControl(parent, resourceId, module), D(std::make_unique<TIntern>(*this))
{
    (void)Angemeldet;
}

TBandedTableView::TBandedTableView(TWindow* parent, int id, int x, int y, int w, int h, TModule* module)
    : TControl(parent, id, nullptr, x, y, w, h, module), D(std::make_unique<TIntern>(*this))
{
    Attr.Style |= WS_TABSTOP | WS_BORDER;
}

// Runs while D still exists: the widgets hold references into it and must let go before the member
// is destroyed.
TBandedTableView::~TBandedTableView() { ForgetWidgets(); }

// Builds band header, table and footer one above the other. Settings made earlier are read from D,
// so it makes no difference whether they came before or after creation.
QWidget* TBandedTableView::CreateControl(const TControlTemplate*, QWidget* parent)
{
    auto* rahmen = new QWidget(parent);
    auto* layout = new QVBoxLayout(rahmen);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* kopf = new TBandKopf(*D, rahmen);
    auto* tabelle = new QTableView(rahmen);
    auto* fuss = new TFusszeile(*D, rahmen);
    layout->addWidget(kopf);
    layout->addWidget(tabelle, 1);
    layout->addWidget(fuss);
    // The pointers are set before model and delegate, because the methods called below do nothing
    // while Tabelle is null.
    D->Rahmen = rahmen;
    D->Tabelle = tabelle;
    D->Kopf = kopf;
    D->Fuss = fuss;
    tabelle->setModel(&D->Sortierung);
    tabelle->setItemDelegate(new TZellDelegat(*D, tabelle));
    tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle->setSelectionMode(D->Mehrfach ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    tabelle->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                             QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    tabelle->setTextElideMode(Qt::ElideRight);
    tabelle->setWordWrap(D->AutoHoehe);
    tabelle->verticalHeader()->setFixedWidth(D->Indikator);
    tabelle->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    tabelle->verticalHeader()->setDefaultSectionSize(tabelle->fontMetrics().lineSpacing() + 8);
    tabelle->horizontalHeader()->setSectionsClickable(true);
    tabelle->horizontalHeader()->setHighlightSections(false);
    tabelle->horizontalHeader()->setTextElideMode(Qt::ElideRight);
    tabelle->horizontalHeader()->setSortIndicatorShown(D->SortSpalte >= 0);
    tabelle->setHorizontalScrollBarPolicy(D->AutoBreite ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    tabelle->viewport()->installEventFilter(new TBreitenWaechter(*D, tabelle));
    if (D->HatKopfFarbe) SetHeaderColor(D->KopfFarbe);
    if (D->HatAuswahlFarbe) SetSelectionColor(D->AuswahlFarbe);
    QHeaderView* h = tabelle->horizontalHeader();
    // Neither strip scrolls or resizes with the table by itself; they repaint whenever a column's
    // place or width changes.
    const auto neuZeichnen = [this] {
        if (D->Kopf) D->Kopf->update();
        if (D->Fuss) D->Fuss->update();
    };
    QObject::connect(h, &QHeaderView::sectionResized, Context(), neuZeichnen);
    QObject::connect(h, &QHeaderView::sectionMoved, Context(), neuZeichnen);
    QObject::connect(tabelle->horizontalScrollBar(), &QScrollBar::valueChanged, Context(), neuZeichnen);
    QObject::connect(h, &QHeaderView::sectionClicked, Context(), [this](int c) {
        if (!SortingAllowed || c < 0 || c >= GetColumnCount() || !D->Spalten[c].Sortable) return;
        // A click on the sorted column turns the direction round, a click on another starts
        // ascending.
        SortBy(c, D->SortSpalte == c ? !D->Absteigend : false);
    });
    QObject::connect(tabelle, &QTableView::doubleClicked, Context(), [this] {
        if (OnDblClick) OnDblClick(*this);
    });
    // setModel created this selection model, so the connection cannot be made any earlier.
    QObject::connect(tabelle->selectionModel(), &QItemSelectionModel::selectionChanged, Context(), [this] {
        // Fuellen is set while SelectRecord or ClearSelection runs, so the handler hears of the
        // user's selections and not of those.
        if (!D->Fuellen && OnSelectionChanged) OnSelectionChanged(*this);
    });
    QObject::connect(tabelle->selectionModel(), &QItemSelectionModel::currentRowChanged, Context(),
                     [this] { D->IndikatorZeigen(); });
    // Comes last, as it needs model, header and footer in place.
    D->SpaltenZeigen();
    D->Auffrischen();
    return rahmen;
}

void TBandedTableView::ForgetWidgets()
{
    // The widgets may outlive the grid until the event loop deletes them: they let go of the
    // model and show nothing more, so that nothing of theirs reaches the grid's state.
    if (D->Tabelle) {
        for (auto* w : D->Tabelle->findChildren<TBreitenWaechter*>()) D->Tabelle->viewport()->removeEventFilter(w);
        // The proxy is a member of the grid's state; the view must not keep pointing at it after
        // the grid is gone.
        D->Tabelle->setModel(nullptr);
    }
    if (D->Rahmen) D->Rahmen->hide();
    // With the pointers cleared, the remaining methods find no widgets and work on the data alone.
    D->Rahmen = nullptr;
    D->Tabelle = nullptr;
    D->Kopf = nullptr;
    D->Fuss = nullptr;
}

// Returns the number to pass to AddColumn as its band.
int TBandedTableView::AddBand(const std::string& caption)
{
    D->Baender.push_back(caption);
    D->BandSichtbar.push_back(true);
    if (D->Kopf) D->Kopf->update();
    return static_cast<int>(D->Baender.size()) - 1;
}

int TBandedTableView::GetBandCount() const { return static_cast<int>(D->Baender.size()); }

void TBandedTableView::SetBandVisible(int band, bool visible)
{
    if (band < 0 || band >= GetBandCount()) return;
    D->BandSichtbar[band] = visible;
    D->SpaltenZeigen();
    D->Auffrischen();
}

bool TBandedTableView::GetBandVisible(int band) const
{
    return band >= 0 && band < GetBandCount() && D->BandSichtbar[band];
}

// Returns the new column's number. The model is reset, so a selection made before is lost; columns
// belong before selections.
int TBandedTableView::AddColumn(int band, const std::string& name, const std::string& caption, TColumnKind kind)
{
    const int c = GetColumnCount();
    D->Modell.beginResetModel();
    TGridColumn s;
    s.Band = band;
    s.Name = name;
    s.Caption = caption;
    s.Kind = kind;
    D->Spalten.push_back(std::move(s));
    // Existing records get an empty cell for the new column, which keeps them as wide as Spalten.
    for (auto& zeile : D->Daten) zeile.emplace_back();
    D->Modell.endResetModel();
    D->SpaltenZeigen();
    return c;
}

int TBandedTableView::GetColumnCount() const { return static_cast<int>(D->Spalten.size()); }

// Throws std::out_of_range for a wrong number. Changes made through the reference reach the view
// with ColumnsChanged, and the reference itself may go stale with the next AddColumn, which can
// move the vector.
TGridColumn& TBandedTableView::Column(int column) { return D->Spalten.at(static_cast<size_t>(column)); }

const TGridColumn& TBandedTableView::Column(int column) const { return D->Spalten.at(static_cast<size_t>(column)); }

// Compares names exactly and returns the first match, or -1.
int TBandedTableView::FindColumn(const std::string& name) const
{
    for (int c = 0; c < GetColumnCount(); ++c)
        if (D->Spalten[c].Name == name) return c;
    return -1;
}

// To be called after changing a column through Column(): it settles visibility and widths,
// repaints the cells and renews merging and footer.
void TBandedTableView::ColumnsChanged()
{
    D->SpaltenZeigen();
    if (D->Tabelle) D->Tabelle->viewport()->update();
    D->Auffrischen();
}

void TBandedTableView::SetColumnVisible(int column, bool visible)
{
    if (column < 0 || column >= GetColumnCount()) return;
    D->Spalten[column].Visible = visible;
    ColumnsChanged();
}

// Without automatic width the column is widened if the title needs it and never narrowed, so a
// shorter title leaves the width alone.
void TBandedTableView::SetColumnCaption(int column, const std::string& caption)
{
    if (column < 0 || column >= GetColumnCount()) return;
    D->Spalten[column].Caption = caption;
    emit D->Modell.headerDataChanged(Qt::Horizontal, column, column);
    // The new title shows whole.
    if (D->AutoBreite) D->BreitenVerteilen();
    else if (D->Tabelle && D->SpalteZeigt(column))
        D->Tabelle->setColumnWidth(column, std::max(D->Tabelle->columnWidth(column), D->MindestBreiten()[static_cast<size_t>(column)]));
    if (D->Kopf) D->Kopf->update();
}

int TBandedTableView::GetRecordCount() const { return static_cast<int>(D->Daten.size()); }

int TBandedTableView::AppendRecord() { return InsertRecord(GetRecordCount()); }

int TBandedTableView::InsertRecord(int before)
{
    // A place outside the list is drawn in: 99 with three records means 3, the end, and a negative
    // one means 0.
    before = std::clamp(before, 0, GetRecordCount());
    // The proxy has to hear of the change before and after it, or its mapping of rows to records
    // no longer fits.
    D->Modell.beginInsertRows({}, before, before);
    D->Daten.insert(D->Daten.begin() + before, std::vector<QVariant>(D->Spalten.size()));
    D->Modell.endInsertRows();
    D->Auffrischen();
    return before;
}

void TBandedTableView::DeleteRecord(int record)
{
    if (record < 0 || record >= GetRecordCount()) return;
    D->Modell.beginRemoveRows({}, record, record);
    D->Daten.erase(D->Daten.begin() + record);
    D->Modell.endRemoveRows();
    D->Auffrischen();
}

void TBandedTableView::DeleteSelection()
{
    std::vector<int> weg = GetSelectedRecords();
    // From the highest number down, because deleting a record moves those behind it. With 2 and 5
    // selected, deleting 2 first would turn 5 into 4.
    std::sort(weg.begin(), weg.end(), std::greater<>());
    // The bracket spares a refresh for each record and does one at the end.
    BeginUpdate();
    for (int r : weg) DeleteRecord(r);
    EndUpdate();
}

void TBandedTableView::ClearRecords()
{
    D->Modell.beginResetModel();
    D->Daten.clear();
    D->Modell.endResetModel();
    D->Auffrischen();
}

// Sets a value for the program: ReadOnly and OnValidate play no part, and no handler runs. A text
// that is no number or no date empties a cell of that kind.
void TBandedTableView::SetText(int record, int column, const std::string& text)
{
    if (!D->Gibt(record, column)) return;
    const TColumnKind k = D->Spalten[column].Kind;
    if (GridIstZahl(k)) {
        if (const auto z = GridZahlLesen(text)) D->Setzen(record, column, *z);
        else D->Setzen(record, column, {});
    } else if (k == TColumnKind::Date) {
        int j = 0, m = 0, t = 0;
        D->Setzen(record, column, DatumLesen(text, j, m, t) ? QVariant(QDate(j, m, t)) : QVariant());
    } else
        D->Setzen(record, column, FromCp1252(text));
}

void TBandedTableView::SetNumber(int record, int column, double value)
{
    if (!D->Gibt(record, column)) return;
    if (GridIstZahl(D->Spalten[column].Kind)) D->Setzen(record, column, value);
    else D->Setzen(record, column, FromCp1252(GridZahlText(value, D->Spalten[column].DisplayFormat, '.')));
}

void TBandedTableView::SetDate(int record, int column, int year, int month, int day)
{
    const QDate d(year, month, day);
    // An impossible date such as 30 February empties the cell instead of rolling over into March.
    D->Setzen(record, column, d.isValid() && year > 0 ? QVariant(d) : QVariant());
}

void TBandedTableView::SetCheck(int record, int column, bool checked) { D->Setzen(record, column, checked); }

void TBandedTableView::SetIndex(int record, int column, int index)
{
    // A negative index empties the cell, the counterpart to GetIndex returning -1 for an empty
    // one.
    D->Setzen(record, column, index >= 0 ? QVariant(index) : QVariant());
}

void TBandedTableView::ClearValue(int record, int column) { D->Setzen(record, column, {}); }

// A text cell the user has cleared holds an empty string and not an invalid value, so both count.
// An address outside the data also reports empty.
bool TBandedTableView::IsEmpty(int record, int column) const
{
    const QVariant v = D->Wert(record, column);
    return !v.isValid() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

std::string TBandedTableView::GetDisplayText(int record, int column) const { return ToCp1252(D->Anzeige(record, column)); }

// Gives 0 for an empty cell, for text that is no number and for an address outside the data;
// IsEmpty tells the first case from a real 0.
double TBandedTableView::GetNumber(int record, int column) const
{
    const QVariant v = D->Wert(record, column);
    // Must come before the column's kind is read, since it also catches a column number outside
    // the range.
    if (!v.isValid()) return 0;
    const TColumnKind k = D->Spalten[column].Kind;
    if (GridIstZahl(k)) return v.toDouble();
    if (k == TColumnKind::Check) return v.toBool() ? 1 : 0;
    if (k == TColumnKind::DropDown || k == TColumnKind::RadioGroup) return v.toInt();
    return GridZahlLesen(ToCp1252(v.toString())).value_or(0);
}

bool TBandedTableView::GetDate(int record, int column, int& year, int& month, int& day) const
{
    const QVariant v = D->Wert(record, column);
    // On false the three results are left as the caller set them.
    if (!v.isValid() || v.typeId() != QMetaType::QDate) return false;
    const QDate d = v.toDate();
    year = d.year(), month = d.month(), day = d.day();
    return true;
}

bool TBandedTableView::GetCheck(int record, int column) const { return D->Wert(record, column).toBool(); }

int TBandedTableView::GetIndex(int record, int column) const
{
    const QVariant v = D->Wert(record, column);
    return v.isValid() ? v.toInt() : -1;
}

int TBandedTableView::GetRowCount() const { return D->Sortierung.rowCount(); }

// The inverse of GetRowIndex. With records holding 30, 10 and 20 sorted ascending, row 0 shows
// record 1, and record 0 stands in row 2.
int TBandedTableView::GetRecordIndex(int row) const
{
    if (row < 0 || row >= GetRowCount()) return -1;
    return D->Quelle(D->Sortierung.index(row, 0));
}

int TBandedTableView::GetRowIndex(int record) const
{
    if (record < 0 || record >= GetRecordCount()) return -1;
    return D->Sortierung.mapFromSource(D->Modell.index(record, 0)).row();
}

void TBandedTableView::SortBy(int column, bool descending)
{
    if (column >= GetColumnCount()) return;
    D->SortSpalte = column < 0 ? -1 : column;
    D->Absteigend = descending;
    const Qt::SortOrder o = descending ? Qt::DescendingOrder : Qt::AscendingOrder;
    // A column of -1 makes the proxy return to the records' own order. The sorting works without a
    // table, as the proxy belongs to the state.
    D->Sortierung.sort(D->SortSpalte, o);
    if (D->Tabelle) {
        D->Tabelle->horizontalHeader()->setSortIndicatorShown(D->SortSpalte >= 0);
        // Sets the arrow alone: the view's own sorting is not switched on, so this does not sort a
        // second time.
        D->Tabelle->horizontalHeader()->setSortIndicator(D->SortSpalte, o);
    }
    D->Auffrischen();
}

int TBandedTableView::GetSortColumn() const { return D->SortSpalte; }

bool TBandedTableView::GetSortDescending() const { return D->Absteigend; }

void TBandedTableView::SetMultiSelect(bool multiSelect)
{
    D->Mehrfach = multiSelect;
    if (D->Tabelle)
        D->Tabelle->setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

std::vector<int> TBandedTableView::GetSelectedRecords() const
{
    // The selection model promises no order, so the records are paired with their rows and sorted
    // into the order seen on the screen.
    std::vector<std::pair<int, int>> zeilen; // display row, record
    if (D->Tabelle && D->Tabelle->selectionModel())
        for (const QModelIndex& i : D->Tabelle->selectionModel()->selectedRows()) zeilen.emplace_back(i.row(), D->Quelle(i));
    std::sort(zeilen.begin(), zeilen.end());
    std::vector<int> r;
    for (const auto& z : zeilen) r.push_back(z.second);
    return r;
}

void TBandedTableView::SelectRecord(int record, bool keepOthers)
{
    if (!D->Tabelle || record < 0 || record >= GetRecordCount()) return;
    D->Fuellen = true;
    QItemSelectionModel* s = D->Tabelle->selectionModel();
    const QModelIndex i = D->Sortierung.index(GetRowIndex(record), 0);
    auto flags = QItemSelectionModel::Select | QItemSelectionModel::Rows;
    // Others stay selected just when the caller asks for it and the grid allows several.
    if (!keepOthers || !D->Mehrfach) flags |= QItemSelectionModel::Clear;
    // Moves the focus as well as the selection, so GetFocusedRecord then returns this record.
    s->setCurrentIndex(i, flags);
    D->Fuellen = false;
}

void TBandedTableView::ClearSelection()
{
    if (!D->Tabelle) return;
    D->Fuellen = true;
    D->Tabelle->selectionModel()->clearSelection();
    D->Fuellen = false;
}

int TBandedTableView::GetFocusedRecord() const
{
    if (!D->Tabelle) return -1;
    const QModelIndex i = D->Tabelle->selectionModel()->currentIndex();
    return i.isValid() ? D->Quelle(i) : -1;
}

void TBandedTableView::BeginUpdate()
{
    // Calls may nest; the outermost one stops the painting.
    if (D->Aktualisierung++ == 0 && D->Tabelle) D->Tabelle->setUpdatesEnabled(false);
}

void TBandedTableView::EndUpdate()
{
    // An EndUpdate without its BeginUpdate is ignored, so the depth cannot fall below zero.
    if (D->Aktualisierung == 0) return;
    if (--D->Aktualisierung == 0) {
        if (D->Tabelle) D->Tabelle->setUpdatesEnabled(true);
        D->Auffrischen();
    }
}

void TBandedTableView::SetFooterVisible(bool visible)
{
    D->FussSichtbar = visible;
    ColumnsChanged();
}

double TBandedTableView::GetFooterValue(int column) const { return D->FussWert(column); }

std::string TBandedTableView::GetFooterText(int column) const { return ToCp1252(D->FussText(column)); }

void TBandedTableView::SetColumnAutoWidth(bool autoWidth)
{
    D->AutoBreite = autoWidth;
    if (D->Tabelle) D->Tabelle->setHorizontalScrollBarPolicy(autoWidth ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    // Switching it off gives the columns their own widths back; switching it on shares the
    // viewport's width out.
    D->SpaltenZeigen();
}

void TBandedTableView::SetRowAutoHeight(bool autoHeight)
{
    D->AutoHoehe = autoHeight;
    if (D->Tabelle) D->Tabelle->setWordWrap(autoHeight);
    D->Auffrischen();
}

void TBandedTableView::SetIndicatorWidth(int width)
{
    D->Indikator = width;
    if (D->Tabelle) D->Tabelle->verticalHeader()->setFixedWidth(width);
}

void TBandedTableView::SetHeaderColor(const TColor& color)
{
    // Remembered for a table created later. The band header reads the same colour when it paints.
    D->HatKopfFarbe = true;
    D->KopfFarbe = color;
    if (D->Tabelle)
        D->Tabelle->horizontalHeader()->setStyleSheet(
            QStringLiteral("QHeaderView::section { background-color: %1; border: 1px solid #a0a0a0; padding: 2px; }")
                .arg(GridFarbe(color).name()));
    if (D->Kopf) D->Kopf->update();
}

void TBandedTableView::SetSelectionColor(const TColor& color)
{
    D->HatAuswahlFarbe = true;
    D->AuswahlFarbe = color;
    if (!D->Tabelle) return;
    QPalette p = D->Tabelle->palette();
    // Set for the inactive group too, so the selected row keeps its colour while another window
    // has the focus.
    for (const auto gruppe : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(gruppe, QPalette::Highlight, GridFarbe(color));
        p.setColor(gruppe, QPalette::HighlightedText, Qt::black);
    }
    D->Tabelle->setPalette(p);
}

void TBandedTableView::SetDecimalSeparator(char separator)
{
    // Anything but a point counts as a comma, which keeps GridZahlText to the two marks it can
    // tell apart.
    D->Dezimal = separator == '.' ? '.' : ',';
    if (D->Tabelle) D->Tabelle->viewport()->update();
    D->Auffrischen();
}

void TBandedTableView::ClickButton(int record, int column, int button)
{
    if (!D->Gibt(record, column) || button < 0 || button >= static_cast<int>(D->Spalten[column].Buttons.size())) return;
    // Calls a copy of the handler, so it stays intact even if the handler replaces itself or adds
    // columns.
    if (auto f = D->Spalten[column].OnButtonClick) f(*this, record, column, button);
}

// Takes a typed entry: the column's own check, then reading by kind, then storing, then the change
// handler. False means nothing was stored, and setModelData uses that to reopen a refused date.
bool TBandedTableView::UserEdit(int record, int column, const std::string& eingabe)
{
    if (!D->Gibt(record, column)) return false;
    const auto lebt = AliveToken();
    std::string text = eingabe;
    TGridColumn& s = D->Spalten[column];
    if (s.ReadOnly) return false;
    if (auto pruefen = s.OnValidate) {
        bool gueltig = true;
        std::string fehler;
        pruefen(*this, record, column, text, gueltig, fehler);
        // The check may have closed the grid, for instance together with its window. From then on
        // no member may be touched.
        if (!*lebt) return false;
        if (!gueltig) {
            // A check that leaves the error text empty refuses without a message.
            if (!fehler.empty()) MessageBox(GetHandle(), fehler.c_str(), nullptr, MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
    }
    // Stays invalid for an empty entry in a number or date column, which empties the cell.
    QVariant wert;
    switch (s.Kind) {
    case TColumnKind::Number:
    case TColumnKind::Spin:
        if (!text.empty()) {
            const auto z = GridEingabeLesen(text);
            if (!z) return false;
            double v = *z;
            // A number outside the limits is taken at the nearest one: 150 in a range of 0 to 100
            // is stored as 100.
            if (s.Maximum > s.Minimum) v = std::clamp(v, s.Minimum, s.Maximum);
            wert = v;
        }
        break;
    case TColumnKind::Date:
        if (!text.empty()) {
            int j = 0, m = 0, t = 0;
            if (!DatumLesen(text, j, m, t)) {
                // Refused, never mended into another day: the user is told which cell it was.
                const std::string meldung = s.Caption + ": \"" + text + "\" ist kein Datum.\n\nEin Datum wird als TT.MM.JJJJ oder TTMMJJJJ eingegeben.";
                MessageBox(GetHandle(), meldung.c_str(), nullptr, MB_OK | MB_ICONEXCLAMATION);
                return false;
            }
            wert = QDate(j, m, t);
        }
        break;
    default:
        // Cut in Windows-1252, where one byte is one character, so the cut cannot split one.
        wert = FromCp1252(s.MaxLength > 0 && static_cast<int>(text.size()) > s.MaxLength ? text.substr(0, s.MaxLength) : text);
    }
    D->Setzen(record, column, wert);
    // Nothing of the grid is used after this call, so the handler may close it without a further
    // test.
    if (auto f = D->Spalten[column].OnEditValueChanged) f(*this, record, column);
    return true;
}

// Takes a click or a choice from a list. OnChange is called first and OnEditValueChanged second;
// OnValidate is not asked.
void TBandedTableView::UserSet(int record, int column, int indexOrCheck)
{
    if (!D->Gibt(record, column) || D->Spalten[column].ReadOnly) return;
    const auto lebt = AliveToken();
    if (D->Spalten[column].Kind == TColumnKind::Check) D->Setzen(record, column, indexOrCheck != 0);
    else D->Setzen(record, column, indexOrCheck >= 0 ? QVariant(indexOrCheck) : QVariant());
    if (auto f = D->Spalten[column].OnChange) f(*this, record, column);
    // OnChange may have closed the grid or deleted the record, so both are tested before the
    // second handler is told of it.
    if (!*lebt || !D->Gibt(record, column)) return;
    if (auto f = D->Spalten[column].OnEditValueChanged) f(*this, record, column);
}

// Comes with each change while typing, so the handlers run per keystroke and not once at the end
// of the edit.
void TBandedTableView::UserMemoChange(int record, int column, const std::string& text)
{
    if (!D->Gibt(record, column) || D->Spalten[column].ReadOnly) return;
    const auto lebt = AliveToken();
    D->Setzen(record, column, FromCp1252(text));
    if (auto f = D->Spalten[column].OnChange) f(*this, record, column);
    if (!*lebt || !D->Gibt(record, column)) return;
    if (auto f = D->Spalten[column].OnEditValueChanged) f(*this, record, column);
}

// Null before CreateControl and after ForgetWidgets; the same holds for the two below.
QTableView* TBandedTableView::GetTableView() const { return D->Tabelle.data(); }

QWidget* TBandedTableView::GetBandHeader() const { return D->Kopf.data(); }

QWidget* TBandedTableView::GetFooter() const { return D->Fuss.data(); }
