#pragma once
// TTreeListModel, TTreeListView: private: the rows of a tree list as a Qt item model, and
// the tree view that shows them and hands the user's actions to its TTreeList.
//
// The rows are kept twice over: once in list order (the row numbers of the callers) and
// once as the tree of rows below rows that Qt's model asks for. Row objects never move in
// memory, so a model index points at the parent's row object and stays valid when rows
// come and go in front of it.

#include "controls/TTreeListInterface.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemModel>
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QStyleOptionViewItem>
#include <QTreeView>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QStyle;
class TTreeList;

struct TZelle {
    QString Text;
    std::optional<QColor> Hintergrund;
    std::optional<QColor> Schrift;
    int Bild = -1; // index into the list's pictures
    // The width last measured for the column widths (-1: none; a new text clears it) and the
    // picture and the list's measuring state it was measured in.
    mutable int Breite = -1;
    mutable int GemessenesBild = -1;
    mutable unsigned Messstand = 0;
    // The width is a bound from the characters' advances, not the delegate's measure.
    mutable bool Geschaetzt = false;
};

struct TZeile {
    TZeile* Eltern = nullptr; // the row it lies below; the root for a row of level 0
    std::vector<TZeile*> Kinder;
    int Platz = 0; // position among the parent's rows
    int Index = 0; // position in the list
    int Ebene = 0;
    bool Offen = false;
    QString Kopf; // row header
    std::vector<TZelle> Zellen;
};

class TTreeListModel : public QAbstractItemModel {
public:
    TTreeListModel();

    // Rows by list position; nullptr for no such row.
    int Anzahl() const { return static_cast<int>(Flach.size()); }
    TZeile* Zeile(int index) const;
    TZeile* Knoten(const QModelIndex& index) const; // the row of an index; nullptr for the root
    QModelIndex IndexVon(const TZeile* zeile, int spalte = 0) const; // spalte: the list's column (-1: row header)
    bool IstWurzel(const TZeile* z) const { return z == &Wurzel; }
    // The row that shows z: z itself, or the outermost closed row above it.
    TZeile* Sichtbar(TZeile* z) const;
    bool HatEbenen() const { return Wurzel.Kinder.size() != Flach.size(); }

    TZeile* Anfuegen(const QString& text, int ebene);
    TZeile* Einfuegen(int position, const QString& text);
    // Removes a row; a row with rows below it makes them rows of the one before.
    void Loeschen(TZeile* z);
    void Leeren();
    void EbeneSetzen(TZeile* z, int ebene);

    TZelle* Zelle(TZeile* z, int spalte, bool anlegen);
    const TZelle* Zelle(const TZeile* z, int spalte) const;
    void ZelleGeaendert(TZeile* z, int spalte, int rolle);

    // Columns; the row headers take a column in front of the list's first while shown.
    std::vector<Spaltenbeschreibung> Spalten;
    void SpaltenSetzen(const std::vector<Spaltenbeschreibung>& spalten);
    int Versatz() const { return Kopfzeilen ? 1 : 0; }
    bool Kopfzeilen = false;
    QString Kopftitel;
    void KopfzeilenZeigen();
    void TitelGeaendert(int spalte);

    std::vector<QPixmap> Bilder;
    // The picture a cell shows: its own, or in the first column the list's picture of a
    // closed, open or childless row; -1 for none.
    int BildVon(const TZeile* z, const TZelle* c, int spalte) const;
    // What the widths of cells and heads are measured in: a change makes every measured width
    // stale.
    struct TMessart {
        QFont Schrift, Kopfschrift;
        const QStyle* Stil = nullptr;
        QSize Bildgroesse;
        bool Sortiermarke = false;
        bool operator==(const TMessart&) const = default;
    };
    TMessart Messart;
    unsigned Messstand = 1;
    // A head's measured width and the title it was measured of.
    struct TKopfmass {
        QString Titel;
        int Breite = 0;
        unsigned Messstand = 0;
    };
    std::vector<TKopfmass> Kopfmasse;
    std::optional<QFont> Zweitschrift;
    TZeile* Ablageziel = nullptr;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    TZeile* ElternFuer(int position, int& ebene) const; // the parent of a new row at that list position
    // The change, then the tree anew from the list order and the levels (a reset of the model).
    void Neuaufbau(const std::function<void()>& aenderung);
    void Nummerieren(int ab);

    TZeile Wurzel;
    std::vector<std::unique_ptr<TZeile>> Flach;
};

class TTreeListView : public QTreeView {
public:
    explicit TTreeListView(QWidget* parent) : QTreeView(parent) {}
    // Cleared by the owner when it lets the view go.
    TTreeList* Owner = nullptr;
    void Layout() { executeDelayedItemsLayout(); }
    // The width a cell's icon and text take in the view's font and style [pixels], shown or not.
    int Zellbreite(const QModelIndex& i) const
    {
        QStyleOptionViewItem o;
        initViewItemOption(&o);
        const QAbstractItemDelegate* d = itemDelegateForIndex(i);
        return d ? d->sizeHint(o, i).width() : 0;
    }
    void LayoutLater() { scheduleDelayedItemsLayout(); }
    void ResetPress() { Pressed = false; }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void startDrag(Qt::DropActions) override {}

private:
    TTreeListModel* Modell() const { return dynamic_cast<TTreeListModel*>(model()); }
    int Spalte(const QModelIndex& index) const; // the list's column of an index (-1: row header)
    void FokuszeilenNeuZeichnen();
    bool AufKnopf(const QModelIndex& index, const QPoint& pos) const;
    bool Pressed = false; // the left button went down on a row of a drag source
    bool Swallowed = false; // the list answered the last press itself
    QPoint PressPos;
    QPoint LastGlobal;
    QRect Ausschnitt; // while a region is painted rectangle by rectangle: the one being painted
};
