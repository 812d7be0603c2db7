#pragma once
// TFensterWahlDialog: "Fenster auswählen" (dialog 7766), the modal chooser with which the
// window-construction editor takes one window type of any library file: OK, a double click
// or the popup item takes the one selected window type, whose key the caller's key object
// then holds. TFensterEinfuegenDialog: "Fenster in Projekt einfügen" (dialog 7767), with
// which the project dialog collects window types in a second list: ">>", a double click or
// a drop onto the right list takes the selected window types in (twice chosen, twice
// inserted); "<<" takes the selected rows out by their positions. On OK the caller reads
// AuswahlSchluessel in list order.

#include "bibliothek/TFensterDialog.h"

#include <vector>

class TFensterWahlDialog : public TFensterBasisDialog
{
public:
    // schluessel: the caller's key object; the row of its key is selected at first.
    TFensterWahlDialog(TWindow* parent, const TResId& resId, TProgrammZustand& zustand, TFensterSchluessel* schluessel);

    void SetupWindow() override;
    bool CanClose() override;
    bool FilterPruefen(TRFenster* fenster) override;
    void CmOk() override { CmUebernehmen(); }
    void CmCancel() override { TDialog::CmCancel(); }

    void CmUebernehmen();
    void CmDatenbankWaehlen() { BaumFuellen(); }
    void EvKontextmenue();
    void CmHelp();
    void EvSize(UINT art, TSize& groesse);
    // Not smaller than the layout was made for (540 x 450 at the program's layout scale).
    void EvGetMinMaxInfo(MINMAXINFO& info);

    // -1 all, else the library code 0 to 3.
    int GezeigteBibliothek() const;

    std::array<TRadioButton*, 5> Datenbank; // 110 all, 112, 113, 114, 101 for codes 0 to 3
    std::array<int, 4> Spaltenbreiten{};
    TFensterSchluessel* Schluessel;

private:
    DECLARE_RESPONSE_TABLE(TFensterWahlDialog);
};

class TFensterEinfuegenDialog : public TFensterWahlDialog
{
public:
    TFensterEinfuegenDialog(TWindow* parent, const TResId& resId, TProgrammZustand& zustand);

    void SetupWindow() override;

    void CmAuswaehlen();
    void CmAuswahlAufheben();
    void EvKontextmenue();
    void EvAuswahlKontextmenue();
    void CmHelp();
    void EvSize(UINT art, TSize& groesse);
    void EvMouseWheel(UINT tasten, int delta, const TPoint& punkt);
    // While rows are dragged: the right list takes them where the cursor is, the list itself
    // does not; the drop on the right list chooses them.
    void EvZiehen();
    void EvAblegen();
    void EvZiehenAbbrechen() { ZielLoesen(); }

    TTreeListInterface* Gewaehlte() const { return Zweiter; }
    void GewaehlteSetzen(TTreeListInterface* baum);

    std::vector<TFensterSchluessel> AuswahlSchluessel;

private:
    TFensterSchluessel EigenerSchluessel;
    TTreeList* EigenerZweiter;
    TTreeListInterface* Zweiter;
    DECLARE_RESPONSE_TABLE(TFensterEinfuegenDialog);
};
