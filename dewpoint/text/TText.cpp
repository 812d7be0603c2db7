/*
 * Lays out text, tables and small formula symbols down a column of pages, with Textrechteck as the
 * running cursor. A paragraph is measured below the cursor, its line count is compared with the
 * room left above the bottom margin, and a page break moves the cursor before the text is drawn.
 * The cursor advances even when Zeichnen is 0, so page numbers and positions do not depend on what
 * is visible. The page geometry, Abstand and the line heights must be set before the first call.
 * Zeichnen changes only in ScrollerPos, which a page break does not call.
 */
#include "dewpoint/text/TText.h"

#include "win/StringTable.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// The maker line of every listing.
constexpr const char* HerstellerZeile = " QVR Ingenieursoftware GmbH";
// "Seite" of the calculation program's string table.
constexpr UINT TextSeite = 7084;

TFont Arial(int hoehe, int gewicht = FW_NORMAL) { return TFont("Arial", hoehe, 0, 0, 0, gewicht); }

// A font selected for one operation; the font found before comes back at its end.
class TSchrift
{
public:
    // Vorher is filled before the body selects the new font, so it holds the font of the caller.
    // Waehlen leaves it alone, and the destructor returns to that font however many were selected
    // in between.
    TSchrift(TDC& dc, const TFont& font) : Dc(dc), Vorher(dc.GetFont()) { dc.SelectObject(font); }
    ~TSchrift() { Dc.SelectObject(Vorher); }
    void Waehlen(const TFont& font) { Dc.SelectObject(font); }
    TSchrift(const TSchrift&) = delete;
    TSchrift& operator=(const TSchrift&) = delete;

private:
    TDC& Dc;
    TFont Vorher;
};

// The same guard for the pen, so that a table or a frame does not change the line width of what is
// drawn next.
class TStift
{
public:
    TStift(TDC& dc, const TPen& pen) : Dc(dc), Vorher(dc.GetPen()) { dc.SelectObject(pen); }
    ~TStift() { Dc.SelectObject(Vorher); }
    TStift(const TStift&) = delete;
    TStift& operator=(const TStift&) = delete;

private:
    TDC& Dc;
    TPen Vorher;
};

// Lets the drawing calls take a null text as an empty one.
const char* Text(const char* t) { return t ? t : ""; }

} // namespace

TText::TText(TGesamtProjekt* projekt) : Projekt(projekt) { std::memset(Textpuffer, 0, sizeof Textpuffer); }

// The lowest tenth of a page stays free: with a page height of 1000, page 2 ends at 2000 - 100 =
// 1900.
int TText::UntereGrenze() const { return AktSeite * Seitenhoehe - static_cast<int>(0.1 * Seitenhoehe); }

void TText::SeitenbegrenzungOben(TDC& dc)
{
    // With a page height of 1000 the rule of page 2 lies at 1000 + 50 = 1050. Kopflinie keeps it
    // for the page label and the new text start.
    Kopflinie = (AktSeite - 1) * Seitenhoehe + static_cast<int>(0.05 * Seitenhoehe);
    dc.MoveTo(static_cast<int>(Seitenbreite * RandLinks), Kopflinie);
    dc.LineTo(Seitenbreite, Kopflinie);
}

void TText::Seitenumbruch(TDC& dc)
{
    TSchrift schrift(dc, Arial(14));
    ++AktSeite;
    SeitenbegrenzungOben(dc);
    // Platzieren starts from the bottom of this rectangle, so the first paragraph of the page
    // follows the rule. Page 1 returns right after this, without a label and with top and Bereich
    // unchanged.
    Textrechteck.bottom = Kopflinie;
    if (AktSeite <= 1) return;
    char seite[30];
    LoadString(nullptr, TextSeite, seite, sizeof seite);
    // At most 29 characters of the loaded word, a blank and 11 characters for the number need 41
    // and fit.
    char label[64];
    std::snprintf(label, sizeof label, "%s%s%i", seite, " ", AktSeite);
    Textgroesse = dc.GetTextExtent(label);
    Textrechteck =
        TRect(static_cast<int>(Seitenbreite * RandLinks), Kopflinie - Textgroesse.cy, Seitenbreite, Kopflinie);
    if (Zeichnen == 1) dc.DrawText(label, -1, static_cast<const TRect&>(Textrechteck), DT_LEFT | DT_TOP);
    // Room tests and Tabelle read top while paragraphs read bottom, so top may lie below bottom
    // here; the two are separate cursors until the next measurement.
    Textrechteck.top = Kopflinie + 2 * Abstand;
    Bereich.bottom = Kopflinie + 2 * Abstand;
}

