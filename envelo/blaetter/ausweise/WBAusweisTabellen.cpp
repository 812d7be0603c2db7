// The tables of the heat-demand certificate: the area table of the normal procedure, the
// U-value table of the simplified proof and the area table of low indoor temperatures. Each
// lists the variant's placed components and windows by group, breaks pages by row counts
// (one pager for all three) and repeats its head on every page it runs onto.

#include "blaetter/ausweise/TWaermeBedarfsAusweisWindow.h"
#include "blaetter/ausweise/WBAusweisWerte.h"
#include "blaetter/ausweise/WBAusweisZeichnen.h"

#include "model/TPBauteil.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "model/TRFenster.h"

#include "core/Zahltext.h"
#include "toolbelt/QVRSprintf.h"

#include <algorithm>
#include <cstring>

using namespace wbausweis;

namespace {

// Win32 honours DT_VCENTER only together with DT_SINGLELINE, so the two flags stay paired in both
// sets. The multi-line heads and labels below must not use these sets, because a single-line draw
// does not break at line feeds.
constexpr unsigned EinzeiligRechts = DT_SINGLELINE | DT_VCENTER | DT_RIGHT;
constexpr unsigned EinzeiligLinks = DT_SINGLELINE | DT_VCENTER;

// What a label keeps to the rule on its right [logical units]: a third of a line.
int Zellrand(const TMasse& m) { return m.LH / 3; }

// strnlen stops at the size of the array, so a name that fills it without a terminating zero is
// not read beyond its end. The two leading blanks are the left margin of the cell.
std::string Name(const char* n, size_t groesse) { return "  " + std::string(n, strnlen(n, groesse)); }
// The two blanks are the argument of the format's second conversion and become the right margin of
// a figure. Each format passed here therefore needs one floating-point conversion followed by %s,
// as in "%3.2lf%s".
std::string Wert(const char* format, double x) { return QVR_format(format, x, "  "); }

// The largest Arial from 14 down to 10 units in which the name, its trailing blank included,
// and the symbol behind it together are no wider than breite, selected; 10 when none is.
void NameMitSymbolFuer(TDC& dc, const std::string& name, int symbol, int breite)
{
    // The extent depends on the font selected, so each size is selected before it is measured.
    // Callers rely on the font left behind: they measure and write the name with it straight
    // afterwards.
    for (int h = 14; h >= 10; --h) {
        dc.SelectObject(Arial(h));
        if (dc.GetTextExtent(name.c_str()).cx + symbol <= breite) return;
    }
}

// Column widths of a table from the shares of the printable width; entry 0 unused.
template <size_t N> struct TSpalten
{
    // Each column starts where the one before it ends, so neighbours share an edge without gaps.
    // Widths of 400, 200, 200 and 200 from a left edge of 100 give Links 100, 500, 700 and 900 and
    // Rechts 1100. Entry c of the shares goes to column c + 1, since columns count from 1 like the
    // cells.
    TSpalten(const TMasse& m, const double (&anteile)[N])
    {
        int x = m.L;
        for (size_t c = 0; c < N; ++c) {
            Breite[c + 1] = m.Breite(anteile[c]);
            Links[c + 1] = x;
            x += Breite[c + 1];
        }
        Rechts = x;
    }
    int Breite[N + 1] = {};
    int Links[N + 1] = {};
    int Rechts = 0; // the table's right edge
    // Right edge of column c, equal to Links[c + 1] for all but the last column and to Rechts for
    // the last.
    int R(size_t c) const { return Links[c] + Breite[c]; }
};

// The shares of each table add up to 1, so a change to one column has to be made good in another.
// The seven columns here are running number, label of the group, name, area, U-value, g-value and
// temperature factor.
constexpr double FlaechenAnteile[7] = {0.05, 0.35, 0.20, 0.10, 0.10, 0.10, 0.10};
constexpr double UWertAnteile[4] = {0.45, 0.25, 0.15, 0.15};
constexpr double NiedrigAnteile[4] = {0.4, 0.2, 0.2, 0.2};

// The cells of a part: rows 1 to n and cells 1 to `spalten`, laid out from row 0 and cell 0
// at (links, oben); every other cell of the grid empty at that point.
template <size_t N> void GitterLegen(TText& t, const TSpalten<N>& s, int links, int oben, int zeilen, int hoehe)
{
    // Collapsing every cell first gives the loop below its starting edges: Zellen[r][0].right is
    // links and Zellen[0][c].bottom is oben. It also wipes the previous part, whose rows must be
    // written by then.
    for (auto& zeile : t.Zellen)
        for (auto& z : zeile) z = TRect(links, oben, links, oben);
    // Rows beyond 399 are not laid out and keep the empty rectangle, which keeps r inside the
    // grid.
    for (int r = 1; r <= zeilen && r < 400; ++r)
        for (size_t c = 1; c <= N; ++c) {
            // Position comes from the left and upper neighbours, so rows and columns must be
            // walked in ascending order. With links 100, oben 500, height 40 and widths 50 and
            // 350, cell [2][2] runs from 150 to 500 across and from 540 to 580 down.
            TRect& z = t.Zellen[r][c];
            z.left = t.Zellen[r][c - 1].right;
            z.top = t.Zellen[r - 1][c].bottom;
            z.right = z.left + s.Breite[c];
            z.bottom = z.top + hoehe;
        }
}

// The group labels of the area tables; groups 10 to 14 are the window groups.
// A fixed figure of the form, written as "0.80" in the code, in the sheets' number form with
// its decimals.
std::string Festzahl(const char* text)
{
    // The digits behind the point set the precision: "0.80" gives 2 and is printed with two
    // decimals, "1.0" gives 1, a text without a point 0. The cast matters because the * in the
    // format takes an int.
    const char* punkt = std::strchr(text, '.');
    const int stellen = punkt ? static_cast<int>(std::strlen(punkt + 1)) : 0;
    return QVR_format("%.*lf", stellen, zahltext::Zahl(text).value_or(0.0));
}

// The fixed texts of one group as both area tables print them. Index is the subscript behind the
// "A" of the label, and Richtung is set for window groups alone.
struct TGruppentext
{
    const char* Index;
    const char* Text;
    const char* Faktor; // printed once per part; nullptr when each row has its own
    const char* Richtung;
};
// Code of window group k is 10 + k, while the building parts use 0 to 4. The gap lets the drawing
// methods tell the two kinds apart with plain range tests.
constexpr int FensterCode = 10;

// The flag niedrig selects the table of low indoor temperatures. It changes the decimals of the
// factors, the indent of second lines and, for group 2 and the windows, whether the factor is
// printed per part or per row. The grid and row methods of each table must agree with that choice.
TGruppentext Flaechengruppe(int g, bool niedrig)
{
    switch (g) {
    case 0: return {"W", ": Außenwände", nullptr, nullptr};
    case 1:
        return {"D", niedrig ? ": Dach - und \n    Dachdeckenflächen" : ": Dach - und \n   Dachdeckenflächen",
                niedrig ? "0.8" : "0.80", nullptr};
    case 2:
        // In the low-temperature table this group carries a factor in each row, hence the nullptr
        // there. In the normal table one 0.50 stands for the whole part.
        return {"G",
                niedrig ? ": unterer Gebäudeabschluß \n    einschließlich erdberührter Flächen"
                        : ": unterer Gebäudeabschluß \n   einschließlich erdberührter Flächen",
                niedrig ? nullptr : "0.50", nullptr};
    case 3:
        return {"DL",
                niedrig ? ": Decken nach unten \n    gegen Außenluft" : ": Decken nach unten \n   gegen Außenluft",
                niedrig ? "1.0" : "1.00", nullptr};
    case 4:
        return {"AB",
                niedrig ? ": abgr. Flächen zu Gebäudeteilen \n    mit niedriger Innentemperatur"
                        : ": abgr. Flächen zu Gebäudeteilen \n   mit niedriger Innentemperatur",
                niedrig ? "0.5" : "0.50", nullptr};
    default: break;
    }
    static const char* richtung[5] = {"Nord  ", "Süd  ", "West  ", "Ost  ", ""};
    // Code 12 gives k = 2 and so "West". The clamp keeps an unexpected code inside the five
    // entries of the array.
    const int k = std::clamp(g - FensterCode, 0, 4);
    const char* text = k == FensterSonstige ? ": Fenster \n    sonstige Ausrichtung"
                       : k == 0 && !niedrig ? ": Fenster \n   Fenstertüren und Außentüren"
                                            : ": Fenster \n    Fenstertüren und Außentüren";
    return {"F", text, niedrig ? "1.0" : nullptr, richtung[k]};
}

} // namespace

