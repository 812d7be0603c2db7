// Builds a certificate template and its coordinate file from one layout description, so
// that the printed boxes and the positions the writers use cannot drift apart:
//   certprint_vorlagen <layout> <template.t4d> <coordinates.ovr>
//   certprint_vorlagen --pfeile <folder>      (the arrow pictures of the scales)
//
// The layout is UTF-8 text, one element a line, lengths in millimetres from the top-left
// corner of an A4 page, y downwards; '#' starts a comment. A text's point is the start of
// its baseline, as the writers draw.
//   seite                                   a new page
//   marke NAME                              a page's marker in the coordinate file
//   text X Y SIZE [fett] [rechts] | TEXT    pre-printed text
//   linie X1 Y1 X2 Y2 [WIDTH]
//   rahmen X Y W H [WIDTH]                  a frame
//   flaeche X Y W H GREY                    a filled box, grey 0 (black) to 1 (white)
//   feld NAME X Y                           a point the writers look up
//   kreuz NAME X Y [SIDE]                   a check box (framed) with NAME_OL and NAME_UR
//   bild NAME X Y W H [ohnerahmen]          a box, framed unless told, with NAME_OL and NAME_UR
//   farbskala X Y W H                       the colour scale 0 to 450 with its ticks,
//                                           Farbskala_OL and Farbskala_UR
// The coordinate file lists the points in the order of the layout, which is the order in
// which the writers ask for them, and ends with "EOF".

#include "pdf/TPdfDokument.h"
#include "win/Codepage1252.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <cstdio>
#include <fstream>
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
    std::snprintf(b, sizeof b, "%.3f", mm / 10.0);
    std::string s = b;
    while (s.size() > 1 && s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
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
        if (Seiten == 0) throw TFehler{Nummer, "an element before the first page"};
        if (art == "marke") return Punkt(Wort(in), 0, 0);
        if (art == "feld") {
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
            D.SetTextSize(groesse);
            D.SetTextAlign(rechts ? 2 : 0);
            D.SetFillColor(0, 0, 0);
            if (!D.DrawText(x, y, Utf8ToCp1252(text).c_str())) throw TFehler{Nummer, "text not drawn"};
            D.SetTextAlign(0);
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
            Farbskala(x, y, b, h);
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
        double v;
        if (!(in >> v)) throw TFehler{Nummer, "a number is missing"};
        return v;
    }
    double Wahlweise(std::istringstream& in, double vorgabe)
    {
        double v;
        return in >> v ? v : vorgabe;
    }
    void Punkt(const std::string& name, double x, double y)
    {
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
    // Green at 0 through yellow to red at 450, in steps of 10; the ticks every 50 below.
    void Farbskala(double x, double y, double b, double h)
    {
        const int schritte = 45;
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
        for (int wert = 0; wert <= 400; wert += 50) {
            const double xi = x + b * wert / 450.0;
            D.SetLineWidth(0.2);
            D.DrawLine(xi, y, xi, y + 1.2);
            D.DrawLine(xi, y + h - 1.2, xi, y + h);
            if (wert > 0) D.DrawText(xi, textY, std::to_string(wert).c_str());
        }
        D.DrawText(x + b - 4.0, textY, ">400");
        D.SetTextAlign(0);
    }

    int Nummer = 0;
    int Normal = 1, Fett = 2;
};

int VorlageBauen(const char* layout, const char* vorlage, const char* koordinaten)
{
    std::ifstream in(layout, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot be read\n", layout);
        return 1;
    }
    TBauer bauer;
    std::string zeile;
    int nummer = 0;
    try {
        while (std::getline(in, zeile)) {
            ++nummer;
            if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
            bauer.Zeile(nummer, zeile);
        }
    } catch (const TFehler& f) {
        std::fprintf(stderr, "%s:%d: %s\n", layout, f.Zeile, f.Text.c_str());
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
             << QPointF(b / 2 + schaft / 2, h) << QPointF(b / 2 - schaft / 2, h) << QPointF(b / 2 - schaft / 2, h * 0.45)
             << QPointF(0, h * 0.45);
    else
        form << QPointF(b / 2, h) << QPointF(b, h * 0.55) << QPointF(b / 2 + schaft / 2, h * 0.55)
             << QPointF(b / 2 + schaft / 2, 0) << QPointF(b / 2 - schaft / 2, 0) << QPointF(b / 2 - schaft / 2, h * 0.55)
             << QPointF(0, h * 0.55);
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
    for (const TPfeil& a : {TPfeil{"PfeilSchwarzXL", 90, 130, QColor(0, 0, 0)},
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

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--pfeile") {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        return PfeileBauen(argv[2]);
    }
    if (argc != 4) {
        std::fprintf(stderr, "usage: certprint_vorlagen <layout> <template> <coordinates>\n"
                             "       certprint_vorlagen --pfeile <folder>\n");
        return 2;
    }
    return VorlageBauen(argv[1], argv[2], argv[3]);
}
