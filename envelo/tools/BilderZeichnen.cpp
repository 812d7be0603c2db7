// Draws the calculation program's own pictures: the tool-bar buttons (24 x 24 pixels,
// named after their command), the program and window icons and the splash picture
// (the splash window's 482 x 361 pixels, laid out on 480 x 360, uncompressed, so that it
// shows at once and pixel for pixel). The files it writes live in
// resources/envelo/bilder; the build target envelo_bilder runs it again after a change here.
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

// Shared by the panes of Haus() and Fenster(). The other named colours come from the drawing
// tools' namespace.
const QColor Glas(120, 178, 220);

// A small house: wall, roof, door.
void Haus(QPainter& p, QRectF r, const QColor& wand)
{
    // The roof takes 42 % of the height and the wall the rest. With a height of 19 that is 7.98
    // and 11.02.
    const double dachHoehe = r.height() * 0.42;
    QPainterPath dach;
    // The eaves reach 1 unit beyond r on both sides and the wall starts 1.5 units inside it, so
    // the roof overhangs by 2.5. Callers have to leave that room around r.
    dach.moveTo(r.left() - 1, r.top() + dachHoehe);
    dach.lineTo(r.center().x(), r.top());
    dach.lineTo(r.right() + 1, r.top() + dachHoehe);
    dach.closeSubpath();
    p.setPen(Stift(Tinte, 1.2));
    p.setBrush(Ziegel);
    p.drawPath(dach);
    p.setBrush(wand);
    p.drawRect(QRectF(r.left() + 1.5, r.top() + dachHoehe, r.width() - 3, r.height() - dachHoehe));
    p.setBrush(Glas);
    // One measure for both sides keeps the window square, taken from the width alone. Its distance
    // of 3 below the roof does not grow with the house.
    const double fw = r.width() * 0.22;
    p.drawRect(QRectF(r.left() + r.width() * 0.2, r.top() + dachHoehe + 3, fw, fw));
    p.setBrush(Tinte);
    p.drawRect(QRectF(r.right() - r.width() * 0.38, r.bottom() - r.height() * 0.32, r.width() * 0.18, r.height() * 0.32));
}

// A layered wall section: plaster, masonry, insulation, plaster.
void Wandschnitt(QPainter& p, QRectF r)
{
    // Shares of the width, which add up to 1 so that the layers fill r exactly. The splash
    // picture's curve bends at the sums 0.12, 0.58 and 0.88 and has to follow a change here.
    const double teile[] = {0.12, 0.46, 0.3, 0.12};
    const QColor farben[] = {QColor(214, 210, 200), Ziegel, Daemmung, QColor(214, 210, 200)};
    double x = r.left();
    p.setPen(Stift(Tinte, 1.0));
    for (int i = 0; i < 4; ++i) {
        const double w = r.width() * teile[i];
        p.setBrush(farben[i]);
        p.drawRect(QRectF(x, r.top(), w, r.height()));
        x += w;
    }
}

// A database: three stacked discs.
void Datenbank(QPainter& p, QRectF r, const QColor& farbe)
{
    p.setPen(Stift(Tinte, 1.1));
    // The discs start at 0, h and 2h and are 1.6h high, so the lowest one ends at 3.6h, which is
    // the full height.
    const double h = r.height() / 3.6;
    // Drawn from the bottom up, so that each disc covers the upper part of the one below. The top
    // disc comes last and is lighter.
    for (int i = 2; i >= 0; --i) {
        const QRectF scheibe(r.left(), r.top() + i * h, r.width(), h * 1.6);
        QPainterPath pfad;
        // Corner radii of half the width and half the disc's height turn the rounded rectangle
        // into an ellipse.
        pfad.addRoundedRect(scheibe, r.width() / 2, h * 0.8);
        p.setBrush(i == 0 ? farbe.lighter(125) : farbe);
        p.drawPath(pfad);
    }
}

void Fenster(QPainter& p, QRectF r)
{
    p.setPen(Stift(Tinte, 1.3));
    p.setBrush(QColor(246, 246, 240));
    p.drawRect(r);
    p.setBrush(Glas);
    const double m = 2.5;
    // Each pane gives up 1 unit at the middle, which leaves a bar of 2 units. For a window 11 wide
    // the inside is 6 and each pane 2.
    const QRectF innen = r.adjusted(m, m, -m, -m);
    p.drawRect(QRectF(innen.left(), innen.top(), innen.width() / 2 - 1, innen.height()));
    p.drawRect(QRectF(innen.center().x() + 1, innen.top(), innen.width() / 2 - 1, innen.height()));
}

