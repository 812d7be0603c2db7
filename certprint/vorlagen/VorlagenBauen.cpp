// Builds a certificate template and its coordinate file from one layout description, so
// that the printed boxes and the positions the writers use cannot drift apart:
//   certprint_vorlagen <layout> <template.t4d> <coordinates.ovr>
//   certprint_vorlagen --pfeile <folder>      (the arrow pictures of the scales)
//   certprint_vorlagen --bilder <folder>      (the seal's rating buttons, pictogram and mark)
//
// The layout is UTF-8 text, one element a line, lengths in millimetres from the top-left
// corner of an A4 page, y downwards; '#' starts a comment. A text's point is the start of
// its baseline, as the writers draw.
//   einfuegen FILE                          the lines of FILE (beside this one) here
//   koordinaten aus|an                      leaves the points out of the coordinate file
//                                           (a page drawn twice keeps one block) or again in
//   seite                                   a new page
//   marke NAME                              a page's marker in the coordinate file
//   text X Y SIZE [fett] [rechts] | TEXT    pre-printed text
//   linie X1 Y1 X2 Y2 [WIDTH]
//   rahmen X Y W H [WIDTH]                  a frame
//   flaeche X Y W H GREY                    a filled box, grey 0 (black) to 1 (white)
//   feld NAME X Y                           a point the writers look up
//   wert NAME A B                           two values the writers read as a point (a
//                                           length, a scale), written as a point is
//   kreuz NAME X Y [SIDE]                   a check box (framed) with NAME_OL and NAME_UR
//   bild NAME X Y W H [ohnerahmen]          a box, framed unless told, with NAME_OL and NAME_UR
//   farbskala X Y W H [MAX] [ohnepunkte]    the colour scale 0 to MAX (450 unless told)
//                                           with its ticks, Farbskala_OL and Farbskala_UR
//                                           unless told
// The coordinate file lists the points in the order of the layout, which is the order in
// which the writers ask for them, and ends with "EOF".

#include "core/Zahltext.h"
#include "pdf/TPdfDokument.h"
#include "win/Codepage1252.h"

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

struct TFehler
{
    int Zeile;
    std::string Text;
};

// Millimetres as the coordinate file writes them: centimetres with a decimal comma.
std::string Zentimeter(double mm)
{
    char b[32];
    zahltext::Drucken(b, sizeof b, "%.3f", mm / 10.0);
    std::string s = b;
    while (s.size() > 1 && s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

// A printed text in its pieces, each with whether it is an index: a "_" after the first
// character lowers what follows it up to a blank or one of "/():=+-", as the calculation
// program's sheets write their symbols ("(A_N)", "H'_T").
std::vector<std::pair<std::string, bool>> Formelteile(const std::string& text)
{
    std::vector<std::pair<std::string, bool>> teile;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '_' && i > 0) {
            size_t e = text.find_first_of(" /():=+-", i + 1);
            if (e == std::string::npos) e = text.size();
            teile.emplace_back(text.substr(i + 1, e - i - 1), true);
            i = e;
            continue;
        }
        if (teile.empty() || teile.back().second) teile.emplace_back(std::string(), false);
        teile.back().first += text[i++];
    }
    return teile;
}

