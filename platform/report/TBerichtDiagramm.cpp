/*
 * Draws the column, line and pie charts of a report, in units of 0.1 mm. Zeichnen() cuts strips
 * off the chart's rectangle, first for the footnote, then for the legend, and the rest becomes the
 * plot. For columns and lines, Wertachse() derives the value axis from the data once, and
 * Achsen(), Balken() and Linien() all scale with it; the pie needs no axis. Selected fonts, pens
 * and brushes are restored after use, so each step sets its own.
 */
#include "report/TBerichtDiagramm.h"

#include "core/Zahltext.h"
#include "gdi/TDC.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int LegendenGrundgroesse = 3;  // [pt] at factor 1
constexpr int TitelGrundgroesse = 9;     // [pt]
constexpr int FussnotenGrundgroesse = 11; // [pt]
constexpr int Beschriftungsgroesse = 8;  // [pt] of the axis labels

// Negative, which in GDI means the height of the characters without the leading. Callers negate it
// again for line heights, usually with a quarter added: 9 pt give -32, and a line of 40. Sizes
// below 0.8 mm are raised to that.
int Hoehe(double pt) { return -std::max(8, static_cast<int>(std::lround(pt * 254.0 / 72.0))); } // [0.1 mm]

TFont Schrift(double pt, bool fett = false) { return TFont("Arial", Hoehe(pt), 0, 0, 0, fett ? FW_BOLD : FW_NORMAL); }

// A value label with the decimal comma and its whole digits grouped by threes ("70.000").
std::string Wertbeschriftung(double wert, int stellen, char tausender)
{
    // Dots go in from the decimal comma leftwards, so inserting does not shift the places still to
    // come: "1234567,5" becomes "1234.567,5", then "1.234.567,5". `anfang` skips a minus sign, so
    // that "-123" does not turn into "-.123". Without a comma the end of the text counts.
    std::string s = zahltext::Deutsch(wert, stellen);
    if (!tausender) return s;
    const size_t anfang = !s.empty() && s[0] == '-' ? 1 : 0;
    const size_t ende = std::min(s.find(','), s.size());
    for (size_t pos = ende; pos > anfang + 3; pos -= 3) s.insert(pos - 3, 1, tausender);
    return s;
}

TColor Heller(const TColor& c, double f)
{
    // Moves each channel towards 255 by the share f: 100 at 0.2 becomes 131. Dunkler() moves
    // towards 0 in the same way.
    auto k = [&](int v) { return std::clamp(static_cast<int>(v + (255 - v) * f), 0, 255); };
    return TColor(k(c.Red()), k(c.Green()), k(c.Blue()));
}

TColor Dunkler(const TColor& c, double f)
{
    auto k = [&](int v) { return std::clamp(static_cast<int>(v * (1.0 - f)), 0, 255); };
    return TColor(k(c.Red()), k(c.Green()), k(c.Blue()));
}

void Flaeche(TDC& dc, const std::vector<TPoint>& punkte, const TColor& farbe)
{
    // The outline is a darker shade of the fill, which keeps faces of the same colour apart.
    dc.SelectObject(TPen(Dunkler(farbe, 0.35), 1));
    dc.SelectObject(TBrush(farbe));
    dc.Polygon(punkte.data(), static_cast<int>(punkte.size()));
    dc.RestoreBrush();
    dc.RestorePen();
}

void Beschriften(TDC& dc, const std::string& text, const TRect& r, unsigned art)
{
    if (text.empty()) return;
    // DT_NOCLIP lets a text run beyond its rectangle, so the rectangles here give its position
    // rather than a limit. DT_NOPREFIX prints an ampersand as it is.
    dc.DrawText(text.c_str(), static_cast<int>(text.size()), r, art | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
}

int TextBreite(TDC& dc, const std::string& text)
{
    return text.empty() ? 0 : dc.GetTextExtent(text.c_str(), static_cast<int>(text.size())).cx;
}

// Blanks alone count as empty, so such a footnote takes no room.
bool Leer(const std::string& t) { return t.find_first_not_of(' ') == std::string::npos; }

} // namespace

