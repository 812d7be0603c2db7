// The formula block below the Glaser sheet: for one plane, two planes and one zone the
// DIN 4108-3 flux densities of both periods in symbols and with the section's figures, and
// the condensate and evaporation amounts; and the texts with index or exponent that build it.

#include "toolbelt/QVRSprintf.h"
#include "dewpoint/glaser/TBauteilGlaser.h"

#include "einstellungen/TBtTextGroessen.h"
#include "model/TRBauteil.h"
#include "records/TEinfachBauteil.h"

#include <cstdio>
#include <string>

namespace {

// Draws the formula block below the sheet as strings of short text pieces, each of which returns
// the x where the next one starts. Two fill methods first load the section's pressures,
// resistances and preformatted amounts into shared numbered slots, and FormelDiffusion then draws
// flux fractions and amount lines from them. A fraction builder runs its numerator and denominator
// once to measure and once to draw, so the bar and the centring fit the text. Slot numbers are the
// contract between filling and printing, so both sides must change together.
int FormelGanz(double wert) { return static_cast<int>(wert); }

// A figure in its format, whole however long it is.
std::string Zahl(const char* format, double wert)
{
    // The largest double takes 309 digits before the point, so with a sign and three decimals it
    // needs 314 characters and still fits here.
    char text[512];
    QVR_snprintf(text, sizeof text, format, wert);
    return text;
}

// The symbol, figure and amount texts take their indices by kind: 0 inner, 1 outer, 2 between.
const char* FluxIndex(int art, bool verdunstung)
{
    if (art == 0) return "i";
    if (art == 1) return "e";
    return verdunstung ? "zus" : "z";
}

// How far an index or exponent reaches past its text's cell, and a unit more: a fraction's
// numerator stands that far above its bar and its denominator that far below, so that neither
// the indices of "p_i - p_sw" nor the exponent of "10^6" touch the bar [logical units].
int Bruchabstand(TDC& dc, const TBtTextGroessen& g)
{
    dc.SelectObject(g.Fonts[TBtTextGroessen::FormelIndex]);
    const int i = dc.GetTextExtent("0").cy;
    dc.RestoreFont();
    // The 1 makes up for truncation. With an index 15 high, a lowered index starts 11 above the
    // text's lower edge and reaches 4 past it, while 0.25 * 15 truncates to 3. The result here is
    // 3 + 1 + 1 = 5.
    return FormelGanz(0.25 * i) + 1 + FormelGanz(0.1 * i);
}

} // namespace

// Measures both parts even when zeichnen is 0, so a measuring call returns exactly the x of the
// drawing call. The fraction builders depend on that.
int TBauteilGlaser::IndexMitReturn(TDC& dc, int x, int y, const char* text, const char* index, int tief, int zeichnen)
{
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::Formel]);
    // The extent belongs to the font currently selected, so each part is measured between its own
    // SelectObject and RestoreFont.
    const TSize t = dc.GetTextExtent(text);
    if (zeichnen && *text) dc.TextOut(x, y, text);
    dc.RestoreFont();
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::FormelIndex]);
    const TSize i = dc.GetTextExtent(index);
    // With text 20 high and an index 16 high, a lowered index starts at y + 20 - 12 = y + 8 and
    // ends 4 below the text cell. A raised one starts at y - 4.
    const int y2 = tief == 1 ? y + t.cy - FormelGanz(0.75 * i.cy) : y - FormelGanz(0.25 * i.cy);
    if (zeichnen && *index) dc.TextOut(x + t.cx, y2, index);
    dc.RestoreFont();
    return x + t.cx + i.cx + 5;
}

// Differs from IndexMitReturn in the first font alone. Placement and the gap of 5 must stay the
// same in both, since their pieces are strung together on one line.
int TBauteilGlaser::SymIndexMitReturn(TDC& dc, int x, int y, const char* text, const char* index, int tief,
                                      int zeichnen)
{
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::FormelSymbol]);
    const TSize t = dc.GetTextExtent(text);
    if (zeichnen && *text) dc.TextOut(x, y, text);
    dc.RestoreFont();
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::FormelIndex]);
    const TSize i = dc.GetTextExtent(index);
    const int y2 = tief == 1 ? y + t.cy - FormelGanz(0.75 * i.cy) : y - FormelGanz(0.25 * i.cy);
    if (zeichnen && *index) dc.TextOut(x + t.cx, y2, index);
    dc.RestoreFont();
    return x + t.cx + i.cx + 5;
}

