#pragma once
// The permitted values of the regulation for a variant and the checks of its own values
// against them (TProjektAnforderungen.cpp): Q_P'' (residential) or Q_P' (other buildings)
// and H_T', by the ratio A/V_e, the building kind, the regulation edition, the hot-water
// rule, the 76 % rule and the additional requirements of funding levels and renovation
// targets. The verdicts go into the variant's image; AnforderungsErgebnis reads them back
// with the other verdicts of the proof.

#include "balance/TAnforderungsErgebnis.h"

class TProjekt;

class TAnforderungspruefung
{
public:
    explicit TAnforderungspruefung(TProjekt& variante) : v(variante) {}

    // Permitted values of the regulation edition in force and the checks of Q_P'' (Q_P')
    // and H_T' against them. pruefen false skips the primary-energy checks of the proof
    // kinds 0, 2 and 6 (the plant fitting of procedure 6 only needs the maxima).
    void ZulaessigeWerteBerechnen(bool pruefen);
    // The plain limits for the sheets: permitted Q_P'' [kWh/(m2 a)] (0 without volume)
    // and permitted H_T' [W/(m2 K)] (0 without envelope area).
    double QPDoppelSTrichMaxStandardBerechnen() const;
    double HTSTrichMaxStandardBerechnen() const;
    // The 76 % rule on H_T' of the proof kinds 4, 5 and 7.
    bool ProzentRegelHTStrichAnwenden() const;
    // The place for raised requirements; it changes nothing.
    void ErhoehteAnforderungenBerechnen();

private:
    TProjekt& v;
};
