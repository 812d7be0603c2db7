// The pages of the heat-demand certificate: the head and building designation all three
// procedures share, section I and the notes of each procedure, section II of the normal
// procedure with the items considered and the footnotes, and the signature block.

#include "blaetter/ausweise/TWaermeBedarfsAusweisWindow.h"
#include "blaetter/ausweise/WBAusweisWerte.h"
#include "blaetter/ausweise/WBAusweisZeichnen.h"

#include "model/TBeschreibung.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"

#include <algorithm>
#include <cstring>
#include <optional>

using namespace wbausweis;

namespace {

// Reads a fixed-size char field that may fill its array with no terminating zero: strnlen stops at
// groesse, so a full field comes back whole and one that begins with a zero gives an empty string.
// A plain std::string(f) would run past the end of a full field.
std::string Feld(const char* f, size_t groesse) { return std::string(f, strnlen(f, groesse)); }

// TextOut at (x, y) while the page is drawn; the x behind the text.
int TextBei(TText& t, TDC& dc, int x, int y, const std::string& text)
{
    // Pieces of one text line are chained through the returned x. The width is measured in the
    // font selected in dc at the call, so the caller must choose its font before the first piece
    // and keep it until the last.
    Aus(t, dc, x, y, text);
    return x + dc.GetTextExtent(Puffer(t, text)).cx;
}

// Unlike TextBei and IndexMitReturn this gives no x back; the callers put the unit last in its
// line and place nothing by its width.
void Expo(TText& t, TDC& dc, int x, int y, const char* basis, const char* exponent)
{
    if (Sichtbar(t)) t.Expo(dc, x, y, basis, exponent);
}
// The x behind the symbol, drawn or not.
int IndexMitReturn(TText& t, TDC& dc, int x, int y, const char* basis, const char* index, int gleich)
{
    // On a drawn page the text layout draws the symbol and reports where it ended. Otherwise that
    // x is reckoned from the width of symbol and index plus t.Abstand, so callers that lay their
    // fields from it get a usable position without drawing.
    if (Sichtbar(t)) return t.IndexMitReturn(dc, x, y, basis, index, gleich);
    return x + IndexBreite(dc, basis, index) + t.Abstand;
}

// The head: the title and the procedure's sub-title, the line rectangle left at its bottom.
void Kopf(TText& t, TDC& dc, const char* untertitel)
{
    const TMasse m(t);
    TZeichenstand stand(dc);
    dc.SelectObject(Arial(-20));
    Schreiben(t, dc, W("Wärmebedarfsausweis nach § 12 Wärmeschutzverordnung"), TRect(m.L, 2 * m.LH, m.Wd, 4 * m.LH),
              DT_CENTER);
    dc.SelectObject(Fett());
    TRect r(m.L, 5 * m.LH, m.Wd, 6 * m.LH);
    const std::string text = W(untertitel);
    Messen(t, dc, text, r, DT_CENTER);
    // Measuring may have narrowed the rectangle to the text. DT_CENTER centres within the
    // rectangle it is given, so the right edge goes back to the page's before the drawing; the
    // measured bottom is kept.
    r.right = m.Wd;
    Schreiben(t, dc, text, r, DT_CENTER);
    // Hands the measured bottom on: GebaeudebezeichnungZeichnen counts its rows from
    // t.Bereich.bottom. The sections of this procedure chain in the same way, each reading the
    // bottom left by the one before, so their order of calls decides where they land.
    t.Bereich = TRect(m.L, 5 * m.LH, m.Wd, r.bottom);
}

// A value line of the first box: label, fill line with the number over it, unit.
void Wertzeile(TText& t, TDC& dc, int x, int y, const char* label, const std::optional<double>& wert,
               const char* exponent)
{
    // Lays the line out from the width of the label. With a line height of 10, x = 100 and a label
    // 30 wide, the field runs from 130 to 190 and the unit stands at 200, one line height behind
    // it.
    const TMasse m(t);
    dc.SelectObject(Normal());
    const std::string l = W(label);
    // Measured after Normal() is selected and before any bold number, so that the field begins
    // right behind the label as it is drawn.
    const TSize g = dc.GetTextExtent(l.c_str());
    Schreiben(t, dc, l, TRect(x, y, x + g.cx, y + g.cy), DT_SINGLELINE | DT_VCENTER);
    const TRect feld(x + g.cx, y, x + g.cx + 6 * m.LH, y + g.cy);
    MitFuelllinien(t, dc, " ________________ ", feld, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    // An empty value leaves the bare fill line, whereas a value of 0.0 is printed as a number. A/V
    // comes in as an optional for this reason, while A and V are plain numbers and appear in any
    // case.
    if (wert) {
        dc.SelectObject(Fett());
        Schreiben(t, dc, Zahl("  ", *wert), feld, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
        dc.SelectObject(Normal());
    }
    Expo(t, dc, x + g.cx + 7 * m.LH, y, "m", exponent);
}

// A demand line of the first box: symbol with "=", fill line, number or the table's absence, unit.
void Bedarfszeile(TText& t, TDC& dc, int c, int y, const char* basis, const char* index, const std::string& wert,
                  const char* exponent)
{
    const TMasse m(t);
    dc.SelectObject(Normal());
    // The field starts where the symbol ends, so a longer index such as "Hzul" pushes fill line,
    // number and unit to the right together.
    const int x = IndexMitReturn(t, dc, c + m.LH, y, basis, index, 1);
    const TRect feld(x, y, x + 6 * m.LH, y + m.LH);
    MitFuelllinien(t, dc, " ________________ ", feld, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    // An empty text means there is nothing to print and the fill line stays open. Callers use it
    // for a missing A/V, a demand not computed, and the calculated demand per m2.
    if (!wert.empty()) {
        dc.SelectObject(Fett());
        Schreiben(t, dc, wert, feld, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
        dc.SelectObject(Normal());
    }
    // The width of the first part of the unit, needed for its rectangle. It is taken in the normal
    // font, which is why the branch above selects Normal() again after the bold number.
    const int b = dc.GetTextExtent("kWh/(").cx;
    t.LocalRectZeile2(dc, TRect(x + 7 * m.LH, y, x + 7 * m.LH + b, y + m.LH), "kWh/(", "m", exponent, "a)");
}

// The maximum of a table at the variant's A/V, formatted; the table's absence; nothing without A/V.
std::string Hoechstwerttext(const THoechstwerttabelle& tabelle, const std::optional<double>& av, const char* vor)
{
    // The order of the tests matters. Without A/V the line stays open, even if the table is
    // missing too; an empty table gives the absence text; the dereference at the end relies on
    // Hoechstwert yielding a value for a table that has entries.
    if (!av) return "";
    if (tabelle.Stellen.empty()) return std::string(vor) + NichtBerechnet;
    return Zahl(vor, *Hoechstwert(tabelle, *av));
}

// The section's one note that its maxima's table is missing, in the room given, in the
// largest size that fits it; nothing while the tables are there or no A/V asks for them.
void HoechstwertHinweis(TText& t, TDC& dc, const TRect& r, bool fehlt)
{
    if (!fehlt) return;
    // SchriftFuer selects a font of its own choice for the width, so the caller's font is kept
    // here and put back after the text.
    const TFont vorher = dc.GetFont();
    SchriftFuer(dc, HoechstwerteFehlen, r.Width());
    Schreiben(t, dc, HoechstwerteFehlen, r, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    dc.SelectObject(vorher);
}

// A check box, crossed or empty.
void Kaestchen(TText& t, TDC& dc, const TRect& r, bool kreuz)
{
    // The frame is drawn in the caller's pen and before the change to the pen of the cross. That
    // pen is put back at the end, so a row of boxes keeps the same frame.
    Rahmen(t, dc, r);
    if (!kreuz) return;
    const TPen vorher = dc.GetPen();
    dc.SelectObject(Stift(2));
    Linie(t, dc, r.left, r.top, r.right, r.bottom);
    Linie(t, dc, r.left, r.bottom, r.right, r.top);
    dc.SelectObject(vorher);
}

// A measured, word-wrapped paragraph.
void Absatz(TText& t, TDC& dc, const std::string& text, TRect r)
{
    // r is a copy, so the measured height stays in here and the caller's area does not grow. The
    // callers reserve a fixed number of lines, and a longer wording has to fit them or they must
    // be changed with it.
    Messen(t, dc, text, r, DT_WORDBREAK);
    Schreiben(t, dc, text, r, DT_WORDBREAK);
}

} // namespace

// --- head and building designation ---

void TWaermeBedarfsAusweisWindow::KopfZeichnen(TText& t, TDC& dc)
{
    // The line break inside the sub-title splits it into two centred lines; Kopf measures the
    // result, so more text here moves everything below it down.
    Kopf(t, dc,
         "für ein Gebäude mit normalen Innentemperaturen \nbei Nachweis nach Anlage 1 Ziffer 1 und 6 "
         "Wärmeschutzverordnung");
}

void TWaermeBedarfsAusweisWindow::KopfVereinfachtZeichnen(TText& t, TDC& dc)
{
    Kopf(t, dc,
         "für ein Gebäude mit normalen Innentemperaturen \nbei vereinfachtem Nachweis nach Anlage 1 Ziffer 7 "
         "Wärmeschutzverordnung");
}

void TWaermeBedarfsAusweisWindow::KopfNiedrigZeichnen(TText& t, TDC& dc)
{
    Kopf(t, dc, "für ein Gebäude mit niedrigen Innentemperaturen \n");
}

void TWaermeBedarfsAusweisWindow::GebaeudebezeichnungZeichnen(TText& t, TDC& dc)
{
    // Read anew into a record of its own; a file that cannot be read gives the project's own
    // copy of its description, never what an earlier project left.
    TBeschreibung d;
    // Stays false with no project, with an empty path and with any result of Oeffnen other than
    // DateiGelesen; each of these takes the fallback below.
    bool gelesen = false;
    if (t.Projekt && !t.Projekt->BeschreibungsPfad().empty())
        gelesen = d.Oeffnen(t.Projekt->BeschreibungsPfad().string().c_str()) == DateiGelesen;
    if (!gelesen) {
        // Replaces the whole column and not just empty fields, so whatever a failed read has
        // already put into d is gone. The copy takes sizeof d.Spalte1 bytes, hence the project's
        // array must be at least as large as this one.
        if (t.Projekt) std::memcpy(d.Spalte1, t.Projekt->Beschreibung.Spalte1, sizeof d.Spalte1);
        else std::memset(d.Spalte1, 0, sizeof d.Spalte1);
    }
    // The field numbers count from 1 and the array from 0: f(3) reads Spalte1[2]. Numbers below 1
    // or past the array are not caught.
    const auto f = [&](int nummer) { return Feld(d.Spalte1[nummer - 1], sizeof d.Spalte1[0]); };

    const TMasse m(t);
    TZeichenstand stand(dc);
    const int B = t.Bereich.bottom, mitte = m.Wd / 2;
    // Rows are two lines high and k = 1 starts two lines under the head. With B = 100 and a line
    // height of 10, row 1 runs from 120 to 140 and row 3 from 160 to 180, which is also the bottom
    // handed on at the end.
    const auto zeile = [&](int k) { return TRect(m.L, B + 2 * k * m.LH, m.Wd, B + 2 * (k + 1) * m.LH); };
    Rahmen(t, dc, zeile(1));
    // The middle row gets its two sides alone: its upper and lower rules are already the edges of
    // the frames of rows 1 and 3. If one of those frames goes, this row stands open.
    Linie(t, dc, m.L, zeile(2).top, m.L, zeile(2).bottom);
    Linie(t, dc, m.Wd, zeile(2).top, m.Wd, zeile(2).bottom);
    Rahmen(t, dc, zeile(3));
    // Label and value share one rectangle. The label is set in small type at the left, and the
    // leading blanks push the value clear of it, so the count of blanks goes with the length of
    // the label and must change when the label does.
    const auto feld = [&](const TRect& r, const char* label, int blanks, const std::string& wert, unsigned format) {
        dc.SelectObject(Arial(10));
        Schreiben(t, dc, "  " + W(label), r);
        dc.SelectObject(Fett());
        Schreiben(t, dc, std::string(static_cast<size_t>(blanks), ' ') + wert, r, DT_SINGLELINE | DT_VCENTER | format);
    };
    const TRect z2 = zeile(2), z3 = zeile(3);
    feld(zeile(1), "Bezeichnung des Gebäudes oder des Gebäudeteils", 14, f(3), DT_CENTER);
    feld(z2, "Ort", 14, f(5) + "  " + f(6), 0);
    feld(TRect(mitte, z2.top, m.Wd, z2.bottom), "Straße und Hausnummer", 49, f(4), 0);
    feld(z3, "Gemarkung", 24, f(7), 0);
    feld(TRect(mitte, z3.top, m.Wd, z3.bottom), "Flurstücknummer", 30, f(8), 0);
    // The left edge is the page's middle here, a leftover of the last field. The sections of this
    // file read nothing but the bottom of the area they inherit.
    t.Bereich = TRect(mitte, B + 6 * m.LH, m.Wd, B + 8 * m.LH);
}

// --- normal indoor temperatures: section I and the notes ---

void TWaermeBedarfsAusweisWindow::JahresHeizwaermebedarfZeichnen(TText& t, TDC& dc)
{
    const TMasse m(t);
    TZeichenstand stand(dc);
    const TProjekt* v = Variante();
    // Shares of 0.3, 0.35 and 0.35 fill the width. The right edge of the box is the sum of the
    // same rounded column widths, so columns 2 and 3 come out equally wide.
    const int B = t.Bereich.bottom, w0 = m.Breite(0.3), w1 = m.Breite(0.35);
    const TRect box(m.L, B + 2 * m.LH, m.L + w0 + 2 * w1, B + 18 * m.LH);
    t.Bereich = box;
    dc.SelectObject(Stift(3));
    Rahmen(t, dc, box);
    dc.SelectObject(Stift(2));
    // The table is 16 lines high, 4 for the head and 12 for the values. The lines of all three
    // columns count from this rule, which keeps the permitted and the calculated demand level with
    // each other.
    const int kopfUnten = box.top + 4 * m.LH;
    const int x1 = m.L + w0, x2 = x1 + w1;
    Linie(t, dc, box.left, kopfUnten, box.right, kopfUnten);
    Linie(t, dc, x1, box.top, x1, box.bottom);
    Linie(t, dc, x2, box.top, x2, box.bottom);

    dc.SelectObject(Arial(16, FW_BOLD));
    // The heading stands above the frame, in the two lines left free between the designation and
    // the box; its 1.5 lines must not outgrow that gap.
    Schreiben(t, dc, W("I. Jahres-Heizwärmebedarf"),
              TRect(m.L, static_cast<int>(box.top - 1.5 * m.LH), box.right, box.top));
    // Sets two fonts in one cell by drawing it twice. The bold text starts with one line break and
    // the normal text with two, so the second lands on the line under the first.
    const auto kopf = [&](int l, int r, const char* fett) {
        const TRect zelle(l, box.top, r, kopfUnten);
        dc.SelectObject(Fett());
        Schreiben(t, dc, W(fett), zelle, DT_CENTER);
        dc.SelectObject(Normal());
        Schreiben(t, dc, W("\n\nJahres-Heizwärmebedarf"), zelle, DT_CENTER);
    };
    dc.SelectObject(Normal());
    Schreiben(t, dc, " \nA/V", TRect(m.L, box.top, x1, kopfUnten), DT_CENTER);
    kopf(x1, x2, "\nMaximal zulässiger");
    kopf(x2, box.right, "\nBerechneter");

    // Column 1: A, V and A/V.
    const double A = v ? Huellflaeche(*v) : 0.0, V = v ? v->V_e : 0.0;
    const std::optional<double> av = v ? AV(*v) : std::nullopt;
    const int c = m.L, t0 = kopfUnten;
    const std::string flaeche = W("( Wärmeübertr. Umfassungsfläche");
    const TRect flaechenzeile(c + m.LH, t0 + m.LH, x1 - m.LH / 4, t0 + 2 * m.LH);
    // Picks a type size by the width of column 1, since this label is long for a column of 0.3 of
    // the page. The normal font must be back before the value lines, whose positions are measured
    // from it.
    SchriftFuer(dc, flaeche, flaechenzeile.Width());
    Schreiben(t, dc, flaeche, flaechenzeile);
    dc.SelectObject(Normal());
    Wertzeile(t, dc, c + m.LH, t0 + 3 * m.LH, "A = ", A, "2");
    Schreiben(t, dc, "Beheiztes Bauwerksvolumen", TRect(c + m.LH, t0 + 5 * m.LH, c + m.LH + w0, t0 + 6 * m.LH));
    Wertzeile(t, dc, c + m.LH, t0 + 7 * m.LH, "V = ", V, "3");
    // Closes the bracket opened before the label of the area. The unit stands 7 line heights
    // behind "V = " and this text 8, so the width measured here must be that of the very label
    // passed to Wertzeile.
    Aus(t, dc, c + m.LH + dc.GetTextExtent("V = ").cx + 8 * m.LH, t0 + 7 * m.LH, " )");
    Wertzeile(t, dc, c + static_cast<int>(w0 * 0.2), t0 + 10 * m.LH, "A/V = ", av, "-1");

    // Columns 2 and 3: permitted and calculated demand per m3; the lines per m2 carry the maxima only.
    const std::optional<double> qH = v ? HeizwaermebedarfJeVolumen(*v) : std::nullopt;
    Bedarfszeile(t, dc, x1, t0 + 2 * m.LH, "Q'", "Hzul", Hoechstwerttext(HeizwaermeJeVolumen(), av, "  "), "3");
    Bedarfszeile(t, dc, x1, t0 + 8 * m.LH, "Q''", "Hzul", Hoechstwerttext(HeizwaermeJeNutzflaeche(), av, "  "), "2");
    // One note serves both maxima: a single empty table is enough for it, and without A/V it is
    // left out, since then neither maximum is asked for. It uses the free line below the demand
    // per m2.
    HoechstwertHinweis(t, dc, TRect(x1, t0 + 10 * m.LH, x2, t0 + 11 * m.LH),
                       av && (HeizwaermeJeVolumen().Stellen.empty() || HeizwaermeJeNutzflaeche().Stellen.empty()));
    Bedarfszeile(t, dc, x2, t0 + 2 * m.LH, "Q'", "H", qH ? Zahl("  ", *qH) : "", "3");
    Bedarfszeile(t, dc, x2, t0 + 8 * m.LH, "Q''", "H", "", "2");
    dc.SelectObject(Fett());
    Schreiben(t, dc, "oder", TRect(x1, t0 + 5 * m.LH, x1 + w1, t0 + 6 * m.LH), DT_CENTER);
    Schreiben(t, dc, "oder", TRect(x2, t0 + 5 * m.LH, x2 + w1, t0 + 6 * m.LH), DT_CENTER);
    // Set once more after the drawing, so the next section starts at the frame's bottom whatever
    // the text helpers, which all work on t, have done with the area in between.
    t.Bereich = box;
}

void TWaermeBedarfsAusweisWindow::FlaechenbezugZeichnen(TText& t, TDC& dc)
{
    const TMasse m(t);
    TZeichenstand stand(dc);
    dc.SelectObject(Normal());
    const int T0 = t.Bereich.bottom + 2 * m.LH, rechts = m.L + static_cast<int>(m.D);
    const TRect box(m.L, T0, rechts, T0 + 16 * m.LH);
    t.Bereich = box;
    Rahmen(t, dc, box);
    const auto y = [&](int n) { return T0 + n * m.LH; };
    const auto zeile = [&](int x, int n, const char* text) {
        Schreiben(t, dc, W(text), TRect(x, y(n), m.Wd, y(n) + m.LH));
    };

    // The sentence is put together from text, symbol and text. Each piece starts at the x returned
    // by the one before, so they cannot be reordered or drawn on their own.
    int x = TextBei(t, dc, m.L, y(1), W("     Dem flächenbezogenen Wert "));
    x = IndexMitReturn(t, dc, x, y(1), "Q''", "H", 0);
    zeile(x, 1, "des Jahres-Heizwärmebedarfs liegt eine aus dem Gebäudevolumen abgeleitete");
    // The second line leaves room under the index of the first.
    const int y2 = y(2) + m.LH / 2;
    x = TextBei(t, dc, m.L, y2, W("     Fläche ( Gebäudenutzfläche "));
    x = IndexMitReturn(t, dc, x, y2, "A", "N", 0);
    Schreiben(t, dc, W(") zugrunde."), TRect(x, y2, m.Wd, y2 + m.LH));
    zeile(m.L, 4, "     Folgende Angabe ist freigestellt:");
    zeile(m.L, 6, "     Umgerechnet auf die");
    const int M = m.L + static_cast<int>(m.D) / 2;
    // Both boxes are passed false and the areas are printed as blanks: these entries are optional,
    // as the text above them says, and nothing of the variant goes into them.
    Kaestchen(t, dc, TRect(m.L + m.LH, y(8), m.L + 2 * m.LH, y(8) + m.LH), false);
    zeile(m.L + 3 * m.LH, 8, " Wohnfläche nach § 44 Abs. 1 II. BV");
    Kaestchen(t, dc, TRect(M, y(8), M + m.LH, y(8) + m.LH), false);
    zeile(M + 2 * m.LH, 8, " Hauptnutzfläche nach DIN 277");
    x = TextBei(t, dc, m.L + 3 * m.LH, y(9), " - nur bei Wohnnutzung -   A* = ____________ ");
    Expo(t, dc, x, y(9), "m", "2");
    x = TextBei(t, dc, M + 2 * m.LH, y(9), " - bei anderen Nutzungen -   A* = ____________ ");
    Expo(t, dc, x, y(9), "m", "2");
    zeile(m.L, 11, "     ergibt sich ein Jahres-Heizwärmebedarf von");
    // The last argument is 1 for a symbol followed by an equals sign and 0 for a bare one: the
    // line reads Q** = Q / A*, with the blank for the result behind it.
    x = IndexMitReturn(t, dc, static_cast<int>(m.L + m.D * 0.3), y(13), "Q**", "H", 1);
    x = IndexMitReturn(t, dc, x, y(13), "Q", "H", 0);
    const char* rest = " / A* = _____________________________ kWh/(";
    t.LocalRectZeile2(dc, TRect(x, y(13), x + dc.GetTextExtent(rest).cx, y(13) + m.LH), rest, "m", "2", "a)");
    t.Bereich = box;
}

void TWaermeBedarfsAusweisWindow::HinweiseZeichnen(TText& t, TDC& dc)
{
    const TMasse m(t);
    TZeichenstand stand(dc);
    const int rechts = m.L + static_cast<int>(m.D);
    // A fixed block of 12 lines: the heading on the first, the paragraph from the third. The rule
    // at the end is drawn at the block's bottom and not at the end of the measured text.
    const TRect block(m.L, t.Bereich.bottom + 2 * m.LH, rechts, t.Bereich.bottom + 14 * m.LH);
    t.Bereich = block;
    dc.SelectObject(Fett());
    Schreiben(t, dc, W("Hinweise zu den Grundlagen dieses Wärmebedarfsausweises:"),
              TRect(m.L, block.top, rechts, block.top + m.LH));
    dc.SelectObject(Normal());
    Absatz(t, dc,
           W("Die vorstehenden Werte des Jahres-Heizwärmebedarfs geben vorrangig Anhaltspunkte für die vergleichende "
             "Beurteilung der energetischen Qualität von Gebäuden. Diese Werte werden unter einheitlichen "
             "Randbedingungen ermittelt, die durch die Wärmeschutzverordnung vorgegeben sind (z.B. meteorologische "
             "Daten, bestimmte Annahmen über nutzbare interne Wärmegewinne und den Luftwechsel). Insoweit, wegen des "
             "nicht einbezogenen Wirkungsgrades der Heizungsanlage und wegen der im Einzelfall unterschiedlichen "
             "Nutzergewohnheiten kann der tatsächliche Heizenergieverbrauch aus dem Jahres-Heizwärmebedarf nur "
             "bedingt abgeleitet werden. \n Die vorstehenden Werte des Jahres-Heizwärmebedarfs können darüberhinaus "
             "nur dann zutreffen, wenn die Dichtheitsanforderungen und die übrigen Anforderungen der "
             "Wärmeschutzverordnung erfüllt werden."),
           TRect(m.L, block.top + 2 * m.LH, rechts, block.bottom));
    dc.SelectObject(Stift(2));
    Linie(t, dc, m.L, block.bottom, rechts, block.bottom);
}

// --- normal indoor temperatures: section II, items considered, footnotes, signature ---

void TWaermeBedarfsAusweisWindow::WeitereMerkmaleZeichnen(TText& t, TDC& dc)
{
    const TMasse m(t);
    TZeichenstand stand(dc);
    const TProjekt* v = Variante();
    const int LH = m.LH, X0 = m.L, wd = static_cast<int>(m.D), R = X0 + wd;
    const int T = t.Bereich.bottom + LH;
    // Picks the entry of the yearly value in each series: 13 if the variant says exactly 13,
    // otherwise 12, also for any other number and without a variant. The series read below must
    // therefore have at least 14 entries.
    const int j = v && v->Jahreswertindex == 13 ? 13 : 12;
    // A missing variant reaches this as a null series and prints as 0.0, so the boxes are never
    // empty.
    const auto wert = [&](const double* reihe) { return reihe ? reihe[j] : 0.0; };
    // A framed value box with its symbol three lines to its left and its unit behind it.
    const auto wertbox = [&](int l, int r, int oben, double zahl, const char* index, const char* einheit) {
        const TRect box(l, oben, r, oben + 2 * LH);
        dc.SelectObject(Stift(1));
        Rahmen(t, dc, box);
        dc.SelectObject(Fett());
        Schreiben(t, dc, Zahl("  ", zahl), box, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
        dc.SelectObject(Normal());
        Index(t, dc, l - 3 * LH, oben + LH / 2, "Q", index, 1);
        if (einheit) Schreiben(t, dc, einheit, TRect(r + LH, oben + LH / 2, R, oben + LH / 2 + LH));
        return box;
    };
    // The rows below are placed one after the other and not from this area. With a line height of
    // 10 the last boxes end 210 below T, this area at 200; the next section writes its first line
    // at 220. A row added here must move that bottom too.
    t.Bereich = TRect(X0, T, R, T + 20 * LH);

    dc.SelectObject(Arial(16, FW_BOLD));
    const TRect kopf(X0, T, R, static_cast<int>(T + 1.5 * LH));
    Schreiben(t, dc, "II. Weitere energiebezogene Merkmale", kopf);
    const int y1 = kopf.bottom;
    dc.SelectObject(Normal());
    Schreiben(t, dc, W("Jahres-Heizwärmebedarf (insgesamt)"), TRect(X0 + 15 * LH, y1 + LH, R, y1 + 2 * LH));
    const TRect qh =
        wertbox(X0 + 18 * LH, X0 + 28 * LH, y1 + 2 * LH + LH / 2, wert(v ? v->Q_h : nullptr), "H", "kWh/a");
    dc.SelectObject(Arial(16, FW_BOLD));
    const TRect darin(X0, qh.bottom + LH, R, static_cast<int>(qh.bottom + LH + 1.5 * LH));
    Schreiben(t, dc, W("Darin sind berücksichtigt:"), darin);
    dc.SelectObject(Normal());

    // Five line heights left of the middle. The right-hand boxes of the first row start 2 left of
    // the middle and their symbols 3 further left, so label and symbol begin at about the same x.
    const int mitte = R - wd / 2 - 5 * LH;
    int oben = darin.bottom + LH;
    // Writes the two labels at the current oben and returns the top of the value boxes, 1.5 lines
    // lower. It reads oben by reference, so oben has to be advanced before the second call, or the
    // rows would lie on top of each other.
    const auto zeile = [&](const char* links, const char* rechts) {
        Schreiben(t, dc, W(links), TRect(X0, oben, mitte, oben + LH));
        Schreiben(t, dc, W(rechts), TRect(mitte, oben, R, oben + LH));
        const int box = static_cast<int>(oben + 1.5 * LH);
        return box;
    };
    int box = zeile("Transmissionswärmeverlust", "Nutzbare interne Wärmegewinne");
    wertbox(X0 + 3 * LH, X0 + 13 * LH, box, wert(v ? v->Q_T : nullptr), "T", "kWh/a");
    wertbox(X0 + wd / 2 - 2 * LH, X0 + wd / 2 + 8 * LH, box, wert(v ? v->Q_i_genutzt : nullptr), "I", "kWh/a");
    oben = box + 2 * LH + LH;
    box = zeile("Lüftungswärmeverlust", "Nutzbare solare Wärmegewinne");
    wertbox(X0 + 3 * LH, X0 + 13 * LH, box, wert(v ? v->Q_V : nullptr), "L", "kWh/a");
    const double solar = wert(v ? v->Q_S : nullptr);
    const TRect s = wertbox(X0 + wd / 2, X0 + wd / 2 + 10 * LH, box, solar, "S", nullptr);
    Schreiben(t, dc, "kWh/a", TRect(s.right + LH, s.top + LH / 2, s.right + 4 * LH, s.top + LH / 2 + LH));
    dc.SelectObject(Stift(1));
    // The crossed box stands for solar gains shown as a value of their own, so it follows the
    // number: it is crossed above zero and empty at zero or without a variant. The box for gains
    // contained in Q_T is passed false.
    Kaestchen(t, dc, TRect(X0 + wd / 2 - 5 * LH, s.top + LH / 2, X0 + wd / 2 - 4 * LH, s.bottom - LH / 2), solar > 0.0);
    Kaestchen(t, dc, TRect(s.right + 4 * LH, s.top + LH / 2, s.right + 5 * LH, s.bottom - LH / 2), false);
    Aus(t, dc, s.right + 6 * LH, s.top + LH / 2, "in");
    Index(t, dc, s.right + 7 * LH, s.top + LH / 2, "Q", "T", 0);
    Aus(t, dc, s.right + 8 * LH, s.top + LH / 2, " enthalten");

    // Usable area and air volume from the heated volume, as the ordinance takes them.
    const double Ve = v ? v->V_e : 0.0;
    oben = s.bottom + LH;
    Schreiben(t, dc, W("Gebäudenutzfläche"), TRect(X0, oben, R, oben + LH));
    oben += LH;
    const int x1 = static_cast<int>(R * 0.35);
    Schreiben(t, dc, W("nach Wärmeschutzverordnung"), TRect(X0, oben, x1, oben + LH));
    // The box is two lines high and starts half a line above the text line, which centres it on
    // symbol and unit. It is returned because the air volume is placed from the right edge of the
    // area's box.
    const auto flaeche = [&](int x, const char* basis, const char* index, double zahl, const char* exponent) {
        Index(t, dc, x, oben, basis, index, 1);
        const int l = static_cast<int>(x + 2.5 * LH);
        const TRect b(l, oben - LH / 2, l + 4 * LH, oben - LH / 2 + 2 * LH);
        dc.SelectObject(Stift(1));
        Rahmen(t, dc, b);
        dc.SelectObject(Fett());
        Schreiben(t, dc, Zahl("  ", zahl), b, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
        dc.SelectObject(Normal());
        Expo(t, dc, b.right + LH, oben, "m", exponent);
        return b;
    };
    // Both figures come from the heated volume alone: a V_e of 1000 m3 gives 320 m2 of usable area
    // here and 800 m3 of air volume below. The stored A_N of the variant is not read.
    const TRect an = flaeche(x1, "A", "N", 0.32 * Ve, "2");
    Schreiben(t, dc, "Anrechenbares Luftvolumen", TRect(an.right + 5 * LH, oben, an.right + 17 * LH, oben + LH));
    flaeche(an.right + 17 * LH, "V", "L", 0.8 * Ve, "3");
}

void TWaermeBedarfsAusweisWindow::BeruecksichtigteMerkmaleZeichnen(TText& t, TDC& dc)
{
    const TMasse m(t);
    TZeichenstand stand(dc);
    const TProjekt* v = Variante();
    const int LH = m.LH, X0 = m.L;
    // Leaves four lines above the block, with the introductory sentence two lines above T, which
    // keeps it clear of the boxes that end the section before.
    const int T = t.Bereich.bottom + 4 * LH, B = T + 12 * LH;
    t.Bereich = TRect(X0, T, m.Wd, B);
    dc.SelectObject(Normal());
    dc.SelectObject(Stift(1));
    Aus(t, dc, X0, T - 2 * LH, W("Bei der Ermittlung des Jahres-Heizwärmebedarfs wurden berücksichtigt:"));
    // Each column gives up two line heights at its left for the check boxes, which punkt draws
    // from 2 to 1 line heights left of the text. The right column starts that much behind the left
    // one for the same reason.
    const int l1 = X0 + 2 * LH, r1 = l1 + m.Breite(0.5), l2 = r1 + 2 * LH, r2 = m.Wd;
    const auto punkt = [&](int l, int r, int oben, int unten, const char* text, bool kreuz) {
        Schreiben(t, dc, W(text), TRect(l, oben, r, unten));
        Kaestchen(t, dc, TRect(l - 2 * LH, oben - LH / 2, l - LH, oben + LH / 2), kreuz);
    };
    // The upper items get 40 percent of the 12 lines, that is 4.8. Their text is broken by hand
    // into up to four lines, so a fifth would run into the value boxes that follow.
    const int z1 = static_cast<int>(T + 12 * LH * 0.4);
    punkt(l1, r1, T, z1,
          "geschlossener, nicht beheizter Glasvorbau mit \nEinfachverglasung / Isolier- oder Doppel - \n"
          "verglasung / Wärmeschutzverglasung 2) bei \nden Flächen",
          false);
    punkt(l2, r2, T, z1,
          "mechanisch betriebene Lüftungsanlage mit \nWärmerückgewinnung (mit oder ohne Wärme- \npumpe), "
          "Wärmerückgewinnungsgrad der \nAnlage",
          false);
    const int bo = z1 + LH;
    // The left box ends three line heights before its column does, so that it stays apart from the
    // right column and its check boxes.
    const TRect b1(l1, bo, r1 - 3 * LH, bo + 2 * LH), b2(l2, bo, r2, bo + 2 * LH);
    Rahmen(t, dc, b1);
    Aus(t, dc, b1.left, b1.top + LH / 2, "  (lfd. Nr.) : ");
    Rahmen(t, dc, b2);
    if (Sichtbar(t)) t.IndexMitSymbolAlsBasis(dc, b2.left + LH, b2.top + LH / 2, "h", "W", 1);
    // Selected again after the Greek symbol, because the place of the percent sign is measured in
    // the current font.
    dc.SelectObject(Normal());
    // The unit clear of the box's right rule.
    Aus(t, dc, b2.right - LH / 2 - dc.GetTextExtent("%").cx, b2.top + LH / 2, "%");
    const int z2 = b1.bottom + LH;
    // The one item here that the variant decides: it is crossed for Gebaeudetyp 0 together with
    // Nutzung 1. The other three are passed false and stay empty.
    const bool buero = v && v->Gebaeudetyp == 0 && v->Nutzung == 1;
    punkt(l1, r1, z2, B,
          "erhöhte Werte für die nutzbare interne Wärme \nwegen ausschließlicher Nutzung als Büro- oder "
          "\nVerwaltungsgebäude",
          buero);
    punkt(l2, r2, z2, B, "mechanisch betriebene Lüftungsanlage ohne \nWärmerückgewinnung", false);
}

void TWaermeBedarfsAusweisWindow::FussnotenZeichnen(TText& t, TDC& dc)
{
    const TMasse m(t);
    TZeichenstand stand(dc);
    // The short rule separates the notes from the text. The mark "2)" belongs to the item on
    // glazed extensions in BeruecksichtigteMerkmaleZeichnen, so the numbering has to be changed in
    // both places.
    const int T = t.Bereich.bottom + 2 * m.LH;
    t.Bereich = TRect(m.L, T, m.Wd, T + 2 * m.LH);
    dc.SelectObject(Stift(2));
    Linie(t, dc, m.L, T, m.L + 12 * m.LH, T);
    dc.SelectObject(Arial(10));
    Aus(t, dc, m.L, T + m.LH,
        W("1) Bei geschlossenen, nicht beheizten Glasvorbauten sind für die Außenbauteile im Bereich dieser "
          "Vorbauten auch die angesetzten Abminderungsfaktoren anzugeben"));
    Aus(t, dc, m.L, T + 2 * m.LH, "2) Nichtzutreffendes bitte streichen");
}

void TWaermeBedarfsAusweisWindow::UnterschriftZeichnen(TText& t, TDC& dc)
{
    const TMasse m(t);
    TZeichenstand stand(dc);
    // Counted from the bottom it inherits, the two frames start 7 lines down (2 of gap and 5 more)
    // and end 17 lines down, while the area it leaves ends at 12. Whoever places the block or
    // writes after it has to reckon with the frames.
    const int T = t.Bereich.bottom + 2 * m.LH, M = m.L + m.Breite(0.5);
    t.Bereich = TRect(m.L, T, m.Wd, T + 10 * m.LH);
    dc.SelectObject(Normal());
    dc.SelectObject(Stift(1));
    // Both boxes share T, so their title rules, two lines under the top, join into one line across
    // the page. They meet at M, where the right side of the first is the left side of the second.
    const auto box = [&](int l, int r, const char* titel) {
        const TRect b(l, T + 5 * m.LH, r, T + 15 * m.LH);
        Rahmen(t, dc, b);
        Aus(t, dc, l, b.top + m.LH / 2, W(titel));
        Linie(t, dc, l, b.top + 2 * m.LH, r, b.top + 2 * m.LH);
    };
    box(m.L, M, "  Name und Anschrift der Aufstellerin / des Aufstellers");
    box(M, m.Wd, "  Datum der Ausfertigung und Unterschrift");
}

// --- the simplified proof ---

void TWaermeBedarfsAusweisWindow::UWerteEinleitungZeichnen(TText& t, TDC& dc)
{
    const TMasse m(t);
    TZeichenstand stand(dc);
    const int B = t.Bereich.bottom;
    t.Bereich = TRect(m.L, B + 2 * m.LH, m.Wd, B + 4 * m.LH);
    dc.SelectObject(Fett());
    Schreiben(t, dc, W("I. Wärmedurchgangskoeffizienten der Außenbauteile"), t.Bereich);
    dc.SelectObject(Normal());
    // From here t.Bereich is the rectangle of the paragraph itself. Its bottom still stands at B +
    // 4 lines, above the new top, until the measuring sets it; drawing before measuring would have
    // no height to draw in.
    t.Bereich.top = B + 5 * m.LH;
    const std::string text =
        W("Für das Gebäude wurde aufgrund von § 3 Abs. 1 Satz 2 der Wärmeschutzverordnung der vereinfachte Nachweis "
          "nach Anlage 1 Ziffer 7 geführt:");
    Messen(t, dc, text, t.Bereich, DT_WORDBREAK);
    // The measured bottom is kept as the start of what follows; the right edge is widened again
    // because measuring may have drawn it in to the longest line.
    t.Bereich.right = m.Wd;
    Schreiben(t, dc, text, t.Bereich, DT_WORDBREAK);
}

void TWaermeBedarfsAusweisWindow::JahresHeizwaermebedarfVereinfachtZeichnen(TText& t, TDC& dc)
{
    const TMasse m(t);
    TZeichenstand stand(dc);
    const TProjekt* v = Variante();
    // Four lines of gap hold two texts: the sentence one line under the previous section and the
    // heading 1.5 lines above the frame.
    const int LH = m.LH, B = t.Bereich.bottom, T = B + 4 * LH;
    const int w1 = m.Breite(0.4), w2 = m.Breite(0.6), rechts = m.L + w1 + w2;
    const TRect rahmen(m.L, T, rechts, T + 16 * LH);
    t.Bereich = rahmen;
    dc.SelectObject(Stift(3));
    Rahmen(t, dc, rahmen);
    dc.SelectObject(Normal());
    Aus(t, dc, m.L, B + LH, "Die folgenden Angaben sind freigestellt:");
    dc.SelectObject(Stift(2));
    const int kopf = T + 4 * LH, x1 = m.L + w1;
    Linie(t, dc, m.L, kopf, rechts, kopf);
    Linie(t, dc, x1, T, x1, rahmen.bottom);
    Linie(t, dc, rechts, T, rechts, rahmen.bottom);
    dc.SelectObject(Arial(16, FW_BOLD));
    Schreiben(t, dc, W("II. Jahres-Heizwärmebedarf"), TRect(m.L, static_cast<int>(T - 1.5 * LH), rechts, T));
    dc.SelectObject(Normal());
    Index(t, dc, m.L + 8 * LH, T + 2 * LH, "A/V", "vorh", 0);
    Schreiben(
        t, dc,
        W("\nMaximal zulässiger Jahres-Heizwärmebedarf \nentsprechend Anlage 1 Tabelle 1 der Wärmeschutzverordnung"),
        TRect(x1, T, rechts, kopf), DT_CENTER);

    // Left: A, V and A/V; the values land on their page drawn or not.
    const double A = v ? Huellflaeche(*v) : 0.0, V = v ? v->V_e : 0.0;
    // Zero stands for "no A/V" here, unlike the optional of the normal procedure. The test keeps a
    // missing volume from being divided by, and an envelope area of 0 ends in the same zero and is
    // treated alike.
    const double av = V > 0.0 ? A / V : 0.0;
    const int c = m.L, t0 = kopf, f = static_cast<int>(w1 * 0.5);
    // Two passes over the same rectangle: first the lead with its underscores, then the unit with
    // its exponent, passed with an empty lead so that the line is not written twice. f, half of
    // the column, sets the place of the unit.
    const auto fuellzeile = [&](int x, int y, const char* lead, const char* exponent, const char* trail) {
        dc.SelectObject(Normal());
        MitFuelllinien(t, dc, lead, TRect(x, y, x + f, y + LH), 0);
        t.LocalRectZeile1(dc, TRect(x, y, x + f, y + LH), f, "", "m", exponent, trail);
    };
    const auto wert = [&](const std::string& text, const TRect& r, unsigned format) {
        dc.SelectObject(Fett());
        SchreibenImmer(t, dc, text, r, DT_SINGLELINE | DT_VCENTER | format);
        dc.SelectObject(Normal());
    };
    Schreiben(t, dc, W("( Wärmeübertr. Umfassungsfläche"), TRect(c + LH, t0 + LH, c + LH + w1, t0 + 2 * LH));
    fuellzeile(c + LH, t0 + 3 * LH, "A = __________________ ", "2", "");
    wert(Zahl("  ", A), TRect(c + 3 * LH, t0 + 3 * LH, c + 8 * LH, t0 + 4 * LH), DT_CENTER);
    Schreiben(t, dc, "Beheiztes Bauwerksvolumen", TRect(c + LH, t0 + 5 * LH, c + LH + w1, t0 + 6 * LH));
    fuellzeile(c + LH, t0 + 7 * LH, "V = __________________ ", "3", ")");
    wert(Zahl("  ", V), TRect(c + 3 * LH, t0 + 7 * LH, c + 8 * LH, t0 + 8 * LH), DT_CENTER);
    // Placed from the bottom of the frame and not from the head, so the ratio keeps to the last
    // lines of the column if the height of the frame changes.
    const int yav = rahmen.bottom - 2 * LH;
    fuellzeile(c + static_cast<int>(w1 * 0.2), yav, "A/V = ________________ ", "-1", "");
    wert(av > 0.0 ? Zahl("  ", av) : std::string("    **** "), TRect(c + 5 * LH, yav, c + 10 * LH, yav + LH),
         DT_CENTER);

    // Right: the maxima of the ordinance at this A/V.
    const int cr = x1;
    const char* fuell = "= ________________ kWh/(";
    const auto bedarf = [&](int y, const char* basis, const char* index, const char* exponent,
                            const THoechstwerttabelle& tabelle) {
        // The normal font is selected first because both the symbol's end and the width of the
        // fill line are measured in it, and the previous call ended its own number in another font
        // for a while.
        dc.SelectObject(Normal());
        // The fill line starts behind the symbol and its index.
        const int x = std::max(cr + 10 * LH, IndexMitReturn(t, dc, cr + 8 * LH, y, basis, index, 0) - LH / 2);
        const int w = dc.GetTextExtent(fuell).cx;
        MitFuelllinien(t, dc, fuell, TRect(x, y, x + w, y + LH), 0);
        t.LocalRectZeile2(dc, TRect(x, y, x + w, y + LH), "", "m", exponent, "a)");
        // No A/V: asterisks; else the maximum, or the table's absence.
        std::string text = "          ***   ";
        // A table is asked only with a positive volume and a positive ratio. Inside, the empty
        // table is caught before Hoechstwert is dereferenced, as in Hoechstwerttext.
        if (V > 0.0 && av > 0.0)
            text = tabelle.Stellen.empty() ? std::string("  ") + NichtBerechnet : Zahl("  ", *Hoechstwert(tabelle, av));
        wert(text, TRect(x, y, x + 5 * LH, y + LH), DT_RIGHT);
    };
    bedarf(t0 + 2 * LH, "Q'", "Hzul", "3", HeizwaermeJeVolumen());
    dc.SelectObject(Fett());
    Schreiben(t, dc, "oder", TRect(cr, t0 + 5 * LH, cr + w2, t0 + 6 * LH), DT_CENTER);
    bedarf(t0 + 8 * LH, "Q''", "Hzul", "2", HeizwaermeJeNutzflaeche());
    // Needs the same condition on volume and ratio as the two lines above it, so that the note
    // does not appear next to asterisks, which already say that no maximum was looked up.
    HoechstwertHinweis(t, dc, TRect(cr, t0 + 10 * LH, rechts, t0 + 11 * LH),
                       V > 0.0 && av > 0.0 && (HeizwaermeJeVolumen().Stellen.empty() || HeizwaermeJeNutzflaeche().Stellen.empty()));
    t.Bereich = rahmen;
}

void TWaermeBedarfsAusweisWindow::HinweisVereinfachtZeichnen(TText& t, TDC& dc)
{
    const TMasse m(t);
    TZeichenstand stand(dc);
    const int B = t.Bereich.bottom, LH = m.LH;
    const TRect rahmen(m.L, B + 4 * LH, m.Wd, B + 18 * LH);
    t.Bereich = rahmen;
    dc.SelectObject(Stift(2));
    Rahmen(t, dc, rahmen);
    const TRect innen(m.L + LH / 2, rahmen.top, m.Wd - LH / 2, rahmen.bottom);
    dc.SelectObject(Fett());
    Schreiben(t, dc, " \n Hinweis zu vorstehend angegebenen Werten:", innen);
    dc.SelectObject(Normal());
    // Heading and paragraph share the rectangle innen. The line breaks at the start of this text
    // carry it below the bold heading, so they must stay if the wording is changed.
    Absatz(
        t, dc,
        W(" \n\n\n Die vorstehenden Werte des Jahres-Heizwärmebedarfs geben vorrangig Anhaltspunkte für die "
          "vergleichende Beurteilung der energetischen Qualität von Gebäuden. Diese Werte werden unter einheitlichen "
          "Randbedingungen ermittelt, die durch die Wärmeschutzverordnung vorgegeben sind (z.B. meteorologische "
          "Daten, bestimmte Annahmen über nutzbare interne Wärmegewinne und den Luftwechsel). Insoweit, wegen des "
          "nicht einbezogenen Wirkungsgrades der Heizungsanlage und wegen der im Einzelfall unterschiedlichen "
          "Nutzergewohnheiten kann der tatsächliche Heizenergieverbrauch aus dem Jahres-Heizwärmebedarf nur "
          "bedingt abgeleitet werden \n Die vorstehenden Werte des Jahres-Heizwärmebedarfs können darüberhinaus "
          "nur dann zutreffen, wenn die Dichtheitsanforderungen und die übrigen Anforderungen der "
          "Wärmeschutzverordnung erfüllt werden."),
        innen);
}

// --- low indoor temperatures ---

void TWaermeBedarfsAusweisWindow::TransmissionswaermebedarfZeichnen(TText& t, TDC& dc)
{
    const TMasse m(t);
    TZeichenstand stand(dc);
    const TProjekt* v = Variante();
    // Three lines of gap, with the heading two lines above T and thus one line under the building
    // designation.
    const int LH = m.LH, R = m.L + static_cast<int>(m.D), T = t.Bereich.bottom + 3 * LH;
    const int half = static_cast<int>(m.D * 0.5);
    t.Bereich = TRect(m.L, T, R, T + 6 * LH);
    dc.SelectObject(Fett());
    Aus(t, dc, m.L, T - 2 * LH, W("I. Jahres-Transmissionwärmebedarf"));
    // Box k starts half a line above its row and is two lines high, so each one begins where the
    // one above ends. With a line height of 10 the third ends 55 below T, just inside the 60 of
    // the area, where the comparison box starts.
    const auto box = [&](int k) {
        const int oben = T + 2 * k * LH - LH / 2;
        return TRect(m.L + half, oben, m.Wd, oben + 2 * LH);
    };
    for (int k = 0; k < 3; ++k) Rahmen(t, dc, box(k));
    dc.SelectObject(Normal());
    const char* labels[3] = {"Wärmeübertragende Umfassungsfläche", "Beheiztes Bauwerksvolumen",
                             "Jahres-Transmissionswärmebedarf (insgesamt)"};
    for (int k = 0; k < 3; ++k)
        Schreiben(t, dc, W(labels[k]), TRect(m.L, T + 2 * k * LH, m.L + half, T + 2 * k * LH + 2 * LH));
    const int bl = box(0).left;
    const auto wert = [&](const std::string& text, const TRect& r, unsigned format) {
        dc.SelectObject(Fett());
        SchreibenImmer(t, dc, text, r, DT_SINGLELINE | DT_VCENTER | format);
        dc.SelectObject(Normal());
    };
    const std::string vor16(16, ' '), vor17(17, ' ');
    for (int k = 0; k < 2; ++k) {
        // Symbol, blanks and unit are printed over the width of F, and the number is then set into
        // the same rectangle. Its 16 leading blanks keep the centred number to the right of "A ="
        // and "V =".
        const TRect F(bl + LH, T + 2 * k * LH, bl + 11 * LH, T + 2 * k * LH + LH);
        t.LocalRectZeile1(dc, F, 10 * LH, k == 0 ? "A   =                   " : "V   =                   ", "m",
                          k == 0 ? "2" : "3", "");
        // Row 0 is the envelope area and row 1 the heated volume, the order of the labels above.
        // Without a variant both print as zero.
        const double zahl = v ? (k == 0 ? Huellflaeche(*v) : v->V_e) : 0.0;
        wert(Zahl(vor16.c_str(), zahl), F, DT_CENTER);
    }
    Index(t, dc, bl + LH, T + 4 * LH, "Q", "T", 0);
    const TRect G(bl + 2 * LH, T + 4 * LH, m.Wd, T + 5 * LH);
    MitFuelllinien(t, dc, " =" + std::string(41, ' ') + "kWh/a ", G, 0);
    // The balance holds no transmission heat demand at low indoor temperatures: the fill line, not 0.00.
    const std::optional<double> qT = v ? TransmissionswaermebedarfNiedrig(*v) : std::nullopt;
    // Tests whether there is a value, not whether it is zero: a computed heat demand of 0 is
    // printed as a number, and a missing one gets the fill line.
    if (qT) wert(Zahl(vor17.c_str(), *qT), G, 0);
    else MitFuelllinien(t, dc, vor17 + "_____________", G, DT_SINGLELINE | DT_VCENTER, true); // ends before the unit
}

void TWaermeBedarfsAusweisWindow::TransmissionswaermebedarfVergleichZeichnen(TText& t, TDC& dc)
{
    const TMasse m(t);
    TZeichenstand stand(dc);
    const TProjekt* v = Variante();
    // Starts directly at the bottom of the area before it, with no gap, so this box must be drawn
    // straight after the section on the transmission heat demand.
    const int LH = m.LH, R = m.L + static_cast<int>(m.D), T = t.Bereich.bottom;
    t.Bereich = TRect(m.L, T, R, T + 6 * LH);
    // Shares of 0.2, 0.4 and 0.4: the ratio, the permitted and the calculated demand. The upper
    // three lines of the two demand columns hold the headings, the lower three the values.
    const int x1 = m.L + m.Breite(0.2), x2 = x1 + m.Breite(0.4), x3 = x2 + m.Breite(0.4);
    dc.SelectObject(Stift(2));
    Rahmen(t, dc, t.Bereich);
    LinieImmer(dc, x1, T, x1, T + 6 * LH);
    LinieImmer(dc, x2, T, x2, T + 6 * LH);
    LinieImmer(dc, x1, T + 3 * LH, x2, T + 3 * LH);
    LinieImmer(dc, x2, T + 3 * LH, x3, T + 3 * LH);
    dc.SelectObject(Normal());
    Schreiben(t, dc, "\n A/V", TRect(m.L, T, x1, T + 6 * LH), DT_CENTER);
    const TRect F(m.L + 2 * LH, T + 4 * LH, m.L + 7 * LH, T + 5 * LH);
    MitFuelllinien(t, dc, " ___________", F, 0);
    const std::optional<double> av = v ? AV(*v) : std::nullopt;
    const auto wert = [&](const std::string& text, const TRect& r) {
        // An empty text returns before anything is drawn, so the fill line already on the page
        // remains as the open field.
        if (text.empty()) return;
        dc.SelectObject(Fett());
        SchreibenImmer(t, dc, text, r, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
        dc.SelectObject(Normal());
    };
    if (av) wert(Zahl("   ", *av), F);
    Expo(t, dc, m.L + 7 * LH, T + 4 * LH, "m", "-1");

    const char* fuell = "= ________________ kWh/(";
    const auto spalte = [&](int x, const char* oben, const char* index, const std::string& zahl) {
        dc.SelectObject(Fett());
        Schreiben(t, dc, W(oben), TRect(x, T + LH / 2, x + m.Breite(0.4), T + LH / 2 + LH), DT_CENTER);
        dc.SelectObject(Normal());
        Schreiben(t, dc, W("Jahres-Transmissionswärmebedarf"),
                  TRect(x, T + LH / 2 + LH, x + m.Breite(0.4), T + LH / 2 + 2 * LH), DT_CENTER);
        // The same rule as in the simplified proof: the fill line begins 3 line heights into the
        // column, or further right if the symbol with its index needs more. "Tzul" is longer than
        // "T", so the two columns may start at different distances.
        const int xf = std::max(x + 3 * LH, IndexMitReturn(t, dc, x + LH, T + 4 * LH, "Q'", index, 0) - LH / 2);
        const int w = dc.GetTextExtent(fuell).cx;
        const TRect G(xf, T + 4 * LH, xf + w, T + 5 * LH);
        MitFuelllinien(t, dc, fuell, G, 0);
        t.LocalRectZeile2(dc, G, "", "m", "3", "a)");
        wert(zahl, G);
    };
    spalte(x1, "Maximal zulässiger", "Tzul", Hoechstwerttext(TransmissionJeVolumen(), av, "   "));
    // The note on a line of its own under the box, clear of the index of Q'_Tzul.
    if (av && TransmissionJeVolumen().Stellen.empty()) {
        // Put below the frame, so the area must grow by the line it takes; otherwise the notes
        // that follow would keep one line less distance from it. Without the note the bottom stays
        // at 6 lines.
        HoechstwertHinweis(t, dc, TRect(x1, T + 6 * LH, x2, T + 7 * LH), true);
        t.Bereich.bottom = T + 7 * LH;
    }
    // Q_T / V where the balance holds Q_T at the low indoor temperature and V is positive.
    const std::optional<double> qT = v ? TransmissionswaermebedarfNiedrig(*v) : std::nullopt;
    // qT holds a value only if there is a variant, so testing it first also guards the access to
    // v->V_e. A demand of 12000 kWh/a in 600 m3 gives 20; a volume of 0 leaves the field open
    // instead of dividing by it.
    spalte(x2, "Berechneter", "T", qT && v->V_e > 0.0 ? Zahl("   ", *qT / v->V_e) : std::string());
}

void TWaermeBedarfsAusweisWindow::HinweiseNiedrigZeichnen(TText& t, TDC& dc)
{
    const TMasse m(t);
    TZeichenstand stand(dc);
    // The block has 12 lines: the heading on the first, the paragraph from the third and the
    // heading of section II on the last.
    const int LH = m.LH, R = m.L + static_cast<int>(m.D), T = t.Bereich.bottom + 2 * LH;
    t.Bereich = TRect(m.L, T, R, T + 12 * LH);
    dc.SelectObject(Fett());
    Schreiben(t, dc, W("Hinweise zu den Grundlagen dieses Wärmebedarfsausweises:"), TRect(m.L, T, R, T + LH));
    dc.SelectObject(Normal());
    Absatz(
        t, dc,
        W("Die vorstehenden Werte des Jahres-Transmissionswärmebedarfs geben vorrangig Anhaltspunkte für die "
          "vergleichende Beurteilung der energetischen Qualität von Gebäuden. Diese Werte werden unter einheitlichen "
          "Randbedingungen ermittelt, die durch die Wärmeschutzverordnung vorgegeben sind (z.B. meteorologische "
          "Daten). Insoweit, wegen nicht einbezogener weiterer energetischer Einflußgrößen und wegen der im "
          "Einzelfall unterschiedlichen Nutzergewohnheiten kann der tatsächliche Heizenergieverbrauch aus dem "
          "Jahres-Transmissionswärmebedarf nur bedingt abgeleitet werden. \n\n Die vorstehenden Werte des "
          "Jahres-Transmissionswärmebedarfs treffen darüberhinaus nur zu, wenn die Dichtheitsanforderungen und die "
          "übrigen Anforderungen der Wärmeschutzverordnung erfüllt werden."),
        TRect(m.L, T + 2 * LH, R, T + 12 * LH));
    dc.SelectObject(Fett());
    // Set at a fixed line and not after the measured paragraph, which has the nine lines from T +
    // 2 to T + 11 to itself. A longer wording or a larger font would run into this heading.
    Aus(t, dc, m.L, T + 11 * LH, "II. Weitere energiebezogene Merkmale");
}