// --- normal indoor temperatures ---

void TWaermeBedarfsAusweisWindow::FlaechentabelleZeichnen(TText& t, TDC& dc)
{
    // The running number is shared by parts and windows and goes on over groups and pages, so it
    // is reset here, once per table, and not in the head, which is drawn again on every page.
    t.Laufnummern[0] = 0;
    t.Schalter[0] = 0;
    std::fill(std::begin(t.Nummernliste), std::end(t.Nummernliste), 0);
    const TProjekt* v = Variante();
    if (!v) return;
    const TGruppen g = GruppenBilden(*v, TTabelle::Flaechen);
    // The head has to come first: it leaves t.Bereich at its own rectangle, and the grid of the
    // first part hangs on to Bereich.bottom.
    FlaechentabelleKopfZeichnen(t, dc);
    // One pager serves both loops below, so the rows of earlier groups count against the page on
    // which the next group begins.
    TSeitenteiler teiler(30, 30);
    // Draws one group in as many parts as the pager cuts it into. List indices run on from 0 while
    // cell rows restart at 1 in each part: 40 rows cut into 25 and 15 give the second part erste =
    // 25, and its rows 1 to 15 show entries 25 to 39.
    const auto gruppe = [&](int code, int n, const auto& zeile) {
        int erste = 0;
        for (const TTeil& teil : teiler.Gruppe(n, 30)) {
            if (teil.Umbruch) {
                t.Seitenumbruch(dc);
                FlaechentabelleKopfZeichnen(t, dc);
            }
            // The order is fixed. The grid fills t.Zellen for this part, and the label and the
            // rows read their places from it. The next part overwrites the cells.
            FlaechentabelleRasterZeichnen(t, dc, teil.Anzahl, code);
            TeilflaecheZeichnen(t, dc, teil.Anzahl, code);
            for (int r = 1; r <= teil.Anzahl; ++r) zeile(erste + r - 1, r);
            erste += teil.Anzahl;
        }
    };
    for (int k = 0; k < 5; ++k) {
        const auto& liste = g.Bauteile[k];
        gruppe(k, static_cast<int>(liste.size()), [&](int i, int r) { BauteilzeileZeichnen(t, dc, *liste[i], r); });
    }
    // Windows follow all the building parts, and their code is moved up by FensterCode so that
    // label and grid treat them as windows.
    for (int k = 0; k < 5; ++k) {
        const auto& liste = g.Fenster[k];
        gruppe(FensterCode + k, static_cast<int>(liste.size()),
               [&](int i, int r) { FensterzeileZeichnen(t, dc, *liste[i], r); });
    }
}

// Draws the head two lines below whatever came last and makes it the new t.Bereich, so the rows
// join its lower edge. With a line of 20 and Bereich.bottom at 300, the head runs from 340 to 540.
void TWaermeBedarfsAusweisWindow::FlaechentabelleKopfZeichnen(TText& t, TDC& dc)
{
    const TMasse m(t);
    const TSpalten s(m, FlaechenAnteile);
    TZeichenstand stand(dc);
    const int LH = m.LH, T = t.Bereich.bottom + 2 * LH, B = T + 10 * LH;
    t.Bereich = TRect(m.L, T, m.Wd, B);
    dc.SelectObject(Stift(2));
    Linie(t, dc, m.L, T, m.L, B);
    // Each column draws its top, right and bottom rule. Together with the left edge above, this
    // closes the frame without drawing an inner rule twice.
    for (size_t c = 1; c <= 7; ++c) {
        Linie(t, dc, s.Links[c], T, s.R(c), T);
        Linie(t, dc, s.R(c), T, s.R(c), B);
        Linie(t, dc, s.Links[c], B, s.R(c), B);
    }
    dc.SelectObject(Normal());
    // The texts use the full column from the head's top, and their leading line feeds push the
    // words down to the wanted line.
    const auto spalte = [&](size_t c, int unten) { return TRect(s.Links[c], T, s.R(c), unten); };
    Schreiben(t, dc, "\n\n\n\n Lfd. \n Nr.", spalte(1, B), DT_CENTER);
    Schreiben(t, dc, W("\n\n\n\n Teilfläche"), spalte(2, B), DT_CENTER);
    Schreiben(t, dc, W("\n\n Benennung/ \n Orientierung \n der Teilflächen"), spalte(3, B), DT_CENTER);
    // A word and its symbol centred in the column, clear of its rules.
    const auto symbol = [&](size_t c, int y, const char* text, const char* basis) {
        const std::string w = W(text);
        const int b = dc.GetTextExtent(w.c_str()).cx;
        // Word and symbol are centred as one block: in a column of 100, a word of 50 and a symbol
        // of 20 start 15 from the left rule. Where they are wider than the column, the block
        // starts at the left rule instead of reaching into the neighbouring column.
        const int x = s.Links[c] + std::max(0, (s.Breite[c] - b - IndexBreite(dc, basis, "i")) / 2);
        Aus(t, dc, x, y, w);
        if (Sichtbar(t)) t.Index(dc, x + b, y, basis, "i", 0);
        dc.SelectObject(Normal());
    };
    symbol(4, T + 4 * LH, "Fläche ", "A");
    const int k = dc.GetTextExtent("[").cx;
    t.LocalRectZeile2(dc, TRect(s.Links[4] + LH, T + 8 * LH, s.Links[4] + LH + 2 * k, T + 9 * LH), "[", "  m", "2",
                      "]");
    // The long word is broken by hand. Two empty and three written lines fill the rectangle down
    // to T + 5 * LH, and the last syllables with the symbol follow exactly there. The g-value
    // column is built in the same way.
    Schreiben(t, dc, W("\n\n Wärme- \n durch- \n gangsko- \n"), spalte(5, T + 5 * LH), DT_CENTER);
    symbol(5, T + 5 * LH, "effizient ", "k");
    // The box for the unit comes from the measured width of its first piece plus a tenth, so it
    // follows the font that is selected at this moment.
    const int w = static_cast<int>(1.1 * dc.GetTextExtent("[W/(").cx);
    t.LocalRectZeile2(dc, TRect(s.Links[5] + LH / 2, T + 8 * LH, s.Links[5] + LH / 2 + w, T + 9 * LH), "[W/(", "m", "2",
                      "K)]");
    Schreiben(t, dc, "\n\n Gesamt- \n energie- \n durchlass- \n", spalte(6, T + 5 * LH), DT_CENTER);
    symbol(6, T + 5 * LH, "grad ", "g");
    Schreiben(t, dc, "[-]", TRect(s.Links[6], T + 8 * LH, s.R(6), T + 9 * LH), DT_CENTER);
    Schreiben(t, dc,
              W("\n Faktor zur \n Berück- \n sichtigung \n bauteil- \n spezif. \n Tempera- \n turdiffe- \n renzen 1)"),
              spalte(7, B), DT_CENTER);
}

