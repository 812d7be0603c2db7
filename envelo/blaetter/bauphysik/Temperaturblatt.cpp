// The temperature-profile sheets: the sections of one component two to a page block, or one
// section each of two compared components side by side. A frame shows the component and
// section, the section's layers as strips by their thickness with the winter and the two
// summer curves, the temperature and thickness axes, the layer numbers and the layer list;
// a legend under the frames names the curves with their boundary temperatures. The
// temperatures are those the last recalculation left in the sections and layers.

#include "blaetter/Einpassen.h"
#include "blaetter/TDatenWindow.h"

#include "blaetter/bauphysik/Bauphysik.h"
#include "blaetter/bauphysik/Physikblatt.h"
#include "blaetter/bauphysik/PhysikblattIds.h"

#include "dewpoint/glaser/DiagrammTexte.h"
#include "einstellungen/TBtGrafikGroessen.h"
#include "einstellungen/TBtTextGroessen.h"
#include "gdi/GdiConstants.h"
#include "gdi/GdiObjects.h"
#include "gdi/TDC.h"
#include "model/TRBauteil.h"
#include "records/TEinfachBauteil.h"
#include "texte/DatacoreTexte.h"
#include "toolbelt/ToolbeltGdi.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace bauphysik;

namespace {


// Case 0 is winter, 1 the light and 2 the dark surface in summer; other values fall through to 2.
// The reference points into the graphics settings, so nothing is created or released here.
const TPen& Kurvenstift(const TBtGrafikGroessen& g, int fall)
{
    return fall == 0 ? g.TemperaturWPen : fall == 1 ? g.TemperaturSHOPen : g.TemperaturSDOPen;
}

// Must use the same case order as Kurvenstift, or a curve and its label would differ in colour.
TColor Kurvenfarbe(const TBtGrafikGroessen& g, int fall)
{
    return fall == 0 ? g.TemperaturWFarbe : fall == 1 ? g.TemperaturSHOFarbe : g.TemperaturSDOFarbe;
}

} // namespace

void TDatenWindow::TemperaturverlaufTitelZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "TemperaturverlaufTitelZeichnen";
    const UINT titel = Art == 13 ? IDS_PB_VERGLEICH_TEMPERATUR : IDS_PB_TEMPERATURVERLAUF;
    TitelSetzen(Titeltext, "\n " + Programmtext(titel) + "\n");
    TitelblockZeichnen(dc, Titeltext.data(), zeichnen);
}

// Without a first component and section nothing is drawn and the block keeps its size. A second
// pair may be absent; its half of the block then stays blank.
void TDatenWindow::TemperaturverlaufZeichnen(TDC& dc, TRBauteil* bauteil1, TEinfachBauteil* teil1,
                                             TRBauteil* bauteil2, TEinfachBauteil* teil2, int)
{
    AktBlock.Seitenfunktion = "TemperaturverlaufZeichnen";
    if (!bauteil1 || !teil1) return;
    const TFont alteSchrift = dc.GetFont();
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::TabellenKopf]);
    dc.SetBkMode(TRANSPARENT);
    const int links = AktBlock.Rechteck.left;
    const double breite = AktBlock.Rechteck.right - links;
    const double hp = Druckbereich.bottom - Druckbereich.top;
    TRect r;
    r.left = links;
    r.right = Ganz(links + 0.5 * breite);
    r.top = Ganz(AktBlock.Rechteck.top + 0.02 * hp);
    // Only a provisional height, half the printable one, from which the diagram box is scaled. The
    // pair drawing replaces r.bottom with the true lower edge of the frame, and the legend below
    // is placed from that, so it has to be drawn afterwards.
    r.bottom = Ganz(r.top + 0.5 * hp);
    TemperaturBauteilpaarZeichnen(dc, r, bauteil1, teil1, bauteil2, teil2);

    // The legend, with the temperatures of the first component.
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::Tabelle]);
    const int t = dc.GetTextExtent((" " + Programmtext(IDS_PB_SOMMER_DUNKEL_KURZ)).c_str()).cy;
    const TTemperatur& temp = bauteil1->Temperaturen;
    // The factor m places the line sample in rows below the frame, and the text starts half a row
    // higher, which centres the sample on its text. With a row of 20 and the frame ending at 600,
    // curve c has its line at 630 and its text top at 620.
    const struct {
        double m;
        int fall;
        std::string text;
    } zeilen[] = {
        {1.5, 2, " c - " + MitTrennzeichen(Programmtext(IDS_PB_SOMMER_DUNKEL), temp.TOberflaecheDunkel, temp.TAussenSommer)},
        {2.5, 1, " b - " + MitTrennzeichen(Programmtext(IDS_PB_SOMMER_HELL), temp.TOberflaecheHell, temp.TAussenSommer)},
        {3.5, 0, " a - " + MitTrennzeichen(Programmtext(IDS_PB_WINTER_LUFT), temp.TAussenWinter)},
    };
    for (const auto& z : zeilen) {
        const int y = Ganz(r.bottom + z.m * t);
        dc.SelectObject(Kurvenstift(*GrafikGroessen, z.fall));
        dc.MoveTo(links, y);
        DrawLineToXY(dc, links + 60, y, 10);
        // Releases this curve's pen before the next pass selects another one.
        dc.RestorePen();
        dc.SetTextColor(Kurvenfarbe(*GrafikGroessen, z.fall));
        dc.TextOut(links + 70, Ganz(r.bottom + (z.m - 0.5) * t), z.text.c_str());
    }
    dc.SetTextColor(TColor(0, 0, 0));
    dc.SelectObject(alteSchrift);
}

