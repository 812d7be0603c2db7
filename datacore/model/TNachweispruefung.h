#pragma once
// The checks of a variant's proof that write their verdicts into its image: the simplified
// procedure, the summer heat protection, the minimum joint class, the additional
// requirements and the checks of the placed components, windows and facades against the
// requirements. Verdicts are TNachweisstatus values, stored as their numbers; a failed
// check clears both overall results (EnEVErfuellt and NachweisErfuellt). The energy
// balance (balance/TEnergiebilanz.h) runs them in its order; AnforderungsErgebnis
// (balance/TAnforderungsErgebnis.h) reads the verdicts back by their names.

class TProjekt;

class TNachweispruefung
{
public:
    explicit TNachweispruefung(TProjekt& variante) : v(variante) {}

    // Whether the simplified heating-period procedure may be used and is used, with the
    // indices of the result pairs and of the annual figure that follow from it.
    void IstVereinfachtesVerfahrenMoeglich();
    // Sets SWZuPruefen: true when the summer heat protection must be proved.
    bool IstSommerlicherWaermeschutzZuPruefen();
    // Computes every summer room, then the summer result; true when the proof is required.
    bool SommerlicherWaermeschutzNachDIN();
    void MinFugenklasseBerechnen();
    void ZusatzanforderungenBerechnen();
    void ZusatzInfosSetzen();
    void AnforderungBauteilePruefen();
    void AnforderungFensterPruefen();
    void AnforderungFassadePruefen();

private:
    void NichtErfuellt(); // a failed check: both overall results 0
    TProjekt& v;
};