// Lays out and rules n rows of two lines each, directly below t.Bereich, then moves t.Bereich to
// them. Must run before the label and rows of the part. With n = 0 the part has no height and the
// next one starts at the same place.
void TWaermeBedarfsAusweisWindow::FlaechentabelleRasterZeichnen(TText& t, TDC& dc, int n, int gruppe)
{
    const TMasse m(t);
    const TSpalten s(m, FlaechenAnteile);
    TZeichenstand stand(dc);
    const int oben = t.Bereich.bottom;
    GitterLegen(t, s, m.L, oben, n, 2 * m.LH);
    // Columns whose cells read as one tall cell get no rules between rows. Column 2 holds the
    // label of the whole part, column 6 stays empty for building parts because they have no
    // g-value, and column 7 holds a single factor for groups 1 to 4. Window rows fill all columns
    // but the second.
    const auto verbunden = [&](size_t c) {
        if (c == 2) return true;
        if (gruppe == 0) return c == 6;
        if (gruppe >= 1 && gruppe <= 4) return c == 6 || c == 7;
        return false;
    };
    for (int r = 1; r <= n; ++r)
        for (size_t c = 1; c <= 7; ++c) {
            const TRect& z = t.Zellen[r][c];
            // Selected anew for every cell, because the row rule further down leaves the other pen
            // in the device context.
            dc.SelectObject(Stift(2));
            Linie(t, dc, z.right, z.top, z.right, z.bottom);
            if (verbunden(c)) continue;
            dc.SelectObject(Stift(1));
            Linie(t, dc, z.left, z.bottom, z.right, z.bottom);
        }
    const int unten = oben + 2 * m.LH * n;
    t.Bereich = TRect(m.L, oben, s.Rechts, unten);
    dc.SelectObject(Stift(2));
    Linie(t, dc, m.L, oben, m.L, unten);
    Linie(t, dc, m.L, unten, s.Rechts, unten);
}

// Writes the label once for the part, about half way down, over the unruled cells of column 2.
// Four rows put it at row 3; with a line of 20 that row starts 80 below the part's top and the
// label, moved up half a line, at 70.
void TWaermeBedarfsAusweisWindow::TeilflaecheZeichnen(TText& t, TDC& dc, int n, int gruppe)
{
    if (n < 1) return;
    const TMasse m(t);
    TZeichenstand stand(dc);
    const TGruppentext g = Flaechengruppe(gruppe, false);
    TRect r = t.Zellen[n == 1 ? 1 : n / 2 + 1][2];
    // A single row is left where it is, since half a line up would carry its label across the
    // part's top rule.
    if (n > 1) {
        r.top -= m.LH / 2;
        r.bottom -= m.LH / 2;
    }
    dc.SelectObject(Normal());
    Index(t, dc, r.left + m.LH, r.top, "A", g.Index, 0);
    // The label keeps its margin to the cell's right rule, in a smaller size where it must.
    const TRect label(r.left + 3 * m.LH, r.top, r.right - Zellrand(m), r.top + (gruppe == 0 ? 1 : 2) * m.LH);
    SchriftFuer(dc, W(g.Text), label.Width());
    Schreiben(t, dc, W(g.Text), label);
    // These are the groups for which Flaechengruppe gives a factor in this table. Outer walls have
    // one per row, written by BauteilzeileZeichnen, and windows get theirs from
    // FensterzeileZeichnen.
    if (gruppe >= 1 && gruppe <= 4) {
        // The part's factor in the rows' font, on the column's right edge as the rows' figures.
        const TRect& c7 = t.Zellen[1][7];
        // The label may have been written in a smaller font, so the normal one is selected again
        // to match the figures of the rows.
        dc.SelectObject(Normal());
        Schreiben(t, dc, Festzahl(g.Faktor) + "  ", TRect(c7.left, r.top + m.LH / 2, c7.right, r.bottom), DT_RIGHT);
    }
    if (gruppe >= FensterCode) {
        // On the first line of the part, beside ": Fenster", clear of the label's second line
        // and a quarter line under the part's top rule.
        const TRect& z = t.Zellen[1][2];
        dc.SelectObject(Fett());
        Schreiben(t, dc, W(g.Richtung), TRect(z.left, z.top + m.LH / 4, z.right, z.top + m.LH + m.LH / 4), EinzeiligRechts);
    }
}

