// The data sheet of one section of a component type: the project address, the component's
// name, kind and boundary, its U-value, area and H_T with their shares of the envelope, the
// section's own values, the minimum-insulation rows, the placements of a component type and
// the footnote of the minimum-insulation warning. Outside the project (library sheets and a
// component without a number) only the name and the section names. Seven columns: name,
// description, U [W/m2K], A [m2], A share [%], H_T [W/K], H_T share [%].

#include "blaetter/Einpassen.h"
#include "blaetter/TDatenWindow.h"

#include "blaetter/bauphysik/Bauphysik.h"
#include "blaetter/bauphysik/BauphysikIds.h"

#include "einstellungen/TBtTextGroessen.h"
#include "einstellungen/TZahlenDarstellungGroessen.h"
#include "gdi/GdiObjects.h"
#include "gdi/TDC.h"
#include "model/RMinRegel.h"
#include "model/THuellErgebnis.h"
#include "model/TGesamtProjekt.h"
#include "model/TNachweiswahl.h"
#include "model/TPBauteil.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "records/TEinfachBauteil.h"
#include "toolbelt/QVRSprintf.h"

#include <algorithm>

using namespace bauphysik;

namespace {

// Used both when the rows are reserved and when they are written, so the two stay in step: 40
// placements take 35 rows of their own and one summary row for the other 5.
constexpr int MaxPlatzierungszeilen = 35; // rows of placements before the summary row

// The kind cell's text: kind 5 by its ground contact, the others by their name (none for
// kind 9 and for unknown sub-kinds).
std::string Artname(const TRBauteil& b)
{
    // Ground contact is settled completely in this branch, since its default returns too; the id
    // arithmetic below is not reached for this kind.
    if (b.Bauteilart == BauteilartErdberuehrt) {
        switch (b.Erdart) {
        case ErdartBodenplatte: return Programmtext(IDS_BP_BODENPLATTE);
        case ErdartAufgestaendert: return Programmtext(IDS_BP_AUFGEST_BODENPLATTE);
        case ErdartKellerwand: return Programmtext(IDS_BP_KELLERWAND);
        case ErdartKellerdecke: return Programmtext(IDS_BP_KELLERDECKE);
        default: return {};
        }
    }
    // Keeps the sum below inside the run of consecutive name ids, 0 to 8. A new kind needs its
    // text at the matching place in that run before this bound may grow.
    if (b.Bauteilart < 0 || b.Bauteilart > 8) return {};
    return Programmtext(IDS_BP_BAUTEILART_ERSTER + static_cast<UINT>(b.Bauteilart));
}

// What the component faces.
std::string Abgrenzung(const TRBauteil& b)
{
    // The kind decides first; walls, ceilings and ground contact then need a second field. A kind
    // or ceiling sub-kind without a case gives an empty text, and the cell shows its label alone.
    switch (b.Bauteilart) {
    case BauteilartAussenwand: return Programmtext(b.Hinterlueftet ? IDS_BP_HINTERLUEFTET : IDS_BP_AUSSENLUFT);
    case BauteilartAbseitenwand: return Programmtext(IDS_BP_HINTERLUEFTET);
    case BauteilartSteildach: return Programmtext(IDS_BP_AUSSENLUFT);
    case BauteilartFlachdach: return Programmtext(IDS_BP_NACH_OBEN);
    case BauteilartDecke:
        switch (b.Deckenart) {
        case DeckeNachObenAussenluft: return Programmtext(IDS_BP_NACH_OBEN);
        case DeckeNachUntenAussenluft: return Programmtext(IDS_BP_NACH_UNTEN);
        case DeckeUnterDachraum: return Programmtext(IDS_BP_DACHRAUM);
        case DeckeNachObenUnbeheizt:
        case DeckeNachUntenUnbeheizt: return Programmtext(IDS_BP_NIEDRIG_BEHEIZT);
        default: return {};
        }
    // A cellar ceiling counts as ground contact by its kind but faces the unheated cellar, so it
    // is taken out here; the other ground kinds face the soil.
    case BauteilartErdberuehrt:
        return Programmtext(b.Erdart == ErdartKellerdecke ? IDS_BP_UNBEHEIZTER_KELLER : IDS_BP_ERDREICH);
    case BauteilartTrennwand: return Programmtext(IDS_BP_UNBEHEIZTER_RAUM);
    case BauteilartGebaeudetrennwand: return Programmtext(IDS_BP_NACHBARGEBAEUDE);
    case BauteilartAussentuer:
    case BauteilartSonstige: return Programmtext(IDS_BP_AUSSENLUFT);
    default: return {};
    }
}

// " 12,34  " of a share [%], " -- " when the total is not above 0.
std::string Anteil(double wert, double gesamt, const char* vor = " ")
{
    // Guards the division. With a total of 200, a value of 25 becomes 12.5 and prints with two
    // decimals and two trailing blanks, which keep the figure off the cell's right rule.
    if (gesamt <= 0) return " -- ";
    return std::string(vor) + QVR_format("%3.2lf", wert / gesamt * 100.0) + "  ";
}

// Finds a placed component by the number a component type keeps in its placement list. The result
// can be null for a number the variant does not hold, so both callers test it before use.
const TPBauteil* Platzierung(const TProjekt& v, int16_t nummer)
{
    return PBauteilMitNummer(v.PBauteile, nummer);
}

} // namespace

