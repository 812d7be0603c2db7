#pragma once
// TBauteilWahlDialog: "Bauteile in Projekt einfügen" (dialog 6005), the modal chooser of
// library components for the project. ">>", a double click or a drop onto the right list
// takes the selected components into the choice (twice chosen, twice inserted); "<<"
// takes the selected rows of the choice out by their positions, so list and keys stay in
// step. On OK the caller reads AuswahlSchluessel in list order.

#include "bibliothek/TBauteilDateiDialog.h"

#include <vector>

class TBauteilWahlDialog : public TBauteilBasisDialog {
public:
    TBauteilWahlDialog(TWindow* parent, const TResId& resId, TProgrammZustand& zustand);

    void SetupWindow() override;
    bool CanClose() override;
    bool FilterPruefen(TRBauteil* bauteil) override;
    void CmOk() override { TDialog::CmOk(); }
    void CmCancel() override { TDialog::CmCancel(); }

    void CmAuswaehlen();
    void CmAuswahlAufheben();
    void CmDatenbankWaehlen() { BaumFuellen(); }
    void EvGruppenAuswahl() { BaumFuellen(); }
    void CmHelp();
    // A drop of the list's dragged rows on the window under the cursor: the choice takes them.
    void Ablegen(HWND fenster);
    void EvAblegen();
    // While rows are dragged: the choice takes them where the cursor is, the list itself not.
    void EvZiehen();
    void EvZiehenAbbrechen() { ZielLoesen(); }
    void EvKontextmenue();
    void EvAuswahlKontextmenue();

    TTreeListInterface* Gewaehlte() const { return Zweiter; }
    void GewaehlteSetzen(TTreeListInterface* baum);

    // 0 all, 1 maker, 2 user.
    int GezeigteBibliothek() const;

    std::vector<TBauteilSchluessel> AuswahlSchluessel;
    TRadioButton* Alle;
    TRadioButton* Hersteller;
    TRadioButton* Anwender;
    std::array<int, 2> Spaltenbreiten{};

private:
    TTreeList* EigenerZweiter;
    TTreeListInterface* Zweiter;
    DECLARE_RESPONSE_TABLE(TBauteilWahlDialog);
};