// Fills row r of the grid laid last; r counts from 1 within the part, not within the group. Column
// 6 is left empty, and column 2 belongs to TeilflaecheZeichnen.
void TWaermeBedarfsAusweisWindow::BauteilzeileZeichnen(TText& t, TDC& dc, TPBauteil& p, int r)
{
    TZeichenstand stand(dc);
    dc.SelectObject(Normal());
    // Counted before it is printed, so the first row shows 1 and the first window carries on after
    // the last building part.
    ++t.Laufnummern[0];
    const auto zelle = [&](int c) { return t.Zellen[r][c]; };
    Schreiben(t, dc, zahltext::Format("%u%s", static_cast<unsigned>(t.Laufnummern[0]), "  "), zelle(1), EinzeiligRechts);
    // sizeof gives the length of the character array itself. With a pointer in its place it would
    // give the size of the pointer and cut names short.
    Schreiben(t, dc, Name(p.Name, sizeof p.Name), zelle(3), EinzeiligLinks);
    Schreiben(t, dc, Wert("%3.2lf%s", p.NettoFlaeche), zelle(4), EinzeiligRechts);
    // A part without a linked RBauteil still gets its row, with a U-value of 0.00.
    Schreiben(t, dc, Wert("%3.2lf%s", p.RBauteil ? p.RBauteil->k_Wert : 0.0), zelle(5), EinzeiligRechts);
    // Outer walls alone have a factor of their own. For groups 1 to 4 the column already shows the
    // factor of the part, which a figure here would overprint.
    if (Bauteilgruppe(p, TTabelle::Flaechen) == 0)
        Schreiben(t, dc, Wert("%2.2lf%s", p.PBZusatz2), zelle(7), EinzeiligRechts);
}

void TWaermeBedarfsAusweisWindow::FensterzeileZeichnen(TText& t, TDC& dc, TPFenster& f, int r)
{
    TZeichenstand stand(dc);
    dc.SelectObject(Normal());
    ++t.Laufnummern[0];
    const auto zelle = [&](int c) { return t.Zellen[r][c]; };
    Schreiben(t, dc, zahltext::Format("%u%s", static_cast<unsigned>(t.Laufnummern[0]), "  "), zelle(1), EinzeiligRechts);
    Schreiben(t, dc, Name(f.Name, sizeof f.Name), zelle(3), EinzeiligLinks);
    Schreiben(t, dc, Wert("%3.2lf%s", Fensterflaeche(f)), zelle(4), EinzeiligRechts);
    Schreiben(t, dc, Wert("%3.2lf%s", FensterUWert(f)), zelle(5), EinzeiligRechts);
    // Shows 0.00 when no RFenster is linked, as the U-value of a building part does without its
    // RBauteil.
    Schreiben(t, dc, Wert("%3.2lf%s", f.RFenster ? f.RFenster->Verglasung.g : 0.0), zelle(6), EinzeiligRechts);
    // Windows face outside air: no reduction of the temperature difference.
    Schreiben(t, dc, Wert("%3.2lf%s", 1.0), zelle(7), EinzeiligRechts);
}

// --- the simplified proof ---

void TWaermeBedarfsAusweisWindow::UWertTabelleZeichnen(TText& t, TDC& dc)
{
    const TProjekt* v = Variante();
    if (!v) return;
    const TGruppen g = GruppenBilden(*v, TTabelle::UWerte);
    UWertTabellenkopfZeichnen(t, dc);
    // The first page takes the rows that fit below the head, at most 28; a ceiling or ground
    // group of one or two rows counts the three its label has, and the windows' head four.
    const int unten = t.AktSeite * t.Seitenhoehe - static_cast<int>(0.1 * t.Seitenhoehe); // the bottom margin
    // A row is two lines high. With 1200 units left and a line of 20 this gives 30 rows, which the
    // clamp below cuts to 28. If the head already reaches the margin the result is zero or less
    // and is raised to 1.
    const int frei = (unten - t.Bereich.bottom) / (2 * t.Abstand);
    TSeitenteiler teiler(std::clamp(frei, 1, 28), 28);
    for (int k = 0; k < 3; ++k) {
        const auto& liste = g.Bauteile[k];
        const int n = static_cast<int>(liste.size());
        int erste = 0;
        // The pager is told the height in rows that UWertRasterZeichnen will really take: a ground
        // group of two is announced as three. Group 0 has a one-line label and needs no such
        // padding.
        for (const TTeil& teil : teiler.Gruppe(k != 0 && n >= 1 && n <= 2 ? 3 : n, 30)) {
            if (teil.Umbruch) {
                t.Seitenumbruch(dc);
                UWertTabellenkopfZeichnen(t, dc);
            }
            // Takes the padding out again, so that the loop below does not read past the end of
            // the list. Two entries announced as three give min(3, 2) = 2.
            const int zeilen = std::min(teil.Anzahl, n - erste);
            UWertRasterZeichnen(t, dc, zeilen, k);
            UWertGruppenbezeichnungZeichnen(t, dc, zeilen, k);
            for (int r = 1; r <= zeilen; ++r) UWertBauteilzeileZeichnen(t, dc, *liste[erste + r - 1], r);
            erste += zeilen;
        }
    }
    // The windows' head is seven lines high, or three and a half rows of two lines, and is counted
    // as four. Adding it before the windows are divided keeps their first part from being cut too
    // long.
    teiler.Belegt += 4;
    // All directions are paged as one list under one label, unlike the area tables, where each
    // direction is a group of its own.
    const std::vector<TPFenster*> fenster = Fensterzeilen(g);
    // Counts per direction for the whole table, reset here and not per page: a direction that runs
    // on after a page break does not get its heading a second time.
    std::fill(std::begin(t.Zaehler), std::end(t.Zaehler), 0);
    t.Laufnummern[1] = 0; // the windows of no cardinal direction
    int erste = 0;
    // A single window is announced as two rows because the grid gives it two; the min below brings
    // the count back to one.
    for (const TTeil& teil : teiler.Gruppe(fenster.size() == 1 ? 2 : static_cast<int>(fenster.size()), 28)) {
        if (teil.Umbruch) {
            // The window grid leaves its lower edge open, so the table is closed here before the
            // page is left. With erste at 0 no window row stands on this page yet, and there is
            // nothing to close.
            if (erste > 0) {
                TZeichenstand stand(dc);
                dc.SelectObject(Stift(2));
                // Cell [0][0] is the empty corner that GitterLegen puts at the left edge of the
                // table, so its left gives the start of the rule.
                LinieImmer(dc, t.Zellen[0][0].left, t.Bereich.bottom, t.Seitenbreite, t.Bereich.bottom);
            }
            t.Seitenumbruch(dc);
            UWertTabellenkopfZeichnen(t, dc);
        }
        // Needed ahead of every part of the windows, also after a page break, because the grid
        // takes the rule between name and area from the head cells set here.
        FensterTabellenkopfZeichnen(t, dc);
        const int zeilen = std::min(teil.Anzahl, static_cast<int>(fenster.size()) - erste);
        UWertRasterZeichnen(t, dc, zeilen, FensterCode);
        FenstergruppenbezeichnungZeichnen(t, dc, zeilen, FensterCode);
        for (int r = 1; r <= zeilen; ++r) UWertFensterzeileZeichnen(t, dc, *fenster[erste + r - 1], r);
        erste += zeilen;
    }
    // Comes last because it hangs on to the open lower edge of the window rows and closes the
    // table.
    MittlererFensterUWertZeichnen(t, dc);
}

