/*
 * Turns a line-based layout description into PDF pages and, alongside, into a list of named
 * coordinates. Lesen feeds the lines in and follows included files; Zeile picks the element by its
 * first word and takes the arguments from one stream in their written order. The page count, the
 * fonts and the coordinate switch live in the builder, so they carry on across included files.
 * Page elements need a "seite" line before them. Errors are thrown as TLayoutFehler, and Lesen
 * adds the file and the line.
 */
#include "vorlagen/TLayoutBauer.h"

#include "core/Zahltext.h"
#include "vorlagen/Layouttext.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>

namespace {

// Millimetres as the coordinate file writes them: centimetres with a decimal comma.
std::string Zentimeter(double mm)
{
    char b[32];
    // The three decimals guarantee a point at which the stripping of zeros stops: 123.4 mm goes
    // from "12.340" to "12,34", and 100 mm from "10.000" to "10", not to "1".
    zahltext::Drucken(b, sizeof b, "%.3f", mm / 10.0);
    std::string s = b;
    while (s.size() > 1 && s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

// What a form prints: texts from 4 to 36 pt, lines from 0,05 to 3 mm wide, check boxes of a
// side from 1 to 20 mm, colour scales up to 50 to 2000.
constexpr double KleinsteSchrift = 4, GroessteSchrift = 36; // [pt]
constexpr double DuennsteLinie = 0.05, DicksteLinie = 3;    // [mm]
constexpr double KleinstesKreuz = 1, GroesstesKreuz = 20;   // [mm]
constexpr double KleinsteSkala = 50, GroessteSkala = 2000;

} // namespace

// Draws one line of the description. The part before the first bar holds the element and its
// arguments, the part after it the text to print; the builder's state is all that passes from one
// line to the next.
void TLayoutBauer::Zeile(int nummer, const std::string& zeile)
{
    Nummer = nummer;
    std::string text;
    std::string kopf = zeile;
    // Just one space after the bar is dropped, so further leading spaces and later bars are
    // printed as text.
    if (const size_t bar = zeile.find('|'); bar != std::string::npos) {
        kopf = zeile.substr(0, bar);
        text = zeile.substr(bar + 1);
        if (!text.empty() && text.front() == ' ') text.erase(0, 1);
    }
    std::istringstream in(kopf);
    std::string art;
    if (!(in >> art) || art[0] == '#') return;
    if (art == "seite") {
        // The first page also creates the document and its two fonts; later pages only add to it,
        // so the font handles stay the same throughout.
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
        if (w != "aus" && w != "an") throw TLayoutFehler{Nummer, "unknown word " + w};
        MitKoordinaten = w == "an";
        return;
    }
    // "seite" and "koordinaten" are handled above this check, so the switch may be set before the
    // first page.
    if (Seiten == 0) throw TLayoutFehler{Nummer, "an element before the first page"};
    if (art == "marke") return Punkt(Wort(in), 0, 0);
    if (art == "feld") {
        const std::string name = Wort(in);
        // Declarators are evaluated from left to right, so x is read before y. Written as
        // arguments of one call, the two reads would have no fixed order.
        const double x = X(in), y = Y(in);
        return Punkt(name, x, y);
    }
    if (art == "wert") {
        const std::string name = Wort(in);
        // The two numbers need not be a place on the page: each may go up to the page height, and
        // Punkt writes them in centimetres like any coordinate.
        const double a = Zahl(in, 0, Hoehe), b = Zahl(in, 0, Hoehe);
        return Punkt(name, a, b);
    }
    if (art == "text") {
        const double x = X(in), y = Y(in), groesse = Zahl(in, KleinsteSchrift, GroessteSchrift);
        bool fett = false, rechts = false;
        std::string w;
        while (in >> w) {
            if (w == "fett") fett = true;
            else if (w == "rechts") rechts = true;
            else throw TLayoutFehler{Nummer, "unknown word " + w};
        }
        const std::optional<std::vector<layouttext::TStueck>> stuecke = layouttext::Stuecke(text);
        if (!stuecke) throw TLayoutFehler{Nummer, "an index \"_{...}\" left open, empty or inside another"};
        // The font must be selected before drawing, because a right-aligned text is first measured
        // in the selected font.
        D.SelectFont(fett ? Fett : Normal);
        D.SetFillColor(0, 0, 0);
        if (!layouttext::Zeichnen(D, *stuecke, x, y, groesse, rechts)) throw TLayoutFehler{Nummer, "text not drawn"};
        return;
    }
    if (art == "linie") {
        const double x1 = X(in), y1 = Y(in), x2 = X(in), y2 = Y(in);
        D.SetLineWidth(Wahlweise(in, 0.3, DuennsteLinie, DicksteLinie));
        D.DrawLine(x1, y1, x2, y2);
        return;
    }
    if (art == "rahmen") {
        const double x = X(in), y = Y(in);
        double b, h;
        Masse(in, x, y, b, h);
        Rahmen(x, y, b, h, Wahlweise(in, 0.3, DuennsteLinie, DicksteLinie));
        return;
    }
    if (art == "flaeche") {
        const double x = X(in), y = Y(in);
        double b, h;
        Masse(in, x, y, b, h);
        // One number for all three colours gives a grey from 0, black, to 1, white. The fill
        // colour goes back to black afterwards so that it does not tint what follows.
        const double g = Zahl(in, 0, 1);
        D.SetFillColor(g, g, g);
        D.DrawBox(x, y, b, h);
        D.SetFillColor(0, 0, 0);
        return;
    }
    if (art == "kreuz") {
        const std::string name = Wort(in);
        const double x = X(in), y = Y(in), s = Wahlweise(in, 3.5, KleinstesKreuz, GroesstesKreuz);
        // X and Y check only the upper left corner; the side is known only now.
        if (x + s > Breite || y + s > Hoehe) throw TLayoutFehler{Nummer, "a box past the page"};
        Rahmen(x, y, s, s, 0.25);
        // The points lie half a millimetre inside the frame: a box of 3.5 mm at 20, 30 gives 20.5,
        // 30.5 and 23, 33, so a cross drawn between them stays clear of the lines.
        Punkt(name + "_OL", x + 0.5, y + 0.5);
        Punkt(name + "_UR", x + s - 0.5, y + s - 0.5);
        return;
    }
    if (art == "bild") {
        const std::string name = Wort(in);
        const double x = X(in), y = Y(in);
        double b, h;
        Masse(in, x, y, b, h);
        std::string w;
        // With no further word the frame is drawn; "ohnerahmen" leaves it out, but the two points
        // are recorded either way.
        if (!(in >> w)) Rahmen(x, y, b, h, 0.25);
        else if (w != "ohnerahmen") throw TLayoutFehler{Nummer, "unknown word " + w};
        Punkt(name + "_OL", x + 0.5, y + 0.5);
        Punkt(name + "_UR", x + b - 0.5, y + h - 0.5);
        return;
    }
    if (art == "farbskala") {
        const double x = X(in), y = Y(in);
        double b, h;
        Masse(in, x, y, b, h);
        const double hoechst = Wahlweise(in, 450, KleinsteSkala, GroessteSkala);
        std::string w;
        in.clear();
        // Wahlweise gives back a word that is not a number, so "ohnepunkte" is found here with or
        // without an end value before it.
        const bool punkte = !(in >> w);
        if (!punkte && w != "ohnepunkte") throw TLayoutFehler{Nummer, "unknown word " + w};
        Farbskala(x, y, b, h, hoechst);
        if (!punkte) return;
        Punkt("Farbskala_OL", x, y);
        Punkt("Farbskala_UR", x + b, y + h);
        return;
    }
    throw TLayoutFehler{Nummer, "unknown element " + art};
}

// Feeds the lines of a layout file to the builder; "einfuegen" takes a file beside it.
void TLayoutBauer::Lesen(const std::string& datei, int tiefe)
{
    std::ifstream in(datei, std::ios::binary);
    if (!in || tiefe > 8) throw TLayoutFehler{0, datei + ": cannot be read"};
    Offen.push_back(datei);
    // Without a slash rfind gives npos, and adding 1 makes it 0: the folder is then empty and
    // names are taken as they are.
    const std::string ordner = datei.substr(0, datei.rfind('/') + 1);
    std::string zeile;
    int nummer = 0;
    try {
        while (std::getline(in, zeile)) {
            ++nummer;
            // The file is opened in binary mode, so a Windows line end leaves its carriage return
            // on the line.
            if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
            std::istringstream w(zeile);
            std::string art, name;
            if (w >> art && art == "einfuegen") {
                if (!(w >> name)) throw TLayoutFehler{nummer, "a name is missing"};
                // Only a file of the same folder.
                if (name.find('/') != std::string::npos || name == "..")
                    throw TLayoutFehler{nummer, "not a name beside this file: " + name};
                // A file that takes itself in, directly or through another, would never end.
                if (std::find(Offen.begin(), Offen.end(), ordner + name) != Offen.end())
                    throw TLayoutFehler{nummer, "takes in a file being read: " + name};
                // The included lines go to the same builder, as if they stood here; pages they
                // begin and switches they set remain in force afterwards.
                Lesen(ordner + name, tiefe + 1);
                continue;
            }
            Zeile(nummer, zeile);
        }
    } catch (TLayoutFehler& f) {
        Offen.pop_back();
        if (f.Zeile > 0) f.Text = datei + ":" + std::to_string(f.Zeile) + ": " + f.Text, f.Zeile = 0;
        throw;
    }
    Offen.pop_back();
}

std::string TLayoutBauer::Wort(std::istringstream& in)
{
    std::string w;
    if (!(in >> w)) throw TLayoutFehler{Nummer, "a name is missing"};
    return w;
}

double TLayoutBauer::Zahl(std::istringstream& in, double von, double bis)
{
    std::string w;
    std::optional<double> v;
    if (!(in >> w) || !(v = zahltext::Zahl(w))) throw TLayoutFehler{Nummer, "a number is missing"};
    // Both limits are themselves allowed.
    if (*v < von || *v > bis)
        throw TLayoutFehler{Nummer, w + " is not within " + zahltext::Format("%g", von) + " and " + zahltext::Format("%g", bis)};
    return *v;
}

double TLayoutBauer::Wahlweise(std::istringstream& in, double vorgabe, double von, double bis)
{
    // The place is kept so that a word which is no number can be handed back to the caller, as
    // with "ohnepunkte" after a colour scale.
    const auto vorher = in.tellg();
    std::string w;
    if (in >> w)
        if (const std::optional<double> v = zahltext::Zahl(w)) {
            if (*v < von || *v > bis)
                throw TLayoutFehler{Nummer, w + " is not within " + zahltext::Format("%g", von) + " and " +
                                                zahltext::Format("%g", bis)};
            return *v;
        }
    // After a failed read seekg would do nothing, so the error state is cleared first.
    in.clear();
    in.seekg(vorher);
    return vorgabe;
}

void TLayoutBauer::Masse(std::istringstream& in, double x, double y, double& b, double& h)
{
    // The limits shrink with the corner, so a box can reach the page edge but not pass it. Zahl
    // admits 0, which the check below refuses.
    b = Zahl(in, 0, Breite - x);
    h = Zahl(in, 0, Hoehe - y);
    if (b <= 0 || h <= 0) throw TLayoutFehler{Nummer, "a box without a width or a height"};
}

void TLayoutBauer::Punkt(const std::string& name, double x, double y)
{
    // Switching the coordinates off stops only the list; drawing goes on.
    if (!MitKoordinaten) return;
    Koordinaten += Zentimeter(x) + "\t" + Zentimeter(y) + "\t" + name + "\r\n";
}

void TLayoutBauer::Rahmen(double x, double y, double b, double h, double breite)
{
    D.SetLineWidth(breite);
    D.DrawLine(x, y, x + b, y);
    D.DrawLine(x + b, y, x + b, y + h);
    D.DrawLine(x + b, y + h, x, y + h);
    D.DrawLine(x, y + h, x, y);
}

// Green at 0 through yellow to red at the end, in steps of 10; the ticks every 50.
void TLayoutBauer::Farbskala(double x, double y, double b, double h, double hoechst)
{
    // At 450 there are 45 steps; the smallest permitted end of 50 still gives 5, so the divisions
    // below never meet a zero.
    const int schritte = static_cast<int>(hoechst / 10);
    for (int i = 0; i < schritte; ++i) {
        // The colour is taken at the middle of a step. At 450 step 22 has t = 0.5, where red and
        // green are both 1: the yellow at which the two halves meet.
        const double t = (i + 0.5) / schritte;
        const double rot = t < 0.5 ? 2 * t : 1.0;
        const double gruen = t < 0.5 ? 0.75 + 0.25 * 2 * t : 1.0 - (t - 0.5) * 2;
        D.SetFillColor(rot, gruen, 0.1);
        // The extra 0.05 mm lets each box reach under the next, so no light seam shows between
        // them; the last overhang disappears under the frame.
        D.DrawBox(x + b * i / schritte, y, b / schritte + 0.05, h);
    }
    D.SetFillColor(0, 0, 0);
    Rahmen(x, y, b, h, 0.25);
    // The values inside the bar, so that the arrows above and below keep their room.
    D.SelectFont(Normal);
    D.SetTextSize(6);
    D.SetTextAlign(1);
    const double textY = y + h / 2 + 0.8;
    // Ticks end at 400 even on a longer scale; the stretch beyond is marked only by ">400" near
    // the right edge. At 450 the labels run from 50 to 400, and the two ends of the bar get none.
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
