#pragma once
// The screen check of a window: every label, button, check box, radio button and group box
// caption measured against its text in its own font (QFontMetrics), every tree's column heads
// against their titles and its cells against their columns, every list's items against its
// viewport, every combo box's shown text against its edit field as the style lays it out and
// its drop-down list, opened as the user opens it, against its longest item; every text
// against the controls beside it (none over or under it), every control against its parent's
// rectangle, and every control that reaches into a group box against that box's frame (a
// control whose middle lies in the box belongs to it and stands inside its lines; the top line
// runs through the caption's middle, as the layer's group boxes draw it). A finding names the
// window, the control's kind and text, its rectangle and what is wrong:
//   "Variantenmanager: radio "teilweise" [12,40 30x16]: text 61 px in 30 px"
// Every tab page is brought to the front and measured as the user sees it; the other insides
// of scroll areas, combo boxes, spin boxes, edits and tab bars are the widgets' own business.

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeView>
#include <QWidget>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace bildschirm {

// A control's text as it is shown: "&&" is one "&", a single "&" marks the mnemonic.
inline QString OhneMarke(const QString& text)
{
    QString t;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) t += QLatin1Char('&'), ++i;
            continue;
        }
        t += text[i];
    }
    return t;
}

// Shown on the screen as the window stands now.
inline bool Gezeigt(const QWidget* w, const QWidget* fenster) { return w->isVisibleTo(fenster); }

// Inside a compound widget whose parts it places itself.
inline bool InnenTeil(const QWidget* w, const QWidget* fenster)
{
    for (const QWidget* a = w->parentWidget(); a && a != fenster; a = a->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(a) || qobject_cast<const QComboBox*>(a) ||
            qobject_cast<const QAbstractSpinBox*>(a) || qobject_cast<const QTabBar*>(a) || qobject_cast<const QLineEdit*>(a))
            return true;
    return false;
}

inline std::string Rechteck(const QRect& r)
{
    return "[" + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height()) + "]";
}

// The kind and text of a control for a finding; an empty kind for a widget that is not measured.
inline std::string Art(const QWidget* w)
{
    if (qobject_cast<const QRadioButton*>(w)) return "radio";
    if (qobject_cast<const QCheckBox*>(w)) return "check box";
    if (qobject_cast<const QPushButton*>(w)) return "button";
    if (qobject_cast<const QGroupBox*>(w)) return "group box";
    if (qobject_cast<const QLabel*>(w)) return "label";
    if (qobject_cast<const QComboBox*>(w)) return "combo box";
    if (qobject_cast<const QListView*>(w)) return "list";
    return {};
}

inline QString Text(const QWidget* w)
{
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return OhneMarke(b->text());
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) return OhneMarke(g->title());
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()))) {
            QTextDocument d;
            d.setHtml(l->text());
            return d.toPlainText();
        }
        return l->buddy() ? OhneMarke(l->text()) : l->text();
    }
    return {};
}

