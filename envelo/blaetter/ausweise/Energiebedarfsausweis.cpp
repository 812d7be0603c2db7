// The energy and heat demand certificate (sheet kind 16): the two titles, page 1 and page 2
// of the energy demand certificate, the heat demand certificate's page and its page of
// individual proofs and signatures. The form pages are grids of 20 equal columns; every
// cell is one line of text, the rules and tick boxes are drawn with the pen the device
// context holds. The pages print what the last recalculation stored and compute only A,
// A/Ve and the final energy per reference quantity; a divisor that is not positive (the
// living area: not above 0.01 m2) prints the form's fill text instead.

#include "blaetter/Einpassen.h"
#include "blaetter/TDatenWindow.h"
#include "blaetter/ausweise/AusweisIds.h"
#include "blaetter/ausweise/Ausweisdaten.h"

#include "balance/TAnlagenberechnung.h"
#include "gdi/GdiObjects.h"
#include "gdi/TDC.h"
#include "model/TGesamtProjekt.h"
#include "model/TNachweiswahl.h"
#include "model/TProjekt.h"
#include "programm/Texte.h"
#include "toolbelt/QVRSprintf.h"

#include <string>

using namespace ausweis;

namespace {

// Draws the certificate's titles and form pages. Each page method lays its grid on every call but
// writes the content only while its block is really being drawn and a variant exists. The content
// methods read the variant and pass finished strings to small cell helpers, which place them by
// the column and row lines of that grid, so the grid has to come first. Fonts are selected by the
// content methods, and the previous one is put back at their end. Page 1 and the heat demand page
// share the object rows; page 2 and the proofs page share the block of proofs and signatures,
// started at different rows.
enum { L = 0, R = 1, C = 2 };
constexpr double Breite = 0.1945945945945946; // table width unit per printable width
constexpr int Spalten = 20;
constexpr const char* Zehn = "          ";  // keeps a text clear of the tick box in its cell
constexpr const char* Elf = "           ";
constexpr const char* Sechs = "      ";
constexpr const char* Punkte = " . . . . . . . . . . . . . . . . . . . . . . . . . . . ";

// The form's font, as high as its rows, so that its letters stand between the rules.
TFont Schrift(int gewicht) { return TFont("Arial Narrow", 14, 0, 0, 0, gewicht, 0, 0, 0, 0, 1, 0, 0, 0); }

std::string T(UINT id) { return ::Text(id); }

// Shares its name with ausweis::Feld, which reads a character array; the arguments tell the two
// apart, and calls here often nest one in the other. The text is stored under column a and the
// write names the same a, so the two calls belong together.
void Feld(TDatenWindow& w, TDC& dc, int a, int b, int zeile, int ausrichtung, int fuellen, const std::string& text)
{
    w.ZellentextSetzen(a, text);
    w.ZelleSchreibenEinzeilig(dc, a, b, zeile, 1, ausrichtung, fuellen);
}

// A fixed label of the form with its symbols, their indices lowered (never a text a user typed).
void Formelfeld(TDatenWindow& w, TDC& dc, int a, int b, int zeile, int ausrichtung, int fuellen, const std::string& text)
{
    w.ZellentextSetzen(a, text);
    w.FormelzelleSchreiben(dc, a, b, zeile, 1, ausrichtung, fuellen);
}

// An object value: too long for its line even at the smallest size, it takes the empty row
// above it too, wrapped.
void Objektwert(TDatenWindow& w, TDC& dc, int a, int b, int zeile, const std::string& text)
{
    // A value for row 5 that does not fit is written from row 4 over two rows, so callers must
    // keep the row above free. The width is measured between the column lines with the device
    // context as it stands, hence with the page's font already selected.
    w.ZellentextSetzen(a, text);
    const bool passt = einpassen::PasstEinzeilig(dc, text, w.SpalteX[static_cast<size_t>(b)] - w.SpalteX[static_cast<size_t>(a)]);
    w.ZelleSchreibenEinzeilig(dc, a, b, passt ? zeile : zeile - 1, passt ? 1 : 2, L, 1);
}

void Leer(TDatenWindow& w, TDC& dc, int zeile) { Feld(w, dc, 0, Spalten, zeile, L, 0, " "); }

// A rule over the table's width on the top line of the row.
void Regel(TDatenWindow& w, TDC& dc, int zeile)
{
    dc.MoveTo(w.SpalteX[0], w.ZeileY[static_cast<size_t>(zeile)]);
    dc.LineTo(w.SpalteX[Spalten], w.ZeileY[static_cast<size_t>(zeile)]);
}

// The tick box at the cell's column and row lines, crossed when `an`.
void Kaestchen(TDatenWindow& w, TDC& dc, int spalte, int zeile, bool an)
{
    // The box is a square of 10 units, set 5 units in from both lines. The cross runs from 3 to 17
    // and so sticks out 2 units past each corner.
    const int x = w.SpalteX[static_cast<size_t>(spalte)], y = w.ZeileY[static_cast<size_t>(zeile)];
    dc.MoveTo(x + 5, y + 5);
    dc.LineTo(x + 15, y + 5);
    dc.LineTo(x + 15, y + 15);
    dc.LineTo(x + 5, y + 15);
    dc.LineTo(x + 5, y + 5);
    if (!an) return;
    dc.MoveTo(x + 3, y + 3);
    dc.LineTo(x + 17, y + 17);
    dc.MoveTo(x + 3, y + 17);
    dc.LineTo(x + 17, y + 3);
}

// A text cell with its box in the cell's first column.
void Ankreuzen(TDatenWindow& w, TDC& dc, int a, int b, int zeile, const std::string& text, bool an)
{
    // The ten leading blanks move the text clear of the box, so the text passed in must not bring
    // its own.
    Feld(w, dc, a, b, zeile, L, 0, Zehn + text);
    Kaestchen(w, dc, a, zeile, an);
}

// The volume as the forms print it: no decimals above 9999.9 m3.
std::string Volumen(double ve, const char* einheit)
{
    // A volume of 9999.9 still prints as 9999.90, while 12345.6 prints as 12346. The unit is an
    // argument because the pages put different blanks behind it.
    return ve > 9999.9 ? QVR_format("%s%1.0lf%s", " ", ve, einheit) : QVR_format("%s%3.2lf%s", " ", ve, einheit);
}

std::string Grenzwert(double wert, const char* einheit)
{
    // A limit of zero or below means that there is no requirement, and the text then replaces both
    // number and unit. From 0.001 up the figure is printed with two decimals, so 0.45 gives 0.45
    // and 0.004 still gives 0.00.
    return wert < 0.001 ? T(IDS_EA_KEINE_ANFORDERUNG) : QVR_format("%3.2lf%s", wert, einheit);
}

} // namespace

