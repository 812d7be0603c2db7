#pragma once
// Typing into an edit of the window layer as a user does: the test's keys reach the field's
// validator and its handlers, as they would from the keyboard.

#include "owl/Controls.h"

#include <QLineEdit>
#include <QString>
#include <QTest>

// The edit's text replaced by `text` (Latin-1), key by key.
inline void Tippen(TEdit& e, const char* text)
{
    auto* zeile = static_cast<QLineEdit*>(e.GetWidget());
    zeile->setFocus();
    zeile->selectAll();
    QTest::keyClick(zeile, Qt::Key_Delete);
    QTest::keyClicks(zeile, QString::fromLatin1(text));
}
