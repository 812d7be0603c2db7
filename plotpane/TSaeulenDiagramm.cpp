#include "plotpane/TSaeulenDiagramm.h"

#include "core/Zahltext.h"
#include "gdi/TDC.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr int Rand = 4;        // around the chart and between its areas [logical units]
constexpr int Markierung = 10; // edge of a legend's colour mark [logical units]
constexpr double Leer = std::numeric_limits<double>::quiet_NaN();

TFont Schrift(int hoehe, int gewicht = FW_NORMAL, int drehung = 0) // [logical units], [1/10 degree]
{
    return TFont("Arial", -hoehe, 0, drehung, drehung, gewicht);
}
const TFont& Normal()
{
    static const TFont f = Schrift(11);
    return f;
}
const TFont& Fett()
{
    static const TFont f = Schrift(12, FW_BOLD);
    return f;
}
const TFont& Klein()
{
    static const TFont f = Schrift(9);
    return f;
}
const TFont& KleinGedreht()
{
    static const TFont f = Schrift(9, FW_NORMAL, 900);
    return f;
}
const TFont& Gedreht()
{
    static const TFont f = Schrift(11, FW_NORMAL, 900);
    return f;
}

int Breite(const TFont& f, const std::string& text) { return f.Metrics().Extent(std::string_view(text)); }
int Hoehe(const TFont& f) { return f.Metrics().Metrics().tmHeight; }

// A step of 1, 2 or 5 times a power of ten that divides the range into about five parts.
double Schrittweite(double spanne)
{
    if (!(spanne > 0)) return 1.0;
    const double roh = spanne / 5.0;
    const double zehner = std::pow(10.0, std::floor(std::log10(roh)));
    const double n = roh / zehner;
    return (n <= 1.0 ? 1.0 : n <= 2.0 ? 2.0 : n <= 5.0 ? 5.0 : 10.0) * zehner;
}

// Where a column's caption stands: across above (below) the column where it fits the
// column's width, else upright, inside the column where the column is long enough.
struct TBeschriftung
{
    std::string Text;
    bool Gedreht = false;
    bool Innen = false;
    int Laenge = 0; // along the column [logical units]
};

TBeschriftung Beschriftung(const std::string& format, const TSaeulenDiagramm::TSaeule& s)
{
    TBeschriftung b;
    b.Text = TSaeulenDiagramm::FormatWert(format, s.Wert);
    const int breite = Breite(Klein(), b.Text);
    b.Gedreht = breite > s.Rect.Width() + 2;
    b.Laenge = b.Gedreht ? breite : Hoehe(Klein());
    b.Innen = b.Gedreht && breite + 6 <= s.Rect.Height();
    return b;
}

// The text shortened to the width [logical units] from its end, with an ellipsis after the
// start it keeps (Windows-1252), so that a name too long for its place still shows how it
// begins; the text itself when it fits.
std::string Gekuerzt(const TFont& f, const std::string& text, int breite)
{
    if (Breite(f, text) <= breite) return text;
    const std::string punkte = "\x85";
    size_t n = text.size();
    while (n > 0 && Breite(f, text.substr(0, n) + punkte) > breite) --n;
    while (n > 0 && text[n - 1] == ' ') --n;
    return text.substr(0, n) + punkte;
}

} // namespace

struct TSaeulenDiagramm::TAufteilung
{
    TRect Rahmen;
    TRect Titel;
    TRect Achsentitel;
    TRect Flaeche;      // the plot area, axes at its left and bottom edge
    int WertOben = 0;   // y of the axis' highest value [logical units]
    int WertUnten = 0;  // y of its lowest value [logical units]
    double Minimum = 0; // of the value axis
    double Maximum = 1;
    double Schritt = 1; // between tick marks
    int TextHoehe = 0;
    int LegendeOben = 0;
    int LegendeSpalte = 0; // width of one legend entry [logical units]
    int LegendeSpalten = 1;
    std::vector<int> Sichtbar; // indices of the visible series

    int Y(double wert) const
    {
        if (Maximum <= Minimum) return WertUnten;
        return WertUnten -
               static_cast<int>(std::lround((wert - Minimum) / (Maximum - Minimum) * (WertUnten - WertOben)));
    }
};