// --- titles ---

void TDatenWindow::EnergiebedarfsausweisTitelZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "EnergiebedarfsausweisTitelZeichnen";
    // The title is drawn without a project or variant too, so every later read of v has to test it
    // first.
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    std::string titel;
    // Only a variant that fails OeffentlichRechtlicherNachweis gets the second line on the
    // boundary conditions; with no variant the plain title stands.
    if (!v || OeffentlichRechtlicherNachweis(*v)) titel = "\n " + T(IDS_EA_TITEL) + "\n";
    else titel = "\n" + T(IDS_EA_TITEL) + "\n" + T(IDS_EA_RANDBEDINGUNGEN) + "\n";
    // The renovation line needs both an existing building and measure 2. SanierungMinusStufe
    // counts only when SanierungMinus is set: 0 then picks the text for 30, any other value the
    // one for 50.
    if (v && v->Bestandsgebaeude == 1 && v->BestandMassnahme == 2) {
        const UINT zeile = v->SanierungMinus == 0        ? IDS_EA_SANIERUNG
                           : v->SanierungMinusStufe == 0 ? IDS_EA_SANIERUNG_30
                                                         : IDS_EA_SANIERUNG_50;
        titel += " " + T(zeile) + "\n";
    }
    // The title block is drawn from the member Titeltext, so the text has to be set before its
    // buffer is handed on.
    TiteltextSetzen(titel);
    TitelblockZeichnen(dc, Titeltext.data(), zeichnen);
}

void TDatenWindow::WaermebedarfsausweisTitelZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "WaermebedarfsausweisTitelZeichnen";
    // This wording does not depend on the project, so no variant is consulted.
    TiteltextSetzen("\n " + T(IDS_EA_WAERMEBEDARF_TITEL) + "\n");
    TitelblockZeichnen(dc, Titeltext.data(), zeichnen);
}

// --- the grid of the form pages ---

void TDatenWindow::AusweisRasterSetzen(TDC& dc, int zeilen)
{
    // AnzahlZeilen is read again after the grid is laid: AusweisNachweiseZeichnen works out from
    // it how many rows are left for the author's address.
    AnzahlSpalten = Spalten;
    AnzahlZeilen = zeilen;
    // A printable width of 1850, for example, gives w = 360 and columns of 18.
    const double w = (Druckbereich.right - Druckbereich.left) * Breite;
    // Every entry gets the same width first, and the shifts below then adjust single borders.
    // Entry n is the column that ends at border n, which is why border 5 moves through entries 5
    // and 6.
    for (double& b : Spaltenbreite) b = 0.05 * w;
    // Border 5 a tenth of a column to the right and border 17 as much to the left, so that
    // the longest labels that end at the one (the envelope area, the renewable energies' use)
    // and start at the other (the share of the heat demand) stand inside their cells.
    Spaltenbreite[5] += 0.005 * w, Spaltenbreite[6] -= 0.005 * w;
    // What one column gives up its neighbour gains, so the table's total width and the other
    // borders stay put. With w = 360, column 17 shrinks from 18 to 16.2 and column 18 grows to
    // 19.8.
    Spaltenbreite[17] -= 0.005 * w, Spaltenbreite[18] += 0.005 * w;
    // Rows that hold the tick boxes (5 to 15 units down the row) and the 14-unit font with a
    // unit to either rule.
    TabelleZeichnen(dc, zeilen, Spalten, 0, 17);
}

// --- page 1 of the energy demand certificate ---

void TDatenWindow::AusweisSeite1Zeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AusweisSeite1Zeichnen";
    // Rows count from 0, so 43 rows end with row 42, where the content writes the note. A row
    // added to the content needs a larger number here.
    AusweisRasterSetzen(dc, 43);
    // The content method dereferences Projekt and AktVariante without testing them, so it may only
    // be reached through this condition. The same holds for the other three form pages.
    if (zeichnen == 1 && AktBlockGezeigt() && Projekt && Projekt->AktVariante) AusweisSeite1InhaltZeichnen(dc);
}

