// The window data sheet of a window type: its share of the heat-transferring envelope under the
// project's address band, its build-up by the method U_w was found with, and one block per
// placed window with its place, its solar gains and shading factors and the edge supplement to
// U_w. The pages select and format what the last recalculation left in the records; they
// compute nothing but shares and U_w + Delta U.

#include "blaetter/TDatenWindow.h"

#include "blaetter/bauphysik/Bauphysik.h"
#include "blaetter/bauphysik/BauphysikIds.h"
#include "blaetter/bauphysik/FensterblattIds.h"
#include "programm/FensterIds.h"
#include "programm/HuellTexte.h"
#include "programm/ProjektIds.h"

#include "einstellungen/TBtTextGroessen.h"
#include "gdi/GdiObjects.h"
#include "gdi/TDC.h"
#include "model/TFassade.h"
#include "model/TGesamtProjekt.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRFenster.h"
#include "toolbelt/QVRSprintf.h"

#include <algorithm>
#include <vector>
#include <string>

using namespace bauphysik;

namespace {

// The fixed entries of the U_f,BW tables of the table methods and the frame material groups of
// the 1998 method, by the row index or group code the window editor stored.
constexpr double UfTabelle2006[] = {0.80, 1.00, 1.20, 1.40, 1.60, 1.80, 2.00, 2.20, 2.60, 3.00, 3.40, 3.80, 7.00};
// The three tables differ in length and in steps, so an index means something only together with
// its own table: index 4 is 1.60 in the 2006 table, 1.80 in this one and 2.60 in the 2000 one.
constexpr double UfTabelle2004[] = {0.80, 1.00, 1.20, 1.40, 1.80, 2.20, 2.60, 3.00, 3.40, 3.80, 7.00};
// The position of an entry is what the window records store. Inserting or sorting entries would
// silently change the value printed for existing windows; a new value could only go at the end.
constexpr double UfTabelle2000[] = {1.00, 1.40, 1.80, 2.20, 2.60, 3.00, 3.40, 3.80, 7.00};
// Names of groups, not numbers: they keep their points.
constexpr const char* Rahmengruppen1998[] = {" 1 ", " 2.1 ", " 2.2 ", " 2.3 ", " 3 "};

// N comes from the array itself, so the bound follows the table when it grows.
template <std::size_t N> std::string Eintrag(const char* const (&tabelle)[N], int index)
{
    // The sign is tested before the cast, because a negative int turned into size_t would become a
    // huge number. An index outside gives "" and so an empty cell: group 4 gives " 3 ", group 5
    // nothing.
    return index >= 0 && static_cast<std::size_t>(index) < N ? tabelle[index] : "";
}
// The overload for numeric tables. Its entries go through QVR_format like the sheet's other
// numbers, while the group names of the overload above are passed on unchanged.
template <std::size_t N> std::string Eintrag(const double (&tabelle)[N], int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < N ? QVR_format(" %3.2lf ", tabelle[index]) : "";
}

// The methods that compute U_w from the shares of glazing, panel and frame.
bool AusAnteilen(int verfahren) { return verfahren == U_wBerechnet2006 || verfahren == U_wBerechnet2000; }

// The comparison is strict, so a share of exactly 0.01 % still counts as no panel. The small
// margin keeps a rounding remainder in the share from switching the sheet to the paired values.
constexpr double Paneelschwelle = 0.01; // [%] a panel share above it shows U_p and Psi_p

// The usable solar gains of all windows of the variant in the procedure k [kWh/a].
double FenstergewinneGesamt(const TProjekt& v, int k) { return k == 1 ? v.Q_S_genutzt[13] : v.Q_S_Fenster_genutzt[12]; }

// One index serves the variant's H_T and the placed windows' H_T, and 1 also selects the gains of
// the simplified procedure. Totals and parts have to be read with the same index, or the shares
// would compare two procedures.
int Ergebnisindex(const TProjekt& v) { return v.GueltigerVerfahrensindex(); }

} // namespace

// --- the envelope part ---