// Slots 0 to 3 hold the inner and outer vapour pressure, first for thaw, then for evaporation.
// Slots 4 to 9 hold saturation pressures and 10 to 21 resistances. Bereich, Schichten and
// AnzahlSchichten must already belong to the section being painted.
void TBauteilGlaser::FormelWerteFuellen()
{
    // Clears the figures of the section painted before, because each case fills just its own
    // slots.
    FormelWerte.fill(0);
    const TEinfachBauteil& eb = *Bereich;
    const TTaupunkt& tp = eb.Taupunkt;
    const int fall = tp.Fall;
    FormelWerte[1] = eb.Aussenoberflaeche.Dampfdruck[0];
    FormelWerte[3] = eb.Aussenoberflaeche.Dampfdruck[1];
    // Only cases 3 (one plane), 4 (two planes) and 5 (a zone) have flux formulas. For other values
    // just the outer pressures are set.
    if (fall < 3 || fall > 5) return;
    // Stores four resistances in a fixed order: inner and outer for thaw, then inner and outer for
    // evaporation. With bases 10, 14 and 18, the second plane's outer evaporation resistance is
    // slot 18 + 3 = 21.
    const auto widerstaende = [&](int ab, int k) {
        FormelWerte[ab] = tp.ZInnenT[k];
        FormelWerte[ab + 1] = tp.ZAussenT[k];
        FormelWerte[ab + 2] = tp.ZInnenV[k];
        FormelWerte[ab + 3] = tp.ZAussenV[k];
    };
    for (int j = 0; j < AnzahlSchichten; ++j) {
        const TSchicht& s = *Schichten[static_cast<size_t>(j)];
        if (j == 0) {
            FormelWerte[0] = s.Dampfdruck[0];
            FormelWerte[2] = s.Dampfdruck[1];
        }
        if (fall == 3 && j == tp.Anfang[0]) {
            FormelWerte[4] = s.Saettigungsdampfdruck[0];
            FormelWerte[5] = s.Saettigungsdampfdruck[1];
            widerstaende(10, 0);
        }
        if (fall == 4 && j == tp.Anfang[0]) {
            FormelWerte[6] = s.Saettigungsdampfdruck[0];
            FormelWerte[7] = s.Saettigungsdampfdruck[1];
            widerstaende(14, 0);
        }
        if (fall == 4 && j == tp.Anfang[1]) {
            FormelWerte[8] = s.Saettigungsdampfdruck[0];
            FormelWerte[9] = s.Saettigungsdampfdruck[1];
            widerstaende(18, 1);
        }
        // The zone uses one saturation pressure for the whole evaporation period, taken from the
        // proof and not from a layer. It goes into slot 5, where the evaporation numerators look
        // in cases 3 and 5 alike.
        if (fall == 5 && j == tp.Anfang[0]) {
            FormelWerte[6] = s.Saettigungsdampfdruck[0];
            FormelWerte[5] = tp.pSattV[0];
            widerstaende(14, 0);
        }
        // A separate test, so that a layer which both begins and ends the zone fills slots 6 and
        // 8. The inner thaw flux uses the zone's beginning, the outer one its end.
        if (fall == 5 && j == tp.Ende[0]) FormelWerte[8] = s.Saettigungsdampfdruck[0];
    }
}

