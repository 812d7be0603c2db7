// The landscape tables over the whole envelope: the component overview (13 columns, grouped
// by envelope areas or by constructions) and the envelope data sheet (16 columns with a
// ten-row head). The page list hands each page its range of objects and rows; the rows'
// texts are datacore's row formatters', the pages only place them. The totals stand on the
// table's last page: the page of the last object's last row.

#include "blaetter/TDatenWindow.h"

#include "blaetter/bauphysik/Bauphysik.h"
#include "blaetter/bauphysik/Langtabellen.h"
#include "blaetter/bauphysik/TabellenblaetterIds.h"

#include "einstellungen/TBtTextGroessen.h"
#include "gdi/GdiObjects.h"
#include "gdi/TDC.h"
#include "model/TFassade.h"
#include "model/TGesamtProjekt.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "model/TRFenster.h"
#include "model/TTabellenzeilen.h"
#include "toolbelt/QVRSprintf.h"

#include <algorithm>
#include <vector>

using namespace langtabellen;

namespace {

// These values go as plain ints into the cell writers and the alignment arrays below, one entry
// per column, so the numbers themselves are part of the agreement with the window's methods.
constexpr int Links = 0, Rechts = 1, Mitte = 2;

// Copies the list into a vector so that a page part can start at any row and reach its placements
// by index; the order of the list becomes the order of the rows.
std::vector<TTypNummer> Platzierungen(const TTypNummerListe& liste)
{
    std::vector<TTypNummer> v;
    v.reserve(liste.GetItemsInContainer());
    for (const TTypNummer& t : liste) v.push_back(t);
    return v;
}

// The row count of an object without copying its placements; the data sheet needs only this to
// decide on the totals.
int Anzahl(const TTypNummerListe& liste) { return static_cast<int>(liste.GetItemsInContainer()); }

// The part [.., endeObjekt) ending at row endeZeile of its last object is the table's last
// when no later object has rows and that object's rows end there.
bool LetzterTeil(const std::vector<int>& zeilen, int endeObjekt, int endeZeile)
{
    // An empty table arrives here with endeObjekt 0 and has no last part, so it gets no totals on
    // the strength of this test. The callers cap endeObjekt at the number of objects beforehand.
    if (endeObjekt < 1 || endeObjekt > static_cast<int>(zeilen.size())) return false;
    // Objects without rows do not count as a continuation. With row counts {3, 0}, a part ending
    // at object 1 and row 3 is the last; with {3, 2} it is not, since the second object still has
    // rows to come.
    for (size_t i = static_cast<size_t>(endeObjekt); i < zeilen.size(); ++i)
        if (zeilen[i] > 0) return false;
    // The comparison allows an end beyond the object's rows, since the drawing loops cut such an
    // end to the row count as well. An object without rows passes with an end of 0.
    return endeZeile >= zeilen[static_cast<size_t>(endeObjekt - 1)];
}

// The layout both tables share: the page group's widths, cleared row keys and cells, the
// grid of `zeilen` rows.
void TabelleAnlegen(TDatenWindow& w, TDC& dc, int spalten, int zeilen)
{
    w.AnzahlSpalten = spalten;
    // A count below 0 becomes 0 and one above MaxZeilen is cut. The loop and the grid below use
    // the stored member and not the parameter, so they follow the cut value.
    w.AnzahlZeilen = std::clamp(zeilen, 0, TDatenWindow::MaxZeilen);
    w.SpaltenLayoutSetzen();
    w.SpaltenbreitenSetzen(w.Spaltenlayout[0], spalten);
    // Clears the keys of all MaxZeilen rows, whereas the loop below resets only the cells of this
    // table's rows and columns.
    w.ZeilenobjekteLeeren();
    for (int r = 0; r < w.AnzahlZeilen; ++r)
        for (int c = 0; c < spalten; ++c) w.ZelleAn(r, c) = TRect();
    w.TabelleZeichnen(dc, w.AnzahlZeilen, spalten, 0);
}

// A text is set for a column, not for a cell; the write call that follows names the row. Set the
// texts first, then write.
void Setzen(TDatenWindow& w, int spalte, const std::string& text) { w.ZellentextSetzen(spalte, text); }

} // namespace

void TDatenWindow::ZeilenobjekteLeeren()
{
    // The pair (-5, -5) marks a row that shows no placement. Head, sum and total rows keep it, and
    // only the placement rows overwrite it. The vector has MaxZeilen entries, so a row index must
    // stay below that to be stored.
    Zeilenobjekt.assign(MaxZeilen, TTypNummer(-5, -5));
}