// Takes r as the first frame with a provisional height and hands it back with the final one. The
// steps depend on each other: header and box first, then the height from the layer count, then
// outline and curves. The second frame copies the result, and the block's height follows last.
void TDatenWindow::TemperaturBauteilpaarZeichnen(TDC& dc, TRect& r, TRBauteil* bauteil1, TEinfachBauteil* teil1,
                                                 TRBauteil* bauteil2, TEinfachBauteil* teil2)
{
    const TFont alteSchrift = dc.GetFont();
    const TPen& schwarz = *Stift[0];
    dc.SelectObject(schwarz);
    const int kopf = Ganz(0.05 * Bildschirmmass);
    const auto linie = [&](int x0, int y0, int x1, int y1) {
        dc.MoveTo(x0, y0);
        dc.LineTo(x1, y1);
    };
    // The header bar with its two cells; the name cell only when `name`.
    const auto kopfzeile = [&](const TRect& f, TRBauteil* b, TEinfachBauteil* teil, bool name) {
        const int mitte = Ganz(f.left + 0.5 * f.Width());
        linie(f.left, f.top, f.right, f.top);
        linie(f.left, f.top + kopf, f.right, f.top + kopf);
        linie(mitte, f.top, mitte, f.top + kopf);
        dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::TabellenKopf]);
        dc.SetTextColor(TColor(0, 0, 0));
        const TBrush fuellung(Kopffarbe);
        if (name) {
            const TRect zelle(f.left, f.top, mitte, f.top + kopf);
            // Starts one unit inside the left and top rules, while FillRect itself leaves out the
            // right and bottom edge; so the filling leaves the rules around the cell visible.
            dc.FillRect(TRect(zelle.left + 1, zelle.top + 1, zelle.right, zelle.bottom), fuellung);
            // A name wider than its cell takes a smaller size or two lines, as the table cells do.
            einpassen::TextEinpassen(dc, " " + Feld(b->Name), zelle, DT_LEFT, true);
        }
        const TRect zelle(mitte, f.top, f.right, f.top + kopf);
        dc.FillRect(TRect(zelle.left + 1, zelle.top + 1, zelle.right, zelle.bottom), fuellung);
        // The section is named only where the component has more than one; otherwise the cell is
        // filled and left blank.
        const std::string bereich =
            b->AnzahlBereiche() > 1 ? " " + Programmtext(IDS_GLASER_BEREICH) + " " + Feld(teil->Name) : " ";
        einpassen::TextEinpassen(dc, bereich, zelle, DT_LEFT, true);
        dc.SelectObject(alteSchrift);
    };
    // Three sides suffice because the header bar has already drawn the top one.
    const auto umriss = [&](const TRect& f) {
        linie(f.left, f.top, f.left, f.bottom);
        linie(f.left, f.bottom, f.right, f.bottom);
        linie(f.right, f.bottom, f.right, f.top);
    };
    // Each case runs through the whole diagram drawing, including layers and axes, which come out
    // the same for the three of them. The curve, its mark and colour differ, and the winter case
    // adds the inner surface temperature.
    const auto kurven = [&](TRBauteil* b, TEinfachBauteil* teil, const TRect& d, int hoehe) {
        const int n = teil->AnzahlSchichten();
        for (int fall = 0; fall < 3; ++fall)
            TemperaturkurveZeichnen(dc, fall, n, b, teil, d, schwarz, Kurvenstift(*GrafikGroessen, fall));
        dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::Tabelle]);
        dc.SetTextColor(TColor(0, 0, 0));
        dc.TextOut(d.left - 20, d.top - 3 * hoehe, (" " + DatacoreText(DatacoreInnen) + " ").c_str());
        dc.TextOut(d.right, d.top - 3 * hoehe, (" " + DatacoreText(DatacoreAussen) + " ").c_str());
        dc.SelectObject(alteSchrift);
        dc.SelectObject(schwarz);
    };

    // The first frame, which gives both their height.
    const double rw = r.Width(), rh = r.Height();
    // The box leaves a fifth of the frame free on each side for axes and labels: a frame 1000 wide
    // starting at 0 has its box from 200 to 800.
    const TRect d(Ganz(r.left + 0.2 * rw), Ganz(r.top + 0.2 * rh), Ganz(r.right - 0.2 * rw),
                  Ganz(r.bottom - 0.2 * rh));
    kopfzeile(r, bauteil1, teil1, true);
    dc.Rectangle(d);
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::TabellenKopf]);
    const int h = dc.GetTextExtent("X").cy;
    dc.SelectObject(alteSchrift);
    // Room below the box for the thickness axis and the layer list: a section of three layers gets
    // 3 + 4 = 7 rows.
    r.bottom = d.bottom + (teil1->AnzahlSchichten() + 4) * h;
    umriss(r);
    kurven(bauteil1, teil1, d, h);

    if (bauteil2 && teil2) {
        // Shares the border r.right with the first frame and runs to the block's edge. The box
        // below takes its top and bottom from the first, so both diagrams stand at the same level.
        const TRect r2(r.right, r.top, AktBlock.Rechteck.right, r.bottom);
        const double r2w = r2.Width();
        const TRect d2(Ganz(r2.left + 0.2 * r2w), d.top, Ganz(r2.right - 0.2 * r2w), d.bottom);
        // A component numbered -1 gets no name cell, only the section cell and the rules.
        kopfzeile(r2, bauteil2, teil2, bauteil2->Nummer != -1);
        dc.Rectangle(d2);
        umriss(r2);
        kurven(bauteil2, teil2, d2, h);
    }
    // Four more rows are reserved under the frame for the legend, whose texts start one, two and
    // three of their own rows below it.
    AktBlock.Rechteck.bottom = r.bottom + 4 * h;
    AktBlock.Hoehe = AktBlock.InhaltHoehe = AktBlock.Rechteck.bottom - AktBlock.Rechteck.top;
    dc.RestorePen();
    dc.SelectObject(alteSchrift);
}

