#pragma once
// An MDI child's frame worked as a hand works it: the pointer brought to a button of the
// title bar (the frame marks it) and clicked, the title bar double-clicked, the border's lower
// right corner dragged.

#include <QApplication>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

// The centre of a part of the title bar (SC_TitleBarMaxButton, ...CloseButton, ...Label),
// where the frame's style draws it.
inline QPoint Titelknopf(QMdiSubWindow& s, QStyle::SubControl teil)
{
    QStyleOptionTitleBar o;
    o.initFrom(&s);
    o.subControls = QStyle::SC_All;
    o.titleBarFlags = s.windowFlags();
    o.titleBarState = s.windowState();
    const int rand = s.style()->styleHint(QStyle::SH_TitleBar_NoBorder, &o, &s) ? 0 : 4;
    o.rect = QRect(rand, rand, s.width() - 2 * rand, s.style()->pixelMetric(QStyle::PM_TitleBarHeight, &o, &s));
    return s.style()->subControlRect(QStyle::CC_TitleBar, &o, teil, &s).center();
}

// The pointer's move to the point as the widget receives it, with the buttons held: at once,
// on every platform (QTest's move of the screen's cursor reaches a widget under a real X
// server only later, through the server).
inline void Bewegen(QWidget* w, const QPoint& p, Qt::MouseButtons gedrueckt = Qt::NoButton)
{
    QMouseEvent m(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton, gedrueckt, Qt::NoModifier);
    QApplication::sendEvent(w, &m);
}

// The pointer to the point, then a click (or a double click) of the left button.
inline void Klick(QWidget* w, const QPoint& p, bool doppelt = false)
{
    Bewegen(w, p);
    if (doppelt) QTest::mouseDClick(w, Qt::LeftButton, {}, p);
    else QTest::mouseClick(w, Qt::LeftButton, {}, p);
}

inline void TitelKlick(QMdiSubWindow& s, QStyle::SubControl teil, bool doppelt = false)
{
    Klick(&s, Titelknopf(s, teil), doppelt);
}

// The border's lower right corner dragged by `weg`; the frame's cursor while the pointer rests
// on the corner is returned (Qt::SizeFDiagCursor where the frame offers its sizing).
inline Qt::CursorShape EckeZiehen(QMdiSubWindow& s, const QPoint& weg)
{
    const QPoint ecke(s.width() - 2, s.height() - 2);
    Bewegen(&s, ecke);
    const Qt::CursorShape zeiger = s.cursor().shape();
    QTest::mousePress(&s, Qt::LeftButton, {}, ecke);
    Bewegen(&s, ecke + weg / 2, Qt::LeftButton);
    Bewegen(&s, ecke + weg, Qt::LeftButton);
    QTest::mouseRelease(&s, Qt::LeftButton, {}, ecke + weg);
    return zeiger;
}
