// The summer heat protection sheet of DIN 4108-2:2001-03 (sheet kind 17): the title, then per
// room of the variant's 2001 group the project with its kind of summer load, the room's
// remarks, the table of the room's wall area and windows with the solar input value S, and
// how the permitted value S_max is built up from 0.180 and seven supplements, with the
// verdict.
//
// Every value is the room's as its last calculation (TSWRaum::SWBerechnen) left it; the page
// works out only the window sums of its table, the window-share percentage and the
// comparison of S with S_max.

#include "blaetter/TDatenWindow.h"
#include "blaetter/bauphysik/Bauphysik.h"
#include "blaetter/bauphysik/Sommerschutzzellen.h"
#include "blaetter/bauphysik/ZusatzanforderungenIds.h"

#include "gdi/TDC.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "model/TSWRaum.h"
#include "toolbelt/QVRSprintf.h"

#include <string>

namespace sw = sommerschutz;

// Fixed to one edition, unlike the title of the later sheet, so no edition switch is consulted
// anywhere in this sheet's blocks.
void TDatenWindow::SommerschutzTitelZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "SommerschutzTitelZeichnen";
    QVR_snprintf(Titeltext.data(), Titeltext.size(), "%s", "\n Sommerlicher W\xE4rmeschutz nach DIN 4108-2:2001-03 \n");
    TitelblockZeichnen(dc, Titeltext.data(), zeichnen);
}

void TDatenWindow::SommerschutzOhneRaumZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "SommerschutzOhneRaumZeichnen";
    // The text is kept in a member, so the pointer handed to the text block stays valid after this
    // method returns, until Blocktext is next assigned.
    Blocktext = "\n" + bauphysik::Programmtext(IDS_ZA_SW_OHNE_RAUM) + "\n";
    TextblockZeichnen(dc, Blocktext.c_str(), zeichnen);
}

// --- project and summer load ---

void TDatenWindow::SommerschutzKlimaregionZeichnen(TDC& dc, TSWRaum* raum, int zeichnen)
{
    AktBlock.Seitenfunktion = "SommerschutzKlimaregionZeichnen";
    // The raster is set up on every call, while the cells wait for the drawing pass and a visible
    // block. A null room still leaves the block its place on the page.
    sw::Raster(*this, dc, 7);
    if (zeichnen == 1 && AktBlockGezeigt()) SommerschutzKlimaregionZellenZeichnen(dc, raum);
}

void TDatenWindow::SommerschutzKlimaregionZellenZeichnen(TDC& dc, TSWRaum* raum)
{
    if (!raum) return;
    const TFont alt = dc.GetFont();
    sw::ProjektZeilen(*this, dc, Projekt);
    dc.SelectObject(sw::Normal());
    sw::Zelle(*this, dc, 0, 8, 2, " ");
    sw::Zelle(*this, dc, 0, 2, 3, " Klimaregion: ");
    sw::Zelle(*this, dc, 2, 8, 3,
          sw::Klimaregion(Projekt) == 2
              ? " Gebiet mit erh\xF6hter sommerlicher Belastung, max. mittlere monatl. Au\xDF" "entemperatur > 18\xB0" "C"
              : " Gebiet mit normaler sommerlicher Belastung, max. mittlere monatl. Au\xDF" "entemperatur < 18\xB0" "C");
    dc.SelectObject(sw::Fett());
    sw::Zelle(*this, dc, 0, 2, 4, " Raum/Raumbereich: ");
    sw::Zelle(*this, dc, 2, 8, 4, " " + bauphysik::Feld(raum->Name));
    dc.SelectObject(alt);
}

void TDatenWindow::SommerschutzRaumtextZeichnen(TDC& dc, TSWRaum* raum, int zeichnen)
{
    AktBlock.Seitenfunktion = "SommerschutzRaumtextZeichnen";
    sw::RaumtextZeichnen(*this, dc, raum, zeichnen);
}

// --- the room and its windows ---

void TDatenWindow::SommerschutzFensterZeichnen(TDC& dc, TSWRaum* raum, int zeichnen)
{
    AktBlock.Seitenfunktion = "SommerschutzFensterZeichnen";
    // The false argument picks the 2001 group's window list, where the later sheet passes true.
    // The cell method has to ask for the same list, since this call fixes the rows it can fill.
    sw::Raster(*this, dc, sw::FensterZeilen(raum, sw::Fensterliste(Projekt, false)));
    if (zeichnen == 1 && AktBlockGezeigt()) SommerschutzFensterZellenZeichnen(dc, raum);
}