namespace {

// Section I's object rows 1 to 7, shared by page 1 and the heat demand page; the use cell
// is the page's own.
void Objektbeschreibung(TDatenWindow& w, TDC& dc, const TGesamtProjekt& p, const std::string& nutzung,
                        const TFont& normal, const TFont& fett)
{
    // The values stand on rows 3, 5 and 7 so that a long one can spread into the even row above
    // it. The fonts belong to the caller, and the normal one is left selected on return.
    dc.SelectObject(fett);
    Feld(w, dc, 0, Spalten, 1, C, 1, " I. " + T(IDS_EA_OBJEKTBESCHREIBUNG));
    dc.SelectObject(normal);
    Feld(w, dc, 0, 3, 3, L, 0, " " + T(IDS_EA_GEBAEUDE));
    Objektwert(w, dc, 3, 9, 3, Zeile(p, ZeileGebaeude));
    Feld(w, dc, 9, 12, 3, L, 0, Sechs + T(IDS_EA_NUTZUNGSART));
    Feld(w, dc, 12, 20, 3, L, 1, nutzung);
    Feld(w, dc, 0, 3, 5, L, 0, " " + T(IDS_EA_PLZ_ORT));
    Objektwert(w, dc, 3, 9, 5, " " + Zeile(p, ZeilePLZ) + " " + Zeile(p, ZeileOrt));
    Feld(w, dc, 9, 12, 5, L, 0, Sechs + T(IDS_EA_STRASSE));
    Objektwert(w, dc, 12, 20, 5, " " + Zeile(p, ZeileStrasse));
    Feld(w, dc, 0, 3, 7, L, 0, " " + T(IDS_EA_BAUJAHR));
    Objektwert(w, dc, 3, 9, 7, " " + Zeile(p, ZeileBaujahr));
    Feld(w, dc, 9, 14, 7, L, 0, Sechs + T(IDS_EA_AENDERUNGSJAHR));
    Objektwert(w, dc, 14, 20, 7, " " + Zeile(p, ZeileAenderungsjahr));
}

} // namespace

