#include "grafik/TGlaserGrafik.h"

#include "GrafikGanzzahl.h"
#include "win/StringTable.h"
#include "einstellungen/TBtGrafikGroessen.h"
#include "toolbelt/ToolbeltGdi.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

TBtGrafikGroessen* TGlaserGrafik::spBtGG = nullptr;

namespace {

// More whole-degree marks than any climate needs; a scale over a nonsensical span stops here.
constexpr int kMaxMarken = 500;

std::string Text(UINT id)
{
    char text[101];
    LoadString(nullptr, id, text, sizeof text);
    return text;
}

int Schrifthoehe(const TDC& dc) // [logical units]
{
    TEXTMETRIC tm{};
    dc.GetTextMetrics(tm);
    return tm.tmHeight;
}

} // namespace

const TBtGrafikGroessen& TGlaserGrafik::Einstellungen() const
{
    static const TBtGrafikGroessen vorgabe;
    return spBtGG ? *spBtGG : vorgabe;
}

double TGlaserGrafik::GetTemperatur(int i) const
{
    return i >= 0 && i < static_cast<int>(Temperaturen.size()) ? Temperaturen[i] : 0.0;
}

double TGlaserGrafik::F(double theta)
{
    return theta >= 0 ? 288.68 * std::pow(1.098 + theta / 100, 8.02) : 4.689 * std::pow(1.486 + theta / 100, 12.3);
}

void TGlaserGrafik::FlipDoubleArray(std::vector<double>& feld)
{
    const size_t n = feld.size();
    for (size_t i = 0; i < n / 2; ++i)
        std::swap(feld[i], feld[n - 1 - i]);
}

int TGlaserGrafik::CalculateMaxY(double p, int* anzahl, int* schritt) const
{
    // No number: the smallest scale; beyond 10^9 Pa the scale of 10^9, so every figure stays within 32 bits.
    long long v = std::isnan(p) ? 100 : static_cast<long long>(std::clamp(p, 0.0, 1.0e9));
    v = std::max(v, 100LL);
    long long D = 1;
    for (long long rest = v; rest >= 10; rest /= 10)
        D *= 10;
    const unsigned long long c = static_cast<unsigned long long>(10 * v) / static_cast<unsigned long long>(D);
    const long long d = c > 40 ? 10 : 5;
    const long long e = c > 75 ? 100 : d * (static_cast<long long>(c) / d + 1);
    if (anzahl)
        *anzahl = static_cast<int>(e / d);
    if (schritt)
        *schritt = static_cast<int>(d * D / 10);
    return static_cast<int>(std::min<long long>(e * D / 10, INT_MAX));
}

void TGlaserGrafik::CalcTempParameters(TParams& P, const std::vector<double>& t, double pA, double pB, int a, int b)
{
    P = TParams();
    if (t.empty() || !std::isfinite(t.front()) || !std::isfinite(t.back()))
        return;
    const double t0 = t.front(), tN = t.back();
    const bool fallend = tN < t0;
    P.TMin = std::min(t0, tN);
    P.TMax = std::max(t0, tN);
    const double lo = std::floor(P.TMin), hi = std::ceil(P.TMax);
    P.Anzahl = std::abs(hi - lo) >= 5 ? std::min(GrafikGanzzahl(hi - lo + 1), kMaxMarken) : 5;
    P.ErsteMarke = GrafikGanzzahl(lo);
    P.DeltaP = pB - pA;
    if (!(std::fabs(P.DeltaP) >= 5))
        P.DeltaP = 5.0;
    if (!fallend) {
        const int k1 = GrafikGanzzahl((F(lo) - F(P.TMin)) / P.DeltaP * (b - a));
        const int k2 = GrafikGanzzahl((F(hi) - F(P.TMin)) / P.DeltaP * (b - a));
        P.Start = a + k1;
        P.Spanne = k2 - k1;
    } else {
        // The first entry is the warmer one: measured from it, so that every mark still stands
        // on the saturation curve rather than mirrored about it.
        P.Start = a + GrafikGanzzahl((F(P.TMin) - pA) / P.DeltaP * (b - a));
        P.Spanne = b - a;
    }
}

void TGlaserGrafik::DrawSkala(TDC& dc, int x0, int x1, int y, int anzahl, int schritt) const
{
    if (anzahl < 1)
        return;
    dc.SelectObject(Einstellungen().KleinVertikalFont);
    const int h = Schrifthoehe(dc);
    const int c = (x1 - x0) / anzahl;
    const double f = c * 0.2;
    dc.TextOut(x0 + h, y - 10, "[Pa]");
    char text[16];
    auto marke = [&](int x, int wert) {
        dc.MoveTo(x, y - 5);
        dc.LineTo(x, y);
        std::snprintf(text, sizeof text, "%d", wert);
        dc.TextOut(x - h / 2, y - 8, text);
    };
    for (int i = 0; i < anzahl; ++i) {
        const int xi = x0 + i * c;
        dc.MoveTo(xi, y - 5);
        dc.LineTo(xi, y);
        for (int j = 1; j <= 4; ++j) {
            const int xj = xi + GrafikGanzzahl(j * f);
            dc.MoveTo(xj, y - 2);
            dc.LineTo(xj, y);
        }
        std::snprintf(text, sizeof text, "%d", schritt * (anzahl - i));
        dc.TextOut(xi - h / 2, y - 8, text);
    }
    marke(x0 + anzahl * c, 0);
    dc.MoveTo(x0, y);
    dc.LineTo(x1, y);
    dc.TextOut(x0, y + 10, "p");
    dc.RestoreFont();
}