// Works in two passes. Any call counts the rows, lays out the columns, fits the head row and sets
// the block's height; a call with zeichnen equal to 1 on a shown block goes on to write cells,
// grid, placement rows and footnote. With `platziert` set, the sheet describes that one placed
// component; without it, the component type, with the sums over its placements and their list.
// `index` counts the sections from zero and is printed plus one.
void TDatenWindow::BauteilDatenblattZeichnen(TDC& dc, int index, int anzahl, TRBauteil* bauteil, TPBauteil* platziert,
                                             TEinfachBauteil* teil, int zeichnen)
{
    AktBlock.Seitenfunktion = "BauteilDatenblattZeichnen";
    // Leaves before anything is laid out, so the block's height stays as the caller left it.
    if (!bauteil || !teil) return;
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    // Decides the form of the sheet. Everything below that reads `v` runs under this flag or tests
    // the pointer itself, because a library sheet may have no variant.
    const bool imProjekt = v && bauteil->Nummer >= 0 && !BauteilDateiBlatt;
    const bool mehrere = anzahl > 1;
    const double grenze = ZahlenGroessen ? ZahlenGroessen->ExponentLimit : 100000.0;

    // Rows: one more than written, the last takes the footnote.
    int zeilen = 4;
    if (imProjekt) {
        // The counting call moves its row counter on just as the drawing call does, so it gets a
        // throwaway variable.
        int scratch = 0;
        // Seven rows are head, two title rows, component, two section rows and envelope; the call
        // adds the minimum-insulation rows and the footnote's row. Several sections with the
        // component procedure give 7 + 3 = 10, and three placements make it 13.
        zeilen = 7 + MindestwaermeschutzZeilenZeichnen(dc, bauteil, &scratch, 0);
        // Caps the list at 36 rows: 35 placements need 35, 36 need 36, and 50 still need 36, the
        // last being the summary row.
        if (!platziert) zeilen += std::min(static_cast<int>(bauteil->PBauteilListe.GetItemsInContainer()), MaxPlatzierungszeilen + 1);
    }
    // A component of one section repeats nothing in section rows; in the project the name row and
    // the row with the section's values drop out.
    if (!mehrere) zeilen -= 2;
    AnzahlZeilen = zeilen;
    AnzahlSpalten = 7;
    SpaltenLayoutSetzen();
    SpaltenbreitenSetzen(Spaltenlayout[4], 7);
    AktBlock.Inhalt.top = AktBlock.Rechteck.top;
    AktBlock.Inhalt.left = AktBlock.Rechteck.left;
    TabelleZeichnen(dc, zeilen, 7, 0);
    const TFont& kopf = TextGroessen->Fonts[TBtTextGroessen::TabellenKopf];
    // The head row: building, street, postcode and town. The description is read again from
    // its file; the project's copy when that fails.
    std::string kopfzeile[3];
    if (imProjekt) {
        TBeschreibung beschreibung = Projekt->Beschreibung;
        if (!Projekt->BeschreibungsPfad().empty()) {
            // Read into an object of its own, so that a failed read cannot leave half-filled
            // fields in the copy taken from the project.
            TBeschreibung gelesen;
            if (gelesen.Oeffnen(Projekt->BeschreibungsPfad().string().c_str()) == DateiGelesen) beschreibung = gelesen;
        }
        kopfzeile[0] = " " + Feld(beschreibung.Spalte1[2]);
        kopfzeile[1] = " " + Feld(beschreibung.Spalte1[3]);
        kopfzeile[2] = " " + PlzOrt(Feld(beschreibung.Spalte1[4]), Feld(beschreibung.Spalte1[5]));
        // A text that does not stand whole in its cell even at the smallest size or wrapped
        // makes the row higher, by a row at a time up to three, as a wrapped cell needs.
        const TFont vorher = dc.GetFont();
        // Measured in the font the head row is later written in; another font would give a wrong
        // row height. The previous font comes back after the loop.
        dc.SelectObject(kopf);
        const int hoehe = ZeileY[1] - ZeileY[0];
        // Column bounds of the three head cells: 0 to 2, 2 to 4 and 4 to 7. They must match the
        // columns used when these texts are written below.
        const int grenzen[4] = {0, 2, 4, 7};
        int mehr = 0;
        // Tries one, two and three row heights and stops at the first where all three texts fit.
        // With rows of 20 units `mehr` is 0, 20, then 40; if nothing fits it stays at 40.
        for (int n = 1; n <= 3; ++n) {
            mehr = (n - 1) * hoehe;
            bool ganz = true;
            for (int i = 0; i < 3; ++i)
                ganz = ganz && einpassen::PasstGanz(dc, kopfzeile[i], TRect(SpalteX[grenzen[i]], ZeileY[0], SpalteX[grenzen[i + 1]], ZeileY[1] + mehr));
            if (ganz) break;
        }
        dc.SelectObject(vorher);
        ZeileErhoehen(0, mehr);
    }
    // Taken after the head row has its final height, and before the return below, so that the
    // layout pass reports the block's height too.
    AktBlock.Rechteck.bottom = AktBlock.Inhalt.bottom;
    AktBlock.Hoehe = AktBlock.Inhalt.bottom - AktBlock.Rechteck.top;
    if (zeichnen != 1 || !AktBlockGezeigt()) return;

    for (TRect& z : Zelle) z = TRect();
    const TFont alteSchrift = dc.GetFont();
    // The names and the U-value in the title's face, no higher than a row, so that they stand
    // between the row's rules.
    const TFont titel = [&] {
        const TFont& t = TextGroessen->Fonts[TBtTextGroessen::Titel];
        // Measured on row 1, because row 0 may have been raised for a long address and would let
        // too tall a title through.
        const int zeilenhoehe = ZeileY[2] - ZeileY[1];
        if (zeilenhoehe <= 0 || t.Metrics().Metrics().tmHeight <= zeilenhoehe) return t;
        // A positive lfHeight asks GDI for a cell height, the same measure as tmHeight, and width
        // 0 lets it choose the width that suits. A title of 30 units in a row of 24 is thus
        // rebuilt at 24.
        LOGFONT lf = t.GetLogFont();
        lf.lfHeight = zeilenhoehe;
        lf.lfWidth = 0;
        return TFont(lf);
    }();
    dc.SelectObject(kopf);

    // A and H_T of the sheet, and the envelope's.
    const size_t k = v ? static_cast<size_t>(v->GueltigerVerfahrensindex()) : 0;
    // Must start at zero: the summing method adds to what it finds and leaves the values untouched
    // when there is nothing to sum.
    double a = 0, ht = 0, aGesamt = 0, htGesamt = 0;
    if (imProjekt) {
        if (platziert) {
            a = platziert->NettoFlaeche;
            ht = platziert->H_T[k];
        } else {
            ProjektbauteileSummieren(bauteil, platziert, &a, &ht);
        }
        // The envelope's area takes in the windows. A wall of 50 m² beside 100 m² of other
        // components and 50 m² of windows therefore has a share of 25 %.
        const THuellErgebnis huelle = HuellErgebnis(*v);
        aGesamt = huelle.Bauteilflaeche + huelle.Fensterflaeche;
        htGesamt = v->H_T[k];
    }
    // Column 5 of the component and section rows.
    auto verlust = [&](double wert) {
        if (!platziert) return NachRegel(wert, grenze, "%3.2lf", "", "  ");
        return " (F_x=" + QVR_format("%3.2lf", platziert->F_x[k]) + ") " + NachRegel(wert, grenze, "%3.2lf", "", " ");
    };
    // The text goes into the slot of the first column `sa`, and the writer then takes it from
    // there. `sb` is the column bound behind the cell, so 4 and 7 cover the columns 4, 5 and 6;
    // `spanne` counts the rows.
    auto schreiben = [&](int sa, int sb, int zeile, int spanne, int ausrichtung, const std::string& text) {
        ZellentextSetzen(sa, text);
        ZelleSchreibenEinzeilig(dc, sa, sb, zeile, spanne, ausrichtung, 1);
    };
    // A fixed label or figure with symbols, its indices lowered.
    auto formel = [&](int sa, int sb, int zeile, int spanne, int ausrichtung, const std::string& text) {
        ZellentextSetzen(sa, text);
        FormelzelleSchreiben(dc, sa, sb, zeile, spanne, ausrichtung, 1);
    };

    // The row counter for the rest of the method. The section rows, the minimum-insulation rows,
    // the grid and the placement list all go on from its value, so each written row must advance
    // it exactly once.
    int zeile = 0;
    if (imProjekt) {
        schreiben(0, 2, zeile, 1, 0, kopfzeile[0]);
        schreiben(2, 4, zeile, 1, 0, kopfzeile[1]);
        schreiben(4, 7, zeile, 1, 0, kopfzeile[2]);
        ++zeile;

        schreiben(0, 1, zeile, 1, 0, " " + Programmtext(platziert ? IDS_BP_PROJEKT_BAUTEIL : IDS_BP_BAUTEILAUFBAU));
        dc.SelectObject(titel);
        schreiben(1, 2, zeile, 1, 0, " " + (platziert ? Feld(platziert->Name) : Feld(bauteil->Name)));
        dc.SelectObject(kopf);
        schreiben(2, 3, zeile, 1, 2, Programmtext(bauteil->IstUWertKorrigiert() ? IDS_BP_UC_WERT : IDS_BP_U_WERT));
        schreiben(3, 5, zeile, 1, 2, Programmtext(IDS_BP_FLAECHE));
        formel(5, 7, zeile, 1, 2, platziert ? "H_T" : " H_T ");
        ++zeile;
        schreiben(0, 1, zeile, 1, 0, " " + Artname(*bauteil) + " ");
        schreiben(1, 2, zeile, 1, 0, " " + Programmtext(IDS_BP_ABGRENZUNG) + " " + Abgrenzung(*bauteil) + " ");
        schreiben(2, 3, zeile, 1, 2, " [W/m\xB2K] ");
        schreiben(3, 4, zeile, 1, 2, " [m\xB2] ");
        schreiben(4, 5, zeile, 1, 2, " [%] ");
        schreiben(5, 6, zeile, 1, 2, " [W/K] ");
        schreiben(6, 7, zeile, 1, 2, " [%] ");
        ++zeile;

        // The component row.
        dc.SelectObject(titel);
        // With several sections this cell reaches down over the two section rows, which for that
        // reason start at column 1. The grid leaves out the rules that would cross it.
        schreiben(0, 1, zeile, mehrere ? 3 : 1, 0, platziert ? "   " + Feld(platziert->Kurztext) : std::string());
        dc.SelectObject(kopf);
        schreiben(1, 2, zeile, 1, 0, platziert ? std::string(" ") : " " + Programmtext(IDS_BP_PROJEKT_BAUTEILE));
        dc.SelectObject(titel);
        schreiben(2, 3, zeile, 1, 1, " " + QVR_format("%4.3lf", bauteil->k_Wert) + "  ");
        dc.SelectObject(kopf);
        schreiben(3, 4, zeile, 1, 1, NachRegel(a, grenze, "%3.2lf", "", "  "));
        schreiben(4, 5, zeile, 1, 1, Anteil(a, aGesamt));
        formel(5, 6, zeile, 1, 1, verlust(ht));
        schreiben(6, 7, zeile, 1, 1, Anteil(ht, htGesamt));
        ++zeile;
    } else {
        // Outside the project the name cell is two rows high, hence the step of 2 below and the
        // missing rule at row 1.
        schreiben(0, 1, zeile, 2, 0, " " + Programmtext(IDS_BP_BAUTEILAUFBAU));
        dc.SelectObject(titel);
        schreiben(1, 2, zeile, 2, 0, " " + Feld(bauteil->Name));
        dc.SelectObject(kopf);
        schreiben(2, 7, zeile, 2, 2, " ");
        zeile += 2;
    }

    if (mehrere) {
        dc.SelectObject(titel);
        schreiben(1, 2, zeile, 1, 0, " " + Feld(teil->Name) + " ");
        schreiben(2, 3, zeile, 1, 1, " ");
        // Blank texts replace whatever the slots of the columns 3 to 6 still held; the section's
        // figures follow one row lower, and in the project only.
        for (int c = 3; c < 7; ++c) schreiben(c, c + 1, zeile, 1, 2, " ");
        dc.SelectObject(kopf);
        ++zeile;
        if (imProjekt) {
            const std::string bereich = Formatiert(Programmtext(IDS_BP_BEREICH_VON), index + 1, anzahl);
            schreiben(1, 2, zeile, 1, 0, "  " + bereich + " :          " + QVR_format("%3.2lf", teil->Flaechenanteil) + " % ");
            schreiben(2, 3, zeile, 1, 1, " " + QVR_format("%4.3lf", teil->k_Wert) + "  ");
            // Flaechenanteil is a percentage: 25 % of 200 m² gives 50 m².
            const double as = a * teil->Flaechenanteil * 0.01;
            schreiben(3, 4, zeile, 1, 1, NachRegel(as, grenze, "%3.2lf", "", "  "));
            // Unlike the other share cells this one prints zero, not the fill text, when the
            // envelope has no area.
            schreiben(4, 5, zeile, 1, 1, "  " + QVR_format("%3.2lf", aGesamt > 0 ? as / aGesamt * 100.0 : 0.0) + "  ");
            // Splits the component's loss by each section's part of the U-value. For a loss of 60,
            // a component at 0.25 and a section at 0.30 over 25 % of the area: 60 * 0.30 * 25 *
            // 0.01 / 0.25 = 18. The parts add up to the whole just when the area-weighted section
            // values add up to the component's U-value. Zero U gives zero.
            const double hs = bauteil->k_Wert > 0 ? ht * teil->k_Wert * teil->Flaechenanteil * 0.01 / bauteil->k_Wert : 0.0;
            formel(5, 6, zeile, 1, 1, verlust(hs));
            schreiben(6, 7, zeile, 1, 1, Anteil(hs, htGesamt));
            ++zeile;
        }
    }

    if (imProjekt) {
        schreiben(0, 2, zeile, 1, 0, " " + Programmtext(IDS_BP_HUELLFLAECHE));
        schreiben(2, 3, zeile, 1, 1, " ");
        schreiben(3, 4, zeile, 1, 1, NachRegel(aGesamt, grenze, "%3.2lf", "", "  "));
        // The envelope is the total the shares refer to, so its own share is written as a
        // constant.
        schreiben(4, 5, zeile, 1, 1, " " + QVR_format("%3.2lf", 100.0) + "  ");
        schreiben(5, 6, zeile, 1, 1, NachRegel(htGesamt, grenze, "%3.2lf", "", "  "));
        schreiben(6, 7, zeile, 1, 1, " " + QVR_format("%3.2lf", 100.0) + "  ");
        ++zeile;
    }
    // Needs no test for the project: outside it the method returns at once and leaves `zeile`
    // alone. Inside, `zeile` ends on the last minimum-insulation row, not behind it.
    MindestwaermeschutzZeilenZeichnen(dc, bauteil, &zeile, 1);
    const int r = zeile;

    // The grid; a line at row i lies at the top of row i.
    auto waagerecht = [&](int i, int ab) {
        dc.MoveTo(SpalteX[ab], ZeileY[i]);
        dc.LineTo(SpalteX[7], ZeileY[i]);
    };
    auto senkrecht = [&](int c, int von, int bis) {
        dc.MoveTo(SpalteX[c], ZeileY[von]);
        dc.LineTo(SpalteX[c], ZeileY[bis]);
    };
    // In the project `r` is the index of the last written row, so its lower rule is r + 1;
    // outside, `zeile` already stands behind the last row and `r` itself is the lower rule. The
    // cap keeps the index within the table's rows.
    const int letzte = std::min(imProjekt ? r + 1 : r, MaxZeilen);
    senkrecht(0, 0, letzte);
    senkrecht(7, 0, letzte);
    if (imProjekt && mehrere) {
        // Rule 2 is left out so that titles and units read as one head, and rule 5 so that a
        // section's name and figures stay together. Rule 4 starts at column 1, as the component's
        // cell in column 0 runs on through the rows 3 to 5.
        for (int i = 0; i <= letzte; ++i)
            if (i != 2 && i != 5) waagerecht(i, i == 4 ? 1 : 0);
        senkrecht(1, 3, 6);
        // These rules part whole title groups and start under the head row. Those at 4 and 6 start
        // at row 3, because the area and H_T titles each stand over two columns.
        for (int c : {2, 3, 5}) senkrecht(c, 1, 7);
        for (int c : {4, 6}) senkrecht(c, 3, 7);
    } else if (imProjekt) {
        for (int i = 0; i <= letzte; ++i)
            if (i != 2) waagerecht(i, 0);
        // Without section rows the component stands in row 3 and the envelope in row 4. The rule
        // at column 1 ends before the envelope's label, which covers the columns 0 and 1.
        senkrecht(1, 3, 4);
        for (int c : {2, 3, 5}) senkrecht(c, 1, 5);
        for (int c : {4, 6}) senkrecht(c, 3, 5);
    } else {
        // Rule 1 would cut through the two-row name cell.
        for (int i = 0; i <= letzte; ++i)
            if (i != 1) waagerecht(i, 0);
    }

    // The list belongs to the sheet of a component type; the sheet of one placed component
    // reserved no rows for it.
    if (imProjekt && !platziert) {
        dc.SelectObject(kopf);
        ProjektbauteileAuflisten(dc, bauteil, platziert, &zeile);
    }

    // The footnote of the minimum-insulation warning, one line above the block's bottom.
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::Fussnote]);
    dc.SetTextColor(TColor(0, 0, 0));
    const int hoehe = dc.GetTextExtent("").cy;
    std::string fussnote;
    // The codes 1 to 3 pick the footnote that the star behind a failed verdict refers to. An
    // unknown code leaves the text empty, and the black colour with it.
    switch (bauteil->RMinBereichVerletzt) {
    case 0: fussnote = " "; break;
    case 1: fussnote = "* " + Programmtext(IDS_BP_FUSSNOTE_1); break;
    case 2: fussnote = "* " + Programmtext(IDS_BP_FUSSNOTE_2); break;
    case 3: fussnote = "* " + Programmtext(IDS_BP_FUSSNOTE_3); break;
    default: break;
    }
    if (bauteil->RMinBereichVerletzt >= 1 && bauteil->RMinBereichVerletzt <= 3)
        dc.SetTextColor(TextGroessen->Farben[TBtTextGroessen::Warnung]);
    dc.TextOut(AktBlock.Rechteck.left, AktBlock.Rechteck.bottom - hoehe, fussnote.c_str());
    // Colour and font go back to what the next block expects to find, black and the font selected
    // on entry.
    dc.SetTextColor(TColor(0, 0, 0));
    dc.SelectObject(alteSchrift);
}

