#pragma once
// TBauteilInfoDialog: the information sheet of one component type (dialog 6006): name,
// kind, sub-kind and U-value, the choice of its sections and, for the chosen section, a
// read-only layer table with the thermal and moisture values of every layer, the two
// surface rows and a yellow sum row. A click on a column title switches the titles between
// names and units. "Nächstes Bauteil" (IDOK) goes on to the caller's next component,
// "Schließen" (IDCANCEL) ends the caller's walk. It never writes to the record.

#include "owl/TDialog.h"

#include <array>

class TComboBox;
class TEinfachBauteil;
class TRBauteil;
class TStatic;
class TTreeList;
class TTreeListInterface;

class TBauteilInfoDialog : public TDialog
{
public:
    TBauteilInfoDialog(TWindow* parent, const TResId& resId, TRBauteil* bauteil);
    void SetupWindow() override;

    void BereichWechseln();
    void EinheitenUmschalten();
    void SchichtenAnzeigen();

    TTreeListInterface* Tabelle() const { return TabelleRolle; }
    // A stand-in for the tests, set before SetupWindow.
    void TabelleSetzen(TTreeListInterface* tabelle);

    std::array<TStatic*, 4> Texte; // name, kind, sub-kind, U-value
    TComboBox* Bereiche;
    bool EinheitenAnzeigen = false;

private:
    TRBauteil* Bauteil;
    TEinfachBauteil* Bereich = nullptr;
    TTreeList* EigeneTabelle;
    TTreeListInterface* TabelleRolle;
    DECLARE_RESPONSE_TABLE(TBauteilInfoDialog);
};
