/*
 * Turns quantities and factors into energies, and these into figures per area, in two passes. The
 * first fills the result fields with energies, per period and per row; the second divides the same
 * fields by the effective area, so until then they hold kWh. Results are cleared before anything
 * is added, because the period sums accumulate. Both passes take their period counts from the
 * bounded count functions, and carrier names go into the shared Traegername table at the row's own
 * index.
 */
#include "certdesk/verbrauchausweis/Verbrauchsrechnung.h"

#include "certdesk/start/Certdesk.h"
#include "certdesk/verbrauchausweis/Verbrauchausweisdaten.h"
#include "certdesk/verbrauchausweis/VerbrauchausweisIds.h"

namespace {

constexpr int Perioden = 10, Zeilen = 40, Traeger = 22;
constexpr double MindestFlaeche = 0.001;  // [m2]: below it no figure per area
constexpr double MindestWWAnteil = 0.01;  // [%]: a smaller share counts as no hot water

// The carrier id of a slot in use, -1 for none (an id outside the table counts as none).
int SlotTraeger(const TVerbrauchausweisDaten& d, int k)
{
    // The id indexes TraegerHeizwert and is added to a text number, so one outside 0 to 21 must
    // not get through.
    const int id = d.Verbrauchsauswahl[0][k];
    return id >= 0 && id < Traeger ? id : -1;
}

// The mean of the figures of the periods that have an area; 0 for none.
double Mittel(double summe, int anzahl) { return anzahl > 0 ? summe / anzahl : 0.0; }

} // namespace

double WirksameFlaeche(double bezugsflaeche, double deltaA, double leerstand)
{
    // 200 m2 with 20 m2 added and 25 % vacant give 220 * 75 * 0.01 = 165 m2; 100 % vacant gives 0.
    return (bezugsflaeche + deltaA) * (100 - leerstand) * 0.01;
}