void TGlaserGrafik::DrawSkalaQuer(TDC& dc, int y0, int y1, int x, int anzahl, int schritt) const
{
    if (anzahl < 1)
        return;
    dc.SelectObject(Einstellungen().KleinFont);
    const int h = Schrifthoehe(dc);
    const int c = (y1 - y0) / anzahl;
    const double f = c * 0.2;
    dc.TextOut(x + 10, y0 + h, "[Pa]");
    char text[16];
    for (int i = 0; i < anzahl; ++i) {
        const int yi = y0 + i * c;
        dc.MoveTo(x + 5, yi);
        dc.LineTo(x, yi);
        for (int j = 1; j <= 4; ++j) {
            const int yj = yi + GrafikGanzzahl(j * f);
            dc.MoveTo(x + 2, yj);
            dc.LineTo(x, yj);
        }
        std::snprintf(text, sizeof text, "%d", schritt * (anzahl - i));
        dc.TextOut(x + 8, yi - h / 2, text);
    }
    const int yn = y0 + anzahl * c;
    dc.MoveTo(x + 5, yn);
    dc.LineTo(x, yn);
    dc.TextOut(x + 8, yn - h / 2, "0");
    dc.MoveTo(x, y0);
    dc.LineTo(x, y1);
    dc.TextOut(x - 10, y0, "p");
    dc.RestoreFont();
}

namespace {

void Marken(TDC& dc, const TGlaserGrafik::TParams& P, bool hochkant, int achse, int h)
{
    const double f0 = TGlaserGrafik::F(P.TMin);
    char text[16];
    for (int i = 0; i < P.Anzahl; ++i) {
        const int e = P.ErsteMarke + i;
        const int s = P.Start + GrafikGanzzahl(P.Spanne * (TGlaserGrafik::F(e) - f0) / P.DeltaP);
        const bool lang = e % 5 == 0;
        if (lang)
            std::snprintf(text, sizeof text, e == 0 ? "% 2d" : "%+2d", e);
        if (hochkant) {
            dc.MoveTo(achse, s);
            if (lang)
                dc.TextOut(achse + 7, s - h / 2, text);
            dc.LineTo(achse - (lang ? 6 : 3), s);
        } else {
            dc.MoveTo(s, achse);
            if (lang)
                dc.TextOut(s - h / 2, achse - 7, text);
            dc.LineTo(s, achse + (lang ? 6 : 3));
        }
    }
}

} // namespace

void TGlaserGrafik::DrawTemperaturSkala(TDC& dc, const std::vector<double>& t, double pA, double pB, int a, int b,
                                        int y)
{
    TParams P;
    CalcTempParameters(P, t, pA, pB, a, b);
    dc.SelectObject(Einstellungen().KleinVertikalFont);
    Marken(dc, P, false, y, Schrifthoehe(dc));
    dc.RestoreFont();
}

void TGlaserGrafik::DrawTemperaturSkalaHochkant(TDC& dc, const std::vector<double>& t, double pA, double pB, int a,
                                                int b, int x)
{
    TParams P;
    CalcTempParameters(P, t, pA, pB, a, b);
    dc.SelectObject(Einstellungen().KleinFont);
    Marken(dc, P, true, x, Schrifthoehe(dc));
    dc.RestoreFont();
}

void TGlaserGrafik::DrawArray(TDC& dc, const TRect& rahmen, int achse, const std::vector<int>& pos,
                              const std::vector<double>& werte, double massstab, const TPen& stift, bool hochkant,
                              bool mitEnden) const
{
    const int N = static_cast<int>(werte.size());
    const int n = static_cast<int>(pos.size()) - 1;
    if (n < 0 || N < n + 2)
        return;
    auto P = [&](double p) {
        return GrafikGanzzahl((hochkant ? rahmen.bottom : rahmen.right) - p * massstab);
    };
    auto punkt = [&](int entlang, int druck) { return hochkant ? TPoint(entlang, druck) : TPoint(druck, entlang); };
    const TPoint start = punkt(achse, P(werte[N - 1]));
    const TPoint vorStapel = punkt(pos[0] - 10, P(werte[N - 1]));
    if (mitEnden) {
        dc.SelectStockObject(BLACK_PEN);
        dc.MoveTo(punkt(achse, P(werte[0])));
        dc.LineTo(hochkant ? punkt(pos[n] + 10, P(werte[0])) : punkt(pos[0], P(werte[0])));
        dc.MoveTo(start);
        DrawLineToXY(dc, vorStapel.x, vorStapel.y, 10);
    } else {
        dc.MoveTo(vorStapel);
    }
    dc.SelectObject(stift);
    for (int i = 0; i <= n; ++i) {
        const TPoint q = punkt(pos[i], P(werte[N - i - 2]));
        DrawLineToXY(dc, q.x, q.y, 10);
    }
    const TPoint ende = punkt(pos[n] + 10, P(werte[0]));
    DrawLineToXY(dc, ende.x, ende.y, 10);
    dc.RestorePen();
}

