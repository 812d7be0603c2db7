// The heat and moisture table of a layered section: the head with the climate of the
// moisture proof, the layers with their heat and moisture values, the temperatures and
// pressures at the layer boundaries (on a second row grid half a row against the layers),
// the sums, the U-value, the condensate and evaporation amounts, the minimum-insulation line
// and the DIN 4108-3 verdict, and below them one line for each correction of the U-value.
// Eleven columns; without the moisture part the widths of the moisture columns are 0. The
// notes are part of the block, so that the next block starts below them.

#include "blaetter/TDatenWindow.h"

#include "blaetter/bauphysik/Bauphysik.h"
#include "blaetter/bauphysik/BauphysikIds.h"
#include "blaetter/Einpassen.h"

#include "dewpoint/text/TText.h"
#include "einstellungen/TBtSeitenGroessen.h"
#include "einstellungen/TBtTextGroessen.h"
#include "einstellungen/TZahlenDarstellungGroessen.h"
#include "gdi/Formelsatz.h"
#include "gdi/GdiObjects.h"
#include "gdi/TDC.h"
#include "model/TRBauteil.h"
#include "physics/Saettigungsdruck.h"
#include "records/TEinfachBauteil.h"
#include "toolbelt/QVRSprintf.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace bauphysik;

namespace {

// Eleven columns have twelve borders, so SpalteX is used from 0 to 11.
constexpr int Spalten = 11;
constexpr int Kopfzeilen = 7;
constexpr double Breitenanteil = 0.1945945945945946; // table width unit per printable width (36/185)

// An unset line height counts as 14, which gives rows of 24. The layout takes all its row heights
// from this value.
int Zeilenhoehe(const TText& t) { return (t.Zeilenhoehe > 0 ? t.Zeilenhoehe : 14) + 10; }
// Factor from table width units to device units, 5 if unset.
int Breitenmass(const TText& t) { return t.Spalteneinheit > 0 ? t.Spalteneinheit : 5; }

// Layout, head, rows and notes must agree on this switch, so they all ask here.
bool Feuchte(const TBtSeitenGroessen& s) { return s.FeuchteDaten == 1; }

// The notes below the table: every correction included in the U-value, and the two remarks
// on condensate in the evaporation period (only with the moisture part).
std::vector<std::string> Hinweise(const TRBauteil& b, const TEinfachBauteil& t, int n, bool aussen, bool feuchte)
{
    std::vector<std::string> h;
    // Puts the blank in front that sets the note off from the left edge. The finished text is
    // stored, not formatted again.
    auto note = [&](const std::string& text) { h.push_back(" " + text); };
    if (b.Umkehrdach) note(Formatiert(Programmtext(IDS_BP_UMKEHRDACH_TABELLE4), t.DeltaUUmkehrdach));
    if (t.AbdichtungSchicht > 0) {
        // AbdichtungSchicht counts from 1 at the inside. Listed from outside it is mirrored: layer
        // 2 of 5 becomes 5 - 2 + 1 = 4, the number its row shows. The text takes the number twice.
        const int w = aussen ? n - t.AbdichtungSchicht + 1 : t.AbdichtungSchicht;
        note(Formatiert(Programmtext(aussen ? IDS_BP_ABDICHTUNG_AUSSEN : IDS_BP_ABDICHTUNG_INNEN), w, w));
    }
    if (t.LuftspaltKorrektur) {
        // LuftspaltSchicht counts from 0, unlike the sealing layer. Index 1 of 5 layers is row 2
        // from inside and row 5 - 1 = 4 from outside.
        const int schicht = aussen ? n - t.LuftspaltSchicht : t.LuftspaltSchicht + 1;
        // The level is cast to int because it goes to a format as a variable argument.
        note(Formatiert(Programmtext(IDS_BP_LUFTSPALTE), schicht, static_cast<int>(t.LuftspaltStufe), t.DeltaUg));
    }
    if (t.BefestigungKorrektur) note(Formatiert(Programmtext(IDS_BP_BEFESTIGUNG_2008), t.DeltaUf));
    if (t.Befestigung2003Korrektur) note(Formatiert(Programmtext(IDS_BP_BEFESTIGUNG_2003), t.DeltaUf2003));
    if (t.UmkehrdachKorrektur) note(Formatiert(Programmtext(IDS_BP_UMKEHRDACH_D4), t.DeltaUr));
    if (t.ZusatzKorrektur) {
        // The reason is the user's text, an argument, never a format.
        const std::string grund = Feld(t.ZusatzKorrekturText);
        // The wording carries the direction, so the amount is printed without a sign: -0.05
        // appears as a reduction by 0.05.
        if (t.DeltaUZusatz < 0) note(Formatiert(Programmtext(IDS_BP_KORREKTUR_ERNIEDRIGT), grund.c_str(), -t.DeltaUZusatz));
        else note(Formatiert(Programmtext(IDS_BP_KORREKTUR_ERHOEHT), grund.c_str(), t.DeltaUZusatz));
    }
    // The 2003 value needs more than 0.005 for a note, whereas the 2008 value below gets one as
    // soon as it differs from 0.
    if (t.DeltaUBelueftet > 0.005) note(Formatiert(Programmtext(IDS_BP_BELUEFTET_2003), t.DeltaUBelueftet));
    if (t.DeltaUBelueftet2008 != 0) note(Formatiert(Programmtext(IDS_BP_BELUEFTET_2008), t.DeltaUBelueftet2008));
    if (feuchte && t.TauwasserInVerdunstung) {
        note(Programmtext(b.TauwasserInVerdunstungBeruecksichtigen ? IDS_BP_VERDUNSTUNG_BERUECKSICHTIGT
                                                           : IDS_BP_VERDUNSTUNG_NICHT_BERUECKSICHTIGT));
    }
    return h;
}

// The height of one note line: that of "A" in the footnote font.
int Hinweiszeile(TDC& dc, const TFont& schrift)
{
    // Layout and drawing both measure through this function, so the room reserved for the notes
    // matches the lines drawn later. The caller's font is restored.
    const TFont alt = dc.GetFont();
    dc.SelectObject(schrift);
    const int h = dc.GetTextExtent("A").cy;
    dc.SelectObject(alt);
    return h;
}

// The layers in the order the table lists them.
std::vector<const TSchicht*> Schichtfolge(const TEinfachBauteil& t, bool aussen)
{
    // The pointers refer into the section's own layer list and become invalid if that list is
    // changed while they are in use.
    std::vector<const TSchicht*> s;
    for (const TSchicht& schicht : t.Schichten) s.push_back(&schicht);
    // The layers are stored from inside to outside; reversing the pointers leaves the model's
    // order untouched.
    if (aussen) std::reverse(s.begin(), s.end());
    return s;
}

// Limits for comparison, not values to be stored: an amount below its limit counts as not
// computed, and the two amounts have different limits.
constexpr double NichtBerechnetTauwasser = -1999; // below: not computed [kg/m2]
constexpr double NichtBerechnetVerdunstung = -999;

} // namespace

