#pragma once
// The band scales of the non-residential certificate pages and the energy distribution chart,
// as geometry of their own: the scale's labels from a reference value (their widths asked of
// a text-width function, so that no document is needed), the place of an arrow on the band,
// and the axis of the distribution chart. The drawing on a page is the form's
// (TForm1NWG::PDFScaleBandTacho and its neighbours).

#include <functional>
#include <string>
#include <vector>

namespace certprint {

// A scale number: "###,##0" from 1000 on ("1.000"), below it the plain shortest German text.
std::string SkalenText(double wert);
// The step of the distribution chart's axis: 10, 20, 50 or 100 of the maximum brought below
// 1000 by powers of ten, times that power.
double SkalenSchritt(double maximum);
double Maximum3(double a, double b, double c);

// The labels of one band scale; x relative to the band's left edge [mm].
struct TBandskala
{
    double F = 0;           // the full-scale value; 0: no scale (nothing is drawn)
    double M = 0;           // the highest regular label's value
    double h0 = 0;          // half the width of the label "0"
    double LetzteMitte = 0; // the centre of the last label (">" and its number)
    double Schritt = 0;
    struct TBeschriftung
    {
        double Links;
        std::string Text;
    };
    std::vector<TBeschriftung> Beschriftungen; // the regular labels, then the last one
    bool Unteilbar = false;                    // every step overlapped: no labels, no arrows
};

using TTextbreite = std::function<double(const std::string&)>;

// The gap the scale's first and closing labels keep to the band's border [mm].
inline constexpr double Skalenrand = 1.0;

// The scale of a band of width W [mm] for the reference value at its placement (F = reference
// / placement): the first of the steps 10, 20, 50, ... 10000 whose labels keep `abstand` apart,
// the last one lowered until it keeps `endabstand` before the closing label; "0" and the
// closing label keep Skalenrand to the band's edges.
TBandskala BandskalaBerechnen(double referenz, double platzierung, double W, double abstand, double endabstand,
                              const TTextbreite& breite);

// The left edge of an arrow's picture of width b for the value, relative to the band's left
// edge: at the last label above M, at 0 for a negative value.
double PfeilLinks(const TBandskala& s, double W, double wert, double b);

// The axis of the distribution chart: one step above the largest sum.
struct TVerteilungsachse
{
    double Maximum = 0, Schritt = 0;
    int Schritte = 0;
};
// No axis (Maximum 0) when the largest sum is not above 0.
TVerteilungsachse VerteilungsachseBerechnen(double summe1, double summe2, double summe3);

// The CMYK colours of heating, hot water, lighting, ventilation and cooling [per cent].
struct TCmyk
{
    double C, M, Y, K;
};
extern const TCmyk Verteilungsfarben[5];

} // namespace certprint