// What is wrong with a control's text in its rectangle; empty when it fits.
inline std::string TextFehler(const QWidget* w)
{
    const QString text = Text(w);
    if (text.trimmed().isEmpty()) return {};
    const QFontMetrics fm(w->font());
    const QStyle* stil = w->style();
    const int breite = w->width(), hoehe = w->height();
    const auto zuBreit = [&](int noetig) {
        return noetig > breite ? "text " + std::to_string(noetig) + " px in " + std::to_string(breite) + " px" : std::string();
    };
    const auto zuNiedrig = [&](int noetig) {
        return noetig > hoehe ? "text " + std::to_string(noetig) + " px high in " + std::to_string(hoehe) + " px" : std::string();
    };
    int zeile = 0;
    for (const QString& t : text.split(QLatin1Char('\n'))) zeile = std::max(zeile, fm.horizontalAdvance(t));
    const int zeilen = static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
    if (qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w)) {
        const bool radio = qobject_cast<const QRadioButton*>(w) != nullptr;
        const int marke = radio ? stil->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) +
                                      stil->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w)
                                : stil->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
                                      stil->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
        if (auto f = zuBreit(marke + zeile); !f.empty()) return f;
        return zuNiedrig(fm.height() * zeilen);
    }
    if (const auto* b = qobject_cast<const QPushButton*>(w)) {
        if (!b->icon().isNull()) return {};
        if (auto f = zuBreit(zeile + 2); !f.empty()) return f;
        return zuNiedrig(fm.height() * zeilen);
    }
    if (qobject_cast<const QGroupBox*>(w)) return zuBreit(zeile + 8);
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        if (!l->pixmap().isNull()) return {};
        const QRect innen = l->contentsRect();
        if (l->wordWrap()) {
            const QRect r = fm.boundingRect(QRect(0, 0, innen.width(), 100000), Qt::TextWordWrap | Qt::AlignLeft, text);
            if (r.width() > innen.width()) return "a word " + std::to_string(r.width()) + " px in " + std::to_string(innen.width()) + " px";
            // The lines the text breaks into, as the label lays them out: each as high as the
            // layout makes one line (its fractional ascent and descent rounded up, a pixel
            // more than the font's height in many fonts), the last without what that adds
            // below its descent. Counted in the font's line spacing instead, a second line
            // looks whole while its descenders and underscores lie under the box's edge.
            const int eine = fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::TextWordWrap | Qt::AlignLeft, QStringLiteral("X")).height();
            const int n = std::max(1, (r.height() + eine / 2) / std::max(1, eine));
            if (const int noetig = r.height() - std::max(0, eine - fm.height()); noetig > innen.height())
                return "text " + std::to_string(noetig) + " px high (" + std::to_string(n) + " lines) in " + std::to_string(innen.height()) + " px";
            return {};
        }
        if (zeile > innen.width()) return "text " + std::to_string(zeile) + " px in " + std::to_string(innen.width()) + " px";
        if (fm.height() * zeilen > innen.height())
            return "text " + std::to_string(fm.height() * zeilen) + " px high in " + std::to_string(innen.height()) + " px";
        return {};
    }
    return {};
}

// What is wrong with a column head: its title wider than the room the header's style leaves
// it (the section less the header's margins and the sort mark); empty when it fits.
inline std::string KopfFehler(const QHeaderView& kopf, int abschnitt)
{
    const QAbstractItemModel* modell = kopf.model();
    if (!modell) return {};
    const QString titel = modell->headerData(abschnitt, kopf.orientation(), Qt::DisplayRole).toString();
    if (titel.trimmed().isEmpty()) return {};
    QFont schrift = kopf.font();
    if (const QVariant f = modell->headerData(abschnitt, kopf.orientation(), Qt::FontRole); f.canConvert<QFont>())
        schrift = f.value<QFont>();
    QStyleOptionHeader o;
    o.initFrom(&kopf);
    o.orientation = kopf.orientation();
    if (o.orientation == Qt::Horizontal) o.state |= QStyle::State_Horizontal;
    o.rect = o.orientation == Qt::Horizontal ? QRect(0, 0, kopf.sectionSize(abschnitt), kopf.height())
                                             : QRect(0, 0, kopf.width(), kopf.sectionSize(abschnitt));
    o.section = abschnitt;
    o.text = titel;
    o.fontMetrics = QFontMetrics(schrift);
    if (kopf.isSortIndicatorShown() && kopf.sortIndicatorSection() == abschnitt)
        o.sortIndicator = kopf.sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown : QStyleOptionHeader::SortUp;
    const int platz = kopf.style()->subElementRect(QStyle::SE_HeaderLabel, &o, &kopf).width();
    int breite = 0;
    for (const QString& t : titel.split(QLatin1Char('\n'))) breite = std::max(breite, o.fontMetrics.horizontalAdvance(t));
    return breite > platz ? "title " + std::to_string(breite) + " px in " + std::to_string(platz) + " px" : std::string();
}

// The view's own options for its items, as it paints them.
inline QStyleOptionViewItem Zelloptionen(const QTreeView& baum)
{
    struct Zugang : QTreeView {
        using QTreeView::initViewItemOption;
    };
    QStyleOptionViewItem o;
    (baum.*(&Zugang::initViewItemOption))(&o);
    return o;
}

