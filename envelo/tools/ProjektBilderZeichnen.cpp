// Draws the project window's own pictures into resources/envelo/bilder/projekt: the three
// row pictures of the trees (16 x 16 pixels: a closed folder, an open one, a leaf) and the
// glyphs of the dialog's buttons (16 x 16: assign, re-assign and their greyed forms, close
// and open all rows, mark; and the verdict's tick, cross and question mark, 20 x 20).
//
//     ProjektBilderZeichnen <folder>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <clocale>
#include <cstdio>
#include <functional>

namespace {

const QColor Tinte(40, 52, 72);
const QColor Grau(150, 150, 150);
const QColor Mappe(232, 192, 88);
const QColor Gruen(48, 150, 72);
const QColor Rot(200, 48, 40);
const QColor Blau(52, 110, 190);

using TZeichnung = std::function<void(QPainter&)>;

// Draws one square picture through the callback and saves it as name plus ".png" in the folder.
// The callback gets a fresh painter with antialiasing on and no brush set, so a shape is only
// outlined until the callback sets one.
bool Schreiben(const QString& ordner, const QString& name, int groesse, const TZeichnung& zeichnen)
{
    QImage bild(groesse, groesse, QImage::Format_ARGB32);
    // A new QImage holds uninitialised memory; without this fill the undrawn pixels would be
    // random instead of see-through.
    bild.fill(Qt::transparent);
    {
        // The inner block ends the painter before the save, so that all drawing has reached the
        // image and nothing still paints on it.
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        zeichnen(p);
    }
    const QString pfad = QDir(ordner).filePath(name + ".png");
    if (!bild.save(pfad, "PNG")) {
        std::fprintf(stderr, "%s cannot be written\n", qPrintable(pfad));
        return false;
    }
    return true;
}

QPen Stift(const QColor& c, double breite = 1.4) { return QPen(c, breite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

void Ordner(QPainter& p, bool offen)
{
    p.setPen(Stift(Tinte, 1.0));
    p.setBrush(Mappe.darker(110));
    // Coordinates ending in .5 put a 1.0 wide pen on whole pixels: the line at 1.5 covers exactly
    // the column from 1 to 2 and stays sharp despite antialiasing.
    p.drawRect(QRectF(1.5, 3.5, 12, 10));
    p.drawRect(QRectF(1.5, 2.5, 5, 2));
    // The front is painted last and hides most of the darker back. Closed, it starts at 5.5 and
    // leaves a strip of the back above it; open, it leans to the right as far as 15.
    p.setBrush(Mappe);
    if (offen) {
        QPainterPath d;
        d.moveTo(1.5, 13.5);
        d.lineTo(4.5, 6.5);
        d.lineTo(15, 6.5);
        d.lineTo(12.5, 13.5);
        d.closeSubpath();
        p.drawPath(d);
    } else {
        p.drawRect(QRectF(1.5, 5.5, 12, 8));
    }
}

// An arrow from the construction tree down to the envelope tree; grey when disabled.
void Zuordnen(QPainter& p, const QColor& c, bool neu)
{
    p.setPen(Stift(c, 1.8));
    p.drawLine(QPointF(8, 2), QPointF(8, 12));
    p.drawLine(QPointF(4, 8.5), QPointF(8, 12.5));
    p.drawLine(QPointF(12, 8.5), QPointF(8, 12.5));
    // With the 1.8 wide pen the arrow's tip at 12.5 ends at 13.4 and this line begins at 13.6, so
    // the two only just stay apart.
    p.drawLine(QPointF(3, 14.5), QPointF(13, 14.5));
    if (neu) {
        p.setPen(Stift(c, 1.2));
        // No brush is set, so the mark of the re-assign form is a ring and not a disc.
        p.drawEllipse(QRectF(10.5, 1.5, 4, 4));
    }
}

void Klammern(QPainter& p, bool auf)
{
    p.setPen(Stift(Tinte, 1.0));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3.5, 3.5, 9, 9));
    p.setPen(Stift(Tinte, 1.6));
    p.drawLine(QPointF(5.5, 8), QPointF(10.5, 8));
    // The upright stroke turns the minus into a plus; both strokes are 5 long and cross at 8, 8,
    // the middle of the box.
    if (auf) p.drawLine(QPointF(8, 5.5), QPointF(8, 10.5));
}

} // namespace