// The count is clamped before the conversion to size_t, where a negative number would turn into a
// huge one.
TBerichtDiagrammDaten::TBerichtDiagrammDaten(int spalten, int zeilen)
    : Spalten(static_cast<size_t>(std::clamp(spalten, 0, 1000))), Zeilen(std::max(0, zeilen))
{
}

void TBerichtDiagrammDaten::AddLegend(const std::string& text)
{
    // Legends go to the columns in the order of the calls; those beyond the last column are
    // dropped.
    if (NaechsteLegende < static_cast<int>(Spalten.size())) Spalten[NaechsteLegende++].Legende = text;
}

void TBerichtDiagrammDaten::AddValue(int spalte, double wert)
{
    // A value's row is its position in the column, so the order of the calls matters. Infinities
    // and NaN are left out, since they would spoil the axis and the sums.
    if (spalte >= 0 && spalte < static_cast<int>(Spalten.size()) && std::isfinite(wert))
        Spalten[spalte].Werte.push_back(wert);
}

void TBerichtDiagrammDaten::SetColor(int spalte, const TColor& farbe)
{
    if (spalte >= 0 && spalte < static_cast<int>(Spalten.size())) Spalten[spalte].Farbe = farbe;
}

TBerichtDiagramm::TBerichtDiagramm(const TRect& rechteck, const TBerichtDiagrammDaten& daten,
                                   const TBerichtDiagrammStil& stil, int art)
    : Rechteck(rechteck), Daten(daten), Stil(stil), Art(art)
{
    // Written as a negation so that NaN is caught too. Labels are divided by YTeiler, which must
    // therefore be positive and finite.
    if (!(Stil.YTeiler > 0) || !std::isfinite(Stil.YTeiler)) Stil.YTeiler = 1.0;
}

TBerichtDiagramm::TAchse TBerichtDiagramm::Wertachse() const
{
    // Both ends start at 0, so the range includes zero even if all values are far above it.
    double lo = 0, hi = 0;
    for (const auto& s : Daten.Spalten)
        for (double v : s.Werte) lo = std::min(lo, v), hi = std::max(hi, v);
    if (Daten.HatMinimum) lo = std::min(lo, Daten.Minimum);
    // Without data, or with zeros alone, the range becomes 0 to 1; log10 below needs a positive
    // width.
    if (hi <= lo) hi = lo + 1;
    // A step of 1, 2 or 5 times a power of ten giving at most eight intervals.
    const double roh = (hi - lo) / 8.0;
    const double zehner = std::pow(10.0, std::floor(std::log10(roh)));
    double schritt = zehner;
    // For 0 to 70000, roh is 8750 and zehner 1000. The factors 1, 2 and 5 are too small, 10 gives
    // a step of 10000 and thus seven intervals.
    for (double f : {1.0, 2.0, 5.0, 10.0})
        if (f * zehner >= roh) {
            schritt = f * zehner;
            break;
        }
    TAchse a;
    a.Schritt = schritt;
    // A given minimum is taken as it is, even between two steps; Achsen() allows for that.
    a.Unten = Daten.HatMinimum ? Daten.Minimum : std::floor(lo / schritt) * schritt;
    // The small deduction keeps rounding noise from adding an empty interval when hi lies on a
    // step.
    a.Oben = std::ceil(hi / schritt - 1e-9) * schritt;
    // Happens when the given minimum lies above the data: minimum 50 with values up to 30 gives 50
    // to 55. Oben > Unten must hold, as the scaling divides by the difference.
    if (a.Oben <= a.Unten) a.Oben = a.Unten + schritt;
    return a;
}