// --- component overview ---

void TDatenWindow::BauteiluebersichtKopfZeichnen(TDC& dc, int& zeile, int spalten)
{
    // zeile is a reference: the head enters at row 0 and leaves it at 2, the row of the units. The
    // caller raises it before each row it writes, so the first placement lands in row 3. The font
    // is put back at the end.
    const TFont vorher = dc.GetFont();
    // Fills one head row's cell from column a up to but not including b; the text is set under the
    // first column of the span.
    const auto zelle = [&](int a, int b, const std::string& text) {
        Setzen(*this, a, text);
        ZelleSchreibenEinzeilig(dc, a, b, zeile, 1, Mitte, 1);
    };
    Quer(*this, dc, ZeileY[zeile], spalten);
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::TabellenKopf]);
    zelle(0, 3, Tabellentext(IDS_TB_BAUTEIL));
    zelle(3, 4, Tabellentext(IDS_TB_ABGRENZUNG_ZU));
    zelle(4, 6, Tabellentext(IDS_TB_R_WERTE));
    zelle(6, 8, Tabellentext(IDS_TB_U_WERTE));
    zelle(8, 9, " ");
    zelle(9, 11, Tabellentext(IDS_TB_BAUTEILFLAECHE));
    // The symbol with its index lowered, as the proof's pages write it.
    Setzen(*this, 11, " H_T ");
    FormelzelleSchreiben(dc, 11, 13, zeile, 1, Mitte, 1);
    ++zeile;
    Quer(*this, dc, ZeileY[zeile], spalten);
    // One title per column, with a blank where the group title above already says enough. The
    // blanks are written too, so each column gets its own text for this row.
    const std::string zeile1[13] = {Tabellentext(IDS_TB_BEZ), Tabellentext(IDS_TB_BAUTEILTYP), Tabellentext(IDS_TB_NAME), " ",
                                    " DIN 4108 ", Tabellentext(IDS_TB_R_VORH), Tabellentext(IDS_TB_ENEV), Tabellentext(IDS_TB_U_VORH),
                                    Tabellentext(IDS_TB_FAKTOR), " ", " ", " ", " "};
    for (int i = 0; i < 13; ++i) zelle(i, i + 1, zeile1[i]);
    ++zeile;
    Quer(*this, dc, ZeileY[zeile], spalten);
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::Tabelle]);
    // The escape B2 is the superscript two in the Windows Latin character set. The letters K and ]
    // after it are no hex digits, so the escape ends where it should without splitting the
    // literal.
    const char* einheiten[13] = {" ", " ", " ", " ", " [m\xB2K/W] ", " [m\xB2K/W] ", " [W/m\xB2K] ", " [W/m\xB2K] ",
                                 " ", " [m\xB2] ", " [%]", " [W/K] ", " [%] "};
    for (int i = 0; i < 13; ++i) zelle(i, i + 1, einheiten[i]);
    Quer(*this, dc, ZeileY[zeile], spalten);
    // ZeileY holds the upper edges of the rows, so the lower edge of row r is ZeileY[r + 1]; here
    // that is the border between head and body.
    Quer(*this, dc, ZeileY[zeile + 1], spalten, true);
    dc.SelectObject(vorher);
}