class TBauer
{
public:
    void Zeile(int nummer, const std::string& zeile)
    {
        Nummer = nummer;
        std::string text;
        std::string kopf = zeile;
        if (const size_t bar = zeile.find('|'); bar != std::string::npos) {
            kopf = zeile.substr(0, bar);
            text = zeile.substr(bar + 1);
            if (!text.empty() && text.front() == ' ') text.erase(0, 1);
        }
        std::istringstream in(kopf);
        std::string art;
        if (!(in >> art) || art[0] == '#') return;
        if (art == "seite") {
            if (Seiten++ == 0) {
                D.NewDocument();
                Normal = D.AddStandardFont(pdf::TStandardFont::Helvetica);
                Fett = D.AddStandardFont(pdf::TStandardFont::HelveticaBold);
            } else {
                D.NewPage();
            }
            D.SetTransparencyGroup();
            return;
        }
        if (art == "koordinaten") {
            const std::string w = Wort(in);
            if (w != "aus" && w != "an") throw TFehler{Nummer, "unknown word " + w};
            MitKoordinaten = w == "an";
            return;
        }
        if (Seiten == 0) throw TFehler{Nummer, "an element before the first page"};
        if (art == "marke") return Punkt(Wort(in), 0, 0);
        if (art == "feld" || art == "wert") {
            const std::string name = Wort(in);
            const double x = Zahl(in), y = Zahl(in);
            return Punkt(name, x, y);
        }
        if (art == "text") {
            const double x = Zahl(in), y = Zahl(in), groesse = Zahl(in);
            bool fett = false, rechts = false;
            std::string w;
            while (in >> w) {
                if (w == "fett") fett = true;
                else if (w == "rechts") rechts = true;
                else throw TFehler{Nummer, "unknown word " + w};
            }
            D.SelectFont(fett ? Fett : Normal);
            D.SetFillColor(0, 0, 0);
            // A symbol's index (after "_") in seven tenths of the size, a quarter of the size
            // below the baseline; the run placed as a whole.
            const std::vector<std::pair<std::string, bool>> teile = Formelteile(Utf8ToCp1252(text));
            double breite = 0; // [mm]
            for (const auto& [stueck, index] : teile) {
                D.SetTextSize(index ? groesse * 0.7 : groesse);
                breite += D.GetTextWidth(stueck.c_str());
            }
            double links = rechts ? x - breite : x;
            D.SetTextAlign(0);
            for (const auto& [stueck, index] : teile) {
                D.SetTextSize(index ? groesse * 0.7 : groesse);
                const double unten = index ? groesse * 0.25 * 25.4 / 72 : 0.0; // [mm]
                if (!D.DrawText(links, y + unten, stueck.c_str())) throw TFehler{Nummer, "text not drawn"};
                links += D.GetTextWidth(stueck.c_str());
            }
            D.SetTextSize(groesse);
            return;
        }
        if (art == "linie") {
            const double x1 = Zahl(in), y1 = Zahl(in), x2 = Zahl(in), y2 = Zahl(in);
            D.SetLineWidth(Wahlweise(in, 0.3));
            D.DrawLine(x1, y1, x2, y2);
            return;
        }
        if (art == "rahmen") {
            const double x = Zahl(in), y = Zahl(in), b = Zahl(in), h = Zahl(in);
            Rahmen(x, y, b, h, Wahlweise(in, 0.3));
            return;
        }
        if (art == "flaeche") {
            const double x = Zahl(in), y = Zahl(in), b = Zahl(in), h = Zahl(in), g = Zahl(in);
            D.SetFillColor(g, g, g);
            D.DrawBox(x, y, b, h);
            D.SetFillColor(0, 0, 0);
            return;
        }
        if (art == "kreuz") {
            const std::string name = Wort(in);
            const double x = Zahl(in), y = Zahl(in), s = Wahlweise(in, 3.5);
            Rahmen(x, y, s, s, 0.25);
            Punkt(name + "_OL", x + 0.5, y + 0.5);
            Punkt(name + "_UR", x + s - 0.5, y + s - 0.5);
            return;
        }
        if (art == "bild") {
            const std::string name = Wort(in);
            const double x = Zahl(in), y = Zahl(in), b = Zahl(in), h = Zahl(in);
            std::string w;
            if (!(in >> w)) Rahmen(x, y, b, h, 0.25);
            else if (w != "ohnerahmen") throw TFehler{Nummer, "unknown word " + w};
            Punkt(name + "_OL", x + 0.5, y + 0.5);
            Punkt(name + "_UR", x + b - 0.5, y + h - 0.5);
            return;
        }
        if (art == "farbskala") {
            const double x = Zahl(in), y = Zahl(in), b = Zahl(in), h = Zahl(in);
            const double hoechst = Wahlweise(in, 450);
            if (hoechst < 50) throw TFehler{Nummer, "a scale up to less than 50"};
            std::string w;
            in.clear();
            const bool punkte = !(in >> w);
            if (!punkte && w != "ohnepunkte") throw TFehler{Nummer, "unknown word " + w};
            Farbskala(x, y, b, h, hoechst);
            if (!punkte) return;
            Punkt("Farbskala_OL", x, y);
            Punkt("Farbskala_UR", x + b, y + h);
            return;
        }
        throw TFehler{Nummer, "unknown element " + art};
    }