void TBerichtDiagramm::Zeichnen(TDC& dc) const
{
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(TColor(0, 0, 0));
    TRect flaeche = Rechteck;
    if (!Leer(Stil.Fussnote)) {
        TFont f = Schrift(FussnotenGrundgroesse * Stil.FussnotenFaktor);
        dc.SelectObject(f);
        // A quarter more than the font height leaves room for descenders; a gap of 1 mm to the
        // rest follows below.
        const int h = -Hoehe(FussnotenGrundgroesse * Stil.FussnotenFaktor) * 5 / 4;
        Beschriften(dc, Stil.Fussnote, TRect(flaeche.left, flaeche.bottom - h, flaeche.right, flaeche.bottom), DT_LEFT);
        dc.RestoreFont();
        flaeche.bottom -= h + 10;
    }
    // Legende() shrinks `flaeche`, so it has to run before anything is laid out in it.
    Legende(dc, flaeche);
    if (Art == Torte3D) {
        Torte(dc, flaeche);
        return;
    }
    const TAchse achse = Wertachse();
    // Room for the value labels on the left, the titles above and below.
    dc.SelectObject(Schrift(Beschriftungsgroesse));
    int links = 0;
    // Adding up the step gathers rounding errors; half a step of tolerance makes sure that the
    // topmost label is measured too.
    for (double v = achse.Unten; v <= achse.Oben + achse.Schritt / 2; v += achse.Schritt) {
        const double s = achse.Schritt / Stil.YTeiler;
        // The decimals follow the displayed step: none from 1 on, one from 0.1, otherwise two.
        // Achsen() uses the same rule; both must agree, or the margin would not match the labels
        // drawn.
        links = std::max(links, TextBreite(dc, Wertbeschriftung(v / Stil.YTeiler, s >= 1 ? 0 : s >= 0.1 ? 1 : 2, Stil.Tausender)));
    }
    dc.RestoreFont();
    // An axis title wider than the chart gets a smaller font.
    double titelPt = TitelGrundgroesse * Stil.AchsentitelFaktor;
    // Each round takes off a tenth, until both titles fit or the size is down to about 5 pt.
    for (int i = 0; i < 12 && titelPt > 5; ++i) {
        dc.SelectObject(Schrift(titelPt));
        const int b = std::max(TextBreite(dc, Daten.YTitel), TextBreite(dc, Daten.XTitel));
        dc.RestoreFont();
        if (b <= flaeche.Width()) break;
        titelPt *= 0.9;
    }
    const int titel = -Hoehe(titelPt) * 5 / 4;
    const int beschriftung = -Hoehe(Beschriftungsgroesse) * 5 / 4;
    // Columns rise by their depth (at most 40) above their value: the plot leaves that room
    // below the title, so that no column's top runs over it.
    const int tiefe = Art == Linie ? 0 : 40;
    // The 30 on the left cover the gap of 25 that Achsen() keeps between label and axis, tick
    // included. Empty titles give their strip back to the plot.
    TRect plot(flaeche.left + links + 30, flaeche.top + (Daten.YTitel.empty() ? 20 : titel + 20) + tiefe, flaeche.right - 50,
               flaeche.bottom - beschriftung - (Daten.XTitel.empty() ? 10 : titel + 10));
    // Too little room for a readable plot: footnote and legend stay, the rest is omitted.
    if (plot.Width() < 50 || plot.Height() < 50) return;
    dc.SelectObject(Schrift(titelPt));
    Beschriften(dc, Daten.YTitel, TRect(flaeche.left, flaeche.top, flaeche.right, flaeche.top + titel), DT_LEFT);
    Beschriften(dc, Daten.XTitel, TRect(plot.left, flaeche.bottom - titel, plot.right, flaeche.bottom), DT_CENTER);
    dc.RestoreFont();
    // The axes come first, so that columns and lines lie over the grid.
    Achsen(dc, plot, achse);
    if (Art == Linie) Linien(dc, plot, achse);
    else Balken(dc, plot, achse);
}