void TDatenWindow::AusweisSeite1InhaltZeichnen(TDC& dc)
{
    const TGesamtProjekt& p = *Projekt;
    const TProjekt& v = *p.AktVariante;
    const TAusweisEingaben& e = v.AusweisEingaben;
    // Index of the result set for QPStrich, QPDoppelStrich, HTStrich and e_P; the permitted values
    // are not chosen by it.
    const size_t E = Ergebnis(v);
    const bool wohnen = v.Nutzung == 0;
    const bool berechnet = !OhneAnlagenwerte(v);
    const double A = v.Bauteilflaeche + v.Fensterflaeche, Ve = v.V_e, AN = v.A_N;
    const double E1 = TAnlagenberechnung::Endenergiebedarf1(v), E2 = TAnlagenberechnung::Endenergiebedarf2(v);
    // Kept so that the last statement can select it again: normal and fett end with this method,
    // and the device context must not be left holding either of them.
    const TFont alteSchrift = dc.GetFont();
    const TFont normal = Schrift(400), fett = Schrift(700);
    dc.SelectObject(normal);

    // Use 2 prints the variant's own text, and any value other than 0, 1 or 2 leaves the cell
    // blank.
    const std::string nutzung = v.Nutzung == 0   ? " " + T(IDS_EA_WOHNGEBAEUDE)
                                : v.Nutzung == 1 ? " " + T(IDS_EA_BUEROGEBAEUDE)
                                : v.Nutzung == 2 ? " " + Feld(v.Text363)
                                                 : std::string(" ");
    Objektbeschreibung(*this, dc, p, nutzung, normal, fett);

    dc.SelectObject(fett);
    Feld(*this, dc, 0, 20, 10, L, 0, " " + T(IDS_EA_GEOMETRIE));
    dc.SelectObject(normal);
    // The rule lies on the top line of row 11, that is directly under the heading in row 10.
    Regel(*this, dc, 11);
    Feld(*this, dc, 10, 20, 11, L, 0, " " + T(IDS_EA_BEI_WOHNGEBAEUDEN) + ":");
    Feld(*this, dc, 0, 5, 12, L, 0, " " + T(IDS_EA_UMFASSUNGSFLAECHE) + " A: ");
    Feld(*this, dc, 5, 9, 12, C, 1, QVR_format("%s%3.2lf%s", " ", A, " m\xB2"));
    Formelfeld(*this, dc, 0, 5, 13, L, 0, " " + T(IDS_EA_VOLUMEN) + " V_e: ");
    Feld(*this, dc, 5, 9, 13, C, 1, Volumen(Ve, " m\xB3 "));
    Formelfeld(*this, dc, 10, 15, 13, L, 0, " " + T(IDS_EA_NUTZFLAECHE) + " A_N: ");
    // An area of exactly 0 is still printed as 0.00; a negative one, or a building that is not
    // residential, gives the dashes. Row 36 is stricter and wants more than 0, because it divides
    // by this area.
    Feld(*this, dc, 15, 20, 13, C, 1, wohnen && AN >= 0.0 ? QVR_format("%s%3.2lf%s", " ", AN, " m\xB2") : "--");
    Formelfeld(*this, dc, 0, 5, 14, L, 0, " " + T(IDS_EA_VERHAELTNIS) + " A/V_e: ");
    // With A = 400 and Ve = 500 the cell shows 0.80 1/m. The test comes before the division, so a
    // volume of zero never becomes a divisor.
    Feld(*this, dc, 5, 9, 14, C, 1, Ve > 0.0 ? QVR_format("%s%3.2lf%s", " ", A / Ve, " 1/m ") : " - ");
    Feld(*this, dc, 10, 15, 14, L, 0, " " + T(IDS_EA_WOHNFLAECHE));
    // The living area appears as soon as it is marked as given, even when it is tiny, whereas row
    // 38 divides by it only above 0.01.
    Feld(*this, dc, 15, 20, 14, C, 1,
          wohnen && e.WohnflaecheAngegeben ? QVR_format("%s%3.2lf%s", " ", e.Wohnflaeche, " m\xB2 ") : "--");

    dc.SelectObject(fett);
    Feld(*this, dc, 0, 20, 16, L, 0, " " + T(IDS_EA_BEHEIZUNG_WARMWASSER));
    dc.SelectObject(normal);
    Regel(*this, dc, 17);
    Feld(*this, dc, 0, 5, 18, L, 0, " " + T(IDS_EA_ART_BEHEIZUNG));
    Feld(*this, dc, 5, 9, 18, L, 1, " " + Feld(e.BeheizungText));
    Feld(*this, dc, 10, 15, 18, L, 0, " " + T(IDS_EA_ART_WARMWASSER));
    Feld(*this, dc, 15, 20, 18, L, 1, " " + Feld(e.WarmwasserText));
    Feld(*this, dc, 0, 5, 19, L, 0, " " + T(IDS_EA_ART_ERNEUERBARE));
    Feld(*this, dc, 5, 9, 19, L, 1, " " + Feld(e.ErneuerbareText));
    Feld(*this, dc, 10, 15, 19, L, 0, " " + T(IDS_EA_ANTEIL_ERNEUERBARE));
    // The percent sign is passed as an argument; inside the format string it would be read as the
    // start of a conversion.
    Feld(*this, dc, 15, 17, 19, L, 1, QVR_format("%s%3.2lf%s", " ", e.ErneuerbareAnteil, " % "));
    Feld(*this, dc, 17, 20, 19, L, 0, " " + T(IDS_EA_AM_HEIZWAERMEBEDARF));

    dc.SelectObject(fett);
    Feld(*this, dc, 0, 20, 21, C, 1, "II. " + T(IDS_EA_ENERGIEBEDARF));
    Feld(*this, dc, 0, 20, 23, L, 0, " " + T(IDS_EA_PRIMAERENERGIE));
    Feld(*this, dc, 0, 10, 25, C, 0, T(IDS_EA_ZULAESSIG));
    Feld(*this, dc, 10, 20, 25, C, 0, T(IDS_EA_BERECHNET));
    dc.SelectObject(normal);
    // The literals are split before the "a" because a hexadecimal escape takes in every hex digit
    // that follows it: joined up, B2 and a would be read as one character code. Other texts here
    // are split before a, b or c for the same reason, while "K" or "r" needs no split.
    const char* qpEinheit = wohnen ? " kWh/m\xB2" "a" : " kWh/m\xB3" "a";
    // Residential buildings are held to the value per square metre, all others to the one per
    // cubic metre. Limit, result and unit all depend on the same flag and must be changed
    // together.
    Feld(*this, dc, 3, 8, 26, C, 1, Grenzwert(wohnen ? QPDoppelStrichMax(v) : v.QPStrichMax, qpEinheit));
    // The limit stays on the page even if the plant values were not computed; only this side then
    // shows the text instead of a figure.
    Feld(*this, dc, 13, 17, 26, C, 1,
          berechnet ? QVR_format("%3.2lf%s", wohnen ? v.QPDoppelStrich[E] : v.QPStrich[E], qpEinheit)
                    : T(IDS_EA_NICHT_BERECHNET));

    dc.SelectObject(fett);
    Feld(*this, dc, 0, 20, 29, L, 0, " " + T(IDS_EA_ENDENERGIE_TRAEGER));
    dc.SelectObject(normal);
    Regel(*this, dc, 30);
    Feld(*this, dc, 10, 15, 30, L, 0, " " + T(IDS_EA_ENERGIETRAEGER) + " 1 ");
    Feld(*this, dc, 15, 20, 30, L, 0, " " + T(IDS_EA_ENERGIETRAEGER) + " 2 (" + T(IDS_EA_STROM) + ")");

    // A final-energy cell per carrier: a figure when the carrier has energy, the page has
    // plant values and the reference quantity is given.
    const auto traeger = [&](int zeile, bool bezug, double divisor, const char* format, const char* einheit) {
        // Carrier 1 has its figure in columns 10 to 13 and its unit up to 15, carrier 2 the same
        // five columns further right. The unit is printed even beside the dashes.
        const double werte[2] = {E1, E2};
        for (int i = 0; i < 2; ++i) {
            const double wert = werte[i];
            // The division below takes place only when this is true, so each caller has to put the
            // test of its divisor into bezug. A demand of 12000 kWh/a over an A_N of 160 prints
            // 75.00; a carrier without energy prints dashes, not 0.00.
            const bool zahl = bezug && wert > 0.0 && berechnet;
            Feld(*this, dc, i == 0 ? 10 : 15, i == 0 ? 13 : 18, zeile, C, 1,
                  zahl ? QVR_format(format, wert / divisor) : "--");
            Feld(*this, dc, i == 0 ? 13 : 18, i == 0 ? 15 : 20, zeile, L, 0, einheit);
        }
    };
    Feld(*this, dc, 4, 10, 31, L, 0, " " + T(IDS_EA_ENDENERGIE_ABSOLUT));
    // The absolute demand needs no reference quantity: it is always given, the divisor is 1, and
    // whole kWh are printed.
    traeger(31, true, 1.0, "%1.0lf", " kWh/a ");
    dc.SelectObject(fett);
    Feld(*this, dc, 4, 20, 32, L, 0, " " + T(IDS_EA_ENDENERGIE_BEZOGEN));
    dc.SelectObject(normal);
    Feld(*this, dc, 0, 4, 34, L, 0, " " + T(IDS_EA_NICHTWOHNGEBAEUDE));
    Feld(*this, dc, 4, 10, 34, L, 0, " " + T(IDS_EA_BEZUG_VOLUMEN));
    // Row 34 is for buildings that are not residential, rows 36 and 38 for residential ones, so
    // figures never stand in both groups at once.
    traeger(34, !wohnen && Ve > 0.0, Ve, "%3.2lf", " kWh/(m\xB3" "a) ");
    Formelfeld(*this, dc, 4, 10, 36, L, 0, " " + T(IDS_EA_BEZUG_NUTZFLAECHE) + " A_N ");
    traeger(36, wohnen && AN > 0.0, AN, "%3.2lf", " kWh/(m\xB2" "a) ");
    Feld(*this, dc, 0, 20, 37, L, 0, " " + T(IDS_EA_WOHNGEBAEUDE));
    Feld(*this, dc, 4, 10, 38, L, 0, " " + T(IDS_EA_BEZUG_WOHNFLAECHE));
    traeger(38, wohnen && e.WohnflaecheAngegeben && e.Wohnflaeche > 0.01, e.Wohnflaeche, "%3.2lf", " kWh/(m\xB2" "a) ");

    // The angle that joins "Wohngebäude" to the reference quantities of rows 36 and 38.
    const int h = (ZeileY[38] - ZeileY[37]) / 2;
    const int x0 = SpalteX[3] - 10, x1 = SpalteX[4] - 10;
    dc.MoveTo(x0, ZeileY[37] + h);
    dc.LineTo(x1, ZeileY[38] + h);
    dc.MoveTo(x0, ZeileY[37] + h);
    dc.LineTo(x1, ZeileY[36] + h);

    dc.SelectObject(fett);
    Feld(*this, dc, 0, 20, 42, L, 0, " " + T(IDS_EA_HINWEIS) + ": ");
    dc.SelectObject(alteSchrift);
}