// Draws one case into the box d, from the inside at the left to the outside at the right.
// Thicknesses scale the horizontal direction, the component's boundary temperatures the vertical
// one. A section without layers draws nothing.
void TDatenWindow::TemperaturkurveZeichnen(TDC& dc, int fall, int anzahl, TRBauteil* bauteil, TEinfachBauteil* teil,
                                           const TRect& d, const TPen& schwarz, const TPen& kurve)
{
    if (!bauteil || !teil || anzahl <= 0) return;
    const int n = std::min(anzahl, teil->AnzahlSchichten());
    if (n <= 0) return;
    const TFont alteSchrift = dc.GetFont();
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::Tabelle]);
    const int t = dc.GetTextExtent("00000").cy;
    const int dw = d.Width(), dh = d.Height();
    // Whole hundredths of the box serve as spacing: a box 640 wide gives 6, and one under 100
    // gives 0.
    const int dw100 = dw / 100, dh100 = dh / 100;
    const TTemperatur& temp = bauteil->Temperaturen;

    // 2: the layers in list order with the layer list.
    std::vector<double> dicke(static_cast<size_t>(n) + 1, 0.0);      // [mm]
    std::vector<double> temperatur(static_cast<size_t>(n) + 1, 0.0); // at the inner faces, then outside [°C]
    double gesamt = 0;                                                // [mm]
    int i = 0;
    for (const TSchicht& s : teil->Schichten) {
        if (i >= n) break;
        dicke[static_cast<size_t>(i)] = s.Dicke;
        temperatur[static_cast<size_t>(i)] = s.Temperaturverlauf[fall];
        gesamt += s.Dicke;
        // The list starts two rows below the box, which keeps it clear of the thickness axis
        // labels.
        const int y = d.bottom + dh100 + (i + 2) * t;
        dc.TextOut(d.left, y, (Formatiert("%i", i + 1) + "     " + Feld(s.Name)).c_str());
        // Thicknesses are held in millimetres and shown in metres, so 240 appears as 0.240 in the
        // local number format.
        dc.TextOut(d.right, y, (MitTrennzeichen("%s%4.3lf%s", " ", s.Dicke * 0.001, " ") + " m ").c_str());
        ++i;
    }
    temperatur[static_cast<size_t>(n)] = teil->Aussenoberflaeche.Temperaturverlauf[fall];
    // Without a thickness there is nothing to scale the profile by: the box stays empty.
    if (!(gesamt > 0) || !std::isfinite(gesamt)) {
        dc.SelectObject(alteSchrift);
        return;
    }

    // 3: boundaries and layer numbers.
    const double sx = dw / gesamt; // [page units per mm]
    std::vector<int> x(static_cast<size_t>(n) + 1);
    x[0] = d.left;
    // Each border starts from the whole-numbered one before it, so the last can lie slightly off
    // the box's right edge. The curve uses these same borders and therefore bends exactly on the
    // drawn lines.
    for (size_t k = 1; k <= static_cast<size_t>(n); ++k) x[k] = Ganz(x[k - 1] + dicke[k - 1] * sx);
    dc.SelectObject(schwarz);
    // Draws the inner face of each layer; the outer face of the last one is the box's own edge.
    for (size_t k = 0; k < static_cast<size_t>(n); ++k) {
        dc.MoveTo(x[k], d.top);
        dc.LineTo(x[k], d.bottom);
    }
    dc.RestorePen();
    for (size_t k = 1; k <= static_cast<size_t>(n); ++k)
        dc.TextOut(Ganz(x[k - 1] + 0.5 * dicke[k - 1] * sx), d.top - t - dh100, Formatiert("%i", static_cast<int>(k)).c_str());

    // 4: the temperature range in whole tens.
    int tmax = Ganz(std::max(temp.TOberflaecheDunkel, temp.TOberflaecheHell));
    int tmin = Ganz(std::min(temp.TAussenWinter, temp.TInnenWinter));
    // Integer division drops the fraction towards zero, and the added or subtracted ten leaves
    // space beyond the extremes: 63 gives 70, 5 gives -10, and -10 gives -20.
    tmax = (tmax / 10 + 1) * 10;
    tmin = (tmin / 10 - 1) * 10;
    // Negative, because page coordinates grow downwards while temperatures grow upwards. A box 450
    // high for -20 to 70 degrees gives -5 units per degree, so 0 degrees lies 100 units above the
    // bottom. An empty range gives 0 instead of a division by zero.
    const double sy = tmax > tmin ? static_cast<double>(d.top - d.bottom) / (tmax - tmin) : 0.0;
    const auto yt = [&](double wert) { return Ganz(d.bottom + (wert - tmin) * sy); };

    // 5 and 6: the curve and its labels.
    const double innen = fall == 0 ? temp.TInnenWinter : temp.TInnenSommer;
    const double aussen = fall == 0 ? temp.TAussenWinter : temp.TAussenSommer;
    dc.SelectObject(kurve);
    // The curve begins 20 units outside the box with 5 level units of indoor air, then slopes over
    // 15 units to the inner surface. The points at the layer faces follow, and the outside mirrors
    // the start. The slopes show the step between air and surface temperature.
    dc.MoveTo(x[0] - 20, yt(innen));
    DrawLineToXY(dc, x[0] - 15, yt(innen), 10);
    for (size_t k = 0; k <= static_cast<size_t>(n); ++k) DrawLineToXY(dc, x[k], yt(temperatur[k]), 10);
    DrawLineToXY(dc, x[static_cast<size_t>(n)] + 15, yt(aussen), 10);
    DrawLineToXY(dc, x[static_cast<size_t>(n)] + 20, yt(aussen), 10);
    dc.RestorePen();
    dc.SetTextColor(Kurvenfarbe(*GrafikGroessen, fall));
    static const char* const marke[3] = {" a ", " b ", " c "};
    // The label stands over the curve's outer end, or, where a curve passes there, at the
    // nearest place above or below that no curve crosses, its own neither: beside the frame each
    // curve runs from its outer surface (x[n]) to the outside air 15 units further and on for 5.
    const int xn = x[static_cast<size_t>(n)];
    const int markeLinks = d.right + dc.GetTextExtent(" ").cx, markeRechts = d.right + dc.GetTextExtent(" a").cx;
    // Tests a mark whose top is at y, with one unit of clearance above and below, against the two
    // outer pieces of the three curves. All three are computed here from the section, so the
    // result does not depend on which have been drawn already.
    const auto frei = [&](int y) {
        for (int g = 0; g < 3; ++g) {
            const int y0 = yt(teil->Aussenoberflaeche.Temperaturverlauf[g]);
            const int y1 = yt(g == 0 ? temp.TAussenWinter : temp.TAussenSommer);
            const TPoint p[3] = {{xn, y0}, {xn + 15, y1}, {xn + 20, y1}};
            for (int k = 0; k < 2; ++k) {
                // The stretch that the piece and the letter's width have in common; where there is
                // none, the piece cannot touch the mark.
                const double a = std::max<double>(markeLinks, p[k].x), b = std::min<double>(markeRechts, p[k + 1].x);
                if (a > b) continue;
                const auto bei = [&](double xx) {
                    // Linear interpolation along the piece. The divisor is 15 or 5, never zero.
                    return p[k].y + (p[k + 1].y - p[k].y) * (xx - p[k].x) / double(p[k + 1].x - p[k].x);
                };
                const double ya = bei(a), yb = bei(b);
                // A straight piece has its highest and lowest point at the ends of the stretch, so
                // two values decide whether it meets the mark.
                if (std::min(ya, yb) <= y + t + 1 && std::max(ya, yb) >= y - 1) return false;
            }
        }
        return true;
    };
    const int eigen = yt(temperatur[static_cast<size_t>(n)]);
    int ymarke = eigen - t;
    // Odd steps try below the curve's end, even ones above, moving half a row further each time.
    // With a row of 20 and the end at 300, the tops tried are 280, 301, 270, 311, 260 and so on.
    for (int schritt = 1; schritt <= 30 && !frei(ymarke); ++schritt) {
        const int weit = ((schritt + 1) / 2) * std::max(1, t / 2);
        ymarke = schritt % 2 == 1 ? eigen + 1 + weit - std::max(1, t / 2) : eigen - t - weit;
    }
    // When none of the thirty places is free, the mark returns to its usual one above the curve's
    // end.
    if (!frei(ymarke)) ymarke = eigen - t;
    dc.TextOut(d.right, ymarke, marke[fall]);
    if (fall == 0) {
        const std::string oberflaeche = MitTrennzeichen("%s%2.1lf%s", " ", temperatur[0], " ");
        // Its trailing blank and what it lacks of a cell's margin off the diagram's left rule.
        const int rand = std::max(0, einpassen::Innenrand(dc) - static_cast<int>(dc.GetTextExtent(" ").cx));
        // The position is reckoned back from the box by the text's width, so the value ends beside
        // the rule whatever its number of digits.
        dc.TextOut(d.left - rand - dc.GetTextExtent(oberflaeche.c_str()).cx, yt(temperatur[0]), oberflaeche.c_str());
    }
    dc.SetTextColor(TColor(0, 0, 0));

    // 7: the temperature axis, ticks of 10 degrees, the dotted line at 0 degrees.
    const int rechts = d.left - 10 * dw100;
    // Keeps the left edge of the last label written, so that the unit above the axis lines up with
    // the topmost number.
    int linksLetztes = rechts;
    const auto teilstrich = [&](int y) {
        dc.MoveTo(d.left - 2 * dw100, y);
        dc.LineTo(d.left, y);
    };
    // A range from -20 to 70 gives ten ticks, both ends included. As the range consists of whole
    // tens, 0 is hit exactly whenever it lies within it.
    for (int j = 0; j <= (tmax - tmin) / 10; ++j) {
        const int wert = tmin + 10 * j;
        const int y = Ganz(d.bottom + 10 * j * sy);
        teilstrich(y);
        const std::string text = MitTrennzeichen("%s%3.1lf%s", " ", static_cast<double>(wert), "  ");
        linksLetztes = rechts - (FuenfZeichen(dc, text).cx + 8 * dw100);
        dc.DrawText(text.c_str(), -1, TRect(linksLetztes, y - t / 2 - dh100, rechts, y + t / 2 + dh100),
                    Einzeilig | DT_RIGHT);
        if (wert == 0) {
            const TPen punktiert(TColor(0, 0, 0), 1, PS_DOT);
            dc.SelectObject(punktiert);
            dc.MoveTo(d.left - 20, y);
            dc.LineTo(d.right + 20, y);
            // Takes the dotted pen out of the device context before the local pen object is
            // destroyed at the end of the block.
            dc.RestorePen();
        }
    }
    teilstrich(d.top);
    // The literal is split after \xB0 because C is a hex digit and would be read into the escape.
    dc.DrawText(" [\xB0" "C] ", -1, TRect(linksLetztes, d.top - 4 * t - dh100, rechts - 5, d.top + t + dh100),
                Einzeilig | DT_RIGHT);

    // 8: the thickness axis, every fifth tick labelled in metres.
    int intervalle = 0;
    double schritt = 0; // [mm]
    TemperaturSkalierung(gesamt, intervalle, schritt);
    for (int j = 0; j <= intervalle; ++j) {
        // Computed from the start of the axis each time, so rounding does not add up from tick to
        // tick.
        const int xt = Ganz(x[0] + j * schritt * sx);
        dc.MoveTo(xt, d.bottom);
        dc.LineTo(xt, d.bottom + 2 * dh100);
        if (j % 5 != 0) continue;
        const std::string text = MitTrennzeichen("%3.2lf", j * schritt * 0.001);
        // The width of the label's cell is measured and then centred on the tick, half to either
        // side.
        const int w = FuenfZeichen(dc, text).cx;
        dc.DrawText(text.c_str(), -1, TRect(xt - w / 2, d.bottom + 2 * dh100, xt - w / 2 + w, d.bottom + 2 * dh100 + t),
                    Einzeilig | DT_CENTER);
    }
    dc.DrawText(" [m] ", -1, TRect(d.right + 5, d.bottom + 2 * dh100, d.right + 25, d.bottom + 2 * dh100 + t),
                Einzeilig | DT_LEFT);
    dc.SelectObject(alteSchrift);
}

