#pragma once
// What the two summer heat protection sheets share: their grid of eight equal columns, the
// cells written into it, the rules between them, the two fonts of the tables and the fixed
// texts both editions print the same way.

#include "blaetter/TDatenWindow.h"

#include "gdi/GdiObjects.h"
#include "model/TSWRaum.h"

#include <string>
#include <vector>

class TGesamtProjekt;

namespace sommerschutz {

inline constexpr int Spalten = 8;
inline constexpr int TabelleOhneFenster = 10; // rows of the room and window table without windows
inline constexpr int HoechstensFenster = 8;   // windows a room lists
inline constexpr int AufbauZeilen = 16;       // rows of the build-up block

// What the sheets read of the current variant: the window list of the 2001 group or of the
// later one (none without a variant), the summer climate region (1 without a variant), and
// whether the later editions are those of the draft E DIN 4108-2/A1:2002-02.
const TSWFensterListe* Fensterliste(const TGesamtProjekt* p, bool spaeter);
short Klimaregion(const TGesamtProjekt* p);
bool EntwurfA1(const TGesamtProjekt* p);

enum TAusrichtung { Links = 0, Rechts = 1, Mitte = 2 };

// Arial Narrow 18, weight 700 or 400.
TFont Fett();
TFont Normal();
// The window table's heads: Arial Narrow 16, weight 700, so that the longest ("Bezeichnung",
// "Orientierung") keep clear of their columns' rules as printed.
TFont Kopf();

// Lays the block out as `zeilen` rows of the eight equal columns (no frame).
void Raster(TDatenWindow& w, TDC& dc, int zeilen);
// The cell of columns [a, b) in row `zeile`.
void Zelle(TDatenWindow& w, TDC& dc, int a, int b, int zeile, const std::string& text, int ausrichtung = Links,
           int fuellen = 0);
// A fixed label with symbols in the cell, in the sheets' formula notation ("A_w", "S <= S_max",
// see einpassen::FormelEinpassen); never a user's text.
void Formel(TDatenWindow& w, TDC& dc, int a, int b, int zeile, const std::string& text, int ausrichtung = Links,
            int fuellen = 0);
// A rule across the whole width at the top of row `zeile`.
void Waagerecht(TDatenWindow& w, TDC& dc, int zeile);
// A rule down the border of column `spalte` from the top of row `von` to the top of row `bis`.
void Senkrecht(TDatenWindow& w, TDC& dc, int spalte, int von, int bis);
// A rectangle across the whole width from the top of row `von` to the top of row `bis`.
void Rahmen(TDatenWindow& w, TDC& dc, int von, int bis);

// The first 50-byte line of the project description numbered `zeile` (2 the building
// project, 3 its street, 4 its postcode, 5 its town).
std::string Projektzeile(const TGesamtProjekt& p, int zeile);
// The head of every room: the project in a framed, filled pair of rows (rows 0 and 1).
void ProjektZeilen(TDatenWindow& w, TDC& dc, const TGesamtProjekt* p);

// The room's windows as the table lists them: found by number in the window list of its
// group, in the order of its entries; entries that name no window are left out, and at most
// eight are listed.
std::vector<const TSWFenster*> Fenster(const TSWRaum& raum, const TSWFensterListe* liste);
// The table's rows for the windows it lists.
int FensterZeilen(const TSWRaum* raum, const TSWFensterListe* liste);
// The printed name of an orientation 0 ... 9 (" " for another code).
std::string Orientierung(int code);

// The room text block: the remark, and while the proof is not made after the standard the
// text on how it was made instead; the text colour is black afterwards.
void RaumtextZeichnen(TDatenWindow& w, TDC& dc, const TSWRaum* raum, int zeichnen);

// The build-up of a room whose data are missing (S below 0 while the proof is made after the
// standard): the line that says so, in row 0. S_max and its factors are those of an earlier
// calculation, so neither they nor a verdict are shown.
void FehlendeDatenZeichnen(TDatenWindow& w, TDC& dc, int zeile);
// The verdict of the more exact procedure in row 0.
void GenauesVerfahrenZeichnen(TDatenWindow& w, TDC& dc, const TSWRaum& raum);
// A room without a build-up: the verdict of a more exact procedure when DIN's proof does
// not apply, the missing-data line when its data are missing; true when one was drawn.
bool OhneAufbau(TDatenWindow& w, TDC& dc, const TSWRaum& raum);

// The decimals of S, its permitted value and the supplements that build it: at least three,
// more where S and its limit agree at three (so that "0,1051 > 0,1050" shows why the room
// fails), and more, up to five, while the printed base value and supplements do not add up
// to the printed sum.
int Stellen(const TSWRaum& raum);

inline constexpr const char* FehlendeDaten =
    " Fehlende Daten: Nachweis kann f\xFCr diesen Raum nicht gef\xFChrt werden!";
inline constexpr const char* OhneDIN = "Der Nachweis f\xFCr den Raum kann nicht nach DIN 4108-2 gef\xFChrt werden.";

} // namespace sommerschutz
