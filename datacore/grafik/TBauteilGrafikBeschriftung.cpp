// The labels of the cross-section drawing: dimension line with a tick and dot at every
// layer boundary, the thickness of every layer, the layer numbers in circles, the material
// names with leaders, and the temperatures at the layer boundaries.

#include "toolbelt/QVRSprintf.h"
#include "grafik/TBauteilGrafik.h"

#include "texte/DatacoreIds.h"
#include "texte/DatacoreTexte.h"
#include "win/StringTable.h"
#include "einstellungen/TBtGrafikGroessen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

std::string Text(UINT id)
{
    // LoadString copies at most 30 characters plus the terminator, so a longer resource text
    // arrives cut off.
    char text[31];
    LoadString(DatacoreTexte(), id, text, sizeof text);
    return text;
}

std::string Zahl(int i)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", i);
    return text;
}

std::string Temperaturtext(double theta) // [°C]
{
    char text[32];
    // The width of 5 pads short values: 20 gives " 20.0°C" with a leading blank, -10 gives
    // "-10.0°C" without one, and DrawTemperaturRectangle looks at that first character. The
    // literal is split after \xB0 because a C directly behind it would be read as another hex
    // digit.
    QVR_snprintf(text, sizeof text, "%5.1f\xB0" "C", theta);
    return text;
}

int Schrifthoehe(const TDC& dc) // [logical units]
{
    TEXTMETRIC tm{};
    dc.GetTextMetrics(tm);
    return tm.tmHeight;
}

void Linie(TDC& dc, int x0, int y0, int x1, int y1)
{
    dc.MoveTo(x0, y0);
    dc.LineTo(x1, y1);
}

} // namespace

// The order of the steps matters: the font is selected first because Textgroesse and the number
// widths are measured with it, and y_PositionBestimmen must fill Beschriftungspositionen before
// Numerierung and Beschriftung read them. On return the text colour is black, and the fixed stock
// font and the black pen are selected.
void TBauteilGrafik::DrawSkala(TDC& dc, const TRect& r, int gesamt, bool direkt, bool hochkant)
{
    const TBtGrafikGroessen& gg = Einstellungen();
    // Drawn directly, the hatches already carry dc coordinates; otherwise the frame's corner has
    // to be added along the stacking direction.
    const int o = direkt ? 0 : (hochkant ? r.left : r.top);
    dc.SelectObject(gg.BeschriftungFont);
    TEXTMETRIC tm{};
    dc.GetTextMetrics(tm);
    Textgroesse = hochkant ? tm.tmAveCharWidth : tm.tmHeight;
    dc.SelectStockObject(BLACK_PEN);
    y_PositionBestimmen(dc, gesamt, o, hochkant);
    TPoint p;
    if (hochkant) {
        // Upright, the dimension line lies 20 below the frame with the numbers under it. Lying, it
        // stands 20 to the left, and the numbers come with the names in Beschriftung.
        p = TPoint(r.left, r.bottom + 20);
        Numerierung(dc, p, o, true);
    } else {
        p = TPoint(r.left - 20, r.top);
    }
    Achse(dc, p, TPoint(r.right, r.bottom), o, hochkant);
    dc.SelectObject(gg.KleinVertikalFont);
    Bemassung(dc, p, o, hochkant);
    // Bemassung leaves a small font selected, so it is undone here before the label font goes in.
    dc.RestoreFont();
    dc.SelectObject(gg.BeschriftungFont);
    dc.SetTextColor(gg.BeschriftungFontFarbe);
    // With Breite 270 the number column stands 330 right of the frame's left edge when upright and
    // 370 when lying; the extra 40 makes room for the leaders.
    TPoint q(r.left + Breite + 60, r.top);
    if (!hochkant)
        q.x += 40;
    // The name rows run down the page in both orientations, so this offset is the vertical one,
    // whereas o is the horizontal one when upright.
    Beschriftung(dc, q, r.bottom, direkt ? 0 : r.top, hochkant);
    dc.RestoreFont();
    dc.SetTextColor(TColor::Black);
    dc.SelectStockObject(ANSI_FIXED_FONT);
    dc.SelectStockObject(BLACK_PEN);
}

