/*
 * Draws the Glaser sheet of one region of a building component: vapour and saturation pressure
 * plotted over the s_d value, winter on the left and summer on the right, with headings, result
 * quantities, legend and an optional formula block. PaintGlaser runs the whole sheet; the helpers
 * below it draw single parts and take their scale from members rather than parameters. So the
 * order is fixed: GrafikRect sets the diagram size, the pressure scale and Skalierung follow,
 * xEinteilung fills the tick positions, and only then can axis texts, layer numbers, curves and
 * marks be placed. These members keep their values between paints, so each paint refills or
 * empties its lists.
 */
#include "dewpoint/glaser/TBauteilGlaser.h"

#include "dewpoint/glaser/DiagrammTexte.h"

#include "einstellungen/TBtGrafikGroessen.h"
#include "einstellungen/TBtTextGroessen.h"
#include "einstellungen/TUnterlegungsGroessen.h"
#include "model/TRBauteil.h"
#include "physics/Saettigungsdruck.h"
#include "records/TEinfachBauteil.h"

#include "core/Zahltext.h"
#include "toolbelt/QVRSprintf.h"
#include "gdi/Formelsatz.h"
#include "toolbelt/ToolbeltGdi.h"

#include "owl/SystemMetrics.h"
#include "win/StringTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// A whole figure of an axis in the print layout's number form ("2.500"), without the C
// library's conversion.
std::string Achsenzahl(double wert)
{
    return zahltext::Lesetext(wert, 0, GetSPRINTFDecimalCharacter(), GetSPRINTFThousandsCharacter());
}

// A text of the program's table, read into a buffer of the size the sheet gives it.
std::string BlattText(UINT id, int groesse)
{
    // The size includes the terminating zero, so 30 leaves 29 characters and a longer text is cut.
    // The buffer starts zeroed and therefore reads as an empty text if nothing is loaded.
    std::vector<char> puffer(static_cast<size_t>(groesse));
    LoadString(nullptr, id, puffer.data(), groesse);
    return puffer.data();
}

// The angle is in tenths of a degree, so 900 gives text running upwards. Clearing the structure
// first leaves the remaining fields at their defaults and also supplies the terminator that
// strncpy does not write for a name of full length.
LOGFONT ArialLogFont(int hoehe, int winkel)
{
    LOGFONT f;
    std::memset(&f, 0, sizeof f);
    f.lfHeight = hoehe;
    f.lfEscapement = winkel;
    f.lfOrientation = winkel;
    f.lfPitchAndFamily = 0x20;
    std::strncpy(f.lfFaceName, "Arial", LF_FACESIZE - 1);
    return f;
}

// The standard library's strongly ventilated air layer ends the layers the proof counts.
bool StarkBelueftet(const TSchicht& s)
{
    return s.Schluessel.Datenbank == DatenbankDIN && s.Schluessel.Gruppe == GruppeLuftschichten &&
           s.Schluessel.Nummer == 3;
}

// Cuts towards zero instead of rounding: 12.9 becomes 12 and -0.5 becomes 0. The value must fit an
// int.
int BlattGanz(double wert) { return static_cast<int>(wert); }

} // namespace

// The two fonts are built from the LOGFONT members, and C++ initialises members in the order of
// their declaration, so the LOGFONTs must be declared before the fonts. xAxis and Ueberschrift
// take their fonts from the TextGroessen kept here, whereas PaintGlaser uses the set passed to it.
TBauteilGlaser::TBauteilGlaser(TBtGrafikGroessen* grafikGroessen, TBtTextGroessen* textGroessen,
                               TUnterlegungsGroessen* unterlegungsGroessen)
    : GrafikGroessen(grafikGroessen), TextGroessen(textGroessen), UnterlegungsGroessen(unterlegungsGroessen),
      SenkrechtLogFont(ArialLogFont(10, 900)), BeschriftungLogFont(ArialLogFont(12, 0)),
      SenkrechtFont(SenkrechtLogFont), BeschriftungFont(BeschriftungLogFont)
{
}

TBauteilGlaser::~TBauteilGlaser() = default;

// n layers have n + 1 boundaries. Boundary k is the inner face of layer k, whose record carries
// the values there; from n on it is the outer surface, even when the counted layers end early.
// Bereich must be set for that case.
const TSchicht& TBauteilGlaser::Grenze(int k) const
{
    return k < AnzahlSchichten ? *Schichten[static_cast<size_t>(k)] : Bereich->Aussenoberflaeche;
}

int TBauteilGlaser::Zusatz() const { return Bereich ? Bereich->Taupunkt.ZuerstTrocken : 0; }

