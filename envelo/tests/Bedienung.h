#pragma once
// envelo's windows worked as a person works them: a row of a tree list clicked (with Ctrl to
// add it to the selection) or double-clicked on one of its cells, a button or box clicked.

#include "controls/TTreeList.h"
#include "owl/TWindow.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTreeView>

#include <algorithm>

inline QWidget* Flaeche(TTreeListInterface* t) { return static_cast<QTreeView*>(dynamic_cast<TTreeList*>(t)->GetWidget())->viewport(); }

inline void ZelleKlicken(TTreeListInterface* t, int zeile, int spalte, bool dazu = false, bool doppelt = false)
{
    t->ScrollRowIntoView(zeile);
    t->ScrollColumnIntoView(spalte);
    TRect r;
    ASSERT_TRUE(t->GetCellRect(zeile, spalte, r)) << zeile << " " << spalte;
    QWidget* w = dynamic_cast<TTreeList*>(t)->GetWidget();
    const QPoint p = Flaeche(t)->mapFrom(w, QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    QTest::mouseClick(Flaeche(t), Qt::LeftButton, dazu ? Qt::ControlModifier : Qt::KeyboardModifiers(), p);
    if (doppelt) QTest::mouseDClick(Flaeche(t), Qt::LeftButton, {}, p);
}

inline void ZeileKlicken(TTreeListInterface* t, int zeile, bool dazu) { ZelleKlicken(t, zeile, 0, dazu); }

inline void Klicken(TWindow& dialog, int id)
{
    TWindow* k = dialog.ChildWithId(id);
    ASSERT_NE(k, nullptr) << id;
    // On a box's indicator: the rest of its line takes no click.
    QWidget* w = k->GetWidget();
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(std::min(8, w->width() / 2), w->height() / 2));
}
