/*
 * Draws the shared parts of a room's sheet as lines and cells on a table that the window object
 * holds. Raster comes first: it sets the column widths and row heights, and the cell and rule
 * functions then read the resulting borders from SpalteX and ZeileY. Text passes through the
 * window as well, as cell text or as Blocktext, and is drawn in whatever font the device context
 * holds at that moment. Fenster resolves a room's window numbers, and FensterZeilen sizes the
 * table from the same result, so row count and listed windows agree. OhneAufbau decides whether a
 * one-line message takes the place of the build-up.
 */
#include "blaetter/bauphysik/Sommerschutzzellen.h"

#include "blaetter/bauphysik/Bauphysik.h"

#include "gdi/TDC.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "model/TSWFenster.h"
#include "toolbelt/Numerik.h"

#include <algorithm>
#include <cmath>

namespace sommerschutz {

namespace {

constexpr double Breitenanteil = 0.1945945945945946; // table width unit per printable width (7.2/37)

} // namespace

// The result points into the current variant and is not a copy, so it is valid only as long as
// that variant lives.
const TSWFensterListe* Fensterliste(const TGesamtProjekt* p, bool spaeter)
{
    if (!p || !p->AktVariante) return nullptr;
    return spaeter ? &p->AktVariante->SWFenster2003 : &p->AktVariante->SWFenster2001;
}

short Klimaregion(const TGesamtProjekt* p) { return p && p->AktVariante ? p->AktVariante->SommerKlimaregion : 1; }

bool EntwurfA1(const TGesamtProjekt* p) { return p && p->AktVariante && p->AktVariante->SWBerechnungsvariante != 0; }

TFont Fett() { return TFont("Arial Narrow", 18, 0, 0, 0, 700, 0, 0, 0, 0, 1, 0, 0, 0); }
TFont Normal() { return TFont("Arial Narrow", 18, 0, 0, 0, 400, 0, 0, 0, 0, 1, 0, 0, 0); }
TFont Kopf() { return TFont("Arial Narrow", 16, 0, 0, 0, 700, 0, 0, 0, 0, 1, 0, 0, 0); }

// Columns count from 1 in Spaltenbreite, with entry 0 left at zero. A printable width of 3700
// gives a table of 720 and columns of 90. The call has to precede the cells and rules of the
// block, since they take their positions from the borders laid out here.
void Raster(TDatenWindow& w, TDC& dc, int zeilen)
{
    w.AnzahlSpalten = Spalten;
    w.AnzahlZeilen = zeilen;
    const double breite = (w.Druckbereich.right - w.Druckbereich.left) * Breitenanteil * 0.125;
    w.Spaltenbreite.fill(0.0);
    for (int i = 1; i <= Spalten; ++i) w.Spaltenbreite[static_cast<size_t>(i)] = breite;
    w.TabelleZeichnen(dc, zeilen, Spalten, 0);
    // The sheet's own fonts are taller than a table row of the settings: each row holds their
    // whole line, tails and accents, and the lowered index of a formula's symbol (f_gew, A_w:
    // a fifth of the line below the baseline), with two units to either rule.
    const TFont vorher = dc.GetFont();
    // Measured in the bold font, which has the same nominal height as the normal one. The caller's
    // font is put back before the rows are changed.
    dc.SelectObject(Fett());
    const int zeile = dc.GetTextExtent("X").cy;
    // A line height of 20 gives 20 + 4 + 4 = 28 units.
    const int hoehe = zeile + zeile / 5 + 4;
    dc.SelectObject(vorher);
    // ZeileErhoehen takes a difference, not a height: a row of 22 units that needs 28 is passed 6.
    // The current height is read afresh in each pass, and the limit keeps the index i + 1 within
    // the borders of MaxZeilen rows.
    for (int i = 0; i < std::min(zeilen, TDatenWindow::MaxZeilen); ++i)
        w.ZeileErhoehen(i, hoehe - (w.ZeileY[static_cast<size_t>(i) + 1] - w.ZeileY[static_cast<size_t>(i)]));
}

// The text is stored under the start column a alone, without a row, so it is written out at once,
// before another row's text for that column can replace it.
void Zelle(TDatenWindow& w, TDC& dc, int a, int b, int zeile, const std::string& text, int ausrichtung, int fuellen)
{
    w.ZellentextSetzen(a, text);
    w.ZelleSchreibenEinzeilig(dc, a, b, zeile, 1, ausrichtung, fuellen);
}

void Formel(TDatenWindow& w, TDC& dc, int a, int b, int zeile, const std::string& text, int ausrichtung, int fuellen)
{
    w.ZellentextSetzen(a, text);
    w.FormelzelleSchreiben(dc, a, b, zeile, 1, ausrichtung, fuellen);
}

void Waagerecht(TDatenWindow& w, TDC& dc, int zeile)
{
    const int y = w.ZeileY[static_cast<size_t>(zeile)];
    dc.MoveTo(w.SpalteX[0], y);
    dc.LineTo(w.SpalteX[Spalten], y);
}

// Columns are borders here, so 0 is the left edge of the table and 8 the right one; bis names the
// row whose top ends the rule, which makes the row count itself the bottom of the table.
void Senkrecht(TDatenWindow& w, TDC& dc, int spalte, int von, int bis)
{
    const int x = w.SpalteX[static_cast<size_t>(spalte)];
    dc.MoveTo(x, w.ZeileY[static_cast<size_t>(von)]);
    dc.LineTo(x, w.ZeileY[static_cast<size_t>(bis)]);
}

void Rahmen(TDatenWindow& w, TDC& dc, int von, int bis)
{
    const int links = w.SpalteX[0], rechts = w.SpalteX[Spalten];
    const int oben = w.ZeileY[static_cast<size_t>(von)], unten = w.ZeileY[static_cast<size_t>(bis)];
    dc.MoveTo(links, oben);
    dc.LineTo(rechts, oben);
    dc.LineTo(rechts, unten);
    dc.LineTo(links, unten);
    dc.LineTo(links, oben);
}

std::string Projektzeile(const TGesamtProjekt& p, int zeile)
{
    return bauphysik::Feld(p.Beschreibung.Spalte1[static_cast<size_t>(zeile)]);
}

// Without a project the cells are still filled and framed, just without text. The frame comes last
// so that the cells' filling cannot cover it. The normal font stays selected afterwards.
void ProjektZeilen(TDatenWindow& w, TDC& dc, const TGesamtProjekt* p)
{
    dc.SelectObject(Fett());
    Zelle(w, dc, 0, 8, 0, " Projekt:", Links, 1);
    dc.SelectObject(Normal());
    Zelle(w, dc, 0, 3, 1, " " + (p ? Projektzeile(*p, 2) : std::string()), Links, 1);
    Zelle(w, dc, 3, 6, 1, p ? Projektzeile(*p, 3) : std::string(), Links, 1);
    Zelle(w, dc, 6, 8, 1, p ? Projektzeile(*p, 4) + " " + Projektzeile(*p, 5) : std::string(" "), Links, 1);
    Rahmen(w, dc, 0, 2);
}

// The pointers belong to the list, not to the caller. A number entered twice yields its window
// twice.
std::vector<const TSWFenster*> Fenster(const TSWRaum& raum, const TSWFensterListe* liste)
{
    std::vector<const TSWFenster*> f;
    if (!liste) return f;
    for (const TTypNummer& t : raum.FensterListe) {
        // The limit counts windows found, not entries read, so an entry without a window does not
        // use up one of the eight places.
        if (f.size() == HoechstensFenster) break;
        // The condition function receives the number through a pointer, hence the local copy,
        // which lives until the search returns.
        int16_t nummer = t.Nummer;
        if (const TSWFenster* w = liste->FirstThat(SWFensterListCondFunc1, &nummer)) f.push_back(w);
    }
    return f;
}

// Two rows per listed window: three windows give 10 + 2 * 3 = 16 rows, no room gives 10.
int FensterZeilen(const TSWRaum* raum, const TSWFensterListe* liste)
{
    return TabelleOhneFenster + (raum ? 2 * static_cast<int>(Fenster(*raum, liste).size()) : 0);
}

std::string Orientierung(int code)
{
    // The literals are split after \xFC and \xDF because a hex escape takes in following hex
    // digits, and the d or e would otherwise become part of the character code.
    static const char* const namen[] = {" S\xFC" "d ",      " S\xFC" "d-Ost ", " S\xFC" "d-West ",     " Ost ",
                                        " West ",           " Nord-West ",     " Nord-Ost ",           " Nord ",
                                        " Horizontal ",     " Unten Au\xDF" "enluft "};
    return code >= 0 && code <= 9 ? namen[code] : " ";
}

// Blocktext is rebuilt from nothing on each call, so no text of the previous room remains. Without
// a room the block is still passed on, with empty text.
void RaumtextZeichnen(TDatenWindow& w, TDC& dc, const TSWRaum* raum, int zeichnen)
{
    w.Blocktext.clear();
    if (raum) {
        const std::string bemerkung = bauphysik::Feld(raum->Raumtext);
        const std::string hinweis = bauphysik::Feld(raum->Hinweistext);
        if (!bemerkung.empty()) w.Blocktext += "\n" + bemerkung + "\n";
        if (!raum->NachweisMoeglich && !hinweis.empty()) w.Blocktext += "\n" + hinweis + "\n";
    }
    w.TextblockZeichnen(dc, w.Blocktext.c_str(), zeichnen);
    dc.SetTextColor(TColor(0, 0, 0));
}

void FehlendeDatenZeichnen(TDatenWindow& w, TDC& dc, int zeile)
{
    dc.SelectObject(Fett());
    Zelle(w, dc, 0, 8, zeile, FehlendeDaten);
}

void GenauesVerfahrenZeichnen(TDatenWindow& w, TDC& dc, const TSWRaum& raum)
{
    dc.SelectObject(Fett());
    const char* ergebnis = raum.RueckkonvertierungGV() == 0
                               ? "' sind nach einem genaueren Berechnungsverfahren erf\xFCllt. "
                               : "' sind nach einem genaueren Berechnungsverfahren nicht erf\xFCllt. ";
    Zelle(w, dc, 0, 8, 0, " Die Anforderungen f\xFCr den Raum '" + bauphysik::Feld(raum.Name) + ergebnis);
}

// Starts from the places that separate S from its limit and adds one until the rounded parts give
// the rounded sum. With S_zul 0.1050 and two supplements of 0.0304 the base is 0.0442: three
// places print 0.044 + 0.030 + 0.030 = 0.104 against 0.105, four print 0.0442 + 0.0304 + 0.0304 =
// 0.1050, so the result is 4.
int Stellen(const TSWRaum& raum)
{
    const int n = EntscheidendeStellen(raum.S, raum.S_zul, 3);
    // With an infinite or undefined limit there is no sum to compare.
    if (!std::isfinite(raum.S_zul)) return n;
    // The base value is what the supplements leave of the sum.
    double zuschlaege = 0.0;
    for (const double z : raum.Zuschlaege) zuschlaege += z;
    const double basis = raum.S_zul - zuschlaege;
    for (int k = n; k < 5; ++k) {
        double gedruckt = qvr_round(basis, k);
        for (const double z : raum.Zuschlaege) gedruckt += qvr_round(z, k);
        // The tolerance is a two-hundredth of the last printed place: it absorbs binary rounding
        // noise but not a difference of one printed digit.
        if (std::fabs(gedruckt - qvr_round(raum.S_zul, k)) < 0.5 * std::pow(10.0, -k - 2)) return k;
    }
    return 5;
}

bool OhneAufbau(TDatenWindow& w, TDC& dc, const TSWRaum& raum)
{
    // The comparison is written so that an undefined S (NaN) also counts as missing data. A room
    // whose proof is not possible gets the other verdict whatever its S is.
    if (raum.NachweisMoeglich && raum.S >= 0.0) return false;
    const TFont alt = dc.GetFont();
    if (!raum.NachweisMoeglich) GenauesVerfahrenZeichnen(w, dc, raum);
    else FehlendeDatenZeichnen(w, dc, 0);
    dc.SelectObject(alt);
    return true;
}

} // namespace sommerschutz
