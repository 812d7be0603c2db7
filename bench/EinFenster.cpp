// The smallest Qt program that shows a main window: the reference of the programs' starts.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication qt(argc, argv);
    QMainWindow fenster;
    fenster.show();
    return qt.exec();
}
