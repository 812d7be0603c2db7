// The project sheet's last chapter: the monthly heat balance of the variant as a table
// (January to December and the year) and as a chart of the monthly losses against the
// gains with the heating demand, a legend and the length of the heating period.

#include "blaetter/Einpassen.h"
#include "blaetter/TDatenWindow.h"
#include "blaetter/bauphysik/Bauphysik.h"
#include "blaetter/bauphysik/Projektblatt.h"
#include "blaetter/bauphysik/ProjektblattIds.h"

#include "einstellungen/TBtTextGroessen.h"
#include "gdi/GdiConstants.h"
#include "gdi/GdiObjects.h"
#include "gdi/TDC.h"
#include "model/TGesamtProjekt.h"
#include "model/TNachweiswahl.h"
#include "model/TProjekt.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace projektblatt;

namespace {

constexpr double Breitenanteil = 0.1945945945945946; // table width unit per printable width

std::string Monat(int m) { return Blatttext(IDS_PB_JANUAR + static_cast<UINT>(m)); }

// An amount of the table; a month the calculation left open is " -- ".
std::string Betrag(double wert, const char* fest = "%3.1lf")
{
    if (std::isnan(wert)) return NichtBerechnet;
    return Format(fest, wert + 0.0) + " "; // a negated zero prints without its sign
}

// The chart's scale: f logical units per kWh, the tick spacing d, the depth factor k of the
// gains below the axis.
struct TMonatsskala
{
    // M is the larger of the two monthly peaks in kWh. In a year without loss or gain M, f and d
    // are 0, which the drawing code takes as "no scale".
    double M = 0, f = 0, d = 0, k = 0.5;
};

// The chart counts an open month as zero, whereas Betrag prints it as not calculated. A NaN must
// not reach the casts to int that place the bars.
double Wert(double x) { return std::isnan(x) ? 0.0 : x; }

// Takes the largest monthly loss and the largest monthly gain and maps the larger one to 170
// units, so that both halves of the chart share one scale. A peak of 2000 kWh gives f = 0.085, a
// step of 1000 kWh and a tick spacing d of 85 units.
TMonatsskala Skala(const TProjekt& v)
{
    double L = 0, G = 0;
    for (int m = 0; m < 12; ++m) {
        L = std::max(L, Wert(v.Q_T[m]) + Wert(v.Q_V[m]));
        // These are the same four terms that MonatsbilanzGrafikZeichnen stacks below the axis. A
        // term added in one place only would make the bars outgrow the depth chosen from k.
        G = std::max(G, Wert(v.Q_i_genutzt[m]) + Wert(v.Q_S_genutzt[m]) + Wert(v.Q_S_opak[m]) + Wert(v.Q_NA[m]));
    }
    TMonatsskala s;
    s.M = std::max(L, G);
    s.f = s.M > 0 ? 170.0 / s.M : 0.0;
    // The steps keep the ticks between 10 and 100 units apart for f above 0.0001 and up to 10000.
    // Beyond 10000 schritt stays 0, so d is 0 and the chart gets no ticks.
    double schritt = 0;
    if (s.f <= 0.001) schritt = 100000;
    else if (s.f <= 0.005) schritt = 20000;
    else if (s.f <= 0.01) schritt = 10000;
    else if (s.f <= 0.05) schritt = 2000;
    else if (s.f <= 0.1) schritt = 1000;
    else if (s.f <= 1) schritt = 100;
    else if (s.f <= 10) schritt = 10;
    else if (s.f <= 100) schritt = 1;
    else if (s.f <= 1000) schritt = 0.1;
    else if (s.f <= 10000) schritt = 0.01;
    s.d = s.f * schritt;
    // Gains of 1200 kWh against a peak of 2000 exceed one half but not 0.67 of it, so k becomes
    // 0.67: the bars go down 102 units on an axis of 134.
    s.k = G <= 0.5 * s.M ? 0.5 : G <= 0.67 * s.M ? 0.67 : 1.0;
    return s;
}

} // namespace

