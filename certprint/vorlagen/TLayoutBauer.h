#pragma once
// TLayoutBauer: a certificate template and its coordinate file built from one layout
// description, so that the printed boxes and the positions the writers use cannot drift apart.
//
// The layout is UTF-8 text, one element a line, lengths in millimetres from the top-left
// corner of an A4 page, y downwards; '#' starts a comment. A text's point is the start of
// its baseline, as the writers draw.
//   einfuegen FILE                          the lines of FILE (a name beside this one, not one
//                                           being read) here
//   koordinaten aus|an                      leaves the points out of the coordinate file
//                                           (a page drawn twice keeps one block) or again in
//   seite                                   a new page
//   marke NAME                              a page's marker in the coordinate file
//   text X Y SIZE [fett] [rechts] | TEXT    pre-printed text; "_{N}" in it sets N as an
//                                           index (vorlagen/Layouttext.h)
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
// Every point and box lies on the page, sizes and widths within what a form prints; a line
// that breaks a rule stops the build with its file and line.
// The coordinate file lists the points in the order of the layout, which is the order in
// which the writers ask for them, and ends with "EOF".

#include "pdf/TPdfDokument.h"

#include <sstream>
#include <string>
#include <vector>

struct TLayoutFehler {
    int Zeile; // 0 once the text names its file and line
    std::string Text;
};

class TLayoutBauer
{
public:
    // The file's lines and those of the files it takes in; throws TLayoutFehler.
    void Lesen(const std::string& datei) { Lesen(datei, 0); }
    // One line of a layout file, its number for the message.
    void Zeile(int nummer, const std::string& zeile);

    pdf::TPdfDokument D;
    std::string Koordinaten;
    int Seiten = 0;

private:
    void Lesen(const std::string& datei, int tiefe);
    std::string Wort(std::istringstream& in);
    double Zahl(std::istringstream& in, double von, double bis);
    double Wahlweise(std::istringstream& in, double vorgabe, double von, double bis);
    double X(std::istringstream& in) { return Zahl(in, 0, Breite); }
    double Y(std::istringstream& in) { return Zahl(in, 0, Hoehe); }
    // A box's width and height from (x, y): more than 0, and on the page.
    void Masse(std::istringstream& in, double x, double y, double& b, double& h);
    void Punkt(const std::string& name, double x, double y);
    void Rahmen(double x, double y, double b, double h, double breite);
    void Farbskala(double x, double y, double b, double h, double hoechst);

    static constexpr double Breite = 210, Hoehe = 297; // A4 [mm]
    int Nummer = 0;
    int Normal = 1, Fett = 2;
    bool MitKoordinaten = true;
    std::vector<std::string> Offen; // the files being read, the outermost first
};
