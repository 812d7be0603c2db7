#pragma once
// TFensterHerstellerDialog (1007): the further data of a window type: five maker lines, the
// description, the sound-insulation, building-material and fire-resistance classes and the
// library the record comes from (shown only). OK writes into the window type it was given
// (the editor passes a copy).

#include "owl/TDialog.h"

#include <array>

class TComboBox;
class TEdit;
class TRadioButton;
class TRFenster;

class TFensterHerstellerDialog : public TDialog
{
public:
    TFensterHerstellerDialog(TWindow* parent, const TResId& resId, TRFenster* fenster);
    void SetupWindow() override;
    void CmOk() override;
    void CmHelp();
    void ListenFuellen();
    void WerteAnzeigen();
    void WerteUebernehmen();

    TRFenster* Fenster;
    std::array<TEdit*, 5> Hersteller;
    TEdit* Beschreibung;
    TComboBox *Schallschutz, *Baustoffklasse, *Feuerwiderstand;
    std::array<TRadioButton*, 5> Datenbank;

private:
    DECLARE_RESPONSE_TABLE(TFensterHerstellerDialog);
};