void TGlaserGrafik::DrawLegende(TDC& dc, int x, int y, bool hochkant, bool glaserZeigen, bool temperaturZeigen) const
{
    const int h = Schrifthoehe(dc);
    const int X = x + 20, Y = y + 20;
    auto eintrag = [&](int zeile, UINT text) {
        dc.MoveTo(X, zeile);
        DrawLineToXY(dc, X + 50, zeile, 10);
        dc.TextOut(X + 55, zeile - h / 2, Text(text).c_str());
    };
    dc.SelectObject(Einstellungen().SaettigungPen);
    if (glaserZeigen)
        eintrag(Y, 7626);
    else if (temperaturZeigen)
        eintrag(hochkant ? Y : Y - 20, 7627);
    dc.RestorePen();
    if (glaserZeigen) {
        dc.SelectObject(Einstellungen().DampfPen);
        eintrag(y + 35, 7628);
        dc.RestorePen();
    }
}

void TGlaserGrafik::Draw(TDC& dc, const TRect& r, const std::vector<int>& pos, bool hochkant, bool aussenZuerst,
                         bool glaserZeigen, bool temperaturZeigen)
{
    const int N = static_cast<int>(Saettigungsdruecke.size());
    const int k = static_cast<int>(pos.size());
    // Entries and positions that do not belong together are not drawn.
    if (k < 1 || N < k + 1 || static_cast<int>(Dampfdruecke.size()) != N)
        return;
    const TBtGrafikGroessen& gg = Einstellungen();
    const double pMax = std::max(Saettigungsdruecke[0], Saettigungsdruecke[N - 1]); // [Pa]
    const int achse = hochkant ? r.left - 40 : pos[k - 1] + 40;
    int anzahl = 0, schritt = 0;
    const int m = CalculateMaxY(pMax, &anzahl, &schritt); // [Pa]
    if (m < 1)
        anzahl = 5, schritt = 1;
    if (glaserZeigen) {
        if (hochkant)
            DrawSkalaQuer(dc, r.top, r.bottom, achse, anzahl, schritt);
        else
            DrawSkala(dc, r.left, r.right, achse, anzahl, schritt);
    }
    const int laenge = hochkant ? r.bottom - r.top : r.right - r.left;
    const double massstab = m != 0 ? static_cast<double>(laenge) / m : 1.0; // [logical units per Pa]

    if (aussenZuerst) {
        FlipDoubleArray(Dampfdruecke);
        FlipDoubleArray(Saettigungsdruecke);
    }
    if (glaserZeigen) {
        DrawArray(dc, r, achse, pos, Dampfdruecke, massstab, gg.DampfPen, hochkant, true);
        DrawArray(dc, r, achse, pos, Saettigungsdruecke, massstab, gg.SaettigungPen, hochkant, true);
    } else if (temperaturZeigen) {
        DrawArray(dc, r, achse, pos, Saettigungsdruecke, massstab, gg.SaettigungPen, hochkant, false);
    }
    if (aussenZuerst) {
        FlipDoubleArray(Dampfdruecke);
        FlipDoubleArray(Saettigungsdruecke);
    }

    dc.SelectObject(gg.KleinFont);
    DrawLegende(dc, hochkant ? achse : r.left, r.bottom + 50, hochkant, glaserZeigen, temperaturZeigen);
    dc.RestoreFont();

    if (!temperaturZeigen)
        return;
    const double pA = Saettigungsdruecke[0], pB = Saettigungsdruecke[N - 1]; // [Pa]
    auto P = [&](double p) { return GrafikGanzzahl((hochkant ? r.bottom : r.right) - p * massstab); };
    const int cA = P(pA), cB = P(pB);
    if (hochkant) {
        dc.MoveTo(r.right + 30, r.bottom);
        dc.LineTo(r.right + 30, r.top);
        dc.SelectObject(gg.KleinFont);
        dc.TextOut(r.right + 35, r.top, "T");
        dc.TextOut(r.right + 10, r.top, "[\xB0" "C]");
        dc.RestoreFont();
        DrawTemperaturSkalaHochkant(dc, Temperaturen, pA, pB, cA, cB, r.right + 30);
    } else {
        dc.MoveTo(r.left, r.top - 30);
        dc.LineTo(r.right, r.top - 30);
        dc.SelectObject(gg.KleinVertikalFont);
        dc.TextOut(r.left, r.top - 35, "T");
        dc.TextOut(r.left, r.top - 10, "[\xB0" "C]");
        dc.RestoreFont();
        DrawTemperaturSkala(dc, Temperaturen, pA, pB, cA, cB, r.top - 30);
    }
}
