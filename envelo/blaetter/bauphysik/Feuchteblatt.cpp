// The moisture blocks of the component sheet: the condensate verdicts of a section (in the
// warning colour), the humidity limits for condensation on the inside surface and in a
// corner with the corner formula the component's climate chooses, and the small table of
// the two amounts. They only word what the moisture proof left in the section.

#include "blaetter/TDatenWindow.h"

#include "blaetter/bauphysik/Bauphysik.h"
#include "blaetter/bauphysik/BauphysikIds.h"
#include "blaetter/bauphysik/Physikblatt.h"
#include "blaetter/bauphysik/PhysikblattIds.h"

#include "dewpoint/glaser/TBauteilGlaser.h"
#include "einstellungen/TBtTextGroessen.h"
#include "gdi/GdiConstants.h"
#include "gdi/TDC.h"
#include "model/TRBauteil.h"
#include "programm/BauteilIds.h"
#include "records/TEinfachBauteil.h"

#include <string>

using namespace bauphysik;

namespace {

// The surface condensate of a section, kept in its first layer; 0 without layers [kg/m2].
double Oberflaechentauwasser(const TEinfachBauteil& teil)
{
    // begin() of an empty container must not be dereferenced, so a section without layers is
    // answered before the first layer is read.
    if (teil.Schichten.GetItemsInContainer() == 0) return 0.0;
    return teil.Schichten.begin()->Tauwassermenge[0];
}

} // namespace

// Collects up to three messages into one text and hands it to TextblockZeichnen in the warning
// colour. Without a section, or with none of the three flags set, it leaves a block of height
// zero.
void TDatenWindow::TauwasserbewertungZeichnen(TDC& dc, TEinfachBauteil* teil, int zeichnen)
{
    AktBlock.Seitenfunktion = "TauwasserbewertungZeichnen";
    // The block is collapsed before the first return, so both early exits leave no height behind
    // from an earlier use of AktBlock.
    AktBlock.Rechteck.bottom = AktBlock.Rechteck.top;
    AktBlock.Hoehe = AktBlock.InhaltHoehe = 0;
    if (!teil) return;
    const int16_t* meldung = teil->Diffusion.Meldungen;
    if (!meldung[0] && !meldung[1] && !meldung[4]) return;

    // The text grows with the assessment comment; nothing is cut.
    std::string text = "\n";
    if (meldung[0])
        text += Programmtext(IDS_PB_VERDUNSTUNG_KLEINER) + "\n" + Programmtext(IDS_PB_NICHT_UNBEDENKLICH) + "\n";
    // The resource text itself is the format string for the amount, so it has to keep exactly one
    // floating-point placeholder. Values 1 and 2 add the section's comment; any other value asks
    // for a check and prints no comment.
    if (meldung[1]) {
        const double menge = teil->Diffusion.Tauwassermenge; // [kg/m2]
        const std::string kommentar = Feld(teil->Kurztext);
        switch (teil->TauwasserUnbedenklich) {
        case 1: text += MitTrennzeichen(Programmtext(IDS_PB_ALS_UNBEDENKLICH), menge) + "\n" + kommentar; break;
        case 2: text += MitTrennzeichen(Programmtext(IDS_PB_ALS_BEDENKLICH), menge) + "\n" + kommentar; break;
        default: text += MitTrennzeichen(Programmtext(IDS_PB_ERHEBLICH_PRUEFEN), menge); break;
        }
    }
    if (meldung[4]) {
        text += Programmtext(IDS_TAUWASSER_INNEN);
        text += Formatiert("%s%s%s%3.1lf%s", "   --->     ", Programmtext(IDS_BP_TAUWASSERMENGE).c_str(), " = ",
                           Oberflaechentauwasser(*teil), " kg/m\xB2 \n");
    }
    // The text moves into the member, and the drawing reads it from there; the local string must
    // not be used after this.
    Blocktext = std::move(text);
    dc.SetTextColor(TextGroessen->Farben[TBtTextGroessen::Warnung]);
    TextblockZeichnen(dc, Blocktext.c_str(), zeichnen);
    // The colour stays set on the device context, so it goes back to black for whatever is drawn
    // next.
    dc.SetTextColor(TColor(0, 0, 0));
}

