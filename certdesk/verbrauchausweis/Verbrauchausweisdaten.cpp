/*
 * Does the calendar arithmetic behind the billing periods and keeps the record's slots and counts
 * within bounds. The date functions build on each other: Periodenende goes through Jahrestag and
 * Vortag, and the steps by one day rest on IstKalendertag and TageImMonat. The reset functions
 * write into the record handed in, while the count functions leave it as it is.
 */
#include "certdesk/verbrauchausweis/Verbrauchausweisdaten.h"

#include "core/Zahltext.h"

#include <cstring>

namespace verbrauchausweis_daten {

constexpr int Perioden = 10, Empfehlungen = 20;

bool Schaltjahr(int j) { return (j % 4 == 0 && j % 100 != 0) || j % 400 == 0; }

int TageImMonat(int j, int m)
{
    static constexpr int tage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Needs a month of 1 to 12, since m - 1 indexes the table unchecked.
    return m == 2 && Schaltjahr(j) ? 29 : tage[m - 1];
}

} // namespace verbrauchausweis_daten

using namespace verbrauchausweis_daten;

std::string DatumText(int tag, int monat, int jahr) { return zahltext::Format("%02d.%02d.%d", tag, monat, jahr); }

bool IstKalendertag(const TDatum& d)
{
    // The order matters: && reaches TageImMonat after the month has passed its range test.
    return d.Jahr >= 1 && d.Jahr <= 9999 && d.Monat >= 1 && d.Monat <= 12 && d.Tag >= 1 &&
           d.Tag <= TageImMonat(d.Jahr, d.Monat);
}

TDatum Jahrestag(const TDatum& d, int jahre)
{
    TDatum n{d.Jahr + jahre, d.Monat, d.Tag};
    if (d.Monat == 2 && d.Tag == 29 && !Schaltjahr(n.Jahr)) n = {n.Jahr, 3, 1};
    return n;
}

TDatum Vortag(const TDatum& d)
{
    if (!IstKalendertag(d)) return d;
    if (d.Tag > 1) return {d.Jahr, d.Monat, d.Tag - 1};
    if (d.Monat > 1) return {d.Jahr, d.Monat - 1, TageImMonat(d.Jahr, d.Monat - 1)};
    return {d.Jahr - 1, 12, 31};
}

TDatum Folgetag(const TDatum& d)
{
    if (!IstKalendertag(d)) return d;
    if (d.Tag < TageImMonat(d.Jahr, d.Monat)) return {d.Jahr, d.Monat, d.Tag + 1};
    if (d.Monat < 12) return {d.Jahr, d.Monat + 1, 1};
    return {d.Jahr + 1, 1, 1};
}

bool Spaeter(const TDatum& a, const TDatum& b)
{
    if (a.Jahr != b.Jahr) return a.Jahr > b.Jahr;
    if (a.Monat != b.Monat) return a.Monat > b.Monat;
    return a.Tag > b.Tag;
}

// A 29 February start goes to 1 March of the next year and then back to 28 February.
TDatum Periodenende(const TDatum& beginn) { return Vortag(Jahrestag(beginn, 1)); }

TDatum Periodenvorschlag(const std::vector<TDatum>& enden, bool keinePeriode, const TDatum& heute, int jahre)
{
    // With jahre = 3, February 2008 gives 1 January 2004 and April 2008 gives 1 January 2005.
    if (keinePeriode) return {heute.Jahr - (heute.Monat <= 3 ? jahre + 1 : jahre), 1, 1};
    TDatum vorschlag{1990, 1, 1};
    for (const TDatum& e : enden)
        if (IstKalendertag(e) && Spaeter(e, vorschlag)) vorschlag = Folgetag(e);
    return vorschlag;
}

void PeriodenZuruecksetzen(TVerbrauchausweisDaten& d)
{
    for (int i = 0; i < Perioden; ++i) {
        // Rows 0 to 2 are year, month and day of the start, rows 3 to 5 those of the end; teil % 3
        // == 0 picks the years.
        for (auto* datum : {d.Perioden, d.Stromperioden})
            for (int teil = 0; teil < 6; ++teil) datum[teil][i] = teil % 3 == 0 ? 999 : 1;
        d.Klimafaktor[i] = 1.0;
        d.Korrekturfaktor[i] = 1.0;
        d.Leerstand[i] = 0;
        d.Zusatzflaeche[i] = 0;
        for (int k = 0; k < 4; ++k) d.Verbrauch[i][k] = d.WarmwasserAnteil[i][k] = 0;
        d.StromErsterWert[i] = 1.0;
        d.StromLeerstand[i] = 0;
        d.StromZusatzflaeche[i] = 0;
        d.StromMenge[i] = 0;
    }
}

void EmpfehlungenZuruecksetzen(TVerbrauchausweisDaten& d, int ab)
{
    // A negative start begins at row 0; one of 20 or more empties nothing.
    for (int i = ab < 0 ? 0 : ab; i < Empfehlungen; ++i)
        d.EmpfehlungNummer[i][0] = d.EmpfehlungText[i][0] = d.EmpfehlungBemerkung[i][0] = 0;
}

int AnzahlPeriodenGueltig(const TVerbrauchausweisDaten& d)
{
    return d.AnzahlPerioden >= 0 && d.AnzahlPerioden <= Perioden ? d.AnzahlPerioden : 0;
}

int AnzahlStromPeriodenGueltig(const TVerbrauchausweisDaten& d)
{
    return d.AnzahlStromperioden >= 0 && d.AnzahlStromperioden <= Perioden ? d.AnzahlStromperioden : 0;
}

int AnzahlEmpfehlungenGueltig(const TVerbrauchausweisDaten& d)
{
    return d.AnzahlEmpfehlungen >= 0 && d.AnzahlEmpfehlungen <= Empfehlungen ? d.AnzahlEmpfehlungen : 0;
}

std::array<std::string, 40>& Traegername()
{
    static std::array<std::string, 40> namen;
    return namen;
}