// Drawn in fixed coordinates of the 24 x 24 button, back to front: the body covers the lower end
// of the sheet going in, and the sheet coming out lies over the body.
void Drucker(QPainter& p)
{
    Papier(p, QRectF(7, 2, 10, 9), true);
    p.setPen(Stift(Tinte, 1.2));
    p.setBrush(QColor(180, 186, 196));
    p.drawRoundedRect(QRectF(2.5, 9, 19, 9), 2, 2);
    p.setBrush(Blatt);
    p.drawRect(QRectF(6.5, 15, 11, 7));
    p.setPen(Stift(Gruen, 1.5));
    p.drawPoint(QPointF(18, 12));
}

void Werkzeuge(QPainter& p)
{
    // A slider panel: settings.
    p.setPen(Stift(Tinte, 1.2));
    p.setBrush(Blatt);
    p.drawRoundedRect(QRectF(2.5, 3.5, 19, 17), 2, 2);
    // The y of each slider's line; knopf holds the x of the knob on the same line, so the two
    // arrays belong together entry by entry.
    const double zeilen[] = {8, 12, 16};
    const double knopf[] = {8, 15, 11};
    for (int i = 0; i < 3; ++i) {
        p.setPen(Stift(Tinte, 1.3));
        p.drawLine(QPointF(5, zeilen[i]), QPointF(19, zeilen[i]));
        p.setBrush(Ziegel);
        p.drawEllipse(QPointF(knopf[i], zeilen[i]), 1.9, 1.9);
    }
}

void Fragezeichen(QPainter& p, QRectF r)
{
    p.setPen(Stift(Tinte, 1.2));
    p.setBrush(QColor(84, 132, 196));
    p.drawEllipse(r);
    QFont f("Liberation Sans");
    // A size in pixels keeps the sign independent of the screen's resolution in dots per inch. A
    // circle 18 high gives 14.04, cut to 14.
    f.setPixelSize(static_cast<int>(r.height() * 0.78));
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, "?");
}

// Starts at a, goes down by 0.35 g and then up to g to the right and half of g above a. With a =
// (8, 17) and g = 9 it turns at (11.15, 20.15) and ends at (17, 12.5).
void Haken(QPainter& p, QPointF a, double g)
{
    p.setPen(Stift(Gruen, 2.4));
    p.drawLine(a, a + QPointF(g * 0.35, g * 0.35));
    p.drawLine(a + QPointF(g * 0.35, g * 0.35), a + QPointF(g, -g * 0.5));
}

// The program's picture: a house in a section frame with a U-value curve.
void Programmbild(QPainter& p, double g)
{
    // Laid out on a 32 x 32 grid and scaled to g, so a g of 48 enlarges everything, line widths
    // too, by 1.5. The saved state keeps scale, pen and brush from reaching the caller.
    p.save();
    p.scale(g / 32.0, g / 32.0);
    QLinearGradient verlauf(0, 0, 0, 32);
    verlauf.setColorAt(0, QColor(74, 112, 160));
    verlauf.setColorAt(1, QColor(40, 62, 100));
    p.setPen(Qt::NoPen);
    p.setBrush(verlauf);
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    Haus(p, QRectF(7, 6, 18, 19), QColor(236, 226, 206));
    p.setPen(Stift(Daemmung, 2.2));
    p.drawLine(QPointF(4, 27), QPointF(28, 27));
    p.restore();
}