// Formats the figures of the amount lines. Slots depend on the case: slot 8 is the first plane's
// inward drying time in case 4, but the whole evaporation period otherwise.
void TBauteilGlaser::FormelTexteFuellen(const TRBauteil& bauteil)
{
    for (std::string& t : FormelTexte) t.clear();
    const TEinfachBauteil& eb = *Bereich;
    const TTaupunkt& tp = eb.Taupunkt;
    FormelTexte[0] = Zahl("%3.0lf", bauteil.Klima.DauerTau);
    // Fluxes are scaled by 1000 because the amount lines print a factor of 10 to the power -3
    // behind them: 0.00025 appears as 0.250.
    FormelTexte[1] = Zahl("%4.3lf", tp.gInnenT[0] * 1000);
    FormelTexte[2] = Zahl("%4.3lf", tp.gAussenT[0] * 1000);
    FormelTexte[19] = Zahl("%4.3lf", eb.Diffusion.Verdunstungsmenge);
    if (tp.Fall == 4) {
        FormelTexte[3] = Zahl("%4.3lf", tp.gInnenT[1] * 1000);
        FormelTexte[4] = Zahl("%4.3lf", tp.gAussenT[1] * 1000);
        FormelTexte[5] = Zahl("%4.3lf", tp.TauwasserEbene[0]);
        FormelTexte[6] = Zahl("%4.3lf", tp.TauwasserEbene[1]);
        FormelTexte[8] = Zahl("%3.0lf", tp.DauerInnen[0]);
        FormelTexte[9] = Zahl("%3.0lf", tp.DauerInnen[1]);
        FormelTexte[10] = Zahl("%3.0lf", tp.DauerAussen[0]);
        FormelTexte[11] = Zahl("%3.0lf", tp.DauerAussen[1]);
        // The sign is turned because the amount line adds the inward share with a plus: a stored
        // -0.0002 prints as 0.200.
        FormelTexte[14] = Zahl("%4.3lf", -tp.gInnenV[0] * 1000);
        FormelTexte[18] = Zahl("%4.3lf", tp.gAussenV[1] * 1000);
    } else {
        FormelTexte[5] = Zahl("%4.3lf", eb.Diffusion.Tauwassermenge);
        FormelTexte[8] = Zahl("%3.0lf", bauteil.Klima.DauerVerdunstung);
        FormelTexte[13] = Zahl("%4.3lf", -tp.gInnenV[0] * 1000);
        FormelTexte[16] = Zahl("%4.3lf", tp.gAussenV[0] * 1000);
    }
}