namespace {

// One page part of the overview; nachHuellflaechen groups by facades, else by component
// types and then window types.
void UebersichtZeichnen(TDatenWindow& w, TDC& dc, int erstesObjekt, int endeObjekt, int ersteZeile, int endeZeile,
                        int zeilen, int zeichnen, bool nachHuellflaechen)
{
    constexpr int Spalten = 13;
    // Stands before the check below, so that the grid, the empty cells and the cleared row keys
    // exist even when the page is not drawn.
    TabelleAnlegen(w, dc, Spalten, zeilen + 1);
    const TProjekt* v = Variante(w);
    // On this return the block keeps the measures the layout gave it; its bottom edge and height
    // are fitted to the rows only at the end of a drawn part.
    if (!(zeichnen == 1 && w.AktBlockGezeigt()) || !v) return;

    const double grenze = Grenze(w);
    const int ausrichtung[Spalten] = {Links, Links, Links, Links, Rechts, Rechts, Rechts,
                                      Rechts, Rechts, Rechts, Rechts, Rechts, Rechts};
    const TFont vorher = dc.GetFont();
    const TFont& kopf = w.TextGroessen->Fonts[TBtTextGroessen::TabellenKopf];
    const TFont& tabelle = w.TextGroessen->Fonts[TBtTextGroessen::Tabelle];
    // Component types come first in the object numbering, so this count is also the number of the
    // first window type.
    const int anzahlTypen = static_cast<int>(v->RBauteile.GetItemsInContainer());

    // The objects' placements and their rows, in the order of the page list.
    std::vector<std::vector<TTypNummer>> objekte;
    // The position in this vector is the object number the page list counts by, and the sum rows
    // below use it to find the facade or type again. Changing the order here means changing the
    // lookup there.
    if (nachHuellflaechen) {
        for (const TFassade* f : v->Fassaden) objekte.push_back(Platzierungen(f->PlatzierungListe));
    } else {
        for (const TRBauteil* b : v->RBauteile) objekte.push_back(Platzierungen(b->PBauteilListe));
        for (const TRFenster* f : v->RFensterListe) objekte.push_back(Platzierungen(f->PFensterListe));
    }
    std::vector<int> zeilenJeObjekt;
    for (const auto& o : objekte) zeilenJeObjekt.push_back(static_cast<int>(o.size()));
    // Must come before the loop: the test for the last object compares with endeObjekt - 1, and an
    // end beyond the list would never match it, so endeZeile would be ignored.
    endeObjekt = std::min(endeObjekt, static_cast<int>(objekte.size()));

    int zeile = 0;
    w.BauteiluebersichtKopfZeichnen(dc, zeile, Spalten);
    for (int i = std::max(0, erstesObjekt); i < endeObjekt; ++i) {
        const std::vector<TTypNummer>& p = objekte[static_cast<size_t>(i)];
        const int anzahl = static_cast<int>(p.size());
        // ersteZeile applies only to the first object and endeZeile only to the last; objects
        // between are shown whole. With row counts {5, 4}, objects 0 to 2, first row 3 and end row
        // 2, the part shows rows 3 and 4 of the first object and rows 0 and 1 of the second.
        const int von = i == erstesObjekt ? ersteZeile : 0;
        const int bis = i == endeObjekt - 1 ? (anzahl ? std::min(endeZeile, anzahl) : 0) : anzahl;
        dc.SelectObject(tabelle);
        for (int k = std::max(0, von); k < bis; ++k) {
            // zeile names the row last used, so it is raised before writing, here and at the sum
            // row.
            ++zeile;
            if (zeile >= TDatenWindow::MaxZeilen) break;
            // Ties the table row to the placement it shows.
            w.Zeilenobjekt[static_cast<size_t>(zeile)] = p[static_cast<size_t>(k)];
            // A fresh row for each placement, so no text of the one before can remain in a column
            // the formatter leaves alone.
            TTabellenzeile z(Spalten);
            FormatBauteilDaten(w.Projekt, p[static_cast<size_t>(k)], BauteilartNamen(), z, grenze);
            Uebernehmen(w, z);
            w.TabellenzeileSchreiben(dc, zeile, Spalten, 1, ausrichtung, 0);
            Quer(w, dc, w.ZeileY[static_cast<size_t>(zeile)], Spalten);
        }
        dc.SelectObject(vorher);
        // An object without placements takes no row at all, neither its own nor a sum.
        if (anzahl == 0) continue;
        // The group's sum row, with the whole group's values also when only a part is shown.
        ++zeile;
        TTabellenzeile z(Spalten);
        // Finds the object behind the number again. With 4 component types, object 3 is the last
        // of them and object 5 is window type 5 - 4 = 1, counted from 0.
        if (nachHuellflaechen) FormatBauteilTabFassadenDaten(w.Projekt, *v->Fassaden[static_cast<unsigned>(i)], z, grenze);
        else if (i < anzahlTypen) FormatBauteilTabReferenzDaten(w.Projekt, *v->RBauteile[static_cast<unsigned>(i)], z, grenze);
        else FormatFensterTabReferenzDaten(w.Projekt, *v->RFensterListe[static_cast<unsigned>(i - anzahlTypen)], z, grenze);
        dc.SelectObject(kopf);
        Uebernehmen(w, z);
        w.TabellenzeileSchreiben(dc, zeile, Spalten, 1, ausrichtung, 1);
        Quer(w, dc, w.ZeileY[static_cast<size_t>(zeile)], Spalten);
        Quer(w, dc, w.ZeileY[static_cast<size_t>(std::min(zeile + 1, TDatenWindow::MaxZeilen))], Spalten, true);
        dc.SelectObject(vorher);
    }

    ++zeile;
    // The totals take two rows, and their lower edge is read from ZeileY[zeile + 2]. With this cap
    // that index is at most MaxZeilen.
    zeile = std::min(zeile, TDatenWindow::MaxZeilen - 2);
    // Without totals the table ends at the upper edge of the first unused row; the branch below
    // moves the end two rows down.
    int unten = w.ZeileY[static_cast<size_t>(zeile)];
    if (!nachHuellflaechen || LetzterTeil(zeilenJeObjekt, endeObjekt, endeZeile)) {
        // H_T is kept per calculation procedure, and this index picks the one valid for the
        // variant.
        const int c = v->GueltigerVerfahrensindex();
        Setzen(w, 0, "  ");
        Setzen(w, 1, "  " + Tabellentext(IDS_TB_SUMME));
        // All thirteen columns get a text for the totals, so nothing depends on what the sum row
        // before put into them.
        for (int i = 2; i <= 8; ++i) Setzen(w, i, " ");
        Setzen(w, 9, bauphysik::NachRegel(v->Bauteilflaeche + v->Fensterflaeche, grenze, "%3.2lf", "", "  "));
        // The whole is its own reference, so the share is written as a fixed 100 and not divided
        // out; the same goes for the share of H_T.
        Setzen(w, 10, QVR_format(" %3.1lf ", 100.0));
        Setzen(w, 11, bauphysik::NachRegel(v->H_T[c], grenze, "%3.2lf", "", "  "));
        Setzen(w, 12, QVR_format(" %3.1lf ", 100.0));
        dc.SelectObject(kopf);
        w.TabellenzeileSchreiben(dc, zeile, Spalten, 2, ausrichtung, 1);
        dc.SelectObject(vorher);
        Quer(w, dc, w.ZeileY[static_cast<size_t>(zeile)], Spalten, true);
        unten = w.ZeileY[static_cast<size_t>(zeile + 2)];
        Quer(w, dc, unten, Spalten);
    }
    // Contents and frame get the same bottom edge, and the height follows from it, so the block is
    // as tall as the rows really drawn.
    w.AktBlock.Inhalt.bottom = w.AktBlock.Rechteck.bottom = unten;
    w.AktBlock.InhaltHoehe = w.AktBlock.Hoehe = unten - w.AktBlock.Inhalt.top;
    for (int i = 0; i <= Spalten; ++i) {
        // The listed borders are the edges of the group titles in the head's first row and run
        // from the very top. The others, such as 1, 2 and 5, would cut through a title spanning
        // several columns and start one row lower. The list must match the spans in
        // BauteiluebersichtKopfZeichnen.
        const bool ganz = i == 0 || i == 3 || i == 4 || i == 6 || i == 8 || i == 9 || i == 11 || i == 13;
        dc.MoveTo(w.SpalteX[static_cast<size_t>(i)], w.ZeileY[ganz ? 0 : 1]);
        dc.LineTo(w.SpalteX[static_cast<size_t>(i)], unten);
    }
    Quer(w, dc, w.ZeileY[0], Spalten);
    Quer(w, dc, w.ZeileY[1], Spalten);
}

} // namespace