// Places the whole window table relative to h, so that the same code serves rooms with and without
// a possible proof. Unlike the later sheet, the product per window also includes the frame factor
// F_F.
void TDatenWindow::SommerschutzFensterZellenZeichnen(TDC& dc, TSWRaum* raum)
{
    if (!raum) return;
    const TFont alt = dc.GetFont();
    dc.SelectObject(sw::Fett());
    // With a possible proof the window heading stands in row 3, the headers in 4 and 5 and the
    // first window in 6. Without one, h becomes 4 and all of this moves down by one row.
    int h = 3; // first row of the window part
    if (!raum->NachweisMoeglich) {
        sw::Zelle(*this, dc, 0, 8, 1, sw::OhneDIN);
        h = 4;
    } else {
        sw::Formel(*this, dc, 0, 8, 1,
              QVR_format("%s%3.2lf%s", " Au\xDF" "enwandfl\xE4" "che des Raumes (inkl. Fensterfl\xE4" "che) der Hauptfassade: A_HF =  ",
                         raum->A_HF, " m\xB2 "));
        sw::Zelle(*this, dc, 0, 8, 2, " ");
        // A negative S marks missing input: the notice takes the row where the window heading
        // would stand, and the table is dropped. The font is restored here because of the early
        // return.
        if (raum->S < 0.0) {
            sw::Zelle(*this, dc, 0, 8, 3, sw::FehlendeDaten);
            dc.SelectObject(alt);
            return;
        }
    }

    // Pointers to the model's windows, not owned here. With no windows the loops do nothing, and
    // the sum row comes straight after the two header rows with both sums 0.
    const std::vector<const TSWFenster*> fenster = sw::Fenster(*raum, sw::Fensterliste(Projekt, false));
    const int n = static_cast<int>(fenster.size());
    sw::Zelle(*this, dc, 0, 8, h, " Zugeh\xF6rige Fenster ");
    static const char* const kopf[sw::Spalten] = {" Bezeichnung ", " Orientierung ", " Neigung ", " Abminderungs- ",
                                              " Fl\xE4" "che A_w ",   " g-Faktor ",     " F_C ",     " A_w\xB7g\xB7 "};
    dc.SelectObject(sw::Kopf());
    for (int c = 0; c < sw::Spalten; ++c) sw::Formel(*this, dc, c, c + 1, h + 1, kopf[c], sw::Mitte, 1);
    for (int c = 0; c < sw::Spalten; ++c) {
        // Two headings are too long for one row and continue in the second: column 3 as
        // "Abminderungs-" and "Faktor F_F", column 7 with the remaining factors of the product.
        // The other columns get a blank here.
        const char* text = c == 3 ? " Faktor F_F " : c == 7 ? " F_C*F_F " : " ";
        sw::Formel(*this, dc, c, c + 1, h + 2, text, c == 3 || c == 7 ? sw::Mitte : sw::Links, 1);
    }

    dc.SelectObject(sw::Normal());
    double flaeche = 0.0, eintrag = 0.0; // [m2]
    for (int k = 0; k < n; ++k) {
        const TSWFenster& f = *fenster[static_cast<size_t>(k)];
        // For example, 2.00 m2 * 0.60 * 0.25 * 0.70 = 0.210. The total adds these unrounded
        // products, so it can differ in the last place from the sum of the printed ones.
        const double produkt = f.A_w * f.g * f.F_C * f.F_F; // [m2]
        flaeche += f.A_w;
        eintrag += produkt;
        // Each window takes a value row and a shading row. With h = 3 and two windows the values
        // stand in rows 6 and 8 and the sum in row 10.
        const int z = h + 3 + 2 * k;
        sw::Zelle(*this, dc, 0, 1, z, " " + bauphysik::Feld(f.Name));
        sw::Zelle(*this, dc, 1, 2, z, sw::Orientierung(f.Orientierung));
        sw::Zelle(*this, dc, 2, 3, z, QVR_format("%3.2lf%s", f.Neigung, "\xB0 "), sw::Rechts);
        sw::Zelle(*this, dc, 3, 4, z, QVR_format("%3.2lf%s", f.F_F, " "), sw::Rechts);
        sw::Zelle(*this, dc, 4, 5, z, QVR_format("%3.2lf%s", f.A_w, " m\xB2 "), sw::Rechts);
        sw::Zelle(*this, dc, 5, 6, z, QVR_format("%3.2lf%s", f.g, " "), sw::Rechts);
        sw::Zelle(*this, dc, 6, 7, z, QVR_format("%3.2lf%s", f.F_C, " "), sw::Rechts);
        sw::Zelle(*this, dc, 7, 8, z, QVR_format("%4.3lf%s", produkt, " "), sw::Rechts);
        sw::Zelle(*this, dc, 0, 8, z + 1, std::string(" Sonnenschutzvorrichtung: ") + bauphysik::Feld(f.Sonnenschutz));
    }
    const int summe = h + 3 + 2 * n;
    sw::Zelle(*this, dc, 0, 1, summe, " Summe", sw::Links, 1);
    sw::Zelle(*this, dc, 1, 4, summe, " ", sw::Links, 1);
    sw::Zelle(*this, dc, 4, 5, summe, QVR_format("%3.2lf%s", flaeche, " m\xB2 "), sw::Rechts, 1);
    sw::Zelle(*this, dc, 5, 7, summe, " ", sw::Links, 1);
    sw::Zelle(*this, dc, 7, 8, summe, QVR_format("%4.3lf%s", eintrag, " "), sw::Rechts, 1);
    sw::Zelle(*this, dc, 0, 8, summe + 1, "  ");
    if (raum->NachweisMoeglich) {
        dc.SelectObject(sw::Fett());
        // The printed formula relates F_F to 0.7, while the column above holds the plain product.
        // A total of 0.210 therefore corresponds to 0.210 / 0.7 = 0.300, and with A_HF = 10 m2 to
        // S = 0.03. The number shown is the room's stored S.
        sw::Formel(*this, dc, 0, 8, summe + 2,
              QVR_format("%s%4.*lf", " Sonneneintragskennwert S = Sum (A_w * g * F_C) * (F_F / 0,7) / A_HF = ",
                         sw::Stellen(*raum), raum->S));
    }

    sw::Rahmen(*this, dc, h + 1, summe + 1);
    sw::Rahmen(*this, dc, h + 3, summe + 1);
    // Draws the 2n edges from below the first value row to the top of the sum row: 7 to 10 for h =
    // 3 and two windows.
    for (int j = 0; j < 2 * n; ++j) sw::Waagerecht(*this, dc, h + 4 + j);
    for (int c = 0; c < sw::Spalten; ++c) {
        sw::Senkrecht(*this, dc, c, h + 1, h + 4);
        // For window k this covers the row after its shading row, which is the next window's value
        // row or, for the last window, the sum row. With h = 3 and two windows these are rows 8
        // and 10. The shading rows stay undivided.
        for (int k = 0; k < n; ++k) sw::Senkrecht(*this, dc, c, h + 5 + 2 * k, h + 6 + 2 * k);
    }
    dc.SelectObject(alt);
}