// FormelWerteFuellen and FormelTexteFuellen must have run for the same section and case, since
// this method prints from their slots. Any case but 4 takes the layout with a single amount line.
void TBauteilGlaser::FormelDiffusion(TDC& dc, TRect box, int periode, int fall)
{
    const int x0 = box.left + 20;
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::Formel]);
    const TSize zeichen = dc.GetTextExtent("A");
    dc.RestoreFont();
    const int ch = zeichen.cy;
    // For the fractions, y is the height of the bar and not the top of the text. The numerator
    // stands above it, hence the two text heights of room.
    int y = box.top + 2 * ch;
    // Stays selected for all the fraction bars below and is taken out of the DC by RestorePen
    // before it is destroyed at the end of the method.
    const TPen stift(TColor::Black, 1);
    dc.SelectObject(stift);

    // The flux lines: the symbol fraction and, on the same line, the figures.
    const auto fluss = [&](int art) {
        // The inner call draws the symbol fraction and returns its right end, which is where the
        // figure fraction begins.
        if (periode == 1) CalcTaupunkt(dc, FormelTaupunkt(dc, x0, y, zeichen, fall, art, 0), y, zeichen, fall, art, 0);
        else CalcVerdunstung(dc, FormelVerdunstung(dc, x0, y, zeichen, fall, art), y, zeichen, fall, art);
    };
    fluss(0);
    // Thaw with two planes always has a flux between them. In the evaporation period the third
    // fraction appears only when Zusatz reports an additional flux.
    if (fall == 4 && (periode == 1 || Zusatz() != 0)) {
        y += 3 * ch;
        fluss(2);
    }
    // With text 20 high and a Bruchabstand of 6, a denominator ends 26 below its bar and the next
    // numerator starts 26 above its own. Bars 60 apart leave 8 between the text cells.
    y += 3 * ch;
    fluss(1);

    // The amount lines, piece by piece.
    y += 3 * ch;
    // This x is the shared pen position of the lambdas below: stueck and luecke move it on, and
    // zeile sets it back for a new line.
    int x = x0;
    const auto stueck = [&](const std::string& text, const char* index = "", int tief = 1) {
        x = IndexMitReturn(dc, x, y, text.c_str(), index, tief, 1);
    };
    const auto luecke = [&] { x += 10; };
    const auto zeile = [&](int ab) {
        y += 2 * ch;
        x = ab;
    };
    // Does not advance x, so the unit has to be the last piece of its line.
    const auto einheit = [&] {
        dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::Formel]);
        dc.TextOut(x, y, " kg/m\xB2");
        dc.RestoreFont();
    };
    const auto& s = FormelTexte;
    if (periode == 1 && fall == 4) {
        // The flux between the planes leaves the first plane here and arrives at the second in the
        // next formula. Its figure is therefore slot 2 (outer flux of plane one) here and slot 3
        // (inner flux of plane two) there.
        stueck("m", "W,T1"), stueck(" = "), luecke(), stueck("t", "T"), stueck("\xB7" " ( g", "i"), stueck("- g", "z"),
            stueck(")");
        zeile(x0 + 10);
        stueck(" ="), luecke(), stueck(s[0]), stueck("\xB7" " ( "), stueck(s[1]), stueck("-"), stueck(s[2]), stueck(")");
        // The literal is split because a hex escape takes in every hex digit after it, so the
        // digits of 10 would otherwise become part of the character code. The amount is the
        // proof's own figure, so it can differ in the last place from the product of the rounded
        // factors shown.
        stueck("\xB7" "10", "-3", 0), stueck(" = "), luecke(), stueck(s[5]), einheit();
        zeile(x0);
        stueck("m", "W,T2"), stueck(" = "), luecke(), stueck("t", "T"), stueck("\xB7" " ( g", "z"), stueck("- g", "e"),
            stueck(")");
        zeile(x0 + 10);
        stueck(" ="), luecke(), stueck(s[0]), stueck("\xB7" " ( "), stueck(s[3]), stueck("-"), stueck(s[4]), stueck(")");
        stueck("\xB7" "10", "-3", 0), stueck(" = "), luecke(), stueck(s[6]), einheit();
    } else if (periode == 1) {
        stueck("m", "W,T"), stueck(" = "), luecke(), stueck("t", "T"), stueck("\xB7" " ( g", "i"), stueck("- g", "e"),
            stueck(")");
        zeile(x0 + 10);
        stueck(" ="), luecke(), stueck(s[0]), stueck("\xB7" " ( "), stueck(s[1]), stueck("-"), stueck(s[2]), stueck(")");
        stueck("\xB7" "10", "-3", 0), stueck(" = "), luecke(), stueck(s[5]), einheit();
    } else if (fall == 4) {
        const int zusatz = Zusatz();
        stueck("m", "W,V"), stueck(" ="), luecke(), stueck("t", "i"), stueck("\xB7" " g", "i"), stueck("+ t", "e"),
            stueck("\xB7" " g", "e");
        // Must follow the same Zusatz values as the figure line below, otherwise symbols and
        // figures would show different numbers of terms.
        if (zusatz == 1 || zusatz == 2) stueck("+ t", "zus"), stueck("\xB7" " g", "zus");
        zeile(x0 + 10);
        // The first plane dries inwards and the second outwards, so the inward time and flux of
        // plane one are paired with the outward time and flux of plane two.
        stueck(" = ("), luecke(), stueck(s[8]), stueck("\xB7" " "), stueck(s[14]), stueck("+"), luecke(), stueck(s[11]),
            stueck("\xB7" " "), stueck(s[18]);
        if (zusatz == 1) {
            // The second plane dries out inwards alone once the first has no outward time.
            FormelTexte[15] = Zahl("%4.3lf", (FormelWerte[9] - FormelWerte[2]) / FormelWerte[20] * 0.001);
            stueck("+"), luecke(), stueck(s[9]), stueck("\xB7" " "), stueck(s[15]);
        } else if (zusatz == 2) {
            // The resistance is held in units of 10^6, and the result is shown in thousandths,
            // which leaves the factor 0.001: 400 Pa over 2.00 gives 0.200. It has to be stored
            // before the next line, as s refers to FormelTexte itself.
            FormelTexte[17] = Zahl("%4.3lf", (FormelWerte[7] - FormelWerte[3]) / FormelWerte[17] * 0.001);
            stueck("+"), luecke(), stueck(s[10]), stueck("\xB7" " "), stueck(s[17]);
        }
        stueck(")"), stueck("\xB7" "10", "-3", 0);
        zeile(x0 + 10);
        stueck(" = "), luecke(), stueck(s[19]), einheit();
    } else {
        stueck("m", "W,V"), stueck(" ="), luecke(), stueck("t", "V"), stueck("\xB7" " ( g", "i"), stueck("+ g", "e"),
            stueck(")");
        zeile(x0 + 10);
        stueck(" ="), luecke(), stueck(s[8]), stueck("\xB7" " ( "), stueck(s[13]), stueck("+"), stueck(s[16]), stueck(")");
        stueck("\xB7" "10", "-3", 0), stueck(" = "), luecke(), stueck(s[19]), einheit();
    }
    dc.RestoreFont();
    dc.RestorePen();
}