// A tree's column heads, each against its title, and its cells of the rows shown, each
// against its column: a finding for each head that cuts its title and one for each column
// that cuts a cell's text (the widest of them, and how many are cut).
inline std::vector<std::string> Baumbefunde(const QTreeView& baum, const std::string& kopf)
{
    std::vector<std::string> befunde;
    const QAbstractItemModel* modell = baum.model();
    if (!modell) return befunde;
    const QHeaderView& kopfzeile = *baum.header();
    const auto titel = [&](int spalte) {
        return "column \"" + modell->headerData(spalte, Qt::Horizontal).toString().left(60).toStdString() + "\"";
    };
    if (!baum.isHeaderHidden())
        for (int i = 0; i < kopfzeile.count(); ++i) {
            if (kopfzeile.isSectionHidden(i)) continue;
            if (const std::string f = KopfFehler(kopfzeile, i); !f.empty())
                befunde.push_back(kopf + ": head of " + titel(i) + " " + std::to_string(kopfzeile.sectionSize(i)) + " px: " + f);
        }
    struct TSchnitt {
        QString Text;
        int Noetig = 0, Platz = 0, Anzahl = 0;
    };
    std::vector<TSchnitt> schnitte(static_cast<size_t>(std::max(0, modell->columnCount())));
    const QStyleOptionViewItem optionen = Zelloptionen(baum);
    // The rows shown: those at the top and those under open parents.
    std::vector<QModelIndex> eltern{QModelIndex()};
    while (!eltern.empty()) {
        const QModelIndex e = eltern.back();
        eltern.pop_back();
        for (int r = 0; r < modell->rowCount(e); ++r) {
            if (baum.isRowHidden(r, e)) continue;
            for (int c = 0; c < modell->columnCount(e) && c < static_cast<int>(schnitte.size()); ++c) {
                if (baum.isColumnHidden(c)) continue;
                const QModelIndex i = modell->index(r, c, e);
                const QString text = i.data(Qt::DisplayRole).toString();
                if (text.trimmed().isEmpty()) continue;
                const QAbstractItemDelegate* d = baum.itemDelegateForIndex(i);
                if (!d) continue;
                const int noetig = d->sizeHint(optionen, i).width();
                const int platz = baum.visualRect(i).width();
                if (noetig <= platz) continue;
                TSchnitt& s = schnitte[static_cast<size_t>(c)];
                if (noetig - platz > s.Noetig - s.Platz) s.Text = text, s.Noetig = noetig, s.Platz = platz;
                ++s.Anzahl;
            }
            const QModelIndex kind = modell->index(r, 0, e);
            if (baum.isExpanded(kind) && modell->rowCount(kind) > 0) eltern.push_back(kind);
        }
    }
    for (size_t c = 0; c < schnitte.size(); ++c) {
        const TSchnitt& s = schnitte[c];
        if (s.Anzahl == 0) continue;
        befunde.push_back(kopf + ": cell \"" + s.Text.left(60).toStdString() + "\" of " + titel(static_cast<int>(c)) + ": text " +
                          std::to_string(s.Noetig) + " px in " + std::to_string(s.Platz) + " px" +
                          (s.Anzahl > 1 ? " (" + std::to_string(s.Anzahl) + " cells cut)" : std::string()));
    }
    return befunde;
}