// The one source for the direction of the table. Transfer rows, layer rows, boundary values and
// layer numbers in the notes follow it together.
bool TDatenWindow::Aussenzuerst() const { return AktBlock.Umgekehrt != 0; }

// Lays out the block, adds the room for the notes and only then decides whether to draw. The grid,
// head and row methods read the coordinates set here and cannot run before the layout.
void TDatenWindow::SchichtenTabelleZeichnen(TDC& dc, TRBauteil* bauteil, TEinfachBauteil* teil, int n, int zeichnen)
{
    AktBlock.Seitenfunktion = "SchichtenTabelleZeichnen";
    // Without data the block keeps its former layout.
    if (!bauteil || !teil) return;
    // Bounded by the request, the layers present and the row arrays. The 6 stands for the rows
    // that are not layers.
    n = std::clamp(std::min(n, teil->AnzahlSchichten()), 0, MaxZeilen - 6);
    SchichtenTabelleLayoutSetzen(n);
    // The notes below the table belong to the block.
    const auto hinweise = Hinweise(*bauteil, *teil, n, Aussenzuerst(), Feuchte(*SeitenGroessen));
    if (!hinweise.empty()) {
        const int h = Hinweiszeile(dc, TextGroessen->Fonts[TBtTextGroessen::Fussnote]);
        // Three notes of height 12 lengthen the block by 36. The layout has just set the bottom to
        // the table's foot, so repeated calls do not add up.
        AktBlock.Inhalt.bottom += h * static_cast<int>(hinweise.size());
        AktBlock.Rechteck.bottom = AktBlock.Inhalt.bottom;
        AktBlock.InhaltHoehe = AktBlock.Hoehe = AktBlock.Inhalt.bottom - AktBlock.Rechteck.top;
    }
    // A measuring pass ends here with complete sizes, notes included; a block that is not shown
    // needs no drawing either.
    if (zeichnen != 1 || !AktBlockGezeigt()) return;
    // The grid comes first because it fills the whole table area and would otherwise paint over
    // the head and the texts.
    SchichtenTabelleRasterZeichnen(dc, n);
    SchichtenTabelleKopfZeichnen(dc, bauteil);
    const TFont alteSchrift = dc.GetFont();
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::Tabelle]);
    // The transfer rows frame the layers. Their row argument is one less than the table row: -1
    // means the row above the first layer, n the row below the last.
    if (!Aussenzuerst()) {
        WaermeuebergangInnenZeichnen(dc, bauteil, -1);
        SchichtenTabelleZeilenZeichnen(dc, n, bauteil, teil);
        WaermeuebergangAussenZeichnen(dc, bauteil, n);
    } else {
        WaermeuebergangAussenZeichnen(dc, bauteil, -1);
        SchichtenTabelleZeilenZeichnen(dc, n, bauteil, teil);
        WaermeuebergangInnenZeichnen(dc, bauteil, n);
    }
    dc.SelectObject(alteSchrift);
}