void TBerichtDiagramm::Legende(TDC& dc, TRect& flaeche) const
{
    double pt = LegendenGrundgroesse * Stil.LegendenFaktor;
    // Captures pt by reference, so each call measures with the size reached so far.
    const auto breitester = [&] {
        dc.SelectObject(Schrift(pt));
        int b = 0;
        for (const auto& s : Daten.Spalten)
            if (!s.Legende.empty()) b = std::max(b, TextBreite(dc, s.Legende));
        dc.RestoreFont();
        return b;
    };
    const int anzahl = static_cast<int>(
        std::count_if(Daten.Spalten.begin(), Daten.Spalten.end(), [](const auto& s) { return !s.Legende.empty(); }));
    if (anzahl == 0) return;
    // Beside the plot the legend takes at most half the width, in two columns below it each
    // column half: a font too large for that shrinks until the longest entry fits, down to 5 pt.
    const int platz = Stil.LegendenPosition == 6 || Stil.LegendenPosition == 7 ? flaeche.Width() / 2 - 20 : flaeche.Width() - 20;
    for (int i = 0; i < 12 && pt > 5; ++i) {
        const int h0 = -Hoehe(pt) * 5 / 4;
        // The 80 are the gaps of an entry (20 and 40) and the inner margin of 20, as they are
        // added up below. Changing one of them means changing this sum.
        if (h0 * 2 / 3 + 80 + breitester() <= platz) break;
        pt *= 0.9;
    }
    const int breite = breitester();
    dc.SelectObject(Schrift(pt));
    const int h = -Hoehe(pt) * 5 / 4, kaestchen = h * 2 / 3;
    const int eintrag = kaestchen + 20 + breite + 40;
    TRect feld;
    int proZeile = 1;
    if (Stil.LegendenPosition == 6) {
        // Position 6 puts the legend at the right in one column, and the plot loses its width plus
        // a gap of 20.
        const int b = std::min(eintrag + 20, flaeche.Width() / 2);
        feld = TRect(flaeche.right - b, flaeche.top, flaeche.right, flaeche.top + anzahl * h + 20);
        flaeche.right -= b + 20;
    } else {
        // Position 7 has two columns, the others as many as fit: a width of 1900 with entries of
        // 400 gives (1900 - 20) / 400 = 4. Nine entries then need (9 + 3) / 4 = 3 rows.
        proZeile = Stil.LegendenPosition == 7 ? 2 : std::max(1, (flaeche.Width() - 20) / std::max(1, eintrag));
        const int zeilen = (anzahl + proZeile - 1) / proZeile;
        const int hoehe = zeilen * h + 20;
        // Position 3 goes above the plot, the remaining ones below it.
        if (Stil.LegendenPosition == 3) {
            feld = TRect(flaeche.left, flaeche.top, flaeche.right, flaeche.top + hoehe);
            flaeche.top += hoehe + 20;
        } else {
            feld = TRect(flaeche.left, flaeche.bottom - hoehe, flaeche.right, flaeche.bottom);
            flaeche.bottom -= hoehe + 20;
        }
    }
    if (Stil.LegendenRahmen) {
        // The null brush draws the frame without filling it.
        dc.SelectObject(TBrush::Null());
        dc.Rectangle(feld);
        dc.RestoreBrush();
    }
    const int spaltenbreite = (feld.Width() - 20) / proZeile;
    int i = 0;
    for (const auto& s : Daten.Spalten) {
        // `i` counts the entries drawn, not the columns, so a column without a legend leaves no
        // gap.
        if (s.Legende.empty()) continue;
        // Fills row by row: with two per row, entry 3 lands in the second column of the second
        // row.
        const int x = feld.left + 10 + (i % proZeile) * spaltenbreite, y = feld.top + 10 + (i / proZeile) * h;
        dc.FillRect(TRect(x, y + (h - kaestchen) / 2, x + kaestchen, y + (h + kaestchen) / 2), TBrush(s.Farbe));
        Beschriften(dc, s.Legende, TRect(x + kaestchen + 20, y, x + spaltenbreite, y + h), DT_LEFT | DT_VCENTER);
        ++i;
    }
    dc.RestoreFont();
}