// a and b bound the objects, here facades, with b excluded; c is the first row within object a, d
// the end row within object b - 1, and e the row count for the grid.
void TDatenWindow::BauteiluebersichtHuellflaechenZeichnen(TDC& dc, int a, int b, int c, int d, int e, int zeichnen)
{
    AktBlock.Seitenfunktion = "BauteiluebersichtHuellflaechenZeichnen";
    UebersichtZeichnen(*this, dc, a, b, c, d, e, zeichnen, true);
}

// Takes the same five numbers as the grouping by envelope areas, but a and b count component types
// first and window types after them, so a range made for one grouping does not fit the other.
void TDatenWindow::BauteiluebersichtAufbautenZeichnen(TDC& dc, int a, int b, int c, int d, int e, int zeichnen)
{
    AktBlock.Seitenfunktion = "BauteiluebersichtAufbautenZeichnen";
    UebersichtZeichnen(*this, dc, a, b, c, d, e, zeichnen, false);
}

// --- envelope data sheet ---

namespace {

constexpr int Huellspalten = 16;
// For the body rows, the facade sums and the totals: type and name to the left, orientation
// centred, all figures to the right. The head has its own array, centred throughout.
constexpr int HuellAusrichtung[Huellspalten] = {Links,  Links,  Mitte,  Rechts, Rechts, Rechts, Rechts, Rechts,
                                                Rechts, Rechts, Rechts, Rechts, Rechts, Rechts, Rechts, Rechts};

// Thin rules at every column border over the row.
void Senkrechte(TDatenWindow& w, TDC& dc, int zeile, int spanne = 1)
{
    // Sixteen columns have seventeen borders, hence the comparison with <=.
    for (int i = 0; i <= Huellspalten; ++i)
        Linie(w, dc, w.SpalteX[static_cast<size_t>(i)], w.ZeileY[static_cast<size_t>(zeile)],
              w.SpalteX[static_cast<size_t>(i)], w.ZeileY[static_cast<size_t>(zeile + spanne)]);
}

// The rows are fixed: group titles in 0, column numbers in 1, symbols in 2 and 3, titles in 4 to
// 8, units in 9. The body therefore begins at row 10, and the sheet's row counter and the vertical
// rules rely on these numbers.
void HuellKopfZeichnen(TDatenWindow& w, TDC& dc, const TProjekt& v)
{
    const TFont vorher = dc.GetFont();
    const TFont& kopf = w.TextGroessen->Fonts[TBtTextGroessen::TabellenKopf];
    const auto zelle = [&](int a, int b, int zeile, int spanne, int ausrichtung, int fuellen, const std::string& t) {
        Setzen(w, a, t);
        w.ZelleSchreibenEinzeilig(dc, a, b, zeile, spanne, ausrichtung, fuellen);
    };
    dc.SelectObject(kopf);
    zelle(0, 3, 0, 1, Links, 0, "  " + Tabellentext(IDS_TB_GEBAEUDEHUELLFLAECHEN));
    zelle(3, 9, 0, 1, Links, 0, " " + Ausgabetext(v, IDS_TB_TRANSMISSION));
    zelle(10, 16, 0, 1, Links, 0, " " + Tabellentext(IDS_TB_NUTZBARE_GEWINNE));
    dc.SelectObject(w.TextGroessen->Fonts[TBtTextGroessen::Tabelle]);
    // The printed numbers are one higher than the column indices in the code. The title of the
    // eighth column refers to them: 4, 6 and 7 are area, U-value and factor, at indices 3, 5 and
    // 6, and their product is the heat loss in W/K.
    for (int i = 0; i < Huellspalten; ++i) zelle(i, i + 1, 1, 1, Mitte, 1, " " + std::to_string(i + 1) + " ");
    dc.SelectObject(kopf);
    zelle(0, 3, 2, 2, Links, 1, " ");
    zelle(3, 5, 2, 2, Mitte, 1, Tabellentext(IDS_TB_BAUTEIL));
    zelle(5, 7, 2, 2, Links, 1, " ");
    // The symbols with their indices lowered, as the proof's pages write them.
    const auto formel = [&](int a, int b, const std::string& t) {
        Setzen(w, a, t);
        w.FormelzelleSchreiben(dc, a, b, 2, 2, Mitte, 1);
    };
    formel(7, 9, " H_T ");
    zelle(9, 11, 2, 2, Mitte, 1, " ");
    zelle(11, 14, 2, 2, Links, 1, " ");
    formel(14, 16, " Q_S ");
    const std::string anteil = Tabellentext(IDS_TB_ANTEIL);
    // The literal with the column numbers is split on purpose: a hex escape takes in all hex
    // digits that follow, so B7 followed directly by 6 would be read as one longer number. The
    // unit with B2 before the letter a is split for the same reason.
    const std::string titel[Huellspalten] = {
        Tabellentext(IDS_TB_BAUTEILTYP),       Tabellentext(IDS_TB_NAME),          Tabellentext(IDS_TB_ORIENTIERUNG),
        Tabellentext(IDS_TB_FLAECHE),          anteil,                     Tabellentext(IDS_TB_U_WERT),
        Tabellentext(IDS_TB_FAKTOR),           Tabellentext(IDS_TB_SPALTEN) + " (4\xB7" "6\xB7" "7)", anteil,
        Tabellentext(IDS_TB_GEWINNE_OPAK),     Tabellentext(IDS_TB_STRAHLUNGSWERT), Tabellentext(IDS_TB_G_WERT),
        Tabellentext(IDS_TB_TEILBESTRAHLUNG),  Tabellentext(IDS_TB_KOLLEKTORFLAECHE), "",
        anteil};
    for (int i = 0; i < Huellspalten; ++i) Setzen(w, i, " " + titel[i]);
    const int mitte[Huellspalten] = {Mitte, Mitte, Mitte, Mitte, Mitte, Mitte, Mitte, Mitte,
                                     Mitte, Mitte, Mitte, Mitte, Mitte, Mitte, Mitte, Mitte};
    // The titles are set in the vertical font, which is why they get five rows of height.
    dc.SelectObject(w.TextGroessen->Fonts[TBtTextGroessen::TabellenKopfVertikal]);
    w.TabellenzeileAusgeben(dc, 4, Huellspalten, 5, mitte, 1);
    const char* einheiten[Huellspalten] = {" ", " ", " ", " [m\xB2] ", " [%] ", " [W/m\xB2K] ", " ", " [W/K] ",
                                           " [%]", " [kWh/a] ", " [kWh/(m\xB2" "a)] ", " ", " ", " [m\xB2] ",
                                           " [kWh/a] ", " [%] "};
    for (int i = 0; i < Huellspalten; ++i) Setzen(w, i, einheiten[i]);
    dc.SelectObject(w.TextGroessen->Fonts[TBtTextGroessen::Tabelle]);
    w.TabellenzeileSchreiben(dc, 9, Huellspalten, 1, mitte, 1);
    dc.SelectObject(vorher);
    // Rules at the upper edges of these rows only. Between symbols and titles there is no full
    // rule, because most columns have nothing to separate there.
    for (int r : {0, 1, 2, 9}) Quer(w, dc, w.ZeileY[static_cast<size_t>(r)], Huellspalten);
    Quer(w, dc, w.ZeileY[10], Huellspalten, true);
    // Only the pairs under a common heading, component, H_T and Q_S, get a rule between heading
    // and titles.
    for (const auto& [a, b] : {std::pair{3, 5}, std::pair{7, 9}, std::pair{14, 16}})
        Linie(w, dc, w.SpalteX[static_cast<size_t>(a)], w.ZeileY[4], w.SpalteX[static_cast<size_t>(b)], w.ZeileY[4]);
}

// Draws the outer borders down to unten but ends the inner ones at the head. In the body each row
// draws its own, because the glass annex row joins the first fourteen columns and must not be cut
// by them.
void HuellSenkrechteZeichnen(TDatenWindow& w, TDC& dc, int unten)
{
    for (int i = 0; i <= Huellspalten; ++i) {
        int oben = w.ZeileY[1], bis = w.ZeileY[10];
        // Borders 3, 9 and 10 edge the group titles and start at the top; 4, 8 and 15 divide a
        // pair under a common heading and start below it, at row 4. The rest start under the group
        // titles, at row 1.
        if (i == 0 || i == Huellspalten) oben = w.ZeileY[0], bis = unten;
        else if (i == 3 || i == 9 || i == 10) oben = w.ZeileY[0];
        else if (i == 4 || i == 8 || i == 15) oben = w.ZeileY[4];
        Linie(w, dc, w.SpalteX[static_cast<size_t>(i)], oben, w.SpalteX[static_cast<size_t>(i)], bis);
    }
}

} // namespace