// Exit code 0 means every picture was written, 1 that at least one failed, 2 a wrong number of
// arguments.
int main(int argc, char** argv)
{
    // Must exist before the question mark is drawn, since Qt's fonts need the application object.
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C"); // as the programs have it after their application object
    if (argc != 2) {
        std::fprintf(stderr, "usage: ProjektBilderZeichnen <folder>\n");
        return 2;
    }
    const QString ordner = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(ordner);
    bool ok = true;
    // The &= evaluates its right side even when ok is already false, so one failed picture does
    // not keep the later ones from being written; with && they would be skipped.
    ok &= Schreiben(ordner, "zeile_zu", 16, [](QPainter& p) { Ordner(p, false); });
    ok &= Schreiben(ordner, "zeile_offen", 16, [](QPainter& p) { Ordner(p, true); });
    ok &= Schreiben(ordner, "zeile_blatt", 16, [](QPainter& p) {
        p.setPen(Stift(Tinte, 1.0));
        p.setBrush(QColor(250, 250, 246));
        p.drawRect(QRectF(3.5, 1.5, 9, 13));
        p.setPen(Stift(Blau, 1.0));
        for (double y : {5.0, 8.0, 11.0}) p.drawLine(QPointF(5.5, y), QPointF(10.5, y));
    });
    ok &= Schreiben(ordner, "zuordnen", 16, [](QPainter& p) { Zuordnen(p, Blau, false); });
    ok &= Schreiben(ordner, "zuordnen_aus", 16, [](QPainter& p) { Zuordnen(p, Grau, false); });
    ok &= Schreiben(ordner, "neu_zuordnen", 16, [](QPainter& p) { Zuordnen(p, Blau, true); });
    ok &= Schreiben(ordner, "neu_zuordnen_aus", 16, [](QPainter& p) { Zuordnen(p, Grau, true); });
    ok &= Schreiben(ordner, "zuklappen", 16, [](QPainter& p) { Klammern(p, false); });
    ok &= Schreiben(ordner, "aufklappen", 16, [](QPainter& p) { Klammern(p, true); });
    ok &= Schreiben(ordner, "markieren", 16, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(128, 128, 0));
        p.drawRect(QRectF(2, 4, 12, 8));
        p.setPen(Stift(Qt::white, 1.4));
        p.drawLine(QPointF(4, 8), QPointF(12, 8));
    });
    ok &= Schreiben(ordner, "erfuellt", 20, [](QPainter& p) {
        p.setPen(Stift(Gruen, 3.0));
        p.drawLine(QPointF(3.5, 10.5), QPointF(8, 15.5));
        p.drawLine(QPointF(8, 15.5), QPointF(16.5, 4.5));
    });
    ok &= Schreiben(ordner, "nicht_erfuellt", 20, [](QPainter& p) {
        p.setPen(Stift(Rot, 3.0));
        p.drawLine(QPointF(4.5, 4.5), QPointF(15.5, 15.5));
        p.drawLine(QPointF(15.5, 4.5), QPointF(4.5, 15.5));
    });
    ok &= Schreiben(ordner, "unbekannt", 20, [](QPainter& p) {
        p.setPen(Stift(Blau, 1.4));
        p.setBrush(QColor(232, 240, 250));
        p.drawEllipse(QRectF(1.5, 1.5, 17, 17));
        // Where this font is not installed Qt substitutes another, so the glyph's shape can differ
        // between machines. The size is set in pixels to keep it independent of the screen's
        // resolution.
        QFont f("Liberation Sans");
        f.setPixelSize(14);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Blau);
        p.drawText(QRectF(1.5, 1.5, 17, 17), Qt::AlignCenter, QStringLiteral("?"));
    });
    return ok ? 0 : 1;
}