// --- page 2 of the energy demand certificate ---

void TDatenWindow::AusweisSeite2Zeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AusweisSeite2Zeichnen";
    // The shared block starts at row 38 and its address at row 49, so 55 rows leave six for the
    // address lines.
    AusweisRasterSetzen(dc, 55);
    if (zeichnen == 1 && AktBlockGezeigt() && Projekt && Projekt->AktVariante) AusweisSeite2InhaltZeichnen(dc);
}

void TDatenWindow::AusweisSeite2InhaltZeichnen(TDC& dc)
{
    const TProjekt& v = *Projekt->AktVariante;
    const TAusweisEingaben& e = v.AusweisEingaben;
    const size_t E = Ergebnis(v);
    // Added to the string number of the two texts on this page that differ between the editions:
    // the pipes in row 13 and the airtightness proof in row 23. The string table needs both
    // entries at either offset.
    const unsigned versatz = Textversatz(v);
    const TFont alteSchrift = dc.GetFont();
    const TFont normal = Schrift(400), fett = Schrift(700);

    dc.SelectObject(normal);
    Leer(*this, dc, 0);
    dc.SelectObject(fett);
    Feld(*this, dc, 0, 20, 1, C, 1, "III. " + T(IDS_EA_WEITERE_MERKMALE));
    Leer(*this, dc, 2);
    Feld(*this, dc, 0, 20, 3, L, 0, " " + T(IDS_EA_TRANSMISSION));
    Leer(*this, dc, 4);
    Feld(*this, dc, 0, 10, 5, C, 0, T(IDS_EA_ZULAESSIG));
    Feld(*this, dc, 10, 20, 5, C, 0, T(IDS_EA_BERECHNET));
    dc.SelectObject(normal);
    // The unit has a cell of its own here and is printed even when the limit gives way to the text
    // for no requirement.
    Feld(*this, dc, 3, 7, 6, C, 1, Grenzwert(HTStrichMax(v), ""));
    Feld(*this, dc, 7, 9, 6, L, 0, " W/(m\xB2K) ");
    // Shown whether or not the plant values were computed; only e_P in row 10 depends on that.
    Feld(*this, dc, 13, 17, 6, C, 1, QVR_format("%3.2lf", v.HTStrich[E]));
    Feld(*this, dc, 17, 20, 6, L, 0, " W/(m\xB2K) ");
    Leer(*this, dc, 7);

    dc.SelectObject(fett);
    Feld(*this, dc, 0, 20, 8, L, 0, " " + T(IDS_EA_ANLAGENTECHNIK));
    dc.SelectObject(normal);
    Regel(*this, dc, 9);
    Leer(*this, dc, 9);
    Formelfeld(*this, dc, 0, 5, 10, L, 0, " " + T(IDS_EA_AUFWANDSZAHL) + " e_P ");
    Feld(*this, dc, 5, 8, 10, C, 1, OhneAnlagenwerte(v) ? T(IDS_EA_NICHT_BERECHNET) : QVR_format("%3.2lf", v.e_P[E]));
    Ankreuzen(*this, dc, 12, 20, 10, T(IDS_EA_BLAETTER_BEIGEFUEGT), e.AnlagenblaetterBeigefuegt != 0);
    // Twenty columns do not divide by three, so the cells run from 0 to 7, 7 to 14 and 14 to 20,
    // the last one a column narrower. The tick boxes further down keep to the same division.
    for (int a : {0, 7, 14}) Feld(*this, dc, a, a == 14 ? 20 : a + 7, 11, L, 0, " ");
    Feld(*this, dc, 0, 7, 12, L, 0, " ");
    Leer(*this, dc, 12);
    Ankreuzen(*this, dc, 0, 20, 13, T(IDS_EA_ROHRLEITUNGEN + versatz), v.ZaRohrleitungen == 1);
    Leer(*this, dc, 14);
    Leer(*this, dc, 15);

    dc.SelectObject(fett);
    Feld(*this, dc, 0, 20, 16, L, 0, " " + T(IDS_EA_WAERMEBRUECKEN));
    dc.SelectObject(normal);
    Regel(*this, dc, 17);
    // The codes do not follow the order of the boxes: 0, 2 and then 3 or 4 stand in row 17, and 1
    // stands under the first of them in row 19. Any other code leaves all four boxes empty.
    const int wb = v.WBVerfahren;
    Ankreuzen(*this, dc, 0, 7, 17, T(IDS_EA_WB_010), wb == 0);
    Ankreuzen(*this, dc, 7, 14, 17, T(IDS_EA_WB_005), wb == 2);
    Ankreuzen(*this, dc, 14, 20, 17, T(IDS_EA_WB_DIFFERENZIERT), wb == 3 || wb == 4);
    Feld(*this, dc, 0, 7, 18, L, 0, " ");
    // This line and the one below it in the same columns carry on the text of the middle box in
    // row 17. They have no box of their own and take the ten blanks only to line up with it.
    Feld(*this, dc, 7, 14, 18, L, 0, Zehn + T(IDS_EA_WB_PLANUNGSBEISPIELE));
    Feld(*this, dc, 14, 20, 18, L, 0, " ");
    Ankreuzen(*this, dc, 0, 7, 19, T(IDS_EA_WB_015), wb == 1);
    Feld(*this, dc, 7, 14, 19, L, 0, Zehn + T(IDS_EA_BEIBLATT2));
    Ankreuzen(*this, dc, 14, 20, 19, T(IDS_EA_BERECHNUNGEN_BEIGEFUEGT), e.WaermebrueckenBerechnungBeigefuegt != 0);
    for (int a : {0, 7, 14}) Feld(*this, dc, a, a == 14 ? 20 : a + 7, 20, L, 0, " ");
    Leer(*this, dc, 21);

    dc.SelectObject(fett);
    Feld(*this, dc, 0, 20, 22, L, 0, " " + T(IDS_EA_DICHTHEIT_LUEFTUNG));
    dc.SelectObject(normal);
    Regel(*this, dc, 23);
    // Every value other than 0 counts as a proof, so exactly one of these two boxes is crossed.
    Ankreuzen(*this, dc, 0, 10, 23, T(IDS_EA_OHNE_NACHWEIS), v.Dichtheitsnachweis == 0);
    Ankreuzen(*this, dc, 10, 20, 23, T(IDS_EA_MIT_NACHWEIS + versatz), v.Dichtheitsnachweis != 0);
    Feld(*this, dc, 0, 10, 24, L, 0, " ");
    Ankreuzen(*this, dc, 10, 20, 24, T(IDS_EA_MESSPROTOKOLL), e.MessprotokollBeigefuegt != 0);
    Leer(*this, dc, 25);
    dc.SelectObject(fett);
    Feld(*this, dc, 0, 20, 26, L, 0, " " + T(IDS_EA_MINDESTLUFTWECHSEL));
    dc.SelectObject(normal);
    Regel(*this, dc, 27);
    // A ventilation kind outside 0 to 2 crosses none of the three boxes.
    Ankreuzen(*this, dc, 0, 7, 27, T(IDS_EA_FENSTERLUEFTUNG), e.Lueftungsart == 0);
    Ankreuzen(*this, dc, 7, 14, 27, T(IDS_EA_MECHANISCH), e.Lueftungsart == 1);
    Ankreuzen(*this, dc, 14, 20, 27, T(IDS_EA_ANDERE_LUEFTUNG) + ":", e.Lueftungsart == 2);
    Feld(*this, dc, 0, 7, 28, L, 0, " ");
    Feld(*this, dc, 7, 14, 28, L, 0, " ");
    // The free text is printed whatever kind is chosen. It starts one column in, under the label
    // of the third box.
    Feld(*this, dc, 15, 20, 28, L, 1, Feld(e.LueftungsartText));
    Leer(*this, dc, 29);

    dc.SelectObject(fett);
    Feld(*this, dc, 0, 20, 30, L, 0, " " + T(IDS_EA_SOMMERSCHUTZ));
    dc.SelectObject(normal);
    Regel(*this, dc, 31);
    // At most one of the three boxes in row 31 is crossed: N = 2 takes the third and rules out the
    // others, otherwise Z decides between the second and the first. All three stay empty when Z is
    // set and N is 0 or 1 but there are no rooms.
    const bool Z = v.SWZuPruefen != 0;
    const int N = v.SWNachweisart;
    // Each third of the page carries one statement that reads downwards from row 31 to row 34.
    // These literals already hold their ten blanks, so text and box are written separately;
    // Ankreuzen would indent them twice.
    Feld(*this, dc, 0, 7, 31, L, 0, "          Nachweis nicht erforderlich, weil ");
    Kaestchen(*this, dc, 0, 31, !Z && N != 2);
    Feld(*this, dc, 7, 14, 31, L, 0, "          Nachweis der Begrenzung des ");
    // Made by rooms (kinds 0 and 1) only when the group has a room, or declared (kind 3).
    Kaestchen(*this, dc, 7, 31, Z && (N == 3 || ((N == 0 || N == 1) && !SommerNachweisOhneRaeume(v))));
    Feld(*this, dc, 14, 20, 31, L, 0, "          das Nichtwohngeb\xE4ude ist mit ");
    Kaestchen(*this, dc, 14, 31, N == 2);
    Feld(*this, dc, 0, 7, 32, L, 0, "          der Fensterfl\xE4" "chenanteil 30 % ");
    Feld(*this, dc, 7, 14, 32, L, 0, "          Sonneneintragskennwertes wurde ");
    Feld(*this, dc, 14, 20, 32, L, 0, "          Anlagen nach Anhang 1 Nr. 2.9.2 ");
    Feld(*this, dc, 0, 7, 33, L, 0, "          nicht \xFC" "berschreitet. ");
    Feld(*this, dc, 7, 14, 33, L, 0, "          gef\xFChrt. ");
    Feld(*this, dc, 14, 20, 33, L, 0, "          ausgestattet. Die innere K\xFChllast ");
    Feld(*this, dc, 0, 7, 34, L, 0, Elf);
    Feld(*this, dc, 7, 14, 34, L, 0, Elf);
    Feld(*this, dc, 14, 20, 34, L, 0, "          wird minimiert. ");
    Leer(*this, dc, 35);
    Feld(*this, dc, 0, 7, 36, L, 0, " ");
    Ankreuzen(*this, dc, 7, 20, 36, T(IDS_EA_BERECHNUNGEN_BEIGEFUEGT), e.SommerschutzBerechnungBeigefuegt != 0);
    Leer(*this, dc, 37);

    // The helper leaves its own choice of font selected, so the old one is restored only after it.
    AusweisNachweiseZeichnen(dc, 38, normal, fett);
    dc.SelectObject(alteSchrift);
}