// --- the build-up of S_max ---

void TDatenWindow::SommerschutzSmaxZeichnen(TDC& dc, TSWRaum* raum, int zeichnen)
{
    AktBlock.Seitenfunktion = "SommerschutzSmaxZeichnen";
    sw::Raster(*this, dc, sw::AufbauZeilen);
    if (zeichnen == 1 && AktBlockGezeigt()) SommerschutzSmaxZellenZeichnen(dc, raum);
}

void TDatenWindow::SommerschutzSmaxZellenZeichnen(TDC& dc, TSWRaum* raum)
{
    // The short circuit keeps a null room from being dereferenced for the helper. Both exits lie
    // before the font change, so there is nothing to restore.
    if (!raum || sw::OhneAufbau(*this, dc, *raum)) return;
    const TFont alt = dc.GetFont();
    const TSWRaum& r = *raum;
    const int stellen = sw::Stellen(r);
    const auto wert = [stellen](double z) { return QVR_format("%4.*lf", stellen, z); };
    // Captures by reference, which is sound because it is called only inside this method, while r
    // and wert still exist.
    const auto zuschlag = [&](int i) { return wert(r.Zuschlaege[i]); };

    dc.SelectObject(sw::Fett());
    sw::Formel(*this, dc, 0, 8, 1, " Sonneneintrags-H\xF6" "chstwert S_max ");
    dc.SelectObject(sw::Normal());
    sw::Zelle(*this, dc, 0, 2, 2, " Basiswert ");
    sw::Zelle(*this, dc, 2, 5, 2, "  ");
    // The base value is written here as a constant for display; the total further down is read
    // from the room. Changing this number alone would alter the printed build-up but not the
    // limit.
    sw::Zelle(*this, dc, 5, 6, 2, " " + wert(0.18) + " ", sw::Rechts);
    sw::Zelle(*this, dc, 0, 2, 3, " Zuschlagswerte f\xFCr ");
    sw::Zelle(*this, dc, 2, 5, 3, "  ");
    sw::Zelle(*this, dc, 5, 8, 3, "  ");

    // Three classes without a medium one, and without f_gew in the text. An index outside 0 to 2
    // yields a blank label, though its supplement is still printed.
    static const char* const bauart[] = {" schwere Bauart ", " leichte Bauart ", " extrem leichte Bauart "};
    const char* glas = " Keine Sonnenschutzverglasung ";
    if (r.Sonnenschutzverglasung) glas = " Sonnenschutzverglasung mit g <= 0,4";
    // Overrides the glazing text when both flags are set, so one row never has to name two
    // measures.
    if (r.SonnenschutzG04) glas = " Sonnenschutzvorrichtung: g_total < 0,4";
    // Text i belongs to supplement i of the room, so the order must match the array. The window
    // share is stored as a fraction and printed as a whole percentage: 0.35 becomes 35%.
    const std::string zeilen[7] = {
        sw::Klimaregion(Projekt) == 2 ? " Erh\xF6hte sommerliche Belastung " : " Normale sommerliche Belastung ",
        r.Bauart >= 0 && r.Bauart <= 2 ? bauart[r.Bauart] : " ",
        r.Nachtlueftung ? " Erh\xF6hte Nachtl\xFC" "ftung " : " Keine erh\xF6hte Nachtl\xFC" "ftung ",
        glas,
        " Fensterneigung < 60\xB0",
        " Orientierung ",
        QVR_format("%s%1.0lf%s", " Fensterfl\xE4" "chenanteil f = ", r.f * 100.0, "% "),
    };
    // The bound is the room's own supplement count, which also indexes the seven texts; it must
    // not grow beyond them. The rows used are 4 to 10, which puts the total in row 11.
    for (int i = 0; i < TSWRaum::AnzahlZuschlaege; ++i) {
        const int z = 4 + i;
        sw::Zelle(*this, dc, 0, 2, z, "  ");
        sw::Formel(*this, dc, 2, 5, z, zeilen[i]);
        sw::Zelle(*this, dc, 5, 6, z, zuschlag(i), sw::Rechts);
        sw::Zelle(*this, dc, 6, 8, z, " ", sw::Rechts);
    }
    sw::Zelle(*this, dc, 6, 8, 2, " ", sw::Rechts);
    sw::Formel(*this, dc, 0, 2, 11, " Summe = S_max ");
    sw::Zelle(*this, dc, 2, 5, 11, "  ");
    sw::Zelle(*this, dc, 5, 6, 11, wert(r.S_zul), sw::Rechts);
    sw::Zelle(*this, dc, 6, 8, 11, " ", sw::Rechts);
    // The frame runs from the base value to the total, rows 2 to 11, with its lower edge at 12.
    // Adding a supplement would shift the total, this frame, the lines and the sentences below.
    sw::Rahmen(*this, dc, 2, 12);
    for (int z = 3; z <= 11; ++z) sw::Waagerecht(*this, dc, z);
    sw::Senkrecht(*this, dc, 2, 2, 12);
    sw::Senkrecht(*this, dc, 5, 2, 12);
    sw::Zelle(*this, dc, 0, 8, 12, "  ");

    dc.SelectObject(sw::Fett());
    // A strict comparison, so S equal to S_max is still fulfilled. It is made on the stored values
    // before they are rounded for printing.
    const bool ueber = r.S > r.S_zul;
    sw::Formel(*this, dc, 0, 8, 13,
          QVR_format("%s%4.*lf%s%4.*lf",
                     ueber ? " Bedingung S <= S_max ist nicht erf\xFCllt, da " : " Bedingung S <= S_max ist erf\xFCllt, da ",
                     stellen, r.S, ueber ? " > " : " <= ", stellen, r.S_zul));
    // Uses the stored result of the calculation rather than the comparison above, and joins it to
    // the room name, whose closing quotation mark is part of both endings.
    sw::Zelle(*this, dc, 0, 8, 15,
          " Die Anforderungen f\xFCr den Raum '" + bauphysik::Feld(r.Name) +
              (r.Erfuellt ? "' nach DIN 4108-2:2001-03 sind erf\xFCllt. " : "' nach DIN 4108-2:2001-03 sind nicht erf\xFCllt. "));
    dc.SelectObject(alt);
}