void TDatenWindow::FensterHuellflaecheZeichnen(TDC& dc, TRFenster* fenster, TPFenster* platziert, int zeichnen)
{
    // Stacks two tables in one block: the title table with address and type name, and below it the
    // envelope table. Both are laid out on every call, even when nothing is drawn, because the
    // block's height is taken from them at the end; texts and lines depend on zeigen.
    AktBlock.Seitenfunktion = "FensterHuellflaecheZeichnen";
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    // A missing window or variant suppresses only the contents. The tables keep their size, so a
    // measuring call and a drawing call agree on the height.
    const bool zeigen = zeichnen == 1 && AktBlockGezeigt() && fenster && v;
    const TFont alteSchrift = dc.GetFont();
    const TFont& kopf = TextGroessen->Fonts[TBtTextGroessen::TabellenKopf];
    // a and b are column edges, b being exclusive: (5, 9) covers the columns 5 to 8. The text is
    // stored under the left column alone, without the row, so the next row overwrites it; setting
    // the text and writing the cell have to stay together.
    const auto schreiben = [&](int a, int b, int zeile, int spanne, int ausrichtung, int fuellen, const std::string& text) {
        ZellentextSetzen(a, text);
        ZelleSchreibenEinzeilig(dc, a, b, zeile, spanne, ausrichtung, fuellen);
    };
    // For labels that carry a symbol with an index, such as A_w or H_T; plain texts and values go
    // through schreiben.
    const auto formel = [&](int a, int b, int zeile, int spanne, int ausrichtung, int fuellen, const std::string& text) {
        ZellentextSetzen(a, text);
        FormelzelleSchreiben(dc, a, b, zeile, spanne, ausrichtung, fuellen);
    };
    const auto linie = [&](int x0, int y0, int x1, int y1) {
        dc.MoveTo(x0, y0);
        dc.LineTo(x1, y1);
    };

    AnzahlSpalten = 9;
    SpaltenLayoutSetzen();
    SpaltenbreitenSetzen(Spaltenlayout[4], 9);
    // Kept because Inhalt.top is moved down for the second table, while the height of the block
    // counts from here.
    const int oben = AktBlock.Rechteck.top;
    AktBlock.Inhalt.left = AktBlock.Rechteck.left;

    // The title table: the project's address and the window type's name.
    AnzahlZeilen = 4;
    for (TRect& z : Zelle) z = TRect();
    AktBlock.Inhalt.top = oben;
    TabelleZeichnen(dc, 4, 9, 0);
    // Read after TabelleZeichnen has laid out the four rows; it becomes the top of the envelope
    // table, so that the two tables touch.
    const int titelUnten = AktBlock.Inhalt.bottom;
    if (zeigen) {
        const TBeschreibung& d = Blattbeschreibung();
        dc.SelectObject(kopf);
        schreiben(0, 1, 0, 2, 0, 1, " " + Feld(d.Spalte1[2]));
        schreiben(1, 3, 0, 2, 0, 1, " " + Feld(d.Spalte1[3]));
        schreiben(3, 9, 0, 2, 0, 1, " " + PlzOrt(Feld(d.Spalte1[4]), Feld(d.Spalte1[5])));
        dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::Titel]);
        schreiben(0, 1, 2, 2, 0, 1, " " + Feld(fenster->Name));
        dc.SelectObject(kopf);
        schreiben(1, 9, 2, 2, 0, 1, " " + Feld(fenster->Bezeichnung));
        // These lines have to be drawn before the second table is laid out, since ZeileY then
        // holds that table's rows. The title table gets no bottom line of its own: the top line of
        // the envelope table falls on the same place.
        linie(SpalteX[0], ZeileY[0], SpalteX[9], ZeileY[0]);
        linie(SpalteX[0], ZeileY[2], SpalteX[9], ZeileY[2]);
        linie(SpalteX[0], ZeileY[0], SpalteX[0], ZeileY[4]);
        linie(SpalteX[9], ZeileY[0], SpalteX[9], ZeileY[4]);
    }

    // The envelope table: the variant's totals against the sums of this type's placed windows.
    AnzahlZeilen = 7;
    // The arrays of cells and row positions are shared by all tables of the window, so the title
    // table's rectangles are cleared before the next layout.
    for (TRect& z : Zelle) z = TRect();
    AktBlock.Inhalt.top = titelUnten;
    TabelleZeichnen(dc, 7, 9, 0);
    if (zeigen) {
        dc.SelectObject(kopf);
        const int k = Ergebnisindex(*v);
        double aSumme = 0, htSumme = 0, qsSumme = 0;
        // When the placed window knows its type, that type is summed; otherwise the type passed
        // in. The three sums come back through the reference arguments.
        FassadenFensterSummieren(platziert && platziert->RFenster ? *platziert->RFenster : *fenster, aSumme, htSumme,
                                 qsSumme);
        const double htGesamt = v->H_T[k];
        const double qsGesamt = FenstergewinneGesamt(*v, k);
        const double aHuelle = v->Bauteilflaeche + v->Fensterflaeche;
        const double aFenster = v->Fensterflaeche;
        // Two references for the same window sum. With 340 m² of components, 60 m² of windows and
        // 12 m² of this type, the share of the envelope is 12 / 400 = 3.00 % and the share of the
        // windows 12 / 60 = 20.00 %. A total of 0 gives a share of 0 instead of a division by
        // zero.
        const double pA = aHuelle > 0 ? aSumme / aHuelle * 100.0 : 0.0;
        const double pAw = aFenster > 0 ? aSumme / aFenster * 100.0 : 0.0;

        schreiben(0, 1, 0, 2, 0, 1, " ");
        schreiben(1, 5, 0, 2, 0, 1, " " + Programmtext(IDS_FB_GEBAEUDEHUELLE));
        schreiben(5, 9, 0, 2, 0, 1, " " + Programmtext(IDS_FB_SUMME_PROJEKTFENSTER));

        struct TZeile {
            UINT text;
            const char* symbol;
            const char* einheit;
            double gesamt, summe, anteil;
            bool anteilDa; // the share has a total above 0 to refer to
        };
        // The order matters: the loop below recognises the area row by index 0 and the gains row
        // by index 3. The two area rows set anteilDa to true and so print 0.00 for an empty total,
        // whereas transmission and gains print a dash.
        const TZeile zeilen[] = {
            {IDS_BP_FLAECHE, " A ", " m\xB2 ", aHuelle, aSumme, pA, true},
            {IDS_FB_FENSTERFLAECHE, " A_w ", " m\xB2 ", aFenster, aSumme, pAw, true},
            {IDS_FB_TRANSMISSION, " H_T ", " W/K ", htGesamt, htSumme, htGesamt > 0 ? htSumme / htGesamt * 100.0 : 0.0,
             htGesamt > 0},
            {IDS_FB_SOLARE_GEWINNE, " Q_S ", " kWh/a ", qsGesamt, qsSumme,
             qsGesamt > 0 ? qsSumme / qsGesamt * 100.0 : 0.0, qsGesamt > 0},
        };
        // An existing building whose measure changes or adds no volume shows only the window sums.
        const bool nurSummen = v->Bestandsgebaeude == 1 && v->BestandMassnahme != 1 && v->BestandMassnahme != 2;
        const auto text = [&](int a, int ausrichtung, const std::string& t, int zeile) {
            schreiben(a, a + 1, zeile, 1, ausrichtung, 0, t);
        };
        const auto wert = [&](int a, double w, int zeile) {
            // ZahlInZelle puts the number into the slot of column a, where schreiben would put a
            // text; the cell is then written in the same way.
            ZahlInZelle(a, w);
            ZelleSchreibenEinzeilig(dc, a, a + 1, zeile, 1, 1, 0);
        };
        for (int i = 0; i < 4; ++i) {
            const TZeile& z = zeilen[i];
            // The heads span rows 0 and 1, so the four lines of data take rows 2 to 5.
            const int zeile = 2 + i;
            formel(0, 1, zeile, 1, 0, 1, " " + Programmtext(z.text) + z.symbol);
            if (nurSummen) {
                text(1, 1, " -- ", zeile);
                text(2, 0, " ", zeile);
                text(3, 1, " -- ", zeile);
                text(4, 0, " ", zeile);
                // The area row shows a dash for the window sum too. Nothing is lost by it, since
                // the A_w row right below prints the same aSumme.
                if (i == 0) {
                    text(5, 1, " -- ", zeile);
                    text(6, 0, " ", zeile);
                } else {
                    wert(5, z.summe, zeile);
                    text(6, 0, z.einheit, zeile);
                }
                text(7, 1, " -- ", zeile);
                text(8, 0, " ", zeile);
                continue;
            }
            if (i == 3 && !v->NormaleInnentemperatur) {
                // No energy balance: no solar gains.
                for (int a : {1, 3, 5, 7}) text(a, 1, " -- ", zeile);
                for (int a : {2, 4, 6, 8}) text(a, 0, " ", zeile);
                continue;
            }
            wert(1, z.gesamt, zeile);
            text(2, 0, z.einheit, zeile);
            // The total is the reference of the share, so its own percentage is the constant 100
            // and needs no calculation, even where the total is 0.
            text(3, 1, QVR_format("%s%3.2lf%s", " ", 100.0, " "), zeile);
            text(4, 0, " % ", zeile);
            wert(5, z.summe, zeile);
            text(6, 0, z.einheit, zeile);
            text(7, 1, z.anteilDa ? QVR_format("%3.2lf%s", z.anteil, " ") : std::string(" -- "), zeile);
            text(8, 0, " % ", zeile);
        }

        // Replacing exterior components closes the gains row off and leaves it without inner lines.
        const bool ersatz = v->Bestandsgebaeude == 1 && v->BestandMassnahme == 0;
        // ZeileY[5] is the top edge of the gains row, which is row 5, so in that case the inner
        // verticals stop above it. Measure 0 also satisfies nurSummen, so the row has only its sum
        // to show.
        const int innenBis = ersatz ? ZeileY[5] : ZeileY[6];
        linie(SpalteX[0], ZeileY[0], SpalteX[9], ZeileY[0]);
        linie(SpalteX[0], ZeileY[2], SpalteX[9], ZeileY[2]);
        linie(SpalteX[0], ZeileY[6], SpalteX[9], ZeileY[6]);
        if (ersatz) linie(SpalteX[0], ZeileY[5], SpalteX[9], ZeileY[5]);
        linie(SpalteX[0], ZeileY[0], SpalteX[0], ZeileY[6]);
        linie(SpalteX[9], ZeileY[0], SpalteX[9], ZeileY[6]);
        linie(SpalteX[1], ZeileY[0], SpalteX[1], innenBis);
        linie(SpalteX[5], ZeileY[0], SpalteX[5], innenBis);
    }
    // Outside the drawing branch on purpose: the caller's font is put back whether or not anything
    // was written.
    dc.SelectObject(alteSchrift);

    // Row 6 stays empty as the space below the table.
    AktBlock.Inhalt.top = oben;
    // With its top put back, Inhalt spans both tables, and the bottom is that of the second one.
    // The block's rectangle and both heights follow from it.
    AktBlock.Rechteck.bottom = AktBlock.Inhalt.bottom;
    AktBlock.InhaltHoehe = AktBlock.Hoehe = AktBlock.Inhalt.bottom - oben;
}

