// The Glaser comparison sheet: two components side by side, each with its name and section,
// the vapour-pressure diagram of the section's thaw period, the climate of both periods and
// the condensate and evaporation amounts; a legend names the two curves. And the diagram
// itself: s_d to the right, each considered layer as wide as its s_d, the pressure upwards,
// the partial and the saturation vapour pressure through the layer boundaries, both axes
// and the list of the layers. Everything comes from the section's moisture proof.

#include "blaetter/Einpassen.h"
#include "blaetter/TDatenWindow.h"

#include "blaetter/bauphysik/Bauphysik.h"
#include "blaetter/bauphysik/BauphysikIds.h"
#include "blaetter/bauphysik/Physikblatt.h"
#include "blaetter/bauphysik/PhysikblattIds.h"

#include "dewpoint/glaser/DiagrammTexte.h"
#include "dewpoint/glaser/TBauteilGlaser.h"
#include "einstellungen/TBtGrafikGroessen.h"
#include "einstellungen/TBtTextGroessen.h"
#include "einstellungen/TUnterlegungsGroessen.h"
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

// The largest pressure the axis is scaled to; far above any saturation pressure of a
// building climate, it keeps the tick count and the coordinates bounded.
constexpr double DruckGrenze = 1.0e6; // [Pa]

double Gehalten(double p, double oben)
{
    if (std::isnan(p)) return 0.0;
    return std::clamp(p, 0.0, oben);
}

} // namespace

void TDatenWindow::GlaserVergleichTitelZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "GlaserVergleichTitelZeichnen";
    if (Art == 14) TitelSetzen(Titeltext, "\n " + Programmtext(IDS_PB_VERGLEICH_GLASER) + "\n");
    TitelblockZeichnen(dc, Titeltext.data(), zeichnen);
}

void TDatenWindow::GlaserDiagrammZeichnen(TDC& dc, TRBauteil* bauteil1, TEinfachBauteil* teil1, TRBauteil* bauteil2,
                                          TEinfachBauteil* teil2, int)
{
    AktBlock.Seitenfunktion = "GlaserDiagrammZeichnen";
    if (!bauteil1 || !teil1) return;
    const TFont alteSchrift = dc.GetFont();
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::TabellenKopf]);
    dc.SetBkMode(TRANSPARENT);
    const int nmax = std::max(teil1->AnzahlSchichten(), teil2 ? teil2->AnzahlSchichten() : 0);
    const int h0 = dc.GetTextExtent("X").cy;
    const int bl = AktBlock.Rechteck.left, bt = AktBlock.Rechteck.top, br = AktBlock.Rechteck.right;
    const double p = Druckbereich.bottom - Druckbereich.top;
    TRect r;
    r.left = bl;
    r.top = Ganz(bt + 0.02 * p);
    r.right = Ganz(bl + 0.5 * (br - bl));
    r.bottom = Ganz(r.top + 0.5 * p + nmax * h0);
    GlaserBauteilpaarZeichnen(dc, r, bauteil1, teil1, bauteil2, teil2);

    // The legend at the block's left edge.
    dc.SelectObject(alteSchrift);
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::Tabelle]);
    const std::string partial = " " + Programmtext(IDS_PB_PARTIALDRUCK) + " ";
    const int h = dc.GetTextExtent(partial.c_str()).cy;
    const int y0 = r.bottom + 120;
    const auto zeile = [&](const TPen& stift, TColor farbe, double m, const std::string& text) {
        dc.SelectObject(stift);
        dc.MoveTo(bl, Ganz(y0 + m * h));
        DrawLineToXY(dc, bl + 60, Ganz(y0 + m * h), 10);
        dc.RestorePen();
        dc.SetTextColor(farbe);
        dc.TextOut(bl + 70, Ganz(y0 + (m - 0.5) * h), text.c_str());
    };
    zeile(GrafikGroessen->SaettigungPen, GrafikGroessen->SaettigungFarbe, 1.5,
          " a - " + Programmtext(IDS_PB_SAETTIGUNGSDRUCK) + " ");
    zeile(GrafikGroessen->DampfPen, GrafikGroessen->DampfFarbe, 2.5, " b - " + Programmtext(IDS_PB_PARTIALDRUCK) + " ");
    dc.SetTextColor(TColor(0, 0, 0));
    dc.SelectObject(alteSchrift);
}