// Every row is counted from r, the heading's row: the proofs reach down to r + 7, the signature
// block begins at r + 9 and the address at r + 11. The caller supplies the fonts and restores the
// device context afterwards.
void TDatenWindow::AusweisNachweiseZeichnen(TDC& dc, int r, const TFont& normal, const TFont& fett)
{
    const TGesamtProjekt& p = *Projekt;
    const TProjekt& v = *p.AktVariante;
    // The index is also the column on the form: individual proofs on the left, the exception in
    // the middle, the exemption on the right.
    const TNachweis n[3] = {Nachweis(v, 0), Nachweis(v, 1), Nachweis(v, 2)};

    dc.SelectObject(fett);
    Feld(*this, dc, 0, 20, r, L, 0, " " + T(IDS_EA_EINZELNACHWEISE));
    dc.SelectObject(normal);
    Regel(*this, dc, r + 1);
    // The first index is the line and the second the column. The blanks for the tick box are part
    // of the texts, and only the first line gets a box.
    static constexpr const char* Kopf[2][3] = {
        {"          Einzelnachweise nach \xA7 15 (3) ", "          eine Ausnahme nach \xA7 16 EnEV ",
         "          eine Befreiung nach \xA7 17 EnEV "},
        {"          EnEV wurden gef\xFChrt f\xFCr ", "          wurde zugelassen. Sie betrifft ",
         "          wurde erteilt. Sie umfasst "}};
    for (int i = 0; i < 3; ++i) {
        Feld(*this, dc, 7 * i, i == 2 ? 20 : 7 * i + 7, r + 1, L, 0, Kopf[0][i]);
        Kaestchen(*this, dc, 7 * i, r + 1, n[i].Gewaehlt);
    }
    for (int i = 0; i < 3; ++i) Feld(*this, dc, 7 * i, i == 2 ? 20 : 7 * i + 7, r + 2, L, 0, Kopf[1][i]);
    // The outer loop runs over the lines, the inner one over the entries. The texts start one
    // column inside their third, at columns 1, 8 and 15, on rows r + 3 to r + 5.
    for (int z = 0; z < 3; ++z)
        for (int i = 0; i < 3; ++i)
            Feld(*this, dc, 7 * i + 1, i == 2 ? 20 : 7 * i + 7, r + 3 + z, L, 1, " " + n[i].Text[z]);
    Leer(*this, dc, r + 6);
    Ankreuzen(*this, dc, 0, 7, r + 7, T(IDS_EA_NACHWEISE_BEIGEFUEGT), n[0].Beigefuegt);
    Feld(*this, dc, 12, 19, r + 7, L, 0, Elf + T(IDS_EA_BESCHEIDE_BEIGEFUEGT));
    // Exception and exemption share one box for their notices, so a single attached one is enough
    // to cross it.
    Kaestchen(*this, dc, 12, r + 7, n[1].Beigefuegt || n[2].Beigefuegt);
    Leer(*this, dc, r + 8);

    dc.SelectObject(fett);
    Regel(*this, dc, r + 9);
    Feld(*this, dc, 0, 10, r + 9, L, 0, " " + T(IDS_EA_AUFSTELLER));
    Feld(*this, dc, 10, 20, r + 9, L, 0, " " + T(IDS_EA_UNTERSCHRIFT));
    Regel(*this, dc, r + 10);
    Leer(*this, dc, r + 10);
    dc.SelectObject(normal);
    // Postcode and town, telephone and fax share a line while it holds them; the rows left
    // in the page's grid take them on lines of their own.
    const std::vector<std::string> links = einpassen::Adresszeilen(
        dc,
        {{" " + Zeile(p, ZeileAufsteller1)}, {" " + Zeile(p, ZeileAufsteller2)}, {" " + Zeile(p, ZeileAufsteller3)},
         {" " + Zeile(p, ZeileAufstellerPLZ), " " + Zeile(p, ZeileAufstellerOrt)},
         {" Tel. " + Zeile(p, ZeileAufstellerTelefon), "  Fax " + Zeile(p, ZeileAufstellerFax)}},
        SpalteX[10] - SpalteX[0], static_cast<size_t>(std::max(5, AnzahlZeilen - (r + 11))));
    // On page 2 the address starts at row 49 of 55 and has six rows, on the proofs page at row 15
    // of 23 and has eight. Adresszeilen is told at least five, one for each group of entries, even
    // if a shorter grid left fewer.
    for (int i = 0; i < static_cast<int>(links.size()); ++i) {
        Feld(*this, dc, 0, 10, r + 11 + i, L, 0, links[static_cast<size_t>(i)]);
        // The dotted lines for the signature stop after five rows, however many lines the address
        // takes.
        if (i < 5) Feld(*this, dc, 10, 20, r + 11 + i, L, 1, Punkte);
    }
}