// Computes every border of the table without a device, from the block's top left corner, the
// printable width and the text sizes. Nothing is drawn, so the result serves measuring and drawing
// alike.
void TDatenWindow::SchichtenTabelleLayoutSetzen(int n)
{
    n = std::clamp(n, 0, MaxZeilen - 6);
    AnzahlKopfZeilen = Kopfzeilen;
    AnzahlSpalten = Spalten;
    // Besides the layers: two transfer rows, the sum, two rows for the U-value and one for the
    // verdicts.
    AnzahlZeilen = n + 6;
    // Has to come first, because the percentages in Spaltenlayout are read right below.
    SpaltenLayoutSetzen();
    const double breite = (Druckbereich.right - Druckbereich.left) * Breitenanteil;
    Spaltenbreite.fill(0.0);
    // Percent of the table width. With a printable width of 1850 the table has 360 units; a column
    // of 10 percent gets 36, which at 5 per unit makes 180.
    for (int i = 1; i <= Spalten; ++i) Spaltenbreite[static_cast<size_t>(i)] = 0.01 * Spaltenlayout[0][static_cast<size_t>(i)] * breite;
    const int lh = Zeilenhoehe(*Text);
    const int mass = Breitenmass(*Text);
    SpalteX.fill(0);
    KopfZeileY.fill(0);
    ZeileY.fill(0);
    ZwischenZeileY.fill(0);

    AktBlock.Inhalt.top = AktBlock.Rechteck.top;
    KopfZeileY[0] = AktBlock.Inhalt.top;
    SpalteX[0] = AktBlock.Rechteck.left;
    // Title row full height, the three climate rows half, the last three full. With a row height
    // of 24 the lines lie at 0, 24, 36, 48, 60, 84, 108 and 132.
    KopfZeileY[1] = KopfZeileY[0] + lh;
    for (size_t k = 2; k <= 4; ++k) KopfZeileY[k] = KopfZeileY[k - 1] + static_cast<int>(0.5 * lh);
    for (size_t k = 5; k <= 7; ++k) KopfZeileY[k] = KopfZeileY[k - 1] + lh;
    const size_t m = static_cast<size_t>(n);
    ZeileY[0] = KopfZeileY[7];
    // The first transfer row is one and a half rows high, as is the one after the layers. The
    // extra halves let the second grid start and end level with this one.
    ZeileY[1] = ZeileY[0] + static_cast<int>(1.5 * lh);
    for (size_t k = 2; k <= m + 1; ++k) ZeileY[k] = ZeileY[k - 1] + lh;
    ZeileY[m + 2] = ZeileY[m + 1] + static_cast<int>(1.5 * lh);
    for (size_t k = m + 3; k <= m + 6; ++k) ZeileY[k] = ZeileY[k - 1] + lh;
    AktBlock.Inhalt.bottom = ZeileY[m + 6];
    AktBlock.Rechteck.bottom = AktBlock.Inhalt.bottom;
    AktBlock.InhaltHoehe = AktBlock.Hoehe = ZeileY[m + 6] - AktBlock.Inhalt.top;
    // Uniform rows from the same start. At height 24 the second boundary row runs from 24 to 48
    // and has its middle at 36, just where the first layer begins, so each value stands level with
    // its boundary.
    ZwischenZeileY[0] = KopfZeileY[7];
    for (size_t k = 1; k <= m + 3; ++k) ZwischenZeileY[k] = ZwischenZeileY[k - 1] + lh;

    // The column borders; the handles of a table with adjustable columns.
    for (size_t i = 1; i <= Spalten; ++i) SpalteX[i] = static_cast<int>(mass * Spaltenbreite[i] + SpalteX[i - 1]);
    SpaltenGriff.fill(TRect());
    // Kinds 1 to 5 have adjustable columns and a slot of their own, kind minus 1. Other kinds keep
    // the empty handles set just before.
    if (AktBlock.Tabellenart >= 1 && AktBlock.Tabellenart <= 5) {
        auto& griffe = Spaltengrenzen[static_cast<size_t>(AktBlock.Tabellenart - 1)];
        griffe.fill(TRect());
        for (size_t i = 1; i <= Spalten; ++i) {
            // A strip of 3 units on either side of the border over the full table height. The
            // second array starts at 0, so border 1 is entry 0 there.
            SpaltenGriff[i] = TRect(SpalteX[i] - 3, AktBlock.Inhalt.top, SpalteX[i] + 3, AktBlock.Inhalt.bottom);
            griffe[i - 1] = SpaltenGriff[i];
        }
    }
    // The right edge follows from the columns, so hidden moisture columns narrow the block.
    AktBlock.Inhalt.right = SpalteX[Spalten];
    AktBlock.InhaltBreite = SpalteX[Spalten] - AktBlock.Inhalt.left;
}

void TDatenWindow::SchichtenTabelleRasterZeichnen(TDC& dc, int n)
{
    // The same bound as in the layout, so that m + 6 stays within the line coordinates.
    const size_t m = static_cast<size_t>(std::clamp(n, 0, MaxZeilen - 6));
    const TPen alterStift = dc.GetPen();
    dc.SelectObject(TPen(TColor(0, 0, 0), 1));
    const int x0 = SpalteX[0], x11 = SpalteX[Spalten];
    const int oben = AktBlock.Inhalt.top, unten = ZeileY[m + 6];
    // Erases the table area before any line is drawn; the order cannot be reversed.
    dc.FillRect(TRect(x0, oben, x11, unten), TBrush(Seitenfarbe));
    auto linie = [&](int xa, int ya, int xb, int yb) {
        dc.MoveTo(xa, ya);
        dc.LineTo(xb, yb);
    };
    linie(x0, oben, x0, unten);
    linie(x0, unten, x11, unten);
    linie(x11, oben, x11, unten);
    // The lines between the layers stop at border 8, because the three columns right of it have
    // their own row grid.
    for (size_t k = 1; k <= m + 1; ++k) linie(x0, ZeileY[k], SpalteX[8], ZeileY[k]);
    linie(x0, ZeileY[m + 2], x11, ZeileY[m + 2]);
    // The column lines end below the sum row. Only border 6 runs on for two rows, where it
    // separates the U-value side from the condensate and evaporation amounts.
    for (size_t c = 1; c <= 10; ++c) linie(SpalteX[c], ZeileY[0], SpalteX[c], ZeileY[c == 6 ? m + 5 : m + 3]);
    // The second grid's lines, offset by half a row against the layer lines they meet at border 8.
    for (size_t k = 1; k <= m + 2; ++k) linie(SpalteX[8], ZwischenZeileY[k], x11, ZwischenZeileY[k]);
    linie(x0, ZeileY[m + 3], x11, ZeileY[m + 3]);
    // Starts at border 6, since the U-value cell on the left spans both rows.
    linie(SpalteX[6], ZeileY[m + 4], x11, ZeileY[m + 4]);
    linie(x0, ZeileY[m + 5], x11, ZeileY[m + 5]);
    dc.SelectObject(alterStift);
}