// --- symbol fractions ---

int TBauteilGlaser::FormelTaupunkt(TDC& dc, int x, int y, TSize zeichen, int fall, int art, int)
{
    const int ch = zeichen.cy;
    const int abstand = Bruchabstand(dc, *TextGroessen);
    int x2 = IndexMitReturn(dc, x, y - ch / 2, "g", FluxIndex(art, false), 1, 1);
    x2 = IndexMitReturn(dc, x2, y - ch / 2, " = ", "", 1, 1);
    // First pass only measures. With a numerator 60 wide the bar becomes 80, the numerator starts
    // 10 in, and a denominator 24 wide starts (80 - 24) / 2 = 28 in.
    const int w = FormelTaupunktZaehler(dc, x2, y - ch - abstand, fall, art, 0);
    FormelTaupunktZaehler(dc, x2 + 10, y - ch - abstand, fall, art, 1);
    dc.MoveTo(x2, y);
    dc.LineTo(x2 + w + 20, y);
    const int d = FormelTaupunktNenner(dc, x2, y + abstand, art, 0);
    FormelTaupunktNenner(dc, x2 + (w + 20 - d) / 2, y + abstand, art, 1);
    return x2 + w + 20;
}

int TBauteilGlaser::FormelVerdunstung(TDC& dc, int x, int y, TSize zeichen, int fall, int art)
{
    const int ch = zeichen.cy;
    const int abstand = Bruchabstand(dc, *TextGroessen);
    int x2 = IndexMitReturn(dc, x, y - ch / 2, "g", FluxIndex(art, true), 1, 1);
    x2 = IndexMitReturn(dc, x2, y - ch / 2, " = ", "", 1, 1);
    if (fall == 5) {
        // The zone's denominators are the wider part.
        const int d = FormelVerdunstungNenner(dc, x2, y + abstand, fall, art, 0);
        const int w = FormelVerdunstungZaehler(dc, x2, y - ch - abstand, art, 0);
        FormelVerdunstungZaehler(dc, x2 + (d + 20 - w) / 2, y - ch - abstand, art, 1);
        dc.MoveTo(x2, y);
        dc.LineTo(x2 + d + 20, y);
        FormelVerdunstungNenner(dc, x2 + 10, y + abstand, fall, art, 1);
        return x2 + d + 20;
    }
    const int w = FormelVerdunstungZaehler(dc, x2, y - ch - abstand, art, 0);
    FormelVerdunstungZaehler(dc, x2 + 10, y - ch - abstand, art, 1);
    dc.MoveTo(x2, y);
    dc.LineTo(x2 + w + 20, y);
    const int d = FormelVerdunstungNenner(dc, x2, y + abstand, fall, art, 0);
    FormelVerdunstungNenner(dc, x2 + (w + 20 - d) / 2, y + abstand, fall, art, 1);
    return x2 + w + 20;
}

int TBauteilGlaser::FormelTaupunktZaehler(TDC& dc, int x, int y, int fall, int art, int zeichnen)
{
    const char* sw1 = fall == 3 ? "sw" : "sw1";
    const char* sw2 = fall == 3 ? "sw" : "sw2";
    // The numerators run from inside to outside: p_i - p_sw1, p_sw1 - p_sw2, p_sw2 - p_e. With one
    // plane both saturation pressures are the same and lose their number.
    const char* links = art == 0 ? "i" : art == 1 ? sw2 : "sw1";
    const char* rechts = art == 0 ? sw1 : art == 1 ? "e" : "sw2";
    int e = IndexMitReturn(dc, x, y, "p", links, 1, zeichnen);
    e = IndexMitReturn(dc, e, y, "-", "", 1, zeichnen);
    e = IndexMitReturn(dc, e, y, "p", rechts, 1, zeichnen);
    return e - x;
}