void TDatenWindow::GlaserBauteilpaarZeichnen(TDC& dc, TRect& rect, TRBauteil* bauteil1, TEinfachBauteil* teil1,
                                             TRBauteil* bauteil2, TEinfachBauteil* teil2)
{
    GlaserBauteilblockZeichnen(dc, bauteil1, teil1, rect);
    rect.left = rect.right;
    rect.right = AktBlock.Rechteck.right;
    if (bauteil2 && teil2) GlaserBauteilblockZeichnen(dc, bauteil2, teil2, rect);
}

void TDatenWindow::GlaserBauteilblockZeichnen(TDC& dc, TRBauteil* bauteil, TEinfachBauteil* teil, const TRect& rect)
{
    if (!bauteil || !teil) return;
    const TFont alteSchrift = dc.GetFont();
    const int x1 = rect.left, y1 = rect.top, x2 = rect.right, y2 = rect.bottom;
    const double w = rect.Width(), hr = rect.Height();
    const int s = Bildschirmmass;
    const TPen& schwarz = *Stift[0];
    const auto linie = [&](int a, int b, int c, int d) {
        dc.MoveTo(a, b);
        dc.LineTo(c, d);
    };

    // The header's lines and the diagram rectangle.
    dc.SelectObject(schwarz);
    const int yh = Ganz(y1 + 0.05 * s);
    linie(x1, y1, x2, y1);
    linie(x1, yh, x2, yh);
    linie(x2, y1, x2, yh);
    const TRect d(Ganz(x1 + 0.2 * w), Ganz(y1 + 0.2 * hr), Ganz(x2 - 0.2 * w), Ganz(y2 - 0.2 * hr));
    dc.Rectangle(d);

    // Inside on the left, outside on the right.
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::Tabelle]);
    dc.SetTextColor(TColor(0, 0, 0));
    const int lt = dc.GetTextExtent(" String ").cy;
    dc.TextOut(d.left - 40, d.top - 3 * lt, (" " + DatacoreText(DatacoreInnen) + " ").c_str());
    dc.TextOut(d.right, d.top - 3 * lt, (" " + DatacoreText(DatacoreAussen) + " ").c_str());
    dc.SelectObject(alteSchrift);

    // The header cell: the name left, the section right.
    const TRect kopf(x1, y1, x2, yh);
    dc.FillRect(TRect(x1 + 1, y1 + 1, x2, yh), TBrush(Kopffarbe));
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::TabellenKopf]);
    // Each a cell's margin off the box's rules.
    einpassen::TextEinpassen(dc, " " + Feld(bauteil->Name), kopf, Einzeilig | DT_LEFT, true);
    const std::string bereich = bauteil->AnzahlBereiche() > 1
                                    ? Formatiert("%s%s%s%s%s", " ", Programmtext(IDS_GLASER_BEREICH).c_str(), " ",
                                                 Feld(teil->Name).c_str(), "  ")
                                    : std::string(" ");
    einpassen::TextEinpassen(dc, bereich, kopf, Einzeilig | DT_RIGHT, true);
    dc.SelectObject(alteSchrift);

    // The results box with the climate of both periods.
    const int yr = y2 + Ganz(0.2 * s);
    dc.FillRect(TRect(x1 + 1, y2 + 1, x2, yr), TBrush(UnterlegungsGroessen->Farben[2]));
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::Fussnote]);
    const std::string rand = " " + Programmtext(IDS_PB_RANDBEDINGUNGEN) + " ";
    const TSize mass = dc.GetTextExtent(rand.c_str());
    const int wr = mass.cx, lf = mass.cy;
    const int x0 = x1 + 10;
    const auto zelle = [&](int x, int y, const std::string& text) {
        dc.DrawText(text.c_str(), -1, TRect(x, y, x2, y + lf), Einzeilig | DT_LEFT);
    };
    // Temperature and humidity with their Greek letters, as the component pages write them.
    const auto klima = [&](int x, int y, double theta, double phi) {
        einpassen::FormelEinpassen(dc, Formatiert("%s%1.0lf%s%1.0lf%s", " Theta / Phi: ", theta, "\xB0" "C / ", phi * 100.0, "% "),
                                   TRect(x, y, x2, y + lf), DT_LEFT);
    };
    const auto dauer = [](double stunden) {
        return Formatiert("%s%1.0lf%s%s%s", " ", stunden, " ", Programmtext(IDS_PB_STUNDEN).c_str(), " ");
    };
    const TKlima& k = bauteil->Klima;
    int y = y2 + 5;
    zelle(x0, y, rand);
    zelle(x0 + wr + 60, y, " " + Programmtext(IDS_GLASER_WINTER) + " ");
    zelle(x0 + 2 * wr + 60, y, " " + Programmtext(IDS_GLASER_SOMMER) + " ");
    y += lf;
    zelle(x0, y, " " + Programmtext(IDS_PB_AUSSENKLIMA) + " ");
    klima(x0 + wr + 30, y, k.ThetaAussenTau, k.PhiAussenTau);
    klima(x0 + 2 * wr + 40, y, k.ThetaAussenVerdunstung, k.PhiAussenVerdunstung);
    y += lf;
    zelle(x0, y, " " + Programmtext(IDS_PB_INNENKLIMA) + " ");
    klima(x0 + wr + 30, y, k.ThetaInnenTau, k.PhiInnenTau);
    klima(x0 + 2 * wr + 40, y, k.ThetaInnenVerdunstung, k.PhiInnenVerdunstung);
    y += lf;
    zelle(x0, y, " " + Programmtext(IDS_PB_DAUER) + " ");
    zelle(x0 + wr + 40, y, dauer(k.DauerTau));
    zelle(x0 + 2 * wr + 50, y, dauer(k.DauerVerdunstung));
    dc.SelectObject(alteSchrift);

    // The two amounts.
    y += lf + 5;
    int lv = 0;
    const auto menge = [&](UINT text, const char* index, double wert, const char* nach, int rechts) {
        BauteilGlaser->IndexMitReturn(dc, x0, y, (" " + Programmtext(text) + " W").c_str(), index, 1, 1);
        dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::Formel]);
        const std::string zahl = MitTrennzeichen("%s%5.3lf%s", " ", wert, nach);
        lv = dc.GetTextExtent(zahl.c_str()).cy;
        dc.DrawText(zahl.c_str(), -1, TRect(x0 + 50, y, rechts, y + lv), Einzeilig | DT_RIGHT);
        dc.SelectObject(alteSchrift);
    };
    menge(IDS_BP_TAUWASSERMENGE, "T", teil->Diffusion.Tauwassermenge, " kg/m\xB2 ", x2 - 140);
    y += lv;
    menge(IDS_BP_VERDUNSTUNGSMENGE, "V", teil->Diffusion.Verdunstungsmenge, " kg/m\xB2     ", x2 - 10);

    // The diagram, then the frames of the block and of the results box.
    GlaserDruckdiagrammZeichnen(dc, *teil, d, schwarz);
    dc.SelectObject(schwarz);
    dc.MoveTo(x1, y1);
    dc.LineTo(x1, y2);
    dc.LineTo(x2, y2);
    dc.LineTo(x2, y1);
    dc.LineTo(x1, y1);
    dc.MoveTo(x1, y2);
    dc.LineTo(x1, yr);
    dc.LineTo(x2, yr);
    dc.LineTo(x2, y2);
    dc.RestorePen();

    AktBlock.Rechteck.bottom = yr + 4 * lv;
    AktBlock.Hoehe = AktBlock.InhaltHoehe = AktBlock.Rechteck.bottom - AktBlock.Rechteck.top;
    dc.SelectObject(alteSchrift);
}