// Puts each number at the middle of its layer and pushes it onwards where it would touch its
// predecessor. Positions only move forward, so several thin layers in a row can carry the later
// numbers past the end of the stack.
void TBauteilGrafik::y_PositionBestimmen(TDC& dc, int, int o, bool hochkant)
{
    Beschriftungspositionen.clear();
    int h = Textgroesse / 2;
    int i = 0;
    for (TBaustoffGrafik* s : Walk()) {
        int m;
        if (hochkant) {
            m = s->Links + (s->Rechts - s->Links) / 2;
            // Upright, the numbers stand side by side, so the text width counts instead of half
            // the text height; it is measured per number because 10 is wider than 9.
            h = dc.GetTextExtent(Zahl(i + 1).c_str()).cx;
        } else {
            m = s->Oben + (s->Unten - s->Oben) / 2;
        }
        int eintrag = o + m;
        // With h = 7 and the previous number at 100, a layer middle at 105 gives 109 >= 98, so the
        // number moves to 118; a middle at 117 gives 109 >= 110, which fails, and the number stays
        // at 117.
        if (i > 0 && Beschriftungspositionen[i - 1] + h + 2 >= o + m - h)
            eintrag = Beschriftungspositionen[i - 1] + 2 * h + 4;
        Beschriftungspositionen.push_back(eintrag);
        ++i;
    }
}

// Spreads one row per layer evenly between oben and unten, whatever the layers' thicknesses. It
// overwrites Zeilenpositionen, which Beschriftung and DrawTemperaturHochkant both use, so each
// calls it with its own row height before reading the rows.
void TBauteilGrafik::yPosBeschriftungBestimmen(int oben, int unten, int o, int hoehe)
{
    Zeilenpositionen.clear();
    const int n = static_cast<int>(Schraffuren.size());
    // Without layers the step below would divide by zero.
    if (n == 0)
        return;
    // From 50 to 270 with four layers the step is 55, and the rows fall at 77, 132, 187 and 242,
    // plus o.
    const int schritt = (unten - oben) / n;
    for (int i = 0; i < n; ++i) {
        int zeile = oben + schritt / 2 + i * schritt + o;
        // Rows closer than the text height are pushed apart: for a height of 14 the next row lands
        // 15 below the previous one.
        if (i > 0 && Zeilenpositionen[i - 1] + hoehe / 2 >= zeile - hoehe / 2)
            zeile = Zeilenpositionen[i - 1] + 2 * (hoehe / 2) + 1;
        Zeilenpositionen.push_back(zeile);
    }
}

// Draws the line first and then, per layer, a dot at its start and a tick at its end, so an inner
// boundary is marked once although two layers share it. The start of the first layer and the end
// of the last are handled separately.
void TBauteilGrafik::Achse(TDC& dc, TPoint p1, TPoint p2, int o, bool hochkant)
{
    const std::vector<TBaustoffGrafik*> folge = Walk();
    if (folge.empty())
        return;
    if (hochkant)
        Linie(dc, p1.x, p1.y, p2.x, p1.y);
    else
        Linie(dc, p1.x, p1.y, p1.x, p2.y);
    dc.SelectStockObject(BLACK_BRUSH);
    for (size_t i = 0; i < folge.size(); ++i) {
        const TBaustoffGrafik* s = folge[i];
        const TPoint P = hochkant ? TPoint(s->Links + o, p1.y) : TPoint(p1.x, s->Oben + o);
        if (i == 0) {
            if (hochkant) {
                Linie(dc, P.x, P.y - 10, P.x, P.y + 10);
                // Chord fills counterclockwise from the first radial point to the second: from
                // bottom to top this is the right half. The outer dots are thus half dots facing
                // into the stack.
                dc.Chord(P.x - 2, P.y - 2, P.x + 3, P.y + 3, P.x, P.y + 1, P.x, P.y - 1);
            } else {
                Linie(dc, P.x - 10, P.y, P.x + 10, P.y);
                dc.Chord(P.x - 2, P.y - 2, P.x + 3, P.y + 3, P.x - 2, P.y, P.x + 3, P.y);
            }
        } else {
            // Ellipse excludes its right and bottom edges, so -2 and +3 give a dot 5 wide centred
            // on the boundary.
            dc.Ellipse(P.x - 2, P.y - 2, P.x + 3, P.y + 3);
        }
        if (hochkant)
            Linie(dc, s->Rechts + o, P.y - 10, s->Rechts + o, P.y + 10);
        else
            Linie(dc, P.x - 10, s->Unten + o, P.x + 10, s->Unten + o);
    }
    const TBaustoffGrafik* letzte = folge.back();
    const TPoint E = hochkant ? TPoint(letzte->Rechts + o, p1.y) : TPoint(p1.x, letzte->Unten + o);
    if (hochkant)
        dc.Chord(E.x - 2, E.y - 2, E.x + 3, E.y + 3, E.x, E.y - 1, E.x, E.y + 1);
    else
        dc.Chord(E.x - 2, E.y - 2, E.x + 3, E.y + 3, E.x + 3, E.y - 1, E.x - 2, E.y - 1);
    dc.SelectStockObject(WHITE_BRUSH);
}