// Picks a tick distance in millimetres that gives roughly 10 to 25 intervals. A thickness of 365
// stays as it is, takes steps of 20 and gets 18 intervals, the last tick at 360; with every fifth
// labelled, the numbers stand at 0.00, 0.10, 0.20 and 0.30 m. The remainder after the last whole
// step has no tick.
void TDatenWindow::TemperaturSkalierung(double dicke, int& anzahl, double& breite)
{
    anzahl = 0;
    breite = 0;
    // Besides giving no ticks, this keeps the loops below finite: zero would never grow past 100,
    // and infinity would never fall below 1000.
    if (!(dicke > 0) || !std::isfinite(dicke)) return;
    double v = dicke;
    int e = 0;
    // The direction of scaling is remembered because e counts powers of ten either way. 1200
    // becomes 120 with e = 1, while 24 becomes 240, also with e = 1.
    const bool gross = v > 100;
    if (gross)
        while (v >= 1000) v *= 0.1, ++e;
    else
        while (v <= 100) v *= 10, ++e;
    int k = 10;
    if (v > 250 && v <= 500) k = 20;
    else if (v > 500 && v <= 750) k = 30;
    else if (v > 750) k = 40;
    anzahl = static_cast<int>(v) / k;
    // Undoes the scaling for the step: for 1200 it is 10 * 10 = 100 mm with 12 intervals, for 24
    // it is 10 / 10 = 1 mm with 24.
    breite = gross ? k * std::pow(10.0, e) : k / std::pow(10.0, e);
}