// --- the construction part ---

void TDatenWindow::FensteraufbauZeichnen(TDC& dc, TRFenster* fenster, TPFenster*, int zeichnen)
{
    // One table for the window type, independent of where it is placed. The columns up to edge 7
    // hold label, value and unit of a property per row; the columns 7 to 11 are a small table
    // beside them with the U-values, whose heads stand in row 1, units in row 2 and figures in row
    // 4.
    AktBlock.Seitenfunktion = "FensteraufbauZeichnen";
    AnzahlZeilen = 9;
    AnzahlSpalten = 11;
    SpaltenLayoutSetzen();
    SpaltenbreitenSetzen(Spaltenlayout[0], 11);
    for (TRect& z : Zelle) z = TRect();
    const int oben = AktBlock.Rechteck.top;
    AktBlock.Inhalt.top = oben;
    AktBlock.Inhalt.left = AktBlock.Rechteck.left;
    TabelleZeichnen(dc, 9, 11, 0);
    // The frame's and the edge's rows, whose heads lower indices with tails (U_f,BW, Psi_g /
    // Psi_p), a little higher, so that the heads stand on the baseline of their row's figure and
    // unit, as the placed windows' rows beside a rule do; and the first row under the heads'
    // rule, so that its capitals keep clear of it.
    for (const int z : {2, 7, 8}) ZeileErhoehen(z, 3);
    // Taken after the rows were raised, so that the extra height is part of the block, and before
    // the early return, so that measuring and drawing give the same result.
    AktBlock.Rechteck.bottom = AktBlock.Inhalt.bottom;
    AktBlock.InhaltHoehe = AktBlock.Hoehe = AktBlock.Inhalt.bottom - oben;
    // Nothing has been selected into the device context up to here, so leaving needs no clean-up.
    // From the next lines on, the font has to be restored at the end.
    if (zeichnen != 1 || !AktBlockGezeigt() || !fenster) return;

    const TRFenster& f = *fenster;
    const int verfahren = f.U_wVerfahren;
    const bool anteile = AusAnteilen(verfahren);
    // This flag decides the head of the U-column, the U_g figure and the Psi figure together.
    // Testing the share separately in these places could leave a head with two symbols over a
    // single number.
    const bool paneele = f.Paneelanteil > Paneelschwelle;
    const TFont alteSchrift = dc.GetFont();
    const TFont& kopf = TextGroessen->Fonts[TBtTextGroessen::TabellenKopf];
    const TFont& tabelle = TextGroessen->Fonts[TBtTextGroessen::Tabelle];
    const TFont& einheiten = TextGroessen->Fonts[TBtTextGroessen::Einheiten];
    const auto schreiben = [&](const TFont& schrift, int a, int b, int zeile, int ausrichtung, int fuellen,
                               const std::string& text) {
        dc.SelectObject(schrift);
        ZellentextSetzen(a, text);
        ZelleSchreibenEinzeilig(dc, a, b, zeile, 1, ausrichtung, fuellen);
    };
    // A fixed label with symbols: its indices lowered, Psi as the Greek letter.
    const auto formel = [&](const TFont& schrift, int a, int b, int zeile, int ausrichtung, int fuellen, const std::string& text) {
        dc.SelectObject(schrift);
        ZellentextSetzen(a, text);
        FormelzelleSchreiben(dc, a, b, zeile, 1, ausrichtung, fuellen);
    };
    const auto zahl = [](double wert) { return QVR_format("%s%3.2lf%s", " ", wert, " "); };
    const auto paar = [](double a, double b) { return QVR_format("%s%3.2lf%s%3.2lf%s", " ", a, " / ", b, " "); };
    const std::string leer = std::string(" ") + "  ";

    schreiben(kopf, 0, 11, 0, 0, 1, "  " + Programmtext(IDS_FB_FENSTERAUFBAU) + "  " + Feld(f.Name));
    schreiben(tabelle, 0, 7, 1, 0, 1, leer);
    // The pair is announced only for the methods from shares, as only these put U_p into the
    // figure below. A table method with panels keeps the single U_g.
    formel(kopf, 7, 9, 1, 2, 1, std::string(" ") + (anteile && paneele ? " U_g / U_p " : " U_g "));
    formel(kopf, 9, 11, 1, 2, 1, std::string(" ") + " U_w / U_w,BW ");

    schreiben(tabelle, 0, 1, 2, 0, 0, leer);
    formel(tabelle, 2, 4, 2, 0, 1, "  " + Programmtext(IDS_FB_G_SENKRECHT));
    schreiben(tabelle, 4, 6, 2, 1, 0, zahl(f.Verglasung.g));
    schreiben(tabelle, 6, 7, 2, 0, 0, std::string(" ") + " -- ");
    schreiben(tabelle, 7, 9, 2, 2, 1, std::string(" ") + " [ W/m\xB2K ] ");
    schreiben(tabelle, 9, 11, 2, 2, 1, std::string(" ") + " [ W/m\xB2K ] ");

    schreiben(tabelle, 0, 2, 3, 0, 0, leer);
    schreiben(tabelle, 2, 4, 3, 0, 1, "  " + Programmtext(IDS_FB_FUGENDURCHLAESSIGKEIT));
    // The cast gives %d the int it requires, whatever type the field has; a variadic call would
    // not convert it by the format.
    schreiben(tabelle, 4, 6, 3, 1, 0, QVR_format("%s%d%s", " ", static_cast<int>(f.Fugenklasse), " "));
    schreiben(einheiten, 6, 7, 3, 0, 0, "  " + Programmtext(IDS_FB_KLASSE));
    schreiben(einheiten, 7, 11, 3, 0, 0, leer);

    // The glazing's U_g: entered for the methods from the shares, from the method's table
    // otherwise; the table of the 2004 method shows its bounded value.
    std::string ug;
    // With panels, U_g 1.10 and U_p 0.80 appear as "1.10 / 0.80", without them as "1.10". Direct
    // entry has a dash because U_w was not built up from a glazing value. A method not listed
    // leaves the text empty, and the cell stays blank.
    switch (verfahren) {
    case U_wDirekteEingabe: ug = " -- "; break;
    case U_wBerechnet2006:
    case U_wBerechnet2000: ug = paneele ? paar(f.Verglasung.U_g, f.U_p) : zahl(f.Verglasung.U_g); break;
    case U_wTabelle2006: ug = zahl(f.Verglasung.U_g02); break;
    case U_wTabelle4108_2004: ug = Formatiert("%s%3.2lf%s", " ", f.Verglasung.U_g01Begrenzt, " "); break;
    case U_wTabelle2000: ug = zahl(f.Verglasung.U_g02Begrenzt); break;
    case U_wTabelle4108_1998: ug = zahl(f.Verglasung.U_g01); break;
    default: break;
    }
    schreiben(tabelle, 0, 2, 4, 0, 0, leer);
    schreiben(tabelle, 2, 4, 4, 0, 1, "  " + Programmtext(IDS_FB_RAHMENANTEIL) + " ");
    schreiben(tabelle, 4, 6, 4, 1, 0, zahl(f.Rahmenanteil));
    schreiben(einheiten, 6, 7, 4, 0, 0, std::string(" ") + " % ");
    schreiben(tabelle, 7, 9, 4, 2, 0, ug);
    // Printed for every method, as each ends in these two values of the window type. They do not
    // contain the edge supplement of a particular placed window.
    schreiben(tabelle, 9, 11, 4, 2, 0, paar(f.U_w, f.U_wBW));

    schreiben(tabelle, 0, 2, 5, 0, 0, leer);
    schreiben(tabelle, 2, 4, 5, 0, 1, std::string("  ") + "Anteil Paneele " + " ");
    schreiben(tabelle, 4, 6, 5, 1, 0, zahl(f.Paneelanteil));
    schreiben(einheiten, 6, 7, 5, 0, 0, std::string(" ") + " % ");
    schreiben(tabelle, 7, 9, 5, 2, 0, " ");
    schreiben(tabelle, 9, 11, 5, 2, 0, " ");

    schreiben(tabelle, 0, 2, 6, 0, 0, leer);
    formel(tabelle, 2, 4, 6, 0, 1, "  " + Programmtext(IDS_FB_VERGLASTE_FLAECHEN) + " F_f ");
    // F_F is stored as a fraction and needs the factor 100: 0.70 becomes 70.00 %. The frame and
    // panel shares above are already percentages and are printed as they stand.
    schreiben(tabelle, 4, 6, 6, 1, 0, zahl(f.F_F * 100.0));
    schreiben(einheiten, 6, 7, 6, 0, 0, std::string(" ") + " % ");
    schreiben(tabelle, 7, 9, 6, 2, 0, " ");
    schreiben(tabelle, 9, 11, 6, 2, 0, " ");

    // The frame row: only the table entry the window type's index selects.
    std::string rahmenText, rahmenWert;
    // Each table method reads its own index field, because the same step has a different position
    // in each table. Label and value are set in the same case so that they cannot drift apart.
    switch (verfahren) {
    case U_wDirekteEingabe:
        rahmenText = "U_f-Wert / U_f,BW";
        rahmenWert = " -- ";
        break;
    case U_wBerechnet2006:
    case U_wBerechnet2000:
        rahmenText = "U_f-Wert / U_f,BW";
        // Both values appear when U_f,BW was derived from U_f, for example "1.40 / 1.60";
        // otherwise U_f has nothing to show and the text reads "-- / 1.60".
        rahmenWert = f.Rahmen.U_fBWausU_f ? paar(f.Rahmen.U_f, f.Rahmen.U_fBW)
                                          : QVR_format("%s%s%s%3.2lf%s", " ", "--", " / ", f.Rahmen.U_fBW, " ");
        break;
    case U_wTabelle2006:
        rahmenText = "U_f,BW";
        rahmenWert = Eintrag(UfTabelle2006, f.Rahmen.U_fGruppeWahl);
        break;
    case U_wTabelle4108_2004:
        rahmenText = "U_f,BW";
        rahmenWert = Eintrag(UfTabelle2004, f.Rahmen.U_fKlasse);
        break;
    case U_wTabelle2000:
        rahmenText = "U_f,BW";
        rahmenWert = Eintrag(UfTabelle2000, f.Rahmen.U_fGruppe);
        break;
    case U_wTabelle4108_1998:
        rahmenText = Programmtext(IDS_FB_RAHMENMATERIALGRUPPE);
        rahmenWert = Eintrag(Rahmengruppen1998, f.Rahmen.Rahmenmaterialgruppe);
        break;
    default: break;
    }
    schreiben(tabelle, 0, 2, 7, 0, 0, leer);
    formel(tabelle, 2, 4, 7, 0, 1, "  " + rahmenText);
    schreiben(tabelle, 4, 6, 7, 1, 0, rahmenWert);
    // A material group is a name and has no unit. The other branch tests a range and therefore
    // relies on the numeric order of the method constants: a new method placed between its two
    // ends would get the unit W/m²K, one outside would get no unit cell at all.
    if (verfahren == U_wTabelle4108_1998) {
        schreiben(tabelle, 6, 7, 7, 0, 0, std::string(" ") + " ");
        schreiben(tabelle, 7, 11, 7, 0, 0, leer);
    } else if (verfahren >= U_wDirekteEingabe && verfahren <= U_wTabelle2000) {
        schreiben(einheiten, 6, 7, 7, 0, 0, std::string(" ") + " W/m\xB2K ");
        // Reminds the reader that U_w of the methods from shares still lacks the edge supplement;
        // ProjektfensterZeichnen adds it for each placed window. The table methods have no such
        // addition here.
        if (anteile) formel(tabelle, 9, 11, 7, 2, 0, std::string(" ") + " + Delta U ");
        else schreiben(tabelle, 7, 11, 7, 0, 0, leer);
    }

    // The edge row.
    // Not computed: the fill text where the frame row above has its own.
    std::string psi = " -- ";
    // Three decimals, since Psi-values are small: 0.035 would be printed as 0.04 or 0.03 with two.
    // Without panels the second place is a dash, as in "0.035 / --".
    if (anteile)
        psi = paneele ? QVR_format("%s%4.3lf%s%4.3lf%s", " ", f.Psi_g, " / ", f.Psi_p, " ")
                      : QVR_format("%s%4.3lf%s%s%s", " ", f.Psi_g, " / ", "--", " ");
    schreiben(tabelle, 0, 2, 8, 0, 0, leer);
    formel(tabelle, 2, 4, 8, 0, 1, std::string(" ") + " Psi_g / Psi_p ");
    schreiben(tabelle, 4, 6, 8, 1, 0, psi);
    schreiben(einheiten, 6, 7, 8, 0, 0, std::string(" ") + " W/mK ");
    schreiben(tabelle, 7, 11, 8, 0, 0, leer);

    const auto linie = [&](int x0, int y0, int x1, int y1) {
        dc.MoveTo(x0, y0);
        dc.LineTo(x1, y1);
    };
    linie(SpalteX[0], ZeileY[0], SpalteX[0], ZeileY[9]);
    linie(SpalteX[11], ZeileY[0], SpalteX[11], ZeileY[9]);
    // The inner verticals begin at ZeileY[2], because the title and the row of heads run across
    // these columns.
    for (int s : {2, 4, 6, 7, 9}) linie(SpalteX[s], ZeileY[2], SpalteX[s], ZeileY[9]);
    for (int z : {0, 2, 9}) linie(SpalteX[0], ZeileY[z], SpalteX[11], ZeileY[z]);
    // Separates the unit row from the figures in the U-columns only; on the left, row 2 is already
    // a row of data.
    linie(SpalteX[7], ZeileY[3], SpalteX[11], ZeileY[3]);
    dc.SelectObject(alteSchrift);
}