// --- the heat demand certificate ---

void TDatenWindow::WaermebedarfsausweisSeite1Zeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "WaermebedarfsausweisSeite1Zeichnen";
    AusweisRasterSetzen(dc, 23);
    if (zeichnen == 1 && AktBlockGezeigt() && Projekt && Projekt->AktVariante) WaermebedarfsausweisSeite1InhaltZeichnen(dc);
}

void TDatenWindow::WaermebedarfsausweisSeite1InhaltZeichnen(TDC& dc)
{
    const TGesamtProjekt& p = *Projekt;
    const TProjekt& v = *p.AktVariante;
    const size_t E = Ergebnis(v);
    const double A = v.Bauteilflaeche + v.Fensterflaeche;
    const TFont alteSchrift = dc.GetFont();
    const TFont normal = Schrift(400), fett = Schrift(700);

    dc.SelectObject(normal);
    Leer(*this, dc, 0);
    // The use is always the variant's own text here, whereas page 1 chooses by the kind of use.
    Objektbeschreibung(*this, dc, p, " " + Feld(v.Text363), normal, fett);
    for (int z : {2, 4, 6, 8, 9}) Leer(*this, dc, z);
    dc.SelectObject(fett);
    Feld(*this, dc, 0, 20, 10, L, 0, " " + T(IDS_EA_GEOMETRIE));
    Regel(*this, dc, 11);
    Leer(*this, dc, 11);
    dc.SelectObject(normal);
    Feld(*this, dc, 0, 5, 12, L, 0, " " + T(IDS_EA_UMFASSUNGSFLAECHE) + " A: ");
    Feld(*this, dc, 5, 9, 12, C, 1, QVR_format("%s%3.2lf%s", " ", A, " m\xB2  "));
    Feld(*this, dc, 9, 20, 12, L, 0, " ");
    Formelfeld(*this, dc, 10, 12, 13, R, 0, " " + T(IDS_EA_VERHAELTNIS) + " A/V_e: ");
    // As on page 1, a volume that is not positive prints the dash and is never divided by.
    Feld(*this, dc, 12, 20, 13, C, 1, v.V_e > 0.0 ? QVR_format("%s%3.2lf%s", " ", A / v.V_e, " 1/m ") : " - ");
    Formelfeld(*this, dc, 0, 5, 14, L, 0, " " + T(IDS_EA_VOLUMEN) + " V_e: ");
    Feld(*this, dc, 5, 9, 14, C, 1, Volumen(v.V_e, " m\xB3  "));
    Feld(*this, dc, 9, 20, 14, L, 0, " ");
    Leer(*this, dc, 15);
    dc.SelectObject(fett);
    Feld(*this, dc, 0, 20, 16, C, 1, " II. " + T(IDS_EA_TRANSMISSION));
    Leer(*this, dc, 17);
    Feld(*this, dc, 0, 10, 18, C, 0, T(IDS_EA_ZULAESSIG));
    Feld(*this, dc, 10, 20, 18, C, 0, T(IDS_EA_BERECHNET));
    dc.SelectObject(normal);
    // Uses the same columns as the transmission rows of page 2, with the unit again in a cell of
    // its own. This page prints no plant values, so it never asks whether they were computed.
    Feld(*this, dc, 3, 7, 19, C, 1, Grenzwert(HTStrichMax(v), ""));
    Feld(*this, dc, 7, 9, 19, L, 0, " W/(m\xB2K) ");
    Feld(*this, dc, 13, 17, 19, C, 1, QVR_format("%3.2lf", v.HTStrich[E]));
    Feld(*this, dc, 17, 20, 19, L, 0, " W/(m\xB2K) ");
    Leer(*this, dc, 20);
    Leer(*this, dc, 21);
    dc.SelectObject(fett);
    Feld(*this, dc, 0, 20, 22, L, 0, " " + T(IDS_EA_HINWEIS) + ":");
    dc.SelectObject(alteSchrift);
}

void TDatenWindow::AusweisEinzelnachweiseZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AusweisEinzelnachweiseZeichnen";
    AusweisRasterSetzen(dc, 23);
    // The variant is first read in AusweisNachweiseZeichnen, which does not test for it either, so
    // the check has to be made here.
    if (zeichnen == 1 && AktBlockGezeigt() && Projekt && Projekt->AktVariante) AusweisEinzelnachweiseInhaltZeichnen(dc);
}

void TDatenWindow::AusweisEinzelnachweiseInhaltZeichnen(TDC& dc)
{
    const TFont alteSchrift = dc.GetFont();
    const TFont normal = Schrift(400), fett = Schrift(700);
    dc.SelectObject(normal);
    Leer(*this, dc, 0);
    dc.SelectObject(fett);
    Feld(*this, dc, 0, 20, 1, C, 1, " III. " + T(IDS_EA_WEITERE_MERKMALE));
    Leer(*this, dc, 2);
    Leer(*this, dc, 3);
    // Started at row 4, the block has its signature heading in row 13 and the address from row 15
    // on.
    AusweisNachweiseZeichnen(dc, 4, normal, fett);
    dc.SelectObject(alteSchrift);
}