// A list's items, each against the room its viewport gives it: one finding for the widest
// item cut, with how many are cut.
inline std::vector<std::string> Listenbefunde(const QListView& liste, const std::string& kopf)
{
    struct Zugang : QListView {
        using QListView::initViewItemOption;
    };
    std::vector<std::string> befunde;
    const QAbstractItemModel* modell = liste.model();
    if (!modell) return befunde;
    QStyleOptionViewItem optionen;
    (liste.*(&Zugang::initViewItemOption))(&optionen);
    const int sichtbar = liste.viewport()->width() - 2 * liste.spacing();
    const QScrollBar* quer = liste.horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff ? liste.horizontalScrollBar() : nullptr;
    QString schnitt;
    int noetigMax = 0, platzMax = 0, anzahl = 0;
    for (int r = 0; r < modell->rowCount(liste.rootIndex()); ++r) {
        if (liste.isRowHidden(r)) continue;
        const QModelIndex i = modell->index(r, liste.modelColumn(), liste.rootIndex());
        const QString text = i.data(Qt::DisplayRole).toString();
        if (text.trimmed().isEmpty()) continue;
        const QAbstractItemDelegate* d = liste.itemDelegateForIndex(i);
        if (!d) continue;
        const int noetig = d->sizeHint(optionen, i).width();
        const int platz = std::min(sichtbar, liste.visualRect(i).width());
        if (noetig <= platz) continue;
        // A list that scrolls sideways as far as the item reaches shows it whole as its user
        // scrolls (the recent projects' full paths).
        if (quer && liste.visualRect(i).width() >= noetig && quer->maximum() + sichtbar >= noetig) continue;
        if (noetig - platz > noetigMax - platzMax) schnitt = text, noetigMax = noetig, platzMax = platz;
        ++anzahl;
    }
    if (anzahl > 0)
        befunde.push_back(kopf + ": item \"" + schnitt.left(60).toStdString() + "\": text " + std::to_string(noetigMax) + " px in " +
                          std::to_string(platzMax) + " px" + (anzahl > 1 ? " (" + std::to_string(anzahl) + " items cut)" : std::string()));
    return befunde;
}

// A combo box's shown text against its edit field, the room the style leaves it beside the
// arrow, and its drop-down list, opened as the user opens it, against its longest item.
inline std::vector<std::string> Kombibefunde(QComboBox& kombi, const std::string& kopf)
{
    struct Zugang : QComboBox {
        using QComboBox::initStyleOption;
    };
    std::vector<std::string> befunde;
    QStyleOptionComboBox o;
    (kombi.*(&Zugang::initStyleOption))(&o);
    if (const QLineEdit* zeile = kombi.lineEdit()) {
        // The edit's own margins: its text margins and the two pixels on each side it keeps.
        const QMargins m = zeile->textMargins();
        const int platz = zeile->contentsRect().width() - m.left() - m.right() - 2 * 2;
        const int noetig = QFontMetrics(zeile->font()).horizontalAdvance(zeile->text());
        if (!zeile->text().trimmed().isEmpty() && noetig > platz)
            befunde.push_back(kopf + ": text \"" + zeile->text().left(60).toStdString() + "\" " + std::to_string(noetig) + " px in " +
                              std::to_string(platz) + " px");
    } else if (!o.currentText.trimmed().isEmpty()) {
        QRect feld = kombi.style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, &kombi);
        if (!o.currentIcon.isNull()) feld.setLeft(feld.left() + o.iconSize.width() + 4);
        const int platz = feld.width() - 2; // the label is drawn a pixel in from each side
        const int noetig = QFontMetrics(kombi.font()).horizontalAdvance(o.currentText);
        if (noetig > platz)
            befunde.push_back(kopf + ": text \"" + o.currentText.left(60).toStdString() + "\" " + std::to_string(noetig) + " px in " +
                              std::to_string(platz) + " px");
    }
    if (kombi.count() == 0) return befunde;
    // The drop-down list, as the user opens it, is at least as wide as the combo box would be
    // that shows its longest item whole.
    QString laengste;
    int breite = 0;
    const QFontMetrics fm(kombi.font());
    for (int i = 0; i < kombi.count(); ++i) {
        const int b = fm.horizontalAdvance(kombi.itemText(i)) + (kombi.itemIcon(i).isNull() ? 0 : kombi.iconSize().width() + 4);
        if (b > breite) breite = b, laengste = kombi.itemText(i);
    }
    const int noetig = kombi.style()->sizeFromContents(QStyle::CT_ComboBox, &o, QSize(breite, 0), &kombi).width();
    kombi.showPopup();
    QApplication::processEvents();
    const QWidget* liste = kombi.view()->window();
    if (liste != kombi.window() && liste->width() < noetig)
        befunde.push_back(kopf + ": drop-down list " + std::to_string(liste->width()) + " px for its item \"" + laengste.left(60).toStdString() +
                          "\" of " + std::to_string(noetig) + " px");
    kombi.hidePopup();
    QApplication::processEvents();
    return befunde;
}

