/*
 * Plots vapour and saturation pressure across the layers of a section, with a pressure scale, a
 * temperature scale and a legend. Draw directs the work: CalculateMaxY rounds the larger end
 * pressure up to a scale, from which the factor for DruckSkala and DrawArray follows, and
 * TemperaturSkala then sets degree marks through the saturation formula F. TLage turns a pair of
 * coordinates, along the pressure and across the layers, into a point, so that lying and upright
 * drawings share the same code. The pressure lists are reversed in place while the curves are
 * drawn with the outside first, and must be back in their stored order before the temperature
 * scale is built.
 */
#include "grafik/TGlaserGrafik.h"

#include "GrafikGanzzahl.h"
#include "texte/DatacoreIds.h"
#include "texte/DatacoreTexte.h"
#include "win/StringTable.h"
#include "einstellungen/TBtGrafikGroessen.h"
#include "core/Zahltext.h"
#include "toolbelt/QVRSprintf.h"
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
    // Legend texts longer than 100 characters are cut off by LoadString.
    char text[101];
    LoadString(DatacoreTexte(), id, text, sizeof text);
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
    // The default settings are built once and live until the program ends, so the returned
    // reference stays valid even when no settings were assigned.
    static const TBtGrafikGroessen vorgabe;
    return spBtGG ? *spBtGG : vorgabe;
}

// An index outside the list yields 0.0, which a caller cannot tell from a real 0 °C.
double TGlaserGrafik::GetTemperatur(int i) const
{
    return i >= 0 && i < static_cast<int>(Temperaturen.size()) ? Temperaturen[i] : 0.0;
}

// Saturation vapour pressure [Pa] at theta [°C], with separate constants below freezing: about 611
// Pa at 0 °C and about 2340 Pa at 20 °C. Below -148.6 °C the base of the power turns negative and
// the result is not a number.
double TGlaserGrafik::F(double theta)
{
    return theta >= 0 ? 288.68 * std::pow(1.098 + theta / 100, 8.02) : 4.689 * std::pow(1.486 + theta / 100, 12.3);
}

// Reverses the list in place, so a second call restores it; Draw relies on this.
void TGlaserGrafik::FlipDoubleArray(std::vector<double>& feld)
{
    const size_t n = feld.size();
    for (size_t i = 0; i < n / 2; ++i)
        std::swap(feld[i], feld[n - 1 - i]);
}

// Returns the top of the pressure scale [Pa] and, where asked for, the number of divisions and
// their step. The top lies above p, so a curve does not touch the end of the scale: 2340 gives
// 2500 in 5 steps of 500, and 2500 itself gives 3000 in 6.
int TGlaserGrafik::CalculateMaxY(double p, int* anzahl, int* schritt) const
{
    // No number: the smallest scale; beyond 10^9 Pa the scale of 10^9, so every figure stays within 32 bits.
    long long v = std::isnan(p) ? 100 : static_cast<long long>(std::clamp(p, 0.0, 1.0e9));
    v = std::max(v, 100LL);
    long long D = 1;
    for (long long rest = v; rest >= 10; rest /= 10)
        D *= 10;
    // c holds the first two digits of v, from 10 to 99, because D is the largest power of ten not
    // above v.
    const unsigned long long c = static_cast<unsigned long long>(10 * v) / static_cast<unsigned long long>(D);
    const long long d = c > 40 ? 10 : 5;
    // Takes the next multiple of d above c, and above 75 goes straight to 100: 4500 gives c = 45
    // and a top of 5000, 8000 gives c = 80 and a top of 10000.
    const long long e = c > 75 ? 100 : d * (static_cast<long long>(c) / d + 1);
    if (anzahl)
        *anzahl = static_cast<int>(e / d);
    if (schritt)
        *schritt = static_cast<int>(d * D / 10);
    return static_cast<int>(std::min<long long>(e * D / 10, INT_MAX));
}

// Prepares the degree marks from the first and last temperature; pA and pB are the pressures at
// these ends, a and b their positions on the axis. With an empty list or a non-finite end, P keeps
// its default values.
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
    // Temperatures from -5.2 to 19.3 give 27 marks from -6 to 20. A span below five degrees still
    // gets five marks.
    P.Anzahl = std::abs(hi - lo) >= 5 ? std::min(GrafikGanzzahl(hi - lo + 1), kMaxMarken) : 5;
    P.ErsteMarke = GrafikGanzzahl(lo);
    P.DeltaP = pB - pA;
    // DeltaP is a divisor, so differences under 5 Pa are replaced by 5. The negated comparison
    // also catches a value that is not a number.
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
        // TemperaturSkala adds Spanne * (F(e) - F(TMin)) / DeltaP to Start, so F(TMin) cancels and
        // a mark ends up at a + (F(e) - pA) / DeltaP * (b - a). Start and Spanne must therefore
        // change together.
        P.Spanne = b - a;
    }
}

namespace {

// Lying, the scales' marks and labels stand above their axis and the layers run down;
// upright they stand to the right of it. The pressure runs along, the layers across.
int Seite(const TLage& lage) { return lage.Hochkant ? 1 : -1; }

} // namespace