// Adds net area and H_T of the type's placements to the caller's two values, for the procedure in
// force. With a placed component given it does nothing, since the caller then reads the figures
// straight from that component.
void TDatenWindow::ProjektbauteileSummieren(TRBauteil* bauteil, TPBauteil* platziert, double* flaeche, double* verlust)
{
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    if (platziert || !bauteil || !v) return;
    const size_t k = static_cast<size_t>(v->GueltigerVerfahrensindex());
    // A placement that names no placed component of the variant adds nothing.
    for (const TTypNummer& p : bauteil->PBauteilListe)
        if (const TPBauteil* pb = Platzierung(*v, p.Nummer)) {
            *flaeche += pb->NettoFlaeche;
            *verlust += pb->H_T[k];
        }
}

// Writes the placement rows of a component type. On entry `zeile` is the last row written, on
// return the row behind the list. Rows beyond the limit must agree with the number reserved by the
// data sheet.
void TDatenWindow::ProjektbauteileAuflisten(TDC& dc, TRBauteil* bauteil, TPBauteil* platziert, int* zeile)
{
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    if (platziert || !bauteil || !v) return;
    const size_t k = static_cast<size_t>(v->GueltigerVerfahrensindex());
    const int n = static_cast<int>(bauteil->PBauteilListe.GetItemsInContainer());
    // The placements beyond the 35th are summed into one row.
    TPBauteil weitere;
    // Zero or negative while the list fits; the summary row is then neither prepared nor written.
    const int uebrige = n - MaxPlatzierungszeilen;
    if (uebrige > 0) {
        // The three figures collected in the loop have to start at zero; the other entries of H_T
        // and F_x are not read, as the row writer uses the same index `k`.
        weitere.NettoFlaeche = 0;
        weitere.H_T[k] = 0;
        weitere.F_x[k] = 0;
        const std::string name = "Weitere " + std::to_string(uebrige) + " Projektbauteile";
        // Name and Kurztext are fixed fields. Filling with zeros first and copying at most one
        // byte less than the field keeps a closing zero, even if the text were longer than the
        // field.
        std::fill(std::begin(weitere.Name), std::end(weitere.Name), '\0');
        std::copy_n(name.begin(), std::min(name.size(), sizeof weitere.Name - 1), weitere.Name);
        std::fill(std::begin(weitere.Kurztext), std::end(weitere.Kurztext), '\0');
    }
    // Steps off the last minimum-insulation row, which would otherwise be overwritten.
    ++*zeile;
    int i = 0;
    for (const TTypNummer& p : bauteil->PBauteilListe) {
        const TPBauteil* pb = Platzierung(*v, p.Nummer);
        if (i < MaxPlatzierungszeilen) {
            // The row writer takes a plain pointer but only reads through it, so the variant's
            // component stays unchanged.
            if (pb) ProjektbauteilZeileZeichnen(dc, const_cast<TPBauteil*>(pb), zeile);
        } else if (pb) {
            weitere.NettoFlaeche += pb->NettoFlaeche;
            weitere.H_T[k] += pb->H_T[k];
            weitere.F_x[k] += pb->F_x[k];
        }
        // Counts each list entry, found or not, because `uebrige` was derived from the length of
        // the list in the same way.
        ++i;
    }
    if (uebrige > 0) {
        // A plain mean, not weighted by area: factors of 0.5 and 1.0 print as 0.75 whatever the
        // sizes. Area and loss in this row remain sums.
        weitere.F_x[k] /= uebrige;
        ProjektbauteilZeileZeichnen(dc, &weitere, zeile);
    }
}