// The numbers mean the same as in the overview by envelope areas: facades a to b with b excluded,
// first row c in the first, end row d in the last, e rows for the grid.
void TDatenWindow::HuellflaechenDatenblattZeichnen(TDC& dc, int a, int b, int c, int d, int e, int zeichnen)
{
    AktBlock.Seitenfunktion = "HuellflaechenDatenblattZeichnen";
    TabelleAnlegen(*this, dc, Huellspalten, e);
    const TProjekt* v = langtabellen::Variante(*this);
    if (!(zeichnen == 1 && AktBlockGezeigt()) || !v) return;

    const double grenze = Grenze(*this);
    const TFont vorher = dc.GetFont();
    HuellKopfZeichnen(*this, dc, *v);
    std::vector<int> zeilenJeObjekt;
    for (const TFassade* f : v->Fassaden) zeilenJeObjekt.push_back(Anzahl(f->PlatzierungListe));
    const int ende = std::min(b, static_cast<int>(zeilenJeObjekt.size()));

    // Row 9 is the head's last, so the first row written is 10.
    int zeile = 9;
    for (int i = std::max(0, a); i < ende; ++i) {
        const TFassade f = *v->Fassaden[static_cast<unsigned>(i)];
        const std::vector<TTypNummer> p = Platzierungen(f.PlatzierungListe);
        const int anzahl = static_cast<int>(p.size());
        const int von = i == a ? c : 0;
        // The end row d counts only for the last facade of the part and is cut to its placements;
        // with 6 placements and d = 9, six rows are drawn.
        const int bis = i == ende - 1 ? (anzahl ? std::min(d, anzahl) : 0) : anzahl;
        dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::Tabelle]);
        // Tests the next row before taking it, so zeile stays below MaxZeilen and remains a valid
        // index for the row keys.
        for (int k = std::max(0, von); k < bis && zeile + 1 < MaxZeilen; ++k) {
            ++zeile;
            Zeilenobjekt[static_cast<size_t>(zeile)] = p[static_cast<size_t>(k)];
            TTabellenzeile z(Huellspalten);
            FormatFassadenBauteilDaten(Projekt, f, p[static_cast<size_t>(k)], grenze, BauteilartNamen(), z);
            Uebernehmen(*this, z);
            TabellenzeileSchreiben(dc, zeile, Huellspalten, 1, HuellAusrichtung, 0);
            Senkrechte(*this, dc, zeile);
            Quer(*this, dc, ZeileY[static_cast<size_t>(zeile)], Huellspalten);
        }
        dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::Kommentar]);
        // Stands outside the check for placements, so a facade without any still shows its annex.
        // The call raises zeile only if it writes a row.
        if (zeile + 1 < MaxZeilen) GlasvorbauZeileZeichnen(dc, f, zeile);
        dc.SelectObject(vorher);
        // No sum row for a facade without placements, nor when the page has no row left.
        if (anzahl == 0 || zeile + 1 >= MaxZeilen) continue;
        ++zeile;
        TTabellenzeile z(Huellspalten);
        FormatFassadenDaten(Projekt, f, z, grenze);
        Uebernehmen(*this, z);
        dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::TabellenKopf]);
        TabellenzeileSchreiben(dc, zeile, Huellspalten, 1, HuellAusrichtung, 1);
        dc.SelectObject(vorher);
        Senkrechte(*this, dc, zeile);
        Quer(*this, dc, ZeileY[static_cast<size_t>(zeile)], Huellspalten);
        Quer(*this, dc, ZeileY[static_cast<size_t>(zeile + 1)], Huellspalten, true);
    }
    // The totals need the two rows after zeile, and zeile comes back as the second of them, so the
    // lower edge below is right with and without totals.
    if (LetzterTeil(zeilenJeObjekt, ende, d) && zeile + 2 < MaxZeilen) HuellflaechenSummeZeichnen(dc, zeile, HuellAusrichtung);
    const int unten = ZeileY[static_cast<size_t>(std::min(zeile + 1, MaxZeilen))];
    AktBlock.Inhalt.bottom = AktBlock.Rechteck.bottom = unten;
    AktBlock.InhaltHoehe = AktBlock.Hoehe = unten - AktBlock.Inhalt.top;
    Quer(*this, dc, unten, Huellspalten);
    // Has to wait until the table's lower edge is known, since the outer borders run down to it.
    HuellSenkrechteZeichnen(*this, dc, unten);
    dc.SelectObject(vorher);
}