// Paints the sheet into rect and leaves the scale, point lists and positions in the members.
// umgekehrt only reverses the printed layer numbers, not the drawing; formeln reserves and fills
// the case line and formula block at the bottom. A null project name prints as empty.
void TBauteilGlaser::PaintGlaser(TDC& dc, TRect& rect, TRBauteil* bauteil, int bereichNummer, const char* projektName,
                                 TBtGrafikGroessen* gg, TBtTextGroessen* tg, TUnterlegungsGroessen* ug, int umgekehrt,
                                 int formeln)
{
    // 1, 2: pens, the heading font and the section.
    const TPen p2(TColor::Black, 2), p1(TColor::Black, 1);
    // The search takes the number by its address, so the width of this variable is part of the
    // call. Regions count from 0 here, while the heading prints the number plus one.
    int16_t nummer = static_cast<int16_t>(bereichNummer);
    Bereich = bauteil ? bauteil->Bereiche.FirstThat(EBListCondFunc1, &nummer) : nullptr;
    // Without a region nothing is drawn, and apart from Bereich the members still hold the values
    // of the previous paint.
    if (!Bereich) return;
    // Stays selected through the heading row, because the indent and the line height h are
    // measured with it.
    dc.SelectObject(tg->Fonts[TBtTextGroessen::TabellenKopf]);
    const TEinfachBauteil& eb = *Bereich;
    const int fall = eb.Taupunkt.Fall;

    // 3: room for the formula block.
    FormelHoehe = 0;
    // Only cases 3 to 5 have formulas, and case 4 needs the taller block. Cases 0, 1, 2, 6 and 7
    // get no block, just the case line of 30 units that is reckoned separately in Ab.
    if (formeln)
        FormelHoehe = fall == 4 ? 300 : (fall == 0 || fall == 1 || fall == 2 || fall == 6 || fall == 7) ? 0 : 200;

    // 4: the counted layers and the extra points of the evaporation curve.
    Schichten.clear();
    for (unsigned j = 0; j < eb.Schichten.GetItemsInContainer(); ++j) {
        const TSchicht& s = eb.Schichten[j];
        // The layer that ends the count is itself left out. A sealing layer index of 0 means there
        // is none, so the innermost layer can't end the count this way.
        if (StarkBelueftet(s) || (eb.AbdichtungSchicht > 0 && static_cast<int>(j) == eb.AbdichtungSchicht)) break;
        // The list points into the region's own layers, so it is valid only as long as those are
        // not changed.
        Schichten.push_back(&s);
    }
    AnzahlSchichten = static_cast<int>(Schichten.size());
    const int n = AnzahlSchichten;
    // Counts the layers whose condensation plane lies strictly outside their inner face. A plane
    // exactly on that face needs no extra point, since the boundary is in the curve already.
    Extrapunkte = 0;
    for (const TSchicht* s : Schichten)
        if (s->Tauebene[0] == 1 && s->SdTauebene < s->SdAussen) ++Extrapunkte;

    // 5: the formula figures and the total s_d.
    FormelWerteFuellen();
    GesamtSd = eb.SdGesamt;

    // 6: the point lists of the boundaries 0..n.
    std::vector<double> sd(static_cast<size_t>(n)), pT(n + 1), psT(n + 1), psV(n + 1);
    for (int k = 0; k < n; ++k) sd[k] = Schichten[k]->SdSchicht;
    // Index 0 of the record's arrays is the condensation period, drawn in the left diagram, and
    // index 1 the evaporation period, drawn in the right one.
    for (int k = 0; k <= n; ++k) {
        pT[k] = Grenze(k).Dampfdruck[0];
        psT[k] = Grenze(k).Saettigungsdampfdruck[0];
        psV[k] = Grenze(k).Saettigungsdampfdruck[1];
    }
    // The points run from inside to outside as pairs of pressure and remaining s_d to the outside,
    // so the second value falls to 0 at the outer surface.
    Verdunstungskurve.clear();
    for (int j = 0; j < n; ++j) {
        const TSchicht& s = *Schichten[j];
        Verdunstungskurve.emplace_back(s.Dampfdruck[1], s.SdAussen);
        if (s.Tauebene[0] != 1 || !(s.SdTauebene < s.SdAussen)) continue;
        // A zone: the curve touches the saturation pressure at the zone's middle.
        const double mitte = s.SdTauebene; // [m]
        // Looks outwards for the layer that holds the plane, adding the boundaries passed on the
        // way. With remaining s_d values of 10, 6, 2 and 0 m and a plane at 4 m, boundary 1 is
        // added, then the plane, then boundary 2, which gives 10, 6, 4, 2, 0.
        int m = j + 1;
        for (; m <= n; ++m) {
            const TSchicht& b = Grenze(m);
            if (b.SdAussen > mitte) {
                Verdunstungskurve.emplace_back(b.Dampfdruck[1], b.SdAussen);
                continue;
            }
            const TSchicht& v = Grenze(m - 1);
            const double spanne = v.SdAussen - b.SdAussen; // [m]
            // Temperature and s_d both change linearly through a uniform layer, so the share of
            // s_d is also the share of the temperature drop. From 6 m to 2 m with the plane at 4 m
            // the share is 0.5, and 10 °C and 6 °C give 8 °C.
            const double anteil = spanne > 0 ? (v.SdAussen - mitte) / spanne : 0;
            const double theta = v.Temperatur[1] + (b.Temperatur[1] - v.Temperatur[1]) * anteil; // [°C]
            Verdunstungskurve.emplace_back(Saettigungsdruck(theta), mitte);
            Verdunstungskurve.emplace_back(b.Dampfdruck[1], b.SdAussen);
            break;
        }
        // Boundary m is in the list already. The loop's own increment moves on to layer m + 1, so
        // the point is not added twice.
        j = m;
    }
    Verdunstungskurve.emplace_back(eb.Aussenoberflaeche.Dampfdruck[1], 0.0);

    // 7.
    dc.SetBkMode(TRANSPARENT);
    dc.SelectObject(p2);
    dc.SelectObject(p1);

    // 8: rows.
    const int L = rect.left, T = rect.top, Rr = rect.right, B = rect.bottom;
    const int Xm = BlattGanz(L + 0.5 * (Rr - L));
    // The heading's height follows the screen, not rect: a screen 1080 high gives 864 and then 43
    // units.
    const int Yk = BlattGanz(T + 0.05 * BlattGanz(0.8 * GetSystemMetrics(SM_CYSCREEN)));
    // The lower edge of the result row. With T = 0, B = 1000 and case 4 with formulas it is 670:
    // the case line takes 670 to 700 and the formula boxes 700 to 1000.
    const int Ab = formeln ? B - FormelHoehe - 30 : B - FormelHoehe;
    // The result row is 12 percent of the full height, less the 30 units of the case line when
    // formulas are shown. In the example above it runs from 580 to 670.
    const int Yr = BlattGanz((B - FormelHoehe) - 0.12 * (B - T));

    // 9: the heading row.
    const TBrush unterlegung(ug->Farben[2]);
    const unsigned zeile = DT_SINGLELINE | DT_VCENTER | DT_LEFT;
    // A negative component number marks a component from the database, which has no project to
    // name.
    std::string links;
    // A blank before each heading, as the space to the row's left rule.
    if (bauteil->Nummer < 0) links = " " + BlattText(IDS_BAUTEIL_AUS_DATENBANK, 30);
    else links = " " + BlattText(IDS_DIAGRAMM_PROJEKT, 30) + ": " + (projektName ? projektName : "");
    // The blank and what it lacks of a third of the font's height and half the rule keep the
    // headings off the rules.
    TEXTMETRIC tm{};
    dc.GetTextMetrics(tm);
    // With a font height of 16, internal leading of 2 and a blank 4 wide, (14 + 2) / 3 + 1 = 6 and
    // the indent is 2. A blank wider than the target gives 0, not a negative indent.
    const int einzug = std::max(0, (tm.tmHeight - tm.tmInternalLeading + 2) / 3 + 1 - static_cast<int>(dc.GetTextExtent(" ").cx));
    dc.FillRect(TRect(L, T, Xm, Yk), unterlegung);
    dc.DrawText(links.c_str(), -1, TRect(L + einzug, T, Xm, Yk), zeile);
    char nummerText[16];
    std::snprintf(nummerText, sizeof nummerText, "%i", bereichNummer + 1);
    const std::string rechts = " " + BlattText(IDS_DIAGRAMM_BAUTEIL, 30) + ": " + bauteil->Name + ",      " +
                               BlattText(IDS_GLASER_BEREICH, 30) + ": " + nummerText;
    dc.FillRect(TRect(Xm, T, Rr, Yk), unterlegung);
    dc.DrawText(rechts.c_str(), -1, TRect(Xm + einzug, T, Rr, Yk), zeile);

    // 10: the result row.
    const int h = dc.GetTextExtent(rechts.c_str(), 1).cy;
    const bool inVerdunstung = eb.TauwasserInVerdunstung != 0;
    // With condensate in the evaporation period the quantities move up to the second text line,
    // which frees the two lines below for the remarks at Yr + 2h and Yr + 3h. Otherwise the single
    // line is centred in the row.
    const int yText = inVerdunstung ? Yr + h : Yr + (Ab - Yr) / 2 - h / 2;
    // Sets one quantity piece by piece, each piece starting at the x the previous call returned,
    // so that the index can stand between the symbol and its value.
    const auto menge = [&](int x, UINT text, const char* index, double wert) {
        const std::string name = " " + BlattText(text, 30) + " m";
        x = IndexMitReturn(dc, x, yText, name.c_str(), index, 1, 1);
        x = IndexMitReturn(dc, x, yText, " = ", "", 1, 1);
        char zahl[64];
        QVR_snprintf(zahl, sizeof zahl, "%s%5.3lf%s", " ", wert, " ");
        x = IndexMitReturn(dc, x, yText, zahl, "", 1, 1);
        IndexMitReturn(dc, x, yText, " kg/m\xB2", "", 1, 1);
    };
    dc.FillRect(TRect(L, Yr, Xm, Ab), unterlegung);
    menge(L + 10, IDS_GLASER_TAUWASSERMENGE, "W,T", eb.Diffusion.Tauwassermenge);
    dc.FillRect(TRect(Xm, Yr, Rr, Ab), unterlegung);
    menge(Xm + 10, IDS_GLASER_VERDUNSTUNGSMENGE, "W,V", eb.Diffusion.Verdunstungsmenge);
    if (inVerdunstung) {
        const bool beruecksichtigt = bauteil->TauwasserInVerdunstungBeruecksichtigen != 0;
        const std::string z1 =
            " " +
            BlattText(beruecksichtigt ? IDS_TAUWASSER_BERUECKSICHTIGT : IDS_TAUWASSER_NICHT_BERUECKSICHTIGT, 100) +
            " ! ";
        const std::string z2 = " " + BlattText(beruecksichtigt ? IDS_WIDERSPRUCH_DIN : IDS_NACH_DIN, 100);
        dc.TextOut(Xm + 10, Yr + 2 * h, z1.c_str());
        dc.TextOut(Xm + 10, Yr + 3 * h, z2.c_str());
    }

    // 11: the frame and the diagrams.
    dc.SelectObject(p2);
    const auto linie = [&](int x0, int y0, int x1, int y1) {
        dc.MoveTo(x0, y0);
        dc.LineTo(x1, y1);
    };
    linie(L, T, Rr, T);
    linie(L, Yk, Rr, Yk);
    linie(Xm, T, Xm, Yk);
    linie(L, Yr, Rr, Yr);
    linie(L, Ab, Rr, Ab);
    linie(Xm, Yr, Xm, Ab);
    linie(L, T, L, Ab);
    linie(Rr, T, Rr, Ab);
    dc.SelectObject(p1);
    // The diagrams are laid out over the whole sheet down to Ab, heading and result row included.
    // The shares in GrafikRect leave room for both.
    TRect flaeche(L, T, Rr, Ab);
    TSize leer;
    GrafikRect(dc, flaeche, Diagramm1, Diagramm2, leer);

    // 12: the pressure scale.
    double pmax = 0; // [Pa]
    // Only the saturation pressures are searched; the vapour pressure curves are expected to stay
    // at or below them.
    for (int k = 0; k <= n; ++k) pmax = std::max({pmax, psT[k], psV[k]});
    // At least 2500 Pa, so that sheets with low pressures share one scale.
    const int P = pmax >= 2500 ? BlattGanz(pmax) : 2500;
    // One percent of the diagram, cut to a whole number, is the unit for ticks and gaps. It
    // becomes 0 for a diagram smaller than 100 units.
    EinheitX = BlattGanz(0.01 * DiagrammBreite);
    EinheitY = BlattGanz(0.01 * DiagrammHoehe);
    const int ux = EinheitX, uy = EinheitY;
    int S = 500;
    DruckTeilung = 100;
    if (P >= 50000) S = 5000, DruckTeilung = 1000;
    else if (P >= 10000) S = 2500, DruckTeilung = 500;
    // The axis ends one full step above the last step reached, so the highest curve stays below
    // the top edge. 2500 Pa gives 5 steps, a top of 3000 and 30 ticks of 100; 12000 Pa gives 4
    // steps of 2500, a top of 12500 and 25 ticks of 500. The step S must remain five times
    // DruckTeilung, because AchsenBeschriftung finds the figures at every fifth tick.
    DruckStufen = P / S;
    DruckStufenRest = P % S;
    DruckOben = (DruckStufen + 1) * S;
    DruckStriche = DruckOben / DruckTeilung;
    DruckStricheRest = DruckOben % DruckTeilung;
    const int k = DruckStriche;

    // Without a positive s_d the sheet keeps its frame, headings and empty diagrams.
    Skalierung(GesamtSd);
    const bool mitSkala = AnzahlTeilstriche > 0;
    DruckY.assign(static_cast<size_t>(k) + 1, 0);
    // Tick i counts from the bottom axis and tick k is the top edge. Entry 0 is not a position and
    // stays 0.
    for (int i = 1; i <= k; ++i) DruckY[i] = Diagramm1.bottom - i * (Diagramm1.bottom - Diagramm1.top) / k;
    if (mitSkala)
        for (const TRect* d : {&Diagramm1, &Diagramm2})
            for (int i = 1; i <= k; ++i) {
                const int a = i % 5 == 0 ? 4 * ux : 2 * ux;
                linie(d->left - a, DruckY[i], d->left, DruckY[i]);
            }

    // 13: the s_d scale, the axis texts and the headings.
    MassstabX = mitSkala ? DiagrammBreite / GesamtSd : 0;
    // xEinteilung must run first, since AchsenBeschriftung places its figures at the tick
    // positions it stores. Without a scale the lists are emptied, so that no ticks of an earlier
    // paint remain.
    if (mitSkala) {
        int links1 = Diagramm1.left, links2 = Diagramm2.left;
        xEinteilung(dc, AnzahlTeilstriche, Teilung, MassstabX, Diagramm1, Diagramm2, links1, links2, Teilstriche1,
                    Teilstriche2);
        AchsenBeschriftung(dc, Diagramm1, AnzahlTeilstriche, Teilung, TextGroesse);
    } else {
        Teilstriche1.clear();
        Teilstriche2.clear();
    }
    yAxis(dc, Diagramm1, TextRechteck, TextGroesse);
    xAxis(dc, Diagramm1, Diagramm2, TextGroesse);
    Ueberschrift(dc, Diagramm1, Diagramm2);

    // Pressure 0 falls on the bottom edge and DruckOben on the top. With DruckOben 3000, a height
    // of 300 and the top at 100, 1500 Pa lies at 250.
    const auto yDruck = [&](double p) {
        return BlattGanz((DruckOben - p) * DiagrammHoehe / DruckOben + Diagramm1.top);
    };
    // Each inner boundary is cut to a whole unit and the next one starts from it, so small losses
    // add up. The last boundary is therefore set to the right edge instead of being computed.
    const auto grenzenSetzen = [&](std::vector<int>& g, const TRect& d) {
        g.assign(static_cast<size_t>(n) + 1, 0);
        g[0] = d.left;
        for (int j = 1; j < n; ++j) g[j] = BlattGanz(g[j - 1] + MassstabX * sd[j - 1]);
        if (n > 0) g[n] = d.right;
    };
    if (mitSkala && n > 0) {
        // 14, 15: the first diagram's layers and curves.
        dc.SelectObject(p1);
        linie(Diagramm1.left, Diagramm1.top, Diagramm1.left, Diagramm1.bottom);
        dc.RestoreFont();
        dc.SelectObject(BeschriftungFont);
        grenzenSetzen(Grenzen1, Diagramm1);
        for (int j = 1; j < n; ++j) linie(Grenzen1[j], Diagramm1.top, Grenzen1[j], Diagramm1.bottom);
        Schichtnummern(dc, Grenzen1, Diagramm1, umgekehrt);
        const auto kurve = [&](const TPen& stift, const std::vector<int>& g, const std::vector<double>& p) {
            dc.SelectObject(stift);
            dc.MoveTo(g[0], yDruck(p[0]));
            for (int j = 1; j <= n; ++j) DrawLineToXY(dc, g[j], yDruck(p[j]), 10);
        };
        kurve(gg->DampfPen, Grenzen1, pT);
        kurve(gg->SaettigungPen, Grenzen1, psT);

        // 16: the second diagram.
        dc.SelectObject(p1);
        grenzenSetzen(Grenzen2, Diagramm2);
        for (int j = 1; j < n; ++j) linie(Grenzen2[j], Diagramm2.top, Grenzen2[j], Diagramm2.bottom);
        Schichtnummern(dc, Grenzen2, Diagramm2, umgekehrt);
        dc.RestoreFont();
        dc.RestorePen();
        dc.SelectObject(gg->DampfPen);
        // The x positions count from the inner face, so the remaining s_d is subtracted from the
        // first point's: with 10 m at the start, a point at 4 m and 30 units per metre it lies 180
        // units from the left edge. The zone points are not layer boundaries, which is why this
        // curve does not use Grenzen2.
        const double s0 = Verdunstungskurve.front().second; // [m]
        for (size_t i = 0; i < Verdunstungskurve.size(); ++i) {
            const auto [p, s] = Verdunstungskurve[i];
            const int x = BlattGanz(Diagramm2.left + (s0 - s) * MassstabX);
            if (i == 0) dc.MoveTo(x, yDruck(p));
            else DrawLineToXY(dc, x, yDruck(p), 10);
        }
        kurve(gg->SaettigungPen, Grenzen2, psV);
    } else {
        Grenzen1.clear();
        Grenzen2.clear();
    }

    // 17: the legend.
    dc.SelectObject(p1);
    TRect leer2;
    Legende(dc, leer2, Diagramm1, leer, gg);
    dc.RestorePen();
    dc.SelectObject(p1);

    // 18: the condensation marks.
    if (mitSkala)
        for (const TSchicht* s : Schichten)
            if (s->Tauebene[0] == 1)
                TaupunkteMarkieren(dc, BlattGanz(Diagramm1.left + (GesamtSd - s->SdTauebene) * MassstabX),
                                   Diagramm1.top + 2 * uy, 30, 7);
    dc.RestorePen();
    dc.RestoreFont();

    // 19: the case line and the formula block.
    if (formeln) {
        dc.Rectangle(L, Ab, Rr, Ab + 30);
        dc.SelectObject(tg->Fonts[TBtTextGroessen::Titel]);
        std::string text = " ";
        // Whole: the longest case text has 100 characters.
        if (fall >= 1 && fall <= 7)
            text += " " + LoadStringText(IDS_GLASERFALL_ERSTER + static_cast<UINT>(fall - 1)) + " ";
        // Centred in its band, so that its descenders stay off the box below.
        dc.DrawText(text.c_str(), -1, TRect(L, Ab, Rr, Ab + 30), DT_SINGLELINE | DT_LEFT | DT_VCENTER);
        // The same cases for which FormelHoehe reserved room above. The two boxes stand under the
        // halves of the result row.
        if (fall >= 3 && fall <= 5) {
            FormelTexteFuellen(*bauteil);
            dc.Rectangle(L, Ab + 30, Xm, Ab + 30 + FormelHoehe);
            FormelDiffusion(dc, TRect(L, Ab + 30, Xm, Ab + 30 + FormelHoehe), 1, fall);
            dc.Rectangle(Xm, Ab + 30, Rr, Ab + 30 + FormelHoehe);
            FormelDiffusion(dc, TRect(Xm, Ab + 30, Rr, Ab + 30 + FormelHoehe), 2, fall);
        }
        dc.RestoreFont();
    }

    // 20.
    dc.RestorePen();
}