// Walks the same positions whether or not it paints: y and the running x advance in both cases,
// and only the output depends on the visibility. That is how the block height at the end comes out
// alike when measuring and when drawing.
void TDatenWindow::OberflaechentauwasserZeichnen(TDC& dc, TRBauteil* bauteil, TEinfachBauteil* teil, int zeichnen)
{
    AktBlock.Seitenfunktion = "OberflaechentauwasserZeichnen";
    if (!bauteil || !teil) return;
    const bool sichtbar = zeichnen == 1 && AktBlockGezeigt();
    const int z = sichtbar ? 1 : 0;
    const int x = AktBlock.Rechteck.left + 10;
    const int r = AktBlock.Rechteck.right - 10;
    int y = AktBlock.Rechteck.top + 10;
    const TFont alteSchrift = dc.GetFont();
    TBauteilGlaser& g = *BauteilGlaser;
    // Returns the x at which the next piece starts, so a line is built by feeding px from call to
    // call. y is captured by reference, so later changes of y move the pieces that follow.
    const auto stueck = [&](int px, const std::string& text, const char* index = "") {
        return g.IndexMitReturn(dc, px, y, text.c_str(), index, 1, z);
    };
    const auto symbol = [&](int px, const char* text, const char* index) {
        return g.SymIndexMitReturn(dc, px, y, text, index, 1, z);
    };
    const auto zahl = [](const char* format, double wert) { return Formatiert(format, wert); };

    // Title and explanation.
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::Titel]);
    const std::string titel = Programmtext(IDS_PB_GRENZWERTE);
    // The height of the title font is the line step for the whole block, also for the lines in
    // other fonts.
    const int hT = dc.GetTextExtent(titel.c_str()).cy;
    if (sichtbar) dc.TextOut(x, y, titel.c_str());
    dc.SelectObject(alteSchrift);
    y += 2 * hT;
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::Formel]);
    if (sichtbar) {
        const std::string erklaerung = Programmtext(IDS_PB_GRENZWERTE_ERKLAERUNG);
        // The box is two title lines high, and DrawText clips to it, so a longer explanation does
        // not push the following lines down.
        dc.DrawText(erklaerung.c_str(), -1, TRect(x, y, r, y + 2 * hT), DT_WORDBREAK);
    }
    dc.SelectObject(alteSchrift);
    y += 2 * hT;

    // The surface and corner lines, each with its warning when condensate falls there.
    const std::string ist = " " + Programmtext(IDS_PB_IST_TEMPERATUR) + " ";
    const std::string fuehrt = Programmtext(IDS_PB_FUEHRT_ZU);
    // Writes on the current line and leaves y alone; the caller steps on. The limit is a fraction,
    // so 0.8 prints as 80%.
    const auto grenzzeile = [&](UINT name, const char* index, double temperatur, double grenze) {
        stueck(x, Programmtext(name) + ": ");
        int px = stueck(x + 100, ist);
        px = symbol(px, "Q", index);
        px = stueck(px, " = ");
        // Each figure with its unit in one piece of the running line.
        px = stueck(px, zahl(" %3.1lf", temperatur) + "\xB0" "C ");
        px = stueck(px, fuehrt);
        px = symbol(px, "F", "i");
        px = stueck(px, " = ");
        stueck(px, zahl(" %3.0lf", grenze * 100.0) + "% ");
    };
    // Takes a line of its own only for a positive amount, so y and the block height depend on the
    // result. Written as a negated comparison, the test also drops NaN.
    const auto warnung = [&](double menge) {
        if (!(menge > 0)) return;
        y += hT;
        stueck(x, Programmtext(IDS_PB_ACHTUNG) + " ");
        int px = stueck(x + 100, Programmtext(IDS_BP_TAUWASSERMENGE) + " = ");
        stueck(px, zahl(" %3.1lf", menge) + " kg/m\xB2 ");
    };
    grenzzeile(IDS_PB_OBERFLAECHE, "i, O", teil->ThetaSiOberflaeche, teil->PhiGrenzeOberflaeche);
    warnung(Oberflaechentauwasser(*teil));
    y += hT;
    grenzzeile(IDS_PB_ECKE, "i, E", teil->ThetaSiEcke, teil->PhiGrenzeEcke);
    warnung(teil->OberflaechentauwasserEcke);

    // The corner formula of the component's climate.
    y += 2 * hT;
    int px = stueck(x, Programmtext(IDS_PB_ECKFORMEL) + " ");
    px = symbol(px, "Q", "i, E");
    px = stueck(px, " :");
    px = symbol(px + 50, "Q", "i, E");
    px = stueck(px, " = ");
    px = symbol(px, "Q", "i");
    // Both branches only print a formula; the corner temperature shown above is read from the
    // section. Climate value 0 gives the form with U: for 20 and -5 degrees and U = 0.4 it means
    // 20 - 0.27 * 0.4 * 25 = 17.3.
    if (bauteil->Klima.Eckformel == 0) {
        px = stueck(px, " - 0,27 \xB7 U \xB7 (");
        px = symbol(px, "Q", "i");
        px = stueck(px, " - ");
        px = symbol(px, "Q", "e");
        // The literal is split because C is a hex digit and would otherwise be read as part of the
        // escape.
        stueck(px, ")      [\xB0" "C] ");
    } else {
        px = stueck(px, " - (");
        px = symbol(px, "Q", "i");
        px = stueck(px, " - ");
        px = symbol(px, "Q", "e");
        px = stueck(px, " ) \xB7 ( R ");
        px = stueck(px, " + 3 \xB7 R", "si");
        // The exponent -1 turns the bracket into a divisor. With R = 2, Rsi = 0.25 and 20 and -5
        // degrees the line means 20 - 25 * 0.75 / 2.75, about 13.2.
        px = g.IndexMitReturn(dc, px, y, " )", "-1", 0, z);
        px = stueck(px, " \xB7 3 \xB7 R ", "si");
        stueck(px, "      [\xB0" "C] ");
    }
    // Without warnings the block is 10 + 9 * hT high, and each warning adds one hT: with hT = 16
    // that is 154, or 186 with both.
    AktBlock.Rechteck.bottom = y + 2 * hT;
    AktBlock.Hoehe = AktBlock.InhaltHoehe = AktBlock.Rechteck.bottom - AktBlock.Rechteck.top;
    dc.SelectObject(alteSchrift);
}