void TSaeulenDiagramm::DatensatzLoeschen(int datensatz)
{
    if (datensatz >= 0 && datensatz < DatensatzAnzahl()) Daten.erase(Daten.begin() + datensatz);
}

int TSaeulenDiagramm::DatensatzAnfuegen()
{
    Daten.push_back({});
    return DatensatzAnzahl() - 1;
}

void TSaeulenDiagramm::KategorieSetzen(int datensatz, const std::string& text)
{
    if (datensatz >= 0 && datensatz < DatensatzAnzahl()) Daten[datensatz].Kategorie = text;
}

void TSaeulenDiagramm::WertSetzen(int datensatz, int spalte, double wert)
{
    if (datensatz < 0 || datensatz >= DatensatzAnzahl() || spalte < 1) return;
    auto& w = Daten[datensatz].Werte;
    if (w.size() < static_cast<size_t>(spalte)) w.resize(spalte, Leer);
    w[spalte - 1] = wert;
}

const std::string& TSaeulenDiagramm::Kategorie(int datensatz) const
{
    static const std::string leer;
    return datensatz >= 0 && datensatz < DatensatzAnzahl() ? Daten[datensatz].Kategorie : leer;
}

double TSaeulenDiagramm::Wert(int datensatz, int spalte) const
{
    if (datensatz < 0 || datensatz >= DatensatzAnzahl() || spalte < 1) return Leer;
    const auto& w = Daten[datensatz].Werte;
    return static_cast<size_t>(spalte) <= w.size() ? w[spalte - 1] : Leer;
}

std::string TSaeulenDiagramm::FormatWert(const std::string& format, double wert)
{
    if (!std::isfinite(wert)) return {};
    // The number part: digits, the grouping comma and a point before the decimals.
    size_t ende = 0;
    while (ende < format.size() &&
           (format[ende] == '0' || format[ende] == '#' || format[ende] == ',' || format[ende] == '.'))
        ++ende;
    const std::string zahl = format.substr(0, ende);
    const size_t punkt = zahl.find('.');
    const bool gruppen = zahl.substr(0, punkt).find(',') != std::string::npos;
    int stellen = 0;
    if (punkt != std::string::npos)
        for (size_t i = punkt + 1; i < zahl.size(); ++i) stellen += zahl[i] == '0' || zahl[i] == '#';
    stellen = std::min(stellen, 9);

    const double faktor = std::pow(10.0, stellen);
    const double gerundet = std::round(std::fabs(wert) * faktor); // half away from zero
    if (gerundet > 1e18) {
        char t[64];
        zahltext::Drucken(t, sizeof t, "%.4G", wert);
        std::string exponent = t;
        std::replace(exponent.begin(), exponent.end(), '.', ','); // the decimal comma of the other labels
        return exponent + format.substr(ende);
    }
    const auto ganz = static_cast<unsigned long long>(gerundet);
    std::string ziffern = std::to_string(ganz / static_cast<unsigned long long>(faktor));
    if (gruppen)
        for (int i = static_cast<int>(ziffern.size()) - 3; i > 0; i -= 3) ziffern.insert(static_cast<size_t>(i), ".");
    std::string text = (wert < 0 && ganz != 0 ? "-" : "") + ziffern;
    if (stellen > 0) {
        std::string rest = std::to_string(ganz % static_cast<unsigned long long>(faktor));
        text += "," + std::string(static_cast<size_t>(stellen) - rest.size(), '0') + rest;
    }
    return text + format.substr(ende);
}