// Writes the layer numbers above a diagram, near the middle of each layer. Needs MassstabX and the
// boundaries of that diagram.
void TBauteilGlaser::Schichtnummern(TDC& dc, const std::vector<int>& grenzen, const TRect& diagramm, int umgekehrt)
{
    const int n = AnzahlSchichten;
    const int hoehe = dc.GetTextExtent("0").cy;
    double vorige = 0; // centre of the previous number [logical units]
    int breite = 0;    // width of the previous number [logical units]
    for (int k = 1; k <= n; ++k) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", umgekehrt ? n - k + 1 : k);
        double c = grenzen[k - 1] + 0.5 * MassstabX * Schichten[k - 1]->SdSchicht;
        // With the previous number at 100 and 8 wide, a layer centre at 103 is moved to 108. The
        // last number is exempt and stays at its own layer's centre.
        if (k < n) {
            // Crowded numbers move right, each at least one number width after the previous.
            if (vorige + breite > c) c = vorige + breite;
            breite = dc.GetTextExtent(text, std::min<int>(k > 9 ? 2 : 1, static_cast<int>(std::strlen(text)))).cx;
            vorige = c;
        }
        dc.TextOut(BlattGanz(c), diagramm.top - hoehe - EinheitY, text);
    }
}

void TBauteilGlaser::GrafikRect(TDC& dc, TRect& bereich, TRect& diagramm1, TRect& diagramm2, TSize&)
{
    // An area of 1000 by 800 at the origin gives diagrams from 150 to 450 and from 600 to 900,
    // both from 160 to 560. The margins hold the axis figures and labels.
    const double wa = bereich.Width(), ha = bereich.Height();
    diagramm1.left = BlattGanz(bereich.left + 0.15 * wa);
    diagramm1.top = BlattGanz(bereich.top + 0.2 * ha);
    diagramm1.right = BlattGanz(diagramm1.left + 0.3 * wa);
    diagramm1.bottom = BlattGanz(diagramm1.top + 0.5 * ha);
    diagramm2.left = BlattGanz(diagramm1.right + 0.15 * wa);
    diagramm2.right = BlattGanz(diagramm2.left + 0.3 * wa);
    diagramm2.top = diagramm1.top;
    diagramm2.bottom = diagramm1.bottom;
    dc.Rectangle(diagramm1);
    dc.Rectangle(diagramm2);
    // Taken from the first diagram for both: each right edge is the whole left edge plus the same
    // share, so the widths agree and one MassstabX serves the two.
    DiagrammBreite = diagramm1.Width();
    DiagrammHoehe = diagramm1.Height();
}

