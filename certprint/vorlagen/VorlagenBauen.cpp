// Builds a certificate template and its coordinate file from one layout description, so
// that the printed boxes and the positions the writers use cannot drift apart:
//   certprint_vorlagen <layout> <template.t4d> <coordinates.ovr>
//   certprint_vorlagen --pfeile <folder>      (the arrow pictures of the scales)
//   certprint_vorlagen --bilder <folder>      (the seal's rating buttons, pictogram and mark)
// The layout description's format: vorlagen/TLayoutBauer.h.

#include "vorlagen/TLayoutBauer.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QPolygonF>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Returns 0 when both files are written and 1 at the first failure. Nothing is written until the
// whole layout has been read, so a broken layout leaves existing output files as they were.
int VorlageBauen(const char* layout, const char* vorlage, const char* koordinaten)
{
    TLayoutBauer bauer;
    try {
        bauer.Lesen(layout);
    } catch (const TLayoutFehler& f) {
        // The text already names the layout file and its line, so it is printed as it stands.
        std::fprintf(stderr, "%s\n", f.Text.c_str());
        return 1;
    }
    // Checked before SaveToFile, so that a layout that starts no page leaves no template behind.
    if (bauer.Seiten == 0) {
        std::fprintf(stderr, "%s: no page\n", layout);
        return 1;
    }
    bauer.D.SetInformation(pdf::TInformation::Title, "Vorlage Energieausweis");
    if (bauer.D.SaveToFile(vorlage) != 1) {
        std::fprintf(stderr, "%s: cannot be written\n", vorlage);
        return 1;
    }
    // Binary mode keeps CR LF as it stands on a platform that would translate line ends.
    std::ofstream aus(koordinaten, std::ios::binary | std::ios::trunc);
    aus << bauer.Koordinaten << "EOF\t\t\r\n";
    // A failed open, a failed write and a full disk show up here: the stream keeps its error
    // state, and the flush pushes out what is still buffered before the result counts.
    if (!aus.flush()) {
        std::fprintf(stderr, "%s: cannot be written\n", koordinaten);
        return 1;
    }
    return 0;
}