int Alles(const QString& ordner)
{
    bool ok = true;
    // Schreiben() stands before "&& ok" so that it runs even after a failure. The other way round,
    // one failed picture would skip all that follow; this way they are still written and ok stays
    // false.
    const auto knopf = [&](const char* name, const TZeichnung& z) { ok = Schreiben(ordner, name, 24, 24, z) && ok; };

    knopf("projektverwaltung", [](QPainter& p) {
        // A card index of projects with an arrow: back to the project manager.
        Papier(p, QRectF(3, 5, 13, 16), true);
        // The second sheet covers most of the first, so the lines are drawn only after it and at
        // its position.
        Papier(p, QRectF(6, 3, 13, 16), true);
        p.setPen(Stift(Tinte, 1.0));
        for (double y : {8.0, 11.0, 14.0}) p.drawLine(QPointF(8.5, y), QPointF(16, y));
        p.setPen(Stift(Ziegel, 2.2));
        p.drawLine(QPointF(14, 20), QPointF(21.5, 20));
        p.drawLine(QPointF(18.5, 17), QPointF(21.5, 20));
        p.drawLine(QPointF(18.5, 23), QPointF(21.5, 20));
    });
    knopf("speichern", [](QPainter& p) {
        p.setPen(Stift(Tinte, 1.2));
        p.setBrush(QColor(70, 110, 170));
        p.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
        p.setBrush(Blatt);
        p.drawRect(QRectF(6.5, 3, 11, 7));
        p.setBrush(QColor(200, 206, 214));
        p.drawRect(QRectF(7, 14, 10, 7));
        p.setBrush(Tinte);
        p.drawRect(QRectF(13.5, 4.5, 2, 4));
    });
    knopf("drucken", [](QPainter& p) { Drucker(p); });
    knopf("vorschau", [](QPainter& p) {
        Papier(p, QRectF(3, 2, 14, 19), true);
        p.setPen(Stift(Tinte, 1.0));
        for (double y : {7.0, 10.0, 13.0}) p.drawLine(QPointF(6, y), QPointF(13, y));
        p.setPen(Stift(Tinte, 1.6));
        // An alpha of 200 lets the sheet's lines show faintly through the lens.
        p.setBrush(QColor(220, 236, 250, 200));
        p.drawEllipse(QPointF(14, 15), 4.5, 4.5);
        p.setPen(Stift(Tinte, 2.6));
        p.drawLine(QPointF(17.5, 18.5), QPointF(21.5, 22.5));
    });
    knopf("einstellungen", [](QPainter& p) { Werkzeuge(p); });
    knopf("volumen", [](QPainter& p) {
        // A box in parallel projection with its edges marked.
        p.setPen(Stift(Tinte, 1.2));
        QPainterPath vorn, oben, seite;
        // The front face is a square of 12, and the depth is a shift of 6 to the right and 6 up:
        // its corner (15, 9) goes to (21, 3). Top and side share these corners and have to move
        // with it.
        vorn.addRect(QRectF(3, 9, 12, 12));
        oben.moveTo(3, 9);
        oben.lineTo(9, 3);
        oben.lineTo(21, 3);
        oben.lineTo(15, 9);
        oben.closeSubpath();
        seite.moveTo(15, 9);
        seite.lineTo(21, 3);
        seite.lineTo(21, 15);
        seite.lineTo(15, 21);
        seite.closeSubpath();
        p.setBrush(QColor(236, 226, 206));
        p.drawPath(vorn);
        p.setBrush(QColor(214, 200, 170));
        p.drawPath(seite);
        p.setBrush(QColor(246, 238, 220));
        p.drawPath(oben);
        p.setPen(Stift(Ziegel, 1.6));
        // Runs 1.5 units below the front face, over its exact width, like a dimension line.
        p.drawLine(QPointF(3, 22.5), QPointF(15, 22.5));
    });
    knopf("nachweise", [](QPainter& p) {
        Papier(p, QRectF(4, 2, 15, 20), true);
        Wandschnitt(p, QRectF(7, 5, 9, 7));
        Haken(p, QPointF(8, 17), 9);
    });
    knopf("bauteilspeichern", [](QPainter& p) {
        // The discs come first because the wall section overlaps their upper left corner. The
        // arrow then points down at the discs beside it.
        Datenbank(p, QRectF(9, 9, 13, 13), QColor(164, 124, 84));
        Wandschnitt(p, QRectF(2, 2, 10, 10));
        p.setPen(Stift(Gruen, 2.0));
        p.drawLine(QPointF(14, 3), QPointF(14, 8));
        p.drawLine(QPointF(11.5, 5.5), QPointF(14, 8));
        p.drawLine(QPointF(16.5, 5.5), QPointF(14, 8));
    });
    knopf("bauteildatenbank", [](QPainter& p) {
        Datenbank(p, QRectF(9, 9, 13, 13), QColor(164, 124, 84));
        Wandschnitt(p, QRectF(2, 2, 11, 11));
    });
    knopf("baustoffdatenbank", [](QPainter& p) {
        Datenbank(p, QRectF(9, 9, 13, 13), QColor(110, 150, 110));
        p.setPen(Stift(Tinte, 1.0));
        p.setBrush(Ziegel);
        p.drawRect(QRectF(2, 3, 6, 4));
        p.drawRect(QRectF(8, 3, 6, 4));
        // Set off by half a brick against the two above, as in a masonry bond.
        p.drawRect(QRectF(5, 7, 6, 4));
    });
    knopf("fensterdatenbank", [](QPainter& p) {
        Datenbank(p, QRectF(9, 9, 13, 13), QColor(90, 130, 180));
        Fenster(p, QRectF(2, 2, 11, 12));
    });
    knopf("projektfenster", [](QPainter& p) {
        p.setPen(Stift(Tinte, 1.1));
        p.setBrush(QColor(200, 206, 214));
        p.drawRect(QRectF(2.5, 2.5, 14, 11));
        p.setBrush(Blatt);
        p.drawRect(QRectF(7.5, 8.5, 14, 13));
        p.setBrush(QColor(70, 110, 170));
        // The front window's title bar: same corner and width as the window, 3 units high. The
        // house below starts at 12.5, clear of it.
        p.drawRect(QRectF(7.5, 8.5, 14, 3));
        Haus(p, QRectF(11, 12.5, 7, 7.5), QColor(236, 226, 206));
    });
    knopf("hilfe", [](QPainter& p) { Fragezeichen(p, QRectF(3, 3, 18, 18)); });

    // Both sizes are drawn by the same function from the same coordinates; the second argument has
    // to match the picture's size.
    ok = Schreiben(ordner, "envelo", 32, 32, [](QPainter& p) { Programmbild(p, 32); }) && ok;
    ok = Schreiben(ordner, "envelo48", 48, 48, [](QPainter& p) { Programmbild(p, 48); }) && ok;
    ok = Schreiben(ordner, "ausgabe", 32, 32, [](QPainter& p) {
        // Lets the sheet keep coordinates of the 24 x 24 grid: 24 * 32 / 24 = 32 fills the
        // picture.
        p.scale(32.0 / 24.0, 32.0 / 24.0);
        Papier(p, QRectF(4, 2, 16, 20), true);
        p.setPen(Stift(Tinte, 1.0));
        for (double y : {7.0, 10.0, 13.0, 16.0}) p.drawLine(QPointF(7, y), QPointF(17, y));
    }) && ok;

    ok = Schreiben(ordner, "startbild", 482, 361, [](QPainter& p) {
        // Stretches the 480 x 360 layout by about 0.4 % across and 0.3 % down to fill the 482 x
        // 361 pixels, so that no uncovered edge remains.
        p.scale(482.0 / 480.0, 361.0 / 360.0);
        QLinearGradient himmel(0, 0, 0, 360);
        himmel.setColorAt(0, QColor(58, 92, 140));
        himmel.setColorAt(1, QColor(28, 44, 72));
        p.fillRect(QRect(0, 0, 480, 360), himmel);
        // The wall section the program is about, large, with its temperature curve.
        const QRectF schnitt(292, 70, 150, 190);
        Wandschnitt(p, schnitt);
        p.setPen(QPen(QColor(255, 255, 255, 230), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath kurve;
        // Bends where Wandschnitt() changes layer: the section starts at x = 292 and is 150 wide,
        // which gives 310, 379 and 424. Lower on the picture means colder, so the curve drops from
        // 98 to 240 inside the wall, and 104 of these 142 units fall in the insulation.
        kurve.moveTo(schnitt.left() - 20, schnitt.top() + 24);
        kurve.lineTo(schnitt.left(), schnitt.top() + 28);
        kurve.lineTo(schnitt.left() + schnitt.width() * 0.12, schnitt.top() + 31);
        kurve.lineTo(schnitt.left() + schnitt.width() * 0.58, schnitt.top() + 64);
        kurve.lineTo(schnitt.left() + schnitt.width() * 0.88, schnitt.bottom() - 22);
        kurve.lineTo(schnitt.right(), schnitt.bottom() - 20);
        kurve.lineTo(schnitt.right() + 20, schnitt.bottom() - 16);
        // Wandschnitt() leaves its last brush set, and drawPath() fills an open path as if it were
        // closed. Without this line the area under the curve would be painted.
        p.setBrush(Qt::NoBrush);
        p.drawPath(kurve);
        QFont klein("Liberation Sans");
        klein.setPixelSize(13);
        p.setFont(klein);
        p.setPen(QColor(230, 236, 246));
        p.drawText(QRectF(schnitt.left() - 40, schnitt.bottom() + 8, 60, 18), Qt::AlignLeft, "innen");
        // The box runs from x = 418 to 478 and the word is set against its right end, just inside
        // the 480 of the layout. QString reads the literal as UTF-8.
        p.drawText(QRectF(schnitt.right() - 24, schnitt.bottom() + 8, 60, 18), Qt::AlignRight, "au\u00dfen");
        Haus(p, QRectF(44, 150, 110, 116), QColor(236, 226, 206));

        QFont titel("Liberation Sans");
        titel.setPixelSize(42);
        titel.setBold(true);
        p.setFont(titel);
        p.setPen(Qt::white);
        p.drawText(QRectF(36, 36, 260, 50), Qt::AlignLeft | Qt::AlignVCenter, "KALORIUM");
        QFont unter("Liberation Sans");
        unter.setPixelSize(20);
        p.setFont(unter);
        p.setPen(Daemmung);
        p.drawText(QRectF(38, 88, 260, 28), Qt::AlignLeft | Qt::AlignVCenter, "EnEV X 5");
        p.setPen(QColor(220, 228, 240));
        QFont text("Liberation Sans");
        text.setPixelSize(14);
        p.setFont(text);
        p.drawText(QRectF(38, 300, 420, 20), Qt::AlignLeft, "W\u00e4rmeschutz, Feuchteschutz und Energiebedarf");
        p.drawText(QRectF(38, 320, 420, 20), Qt::AlignLeft, "Programm wird gestartet ...");
        // At y = 292 the line separates the house, which ends at 266, from the two lines of text
        // starting at 300.
        p.setPen(QPen(Daemmung, 2));
        p.drawLine(QPointF(38, 292), QPointF(442, 292));
    }, true) && ok;
    // The area ranges of a component: the reference line along the inner edge and a range
    // set back outwards by d.
    ok = Schreiben(ordner, "bauteil_bereiche", 400, 200, [](QPainter& p) {
        p.fillRect(QRect(0, 0, 400, 200), Blatt);
        QFont schrift("Liberation Sans");
        schrift.setPixelSize(14);
        p.setFont(schrift);
        // The inner and outer face of the component, with y growing outwards. All three areas end
        // at the outer face and are 98 units deep, except the one that is set back.
        const double referenz = 52, aussen = 150;
        // Bay, rib, bay set back by d.
        p.setPen(Stift(Tinte, 1.0));
        p.setBrush(Daemmung);
        p.drawRect(QRectF(40, referenz, 130, aussen - referenz));
        p.setBrush(QColor(196, 150, 98));
        p.drawRect(QRectF(170, referenz, 40, aussen - referenz));
        p.setBrush(Daemmung);
        // Set back by 30, so it begins at y = 82 and is 68 deep. The arrow for d below is drawn
        // for this 30 and has to change with it.
        p.drawRect(QRectF(210, referenz + 30, 150, aussen - referenz - 30));
        // Drawn after the areas, because their fill would otherwise cover half of the dashed line.
        p.setPen(QPen(Tinte, 1.5, Qt::DashLine));
        p.drawLine(QPointF(20, referenz), QPointF(380, referenz));
        p.setPen(Tinte);
        p.drawText(QRectF(20, 10, 120, 20), Qt::AlignLeft | Qt::AlignVCenter, "innen");
        p.drawText(QRectF(20, 166, 120, 20), Qt::AlignLeft | Qt::AlignVCenter, "au\u00dfen");
        p.drawText(QRectF(250, 28, 130, 20), Qt::AlignRight | Qt::AlignVCenter, "Referenzlinie");
        // d: from the reference line to the range's inner face.
        p.setPen(Stift(Ziegel, 1.5));
        const double x = 300;
        // Spans the gap of 30 with 3 units of air at either end, from y = 55 to 79. The four short
        // strokes that follow are the two arrow heads.
        p.drawLine(QPointF(x, referenz + 3), QPointF(x, referenz + 27));
        p.drawLine(QPointF(x - 4, referenz + 8), QPointF(x, referenz + 3));
        p.drawLine(QPointF(x + 4, referenz + 8), QPointF(x, referenz + 3));
        p.drawLine(QPointF(x - 4, referenz + 22), QPointF(x, referenz + 27));
        p.drawLine(QPointF(x + 4, referenz + 22), QPointF(x, referenz + 27));
        p.setPen(Ziegel);
        p.drawText(QRectF(x + 8, referenz + 6, 30, 18), Qt::AlignLeft | Qt::AlignVCenter, "d");
    }) && ok;
    // Becomes the exit status, so a single picture that could not be written makes the run fail.
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    // Has to come before the QApplication, which picks its platform while it is constructed. With
    // "offscreen" the pictures can be drawn on a machine without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // On Unix the QApplication sets the locale from the environment, which may bring a decimal
    // comma. The call therefore has to come after it.
    std::setlocale(LC_NUMERIC, "C"); // as the programs have it after their application object
    // Checked after the QApplication, which takes the options it knows out of argc and argv.
    // Status 2 marks a wrong call, 1 a picture that was not written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: BilderZeichnen <folder>\n");
        return 2;
    }
    // Creates missing parent folders too; a folder that already exists is no error.
    QDir().mkpath(argv[1]);
    return Alles(QString::fromLocal8Bit(argv[1]));
}