    pdf::TPdfDokument D;
    std::string Koordinaten;
    int Seiten = 0;

private:
    std::string Wort(std::istringstream& in)
    {
        std::string w;
        if (!(in >> w)) throw TFehler{Nummer, "a name is missing"};
        return w;
    }
    double Zahl(std::istringstream& in)
    {
        std::string w;
        std::optional<double> v;
        if (!(in >> w) || !(v = zahltext::Zahl(w))) throw TFehler{Nummer, "a number is missing"};
        return *v;
    }
    double Wahlweise(std::istringstream& in, double vorgabe)
    {
        const auto vorher = in.tellg();
        std::string w;
        if (in >> w)
            if (const std::optional<double> v = zahltext::Zahl(w)) return *v;
        in.clear();
        in.seekg(vorher);
        return vorgabe;
    }
    void Punkt(const std::string& name, double x, double y)
    {
        if (!MitKoordinaten) return;
        Koordinaten += Zentimeter(x) + "\t" + Zentimeter(y) + "\t" + name + "\r\n";
    }
    void Rahmen(double x, double y, double b, double h, double breite)
    {
        D.SetLineWidth(breite);
        D.DrawLine(x, y, x + b, y);
        D.DrawLine(x + b, y, x + b, y + h);
        D.DrawLine(x + b, y + h, x, y + h);
        D.DrawLine(x, y + h, x, y);
    }
    // Green at 0 through yellow to red at the end, in steps of 10; the ticks every 50.
    void Farbskala(double x, double y, double b, double h, double hoechst)
    {
        const int schritte = static_cast<int>(hoechst / 10);
        for (int i = 0; i < schritte; ++i) {
            const double t = (i + 0.5) / schritte;
            const double rot = t < 0.5 ? 2 * t : 1.0;
            const double gruen = t < 0.5 ? 0.75 + 0.25 * 2 * t : 1.0 - (t - 0.5) * 2;
            D.SetFillColor(rot, gruen, 0.1);
            D.DrawBox(x + b * i / schritte, y, b / schritte + 0.05, h);
        }
        D.SetFillColor(0, 0, 0);
        Rahmen(x, y, b, h, 0.25);
        // The values inside the bar, so that the arrows above and below keep their room.
        D.SelectFont(Normal);
        D.SetTextSize(6);
        D.SetTextAlign(1);
        const double textY = y + h / 2 + 0.8;
        for (int wert = 0; wert <= 400 && wert <= hoechst; wert += 50) {
            const double xi = x + b * wert / hoechst;
            D.SetLineWidth(0.2);
            D.DrawLine(xi, y, xi, y + 1.2);
            D.DrawLine(xi, y + h - 1.2, xi, y + h);
            if (wert > 0 && wert < hoechst) D.DrawText(xi, textY, std::to_string(wert).c_str());
        }
        if (hoechst > 400) D.DrawText(x + b - 4.0, textY, ">400");
        D.SetTextAlign(0);
    }

    int Nummer = 0;
    int Normal = 1, Fett = 2;
    bool MitKoordinaten = true;
};

// Feeds the lines of a layout file to the builder; "einfuegen" takes a file beside it.
void LayoutLesen(TBauer& bauer, const std::string& datei, int tiefe)
{
    std::ifstream in(datei, std::ios::binary);
    if (!in || tiefe > 8) throw TFehler{0, datei + ": cannot be read"};
    const std::string ordner = datei.substr(0, datei.rfind('/') + 1);
    std::string zeile;
    int nummer = 0;
    try {
        while (std::getline(in, zeile)) {
            ++nummer;
            if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
            std::istringstream w(zeile);
            std::string art, name;
            if (w >> art && art == "einfuegen") {
                if (!(w >> name)) throw TFehler{nummer, "a name is missing"};
                LayoutLesen(bauer, ordner + name, tiefe + 1);
                continue;
            }
            bauer.Zeile(nummer, zeile);
        }
    } catch (TFehler& f) {
        if (f.Zeile > 0) f.Text = datei + ":" + std::to_string(f.Zeile) + ": " + f.Text, f.Zeile = 0;
        throw;
    }
}

int VorlageBauen(const char* layout, const char* vorlage, const char* koordinaten)
{
    TBauer bauer;
    try {
        LayoutLesen(bauer, layout, 0);
    } catch (const TFehler& f) {
        std::fprintf(stderr, "%s\n", f.Text.c_str());
        return 1;
    }
    if (bauer.Seiten == 0) {
        std::fprintf(stderr, "%s: no page\n", layout);
        return 1;
    }
    bauer.D.SetInformation(pdf::TInformation::Title, "Vorlage Energieausweis");
    if (bauer.D.SaveToFile(vorlage) != 1) {
        std::fprintf(stderr, "%s: cannot be written\n", vorlage);
        return 1;
    }
    std::ofstream aus(koordinaten, std::ios::binary | std::ios::trunc);
    aus << bauer.Koordinaten << "EOF\t\t\r\n";
    if (!aus.flush()) {
        std::fprintf(stderr, "%s: cannot be written\n", koordinaten);
        return 1;
    }
    return 0;
}