// An arrow pointing down (or up), its tip in the middle of its lower (upper) edge.
bool Pfeil(const std::string& datei, int breite, int hoehe, const QColor& farbe, bool nachOben)
{
    // A new QImage holds undefined pixels, so the white fill has to come before the painting.
    QImage bild(breite, hoehe, QImage::Format_ARGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(farbe);
    // The shaft takes 36 % of the width, the head 45 % of the height. For 100 x 230 pointing down,
    // the shaft runs from x 32 to 68 and the head from y 126.5 to the tip at y 230.
    const double b = breite, h = hoehe, schaft = b * 0.36;
    QPolygonF form;
    if (nachOben)
        form << QPointF(b / 2, 0) << QPointF(b, h * 0.45) << QPointF(b / 2 + schaft / 2, h * 0.45)
             << QPointF(b / 2 + schaft / 2, h) << QPointF(b / 2 - schaft / 2, h)
             << QPointF(b / 2 - schaft / 2, h * 0.45) << QPointF(0, h * 0.45);
    else
        form << QPointF(b / 2, h) << QPointF(b, h * 0.55) << QPointF(b / 2 + schaft / 2, h * 0.55)
             << QPointF(b / 2 + schaft / 2, 0) << QPointF(b / 2 - schaft / 2, 0)
             << QPointF(b / 2 - schaft / 2, h * 0.55) << QPointF(0, h * 0.55);
    p.drawPolygon(form);
    p.end();
    return bild.save(QString::fromStdString(datei), "PNG");
}

// Each entry gives two files, NAME.png pointing down and NAMENachOben.png pointing up.
int PfeileBauen(const std::string& ordner)
{
    struct TPfeil
    {
        const char* Name;
        int Breite, Hoehe;
        QColor Farbe;
    };
    bool ok = true;
    for (const TPfeil& a : {TPfeil{"PfeilSchwarzXL", 100, 230, QColor(0, 0, 0)},
                            TPfeil{"PfeilSchwarz", 60, 90, QColor(0, 0, 0)},
                            TPfeil{"PfeilGrauDick", 80, 90, QColor(140, 140, 140)},
                            TPfeil{"PfeilSchwarzNWG", 60, 130, QColor(0, 0, 0)},
                            TPfeil{"PfeilGrauNWG", 60, 170, QColor(140, 140, 140)}}) {
        // Pfeil stands before && so that it runs even after an earlier failure; the other way
        // round, one failure would suppress the remaining pictures.
        ok = Pfeil(ordner + "/" + a.Name + ".png", a.Breite, a.Hoehe, a.Farbe, false) && ok;
        ok = Pfeil(ordner + "/" + a.Name + "NachOben.png", a.Breite, a.Hoehe, a.Farbe, true) && ok;
    }
    if (!ok) std::fprintf(stderr, "%s: the arrows cannot be written\n", ordner.c_str());
    return ok ? 0 : 1;
}

// The palette of the 8-bit pictures: index 255 is the white background, which an overlay
// leaves as it is.
QVector<QRgb> Palette()
{
    QVector<QRgb> p(256, qRgb(255, 0, 255)); // unused entries
    p[255] = qRgb(255, 255, 255);
    // These take the indices 0 to 8. The last one looks white but is not index 255, so the face of
    // the white button stays distinct from the background.
    const QRgb farben[] = {qRgb(0, 0, 0),      qRgb(120, 120, 120), qRgb(190, 190, 190),
                           qRgb(40, 150, 60),  qRgb(240, 200, 30),  qRgb(210, 40, 40),
                           qRgb(60, 110, 190), qRgb(150, 90, 40),   qRgb(250, 250, 250)};
    for (int i = 0; i < 9; ++i) p[i] = farben[i];
    return p;
}

// Painted without smoothing, so that every pixel takes one colour of the palette exactly.
bool Achtbit(const QImage& rgb, const std::string& datei)
{
    // Each pixel takes the nearest palette entry, and the flags keep Qt from mixing entries into a
    // pattern. A new colour in the buttons or the pictogram needs an entry in Palette, else it
    // shifts silently to a neighbour.
    QImage b = rgb.convertToFormat(QImage::Format_Indexed8, Palette(), Qt::ThresholdDither | Qt::AvoidDither);
    return b.save(QString::fromStdString(datei), "BMP");
}

// The rating buttons of the grids (16 pixels) and of the print (400 pixels, drawn at 0.03).
bool Knoepfe(const std::string& ordner)
{
    const struct
    {
        const char* Name;
        QColor Farbe;
    } knoepfe[] = {{"weiss", QColor(250, 250, 250)},
                   {"gruen", QColor(40, 150, 60)},
                   {"gelb", QColor(240, 200, 30)},
                   {"rot", QColor(210, 40, 40)}};
    bool ok = true;
    for (const auto& k : knoepfe)
        for (int groesse : {16, 400}) {
            QImage b(groesse, groesse, QImage::Format_RGB32);
            b.fill(Qt::white);
            QPainter p(&b);
            p.setPen(QPen(QColor(0, 0, 0), std::max(1, groesse / 16)));
            p.setBrush(k.Farbe);
            const int rand = std::max(1, groesse / 16);
            // The margin equals the pen width, as half the pen lies outside the ellipse; the extra
            // 1 is there because Qt's outlined shapes reach one pixel past their width. At 16
            // pixels the ellipse is 13 wide from 1, at 400 it is 349 wide from 25.
            p.drawEllipse(rand, rand, groesse - 2 * rand - 1, groesse - 2 * rand - 1);
            p.end();
            // The colour gruen gives qs_button_gruen.bmp at 16 pixels and
            // qs_button_gruen_print.bmp at 400.
            const std::string name = ordner + "/qs_button_" + k.Name + (groesse > 16 ? "_print" : "") + ".bmp";
            ok = Achtbit(b, name) && ok;
        }
    return ok;
}

// The measures pictogram: a house in outline, and one overlay a part that shows a measure.
bool Piktogramm(const std::string& ordner)
{
    // Outline and overlays share this size, so a part lies on the house without any offset.
    const int b = 240, h = 200;
    const auto bild = [&](const std::function<void(QPainter&)>& malen, const std::string& name) {
        QImage i(b, h, QImage::Format_RGB32);
        i.fill(Qt::white);
        QPainter p(&i);
        malen(p);
        p.end();
        return Achtbit(i, ordner + "/" + name + ".bmp");
    };
    // Shared by the outline, which closes it to a triangle, and the roof overlay, which draws it
    // as an open line and so leaves out the eaves.
    const QPolygon dach({QPoint(20, 90), QPoint(120, 20), QPoint(220, 90)});
    bool ok = bild(
        [&](QPainter& p) {
            p.setPen(QPen(QColor(120, 120, 120), 5));
            p.setBrush(Qt::NoBrush);
            p.drawPolygon(dach);
            p.drawRect(40, 90, 160, 90);
            p.drawLine(10, 180, 230, 180);
            for (int x : {60, 140}) p.drawRect(x, 110, 40, 30);
            p.drawRect(105, 145, 30, 35);
        },
        "rohling");
    const auto teil = [&](const char* name, const std::function<void(QPainter&)>& malen) {
        ok = bild(malen, name) && ok;
    };
    teil("Dach", [&](QPainter& p) {
        p.setPen(QPen(QColor(210, 40, 40), 7));
        p.drawPolyline(dach);
    });
    teil("Aussenwand", [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 200, 30));
        // The two strips lie just inside the house's box, which spans x 40 to 200: 40 to 48 and
        // 192 to 200.
        p.drawRect(40, 90, 8, 90);
        p.drawRect(192, 90, 8, 90);
    });
    teil("Fenster_Tueren", [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 110, 190));
        // Panes and door start two pixels inside their frames in the outline (60 becomes 62, 110
        // becomes 112), so that the grey frames stay visible.
        for (int x : {62, 142}) p.drawRect(x, 112, 37, 27);
        p.setBrush(QColor(150, 90, 40));
        p.drawRect(107, 147, 27, 33);
    });
    teil("Boden", [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 90, 40));
        p.drawRect(40, 174, 160, 8);
    });
    teil("Heizung", [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(210, 40, 40));
        // Ends at y 178 (150 + 28) like the hot-water box (146 + 32), so the two stand on one
        // level.
        p.drawRect(150, 150, 20, 28);
    });
    teil("Warmwasser", [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 110, 190));
        p.drawRect(176, 146, 14, 32);
    });
    teil("Solaranlage", [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0));
        // The long sides fall 25 over 35, close to the right roof slope of 70 over 100, so the
        // panel lies along the roof.
        p.drawPolygon(QPolygon({QPoint(140, 45), QPoint(175, 70), QPoint(165, 77), QPoint(130, 52)}));
    });
    teil("Lueftungsanlage", [](QPainter& p) {
        p.setPen(QPen(QColor(40, 150, 60), 4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(55, 148, 26, 26);
        // The cross meets in the circle's centre: 55 + 13 = 68 and 148 + 13 = 161.
        p.drawLine(68, 148, 68, 174);
        p.drawLine(55, 161, 81, 161);
    });
    return ok;
}

// The seal mark: 100 bytes of a header of ours, then a PNG padded to exactly 61881 bytes.
bool Siegel(const std::string& ordner)
{
    constexpr int Kopf = 100, Bildbytes = 61881;
    QImage b(600, 600, QImage::Format_RGB32);
    b.fill(Qt::white);
    QPainter p(&b);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 90, 50), 18));
    p.setBrush(QColor(235, 245, 235));
    p.drawEllipse(20, 20, 560, 560);
    p.setPen(QPen(QColor(30, 90, 50), 6));
    p.drawEllipse(70, 70, 460, 460);
    QFont f("Nimbus Sans");
    f.setPixelSize(88);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 170, 600, 110), Qt::AlignCenter, "vexa");
    f.setPixelSize(62);
    // The painter holds its own copy of the font, so a changed size counts only once it is set
    // again.
    p.setFont(f);
    p.drawText(QRect(0, 280, 600, 90), Qt::AlignCenter, QString::fromUtf8("Gütesiegel"));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(30, 90, 50), 22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygon({QPoint(220, 420), QPoint(280, 480), QPoint(390, 370)}));
    p.end();
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    // Eight bits a pixel and a low quality value, which for the lossless PNG means strong
    // compression, keep the picture small. One that is still too large is refused, because cutting
    // it would damage the PNG.
    if (!b.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither).save(&puffer, "PNG", 9) ||
        png.size() > Bildbytes) {
        std::fprintf(stderr, "the seal picture does not fit into %d bytes\n", Bildbytes);
        return false;
    }
    std::string daten(Kopf, '\0');
    const char kennung[] = "vexa-Guetesiegel 1";
    // The 18 characters go in without their closing zero; the other 82 header bytes stay zero.
    std::copy(kennung, kennung + sizeof kennung - 1, daten.begin());
    daten.append(png.constData(), static_cast<size_t>(png.size()));
    // A PNG of 50000 bytes gets 11881 zeros behind it, after its own end chunk, and the file comes
    // to 61981 bytes.
    daten.resize(Kopf + Bildbytes, '\0');
    std::ofstream aus(ordner + "/dgx2.txt", std::ios::binary | std::ios::trunc);
    aus << daten;
    return static_cast<bool>(aus.flush());
}