// Writes one placement, or the summary made up in the same form, and moves `zeile` on. A row
// outside the table is skipped without moving the counter, so later calls are skipped as well.
void TDatenWindow::ProjektbauteilZeileZeichnen(TDC& dc, TPBauteil* platziert, int* zeile)
{
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    if (!platziert || !v || *zeile < 0 || *zeile >= MaxZeilen) return;
    const size_t k = static_cast<size_t>(v->GueltigerVerfahrensindex());
    const double grenze = ZahlenGroessen ? ZahlenGroessen->ExponentLimit : 100000.0;
    const THuellErgebnis huelle = HuellErgebnis(*v);
    const double aGesamt = huelle.Bauteilflaeche + huelle.Fensterflaeche;
    const double htGesamt = v->H_T[k];
    const int z = *zeile;
    auto schreiben = [&](int sa, int sb, int ausrichtung, const std::string& text) {
        ZellentextSetzen(sa, text);
        ZelleSchreibenEinzeilig(dc, sa, sb, z, 1, ausrichtung, 1);
    };
    schreiben(0, 1, 0, " " + Feld(platziert->Kurztext));
    // The name takes the columns 1 and 2, as there is no U-value to show here; the vertical rule
    // at column 2 is therefore missing from the list below.
    schreiben(1, 3, 0, " " + Feld(platziert->Name));
    schreiben(3, 4, 1, NachRegel(platziert->NettoFlaeche, grenze, "%3.2lf", "", "  "));
    schreiben(4, 5, 1, Anteil(platziert->NettoFlaeche, aGesamt));
    ZellentextSetzen(5, " (F_x=" + QVR_format("%3.2lf", platziert->F_x[k]) + ") " +
                            NachRegel(platziert->H_T[k], grenze, "%3.2lf", "", " "));
    FormelzelleSchreiben(dc, 5, 6, z, 1, 1, 1);
    schreiben(6, 7, 1, Anteil(platziert->H_T[k], htGesamt));
    if (AktBlockGezeigt()) {
        for (int c : {0, 1, 3, 4, 5, 6, 7}) {
            dc.MoveTo(SpalteX[c], ZeileY[z]);
            dc.LineTo(SpalteX[c], ZeileY[z + 1]);
        }
        // Draws the row's upper rule; the lower one follows after the counter has moved.
        // Neighbouring rows draw their common rule twice, which closes the table without knowing
        // which row is the last.
        dc.MoveTo(SpalteX[0], ZeileY[z]);
        dc.LineTo(SpalteX[7], ZeileY[z]);
    }
    ++*zeile;
    if (AktBlockGezeigt()) {
        dc.MoveTo(SpalteX[0], ZeileY[*zeile]);
        dc.LineTo(SpalteX[7], ZeileY[*zeile]);
    }
}