void TDatenWindow::TauwasserTabelleZeichnen(TDC& dc, TEinfachBauteil* teil, int zeichnen)
{
    AktBlock.Seitenfunktion = "TauwasserTabelleZeichnen";
    if (!teil) return;
    const TFont alteSchrift = dc.GetFont();
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::Kommentar]);
    AnzahlZeilen = 2;
    AnzahlSpalten = 2;
    SpaltenLayoutSetzen();
    // A fifth of the widths of the other page tables.
    const double u = 0.002 * Druckbreite * 0.1945945945945946;
    // With Druckbreite 1850, u is 0.72, and a layout entry of 100 gives a column 72 wide.
    for (size_t k = 1; k <= 2; ++k) Spaltenbreite[k] = u * Spaltenlayout[0][k]; // entry 0 is no column
    AktBlock.Inhalt.left = AktBlock.Rechteck.left;
    AktBlock.Inhalt.top = AktBlock.Rechteck.top;
    TabelleZeichnen(dc, 2, 2, 0);
    // Clears the cell rectangles only; the row positions in ZeileY are still needed for the rules
    // below.
    for (TRect& z : Zelle) z = TRect();
    if (zeichnen == 1 && AktBlockGezeigt()) {
        const int ausrichtung[2] = {0, 0};
        ZellentextSetzen(0, " " + Programmtext(IDS_BP_TAUWASSERMENGE) + ": ");
        ZellentextSetzen(1, MitTrennzeichen("%4.3lf%s", teil->Diffusion.Tauwassermenge, " kg/m\xB2 "));
        TabellenzeileSchreiben(dc, 0, 2, 1, ausrichtung, 1);
        // Both rows go through the same two cell texts, so the first row has to be written before
        // they are replaced.
        ZellentextSetzen(0, " " + Programmtext(IDS_BP_VERDUNSTUNGSMENGE) + ": ");
        ZellentextSetzen(1, MitTrennzeichen("%4.3lf%s", teil->Diffusion.Verdunstungsmenge, " kg/m\xB2 "));
        TabellenzeileSchreiben(dc, 1, 2, 1, ausrichtung, 1);
        dc.SelectObject(*Stift[0]);
        dc.MoveTo(AktBlock.Rechteck.left, ZeileY[0]);
        dc.LineTo(AktBlock.Rechteck.right, ZeileY[0]);
        // Two rows have three row edges, 0 to 2. Rules are drawn at the first and the last, so no
        // line separates the two amounts.
        dc.MoveTo(AktBlock.Rechteck.left, ZeileY[2]);
        dc.LineTo(AktBlock.Rechteck.right, ZeileY[2]);
        dc.RestorePen();
    }
    dc.SelectObject(alteSchrift);
}