void TBauteilGrafik::Numerierung(TDC& dc, TPoint p, int o, bool mitEnden)
{
    const std::vector<TBaustoffGrafik*> folge = Walk();
    // The name before the stack is centred 25 to the left of x; the one behind it begins at x.
    auto ende = [&](UINT id, int x, bool rechtsDavon) {
        const std::string t = Text(id);
        const TSize e = dc.GetTextExtent(t.c_str());
        dc.TextOut(rechtsDavon ? x : x - e.cx / 2 - 25, p.y - e.cy / 2 + 10, t.c_str());
    };
    if (mitEnden)
        ende(AussenZuerst ? IDS_AUSSEN : IDS_INNEN, p.x, false);
    for (size_t i = 0; i < folge.size() && i < Beschriftungspositionen.size(); ++i) {
        const TBaustoffGrafik* s = folge[i];
        const int m = s->Links + (s->Rechts - s->Links) / 2 + o;
        dc.MoveTo(m, p.y + 3);
        dc.LineTo(m, p.y + 6);
        // The leader drops from the layer's middle and then slants to the number, which may have
        // been pushed aside. Beschriftungspositionen already contain o, while m needed it added.
        dc.LineTo(Beschriftungspositionen[i], p.y + 15);
        DrawTextWithCircle(dc, Beschriftungspositionen[i], p.y + 25, Zahl(static_cast<int>(i) + 1).c_str());
    }
    if (mitEnden && !folge.empty())
        ende(AussenZuerst ? IDS_INNEN : IDS_AUSSEN, o + folge.back()->Rechts + 20, true);
}