void TBerichtDiagramm::Achsen(TDC& dc, const TRect& plot, const TAchse& achse) const
{
    dc.SelectObject(Schrift(Beschriftungsgroesse));
    const double s = achse.Schritt / Stil.YTeiler;
    const int stellen = s >= 1 ? 0 : s >= 0.1 ? 1 : 2;
    const int lh = -Hoehe(Beschriftungsgroesse);
    // The labels at the multiples of the step, also when the axis starts between two of them.
    const double erster = std::ceil(achse.Unten / achse.Schritt - 1e-9) * achse.Schritt;
    // Each value is computed from k instead of being added up, so errors do not grow along the
    // axis. An axis from 25 with step 10 gets its first label at 30.
    for (int k = 0;; ++k) {
        double v = erster + k * achse.Schritt;
        if (v > achse.Oben + achse.Schritt / 1000) break;
        // A rounding remainder next to zero, such as -1e-12, becomes exactly 0 before it is
        // formatted.
        if (std::fabs(v) < achse.Schritt / 1e6) v = 0;
        const int y = plot.bottom - static_cast<int>(std::lround((v - achse.Unten) / (achse.Oben - achse.Unten) * plot.Height()));
        // No grid line at the very bottom of the axis.
        if (Stil.Gitter == 2 && v > achse.Unten + achse.Schritt / 1000) {
            dc.SelectObject(TPen(TColor(200, 200, 200), 2));
            dc.MoveTo(plot.left, y);
            dc.LineTo(plot.right, y);
            dc.RestorePen();
        }
        dc.MoveTo(plot.left - 15, y);
        dc.LineTo(plot.left, y);
        Beschriften(dc, Wertbeschriftung(v / Stil.YTeiler, stellen, Stil.Tausender), TRect(plot.left - 400, y - lh, plot.left - 25, y + lh),
             DT_RIGHT | DT_VCENTER);
    }
    // Drawn after the grid, so that the black axis covers the ends of the grey lines.
    dc.SelectObject(TPen(TColor(0, 0, 0), 3));
    dc.MoveTo(plot.left, plot.top);
    dc.LineTo(plot.left, plot.bottom);
    // The base line at zero, or at the bottom when the axis lies above zero.
    const double basis = std::clamp(0.0, achse.Unten, achse.Oben);
    const int y0 = plot.bottom - static_cast<int>(std::lround((basis - achse.Unten) / (achse.Oben - achse.Unten) * plot.Height()));
    dc.MoveTo(plot.left, y0);
    dc.LineTo(plot.right, y0);
    dc.RestorePen();
    dc.RestoreFont();
}

namespace {

int Y(const TRect& plot, const TBerichtDiagramm::TAchse& a, double v)
{
    // Values outside the axis end at the plot's edge. Page coordinates grow downwards, hence the
    // subtraction: 25 on an axis from 0 to 100 lies 125 above the bottom of a plot 500 high.
    v = std::clamp(v, a.Unten, a.Oben);
    return plot.bottom - static_cast<int>(std::lround((v - a.Unten) / (a.Oben - a.Unten) * plot.Height()));
}

int Zeilen(const TBerichtDiagrammDaten& d)
{
    // The declared number of rows is a minimum; a longer column raises it.
    size_t n = static_cast<size_t>(d.Zeilen);
    for (const auto& s : d.Spalten) n = std::max(n, s.Werte.size());
    return static_cast<int>(n);
}

void Zeilenbeschriftung(TDC& dc, const TRect& plot, int zeile, int x, int start)
{
    // `zeile` counts from 0, so start = 1 labels the rows 1, 2, 3.
    const std::string t = std::to_string(start + zeile);
    const int lh = -Hoehe(Beschriftungsgroesse) * 5 / 4;
    Beschriften(dc, t, TRect(x - 200, plot.bottom + 10, x + 200, plot.bottom + 10 + lh), DT_CENTER);
}

} // namespace