TSaeulenDiagramm::TAufteilung TSaeulenDiagramm::Aufteilen(const TRect& rahmen) const
{
    TAufteilung a;
    a.Rahmen = rahmen;
    a.TextHoehe = Hoehe(Normal());
    for (int i = 0; i < static_cast<int>(Reihen.size()); ++i)
        if (Reihen[i].Sichtbar) a.Sichtbar.push_back(i);

    int oben = rahmen.top + Rand;
    a.Titel = TRect(rahmen.left + Rand, oben, rahmen.right - Rand, oben + Hoehe(Fett()));
    oben = a.Titel.bottom + Rand;

    // The legend, in as many columns as fit, below everything else.
    int eintrag = 0;
    for (int i : a.Sichtbar)
        eintrag = std::max(eintrag, Markierung + Rand + Breite(Normal(), Reihen[i].Text) + 2 * Rand);
    const int breite = std::max(1, rahmen.Width() - 2 * Rand);
    a.LegendeSpalte = std::max(1, std::min(eintrag, breite));
    a.LegendeSpalten = std::max(1, breite / a.LegendeSpalte);
    const int zeilen = (static_cast<int>(a.Sichtbar.size()) + a.LegendeSpalten - 1) / a.LegendeSpalten;
    a.LegendeOben = rahmen.bottom - Rand - zeilen * a.TextHoehe;

    // The value range over every column shown, with zero always on the axis.
    double lo = 0, hi = 0;
    bool werte = false;
    for (const auto& d : Daten)
        for (int i : a.Sichtbar)
            if (static_cast<size_t>(i) < d.Werte.size() && std::isfinite(d.Werte[i])) {
                lo = std::min(lo, d.Werte[i]);
                hi = std::max(hi, d.Werte[i]);
                werte = true;
            }
    if (!werte || hi - lo <= 0) hi = lo + 100.0;
    a.Schritt = Schrittweite(hi - lo);
    a.Minimum = std::floor(lo / a.Schritt) * a.Schritt;
    a.Maximum = std::ceil(hi / a.Schritt) * a.Schritt;

    int marken = 0;
    for (double t = a.Minimum; t <= a.Maximum + a.Schritt / 2; t += a.Schritt)
        marken = std::max(marken, Breite(Normal(), FormatWert(Achsenformat, t)));
    const int links = rahmen.left + Rand + a.TextHoehe + Rand + marken + Rand;
    const int unten = a.LegendeOben - Rand - a.TextHoehe - Rand;
    a.Flaeche = TRect(links, oben, std::max(links + 1, rahmen.right - 2 * Rand), std::max(oben + 1, unten));
    a.Achsentitel = TRect(rahmen.left + Rand, a.Flaeche.top, rahmen.left + Rand + a.TextHoehe, a.Flaeche.bottom);

    // Room for the captions that stand outside their columns, above the highest and below
    // the lowest: found by placing the columns and widening the room where one sticks out.
    int raumOben = Hoehe(Klein()) + 2, raumUnten = a.Minimum < 0 ? raumOben : 0;
    const int grenze = a.Flaeche.Height() / 3;
    for (int runde = 0; runde < 3; ++runde) {
        a.WertOben = a.Flaeche.top + raumOben;
        a.WertUnten = a.Flaeche.bottom - raumUnten;
        int ueberOben = 0, ueberUnten = 0;
        for (const TSaeule& s : SaeulenIn(a)) {
            const TBeschriftung b = Beschriftung(Reihen[s.Reihe].Format, s);
            if (b.Innen) continue;
            if (s.Wert >= 0) ueberOben = std::max(ueberOben, b.Laenge + 2 - (s.Rect.top - a.Flaeche.top));
            else ueberUnten = std::max(ueberUnten, b.Laenge + 3 - (a.Flaeche.bottom - s.Rect.bottom));
        }
        if (ueberOben <= 0 && ueberUnten <= 0) break;
        raumOben = std::min(grenze, raumOben + std::max(0, ueberOben));
        raumUnten = std::min(grenze, raumUnten + std::max(0, ueberUnten));
    }
    a.WertOben = a.Flaeche.top + raumOben;
    a.WertUnten = a.Flaeche.bottom - raumUnten;
    return a;
}