namespace {

// The head of the value columns: "maximal zulässiger" and "vorhandener" side by side.
void Wertkoepfe(TText& t, TDC& dc, const TSpalten<4>& s, int T, int B)
{
    // Bold is used for these two headings alone. The normal font is put back at the end, since the
    // callers go on to measure text.
    dc.SelectObject(Fett());
    Schreiben(t, dc, W("\n maximal \n zulässiger "), TRect(s.Links[3], T, s.R(3), B), DT_CENTER);
    Schreiben(t, dc, "\n vorhandener ", TRect(s.Links[4], T, s.R(4), B), DT_CENTER);
    dc.SelectObject(Normal());
}

// Writes the unit with its upper left corner at (x, y). The width is measured in the font selected
// by the caller, so that font must be set before the call.
void Einheit(TText& t, TDC& dc, int x, int y)
{
    const int w = static_cast<int>(1.1 * dc.GetTextExtent("[W/(").cx);
    t.LocalRectZeile2(dc, TRect(x, y, x + w, y + t.Abstand), "[W/(", "m", "2", "K)]");
}

} // namespace

void TWaermeBedarfsAusweisWindow::UWertTabellenkopfZeichnen(TText& t, TDC& dc)
{
    const TMasse m(t);
    const TSpalten s(m, UWertAnteile);
    TZeichenstand stand(dc);
    const int LH = m.LH, T = t.Bereich.bottom + 2 * LH, B = T + 6 * LH;
    t.Bereich = TRect(m.L, T, m.Wd, B);
    dc.SelectObject(Stift(2));
    LinieImmer(dc, m.L, T, m.L, B);
    for (size_t c = 1; c <= 4; ++c) {
        Linie(t, dc, s.Links[c], T, s.R(c), T);
        Linie(t, dc, s.Links[c], B, s.R(c), B);
        // The rule between the two value columns is not drawn at full height. Line by line below,
        // it covers the upper three lines only, since the name of the coefficient runs across both
        // columns underneath.
        if (c == 3) continue;
        Linie(t, dc, s.R(c), T, s.R(c), B);
    }
    dc.SelectObject(Stift(1));
    Linie(t, dc, s.R(3), T, s.R(3), T + 3 * LH);
    dc.SelectObject(Normal());
    Schreiben(t, dc, W("\n\n\n Teilfläche"), TRect(s.Links[1], T, s.R(1), B), DT_CENTER);
    Schreiben(t, dc, W("\n\n Benennung/ Orientierung \n der Teilflächen"), TRect(s.Links[2], T, s.R(2), B), DT_CENTER);
    Wertkoepfe(t, dc, s, T, B);
    const int y1 = static_cast<int>(T + 3.2 * LH), x3 = s.Links[3];
    const char* k = "Wärmedurchgangskoeffizient ";
    const std::string kw = W(k);
    // The name and its symbol keep four units to the rules either side, the name in a smaller
    // size where it must.
    NameMitSymbolFuer(dc, kw, IndexBreite(dc, "k", "i"), s.R(4) - x3 - 8);
    // Measured after the fitting, since the name may now be smaller. The rectangle below is
    // exactly this wide, so the symbol can follow at lk + g.cx.
    const TSize g = dc.GetTextExtent(kw.c_str());
    const int lk = x3 + std::max(2, (s.R(4) - x3 - g.cx - IndexBreite(dc, "k", "i")) / 2);
    Schreiben(t, dc, kw, TRect(lk, y1, lk + g.cx, y1 + g.cy), DT_CENTER);
    Index(t, dc, lk + g.cx, y1, "k", "i", 0);
    dc.SelectObject(Normal());
    Einheit(t, dc, x3 + 6 * LH, static_cast<int>(y1 + 1.2 * LH));
}

void TWaermeBedarfsAusweisWindow::FensterTabellenkopfZeichnen(TText& t, TDC& dc)
{
    const TMasse m(t);
    const TSpalten s(m, UWertAnteile);
    TZeichenstand stand(dc);
    // Unlike the main head this one leaves no gap and joins the rows above it directly, with a
    // height of seven lines.
    const int LH = m.LH, T = t.Bereich.bottom, B = T + 7 * LH;
    t.Bereich = TRect(m.L, T, m.Wd, B);
    dc.SelectObject(Stift(2));
    LinieImmer(dc, m.L, T, m.L, B);
    for (size_t c = 1; c <= 4; ++c) {
        Linie(t, dc, s.Links[c], T, s.R(c), T);
        // Column 1 gets no lower rule: the label column runs from this head down through the
        // window rows as one cell.
        if (c != 1) Linie(t, dc, s.Links[c], B, s.R(c), B);
        if (c != 3) Linie(t, dc, s.R(c), T, s.R(c), B);
    }
    dc.SelectObject(Stift(1));
    Linie(t, dc, s.R(3), T, s.R(3), T + 3 * LH);
    // Column 2 is split into 70 percent for the name and the rest for the area. A column 250 wide
    // starting at 500 is divided at 675. UWertRasterZeichnen reads this edge from Kopfzellen to
    // carry the rule down, so the head must be drawn before the grid.
    const int teilung = s.Links[2] + static_cast<int>(s.Breite[2] * 0.7);
    t.Kopfzellen[0] = TRect(s.Links[2], T, teilung, B);
    t.Kopfzellen[1] = TRect(teilung, T, s.R(2), B);
    Linie(t, dc, teilung, T, teilung, B);
    dc.SelectObject(Normal());
    Schreiben(t, dc, W("\n Benennung/ \n Orientierung \n der Teilflächen"), t.Kopfzellen[0], DT_CENTER);
    Schreiben(t, dc, W("\n\n Fläche"), t.Kopfzellen[1], DT_CENTER);
    const int k = dc.GetTextExtent("[").cx, lk = static_cast<int>(teilung + 0.4 * LH);
    t.LocalRectZeile2(dc, TRect(lk, T + 4 * LH, lk + 2 * k, T + 5 * LH), "[", "  m", "2", "]");
    Wertkoepfe(t, dc, s, T, B);
    const int x3 = s.Links[3];
    const std::string aeq = W("äquivalenter "), kw = W("Wärmedurchgangskoeffizient ");
    const TSize a = dc.GetTextExtent(aeq.c_str());
    Schreiben(t, dc, aeq, TRect(x3 + 5 * LH, T + 3 * LH, x3 + 5 * LH + a.cx, T + 3 * LH + a.cy), DT_CENTER);
    // The name and its symbol centred over both value columns, four units or more from their
    // rules, the name in a smaller size where it must.
    const int symbol = IndexBreite(dc, "k", "Feq");
    NameMitSymbolFuer(dc, kw, symbol, s.R(4) - x3 - 8);
    const TSize g = dc.GetTextExtent(kw.c_str());
    // Centres name and symbol together over both columns. With 300 units in all, a name of 200 and
    // a symbol of 60, the name starts 20 from the left rule.
    const int lw = x3 + std::max(2, (s.R(4) - x3 - g.cx - symbol) / 2);
    Schreiben(t, dc, kw, TRect(lw, T + 4 * LH, lw + g.cx, T + 4 * LH + g.cy), DT_CENTER);
    Index(t, dc, lw + g.cx, T + 4 * LH, "k", "Feq", 0);
    dc.SelectObject(Normal());
    Einheit(t, dc, x3 + 6 * LH, static_cast<int>(T + 4 * LH + 1.1 * LH));
}