int TBauteilGlaser::FormelTaupunktNenner(TDC& dc, int x, int y, int art, int zeichnen)
{
    // An empty piece draws nothing and just sets the symbol in by the usual gap.
    int e = IndexMitReturn(dc, x, y, "", "", 1, zeichnen);
    e = SymIndexMitReturn(dc, e, y, "Z", FluxIndex(art, false), 1, zeichnen);
    return e - x;
}

int TBauteilGlaser::FormelVerdunstungZaehler(TDC& dc, int x, int y, int art, int zeichnen)
{
    // Evaporation starts from the saturated plane towards one side. For the additional flux,
    // Zusatz 1 means inwards and anything else outwards; the figure methods make the same choice.
    const char* index = art == 0 ? "i" : art == 1 ? "e" : Zusatz() == 1 ? "i" : "e";
    int e = IndexMitReturn(dc, x, y, "p", "sw", 1, zeichnen);
    e = IndexMitReturn(dc, e, y, "-", "", 1, zeichnen);
    e = IndexMitReturn(dc, e, y, "p", index, 1, zeichnen);
    return e - x;
}

int TBauteilGlaser::FormelVerdunstungNenner(TDC& dc, int x, int y, int fall, int art, int zeichnen)
{
    int e = x;
    // Both zone paths include half of the zone's own resistance: Z_i + 0.5 Z_z inwards and 0.5 Z_z
    // + Z_e outwards. The figure fraction prints a single resistance in this place.
    if (fall == 5 && art == 0) {
        e = IndexMitReturn(dc, e, y, "", "", 1, zeichnen);
        e = SymIndexMitReturn(dc, e, y, "Z", "i", 1, zeichnen);
        e = IndexMitReturn(dc, e, y, QVR_format(" + %1.1lf \xB7", 0.5).c_str(), "", 1, zeichnen);
        e = IndexMitReturn(dc, e, y, "", "", 1, zeichnen);
        e = SymIndexMitReturn(dc, e, y, "Z", "z", 1, zeichnen);
    } else if (fall == 5 && art == 1) {
        e = IndexMitReturn(dc, e, y, QVR_format("%1.1lf \xB7 ", 0.5).c_str(), "", 1, zeichnen);
        e = SymIndexMitReturn(dc, e, y, "Z", "z", 1, zeichnen);
        e = IndexMitReturn(dc, e, y, " + ", "", 1, zeichnen);
        e = SymIndexMitReturn(dc, e, y, "Z", "e", 1, zeichnen);
    } else {
        const char* index = art == 0 ? "i" : art == 1 ? "e" : Zusatz() == 1 ? "i" : "e";
        e = IndexMitReturn(dc, e, y, "", "", 1, zeichnen);
        e = SymIndexMitReturn(dc, e, y, "Z", index, 1, zeichnen);
    }
    return e - x;
}

// --- figure fractions ---

int TBauteilGlaser::Druck(TDC& dc, int x, int y, double wert, int zeichnen)
{
    return IndexMitReturn(dc, x, y, Zahl("%4.0lf", wert).c_str(), "", 1, zeichnen);
}

int TBauteilGlaser::Widerstand(TDC& dc, int x, int y, double wert, int zeichnen)
{
    // The value is already in units of 10^6, so it is printed unscaled with the power behind it:
    // an s_d of 2 m gives 1.5 * 2 = 3.00.
    const int e = IndexMitReturn(dc, x, y, Zahl("%4.2lf", wert).c_str(), "", 1, zeichnen);
    return IndexMitReturn(dc, e, y, "\xB7" "10", "6", 0, zeichnen);
}

int TBauteilGlaser::CalcTaupunkt(TDC& dc, int x, int y, TSize zeichen, int fall, int art, int)
{
    const int ch = zeichen.cy;
    const int abstand = Bruchabstand(dc, *TextGroessen);
    const int x2 = IndexMitReturn(dc, x, y - ch / 2, " = ", "", 1, 1);
    const int w = CalcTaupunktZaehler(dc, x2, y - ch - abstand, fall, art, 0);
    CalcTaupunktZaehler(dc, x2 + 10, y - ch - abstand, fall, art, 1);
    dc.MoveTo(x2, y);
    dc.LineTo(x2 + w + 20, y);
    const int d = CalcTaupunktNenner(dc, x2, y + abstand, fall, art, 0);
    CalcTaupunktNenner(dc, x2 + (w + 20 - d) / 2, y + abstand, fall, art, 1);
    return 0;
}