// An arrow pointing down (or up), its tip in the middle of its lower (upper) edge.
bool Pfeil(const std::string& datei, int breite, int hoehe, const QColor& farbe, bool nachOben)
{
    QImage bild(breite, hoehe, QImage::Format_ARGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(farbe);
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
    const QRgb farben[] = {qRgb(0, 0, 0),      qRgb(120, 120, 120), qRgb(190, 190, 190),
                           qRgb(40, 150, 60),  qRgb(240, 200, 30),  qRgb(210, 40, 40),
                           qRgb(60, 110, 190), qRgb(150, 90, 40),   qRgb(250, 250, 250)};
    for (int i = 0; i < 9; ++i) p[i] = farben[i];
    return p;
}

// Painted without smoothing, so that every pixel takes one colour of the palette exactly.
bool Achtbit(const QImage& rgb, const std::string& datei)
{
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
            p.drawEllipse(rand, rand, groesse - 2 * rand - 1, groesse - 2 * rand - 1);
            p.end();
            const std::string name = ordner + "/qs_button_" + k.Name + (groesse > 16 ? "_print" : "") + ".bmp";
            ok = Achtbit(b, name) && ok;
        }
    return ok;
}

// The measures pictogram: a house in outline, and one overlay a part that shows a measure.
bool Piktogramm(const std::string& ordner)
{
    const int b = 240, h = 200;
    const auto bild = [&](const std::function<void(QPainter&)>& malen, const std::string& name) {
        QImage i(b, h, QImage::Format_RGB32);
        i.fill(Qt::white);
        QPainter p(&i);
        malen(p);
        p.end();
        return Achtbit(i, ordner + "/" + name + ".bmp");
    };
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
        p.drawRect(40, 90, 8, 90);
        p.drawRect(192, 90, 8, 90);
    });
    teil("Fenster_Tueren", [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 110, 190));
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
        p.drawPolygon(QPolygon({QPoint(140, 45), QPoint(175, 70), QPoint(165, 77), QPoint(130, 52)}));
    });
    teil("Lueftungsanlage", [](QPainter& p) {
        p.setPen(QPen(QColor(40, 150, 60), 4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(55, 148, 26, 26);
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
    p.setFont(f);
    p.drawText(QRect(0, 280, 600, 90), Qt::AlignCenter, QString::fromUtf8("Gütesiegel"));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(30, 90, 50), 22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygon({QPoint(220, 420), QPoint(280, 480), QPoint(390, 370)}));
    p.end();
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    if (!b.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither).save(&puffer, "PNG", 9) ||
        png.size() > Bildbytes) {
        std::fprintf(stderr, "the seal picture does not fit into %d bytes\n", Bildbytes);
        return false;
    }
    std::string daten(Kopf, '\0');
    const char kennung[] = "vexa-Guetesiegel 1";
    std::copy(kennung, kennung + sizeof kennung - 1, daten.begin());
    daten.append(png.constData(), static_cast<size_t>(png.size()));
    daten.resize(Kopf + Bildbytes, '\0');
    std::ofstream aus(ordner + "/dgx2.txt", std::ios::binary | std::ios::trunc);
    aus << daten;
    return static_cast<bool>(aus.flush());
}

int BilderBauen(const std::string& ordner)
{
    const bool ok = Knoepfe(ordner) & Piktogramm(ordner) & Siegel(ordner);
    if (!ok) std::fprintf(stderr, "%s: the seal's pictures cannot be written\n", ordner.c_str());
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--pfeile") {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        std::setlocale(LC_NUMERIC, "C"); // a second defence: the numbers go through core/Zahltext
        return PfeileBauen(argv[2]);
    }
    if (argc == 3 && std::string(argv[1]) == "--bilder") {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        std::setlocale(LC_NUMERIC, "C"); // a second defence: the numbers go through core/Zahltext
        return BilderBauen(argv[2]);
    }
    if (argc != 4) {
        std::fprintf(stderr, "usage: certprint_vorlagen <layout> <template> <coordinates>\n"
                             "       certprint_vorlagen --pfeile <folder>\n"
                             "       certprint_vorlagen --bilder <folder>\n");
        return 2;
    }
    return VorlageBauen(argv[1], argv[2], argv[3]);
}
