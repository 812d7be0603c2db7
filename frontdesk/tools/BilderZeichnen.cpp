// Draws the launcher's own pictures: the tool-bar buttons (24 x 24 pixels, named after
// their command), the program icon, the start button (40 x 40) and the intro picture
// (480 x 360, uncompressed, so that it shows at once). The files it writes live in
// resources/frontdesk/bilder; the build target frontdesk_bilder runs it again after a change here.
//
//     BilderZeichnen <folder>

#include "gdi/BilderWerkzeug.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <clocale>
#include <cstdio>
#include <functional>

namespace {

using namespace bildwerkzeug;

const QColor Mappe(214, 170, 84);

// A house: wall, roof and a window.
void Haus(QPainter& p, QRectF r)
{
    const double w = r.width(), h = r.height();
    p.setPen(Stift(Tinte, w / 16));
    p.setBrush(Ziegel);
    QPolygonF dach;
    dach << QPointF(r.left(), r.top() + h * 0.45) << QPointF(r.center().x(), r.top())
         << QPointF(r.right(), r.top() + h * 0.45);
    p.drawPolygon(dach);
    p.setBrush(Daemmung);
    p.drawRect(QRectF(r.left() + w * 0.12, r.top() + h * 0.45, w * 0.76, h * 0.55));
    p.setBrush(Blatt);
    p.drawRect(QRectF(r.left() + w * 0.3, r.top() + h * 0.6, w * 0.2, h * 0.2));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C"); // as the programs have it after their application object
    if (argc != 2) {
        std::fprintf(stderr, "usage: BilderZeichnen <folder>\n");
        return 2;
    }
    const QString ordner = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(ordner);
    bool gut = true;
    // A new project: a sheet with a green plus.
    gut &= Schreiben(ordner, "neu", 24, 24, [](QPainter& p) {
        Papier(p, QRectF(4, 2, 14, 19), false);
        p.setPen(Stift(Gruen, 2.5));
        p.drawLine(QPointF(17, 13), QPointF(17, 22));
        p.drawLine(QPointF(12.5, 17.5), QPointF(21.5, 17.5));
    });
    // Opening: a folder with a sheet in it.
    gut &= Schreiben(ordner, "oeffnen", 24, 24, [](QPainter& p) {
        p.setPen(Stift(Tinte, 1.2));
        p.setBrush(Mappe.darker(115));
        p.drawRect(QRectF(2, 6, 18, 14));
        Papier(p, QRectF(6, 3, 11, 12), false);
        p.setBrush(Mappe);
        QPolygonF klappe;
        klappe << QPointF(2, 20) << QPointF(6, 10) << QPointF(22, 10) << QPointF(19, 20);
        p.drawPolygon(klappe);
    });
    // Saving: a disk.
    gut &= Schreiben(ordner, "speichern", 24, 24, [](QPainter& p) {
        p.setPen(Stift(Tinte, 1.2));
        p.setBrush(QColor(70, 100, 150));
        p.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
        p.setBrush(Blatt);
        p.drawRect(QRectF(7, 3.5, 10, 6));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(7, 13, 10, 7));
    });
    // Help: a question mark in a circle.
    gut &= Schreiben(ordner, "hilfe", 24, 24, [](QPainter& p) {
        p.setPen(Stift(Tinte, 1.2));
        p.setBrush(QColor(90, 140, 210));
        p.drawEllipse(QRectF(2.5, 2.5, 19, 19));
        QFont f("Liberation Sans");
        f.setPixelSize(15);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(2.5, 2.5, 19, 19), Qt::AlignCenter, "?");
    });
    // The program: a house on a sheet.
    gut &= Schreiben(ordner, "frontdesk", 32, 32, [](QPainter& p) {
        Papier(p, QRectF(2, 2, 26, 28), false);
        Haus(p, QRectF(7, 8, 18, 18));
    });
    // The start button: a green arrow over a house.
    gut &= Schreiben(ordner, "start", 40, 40, [](QPainter& p) {
        Haus(p, QRectF(4, 8, 26, 28));
        p.setPen(Stift(Tinte, 1.5));
        p.setBrush(Gruen);
        QPolygonF pfeil;
        pfeil << QPointF(22, 14) << QPointF(30, 14) << QPointF(30, 8) << QPointF(38, 18) << QPointF(30, 28)
              << QPointF(30, 22) << QPointF(22, 22);
        p.drawPolygon(pfeil);
    });
    // The intro: a calm gradient, a section through a wall and the program's name.
    gut &= Schreiben(ordner, "intro", 480, 360, [](QPainter& p) {
        QLinearGradient g(0, 0, 0, 360);
        g.setColorAt(0, QColor(238, 242, 248));
        g.setColorAt(1, QColor(196, 210, 228));
        p.fillRect(QRect(0, 0, 480, 360), g);
        p.setPen(Stift(Tinte, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(1, 1, 478, 358));
        Haus(p, QRectF(300, 60, 140, 150));
        QFont titel("Liberation Sans");
        titel.setPixelSize(40);
        titel.setBold(true);
        p.setFont(titel);
        p.setPen(Tinte);
        p.drawText(QRectF(30, 230, 420, 50), Qt::AlignLeft | Qt::AlignVCenter, "KALORIUM EnEV X 5");
        QFont unter("Liberation Sans");
        unter.setPixelSize(20);
        p.setFont(unter);
        p.drawText(QRectF(30, 280, 420, 30), Qt::AlignLeft | Qt::AlignVCenter, "Projektverwaltung");
        p.setPen(Stift(Ziegel, 3));
        p.drawLine(QPointF(30, 225), QPointF(270, 225));
    }, true);
    return gut ? 0 : 1;
}
