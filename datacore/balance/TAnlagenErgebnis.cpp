// The plant results copied out of the variant's image and its plant areas.

#include "balance/TAnlagenErgebnis.h"

#include "balance/TAnlagenberechnung.h"
#include "model/TBereichHA.h"
#include "model/TBereichLA.h"
#include "model/TBereichTWW.h"
#include "model/TProjekt.h"

// Takes a snapshot of the plant figures the variant holds at the moment of the call: it starts no
// plant calculation itself, so eP_Bestimmen must have run before, and a later run does not reach a
// record already returned.
TAnlagenErgebnis AnlagenErgebnis(const TProjekt& v)
{
    TAnlagenErgebnis e;
    e.Anlagenverfahren = v.Anlagenverfahren;
    for (int b = 0; b < 2; ++b) {
        e.e_P[b] = v.e_P[b];
        e.Q_P[b] = v.Q_P[b];
        // One flag per balance merges three sources; a single one set is enough, and the record no
        // longer tells which it was.
        e.AusserhalbBereich[b] = v.eP_AusserhalbBereich[b] || v.TabV_AusserhalbBereich[b] || v.SK_AusserhalbBereich[b];
    }
    e.e_P_Anzeige = v.e_P_Anzeige;
    e.Q_P_Kuehlung = v.Q_P_Kuehlung;
    e.Q_E_Kuehlung = v.Q_E_Kuehlung;
    // The plant totals are taken as stored, not summed from the areas appended below.
    e.Endenergie = v.QE_TabV;
    e.Hilfsenergie = v.QHE_TabV;
    e.Primaerenergie = v.QP_TabV;
    e.PrimaerenergieHilfsenergie = v.QP_Hilfsenergie;
    e.q_P = v.qP_TabV;
    // The braces fill TBereichsenergie by position (kind, number, final, auxiliary, primary
    // energy), so reordering its double members would swap energies without a compile error.
    for (const TBereichHA* b : v.BereicheHA)
        e.Bereiche.push_back({TAnlagenart::Heizung, b->Nummer, b->Q_HE, b->Q_H_HE, b->Q_HP});
    for (const TBereichTWW* b : v.BereicheTWW)
        e.Bereiche.push_back({TAnlagenart::Warmwasser, b->Nummer, b->Q_TWE, b->Q_TW_HE, b->Q_TWP});
    for (const TBereichLA* b : v.BereicheLA)
        e.Bereiche.push_back({TAnlagenart::Lueftung, b->Nummer, b->Q_LE, b->Q_L_HE, b->Q_LP});
    // The index is unchecked: ListenPlaetze must not exceed the 3 slots of Traeger, nor
    // AusweisZeilen the 4 of AusweisTraeger.
    for (int i = 0; i < TEnergietraegerFelder::ListenPlaetze; ++i)
        e.Traeger[i] = {v.Traeger_Code[i], v.Traeger_QE[i], v.Traeger_QP[i]};
    for (int r = 0; r < TEnergietraegerFelder::AusweisZeilen; ++r)
        e.AusweisTraeger[r] = {v.Ausweis_Code[r], v.Ausweis_QE[r], v.Ausweis_QP[r]};
    // These two come from static functions evaluated on the variant now, not from a field read
    // here.
    e.EndenergieWaerme = TAnlagenberechnung::Endenergiebedarf1(v);
    e.EndenergieHilfsenergie = TAnlagenberechnung::Endenergiebedarf2(v);
    return e;
}