// Lays the rows directly below t.Bereich and stretches it over them. Here n is the number of
// entries, not of rows: the method adds the label's padding itself, and the caller's pager has to
// allow for the same amount.
void TWaermeBedarfsAusweisWindow::UWertRasterZeichnen(TText& t, TDC& dc, int n, int gruppe)
{
    const TMasse m(t);
    const TSpalten s(m, UWertAnteile);
    TZeichenstand stand(dc);
    const int B = t.Bereich.bottom;
    t.Bereich = TRect(m.L, B, m.Wd, B);
    // A ceiling or ground group of one or two rows has the room of three for its label, a
    // single window the room of two for the three lines of the windows' label.
    const int zeilen = gruppe != 0 && gruppe != FensterCode && n >= 1 && n <= 2 ? 3 : gruppe == FensterCode && n == 1 ? 2 : n;
    // The padding rows are real cells with rules, so the label can spread over them although no
    // entry is written there.
    GitterLegen(t, s, m.L, B, zeilen, 2 * m.LH);
    for (int r = 1; r <= zeilen; ++r)
        for (size_t c = 1; c <= 4; ++c) {
            const TRect& z = t.Zellen[r][c];
            dc.SelectObject(Stift(2));
            Linie(t, dc, z.right, z.top, z.right, z.bottom);
            // Row rules stand in the columns that hold a value per entry, the name and the
            // U-value. Columns 1 and 3 hold one label and one limit for the whole part.
            if (c != 2 && c != 4) continue;
            dc.SelectObject(Stift(1));
            Linie(t, dc, z.left, z.bottom, z.right, z.bottom);
        }
    const int unten = zeilen > 0 ? t.Zellen[zeilen][4].bottom : B;
    t.Bereich.bottom = unten;
    dc.SelectObject(Stift(2));
    LinieImmer(dc, m.L, B, m.L, unten);
    // For windows the rule between name and area is drawn from the top of the head, and the lower
    // edge stays open: the next part, the row of the mean value or the page break closes it. The
    // other groups close themselves.
    if (gruppe == FensterCode) {
        dc.SelectObject(Stift(1));
        LinieImmer(dc, t.Kopfzellen[0].right, t.Kopfzellen[0].top, t.Kopfzellen[0].right, unten);
    } else {
        LinieImmer(dc, m.L, unten, s.Rechts, unten);
    }
}

namespace {

// The label band of a part in column 1.
TRect Band(const TText& t, int n)
{
    // Expects at least one row; both callers return before this when there is none.
    if (n == 1) return t.Zellen[1][1];
    // The band covers the two middle rows, less half a line at the top. Four rows give row 2 to
    // row 3. Three rows give row 1 to row 2, and max keeps the upper row from falling below 1.
    const TRect& a = t.Zellen[std::max(1, n / 2)][1];
    return TRect(a.left, a.top + t.Abstand / 2, a.right, t.Zellen[n / 2 + 1][1].bottom);
}

} // namespace

void TWaermeBedarfsAusweisWindow::UWertGruppenbezeichnungZeichnen(TText& t, TDC& dc, int n, int gruppe)
{
    if (n < 1 || gruppe < 0 || gruppe > 2) return;
    const TMasse m(t);
    const TSpalten s(m, UWertAnteile);
    TZeichenstand stand(dc);
    // Repeats the padding of UWertRasterZeichnen, so the band is taken from the three rows laid
    // there. A single row would be only two lines high for a label of four.
    if (gruppe != 0) n = std::max(n, 3);
    const TRect band = Band(t, n);
    static const char* texte[3] = {" Außenwände",
                                   "Decken unter nicht ausgebauten Dachräumen \n und Decken (einschließlich "
                                   "Dachschrägen), \n die Räume nach oben und unten \n gegen Außenluft abgrenzen",
                                   "Kellerdecken, Wände und Decken \n gegen unbeheizte Räume \n sowie Decken und "
                                   "Wände, \n die an das Erdreich grenzen"};
    // Limits in the order of the texts above, both indexed by the group. One is printed per part,
    // in the column of the maximum values.
    static const char* grenzen[3] = {"0.50", "0.22", "0.35"};
    dc.SelectObject(Normal());
    Schreiben(t, dc, W(texte[gruppe]),
              TRect(s.Links[1] + 3 * m.LH, band.top, s.Links[2], band.top + (gruppe == 0 ? 1 : 4) * m.LH));
    dc.SelectObject(Fett());
    Schreiben(t, dc, Festzahl(grenzen[gruppe]),
              TRect(s.Links[3], band.top + (gruppe == 0 ? m.LH / 2 : 2 * m.LH), s.R(3), band.bottom), DT_CENTER);
}

void TWaermeBedarfsAusweisWindow::FenstergruppenbezeichnungZeichnen(TText& t, TDC& dc, int n, int)
{
    // A part without windows keeps its head but gets no label.
    if (n < 1) return;
    const TMasse m(t);
    const TSpalten s(m, UWertAnteile);
    TZeichenstand stand(dc);
    const TRect band = Band(t, n);
    dc.SelectObject(Normal());
    Index(t, dc, s.Links[1] + m.LH, band.top, "A", "F", 0);
    dc.SelectObject(Normal());
    Schreiben(t, dc, W(": Außen liegende Fenster \n    Fenstertüren \n    sowie Dachfenster"),
              TRect(s.Links[1] + 3 * m.LH, band.top, s.Links[3], band.top + 3 * m.LH));
}

// Writes name and U-value only; the label and the limit of the part come from
// UWertGruppenbezeichnungZeichnen.
void TWaermeBedarfsAusweisWindow::UWertBauteilzeileZeichnen(TText& t, TDC& dc, TPBauteil& p, int r)
{
    TZeichenstand stand(dc);
    dc.SelectObject(Normal());
    SchreibenImmer(t, dc, Name(p.Name, sizeof p.Name), t.Zellen[r][2], EinzeiligLinks);
    SchreibenImmer(t, dc, Wert("%3.2lf%s", p.RBauteil ? p.RBauteil->k_Wert : 0.0), t.Zellen[r][4], EinzeiligRechts);
}