void TBerichtDiagramm::Balken(TDC& dc, const TRect& plot, const TAchse& achse) const
{
    const int zeilen = std::max(1, Zeilen(Daten));
    // Columns after the last one holding a value take no room.
    int n = static_cast<int>(Daten.Spalten.size());
    while (n > 1 && Daten.Spalten[static_cast<size_t>(n - 1)].Werte.empty()) --n;
    // At least 1, because platz is divided by it even without any columns.
    n = std::max(1, n);
    const double gruppe = double(plot.Width()) / zeilen;
    // The columns share 85 % of a group, which leaves 7.5 % free on each side. A plot 1600 wide
    // with four rows and two columns gives gruppe = 400, platz = 170 and, at factor 1, breite = 85
    // and tiefe = 34.
    const double platz = gruppe * 0.85 / n;
    const int breite = std::max(4, static_cast<int>(platz * std::clamp(0.5 * Stil.BalkenbreitenFaktor, 0.2, 0.9)));
    // The limit of 40 is the room that Zeichnen() keeps free above the plot; raise both together.
    const int tiefe = std::min(breite * 2 / 5, 40);
    const double basis = std::clamp(0.0, achse.Unten, achse.Oben);
    dc.SelectObject(Schrift(Beschriftungsgroesse));
    for (int z = 0; z < zeilen; ++z) {
        const double x0 = plot.left + z * gruppe + gruppe * 0.075;
        for (int s = 0; s < n && s < static_cast<int>(Daten.Spalten.size()); ++s) {
            const auto& spalte = Daten.Spalten[s];
            // A shorter column leaves its place in the later rows empty.
            if (z >= static_cast<int>(spalte.Werte.size())) continue;
            const int x = static_cast<int>(x0 + s * platz + (platz - breite) / 2);
            const int ya = Y(plot, achse, basis), yb = Y(plot, achse, spalte.Werte[z]);
            // Sorted by position, so a negative value gives a column hanging down from the base
            // line.
            const int oben = std::min(ya, yb), unten = std::max(ya, yb);
            // Side and top are drawn before the front, which covers their shared edges. Columns
            // further right come later and lie over the side of their left neighbour.
            Flaeche(dc, {{x + breite, oben}, {x + breite + tiefe, oben - tiefe}, {x + breite + tiefe, unten - tiefe}, {x + breite, unten}},
                    Dunkler(spalte.Farbe, 0.3));
            Flaeche(dc, {{x, oben}, {x + tiefe, oben - tiefe}, {x + breite + tiefe, oben - tiefe}, {x + breite, oben}},
                    Heller(spalte.Farbe, 0.3));
            Flaeche(dc, {{x, oben}, {x + breite, oben}, {x + breite, unten}, {x, unten}}, spalte.Farbe);
            // With a single row the columns carry their own legends; with several, the row numbers
            // stand below the groups instead.
            if (zeilen == 1 && Stil.SpaltenBeschriftung) {
                const int mitte = static_cast<int>(x0 + s * platz + platz / 2), lh = -Hoehe(Beschriftungsgroesse) * 5 / 4;
                const int halb = static_cast<int>(platz / 2);
                Beschriften(dc, spalte.Legende, TRect(mitte - halb, plot.bottom + 10, mitte + halb, plot.bottom + 10 + lh), DT_CENTER);
            }
        }
        if (zeilen > 1) Zeilenbeschriftung(dc, plot, z, static_cast<int>(plot.left + (z + 0.5) * gruppe), Stil.XStart);
    }
    dc.RestoreFont();
}

void TBerichtDiagramm::Linien(TDC& dc, const TRect& plot, const TAchse& achse) const
{
    const int zeilen = Zeilen(Daten);
    if (zeilen == 0) return;
    // The first row lies on the left edge and the last on the right one. A single row is treated
    // apart, as it would divide by zero.
    auto x = [&](int z) { return zeilen == 1 ? plot.left : plot.left + static_cast<int>(std::lround(double(z) * plot.Width() / (zeilen - 1))); };
    dc.SelectObject(Schrift(Beschriftungsgroesse));
    // Rounded up, so that at most 16 labels appear: 20 rows label every second one, 100 rows every
    // seventh.
    const int jede = std::max(1, (zeilen + 15) / 16);
    for (int z = 0; z < zeilen; z += jede) Zeilenbeschriftung(dc, plot, z, x(z), Stil.XStart);
    dc.RestoreFont();
    for (const auto& spalte : Daten.Spalten) {
        std::vector<TPoint> punkte;
        for (size_t z = 0; z < spalte.Werte.size(); ++z) punkte.push_back(TPoint(x(static_cast<int>(z)), Y(plot, achse, spalte.Werte[z])));
        // A single value makes no line and is left out.
        if (punkte.size() < 2) continue;
        dc.SelectObject(TPen(spalte.Farbe, 6));
        dc.Polyline(punkte.data(), static_cast<int>(punkte.size()));
        dc.RestorePen();
    }
}