void TDatenWindow::GlasvorbauZeileZeichnen(TDC& dc, const TFassade& fassade, int& zeile)
{
    const TProjekt* v = langtabellen::Variante(*this);
    // Returns without touching zeile, so for a facade with no annex the next row follows directly.
    if (!v || !fassade.IsGlasvorbau()) return;
    const int c = v->GueltigerVerfahrensindex();
    const int j = v->GueltigerJahreswertindex();
    // The annex's own gains: the facade's less those of the windows placed in it.
    double q = fassade.Q_S[c]; // [kWh/a]
    // What is subtracted must come from the same procedure as Q_S[c]: the monthly figure at 0, the
    // simplified one otherwise. With 900 kWh/a for the facade and windows of 500 and 150, 250
    // remain for the annex.
    for (const TPFenster* p : v->PFensterListe)
        if (p->FassadeNummer == fassade.Nummer) q -= c == 0 ? p->Q_SMonat : p->Q_SVereinfacht;
    const double gesamt = v->Q_S_genutzt[j];
    // The share refers to the used gains of the whole variant: 250 of 5000 gives 5.0 %. Without
    // such gains it is 0 instead of a division by zero.
    const double anteil = gesamt > 0 ? q / gesamt * 100.0 : 0.0; // [%]
    ++zeile;
    // Every value other than 0 and 1 counts as low-emissivity glazing.
    const UINT verglasung = fassade.GlasvorbauVerglasung == 0   ? IDS_TB_EINFACHVERGLASUNG
                            : fassade.GlasvorbauVerglasung == 1 ? IDS_TB_ZWEISCHEIBEN
                                                                : IDS_TB_WAERMESCHUTZVERGLASUNG;
    // The resource text is a format string; its placeholders must take the glazing's name, the
    // g-value and the floor area in this order.
    ZellentextSetzen(0, " " + bauphysik::Formatiert(Tabellentext(IDS_TB_GLASVORBAU), Tabellentext(verglasung).c_str(),
                                                    fassade.Glasvorbau_g, fassade.GlasvorbauBodenflaeche));
    ZellentextSetzen(14, QVR_format("%1.0lf%s", q, " "));
    ZellentextSetzen(15, QVR_format("%2.1lf%s", anteil, " "));
    ZelleSchreibenEinzeilig(dc, 0, 14, zeile, 1, Links, 0);
    ZelleSchreibenEinzeilig(dc, 14, 15, zeile, 1, Rechts, 0);
    ZelleSchreibenEinzeilig(dc, 15, 16, zeile, 1, Rechts, 0);
    Quer(*this, dc, ZeileY[static_cast<size_t>(zeile)], Huellspalten);
    // Only the two borders beside the figures; the description runs through columns 0 to 13, and
    // the outer borders come with the whole table.
    for (int i : {14, 15})
        Linie(*this, dc, SpalteX[static_cast<size_t>(i)], ZeileY[static_cast<size_t>(zeile)],
              SpalteX[static_cast<size_t>(i)], ZeileY[static_cast<size_t>(zeile + 1)]);
}