void TDatenWindow::KapitelMonatsbilanzen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "KapitelMonatsbilanzen";
    const std::string t = "\n " + Blatttext(IDS_PB_MONATSBILANZEN) + "\n";
    TitelblockZeichnen(dc, t.c_str(), zeichnen);
}

// Prints the twelve months as two tables of six months, one below the other, with the year as the
// last column of the second. Without a variant the block keeps the empty grid.
void TDatenWindow::MonatsbilanzTabelleZeichnen(TDC& dc, int)
{
    AktBlock.Seitenfunktion = "MonatsbilanzTabelleZeichnen";
    const TProjekt* v = Projektvariante();
    const double w = (Druckbereich.right - Druckbereich.left) * Breitenanteil;
    Spaltenbreite.fill(0.0);
    // The label column and the seven figure columns share the width unit: 0.3 and seven times 0.1
    // make 1.
    Spaltenbreite[1] = 0.3 * w;
    for (int i = 2; i <= 8; ++i) Spaltenbreite[static_cast<size_t>(i)] = 0.1 * w;
    AnzahlSpalten = 8;
    AnzahlZeilen = 50;
    AktBlock.Inhalt.top = AktBlock.Rechteck.top;
    TabelleZeichnen(dc, 50, 8, 0);
    ZellenLeeren(49, 8);
    if (!v) return;
    // Labels stand left (0), the figures and the column heads right (1).
    const int a[8] = {0, 1, 1, 1, 1, 1, 1, 1};
    const TFont alteSchrift = dc.GetFont();
    const TFont& kopf = TextGroessen->Fonts[TBtTextGroessen::TabellenKopf];
    const TFont& tabelle = TextGroessen->Fonts[TBtTextGroessen::Tabelle];
    const std::string offset7718 = Ausgabetext(*v, IDS_PB_TRANSMISSIONSVERLUST);
    Formelspalten = 1u; // the labels' symbols
    // A balance that could not start (nothing placed, no volume) computed no month: "--", not 0,0.
    const bool gerechnet = CanStartEnEV(*v) == StartBereit;
    const auto betrag = [gerechnet](double wert, const char* fest = "%3.1lf") {
        return gerechnet ? Betrag(wert, fest) : std::string(NichtBerechnet);
    };
    for (int haelfte = 0; haelfte < 2; ++haelfte) {
        // Each half writes twelve rows and leaves the thirteenth empty as a gap, so row 3 lands on
        // grid rows 3 and 16. The second half starts at month index 6, July.
        const int r0 = haelfte * 13, m0 = haelfte * 6;
        const bool jahr = haelfte == 1;
        // wert turns a month index from 0 to 11 into the cell's text; in the second half column 1
        // therefore asks for month 6. jahreswert is handed over in both halves but shown only in
        // the second, where the first has blanks.
        const auto zeile = [&](int r, const std::string& label, auto wert, const std::string& jahreswert, bool fett, int fuellen) {
            dc.SelectObject(fett ? kopf : tabelle);
            ZellentextSetzen(0, label);
            for (int m = 0; m < 6; ++m) ZellentextSetzen(m + 1, wert(m0 + m));
            ZellentextSetzen(7, jahr ? jahreswert : std::string("  "));
            TabellenzeileSchreiben(dc, r0 + r, 8, 1, a, fuellen);
        };
        zeile(0, "  ", [&](int m) { return " " + Monat(m) + " "; }, " " + Blatttext(IDS_PB_JAHR) + " ", true, 1);
        zeile(1, " " + Blatttext(IDS_PB_AUSNUTZUNGSGRAD) + " ", [&](int m) { return betrag(v->eta[m], "%3.2lf"); },
              betrag(v->eta_Mittel, "%3.2lf"), false, 0);
        zeile(2, " " + Blatttext(IDS_PB_HEIZGRENZTEMPERATUR), [&](int m) { return betrag(v->Theta_HG[m], "%2.1lf"); }, " ",
              false, 0);
        // The monthly arrays carry the year's amount at index 12, behind December at 11.
        zeile(3, " " + offset7718 + " Q_T ", [&](int m) { return betrag(v->Q_T[m]); }, betrag(v->Q_T[12]), false, 0);
        zeile(4, " " + Blatttext(IDS_PB_LUEFTUNG) + " Q_V ", [&](int m) { return betrag(v->Q_V[m]); }, betrag(v->Q_V[12]),
              false, 0);
        zeile(5, " " + Blatttext(IDS_PB_NACHTABSCHALTUNG) + " Delta Q_il ", [&](int m) { return betrag(-v->Q_NA[m]); },
              betrag(v->Q_NA[v->GueltigerJahreswertindex()]), false, 0);
        // Gains are negated so that they read as deductions from the losses above them. The chart
        // follows the same sign, with gains below the axis and negative tick labels.
        zeile(6, " " + Blatttext(IDS_PB_INTERNE_GEWINNE) + " Q_i ", [&](int m) { return betrag(-v->Q_i_genutzt[m]); },
              betrag(-v->Q_i_genutzt[12]), false, 0);
        zeile(7, " " + Blatttext(IDS_PB_SOLARE_GEWINNE) + " . . . ", [&](int) { return std::string(" "); }, " ", false, 0);
        zeile(8, " . . . " + Blatttext(IDS_PB_DURCH_FENSTER) + " ", [&](int m) { return betrag(-v->Q_S_Fenster_genutzt[m]); },
              betrag(-v->Q_S_Fenster_genutzt[12]), false, 0);
        zeile(9, " . . . " + Blatttext(IDS_PB_DURCH_TWD) + " ", [&](int m) { return betrag(-v->Q_S_TWD_genutzt[m]); },
              betrag(-v->Q_S_TWD_genutzt[12]), false, 0);
        zeile(10, " . . . " + Blatttext(IDS_PB_OPAKER_BAUTEILE) + " ", [&](int m) { return betrag(-v->Q_S_opak[m]); },
              betrag(-v->Q_S_opak[12]), false, 0);
        zeile(11, " " + Blatttext(IDS_PB_HEIZWAERME) + " Q_h ", [&](int m) { return betrag(v->Q_h[m]); }, betrag(v->Q_h[12]),
              true, 0);
    }
    // Formelspalten belongs to the window, not to this table, so it has to be cleared before
    // another table is written.
    Formelspalten = 0;
    dc.SelectObject(alteSchrift);
}

