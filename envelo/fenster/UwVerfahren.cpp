/*
 * Turns the entries and choices of the window editor's U_w methods into values and preset texts.
 * The functions work from their arguments and constant tables alone and keep no state between
 * calls. A table value comes from UwAusTabelle, where an index outside the table and a missing
 * cell both end as NaN; Uw1998Anpassen then applies to the 1998 table only, and UwBemessungswert
 * adds the correction.
 */
#include "fenster/UwVerfahren.h"

#include "toolbelt/Numerik.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr double Fehlt = std::numeric_limits<double>::quiet_NaN();

template <size_t N> double Zelle(const double (&zeile)[N], int s)
{
    return s >= 0 && s < static_cast<int>(N) ? zeile[s] : Fehlt;
}

template <size_t Z, size_t S> double Zelle(const double (&t)[Z][S], int r, int s)
{
    return r >= 0 && r < static_cast<int>(Z) ? Zelle(t[r], s) : Fehlt;
}
} // namespace

double UwFlaechengewichtet(double rahmen, double paneel, double u_g, double u_p, double u_fBW)
{
    const double glas = std::max(0.0, 100.0 - rahmen - paneel);
    return 0.01 * (glas * u_g + paneel * u_p + rahmen * u_fBW);
}

double UwAusTabelle(const TUwTabellen& t, const TUwAuswahl& a)
{
    const int anteil = a.Anteil == 0 ? 0 : 1, h = a.Abstandhalter ? 1 : 0;
    switch (a.Verfahren) {
    case 2:
        if (a.Scheiben == 0) return Zelle(t.Uw2006Einfach[anteil][h], a.Spalte);
        // Double and triple glazing share the 2006 table, whose rows run from U_g 3.3 down to 0.5;
        // the 2004 and 2000 editions have a table for each.
        if (a.Scheiben == 1 || a.Scheiben == 2) return Zelle(t.Uw2006[anteil][h], a.Zeile, a.Spalte);
        return Fehlt;
    case 3:
        if (a.Scheiben == 0) return Zelle(t.Uw2004Einfach, a.Spalte);
        if (a.Scheiben == 1) return Zelle(t.Uw2004Zweifach, a.Zeile, a.Spalte);
        if (a.Scheiben == 2) return Zelle(t.Uw2004Dreifach, a.Zeile, a.Spalte);
        return Fehlt;
    case 5:
        if (a.Scheiben == 0) return Zelle(t.Uw2000Einfach[anteil], a.Spalte);
        if (a.Scheiben == 1) return Zelle(t.Uw2000Zweifach[anteil], a.Zeile, a.Spalte);
        if (a.Scheiben == 2) return Zelle(t.Uw2000Dreifach[anteil], a.Zeile, a.Spalte);
        return Fehlt;
    case 6: return Zelle(t.Uw1998, a.Zeile, a.Spalte);
    default: return Fehlt;
    }
}

double Uw1998Anpassen(double wert, int zeile, int gruppe, double rahmenanteil, double u_g)
{
    // gruppe is the column index, so 4 is the group headed "3". For that group a value of 2.0
    // stays 2.0 at 20 %, becomes 1.5 at 10 %, and at 5 % is replaced by u_g.
    if (rahmenanteil > 15.0) return wert;
    if (gruppe == 4 && zeile != 0) wert -= 0.5;
    if (rahmenanteil <= 5.0) wert = u_g;
    return wert;
}

// std::max(0.0, NaN) yields 0.0, so a missing table value must be caught with UwVorhanden before
// it gets here.
double UwBemessungswert(double u_w, double korrektur) { return std::max(0.0, u_w + korrektur); }

double UfBemessungswert(double u_f)
{
    static constexpr double grenzen[] = {0.9, 1.1, 1.3, 1.6, 2.0, 2.4, 2.8, 3.2, 3.6, 4.0};
    static constexpr double werte[] = {0.8, 1.0, 1.2, 1.4, 1.8, 2.2, 2.6, 3.0, 3.4, 3.8, 7.0};
    // The bounds are compared on the value to 9 decimals, so a U_f typed as 1.3 is 1.3.
    const double u = std::round(u_f * 1e9) / 1e9;
    // werte has one entry more than grenzen: 1.3 is not below 1.3 and takes 1.4, and 4.0 or more
    // runs through to 7.0.
    for (size_t k = 0; k < std::size(grenzen); ++k)
        if (u < grenzen[k]) return werte[k];
    return werte[std::size(werte) - 1];
}

const char* PsiGVorgabe(int verfahren, bool verbessert, int art, int material)
{
    if (art < 0 || art > 4 || material < 0 || material > 2) return nullptr;
    if (art == 0) return "0.00";
    const int zeile = art <= 2 ? 0 : 1; // uncoated, then coated
    static const char* const v2000[2][3] = {{"0.04", "0.06", "0.00"}, {"0.06", "0.08", "0.02"}};
    static const char* const v2006Normal[2][3] = {{"0.06", "0.08", "0.02"}, {"0.08", "0.11", "0.05"}};
    static const char* const v2006Verbessert[2][3] = {{"0.05", "0.06", "0.01"}, {"0.06", "0.08", "0.04"}};
    if (verfahren == 4) return v2000[zeile][material];
    if (verfahren == 1) return (verbessert ? v2006Verbessert : v2006Normal)[zeile][material];
    return nullptr;
}

const char* PsiPVorgabe(int typ)
{
    static const char* const werte[7] = {"0.130", "0.165", "0.215", "0.140", "0.200", "0.115", "0.165"};
    return typ >= 0 && typ < 7 ? werte[typ] : nullptr;
}

int UgZeile2006Waehlen(double u_g)
{
    const double u = qvr_round(u_g, 1);
    if (u >= 3.3) return 0;
    // U_g 1.1 gives row 22, whose head is (33 - 22) / 10 = 1.1. lround absorbs the error of the
    // subtraction in doubles; values under 0.5 stay on the last row.
    return std::min(28, static_cast<int>(std::lround((3.3 - u) * 10.0)));
}

bool MassnahmeMoeglich(bool projektModus, int gebaeudeart, int verfahrensart, int sonderfall)
{
    if (!projektModus) return true;
    return gebaeudeart == 1 && (verfahrensart == 0 || (verfahrensart == 1 && sonderfall == 0));
}
