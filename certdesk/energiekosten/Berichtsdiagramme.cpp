// The charts of the consultant report, the scale arrows of its cost pages and the traffic
// lights of its component list, drawn onto the current page of the report document.

#include "certdesk/energiekosten/EBeratungBericht.h"

#include "certdesk/energieausweis/Zahltexte.h"
#include "certdesk/energiekosten/Ergebnisfelder.h"
#include "certdesk/energiekosten/Kennwerte.h"
#include "certdesk/energiekosten/Kostenrechnung.h"
#include "certdesk/energiekosten/TFormEnergiekosten.h"

#include "core/Zahltext.h"
#include "report/TBerichtDokument.h"
#include "toolbelt/QVRSprintf.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

using namespace energiekosten;

namespace ebericht {

namespace {

// The index is the column of the balance chart. The other charts repeat some of these values as
// literals: the transmission loss has entry 0 and the primary energy entry 9 in the requirement
// charts too. A colour changed here has to be changed there, or the same quantity looks different
// from chart to chart.
const TColor Bilanzfarben[10] = {TColor(239, 185, 100), TColor(70, 106, 140), TColor(120, 76, 145), TColor(88, 97, 73),
                                 TColor(208, 126, 126), TColor(90, 166, 156), TColor(166, 81, 93),  TColor(4, 114, 100),
                                 TColor(237, 149, 77),  TColor(129, 136, 72)};
// Greens from dark to light, the stricter level the lighter one. The renovation level puts a still
// darker green before them.
const TColor Stufenfarben[3] = {TColor(63, 119, 71), TColor(85, 159, 95), TColor(113, 212, 127)};

// strnlen stops at the end of the array, so a field filled to its last byte without a terminator
// is not read beyond it.
template <size_t N> std::string Text(const char (&feld)[N]) { return std::string(feld, strnlen(feld, N)); }

// "text (=" value "%)": the legend of a level that shows its own percentage.
// A legend with its share: "Ist (= 78 %)", every share with its blank before the sign.
std::string Mitwert(const char* anfang, double wert) { return QVR_format("%s%1.0lf%s", anfang, wert, " %)"); }

struct TSpalte
{
    std::string Legende;
    double Wert;
    TColor Farbe;
};

// A chart of one row, a column per entry.
TBerichtDiagrammDaten* EineZeile(TBerichtDokument& e, int spalten, const std::vector<TSpalte>& liste)
{
    // The number of columns may exceed the list: AnforderungDiagramm asks for six, passes five and
    // fills the last one itself.
    TBerichtDiagrammDaten* daten = e.ChartDataCreate(spalten, 1);
    int c = 0;
    // Legends are appended in turn while values and colours go by column number, so the three must
    // be set in the same pass to stay matched.
    for (const TSpalte& s : liste) {
        e.ChartDataAddLegend(daten, s.Legende);
        e.ChartDataAddValue(daten, c, s.Wert);
        e.ChartDataSetColor(daten, c, s.Farbe);
        ++c;
    }
    return daten;
}

// These settings belong to the document, not to one chart's data. The second of the two
// new-building charts is drawn without calling this again.
void Anforderungsvorgaben(TBerichtDokument& e)
{
    e.SetChartFootNote(" ");
    e.SetPenSize(0);
    e.SetChartLegendFontSizeFactor(3.0);
    e.SetChartAxisTitleFontSizeFactor(1.0);
    e.SetChartYLabelDivisor(1.0);
}

// One chart of the comparison family: the existing state and the used proposals side by side.
using TWertVon = std::function<double(TEnergiekostenDaten&, int v, int r)>;

// A chart whose values are not known (emissions without their factors) shows empty axes;
// with `hinweis` its foot note says why. True when its values are not all known.
bool Vergleich(TFormEnergiekosten& f, const std::string& titel, const TWertVon& wert, int xStart,
               int platz, bool fussnote, bool hinweis = false)
{
    // The upper and the lower half of the page, chosen by platz 1 or 2.
    static const TRect Plaetze[2] = {TRect(230, 630, 1882, 1480), TRect(230, 1560, 1882, 2400)};
    if (platz != 1 && platz != 2) return false;
    TEnergiekostenDaten& d = *f.Daten;
    TBerichtDokument& e = *f.VPEngine1;
    // This is the variant's index; the constant Bestand used further down is the slot of the
    // existing state. A negative index means there is nothing to compare: no chart is drawn and
    // the result is false, as with known values.
    const int bestand = Variante(d, 0);
    if (bestand < 0) return false;
    bool unbekannt = false;
    // Fetching through this wrapper notes on the way whether a value is NaN or infinite. The flag
    // is complete only after the last column, so the foot note is chosen after the loop.
    const auto wertVon = [&](int v, int r) {
        const double w = wert(d, v, r);
        unbekannt = unbekannt || !std::isfinite(w);
        return w;
    };
    // Eleven columns: the existing state and up to ten proposals.
    TBerichtDiagrammDaten* daten = e.ChartDataCreate(11, 1);
    if (fussnote) e.SetChartFootNote(" ");
    e.SetPenSize(0);
    e.SetChartLegendFontSizeFactor(2.5);
    e.SetChartAxisTitleFontSizeFactor(1.0);
    e.SetChartYLabelDivisor(1.0);
    e.ChartDataSetYAxisTitle(daten, titel);
    e.SetChartLegendPosition(3);
    e.ChartDataAddLegend(daten, "Bestand");
    e.ChartDataAddValue(daten, 0, wertVon(bestand, Bestand));
    e.SetChartBarWidthFactor(1.2);
    // The existing state red, each proposal's column in a colour of its own, each named under it.
    static const TColor Vorschlagsfarben[10] = {TColor(46, 117, 182), TColor(84, 160, 64), TColor(237, 170, 40),
                                                TColor(128, 82, 160), TColor(40, 160, 160), TColor(120, 120, 120),
                                                TColor(30, 60, 110), TColor(170, 110, 50), TColor(150, 200, 90),
                                                TColor(200, 90, 150)};
    e.ChartDataSetColor(daten, 0, TColor(200, 40, 40));
    // Column 0 is taken by the existing state. The column counts used proposals while k counts all
    // ten: if 1 and 3 are used, they stand in columns 1 and 2 but are named "Vorschlag 1" and
    // "Vorschlag 3". The colour goes by column, so proposal 3 then gets the second colour. At most
    // column 10 is reached, which is the last colour.
    int spalte = 1;
    for (int k = 0; k < 10; ++k) {
        if (!VorschlagGenutzt(d, k)) continue;
        e.ChartDataSetColor(daten, spalte, Vorschlagsfarben[spalte - 1]);
        e.ChartDataAddLegend(daten, zahltext::Format("Vorschlag %d", k + 1));
        // The column number moves on here, after colour and value have used it.
        e.ChartDataAddValue(daten, spalte++, wertVon(Variante(d, k + 1), k));
    }
    e.SetChartXLabelStartValue(xStart);
    e.SetChartLegendBorderStat(0);
    const TRect& r = Plaetze[platz - 1];
    // The note about missing emission factors holds for this chart alone. Without putting the
    // former note back, the next chart that sets none would carry it. The column labels are
    // switched off again for the same reason.
    const std::string vorher = e.ChartFootNote();
    if (unbekannt && hinweis) e.SetChartFootNote(EmissionsfaktorenFehlen);
    e.SetChartColumnLabels(true);
    e.Chart(r.left, r.top, r.right, r.bottom, daten, 5);
    e.SetChartColumnLabels(false);
    e.SetChartFootNote(vorher);
    return unbekannt;
}

} // namespace

int Bewertungsstufe(int art, double u)
{
    static const double Wand[5] = {0.15, 0.20, 0.45, 0.60, 1.5}, Dach[5] = {0.10, 0.15, 0.30, 0.40, 1.5},
                        Grund[5] = {0.20, 0.30, 0.40, 1.0, 1.8}, Fenster[5] = {0.7, 1.5, 3.0, 4.0, 5.0};
    // The limits must stay in rising order, since the search stops at the first one that fits.
    const double* grenzen = nullptr;
    switch (art) {
    case 0: grenzen = Wand; break;
    case 2: case 3: case 4: grenzen = Dach; break;
    case 5: grenzen = Grund; break;
    case 10: grenzen = Fenster; break;
    default: return 0;
    }
    for (int g = 0; g < 5; ++g)
        if (u < grenzen[g]) return g + 1;
    return 6;
}

// True also when there is nothing to draw, so that a component without a rating does not look like
// a failure; false comes from Picture alone.
bool BauteilBewertung(TFormEnergiekosten& f, int j, int v, int x, int y)
{
    const TEnergiekostenDaten& d = *f.Daten;
    // Both indices are checked before they reach the arrays, component first, then variant.
    if (j < 0 || j >= TEnergiekostenDaten::Eintraege || v < 0 || v >= TEnergiekostenDaten::Varianten) return true;
    const int stufe = Bewertungsstufe(d.EArt[j][v], d.EU[j][v]);
    if (stufe == 0) return true;
    f.VPEngine1->SetPenSize(0);
    // Stages count from 1, the pictures from 0. Stage 0 has already returned, so the index cannot
    // become negative.
    return f.VPEngine1->Picture(x + 120, y + 5, x + 210, y + 35, f.Bewertungsbild[stufe - 1],
                                TBerichtDokument::BildSeitenverhaeltnis);
}

void BilanzDiagramm(TFormEnergiekosten& f, int s)
{
    TEnergiekostenDaten& d = *f.Daten;
    const int v = Variante(d, s);
    if (v < 0) return;
    TBerichtDokument& e = *f.VPEngine1;
    const auto& b = Bilanzfarben;
    // The heating demand is entered as a fixed 100 and serves as the measure beside which the
    // other shares are read.
    TBerichtDiagrammDaten* daten =
        EineZeile(e, 10,
                  {{"Transmissionsverluste", d.VAnteilTransmission[v], b[0]},
                   {"L\xFC" "ftungsverluste", d.VAnteilLueftung[v], b[1]},
                   {"Warmwasserbereitung", d.VAnteilWarmwasser[v], b[2]},
                   {"Nachtabschaltung", d.VAnteilNachtabsenkung[v], b[3]},
                   {"Interne Gewinne", d.VAnteilInnere[v], b[4]},
                   {"Sol. Gew. opaker Bauteile", d.VAnteilOpak[v], b[5]},
                   {"Solare Gewinne", d.VAnteilSolar[v], b[6]},
                   {"Heizenergiebedarf", 100, b[7]},
                   {"Endenergiebedarf", d.VAnteilEndenergie[v], b[8]},
                   {"Prim\xE4renergiebedarf", d.VAnteilPrimaerenergie[v], b[9]}});
    e.SetChartYLabelDivisor(1.0);
    e.SetChartFootNote(" ");
    e.SetPenSize(0);
    e.SetChartLegendFontSizeFactor(3.0);
    e.SetChartAxisTitleFontSizeFactor(1.5);
    e.ChartDataSetYAxisTitle(daten, "Energiebedarf in %");
    e.SetChartBarWidthFactor(1.5);
    // Ten columns' names in two columns below the plot, so that the plot takes the chart's
    // width and no name stands over it.
    e.SetChartLegendPosition(7);
    // The gains lie below zero: the axis starts at the next multiple of ten below them.
    const double m = std::min(d.VAnteilInnere[v], d.VAnteilSolar[v]);
    // Goes down in tens: a lowest gain of -23 gives -30, one of -20 gives -20, and without
    // negative gains the axis starts at 0. The second condition ends the loop for a value of minus
    // infinity.
    double minimum = 0;
    while (minimum > m && minimum > -1e6) minimum -= 10;
    e.ChartDataSetMinimum(daten, minimum);
    e.SetChartXLabelStartValue(s);
    e.SetChartLegendBorderStat(0);
    // Takes the left half of the page; TransmissionDiagramm uses the same height from 1010 to
    // 1882, so the two stand side by side.
    e.Chart(230, 1400, 1000, 2390, daten, 5);
}

void TransmissionDiagramm(TFormEnergiekosten& f, int s)
{
    TEnergiekostenDaten& d = *f.Daten;
    const int v = Variante(d, s);
    if (v < 0) return;
    struct TGruppe
    {
        const char* Name;
        // The row in VGruppenanteil, which is not the place in the chart: thermal bridges have
        // index 6 but stand before the ceiling with index 5. The colours match Bilanzfarben at
        // this index.
        int Index;
        TColor Farbe;
    };
    static const TGruppe Gruppen[8] = {{"Au\xDF" "enw\xE4nde", 0, TColor(239, 185, 100)},
                                       {"Fenster", 1, TColor(70, 106, 140)},
                                       {"Dach/Decke", 2, TColor(120, 76, 145)},
                                       {"Grundfl\xE4" "che", 3, TColor(88, 97, 73)},
                                       {"Trennw\xE4nde/-decken", 4, TColor(208, 126, 126)},
                                       {"W\xE4rmebr\xFC" "cken", 6, TColor(166, 81, 93)},
                                       {"Decke (unten Au\xDF" "enluft)", 5, TColor(90, 166, 156)},
                                       {"Zuschl\xE4ge", 7, TColor(4, 114, 100)}};
    std::vector<TSpalte> spalten;
    // Groups with a share of 0.1 or less are dropped together with their legends. Name and colour
    // travel with the group, so the remaining ones keep their colours whichever are missing.
    for (const TGruppe& g : Gruppen)
        if (d.VGruppenanteil[g.Index][v] > 0.1) spalten.push_back({g.Name, d.VGruppenanteil[g.Index][v], g.Farbe});
    // With no group left there would be a chart of zero columns.
    if (spalten.empty()) return;
    TBerichtDokument& e = *f.VPEngine1;
    TBerichtDiagrammDaten* daten = EineZeile(e, static_cast<int>(spalten.size()), spalten);
    // The divisor is a setting of the document, and the payback chart may set it to a million;
    // therefore each chart here sets its own.
    e.SetChartYLabelDivisor(1.0);
    e.SetChartFootNote(" ");
    e.SetChartLegendFontSizeFactor(3.0);
    e.SetChartLegendPosition(6);
    e.SetChartLegendBorderStat(0);
    e.Chart(1010, 1400, 1882, 2390, daten, 9);
}

void AnforderungDiagramm(TFormEnergiekosten& f, int s)
{
    TEnergiekostenDaten& d = *f.Daten;
    const int v = Variante(d, s);
    if (v < 0) return;
    TBerichtDokument& e = *f.VPEngine1;
    // Two ways to name the same state: v is the index for the variant's fields, r the slot that
    // ZustandPrimaerenergieSpez expects.
    const int r = Slot(s);
    // The bands: 1.4, 1.0, 0.7, 0.5 times the new-building level, then the two efficiency houses.
    const double ht140 = d.VHTBand[0][v], htNeubau = d.VHTBand[1][v], ht70 = d.VHTBand[2][v], ht50 = d.VHTBand[3][v],
                 htKfW70 = d.VHTBand[4][v], htKfW55 = d.VHTBand[5][v], htIst = d.VHTStrich[v];
    const double qpNeubau = d.VQPBand[1][v], qpKfW70 = d.VQPBand[4][v], qpKfW55 = d.VQPBand[5][v];
    const double qpIst = ZustandPrimaerenergieSpez(d, r);
    // Factors that turn a figure into percent of the new-building level: at a level of 0.5 the
    // factor is 200, and an actual 0.65 shows as 130. Without a level the factor is 0, which
    // avoids the division and leaves the columns at zero.
    const double h = htNeubau > 0 ? 100 / htNeubau : 0, p = qpNeubau > 0 ? 100 / qpNeubau : 0;
    e.SetChartBarWidthFactor(1.2);
    const int massnahme = d.VNachweiscode[v], anforderung = d.VNachweisnummer[v];
    // Measure code 1 always leads to the new-building charts. Otherwise the requirement number
    // decides: 1 and 3 to 6 do, 2 does not.
    const bool neubau = massnahme == 1 || anforderung == 1 || (anforderung >= 3 && anforderung <= 6);
    const auto& l = Stufenfarben;
    // Primary energy and transmission loss get a chart each here, side by side and meeting at
    // 1046. The renovation case below puts both into one chart of full width.
    if (neubau) {
        TBerichtDiagrammDaten* qp =
            EineZeile(e, 4,
                      {{"Neubau (= 100 %)", qpNeubau * p, l[0]},
                       {Mitwert("KfW-Eff. 70 (= ", qpKfW70 * p), qpKfW70 * p, l[1]},
                       {Mitwert("KfW-Eff. 55 (= ", qpKfW55 * p), qpKfW55 * p, l[2]},
                       {Mitwert("Ist (= ", qpIst * p), qpIst * p, TColor(129, 136, 72)}});
        Anforderungsvorgaben(e);
        e.ChartDataSetYAxisTitle(qp, "Anforderungen in %");
        e.ChartDataSetXAxisTitle(qp, "Prim\xE4renergiebedarf");
        e.SetChartLegendPosition(7);
        e.SetChartXLabelStartValue(1);
        e.SetChartLegendBorderStat(0);
        e.Chart(210, 1320, 1046, 2300, qp, 5);
        TBerichtDiagrammDaten* ht = EineZeile(e, 4,
                                              {{"Neubau (= 100 %)", htNeubau * h, l[0]},
                                               {"KfW-Eff. 70 (= 70 %)", htKfW70 * h, l[1]},
                                               {"KfW-Eff. 55 (= 55 %)", htKfW55 * h, l[2]},
                                               {Mitwert("Ist (= ", htIst * h), htIst * h, TColor(239, 185, 100)}});
        // Sets just the titles and the label start anew; font factors, foot note and legend
        // position are those made for the first chart.
        e.ChartDataSetYAxisTitle(ht, "Anforderungen in %");
        e.ChartDataSetXAxisTitle(ht, "Transmissionsw\xE4rmeverlust");
        e.SetChartXLabelStartValue(2);
        e.SetChartLegendBorderStat(0);
        e.Chart(1046, 1320, 1882, 2300, ht, 5);
        return;
    }
    // Decided before the data is created because the number of columns is fixed there. Without a
    // positive primary energy, or with VRegel76 set, the chart has five columns and no empty sixth
    // one.
    const bool mitQP = qpIst > 0 && !d.VRegel76[v];
    TBerichtDiagrammDaten* daten = EineZeile(e, mitQP ? 6 : 5,
                                             {{"Sanierung (= 140 %)", ht140 * h, TColor(46, 87, 52)},
                                              {"Neubau-Niveau (= 100 %)", htNeubau * h, l[0]},
                                              {"Neubau-Niveau - 30 % (= 70 %)", ht70 * h, l[1]},
                                              {"Neubau-Niveau - 50 % (= 50 %)", ht50 * h, l[2]},
                                              {Mitwert("Transmissionsw\xE4rmebedarf (= ", htIst * h), htIst * h,
                                               TColor(239, 185, 100)}});
    if (mitQP) {
        e.ChartDataAddLegend(daten, Mitwert("Prim\xE4renergiebedarf (= ", qpIst * p));
        // Column 5 follows the five that EineZeile has filled; it is scaled with p, not h, as it
        // is measured against the primary energy level.
        e.ChartDataAddValue(daten, 5, qpIst * p);
        e.ChartDataSetColor(daten, 5, TColor(129, 136, 72));
    }
    Anforderungsvorgaben(e);
    e.ChartDataSetYAxisTitle(daten, "Anforderungen in %");
    e.SetChartLegendPosition(7);
    e.SetChartXLabelStartValue(1);
    e.SetChartLegendBorderStat(0);
    e.Chart(210, 1320, 1882, 2300, daten, 5);
}

void VergleichEndenergieDiagramm(TFormEnergiekosten& f)
{
    // The one call of the family that sets a blank foot note; the others leave the document's note
    // as it stands. The four fixed charts number their labels from 1 to 4 and alternate between
    // the upper and lower place.
    Vergleich(f, "Endenergiebedarf in kWh/a", [](TEnergiekostenDaten& d, int v, int) { return d.VEndenergie[v]; }, 1, 1,
              true);
}

void VergleichKostenDiagramm(TFormEnergiekosten& f)
{
    Vergleich(f, "Energiekosten in \x80/a",
              [](TEnergiekostenDaten& d, int, int r) { return static_cast<double>(Energiekosten(d, r)); }, 2, 2, false);
}

void VergleichPrimaerenergieDiagramm(TFormEnergiekosten& f)
{
    Vergleich(f, "Prim\xE4renergiebedarf in kWh/a", [](TEnergiekostenDaten& d, int v, int) { return d.VPrimaerenergie[v]; },
              3, 1, false);
}

void VergleichCO2Diagramm(TFormEnergiekosten& f)
{
    // Asks for the foot note, since emissions may be unknown when their factors are missing; the
    // chart then says so itself.
    Vergleich(f, "CO2-\xC4quivalent-Emissionen in kg/a", [](TEnergiekostenDaten& d, int v, int) { return Emission(d, v, 9); },
              4, 2, false, true);
}

bool VergleichEmissionDiagramm(TFormEnergiekosten& f, int e, int platz, int xStart, bool hinweis)
{
    // Here e is the number of the emission, not the document. It is checked before EmissionName
    // and Emission use it, and a number outside 0 to 14 gives false without a chart.
    if (e < 0 || e > 14) return false;
    return Vergleich(f, EmissionName(e), [e](TEnergiekostenDaten& d, int v, int) { return Emission(d, v, e); }, xStart,
                     platz, false, hinweis);
}

// Returns the first year in which the savings exceed the investment with its interest, or 0 if
// that does not happen within 30 years. The same year goes into the foot note.
int AmortisationDiagramm(TFormEnergiekosten& f, int k)
{
    TEnergiekostenDaten& d = *f.Daten;
    TBerichtDokument& e = *f.VPEngine1;
    // With the switch on, the proposals share the rates in entry 10; otherwise proposal k has its
    // own.
    const int q = d.Tarifschalter ? 10 : k;
    // Three series of 31 points, for the years 0 to 30.
    TBerichtDiagrammDaten* daten = e.ChartDataCreate(3, 31);
    double m = 0;
    int jahr = 0;
    for (int n = 0; n <= 30; ++n) {
        const double s = KostenUeberJahre(Einsparung(d, k), 1 + d.Tarif2[q], 1 + d.Tarif1[q], n, d.TarifMarke[q]);
        const double i = VerzinsterBetrag(Investitionskosten(d, k), 1 + d.Tarif3[q], n);
        const double diff = i - s;
        // The largest amount seen, with negative savings or investments counted by size. It
        // decides the unit of the axis below.
        m = std::max({m, s, i, diff, -s, -i});
        e.ChartDataAddValue(daten, 0, s);
        e.ChartDataAddValue(daten, 1, i);
        // The third series gets the sum still open and no point for a year in which it is
        // negative. If i is 10000 while s is 9000 in year 6 and 10500 in year 7, the curve has
        // 1000 in year 6, nothing in year 7, and 7 is returned. A difference of exactly 0 is still
        // drawn and does not count as paid back.
        if (diff >= 0)
            e.ChartDataAddValue(daten, 2, diff);
        else if (jahr == 0)
            jahr = n;
    }
    e.SetChartFootNote(jahr > 0 ? zahltext::Format("%s%d%s", "Die vorgeschlagene Modernisierungsma\xDFnahme amortisiert sich nach etwa ",
                                                   jahr, " Jahren.")
                                : "Die vorgeschlagene Modernisierungsma\xDFnahme amortisiert sich nicht innerhalb von 30 Jahren.");
    // Divisor and axis title hang on the same flag, or the figures would not fit the unit named
    // beside them. Exactly 1000000 still shows plain euros.
    const bool millionen = m > 1000000;
    e.SetChartYLabelDivisor(millionen ? 1000000.0 : 1.0);
    e.ChartDataAddLegend(daten, "Energieeinsparung");
    e.ChartDataAddLegend(daten, "Investition");
    e.ChartDataAddLegend(daten, "Amortisation");
    e.ChartDataSetXAxisTitle(daten, "Jahre");
    e.ChartDataSetYAxisTitle(daten, millionen ? "Kosten in Million \x80" : "Kosten in \x80");
    e.ChartDataSetColor(daten, 0, TColor(0, 192, 0));
    e.ChartDataSetColor(daten, 1, TColor(192, 0, 0));
    e.ChartDataSetColor(daten, 2, TColor(0, 0, 255));
    e.SetChartLegendFontSizeFactor(2.0);
    e.SetChartAxisTitleFontSizeFactor(1.0);
    e.SetChartGridType(2);
    e.SetChartLegendPosition(1);
    e.SetChartLegendBorderStat(0);
    e.SetChartFootNoteFontSizeFactor(0.7);
    // The labels start at 0 because the first point is year 0.
    e.SetChartXLabelStartValue(0);
    e.Chart(230, 1460, 1882, 2370, daten, 1);
    return jahr;
}

// Two units per kWh with the fraction cut off: 100.7 gives 201. The scale ends at 450, so larger
// values stay at 900, and a huge one does not reach the conversion to int.
int Pfeilposition(double wert) { return wert > 450 ? 900 : static_cast<int>(wert * 2); }

bool Skalenpfeile(TFormEnergiekosten& f, double primaer, double end)
{
    TBerichtDokument& e = *f.VPEngine1;
    // The file names are appended directly, so the folder has to end with its separator.
    const std::string ordner = Text(f.Daten->Vorlagenordner);
    const std::string ta = QVR_format("%1.0lf", primaer) + " kWh/(m\xB2" "a)";
    const std::string tb = QVR_format("%1.0lf", end) + " kWh/(m\xB2" "a)";
    const int pa = Pfeilposition(primaer), pb = Pfeilposition(end);
    e.SetPenSize(0);
    // A failed first picture skips the second one. Returning here, before the texts, also leaves
    // the document's bold setting untouched.
    if (!e.Picture(pa + 250, 1940, pa + 300, 2030, ordner + "nextdown.bmp", TBerichtDokument::BildGestreckt) ||
        !e.Picture(pb + 250, 2220, pb + 300, 2310, ordner + "nextup.bmp", TBerichtDokument::BildGestreckt))
        return false;
    e.SetTextAlignment(0);
    e.SetTextBold(true);
    // From 300 on the text goes to the left of the arrow, where there is room: 300 puts the arrow
    // at 850 to 900 and the text at 600 to 850. Below that it starts 20 units right of the arrow:
    // 100 gives an arrow at 450 to 500 and text from 520.
    if (primaer >= 300)
        e.Write(pa, 1960, pa + 250, 2030, ta);
    else
        e.Write(pa + 320, 1950, pa + 660, 2030, ta);
    if (end >= 300)
        e.Write(pb, 2240, pb + 250, 2310, tb);
    else
        e.Write(pb + 320, 2240, pb + 660, 2310, tb);
    // Bold is a setting of the document and would otherwise carry over to the texts written next.
    e.SetTextBold(false);
    return true;
}

} // namespace ebericht