const TFont& TGlaserGrafik::SkalenFont(const TLage& lage) const
{
    // Lying, the scale texts run up the page.
    return lage.Hochkant ? Einstellungen().KleinFont : Einstellungen().KleinVertikalFont;
}

// a0 is the end with the highest pressure and a1 the end towards 0, so the figures fall along the
// axis: five steps of 500 read 2500, 2000 and so on down to 0.
void TGlaserGrafik::DruckSkala(TDC& dc, const TLage& lage, int a0, int a1, int achse, int anzahl, int schritt) const
{
    if (anzahl < 1)
        return;
    const int s = Seite(lage);
    dc.SelectObject(SkalenFont(lage));
    // In both orientations the text height lies along the axis, since the lying scale uses
    // vertical text; half of it centres a figure on its mark.
    const int h = Schrifthoehe(dc);
    const int c = (a1 - a0) / anzahl;
    // A fifth of a division is kept as a fraction and converted per mark, so rounding does not add
    // up over the four short marks.
    const double f = c * 0.2;
    auto text = [&](int laengs, int quer, const char* t) {
        const TPoint p = lage.Punkt(laengs, quer);
        dc.TextOut(p.x, p.y, t);
    };
    // The unit beside the "p" on the far side of the axis, clear of the marks and of the
    // temperature scale's lines, which end at the axis.
    text(a0 + h, achse - s * (3 + dc.GetTextExtent("[Pa]").cx), "[Pa]");
    // The figures in the print layout's number form, without the C library's conversion.
    auto zahl = [](double wert) {
        return zahltext::Lesetext(wert, 0, GetSPRINTFDecimalCharacter(), GetSPRINTFThousandsCharacter());
    };
    // Every division a long mark with its figure and four short ones; the last mark is 0.
    auto marke = [&](int a, int wert) {
        lage.Linie(dc, a, achse + s * 5, a, achse);
        text(a - h / 2, achse + s * 8, zahl(wert).c_str());
    };
    for (int i = 0; i < anzahl; ++i) {
        const int ai = a0 + i * c;
        lage.Linie(dc, ai, achse + s * 5, ai, achse);
        for (int j = 1; j <= 4; ++j) {
            const int aj = ai + GrafikGanzzahl(j * f);
            lage.Linie(dc, aj, achse + s * 2, aj, achse);
        }
        text(ai - h / 2, achse + s * 8, zahl(double(schritt * (anzahl - i))).c_str());
    }
    marke(a0 + anzahl * c, 0);
    lage.Linie(dc, a0, achse, a1, achse);
    text(a0, achse - s * 10, "p");
    dc.RestoreFont();
}

void TGlaserGrafik::DrawSkala(TDC& dc, int x0, int x1, int y, int anzahl, int schritt) const
{
    DruckSkala(dc, TLage(false), x0, x1, y, anzahl, schritt);
}

void TGlaserGrafik::DrawSkalaQuer(TDC& dc, int y0, int y1, int x, int anzahl, int schritt) const
{
    DruckSkala(dc, TLage(true), y0, y1, x, anzahl, schritt);
}

// The marks point away from their figures: the line goes to one side of the axis, the text stands
// 7 away on the other.
void TGlaserGrafik::TemperaturSkala(TDC& dc, const TLage& lage, const std::vector<double>& t, double pA, double pB,
                                    int a, int b, int achse)
{
    TParams P;
    CalcTempParameters(P, t, pA, pB, a, b);
    dc.SelectObject(SkalenFont(lage));
    const int h = Schrifthoehe(dc);
    const int s = Seite(lage);
    const double f0 = F(P.TMin);
    char text[16];
    // A whole degree's mark stands where its saturation pressure is plotted; every fifth is
    // long and carries its figure.
    for (int i = 0; i < P.Anzahl; ++i) {
        const int e = P.ErsteMarke + i;
        const int m = P.Start + GrafikGanzzahl(P.Spanne * (F(e) - f0) / P.DeltaP);
        // The remainder is 0 for negative multiples of five too, so -10 and -5 are labelled like 5
        // and 10.
        const bool lang = e % 5 == 0;
        // Positive degrees carry a plus sign, as in +20, while 0 gets a blank in its place.
        if (lang)
            std::snprintf(text, sizeof text, e == 0 ? "% 2d" : "%+2d", e);
        lage.MoveTo(dc, m, achse);
        if (lang) {
            const TPoint p = lage.Punkt(m - h / 2, achse + s * 7);
            dc.TextOut(p.x, p.y, text);
        }
        lage.LineTo(dc, m, achse - s * (lang ? 6 : 3));
    }
    dc.RestoreFont();
}

void TGlaserGrafik::DrawTemperaturSkala(TDC& dc, const std::vector<double>& t, double pA, double pB, int a, int b,
                                        int y)
{
    TemperaturSkala(dc, TLage(false), t, pA, pB, a, b, y);
}