void TWaermeBedarfsAusweisWindow::UWertFensterzeileZeichnen(TText& t, TDC& dc, TPFenster& f, int r)
{
    TZeichenstand stand(dc);
    // The heading of the window's direction, once in the whole table.
    static const char* kopf[5] = {"Nord    ", "Süd    ", "West    ", "Ost    ", "sonstige    "};
    const int k = Fenstergruppe(f);
    // The four cardinal directions have their own counters, and every other window shares the
    // separate one.
    int& zaehler = k < 4 ? t.Zaehler[k] : t.Laufnummern[1];
    // The count is raised for each window, and only the step to 1 prints the heading. Rows of
    // north, north and south get headings in the first and third row.
    if (++zaehler == 1) {
        dc.SelectObject(Fett());
        SchreibenImmer(t, dc, W(kopf[k]), t.Zellen[r][1], EinzeiligRechts);
    }
    dc.SelectObject(Normal());
    SchreibenImmer(t, dc, Name(f.Name, sizeof f.Name), t.Zellen[r][2], EinzeiligLinks);
    // Shares cell 2 with the name, which stands at its left. The rule carried down from the window
    // head separates the two.
    SchreibenImmer(t, dc, Wert("%3.2lf%s", Fensterflaeche(f)), t.Zellen[r][2], EinzeiligRechts);
    // The equivalent U-value needs the ordinance's solar gain coefficients, which are not at hand:
    // not computed, as the note under the table says once; the figures' two blanks keep it
    // clear of the table's right rule.
    SchreibenImmer(t, dc, std::string(NichtBerechnet) + "  ", t.Zellen[r][4], EinzeiligRechts);
}