std::vector<TSaeulenDiagramm::TSaeule> TSaeulenDiagramm::SaeulenIn(const TAufteilung& a) const
{
    std::vector<TSaeule> s;
    const int n = DatensatzAnzahl();
    if (n == 0 || a.Sichtbar.empty()) return s;
    const double gruppe = static_cast<double>(a.Flaeche.Width()) / n;
    const double innen = gruppe * 0.8;
    const double saeule = innen / static_cast<double>(a.Sichtbar.size());
    const int null = a.Y(0.0);
    for (int r = 0; r < n; ++r)
        for (size_t k = 0; k < a.Sichtbar.size(); ++k) {
            const int reihe = a.Sichtbar[k];
            const double w = Wert(r, reihe + 1);
            if (!std::isfinite(w)) continue;
            const double x = a.Flaeche.left + r * gruppe + (gruppe - innen) / 2 + k * saeule;
            const int l = static_cast<int>(std::lround(x));
            const int rechts = std::max(l + 1, static_cast<int>(std::lround(x + saeule)));
            const int y = a.Y(w);
            s.push_back({r, reihe, w, TRect(l, std::min(y, null), rechts, std::max(y, null)).Normalized()});
        }
    return s;
}

std::vector<TSaeulenDiagramm::TSaeule> TSaeulenDiagramm::Saeulen(const TRect& rahmen) const
{
    return SaeulenIn(Aufteilen(rahmen));
}

