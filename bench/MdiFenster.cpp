// The smallest Qt program with the parts of the calculation program's window on a project: a
// main window shown maximized with a menu bar, a tool bar and a status bar, and in it an MDI
// area with one maximized child that holds two trees with the sample project's rows. The
// yardstick of the programs' starts: what those window parts cost a start in Qt alone.

#include <QApplication>
#include <QLabel>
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
#include <QVBoxLayout>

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
    // The calculation program's 13 buttons of 24 by 24 pixels with its separators (0), their
    // pictures drawn here, as the calculation program's are its own pictures: no picture file
    // is read or inflated.
    QToolBar* leiste = fenster.addToolBar(QStringLiteral("Werkzeuge"));
    int farbe = 0;
    for (const int knopf : {1, 0, 1, 0, 1, 1, 0, 1, 1, 0, 1, 0, 0, 1, 1, 1, 1, 0, 0, 1, 0, 1}) {
        if (!knopf) {
            leiste->addSeparator();
            continue;
        }
        QPixmap bild(24, 24);
        bild.fill(QColor::fromHsv(farbe++ * 27, 160, 220));
        QPainter maler(&bild);
        maler.drawRect(3, 3, 17, 17);
        maler.end();
        leiste->addAction(QIcon(bild), QString());
    }
    // The calculation program's three status-bar panes on a project.
    for (const char* feld : {"Nicht geändert", "Einfamilienhaus", "Projekt: Beispielhaus.pbt"})
        fenster.statusBar()->addWidget(new QLabel(QString::fromUtf8(feld)));
    auto* mdi = new QMdiArea;
    fenster.setCentralWidget(mdi);
    auto* inhalt = new QWidget;
    auto* anordnung = new QVBoxLayout(inhalt);
    // The sample project's two trees: as many rows and columns, each row with a picture of 16
    // by 16 pixels (drawn here) and the rows that hold others closed.
    QPixmap zeilenbild(16, 16);
    zeilenbild.fill(QColor(240, 200, 80));
    const QIcon zeilenikone(zeilenbild);
    const struct
    {
        QStringList Spalten;
        const char* Zeilen[10];
        int Anzahl;
    } baeume[] = {{{QStringLiteral("Bauteilaufbauten"), QStringLiteral("Hüllflächenanteil"), QStringLiteral("U [W/(m²K)]")},
                   {"Außenwände", "Abseitenwände", "Steildächer", "Flachdächer", "Decken", "Erdberührte Bauteile/Kellerdecken",
                    "Trennwände/-decken", "Gebäudetrennwände", "Außentüren", "Fenster"},
                   10},
                  {{QStringLiteral("Gebäudehüllflächen"), QStringLiteral("Kurzname"), QStringLiteral("Typ"), QStringLiteral("Fläche [m²]")},
                   {"Südfassade", "Ostfassade", "Nordfassade", "Westfassade", "Dachraum", "Erdreich"},
                   6}};
    // The trees' font, as the calculation program sets it on them.
    QFont baumschrift(QStringLiteral("Liberation Sans"));
    baumschrift.setPixelSize(10);
    for (const auto& b : baeume) {
        auto* baum = new QTreeWidget;
        baum->setFont(baumschrift);
        baum->setHeaderLabels(b.Spalten);
        for (int i = 0; i < b.Anzahl; ++i) {
            auto* zeile = new QTreeWidgetItem(baum);
            zeile->setIcon(0, zeilenikone);
            zeile->setText(0, QString::fromUtf8(b.Zeilen[i]));
            if (b.Spalten.size() > 3) {
                zeile->setText(1, QStringLiteral("F%1").arg(i + 1));
                zeile->setText(2, QStringLiteral("Fassade"));
            } else
                zeile->setText(1, QStringLiteral("Teilsumme: %1,35 %").arg(10 + i));
            zeile->setText(b.Spalten.size() - 1, QStringLiteral("%1,00").arg(40 + i));
            if (i % 2 == 0) (new QTreeWidgetItem(zeile))->setText(0, QStringLiteral("Außenwand %1").arg(i + 1));
        }
        anordnung->addWidget(baum);
    }
    QMdiSubWindow* kind = mdi->addSubWindow(inhalt);
    kind->setWindowTitle(QStringLiteral("Beispielhaus"));
    kind->showMaximized();
    fenster.showMaximized();
    return qt.exec();
}