void TDatenWindow::GlaserDruckdiagrammZeichnen(TDC& dc, const TEinfachBauteil& teil, TRect rect, const TPen& achse)
{
    const int L = rect.left, T = rect.top, R = rect.right, B = rect.bottom;
    const int W = R - L, H = B - T;

    // 1: the considered layers end before the strongly ventilated air layer or with the
    // waterproofing layer.
    std::vector<const TSchicht*> schichten;
    for (const TSchicht& s : teil.Schichten) {
        if (s.Schluessel.IsLuftschichtNachEN6946() == 3) break;
        if (teil.AbdichtungSchicht > 0 && static_cast<int>(schichten.size()) >= teil.AbdichtungSchicht) break;
        schichten.push_back(&s);
    }
    const int n = static_cast<int>(schichten.size());
    if (n == 0) return;
    // Without a positive total s_d the s_d axis has no scale: the rectangle stays empty.
    const double sdGesamt = teil.SdGesamt; // [m]
    if (!(sdGesamt > 0) || !std::isfinite(sdGesamt)) return;
    const TSchicht& aussen = teil.Aussenoberflaeche;
    const auto grenze = [&](int j) -> const TSchicht& { return j < n ? *schichten[static_cast<size_t>(j)] : aussen; };

    const TFont alteSchrift = dc.GetFont();
    const auto tabellenschrift = [&] {
        dc.SelectObject(alteSchrift);
        dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::Tabelle]);
    };

    // 2: the layer list below the diagram.
    tabellenschrift();
    const int lt = dc.GetTextExtent(" String ").cy;
    for (int j = 1; j <= n; ++j) {
        const TSchicht& s = *schichten[static_cast<size_t>(j - 1)];
        const int y = B + 5 + (j + 1) * lt;
        dc.TextOut(L, y, (Formatiert("%i", j) + "     " + Feld(s.Name)).c_str());
        dc.TextOut(R, y, (" " + MitTrennzeichen("%4.3lf", s.SdSchicht) + " " + " m ").c_str());
    }

    // 3: the pressure range.
    dc.SetBkMode(TRANSPARENT);
    double pmax = 0; // [Pa]
    for (int j = 0; j <= n; ++j) {
        const TSchicht& g = grenze(j);
        pmax = std::max({pmax, Gehalten(g.Saettigungsdampfdruck[0], DruckGrenze),
                         Gehalten(g.Saettigungsdampfdruck[1], DruckGrenze)});
    }
    const int oben = pmax < 2500 ? 2500 : static_cast<int>(pmax);
    const int gross = oben >= 50000 ? 5000 : oben >= 10000 ? 2500 : 500;  // [Pa]
    const int klein = oben >= 50000 ? 1000 : oben >= 10000 ? 500 : 100;   // [Pa]
    const int q = oben / gross;
    const int A = (q + 1) * gross; // axis top [Pa]
    const int N = A / klein;       // minor ticks

    // 4: the pressure ticks.
    dc.SelectObject(achse);
    std::vector<int> druckY(static_cast<size_t>(N) + 1, B);
    for (int k = 1; k <= N; ++k) {
        druckY[static_cast<size_t>(k)] = B - static_cast<int>(static_cast<long long>(H) * k / N);
        const int laenge = Ganz((k % 5 == 0 ? 0.04 : 0.02) * W);
        dc.MoveTo(L - laenge, druckY[static_cast<size_t>(k)]);
        dc.LineTo(L, druckY[static_cast<size_t>(k)]);
    }

    // 5: the s_d axis and its title.
    int anzahl = 0;
    double schritt = 0; // [m]
    GlaserSkalierung(sdGesamt, anzahl, schritt);
    const double massstab = W / sdGesamt; // [page units per m]
    std::vector<int> teilstriche;
    GlaserXEinteilung(dc, anzahl, schritt, massstab, rect, L, teilstriche);
    tabellenschrift();
    const int jede = schritt < 1 ? 3 : schritt <= 1000 ? 2 : schritt <= 1000000 ? 3 : 4;
    for (int i = 0; i < anzahl; ++i) {
        if (i % jede != 0) continue;
        const std::string text = schritt < 1 ? MitTrennzeichen("%4.2lf", i * schritt)
                                             : Formatiert("%4li", static_cast<long>(i * schritt));
        const int cx = dc.GetTextExtent(text.c_str()).cx;
        dc.TextOut(teilstriche[static_cast<size_t>(i)] - cx / 2, B + 10, text.c_str());
    }
    {
        const int x = BauteilGlaser->IndexMitReturn(dc, R + 10, B + 5, " s", "d", 1, 1);
        BauteilGlaser->IndexMitReturn(dc, x, B + 5, " in m ", "", 1, 1);
    }

    // 6 and 7: the pressure labels and the unit.
    tabellenschrift();
    for (int j = 1; j <= q; ++j) {
        const std::string text = Formatiert("%d", j * gross);
        const TSize e = FuenfZeichen(dc, text);
        const int y = druckY[static_cast<size_t>(5 * j)];
        const TRect feld(Ganz(L - 1.5 * e.cx - 0.06 * W), Ganz(y - e.cy / 2 - 0.01 * H), Ganz(L - 0.06 * W),
                         Ganz(y + e.cy / 2 + 0.01 * H));
        dc.DrawText(text.c_str(), -1, feld, Einzeilig | DT_RIGHT);
    }
    {
        const TSize e = FuenfZeichen(dc, "[Pa]");
        dc.DrawText("[Pa]", -1, TRect(L - e.cx - 25, T, Ganz(L - 0.01 * W), T + e.cy), Einzeilig | DT_CENTER);
    }

    // 8: the pressure axis.
    dc.MoveTo(L, T);
    dc.LineTo(L, B);

    // 9: layer boundaries, the outer face on the right edge, and the layer numbers, each
    // pushed right until it no longer starts inside its predecessor (the last one stays).
    tabellenschrift();
    std::vector<int> x(static_cast<size_t>(n) + 1);
    x[0] = L;
    for (int j = 1; j < n; ++j) {
        x[static_cast<size_t>(j)] = Ganz(x[static_cast<size_t>(j - 1)] + schichten[static_cast<size_t>(j - 1)]->SdSchicht * massstab);
        dc.MoveTo(x[static_cast<size_t>(j)], T);
        dc.LineTo(x[static_cast<size_t>(j)], B);
    }
    x[static_cast<size_t>(n)] = R;
    const int ziffer = dc.GetTextExtent("0").cx, ziffern = dc.GetTextExtent("00").cx;
    double vorher = 0;   // where the previous number starts
    int vorherBreite = ziffer;
    for (int j = 1; j <= n; ++j) {
        double m = x[static_cast<size_t>(j - 1)] + schichten[static_cast<size_t>(j - 1)]->SdSchicht * massstab / 2;
        if (j < n && vorher + vorherBreite > m) m = vorher + vorherBreite;
        const std::string text = Formatiert("%i", j);
        const int cy = dc.GetTextExtent(text.c_str()).cy;
        dc.TextOut(Ganz(m), Ganz(T - (cy + 0.01 * H)), text.c_str());
        vorher = m;
        vorherBreite = j < 10 ? ziffer : ziffern;
    }

    // 10: the curves of the thaw period, "b" the partial, "a" the saturation vapour pressure.
    const double ky = static_cast<double>(H) / A;
    const auto punktY = [&](double wert) { return Ganz(T + (A - Gehalten(wert, A)) * ky); };
    const auto kurve = [&](const TPen& stift, TColor farbe, const char* marke, auto wert) {
        dc.SelectObject(stift);
        dc.MoveTo(x[0], punktY(wert(grenze(0))));
        dc.SetTextColor(farbe);
        // The mark stands at the curve's start, pushed right past the boundary of a thin
        // layer that would run through it.
        const int breite = dc.GetTextExtent(marke).cx;
        int links = L + 5;
        for (int j = 1; j < n; ++j)
            if (x[static_cast<size_t>(j)] >= links && x[static_cast<size_t>(j)] <= links + breite)
                links = x[static_cast<size_t>(j)] + 2;
        dc.TextOut(links, Ganz(punktY(wert(grenze(0))) - 10), marke);
        dc.SetTextColor(TColor(0, 0, 0));
        for (int j = 1; j <= n; ++j) DrawLineToXY(dc, x[static_cast<size_t>(j)], punktY(wert(grenze(j))), 10);
    };
    kurve(GrafikGroessen->DampfPen, GrafikGroessen->DampfFarbe, " b ", [](const TSchicht& s) { return s.Dampfdruck[0]; });
    dc.RestorePen();
    kurve(GrafikGroessen->SaettigungPen, GrafikGroessen->SaettigungFarbe, " a ",
          [](const TSchicht& s) { return s.Saettigungsdampfdruck[0]; });
    dc.RestorePen();
    dc.SelectObject(alteSchrift);
}

void TDatenWindow::GlaserSkalierung(double laenge, int& anzahl, double& schritt)
{
    anzahl = 0;
    schritt = 0;
    if (!(laenge > 0) || !std::isfinite(laenge)) return;
    double x = laenge;
    int e = 0;
    const bool gross = laenge > 10;
    if (gross)
        while (x >= 100) x *= 0.1, ++e;
    else
        while (x <= 10) x *= 10, ++e;
    const int k = x <= 25 ? 1 : x <= 50 ? 2 : x <= 75 ? 3 : 4;
    anzahl = static_cast<int>(x) / k;
    schritt = gross ? k * std::pow(10.0, e) : k / std::pow(10.0, e);
}

void TDatenWindow::GlaserXEinteilung(TDC& dc, int anzahl, double schritt, double massstab, TRect rect,
                                     const int& links, std::vector<int>& positionen)
{
    positionen.assign(static_cast<size_t>(std::max(anzahl, 0)) + 1, links);
    for (int i = 0; i <= anzahl; ++i) {
        const int x = Ganz(links + i * schritt * massstab);
        positionen[static_cast<size_t>(i)] = x;
        dc.MoveTo(x, rect.bottom);
        dc.LineTo(x, rect.bottom + 5);
    }
}
