/*
 * Copies the block of consumption results between the certificate record and a separate value, in
 * both directions. A single template names the array fields and takes target and source in that
 * order, so both directions cover the same arrays; the four scalars are copied in each function by
 * itself. Nothing is computed or checked. Putting a value back overwrites the whole block, so a
 * caller changing one figure first takes the value out, edits it and sets it again.
 */
#include "certdesk/energieausweis/Verbrauchsergebnisse.h"

#include <algorithm>
#include <iterator>

namespace {

// One walk over the block's fields, record and results side by side, serves both ways.
template <typename A, typename B, typename Kopie>
void Felder(A& a, B& b, Kopie&& kopie)
{
    kopie(a.Bezugsflaeche, b.Bezugsflaeche);
    kopie(a.PeriodeEnergie, b.PeriodeEnergie);
    kopie(a.PeriodeWW, b.PeriodeWW);
    kopie(a.PeriodeHeizung, b.PeriodeHeizung);
    kopie(a.PeriodeWarmwasser, b.PeriodeWarmwasser);
    kopie(a.PeriodeKennwert, b.PeriodeKennwert);
    // The dates are six rows of their own, copied row by row because an array cannot be assigned
    // as an element.
    for (int t = 0; t < 6; ++t) kopie(a.ZeileDatum[t], b.ZeileDatum[t]);
    kopie(a.ZeileEnergie, b.ZeileEnergie);
    kopie(a.ZeileWW, b.ZeileWW);
    kopie(a.ZeileHeizung, b.ZeileHeizung);
    kopie(a.ZeileKlimafaktor, b.ZeileKlimafaktor);
    kopie(a.ZeileWarmwasser, b.ZeileWarmwasser);
    kopie(a.ZeileKennwert, b.ZeileKennwert);
    kopie(a.ZeileFlaeche, b.ZeileFlaeche);
    kopie(a.StromKennwert, b.StromKennwert);
}

// Both arrays must have the same length N, or the call does not compile; the element types may
// differ.
template <typename Z, typename Q, size_t N> void Kopieren(Z (&ziel)[N], const Q (&quelle)[N]) { std::copy(std::begin(quelle), std::end(quelle), ziel); }

} // namespace

TVerbrauchsergebnisse Verbrauchsergebnisse(const TVerbrauchausweisDaten& d)
{
    TVerbrauchsergebnisse e;
    Felder(e, d, [](auto& ziel, const auto& quelle) { Kopieren(ziel, quelle); });
    e.AnzahlZeilen = d.AnzahlZeilen;
    e.Verbrauchskennwert = d.Verbrauchskennwert;
    e.StromVerbrauchskennwert = d.StromVerbrauchskennwert;
    e.MitWarmwasser = d.MitWarmwasser;
    return e;
}

void VerbrauchsergebnisseSetzen(TVerbrauchausweisDaten& d, const TVerbrauchsergebnisse& e)
{
    Felder(d, e, [](auto& ziel, const auto& quelle) { Kopieren(ziel, quelle); });
    d.AnzahlZeilen = e.AnzahlZeilen;
    d.Verbrauchskennwert = e.Verbrauchskennwert;
    d.StromVerbrauchskennwert = e.StromVerbrauchskennwert;
    d.MitWarmwasser = e.MitWarmwasser;
}