// Counts or draws the rows on minimum insulation and, for the component procedure, on the
// requirement for changes. The return value is the rows to reserve, one more than the rows written
// because of the footnote; `zeile` is left on the last row, so the caller steps on itself.
int TDatenWindow::MindestwaermeschutzZeilenZeichnen(TDC& dc, TRBauteil* bauteil, int* zeile, int zeichnen)
{
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    if (!bauteil || !v || bauteil->Nummer < 0 || BauteilDateiBlatt) return 1;
    const bool verfahren = WelchesVerfahren(*v) == VerfahrenBauteile;
    const int reserviert = verfahren ? 3 : 2;
    // Drawing is tied to a shown block, while the row counter below moves in both modes; that
    // keeps counting and drawing in agreement.
    const bool malen = zeichnen == 1 && AktBlockGezeigt();
    const TColor schwarz(0, 0, 0);
    const TColor warnung = TextGroessen->Farben[TBtTextGroessen::Warnung];

    if (malen) {
        // The texts of DIN 4108-2 5.2.2 for light components and infill frames.
        const bool leicht = (v->NormaleInnentemperatur || bauteil->Nummer < 0 || bauteil->LeichtbauPruefen) &&
                            bauteil->LeichtbauRegel && bauteil->Flaechenmasse < 100.0;
        const bool abschnitt = leicht || bauteil->Rahmenbauart;
        std::string text = " ";
        switch (bauteil->MindestwaermeschutzNachweis) {
        case NachweisEntfaellt:
            dc.SetTextColor(schwarz);
            text += Programmtext(abschnitt ? IDS_BP_522_NICHT_GEPRUEFT : IDS_BP_TAB3_NICHT_GEPRUEFT);
            break;
        case NachweisErfuellt:
            dc.SetTextColor(schwarz);
            // A ground slab accepted without a minimum resistance gets the wording on edge
            // insulation in place of the ordinary one.
            if (bauteil->BodenplatteOhneRMin) text += Programmtext(abschnitt ? IDS_BP_522_RANDDAEMMUNG : IDS_BP_TAB3_RANDDAEMMUNG);
            else text += Programmtext(abschnitt ? IDS_BP_522_ERFUELLT : IDS_BP_TAB3_ERFUELLT);
            break;
        case NachweisNichtErfuellt:
            dc.SetTextColor(warnung);
            text += Programmtext(abschnitt ? IDS_BP_522_NICHT_ERFUELLT : IDS_BP_TAB3_NICHT_ERFUELLT);
            // The star points to the footnote that the data sheet writes at the block's bottom for
            // the same code.
            if (bauteil->RMinBereichVerletzt > 0) text += " * ";
            break;
        default: break;
        }
        ZellentextSetzen(0, text);
        ZellentextSetzen(1, " ");
        ZellentextSetzen(2, " ");
        ZelleSchreibenEinzeilig(dc, 0, 3, *zeile, 1, 0, 1);

        const std::string min = Programmtext(IDS_BP_MIN), vorh = Programmtext(IDS_BP_VORH);
        // A negative RMin stands for no required value; both figures are then dashes, printed in
        // black.
        if (bauteil->MindestwaermeschutzPruefen && bauteil->RMin >= 0) {
            // The rule of the verdict beside it: a resistance that prints as RMin reaches it.
            const bool erfuellt = RMinEingehalten(*bauteil);
            dc.SetTextColor(erfuellt ? schwarz : warnung);
            ZellentextSetzen(3, " " + min + " R  = " + QVR_format("%4.3lf", bauteil->RMin) + (erfuellt ? "   <=   " : "   >   ") +
                                    vorh + " R = " + QVR_format("%4.3lf", bauteil->R_Wert) + " m\xB2K/W    ");
        } else {
            dc.SetTextColor(schwarz);
            ZellentextSetzen(3, " " + min + " R / " + vorh + " R = " + " --- " + " / --- m\xB2K/W    ");
        }
        for (int c = 4; c < 7; ++c) ZellentextSetzen(c, " ");
        // The comparison with its relation sign, as the sheets write it.
        FormelzelleSchreiben(dc, 3, 7, *zeile, 1, 0, 1);
        dc.SetTextColor(schwarz);
    }

    if (verfahren) {
        // Moves on even when nothing is drawn, which is why the counting caller passes a scratch
        // counter.
        ++*zeile;
        if (malen) {
            // The texts of the other editions lie 10000 ids above those of edition 2. Each text
            // used with this offset needs its counterpart there.
            const UINT versatz = v->EnEVAusgabe == 2 ? 0 : 10000;
            std::string text = " ";
            switch (bauteil->AnforderungAenderung) {
            case NachweisEntfaellt: text += Programmtext(IDS_BP_KEINE_MASSNAHME); break;
            case NachweisNichtErfuellt:
                // The warning colour stays on through both cells of the row and is reset at the
                // end of the block.
                dc.SetTextColor(warnung);
                text += Programmtext(IDS_BP_VERFAHREN_NICHT_ERFUELLT + versatz);
                break;
            case NachweisErfuellt: text += Programmtext(IDS_BP_VERFAHREN_ERFUELLT + versatz); break;
            default: break;
            }
            // The exception after a verdict stands apart from it.
            if (bauteil->AnforderungAlsErfuellt) text += (text.size() > 1 ? "; " : "") + Programmtext(IDS_BP_AUSNAHME + versatz);
            ZellentextSetzen(0, text);
            for (int c = 1; c < 4; ++c) ZellentextSetzen(c, " ");
            ZelleSchreibenEinzeilig(dc, 0, 4, *zeile, 1, 0, 1);
            // A limit for U makes sense only beside a verdict that was measured against it; with
            // no change made, or with an exception granted, the cell stays empty.
            if (bauteil->AnforderungAenderung == NachweisEntfaellt || bauteil->AnforderungAlsErfuellt) ZellentextSetzen(4, "");
            else ZellentextSetzen(4, " " + Programmtext(IDS_BP_MAX) + " U = " + QVR_format("%3.2lf", bauteil->UMax) + " W/m\xB2K ");
            ZelleSchreibenEinzeilig(dc, 4, 7, *zeile, 1, 0, 1);
            dc.SetTextColor(schwarz);
        }
    }
    return reserviert;
}