// --- one placed window ---

void TDatenWindow::ProjektfensterZeichnen(TDC& dc, TRFenster* fenster, TPFenster* platziert, int zeichnen)
{
    // Draws one placed window in a long form with the shading and gain factors or a short one for
    // the simplified procedure. The two share the heads, rows 2 to 4 and the closing rows for the
    // edge supplement; the long form inserts rows 5 to 16 between them. The variable zeile carries
    // the position across this difference.
    AktBlock.Seitenfunktion = "ProjektfensterZeichnen";
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    const bool vereinfacht = v && v->VereinfachtesVerfahren;
    // The count includes the U_w,BW row, which is the last of either form: row 7 of 8 or row 19 of
    // 20. A window without that row leaves it empty, as space below the grid. Without a variant
    // the long form is assumed.
    const int zeilen = vereinfacht ? 8 : 20;
    AnzahlZeilen = zeilen;
    AnzahlSpalten = 11;
    SpaltenLayoutSetzen();
    SpaltenbreitenSetzen(Spaltenlayout[0], 11);
    for (TRect& z : Zelle) z = TRect();
    const int oben = AktBlock.Rechteck.top;
    AktBlock.Inhalt.top = oben;
    AktBlock.Inhalt.left = AktBlock.Rechteck.left;
    TabelleZeichnen(dc, zeilen, 11, 0);
    // The rows beside a rule of the grid (drawn below, after the texts) a little higher, so that
    // their capitals, indices and descenders keep clear of it, in the layout as in the drawing.
    if (fenster && v) {
        // The row of the edge lengths, and the last row counted from it: 5 + 1 = 6 or 7 in the
        // short form, 17 + 1 = 18 or 19 in the long one. This repeats what zeile reaches further
        // down, so a row added there has to be counted here too.
        const int umfang = vereinfacht ? 5 : 17;
        const int letzte = umfang + 1 + (AusAnteilen(fenster->U_wVerfahren) ? 1 : 0);
        // The same positions as the horizontal lines drawn at the end. Positions beyond the last
        // row do no harm, since the filter below drops them.
        std::vector<int> regeln = {2, 6, 9, letzte + 1};
        if (!vereinfacht) regeln.insert(regeln.end(), {5, 8, 12, 15});
        regeln.push_back(umfang);
        std::vector<int> hoeher;
        for (const int r : regeln)
            for (const int z : {r - 1, r})
                if (z >= 2 && z <= letzte && std::find(hoeher.begin(), hoeher.end(), z) == hoeher.end()) hoeher.push_back(z);
        for (const int z : hoeher) ZeileErhoehen(z, 3);
    }
    AktBlock.Rechteck.bottom = AktBlock.Inhalt.bottom;
    AktBlock.InhaltHoehe = AktBlock.Hoehe = AktBlock.Inhalt.bottom - oben;
    // The height is already stored, so a measuring call ends here. Everything below may use the
    // window, its type and the variant without further tests.
    if (zeichnen != 1 || !AktBlockGezeigt() || !fenster || !platziert || !v) return;

    const TPFenster& p = *platziert;
    const TRFenster& f = *fenster;
    const int k = Ergebnisindex(*v);
    const bool bilanz = v->NormaleInnentemperatur != 0;
    // For several equal windows the record's total area and the values for a single window differ;
    // the two formula texts below then show the division by the count.
    const bool mehrere = p.Anzahl > 1;
    const bool deltaU = AusAnteilen(f.U_wVerfahren);
    const TFont alteSchrift = dc.GetFont();
    const TFont& kopf = TextGroessen->Fonts[TBtTextGroessen::TabellenKopf];
    const TFont& tabelle = TextGroessen->Fonts[TBtTextGroessen::Tabelle];
    const TFont& einheiten = TextGroessen->Fonts[TBtTextGroessen::Einheiten];
    const auto schreiben = [&](const TFont& schrift, int a, int b, int zeile, int spanne, int ausrichtung,
                               int fuellen, const std::string& text) {
        dc.SelectObject(schrift);
        ZellentextSetzen(a, text);
        ZelleSchreibenEinzeilig(dc, a, b, zeile, spanne, ausrichtung, fuellen);
    };
    // A fixed label with symbols: its indices lowered, Psi and Delta as the Greek letters.
    const auto formel = [&](const TFont& schrift, int a, int b, int zeile, int spanne, int ausrichtung, int fuellen,
                            const std::string& text) {
        dc.SelectObject(schrift);
        ZellentextSetzen(a, text);
        FormelzelleSchreiben(dc, a, b, zeile, spanne, ausrichtung, fuellen);
    };
    const auto faktor = [](double wert) { return QVR_format("%3.2lf", wert); };

    // The facade: an outside-air area made as an orientation facade is a "Fassade".
    const TFassade* fassade = v->FassadeMitNummer(p.FassadeNummer);
    // All three conditions are needed: a facade without the flag, or one of another type, is
    // headed as an envelope area. An unknown facade number takes the same path and has an empty
    // name.
    const bool alsFassade = fassade && fassade->Fassadentyp == FassadeAussenluft && fassade->IstFassade;
    const std::string fassadenName = fassade ? Feld(fassade->Name) : std::string();

    std::string titel = "  " + Programmtext(IDS_FB_PROJEKTFENSTER) + "  " + Feld(p.Name);
    if (mehrere) titel += QVR_format("%s%d%s", " (Anzahl = ", static_cast<int>(p.Anzahl), ") ");
    schreiben(kopf, 0, 5, 0, 1, 0, 1, titel);
    schreiben(kopf, 5, 11, 0, 1, 0, 1,
              "  " + Programmtext(alsFassade ? IDS_FASSADENART_ERSTER : IDS_HUELLFLAECHE) + ":    " + fassadenName);
    formel(kopf, 0, 2, 1, 1, 0, 1, QVR_format("%s%s%12.2lf%s", " ", " A_w: ", p.GesamtNettoFlaeche, "  m\xB2 "));
    formel(kopf, 2, 5, 1, 1, 0, 1, QVR_format("%s%s%12.2lf%s", " ", " H_T: ", p.H_T[k], " W/K "));
    // The same test on k as in FenstergewinneGesamt, so that this window's gains and the total on
    // the envelope table come from the same procedure.
    const double gewinne = k == 1 ? p.Q_SVereinfacht : p.Q_SMonat; // [kWh/a]
    // The label of the usable solar gains ends in its symbol, written "QS" in the program's
    // texts: drawn as Q with the index S, as the sheet's other labels draw theirs.
    std::string gewinnlabel = Programmtext(IDS_FB_NUTZBARE_QS);
    // The underscore goes before the last character, which turns the ending "QS" into "Q_S", the
    // spelling FormelzelleSchreiben lowers. A label with another ending is left as it is, and the
    // length test keeps the subtraction from wrapping below zero.
    if (gewinnlabel.size() >= 2 && gewinnlabel.compare(gewinnlabel.size() - 2, 2, "QS") == 0)
        gewinnlabel.insert(gewinnlabel.size() - 1, "_");
    if (bilanz)
        formel(kopf, 5, 11, 1, 1, 0, 1, QVR_format("%s%s%s%12.2lf%s", "  ", gewinnlabel.c_str(), ": ", gewinne, " kWh/a "));
    else
        schreiben(kopf, 5, 11, 1, 1, 0, 1, " ");

    // The short name stands beside the rows 2 to 8; in the short layout it ends at the table's bottom.
    schreiben(TextGroessen->Fonts[TBtTextGroessen::Titel], 0, 2, 2, std::min(7, zeilen - 2), 0, 0,
              " " + Feld(p.Kurztext));
    // The ten names lie consecutively in the string table, so orientation 3 is the first number +
    // 3. A value outside 0 to 9 would load an unrelated text and therefore gives an empty cell.
    const std::string orientierung =
        p.Orientierung >= 0 && p.Orientierung <= 9
            ? Programmtext(IDS_ORIENTIERUNG_ERSTER + static_cast<UINT>(p.Orientierung))
            : std::string();
    schreiben(tabelle, 2, 5, 2, 1, 0, 1, " " + Programmtext(IDS_FB_ORIENTIERUNG));
    schreiben(tabelle, 5, 9, 2, 1, 2, 0, orientierung);
    schreiben(tabelle, 9, 10, 2, 1, 0, 0, std::string(" ") + " -- ");
    schreiben(tabelle, 2, 5, 3, 1, 0, 1, " " + Programmtext(IDS_FB_NEIGUNG));
    schreiben(tabelle, 5, 9, 3, 1, 2, 0, QVR_format("%s%3.2lf%s", " ", p.Neigung, " "));
    schreiben(einheiten, 9, 10, 3, 1, 0, 0, "  " + Programmtext(IDS_FB_GRAD));
    schreiben(tabelle, 2, 5, 4, 1, 0, 1, " " + Programmtext(IDS_FB_STRAHLUNGSWERT));
    if (bilanz) {
        // One radiation figure for the year belongs to the simplified procedure only; the other
        // one prints a dash but keeps the unit.
        schreiben(tabelle, 5, 9, 4, 1, 2, 0, vereinfacht ? Formatiert("%1.0lf", p.I_SHP) : std::string(" -- "));
        // The literal is split on purpose: in one piece, the letter a would be read as a further
        // hex digit of the escape \xB2 and the superscript would be lost.
        schreiben(einheiten, 9, 11, 4, 1, 0, 0, std::string(" ") + " kWh/(m\xB2" "a) ");
    } else {
        schreiben(tabelle, 5, 9, 4, 1, 0, 0, " -- ");
        schreiben(tabelle, 9, 10, 4, 1, 0, 0, " -- ");
    }

    int zeile = 5;
    if (!vereinfacht) {
        schreiben(kopf, 2, 5, 5, 1, 0, 1, " " + Programmtext(IDS_FB_SONNENSCHUTZ));
        schreiben(kopf, 5, 9, 5, 1, 2, 1, Programmtext(IDS_FB_ABMINDERUNGSFAKTOR));
        schreiben(tabelle, 2, 5, 6, 1, 0, 1, " " + Feld(p.Sonnenschutz2));
        schreiben(tabelle, 5, 9, 6, 1, 2, 0, faktor(p.F_C));
        formel(tabelle, 2, 5, 7, 1, 0, 1, " " + Programmtext(IDS_FB_RECHENWERT_F_C));
        // Shown beside the entered F_C because the calculation may use another value than the one
        // chosen for the shading device; both are taken from the record.
        schreiben(tabelle, 5, 9, 7, 1, 2, 0, faktor(p.F_CRechenwert));
        schreiben(kopf, 2, 5, 8, 1, 0, 1, " " + Programmtext(IDS_FB_TEILBESTRAHLUNG));
        schreiben(kopf, 5, 7, 8, 1, 2, 1, QVR_format("%s", Programmtext(IDS_FB_WINKEL).c_str()));
        schreiben(kopf, 7, 9, 8, 1, 2, 1, QVR_format("%s", Programmtext(IDS_FB_FAKTOREN).c_str()));
        // Ties each entered angle to its factor by position: input 0 to F_h, 1 to F_o, 2 to F_f.
        // They land in rows 9, 10 and 11.
        const struct {
            UINT text;
            double winkel, faktor; // [°], [-]
        } teile[] = {{IDS_FB_VERBAUUNGSWINKEL, p.Verschattungseingaben[0], p.F_h},
                     {IDS_FB_UEBERHANGSWINKEL, p.Verschattungseingaben[1], p.F_o},
                     {IDS_FB_SEITENWINKEL, p.Verschattungseingaben[2], p.F_f}};
        for (int i = 0; i < 3; ++i) {
            schreiben(tabelle, 2, 5, 9 + i, 1, 0, 1, " " + Programmtext(teile[i].text));
            schreiben(tabelle, 5, 7, 9 + i, 1, 2, 0, QVR_format("%2.0lf%s", teile[i].winkel, "\xB0   "));
            schreiben(tabelle, 7, 9, 9 + i, 1, 2, 0, faktor(teile[i].faktor));
        }
        formel(tabelle, 2, 5, 12, 1, 0, 1, " " + Programmtext(IDS_FB_RECHENWERT_F_S));
        // The stored result is printed, not a product formed here from the three rows above, so
        // the sheet shows what the recalculation used.
        schreiben(tabelle, 5, 9, 12, 1, 2, 0, faktor(p.F_S));
        formel(tabelle, 2, 5, 13, 1, 0, 1, " " + Programmtext(IDS_FB_ABMINDERUNGSFAKTOR) + " F_W");
        schreiben(tabelle, 5, 9, 13, 1, 2, 0, faktor(p.F_W));
        formel(tabelle, 2, 5, 14, 1, 0, 1, " " + Programmtext(IDS_FB_G_WIRKSAM));
        schreiben(tabelle, 5, 9, 14, 1, 2, 0, faktor(p.gEff));
        formel(tabelle, 2, 5, 15, 1, 0, 1, " " + Programmtext(IDS_FB_KOLLEKTORFLAECHE) + " A_S");
        schreiben(tabelle, 5, 9, 15, 1, 2, 0, faktor(p.A_Eff));
        schreiben(tabelle, 9, 11, 15, 1, 0, 0, " m\xB2 ");
        // Only the text of the formula; the figure above it is the stored A_Eff. With three
        // windows of 6 m² in all, it reads as 6 / 3 = 2 m² times the factors: 2 * 0.90 * 1.00 *
        // 0.70 * 0.60 = 0.756, shown as 0.76.
        formel(tabelle, 2, 5, 16, 1, 0, 1,
                  mehrere ? " A_S = (A_w / Anzahl) * F_S * F_C * F_F * g " : " A_S = A_w * F_S * F_C * F_F * g ");
        zeile = 17;
    }
    // From here on both forms run through the same code, starting at row 5 or row 17.
    formel(tabelle, 2, 5, zeile, 1, 0, 1, " " + Programmtext(IDS_FB_UMFANGSLAENGEN));
    schreiben(tabelle, 5, 9, zeile, 1, 2, 0, QVR_format("%3.2lf%s%3.2lf", p.l_g, " / ", p.l_p));
    schreiben(tabelle, 9, 11, zeile, 1, 0, 0, " m ");
    ++zeile;
    formel(tabelle, 2, 5, zeile, 1, 0, 1,
              mehrere ? " Delta U = (l_g * Psi_g + l_p * Psi_p) / (A_w / Anzahl) "
                      : " Delta U = (l_g * Psi_g + l_p * Psi_p) / A_w ");
    // The row is written for each method, with a dash where U_w does not come from shares and
    // there is no separate supplement.
    schreiben(tabelle, 5, 9, zeile, 1, 2, 0, deltaU ? faktor(p.DeltaU_Psi) : std::string(" -- "));
    schreiben(tabelle, 9, 11, zeile, 1, 0, 0, " W/m\xB2K ");
    if (deltaU) {
        ++zeile;
        formel(tabelle, 2, 5, zeile, 1, 0, 1, " U_w,BW ");
        // The unrounded values are added and then rounded, so the last digit can differ from the
        // sum of the printed figures: 1.304 and 0.104 appear as 1.30 and 0.10, their sum 1.408 as
        // 1.41.
        schreiben(tabelle, 5, 9, zeile, 1, 2, 0, faktor(f.U_w + p.DeltaU_Psi));
        schreiben(tabelle, 9, 11, zeile, 1, 0, 0, " W/m\xB2K ");
    }

    // The grid, after the texts; its bottom lies under the last row written.
    const int letzte = zeile;
    // The edge below the last row written, not the end of the table: without the U_w,BW row this
    // is ZeileY[7] or ZeileY[19], and the box closes there.
    const int unten = ZeileY[letzte + 1];
    const auto linie = [&](int x0, int y0, int x1, int y1) {
        dc.MoveTo(x0, y0);
        dc.LineTo(x1, y1);
    };
    linie(SpalteX[0], ZeileY[0], SpalteX[0], unten);
    linie(SpalteX[11], ZeileY[0], SpalteX[11], unten);
    // The verticals start below the two head rows. The strip left of edge 2 has no horizontal
    // lines inside, as it holds the short name across several rows.
    for (int s : {2, 5, 9}) linie(SpalteX[s], ZeileY[2], SpalteX[s], unten);
    linie(SpalteX[0], ZeileY[0], SpalteX[11], ZeileY[0]);
    linie(SpalteX[0], ZeileY[2], SpalteX[11], ZeileY[2]);
    linie(SpalteX[0], unten, SpalteX[11], unten);
    for (int z : {5, 8, 12, 15, 17})
        if (z <= letzte + 1) linie(SpalteX[2], ZeileY[z], SpalteX[9], ZeileY[z]);
    // These lines start at edge 5 and set the heads for factor and angles apart from their
    // figures, leaving the label column open.
    for (int z : {6, 9})
        if (z <= letzte + 1) linie(SpalteX[5], ZeileY[z], SpalteX[9], ZeileY[z]);
    dc.SelectObject(alteSchrift);
}