void VerbrauchBerechnen(TVerbrauchausweisDaten& d, bool istWohngebaeude)
{
    const double A = d.Bezugsflaeche[0]; // [m2]
    const int perioden = AnzahlPeriodenGueltig(d), strom = AnzahlStromPeriodenGueltig(d);
    d.StromVerbrauchskennwert = 0;
    for (int i = 0; i < Perioden; ++i) {
        d.StromKennwert[i] = 0;
        d.PeriodeEnergie[i] = d.PeriodeWW[i] = d.PeriodeHeizung[i] = d.PeriodeWarmwasser[i] = d.PeriodeKennwert[i] = 0;
    }
    d.Verbrauchskennwert = 0;
    d.MitWarmwasser = 0;

    for (int p = 0; p < perioden; ++p) {
        for (int k = 0; k < 4; ++k) {
            const int id = SlotTraeger(d, k);
            if (id < 0) continue;
            const double energie = d.Verbrauch[p][k] * d.TraegerHeizwert[id]; // [kWh]
            d.PeriodeEnergie[p] += energie;
            d.PeriodeWW[p] += energie * d.WarmwasserAnteil[p][k] * 0.01;
            // The threshold decides the flag alone; a smaller share has still been taken into the
            // hot-water energy above.
            if (d.WarmwasserAnteil[p][k] > MindestWWAnteil) d.MitWarmwasser = 1;
        }
        // Still energies [kWh] here; divided by the area below.
        d.PeriodeHeizung[p] = (d.PeriodeEnergie[p] - d.PeriodeWW[p]) * d.Klimafaktor[p];
        d.PeriodeWarmwasser[p] = d.PeriodeWW[p];
        // The climate factor weights heating alone, the correction factor the sum. 15000 kWh with
        // 18 % hot water and factors 1.1 and 1 give 12300 * 1.1 + 2700 = 16230 kWh.
        d.PeriodeKennwert[p] = (d.PeriodeHeizung[p] + d.PeriodeWarmwasser[p]) * d.Korrekturfaktor[p];
    }

    for (int r = 0; r < Zeilen; ++r)
        d.ZeileEnergie[r] = d.ZeileWW[r] = d.ZeileHeizung[r] = d.ZeileKlimafaktor[r] = d.ZeileWarmwasser[r] =
            d.ZeileKennwert[r] = d.ZeileFlaeche[r] = 0;
    int n = 0;
    for (int k = 0; k < 4; ++k) {
        const int id = SlotTraeger(d, k);
        if (id < 0) continue;
        // Four slots by at most ten periods make 40 rows, just what the row arrays and the name
        // table hold.
        for (int p = 0; p < perioden && n < Zeilen; ++p) {
            const double menge = d.Verbrauch[p][k];
            // Written as a negation so that a NaN quantity is skipped along with 0 and negative
            // ones.
            if (!(menge > 0)) continue;
            Traegername()[static_cast<size_t>(n)] = CertdeskText(IDS_TRAEGER_KURZ + static_cast<UINT>(id));
            for (int teil = 0; teil < 6; ++teil) d.ZeileDatum[teil][n] = static_cast<uint16_t>(d.Perioden[teil][p]);
            d.ZeileEnergie[n] = menge * d.TraegerHeizwert[id];
            d.ZeileWW[n] = d.ZeileEnergie[n] * d.WarmwasserAnteil[p][k] * 0.01;
            d.ZeileHeizung[n] = (d.ZeileEnergie[n] - d.ZeileWW[n]) * d.Klimafaktor[p];
            d.ZeileKlimafaktor[n] = d.Klimafaktor[p];
            d.ZeileWarmwasser[n] = d.ZeileWW[n];
            d.ZeileKennwert[n] = (d.ZeileHeizung[n] + d.ZeileWarmwasser[n]) * d.Korrekturfaktor[p];
            d.ZeileFlaeche[n] = WirksameFlaeche(A, d.Zusatzflaeche[p], d.Leerstand[p]);
            ++n;
        }
    }
    d.AnzahlZeilen = n;

    // A NaN area ends here too. The energies stay in the record, while the per-area figures and
    // both means are left at 0.
    if (!(A >= MindestFlaeche)) {
        for (int p = 0; p < perioden; ++p) d.PeriodeHeizung[p] = d.PeriodeWarmwasser[p] = d.PeriodeKennwert[p] = 0;
        for (int r = 0; r < n; ++r) d.ZeileHeizung[r] = d.ZeileWarmwasser[r] = d.ZeileKennwert[r] = 0;
        return;
    }
    double summe = 0;
    int mitFlaeche = 0;
    for (int p = 0; p < perioden; ++p) {
        const double flaeche = WirksameFlaeche(A, d.Zusatzflaeche[p], d.Leerstand[p]);
        if (flaeche > 0) {
            d.PeriodeHeizung[p] /= flaeche;
            d.PeriodeWarmwasser[p] /= flaeche;
            d.PeriodeKennwert[p] /= flaeche;
            summe += d.PeriodeKennwert[p];
            ++mitFlaeche;
        } else
            d.PeriodeHeizung[p] = d.PeriodeWarmwasser[p] = d.PeriodeKennwert[p] = 0;
    }
    for (int r = 0; r < n; ++r) {
        if (d.ZeileFlaeche[r] > 0) {
            d.ZeileHeizung[r] /= d.ZeileFlaeche[r];
            d.ZeileWarmwasser[r] /= d.ZeileFlaeche[r];
            d.ZeileKennwert[r] /= d.ZeileFlaeche[r];
        } else
            d.ZeileHeizung[r] = d.ZeileWarmwasser[r] = d.ZeileKennwert[r] = 0;
    }
    // Each period with an area weighs the same here, whatever its size.
    d.Verbrauchskennwert = Mittel(summe, mitFlaeche);

    // The electricity results were zeroed at the start, so a residential record leaves with 0 in
    // them.
    if (istWohngebaeude) return;
    summe = 0;
    mitFlaeche = 0;
    for (int i = 0; i < strom; ++i) {
        const double flaeche = WirksameFlaeche(A, d.StromZusatzflaeche[i], d.StromLeerstand[i]);
        if (!(flaeche > 0)) continue;
        d.StromKennwert[i] = d.StromMenge[i] / flaeche;
        summe += d.StromKennwert[i];
        ++mitFlaeche;
    }
    d.StromVerbrauchskennwert = Mittel(summe, mitFlaeche);
}