void TSaeulenDiagramm::Zeichnen(TDC& dc, const TRect& rahmen) const
{
    const TAufteilung a = Aufteilen(rahmen);
    const int gespeichert = dc.SaveDC();
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(TColor::Black);
    dc.FillRect(rahmen, TBrush(TColor::White));

    dc.SelectObject(Fett());
    dc.DrawText(Titel.c_str(), -1, a.Titel, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);

    // Grid lines and tick labels.
    dc.SelectObject(Normal());
    dc.SelectObject(TPen(TColor(220, 220, 220)));
    dc.SetTextAlign(TA_RIGHT | TA_BASELINE);
    const int grundlinie = Normal().Metrics().Metrics().tmAscent / 2 - 1;
    for (double t = a.Minimum; t <= a.Maximum + a.Schritt / 2; t += a.Schritt) {
        const int y = a.Y(t);
        dc.MoveTo(a.Flaeche.left, y);
        dc.LineTo(a.Flaeche.right, y);
        const std::string marke = FormatWert(Achsenformat, std::fabs(t) < a.Schritt * 1e-9 ? 0.0 : t);
        dc.TextOut(a.Flaeche.left - Rand, y + grundlinie, marke.c_str());
    }
    dc.SelectObject(TPen(TColor::Black));
    dc.MoveTo(a.Flaeche.left, a.Flaeche.top);
    dc.LineTo(a.Flaeche.left, a.Flaeche.bottom);
    dc.MoveTo(a.Flaeche.left, a.Y(0.0));
    dc.LineTo(a.Flaeche.right, a.Y(0.0));

    // The value axis' title, turned to read upwards, centred along the axis.
    dc.SelectObject(Gedreht());
    dc.SetTextAlign(TA_CENTER | TA_TOP);
    dc.TextOut(a.Achsentitel.left, (a.Flaeche.top + a.Flaeche.bottom) / 2, Achsentitel.c_str());

    // Category labels below the plot area.
    dc.SelectObject(Normal());
    const int n = DatensatzAnzahl();
    for (int r = 0; r < n; ++r) {
        const int l = a.Flaeche.left + a.Flaeche.Width() * r / n;
        const int rechts = a.Flaeche.left + a.Flaeche.Width() * (r + 1) / n;
        const TRect feld(l, a.Flaeche.bottom + Rand, rechts, a.Flaeche.bottom + Rand + a.TextHoehe);
        const std::string name = Gekuerzt(Normal(), Daten[r].Kategorie, std::max(0, feld.Width() - 2));
        dc.DrawText(name.c_str(), -1, feld, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
    }

    // The columns with their captions: outside at the column's end, or upright inside it
    // in a colour that stands out from the fill.
    const int kleinHoehe = Hoehe(Klein());
    // A caption that would lie on one drawn before it (the turned captions of narrow
    // neighbouring columns) is left out.
    std::vector<TRect> beschriftet;
    const auto frei = [&beschriftet](const TRect& r) {
        for (const TRect& b : beschriftet)
            if (r.left < b.right && b.left < r.right && r.top < b.bottom && b.top < r.bottom) return false;
        beschriftet.push_back(r);
        return true;
    };
    for (const TSaeule& s : SaeulenIn(a)) {
        const TSaeulenReihe& reihe = Reihen[s.Reihe];
        dc.SelectObject(TBrush(reihe.Farbe));
        dc.SelectObject(TPen(TColor(64, 64, 64)));
        dc.Rectangle(s.Rect.left, s.Rect.top, s.Rect.right, s.Rect.bottom + 1);
        const TBeschriftung b = Beschriftung(reihe.Format, s);
        const int mitte = (s.Rect.left + s.Rect.right) / 2;
        const bool steigt = s.Wert >= 0;
        // A caption with no room left outside its column is left out rather than drawn
        // over the title or the category labels.
        if (!b.Innen &&
            (steigt ? s.Rect.top - 2 - b.Laenge < a.Flaeche.top : s.Rect.bottom + 3 + b.Laenge > a.Flaeche.bottom))
            continue;
        const int breite = Breite(Klein(), b.Text);
        TRect platz;
        if (!b.Gedreht) {
            const int y = steigt ? s.Rect.top - 1 - kleinHoehe : s.Rect.bottom + 2;
            platz = TRect(mitte - breite / 2, y, mitte + (breite + 1) / 2, y + kleinHoehe);
        } else {
            const int x = mitte - kleinHoehe / 2;
            const int y = b.Innen ? (steigt ? s.Rect.top + 3 : s.Rect.bottom - 3 - breite)
                                  : (steigt ? s.Rect.top - 2 - breite : s.Rect.bottom + 3);
            platz = TRect(x, y, x + kleinHoehe, y + breite);
        }
        if (!b.Text.empty() && !frei(platz)) continue;
        if (!b.Gedreht) {
            dc.SelectObject(Klein());
            dc.SetTextAlign(TA_CENTER | (steigt ? TA_BOTTOM : TA_TOP));
            dc.TextOut(mitte, steigt ? s.Rect.top - 1 : s.Rect.bottom + 2, b.Text.c_str());
            continue;
        }
        dc.SelectObject(KleinGedreht());
        const TColor f = reihe.Farbe;
        const bool dunkel = b.Innen && f.Red() * 299 + f.Green() * 587 + f.Blue() * 114 < 128000;
        dc.SetTextColor(dunkel ? TColor::White : TColor::Black);
        // Upright text runs upwards from its start; its top edge faces left.
        if (b.Innen) {
            dc.SetTextAlign((steigt ? TA_RIGHT : TA_LEFT) | TA_TOP);
            dc.TextOut(mitte - kleinHoehe / 2, steigt ? s.Rect.top + 3 : s.Rect.bottom - 3, b.Text.c_str());
        } else {
            dc.SetTextAlign((steigt ? TA_LEFT : TA_RIGHT) | TA_TOP);
            dc.TextOut(mitte - kleinHoehe / 2, steigt ? s.Rect.top - 2 : s.Rect.bottom + 3, b.Text.c_str());
        }
        dc.SetTextColor(TColor::Black);
    }

    // The legend.
    dc.SelectObject(Normal());
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    for (size_t k = 0; k < a.Sichtbar.size(); ++k) {
        const TSaeulenReihe& reihe = Reihen[a.Sichtbar[k]];
        const int x = a.Rahmen.left + Rand + static_cast<int>(k % a.LegendeSpalten) * a.LegendeSpalte;
        const int y = a.LegendeOben + static_cast<int>(k / a.LegendeSpalten) * a.TextHoehe;
        const int mark = y + (a.TextHoehe - Markierung) / 2;
        dc.SelectObject(TBrush(reihe.Farbe));
        dc.SelectObject(TPen(TColor(64, 64, 64)));
        dc.Rectangle(x, mark, x + Markierung, mark + Markierung);
        const TRect feld(x + Markierung + Rand, y, x + a.LegendeSpalte, y + a.TextHoehe);
        dc.DrawText(reihe.Text.c_str(), -1, feld, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
    }
    dc.RestoreDC(gespeichert);
}