// Chooses a tick spacing of 1, 2, 3 or 4 times a power of ten that gives 10 to 25 ticks. No ticks
// at all is the sign for PaintGlaser that there is no scale.
void TBauteilGlaser::Skalierung(double s)
{
    AnzahlTeilstriche = 0;
    Teilung = 0;
    // The scale loops below need a positive finite thickness.
    if (!(s > 0) || !std::isfinite(s)) return;
    // Brings the thickness into the range 10 to 100 and keeps the power of ten in e. 3.2 m becomes
    // 32 with e = 1, spacing 2, so 16 ticks of 0.2 m; 180 m becomes 18 with e = 1, spacing 1, so
    // 18 ticks of 10 m.
    double m = s;
    int e = 0;
    const bool gross = s > 10;
    if (gross)
        while (m >= 100) m *= 0.1, ++e;
    else
        while (m <= 10) m *= 10, ++e;
    int j = 0;
    if (m >= 10 && m <= 25 && (gross || m > 10)) j = 1;
    else if (m > 25 && m <= 50) j = 2;
    else if (m > 50 && m <= 75) j = 3;
    else if (m > 75 && m <= 100) j = 4;
    if (j == 0) return;
    // The division drops the remainder, so the last tick may fall short of the full thickness: 55
    // m gives 18 ticks of 3 m and ends at 54 m.
    AnzahlTeilstriche = static_cast<int>(m) / j;
    Teilung = gross ? j * std::pow(10.0, e) : j / std::pow(10.0, e);
}