void TDatenWindow::HuellflaechenSummeZeichnen(TDC& dc, int& zeile, const int* ausrichtung)
{
    const TProjekt* v = langtabellen::Variante(*this);
    // Here too zeile stays as it was, so the table would end after its last facade.
    if (!v) return;
    const double grenze = Grenze(*this);
    // The totals of the case the rows above show.
    const int c = v->GueltigerVerfahrensindex();
    const int j = v->GueltigerJahreswertindex();
    const double flaeche = v->Bauteilflaeche + v->Fensterflaeche; // [m2]
    const double h_t = v->H_T[c];                                  // [W/K]
    // Without normal indoor temperatures the used solar gains are shown as dashes, both value and
    // share.
    const bool gewinne = v->NormaleInnentemperatur != 0;
    const double genutzt = v->Q_S_genutzt[j]; // [kWh/a]
    const std::string ohne = " -- ", ohneBreit = " --  ";
    const int erste = zeile + 1;
    zeile += 2;
    for (int r : {erste, erste + 1})
        if (r < MaxZeilen) Zeilenobjekt[static_cast<size_t>(r)] = TTypNummer(-5, -5);
    ZellentextSetzen(0, " " + Tabellentext(IDS_TB_GESAMTE_HUELLE));
    ZellentextSetzen(1, ohne);
    ZellentextSetzen(2, ohne);
    ZellentextSetzen(3, bauphysik::NachRegel(flaeche, grenze, "%3.2lf", "", " "));
    // A share of 100 makes sense only if there is something to share, so an area of 0 gives
    // dashes; H_T and the gains are treated alike.
    ZellentextSetzen(4, flaeche > 0 ? QVR_format("%3.0lf%s", 100.0, " ") : ohne);
    ZellentextSetzen(5, ohneBreit);
    ZellentextSetzen(6, ohneBreit);
    ZellentextSetzen(7, bauphysik::NachRegel(h_t, grenze, "%3.2lf", "", " "));
    ZellentextSetzen(8, h_t > 0 ? QVR_format("%3.0lf%s", 100.0, " ") : ohne);
    // Annual gains are indexed by j, the transmission loss by c; the two indices are not
    // interchangeable.
    ZellentextSetzen(9, v->Q_S_opak[j] > 0 ? QVR_format("%3.1lf%s", v->Q_S_opak[j], " ") : ohne);
    ZellentextSetzen(10, ohneBreit);
    for (int i = 11; i <= 13; ++i) ZellentextSetzen(i, ohne);
    ZellentextSetzen(14, gewinne ? bauphysik::NachRegel(genutzt, grenze, "%3.0lf", "", " ") : ohne);
    ZellentextSetzen(15, gewinne && genutzt > 0 ? QVR_format("%3.0lf%s", 100.0, " ") : ohne);
    const TFont vorher = dc.GetFont();
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::TabellenKopf]);
    TabellenzeileSchreiben(dc, erste, Huellspalten, 2, ausrichtung, 1);
    dc.SelectObject(vorher);
    Quer(*this, dc, ZeileY[static_cast<size_t>(erste)], Huellspalten, true);
    // The right outer border is left to HuellSenkrechteZeichnen, so the loop stops before it.
    for (int i = 0; i < Huellspalten; ++i)
        Linie(*this, dc, SpalteX[static_cast<size_t>(i)], ZeileY[static_cast<size_t>(erste)],
              SpalteX[static_cast<size_t>(i)], ZeileY[static_cast<size_t>(erste + 2)]);
}