int TBauteilGlaser::CalcVerdunstung(TDC& dc, int x, int y, TSize zeichen, int fall, int art)
{
    const int ch = zeichen.cy;
    const int abstand = Bruchabstand(dc, *TextGroessen);
    const int x2 = IndexMitReturn(dc, x, y - ch / 2, " = ", "", 1, 1);
    const int w = CalcVerdunstungZaehler(dc, x2, y - ch - abstand, fall, art, 0);
    CalcVerdunstungZaehler(dc, x2 + 10, y - ch - abstand, fall, art, 1);
    dc.MoveTo(x2, y);
    dc.LineTo(x2 + w + 20, y);
    const int d = CalcVerdunstungNenner(dc, x2, y + abstand, fall, art, 0);
    CalcVerdunstungNenner(dc, x2 + (w + 20 - d) / 2, y + abstand, fall, art, 1);
    return 0;
}

int TBauteilGlaser::CalcTaupunktZaehler(TDC& dc, int x, int y, int fall, int art, int zeichnen)
{
    const auto& W = FormelWerte;
    // Defaults for the flux between two planes: the saturation pressure at the first minus that at
    // the second.
    int a = 6, b = 8;
    // The comma joins both assignments under the one condition. In case 4 the inner flux reads
    // slots 0 and 6, and the outer one 8 and 1.
    if (art == 0) a = 0, b = fall == 3 ? 4 : 6;
    else if (art == 1) a = fall == 3 ? 4 : 8, b = 1;
    int e = Druck(dc, x, y, W[static_cast<size_t>(a)], zeichnen);
    e = IndexMitReturn(dc, e, y, "-", "", 1, zeichnen);
    e = Druck(dc, e, y, W[static_cast<size_t>(b)], zeichnen);
    return e - x;
}

// One plane reads slots 10 and 11. Otherwise the inner resistance is 14, and the outer one is 19
// from the second plane in case 4 or 15 from the zone in case 5.
int TBauteilGlaser::CalcTaupunktNenner(TDC& dc, int x, int y, int fall, int art, int zeichnen)
{
    // The section's resistance is read only for the case that prints it.
    const double z = art == 0   ? FormelWerte[fall == 3 ? 10 : 14]
                     : art == 1 ? FormelWerte[fall == 3 ? 11 : fall == 4 ? 19 : 15]
                                : Bereich->Taupunkt.ZZwischen;
    return Widerstand(dc, x, y, z, zeichnen) - x;
}

int TBauteilGlaser::CalcVerdunstungZaehler(TDC& dc, int x, int y, int fall, int art, int zeichnen)
{
    const auto& W = FormelWerte;
    // Slot 5 serves one plane and the zone. Slots 2 and 3 are the inner and outer vapour pressure
    // of the evaporation period.
    int a = 5, b = art == 0 ? 2 : 3;
    if (art == 2) {
        if (Zusatz() == 1) a = 9, b = 2;
        else a = 7, b = 3;
    } else if (fall == 4) {
        // With two planes, the inward flux starts at the first plane (slot 7) and the outward flux
        // at the second (slot 9).
        a = art == 0 ? 7 : 9;
    }
    int e = Druck(dc, x, y, W[static_cast<size_t>(a)], zeichnen);
    e = IndexMitReturn(dc, e, y, "-", "", 1, zeichnen);
    e = Druck(dc, e, y, W[static_cast<size_t>(b)], zeichnen);
    return e - x;
}

int TBauteilGlaser::CalcVerdunstungNenner(TDC& dc, int x, int y, int fall, int art, int zeichnen)
{
    double z;
    if (art == 0) z = FormelWerte[fall == 3 ? 12 : 16];
    else if (art == 1) z = FormelWerte[fall == 3 ? 13 : fall == 4 ? 21 : 17];
    else z = Zusatz() == 1 ? FormelWerte[20] : FormelWerte[17];
    return Widerstand(dc, x, y, z, zeichnen) - x;
}