void TBauteilGlaser::xEinteilung(TDC& dc, int anzahl, double teilung, double massstab, TRect& d1, TRect& d2,
                                 int& links1, int& links2, std::vector<int>& ticks1, std::vector<int>& ticks2)
{
    links1 = d1.left;
    links2 = d2.left;
    ticks1.assign(static_cast<size_t>(anzahl) + 1, 0);
    ticks2.assign(static_cast<size_t>(anzahl) + 1, 0);
    // One more position than intervals, for the tick at zero. Each is computed from the left edge,
    // so the cutting to whole units does not add up along the axis.
    for (int i = 0; i <= anzahl; ++i) {
        ticks1[i] = BlattGanz(links1 + massstab * (teilung * i));
        ticks2[i] = BlattGanz(links2 + massstab * (teilung * i));
        dc.MoveTo(ticks1[i], d1.bottom);
        dc.LineTo(ticks1[i], d1.bottom + 2 * EinheitY);
        dc.MoveTo(ticks2[i], d2.bottom);
        dc.LineTo(ticks2[i], d2.bottom + 2 * EinheitY);
    }
}

void TBauteilGlaser::AchsenBeschriftung(TDC& dc, TRect& d1, int anzahl, double teilung, TSize& ausdehnung)
{
    const int ux = EinheitX, uy = EinheitY;
    dc.SelectObject(SenkrechtFont);
    const int oben = d1.bottom + uy;
    // Stops before the last tick, which carries no figure. Spacings below 1 m label every third
    // tick, so 0.2 m prints 0.00, 0.60, 1.20.
    for (int i = 0; i < anzahl; ++i) {
        const double v = teilung * i; // [m]
        char text[64];
        bool beschriften;
        if (teilung < 1) {
            QVR_snprintf(text, sizeof text, "%4.2lf", v);
            beschriften = i % 3 == 0;
        } else {
            const std::string zahl = Achsenzahl(std::trunc(v));
            QVR_snprintf(text, sizeof text, "%4s", zahl.c_str());
            const int jede = teilung <= 1000 ? 2 : teilung <= 1000000 ? 3 : 4;
            beschriften = i % jede == 0;
        }
        if (!beschriften) continue;
        ausdehnung = dc.GetTextExtent(text);
        // The font runs upwards, so TextOut is given the lower end of the text; adding the text's
        // length keeps the figure below the axis. Half the line height to the left centres it on
        // the tick.
        const int unten = oben + ausdehnung.cx + 3 * uy;
        TextRechteck = TRect(Teilstriche1[i] - ausdehnung.cy / 2, oben, Teilstriche1[i] + ausdehnung.cy / 2, unten);
        dc.TextOut(Teilstriche1[i] - ausdehnung.cy / 2, unten, text);
        dc.TextOut(Teilstriche2[i] - ausdehnung.cy / 2, unten, text);
    }
    dc.RestoreFont();
    dc.SelectObject(BeschriftungFont);
    dc.TextOut(Diagramm1.right + 2 * ux, d1.bottom + 2 * uy, "[m]");
    dc.TextOut(Diagramm2.right + 2 * ux, d1.bottom + 2 * uy, "[m]");
    const int fuenf = dc.GetTextExtent("00000").cx;
    // Step a stands at tick 5a. The top step of the axis stays without a figure: a scale up to
    // 3000 Pa is labelled 500 to 2500. Only the left diagram gets these figures.
    for (int a = 1; a <= DruckStufen; ++a) {
        // The pressures in the sheets' number form, grouped as the tables beside them print them.
        const std::string zahl = Achsenzahl(double(a * DruckTeilung * 5));
        const char* text = zahl.c_str();
        const TSize t = dc.GetTextExtent(text);
        const int y = DruckY[static_cast<size_t>(5 * a)];
        const TRect box(BlattGanz(d1.left - 1.5 * fuenf - 6 * ux), y - t.cy / 2 - uy, d1.left - 6 * ux,
                        y + t.cy / 2 + uy);
        dc.DrawText(text, -1, box, DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
    }
    dc.RestoreFont();
}

void TBauteilGlaser::yAxis(TDC& dc, TRect& d1, TRect& textRechteck, TSize& ausdehnung)
{
    const int ux = EinheitX, uy = EinheitY;
    const TPen stift(TColor::Black, 1);
    dc.SelectObject(stift);
    dc.SelectObject(BeschriftungFont);
    ausdehnung = dc.GetTextExtent("[Pa]");
    textRechteck = TRect(d1.left - ausdehnung.cx - 5 * ux, d1.top, d1.left - ux, d1.top + ausdehnung.cy);
    dc.DrawText("[Pa]", -1, textRechteck, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
    const TSize p = dc.GetTextExtent("p");
    const int mitte = (d1.top + d1.bottom) / 2;
    // Left of the unit and of the widest pressure figure, which end 6 units left of the axis.
    const std::string groesste = Achsenzahl(double(DruckStufen * DruckTeilung * 5));
    // With the axis at 150, a unit of 3, "[Pa]" 24 wide and the widest figure 30 wide, the limits
    // are 111 and 99, so the p ends at 99. The font must be the one the figures were drawn in, or
    // the width would not match.
    const int rechts = std::min<int>(textRechteck.left, d1.left - 6 * ux - dc.GetTextExtent(groesste.c_str()).cx - ux);
    textRechteck = TRect(rechts - p.cx - 10 * ux, mitte - p.cy / 2 - uy, rechts, mitte + p.cy / 2 + uy);
    dc.DrawText("p", -1, textRechteck, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
    ausdehnung = p;
    const int x = (textRechteck.left + textRechteck.right) / 2;
    // The arrow starts at 45 percent of the height and points up, which keeps it above the p at
    // the middle.
    const int y = BlattGanz(d1.top + 0.45 * DiagrammHoehe);
    dc.MoveTo(x, y);
    dc.LineTo(x, y - 20 * uy);
    dc.MoveTo(x, y - 20 * uy);
    dc.LineTo(x - 2 * ux, y - 18 * uy);
    dc.MoveTo(x, y - 20 * uy);
    dc.LineTo(x + 2 * ux, y - 18 * uy);
    dc.RestoreFont();
    dc.RestorePen();
}

void TBauteilGlaser::xAxis(TDC& dc, TRect& d1, TRect& d2, TSize& ausdehnung)
{
    // Uncut units, unlike EinheitX and EinheitY, so that the arrow keeps its proportions in a
    // small diagram.
    const double ux = 0.01 * DiagrammBreite, uy = 0.01 * DiagrammHoehe; // [logical units]
    const TPen stift(TColor::Black, 1);
    dc.SelectObject(stift);
    const TFont& grund = TextGroessen->Fonts[TBtTextGroessen::Tabelle];
    dc.SelectObject(grund);
    // The label's symbol with its index lowered, as the tables beside the diagram set it.
    const std::string text = " " + BlattText(IDS_LUFTSCHICHTDICKE, 100) + " s_d ";
    const std::vector<formelsatz::TStueck> teile = formelsatz::Stuecke(text);
    const formelsatz::Schriften schriften(grund, std::abs(grund.GetLogFont().lfHeight));
    TEXTMETRIC m;
    dc.GetTextMetrics(m);
    ausdehnung = dc.GetTextExtent(text.c_str());
    // The width comes from the pieces as they are set, because the plain text still contains the
    // index mark. Only the height of the plain extent is used.
    const int w = formelsatz::Breite(dc, teile, schriften), h = ausdehnung.cy;
    ausdehnung.cx = w;
    for (const TRect* d : {&d1, &d2}) {
        formelsatz::Schreiben(dc, teile, schriften, BlattGanz(d->left + DiagrammBreite / 2 - w / 2.0),
                              BlattGanz(d1.bottom + h + 7.5 * uy) + m.tmAscent);
        dc.SelectObject(grund);
        const int x0 = BlattGanz(d->left + DiagrammBreite / 2 + w / 2.0 + ux);
        const int y0 = BlattGanz(d1.bottom + h + 8 * uy + h / 2.0);
        const int spitze = BlattGanz(x0 + 20 * ux);
        dc.MoveTo(x0, y0);
        dc.LineTo(spitze, y0);
        dc.MoveTo(spitze, y0);
        dc.LineTo(BlattGanz(x0 + 17 * ux), BlattGanz(y0 - uy));
        dc.MoveTo(spitze, y0);
        dc.LineTo(BlattGanz(x0 + 17 * ux), BlattGanz(y0 + uy));
    }
    dc.RestoreFont();
    dc.RestorePen();
}

void TBauteilGlaser::Ueberschrift(TDC& dc, TRect& d1, TRect& d2)
{
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::TabellenKopf]);
    const std::pair<const TRect*, UINT> seiten[] = {{&d1, IDS_GLASER_WINTER}, {&d2, IDS_GLASER_SOMMER}};
    for (const auto& [d, id] : seiten) {
        const std::string text = " " + BlattText(id, 10) + " ";
        const TSize t = dc.GetTextExtent(text.c_str());
        // The box is twice the text's width plus two units, so the heading is not clipped. Its
        // lower edge lies 15 units above the diagram, which leaves room for the layer numbers.
        const int mitte = (d->left + d->right) / 2, halb = t.cx + EinheitX;
        const int unten = d->top - 15 * EinheitY;
        dc.DrawText(text.c_str(), -1, TRect(mitte - halb, unten - t.cy, mitte + halb, unten),
                    DT_CENTER | DT_SINGLELINE | DT_VCENTER);
    }
    dc.RestoreFont();
}

void TBauteilGlaser::Legende(TDC& dc, TRect&, TRect& d1, TSize&, TBtGrafikGroessen* gg)
{
    const double ux = 0.01 * DiagrammBreite, uy = 0.01 * DiagrammHoehe; // [logical units]
    dc.SelectObject(gg->KleinFont);
    const int y = BlattGanz(d1.bottom + 22 * uy);
    // Draws a sample with the pen and dash step of the curves and returns its end. The second
    // sample starts 40 units after the first ends, which is the room for the first text.
    const auto probe = [&](int x, const TPen& stift, UINT text) {
        dc.SelectObject(stift);
        dc.MoveTo(x, y);
        const int ende = BlattGanz(x + 20 * ux);
        DrawLineToXY(dc, ende, y, 10);
        dc.TextOut(BlattGanz(ende + 5 * ux), BlattGanz(y - 2 * uy), BlattText(text, 30).c_str());
        return ende;
    };
    const int ende = probe(d1.left, gg->DampfPen, IDS_DIAGRAMM_DAMPFDRUCK);
    probe(BlattGanz(ende + 40 * ux), gg->SaettigungPen, IDS_SAETTIGUNGSDAMPFDRUCK);
    dc.RestoreFont();
}

// Draws a red arrow pointing down, its tip at y + schaft and its head rising by anstieg.
// PaintGlaser calls it for every counted layer with a condensation plane, also for a plane on a
// layer's face, which adds no point to the evaporation curve. LetzteMarke keeps just the latest
// mark.
void TBauteilGlaser::TaupunkteMarkieren(TDC& dc, int x, int y, int schaft, int anstieg)
{
    LetzteMarke = {x, y, schaft, anstieg};
    const TPen stift(TColor::LtRed, 2);
    dc.SelectObject(stift);
    dc.MoveTo(x, y);
    dc.LineTo(x, y + schaft);
    dc.MoveTo(x, y + schaft);
    dc.LineTo(x + 3 * EinheitX, y + schaft - anstieg);
    dc.MoveTo(x, y + schaft);
    dc.LineTo(x - 3 * EinheitX, y + schaft - anstieg);
}
