#pragma once
// What the certificate form and its print run share beside the record: the date text, the
// anniversary of a date, the reset of the record's empty period and recommendation slots,
// and the carrier names of the consumption rows.

#include "entry/TVerbrauchausweisDaten.h"

#include <array>
#include <string>
#include <vector>

// "DD.MM.YYYY": day and month with two digits, the year as it is (1, 1, 999: "01.01.999").
std::string DatumText(int tag, int monat, int jahr);

struct TDatum {
    int Jahr = 0, Monat = 0, Tag = 0;
    bool operator==(const TDatum&) const = default;
};
// Whether the three numbers name a day of the calendar.
bool IstKalendertag(const TDatum& d);
// The same day and month `jahre` later; a 29 February whose target year has none gives the
// day after 28 February, so that the day before it is the last of February.
TDatum Jahrestag(const TDatum& d, int jahre);
// The day before (a date that is no calendar day comes back as it is).
TDatum Vortag(const TDatum& d);
// The day after, likewise.
TDatum Folgetag(const TDatum& d);
// Whether the first day comes after the second.
bool Spaeter(const TDatum& a, const TDatum& b);
// The last day of a billing period of one year from its first: a year on, less one day.
TDatum Periodenende(const TDatum& beginn);
// The first day proposed for a new billing period: the day after the latest of the periods'
// ends that lies beyond 1 January 1990; with no period, 1 January `jahre` years before
// today's year, or one year more before April.
TDatum Periodenvorschlag(const std::vector<TDatum>& enden, bool keinePeriode, const TDatum& heute, int jahre);

// Every heating and electricity period slot empty: dates 999-01-01, the climate and correction
// factors 1.0, everything else 0.
void PeriodenZuruecksetzen(TVerbrauchausweisDaten& d);
// The recommendation rows from `ab` to the last emptied.
void EmpfehlungenZuruecksetzen(TVerbrauchausweisDaten& d, int ab);

// The record's counts as the form may use them: outside their bounds they count as none.
int AnzahlPeriodenGueltig(const TVerbrauchausweisDaten& d);
int AnzahlStromPeriodenGueltig(const TVerbrauchausweisDaten& d);
int AnzahlEmpfehlungenGueltig(const TVerbrauchausweisDaten& d);

// The short carrier name of each consumption row (up to 40), filled by the consumption
// calculation and read by the consumption pages.
std::array<std::string, 40>& Traegername();