// Adds the 250 units above the axis, the lower axis of 200 * k, the 100 units down to the last
// legend line and that line's height. With k = 0.67 this is 484 units plus one line. The figures
// mirror y0, ende and Y + 100 in MonatsbilanzGrafikZeichnen and must change together with them.
int TDatenWindow::MonatsbilanzGrafikHoehe(TDC& dc) const
{
    const TProjekt* v = Projektvariante();
    const double k = v ? Skala(*v).k : 0.5;
    const TFont alteSchrift = dc.GetFont();
    // The height of the last line has to be measured in the font the chart is drawn with, whatever
    // font the caller has selected.
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::TabellenKopf]);
    const int zeile = dc.GetTextExtent("Xg").cy;
    dc.SelectObject(alteSchrift);
    return 250 + static_cast<int>(200 * k) + 100 + zeile;
}

// The chart sizes its block to its last legend line, so that the page engine moves it to
// the next page when it does not fit below the table.
void TDatenWindow::MonatsbilanzGrafikZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "MonatsbilanzGrafikZeichnen";
    // The height is set before the early return below, so a pass that draws nothing still leaves
    // the block with its full size.
    AktBlock.InhaltHoehe = AktBlock.Hoehe = MonatsbilanzGrafikHoehe(dc);
    AktBlock.Rechteck.bottom = AktBlock.Inhalt.bottom = AktBlock.Rechteck.top + AktBlock.Hoehe;
    const TProjekt* vp = Projektvariante();
    if (zeichnen != 1 || !vp || !AktBlockGezeigt()) return;
    const TProjekt& v = *vp;
    const TMonatsskala s = Skala(v);
    const int top = AktBlock.Rechteck.top;
    const int x0 = AktBlock.Rechteck.left + 50, y0 = top + 250;
    const TFont alteSchrift = dc.GetFont();
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::TabellenKopf]);
    const TPen duenn(TColor(0, 0, 0), 1), dick(TColor(0, 0, 0), 2);
    const TBrush pinsel[6] = {TBrush(TColor(192, 220, 192)), TBrush(TColor(64, 128, 128)), TBrush(TColor(0, 0, 255)),
                              TBrush(TColor(128, 255, 128)), TBrush(TColor(255, 255, 128)), TBrush(TColor(255, 0, 0))};
    dc.SelectObject(duenn);
    dc.MoveTo(x0, y0);
    dc.LineTo(x0 + 650, y0);
    for (int m = 0; m < 12; ++m) {
        const int x = x0 + (m + 1) * 50;
        dc.MoveTo(x, y0 - 10);
        dc.LineTo(x, y0 + 10);
        const std::string name = " " + Monat(m) + " ";
        dc.TextOut(x - dc.GetTextExtent(name.c_str()).cx / 2, y0 - 200, name.c_str());
    }
    // The gains' bars end within 170 * k units, and g keeps the ticks inside that range. The axis
    // itself runs on to 200 * k, where the legend begins.
    const int g = static_cast<int>(170 * s.k);
    const int ende = static_cast<int>(y0 + 200 * s.k);
    dc.MoveTo(x0, y0);
    dc.LineTo(x0, top + 50);
    dc.MoveTo(x0, y0);
    dc.LineTo(x0, ende);
    const char* kwh = " kWh ";
    dc.TextOut(x0 - 10 - dc.GetTextExtent(kwh).cx, top + 30, kwh);
    // The label ends 15 units left of the axis and is centred on its tick by half the text's
    // height.
    const auto marke = [&](int y, double wert) {
        dc.MoveTo(x0 - 5, y);
        dc.LineTo(x0 + 5, y);
        if (s.f <= 0) return;
        const std::string t = Format("%2.0lf", wert);
        const TSize m = dc.GetTextExtent(t.c_str());
        dc.TextOut(x0 - 5 - 10 - m.cx, y - m.cy / 2, t.c_str());
    };
    // Without any loss or gain there is no scale: no ticks, the bars have no height.
    if (s.d > 0) {
        // With d = 85 and f = 0.085 the ticks above the axis stand at 85 and 170 units, labelled
        // 1000 and 2000. Below it, with g = 113, only the one at 85 remains, labelled -1000.
        for (int n = 1; n <= 30; ++n)
            if (n * s.d < 200) marke(static_cast<int>(y0 - n * s.d), n * s.d / s.f);
        for (int n = 1; n <= 30; ++n)
            if (n * s.d < g) marke(static_cast<int>(y0 + n * s.d), -n * s.d / s.f);
    }
    // Losses grow upwards and gains downwards, so the two edges arrive in either order and are
    // sorted into top and bottom.
    const auto kasten = [&](int x, int y1, int y2, const TBrush& b) {
        const TRect r(x - 10, std::min(y1, y2), x + 10, std::max(y1, y2));
        dc.SelectStockObject(NULL_BRUSH);
        dc.Rectangle(r);
        dc.FillRect(r, b);
    };
    TPoint vorher;
    for (int m = 0; m < 12; ++m) {
        const int x = x0 + (m + 1) * 50;
        // Each box starts at the already cut edge of the one before, so no gap opens between them.
        // With y0 = 250 and f = 0.085, losses of 1500 and 500 kWh give t1 = 122 and t2 = 79.
        const int t1 = static_cast<int>(y0 - Wert(v.Q_T[m]) * s.f);
        const int t2 = static_cast<int>(t1 - Wert(v.Q_V[m]) * s.f);
        kasten(x, y0, t1, pinsel[0]);
        kasten(x, t1, t2, pinsel[1]);
        const int b3 = static_cast<int>(y0 + Wert(v.Q_NA[m]) * s.f);
        const int b4 = static_cast<int>(b3 + Wert(v.Q_i_genutzt[m]) * s.f);
        const int b5 = static_cast<int>(b4 + (Wert(v.Q_S_genutzt[m]) + Wert(v.Q_S_opak[m])) * s.f);
        kasten(x, y0, b3, pinsel[2]);
        kasten(x, b3, b4, pinsel[3]);
        kasten(x, b4, b5, pinsel[4]);
        const TPoint punkt(x, static_cast<int>(y0 - Wert(v.Q_h[m]) * s.f));
        // January has no predecessor. The line starts with February, and the initial value of
        // vorher is never used.
        if (m > 0) {
            dc.SelectObject(dick);
            dc.MoveTo(vorher);
            dc.LineTo(punkt);
            dc.SelectObject(duenn);
        }
        kasten(punkt.x, punkt.y - 2, punkt.y + 2, pinsel[5]);
        vorher = punkt;
    }
    // The legend.
    const int Y = ende;
    const auto text = [&](int x, int y, const std::string& t) { dc.TextOut(x, y, t.c_str()); };
    // A legend's label with its symbol, in the room up to its swatch.
    const auto formel = [&](int x, int y, int bis, const std::string& t) {
        einpassen::FormelEinpassen(dc, t, TRect(x, y, bis, y + dc.GetTextExtent("X").cy), DT_LEFT);
    };
    dc.SelectObject(dick);
    dc.MoveTo(x0 + 230, Y + 10);
    dc.LineTo(x0 + 250, Y + 10);
    dc.SelectObject(duenn);
    formel(x0, Y, x0 + 230, " " + Blatttext(IDS_PB_HEIZWAERME) + " Q_h");
    dc.FillRect(TRect(x0 + 230, Y + 25, x0 + 250, Y + 45), pinsel[0]);
    formel(x0, Y + 25, x0 + 230, " " + Ausgabetext(v, IDS_PB_TRANSMISSIONSVERLUST) + " Q_T");
    dc.FillRect(TRect(x0 + 230, Y + 50, x0 + 250, Y + 70), pinsel[1]);
    formel(x0, Y + 50, x0 + 230, " " + Blatttext(IDS_PB_LUEFTUNG) + " Q_V");
    text(x0, Y + 75, Format("%s%s", " ", Blatttext(IDS_PB_IN_KWH).c_str()));
    // sizeof yields the field's length only while these members are arrays; with pointers it would
    // give the pointer's size.
    const std::string beginn = bauphysik::Feld(v.HP_BeginnText, sizeof v.HP_BeginnText);
    const std::string ende2 = bauphysik::Feld(v.HP_EndeText, sizeof v.HP_EndeText);
    // A heating period not computed (-1 days, no dates) is said so, never printed as a figure.
    if (v.t_HP >= 0.0)
        text(x0, Y + 100, Format(Blatttext(IDS_PB_HEIZPERIODE).c_str(), " ", Wert(v.t_HP), beginn.c_str(), ende2.c_str()));
    else
        text(x0, Y + 100, Format(Blatttext(IDS_PB_HEIZPERIODE_FEHLT).c_str(), " "));
    dc.FillRect(TRect(x0 + 600, Y, x0 + 620, Y + 20), pinsel[3]);
    formel(x0 + 300, Y, x0 + 600, " " + Blatttext(IDS_PB_INTERNE_GEWINNE) + " Q_i");
    dc.FillRect(TRect(x0 + 600, Y + 25, x0 + 620, Y + 45), pinsel[4]);
    formel(x0 + 300, Y + 25, x0 + 600, " " + Blatttext(IDS_PB_SOLARE_GEWINNE) + " Q_S");
    dc.FillRect(TRect(x0 + 600, Y + 50, x0 + 620, Y + 70), pinsel[2]);
    formel(x0 + 300, Y + 50, x0 + 600, " " + Blatttext(IDS_PB_NACHTABSCHALTUNG) + " Delta Q_il");
    // The pens are local objects, and GDI requires that a pen is no longer selected when it is
    // deleted, so the old one goes back before they are destroyed.
    dc.RestorePen();
    dc.SelectObject(alteSchrift);
}