void TText::ScrollerPos()
{
    SichtbareSeite = ZeilenProSeite > 0 ? ScrollPosition / ZeilenProSeite : 0;
    // SichtbareSeite counts from 0 and AktSeite from 1. At position 130 with 60 lines per page the
    // visible page is 2, and pages 1 to 4 are drawn: the third page, two before it and one after.
    Zeichnen = (SichtbareSeite - 2 <= AktSeite && AktSeite <= SichtbareSeite + 2) ? 1 : 0;
}

// The room tests divide by the row and line heights the owner set; a height not yet set
// leaves no room rather than dividing by zero.
bool TText::GenuegendPlatz() const
{
    if (Tabellenzeilenhoehe <= 0) return false;
    // The division drops a partial row: 200 units at a row height of 30 hold 6 rows, so 6 fit and
    // 7 do not.
    return (UntereGrenze() - Textrechteck.top) / Tabellenzeilenhoehe >= BenoetigteZeilen;
}

bool TText::GenuegendPlatzFuerText() const
{
    if (Zeilenhoehe <= 0) return false;
    return (UntereGrenze() - Textrechteck.top) / Zeilenhoehe - Reservezeilen >= BenoetigteZeilen;
}

bool TText::GenuegendPlatzFuerUnterschrift() const
{
    if (Zeilenhoehe <= 0) return false;
    // The block has a fixed size, so BenoetigteZeilen and Reservezeilen play no part.
    return (UntereGrenze() - Bereich.bottom) / Zeilenhoehe >= 10;
}

bool TText::GenuegendPlatzFuerBereich7() const
{
    if (Zeilenhoehe <= 0) return false;
    return (UntereGrenze() - Bereich.bottom) / Zeilenhoehe >= 20;
}

void TText::Plazieren(TDC& dc, const char* text) { Platzieren(dc, text, FW_NORMAL); }
void TText::PlazierenBold(TDC& dc, const char* text) { Platzieren(dc, text, FW_BOLD); }

void TText::Platzieren(TDC& dc, const char* text, int gewicht)
{
    text = Text(text);
    const TFont font = Arial(14, gewicht);
    TSchrift schrift(dc, font);
    // The right margin is half the left one: a width of 800 with RandLinks 0.1 puts the text
    // between 80 and 760.
    const int rechts = static_cast<int>(Seitenbreite - 0.5 * RandLinks * Seitenbreite);
    // Each call moves the cursor below the previous bottom. Measuring may also change the right
    // edge, so it is set again to make the drawing wrap at the width that was measured.
    auto messen = [&] {
        Textrechteck.top = Textrechteck.bottom + 2 * Abstand;
        Textrechteck.left = static_cast<int>(Seitenbreite * RandLinks);
        Textrechteck.right = rechts;
        dc.DrawText(text, -1, Textrechteck, DT_WORDBREAK | DT_CALCRECT);
        Textrechteck.right = rechts;
    };
    messen();
    // A text 48 units high at a line height of 16 asks for 3 + 4 = 7 lines. Without a line height
    // the room test fails and every paragraph opens a page.
    BenoetigteZeilen = (Zeilenhoehe > 0 ? (Textrechteck.bottom - Textrechteck.top) / Zeilenhoehe : 0) + 4;
    if (!GenuegendPlatzFuerText()) {
        Seitenumbruch(dc);
        schrift.Waehlen(font);
        // The room is not asked again: a paragraph taller than a page runs over the margin.
        messen();
    }
    // The const rectangle cannot be altered by drawing, so bottom keeps the measured value for the
    // next paragraph.
    if (Zeichnen == 1) dc.DrawText(text, -1, static_cast<const TRect&>(Textrechteck), DT_WORDBREAK);
}

