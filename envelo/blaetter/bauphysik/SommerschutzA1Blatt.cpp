// The summer heat protection sheet of the later editions (sheet kind 18): DIN 4108-2:2003-07,
// or the draft E DIN 4108-2/A1:2002-02 when the variant's summer edition switch is set. Per
// room of the variant's later group: the project with its summer climate region, the room's
// remarks, the table of its floor, wall and roof areas and windows with the solar input
// value S, and how the permitted value (S_zul as the sum of six supplements, or S_max from
// 0.12) is built up, with the verdict. The window caption follows the edition switch.
//
// Every value is the room's as its last calculation (TSWRaum::SWBerechnen) left it; the page
// works out only the window sums of its table and the comparison of S with the permitted
// value.

#include "blaetter/TDatenWindow.h"
#include "blaetter/bauphysik/Bauphysik.h"
#include "blaetter/bauphysik/Sommerschutzzellen.h"

#include "gdi/TDC.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "model/TSWRaum.h"
#include "programm/Texte.h"
#include "sommer/SommerIds.h"
#include "toolbelt/QVRSprintf.h"

#include <cmath>
#include <string>

namespace sw = sommerschutz;

namespace {

// The glazing supplement on the 0..1 scale of S. The build-up compares the stored supplement with
// it to recognise solar-control glazing even when the room's own flag is not set.
constexpr double Verglasungszuschlag = 0.03; // supplement of solar-control glazing [-]

} // namespace

// The heading is chosen by the same sw::EntwurfA1 test that the caption, the base value, the
// construction names and the verdict use, so that one page cites one edition throughout.
void TDatenWindow::SommerschutzA1TitelZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "SommerschutzA1TitelZeichnen";
    // The size passed along bounds the write to the title buffer, and a longer text would be cut.
    // The heading goes in as an argument of "%s", so a percent sign in it would not be read as a
    // format.
    QVR_snprintf(Titeltext.data(), Titeltext.size(), "%s",
                 sw::EntwurfA1(Projekt) ? "\n Sommerlicher W\xE4rmeschutz nach E DIN 4108-2/A1:2002-02 \n"
                                    : "\n Sommerlicher W\xE4rmeschutz nach DIN 4108-2:2003-07 \n");
    TitelblockZeichnen(dc, Titeltext.data(), zeichnen);
}

// --- project and climate region ---

void TDatenWindow::SommerschutzA1KlimaregionZeichnen(TDC& dc, TSWRaum* raum, int zeichnen)
{
    AktBlock.Seitenfunktion = "SommerschutzA1KlimaregionZeichnen";
    // The caption names the edition the rooms were last laid out for.
    const std::string titel = ::Text(sw::EntwurfA1(Projekt) ? IDS_SW_TITEL_A1 : IDS_SW_TITEL_2003);
    // This runs on each call, drawing or not. Comparing first avoids setting an unchanged caption
    // again every time the page is gone through.
    if (GetCaption() != titel) SetCaption(titel.c_str());
    sw::Raster(*this, dc, 7);
    if (zeichnen == 1 && AktBlockGezeigt()) SommerschutzA1KlimaregionZellenZeichnen(dc, raum);
}

void TDatenWindow::SommerschutzA1KlimaregionZellenZeichnen(TDC& dc, TSWRaum* raum)
{
    // A missing room leaves the block's raster in place but empty. The test must come before the
    // font is changed, because this return does not restore it.
    if (!raum) return;
    // The font found on entry is put back at the end, so the bold font of the last rows does not
    // carry over into the next block.
    const TFont alt = dc.GetFont();
    sw::ProjektZeilen(*this, dc, Projekt);
    dc.SelectObject(sw::Normal());
    sw::Zelle(*this, dc, 0, 8, 2, " ");
    sw::Zelle(*this, dc, 0, 2, 3, " Sommer-Klimaregion: ");
    // Indexed by the climate region, 0 to 2 for A to C. The literals are split after some escapes
    // because a hex escape takes in every hex digit that follows: "\xDF" directly before
    // "entemperatur" would swallow the e, and "\xB0" before "C" the C.
    static const char* const regionen[] = {
        " Klimaregion A: sommerk\xFChl, max. mittlere monatl. Au\xDF" "entemperatur <= 16,5\xB0" "C",
        " Klimaregion B: gem\xE4\xDFigt, max. mittlere monatl. Au\xDF" "entemperatur > 16,5\xB0" "C und < 18\xB0" "C",
        " Klimaregion C: sommerhei\xDF, max. mittlere monatl. Au\xDF" "entemperatur >= 18\xB0" "C ",
    };
    const short k = sw::Klimaregion(Projekt);
    // The range test protects the array access. Region 1 prints the text of region B, while a
    // value such as -1 or 3 leaves the cell blank.
    sw::Formel(*this, dc, 2, 8, 3, k >= 0 && k <= 2 ? regionen[k] : " ");
    dc.SelectObject(sw::Fett());
    sw::Zelle(*this, dc, 0, 2, 4, " Raum/Raumbereich: ");
    sw::Zelle(*this, dc, 2, 8, 4, " " + bauphysik::Feld(raum->Name));
    dc.SelectObject(alt);
}

