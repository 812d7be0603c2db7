#pragma once
// TText: the page layout of the printed listings. The pages of a document lie one below the
// other in one vertical coordinate space (page n from (n - 1) * Seitenhoehe to
// n * Seitenhoehe); a layout pass runs over the whole document on every paint and every
// printed page, and draws only around the page at the scroll position (ScrollerPos sets
// Zeichnen). The fields are public: the owning window sets geometry and scroll state, reads
// the page count and uses some of them as working storage of its page code.
//
// Every conversion of a double to a coordinate truncates toward zero, as does every
// integer division. Texts are Windows-1252. Fonts: Arial 14 (text, page labels, bases),
// Arial 14 bold, Arial 10 (indices and exponents), Symbol 14; cell heights in layout units.
// Each operation leaves the device context with the font and pen it found.

#include "gdi/TDC.h"

class TGesamtProjekt;

class TText
{
public:
    explicit TText(TGesamtProjekt* projekt);
    ~TText() = default;
    TText(const TText&) = delete;
    TText& operator=(const TText&) = delete;

    // Page handling.
    // The top rule of page AktSeite in the current pen, whatever Zeichnen says.
    void SeitenbegrenzungOben(TDC& dc);
    // Opens page AktSeite + 1: its top rule and, from page 2 on, "Seite n" standing on it.
    void Seitenumbruch(TDC& dc);
    // SichtbareSeite from the scroll position; Zeichnen while AktSeite lies within two pages of it.
    void ScrollerPos();

    // Room tests on the current page, from Textrechteck.top (table rows, text lines) or
    // Bereich.bottom (signature block: 10 lines, block 7: 20 lines) to the bottom margin.
    bool GenuegendPlatz() const;
    bool GenuegendPlatzFuerText() const;
    bool GenuegendPlatzFuerUnterschrift() const;
    bool GenuegendPlatzFuerBereich7() const;

    // A word-wrapped paragraph 2 * Abstand below the current text, on the next page when it
    // does not fit; a paragraph taller than a page runs over the bottom margin.
    void Plazieren(TDC& dc, const char* text);
    void PlazierenBold(TDC& dc, const char* text);
    // The maker line at the top of the page.
    void Hersteller(TDC& dc);

    // Row and column boundaries into y (rows + 1 entries) and x (cols + 1) from the
    // widths [column units] (widths[0] unused), the outer frame to column Tabellenspalten and
    // row Tabellenzeilen, with grid nonzero the inner lines; the arrays are zero on return.
    void Tabelle(TDC& dc, int rows, int cols, int* y, int* x, const double* widths, int grid);
    // The outline of box grown by Abstand * factor on every side, in a black pen of penWidth.
    void ZeichneRahmen(TDC& dc, const TRect& box, double factor, int penWidth);
    // One table row at the box's top-left: lead in a cell `width` wide, base with exponent, trail.
    void LocalRectZeile1(TDC& dc, const TRect& box, int width, const char* lead, const char* base, const char* exponent,
                         const char* trail);
    // One table row across the box: lead inside, base with exponent right of the box, trail right-aligned after it.
    void LocalRectZeile2(TDC& dc, const TRect& box, const char* lead, const char* base, const char* exponent,
                         const char* trail);

    // Symbols with a lowered index or a raised exponent; they draw whatever Zeichnen says.
    // withEquals nonzero adds " =" (IndexMitSymbolAlsBasis: "=").
    void Index(TDC& dc, int x, int y, const char* base, const char* index, int withEquals);
    // As Index; the x after base, index and Abstand (the " =" does not count).
    int IndexMitReturn(TDC& dc, int x, int y, const char* base, const char* index, int withEquals);
    void IndexMitSymbolAlsBasis(TDC& dc, int x, int y, const char* base, const char* index, int withEquals);
    void Expo(TDC& dc, int x, int y, const char* base, const char* exponent);

    TGesamtProjekt* Projekt;  // not owned; the owners' page code reads the current variant through it
    TRect Fensterrechteck;    // client rectangle of the owning window [layout units]
    TRect Textrechteck;       // box of the current text; top: start of the next, bottom: last line used [layout units]
    TSize Textgroesse;        // extent of the last page label or maker line [layout units]
    TRect Bereich;            // the owner's current block; bottom: last line used [layout units]
    TRect Zellen[400][11];    // cell boxes of the owner's tables [layout units]
    TRect Kopfzellen[2];      // header cells of the owner's tables [layout units]
    int ScrollBereichX = 0;   // horizontal scroll range of the owner's scroller [scroll units]
    int ScrollBereichY = 0;   // vertical scroll range [lines]
    int Seitenanzahl = 0;     // pages of the laid-out document
    int Abstand = 0;          // spacing unit: gaps, row heights and small cells [layout units]
    int Reservezeilen = 0;    // lines kept free above the bottom margin by the text room test [lines]
    double RandLinks = 0;     // left margin [fraction of the page width]
    int Kopflinie = 0;        // y of the current page's top rule [layout units]
    int Seitenbreite = 0;     // page width W [layout units]
    int Seitenhoehe = 0;      // page height H [layout units]
    int AktSeite = 0;         // page being laid out, from 1
    int ZeilenProSeite = 0;   // [lines per page]
    int BenoetigteZeilen = 0; // lines or table rows the next placement needs
    int ZeilenProFenster = 0; // lines visible in the owning window
    int ScrollPosition = 0;   // vertical scroll position [lines]
    int SichtbareSeite = 0;   // page at the scroll position, from 0
    int Zeichnen = 0;         // 1: the current page is drawn; 0: only laid out
    int Drucken = 0;          // 1 while a print-out paints the pages
    char Textpuffer[1728];    // the maker line, and the owners' texts before they draw them
    // Working fields of the owners' page code; nothing here reads or writes them.
    int Zaehler[4] = {};         // counters
    int Laufnummern[2] = {};     // running numbers
    int Nummernliste[10] = {};   // a list of numbers
    int Schalter[2] = {};        // two switches
    int Tabellenzeilenhoehe = 0; // row height of the table grid and the table room test [layout units]
    int Spalteneinheit = 0;      // layout units per unit of column width
    int Tabellenzeilen = 0;      // row boundary where the table's outer frame ends
    int Tabellenspalten = 0;     // column boundary where the table's outer frame ends
    int ScrollEinheitX = 0;      // horizontal scroll unit of the owner's scroller [layout units]
    int Zeilenhoehe = 0;         // height of a text line; vertical scroll unit [layout units]

private:
    void Platzieren(TDC& dc, const char* text, int weight);
    // The lowest usable line of the current page [layout units].
    int UntereGrenze() const;
};