void TText::Hersteller(TDC& dc)
{
    TSchrift schrift(dc, Arial(14));
    std::snprintf(Textpuffer, sizeof Textpuffer, "%s", HerstellerZeile);
    Textgroesse = dc.GetTextExtent(Textpuffer);
    Textrechteck.left = static_cast<int>(Seitenbreite * RandLinks);
    Textrechteck.right = Textrechteck.left + Seitenbreite;
    // Counted from the top of the document, not of the current page, and just below the rule of
    // page 1: 60 against 50 at a page height of 1000.
    Textrechteck.top = static_cast<int>(0.06 * Seitenhoehe);
    Textrechteck.bottom = Textrechteck.top + Textgroesse.cy;
    ScrollerPos();
    if (Zeichnen == 1) dc.DrawText(Textpuffer, -1, static_cast<const TRect&>(Textrechteck), DT_LEFT | DT_SINGLELINE);
}

void TText::Tabelle(TDC& dc, int rows, int cols, int* y, int* x, const double* widths, int grid)
{
    // Negative counts must stop here, because std::clamp below needs an upper bound that is not
    // less than 0.
    if (!y || !x || !widths || rows < 0 || cols < 0) return;
    TStift stift(dc, TPen(TColor::Black, 2));
    y[0] = Textrechteck.top;
    x[0] = Textrechteck.left;
    for (int i = 1; i <= rows; ++i) y[i] = y[i - 1] + Tabellenzeilenhoehe;
    // Widths add up from the left edge: from 80 with a unit of 10, widths of 5 and 2.5 give 130
    // and 155. The text cursor does not move; the caller has to advance it past the table.
    for (int i = 1; i <= cols; ++i) x[i] = static_cast<int>(Spalteneinheit * widths[i] + x[i - 1]);
    // The frame's corner boundaries are the owner's fields; one outside the table ends at its edge
    // instead of reading past the caller's arrays.
    const int spalte = std::clamp(Tabellenspalten, 0, cols);
    const int zeile = std::clamp(Tabellenzeilen, 0, rows);
    dc.Rectangle(x[0], y[0], x[spalte], y[zeile]);
    if (grid) {
        for (int i = 0; i <= rows; ++i)
            if (Zeichnen == 1) {
                dc.MoveTo(x[0], y[i]);
                dc.LineTo(x[cols], y[i]);
            }
        for (int i = 0; i <= cols; ++i)
            if (Zeichnen == 1) {
                dc.MoveTo(x[i], y[0]);
                dc.LineTo(x[i], y[rows]);
            }
    }
    std::fill(x, x + cols + 1, 0);
    std::fill(y, y + rows + 1, 0);
}

void TText::ZeichneRahmen(TDC& dc, const TRect& box, double factor, int penWidth)
{
    TStift stift(dc, TPen(TColor::Black, penWidth));
    const double d = Abstand * factor; // [layout units]
    // Truncation makes the gaps uneven: with d = 7.5 a left edge of 80 goes to 72 and a right edge
    // of 700 to 707.
    const int l = static_cast<int>(box.left - d), t = static_cast<int>(box.top - d);
    const int r = static_cast<int>(box.right + d), b = static_cast<int>(box.bottom + d);
    dc.MoveTo(l, t);
    dc.LineTo(r, t);
    dc.LineTo(r, b);
    dc.LineTo(l, b);
    dc.LineTo(l, t);
}