// Upright, the names get evenly spaced rows and are tied to their layers by number alone. Lying,
// they stand level with the numbers from y_PositionBestimmen, with a leader from the layer's
// middle, and the names of the two sides go above and below.
void TBauteilGrafik::Beschriftung(TDC& dc, TPoint q, int unten, int o, bool hochkant)
{
    const std::vector<TBaustoffGrafik*> folge = Walk();
    if (folge.empty())
        return;
    if (hochkant) {
        yPosBeschriftungBestimmen(Schraffuren.front()->Oben, Schraffuren.front()->Unten, o, Textgroesse);
    } else {
        const std::string t = Text(AussenZuerst ? IDS_AUSSEN : IDS_INNEN);
        const TSize e = dc.GetTextExtent(t.c_str());
        dc.TextOut(q.x - e.cx / 2, q.y - 2 * e.cy, t.c_str());
        Zeilenpositionen = Beschriftungspositionen;
    }
    for (size_t i = 0; i < folge.size() && i < Zeilenpositionen.size(); ++i) {
        const TBaustoffGrafik* s = folge[i];
        const int zeile = Zeilenpositionen[i];
        if (!hochkant) {
            const int mitte = o + s->Oben + (s->Unten - s->Oben) / 2;
            dc.MoveTo(q.x - 40, mitte);
            dc.LineTo(q.x - 30, mitte);
            dc.LineTo(q.x - 20, Beschriftungspositionen[i]);
        }
        const TSize e = dc.GetTextExtent(s->Name.c_str());
        // Halving an odd text height makes the rectangle one unit too low, for instance 12 for a
        // height of 13; DT_NOCLIP keeps the text from being cut there.
        dc.DrawText(s->Name.c_str(), -1, TRect(q.x + 20, zeile - e.cy / 2, q.x + 20 + e.cx, zeile + e.cy / 2),
                    DT_NOCLIP);
        DrawTextWithCircle(dc, q.x, zeile, Zahl(static_cast<int>(i) + 1).c_str());
    }
    if (!hochkant) {
        const std::string t = Text(AussenZuerst ? IDS_INNEN : IDS_AUSSEN);
        const TSize e = dc.GetTextExtent(t.c_str());
        // If the last row was pushed past the frame, the side's name moves down with it instead of
        // printing over it.
        dc.TextOut(q.x - e.cx / 2, std::max(unten + e.cy, Zeilenpositionen.back() + e.cy), t.c_str());
    }
}

// Writes a thickness along the dimension line if it fits the layer, across the line if only its
// height fits, and not at all in a thinner layer. If " 120 " measures 30 by 12, a layer drawn 40
// thick gets it along, one of 20 across, and one of 13 gets none.
void TBauteilGrafik::Bemassung(TDC& dc, TPoint p, int o, bool hochkant)
{
    const TBtGrafikGroessen& gg = Einstellungen();
    // The opaque background interrupts the dimension line behind the figure, and the blanks around
    // the number widen that gap.
    const int vorher = dc.SetBkMode(OPAQUE);
    for (TBaustoffGrafik* s : Walk()) {
        const int d = hochkant ? s->Rechts - s->Links : s->Unten - s->Oben;
        const TPoint M = hochkant ? TPoint(s->Links + d / 2 + o, p.y) : TPoint(p.x, s->Oben + d / 2 + o);
        char text[24];
        std::snprintf(text, sizeof text, " %d ", s->Dicke);
        dc.RestoreFont();
        dc.SelectObject(gg.KleinFont);
        // The size is measured in the horizontal font even when the vertical one is used for
        // drawing, so w stays the text's length and h its height.
        const TSize e = dc.GetTextExtent(text);
        const int w = e.cx, h = e.cy;
        if (d >= w) {
            dc.RestoreFont();
            if (hochkant) {
                dc.SelectObject(gg.KleinFont);
                dc.TextOut(M.x - w / 2 - 1, M.y - h / 2 + 1, text);
            } else {
                dc.SelectObject(gg.KleinVertikalFont);
                // Vertical text runs up the page, so it starts half its length below the middle.
                dc.TextOut(M.x - h / 2 - 1, M.y + w / 2 + 1, text);
            }
        } else if (d - 2 >= h) {
            dc.RestoreFont();
            if (hochkant) {
                dc.SelectObject(gg.KleinVertikalFont);
                dc.TextOut(M.x - h / 2, M.y + w / 2, text);
            } else {
                dc.SelectObject(gg.KleinFont);
                dc.TextOut(M.x - w / 2, M.y - h / 2, text);
            }
        }
    }
    dc.SetBkMode(vorher);
}

void TBauteilGrafik::DrawTextWithCircle(TDC& dc, int x, int y, const char* text)
{
    const TSize e = dc.GetTextExtent(text);
    const int m = std::max(e.cx, e.cy) + 2;
    dc.TextOut(x - e.cx / 2, y - e.cy / 2, text);
    // The circle is drawn over the finished text; a filled brush would wipe the number out.
    dc.SelectStockObject(NULL_BRUSH);
    dc.Ellipse(x - m / 2, y - m / 2, x + m / 2 + 1, y + m / 2 + 1);
    dc.SelectStockObject(WHITE_BRUSH);
}