void TDatenWindow::SommerschutzA1RaumtextZeichnen(TDC& dc, TSWRaum* raum, int zeichnen)
{
    AktBlock.Seitenfunktion = "SommerschutzA1RaumtextZeichnen";
    sw::RaumtextZeichnen(*this, dc, raum, zeichnen);
}

// --- the room's areas and windows ---

void TDatenWindow::SommerschutzA1FensterZeichnen(TDC& dc, TSWRaum* raum, int zeichnen)
{
    AktBlock.Seitenfunktion = "SommerschutzA1FensterZeichnen";
    // The row count comes from the same room and the same window list, with the same true
    // argument, as the cells drawn below. Both calls must stay alike, or the raster would no
    // longer fit the number of windows.
    sw::Raster(*this, dc, sw::FensterZeilen(raum, sw::Fensterliste(Projekt, true)));
    if (zeichnen == 1 && AktBlockGezeigt()) SommerschutzA1FensterZellenZeichnen(dc, raum);
}

// Writes rows 1 to 3 for the room's areas, then the window table from row 4. Each window takes two
// rows, so everything below the header is placed relative to the window count n.
void TDatenWindow::SommerschutzA1FensterZellenZeichnen(TDC& dc, TSWRaum* raum)
{
    if (!raum) return;
    const TFont alt = dc.GetFont();
    dc.SelectObject(sw::Fett());
    // A room for which no proof is possible gets a notice instead of its areas. Its window table
    // still follows, but without the closing line for S.
    if (!raum->NachweisMoeglich) {
        sw::Zelle(*this, dc, 0, 8, 1, sw::OhneDIN);
    } else {
        sw::Formel(*this, dc, 0, 2, 1, " Nettogrundfl\xE4" "che A_G ", sw::Mitte, 1);
        sw::Formel(*this, dc, 2, 4, 1, " Au\xDF" "enwandfl\xE4" "che A_AW ", sw::Mitte, 1);
        sw::Formel(*this, dc, 4, 6, 1, " Dach- / Deckenfl\xE4" "che A_D", sw::Mitte, 1);
        sw::Zelle(*this, dc, 6, 8, 1, " Bemerkungen", sw::Mitte, 1);
        dc.SelectObject(sw::Normal());
        sw::Zelle(*this, dc, 0, 2, 2, QVR_format("%3.2lf%s", raum->A_G, " m\xB2 "), sw::Mitte);
        // The net area comes first and the gross area in brackets; both are stored values of the
        // room, and nothing is subtracted here. The roof cell works the same way.
        sw::Zelle(*this, dc, 2, 4, 2, QVR_format("%3.2lf%s%3.2lf%s", raum->A_AWNetto, " m\xB2 (Brutto: ", raum->A_AW, " m\xB2)"),
              sw::Mitte);
        sw::Zelle(*this, dc, 4, 6, 2, QVR_format("%3.2lf%s%3.2lf%s", raum->A_DNetto, " m\xB2 (Brutto: ", raum->A_D, " m\xB2)"),
              sw::Mitte);
        sw::Zelle(*this, dc, 6, 8, 2, "", sw::Mitte);
        sw::Zelle(*this, dc, 0, 8, 3, " ");
        // Lines are addressed by row edges: row z lies between z and z + 1, so 1 to 3 encloses the
        // heading row and the value row but not the blank row 3.
        sw::Rahmen(*this, dc, 1, 3);
        for (int c : {2, 4, 6}) sw::Senkrecht(*this, dc, c, 1, 3);
        // A negative S stands for missing input. The window table is then left out altogether, and
        // the font has to be restored here because the end of the method is not reached.
        if (raum->S < 0.0) {
            sw::Zelle(*this, dc, 0, 8, 4, sw::FehlendeDaten);
            dc.SelectObject(alt);
            return;
        }
    }

    // The vector holds plain pointers to windows that belong to the model; nothing is freed here.
    // It may be empty, in which case the sum row directly follows the header.
    const std::vector<const TSWFenster*> fenster = sw::Fenster(*raum, sw::Fensterliste(Projekt, true));
    const int n = static_cast<int>(fenster.size());
    dc.SelectObject(sw::Fett());
    sw::Zelle(*this, dc, 0, 8, 4, " Zugeh\xF6rige Fenster ");
    static const char* const kopf[sw::Spalten] = {" Bezeichnung ", " Orientierung ", " Neigung ", " Dachfenster ",
                                              " Fl\xE4" "che A_w ",   " g-Faktor ",     " F_C ",     " A_w*g*F_C "};
    dc.SelectObject(sw::Kopf());
    for (int c = 0; c < sw::Spalten; ++c) sw::Formel(*this, dc, c, c + 1, 5, kopf[c], sw::Mitte, 1);
    for (int c = 0; c < sw::Spalten; ++c) sw::Formel(*this, dc, c, c + 1, 6, " ", sw::Links, 1);

    dc.SelectObject(sw::Normal());
    double flaeche = 0.0, eintrag = 0.0; // [m2]
    for (int k = 0; k < n; ++k) {
        const TSWFenster& f = *fenster[static_cast<size_t>(k)];
        // The product is summed unrounded, and only the printed cells are rounded. Windows of 2.00
        // m2 * 0.60 * 0.25 = 0.300 and 3.00 m2 * 0.60 * 0.50 = 0.900 give sums of 5.00 m2 and
        // 1.200.
        const double produkt = f.A_w * f.g * f.F_C; // [m2]
        flaeche += f.A_w;
        eintrag += produkt;
        // Window k has its values in row 7 + 2k and its shading device in the row below, across
        // all columns. Two windows fill rows 7 to 10, which puts the sum in row 11.
        const int z = 7 + 2 * k;
        sw::Zelle(*this, dc, 0, 1, z, " " + bauphysik::Feld(f.Name));
        sw::Zelle(*this, dc, 1, 2, z, sw::Orientierung(f.Orientierung));
        sw::Zelle(*this, dc, 2, 3, z, QVR_format("%3.2lf%s", f.Neigung, "\xB0 "), sw::Rechts);
        sw::Zelle(*this, dc, 3, 4, z, f.Dachfenster ? " ja " : " nein ", sw::Rechts);
        sw::Zelle(*this, dc, 4, 5, z, QVR_format("%3.2lf%s", f.A_w, " m\xB2 "), sw::Rechts);
        sw::Zelle(*this, dc, 5, 6, z, QVR_format("%3.2lf%s", f.g, " "), sw::Rechts);
        sw::Zelle(*this, dc, 6, 7, z, QVR_format("%3.2lf%s", f.F_C, " "), sw::Rechts);
        sw::Zelle(*this, dc, 7, 8, z, QVR_format("%4.3lf%s", produkt, " "), sw::Rechts);
        sw::Zelle(*this, dc, 0, 8, z + 1, std::string(" Sonnenschutzvorrichtung: ") + bauphysik::Feld(f.Sonnenschutz));
    }
    const int summe = 7 + 2 * n;
    sw::Zelle(*this, dc, 0, 1, summe, " Summe", sw::Links, 1);
    sw::Zelle(*this, dc, 1, 4, summe, " ", sw::Links, 1);
    sw::Zelle(*this, dc, 4, 5, summe, QVR_format("%3.2lf%s", flaeche, " m\xB2 "), sw::Rechts, 1);
    sw::Zelle(*this, dc, 5, 7, summe, " ", sw::Links, 1);
    sw::Zelle(*this, dc, 7, 8, summe, QVR_format("%4.3lf%s", eintrag, " "), sw::Rechts, 1);
    sw::Zelle(*this, dc, 0, 8, summe + 1, " ");
    if (raum->NachweisMoeglich) {
        dc.SelectObject(sw::Fett());
        // S is the stored result, not the column total divided by A_G again. By the printed
        // formula, a total of 1.200 over 20 m2 would be 0.06.
        sw::Formel(*this, dc, 0, 8, summe + 2,
              QVR_format("%s%4.*lf", " Sonneneintragskennwert S = Sum (A_w * g * F_C) / A_G = ", sw::Stellen(*raum), raum->S));
    }

    sw::Rahmen(*this, dc, 5, summe + 1);
    sw::Rahmen(*this, dc, 7, summe + 1);
    // Horizontal lines below the first window row, down to the top of the sum row: edges 8 to 11
    // for two windows. The frames already supply the outer edges.
    for (int z = 8; z <= 7 + 2 * n; ++z) sw::Waagerecht(*this, dc, z);
    for (int c = 0; c < sw::Spalten; ++c) {
        // The column lines cover the two header rows and the first window's value row, then each
        // further value row. They skip the shading rows, whose text runs across all eight columns.
        sw::Senkrecht(*this, dc, c, 5, 8);
        for (int k = 1; k < n; ++k) sw::Senkrecht(*this, dc, c, 7 + 2 * k, 8 + 2 * k);
        // Without windows the sum row is row 7, which the line from 5 to 8 already covers, so it
        // is drawn separately only when n is above 0.
        if (n > 0) sw::Senkrecht(*this, dc, c, summe, summe + 1);
    }
    dc.SelectObject(alt);
}