void TText::LocalRectZeile1(TDC& dc, const TRect& box, int width, const char* lead, const char* base,
                            const char* exponent, const char* trail)
{
    TRect zelle(box.left, box.top, box.left + width, box.top + Abstand);
    ScrollerPos();
    if (Zeichnen == 1) dc.DrawText(Text(lead), -1, static_cast<const TRect&>(zelle), DT_LEFT | DT_TOP);
    // The cells have fixed places. From 80 with width 100 and Abstand 15 the base starts at 195
    // and the trail at 225, so a base with exponent wider than 30 runs into the trail.
    zelle.left = zelle.right + Abstand;
    zelle.right = zelle.left + 2 * Abstand;
    ScrollerPos();
    if (Zeichnen == 1) Expo(dc, zelle.left, zelle.top, base, exponent);
    zelle.left = zelle.right;
    zelle.right = zelle.left + Abstand;
    ScrollerPos();
    if (Zeichnen == 1) dc.DrawText(Text(trail), -1, static_cast<const TRect&>(zelle), DT_LEFT | DT_TOP);
}

void TText::LocalRectZeile2(TDC& dc, const TRect& box, const char* lead, const char* base, const char* exponent,
                            const char* trail)
{
    TRect zelle(box.left, box.top, box.right, box.top + Abstand);
    ScrollerPos();
    if (Zeichnen == 1) dc.DrawText(Text(lead), -1, static_cast<const TRect&>(zelle), DT_LEFT | DT_TOP);
    zelle.left = zelle.right;
    zelle.right = zelle.left + Abstand;
    ScrollerPos();
    if (Zeichnen == 1) Expo(dc, zelle.left, zelle.top, base, exponent);
    zelle.left = zelle.right;
    zelle.right = static_cast<int>(zelle.left + 1.2 * Abstand);
    ScrollerPos();
    if (Zeichnen == 1) dc.DrawText(Text(trail), -1, static_cast<const TRect&>(zelle), DT_RIGHT);
}

void TText::Index(TDC& dc, int x, int y, const char* base, const char* index, int withEquals)
{
    IndexMitReturn(dc, x, y, base, index, withEquals);
}

int TText::IndexMitReturn(TDC& dc, int x, int y, const char* base, const char* index, int withEquals)
{
    TSchrift schrift(dc, Arial(14));
    const TSize b = dc.GetTextExtent(Text(base));
    dc.TextOut(x, y, Text(base));
    schrift.Waehlen(Arial(10));
    // Each extent is taken with the font its text is drawn in, so the selection must come first. A
    // base 9 wide and an index 5 wide at x = 100 put the index at 109 and, with Abstand 15, return
    // 129.
    const TSize i = dc.GetTextExtent(Text(index));
    // The index's vertical middle on the bottom of the base text.
    dc.TextOut(x + b.cx, static_cast<int>(b.cy - 0.5 * i.cy + y), Text(index));
    schrift.Waehlen(Arial(14));
    if (withEquals) dc.TextOut(x + b.cx + i.cx, y, " =");
    return x + b.cx + i.cx + Abstand;
}

void TText::IndexMitSymbolAlsBasis(TDC& dc, int x, int y, const char* base, const char* index, int withEquals)
{
    TSchrift schrift(dc, TFont("Symbol", 14));
    dc.TextOut(x, y, Text(base));
    schrift.Waehlen(Arial(10));
    // Fixed offsets instead of measured ones: the index starts 7 units after the base and has 13
    // before the equals sign.
    dc.TextOut(x + 7, y + 7, Text(index));
    if (withEquals) {
        schrift.Waehlen(Arial(14));
        dc.TextOut(x + 20, y, "=");
    }
}

void TText::Expo(TDC& dc, int x, int y, const char* base, const char* exponent)
{
    TSchrift schrift(dc, Arial(14));
    const TSize b = dc.GetTextExtent(Text(base));
    dc.TextOut(x, y, Text(base));
    schrift.Waehlen(Arial(10));
    const TSize e = dc.GetTextExtent(Text(exponent));
    // Raised by a fifth of its own height.
    dc.TextOut(x + b.cx, static_cast<int>(y - 0.2 * e.cy), Text(exponent));
}