void TGlaserGrafik::DrawTemperaturSkalaHochkant(TDC& dc, const std::vector<double>& t, double pA, double pB, int a,
                                                int b, int x)
{
    TemperaturSkala(dc, TLage(true), t, pA, pB, a, b, x);
}

// Plots one pressure list over the layer boundaries in pos, running through werte from back to
// front. With three layers, four boundaries and six values, werte[5] leads in, pos[0] gets
// werte[4], pos[3] gets werte[1], and werte[0] leads out.
void TGlaserGrafik::DrawArray(TDC& dc, const TRect& rahmen, int achse, const std::vector<int>& pos,
                              const std::vector<double>& werte, double massstab, const TPen& stift, bool hochkant,
                              bool mitEnden) const
{
    const int N = static_cast<int>(werte.size());
    const int n = static_cast<int>(pos.size()) - 1;
    // Lists too short for the boundaries are rejected here, as the index N - i - 2 would otherwise
    // fall below 0.
    if (n < 0 || N < n + 2)
        return;
    const TLage lage(hochkant);
    const int null = lage.Laengs(rahmen).Ende; // where the pressure 0 is plotted [logical units]
    // Pressure grows from the end of the frame towards its start, hence the subtraction.
    auto P = [&](double p) { return GrafikGanzzahl(null - p * massstab); };
    auto punkt = [&](int quer, int druck) { return lage.Punkt(druck, quer); };
    const TPoint start = punkt(achse, P(werte[N - 1]));
    const TPoint vorStapel = punkt(pos[0] - 10, P(werte[N - 1]));
    // The black lines carry the two end pressures from the pressure axis to the curve. Both
    // branches finish at vorStapel, because the curve below continues from the current pen
    // position.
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

// Writes in whatever font is selected, which Draw sets beforehand. The temperature entry uses the
// saturation pen because, without the pressure curves, Draw shows the saturation curve as the
// temperature line.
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
        eintrag(Y, IDS_SAETTIGUNGSDAMPFDRUCK);
    else if (temperaturZeigen)
        eintrag(hochkant ? Y : Y - 20, IDS_TEMPERATUR);
    dc.RestorePen();
    if (glaserZeigen) {
        dc.SelectObject(Einstellungen().DampfPen);
        eintrag(y + 35, IDS_DAMPFDRUCK);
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
    const TLage lage(hochkant);
    const TSpanne L = lage.Laengs(r), Q = lage.Quer(r);
    const double pMax = std::max(Saettigungsdruecke[0], Saettigungsdruecke[N - 1]); // [Pa]
    // Upright, the pressure axis stands 40 left of the frame; lying, it runs 40 below the last
    // layer boundary.
    const int achse = hochkant ? r.left - 40 : pos[k - 1] + 40;
    int anzahl = 0, schritt = 0;
    const int m = CalculateMaxY(pMax, &anzahl, &schritt); // [Pa]
    if (m < 1)
        anzahl = 5, schritt = 1;
    if (glaserZeigen)
        DruckSkala(dc, lage, L.Anfang, L.Ende, achse, anzahl, schritt);
    // A frame 250 long with a scale up to 2500 Pa gives 0.1 units per Pa, so 2340 Pa is plotted
    // 234 from the zero end.
    const double massstab = m != 0 ? static_cast<double>(L.Laenge()) / m : 1.0; // [logical units per Pa]

    // DrawArray puts the last entry at the start of the stack, so the lists are reversed when the
    // outside comes first. They are members, so nothing may return before the second reversal, or
    // the next drawing would start from swapped lists.
    if (aussenZuerst) {
        FlipDoubleArray(Dampfdruecke);
        FlipDoubleArray(Saettigungsdruecke);
    }
    // The saturation curve comes second and lies on top where both coincide.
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
    // Read after the lists are back in stored order, so that pA and pB belong to the first and
    // last entry of Temperaturen, which is never reversed here.
    const double pA = Saettigungsdruecke[0], pB = Saettigungsdruecke[N - 1]; // [Pa]
    // Uses the same mapping as DrawArray, so the temperature scale refers to the plotted
    // saturation curve.
    auto P = [&](double p) { return GrafikGanzzahl(L.Ende - p * massstab); };
    // The temperature axis 30 beyond the frame on the marks' side; upright it is drawn up
    // from the pressure's zero.
    const int tAchse = (hochkant ? Q.Ende : Q.Anfang) + Seite(lage) * 30;
    if (hochkant)
        lage.Linie(dc, L.Ende, tAchse, L.Anfang, tAchse);
    else
        lage.Linie(dc, L.Anfang, tAchse, L.Ende, tAchse);
    dc.SelectObject(SkalenFont(lage));
    const TPoint t = lage.Punkt(L.Anfang, tAchse + Seite(lage) * 5), einheit = lage.Punkt(L.Anfang, tAchse - Seite(lage) * 20);
    dc.TextOut(t.x, t.y, "T");
    dc.TextOut(einheit.x, einheit.y, "[\xB0" "C]");
    dc.RestoreFont();
    TemperaturSkala(dc, lage, Temperaturen, pA, pB, P(pA), P(pB), tAchse);
}