// Decides which temperatures the lying drawing shows; flags has the same index as the
// temperatures, where 0 and n + 2 are the air on the two sides and 1 and n + 1 the surfaces. Those
// four are set whenever there is a diagram; without one, all flags stay 0.
void TBauteilGrafik::CalcObTemperaturZeichnen(std::vector<int>& flags) const
{
    const int n = static_cast<int>(Schraffuren.size());
    flags.assign(n + 3, 0);
    if (!GlaserGrafik)
        return;
    const TGlaserGrafik& g = *GlaserGrafik;
    flags[0] = flags[1] = flags[n + 1] = flags[n + 2] = 1;
    double bezug = g.GetTemperatur(AussenZuerst ? 1 : n + 1); // [°C]
    for (int i = 2; i <= n; ++i) {
        // Walks the inner boundaries in drawing order: with the inside first and n = 4, i = 2, 3,
        // 4 gives k = 4, 3, 2.
        const int k = AussenZuerst ? i : n - i + 2;
        // The comparison is with the last value shown, not with the neighbour, so small steps add
        // up. After -4.0, a value of -3.6 is left out and -2.5 is shown, then becoming the new
        // reference.
        if (std::fabs(g.GetTemperatur(k) - bezug) >= 1.0) {
            flags[k] = 1;
            bezug = g.GetTemperatur(k);
        }
    }
}

// x is the left edge and y the vertical middle of the label. The caller must have selected a
// hollow brush, since the rectangle is drawn after the text and would otherwise cover it.
void TBauteilGrafik::DrawTemperaturRectangle(TDC& dc, const char* text, int x, int y, const TPen& stift)
{
    const TSize e = dc.GetTextExtent(text);
    const int oben = y - e.cy / 2;
    // The box's sides keep a third of the font's height from the label's first and last letters,
    // its leading blank counting towards it.
    TEXTMETRIC tm{};
    dc.GetTextMetrics(tm);
    const int rand = (tm.tmHeight - tm.tmInternalLeading + 2) / 3; // [logical units]
    const int vorn = text[0] == ' ' ? static_cast<int>(dc.GetTextExtent(" ").cx) : 0;
    // With a margin of 4 and a blank 3 wide, " 20.0°C" is indented by 1, while "-10.0°C" gets the
    // full 4.
    const int einzug = std::max(0, rand - vorn);
    dc.TextOut(x + einzug, oben, text);
    dc.SelectObject(stift);
    // The pen runs inside the box's bottom edge: one unit more keeps it under the descenders.
    dc.Rectangle(x - 1, oben, x + einzug + e.cx + rand + 1, oben + e.cy + 1);
    dc.RestorePen();
}

namespace {

// Pen A: the saturation curve's colour, solid and 1 wide.
TPen WertStift(const TBtGrafikGroessen& gg)
{
    LOGPEN p;
    gg.SaettigungPen.GetObject(p);
    p.lopnStyle = PS_SOLID;
    p.lopnWidth = {1, 1};
    return TPen(p);
}

} // namespace