int BilderBauen(const std::string& ordner)
{
    // With & instead of && all three run even when one fails, so one call reports on and writes as
    // much as it can.
    const bool ok = Knoepfe(ordner) & Piktogramm(ordner) & Siegel(ordner);
    if (!ok) std::fprintf(stderr, "%s: the seal's pictures cannot be written\n", ordner.c_str());
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--pfeile") {
        // Set before the application object exists, because Qt picks its platform then; offscreen
        // needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        // Has to follow the constructor, which on Unix sets the locale from the environment and
        // would undo an earlier call.
        std::setlocale(LC_NUMERIC, "C"); // a second defence: the numbers go through core/Zahltext
        return PfeileBauen(argv[2]);
    }
    if (argc == 3 && std::string(argv[1]) == "--bilder") {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        std::setlocale(LC_NUMERIC, "C"); // a second defence: the numbers go through core/Zahltext
        return BilderBauen(argv[2]);
    }
    // An unknown option with one argument ends here as well. Code 2 tells wrong usage from 1, a
    // build that failed.
    if (argc != 4) {
        std::fprintf(stderr, "usage: certprint_vorlagen <layout> <template> <coordinates>\n"
                             "       certprint_vorlagen --pfeile <folder>\n"
                             "       certprint_vorlagen --bilder <folder>\n");
        return 2;
    }
    return VorlageBauen(argv[1], argv[2], argv[3]);
}