void TBerichtDiagramm::Torte(TDC& dc, const TRect& plot) const
{
    // The pie uses the first value of each column. Values that are zero or negative have no slice
    // and do not count in the sum.
    double summe = 0;
    for (const auto& s : Daten.Spalten)
        if (!s.Werte.empty() && s.Werte[0] > 0) summe += s.Werte[0];
    if (!(summe > 0)) return;
    // The ellipse is as high as a, and the rim adds a sixth. With a at most 0.8 of the plot's
    // height, both together take about 0.93 of it.
    const int a = std::min(plot.Width(), plot.Height() * 2 * 4 / 5) / 2; // half axes [0.1 mm]
    const int b = a / 2, tiefe = a / 6;
    // Raised by half the depth, so that disc and rim together are centred.
    const int cx = (plot.left + plot.right) / 2, cy = (plot.top + plot.bottom - tiefe) / 2;
    auto punkt = [&](double w, int dy) {
        // y grows downwards on the page, so increasing angles run clockwise. `dy` shifts a point
        // down to the rim's lower edge.
        return TPoint(cx + static_cast<int>(std::lround(a * std::cos(w))), cy + dy + static_cast<int>(std::lround(b * std::sin(w))));
    };
    struct TStueck {
        double Von, Bis;
        TColor Farbe;
    };
    std::vector<TStueck> stuecke;
    double w = -std::numbers::pi / 2; // from the top, clockwise on the page
    for (const auto& s : Daten.Spalten) {
        if (s.Werte.empty() || !(s.Werte[0] > 0)) continue;
        // Values 1 and 3 get a quarter and three quarters of the circle. Each piece starts where
        // the one before ended.
        const double dw = 2 * std::numbers::pi * s.Werte[0] / summe;
        stuecke.push_back({w, w + dw, s.Farbe});
        w += dw;
    }
    constexpr double Schritt = std::numbers::pi / 90; // 2 degrees
    // The rim: the part of each piece in the front half, the ellipse's lower side.
    for (const TStueck& st : stuecke) {
        for (int runde = 0; runde < 2; ++runde) {
            // Cuts the piece to the angles from 0 to pi, where the rim is visible. A piece from
            // -pi/2 to pi/2 has its rim from 0 to pi/2.
            const double von = std::max(st.Von, runde * 2 * std::numbers::pi), bis = std::min(st.Bis, runde * 2 * std::numbers::pi + std::numbers::pi);
            if (bis <= von) continue;
            std::vector<TPoint> rand;
            // The outline runs along the upper edge and back along the lower one. The exact end
            // points are added apart from the 2-degree steps, so that neighbouring pieces meet
            // without a gap.
            for (double t = von; t < bis; t += Schritt) rand.push_back(punkt(t, 0));
            rand.push_back(punkt(bis, 0));
            for (double t = bis; t > von; t -= Schritt) rand.push_back(punkt(t, tiefe));
            rand.push_back(punkt(von, tiefe));
            Flaeche(dc, rand, Dunkler(st.Farbe, 0.3));
        }
    }
    // The top faces come after all rims and cover their upper edges. Each is a fan from the centre
    // along its arc.
    for (const TStueck& st : stuecke) {
        std::vector<TPoint> flaeche{TPoint(cx, cy)};
        for (double t = st.Von; t < st.Bis; t += Schritt) flaeche.push_back(punkt(t, 0));
        flaeche.push_back(punkt(st.Bis, 0));
        Flaeche(dc, flaeche, st.Farbe);
    }
}
