// The head of the requirement-style tables: two filled rows of short centred texts in the
// head cells (kept apart from the body's cells) and the grid of the head. The callers lay the
// rows out with TabelleZeichnen first and call these in their drawing pass.

#include "blaetter/TDatenWindow.h"

#include "einstellungen/TBtTextGroessen.h"
#include "einstellungen/TUnterlegungsGroessen.h"
#include "gdi/GdiObjects.h"
#include "gdi/TDC.h"

#include <algorithm>
#include <cstring>

// Cells lie row by row in one flat array: with 20 columns, row 1, column 3 is entry 23. A position
// outside yields a shared dummy that is emptied at each such call, so writes to it are lost and
// reads find an empty rectangle.
TRect& TDatenWindow::KopfZelle(int zeile, int spalte)
{
    static TRect ausserhalb;
    if (zeile < 0 || zeile >= MaxZeilen || spalte < 0 || spalte >= MaxSpalten) return ausserhalb = TRect();
    return Zellen1[static_cast<size_t>(zeile) * MaxSpalten + static_cast<size_t>(spalte)];
}

// Reads one border more than there are columns, and for the row the borders zeile and zeile + 1,
// so x needs spalten + 1 entries.
void TDatenWindow::ZeilenzellenSetzen(int spalten, int zeile, const int* x, const int* y)
{
    if (zeile < 0 || zeile >= MaxZeilen) return;
    spalten = std::clamp(spalten, 0, MaxSpalten);
    for (int c = 0; c < spalten; ++c) KopfZelle(zeile, c) = TRect(x[c], y[zeile], x[c + 1], y[zeile + 1]);
}

// Fills one rectangle from the first to the last cell, so the row's cells have to be set
// beforehand.
void TDatenWindow::ZeileFuellen(TDC& dc, int spalten, int zeile, const TBrush& pinsel)
{
    spalten = std::clamp(spalten, 0, MaxSpalten);
    if (spalten == 0) return;
    const TRect& erste = KopfZelle(zeile, 0);
    const TRect& letzte = KopfZelle(zeile, spalten - 1);
    dc.FillRect(TRect(erste.left, erste.top, letzte.right, letzte.bottom), pinsel);
}

// The length is capped at the size of the text field, so a text that fills its field without a
// closing zero is not read beyond it.
void TDatenWindow::ZeilentexteZentriertSchreiben(TDC& dc, int spalten, int zeile, const TKopftexte& texte)
{
    spalten = std::clamp(spalten, 0, MaxSpalten);
    for (int c = 0; c < spalten; ++c) {
        const char* t = texte[c];
        TRect r = KopfZelle(zeile, c);
        dc.DrawText(t, static_cast<int>(strnlen(t, sizeof texte[c])), r, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    }
}

// The order matters: the filling needs the cells, and it would cover the texts if it came after
// them.
void TDatenWindow::TabellenkopfzeileSchreiben(TDC& dc, int spalten, int zeile, const int* x, const int* y,
                                              const TBrush& pinsel, const TKopftexte& texte)
{
    ZeilenzellenSetzen(spalten, zeile, x, y);
    ZeileFuellen(dc, spalten, zeile, pinsel);
    ZeilentexteZentriertSchreiben(dc, spalten, zeile, texte);
}

// Needs SpalteX and ZeileY laid out. Only rows 0 and 1 receive texts and filling; further rows get
// just the grid. With one row, zeile2 is not used.
void TDatenWindow::TabelleMitKopfZeichnen(TDC& dc, int zeilen, int spalten, const TKopftexte& zeile1,
                                          const TKopftexte& zeile2)
{
    zeilen = std::clamp(zeilen, 0, MaxZeilen);
    spalten = std::clamp(spalten, 0, MaxSpalten);
    // The head cells of the table's own columns only: the cell table is 20 columns wide.
    for (int r = 0; r < zeilen; ++r)
        for (int c = 0; c < spalten; ++c) KopfZelle(r, c) = TRect();
    const TFont alteSchrift = dc.GetFont();
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::TabellenKopf]);
    const TBrush pinsel(UnterlegungsGroessen->Farben[2]);
    if (zeilen >= 1) TabellenkopfzeileSchreiben(dc, spalten, 0, SpalteX.data(), ZeileY.data(), pinsel, zeile1);
    if (zeilen >= 2) TabellenkopfzeileSchreiben(dc, spalten, 1, SpalteX.data(), ZeileY.data(), pinsel, zeile2);
    AktBlock.Inhalt.bottom = ZeileY[static_cast<size_t>(zeilen)];
    // Rules follow the filling so that it cannot hide them; two rows need three horizontal rules,
    // hence the <=.
    for (int r = 0; r <= zeilen; ++r) {
        dc.MoveTo(SpalteX[0], ZeileY[static_cast<size_t>(r)]);
        dc.LineTo(SpalteX[static_cast<size_t>(spalten)], ZeileY[static_cast<size_t>(r)]);
    }
    for (int c = 0; c <= spalten; ++c) {
        dc.MoveTo(SpalteX[static_cast<size_t>(c)], ZeileY[0]);
        dc.LineTo(SpalteX[static_cast<size_t>(c)], ZeileY[static_cast<size_t>(zeilen)]);
    }
    dc.SelectObject(alteSchrift);
}
