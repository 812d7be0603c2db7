// The smallest Qt program that shows a main window with text in it: a menu bar of two menus,
// a label and a status bar. Beside the one-window program it shows what drawing any text at
// all costs a start (the font configuration read, a font loaded, its glyphs shaped and drawn).

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char* argv[])
{
    QApplication qt(argc, argv);
    QMainWindow fenster;
    fenster.menuBar()->addMenu(QStringLiteral("&Datei"));
    fenster.menuBar()->addMenu(QStringLiteral("&Bearbeiten"));
    fenster.setCentralWidget(new QLabel(QStringLiteral("U = 0,24 W/(m²K)")));
    fenster.statusBar()->showMessage(QStringLiteral("Bereit"));
    fenster.show();
    return qt.exec();
}
