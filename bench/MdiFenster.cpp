// The smallest Qt program with the parts of the calculation program's window on a project: a
// main window shown maximized with a menu bar, a tool bar and a status bar, and in it an MDI
// area with one maximized child that holds two trees with a few rows. The yardstick of the
// programs' starts: what those window parts cost a start in Qt alone.

#include <QApplication>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QPainter>
#include <QPixmap>
#include <QToolBar>
#include <QTreeWidget>

int main(int argc, char* argv[])
{
    QApplication qt(argc, argv);
    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Bauphysik"));
    // As many menus, entries and buttons as the calculation program's main window has.
    const struct
    {
        const char* Titel;
        int Eintraege;
    } menues[] = {{"&Projekt", 14}, {"&Bearbeiten", 16}, {"&EnergieeinsparVO", 12}, {"&Energieberatung", 6},
                  {"EE&WärmeG", 3},  {"&Datenbanken", 12}, {"&Ausgabe", 20},         {"&Extras", 9},
                  {"&Fenster", 5},   {"&Hilfe", 3}};
    for (const auto& m : menues) {
        QMenu* menue = fenster.menuBar()->addMenu(QString::fromUtf8(m.Titel));
        for (int i = 0; i < m.Eintraege; ++i) {
            menue->addAction(QStringLiteral("Befehl %1 ...\tStrg+%2").arg(i + 1).arg(QChar('A' + i)));
            if (i % 5 == 4) menue->addSeparator();
        }
    }
    // Buttons with pictures drawn here, as the calculation program's are its own pictures
    // held uncompressed: no picture file is read or inflated.
    QToolBar* leiste = fenster.addToolBar(QStringLiteral("Werkzeuge"));
    for (int i = 0; i < 17; ++i) {
        QPixmap bild(16, 16);
        bild.fill(QColor::fromHsv(i * 21, 160, 220));
        QPainter maler(&bild);
        maler.drawRect(2, 2, 11, 11);
        maler.end();
        leiste->addAction(QIcon(bild), QString());
        if (i % 4 == 3) leiste->addSeparator();
    }
    fenster.statusBar()->showMessage(QStringLiteral("Bereit"));
    auto* mdi = new QMdiArea;
    fenster.setCentralWidget(mdi);
    auto* inhalt = new QWidget;
    auto* anordnung = new QHBoxLayout(inhalt);
    for (const char* titel : {"Gebäudehüllflächen", "Bauteilaufbauten"}) {
        auto* baum = new QTreeWidget;
        baum->setHeaderLabels({QString::fromUtf8(titel), QStringLiteral("Fläche [m²]"), QStringLiteral("U [W/(m²K)]")});
        for (int i = 0; i < 8; ++i) {
            auto* zeile = new QTreeWidgetItem(baum);
            zeile->setText(0, QStringLiteral("Außenwand %1").arg(i + 1));
            zeile->setText(1, QStringLiteral("%1,50").arg(10 + i));
            zeile->setText(2, QStringLiteral("0,24"));
        }
        anordnung->addWidget(baum);
    }
    QMdiSubWindow* kind = mdi->addSubWindow(inhalt);
    kind->setWindowTitle(QStringLiteral("Beispielhaus"));
    kind->showMaximized();
    fenster.showMaximized();
    return qt.exec();
}
