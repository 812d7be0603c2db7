/*
 * Runs the preview of a three-page document and operates it by mouse clicks, checking page, zoom,
 * status line and buttons. Preview() is modal and does not return until the window closes, so the
 * checks run from a timer callback inside its event loop. Afterwards the same document is made to
 * fail, and Preview() must report that in a message box.
 */
#include "BerichtTestHilfen.h"

#include "report/TBerichtDokument.h"
#include "report/TBerichtVorschau.h"

#include "win/ScriptedMessageBoxes.h"

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace berichttest;

TEST(Vorschau, ShowsTheCaptionTurnsThePagesAndZooms)
{
    App();
    TBerichtDokument d;
    d.OpenDoc();
    d.SetCaption("Seitenansicht Erkl\xe4rung");
    for (int s = 1; s <= 3; ++s) {
        // The first page is there after OpenDoc, so a break is needed only before pages 2 and 3.
        if (s > 1) d.PageBreak();
        d.SetFontSize(24);
        d.Write(200, 200, 1900, 400, "Seite " + std::to_string(s));
    }
    bool gesehen = false;
    // Must be queued before Preview() is called, as nothing after that call runs while the window
    // is open. The captured locals outlive the callback because Preview() returns first.
    QTimer::singleShot(0, [&] {
        auto* v = dynamic_cast<TBerichtVorschau*>(QApplication::activeModalWidget());
        ASSERT_TRUE(v);
        gesehen = true;
        EXPECT_EQ(v->windowTitle(), QStringLiteral("Seitenansicht Erklärung"));
        EXPECT_EQ(v->Statuszeile()->text(), QStringLiteral("Seite 1 von 3   100 %"));
        EXPECT_FALSE(v->Schaltflaeche("Zurueck")->isEnabled());
        QTest::mouseClick(v->Schaltflaeche("Weiter"), Qt::LeftButton);
        EXPECT_EQ(v->Seite(), 2);
        QTest::mouseClick(v->Schaltflaeche("Letzte"), Qt::LeftButton);
        EXPECT_EQ(v->Seite(), 3);
        EXPECT_FALSE(v->Schaltflaeche("Weiter")->isEnabled());
        const int breite = v->Papier()->pixmap().width();
        QTest::mouseClick(v->Schaltflaeche("Groesser"), Qt::LeftButton);
        EXPECT_EQ(v->Zoom(), 125);
        EXPECT_GT(v->Papier()->pixmap().width(), breite);
        QTest::mouseClick(v->Schaltflaeche("Kleiner"), Qt::LeftButton);
        // Zoom goes in steps of 25 here: 125 falls to 100 and then to 75.
        QTest::mouseClick(v->Schaltflaeche("Kleiner"), Qt::LeftButton);
        EXPECT_EQ(v->Zoom(), 75);
        EXPECT_EQ(v->Statuszeile()->text(), QStringLiteral("Seite 3 von 3   75 %"));
        v->grab().save(QStringLiteral("bericht_vorschau.png"));
        // Ends the modal loop, so it has to be the last step.
        QTest::mouseClick(v->Schaltflaeche("Schliessen"), Qt::LeftButton);
    });
    EXPECT_TRUE(d.Preview());
    EXPECT_TRUE(gesehen);

    // A failed document shows its message instead of the preview.
    EXPECT_FALSE(d.LoadTemplate("/gibt/es/nicht.tpl"));
    // Has to exist before Preview() so that it receives the message box.
    TScriptedMessageBoxes boxen;
    EXPECT_FALSE(d.Preview());
    ASSERT_EQ(boxen.Anzahl(), 1u);
    EXPECT_NE(boxen.Boxen()[0].text.find("\"/gibt/es/nicht.tpl\""), std::string::npos);
}