// Draws the head over the finished grid and records the rectangle of each cell it writes. Font and
// pen are as before when it returns.
void TDatenWindow::SchichtenTabelleKopfZeichnen(TDC& dc, TRBauteil* bauteil)
{
    if (!bauteil) return;
    const bool feuchte = Feuchte(*SeitenGroessen);
    const TKlima& k = bauteil->Klima;
    const TFont alteSchrift = dc.GetFont();
    const TPen alterStift = dc.GetPen();
    dc.SelectObject(TPen(TColor(0, 0, 0), 1));
    const TBrush fuellung(Zellenfarbe);
    const auto& x = SpalteX;
    const auto& h = KopfZeileY;
    // Some cells are written only with the moisture part. Without this reset their rectangles
    // would remain from an earlier drawing. The title row is set anew each time.
    for (int r = 1; r <= Kopfzeilen; ++r)
        for (int c = 0; c < MaxSpalten; ++c) KopfZelle(r, c) = TRect();
    // One head cell from column a to b over head lines ya to yb.
    auto zelle = [&](int r, int a, int b, size_t ya, size_t yb, const std::string& text, unsigned ausrichtung, bool fuellen) {
        TRect& z = KopfZelle(r, a);
        z = TRect(x[static_cast<size_t>(a)], h[ya], x[static_cast<size_t>(b)], h[yb]);
        if (fuellen) dc.FillRect(z, fuellung);
        einpassen::TextEinpassen(dc, text, z, DT_SINGLELINE | DT_VCENTER | ausrichtung, true);
    };

    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::TabellenKopf]);
    zelle(0, 0, 4, 0, 1, Programmtext(IDS_BP_BAUTEIL), DT_CENTER, true);
    zelle(0, 4, 6, 0, 1, Programmtext(IDS_BP_WAERMESCHUTZ), DT_CENTER, true);
    // Without the moisture part the cell is still filled, only its title is empty.
    zelle(0, 6, 11, 0, 1, feuchte ? Programmtext(IDS_BP_TAUWASSERSCHUTZ) : std::string(), DT_CENTER, true);

    // A boundary condition written with its symbols, " Theta_e / Theta_i = ..." or " Phi_e / Phi_i = ...":
    // the Greek letters in the Symbol face, their indices lowered, in the note's font.
    auto zeichenzelle = [&](int r, int a, int b, size_t ya, size_t yb, const char* symbol, const std::string& rest) {
        TRect& z = KopfZelle(r, a);
        z = TRect(x[static_cast<size_t>(a)], h[ya], x[static_cast<size_t>(b)], h[yb]);
        // The run from the top of its letters and Greek letters to the foot of its lowered indices
        // centred in the row, in the note's font or, where the row is too low for that, in the
        // largest smaller size whose run stays between the row's rules.
        const std::string formel = std::string(" ") + symbol + "_e / " + symbol + "_i" + rest;
        const std::vector<formelsatz::TStueck> stuecke = formelsatz::Stuecke(formel);
        const TFont schrift = dc.GetFont();
        // The sign of a logical font height only tells how it is measured, so the size is its
        // absolute value.
        const int groesse = std::abs(schrift.GetLogFont().lfHeight);
        // Tries one unit less each time until the run fits. At the emergency size it is written
        // even if it does not fit, so a row is never left without its text for lack of height.
        for (int hoehe = groesse; hoehe > 0; --hoehe) {
            const formelsatz::Schriften s(schrift, hoehe);
            TEXTMETRIC mt, mi, mg;
            dc.SelectObject(s.Text);
            dc.GetTextMetrics(mt);
            dc.SelectObject(s.Index);
            dc.GetTextMetrics(mi);
            dc.SelectObject(s.Griechisch);
            dc.GetTextMetrics(mg);
            const int oben = std::max(mt.tmAscent, mg.tmAscent);                          // above the baseline
            // Height less ascent is the descent of the index font; together with the lowering it
            // gives the depth of the run below the baseline.
            const int unten = formelsatz::Senkung(mt) - mi.tmAscent + mi.tmHeight;       // below it
            if (oben + unten > z.Height() && hoehe > einpassen::Notschrift) continue;
            // The baseline is what is passed. In a row of 12 with 8 above and 2 below it lies at 1
            // + 8 = 9 from the top.
            formelsatz::Schreiben(dc, stuecke, s, z.left, z.top + (z.Height() - oben - unten) / 2 + oben);
            break;
        }
        dc.SelectObject(schrift);
    };
    if (feuchte) {
        // Must be selected before the cells, because the symbol cells take their starting font and
        // size from the device.
        dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::Fussnote]);
        // The number r is both the head row and the index of its upper line. Humidities are stored
        // as fractions: 0.8 is shown as 80 percent.
        auto periode = [&](int r, UINT name, double dauer, double te, double ti, double pe, double pi) {
            const size_t ya = static_cast<size_t>(r), yb = ya + 1;
            zelle(r, 3, 5, ya, yb, " " + Programmtext(name) + "  = ", DT_LEFT, false);
            zelle(r, 5, 6, ya, yb, QVR_format("%1.0lf%s", dauer, " h "), DT_LEFT, false);
            // The degree sign and the C are separate literals, since C is a hexadecimal digit and
            // would otherwise be read as part of the escape.
            zeichenzelle(r, 6, 8, ya, yb, "Theta", QVR_format("%s%1.0lf%s%1.0lf%s", " = ", te, " \xB0" "C / ", ti, " \xB0" "C "));
            zeichenzelle(r, 8, 11, ya, yb, "Phi", QVR_format("%s%1.0lf%s%1.0lf%s", " = ", 100 * pe, " % / ", 100 * pi, " % "));
        };
        periode(1, IDS_BP_TAUPERIODE, k.DauerTau, k.ThetaAussenTau, k.ThetaInnenTau, k.PhiAussenTau, k.PhiInnenTau);
        periode(2, IDS_BP_VERDUNSTUNGSPERIODE, k.DauerVerdunstung, k.ThetaAussenVerdunstung, k.ThetaInnenVerdunstung,
                k.PhiAussenVerdunstung, k.PhiInnenVerdunstung);
        zelle(3, 0, 3, 3, 4, " " + Feld(k.Name), DT_LEFT, false);
        // The surface temperature is shown only if AussenluftVerdunstung is 0. Otherwise both
        // cells are written empty.
        const bool eingegeben = k.AussenluftVerdunstung == 0;
        zelle(3, 3, 6, 3, 4, eingegeben ? " " + Programmtext(IDS_BP_OBERFLAECHE_AUSSEN) + "  = " : std::string(), DT_LEFT, false);
        zelle(3, 6, 7, 3, 4, eingegeben ? QVR_format("%1.0lf%s", k.ThetaOberflaecheVerdunstung, " \xB0" "C ") : std::string(),
              DT_RIGHT, false);
    }

    // The column numbers, symbols and units.
    TKopftexte nummern{}, einheiten{};
    const char* nr[Spalten] = {"", "1", "2", "3", "4", "5(2:4)", "6", "7(2\xB7" "6)", feuchte ? "8" : "6", "9", "10"};
    const std::string sp = Programmtext(IDS_BP_SP);
    const char* einh[Spalten] = {"-", "-", "[mm]", "[kg/m\xB2]", "[W/(mK)]", "[m\xB2K/W]", "-", "[m]", "[\xB0" "C]", "[Pa]", "[Pa]"};
    for (int c = 0; c < Spalten; ++c) {
        // Column 0 has no number; its place is taken by the label for the column numbers.
        const std::string t = c == 0 ? sp : std::string(nr[c]);
        std::copy_n(t.c_str(), std::min<size_t>(t.size(), 19), nummern[c]);
        std::copy_n(einh[c], std::min<size_t>(std::strlen(einh[c]), 19), einheiten[c]);
    }
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::TabellenKopf]);
    TabellenkopfzeileSchreiben(dc, Spalten, 4, SpalteX.data(), KopfZeileY.data(), fuellung, nummern);
    // The entries l, m and Q are meant for the Symbol face, where they appear as lambda, mu and
    // Theta. In another font they would be plain letters.
    const std::string symbole[Spalten] = {Programmtext(IDS_BP_NR), Programmtext(IDS_BP_SCHICHT), "d", Programmtext(IDS_BP_FL_MASSE), "l", "R / R_T",
                                          "m", "s_d", "Q", "p_s", "p"};
    for (int c = 0; c < Spalten; ++c) {
        const bool symbol = c == 4 || c == 6 || c == 8;
        dc.SelectObject(TextGroessen->Fonts[symbol ? TBtTextGroessen::Symbol : TBtTextGroessen::TabellenKopf]);
        // Symbols with an index cannot be written as plain text. The cell is filled with a blank
        // first and the formula drawn on top, into the rectangle just recorded.
        if (c == 5 || c == 7 || c == 9) {
            // R_T, s_d and p_s with their indices lowered.
            zelle(5, c, c + 1, 5, 6, " ", DT_CENTER, true);
            einpassen::FormelEinpassen(dc, symbole[c], KopfZelle(5, c), DT_SINGLELINE | DT_VCENTER | DT_CENTER);
            continue;
        }
        zelle(5, c, c + 1, 5, 6, symbole[c], DT_CENTER, true);
    }
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::Einheiten]);
    TabellenkopfzeileSchreiben(dc, Spalten, 6, SpalteX.data(), KopfZeileY.data(), fuellung, einheiten);

    auto linie = [&](int xa, int ya, int xb, int yb) {
        dc.MoveTo(xa, ya);
        dc.LineTo(xb, yb);
    };
    for (size_t r = 0; r <= 7; ++r) {
        if (r == 3) continue;
        if (r == 2) {
            if (feuchte) linie(x[3], h[2], x[11], h[2]);
            continue;
        }
        linie(x[0], h[r], x[11], h[r]);
    }
    for (size_t c : {size_t{0}, size_t{4}, size_t{11}}) linie(x[c], h[0], x[c], h[1]);
    if (feuchte) linie(x[6], h[0], x[6], h[1]);
    // Column lines cover only the rows of numbers, symbols and units, as the climate rows join
    // several columns.
    for (size_t c = 0; c <= 11; ++c) linie(x[c], h[4], x[c], h[7]);
    // In edit mode a small triangle points down at each border. It reaches 3 units to either side,
    // as wide as the drag handles below it.
    if (Bearbeiten) {
        const TBrush alterPinsel = dc.GetBrush();
        dc.SelectObject(TBrush(TColor(0, 0, 0)));
        for (size_t c = 0; c <= 11; ++c) {
            const TPoint ecken[3] = {{x[c] - 3, h[0] - 6}, {x[c] + 3, h[0] - 6}, {x[c], h[0]}};
            dc.Polygon(ecken, 3);
        }
        dc.SelectObject(alterPinsel);
    }
    dc.SelectObject(alterStift);
    dc.SelectObject(alteSchrift);
}