// --- the build-up of S_zul or S_max ---

void TDatenWindow::SommerschutzA1SmaxZeichnen(TDC& dc, TSWRaum* raum, int zeichnen)
{
    AktBlock.Seitenfunktion = "SommerschutzA1SmaxZeichnen";
    sw::Raster(*this, dc, sw::AufbauZeilen);
    if (zeichnen == 1 && AktBlockGezeigt()) SommerschutzA1SmaxZellenZeichnen(dc, raum);
}

void TDatenWindow::SommerschutzA1SmaxZellenZeichnen(TDC& dc, TSWRaum* raum)
{
    // The null test has to stand first, since the helper receives the room by reference. When the
    // helper returns true, the build-up ends here, before any font has been selected.
    if (!raum || sw::OhneAufbau(*this, dc, *raum)) return;
    const TFont alt = dc.GetFont();
    const TSWRaum& r = *raum;
    const bool a1 = sw::EntwurfA1(Projekt);
    const int stellen = sw::Stellen(r);
    // The precision is passed as an int ahead of the number, as "%.*lf" requires. With three
    // decimals 0.12 prints as 0.120, so all values of the build-up share the room's number of
    // places.
    const auto wert = [stellen](double z) { return QVR_format("%4.*lf", stellen, z); };

    dc.SelectObject(sw::Fett());
    sw::Formel(*this, dc, 0, 8, 1, a1 ? " Sonneneintrags-H\xF6" "chstwert S_max " : " Sonneneintrags-H\xF6" "chstwert S_zul ");
    dc.SelectObject(sw::Normal());
    sw::Zelle(*this, dc, 0, 2, 2, " Basiswert ");
    sw::Zelle(*this, dc, 2, 5, 2, " ");
    // The draft starts from 0.12 and adds the supplements; the 2003 edition has no base value and
    // shows dashes, its limit being the supplements alone.
    sw::Zelle(*this, dc, 5, 6, 2, a1 ? wert(0.12) : std::string("--"), sw::Rechts);
    sw::Zelle(*this, dc, 6, 8, 2, " ");
    sw::Zelle(*this, dc, 0, 2, 3, " Zuschlagswerte f\xFCr ");
    sw::Zelle(*this, dc, 2, 8, 3, " ");

    static const char* const regionen[] = {" Klimaregion A ", " Klimaregion B ", " Klimaregion C "};
    // The same Bauart index means different classes in the two editions: 1 is medium in 2003 but
    // light in the draft, and 2 is light in 2003 but extremely light in the draft. The tables must
    // therefore not be merged.
    static const char* const bauart2003[] = {" schwere Bauart (f_gew = ", " mittlere Bauart (f_gew = ",
                                             " leichte Bauart (f_gew = "};
    static const char* const bauartA1[] = {" schwere Bauart (f_gew = ", " leichte Bauart (f_gew = ",
                                           " extrem leichte Bauart (f_gew = "};
    const short k = sw::Klimaregion(Projekt);
    const bool bauartBekannt = r.Bauart >= 0 && r.Bauart <= 2;
    const char* glas = " Keine Sonnenschutzverglasung ";
    // Either the flag or a stored supplement of 0.03 selects the glazing text. The tolerance of
    // 1e-9 allows for floating-point rounding, where an exact comparison could miss.
    if (r.Sonnenschutzverglasung ||
        std::abs(r.Zuschlaege[TSWRaum::ZuschlagSonnenschutzverglasung] - Verglasungszuschlag) < 1e-9)
        glas = " Sonnenschutzverglasung mit g <= 0,4";
    // Tested last so that a shading device with g_total below 0.4 takes precedence over the
    // glazing text when both apply.
    if (r.SonnenschutzG04) glas = " Sonnenschutzvorrichtung: g_total < 0,4";
    // The order is that of Zuschlaege, because the loop below pairs text i with supplement i.
    // Inserting or moving an entry here without the same change in the room's array would label
    // the wrong values.
    const std::string zeilen[6] = {
        k >= 0 && k <= 2 ? regionen[k] : " ",
        bauartBekannt ? QVR_format("%s%4.3lf%s", (a1 ? bauartA1 : bauart2003)[r.Bauart], r.f_gew, ")") : " ",
        r.Nachtlueftung ? " Erh\xF6hte Nachtl\xFC" "ftung " : " Keine erh\xF6hte Nachtl\xFC" "ftung ",
        glas,
        QVR_format("%s%4.3lf%s", " Fensterneigung < 60\xB0(f_neig = ", r.f_neig, ")"),
        QVR_format("%s%4.3lf%s", " Orientierung(f_nord = ", r.f_nord, ")"),
    };
    // Supplement i goes to row 4 + i, so the six fill rows 4 to 9 and the total follows in row 10.
    // The limit is a literal 6, as this build-up lists one supplement fewer than the 2001 sheet.
    for (int i = 0; i < 6; ++i) {
        const int z = 4 + i;
        sw::Zelle(*this, dc, 0, 2, z, " ");
        sw::Formel(*this, dc, 2, 5, z, zeilen[i]);
        sw::Zelle(*this, dc, 5, 6, z, wert(r.Zuschlaege[i]), sw::Rechts);
        sw::Zelle(*this, dc, 6, 8, z, " ");
    }
    sw::Formel(*this, dc, 0, 2, 10, " Summe = S_max ");
    sw::Zelle(*this, dc, 2, 5, 10, " ");
    // The total is the stored S_zul; the rows above are not added up here.
    sw::Zelle(*this, dc, 5, 6, 10, wert(r.S_zul), sw::Rechts);
    sw::Zelle(*this, dc, 6, 8, 10, " ");
    sw::Rahmen(*this, dc, 2, 11);
    for (int z = 3; z <= 10; ++z) sw::Waagerecht(*this, dc, z);
    sw::Senkrecht(*this, dc, 2, 2, 11);
    sw::Senkrecht(*this, dc, 5, 2, 11);
    sw::Zelle(*this, dc, 0, 8, 11, " ");

    dc.SelectObject(sw::Fett());
    // Equality counts as met: S = 0.120 against 0.120 prints "<=". The unrounded values are
    // compared, and the result picks both the sentence and the sign so that the two agree.
    const bool ueber = r.S > r.S_zul;
    const char* bedingung = a1 ? (ueber ? " Bedingung S <= S_max ist nicht erf\xFCllt, da "
                                        : " Bedingung S <= S_max ist erf\xFCllt, da ")
                               : (ueber ? " Bedingung S <= S_zul ist nicht erf\xFCllt, da "
                                        : " Bedingung S <= S_zul ist erf\xFCllt, da ");
    sw::Formel(*this, dc, 0, 8, 12, QVR_format("%s%4.*lf%s%4.*lf", bedingung, stellen, r.S, ueber ? " > " : " <= ", stellen, r.S_zul));
    // The verdict comes from the room's stored Erfuellt, not from the comparison above. Each text
    // begins with the quotation mark that closes the room name.
    const char* urteil = a1 ? (r.Erfuellt ? "' nach E DIN 4108-2/A1:2002-02 sind erf\xFCllt "
                                          : "' nach E DIN 4108-2/A1:2002-02 sind nicht erf\xFCllt ")
                            : (r.Erfuellt ? "' nach DIN 4108-2:2003-07 sind erf\xFCllt "
                                          : "' nach DIN 4108-2:2003-07 sind nicht erf\xFCllt ");
    sw::Zelle(*this, dc, 0, 8, 14, " Die Anforderungen f\xFCr den Raum '" + bauphysik::Feld(r.Name) + urteil);
    dc.SelectObject(alt);
}