// Where a control draws its text, in its parent's coordinates: a label's lines as it aligns
// them in its contents, a check box's or radio button's text beside its mark, a button's
// face. Empty for a control without text.
inline QRect Textflaeche(const QWidget* w)
{
    const QString text = Text(w);
    if (text.trimmed().isEmpty() || qobject_cast<const QGroupBox*>(w)) return {};
    const QFontMetrics fm(w->font());
    const QPoint ecke = w->geometry().topLeft();
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        if (!l->pixmap().isNull()) return {};
        const QRect innen = l->contentsRect();
        const int ausrichtung = static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
        return fm.boundingRect(innen, ausrichtung, text).intersected(innen).translated(ecke);
    }
    if (qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w)) {
        const QStyle* stil = w->style();
        const bool radio = qobject_cast<const QRadioButton*>(w) != nullptr;
        const int marke = radio ? stil->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) +
                                      stil->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w)
                                : stil->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
                                      stil->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
        const QRect r = fm.boundingRect(QRect(marke, 0, std::max(0, w->width() - marke), w->height()),
                                        Qt::AlignLeft | Qt::AlignVCenter, text);
        return r.intersected(w->rect()).translated(ecke);
    }
    if (qobject_cast<const QPushButton*>(w)) return w->geometry();
    return {};
}

// A control that covers what lies under it, or that a text over it makes unreadable.
inline bool Deckt(const QWidget* w)
{
    if (qobject_cast<const QGroupBox*>(w)) return false;
    return !Art(w).empty() || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QAbstractButton*>(w);
}

// What the check measures beyond each control by itself.
enum class TNachbarn {
    Messen,   // every text against the controls beside it: a window as its code shows it
    Auslassen // a bare template, whose alternatives for one place all show at once
};

// The findings of the window as it shows now; `name` starts each.
inline std::vector<std::string> PruefenWieGezeigt(QWidget& fenster, const std::string& name,
                                                  TNachbarn nachbarn = TNachbarn::Messen)
{
    QApplication::processEvents();
    std::vector<std::string> befunde;
    const QList<QWidget*> alle = fenster.findChildren<QWidget*>();
    std::vector<QWidget*> gemessen;
    for (QWidget* w : alle) {
        if (!w->parentWidget() || w->isWindow() || !Gezeigt(w, &fenster) || InnenTeil(w, &fenster)) continue;
        if (w->width() <= 0 || w->height() <= 0) continue; // shows nothing
        if (qobject_cast<QToolButton*>(w) && qobject_cast<QTabBar*>(w->parentWidget())) continue;
        gemessen.push_back(w);
    }
    const auto kopf = [&](const QWidget* w) {
        const std::string art = Art(w);
        std::string k = name + ": " + (art.empty() ? std::string(w->metaObject()->className()) : art);
        const QString t = Text(w);
        if (!t.isEmpty()) k += " \"" + t.left(60).toStdString() + "\"";
        return k + " " + Rechteck(w->geometry());
    };
    for (QWidget* w : gemessen) {
        if (!Art(w).empty())
            if (const std::string f = TextFehler(w); !f.empty()) befunde.push_back(kopf(w) + ": " + f);
        // A page of a stack is the stack's own business.
        const QWidget* p = w->parentWidget();
        if (!qobject_cast<const QStackedWidget*>(p) && !p->rect().contains(w->geometry()))
            befunde.push_back(kopf(w) + ": past its parent " + Rechteck(p->rect()));
        if (const auto* baum = qobject_cast<const QTreeView*>(w))
            for (const std::string& b : Baumbefunde(*baum, kopf(w))) befunde.push_back(b);
        if (const auto* liste = qobject_cast<const QListView*>(w))
            for (const std::string& b : Listenbefunde(*liste, kopf(w))) befunde.push_back(b);
        if (auto* kombi = qobject_cast<QComboBox*>(w))
            for (const std::string& b : Kombibefunde(*kombi, kopf(w))) befunde.push_back(b);
    }
    // A text keeps clear of its neighbours: no other control of its parent over it or under it,
    // and no other text across it (a label's second line under the edit of the next row).
    for (size_t a = 0; nachbarn == TNachbarn::Messen && a < gemessen.size(); ++a) {
        const QRect textA = Textflaeche(gemessen[a]);
        if (textA.isEmpty()) continue;
        for (size_t b = 0; b < gemessen.size(); ++b) {
            QWidget* n = gemessen[b];
            if (a == b || n->parentWidget() != gemessen[a]->parentWidget() || !Deckt(n)) continue;
            // Two texts are measured once, the first against the second.
            const QRect textB = Textflaeche(n);
            if (!textB.isEmpty() && b < a) continue;
            const QRect anderes = textB.isEmpty() ? n->geometry() : textB;
            if (textA.intersects(anderes))
                befunde.push_back(kopf(gemessen[a]) + ": text " + Rechteck(textA) + " across " + kopf(n).substr(name.size() + 2));
        }
    }
    // A control whose middle lies in a group box of its parent stands wholly inside its frame;
    // one outside it keeps off the frame's lines (a label's second line over the top line).
    for (QWidget* g : gemessen) {
        auto* box = qobject_cast<QGroupBox*>(g);
        if (!box) continue;
        // The frame's lines: its top line at the middle of the caption.
        const QRect linien = box->geometry().adjusted(0, box->title().isEmpty() ? 0 : QFontMetrics(box->font()).height() / 2, 0, 0);
        // Boxes laid over one another are alternatives that show one at a time: their lines
        // are measured only against the controls inside them.
        const bool alternativ = std::any_of(gemessen.begin(), gemessen.end(), [&](const QWidget* a) {
            return a != box && qobject_cast<const QGroupBox*>(a) && a->parentWidget() == box->parentWidget() &&
                   a->geometry().intersects(box->geometry());
        });
        for (QWidget* w : gemessen) {
            if (w == box || w->parentWidget() != box->parentWidget() || qobject_cast<QGroupBox*>(w)) continue;
            const QRect r = w->geometry();
            if (box->geometry().contains(r.center())) {
                if (!box->geometry().contains(r)) befunde.push_back(kopf(w) + ": across the frame of " + kopf(box).substr(name.size() + 2));
                // Inside, it keeps off the lines themselves: a control on a line hides it or
                // has it drawn through its text.
                else if (!linien.adjusted(1, 1, -1, -1).contains(r)) befunde.push_back(kopf(w) + ": on the frame lines of " + kopf(box).substr(name.size() + 2));
            } else if (!alternativ && r.intersects(linien) && !r.contains(linien)) {
                befunde.push_back(kopf(w) + ": over the frame line of " + kopf(box).substr(name.size() + 2));
            }
        }
    }
    return befunde;
}