namespace {

// One heat transfer row: the surface resistance in column 5.
void Uebergangszeile(TDatenWindow& w, TDC& dc, int zeile, UINT name, double widerstand)
{
    // The row's lower line is ZeileY[zeile + 2], so that index must still exist; a row outside the
    // range is skipped.
    if (zeile < -1 || zeile + 2 > TDatenWindow::MaxZeilen) return;
    const size_t oben = static_cast<size_t>(zeile + 1);
    // Eight texts only: the columns from 8 on belong to the second grid and are filled with the
    // boundary values.
    const std::string texte[8] = {"-", Programmtext(name), "-", "-", "-", QVR_format("%4.3lf", widerstand), "-", "-"};
    for (int c = 0; c < 8; ++c) {
        TRect& z = w.ZelleAn(zeile + 1, c);
        z = TRect(w.SpalteX[static_cast<size_t>(c)], w.ZeileY[oben], w.SpalteX[static_cast<size_t>(c) + 1], w.ZeileY[oben + 1]);
        // The resistance on its column's right edge, as the layers' figures.
        if (c == 5) einpassen::TextEinpassen(dc, texte[c], z, DT_SINGLELINE | DT_VCENTER | DT_RIGHT, true);
        else dc.DrawText(texte[c].c_str(), -1, z, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    }
}

} // namespace

// The row position comes from the caller, which places this row first or last depending on the
// direction of the table.
void TDatenWindow::WaermeuebergangInnenZeichnen(TDC& dc, TRBauteil* bauteil, int zeile)
{
    if (bauteil) Uebergangszeile(*this, dc, zeile, IDS_BP_UEBERGANG_INNEN, bauteil->Rsi);
}

void TDatenWindow::WaermeuebergangAussenZeichnen(TDC& dc, TRBauteil* bauteil, int zeile)
{
    if (bauteil) Uebergangszeile(*this, dc, zeile, IDS_BP_UEBERGANG_AUSSEN, bauteil->Rse);
}

// Writes everything below the head except the transfer rows: layers, boundary values, sums,
// U-value, amounts, verdicts and notes. It relies on the layout for the same n, and on the table
// font being selected by the caller for the first two.
void TDatenWindow::SchichtenTabelleZeilenZeichnen(TDC& dc, int n, TRBauteil* bauteil, TEinfachBauteil* teil)
{
    if (!bauteil || !teil) return;
    n = std::clamp(std::min(n, teil->AnzahlSchichten()), 0, MaxZeilen - 6);
    const size_t m = static_cast<size_t>(n);
    const bool feuchte = Feuchte(*SeitenGroessen);
    const bool aussen = Aussenzuerst();
    // Without number settings 100000 serves as the limit for the number format.
    const double grenze = ZahlenGroessen ? ZahlenGroessen->ExponentLimit : 100000.0;
    const TColor schwarz(0, 0, 0);
    const TColor warnung = TextGroessen->Farben[TBtTextGroessen::Warnung];
    const TBrush fuellung(Zellenfarbe);
    auto regel = [&](double wert, const char* fest) { return NachRegel(wert, grenze, fest); };
    // A body cell from column a to b between the y values; recorded under its row.
    auto zelle = [&](int zeile, int a, int b, int ya, int yb, const std::string& text, unsigned ausrichtung,
                     bool fuellen = false) {
        TRect& z = ZelleAn(zeile, a);
        z = TRect(SpalteX[static_cast<size_t>(a)], ya, SpalteX[static_cast<size_t>(b)], yb);
        if (fuellen) dc.FillRect(z, fuellung);
        // A material name longer than its column (whose width the user sets) is fitted into it.
        einpassen::TextEinpassen(dc, text, z, ausrichtung, true);
    };
    // The running number centred, the name left-aligned, the figures of a column on its right edge.
    auto ausrichtung = [](int c) -> unsigned { return c == 0 ? DT_CENTER : c == 1 ? DT_LEFT : DT_RIGHT; };

    // The layer rows.
    const auto schichten = Schichtfolge(*teil, aussen);
    // Row 0 is the transfer row, so layer i lies between the lines i and i + 1, while the list of
    // layers starts at 0.
    for (size_t i = 1; i <= m; ++i) {
        const TSchicht& s = *schichten[i - 1];
        const double d = s.Dicke;
        const bool ohne = s.LambdaUnbekannt != 0;
        double r = 0;
        // Thickness is in millimetres: 240 mm with 0.8 W/(mK) gives 0.24 / 0.8 = 0.300. A
        // conductivity of practically 0 is replaced by 0.000001, which avoids dividing by zero; an
        // unknown one leaves r at 0.
        if (!ohne) r = s.Lambda > 0.000001 ? d / 1000 / s.Lambda : d / 1000 * 1000000;
        std::string t[8];
        t[0] = std::to_string(i);
        t[1] = " " + Feld(s.Name);
        // Below 10 mm two decimals are shown, so that a foil of 0.2 mm does not lose its
        // precision: 0.20 instead of 0.2.
        t[2] = d < 10 ? QVR_format("%5.2lf", d) : regel(d, "%5.1lf");
        // A negative mass marks a missing value.
        t[3] = s.Flaechenmasse < 0 ? std::string(" -- ") : regel(s.Flaechenmasse, "%4.1lf");
        t[4] = ohne ? std::string(" -- ") : regel(s.Lambda, "%4.3lf");
        t[5] = regel(r, "%4.3lf");
        // System materials show neither mu nor s_d. Air layers are excepted from this and take the
        // normal path.
        if (s.Schluessel.IsSystemBaustoff() && s.Schluessel.Gruppe != GruppeLuftschichten) {
            t[6] = t[7] = " - ";
        } else {
            // Where s_d itself was entered there is no mu to show, but s_d still appears in the
            // next column.
            t[6] = s.SdVorgabe ? std::string(" - ") : regel(s.MuRechenwert, "%1.0lf");
            t[7] = regel(s.SdSchicht, "%3.2lf");
        }
        for (int c = 0; c < 8; ++c)
            zelle(static_cast<int>(i), c, c + 1, ZeileY[i], ZeileY[i + 1], t[c], ausrichtung(c));
    }

    // The boundary values on the second grid.
    auto grenzwerte = [&](size_t k, double theta, double ps, double p) {
        const int ya = ZwischenZeileY[k], yb = ZwischenZeileY[k + 1];
        const int zeile = static_cast<int>(k);
        zelle(zeile, 8, 9, ya, yb, QVR_format("%2.1lf", theta), DT_RIGHT);
        zelle(zeile, 9, 10, ya, yb, QVR_format("%1.0lf", ps), DT_RIGHT);
        zelle(zeile, 10, 11, ya, yb, p == 0 ? std::string(" - ") : QVR_format("%1.0lf", p), DT_RIGHT);
    };
    const TKlima& kl = bauteil->Klima;
    // The air values are those of the condensation period. The vapour pressure is saturation times
    // humidity: 2340 Pa at 0.5 give 1170 Pa.
    const double psi = Saettigungsdruck(kl.ThetaInnenTau), pse = Saettigungsdruck(kl.ThetaAussenTau);
    auto innen = [&](size_t k) { grenzwerte(k, kl.ThetaInnenTau, psi, psi * kl.PhiInnenTau); };
    auto aussenluft = [&](size_t k) { grenzwerte(k, kl.ThetaAussenTau, pse, pse * kl.PhiAussenTau); };
    auto schicht = [&](size_t k, const TSchicht& s) { grenzwerte(k, s.Temperatur[0], s.Saettigungsdampfdruck[0], s.Dampfdruck[0]); };
    // A section of m layers has m + 3 values: both air sides and m + 1 boundaries. Each layer
    // supplies only the values at its inner face, so the outer surface needs an object of its own.
    if (!aussen) {
        innen(0);
        for (size_t i = 1; i <= m; ++i) schicht(i, *schichten[i - 1]);
        schicht(m + 1, teil->Aussenoberflaeche);
        aussenluft(m + 2);
    } else {
        // From outside, the outer surface comes directly after the air, which shifts each layer to
        // i + 1. With 3 layers the inner faces are in rows 2 to 4 and the room air in row 5.
        aussenluft(0);
        if (feuchte) schicht(1, teil->Aussenoberflaeche);
        for (size_t i = 1; i <= m; ++i) schicht(i + 1, *schichten[i - 1]);
        innen(m + 2);
    }

    // The sum row.
    const bool umkehrdach = bauteil->Umkehrdach != 0;
    const double tauwasser = teil->Diffusion.Tauwassermenge;
    const double verdunstung = teil->Diffusion.Verdunstungsmenge;
    const TFont alteSchrift = dc.GetFont();
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::TabellenKopf]);
    {
        // The total resistance is the reciprocal of the U-value without corrections: 0.25 gives
        // 4.000. A value of 0 or less is shown as dashes instead of being divided by.
        const double u0 = teil->UWertOhneKorrektur(umkehrdach);
        const std::string t[8] = {" - ",
                                  " " + Programmtext(IDS_BP_SUMME),
                                  regel(teil->DickeGesamt, "%5.2lf"),
                                  regel(teil->Flaechenmasse, "%5.1lf"),
                                  " - ",
                                  u0 > 0 ? QVR_format("%4.3lf", 1 / u0) : std::string(" -- "),
                                  " - ",
                                  tauwasser < NichtBerechnetTauwasser ? std::string(" - ") : regel(teil->SdGesamt, "%3.2lf")};
        // Two transfer rows and n layers lie above, so the sum is row n + 2.
        for (int c = 0; c < 8; ++c) zelle(n + 2, c, c + 1, ZeileY[m + 2], ZeileY[m + 3], t[c], ausrichtung(c));
    }

    // The U-value over two rows, and the empty cells beside it.
    auto kanten = [&](const TRect& z, bool oben) {
        dc.MoveTo(z.left, z.bottom);
        dc.LineTo(z.left, z.top);
        if (oben) dc.LineTo(z.right, z.top);
    };
    {
        // The index c appears only if corrections are included, as k_Wert is the final value in
        // both cases.
        const char* vor = teil->IstUWertKorrigiert(umkehrdach) ? " U_c  = " : " U  = ";
        zelle(n + 3, 0, 3, ZeileY[m + 3], ZeileY[m + 5], vor + QVR_format("%4.3lf", teil->k_Wert) + " W/m\xB2K ", DT_CENTER, true);
        kanten(ZelleAn(n + 3, 0), true);
        dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::Fussnote]);
        // Without the moisture part nothing is written on the right, so the empty cell takes the
        // full width.
        const int bis = feuchte ? 6 : 11;
        zelle(n + 3, 3, bis, ZeileY[m + 3], ZeileY[m + 4], " ", DT_CENTER, true);
        kanten(ZelleAn(n + 3, 3), true);
        zelle(n + 4, 3, bis, ZeileY[m + 4], ZeileY[m + 5], " ", DT_CENTER, true);
        // No top line here: the two empty cells are to look like one area.
        kanten(ZelleAn(n + 4, 3), false);
    }
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::TabellenKopf]);
    if (feuchte) {
        // The row number is also the index of the upper line. The flag is passed in because the
        // two amounts have different limits.
        auto menge = [&](int zeile, UINT name, double wert, bool berechnet) {
            const size_t z = static_cast<size_t>(zeile);
            zelle(zeile, 6, 9, ZeileY[z], ZeileY[z + 1], "   " + Programmtext(name) + ":  ", DT_LEFT);
            zelle(zeile, 9, 11, ZeileY[z], ZeileY[z + 1],
                  berechnet ? " " + QVR_format("%4.3lf", wert) + " kg/m\xB2 " : Programmtext(IDS_BP_NICHT_BERECHENBAR), DT_LEFT);
        };
        menge(n + 3, IDS_BP_TAUWASSERMENGE, tauwasser, tauwasser >= NichtBerechnetTauwasser);
        menge(n + 4, IDS_BP_VERDUNSTUNGSMENGE, verdunstung, verdunstung >= NichtBerechnetVerdunstung);
    }

    // The minimum insulation of the section.
    {
        std::string text = " ";
        bool geschrieben = true;
        auto zeile = [&](UINT name, double rmin) {
            return " " + Programmtext(name) + ": " + Programmtext(IDS_BP_MIN) + " R / " + Programmtext(IDS_BP_VORH) + " R = " + QVR_format("%4.3lf", rmin) +
                   " / " + QVR_format("%4.3lf", teil->Waermedurchlasswiderstand) + " m\xB2K/W    ";
        };
        // A checked Gefach has precedence and is compared with the fixed 1.75; only otherwise is
        // the section's own RMin used, and only if both switches are set. If neither applies, the
        // cell is written blank.
        if (teil->GefachGeprueft) text = zeile(IDS_BP_GEFACHBEREICH, 1.75);
        else if (bauteil->RminJeBereich && bauteil->MindestwaermeschutzPruefen) text = zeile(IDS_BP_MINDESTWAERMESCHUTZ, bauteil->RMin);
        else geschrieben = false;
        // The colour depends on a line having been written, and it is set back right after the
        // cell, so that later texts stay black.
        if (geschrieben && teil->RMinErfuellt == 0) dc.SetTextColor(warnung);
        zelle(n + 5, 0, 5, ZeileY[m + 5], ZeileY[m + 6], text, DT_LEFT);
        dc.SetTextColor(schwarz);
    }
    // The verdict of the moisture proof.
    if (feuchte) {
        std::string text;
        // Without a computed amount, Nachweisart 1 counts as fulfilled and any other kind as not
        // checked. FeuchteschutzErfuellt is not consulted in this case.
        if (tauwasser < NichtBerechnetTauwasser) {
            text = std::string(18, ' ') + Programmtext(kl.Nachweisart == 1 ? IDS_BP_DIN4108_3_ERFUELLT : IDS_BP_DIN4108_3_NICHT_GEPRUEFT);
        } else if (teil->FeuchteschutzErfuellt) {
            text = std::string(30, ' ') + Programmtext(IDS_BP_DIN4108_3_ERFUELLT);
        } else {
            text = std::string(18, ' ') + Programmtext(IDS_BP_DIN4108_3_NICHT_ERFUELLT);
            // Only the failed proof is shown in the warning colour; the reset below applies to
            // each of the outcomes.
            dc.SetTextColor(warnung);
        }
        zelle(n + 5, 4, 11, ZeileY[m + 5], ZeileY[m + 6], text, DT_LEFT);
        dc.SetTextColor(schwarz);
    }

    // The notes, one line each below the table.
    const TFont& fussnote = TextGroessen->Fonts[TBtTextGroessen::Fussnote];
    const int hoehe = Hinweiszeile(dc, fussnote);
    dc.SelectObject(fussnote);
    int k = 0;
    // Called with the same section, direction and switch as when the block was measured, and with
    // n bounded alike. The number of lines therefore matches the room added there.
    for (const std::string& h : Hinweise(*bauteil, *teil, n, aussen, feuchte)) {
        // Built in the window's title buffer, as every note text of the sheets.
        const size_t laenge = std::min(h.size(), Titeltext.size() - 1);
        // A note longer than the buffer is cut, with one place kept for the terminator. The buffer
        // is shared, so each note must be drawn before the next one overwrites it.
        std::copy_n(h.begin(), laenge, Titeltext.begin());
        Titeltext[laenge] = '\0';
        // Starts at the foot of the table. The bottom of the block would be wrong here, as it
        // already includes the notes.
        dc.TextOut(AktBlock.Rechteck.left, ZeileY[m + 6] + k * hoehe, Titeltext.data());
        ++k;
    }
    // Returns to the font that was active before the sum row, undoing all changes made since then.
    dc.SelectObject(alteSchrift);
}