// Draws the closing row for the mean of the windows and the note beneath it. It starts at the
// lower edge of the last window part, without a gap, and gives the table the bottom rule the
// windows left out.
void TWaermeBedarfsAusweisWindow::MittlererFensterUWertZeichnen(TText& t, TDC& dc)
{
    const TMasse m(t);
    const TSpalten s(m, UWertAnteile);
    TZeichenstand stand(dc);
    const int LH = m.LH, T = t.Bereich.bottom, B = static_cast<int>(T + 4.5 * LH);
    t.Bereich = TRect(m.L, T, m.Wd, B);
    dc.SelectObject(Stift(2));
    LinieImmer(dc, m.L, T, m.L, B);
    // Column 1 gets no top rule, so the windows' label column runs on into this row; the other
    // three cells are framed whole.
    Linie(t, dc, s.R(1), T, s.R(1), B);
    Linie(t, dc, s.Links[1], B, s.R(1), B);
    for (size_t c = 2; c <= 4; ++c) Rahmen(t, dc, TRect(s.Links[c], T, s.R(c), B));
    dc.SelectObject(Normal());
    const std::string mittel = W(" \n mittlerer äquivalenter \n Wärmedurchgangskoeffizient");
    SchriftFuer(dc, mittel, s.R(2) - s.Links[2] - 8); // clear of the cell's rules
    Schreiben(t, dc, mittel, TRect(s.Links[2], T, s.R(2), B), DT_CENTER);
    dc.SelectObject(Normal());
    // The text above fills three lines, the first of them blank, so the symbol goes on the fourth.
    Index(t, dc, s.Links[2] + 4 * LH, T + 3 * LH, "k", "m,Feq", 0);
    dc.SelectObject(Fett());
    // The maximum with the decimals of the column's others.
    Schreiben(t, dc, "\n\n" + Festzahl("0.70"), TRect(s.Links[3], T, s.R(3), B), DT_CENTER);
    dc.SelectObject(Normal());
    Schreiben(t, dc, std::string("\n\n") + NichtBerechnet, TRect(s.Links[4], T, s.R(4), B), DT_CENTER);
    // The table's one note why its equivalent values are not computed, on a line of its own.
    const TRect hinweis(s.Links[2], B + LH / 3, s.R(4), B + LH + LH / 3);
    SchriftFuer(dc, GewinnkoeffizientenFehlen, hinweis.Width());
    Schreiben(t, dc, GewinnkoeffizientenFehlen, hinweis, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    // The note lies below the frame, so the area is extended to it; otherwise whatever is placed
    // by Bereich.bottom next would be written over the note.
    t.Bereich.bottom = hinweis.bottom;
}

// --- low indoor temperatures ---

void TWaermeBedarfsAusweisWindow::FlaechentabelleNiedrigZeichnen(TText& t, TDC& dc)
{
    const TProjekt* v = Variante();
    if (!v) return;
    const TGruppen g = GruppenBilden(*v, TTabelle::Flaechen);
    TabellenkopfNiedrigZeichnen(t, dc);
    // The first page takes 15 rows, later pages 30. The count covers all groups together, as in
    // the normal table.
    TSeitenteiler teiler(15, 30);
    // Works like the lambda of the normal table: grid, then label, then rows, with erste carrying
    // the list position across page breaks. Running numbers are not kept, as this table has no
    // column for them.
    const auto gruppe = [&](int code, int n, const auto& zeile) {
        int erste = 0;
        for (const TTeil& teil : teiler.Gruppe(n, 30)) {
            if (teil.Umbruch) {
                t.Seitenumbruch(dc);
                TabellenkopfNiedrigZeichnen(t, dc);
            }
            TabellengitterNiedrigZeichnen(t, dc, teil.Anzahl, code);
            GruppenbezeichnungNiedrigZeichnen(t, dc, teil.Anzahl, code);
            for (int r = 1; r <= teil.Anzahl; ++r) zeile(erste + r - 1, r);
            erste += teil.Anzahl;
        }
    };
    for (int k = 0; k < 5; ++k) {
        const auto& liste = g.Bauteile[k];
        gruppe(k, static_cast<int>(liste.size()),
               [&](int i, int r) { BauteilzeileNiedrigZeichnen(t, dc, *liste[i], r); });
    }
    for (int k = 0; k < 5; ++k) {
        const auto& liste = g.Fenster[k];
        gruppe(FensterCode + k, static_cast<int>(liste.size()),
               [&](int i, int r) { FensterzeileNiedrigZeichnen(t, dc, *liste[i], r); });
    }
}

// Draws a head of five lines, two lines below the last content, and leaves t.Bereich on it for the
// first grid.
void TWaermeBedarfsAusweisWindow::TabellenkopfNiedrigZeichnen(TText& t, TDC& dc)
{
    const TMasse m(t);
    const TSpalten s(m, NiedrigAnteile);
    TZeichenstand stand(dc);
    const int u = m.LH, T = t.Bereich.bottom + 2 * u, B = T + 5 * u;
    t.Bereich = TRect(m.L, T, m.Wd, B);
    dc.SelectObject(Stift(2));
    LinieImmer(dc, m.L, T, m.L, B);
    for (size_t c = 1; c <= 4; ++c) {
        Linie(t, dc, s.Links[c], T, s.R(c), T);
        Linie(t, dc, s.R(c), T, s.R(c), B);
        Linie(t, dc, s.Links[c], B, s.R(c), B);
    }
    dc.SelectObject(Normal());
    Schreiben(t, dc, W("\n\n Teilfläche"), TRect(s.Links[1], T, s.R(1), B), DT_CENTER);
    // Symbols start two lines' width from the column's left edge rather than centred. The blanks
    // at the front of the texts do the fine placing, so changing them moves the symbol as well.
    const auto symbol = [&](size_t c, const char* text, const char* basis) {
        const std::string w = W(text);
        const int x = s.Links[c] + 2 * u;
        Aus(t, dc, x, T + 2 * u, w);
        Index(t, dc, x + dc.GetTextExtent(w.c_str()).cx, T + 2 * u, basis, "i", 0);
        dc.SelectObject(Normal());
    };
    // One and a half lines below the line of the symbols. With a line of 20 the unit starts 70
    // below the head's top.
    const int yEinheit = static_cast<int>(T + 2 * u + 1.5 * u);
    symbol(2, "   Fläche ", "A");
    const int k = dc.GetTextExtent("[").cx;
    t.LocalRectZeile2(dc, TRect(s.Links[2] + 3 * u, yEinheit, s.Links[2] + 3 * u + 2 * k, yEinheit + u), "[", "  m",
                      "2", "]");
    Schreiben(t, dc, W("\n Wärmedurchgangs- \n"), TRect(s.Links[3] + u, T, s.R(3), B), DT_CENTER);
    symbol(3, "    koeffizient ", "k");
    Einheit(t, dc, s.Links[3] + 3 * u, yEinheit);
    const std::string faktor = W("\n Faktor zur Berücksich- \n tigung bauteilspezifischer \n Temperaturdifferenzen  ");
    SchriftFuer(dc, faktor, s.Breite[4] - 2 * Zellrand(TMasse(t)));
    Schreiben(t, dc, faktor, TRect(s.Links[4], T, s.R(4), B), DT_CENTER);
}

void TWaermeBedarfsAusweisWindow::TabellengitterNiedrigZeichnen(TText& t, TDC& dc, int n, int gruppe)
{
    const TMasse m(t);
    const TSpalten s(m, NiedrigAnteile);
    TZeichenstand stand(dc);
    const int T0 = t.Bereich.bottom;
    GitterLegen(t, s, m.L, T0, n, 2 * m.LH);
    // Outer walls and the lower closure of the building have a factor per row. This choice, the
    // nullptr in Flaechengruppe and the test in BauteilzeileNiedrigZeichnen must name the same
    // groups, or factors would be doubled or left out.
    const bool jeZeile = gruppe == 0 || gruppe == 2;
    for (int r = 1; r <= n; ++r)
        for (size_t c = 1; c <= 4; ++c) {
            const TRect& z = t.Zellen[r][c];
            dc.SelectObject(Stift(2));
            Linie(t, dc, z.right, z.top, z.right, z.bottom);
            // Column 1 holds the label of the part, and column 4, where one factor stands for all
            // rows, is left unruled in the same way.
            if (c == 1 || (c == 4 && !jeZeile)) continue;
            dc.SelectObject(Stift(1));
            Linie(t, dc, z.left, z.bottom, z.right, z.bottom);
        }
    const int unten = T0 + 2 * n * m.LH;
    t.Bereich = TRect(m.L, T0, s.Rechts, unten);
    dc.SelectObject(Stift(2));
    LinieImmer(dc, m.L, T0, m.L, unten);
    LinieImmer(dc, m.L, unten, s.Rechts, unten);
}

void TWaermeBedarfsAusweisWindow::GruppenbezeichnungNiedrigZeichnen(TText& t, TDC& dc, int n, int gruppe)
{
    if (n < 1) return;
    const TMasse m(t);
    const TSpalten s(m, NiedrigAnteile);
    TZeichenstand stand(dc);
    const TGruppentext g = Flaechengruppe(gruppe, true);
    TRect c = t.Zellen[1][1];
    // Five rows put the label at row 3, moved up half a line. The lower edge stays at the row's
    // end, so the factor written further down keeps its full height.
    if (n > 1) {
        const TRect& z = t.Zellen[n / 2 + 1][1];
        c = TRect(s.Links[1], z.top - m.LH / 2, s.R(1), z.bottom);
    }
    dc.SelectObject(Normal());
    Index(t, dc, c.left + m.LH, c.top, "A", g.Index, 0);
    dc.SelectObject(Normal());
    // The labels of the ground group and of the windows may run on into the area column before
    // they are set smaller. The others have to fit into column 1.
    const int rechts = gruppe == 2 || gruppe >= FensterCode ? s.R(2) : s.R(1);
    const TRect label(c.left + 3 * m.LH, c.top, rechts - Zellrand(m), c.top + (gruppe == 0 ? 1 : 2) * m.LH);
    SchriftFuer(dc, W(g.Text), label.Width());
    Schreiben(t, dc, W(g.Text), label);
    // Without a fixed factor, for groups 0 and 2, the column is left to the rows.
    if (g.Faktor) {
        dc.SelectObject(Fett());
        Schreiben(t, dc, Festzahl(g.Faktor) + "  ", TRect(s.Links[4], c.top + m.LH / 2, s.R(4), c.bottom), DT_RIGHT);
    }
    if (gruppe >= FensterCode) {
        // The direction goes on the first row of the part, at the right of column 1, while the
        // label sits half way down.
        const TRect& z = t.Zellen[1][1];
        dc.SelectObject(Fett());
        Schreiben(t, dc, W(g.Richtung), TRect(z.left, z.top + m.LH / 4, z.right, z.bottom), DT_RIGHT);
    }
}

void TWaermeBedarfsAusweisWindow::BauteilzeileNiedrigZeichnen(TText& t, TDC& dc, TPBauteil& p, int r)
{
    TZeichenstand stand(dc);
    dc.SelectObject(Normal());
    SchreibenImmer(t, dc, Wert("%3.2lf%s", p.NettoFlaeche), t.Zellen[r][2], EinzeiligRechts);
    SchreibenImmer(t, dc, Wert("%3.2lf%s", p.RBauteil ? p.RBauteil->k_Wert : 0.0), t.Zellen[r][3], EinzeiligRechts);
    // The same two groups whose fixed factor is nullptr; for the others the label method has
    // already written the factor once.
    if (const int k = Bauteilgruppe(p, TTabelle::Flaechen); k == 0 || k == 2)
        SchreibenImmer(t, dc, Wert("%2.2lf%s", p.PBZusatz2), t.Zellen[r][4], EinzeiligRechts);
}

// Writes area and U-value. The factor column is left alone because the 1.0 for windows is printed
// once per part with the label.
void TWaermeBedarfsAusweisWindow::FensterzeileNiedrigZeichnen(TText& t, TDC& dc, TPFenster& f, int r)
{
    TZeichenstand stand(dc);
    dc.SelectObject(Normal());
    SchreibenImmer(t, dc, Wert("%3.2lf%s", Fensterflaeche(f)), t.Zellen[r][2], EinzeiligRechts);
    SchreibenImmer(t, dc, Wert("%3.2lf%s", FensterUWert(f)), t.Zellen[r][3], EinzeiligRechts);
}