void TBauteilGrafik::DrawTemperatur(TDC& dc, int ox, int oy)
{
    const std::vector<TBaustoffGrafik*> folge = Walk();
    if (folge.empty() || !GlaserGrafik)
        return;
    const TGlaserGrafik& g = *GlaserGrafik;
    const TBtGrafikGroessen& gg = Einstellungen();
    const int n = static_cast<int>(folge.size());
    dc.SelectObject(gg.KleinFont);
    const TPen stiftA = WertStift(gg), stiftB(TColor::Black, 1, PS_SOLID);
    const int s = Schrifthoehe(dc) / 2;
    std::vector<int> flags;
    CalcObTemperaturZeichnen(flags);
    // Translates a boundary in drawing order into a temperature index: the first one is 1 with the
    // outside first, n + 1 with the inside first.
    auto eintrag = [&](int i) { return AussenZuerst ? i + 1 : n - i + 1; };

    std::vector<int> L(n + 1);
    L[0] = oy + folge[0]->Oben;
    int letzte = L[0];
    for (int i = 1; i < n; ++i) {
        const int oben = oy + folge[i]->Oben;
        // Only rows that are shown take up space. With s = 6 and a shown row at 100, a boundary at
        // 105 gets row 113; if it is not flagged, letzte stays 100 and the next boundary at 110
        // may take 113 as well.
        L[i] = L[i - 1] + s >= oben - s ? std::max(oben, letzte + 2 * s + 1) : oben;
        if (flags[eintrag(i)] == 1)
            letzte = L[i];
    }
    L[n] = std::max(oy + folge[n - 1]->Unten, letzte + 2 * s + 1);

    dc.SelectStockObject(NULL_BRUSH);
    const int x0 = ox + Schraffuren.front()->Rechts + 20;
    DrawTemperaturRectangle(dc, Temperaturtext(g.GetTemperatur(AussenZuerst ? 0 : n + 2)).c_str(), x0, L[0] - 20,
                            stiftA);
    auto wert = [&](int e, int y, int zeile, int k) {
        dc.SelectObject(stiftB);
        dc.MoveTo(e + 5, y);
        dc.LineTo(e + 10, y);
        dc.LineTo(e + 20, zeile);
        dc.RestorePen();
        DrawTemperaturRectangle(dc, Temperaturtext(g.GetTemperatur(k)).c_str(), e + 20, zeile, stiftA);
    };
    for (int j = 0; j < n; ++j) {
        const int k = eintrag(j);
        if (flags[k] == 1)
            wert(ox + folge[j]->Rechts, oy + folge[j]->Oben, L[j], k);
    }
    wert(ox + folge[n - 1]->Rechts, oy + folge[n - 1]->Unten, L[n], AussenZuerst ? n + 1 : 1);
    DrawTemperaturRectangle(dc, Temperaturtext(g.GetTemperatur(AussenZuerst ? n + 2 : 0)).c_str(), x0, L[n] + 25,
                            stiftA);
    dc.RestoreFont();
    dc.SelectStockObject(WHITE_BRUSH);
}

// Unlike the lying drawing, this one shows all temperatures in a single column, without flags or
// leaders.
void TBauteilGrafik::DrawTemperaturHochkant(TDC& dc, int, int oy)
{
    if (Schraffuren.empty() || !GlaserGrafik)
        return;
    const TGlaserGrafik& g = *GlaserGrafik;
    const TBtGrafikGroessen& gg = Einstellungen();
    const int n = static_cast<int>(Schraffuren.size());
    dc.SelectObject(gg.KleinFont);
    const TPen stiftA = WertStift(gg);
    const int hoehe = Schrifthoehe(dc), s = hoehe / 2;
    yPosBeschriftungBestimmen(Schraffuren.front()->Oben, Schraffuren.front()->Unten, oy, hoehe);
    const std::vector<int>& zeile = Zeilenpositionen;
    std::vector<int> L(n + 3);
    L[0] = UrsprungY - 10;
    L[1] = L[0] + hoehe + 4;
    // An inner boundary's value goes midway between the rows of its two layers: rows 77 and 132
    // give 104.
    for (int i = 2; i <= n; ++i)
        L[i] = zeile[i - 2] + (zeile[i - 1] - zeile[i - 2]) / 2;
    L[n + 1] = zeile[n - 1] + 4 * s;
    L[n + 2] = zeile[n - 1] + 6 * s;

    dc.SelectStockObject(NULL_BRUSH);
    const int x = UrsprungX + Breite - 20;
    auto wert = [&](int k, int y) { DrawTemperaturRectangle(dc, Temperaturtext(g.GetTemperatur(k)).c_str(), x, y, stiftA); };
    wert(AussenZuerst ? 0 : n + 2, L[0]);
    for (int i = 0; i < n; ++i)
        wert(AussenZuerst ? i + 1 : n - i + 1, L[i + 1]);
    wert(AussenZuerst ? n + 1 : 1, L[n + 1]);
    wert(AussenZuerst ? n + 2 : 0, L[n + 2] + 25);
    dc.RestoreFont();
    dc.SelectStockObject(WHITE_BRUSH);
}