// Every finding of a window on each of its tab pages (a page inside a page with the outer one
// in front), each once; the pages in front at the start are in front again at the end.
inline std::vector<std::string> Pruefen(QWidget& fenster, const std::string& name, TNachbarn nachbarn = TNachbarn::Messen)
{
    std::vector<std::string> befunde;
    const auto aufnehmen = [&](const std::vector<std::string>& neu) {
        for (const std::string& b : neu)
            if (std::find(befunde.begin(), befunde.end(), b) == befunde.end()) befunde.push_back(b);
    };
    aufnehmen(PruefenWieGezeigt(fenster, name, nachbarn));
    const QList<QTabWidget*> reiter = fenster.findChildren<QTabWidget*>();
    std::vector<std::pair<QTabWidget*, int>> vorher;
    for (QTabWidget* t : reiter) vorher.emplace_back(t, t->currentIndex());
    for (QTabWidget* t : reiter) {
        // The pages that hold this one come to the front first.
        for (QWidget* a = t; a && a != &fenster; a = a->parentWidget())
            if (auto* stapel = qobject_cast<QStackedWidget*>(a->parentWidget()))
                if (auto* aussen = qobject_cast<QTabWidget*>(stapel->parentWidget())) aussen->setCurrentWidget(a);
        for (int i = 0; i < t->count(); ++i) {
            if (!t->isTabVisible(i)) continue;
            t->setCurrentIndex(i);
            aufnehmen(PruefenWieGezeigt(fenster, name, nachbarn));
        }
    }
    for (auto it = vorher.rbegin(); it != vorher.rend(); ++it) it->first->setCurrentIndex(it->second);
    QApplication::processEvents();
    return befunde;
}

} // namespace bildschirm
